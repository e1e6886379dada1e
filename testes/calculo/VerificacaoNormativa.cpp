// Verificação complementar pela NBR 6118:2014: as fórmulas em casos feitos à mão, um projeto
// que passa no dimensionamento do programa e não atende a cada item, e a garantia de que a
// verificação não muda nada do dimensionamento.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "calculo/Dimensionador.h"
#include "calculo/Numero.h"
#include "calculo/VerificacaoNormativa.h"
#include "comum/Exemplos.h"
#include "comum/Malhar.h"

using namespace tervo;
using namespace tervo::nbr6118;

namespace {

const TConcreto c30{30.0, 1.4};

TProjeto Padrao() {
    TProjeto p;
    CalcularGeometriaCm(p, p.secao);
    return p;
}

// As,calc/As,ef que a linha de ancoragem escreve no lugar (duas casas); NaN sem ela.
double RazaoAreasDaLinha(const TLinhaNorma& l) {
    const std::string chave = "As,calc/As,ef = ";
    const size_t i = l.local.rfind(chave);
    if (i == std::string::npos) return std::nan("");
    return LerNumero(l.local.substr(i + chave.size())).value_or(std::nan(""));
}

// lb,nec = máx(lb·As,calc/As,ef; lb,mín) de uma linha de ancoragem, com lb e lb,mín (cm)
// calculados à mão e a razão que a linha escreve (com duas casas: daí a tolerância).
void ConferirLbNec(const TLinhaNorma& l, double lb, double lbMin) {
    const double r = RazaoAreasDaLinha(l);
    ASSERT_TRUE(r >= 0 && r <= 1) << l.local;
    EXPECT_NEAR(l.solicitante, std::max(lb * r, lbMin), lb * 0.005 + 1e-3) << l.local;
}

std::set<std::string> ItensQueNaoAtendem(const TVerificacaoNormativa& v) {
    std::set<std::string> r;
    for (const TLinhaNorma& l : v.linhas)
        if (!l.atende) r.insert(l.item);
    return r;
}

} // namespace

// fck = 30 MPa: fctm = 0,3·30^(2/3) = 2,8965 MPa; fctk,inf = 0,7·fctm; fctk,sup = 1,3·fctm;
// fctd = fctk,inf/1,4 = 1,4482 MPa.
TEST(NormaFormulas, ResistenciasDoConcreto) {
    EXPECT_NEAR(c30.fctm(), 0.3 * std::pow(30.0, 2.0 / 3.0), 1e-12);
    EXPECT_NEAR(c30.fctm(), 2.8965, 5e-5);
    EXPECT_NEAR(c30.fctkInf(), 0.7 * c30.fctm(), 1e-12);
    EXPECT_NEAR(c30.fctkSup(), 1.3 * c30.fctm(), 1e-12);
    EXPECT_NEAR(c30.fctd(), 1.4482, 5e-5);
    EXPECT_EQ(c30.xiLimite(), 0.45);
    // Acima de 50 MPa: fctm = 2,12·ln(1 + 0,11·fck), x/d ≤ 0,35 e o bloco de 0,8075·fcd (60 MPa).
    const TConcreto c60{60.0, 1.4};
    EXPECT_NEAR(c60.fctm(), 2.12 * std::log(7.6), 1e-12);
    EXPECT_EQ(c60.xiLimite(), 0.35);
    EXPECT_NEAR(c60.alfaC(), 0.8075, 1e-15);
}

// A base de 15 cm com c = 3 cm e As = 2,46 cm²/m: d = 0,12 m, k = 1,48, ρ1 = 0,00205.
// Sem força normal, VRd1 = 0,25·fctd·1,48·(1,2 + 40·0,00205)·0,12 = 82,44 kN/m: 0,7/0,8 do
// valor do dimensionamento do programa (94,2 kN/m), que usa 0,8·fctm.
TEST(NormaFormulas, CortanteSemArmaduraTransversal) {
    const double As = 2.46e-4, h = 0.15, d = 0.12;
    const double esperado = 0.25 * c30.fctd() * 1.48 * (1.2 + 40.0 * As / d) * d;
    EXPECT_NEAR(ResistenciaCortante(c30, h, d, As, 0.0), esperado, 1e-12);
    EXPECT_NEAR(ResistenciaCortante(c30, h, d, As, 0.0) * 1000.0, 82.44, 0.01);
    EXPECT_NEAR(ResistenciaCortante(c30, h, d, As, 0.0) * 1000.0 /
                    TDimensionador::ResistenciaCortante(30.0, 1.4, 15.0, 3.0, 2.46),
                0.7 / 0.8, 1e-12);
    // σcp = NSd/Ac: 100 kN/m de compressão somam 0,15·(0,1/0,15)·0,12 = 12 kN/m; tração tira.
    EXPECT_NEAR(ResistenciaCortante(c30, h, d, As, 0.1) - esperado, 0.15 * (0.1 / 0.15) * 0.12, 1e-12);
    EXPECT_NEAR(ResistenciaCortante(c30, h, d, As, -0.1) - esperado, -0.15 * (0.1 / 0.15) * 0.12, 1e-12);
    // ρ1 limitado a 0,02 e k = 1 a partir de d = 0,6 m.
    EXPECT_NEAR(ResistenciaCortante(c30, h, d, 1e-2, 0), 0.25 * c30.fctd() * 1.48 * (1.2 + 40 * 0.02) * d,
                1e-12);
    EXPECT_NEAR(ResistenciaCortante(c30, 0.7, 0.65, 0, 0), 0.25 * c30.fctd() * 1.0 * 1.2 * 0.65, 1e-12);
}

