#pragma once
// Dois doubles lado a lado (vetor do compilador): cada operação vale metade a metade, com o
// mesmo arredondamento da operação escalar, e assim dá os mesmos bits de duas contas
// separadas (sem contração em FMA: o build compila tudo com -ffp-contract=off). Só os
// arquivos das eliminações e dos arredondamentos aos pares incluem este cabeçalho.
#include <cstring>

#include "calculo/Numero.h"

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

// Arredondar nas duas metades de um par: os mesmos bits, com as contas do caminho rápido
// feitas aos pares e sem desvios; um valor perto de um empate, fora do alcance ou não
// finito leva as duas metades ao Arredondar. Os laços que arredondam listas inteiras (as
// reações de cada caso) passam pela metade das instruções.
inline Par ArredondarPar(Par valor, int casas) {
    using ParInteiro = long long __attribute__((vector_size(16)));
    constexpr long long bitSinal = static_cast<long long>(0x8000000000000000ull);
    const ParInteiro sinal = {bitSinal, bitSinal};
    if (casas < 0 || casas > 12) return Par{Arredondar(valor[0], casas), Arredondar(valor[1], casas)};
    const double p = numero::potencias10[casas];
    const Par y = reinterpret_cast<Par>(reinterpret_cast<ParInteiro>(valor) & ~sinal) * Par{p, p};
    const Par r = (y + Par{numero::dois52, numero::dois52}) - Par{numero::dois52, numero::dois52};
    const Par f = y - r;
    const Par distancia = Par{0.5, 0.5} - reinterpret_cast<Par>(reinterpret_cast<ParInteiro>(f) & ~sinal);
    // y < 4e15 também é falso para NaN e infinito.
    const ParInteiro rapido = (y < Par{4.0e15, 4.0e15}) & (distancia >= Par{1e-6, 1e-6});
    if (!(rapido[0] & rapido[1])) return Par{Arredondar(valor[0], casas), Arredondar(valor[1], casas)};
    const Par q = r / Par{p, p};
    // O sinal do valor, menos quando o resultado é zero (sai +0).
    const ParInteiro naoZero = r != Par{0.0, 0.0};
    return reinterpret_cast<Par>(reinterpret_cast<ParInteiro>(q) |
                                 (reinterpret_cast<ParInteiro>(valor) & sinal & naoZero));
}

} // namespace tervo
