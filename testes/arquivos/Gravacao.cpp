// O caminho único de gravação sob falhas: cada chamada do sistema que falha (injetada pela
// interface, por um dispositivo que falha de verdade e por um disco pequeno de verdade),
// nomes de 255 bytes, temporários abandonados e a saída que é a própria entrada.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/ArquivoTexto.h"
#include "arquivos/Configuracoes.h"
#include "arquivos/Gravacao.h"
#include "comum/PastaTemporaria.h"
#include "comum/Tmpfs.h"

using namespace tervo;
namespace fs = std::filesystem;

namespace {

struct PastaTemporaria : teste::PastaTemporaria {
    PastaTemporaria() : teste::PastaTemporaria("grav") {}
};

std::string LerTudo(const fs::path& p) {
    std::string b;
    EXPECT_EQ(LerBytes(p.string(), b), "") << p;
    return b;
}

std::vector<std::string> Nomes(const fs::path& pasta) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(pasta))
        r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// Um sistema que falha numa das chamadas, com o errno dado.
enum class TChamada { criar, escrever, escreverParcial, escreverZero, sincronizar, fechar, renomear };
struct TSistemaFalho : TSistemaArquivos {
    TChamada chamada;
    int erro;
    int escritas = 0;
    TSistemaFalho(TChamada c, int e) : chamada(c), erro(e) {}
    int Falhar() {
        errno = erro;
        return -1;
    }
    int CriarTemporario(std::string& m) override {
        return chamada == TChamada::criar ? Falhar() : TSistemaArquivos::CriarTemporario(m);
    }
    ssize_t Escrever(int fd, const char* d, size_t n) override {
        ++escritas;
        if (chamada == TChamada::escrever) return Falhar();
        if (chamada == TChamada::escreverZero) return 0;
        // a primeira escrita grava só metade; a seguinte falha
        if (chamada == TChamada::escreverParcial)
            return escritas == 1 ? TSistemaArquivos::Escrever(fd, d, n / 2) : Falhar();
        return TSistemaArquivos::Escrever(fd, d, n);
    }
    int Sincronizar(int fd) override {
        return chamada == TChamada::sincronizar ? Falhar() : TSistemaArquivos::Sincronizar(fd);
    }
    int Fechar(int fd) override {
        if (chamada != TChamada::fechar) return TSistemaArquivos::Fechar(fd);
        TSistemaArquivos::Fechar(fd); // o descritor se fecha mesmo quando close relata erro
        return Falhar();
    }
    int Renomear(const std::string& de, const std::string& para) override {
        return chamada == TChamada::renomear ? Falhar() : TSistemaArquivos::Renomear(de, para);
    }
};

// O temporário é criado de verdade e trocado por /dev/full: as escritas falham no dispositivo.
struct TSistemaDevFull : TSistemaArquivos {
    int CriarTemporario(std::string& m) override {
        const int fd = TSistemaArquivos::CriarTemporario(m);
        const int cheio = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (fd >= 0 && cheio >= 0) ::dup2(cheio, fd);
        if (cheio >= 0) ::close(cheio);
        return fd;
    }
};

void Envelhecer(const fs::path& p) {
    const timespec tempos[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), tempos, AT_SYMLINK_NOFOLLOW), 0) << p;
}

void Criar(const fs::path& p, const std::string& bytes) {
    ASSERT_EQ(GravarAtomico(p.string(), bytes), "") << p;
}

} // namespace

