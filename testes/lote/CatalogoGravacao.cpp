// O catálogo gravado como um usuário o grava: o executável tervo-lote com disco cheio,
// saída padrão que falha, duas execuções sobre o mesmo arquivo, Ctrl+C e SIGTERM no meio,
// a saída que é o próprio projeto-base e os limites das faixas.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/ArquivoTexto.h"
#include "arquivos/Configuracoes.h"
#include "arquivos/Gravacao.h"
#include "calculo/MemoriaTrabalho.h"
#include "calculo/Numero.h"
#include "comum/PastaTemporaria.h"
#include "comum/Pastas.h"
#include "comum/Tmpfs.h"
#include "lote/Catalogo.h"

using namespace tervo;
namespace fs = std::filesystem;

namespace {

struct PastaTemporaria : teste::PastaTemporaria {
    PastaTemporaria() : teste::PastaTemporaria("cat") {}
};

// LerBytes returns an error text, empty on success. A failed read marks the test as failed but
// does not stop the caller.
std::string LerTudo(const fs::path& p) {
    std::string b;
    EXPECT_EQ(LerBytes(p.string(), b), "") << p;
    return b;
}

std::string Programa() {
    return teste::ProgramaLote().string();
}

// Uma execução do tervo-lote na pasta dada; saída e erros em arquivos dessa pasta (ou a
// saída num caminho escolhido, como /dev/full).
struct TProcesso {
    // codigo and sinal are filled by Esperar, and only one of them changes: a process killed by a
    // signal keeps codigo at -1, so a check for an exit code also fails when the program dies.
    pid_t pid = -1;
    fs::path pasta, saida, erros;
    int codigo = -1, sinal = 0;

    // `tetoEnderecos` (bytes, 0 = sem teto): o espaço de endereços do processo (RLIMIT_AS).
    TProcesso(const fs::path& p, const std::vector<std::string>& argumentos, const std::string& nome = "lote",
              const std::string& saidaPadrao = "", rlim_t tetoEnderecos = 0)
        : pasta(p), saida(saidaPadrao.empty() ? p / (nome + ".out") : fs::path(saidaPadrao)),
          erros(p / (nome + ".err")) {
        std::vector<std::string> a{Programa(), "catalogo"};
        a.insert(a.end(), argumentos.begin(), argumentos.end());
        pid = ::fork();
        if (pid == 0) {
            std::vector<char*> argv;
            for (std::string& s : a)
                argv.push_back(s.data());
            argv.push_back(nullptr);
            if (::chdir(pasta.c_str()) != 0) ::_exit(120);
            const rlimit teto{tetoEnderecos, tetoEnderecos};
            if (tetoEnderecos && ::setrlimit(RLIMIT_AS, &teto) != 0) ::_exit(123);
            const int o = ::open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int e = ::open(erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (o < 0 || e < 0) ::_exit(121);
            ::dup2(o, 1);
            ::dup2(e, 2);
            ::execv(argv[0], argv.data());
            ::_exit(122);
        }
    }
    void Esperar() {
        int estado = 0;
        ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
        if (WIFEXITED(estado)) codigo = WEXITSTATUS(estado);
        if (WIFSIGNALED(estado)) sinal = WTERMSIG(estado);
    }
    std::string Erros() const { return LerTudo(erros); }
    std::string Saida() const { return LerTudo(saida); }
};

// Executa até o fim.
TProcesso Rodar(const fs::path& pasta, const std::vector<std::string>& argumentos,
                const std::string& saidaPadrao = "") {
    TProcesso p(pasta, argumentos, "lote", saidaPadrao);
    p.Esperar();
    return p;
}

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper function it
// would leave only the helper and the test would go on.
#define EXIGIR_PROGRAMA()                                                                                    \
    if (!fs::exists(Programa())) GTEST_SKIP() << "tervo-lote ainda não foi compilado"

void GravarBase(const fs::path& arq) {
    ASSERT_EQ(GravarProjeto(arq.string(), TProjeto{}, TEscolhas{}), "");
}

bool Contem(const std::string& texto, const std::string& trecho) {
    return texto.find(trecho) != std::string::npos;
}

// Picks the names that begin with ".tervo-", directly in the folder and not in subfolders. An
// empty result after a run means that no temporary file was left behind.
std::vector<std::string> Temporarios(const fs::path& pasta) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(pasta))
        if (e.path().filename().string().rfind(".tervo-", 0) == 0) r.push_back(e.path().string());
    return r;
}

