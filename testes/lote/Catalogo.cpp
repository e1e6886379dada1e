/*
 * Checks the catalogue calculation inside the test process, calling the library functions
 * directly. Csv runs ExecutarCatalogo over the grid that Opcoes describes and gathers the rows
 * both as text and, on request, as TLinhaCatalogo objects. The tests then compare those rows with
 * a calculation assembled step by step from geometry, mesh and TCalculo, and compare the whole
 * text between runs with different thread counts. Parsing of ranges and sizes that cannot be
 * designed are checked on their own.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "arquivos/Configuracoes.h"
#include "calculo/Calculo.h"
#include "calculo/Malha.h"
#include "calculo/Numero.h"
#include "lote/Catalogo.h"

using namespace tervo;

namespace {

TOpcoesCatalogo Opcoes(TFaixa l, TFaixa a, TFaixa e, int linhas) {
    TOpcoesCatalogo o;
    o.larguras = l;
    o.alturas = a;
    o.espessuras = e;
    o.linhasExecucao = linhas;
    return o;
}

// The callback appends to a plain string and vector without a lock, so it relies on
// ExecutarCatalogo delivering one row at a time. Rows are added to linhas, which is not cleared
// first.
std::string Csv(const TProjeto& base, const TOpcoesCatalogo& o,
                std::vector<TLinhaCatalogo>* linhas = nullptr) {
    std::string csv = CabecalhoCsv() + "\n";
    std::atomic<bool> parar{false};
    ExecutarCatalogo(
        base, TConfiguracoes::SolosPadrao(), o,
        [&](const TLinhaCatalogo& l) {
            csv += LinhaCsv(l) + "\n";
            if (linhas) linhas->push_back(l);
        },
        nullptr, parar);
    return csv;
}

} // namespace

TEST(Catalogo, FaixasComVirgulaDecimal) {
    std::string erro;
    auto f = LerFaixa("1,00:4,50:0,50", erro);
    ASSERT_TRUE(f);
    // Both ends are included. Halves are exact in binary, so comparing doubles with == is sound
    // here.
    EXPECT_EQ(f->Valores(), (std::vector<double>{1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5}));
    EXPECT_EQ(LerFaixa("15:30:1", erro)->Valores().size(), 16u);
    for (const char* ruim : {"1,00:4,50", "a:b:c", "2:1:0,5", "1:2:0", "1:2:-1"}) {
        EXPECT_FALSE(LerFaixa(ruim, erro)) << ruim;
        EXPECT_FALSE(erro.empty());
    }
}

// Cada linha do catálogo é o resultado de um cálculo isolado do mesmo projeto.
TEST(Catalogo, LinhasIguaisAoCalculoIsolado) {
    const TProjeto base;
    std::vector<TLinhaCatalogo> linhas;
    // Two widths by two heights give the 4 rows expected below; 15 to 20 are the thicknesses tried
    // for each size.
    Csv(base, Opcoes({2.0, 2.5, 0.5}, {1.5, 2.0, 0.5}, {15, 20, 1}, 2), &linhas);
    ASSERT_EQ(linhas.size(), 4u);
    for (const auto& l : linhas) {
        ASSERT_TRUE(l.sucesso) << l.mensagem;
        TProjeto p = base;
        p.bl = FormatarNumero(l.bl, 2);
        p.hl = FormatarNumero(l.hl, 2);
        p.h = p.hb = l.h;
        ASSERT_TRUE(CalcularGeometriaCm(p, p.secao));
        TModelo m;
        GerarMalha(m, p.secao, p.compMaxElemento);
        TDimensionamento d;
        TEscolhas e;
        ProgressoMudo mudo;
        TCalculo c(p, m, d, e, mudo);
        ASSERT_TRUE(c.Executar(true));
        EXPECT_EQ(l.telas[0], catalogoTelas[static_cast<size_t>(e.CTelFE.selecionado)].designacao);
        EXPECT_EQ(l.telas[3], catalogoTelas[static_cast<size_t>(e.CTelBI.selecionado)].designacao);
        for (int g = 1; g <= nGrupos; ++g)
            EXPECT_EQ(l.barras[g - 1], e.barras(g).texto());
        // a espessura anterior (quando há) não passa
        if (l.h != "15") {
            // Offering only the next thinner value shows that the row holds the least one that
            // works: a row with 17 requires 16 alone to fail.
            TLinhaCatalogo anterior = ProjetarTamanho(base, {}, l.bl, l.hl, {std::stod(l.h) - 1});
            EXPECT_FALSE(anterior.sucesso);
        }
    }
}

TEST(Catalogo, TamanhoSemEspessuraQueSirvaTrazOMotivo) {
    TProjeto base;
    base.tipoSobrecarga = "DIS";
    base.q = "400,00";
    TLinhaCatalogo l = ProjetarTamanho(base, {}, 2.0, 1.0, {15, 16});
    EXPECT_FALSE(l.sucesso);
    EXPECT_NE(l.mensagem.find("Aumente a espessura e recalcule"), std::string::npos) << l.mensagem;
    const std::string csv = LinhaCsv(l);
    // The third column, the thickness, stays empty when none worked.
    EXPECT_EQ(csv.rfind("2,00;1,00;;", 0), 0u) << csv;
    // mísula do projeto-base maior que a metade da largura: recusada como no diálogo
    TProjeto largaMisula;
    largaMisula.m = "100";
    EXPECT_EQ(ProjetarTamanho(largaMisula, {}, 1.5, 2.0, {15}).mensagem,
              "A Largura livre deverá ser maior do que duas vezes a Mísula. ");
}

TEST(Catalogo, UmaOuVariasLinhasDeExecucaoDaoOMesmoArquivo) {
    const TProjeto base;
    const auto um = Csv(base, Opcoes({1.0, 2.0, 0.5}, {1.0, 2.0, 0.5}, {15, 18, 1}, 1));
    const auto varias = Csv(base, Opcoes({1.0, 2.0, 0.5}, {1.0, 2.0, 0.5}, {15, 18, 1}, 4));
    EXPECT_EQ(um, varias);
    // planilha: cabeçalho, ponto e vírgula, vírgula decimal, uma linha por tamanho
    EXPECT_EQ(std::count(um.begin(), um.end(), '\n'), 1 + 9);
    // Cuts out the first data row: it starts after the first newline, and its length is the
    // distance between the first two newlines minus one.
    const std::string primeira =
        um.substr(um.find('\n') + 1, um.find('\n', um.find('\n') + 1) - um.find('\n') - 1);
    EXPECT_EQ(std::count(primeira.begin(), primeira.end(), ';'), 17) << primeira;
    EXPECT_EQ(primeira.rfind("1,00;1,00;", 0), 0u) << primeira;
}
