// tervo-lote ifc: uso incorreto e arquivos ruins saem com 2, projeto que falha no cálculo
// com 1 e sem IFC, a saída nunca toma o lugar de uma entrada; nos exemplos bons, um leitor
// independente (web-ifc sob Node) lê o IFC4 e confere as posições contra o quadro de aço, o
// volume do sólido contra o levantamento e as propriedades contra o projeto.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "arquivos/ArquivoTexto.h"
#include "calculo/Custo.h"
#include "calculo/Numero.h"
#include "comum/Exemplos.h"
#include "comum/Malhar.h"
#include "comum/PastaTemporaria.h"
#include "comum/RodarLote.h"
#include "desenho/Armacao.h"
#include "desenho/DadosProjeto.h"
#include "desenho/Ifc.h"
#include "lote/Lote.h"

using namespace tervo;
namespace fs = std::filesystem;

namespace {

struct Pasta : teste::PastaTemporaria {
    Pasta() : teste::PastaTemporaria("ifc") {}
};

using teste::Ler;
using teste::Rodar;
using teste::Saida;

std::string Exemplo(const char* nome) {
    return (teste::PastaExemplos() / (std::string(nome) + ".tvo")).string();
}

// O leitor independente: web-ifc na pasta do build, instalado pelo script de preparo (ou
// aqui, na primeira vez). "" quando está pronto, senão o motivo para pular.
std::string PrepararLeitor() {
    if (std::system("node --version >/dev/null 2>&1") != 0) return "o Node não está instalado";
    const fs::path pasta = TERVO_PASTA_NODE;
    if (fs::exists(pasta / "node_modules" / "web-ifc" / "web-ifc-api-node.js")) return "";
    const std::string comando = (fs::path(TERVO_PASTA_FONTES) / "scripts" / "preparar-web-ifc.sh").string() +
                                " " + pasta.string() + " >/dev/null 2>&1";
    if (std::system(comando.c_str()) != 0) return "o npm não alcançou o pacote web-ifc";
    return "";
}

// Lê o IFC com web-ifc: "caminho<TAB>valor" por linha, num mapa.
std::map<std::string, std::string> LerComWebIfc(const fs::path& ifc, const fs::path& pasta) {
    const fs::path saida = pasta / "webifc.txt";
    const std::string comando =
        "node " + (fs::path(TERVO_PASTA_FONTES) / "testes" / "lote" / "LerIfc.js").string() + " " +
        std::string(TERVO_PASTA_NODE) + " " + ifc.string() + " > " + saida.string() + " 2>&1";
    std::map<std::string, std::string> r;
    if (std::system(comando.c_str()) != 0) {
        ADD_FAILURE() << Ler(saida);
        return r;
    }
    std::istringstream linhas(Ler(saida));
    std::string linha;
    while (std::getline(linhas, linha)) {
        const size_t tab = linha.find('\t');
        if (tab != std::string::npos) r[linha.substr(0, tab)] = linha.substr(tab + 1);
    }
    return r;
}

double Numero(const std::map<std::string, std::string>& m, const std::string& chave) {
    const auto i = m.find(chave);
    if (i == m.end()) {
        ADD_FAILURE() << "falta " << chave;
        return std::nan("");
    }
    return std::stod(i->second);
}

std::set<std::string> GlobalIds(const std::string& ifc) {
    std::set<std::string> r;
    const std::regex id("IFC(PROJECT|SITE|PIPESEGMENT|REINFORCINGBAR|REINFORCINGMESH)\\('([^']{22})'");
    for (auto i = std::sregex_iterator(ifc.begin(), ifc.end(), id); i != std::sregex_iterator(); ++i)
        r.insert((*i)[2]);
    return r;
}

} // namespace

TEST(LoteIfc, UsoIncorretoEArquivosRuins) {
    Pasta pasta;
    const std::string bom = Exemplo("exemplo_veiculo_agua");
    const std::string saida = (pasta.caminho / "x.ifc").string();
    std::ofstream(pasta.caminho / "danificado.tvo") << "isto não é um projeto\r\n";
    const struct {
        std::vector<std::string> args;
        const char* erro;
    } casos[] = {
        {{"ifc"}, "informe o arquivo de projeto"},
        {{"ifc", bom}, "informe o IFC de saída"},
        {{"ifc", bom, "-o"}, "falta o nome do IFC"},
        {{"ifc", bom, "-o", saida, "--cotas-associativas"}, "opção desconhecida \"--cotas-associativas\""},
        {{"ifc", (pasta.caminho / "nao_existe.tvo").string(), "-o", saida}, "inexistente"},
        {{"ifc", (pasta.caminho / "danificado.tvo").string(), "-o", saida}, "Linha"},
        {{"ifc", bom, "-o", (pasta.caminho / "sem_pasta" / "x.ifc").string()}, "x.ifc"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.size() > 1 ? c.args.back() : c.args[0]);
        const Saida s = Rodar(c.args, pasta.caminho);
        EXPECT_EQ(s.codigo, 2);
        EXPECT_NE(s.err.find(c.erro), std::string::npos) << s.err;
        EXPECT_FALSE(fs::exists(saida));
    }
}

