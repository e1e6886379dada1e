/*
 * Turns JSON text into a tree of Valor nodes whose accessors check the type before handing
 * anything out. Ler, TentarLer and LerArquivo are the ways in; they run detalhe::Leitor, which
 * descends recursively through LerValor, LerObjeto and LerLista with one shared cursor and builds
 * nodes with the factories of Valor. Reading a node as the wrong type, or asking for an absent key
 * or index, throws as a malformed document does, so a test comparing results cannot mistake a gap
 * for a zero. The finished tree owns its data and does not depend on the source text.
 */
#pragma once
// Leitor de JSON pequeno, só cabeçalho, para os testes compararem resultados com os
// documentos de referência: objetos, listas, números, textos (UTF-8, com escapes \uXXXX
// e pares substitutos), booleanos e null. Estrito: só a gramática do RFC 8259 (sem vírgula
// sobrando, sem NaN, escapes válidos), e uma chave repetida num objeto é erro. Erros lançam
// std::runtime_error com a posição; TentarLer devolve a mensagem no lugar da exceção.
#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tervo::json {

// Holds a tag and one slot per kind of content, of which only the slot matching the tag is
// meaningful. The tag is set by the factories and no method changes it afterwards, so Acrescentar
// works only on a node born from Lista() and Definir only on one from Objeto().
class Valor {
  public:
    enum class Tipo { nulo, booleano, numero, texto, lista, objeto };

    Valor() = default;
    static Valor Nulo() { return Valor(); }
    static Valor Booleano(bool b) {
        Valor v;
        v.tipo_ = Tipo::booleano;
        v.booleano_ = b;
        return v;
    }
    static Valor Numero(double d) {
        Valor v;
        v.tipo_ = Tipo::numero;
        v.numero_ = d;
        return v;
    }
    static Valor Texto(std::string s) {
        Valor v;
        v.tipo_ = Tipo::texto;
        v.texto_ = std::move(s);
        return v;
    }
    static Valor Lista() {
        Valor v;
        v.tipo_ = Tipo::lista;
        return v;
    }
    static Valor Objeto() {
        Valor v;
        v.tipo_ = Tipo::objeto;
        return v;
    }

    Tipo tipo() const { return tipo_; }
    bool ehNulo() const { return tipo_ == Tipo::nulo; }
    bool ehNumero() const { return tipo_ == Tipo::numero; }
    bool ehTexto() const { return tipo_ == Tipo::texto; }
    bool ehLista() const { return tipo_ == Tipo::lista; }
    bool ehObjeto() const { return tipo_ == Tipo::objeto; }
    bool ehBooleano() const { return tipo_ == Tipo::booleano; }

    // Converts nothing: a text "12" or a null throws instead of giving a number.
    double numero() const {
        Exigir(Tipo::numero, "número");
        return numero_;
    }
    // Drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2. The number must fit an
    // int.
    int inteiro() const { return static_cast<int>(numero()); }
    bool booleano() const {
        Exigir(Tipo::booleano, "booleano");
        return booleano_;
    }
    const std::string& texto() const {
        Exigir(Tipo::texto, "texto");
        return texto_;
    }

    // Listas
    size_t tamanho() const {
        // Counts elements in a list and distinct keys in an object; other types throw rather than
        // count as zero.
        if (tipo_ == Tipo::lista) return lista_.size();
        if (tipo_ == Tipo::objeto) return chaves_.size();
        throw std::runtime_error("JSON: valor sem tamanho");
    }
    // The reference points into this node, so it must not outlive it or be kept across
    // Acrescentar.
    const Valor& operator[](size_t i) const {
        Exigir(Tipo::lista, "lista");
        if (i >= lista_.size())
            throw std::runtime_error("JSON: índice " + std::to_string(i) + " fora da lista");
        return lista_[i];
    }
    // Com int, para que v[0] não seja ambíguo com a chave const char*.
    const Valor& operator[](int i) const {
        // Checked before the conversion, because -1 as size_t would become a huge index and
        // produce a misleading message.
        if (i < 0) throw std::runtime_error("JSON: índice negativo");
        return (*this)[static_cast<size_t>(i)];
    }
    void Acrescentar(Valor v) {
        Exigir(Tipo::lista, "lista");
        lista_.push_back(std::move(v));
    }
    const std::vector<Valor>& itens() const {
        Exigir(Tipo::lista, "lista");
        return lista_;
    }
    // Lista de números como vetor.
    std::vector<double> numeros() const {
        // Throws at the first element that is not a number, so a partial vector is never returned.
        std::vector<double> r;
        for (const Valor& v : itens())
            r.push_back(v.numero());
        return r;
    }

