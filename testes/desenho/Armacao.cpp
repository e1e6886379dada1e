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
            ASSERT_TRUE(x.calculo.sucesso);
            m = x.modelo, e = x.escolhas;
        }
        c.escolhas(e);
        const TDesenhoArmacao d = DesenharArmacao(p, m, e);
        for (bool associativas : {false, true}) {
            const Lido l = Ler(GerarDxf(d, {associativas}));

            EXPECT_EQ(l.inteiros.at("$INSUNITS"), 5);
            EXPECT_EQ(l.camadas,
                      (std::set<std::string>{"0", "EST-FORMA", "EST-ARMADURA", "EST-ARM-TEXTO", "EST-COTA",
                                             "EST-TABELA", "EST-NOTAS", "EST-ARM-DOBRA"}));
            // Nada no layer 0: toda entidade tem camada própria.
            for (const auto& t : l.textos)
                EXPECT_NE(t.first, "0");
            EXPECT_EQ(l.cotas, associativas ? static_cast<int>(d.cotas.size()) : 0);
            for (double diferenca : l.angulosCotas)
                EXPECT_NEAR(diferenca, 0, 1e-9);
            // O selo leva a obra numa linha só e os acentos do cliente.
            const auto selo = [&](const std::string& t) {
                return std::find(l.textos.begin(), l.textos.end(),
                                 std::pair<std::string, std::string>("EST-TABELA", t)) != l.textos.end();
            };
            EXPECT_TRUE(selo("Obra: " + TextoDxf(p.obra.servicos)));
            EXPECT_TRUE(selo("Cliente: " + TextoDxf(p.cliente.nome)));
            if (!p.obra.servicos.empty()) {
                EXPECT_TRUE(selo("Obra: Canal da Rua 1  Trecho B"));
                EXPECT_TRUE(selo("Cliente: Jo\\U+00E3o & Cia"));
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
            const TComprimentosTelas ct = ComprimentosTelas(p);
            const std::map<std::string, int> telas = {
                {"N1", ct.FE}, {"N5", ct.FI}, {"N6", ct.BI}, {"N9", ct.BE}};
            std::multiset<long> esperados, desenhados;
            for (const TLinhaQuadro& q : d.quadro.linhas) {
                const bool parede =
                    q.posicao != "N6" && q.posicao != "N7" && q.posicao != "N8" && q.posicao != "N9";
                if (q.tela) {
                    EXPECT_EQ(q.comprimentoUnitario, telas.at(q.posicao)) << q.posicao;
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

            // Uma chamada por posição existente, com o texto da linha do quadro, e nenhuma
            // das posições que não existem.
            std::map<std::string, int> chamadas;
            for (const auto& t : l.textos)
                if (t.first == "EST-ARM-TEXTO" && t.second.size() > 1 && t.second[0] == 'N')
                    ++chamadas[t.second.substr(0, t.second.find(' '))];
            std::map<std::string, int> existentes;
            for (const TLinhaQuadro& q : d.quadro.linhas) {
                existentes[q.posicao] = 1;
                const auto it = std::find(
                    l.textos.begin(), l.textos.end(),
                    std::pair<std::string, std::string>("EST-ARM-TEXTO", TextoDxf(ChamadaPosicao(q))));
                EXPECT_NE(it, l.textos.end()) << q.posicao;
            }
            EXPECT_EQ(chamadas, existentes);

            // Dobramento: cada posição dobrada tem a sua forma, e as parciais escritas
            // depois do nome dela, uma por trecho, somam o C.
            std::vector<std::pair<std::string, std::vector<int>>> parciais;
            for (const auto& t : l.textos) {
                if (t.first != "EST-ARM-DOBRA") continue;
                if (t.second[0] == 'N')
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
            // N1 dobrado sempre (desce a face e dobra sob a base), N5 reto nunca.
            const bool temN1 = existentes.count("N1") > 0;
            EXPECT_EQ(std::count_if(parciais.begin(), parciais.end(),
                                    [](const auto& x) { return x.first == "N1"; }),
                      temN1 ? 1 : 0);
            EXPECT_EQ(std::count_if(parciais.begin(), parciais.end(),
                                    [](const auto& x) { return x.first == "N5"; }),
                      0);
        }
    }
}

TEST(Armacao, SoExistemAsPosicoesEscolhidas) {
    TProjeto p;
    const TModelo m = teste::Malhar(p);
    TEscolhas e = EscolhasCompletas();
    auto posicoes = [&] {
        std::vector<std::string> r;
        for (const TLinhaQuadro& q : DesenharArmacao(p, m, e).quadro.linhas)
            r.push_back(q.posicao);
        return r;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(posicoes(), (V{"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10", "N11"}));
    for (int g = 1; g <= nGrupos; ++g)
        e.barras(g) = {{textoSemBarras}, 0};
    e.CTelFI.selecionado = -1;
    EXPECT_EQ(posicoes(), (V{"N1", "N3", "N6", "N9"}));
}

TEST(Armacao, ChamadasELinhasDoQuadro) {
    TProjeto p;
    p.comprimentoOpcao = TComprimento::m150;
    const TQuadroAco q = MontarQuadroAco(p, EscolhasCompletas());
    std::map<std::string, const TLinhaQuadro*> linha;
    for (const TLinhaQuadro& l : q.linhas)
        linha[l.posicao] = &l;
    // 7 barras por metro em cada parede, peça de 1,50 m: 21 barras; o c/ é 100/7.
    EXPECT_EQ(ChamadaPosicao(*linha["N2"]), "N2 - 21 ø8,0 c/14,29 C=208");
    // Base: 4 por metro numa só face, 1,50 m: 6 barras.
    EXPECT_EQ(ChamadaPosicao(*linha["N8"]), "N8 - 6 ø10,0 c/25 C=415");
    // Número fracionário de barras quando o metro não fecha a peça, como no custo.
    EXPECT_EQ(ChamadaPosicao(*linha["N4"]), "N4 - 15 ø6,3 c/20 C=200");
    EXPECT_EQ(linha["N11"]->quantidade, 9);
    EXPECT_EQ(ChamadaPosicao(*linha["N1"]), "N1 - L246 - 150 x 265 - 2 pç");
    EXPECT_EQ(linha["N1"]->aco, "CA60");
    EXPECT_EQ(linha["N2"]->aco, "CA50");
    EXPECT_NEAR(linha["N1"]->peso, 2 * 2.62 * 2.65 * 1.5, 1e-9);
    EXPECT_NEAR(linha["N8"]->comprimentoTotal, 6 * 4.15, 1e-9);
    EXPECT_FALSE(linha["N3"]->noCusto);
    p.comprimentoOpcao = TComprimento::usuario, p.l = "1,25";
    const TQuadroAco q2 = MontarQuadroAco(p, EscolhasCompletas());
    for (const TLinhaQuadro& l : q2.linhas) {
        if (l.posicao == "N8" || l.posicao == "N2") {
            EXPECT_EQ(ChamadaPosicao(l),
                      l.posicao == "N8" ? "N8 - 5 ø10,0 c/25 C=415" : "N2 - 17,5 ø8,0 c/14,29 C=208");
        }
    }
}

// Os totais por aço do quadro são o consumo de aço do custo, para as armaduras que cada
// exemplo gravou; as linhas que entram no custo somam esses totais.
TEST(Armacao, TotaisDoQuadroIguaisAoCustoNosExemplos) {
    for (const char* nome : teste::nomesExemplos) {
        SCOPED_TRACE(nome);
        // Aberto como o comando Abrir: com as telas e barras gravadas no arquivo.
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
        EXPECT_EQ(d.quadro.totalCA60, custo.pesoTelas);
        EXPECT_EQ(d.quadro.totalCA50, custo.pesoBarras);
        EXPECT_EQ(d.quadro.comprimentoPeca, ComprimentoPecaCm(e.projeto));
        double ca60 = 0, ca50 = 0;
        for (const TLinhaQuadro& l : d.quadro.linhas)
            if (l.noCusto) (l.aco == "CA60" ? ca60 : ca50) += l.peso;
        EXPECT_NEAR(ca60, custo.pesoTelas, 1e-9);
        EXPECT_NEAR(ca50, custo.pesoBarras, 1e-9);
        // O total escrito no DXF é o "Consumo de aço" do custo de uma peça.
        const double pecas = LerNumero(p.quantidadePecas).value_or(0);
        const std::string total = FormatarNumero(custo.pesoTelas + custo.pesoBarras, 2);
        if (pecas == 1) {
            EXPECT_EQ(total + " Kg", custo.aco);
        }
        const Lido l = Ler(GerarDxf(d));
        EXPECT_NE(std::find(l.textos.begin(), l.textos.end(),
                            std::pair<std::string, std::string>("EST-TABELA", total)),
                  l.textos.end());
    }
}

TEST(Armacao, SemMalhaNaoHaDesenho) {
    TProjeto p;
    const TDesenhoArmacao d = DesenharArmacao(p, TModelo{}, EscolhasCompletas());
    EXPECT_TRUE(d.poligonais.empty());
    EXPECT_TRUE(d.textos.empty());
}
