// Os quatro leitores de configuração recebem o mesmo conteúdo arbitrário; cada um aceita
// ou recusa com mensagem, sem cair, e uma recusa deixa o destino como estava.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "arquivos/Configuracoes.h"

using namespace tervo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    static const std::string caminho = "/tmp/tervo_fuzz_cfg_" + std::to_string(getpid()) + ".ini";
    if (FILE* f = std::fopen(caminho.c_str(), "wb")) {
        std::fwrite(dados, 1, n, f);
        std::fclose(f);
    } else {
        return 0;
    }
    TCores cores = CoresPadrao();
    const TCores coresAntes = cores;
    if (!LerCores(caminho, cores).empty() && cores != coresAntes) __builtin_trap();

    bool imprimir = false;
    TContato fab, proj;
    LerFabricante(caminho, imprimir, fab);
    LerProjetista(caminho, proj);

    std::vector<TSolo> solos = TConfiguracoes::SolosPadrao();
    const auto solosAntes = solos;
    if (!LerTerreno(caminho, solos).empty() && solos != solosAntes) __builtin_trap();
    return 0;
}
