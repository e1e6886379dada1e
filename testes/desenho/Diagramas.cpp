// Diagramas de resultados: escala das deformadas e dos esforços, casos de cada janela,
// sinais por grandeza e região, resultados nulos.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calculo/Malha.h"
#include "comum/CoresTeste.h"
#include "desenho/Desenho.h"

using namespace tervo;

namespace {

using teste::CoresDeTeste;
TCor CorDoCaso(int caso) {
    return CoresDeTeste()[SlotDoCaso(caso)];
}

// Malha padrão (78 nós, quinas 23 e 56) com três casos e resultados zerados.
TModelo ModeloPadrao() {
    TModelo m;
    GerarMalha(m, TGeometriaCm{}, 10);
    m.nCasos = 3;
    m.desloc.Dimensionar(m.nGraus(), 3);
    for (Mrea* f : {&m.NorI, &m.CorI, &m.MomI, &m.NorJ, &m.CorJ, &m.MomJ})
        f->Dimensionar(m.nElementos, 3);
    return m;
}

std::vector<TPrimitiva> DaCor(const TDesenho& d, TTipoPrimitiva tipo, TCor cor) {
    std::vector<TPrimitiva> v;
    for (const TPrimitiva& p : d.primitivas)
        if (p.tipo == tipo && p.cor == cor) v.push_back(p);
    return v;
}

TPonto Centro(const TPrimitiva& circulo) {
    return {(circulo.a.x + circulo.b.x) / 2, (circulo.a.y + circulo.b.y) / 2};
}

// Maior componente do deslocamento desenhado: nós deslocados (círculos da cor do caso)
// contra os indeformados (círculos da malha), na ordem dos nós.
int MaiorComponente(const TDesenho& d, int caso, int deslocamentoX = 0) {
    const auto base = DaCor(d, TTipoPrimitiva::circulo, CoresDeTeste()[corElementos]);
    const auto def = DaCor(d, TTipoPrimitiva::circulo, CorDoCaso(caso));
    if (def.size() != base.size()) return -1;
    int maior = 0;
    for (size_t n = 0; n < base.size(); ++n) {
        const TPonto a = Centro(base[n]), b = Centro(def[n]);
        maior = std::max({maior, std::abs(b.x - deslocamentoX - a.x), std::abs(b.y - a.y)});
    }
    return maior;
}

// Ordenadas do diagrama: linhas da cor do caso que saem do eixo (x ou y constante) e o
// seu comprimento com sinal (positivo para +x nas paredes e +y na base).
std::vector<int> Ordenadas(const TDesenho& d, int caso, bool parede) {
    std::vector<int> v;
    const int eixo = parede ? d.largura / 2 : d.altura / 2;
    for (const TPrimitiva& p : DaCor(d, TTipoPrimitiva::linha, CorDoCaso(caso))) {
        if (parede && p.a.x == eixo && p.a.y == p.b.y) v.push_back(p.b.x - eixo);
        if (!parede && p.a.y == eixo && p.a.x == p.b.x) v.push_back(p.b.y - eixo);
    }
    return v;
}

int MaiorAbs(const std::vector<int>& v) {
    int r = 0;
    for (int x : v)
        r = std::max(r, std::abs(x));
    return r;
}

} // namespace

// Um e dois casos em serviço: a maior componente do deslocamento tem 40 pixels e os dois
// casos usam a mesma escala. O caso de içamento (enorme aqui) não entra na escala.
TEST(Deslocamentos, MaiorComponenteComQuarentaPixels) {
    TModelo m = ModeloPadrao();
    for (int n = 1; n <= m.nNos; ++n) {
        m.desloc[3 * n - 2][1] = 50.0;      // içamento, ignorado
        m.desloc[3 * n - 2][2] = 0.001 * n; // combinação 1: maior |u| = 0,078 no último nó
        m.desloc[3 * n - 1][2] = -0.0005 * n;
        m.desloc[3 * n - 1][3] = -0.039 * n / m.nNos; // combinação 2: metade da combinação 1
    }
    const TCores cores = CoresDeTeste();
    m.nCasos = 2;
    TDesenho d = DesenharDeslocamentos(m, cores, CasosEmServico(m), 40, false, 600, 400);
    EXPECT_EQ(MaiorComponente(d, 2), 40);
    EXPECT_TRUE(DaCor(d, TTipoPrimitiva::circulo, CorDoCaso(3)).empty());
    EXPECT_TRUE(DaCor(d, TTipoPrimitiva::circulo, CorDoCaso(1)).empty());
    EXPECT_EQ(static_cast<int>(DaCor(d, TTipoPrimitiva::linha, CorDoCaso(2)).size()), m.nElementos);

    m.nCasos = 3;
    d = DesenharDeslocamentos(m, cores, CasosEmServico(m), 40, false, 600, 400);
    EXPECT_EQ(MaiorComponente(d, 2), 40);
    EXPECT_EQ(MaiorComponente(d, 3), 20);

    // O caso 3 passa a mandar: a escala é comum.
    for (int n = 1; n <= m.nNos; ++n)
        m.desloc[3 * n - 1][3] *= 4;
    d = DesenharDeslocamentos(m, cores, CasosEmServico(m), 40, false, 600, 400);
    EXPECT_EQ(MaiorComponente(d, 3), 40);
    EXPECT_EQ(MaiorComponente(d, 2), 20);
}

