// A carga do veículo confere, bit a bit, com a conta direta: para cada nó da parede e cada
// um dos 36 pontos, a tensão de Boussinesq e o espalhamento cos²(1,1·θ) calculados do zero,
// somados na ordem dos pontos. Seções, veículos, distâncias e comprimentos sorteados, mais
// os casos em que todos os pontos ficam perto ou longe da parede.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "calculo/Analise.h"
#include "calculo/Numero.h"
#include "comum/Malhar.h"

namespace tervo {
namespace {

struct TReferencia {
    Vrea cargaX;             // por nó da parede esquerda, já majorada pelo fator
    double contribuicao[37]; // por ponto, no segundo nó
};

// A conta direta, ponto a ponto e nó a nó, sem nada reaproveitado.
TReferencia Referencia(const TProjeto& p, const TModelo& m) {
    const TVeiculoTipo& v = *VeiculoTipo(p.tipoSobrecarga.codigo());
    const double P = v.cargaRoda, b = v.distEixos, c = v.distRodas, d = v.comprContato, e = v.largContato;
    const double hp = p.secao.hp, H = p.secao.hl + p.secao.hb;
    const double ell = p.comprimentoOpcao == TComprimento::usuario ? LerNumero(p.l).value_or(0.0) * 100
                       : p.comprimentoOpcao == TComprimento::m150  ? 150.0
                                                                   : 100.0;
    const double dv = LerNumero(p.dv).value_or(0.0) * 100;
    const double X0 = dv + hp / 2 + e / 2;
    const double xs[6] = {X0 - e / 3, X0, X0 + e / 3, X0 + c - e / 3, X0 + c, X0 + c + e / 3};
    const double ys[6] = {d / 4, b - d / 4, b + d / 4, -d / 4, -(b - d / 4), -(b + d / 4)};
    const double Q = P / 6;

    TReferencia r;
    r.cargaX.assign(static_cast<size_t>(m.nNos) + 1, 0.0);
    double z = 0;
    for (int n = m.noTopoEsq + 1; n <= m.noQuinaEsq; ++n) {
        z = z + m.compr[n - 1];
        double soma = 0;
        for (int k = 1; k <= 36; ++k) {
            const double x = xs[(k - 1) % 6], y = ys[(k - 1) / 6];
            const double nn = z / H, mm = x / H;
            const double n2 = nn * nn, m2 = mm * mm;
            double sigma;
            if (mm > 0.4) {
                const double s = m2 + n2;
                sigma = 1.77 * Q * m2 * n2 / (H * H * (s * s * s));
            } else {
                const double s = 0.16 + n2;
                sigma = 0.28 * Q * n2 / (H * H * (s * s * s));
            }
            double sj[3];
            const double yy[3] = {y, y - ell / 2, y + ell / 2};
            for (int j = 0; j < 3; ++j) {
                const double cs = std::cos(1.1 * std::atan(yy[j] / x));
                sj[j] = sigma * cs * cs;
            }
            const double f = (2 * sj[0] + sj[1] + sj[2]) * m.inflEsq[n] * 25;
            if (n == m.noTopoEsq + 1) r.contribuicao[k] = f;
            soma += f;
        }
        r.cargaX[static_cast<size_t>(n)] = soma * TAnalise::fatorDistancia(dv);
    }
    return r;
}

std::uint64_t Bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

void Conferir(TProjeto p) {
    const TModelo m = teste::Carregar(p);
    if (::testing::Test::HasFailure()) return;

    const TReferencia r = Referencia(p, m);
    ASSERT_EQ(m.pontosVeiculo.size(), 37u);
    for (size_t k = 1; k <= 36; ++k)
        EXPECT_EQ(Bits(m.pontosVeiculo[k].contribuicao), Bits(r.contribuicao[k])) << "ponto " << k;
    for (int n = m.noTopoEsq; n <= m.noQuinaEsq; ++n) {
        EXPECT_EQ(Bits(m.cargaSobrecarga[3 * n - 2]), Bits(r.cargaX[static_cast<size_t>(n)])) << "nó " << n;
        // A parede direita é o espelho.
        const int dir = m.noQuinaDir + (m.noQuinaEsq - n);
        EXPECT_EQ(Bits(m.cargaSobrecarga[3 * dir - 2]), Bits(-r.cargaX[static_cast<size_t>(n)]))
            << "nó " << dir;
    }
}

std::string Decimal(int centesimos) {
    return std::to_string(centesimos / 100) + "," + std::to_string(centesimos / 10 % 10) +
           std::to_string(centesimos % 10);
}

TEST(CargasVeiculo, CasosExtremosDaDistanciaAParede) {
    struct {
        const char *codigo, *bl, *hl, *h, *dv;
        int compMax;
    } const casos[] = {
        {"R30", "1,00", "4,00", "15", "0,30", 5},  // H grande, todos os pontos perto da parede
        {"R45", "4,50", "0,50", "15", "3,00", 10}, // H pequeno, todos longe
        {"RET", "2,00", "2,00", "15", "0,60", 7},  // uma parte de cada lado
        // x/H exatamente 0,4 na coluna do meio da primeira roda: x = 50 + 10 + 30 = 90 cm,
        // H = 205 + 20 = 225 cm.
        {"RET", "1,50", "2,05", "20", "0,50", 20},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.bl + " " + c.hl + " " + c.dv);
        TProjeto p;
        p.tipoSobrecarga = c.codigo;
        p.bl = c.bl, p.hl = c.hl, p.h = c.h, p.dv = c.dv;
        p.compMaxElemento = c.compMax;
        Conferir(p);
    }
}

TEST(CargasVeiculo, ProjetosSorteados) {
    std::mt19937_64 g(20261218);
    auto U = [&](int a, int b) { return a + static_cast<int>(g() % static_cast<std::uint64_t>(b - a + 1)); };
    const char* veiculos[] = {"R30", "R45", "RET"};
    int conferidos = 0;
    for (int k = 0; k < 150; ++k) {
        SCOPED_TRACE(k);
        TProjeto p;
        p.tipoSobrecarga = veiculos[U(0, 2)];
        p.bl = Decimal(U(100, 450)), p.hl = Decimal(U(50, 400));
        p.h = std::to_string(U(15, 40)), p.m = std::to_string(U(0, 30));
        if (U(0, 2) == 0) {
            p.secaoConstante = false;
            p.mv = std::to_string(U(0, 30)), p.hb = std::to_string(U(15, 40));
        }
        p.compMaxElemento = U(5, 30);
        p.dv = Decimal(U(30, 400));
        p.comprimentoOpcao = static_cast<TComprimento>(U(1, 3));
        p.l = Decimal(U(150, 600));
        p.aguaInterna = U(0, 1), p.aguaExterna = U(0, 1);
        TGeometriaCm s;
        ASSERT_TRUE(CalcularGeometriaCm(p, s));
        // Só as seções que os diálogos aceitam.
        if (s.hp >= std::min(s.hl, s.bl) || s.hb >= s.bl || 2 * s.mh >= s.bl || s.mv >= s.hl) continue;
        Conferir(p);
        ++conferidos;
    }
    EXPECT_GT(conferidos, 100);
}

} // namespace
} // namespace tervo
