// Esboço do diálogo de geometria: os rótulos com os nomes e os textos digitados, e, das seções
// mais largas às mais estreitas, cotas legíveis (dentro da imagem, sem um rótulo sobre outro
// nem sobre o contorno de concreto).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "comum/CoresTeste.h"
#include "desenho/EsbocoSecao.h"

using namespace tervo;

namespace {

using teste::CoresDeTeste;

// O tamanho da área do esboço no diálogo.
constexpr int W = 344, H = 268;

TProjeto Projeto(bool constante, const char* bl, const char* hl, const char* m, const char* h,
                 const char* mv = "15", const char* hb = "15") {
    TProjeto p;
    p.secaoConstante = constante;
    p.bl = bl, p.hl = hl, p.m = m, p.h = h, p.mv = mv, p.hb = hb;
    return p;
}

struct TCaixa {
    int x0, y0, x1, y1;
    std::string texto;
    bool Contem(double x, double y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
};

std::vector<TCaixa> CaixasDosTextos(const TDesenho& d) {
    std::vector<TCaixa> v;
    for (const TPrimitiva& p : d.primitivas)
        if (p.tipo == TTipoPrimitiva::texto)
            v.push_back({p.a.x, p.a.y, p.a.x + LarguraEstimada(p.texto, p.tamanho), p.a.y + 13, p.texto});
    return v;
}

bool Sobrepoem(const TCaixa& a, const TCaixa& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

} // namespace

TEST(EsbocoSecao, RotulosComOsNomesDoDialogoEOTextoDigitado) {
    // Seção constante: um "m" e as duas espessuras "h"; mv e hb do projeto não aparecem.
    EXPECT_EQ(CotasEsboco(Projeto(true, " 2,4 ", "1,60", "30", "20", "10", "25")),
              (TCotasEsboco{"bl = 2,4 m", "hl = 1,60 m", "m = 30 cm", "", "h = 20 cm", "h = 20 cm"}));
    EXPECT_EQ(
        CotasEsboco(Projeto(false, "2,4", "1,6", "30", "20", "10", "25")),
        (TCotasEsboco{"bl = 2,4 m", "hl = 1,6 m", "mh = 30 cm", "mv = 10 cm", "hp = 20 cm", "hb = 25 cm"}));
}

TEST(EsbocoSecao, CotasLegiveisDaSecaoMaisLargaAMaisEstreita) {
    const struct {
        const char* nome;
        TProjeto p;
        size_t rotulos;
    } casos[] = {
        {"padrão", Projeto(true, "3,00", "2,00", "15", "15"), 5},
        {"estreita e alta", Projeto(false, "0,50", "4,00", "10", "15", "10", "15"), 6},
        {"larga e baixa", Projeto(false, "4,50", "0,30", "20", "15", "10", "15"), 6},
        {"paredes grossas, mísulas grandes", Projeto(false, "2,00", "1,50", "60", "40", "60", "50"), 6},
        {"mísula baixa", Projeto(false, "1,20", "2,00", "30", "15", "5", "20"), 6},
        {"sem mísula", Projeto(true, "1,00", "1,00", "0", "15"), 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TGeometriaCm g;
        ASSERT_TRUE(CalcularGeometriaCm(c.p, g));
        const TDesenho d = DesenharEsbocoSecao(g, CotasEsboco(c.p), CoresDeTeste(), W, H);
        ASSERT_FALSE(d.primitivas.empty());

        // O contorno é o da malha: dez vértices com mísula, oito sem, nas proporções da seção.
        const TPrimitiva& contorno = d.primitivas.front();
        ASSERT_EQ(contorno.tipo, TTipoPrimitiva::poligonal);
        EXPECT_EQ(contorno.pontos.size(), g.comMisula() ? 10u : 8u);
        const int largura = contorno.pontos[1].x - contorno.pontos[0].x;
        const int altura = contorno.pontos[0].y - contorno.pontos[2].y;
        // A mesma escala (pixels por cm) nas duas direções, a menos do arredondamento ao pixel.
        const double larguraCm = 2 * g.hp + g.bl, alturaCm = g.hb + g.hl;
        EXPECT_NEAR(largura / larguraCm, altura / alturaCm, 1 / larguraCm + 1 / alturaCm);

        const std::vector<TCaixa> caixas = CaixasDosTextos(d);
        EXPECT_EQ(caixas.size(), c.rotulos);
        for (size_t i = 0; i < caixas.size(); ++i) {
            const TCaixa& a = caixas[i];
            EXPECT_TRUE(a.x0 >= 0 && a.y0 >= 0 && a.x1 <= W && a.y1 <= H) << a.texto << " fora da imagem";
            for (size_t j = i + 1; j < caixas.size(); ++j)
                EXPECT_FALSE(Sobrepoem(a, caixas[j])) << a.texto << " sobre " << caixas[j].texto;
            // Nenhum lado do contorno passa pelo rótulo (amostrado a cada meio pixel).
            const auto& v = contorno.pontos;
            for (size_t k = 0; k < v.size(); ++k) {
                const TPonto p = v[k], q = v[(k + 1) % v.size()];
                const int passos = 2 * std::max(std::abs(q.x - p.x), std::abs(q.y - p.y));
                for (int s = 0; s <= passos; ++s) {
                    const double t = passos ? static_cast<double>(s) / passos : 0;
                    if (a.Contem(p.x + t * (q.x - p.x), p.y + t * (q.y - p.y))) {
                        ADD_FAILURE() << a.texto << " sobre o lado " << k + 1 << " do contorno";
                        break;
                    }
                }
            }
        }
    }
}