// Cada chamada que pode falhar, com a causa dita em português: o arquivo antigo fica
// inteiro e a pasta não ganha temporário.
TEST(Gravacao, CadaFalhaDeixaOAntigoEDizACausa) {
    struct Caso {
        TChamada chamada;
        int erro;
        const char* causa;
    };
    const Caso casos[] = {
        {TChamada::criar, EACCES, "sem permissão para gravar na pasta"},
        {TChamada::criar, EROFS, "o disco está protegido contra gravação"},
        {TChamada::criar, ENAMETOOLONG, "o nome do arquivo é longo demais"},
        {TChamada::escrever, ENOSPC, "não há espaço no disco"},
        {TChamada::escreverParcial, ENOSPC, "não há espaço no disco"},
        {TChamada::escreverZero, 0, "erro de entrada e saída no disco"},
        {TChamada::escrever, EDQUOT, "a cota de disco foi excedida"},
        {TChamada::sincronizar, EIO, "erro de entrada e saída no disco"},
        {TChamada::fechar, ENOSPC, "não há espaço no disco"},
        {TChamada::renomear, EACCES, "sem permissão para gravar na pasta"},
        {TChamada::renomear, EXDEV, "erro do sistema"},
    };
    PastaTemporaria pasta;
    const fs::path arq = pasta.caminho / "obra.tvo";
    const std::string antigo(5000, 'a'), novo(20000, 'n');
    Criar(arq, antigo);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.causa);
        TSistemaFalho s(c.chamada, c.erro);
        const std::string m = GravarAtomico(arq.string(), novo, s);
        EXPECT_EQ(m.rfind("Não foi possível gravar \"" + arq.string() + "\": " + c.causa, 0), 0u) << m;
        EXPECT_NE(m.find("O arquivo anterior não foi alterado."), std::string::npos) << m;
        EXPECT_EQ(LerTudo(arq), antigo);
        EXPECT_EQ(Nomes(pasta.caminho), std::vector<std::string>{"obra.tvo"});
    }
    // Sem arquivo anterior, a mensagem não promete um.
    TSistemaFalho s(TChamada::escrever, ENOSPC);
    const std::string m = GravarAtomico((pasta.caminho / "novo.tvo").string(), novo, s);
    EXPECT_NE(m.find("Nenhum arquivo foi criado."), std::string::npos) << m;
    EXPECT_FALSE(fs::exists(pasta.caminho / "novo.tvo"));
}

// Um dispositivo que falha de verdade (/dev/full devolve ENOSPC a toda escrita).
TEST(Gravacao, DispositivoCheioDeVerdade) {
    PastaTemporaria pasta;
    const fs::path arq = pasta.caminho / "Cores.ini";
    Criar(arq, "1\r\n2\r\n");
    TSistemaDevFull cheio;
    const std::string m = GravarAtomico(arq.string(), "3\r\n4\r\n", cheio);
    EXPECT_NE(m.find("não há espaço no disco"), std::string::npos) << m;
    EXPECT_EQ(LerTudo(arq), "1\r\n2\r\n");
    EXPECT_EQ(Nomes(pasta.caminho), std::vector<std::string>{"Cores.ini"});
}

// Um disco pequeno de verdade: cheio no meio da gravação, e depois só para leitura.
TEST(Gravacao, DiscoPequenoCheioEProtegido) {
    TTmpfs disco(64);
    if (!disco.montado) GTEST_SKIP() << disco.motivo;
    const fs::path arq = fs::path(disco.pasta) / "obra.tvo";
    const std::string antigo(20000, 'a');
    Criar(arq, antigo);
    std::string m = GravarAtomico(arq.string(), std::string(60000, 'n'));
    EXPECT_EQ(m, "Não foi possível gravar \"" + arq.string() +
                     "\": não há espaço no disco. O arquivo anterior não foi alterado.");
    EXPECT_EQ(LerTudo(arq), antigo);
    EXPECT_EQ(Nomes(disco.pasta), std::vector<std::string>{"obra.tvo"});
    // Cabendo, grava; o espaço do temporário foi devolvido.
    Criar(arq, std::string(30000, 'b'));

    ASSERT_TRUE(disco.SomenteLeitura());
    m = GravarAtomico(arq.string(), "c");
    EXPECT_NE(m.find(": o disco está protegido contra gravação. O arquivo anterior não foi alterado."),
              std::string::npos)
        << m;
    EXPECT_EQ(LerTudo(arq), std::string(30000, 'b'));
}

