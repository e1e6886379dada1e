// Os três projetos de exemplo, calculados de ponta a ponta e comparados, arranjo por
// arranjo, com os resultados trabalhados à parte (casos/*.json), nas tolerâncias do
// README dos casos.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "comum/Exemplos.h"

namespace tervo {
namespace {

// The deviation accepted is absoluta + relativa·|expected|. With tolEsforco and an expected 200,
// that is 1e-5 + 2e-5 = 3e-5; the absolute part is what remains when the expected value is zero.
struct Tolerancia {
    double relativa, absoluta;
};
constexpr Tolerancia tolGeometria{1e-9, 1e-12};
constexpr Tolerancia tolEsforco{1e-7, 1e-5};
constexpr Tolerancia tolDesloc{1e-7, 1e-12};
// With no relative part, a reaction may differ by 1.5e-4 whatever its size.
constexpr Tolerancia tolReacao{0, 1.5e-4};

// Compara um vetor do modelo (1..n) com a lista do JSON (0..n-1); mostra as primeiras
// diferenças.
template <class F>
void Comparar(const std::string& nome, const json::Valor& esperado, int n, F obtido, Tolerancia t) {
    // A length mismatch ends only this call, before the loop can index past the list; the caller
    // goes on to its next comparison.
    ASSERT_EQ(static_cast<int>(esperado.tamanho()), n) << nome;
    int erros = 0;
    for (int k = 1; k <= n; ++k) {
        const double e = esperado[static_cast<size_t>(k - 1)].numero(), o = obtido(k);
        // The test is a negated "<=" so that a NaN on either side counts as an error; written with
        // ">", a NaN would pass.
        if (!(std::fabs(o - e) <= t.absoluta + t.relativa * std::fabs(e))) {
            // Only five differences are printed one by one, but erros keeps counting, so the check
            // after the loop reports the total.
            if (++erros <= 5) ADD_FAILURE() << nome << "[" << k << "]: esperado " << e << ", obtido " << o;
        }
    }
    EXPECT_EQ(erros, 0) << nome;
}

class CasoExemplo : public ::testing::TestWithParam<const char*> {};

TEST_P(CasoExemplo, AnaliseConfereComResultadosIndependentes) {
    const json::Valor j = teste::LerExemplo(GetParam());

    TProjeto p = teste::ProjetoDoExemplo(GetParam());
    // The section geometry has to be filled in before Execucao receives the project, hence the
    // fatal assertion here.
    ASSERT_TRUE(CalcularGeometriaCm(p, p.secao));
    teste::Execucao e(p);
    // Both references point into e, which therefore has to live until the end of the test.
    const TModelo& m = e.modelo;
    const TResultadoSessao& calculo = e.resultado;

    EXPECT_EQ(m.nNos, j["nNos"].inteiro());
    EXPECT_EQ(m.nCasos, j["nCasos"].inteiro());
    EXPECT_EQ(m.situacao, j["situacao"].inteiro());
    EXPECT_EQ(m.tipoSobrecarga, j["tipoSobrecarga"].texto());
    EXPECT_EQ(m.nIteracoes, j["nIteracoes"].inteiro());
    const int an[] = {m.an1, m.an2, m.an3, m.an4, m.an5};
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(an[k], j["an"][k].inteiro()) << "an" << k + 1;
    // A análise não pode ter sido interrompida: as mensagens da análise vão até o
    // aviso do laço das molas sem nada no meio.
    ASSERT_GE(calculo.mensagens.size(), 10u);
    // Only the first ten messages are compared; the size assertion above keeps these indexes
    // within the vector.
    for (size_t k = 0; k < 10; ++k)
        EXPECT_EQ(calculo.mensagens[k], j["mensagens"][k].texto());

    const int nN = m.nNos, nE = m.nElementos, nG = m.nGraus();
    // The returned function holds a reference to the vector, not a copy, so it must be given a
    // member of the model; a temporary would be gone before Comparar reads it.
    auto vetor = [](const Vrea& v) { return [&v](int k) { return v[k]; }; };
    Comparar("xNo", j["xNo"], nN, vetor(m.xNo), tolGeometria);
    Comparar("yNo", j["yNo"], nN, vetor(m.yNo), tolGeometria);
    Comparar("esp", j["esp"], nE, vetor(m.esp), tolGeometria);
    Comparar("compr", j["compr"], nE, vetor(m.compr), tolGeometria);
    Comparar("cos", j["cos"], nE, vetor(m.cos), tolGeometria);
    Comparar("sen", j["sen"], nE, vetor(m.sen), tolGeometria);
    Comparar("inflEsq", j["inflEsq"], nN, vetor(m.inflEsq), tolGeometria);
    Comparar("inflBas", j["inflBas"], nN, vetor(m.inflBas), tolGeometria);
    Comparar("inflDir", j["inflDir"], nN, vetor(m.inflDir), tolGeometria);
    Comparar("cargaPP", j["cargaPP"], nG, vetor(m.cargaPP), tolGeometria);
    Comparar("cargaSolo", j["cargaSolo"], nG, vetor(m.cargaSolo), tolGeometria);
    Comparar("cargaAguaInt", j["cargaAguaInt"], nG, vetor(m.cargaAguaInt), tolGeometria);
    Comparar("cargaAguaExt", j["cargaAguaExt"], nG, vetor(m.cargaAguaExt), tolGeometria);
    Comparar("cargaSobrecarga", j["cargaSobrecarga"], nG, vetor(m.cargaSobrecarga), tolGeometria);

    // Each row ties a JSON key to its matrix by reference, with the row count (nG for degrees of
    // freedom, nE for elements) and the tolerance.
    struct PorCaso {
        const char* nome;
        const Mrea& matriz;
        int linhas;
        Tolerancia tol;
    };
    const PorCaso porCaso[] = {
        {"carga", m.carga, nG, tolGeometria}, {"desloc", m.desloc, nG, tolDesloc},
        {"reacao", m.reacao, nG, tolReacao},  {"NorI", m.NorI, nE, tolEsforco},
        {"CorI", m.CorI, nE, tolEsforco},     {"MomI", m.MomI, nE, tolEsforco},
        {"NorJ", m.NorJ, nE, tolEsforco},     {"CorJ", m.CorJ, nE, tolEsforco},
        {"MomJ", m.MomJ, nE, tolEsforco},
    };
    // The two sides are indexed in opposite order: the JSON by case and then row, from 0, the
    // model by row and then case, from 1. Row 4 of case 2 is j[nome][1][3] against matriz[4][2].
    for (const PorCaso& a : porCaso) {
        // Unlike the assertion inside Comparar, this one ends the whole test, so the extremes are
        // not checked after it fails.
        ASSERT_EQ(static_cast<int>(j[a.nome].tamanho()), m.nCasos) << a.nome;
        for (int c = 1; c <= m.nCasos; ++c)
            Comparar(
                std::string(a.nome) + " caso " + std::to_string(c), j[a.nome][static_cast<size_t>(c - 1)],
                a.linhas, [&](int k) { return a.matriz[k][c]; }, a.tol);
    }

    // The extremes are single values rather than lists, so they bypass Comparar but apply the same
    // tolerance formula.
    const json::Valor& x = j["extremos"];
    const std::pair<const char*, double> extremos[] = {
        {"NmaxFlanco", m.NmaxFlanco}, {"NminFlanco", m.NminFlanco}, {"VmaxFlanco", m.VmaxFlanco},
        {"VminFlanco", m.VminFlanco}, {"MmaxFlanco", m.MmaxFlanco}, {"MminFlanco", m.MminFlanco},
        {"NmaxBase", m.NmaxBase},     {"NminBase", m.NminBase},     {"VmaxBase", m.VmaxBase},
        {"VminBase", m.VminBase},     {"MmaxBase", m.MmaxBase},     {"MminBase", m.MminBase},
    };
    for (const auto& [nome, valor] : extremos)
        EXPECT_NEAR(valor, x[nome].numero(),
                    tolEsforco.absoluta + tolEsforco.relativa * std::fabs(x[nome].numero()))
            << nome;
}

// The example name becomes the test's suffix, and GoogleTest accepts only unique, non-empty names
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Exemplos, CasoExemplo, ::testing::ValuesIn(teste::nomesExemplos),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace tervo
