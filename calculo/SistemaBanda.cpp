#include "calculo/SistemaBanda.h"

#include "calculo/Par.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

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

// Uma etapa da eliminação: a coluna k zerada abaixo do pivô nas linhas da banda, no fator e
// na carga. As duas eliminações (inteira e recomeçada) fazem as mesmas contas por aqui.
[[gnu::always_inline]] inline void EliminarColuna(TMatrizBanda& K, double* dd, int k, double pivo) {
    constexpr int w = TMatrizBanda::semibanda;
    const int n = K.n();
    const double* __restrict lk = K.Linha(k);
    const double dk = dd[k];
    if (k + w <= n) {
        // Banda inteira, aos pares: cada termo recebe a mesma divisão, multiplicação e
        // subtração que a versão termo a termo faria (as linhas não se sobrepõem, e a ordem
        // entre linhas diferentes não muda nada).
        static_assert(w == 5, "os pares abaixo cobrem a largura da semibanda");
        double* __restrict l1 = K.Linha(k + 1);
        double* __restrict l2 = K.Linha(k + 2);
        double* __restrict l3 = K.Linha(k + 3);
        double* __restrict l4 = K.Linha(k + 4);
        double* __restrict l5 = K.Linha(k + 5);
        const Par pv = {pivo, pivo};
        const Par f12 = Par{l1[k], l2[k]} / pv;
        const Par f34 = Par{l3[k], l4[k]} / pv;
        const double f5 = l5[k] / pivo;
        const Par a = Ler(lk + k + 1), b = Ler(lk + k + 3);
        const double c5 = lk[k + 5];
        auto linha = [&](double* __restrict li, double f) {
            const Par fv = {f, f};
            Gravar(li + k + 1, Ler(li + k + 1) - fv * a);
            Gravar(li + k + 3, Ler(li + k + 3) - fv * b);
            li[k + 5] -= f * c5;
        };
        linha(l1, f12[0]);
        linha(l2, f12[1]);
        linha(l3, f34[0]);
        linha(l4, f34[1]);
        linha(l5, f5);
        const Par dkv = {dk, dk};
        Gravar(dd + k + 1, Ler(dd + k + 1) - f12 * dkv);
        Gravar(dd + k + 3, Ler(dd + k + 3) - f34 * dkv);
        dd[k + 5] -= f5 * dk;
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

// Positivo para um pivô finito e não nulo; zero ou NaN para os outros (o mínimo de vários
// diz se algum deles não serve).
[[gnu::always_inline]] inline double Saude(double pivo) {
    const double a = std::fabs(pivo);
    return a <= std::numeric_limits<double>::max() ? a : 0.0;
}

// A etapa da coluna k só no envelope da matriz de um pórtico em cadeia (o elemento e liga os
// nós e e e + 1, três graus por nó): a linha k tem termos até o último grau do nó seguinte,
// e são as m = 5, 4 ou 3 linhas e colunas seguintes (k o primeiro, o segundo ou o terceiro
// grau do nó). Fora dele o fator é +0 e a linha k tem +0: com valores finitos, as contas
// puladas deixariam cada termo como está (um termo de K nunca é -0). A carga recebe todas
// as parcelas, as de fora com o fator +0/pivô = ±0, porque ali o sinal de um zero conta.
//
// As colunas k+1..k+4 de cada linha vão num vetor de quatro: na versão com AVX são uma
// instrução por conta, na outra o compilador as faz aos pares. Nas colunas de m = 3 a quarta
// coluna (k + 4) fica fora do envelope: a linha k tem +0 ali e o termo recebe −(fator·+0) =
// ∓0, o que o deixa como está (com valores finitos, e nunca há −0 em K); o fator da quarta
// linha, que não existe, é +0/pivô = ±0.
//
// `coluna` traz o pivô e os termos abaixo dele (coluna.t[i] = (k + i, k), i = 0..m); devolve
// os da coluna k + 1 que a etapa atualizou ((k + 1 + i, k + 1), i = 0..m − 1), para que a
// seguinte não espere por relê-los da memória: a cadeia de uma coluna à outra fica na
// divisão, na multiplicação e na subtração.
struct TColuna {
    double t[6];
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi" // Quatro só em funções expandidas no lugar
template <int m>
[[gnu::always_inline]] inline TColuna EliminarNoEnvelope(TMatrizBanda& K, double* dd, int k,
                                                         const TColuna& coluna) {
    static_assert(TMatrizBanda::semibanda == 5 && m >= 3 && m <= 5, "o vetor de quatro e a quinta coluna");
    const double pivo = coluna.t[0];
    const double* __restrict lk = K.Linha(k);
    const double dk = dd[k];
    const Quatro f = Quatro{coluna.t[1], coluna.t[2], coluna.t[3], m >= 4 ? coluna.t[4] : 0.0} /
                     Quatro{pivo, pivo, pivo, pivo};
    const double f5 = m == 5 ? coluna.t[5] / pivo : std::copysign(0.0, pivo);
    const Quatro a = Ler<Quatro>(lk + k + 1);
    TColuna seguinte{};
    for (int i = 1; i <= m; ++i) {
        double* __restrict li = K.Linha(k + i);
        const double fi = i <= 4 ? f[i - 1] : f5;
        const Quatro linha = Ler<Quatro>(li + k + 1) - Quatro{fi, fi, fi, fi} * a;
        seguinte.t[i - 1] = linha[0];
        Gravar(li + k + 1, linha);
        if constexpr (m == 5) li[k + 5] -= fi * lk[k + 5];
    }
    Gravar(dd + k + 1, Ler<Quatro>(dd + k + 1) - f * Quatro{dk, dk, dk, dk});
    dd[k + 5] -= f5 * dk;
    return seguinte;
}
#pragma GCC diagnostic pop

// Os termos (k + i, k), i = primeiro..5, lidos da matriz.
[[gnu::always_inline]] inline void LerColuna(const TMatrizBanda& K, int k, int primeiro, TColuna& coluna) {
    for (int i = primeiro; i <= TMatrizBanda::semibanda; ++i)
        coluna.t[i] = K(k + i, k);
}

[[gnu::always_inline]] inline void EliminarColunaEnvelope(TMatrizBanda& K, double* dd, int k, double pivo) {
    if (k + TMatrizBanda::semibanda > K.n()) return EliminarColuna(K, dd, k, pivo);
    TColuna coluna;
    coluna.t[0] = pivo;
    LerColuna(K, k, 1, coluna);
    switch ((k - 1) % 3) {
    case 0:
        EliminarNoEnvelope<5>(K, dd, k, coluna);
        return;
    case 1:
        EliminarNoEnvelope<4>(K, dd, k, coluna);
        return;
    default:
        EliminarNoEnvelope<3>(K, dd, k, coluna);
        return;
    }
}

// As etapas anteriores à primeira linha nova de uma eliminação recomeçada, só nas linhas
// novas: cada termo recebe as mesmas parcelas, na mesma ordem, que a eliminação inteira daria.
void AlcancarLinhasNovas(TMatrizBanda& K, double* dd, int primeira) {
    constexpr int w = TMatrizBanda::semibanda;
    const int n = K.n();
    for (int k = std::max(1, primeira - w); k < primeira && k < n; ++k) {
        const double pivo = K(k, k);
        const double* __restrict lk = K.Linha(k);
        const double dk = dd[k];
        const int ultima = std::min(k + w, n);
        for (int i = primeira; i <= ultima; ++i) {
            double* __restrict li = K.Linha(i);
            const double f = li[k] / pivo;
            for (int j = k + 1; j <= ultima; ++j)
                li[j] -= f * lk[j];
            dd[i] -= f * dk;
        }
    }
}

// A eliminação a partir da linha `primeira` (1: inteira), na banda ou só no envelope.
template <bool envelope>
[[gnu::always_inline]] inline TResultadoSolucao EliminarDesde(TMatrizBanda& K, Vrea& d, int primeira) {
    const int n = K.n();
    double* const dd = d.data();
    primeira = std::max(primeira, 1);
    AlcancarLinhasNovas(K, dd, primeira);
    for (int k = primeira; k < n; ++k) {
        const double pivo = K(k, k);
        if (auto r = ConferirPivo(pivo, k); !r.ok()) return r;
        if constexpr (envelope)
            EliminarColunaEnvelope(K, dd, k, pivo);
        else
            EliminarColuna(K, dd, k, pivo);
    }
    return {};
}

} // namespace

// Todo termo não nulo está a no máximo `semibanda` posições da diagonal e a eliminação
// sem troca de linhas não cria termos fora dela: abaixo da banda o fator é exatamente
// zero, e à esquerda do pivô ficam só resíduos que nenhuma etapa seguinte lê. Por isso
// basta percorrer a banda, na mesma ordem da eliminação densa.
TResultadoSolucao EliminarBanda(TMatrizBanda& K, Vrea& d, int primeira) {
    return EliminarDesde<false>(K, d, primeira);
}

TERVO_VERSOES_CPU TResultadoSolucao EliminarBandaEnvelope(TMatrizBanda& K, Vrea& d, int primeira) {
    return EliminarDesde<true>(K, d, primeira);
}

void EliminarCarga(const TMatrizBanda& K, Vrea& d, int primeira) {
    constexpr int w = TMatrizBanda::semibanda;
    double* const dd = d.data();
    for (int k = 1; k + 1 < primeira; ++k) {
        const double pivo = K(k, k);
        const double dk = dd[k];
        const int ultima = std::min(k + w, primeira - 1);
        for (int i = k + 1; i <= ultima; ++i)
            dd[i] -= K(i, k) / pivo * dk;
    }
}

TResultadoSolucao RetrosubstituirLinhas(const TMatrizBanda& K, Vrea& d, int primeira, int ultima) {
    constexpr int w = TMatrizBanda::semibanda;
    const int n = K.n();
    double* const dd = d.data();
    primeira = std::max(primeira, 1);
    if (n < 1 || ultima < primeira) return {};
    int i = ultima;
    if (i == n) {
        if (auto r = ConferirPivo(K(n, n), n); !r.ok()) return r;
        d[n] = d[n] / K(n, n);
        --i;
    }
    for (; i >= primeira && i + w > n; --i) {
        double soma = 0.0;
        for (int j = i + 1; j <= n; ++j)
            soma += K(i, j) * dd[j];
        dd[i] = (dd[i] - soma) / K(i, i);
    }
    // Banda inteira: os cinco deslocamentos seguintes ficam em registradores (sem reler da
    // memória o que acabou de ser gravado) e a soma tem os mesmos termos na mesma ordem.
    if (i >= primeira) {
        double d1 = dd[i + 1], d2 = dd[i + 2], d3 = dd[i + 3], d4 = dd[i + 4], d5 = dd[i + 5];
        static_assert(w == 5, "a janela abaixo tem a largura da semibanda");
        for (; i >= primeira; --i) {
            const double* l = K.Linha(i);
            double soma = 0.0;
            soma += l[i + 1] * d1;
            soma += l[i + 2] * d2;
            soma += l[i + 3] * d3;
            soma += l[i + 4] * d4;
            soma += l[i + 5] * d5;
            const double di = (dd[i] - soma) / l[i];
            dd[i] = di;
            d5 = d4;
            d4 = d3;
            d3 = d2;
            d2 = d1;
            d1 = di;
        }
    }
    return {};
}

TERVO_VERSOES_CPU bool EliminarDuasBandas(TMatrizBanda& A, Vrea& dA, TMatrizBanda& B, Vrea& dB) {
    const int n = A.n();
    if (B.n() != n) return false;
    double* const da = dA.data();
    double* const db = dB.data();
    int k = 1;
    // Um nó (três colunas) por volta, com o pivô e os termos abaixo dele de uma etapa para a
    // outra em registradores; as colunas do fim, como as de EliminarBandaEnvelope.
    if (n >= 1 + 2 + TMatrizBanda::semibanda) {
        TColuna ca, cb;
        ca.t[0] = A(1, 1), cb.t[0] = B(1, 1);
        LerColuna(A, 1, 1, ca), LerColuna(B, 1, 1, cb);
        // Os pivôs são conferidos no fim: um nulo ou não finito só espalha valores não finitos
        // pelas etapas seguintes, e a resposta é a mesma (quem chama refaz tudo separado).
        double pior = 1.0;
        auto anotar = [&pior](double pa, double pb) { pior = std::min({pior, Saude(pa), Saude(pb)}); };
        for (;;) {
            anotar(ca.t[0], cb.t[0]);
            ca = EliminarNoEnvelope<5>(A, da, k, ca);
            cb = EliminarNoEnvelope<5>(B, db, k, cb);
            anotar(ca.t[0], cb.t[0]);
            ca = EliminarNoEnvelope<4>(A, da, k + 1, ca);
            cb = EliminarNoEnvelope<4>(B, db, k + 1, cb);
            anotar(ca.t[0], cb.t[0]);
            ca = EliminarNoEnvelope<3>(A, da, k + 2, ca);
            cb = EliminarNoEnvelope<3>(B, db, k + 2, cb);
            k += 3;
            if (k + 2 + TMatrizBanda::semibanda > n) break;
            // As linhas k + 3..k + 5 da coluna k: nenhuma das três últimas etapas as tocou.
            LerColuna(A, k, 3, ca), LerColuna(B, k, 3, cb);
        }
        if (!(pior > 0.0)) return false;
    }
    for (; k < n; ++k) {
        const double pa = A(k, k), pb = B(k, k);
        if (!ConferirPivo(pa, k).ok() || !ConferirPivo(pb, k).ok()) return false;
        EliminarColunaEnvelope(A, da, k, pa);
        EliminarColunaEnvelope(B, db, k, pb);
    }
    return true;
}

bool RetrosubstituirDuas(const TMatrizBanda& A, Vrea& dA, const TMatrizBanda& B, Vrea& dB, int primeira,
                         int ultima) {
    constexpr int w = TMatrizBanda::semibanda;
    const int n = A.n();
    primeira = std::max(primeira, 1);
    if (B.n() != n || n < w + 1 || ultima > n || (ultima == n ? primeira > n - w : ultima > n - w)) {
        // Fora do caso de sempre (sistemas pequenos): uma depois da outra.
        return RetrosubstituirLinhas(A, dA, primeira, ultima).ok() &&
               RetrosubstituirLinhas(B, dB, primeira, ultima).ok();
    }
    int i = ultima;
    if (ultima == n) {
        // As linhas do fim (menos de cinco termos) como RetrosubstituirLinhas as faz.
        if (!RetrosubstituirLinhas(A, dA, n - w + 1, n).ok() ||
            !RetrosubstituirLinhas(B, dB, n - w + 1, n).ok())
            return false;
        i = n - w;
    }
    double* const da = dA.data();
    double* const db = dB.data();
    double a1 = da[i + 1], a2 = da[i + 2], a3 = da[i + 3], a4 = da[i + 4], a5 = da[i + 5];
    double b1 = db[i + 1], b2 = db[i + 2], b3 = db[i + 3], b4 = db[i + 4], b5 = db[i + 5];
    static_assert(w == 5, "a janela abaixo tem a largura da semibanda");
    for (; i >= primeira; --i) {
        const double* la = A.Linha(i);
        const double* lb = B.Linha(i);
        double sa = 0.0, sb = 0.0;
        sa += la[i + 1] * a1;
        sb += lb[i + 1] * b1;
        sa += la[i + 2] * a2;
        sb += lb[i + 2] * b2;
        sa += la[i + 3] * a3;
        sb += lb[i + 3] * b3;
        sa += la[i + 4] * a4;
        sb += lb[i + 4] * b4;
        sa += la[i + 5] * a5;
        sb += lb[i + 5] * b5;
        const double ai = (da[i] - sa) / la[i];
        const double bi = (db[i] - sb) / lb[i];
        da[i] = ai;
        db[i] = bi;
        a5 = a4, a4 = a3, a3 = a2, a2 = a1, a1 = ai;
        b5 = b4, b4 = b3, b3 = b2, b2 = b1, b1 = bi;
    }
    return true;
}

TResultadoSolucao RetrosubstituirBanda(const TMatrizBanda& K, Vrea& d) {
    const int n = K.n();
    if (auto r = RetrosubstituirLinhas(K, d, 1, n); !r.ok()) return r;
    return ConferirDeslocamentos(d, n);
}

TResultadoSolucao ResolverBanda(TMatrizBanda& K, Vrea& d, Vrea* frente) {
    const int n = K.n();
    double* const dd = d.data();
    for (int k = 1; k < n; ++k) {
        const double pivo = K(k, k);
        if (auto r = ConferirPivo(pivo, k); !r.ok()) return r;
        EliminarColuna(K, dd, k, pivo);
    }
    if (frente) *frente = d;
    return RetrosubstituirBanda(K, d);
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
