// Os quatro arquivos de config/: formatos posicionais exatos, ida e volta, arquivos
// danificados ou ausentes (com o padrão no lugar) e nomes sem distinção de maiúsculas.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "arquivos/ArquivoTexto.h"
#include "arquivos/Configuracoes.h"
#include "comum/PastaTemporaria.h"
#include "comum/Pastas.h"

using namespace tervo;
namespace fs = std::filesystem;

namespace {

struct PastaTemporaria : teste::PastaTemporaria {
    PastaTemporaria() : teste::PastaTemporaria("cfg") {}
};

std::string LerTudo(const fs::path& p) {
    std::string b;
    EXPECT_EQ(LerBytes(p.string(), b), "");
    return b;
}

// Binary mode keeps CR LF and null bytes exactly as given. The temporary stream closes at the end
// of the statement, so the file is complete when the function returns.
void Escrever(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Returns the config folder itself, while CarregarConfiguracoes expects the folder above it; that
// is why the caller passes parent_path().
fs::path ConfigPadrao() {
    return teste::PastaFontes() / "recursos" / "config";
}

// Fills each field with accents where they fit, and gives the observation two lines, so that a
// round trip covers both the encoding and the joining of lines. The values follow the declaration
// order of TContato.
TContato ContatoCheio() {
    return TContato{"Fábio Conceição",
                    "CREA 12345/D",
                    "Rua Içá",
                    "12",
                    "Três Pontes",
                    "Curitiba",
                    "PR",
                    "80000-000",
                    "(41) 3333-0000",
                    "(41) 99999-0000",
                    "fabio@exemplo.com.br",
                    "linha um\nlinha dois"};
}

} // namespace

// O que se entrega em recursos/config é exatamente o que o programa grava para os
// valores padrão: mesmas linhas, CR LF, Windows-1252.
TEST(Configuracoes, ArquivosEntreguesSaoOsPadroesGravados) {
    PastaTemporaria pasta;
    TConfiguracoes padrao;
    // Takes the folder that contains config, creates config when needed and returns one text per
    // failure. The front() in the next check is evaluated only when the assertion fails, that is,
    // when the list is not empty.
    const auto falhas = GravarConfiguracoes(pasta.caminho.string(), padrao);
    ASSERT_TRUE(falhas.empty()) << falhas.front();
    for (const char* nome : {"Cores.ini", "Fabricante.ini", "Projetista.ini", "Terreno.ini"}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(LerTudo(pasta.caminho / "config" / nome), LerTudo(ConfigPadrao() / nome));
    }
    // Terreno.ini holds the count, then all the names, all the weights and all the angles, grouped
    // by kind and not by soil. With one soil the two layouts look alike; the round trip with three
    // tells them apart.
    EXPECT_EQ(LerTudo(ConfigPadrao() / "Terreno.ini"), "1\r\nSolo Padr\xE3o\r\n18,00\r\n30\r\n");
    EXPECT_EQ(LerTudo(ConfigPadrao() / "Cores.ini"),
              "16711422\r\n255\r\n8388608\r\n65280\r\n65793\r\n12632256\r\n"
              "32896\r\n16776960\r\n16711935\r\n8421376\r\n16711680\r\n");
    // A impressão do fabricante desmarcada grava "0" na primeira linha.
    EXPECT_EQ(LerTudo(ConfigPadrao() / "Fabricante.ini").substr(0, 3), "0\r\n");

    TConfiguracoes lida;
    // Both values are moved away from the defaults first, so the checks below pass only if loading
    // really overwrites them.
    lida.cores[corFundo] = 1;
    lida.imprimirFabricante = true;
    EXPECT_TRUE(CarregarConfiguracoes(ConfigPadrao().parent_path().string(), lida).empty());
    EXPECT_EQ(lida.cores, CoresPadrao());
    EXPECT_FALSE(lida.imprimirFabricante);
    EXPECT_EQ(lida.solos, TConfiguracoes::SolosPadrao());
}

TEST(Configuracoes, IdaEVoltaDosQuatroArquivos) {
    PastaTemporaria pasta;
    TConfiguracoes cfg;
    // Index 0 has no line in the file, so the loop starts at 1. The formula gives every colour a
    // different value, which makes a wrong order visible: colour 4 is (4, 8, 251) and must come
    // out on the third line.
    for (int s = 1; s <= 11; ++s)
        cfg.cores[static_cast<size_t>(s)] = CorRGB(s, 2 * s, 255 - s);
    cfg.imprimirFabricante = true;
    cfg.fabricante = ContatoCheio();
    cfg.fabricante.observacao.clear(); // o fabricante não tem observação no arquivo
    cfg.projetista = ContatoCheio();
    cfg.solos = {TSolo{"Solo Padrão", "18,00", "30"}, TSolo{"Argila orgânica", "15,50", "18"},
                 TSolo{"Pedregulho", "21,00", "38"}};
    ASSERT_TRUE(GravarConfiguracoes(pasta.caminho.string(), cfg).empty());

    // N = 3: 10 linhas; os solos acrescentados ficam no fim, na ordem.
    EXPECT_EQ(LerTudo(pasta.caminho / "config" / "Terreno.ini"),
              "3\r\nSolo Padr\xE3o\r\nArgila "
              "org\xE2nica\r\nPedregulho\r\n18,00\r\n15,50\r\n21,00\r\n30\r\n18\r\n38\r\n");
    // As cores saem na ordem das linhas: P1, P2, P4, P5, P7, P8, P9, P10, P6, P3, P11.
    const auto cores = DividirLinhas(LerTudo(pasta.caminho / "config" / "Cores.ini"));
    ASSERT_EQ(cores.size(), 11u);
    EXPECT_EQ(cores[2], std::to_string(CorRGB(4, 8, 251)));
    EXPECT_EQ(cores[8], std::to_string(CorRGB(6, 12, 249)));
    EXPECT_EQ(cores[9], std::to_string(CorRGB(3, 6, 252)));
    // A observação de duas linhas do projetista ocupa a linha 12.
    const auto proj = DividirLinhas(LerTudo(pasta.caminho / "config" / "Projetista.ini"));
    ASSERT_EQ(proj.size(), 12u);
    EXPECT_EQ(proj[11], "linha um\vlinha dois");
    // Also 12 lines, but made up differently: the print flag takes the first line and there is no
    // observation at the end.
    EXPECT_EQ(DividirLinhas(LerTudo(pasta.caminho / "config" / "Fabricante.ini")).size(), 12u);

    TConfiguracoes lida;
    const auto avisos = CarregarConfiguracoes(pasta.caminho.string(), lida);
    EXPECT_TRUE(avisos.empty()) << avisos.front();
    EXPECT_EQ(lida.cores, cfg.cores);
    EXPECT_TRUE(lida.imprimirFabricante);
    EXPECT_EQ(lida.fabricante, cfg.fabricante);
    EXPECT_EQ(lida.projetista, cfg.projetista);
    EXPECT_EQ(lida.solos, cfg.solos);
}

TEST(Configuracoes, NomesSemDistincaoDeMaiusculas) {
    PastaTemporaria pasta;
    // The folder and the file differ in case from the names the program uses, which shows
    // something only on a file system that tells case apart.
    Escrever(pasta.caminho / "CONFIG" / "terreno.INI",
             "2\r\nSolo Padr\xE3o\r\nSilte\r\n18,00\r\n17,00\r\n30\r\n27\r\n");
    TConfiguracoes cfg;
    const auto avisos = CarregarConfiguracoes(pasta.caminho.string(), cfg);
    ASSERT_EQ(cfg.solos.size(), 2u);
    EXPECT_EQ(cfg.solos[1], (TSolo{"Silte", "17,00", "27"}));
    EXPECT_EQ(avisos.size(), 3u); // os outros três não existem
    // A gravação reaproveita os nomes existentes em vez de criar um segundo arquivo.
    ASSERT_TRUE(GravarConfiguracoes(pasta.caminho.string(), cfg).empty());
    EXPECT_FALSE(fs::exists(pasta.caminho / "config"));
    EXPECT_FALSE(fs::exists(pasta.caminho / "CONFIG" / "Terreno.ini"));
    EXPECT_TRUE(fs::exists(pasta.caminho / "CONFIG" / "Cores.ini"));
    // Four entries: the reused terreno.INI and the three files that did not exist before, created
    // inside the folder already present.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho / "CONFIG"), fs::directory_iterator{}), 4);
}

// Cada arquivo danificado: mensagem com o nome e a linha, destino intacto, e na carga
// completa o padrão daquele arquivo com os outros lidos normalmente.
TEST(Configuracoes, ArquivosDanificadosRelatadosComLinha) {
    struct Caso {
        const char* nome;
        std::string conteudo;
        const char* linha; // "linha N" esperado na mensagem
    };
    const std::vector<Caso> casos = {
        {"Cores.ini", "255\r\n255\r\nvermelho\r\n", "linha 3"},
        {"Cores.ini", "1\r\n2\r\n3\r\n", "linha 4"},
        {"Cores.ini", std::string("16777216\r\n") + std::string(10 * 5, '\0'), "linha 1"},
        {"Cores.ini", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n", "linha 12"},
        {"Cores.ini", "-1\r\n", "linha 1"},
        {"Terreno.ini", "0\r\n", "linha 1"},
        {"Terreno.ini", "dois\r\n", "linha 1"},
        {"Terreno.ini", "2\r\nA\r\nB\r\n18,00\r\n", "linha 5"},
        {"Terreno.ini", "1\r\nA\r\n18;00\r\n30\r\n", "linha 3"},
        {"Terreno.ini", "1\r\nA\r\n18,00\r\n90\r\n", "linha 4"},
        {"Terreno.ini", "1\r\n\r\n18,00\r\n30\r\n", "linha 2"},
        {"Terreno.ini", "99999999999\r\n", "linha 1"},
        {"Projetista.ini", "so\r\ntres\r\nlinhas\r\n", "linha 4"},
        {"Fabricante.ini", "", "linha 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + ": " + c.conteudo.substr(0, 20));
        PastaTemporaria pasta;
        const fs::path arq = pasta.caminho / "config" / c.nome;
        Escrever(arq, c.conteudo);
        TConfiguracoes cfg;
        // Values that are not the defaults, so "left untouched" after a failed read and "replaced
        // by the default" after a full load can be told apart.
        cfg.solos = {TSolo{"Solo Padrão", "18,00", "30"}, TSolo{"X", "1,00", "1"}};
        cfg.cores[corAgua] = 7;
        const TConfiguracoes antes = cfg;
        std::string m;
        // The readers take different destinations, so the name selects the call; a name not
        // compared here falls through to LerFabricante.
        if (std::string(c.nome) == "Cores.ini")
            m = LerCores(arq.string(), cfg.cores);
        else if (std::string(c.nome) == "Terreno.ini")
            m = LerTerreno(arq.string(), cfg.solos);
        else if (std::string(c.nome) == "Projetista.ini")
            m = LerProjetista(arq.string(), cfg.projetista);
        else
            m = LerFabricante(arq.string(), cfg.imprimirFabricante, cfg.fabricante);
        EXPECT_NE(m.find(arq.string()), std::string::npos) << m;
        EXPECT_NE(m.find(c.linha), std::string::npos) << m;
        EXPECT_EQ(cfg.cores, antes.cores);
        EXPECT_EQ(cfg.solos, antes.solos);
        EXPECT_EQ(cfg.projetista, antes.projetista);
        EXPECT_EQ(cfg.fabricante, antes.fabricante);

        // Carga completa: os outros três (ausentes) também são relatados, o danificado
        // fica com o padrão.
        TConfiguracoes carregada = antes;
        const auto avisos = CarregarConfiguracoes(pasta.caminho.string(), carregada);
        EXPECT_EQ(avisos.size(), 4u);
        EXPECT_EQ(carregada.cores, CoresPadrao());
        EXPECT_EQ(carregada.solos, TConfiguracoes::SolosPadrao());
        // O danificado ficou guardado ao lado antes de a saída do programa regravá-lo.
        const fs::path copia = arq.string() + ".danificado";
        EXPECT_EQ(LerTudo(copia), c.conteudo);
        ASSERT_TRUE(GravarConfiguracoes(pasta.caminho.string(), carregada).empty());
        EXPECT_EQ(LerTudo(copia), c.conteudo);
    }
}

TEST(Configuracoes, PastaSemConfigUsaPadroesEAvisaCadaArquivo) {
    PastaTemporaria pasta;
    TConfiguracoes cfg;
    cfg.solos.push_back(TSolo{"Velho", "1,00", "1"});
    cfg.projetista.nome = "antigo";
    const auto avisos = CarregarConfiguracoes(pasta.caminho.string(), cfg);
    // Stops here on a wrong count, because the loop below indexes the list. The notices follow a
    // fixed order, one per file, which the index of each pair checks.
    ASSERT_EQ(avisos.size(), 4u);
    for (const auto& [k, nome] : std::vector<std::pair<size_t, const char*>>{
             {0, "Cores.ini"}, {1, "Fabricante.ini"}, {2, "Projetista.ini"}, {3, "Terreno.ini"}}) {
        EXPECT_NE(avisos[k].find(nome), std::string::npos) << avisos[k];
        EXPECT_NE(avisos[k].find("valores padrão"), std::string::npos) << avisos[k];
    }
    EXPECT_EQ(cfg.solos, TConfiguracoes::SolosPadrao());
    EXPECT_EQ(cfg.projetista, TContato{});
}

TEST(Configuracoes, FabricanteComPrimeiraLinhaDiferenteDeUmNaoImprime) {
    PastaTemporaria pasta;
    const fs::path arq = pasta.caminho / "Fabricante.ini";
    for (const auto& [primeira, imprime] :
         std::vector<std::pair<const char*, bool>>{{"1", true}, {"0", false}, {"sim", false}, {"", false}}) {
        // Twelve lines in all: the flag, the name, nine empty fields and the e-mail. An empty
        // first line is valid and means no printing, unlike the file with no lines at all, which
        // is refused in the damaged-file test.
        Escrever(arq, std::string(primeira) + "\r\nFab\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nf@x\r\n");
        // Starts at the opposite of the expected value, so the reader must assign it in both
        // directions for the check to pass.
        bool imprimir = !imprime;
        TContato f;
        EXPECT_EQ(LerFabricante(arq.string(), imprimir, f), "") << primeira;
        EXPECT_EQ(imprimir, imprime) << primeira;
        EXPECT_EQ(f.nome, "Fab");
        EXPECT_EQ(f.email, "f@x");
    }
}

TEST(Configuracoes, GravacaoRecusaTextoSemLugarEmWindows1252) {
    PastaTemporaria pasta;
    const fs::path arq = pasta.caminho / "Projetista.ini";
    ASSERT_EQ(GravarProjetista(arq.string(), ContatoCheio()), "");
    const std::string antes = LerTudo(arq);
    TContato c = ContatoCheio();
    // The u with umlaut exists in Windows-1252 and the snowman does not, so the message has to
    // quote the snowman and name the field.
    c.cidade = "Zürich ☃";
    const std::string m = GravarProjetista(arq.string(), c);
    EXPECT_NE(m.find("\"Cidade\""), std::string::npos) << m;
    EXPECT_NE(m.find("☃"), std::string::npos) << m;
    EXPECT_EQ(LerTudo(arq), antes);
    // A line break in a name would add a line and shift the weights and angles after it. It is
    // refused before any file is created, as the last check shows.
    std::vector<TSolo> solos = {TSolo{"Solo\nPadrão", "18,00", "30"}};
    EXPECT_NE(GravarTerreno((pasta.caminho / "Terreno.ini").string(), solos), "");
    EXPECT_FALSE(fs::exists(pasta.caminho / "Terreno.ini"));
}
