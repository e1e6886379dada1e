#pragma once
// O malloc do processo inteiro: decisão do programa, não da biblioteca. O main do Tervo, o do
// tervo-lote e os dos benchmarks a chamam antes de tudo; a biblioteca do cálculo nunca.
#include <cstdlib> // define __GLIBC__ na glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tervo {

// Um cálculo aloca e libera algumas centenas de kB (modelo, fatores da matriz, registros);
// devolvê-los ao sistema a cada projeto e pedi-los de novo no seguinte custa faltas de página
// que chegavam a um quinto do tempo de uma seção grande. Pede à biblioteca C que guarde a
// memória liberada para o próximo cálculo: até 64 MB livres no topo do heap ficam com o
// processo, e blocos de até 16 MB saem do heap (não de mapeamentos próprios, que voltariam ao
// sistema ao serem liberados). Sem efeito fora da glibc.
inline void ManterMemoriaNoProcesso() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
#endif
}

} // namespace tervo
