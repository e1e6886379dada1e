// As contas do dimensionamento escritas para serem rápidas contra a forma direta delas, bit a
// bit: a flexão com as constantes da seção calculadas uma vez, o texto curto dos percentuais
// das opções sem printf e a leitura curta dos números dos campos. Casos construídos nas
// bordas e muitos sorteados.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>

#include "calculo/Dimensionador.h"
#include "calculo/Numero.h"

using namespace tervo;

namespace {

// ---- A forma direta: o resíduo e a busca de ξ como cada avaliação os escreveria. ----

double TensaoB(double fyd, double eps) {
    // The curve is built in three stretches over the absolute strain, with the sign put back at
    // the end: a straight line up to 0.7 fyd, a curved transition, and a plateau at fyd from the
    // strain fyd/Es + 0.002 on.
    const double Es = TMateriais::Es;
    const double e = std::fabs(eps);
    const double sinal = eps < 0 ? -1.0 : 1.0;
    if (e <= 0.7 * fyd / Es) return Es * eps;
    if (e <= fyd / Es + 0.002) {
        // The root makes the stretches meet. At e = 0.7 fyd/Es it equals a, which leaves 0.7 fyd;
        // at e = fyd/Es + 0.002 it equals a + 0.3, which leaves fyd. Changing one coefficient
        // alone would open a jump in the stress.
        const double a = 22.5 * fyd / Es;
        return sinal * fyd * (0.7 - a + std::sqrt(45.0 * e + (a - 0.7) * (a - 0.7) - 0.49));
    }
    return sinal * fyd;
}

// Returns the dimensionless resisting moment minus the applied one, so a root in ξ is equilibrium.
// It overwrites st on each call, so st describes the last ξ evaluated and not necessarily the
// solution.
double ResiduoDireto(const TSecaoAdimensional& s, double xi, TEstadoSecao& st) {
    // The limit is where both strain limits meet: 0.0035 / (0.0035 + 0.01) = 0.25926. Up to it the
    // steel is held at 1% and the concrete strain follows from ξ; above it the concrete is held at
    // 0.35% and the steel strain follows.
    if (xi <= 0.2593) {
        st.epsS = 0.01;
        st.epsC = 0.01 * xi / (1.0 - xi);
        st.epsLinhaS = 0.01 * (xi - s.delta) / (1.0 - xi);
        // The strain in per mille keeps the block formulas short. With ξ = 0 it is 0, beta is 0
        // and k becomes 0/0, a NaN that the comparison must also reproduce bit by bit.
        const double e = st.epsC * 1000.0;
        // Both formulas agree at the change of branch: with e = 2, beta is 2/3 and k is 0.375 on
        // either side.
        if (st.epsC <= 0.002) {
            st.beta = (e / 2.0) * (1.0 - e / 6.0);
            st.k = 1.0 - (e / 3.0 - e * e / 16.0) / st.beta;
        } else {
            const double r = 2.0 / e;
            st.beta = 1.0 - 0.002 / (3.0 * st.epsC);
            st.k = 1.0 - (0.5 * (1.0 - r * r) + (5.0 / 12.0) * r * r) / (1.0 - r / 3.0);
        }
    } else {
        // With the concrete strain fixed, beta and k are constants, the rounded results of the
        // formulas above for e = 3.5: 0.809524 and 0.41597. Recomputing them here would change the
        // last bits and break the exact comparison.
        st.epsC = 0.0035;
        st.beta = 0.80953;
        st.k = 0.416;
        st.epsS = 0.0035 * (1.0 - xi) / xi;
        // Positive while ξ is greater than delta, negative when the neutral axis lies above that
        // steel; TensaoB keeps the sign, so its share of the moment changes side too.
        st.epsLinhaS = 0.0035 * (xi - s.delta) / xi;
    }
    const double sigmaLinha = TensaoB(s.fyd60, st.epsLinhaS);
    // The concrete force has the lever arm 1 − k ξ and the compression steel 1 − delta. The order
    // of the operations matters, since floating-point sums grouped another way may differ in the
    // last bit.
    return 0.85 * st.beta * xi * (1.0 - st.k * xi) + s.omegaLinha * (sigmaLinha / s.fyd60) * (1.0 - s.delta) -
           s.mu;
}

// A zero or a NaN shares its sign with nothing, not even with another zero. A root lying exactly
// on an end of the interval is therefore not taken for a section outside the domains.
bool MesmoSinal(double a, double b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

TResultadoSecao SecaoDireta(const TMateriais& mat, double t, double c, double N, double M, double Acomp,
                            double Atrac) {
    TResultadoSecao r;
    const TSecaoAdimensional s = TDimensionador::Adimensionalizar(mat, t, c, N, M, Acomp, Atrac);
    TEstadoSecao st;
    // Each evaluation writes its state into the same st, which is why the order of calls to F
    // matters down to the end of the function.
    auto F = [&](double x) { return ResiduoDireto(s, x, st); };
    // The residual starts at 100 only to enter the loop; the ends stay just inside 0 and 1, where
    // the strain formulas would divide by zero or degenerate.
    double xiA = 0.0001, xiB = 0.99999, xi = xiA, residuo = 100.0;
    int iteracoes = 0;
    double Fa = F(xiA), Fb = F(xiB);
    while (std::fabs(residuo) > 1e-10) {
        // Tested before the signs, because a NaN would pass the sign test as if the interval held
        // a root. On this and the other early returns As, xi and estado keep their initial values,
        // and the tests compare those too.
        if (!std::isfinite(Fa) || !std::isfinite(Fb)) {
            r.mensagens = {"Solução nao encontrada"};
            return r;
        }
        // Comes before the tolerance test, so an end with a residual of 1e-12 is still refused
        // when the other end has the same sign.
        if (MesmoSinal(Fa, Fb)) {
            r.mensagens = {"O dimensionamento está fora dos domínios 2, 3 ou 4",
                           "Aumente a espessura e recalcule"};
            return r;
        }
        if (std::fabs(Fa) > 1e-10 && std::fabs(Fb) > 1e-10) {
            // The first midpoint is 0.500045. The half kept is the one where the sign changes:
            // with Fa = −0.2 and a residual of −0.05 the lower end moves up, with +0.05 the upper
            // end comes down.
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
            // One end already meets the tolerance and is taken as the root without halving; its
            // residual then ends the loop. If both do, the lower end wins.
            const bool pontaA = std::fabs(Fa) < 1e-10;
            xi = pontaA ? xiA : xiB;
            residuo = pontaA ? Fa : Fb;
        }
        // After some tens of halvings the midpoint can no longer move. If the residual is still
        // above 1e-10 then, this count is what ends the search.
        if (++iteracoes > 1000) {
            r.mensagens = {"Solução nao encontrada"};
            return r;
        }
    }
    // Evaluates the solution again because st may belong to another point: when the lower end is
    // accepted in the first turn, the last evaluation was that of the upper end.
    F(xi);
    const double sigmaS60 = TensaoB(mat.fyd60, st.epsS);
    // This stress comes from TDimensionador itself, so it is the one stress on which both paths
    // share their code.
    const double sigmaS50 = TDimensionador::TensaoAco('A', mat.fyd50, st.epsS);
    const double sigmaLinha = TensaoB(mat.fyd60, st.epsLinhaS);
    const double b = 100.0, d = t - c;
    // The balance of forces gives what the existing tension steel does not cover: concrete plus
    // compression steel, minus that steel, minus the normal force. The last factor converts the
    // result to the stress reached by the steel being sized.
    const double omega50 = (0.85 * st.beta * xi + s.omegaLinha * sigmaLinha / mat.fyd60 -
                            s.omega * sigmaS60 / mat.fyd60 - s.nu) *
                           mat.fyd50 / sigmaS50;
    r.As = omega50 * b * d * mat.fcd / mat.fyd50;
    r.xi = xi;
    r.estado = st;
    // Only the message marks the failure; As, xi and estado stay filled in, and the comparison
    // covers them as they are.
    if (!std::isfinite(r.As)) r.mensagens = {"Solução nao encontrada"};
    return r;
}

// Iguais bit a bit (NaN igual a NaN do mesmo padrão, −0 diferente de +0).
bool Bits(double a, double b) {
    return std::bit_cast<unsigned long long>(a) == std::bit_cast<unsigned long long>(b);
}

::testing::AssertionResult MesmoEstado(const TEstadoSecao& a, const TEstadoSecao& b) {
    // Compares five fields one by one, so a new field in TEstadoSecao goes unchecked until it is
    // added here.
    if (Bits(a.epsC, b.epsC) && Bits(a.epsS, b.epsS) && Bits(a.epsLinhaS, b.epsLinhaS) &&
        Bits(a.beta, b.beta) && Bits(a.k, b.k))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "estados diferentes";
}

// Materiais de critérios válidos e de critérios absurdos (zero, negativos, infinitos).
std::vector<TMateriais> MateriaisDeTeste() {
    // Yields 8 × 4 × 5 = 160 materials in a fixed order. The tests draw from one generator across
    // the whole list, so inserting a value shifts the random cases of all the materials after it.
    std::vector<TMateriais> r;
    const double inf = std::numeric_limits<double>::infinity();
    for (double fck : {15.0, 20.0, 30.0, 50.0, 90.0, 0.0, -10.0, inf})
        for (double gamac : {1.0, 1.4, 2.0, 0.0})
            for (double gamas : {1.0, 1.15, 1.5, 0.0, inf})
                r.push_back(TMateriais::De(fck, gamac, gamas));
    return r;
}

} // namespace

TEST(FlexaoExata, ResiduoIgualAoDireto) {
    // The fixed seed repeats the same cases on each run, so a failure can be reproduced.
    std::mt19937_64 gerador(20261218);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The two neighbours of 0.2593 pin down which branch takes the limit itself. The points
    // outside the interval and the NaN check that even meaningless results coincide.
    const double pontos[] = {
        0.0001, 0.99999, 0.2593, std::nextafter(0.2593, 1.0), std::nextafter(0.2593, 0.0), 0.5, 0.0, 1.0,
        -0.1,   1.1,     nan};
    int n = 0;
    for (const TMateriais& mat : MateriaisDeTeste()) {
        for (int caso = 0; caso < 60; ++caso) {
            const double t = 10 + 40 * u(gerador), c = 1 + 5 * u(gerador);
            const double M = caso % 7 == 0 ? 0.0 : 5000 * u(gerador);
            const double N = (u(gerador) - 0.5) * 200;
            const double Acomp = 5 * u(gerador), Atrac = 5 * u(gerador);
            const TSecaoAdimensional s = TDimensionador::Adimensionalizar(mat, t, c, N, M, Acomp, Atrac);
            for (int k = 0; k < 40; ++k) {
                // The first 11 turns use the fixed points, so this limit must follow the size of
                // the array; the other 29 draw ξ between 0 and 1.
                const double xi = k < 11 ? pontos[k] : u(gerador);
                TEstadoSecao a, b;
                const double ra = TDimensionador::EquilibrioMomento(s, xi, a);
                const double rb = ResiduoDireto(s, xi, b);
                ASSERT_TRUE(Bits(ra, rb)) << "ξ " << xi << " t " << t << " M " << M;
                ASSERT_TRUE(MesmoEstado(a, b)) << "ξ " << xi;
                ++n;
            }
        }
    }
    // Guards against loops that shrink unnoticed: 160 materials × 60 sections × 40 points give
    // 384000 comparisons.
    EXPECT_GT(n, 100000);
}

TEST(FlexaoExata, SecaoIgualADireta) {
    std::mt19937_64 gerador(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    int solucoes = 0, falhas = 0;
    for (const TMateriais& mat : MateriaisDeTeste()) {
        for (int caso = 0; caso < 80; ++caso) {
            // Momentos de quase nada até fora dos domínios; normais de tração e compressão.
            const double t = 12 + 30 * u(gerador), c = 2 + 3 * u(gerador);
            // The exponent is what is drawn, so small and large moments are equally frequent: 0.5
            // gives 1000, and the range runs from 1 to 1000000. Each eleventh case has no moment
            // at all.
            const double M = std::pow(10.0, 6 * u(gerador)) * (caso % 11 == 0 ? 0.0 : 1.0);
            // Each third case spreads the normal force over ±1000, the others over ±50.
            const double N = (u(gerador) - 0.5) * (caso % 3 == 0 ? 2000 : 100);
            const double Acomp = caso % 5 == 0 ? 0.0 : 8 * u(gerador), Atrac = 8 * u(gerador);
            const TResultadoSecao a = TDimensionador::DimensionarSecao(mat, t, c, N, M, Acomp, Atrac);
            const TResultadoSecao b = SecaoDireta(mat, t, c, N, M, Acomp, Atrac);
            // The messages come first because they show which path each search took; the numbers
            // are then compared for failures too, not just for solutions.
            ASSERT_EQ(a.mensagens, b.mensagens) << "t " << t << " M " << M << " N " << N;
            ASSERT_TRUE(Bits(a.As, b.As)) << a.As << " " << b.As;
            ASSERT_TRUE(Bits(a.xi, b.xi));
            ASSERT_TRUE(MesmoEstado(a.estado, b.estado));
            (a.ok() ? solucoes : falhas)++;
        }
    }
    // Os dois caminhos foram exercitados.
    EXPECT_GT(solucoes, 1000);
    // Without these minimums the test could pass with nearly all sections falling on the same
    // side, leaving the other one unproved.
    EXPECT_GT(falhas, 1000);
}

TEST(FlexaoExata, BuscaParadaNaPontaIgualADireta) {
    // Momentos que põem a raiz em ξ = 0,0001: a busca para na ponta de baixo logo na
    // primeira volta, com o estado da ponta de cima na última avaliação.
    int naPonta = 0;
    for (const TMateriais& mat : {TMateriais::De(30, 1.4, 1.15), TMateriais::De(20, 1.0, 1.0)}) {
        for (double t : {12.0, 15.0, 20.0, 33.3}) {
            for (double Acomp : {0.0, 1.13, 2.46}) {
                const double c = 3, N = 0, Atrac = 1.96;
                // With zero moment the residual at 0.0001 is what the section resists there, and
                // that value is the moment to apply for the root to fall on this end.
                const TSecaoAdimensional s0 = TDimensionador::Adimensionalizar(mat, t, c, N, 0, Acomp, Atrac);
                TEstadoSecao st;
                const double v = TDimensionador::EquilibrioMomento(s0, 0.0001, st);
                const double d = t - c;
                for (int k = -20; k <= 20; ++k) {
                    // Multiplying by 100 d² fcd turns the dimensionless value back into a moment;
                    // with t = 12 and c = 3 the factor is 8100 fcd. The shifts of up to 2e-12 in
                    // relative terms move the residual around zero, where its sign decides between
                    // stopping and refusing.
                    const double M = v * (100.0 * d * d * mat.fcd) * (1 + k * 1e-13);
                    const TResultadoSecao a = TDimensionador::DimensionarSecao(mat, t, c, N, M, Acomp, Atrac);
                    const TResultadoSecao b = SecaoDireta(mat, t, c, N, M, Acomp, Atrac);
                    ASSERT_EQ(a.mensagens, b.mensagens) << t << " " << k;
                    ASSERT_TRUE(Bits(a.As, b.As));
                    ASSERT_TRUE(Bits(a.xi, b.xi));
                    ASSERT_TRUE(MesmoEstado(a.estado, b.estado));
                    // Counts only solutions that stopped exactly on the end. Refused moments are
                    // compared as well but do not prove that the path was taken.
                    if (a.ok() && a.xi == 0.0001) ++naPonta;
                }
            }
        }
    }
    EXPECT_GT(naPonta, 10);
}

namespace {
std::string CurtoDireto(double v) {
    // Covers −0 too, which printf would write with its sign.
    if (v == 0) return "0";
    char buf[64];
    // Fifteen significant digits hide the binary residue, so 0.1 + 0.2 gives 0.3, and trailing
    // zeros are dropped. The format changes to an exponent below 0.0001 and from 1e15 on: 0.00005
    // becomes 5e-05.
    std::snprintf(buf, sizeof buf, "%.15g", v);
    std::string s(buf);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}
} // namespace

TEST(FormatarCurtoExato, IgualAoPrintf) {
    // Os percentuais das opções (duas casas) e decimais de até quatro casas, nas bordas da
    // notação fixa e dos 15 algarismos, e valores que não são decimais curtos.
    std::vector<double> valores = {0.0001,
                                   0.00015,
                                   0.00005,
                                   0.0009999,
                                   1e-5,
                                   0.1,
                                   0.5,
                                   1,
                                   10,
                                   100,
                                   999999999999999.0,
                                   1e15,
                                   99999999999999.99,
                                   0.3,
                                   2.675,
                                   1.005,
                                   1e22,
                                   1e300,
                                   5e-324,
                                   0.1 + 0.2,
                                   1.0 / 3,
                                   std::nextafter(0.01, 1.0),
                                   4503599627370495.5};
    // Covers each hundredth from 0 to 2000; k = 12345 gives 123.45.
    for (long long k = 0; k <= 200000; ++k)
        valores.push_back(static_cast<double>(k) / 100.0);
    std::mt19937_64 gerador(42);
    for (int i = 0; i < 200000; ++i) {
        const int casas = static_cast<int>(gerador() % 7);
        // The shift of 0 to 49 bits spreads the sizes, from integers of 15 digits down to zero.
        const long long k = static_cast<long long>(gerador() % 1000000000000000ULL) >> (gerador() % 50);
        valores.push_back(static_cast<double>(k) / numero::potencias10[casas]);
        // Dropping 11 bits leaves 53, which a double holds exactly; ldexp then scales them down by
        // up to 2^59 before the rounding.
        valores.push_back(
            Arredondar(std::ldexp(static_cast<double>(gerador() >> 11), -(int)(gerador() % 60)), 2));
        // An arbitrary bit pattern reaches subnormals, huge values and non-finite ones, the latter
        // handled apart in the loop below.
        valores.push_back(std::bit_cast<double>(gerador()));
    }
    valores.push_back(std::numeric_limits<double>::infinity());
    valores.push_back(std::numeric_limits<double>::quiet_NaN());
    for (double v : valores) {
        // Um não finito não sai como o printf o escreveria ("inf", "-nan"), e sim como
        // textoNaoFinito, que nenhum leitor toma por número.
        if (!std::isfinite(v)) {
            ASSERT_EQ(FormatarCurto(v), textoNaoFinito);
            ASSERT_EQ(FormatarCurto(-v), textoNaoFinito);
            continue;
        }
        ASSERT_EQ(FormatarCurto(v), CurtoDireto(v)) << v;
        // The negative also takes the zeros of the list through −0.
        ASSERT_EQ(FormatarCurto(-v), CurtoDireto(-v)) << -v;
    }
}

namespace {
// A leitura como um laço só sobre os caracteres, com o strtod para o resto.
std::optional<double> LerDireto(std::string_view texto) {
    // Only spaces and tabs at the ends are discarded; one in the middle, as in "1 2", makes the
    // text invalid further on.
    size_t a = 0, b = texto.size();
    while (a < b && (texto[a] == ' ' || texto[a] == '\t'))
        ++a;
    while (b > a && (texto[b - 1] == ' ' || texto[b - 1] == '\t'))
        --b;
    const std::string_view t = texto.substr(a, b - a);
    if (t.empty()) return std::nullopt;
    {
        // The short path keeps the digits as an integer and divides once. "26071,59" gives
        // mantissa 2607159 with 2 decimals, hence 26071.59.
        size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
        unsigned long long mantissa = 0;
        int significativos = 0, casas = 0, separadores = 0;
        bool temDigito = false, valido = true;
        for (; i < t.size(); ++i) {
            const char c = t[i];
            if (c >= '0' && c <= '9') {
                temDigito = true;
                // Leading zeros do not count, so "0000000000000000000001" has a single significant
                // digit and stays on the short path.
                if (mantissa != 0 || c != '0') ++significativos;
                mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
                if (separadores) ++casas;
                // Leaves on the 16th significant digit without advancing i, so i never reaches the
                // end of the text and strtod takes over, even if that digit was the last. It also
                // keeps the mantissa far from overflowing.
                if (significativos > 15) break;
            } else if ((c == ',' || c == '.') && separadores == 0) {
                ++separadores;
            } else {
                // Does not refuse the text yet; it only gives up the short path, and the second
                // loop decides.
                valido = false;
                break;
            }
        }
        // Up to 15 digits and powers up to 10^22 are exact in a double, so the single division
        // rounds correctly, as strtod would. With 23 decimals that no longer holds.
        if (valido && temDigito && i == t.size() && casas <= 22) {
            double v = static_cast<double>(mantissa);
            if (casas > 0) v /= std::pow(10.0, casas);
            // Negating at the end turns "-0" into −0, which the bitwise comparison tells apart
            // from 0.
            return t[0] == '-' ? -v : v;
        }
    }
    // strtod needs a terminated text, which a string_view does not guarantee, and the copy also
    // allows the comma to be replaced.
    std::string s(t);
    bool temDigito = false;
    int separadores = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char& c = s[i];
        if (c >= '0' && c <= '9') {
            temDigito = true;
        } else if (c == ',' || c == '.') {
            c = '.';
            if (++separadores > 1) return std::nullopt;
        } else if (!((c == '-' || c == '+') && i == 0)) {
            // Refusing letters here matters because strtod by itself would accept "1e5", "inf",
            // "nan" and "0x10".
            return std::nullopt;
        }
    }
    if (!temDigito) return std::nullopt;
    char* fim = nullptr;
    const double v = std::strtod(s.c_str(), &fim);
    // The whole text must have been consumed, and a run of digits too large for a double, which
    // strtod turns into infinity, is not a number either.
    if (fim != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}
} // namespace

TEST(LerNumeroExato, IgualAoLacoDireto) {
    std::vector<std::string> textos = {"",
                                       " ",
                                       ",",
                                       ".",
                                       "-",
                                       "+",
                                       "-,",
                                       "0",
                                       "-0",
                                       "+0,0",
                                       "26071,59",
                                       "15,0000",
                                       " 1,40\t",
                                       "1,2,3",
                                       "1.5",
                                       "1,",
                                       ",5",
                                       "-,5",
                                       "12a",
                                       "1-2",
                                       "--1",
                                       "+-1",
                                       "123456789012345",
                                       "1234567890123456",
                                       "0000000000000000000001",
                                       "0,0000000000000000000001",
                                       "0,00000000000000000000001",
                                       "999999999999999,9",
                                       "99999999999999,9",
                                       "1e5",
                                       "inf",
                                       "nan",
                                       "0x10",
                                       "1 2"};
    std::mt19937_64 gerador(99);
    // The repeated zeros favour leading zeros and long decimals. The draw uses sizeof minus 1 so
    // that the terminator is never picked.
    const char alfabeto[] = "0000123456789,.-+ \tx";
    for (int i = 0; i < 300000; ++i) {
        std::string s;
        // Lengths from 0 to 27 fall on both sides of the 15 significant digits and of the 22
        // decimals.
        const int n = static_cast<int>(gerador() % 28);
        // Metade só com algarismos e um separador: o caminho curto e a borda dos 15 algarismos.
        const bool numerico = i % 2 == 0;
        for (int k = 0; k < n; ++k)
            s += numerico ? "0123456789"[gerador() % 10] : alfabeto[gerador() % (sizeof alfabeto - 1)];
        // The position is always before some digit, so the separator never ends the text here;
        // "1," in the fixed list covers that case.
        if (numerico && n > 0 && gerador() % 2) s.insert(gerador() % s.size(), 1, gerador() % 2 ? ',' : '.');
        if (numerico && gerador() % 3 == 0) s.insert(0, 1, '-');
        textos.push_back(s);
    }
    for (const std::string& s : textos) {
        const auto a = LerNumero(s), b = LerDireto(s);
        // Must come before the values are read: once both sides agree on having one, testing a is
        // enough to dereference b too.
        ASSERT_EQ(a.has_value(), b.has_value()) << "\"" << s << "\"";
        if (a) {
            ASSERT_TRUE(Bits(*a, *b)) << "\"" << s << "\"";
        }
    }
}
