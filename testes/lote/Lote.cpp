// tervo-lote sem o cálculo: despacho dos comandos, códigos de saída para arquivos que não
// se leem, a lista de solos da pasta de trabalho e um JSON que um leitor estrito aceita.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/ArquivoTexto.h"
#include "arquivos/Configuracoes.h"
#include "arquivos/Planilha.h"
#include "calculo/Malha.h"
#include "calculo/Numero.h"
#include "comum/JsonSimples.h"
#include "comum/PastaTemporaria.h"
#include "desenho/DadosProjeto.h"
#include "lote/Lote.h"

using namespace tervo;
namespace fs = std::filesystem;

namespace {

struct PastaTemporaria : teste::PastaTemporaria {
    PastaTemporaria() : teste::PastaTemporaria("lote") {}
};

void Escrever(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

struct Saida {
    int codigo = -1;
    std::string out, err;
    bool tratado = true;
};

Saida Rodar(const std::vector<std::string>& args, const std::string& pasta = ".") {
    std::ostringstream o, e;
    Saida s;
    s.codigo = ExecutarLote(args, pasta, o, e, s.tratado);
    s.out = o.str();
    s.err = e.str();
    return s;
}

} // namespace

TEST(Lote, AjudaEUsoIncorreto) {
    const Saida ajuda = Rodar({"--help"});
    EXPECT_EQ(ajuda.codigo, 0);
    EXPECT_NE(ajuda.out.find("tervo-lote calcular ARQ.tvo [--json]"), std::string::npos);
    EXPECT_NE(ajuda.out.find("Códigos de saída"), std::string::npos);
    EXPECT_TRUE(ajuda.err.empty());

    struct Caso {
        std::vector<std::string> args;
        const char* trecho;
    };
    const std::vector<Caso> casos = {
        {{}, "falta o comando"},
        {{"calcula"}, "comando desconhecido \"calcula\""},
        {{"calcular"}, "informe o arquivo"},
        {{"calcular", "a.tvo", "b.tvo"}, "um só arquivo"},
        {{"calcular", "a.tvo", "--xml"}, "opção desconhecida \"--xml\""},
    };
    for (const Caso& c : casos) {
        const Saida s = Rodar(c.args);
        EXPECT_EQ(s.codigo, 2) << c.trecho;
        EXPECT_NE(s.err.find(c.trecho), std::string::npos) << s.err;
        EXPECT_TRUE(s.out.empty());
    }
    // "relatorio" e "catalogo" ficam para main, que tem argc/argv.
    EXPECT_FALSE(Rodar({"relatorio", "a.tvo"}).tratado);
    EXPECT_FALSE(Rodar({"catalogo"}).tratado);
}

// Um arquivo que não se lê sai com 2, a mensagem do leitor na saída de erros e nada na
// saída normal (um script que lê o JSON não recebe lixo).
TEST(Lote, ArquivoIlegivelSaiComDois) {
    PastaTemporaria pasta;
    auto linhas = DividirLinhas(TextoProjeto(TProjeto{}, TPosicoesEscolhas{}));
    linhas[28] = "3,0x"; // bl
    std::string danificado;
    for (const auto& l : linhas)
        danificado += l + "\r\n";
    Escrever(pasta.caminho / "danificado.tvo", danificado);

    struct Caso {
        std::string arquivo;
        const char* trecho;
    };
    const std::vector<Caso> casos = {
        {(pasta.caminho / "nao_existe.tvo").string(), "arquivo ou pasta inexistente"},
        {(pasta.caminho / "danificado.tvo").string(), "Linha 29: esperava-se a largura livre bl"},
        {pasta.caminho.string(), "pasta"},
    };
    for (const Caso& c : casos) {
        for (const bool json : {false, true}) {
            std::vector<std::string> args = {"calcular", c.arquivo};
            if (json) args.push_back("--json");
            const Saida s = Rodar(args, pasta.caminho.string());
            EXPECT_EQ(s.codigo, 2);
            EXPECT_NE(s.err.find(c.trecho), std::string::npos) << s.err;
            EXPECT_NE(s.err.find(c.arquivo), std::string::npos) << s.err;
            EXPECT_TRUE(s.out.empty());
        }
    }
}

// config/Terreno.ini da pasta de trabalho decide que solos existem.
TEST(Lote, SolosDaPastaDeTrabalho) {
    PastaTemporaria pasta;
    std::vector<std::string> avisos;
    EXPECT_EQ(SolosDaPasta(pasta.caminho.string(), avisos), TConfiguracoes::SolosPadrao());
    EXPECT_TRUE(avisos.empty()); // ausente não é erro: usa-se a lista entregue

    Escrever(pasta.caminho / "Config" / "TERRENO.ini",
             "2\r\nSolo Padr\xE3o\r\nArgila\r\n18,00\r\n16,00\r\n30\r\n22\r\n");
    const auto solos = SolosDaPasta(pasta.caminho.string(), avisos);
    ASSERT_EQ(solos.size(), 2u);
    EXPECT_EQ(solos[1], (TSolo{"Argila", "16,00", "22"}));

    // Um projeto com o segundo solo o leva no arquivo: com essa lista ele é o segundo dela;
    // com outra lista, o solo guardado vale, e a leitura diz que a lista não o tem.
    TProjeto p;
    SelecionarSolo(p, solos, 2);
    const std::string texto = TextoProjeto(p, TPosicoesEscolhas{});
    const TLeituraProjeto comLista = InterpretarProjeto(texto, TProjeto{}, solos);
    EXPECT_TRUE(comLista.ok);
    EXPECT_EQ(comLista.projeto.solo, 1);
    EXPECT_TRUE(comLista.avisoSolo.empty());
    const TLeituraProjeto semLista = InterpretarProjeto(texto, TProjeto{}, TConfiguracoes::SolosPadrao());
    EXPECT_TRUE(semLista.ok);
    EXPECT_EQ(semLista.projeto.fi, "22");
    EXPECT_FALSE(semLista.avisoSolo.empty());

    Escrever(pasta.caminho / "Config" / "TERRENO.ini", "2\r\nSolo\r\n");
    EXPECT_EQ(SolosDaPasta(pasta.caminho.string(), avisos), TConfiguracoes::SolosPadrao());
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("lista de solos padrão"), std::string::npos) << avisos[0];
}