    // Objetos (a ordem das chaves do documento é mantida em `chaves()`).
    bool contem(std::string_view chave) const {
        Exigir(Tipo::objeto, "objeto");
        return membros_.count(std::string(chave)) != 0;
    }
    // Throws on an absent key; call contem first when a key is optional. The message names the
    // key, which points to the mismatch in the reference document.
    const Valor& operator[](std::string_view chave) const {
        Exigir(Tipo::objeto, "objeto");
        auto it = membros_.find(std::string(chave));
        if (it == membros_.end())
            throw std::runtime_error("JSON: chave ausente \"" + std::string(chave) + "\"");
        return it->second;
    }
    const Valor& operator[](const char* chave) const { return (*this)[std::string_view(chave)]; }
    void Definir(const std::string& chave, Valor v) {
        Exigir(Tipo::objeto, "objeto");
        // The key must be looked up before the next line inserts it, or a new key would never
        // reach chaves_. Redefining a key replaces its value and keeps its original place in the
        // order.
        if (membros_.count(chave) == 0) chaves_.push_back(chave);
        membros_[chave] = std::move(v);
    }
    const std::vector<std::string>& chaves() const {
        Exigir(Tipo::objeto, "objeto");
        return chaves_;
    }

  private:
    // Guards the typed accessors; nome is only the wording for the message and is not checked
    // against t.
    void Exigir(Tipo t, const char* nome) const {
        if (tipo_ != t) throw std::runtime_error(std::string("JSON: esperava ") + nome);
    }

    Tipo tipo_ = Tipo::nulo;
    bool booleano_ = false;
    double numero_ = 0;
    std::string texto_;
    std::vector<Valor> lista_;
    // Sorted by key, for lookup. chaves_ holds the same keys in order of insertion, and Definir is
    // the one place that updates both.
    std::map<std::string, Valor> membros_;
    std::vector<std::string> chaves_;
};

namespace detalhe {

// Reads one document from a view that must stay alive while Documento runs. Errors leave by
// exception, so its methods return only complete results.
class Leitor {
  public:
    explicit Leitor(std::string_view t) : t_(t) {}

    Valor Documento() {
        Valor v = LerValor(0);
        Espacos();
        if (p_ != t_.size()) Erro("texto depois do fim do documento");
        return v;
    }

  private:
    // Being noreturn, it lets callers go on without a return or an else after an error. The
    // position counts bytes from zero, so an é before it counts as two, and it may lie just past
    // the offending character.
    [[noreturn]] void Erro(const std::string& o_que) const {
        throw std::runtime_error("JSON: " + o_que + " na posição " + std::to_string(p_));
    }
    void Espacos() {
        while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t' || t_[p_] == '\n' || t_[p_] == '\r'))
            ++p_;
    }
    // Gives a null character at the end of the text, so callers can compare without a bounds
    // check. It equals none of the characters they look for, and a truncated document falls into
    // an ordinary error.
    char Atual() const { return p_ < t_.size() ? t_[p_] : '\0'; }
    void Esperar(char c) {
        if (Atual() != c) Erro(std::string("esperava '") + c + "'");
        ++p_;
    }
    void Palavra(std::string_view w) {
        if (t_.substr(p_, w.size()) != w) Erro("palavra inválida");
        p_ += w.size();
    }

    Valor LerValor(int profundidade) {
        // The root has depth 0 and each list or object adds one for its contents. A value inside
        // 512 brackets is read; one inside 513 is refused, before deep recursion can exhaust the
        // stack.
        if (profundidade > 512) Erro("aninhamento profundo demais");
        Espacos();
        switch (Atual()) {
        case '{':
            return LerObjeto(profundidade);
        case '[':
            return LerLista(profundidade);
        case '"':
            return Valor::Texto(LerTexto());
        case 't':
            Palavra("true");
            return Valor::Booleano(true);
        case 'f':
            Palavra("false");
            return Valor::Booleano(false);
        case 'n':
            Palavra("null");
            return Valor::Nulo();
        default:
            // Unknown characters and the end of the text also arrive here, so an empty document is
            // reported as an invalid number at position 0.
            return LerNumero();
        }
    }

    Valor LerObjeto(int profundidade) {
        Esperar('{');
        Valor o = Valor::Objeto();
        Espacos();
        if (Atual() == '}') {
            ++p_;
            return o;
        }
        for (;;) {
            Espacos();
            if (Atual() != '"') Erro("esperava uma chave");
            std::string chave = LerTexto();
            // Quem gera o documento não pode escrever a mesma chave duas vezes: a segunda
            // esconderia a primeira na comparação.
            if (o.contem(chave)) Erro("chave repetida \"" + chave + "\"");
            Espacos();
            Esperar(':');
            // The key was checked above as new, so Definir always adds here and chaves() follows
            // the document.
            o.Definir(chave, LerValor(profundidade + 1));
            Espacos();
            if (Atual() == ',') {
                ++p_;
                continue;
            }
            Esperar('}');
            return o;
        }
    }

