// O cálculo inteiro sobre entradas extremas que os diálogos e o leitor de arquivos ainda
// admitem: ou termina com sucesso e números finitos em tudo o que vai para a tela e para
// o arquivo, ou termina interrompido com uma mensagem. Nunca cai, nunca trava, nunca mostra
// NaN. O relatório das mesmas entradas é conferido em testes/relatorio/ExtremosRelatorio.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "calculo/Calculo.h"
#include "calculo/Custo.h"
#include "calculo/Malha.h"
#include "calculo/Numero.h"
#include "comum/EntradasExtremas.h"

using namespace tervo;
using namespace tervo::teste;

namespace {

// Starts at 1, the first position the model uses, and stops at the first bad value: a single NaN
// tends to spread, and one position per vector is enough to locate it.
void ConferirVetor(const Vrea& v, const char* nome, std::vector<std::string>& falhas) {
    for (size_t k = 1; k < v.size(); ++k)
        if (!std::isfinite(v[k])) {
            falhas.push_back(std::string(nome) + "[" + std::to_string(k) + "]");
            return;
        }
}

// Runs through rows and columns counted from 1 and, as with the vectors, reports only the first
// bad position of each matrix.
void ConferirMatriz(const Mrea& m, const char* nome, std::vector<std::string>& falhas) {
    for (int i = 1; i <= m.linhas(); ++i)
        for (int j = 1; j <= m.colunas(); ++j)
            if (!std::isfinite(m[i][j])) {
                falhas.push_back(std::string(nome) + "[" + std::to_string(i) + "][" + std::to_string(j) +
                                 "]");
                return;
            }
}

void ConferirTexto(const std::string& texto, const std::string& onde, std::vector<std::string>& falhas) {
    // The whole text goes into the failure along with its place, since the offending part may be
    // in the middle of a sentence.
    if (TemNaoFinito(texto)) falhas.push_back(onde + ": \"" + texto + "\"");
}

// Tudo o que o modelo mostra nos diagramas e na janela do programador.
std::vector<std::string> NaoFinitosDoModelo(const TModelo& m) {
    // Pointers avoid copying the vectors, and the names identify them in the failure. A new result
    // in TModelo is only checked once it enters one of these two tables.
    std::vector<std::string> f;
    const std::pair<const Vrea*, const char*> vetores[] = {{&m.xNo, "xNo"},
                                                           {&m.yNo, "yNo"},
                                                           {&m.esp, "esp"},
                                                           {&m.compr, "compr"},
                                                           {&m.cos, "cos"},
                                                           {&m.sen, "sen"},
                                                           {&m.ela, "ela"},
                                                           {&m.are, "are"},
                                                           {&m.ine, "ine"},
                                                           {&m.inflEsq, "inflEsq"},
                                                           {&m.inflBas, "inflBas"},
                                                           {&m.inflDir, "inflDir"},
                                                           {&m.cargaPP, "cargaPP"},
                                                           {&m.cargaSolo, "cargaSolo"},
                                                           {&m.cargaAguaInt, "cargaAguaInt"},
                                                           {&m.cargaAguaExt, "cargaAguaExt"},
                                                           {&m.cargaSobrecarga, "cargaSobrecarga"}};
    for (const auto& [v, nome] : vetores)
        ConferirVetor(*v, nome, f);
    const std::pair<const Mrea*, const char*> matrizes[] = {
        {&m.carga, "carga"},   {&m.cargaNodal, "cargaNodal"},
        {&m.desloc, "desloc"}, {&m.forcaNodal, "forcaNodal"},
        {&m.reacao, "reacao"}, {&m.NorI, "NorI"},
        {&m.CorI, "CorI"},     {&m.MomI, "MomI"},
        {&m.NorJ, "NorJ"},     {&m.CorJ, "CorJ"},
        {&m.MomJ, "MomJ"}};
    for (const auto& [mat, nome] : matrizes)
        ConferirMatriz(*mat, nome, f);
    // The extremes are loose numbers, so they are tested one by one under a common label, which
    // appears once for each bad value.
    for (const double v : {m.NmaxFlanco, m.NminFlanco, m.VmaxFlanco, m.VminFlanco, m.MmaxFlanco, m.MminFlanco,
                           m.NmaxBase, m.NminBase, m.VmaxBase, m.VminBase, m.MmaxBase, m.MminBase})
        if (!std::isfinite(v)) f.push_back("esforços extremos");
    return f;
}

std::vector<std::string> NaoFinitosDoDimensionamento(const TDimensionamento& d, const TEscolhas& e) {
    std::vector<std::string> f;
    // The five sections have two positions each; either the mesh or the steel area being
    // non-finite marks the section.
    for (size_t s = 1; s <= 5; ++s)
        for (size_t k = 0; k < 2; ++k)
            if (!std::isfinite(d.telaSecao[s][k]) || !std::isfinite(d.asSecao[s][k]))
                f.push_back("seção " + std::to_string(s));
    // Looks at the numbers of the six groups and also at two sets of texts, the options kept in
    // the design and those offered in the choice lists, because a bad value may already have been
    // turned into text.
    for (size_t g = 1; g <= 6; ++g) {
        if (!std::isfinite(d.telaGrupo[g]) || !std::isfinite(d.asGrupo[g]) || !std::isfinite(d.totalGrupo[g]))
            f.push_back("grupo " + std::to_string(g));
        for (const std::string& o : d.opcoesBarras[g])
            ConferirTexto(o, "opção do grupo " + std::to_string(g), f);
        for (const std::string& o : e.barras(static_cast<int>(g)).opcoes)
            ConferirTexto(o, "lista de barras", f);
    }
    for (const double v : {d.asQuinaFlancoExt, d.asQuinaBaseExt, d.asFlancoInt, d.asBaseInt, d.asBaseExt})
        if (!std::isfinite(v)) f.push_back("áreas existentes");
    return f;
}

// The cells are already formatted, so isfinite has nothing to test and the search is made on the
// text.
std::vector<std::string> NaoFinitosDaGrade(const TGrade& g, const char* nome) {
    std::vector<std::string> f;
    for (const auto& linha : g.linhas)
        for (const std::string& t : linha)
            ConferirTexto(t, nome, f);
    return f;
}

// Gathers the state of one calculation. The members are initialised in the order of declaration,
// so calculo has to come after the five objects it receives.
struct Execucao {
    TProjeto projeto;
    TModelo modelo;
    TDimensionamento dim;
    TEscolhas escolhas;
    ProgressoMudo mudo;
    TCalculo calculo{projeto, modelo, dim, escolhas, mudo};