// O JSON de um modelo montado à mão (sem rodar o cálculo): um leitor estrito o aceita,
// as chaves são as do JSON da ferramenta, os vetores começam na entrada 1 e os textos vêm
// escapados.
TEST(Lote, JsonValidoComChavesEEscapes) {
    TExecucaoLote e;
    e.lido = true;
    e.projeto.compMaxElemento = 30;
    GerarMalha(e.modelo, e.projeto.secao, e.projeto.compMaxElemento);
    TModelo& m = e.modelo;
    m.nCasos = 2;
    m.tipoSobrecarga = "RET";
    m.carga.Dimensionar(m.nGraus(), 2);
    m.carga[1][2] = -0.0;
    m.carga[m.nGraus()][2] = 1.0 / 3.0;
    m.NorI.Dimensionar(m.nElementos, 2);
    m.MmaxBase = std::numeric_limits<double>::quiet_NaN();
    e.escolhas.CBarFE.opcoes = {"3 d8,0 c=108cm  -  (13,37% acima)", "aspas \" barra \\ tab\t fim\x01"};
    e.escolhas.CBarFE.selecionado = 1;
    e.resultado.mensagens = {"Alocando e zerando vetores e matrizes", "Calculando área minima"};
    e.resultado.desfecho = TDesfecho::interrompido; // "***** PROCESSAMENTO INTERROMPIDO *****"

    const std::string texto = JsonExecucao(e);
    ASSERT_EQ(texto.back(), '\n');
    std::string erro;
    const auto doc = json::TentarLer(texto, erro);
    ASSERT_TRUE(doc) << erro << "\n" << texto.substr(0, 300);

    // clang-format off
    const char* const chaves[] = {
        "sucesso", "mensagens", "status", "nNos", "nElementos", "nCasos", "situacao", "tipoSobrecarga",
        "noInicioTrecho", "noTopoEsq", "noQuinaEsq", "noQuinaDir", "noTopoDir", "an", "nIteracoes", "residuo", "xNo", "yNo",
        "esp", "compr", "cos", "sen", "inflEsq", "inflBas", "inflDir", "cargaPP", "cargaSolo", "cargaAguaInt",
        "cargaAguaExt", "cargaSobrecarga", "carga", "desloc", "reacao", "NorI", "CorI", "MomI", "NorJ", "CorJ", "MomJ",
        "extremos", "asSecao", "telaGrupo", "asGrupo", "totalGrupo", "telas", "opcoesBarras", "barras",
        "areasExistentes", "custo", "comprimentosTelas", "verificacaoNormativa"};
    // clang-format on
    ASSERT_EQ(doc->chaves().size(), std::size(chaves));
    for (size_t k = 0; k < std::size(chaves); ++k)
        EXPECT_EQ(doc->chaves()[k], chaves[k]);

    EXPECT_EQ((*doc)["nNos"].numero(), m.nNos);
    EXPECT_EQ((*doc)["xNo"].tamanho(), static_cast<size_t>(m.nNos));
    EXPECT_EQ((*doc)["xNo"][0].numero(), m.xNo[1]);
    EXPECT_EQ((*doc)["noInicioTrecho"].itens().front().numero(), 1);
    EXPECT_EQ((*doc)["esp"].tamanho(), static_cast<size_t>(m.nElementos));
    // carga: uma lista por caso, cada uma com os 3·nNos graus de liberdade.
    const json::Valor& carga = (*doc)["carga"];
    ASSERT_EQ(carga.itens().size(), 2u);
    ASSERT_EQ(carga[1].itens().size(), static_cast<size_t>(m.nGraus()));
    EXPECT_EQ(carga[1].itens().back().numero(), 1.0 / 3.0); // %.17g devolve o mesmo double
    EXPECT_TRUE(std::signbit(carga[1].itens().front().numero()));
    EXPECT_EQ((*doc)["NorI"][0].itens().size(), static_cast<size_t>(m.nElementos));
    EXPECT_TRUE((*doc)["desloc"].itens().empty());
    EXPECT_EQ((*doc)["extremos"]["MmaxBase"].tipo(), json::Valor::Tipo::nulo); // NaN não é JSON
    EXPECT_EQ((*doc)["asSecao"].itens().size(), 5u);
    EXPECT_EQ((*doc)["totalGrupo"].itens().size(), 6u);
    EXPECT_EQ((*doc)["barras"]["CBarFE"].texto(), e.escolhas.CBarFE.opcoes[1]);
    EXPECT_EQ((*doc)["opcoesBarras"]["QI"].itens().size(), 0u);
    EXPECT_EQ((*doc)["telas"]["CTelBI"].numero(), -1);
    EXPECT_EQ((*doc)["mensagens"][1].texto(), "Calculando área minima");
    EXPECT_EQ((*doc)["custo"].tipo(), json::Valor::Tipo::nulo); // sem sucesso não há custo
    EXPECT_FALSE((*doc)["sucesso"].booleano());
    // Comprimentos das telas da seção padrão (c' = 3,5): FE = 200+15-7 + 15+15+30-3,5.
    EXPECT_EQ((*doc)["comprimentosTelas"]["FE"].numero(), 265);
    EXPECT_EQ((*doc)["comprimentosTelas"]["FI"].numero(), 200);
}

