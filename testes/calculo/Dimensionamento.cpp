// Dimensionamento sobre modelos montados à mão: catálogos e área mínima, flexão, barras,
// cortante e fissuração, com os números dos exemplos trabalhados.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calculo/Dimensionador.h"
#include "calculo/Numero.h"
#include "calculo/Validacao.h"

using namespace tervo;

namespace {

struct ProgressoTeste : Progresso {
    std::vector<std::string> mensagens;
    int atualizacoes = 0;
    void mensagem(std::string_view t) override { mensagens.emplace_back(t); }
    void atualizar() override { ++atualizacoes; }
    void pausar(int) override {}
};

// Modelo pequeno: 10 elementos, seções em nós fixos, todos os esforços nulos até o teste
// escrever os que importam. Projeto com os valores iniciais (seção 300 × 200, h = m = 15).
struct Bancada {
    TProjeto projeto;
    TModelo modelo;
    TDimensionamento dim;
    TEscolhas escolhas;
    ProgressoTeste progresso;
    // O dimensionador lê as entradas por referência: um teste que muda os textos do projeto
    // as relê com Reler() (os materiais ficam os do projeto inicial).
    TEntradas entradas = Lidas(projeto);
    TDimensionador d{entradas, modelo, dim, escolhas, progresso};
    void Reler() { entradas = Lidas(projeto); }
    static TEntradas Lidas(const TProjeto& p) {
        TEntradas e;
        EXPECT_TRUE(LerEntradas(p, e).ok);
        return e;
    }

    explicit Bancada(int nCasos = 3) {
        TModelo& m = modelo;
        m.nCasos = nCasos;
        m.nElementos = 10;
        m.nNos = 11;
        m.an1 = 2, m.an2 = 3, m.an3 = 4, m.an4 = 5, m.an5 = 7;
        for (Mrea* a : {&m.MomI, &m.NorI, &m.CorI})
            a->Dimensionar(m.nElementos, 3);
        m.desloc.Dimensionar(3 * m.nNos, 3);
        for (TListaTela* t : {&escolhas.CTelFE, &escolhas.CTelFI, &escolhas.CTelBE, &escolhas.CTelBI})
            t->selecionado = 4; // L246
    }
    void Barras(int g, std::string texto) { escolhas.barras(g) = TListaBarras{{std::move(texto)}, 0}; }
};

const TMateriais padrao = TMateriais::De(30, 1.4, 1.15);

} // namespace

// --- Catálogos e área mínima -------------------------------------------------------------

TEST(Catalogos, TelasEBarrasComoTabeladas) {
    const double areas[] = {1.13, 1.38, 1.59, 1.96, 2.46, 2.83, 3.35, 3.96, 5.03, 6.36, 7.85};
    const double fios[] = {3.8, 4.2, 4.5, 5.0, 5.6, 6.0, 8.0, 7.1, 8.0, 9.0, 10.0};
    for (size_t i = 0; i < 11; ++i) {
        EXPECT_DOUBLE_EQ(catalogoTelas[i].areaLong, areas[i]) << i;
        EXPECT_DOUBLE_EQ(catalogoTelas[i].diametroLongMm, fios[i]) << i;
    }
    EXPECT_STREQ(catalogoTelas[0].designacao, "L113");
    EXPECT_STREQ(catalogoTelas[10].designacao, "L785");
    // Áreas das barras truncadas, não arredondadas: π·0,63²/4 = 0,31172...
    EXPECT_DOUBLE_EQ(tabelaBarras[1].areaBarra, 0.3117);
    EXPECT_DOUBLE_EQ(tabelaBarras[6].areaBarra, 3.1416);
    EXPECT_EQ(textoSemBarras, std::string(54, '-'));
}

TEST(AreaMinima, ArredondaAQuatroCasasEPreselecionaTelas) {
    // 3,5·20·(3/1,4)/(60/1,15) = 2,8749..., logo abaixo de 2,88.
    EXPECT_DOUBLE_EQ(TDimensionador::AreaMinima(20, padrao), 2.875);
    // 3,5·15·(3/1,4)/(60/1,15) = 2,15625 exatamente no meio: vai para longe do zero.
    EXPECT_DOUBLE_EQ(TDimensionador::AreaMinima(15, padrao), 2.1563);

    struct Caso {
        double hp, hb;
        int parede, base;
    };
    const Caso casos[] = {
        {15, 20, 4, 6},  // 2,1563 -> L246; 2,875 -> L335
        {15, 15, 4, 4},  // as duas regiões com a mesma tela
        {60, 20, 10, 6}, // 8,625 passa de 7,85: fica a maior tela
        {1, 1, 0, 0},    // mínima pequena: a primeira tela
    };
    for (const Caso& c : casos) {
        Bancada b;
        b.projeto.secao.hp = c.hp;
        b.projeto.secao.hb = c.hb;
        b.Reler();
        b.d.CalcularAreaMinima();
        EXPECT_EQ(b.escolhas.CTelFE.selecionado, c.parede) << c.hp;
        EXPECT_EQ(b.escolhas.CTelFI.selecionado, c.parede) << c.hp;
        EXPECT_EQ(b.escolhas.CTelBE.selecionado, c.base) << c.hb;
        EXPECT_EQ(b.escolhas.CTelBI.selecionado, c.base) << c.hb;
    }
}

