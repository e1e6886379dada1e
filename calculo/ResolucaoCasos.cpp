// O caminho curto da solução dos casos em banda: as mesmas operações, nos mesmos valores e
// na mesma ordem do caminho completo (Rigidez.cpp), sem as que nenhum resultado guardado lê.
#include <algorithm>
#include <bit>
#include <cmath>

#include "calculo/Analise.h"
#include "calculo/MatrizElemento.h"
#include "calculo/Numero.h"
#include "calculo/Par.h"
#include "calculo/SistemaBanda.h"

namespace tervo {

namespace {

// Esforços de um elemento a partir dos deslocamentos globais das duas pontas, pelos termos
// não nulos de R, k e Rᵀ (`f` os locais, `fg` os globais), como CalcularEsforcos com valores
// finitos. Pular os zeros literais só dá os mesmos bits com operandos e resultados finitos:
// `naoFinito` acumula fg·0, que fica NaN se algum deles não for. Basta olhar fg: um operando
// não finito numa multiplicação ou numa soma dá resultado não finito (também ∞·0), e cada
// deslocamento entra em algum termo local, cada termo local em algum esforço e cada esforço
// em algum global.
//
// As contas de AplicarEsparso (cada termo a partir de +0, na ordem das colunas), duas linhas
// de mesmo padrão por vez: (0, 1), (3, 4) e (2, 5) das rotações, (0, 3), (1, 4) e (2, 5) da
// rigidez local.
[[gnu::always_inline]] inline void Esforcos(const Matriz6& k, double c, double s, const Vetor6& dg, Vetor6& f,
                                            Vetor6& fg, Par (&naoFinito)[3]) {
    auto dup = [](double x) { return Par{x, x}; };
    const Par zero = {0.0, 0.0}, um = {1.0, 1.0};
    // u = R·dg
    const Par u01 = (zero + Par{c, -s} * dup(dg[0])) + Par{s, c} * dup(dg[1]);
    const Par u34 = (zero + Par{c, -s} * dup(dg[3])) + Par{s, c} * dup(dg[4]);
    const Par u25 = zero + um * Par{dg[2], dg[5]};
    // f = k·u
    auto par = [&k](int i, int j, int col) {
        return Par{k[static_cast<size_t>(i)][static_cast<size_t>(col)],
                   k[static_cast<size_t>(j)][static_cast<size_t>(col)]};
    };
    const Par f03 = (zero + par(0, 3, 0) * dup(u01[0])) + par(0, 3, 3) * dup(u34[0]);
    const Par f14 =
        (((zero + par(1, 4, 1) * dup(u01[1])) + par(1, 4, 2) * dup(u25[0])) + par(1, 4, 4) * dup(u34[1])) +
        par(1, 4, 5) * dup(u25[1]);
    const Par f25 =
        (((zero + par(2, 5, 1) * dup(u01[1])) + par(2, 5, 2) * dup(u25[0])) + par(2, 5, 4) * dup(u34[1])) +
        par(2, 5, 5) * dup(u25[1]);
    f = {f03[0], f14[0], f25[0], f03[1], f14[1], f25[1]};
    // fg = Rᵀ·f
    const Par g01 = (zero + Par{c, s} * dup(f03[0])) + Par{-s, c} * dup(f14[0]);
    const Par g34 = (zero + Par{c, s} * dup(f03[1])) + Par{-s, c} * dup(f14[1]);
    const Par g25 = zero + um * f25;
    fg = {g01[0], g01[1], g25[0], g34[0], g34[1], g25[1]};
    naoFinito[0] += g01 * zero;
    naoFinito[1] += g34 * zero;
    naoFinito[2] += g25 * zero;
}

} // namespace

bool TAnalise::EliminarPassagem(const TMatrizBanda& montada) {
    TModelo& m = modelo_;
    const int n = m.nGraus(), c = m.casoAtual;
    // Como ResolverMolasDesde: só as linhas a partir do primeiro nó cuja mola mudou, com a
    // carga eliminada anterior (do mesmo caso) nas de cima.
    const int primeira = RemontarDesdeMolaMudada(montada);
    d_.resize(static_cast<size_t>(n) + 1);
    d_[0] = 0.0;
    std::copy(frente_.begin() + 1, frente_.begin() + std::min(primeira, n + 1), d_.begin() + 1);
    for (int i = primeira; i <= n; ++i)
        d_[static_cast<size_t>(i)] = m.carga[i][c];
    if (!EliminarBandaEnvelope(m.K, d_, primeira).ok()) return false;
    frente_ = d_;
    return true;
}

bool TAnalise::Retrosubstituir(int primeira, int ultima) {
    if (!RetrosubstituirLinhas(modelo_.K, d_, primeira, ultima).ok()) return false;
    return GravarDeslocamentos(d_, primeira, ultima);
}

bool TAnalise::GravarDeslocamentos(const Vrea& d, int primeira, int ultima) {
    TModelo& m = modelo_;
    const int c = m.casoAtual;
    const double* dd = d.data();
    bool finitos = true;
    for (int i = primeira; i <= ultima; ++i) {
        m.desloc[i][c] = dd[i];
        finitos &= Finito(dd[i]);
    }
    return finitos;
}

void TAnalise::ContarApoiosAtivos() {
    TModelo& m = modelo_;
    m.nApoiosAtivos = 0;
    for (int n = m.noQuinaEsq; n <= m.noQuinaDir; ++n)
        if (m.apoioAtivo[n][m.casoAtual] == 1) ++m.nApoiosAtivos;
}

bool TAnalise::EsforcosFaixa(int primeiro, int ultimo, const double* jAntes, const double* iDepois) {
    TModelo& m = modelo_;
    const int c = m.casoAtual;
    const size_t nc = static_cast<size_t>(m.nCasos + 1);
    const double* desloc = m.desloc[0] + c;
    double* forca = m.forcaNodal[0] + c;
    double* reacao = m.reacao[0] + c;
    const double* cargaNodal = m.cargaNodal[0] + c;
    Par naoFinito[3] = {{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}};
    // Um nó fecha com a soma, a partir de +0, da ponta J do elemento anterior e depois da
    // ponta I do elemento seguinte, como a montagem elemento a elemento; a ponta que não
    // existe (nas pontas da peça) entra como +0, que não muda uma soma que nunca é -0.
    // Os nós fecham em ordem; as reações deles saem no fim, dois graus por vez.
    int noInicial = 0, noFinal = -1;
    auto fechar = [&](int no, const double* pontaJ, const double* pontaI) {
        const size_t g0 = static_cast<size_t>(3 * no - 2);
        for (size_t a = 0; a < 3; ++a)
            forca[(g0 + a) * nc] = (0.0 + pontaJ[a]) + pontaI[a];
        if (noInicial > noFinal) noInicial = no;
        noFinal = no;
    };
    double anterior[3];
    for (int e = primeiro; e <= ultimo; ++e) {
        Vetor6 dg, f, fg;
        const size_t g0 = static_cast<size_t>(3 * e - 2);
        for (size_t a = 0; a < 6; ++a)
            dg[a] = desloc[(g0 + a) * nc];
        Esforcos(Guardada(e).local, m.cos[e], m.sen[e], dg, f, fg, naoFinito);
        GuardarEsforcosElemento(e, f.data());
        if (e > primeiro)
            fechar(e, anterior, fg.data());
        else if (jAntes)
            fechar(e, jAntes, fg.data());
        else
            std::copy(fg.begin(), fg.begin() + 3, pontaIBorda_);
        anterior[0] = fg[3], anterior[1] = fg[4], anterior[2] = fg[5];
    }
    if (primeiro > ultimo) {
        // Faixa vazia: só o nó entre as duas pontas dadas.
        if (jAntes && iDepois) fechar(primeiro, jAntes, iDepois);
    } else if (iDepois) {
        fechar(ultimo + 1, anterior, iDepois);
    } else {
        std::copy(anterior, anterior + 3, pontaJBorda_);
    }
    if (noInicial <= noFinal) {
        const size_t g1 = static_cast<size_t>(3 * noFinal);
        size_t g = static_cast<size_t>(3 * noInicial - 2);
        for (; g + 1 <= g1; g += 2) {
            const size_t i = g * nc, j = (g + 1) * nc;
            const Par r = ArredondarPar(Par{forca[i], forca[j]} - Par{cargaNodal[i], cargaNodal[j]}, 4);
            reacao[i] = r[0];
            reacao[j] = r[1];
        }
        if (g == g1) reacao[g * nc] = Arredondar(forca[g * nc] - cargaNodal[g * nc], 4);
    }
    const Par soma = (naoFinito[0] + naoFinito[1]) + naoFinito[2];
    return soma[0] + soma[1] == 0.0; // NaN quando algum valor não é finito
}

bool TAnalise::EsforcosCompletos() {
    static constexpr double nada[3] = {0.0, 0.0, 0.0};
    ContarApoiosAtivos();
    if (!EsforcosFaixa(1, modelo_.nElementos, nada, nada)) return false;
    modelo_.apoioAlterado = 0;
    CalcularResiduo();
    return true;
}

bool TAnalise::EsforcosBase() {
    const TModelo& m = modelo_;
    ContarApoiosAtivos();
    // Sem as pontas: a ponta I do primeiro e a J do último ficam guardadas para completar.
    if (!EsforcosFaixa(m.noQuinaEsq - 1, m.noQuinaDir, nullptr, nullptr)) return false;
    std::copy(pontaIBorda_, pontaIBorda_ + 3, iBase_);
    std::copy(pontaJBorda_, pontaJBorda_ + 3, jBase_);
    return true;
}

bool TAnalise::CompletarEsforcos() {
    static constexpr double nada[3] = {0.0, 0.0, 0.0};
    const TModelo& m = modelo_;
    if (!EsforcosFaixa(1, m.noQuinaEsq - 2, nada, iBase_)) return false;
    if (!EsforcosFaixa(m.noQuinaDir + 1, m.nElementos, jBase_, nada)) return false;
    modelo_.apoioAlterado = 0;
    CalcularResiduo();
    return true;
}

bool TAnalise::ResolverCasosCurto() {
    TModelo& m = modelo_;
    // A malha de sempre, com as duas paredes e a base.
    if (!MalhaEmCadeia() || m.nElementos < 1 || m.noQuinaEsq < 2 || m.noQuinaDir >= m.nNos) return false;
    // Os esforços pelos termos não nulos pedem rigidezes e direções finitas.
    for (const TRigidezElemento& r : distintas_)
        if (!r.localFinita) return false;
    for (int e = 1; e <= m.nElementos; ++e)
        if (!Finito(m.cos[e]) || !Finito(m.sen[e])) return false;
    const int n = m.nGraus();

    ativas_.clear();
    m.casoAtual = casoIcamento;
    MontarRigidez();
    const TMatrizBanda montada = m.K;
    // O içamento e a primeira passagem da combinação 1 não dependem um do outro: eliminados e
    // retrossubstituídos lado a lado (o içamento em Kicamento_ e dIcamento_, a combinação 1 em
    // m.K e d_), cada um com as contas que faria sozinho. Nada vai ao modelo antes de o
    // içamento, que vem primeiro, estar conferido.
    AplicarApoiosIcamento();
    std::swap(m.K, Kicamento_);
    m.K = montada;
    m.casoAtual = casoCombinacao1;
    for (int no = m.noQuinaEsq; no <= m.noQuinaDir; ++no)
        m.apoioAtivo[no][casoCombinacao1] = 1;
    AplicarApoioElastico();
    dIcamento_.resize(static_cast<size_t>(n) + 1);
    d_.resize(static_cast<size_t>(n) + 1);
    dIcamento_[0] = d_[0] = 0.0;
    for (int i = 1; i <= n; ++i) {
        dIcamento_[static_cast<size_t>(i)] = m.carga[i][casoIcamento];
        d_[static_cast<size_t>(i)] = m.carga[i][casoCombinacao1];
    }
    if (!EliminarDuasBandas(Kicamento_, dIcamento_, m.K, d_)) return false;
    frente_ = d_;
    // Com a combinação 2 a primeira passagem dela tem a mesma matriz (todas as molas): o
    // fator serve como está, só a carga é eliminada.
    if (m.nCasos >= casoCombinacao2) fatorTodas_ = m.K;

    // A linha do primeiro grau do primeiro nó que as reações da base leem.
    const int ate = 3 * (m.noQuinaEsq - 1) - 2;
    if (!RetrosubstituirDuas(Kicamento_, dIcamento_, m.K, d_, ate, n)) return false;
    // As linhas de cima da combinação 1 só servem se a primeira passagem for a que fica; feitas
    // agora, ao lado das do içamento, custam quase nada (cada retrossubstituição espera pela
    // sua cadeia de somas e divisões). Se não ficar, a passagem seguinte reescreve d_ inteiro.
    if (!RetrosubstituirDuas(Kicamento_, dIcamento_, m.K, d_, 1, ate - 1)) return false;
    m.casoAtual = casoIcamento;
    if (!GravarDeslocamentos(dIcamento_, 1, n) || !EsforcosCompletos()) return false;

    for (int c = casoCombinacao1; c <= m.nCasos; ++c) {
        m.casoAtual = c;
        for (int no = m.noQuinaEsq; no <= m.noQuinaDir; ++no)
            m.apoioAtivo[no][c] = 1;
        m.nIteracoes = -1;
        for (;;) {
            ++m.nIteracoes;
            if (c == casoCombinacao1 && m.nIteracoes == 0) {
                // Já eliminada e retrossubstituída até `ate` ao lado do içamento.
                if (!GravarDeslocamentos(d_, ate, n)) return false;
            } else {
                if (m.nIteracoes == 0) {
                    // O fator da passagem anterior (de outro caso) não serve mais: no
                    // último caso, troca em vez de copiar.
                    if (c < m.nCasos)
                        m.K = fatorTodas_;
                    else
                        std::swap(m.K, fatorTodas_);
                    d_[0] = 0.0;
                    for (int i = 1; i <= n; ++i)
                        d_[static_cast<size_t>(i)] = m.carga[i][c];
                    EliminarCarga(m.K, d_, n + 1);
                    frente_ = d_;
                } else if (!EliminarPassagem(montada)) {
                    return false;
                }
                if (!Retrosubstituir(ate, n)) return false;
            }
            GuardarMolas();
            if (!EsforcosBase()) return false;
            m.apoioAlterado = 0;
            RetirarReacoesNegativas();
            if (m.apoioAlterado != 0 && m.nApoiosAtivos > 3) continue;
            // A passagem que fica: o resto da retrossubstituição e dos esforços.
            const bool resolvida = c == casoCombinacao1 && m.nIteracoes == 0;
            if (!(resolvida ? GravarDeslocamentos(d_, 1, ate - 1) : Retrosubstituir(1, ate - 1)) ||
                !CompletarEsforcos())
                return false;
            break;
        }
    }
    return true;
}

} // namespace tervo
