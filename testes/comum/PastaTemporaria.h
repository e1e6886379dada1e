#pragma once
// Uma pasta nova em /tmp para um teste, apagada com tudo o que tiver quando o teste termina.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace tervo::teste {

struct PastaTemporaria {
    std::filesystem::path caminho;
    // `nome` entra no nome da pasta ("/tmp/tervo_NOME_XXXXXX"), para achar a de um teste
    // que parou no meio.
    explicit PastaTemporaria(const std::string& nome = "teste") {
        std::string modelo = "/tmp/tervo_" + nome + "_XXXXXX";
        if (::mkdtemp(modelo.data())) caminho = modelo;
    }
    ~PastaTemporaria() {
        std::error_code ec;
        if (!caminho.empty()) std::filesystem::remove_all(caminho, ec);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;
};

} // namespace tervo::teste
