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
// `frente`, se dada, recebe d eliminada (antes da retrossubstituição).
TResultadoSolucao ResolverBanda(TMatrizBanda& K, Vrea& d, Vrea* frente = nullptr);

// ResolverBanda em duas partes, para refazer só o fim da eliminação quando só as linhas
// primeira..n da matriz mudaram: EliminarBanda recebe as linhas 1..primeira-1 (de K e de d)
// já eliminadas por uma solução anterior cujas linhas 1..primeira-1 eram as mesmas, e as
// demais originais, e termina a eliminação (primeira = 1: a eliminação inteira). Os pivôs
// das linhas anteriores, já conferidos, não são conferidos de novo.
TResultadoSolucao EliminarBanda(TMatrizBanda& K, Vrea& d, int primeira);
// EliminarBanda para a matriz de um pórtico em cadeia (o elemento e liga os nós e e e + 1, três
// graus por nó), sem as contas fora do envelope dela: os mesmos bits sempre que nenhum valor
// deixa de ser finito (senão algum pivô, ou deslocamento, sai não finito e a falha aparece).
// Também EliminarDuasBandas supõe essa matriz.
TResultadoSolucao EliminarBandaEnvelope(TMatrizBanda& K, Vrea& d, int primeira);
// Elimina só d[1..primeira-1] (a carga original) com o fator de K nessas linhas; d[primeira..n]
// fica para EliminarBanda.
void EliminarCarga(const TMatrizBanda& K, Vrea& d, int primeira);
// A retrossubstituição sobre K eliminada.
TResultadoSolucao RetrosubstituirBanda(const TMatrizBanda& K, Vrea& d);
// Só as linhas ultima..primeira da retrossubstituição, com as linhas depois de `ultima` já
// resolvidas (ultima = n começa pelo pivô de n); os deslocamentos não são conferidos.
// Linhas n..k e depois k-1..1 dão os mesmos bits que RetrosubstituirBanda.
TResultadoSolucao RetrosubstituirLinhas(const TMatrizBanda& K, Vrea& d, int primeira, int ultima);

// Duas soluções independentes da mesma ordem lado a lado: a eliminação inteira de A com dA e
// a de B com dB, coluna a coluna (as duas cadeias de divisões andam juntas), e a
// retrossubstituição das linhas ultima..primeira das duas (abaixo de `ultima`, quando ela não é
// a última linha, as duas já resolvidas). Cada uma faz as contas que faria
// sozinha (EliminarBandaEnvelope com primeira = 1, RetrosubstituirLinhas). false quando um
// pivô de qualquer das duas é nulo ou não finito (quem chama refaz separado para saber qual).
bool EliminarDuasBandas(TMatrizBanda& A, Vrea& dA, TMatrizBanda& B, Vrea& dB);
bool RetrosubstituirDuas(const TMatrizBanda& A, Vrea& dA, const TMatrizBanda& B, Vrea& dB, int primeira,
                         int ultima);

// A mesma eliminação sobre a matriz densa, em todas as colunas de cada linha.
TResultadoSolucao ResolverDenso(Mrea& K, Vrea& d);

// Cópia densa (n × n) de uma matriz em banda.
Mrea ExpandirBanda(const TMatrizBanda& K);

} // namespace tervo