// Md,mín = 0,8·W0·fctk,sup, W0 = h²/6; bloco retangular: y = d·(1 − √(1 − 2·Md/(0,85·fcd·d²))),
// As = 0,85·fcd·y/fyd. Com 15 cm e fck 30 vale a taxa absoluta (2,25 cm²/m > 2,21 cm²/m); com
// fck 50 vale o momento mínimo (3,10 cm²/m).
TEST(NormaFormulas, ArmaduraMinima) {
    const double h = 0.15, d = 0.12, fyd = 500 / 1.15;
    auto porMomento = [&](const TConcreto& c) {
        const double Md = 0.8 * h * h / 6.0 * c.fctkSup();
        const double y = d * (1 - std::sqrt(1 - 2 * Md / (0.85 * c.fcd() * d * d)));
        return 0.85 * c.fcd() * y / fyd;
    };
    EXPECT_NEAR(ArmaduraFlexaoSimples(c30, d, fyd, 0.8 * h * h / 6.0 * c30.fctkSup()), porMomento(c30),
                1e-15);
    EXPECT_NEAR(porMomento(c30) * 1e4, 2.21, 0.005);
    EXPECT_DOUBLE_EQ(ArmaduraMinima(c30, h, d, fyd), 0.0015 * h);
    const TConcreto c50{50.0, 1.4};
    EXPECT_NEAR(ArmaduraMinima(c50, h, d, fyd), porMomento(c50), 1e-15);
    EXPECT_NEAR(ArmaduraMinima(c50, h, d, fyd) * 1e4, 3.10, 0.005);
    // O programa pede 3,5·t·fcd/fyd60 = 2,16 cm²/m para 15 cm com fck 30: abaixo da norma.
    EXPECT_LT(TDimensionador::AreaMinima(15.0, TMateriais::De(30, 1.4, 1.15)),
              ArmaduraMinima(c30, h, d, fyd) * 1e4);
    // Sem solução (momento acima do que o bloco dá): NaN, que não atende a nada.
    EXPECT_TRUE(std::isnan(ArmaduraFlexaoSimples(c30, d, fyd, 1.0)));
}

// Estádio II. Flexão simples sem armadura comprimida: b·x²/2 = αe·As·(d − x) e
// σs = M/(As·(d − x/3)). As = 2,46 cm²/m, d = 12 cm: x = 2,6297 cm.
TEST(NormaFormulas, TensaoEstadioIIFlexaoSimples) {
    const double As = 2.46e-4, d = 0.12, M = 0.01;
    const double x = (-alfaE * As + std::sqrt(alfaE * As * alfaE * As + 2 * alfaE * As * d)) / 1.0;
    EXPECT_NEAR(x, 0.026297, 1e-6);
    EXPECT_NEAR(TensaoEstadioII(M, 0, 0.15, d, 0.03, As, 0), M / (As * (d - x / 3)), 1e-7);
}

// Com força normal: escolhidas a linha neutra x e a tensão σc no topo, as forças internas
// dão N e M; de volta, a função deve achar a mesma σs = αe·σc·(d − x)/x.
TEST(NormaFormulas, TensaoEstadioIIComForcaNormal) {
    const double h = 0.15, d = 0.12, d2 = 0.03, As = 5e-4, As2 = 2.5e-4, sigmaC = 10.0;
    for (double x : {0.02, 0.045, 0.09}) {
        const double k = sigmaC / x; // tensão por unidade de distância à linha neutra
        const double C = 0.5 * x * sigmaC, C2 = alfaE * As2 * k * (x - d2), T = alfaE * As * k * (d - x);
        const double Nc = C + C2 - T; // compressão positiva
        const double M = C * (h / 2 - x / 3) + C2 * (h / 2 - d2) + T * (d - h / 2);
        SCOPED_TRACE(x);
        EXPECT_NEAR(TensaoEstadioII(M, -Nc, h, d, d2, As, As2), alfaE * k * (d - x), 1e-6);
    }
    // Tração centrada com armaduras iguais: só o aço, σs = N/(2·As).
    EXPECT_NEAR(TensaoEstadioII(0, 0.1, h, d, d2, As, As), 0.1 / (2 * As), 1e-9);
    // Tração com pequena excentricidade: T2·(d − d2) = −Ms, T1 = N − T2.
    const double N = 0.2, Mt = 0.003, Ms = Mt - N * (d - h / 2), T2 = -Ms / (d - d2);
    EXPECT_NEAR(TensaoEstadioII(Mt, N, h, d, d2, As, As2), (N - T2) / As, 1e-9);
    // Compressão quase centrada: a armadura não traciona.
    EXPECT_EQ(TensaoEstadioII(0.001, -1.0, h, d, d2, As, As2), 0.0);
}

// φ = 5 mm, σs = 200 MPa, fck 30, c = 3 cm, fios a 10 cm: Acr de 7,5 × 6,75 cm, ρr = 0,003879;
// com η1 = 2,25 as duas parcelas dão 0,0351 e 0,1822 mm (como no programa, Es = 210 GPa); os
// fios entalhados (η1 = 1,4) abrem 2,25/1,4 vezes mais.
TEST(NormaFormulas, AberturaDeFissuras) {
    const double rho = TaxaEnvolvimento(5.0, 0.03, 0.10);
    EXPECT_NEAR(rho, std::numbers::pi * 0.005 * 0.005 / 4 / (0.075 * 0.0675), 1e-15);
    EXPECT_NEAR(rho, 0.003879, 5e-7);
    EXPECT_NEAR(rho, TDimensionador::TaxaZonaFissuracao(0.5, 3.0), 1e-15);
    const double w = AberturaFissura(5.0, 200.0, 2.25, rho, c30.fctm());
    EXPECT_NEAR(w, 0.0351, 5e-5);
    EXPECT_NEAR(w, TDimensionador::AberturaFissura(0.5, 20.0, 2.25, 21000, rho, c30.fctm() / 10), 1e-12);
    EXPECT_NEAR(AberturaFissura(5.0, 200.0, 1.4, rho, c30.fctm()) / w, 2.25 / 1.4, 1e-12);
    // Barras densas (φ 10 a 5 cm, ρr = 0,01496) com σs alta: vale a segunda parcela,
    // φ/(12,5·η1)·σs/Es·(4/ρr + 45) = 0,212 mm (a primeira daria 0,281 mm).
    const double denso = TaxaEnvolvimento(10.0, 0.03, 0.05);
    EXPECT_NEAR(denso, std::numbers::pi * 0.01 * 0.01 / 4 / (0.05 * 0.105), 1e-15);
    EXPECT_NEAR(AberturaFissura(10.0, 400.0, 2.25, denso, c30.fctm()),
                10.0 / (12.5 * 2.25) * 400.0 / Es * (4 / denso + 45), 1e-12);
    EXPECT_NEAR(AberturaFissura(10.0, 400.0, 2.25, denso, c30.fctm()), 0.212, 5e-4);
    // A área de envolvimento não passa da metade do espaçamento (φ 10 a 10 cm: 10 × 10,5 cm)
    // nem da face (φ 3,8 mm com c = 3 cm: 2,85 cm de cada lado do fio).
    EXPECT_NEAR(TaxaEnvolvimento(10.0, 0.03, 0.10), std::numbers::pi * 0.01 * 0.01 / 4 / (0.10 * 0.105),
                1e-15);
    EXPECT_NEAR(TaxaEnvolvimento(3.8, 0.03, 0.10), std::numbers::pi * 0.0038 * 0.0038 / 4 / (0.057 * 0.057),
                1e-15);
}

