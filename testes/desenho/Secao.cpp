// Figuras "SEÇÃO TRANSVERSAL" e "ELEMENTOS FINITOS": ajuste de escala, cotas, nota,
// molas e esboços de solo e água, conferidos sobre as primitivas.
#include <gtest/gtest.h>

#include <algorithm>

#include "calculo/Malha.h"
#include "comum/CoresTeste.h"
#include "desenho/Desenho.h"

using namespace tervo;

namespace {

TGeometriaCm Secao(double bl, double hl, double mh, double mv, double hp, double hb) {
    TGeometriaCm g;
    g.bl = bl, g.hl = hl, g.mh = mh, g.mv = mv, g.hp = hp, g.hb = hb;
    return g;
}

using teste::CoresDeTeste;

struct Figuras {
    TModelo m;
    TDesenhosSecao d;
};

Figuras Desenhar(const TGeometriaCm& g, int compMax, int W = 400, int H = 300) {
    Figuras f;
    GerarMalha(f.m, g, compMax);
    f.d = DesenharSecao(f.m, g, compMax, CoresDeTeste(), W, H);
    return f;
}

std::vector<TPrimitiva> DoTipo(const TDesenho& d, TTipoPrimitiva tipo, int slot) {
    std::vector<TPrimitiva> v;
    for (const TPrimitiva& p : d.primitivas)
        if (p.tipo == tipo && p.cor == CoresDeTeste()[slot]) v.push_back(p);
    return v;
}

const TPrimitiva* TextoQueComeca(const TDesenho& d, const std::string& inicio) {
    for (const TPrimitiva& p : d.primitivas)
        if (p.tipo == TTipoPrimitiva::texto && p.texto.rfind(inicio, 0) == 0) return &p;
    return nullptr;
}

// Comprimento do traço horizontal que parte de `origem` (0 se não houver).
int TracoHorizontal(const std::vector<TPrimitiva>& linhas, TPonto origem) {
    for (const TPrimitiva& p : linhas)
        if (p.a == origem && p.b.y == origem.y && p.b.x != origem.x) return std::abs(p.b.x - origem.x);
    return 0;
}

} // namespace

// Seção padrão 330 × 215 cm numa imagem 400 × 300: caixa 280 × 210, margens 60 e 45;
// s = 280 / 330 (ajustada pela largura), oy = nearest((210 - 215·s) / 2) = 14.
// P1 = (60, 241), P2 = (340, 241), P3 = (340, 59).
TEST(Secao, CotasDaSecaoPadrao) {
    const Figuras f = Desenhar(TGeometriaCm{}, 10);
    EXPECT_EQ(f.d.telaContorno[1], (TPonto{60, 241}));
    EXPECT_EQ(f.d.telaContorno[2], (TPonto{340, 241}));
    EXPECT_EQ(f.d.telaContorno[3], (TPonto{340, 59}));

    const auto textos = DoTipo(f.d.secao, TTipoPrimitiva::texto, corTextos);
    auto achar = [&](const std::string& t) {
        auto it =
            std::find_if(textos.begin(), textos.end(), [&](const TPrimitiva& p) { return p.texto == t; });
        return it == textos.end() ? nullptr : &*it;
    };
    const TPrimitiva* largura = achar("      3,30 m");
    const TPrimitiva* altura = achar("      2,15 m");
    ASSERT_NE(largura, nullptr);
    ASSERT_NE(altura, nullptr);
    EXPECT_EQ(largura->a, (TPonto{200 - 35, 241 + 5}));
    EXPECT_EQ(altura->a, (TPonto{340 + 6, 150 - 6}));

    const TPrimitiva* titulo = achar("SEÇÃO TRANSVERSAL");
    ASSERT_NE(titulo, nullptr);
    EXPECT_TRUE(titulo->negrito);
    EXPECT_EQ(titulo->a, (TPonto{5, 5}));
    EXPECT_FALSE(largura->negrito);

    // Linhas de cota e tiques, pena 1.
    const auto linhas = DoTipo(f.d.secao, TTipoPrimitiva::linha, corTextos);
    auto tem = [&](TPonto a, TPonto b) {
        return std::any_of(linhas.begin(), linhas.end(),
                           [&](const TPrimitiva& p) { return p.a == a && p.b == b && p.espessura == 1; });
    };
    EXPECT_TRUE(tem({60, 261}, {340, 261}));
    EXPECT_TRUE(tem({60, 256}, {60, 266}));
    EXPECT_TRUE(tem({340, 256}, {340, 266}));
    EXPECT_TRUE(tem({360, 241}, {360, 59}));
    EXPECT_TRUE(tem({355, 59}, {365, 59}));

    // Contorno fechado de 10 vértices, pena 2; na figura da malha o mesmo como sombra, pena 1.
    const auto contorno = DoTipo(f.d.secao, TTipoPrimitiva::poligonal, corSecao);
    ASSERT_EQ(contorno.size(), 1u);
    EXPECT_TRUE(contorno[0].fechada);
    EXPECT_EQ(contorno[0].espessura, 2);
    EXPECT_EQ(contorno[0].pontos.size(), 10u);
    const auto sombra = DoTipo(f.d.elementos, TTipoPrimitiva::poligonal, corSombra);
    ASSERT_EQ(sombra.size(), 1u);
    EXPECT_EQ(sombra[0].espessura, 1);
    EXPECT_EQ(sombra[0].pontos, contorno[0].pontos);
}

