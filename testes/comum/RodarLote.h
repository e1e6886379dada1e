#pragma once
// O tervo-lote rodado dentro do teste, numa pasta de trabalho dada, e a leitura do que ele gravou.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "arquivos/ArquivoTexto.h"
#include "lote/Lote.h"

namespace tervo::teste {

struct Saida {
    int codigo = -1;
    std::string out, err;
};

inline Saida Rodar(const std::vector<std::string>& args, const std::filesystem::path& pasta) {
    std::ostringstream o, e;
    bool tratado = true;
    Saida s;
    s.codigo = ExecutarLote(args, pasta.string(), o, e, tratado);
    EXPECT_TRUE(tratado);
    s.out = o.str();
    s.err = e.str();
    return s;
}

inline std::string Ler(const std::filesystem::path& p) {
    std::string b;
    EXPECT_EQ(LerBytes(p.string(), b), "");
    return b;
}

} // namespace tervo::teste
