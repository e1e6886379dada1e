#pragma once
// Cores distintas por quadro (a cor i vale i·1000), para saber quem desenhou cada primitiva.
#include "desenho/Cores.h"

namespace tervo::teste {

inline TCores CoresDeTeste() {
    TCores c{};
    for (int i = 1; i <= 11; ++i)
        c[i] = static_cast<TCor>(i * 1000);
    return c;
}

} // namespace tervo::teste
