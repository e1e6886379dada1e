// Dimensionamento pela NBR 6118: a busca dá o mínimo que a enumeração completa dá, a escolha
// atende a toda linha da verificação refeita à parte, e um projeto que nada salva para com
// as linhas nomeadas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calculo/BuscaNorma.h"
#include "calculo/Dimensionador.h"
#include "comum/Exemplos.h"
#include "comum/Malhar.h"

using namespace tervo;
using namespace tervo::teste;

namespace {

const std::array<TListaTela TEscolhas::*, 4> listas = {&TEscolhas::CTelFE, &TEscolhas::CTelFI,
                                                       &TEscolhas::CTelBE, &TEscolhas::CTelBI};

// O menor custo de aço entre todas as escolhas com as telas de `telas` nas quatro listas e
// todas as combinações das opções de barras que o dimensionamento oferece com elas, pela
// sessão e pela verificação completa (nada da busca). Infinito quando nada atende.
double MinimoPorEnumeracao(const TProjeto& p, const std::vector<int>& telas, int& combinacoes) {
    TSessao base(p);
    ProgressoMudo mudo;
    EXPECT_TRUE(base.Calcular(mudo).sucesso());
    double minimo = std::numeric_limits<double>::infinity();
    combinacoes = 0;
    for (int a : telas)
        for (int b : telas)
            for (int c : telas)
                for (int d : telas) {
                    TSessao s = base;
                    const int t[4] = {a, b, c, d};
                    for (size_t k = 0; k < 4; ++k)
                        (s.escolhas.*listas[k]).selecionado = t[k];
                    if (!s.Redimensionar(mudo).sucesso()) continue;
                    std::array<size_t, 7> n{};
                    size_t total = 1;
                    for (int g = 1; g <= nGrupos; ++g)
                        total *= n[static_cast<size_t>(g)] = s.escolhas.barras(g).opcoes.size();
                    for (size_t k = 0; k < total; ++k) {
                        size_t resto = k;
                        for (int g = 1; g <= nGrupos; ++g) {
                            s.escolhas.barras(g).selecionado =
                                static_cast<int>(resto % n[static_cast<size_t>(g)]);
                            resto /= n[static_cast<size_t>(g)];
                        }
                        const TEntradas e = Entradas(s.projeto);
                        TDimensionador(e, s.modelo, s.dim, s.escolhas, mudo).AreasExistentes();
                        ++combinacoes;
                        if (AtendeNorma(s.VerificacaoNormativa()))
                            minimo = std::min(minimo, CustoAco(Entradas(s.projeto), s.escolhas));
                    }
                }
    return minimo;
}

struct TCasoBusca {
    const char* nome;
    TProjeto projeto;
    std::vector<int> telas;
};

TProjeto Padrao(const char* wmax = "0,20", const char* fio = "entalhado") {
    TProjeto p;
    p.wmax = wmax;
    p.normaSuperficieFio = fio;
    CalcularGeometriaCm(p, p.secao);
    return p;
}

TProjeto PadraoQueAncora() {
    TProjeto p = Padrao("0,20", "nervurado");
    p.m = p.mv = "25";
    p.fck = "40,00";
    CalcularGeometriaCm(p, p.secao);
    return p;
}

} // namespace