// Seção larga e baixa: ajustada pela largura (x de 0,15·W a 0,85·W), centrada na altura;
// estreita e alta: ajustada pela altura, centrada na largura.
TEST(Secao, AjusteNoEixoQueLimitaECentragemNoOutro) {
    struct Caso {
        TGeometriaCm g;
        bool pelaLargura;
    } casos[] = {
        {Secao(800, 60, 0, 0, 20, 20), true},
        {Secao(60, 500, 0, 0, 20, 20), false},
        {Secao(300, 200, 15, 15, 15, 15), true}, // 330 × 215 numa imagem 400 × 300
    };
    const int W = 400, H = 300;
    for (const Caso& c : casos) {
        const Figuras f = Desenhar(c.g, 10, W, H);
        int xMin = W, xMax = 0, yMin = H, yMax = 0;
        for (size_t k = 1; k < f.d.telaContorno.size(); ++k) {
            xMin = std::min(xMin, f.d.telaContorno[k].x);
            xMax = std::max(xMax, f.d.telaContorno[k].x);
            yMin = std::min(yMin, f.d.telaContorno[k].y);
            yMax = std::max(yMax, f.d.telaContorno[k].y);
        }
        SCOPED_TRACE(c.pelaLargura ? "pela largura" : "pela altura");
        if (c.pelaLargura) {
            EXPECT_EQ(xMin, 60);
            EXPECT_EQ(xMax, 340);
            EXPECT_LE(std::abs((yMin - 45) - (255 - yMax)), 1); // sobras iguais em cima e embaixo
            EXPECT_GT(yMin, 45);
        } else {
            EXPECT_EQ(yMin, 45);
            EXPECT_EQ(yMax, 255);
            EXPECT_LE(std::abs((xMin - 60) - (340 - xMax)), 1);
            EXPECT_GT(xMin, 60);
        }
    }
}

