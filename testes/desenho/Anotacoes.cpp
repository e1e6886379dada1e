// O que ajuda a ler os diagramas: o maior e o menor valor escritos no seu ponto, com a
// unidade e dentro da imagem; a legenda dos casos nas suas cores (e traços no relatório); o
// nó e o valor sob um ponto da imagem.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calculo/Malha.h"
#include "comum/CoresTeste.h"
#include "desenho/Desenho.h"

using namespace tervo;

namespace {

using teste::CoresDeTeste;

// Malha padrão com dois casos em serviço de momentos conhecidos: o caso 2 cresce ao longo dos
// elementos, o caso 3 é o negativo dele pela metade.
TModelo ModeloComMomentos() {
    TModelo m;
    GerarMalha(m, TGeometriaCm{}, 10);
    m.nCasos = 3;
    m.desloc.Dimensionar(m.nGraus(), 3);
    for (Mrea* f : {&m.NorI, &m.CorI, &m.MomI, &m.NorJ, &m.CorJ, &m.MomJ})
        f->Dimensionar(m.nElementos, 3);
    for (int e = 1; e <= m.nElementos; ++e) {
        m.MomI[e][2] = 100.0 * e, m.MomJ[e][2] = 100.0 * (e + 1);
        m.MomI[e][3] = -50.0 * e, m.MomJ[e][3] = -50.0 * (e + 1);
    }
    return m;
}

std::vector<std::string> Textos(const TDesenho& d) {
    std::vector<std::string> t;
    for (const TPrimitiva& p : d.primitivas)
        if (p.tipo == TTipoPrimitiva::texto) t.push_back(p.texto);
    return t;
}

} // namespace

TEST(Anotacoes, ExtremosDeCadaDiagramaComUnidadeDentroDaImagem) {
    const TModelo m = ModeloComMomentos();
    const TCores cores = CoresDeTeste();
    TDesenhosEsforcos d = DesenharEsforcos(m, cores, TGrandeza::momento, {2, 3}, 40);
    AnotarExtremos(d, m, cores, TGrandeza::momento, {2, 3}, 40);

    // Base (nós 23 a 56): o maior é o do caso 2 no nó 56 (J do elemento 55 = 5600 kN·cm), o
    // menor o do caso 3 no mesmo nó (-2800 kN·cm); em kN.m, na cor do caso.
    const std::vector<std::string> base = Textos(d.base);
    ASSERT_EQ(base.size(), 2u);
    EXPECT_EQ(base[0], "56,00 kN.m");
    EXPECT_EQ(base[1], "-28,00 kN.m");
    // Paredes: o valor e a unidade numa linha, como na base.
    EXPECT_EQ(Textos(d.esquerda), (std::vector<std::string>{"23,00 kN.m", "-11,50 kN.m"}));

    for (const TDesenho* img : {&d.esquerda, &d.base, &d.direita})
        for (const TPrimitiva& p : img->primitivas) {
            if (p.tipo != TTipoPrimitiva::texto) continue;
            SCOPED_TRACE(p.texto);
            // A caixa pelas medidas da fonte (DesenhoPainel confere-as com a fonte pintada).
            const TRetangulo c = CaixaDoTexto(p);
            EXPECT_GE(c.x0, 0);
            EXPECT_GE(c.y0, 0);
            EXPECT_LE(c.x1, img->largura);
            EXPECT_LE(c.y1, img->altura);
            EXPECT_TRUE(p.cor == cores[SlotDoCaso(2)] || p.cor == cores[SlotDoCaso(3)]);
        }

    // Esforços nulos: nada a escrever.
    TModelo nulo = ModeloComMomentos();
    nulo.MomI.Dimensionar(nulo.nElementos, 3);
    nulo.MomJ.Dimensionar(nulo.nElementos, 3);
    TDesenhosEsforcos z = DesenharEsforcos(nulo, cores, TGrandeza::momento, {2, 3}, 40);
    AnotarExtremos(z, nulo, cores, TGrandeza::momento, {2, 3}, 40);
    EXPECT_TRUE(Textos(z.base).empty());
}

