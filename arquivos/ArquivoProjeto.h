#pragma once
// O arquivo de projeto .tvo: nove seções, um valor por linha, CR LF, Windows-1252, e a
// seção opcional ADICIONAIS (linhas nome=valor; formato em ArquivoProjeto.cpp).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calculo/Armaduras.h"
#include "calculo/PosicoesEscolhas.h"
#include "calculo/Projeto.h"

namespace tervo {

struct TLeituraProjeto {
    bool ok = false;
    std::string mensagem; // português, com o número da linha e o esperado
    int linha = 0;
    TProjeto projeto;             // projeto lido (só válido quando ok)
    TPosicoesEscolhas posicoes{}; // escolhas guardadas
    // O solo guardado no arquivo quando a lista de solos desta máquina não o tem (nome, peso
    // e ângulo iguais): o projeto o usa mesmo assim, com projeto.solo = solos.size(), a
    // posição que ele terá quando quem abre o acrescentar à lista. avisoSolo diz o que
    // difere; vazio quando a lista tem o solo do arquivo.
    std::optional<TSolo> soloForaDaLista;
    std::string avisoSolo;
};

// "" quando todos os campos de texto cabem no arquivo, ou a mensagem que nomeia o
// primeiro campo com um caractere sem lugar em Windows-1252 ou uma quebra de linha
// proibida. GravarProjeto confere isso antes de tocar no disco.
std::string ConferirProjetoParaGravar(const TProjeto& p);

// Um campo é uma linha do arquivo de no máximo 4 096 bytes (a observação, com as quebras
// escritas como sequências, também), e um arquivo de projeto tem no máximo 1 MiB: um projeto
// de verdade tem poucos kB, e o que passa disso só tomaria memória (16 MiB de linhas em
// branco custavam meio gigabyte na leitura).
inline constexpr size_t tamanhoMaximoCampo = 4096;
inline constexpr size_t tamanhoMaximoProjeto = 1024 * 1024;

// Texto do arquivo (bytes Windows-1252) a partir do projeto e das escolhas.
std::string TextoProjeto(const TProjeto& p, const TPosicoesEscolhas& posicoes);
// Lê e confere um texto inteiro num projeto novo (com a seção em cm e o solo preenchidos
// da lista); `base` dá os campos que o arquivo não
// guarda (por exemplo dv sem veículo); `solos` é a lista de solos desta máquina.
TLeituraProjeto InterpretarProjeto(const std::string& bytes, const TProjeto& base,
                                   const std::vector<TSolo>& solos);

// Grava atomicamente (temporário na mesma pasta, depois renomeia); "" no sucesso ou a
// mensagem de erro. Falhando, o arquivo antigo fica inteiro.
std::string GravarProjeto(const std::string& caminho, const TProjeto& p, const TEscolhas& escolhas);
// Lê o arquivo; o projeto atual do chamador não é tocado.
TLeituraProjeto LerProjeto(const std::string& caminho, const TProjeto& base, const std::vector<TSolo>& solos);

} // namespace tervo
