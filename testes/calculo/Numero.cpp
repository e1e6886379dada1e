#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calculo/Numero.h"

using namespace tervo;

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
                                                    {std::numeric_limits<double>::infinity(), "inf"},
                                                    {std::nan(""), "NaN"}};
    for (const auto& [v, esperado] : casos)
        EXPECT_EQ(FormatarCientifico(v, 2), esperado) << v;
}