// η1 da superfície do fio das telas (o padrão, e qualquer outro texto, é o entalhado).
TEST(NormaFormulas, Eta1DaSuperficie) {
    EXPECT_EQ(Eta1DaSuperficie("nervurado"), 2.25);
    EXPECT_EQ(Eta1DaSuperficie("entalhado"), 1.4);
    EXPECT_EQ(Eta1DaSuperficie("liso"), 1.0);
    EXPECT_EQ(Eta1DaSuperficie(TProjeto{}.normaSuperficieFio), 1.4);
}

// Parâmetros do parábola-retângulo: até 50 MPa 2‰, 3,5‰, n = 2; a 70 MPa εc2 = 2 + 0,085·20^0,53
// = 2,4159‰, εcu = 2,6 + 35·0,2⁴ = 2,656‰, n = 1,4 + 23,4·0,2⁴ = 1,43744; a 90 MPa 2,6005‰,
// 2,6‰ e 1,4.
TEST(NormaFormulas, DiagramaDoConcretoAcimaDe50) {
    const TDiagramaConcreto c50 = DiagramaConcreto(50);
    EXPECT_EQ(c50.epsC2, 0.002);
    EXPECT_EQ(c50.epsCu, 0.0035);
    EXPECT_EQ(c50.n, 2.0);
    const TDiagramaConcreto c70 = DiagramaConcreto(70);
    EXPECT_NEAR(c70.epsC2, 0.0024159, 5e-8);
    EXPECT_NEAR(c70.epsCu, 0.002656, 1e-12);
    EXPECT_NEAR(c70.n, 1.43744, 1e-12);
    const TDiagramaConcreto c90 = DiagramaConcreto(90);
    EXPECT_NEAR(c90.epsC2, 0.0026005, 5e-8);
    EXPECT_NEAR(c90.epsCu, 0.0026, 1e-15);
    EXPECT_NEAR(c90.n, 1.4, 1e-15);
}

namespace {
// Concreto de uma linha neutra x no domínio 3 (εcu no topo), por faixas finas, com a tensão
// 0,85·fcd·[1 − (1 − ε/εc2)^n]: força (MN/m) e distância da resultante ao topo.
void ConcretoPorFaixas(double fck, double fcd, double x, double& Rc, double& yc) {
    const TDiagramaConcreto dc = DiagramaConcreto(fck);
    const int n = 200000;
    Rc = 0;
    double momento = 0;
    for (int i = 0; i < n; ++i) {
        const double y = (i + 0.5) * x / n;
        const double eps = dc.epsCu * (x - y) / x;
        const double sig =
            eps >= dc.epsC2 ? 0.85 * fcd : 0.85 * fcd * (1 - std::pow(1 - eps / dc.epsC2, dc.n));
        Rc += sig * x / n;
        momento += sig * x / n * y;
    }
    yc = momento / Rc;
}
} // namespace

// x/d com a força normal levada à armadura tracionada. fck 30, h = 15 cm, d = 12 cm, sem
// armadura comprimida, x = 5 cm (domínio 3): Rc = 0,85·fcd·(17/21)·x = 0,73724 MN/m a
// (99/238)·x do topo (o parábola-retângulo até 50 MPa), Ms = Rc·(d − 0,41597·x) = 0,073136
// MN·m/m. Com 200 kN/m de compressão o M que dá o mesmo x é Ms − 0,2·(0,12 − 0,075): o x/d que
// ignorava N sairia menor. A 70 MPa, o mesmo equilíbrio com as faixas finas do diagrama dele.
TEST(NormaFormulas, XisSobreDComForcaNormal) {
    const double h = 0.15, d = 0.12, d2 = 0.03, x = 0.05, fcd = 30 / 1.4;
    const double Rc = 0.85 * fcd * (17.0 / 21.0) * x;
    EXPECT_NEAR(Rc, 0.73724, 1e-5);
    const double Ms = Rc * (d - 99.0 / 238.0 * x);
    EXPECT_NEAR(Ms, 0.073136, 1e-6);
    EXPECT_NEAR(XisSobreD(30, fcd, h, d, d2, Ms, 0, {}), x / d, 1e-9);
    const double M = Ms - 0.2 * (d - h / 2);
    EXPECT_NEAR(XisSobreD(30, fcd, h, d, d2, M, 0.2, {}), x / d, 1e-9);
    EXPECT_LT(XisSobreD(30, fcd, h, d, d2, M, 0, {}), 0.9 * x / d);
    // Tração que leva Ms a zero ou abaixo: a seção não tem compressão, x/d = 0; um momento
    // que nem x = d equilibra: infinito.
    EXPECT_EQ(XisSobreD(30, fcd, h, d, d2, 0.001, -0.1, {}), 0.0);
    EXPECT_TRUE(std::isinf(XisSobreD(30, fcd, h, d, d2, 1.0, 0, {})));
    // A armadura comprimida (5 cm²/m CA60 a 3 cm, escoando: 3,5‰·(5 − 3)/5 = 1,4‰, σ = 294 MPa)
    // alivia o concreto: o mesmo x com Ms + As'·σ'·(d − d2).
    const double sigma2 = Es * 0.0035 * (x - d2) / x;
    EXPECT_NEAR(XisSobreD(30, fcd, h, d, d2, Ms + 5e-4 * sigma2 * (d - d2), 0, {{5e-4, 600 / 1.15}}), x / d,
                1e-9);
    // fck 70 (fcd = 50 MPa): εcu = 2,656‰, e o x do equilíbrio é o das faixas.
    double Rc70, yc70;
    ConcretoPorFaixas(70, 50, x, Rc70, yc70);
    EXPECT_NEAR(XisSobreD(70, 50, h, d, d2, Rc70 * (d - yc70), 0, {}), x / d, 1e-6);
    // No diagrama de 50 MPa o mesmo momento daria outro x.
    double Rc50, yc50;
    ConcretoPorFaixas(50, 50, x, Rc50, yc50);
    EXPECT_GT(std::fabs(Rc70 * (d - yc70) - Rc50 * (d - yc50)), 1e-4);
}

