// O cálculo inteiro (malha, análise e dimensionamento): o projeto inicial tem de sair
// coerente, e os exemplos de /casos com as armaduras, opções, custo e mensagens esperados.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calculo/Calculo.h"
#include "calculo/Custo.h"
#include "calculo/Dimensionador.h"
#include "calculo/Numero.h"
#include "comum/Exemplos.h"
#include "comum/Malhar.h"

using namespace tervo;
using json::Valor;
using teste::Execucao;
using teste::Textos;

namespace {

// Área de uma opção com a área de barra da tabela, a que a escolha usa nas porcentagens.
double AreaTabelada(const std::string& opcao) {
    // Parses the option into a bar count and diameter, then multiplies the count by the area of
    // the matching table row. Working from the table avoids the small differences that computing
    // the area from the diameter would bring.
    const auto lida = LerOpcaoBarras(opcao);
    // Row 0 is skipped. Diameters are matched as text with one decimal, so no exact comparison of
    // doubles is needed.
    for (size_t b = 1; b < tabelaBarras.size(); ++b)
        if (lida && FormatarNumero(lida->diametroMm, 1) == tabelaBarras[b].diametroTexto)
            return lida->quantidade * tabelaBarras[b].areaBarra;
    // Reached when the text doesn't parse or no row has that diameter. With a positive required
    // area, 0 fails the check on the minima option, and also the lower bound of the others unless
    // abaixo is close to 100.
    return 0.0;
}

} // namespace

TEST(CalculoCompleto, ProjetoInicialSaiCoerente) {
    TProjeto p;
    // The geometry has to come before the run, and p.secao is read again further down for the
    // thicknesses hp and hb.
    ASSERT_TRUE(CalcularGeometriaCm(p, p.secao));
    Execucao e(p);
    ASSERT_TRUE(e.resultado.sucesso()) << (e.resultado.mensagens.empty() ? "" : e.resultado.mensagens.back());
    EXPECT_EQ(std::string(e.resultado.status()), textoSucesso);

    const double abaixo = LerNumero(p.varAbaixo).value();
    const double acima = LerNumero(p.varAcima).value();
    // Groups are numbered from 1, and codigoGrupo and opcoesBarras are indexed with the same
    // number.
    for (int g = 1; g <= nGrupos; ++g) {
        const TListaBarras& lista = e.escolhas.barras(g);
        const double As = e.dim.asGrupo[g];
        ASSERT_FALSE(lista.opcoes.empty()) << codigoGrupo[static_cast<size_t>(g)];
        EXPECT_EQ(lista.selecionado, 0);
        EXPECT_EQ(lista.opcoes, e.dim.opcoesBarras[static_cast<size_t>(g)]);
        // A group that needs no bars must offer exactly one entry, the "no bars" text. The loop
        // moves on because that entry has no bar area to compare.
        if (As <= 0) {
            EXPECT_EQ(lista.opcoes, (std::vector<std::string>{textoSemBarras}));
            continue;
        }
        // Toda opção fica na faixa permitida em volta da área pedida (a mínima cobre a área).
        for (const std::string& o : lista.opcoes) {
            const double area = AreaTabelada(o);
            // The minima option has only a lower limit, and without any tolerance: it may exceed
            // the acima percentage but never fall short of As.
            if (o.find("minima") != std::string::npos) {
                EXPECT_GE(area, As) << o;
            } else {
                // The 1e-4 * As term absorbs rounding at the edges of the band. With As = 10,
                // abaixo = 5 and acima = 10, areas from 9.499 to 11.001 pass.
                EXPECT_GE(area, As * (1 - abaixo / 100) - 1e-4 * As) << o;
                EXPECT_LE(area, As * (1 + acima / 100) + 1e-4 * As) << o;
            }
        }
    }
    // Cada grupo tem na mínima pelo menos a área mínima da espessura, telas mais barras.
    const TEntradas entradas = teste::Entradas(e.projeto);
    // Built over the finished results only to ask for AreaMinima; the 1e-12 below allows for
    // rounding in the sum of mesh and bars.
    TDimensionador d(entradas, e.modelo, e.dim, e.escolhas, e.mudo);
    EXPECT_GE(e.dim.telaGrupo[grupoFE] + e.dim.asGrupo[grupoFE], d.AreaMinima(p.secao.hp) - 1e-12);
    EXPECT_GE(e.dim.telaGrupo[grupoBE] + e.dim.asGrupo[grupoBE], d.AreaMinima(p.secao.hb) - 1e-12);
    // O custo sai das escolhas feitas.
    TProjeto copia = e.projeto;
    const TResultadoCusto custo = CalcularCusto(copia, e.escolhas);
    EXPECT_TRUE(custo.ok);
    EXPECT_GT(custo.pesoTelas, 0);
}