    explicit Execucao(const TProjeto& p) : projeto(p) {}
    bool Executar(bool mostrarProgresso) {
        // The mesh has to exist before the calculation and comes from the section already computed
        // in the project, so the project must be copied in only after CalcularGeometriaCm.
        GerarMalha(modelo, projeto.secao, projeto.compMaxElemento);
        return calculo.Executar(mostrarProgresso);
    }
};

} // namespace

class Extremos : public ::testing::TestWithParam<size_t> {};

TEST_P(Extremos, TerminaComNumerosFinitosOuInterrompidoComMensagem) {
    // The parameter is a position in the list of cases; the trace adds the name of the case to
    // each failure.
    const Caso& caso = Casos()[GetParam()];
    SCOPED_TRACE(caso.nome);
    TProjeto p;
    caso.ajustar(p);
    // Fills p.secao, which the mesh uses, and stops the test if the geometry is refused, since
    // such a case would say nothing about the calculation.
    ASSERT_TRUE(CalcularGeometriaCm(p, p.secao)) << "o caso tem de ser uma entrada admitida";

    // O modo silencioso da abertura de arquivo e o modo normal do botão Calcular.
    for (const bool normal : {false, true}) {
        SCOPED_TRACE(normal ? "cálculo normal" : "cálculo silencioso");
        // Created anew in each mode, so the normal calculation does not inherit results or
        // messages from the silent one.
        Execucao e(p);
        const bool ok = e.Executar(normal);
        EXPECT_EQ(ok, e.calculo.sucesso);
        // The expected outcome is compared only in normal mode; in silent mode either ending is
        // accepted, provided it is coherent.
        if (normal) EXPECT_EQ(ok, caso.completa) << "o desfecho do cálculo normal mudou";
        for (const std::string& m : e.calculo.mensagens)
            EXPECT_FALSE(TemNaoFinito(m)) << m;
        // An interrupted run owes an explanation, not finite results, so it is checked by status
        // and messages and the loop goes on to the next mode.
        if (!ok) {
            EXPECT_EQ(e.calculo.status, textoInterrompido);
            // Stops the test here because the next check reads the position size − 2, which with
            // fewer than two messages would wrap around to a huge index.
            ASSERT_GE(e.calculo.mensagens.size(), 2u);
            // A linha antes da de interrupção diz o que houve.
            EXPECT_NE(e.calculo.mensagens[e.calculo.mensagens.size() - 2], textoInicializando);
            continue;
        }
        EXPECT_EQ(e.calculo.status, textoSucesso);
        // Comparing with an empty list instead of testing empty() makes the failure print the
        // names of the bad fields.
        EXPECT_EQ(NaoFinitosDoModelo(e.modelo), std::vector<std::string>{});
        EXPECT_EQ(NaoFinitosDoDimensionamento(e.dim, e.escolhas), std::vector<std::string>{});
        const TDiagnostico d = MontarDiagnostico(e.modelo);
        // The first entry spells out std::pair to fix the type of the list; the braced entries
        // after it depend on that.
        for (const auto& [g, nome] : {std::pair{&d.nos, "nós"},
                                      {&d.elementos, "elementos"},
                                      {&d.esforcos, "esforços"},
                                      {&d.reacoes, "reações"},
                                      {&d.influencias, "influências"},
                                      {&d.veiculo, "veículo"}})
            EXPECT_EQ(NaoFinitosDaGrade(*g, nome), std::vector<std::string>{});
        // The cost is evaluated only after a successful normal calculation, with the project and
        // the choices of this same run.
        if (!normal) continue;

        const TResultadoCusto custo = CalcularCusto(e.projeto, e.escolhas);
        ASSERT_TRUE(custo.ok) << custo.mensagem;
        for (const std::string* t : {&custo.concreto, &custo.aco, &custo.taxa, &custo.custo})
            EXPECT_FALSE(TemNaoFinito(*t)) << *t;
    }
}

