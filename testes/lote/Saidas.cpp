// As saídas do tervo-lote como um usuário as pede, pelo executável: a saída padrão que enche
// (um tmpfs de verdade e /dev/full), as pastas de dados do programa como destino, nomes com
// bytes que não são UTF-8 e os temporários de uma execução morta.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "arquivos/ArquivoTexto.h"
#include "arquivos/Gravacao.h"
#include "comum/Exemplos.h"
#include "comum/PastaTemporaria.h"
#include "comum/Pastas.h"
#include "comum/Tmpfs.h"

using namespace tervo;
namespace fs = std::filesystem;

namespace {

struct Pasta : teste::PastaTemporaria {
    Pasta() : teste::PastaTemporaria("saidas") {}
};

std::string Ler(const fs::path& p) {
    std::string b;
    EXPECT_EQ(LerBytes(p.string(), b), "") << p;
    return b;
}

struct TRodada {
    int codigo = -1;
    std::string erros;
};

// tervo-lote com os argumentos dados, na pasta dada, com a saída padrão em `saidaPadrao`.
TRodada Rodar(const fs::path& pasta, std::vector<std::string> argumentos, const std::string& saidaPadrao) {
    const fs::path erros = pasta / ".erros-do-teste";
    argumentos.insert(argumentos.begin(), teste::ProgramaLote().string());
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (std::string& s : argumentos)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        if (::chdir(pasta.c_str()) != 0) ::_exit(120);
        ::alarm(120); // um comando que trava morre por SIGALRM em vez de prender o teste
        const int o = ::open(saidaPadrao.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0) ::_exit(121);
        ::dup2(o, 1);
        ::dup2(e, 2);
        ::execv(argv[0], argv.data());
        ::_exit(122);
    }
    TRodada r;
    int estado = 0;
    if (::waitpid(pid, &estado, 0) == pid && WIFEXITED(estado)) r.codigo = WEXITSTATUS(estado);
    if (WIFSIGNALED(estado)) r.codigo = 128 + WTERMSIG(estado);
    r.erros = Ler(erros);
    fs::remove(erros);
    return r;
}

fs::path Exemplo(const char* nome) {
    return teste::PastaExemplos() / (std::string(nome) + ".tvo");
}

bool Contem(const std::string& texto, const std::string& trecho) {
    return texto.find(trecho) != std::string::npos;
}

} // namespace

// "calcular" confere a saída padrão: /dev/full e um disco pequeno que enche no meio do JSON
// saem com 2 e a causa, nunca com 0 e um JSON cortado.
TEST(LoteSaidas, CalcularConfereASaidaPadrao) {
    Pasta pasta;
    const std::string projeto = Exemplo("exemplo_veiculo_agua").string();
    for (const std::vector<std::string>& args : {std::vector<std::string>{"calcular", projeto, "--json"},
                                                 std::vector<std::string>{"calcular", projeto}}) {
        const TRodada r = Rodar(pasta.caminho, args, "/dev/full");
        EXPECT_EQ(r.codigo, 2) << r.erros;
        EXPECT_TRUE(Contem(r.erros, "Não foi possível escrever na saída padrão")) << r.erros;
    }

    TTmpfs disco(64);
    if (!disco.montado) GTEST_SKIP() << disco.motivo;
    {
        // Sobram uns poucos kB: o JSON (dezenas de kB) não cabe.
        std::ofstream enchimento(disco.pasta + "/enchimento", std::ios::binary);
        enchimento << std::string(56 * 1024, 'x');
    }
    const TRodada r = Rodar(pasta.caminho, {"calcular", projeto, "--json"}, disco.pasta + "/saida.json");
    EXPECT_EQ(r.codigo, 2) << r.erros;
    EXPECT_TRUE(Contem(r.erros, "Não foi possível escrever na saída padrão")) << r.erros;
}

