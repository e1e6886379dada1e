#include "calculo/MemoriaTrabalho.h"

#include <cstdlib> // define __GLIBC__ na glibc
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

} // namespace tervo