// A busca, restrita às mesmas telas, acha o mesmo custo mínimo que a enumeração de todas as
// escolhas; a escolha dela atende a toda linha da verificação refeita do zero.
TEST(BuscaNorma, MinimoIgualAoDaEnumeracaoCompleta) {
    const TCasoBusca casos[] = {
        {"padrão", Padrao(), {0, 3, 6}},
        {"padrão com wmax 0,10", Padrao("0,10"), {0, 4, 8, 10}},
        {"seção variável", ProjetoDoExemplo("exemplo_secao_variavel"), {0, 2, 5}},
        {"seção variável, telas grossas", ProjetoDoExemplo("exemplo_secao_variavel"), {5, 8}},
        // Fio entalhado (os quatro acima): as telas internas não ancoram nos 18,5 cm além das
        // seções junto à quina com nenhuma das opções de barras, e nada atende. Fio nervurado:
        // as finas não dão a mínima da quina sem barras (os conjuntos com elas saem pela linha
        // que só lê telas e grupos sem barras).
        {"padrão nervurado", Padrao("0,20", "nervurado"), {0, 5, 6, 9}},
        // As telas internas finas com barras: as que não ancoram com nenhuma opção de barras
        // descartam, antes de dimensionar, os conjuntos com a mesma tela interna (as faces
        // internas não são tracionadas).
        {"padrão nervurado, telas finas", Padrao("0,20", "nervurado"), {0, 1, 2, 4}},
        // Mísulas de 25 e fck 40: as telas e as barras internas ancoram além da quina.
        {"padrão nervurado, mísulas de 25, fck 40", PadraoQueAncora(), {3, 5, 6}},
    };
    for (const TCasoBusca& c : casos) {
        SCOPED_TRACE(c.nome);
        int combinacoes = 0;
        const double esperado = MinimoPorEnumeracao(c.projeto, c.telas, combinacoes);
        EXPECT_GT(combinacoes, 20);

        TSessao s(c.projeto);
        ProgressoMudo mudo;
        ASSERT_TRUE(s.Calcular(mudo).sucesso());
        TOpcoesBusca opcoes;
        opcoes.telas = c.telas;
        const TResultadoBusca r = BuscarArmaduraNorma(s.projeto, s.modelo, s.dim, s.escolhas, opcoes);
        if (!std::isfinite(esperado)) {
            EXPECT_FALSE(r.encontrada);
            continue;
        }
        ASSERT_TRUE(r.encontrada);
        EXPECT_NEAR(CustoAco(Entradas(s.projeto), s.escolhas), esperado, 1e-9 * esperado);
        EXPECT_NEAR(r.custoAco, esperado, 1e-9 * esperado);
        // A escolha deixada na sessão, verificada de novo pelo caminho de sempre.
        const TVerificacaoNormativa v = s.VerificacaoNormativa();
        EXPECT_TRUE(v.executada);
        EXPECT_TRUE(AtendeNorma(v));
        for (const TLinhaNorma& l : v.linhas)
            EXPECT_TRUE(l.atende || !LinhaExigida(l)) << l.item << " " << l.local;
        // As listas de barras são as que o resumo refaz com aquelas telas.
        TSessao refeita = s;
        ASSERT_TRUE(refeita.Redimensionar(mudo).sucesso());
        for (int g = 1; g <= nGrupos; ++g)
            EXPECT_EQ(refeita.escolhas.barras(g).opcoes, s.escolhas.barras(g).opcoes);
    }
}

// No modo da norma o comando Calcular termina com a escolha da busca, que atende a tudo e
// custa menos que a dos critérios (o projeto padrão atende com telas mais leves).
TEST(BuscaNorma, CalcularNoModoDaNorma) {
    TProjeto p = Padrao();
    // Fio nervurado: com o entalhado as telas internas não ancoram nos 18,5 cm além das seções
    // junto à quina. Mísulas de 25 e fck 40: as telas e as barras internas ancoram com folga.
    p.normaSuperficieFio = "nervurado";
    p.m = p.mv = "25";
    p.fck = "40,00";
    CalcularGeometriaCm(p, p.secao);
    TSessao criterios(p);
    ProgressoMudo mudo;
    ASSERT_TRUE(criterios.Calcular(mudo).sucesso());
    p.modo = "norma";
    TSessao norma(p);
    const TResultadoSessao r = norma.Calcular(mudo);
    ASSERT_TRUE(r.sucesso());
    EXPECT_EQ(r.mensagens.back(), textoEtapaNorma);
    EXPECT_TRUE(AtendeNorma(norma.VerificacaoNormativa()));
    EXPECT_LE(CustoAco(Entradas(norma.projeto), norma.escolhas),
              CustoAco(Entradas(criterios.projeto), criterios.escolhas));
    const auto governa = LinhasQueGovernam(norma.VerificacaoNormativa());
    ASSERT_TRUE(governa[0].existe);
    EXPECT_TRUE(governa[0].atende);
    EXPECT_LE(governa[0].razao, 1.0);
}

