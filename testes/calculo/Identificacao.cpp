// A identificação dos documentos: os campos saem do projeto e dos contatos das
// configurações, aparados, e o código junta o nome do projeto e a revisão.
#include <gtest/gtest.h>

#include "calculo/Identificacao.h"

using namespace tervo;

TEST(Identificacao, CamposDoProjetoEDasConfiguracoes) {
    TProjeto p;
    p.obra = {"  Canal de drenagem da Av. Brasil",
              "Av. Brasil",
              "1200",
              "Centro",
              "Campinas",
              "SP",
              "13000-000",
              "obs"};
    p.cliente.nome = " Prefeitura Municipal ";
    TContato fab, proj;
    fab.nome = "  Pré-Moldados Tervo Ltda.";
    fab.cidade = "Sumaré";
    fab.estado = "SP";
    proj.nome = "Eng. Ana Souza";
    proj.documento = " 5061234567 ";
    proj.cidade = "Jundiaí";
    const TIdentificacao id =
        MontarIdentificacao(p, fab, proj, "/home/u/obras/Canal 200x150.TVO", "02/01/2027");
    EXPECT_EQ(id.emitente, "Pré-Moldados Tervo Ltda.");
    EXPECT_EQ(id.emitenteLocal, "Sumaré – SP");
    EXPECT_EQ(id.projetista, "Eng. Ana Souza");
    EXPECT_EQ(id.crea, "5061234567");
    EXPECT_EQ(id.cliente, "Prefeitura Municipal");
    EXPECT_EQ(id.obra, "Canal de drenagem da Av. Brasil");
    EXPECT_EQ(id.endereco, "Av. Brasil, 1200 – Bairro: Centro – CEP: 13000-000");
    EXPECT_EQ(id.cidade, "Campinas – SP");
    EXPECT_EQ(id.local, "Campinas – SP");
    EXPECT_EQ(id.LocalEData(), "Campinas – SP, 02/01/2027");
    EXPECT_EQ(id.nome, "Canal 200x150");
    EXPECT_EQ(id.revisao, "0");
    EXPECT_EQ(id.codigo, "Canal 200x150-R0");
}

TEST(Identificacao, VaziosESemCidadeDaObra) {
    TProjeto p;
    TContato fab, proj;
    proj.cidade = "Jundiaí";
    TIdentificacao id = MontarIdentificacao(p, fab, proj, "", "02/01/2027", "B");
    EXPECT_EQ(id.emitente, "");
    EXPECT_EQ(id.endereco, "");
    EXPECT_EQ(id.cidade, "");
    EXPECT_EQ(id.local, "Jundiaí"); // sem cidade da obra, a do projetista
    EXPECT_EQ(id.nome, "Projeto sem nome");
    EXPECT_EQ(id.codigo, "Projeto sem nome-RB");
    proj.cidade.clear();
    id = MontarIdentificacao(p, fab, proj, "a\\b\\x.tvo", "02/01/2027", "  ");
    EXPECT_EQ(id.LocalEData(), "02/01/2027");
    EXPECT_EQ(id.codigo, "x-R0");
    p.obra.numero = "12";
    EXPECT_EQ(MontarIdentificacao(p, fab, proj, "x", "").endereco, "nº 12");
}

// A revisão vem do projeto quando quem emite não dá outra; a descrição padrão diz se é a
// emissão inicial.
TEST(Identificacao, RevisaoDoProjeto) {
    TProjeto p;
    const TContato vazio;
    TIdentificacao id = MontarIdentificacao(p, vazio, vazio, "canal.tvo", "02/01/2027");
    EXPECT_EQ(id.codigo, "canal-R0");
    EXPECT_EQ(id.descricaoRevisao, "Emissão inicial");
    p.revisao = "3";
    id = MontarIdentificacao(p, vazio, vazio, "canal.tvo", "02/01/2027");
    EXPECT_EQ(id.codigo, "canal-R3");
    EXPECT_EQ(id.descricaoRevisao, "Revisão 3");
    p.descricaoRevisao = "  Nova armadura da base ";
    id = MontarIdentificacao(p, vazio, vazio, "canal.tvo", "02/01/2027");
    EXPECT_EQ(id.descricaoRevisao, "Nova armadura da base");
    // Uma revisão dada vale sobre a do projeto, e a descrição do projeto não vai junto.
    id = MontarIdentificacao(p, vazio, vazio, "canal.tvo", "02/01/2027", "B");
    EXPECT_EQ(id.codigo, "canal-RB");
    EXPECT_EQ(id.descricaoRevisao, "Revisão B");
}