// Içamento: caso 1 só, 34 pixels, e todo x deslocado ganha trunc(|dx do último nó| / 2).
TEST(Deslocamentos, IcamentoComEscalaPropriaEDeslocamentoHorizontal) {
    TModelo m = ModeloPadrao();
    for (int n = 1; n <= m.nNos; ++n) {
        m.desloc[3 * n - 2][1] = 0.02 * (n - 1) / (m.nNos - 1); // nó 1 parado, último nó 0,02
        m.desloc[3 * n - 1][1] = -0.04 * std::sin(3.14159 * (n - 1) / (m.nNos - 1));
        m.desloc[3 * n - 1][2] = 10; // combinação 1, ignorada
    }
    const TDesenho d = DesenharDeslocamentos(m, CoresDeTeste(), CasosIcamento(), 34, true, 600, 400);
    // dx do último nó = nearest(0,02 · 34 / 0,04) = 17; deslocamento = 8.
    EXPECT_EQ(MaiorComponente(d, 1, 8), 34);
    const auto base = DaCor(d, TTipoPrimitiva::circulo, CoresDeTeste()[corElementos]);
    const auto def = DaCor(d, TTipoPrimitiva::circulo, CorDoCaso(1));
    ASSERT_EQ(def.size(), base.size());
    EXPECT_EQ(Centro(def.front()).x - Centro(base.front()).x, 8);
    EXPECT_EQ(Centro(def.back()).x - Centro(base.back()).x, 17 + 8);
    EXPECT_TRUE(DaCor(d, TTipoPrimitiva::circulo, CorDoCaso(2)).empty());
}

// Deslocamentos todos nulos: a malha indeformada e nenhuma deformada.
TEST(Deslocamentos, TodosNulosSoAMalha) {
    const TModelo m = ModeloPadrao();
    const TDesenho d = DesenharDeslocamentos(m, CoresDeTeste(), CasosEmServico(m), 40, false, 600, 400);
    EXPECT_EQ(static_cast<int>(DaCor(d, TTipoPrimitiva::circulo, CoresDeTeste()[corElementos]).size()),
              m.nNos);
    for (int c : {1, 2, 3})
        EXPECT_TRUE(DaCor(d, TTipoPrimitiva::circulo, CorDoCaso(c)).empty());
    // Sem malha, nada.
    EXPECT_TRUE(DesenharDeslocamentos(TModelo{}, CoresDeTeste(), {2}, 40, false, 600, 400).vazio());
}

// Posições dos nós nas imagens 100 × 240 / 240 × 100 da malha padrão: extensão 216,
// margem 12, B = 315, A = 207,5, s = 216/315, oB = 0, oA = nearest(36,857) = 37.
TEST(Esforcos, PosicoesDosNosNasTresImagens) {
    TModelo m = ModeloPadrao();
    const TDesenhosEsforcos d = DesenharEsforcos(m, CoresDeTeste(), TGrandeza::normal, {2}, 40);
    const TCor eixo = CoresDeTeste()[corElementos];
    auto centros = [&](const TDesenho& img) {
        std::vector<TPonto> v;
        for (const TPrimitiva& p : DaCor(img, TTipoPrimitiva::circulo, eixo))
            v.push_back(Centro(p));
        return v;
    };
    const auto e = centros(d.esquerda), b = centros(d.base), r = centros(d.direita);
    ASSERT_EQ(e.size(), 23u);
    ASSERT_EQ(b.size(), 34u);
    ASSERT_EQ(r.size(), 23u);
    EXPECT_EQ(e.front(), (TPonto{50, 49}));
    EXPECT_EQ(e.back(), (TPonto{50, 191}));
    EXPECT_EQ(b.front(), (TPonto{12, 50}));
    EXPECT_EQ(b.back(), (TPonto{228, 50}));
    EXPECT_EQ(r.front(), (TPonto{50, 191})); // quina direita embaixo
    EXPECT_EQ(r.back(), (TPonto{50, 49}));
    // O eixo fecha do último nó de volta ao primeiro.
    const auto linhas = DaCor(d.base, TTipoPrimitiva::linha, eixo);
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas.back().a, b.back());
    EXPECT_EQ(linhas.back().b, b.front());
}

