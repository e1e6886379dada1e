// Windows-1252: a tabela inteira de 0x80 a 0x9F, ida e volta de todos os bytes e a recusa
// de caracteres sem lugar na página de código.
#include <gtest/gtest.h>

#include "arquivos/Texto1252.h"

using namespace tervo;

TEST(Texto1252, FaixaDe80a9FCompleta) {
    // Byte a byte, o caractere que o Windows mostra (os cinco indefinidos ficam com o
    // controle C1 de mesmo número).
    const char* const esperado[32] = {
        "€",      "\u0081", "‚", "ƒ", "„", "…", "†", "‡", "ˆ", "‰", "Š", "‹", "Œ", "\u008D", "Ž", "\u008F",
        "\u0090", "‘",      "’", "“", "”", "•", "–", "—", "˜", "™", "š", "›", "œ", "\u009D", "ž", "Ÿ"};
    for (int b = 0x80; b <= 0x9F; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Cp1252ParaUtf8(byte), esperado[b - 0x80]) << std::hex << b;
        bool perdeu = true;
        EXPECT_EQ(Utf8ParaCp1252(esperado[b - 0x80], &perdeu), byte) << std::hex << b;
        EXPECT_FALSE(perdeu);
    }
}

TEST(Texto1252, TodosOsBytesVoltamIguais) {
    std::string todos;
    for (int b = 0; b < 256; ++b)
        todos += static_cast<char>(b);
    bool perdeu = true;
    EXPECT_EQ(Utf8ParaCp1252(Cp1252ParaUtf8(todos), &perdeu), todos);
    EXPECT_FALSE(perdeu);
    EXPECT_EQ(Cp1252ParaUtf8("S\xE3o Jos\xE9 \xC7\xE1\xF5"), "São José Çáõ");
}

TEST(Texto1252, CaracteresSemLugarSaoApontados) {
    struct Caso {
        const char* utf8;
        const char* primeiro; // "" quando tudo cabe
    };
    const Caso casos[] = {
        {"Solo Padrão – “ok” €", ""},
        {"seta → aqui", "→"},
        {"Łódź", "Ł"},
        {"emoji 😀", "😀"},
        {"\u0080", "\u0080"},              // C1 que não é um dos cinco indefinidos
        {"quebrado \xC3", "\xEF\xBF\xBD"}, // UTF-8 truncado
        {"\xED\xA0\x80", "\xEF\xBF\xBD"},  // metade de par substituto
        {"\xC0\xAF", "\xEF\xBF\xBD"},      // forma longa
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(PrimeiroForaDeCp1252(c.utf8), c.primeiro);
        EXPECT_EQ(CabeEmCp1252(c.utf8), *c.primeiro == 0);
        bool perdeu = false;
        const std::string b = Utf8ParaCp1252(c.utf8, &perdeu);
        EXPECT_EQ(perdeu, *c.primeiro != 0);
        if (perdeu) {
            EXPECT_NE(b.find('?'), std::string::npos);
        }
    }
}
