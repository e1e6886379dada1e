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

} // namespace tervo
