#include "arquivos/Gravacao.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "arquivos/ArquivoTexto.h"

namespace tervo {

int TSistemaArquivos::CriarTemporario(std::string& modelo) {
    const int fd = ::mkostemp(modelo.data(), O_CLOEXEC);
    if (fd < 0) return fd;
    // O nome final leva a assinatura do próprio arquivo (ver NomeAssinado): só assim a
    // limpeza de uma execução seguinte sabe que ele é nosso. Se a troca de nome falhar, o
    // temporário fica com o nome do modelo e nenhuma limpeza o tocará.
    const int erro = errno;
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        const size_t barra = modelo.rfind('/');
        const std::string pasta = barra == std::string::npos ? std::string() : modelo.substr(0, barra + 1);
        const std::string nome = barra == std::string::npos ? modelo : modelo.substr(barra + 1);
        const size_t corte = nome.size() >= 6 ? nome.size() - 6 : 0;
        const std::string assinado = pasta + NomeAssinado(nome.substr(0, corte), info);
        if (::renameat2(AT_FDCWD, modelo.c_str(), AT_FDCWD, assinado.c_str(), RENAME_NOREPLACE) == 0)
            modelo = assinado;
    }
    errno = erro;
    return fd;
}

ssize_t TSistemaArquivos::Escrever(int fd, const char* dados, size_t n) {
    return ::write(fd, dados, n);
}

int TSistemaArquivos::Sincronizar(int fd) {
    return ::fsync(fd);
}

int TSistemaArquivos::Fechar(int fd) {
    return ::close(fd);
}

int TSistemaArquivos::Renomear(const std::string& de, const std::string& para) {
    return std::rename(de.c_str(), para.c_str());
}

int TSistemaArquivos::SincronizarPasta(const std::string& pasta) {
    const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    int r = ::fsync(fd);
    // Alguns sistemas de arquivos não sincronizam pastas; ali o rename já é o que há.
    if (r != 0 && errno == EINVAL) r = 0;
    // close may overwrite errno, and Concluir reads it after a failure here, so the fsync value is
    // carried across the close.
    const int erro = errno;
    ::close(fd);
    errno = erro;
    return r;
}

TSistemaArquivos& SistemaReal() {
    static TSistemaArquivos real;
    return real;
}

