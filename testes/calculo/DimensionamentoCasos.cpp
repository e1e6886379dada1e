// Os exemplos de /casos com resultados calculados à parte: as etapas de dimensionamento,
// alimentadas com os esforços e deslocamentos esperados da análise, devem dar as mesmas
// armaduras, opções, áreas, custo e mensagens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "calculo/Custo.h"
#include "calculo/Dimensionador.h"
#include "comum/Exemplos.h"
#include "comum/Malhar.h"

using namespace tervo;
using json::Valor;
using teste::Textos;

namespace {

// Keeps the messages in the order they arrive, so the test can compare the whole sequence with the
// JSON; the pause is a no-op and the test never waits.
struct Recorder : Progresso {
    std::vector<std::string> mensagens;
    void mensagem(std::string_view t) override { mensagens.emplace_back(t); }
    void pausar(int) override {}
};

// [caso][item] do JSON para m[item][caso] do modelo.
void Carregar(Mrea& m, const Valor& v) {
    // The outer size of the JSON is the number of cases and the size of its first row is the
    // number of items, so v needs at least one case. All rows are read with the length of the
    // first.
    const int casos = static_cast<int>(v.tamanho());
    const int n = static_cast<int>(v[size_t{0}].tamanho());
    // The dimensions swap here: items become rows and cases become columns, both counted from 1.
    // For k = 2 and i = 5 the value v[1][4] lands in m[5][2].
    m.Dimensionar(n, casos);
    for (int k = 1; k <= casos; ++k)
        for (int i = 1; i <= n; ++i)
            m[i][k] = v[static_cast<size_t>(k - 1)][static_cast<size_t>(i - 1)].numero();
}

// Espera relativa e absoluta pequenas: os valores saem de somas e arredondamentos iguais.
void Perto(double obtido, double esperado, const std::string& onde) {
    // The absolute part rules near zero and the relative part for large values: an expected 0
    // tolerates 1e-9, an expected 1000 tolerates 2e-9.
    EXPECT_NEAR(obtido, esperado, 1e-9 + 1e-12 * std::fabs(esperado)) << onde;
}

} // namespace

class CasosDimensionamento : public ::testing::TestWithParam<const char*> {};

