// Rigidez, apoios, solução, esforços nos elementos e reações.
#include <array>
#include <cmath>

#include "calculo/Analise.h"
#include "calculo/Numero.h"
#include "calculo/SistemaBanda.h"

namespace tervo {

namespace {

using Matriz6 = std::array<std::array<double, 6>, 6>;
using Vetor6 = std::array<double, 6>;

constexpr double penalidade = 1e20;

// Rigidez local de pórtico plano (u, v, θ em cada ponta).
Matriz6 RigidezLocal(double E, double A, double I, double L) {
    const double ea = E * A / L;
    const double k12 = 12 * E * I / (L * L * L), k6 = 6 * E * I / (L * L);
    const double k4 = 4 * E * I / L, k2 = 2 * E * I / L;
    return Matriz6{{{ea, 0, 0, -ea, 0, 0},
                    {0, k12, k6, 0, -k12, k6},
                    {0, k6, k4, 0, -k6, k2},
                    {-ea, 0, 0, ea, 0, 0},
                    {0, -k12, -k6, 0, k12, -k6},
                    {0, k6, k2, 0, -k6, k4}}};
}

// Rotação global -> local: dois blocos [c s 0; -s c 0; 0 0 1].
Matriz6 Rotacao(double c, double s) {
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

Matriz6 Produto(const Matriz6& a, const Matriz6& b) {
    Matriz6 r{};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double s = 0;
            for (int k = 0; k < 6; ++k)
                s += a[i][k] * b[k][j];
            r[i][j] = s;
        }
    return r;
}

Matriz6 Transposta(const Matriz6& a) {
    Matriz6 r{};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            r[i][j] = a[j][i];
    return r;
}

Vetor6 Aplicar(const Matriz6& a, const Vetor6& v) {
    Vetor6 r{};
    for (int i = 0; i < 6; ++i) {
        double s = 0;
        for (int k = 0; k < 6; ++k)
            s += a[i][k] * v[k];
        r[i] = s;
    }
    return r;
}

// Graus globais das seis entradas locais do elemento que liga i a j.
std::array<int, 6> Graus(int i, int j) {
    return {3 * i - 2, 3 * i - 1, 3 * i, 3 * j - 2, 3 * j - 1, 3 * j};
}

const char* DescreverFalha(TEstadoSolucao e) {
    switch (e) {
    case TEstadoSolucao::pivoNulo:
        return "pivô nulo";
    case TEstadoSolucao::pivoNaoFinito:
        return "pivô não finito";
    case TEstadoSolucao::deslocamentoNaoFinito:
        return "deslocamento não finito";
    case TEstadoSolucao::ok:
        break;
    }
    return "";
}

} // namespace

void TAnalise::MontarRigidez() {
    TModelo& m = modelo_;
    m.K.Zerar();
    for (int e = 1; e <= m.nElementos; ++e) {
        const Matriz6 kLocal = RigidezLocal(m.ela[e], m.are[e], m.ine[e], m.compr[e]);
        const Matriz6 R = Rotacao(m.cos[e], m.sen[e]);
        const Matriz6 kGlobal = Produto(Transposta(R), Produto(kLocal, R));
        const auto g = Graus(m.noI[e], m.noJ[e]);
        for (int a = 0; a < 6; ++a)
            for (int b = 0; b < 6; ++b)
                m.K(g[a], g[b]) += kGlobal[a][b];
    }
}

void TAnalise::AplicarApoioElastico() {
    TModelo& m = modelo_;
    m.kMola = ModuloMola(Valor(projeto_.kr));
    const int c = m.casoAtual;
    for (int n = m.noQuinaEsq; n <= m.noQuinaDir; ++n) {
        if (m.apoioAtivo[n][c] != 1) continue;
        const double k = m.kMola * m.inflBas[n];
        m.K(3 * n - 2, 3 * n - 2) += k;
        m.K(3 * n - 1, 3 * n - 1) += k;
    }
}

// Pino no topo da parede esquerda e rolete vertical no topo da direita.
void TAnalise::AplicarApoiosIcamento() {
    TModelo& m = modelo_;
    m.K(1, 1) += penalidade;
    m.K(2, 2) += penalidade;
    m.K(3 * m.nNos - 1, 3 * m.nNos - 1) += penalidade;
}

void TAnalise::ResolverSistema() {
    TModelo& m = modelo_;
    const int n = m.nGraus(), c = m.casoAtual;
    Vrea d(static_cast<size_t>(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i)
        d[i] = m.carga[i][c];
    TResultadoSolucao r;
    if (metodo_ == TMetodoSolucao::banda) {
        r = ResolverBanda(m.K, d);
    } else {
        Mrea densa = ExpandirBanda(m.K);
        r = ResolverDenso(densa, d);
    }
    for (int i = 1; i <= n; ++i)
        m.desloc[i][c] = d[i];
    if (!r.ok())
        falha = std::string("Falha numérica na solução do sistema (") + DescreverFalha(r.estado) +
                " no grau de liberdade " + std::to_string(r.grau) + ", caso " + std::to_string(c) + ").";
}

void TAnalise::CalcularEsforcos() {
    TModelo& m = modelo_;
    const int c = m.casoAtual, graus = m.nGraus();
    m.nApoiosAtivos = 0;
    for (int n = m.noQuinaEsq; n <= m.noQuinaDir; ++n)
        if (m.apoioAtivo[n][c] == 1) ++m.nApoiosAtivos;
    for (int d = 1; d <= graus; ++d)
        m.forcaNodal[d][c] = 0;

    for (int e = 1; e <= m.nElementos; ++e) {
        const Matriz6 kLocal = RigidezLocal(m.ela[e], m.are[e], m.ine[e], m.compr[e]);
        const Matriz6 R = Rotacao(m.cos[e], m.sen[e]);
        const auto g = Graus(m.noI[e], m.noJ[e]);
        Vetor6 dGlobal;
        for (int a = 0; a < 6; ++a)
            dGlobal[a] = m.desloc[g[a]][c];
        const Vetor6 f = Aplicar(kLocal, Aplicar(R, dGlobal));
        m.NorI[e][c] = -f[0];
        m.CorI[e][c] = -f[1];
        m.MomI[e][c] = -f[2];
        m.NorJ[e][c] = f[3];
        m.CorJ[e][c] = f[4];
        m.MomJ[e][c] = f[5];
        const Vetor6 fGlobal = Aplicar(Transposta(R), f);
        for (int a = 0; a < 6; ++a)
            m.forcaNodal[g[a]][c] += fGlobal[a];
    }
    for (int d = 1; d <= graus; ++d)
        m.reacao[d][c] = Arredondar(m.forcaNodal[d][c] - m.cargaNodal[d][c], 4);
    m.apoioAlterado = 0;
    CalcularResiduo();
}

// K·d refeito elemento a elemento (as forças nodais acima, com as mesmas matrizes da
// montagem) mais as molas ativas ou os apoios do içamento, contra a carga resolvida.
void TAnalise::CalcularResiduo() {
    TModelo& m = modelo_;
    const int c = m.casoAtual;
    if (c < 1 || static_cast<int>(m.residuo.size()) <= c) return;
    const int ultimo = 3 * m.nNos - 1; // rolete do içamento
    double r2 = 0, f2 = 0;
    for (int n = 1; n <= m.nNos; ++n) {
        const bool mola =
            c != casoIcamento && n >= m.noQuinaEsq && n <= m.noQuinaDir && m.apoioAtivo[n][c] == 1;
        for (int d = 3 * n - 2; d <= 3 * n; ++d) {
            double kd = m.forcaNodal[d][c];
            if (c == casoIcamento) {
                if (d == 1 || d == 2 || d == ultimo) kd += penalidade * m.desloc[d][c];
            } else if (mola && d < 3 * n) {
                kd += m.kMola * m.inflBas[n] * m.desloc[d][c];
            }
            const double r = kd - m.carga[d][c];
            r2 += r * r;
            f2 += m.carga[d][c] * m.carga[d][c];
        }
    }
    m.residuo[c] = f2 > 0 ? std::sqrt(r2 / f2) : std::sqrt(r2);
}

// O solo não puxa a base: a mola de um nó com reação vertical de tração é desligada
// (nas duas direções) e fica desligada até o fim do caso. Quando a passagem já contou 3
// molas ou menos o laço termina com ela, e as molas ficam como nos resultados guardados.
void TAnalise::RetirarReacoesNegativas() {
    TModelo& m = modelo_;
    const int c = m.casoAtual;
    if (c < casoCombinacao1) return;
    TPassagemMolas& registro = m.passagens.emplace_back();
    registro.caso = c;
    registro.passagem = m.nIteracoes;
    registro.ativas = m.nApoiosAtivos;
    if (m.nApoiosAtivos <= 3) return;
    for (int n = m.noQuinaEsq; n <= m.noQuinaDir; ++n) {
        if (m.apoioAtivo[n][c] == 1 && m.reacao[3 * n - 1][c] < 0) {
            m.apoioAtivo[n][c] = 0;
            m.apoioAlterado = 1;
            registro.desligadas.push_back(n);
        }
    }
}

void TAnalise::CalcularExtremos() {
    TModelo& m = modelo_;
    m.NmaxFlanco = m.NminFlanco = m.VmaxFlanco = m.VminFlanco = m.MmaxFlanco = m.MminFlanco = 0;
    m.NmaxBase = m.NminBase = m.VmaxBase = m.VminBase = m.MmaxBase = m.MminBase = 0;
    auto comparar = [](double v, double& maximo, double& minimo) {
        if (v > maximo) maximo = v;
        if (v < minimo) minimo = v;
    };
    for (int c = 1; c <= m.nCasos; ++c) {
        for (int e = m.noTopoEsq; e <= m.noQuinaEsq - 1; ++e) {
            for (double v : {m.NorI[e][c], m.NorJ[e][c]})
                comparar(v, m.NmaxFlanco, m.NminFlanco);
            for (double v : {m.CorI[e][c], m.CorJ[e][c]})
                comparar(v, m.VmaxFlanco, m.VminFlanco);
            for (double v : {m.MomI[e][c], m.MomJ[e][c]})
                comparar(v, m.MmaxFlanco, m.MminFlanco);
        }
        for (int e = m.noQuinaEsq; e <= m.noQuinaDir - 1; ++e) {
            for (double v : {m.NorI[e][c], m.NorJ[e][c]})
                comparar(v, m.NmaxBase, m.NminBase);
            for (double v : {m.CorI[e][c], m.CorJ[e][c]})
                comparar(v, m.VmaxBase, m.VminBase);
            for (double v : {m.MomI[e][c], m.MomJ[e][c]})
                comparar(v, m.MmaxBase, m.MminBase);
        }
    }
}

bool TAnalise::ResolverCasos() {
    TModelo& m = modelo_;
    falha.clear();

    m.casoAtual = casoIcamento;
    MontarRigidez();
    AplicarApoiosIcamento();
    ResolverSistema();
    if (!falha.empty()) return false;
    CalcularEsforcos();

    for (int c = casoCombinacao1; c <= m.nCasos; ++c) {
        m.casoAtual = c;
        for (int n = m.noQuinaEsq; n <= m.noQuinaDir; ++n)
            m.apoioAtivo[n][c] = 1;
        m.nIteracoes = -1;
        do {
            ++m.nIteracoes;
            MontarRigidez();
            AplicarApoioElastico();
            ResolverSistema();
            if (!falha.empty()) return false;
            CalcularEsforcos();
            RetirarReacoesNegativas();
        } while (m.apoioAlterado != 0 && m.nApoiosAtivos > 3);
    }
    return true;
}

} // namespace tervo
