// Verificação complementar pela NBR 6118:2014: as fórmulas em casos feitos à mão, um projeto
// que passa no dimensionamento do programa e não atende a cada item, e a garantia de que a
// verificação não muda nada do dimensionamento.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "calculo/Dimensionador.h"
#include "calculo/VerificacaoNormativa.h"
#include "comum/Exemplos.h"

using namespace tervo;
using namespace tervo::nbr6118;

namespace {

const TConcreto c30{30.0, 1.4};

TProjeto Padrao() {
    TProjeto p;
    CalcularGeometriaCm(p, p.secao);
    return p;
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

// Projetos que passam em todas as etapas do programa e não atendem à norma num só item.
TEST(NormaProjetos, CadaItemQueNaoAtende) {
    struct Caso {
        const char* item;
        const char *bl, *hl, *q, *h, *fck;
    };
    const Caso casos[] = {
        // x/d = 0,52 na parede junto à quina (domínio 4, aceito pelo programa).
        {"ductilidade", "3,00", "2,00", "50,00", "15", "20,00"},
        // fck 20: 3,5·t·fcd/fyd dá 1,44 cm²/m para 15 cm; a norma pede 0,15 % (2,25 cm²/m).
        {"armaduraMinima", "3,00", "1,00", "20,00", "15", "20,00"},
        // A geometria do exemplo que falha na cortante, com 240 kN/m².
        {"cortante", "2,00", "1,00", "240,00", "15", "30,00"},
        // Tensão de serviço do estádio II acima do limite de 27 kN/cm² do programa.
        {"fissuracao", "3,00", "2,00", "20,00", "15", "30,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        TProjeto p;
        p.bl = c.bl, p.hl = c.hl, p.h = c.h, p.hb = c.h, p.fck = c.fck;
        p.tipoSobrecarga = "DIS", p.q = c.q;
        CalcularGeometriaCm(p, p.secao);
        teste::Execucao e(p);
        ASSERT_TRUE(e.calculo.sucesso);
        const TVerificacaoNormativa v = VerificarNormaNBR6118(e.projeto, e.modelo, e.dim, e.escolhas);
        ASSERT_TRUE(v.executada);
        EXPECT_EQ(ItensQueNaoAtendem(v), std::set<std::string>{c.item});
        for (const TLinhaNorma& l : v.linhas) {
            EXPECT_EQ(l.atende, l.solicitante <= l.resistente) << l.local;
            if (!l.atende) {
                EXPECT_GT(l.razao(), 1.0);
            }
        }
    }
}

// O veículo: a carga distribuída em volta dele não entra; uma nota que não atende.
TEST(NormaProjetos, VeiculoSemCargaDistribuida) {
    teste::Execucao e(teste::ProjetoDoExemplo("exemplo_veiculo_agua"));
    ASSERT_TRUE(e.calculo.sucesso);
    const TVerificacaoNormativa v = VerificarNormaNBR6118(e.projeto, e.modelo, e.dim, e.escolhas);
    EXPECT_EQ(ItensQueNaoAtendem(v), std::set<std::string>{"veiculo"});
    const TLinhaNorma& nota = v.linhas.back();
    EXPECT_EQ(nota.item, "veiculo");
    EXPECT_TRUE(std::isnan(nota.solicitante) && std::isnan(nota.resistente));
    EXPECT_EQ(TextoStatusNorma(v), "NBR 6118:2014: 1 verificação não atende");
}

// O projeto padrão atende a tudo; os lugares e itens são os esperados.
TEST(NormaProjetos, PadraoAtende) {
    teste::Execucao e(Padrao());
    const TVerificacaoNormativa v = VerificarNormaNBR6118(e.projeto, e.modelo, e.dim, e.escolhas);
    ASSERT_TRUE(v.executada);
    EXPECT_EQ(v.NaoAtendem(), 0);
    EXPECT_EQ(TextoStatusNorma(v), "NBR 6118:2014: todas as verificações atendem");
    std::map<std::string, int> porItem;
    for (const TLinhaNorma& l : v.linhas)
        ++porItem[l.item];
    // Cinco seções com a face externa tracionada; mínima nas quatro da parede e da base; as três
    // verificações de cortante de dois casos; fissuração nos quatro lugares.
    EXPECT_EQ(porItem, (std::map<std::string, int>{
                           {"ductilidade", 5}, {"armaduraMinima", 4}, {"cortante", 3}, {"fissuracao", 4}}));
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
        EXPECT_EQ(v.executada, e.calculo.sucesso);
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
