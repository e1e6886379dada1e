// O tipo de sobrecarga pelo código do arquivo: o que cada código é, e um código estranho que
// fica como veio (para a conferência antes das cargas recusar com ele na mensagem).
#include <gtest/gtest.h>

#include "calculo/Sobrecarga.h"

using namespace tervo;

TEST(Sobrecarga, CadaCodigo) {
    struct Caso {
        const char* codigo;
        TSobrecarga tipo;
        bool distribuida, veiculo, classe30ou45;
    };
    const Caso casos[] = {
        {"NAO", TSobrecarga::nenhuma, false, false, false},
        {"DIS", TSobrecarga::distribuida, true, false, false},
        {"R30", TSobrecarga::classe30, false, true, true},
        {"R45", TSobrecarga::classe45, false, true, true},
        {"RET", TSobrecarga::eixoTriplo, false, true, false},
        {"dis", TSobrecarga::desconhecida, false, false, false}, // o arquivo guarda maiúsculas
        {"", TSobrecarga::desconhecida, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const TTipoSobrecarga t(c.codigo);
        EXPECT_EQ(t.tipo(), c.tipo);
        EXPECT_EQ(t.distribuida(), c.distribuida);
        EXPECT_EQ(t.veiculo(), c.veiculo);
        EXPECT_EQ(t.classe30ou45(), c.classe30ou45);
        EXPECT_EQ(t.conhecido(), c.tipo != TSobrecarga::desconhecida);
        EXPECT_EQ(t.codigo(), c.codigo);
    }
    EXPECT_TRUE(TTipoSobrecarga().nenhuma()); // o projeto começa sem sobrecarga
}
