// tervo-lote planilha e o catálogo em .xlsx: uso incorreto e arquivos ruins saem com 2,
// projeto que falha no cálculo com 1 e sem planilha, a saída nunca toma o lugar de uma
// entrada; nos exemplos bons, um leitor independente (openpyxl) lê as folhas, os
// cabeçalhos, os tipos das células e os totais, conferidos com os resultados calculados à
// parte (casos/*.json) e com o quadro de aço.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "arquivos/ArquivoTexto.h"
#include "calculo/Numero.h"
#include "comum/Exemplos.h"
#include "comum/PastaTemporaria.h"
#include "comum/RodarLote.h"
#include "desenho/Armacao.h"
#include "desenho/DadosProjeto.h"
#include "lote/Lote.h"

using namespace tervo;
namespace fs = std::filesystem;

namespace {

struct Pasta : teste::PastaTemporaria {
    Pasta() : teste::PastaTemporaria("planilha") {}
};

using teste::Ler;
using teste::Rodar;
using teste::Saida;

std::string Exemplo(const std::string& nome) {
    return (teste::PastaExemplos() / (nome + ".tvo")).string();
}

bool TemOpenpyxl() {
    return std::system("/usr/bin/python3 -c 'import openpyxl' >/dev/null 2>&1") == 0;
}

// Uma célula lida: tipo ("n" ou "s"), valor e formato.
struct Celula {
    std::string tipo, valor, formato;
    double numero() const { return std::stod(valor); }
};

struct Leitura {
    std::map<std::string, std::string> dados; // "folhas", "Resumo/congelado", ...
    std::map<std::string, Celula> celulas;    // "Resumo/B2"
    const Celula& operator()(const std::string& folha, const std::string& ref) const {
        static const Celula vazia;
        const auto i = celulas.find(folha + "/" + ref);
        return i == celulas.end() ? vazia : i->second;
    }
    // A linha (1, 2, ...) da folha onde a coluna A tem `rotulo`; 0 sem ela.
    int Linha(const std::string& folha, const std::string& rotulo) const {
        for (int l = 1; l < 100000; ++l) {
            const auto i = celulas.find(folha + "/A" + std::to_string(l));
            if (i != celulas.end() && i->second.valor == rotulo) return l;
            if (i == celulas.end() && l > 2000) break;
        }
        return 0;
    }
};

Leitura LerComOpenpyxl(const fs::path& xlsx, const fs::path& pasta) {
    const fs::path saida = pasta / "openpyxl.txt";
    const std::string comando =
        "/usr/bin/python3 " + (fs::path(TERVO_PASTA_FONTES) / "testes" / "lote" / "LerPlanilha.py").string() +
        " " + xlsx.string() + " > " + saida.string() + " 2>&1";
    Leitura r;
    if (std::system(comando.c_str()) != 0) {
        ADD_FAILURE() << Ler(saida);
        return r;
    }
    std::istringstream linhas(Ler(saida));
    std::string linha;
    while (std::getline(linhas, linha)) {
        std::vector<std::string> partes;
        for (size_t a = 0, b; a <= linha.size(); a = b + 1) {
            b = linha.find('\t', a);
            if (b == std::string::npos) b = linha.size();
            partes.push_back(linha.substr(a, b - a));
        }
        if (partes.size() == 4)
            r.celulas[partes[0]] = {partes[1], partes[2], partes[3]};
        else if (partes.size() == 2)
            r.dados[partes[0]] = partes[1];
    }
    return r;
}

// A biblioteca grava os números com 16 algarismos significativos: iguais até 1e-14.
#define EXPECT_IGUAL(a, b) EXPECT_NEAR(a, b, 1e-14 * std::abs(b))

// O número de um texto de custo do JSON dos casos ("0,98 m³").
double DoTexto(const std::string& s) {
    return LerNumero(s.substr(0, s.find(' '))).value_or(std::nan(""));
}

} // namespace

