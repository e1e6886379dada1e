// Área mínima, pré-seleção das telas e dimensionamento à flexão composta das cinco seções.
#include <algorithm>
#include <bit>
#include <cmath>

#include "calculo/Dimensionador.h"
#include "calculo/Numero.h"

namespace tervo {

namespace {
constexpr double tolerancia = 1e-10;
constexpr int maxIteracoes = 1000;
constexpr double xiLimite23 = 0.2593;

// Primeiro índice do catálogo cuja área cobre a mínima; a maior tela quando nenhuma cobre.
int PrimeiraTelaQueCobre(double areaMinima) {
    for (size_t i = 0; i < catalogoTelas.size(); ++i)
        if (catalogoTelas[i].areaLong >= areaMinima) return static_cast<int>(i);
    return static_cast<int>(catalogoTelas.size()) - 1;
}

bool MesmoSinal(double a, double b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}
} // namespace

double TDimensionador::AreaMinima(double t, const TMateriais& mat) {
    return Arredondar(3.5 * t * mat.fcd / mat.fyd60, 4);
}

double TDimensionador::AreaMinima(double t) const {
    return AreaMinima(t, Materiais());
}

void TDimensionador::CalcularAreaMinima() {
    const TGeometria g = Geometria();
    const int base = PrimeiraTelaQueCobre(AreaMinima(g.hb));
    escolhas_.CTelBE.selecionado = base;
    escolhas_.CTelBI.selecionado = base;
    const int parede = PrimeiraTelaQueCobre(AreaMinima(g.hp));
    escolhas_.CTelFE.selecionado = parede;
    escolhas_.CTelFI.selecionado = parede;
}

double TDimensionador::EspessuraQuina(double mh, double mv, double hp, double hb) {
    return (hp * mv + hb * mh + hp * hb) / std::sqrt(hp * hp + hb * hb);
}

double TDimensionador::TensaoAco(char classeAco, double fyd, double eps) {
    const double Es = TMateriais::Es;
    const double e = std::fabs(eps);
    const double sinal = eps < 0 ? -1.0 : 1.0;
    if (classeAco == 'A') return e <= fyd / Es ? Es * eps : sinal * fyd;
    // Classe B: trecho linear até 0,7·fyd, depois a curva ε = σ/Es + (σ/fyd − 0,7)²/45
    // invertida, até fyd/Es + 2‰.
    if (e <= 0.7 * fyd / Es) return Es * eps;
    if (e <= fyd / Es + 0.002) {
        const double a = 22.5 * fyd / Es;
        return sinal * fyd * (0.7 - a + std::sqrt(45.0 * e + (a - 0.7) * (a - 0.7) - 0.49));
    }
    return sinal * fyd;
}

TSecaoAdimensional TDimensionador::Adimensionalizar(const TMateriais& mat, double t, double c, double N,
                                                    double M, double Acomp, double Atrac) {
    const double b = 100.0;
    const double d = t - c;
    const double epsYd = mat.fyd60 / TMateriais::Es + 0.002;
    TSecaoAdimensional s;
    s.mu = M / (b * d * d * mat.fcd);
    s.nu = -N / (b * d * mat.fcd);
    s.omegaLinha = Acomp * mat.fyd60 / (b * d * mat.fcd);
    s.omega = Atrac * mat.fyd60 / (b * d * mat.fcd);
    s.delta = c / d;
    s.xi34 = 0.0035 / (0.0035 + epsYd);
    s.fyd60 = mat.fyd60;
    return s;
}

namespace {
// O que a equação de momentos de uma seção usa e não depende de ξ, calculado uma vez por
// seção com as mesmas operações que a tensão do aço classe B e o resíduo fariam a cada ξ.
struct TConstantesSecao {
    double mu, omegaLinha, delta, fyd60;
    double umMenosDelta;  // 1 − δ
    double limiteLinear;  // 0,7·fyd/Es
    double limiteCurva;   // fyd/Es + 2‰
    double setePrimeiros; // 0,7 − a, a = 22,5·fyd/Es
    double quadrado;      // (a − 0,7)²
};

TConstantesSecao Constantes(const TSecaoAdimensional& s) {
    const double Es = TMateriais::Es;
    const double fyd = s.fyd60;
    const double a = 22.5 * fyd / Es;
    return {s.mu,    s.omegaLinha,         s.delta, fyd, 1.0 - s.delta, 0.7 * fyd / Es, fyd / Es + 0.002,
            0.7 - a, (a - 0.7) * (a - 0.7)};
}

// TensaoAco('B', fyd60, eps) com as constantes da seção.
[[gnu::always_inline]] inline double TensaoTela(const TConstantesSecao& c, double eps) {
    const double e = std::fabs(eps);
    const double sinal = eps < 0 ? -1.0 : 1.0;
    if (e <= c.limiteLinear) return TMateriais::Es * eps;
    if (e <= c.limiteCurva)
        return sinal * c.fyd60 * (c.setePrimeiros + std::sqrt(45.0 * e + c.quadrado - 0.49));
    return sinal * c.fyd60;
}

// O resíduo de EquilibrioMomento; o estado só recebe o que o resíduo usa (εs fica de fora:
// DeformacaoAco o dá para o ξ encontrado).
[[gnu::always_inline]] inline double Residuo(const TConstantesSecao& c, double xi, TEstadoSecao& st) {
    if (xi <= xiLimite23) {
        // Domínio 2: o aço tracionado no alongamento de 10‰. A 0,2593 estas fórmulas dão εc
        // um pouco acima de 3,5‰; o salto do resíduo no limite é da própria função.
        st.epsC = 0.01 * xi / (1.0 - xi);
        st.epsLinhaS = 0.01 * (xi - c.delta) / (1.0 - xi);
        const double e = st.epsC * 1000.0;
        if (st.epsC <= 0.002) {
            st.beta = (e / 2.0) * (1.0 - e / 6.0);
            st.k = 1.0 - (e / 3.0 - e * e / 16.0) / st.beta;
        } else {
            const double r = 2.0 / e;
            st.beta = 1.0 - 0.002 / (3.0 * st.epsC);
            st.k = 1.0 - (0.5 * (1.0 - r * r) + (5.0 / 12.0) * r * r) / (1.0 - r / 3.0);
        }
    } else {
        // Domínios 3 e 4: concreto no encurtamento de 3,5‰.
        st.epsC = 0.0035;
        st.beta = 0.80953;
        st.k = 0.416;
        st.epsLinhaS = 0.0035 * (xi - c.delta) / xi;
    }
    const double sigmaLinha = TensaoTela(c, st.epsLinhaS);
    return 0.85 * st.beta * xi * (1.0 - st.k * xi) + c.omegaLinha * (sigmaLinha / c.fyd60) * c.umMenosDelta -
           c.mu;
}

double DeformacaoAco(double xi) {
    return xi <= xiLimite23 ? 0.01 : 0.0035 * (1.0 - xi) / xi;
}

double EstadoCompleto(const TConstantesSecao& c, double xi, TEstadoSecao& st) {
    const double r = Residuo(c, xi, st);
    st.epsS = DeformacaoAco(xi);
    return r;
}
} // namespace

double TDimensionador::EquilibrioMomento(const TSecaoAdimensional& s, double xi, TEstadoSecao& st) {
    return EstadoCompleto(Constantes(s), xi, st);
}

TResultadoSecao TDimensionador::DimensionarSecao(const TMateriais& mat, double t, double c, double N,
                                                 double M, double Acomp, double Atrac) {
    TResultadoSecao r;
    const TSecaoAdimensional s = Adimensionalizar(mat, t, c, N, M, Acomp, Atrac);
    const TConstantesSecao cs = Constantes(s);
    TEstadoSecao st;
    double xiDoEstado = 0; // o ξ da última avaliação, cujo estado está em st
    auto F = [&](double x) {
        xiDoEstado = x;
        return Residuo(cs, x, st);
    };

    double xiA = 0.0001, xiB = 0.99999, xi = xiA;
    double residuo = 100.0;
    int iteracoes = 0;
    // F é função só de ξ: os valores nas pontas vêm das avaliações que as puseram lá.
    double Fa = F(xiA);
    double Fb = F(xiB);
    while (std::fabs(residuo) > tolerancia) {
        if (!std::isfinite(Fa) || !std::isfinite(Fb)) {
            // Critérios que dão divisão por zero: não há o que procurar.
            r.mensagens = {"Solução nao encontrada"};
            return r;
        }
        if (MesmoSinal(Fa, Fb)) {
            r.mensagens = {"O dimensionamento está fora dos domínios 2, 3 ou 4",
                           "Aumente a espessura e recalcule"};
            return r;
        }
        if (std::fabs(Fa) > tolerancia && std::fabs(Fb) > tolerancia) {
            xi = (xiA + xiB) / 2.0;
            residuo = F(xi);
            if (MesmoSinal(residuo, Fa) && residuo != 0) {
                xiA = xi;
                Fa = residuo;
            } else {
                xiB = xi;
                Fb = residuo;
            }
        } else {
            const bool pontaA = std::fabs(Fa) < tolerancia;
            xi = pontaA ? xiA : xiB;
            residuo = pontaA ? Fa : Fb;
        }
        // A contagem é testada antes da condição do laço: uma busca tem 1000 iterações.
        if (++iteracoes > maxIteracoes) {
            r.mensagens = {"Solução nao encontrada"};
            return r;
        }
    }
    // Deformações, β e k do ξ encontrado: quase sempre os da última avaliação, que só
    // precisam de εs; quando a busca parou numa ponta, a avaliação é refeita.
    if (xi == xiDoEstado)
        st.epsS = DeformacaoAco(xi);
    else
        EstadoCompleto(cs, xi, st);

    const double sigmaS60 = TensaoAco('B', mat.fyd60, st.epsS);
    const double sigmaS50 = TensaoAco('A', mat.fyd50, st.epsS);
    const double sigmaLinha = TensaoAco('B', mat.fyd60, st.epsLinhaS);
    const double b = 100.0, d = t - c;
    const double omega50 = (0.85 * st.beta * xi + s.omegaLinha * sigmaLinha / mat.fyd60 -
                            s.omega * sigmaS60 / mat.fyd60 - s.nu) *
                           mat.fyd50 / sigmaS50;
    r.As = omega50 * b * d * mat.fcd / mat.fyd50;
    r.xi = xi;
    r.estado = st;
    if (!std::isfinite(r.As)) r.mensagens = {"Solução nao encontrada"};
    return r;
}

double TDimensionador::DimensionarSecao(double t, double c, double N, double M, double Acomp, double Atrac) {
    const TResultadoSecao r = DimensionarSecao(Materiais(), t, c, N, M, Acomp, Atrac);
    if (!r.ok()) {
        for (const std::string& m : r.mensagens)
            progresso_.mensagem(m);
        progresso_.atualizar();
        modelo_.processamentoInterrompido = true;
    }
    return r.As;
}

// O que a solução de uma seção usou e obteve, para a memória.
void TDimensionador::RegistrarFlexao(const TMateriais& mat, const TResultadoSecao& r, int secao, int caso,
                                     int face, double t, double c, double N, double M, double Acomp,
                                     double Atrac) {
    const TSecaoAdimensional a = Adimensionalizar(mat, t, c, N, M, Acomp, Atrac);
    TRegistroFlexao& g = dim_.flexao.emplace_back();
    g.secao = secao;
    g.caso = caso;
    g.face = face;
    g.M = M;
    g.N = N;
    g.t = t;
    g.c = c;
    g.Acomp = Acomp;
    g.Atrac = Atrac;
    g.mu = a.mu;
    g.nu = a.nu;
    g.xi34 = a.xi34;
    g.xi = r.xi;
    g.epsC = r.estado.epsC;
    g.epsS = r.estado.epsS;
    g.As = r.As;
    g.dominio = !r.ok() ? 0 : r.xi <= xiLimite23 ? 2 : r.xi <= a.xi34 ? 3 : 4;
    g.mensagens = r.mensagens;
}

void TDimensionador::DimensionarFlexao() {
    TModelo& m = modelo_;
    const TGeometria g = Geometria();
    const double aFE = AreaTelaEscolhida(&TEscolhas::CTelFE), aFI = AreaTelaEscolhida(&TEscolhas::CTelFI);
    const double aBE = AreaTelaEscolhida(&TEscolhas::CTelBE), aBI = AreaTelaEscolhida(&TEscolhas::CTelBI);

    // Seções 1..5: nó, espessura, distância da armadura à face e telas [externa, interna].
    // Na quina as telas externas da parede e da base se sobrepõem e a interna não conta.
    const std::array<int, 6> no = {0, m.an1, m.an2, m.an3, m.an4, m.an5};
    const std::array<double, 6> t = {0, g.hp, g.hp, EspessuraQuina(g.mh, g.mv, g.hp, g.hb), g.hb, g.hb};
    const std::array<double, 6> c = {0, g.c, g.c, g.c + 0.5, g.c, g.c};
    sequencia_.passo = 0;
    dim_.telaSecao = {{{0, 0}, {aFE, aFI}, {aFE + aBE, aFI}, {aFE + aBE, 0}, {aFE + aBE, aBI}, {aBE, aBI}}};
    for (auto& s : dim_.asSecao)
        s = {0, 0};
    dim_.flexao.clear();
    dim_.flexao.reserve(static_cast<size_t>(std::max(m.nCasos, 0)) * 5);
    const TMateriais& mat = Materiais();

    for (int k = 1; k <= m.nCasos; ++k) {
        for (int s = 1; s <= 5 && !m.processamentoInterrompido; ++s) {
            const double M = Arredondar(m.MomI[no[s]][k], 2);
            const double N = Arredondar(m.NorI[no[s]][k], 2);
            if (M == 0) continue;
            const double ext = dim_.telaSecao[s][0], inte = dim_.telaSecao[s][1];
            const int face = M > 0 ? 0 : 1;
            const double Mabs = M > 0 ? M : -M;
            const double Acomp = M > 0 ? inte : ext, Atrac = M > 0 ? ext : inte;
            TResultadoSecao calculada;
            const TResultadoSecao* solucao = &calculada;
            if (solucoes_) {
                const std::array<std::uint64_t, 6> chave = {
                    std::bit_cast<std::uint64_t>(t[s]),  std::bit_cast<std::uint64_t>(c[s]),
                    std::bit_cast<std::uint64_t>(N),     std::bit_cast<std::uint64_t>(Mabs),
                    std::bit_cast<std::uint64_t>(Acomp), std::bit_cast<std::uint64_t>(Atrac)};
                auto [it, nova] = solucoes_->solucoes.try_emplace(chave);
                if (nova) it->second = DimensionarSecao(mat, t[s], c[s], N, Mabs, Acomp, Atrac);
                solucao = &it->second;
            } else {
                calculada = DimensionarSecao(mat, t[s], c[s], N, Mabs, Acomp, Atrac);
            }
            const TResultadoSecao& r = *solucao;
            RegistrarFlexao(mat, r, s, k, face, t[s], c[s], N, Mabs, Acomp, Atrac);
            if (!r.ok()) {
                for (const std::string& msg : r.mensagens)
                    progresso_.mensagem(msg);
                // A mensagem diz o quê; a linha seguinte diz onde, para o engenheiro saber que
                // espessura aumentar.
                static const char* const secoes[] = {"",
                                                     "an1 (meio da parede)",
                                                     "an2 (parede junto à mísula)",
                                                     "an3 (quina)",
                                                     "an4 (base junto à mísula)",
                                                     "an5 (meio da base)"};
                static const char* const casos[] = {"", "1 (içamento)", "2 (combinação 1)",
                                                    "3 (combinação 2)"};
                progresso_.mensagem(std::string("Na seção ") + secoes[s] + ", face tracionada " +
                                    (face == 0 ? "externa" : "interna") + ", caso " +
                                    (k >= 1 && k <= 3 ? casos[k] : std::to_string(k).c_str()) + ".");
                progresso_.atualizar();
                m.processamentoInterrompido = true;
            } else if (r.As > dim_.asSecao[s][face]) {
                dim_.asSecao[s][face] = r.As;
            }
        }
        if (m.processamentoInterrompido) return; // os grupos ficam como estavam
    }

    for (auto& s : dim_.asSecao)
        for (double& a : s)
            a = Arredondar(a, 2);
    const auto& as = dim_.asSecao;
    dim_.asGrupo = {
        0,        as[1][0], std::max(as[1][1], as[2][1]), std::max({as[2][0], as[3][0], as[4][0]}),
        as[3][1], as[5][0], std::max(as[4][1], as[5][1])};
    dim_.asFlexaoGrupo = dim_.asGrupo;
    dim_.telaGrupo = {0, aFE, aFI, aFE + aBE, 0, aBE, aBI};
    for (int gr = 1; gr <= nGrupos; ++gr)
        dim_.totalGrupo[gr] = dim_.telaGrupo[gr] + dim_.asGrupo[gr];
    GuardarSequencia(1);
}

} // namespace tervo
