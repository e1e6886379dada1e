// A verificação NBR 6118:2014 no tervo-lote: a chave nova do JSON sem mudar um byte do resto,
// o bloco do texto, --estrito e o catálogo com --norma.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "arquivos/ArquivoProjeto.h"
#include "calculo/Numero.h"
#include "comum/Exemplos.h"
#include "comum/JsonSimples.h"
#include "comum/PastaTemporaria.h"
#include "lote/Catalogo.h"
#include "lote/Lote.h"

using namespace tervo;
namespace fs = std::filesystem;

namespace {

// Os projetos de exemplo e o padrão (gravado numa pasta temporária).
std::vector<std::string> Projetos(const fs::path& pasta) {
    std::vector<std::string> r;
    for (const char* n : teste::nomesExemplos)
        r.push_back((teste::PastaExemplos() / (std::string(n) + ".tvo")).string());
    TProjeto padrao;
    CalcularGeometriaCm(padrao, padrao.secao);
    const std::string caminho = (pasta / "padrao.tvo").string();
    EXPECT_EQ(GravarProjeto(caminho, padrao, TEscolhas{}), "");
    r.push_back(caminho);
    // O padrão com telas de fio nervurado: a ancoragem atende e nada mais falha.
    padrao.normaSuperficieFio = "nervurado";
    // Mísulas de 25 e fck 40: com as de 15 as telas internas que os critérios do programa
    // adotam terminam 18,5 cm além das seções junto à quina e não ancoram ali.
    padrao.m = padrao.mv = "25";
    padrao.fck = "40,00";
    CalcularGeometriaCm(padrao, padrao.secao);
    const std::string nervurado = (pasta / "nervurado.tvo").string();
    EXPECT_EQ(GravarProjeto(nervurado, padrao, TEscolhas{}), "");
    r.push_back(nervurado);
    return r;
}

struct Pasta : teste::PastaTemporaria {
    Pasta() : teste::PastaTemporaria("norma") {}
};

int Calcular(const std::vector<std::string>& args, std::string& saida) {
    std::ostringstream o, e;
    const int r = ExecutarCalcular(args, ".", o, e);
    saida = o.str();
    return r;
}

} // namespace

// O documento sem a chave nova é, byte a byte, o de um cálculo que não a tem; e a verificação
// rodada de novo sobre o mesmo estado não muda nada dele.
TEST(LoteNorma, JsonDescritoIntactoEChaveNova) {
    Pasta pasta;
    for (const std::string& arquivo : Projetos(pasta.caminho)) {
        SCOPED_TRACE(arquivo);
        TExecucaoLote e = CalcularArquivo(arquivo, ".");
        ASSERT_TRUE(e.lido);
        const std::string com = JsonExecucao(e);
        const std::string chave = ", \"verificacaoNormativa\": [";
        const size_t k = com.rfind(chave);
        ASSERT_NE(k, std::string::npos);
        TExecucaoLote sem = e;
        sem.norma = {};
        EXPECT_EQ(JsonExecucao(sem), com.substr(0, k) + chave + "]}\n");

        VerificarNormaNBR6118(e.projeto, e.modelo, e.dim, e.escolhas);
        EXPECT_EQ(JsonExecucao(e), com);

        const json::Valor doc = json::Ler(com);
        const json::Valor& linhas = doc["verificacaoNormativa"];
        EXPECT_EQ(linhas.itens().size(), e.norma.linhas.size());
        EXPECT_EQ(linhas.itens().empty(), !e.resultado.sucesso());
        for (const json::Valor& l : linhas.itens()) {
            EXPECT_EQ(l.chaves(), (std::vector<std::string>{"item", "local", "solicitante", "resistente",
                                                            "razao", "unidade", "atende", "item_norma"}));
        }
    }
}

