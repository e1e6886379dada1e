#include "calculo/Numero.h"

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

  private:
    static inline const locale_t c_ = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    locale_t anterior_;
};

constexpr double potencias10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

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

// Inteiro k = |valor|·10^casas arredondado (metade para longe do zero), quando isso pode
// ser decidido com segurança em aritmética de double; senão -1.
long long InteiroRapido(double absoluto, int casas) {
    if (casas < 0 || casas > 12) return -1;
    double y = absoluto * potencias10[casas];
    if (!(y < 4.0e15)) return -1;
    double piso = std::floor(y);
    double f = y - piso;
    // Perto de um empate o produto pode ter errado de lado: caminho exato.
    if (std::fabs(f - 0.5) < 1e-6) return -1;
    return static_cast<long long>(f > 0.5 ? piso + 1.0 : piso);
}

Digitos DigitosArredondados(double absoluto, int casas) {
    long long k = InteiroRapido(absoluto, casas);
    if (k < 0) return DigitosExatos(absoluto, casas);
    std::string todos = std::to_string(k);
    if (todos.size() <= static_cast<size_t>(casas))
        todos.insert(todos.begin(), static_cast<size_t>(casas) + 1 - todos.size(), '0');
    Digitos r;
    r.inteira = todos.substr(0, todos.size() - static_cast<size_t>(casas));
    r.fracao = todos.substr(todos.size() - static_cast<size_t>(casas));
    return r;
}

bool SoZeros(const Digitos& d) {
    for (char c : d.inteira)
        if (c != '0') return false;
    for (char c : d.fracao)
        if (c != '0') return false;
    return true;
}

} // namespace

std::string FormatarNumero(double valor, int casas) {
    if (std::isnan(valor)) return "NaN";
    if (std::isinf(valor)) return valor > 0 ? "INF" : "-INF";
    Digitos d = DigitosArredondados(std::fabs(valor), casas);
    std::string s;
    if (valor < 0 && !SoZeros(d)) s += '-';
    s += d.inteira;
    if (casas > 0) {
        s += ',';
        s += d.fracao;
    }
    return s;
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
    std::string s(texto.substr(a, b - a));
    if (s.empty()) return std::nullopt;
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
    const NumericoC c;
    char* fim = nullptr;
    double v = std::strtod(s.c_str(), &fim);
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

double Arredondar(double valor, int casas) {
    if (!std::isfinite(valor)) return valor;
    long long k = InteiroRapido(std::fabs(valor), casas);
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

std::string FormatarCurto(double valor) {
    if (valor == 0) return "0";
    char buf[64];
    const NumericoC c;
    std::snprintf(buf, sizeof buf, "%.15g", valor);
    std::string s(buf);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::string FormatarCientifico(double valor, int casas) {
    if (!std::isfinite(valor)) return std::isnan(valor) ? "NaN" : (valor < 0 ? "-inf" : "inf");
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, casas);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

} // namespace tervo
