// Windows-1252 ida e volta: todo byte vira UTF-8 e volta ao mesmo byte.
#include <cstdint>
#include <string>

#include "arquivos/Texto1252.h"

using namespace tervo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    const std::string bytes(reinterpret_cast<const char*>(dados), n);
    const std::string utf8 = Cp1252ParaUtf8(bytes);
    bool perdeu = false;
    if (Utf8ParaCp1252(utf8, &perdeu) != bytes || perdeu) {
        // Os cinco bytes indefinidos (0x81, 0x8D, 0x8F, 0x90, 0x9D) também devem voltar.
        __builtin_trap();
    }
    // UTF-8 arbitrário (possivelmente inválido) não pode derrubar o conversor.
    (void)Utf8ParaCp1252(bytes, &perdeu);
    (void)CabeEmCp1252(bytes);
    return 0;
}