// config/, figuras/ e ajuda/ da pasta de trabalho não recebem a saída de nenhum comando,
// nem por um link; nada muda nelas e a saída é 2.
TEST(LoteSaidas, PastasDeDadosNaoRecebemSaidas) {
    Pasta pasta;
    fs::create_directories(pasta.caminho / "figuras");
    fs::create_directories(pasta.caminho / "ajuda");
    fs::create_directories(pasta.caminho / "config");
    std::ofstream(pasta.caminho / "figuras" / "logf.bmp") << "BM logotipo";
    std::ofstream(pasta.caminho / "ajuda" / "manual.html") << "<html>manual</html>";
    fs::create_symlink("figuras/logf.bmp", pasta.caminho / "logo.dxf");
    const std::string projeto = Exemplo("exemplo_veiculo_agua").string();
    for (const char* saida : {"figuras/logf.bmp", "ajuda/manual.html", "logo.dxf", "config/novo.dxf"}) {
        const TRodada r = Rodar(pasta.caminho, {"dxf", projeto, "-o", saida}, "/dev/null");
        EXPECT_EQ(r.codigo, 2) << saida << ": " << r.erros;
        EXPECT_TRUE(Contem(r.erros, "Nada foi gravado.")) << r.erros;
    }
    const TRodada r = Rodar(pasta.caminho,
                            {"catalogo", projeto, "--larguras", "1,00:1,00:0,50", "--alturas",
                             "1,00:1,00:0,50", "-o", "ajuda/manual.html"},
                            "/dev/null");
    EXPECT_EQ(r.codigo, 2) << r.erros;
    EXPECT_EQ(Ler(pasta.caminho / "figuras" / "logf.bmp"), "BM logotipo");
    EXPECT_EQ(Ler(pasta.caminho / "ajuda" / "manual.html"), "<html>manual</html>");
    EXPECT_FALSE(fs::exists(pasta.caminho / "config" / "novo.dxf"));
}

// Um nome com bytes que não são UTF-8 é o mesmo arquivo na conferência e na gravação. O
// projeto se chama "proj\uFFFD.tvo" (os bytes EF BF BD) e a saída "proj\xFF.tvo": pelo Qt o
// byte FF virava U+FFFD, e o PDF caía sobre o projeto. A saída tem de sair com exatamente
// os bytes pedidos, o projeto intacto; a saída igual ao projeto é recusada.
TEST(LoteSaidas, NomesQueNaoSaoUtf8) {
    Pasta pasta;
    const std::string nome = "proj\xef\xbf\xbd.tvo", saida = "proj\xff.tvo", outro = "sa\xe7\xe3o\xff.pdf";
    fs::copy_file(Exemplo("exemplo_veiculo_agua"), pasta.caminho / nome);
    const std::string original = Ler(pasta.caminho / nome);
    for (const char* comando : {"dxf", "relatorio", "memoria"}) {
        SCOPED_TRACE(comando);
        const TRodada igual = Rodar(pasta.caminho, {comando, nome, "-o", nome}, "/dev/null");
        if (Contem(igual.erros, "não está disponível")) continue;
        EXPECT_EQ(igual.codigo, 2) << igual.erros;
        EXPECT_TRUE(Contem(igual.erros, "é o mesmo arquivo que a entrada")) << igual.erros;
        for (const std::string& s : {saida, outro}) {
            const TRodada nova = Rodar(pasta.caminho, {comando, nome, "-o", s}, "/dev/null");
            EXPECT_EQ(nova.codigo, 0) << nova.erros;
            EXPECT_TRUE(fs::is_regular_file(pasta.caminho / s)) << s;
            fs::remove(pasta.caminho / s);
            EXPECT_EQ(Ler(pasta.caminho / nome), original);
        }
    }
}

