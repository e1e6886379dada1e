// Os critérios do modo de dimensionamento no arquivo: na seção ADICIONAIS só quando fora do
// padrão, a volta igual, os arquivos antigos no modo dos critérios e os valores danificados
// recusados com o nome do campo.
#include <gtest/gtest.h>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/Configuracoes.h"

using namespace tervo;

namespace {
const std::vector<TSolo> solos = TConfiguracoes::SolosPadrao();

TProjeto ComModoNorma() {
    TProjeto p;
    p.modo = "norma";
    p.espessuraMaxima = "30";
    p.passoEspessura = "2";
    p.classesConcreto = "35=185,00;40=200,00";
    CalcularGeometriaCm(p, p.secao);
    return p;
}
} // namespace

TEST(ModoDimensionamento, IdaEVoltaNaSecaoAdicionais) {
    const std::string texto = TextoProjeto(ComModoNorma(), TPosicoesEscolhas{});
    for (const char* linha :
         {"ADICIONAIS\r\n", "dimensionamento.modo=norma\r\n", "dimensionamento.espessuraMaxima=30\r\n",
          "dimensionamento.passoEspessura=2\r\n", "dimensionamento.classesConcreto=35=185,00;40=200,00\r\n"})
        EXPECT_NE(texto.find(linha), std::string::npos) << linha;
    const TLeituraProjeto r = InterpretarProjeto(texto, TProjeto{}, solos);
    ASSERT_TRUE(r.ok) << r.mensagem;
    EXPECT_TRUE(ModoNorma(r.projeto));
    EXPECT_EQ(r.projeto.espessuraMaxima, "30");
    EXPECT_EQ(r.projeto.passoEspessura, "2");
    EXPECT_EQ(r.projeto.classesConcreto, "35=185,00;40=200,00");
}

// Um arquivo sem a seção (de antes do modo) abre nos critérios do programa, mesmo quando o
// projeto aberto estava no modo da norma; o modo padrão não grava nada novo.
TEST(ModoDimensionamento, ArquivoAntigoLeOModoPadrao) {
    const std::string antigo = TextoProjeto(TProjeto{}, TPosicoesEscolhas{});
    EXPECT_EQ(antigo.find("dimensionamento."), std::string::npos);
    const TLeituraProjeto r = InterpretarProjeto(antigo, ComModoNorma(), solos);
    ASSERT_TRUE(r.ok) << r.mensagem;
    EXPECT_FALSE(ModoNorma(r.projeto));
    EXPECT_EQ(r.projeto.espessuraMaxima, "");
    EXPECT_EQ(r.projeto.passoEspessura, "1");
    EXPECT_EQ(r.projeto.classesConcreto, "");
}

TEST(ModoDimensionamento, ValoresDanificadosRecusados) {
    const std::string bom = TextoProjeto(ComModoNorma(), TPosicoesEscolhas{});
    const struct {
        const char *de, *para;
    } trocas[] = {
        {"dimensionamento.modo=norma", "dimensionamento.modo=outro"},
        {"dimensionamento.espessuraMaxima=30", "dimensionamento.espessuraMaxima=10"},
        {"dimensionamento.passoEspessura=2", "dimensionamento.passoEspessura=0"},
        {"dimensionamento.classesConcreto=35=185,00;40=200,00", "dimensionamento.classesConcreto=35"},
    };
    for (const auto& t : trocas) {
        std::string texto = bom;
        texto.replace(texto.find(t.de), std::string(t.de).size(), t.para);
        const TLeituraProjeto r = InterpretarProjeto(texto, TProjeto{}, solos);
        EXPECT_FALSE(r.ok) << t.para;
        EXPECT_NE(r.mensagem.find("dimensionamento."), std::string::npos) << r.mensagem;
    }
}