TEST(LotePlanilha, UsoIncorretoArquivosRuinsEEntradas) {
    Pasta pasta;
    const std::string bom = Exemplo("exemplo_veiculo_agua");
    const std::string saida = (pasta.caminho / "x.xlsx").string();
    std::ofstream(pasta.caminho / "danificado.tvo") << "isto não é um projeto\r\n";
    const struct {
        std::vector<std::string> args;
        const char* erro;
    } casos[] = {
        {{"planilha"}, "informe o arquivo de projeto"},
        {{"planilha", bom}, "informe o XLSX de saída"},
        {{"planilha", bom, "-o", saida, "--json"}, "opção desconhecida \"--json\""},
        {{"planilha", (pasta.caminho / "nao_existe.tvo").string(), "-o", saida}, "inexistente"},
        {{"planilha", (pasta.caminho / "danificado.tvo").string(), "-o", saida}, "Linha"},
        {{"planilha", bom, "-o", (pasta.caminho / "sem_pasta" / "x.xlsx").string()}, "x.xlsx"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.size() > 1 ? c.args.back() : c.args[0]);
        const Saida s = Rodar(c.args, pasta.caminho);
        EXPECT_EQ(s.codigo, 2);
        EXPECT_NE(s.err.find(c.erro), std::string::npos) << s.err;
        EXPECT_FALSE(fs::exists(saida));
    }
    // A saída nunca é o projeto; o cálculo que para na cortante não grava nada.
    const fs::path projeto = pasta.caminho / "canal.tvo";
    fs::copy_file(bom, projeto);
    const std::string antes = Ler(projeto);
    Saida s = Rodar({"planilha", projeto.string(), "-o", (pasta.caminho / "." / "canal.tvo").string()},
                    pasta.caminho);
    EXPECT_EQ(s.codigo, 2);
    EXPECT_NE(s.err.find("é o mesmo arquivo que a entrada"), std::string::npos) << s.err;
    EXPECT_EQ(Ler(projeto), antes);
    std::ofstream(saida) << "antigo";
    s = Rodar({"planilha", Exemplo("exemplo_falha_cortante"), "-o", saida}, pasta.caminho);
    EXPECT_EQ(s.codigo, 1);
    EXPECT_NE(s.err.find("o XLSX não foi gerado"), std::string::npos) << s.err;
    EXPECT_EQ(Ler(saida), "antigo");
}