// Pasta inexistente, nome de pasta e nomes no limite: o temporário de nome curto deixa
// gravar um destino de 255 bytes.
TEST(Gravacao, NomesEPastas) {
    PastaTemporaria pasta;
    std::string m = GravarAtomico((pasta.caminho / "falta" / "a.tvo").string(), "x");
    EXPECT_NE(m.find(": a pasta \"" + (pasta.caminho / "falta").string() + "\" não existe."),
              std::string::npos)
        << m;
    fs::create_directory(pasta.caminho / "pasta.tvo");
    m = GravarAtomico((pasta.caminho / "pasta.tvo").string(), "x");
    EXPECT_NE(m.find(": o nome é de uma pasta."), std::string::npos) << m;

    for (size_t n : {249u, 254u, 255u}) {
        const std::string nome = std::string(n - 4, 'p') + ".tvo";
        TProjeto p;
        p.obra.servicos = "nome de " + std::to_string(n) + " bytes";
        EXPECT_EQ(GravarProjeto((pasta.caminho / nome).string(), p, TEscolhas{}), "") << n;
        EXPECT_EQ(LerProjeto((pasta.caminho / nome).string(), TProjeto{}, TConfiguracoes::SolosPadrao())
                      .projeto.obra.servicos,
                  p.obra.servicos);
    }
    m = GravarAtomico((pasta.caminho / std::string(256, 'q')).string(), "x");
    EXPECT_NE(m.find(": o nome do arquivo é longo demais."), std::string::npos) << m;

    // Um canal (como /dev/null ou /dev/full) não é trocado por um arquivo comum.
    const fs::path canal = pasta.caminho / "canal.csv";
    ASSERT_EQ(::mkfifo(canal.c_str(), 0644), 0);
    m = GravarAtomico(canal.string(), "x");
    EXPECT_NE(m.find(": o destino não é um arquivo comum"), std::string::npos) << m;
    EXPECT_TRUE(fs::is_fifo(canal));
    EXPECT_EQ(Nomes(pasta.caminho).size(), 5u);
}

// O temporário é criado exclusivamente e com nome próprio: um link ou arquivo alheio com
// qualquer nome vizinho não é seguido nem apagado; um destino que é link continua link.
TEST(Gravacao, TemporarioExclusivoELinksPreservados) {
    PastaTemporaria pasta;
    const fs::path vitima = pasta.caminho / "vitima.txt", alvo = pasta.caminho / "alvo.csv";
    Criar(vitima, "não mexa");
    fs::create_symlink(vitima, pasta.caminho / "alvo.csv.tmp");
    Criar(pasta.caminho / ".alvo.csv.tmp", "alheio");
    Criar(alvo, "novo");
    EXPECT_EQ(LerTudo(vitima), "não mexa");
    EXPECT_TRUE(fs::is_symlink(pasta.caminho / "alvo.csv.tmp"));
    EXPECT_EQ(LerTudo(pasta.caminho / ".alvo.csv.tmp"), "alheio");
    EXPECT_FALSE(fs::is_symlink(alvo));

    const fs::path link = pasta.caminho / "atalho.csv";
    fs::create_symlink("alvo.csv", link);
    Criar(link, "pelo link");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(LerTudo(alvo), "pelo link");
    // O arquivo substituído mantém a sua permissão.
    fs::permissions(alvo, fs::perms(0640));
    Criar(alvo, "outra");
    EXPECT_EQ(fs::status(alvo).permissions(), fs::perms(0640));
}