// Linhas completas, cada uma com as 18 colunas; larguras e alturas na ordem da grade.
void ConferirCsvInteiro(const std::string& csv, size_t linhasEsperadas) {
    ASSERT_FALSE(csv.empty());
    // A final newline shows that the last row was not cut off halfway.
    EXPECT_EQ(csv.back(), '\n');
    EXPECT_EQ(csv.find('\0'), std::string::npos);
    const std::vector<std::string> linhas = DividirLinhas(csv);
    ASSERT_EQ(linhas.size(), linhasEsperadas + 1);
    EXPECT_EQ(linhas[0], CabecalhoCsv());
    // Starts below any real size so that the first row passes. Pairs compare width first, then
    // height, so 1,00 x 2,00 may be followed by 1,50 x 1,00, while the strict comparison rejects a
    // repeated or misplaced row.
    std::pair<double, double> anterior{-1, -1};
    for (size_t k = 1; k < linhas.size(); ++k) {
        EXPECT_EQ(std::count(linhas[k].begin(), linhas[k].end(), ';'), 17) << linhas[k];
        const size_t a = linhas[k].find(';'), b = linhas[k].find(';', a + 1);
        const std::pair<double, double> tamanho{*LerNumero(linhas[k].substr(0, a)),
                                                *LerNumero(linhas[k].substr(a + 1, b - a - 1))};
        EXPECT_LT(anterior, tamanho) << linhas[k];
        anterior = tamanho;
    }
}

} // namespace

// Passos abaixo do centímetro e grades enormes recusados antes de qualquer trabalho.
TEST(CatalogoGravacao, FaixasEGradeLimitadas) {
    std::string erro;
    EXPECT_FALSE(LerFaixa("1:1,01:0,002", erro, passoMinimoMedida, "m"));
    EXPECT_NE(erro.find("o passo deve ser de pelo menos 0,01 m"), std::string::npos) << erro;
    EXPECT_FALSE(LerFaixa("15:20:0,5", erro, passoMinimoEspessura, "cm"));
    EXPECT_NE(erro.find("o passo deve ser de pelo menos 1 cm"), std::string::npos) << erro;
    // A step equal to the minimum is accepted. The TFaixa below is built directly, bypassing
    // LerFaixa: 1,000, 1,004, 1,008, 1,012, 1,016 and 1,020 round to 1,00, 1,01 and 1,02, each
    // kept once.
    ASSERT_TRUE(LerFaixa("1,00:1,10:0,01", erro, passoMinimoMedida, "m"));
    // Os valores arredondados a centímetros nunca se repetem.
    EXPECT_EQ((TFaixa{1.0, 1.02, 0.004}.Valores()), (std::vector<double>{1.0, 1.01, 1.02}));

    EXIGIR_PROGRAMA();
    PastaTemporaria pasta;
    GravarBase(pasta.caminho / "BASE.tvo");
    struct Caso {
        std::vector<std::string> argumentos;
        const char* mensagem;
    };
    // In the third case 0 to 10000 in steps of 1 is 10001 values per axis, and 10001 x 10001 =
    // 100020001 sizes. The last case passes an empty output name.
    const Caso casos[] = {
        {{"BASE.tvo", "--larguras", "1:1,01:0,002", "--alturas", "1:1:1"}, "pelo menos 0,01 m"},
        {{"BASE.tvo", "--larguras", "1:2:1", "--alturas", "1:2:1", "--espessuras", "15:16:0,5"},
         "pelo menos 1 cm"},
        {{"BASE.tvo", "--larguras", "0:10000:1", "--alturas", "0:10000:1"},
         "A grade tem 100020001 tamanhos (larguras x alturas); o máximo é 1000000."},
        {{"BASE.tvo", "--larguras", "1:2:1", "--alturas", "1:2:1", "-o", ""}, "Informe o arquivo de saída"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        const TProcesso p = Rodar(pasta.caminho, c.argumentos);
        EXPECT_EQ(p.codigo, 2);
        EXPECT_TRUE(Contem(p.Erros(), c.mensagem)) << p.Erros();
    }
    const TProcesso ajuda = Rodar(pasta.caminho, {"--help"});
    EXPECT_EQ(ajuda.codigo, 0);
    EXPECT_TRUE(Contem(ajuda.Saida(), "máximo 1000000 tamanhos")) << ajuda.Saida();
    EXPECT_TRUE(Contem(ajuda.Saida(), "0,01 m")) << ajuda.Saida();
}

// Cada linha chega a quem grava já formatada por quem a calculou.
TEST(CatalogoGravacao, LinhasFormatadasPorQuemCalcula) {
    TOpcoesCatalogo o;
    o.larguras = {1.0, 1.5, 0.5};
    o.alturas = {1.0, 1.5, 0.5};
    o.espessuras = {15, 16, 1};
    // Three threads share the 4 sizes of this 2 x 2 grid, yet n is a plain int: the callback must
    // not run concurrently with itself.
    o.linhasExecucao = 3;
    std::atomic<bool> parar{false};
    int n = 0;
    ExecutarCatalogo(
        TProjeto{}, TConfiguracoes::SolosPadrao(), o,
        [&](const TLinhaCatalogo& l) {
            ++n;
            EXPECT_EQ(l.csv, LinhaCsv(l));
        },
        nullptr, parar);
    EXPECT_EQ(n, 4);
}

// A memória do catálogo se mede pelas linhas de execução que calculam, não pelas pedidas: cada
// uma tem a pilha, a análise do tamanho em cálculo e a memória de trabalho guardada (alguns
// MB), e "--linhas 1024" tomava 3,9 GB (1,4 GB numa grade de 15 251 tamanhos grandes, pico
// medido com /usr/bin/time -v). O comando roda com o espaço de endereços limitado a 1 GB mais
// 256 MB por núcleo, folgado para os núcleos (o programa passa com 640 MB em 15 núcleos) e
// curto para 1 024 pilhas de 8 MB: sem o limite às linhas, a criação delas falhava e o
// processo abortava. O pico residente (getrusage dos filhos) fica abaixo de 512 MB.
TEST(CatalogoGravacao, MemoriaPelasLinhasQueCalculamNaoPelasPedidas) {
#if TERVO_COM_SANITIZERS
    GTEST_SKIP() << "os sanitizers reservam terabytes de endereços";
#else
    EXIGIR_PROGRAMA();
    const rlim_t nucleos = std::max(1u, std::thread::hardware_concurrency());
    if (nucleos > 24) GTEST_SKIP() << "com tantos núcleos o teto não separa os núcleos de 1 024 linhas";
    PastaTemporaria pasta;
    fs::copy_file(teste::PastaCasos() / "exemplo_veiculo_agua.tvo", pasta.caminho / "BASE.tvo");
    // 51 x 26 tamanhos grandes: mais tamanhos que as 1 024 linhas pedidas.
    const std::vector<std::string> args{"BASE.tvo",       "--larguras", "4,00:4,50:0,01", "--alturas",
                                        "3,50:4,00:0,02", "--linhas",   "1024",           "-o",
                                        "catalogo.csv"};
    TProcesso p(pasta.caminho, args, "lote", "", (1024 + 256 * nucleos) << 20);
    p.Esperar();
    EXPECT_EQ(p.codigo, 0) << "sinal " << p.sinal << ": " << p.Erros();
    ConferirCsvInteiro(LerTudo(pasta.caminho / "catalogo.csv"), 51 * 26);
    rusage uso{};
    ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &uso), 0);
    EXPECT_LT(uso.ru_maxrss, 512 * 1024) << "KiB";