// A leitura de volta forte, nos dois exemplos que calculam: as cinco folhas na ordem, o
// cabeçalho congelado com filtro, os números como números com o formato de casas fixas,
// os totais do custo iguais aos resultados calculados à parte, o quadro de aço igual ao do
// desenho e as verificações, linha a linha.
TEST(LotePlanilha, LeituraIndependenteConfereOsTotais) {
    if (!TemOpenpyxl()) GTEST_SKIP() << "python3-openpyxl não está instalado";
    Pasta pasta;
    for (const std::string nome : {"exemplo_veiculo_agua", "exemplo_secao_variavel"}) {
        SCOPED_TRACE(nome);
        const fs::path xlsx = pasta.caminho / (nome + ".xlsx");
        ASSERT_EQ(Rodar({"planilha", Exemplo(nome), "-o", xlsx.string()}, pasta.caminho).codigo, 0);
        const Leitura p = LerComOpenpyxl(xlsx, pasta.caminho);
        ASSERT_FALSE(p.celulas.empty());
        EXPECT_EQ(p.dados.at("folhas"), "Resumo|Esforços|Armaduras|Quadro de aço|Verificações");

        const TExecucaoLote e = AbrirArquivo(Exemplo(nome), pasta.caminho.string());
        ASSERT_TRUE(e.resultado.sucesso());
        const TQuadroAco q = MontarQuadroAco(e.projeto, e.escolhas);
        const TDadosProjeto dados = LerDadosProjeto(e.projeto, e.modelo, e.dim, e.escolhas, Exemplo(nome));
        const json::Valor esperado = teste::LerExemplo(nome);

        // Resumo: os totais do custo como números, iguais aos textos do JSON dos casos.
        const struct {
            const char* rotulo;
            const char* chave;
        } custos[] = {{"Consumo de concreto (m³)", "concreto"},
                      {"Consumo de aço (kg)", "aco"},
                      {"Taxa de aço (kg/m³)", "taxa"},
                      {"Custo (UM)", "custo"}};
        for (const auto& c : custos) {
            SCOPED_TRACE(c.rotulo);
            const int l = p.Linha("Resumo", c.rotulo);
            ASSERT_GT(l, 0);
            const Celula& v = p("Resumo", "B" + std::to_string(l));
            EXPECT_EQ(v.tipo, "n");
            EXPECT_EQ(v.formato, "#,##0.00");
            EXPECT_IGUAL(v.numero(), DoTexto(esperado["custo"][c.chave].texto()));
        }
        EXPECT_IGUAL(p("Resumo", "B" + std::to_string(p.Linha("Resumo", "fck (MPa)"))).numero(), 30);
        EXPECT_EQ(p("Resumo", "B" + std::to_string(p.Linha("Resumo", "Verificação NBR 6118:2014"))).valor,
                  dados.veredito);
        EXPECT_EQ(p("Resumo", "B" + std::to_string(p.Linha("Resumo", "Código do documento"))).valor,
                  nome + "-R0");

        // Cada folha com o cabeçalho congelado e o filtro na tabela.
        EXPECT_EQ(p.dados.at("Resumo/congelado"), "A2");
        EXPECT_EQ(p.dados.at("Quadro de aço/congelado"), "A2");
        EXPECT_EQ(p.dados.at("Verificações/congelado"), "A2");
        EXPECT_EQ(p.dados.at("Armaduras/filtro"), "A1:M7");
        // Esforços: os extremos no topo e a tabela por elemento e caso logo abaixo.
        const int linhasEsforcos = e.modelo.nElementos * e.modelo.nCasos;
        EXPECT_EQ(p.dados.at("Esforços/congelado"), "A6");
        EXPECT_EQ(p.dados.at("Esforços/filtro"), "A5:K" + std::to_string(5 + linhasEsforcos));
        EXPECT_EQ(p("Esforços", "F5").valor, "N i (kN/m)");
        EXPECT_IGUAL(p("Esforços", "B2").numero(), e.modelo.NmaxFlanco);
        EXPECT_IGUAL(p("Esforços", "F3").numero(), e.modelo.MmaxBase / 100);
        EXPECT_EQ(p("Esforços", "H6").tipo, "n");
        EXPECT_IGUAL(p("Esforços", "H6").numero(), e.modelo.MomI[1][1] / 100);
        EXPECT_IGUAL(p("Esforços", "A" + std::to_string(5 + linhasEsforcos)).numero(), e.modelo.nElementos);

        // O quadro de aço: uma linha por posição, com o peso do desenho, e os totais.
        EXPECT_EQ(p("Quadro de aço", "L1").valor, "Peso (kg)");
        for (size_t k = 0; k < q.linhas.size(); ++k) {
            const std::string l = std::to_string(k + 2);
            SCOPED_TRACE(q.linhas[k].posicao);
            EXPECT_EQ(p("Quadro de aço", "A" + l).valor, q.linhas[k].posicao);
            EXPECT_IGUAL(p("Quadro de aço", "E" + l).numero(), q.linhas[k].quantidade);
            EXPECT_EQ(p("Quadro de aço", "L" + l).tipo, "n");
            EXPECT_IGUAL(p("Quadro de aço", "L" + l).numero(), q.linhas[k].peso);
            EXPECT_EQ(p("Quadro de aço", "D" + l).tipo, q.linhas[k].tela ? "s" : "n");
        }
        EXPECT_EQ(p.dados.at("Quadro de aço/filtro"), "A1:N" + std::to_string(q.linhas.size() + 1));
        const int total = p.Linha("Quadro de aço", "Total");
        ASSERT_GT(total, 0);
        EXPECT_IGUAL(p("Quadro de aço", "E" + std::to_string(total)).numero(), q.totalCA60);
        EXPECT_IGUAL(p("Quadro de aço", "E" + std::to_string(total + 1)).numero(), q.totalCA50);
        EXPECT_IGUAL(p("Quadro de aço", "E" + std::to_string(total + 2)).numero(), q.Total());

        // As verificações, uma linha cada, com o veredito.
        ASSERT_TRUE(dados.norma.executada);
        EXPECT_EQ(p.dados.at("Verificações/linhas"), std::to_string(dados.norma.linhas.size() + 1));
        for (size_t k = 0; k < dados.norma.linhas.size(); ++k) {
            const std::string l = std::to_string(k + 2);
            EXPECT_EQ(p("Verificações", "A" + l).valor, dados.norma.linhas[k].item);
            EXPECT_EQ(p("Verificações", "G" + l).valor, dados.norma.linhas[k].atende ? "Sim" : "Não");
        }
        // As larguras cabem o maior texto de cada coluna (Chamada, no quadro).
        size_t maior = 0;
        for (const TLinhaQuadro& l : q.linhas)
            maior = std::max(maior, ChamadaPosicao(l).size());
        EXPECT_GE(std::stod(p.dados.at("Quadro de aço/largura/N")), static_cast<double>(maior) - 4);
    }
}

