#include "arquivos/Texto1252.h"

#include <array>
#include <cstdint>

namespace tervo {

namespace {

// A faixa 0x80-0x9F do Windows-1252. Os cinco bytes que a página de código não define
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) ficam com o controle C1 de mesmo número, como o próprio
// Windows faz: assim qualquer byte lido volta igual na gravação.
constexpr std::array<char32_t, 32> faixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

char32_t CodigoDoByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return faixa80[b - 0x80u];
    return b;
}

// Byte Windows-1252 do caractere, ou -1 quando não há.
int ByteDoCodigo(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (size_t k = 0; k < faixa80.size(); ++k)
        if (faixa80[k] == c) return static_cast<int>(0x80 + k);
    return -1;
}

void AcrescentarUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodifica um caractere UTF-8 a partir de `pos`; devolve o código e avança `pos`.
// Uma sequência inválida consome um byte e devolve -1 (como char32_t).
char32_t ProximoCodigo(std::string_view s, size_t& pos) {
    constexpr char32_t invalido = static_cast<char32_t>(-1);
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    char32_t c = 0, minimo = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1, c = b0 & 0x1F, minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, c = b0 & 0x0F, minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, c = b0 & 0x07, minimo = 0x10000;
    } else {
        ++pos;
        return invalido;
    }
    if (pos + static_cast<size_t>(extra) >= s.size()) {
        ++pos;
        return invalido;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[pos + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return invalido;
        }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return invalido;
    }
    pos += static_cast<size_t>(extra) + 1;
    return c;
}

} // namespace

std::string Utf8ParaCp1252(std::string_view utf8, bool* perdeu) {
    std::string saida;
    saida.reserve(utf8.size());
    bool perda = false;
    for (size_t pos = 0; pos < utf8.size();) {
        const int b = ByteDoCodigo(ProximoCodigo(utf8, pos));
        if (b < 0) {
            perda = true;
            saida += '?';
        } else {
            saida += static_cast<char>(b);
        }
    }
    if (perdeu) *perdeu = perda;
    return saida;
}

std::string Cp1252ParaUtf8(std::string_view bytes) {
    std::string saida;
    saida.reserve(bytes.size() + bytes.size() / 4);
    for (const char ch : bytes)
        AcrescentarUtf8(saida, CodigoDoByte(static_cast<unsigned char>(ch)));
    return saida;
}

bool CabeEmCp1252(std::string_view utf8) {
    return PrimeiroForaDeCp1252(utf8).empty();
}

std::string PrimeiroForaDeCp1252(std::string_view utf8) {
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t inicio = pos;
        const char32_t c = ProximoCodigo(utf8, pos);
        if (ByteDoCodigo(c) < 0) {
            if (c == static_cast<char32_t>(-1)) return "\xEF\xBF\xBD"; // byte solto: mostra-se U+FFFD
            return std::string(utf8.substr(inicio, pos - inicio));
        }
    }
    return {};
}

} // namespace tervo
