// Desenho de fôrma e armação e quadro de aço, lidos de volta do DXF pelo leitor da própria
// dxflib: camadas, unidades, extensão do contorno, comprimentos das telas e barras, uma
// chamada por posição existente, armaduras dentro do concreto e totais iguais aos do custo.
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/Configuracoes.h"
#include "calculo/Custo.h"
#include "calculo/Numero.h"
#include "calculo/Sessao.h"
#include "comum/Exemplos.h"
#include "comum/Malhar.h"
#include "desenho/Armacao.h"
#include "desenho/Dxf.h"

using namespace tervo;

namespace {

// O que o leitor da dxflib entrega de um arquivo.
struct Lido : DL_CreationAdapter {
    struct Poligonal {
        std::string camada;
        bool fechada = false;
        std::vector<TPontoCm> v;
        double Comprimento() const { return TPoligonalCm{v, fechada, {}, {}}.Comprimento(); }
    };
    std::set<std::string> camadas;
    std::map<std::string, int> inteiros;
    std::vector<Poligonal> poligonais;
    std::vector<std::pair<std::string, std::string>> textos; // camada, texto
    int linhas = 0, cotas = 0;

    void addLayer(const DL_LayerData& d) override { camadas.insert(d.name); }
    void setVariableInt(const std::string& k, int v, int) override { inteiros[k] = v; }
    void addPolyline(const DL_PolylineData& d) override {
        poligonais.push_back({getAttributes().getLayer(), (d.flags & 1) != 0, {}});
    }
    void addVertex(const DL_VertexData& d) override { poligonais.back().v.push_back({d.x, d.y}); }
    void addLine(const DL_LineData&) override { ++linhas; }
    void addText(const DL_TextData& d) override { textos.emplace_back(getAttributes().getLayer(), d.text); }
    void addDimLinear(const DL_DimensionData&, const DL_DimLinearData& l) override {
        ++cotas;
        // No arquivo o ângulo vai em graus (a dxflib o recebe em radianos ao gravar e o
        // devolve em graus ao ler): a linha de cota segue a direção dos pontos medidos.
        angulosCotas.push_back(l.angle -
                               std::atan2(l.dpy2 - l.dpy1, l.dpx2 - l.dpx1) * 180 / std::numbers::pi);
    }
    std::vector<double> angulosCotas;

    std::vector<const Poligonal*> Na(const std::string& camada) const {
        std::vector<const Poligonal*> r;
        for (const Poligonal& p : poligonais)
            if (p.camada == camada) r.push_back(&p);
        return r;
    }
};

Lido Ler(const std::string& bytes) {
    Lido l;
    std::istringstream fluxo(bytes);
    DL_Dxf dxf;
    EXPECT_TRUE(dxf.in(fluxo, &l));
    return l;
}

// Ponto estritamente dentro do polígono (regra par-ímpar; nunca sobre a borda no uso abaixo).
bool Dentro(TPontoCm p, const std::vector<TPontoCm>& poly) {
    bool dentro = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const TPontoCm a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            dentro = !dentro;
    }
    return dentro;
}

// Escolhas à mão: as quatro telas e uma opção em cada grupo de barras (as três formas de texto).
TEscolhas EscolhasCompletas() {
    TEscolhas e;
    e.CTelFE.selecionado = 4, e.CTelFI.selecionado = 2, e.CTelBE.selecionado = 5, e.CTelBI.selecionado = 0;
    e.CBarFE = {{"7 d8,0 c=208cm  -  (3,5% abaixo)"}, 0};
    e.CBarFI = {{"5 d6,3 c=200cm  -  (2% acima)"}, 0};
    e.CBarQE = {{"15 d8,0 c=113cm  -  (1,06% acima)"}, 0};
    e.CBarQI = {{"3 d6,3 c=84cm  -  minima"}, 0};
    e.CBarBE = {{"4 d10,0 c=415cm  -  (4,71% acima)"}, 0};
    e.CBarBI = {{"6 d6,3 c=307cm  -  (0% abaixo)"}, 0};
    return e;
}

struct Caso {
    const char* nome;
    std::function<void(TProjeto&)> projeto;
    std::function<void(TEscolhas&)> escolhas;
    bool calculado = false; // escolhas do cálculo completo em vez das feitas à mão
};