// O relatório de um arquivo parte do projeto como o Abrir o deixa: as telas e barras
// gravadas, com flexão, mínima e barras refeitas para essas telas; um cálculo novo
// escolheria outras. Uma posição de barras fora das listas refeitas recusa o arquivo.
// O custo é uma conta só, a da sessão: com os preços do projeto escritos de outro jeito
// ("5" em vez de "5,00"), o que o diálogo de custo calcula pela sessão (e grava com duas
// casas), o JSON, o resumo do tervo-lote e a planilha dizem os mesmos valores; os preços do
// CA50 e do concreto fora do padrão.
TEST(Lote, CustoDaSessaoEmTodaSaida) {
    PastaTemporaria pasta;
    const fs::path arquivo = pasta.caminho / "custo.tvo";
    TProjeto p;
    p.precoCA60 = "5", p.quantidadePecas = "3";
    p.precoCA50 = "6,125", p.precoConcreto = "412,5";
    Escrever(arquivo, TextoProjeto(p, {}));
    const TExecucaoLote e = CalcularArquivo(arquivo.string(), pasta.caminho.string());
    ASSERT_TRUE(e.resultado.sucesso()) << e.erroLeitura;
    const TResultadoCusto custo = e.Custo();
    ASSERT_TRUE(custo.ok) << custo.mensagem;
    EXPECT_EQ(e.projeto.precoCA60, "5"); // a sessão constante não reescreve o projeto

    TSessao dialogo = e;
    const TResultadoCusto doDialogo = dialogo.Custo();
    EXPECT_EQ(dialogo.projeto.precoCA60, "5,00");
    const json::Valor j = json::Ler(JsonExecucao(e))["custo"];
    const std::string TResultadoCusto::*textos[] = {&TResultadoCusto::concreto, &TResultadoCusto::aco,
                                                    &TResultadoCusto::taxa, &TResultadoCusto::custo};
    const char* const chaves[] = {"concreto", "aco", "taxa", "custo"};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(doDialogo.*textos[k], custo.*textos[k]) << chaves[k];
        EXPECT_EQ(j[chaves[k]].texto(), custo.*textos[k]) << chaves[k];
    }
    EXPECT_NE(ResumoExecucao(e, arquivo.string()).find("  Custo = " + custo.custo + "\n"), std::string::npos);

    const TDadosProjeto dados = LerDadosProjeto(e.projeto, e.modelo, e.dim, e.escolhas, arquivo.string());
    const std::vector<TFolhaPlanilha> folhas =
        FolhasDosResultados(e.projeto, e.modelo, e.dim, e.escolhas, dados, e.resultado.status());
    const std::string rotulos[] = {"Consumo de concreto (m³)", "Consumo de aço (kg)", "Taxa de aço (kg/m³)",
                                   "Custo (UM)"};
    for (size_t k = 0; k < 4; ++k) {
        const std::vector<std::vector<TCelulaPlanilha>>& linhas = folhas.at(0).tabelas.at(0).linhas;
        const auto l = std::find_if(linhas.begin(), linhas.end(), [&](const std::vector<TCelulaPlanilha>& c) {
            return c[0].texto == rotulos[k];
        });
        ASSERT_NE(l, linhas.end()) << rotulos[k];
        const std::string& texto = custo.*textos[k];
        EXPECT_EQ((*l)[1].valor, LerNumero(texto.substr(0, texto.find(' '))).value()) << rotulos[k];
    }
}

