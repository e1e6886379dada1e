/*
 * Picks where data is read from: each lookup tries the working folder first, then the data folder
 * located relative to the running executable. Both lookups get that folder from
 * PastaDadosInstalados, so when it returns an empty string only the working folder counts. They
 * return paths and do not open or write the files.
 */
#include "arquivos/Instalacao.h"

#include <filesystem>
#include <system_error>

#include "arquivos/ArquivoTexto.h"
#include "arquivos/Configuracoes.h"

#ifndef TERVO_DADOS_RELATIVOS
#define TERVO_DADOS_RELATIVOS "../share/tervo"
#endif

namespace tervo {

namespace fs = std::filesystem;

std::string PastaDadosInstalados() {
    // Calculada uma vez: o executável não muda de lugar enquanto roda.
    static const std::string pasta = [] {
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        // The error-code overloads report a filesystem failure without throwing; the empty string
        // returned here is cached like a success, so the search is not repeated.
        if (ec || exe.empty()) return std::string();
        // An executable in /usr/bin gives /usr/bin/../share/tervo, which is normalized to
        // /usr/share/tervo.
        const fs::path dados = fs::weakly_canonical(exe.parent_path() / TERVO_DADOS_RELATIVOS, ec);
        if (ec || !fs::is_directory(dados, ec)) return std::string();
        return dados.string();
    }();
    return pasta;
}

std::string PastaDeRecursos(const std::string& pastaInicial, const std::string& nome) {
    std::error_code ec;
    const std::string daPasta = CaminhoSemCaixa(pastaInicial.empty() ? "." : pastaInicial, nome);
    if (fs::is_directory(daPasta, ec)) return daPasta;
    const std::string dados = PastaDadosInstalados();
    if (dados.empty()) return {};
    const std::string instalada = (fs::path(dados) / nome).string();
    return fs::is_directory(instalada, ec) ? instalada : std::string();
}

std::string CaminhoConfiguracaoLeitura(const std::string& pastaInicial, const std::string& nome) {
    const std::string daPasta = CaminhoConfiguracao(pastaInicial, nome);
    std::error_code ec;
    if (fs::exists(daPasta, ec)) return daPasta;
    const std::string dados = PastaDadosInstalados();
    if (dados.empty()) return daPasta;
    const std::string padrao = (fs::path(dados) / "config" / nome).string();
    return fs::is_regular_file(padrao, ec) ? padrao : daPasta;
}

} // namespace tervo