// --- Flexão -----------------------------------------------------------------------------

TEST(Flexao, EspessuraDaQuina) {
    EXPECT_NEAR(TDimensionador::EspessuraQuina(15, 15, 15, 15), 45 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(TDimensionador::EspessuraQuina(0, 0, 15, 20), 15.0 * 20 / 25, 1e-12);
    // mh pesa com hb e mv com hp: (18·10 + 20·20 + 18·20)/√(18² + 20²)
    EXPECT_NEAR(TDimensionador::EspessuraQuina(20, 10, 18, 20), 940 / std::sqrt(724.0), 1e-12);
}

TEST(Flexao, TensaoDoAcoNasDuasClasses) {
    const double fyd = 60 / 1.15, Es = TMateriais::Es;
    const double fyd50 = 50 / 1.15;
    struct Caso {
        char classe;
        double f, eps, sigma;
    };
    const Caso casos[] = {
        {'A', fyd50, 0.001, 21.0},
        {'A', fyd50, -0.001, -21.0},
        {'A', fyd50, 0.01, fyd50},
        {'A', fyd50, -0.01, -fyd50},
        {'B', fyd, 0.001, 21.0},
        {'B', fyd, 0.7 * fyd / Es, 0.7 * fyd},
        {'B', fyd, fyd / Es + 0.002, fyd},
        {'B', fyd, -(fyd / Es + 0.002), -fyd},
        {'B', fyd, 0.02, fyd},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(TDimensionador::TensaoAco(c.classe, c.f, c.eps), c.sigma, 1e-9)
            << c.classe << " " << c.eps;
    // No trecho curvo a tensão inverte ε = σ/Es + (σ/fyd − 0,7)²/45.
    for (double eps : {0.0025, 0.003, 0.004, -0.0035}) {
        const double s = TDimensionador::TensaoAco('B', fyd, eps);
        const double volta =
            s / Es + std::copysign((std::fabs(s) / fyd - 0.7) * (std::fabs(s) / fyd - 0.7) / 45, eps);
        EXPECT_NEAR(volta, eps, 1e-12) << eps;
    }
}

TEST(Flexao, ResiduoSaltaNoLimiteDosDominios2e3) {
    // As fórmulas do domínio 2 dão εc = 3,5007‰ em ξ = 0,2593; o salto de alguns
    // milionésimos fica na função.
    const TSecaoAdimensional s = TDimensionador::Adimensionalizar(padrao, 15, 3, 0, 0, 0, 0);
    TEstadoSecao st;
    const double antes = TDimensionador::EquilibrioMomento(s, 0.2593, st);
    EXPECT_GT(st.epsC, 0.0035);
    EXPECT_DOUBLE_EQ(st.epsS, 0.01);
    const double depois = TDimensionador::EquilibrioMomento(s, std::nextafter(0.2593, 1.0), st);
    EXPECT_DOUBLE_EQ(st.epsC, 0.0035);
    EXPECT_DOUBLE_EQ(st.beta, 0.80953);
    EXPECT_GT(std::fabs(antes - depois), 1e-6);
    EXPECT_LT(std::fabs(antes - depois), 1e-4);
}

TEST(Flexao, SecaoSemTelasNoDominio3TemFormaFechada) {
    // Sem telas nem normal, ξ = 0,4 no domínio 3: μ = 0,85·β·ξ·(1 − k·ξ) e o aço escoa
    // (εs = 3,5‰·0,6/0,4 = 5,25‰), logo As = 0,85·β·ξ·b·d·fcd/fyd50.
    const double beta = 0.80953, k = 0.416, xi = 0.4, d = 12;
    const double mu = 0.85 * beta * xi * (1 - k * xi);
    const double M = mu * 100 * d * d * padrao.fcd;
    const TResultadoSecao r = TDimensionador::DimensionarSecao(padrao, 15, 3, 0, M, 0, 0);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.xi, xi, 1e-8);
    EXPECT_NEAR(r.As, 0.85 * beta * xi * 100 * d * padrao.fcd / padrao.fyd50, 1e-6);
    // Uma tração acrescenta N/fyd50 de aço; uma compressão tira.
    const TResultadoSecao t = TDimensionador::DimensionarSecao(padrao, 15, 3, 10, M, 0, 0);
    EXPECT_NEAR(t.As - r.As, 10 / padrao.fyd50, 1e-6);
}

TEST(Flexao, MomentoAlemDaSecaoParaComAsMensagensDosDominios) {
    Bancada b;
    b.dim.asGrupo = {0, 1, 2, 3, 4, 5, 6};
    b.modelo.MomI[b.modelo.an1][2] = 50000; // μ ≈ 1,6
    b.d.DimensionarFlexao();
    EXPECT_TRUE(b.modelo.processamentoInterrompido);
    EXPECT_EQ(b.progresso.mensagens,
              (std::vector<std::string>{"O dimensionamento está fora dos domínios 2, 3 ou 4",
                                        "Aumente a espessura e recalcule",
                                        // Na linha seguinte, onde: a seção, a face e o caso.
                                        "Na seção an1 (meio da parede), face tracionada externa, caso 2 "
                                        "(combinação 1)."}));
    EXPECT_GE(b.progresso.atualizacoes, 1);
    // Os grupos ficam como estavam; nenhum caso seguinte é dimensionado.
    EXPECT_EQ(b.dim.asGrupo, (std::array<double, 7>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(Flexao, CadaSecaoUsaSuaEspessuraCoberturaETelas) {
    // Telas distintas por face para que uma troca de face ou de seção apareça.
    struct Caso {
        int secao;
        double M;
        double t, c, Acomp, Atrac;
        int face;
    };
    const double FE = 2.46, FI = 1.96, BE = 3.35, BI = 1.59;
    const double tq = 45 / std::sqrt(2.0);
    const Caso casos[] = {
        {1, 3000, 15, 3, FI, FE, 0},        {1, -3000, 15, 3, FE, FI, 1},
        {2, 4000, 15, 3, FI, FE + BE, 0},   {2, -3000, 15, 3, FE + BE, FI, 1},
        {3, 12000, tq, 3.5, 0, FE + BE, 0}, {3, -9000, tq, 3.5, FE + BE, 0, 1},
        {4, 4000, 15, 3, BI, FE + BE, 0},   {4, -3000, 15, 3, FE + BE, BI, 1},
        {5, 3000, 15, 3, BI, BE, 0},        {5, -3000, 15, 3, BE, BI, 1},
    };
    for (const Caso& c : casos) {
        Bancada b;
        b.escolhas.CTelFE.selecionado = 4;
        b.escolhas.CTelFI.selecionado = 3;
        b.escolhas.CTelBE.selecionado = 6;
        b.escolhas.CTelBI.selecionado = 2;
        const int no[] = {0, b.modelo.an1, b.modelo.an2, b.modelo.an3, b.modelo.an4, b.modelo.an5};
        b.modelo.MomI[no[c.secao]][2] = c.M;
        b.modelo.NorI[no[c.secao]][2] = -12.345; // lido com 2 casas: -12,35
        b.d.DimensionarFlexao();
        ASSERT_FALSE(b.modelo.processamentoInterrompido) << c.secao;
        const TResultadoSecao r =
            TDimensionador::DimensionarSecao(padrao, c.t, c.c, -12.35, std::fabs(c.M), c.Acomp, c.Atrac);
        ASSERT_GT(r.As, 0) << "o caso deve pedir barras: " << c.secao << " " << c.M;
        EXPECT_DOUBLE_EQ(b.dim.asSecao[c.secao][c.face], Arredondar(r.As, 2)) << c.secao << " " << c.M;
        EXPECT_EQ(b.dim.asSecao[c.secao][1 - c.face], 0) << "a outra face não muda";
    }
}

TEST(Flexao, MaiorCasoVenceTelasBastamEMomentoNuloNaoConta) {
    Bancada b;
    TModelo& m = b.modelo;
    // an5: o caso 2 pede mais que o 1 e o 3; o içamento entra como os outros.
    m.MomI[m.an5][1] = 2500, m.MomI[m.an5][2] = 3200, m.MomI[m.an5][3] = 2800;
    m.MomI[m.an1][2] = 300;    // as telas bastam: As negativo, fica 0
    m.MomI[m.an2][3] = -0.004; // arredonda a 0,00: seção pulada
    m.NorI[m.an2][3] = 500;
    b.d.DimensionarFlexao();
    ASSERT_FALSE(m.processamentoInterrompido);
    const double esperado = TDimensionador::DimensionarSecao(padrao, 15, 3, 0, 3200, 2.46, 2.46).As;
    EXPECT_DOUBLE_EQ(b.dim.asSecao[5][0], Arredondar(esperado, 2));
    EXPECT_EQ(b.dim.asSecao[1][0], 0);
    EXPECT_LT(TDimensionador::DimensionarSecao(padrao, 15, 3, 0, 300, 2.46, 2.46).As, 0);
    EXPECT_EQ(b.dim.asSecao[2][1], 0);
    // Grupos: BE = an5 externa, telas da quina somadas, nada de tela interna na quina.
    EXPECT_DOUBLE_EQ(b.dim.asGrupo[grupoBE], b.dim.asSecao[5][0]);
    EXPECT_DOUBLE_EQ(b.dim.telaGrupo[grupoQE], 2.46 + 2.46);
    EXPECT_EQ(b.dim.telaGrupo[grupoQI], 0);
    EXPECT_DOUBLE_EQ(b.dim.totalGrupo[grupoBE], 2.46 + b.dim.asSecao[5][0]);
}

TEST(Flexao, GruposTomamOMaximoDasSecoes) {
    Bancada b;
    TModelo& m = b.modelo;
    m.MomI[m.an1][2] = -3000, m.MomI[m.an2][2] = -3500; // FI: máximo de an1 e an2 internas
    m.MomI[m.an2][3] = 4000, m.MomI[m.an3][3] = 9000, m.MomI[m.an4][3] = 5000; // QE
    m.MomI[m.an4][2] = -3300, m.MomI[m.an5][2] = -3100;                        // BI
    b.d.DimensionarFlexao();
    const auto& as = b.dim.asSecao;
    EXPECT_DOUBLE_EQ(b.dim.asGrupo[grupoFI], std::max(as[1][1], as[2][1]));
    EXPECT_DOUBLE_EQ(b.dim.asGrupo[grupoFI], as[2][1]);
    EXPECT_DOUBLE_EQ(b.dim.asGrupo[grupoQE], std::max({as[2][0], as[3][0], as[4][0]}));
    EXPECT_DOUBLE_EQ(b.dim.asGrupo[grupoBI], std::max(as[4][1], as[5][1]));
    EXPECT_GT(b.dim.asGrupo[grupoBI], 0);
}

// --- Área mínima por espessura, barras e áreas existentes ---------------------------------

TEST(AreaMinimaPorEspessura, ElevaSoOsGruposAbaixoDaMinima) {
    Bancada b;
    b.dim.telaGrupo = {0, 1.96, 2.46, 4.92, 0, 2.46, 2.46};
    b.dim.totalGrupo = {0, 2.0, 2.46, 6.0, 0.64, 2.46, 2.46};
    b.dim.asGrupo = {0, 0.04, 0, 1.08, 0.64, 0, 0};
    b.d.VerificarAreaMinima();
    EXPECT_NEAR(b.dim.asGrupo[grupoFE], 2.1563 - 1.96, 1e-12); // 2,00 < 2,1563
    EXPECT_EQ(b.dim.asGrupo[grupoFI], 0);                      // telas cobrem
    EXPECT_DOUBLE_EQ(b.dim.asGrupo[grupoQE], 1.08);            // 6,00 > 3,0494
    EXPECT_DOUBLE_EQ(b.dim.asGrupo[grupoQI], 3.0494);          // mínima da face da mísula √450
    EXPECT_DOUBLE_EQ(b.dim.totalGrupo[grupoFE], 2.0);          // o total não muda

    Bancada semMisula;
    semMisula.projeto.secao.mh = semMisula.projeto.secao.mv = 0;
    semMisula.Reler();
    semMisula.dim.asGrupo[grupoQI] = 0.64;
    semMisula.dim.totalGrupo[grupoQI] = 0.64;
    semMisula.d.VerificarAreaMinima();
    EXPECT_DOUBLE_EQ(semMisula.dim.asGrupo[grupoQI], 0.64);
}

namespace {
std::vector<std::string> OpcoesPara(double As, const std::string& abaixo = "5,00",
                                    const std::string& acima = "15,00", int grupo = grupoFE,
                                    bool* interrompido = nullptr) {
    Bancada b;
    b.projeto.varAbaixo = abaixo;
    b.projeto.varAcima = acima;
    b.Reler();
    b.dim.asGrupo[grupo] = As;
    b.d.EscolherBarras();
    if (interrompido) *interrompido = b.modelo.processamentoInterrompido;
    EXPECT_EQ(b.escolhas.barras(grupo).opcoes, b.dim.opcoesBarras[static_cast<size_t>(grupo)]);
    EXPECT_EQ(b.escolhas.barras(grupo).selecionado, b.escolhas.barras(grupo).opcoes.empty() ? -1 : 0);
    return b.escolhas.barras(grupo).opcoes;
}
} // namespace

TEST(EscolherBarras, TextosDasOpcoes) {
    // Seção inicial: FE com 200 + 15 − 2·3,5 = 208 cm; a mínima soma 15 + 15 + 30 − 3,5.
    EXPECT_EQ(OpcoesPara(3.00), (std::vector<std::string>{
                                    "10 d6,3 c=208cm  -  (3,9% acima)", "6 d8,0 c=208cm  -  (0,52% acima)",
                                    "4 d10,0 c=208cm  -  (4,71% acima)", // 3 barras ficam 21,47% abaixo
                                }));
    // Só é aceita quando varAcima ≥ 4,71.
    EXPECT_EQ(OpcoesPara(3.00, "5,00", "4,70").size(), 2u);
    // Muito pouca área: todo diâmetro passa da variação e sobra a mínima; 264,5 cm vira 265.
    EXPECT_EQ(OpcoesPara(0.10), (std::vector<std::string>{"3 d6,3 c=265cm  -  minima"}));
    EXPECT_EQ(OpcoesPara(0.10, "5,00", "15,00", grupoBE),
              (std::vector<std::string>{"3 d6,3 c=436cm  -  minima"}));
    EXPECT_EQ(OpcoesPara(1.5, "0,00", "0,00"), (std::vector<std::string>{"5 d6,3 c=265cm  -  minima"}));
    // Área nula ou negativa: só os hífens.
    EXPECT_EQ(OpcoesPara(0), (std::vector<std::string>{textoSemBarras}));
    EXPECT_EQ(OpcoesPara(-1.2), (std::vector<std::string>{textoSemBarras}));
}

TEST(EscolherBarras, EspacamentosDe5a34cm) {
    struct Caso {
        double As;
        const char* opcao; // primeira opção esperada, "" quando o 6,3 não dá opção
    };
    const Caso casos[] = {
        {20 * 0.3117, "20 d6,3 c=208cm  -  (0% abaixo)"}, // 5,00 cm
        {3 * 0.3117, "3 d6,3 c=208cm  -  (0% abaixo)"},   // 33,33 cm
        {21 * 0.3117, ""},                                // 4,76 cm: nem 21 nem 22
    };
    for (const Caso& c : casos) {
        const auto opcoes = OpcoesPara(c.As);
        const bool tem63 = !opcoes.empty() && opcoes[0].find("d6,3") != std::string::npos;
        if (*c.opcao) {
            ASSERT_TRUE(tem63) << c.As;
            EXPECT_EQ(opcoes[0], c.opcao);
        } else {
            EXPECT_FALSE(tem63) << c.As;
        }
    }
    // Duas barras de 16 mm cobririam exatamente, mas a 50 cm; três passam de 15%.
    for (const auto& o : OpcoesPara(2 * 2.0106))
        EXPECT_EQ(o.find("d16,0"), std::string::npos) << o;
}

TEST(EscolherBarras, GrupoSemOpcaoAcimaDeCincoBarrasFinasParaOCalculo) {
    bool interrompido = false;
    Bancada b;
    b.projeto.varAbaixo = b.projeto.varAcima = "0,00";
    b.Reler();
    b.dim.asGrupo = {0, 0, 0, 2.0, 0, 0, 0};
    b.d.EscolherBarras();
    EXPECT_TRUE(b.modelo.processamentoInterrompido);
    EXPECT_EQ(b.progresso.mensagens,
              (std::vector<std::string>{"Problema na escolha das barras de aço",
                                        "Aumente a variação para cálculo das barras"}));
    EXPECT_TRUE(b.escolhas.CBarQE.opcoes.empty());
    EXPECT_EQ(b.escolhas.CBarQE.selecionado, -1);
    // Os outros grupos foram preenchidos mesmo assim.
    EXPECT_EQ(b.escolhas.CBarFE.opcoes, (std::vector<std::string>{textoSemBarras}));
    OpcoesPara(5 * 0.3117, "0,00", "0,00", grupoFE, &interrompido);
    EXPECT_FALSE(interrompido);
}

TEST(AreasExistentes, LeTodaFormaDeTextoEMontaAsSomas) {
    const double pi = std::numbers::pi;
    struct Caso {
        const char* texto;
        double area;
    };
    const Caso casos[] = {
        {"7 d8,0 c=415cm  -  (3,5% abaixo)", 7 * pi * 0.8 * 0.8 / 4},
        {"12 d16,0 c=113cm  -  (1,83% abaixo)", 12 * pi * 1.6 * 1.6 / 4},
        {"4 d10,0 c=415cm  -  (4,71% acima)", 4 * pi * 1.0 / 4},
        {"3 d6,3 c=265cm  -  minima", 3 * pi * 0.63 * 0.63 / 4},
        {"------------------------------------------------------", 0},
        {"", 0},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(AreaOpcaoBarras(c.texto), c.area, 1e-13) << c.texto;

    Bancada b;
    b.escolhas.CTelFE.selecionado = 4;  // 2,46
    b.escolhas.CTelFI.selecionado = 3;  // 1,96
    b.escolhas.CTelBE.selecionado = 6;  // 3,35
    b.escolhas.CTelBI.selecionado = -1; // sem seleção: nada
    b.Barras(grupoFE, "10 d6,3 c=208cm  -  (3,9% acima)");
    b.Barras(grupoFI, "6 d8,0 c=200cm  -  (0,52% acima)");
    b.Barras(grupoQE, "4 d10,0 c=113cm  -  (4,71% acima)");
    b.Barras(grupoQI, "3 d12,5 c=84cm  -  (0% abaixo)"); // não entra em nenhuma soma
    b.Barras(grupoBE, textoSemBarras);
    b.escolhas.CBarBI = TListaBarras{{"3 d6,3 c=307cm  -  minima"}, -1};
    b.d.AreasExistentes();
    const double bFE = 10 * pi * 0.63 * 0.63 / 4, bFI = 6 * pi * 0.64 / 4, bQE = pi;
    EXPECT_NEAR(b.dim.asQuinaFlancoExt, 2.46 + bFE + 3.35 + bQE, 1e-12);
    EXPECT_NEAR(b.dim.asQuinaBaseExt, 3.35 + 0 + 2.46 + bQE, 1e-12);
    EXPECT_NEAR(b.dim.asFlancoInt, 1.96 + bFI, 1e-12);
    EXPECT_EQ(b.dim.asBaseInt, 0);
    EXPECT_DOUBLE_EQ(b.dim.asBaseExt, 3.35);
}

// --- Cortante ---------------------------------------------------------------------------

TEST(Cortante, ResistenciaDoExemplo) {
    // fctm = 0,28965, τRd = 0,041378, d = 12, k = 1,48, ρ1 = 0,00205.
    EXPECT_NEAR(TDimensionador::ResistenciaCortante(30, 1.4, 15, 3, 2.46), 94.2, 0.05);
    const double tau = 0.25 * 0.8 * (0.3 * std::pow(30.0, 2.0 / 3) / 10) / 1.4;
    // d ≥ 60 cm: k = 1.
    EXPECT_NEAR(TDimensionador::ResistenciaCortante(30, 1.4, 70, 3, 10),
                tau * 1 * (1.2 + 40.0 * 10 / 6700) * 6700, 1e-9);
    // ρ1 limitado a 0,02: qualquer área acima de 0,02·b·d resiste igual.
    const double teto = TDimensionador::ResistenciaCortante(30, 1.4, 15, 3, 24);
    EXPECT_NEAR(teto, tau * 1.48 * 2.0 * 1200, 1e-9);
    EXPECT_DOUBLE_EQ(TDimensionador::ResistenciaCortante(30, 1.4, 15, 3, 500), teto);
}

TEST(Cortante, FaceTracionadaPeloDeslocamentoDoTopo) {
    const double vExt = TDimensionador::ResistenciaCortante(30, 1.4, 15, 3, 2.46 + 2.46);
    const double vInt = TDimensionador::ResistenciaCortante(30, 1.4, 15, 3, 2.46);
    const double vNada = TDimensionador::ResistenciaCortante(30, 1.4, 15, 3, 0);
    const double entreIntExt = (vExt + vInt) / 2, entreNadaInt = (vInt + vNada) / 2;
    struct Caso {
        double x; // deslocamento do nó 1 no caso 2
        double V; // cortante do elemento an2 no caso 2
        bool falha;
    };
    const Caso casos[] = {
        {0.01, -entreIntExt, false}, // externa: 4,92 resiste
        {-0.01, entreIntExt, true},  // interna: só 2,46
        {-0.01, entreNadaInt, false},
        {0.0000004, entreNadaInt, true}, // 0,000000 com 6 casas: nenhuma armadura
        {0.0, vNada, false},             // |V| = VRd1 passa
    };
    for (const Caso& c : casos) {
        Bancada b(2);
        b.modelo.desloc[1][2] = c.x;
        b.modelo.CorI[b.modelo.an2][2] = c.V;
        b.d.VerificarCortante();
        EXPECT_EQ(b.modelo.processamentoInterrompido, c.falha) << c.x << " " << c.V;
        if (c.falha) {
            EXPECT_EQ(b.progresso.mensagens,
                      (std::vector<std::string>{"Problema com a força cortante no flanco",
                                                "Aumente a espessura e recalcule"}));
        }
    }
}

TEST(Cortante, OrdemDasVerificacoes) {
    const double grande = 1e4;
    struct Caso {
        int nCasos, elementoCaso; // elemento: 2 = an2, 4 = an4 − 1
        int caso;
        const char* mensagem; // "" quando passa
    };
    const Caso casos[] = {
        {3, 4, 1, "Problema com a força cortante na base"}, // içamento
        {3, 2, 2, "Problema com a força cortante no flanco"},
        {3, 4, 2, "Problema com a força cortante na base"},
        {3, 2, 3, "Problema com a força cortante no flanco"},
        {3, 4, 3, "Problema com a força cortante na base"},
        {2, 2, 3, ""}, // sem água interna o caso 3 não é verificado
        {3, 5, 2, ""}, // o elemento an4 (depois da quina) não conta
    };
    for (const Caso& c : casos) {
        Bancada b(c.nCasos);
        const int e = c.elementoCaso == 2   ? b.modelo.an2
                      : c.elementoCaso == 4 ? b.modelo.an4 - 1
                                            : b.modelo.an4;
        b.modelo.CorI[e][c.caso] = grande;
        b.d.VerificarCortante();
        if (*c.mensagem)
            EXPECT_EQ(b.progresso.mensagens,
                      (std::vector<std::string>{c.mensagem, "Aumente a espessura e recalcule"}))
                << c.caso << " " << e;
        else
            EXPECT_TRUE(b.progresso.mensagens.empty()) << c.caso << " " << e;
    }
}

// --- Fissuração -------------------------------------------------------------------------

TEST(Fissuracao, AberturaDoExemplo) {
    const double fctm = TDimensionador::Fctm(30);
    EXPECT_NEAR(fctm, 0.28965, 1e-5);
    const double rho = TDimensionador::TaxaZonaFissuracao(0.5, 3);
    EXPECT_NEAR(rho, (std::numbers::pi * 0.25 / 4) / (7.5 * 6.75), 1e-15);
    EXPECT_NEAR(rho, 0.003879, 1e-6);
    const double w = TDimensionador::AberturaFissura(0.5, 20, 2.25, 21000, rho, fctm);
    // Com σs = 20 vale a primeira expressão, φ/(12,5·η1)·σs/Es·3σs/fctm = 0,0351 mm (a
    // segunda, φ/(12,5·η1)·σs/Es·(4/ρr + 45), dá 0,1822).
    EXPECT_DOUBLE_EQ(Arredondar(w, 4), 0.0351);
    EXPECT_DOUBLE_EQ(Arredondar(w, 2), 0.04);
    // Com σs = 200 a primeira cresce com σs² (3,5073) e a segunda só com σs: vale a menor,
    // 10·0,5·200/(12,5·2,25·21000)·(4/ρr + 45) = 1,82235.
    EXPECT_NEAR(TDimensionador::AberturaFissura(0.5, 200, 2.25, 21000, rho, fctm), 1.82235, 1e-5);
    // Zona de no máximo 10 cm para φ acima de 2/3 cm.
    EXPECT_NEAR(TDimensionador::TaxaZonaFissuracao(1.0, 3), (std::numbers::pi / 4) / (10 * 10.5), 1e-15);
    // Tensão do aço limitada a 27 kN/cm², tomada em módulo.
    EXPECT_DOUBLE_EQ(TDimensionador::TensaoFissuracao(1e5, 0, 15, 3, 2.46), 27);
    EXPECT_NEAR(TDimensionador::TensaoFissuracao(-1000, 5, 15, 3, 5), 1000 / (0.9 * 12 * 5) - 1, 1e-12);
}

TEST(Fissuracao, TelaDesceNoCatalogo) {
    // Com σs = 27 a abertura cresce com o fio, e de L396 (7,1 mm) para L335 (8,0 mm) sobe.
    struct Caso {
        int inicial;
        const char* wmax;
        int final;
        bool falha;
    };
    const Caso casos[] = {
        {7, "0,08", 5, false},   // L396 0,0908, L335 0,1023, L283 0,0767
        {10, "0,01", 0, true},   // nenhuma serve: fica a L113 e falha
        {0, "0,0486", 0, false}, // w = wlim passa
        {4, "0,20", 4, false},   // já serve: não muda
    };
    for (const Caso& c : casos) {
        Bancada b;
        b.projeto.wmax = c.wmax;
        b.Reler();
        b.escolhas.CTelBE.selecionado = c.inicial;
        b.modelo.MomI[b.modelo.an5][1] = 1e4; // içamento, σs limitada a 27
        b.d.VerificarFissuracao();
        EXPECT_EQ(b.escolhas.CTelBE.selecionado, c.final) << c.wmax;
        EXPECT_EQ(b.modelo.processamentoInterrompido, c.falha) << c.wmax;
        if (c.falha) {
            EXPECT_EQ(b.progresso.mensagens,
                      (std::vector<std::string>{
                          "Problema na fissuração da base. Verifique os dados do içamento."}));
        } else {
            EXPECT_TRUE(b.progresso.mensagens.empty());
            // A flexão foi refeita com a tela nova.
            EXPECT_DOUBLE_EQ(b.dim.telaGrupo[grupoBE], catalogoTelas[static_cast<size_t>(c.final)].areaLong);
        }
    }
}

TEST(Fissuracao, SinalDoMomentoECasosVerificados) {
    struct Caso {
        int nCasos, caso, elemento; // 2 = an2, 4 = an4 − 1, 5 = an5
        double M;
        const char* mensagem;
    };
    const Caso casos[] = {
        {3, 1, 5, -1e4, ""}, // içamento só com momento positivo
        {3, 2, 2, 1e4, "Problema na fissuração do flanco"},
        {3, 2, 2, -1e4, ""},
        {3, 2, 4, 1e4, "Problema na fissuração da base"},
        {3, 2, 5, -1e4, "Problema na fissuração da base"},
        {3, 3, 2, -1e4, "Problema na fissuração do flanco"},
        {3, 3, 4, 1e4, ""},
        {2, 3, 2, -1e4, ""}, // sem caso 3
    };
    for (const Caso& c : casos) {
        Bancada b(c.nCasos);
        b.projeto.wmax = "0,01";
        b.Reler();
        const int e = c.elemento == 2 ? b.modelo.an2 : c.elemento == 4 ? b.modelo.an4 - 1 : b.modelo.an5;
        b.modelo.MomI[e][c.caso] = c.M;
        b.d.VerificarFissuracao();
        if (*c.mensagem)
            EXPECT_EQ(b.progresso.mensagens, (std::vector<std::string>{c.mensagem})) << c.caso << " " << c.M;
        else
            EXPECT_TRUE(b.progresso.mensagens.empty()) << c.caso << " " << c.M;
    }
}

namespace {
// Bancada com as barras de todos os grupos e um momento no flanco do caso 2 cuja
// abertura, com σs = 27, passa com 6,3 mm (0,08 mm) e falha com 20 mm (0,26 mm).
struct BancadaBarras : Bancada {
    BancadaBarras() {
        projeto.wmax = "0,20";
        Reler();
        for (int g = 1; g <= nGrupos; ++g)
            escolhas.barras(g) =
                TListaBarras{{"5 d6,3 c=100cm  -  (1% abaixo)", "3 d20,0 c=100cm  -  (1% acima)"}, 0};
        modelo.MomI[modelo.an2][2] = 1e4;
    }
};
} // namespace

TEST(Fissuracao, BarrasNoCalculo) {
    BancadaBarras b;
    b.d.VerificarFissuracaoBarras();
    EXPECT_FALSE(b.modelo.processamentoInterrompido);

    b.escolhas.CBarQE.selecionado = 1;
    b.d.VerificarFissuracaoBarras();
    EXPECT_TRUE(b.modelo.processamentoInterrompido);
    EXPECT_EQ(b.progresso.mensagens, (std::vector<std::string>{"Problema com a fissuração no flanco."}));

    // Os hífens não são verificados.
    BancadaBarras h;
    h.Barras(grupoQE, textoSemBarras);
    h.Barras(grupoFE, textoSemBarras);
    h.d.VerificarFissuracaoBarras();
    EXPECT_FALSE(h.modelo.processamentoInterrompido);

    BancadaBarras i;
    i.modelo.MomI[i.modelo.an2][2] = 0;
    i.modelo.MomI[i.modelo.an5][1] = 1e4;
    i.escolhas.CBarBE.selecionado = 1;
    i.d.VerificarFissuracaoBarras();
    EXPECT_EQ(i.progresso.mensagens,
              (std::vector<std::string>{"Problema com a fissuração na base. Verifique dados do içamento."}));
}

TEST(Fissuracao, ReverificacaoDoResumoDevolveAListaQueFalhou) {
    BancadaBarras b;
    std::array<int, 7> aceitas = {0, 0, 0, 0, 0, 0, 0};
    // Uma troca que passa vira a aceita.
    b.escolhas.CBarBI.selecionado = 1;
    EXPECT_EQ(b.d.ReverificarFissuracaoBarras(aceitas), "");
    EXPECT_EQ(aceitas[grupoBI], 1);
    // Uma que falha volta à última aceita (a de antes, não a primeira opção) e só ela muda.
    b.escolhas.CBarFE.selecionado = 1;
    b.escolhas.CBarQI.selecionado = 1;
    EXPECT_EQ(b.d.ReverificarFissuracaoBarras(aceitas), "Problema na fissuração do flanco.");
    EXPECT_EQ(b.escolhas.CBarFE.selecionado, 0);
    EXPECT_EQ(b.escolhas.CBarQI.selecionado, 1);
    EXPECT_EQ(b.escolhas.CBarBI.selecionado, 1);
    EXPECT_EQ(aceitas, (std::array<int, 7>{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(b.modelo.processamentoInterrompido);
    EXPECT_TRUE(b.progresso.mensagens.empty());
    // As áreas ficam as da escolha que ficou.
    const double b63 = 5 * std::numbers::pi * 0.63 * 0.63 / 4;
    EXPECT_NEAR(b.dim.asQuinaFlancoExt, 2.46 + b63 + 2.46 + b63, 1e-12);
}
