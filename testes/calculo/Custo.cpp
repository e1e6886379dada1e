// Levantamento de materiais e custo: validação dos quatro campos, comprimentos das telas,
// pesos, volume e os textos de resultado.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calculo/Custo.h"
#include "calculo/Numero.h"
#include "comum/Malhar.h"

using namespace tervo;

namespace {

// Escolhas de um canal inicial (300 × 200, h = m = 15): telas L246 e barras só na quina
// externa e na base externa.
TEscolhas EscolhasExemplo() {
    TEscolhas e;
    e.CTelFE.selecionado = e.CTelFI.selecionado = e.CTelBE.selecionado = e.CTelBI.selecionado = 4;
    for (int g = 1; g <= nGrupos; ++g)
        e.barras(g) = TListaBarras{{textoSemBarras}, 0};
    e.CBarQE = TListaBarras{{"15 d8,0 c=113cm  -  (1,06% acima)"}, 0};
    e.CBarBE = TListaBarras{{"4 d10,0 c=415cm  -  (4,71% acima)"}, 0};
    return e;
}

} // namespace

TEST(Custo, ComprimentosDasTelas) {
    TProjeto p;
    // c' = 3,5: FE = (200 + 15 − 7) + (15 + 15 + 30 − 3,5) = 264,5, meio arredondado para cima.
    EXPECT_EQ(ComprimentosTelas(teste::Entradas(p)), (TComprimentosTelas{265, 200, 436, 307}));
    p.secao = {350, 250, 20, 10, 18, 20}; // mísula 20 × 10, paredes 18, base 20
    EXPECT_EQ(ComprimentosTelas(teste::Entradas(p)), (TComprimentosTelas{328, 250, 492, 357}));
}

TEST(Custo, PesoDasBarras) {
    // π·10²/4 · 415 · 4 · 1 · 78/10⁶ ≈ 10,17 kg
    const double w = PesoBarras("4 d10,0 c=415cm  -  (4,71% acima)", 100, 78);
    EXPECT_NEAR(w, std::numbers::pi * 100 / 4 * 415 * 4 * 78 / 1e6, 1e-12);
    EXPECT_NEAR(w, 10.17, 0.005);
    EXPECT_NEAR(PesoBarras("3 d6,3 c=265cm  -  minima", 150, 78),
                std::numbers::pi * 6.3 * 6.3 / 4 * 265 * 3 * 1.5 * 78 / 1e6, 1e-12);
    EXPECT_EQ(PesoBarras(textoSemBarras, 100, 78), 0);
    EXPECT_EQ(PesoBarras("", 100, 78), 0);
}

TEST(Custo, PesosVolumeETextos) {
    TProjeto p;
    const TEscolhas e = EscolhasExemplo();
    const TResultadoCusto r = CalcularCusto(p, e);
    ASSERT_TRUE(r.ok) << r.mensagem;
    // Volume: (2·(200 + 15)·15 + 300·15 + 15·15)·100/10⁶
    EXPECT_NEAR(r.volume, 1.1175, 1e-12);
    // Telas: paredes contam duas vezes; 2,62 kg/m² em todas.
    EXPECT_NEAR(r.pesoTelas, 2.62e-4 * 100 * (2 * 265 + 2 * 200 + 436 + 307), 1e-9);
    // Barras: quina conta duas vezes, base uma.
    const double quina = PesoBarras(e.CBarQE.texto(), 100, 78), base = PesoBarras(e.CBarBE.texto(), 100, 78);
    EXPECT_NEAR(r.pesoBarras, 2 * quina + base, 1e-12);
    const double aco = r.pesoBarras + r.pesoTelas;
    EXPECT_EQ(r.concreto, "1,12 m³");
    EXPECT_EQ(r.aco, FormatarNumero(aco, 2) + " Kg");
    EXPECT_EQ(r.taxa, FormatarNumero(aco / r.volume, 2) + " Kg/m³");

    // Duas peças dobram consumos e custo; a taxa não muda. BE com hífens não pesa nada.
    TProjeto duas;
    duas.quantidadePecas = "2";
    const TResultadoCusto r2 = CalcularCusto(duas, e);
    ASSERT_TRUE(r2.ok);
    EXPECT_EQ(duas.quantidadePecas, "2,00");
    // 2·1,1175: o double fica logo abaixo de 2,235 e o arredondamento é sobre o valor exato.
    EXPECT_EQ(r2.concreto, "2,23 m³");
    EXPECT_EQ(r2.taxa, r.taxa);
    const double custo1 = 4 * r.pesoBarras + 5 * r.pesoTelas + 170 * r.volume;
    EXPECT_EQ(r.custo, FormatarNumero(custo1, 2) + " UM");
    EXPECT_EQ(r2.custo, FormatarNumero(2 * custo1, 2) + " UM");
    EXPECT_EQ(r2.aco, FormatarNumero(2 * aco, 2) + " Kg");

    TEscolhas semBase = e;
    semBase.CBarBE = TListaBarras{{textoSemBarras}, 0};
    EXPECT_NEAR(CalcularCusto(p, semBase).pesoBarras, 2 * quina, 1e-12);
}

TEST(Custo, ValidacaoNaOrdemDoDialogo) {
    struct Caso {
        std::array<const char*, 4> textos;
        int campo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {{"", "", "0", "0"}, 1, "Entre com um valor para o preço do aço CA 60."},
        {{"0", "", "1", "1"}, 2, "Entre com um valor para o preço do aço CA 50."}, // vazios antes dos zeros
        {{"1", "1", "", "1"}, 3, "Entre com um valor para o preço do concreto."},
        {{"1", "1", "1", ""}, 4, "Entre com um valor para a quantidades de peças."},
        {{"0", "1", "1", "1"}, 1, "O preço do aço CA 60 deverá ser maior que zero."},
        {{"1", "-2", "1", "1"}, 2, "O preço do aço CA 50 deverá ser maior que zero."},
        {{"1", "1", "0,00", "1"}, 3, "O preço do concreto deverá ser maior que zero."},
        {{"1", "1", "1", "0"}, 4, "O número de unidades deverá ser maior que zero."},
        {{"1", "abc", "1", "1"}, 2, "\"abc\" não é um número válido."},
    };
    for (const Caso& c : casos) {
        TProjeto p;
        p.precoCA60 = c.textos[0], p.precoCA50 = c.textos[1], p.precoConcreto = c.textos[2];
        p.quantidadePecas = c.textos[3];
        const TProjeto antes = p;
        const TResultadoCusto r = CalcularCusto(p, EscolhasExemplo());
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.campo, c.campo) << c.mensagem;
        EXPECT_EQ(r.mensagem, c.mensagem);
        EXPECT_TRUE(r.custo.empty());
        EXPECT_EQ(p, antes) << "uma falha não reescreve os campos";
    }
    TProjeto p;
    p.precoCA60 = "5", p.precoCA50 = "4,5", p.precoConcreto = "170.126", p.quantidadePecas = "3";
    ASSERT_TRUE(ValidarCusto(p).ok);
    EXPECT_EQ(p.precoCA60, "5,00");
    EXPECT_EQ(p.precoCA50, "4,50");
    EXPECT_EQ(p.precoConcreto, "170,13");
    EXPECT_EQ(p.quantidadePecas, "3,00");
}