    Valor LerLista(int profundidade) {
        Esperar('[');
        Valor l = Valor::Lista();
        Espacos();
        if (Atual() == ']') {
            ++p_;
            return l;
        }
        for (;;) {
            // After a comma a value is mandatory: in "[1,]" LerValor meets the bracket and fails.
            l.Acrescentar(LerValor(profundidade + 1));
            Espacos();
            if (Atual() == ',') {
                ++p_;
                continue;
            }
            Esperar(']');
            return l;
        }
    }

    Valor LerNumero() {
        const size_t inicio = p_;
        if (Atual() == '-') ++p_;
        auto digitos = [&]() {
            const size_t a = p_;
            while (Atual() >= '0' && Atual() <= '9')
                ++p_;
            return p_ - a;
        };
        // Zero cannot be followed by more integer digits: in "007" the number ends after the first
        // 0 and the caller stops at the second.
        if (Atual() == '0')
            ++p_;
        else if (digitos() == 0)
            Erro("número inválido");
        if (Atual() == '.') {
            ++p_;
            if (digitos() == 0) Erro("número inválido");
        }
        if (Atual() == 'e' || Atual() == 'E') {
            ++p_;
            if (Atual() == '+' || Atual() == '-') ++p_;
            if (digitos() == 0) Erro("número inválido");
        }
        double v = 0;
        const char* a = t_.data() + inicio;
        const char* b = t_.data() + p_;
        // from_chars não depende do locale e lê o double mais próximo do texto.
        auto [fim, ec] = std::from_chars(a, b, v);
        // The grammar was checked above, so this mainly catches size: 1e999 is well formed but
        // does not fit a double and becomes an error instead of infinity.
        if (ec != std::errc() || fim != b) Erro("número fora do alcance");
        return Valor::Numero(v);
    }

    // Reads exactly four digits, in either case, and leaves the cursor after them. Each step
    // shifts the total by four bits: 00e9 becomes 0xE9, or 233.
    unsigned Hex4() {
        if (p_ + 4 > t_.size()) Erro("escape \\u incompleto");
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = t_[p_++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<unsigned>(c - 'A' + 10);
            else
                Erro("escape \\u inválido");
        }
        return v;
    }

    // Picks the length by code point and spreads its bits six at a time over the trailing bytes.
    // U+20AC takes three: 0xE2, 0x82, 0xAC. LerTexto has already rejected lone surrogates, so none
    // is encoded here.
    static void Utf8(std::string& s, uint32_t cp) {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::string LerTexto() {
        Esperar('"');
        std::string s;
        for (;;) {
            if (p_ >= t_.size()) Erro("texto sem aspas de fechamento");
            const char c = t_[p_++];
            if (c == '"') return s;
            // The cast keeps UTF-8 bytes from 0x80 up from turning negative where char is signed
            // and failing this test.
            if (static_cast<unsigned char>(c) < 0x20) Erro("caractere de controle dentro de texto");
            if (c != '\\') {
                s += c; // bytes UTF-8 passam como estão
                continue;
            }
            if (p_ >= t_.size()) Erro("escape incompleto");
            switch (t_[p_++]) {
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
                uint32_t cp = Hex4();
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    if (t_.substr(p_, 2) != "\\u") Erro("par substituto incompleto");
                    p_ += 2;
                    const uint32_t baixo = Hex4();
                    if (baixo < 0xDC00 || baixo > 0xDFFF) Erro("par substituto inválido");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (baixo - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    Erro("par substituto inválido");
                }
                Utf8(s, cp);
                break;
            }
            default:
                Erro("escape desconhecido");
            }
        }
    }

    std::string_view t_;
    size_t p_ = 0;
};

} // namespace detalhe

inline Valor Ler(std::string_view texto) {
    return detalhe::Leitor(texto).Documento();
}

// O documento, ou nullopt com a mensagem do erro em `erro`.
inline std::optional<Valor> TentarLer(std::string_view texto, std::string& erro) {
    // Only parse errors become nullopt; another exception, such as running out of memory, still
    // gets out. On success erro keeps its earlier content, so test the result and not the message.
    try {
        return Ler(texto);
    } catch (const std::runtime_error& e) {
        erro = e.what();
        return std::nullopt;
    }
}

inline Valor LerArquivo(const std::string& caminho) {
    // Binary mode keeps line endings untouched, so positions in error messages match byte offsets
    // in the file.
    std::ifstream f(caminho, std::ios::binary);
    if (!f) throw std::runtime_error("JSON: não foi possível abrir " + caminho);
    std::ostringstream ss;
    ss << f.rdbuf();
    // The temporary string lives until Ler returns, which is long enough because the tree copies
    // what it keeps. An empty file reaches Ler as empty text and throws.
    return Ler(ss.str());
}

} // namespace tervo::json