// Valor constante +10 em todos os elementos: o sinal de cada região aparece no lado das
// ordenadas, todas com 40 pixels (30 no içamento). O momento da parede esquerda é o espelho
// da direita; a cortante não.
TEST(Esforcos, SinaisPorGrandezaERegiao) {
    struct Caso {
        TGrandeza g;
        int esquerda, base, direita;
    } casos[] = {
        {TGrandeza::normal, -1, -1, -1},
        {TGrandeza::cortante, +1, +1, +1},
        {TGrandeza::momento, -1, +1, +1},
    };
    for (const Caso& c : casos) {
        TModelo m = ModeloPadrao();
        Mrea& I = c.g == TGrandeza::normal ? m.NorI : c.g == TGrandeza::cortante ? m.CorI : m.MomI;
        Mrea& J = c.g == TGrandeza::normal ? m.NorJ : c.g == TGrandeza::cortante ? m.CorJ : m.MomJ;
        for (int e = 1; e <= m.nElementos; ++e)
            I[e][2] = J[e][2] = I[e][1] = J[e][1] = 10;
        for (auto [casosDesenho, escala, caso] :
             {std::tuple{std::vector<int>{2}, 40, 2}, std::tuple{std::vector<int>{1}, 30, 1}}) {
            const TDesenhosEsforcos d = DesenharEsforcos(m, CoresDeTeste(), c.g, casosDesenho, escala);
            SCOPED_TRACE(TituloEsforco(c.g) + " caso " + std::to_string(caso));
            const auto oe = Ordenadas(d.esquerda, caso, true), ob = Ordenadas(d.base, caso, false),
                       od = Ordenadas(d.direita, caso, true);
            ASSERT_EQ(oe.size(), 2u * 22);
            ASSERT_EQ(ob.size(), 2u * 33);
            ASSERT_EQ(od.size(), 2u * 22);
            for (int v : oe)
                EXPECT_EQ(v, c.esquerda * escala);
            for (int v : ob)
                EXPECT_EQ(v, c.base * escala);
            for (int v : od)
                EXPECT_EQ(v, c.direita * escala);
        }
    }
}

// A maior ordenada tem exatamente 40 pixels, em qualquer extremidade de qualquer elemento,
// com um caso e com dois (escala comum); valores de um só sinal usam 0 como o outro extremo.
TEST(Esforcos, MaiorOrdenadaQuarentaPixels) {
    TModelo m = ModeloPadrao();
    for (int e = 1; e <= m.nElementos; ++e) {
        m.MomI[e][2] = -3.0 * e; // só negativos; o menor, -231, na extremidade i do último
        m.MomJ[e][2] = -3.0 * e + 1;
        m.MomI[e][3] = 1.5 * e; // combinação 2, metade em módulo
        m.MomJ[e][3] = 1.5 * e;
        m.MomI[e][1] = 1e6; // içamento, fora da janela principal
    }
    const int ultimo = m.nElementos;
    ASSERT_EQ(ultimo, 77);
    auto maior = [](const TDesenhosEsforcos& d, int caso) {
        return std::max({MaiorAbs(Ordenadas(d.esquerda, caso, true)),
                         MaiorAbs(Ordenadas(d.base, caso, false)),
                         MaiorAbs(Ordenadas(d.direita, caso, true))});
    };
    m.nCasos = 2;
    TDesenhosEsforcos d = DesenharEsforcos(m, CoresDeTeste(), TGrandeza::momento, CasosEmServico(m), 40);
    EXPECT_EQ(maior(d, 2), 40);
    EXPECT_EQ(MaiorAbs(Ordenadas(d.direita, 2, true)), 40); // o último elemento é da parede direita
    m.nCasos = 3;
    d = DesenharEsforcos(m, CoresDeTeste(), TGrandeza::momento, CasosEmServico(m), 40);
    EXPECT_EQ(maior(d, 2), 40);
    EXPECT_EQ(maior(d, 3), 20);
    // Relatório: todos os casos, içamento incluído, numa escala só.
    d = DesenharEsforcos(m, CoresDeTeste(), TGrandeza::momento, {1, 2, 3}, 40);
    EXPECT_EQ(maior(d, 1), 40);
    EXPECT_EQ(maior(d, 2), 0); // 231 · 40 / 10⁶ arredonda a zero
}

