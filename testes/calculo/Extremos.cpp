// O cálculo inteiro sobre entradas extremas que os diálogos e o leitor de arquivos ainda
// admitem: ou termina com sucesso e números finitos em tudo o que vai para a tela, para
// o arquivo e para o relatório, ou termina interrompido com uma mensagem. Nunca cai, nunca
// trava, nunca mostra NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "calculo/Calculo.h"
#include "calculo/Custo.h"
#include "calculo/Malha.h"
#ifdef TERVO_LOTE_RELATORIO
#include "relatorio/Relatorio.h"
#endif

using namespace tervo;

namespace {

struct Caso {
    const char* nome;
    std::function<void(TProjeto&)> ajustar;
};

void Veiculo(TProjeto& p, const char* tipo) {
    p.tipoSobrecarga = tipo;
    p.dv = "0,30";
}

void SecaoVariavel(TProjeto& p, const char* bl, const char* hl, const char* mh, const char* hp,
                   const char* mv, const char* hb) {
    p.secaoConstante = false;
    p.bl = bl, p.hl = hl, p.m = mh, p.h = hp, p.mv = mv, p.hb = hb;
}

// 10^307 escrito com todos os algarismos, como um campo o guardaria.
std::string Astronomico() {
    return "1" + std::string(307, '0') + ",00";
}

// Valores no limite do que cada diálogo aceita (larguras até 4,50 m, alturas até 4,00 m,
// espessuras a partir de 15 cm, elementos de 5 a 30 cm, fatores sem teto).
const std::vector<Caso>& Casos() {
    static const std::vector<Caso> casos = {
        {"maior seção, elementos de 5 cm",
         [](TProjeto& p) { p.bl = "4,50", p.hl = "4,00", p.m = "50", p.h = "15", p.compMaxElemento = 5; }},
        {"maior seção, elementos de 30 cm",
         [](TProjeto& p) { p.bl = "4,50", p.hl = "4,00", p.m = "15", p.h = "15", p.compMaxElemento = 30; }},
        {"maior seção, paredes espessas",
         [](TProjeto& p) { p.bl = "4,50", p.hl = "4,00", p.m = "0", p.h = "100"; }},
        {"menor seção com mísula", [](TProjeto& p) { p.bl = "0,31", p.hl = "0,16", p.m = "15", p.h = "15"; }},
        {"menor seção sem mísula, elementos de 5 cm",
         [](TProjeto& p) { p.bl = "0,01", p.hl = "0,01", p.m = "0", p.h = "15", p.compMaxElemento = 5; }},
        {"menor seção sem mísula, elementos de 30 cm",
         [](TProjeto& p) { p.bl = "0,01", p.hl = "0,01", p.m = "0", p.h = "15", p.compMaxElemento = 30; }},
        {"seção variável com uma perna de mísula nula",
         [](TProjeto& p) { SecaoVariavel(p, "4,50", "4,00", "0", "15", "200", "100"); }},
        {"seção variável de base fina e parede espessa",
         [](TProjeto& p) { SecaoVariavel(p, "0,50", "4,00", "20", "150", "390", "15"); }},
        {"classe 30 a 0,30 m", [](TProjeto& p) { Veiculo(p, "R30"); }},
        {"classe 45 a 0,30 m", [](TProjeto& p) { Veiculo(p, "R45"); }},
        {"eixo triplo a 0,30 m, canal cheio e água fora",
         [](TProjeto& p) { Veiculo(p, "RET"), p.aguaInterna = true, p.aguaExterna = true; }},
        {"classe 45 a 0,30 m na maior seção",
         [](TProjeto& p) { Veiculo(p, "R45"), p.bl = "4,50", p.hl = "4,00", p.compMaxElemento = 5; }},
        {"eixo triplo a 0,30 m na menor seção",
         [](TProjeto& p) { Veiculo(p, "RET"), p.bl = "0,31", p.hl = "0,16"; }},
        {"carga distribuída enorme", [](TProjeto& p) { p.tipoSobrecarga = "DIS", p.q = "99999,99"; }},
        {"carga distribuída mínima", [](TProjeto& p) { p.tipoSobrecarga = "DIS", p.q = "0,01"; }},
        {"aterro inclinado no ângulo de atrito com eixo triplo",
         [](TProjeto& p) { p.terraplenagemInclinada = true, p.i = "30", Veiculo(p, "RET"); }},
        {"kr no piso",
         [](TProjeto& p) { p.krOpcao = TModuloReacao::usuario, p.kr = "0,0001", p.aguaInterna = true; }},
        {"kr no piso com veículo",
         [](TProjeto& p) { p.krOpcao = TModuloReacao::usuario, p.kr = "0,0001", Veiculo(p, "R45"); }},
        {"kr enorme", [](TProjeto& p) { p.krOpcao = TModuloReacao::usuario, p.kr = "99999999,0000"; }},
        {"fatores de carga enormes",
         [](TProjeto& p) {
             p.gPP = p.gSolo = p.gCarga = p.gAgua = "99999,99";
             p.aguaInterna = p.aguaExterna = true;
             Veiculo(p, "R45");
         }},
        // O leitor de números aceita qualquer quantidade de algarismos: um arquivo pode
        // trazer valores perto do maior double, cujos produtos estouram para infinito.
        {"fatores de carga perto do maior double",
         [](TProjeto& p) { p.gPP = p.gSolo = p.gCarga = Astronomico(), Veiculo(p, "RET"); }},
        {"peso do concreto perto do maior double", [](TProjeto& p) { p.gamaC = Astronomico(); }},
        {"peso do solo perto do maior double", [](TProjeto& p) { p.gamaS = Astronomico(); }},
        {"kr perto do maior double",
         [](TProjeto& p) { p.krOpcao = TModuloReacao::usuario, p.kr = Astronomico(); }},
        {"Ec perto do maior double", [](TProjeto& p) { p.EcAutomatico = false, p.Ec = Astronomico(); }},
        {"fatores de material enormes", [](TProjeto& p) { p.gamac = p.gamas = "99999,99"; }},
        {"pesos específicos enormes", [](TProjeto& p) { p.gamaC = p.gamaAco = "9999999,99"; }},
        {"concreto muito resistente",
         [](TProjeto& p) { p.fck = "99999,00", p.EcAutomatico = false, p.Ec = "1,00"; }},
        {"módulo de deformação mínimo", [](TProjeto& p) { p.EcAutomatico = false, p.Ec = "0,01"; }},
        {"módulo de deformação enorme", [](TProjeto& p) { p.EcAutomatico = false, p.Ec = "999999999,99"; }},
        {"cobrimento maior que a espessura", [](TProjeto& p) { p.cobrimento = "20,00"; }},
        {"cobrimento e ancoragem mínimos", [](TProjeto& p) { p.cobrimento = "0,01", p.ancoragem = "0,01"; }},
        {"fissura mínima e variações mínimas",
         [](TProjeto& p) { p.wmax = "0,01", p.varAbaixo = "0,01", p.varAcima = "0,01"; }},
        {"variações enormes", [](TProjeto& p) { p.varAbaixo = "99999,99", p.varAcima = "99999,99"; }},
        {"içamento inclinado quase horizontal, dez pontos",
         [](TProjeto& p) { p.icamentoInclinado = true, p.alfa = "1", p.pontosIcamento = 3; }},
        {"içamento inclinado a 90 graus, impacto enorme",
         [](TProjeto& p) { p.icamentoInclinado = true, p.alfa = "90", p.coefImpacto = "99999,99"; }},
        {"peça longa", [](TProjeto& p) { p.comprimentoOpcao = TComprimento::usuario, p.l = "99999,99"; }},
    };
    return casos;
}

// "NaN", "-INF" (FormatarNumero) ou "nan", "inf" (printf) como palavra num texto.
bool TemNaoFinito(const std::string& s) {
    static const std::regex r(R"((^|[^A-Za-z])-?(nan|NaN|NAN|inf|Inf|INF)([^A-Za-z]|$))");
    return std::regex_search(s, r);
}

void ConferirVetor(const Vrea& v, const char* nome, std::vector<std::string>& falhas) {
    for (size_t k = 1; k < v.size(); ++k)
        if (!std::isfinite(v[k])) {
            falhas.push_back(std::string(nome) + "[" + std::to_string(k) + "]");
            return;
        }
}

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
    if (TemNaoFinito(texto)) falhas.push_back(onde + ": \"" + texto + "\"");
}

