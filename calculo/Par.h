#pragma once
// Dois doubles lado a lado (vetor do compilador): cada operação vale metade a metade, com o
// mesmo arredondamento da operação escalar, e assim dá os mesmos bits de duas contas
// separadas (sem contração em FMA, o padrão do compilador para esta arquitetura).
#include <cstring>

namespace tervo {

using Par = double __attribute__((vector_size(16)));

[[gnu::always_inline]] inline Par Ler(const double* p) {
    Par v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
[[gnu::always_inline]] inline void Gravar(double* p, Par v) {
    std::memcpy(p, &v, sizeof v);
}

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
