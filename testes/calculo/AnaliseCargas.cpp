// Cargas nodais: empuxo, água, sobrecarga, veículo, espelhamento e içamento.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "calculo/Analise.h"
#include "calculo/Malha.h"
#include "calculo/Numero.h"
#include "comum/Malhar.h"

namespace tervo {
namespace {

constexpr double grau = M_PI / 180.0;

using teste::Analisar;
using teste::Carregar;

TEST(Cargas, CoeficienteKaNosCasosFechados) {
    struct {
        double fi, i, ka;
    } const casos[] = {
        {30, 0, 1.0 / 3}, // (1 - sen φ)/(1 + sen φ)
        {30, 30, 0.75},   // i = φ: cos²φ
        {40, 0, (1 - std::sin(40 * grau)) / (1 + std::sin(40 * grau))},
        {35, 35, std::cos(35 * grau) * std::cos(35 * grau)},
        {0, 0, 1.0},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(TAnalise::coeficienteKa(c.fi * grau, c.i * grau), c.ka, 1e-14) << c.fi << " " << c.i;
    // Inclinar o aterro aumenta o empuxo.
    EXPECT_GT(TAnalise::coeficienteKa(30 * grau, 20 * grau), 1.0 / 3);
}

TEST(Cargas, FatorDistanciaDegrausDeDv) {
    struct {
        double dvCm, fator;
    } const casos[] = {{30, 1.3}, {30.01, 1.2}, {60, 1.2}, {60.01, 1.1}, {90, 1.1}, {91, 1.0}, {500, 1.0}};
    for (const auto& c : casos)
        EXPECT_EQ(TAnalise::fatorDistancia(c.dvCm), c.fator) << c.dvCm;
}

struct TVeiculoEsperado {
    const char* codigo;
    double peso;
};

TEST(Cargas, OsTrintaESeisPontosDoVeiculoSomamOPesoEFicamNoLugar) {
    const TVeiculoEsperado veiculos[] = {{"R30", 300}, {"R45", 450}, {"RET", 255}};
    for (const auto& v : veiculos) {
        SCOPED_TRACE(v.codigo);
        TProjeto p;
        p.tipoSobrecarga = v.codigo;
        p.dv = "0,60";
        const TModelo m = Carregar(p);
        ASSERT_EQ(m.pontosVeiculo.size(), 37u);
        double soma = 0, somaContribuicoes = 0;
        for (size_t k = 1; k <= 36; ++k) {
            soma += m.pontosVeiculo[k].carga;
            somaContribuicoes += m.pontosVeiculo[k].contribuicao;
        }
        EXPECT_NEAR(soma, v.peso, 1e-9);

        const TVeiculoTipo& t = *VeiculoTipo(v.codigo);
        const double X0 = 60 + 15.0 / 2 + t.largContato / 2;
        EXPECT_DOUBLE_EQ(m.pontosVeiculo[1].x, X0 - t.largContato / 3);
        EXPECT_DOUBLE_EQ(m.pontosVeiculo[1].y, t.comprContato / 4);
        EXPECT_DOUBLE_EQ(m.pontosVeiculo[6].x, X0 + t.distRodas + t.largContato / 3);
        EXPECT_DOUBLE_EQ(m.pontosVeiculo[7].y, t.distEixos - t.comprContato / 4);
        EXPECT_DOUBLE_EQ(m.pontosVeiculo[36].y, -(t.distEixos + t.comprContato / 4));

        // O topo não recebe nada; o segundo nó recebe a soma das contribuições majorada
        // pelo fator de distância (dv = 0,60 m: 1,2); a parede direita, o oposto.
        EXPECT_EQ(m.cargaSobrecarga[1], 0.0);
        EXPECT_NEAR(m.cargaSobrecarga[4], 1.2 * somaContribuicoes, 1e-15);
        EXPECT_GT(m.cargaSobrecarga[4], 0.0);
        for (int n = 1; n <= m.nNos; ++n)
            EXPECT_EQ(m.cargaSobrecarga[3 * n - 1], 0.0);
    }
}

struct TComponente {
    const char* nome;
    const Vrea TModelo::*vetor;
};

const TComponente componentes[] = {
    {"cargaPP", &TModelo::cargaPP},
    {"cargaSolo", &TModelo::cargaSolo},
    {"cargaAguaInt", &TModelo::cargaAguaInt},
    {"cargaAguaExt", &TModelo::cargaAguaExt},
    {"cargaSobrecarga", &TModelo::cargaSobrecarga},
};

// A parede direita é o espelho da esquerda: x com sinal trocado, de modo que as forças
// horizontais de cada componente se anulam.
TEST(Cargas, ParedeDireitaEspelhaAEsquerda) {
    const std::function<void(TProjeto&)> projetos[] = {
        [](TProjeto& p) {
            p.terraplenagemInclinada = true;
            p.i = "20";
            p.aguaInterna = p.aguaExterna = true;
            p.tipoSobrecarga = "DIS";
        },
        [](TProjeto& p) {
            p.secaoConstante = false;
            p.mv = "10";
            p.hb = "20";
            p.tipoSobrecarga = "R30";
        },
    };
    for (const auto& ajustar : projetos) {
        TProjeto p;
        ajustar(p);
        const TModelo m = Carregar(p);
        for (const auto& c : componentes) {
            SCOPED_TRACE(c.nome);
            const Vrea& v = m.*c.vetor;
            double somaX = 0, escala = 0;
            for (int k = 0; k <= m.noQuinaEsq - m.noTopoEsq; ++k) {
                const int e = m.noQuinaEsq - k, d = m.noQuinaDir + k;
                EXPECT_EQ(v[3 * d - 2], -v[3 * e - 2]) << "nó " << d;
            }
            for (int n = 1; n <= m.nNos; ++n) {
                somaX += v[3 * n - 2];
                escala += std::fabs(v[3 * n - 2]);
                EXPECT_EQ(v[3 * n], 0.0) << "rotação do nó " << n;
            }
            EXPECT_NEAR(somaX, 0.0, 1e-12 * (1 + escala));
        }
    }
}

TEST(Cargas, AterroHorizontalNaoDaForcaVerticalDeEmpuxoNemDeSobrecarga) {
    TProjeto p;
    p.tipoSobrecarga = "DIS";
    p.aguaInterna = p.aguaExterna = true;
    const TModelo m = Carregar(p);
    for (int n = 1; n <= m.nNos; ++n) {
        EXPECT_EQ(m.cargaSolo[3 * n - 1], 0.0);
        EXPECT_EQ(m.cargaSobrecarga[3 * n - 1], 0.0);
    }
    // Topo (profundidade zero): só a sobrecarga distribuída, ka·q·infl·100.
    EXPECT_EQ(m.cargaSolo[1], 0.0);
    EXPECT_EQ(m.cargaAguaInt[1], 0.0);
    EXPECT_EQ(m.cargaAguaExt[1], 0.0);
    EXPECT_NEAR(m.cargaSobrecarga[1], (1.0 / 3) * 5e-4 * m.inflEsq[1] * 100, 1e-15);
    // Água interna no fundo: lâmina de hl; a quina leva a parte da base (com meia parede).
    const int q = m.noQuinaEsq;
    EXPECT_NEAR(m.cargaAguaInt[3 * q - 1], -1e-5 * 200 * (7.5 + m.compr[q] / 2) * 100, 1e-15);
    // Peso próprio da quina: só a parte da base, com a espessura média dos dois elementos.
    EXPECT_NEAR(m.cargaPP[3 * q - 1], -m.inflBas[q] * (m.esp[q - 1] + m.esp[q]) / 2 * 100 * 25e-6, 1e-15);
    EXPECT_EQ(m.cargaPP[3 * m.noQuinaDir - 1], m.cargaPP[3 * q - 1]);
}

TEST(Cargas, AguaExternaUsaOKaDoAterroHorizontal) {
    TProjeto horizontal, inclinado;
    horizontal.aguaExterna = inclinado.aguaExterna = true;
    inclinado.terraplenagemInclinada = true;
    inclinado.i = "25";
    const TModelo a = Carregar(horizontal), b = Carregar(inclinado);
    for (int d = 1; d <= a.nGraus(); ++d)
        EXPECT_EQ(a.cargaAguaExt[d], b.cargaAguaExt[d]);
    // O empuxo do solo, ao contrário, muda e ganha componente vertical para baixo.
    EXPECT_GT(b.cargaSolo[3 * a.noQuinaEsq - 2], a.cargaSolo[3 * a.noQuinaEsq - 2]);
    EXPECT_LT(b.cargaSolo[3 * a.noQuinaEsq - 1], 0.0);
}

struct TIcamento {
    int posicaoPontos;
    TComprimento comprimento;
    const char* l;
    double Lp;
};

// Alças verticais: as duas reações dos topos são iguais e juntas levam 1,1·φ·Lp vezes o
// peso da faixa.
TEST(Icamento, ApoiosLevamACargaInteiraEmPartesIguais) {
    const TIcamento casos[] = {
        {0, TComprimento::m100, "2,00", 0.5},
        {3, TComprimento::m150, "2,00", 0.3},
        {0, TComprimento::usuario, "3,00", 1.5},
        {1, TComprimento::m100, "2,00", 1.0 / 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Lp);
        TProjeto p;
        p.pontosIcamento = c.posicaoPontos;
        p.comprimentoOpcao = c.comprimento;
        p.l = c.l;
        const TModelo m = Analisar(p);
        double pesoFaixa = 0, cargaY = 0;
        for (int d = 1; d <= m.nGraus(); ++d) {
            pesoFaixa += m.cargaPP[d];
            EXPECT_NEAR(m.carga[d][1], m.cargaPP[d] * c.Lp * 1.2 * 1.1, 1e-15);
            if (d % 3 == 2) cargaY += m.cargaNodal[d][1];
        }
        const double esperado = -1.1 * 1.2 * c.Lp * pesoFaixa;
        EXPECT_NEAR(cargaY, -esperado, 1e-12);
        const double rEsq = m.reacao[2][1], rDir = m.reacao[3 * m.nNos - 1][1];
        EXPECT_NEAR(rEsq, rDir, 1.5e-4);
        EXPECT_NEAR(rEsq + rDir, esperado, 1.5e-4);
        EXPECT_NEAR(m.reacao[1][1], 0.0, 1e-4);
    }
}

TEST(Icamento, AlcasInclinadasApertamOsTopos) {
    TProjeto vertical;
    const TModelo v = Analisar(vertical);
    double pesoFaixa = 0;
    for (int d = 1; d <= v.nGraus(); ++d)
        pesoFaixa += v.cargaPP[d];
    const double V = std::fabs(1.2 * pesoFaixa) * 0.5 / 2; // 4 pontos em 1,00 m: Lp = 0,5

    TProjeto a45 = vertical;
    a45.icamentoInclinado = true;
    a45.alfa = "45";
    const TModelo m45 = Analisar(a45);
    EXPECT_NEAR(m45.carga[1][1], V, 1e-12);
    EXPECT_NEAR(m45.carga[3 * m45.nNos - 2][1], -V, 1e-12);
    // As duas forças H se equilibram: o pino não leva reação horizontal, e as verticais
    // continuam somando a carga toda.
    EXPECT_NEAR(m45.reacao[1][1], 0.0, 1e-4);
    EXPECT_NEAR(m45.reacao[2][1] + m45.reacao[3 * m45.nNos - 1][1],
                v.reacao[2][1] + v.reacao[3 * v.nNos - 1][1], 1.5e-4);

    TProjeto a90 = a45;
    a90.alfa = "90";
    const TModelo m90 = Analisar(a90);
    EXPECT_NEAR(m90.carga[1][1], 0.0, 1e-12);
    for (int e = 1; e <= v.nElementos; ++e)
        EXPECT_NEAR(m90.MomI[e][1], v.MomI[e][1], 1e-6);

    // Linga aberta para fora (balancim mais largo que o canal): H = V / tan 120° < 0, as
    // forças horizontais afastam os topos, espelhando as de 60 graus.
    TProjeto a60 = a45, a120 = a45;
    a60.alfa = "60";
    a120.alfa = "120";
    const TModelo m60 = Analisar(a60), m120 = Analisar(a120);
    EXPECT_NEAR(m120.carga[1][1], V / std::tan(120 * grau), 1e-12);
    EXPECT_NEAR(m120.carga[1][1], -m60.carga[1][1], 1e-12);
    EXPECT_NEAR(m120.carga[3 * m120.nNos - 2][1], m60.carga[1][1], 1e-12);
    for (int e = 1; e <= v.nElementos; ++e)
        EXPECT_NEAR(m120.MomI[e][1] - v.MomI[e][1], -(m60.MomI[e][1] - v.MomI[e][1]), 1e-6);
}

TEST(Icamento, FcjNaoMudaNenhumResultado) {
    TProjeto a, b;
    b.fcj = "35,00";
    const TModelo ma = Analisar(a), mb = Analisar(b);
    for (int c = 1; c <= ma.nCasos; ++c)
        for (int d = 1; d <= ma.nGraus(); ++d)
            ASSERT_EQ(ma.desloc[d][c], mb.desloc[d][c]);
}

} // namespace
} // namespace tervo