// Tudo o que o modelo mostra nos diagramas e na janela do programador.
std::vector<std::string> NaoFinitosDoModelo(const TModelo& m) {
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
    for (const double v : {m.NmaxFlanco, m.NminFlanco, m.VmaxFlanco, m.VminFlanco, m.MmaxFlanco, m.MminFlanco,
                           m.NmaxBase, m.NminBase, m.VmaxBase, m.VminBase, m.MmaxBase, m.MminBase})
        if (!std::isfinite(v)) f.push_back("esforços extremos");
    return f;
}

std::vector<std::string> NaoFinitosDoDimensionamento(const TDimensionamento& d, const TEscolhas& e) {
    std::vector<std::string> f;
    for (size_t s = 1; s <= 5; ++s)
        for (size_t k = 0; k < 2; ++k)
            if (!std::isfinite(d.telaSecao[s][k]) || !std::isfinite(d.asSecao[s][k]))
                f.push_back("seção " + std::to_string(s));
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

std::vector<std::string> NaoFinitosDaGrade(const TGrade& g, const char* nome) {
    std::vector<std::string> f;
    for (const auto& linha : g.linhas)
        for (const std::string& t : linha)
            ConferirTexto(t, nome, f);
    return f;
}

struct Execucao {
    TProjeto projeto;
    TModelo modelo;
    TDimensionamento dim;
    TEscolhas escolhas;
    ProgressoMudo mudo;
    TCalculo calculo{projeto, modelo, dim, escolhas, mudo};

    explicit Execucao(const TProjeto& p) : projeto(p) {}
    bool Executar(bool mostrarProgresso) {
        GerarMalha(modelo, projeto.secao, projeto.compMaxElemento);
        return calculo.Executar(mostrarProgresso);
    }
};

} // namespace

