// Propriedades, influências, rigidez, molas da base, esforços, reações e extremos.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "calculo/Analise.h"
#include "calculo/Malha.h"
#include "comum/Malhar.h"

namespace tervo {
namespace {

using teste::Analisar;
using teste::Entradas;
using teste::Malhar;

TEST(Propriedades, ElementoDe15cmEGeometriaDaSecaoPadrao) {
    TProjeto p;
    TModelo m = Malhar(p);
    const TEntradas ep = Entradas(p);
    TAnalise a(ep, m);
    a.DecodificarSobrecarga();
    a.AlocarModelo();
    a.CalcularGeometriaElementos();
    a.CalcularPropriedades();
    ASSERT_EQ(m.esp[1], 15.0);
    EXPECT_EQ(m.are[1], 1500.0);
    EXPECT_EQ(m.ine[1], 28125.0);
    EXPECT_EQ(m.ela[1], 2607.159);
    // Parede esquerda descendo, base para a direita, parede direita subindo.
    EXPECT_DOUBLE_EQ(m.compr[1], 185.0 / 19);
    EXPECT_EQ(m.cos[1], 0.0);
    EXPECT_EQ(m.sen[1], -1.0);
    EXPECT_EQ(m.cos[m.noQuinaEsq], 1.0);
    EXPECT_EQ(m.sen[m.noQuinaEsq], 0.0);
    EXPECT_EQ(m.sen[m.nElementos], 1.0);
    // Os cossenos diretores levam quatro casas, também nos elementos inclinados.
    for (int e = 1; e <= m.nElementos; ++e) {
        EXPECT_EQ(m.cos[e], std::round(m.cos[e] * 1e4) / 1e4);
        EXPECT_EQ(m.sen[e], std::round(m.sen[e] * 1e4) / 1e4);
    }
}

TEST(Influencias, ParedesSomamHlMaisHbEBaseSomaBlMaisDuasParedes) {
    const std::function<void(TProjeto&)> secoes[] = {
        [](TProjeto&) {},
        [](TProjeto& p) { p.m = std::string(1, '0'); }, // sem mísula
        [](TProjeto& p) { p.compMaxElemento = 5; },
        [](TProjeto& p) { teste::SecaoVariavel(p); },
    };
    for (const auto& ajustar : secoes) {
        TProjeto p;
        ajustar(p);
        TModelo m = Malhar(p);
        const TEntradas ep = Entradas(p);
        TAnalise a(ep, m);
        a.DecodificarSobrecarga();
        a.AlocarModelo();
        a.CalcularGeometriaElementos();
        a.CalcularInfluencias();
        const TGeometriaCm& s = p.secao;
        double esq = 0, bas = 0, dir = 0;
        for (int n = 1; n <= m.nNos; ++n) {
            esq += m.inflEsq[n];
            bas += m.inflBas[n];
            dir += m.inflDir[n];
        }
        EXPECT_NEAR(esq, s.hl + s.hb, 1e-9);
        EXPECT_NEAR(dir, s.hl + s.hb, 1e-9);
        EXPECT_NEAR(bas, s.bl + 2 * s.hp, 1e-9);
        // Fora da região a entrada fica zero.
        EXPECT_EQ(m.inflEsq[m.noQuinaEsq + 1], 0.0);
        EXPECT_EQ(m.inflBas[m.noQuinaEsq - 1], 0.0);
    }
}

TEST(ApoioElastico, ModuloDaMolaTemPiso) {
    const std::pair<double, double> casos[] = {{15, 1.5},       {55, 5.5},        {0.0001, 1e-5},
                                               {0.00001, 1e-6}, {0.000001, 1e-6}, {1e-9, 1e-6}};
    for (const auto& [kr, kMola] : casos)
        EXPECT_DOUBLE_EQ(TAnalise::ModuloMola(kr), kMola) << kr;
}

// Os esforços de cada elemento estão em equilíbrio, então as reações equilibram as cargas
// nodais em cada caso, a menos do arredondamento de 4 casas.
TEST(Esforcos, ReacoesEquilibramAsCargasEmTodoCaso) {
    const std::function<void(TProjeto&)> projetos[] = {
        [](TProjeto&) {},
        [](TProjeto& p) {
            p.aguaInterna = p.aguaExterna = true;
            p.tipoSobrecarga = "R45";
            p.icamentoInclinado = true;
        },
        [](TProjeto& p) {
            p.terraplenagemInclinada = true;
            p.i = "30";
            p.tipoSobrecarga = "DIS";
            p.q = "50,00";
            p.bl = "4,50";
            p.hl = "4,00";
        },
    };
    for (const auto& ajustar : projetos) {
        TProjeto p;
        ajustar(p);
        const TModelo m = Analisar(p);
        const double arredondamento = 0.5e-4 * m.nNos + 1e-9;
        for (int c = 1; c <= m.nCasos; ++c) {
            SCOPED_TRACE(c);
            double rx = 0, ry = 0, fx = 0, fy = 0;
            for (int n = 1; n <= m.nNos; ++n) {
                rx += m.reacao[3 * n - 2][c];
                ry += m.reacao[3 * n - 1][c];
                fx += m.cargaNodal[3 * n - 2][c];
                fy += m.cargaNodal[3 * n - 1][c];
            }
            EXPECT_NEAR(ry, -fy, arredondamento);
            EXPECT_NEAR(rx, -fx, arredondamento);
            EXPECT_GT(ry, 0.0);
        }
    }
}

// Pórticos pequenos com solução de livro, montados à mão sobre os mesmos estágios.
struct TPorticoManual {
    const char* nome;
    std::vector<std::pair<double, double>> nos;
    std::vector<int> graus_fixos;               // apoios por penalidade
    std::vector<std::pair<int, double>> cargas; // grau, kN
    std::vector<std::pair<int, double>> deslocamentos;
    std::vector<std::pair<int, double>> reacoes;
    std::function<void(const TModelo&)> esforcos;
};

// E = 2000 kN/cm², seção 100 × 15 cm: A = 1500 cm², I = 28125 cm⁴, EI = 5,625e7.
constexpr double EI = 2000.0 * 28125.0, EA = 2000.0 * 1500.0;

TEST(Esforcos, PorticosCalculadosAMao) {
    const TPorticoManual porticos[] = {
        // Viga biapoiada de 200 cm, P = 10 kN no meio e 10 kN de tração axial na ponta
        // livre: flecha P·L³/(48·EI), giro nos apoios P·L²/(16·EI), alongamento N·L/(EA),
        // momento P·L/4 no meio.
        {"viga_biapoiada",
         {{0, 0}, {100, 0}, {200, 0}},
         {1, 2, 8},
         {{5, -10.0}, {7, 10.0}},
         {{5, -10.0 * 200 * 200 * 200 / (48 * EI)},
          {3, -10.0 * 200 * 200 / (16 * EI)},
          {9, 10.0 * 200 * 200 / (16 * EI)},
          {7, 10.0 * 200 / EA}},
         {{2, 5.0}, {8, 5.0}, {1, -10.0}},
         [](const TModelo& m) {
             EXPECT_NEAR(m.MomJ[1][1], 500.0, 1e-6);
             EXPECT_NEAR(m.MomI[2][1], 500.0, 1e-6);
             EXPECT_NEAR(m.MomI[1][1], 0.0, 1e-6);
             EXPECT_NEAR(m.CorI[1][1], -5.0, 1e-9);
             EXPECT_NEAR(m.CorJ[2][1], 5.0, 1e-9);
             EXPECT_NEAR(m.NorI[1][1], 10.0, 1e-9);
             EXPECT_NEAR(m.NorJ[2][1], 10.0, 1e-9);
         }},
        // Balanço vertical engastado no topo, descendo como a parede esquerda, com
        // H = 10 kN para a direita na ponta: u = H·L³/(3·EI), giro H·L²/(2·EI) (anti-horário),
        // momento de engaste H·L.
        {"balanco_descendo",
         {{0, 200}, {0, 100}, {0, 0}},
         {1, 2, 3},
         {{7, 10.0}},
         {{7, 10.0 * 200 * 200 * 200 / (3 * EI)}, {9, 10.0 * 200 * 200 / (2 * EI)}, {8, 0.0}},
         {{1, -10.0}, {2, 0.0}, {3, -2000.0}},
         [](const TModelo& m) {
             EXPECT_NEAR(m.NorI[1][1], 0.0, 1e-9);
             EXPECT_NEAR(std::fabs(m.MomI[1][1]), 2000.0, 1e-6);
             EXPECT_NEAR(m.MomJ[2][1], 0.0, 1e-6);
         }},
    };
    for (const auto& f : porticos) {
        SCOPED_TRACE(f.nome);
        TProjeto p;
        p.Ec = "20000,00";
        TModelo m;
        m.nNos = static_cast<int>(f.nos.size());
        m.nElementos = m.nNos - 1;
        m.xNo.assign(static_cast<size_t>(m.nNos) + 1, 0.0);
        m.yNo = m.xNo;
        for (int n = 1; n <= m.nNos; ++n) {
            m.xNo[n] = f.nos[static_cast<size_t>(n - 1)].first;
            m.yNo[n] = f.nos[static_cast<size_t>(n - 1)].second;
        }
        m.noI.assign(static_cast<size_t>(m.nNos), 0);
        m.noJ = m.noI;
        m.esp.assign(static_cast<size_t>(m.nNos), 15.0);
        for (int e = 1; e <= m.nElementos; ++e) {
            m.noI[e] = e;
            m.noJ[e] = e + 1;
        }
        const TEntradas ep = Entradas(p);
        TAnalise a(ep, m);
        a.DecodificarSobrecarga();
        a.AlocarModelo();
        a.CalcularGeometriaElementos();
        a.CalcularPropriedades();
        m.casoAtual = 1;
        for (const auto& [g, v] : f.cargas)
            m.carga[g][1] = m.cargaNodal[g][1] = v;
        a.MontarRigidez();
        for (int g : f.graus_fixos)
            m.K(g, g) += 1e20;
        a.ResolverSistema();
        ASSERT_EQ(a.falha, "");
        a.CalcularEsforcos();
        for (const auto& [g, v] : f.deslocamentos)
            EXPECT_NEAR(m.desloc[g][1], v, 1e-12 + 1e-9 * std::fabs(v)) << g;
        for (const auto& [g, v] : f.reacoes)
            EXPECT_NEAR(m.reacao[g][1], v, 1e-4) << g;
        f.esforcos(m);
    }
}

// Modelo mínimo para os estágios que só leem esforços e reações.
TModelo ModeloDeEsforcos(int nos, int casos) {
    TModelo m;
    m.nNos = nos;
    m.nElementos = nos - 1;
    m.nCasos = casos;
    for (Mrea* v : {&m.NorI, &m.CorI, &m.MomI, &m.NorJ, &m.CorJ, &m.MomJ})
        v->Dimensionar(m.nElementos, casos);
    m.reacao.Dimensionar(3 * nos, casos);
    m.apoioAtivo.Dimensionar(nos, casos);
    return m;
}

// Malha de 7 nós: parede esquerda 1..3, base 3..5, parede direita 5..7.
TEST(Extremos, MaximoDaParedeFicaZeroQuandoElaEstaTodaComprimida) {
    TModelo m = ModeloDeEsforcos(7, 2);
    m.noTopoEsq = 1;
    m.noQuinaEsq = 3;
    m.noQuinaDir = 5;
    m.noTopoDir = 7;
    for (int c = 1; c <= 2; ++c)
        for (int e = 1; e <= 6; ++e) {
            const double s = e <= 2 ? -1.0 : 1.0; // parede esquerda comprimida
            m.NorI[e][c] = s * (10 * e + c);
            m.NorJ[e][c] = s * (10 * e + c + 0.5);
            m.CorI[e][c] = -3.0 * e;
            m.CorJ[e][c] = 2.0 * e;
            m.MomI[e][c] = 100.0 * e * (c == 2 ? -1 : 1);
            m.MomJ[e][c] = 0;
        }
    // A parede direita, ignorada, tem valores maiores que todos.
    m.NorI[6][2] = 1e6;
    m.MomI[6][2] = -1e6;
    TProjeto p;
    const TEntradas ep = Entradas(p);
    TAnalise(ep, m).CalcularExtremos();
    EXPECT_EQ(m.NmaxFlanco, 0.0);
    EXPECT_EQ(m.NminFlanco, -22.5);
    EXPECT_EQ(m.VmaxFlanco, 4.0);
    EXPECT_EQ(m.VminFlanco, -6.0);
    EXPECT_EQ(m.MmaxFlanco, 200.0);
    EXPECT_EQ(m.MminFlanco, -200.0);
    EXPECT_EQ(m.NmaxBase, 42.5);
    EXPECT_EQ(m.NminBase, 0.0);
    EXPECT_EQ(m.VmaxBase, 8.0);
    EXPECT_EQ(m.VminBase, -12.0);
    EXPECT_EQ(m.MmaxBase, 400.0);
    EXPECT_EQ(m.MminBase, -400.0);
}

// Base de 5 nós (3..7) com reações verticais escolhidas.
TEST(MolasDaBase, DesligaSoAsMolasAtivasTracionadas) {
    struct {
        const char* nome;
        int caso, contadas;
        int inativo;               // nó já desligado (0: nenhum)
        std::vector<int> esperado; // apoioAtivo dos nós 3..7 depois
        int alterado;
    } const casos[] = {
        {"tracionadas_desligam", 2, 5, 0, {1, 0, 0, 1, 1}, 1},
        {"ja_desligada_fica", 2, 4, 4, {1, 0, 0, 1, 1}, 1},
        {"caso_do_icamento_nao_tem_molas", 1, 5, 0, {1, 1, 1, 1, 1}, 0},
        {"passagem_com_3_molas_encerra", 2, 3, 0, {1, 1, 1, 1, 1}, 0},
    };
    const double reacaoY[] = {1.0, -0.5, -0.0001, 0.0, 2.0};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TModelo m = ModeloDeEsforcos(9, 2);
        m.noTopoEsq = 1;
        m.noQuinaEsq = 3;
        m.noQuinaDir = 7;
        m.noTopoDir = 9;
        m.casoAtual = c.caso;
        m.nApoiosAtivos = c.contadas;
        for (int n = 3; n <= 7; ++n) {
            m.apoioAtivo[n][c.caso] = n == c.inativo ? 0 : 1;
            m.reacao[3 * n - 1][c.caso] = reacaoY[n - 3];
        }
        TProjeto p;
        const TEntradas ep = Entradas(p);
        TAnalise(ep, m).RetirarReacoesNegativas();
        for (int n = 3; n <= 7; ++n)
            EXPECT_EQ(m.apoioAtivo[n][c.caso], c.esperado[static_cast<size_t>(n - 3)]) << n;
        EXPECT_EQ(m.apoioAlterado, c.alterado);
    }
}

TEST(MolasDaBase, SemTracaoNadaMudaENIteracoesEZero) {
    TProjeto p;
    const TModelo m = Analisar(p);
    EXPECT_EQ(m.nIteracoes, 0);
    EXPECT_EQ(m.nApoiosAtivos, m.noQuinaDir - m.noQuinaEsq + 1);
    for (int n = m.noQuinaEsq; n <= m.noQuinaDir; ++n) {
        EXPECT_EQ(m.apoioAtivo[n][2], 1);
        EXPECT_GE(m.reacao[3 * n - 1][2], 0.0);
    }
}

// Canal alto cheio d'água sobre solo rígido: as paredes empurradas para fora levantam o
// meio da base, cujas molas saem; as das quinas ficam.
TEST(MolasDaBase, MeioDaBaseQueLevantaPerdeAsMolas) {
    TProjeto p;
    p.hl = "4,00";
    p.aguaInterna = true;
    p.krOpcao = TModuloReacao::alta;
    p.kr = "55,0000";
    const TModelo m = Analisar(p);
    const int c = 3;
    EXPECT_GE(m.nIteracoes, 1);
    const int meio = (m.noQuinaEsq + m.noQuinaDir) / 2;
    EXPECT_EQ(m.apoioAtivo[meio][c], 0);
    EXPECT_EQ(m.apoioAtivo[m.noQuinaEsq][c], 1);
    EXPECT_EQ(m.apoioAtivo[m.noQuinaDir][c], 1);
    int ativos = 0, trocas = 0;
    for (int n = m.noQuinaEsq; n <= m.noQuinaDir; ++n) {
        if (n > m.noQuinaEsq && m.apoioAtivo[n][c] != m.apoioAtivo[n - 1][c]) ++trocas;
        if (m.apoioAtivo[n][c] == 1) {
            ++ativos;
            EXPECT_GE(m.reacao[3 * n - 1][c], 0.0) << n;
        } else {
            EXPECT_EQ(m.reacao[3 * n - 2][c], 0.0) << n;
            EXPECT_EQ(m.reacao[3 * n - 1][c], 0.0) << n;
        }
    }
    EXPECT_EQ(trocas, 2); // um só trecho desligado, no meio
    EXPECT_EQ(m.nApoiosAtivos, ativos);
    EXPECT_GT(ativos, 3);
    // Cada caso tem suas molas: na combinação 1 (canal vazio) o meio continua apoiado.
    EXPECT_EQ(m.apoioAtivo[meio][2], 1);
}

} // namespace
} // namespace tervo