// Os temporários de uma execução morta (kill -9) saem no começo do próximo comando naquela
// pasta, qualquer que seja o comando; os arquivos do usuário com nomes parecidos ficam.
TEST(LoteSaidas, TemporariosDeUmaExecucaoMortaSaemNoProximoComando) {
    Pasta pasta;
    fs::create_directories(pasta.caminho / "saidas");
    for (const fs::path& destino : {pasta.caminho / "cat.csv", pasta.caminho / "saidas" / "a.dxf"}) {
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            TSaidaAtomica s(destino.string());
            if (!s.Abrir().empty()) ::_exit(3);
            ::raise(SIGKILL);
            ::_exit(4);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    }
    std::ofstream(pasta.caminho / ".cat.csv.bkp001") << "do usuário";
    auto temporarios = [&](const fs::path& p) {
        int n = 0;
        for (const auto& e : fs::directory_iterator(p))
            if (e.path().filename().string().rfind(".tervo-", 0) == 0) {
                const timespec velho[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
                ::utimensat(AT_FDCWD, e.path().c_str(), velho, AT_SYMLINK_NOFOLLOW);
                ++n;
            }
        return n;
    };
    ASSERT_EQ(temporarios(pasta.caminho), 1);
    ASSERT_EQ(temporarios(pasta.caminho / "saidas"), 1);
    // Um comando que não grava nada: "calcular" de um projeto na subpasta.
    fs::copy_file(Exemplo("exemplo_veiculo_agua"), pasta.caminho / "saidas" / "p.tvo");
    const TRodada r = Rodar(pasta.caminho, {"calcular", "saidas/p.tvo"}, "/dev/null");
    EXPECT_EQ(r.codigo, 0) << r.erros;
    EXPECT_EQ(temporarios(pasta.caminho), 0);
    EXPECT_EQ(temporarios(pasta.caminho / "saidas"), 0);
    EXPECT_EQ(Ler(pasta.caminho / ".cat.csv.bkp001"), "do usuário");
}

// Um canal (FIFO) no lugar de figuras/logf.bmp, de uma figura ou de uma configuração não
// trava o relatório: ele sai sem aquela imagem, como sem o arquivo.
// Os comandos em PDF só existem no build com Qt; sem ele também não há a pasta dos recursos
// dos testes (as figuras são geradas pelo gerador em Qt).
bool SemComandosPdf(const fs::path& pasta) {
    return Contem(Rodar(pasta, {"relatorio"}, "/dev/null").erros, "não está disponível");
}

TEST(LoteSaidas, CanalNoLugarDeUmaFiguraNaoTrava) {
    Pasta pasta;
    if (SemComandosPdf(pasta.caminho)) GTEST_SKIP() << "sem os comandos em PDF neste build";
    fs::create_directories(pasta.caminho / "figuras");
    fs::copy(teste::PastaRecursos() / "figuras", pasta.caminho / "figuras", fs::copy_options::recursive);
    fs::remove(pasta.caminho / "figuras" / "logf.bmp");
    ASSERT_EQ(::mkfifo((pasta.caminho / "figuras" / "logf.bmp").c_str(), 0644), 0);
    for (const auto& e : fs::directory_iterator(pasta.caminho / "figuras"))
        if (e.path().filename() == "scon.bmp") {
            fs::remove(e.path());
            ASSERT_EQ(::mkfifo(e.path().c_str(), 0644), 0);
        }
    const std::string projeto = Exemplo("exemplo_veiculo_agua").string();
    const TRodada r = Rodar(pasta.caminho, {"relatorio", projeto, "-o", "r.pdf"}, "/dev/null");
    if (Contem(r.erros, "não está disponível")) GTEST_SKIP() << r.erros;
    EXPECT_EQ(r.codigo, 0) << r.erros;
    EXPECT_EQ(Ler(pasta.caminho / "r.pdf").rfind("%PDF", 0), 0u);
}

// Relatório e memória em PDF são reproduzíveis: execuções iguais (processos diferentes, com
// a semente de hash de cada um) dão os mesmos bytes; SOURCE_DATE_EPOCH fixa a data gravada.
TEST(LoteSaidas, PdfsReproduziveis) {
    Pasta pasta;
    if (SemComandosPdf(pasta.caminho)) GTEST_SKIP() << "sem os comandos em PDF neste build";
    fs::copy(teste::PastaRecursos(), pasta.caminho, fs::copy_options::recursive);
    const std::string projeto = Exemplo("exemplo_veiculo_agua").string();
    for (const char* comando : {"relatorio", "memoria"}) {
        SCOPED_TRACE(comando);
        std::string primeiro;
        for (int k = 0; k < 4; ++k) {
            const TRodada r = Rodar(pasta.caminho, {comando, projeto, "-o", "doc.pdf"}, "/dev/null");
            if (Contem(r.erros, "não está disponível")) GTEST_SKIP() << r.erros;
            ASSERT_EQ(r.codigo, 0) << r.erros;
            const std::string pdf = Ler(pasta.caminho / "doc.pdf");
            if (k == 0)
                primeiro = pdf;
            else
                EXPECT_TRUE(pdf == primeiro)
                    << "execução " << k << " deu outros bytes, a partir do byte "
                    << std::mismatch(pdf.begin(), pdf.end(), primeiro.begin(), primeiro.end()).first -
                           pdf.begin()
                    << ": "
                    << pdf.substr(std::min(pdf.size(),
                                           static_cast<size_t>(std::mismatch(pdf.begin(), pdf.end(),
                                                                             primeiro.begin(), primeiro.end())
                                                                   .first -
                                                               pdf.begin())),
                                  120);
        }
        ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1); // 2023-11-14 22:13:20 UTC
        const TRodada r = Rodar(pasta.caminho, {comando, projeto, "-o", "doc.pdf"}, "/dev/null");
        ::unsetenv("SOURCE_DATE_EPOCH");
        ASSERT_EQ(r.codigo, 0) << r.erros;
        EXPECT_TRUE(Contem(Ler(pasta.caminho / "doc.pdf"), "/CreationDate (D:20231114221320"));
    }
}