// One test per position in Casos(), so a case added to that list is run without changes here.
INSTANTIATE_TEST_SUITE_P(Entradas, Extremos, ::testing::Range<size_t>(0, Casos().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             // Test names accept only letters, digits and underscores, so the
                             // index is used, as in caso3, and the readable name stays in the
                             // trace.
                             std::string n = "caso" + std::to_string(info.param);
                             return n;
                         });

TEST(ExtremosDetector, ReconheceOsTextosNaoFinitos) {
    // O detector não pode confundir palavras do programa com os textos de não finito.
    for (const char* s : {"NaN", "-INF", "INF", "nan", "-inf", "12,5 NaN kN", "(inf)"})
        EXPECT_TRUE(TemNaoFinito(s)) << s;
    // E o que os formatadores escrevem no lugar de um não finito.
    for (const double v : {std::numeric_limits<double>::infinity(), std::nan("")})
        for (const std::string& s : {FormatarNumero(v, 2), FormatarCientifico(v, 2), FormatarCurto(-v)})
            EXPECT_TRUE(TemNaoFinito(s)) << s;
    // Words that contain or begin with the same letters, such as "Informe" and "nanico", must
    // pass, so a plain substring search would not do for the detector.
    for (const char* s : {"Informe", "influência", "Infinito", "nanico", "0,00", "-12,50", "Confirma"})
        EXPECT_FALSE(TemNaoFinito(s)) << s;
}