// Um projeto que nenhuma armadura salva (a cortante da parede sem armadura transversal e a
// ductilidade da base não dependem das barras) para como uma etapa: as mensagens nomeiam as
// verificações e os lugares, e a sessão fica com a escolha dos critérios.
TEST(BuscaNorma, NadaAtendeParaComAsLinhasNomeadas) {
    TProjeto p = ProjetoDoExemplo("exemplo_falha_cortante");
    p.q = "250,00"; // o cálculo descrito termina; a norma não
    // Fio nervurado: com o entalhado nenhuma tela interna ancora nos 18,5 cm além da quina e a
    // busca para antes de tentar as barras.
    p.normaSuperficieFio = "nervurado";
    CalcularGeometriaCm(p, p.secao);
    TSessao criterios(p);
    ProgressoMudo mudo;
    ASSERT_TRUE(criterios.Calcular(mudo).sucesso());
    ASSERT_FALSE(AtendeNorma(criterios.VerificacaoNormativa()));
    p.modo = "norma";
    TSessao s(p);
    const TResultadoSessao r = s.Calcular(mudo);
    EXPECT_FALSE(r.sucesso());
    EXPECT_EQ(r.parada, TEtapaCalculo::norma);
    const std::vector<std::string> motivos = r.Motivos();
    ASSERT_FALSE(motivos.empty());
    EXPECT_EQ(motivos.front(),
              "Nenhuma escolha de telas e barras atende a todas as verificações da NBR 6118:2014");
    bool nomeada = false, tentativa = false;
    for (const std::string& m : motivos) {
        nomeada |= m.rfind("Não atende em nenhuma tentativa: ", 0) == 0;
        tentativa |= m.rfind("Melhor tentativa, não atende: ", 0) == 0;
    }
    EXPECT_TRUE(nomeada);
    EXPECT_TRUE(tentativa);
    EXPECT_EQ(s.escolhas, criterios.escolhas);

    // O padrão de fio entalhado: cada tela interna da parede falha na ancoragem com todas as
    // opções de barras, e isso prova que nada atende sem percorrer os conjuntos; as mensagens
    // dizem a linha da prova e a tentativa mais barata (não a melhor, que não foi procurada).
    TProjeto entalhado = Padrao();
    entalhado.modo = "norma";
    TSessao e(entalhado);
    const TResultadoSessao re = e.Calcular(mudo);
    EXPECT_FALSE(re.sucesso());
    const std::vector<std::string> me = re.Motivos();
    ASSERT_GE(me.size(), 3u);
    EXPECT_EQ(me[0], "Nenhuma escolha de telas e barras atende a todas as verificações da NBR 6118:2014");
    EXPECT_EQ(
        me[1].rfind("Não atende em nenhuma tentativa: ancoragem (9.4.2.4, 9.4.2.5)  Parede junto à quina "
                    "(an2), face interna, tela da parede (FI) φ 3,8 mm",
                    0),
        0u)
        << me[1];
    bool barata = false, melhor = false;
    for (const std::string& m : me) {
        barata |= m.rfind("Tentativa mais barata, não atende: ", 0) == 0;
        melhor |= m.rfind("Melhor tentativa", 0) == 0;
    }
    EXPECT_TRUE(barata);
    EXPECT_FALSE(melhor);
}

// Com a espessura máxima, o projeto que nenhuma armadura salva na espessura dele sobe até a
// seção mais barata que atende; o projeto da sessão fica com a espessura adotada.
TEST(BuscaNorma, BuscaDaEspessura) {
    TProjeto p = ProjetoDoExemplo("exemplo_falha_cortante");
    p.q = "250,00";
    p.varAcima = "60,00";               // listas de barras com folga para a flexão com a armadura adotada
    p.normaSuperficieFio = "nervurado"; // a ancoragem das telas entalhadas não atenderia
    // fck 50: com as mísulas de 15 as telas e as barras internas terminam 18,5 cm além das
    // seções junto à quina, em qualquer espessura; com fck 30 a 45 as barras que a carga pede
    // ali não ancoram nesse comprimento, e com fck 70 a seção de 15 cm já atende.
    p.fck = "50,00";
    p.modo = "norma";
    // Com a flexão pela armadura adotada e a fissuração na quina, 20 cm já não bastam.
    p.espessuraMaxima = "30";
    p.passoEspessura = "5";
    CalcularGeometriaCm(p, p.secao);
    TSessao s(p);
    ProgressoMudo mudo;
    const TResultadoSessao r = s.Calcular(mudo);
    ASSERT_TRUE(r.sucesso()) << testing::PrintToString(r.Motivos());
    EXPECT_GE(std::stod(s.projeto.h), 20);
    EXPECT_EQ(s.projeto.hb, s.projeto.h);
    EXPECT_TRUE(ModoNorma(s.projeto));
    EXPECT_TRUE(AtendeNorma(s.VerificacaoNormativa()));
    ASSERT_FALSE(r.Motivos().empty());
    EXPECT_EQ(r.Motivos().back(),
              "Nenhuma armadura atendia na seção do projeto; adotadas as espessuras h = " + s.projeto.h +
                  " cm e hb = " + s.projeto.hb + " cm e o mesmo concreto");
}

