// A lista de recentes recebe bytes quaisquer: ou a lista vazia com a mensagem que nomeia a
// linha, ou até oito caminhos distintos, em UTF-8 estrito, sem controles, que regravados e
// relidos dão a mesma lista.
#include <cstdint>
#include <string>

#include "arquivos/Recentes.h"
#include "fuzz/Propriedades.h"

using namespace tervo;

namespace {

// Decodifica cada caractere e confere o valor (não os bytes): a menor forma, fora dos
// substitutos, até U+10FFFF.
bool Utf8Estrito(const std::string& s) {
    for (size_t k = 0; k < s.size();) {
        const auto c = static_cast<unsigned char>(s[k]);
        const size_t n = c < 0x80             ? 1
                         : (c & 0xE0) == 0xC0 ? 2
                         : (c & 0xF0) == 0xE0 ? 3
                         : (c & 0xF8) == 0xF0 ? 4
                                              : 0;
        if (n == 0 || k + n > s.size()) return false;
        unsigned long v = n == 1 ? c : c & (0x7Fu >> n);
        for (size_t j = 1; j < n; ++j) {
            const auto d = static_cast<unsigned char>(s[k + j]);
            if ((d & 0xC0) != 0x80) return false;
            v = (v << 6) | (d & 0x3Fu);
        }
        const unsigned long menor[] = {0, 0, 0x80, 0x800, 0x10000};
        if (v < menor[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
        k += n;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    const std::string bytes(reinterpret_cast<const char*>(dados), n);
    const TLeituraRecentes lido = InterpretarRecentes(bytes, "config/Recentes.txt");
    if (!lido.mensagem.empty()) {
        if (!lido.lista.empty() || !MensagemApresentavel(lido.mensagem)) __builtin_trap();
        return 0;
    }
    if (lido.lista.size() > maximoRecentes) __builtin_trap();
    std::string texto;
    for (const std::string& c : lido.lista) {
        if (c.empty() || !Utf8Estrito(c) || c.size() > 4096) __builtin_trap();
        for (const char ch : c)
            if (static_cast<unsigned char>(ch) < 0x20) __builtin_trap();
        texto += c + "\n";
    }
    const TLeituraRecentes relido = InterpretarRecentes(texto, "config/Recentes.txt");
    if (!relido.mensagem.empty() || relido.lista != lido.lista) __builtin_trap();
    return 0;
}
