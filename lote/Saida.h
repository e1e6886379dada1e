#pragma once
// A saída dos comandos do tervo-lote que gravam um arquivo: "-o -" é a saída padrão (como
// no catálogo); qualquer outro nome vai pela gravação atômica.
#include <iosfwd>
#include <string>

namespace tervo {

// O nome que pede a saída padrão.
bool SaidaPadrao(const std::string& caminho);

// Grava `bytes` em `caminho`, ou escreve-os em `padrao` quando o caminho é "-". "" no
// sucesso ou a mensagem com a causa.
std::string GravarSaidaLote(const std::string& caminho, const std::string& bytes, std::ostream& padrao);

} // namespace tervo