TEST(Lote, AbrirArquivoAplicaAsArmadurasGravadas) {
    PastaTemporaria pasta;
    const fs::path arquivo = pasta.caminho / "escolhas.tvo";
    const TProjeto p;
    constexpr int telaGravada = 8; // L503, mais pesada que a pré-seleção do projeto inicial
    TPosicoesEscolhas pos{telaGravada, telaGravada, telaGravada, telaGravada, 0, 0, 0, 0, 0, 0};
    Escrever(arquivo, TextoProjeto(p, pos));

    const TExecucaoLote calculado = CalcularArquivo(arquivo.string(), pasta.caminho.string());
    ASSERT_TRUE(calculado.resultado.sucesso()) << calculado.erroLeitura;
    EXPECT_NE(calculado.escolhas.CTelFE.selecionado, telaGravada);

    // Em cada lista de barras, a última das opções refeitas para as telas gravadas.
    const TExecucaoLote primeira = AbrirArquivo(arquivo.string(), pasta.caminho.string());
    ASSERT_TRUE(primeira.resultado.sucesso()) << primeira.erroLeitura;
    const int grupoDaPosicao[6] = {grupoFE, grupoFI, grupoBE, grupoBI, grupoQE, grupoQI};
    for (size_t k = 0; k < 6; ++k)
        pos[4 + k] = static_cast<int>(primeira.escolhas.barras(grupoDaPosicao[k]).opcoes.size()) - 1;
    Escrever(arquivo, TextoProjeto(p, pos));

    const TExecucaoLote aberto = AbrirArquivo(arquivo.string(), pasta.caminho.string());
    ASSERT_TRUE(aberto.resultado.sucesso()) << aberto.erroLeitura;
    EXPECT_EQ(std::string(aberto.resultado.status()), textoSucesso);
    for (const TListaTela* t :
         {&aberto.escolhas.CTelFE, &aberto.escolhas.CTelFI, &aberto.escolhas.CTelBE, &aberto.escolhas.CTelBI})
        EXPECT_EQ(t->selecionado, telaGravada);
    EXPECT_DOUBLE_EQ(aberto.dim.telaGrupo[grupoFE], 5.03);
    EXPECT_DOUBLE_EQ(aberto.dim.telaGrupo[grupoQE], 2 * 5.03);
    for (size_t k = 0; k < 6; ++k)
        EXPECT_EQ(aberto.escolhas.barras(grupoDaPosicao[k]).selecionado, pos[4 + k]) << k;
    EXPECT_DOUBLE_EQ(aberto.dim.asBaseExt, 5.03 + AreaOpcaoBarras(aberto.escolhas.barras(grupoBE).texto()));

    pos[4] = static_cast<int>(primeira.escolhas.CBarFE.opcoes.size());
    Escrever(arquivo, TextoProjeto(p, pos));
    const TExecucaoLote recusado = AbrirArquivo(arquivo.string(), pasta.caminho.string());
    EXPECT_FALSE(recusado.lido);
    EXPECT_NE(recusado.erroLeitura.find("CBarFE"), std::string::npos) << recusado.erroLeitura;
    // A mensagem diz o que houve: o arquivo não foi aberto (nenhuma escolha "mantida").
    EXPECT_NE(recusado.erroLeitura.find("; o arquivo foi recusado."), std::string::npos)
        << recusado.erroLeitura;
}
