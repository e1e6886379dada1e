// A revisão dos documentos no arquivo: na seção ADICIONAIS só fora do padrão ("0" sem
// descrição), a volta igual (a descrição acentuada inclusive), um arquivo de antes na
// revisão 0 e os valores fora da regra recusados com a linha e o campo.
#include <gtest/gtest.h>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/Configuracoes.h"
#include "calculo/Validacao.h"

using namespace tervo;

namespace {
const std::vector<TSolo> solos = TConfiguracoes::SolosPadrao();

TProjeto ComRevisao(const std::string& revisao, const std::string& descricao) {
    TProjeto p;
    p.revisao = revisao;
    p.descricaoRevisao = descricao;
    CalcularGeometriaCm(p, p.secao);
    return p;
}
} // namespace

TEST(RevisaoDocumento, IdaEVoltaESoForaDoPadrao) {
    TProjeto padrao;
    CalcularGeometriaCm(padrao, padrao.secao);
    const std::string semRevisao = TextoProjeto(padrao, TPosicoesEscolhas{});
    EXPECT_EQ(semRevisao.find("ADICIONAIS"), std::string::npos);

    const std::string texto = TextoProjeto(ComRevisao("2", "Cobrimento de 3,5 cm e revisão das telas"), {});
    EXPECT_NE(texto.find("ADICIONAIS\r\ndocumento.revisao=2\r\n"), std::string::npos);
    // Windows-1252 no arquivo, como os outros textos ("ã" é um byte só).
    EXPECT_NE(texto.find("documento.descricaoRevisao=Cobrimento de 3,5 cm e revis\xE3o das telas\r\n"),
              std::string::npos);
    const TLeituraProjeto r = InterpretarProjeto(texto, TProjeto{}, solos);
    ASSERT_TRUE(r.ok) << r.mensagem;
    EXPECT_EQ(r.projeto.revisao, "2");
    EXPECT_EQ(r.projeto.descricaoRevisao, "Cobrimento de 3,5 cm e revisão das telas");

    // Só a revisão: a descrição fica fora do arquivo; um arquivo de antes abre na revisão 0
    // mesmo com outra revisão no projeto aberto.
    const std::string soRevisao = TextoProjeto(ComRevisao("A", ""), {});
    EXPECT_EQ(soRevisao.find("documento.descricaoRevisao"), std::string::npos);
    const TLeituraProjeto antigo = InterpretarProjeto(semRevisao, ComRevisao("A", "x"), solos);
    ASSERT_TRUE(antigo.ok) << antigo.mensagem;
    EXPECT_EQ(antigo.projeto.revisao, "0");
    EXPECT_EQ(antigo.projeto.descricaoRevisao, "");
}

TEST(RevisaoDocumento, RegraDaRevisaoEDaDescricao) {
    std::string acentuadas;
    for (int k = 0; k < 80; ++k)
        acentuadas += "é";
    const struct {
        const char* revisao;
        std::string descricao;
        bool ok;
        TCampoEntrada campo;
    } casos[] = {
        {"0", "", true, TCampoEntrada::nenhum},
        {"B2", "Emissão para obra", true, TCampoEntrada::nenhum},
        {"ZZ99", "", true, TCampoEntrada::nenhum},
        {"", "", false, TCampoEntrada::revisao},
        {"12345", "", false, TCampoEntrada::revisao}, // mais de 4
        {"1 A", "", false, TCampoEntrada::revisao},   // espaço
        {"Á", "", false, TCampoEntrada::revisao},     // acento: vai para o código e o nome de arquivo
        {"1-2", "", false, TCampoEntrada::revisao},
        {"1", std::string(80, 'a'), true, TCampoEntrada::nenhum},
        {"1", acentuadas, true, TCampoEntrada::nenhum}, // 160 bytes: contadas em caracteres
        {"1", std::string(81, 'a'), false, TCampoEntrada::descricaoRevisao},
        {"1", "linha 1\nlinha 2", false, TCampoEntrada::descricaoRevisao},
    };
    for (const auto& c : casos) {
        const TValidacao v = ValidarRevisao(ComRevisao(c.revisao, c.descricao));
        EXPECT_EQ(v.ok, c.ok) << c.revisao << " / " << c.descricao;
        EXPECT_EQ(v.campo, c.campo) << c.revisao << " / " << c.descricao;
    }
}

TEST(RevisaoDocumento, ValoresDanificadosRecusados) {
    const std::string bom = TextoProjeto(ComRevisao("2", "Nova tela"), {});
    for (const char* para : {"documento.revisao=2 A", "documento.revisao=", "documento.revisao=R-2"}) {
        std::string texto = bom;
        texto.replace(texto.find("documento.revisao=2"), std::string("documento.revisao=2").size(), para);
        const TLeituraProjeto r = InterpretarProjeto(texto, TProjeto{}, solos);
        EXPECT_FALSE(r.ok) << para;
        EXPECT_NE(r.mensagem.find("a revisão do documento"), std::string::npos) << r.mensagem;
    }
}
