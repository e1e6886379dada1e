// O que ajuda a ler os diagramas: o maior e o menor valor escritos no seu ponto, com a
// unidade e dentro da imagem; a legenda dos casos nas suas cores (e traços no relatório); o
// nó e o valor sob um ponto da imagem.
#include <gtest/gtest.h>

#include <algorithm>

#include "calculo/Malha.h"
#include "comum/CoresTeste.h"
#include "desenho/Desenho.h"

using namespace tervo;

namespace {

using teste::CoresDeTeste;

// Malha padrão com dois casos em serviço de momentos conhecidos: o caso 2 cresce ao longo dos
// elementos, o caso 3 é o negativo dele pela metade.
TModelo ModeloComMomentos() {
    TModelo m;
    GerarMalha(m, TGeometriaCm{}, 10);
    m.nCasos = 3;
    m.desloc.Dimensionar(m.nGraus(), 3);
    for (Mrea* f : {&m.NorI, &m.CorI, &m.MomI, &m.NorJ, &m.CorJ, &m.MomJ})
        f->Dimensionar(m.nElementos, 3);
    for (int e = 1; e <= m.nElementos; ++e) {
        m.MomI[e][2] = 100.0 * e, m.MomJ[e][2] = 100.0 * (e + 1);
        m.MomI[e][3] = -50.0 * e, m.MomJ[e][3] = -50.0 * (e + 1);
    }
    return m;
}

std::vector<std::string> Textos(const TDesenho& d) {
    std::vector<std::string> t;
    for (const TPrimitiva& p : d.primitivas)
        if (p.tipo == TTipoPrimitiva::texto) t.push_back(p.texto);
    return t;
}

} // namespace

TEST(Anotacoes, ExtremosDeCadaDiagramaComUnidadeDentroDaImagem) {
    const TModelo m = ModeloComMomentos();
    const TCores cores = CoresDeTeste();
    TDesenhosEsforcos d = DesenharEsforcos(m, cores, TGrandeza::momento, {2, 3}, 40);
    AnotarExtremos(d, m, cores, TGrandeza::momento, {2, 3}, 40);

    // Base (nós 23 a 56): o maior é o do caso 2 no nó 56 (J do elemento 55 = 5600 kN·cm), o
    // menor o do caso 3 no mesmo nó (-2800 kN·cm); em kN.m, na cor do caso.
    const std::vector<std::string> base = Textos(d.base);
    ASSERT_EQ(base.size(), 2u);
    EXPECT_EQ(base[0], "56,00 kN.m");
    EXPECT_EQ(base[1], "-28,00 kN.m");
    // Paredes: valor e unidade em duas linhas (imagens estreitas).
    const std::vector<std::string> esquerda = Textos(d.esquerda);
    ASSERT_EQ(esquerda.size(), 4u);
    EXPECT_EQ(esquerda[0], "23,00");
    EXPECT_EQ(esquerda[1], "kN.m");
    EXPECT_EQ(esquerda[2], "-11,50");

    for (const TDesenho* img : {&d.esquerda, &d.base, &d.direita})
        for (const TPrimitiva& p : img->primitivas) {
            if (p.tipo != TTipoPrimitiva::texto) continue;
            SCOPED_TRACE(p.texto);
            EXPECT_GE(p.a.x, 0);
            EXPECT_GE(p.a.y, 0);
            EXPECT_LE(p.a.x + static_cast<int>(p.texto.size()) * p.tamanho * 62 / 100, img->largura);
            EXPECT_LE(p.a.y + p.tamanho, img->altura);
            EXPECT_TRUE(p.cor == cores[SlotDoCaso(2)] || p.cor == cores[SlotDoCaso(3)]);
        }

    // Esforços nulos: nada a escrever.
    TModelo nulo = ModeloComMomentos();
    nulo.MomI.Dimensionar(nulo.nElementos, 3);
    nulo.MomJ.Dimensionar(nulo.nElementos, 3);
    TDesenhosEsforcos z = DesenharEsforcos(nulo, cores, TGrandeza::momento, {2, 3}, 40);
    AnotarExtremos(z, nulo, cores, TGrandeza::momento, {2, 3}, 40);
    EXPECT_TRUE(Textos(z.base).empty());
}