// Uma gravação morta no meio (kill -9) deixa o destino inteiro e um temporário; a próxima
// gravação do mesmo destino o apaga. Ficam os temporários em uso (travados), os recém-criados
// e os de outros destinos.
TEST(Gravacao, TemporariosAbandonadosApagadosPelaProximaGravacao) {
    PastaTemporaria pasta;
    const fs::path arq = pasta.caminho / "obra.tvo";
    Criar(arq, "inteiro");
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        TSaidaAtomica s(arq.string());
        if (!s.Abrir().empty() || !s.Escrever(std::string(100000, 'm')).empty()) ::_exit(3);
        ::raise(SIGKILL);
        ::_exit(4);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL);
    EXPECT_EQ(LerTudo(arq), "inteiro");
    std::vector<std::string> nomes = Nomes(pasta.caminho);
    ASSERT_EQ(nomes.size(), 2u);
    const std::string morto = nomes[0] == "obra.tvo" ? nomes[1] : nomes[0];
    const std::string prefixo = PrefixoTemporario("obra.tvo");
    EXPECT_EQ(morto.rfind(prefixo, 0), 0u) << morto;
    EXPECT_LE(morto.size(), 24u); // curto, qualquer que seja o destino
    Envelhecer(pasta.caminho / morto);

    const fs::path antigoEstilo = pasta.caminho / ".obra.tvo.Ab12Cd"; // de versões anteriores
    const fs::path emUso = pasta.caminho / (prefixo + "travad");
    const fs::path recente = pasta.caminho / (prefixo + "recent");
    const fs::path outroDestino = pasta.caminho / (PrefixoTemporario("outra.tvo") + "abcdef");
    for (const fs::path& p : {antigoEstilo, emUso, recente, outroDestino}) {
        ::close(::open(p.c_str(), O_CREAT | O_WRONLY, 0600));
        if (p != recente) Envelhecer(p);
    }
    const int trava = ::open(emUso.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(trava, LOCK_EX), 0);

    Criar(arq, "nova versão");
    ::close(trava);
    EXPECT_EQ(LerTudo(arq), "nova versão");
    EXPECT_FALSE(fs::exists(pasta.caminho / morto));
    // O nome das versões anteriores é também o de cópias do usuário: não é provadamente nosso.
    EXPECT_TRUE(fs::exists(antigoEstilo));
    EXPECT_TRUE(fs::exists(emUso));
    EXPECT_TRUE(fs::exists(recente));
    EXPECT_TRUE(fs::exists(outroDestino));
}

// A gravação aos poucos: o destino só muda no fim; desistir apaga o temporário.
TEST(Gravacao, SaidaAosPoucosSoTrocaNoFim) {
    PastaTemporaria pasta;
    const fs::path arq = pasta.caminho / "catalogo.csv";
    Criar(arq, "anterior\n");
    {
        TSaidaAtomica s(arq.string());
        ASSERT_EQ(s.Abrir(), "");
        ASSERT_EQ(s.Escrever("linha 1\n"), "");
        EXPECT_EQ(LerTudo(arq), "anterior\n");
        EXPECT_EQ(Nomes(pasta.caminho).size(), 2u);
    } // destruída sem Concluir
    EXPECT_EQ(LerTudo(arq), "anterior\n");
    EXPECT_EQ(Nomes(pasta.caminho), std::vector<std::string>{"catalogo.csv"});

    TSaidaAtomica s(arq.string());
    ASSERT_EQ(s.Abrir(), "");
    for (int k = 0; k < 1000; ++k)
        ASSERT_EQ(s.Escrever("linha " + std::to_string(k) + "\n"), "");
    ASSERT_EQ(s.Concluir(), "");
    EXPECT_EQ(LerTudo(arq).rfind("linha 0\nlinha 1\n", 0), 0u);
    EXPECT_EQ(Nomes(pasta.caminho), std::vector<std::string>{"catalogo.csv"});
}

// A saída que é uma das entradas, pelo mesmo nome, por outro caminho, por link simbólico
// ou por link físico, é recusada; uma saída nova ou outro arquivo passam.
TEST(Gravacao, SaidaQueEhAEntradaRecusada) {
    PastaTemporaria pasta;
    const fs::path base = pasta.caminho / "BASE.tvo";
    Criar(base, "projeto");
    Criar(pasta.caminho / "outro.csv", "x");
    fs::create_symlink(base, pasta.caminho / "link.csv");
    fs::create_hard_link(base, pasta.caminho / "fisico.csv");
    for (const fs::path& saida :
         {base, pasta.caminho / "." / "BASE.tvo", pasta.caminho / "link.csv", pasta.caminho / "fisico.csv"}) {
        const std::string m = ConferirSaidaDistinta(saida.string(), {"/nao/existe", base.string()});
        EXPECT_EQ(m, "A saída \"" + saida.string() + "\" é o mesmo arquivo que a entrada \"" + base.string() +
                         "\"; escolha outro nome para a saída. Nada foi gravado.");
    }
    EXPECT_EQ(ConferirSaidaDistinta((pasta.caminho / "outro.csv").string(), {base.string()}), "");
    EXPECT_EQ(ConferirSaidaDistinta((pasta.caminho / "novo.csv").string(), {base.string()}), "");
    EXPECT_FALSE(MesmoArquivo("/nao/existe", "/nao/existe"));
}

