#pragma once
// Números como o usuário os vê: vírgula decimal em qualquer locale, arredondamento de
// pessoa (metade para longe do zero, sobre o valor decimal exato do double).
#include <optional>
#include <string>
#include <string_view>

namespace tervo {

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

// "Formatar com N casas e ler de volta": o arredondamento que os resultados recebem antes de
// seguir para a etapa seguinte.
double Arredondar(double valor, int casas);

// Notação científica com vírgula decimal e `casas` casas na mantissa: 1.234e-16 com 2
// casas -> "1,23e-16" (independente do locale).
std::string FormatarCientifico(double valor, int casas);

// Forma decimal mais curta (até 15 algarismos significativos), vírgula decimal:
// 3.5 -> "3,5", 12.34 -> "12,34", 0 -> "0".
std::string FormatarCurto(double valor);

} // namespace tervo