// MRd com 15 cm²/m de CA50 (fyd = 434,78 MPa), fck 30, d = 12 cm, sem força normal: Rc = As·fyd
// = 0,65217 MN/m, x = Rc/(0,85·fcd·17/21) = 4,4230 cm (domínio 3, εs = 6,0‰ escoando), MRd =
// Rc·(d − 0,41597·x) = 0,066262 MN·m/m. Com 100 kN/m de compressão: Rc = 0,75217, x = 5,1012
// cm, MRd = Rc·(d − 0,41597·x) − 0,1·(d − h/2) = 0,069801.
TEST(NormaFormulas, MomentoResistenteComArmaduraAdotada) {
    const double h = 0.15, d = 0.12, d2 = 0.03, fcd = 30 / 1.4, fyd = 500 / 1.15;
    const double bloco = 0.85 * fcd * 17.0 / 21.0, k = 99.0 / 238.0;
    auto esperado = [&](double As, double Nc) {
        const double Rc = As * fyd + Nc, x = Rc / bloco;
        return Rc * (d - k * x) - Nc * (d - h / 2);
    };
    EXPECT_NEAR(esperado(15e-4, 0), 0.066262, 1e-6);
    EXPECT_NEAR(esperado(15e-4, 0.1), 0.069801, 1e-6);
    EXPECT_NEAR(MomentoResistente(30, fcd, h, d, d2, 0, {{15e-4, fyd}}, {}), esperado(15e-4, 0), 1e-9);
    EXPECT_NEAR(MomentoResistente(30, fcd, h, d, d2, 0.1, {{15e-4, fyd}}, {}), esperado(15e-4, 0.1), 1e-9);
    // Tela e barras na mesma face, cada uma com o seu fyd: 10 cm²/m CA50 + 5 cm²/m CA60.
    const double Rc = 10e-4 * fyd + 5e-4 * 600 / 1.15, x = Rc / bloco;
    EXPECT_NEAR(MomentoResistente(30, fcd, h, d, d2, 0, {{10e-4, fyd}, {5e-4, 600 / 1.15}}, {}),
                Rc * (d - k * x), 1e-9);
    // Tração maior que o aço todo: nenhuma linha neutra equilibra, MRd = 0.
    EXPECT_EQ(MomentoResistente(30, fcd, h, d, d2, -1.0, {{2e-4, fyd}}, {{2e-4, fyd}}), 0.0);
}

// lb = (φ/4)·fyd/fbd, fbd = η1·η2·η3·fctd: φ 5,6 mm CA60 (fyd = 521,74 MPa), fck 30 (fctd =
// 1,4482), fio entalhado: fbd = 1,4·1,4482 = 2,0275 MPa, lb = 1,4·521,74/2,0275 = 360,3 mm;
// nervurado 224,2 mm; má aderência (η2 = 0,7) 1/0,7 vezes mais.
TEST(NormaFormulas, ComprimentoDeAncoragem) {
    const double fyd = 600 / 1.15;
    EXPECT_NEAR(ComprimentoAncoragemBasico(c30, 5.6, fyd, 1.4, true), 360.3, 0.05);
    EXPECT_NEAR(ComprimentoAncoragemBasico(c30, 5.6, fyd, 2.25, true), 224.2, 0.05);
    EXPECT_NEAR(ComprimentoAncoragemBasico(c30, 5.6, fyd, 1.4, false),
                ComprimentoAncoragemBasico(c30, 5.6, fyd, 1.4, true) / 0.7, 1e-9);
}

namespace {

// Um projeto com a sobrecarga e os critérios dados.
struct TCasoProjeto {
    const char *tipo, *bl, *hl, *h, *fck, *q, *dv;
    const char* m = "15";
    bool aguaInterna = false, aguaExterna = false;
    const char* fio = "nervurado";
    const char* caa = "II";
    const char* psi1 = "0,50";
};

TProjeto Montar(const TCasoProjeto& c) {
    TProjeto p;
    p.tipoSobrecarga = c.tipo;
    p.bl = c.bl, p.hl = c.hl, p.h = c.h, p.hb = c.h, p.fck = c.fck, p.q = c.q, p.dv = c.dv;
    p.m = c.m, p.mv = c.m;
    p.aguaInterna = c.aguaInterna, p.aguaExterna = c.aguaExterna;
    p.normaSuperficieFio = c.fio, p.normaCaa = c.caa, p.normaPsi1Carga = c.psi1;
    CalcularGeometriaCm(p, p.secao);
    return p;
}

// Os itens e as faces ("item[seção lado]") que não atendem.
std::set<std::string> FacesQueNaoAtendem(const TVerificacaoNormativa& v) {
    std::set<std::string> r;
    for (const TLinhaNorma& l : v.linhas)
        if (!l.atende) r.insert(l.item + "[" + std::to_string(l.secao) + std::to_string(l.lado) + "]");
    return r;
}

} // namespace

