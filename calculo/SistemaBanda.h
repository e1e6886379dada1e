#pragma once
// Solução de K·d = carga por eliminação de Gauss sem pivotamento. A versão em banda é a
// usada no cálculo; a densa, linha inteira a linha inteira, fica como referência para as
// conferências e o benchmark: as duas fazem as mesmas operações sobre os mesmos valores.
#include "calculo/Modelo.h"

namespace tervo {

enum class TEstadoSolucao { ok, pivoNulo, pivoNaoFinito, deslocamentoNaoFinito };

struct TResultadoSolucao {
    TEstadoSolucao estado = TEstadoSolucao::ok;
    int grau = 0; // grau de liberdade (1..n) onde a falha apareceu
    bool ok() const { return estado == TEstadoSolucao::ok; }
};

// Resolve K·d = d: `d` (1..n) chega com a carga e sai com os deslocamentos. K é
// consumida (fica com a matriz eliminada). Um pivô nulo ou não finito interrompe a
// eliminação; um deslocamento não finito é apontado depois da retrossubstituição.
TResultadoSolucao ResolverBanda(TMatrizBanda& K, Vrea& d);

// A mesma eliminação sobre a matriz densa, em todas as colunas de cada linha.
TResultadoSolucao ResolverDenso(Mrea& K, Vrea& d);

// Cópia densa (n × n) de uma matriz em banda.
Mrea ExpandirBanda(const TMatrizBanda& K);

} // namespace tervo