// O catálogo em .xlsx tem as mesmas linhas que o CSV, com as medidas e os totais como
// números.
TEST(LotePlanilha, CatalogoEmPlanilhaIgualAoCsv) {
    if (!TemOpenpyxl()) GTEST_SKIP() << "python3-openpyxl não está instalado";
    Pasta pasta;
    const fs::path csv = pasta.caminho / "c.csv", xlsx = pasta.caminho / "c.xlsx";
    for (const fs::path& saida : {csv, xlsx}) {
        const std::string comando = "cd " + pasta.caminho.string() + " && " + TERVO_PROGRAMA_LOTE +
                                    " catalogo " + Exemplo("exemplo_veiculo_agua") +
                                    " --larguras 1,00:2,00:1,00 --alturas 1,00:1,50:0,50 --linhas 2 -o " +
                                    saida.string() + " 2>/dev/null";
        ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
    }
    const Leitura p = LerComOpenpyxl(xlsx, pasta.caminho);
    EXPECT_EQ(p.dados.at("folhas"), "Catálogo");
    EXPECT_EQ(p.dados.at("Catálogo/congelado"), "A2");
    EXPECT_EQ(p.dados.at("Catálogo/filtro"), "A1:R5");
    std::istringstream linhas(Ler(csv));
    std::string linha;
    int l = 0;
    while (std::getline(linhas, linha)) {
        ++l;
        std::vector<std::string> campos;
        for (size_t a = 0, b; a <= linha.size(); a = b + 1) {
            b = linha.find(';', a);
            if (b == std::string::npos) b = linha.size();
            campos.push_back(linha.substr(a, b - a));
        }
        ASSERT_EQ(campos.size(), 18u);
        for (size_t c = 0; c < campos.size(); ++c) {
            std::string ref(1, static_cast<char>('A' + c));
            ref += std::to_string(l);
            SCOPED_TRACE(ref);
            const Celula& x = p("Catálogo", ref);
            const bool numerica = l > 1 && (c <= 2 || (c >= 13 && c <= 16));
            if (campos[c].empty()) {
                EXPECT_EQ(x.tipo, "");
            } else if (numerica) {
                EXPECT_EQ(x.tipo, "n");
                EXPECT_IGUAL(x.numero(), LerNumero(campos[c]).value_or(-1));
            } else {
                EXPECT_EQ(x.valor, campos[c]);
            }
        }
    }
    EXPECT_EQ(l, 5);
}