const Caso casos[] = {
    {"inicial, tudo escolhido, obra de duas linhas",
     [](TProjeto& p) { p.obra.servicos = "Canal da Rua 1\r\nTrecho B", p.cliente.nome = "João & Cia"; },
     [](TEscolhas&) {}},
    {"sem barras em N2 e N8, sem tela N6", [](TProjeto&) {},
     [](TEscolhas& e) {
         e.CBarFE = {{textoSemBarras}, 0};
         e.CBarBE = {{textoSemBarras}, 0};
         e.CTelBI.selecionado = -1;
     }},
    {"N4 sem seleção, mínima em N2", [](TProjeto&) {},
     [](TEscolhas& e) {
         e.CBarFI.selecionado = -1;
         e.CBarFE = {{"3 d6,3 c=465cm  -  minima"}, 0};
         e.CBarBE = {{"3 d6,3 c=605cm  -  minima"}, 0};
     }},
    {"seção variável, 1,50 m",
     [](TProjeto& p) { teste::SecaoVariavel(p), p.comprimentoOpcao = TComprimento::m150; },
     [](TEscolhas&) {}},
    {"sem mísula, cobrimento 5, peça de 2,35 m",
     [](TProjeto& p) {
         p.m = "0", p.mv = "0", p.cobrimento = "5,00";
         p.comprimentoOpcao = TComprimento::usuario, p.l = "2,35";
     },
     [](TEscolhas&) {}},
    {"seção pequena (1,00 × 0,60, h = 20)",
     [](TProjeto& p) { p.bl = "1,00", p.hl = "0,60", p.h = "20", p.m = "10", p.hb = "20", p.mv = "10"; },
     [](TEscolhas&) {}, true},
    {"seção variável calculada", [](TProjeto& p) { teste::SecaoVariavel(p); }, [](TEscolhas&) {}, true},
    {"sem mísula calculada, veículo",
     [](TProjeto& p) { p.m = "0", p.mv = "0", p.tipoSobrecarga = "DIS", p.q = "20,00"; }, [](TEscolhas&) {},
     true},
};

} // namespace

TEST(Armacao, TextoDxfGuardaOsAcentos) {
    EXPECT_EQ(TextoDxf("SEÇÃO A-A"), "SE\\U+00C7\\U+00C3O A-A");
    EXPECT_EQ(TextoDxf("N2 - 7 ø8,0 c/14,29 C=208"), "N2 - 7 %%c8,0 c/14,29 C=208");
    EXPECT_EQ(TextoDxf("90°, 2 pç, €"), "90%%d, 2 p\\U+00E7, \\U+20AC");
    EXPECT_EQ(TextoDxf("Canal\r\nnovo\x0B"), "Canal  novo ");
}