TEST(LoteIfc, SaidaNuncaSubstituiUmaEntradaNemGravaNumaFalha) {
    Pasta pasta;
    const fs::path projeto = pasta.caminho / "canal.tvo", terreno = pasta.caminho / "config" / "Terreno.ini";
    fs::copy_file(Exemplo("exemplo_veiculo_agua"), projeto);
    fs::create_directories(terreno.parent_path());
    std::ofstream(terreno, std::ios::binary) << "1\r\nSolo Padrão\r\n18,00\r\n30\r\n";
    for (const fs::path& alvo : {pasta.caminho / "." / "canal.tvo", terreno}) {
        SCOPED_TRACE(alvo.string());
        const std::string antes = Ler(alvo);
        const Saida s = Rodar({"ifc", projeto.string(), "-o", alvo.string()}, pasta.caminho);
        EXPECT_EQ(s.codigo, 2);
        EXPECT_NE(s.err.find("é o mesmo arquivo que a entrada"), std::string::npos) << s.err;
        EXPECT_EQ(Ler(alvo), antes);
    }
    // O cálculo que para na cortante não gera IFC e deixa o arquivo antigo.
    const fs::path saida = pasta.caminho / "f.ifc";
    std::ofstream(saida) << "antigo";
    const Saida s = Rodar({"ifc", Exemplo("exemplo_falha_cortante"), "-o", saida.string()}, pasta.caminho);
    EXPECT_EQ(s.codigo, 1);
    EXPECT_NE(s.err.find("o IFC não foi gerado"), std::string::npos) << s.err;
    EXPECT_EQ(Ler(saida), "antigo");
}

// Cadeias STEP: ASCII como está, apóstrofo dobrado, acentos em \X2\ (UTF-16).
TEST(LoteIfc, TextosEGlobalIds) {
    EXPECT_EQ(TextoStep("Canal d'água ø"), "'Canal d''\\X2\\00E1\\X0\\gua \\X2\\00F8\\X0\\'");
    EXPECT_EQ(TextoStep("a\\b"), "'a\\\\b'");
    const std::string g = GlobalIdDe("x|N1");
    EXPECT_EQ(g.size(), 22u);
    EXPECT_NE(std::string("0123").find(g[0]), std::string::npos); // só 2 bits no primeiro
    EXPECT_EQ(g, GlobalIdDe("x|N1"));
    EXPECT_NE(g, GlobalIdDe("x|N2"));
}

