#pragma once
// A memória de trabalho do cálculo.
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace tervo {

// Sob AddressSanitizer (g++ define __SANITIZE_ADDRESS__; o clang responde a
// __has_feature) os blocos não ficam guardados: tudo vai direto ao malloc.
#if defined(__SANITIZE_ADDRESS__)
#define TERVO_COM_SANITIZERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TERVO_COM_SANITIZERS 1
#endif
#endif
#ifndef TERVO_COM_SANITIZERS
#define TERVO_COM_SANITIZERS 0
#endif

namespace memoria {
// Blocos dos vetores do modelo: um bloco liberado fica guardado, por tamanho, na linha de
// execução que o liberou, e o próximo pedido do mesmo tamanho nela o recebe sem passar pelo
// malloc. Os vetores de um projeto têm sempre os mesmos tamanhos, e o seguinte (outra
// espessura, outro projeto parecido) quase sempre também: na maior parte dos pedidos acima
// de 1 kB, o malloc da glibc juntava e repartia blocos a cada projeto. Sob os sanitizers
// tudo vai direto ao malloc, para que eles vejam cada bloco.
void* Obter(std::size_t bytes);
void Devolver(void* bloco, std::size_t bytes) noexcept;
} // namespace memoria

// O alocador dos vetores do modelo (Vrea, Vint, matrizes), sobre os blocos guardados.
template <class T> struct TAlocadorCalculo {
    using value_type = T;
    TAlocadorCalculo() = default;
    template <class U> TAlocadorCalculo(const TAlocadorCalculo<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(memoria::Obter(n * sizeof(T))); }
    void deallocate(T* bloco, std::size_t n) noexcept { memoria::Devolver(bloco, n * sizeof(T)); }
    template <class U> bool operator==(const TAlocadorCalculo<U>&) const noexcept { return true; }
};

// Um vetor do cálculo: os blocos dele são os guardados.
template <class T> using VetorCalculo = std::vector<T, TAlocadorCalculo<T>>;

// O mesmo, para vetores que quem os usa sempre preenche antes de ler: crescer não escreve
// nada nos termos novos (para copiar uma matriz inteira por memcpy sem zerá-la antes).
template <class T> struct TAlocadorSemIniciar : TAlocadorCalculo<T> {
    using value_type = T;
    TAlocadorSemIniciar() = default;
    template <class U> TAlocadorSemIniciar(const TAlocadorSemIniciar<U>&) noexcept {}
    template <class U> void construct(U*) noexcept {}
    template <class U, class... A> void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};

} // namespace tervo