TEST(BuscaNorma, ClassesDoConcreto) {
    std::vector<TClasseConcreto> c;
    std::string erro;
    ASSERT_TRUE(LerClassesConcreto("35=185,00; 40=200", c, erro));
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[1].fck, 40);
    EXPECT_EQ(c[1].preco, 200);
    EXPECT_TRUE(LerClassesConcreto("", c, erro));
    EXPECT_TRUE(c.empty());
    EXPECT_FALSE(LerClassesConcreto("35:185", c, erro));
    EXPECT_FALSE(erro.empty());
    EXPECT_FALSE(LerClassesConcreto("10=100", c, erro));
}

// A busca descarta sem dimensionar os conjuntos com as mesmas telas que uma linha lê e as
// outras maiores quando os grupos que ela lê estão sem barras: vale porque mais tela (na
// própria face ou comprimida, na outra) nunca põe barras num grupo que estava sem. Conferido
// em todos os pares ordenados de uma grade de telas do padrão e dos exemplos.
TEST(BuscaNorma, MaisTelaNuncaPoeBarrasNumGrupoSemBarras) {
    TProjeto veiculo = ProjetoDoExemplo("exemplo_veiculo_agua");
    for (const TProjeto& p : {Padrao(), veiculo, ProjetoDoExemplo("exemplo_secao_variavel")}) {
        TSessao s(p);
        ProgressoMudo mudo;
        ASSERT_TRUE(s.Calcular(mudo).sucesso());
        const int grade[] = {0, 3, 6, 10};
        std::vector<std::pair<std::array<int, 4>, std::array<bool, 7>>> feitos;
        const TEntradas entradas = Entradas(s.projeto);
        for (int a : grade)
            for (int b : grade)
                for (int c : grade)
                    for (int d : grade) {
                        TDimensionamento dim = s.dim;
                        TEscolhas e = s.escolhas;
                        const std::array<int, 4> t = {a, b, c, d};
                        for (size_t k = 0; k < 4; ++k)
                            (e.*listas[k]).selecionado = t[k];
                        TDimensionador dimensionador(entradas, s.modelo, dim, e, mudo);
                        dimensionador.DimensionarFlexao();
                        if (!s.modelo.processamentoInterrompido) dimensionador.VerificarAreaMinima();
                        if (!s.modelo.processamentoInterrompido) dimensionador.EscolherBarras();
                        const bool ok = !s.modelo.processamentoInterrompido;
                        s.modelo.processamentoInterrompido = false;
                        if (!ok) continue;
                        std::array<bool, 7> sem{};
                        for (int g = 1; g <= nGrupos; ++g)
                            sem[static_cast<size_t>(g)] =
                                e.barras(g).opcoes == std::vector<std::string>{textoSemBarras};
                        feitos.push_back({t, sem});
                    }
        ASSERT_GT(feitos.size(), 100u);
        for (const auto& [t, sem] : feitos)
            for (const auto& [u, semU] : feitos) {
                bool acima = true;
                for (size_t k = 0; k < 4; ++k)
                    acima &= u[k] >= t[k];
                if (!acima) continue;
                for (int g = 1; g <= nGrupos; ++g)
                    EXPECT_TRUE(!sem[static_cast<size_t>(g)] || semU[static_cast<size_t>(g)])
                        << "grupo " << g << ": " << testing::PrintToString(t) << " → "
                        << testing::PrintToString(u);
            }
    }
}
