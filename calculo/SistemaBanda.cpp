#include "calculo/SistemaBanda.h"

#include <algorithm>
#include <cmath>

namespace tervo {
namespace {

TResultadoSolucao ConferirPivo(double pivo, int k) {
    if (pivo == 0.0) return {TEstadoSolucao::pivoNulo, k};
    if (!std::isfinite(pivo)) return {TEstadoSolucao::pivoNaoFinito, k};
    return {};
}

TResultadoSolucao ConferirDeslocamentos(const Vrea& d, int n) {
    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(d[i])) return {TEstadoSolucao::deslocamentoNaoFinito, i};
    return {};
}

} // namespace

// Todo termo não nulo está a no máximo `semibanda` posições da diagonal e a eliminação
// sem troca de linhas não cria termos fora dela: abaixo da banda o fator é exatamente
// zero, e à esquerda do pivô ficam só resíduos que nenhuma etapa seguinte lê. Por isso
// basta percorrer a banda, na mesma ordem da eliminação densa.
TResultadoSolucao ResolverBanda(TMatrizBanda& K, Vrea& d) {
    constexpr int w = TMatrizBanda::semibanda;
    const int n = K.n();
    double* const dd = d.data();
    for (int k = 1; k < n; ++k) {
        const double pivo = K(k, k);
        if (auto r = ConferirPivo(pivo, k); !r.ok()) return r;
        const double* __restrict lk = K.Linha(k);
        const double dk = dd[k];
        if (k + w <= n) {
            // Banda inteira: largura fixa, que o compilador desenrola. As linhas i e k não se
            // sobrepõem nas colunas k+1..k+w.
            for (int i = k + 1; i <= k + w; ++i) {
                double* __restrict li = K.Linha(i);
                const double f = li[k] / pivo;
                for (int j = k + 1; j <= k + w; ++j)
                    li[j] -= f * lk[j];
                dd[i] -= f * dk;
            }
        } else {
            for (int i = k + 1; i <= n; ++i) {
                double* __restrict li = K.Linha(i);
                const double f = li[k] / pivo;
                for (int j = k + 1; j <= n; ++j)
                    li[j] -= f * lk[j];
                dd[i] -= f * dk;
            }
        }
    }
    if (n < 1) return {};
    if (auto r = ConferirPivo(K(n, n), n); !r.ok()) return r;
    d[n] = d[n] / K(n, n);
    for (int i = n - 1; i >= 1; --i) {
        const int fim = std::min(n, i + w);
        double soma = 0.0;
        for (int j = i + 1; j <= fim; ++j)
            soma += K(i, j) * d[j];
        d[i] = (d[i] - soma) / K(i, i);
    }
    return ConferirDeslocamentos(d, n);
}

TResultadoSolucao ResolverDenso(Mrea& K, Vrea& d) {
    const int n = K.linhas();
    for (int k = 1; k < n; ++k) {
        const double pivo = K[k][k];
        if (auto r = ConferirPivo(pivo, k); !r.ok()) return r;
        const double* linhaK = K[k];
        for (int i = k + 1; i <= n; ++i) {
            double* linhaI = K[i];
            const double f = linhaI[k] / pivo;
            for (int j = 1; j <= n; ++j)
                linhaI[j] -= f * linhaK[j];
            d[i] -= f * d[k];
        }
    }
    if (n < 1) return {};
    if (auto r = ConferirPivo(K[n][n], n); !r.ok()) return r;
    d[n] = d[n] / K[n][n];
    for (int i = n - 1; i >= 1; --i) {
        double soma = 0.0;
        for (int j = i + 1; j <= n; ++j)
            soma += K[i][j] * d[j];
        d[i] = (d[i] - soma) / K[i][i];
    }
    return ConferirDeslocamentos(d, n);
}

Mrea ExpandirBanda(const TMatrizBanda& K) {
    constexpr int w = TMatrizBanda::semibanda;
    const int n = K.n();
    Mrea densa(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = std::max(1, i - w); j <= std::min(n, i + w); ++j)
            densa[i][j] = K(i, j);
    return densa;
}

} // namespace tervo
