#pragma once
// As dez escolhas de armadura como posições nas listas, na ordem em que o arquivo de projeto
// as guarda, e a volta delas às listas depois do dimensionamento.
#include <array>
#include <string>

#include "calculo/Armaduras.h"

namespace tervo {

// CTelFE, CTelFI, CTelBE, CTelBI, CBarFE, CBarFI, CBarBE, CBarBI, CBarQE, CBarQI (-1 sem seleção).
using TPosicoesEscolhas = std::array<int, 10>;
TPosicoesEscolhas PosicoesDe(const TEscolhas& e);

// Um arquivo gravado sem cálculo das suas entradas (depois de Novo, ou com os resultados
// invalidados) traz as dez posições em -1: não há escolha guardada, e as duas funções
// abaixo deixam a escolha automática do cálculo como está.
bool SemEscolhas(const TPosicoesEscolhas& posicoes);

// As telas guardadas vão para as listas antes de refazer a flexão; as barras, depois de
// EscolherBarras ter refeito as opções. Uma posição de barras fora das opções (ou menor
// que -1) não é aplicada: devolve-se a mensagem e nenhuma das seis listas muda.
void AplicarPosicoesTelas(const TPosicoesEscolhas& posicoes, TEscolhas& e);
std::string AplicarPosicoesBarras(const TPosicoesEscolhas& posicoes, TEscolhas& e);

} // namespace tervo
