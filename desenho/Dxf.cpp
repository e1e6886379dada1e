#include "desenho/Dxf.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace tervo {

namespace {

// A dxflib escreve por um DL_WriterA, que grava num arquivo. Este guarda tudo num texto,
// para que o arquivo saia pelo caminho de gravação atômica do programa; os números saem
// com ponto decimal em qualquer locale.
class TEscritorMemoria : public DL_WriterA {
  public:
    // Nome vazio: o fluxo de arquivo da classe base não abre nada.
    explicit TEscritorMemoria(std::string& saida) : DL_WriterA("", DL_VERSION_2000), saida_(saida) {}

    // A vista ativa que a dxflib grava (centro e altura fixos) é trocada pela que enquadra o
    // desenho: os valores 12, 22 e 40 do registro "*Active" da tabela VPORT.
    void Enquadrar(double cx, double cy, double altura, double aspecto) {
        cx_ = cx;
        cy_ = cy;
        altura_ = altura;
        aspecto_ = aspecto;
    }

    void dxfReal(int gc, double value) const override {
        if (naVista_) {
            if (gc == 12) value = cx_;
            if (gc == 22) value = cy_;
            if (gc == 40) value = altura_;
            if (gc == 41) value = aspecto_;
        }
        char buf[64];
        auto [fim, erro] =
            std::to_chars(buf, buf + sizeof buf, value == 0 ? 0.0 : value, std::chars_format::fixed);
        std::string s = erro == std::errc() ? std::string(buf, fim) : std::string("0.0");
        if (s.find('.') == std::string::npos) s += ".0";
        Grupo(gc, s);
    }
    void dxfInt(int gc, int value) const override {
        // O estilo de cota da dxflib escreve as medidas com 2 casas (DIMDEC); as cotas em cm
        // são inteiras.
        if (noEstiloCota_ && gc == 271) value = 0;
        Grupo(gc, std::to_string(value));
    }
    void dxfHex(int gc, int value) const override {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(value));
        Grupo(gc, buf);
    }
    void dxfString(int gc, const char* value) const override { Grupo(gc, value); }
    void dxfString(int gc, const std::string& value) const override { Grupo(gc, value); }

  private:
    void Grupo(int gc, std::string_view valor) const {
        if (gc == 0) {
            naVista_ = false;
            noEstiloCota_ = valor == "DIMSTYLE";
        }
        if (gc == 2 && valor == "*Active") naVista_ = true;
        char codigo[8];
        std::snprintf(codigo, sizeof codigo, "%3d", gc);
        saida_ += codigo;
        saida_ += "\r\n";
        saida_ += valor;
        saida_ += "\r\n";
    }

    std::string& saida_;
    mutable bool naVista_ = false, noEstiloCota_ = false;
    double cx_ = 0, cy_ = 0, altura_ = 100, aspecto_ = 1.4;
};

struct TCamadaDxf {
    TCamada camada;
    const char* nome;
    int cor;  // ACI
    int pena; // 1/100 mm
};

const TCamadaDxf camadas[] = {
    {TCamada::forma, "EST-FORMA", 7, 35},          {TCamada::armadura, "EST-ARMADURA", 1, 50},
    {TCamada::texto, "EST-ARM-TEXTO", 3, 25},      {TCamada::cota, "EST-COTA", 2, 18},
    {TCamada::tabela, "EST-TABELA", 7, 25},        {TCamada::notas, "EST-NOTAS", 7, 25},
    {TCamada::dobramento, "EST-ARM-DOBRA", 1, 35}, {TCamada::selo, "FOLHA-SELO", 7, 35},
};

DL_Attributes Atributos(TCamada c) {
    return DL_Attributes(NomeCamada(c), 256, -1, "BYLAYER", 1.0);
}

// MTEXT escrito grupo a grupo (a dxflib parte o texto em pedaços de 250 caracteres em
// qualquer ponto, até no meio de um \U+XXXX): os pedaços terminam antes de uma barra.
void EscreverMtext(DL_WriterA& dw, const TTextoCm& t) {
    const std::string texto = TextoMtext(t.texto);
    dw.entity("MTEXT");
    dw.subClass("AcDbEntity");
    dw.entityAttributes(Atributos(t.camada));
    dw.subClass("AcDbMText");
    dw.coord(10, t.p.x, t.p.y, 0);
    dw.dxfReal(40, t.altura);
    dw.dxfReal(41, 0.0);
    // 7/8/9: embaixo à esquerda, ao centro, à direita (o pé das letras na linha de base).
    const int ligacao = t.alinhamentoV == 2 ? 4 + t.alinhamentoH : 7 + t.alinhamentoH;
    dw.dxfInt(71, ligacao);
    dw.dxfInt(72, 1);
    size_t i = 0;
    while (texto.size() - i > 240) {
        size_t corte = i + 240;
        while (corte > i + 200 && !(texto[corte] == '\\' || (texto[corte] == ' ' && texto[corte - 1] != '^')))
            --corte;
        dw.dxfString(3, texto.substr(i, corte - i));
        i = corte;
    }
    dw.dxfString(1, texto.substr(i));
    dw.dxfString(7, "Standard");
    dw.dxfReal(50, t.anguloGraus * std::numbers::pi / 180.0); // MTEXT: radianos no arquivo
    dw.dxfInt(73, 1);
    dw.dxfReal(44, 1.0);
}

