// Windows-1252 ida e volta: todo byte vira UTF-8 válido e volta ao mesmo byte, inclusive
// os cinco que a página de código não define (0x81, 0x8D, 0x8F, 0x90, 0x9D), que ficam
// com o controle C1 de mesmo número. UTF-8 qualquer, mesmo inválido, não derruba o
// conversor e o que ele diz caber cabe de fato.
#include <cstdint>
#include <string>

#include "arquivos/Texto1252.h"

using namespace tervo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    const std::string bytes(reinterpret_cast<const char*>(dados), n);
    const std::string utf8 = Cp1252ParaUtf8(bytes);
    bool perdeu = false;
    if (Utf8ParaCp1252(utf8, &perdeu) != bytes || perdeu) __builtin_trap();
    if (!CabeEmCp1252(utf8) || !PrimeiroForaDeCp1252(utf8).empty()) __builtin_trap();

    perdeu = false;
    const std::string volta = Utf8ParaCp1252(bytes, &perdeu);
    const bool cabe = CabeEmCp1252(bytes);
    const std::string fora = PrimeiroForaDeCp1252(bytes);
    // As três respostas sobre o mesmo texto têm de concordar.
    if (cabe == perdeu || cabe != fora.empty()) __builtin_trap();
    // O que cabe é convertido sem perda: ida e volta reproduz o UTF-8 original.
    if (cabe && Cp1252ParaUtf8(volta) != bytes) __builtin_trap();
    return 0;
}