#endif
}

// "-o BASE.tvo", por link simbólico ou físico: recusado com exit 2 e o projeto intacto.
TEST(CatalogoGravacao, SaidaSobreOProjetoBaseRecusada) {
    EXIGIR_PROGRAMA();
    PastaTemporaria pasta;
    GravarBase(pasta.caminho / "BASE.tvo");
    const std::string antes = LerTudo(pasta.caminho / "BASE.tvo");
    fs::create_symlink("BASE.tvo", pasta.caminho / "link.csv");
    // A hard link is a second name for the same file with no target to resolve, so comparing
    // resolved paths would not reveal it; the identity of the file has to be compared.
    fs::create_hard_link(pasta.caminho / "BASE.tvo", pasta.caminho / "fisico.csv");
    for (const char* saida : {"BASE.tvo", "./BASE.tvo", "link.csv", "fisico.csv"}) {
        SCOPED_TRACE(saida);
        const TProcesso p =
            Rodar(pasta.caminho, {"BASE.tvo", "--larguras", "1:2:1", "--alturas", "1:2:1", "-o", saida});
        EXPECT_EQ(p.codigo, 2);
        EXPECT_TRUE(Contem(p.Erros(), "é o mesmo arquivo que a entrada \"BASE.tvo\"")) << p.Erros();
        EXPECT_EQ(LerTudo(pasta.caminho / "BASE.tvo"), antes);
    }
}