// A ordem que garante o arquivo inteiro depois de uma queda de energia: escrever, fsync do
// arquivo, fechar, rename e fsync da pasta (sem ele o rename pode se perder). Uma falha no
// fsync da pasta é dita, embora o arquivo novo já esteja no lugar.
TEST(Gravacao, FsyncDoArquivoEDaPastaNaOrdem) {
    struct TSistemaAnotado : TSistemaArquivos {
        std::vector<std::string> chamadas;
        bool falharPasta = false;
        int CriarTemporario(std::string& m) override {
            chamadas.push_back("criar");
            return TSistemaArquivos::CriarTemporario(m);
        }
        ssize_t Escrever(int fd, const char* d, size_t n) override {
            if (chamadas.back() != "escrever") chamadas.push_back("escrever");
            return TSistemaArquivos::Escrever(fd, d, n);
        }
        int Sincronizar(int fd) override {
            chamadas.push_back("fsync");
            return TSistemaArquivos::Sincronizar(fd);
        }
        int Fechar(int fd) override {
            chamadas.push_back("fechar");
            return TSistemaArquivos::Fechar(fd);
        }
        int Renomear(const std::string& de, const std::string& para) override {
            chamadas.push_back("renomear");
            return TSistemaArquivos::Renomear(de, para);
        }
        int SincronizarPasta(const std::string& p) override {
            chamadas.push_back("fsync da pasta");
            if (falharPasta) {
                errno = EIO;
                return -1;
            }
            return TSistemaArquivos::SincronizarPasta(p);
        }
    };
    PastaTemporaria pasta;
    const fs::path arq = pasta.caminho / "Terreno.ini";
    TSistemaAnotado s;
    ASSERT_EQ(GravarAtomico(arq.string(), "1\r\n", s), "");
    EXPECT_EQ(s.chamadas, (std::vector<std::string>{"criar", "escrever", "fsync", "fechar", "renomear",
                                                    "fsync da pasta"}));
    s.falharPasta = true;
    EXPECT_EQ(GravarAtomico(arq.string(), "2\r\n", s),
              "O arquivo \"" + arq.string() +
                  "\" foi gravado, mas a pasta não pôde ser sincronizada: erro de entrada e saída no disco.");
    EXPECT_EQ(LerTudo(arq), "2\r\n");
}

// Só o que é provadamente nosso sai na limpeza: cópias do usuário com nomes parecidos com os
// de temporários (".relatorio.pdf.backup", ".cat.csv.bkp001", o temporário do rsync), um
// nome com o nosso prefixo mas sem a assinatura do arquivo, a cópia de um temporário
// abandonado (outro inode) e um link para ele ficam; o abandonado de verdade sai.
TEST(Gravacao, LimpezaSoApagaTemporariosNossos) {
    PastaTemporaria pasta;
    const fs::path arq = pasta.caminho / "relatorio.pdf";
    Criar(arq, "pdf");
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        TSaidaAtomica s(arq.string());
        if (!s.Abrir().empty()) ::_exit(3);
        ::raise(SIGKILL);
        ::_exit(4);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    std::string morto;
    for (const std::string& n : Nomes(pasta.caminho))
        if (n != "relatorio.pdf") morto = n;
    ASSERT_FALSE(morto.empty());
    Envelhecer(pasta.caminho / morto);

    const std::vector<std::string> doUsuario = {
        ".relatorio.pdf.backup", ".cat.csv.bkp001",       ".projeto.dxf.ORIG01",
        ".proj.tvo.backup",      ".relatorio.pdf.Xy12Zw", PrefixoTemporario("relatorio.pdf") + "abcdefgh",
        "copia-do-temporario"};
    for (const std::string& n : doUsuario)
        std::ofstream(pasta.caminho / n) << "do usuário"; // sem gravação nossa, que limparia antes
    // A cópia de um temporário nosso com o mesmo nome, noutro inode: a assinatura não vale.
    fs::copy_file(pasta.caminho / morto, pasta.caminho / "copia-do-temporario",
                  fs::copy_options::overwrite_existing);
    fs::create_symlink(pasta.caminho / ".proj.tvo.backup",
                       pasta.caminho / (morto.substr(0, 16) + "linklink"));
    for (const std::string& n : Nomes(pasta.caminho))
        if (n != morto) Envelhecer(pasta.caminho / n);

    Criar(pasta.caminho / "outro.csv", "novo"); // a gravação de outro destino limpa a pasta
    EXPECT_FALSE(fs::exists(pasta.caminho / morto));
    for (const std::string& n : doUsuario)
        EXPECT_TRUE(fs::exists(pasta.caminho / n)) << n;
    EXPECT_TRUE(fs::is_symlink(pasta.caminho / (morto.substr(0, 16) + "linklink")));
    EXPECT_EQ(LerTudo(pasta.caminho / ".proj.tvo.backup"), "do usuário");

    // A cópia posta no nome do temporário (outro inode): a assinatura não é a dela.
    fs::rename(pasta.caminho / "copia-do-temporario", pasta.caminho / morto);
    Envelhecer(pasta.caminho / morto);
    EXPECT_EQ(LimparTemporariosAbandonados(pasta.caminho.string()), 0);
    EXPECT_TRUE(fs::exists(pasta.caminho / morto));
}

