#pragma once
// As matrizes 6 × 6 de um elemento de pórtico plano (u, v, θ em cada ponta) e os produtos
// que fazem só os termos que podem ser não nulos, usados pela montagem e pelos esforços.
#include <array>
#include <bit>
#include <cstddef>

namespace tervo {

using Matriz6 = std::array<std::array<double, 6>, 6>;
using Vetor6 = std::array<double, 6>;

// Rotação global -> local: dois blocos [c s 0; -s c 0; 0 0 1].
inline Matriz6 Rotacao(double c, double s) {
    Matriz6 R{};
    for (int b = 0; b < 6; b += 3) {
        R[b][b] = c;
        R[b][b + 1] = s;
        R[b + 1][b] = -s;
        R[b + 1][b + 1] = c;
        R[b + 2][b + 2] = 1;
    }
    return R;
}

// Termos que podem ser não nulos: os da rigidez local e os de Rotacao; os demais são zeros
// literais.
using Padrao6 = std::array<std::array<bool, 6>, 6>;

inline constexpr Padrao6 padraoRigidez = {{{1, 0, 0, 1, 0, 0},
                                           {0, 1, 1, 0, 1, 1},
                                           {0, 1, 1, 0, 1, 1},
                                           {1, 0, 0, 1, 0, 0},
                                           {0, 1, 1, 0, 1, 1},
                                           {0, 1, 1, 0, 1, 1}}};
inline constexpr Padrao6 padraoRotacao = {{{1, 1, 0, 0, 0, 0},
                                           {1, 1, 0, 0, 0, 0},
                                           {0, 0, 1, 0, 0, 0},
                                           {0, 0, 0, 1, 1, 0},
                                           {0, 0, 0, 1, 1, 0},
                                           {0, 0, 0, 0, 0, 1}}};

// Todos os termos finitos: só então um termo a·b com a ou b zero literal vale ±0 e some da
// soma (que começa em +0 e por isso nunca é -0), e pular esses termos dá os mesmos bits.
// Pelo expoente, sem cadeia de somas: os testes de termos diferentes são independentes.
inline bool Finito(double v) {
    constexpr unsigned long long expoente = 0x7ff0000000000000ull;
    return (std::bit_cast<unsigned long long>(v) & expoente) != expoente;
}

// a·v (ou aᵀ·v, com `transposta`) só com os termos que o padrão de a permite, na ordem do
// produto inteiro (a soma começa em +0); chame-o só com operandos finitos.
template <const Padrao6& pa, bool transposta = false>
inline Vetor6 AplicarEsparso(const Matriz6& a, const Vetor6& v) {
    Vetor6 r{};
#pragma GCC unroll 6
    for (int i = 0; i < 6; ++i) {
        double s = 0;
#pragma GCC unroll 6
        for (int k = 0; k < 6; ++k)
            if (transposta ? pa[k][i] : pa[i][k]) s += (transposta ? a[k][i] : a[i][k]) * v[k];
        r[i] = s;
    }
    return r;
}

template <const Padrao6& pa> inline Vetor6 AplicarTranspostaEsparso(const Matriz6& a, const Vetor6& v) {
    return AplicarEsparso<pa, true>(a, v);
}

} // namespace tervo