// "-o -" escreve o CSV na saída padrão; uma saída padrão que falha (/dev/full) para o
// comando com a causa e exit diferente de zero.
TEST(CatalogoGravacao, SaidaPadrao) {
    EXIGIR_PROGRAMA();
    PastaTemporaria pasta;
    GravarBase(pasta.caminho / "BASE.tvo");
    const std::vector<std::string> args{
        "BASE.tvo", "--larguras", "1,00:1,50:0,50", "--alturas", "1:2:1", "--linhas", "2", "-o", "-"};
    const TProcesso p = Rodar(pasta.caminho, args);
    EXPECT_EQ(p.codigo, 0) << p.Erros();
    ConferirCsvInteiro(p.Saida(), 4);

    // /dev/full opens normally and fails on writing with "no space left", so the error appears
    // only once output is sent. Saida() is not called for this run, since reading that device
    // yields endless zero bytes.
    const TProcesso cheio = Rodar(pasta.caminho, args, "/dev/full");
    EXPECT_EQ(cheio.codigo, 2);
    EXPECT_TRUE(Contem(cheio.Erros(), "Não foi possível escrever na saída padrão: não há espaço no disco."))
        << cheio.Erros();
    EXPECT_TRUE(Contem(cheio.Erros(), "Parado: 0 de 4 tamanhos gravados na saída padrão.")) << cheio.Erros();
}

// Disco que enche no meio: exit 2 com a causa, o catálogo anterior inteiro, nenhum temporário.
TEST(CatalogoGravacao, DiscoCheioDeixaOCatalogoAnterior) {
    EXIGIR_PROGRAMA();
    TTmpfs disco(16);
    // Mounting may be impossible where the tests run; the test is then skipped with the reason
    // instead of failing.
    if (!disco.montado) GTEST_SKIP() << disco.motivo;
    PastaTemporaria pasta;
    GravarBase(pasta.caminho / "BASE.tvo");
    const std::string csv = (fs::path(disco.pasta) / "catalogo.csv").string();
    // A small run first puts a complete catalogue on the limited disk, so there is something to
    // preserve. The project and the captured messages live in the other folder, where the full
    // disk cannot affect them.
    const TProcesso bom =
        Rodar(pasta.caminho, {"BASE.tvo", "--larguras", "1:2:1", "--alturas", "1:2:1", "-o", csv});
    ASSERT_EQ(bom.codigo, 0) << bom.Erros();
    const std::string anterior = LerTudo(csv);
    ConferirCsvInteiro(anterior, 4);

    // 201 widths by 6 heights make 1206 sizes against the 4 of the first run, enough to exhaust
    // the disk while the earlier file still occupies its share.
    const TProcesso p = Rodar(pasta.caminho, {"BASE.tvo", "--larguras", "1,00:3,00:0,01", "--alturas",
                                              "1,00:1,50:0,10", "--linhas", "2", "-o", csv});
    EXPECT_EQ(p.codigo, 2);
    EXPECT_TRUE(Contem(p.Erros(), "Não foi possível gravar \"" + csv +
                                      "\": não há espaço no disco. O arquivo anterior não foi alterado."))
        << p.Erros();
    EXPECT_TRUE(Contem(p.Erros(), "Parado em ")) << p.Erros();
    EXPECT_FALSE(Contem(p.Erros(), "sem espessura que sirva")) << p.Erros();
    EXPECT_EQ(LerTudo(csv), anterior);
    EXPECT_TRUE(Temporarios(disco.pasta).empty());
}

// Duas execuções sobre o mesmo arquivo: cada uma grava o seu temporário, e o arquivo final
// é inteiro o de uma delas.
TEST(CatalogoGravacao, DuasExecucoesNoMesmoArquivo) {
    EXIGIR_PROGRAMA();
    PastaTemporaria pasta;
    GravarBase(pasta.caminho / "BASE.tvo");
    // The two grids share no height (1,0 to 1,2 against 1,5 and 1,6), so no size occurs in both
    // and a file mixing rows of the two runs could match neither reference.
    const std::vector<std::string> a{"BASE.tvo", "--larguras", "1,00:2,00:0,01", "--alturas", "1,0:1,2:0,1",
                                     "--linhas", "2"},
        b{"BASE.tvo", "--larguras", "2,00:3,50:0,01", "--alturas", "1,5:1,6:0,1", "--linhas", "2"};
    // Reference text from a run on its own, sent to standard output. The lambda extends a copy,
    // leaving a without an output option for the joint run.
    const std::string soA = Rodar(pasta.caminho,
                                  [&] {
                                      auto v = a;
                                      v.insert(v.end(), {"-o", "-"});
                                      return v;
                                  }())
                                .Saida();
    const std::string soB = Rodar(pasta.caminho,
                                  [&] {
                                      auto v = b;
                                      v.insert(v.end(), {"-o", "-"});
                                      return v;
                                  }())
                                .Saida();
    auto comSaida = [](std::vector<std::string> v) {
        v.insert(v.end(), {"-o", "junto.csv"});
        return v;
    };
    // Both processes are started before either is waited for, so that they overlap. Each writes
    // its messages under its own name, a or b.
    TProcesso pa(pasta.caminho, comSaida(a), "a"), pb(pasta.caminho, comSaida(b), "b");
    pa.Esperar();
    pb.Esperar();
    EXPECT_EQ(pa.codigo, 0) << pa.Erros();
    EXPECT_EQ(pb.codigo, 0) << pb.Erros();
    const std::string junto = LerTudo(pasta.caminho / "junto.csv");
    // Either result is valid, as it depends on which run puts its file in place last; what matters
    // is that the text equals one reference completely.
    EXPECT_TRUE(junto == soA || junto == soB) << junto.substr(0, 500);
    EXPECT_TRUE(Temporarios(pasta.caminho).empty());
}