// Holds no state: the parameter is the example's name, and each case loads its own project and
// expected values.
class CasosCalculo : public ::testing::TestWithParam<const char*> {};

TEST_P(CasosCalculo, ArmadurasOpcoesCustoEMensagens) {
    const std::string nome = GetParam();
    const Valor j = teste::LerExemplo(nome);
    Execucao e(teste::ProjetoDoExemplo(nome));

    EXPECT_EQ(e.resultado.mensagens, Textos(j["mensagens"]));
    EXPECT_EQ(std::string(e.resultado.status()), j["status"].texto());
    EXPECT_EQ(e.resultado.sucesso(), j["sucesso"].booleano());

    // The second argument is the expected value, since the relative tolerance scales with it. For
    // b = 5 the margin is 5.01e-7; for b = 0 only the absolute 1e-9 remains.
    auto perto = [](double a, double b) { return std::fabs(a - b) <= 1e-7 * std::fabs(b) + 1e-9; };
    // Sections count from 1 in the results but from 0 in the JSON, while faces count from 0 in
    // both: asSecao[3][1] is checked against j["asSecao"][2][1].
    for (int s = 1; s <= 5; ++s)
        for (int f = 0; f < 2; ++f)
            EXPECT_PRED2(perto, e.dim.asSecao[s][f],
                         j["asSecao"][static_cast<size_t>(s - 1)][static_cast<size_t>(f)].numero())
                << s << " " << f;
    for (int g = 1; g <= nGrupos; ++g) {
        const std::string grupo = codigoGrupo[static_cast<size_t>(g)];
        // Only the JSON arrays need the shifted index; the options and chosen bars are looked up
        // by group code.
        const size_t i = static_cast<size_t>(g - 1);
        EXPECT_PRED2(perto, e.dim.telaGrupo[g], j["telaGrupo"][i].numero()) << grupo;
        EXPECT_PRED2(perto, e.dim.asGrupo[g], j["asGrupo"][i].numero()) << grupo;
        EXPECT_PRED2(perto, e.dim.totalGrupo[g], j["totalGrupo"][i].numero()) << grupo;
        EXPECT_EQ(e.escolhas.barras(g).opcoes, Textos(j["opcoesBarras"][grupo])) << grupo;
        EXPECT_EQ(e.escolhas.barras(g).texto(), j["barras"]["CBar" + grupo].texto()) << grupo;
    }
    // Meshes are compared by selected index, so reordering the mesh list would break these
    // expectations.
    EXPECT_EQ(e.escolhas.CTelFE.selecionado, j["telas"]["CTelFE"].inteiro());
    EXPECT_EQ(e.escolhas.CTelFI.selecionado, j["telas"]["CTelFI"].inteiro());
    EXPECT_EQ(e.escolhas.CTelBE.selecionado, j["telas"]["CTelBE"].inteiro());
    EXPECT_EQ(e.escolhas.CTelBI.selecionado, j["telas"]["CTelBI"].inteiro());

    const TEntradas entradas = teste::Entradas(e.projeto);
    // Runs on the final choices and before the five comparisons below, which read their values
    // from e.dim because the dimensioner itself is a temporary.
    TDimensionador(entradas, e.modelo, e.dim, e.escolhas, e.mudo).AreasExistentes();
    const Valor& areas = j["areasExistentes"];
    EXPECT_PRED2(perto, e.dim.asQuinaFlancoExt, areas["asQuinaFlancoExt"].numero());
    EXPECT_PRED2(perto, e.dim.asQuinaBaseExt, areas["asQuinaBaseExt"].numero());
    EXPECT_PRED2(perto, e.dim.asFlancoInt, areas["asFlancoInt"].numero());
    EXPECT_PRED2(perto, e.dim.asBaseInt, areas["asBaseInt"].numero());
    EXPECT_PRED2(perto, e.dim.asBaseExt, areas["asBaseExt"].numero());

    const TComprimentosTelas ct = ComprimentosTelas(entradas);
    const Valor& cj = j["comprimentosTelas"];
    EXPECT_EQ(ct, (TComprimentosTelas{cj["FE"].inteiro(), cj["FI"].inteiro(), cj["BE"].inteiro(),
                                      cj["BI"].inteiro()}));
    // Examples without a cost object skip this part. The figures are compared as text, so their
    // formatting counts too.
    if (j["custo"].ehObjeto()) {
        TProjeto copia = e.projeto;
        const TResultadoCusto r = CalcularCusto(copia, e.escolhas);
        EXPECT_EQ(r.concreto, j["custo"]["concreto"].texto());
        EXPECT_EQ(r.aco, j["custo"]["aco"].texto());
        EXPECT_EQ(r.taxa, j["custo"]["taxa"].texto());
        EXPECT_EQ(r.custo, j["custo"]["custo"].texto());
    }
}