// Projetos que passam em todas as etapas do programa e não atendem à norma num só item (o
// aço das telas nervurado e mísulas de 20 a 30 cm, para a ancoragem atender, salvo no caso
// dela: com mísulas de 15 as telas e as barras internas terminam 18,5 cm além das seções
// junto à quina, e φ 6,3 pede 21,02 cm).
TEST(NormaProjetos, CadaItemQueNaoAtende) {
    struct Caso {
        const char* nome;
        TCasoProjeto projeto;
        std::set<std::string> falhas;
    };
    const Caso casos[] = {
        // x/d acima de 0,45 na base junto à quina (domínio 4, aceito pelo programa); CAA I aceita C20.
        {"ductilidade",
         {"DIS", "3,00", "2,00", "15", "20,00", "50,00", "1,00", "30", false, false, "nervurado", "I"},
         {"ductilidade[40]", "flexao[50]"}},
        // fck 20: 3,5·t·fcd/fyd dá 1,44 cm²/m para 15 cm; a norma pede 0,15 % (2,25 cm²/m) nas
        // faces só com tela (e 0,15 % da seção da quina, 35,36 cm).
        {"armaduraMinima",
         {"DIS", "3,00", "1,00", "15", "20,00", "20,00", "1,00", "25", false, false, "nervurado", "I"},
         {"armaduraMinima[10]", "armaduraMinima[30]", "armaduraMinima[50]"}},
        // A geometria do exemplo que falha na cortante, com 240 kN/m².
        {"cortante",
         {"DIS", "2,00", "1,00", "15", "30,00", "240,00", "1,00", "20"},
         {"cortante[20]", "flexao[50]"}},
        // As,ef abaixo da As,nec na base (a tolerância do programa): MSd > MRd e nada mais.
        {"flexao", {"DIS", "2,00", "2,00", "15", "30,00", "30,00", "1,00", "20"}, {"flexao[50]"}},
        // CAA III pede 40 mm de cobrimento nominal (contato com o solo, Δc = 10 mm): 30 não basta.
        // Com mísulas de 15: as telas internas (φ 5,6, lb = 22,42 cm; a mínima pede mais de 0,83
        // da área delas) não ancoram nos 18,5 cm.
        {"durabilidade",
         {"DIS", "3,00", "2,00", "15", "30,00", "20,00", "1,00", "15", false, false, "nervurado", "III"},
         {"durabilidade[0-1]", "ancoragem[21]", "ancoragem[41]"}},
        // Veículo de classe 30: Δσs = 85+ MPa na base entre a frequente com e sem o veículo.
        {"fadiga", {"R30", "2,00", "2,00", "15", "40,00", "20,00", "2,00", "25"}, {"fadiga[50]"}},
        // O mesmo tipo, mais alto: com os 5 kN/m² em volta do veículo a base deixa de resistir;
        // ψ1 = 0 tira a fadiga (a variação de tensão some).
        {"veiculo",
         {"R30", "2,00", "2,50", "18", "40,00", "20,00", "2,00", "20", false, false, "nervurado", "II",
          "0,00"},
         {"veiculo[50]"}},
        // Fios entalhados (η1 = 1,4): lb = 5,6/4·521,7/2,03 = 36,0 cm (φ 5,6 mm, fck 30) > 30 cm
        // nas telas externas e > 18,5 cm nas internas.
        {"ancoragem",
         {"DIS", "3,00", "2,00", "15", "30,00", "20,00", "1,00", "15", false, false, "entalhado"},
         {"ancoragem[20]", "ancoragem[21]", "ancoragem[40]", "ancoragem[41]"}},
        // A quina interna tracionada pela água interna, sem barras QI bastantes: a mínima da
        // seção da quina (h = 28,28 cm com as mísulas de 20) não é atendida; nada mais olhava ali.
        {"quina, armadura mínima",
         {"NAO", "3,00", "3,00", "15", "30,00", "20,00", "1,00", "20", true, false},
         {"armaduraMinima[31]"}},
        // Sem mísula e com água externa: a face interna da quina tracionada sem aço nenhum. Sem
        // mísula as telas internas terminam menos de 6 cm além das seções junto à quina.
        {"quina, fissuração",
         {"NAO", "1,50", "1,00", "15", "30,00", "20,00", "1,00", "0", false, true},
         {"fissuracao[31]", "ancoragem[21]", "ancoragem[41]"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        teste::Execucao e(Montar(c.projeto));
        ASSERT_TRUE(e.resultado.sucesso());
        const TVerificacaoNormativa v = VerificarNormaNBR6118(e.projeto, e.modelo, e.dim, e.escolhas);
        ASSERT_TRUE(v.executada);
        EXPECT_EQ(FacesQueNaoAtendem(v), c.falhas);
        for (const TLinhaNorma& l : v.linhas) {
            EXPECT_EQ(l.atende, l.solicitante <= l.resistente) << l.local;
            if (!l.atende) {
                EXPECT_GT(l.razao(), 1.0);
            }
        }
    }
}

// A quina sem aço na face interna: a abertura infinita, na seção da quina do dimensionamento
// (sem mísula, h = 15·15/√(15² + 15²) = 10,61 cm).
TEST(NormaProjetos, QuinaSemAcoNaFaceTracionada) {
    TCasoProjeto c{"NAO", "1,50", "1,00", "15", "30,00", "20,00", "1,00", "0", false, true};
    teste::Execucao e(Montar(c));
    const TVerificacaoNormativa v = VerificarNormaNBR6118(e.projeto, e.modelo, e.dim, e.escolhas);
    bool achou = false;
    for (const TLinhaNorma& l : v.linhas)
        if (l.item == "fissuracao" && l.secao == 3 && l.lado == 1) {
            achou = true;
            EXPECT_TRUE(std::isinf(l.solicitante));
            EXPECT_NE(l.local.find(
                          "Quina (an3), seção do dimensionamento (h = 10,61 cm, c + 0,5 cm), face interna"),
                      std::string::npos)
                << l.local;
        }
    EXPECT_TRUE(achou);
}

// O veículo: cada linha do efeito dos 5 kN/m² é a flexão da combinação 1 com a carga a mais,
// nunca menor que a sem ela; sem veículo, nem fadiga nem veículo.
TEST(NormaProjetos, VeiculoComCargaEmVolta) {
    teste::Execucao e(teste::ProjetoDoExemplo("exemplo_veiculo_agua"));
    ASSERT_TRUE(e.resultado.sucesso());
    const TVerificacaoNormativa v = VerificarNormaNBR6118(e.projeto, e.modelo, e.dim, e.escolhas);
    std::map<std::pair<int, int>, double> flexao1;
    for (const TLinhaNorma& l : v.linhas)
        if (l.item == "flexao" && l.local.find("Combinação 1") != std::string::npos)
            flexao1[{l.secao, l.lado}] = l.solicitante;
    int veiculo = 0, fadiga = 0;
    for (const TLinhaNorma& l : v.linhas) {
        if (l.item == "fadiga") ++fadiga;
        if (l.item != "veiculo") continue;
        ++veiculo;
        EXPECT_TRUE(std::isfinite(l.solicitante) && std::isfinite(l.resistente));
        const auto sem = flexao1.find(std::make_pair(l.secao, l.lado));
        ASSERT_NE(sem, flexao1.end()) << l.local;
        EXPECT_GT(l.solicitante, sem->second) << l.local;
        EXPECT_NE(l.local.find("com 5 kN/m² em volta do veículo"), std::string::npos);
    }
    EXPECT_EQ(veiculo, 5);
    EXPECT_EQ(fadiga, 5);
    teste::Execucao semVeiculo(Padrao());
    for (const TLinhaNorma& l :
         VerificarNormaNBR6118(semVeiculo.projeto, semVeiculo.modelo, semVeiculo.dim, semVeiculo.escolhas)
             .linhas)
        EXPECT_TRUE(l.item != "veiculo" && l.item != "fadiga");
}

// O projeto padrão: só a ancoragem das telas internas entalhadas não atende; os lugares e
// itens são os esperados. A tela da parede interna (L246, φ 5,6 mm, 2,46 cm²/m) na parede
// junto à quina (h = 15 cm, d = 12 cm), face que só o içamento traciona (N = 4,83 kN/m sem
// momento: metade para cada face, 0,0024 MN/m): As,calc é a mínima, máx(0,15 %·15 = 2,25;
// a do Md,mín = 0,8·(0,15²/6)·3,7655 = 0,011296 MN·m, 1,84) = 2,25 cm²/m, As,calc/As,ef =
// 2,25/2,46 = 0,9146; lb = 5,6/4·521,74/(1,4·1,4482) = 360,26 mm; lb,nec = 0,9146·36,026 =
// 32,95 cm > 18,5 cm.
TEST(NormaProjetos, PadraoSoAAncoragem) {
    teste::Execucao e(Padrao());
    const TVerificacaoNormativa v = VerificarNormaNBR6118(e.projeto, e.modelo, e.dim, e.escolhas);
    ASSERT_TRUE(v.executada);
    EXPECT_EQ(FacesQueNaoAtendem(v), (std::set<std::string>{"ancoragem[21]", "ancoragem[41]"}));
    EXPECT_EQ(TextoStatusNorma(v), "NBR 6118:2014: 2 verificações não atendem");
    bool fi = false;
    for (const TLinhaNorma& l : v.linhas)
        if (l.item == "ancoragem" && l.local.find("(FI)") != std::string::npos) {
            fi = true;
            EXPECT_NEAR(l.solicitante, 36.026 * 2.25 / 2.46, 0.005);
            EXPECT_NEAR(l.resistente, 18.5, 1e-9);
            EXPECT_NE(l.local.find(", As,calc/As,ef = 0,91"), std::string::npos) << l.local;
        }
    EXPECT_TRUE(fi);
    std::map<std::string, int> porItem;
    for (const TLinhaNorma& l : v.linhas)
        ++porItem[l.item];
    // Cinco seções com a face externa tracionada (a quina incluída) em ductilidade, mínima,
    // flexão e fissuração; as três verificações de cortante de dois casos; três de
    // durabilidade; as quatro telas ancoradas e as barras da mísula (sem barras retas nem na
    // quina externa).
    EXPECT_EQ(porItem, (std::map<std::string, int>{{"ductilidade", 5},
                                                   {"armaduraMinima", 5},
                                                   {"flexao", 5},
                                                   {"cortante", 3},
                                                   {"fissuracao", 5},
                                                   {"durabilidade", 3},
                                                   {"ancoragem", 5}}));
    // Os critérios usados vêm com o resultado.
    EXPECT_EQ(v.psi1Carga, 0.5);
    EXPECT_EQ(v.eta1Tela, 1.4);
    EXPECT_EQ(v.caa, "II");
    EXPECT_EQ(v.deltaC, 10.0);
}

// O preparo uma vez e a verificação por face: as linhas de uma face são as mesmas que a
// verificação inteira dá para ela.
TEST(NormaProjetos, PreparoEFiltroPorFace) {
    teste::Execucao e(teste::ProjetoDoExemplo("exemplo_veiculo_agua"));
    const TPreparoNorma preparo = PrepararNormaNBR6118(e.projeto, e.modelo);
    const TVerificacaoNormativa tudo = VerificarNormaNBR6118(preparo, e.escolhas);
    const TVerificacaoNormativa direto = VerificarNormaNBR6118(e.projeto, e.modelo, e.dim, e.escolhas);
    ASSERT_EQ(tudo.linhas.size(), direto.linhas.size());
    size_t soma = 0;
    for (int s = 1; s <= 5; ++s)
        for (int lado = 0; lado < 2; ++lado) {
            const TVerificacaoNormativa face = VerificarNormaNBR6118(preparo, e.escolhas, {s, lado});
            std::vector<std::string> esperadas, obtidas;
            for (const TLinhaNorma& l : tudo.linhas)
                if (l.secao == s && l.lado == lado)
                    esperadas.push_back(l.local + FormatarNumero(l.solicitante, 6));
            for (const TLinhaNorma& l : face.linhas) {
                EXPECT_EQ(l.secao, s);
                EXPECT_EQ(l.lado, lado);
                obtidas.push_back(l.local + FormatarNumero(l.solicitante, 6));
            }
            EXPECT_EQ(obtidas, esperadas) << s << " " << lado;
            soma += face.linhas.size();
        }
    size_t doProjeto = 0;
    for (const TLinhaNorma& l : tudo.linhas)
        if (l.secao == 0) ++doProjeto;
    EXPECT_EQ(soma + doProjeto, tudo.linhas.size());

    // O preparo sem as análises de serviço (o da busca): as linhas da ancoragem (filtro
    // soAncoragem) são as da verificação inteira; uma verificação que lê o serviço as faz
    // numa cópia e dá as mesmas linhas; completado, também.
    auto textos = [](const TVerificacaoNormativa& v, bool soAncoragem) {
        std::vector<std::string> r;
        for (const TLinhaNorma& l : v.linhas)
            if (!soAncoragem || l.item == "ancoragem")
                r.push_back(l.item + l.local + FormatarNumero(l.solicitante, 9) +
                            FormatarNumero(l.resistente, 9));
        return r;
    };
    TPreparoNorma semServico = PrepararNormaNBR6118(teste::Entradas(e.projeto), e.modelo, false);
    ASSERT_TRUE(semServico.ok);
    EXPECT_FALSE(semServico.servicoFeito);
    TFiltroNorma ancoragem;
    ancoragem.soAncoragem = true;
    EXPECT_EQ(textos(VerificarNormaNBR6118(semServico, e.escolhas, ancoragem), false), textos(tudo, true));
    EXPECT_EQ(textos(VerificarNormaNBR6118(semServico, e.escolhas), false), textos(tudo, false));
    EXPECT_FALSE(semServico.servicoFeito);
    CompletarServicoNBR6118(semServico);
    EXPECT_TRUE(semServico.servicoFeito);
    EXPECT_EQ(textos(VerificarNormaNBR6118(semServico, e.escolhas), false), textos(tudo, false));
}

// Nada do cálculo muda: modelo, dimensionamento e escolhas ficam como estavam; um cálculo
// interrompido não é verificado.
TEST(NormaProjetos, SoLeitura) {
    for (const char* nome : teste::nomesExemplos) {
        SCOPED_TRACE(nome);
        teste::Execucao e(teste::ProjetoDoExemplo(nome));
        const TModelo antes = e.modelo;
        const TDimensionamento dimAntes = e.dim;
        const TEscolhas escolhasAntes = e.escolhas;
        const TVerificacaoNormativa v = e.sessao.VerificacaoNormativa();
        EXPECT_EQ(v.executada, e.resultado.sucesso());
        EXPECT_EQ(e.escolhas, escolhasAntes);
        EXPECT_EQ(e.dim.asSecao, dimAntes.asSecao);
        EXPECT_EQ(e.dim.asGrupo, dimAntes.asGrupo);
        EXPECT_EQ(e.dim.asQuinaFlancoExt, dimAntes.asQuinaFlancoExt);
        for (int k = 1; k <= antes.nCasos; ++k)
            for (int el = 1; el <= antes.nElementos; ++el)
                ASSERT_EQ(e.modelo.MomI[el][k], antes.MomI[el][k]);
        if (!v.executada) {
            EXPECT_TRUE(v.linhas.empty());
            EXPECT_EQ(TextoStatusNorma(v), "");
        }
    }
}

// Ancoragem das barras da quina (nervuradas, CA-50: η1 = 2,25, fyd = 500/1,15 = 434,78 MPa; boa
// aderência, η2 = η3 = 1), mísulas de 15, c = 3 cm (c' = 3,5 cm), paredes e base de 15 cm.
// fck 30: fctd = 0,7·0,3·30^(2/3)/1,4 = 1,4482 MPa, fbd = 2,25·1,4482 = 3,2585 MPa.
//   φ 8 (quina externa): lb = 8/4·434,78/3,2585 = 266,9 mm; lb,mín = máx(0,3·lb; 80; 100) =
//   100 mm, lb,nec = 26,69 cm·As,calc/As,ef. A perna da parede tem 15 + 15 + 30 − 3,5 = 56,5 cm a partir de
//   y = 3,5 cm: a ponta fica em y = 60 cm, 30,0 cm acima da parede junto à quina (y = 30): atende.
//   φ 6,3 (mísula): lb = 6,3/4·434,78/3,2585 = 210,2 mm, 21,02 cm; a barra tem 84 cm
//   (21,21 + 2·1,4142·11,5 + 30), simétrica: 42,0 cm da seção da quina a cada ponta.
// fck 20: fctd = 0,7·0,3·20^(2/3)/1,4 = 1,1052 MPa, fbd = 2,4867 MPa, lb(φ 8) = 349,7 mm:
//   34,97 cm > 30,0 cm; atende pela razão das áreas na parede junto à quina (0,80: 27,98 cm).
// A razão é a que a linha escreve (a da face na seção de onde o trecho parte).
// Sem barras na quina (área zero), nenhuma linha delas.
TEST(NormaProjetos, AncoragemDasBarrasDaQuina) {
    struct Caso {
        const char* nome;
        TCasoProjeto projeto;
        double qe, qi; // lb (cm); 0: sem a linha
        bool qeAtende;
    };
    const Caso casos[] = {
        {"fck 30", {"DIS", "3,00", "2,00", "15", "30,00", "50,00", "1,00"}, 26.69, 21.02, true},
        {"fck 20",
         {"DIS", "3,00", "2,00", "15", "20,00", "50,00", "1,00", "15", false, false, "nervurado", "I"},
         34.97,
         27.54,
         true},
        {"sem barras na quina externa",
         {"DIS", "3,00", "2,00", "15", "30,00", "20,00", "1,00"},
         0,
         21.02,
         true},
        {"sem barras na quina",
         {"NAO", "1,50", "1,00", "15", "30,00", "20,00", "1,00", "0", false, true},
         0,
         0,
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        teste::Execucao e(Montar(c.projeto));
        ASSERT_TRUE(e.resultado.sucesso());
        const TVerificacaoNormativa v = VerificarNormaNBR6118(e.projeto, e.modelo, e.dim, e.escolhas);
        ASSERT_TRUE(v.executada);
        const TLinhaNorma *qe = nullptr, *qi = nullptr;
        int telas = 0;
        for (const TLinhaNorma& l : v.linhas) {
            if (l.item != "ancoragem") continue;
            EXPECT_EQ(l.itemNorma, "9.4.2.4, 9.4.2.5");
            EXPECT_EQ(l.unidade, "cm");
            if (l.secao == 3 && l.lado == 0)
                qe = &l;
            else if (l.secao == 3 && l.lado == 1)
                qi = &l;
            else if (l.local.find(", tela da ") != std::string::npos)
                ++telas;
        }
        EXPECT_EQ(telas, 4);
        EXPECT_EQ(qe != nullptr, c.qe > 0);
        EXPECT_EQ(qi != nullptr, c.qi > 0);
        if (qe) {
            ConferirLbNec(*qe, c.qe, 10.0);
            EXPECT_LT(qe->solicitante, c.qe); // a face tem mais área que a calculada
            EXPECT_NEAR(qe->resistente, 30.0, 1e-9);
            EXPECT_EQ(qe->atende, c.qeAtende);
            EXPECT_EQ(qe->local.rfind("Quina (an3), face externa, barras φ 8,0 mm: perna na parede além da "
                                      "parede junto à quina, boa aderência (peça concretada em pé), "
                                      "As,calc/As,ef = ",
                                      0),
                      0u)
                << qe->local;
        }
        if (qi) {
            // A mísula tem menos que a mínima da seção da quina: a razão fica em 1.
            ConferirLbNec(*qi, c.qi, 10.0);
            EXPECT_NEAR(qi->resistente, 42.0, 1e-9);
            EXPECT_TRUE(qi->atende);
            EXPECT_EQ(qi->local.rfind("Quina (an3), face interna, barras da mísula φ 6,3 mm: da seção da "
                                      "quina à ponta na parede, boa aderência (peça concretada em pé), "
                                      "As,calc/As,ef = ",
                                      0),
                      0u)
                << qi->local;
        }
    }
}

// Ancoragem das telas internas e das barras retas no projeto padrão (paredes e base de 15 cm,
// mísulas de 15, c = 3 cm, c' = 3,5 cm; as seções junto à quina em y = 30 cm e x = 30 cm, da
// face externa da parede e do fundo), fck 30, fctd = 1,4482 MPa, boa aderência:
//   telas nervuradas (η1 = 2,25, CA-60, fyd = 521,74 MPa): fbd = 3,2585 MPa, lb = φ·40,03;
//     a interna da parede (207 cm do topo a c') e a da base (207 cm, simétrica) terminam em
//     y = x = 11,5 cm: 18,5 cm além das seções. φ 4,5: lb = 18,01 cm; φ 5,0: 20,01 cm.
//   barras (nervuradas, CA-50, fyd = 434,78 MPa): lb = φ·33,36; φ 6,3: 21,02 cm; φ 8: 26,69 cm
//     (lb,mín = 10 cm). As externas da parede (208 cm do topo) e da base (323 cm, de uma face
//     externa à outra) terminam a c' das faces externas: 30 − 3,5 = 26,5 cm além das seções.
//     As da base externa com a ancoragem a mais (436 cm) sobem 56,5 cm nas paredes: 26,5 +
//     56,5 = 83,0 cm. As internas terminam como as telas internas: 18,5 cm.
// lb,nec é lb·As,calc/As,ef, com a razão que a linha escreve. Uma lista sem seleção não tem
// área nem linha.
TEST(NormaProjetos, AncoragemDasTelasInternasEDasBarrasRetas) {
    TProjeto p = Padrao();
    p.normaSuperficieFio = "nervurado";
    teste::Execucao e(p);
    ASSERT_TRUE(e.resultado.sucesso());
    e.escolhas.CTelFE.selecionado = -1;
    e.escolhas.CTelFI.selecionado = 2; // L159, φ 4,5
    e.escolhas.CTelBI.selecionado = 3; // L196, φ 5,0
    auto barras = [&](int grupo, const char* opcao) {
        e.escolhas.barras(grupo).opcoes = {opcao};
        e.escolhas.barras(grupo).selecionado = 0;
    };
    barras(grupoFE, "5 d6,3 c=208cm  -  (1% abaixo)");
    barras(grupoFI, "5 d6,3 c=200cm  -  (1% abaixo)");
    barras(grupoBE, "5 d8,0 c=323cm  -  (1% abaixo)");
    barras(grupoBI, "5 d6,3 c=207cm  -  (1% abaixo)");
    struct Esperada {
        const char* comeco;
        double necessario, disponivel; // lb (cm; lb,nec é lb·As,calc/As,ef ≥ 10 cm) e o disponível
    };
    const Esperada esperadas[] = {
        {"Parede junto à quina (an2), face interna, tela da parede (FI) φ 4,5 mm", 18.01, 18.5},
        {"Base junto à quina (an4), face interna, tela da base (BI) φ 5,0 mm", 20.01, 18.5},
        {"Parede junto à quina (an2), face externa, barras φ 6,3 mm", 21.02, 26.5},
        {"Parede junto à quina (an2), face interna, barras φ 6,3 mm", 21.02, 18.5},
        {"Base junto à quina (an4), face externa, barras φ 8,0 mm", 26.69, 26.5},
        {"Base junto à quina (an4), face interna, barras φ 6,3 mm", 21.02, 18.5},
    };
    auto verificar = [&](const Esperada* lista, size_t n) {
        const TVerificacaoNormativa v = VerificarNormaNBR6118(e.projeto, e.modelo, e.dim, e.escolhas);
        for (const TLinhaNorma& l : v.linhas)
            EXPECT_FALSE(l.item == "ancoragem" && l.local.find("(FE)") != std::string::npos) << l.local;
        for (size_t k = 0; k < n; ++k) {
            SCOPED_TRACE(lista[k].comeco);
            const TLinhaNorma* achada = nullptr;
            for (const TLinhaNorma& l : v.linhas)
                if (l.item == "ancoragem" && l.local.rfind(lista[k].comeco, 0) == 0) achada = &l;
            ASSERT_NE(achada, nullptr);
            ConferirLbNec(*achada, lista[k].necessario, 10.0);
            EXPECT_NEAR(achada->resistente, lista[k].disponivel, 1e-9);
            EXPECT_EQ(achada->atende, achada->solicitante <= lista[k].disponivel);
        }
    };
    verificar(esperadas, std::size(esperadas));
    const TVerificacaoNormativa v = VerificarNormaNBR6118(e.projeto, e.modelo, e.dim, e.escolhas);
    bool achou = false;
    for (const TLinhaNorma& l : v.linhas)
        if (l.local.rfind("Base junto à quina (an4), face externa, barras φ 8,0 mm: da base junto à quina à "
                          "ponta na parede, boa aderência (peça concretada em pé), As,calc/As,ef = ",
                          0) == 0) {
            achou = true;
            EXPECT_EQ(l.secao, 4);
            EXPECT_EQ(l.lado, 0);
        }
    EXPECT_TRUE(achou);

    barras(grupoBE, "5 d8,0 c=436cm  -  minima");
    const Esperada dobrada = {"Base junto à quina (an4), face externa, barras φ 8,0 mm", 26.69, 83.0};
    verificar(&dobrada, 1);
}
