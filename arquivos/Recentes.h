#pragma once
// A lista "Arquivos recentes": os últimos projetos abertos ou gravados, do mais novo ao
// mais velho, guardada em config/Recentes.txt (um caminho por linha, UTF-8, LF).
#include <cstddef>
#include <string>
#include <vector>

namespace tervo {

inline constexpr std::size_t maximoRecentes = 8;
inline constexpr const char* arquivoRecentes = "Recentes.txt";

struct TLeituraRecentes {
    std::vector<std::string> lista;
    std::string mensagem; // "" quando o arquivo falta (lista vazia) ou foi lido
};

// Lê a lista de `pastaInicial`/config. Um arquivo ausente dá a lista vazia sem mensagem;
// um danificado (caractere de controle, linha enorme, bytes que não são UTF-8) dá a lista
// vazia e a mensagem com o caminho e a linha. Linhas vazias e repetidas são ignoradas, e
// só as oito primeiras contam.
TLeituraRecentes LerRecentes(const std::string& pastaInicial);

// O mesmo sobre os bytes já lidos do arquivo `caminho` (que só entra na mensagem).
TLeituraRecentes InterpretarRecentes(const std::string& bytes, const std::string& caminho);

// Grava pelo caminho atômico; "" no sucesso ou a mensagem.
std::string GravarRecentes(const std::string& pastaInicial, const std::vector<std::string>& lista);

// Põe `caminho` no topo (tirando-o de onde estava) e corta a lista em oito.
void IncluirRecente(std::vector<std::string>& lista, const std::string& caminho);

} // namespace tervo