// A leitura de volta forte, nos dois exemplos que calculam: IFC4, uma peça GUTTER, cada
// posição de barra com uma barra por peça do quadro ao longo da peça e as diretrizes com o
// comprimento do quadro, cada tela do quadro como uma malha, o volume da malha do sólido
// igual ao do levantamento do custo e as propriedades do projeto. Os GlobalIds não mudam
// de uma exportação para outra do mesmo projeto.
TEST(LoteIfc, LeitorIndependenteConfereOQuadroEOLevantamento) {
    if (const std::string motivo = PrepararLeitor(); !motivo.empty())
        GTEST_SKIP() << "Sem o leitor independente (" << motivo << ").";
    Pasta pasta;
    // Volume do concreto dos casos (exemplo_*.json, "custo.concreto", 2 casas).
    const struct {
        const char* nome;
        double volume;
    } exemplos[] = {{"exemplo_veiculo_agua", 0.98}, {"exemplo_secao_variavel", 2.54}};
    for (const auto& ex : exemplos) {
        SCOPED_TRACE(ex.nome);
        const fs::path ifc = pasta.caminho / (std::string(ex.nome) + ".ifc");
        ASSERT_EQ(Rodar({"ifc", Exemplo(ex.nome), "-o", ifc.string()}, pasta.caminho).codigo, 0);
        const std::map<std::string, std::string> m = LerComWebIfc(ifc, pasta.caminho);
        ASSERT_FALSE(m.empty());

        TExecucaoLote e = AbrirArquivo(Exemplo(ex.nome), pasta.caminho.string());
        ASSERT_TRUE(e.resultado.sucesso());
        const TQuadroAco q = MontarQuadroAco(e.projeto, e.escolhas);
        const TLevantamentoAco aco = LevantarAco(teste::Entradas(e.projeto), e.escolhas);
        const TResultadoCusto custo = CalcularCusto(e.projeto, e.escolhas);
        ASSERT_TRUE(custo.ok);

        EXPECT_EQ(m.at("esquema"), "IFC4");
        EXPECT_EQ(m.at("segmentos"), "1");
        EXPECT_EQ(m.at("tipoSegmento"), "GUTTER");
        // A malha do web-ifc sai em float: 1e-6 relativo.
        EXPECT_NEAR(Numero(m, "volume"), custo.volume, 1e-6 * custo.volume);
        EXPECT_NEAR(custo.volume, ex.volume, 0.005);

        int telas = 0;
        for (const TLinhaQuadro& l : q.linhas) {
            SCOPED_TRACE(l.posicao);
            if (l.tela) {
                for (int k = 0; k < static_cast<int>(l.quantidade); ++k) {
                    const std::string p = "telas/" + l.posicao + "/" + std::to_string(k) + "/";
                    EXPECT_NEAR(Numero(m, p + "comprimento"), l.comprimentoUnitario / 100, 1e-12);
                    EXPECT_NEAR(Numero(m, p + "largura"), q.comprimentoPeca / 100, 1e-12);
                    ++telas;
                }
                EXPECT_EQ(m.count("telas/" + l.posicao + "/" +
                                  std::to_string(static_cast<int>(l.quantidade)) + "/comprimento"),
                          0u);
                continue;
            }
            const std::string p = "posicoes/" + l.posicao + "/";
            EXPECT_EQ(m.at(p + "aco"), "CA-50");
            EXPECT_NEAR(Numero(m, p + "diametro") * 1000, LerNumero(l.bitola).value_or(0), 1e-9);
            EXPECT_NEAR(Numero(m, p + "comprimento"), l.comprimentoUnitario / 100, 1e-12);
            // Cada poligonal do desenho (uma por lado) com o C do quadro.
            int lados = 0;
            while (m.count(p + "diretrizes/" + std::to_string(lados) + "/comprimento")) {
                EXPECT_NEAR(Numero(m, p + "diretrizes/" + std::to_string(lados) + "/comprimento"),
                            l.comprimentoUnitario / 100, 1e-9);
                ++lados;
            }
            ASSERT_GE(lados, 1);
            // Uma barra por peça do quadro, em cada lado.
            EXPECT_EQ(lados, l.lados);
            EXPECT_EQ(Numero(m, p + "itens"), l.quantidade);
            EXPECT_EQ(Numero(m, p + "diretrizes/0/itens"), l.porLado);
        }
        EXPECT_GT(telas, 0);

        const TDadosProjeto dados = LerDadosProjeto(e.projeto, e.modelo, e.dim, e.escolhas, Exemplo(ex.nome));
        EXPECT_NEAR(Numero(m, "conjuntos/Tervo_Levantamento/Volume bruto"), custo.volume, 1e-12);
        EXPECT_NEAR(Numero(m, "conjuntos/Tervo_Levantamento/Massa de aço CA-50"), q.totalCA50, 1e-9);
        EXPECT_NEAR(Numero(m, "conjuntos/Tervo_Levantamento/Massa de aço CA-60"), q.totalCA60, 1e-9);
        EXPECT_NEAR(Numero(m, "conjuntos/Tervo_Levantamento/Massa de aço CA-50 do custo"), aco.Wb, 1e-9);
        EXPECT_NEAR(Numero(m, "conjuntos/Tervo_Levantamento/Massa de aço CA-60 do custo"), aco.Wt, 1e-9);
        EXPECT_NEAR(Numero(m, "conjuntos/Tervo_Levantamento/Massa do concreto"), custo.volume * 2500, 1e-6);
        EXPECT_EQ(Numero(m, "conjuntos/Tervo_Projeto/fck"), 30);
        EXPECT_EQ(Numero(m, "conjuntos/Tervo_Projeto/fcj"), 20);
        EXPECT_EQ(Numero(m, "conjuntos/Tervo_Projeto/Cobrimento"), 0.03);
        EXPECT_EQ(m.at("conjuntos/Tervo_Projeto/Modo de dimensionamento"), "Critérios do programa");
        EXPECT_EQ(m.at("conjuntos/Tervo_Projeto/Verificação NBR 6118:2014"), dados.veredito);
        EXPECT_EQ(m.at("conjuntos/Tervo_Projeto/Código da memória"), std::string(ex.nome) + "-R0");
        EXPECT_EQ(m.at("conjuntos/Pset_ConcreteElementGeneral/StrengthClass"), "C30");
        EXPECT_EQ(m.at("conjuntos/Tervo_Projeto/Classe de agressividade"), "II");
        EXPECT_EQ(Numero(m, "conjuntos/Tervo_Projeto/Tolerância de execução do cobrimento"), 0.01);

        // Os mesmos GlobalIds numa segunda exportação; outros num projeto de outro nome.
        const std::string primeira = Ler(ifc);
        const std::set<std::string> ids = GlobalIds(primeira);
        EXPECT_GE(ids.size(), 3 + q.linhas.size());
        ASSERT_EQ(Rodar({"ifc", Exemplo(ex.nome), "-o", ifc.string()}, pasta.caminho).codigo, 0);
        EXPECT_EQ(GlobalIds(Ler(ifc)), ids);
        const fs::path copia = pasta.caminho / "outro.tvo";
        fs::copy_file(Exemplo(ex.nome), copia, fs::copy_options::overwrite_existing);
        ASSERT_EQ(Rodar({"ifc", copia.string(), "-o", ifc.string()}, pasta.caminho).codigo, 0);
        for (const std::string& id : GlobalIds(Ler(ifc)))
            EXPECT_EQ(ids.count(id), 0u) << id;
    }
}
