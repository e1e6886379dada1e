// O catálogo com --norma: em cada espessura a busca das armaduras do modo da norma, a
// espessura que sai é a de menor custo de concreto e aço entre as que atendem, e o CSV traz
// a linha que governa e esse custo.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "arquivos/Configuracoes.h"
#include "calculo/BuscaNorma.h"
#include "calculo/Numero.h"
#include "calculo/Sessao.h"
#include "calculo/Validacao.h"
#include "lote/Catalogo.h"

using namespace tervo;

namespace {

// O custo de concreto e aço da busca numa espessura, calculado à parte; infinito quando
// nada atende.
double CustoNaEspessura(TProjeto p, double bl, double hl, double h) {
    p.bl = FormatarNumero(bl, 2);
    p.hl = FormatarNumero(hl, 2);
    p.h = p.hb = FormatarNumero(h, 0);
    p.mv = p.m;
    if (!CalcularGeometriaCm(p, p.secao)) return std::numeric_limits<double>::infinity();
    TSessao s(p);
    ProgressoMudo mudo;
    if (!s.Calcular(mudo).sucesso()) return std::numeric_limits<double>::infinity();
    const TResultadoBusca b = BuscarArmaduraNorma(s.projeto, s.modelo, s.dim, s.escolhas);
    TEntradas e;
    if (!LerEntradas(s.projeto, e).ok) return std::numeric_limits<double>::infinity();
    return b.encontrada ? CustoConcreto(e) + b.custoAco : std::numeric_limits<double>::infinity();
}

} // namespace

TEST(CatalogoNorma, EspessuraDeMenorCustoEColunasDaNorma) {
    TProjeto base;
    base.normaSuperficieFio = "nervurado"; // com o entalhado nenhuma tela ancora além da quina
    // Mísulas de 25 e fck 40: as telas e as barras internas ancoram com folga além das seções
    // junto à quina.
    base.m = base.mv = "25";
    base.fck = "40,00";
    const std::vector<double> espessuras = {15, 16, 17, 18};
    for (const auto& [bl, hl] : {std::pair{2.0, 1.5}, std::pair{3.0, 2.0}}) {
        const TLinhaCatalogo l =
            ProjetarTamanho(base, TConfiguracoes::SolosPadrao(), bl, hl, espessuras, true);
        ASSERT_TRUE(l.sucesso) << l.mensagem;
        double menor = std::numeric_limits<double>::infinity();
        std::string h;
        for (double e : espessuras) {
            const double c = CustoNaEspessura(base, bl, hl, e);
            if (c < menor) menor = c, h = FormatarNumero(e, 0);
        }
        EXPECT_EQ(l.h, h);
        EXPECT_EQ(l.custoNorma, FormatarNumero(menor, 2));
        EXPECT_NE(l.governa.find(": razão "), std::string::npos) << l.governa;
        // As duas colunas a mais, só com --norma.
        const std::string csv = LinhaCsv(l);
        EXPECT_EQ(std::count(csv.begin(), csv.end(), ';'), 19) << csv;
        EXPECT_NE(csv.find(l.custoNorma), std::string::npos);
        TLinhaCatalogo semNorma = l;
        semNorma.norma = false;
        const std::string csvSemNorma = LinhaCsv(semNorma);
        EXPECT_EQ(std::count(csvSemNorma.begin(), csvSemNorma.end(), ';'), 17);
    }
    EXPECT_EQ(CabecalhoCsv(true), CabecalhoCsv() + ";Governa (NBR 6118);Concreto e aço de uma peça (UM)");
}

// Um tamanho em que nada atende em espessura nenhuma (o padrão de fio entalhado: a tela
// interna da parede não ancora com nenhuma opção de barras): a linha diz a linha da prova.
TEST(CatalogoNorma, NadaAtendeDizALinhaDaProva) {
    const TLinhaCatalogo l =
        ProjetarTamanho(TProjeto{}, TConfiguracoes::SolosPadrao(), 3.0, 2.0, {15, 16}, true);
    EXPECT_FALSE(l.sucesso);
    EXPECT_EQ(
        l.mensagem.rfind("NBR 6118:2014 9.4.2.4, 9.4.2.5: Parede junto à quina (an2), face interna, tela "
                         "da parede (FI) φ 3,8 mm",
                         0),
        0u)
        << l.mensagem;
}
