// A lista de arquivos recentes: só UTF-8 estrito passa; qualquer outra coisa dá a lista vazia
// e a mensagem com a linha, como diz o cabeçalho.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arquivos/Recentes.h"

using namespace tervo;

TEST(Recentes, SoUtf8EstritoPassa) {
    const std::vector<std::string> validos = {"/home/ana/Canal ação.tvo", "/p/\xe2\x82\xac.tvo", // €
                                              "/p/\xf0\x9f\x98\x80.tvo",                         // U+1F600
                                              "/p/\xf4\x8f\xbf\xbf.tvo",                         // U+10FFFF
                                              "/p/\xed\x9f\xbf.tvo"};                            // U+D7FF
    for (const std::string& v : validos) {
        const TLeituraRecentes r = InterpretarRecentes("/a.tvo\n" + v + "\n", "Recentes.txt");
        EXPECT_EQ(r.mensagem, "") << v;
        EXPECT_EQ(r.lista, (std::vector<std::string>{"/a.tvo", v}));
    }
    const std::vector<std::string> invalidos = {
        "/p/\xc0\xaf.tvo",         // "/" em forma longa de 2 bytes
        "/p/\xc1\xbf.tvo",         // forma longa
        "/p/\xe0\x80\xaf.tvo",     // forma longa de 3 bytes
        "/p/\xf0\x80\x80\xaf.tvo", // forma longa de 4 bytes
        "/p/\xed\xa0\x80.tvo",     // metade de par substituto (U+D800)
        "/p/\xed\xbf\xbf.tvo",     // U+DFFF
        "/p/\xf4\x90\x80\x80.tvo", // U+110000
        "/p/\xf5\x80\x80\x80.tvo", // além do Unicode
        "/p/\xff.tvo",
        "/p/\x80.tvo",     // bytes soltos
        "/p/\xe2\x82.tvo", // sequência cortada
    };
    for (const std::string& v : invalidos) {
        const TLeituraRecentes r = InterpretarRecentes("/a.tvo\n" + v + "\n", "Recentes.txt");
        EXPECT_TRUE(r.lista.empty()) << v;
        EXPECT_EQ(r.mensagem, "O arquivo \"Recentes.txt\" está danificado (linha 2); a lista de arquivos "
                              "recentes começa vazia.")
            << v;
    }
}