namespace {

std::string NomeDe(const std::string& caminho) {
    const size_t barra = caminho.rfind('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

// "a.txt" gives ".", "/a.txt" gives "/" and "/x/a.txt" gives "/x", so the result can always be
// opened as a folder.
std::string PastaDe(const std::string& caminho) {
    const size_t barra = caminho.rfind('/');
    if (barra == std::string::npos) return ".";
    if (barra == 0) return "/";
    return caminho.substr(0, barra);
}

std::string Juntar(const std::string& pasta, const std::string& nome) {
    return pasta == "/" ? "/" + nome : pasta + "/" + nome;
}

// Um link simbólico como destino continua link: grava-se o arquivo para onde ele aponta.
std::string ResolverLink(const std::string& caminho) {
    struct stat info {};
    // lstat looks at the link itself; stat would follow it and S_ISLNK would never be true.
    if (::lstat(caminho.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return caminho;
    char* real = ::realpath(caminho.c_str(), nullptr);
    if (!real) return caminho; // link quebrado: o link é trocado pelo arquivo
    std::string r(real);
    std::free(real);
    return r;
}

// Temporários com menos idade que isto podem ser de uma gravação que acabou de criá-los e
// ainda não os travou; ficam para a próxima limpeza.
constexpr time_t idadeMinimaAbandonado = 5;

// A umask do processo sem mudá-la (umask() troca e destrava outra linha de execução que
// crie arquivos no mesmo instante); sem /proc, a umask mais comum.
mode_t UmaskAtual() {
    std::string status;
    if (FILE* f = std::fopen("/proc/self/status", "re")) {
        char linha[256];
        while (std::fgets(linha, sizeof linha, f))
            if (std::strncmp(linha, "Umask:", 6) == 0) {
                std::fclose(f);
                return static_cast<mode_t>(std::strtoul(linha + 6, nullptr, 8)) & 0777;
            }
        std::fclose(f);
    }
    return 022;
}

} // namespace

std::string NomeAssinado(const std::string& prefixo, const struct stat& info) {
    // FNV-1a de 64 bits do prefixo, do dispositivo, do inode e do dono: um nome que nenhum
    // usuário ou programa escolheria, e que só vale para aquele arquivo (uma cópia ou um
    // arquivo novo com o mesmo nome tem outro inode).
    unsigned long long h = 14695981039346656037ull;
    auto misturar = [&h](unsigned long long v) {
        for (int k = 0; k < 8; ++k) {
            h ^= (v >> (8 * k)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    for (unsigned char c : prefixo) {
        h ^= c;
        h *= 1099511628211ull;
    }
    misturar(static_cast<unsigned long long>(info.st_dev));
    misturar(static_cast<unsigned long long>(info.st_ino));
    misturar(static_cast<unsigned long long>(info.st_uid));
    static const char digitos[] = "abcdefghijklmnopqrstuvwxyz234567";
    std::string r = prefixo;
    for (int k = 0; k < 8; ++k)
        r += digitos[(h >> (5 * k)) & 31u];
    return r;
}

bool TemporarioNosso(const std::string& nome, const struct stat& info) {
    // ".tervo-" + 8 dígitos hexadecimais + "-" + a assinatura de 8 caracteres.
    constexpr size_t prefixo = 16;
    if (nome.size() != prefixo + 8 || nome.compare(0, 7, ".tervo-") != 0 || nome[15] != '-') return false;
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1 &&
           NomeAssinado(nome.substr(0, prefixo), info) == nome;
}

int LimparTemporariosAbandonados(const std::string& pasta) {
    DIR* d = ::opendir(pasta.empty() ? "." : pasta.c_str());
    if (!d) return 0;
    int apagados = 0;
    const time_t agora = std::time(nullptr);
    while (const dirent* e = ::readdir(d)) {
        const std::string nome = e->d_name;
        if (nome.rfind(".tervo-", 0) != 0) continue;
        const int fd = ::openat(::dirfd(d), nome.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        // Um temporário em uso tem a trava de quem o grava; um recém-criado pode ainda não ter.
        if (::fstat(fd, &info) == 0 && TemporarioNosso(nome, info) &&
            agora - info.st_mtime >= idadeMinimaAbandonado && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // O nome ainda é do mesmo arquivo (ninguém o trocou depois da conferência)?
            struct stat agoraInfo {};
            if (::fstatat(::dirfd(d), nome.c_str(), &agoraInfo, AT_SYMLINK_NOFOLLOW) == 0 &&
                agoraInfo.st_ino == info.st_ino && agoraInfo.st_dev == info.st_dev &&
                ::unlinkat(::dirfd(d), nome.c_str(), 0) == 0)
                ++apagados;
        }
        ::close(fd);
    }
    ::closedir(d);
    return apagados;
}

std::string PrefixoTemporario(const std::string& nomeDestino) {
    // FNV-1a de 32 bits: só distingue os destinos de uma pasta.
    unsigned h = 2166136261u;
    for (unsigned char c : nomeDestino) {
        h ^= c;
        // Unsigned overflow wraps modulo 2^32, which is what the hash needs.
        h *= 16777619u;
    }
    char b[32];
    std::snprintf(b, sizeof b, ".tervo-%08x-", h);
    return b;
}

std::string DescreverErroGravacao(int erro, const std::string& pasta) {
    switch (erro) {
    case ENOSPC:
        return "não há espaço no disco";
    case EDQUOT:
        return "a cota de disco foi excedida";
    case EROFS:
        return "o disco está protegido contra gravação";
    case ENOENT:
        return "a pasta \"" + pasta + "\" não existe";
    case EACCES:
    case EPERM:
        return "sem permissão para gravar na pasta \"" + pasta + "\"";
    default:
        return DescreverErro(erro);
    }
}

// Members are initialised in declaration order, and each of the three strings is computed from the
// one before; reordering them in the class would read an unbuilt string.
TSaidaAtomica::TSaidaAtomica(std::string destino, TSistemaArquivos& sistema)
    : pedido_(std::move(destino)), destino_(ResolverLink(pedido_)), pasta_(PastaDe(destino_)),
      sistema_(sistema) {}

TSaidaAtomica::~TSaidaAtomica() {
    Descartar();
}

// The error comes by value because Descartar makes calls that may change errno. The destination is
// only examined to choose the ending of the message.
std::string TSaidaAtomica::Falha(int erro) {
    Descartar();
    struct stat info {};
    const bool havia = ::stat(destino_.c_str(), &info) == 0;
    return "Não foi possível gravar \"" + pedido_ + "\": " + DescreverErroGravacao(erro, pasta_) +
           (havia ? ". O arquivo anterior não foi alterado." : ". Nenhum arquivo foi criado.");
}

// Can be called repeatedly: each resource is forgotten once released, so after a successful
// Concluir the destructor finds nothing to do.
void TSaidaAtomica::Descartar() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporario_.empty()) {
        ::unlink(temporario_.c_str());
        temporario_.clear();
    }
}

std::string TSaidaAtomica::Abrir() {
    Descartar();
    const std::string nome = NomeDe(destino_);
    if (nome.empty() || nome == "." || nome == "..") return Falha(EISDIR);
    if (nome.size() > NAME_MAX) return Falha(ENAMETOOLONG);
    struct stat info {};
    if (::stat(destino_.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return Falha(EISDIR);
        // Trocar um dispositivo ou um canal pelo temporário o destruiria (quem pode gravar
        // na pasta dele, como o administrador em /dev, conseguiria).
        if (!S_ISREG(info.st_mode)) {
            Descartar();
            return "Não foi possível gravar \"" + pedido_ +
                   "\": o destino não é um arquivo comum (é um dispositivo ou um canal). Ele não foi "
                   "alterado.";
        }
    }

    std::string modelo = Juntar(pasta_, PrefixoTemporario(nome) + "XXXXXX");
    const int fd = sistema_.CriarTemporario(modelo);
    if (fd < 0) return Falha(errno);
    fd_ = fd;
    temporario_ = modelo;
    // A trava diz à limpeza de outra gravação que este temporário está vivo; ela cai
    // sozinha quando o processo morre.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    return {};
}

std::string TSaidaAtomica::Escrever(std::string_view bytes) {
    if (fd_ < 0) return Falha(EBADF);
    size_t feito = 0;
    while (feito < bytes.size()) {
        // write may accept only part: if 4 of 10 bytes go through, the next call starts at offset
        // 4 with 6 left. An interrupted call is repeated, and a return of 0 becomes EIO rather
        // than an endless loop.
        const ssize_t n = sistema_.Escrever(fd_, bytes.data() + feito, bytes.size() - feito);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Falha(errno);
        if (n == 0) return Falha(EIO);
        feito += static_cast<size_t>(n);
    }
    return {};
}

std::string TSaidaAtomica::Concluir() {
    if (fd_ < 0) return Falha(EBADF);
    if (sistema_.Sincronizar(fd_) != 0) return Falha(errno);
    // mkostemp cria com 0600; fica a permissão do arquivo substituído, ou, quando ele ainda
    // não existe, a de um arquivo novo criado por open (0666 menos a umask).
    struct stat antigo {};
    ::fchmod(fd_, ::stat(destino_.c_str(), &antigo) == 0 ? (antigo.st_mode & 07777) : (0666 & ~UmaskAtual()));
    const int fd = fd_;
    fd_ = -1;
    if (sistema_.Fechar(fd) != 0) return Falha(errno);
    if (sistema_.Renomear(temporario_, destino_) != 0) return Falha(errno);
    temporario_.clear();
    if (sistema_.SincronizarPasta(pasta_) != 0)
        return "O arquivo \"" + pedido_ + "\" foi gravado, mas a pasta não pôde ser sincronizada: " +
               DescreverErroGravacao(errno, pasta_) + ".";
    LimparTemporariosAbandonados(pasta_);
    return {};
}

std::string GravarAtomico(const std::string& caminho, const std::string& bytes, TSistemaArquivos& sistema) {
    TSaidaAtomica saida(caminho, sistema);
    if (std::string erro = saida.Abrir(); !erro.empty()) return erro;
    if (std::string erro = saida.Escrever(bytes); !erro.empty()) return erro;
    return saida.Concluir();
}

// If either stat fails the answer is false, so an output yet to be created passes
// ConferirSaidaDistinta.
bool MesmoArquivo(const std::string& a, const std::string& b) {
    struct stat x {
    }, y{};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

std::string ConferirSaidaDistinta(const std::string& saida, const std::vector<std::string>& entradas) {
    for (const std::string& e : entradas)
        if (MesmoArquivo(saida, e))
            return "A saída \"" + saida + "\" é o mesmo arquivo que a entrada \"" + e +
                   "\"; escolha outro nome para a saída. Nada foi gravado.";
    return {};
}

std::string ConferirSaida(const std::string& saida, const std::string& pastaTrabalho,
                          const std::vector<std::string>& entradas) {
    std::vector<std::string> todas = entradas;
    std::vector<std::pair<std::string, struct stat>> protegidas;
    for (const char* sub : pastasProtegidas) {
        const std::string pasta = CaminhoSemCaixa(pastaTrabalho, sub);
        struct stat info {};
        if (::stat(pasta.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) continue;
        protegidas.emplace_back(pasta, info);
        for (const std::string& f : ArquivosDaPasta(pasta))
            todas.push_back(f);
    }
    if (std::string erro = ConferirSaidaDistinta(saida, todas); !erro.empty()) return erro;
    // A pasta onde o arquivo de fato vai parar (a do alvo, quando a saída é um link) e as que
    // a contêm: nenhuma pode ser uma pasta de dados do programa.
    char* real = ::realpath(PastaDe(ResolverLink(saida)).c_str(), nullptr);
    if (!real) return {}; // a pasta não existe: a gravação dirá
    std::string pasta(real);
    std::free(real);
    for (;;) {
        struct stat info {};
        if (::stat(pasta.c_str(), &info) == 0)
            for (const auto& [nome, p] : protegidas)
                if (p.st_dev == info.st_dev && p.st_ino == info.st_ino)
                    return "A saída \"" + saida + "\" fica na pasta \"" + nome +
                           "\", que guarda dados do programa e não recebe saídas; escolha outra pasta. "
                           "Nada foi gravado.";
        if (pasta == "/") break;
        pasta = PastaDe(pasta);
    }
    return {};
}

// stat follows links, so a link to a regular file is included, while "." and ".." drop out as
// folders. The order is readdir's, unsorted, and a folder that cannot be opened yields an empty
// list.
std::vector<std::string> ArquivosDaPasta(const std::string& pasta) {
    std::vector<std::string> r;
    DIR* d = ::opendir(pasta.c_str());
    if (!d) return r;
    while (const dirent* e = ::readdir(d)) {
        const std::string caminho = Juntar(pasta, e->d_name);
        struct stat info {};
        if (::stat(caminho.c_str(), &info) == 0 && S_ISREG(info.st_mode)) r.push_back(caminho);
    }
    ::closedir(d);
    return r;
}

} // namespace tervo
