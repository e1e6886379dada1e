/*
 * Parses a JSON text by recursive descent into a tree of JValor nodes. Ler starts at Valor, which
 * picks a method by the first character; Lista and Objeto call Valor again for their contents. All
 * of them advance the same cursor, p_, and each starts with it on the first character of its own
 * piece. A failure is recorded once, by Falha, and then travels up as false until Ler turns it
 * into nullopt. The cursor is not rewound, so each document needs a new LeitorJson.
 */
#pragma once
// Leitor JSON estrito e pequeno, só para os testes: aceita exatamente a gramática do
// RFC 8259 (sem vírgula sobrando, sem NaN, escapes válidos, UTF-8 cru nos textos).
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervo::teste {

// One node of the tree. The tag tipo says which member holds the value; the others stay at their
// defaults, so check it before reading b, n, s, itens or campos.
struct JValor {
    enum Tipo { nulo, logico, numero, texto, lista, objeto } tipo = nulo;
    bool b = false;
    double n = 0;
    std::string s;
    std::vector<JValor> itens;
    std::vector<std::pair<std::string, JValor>> campos; // na ordem do documento

    // Returns nullptr for a missing key and also for a node that is not an object, since campos is
    // then empty. With a repeated key the first one wins. The pointer aims into campos and dies
    // with the node or when campos changes.
    const JValor* operator[](std::string_view chave) const {
        for (const auto& [k, v] : campos)
            if (k == chave) return &v;
        return nullptr;
    }
};

class LeitorJson {
  public:
    // Keeps a view and copies nothing, so the text must outlive the call to Ler. The resulting
    // tree owns its strings.
    explicit LeitorJson(std::string_view t) : t_(t) {}

    // O documento inteiro; nullopt (e `erro`) quando não é JSON válido.
    std::optional<JValor> Ler() {
        JValor v;
        Brancos();
        if (!Valor(v)) return std::nullopt;
        Brancos();
        if (p_ != t_.size()) return Falha("conteúdo depois do valor");
        return v;
    }
    std::string erro;

  private:
    // Returns nullopt so that Ler can return the call directly; the bool methods discard it with
    // the comma operator and give false. The position is a zero-based byte offset.
    std::nullopt_t Falha(const std::string& m) {
        erro = m + " na posição " + std::to_string(p_);
        return std::nullopt;
    }
    void Brancos() {
        while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\n' || t_[p_] == '\r' || t_[p_] == '\t'))
            ++p_;
    }
    // Moves the cursor only on a match, which lets Valor try the three words in turn from the same
    // place. Near the end substr gives a shorter piece, which simply differs.
    bool Literal(std::string_view w) {
        if (t_.substr(p_, w.size()) != w) return false;
        p_ += w.size();
        return true;
    }
    bool Valor(JValor& v) {
        if (p_ >= t_.size()) return (Falha("fim inesperado"), false);
        const char c = t_[p_];
        if (c == '{') return Objeto(v);
        if (c == '[') return Lista(v);
        if (c == '"') return (v.tipo = JValor::texto, Texto(v.s));
        if (Literal("true")) return (v.tipo = JValor::logico, v.b = true, true);
        if (Literal("false")) return (v.tipo = JValor::logico, v.b = false, true);
        if (Literal("null")) return (v.tipo = JValor::nulo, true);
        // Anything unrecognised ends here, so a stray x is reported as an invalid number.
        return Numero(v);
    }
    bool Numero(JValor& v) {
        const size_t ini = p_;
        auto digitos = [&] {
            const size_t a = p_;
            while (p_ < t_.size() && t_[p_] >= '0' && t_[p_] <= '9')
                ++p_;
            return p_ > a;
        };
        if (p_ < t_.size() && t_[p_] == '-') ++p_;
        // A leading zero stands alone: for "012" the number ends after 0, and the caller then
        // rejects the "12" left over.
        if (p_ < t_.size() && t_[p_] == '0')
            ++p_;
        else if (!digitos())
            return (Falha("número inválido"), false);
        if (p_ < t_.size() && t_[p_] == '.') {
            ++p_;
            if (!digitos()) return (Falha("número inválido"), false);
        }
        if (p_ < t_.size() && (t_[p_] == 'e' || t_[p_] == 'E')) {
            ++p_;
            if (p_ < t_.size() && (t_[p_] == '+' || t_[p_] == '-')) ++p_;
            if (!digitos()) return (Falha("expoente inválido"), false);
        }
        v.tipo = JValor::numero;
        // strtod needs a terminated string, which a view does not promise, hence the copy of just
        // the characters checked above.
        v.n = std::strtod(std::string(t_.substr(ini, p_ - ini)).c_str(), nullptr);
        return true;
    }
    bool Texto(std::string& s) {
        ++p_; // aspas
        while (p_ < t_.size()) {
            const char c = t_[p_++];
            if (c == '"') return true;
            // Where char is signed, UTF-8 bytes from 0x80 up are negative and would look like
            // control characters without the cast.
            if (static_cast<unsigned char>(c) < 0x20) return (Falha("controle cru num texto"), false);
            if (c != '\\') {
                s += c;
                continue;
            }
            // A text ending right after a backslash leaves the loop and gets the unterminated-text
            // error.
            if (p_ >= t_.size()) break;
            const char e = t_[p_++];
            switch (e) {
            case '"':
                s += '"';
                break;
            case '\\':
                s += '\\';
                break;
            case '/':
                s += '/';
                break;
            case 'b':
                s += '\b';
                break;
            case 'f':
                s += '\f';
                break;
            case 'n':
                s += '\n';
                break;
            case 'r':
                s += '\r';
                break;
            case 't':
                s += '\t';
                break;
            case 'u': {
                if (p_ + 4 > t_.size()) return (Falha("escape \\u curto"), false);
                const unsigned long c16 = std::strtoul(std::string(t_.substr(p_, 4)).c_str(), nullptr, 16);
                p_ += 4;
                if (c16 < 0x80)
                    s += static_cast<char>(c16);
                else if (c16 < 0x800) {
                    s += static_cast<char>(0xC0 | (c16 >> 6));
                    s += static_cast<char>(0x80 | (c16 & 0x3F));
                } else {
                    s += static_cast<char>(0xE0 | (c16 >> 12));
                    s += static_cast<char>(0x80 | ((c16 >> 6) & 0x3F));
                    s += static_cast<char>(0x80 | (c16 & 0x3F));
                }
                break;
            }
            default:
                return (Falha("escape inválido"), false);
            }
        }
        return (Falha("texto sem fim"), false);
    }
    bool Lista(JValor& v) {
        v.tipo = JValor::lista;
        ++p_;
        Brancos();
        // The empty list is accepted only here. After a comma the loop demands a value, so "[1,]"
        // fails when Valor meets the bracket.
        if (p_ < t_.size() && t_[p_] == ']') return (++p_, true);
        for (;;) {
            Brancos();
            JValor item;
            if (!Valor(item)) return false;
            v.itens.push_back(std::move(item));
            Brancos();
            if (p_ < t_.size() && t_[p_] == ',') {
                ++p_;
                continue;
            }
            if (p_ < t_.size() && t_[p_] == ']') return (++p_, true);
            return (Falha("esperava-se , ou ]"), false);
        }
    }
    bool Objeto(JValor& v) {
        v.tipo = JValor::objeto;
        ++p_;
        Brancos();
        if (p_ < t_.size() && t_[p_] == '}') return (++p_, true);
        for (;;) {
            Brancos();
            if (p_ >= t_.size() || t_[p_] != '"') return (Falha("esperava-se uma chave"), false);
            std::string chave;
            if (!Texto(chave)) return false;
            Brancos();
            if (p_ >= t_.size() || t_[p_] != ':') return (Falha("esperava-se :"), false);
            ++p_;
            Brancos();
            JValor item;
            if (!Valor(item)) return false;
            // Repeated keys are all kept, in document order, unlike in testes/comum/JsonSimples.h,
            // where they are an error.
            v.campos.emplace_back(std::move(chave), std::move(item));
            Brancos();
            if (p_ < t_.size() && t_[p_] == ',') {
                ++p_;
                continue;
            }
            if (p_ < t_.size() && t_[p_] == '}') return (++p_, true);
            return (Falha("esperava-se , ou }"), false);
        }
    }
    std::string_view t_;
    size_t p_ = 0;
};

} // namespace tervo::teste
