#include "calculo/Numero.h"

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <locale.h>

namespace tervo {
namespace {

// O Qt aplica o locale do sistema (setlocale(LC_ALL, "")) ao criar a aplicação; num
// desktop em pt_BR o printf passaria a escrever vírgula e o strtod a parar no ponto.
// As conversões deste arquivo usam sempre o "C" numérico, só na thread e só enquanto
// convertem.
class NumericoC {
  public:
    NumericoC() : anterior_(c_ ? uselocale(c_) : nullptr) {}
    ~NumericoC() {
        if (anterior_) uselocale(anterior_);
    }
    NumericoC(const NumericoC&) = delete;
    NumericoC& operator=(const NumericoC&) = delete;

    // O "C" numérico para as conversões _l, sem trocar o locale da thread.
    static locale_t Locale() { return c_; }

  private:
    static inline const locale_t c_ = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    locale_t anterior_;
};

using numero::InteiroRapido;
using numero::potencias10;
// 10^0 a 10^22: todas exatas em double.
constexpr double potencias10Exatas[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Dígitos de |valor| arredondado a `casas` decimais, sem separador: devolve a parte
// inteira e a fracionária como texto. Empates vão para longe do zero.
struct Digitos {
    std::string inteira;
    std::string fracao;
};

// Soma 1 ao número decimal escrito em `d` (só dígitos).
void Incrementar(std::string& d) {
    int i = static_cast<int>(d.size()) - 1;
    while (i >= 0) {
        if (d[i] == '9') {
            d[i] = '0';
            --i;
        } else {
            ++d[i];
            return;
        }
    }
    d.insert(d.begin(), '1');
}

// Caminho exato: a glibc imprime o valor decimal exato do double com precisão suficiente.
Digitos DigitosExatos(double absoluto, int casas) {
    // 1100 casas cobrem a expansão exata de qualquer double.
    std::vector<char> buf(1500);
    const NumericoC c;
    int n = std::snprintf(buf.data(), buf.size(), "%.*f", 1100, absoluto);
    std::string s(buf.data(), static_cast<size_t>(n));
    size_t ponto = s.find('.');
    std::string inteira = s.substr(0, ponto);
    std::string fracao = s.substr(ponto + 1);
    std::string mantida = fracao.substr(0, static_cast<size_t>(casas));
    bool arredondaParaCima = fracao[static_cast<size_t>(casas)] >= '5';
    std::string todos = inteira + mantida;
    if (arredondaParaCima) Incrementar(todos);
    Digitos r;
    r.inteira = todos.substr(0, todos.size() - static_cast<size_t>(casas));
    r.fracao = todos.substr(todos.size() - static_cast<size_t>(casas));
    return r;
}

constexpr unsigned long long potencias5[] = {1ull,       5ull,        25ull,       125ull,    625ull,
                                             3125ull,    15625ull,    78125ull,    390625ull, 1953125ull,
                                             9765625ull, 48828125ull, 244140625ull};

// O mesmo k em aritmética inteira exata, para os casos perto do empate que InteiroRapido
// recusa (casas 0..12, produto abaixo de 4e15): |valor| = M·2^e, então
// |valor|·10^casas = M·5^casas·2^(e+casas), com M·5^casas < 2^81.
long long InteiroExato(double absoluto, int casas) {
    const auto bits = std::bit_cast<unsigned long long>(absoluto);
    const int expoente = static_cast<int>((bits >> 52) & 0x7ff);
    const unsigned long long fracao = bits & ((1ull << 52) - 1);
    const unsigned long long mantissa = expoente == 0 ? fracao : fracao | (1ull << 52);
    const int e = expoente == 0 ? -1074 : expoente - 1075;
    const unsigned __int128 n = static_cast<unsigned __int128>(mantissa) * potencias5[casas];
    const int deslocamento = -(e + casas);
    if (deslocamento <= 0) return static_cast<long long>(n << -deslocamento); // inteiro
    if (deslocamento >= 128) return 0;                                        // abaixo de 2^-46
    const unsigned __int128 q = n >> deslocamento;
    const unsigned __int128 resto = n - (q << deslocamento);
    const unsigned __int128 metade = static_cast<unsigned __int128>(1) << (deslocamento - 1);
    return static_cast<long long>(q) + (resto >= metade ? 1 : 0);
}

// k exato, ou -1 fora do alcance das duas contas.
long long InteiroArredondado(double absoluto, int casas) {
    const long long k = InteiroRapido(absoluto, casas);
    return k == -2 ? InteiroExato(absoluto, casas) : k;
}

bool SoZeros(const Digitos& d) {
    for (char c : d.inteira)
        if (c != '0') return false;
    for (char c : d.fracao)
        if (c != '0') return false;
    return true;
}

// O caminho curto de LerNumero sobre o texto sem brancos nas pontas (não vazio): sinal
// opcional, algarismos com no máximo um separador, até 15 algarismos significativos (os zeros
// à esquerda não contam) e até 22 casas. Fora disso devolve false e o caminho do strtod decide.
bool LeituraCurta(std::string_view t, double& valor) {
    const char* p = t.data();
    const char* const fim = p + t.size();
    if (*p == '-' || *p == '+') ++p;
    unsigned long long mantissa = 0;
    int significativos = 0, casas = 0;
    const char* const inicio = p;
    auto algarismos = [&](bool fracao) {
        for (; p < fim; ++p) {
            const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
            if (d > 9) break;
            mantissa = mantissa * 10 + d;
            significativos += mantissa != 0;
            casas += fracao;
            if (significativos > 15) return false;
        }
        return true;
    };
    if (!algarismos(false)) return false;
    const bool temInteira = p != inicio;
    bool temFracao = false;
    if (p < fim && (*p == ',' || *p == '.')) {
        const char* const separador = ++p;
        if (!algarismos(true)) return false;
        temFracao = p != separador;
    }
    if (p != fim || !(temInteira || temFracao) || casas > 22) return false;
    double v = static_cast<double>(mantissa);
    if (casas > 0) v /= potencias10Exatas[casas];
    valor = t[0] == '-' ? -v : v;
    return true;
}

} // namespace

std::string FormatarNumero(double valor, int casas) {
    if (!std::isfinite(valor)) return textoNaoFinito;
    const long long k = InteiroArredondado(std::fabs(valor), casas);
    if (k < 0) {
        Digitos d = DigitosExatos(std::fabs(valor), casas);
        std::string s;
        if (valor < 0 && !SoZeros(d)) s += '-';
        s += d.inteira;
        if (casas > 0) {
            s += ',';
            s += d.fracao;
        }
        return s;
    }
    // Algarismos de k de trás para a frente: as `casas` últimas depois da vírgula e ao
    // menos um na parte inteira.
    char buf[40];
    char* const fim = buf + sizeof buf;
    char* p = fim;
    auto resto = static_cast<unsigned long long>(k);
    for (int i = 0; i < casas; ++i) {
        *--p = static_cast<char>('0' + resto % 10);
        resto /= 10;
    }
    if (casas > 0) *--p = ',';
    do {
        *--p = static_cast<char>('0' + resto % 10);
        resto /= 10;
    } while (resto != 0);
    if (valor < 0 && k != 0) *--p = '-';
    return std::string(p, static_cast<size_t>(fim - p));
}

std::string FormatarFixo(double valor, int largura, int casas) {
    std::string s = FormatarNumero(valor, casas);
    if (static_cast<int>(s.size()) < largura)
        s.insert(s.begin(), static_cast<size_t>(largura) - s.size(), ' ');
    return s;
}

std::optional<double> LerNumero(std::string_view texto) {
    size_t a = 0, b = texto.size();
    while (a < b && (texto[a] == ' ' || texto[a] == '\t'))
        ++a;
    while (b > a && (texto[b - 1] == ' ' || texto[b - 1] == '\t'))
        --b;
    const std::string_view t = texto.substr(a, b - a);
    if (t.empty()) return std::nullopt;
    // Caminho curto: até 15 algarismos significativos e até 22 casas. Mantissa e 10^casas
    // são exatas em double e a divisão IEEE arredonda corretamente, como o strtod.
    if (double v; LeituraCurta(t, v)) return v;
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
        } else if ((c == '-' || c == '+') && i == 0) {
        } else {
            return std::nullopt;
        }
    }
    if (!temDigito) return std::nullopt;
    // strtod com "C" numérico: o separador já foi trocado por ponto e não há expoente.
    errno = 0;
    char* fim = nullptr;
    const locale_t c = NumericoC::Locale();
    double v = c ? strtod_l(s.c_str(), &fim, c) : std::strtod(s.c_str(), &fim);
    if (fim != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<long long> LerInteiro(std::string_view texto) {
    size_t a = 0, b = texto.size();
    while (a < b && (texto[a] == ' ' || texto[a] == '\t'))
        ++a;
    while (b > a && (texto[b - 1] == ' ' || texto[b - 1] == '\t'))
        --b;
    std::string_view s = texto.substr(a, b - a);
    if (s.empty()) return std::nullopt;
    size_t i = 0;
    bool negativo = false;
    if (s[0] == '-' || s[0] == '+') {
        negativo = s[0] == '-';
        i = 1;
    }
    if (i == s.size() || s.size() - i > 15) return std::nullopt;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return negativo ? -v : v;
}

double numero::ArredondarDevagar(double valor, int casas) {
    long long k = InteiroArredondado(std::fabs(valor), casas);
    if (k >= 0) {
        if (k == 0) return 0.0;
        // k/10^casas por divisão IEEE é o double mais próximo do texto decimal, o mesmo
        // que a leitura do texto formatado daria.
        double r = static_cast<double>(k) / potencias10[casas];
        return valor < 0 ? -r : r;
    }
    auto lido = LerNumero(FormatarNumero(valor, casas));
    return lido ? *lido + 0.0 : valor;
}

namespace {
// Caminho curto de FormatarCurto: o valor é o double mais próximo de um decimal k/10^c com
// c ≤ 4 e k < 10^15. Com até 15 algarismos significativos o %.15g devolve exatamente esse
// decimal (a distância ao double é menor que meia unidade do 15º algarismo), em notação
// fixa (10^-4 ≤ valor < 10^15), sem os zeros finais. Devolve false fora desses casos.
bool FormatarCurtoDecimal(double valor, std::string& s) {
    const double absoluto = std::fabs(valor);
    for (int casas = 0; casas <= 4; ++casas) {
        const long long k = InteiroRapido(absoluto, casas);
        if (k < 1 || k >= 1000000000000000LL) continue;
        if (static_cast<double>(k) / potencias10[casas] != absoluto) continue;
        char buf[24];
        char* const fim = buf + sizeof buf;
        char* p = fim;
        auto resto = static_cast<unsigned long long>(k);
        int fracao = casas;
        // Zeros finais da fração não aparecem.
        while (fracao > 0 && resto % 10 == 0) {
            resto /= 10;
            --fracao;
        }
        for (int i = 0; i < fracao; ++i) {
            *--p = static_cast<char>('0' + resto % 10);
            resto /= 10;
        }
        if (fracao > 0) *--p = ',';
        do {
            *--p = static_cast<char>('0' + resto % 10);
            resto /= 10;
        } while (resto != 0);
        if (valor < 0) *--p = '-';
        s.assign(p, static_cast<size_t>(fim - p));
        return true;
    }
    return false;
}
} // namespace

std::string FormatarCurto(double valor) {
    if (valor == 0) return "0";
    if (!std::isfinite(valor)) return textoNaoFinito;
    if (std::string s; FormatarCurtoDecimal(valor, s)) return s;
    char buf[64];
    const NumericoC c;
    std::snprintf(buf, sizeof buf, "%.15g", valor);
    std::string s(buf);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::string FormatarCientifico(double valor, int casas) {
    if (!std::isfinite(valor)) return textoNaoFinito;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, casas);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

} // namespace tervo
