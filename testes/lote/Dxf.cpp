// tervo-lote dxf: uso incorreto e arquivos ruins saem com 2, projeto que falha no cálculo
// com 1 e sem DXF, um exemplo bom com 0 e um DXF que a dxflib lê; a saída nunca toma o
// lugar do projeto nem deixa um arquivo antigo pela metade.
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "arquivos/ArquivoTexto.h"
#include "comum/Exemplos.h"
#include "comum/PastaTemporaria.h"
#include "comum/RodarLote.h"
#include "lote/Lote.h"

using namespace tervo;
namespace fs = std::filesystem;

namespace {

struct Pasta : teste::PastaTemporaria {
    Pasta() : teste::PastaTemporaria("dxf") {}
};

using teste::Ler;
using teste::Rodar;
using teste::Saida;

// dxflib calls one of these methods for each item it reads; whatever is not overridden falls
// through to the adapter's empty handlers. The counters are never reset, so each reading needs a
// new object.
struct Contagem : DL_CreationAdapter {
    int camadas = 0, poligonais = 0, textos = 0;
    void addLayer(const DL_LayerData&) override { ++camadas; }
    void addPolyline(const DL_PolylineData&) override { ++poligonais; }
    void addText(const DL_TextData&) override { ++textos; }
};

std::string Exemplo(const char* nome) {
    return (teste::PastaExemplos() / (std::string(nome) + ".tvo")).string();
}

} // namespace

TEST(LoteDxf, UsoIncorretoEArquivosRuins) {
    Pasta pasta;
    const std::string bom = Exemplo("exemplo_veiculo_agua");
    const std::string saida = (pasta.caminho / "x.dxf").string();
    std::ofstream(pasta.caminho / "danificado.tvo") << "isto não é um projeto\r\n";
    const struct {
        std::vector<std::string> args;
        // Fragment searched for anywhere in the error output, so the rest of the message can
        // change freely.
        const char* erro;
    } casos[] = {
        {{"dxf"}, "informe o arquivo de projeto"},
        {{"dxf", bom}, "informe o DXF de saída"},
        {{"dxf", bom, "-o"}, "falta o nome do DXF"},
        {{"dxf", bom, "-o", saida, "--escala"}, "opção desconhecida \"--escala\""},
        {{"dxf", bom, bom, "-o", saida}, "informe um só arquivo"},
        {{"dxf", bom, "-o", saida, "-o", saida}, "informe -o uma só vez"},
        {{"dxf", (pasta.caminho / "nao_existe.tvo").string(), "-o", saida}, "inexistente"},
        {{"dxf", (pasta.caminho / "danificado.tvo").string(), "-o", saida}, "Linha"},
        {{"dxf", bom, "-o", (pasta.caminho / "sem_pasta" / "x.dxf").string()}, "x.dxf"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.size() > 1 ? c.args.back() : c.args[0]);
        const Saida s = Rodar(c.args, pasta.caminho);
        EXPECT_EQ(s.codigo, 2);
        EXPECT_NE(s.err.find(c.erro), std::string::npos) << s.err;
        // All cases share this path and nothing creates it beforehand, so a file left by one case
        // would also fail the following ones.
        EXPECT_FALSE(fs::exists(saida));
    }
}

TEST(LoteDxf, SaidaNuncaSubstituiUmaEntrada) {
    Pasta pasta;
    // The example is copied because the run is pointed at its own input; a failure here would
    // damage only the copy.
    const fs::path projeto = pasta.caminho / "canal.tvo", terreno = pasta.caminho / "config" / "Terreno.ini";
    fs::copy_file(Exemplo("exemplo_veiculo_agua"), projeto);
    fs::create_directories(terreno.parent_path());
    // Binary mode keeps each \r\n as written on every platform. The list holds one soil: the
    // count, the name and its two values.
    std::ofstream(terreno, std::ios::binary) << "1\r\nSolo Padrão\r\n18,00\r\n30\r\n";
    // The "." spells the project's path differently from the argument, so comparing the two
    // strings would miss the match. Terreno.ini is not on the command line as input, yet it counts
    // as one because the soils are read from the working folder.
    for (const fs::path& alvo : {pasta.caminho / "." / "canal.tvo", terreno}) {
        SCOPED_TRACE(alvo.string());
        const std::string antes = Ler(alvo);
        const Saida s = Rodar({"dxf", projeto.string(), "-o", alvo.string()}, pasta.caminho);
        EXPECT_EQ(s.codigo, 2);
        EXPECT_NE(s.err.find("é o mesmo arquivo que a entrada"), std::string::npos) << s.err;
        EXPECT_EQ(Ler(alvo), antes);
    }
}

TEST(LoteDxf, FalhaNoCalculoNaoGeraDxf) {
    Pasta pasta;
    const fs::path saida = pasta.caminho / "f.dxf";
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the command runs.
    std::ofstream(saida) << "antigo";
    const Saida s = Rodar({"dxf", Exemplo("exemplo_falha_cortante"), "-o", saida.string()}, pasta.caminho);
    EXPECT_EQ(s.codigo, 1);
    EXPECT_NE(s.err.find("o DXF não foi gerado"), std::string::npos) << s.err;
    EXPECT_EQ(Ler(saida), "antigo");
}