class Extremos : public ::testing::TestWithParam<size_t> {};

TEST_P(Extremos, TerminaComNumerosFinitosOuInterrompidoComMensagem) {
    const Caso& caso = Casos()[GetParam()];
    SCOPED_TRACE(caso.nome);
    TProjeto p;
    caso.ajustar(p);
    ASSERT_TRUE(CalcularGeometriaCm(p, p.secao)) << "o caso tem de ser uma entrada admitida";

    // O modo silencioso da abertura de arquivo e o modo normal do botão Calcular.
    for (const bool normal : {false, true}) {
        SCOPED_TRACE(normal ? "cálculo normal" : "cálculo silencioso");
        Execucao e(p);
        const bool ok = e.Executar(normal);
        EXPECT_EQ(ok, e.calculo.sucesso);
        for (const std::string& m : e.calculo.mensagens)
            EXPECT_FALSE(TemNaoFinito(m)) << m;
        if (!ok) {
            EXPECT_EQ(e.calculo.status, textoInterrompido);
            ASSERT_GE(e.calculo.mensagens.size(), 2u);
            // A linha antes da de interrupção diz o que houve.
            EXPECT_NE(e.calculo.mensagens[e.calculo.mensagens.size() - 2], textoInicializando);
            continue;
        }
        EXPECT_EQ(e.calculo.status, textoSucesso);
        EXPECT_EQ(NaoFinitosDoModelo(e.modelo), std::vector<std::string>{});
        EXPECT_EQ(NaoFinitosDoDimensionamento(e.dim, e.escolhas), std::vector<std::string>{});
        const TDiagnostico d = MontarDiagnostico(e.modelo);
        for (const auto& [g, nome] : {std::pair{&d.nos, "nós"},
                                      {&d.elementos, "elementos"},
                                      {&d.esforcos, "esforços"},
                                      {&d.reacoes, "reações"},
                                      {&d.influencias, "influências"},
                                      {&d.veiculo, "veículo"}})
            EXPECT_EQ(NaoFinitosDaGrade(*g, nome), std::vector<std::string>{});
        if (!normal) continue;

        const TResultadoCusto custo = CalcularCusto(e.projeto, e.escolhas);
        ASSERT_TRUE(custo.ok) << custo.mensagem;
        for (const std::string* t : {&custo.concreto, &custo.aco, &custo.taxa, &custo.custo})
            EXPECT_FALSE(TemNaoFinito(*t)) << *t;
#ifdef TERVO_LOTE_RELATORIO
        TConfiguracoes cfg;
        TDadosRelatorio dados{e.projeto, e.modelo, e.escolhas, cfg, "18/12/2026", "10:00"};
        const TConteudoRelatorio c = PrepararConteudo(dados);
        std::vector<std::string> textos = {c.deslocamentoHorizontal,
                                           c.deslocamentoVertical,
                                           c.quantidadePecas,
                                           c.concreto,
                                           c.aco,
                                           c.taxa,
                                           c.custo};
        for (const auto* par : {&c.normalFlanco, &c.normalBase, &c.cortanteFlanco, &c.cortanteBase,
                                &c.momentoFlanco, &c.momentoBase})
            textos.insert(textos.end(), par->begin(), par->end());
        for (const auto* lista : {&c.telas, &c.barras, &c.ganchos})
            textos.insert(textos.end(), lista->begin(), lista->end());
        for (const TSecaoRelatorio* s : {&c.geometria, &c.solo, &c.sobrecarga, &c.icamento, &c.criterio})
            for (const TLinhaRelatorio& l : s->linhas)
                for (const TCampoRelatorio& campo : l)
                    textos.push_back(campo.valor);
        for (const std::string& t : textos)
            EXPECT_FALSE(TemNaoFinito(t)) << "relatório: " << t;
#endif
    }
}

INSTANTIATE_TEST_SUITE_P(Entradas, Extremos, ::testing::Range<size_t>(0, Casos().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string n = "caso" + std::to_string(info.param);
                             return n;
                         });

TEST(ExtremosDetector, ReconheceOsTextosNaoFinitos) {
    // O detector não pode confundir palavras do programa com os textos de não finito.
    for (const char* s : {"NaN", "-INF", "INF", "nan", "-inf", "12,5 NaN kN", "(inf)"})
        EXPECT_TRUE(TemNaoFinito(s)) << s;
    for (const char* s : {"Informe", "influência", "Infinito", "nanico", "0,00", "-12,50", "Confirma"})
        EXPECT_FALSE(TemNaoFinito(s)) << s;
}
