#pragma once
// Conversão entre UTF-8 (o texto do programa) e Windows-1252 (o texto dos arquivos).
#include <string>
#include <string_view>

namespace tervo {

std::string Utf8ParaCp1252(std::string_view utf8, bool* perdeu = nullptr);
std::string Cp1252ParaUtf8(std::string_view bytes);
// Se todo caractere do texto UTF-8 cabe em Windows-1252.
bool CabeEmCp1252(std::string_view utf8);

} // namespace tervo
