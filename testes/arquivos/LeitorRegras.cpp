// A prova de que o leitor de projetos e a conferência antes das cargas dizem o mesmo que
// os diálogos: a mesma mensagem, na linha do campo.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/ArquivoTexto.h"
#include "calculo/Analise.h"
#include "calculo/Malha.h"
#include "calculo/Validacao.h"
#include "comum/Malhar.h"

using namespace tervo;

namespace {

// Each value is plain text, as a dialog field would hold it. Call this before the change under
// test, because it overwrites bl, hl, m, h, mv and hb: calling it after p.m = "150" would put "15"
// back and undo the case.
void Variavel(TProjeto& p) {
    p.secaoConstante = false;
    p.bl = "3,00", p.hl = "2,00", p.m = "15", p.h = "15", p.mv = "15", p.hb = "15";
}

void Usuario(TProjeto& p, const char* l) {
    p.comprimentoOpcao = TComprimento::usuario;
    p.l = l;
}

// The pointer to member lets one loop compare the reported line with a different field in each
// case. When malhavel is false, the case ends after the reader checks and never reaches the mesh
// or the analysis.
struct TCasoFora {
    const char* nome;
    std::function<void(TProjeto&)> estragar;
    std::string TProjeto::*campo; // texto que a linha relatada contém
    bool malhavel;                // a seção ainda gera malha
};

TEST(Validacao, LeitorEConferenciaAntesDasCargasDizemOMesmoQueOsDialogos) {
    // The geometry cases sit exactly on the limit, so equality must be refused. With bl at "3,00"
    // m, an m of "150" cm gives 2 x 150 = 300 cm, the whole width. The hl case raises bl to
    // "4,00", so 2 x 100 = 200 cm stays under 400 and only the height rule is met, at 100 cm
    // against "1,00" m.
    const TCasoFora casos[] = {
        {"2 m igual a bl (mensagem com branco no fim)", [](TProjeto& p) { p.m = "150"; }, &TProjeto::bl,
         false},
        {"variável 2 mh igual a bl (quatro brancos no início)", [](TProjeto& p) { Variavel(p), p.m = "150"; },
         &TProjeto::bl, false},
        {"m igual a hl", [](TProjeto& p) { p.bl = "4,00", p.hl = "1,00", p.m = "100"; }, &TProjeto::hl,
         false},
        {"variável hb 14", [](TProjeto& p) { Variavel(p), p.hb = "14"; }, &TProjeto::hb, false},
        {"l 1,49", [](TProjeto& p) { Usuario(p, "1,49"); }, &TProjeto::l, true},
        {"inclinação zero", [](TProjeto& p) { p.terraplenagemInclinada = true, p.i = "0"; }, &TProjeto::i,
         true},
        {"inclinação 6 com classe 45",
         [](TProjeto& p) { p.terraplenagemInclinada = true, p.i = "6", p.tipoSobrecarga = "R45"; },
         &TProjeto::i, true},
        {"inclinação acima do atrito", [](TProjeto& p) { p.terraplenagemInclinada = true, p.i = "31"; },
         &TProjeto::i, true},
        {"q zero", [](TProjeto& p) { p.tipoSobrecarga = "DIS", p.q = "0,00"; }, &TProjeto::q, true},
        {"dv 0,29", [](TProjeto& p) { p.tipoSobrecarga = "RET", p.dv = "0,29"; }, &TProjeto::dv, true},
        {"ângulo de içamento zero", [](TProjeto& p) { p.icamentoInclinado = true, p.alfa = "0"; },
         &TProjeto::alfa, true},
        {"ângulo de içamento 180", [](TProjeto& p) { p.icamentoInclinado = true, p.alfa = "180"; },
         &TProjeto::alfa, true},
        {"espessura maior que a altura livre", [](TProjeto& p) { p.hl = "1,00", p.h = "120"; }, &TProjeto::h,
         true},
        {"cobrimento sem altura útil", [](TProjeto& p) { p.cobrimento = "7,50"; }, &TProjeto::cobrimento,
         true},
        {"fcj 9,99", [](TProjeto& p) { p.fcj = "9,99"; }, &TProjeto::fcj, true},
        {"fck 14,99", [](TProjeto& p) { p.fck = "14,99"; }, &TProjeto::fck, true},
        {"kr do usuário zero", [](TProjeto& p) { p.krOpcao = TModuloReacao::usuario, p.kr = "0,0000"; },
         &TProjeto::kr, true},
        {"coeficiente do aço 0,99", [](TProjeto& p) { p.gamas = "0,99"; }, &TProjeto::gamas, true},
        {"abertura zero", [](TProjeto& p) { p.wmax = "0"; }, &TProjeto::wmax, true},
    };
    const std::vector<TSolo> solos = {{"Solo Padrão", "18,00", "30"}};
    for (const TCasoFora& c : casos) {
        SCOPED_TRACE(c.nome);
        TProjeto p;
        c.estragar(p);
        // This result is the reference for both later comparisons. The fatal assertion ends the
        // whole test if a case turns out valid, since there would be no refusal message to
        // compare.
        const TValidacao regra = ValidarEntradas(p);
        ASSERT_FALSE(regra.ok);

        const std::string texto = TextoProjeto(p, TPosicoesEscolhas{});
        const TLeituraProjeto lido = InterpretarProjeto(texto, TProjeto{}, solos);
        EXPECT_FALSE(lido.ok);
        // The match is exact apart from the line prefix, so leading and trailing blanks in the
        // message count too.
        EXPECT_EQ(lido.mensagem, "Linha " + std::to_string(lido.linha) + ": " + regra.mensagem);
        const std::vector<std::string> linhas = DividirLinhas(texto);
        // Reported lines count from 1 and the vector from 0, so both bounds are asserted before
        // indexing with linha - 1.
        ASSERT_GE(lido.linha, 1);
        ASSERT_LE(lido.linha, static_cast<int>(linhas.size()));
        EXPECT_EQ(linhas[static_cast<size_t>(lido.linha - 1)], p.*c.campo);

        if (!c.malhavel) continue;
        // The geometry has to be computed first, because the mesh is generated from p.secao.
        ASSERT_TRUE(CalcularGeometriaCm(p, p.secao));
        TModelo m;
        GerarMalha(m, p.secao, p.compMaxElemento);
        const TEntradas ep = teste::Entradas(p);
        TAnalise a(ep, m);
        EXPECT_FALSE(a.Analisar());
        // The analysis reports the bare message, with no line prefix, as it works from the project
        // and not from text.
        EXPECT_EQ(a.falha, regra.mensagem);
    }
}

// O custo também segue a validação do seu diálogo, na linha do campo.
TEST(Validacao, LeitorRecusaOCustoComAMensagemDoDialogo) {
    TProjeto p;
    p.precoConcreto = "0,00";
    const std::string texto = TextoProjeto(p, TPosicoesEscolhas{});
    const TLeituraProjeto lido = InterpretarProjeto(texto, TProjeto{}, {{"Solo Padrão", "18,00", "30"}});
    EXPECT_FALSE(lido.ok);
    EXPECT_EQ(lido.mensagem,
              "Linha " + std::to_string(lido.linha) + ": O preço do concreto deverá ser maior que zero.");
    const std::vector<std::string> linhas = DividirLinhas(texto);
    // Two lines are read below, at linha - 1 and linha - 2. A minimum of 3 gives indexes 2 and 1,
    // so the unsigned subtraction cannot wrap.
    ASSERT_GE(lido.linha, 3);
    ASSERT_LE(lido.linha, static_cast<int>(linhas.size()));
    EXPECT_EQ(linhas[static_cast<size_t>(lido.linha - 1)], "0,00");
    // "0,00" alone could match another zero field; finding the CA50 price just before it ties the
    // error to the concrete price.
    EXPECT_EQ(linhas[static_cast<size_t>(lido.linha - 2)], p.precoCA50);
}

} // namespace
