#pragma once
// A seção da memória de cálculo com a verificação complementar pela NBR 6118:2014.
#include "calculo/VerificacaoNormativa.h"
#include "relatorio/Memoria.h"

namespace tervo {

// Acrescenta a seção: fórmulas, a tabela de todas as verificações e a conclusão dela. O resumo
// final fica com as verificações do programa. Uma verificação não executada vira um aviso.
void AcrescentarVerificacaoNormativa(TConteudoMemoria& c, const TProjeto& projeto,
                                     const TVerificacaoNormativa& v);

} // namespace tervo