TEST(Secao, NotaDoMaiorComprimentoDeElemento) {
    for (auto [compMax, fim] : {std::pair{10, "10,00 cm"}, {30, "30,00 cm"}, {5, "5,00 cm"}}) {
        const Figuras f = Desenhar(TGeometriaCm{}, compMax);
        const TPrimitiva* nota = TextoQueComeca(f.d.elementos, "OBS: Maior comprimento de cada elemento = ");
        ASSERT_NE(nota, nullptr);
        EXPECT_EQ(nota->texto, std::string("OBS: Maior comprimento de cada elemento = ") + fim);
        EXPECT_EQ(nota->a, (TPonto{5, 300 - 15}));
        EXPECT_FALSE(nota->negrito);
    }
    const Figuras f = Desenhar(TGeometriaCm{}, 10);
    const TPrimitiva* titulo = TextoQueComeca(f.d.elementos, "ELEMENTOS FINITOS");
    ASSERT_NE(titulo, nullptr);
    EXPECT_TRUE(titulo->negrito);
}

// Uma mola sob cada nó da base, quinas incluídas, nas seções com e sem mísula.
TEST(Secao, MolasSobTodosOsNosDaBase) {
    for (const TGeometriaCm& g : {Secao(300, 200, 0, 0, 15, 15), Secao(300, 200, 15, 15, 15, 15)}) {
        const Figuras f = Desenhar(g, 10);
        const auto zigues = DoTipo(f.d.elementos, TTipoPrimitiva::poligonal, corApoio);
        const auto terras = DoTipo(f.d.elementos, TTipoPrimitiva::linha, corApoio);
        ASSERT_EQ(static_cast<int>(zigues.size()), f.m.noQuinaDir - f.m.noQuinaEsq + 1);
        ASSERT_EQ(terras.size(), zigues.size());
        for (int n = f.m.noQuinaEsq; n <= f.m.noQuinaDir; ++n) {
            const TPonto p = f.d.telaNos[n];
            const std::vector<TPonto> esperado{{p.x, p.y + 2},      {p.x, p.y + 5},      {p.x - 5, p.y + 8},
                                               {p.x + 5, p.y + 11}, {p.x - 5, p.y + 14}, {p.x + 5, p.y + 17},
                                               {p.x, p.y + 20},     {p.x, p.y + 23}};
            const auto& z = zigues[static_cast<size_t>(n - f.m.noQuinaEsq)];
            EXPECT_EQ(z.pontos, esperado) << "nó " << n;
            EXPECT_FALSE(z.fechada);
            const auto& t = terras[static_cast<size_t>(n - f.m.noQuinaEsq)];
            EXPECT_EQ(t.a, (TPonto{p.x - 5, p.y + 23}));
            EXPECT_EQ(t.b, (TPonto{p.x + 5, p.y + 23}));
        }
    }
}

