// Os quatro leitores de configuração recebem o mesmo conteúdo arbitrário. Cada um aceita
// ou recusa com uma mensagem apresentável; a recusa deixa o destino como estava; o que
// foi aceito, gravado e relido, volta igual (ou a gravação recusa com mensagem).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "arquivos/Configuracoes.h"
#include "fuzz/Propriedades.h"

using namespace tervo;

namespace {

// Os leitores só leem de arquivos: uma pasta em memória (/dev/shm) poupa o disco a cada
// entrada.
const std::string pasta = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                          "/tervo_fuzz_cfg_" + std::to_string(getpid());
const std::string entrada = pasta + "_entrada.ini";
const std::string regravado = pasta + "_regravado.ini";

// Os dois arquivos de trabalho saem junto com o processo.
struct Limpeza {
    ~Limpeza() {
        std::remove(entrada.c_str());
        std::remove(regravado.c_str());
    }
} limpeza;

void Conferir(bool condicao) {
    if (!condicao) __builtin_trap();
}

// Uma leitura: ou aceita (mensagem vazia) ou recusa com mensagem e destino intacto.
template <typename T> bool Aceitou(const std::string& m, const T& antes, const T& depois) {
    if (m.empty()) return true;
    Conferir(MensagemApresentavel(m));
    Conferir(antes == depois);
    return false;
}

// Uma observação guarda quebras de linha; CR sozinho, LF e CR LF são a mesma quebra e
// a gravação escreve todas do mesmo jeito.
TContato QuebrasNormalizadas(TContato c) {
    std::string s;
    for (size_t k = 0; k < c.observacao.size(); ++k) {
        const char ch = c.observacao[k];
        if (ch == '\r' && k + 1 < c.observacao.size() && c.observacao[k + 1] == '\n') continue;
        s += ch == '\r' ? '\n' : ch;
    }
    c.observacao = s;
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    if (FILE* f = std::fopen(entrada.c_str(), "wb")) {
        std::fwrite(dados, 1, n, f);
        std::fclose(f);
    } else {
        return 0;
    }

    const TCores coresPadrao = CoresPadrao();
    TCores cores = coresPadrao;
    if (Aceitou(LerCores(entrada, cores), coresPadrao, cores) && GravarCores(regravado, cores).empty()) {
        TCores relidas{};
        Conferir(LerCores(regravado, relidas).empty() && relidas == cores);
    }

    TContato fab;
    fab.nome = "antes";
    const TContato fabAntes = fab;
    bool imprimir = true;
    const std::string mFab = LerFabricante(entrada, imprimir, fab);
    if (!mFab.empty()) Conferir(imprimir);
    if (Aceitou(mFab, fabAntes, fab) && GravarFabricante(regravado, imprimir, fab).empty()) {
        TContato relido;
        bool imprimirRelido = !imprimir;
        Conferir(LerFabricante(regravado, imprimirRelido, relido).empty() && relido == fab &&
                 imprimirRelido == imprimir);
    }

    TContato proj;
    proj.nome = "antes";
    const TContato projAntes = proj;
    if (Aceitou(LerProjetista(entrada, proj), projAntes, proj)) {
        const std::string m = GravarProjetista(regravado, proj);
        if (m.empty()) {
            TContato relido;
            Conferir(LerProjetista(regravado, relido).empty() && relido == QuebrasNormalizadas(proj));
        } else {
            Conferir(MensagemApresentavel(m));
        }
    }

    const std::vector<TSolo> solosPadrao = TConfiguracoes::SolosPadrao();
    std::vector<TSolo> solos = solosPadrao;
    if (Aceitou(LerTerreno(entrada, solos), solosPadrao, solos)) {
        Conferir(!solos.empty());
        const std::string m = GravarTerreno(regravado, solos);
        if (m.empty()) {
            std::vector<TSolo> relidos;
            Conferir(LerTerreno(regravado, relidos).empty() && relidos == solos);
        } else {
            Conferir(MensagemApresentavel(m));
        }
    }
    return 0;
}