TEST(Anotacoes, LegendaNasCoresETracosDosCasos) {
    const TCores cores = CoresDeTeste();
    const TDesenho tela = DesenharLegenda(cores, {2, 3}, false);
    EXPECT_EQ(Textos(tela), (std::vector<std::string>{"Combinação 1", "Combinação 2"}));
    const TDesenho relatorio = DesenharLegenda(cores, {1, 2, 3}, true);
    EXPECT_EQ(Textos(relatorio), (std::vector<std::string>{"Içamento", "Combinação 1", "Combinação 2"}));
    std::vector<TTraco> tracos;
    for (const TPrimitiva& p : relatorio.primitivas)
        if (p.tipo == TTipoPrimitiva::linha) {
            tracos.push_back(p.traco);
            EXPECT_EQ(p.cor, cores[SlotDoCaso(static_cast<int>(tracos.size()))]);
        }
    EXPECT_EQ(tracos, (std::vector<TTraco>{TTraco::pontilhado, TTraco::continuo, TTraco::tracejado}));
    for (const TPrimitiva& p : tela.primitivas)
        EXPECT_EQ(p.traco, TTraco::continuo);
    // Os textos cabem na largura anunciada.
    EXPECT_GT(relatorio.largura, tela.largura);
}

TEST(Anotacoes, TracosPorCasoSoQuandoPedidos) {
    const TModelo m = ModeloComMomentos();
    const TCores cores = CoresDeTeste();
    TDesenhosEsforcos d{TDesenho(100, 240), TDesenho(240, 100), TDesenho(100, 240)};
    d.base.tracosPorCaso = true;
    AdicionarEsforcos(d, m, cores, TGrandeza::momento, {1, 2, 3}, 40);
    bool tracejado = false;
    for (const TPrimitiva& p : d.base.primitivas) {
        if (p.cor == cores[SlotDoCaso(3)]) tracejado = tracejado || p.traco == TTraco::tracejado;
        if (p.cor == cores[corElementos]) {
            EXPECT_EQ(p.traco, TTraco::continuo); // o eixo
        }
    }
    EXPECT_TRUE(tracejado);
    for (const TPrimitiva& p : d.esquerda.primitivas)
        EXPECT_EQ(p.traco, TTraco::continuo);
}

TEST(Anotacoes, NoEValorSobOPonto) {
    const TModelo m = ModeloComMomentos();
    const TTamanhosEsforcos t;
    const TDesenhosEsforcos d = DesenharEsforcos(m, CoresDeTeste(), TGrandeza::momento, {2, 3}, 40);
    // O nó 40 da base: o ponto sobre o eixo, e um pouco abaixo (dentro do diagrama).
    TPonto no40{};
    int no = m.noQuinaEsq; // os círculos do eixo, na ordem dos nós
    for (const TPrimitiva& p : d.base.primitivas)
        if (p.tipo == TTipoPrimitiva::circulo && p.cor == CoresDeTeste()[corElementos] &&
            no <= m.noQuinaDir) {
            if (no++ == 40) no40 = {(p.a.x + p.b.x) / 2, (p.a.y + p.b.y) / 2};
        }
    EXPECT_EQ(NoSobPonto(m, t, 1, no40, TGrandeza::momento, {2, 3}, 40), 40);
    EXPECT_EQ(NoSobPonto(m, t, 1, {no40.x, no40.y + 30}, TGrandeza::momento, {2, 3}, 40), 40);
    EXPECT_EQ(NoSobPonto(m, t, 1, {no40.x, no40.y + 49}, TGrandeza::momento, {2, 3}, 40), 0);
    EXPECT_EQ(EsforcoNoNo(m, TGrandeza::momento, 1, 40, 2), 4000.0);            // I do elemento 40
    EXPECT_EQ(EsforcoNoNo(m, TGrandeza::momento, 1, m.noQuinaDir, 3), -2800.0); // J do último
    EXPECT_EQ(TextoEsforco(TGrandeza::momento, 4000), "40,00 kN.m");
    EXPECT_EQ(TextoEsforco(TGrandeza::cortante, -1.125), "-1,13 kN"); // metade para longe do zero
}