TEST(LoteDxf, ExemploBomGravaDxfLegivel) {
    Pasta pasta;
    for (const char* nome : {"exemplo_veiculo_agua", "exemplo_secao_variavel"}) {
        SCOPED_TRACE(nome);
        const fs::path saida = pasta.caminho / (std::string(nome) + ".dxf");
        std::ofstream(saida) << "antigo";
        const Saida s = Rodar({"dxf", Exemplo(nome), "-o", saida.string()}, pasta.caminho);
        EXPECT_EQ(s.codigo, 0) << s.err;
        std::istringstream fluxo(Ler(saida));
        Contagem c;
        DL_Dxf dxf;
        ASSERT_TRUE(dxf.in(fluxo, &c));
        EXPECT_EQ(c.camadas, 9);
        EXPECT_GT(c.poligonais, 8);
        EXPECT_GT(c.textos, 40);
    }
}

// O carimbo de aviso sai quando a verificação complementar das armaduras gravadas não atende,
// o mesmo veredito que faz "calcular --estrito" sair com 1 (nos exemplos as gravadas são as do
// cálculo). O Abrir do dxf não rodava a verificação, e a prancha nunca levava o carimbo.
TEST(LoteDxf, CarimboDeAvisoSegueOVeredito) {
    Pasta pasta;
    for (const char* nome : {"exemplo_veiculo_agua", "exemplo_secao_variavel"}) {
        SCOPED_TRACE(nome);
        const fs::path saida = pasta.caminho / (std::string(nome) + ".dxf");
        ASSERT_EQ(Rodar({"dxf", Exemplo(nome), "-o", saida.string()}, pasta.caminho).codigo, 0);
        const bool carimbo = Ler(saida).find("ATENDE \\U+00C0 NBR 6118") != std::string::npos;
        const int estrito = Rodar({"calcular", Exemplo(nome), "--estrito"}, pasta.caminho).codigo;
        EXPECT_EQ(carimbo, estrito == 1);
    }
}

// "-o -" é a saída padrão, como no catálogo: o DXF sai inteiro nela, sem a linha de aviso
// no meio, e nenhum arquivo "-" aparece na pasta atual.
TEST(LoteDxf, TracoEscreveNaSaidaPadrao) {
    Pasta pasta;
    const fs::path traco = fs::current_path() / "-";
    ASSERT_FALSE(fs::exists(traco));
    const Saida s = Rodar({"dxf", Exemplo("exemplo_veiculo_agua"), "-o", "-"}, pasta.caminho);
    EXPECT_EQ(s.codigo, 0) << s.err;
    EXPECT_FALSE(fs::exists(traco));
    EXPECT_EQ(s.out.find("DXF gravado"), std::string::npos);
    std::istringstream fluxo(s.out);
    Contagem c;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in(fluxo, &c));
    EXPECT_EQ(c.camadas, 9);
}

// Um leitor independente (ezdxf, do Debian), quando instalado: o arquivo abre sem erros de
// estrutura, em cm, e os textos com acentos e ø voltam como foram escritos.
TEST(LoteDxf, LeitorIndependenteAbreSemErros) {
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3-ezdxf não está instalado";
    Pasta pasta;
    const fs::path dxf = pasta.caminho / "canal.dxf", saida = pasta.caminho / "ezdxf.txt";
    ASSERT_EQ(Rodar({"dxf", Exemplo("exemplo_secao_variavel"), "-o", dxf.string()}, pasta.caminho).codigo, 0);
    const std::string script = "import sys\n"
                               "from ezdxf import recover\n"
                               "d, a = recover.readfile(sys.argv[1])\n"
                               "print(len(a.errors))\n"
                               "print(d.header['$INSUNITS'])\n"
                               "t = [e.plain_text() for e in d.modelspace().query('TEXT')]\n"
                               "print(int('SEÇÃO TRANSVERSAL  ESC. 1:25' in t))\n"
                               "print(int(any(x.startswith('N2 - 38 Ø6,3 c/8 - C=121') for x in t)))\n"
                               "print(len(d.modelspace().query('LWPOLYLINE[layer==\"EST-ARMADURA\"]')))\n";
    std::ofstream(pasta.caminho / "ler.py") << script;
    const std::string comando = "/usr/bin/python3 " + (pasta.caminho / "ler.py").string() + " " +
                                dxf.string() + " > " + saida.string() + " 2>&1";
    ASSERT_EQ(std::system(comando.c_str()), 0) << Ler(saida);
    // Telas T1 e T2 e barras N1, N2 e N3 nas duas paredes, telas T3 e T4 na base: 12 traços.
    EXPECT_EQ(Ler(saida), "0\n5\n1\n1\n12\n");
}