// Texto: o resumo de antes, depois o bloco curto; --estrito sai com 1 quando algo não atende.
TEST(LoteNorma, TextoEEstrito) {
    Pasta pasta;
    const std::vector<std::string> projetos = Projetos(pasta.caminho);
    const std::string variavel = projetos[1], cortante = projetos[2], padrao = projetos[3],
                      nervurado = projetos[4];
    std::string texto;
    EXPECT_EQ(Calcular({variavel}, texto), 0);
    // O cabeçalho diz a combinação e os critérios usados.
    EXPECT_NE(
        texto.find("\nVerificação complementar NBR 6118:2014 (não altera o dimensionamento; fissuração e "
                   "fadiga na combinação frequente, ψ1 da sobrecarga 0,50 e da água 1,00; telas de fio "
                   "entalhado, η1 = 1,4; CAA II, Δc = 10 mm):\n"),
        std::string::npos)
        << texto;
    EXPECT_NE(texto.find("NBR 6118:2014: 6 verificações não atendem"), std::string::npos) << texto;
    EXPECT_NE(texto.find(
                  "Não atende  fissuracao (17.3.3.2)  Parede junto à quina (an2), face externa, Combinação 1 "
                  "frequente: 0,217 > 0,200 mm"),
              std::string::npos)
        << texto;
    EXPECT_NE(
        texto.find("Não atende  flexao (17.2.2)  Parede junto à quina (an2), face externa, Combinação 1: "),
        std::string::npos)
        << texto;
    EXPECT_EQ(Calcular({variavel, "--estrito"}, texto), 1);
    EXPECT_EQ(Calcular({"--estrito", variavel, "--json"}, texto), 1);
    // O padrão só falha na ancoragem das duas telas internas entalhadas; com fio nervurado (e
    // mísulas de 25, fck 40) atende a tudo.
    EXPECT_EQ(Calcular({padrao, "--estrito"}, texto), 1);
    EXPECT_NE(texto.find("NBR 6118:2014: 2 verificações não atendem"), std::string::npos) << texto;
    EXPECT_EQ(Calcular({padrao}, texto), 0);
    EXPECT_EQ(Calcular({nervurado, "--estrito"}, texto), 0);
    EXPECT_NE(texto.find("NBR 6118:2014: todas as verificações atendem"), std::string::npos) << texto;
    // Um cálculo interrompido continua com 1 e não tem o bloco.
    EXPECT_EQ(Calcular({cortante}, texto), 1);
    EXPECT_EQ(texto.find("Verificação complementar"), std::string::npos);
    EXPECT_EQ(Calcular({cortante, "--estrito"}, texto), 1);
}

// Catálogo: com --norma a espessura que só passa no dimensionamento do programa não serve.
TEST(LoteNorma, CatalogoComNorma) {
    TProjeto base;
    base.tipoSobrecarga = "DIS", base.q = "20,00", base.fck = "40,00";
    // Fio nervurado e fck 40, para a ancoragem não decidir (φ 8 mm: lb = 26,4 cm < 26,5 cm).
    base.normaSuperficieFio = "nervurado";
    const std::vector<double> espessuras = {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    const TLinhaCatalogo sem = ProjetarTamanho(base, {}, 2.0, 2.0, espessuras);
    ASSERT_TRUE(sem.sucesso);
    EXPECT_EQ(sem.h, "15");
    const TLinhaCatalogo com = ProjetarTamanho(base, {}, 2.0, 2.0, espessuras, true);
    ASSERT_TRUE(com.sucesso) << com.mensagem;
    EXPECT_GE(std::stod(com.h), 15);
    // A de 15 cm, que com as telas dos critérios não atende à ductilidade, atende com as que
    // a busca escolhe; a que sai é mais grossa porque custa menos em concreto e aço.
    const TLinhaCatalogo so15 = ProjetarTamanho(base, {}, 2.0, 2.0, {15}, true);
    ASSERT_TRUE(so15.sucesso) << so15.mensagem;
    EXPECT_LE(LerNumero(com.custoNorma).value_or(0), LerNumero(so15.custoNorma).value_or(0));

    // Com veículo a carga de 5 kN/m² em volta dele é uma verificação como as outras: a
    // espessura escolhida com --norma a atende (fio nervurado, para a ancoragem não decidir).
    TProjeto veiculo;
    veiculo.tipoSobrecarga = "R45";
    veiculo.normaSuperficieFio = "nervurado", veiculo.fck = "40,00";
    // ψ1 = 0: sem a fadiga, que as telas de 15 a 22 cm não atendem com este veículo.
    veiculo.normaPsi1Carga = "0,00";
    const TLinhaCatalogo v = ProjetarTamanho(veiculo, {}, 2.5, 1.8, espessuras, true);
    EXPECT_TRUE(v.sucesso) << v.mensagem;
    // Com fio liso (η1 = 1,0) a ancoragem e as fissuras pedem mais, nunca menos.
    TProjeto liso = veiculo;
    liso.normaSuperficieFio = "liso";
    const TLinhaCatalogo l = ProjetarTamanho(liso, {}, 2.5, 1.8, espessuras, true);
    if (l.sucesso) EXPECT_GE(std::stod(l.h), std::stod(v.h));
    // A fadiga só acrescenta linhas: a espessura com ela nunca é menor.
    TProjeto comFadiga = veiculo;
    comFadiga.normaPsi1Carga = "0,50";
    const TLinhaCatalogo f = ProjetarTamanho(comFadiga, {}, 2.5, 1.8, espessuras, true);
    if (f.sucesso) EXPECT_GE(std::stod(f.h), std::stod(v.h));
}
