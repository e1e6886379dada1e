#include "calculo/MemoriaTrabalho.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace tervo {

namespace memoria {

#if TERVO_COM_SANITIZERS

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
// guardados voltam ao malloc (que os reaproveita para os tamanhos novos). As classes em uso
// ficam numa tabela pequena (2 kB por linha de execução, que a biblioteca zera ao criar cada
// uma): um projeto usa umas poucas dezenas de tamanhos.
constexpr std::size_t passo = 64;
constexpr std::size_t maiorClasse = (256u << 10) / passo;
constexpr unsigned porClasse = 64;
constexpr std::size_t teto = 4u << 20;
constexpr std::size_t posicoes = 128; // potência de 2
constexpr std::size_t tentativas = 8;

struct TLivre {
    TLivre* proximo;
};

struct TClasse {
    std::uint32_t classe; // 0: posição livre
    std::uint32_t quantos;
    TLivre* livres;
};

struct TGuardados {
    std::array<TClasse, posicoes> tabela{};
    std::size_t bytes = 0;
    // A posição da classe c, ou a primeira livre no caminho dela; nullptr sem nenhuma das duas.
    TClasse* Posicao(std::size_t c) {
        std::size_t i = (c * 0x9E3779B1u) >> 7;
        for (std::size_t t = 0; t < tentativas; ++t, ++i) {
            TClasse& p = tabela[i & (posicoes - 1)];
            if (p.classe == c || p.classe == 0) return &p;
        }
        return nullptr;
    }
    void Esvaziar() {
        for (TClasse& p : tabela) {
            while (p.livres) {
                TLivre* bloco = p.livres;
                p.livres = bloco->proximo;
                std::free(bloco);
            }
            p = TClasse{};
        }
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
    if (c <= maiorClasse && !TGuardados::encerrados) {
        TGuardados& g = Guardados();
        TClasse* p = g.Posicao(c);
        if (p && p->classe == c && p->livres) {
            TLivre* bloco = p->livres;
            p->livres = bloco->proximo;
            --p->quantos;
            g.bytes -= c * passo;
            return bloco;
        }
    }
    void* bloco = std::malloc(c <= maiorClasse ? c * passo : bytes);
    if (!bloco) throw std::bad_alloc();
    return bloco;
}

void Devolver(void* bloco, std::size_t bytes) noexcept {
    if (!bloco) return;
    const std::size_t c = Classe(bytes);
    if (c <= maiorClasse && !TGuardados::encerrados) {
        TGuardados& g = Guardados();
        if (g.bytes + c * passo > teto) g.Esvaziar();
        TClasse* p = g.Posicao(c);
        if (p && p->quantos < porClasse) {
            p->classe = static_cast<std::uint32_t>(c);
            TLivre* livre = static_cast<TLivre*>(bloco);
            livre->proximo = p->livres;
            p->livres = livre;
            ++p->quantos;
            g.bytes += c * passo;
            return;
        }
    }
    std::free(bloco);
}

#endif

} // namespace memoria

} // namespace tervo