TEST(Armacao, DxfLidoDeVoltaConfereComOModeloEOQuadro) {
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TProjeto p;
        c.projeto(p);
        TModelo m = teste::Malhar(p);
        TEscolhas e = EscolhasCompletas();
        if (c.calculado) {
            const teste::Execucao x(p);
            ASSERT_TRUE(x.resultado.sucesso());
            m = x.modelo, e = x.escolhas;
        }
        c.escolhas(e);
        const TDesenhoArmacao d = DesenharArmacao(p, m, e);
        {
            const Lido l = Ler(GerarDxf(d));

            EXPECT_EQ(l.inteiros.at("$INSUNITS"), 5);
            EXPECT_EQ(l.camadas,
                      (std::set<std::string>{"0", "EST-FORMA", "EST-ARMADURA", "EST-ARM-TEXTO", "EST-COTA",
                                             "EST-TABELA", "EST-NOTAS", "EST-ARM-DOBRA", "FOLHA-SELO"}));
            // Nada no layer 0: toda entidade tem camada própria.
            for (const auto& t : l.textos)
                EXPECT_NE(t.first, "0");
            // As cotas saem desfeitas em linhas e texto, que todo leitor mostra.
            EXPECT_EQ(l.cotas, 0);
            for (double diferenca : l.angulosCotas)
                EXPECT_NEAR(diferenca, 0, 1e-9);
            // O carimbo leva a obra (as quebras de linha viram espaços) e o cliente como foram
            // digitados, na camada do selo.
            const auto selo = [&](const std::string& t) {
                for (const TTextoCm& x : d.textos)
                    if (x.camada == TCamada::selo && x.texto == t && x.digitado) return true;
                return false;
            };
            if (!p.obra.servicos.empty()) {
                EXPECT_TRUE(selo("Canal da Rua 1 Trecho B"));
                EXPECT_TRUE(selo("João & Cia"));
            }

            // A fôrma: o contorno fechado que começa na origem mede a seção externa.
            const std::vector<TPontoCm>* contorno = nullptr;
            for (const Lido::Poligonal* f : l.Na("EST-FORMA"))
                if (f->fechada && f->v.front().x == 0 && f->v.front().y == 0) contorno = &f->v;
            ASSERT_NE(contorno, nullptr);
            double xMax = 0, yMax = 0, xMin = 1e9, yMin = 1e9;
            for (TPontoCm v : *contorno) {
                xMax = std::max(xMax, v.x), yMax = std::max(yMax, v.y);
                xMin = std::min(xMin, v.x), yMin = std::min(yMin, v.y);
            }
            EXPECT_EQ(xMin, 0);
            EXPECT_EQ(yMin, 0);
            EXPECT_NEAR(xMax, 2 * p.secao.hp + p.secao.bl, 1e-9);
            EXPECT_NEAR(yMax, p.secao.hb + p.secao.hl, 1e-9);
            EXPECT_EQ(contorno->size(), static_cast<size_t>(p.secao.comMisula() ? 10 : 8));

            // Cada linha do quadro tem os seus traços com o comprimento dela (as de parede
            // duas vezes) e as telas medem o que ComprimentosTelas dá.
            const TComprimentosTelas ct = ComprimentosTelas(teste::Entradas(p));
            const std::map<std::string, int> telas = {
                {"FE", ct.FE}, {"FI", ct.FI}, {"BI", ct.BI}, {"BE", ct.BE}};
            std::multiset<long> esperados, desenhados;
            for (const TLinhaQuadro& q : d.quadro.linhas) {
                const bool parede = q.lados == 2;
                if (q.tela) {
                    EXPECT_EQ(q.comprimentoUnitario, telas.at(q.lugar)) << q.posicao;
                }
                for (int k = 0; k < (parede ? 2 : 1); ++k)
                    esperados.insert(std::lround(q.comprimentoUnitario * 1000));
            }
            for (const Lido::Poligonal* a : l.Na("EST-ARMADURA"))
                desenhados.insert(std::lround(a->Comprimento() * 1000));
            EXPECT_EQ(desenhados, esperados);

            // Toda armadura fica dentro do concreto.
            for (const Lido::Poligonal* a : l.Na("EST-ARMADURA"))
                for (TPontoCm v : a->v)
                    EXPECT_TRUE(Dentro(v, *contorno)) << v.x << " " << v.y;

            // Uma chamada por posição existente, com o texto da linha do quadro.
            for (const TLinhaQuadro& q : d.quadro.linhas)
                EXPECT_EQ(std::count(l.textos.begin(), l.textos.end(),
                                     std::pair<std::string, std::string>("EST-ARM-TEXTO",
                                                                         TextoDxf(ChamadaPosicao(q)))),
                          1)
                    << q.posicao;
            // Dobramento: cada posição dobrada tem a sua forma, e as parciais escritas
            // depois do nome dela, uma por trecho, somam o C.
            std::vector<std::pair<std::string, std::vector<int>>> parciais;
            for (const auto& t : l.textos) {
                if (t.first != "EST-ARM-DOBRA") continue;
                if (t.second[0] == 'N' || t.second[0] == 'T')
                    parciais.push_back({t.second, {}});
                else if (!parciais.empty())
                    parciais.back().second.push_back(std::stoi(t.second));
            }
            const auto formas = l.Na("EST-ARM-DOBRA");
            ASSERT_EQ(formas.size(), parciais.size());
            for (size_t i = 0; i < formas.size(); ++i) {
                const auto q =
                    std::find_if(d.quadro.linhas.begin(), d.quadro.linhas.end(),
                                 [&](const TLinhaQuadro& x) { return x.posicao == parciais[i].first; });
                ASSERT_NE(q, d.quadro.linhas.end());
                EXPECT_EQ(parciais[i].second.size() + 1, formas[i]->v.size());
                int soma = 0;
                for (int v : parciais[i].second)
                    soma += v;
                EXPECT_EQ(soma, q->comprimentoUnitario) << q->posicao;
            }
            // A tela externa da parede dobrada sempre (desce a face e dobra sob a base), a
            // interna reta nunca.
            auto telaDe = [&](const char* lugar) {
                for (const TLinhaQuadro& q : d.quadro.linhas)
                    if (q.tela && q.lugar == lugar) return q.posicao;
                return std::string();
            };
            const std::string fe = telaDe("FE"), fi = telaDe("FI");
            EXPECT_EQ(
                std::count_if(parciais.begin(), parciais.end(), [&](const auto& x) { return x.first == fe; }),
                fe.empty() ? 0 : 1);
            EXPECT_EQ(
                std::count_if(parciais.begin(), parciais.end(), [&](const auto& x) { return x.first == fi; }),
                0);
        }
    }
}

