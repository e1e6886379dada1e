#include "calculo/SistemaBanda.h"

#include "calculo/Par.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

// num/pivô (pivô finito e não nulo). Com num zero o quociente é ±0, com o sinal que a
// multiplicação também dá: sem esperar pela divisão, a conta seguinte não depende dela. Nas
// paredes e na base (elementos na vertical e na horizontal) os graus de liberdade axiais não
// se acoplam aos de flexão, e a cadeia de pivôs da eliminação fica com duas divisões por nó
// em vez de três.
[[gnu::always_inline]] inline double Fator(double num, double pivo) {
    if (num == 0.0) return num * pivo;
    return num / pivo;
}

// A etapa da coluna k só no envelope da matriz de um pórtico em cadeia (o elemento e liga os
// nós e e e + 1, três graus por nó): a linha k tem termos até o último grau do nó seguinte,
// e são as m = 5, 4 ou 3 linhas e colunas seguintes (k o primeiro, o segundo ou o terceiro
// grau do nó). Fora dele o fator é +0 e a linha k tem +0: com valores finitos, as contas
// puladas deixariam cada termo como está (um termo de K nunca é -0). A carga recebe todas
// as parcelas, as de fora com o fator +0/pivô = ±0, porque ali o sinal de um zero conta.
// `sub` é o termo (k + 1, k); devolve o pivô (k + 1, k + 1) e o termo (k + 2, k + 1) que a
// etapa deixou, para que a seguinte não espere por relê-los da memória.
template <int m>
[[gnu::always_inline]] inline Par EliminarNoEnvelope(TMatrizBanda& K, double* dd, int k, double pivo,
                                                     double sub) {
    static_assert(TMatrizBanda::semibanda == 5 && m >= 3 && m <= 5, "os pares abaixo cobrem a semibanda");
    const double* __restrict lk = K.Linha(k);
    const double dk = dd[k];
    double* __restrict l[6] = {nullptr,        K.Linha(k + 1), K.Linha(k + 2),
                               K.Linha(k + 3), K.Linha(k + 4), K.Linha(k + 5)};
    // Os fatores das linhas do envelope; os de fora são ±0.
    const double zero = std::copysign(0.0, pivo);
    const double f[6] = {0.0,
                         Fator(sub, pivo),
                         Fator(l[2][k], pivo),
                         Fator(l[3][k], pivo),
                         m >= 4 ? Fator(l[4][k], pivo) : zero,
                         m == 5 ? Fator(l[5][k], pivo) : zero};
    const Par f12 = {f[1], f[2]}, f34 = {f[3], f[4]};
    const double f5 = f[5];
    // Cada linha do envelope menos o fator vezes a linha k, nas colunas k+1..k+m.
    const Par a = Ler(lk + k + 1);
    const Par b = Ler(lk + k + 3);
    double novoPivo = 0.0, novoSub = 0.0;
    for (int i = 1; i <= m; ++i) {
        double* __restrict li = l[i];
        const Par fv = {f[i], f[i]};
        const Par p1 = Ler(li + k + 1) - fv * a;
        if (i == 1) novoPivo = p1[0];
        if (i == 2) novoSub = p1[0];
        Gravar(li + k + 1, p1);
        if constexpr (m >= 4) {
            Gravar(li + k + 3, Ler(li + k + 3) - fv * b);
        } else {
            li[k + 3] -= f[i] * lk[k + 3];
        }
        if constexpr (m == 5) li[k + 5] -= f[i] * lk[k + 5];
    }
    const Par dkv = {dk, dk};
    Gravar(dd + k + 1, Ler(dd + k + 1) - f12 * dkv);
    Gravar(dd + k + 3, Ler(dd + k + 3) - f34 * dkv);
    dd[k + 5] -= f5 * dk;
    return Par{novoPivo, novoSub};
}

[[gnu::always_inline]] inline void EliminarColunaEnvelope(TMatrizBanda& K, double* dd, int k, double pivo) {
    if (k + TMatrizBanda::semibanda > K.n()) return EliminarColuna(K, dd, k, pivo);
    switch ((k - 1) % 3) {
    case 0:
        EliminarNoEnvelope<5>(K, dd, k, pivo, K(k + 1, k));
        return;
    case 1:
        EliminarNoEnvelope<4>(K, dd, k, pivo, K(k + 1, k));
        return;
    default:
        EliminarNoEnvelope<3>(K, dd, k, pivo, K(k + 1, k));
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
template <bool envelope> TResultadoSolucao EliminarDesde(TMatrizBanda& K, Vrea& d, int primeira) {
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

TResultadoSolucao EliminarBandaEnvelope(TMatrizBanda& K, Vrea& d, int primeira) {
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

bool EliminarDuasBandas(TMatrizBanda& A, Vrea& dA, TMatrizBanda& B, Vrea& dB) {
    const int n = A.n();
    if (B.n() != n) return false;
    double* const da = dA.data();
    double* const db = dB.data();
    int k = 1;
    // Um nó (três colunas) por volta, com o pivô e o termo abaixo dele de uma etapa para a
    // outra em registradores; as colunas do fim, como as de EliminarBandaEnvelope.
    if (n >= 1) {
        Par pa = {A(1, 1), n >= 2 ? A(2, 1) : 0.0}, pb = {B(1, 1), n >= 2 ? B(2, 1) : 0.0};
        for (; k + 2 + TMatrizBanda::semibanda <= n; k += 3) {
            if (!ConferirPivo(pa[0], k).ok() || !ConferirPivo(pb[0], k).ok()) return false;
            pa = EliminarNoEnvelope<5>(A, da, k, pa[0], pa[1]);
            pb = EliminarNoEnvelope<5>(B, db, k, pb[0], pb[1]);
            if (!ConferirPivo(pa[0], k + 1).ok() || !ConferirPivo(pb[0], k + 1).ok()) return false;
            pa = EliminarNoEnvelope<4>(A, da, k + 1, pa[0], pa[1]);
            pb = EliminarNoEnvelope<4>(B, db, k + 1, pb[0], pb[1]);
            if (!ConferirPivo(pa[0], k + 2).ok() || !ConferirPivo(pb[0], k + 2).ok()) return false;
            pa = EliminarNoEnvelope<3>(A, da, k + 2, pa[0], pa[1]);
            pb = EliminarNoEnvelope<3>(B, db, k + 2, pb[0], pb[1]);
        }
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