namespace {

// Um ponto de uma primitiva que não é texto cai na caixa? As linhas são percorridas em
// passos de um quarto de pixel, com a espessura; círculos e elipses contam pela caixa.
bool TocaCaixa(const TPrimitiva& p, const TRetangulo& c) {
    auto dentro = [&](double x, double y, int raio) {
        return x > c.x0 - 1 - raio && x < c.x1 + raio && y > c.y0 - 1 - raio && y < c.y1 + raio;
    };
    auto segmento = [&](TPonto a, TPonto b) {
        const int passos = 4 * std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) + 1;
        for (int k = 0; k <= passos; ++k) {
            const double t = static_cast<double>(k) / passos;
            if (dentro(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), p.espessura / 2)) return true;
        }
        return false;
    };
    switch (p.tipo) {
    case TTipoPrimitiva::linha:
        return segmento(p.a, p.b);
    case TTipoPrimitiva::poligonal:
        for (size_t k = 0; k + 1 < p.pontos.size(); ++k)
            if (segmento(p.pontos[k], p.pontos[k + 1])) return true;
        return false;
    case TTipoPrimitiva::texto:
        return CaixaDoTexto(p).Cruza(c);
    default:
        return std::max(p.a.x, c.x0) <= std::min(p.b.x, c.x1 - 1) &&
               std::max(p.a.y, c.y0) <= std::min(p.b.y, c.y1 - 1);
    }
}

// Cada texto fica inteiro na imagem e não toca nada do desenho nem outro texto.
void ConferirRotulosLivres(const TDesenho& d) {
    for (size_t i = 0; i < d.primitivas.size(); ++i) {
        const TPrimitiva& t = d.primitivas[i];
        if (t.tipo != TTipoPrimitiva::texto) continue;
        SCOPED_TRACE(t.texto);
        const TRetangulo c = CaixaDoTexto(t);
        EXPECT_GE(c.x0, 0);
        EXPECT_GE(c.y0, 0);
        EXPECT_LE(c.x1, d.largura);
        EXPECT_LE(c.y1, d.altura);
        for (size_t j = 0; j < d.primitivas.size(); ++j)
            if (j != i) {
                EXPECT_FALSE(TocaCaixa(d.primitivas[j], c)) << "toca a primitiva " << j;
            }
    }
}

// Esforços de duas combinações com a forma dos de um canal: nas paredes crescem com o cubo da
// profundidade até a quina, na base têm o valor da quina menos uma onda; a combinação 2 é
// -0,3 da 1 mais uma constante, para os dois casos terem extremos na mesma quina.
TModelo ModeloComEsforcos(const TGeometriaCm& g) {
    TModelo m;
    GerarMalha(m, g, 10);
    m.nCasos = 3;
    m.desloc.Dimensionar(m.nGraus(), 3);
    for (Mrea* f : {&m.NorI, &m.CorI, &m.MomI, &m.NorJ, &m.CorJ, &m.MomJ})
        f->Dimensionar(m.nElementos, 3);
    const double topo = m.yNo[m.noTopoEsq], quina = m.yNo[m.noQuinaEsq];
    const double x0 = m.xNo[m.noQuinaEsq], x1 = m.xNo[m.noQuinaDir];
    auto valor = [&](int n) {
        const bool base = n >= m.noQuinaEsq && n <= m.noQuinaDir;
        if (base) return 6995.0 - 1500.0 * std::sin(3.14159265 * (m.xNo[n] - x0) / (x1 - x0));
        return 6995.0 * std::pow((topo - m.yNo[n]) / (topo - quina), 3);
    };
    for (int e = 1; e <= m.nElementos; ++e)
        for (Mrea* f : {&m.NorI, &m.CorI, &m.MomI, &m.NorJ, &m.CorJ, &m.MomJ}) {
            const bool i = f == &m.NorI || f == &m.CorI || f == &m.MomI;
            const double v = valor(i ? m.noI[e] : m.noJ[e]);
            (*f)[e][2] = v;
            (*f)[e][3] = -0.3 * v + 150;
        }
    return m;
}

} // namespace