// Um arquivo novo tem a permissão que open daria sob a umask do processo; um substituído
// guarda a sua.
TEST(Gravacao, ArquivoNovoRespeitaAUmask) {
    PastaTemporaria pasta;
    for (const mode_t mascara : {mode_t{077}, mode_t{022}, mode_t{002}}) {
        SCOPED_TRACE(mascara);
        const mode_t anterior = ::umask(mascara);
        const fs::path arq = pasta.caminho / ("novo" + std::to_string(mascara) + ".pdf");
        const std::string erro = GravarAtomico(arq.string(), "x");
        ::umask(anterior);
        ASSERT_EQ(erro, "");
        struct stat info {};
        ASSERT_EQ(::stat(arq.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0666 & ~mascara);
    }
}

// Os dados do programa na pasta de trabalho (config/, figuras/, ajuda/) não recebem saída:
// nem um arquivo que existe lá, por qualquer caminho, nem um novo dentro delas.
TEST(Gravacao, PastasDeDadosProtegidas) {
    PastaTemporaria pasta;
    const fs::path trabalho = pasta.caminho;
    fs::create_directories(trabalho / "Figuras" / "sub");
    fs::create_directories(trabalho / "config");
    fs::create_directories(trabalho / "ajuda");
    fs::create_directories(trabalho / "saidas");
    Criar(trabalho / "Figuras" / "logf.bmp", "BM");
    Criar(trabalho / "ajuda" / "manual.html", "<html>");
    fs::create_symlink(trabalho / "Figuras" / "logf.bmp", trabalho / "saidas" / "logo.dxf");
    fs::create_symlink(trabalho / "ajuda", trabalho / "saidas" / "atalho");
    for (const fs::path& saida :
         {trabalho / "Figuras" / "logf.bmp", trabalho / "saidas" / "logo.dxf",
          trabalho / "ajuda" / "manual.html", trabalho / "ajuda" / "novo.pdf", trabalho / "config" / "x.csv",
          trabalho / "Figuras" / "sub" / "a.dxf", trabalho / "saidas" / "atalho" / "b.pdf"}) {
        const std::string m = ConferirSaida(saida.string(), trabalho.string(), {});
        EXPECT_NE(m.find("Nada foi gravado."), std::string::npos) << saida << ": " << m;
    }
    EXPECT_EQ(ConferirSaida((trabalho / "saidas" / "c.pdf").string(), trabalho.string(), {}), "");
    EXPECT_EQ(ConferirSaida((trabalho / "relatorio.pdf").string(), trabalho.string(), {}), "");
    // A pasta de trabalho sem as pastas de dados não recusa nada.
    EXPECT_EQ(ConferirSaida((trabalho / "saidas" / "c.pdf").string(), (trabalho / "saidas").string(), {}),
              "");
}