// Malha padrão: noQuinaEsq = 23, passo do solo 60/23; o traço no topo tem 5 pixels e na
// quina 5 + nearest(22·60/23) = 62; o da água na quina 5 + nearest(22·20/23) = 24.
// A parede direita é o espelho.
TEST(Secao, EsbocosDeSoloEAgua) {
    const Figuras f = Desenhar(TGeometriaCm{}, 10);
    const TModelo& m = f.m;
    const auto& t = f.d.telaNos;
    ASSERT_EQ(m.noQuinaEsq, 23);
    const auto solo = DoTipo(f.d.elementos, TTipoPrimitiva::linha, corSolo);
    const auto agua = DoTipo(f.d.elementos, TTipoPrimitiva::linha, corAgua);
    struct Caso {
        const char* nome;
        const std::vector<TPrimitiva>* linhas;
        int no, dx; // origem do traço: nó deslocado dx pixels
        int comprimento;
    } casos[] = {
        {"solo, topo esq.", &solo, m.noTopoEsq, -5, 5},
        {"solo, quina esq.", &solo, m.noQuinaEsq, -5, 62},
        {"solo, topo dir.", &solo, m.noTopoDir, +5, 5},
        {"solo, quina dir.", &solo, m.noQuinaDir, +5, 62},
        {"água, topo esq.", &agua, m.noTopoEsq, +10, 5},
        {"água, quina esq.", &agua, m.noQuinaEsq, +10, 24},
        {"água, quina dir.", &agua, m.noQuinaDir, -10, 24},
    };
    for (const Caso& c : casos) {
        const TPonto origem{t[c.no].x + c.dx, t[c.no].y};
        EXPECT_EQ(TracoHorizontal(*c.linhas, origem), c.comprimento) << c.nome;
    }
    // Traços para fora no solo e para dentro na água.
    auto sentido = [&](const std::vector<TPrimitiva>& linhas, TPonto origem) {
        for (const TPrimitiva& p : linhas)
            if (p.a == origem && p.b.y == origem.y && p.b.x != origem.x) return p.b.x > origem.x ? +1 : -1;
        return 0;
    };
    EXPECT_EQ(sentido(solo, {t[m.noQuinaEsq].x - 5, t[m.noQuinaEsq].y}), -1);
    EXPECT_EQ(sentido(solo, {t[m.noQuinaDir].x + 5, t[m.noQuinaDir].y}), +1);
    EXPECT_EQ(sentido(agua, {t[m.noQuinaEsq].x + 10, t[m.noQuinaEsq].y}), +1);
    EXPECT_EQ(sentido(agua, {t[m.noQuinaDir].x - 10, t[m.noQuinaDir].y}), -1);

    // Cinco linhas por elemento de parede no solo (dois traços, dois tiques, envoltória),
    // três na água, e duas elipses por elemento de parede.
    const int elementosParede = (m.noQuinaEsq - m.noTopoEsq) + (m.noTopoDir - m.noQuinaDir);
    EXPECT_EQ(static_cast<int>(solo.size()), 5 * elementosParede);
    EXPECT_EQ(static_cast<int>(agua.size()), 3 * elementosParede);
    EXPECT_EQ(static_cast<int>(DoTipo(f.d.elementos, TTipoPrimitiva::elipse, corAgua).size()),
              2 * elementosParede);
}

TEST(Secao, MalhaComNosEElementos) {
    const Figuras f = Desenhar(TGeometriaCm{}, 10);
    const auto linhas = DoTipo(f.d.elementos, TTipoPrimitiva::linha, corElementos);
    const auto circulos = DoTipo(f.d.elementos, TTipoPrimitiva::circulo, corElementos);
    ASSERT_EQ(static_cast<int>(linhas.size()), f.m.nNos - 1);
    ASSERT_EQ(static_cast<int>(circulos.size()), f.m.nNos);
    const TPonto n5 = f.d.telaNos[5];
    EXPECT_EQ(circulos[4].a, (TPonto{n5.x - 2, n5.y - 2}));
    EXPECT_EQ(circulos[4].b, (TPonto{n5.x + 2, n5.y + 2}));
    EXPECT_EQ(linhas[4].a, n5);
    EXPECT_EQ(linhas[4].b, f.d.telaNos[6]);
    EXPECT_EQ(linhas[4].espessura, 2);
}

// Antes da primeira geometria não há malha: as duas figuras ficam limpas.
TEST(Secao, SemMalhaFigurasLimpas) {
    TModelo vazio;
    const TDesenhosSecao d = DesenharSecao(vazio, TGeometriaCm{}, 10, CoresDeTeste(), 400, 300);
    EXPECT_TRUE(d.secao.vazio());
    EXPECT_TRUE(d.elementos.vazio());
    EXPECT_EQ(d.secao.largura, 400);
}

TEST(AjustarEscala, PontosDegeneradosNaoDividemPorZero) {
    // Um só ponto, e uma linha vertical: escala finita, pontos dentro da imagem.
    const TEscala um = AjustarEscala(200, 100, {{5, 5}});
    // caixa 140 × 70 com margens 30 e 15: o ponto fica no centro
    EXPECT_EQ(um.Converter(5, 5), (TPonto{100, 50}));
    const TEscala vertical = AjustarEscala(200, 100, {{0, 0}, {0, 70}});
    EXPECT_DOUBLE_EQ(vertical.s, 1.0);
    EXPECT_EQ(vertical.Converter(0, 70), (TPonto{100, 15}));
}