TEST_P(CasosDimensionamento, EtapasDoDimensionamentoDaoOsResultadosEsperados) {
    const std::string nome = GetParam();
    const Valor j = teste::LerExemplo(nome);

    TProjeto projeto = teste::ProjetoDoExemplo(nome);
    // No analysis runs in this test. The counts, the five an indices, the internal forces and the
    // displacements are put into the model by hand, and must all be there before the first stage
    // runs.
    TModelo m;
    m.nCasos = j["nCasos"].inteiro();
    m.nNos = j["nNos"].inteiro();
    m.nElementos = j["nElementos"].inteiro();
    const Valor& an = j["an"];
    m.an1 = an[size_t{0}].inteiro(), m.an2 = an[size_t{1}].inteiro(), m.an3 = an[size_t{2}].inteiro();
    m.an4 = an[size_t{3}].inteiro(), m.an5 = an[size_t{4}].inteiro();
    Carregar(m.MomI, j["MomI"]);
    Carregar(m.NorI, j["NorI"]);
    Carregar(m.CorI, j["CorI"]);
    Carregar(m.desloc, j["desloc"]);

    TDimensionamento dim;
    TEscolhas escolhas;
    Recorder rec;
    const TEntradas entradas = teste::Entradas(projeto);
    // The stages leave their results in dim and escolhas, their messages in rec and their
    // interruption flag in m, which is where the checks below look for them.
    TDimensionador d(entradas, m, dim, escolhas, rec);
    // A parte de dimensionamento do cálculo, na ordem e com as mensagens do cálculo.
    const std::pair<const char*, std::function<void()>> etapas[] = {
        {"Calculando área minima", [&] { d.CalcularAreaMinima(); }},
        {"Dimensionando canal", [&] { d.DimensionarFlexao(); }},
        {"Verificando área minima conforme espessura", [&] { d.VerificarAreaMinima(); }},
        {"Escolhendo barras de aço", [&] { d.EscolherBarras(); }},
        {"Verificando força cortante", [&] { d.VerificarCortante(); }},
        {"Verificando fissuracao", [&] { d.VerificarFissuracao(); }},
        {nullptr, [&] { d.VerificarFissuracaoBarras(); }},
    };
    // The flag is tested before the title is recorded, so a stage that interrupts the calculation
    // is the last one to leave a title. The final stage has a null title and runs without
    // announcing itself.
    for (const auto& [mensagem, etapa] : etapas) {
        if (m.processamentoInterrompido) break;
        if (mensagem) rec.mensagem(mensagem);
        etapa();
    }

    // The expected list covers the whole calculation, so everything before the first design title
    // is dropped. If that title were missing, find would return end and the list would become
    // empty.
    std::vector<std::string> esperadas = Textos(j["mensagens"]);
    esperadas.erase(esperadas.begin(),
                    std::find(esperadas.begin(), esperadas.end(), std::string("Calculando área minima")));
    EXPECT_EQ(rec.mensagens, esperadas);
    // Success is not a value returned by the stages: it is the absence of the interruption flag
    // after the loop.
    EXPECT_EQ(!m.processamentoInterrompido, j["sucesso"].booleano());

    // Sections count from 1 in the model and from 0 in the JSON, while the second index starts at
    // 0 in both.
    for (int s = 1; s <= 5; ++s)
        for (int f = 0; f < 2; ++f)
            Perto(dim.asSecao[s][f],
                  j["asSecao"][static_cast<size_t>(s - 1)][static_cast<size_t>(f)].numero(),
                  "asSecao " + std::to_string(s));
    for (int g = 1; g <= nGrupos; ++g) {
        // The group code serves both as the key of opcoesBarras and, after the prefix CBar, as the
        // key of the selected bar, so the table must stay aligned with the group numbers.
        const std::string grupo = codigoGrupo[static_cast<size_t>(g)];
        Perto(dim.telaGrupo[g], j["telaGrupo"][static_cast<size_t>(g - 1)].numero(), "telaGrupo " + grupo);
        Perto(dim.asGrupo[g], j["asGrupo"][static_cast<size_t>(g - 1)].numero(), "asGrupo " + grupo);
        Perto(dim.totalGrupo[g], j["totalGrupo"][static_cast<size_t>(g - 1)].numero(), "totalGrupo " + grupo);
        // Vector equality also demands the same order of options, not just the same set.
        EXPECT_EQ(escolhas.barras(g).opcoes, Textos(j["opcoesBarras"][grupo])) << grupo;
        EXPECT_EQ(escolhas.barras(g).texto(), j["barras"]["CBar" + grupo].texto()) << grupo;
    }
    const Valor& telas = j["telas"];
    EXPECT_EQ(escolhas.CTelFE.selecionado, telas["CTelFE"].inteiro());
    EXPECT_EQ(escolhas.CTelFI.selecionado, telas["CTelFI"].inteiro());
    EXPECT_EQ(escolhas.CTelBE.selecionado, telas["CTelBE"].inteiro());
    EXPECT_EQ(escolhas.CTelBI.selecionado, telas["CTelBI"].inteiro());

    // Runs after the messages were compared, so nothing it might report enters that comparison,
    // and it runs even when the stages were interrupted.
    d.AreasExistentes();
    const Valor& areas = j["areasExistentes"];
    Perto(dim.asQuinaFlancoExt, areas["asQuinaFlancoExt"].numero(), "asQuinaFlancoExt");
    Perto(dim.asQuinaBaseExt, areas["asQuinaBaseExt"].numero(), "asQuinaBaseExt");
    Perto(dim.asFlancoInt, areas["asFlancoInt"].numero(), "asFlancoInt");
    Perto(dim.asBaseInt, areas["asBaseInt"].numero(), "asBaseInt");
    Perto(dim.asBaseExt, areas["asBaseExt"].numero(), "asBaseExt");

    const TComprimentosTelas ct = ComprimentosTelas(entradas);
    const Valor& cj = j["comprimentosTelas"];
    // Both sides are built in the order FE, FI, BE, BI, so exchanged lengths fail the test just as
    // wrong ones do.
    EXPECT_EQ(
        (TComprimentosTelas{ct.FE, ct.FI, ct.BE, ct.BI}),
        (TComprimentosTelas{cj["FE"].inteiro(), cj["FI"].inteiro(), cj["BE"].inteiro(), cj["BI"].inteiro()}));
    const Valor& custo = j["custo"];
    // Examples whose custo is not an object skip the cost check. Where it exists the results are
    // compared as text, so rounding and formatting count as well.
    if (custo.ehObjeto()) {
        const TResultadoCusto r = CalcularCusto(projeto, escolhas);
        ASSERT_TRUE(r.ok) << r.mensagem;
        EXPECT_EQ(r.concreto, custo["concreto"].texto());
        EXPECT_EQ(r.aco, custo["aco"].texto());
        EXPECT_EQ(r.taxa, custo["taxa"].texto());
        EXPECT_EQ(r.custo, custo["custo"].texto());
    }
}

INSTANTIATE_TEST_SUITE_P(Exemplos, CasosDimensionamento, ::testing::ValuesIn(teste::nomesExemplos));
