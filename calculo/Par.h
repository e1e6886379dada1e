#pragma once
// Dois doubles lado a lado (vetor do compilador): cada operação vale metade a metade, com o
// mesmo arredondamento da operação escalar, e assim dá os mesmos bits de duas contas
// separadas (sem contração em FMA, o padrão do compilador para esta arquitetura).
#include <cstring>

namespace tervo {

using Par = double __attribute__((vector_size(16)));
// Quatro doubles: uma instrução por conta com AVX, duas de Par sem ele. Só em funções
// expandidas no lugar (a convenção de chamada de um vetor de 32 bytes muda com o AVX).
using Quatro = double __attribute__((vector_size(32)));

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
template <class V = Par> [[gnu::always_inline]] inline V Ler(const double* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class V> [[gnu::always_inline]] inline void Gravar(double* p, V v) {
    std::memcpy(p, &v, sizeof v);
}
#pragma GCC diagnostic pop

// Funções quentes do cálculo em duas versões, com AVX2 e sem, escolhidas ao carregar o
// programa pelo processador que o roda. Sem FMA: as contas, uma a uma, arredondam como na
// versão básica, e os bits são os mesmos (-DTERVO_SEM_VERSOES_CPU compila só a básica, para
// conferir isso).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(TERVO_SEM_VERSOES_CPU)
#define TERVO_VERSOES_CPU [[gnu::target_clones("avx2", "default")]]
#else
#define TERVO_VERSOES_CPU
#endif

} // namespace tervo
