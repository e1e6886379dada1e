/*
 * Moves whole files between disk and memory, and converts raw bytes to lines and back. Reading
 * refuses a file by its kind and size before loading the content; writing is handed to the
 * GravarAtomico overload that takes a system object. An empty string means success, and a failure
 * is a finished sentence for the user. LinhaLongaDemais and DividirLinhas cut lines by the same
 * rule, so a line number reported by the first is the index in the second plus one.
 */
#include "arquivos/ArquivoTexto.h"

#include "arquivos/Gravacao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tervo {

namespace fs = std::filesystem;

std::string DescreverErro(int erro) {
    switch (erro) {
    case ENOENT:
        return "arquivo ou pasta inexistente";
    case EACCES:
    case EPERM:
        return "permissão negada";
    case ENOSPC:
        return "não há espaço no disco";
    case EFBIG:
        return "o arquivo excede o tamanho permitido";
    case EROFS:
        return "o disco está protegido contra gravação";
    case EISDIR:
        return "o nome é de uma pasta";
    case ENOTDIR:
        return "parte do caminho não é uma pasta";
    case EIO:
        return "erro de entrada e saída no disco";
    case EDQUOT:
        return "a cota de disco foi excedida";
    case ENAMETOOLONG:
        return "o nome do arquivo é longo demais";
    default:
        return "erro do sistema " + std::to_string(erro);
    }
}

// Um projeto tem cerca de 1 kB e uma configuração menos ainda: um arquivo muito maior não
// é do programa, e lê-lo inteiro só gastaria a memória.
constexpr off_t tamanhoMaximoLido = 16 * 1024 * 1024;

std::string LerBytes(const std::string& caminho, std::string& bytes) {
    std::error_code ec;
    if (fs::is_directory(caminho, ec))
        return "Não foi possível ler \"" + caminho + "\": o nome é de uma pasta.";
    // Sem bloquear: abrir um pipe nomeado esperaria para sempre por quem escreve nele.
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return "Não foi possível abrir \"" + caminho + "\": " + DescreverErro(errno) + ".";
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        // Um dispositivo como /dev/zero nunca termina; um pipe ou soquete não é um arquivo.
        return "Não foi possível ler \"" + caminho + "\": o nome não é de um arquivo comum.";
    }
    if (info.st_size > tamanhoMaximoLido) {
        ::close(fd);
        return "Não foi possível ler \"" + caminho + "\": o arquivo tem " + std::to_string(info.st_size) +
               " bytes, grande demais para um arquivo do programa.";
    }
    std::string lido;
    char bloco[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // close may change errno, so the code is saved before the descriptor is released.
            const int erro = errno;
            ::close(fd);
            return "Não foi possível ler \"" + caminho + "\": " + DescreverErro(erro) + ".";
        }
        lido.append(bloco, static_cast<size_t>(n));
        // Checked again after each block because the file can grow after fstat; the excess held in
        // memory is at most one block.
        if (static_cast<off_t>(lido.size()) > tamanhoMaximoLido) {
            ::close(fd);
            return "Não foi possível ler \"" + caminho + "\": o arquivo cresceu além do tamanho esperado.";
        }
    }
    ::close(fd);
    // The caller's string is replaced only here, so a failure above leaves it as it was.
    bytes = std::move(lido);
    return {};
}

std::string GravarAtomico(const std::string& caminho, const std::string& bytes) {
    return GravarAtomico(caminho, bytes, SistemaReal());
}

size_t LinhaLongaDemais(std::string_view bytes, size_t maximo, size_t* tamanho) {
    for (size_t inicio = 0, numero = 1; inicio < bytes.size(); ++numero) {
        size_t fim = bytes.find('\n', inicio);
        if (fim == std::string_view::npos) fim = bytes.size();
        size_t n = fim - inicio;
        if (n > 0 && fim < bytes.size() && bytes[fim - 1] == '\r') --n;
        if (n > maximo) {
            if (tamanho) *tamanho = n;
            return numero;
        }
        inicio = fim + 1;
    }
    return 0;
}

std::vector<std::string> DividirLinhas(const std::string& bytes) {
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (inicio < bytes.size()) {
        size_t fim = bytes.find('\n', inicio);
        const bool ultima = fim == std::string::npos;
        if (ultima) fim = bytes.size();
        size_t corte = fim;
        // A CR is dropped only when an LF follows it. "a\r\n\r\n" gives "a" and "", while "a\r\n"
        // gives just "a". The test corte > inicio keeps an empty line from looking at the byte
        // before its own start.
        if (!ultima && corte > inicio && bytes[corte - 1] == '\r') --corte;
        linhas.emplace_back(bytes, inicio, corte - inicio);
        inicio = ultima ? fim : fim + 1;
    }
    return linhas;
}

std::string ObservacaoParaLinha(std::string_view texto) {
    std::string s;
    s.reserve(texto.size());
    for (size_t k = 0; k < texto.size(); ++k) {
        const char c = texto[k];
        if (c == '\r') {
            // Skips the LF of a CR LF pair; otherwise one break would come back as two.
            if (k + 1 < texto.size() && texto[k + 1] == '\n') ++k;
            s += '\v';
        } else if (c == '\n') {
            s += '\v';
        } else {
            s += c;
        }
    }
    return s;
}

// The kind of break is not kept: CR LF, LF and CR all come back as LF.
std::string LinhaParaObservacao(std::string_view linha) {
    std::string s(linha);
    for (char& c : s)
        if (c == '\v') c = '\n';
    return s;
}

std::string CaminhoSemCaixa(const std::string& pasta, const std::string& nome) {
    // Folds A to Z only, so accented letters must match byte for byte.
    auto minusculas = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    const std::string procurado = minusculas(nome);
    std::error_code ec;
    // If the folder cannot be opened, ec is set, the loop does not run and the literal path below
    // is returned. increment(ec) reports a file system error the same way instead of throwing.
    for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec))
        if (minusculas(it->path().filename().string()) == procurado) return it->path().string();
    return (fs::path(pasta) / nome).string();
}

} // namespace tervo
