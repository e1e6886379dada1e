/*
 * Keeps a short list of file paths as plain text, one per line, and checks it strictly when it is
 * read back. Reading goes from disk to InterpretarRecentes, which works on the bytes alone, so one
 * bad line discards the whole list. IncluirRecente changes only the vector in memory; the new
 * order reaches the disk when GravarRecentes is called with it.
 */
#include "arquivos/Recentes.h"

#include <algorithm>
#include <filesystem>

#include "arquivos/ArquivoTexto.h"
#include "arquivos/Configuracoes.h"

namespace tervo {

namespace {

// Um caminho mais longo que isto não veio deste programa.
constexpr std::size_t maiorCaminho = 4096;

// UTF-8 estrito: sem formas longas demais (C0, C1, E0 80..9F, F0 80..8F), sem metades de
// par substituto (ED A0..BF) e nada acima de U+10FFFF (F4 90.., F5..FF).
bool Utf8Valido(const std::string& s) {
    std::size_t k = 0;
    while (k < s.size()) {
        const auto c = static_cast<unsigned char>(s[k]);
        if (c < 0x80) {
            ++k;
            continue;
        }
        int extras = 0;
        unsigned char menor = 0x80, maior = 0xBF; // faixa do segundo byte
        if (c >= 0xC2 && c <= 0xDF) {
            extras = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extras = 2;
            if (c == 0xE0) menor = 0xA0;
            if (c == 0xED) maior = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extras = 3;
            if (c == 0xF0) menor = 0x90;
            if (c == 0xF4) maior = 0x8F;
        } else {
            return false;
        }
        // k + extras is the index of the sequence's last byte, so a text ending in a lone C3 (k =
        // 0, extras = 1, size 1) is refused before s[k + 1] is read.
        if (k + static_cast<std::size_t>(extras) >= s.size()) return false;
        const auto segundo = static_cast<unsigned char>(s[k + 1]);
        if (segundo < menor || segundo > maior) return false;
        for (int j = 2; j <= extras; ++j)
            if ((static_cast<unsigned char>(s[k + static_cast<std::size_t>(j)]) >> 6) != 0x2) return false;
        k += static_cast<std::size_t>(extras) + 1;
    }
    return true;
}

} // namespace

TLeituraRecentes LerRecentes(const std::string& pastaInicial) {
    TLeituraRecentes r;
    const std::string caminho = CaminhoConfiguracao(pastaInicial, arquivoRecentes);
    std::error_code erro;
    // With the error_code overload a failed query doesn't throw; it returns false and counts as an
    // absent file.
    if (!std::filesystem::exists(caminho, erro)) return r;
    std::string bytes;
    if (std::string m = LerBytes(caminho, bytes); !m.empty()) {
        r.mensagem = m;
        return r;
    }
    return InterpretarRecentes(bytes, caminho);
}

TLeituraRecentes InterpretarRecentes(const std::string& bytes, const std::string& caminho) {
    TLeituraRecentes r;
    const std::vector<std::string> linhas = DividirLinhas(bytes);
    for (std::size_t n = 0; n < linhas.size(); ++n) {
        std::string linha = linhas[n];
        // The CR of a CRLF ending must go before the control test, which would otherwise refuse
        // the line, 0x0D being below 0x20.
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        // Without the unsigned cast, a signed char would make the bytes of "ã" negative and count
        // them as controls.
        const bool controle = std::any_of(linha.begin(), linha.end(),
                                          [](char c) { return static_cast<unsigned char>(c) < 0x20; });
        if (controle || linha.size() > maiorCaminho || !Utf8Valido(linha)) {
            r.lista.clear();
            r.mensagem = "O arquivo \"" + caminho + "\" está danificado (linha " + std::to_string(n + 1) +
                         "); a lista de arquivos recentes começa vazia.";
            return r;
        }
        if (linha.empty() || std::find(r.lista.begin(), r.lista.end(), linha) != r.lista.end()) continue;
        if (r.lista.size() < maximoRecentes) r.lista.push_back(linha);
    }
    return r;
}

std::string GravarRecentes(const std::string& pastaInicial, const std::vector<std::string>& lista) {
    std::string texto;
    for (std::size_t k = 0; k < lista.size() && k < maximoRecentes; ++k)
        texto += lista[k] + "\n";
    std::error_code erro;
    std::filesystem::create_directories(std::filesystem::path(pastaInicial) / "config", erro);
    return GravarAtomico(CaminhoConfiguracao(pastaInicial, arquivoRecentes), texto);
}

void IncluirRecente(std::vector<std::string>& lista, const std::string& caminho) {
    // Removing first keeps the path unique: with eight entries, a known path goes 8, 7, 8, while a
    // new one makes nine and the last drops out.
    lista.erase(std::remove(lista.begin(), lista.end(), caminho), lista.end());
    lista.insert(lista.begin(), caminho);
    if (lista.size() > maximoRecentes) lista.resize(maximoRecentes);
}

} // namespace tervo
