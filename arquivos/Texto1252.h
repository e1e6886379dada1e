#pragma once
// Conversão entre UTF-8 (o texto do programa) e Windows-1252 (o texto dos arquivos).
#include <string>
#include <string_view>

namespace tervo {

// Um caractere sem lugar em Windows-1252 vira "?" e marca *perdeu; quem grava deve
// conferir antes (CabeEmCp1252) e recusar, em vez de perder o texto calado.
std::string Utf8ParaCp1252(std::string_view utf8, bool* perdeu = nullptr);
std::string Cp1252ParaUtf8(std::string_view bytes);
// Se todo caractere do texto UTF-8 cabe em Windows-1252.
bool CabeEmCp1252(std::string_view utf8);
// O primeiro caractere (em UTF-8) que não cabe em Windows-1252; "" quando todos cabem.
std::string PrimeiroForaDeCp1252(std::string_view utf8);

} // namespace tervo