void EscreverTexto(DL_Dxf& dxf, DL_WriterA& dw, const TTextoCm& t) {
    if (t.digitado) {
        EscreverMtext(dw, t);
        return;
    }
    const double ang = t.anguloGraus * std::numbers::pi / 180.0; // TEXT: radianos na dxflib
    dxf.writeText(dw,
                  DL_TextData(t.p.x, t.p.y, 0, t.p.x, t.p.y, 0, t.altura, 1.0, 0, t.alinhamentoH,
                              t.alinhamentoV, TextoDxf(t.texto), "Standard", ang),
                  Atributos(t.camada));
}

} // namespace

const char* NomeCamada(TCamada c) {
    for (const TCamadaDxf& k : camadas)
        if (k.camada == c) return k.nome;
    return "EST-NOTAS";
}

namespace {

// Os pontos de código de um texto UTF-8 (bytes inválidos passam como estão).
std::vector<char32_t> PontosDeCodigo(const std::string& utf8) {
    std::vector<char32_t> r;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = c;
        size_t n = 1;
        if (c >= 0xF0 && i + 3 < utf8.size()) {
            cp = ((c & 0x07u) << 18) | ((utf8[i + 1] & 0x3Fu) << 12) | ((utf8[i + 2] & 0x3Fu) << 6) |
                 (utf8[i + 3] & 0x3Fu);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < utf8.size()) {
            cp = ((c & 0x0Fu) << 12) | ((utf8[i + 1] & 0x3Fu) << 6) | (utf8[i + 2] & 0x3Fu);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < utf8.size()) {
            cp = ((c & 0x1Fu) << 6) | (utf8[i + 1] & 0x3Fu);
            n = 2;
        }
        i += n;
        r.push_back(cp);
    }
    return r;
}

std::string Unicode(char32_t cp) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(cp));
    return buf;
}

bool Controle(char32_t cp) {
    return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0);
}

} // namespace

std::string TextoDxf(const std::string& utf8) {
    std::string r;
    for (char32_t cp : PontosDeCodigo(utf8)) {
        if (cp == U'ø' || cp == U'Ø') {
            r += "%%c";
        } else if (cp == U'°') {
            r += "%%d";
        } else if (Controle(cp)) {
            // Um controle (uma quebra de linha digitada) partiria o grupo do DXF em dois.
            r += ' ';
        } else if (cp == '\\' || cp == '^') {
            r += Unicode(cp);
        } else if (cp < 0x80) {
            r += static_cast<char>(cp);
        } else {
            r += Unicode(cp);
        }
    }
    return r;
}

std::string TextoMtext(const std::string& utf8) {
    std::string r;
    const std::vector<char32_t> cps = PontosDeCodigo(utf8);
    for (size_t i = 0; i < cps.size(); ++i) {
        const char32_t cp = cps[i];
        if (cp == '\r' && i + 1 < cps.size() && cps[i + 1] == '\n') continue;
        if (cp == '\n' || cp == '\r') {
            r += "\\P";
        } else if (Controle(cp)) {
            r += ' ';
        } else if (cp == '\\' || cp == '{' || cp == '}') {
            r += '\\';
            r += static_cast<char>(cp);
            // Um "\\U+0041" digitado ainda seria lido como um caractere por quem decodifica
            // os \U+ antes do resto: um grupo vazio separa a barra do U (ou do M de \M+).
            if (cp == '\\' && i + 1 < cps.size() && (cps[i + 1] == 'U' || cps[i + 1] == 'M')) r += "{}";
        } else if (cp == '^') {
            r += "^ ";
        } else if (cp == '%') {
            // Um grupo vazio depois de cada % impede que dois deles formem um código (%%u, %%c).
            r += "%{}";
        } else if (cp < 0x80) {
            r += static_cast<char>(cp);
        } else {
            r += Unicode(cp);
        }
    }
    return r;
}

