#pragma once
// O arquivo de projeto .tvo: nove seções, um valor por linha, CR LF, Windows-1252.
#include <array>
#include <string>
#include <vector>

#include "calculo/Armaduras.h"
#include "calculo/Projeto.h"

namespace tervo {

// As dez posições da seção RESULTADOS, na ordem do arquivo: CTelFE, CTelFI, CTelBE,
// CTelBI, CBarFE, CBarFI, CBarBE, CBarBI, CBarQE, CBarQI (-1 sem seleção).
using TPosicoesEscolhas = std::array<int, 10>;
TPosicoesEscolhas PosicoesDe(const TEscolhas& e);

struct TLeituraProjeto {
    bool ok = false;
    std::string mensagem; // português, com o número da linha e o esperado
    int linha = 0;
    TProjeto projeto;           // projeto lido (só válido quando ok)
    TPosicoesEscolhas posicoes{}; // escolhas guardadas
};

// Texto do arquivo (bytes Windows-1252) a partir do projeto e das escolhas.
std::string TextoProjeto(const TProjeto& p, const TPosicoesEscolhas& posicoes);
// Lê e confere um texto inteiro num projeto novo; `base` dá os campos que o arquivo não
// guarda (por exemplo dv sem veículo); `solos` é a lista de solos desta máquina.
TLeituraProjeto InterpretarProjeto(const std::string& bytes, const TProjeto& base,
                                   const std::vector<TSolo>& solos);

// Grava atomicamente (temporário na mesma pasta, depois renomeia); "" no sucesso ou a
// mensagem de erro. Falhando, o arquivo antigo fica inteiro.
std::string GravarProjeto(const std::string& caminho, const TProjeto& p, const TEscolhas& escolhas);
// Lê o arquivo; o projeto atual do chamador não é tocado.
TLeituraProjeto LerProjeto(const std::string& caminho, const TProjeto& base, const std::vector<TSolo>& solos);

} // namespace tervo
