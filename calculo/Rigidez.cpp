// Rigidez, apoios, solução, esforços nos elementos e reações.
#include <array>
#include <bit>
#include <cmath>

#include "calculo/Analise.h"
#include "calculo/MatrizElemento.h"
#include "calculo/Numero.h"
#include "calculo/SistemaBanda.h"

namespace tervo {

namespace {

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

constexpr Padrao6 TranspostaPadrao(const Padrao6& a) {
    Padrao6 r{};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            r[i][j] = a[j][i];
    return r;
}

constexpr Padrao6 ProdutoPadrao(const Padrao6& a, const Padrao6& b) {
    Padrao6 r{};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            for (int k = 0; k < 6; ++k)
                r[i][j] = r[i][j] || (a[i][k] && b[k][j]);
    return r;
}

constexpr Padrao6 padraoRotacaoT = TranspostaPadrao(padraoRotacao);
constexpr Padrao6 padraoKR = ProdutoPadrao(padraoRigidez, padraoRotacao);

template <size_t n> bool Finitos(const std::array<double, n>& v) {
    bool ok = true;
    for (double x : v)
        ok &= Finito(x);
    return ok;
}
bool Finita(const Matriz6& a) {
    bool ok = true;
    for (const auto& linha : a)
        ok &= Finitos(linha);
    return ok;
}

// Produto e aplicação que fazem só os termos que os padrões permitem, na ordem de
// Produto e Aplicar; chame-os só com operandos finitos.
template <const Padrao6& pa, const Padrao6& pb> Matriz6 ProdutoEsparso(const Matriz6& a, const Matriz6& b) {
    // Desenrolados, os padrões viram constantes e só os termos permitidos ficam no código.
    Matriz6 r{};
#pragma GCC unroll 6
    for (int i = 0; i < 6; ++i)
#pragma GCC unroll 6
        for (int j = 0; j < 6; ++j) {
            double s = 0;
#pragma GCC unroll 6
            for (int k = 0; k < 6; ++k)
                if (pa[i][k] && pb[k][j]) s += a[i][k] * b[k][j];
            r[i][j] = s;
        }
    return r;
}

// R^T·(k·R), como Produto(Transposta(R), Produto(k, R)).
Matriz6 RigidezGlobal(const Matriz6& k, const Matriz6& R) {
    if (Finita(k) && Finita(R)) {
        const Matriz6 kR = ProdutoEsparso<padraoRigidez, padraoRotacao>(k, R);
        if (Finita(kR)) return ProdutoEsparso<padraoRotacaoT, padraoKR>(Transposta(R), kR);
    }
    return Produto(Transposta(R), Produto(k, R));
}

bool MesmosBits(double a, double b) {
    return std::bit_cast<unsigned long long>(a) == std::bit_cast<unsigned long long>(b);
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

void TAnalise::RigidezElemento(int e, TRigidezElemento& r) const {
    const TModelo& m = modelo_;
    r.local = RigidezLocal(m.ela[e], m.are[e], m.ine[e], m.compr[e]);
    r.localFinita = Finita(r.local);
    r.global = RigidezGlobal(r.local, Rotacao(m.cos[e], m.sen[e]));
}

void TAnalise::MontarRigidez() {
    TModelo& m = modelo_;
    m.K.Zerar();
    if (guardadas_ && MontarRigidezEmCadeia()) return;
    TRigidezElemento calculada;
    for (int e = 1; e <= m.nElementos; ++e) {
        if (!guardadas_) RigidezElemento(e, calculada);
        const Matriz6& kGlobal = guardadas_ ? Guardada(e).global : calculada.global;
        const auto g = Graus(m.noI[e], m.noJ[e]);
        if (m.noJ[e] == m.noI[e] + 1) {
            // Os seis graus seguidos: cada linha recebe seis termos contíguos (cada termo
            // de K recebe a mesma soma, na mesma ordem de elementos).
            for (int a = 0; a < 6; ++a) {
                double* linha = m.K.Linha(g[a]) + g[0];
                for (int b = 0; b < 6; ++b)
                    linha[b] += kGlobal[a][b];
            }
            continue;
        }
        for (int a = 0; a < 6; ++a) {
            double* linha = m.K.Linha(g[a]);
            for (int b = 0; b < 6; ++b)
                linha[g[b]] += kGlobal[a][b];
        }
    }
}

// Com o elemento e ligando o nó e ao nó e + 1, cada termo de K recebe no máximo duas
// parcelas, na ordem dos elementos: a do bloco J do elemento anterior e a do bloco I do
// elemento seguinte. Escritas de uma vez, (+0 + J) + I, em vez de somadas na memória.
bool TAnalise::MalhaEmCadeia() const {
    const TModelo& m = modelo_;
    if (m.nNos != m.nElementos + 1) return false;
    for (int e = 1; e <= m.nElementos; ++e)
        if (m.noI[e] != e || m.noJ[e] != e + 1) return false;
    return true;
}

bool TAnalise::MontarRigidezEmCadeia() {
    TModelo& m = modelo_;
    if (!MalhaEmCadeia()) return false;
    for (int no = 1; no <= m.nNos; ++no) {
        const Matriz6* J = no > 1 ? &Guardada(no - 1).global : nullptr;
        const Matriz6* I = no <= m.nElementos ? &Guardada(no).global : nullptr;
        const int g0 = 3 * no - 2;
        for (int a = 0; a < 3; ++a) {
            double* linha = m.K.Linha(g0 + a);
            for (int b = 0; b < 3; ++b) {
                if (J) linha[g0 - 3 + b] = 0.0 + (*J)[3 + a][b];
                double v = 0.0;
                if (J) v += (*J)[3 + a][3 + b];
                if (I) v += (*I)[a][b];
                linha[g0 + b] = v;
                if (I) linha[g0 + 3 + b] = 0.0 + (*I)[a][3 + b];
            }
        }
    }
    return true;
}

void TAnalise::AplicarApoioElastico() {
    TModelo& m = modelo_;
    m.kMola = ModuloMola(entradas_.kr);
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
    if (metodo_ != TMetodoSolucao::densa) {
        // ResolverBanda, guardando a carga eliminada para as soluções seguintes.
        r = ResolverBanda(m.K, d, &frente_);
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

void TAnalise::GuardarMolas() {
    const TModelo& m = modelo_;
    ativas_.assign(static_cast<size_t>(m.nNos) + 1, 0);
    for (int n = m.noQuinaEsq; n <= m.noQuinaDir; ++n)
        ativas_[static_cast<size_t>(n)] = m.apoioAtivo[n][m.casoAtual];
}

int TAnalise::RemontarDesdeMolaMudada(const TMatrizBanda& montada) {
    TModelo& m = modelo_;
    const int n = m.nGraus(), c = m.casoAtual;
    int no = m.noQuinaEsq;
    while (no <= m.noQuinaDir && m.apoioAtivo[no][c] == ativas_[static_cast<size_t>(no)])
        ++no;
    const int primeira = no <= m.noQuinaDir ? 3 * no - 2 : n + 1;
    // As linhas novas, como m.K = montada e AplicarApoioElastico as deixariam.
    m.K.CopiarLinhas(montada, primeira);
    for (int k = no; k <= m.noQuinaDir; ++k) {
        if (m.apoioAtivo[k][c] != 1) continue;
        const double mola = m.kMola * m.inflBas[k];
        m.K(3 * k - 2, 3 * k - 2) += mola;
        m.K(3 * k - 1, 3 * k - 1) += mola;
    }
    return primeira;
}

void TAnalise::ResolverMolasDesde(const TMatrizBanda& montada, bool mesmaCarga) {
    TModelo& m = modelo_;
    const int n = m.nGraus(), c = m.casoAtual;
    const int primeira = RemontarDesdeMolaMudada(montada);
    Vrea d(static_cast<size_t>(n) + 1, 0.0);
    if (mesmaCarga) std::copy(frente_.begin(), frente_.begin() + std::min(primeira, n + 1), d.begin());
    for (int i = mesmaCarga ? primeira : 1; i <= n; ++i)
        d[i] = m.carga[i][c];
    if (!mesmaCarga) EliminarCarga(m.K, d, primeira);
    TResultadoSolucao r = EliminarBanda(m.K, d, primeira);
    if (r.ok()) {
        frente_ = d;
        r = RetrosubstituirBanda(m.K, d);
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
    ContarApoiosAtivos();
    for (int d = 1; d <= graus; ++d)
        m.forcaNodal[d][c] = 0;

    TRigidezElemento calculada;
    for (int e = 1; e <= m.nElementos; ++e) {
        if (!guardadas_) calculada.local = RigidezLocal(m.ela[e], m.are[e], m.ine[e], m.compr[e]);
        if (!guardadas_) calculada.localFinita = Finita(calculada.local);
        const TRigidezElemento& k = guardadas_ ? Guardada(e) : calculada;
        const Matriz6& kLocal = k.local;
        const Matriz6 R = Rotacao(m.cos[e], m.sen[e]);
        const auto g = Graus(m.noI[e], m.noJ[e]);
        Vetor6 dGlobal;
        for (int a = 0; a < 6; ++a)
            dGlobal[a] = m.desloc[g[a]][c];
        // Os mesmos termos de Aplicar(kLocal, Aplicar(R, dGlobal)) e Aplicar(Transposta(R), f).
        const bool finitos = k.localFinita && Finito(m.cos[e]) && Finito(m.sen[e]) && Finitos(dGlobal);
        const Vetor6 dLocal = finitos ? AplicarEsparso<padraoRotacao>(R, dGlobal) : Aplicar(R, dGlobal);
        const Vetor6 f = finitos && Finitos(dLocal) ? AplicarEsparso<padraoRigidez>(kLocal, dLocal)
                                                    : Aplicar(kLocal, dLocal);
        GuardarEsforcosElemento(e, f.data());
        const Vetor6 fGlobal =
            finitos && Finitos(f) ? AplicarTranspostaEsparso<padraoRotacao>(R, f) : Aplicar(Transposta(R), f);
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
    // Como "se v > máximo, máximo = v" (e o mesmo no mínimo), sem desvios: um NaN não entra.
    struct TFaixa {
        double max = 0, min = 0;
        void operator()(double v) {
            max = v > max ? v : max;
            min = v < min ? v : min;
        }
    };
    TFaixa nf, vf, mf, nb, vb, mb;
    for (int c = 1; c <= m.nCasos; ++c) {
        for (int e = m.noTopoEsq; e <= m.noQuinaEsq - 1; ++e) {
            nf(m.NorI[e][c]), nf(m.NorJ[e][c]);
            vf(m.CorI[e][c]), vf(m.CorJ[e][c]);
            mf(m.MomI[e][c]), mf(m.MomJ[e][c]);
        }
        for (int e = m.noQuinaEsq; e <= m.noQuinaDir - 1; ++e) {
            nb(m.NorI[e][c]), nb(m.NorJ[e][c]);
            vb(m.CorI[e][c]), vb(m.CorJ[e][c]);
            mb(m.MomI[e][c]), mb(m.MomJ[e][c]);
        }
    }
    m.NmaxFlanco = nf.max, m.NminFlanco = nf.min, m.VmaxFlanco = vf.max, m.VminFlanco = vf.min;
    m.MmaxFlanco = mf.max, m.MminFlanco = mf.min;
    m.NmaxBase = nb.max, m.NminBase = nb.min, m.VmaxBase = vb.max, m.VminBase = vb.min;
    m.MmaxBase = mb.max, m.MminBase = mb.min;
}

bool TAnalise::ResolverCasos() {
    TModelo& m = modelo_;
    falha.clear();
    // As rigidezes dos elementos valem para todas as soluções desta chamada.
    // Um elemento com as mesmas propriedades e direção (bit a bit) de um dos últimos
    // distintos tem as mesmas matrizes: usa as dele, sem refazer as contas (nas paredes os
    // comprimentos alternam no último bit). Primeiro quais são distintas, depois as contas.
    origem_.assign(static_cast<size_t>(std::max(m.nElementos, 0)) + 1, 0);
    using TChave = std::array<double, 6>;
    VetorCalculo<TChave> chaves;
    Vint primeiroDe;
    chaves.reserve(static_cast<size_t>(std::max(m.nElementos, 0)));
    primeiroDe.reserve(static_cast<size_t>(std::max(m.nElementos, 0)));
    auto mesma = [](const TChave& x, const TChave& y) {
        for (size_t j = 0; j < x.size(); ++j)
            if (!MesmosBits(x[j], y[j])) return false;
        return true;
    };
    for (int e = 1; e <= m.nElementos; ++e) {
        const auto i = static_cast<size_t>(e);
        const TChave chave = {m.ela[i], m.are[i], m.ine[i], m.compr[i], m.cos[i], m.sen[i]};
        int achada = -1;
        constexpr int procurar = 8;
        for (int d = static_cast<int>(chaves.size()) - 1;
             d >= 0 && d >= static_cast<int>(chaves.size()) - procurar; --d)
            if (mesma(chaves[static_cast<size_t>(d)], chave)) {
                achada = d;
                break;
            }
        if (achada < 0) {
            achada = static_cast<int>(chaves.size());
            chaves.push_back(chave);
            primeiroDe.push_back(e);
        }
        origem_[i] = achada;
    }
    const int distintas = static_cast<int>(chaves.size());
    distintas_.resize(static_cast<size_t>(distintas));
    for (int d = 0; d < distintas; ++d)
        RigidezElemento(primeiroDe[static_cast<size_t>(d)], distintas_[static_cast<size_t>(d)]);
    guardadas_ = true;
    struct Descartar {
        bool& guardadas;
        ~Descartar() { guardadas = false; }
    } descartar{guardadas_};

    if (metodo_ == TMetodoSolucao::banda) {
        const size_t passagens = m.passagens.size();
        const double kMola = m.kMola;
        const Mint apoios = m.apoioAtivo;
        if (ResolverCasosCurto()) return true;
        // Tudo de novo pelo caminho completo: ele sobrescreve os resultados que o curto
        // escreveu (que nunca passam dos que o completo escreve); as molas e o registro das
        // passagens voltam ao que eram.
        m.passagens.resize(passagens);
        m.kMola = kMola;
        m.apoioAtivo = apoios;
        falha.clear();
    }

    // A soma das rigidezes dos elementos é a mesma em toda solução: montada uma vez e
    // copiada antes dos apoios de cada uma.
    ativas_.clear();
    m.casoAtual = casoIcamento;
    MontarRigidez();
    const TMatrizBanda montada = m.K;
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
            if (metodo_ != TMetodoSolucao::densa && !ativas_.empty()) {
                ResolverMolasDesde(montada, m.nIteracoes > 0);
            } else {
                m.K = montada;
                AplicarApoioElastico();
                ResolverSistema();
            }
            if (!falha.empty()) return false;
            if (metodo_ != TMetodoSolucao::densa) GuardarMolas();
            CalcularEsforcos();
            RetirarReacoesNegativas();
        } while (m.apoioAlterado != 0 && m.nApoiosAtivos > 3);
    }
    return true;
}

} // namespace tervo
