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