INSTANTIATE_TEST_SUITE_P(Exemplos, CasosCalculo, ::testing::ValuesIn(teste::nomesExemplos));

// A fissuração só refaz flexão, mínima e barras quando as telas mudaram: o cálculo
// completo tem de deixar exatamente o estado de uma fissuração que as refaz sempre (uma
// instância nova do dimensionador não conhece a sequência anterior e refaz).
TEST(CalculoCompleto, FissuracaoSemRefazerIgualAFissuracaoQueRefaz) {
    int comTelaTrocada = 0;
    int casos = 0;
    // The three loops give 3 x 2 x 2 = 12 projects.
    for (const char* wmax : {"0,20", "0,10", "0,06"}) {
        for (const char* sobrecarga : {"NAO", "R45"}) {
            for (const bool agua : {false, true}) {
                TProjeto p;
                p.wmax = wmax;
                p.tipoSobrecarga = sobrecarga;
                p.aguaInterna = agua;
                ASSERT_TRUE(CalcularGeometriaCm(p, p.secao));
                SCOPED_TRACE(std::string(wmax) + " " + sobrecarga + (agua ? " com água" : ""));
                ++casos;
                // The complete calculation, compared below with the same project taken through the
                // steps by hand.
                Execucao a(p);

                TModelo m;
                TDimensionamento dim;
                TEscolhas escolhas;
                ProgressoMudo mudo;
                GerarMalha(m, p.secao, p.compMaxElemento);
                TCalculo(p, m, dim, escolhas, mudo).Executar(false);
                ASSERT_FALSE(m.processamentoInterrompido);
                const TEntradas entradas = teste::Entradas(p);
                // Both d1 and d2 work on the same m, dim and escolhas, so d2 picks up the results
                // of d1 through them.
                TDimensionador d1(entradas, m, dim, escolhas, mudo);
                d1.DimensionarFlexao();
                d1.VerificarAreaMinima();
                d1.EscolherBarras();
                d1.VerificarCortante();
                // Taken after the shear check and before cracking, so any mesh difference found
                // later comes from the cracking steps.
                const TEscolhas antes = escolhas;
                TDimensionador d2(entradas, m, dim, escolhas, mudo);
                // Each cracking step runs only if nothing has interrupted processing; the flag
                // itself is compared with the complete run below.
                if (!m.processamentoInterrompido) d2.VerificarFissuracao();
                if (!m.processamentoInterrompido) d2.VerificarFissuracaoBarras();
                // A case counts once, however many of its four meshes changed.
                if (!(antes.CTelFE == escolhas.CTelFE && antes.CTelFI == escolhas.CTelFI &&
                      antes.CTelBE == escolhas.CTelBE && antes.CTelBI == escolhas.CTelBI))
                    ++comTelaTrocada;

                EXPECT_EQ(a.modelo.processamentoInterrompido, m.processamentoInterrompido);
                EXPECT_TRUE(a.escolhas == escolhas);
                // Compares bytes, with no tolerance: even a difference in the last bit fails. This
                // suits plain numeric arrays and doubles; opcoesBarras holds strings, so it is
                // compared with == instead.
                auto iguais = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
                EXPECT_TRUE(iguais(a.dim.telaSecao, dim.telaSecao));
                EXPECT_TRUE(iguais(a.dim.asSecao, dim.asSecao));
                EXPECT_TRUE(iguais(a.dim.telaGrupo, dim.telaGrupo));
                EXPECT_TRUE(iguais(a.dim.asGrupo, dim.asGrupo));
                EXPECT_TRUE(iguais(a.dim.totalGrupo, dim.totalGrupo));
                EXPECT_EQ(a.dim.opcoesBarras, dim.opcoesBarras);
                for (auto campo : {&TDimensionamento::asQuinaFlancoExt, &TDimensionamento::asQuinaBaseExt,
                                   &TDimensionamento::asFlancoInt, &TDimensionamento::asBaseInt,
                                   &TDimensionamento::asBaseExt})
                    EXPECT_TRUE(iguais(a.dim.*campo, dim.*campo));
            }
        }
    }
    // A tabela tem de passar pelos dois caminhos.
    EXPECT_GT(comTelaTrocada, 0);
    // If all 12 cases changed a mesh, the path that skips the recalculation would never be
    // exercised.
    EXPECT_LT(comTelaTrocada, casos);
}
