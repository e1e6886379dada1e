#include "calculo/MemoriaTrabalho.h"

#include <array>
#include <cstdlib> // define __GLIBC__ na glibc
#include <new>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tervo {

void ManterMemoriaDoCalculo() {
#if defined(__GLIBC__)
    // Até 64 MB livres no topo do heap ficam com o processo, e blocos de até 16 MB saem do
    // heap (não de mapeamentos próprios, que voltariam ao sistema ao serem liberados).
    static const bool feito = [] {
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
        mallopt(M_MMAP_THRESHOLD, 16 << 20);
        return true;
    }();
    (void)feito;
#endif
}

namespace memoria {

#if defined(__SANITIZE_ADDRESS__)

void* Obter(std::size_t bytes) {
    void* bloco = std::malloc(bytes ? bytes : 1);
    if (!bloco) throw std::bad_alloc();
    return bloco;
}

void Devolver(void* bloco, std::size_t) noexcept {
    std::free(bloco);
}

#else

namespace {

// Classes de 64 bytes até 256 kB (um vetor de 32 mil graus de liberdade); acima disso, e
// além de 64 blocos por classe, o bloco volta ao malloc. Um projeto usa algumas centenas de
// kB; o catálogo passa por muitos tamanhos de malha, e os blocos dos tamanhos que ficaram
// para trás não podem se acumular: passando de 4 MB por linha de execução, todos os
// guardados voltam ao malloc (que os reaproveita para os tamanhos novos).
constexpr std::size_t passo = 64;
constexpr std::size_t classes = (256u << 10) / passo;
constexpr unsigned porClasse = 64;
constexpr std::size_t teto = 4u << 20;

struct TLivre {
    TLivre* proximo;
};

struct TGuardados {
    std::array<TLivre*, classes + 1> livres{};
    std::array<unsigned char, classes + 1> quantos{};
    std::size_t bytes = 0;
    void Esvaziar() {
        for (TLivre*& l : livres)
            while (l) {
                TLivre* bloco = l;
                l = l->proximo;
                std::free(bloco);
            }
        quantos.fill(0);
        bytes = 0;
    }
    ~TGuardados() {
        Esvaziar();
        encerrados = true;
    }
    // Blocos liberados depois do fim da linha de execução (objetos estáticos destruídos
    // depois dela) vão direto ao free.
    static thread_local bool encerrados;
};
thread_local bool TGuardados::encerrados = false;

TGuardados& Guardados() {
    thread_local TGuardados g;
    return g;
}

std::size_t Classe(std::size_t bytes) {
    return bytes <= passo ? 1 : (bytes + passo - 1) / passo;
}

} // namespace

void* Obter(std::size_t bytes) {
    const std::size_t c = Classe(bytes);
    if (c <= classes && !TGuardados::encerrados) {
        TGuardados& g = Guardados();
        if (TLivre* bloco = g.livres[c]) {
            g.livres[c] = bloco->proximo;
            --g.quantos[c];
            g.bytes -= c * passo;
            return bloco;
        }
    }
    void* bloco = std::malloc(c <= classes ? c * passo : bytes);
    if (!bloco) throw std::bad_alloc();
    return bloco;
}

void Devolver(void* bloco, std::size_t bytes) noexcept {
    if (!bloco) return;
    const std::size_t c = Classe(bytes);
    if (c <= classes && !TGuardados::encerrados) {
        TGuardados& g = Guardados();
        if (g.bytes + c * passo > teto) g.Esvaziar();
        if (g.quantos[c] < porClasse) {
            TLivre* livre = static_cast<TLivre*>(bloco);
            livre->proximo = g.livres[c];
            g.livres[c] = livre;
            ++g.quantos[c];
            g.bytes += c * passo;
            return;
        }
    }
    std::free(bloco);
}

#endif

} // namespace memoria

} // namespace tervo
