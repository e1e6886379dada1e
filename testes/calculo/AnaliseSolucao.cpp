// A solução em banda contra a eliminação densa de referência, e as falhas numéricas e de
// dados que interrompem o cálculo.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "calculo/Analise.h"
#include "calculo/Calculo.h"
#include "calculo/Custo.h"
#include "calculo/Malha.h"
#include "calculo/SistemaBanda.h"
#include "comum/EntradasExtremas.h"
#include "comum/Malhar.h"

namespace tervo {
namespace {

using teste::Entradas;
using teste::Malhar;

struct TVariante {
    const char* nome;
    std::function<void(TProjeto&)> ajustar;
};

const TVariante variantes[] = {
    {"padrao", [](TProjeto&) {}},
    // std::string: a atribuição de um const char* aqui dispara um falso -Wrestrict do GCC 12.
    {"sem_misula", [](TProjeto& p) { p.m = std::string("0"); }},
    {"elementos_5cm", [](TProjeto& p) { p.compMaxElemento = 5; }},
    {"elementos_30cm", [](TProjeto& p) { p.compMaxElemento = 30; }},
    {"variavel_inclinado_agua_externa",
     [](TProjeto& p) {
         teste::SecaoVariavel(p);
         p.terraplenagemInclinada = true;
         p.i = "20";
         p.aguaExterna = true;
         p.tipoSobrecarga = "DIS";
     }},
    {"veiculo_agua_icamento_inclinado",
     [](TProjeto& p) {
         p.aguaInterna = true;
         p.tipoSobrecarga = "R45";
         p.icamentoInclinado = true;
         p.alfa = "60";
         p.pontosIcamento = 3;
     }},
    {"molas_desligadas_no_meio",
     [](TProjeto& p) {
         p.hl = "4,00";
         p.aguaInterna = true;
         p.krOpcao = TModuloReacao::alta;
         p.kr = "55,0000";
     }},
};

// Fora da banda a eliminação densa só soma zeros; as duas devem dar os mesmos bits
// (o único desvio admissível seria o sinal de um zero, que == não distingue).
TEST(SolucaoBanda, DaOsMesmosDeslocamentosQueAEliminacaoDensa) {
    for (const TVariante& v : variantes) {
        SCOPED_TRACE(v.nome);
        TProjeto p;
        v.ajustar(p);
        TModelo banda = Malhar(p), densa = banda;
        const TEntradas ep = Entradas(p);
        TAnalise ab(ep, banda, TMetodoSolucao::banda), ad(ep, densa, TMetodoSolucao::densa);
        ASSERT_TRUE(ab.Analisar()) << ab.falha;
        ASSERT_TRUE(ad.Analisar()) << ad.falha;
        EXPECT_EQ(banda.nIteracoes, densa.nIteracoes);
        int diferentes = 0;
        for (int c = 1; c <= banda.nCasos; ++c)
            for (int d = 1; d <= banda.nGraus(); ++d)
                if (banda.desloc[d][c] != densa.desloc[d][c]) ++diferentes;
        EXPECT_EQ(diferentes, 0);
    }
}

bool MesmosBits(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// Quantos termos de dois modelos resolvidos diferem em algum bit (de deslocamentos a
// resíduos, com o fator de K e o registro das passagens).
int TermosDiferentes(const TModelo& a, const TModelo& b) {
    int diferentes = 0;
    auto vetor = [&](const Vrea& x, const Vrea& y) {
        if (x.size() != y.size()) return void(++diferentes);
        for (size_t i = 0; i < x.size(); ++i)
            diferentes += !MesmosBits(x[i], y[i]);
    };
    auto matriz = [&](const Mrea& x, const Mrea& y) {
        for (int i = 0; i <= x.linhas(); ++i)
            for (int j = 0; j <= x.colunas(); ++j)
                diferentes += !MesmosBits(x[i][j], y[i][j]);
    };
    for (auto m : {&TModelo::desloc, &TModelo::forcaNodal, &TModelo::reacao, &TModelo::NorI, &TModelo::CorI,
                   &TModelo::MomI, &TModelo::NorJ, &TModelo::CorJ, &TModelo::MomJ})
        matriz(a.*m, b.*m);
    vetor(a.residuo, b.residuo);
    for (int i = 0; i <= a.nNos; ++i)
        for (int c = 0; c <= a.nCasos; ++c)
            diferentes += a.apoioAtivo[i][c] != b.apoioAtivo[i][c];
    const int n = a.K.n();
    for (int i = 1; i <= n; ++i)
        for (int j = std::max(1, i - TMatrizBanda::semibanda); j <= std::min(n, i + TMatrizBanda::semibanda);
             ++j)
            diferentes += !MesmosBits(a.K(i, j), b.K(i, j));
    diferentes += a.passagens.size() != b.passagens.size();
    for (size_t i = 0; i < std::min(a.passagens.size(), b.passagens.size()); ++i)
        diferentes += a.passagens[i].ativas != b.passagens[i].ativas ||
                      a.passagens[i].desligadas != b.passagens[i].desligadas;
    diferentes += !MesmosBits(a.kMola, b.kMola);
    diferentes += a.nIteracoes != b.nIteracoes || a.nApoiosAtivos != b.nApoiosAtivos ||
                  a.apoioAlterado != b.apoioAlterado || a.casoAtual != b.casoAtual;
    return diferentes;
}

// O caminho curto (as passagens das molas que ainda desligam molas param a retrossubstituição
// na quina e calculam só a base) deixa o modelo bit a bit como o caminho com todas as contas,
// também quando ele desiste (valores não finitos, soluções que falham) e refaz pelo completo.
TEST(SolucaoBanda, CaminhoCurtoDeixaOModeloDoCaminhoCompleto) {
    std::vector<teste::Caso> casos;
    for (const TVariante& v : variantes)
        casos.push_back({v.nome, v.ajustar});
    for (const teste::Caso& c : teste::Casos())
        casos.push_back(c);
    int comVariasPassagens = 0, falhas = 0;
    for (const teste::Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TProjeto p;
        caso.ajustar(p);
        if (!CalcularGeometriaCm(p, p.secao)) continue;
        TModelo curto = Malhar(p), completo = curto;
        const TEntradas ep = Entradas(p);
        TAnalise ac(ep, curto, TMetodoSolucao::banda), ar(ep, completo, TMetodoSolucao::bandaCompleta);
        const bool okCurto = ac.Analisar(), okCompleto = ar.Analisar();
        EXPECT_EQ(okCurto, okCompleto);
        EXPECT_EQ(ac.falha, ar.falha);
        EXPECT_EQ(TermosDiferentes(curto, completo), 0);
        falhas += !okCompleto;
        comVariasPassagens += completo.passagens.size() > static_cast<size_t>(completo.nCasos - 1);
    }
    // A tabela passa pelos dois lados: passagens que desligam molas e soluções que falham.
    EXPECT_GT(comVariasPassagens, 3);
    EXPECT_GT(falhas, 0);
}

// Recomeçar a eliminação na primeira linha que mudou (com o fator e a carga eliminada de
// uma solução anterior nas linhas de cima) dá os mesmos bits da eliminação inteira: em K,
// na carga eliminada e nos deslocamentos, para toda linha de recomeço e com a carga
// anterior ou outra.
TEST(SolucaoBanda, RecomecarNaPrimeiraLinhaMudadaDaOsMesmosBits) {
    constexpr int n = 40, w = TMatrizBanda::semibanda;
    std::mt19937_64 gerador(16);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    TMatrizBanda antes, depois;
    antes.Dimensionar(n);
    for (int i = 1; i <= n; ++i)
        for (int j = std::max(1, i - w); j <= std::min(n, i + w); ++j)
            antes(i, j) = i == j ? 20.0 + u(gerador) : u(gerador);
    Vrea cargaA(n + 1), cargaB(n + 1);
    for (int i = 1; i <= n; ++i) {
        cargaA[i] = u(gerador);
        cargaB[i] = u(gerador);
    }
    auto iguais = [](const Vrea& a, const Vrea& b) {
        return std::equal(a.begin() + 1, a.end(), b.begin() + 1, [](double x, double y) {
            return std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(y);
        });
    };
    for (int primeira = 1; primeira <= n + 1; ++primeira) {
        depois = antes;
        for (int i = primeira; i <= n; i += 3)
            depois(i, i) += 7.0 + u(gerador);
        TMatrizBanda fatorAntes = antes, fatorDepois = depois;
        Vrea frenteA, d = cargaA;
        ASSERT_TRUE(ResolverBanda(fatorAntes, d, &frenteA).ok());
        for (const bool mesmaCarga : {true, false}) {
            SCOPED_TRACE(primeira * 10 + mesmaCarga);
            const Vrea& carga = mesmaCarga ? cargaA : cargaB;
            TMatrizBanda inteira = depois;
            Vrea dInteira = carga, frenteInteira;
            ASSERT_TRUE(ResolverBanda(inteira, dInteira, &frenteInteira).ok());

            TMatrizBanda recomeco = fatorAntes;
            recomeco.CopiarLinhas(depois, primeira);
            Vrea dRecomeco = carga;
            if (mesmaCarga)
                std::copy(frenteA.begin(), frenteA.begin() + primeira, dRecomeco.begin());
            else
                EliminarCarga(recomeco, dRecomeco, primeira);
            ASSERT_TRUE(EliminarBanda(recomeco, dRecomeco, primeira).ok());
            EXPECT_TRUE(iguais(dRecomeco, frenteInteira));
            ASSERT_TRUE(RetrosubstituirBanda(recomeco, dRecomeco).ok());
            EXPECT_TRUE(iguais(dRecomeco, dInteira));
            int diferentes = 0;
            for (int i = 1; i <= n; ++i)
                for (int j = std::max(1, i - w); j <= std::min(n, i + w); ++j)
                    diferentes +=
                        std::bit_cast<uint64_t>(recomeco(i, j)) != std::bit_cast<uint64_t>(inteira(i, j));
            EXPECT_EQ(diferentes, 0);
        }
    }
}

struct TSistemaPequeno {
    const char* nome;
    std::vector<std::vector<double>> K; // densa, linhas a partir de 0
    std::vector<double> carga;
    TEstadoSolucao estado;
    int grau;
};

TEST(SolucaoBanda, ApontaPivoNuloOuNaoFinitoEDeslocamentoNaoFinito) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const TSistemaPequeno sistemas[] = {
        // Após eliminar a linha 1 o pivô 2 é 1 - 1·1 = 0.
        {"pivo_nulo", {{1, 1, 0}, {1, 1, 1}, {0, 1, 2}}, {1, 2, 3}, TEstadoSolucao::pivoNulo, 2},
        {"ultimo_pivo_nulo", {{2, 0, 0}, {0, 3, 0}, {0, 0, 0}}, {1, 1, 1}, TEstadoSolucao::pivoNulo, 3},
        {"pivo_nan", {{4, 1, 0}, {1, nan, 1}, {0, 1, 4}}, {1, 1, 1}, TEstadoSolucao::pivoNaoFinito, 2},
        {"carga_infinita",
         {{4, 1, 0}, {1, 4, 1}, {0, 1, 4}},
         {1, inf, 1},
         TEstadoSolucao::deslocamentoNaoFinito,
         1},
        {"regular", {{4, 1, 0}, {1, 4, 1}, {0, 1, 4}}, {5, 6, 5}, TEstadoSolucao::ok, 0},
    };
    for (const auto& s : sistemas) {
        SCOPED_TRACE(s.nome);
        const int n = static_cast<int>(s.carga.size());
        TMatrizBanda kb;
        kb.Dimensionar(n);
        Mrea kd(n, n);
        Vrea db(static_cast<size_t>(n) + 1), dd(static_cast<size_t>(n) + 1);
        for (int i = 1; i <= n; ++i) {
            db[i] = dd[i] = s.carga[static_cast<size_t>(i - 1)];
            for (int j = 1; j <= n; ++j) {
                kb(i, j) = s.K[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)];
                kd[i][j] = kb(i, j);
            }
        }
        const auto rb = ResolverBanda(kb, db), rd = ResolverDenso(kd, dd);
        EXPECT_EQ(rb.estado, s.estado);
        EXPECT_EQ(rb.grau, s.grau);
        EXPECT_EQ(rd.estado, s.estado);
        EXPECT_EQ(rd.grau, s.grau);
        if (s.estado == TEstadoSolucao::ok) {
            for (int i = 1; i <= n; ++i)
                EXPECT_DOUBLE_EQ(db[i], 1.0); // K·(1,1,1) = carga
        }
    }
}

struct TExecucao {
    bool sucesso;
    std::vector<std::string> mensagens;
    TModelo modelo;
};

TExecucao Calcular(TProjeto p, bool malhar = true) {
    TExecucao r;
    if (malhar) r.modelo = Malhar(p);
    TDimensionamento dim;
    TEscolhas escolhas;
    ProgressoMudo mudo;
    TCalculo calculo(p, r.modelo, dim, escolhas, mudo);
    r.sucesso = calculo.Executar(true);
    EXPECT_EQ(calculo.status, r.sucesso ? textoSucesso : textoInterrompido);
    r.mensagens = calculo.mensagens;
    return r;
}

bool Contem(const std::vector<std::string>& v, const std::string& texto) {
    return std::find(v.begin(), v.end(), texto) != v.end();
}

// Uma carga que estoura o double (um número de 309 algarismos num arquivo danificado)
// chega à solução como infinito: o cálculo é interrompido, nunca dado como sucesso.
TEST(SolucaoBanda, DeslocamentoNaoFinitoInterrompeOCalculo) {
    TProjeto p;
    p.tipoSobrecarga = "DIS";
    p.q = "1" + std::string(308, '0');
    const TExecucao r = Calcular(p);
    EXPECT_FALSE(r.sucesso);
    const bool falhaNumerica = std::any_of(r.mensagens.begin(), r.mensagens.end(), [](const std::string& s) {
        return s.rfind("Falha numérica na solução do sistema (deslocamento não finito", 0) == 0;
    });
    EXPECT_TRUE(falhaNumerica);
    EXPECT_FALSE(Contem(r.mensagens, "Calculando área minima"));
}

struct TDadoForaDasRegras {
    const char* nome;
    std::function<void(TProjeto&)> estragar;
    const char* mensagem;
};

// Projetos que os diálogos recusariam mas um arquivo pode trazer: o cálculo para antes de
// montar as cargas, com a mensagem na lista de progresso.
TEST(VerificarDados, ProjetoForaDasRegrasDosDialogosParaAntesDasCargas) {
    const TDadoForaDasRegras casos[] = {
        {"inclinacao_maior_que_fi",
         [](TProjeto& p) {
             p.terraplenagemInclinada = true;
             p.i = "31";
         },
         "O ângulo de terraplenagem não pode ser maior que o ângulo de atrito do solo."},
        {"veiculo_perto_demais",
         [](TProjeto& p) {
             p.tipoSobrecarga = "RET";
             p.dv = "0,29";
         },
         "O valor para a distância do veículo até o canal deverá ser maior ou igual a 0,30 m."},
        {"alfa_zero",
         [](TProjeto& p) {
             p.icamentoInclinado = true;
             p.alfa = "0";
         },
         "O ângulo de içamento deverá ser maior que zero."},
        {"pontos_icamento_fora_da_lista", [](TProjeto& p) { p.pontosIcamento = 4; },
         "O número de pontos de içamento é inválido: escolha 4, 6, 8 ou 10."},
        {"Ec_nao_numerico", [](TProjeto& p) { p.Ec = "abc"; },
         "Valor inválido para o Módulo de Deformação Longitudinal: \"abc\"."},
        {"Ec_zero", [](TProjeto& p) { p.Ec = "0,00"; },
         "O Módulo de Deformação Longitudinal deverá ser maior que zero."},
        {"kr_zero",
         [](TProjeto& p) {
             p.krOpcao = TModuloReacao::usuario;
             p.kr = "0,0000";
         },
         "O módulo de reção do solo deverá ser maior que zero."},
        {"impacto_menor_que_1", [](TProjeto& p) { p.coefImpacto = "0,90"; },
         "O coeficiente de impacto deverá ser maior ou igual a 1,00."},
        {"fi_vazio", [](TProjeto& p) { p.fi = ""; }, "Valor inválido para o ângulo de atrito do solo: \"\"."},
        {"sobrecarga_desconhecida", [](TProjeto& p) { p.tipoSobrecarga = "XYZ"; },
         "Tipo de sobrecarga desconhecido: \"XYZ\"."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TProjeto p;
        c.estragar(p);
        const TExecucao r = Calcular(p);
        EXPECT_FALSE(r.sucesso);
        EXPECT_TRUE(Contem(r.mensagens, c.mensagem));
        EXPECT_FALSE(Contem(r.mensagens, "Calculando área minima"));
        // Nada foi montado: as cargas ficaram zeradas, sem NaN.
        for (int d = 1; d <= r.modelo.nGraus(); ++d) {
            ASSERT_EQ(r.modelo.cargaPP[d], 0.0);
            ASSERT_EQ(r.modelo.carga[d][2], 0.0);
        }
    }
}

// Um texto que não é número num campo numérico (antes lido como zero por quem o usava) é
// recusado na leitura das entradas, com o campo e o texto: nenhuma etapa roda, nem o custo.
TEST(VerificarDados, TextoQueNaoENumeroRecusadoAntesDeTodaEtapa) {
    struct TCaso {
        std::function<void(TProjeto&)> estragar;
        TCampoEntrada campo;
        const char* mensagem;
    };
    const TCaso casos[] = {
        {[](TProjeto& p) { p.gamaC = "abc"; }, TCampoEntrada::gamaC,
         "Valor inválido para o peso específico do concreto: \"abc\"."},
        {[](TProjeto& p) { p.wmax = "0,2x"; }, TCampoEntrada::wmax,
         "Valor inválido para a abertura máxima de fissura: \"0,2x\"."},
        {[](TProjeto& p) { p.tipoSobrecarga = "DIS", p.q = ""; }, TCampoEntrada::q,
         "Valor inválido para a força uniformemente distribuida: \"\"."},
        {[](TProjeto& p) { p.normaSuperficieFio = "rugoso"; }, TCampoEntrada::normaSuperficieFio,
         "Valor inválido para a superfície do fio das telas: \"rugoso\"."},
    };
    for (const TCaso& c : casos) {
        TProjeto p;
        c.estragar(p);
        SCOPED_TRACE(c.mensagem);
        TEntradas e;
        const TValidacao lida = LerEntradas(p, e);
        EXPECT_FALSE(lida.ok);
        EXPECT_EQ(lida.campo, c.campo);
        EXPECT_EQ(lida.mensagem, c.mensagem);

        const TExecucao r = Calcular(p);
        EXPECT_FALSE(r.sucesso);
        EXPECT_EQ(r.mensagens, std::vector<std::string>{c.mensagem});
        for (int d = 1; d <= r.modelo.nGraus(); ++d)
            ASSERT_EQ(r.modelo.cargaPP[d], 0.0);

        TProjeto paraOCusto = p;
        const TResultadoCusto custo = CalcularCusto(paraOCusto, TEscolhas{});
        EXPECT_FALSE(custo.ok);
        EXPECT_EQ(custo.mensagem, c.mensagem);
    }
}

TEST(VerificarDados, SemMalhaOCalculoEInterrompido) {
    const TExecucao r = Calcular(TProjeto{}, false);
    EXPECT_FALSE(r.sucesso);
    EXPECT_TRUE(Contem(r.mensagens, "Não há malha válida da seção: confirme a geometria antes de calcular."));
}

TEST(VerificarDados, ValoresNosLimitesDosDialogosSaoAceitos) {
    TProjeto p;
    p.terraplenagemInclinada = true;
    p.i = "30"; // igual a fi
    p.tipoSobrecarga = "RET";
    p.dv = "0,30";
    p.icamentoInclinado = true;
    p.alfa = "179"; // linga aberta: o diálogo aceita até 179
    p.comprimentoOpcao = TComprimento::usuario;
    p.l = "1,50";
    TModelo m = Malhar(p);
    const TEntradas ep = Entradas(p);
    TAnalise a(ep, m);
    EXPECT_TRUE(a.Analisar()) << a.falha;
}

} // namespace
} // namespace tervo
