#pragma once
// Números como o usuário os vê: vírgula decimal em qualquer locale, arredondamento de
// pessoa (metade para longe do zero, sobre o valor decimal exato do double).
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace tervo {

// O que os formatadores escrevem no lugar de um NaN ou infinito. Nenhum resultado devia
// chegar aqui (as faixas dos campos e as paradas do cálculo os barram), mas, se chegar, o
// texto não passa por número: "INF UM" num relatório de cliente parecia um valor.
inline constexpr const char* textoNaoFinito = "(não finito)";

// Formata com `casas` decimais (0 a 6, e mais se preciso), vírgula decimal, sem brancos à
// esquerda. Um valor que arredonda para zero sai sem sinal ("0,00").
std::string FormatarNumero(double valor, int casas);

// Como printf("%<largura>.<casas>f") com vírgula decimal: alinhado à direita, brancos à
// esquerda mantidos ("      3,30" para 3.3 em 10 colunas com 2 casas).
std::string FormatarFixo(double valor, int largura, int casas);

// Lê um texto numérico: vírgula ou ponto decimal, sinal opcional, brancos nas pontas
// tolerados. Texto vazio, só vírgula ou com lixo dá nullopt.
std::optional<double> LerNumero(std::string_view texto);

// Lê um inteiro decimal (brancos nas pontas tolerados); nullopt se não for um inteiro.
std::optional<long long> LerInteiro(std::string_view texto);

namespace numero {

// 2^52: somado e tirado de um y em [0, 2^52), deixa o inteiro mais próximo de y.
inline constexpr double dois52 = 4503599627370496.0;

inline constexpr double potencias10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

// Inteiro k = |valor|·10^casas arredondado (metade para longe do zero), quando isso pode
// ser decidido com segurança em aritmética de double; -2 perto de um empate; -1 fora do
// alcance (casas > 12 ou produto grande demais). O produto y está a meio ulp do valor
// exato e, abaixo de 2^52, 0,5 é múltiplo do ulp: uma fração calculada diferente de 0,5
// está do mesmo lado de 0,5 que a exata. O k vem como double (um inteiro exato).
inline double InteiroRapidoReal(double absoluto, int casas) {
    if (casas < 0 || casas > 12) return -1;
    const double y = absoluto * potencias10[casas];
    if (!(y < 4.0e15)) return -1;
    // 0 <= y < 2^52: somar e tirar 2^52 dá o inteiro mais próximo de y (no empate, o par),
    // e f = y − r, em [−0,5; 0,5], é exato. Longe do empate r é o arredondamento procurado;
    // 0,5 − |f| é a distância ao empate, a mesma |piso − y + 0,5| que a fração daria.
    const double r = (y + dois52) - dois52;
    const double f = y - r;
    // Perto de um empate o produto pode ter errado de lado: caminho exato.
    if (0.5 - std::fabs(f) < 1e-6) return -2;
    return r;
}

inline long long InteiroRapido(double absoluto, int casas) {
    return static_cast<long long>(InteiroRapidoReal(absoluto, casas));
}

// Arredondar fora do caminho rápido: perto de um empate ou fora do alcance dele.
double ArredondarDevagar(double valor, int casas);

} // namespace numero

// "Formatar com N casas e ler de volta": o arredondamento que os resultados recebem antes de
// seguir para a etapa seguinte. O caminho rápido fica no cabeçalho: os laços da análise o
// chamam milhares de vezes.
inline double Arredondar(double valor, int casas) {
    if (!std::isfinite(valor)) return valor;
    const double k = numero::InteiroRapidoReal(std::fabs(valor), casas);
    if (k >= 0) {
        if (k == 0) return 0.0;
        // k/10^casas por divisão IEEE é o double mais próximo do texto decimal, o mesmo
        // que a leitura do texto formatado daria.
        const double r = k / numero::potencias10[casas];
        return valor < 0 ? -r : r;
    }
    return numero::ArredondarDevagar(valor, casas);
}

// Notação científica com vírgula decimal e `casas` casas na mantissa: 1.234e-16 com 2
// casas -> "1,23e-16" (independente do locale).
std::string FormatarCientifico(double valor, int casas);

// Forma decimal mais curta (até 15 algarismos significativos), vírgula decimal:
// 3.5 -> "3,5", 12.34 -> "12,34", 0 -> "0".
std::string FormatarCurto(double valor);

} // namespace tervo