// Os valores escritos nas paredes e na base: numa linha, com a unidade, sem tocar o
// diagrama, o eixo nem o outro valor, também na quina, onde os extremos das duas combinações
// caem no mesmo nó (antes eles se empilhavam sobre as ordenadas, com a unidade numa linha
// própria). Paredes baixas, as do projeto padrão e paredes mais altas que a base larga; as
// imagens têm as folgas do painel da janela principal (paredes 180 × 240, base 240 × 140).
TEST(Anotacoes, RotulosNumaLinhaSemTocarODiagrama) {
    const TCores cores = CoresDeTeste();
    TTamanhosEsforcos janela;
    janela.larguraParede = 180;
    janela.alturaBase = 140;
    struct {
        const char* nome;
        TGeometriaCm g;
    } secoes[] = {
        {"paredes baixas", {300, 50, 15, 15, 15, 15}},
        {"projeto padrão", {}},
        {"paredes altas", {100, 150, 15, 15, 15, 15}},
    };
    for (const auto& secao : secoes)
        for (const TGrandeza g : {TGrandeza::normal, TGrandeza::cortante, TGrandeza::momento}) {
            SCOPED_TRACE(std::string(secao.nome) + ", " + TituloEsforco(g));
            const TModelo m = ModeloComEsforcos(secao.g);
            TDesenhosEsforcos d = DesenharEsforcos(m, cores, g, {2, 3}, 40, janela);
            AnotarExtremos(d, m, cores, g, {2, 3}, 40);
            const std::string unidade = std::string(" ").append(UnidadeEsforco(g));
            for (const TDesenho* img : {&d.esquerda, &d.base, &d.direita}) {
                // O maior (69,95 na quina) e o menor de cada diagrama.
                const std::vector<std::string> t = Textos(*img);
                ASSERT_EQ(t.size(), 2u);
                EXPECT_EQ(t[0], g == TGrandeza::momento ? "69,95 kN.m" : "6995,00 kN");
                for (const std::string& texto : t)
                    EXPECT_EQ(texto.substr(texto.size() - unidade.size()), unidade);
                ConferirRotulosLivres(*img);
            }
        }
}

// Os deslocamentos também têm os seus extremos escritos: o maior e o menor u e v entre os
// casos, junto ao nó deslocado, na cor do caso, sem tocar as deformadas nem a malha.
TEST(Anotacoes, ExtremosDosDeslocamentos) {
    TModelo m = ModeloComMomentos();
    const double yMin = m.yNo[m.noQuinaEsq], yMax = m.yNo[m.noTopoEsq];
    const double x0 = m.xNo[m.noQuinaEsq], x1 = m.xNo[m.noQuinaDir], meio = (x0 + x1) / 2;
    for (int n = 1; n <= m.nNos; ++n) {
        // As paredes abrem 0,0123 cm no topo, a base desce de 0,02 (quinas) a 0,03 cm (meio).
        const double altura = (m.yNo[n] - yMin) / (yMax - yMin);
        m.desloc[3 * n - 2][2] = 0.0123 * altura * (m.xNo[n] < meio ? -1 : 1);
        m.desloc[3 * n - 1][2] =
            -0.02 - 0.01 * std::sin(3.14159265 * std::clamp((m.xNo[n] - x0) / (x1 - x0), 0.0, 1.0));
        // O içamento: o nó 1 preso (u = 0), o resto andando para a direita.
        m.desloc[3 * n - 2][1] = 0.001 * (n - 1);
        m.desloc[3 * n - 1][1] = -0.004;
    }
    const TCores cores = CoresDeTeste();
    const TDesenho d = DesenharDeslocamentos(m, cores, {2}, 40, false, 600, 400, true);
    EXPECT_EQ(Textos(d), (std::vector<std::string>{"u máx = 0,0123 cm", "u mín = -0,0123 cm",
                                                   "v máx = -0,0200 cm", "v mín = -0,0300 cm"}));
    for (const TPrimitiva& p : d.primitivas)
        if (p.tipo == TTipoPrimitiva::texto) {
            EXPECT_EQ(p.cor, cores[SlotDoCaso(2)]);
        }
    ConferirRotulosLivres(d);
    // Sem pedir, a figura fica como era (sem textos).
    EXPECT_TRUE(Textos(DesenharDeslocamentos(m, cores, {2}, 40, false, 600, 400)).empty());
    // Um deslocamento nulo (o apoio do içamento) não é escrito; um constante, uma vez só.
    const TDesenho icamento = DesenharDeslocamentos(m, cores, {1}, 40, true, 600, 400, true);
    EXPECT_EQ(Textos(icamento), (std::vector<std::string>{"u máx = 0,0770 cm", "v máx = -0,0040 cm"}));
    ConferirRotulosLivres(icamento);
}

