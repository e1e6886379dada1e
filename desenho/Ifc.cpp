/*
 * Builds the text of an IFC4 file for one precast channel: the concrete solid, its bars and
 * meshes, quantities, property sets and materials. GerarIfc redraws the reinforcement, reads the
 * entries and then appends entities one after another to a single TStep held by a TGerador,
 * passing integer ids around as references. Shared ids (axes, context, styles) and the GlobalId
 * key live in that TGerador and have to be filled before the helpers that read them run. Drawing
 * coordinates in cm become metres on the way in, and texts and reals go through TextoStep and
 * Real, so the output does not depend on the locale. The header and footer are put around the
 * accumulated body at the end.
 */
#include "desenho/Ifc.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "calculo/Custo.h"
#include "calculo/Numero.h"
#include "calculo/Validacao.h"
#include "desenho/Armacao.h"

namespace tervo {

namespace {

// ---- STEP ----

// Um real STEP: a forma mais curta que volta ao mesmo double, sempre com ponto decimal
// ("3.", "0.15", "1.E-05"), independente do locale.
std::string Real(double v) {
    // NaN and the infinities have no written form in STEP, so they come out as 0 and the file
    // stays readable.
    if (!std::isfinite(v) || v == 0) v = 0; // também tira o sinal de -0
    // The shortest form of a double takes at most 24 characters, so 40 is ample and the error code
    // of to_chars needs no check.
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    // to_chars switches to an exponent when that is shorter: 100000 arrives as "1e+05", splits
    // into "1" and "+05", and leaves as "1.E+05". Without an 'e', npos makes the first substr take
    // the whole string.
    const size_t e = s.find('e');
    std::string mantissa = s.substr(0, e), expoente = e == std::string::npos ? "" : s.substr(e + 1);
    if (mantissa.find('.') == std::string::npos) mantissa += '.';
    if (expoente.empty()) return mantissa;
    return mantissa + "E" + expoente;
}

std::string Ref(int id) {
    std::string r(1, '#');
    r += std::to_string(id);
    return r;
}

// An empty vector gives "()". GerarIfc tests the bar and mesh lists before using them in
// relations, where an empty set would not be valid.
std::string Lista(const std::vector<int>& ids) {
    std::string s = "(";
    for (size_t k = 0; k < ids.size(); ++k) {
        if (k) s += ',';
        s += Ref(ids[k]);
    }
    return s + ")";
}

// An empty text becomes $, the STEP mark for an attribute with no value, and not an empty quoted
// string.
std::string Opcional(const std::string& texto) {
    return texto.empty() ? "$" : TextoStep(texto);
}

// "(x,y,z)".
std::string Tupla(std::initializer_list<double> v) {
    // The opening parenthesis is already in the string, so a size above 1 means a number has been
    // written and a comma is due.
    std::string r(1, '(');
    for (double x : v) {
        if (r.size() > 1) r += ',';
        r += Real(x);
    }
    r += ')';
    return r;
}

// As entidades na ordem em que são criadas: quem é referido vem antes.
class TStep {
  public:
    // Returns the number of the new entity, counting from 1. Arguments are built before the call,
    // so an Add nested inside them takes a lower number and lands earlier in the body; this is
    // what keeps references pointing backwards.
    int Add(const char* tipo, const std::string& argumentos) {
        corpo += Ref(proximo_);
        corpo += '=';
        corpo += tipo;
        corpo += '(';
        corpo += argumentos;
        corpo += ");\n";
        return proximo_++;
    }
    std::string corpo;

