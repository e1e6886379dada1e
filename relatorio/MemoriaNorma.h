#pragma once
// A seção da memória de cálculo com a verificação complementar pela NBR 6118:2014.
#include "calculo/VerificacaoNormativa.h"
#include "relatorio/Memoria.h"

namespace tervo {

// Acrescenta a seção: fórmulas, a tabela de todas as verificações e a conclusão dela. O resumo
// final fica com as verificações do programa. Uma verificação não executada vira um aviso.
void AcrescentarVerificacaoNormativa(TConteudoMemoria& c, const TProjeto& projeto,
                                     const TVerificacaoNormativa& v);

// As linhas da verificação no resumo final, com a norma e o item na coluna da verificação
// ("NBR 6118:2014, 19.4.1 – Cortante"); a conclusão do documento as cobre. Uma verificação não
// executada vira uma linha que não atende.
void AcrescentarResumoNorma(TConteudoMemoria& c, const TVerificacaoNormativa& v);

} // namespace tervo