// Esforços todos nulos (ou não finitos): só o eixo das barras, nenhum diagrama.
TEST(Esforcos, NulosOuNaoFinitosSoOEixo) {
    TModelo m = ModeloPadrao();
    auto semDiagrama = [&](const TDesenhosEsforcos& d) {
        for (const TDesenho* img : {&d.esquerda, &d.base, &d.direita}) {
            for (int c : {1, 2, 3})
                if (!DaCor(*img, TTipoPrimitiva::linha, CorDoCaso(c)).empty()) return false;
            if (DaCor(*img, TTipoPrimitiva::circulo, CoresDeTeste()[corElementos]).empty()) return false;
        }
        return true;
    };
    EXPECT_TRUE(semDiagrama(DesenharEsforcos(m, CoresDeTeste(), TGrandeza::cortante, {2, 3}, 40)));
    m.CorI[5][2] = std::nan("");
    EXPECT_TRUE(semDiagrama(DesenharEsforcos(m, CoresDeTeste(), TGrandeza::cortante, {2, 3}, 40)));
    // Um caso que não existe nos resultados é ignorado.
    m.CorI[5][2] = 1;
    EXPECT_TRUE(semDiagrama(DesenharEsforcos(m, CoresDeTeste(), TGrandeza::cortante, {4}, 40)));
}

// Pórtico montado à mão, sem contorno (como o relatório ou um teste o montaria): U de
// 100 × 100 cm com sete nós. Nas imagens: s = 216 / 100 = 2,16, sem sobras de centragem;
// o elemento 6 (nós 6 e 7, parede direita) tem a maior cortante, -5 em i e 2,5 em j.
TEST(Esforcos, PorticoAMaoSemContorno) {
    TModelo m;
    m.nNos = 7;
    m.nElementos = 6;
    m.xNo = {0, 0, 0, 0, 50, 100, 100, 100};
    m.yNo = {0, 100, 50, 0, 0, 0, 50, 100};
    m.noI = {0, 1, 2, 3, 4, 5, 6};
    m.noJ = {0, 2, 3, 4, 5, 6, 7};
    m.noTopoEsq = 1, m.noQuinaEsq = 3, m.noQuinaDir = 5, m.noTopoDir = 7;
    m.nCasos = 2;
    for (Mrea* f : {&m.NorI, &m.CorI, &m.MomI, &m.NorJ, &m.CorJ, &m.MomJ})
        f->Dimensionar(m.nElementos, 2);
    m.CorI[6][2] = -5;
    m.CorJ[6][2] = 2.5;
    m.CorI[1][2] = 1;
    const TDesenhosEsforcos d = DesenharEsforcos(m, CoresDeTeste(), TGrandeza::cortante, {2}, 40);
    const auto linhas = DaCor(d.direita, TTipoPrimitiva::linha, CorDoCaso(2));
    auto tem = [&](const std::vector<TPrimitiva>& v, TPonto a, TPonto b) {
        return std::any_of(v.begin(), v.end(), [&](const TPrimitiva& p) { return p.a == a && p.b == b; });
    };
    // Ordenadas do nó 6 (y = 240 - nearest(50·2,16 + 12) = 120) e do nó 7 (y = 12).
    EXPECT_TRUE(tem(linhas, {50, 120}, {10, 120}));
    EXPECT_TRUE(tem(linhas, {50, 12}, {70, 12}));
    EXPECT_TRUE(tem(linhas, {10, 120}, {70, 12}));
    // Parede esquerda: elemento 1 do nó 1 (y = 12) ao 2 (y = 120), 1 · 8 = 8 pixels em i.
    EXPECT_TRUE(tem(DaCor(d.esquerda, TTipoPrimitiva::linha, CorDoCaso(2)), {50, 12}, {58, 12}));
    // Base: nós em x = 12, 120, 228, na meia altura.
    const auto eixo = DaCor(d.base, TTipoPrimitiva::circulo, CoresDeTeste()[corElementos]);
    ASSERT_EQ(eixo.size(), 3u);
    EXPECT_EQ(Centro(eixo[1]), (TPonto{120, 50}));
    EXPECT_EQ(Centro(eixo[2]), (TPonto{228, 50}));
}
