// O leitor de JSON dos testes, que compara a análise com os documentos de referência.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "comum/JsonSimples.h"

namespace tervo {
namespace {

TEST(JsonSimples, LeTodosOsTiposComEscapesEUtf8) {
    const json::Valor v = json::Ler(R"( {"a": [1, -2.5e-3, 0, 1e308, -0.0],
        "t": "\u00c7\u00e3o \"x\"\\\/\n\ud83d\ude00", "u": "Içamento", "b": [true, false, null],
        "o": {}, "l": [], "z": {"k": {"k": [[]]}}} )");
    // Keys are expected in document order, not sorted.
    EXPECT_EQ(v.chaves(), (std::vector<std::string>{"a", "t", "u", "b", "o", "l", "z"}));
    EXPECT_EQ(v["a"].numeros(), (std::vector<double>{1, -2.5e-3, 0, 1e308, -0.0}));
    // -0.0 equals 0.0, so the vector comparison above would not notice a lost sign.
    EXPECT_TRUE(std::signbit(v["a"][4].numero()));
    EXPECT_EQ(v["t"].texto(), "\xC3\x87\xC3\xA3o \"x\"\\/\n\xF0\x9F\x98\x80");
    EXPECT_EQ(v["u"].texto(), "Içamento");
    EXPECT_TRUE(v["b"][0].booleano());
    EXPECT_FALSE(v["b"][1].booleano());
    EXPECT_TRUE(v["b"][2].ehNulo());
    EXPECT_EQ(v["o"].tamanho(), 0u);
    EXPECT_EQ(v["l"].tamanho(), 0u);
    EXPECT_TRUE(v["z"]["k"]["k"][0].ehLista());
    EXPECT_FALSE(v.contem("x"));
    // 0.1 lido é o double mais próximo, como o de um literal.
    EXPECT_EQ(json::Ler("0.1").numero(), 0.1);
}

TEST(JsonSimples, RecusaDocumentosMalFormados) {
    // Among the cases are a trailing comma, a leading zero, text after the document, half a
    // surrogate pair, a raw tab inside a string and a repeated key.
    const char* ruins[] = {"",          "[1,]",        "{\"a\" 1}",
                           "[01]",      "1.",          "-",
                           "\"sem fim", "[1] 2",       "tru",
                           "\"\\x\"",   "\"\\ud83d\"", "{\"a\":}",
                           "[1e]",      "\"a\tb\"",    "{\"a\": 1, \"a\": 2}",
                           "[NaN]",     "\"\\u00g1\""};
    for (const char* r : ruins)
        EXPECT_THROW(json::Ler(r), std::runtime_error) << r;
    const json::Valor v = json::Ler("{\"a\": 1}");
    // Reading a missing key throws, whereas contem only answers false.
    EXPECT_THROW(v["b"], std::runtime_error);
    EXPECT_THROW(v["a"].texto(), std::runtime_error);
    EXPECT_THROW(json::Ler("[1]")[1], std::runtime_error);
    // A forma sem exceção devolve a mesma mensagem.
    std::string erro;
    // The result tests false on failure, so it has to be checked before being dereferenced.
    EXPECT_FALSE(json::TentarLer("[1,]", erro));
    EXPECT_NE(erro.find("posição 3"), std::string::npos) << erro;
    EXPECT_EQ(json::TentarLer("[2]", erro)->numeros(), std::vector<double>{2});
}

} // namespace
} // namespace tervo
