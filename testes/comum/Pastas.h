#pragma once
// As pastas de que os testes precisam, gravadas pela compilação (testes/CMakeLists.txt): os
// projetos de exemplo, a árvore de fontes, a pasta de recursos dos testes que o build monta e
// o tervo-lote. Uma pasta
// que não existe encerra o teste com a mensagem, em vez de ser procurada em outro lugar.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#if !defined(TERVO_PASTA_CASOS) || !defined(TERVO_PASTA_FONTES) || !defined(TERVO_PASTA_RECURSOS) ||         \
    !defined(TERVO_PROGRAMA_LOTE)
#error "As pastas dos testes vêm do CMake do projeto (testes/CMakeLists.txt)."
#endif

namespace tervo::teste {

inline std::filesystem::path PastaExigida(const char* pasta, const char* conteudo) {
    std::error_code ec;
    if (!std::filesystem::is_directory(pasta, ec)) {
        std::fprintf(stderr, "A pasta %s \"%s\" não existe: configure e compile este checkout de novo.\n",
                     conteudo, pasta);
        std::abort();
    }
    return pasta;
}

// testes/casos: os .tvo de exemplo e os resultados calculados à parte.
inline std::filesystem::path PastaCasos() {
    return PastaExigida(TERVO_PASTA_CASOS, "dos projetos de exemplo");
}
// A raiz da árvore de fontes (recursos/config, fuzz/regressao...).
inline std::filesystem::path PastaFontes() {
    return PastaExigida(TERVO_PASTA_FONTES, "das fontes");
}
// config/ e ajuda/ copiados das fontes e figuras/ geradas, só para os testes (não a pasta de
// trabalho build/executar, que o usuário muda ao salvar configurações no "make run").
inline std::filesystem::path PastaRecursos() {
    return PastaExigida(TERVO_PASTA_RECURSOS, "dos recursos dos testes (config/ e figuras/)");
}

// O executável tervo-lote deste build (os testes que o rodam dependem dele no CMake).
inline std::filesystem::path ProgramaLote() {
    return TERVO_PROGRAMA_LOTE;
}

} // namespace tervo::teste