std::string GerarDxf(const TDesenhoArmacao& d, const TOpcoesDxf&) {
    std::string saida;
    DL_Dxf dxf;
    TEscritorMemoria escritor(saida);
    DL_WriterA& dw = escritor;
    const double margem = 20;
    const double lx = d.maximo.x - d.minimo.x + 2 * margem, ly = d.maximo.y - d.minimo.y + 2 * margem;
    escritor.Enquadrar((d.minimo.x + d.maximo.x) / 2, (d.minimo.y + d.maximo.y) / 2, std::max(ly, lx / 1.6),
                       1.6);

    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 5); // centímetros
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1);
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, "ANSI_1252");
    // Padrões das cotas no cabeçalho também (há leitores que só olham estes): medidas em cm
    // inteiros, texto de 2,5 mm a 1:25, sem escala sobreposta.
    const struct {
        const char* nome;
        double valor;
    } padroesCota[] = {{"$DIMSCALE", 1.0},
                       {"$DIMLFAC", 1.0},
                       {"$DIMTXT", AlturaModelo(alturaTextoPapel)},
                       {"$DIMASZ", 0.1 * escalaArmacao},
                       {"$DIMEXO", 0.08 * escalaArmacao},
                       {"$DIMEXE", 0.08 * escalaArmacao},
                       {"$DIMGAP", 0.04 * escalaArmacao}};
    for (const auto& v : padroesCota) {
        dw.dxfString(9, v.nome);
        dw.dxfReal(40, v.valor);
    }
    dw.dxfString(9, "$DIMDEC");
    dw.dxfInt(70, 0);
    dw.dxfString(9, "$DIMZIN");
    dw.dxfInt(70, 8); // sem zeros à direita
    dw.dxfString(9, "$EXTMIN");
    dw.dxfReal(10, d.minimo.x);
    dw.dxfReal(20, d.minimo.y);
    dw.dxfReal(30, 0.0);
    dw.dxfString(9, "$EXTMAX");
    dw.dxfReal(10, d.maximo.x);
    dw.dxfReal(20, d.maximo.y);
    dw.dxfReal(30, 0.0);
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    for (const char* lt : {"BYBLOCK", "BYLAYER", "CONTINUOUS"})
        dxf.writeLinetype(dw, DL_LinetypeData(lt, "", 0, 0, 0.0));
    dw.tableEnd();
    dw.tableLayers(static_cast<int>(std::size(camadas)) + 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, 25, "CONTINUOUS", 1.0));
    for (const TCamadaDxf& k : camadas)
        dxf.writeLayer(dw, DL_LayerData(k.nome, 0), DL_Attributes("", k.cor, k.pena, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw,
                   DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, AlturaModelo(alturaTextoPapel), "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    // Tamanhos já no modelo (cm, a 1:25), com DIMSCALE 1: há leitores que ignoram o DIMSCALE
    // sobreposto na cota e escreveriam a medida com 2,5 mm de modelo.
    const double escala = escalaArmacao;
    dxf.writeDimStyle(dw, 0.1 * escala, 0.08 * escala, 0.08 * escala, 0.04 * escala,
                      AlturaModelo(alturaTextoPapel));
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    for (const char* b : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(b, 0, 0, 0, 0));
        dxf.writeEndBlock(dw, b);
    }
    dw.sectionEnd();

    dw.sectionEntities();
    for (const TPoligonalCm& p : d.poligonais) {
        dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(p.pontos.size()), 0, 0, p.fechada ? 1 : 0),
                          Atributos(p.camada));
        for (const TPontoCm& v : p.pontos)
            dxf.writeVertex(dw, DL_VertexData(v.x, v.y, 0, 0));
        dxf.writePolylineEnd(dw);
    }
    for (const TLinhaCm& l : d.linhas)
        dxf.writeLine(dw, DL_LineData(l.a.x, l.a.y, 0, l.b.x, l.b.y, 0), Atributos(l.camada));
    for (const TCotaCm& c : d.cotas) {
        std::vector<TLinhaCm> ls;
        TTextoCm t;
        ExplodirCota(c, ls, t);
        for (const TLinhaCm& l : ls)
            dxf.writeLine(dw, DL_LineData(l.a.x, l.a.y, 0, l.b.x, l.b.y, 0), Atributos(l.camada));
        EscreverTexto(dxf, dw, t);
    }
    // O ponto cheio no fim das linhas de chamada: hachura sólida de uma borda circular.
    for (const TMarcaCm& m : d.marcas) {
        DL_HatchData hd(1, true, 1.0, 0.0, "SOLID");
        dxf.writeHatch1(dw, hd, Atributos(m.camada));
        DL_HatchLoopData laco(1);
        dxf.writeHatchLoop1(dw, laco);
        dxf.writeHatchEdge(dw,
                           DL_HatchEdgeData(m.centro.x, m.centro.y, m.raio, 0.0, 2 * std::numbers::pi, true));
        dxf.writeHatchLoop2(dw, laco);
        dxf.writeHatch2(dw, hd, Atributos(m.camada));
    }
    for (const TTextoCm& t : d.textos)
        EscreverTexto(dxf, dw, t);
    dw.sectionEnd();

    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
    return saida;
}

} // namespace tervo
