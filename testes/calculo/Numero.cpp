/*
 * Checks the conversions between doubles and decimal text with a comma against slower, independent
 * references. Small tables pin rounding, padding, refused text and non-finite output, then two
 * bulk tests run constructed and random values. Formatting is compared with a text built from the
 * 1100-decimal expansion of snprintf, rounding with the number LerNumero reads back from that
 * text, and LerNumero itself bit by bit with strtod. The bulk tests count every mismatch but print
 * only the first ten, and their generators have fixed seeds, so a failing value comes back on the
 * next run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calculo/Numero.h"
#include "calculo/Par.h"

using namespace tervo;

// Ties are decided on the value the double really holds. 0.125 is stored exactly, so at two places
// it moves away from zero to 0,13, and -0.125 to -0,13; 2.675 is stored slightly below the tie and
// gives 2,67. The minus sign disappears when the rounded digits are all zero, as with -0.001.
TEST(FormatarNumero, ArredondaComoPessoaNoValorExato) {
    struct Caso {
        double v;
        int casas;
        const char* texto;
    } casos[] = {
        {264.5, 0, "265"},
        {2.15625, 4, "2,1563"},
        {0.125, 2, "0,13"},
        {-0.125, 2, "-0,13"},
        {-0.001, 2, "0,00"},
        {-0.0, 2, "0,00"},
        {26071.594, 2, "26071,59"},
        {1.005, 2, "1,00"}, // 1.005 é 1.00499999999999989... em double
        {2.675, 2, "2,67"},
        {0.5, 0, "1"},
        {1e20, 2, "100000000000000000000,00"},
        {3.0, 0, "3"},
        {15.0, 4, "15,0000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatarNumero(c.v, c.casas), c.texto) << c.v;
}

TEST(FormatarNumero, FixoMantemBrancos) {
    EXPECT_EQ(FormatarFixo(3.3, 10, 2), "      3,30");
    EXPECT_EQ(FormatarFixo(2.15, 10, 2), "      2,15");
}

TEST(LerNumero, VirgulaOuPonto) {
    EXPECT_DOUBLE_EQ(*LerNumero("3,50"), 3.5);
    EXPECT_DOUBLE_EQ(*LerNumero(" 3.5 "), 3.5);
    EXPECT_DOUBLE_EQ(*LerNumero("-2"), -2);
    for (const char* ruim : {"", ",", "abc", "1,2,3", "1e5", "--1", "1-"})
        EXPECT_FALSE(LerNumero(ruim)) << ruim;
}

TEST(Arredondar, IgualALerOTextoFormatado) {
    for (double v : {0.12345, 2.15625, 1.005, -7.77777, 123456.789, 0.00004, 0.00005, 264.5, -0.0000001}) {
        for (int casas : {0, 2, 4, 6}) {
            double esperado = *LerNumero(FormatarNumero(v, casas));
            EXPECT_EQ(Arredondar(v, casas), esperado) << v << " " << casas;
        }
    }
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the loop above cannot notice a negative zero; the
    // sign bit has to be tested separately.
    EXPECT_FALSE(std::signbit(Arredondar(-0.001, 2)));
}

TEST(FormatarCurto, MenorFormaDecimal) {
    EXPECT_EQ(FormatarCurto(3.5), "3,5");
    EXPECT_EQ(FormatarCurto(12.34), "12,34");
    EXPECT_EQ(FormatarCurto(0), "0");
    EXPECT_EQ(FormatarCurto(4.71), "4,71");
}

TEST(FormatarCientifico, VirgulaEmQualquerLocale) {
    const std::pair<double, const char*> casos[] = {{1.2345e-16, "1,23e-16"},
                                                    {7.361133714908461e-10, "7,36e-10"},
                                                    {0.0, "0,00e+00"},
                                                    {-2.5e3, "-2,50e+03"},
                                                    {std::numeric_limits<double>::infinity(), textoNaoFinito},
                                                    {std::nan(""), textoNaoFinito}};
    for (const auto& [v, esperado] : casos)
        EXPECT_EQ(FormatarCientifico(v, 2), esperado) << v;
}

namespace {

// Referência: o valor decimal exato do double impresso pela glibc com 1100 casas (a
// expansão inteira de qualquer double), arredondado pelo algarismo seguinte.
std::string FormatarPorExpansaoExata(double valor, int casas) {
    // The largest double has 309 integer digits; with the point, 1100 decimals and the terminator
    // that makes 1411 characters, so the text is not cut.
    std::vector<char> buf(1500);
    std::snprintf(buf.data(), buf.size(), "%.*f", 1100, std::fabs(valor));
    std::string s(buf.data());
    const size_t ponto = s.find('.');
    std::string todos = s.substr(0, ponto) + s.substr(ponto + 1, static_cast<size_t>(casas));
    if (s[ponto + 1 + static_cast<size_t>(casas)] >= '5') {
        size_t i = todos.size();
        while (i > 0 && todos[i - 1] == '9')
            todos[--i] = '0';
        if (i == 0)
            todos.insert(todos.begin(), '1');
        else
            ++todos[i - 1];
    }
    const bool zero = todos.find_first_not_of('0') == std::string::npos;
    std::string r = valor < 0 && !zero ? "-" : "";
    r += todos.substr(0, todos.size() - static_cast<size_t>(casas));
    if (casas > 0) {
        r += ',';
        r += todos.substr(todos.size() - static_cast<size_t>(casas));
    }
    return r;
}

} // namespace

// O arredondamento decide empates em aritmética inteira exata: ele tem de dar, em todo
// valor, o mesmo texto da expansão decimal exata, e Arredondar o mesmo double da leitura
// desse texto. Empates construídos (decimais terminados em 5, frações binárias como
// 9,84375 e 2,15625, os doubles vizinhos de cada um, a divisa do produto 4e15) e valores
// aleatórios de todas as grandezas.
TEST(FormatarNumero, EmpatesIguaisAExpansaoExata) {
    std::vector<std::pair<double, int>> valores;
    // Adds six values: v, its next double towards zero and its next double towards 1e300, each
    // with both signs. For the largest double the second step also goes down, since 1e300 lies
    // below it, so no infinity enters through here.
    auto comVizinhos = [&](double v, int casas) {
        for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)})
            for (double s : {w, -w})
                valores.emplace_back(s, casas);
    };
    for (int casas = 0; casas <= 12; ++casas) {
        const double p = std::pow(10.0, casas);
        for (long long k : {0LL, 1LL, 2LL, 9LL, 99LL, 314LL, 2156LL, 98437LL, 999999LL, 123456789LL,
                            3999999999999LL, 399999999999999LL, 4000000000000000LL})
            for (double v : {(static_cast<double>(k) + 0.5) / p, static_cast<double>(k) / p})
                comVizinhos(v, casas);
        for (int k = 0; k < 400; ++k) {
            // O texto decimal "k,...5" com casas+1 casas, lido como o leitor lê.
            const std::string t = std::to_string(k * 7919 + 13) + "5";
            // Puts the comma so that casas + 1 decimals remain and the last one is the 5. For k =
            // 0 the digits are "135": with casas = 1 the text is "1,35", with casas = 4 it is
            // "0,00135".
            std::string d = t.size() > static_cast<size_t>(casas + 1)
                                ? t.substr(0, t.size() - static_cast<size_t>(casas + 1)) + "," +
                                      t.substr(t.size() - static_cast<size_t>(casas + 1))
                                : "0," + std::string(static_cast<size_t>(casas + 1) - t.size(), '0') + t;
            comVizinhos(*LerNumero(d), casas);
        }
        // Frações binárias: n/2^q, exatas, empates quando q = casas + 1 (e vizinhas).
        for (int q = 1; q <= 20; ++q)
            for (int n = 1; n < 300; n += 2)
                comVizinhos(std::ldexp(static_cast<double>(n), -q), casas);
        comVizinhos(4.0e15 / p, casas);
    }
    std::mt19937_64 gerador(20261218);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> expoente(-12, 16), casas(0, 14);
    for (int i = 0; i < 30000; ++i)
        valores.emplace_back((i % 2 ? -1 : 1) * mantissa(gerador) * std::pow(10.0, expoente(gerador)),
                             casas(gerador));
    for (double v : {5e-324, 1e-300, 1.7976931348623157e308, 1e20, 0.0})
        for (int c = 0; c <= 14; ++c)
            comVizinhos(v, c);

    for (double v : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        valores.emplace_back(v, 4);

    int diferentes = 0;
    for (size_t k = 0; k < valores.size(); ++k) {
        const auto& [v, c] = valores[k];
        const double arredondado = Arredondar(v, c);
        // Infinity and NaN skip the text comparison because their printed form has no decimal
        // point for the reference to split at; they still go through the pair comparison below.
        if (std::isfinite(v)) {
            const std::string esperado = FormatarPorExpansaoExata(v, c);
            const std::string obtido = FormatarNumero(v, c);
            if (obtido != esperado && ++diferentes <= 10) ADD_FAILURE() << v << " " << c << ": " << obtido;
            const double lido = *LerNumero(esperado) + 0.0;
            // Comparing bits rather than values also tells 0.0 from -0.0, and in the pair check it
            // lets a NaN match itself.
            if (std::bit_cast<uint64_t>(arredondado) != std::bit_cast<uint64_t>(lido) && ++diferentes <= 10)
                ADD_FAILURE() << "Arredondar " << v << " " << c << ": " << arredondado << " != " << lido;
        }
        // Aos pares, com o valor seguinte (de outra grandeza, às vezes perto de um empate) ao lado.
        const double outro = valores[(k + 1) % valores.size()].first;
        const Par par = ArredondarPar(Par{v, outro}, c);
        const double esperadoOutro = Arredondar(outro, c);
        if ((std::bit_cast<uint64_t>(par[0]) != std::bit_cast<uint64_t>(arredondado) ||
             std::bit_cast<uint64_t>(par[1]) != std::bit_cast<uint64_t>(esperadoOutro)) &&
            ++diferentes <= 10)
            ADD_FAILURE() << "ArredondarPar " << v << ", " << outro << " " << c << ": " << par[0] << ", "
                          << par[1];
    }
    EXPECT_EQ(diferentes, 0) << "de " << valores.size() << " valores";
}

// A leitura curta (mantissa inteira dividida por 10^casas) tem de dar os bits do strtod em
// todo texto: poucos e muitos algarismos, zeros à esquerda, muitas casas, sinais.
TEST(LerNumero, MesmosBitsQueOStrtod) {
    std::mt19937_64 gerador(181226);
    std::uniform_int_distribution<int> algarismo(0, 9), quantos(0, 19), sinal(0, 3);
    int diferentes = 0;
    for (int k = 0; k < 100000; ++k) {
        std::string inteira, fracao;
        for (int i = quantos(gerador); i > 0; --i)
            inteira += static_cast<char>('0' + algarismo(gerador));
        // One text in three has no decimals; the others have up to 19, or up to 27 when k is a
        // multiple of 7. When k is a multiple of 5 only the last decimal is drawn and the ones
        // before it are zeros.
        const int casas = k % 3 == 0 ? 0 : quantos(gerador) + (k % 7 == 0 ? 8 : 0);
        for (int i = 0; i < casas; ++i)
            fracao += static_cast<char>('0' + (k % 5 == 0 && i < casas - 1 ? 0 : algarismo(gerador)));
        // With no digits at all there would be no number to read, so a single zero is put in.
        if (inteira.empty() && fracao.empty()) inteira.push_back('0');
        const int s = sinal(gerador);
        const std::string prefixo = s == 0 ? "-" : s == 1 ? "+" : "";
        std::string ponto = prefixo;
        ponto += inteira;
        if (casas > 0 || k % 11 == 0) ponto += '.';
        ponto += fracao;
        std::string virgula = ponto;
        std::replace(virgula.begin(), virgula.end(), '.', ',');
        const double esperado = std::strtod(ponto.c_str(), nullptr);
        const auto lido = LerNumero(virgula);
        if ((!lido || std::bit_cast<uint64_t>(*lido) != std::bit_cast<uint64_t>(esperado)) &&
            ++diferentes <= 10)
            ADD_FAILURE() << virgula;
    }
    EXPECT_EQ(diferentes, 0);
}
