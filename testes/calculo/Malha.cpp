/*
 * Checks the mesh that GerarMalha writes into a TModelo from a section in centimetres, and the
 * design sections that CalcularSecoesDimensionamento then picks. The second call works from node
 * numbers already in the model, left there by GerarMalha or filled in by hand. Nodes count from 1,
 * down the left wall, along the base and up the right wall.
 */
#include <gtest/gtest.h>

#include "calculo/Calculo.h"
#include "calculo/Malha.h"

using namespace tervo;

namespace {
TGeometriaCm Secao(double bl, double hl, double mh, double mv, double hp, double hb) {
    TGeometriaCm g;
    g.bl = bl, g.hl = hl, g.mh = mh, g.mv = mv, g.hp = hp, g.hb = hb;
    return g;
}
} // namespace

TEST(Malha, CasosDaSecaoPadrao) {
    struct Caso {
        TGeometriaCm secao;
        int compMax;
        // The last entry closes the list: it is the final node, not the start of a stretch. In the
        // first case 1 + 19 = 20, + 3 = 23, and so on up to 59 + 19 = 78 nodes and 77 elements.
        std::vector<int> inicioTrechos; // noInicioTrecho[1..]
        int quinaEsq, quinaDir;
        int contorno;
    } casos[] = {
        // seção padrão, elemento de 10 cm: 19, 3, 3, 27, 3, 3, 19 elementos
        {Secao(300, 200, 15, 15, 15, 15), 10, {1, 20, 23, 26, 53, 56, 59, 78}, 23, 56, 10},
        // sem mísula: 21, 32, 21
        {Secao(300, 200, 0, 0, 15, 15), 10, {1, 22, 54, 75}, 22, 54, 8},
        // elemento de 30 cm: 7, 1, 1, 9, 1, 1, 7
        {Secao(300, 200, 15, 15, 15, 15), 30, {1, 8, 9, 10, 19, 20, 21, 28}, 9, 20, 10},
        // elemento de 5 cm: 37, 5, 5, 54, 5, 5, 37 = 148 elementos
        {Secao(300, 200, 15, 15, 15, 15), 5, {1, 38, 43, 48, 102, 107, 112, 149}, 43, 107, 10},
        // só uma perna de mísula: seção sem mísula
        {Secao(300, 200, 15, 0, 15, 15), 10, {1, 22, 54, 75}, 22, 54, 8},
    };
    for (const auto& c : casos) {
        TModelo m;
        GerarMalha(m, c.secao, c.compMax);
        // Slot 0 is skipped because the stretches are numbered from 1.
        std::vector<int> inicio(m.noInicioTrecho.begin() + 1, m.noInicioTrecho.end());
        EXPECT_EQ(inicio, c.inicioTrechos);
        EXPECT_EQ(m.nNos, c.inicioTrechos.back());
        EXPECT_EQ(m.nElementos, m.nNos - 1);
        EXPECT_EQ(m.noQuinaEsq, c.quinaEsq);
        EXPECT_EQ(m.noQuinaDir, c.quinaDir);
        EXPECT_EQ(m.nContorno, c.contorno);
        EXPECT_EQ(m.noJ[m.nElementos], m.nNos);
    }
}

// Each haunch element takes the thickness at its middle. Growing from 15 to 30 cm over three
// elements gives 15 + 15/6 = 17.5, then 22.5 and 27.5; a single 30 cm element gives 22.5.
TEST(Malha, EspessurasDasMisulas) {
    TModelo m;
    GerarMalha(m, Secao(300, 200, 15, 15, 15, 15), 10);
    // parede esquerda descendo, depois base a partir da quina
    EXPECT_DOUBLE_EQ(m.esp[20], 17.5);
    EXPECT_DOUBLE_EQ(m.esp[21], 22.5);
    EXPECT_DOUBLE_EQ(m.esp[22], 27.5);
    EXPECT_DOUBLE_EQ(m.esp[23], 27.5);
    EXPECT_DOUBLE_EQ(m.esp[24], 22.5);
    EXPECT_DOUBLE_EQ(m.esp[25], 17.5);
    EXPECT_DOUBLE_EQ(m.esp[1], 15);
    EXPECT_DOUBLE_EQ(m.esp[30], 15);
    GerarMalha(m, Secao(300, 200, 15, 15, 15, 15), 30);
    EXPECT_DOUBLE_EQ(m.esp[8], 22.5);
    EXPECT_DOUBLE_EQ(m.esp[9], 22.5);
    // o último nó fica no último ponto-chave
    EXPECT_DOUBLE_EQ(m.xNo[m.nNos], 15 + 300 + 7.5);
    EXPECT_DOUBLE_EQ(m.yNo[m.nNos], 215);
}

TEST(Malha, ContagemComFracaoQuaseInteira) {
    EXPECT_EQ(ContarElementos(270, 10), 27);
    // A quotient of 18.00003 counts as 18 so that rounding noise adds no element, while a real
    // fraction such as 18.5 goes up to 19.
    EXPECT_EQ(ContarElementos(10 * (18 + 3e-5), 10), 18);
    EXPECT_EQ(ContarElementos(10 * (18 + 0.99995), 10), 19);
    EXPECT_EQ(ContarElementos(185, 10), 19);
}

TEST(SecoesDimensionamento, SemMisulaEComMisula) {
    TModelo m;
    m.nPontosChave = 4;
    m.noTopoEsq = 1;
    m.noQuinaEsq = 21;
    m.noQuinaDir = 60;
    TCalculo::CalcularSecoesDimensionamento(m);
    // Without haunches an1 is halfway between the top and the corner: (1 + 21) / 2 = 11, and with
    // the corner at 22 the 11.5 becomes 12.
    EXPECT_EQ(m.an1, 11);
    EXPECT_EQ(m.an2, 20);
    EXPECT_EQ(m.an3, 21);
    EXPECT_EQ(m.an4, 22);
    m.noQuinaEsq = 22;
    TCalculo::CalcularSecoesDimensionamento(m);
    EXPECT_EQ(m.an1, 12);

    GerarMalha(m, Secao(250, 180, 15, 15, 15, 15), 10);
    TCalculo::CalcularSecoesDimensionamento(m);
    // With haunches the wall's midpoint stops where the haunch starts, at node 18: (1 + 18) / 2 =
    // 9.5 becomes 10. The base's middle lies between corners 21 and 49, giving 35.
    EXPECT_EQ(m.an1, 10);
    EXPECT_EQ(m.an2, 18);
    EXPECT_EQ(m.an3, 21);
    EXPECT_EQ(m.an4, 24);
    EXPECT_EQ(m.an5, 35);
}