TEST(Anotacoes, LegendaNasCoresETracosDosCasos) {
    const TCores cores = CoresDeTeste();
    const TDesenho tela = DesenharLegenda(cores, {2, 3}, false);
    EXPECT_EQ(Textos(tela), (std::vector<std::string>{"Combinação 1", "Combinação 2"}));
    const TDesenho relatorio = DesenharLegenda(cores, {1, 2, 3}, true);
    EXPECT_EQ(Textos(relatorio), (std::vector<std::string>{"Içamento", "Combinação 1", "Combinação 2"}));
    std::vector<TTraco> tracos;
    for (const TPrimitiva& p : relatorio.primitivas)
        if (p.tipo == TTipoPrimitiva::linha) {
            tracos.push_back(p.traco);
            EXPECT_EQ(p.cor, cores[SlotDoCaso(static_cast<int>(tracos.size()))]);
        }
    EXPECT_EQ(tracos, (std::vector<TTraco>{TTraco::pontilhado, TTraco::continuo, TTraco::tracejado}));
    for (const TPrimitiva& p : tela.primitivas)
        EXPECT_EQ(p.traco, TTraco::continuo);
    // Os textos cabem na largura anunciada.
    EXPECT_GT(relatorio.largura, tela.largura);
}

TEST(Anotacoes, TracosPorCasoSoQuandoPedidos) {
    const TModelo m = ModeloComMomentos();
    const TCores cores = CoresDeTeste();
    TDesenhosEsforcos d{TDesenho(100, 240), TDesenho(240, 100), TDesenho(100, 240)};
    d.base.tracosPorCaso = true;
    AdicionarEsforcos(d, m, cores, TGrandeza::momento, {1, 2, 3}, 40);
    bool tracejado = false;
    for (const TPrimitiva& p : d.base.primitivas) {
        if (p.cor == cores[SlotDoCaso(3)]) tracejado = tracejado || p.traco == TTraco::tracejado;
        if (p.cor == cores[corElementos]) {
            EXPECT_EQ(p.traco, TTraco::continuo); // o eixo
        }
    }
    EXPECT_TRUE(tracejado);
    for (const TPrimitiva& p : d.esquerda.primitivas)
        EXPECT_EQ(p.traco, TTraco::continuo);
}

TEST(Anotacoes, NoEValorSobOPonto) {
    const TModelo m = ModeloComMomentos();
    const TTamanhosEsforcos t;
    const TDesenhosEsforcos d = DesenharEsforcos(m, CoresDeTeste(), TGrandeza::momento, {2, 3}, 40);
    // O nó 40 da base: o ponto sobre o eixo, e um pouco abaixo (dentro do diagrama).
    TPonto no40{};
    int no = m.noQuinaEsq; // os círculos do eixo, na ordem dos nós
    for (const TPrimitiva& p : d.base.primitivas)
        if (p.tipo == TTipoPrimitiva::circulo && p.cor == CoresDeTeste()[corElementos] &&
            no <= m.noQuinaDir) {
            if (no++ == 40) no40 = {(p.a.x + p.b.x) / 2, (p.a.y + p.b.y) / 2};
        }
    EXPECT_EQ(NoSobPonto(m, t, 1, no40, TGrandeza::momento, {2, 3}, 40), 40);
    EXPECT_EQ(NoSobPonto(m, t, 1, {no40.x, no40.y + 30}, TGrandeza::momento, {2, 3}, 40), 40);
    EXPECT_EQ(NoSobPonto(m, t, 1, {no40.x, no40.y + 49}, TGrandeza::momento, {2, 3}, 40), 0);
    EXPECT_EQ(EsforcoNoNo(m, TGrandeza::momento, 1, 40, 2), 4000.0);            // I do elemento 40
    EXPECT_EQ(EsforcoNoNo(m, TGrandeza::momento, 1, m.noQuinaDir, 3), -2800.0); // J do último
    EXPECT_EQ(TextoEsforco(TGrandeza::momento, 4000), "40,00 kN.m");
    EXPECT_EQ(TextoEsforco(TGrandeza::cortante, -1.125), "-1,13 kN"); // metade para longe do zero
}