  private:
    int proximo_ = 1;
};

// ---- GlobalId ----

// Dois FNV-1a de 64 bits com sementes diferentes, misturados: 128 bits estáveis (não é
// criptografia; só precisa não colidir entre os objetos de um projeto e entre projetos).
uint64_t Misturar(uint64_t x) {
    // The multiplications in FNV carry influence only towards the higher bits; the right shifts
    // here bring it back down to the lower ones. Each step can be undone, so two different inputs
    // never meet in the same output.
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

// Bytes are read as unsigned char: a signed char would extend its sign over the 64 bits and change
// the hash of accented text from one platform to another.
uint64_t Fnv(const std::string& s, uint64_t semente) {
    uint64_t h = semente;
    for (unsigned char c : s) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return Misturar(h);
}

// ---- Geometria ----

struct TPonto3 {
    // In metres for points and displacements; Direcao reuses it for plain direction vectors.
    double x, y, z;
};

// Um ponto do desenho (cm, x para a direita, y para cima) na peça (m): x atravessa a seção,
// y corre ao longo do comprimento e z sobe.
TPonto3 NaPeca(TPontoCm p, double ao = 0) {
    // Only the drawing coordinates are divided by 100; `ao` is expected in metres already. A point
    // at (15, 80) cm becomes (0.15, 0, 0.8) m.
    return {p.x / 100.0, ao, p.y / 100.0};
}

double Distancia(TPontoCm a, TPontoCm b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Ponto e a distância `s` do início ao longo da poligonal.
TPontoCm AoLongo(const std::vector<TPontoCm>& p, double s) {
    // Walks the segments, taking each length off `s` until the rest fits. With segments of 80 and
    // 300 and s = 100, the first leaves 20 and the point lies 20/300 of the way along the second.
    for (size_t k = 1; k < p.size(); ++k) {
        const double L = Distancia(p[k - 1], p[k]);
        // The last segment takes whatever is left, so an `s` past the end, even by rounding, is
        // clamped to the final point; a negative one is clamped to the first.
        if (s <= L || k + 1 == p.size()) {
            // A segment of zero length would divide by zero; it uses its starting point instead.
            const double t = L > 0 ? std::clamp(s / L, 0.0, 1.0) : 0.0;
            return {p[k - 1].x + t * (p[k].x - p[k - 1].x), p[k - 1].y + t * (p[k].y - p[k - 1].y)};
        }
        s -= L;
    }
    // Reached only with fewer than two points, when there is no segment to walk.
    return p.empty() ? TPontoCm{} : p.front();
}

double ComprimentoDe(const std::vector<TPontoCm>& p) {
    double L = 0;
    for (size_t k = 1; k < p.size(); ++k)
        L += Distancia(p[k - 1], p[k]);
    return L;
}

// A forma de dobramento pelo número de trechos e o sentido das dobras. Os códigos de forma
// das normas de dobramento não são usados: o texto descreve a forma e os parâmetros são os
// trechos, como no dobramento do desenho.
std::string FormaDobra(const std::vector<TPontoCm>& p) {
    // The size is unsigned, so subtracting 1 from an empty polyline would wrap to a huge count.
    const size_t trechos = p.size() < 2 ? 0 : p.size() - 1;
    if (trechos <= 1) return "reta";
    if (trechos == 2) return "em L";
    if (trechos == 3) {
        // U quando as pernas voltam para o mesmo lado do trecho do meio; senão, com mísula.
        const TPontoCm a = p[0], b = p[1], c = p[2], d = p[3];
        // (ux, uy) is the middle segment, from b to c. The cross products below tell on which side
        // of it each end lies.
        const double ux = c.x - b.x, uy = c.y - b.y;
        // Equal signs mean that both ends are on the same side. For (0,80), (0,0), (100,0),
        // (100,80) both products are 100 × 80 = 8000 and the dot product with the first leg is 0,
        // which gives "em U".
        const double la = ux * (a.y - b.y) - uy * (a.x - b.x), ld = ux * (d.y - b.y) - uy * (d.x - b.x);
        const bool perpendiculares =
            std::abs((a.x - b.x) * ux + (a.y - b.y) * uy) < 1e-6 * (1 + ux * ux + uy * uy);
        if (la * ld > 0 && perpendiculares) return "em U";
        return "com mísula";
    }
    return std::to_string(trechos) + " trechos";
}

// Os trechos em cm inteiros, o último fechando o C da posição (os do dobramento do desenho).
std::vector<double> Trechos(const std::vector<TPontoCm>& p, double C) {
    // Every segment but the last is rounded on its own, and the last takes what remains of the
    // rounded C, so the parts always add up to it. Three segments of 10.4 with C = 31.2 give 10,
    // 10 and 31 - 20 = 11, where separate rounding would total 30.
    std::vector<double> t;
    long soma = 0;
    for (size_t i = 1; i < p.size(); ++i) {
        const long parcial =
            i + 1 == p.size() ? std::lround(C) - soma : std::lround(Distancia(p[i - 1], p[i]));
        soma += parcial;
        t.push_back(static_cast<double>(parcial));
    }
    return t;
}

// Returns the catalogue's own entry, not a copy, or nullptr for a designation that is not there;
// the caller then leaves that line out.
const TTela* TelaDe(const std::string& designacao) {
    for (const TTela& t : catalogoTelas)
        if (designacao == t.designacao) return &t;
    return nullptr;
}

// Onde ficam as barras de um lado ao longo da peça (cm): a primeira e a última no
// cobrimento das pontas, as outras igualmente espaçadas entre elas (o espaçamento fica no
// máximo o c/ do quadro); uma barra só fica no meio.
std::vector<double> EstacoesBarras(int n, double comprimento, double ponta) {
    // With n = 5, a length of 100 and 3 at the ends, the step is 94 / 4 = 23.5 and the bars sit at
    // 3, 26.5, 50, 73.5 and 97. The n > 1 test keeps n - 1 from being zero, and n = 0 returns no
    // stations.
    std::vector<double> r;
    if (n == 1) r.push_back(comprimento / 2);
    for (int k = 0; n > 1 && k < n; ++k)
        r.push_back(ponta + k * (comprimento - 2 * ponta) / (n - 1));
    return r;
}

// Holds the entity stream and the ids that many entities share. The ids start at 0, which TStep
// never hands out, and GerarIfc has to set `chave` before the first Guid, and `sistema` and
// `contextoCorpo` before any shape is made.
struct TGerador {
    TStep s;
    int origem = 0, eixoZ = 0, eixoX = 0, sistema = 0, contextoCorpo = 0;
    std::string chave;
    int estiloConcreto = 0, estiloAco = 0, estiloTela = 0;

    // The same key and object name give the same GlobalId on every export, so a program that
    // compares two exports can match the objects. Each object name has to be unique within the
    // file, which is why callers use prefixes such as "qto|" and "pset-rel|". The result comes
    // back already quoted.
    std::string Guid(const std::string& objeto) const { return TextoStep(GlobalIdDe(chave + "|" + objeto)); }

    int Ponto(TPonto3 p) { return s.Add("IFCCARTESIANPOINT", Tupla({p.x, p.y, p.z})); }
    int Ponto2(double x, double y) { return s.Add("IFCCARTESIANPOINT", Tupla({x, y})); }
    int Direcao(TPonto3 d) { return s.Add("IFCDIRECTION", Tupla({d.x, d.y, d.z})); }

    // Colour components run from 0 to 1, and transparency from 0 (opaque) to 1. The same style
    // applies to both faces of a surface.
    int Estilo(const char* nome, double r, double g, double b, double transparencia) {
        const int cor = s.Add("IFCCOLOURRGB", "$," + Real(r) + "," + Real(g) + "," + Real(b));
        const int sombra = s.Add("IFCSURFACESTYLESHADING", Ref(cor) + "," + Real(transparencia));
        return s.Add("IFCSURFACESTYLE", TextoStep(nome) + ",.BOTH.," + Lista({sombra}));
    }
    // The styled item points at the geometry, not the other way round, so nobody needs its id and
    // it is dropped.
    void Estilizar(int item, int estilo) { s.Add("IFCSTYLEDITEM", Ref(item) + "," + Lista({estilo}) + ",$"); }

    // Um fio ou barra: disco de diâmetro `diametroM` varrido ao longo da poligonal (em y = 0),
    // como representação que os itens mapeados repetem ao longo da peça.
    int MapaVarrido(const std::vector<TPonto3>& pontos, double diametroM, int estilo) {
        // Points are given at their place in the section; only the shift along the piece is left
        // to Mapeado.
        std::vector<int> ids;
        for (const TPonto3& p : pontos)
            ids.push_back(Ponto(p));
        const int linha = s.Add("IFCPOLYLINE", Lista(ids));
        // The solid takes a radius, hence the halving. The empty attributes mean no inner hole and
        // a sweep along the whole line.
        const int disco = s.Add("IFCSWEPTDISKSOLID", Ref(linha) + "," + Real(diametroM / 2) + ",$,$,$");
        Estilizar(disco, estilo);
        const int forma = s.Add("IFCSHAPEREPRESENTATION",
                                Ref(contextoCorpo) + ",'Body','AdvancedSweptSolid'," + Lista({disco}));
        // The map's origin is the common coordinate system, so the displacement given to Mapeado
        // is exactly how far the copy moves.
        return s.Add("IFCREPRESENTATIONMAP", Ref(sistema) + "," + Ref(forma));
    }
    // Axes and scale are left unset, which makes the operator a pure translation.
    int Mapeado(int mapa, TPonto3 deslocamento) {
        const int p = Ponto(deslocamento);
        const int op = s.Add("IFCCARTESIANTRANSFORMATIONOPERATOR3D", "$,$," + Ref(p) + ",$,$");
        return s.Add("IFCMAPPEDITEM", Ref(mapa) + "," + Ref(op));
    }
    int FormaMapeada(const std::vector<int>& itens) {
        const int forma = s.Add("IFCSHAPEREPRESENTATION",
                                Ref(contextoCorpo) + ",'Body','MappedRepresentation'," + Lista(itens));
        return s.Add("IFCPRODUCTDEFINITIONSHAPE", "$,$," + Lista({forma}));
    }

    // `nome` is raw text and is encoded here, but `valor` goes in as it is: it must already be a
    // typed STEP value such as IFCLABEL('...'), as Texto and Rotulo produce.
    int Propriedade(const std::string& nome, const std::string& valor) {
        return s.Add("IFCPROPERTYSINGLEVALUE", TextoStep(nome) + ",$," + valor + ",$");
    }
    // Creates the set without attaching it to anything; Definir does that with a relation under a
    // different object name.
    int Conjunto(const std::string& objeto, const std::string& nome, const std::vector<int>& propriedades) {
        return s.Add("IFCPROPERTYSET", Guid(objeto) + ",$," + TextoStep(nome) + ",$," + Lista(propriedades));
    }
    int Quantidades(const std::string& objeto, const std::string& nome, const std::vector<int>& q) {
        return s.Add("IFCELEMENTQUANTITY", Guid(objeto) + ",$," + TextoStep(nome) + ",$,$," + Lista(q));
    }
    // The unit attribute of these quantities is left unset, so readers take the project units: kg
    // here, m in Comprimento.
    int Peso(const std::string& nome, double kg) {
        return s.Add("IFCQUANTITYWEIGHT", TextoStep(nome) + ",$,$," + Real(kg) + ",$");
    }
    int Comprimento(const std::string& nome, double m) {
        return s.Add("IFCQUANTITYLENGTH", TextoStep(nome) + ",$,$," + Real(m) + ",$");
    }
    int Contagem(const std::string& nome, double n) {
        return s.Add("IFCQUANTITYCOUNT", TextoStep(nome) + ",$,$," + Real(n) + ",$");
    }
    // The relation is an object with a GlobalId of its own, so `objeto` must differ from the name
    // used for the set it links.
    void Definir(const std::string& objeto, const std::vector<int>& objetos, int definicao) {
        s.Add("IFCRELDEFINESBYPROPERTIES", Guid(objeto) + ",$,$,$," + Lista(objetos) + "," + Ref(definicao));
    }
};

std::string Texto(const std::string& t) {
    return "IFCTEXT(" + TextoStep(t) + ")";
}
std::string Rotulo(const std::string& t) {
    return "IFCLABEL(" + TextoStep(t) + ")";
}

} // namespace

// Decodes the UTF-8 and copies printable ASCII as it is. Everything else is gathered in `hex` as
// UTF-16 units, so that neighbouring characters share one block: "SEÇÃO" becomes
// 'SE\X2\00C700C3\X0\O'.
std::string TextoStep(const std::string& utf8) {
    std::string r = "'";
    std::string hex;
    // Has to run before any plain character is appended and once more at the end; otherwise the
    // pending units would come out after the text that follows them, or be lost.
    auto fecharHex = [&] {
        if (hex.empty()) return;
        r += "\\X2\\" + hex + "\\X0\\";
        hex.clear();
    };
    // Four digits per unit, highest first: 0xC7 gives 00C7.
    auto unidade = [&](unsigned u) {
        static const char* digitos = "0123456789ABCDEF";
        for (int k = 12; k >= 0; k -= 4)
            hex += digitos[(u >> k) & 0xF];
    };
    // The loop header has no increment: the body advances by the 1 to 4 bytes it consumed.
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        unsigned cp = c;
        size_t n = 1;
        // The tests run from the longest lead byte down, and each checks that its following bytes
        // exist, so nothing is read past the end of the string.
        if (c >= 0xF0 && i + 3 < utf8.size() + 0) {
            cp = ((c & 0x07u) << 18) | ((utf8[i + 1] & 0x3Fu) << 12) | ((utf8[i + 2] & 0x3Fu) << 6) |
                 (utf8[i + 3] & 0x3Fu);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < utf8.size()) {
            cp = ((c & 0x0Fu) << 12) | ((utf8[i + 1] & 0x3Fu) << 6) | (utf8[i + 2] & 0x3Fu);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < utf8.size()) {
            cp = ((c & 0x1Fu) << 6) | (utf8[i + 1] & 0x3Fu);
            n = 2;
        } else if (c >= 0x80) {
            cp = 0xFFFD; // byte solto: o caractere de substituição
        }
        i += n;
        // The apostrophe ends a STEP string and the backslash opens an escape, so each is doubled
        // to stand for itself.
        if (cp >= 0x20 && cp < 0x7F) {
            fecharHex();
            if (cp == '\'')
                r += "''";
            else if (cp == '\\')
                r += "\\\\";
            else
                r += static_cast<char>(cp);
        } else if (cp < 0x20 || cp == 0x7F) {
            fecharHex();
            r += ' '; // controles viram espaço, como no DXF
        } else if (cp > 0xFFFF) {
            // Characters above U+FFFF need a surrogate pair. For U+1F600, v = 0xF600: the top ten
            // bits, 0x3D, give D83D and the low ten, 0x200, give DE00.
            const unsigned v = cp - 0x10000;
            unidade(0xD800 + (v >> 10));
            unidade(0xDC00 + (v & 0x3FF));
        } else {
            unidade(cp);
        }
    }
    fecharHex();
    return r + "'";
}

// The alphabet's order is the one IFC fixes for compressed GlobalIds; changing it, either seed or
// the mixing would give every exported object a new identity.
std::string GlobalIdDe(const std::string& texto) {
    static const char* alfabeto = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
    const uint64_t alto = Fnv(texto, 0xcbf29ce484222325ULL), baixo = Fnv(texto, 0x84222325cbf29ce4ULL);
    // 128 bits: 2 no primeiro caractere e 6 em cada um dos 21 seguintes.
    std::string r(22, '0');
    // Only two bits remain after the shift, so the first character is always 0, 1, 2 or 3.
    r[0] = alfabeto[alto >> 62];
    for (int k = 0; k < 21; ++k) {
        // The groups run from bit 125 down to bit 0. At k = 10 the group straddles the two words:
        // bits 65 and 64 come from `alto`, and 63 to 60 from `baixo`.
        const int bit = 125 - 6 * k; // o bit mais alto do grupo de 6, contando de 0 em baixo
        unsigned v = 0;
        for (int b = 0; b < 6; ++b) {
            const int pos = bit - b;
            const uint64_t palavra = pos >= 64 ? alto : baixo;
            v = (v << 1) | static_cast<unsigned>((palavra >> (pos % 64)) & 1);
        }
        r[static_cast<size_t>(k + 1)] = alfabeto[v];
    }
    return r;
}

std::string GerarIfc(const TProjeto& projeto, const TModelo& modelo, const TEscolhas& escolhas,
                     const TDadosProjeto& dados, const TOpcoesIfc& opcoes) {
    // An empty string is the failure result, returned here for a contour that encloses no area and
    // below when the entries cannot be read as numbers.
    if (modelo.nContorno < 3) return {};
    const TDesenhoArmacao desenho = DesenharArmacao(projeto, modelo, escolhas);
    // A reference into `desenho`, which therefore has to live until the end of the function.
    const TQuadroAco& quadro = desenho.quadro;
    TEntradas entradas;
    if (!LerNumerosDasEntradas(projeto, entradas).ok) return {};
    const TLevantamentoAco aco = LevantarAco(entradas, escolhas);
    const TGeometriaCm& sec = entradas.secao;
    const double L = quadro.comprimentoPeca / 100.0; // m

    TGerador g;
    // The key comes first because every Guid depends on it. Changing the project name, the service
    // or the client changes all the GlobalIds in the file.
    g.chave = dados.nomeProjeto + "|" + projeto.obra.servicos + "|" + projeto.cliente.nome;
    TStep& s = g.s;

    // Sistemas, contexto e unidades.
    g.origem = g.Ponto({0, 0, 0});
    g.eixoZ = g.Direcao({0, 0, 1});
    g.eixoX = g.Direcao({1, 0, 0});
    // This identity system serves the site, the piece and the reinforcement alike, so coordinates
    // written for any of them are also global ones.
    g.sistema = s.Add("IFCAXIS2PLACEMENT3D", Ref(g.origem) + "," + Ref(g.eixoZ) + "," + Ref(g.eixoX));
    const int contexto =
        s.Add("IFCGEOMETRICREPRESENTATIONCONTEXT", "$,'Model',3,1.E-05," + Ref(g.sistema) + ",$");
    // The four asterisks are attributes derived from the parent context, which a subcontext may
    // not state itself.
    g.contextoCorpo = s.Add("IFCGEOMETRICREPRESENTATIONSUBCONTEXT",
                            "'Body','Model',*,*,*,*," + Ref(contexto) + ",$,.MODEL_VIEW.,$");
    // Later values rely on these units: lengths are divided down to metres and masses are in kg,
    // while fck and fcj are written directly in MPa.
    std::vector<int> unidades = {
        s.Add("IFCSIUNIT", "*,.LENGTHUNIT.,$,.METRE."),
        s.Add("IFCSIUNIT", "*,.AREAUNIT.,$,.SQUARE_METRE."),
        s.Add("IFCSIUNIT", "*,.VOLUMEUNIT.,$,.CUBIC_METRE."),
        s.Add("IFCSIUNIT", "*,.MASSUNIT.,.KILO.,.GRAM."),
        s.Add("IFCSIUNIT", "*,.PLANEANGLEUNIT.,$,.RADIAN."),
        s.Add("IFCSIUNIT", "*,.PRESSUREUNIT.,.MEGA.,.PASCAL."),
    };
    const int atribuicao = s.Add("IFCUNITASSIGNMENT", Lista(unidades));

    const std::string nomePeca =
        "Canal pré-moldado em U " + FormatarNumero(sec.bl, 0) + "×" + FormatarNumero(sec.hl, 0);
    const std::string nomeObra = projeto.obra.servicos.empty() ? nomePeca : projeto.obra.servicos;
    const int projetoIfc = s.Add("IFCPROJECT", g.Guid("projeto") + ",$," + TextoStep(nomeObra) + "," +
                                                   Opcional(projeto.cliente.nome) + ",$,$,$," +
                                                   Lista({contexto}) + "," + Ref(atribuicao));
    const int localTerreno = s.Add("IFCLOCALPLACEMENT", "$," + Ref(g.sistema));
    // The comma appears only when both address and city are present. With neither, Opcional leaves
    // the attribute unset.
    const std::string endereco =
        projeto.obra.cidade.empty()
            ? projeto.obra.endereco
            : projeto.obra.endereco + (projeto.obra.endereco.empty() ? "" : ", ") + projeto.obra.cidade;
    const int terreno = s.Add("IFCSITE", g.Guid("terreno") + ",$,'Terreno'," + Opcional(endereco) + ",$," +
                                             Ref(localTerreno) + ",$,$,.ELEMENT.,$,$,$,$,$");
    const int localPeca = s.Add("IFCLOCALPLACEMENT", Ref(localTerreno) + "," + Ref(g.sistema));

    g.estiloConcreto = g.Estilo("Concreto", 0.72, 0.72, 0.70, 0.55);
    g.estiloAco = g.Estilo("CA-50", 0.80, 0.10, 0.10, 0);
    g.estiloTela = g.Estilo("CA-60", 0.10, 0.25, 0.80, 0);

    // O sólido: o contorno da seção do modelo (o da fôrma do desenho), extrudado de y = ℓ a
    // y = 0. O perfil fica no plano xz: o eixo da extrusão é -y e o x do perfil é o x da peça,
    // de modo que o y do perfil sobe (z).
    std::vector<int> pontosContorno;
    // The contour arrays count from 1, so index 0 is not a vertex and nContorno is included.
    for (int v = 1; v <= modelo.nContorno; ++v)
        pontosContorno.push_back(g.Ponto2(modelo.xContorno[static_cast<size_t>(v)] / 100.0,
                                          modelo.yContorno[static_cast<size_t>(v)] / 100.0));
    // Repeating the first id closes the outline with the very same point entity, leaving no gap
    // from rounding.
    pontosContorno.push_back(pontosContorno.front());
    const int linhaContorno = s.Add("IFCPOLYLINE", Lista(pontosContorno));
    const int perfil =
        s.Add("IFCARBITRARYCLOSEDPROFILEDEF", ".AREA.,'Seção transversal'," + Ref(linhaContorno));
    const int inicio = g.Ponto({0, L, 0});
    // The third axis follows the right-hand rule: with z along -y and x along x, the profile's y
    // points up. An axis along +y would turn the section upside down, which is why the extrusion
    // starts at L and comes back to 0.
    const int eixoExtrusao = g.Direcao({0, -1, 0});
    const int posicaoExtrusao =
        s.Add("IFCAXIS2PLACEMENT3D", Ref(inicio) + "," + Ref(eixoExtrusao) + "," + Ref(g.eixoX));
    // The direction is read in the local system of the extrusion, where z is the piece's -y; the
    // global vertical axis id is reused only for its components (0, 0, 1).
    const int solido = s.Add("IFCEXTRUDEDAREASOLID",
                             Ref(perfil) + "," + Ref(posicaoExtrusao) + "," + Ref(g.eixoZ) + "," + Real(L));
    g.Estilizar(solido, g.estiloConcreto);
    const int formaSolido =
        s.Add("IFCSHAPEREPRESENTATION", Ref(g.contextoCorpo) + ",'Body','SweptSolid'," + Lista({solido}));
    const int formaPeca = s.Add("IFCPRODUCTDEFINITIONSHAPE", "$,$," + Lista({formaSolido}));
    // Um canal aberto que conduz água: IfcPipeSegment do tipo GUTTER (o CULVERT é o conduto
    // fechado sob uma via).
    const int peca =
        s.Add("IFCPIPESEGMENT", g.Guid("segmento") + ",$," + TextoStep(nomePeca) + "," +
                                    TextoStep("Segmento pré-moldado de concreto armado, " +
                                              FormatarNumero(quadro.comprimentoPeca / 100.0, 2) + " m") +
                                    ",$," + Ref(localPeca) + "," + Ref(formaPeca) + ",$,.GUTTER.");

    // As barras: uma IfcReinforcingBar por posição do quadro, com as poligonais do desenho
    // (as duas paredes quando a posição se repete) repetidas ao longo da peça.
    std::vector<int> barras, telas, armaduras;
    // Compares the layer as well as the position, so a line of the same position on another layer
    // is not taken for a bar in place. The pointers refer to `desenho` and hold as long as its
    // list is not changed.
    auto poligonaisDe = [&](const std::string& pos) {
        std::vector<const TPoligonalCm*> r;
        for (const TPoligonalCm& p : desenho.poligonais)
            if (p.camada == TCamada::armadura && p.posicao == pos) r.push_back(&p);
        return r;
    };
    for (const TLinhaQuadro& l : quadro.linhas) {
        const std::vector<const TPoligonalCm*> polis = poligonaisDe(l.posicao);
        // A position with no line in the section has no geometry to export, so it gets no entity
        // at all.
        if (polis.empty()) continue;
        const int localArmadura = s.Add("IFCLOCALPLACEMENT", Ref(localPeca) + "," + Ref(g.sistema));
        if (!l.tela) {
            const double d = LerNumero(l.bitola).value_or(0.0) / 1000.0; // m
            const std::vector<double> estacoes =
                EstacoesBarras(l.porLado, quadro.comprimentoPeca, dados.cobrimento);
            std::vector<int> itens;
            for (const TPoligonalCm* p : polis) {
                std::vector<TPonto3> pts;
                for (TPontoCm x : p->pontos)
                    pts.push_back(NaPeca(x));
                // The swept solid is written once per polyline, and each station adds only a
                // point, a translation and a mapped item. Two walls with 11 stations give 22 items
                // inside one bar entity.
                const int mapa = g.MapaVarrido(pts, d, g.estiloAco);
                for (double y : estacoes)
                    itens.push_back(g.Mapeado(mapa, {0, y / 100.0, 0}));
            }
            const int forma = g.FormaMapeada(itens);
            const double area = std::numbers::pi * d * d / 4;
            // The length comes from the schedule line, not from measuring the drawn polyline.
            const double C = l.comprimentoUnitario / 100.0;
            // O gancho abraça o topo livre da parede: armadura de borda; as outras, principais.
            const char* funcao = l.lugar == "GANCHO" ? ".EDGE." : ".MAIN.";
            const std::string chamada = ChamadaPosicao(l);
            const int barra = s.Add("IFCREINFORCINGBAR",
                                    g.Guid("barra|" + l.posicao) + ",$," + TextoStep(l.posicao) + "," +
                                        TextoStep(chamada) + ",$," + Ref(localArmadura) + "," + Ref(forma) +
                                        "," + TextoStep(l.posicao) + "," + TextoStep(l.aco) + "," + Real(d) +
                                        "," + Real(area) + "," + Real(C) + "," + funcao + ",.TEXTURED.");
            // A forma de dobramento no tipo da posição.
            std::string parametros = "(";
            // The first polyline stands for the position, and the unit length from the schedule
            // closes the last segment, so the bending parameters add up to that length rounded to
            // a whole cm.
            const std::vector<double> trechos = Trechos(polis.front()->pontos, l.comprimentoUnitario);
            for (size_t k = 0; k < trechos.size(); ++k) {
                if (k) parametros += ',';
                parametros += "IFCLENGTHMEASURE(" + Real(trechos[k] / 100.0) + ")";
            }
            parametros += ")";
            const int tipo =
                s.Add("IFCREINFORCINGBARTYPE",
                      g.Guid("tipo|" + l.posicao) + ",$," + TextoStep(l.posicao) + ",$,$,$,$,$,$," + funcao +
                          "," + Real(d) + "," + Real(area) + "," + Real(C) + ",.TEXTURED.," +
                          TextoStep(FormaDobra(polis.front()->pontos)) + "," + parametros);
            s.Add("IFCRELDEFINESBYTYPE",
                  g.Guid("tipo-rel|" + l.posicao) + ",$,$,$," + Lista({barra}) + "," + Ref(tipo));
            // Count, length and weight are taken from the schedule and not counted from the mapped
            // items, so they agree with the drawing's table.
            const int q =
                g.Quantidades("qto|" + l.posicao, "Qto_ReinforcingElementBaseQuantities",
                              {g.Contagem("Count", l.quantidade), g.Comprimento("Length", l.comprimentoTotal),
                               g.Peso("Weight", l.peso)});
            g.Definir("qto-rel|" + l.posicao, {barra}, q);
            const int ps = g.Conjunto(
                "pset|" + l.posicao, "Tervo_Posicao",
                {g.Propriedade("Marca", "IFCIDENTIFIER(" + TextoStep(l.posicao) + ")"),
                 g.Propriedade("Chamada", Texto(chamada)),
                 g.Propriedade("Forma de dobramento", Rotulo(FormaDobra(polis.front()->pontos))),
                 g.Propriedade("Entra no custo", l.noCusto ? "IFCBOOLEAN(.T.)" : "IFCBOOLEAN(.F.)")});
            g.Definir("pset-rel|" + l.posicao, {barra}, ps);
            // `barras` is kept apart for the CA-50 material link, while `armaduras` gathers bars
            // and meshes for the link to the piece.
            barras.push_back(barra);
            armaduras.push_back(barra);
            continue;
        }
        // Uma tela por peça desenhada: os fios principais seguem a poligonal da tela (o
        // comprimento dela), espaçados ao longo da peça; os transversais correm ao longo da
        // peça, espaçados ao longo da poligonal.
        const TTela* t = TelaDe(l.bitola);
        if (!t) continue;
        const double dl = t->diametroLongMm / 1000.0;
        const double dt = LerNumero(t->diametroTransv).value_or(0.0) / 1000.0;
        const double sl = t->espacamentoLong, st = t->espacamentoTransv; // cm
        // Numbers the meshes of a position from 1 so that each wall gets its own GlobalIds. The
        // number follows the order of the polylines in the drawing, so reordering them would swap
        // the identities.
        int lado = 0;
        for (const TPoligonalCm* p : polis) {
            ++lado;
            std::vector<TPonto3> pts;
            for (TPontoCm x : p->pontos)
                pts.push_back(NaPeca(x));
            const int mapaPrincipal = g.MapaVarrido(pts, dl, g.estiloTela);
            // A straight wire at the section's origin running the full length; each copy is then
            // moved to its point in the section.
            const int mapaTransversal = g.MapaVarrido({{0, 0, 0}, {0, L, 0}}, dt, g.estiloTela);
            std::vector<int> itens;
            // With a length of 100 and a spacing of 15, floor(6.67) gives 6 wires. The 1e-9 keeps
            // an exact division that lands a hair below a whole number from losing one.
            const int nl = std::max(1, static_cast<int>(std::floor(quadro.comprimentoPeca / sl + 1e-9)));
            // Centres the wires: here (100 - 5 × 15) / 2 = 12.5 is left at each end.
            const double folgaL = (quadro.comprimentoPeca - (nl - 1) * sl) / 2;
            for (int k = 0; k < nl; ++k)
                itens.push_back(g.Mapeado(mapaPrincipal, {0, (folgaL + k * sl) / 100.0, 0}));
            const double C = ComprimentoDe(p->pontos);
            // Here the count is of gaps plus one, so wires may sit on the very ends: 100 at 20
            // gives 6 wires and no overhang, and 110 gives 6 with 5 left at each end.
            const int nt = std::max(1, static_cast<int>(std::floor(C / st + 1e-9)) + 1);
            const double folgaT = (C - (nt - 1) * st) / 2;
            for (int k = 0; k < nt; ++k) {
                // Measuring along the polyline keeps the spacing around the bends, where a
                // straight division of x or y would not.
                const TPontoCm x = AoLongo(p->pontos, folgaT + k * st);
                itens.push_back(g.Mapeado(mapaTransversal, NaPeca(x)));
            }
            const int forma = g.FormaMapeada(itens);
            const std::string objeto = "tela|" + l.posicao + "|" + std::to_string(lado);
            const int tela = s.Add("IFCREINFORCINGMESH",
                                   g.Guid(objeto) + ",$," + TextoStep(l.posicao + " " + l.bitola) + "," +
                                       TextoStep(ChamadaPosicao(l)) + ",$," + Ref(localArmadura) + "," +
                                       Ref(forma) + "," + TextoStep(l.posicao) + "," + TextoStep(l.aco) +
                                       "," + Real(l.comprimentoUnitario / 100.0) + "," +
                                       Real(l.largura / 100.0) + "," + Real(dl) + "," + Real(dt) + "," +
                                       Real(t->areaLong / 1e4) + "," + Real(t->areaTransv / 1e4) + "," +
                                       Real(sl / 100.0) + "," + Real(st / 100.0) + ",.NOTDEFINED.");
            const int ps = g.Conjunto("pset|" + objeto, "Tervo_Posicao",
                                      {g.Propriedade("Marca", "IFCIDENTIFIER(" + TextoStep(l.posicao) + ")"),
                                       g.Propriedade("Designação", Rotulo(l.bitola)),
                                       g.Propriedade("Chamada", Texto(ChamadaPosicao(l)))});
            g.Definir("pset-rel|" + objeto, {tela}, ps);
            // The line's weight covers the whole position, so it is shared equally among the drawn
            // meshes and their sum returns to the schedule's value.
            const int q = g.Quantidades(
                "qto|" + objeto, "Qto_ReinforcingElementBaseQuantities",
                {g.Contagem("Count", 1), g.Peso("Weight", l.peso / static_cast<double>(polis.size()))});
            g.Definir("qto-rel|" + objeto, {tela}, q);
            telas.push_back(tela);
            armaduras.push_back(tela);
        }
    }

    // Materiais.
    const int concreto =
        s.Add("IFCMATERIAL", TextoStep("Concreto " + dados.classeConcreto) + "," +
                                 TextoStep("fck = " + FormatarCurto(dados.fck) + " MPa") + ",'Concrete'");
    const int ca50 =
        s.Add("IFCMATERIAL", "'CA-50'," + TextoStep("Aço para concreto armado, barras") + ",'Steel'");
    const int ca60 =
        s.Add("IFCMATERIAL", "'CA-60'," + TextoStep("Aço para concreto armado, telas soldadas") + ",'Steel'");

    // O levantamento da peça: o volume do custo, a massa do concreto pelo peso específico do
    // projeto (kN/m³ vezes 100 dá kg/m³, como o aço no custo), o aço de cada categoria como o
    // quadro de aço o soma (barras inteiras, massas nominais, o gancho incluído) e como o
    // custo o soma.
    const double volume =
        (2 * (sec.hl + sec.hb) * sec.hp + sec.bl * sec.hb + sec.mh * sec.mv) * quadro.comprimentoPeca / 1e6;
    // The volume adds two walls down to the underside, the slab between them and two triangular
    // haunches, whose halves make one mh × mv. With bl 300, hl 80, hp and hb 15, haunches 10 × 10
    // and a length of 100 cm: 2850 + 4500 + 100 = 7450 cm², or 0.745 m³.
    const int vol = s.Add("IFCQUANTITYVOLUME", "'Volume bruto',$,$," + Real(volume) + ",$");
    // With a specific weight of 25 kN/m³, a volume of 0.745 m³ gives 0.745 × 2500 = 1862.5 kg. The
    // two steel totals of each category stay separate because the schedule and the cost sum them
    // differently.
    const int qPeca = g.Quantidades(
        "qto|segmento", "Tervo_Levantamento",
        {vol, g.Peso("Massa do concreto", volume * dados.gamaC * 100),
         g.Peso("Massa de aço CA-50", quadro.totalCA50), g.Peso("Massa de aço CA-60", quadro.totalCA60),
         g.Peso("Massa de aço CA-50 do custo", aco.Wb), g.Peso("Massa de aço CA-60 do custo", aco.Wt)});
    g.Definir("qto-rel|segmento", {peca}, qPeca);

    // Os dados do projeto.
    std::vector<int> props = {
        g.Propriedade("fck", "IFCPRESSUREMEASURE(" + Real(dados.fck) + ")"),
        g.Propriedade("fcj", "IFCPRESSUREMEASURE(" + Real(dados.fcj) + ")"),
        g.Propriedade("Cobrimento", "IFCPOSITIVELENGTHMEASURE(" + Real(dados.cobrimento / 100.0) + ")"),
        g.Propriedade("Classe de agressividade", Rotulo(dados.classeAgressividade)),
        g.Propriedade("Tolerância de execução do cobrimento",
                      "IFCLENGTHMEASURE(" + Real(dados.deltaC / 1000.0) + ")"),
        g.Propriedade("Modo de dimensionamento", Rotulo(dados.modoDimensionamento)),
        g.Propriedade("Verificação NBR 6118:2014", Texto(dados.veredito)),
    };
    // Without a code the property is left out altogether, so a reader never finds an empty
    // identifier.
    if (!dados.codigoMemoria.empty())
        props.push_back(
            g.Propriedade("Código da memória", "IFCIDENTIFIER(" + TextoStep(dados.codigoMemoria) + ")"));
    g.Definir("pset-rel|segmento", {peca}, g.Conjunto("pset|segmento", "Tervo_Projeto", props));
    const int geral = g.Conjunto(
        "pset-concreto|segmento", "Pset_ConcreteElementGeneral",
        {g.Propriedade("ConstructionMethod", Rotulo("Pré-moldado")),
         g.Propriedade("StrengthClass", Rotulo(dados.classeConcreto)),
         g.Propriedade("ExposureClass", Rotulo("CAA " + dados.classeAgressividade)),
         g.Propriedade("ConcreteCover", "IFCPOSITIVELENGTHMEASURE(" + Real(dados.cobrimento / 100.0) + ")"),
         g.Propriedade("ReinforcementStrengthClass", Rotulo("CA-50 (barras), CA-60 (telas)"))});
    g.Definir("pset-concreto-rel|segmento", {peca}, geral);

    // As relações: projeto > terreno > peça > armaduras, e os materiais.
    s.Add("IFCRELAGGREGATES",
          g.Guid("rel|projeto-terreno") + ",$,$,$," + Ref(projetoIfc) + "," + Lista({terreno}));
    // Only the piece is contained in the site; the reinforcement reaches it through the piece, of
    // which it is a part.
    s.Add("IFCRELCONTAINEDINSPATIALSTRUCTURE",
          g.Guid("rel|terreno-peca") + ",$,$,$," + Lista({peca}) + "," + Ref(terreno));
    if (!armaduras.empty())
        s.Add("IFCRELAGGREGATES",
              g.Guid("rel|peca-armaduras") + ",$,$,$," + Ref(peca) + "," + Lista(armaduras));
    s.Add("IFCRELASSOCIATESMATERIAL",
          g.Guid("mat|concreto") + ",$,$,$," + Lista({peca}) + "," + Ref(concreto));
    // The steel materials are written in any case, but a link to one is made only when there is
    // something to link.
    if (!barras.empty())
        s.Add("IFCRELASSOCIATESMATERIAL", g.Guid("mat|ca50") + ",$,$,$," + Lista(barras) + "," + Ref(ca50));
    if (!telas.empty())
        s.Add("IFCRELASSOCIATESMATERIAL", g.Guid("mat|ca60") + ",$,$,$," + Lista(telas) + "," + Ref(ca60));

    std::string r = "ISO-10303-21;\nHEADER;\n"
                    "FILE_DESCRIPTION(('ViewDefinition [ReferenceView_V1.2]'),'2;1');\n";
    // File name and time stamp come from the options; this function reads no clock of its own.
    r += "FILE_NAME(" + TextoStep(opcoes.nomeArquivo) + "," + TextoStep(opcoes.instante) +
         ",(''),(''),'Tervo','Tervo','');\n";
    r += "FILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n";
    // The body goes in whole, in the order of creation, so every id above is already final when
    // the header is written.
    r += s.corpo;
    r += "ENDSEC;\nEND-ISO-10303-21;\n";
    return r;
}

} // namespace tervo