// Ctrl+C e SIGTERM no meio, com --parcial: as linhas prontas, completas e em ordem, ficam
// no arquivo, com a mensagem "Interrompido: k de n" e exit 1.
TEST(CatalogoGravacao, InterrompidoGravaAsLinhasProntas) {
    EXIGIR_PROGRAMA();
    for (int sinal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sinal);
        PastaTemporaria pasta;
        GravarBase(pasta.caminho / "BASE.tvo");
        ASSERT_EQ(GravarAtomico((pasta.caminho / "cat.csv").string(), "anterior\n"), "");
        TProcesso p(pasta.caminho, {"BASE.tvo", "--larguras", "1,00:4,50:0,01", "--alturas", "1,00:4,00:0,01",
                                    "--linhas", "2", "-o", "cat.csv", "--parcial"});
        // Espera o temporário receber as primeiras linhas.
        bool comLinhas = false;
        for (int k = 0; k < 3000 && !comLinhas; ++k) {
            for (const std::string& t : Temporarios(pasta.caminho))
                comLinhas = comLinhas || fs::file_size(t) > CabecalhoCsv().size() + 1;
            if (!comLinhas) ::usleep(10000);
        }
        ASSERT_TRUE(comLinhas);
        ASSERT_EQ(::kill(p.pid, sinal), 0);
        p.Esperar();
        EXPECT_EQ(p.codigo, 1) << p.Erros();
        const std::string erros = p.Erros();
        const size_t i = erros.find("Interrompido: ");
        ASSERT_NE(i, std::string::npos) << erros;
        const int k = std::atoi(erros.c_str() + i + 14);
        EXPECT_TRUE(Contem(erros, "Interrompido: " + std::to_string(k) + " de 105651 tamanhos gravados."))
            << erros;
        EXPECT_GT(k, 0);
        ConferirCsvInteiro(LerTudo(pasta.caminho / "cat.csv"), static_cast<size_t>(k));
        EXPECT_TRUE(Temporarios(pasta.caminho).empty());
    }
}

// Sem --parcial, a interrupção deixa o catálogo anterior inteiro (é o que a ajuda promete) e
// não deixa temporário; a mensagem diz que o arquivo não mudou e como gravar o parcial.
TEST(CatalogoGravacao, InterrompidoSemParcialMantemOAnterior) {
    EXIGIR_PROGRAMA();
    PastaTemporaria pasta;
    GravarBase(pasta.caminho / "BASE.tvo");
    ASSERT_EQ(GravarAtomico((pasta.caminho / "cat.csv").string(), "anterior\n"), "");
    TProcesso p(pasta.caminho, {"BASE.tvo", "--larguras", "1,00:4,50:0,01", "--alturas", "1,00:4,00:0,01",
                                "--linhas", "2", "-o", "cat.csv"});
    bool comLinhas = false;
    for (int k = 0; k < 3000 && !comLinhas; ++k) {
        for (const std::string& t : Temporarios(pasta.caminho))
            comLinhas = comLinhas || fs::file_size(t) > CabecalhoCsv().size() + 1;
        if (!comLinhas) ::usleep(10000);
    }
    ASSERT_TRUE(comLinhas);
    ASSERT_EQ(::kill(p.pid, SIGINT), 0);
    p.Esperar();
    EXPECT_EQ(p.codigo, 1) << p.Erros();
    EXPECT_TRUE(
        Contem(p.Erros(), "\"cat.csv\" não foi alterado (use --parcial para gravar as linhas prontas)."))
        << p.Erros();
    EXPECT_EQ(LerTudo(pasta.caminho / "cat.csv"), "anterior\n");
    EXPECT_TRUE(Temporarios(pasta.caminho).empty());
}