TEST(Armacao, PosicoesNumeradasSemBuracos) {
    TProjeto p;
    const TModelo m = teste::Malhar(p);
    TEscolhas e = EscolhasCompletas();
    auto posicoes = [&] {
        std::vector<std::string> r;
        for (const TLinhaQuadro& q : DesenharArmacao(p, m, e).quadro.linhas)
            r.push_back(q.posicao + ":" + q.lugar);
        return r;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(posicoes(), (V{"N1:FE", "N2:GANCHO", "N3:FI", "N4:BI", "N5:BE", "N6:QE", "N7:QI", "T1:FE",
                             "T2:FI", "T3:BI", "T4:BE"}));
    for (int g = 1; g <= nGrupos; ++g)
        e.barras(g) = {{textoSemBarras}, 0};
    e.CTelFI.selecionado = -1;
    EXPECT_EQ(posicoes(), (V{"N1:GANCHO", "T1:FE", "T2:BI", "T3:BE"}));
    e = EscolhasCompletas();
    e.CBarFE = {{textoSemBarras}, 0};
    e.CBarBI.selecionado = -1;
    e.CTelFE.selecionado = -1;
    EXPECT_EQ(posicoes(), (V{"N1:GANCHO", "N2:FI", "N3:BE", "N4:QE", "N5:QI", "T1:FI", "T2:BI", "T3:BE"}));
}

// Barras inteiras por peça: o c/ do projeto (100/n) para baixo ao cm e a distribuição do
// cobrimento de uma ponta ao da outra (3 cm): n = teto((ℓ − 6)/c) + 1, nunca menos que n·ℓ.
// Contas à mão para as escolhas de EscolhasCompletas.
TEST(Armacao, BarrasInteirasEmPecasDe100150E200) {
    struct Esperado {
        TComprimento opcao;
        double l;
        std::map<std::string, int> porLado;
    };
    // c/ do desenho: FE 7/m → 14; FI 5/m → 20; QE 15/m → 6; QI 3/m → 33; BE 4/m → 25;
    // BI 6/m → 16; gancho 3/m → 33.
    const std::map<std::string, double> espacamento = {{"FE", 14}, {"FI", 20}, {"QE", 6},     {"QI", 33},
                                                       {"BE", 25}, {"BI", 16}, {"GANCHO", 33}};
    const Esperado casosPeca[] = {
        {TComprimento::m100,
         100,
         {{"FE", 8}, {"FI", 6}, {"QE", 17}, {"QI", 4}, {"BE", 5}, {"BI", 7}, {"GANCHO", 4}}},
        {TComprimento::m150,
         150,
         {{"FE", 12}, {"FI", 9}, {"QE", 25}, {"QI", 6}, {"BE", 7}, {"BI", 10}, {"GANCHO", 6}}},
        {TComprimento::usuario,
         200,
         {{"FE", 15}, {"FI", 11}, {"QE", 34}, {"QI", 7}, {"BE", 9}, {"BI", 14}, {"GANCHO", 7}}},
    };
    for (const Esperado& c : casosPeca) {
        SCOPED_TRACE(c.l);
        TProjeto p;
        p.comprimentoOpcao = c.opcao, p.l = "2,00";
        const TQuadroAco q = MontarQuadroAco(p, EscolhasCompletas());
        ASSERT_EQ(q.comprimentoPeca, c.l);
        for (const TLinhaQuadro& l : q.linhas) {
            if (l.tela) continue;
            SCOPED_TRACE(l.lugar);
            EXPECT_EQ(l.porLado, c.porLado.at(l.lugar));
            EXPECT_EQ(l.espacamento, espacamento.at(l.lugar));
            EXPECT_EQ(l.quantidade, l.lados * l.porLado);
            // Nunca um vão maior que o c/ escrito, nem menos barras por metro que o projeto.
            EXPECT_GE((l.porLado - 1) * l.espacamento, c.l - 6 - 1e-9);
            EXPECT_LE(l.espacamento, 100.0 / l.barrasPorMetro);
            EXPECT_GE(l.porLado * 100.0 / c.l, l.barrasPorMetro);
            EXPECT_NEAR(l.comprimentoTotal, l.quantidade * l.comprimentoUnitario / 100, 1e-9);
        }
    }
    // Meio centímetro, quando o projeto o pede (Critérios): 100/6 → 16,5 e 100/15 → 6,5.
    {
        TProjeto p;
        p.desenhoPasso = "0,5";
        const TQuadroAco q = MontarQuadroAco(p, EscolhasCompletas());
        EXPECT_EQ(q.passoEspacamento, 0.5);
        for (const TLinhaQuadro& l : q.linhas) {
            if (!l.tela && l.lugar == "BI") EXPECT_EQ(ChamadaPosicao(l), "N4 - 7 ø6,3 c/16,5 - C=307");
            if (!l.tela && l.lugar == "QE") EXPECT_EQ(l.espacamento, 6.5);
        }
    }
    // O passo nunca aumenta o espaçamento.
    EXPECT_EQ(EspacamentoConstrutivo(100.0 / 7, 0.5), 14);
    EXPECT_EQ(EspacamentoConstrutivo(100.0 / 6, 0.5), 16.5);
    EXPECT_EQ(EspacamentoConstrutivo(100.0 / 15, 0.5), 6.5);
    EXPECT_EQ(EspacamentoConstrutivo(20, 1), 20);
    // Poucas barras no comprimento: ao menos as do projeto por metro.
    EXPECT_EQ(BarrasNaPeca(100, 5, 5, 20), 20);
    EXPECT_EQ(BarrasNaPeca(100, 3, 5, 20), 20);
    EXPECT_EQ(BarrasNaPeca(100, 3, 100.0 / 3 - 1e-12, 3), 4);
}

TEST(Armacao, ChamadasELinhasDoQuadro) {
    TProjeto p;
    p.comprimentoOpcao = TComprimento::m150;
    const TQuadroAco q = MontarQuadroAco(p, EscolhasCompletas());
    std::map<std::string, const TLinhaQuadro*> linha;
    for (const TLinhaQuadro& l : q.linhas)
        linha[(l.tela ? "T" : "B") + l.lugar] = &l;
    // 12 barras por parede, nas duas paredes.
    EXPECT_EQ(ChamadaPosicao(*linha["BFE"]), "N1 - 24 ø8,0 c/14 - C=208");
    EXPECT_EQ(ChamadaPosicao(*linha["BBE"]), "N5 - 7 ø10,0 c/25 - C=415");
    EXPECT_EQ(ChamadaPosicao(*linha["BGANCHO"]), "N2 - 12 ø6,3 c/33 - C=100");
    EXPECT_EQ(ChamadaPosicao(*linha["TFE"]), "T1 - L246 - 1,50 x 2,65 - 2 pç");
    EXPECT_EQ(linha["TFE"]->aco, "CA-60");
    EXPECT_EQ(linha["BFE"]->aco, "CA-50");
    EXPECT_NEAR(linha["TFE"]->peso, 2 * 2.62 * 2.65 * 1.5, 1e-9);
    EXPECT_NEAR(linha["BBE"]->comprimentoTotal, 7 * 4.15, 1e-9);
    EXPECT_FALSE(linha["BGANCHO"]->noCusto);
    // A área efetiva vem das barras inteiras: 12 ø8,0 em 1,50 m = 8 por metro.
    EXPECT_NEAR(linha["BFE"]->areaEfetiva, 8 * std::numbers::pi * 0.64 / 4, 1e-9);
}

// Massas nominais da NBR 7480 (7850 kg/m³ · π·ø²/4) e o resumo do aço de uma peça de 1,00 m,
// feito à mão: ø6,3 0,2447 kg/m; ø8,0 0,3946; ø10,0 0,6165.
//   ø8,0: N1 16 × 2,08 + N6 34 × 1,13 = 71,70 m → 28,29 kg
//   ø6,3: N2 8 × 1,00 + N3 12 × 2,00 + N7 8 × 0,84 + N4 7 × 3,07 = 60,21 m → 14,73 kg
//   ø10,0: N5 5 × 4,15 = 20,75 m → 12,79 kg
TEST(Armacao, ResumoDoAcoComAsMassasNominais) {
    EXPECT_NEAR(MassaNominalBarra(6.3), 0.2447, 5e-5);
    EXPECT_NEAR(MassaNominalBarra(8.0), 0.3946, 5e-5);
    EXPECT_NEAR(MassaNominalBarra(10.0), 0.6165, 5e-5);
    EXPECT_NEAR(MassaNominalBarra(12.5), 0.963, 5e-4);
    EXPECT_NEAR(MassaNominalBarra(16.0), 1.578, 5e-4);
    EXPECT_NEAR(MassaNominalBarra(20.0), 2.466, 5e-4);
    TProjeto p;
    const TQuadroAco q = MontarQuadroAco(p, EscolhasCompletas());
    ASSERT_GE(q.resumo.size(), 3u);
    EXPECT_EQ(q.resumo[0].bitola, "6,3");
    EXPECT_EQ(q.resumo[0].quantidade, 60.2);
    EXPECT_EQ(q.resumo[0].peso, 14.7);
    EXPECT_EQ(q.resumo[1].bitola, "8,0");
    EXPECT_EQ(q.resumo[1].quantidade, 71.7);
    EXPECT_EQ(q.resumo[1].peso, 28.3);
    EXPECT_EQ(q.resumo[2].bitola, "10,0");
    EXPECT_EQ(q.resumo[2].quantidade, 20.8);
    EXPECT_EQ(q.resumo[2].peso, 12.8);
    EXPECT_NEAR(q.totalCA50, 55.8, 1e-9);
    // Telas por designação, com a massa do catálogo; o gancho entra no total do quadro.
    double telas = 0;
    for (size_t i = 3; i < q.resumo.size(); ++i) {
        EXPECT_TRUE(q.resumo[i].tela);
        EXPECT_EQ(q.resumo[i].aco, "CA-60");
        telas += q.resumo[i].peso;
    }
    EXPECT_NEAR(q.totalCA60, telas, 1e-9);
}

// O consumo do custo fica como é (barras por metro · ℓ, γ do projeto, sem o gancho): o quadro
// o guarda ao lado dos seus próprios totais, para a memória dizer por que diferem.
TEST(Armacao, ConsumoDoCustoAoLadoDoQuadroNosExemplos) {
    for (const char* nome : teste::nomesExemplos) {
        SCOPED_TRACE(nome);
        const TLeituraProjeto leitura =
            LerProjeto((teste::PastaExemplos() / (std::string(nome) + ".tvo")).string(), TProjeto{},
                       TConfiguracoes::SolosPadrao());
        ASSERT_TRUE(leitura.ok) << leitura.mensagem;
        TSessao e;
        ProgressoMudo mudo;
        ASSERT_NE(e.Abrir(leitura.projeto, leitura.posicoes, mudo).desfecho, TDesfecho::recusado);
        TProjeto p = e.projeto;
        const TResultadoCusto custo = CalcularCusto(p, e.escolhas);
        ASSERT_TRUE(custo.ok) << custo.mensagem;
        const TDesenhoArmacao d = DesenharArmacao(e.projeto, e.modelo, e.escolhas);
        EXPECT_EQ(d.quadro.custoCA60, custo.pesoTelas);
        EXPECT_EQ(d.quadro.custoCA50, custo.pesoBarras);
        EXPECT_EQ(d.quadro.comprimentoPeca, teste::Entradas(e.projeto).comprimentoPeca);
        double ca60 = 0, ca50 = 0, pesoCA50 = 0;
        for (const TLinhaQuadro& l : d.quadro.linhas) {
            if (l.noCusto) (l.tela ? ca60 : ca50) += l.pesoCusto;
            if (!l.tela) pesoCA50 += l.peso;
            EXPECT_EQ(l.quantidade, std::round(l.quantidade)) << l.posicao;
        }
        EXPECT_NEAR(ca60, custo.pesoTelas, 1e-9);
        EXPECT_NEAR(ca50, custo.pesoBarras, 1e-9);
        // O total do quadro é o das linhas (gancho incluído), arredondado por diâmetro.
        EXPECT_NEAR(d.quadro.totalCA50, pesoCA50, 0.05 * d.quadro.resumo.size());
        const Lido l = Ler(GerarDxf(d));
        EXPECT_NE(
            std::find(l.textos.begin(), l.textos.end(),
                      std::pair<std::string, std::string>("EST-TABELA", FormatarNumero(d.quadro.Total(), 1))),
            l.textos.end());
    }
}

TEST(Armacao, SemMalhaNaoHaDesenho) {
    TProjeto p;
    const TDesenhoArmacao d = DesenharArmacao(p, TModelo{}, EscolhasCompletas());
    EXPECT_TRUE(d.poligonais.empty());
    EXPECT_TRUE(d.textos.empty());
}
