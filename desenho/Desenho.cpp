#include "desenho/Desenho.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "calculo/Numero.h"

namespace tervo {

// ---- Primitivas ----

void TDesenho::Linha(TPonto a, TPonto b, TCor cor, int espessura) {
    TPrimitiva p;
    p.tipo = TTipoPrimitiva::linha;
    p.a = a;
    p.b = b;
    p.cor = cor;
    p.espessura = espessura;
    // The stroke comes from the drawing's current state and not from an argument, so whoever
    // changes it must set it back, or the primitives that follow inherit it.
    p.traco = traco;
    primitivas.push_back(std::move(p));
}

void TDesenho::Poligonal(std::vector<TPonto> pontos, bool fechada, TCor cor, int espessura) {
    TPrimitiva p;
    p.tipo = TTipoPrimitiva::poligonal;
    p.pontos = std::move(pontos);
    p.fechada = fechada;
    p.cor = cor;
    p.espessura = espessura;
    p.traco = traco;
    primitivas.push_back(std::move(p));
}

void TDesenho::Circulo(TPonto c, int r, TCor cor, int espessura) {
    TPrimitiva p;
    p.tipo = TTipoPrimitiva::circulo;
    // A circle is stored by the opposite corners of its bounding box, as the ellipse is: centre
    // (50, 40) with r = 2 gives (48, 38) and (52, 42).
    p.a = {c.x - r, c.y - r};
    p.b = {c.x + r, c.y + r};
    p.cor = cor;
    p.espessura = espessura;
    p.traco = traco;
    primitivas.push_back(std::move(p));
}

void TDesenho::Elipse(TPonto a, TPonto b, TCor cor, int espessura) {
    TPrimitiva p;
    p.tipo = TTipoPrimitiva::elipse;
    p.a = a;
    p.b = b;
    p.cor = cor;
    p.espessura = espessura;
    p.traco = traco;
    primitivas.push_back(std::move(p));
}

void TDesenho::Texto(TPonto a, const std::string& texto, TCor cor, bool negrito, int tamanho) {
    TPrimitiva p;
    p.tipo = TTipoPrimitiva::texto;
    p.a = a;
    p.texto = texto;
    p.cor = cor;
    p.negrito = negrito;
    p.tamanho = tamanho;
    // Texts and fills leave the stroke field at its default, so a dashed state on the drawing does
    // not reach them.
    primitivas.push_back(std::move(p));
}

void TDesenho::Preencher(TPonto a, TPonto b, TCor cor) {
    TPrimitiva p;
    p.tipo = TTipoPrimitiva::preenchimento;
    p.a = a;
    p.b = b;
    p.cor = cor;
    primitivas.push_back(std::move(p));
}

// ---- Rótulos ----

namespace {

// Larguras de avanço da DejaVu Sans (a fonte dos desenhos) em 1/2048 do corpo, de ' ' a '~'.
constexpr int avancosAscii[95] = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716,
};

// O avanço de um caractere (código Unicode): as letras acentuadas têm o da letra sem acento;
// o que não está na tabela conta como um caractere largo, para o rótulo nunca ficar maior
// que a caixa reservada.
int Avanco(char32_t c) {
    if (c >= 0x20 && c <= 0x7E) return avancosAscii[c - 0x20];
    switch (c) {
    case U'á':
    case U'à':
    case U'â':
    case U'ã':
        return 1255;
    case U'é':
    case U'ê':
        return 1260;
    case U'í':
        return 569;
    case U'ó':
    case U'ô':
    case U'õ':
        return 1253;
    case U'ú':
        return 1298;
    case U'ç':
        return 1126;
    case U'Á':
    case U'Â':
    case U'Ã':
        return 1401;
    case U'É':
    case U'Ê':
        return 1294;
    case U'Í':
        return 604;
    case U'Ó':
    case U'Ô':
    case U'Õ':
        return 1612;
    case U'Ú':
        return 1499;
    case U'Ç':
        return 1430;
    case U'·':
        return 651;
    default:
        return 2048;
    }
}

// Os caracteres de um texto UTF-8 (uma sequência estragada vale um caractere largo).
std::vector<char32_t> Caracteres(const std::string& texto) {
    std::vector<char32_t> r;
    for (size_t i = 0; i < texto.size();) {
        const auto c = static_cast<unsigned char>(texto[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + static_cast<size_t>(n) > texto.size()) {
            r.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t v = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n; ++k)
            v = (v << 6) | (static_cast<unsigned char>(texto[i + static_cast<size_t>(k)]) & 0x3F);
        r.push_back(v);
        i += static_cast<size_t>(n);
    }
    return r;
}

} // namespace

int LarguraTexto(const std::string& texto, int tamanho) {
    long soma = 0;
    for (const char32_t c : Caracteres(texto))
        soma += Avanco(c);
    // Um pixel a mais pelo arredondamento de cada letra ao pixel (a fonte pequena tem dicas).
    return static_cast<int>(std::ceil(static_cast<double>(soma) * tamanho / 2048)) + 1;
}

int AlturaTexto(int tamanho) {
    // Ascendente mais descendente da DejaVu Sans: 2384/2048 do corpo.
    return static_cast<int>(std::ceil(tamanho * 2384.0 / 2048));
}

bool TRetangulo::Cruza(const TRetangulo& o) const {
    return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
}

TRetangulo CaixaDoTexto(const TPrimitiva& p) {
    return {p.a.x, p.a.y, p.a.x + LarguraTexto(p.texto, p.tamanho), p.a.y + AlturaTexto(p.tamanho)};
}

namespace {

// O segmento de a a b passa pela caixa? (recorte de Liang-Barsky contra a caixa fechada
// [x0, x1 - 1] × [y0, y1 - 1]).
bool SegmentoNaCaixa(TPonto a, TPonto b, const TRetangulo& c) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - (c.x0 - 0.5), (c.x1 - 0.5) - a.x, a.y - (c.y0 - 0.5), (c.y1 - 0.5) - a.y};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

TRetangulo CaixaDosPontos(TPonto a, TPonto b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

TRetangulo Inflar(const TRetangulo& c, int d) {
    return {c.x0 - d, c.y0 - d, c.x1 + d, c.y1 + d};
}

// A primitiva toca a caixa? As linhas contam com a sua espessura.
bool Toca(const TPrimitiva& p, const TRetangulo& caixa) {
    const TRetangulo c = Inflar(caixa, std::max(0, p.espessura / 2));
    switch (p.tipo) {
    case TTipoPrimitiva::linha:
        return SegmentoNaCaixa(p.a, p.b, c);
    case TTipoPrimitiva::poligonal:
        for (size_t k = 0; k + 1 < p.pontos.size(); ++k)
            if (SegmentoNaCaixa(p.pontos[k], p.pontos[k + 1], c)) return true;
        return p.fechada && p.pontos.size() > 2 && SegmentoNaCaixa(p.pontos.back(), p.pontos.front(), c);
    case TTipoPrimitiva::circulo:
    case TTipoPrimitiva::elipse:
    case TTipoPrimitiva::preenchimento:
        return CaixaDosPontos(p.a, p.b).Cruza(c);
    case TTipoPrimitiva::texto:
        return CaixaDoTexto(p).Cruza(caixa);
    }
    return false;
}

} // namespace

void EscreverRotulo(TDesenho& d, TPonto ancora, const std::string& texto, TCor cor, int tamanho) {
    const int w = LarguraTexto(texto, tamanho), h = AlturaTexto(tamanho);
    // Um pixel livre em volta do texto, e o texto inteiro dentro do desenho.
    constexpr int folga = 1, alcance = 70;
    const int xMin = 1, yMin = 1, xMax = d.largura - 1 - w, yMax = d.altura - 1 - h;
    if (xMax < xMin || yMax < yMin) {
        d.Texto({std::max(0, std::min(ancora.x, xMax)), std::max(0, std::min(ancora.y, yMax))}, texto, cor,
                false, tamanho);
        return;
    }
    // Os lugares possíveis do canto do texto, do mais perto da âncora ao mais longe (a
    // distância da âncora à caixa; empate: o texto mais centrado nela).
    struct TLugar {
        long distancia, centro;
        int x, y;
    };
    std::vector<TLugar> lugares;
    const int x0 = std::max(xMin, ancora.x - alcance - w), x1 = std::min(xMax, ancora.x + alcance);
    const int y0 = std::max(yMin, ancora.y - alcance - h), y1 = std::min(yMax, ancora.y + alcance);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const long dx = std::max({x - ancora.x, 0, ancora.x - (x + w - 1)});
            const long dy = std::max({y - ancora.y, 0, ancora.y - (y + h - 1)});
            if (dx * dx + dy * dy > long{alcance} * alcance) continue;
            const long cx = 2L * x + w - 2L * ancora.x, cy = 2L * y + h - 2L * ancora.y;
            lugares.push_back({dx * dx + dy * dy, cx * cx + cy * cy, x, y});
        }
    std::sort(lugares.begin(), lugares.end(), [](const TLugar& a, const TLugar& b) {
        return a.distancia != b.distancia ? a.distancia < b.distancia : a.centro < b.centro;
    });
    // Só o que está perto do alcance pode tocar um lugar.
    const TRetangulo regiao{x0 - folga - 4, y0 - folga - 4, x1 + w + folga + 4, y1 + h + folga + 4};
    std::vector<const TPrimitiva*> perto;
    for (const TPrimitiva& p : d.primitivas)
        if (Toca(p, regiao)) perto.push_back(&p);
    auto toques = [&](const TLugar& l, int limite) {
        const TRetangulo c = Inflar({l.x, l.y, l.x + w, l.y + h}, folga);
        int n = 0;
        for (const TPrimitiva* p : perto)
            if (Toca(*p, c) && ++n >= limite) break;
        return n;
    };
    const TLugar* escolhido = nullptr;
    for (const TLugar& l : lugares)
        if (toques(l, 1) == 0) {
            escolhido = &l;
            break;
        }
    // Sem lugar livre perto (desenho muito cheio): onde toca menos coisas.
    if (!escolhido && !lugares.empty()) {
        int menor = 0;
        for (const TLugar& l : lugares) {
            const int n = toques(l, escolhido ? menor : 1 << 30);
            if (!escolhido || n < menor) escolhido = &l, menor = n;
        }
    }
    const TPonto canto = escolhido
                             ? TPonto{escolhido->x, escolhido->y}
                             : TPonto{std::clamp(ancora.x, xMin, xMax), std::clamp(ancora.y, yMin, yMax)};
    d.Texto(canto, texto, cor, false, tamanho);
}

// ---- Transformação de escala ----

int Pixel(double v) {
    // Um valor não finito não vira pixel (lround seria indefinido); o chamador já evita
    // esses casos, isto só impede que um resultado estragado derrube a janela.
    if (!std::isfinite(v)) return 0;
    // Rounds to nearest with halves away from zero: 22.5 becomes 23 and -22.5 becomes -23, so
    // mirrored offsets stay symmetric.
    return static_cast<int>(std::lround(v));
}

// Model y grows upwards and pixel y grows downwards, hence the subtraction from the image height.
// The margin and the centring offset are added before the flip, so my and oy are measured from the
// bottom edge.
TPonto TEscala::Converter(double x, double y) const {
    return {Pixel((x - xMin) * s + mx + ox), Pixel(altura - ((y - yMin) * s + my + oy))};
}

// Fits the bounding box of the points into a fraction of the image, with one factor for both axes
// so that the shape is not distorted. For a 400 × 300 image with fractions 0.8 and 0.1, a 200 ×
// 100 cm box gives s = min(320/200, 240/100) = 1.6, and the spare height is split into oy = (240 -
// 160)/2 = 40.
TEscala AjustarEscala(int largura, int altura, const std::vector<TPontoCm>& ajustados, double fracaoDesenho,
                      double fracaoMargem) {
    TEscala e;
    e.largura = largura;
    e.altura = altura;
    e.mx = fracaoMargem * largura;
    e.my = fracaoMargem * altura;
    // Without points there is no box to measure and front() would be undefined, so only the sizes
    // and margins are filled in.
    if (ajustados.empty()) return e;
    double xMax = ajustados.front().x, yMax = ajustados.front().y;
    // The limits start from a real point and not from zero, otherwise a figure far from the origin
    // would be fitted together with the empty space up to it.
    e.xMin = xMax;
    e.yMin = yMax;
    for (const TPontoCm& p : ajustados) {
        e.xMin = std::min(e.xMin, p.x);
        e.yMin = std::min(e.yMin, p.y);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
    const double w = fracaoDesenho * largura, h = fracaoDesenho * altura;
    const double dx = xMax - e.xMin, dy = yMax - e.yMin;
    // Uma caixa sem largura (ou sem altura) não limita a escala nessa direção.
    if (dx > 0 && dy > 0)
        e.s = std::min(w / dx, h / dy);
    else if (dx > 0)
        e.s = w / dx;
    else if (dy > 0)
        e.s = h / dy;
    else
        e.s = 1;
    e.ox = Pixel((w - dx * e.s) / 2);
    e.oy = Pixel((h - dy * e.s) / 2);
    return e;
}

// The result is 0-based and holds just the used points. Copying index 0 as well would pull the
// unused entry into the bounding box.
std::vector<TPontoCm> PontosNos(const TModelo& m) {
    std::vector<TPontoCm> v;
    for (int n = 1; n <= m.nNos; ++n)
        v.push_back({m.xNo[n], m.yNo[n]});
    return v;
}

std::vector<TPontoCm> PontosContorno(const TModelo& m) {
    std::vector<TPontoCm> v;
    for (int k = 1; k <= m.nContorno; ++k)
        v.push_back({m.xContorno[k], m.yContorno[k]});
    return v;
}

// Entry n of the result is node n, which is why there is one element more than there are nodes.
// DesenharMalha counts on this layout when it derives the node count from the vector size.
std::vector<TPonto> ConverterNos(const TModelo& m, const TEscala& e) {
    std::vector<TPonto> v(static_cast<size_t>(m.nNos) + 1);
    for (int n = 1; n <= m.nNos; ++n)
        v[n] = e.Converter(m.xNo[n], m.yNo[n]);
    return v;
}

std::vector<TPonto> ConverterContorno(const TModelo& m, const TEscala& e) {
    std::vector<TPonto> v(static_cast<size_t>(m.nContorno) + 1);
    for (int k = 1; k <= m.nContorno; ++k)
        v[k] = e.Converter(m.xContorno[k], m.yContorno[k]);
    return v;
}

// Joins consecutive nodes, taking the mesh as a single open chain that follows the numbering. An
// empty vector gives n = -1 and both loops are skipped.
void DesenharMalha(TDesenho& d, const std::vector<TPonto>& telaNos, TCor cor, int espessura) {
    const int n = static_cast<int>(telaNos.size()) - 1;
    for (int k = 1; k < n; ++k)
        d.Linha(telaNos[k], telaNos[k + 1], cor, espessura);
    for (int k = 1; k <= n; ++k)
        d.Circulo(telaNos[k], 2, cor, espessura);
}

// ---- Seção transversal e elementos finitos ----

namespace {

// Nós e nós das regiões coerentes; o contorno só é exigido pelas figuras da seção.
bool MalhaValida(const TModelo& m, bool comContorno) {
    // The strict order of the four region nodes guarantees at least one element in each wall and
    // in the base, and makes noQuinaEsq at least 2, so it can be used as a divisor. The vectors
    // must be longer than the node count because numbering starts at 1.
    const bool nos = m.nNos >= 2 && static_cast<int>(m.xNo.size()) > m.nNos &&
                     static_cast<int>(m.yNo.size()) > m.nNos && m.noTopoEsq >= 1 &&
                     m.noTopoEsq < m.noQuinaEsq && m.noQuinaEsq < m.noQuinaDir &&
                     m.noQuinaDir < m.noTopoDir && m.noTopoDir <= m.nNos;
    if (!nos || !comContorno) return nos;
    return m.nContorno >= 3 && static_cast<int>(m.xContorno.size()) > m.nContorno &&
           static_cast<int>(m.yContorno.size()) > m.nContorno;
}

// Drops the unused entry 0 before a vector goes out as a polyline, where it would show up as an
// extra vertex. The vector must not be empty.
std::vector<TPonto> SemIndiceZero(const std::vector<TPonto>& v) {
    return {v.begin() + 1, v.end()};
}

// Cota da largura (abaixo) e da altura (à direita) com os rótulos "%10.2f m".
void DesenharCotas(TDesenho& d, const std::vector<TPonto>& c, const TGeometriaCm& g, TCor cor) {
    // Relies on the contour starting with the lower left corner, then the lower right and then the
    // upper right: points 1 and 2 carry the width, points 2 and 3 the height.
    const TPonto p1 = c[1], p2 = c[2], p3 = c[3];
    d.Linha({p1.x, p1.y + 20}, {p2.x, p2.y + 20}, cor, 1);
    d.Linha({p1.x, p1.y + 15}, {p1.x, p1.y + 25}, cor, 1);
    d.Linha({p2.x, p2.y + 15}, {p2.x, p2.y + 25}, cor, 1);
    // The dimensions come from the geometry in cm and not from the pixels, so rounding does not
    // affect them: hp = 10 and bl = 100 give (2 · 10 + 100)/100 = 1.2 m.
    d.Texto({Pixel((p1.x + p2.x) / 2.0) - 35, p1.y + 5}, FormatarFixo((2 * g.hp + g.bl) / 100, 10, 2) + " m",
            cor);

    d.Linha({p2.x + 20, p2.y}, {p3.x + 20, p3.y}, cor, 1);
    d.Linha({p2.x + 15, p2.y}, {p2.x + 25, p2.y}, cor, 1);
    d.Linha({p3.x + 15, p3.y}, {p3.x + 25, p3.y}, cor, 1);
    d.Texto({p2.x + 6, Pixel((p2.y + p3.y) / 2.0) - 6}, FormatarFixo((g.hb + g.hl) / 100, 10, 2) + " m", cor);
}

// Mola em zigue-zague sob um nó da base, com a linha de terra.
void DesenharMola(TDesenho& d, TPonto p, TCor cor) {
    const int x = p.x, y = p.y;
    // Starts 2 pixels below the node because the mesh circles have radius 2, so the spring begins
    // at the edge of the circle.
    d.Poligonal({{x, y + 2},
                 {x, y + 5},
                 {x - 5, y + 8},
                 {x + 5, y + 11},
                 {x - 5, y + 14},
                 {x + 5, y + 17},
                 {x, y + 20},
                 {x, y + 23}},
                false, cor, 1);
    d.Linha({x - 5, y + 23}, {x + 5, y + 23}, cor, 1);
}

// Um trecho do esboço de empuxo: traços horizontais em P e Q de comprimento 5 + a e 5 + b
// (para fora, no sentido `lado`), os tiques verticais e a envoltória.
void TrechoEmpuxo(TDesenho& d, TPonto P, TPonto Q, int a, int b, int lado, TCor cor) {
    // The sign of lado picks the direction: -1 draws to the left and +1 to the right. The constant
    // 5 keeps a visible stroke where the pressure is zero.
    const TPonto pFim{P.x + lado * (5 + a), P.y}, qFim{Q.x + lado * (5 + b), Q.y};
    d.Linha(P, pFim, cor, 1);
    d.Linha(Q, qFim, cor, 1);
    d.Linha({P.x, P.y - 5}, {P.x, P.y + 5}, cor, 1);
    d.Linha({Q.x, Q.y - 5}, {Q.x, Q.y + 5}, cor, 1);
    d.Linha(pFim, qFim, cor, 1);
}

// Um trecho do esboço da pressão de água: traços para dentro do canal com as pequenas
// elipses encostadas na parede e a envoltória.
void TrechoAgua(TDesenho& d, TPonto P, TPonto Q, int a, int b, int lado, TCor cor) {
    const TPonto pFim{P.x + lado * (5 + a), P.y}, qFim{Q.x + lado * (5 + b), Q.y};
    d.Linha(P, pFim, cor, 1);
    d.Linha(Q, qFim, cor, 1);
    // As elipses ficam do lado da parede (oposto ao dos traços).
    const int x0 = lado > 0 ? -6 : 0, x1 = lado > 0 ? 0 : 6;
    d.Elipse({P.x + x0, P.y - 3}, {P.x + x1, P.y + 3}, cor, 1);
    d.Elipse({Q.x + x0, Q.y - 3}, {Q.x + x1, Q.y + 3}, cor, 1);
    d.Linha(pFim, qFim, cor, 1);
}

// Esboços de solo (fora) e água (dentro) ao longo das duas paredes: triângulos que crescem
// com a profundidade, passo de `passoTotal` / noQuinaEsq pixels por elemento.
void DesenharPressoes(TDesenho& d, const TModelo& m, const std::vector<TPonto>& t, double passoTotal,
                      int afastamento, bool agua, TCor cor) {
    const double s = passoTotal / m.noQuinaEsq;
    // Parede esquerda, de cima para baixo: o solo fica à esquerda, a água à direita.
    const int ladoEsq = agua ? +1 : -1;
    int mm = 0;
    for (int k = m.noTopoEsq; k <= m.noQuinaEsq - 1; ++k, ++mm) {
        const int a = Pixel(mm * s), b = Pixel((mm + 1) * s);
        const TPonto P{t[k].x + ladoEsq * afastamento, t[k].y},
            Q{t[k + 1].x + ladoEsq * afastamento, t[k + 1].y};
        if (agua)
            TrechoAgua(d, P, Q, a, b, ladoEsq, cor);
        else
            TrechoEmpuxo(d, P, Q, a, b, ladoEsq, cor);
    }
    // Parede direita, numerada de baixo para cima: percorre-se do topo para a quina.
    const int ladoDir = -ladoEsq;
    mm = 0;
    for (int k = m.noTopoDir - 1; k >= m.noQuinaDir; --k, ++mm) {
        // Here P is the lower node of the element and Q the upper one, the reverse of the left
        // wall, so the larger length goes to a and the smaller to b.
        const int a = Pixel((mm + 1) * s), b = Pixel(mm * s);
        const TPonto P{t[k].x + ladoDir * afastamento, t[k].y},
            Q{t[k + 1].x + ladoDir * afastamento, t[k + 1].y};
        if (agua)
            TrechoAgua(d, P, Q, a, b, ladoDir, cor);
        else
            TrechoEmpuxo(d, P, Q, a, b, ladoDir, cor);
    }
}

} // namespace

// Builds two images over the same scale and also returns the scale and the converted points, so a
// caller can place other things on them. With an incoherent mesh or an empty image it returns both
// drawings at the requested size without primitives.
TDesenhosSecao DesenharSecao(const TModelo& m, const TGeometriaCm& secao, int compMaxElemento,
                             const TCores& cores, int largura, int altura) {
    TDesenhosSecao r;
    r.secao = TDesenho(largura, altura);
    r.elementos = TDesenho(largura, altura);
    if (!MalhaValida(m, true) || largura <= 0 || altura <= 0) return r;

    // Contour and nodes are fitted together, since fitting only one of the two sets could push the
    // other out of the drawing area.
    std::vector<TPontoCm> ajustados = PontosContorno(m);
    const std::vector<TPontoCm> nos = PontosNos(m);
    ajustados.insert(ajustados.end(), nos.begin(), nos.end());
    r.escala = AjustarEscala(largura, altura, ajustados);
    r.telaContorno = ConverterContorno(m, r.escala);
    r.telaNos = ConverterNos(m, r.escala);

    TDesenho& s = r.secao;
    s.Poligonal(SemIndiceZero(r.telaContorno), true, cores[corSecao], 2);
    DesenharCotas(s, r.telaContorno, secao, cores[corTextos]);
    s.Texto({5, 5}, "SEÇÃO TRANSVERSAL", cores[corTextos], true);

    TDesenho& e = r.elementos;
    // The contour goes in first as a shadow, and mesh, springs and pressures follow it in the
    // list, so a painter that follows the list order leaves them on top.
    e.Poligonal(SemIndiceZero(r.telaContorno), true, cores[corSombra], 1);
    e.Texto({5, 5}, "ELEMENTOS FINITOS", cores[corTextos], true);
    e.Texto({5, altura - 15},
            "OBS: Maior comprimento de cada elemento = " + FormatarFixo(compMaxElemento, 4, 2) + " cm",
            cores[corTextos]);
    DesenharMalha(e, r.telaNos, cores[corElementos], 2);
    // Both corner nodes are included, so the walls' lowest nodes also get a spring.
    for (int n = m.noQuinaEsq; n <= m.noQuinaDir; ++n)
        DesenharMola(e, r.telaNos[n], cores[corApoio]);
    // Soil goes outside, 5 pixels from the wall, and water inside, 10 pixels away and with a third
    // of the growth.
    DesenharPressoes(e, m, r.telaNos, 60, 5, false, cores[corSolo]);
    DesenharPressoes(e, m, r.telaNos, 20, 10, true, cores[corAgua]);
    return r;
}

// ---- Deslocamentos ----

std::vector<int> CasosEmServico(const TModelo& m) {
    std::vector<int> v;
    for (int c = 2; c <= m.nCasos; ++c)
        v.push_back(c);
    return v;
}

std::vector<int> CasosIcamento() {
    return {1};
}

namespace {

// Casos que existem nos resultados do modelo (um caso fora das matrizes é ignorado).
std::vector<int> CasosExistentes(const Mrea& matriz, int linhasNecessarias, const std::vector<int>& casos) {
    std::vector<int> v;
    if (matriz.linhas() < linhasNecessarias) return v;
    for (int c : casos)
        if (c >= 1 && c <= matriz.colunas()) v.push_back(c);
    return v;
}

} // namespace

namespace {

// As deformadas dos casos válidos numa escala comum: a posição deslocada de cada nó (índice
// = nó) em cada caso. Vazio sem deslocamento (a escala dividiria por zero) ou com um
// resultado não finito, que não vira desenho.
struct TDeformadas {
    int nNos = 0;
    std::vector<int> casos;
    std::vector<std::vector<TPonto>> posicoes;
};

TDeformadas CalcularDeformadas(const TModelo& m, const std::vector<TPonto>& telaNos,
                               const std::vector<int>& casos, double escalaPixels,
                               bool deslocamentoIcamento) {
    TDeformadas r;
    const int nNos = std::min(m.nNos, static_cast<int>(telaNos.size()) - 1);
    if (nNos < 1) return r;
    const std::vector<int> validos = CasosExistentes(m.desloc, 3 * nNos, casos);
    double maximo = 0;
    bool finitos = true;
    for (int c : validos)
        for (int n = 1; n <= nNos; ++n)
            for (const double v : {m.desloc[3 * n - 2][c], m.desloc[3 * n - 1][c]}) {
                finitos = finitos && std::isfinite(v);
                maximo = std::max(maximo, std::abs(v));
            }
    if (!(maximo > 0) || !finitos) return r;
    const double k = escalaPixels / maximo;
    r.nNos = nNos;
    r.casos = validos;
    for (int c : validos) {
        int deslocamento = 0;
        if (deslocamentoIcamento) deslocamento = std::abs(Pixel(m.desloc[3 * nNos - 2][c] * k)) / 2;
        std::vector<TPonto> p(static_cast<size_t>(nNos) + 1);
        for (int n = 1; n <= nNos; ++n) {
            const int dx = Pixel(m.desloc[3 * n - 2][c] * k), dy = Pixel(m.desloc[3 * n - 1][c] * k);
            p[n] = {telaNos[n].x + dx + deslocamento, telaNos[n].y - dy};
        }
        r.posicoes.push_back(std::move(p));
    }
    return r;
}

} // namespace

void AdicionarDeformadas(TDesenho& d, const TModelo& m, const std::vector<TPonto>& telaNos,
                         const TCores& cores, const std::vector<int>& casos, double escalaPixels,
                         bool deslocamentoIcamento) {
    const TDeformadas def = CalcularDeformadas(m, telaNos, casos, escalaPixels, deslocamentoIcamento);
    const int nNos = def.nNos;
    for (size_t k = 0; k < def.casos.size(); ++k) {
        const int c = def.casos[k];
        const std::vector<TPonto>& p = def.posicoes[k];
        const TCor cor = cores[SlotDoCaso(c)];
        if (d.tracosPorCaso) d.traco = TracoDoCaso(c);
        for (int n = 1; n <= nNos; ++n)
            d.Circulo(p[n], 2, cor, 1);
        for (int e = 1;
             e <= m.nElementos && e < static_cast<int>(m.noI.size()) && e < static_cast<int>(m.noJ.size());
             ++e) {
            const int i = m.noI[e], j = m.noJ[e];
            if (i >= 1 && i <= nNos && j >= 1 && j <= nNos) d.Linha(p[i], p[j], cor, 1);
        }
        d.traco = TTraco::continuo;
    }
}

void AnotarDeslocamentos(TDesenho& d, const TModelo& m, const std::vector<TPonto>& telaNos,
                         const TCores& cores, const std::vector<int>& casos, double escalaPixels,
                         bool deslocamentoIcamento) {
    const TDeformadas def = CalcularDeformadas(m, telaNos, casos, escalaPixels, deslocamentoIcamento);
    struct TExtremo {
        double valor;
        int no;
        size_t caso; // posição em def.casos
    };
    // u (horizontal) e v (vertical): o maior e o menor entre os casos, no nó deslocado.
    for (int componente = 0; componente < 2; ++componente) {
        std::optional<TExtremo> maior, menor;
        for (size_t k = 0; k < def.casos.size(); ++k)
            for (int n = 1; n <= def.nNos; ++n) {
                const double v = m.desloc[3 * n - 2 + componente][def.casos[k]];
                if (!maior || v > maior->valor) maior = TExtremo{v, n, k};
                if (!menor || v < menor->valor) menor = TExtremo{v, n, k};
            }
        if (!maior) return;
        const std::string nome = componente == 0 ? "u" : "v";
        std::string anterior;
        for (const auto& [e, qual] : {std::pair{*maior, "máx"}, std::pair{*menor, "mín"}}) {
            // Um nó que não se move (o apoio do içamento, preso por uma rigidez enorme, anda
            // 1e-19 cm) não é um extremo a mostrar.
            const std::string numero = FormatarNumero(e.valor, 4);
            if (std::abs(e.valor) < 0.5e-4 || numero == anterior) continue;
            anterior = numero;
            std::string texto = nome;
            texto.append(" ").append(qual).append(" = ").append(numero).append(" cm");
            EscreverRotulo(d, def.posicoes[e.caso][static_cast<size_t>(e.no)], texto,
                           cores[SlotDoCaso(def.casos[e.caso])], tamanhoRotulo);
        }
    }
}

TDesenho DesenharDeslocamentos(const TModelo& m, const TCores& cores, const std::vector<int>& casos,
                               double escalaPixels, bool deslocamentoIcamento, int largura, int altura,
                               bool comExtremos, double fracaoDesenho, double fracaoMargem) {
    TDesenho d(largura, altura);
    if (m.nNos < 1 || static_cast<int>(m.xNo.size()) <= m.nNos || static_cast<int>(m.yNo.size()) <= m.nNos ||
        largura <= 0 || altura <= 0)
        return d;
    const TEscala e = AjustarEscala(largura, altura, PontosNos(m), fracaoDesenho, fracaoMargem);
    const std::vector<TPonto> telaNos = ConverterNos(m, e);
    DesenharMalha(d, telaNos, cores[corElementos], 2);
    AdicionarDeformadas(d, m, telaNos, cores, casos, escalaPixels, deslocamentoIcamento);
    if (comExtremos) AnotarDeslocamentos(d, m, telaNos, cores, casos, escalaPixels, deslocamentoIcamento);
    return d;
}

// ---- Esforços ----

std::string TituloDeslocamentos() {
    return "DESLOCAMENTOS";
}

std::string TituloEsforco(TGrandeza g) {
    switch (g) {
    case TGrandeza::normal:
        return "FORÇA NORMAL";
    case TGrandeza::cortante:
        return "FORÇA CORTANTE";
    case TGrandeza::momento:
        return "MOMENTO FLETOR";
    }
    // Reached only by a value outside the enumeration, and gives an empty title.
    return {};
}

// Gives the pixel direction of a positive value: +1 is right on the walls and down on the base.
// Positive moments therefore point out of the channel in the three regions: left on the left wall,
// down on the base and right on the right wall.
int SinalEsforco(TGrandeza g, int regiao) {
    switch (g) {
    case TGrandeza::normal:
        return -1;
    case TGrandeza::cortante:
        return +1;
    case TGrandeza::momento:
        return regiao == 0 ? -1 : +1;
    }
    return +1;
}

namespace {

// Returns a reference into the model, valid only while the model lives. Results are stored per
// element end, so each quantity has one matrix for the start node and another for the end node.
const Mrea& ExtremidadeI(const TModelo& m, TGrandeza g) {
    return g == TGrandeza::normal ? m.NorI : g == TGrandeza::cortante ? m.CorI : m.MomI;
}
const Mrea& ExtremidadeJ(const TModelo& m, TGrandeza g) {
    return g == TGrandeza::normal ? m.NorJ : g == TGrandeza::cortante ? m.CorJ : m.MomJ;
}

// Eixo da barra: círculo em cada nó, linha de cada nó ao seguinte e do último de volta ao primeiro.
void DesenharEixo(TDesenho& d, const std::vector<TPonto>& p, int primeiro, int ultimo, TCor cor) {
    for (int n = primeiro; n <= ultimo; ++n)
        d.Circulo(p[n], 2, cor, 2);
    for (int n = primeiro; n < ultimo; ++n)
        d.Linha(p[n], p[n + 1], cor, 2);
    // In these images the nodes of a region lie on a straight line, so this closing stroke runs
    // over the previous ones.
    d.Linha(p[ultimo], p[primeiro], cor, 2);
}

// Diagrama de uma região: ordenadas horizontais nas paredes, verticais na base.
void DesenharOrdenadas(TDesenho& d, const std::vector<TPonto>& p, int primeiro, int ultimo, const Vint& vi,
                       const Vint& vj, int sinal, bool horizontal, TCor cor) {
    auto deslocar = [&](TPonto q, int v) {
        return horizontal ? TPonto{q.x + sinal * v, q.y} : TPonto{q.x, q.y + sinal * v};
    };
    // Index k is both the element and its first node. Each element draws its own trapezoid from
    // its two end values, so a jump between neighbouring elements appears as two different
    // ordinates at the shared node.
    for (int k = primeiro; k < ultimo; ++k) {
        const TPonto a = deslocar(p[k], vi[k]), b = deslocar(p[k + 1], vj[k]);
        d.Linha(a, b, cor, 1);
        d.Linha(p[k], a, cor, 1);
        d.Linha(p[k + 1], b, cor, 1);
    }
}

} // namespace

namespace {

// Onde ficam os nós nas três imagens e a escala dos valores: o que o desenho dos diagramas,
// os rótulos dos extremos e a leitura sob o mouse têm em comum.
struct TGeometriaEsforcos {
    std::array<std::vector<TPonto>, 3> pos; // esquerda, base, direita (índice = nó)
    std::array<int, 3> primeiro{}, ultimo{};
    std::vector<int> validos;
    double k = 0;
    bool comDiagrama = false;
};

// Requires a mesh already accepted by MalhaValida, because it indexes region nodes without
// checking. Node positions depend only on the model and the sizes; g, casos and escalaPixels
// affect just the valid cases and the value scale.
TGeometriaEsforcos GeometriaEsforcos(const TModelo& m, TGrandeza g, const std::vector<int>& casos,
                                     double escalaPixels, const TTamanhosEsforcos& t) {
    TGeometriaEsforcos r;
    const Mrea& I = ExtremidadeI(m, g);
    const Mrea& J = ExtremidadeJ(m, g);
    const int nElem = m.noTopoDir - 1;
    r.validos = CasosExistentes(I, nElem, casos);
    if (J.linhas() < nElem) r.validos.clear();
    // A case is usable only if both end matrices have its column, since every element reads the
    // two.
    std::erase_if(r.validos, [&](int c) { return c > J.colunas(); });
    r.primeiro = {m.noTopoEsq, m.noQuinaEsq, m.noQuinaDir};
    r.ultimo = {m.noQuinaEsq, m.noQuinaDir, m.noTopoDir};

    // Posições dos nós nas três imagens.
    const int Wb = t.larguraBase;
    // All three images use the scale taken from the base width. With Wb = 200, B = 100 and A = 50,
    // ext is 180, s = min(1.8, 3.6) = 1.8 and oA = (180 - 90)/2 = 45.
    const double ext = 0.9 * Wb, g5 = 0.05 * Wb;
    const double B = m.xNo[m.noQuinaDir] - m.xNo[m.noQuinaEsq];
    const double A = m.yNo[m.noTopoEsq] - m.yNo[m.noQuinaEsq];
    double s = 1;
    if (B > 0 && A > 0)
        s = std::min(ext / B, ext / A);
    else if (B > 0)
        s = ext / B;
    else if (A > 0)
        s = ext / A;
    const int oB = Pixel((ext - B * s) / 2), oA = Pixel((ext - A * s) / 2);

    std::vector<TPonto> pe(static_cast<size_t>(m.nNos) + 1), pb = pe, pd = pe;
    // The left wall is measured down from the top and the right wall up from the bottom edge. In
    // the example above the left top falls at y = 10 + 45 = 55, and the right one at 200 - (90 +
    // 10 + 45) = 55 when alturaParede is also 200, so the walls line up if that height equals the
    // base width.
    for (int n = m.noTopoEsq; n <= m.noQuinaEsq; ++n)
        pe[n] = {Pixel(t.larguraParede / 2.0), Pixel((m.yNo[m.noTopoEsq] - m.yNo[n]) * s + g5 + oA)};
    for (int n = m.noQuinaEsq; n <= m.noQuinaDir; ++n)
        pb[n] = {Pixel((m.xNo[n] - m.xNo[m.noQuinaEsq]) * s + g5 + oB), Pixel(t.alturaBase / 2.0)};
    for (int n = m.noQuinaDir; n <= m.noTopoDir; ++n)
        pd[n] = {Pixel(t.larguraParede / 2.0),
                 t.alturaParede - Pixel((m.yNo[n] - m.yNo[m.noQuinaDir]) * s + g5 + oA)};
    r.pos = {std::move(pe), std::move(pb), std::move(pd)};

    // Escala de valores: o maior e o menor partem de 0, e a maior ordenada tem escalaPixels.
    double maior = 0, menor = 0;
    bool finitos = true;
    for (int c : r.validos)
        for (int e = 1; e <= nElem; ++e)
            for (const double v : {I[e][c], J[e][c]}) {
                finitos = finitos && std::isfinite(v);
                maior = std::max(maior, v);
                menor = std::min(menor, v);
            }
    // One scale covers the three regions and all valid cases, so ordinates can be compared between
    // images. Values from -80 to 20 with escalaPixels = 40 give an extreme of 80 and k = 0.5.
    const double extremo = std::max(std::abs(maior), std::abs(menor));
    r.comDiagrama = extremo > 0 && finitos;
    r.k = r.comDiagrama ? escalaPixels / extremo : 0;
    return r;
}

// Reads the wall size from the left image only, so the right image must have the same size for its
// positions to match.
TTamanhosEsforcos TamanhosDe(const TDesenhosEsforcos& d) {
    TTamanhosEsforcos t;
    t.larguraParede = d.esquerda.largura;
    t.alturaParede = d.esquerda.altura;
    t.larguraBase = d.base.largura;
    t.alturaBase = d.base.altura;
    return t;
}

} // namespace

// Largura estimada de um texto de uma linha no corpo dado (DejaVu Sans: cerca de 0,6 do
// corpo por caractere); o desenho não conhece as métricas da fonte.
int LarguraEstimada(const std::string& texto, int tamanho) {
    int caracteres = 0;
    // Counts UTF-8 characters by skipping continuation bytes: "Içamento" has nine bytes but eight
    // characters, so at size 9 it is estimated at 45 pixels.
    for (const unsigned char c : texto)
        if ((c & 0xC0) != 0x80) ++caracteres;
    return static_cast<int>(std::ceil(caracteres * tamanho * 0.62));
}

// Adds to existing images, so it can draw over what is already there. If strokes by case are
// wanted, tracosPorCaso must be set on each image before the call.
void AdicionarEsforcos(TDesenhosEsforcos& d, const TModelo& m, const TCores& cores, TGrandeza g,
                       const std::vector<int>& casos, double escalaPixels) {
    if (!MalhaValida(m, false)) return;
    const Mrea& I = ExtremidadeI(m, g);
    const Mrea& J = ExtremidadeJ(m, g);
    const int nElem = m.noTopoDir - 1;
    const TGeometriaEsforcos geo = GeometriaEsforcos(m, g, casos, escalaPixels, TamanhosDe(d));
    const std::vector<TPonto>& pe = geo.pos[0];
    const std::vector<TPonto>& pb = geo.pos[1];
    const std::vector<TPonto>& pd = geo.pos[2];
    const double k = geo.k;

    const TCor corEixo = cores[corElementos];
    auto eixos = [&] {
        DesenharEixo(d.esquerda, pe, m.noTopoEsq, m.noQuinaEsq, corEixo);
        DesenharEixo(d.base, pb, m.noQuinaEsq, m.noQuinaDir, corEixo);
        DesenharEixo(d.direita, pd, m.noQuinaDir, m.noTopoDir, corEixo);
    };
    // Esforços todos nulos (ou nenhum caso): só o eixo, sem diagrama.
    if (!geo.comDiagrama) {
        eixos();
        return;
    }
    for (int c : geo.validos) {
        Vint vi(static_cast<size_t>(nElem) + 1), vj(static_cast<size_t>(nElem) + 1);
        for (int e = 1; e <= nElem; ++e) {
            // Both ends are rounded to pixels here, and the sign of the region is applied later in
            // DesenharOrdenadas.
            vi[e] = Pixel(I[e][c] * k);
            vj[e] = Pixel(J[e][c] * k);
        }
        const TCor cor = cores[SlotDoCaso(c)];
        // Runs before the case stroke is set, so the axis stays continuous even when the diagram
        // is dotted or dashed.
        eixos();
        for (TDesenho* img : {&d.esquerda, &d.base, &d.direita})
            if (img->tracosPorCaso) img->traco = TracoDoCaso(c);
        DesenharOrdenadas(d.esquerda, pe, m.noTopoEsq, m.noQuinaEsq, vi, vj, SinalEsforco(g, 0), true, cor);
        DesenharOrdenadas(d.base, pb, m.noQuinaEsq, m.noQuinaDir, vi, vj, SinalEsforco(g, 1), false, cor);
        DesenharOrdenadas(d.direita, pd, m.noQuinaDir, m.noTopoDir, vi, vj, SinalEsforco(g, 2), true, cor);
        for (TDesenho* img : {&d.esquerda, &d.base, &d.direita})
            img->traco = TTraco::continuo;
    }
}

// Combinations are counted from case 2, so case 2 is "Combinação 1" and case 3 is "Combinação 2".
std::string NomeDoCaso(int caso) {
    if (caso == 1) return "Içamento";
    return "Combinação " + std::to_string(caso - 1);
}

TTraco TracoDoCaso(int caso) {
    // From case 3 onward the stroke is the same dashed one, just as the colour slot is the same.
    return caso == 1 ? TTraco::pontilhado : caso == 2 ? TTraco::continuo : TTraco::tracejado;
}

// The size is known only after the entries are laid out, so the drawing starts without one and
// receives it at the end. With tamanho = 9 a row is 15 pixels high; "Içamento" starts at x = 36,
// ends at 81 by the estimate, and the next horizontal entry starts at 97.
TDesenho DesenharLegenda(const TCores& cores, const std::vector<int>& casos, bool comTracos, int tamanho,
                         bool vertical) {
    constexpr int amostra = 28, folga = 6, entre = 16;
    const int altura = tamanho + 6;
    int x = 2, y = 0, largura = 0;
    TDesenho d;
    for (int c : casos) {
        const TCor cor = cores[SlotDoCaso(c)];
        d.traco = comTracos ? TracoDoCaso(c) : TTraco::continuo;
        d.Linha({x, y + altura / 2}, {x + amostra, y + altura / 2}, cor, 2);
        d.traco = TTraco::continuo;
        const std::string nome = NomeDoCaso(c);
        d.Texto({x + amostra + folga, y + (altura - tamanho) / 2 - 1}, nome, cor, false, tamanho);
        const int fim = x + amostra + folga + LarguraEstimada(nome, tamanho);
        largura = std::max(largura, fim + 2);
        if (vertical)
            y += altura + 2;
        else
            x = fim + entre;
    }
    d.largura = largura;
    // Removes the gap added after the last row: two rows of 15 give y = 34 and a height of 32. The
    // limit at zero covers an empty list.
    d.altura = vertical ? std::max(0, y - 2) : altura;
    return d;
}

std::string UnidadeEsforco(TGrandeza g) {
    return g == TGrandeza::momento ? "kN.m" : "kN";
}

std::string TextoEsforco(TGrandeza g, double valor) {
    // Moments are divided by 100 to go from kN.cm to kN.m, so 1250 is shown as 12.5; forces go out
    // as they are.
    const double v = g == TGrandeza::momento ? valor / 100 : valor;
    // AnotarExtremos splits this text at the first space, so the number must come first and
    // contain no space.
    return FormatarNumero(v, 2) + " " + UnidadeEsforco(g);
}

// A corner node belongs to two regions, and the region decides which element is read. With
// noQuinaEsq = 5, region 0 takes the end of element 4 and region 1 the start of element 5. Inner
// nodes use the start of the element that follows. Nothing is checked here, so node and case must
// exist.
double EsforcoNoNo(const TModelo& m, TGrandeza g, int regiao, int no, int caso) {
    const Mrea& I = ExtremidadeI(m, g);
    const Mrea& J = ExtremidadeJ(m, g);
    const int ultimo = regiao == 0 ? m.noQuinaEsq : regiao == 1 ? m.noQuinaDir : m.noTopoDir;
    // O elemento e vai do nó e ao e + 1.
    return no < ultimo ? I[no][caso] : J[no - 1][caso];
}

void AnotarExtremos(TDesenhosEsforcos& d, const TModelo& m, const TCores& cores, TGrandeza g,
                    const std::vector<int>& casos, double escalaPixels) {
    if (!MalhaValida(m, false)) return;
    const TGeometriaEsforcos geo = GeometriaEsforcos(m, g, casos, escalaPixels, TamanhosDe(d));
    if (!geo.comDiagrama) return;
    TDesenho* imagens[3] = {&d.esquerda, &d.base, &d.direita};
    for (int r = 0; r < 3; ++r) {
        struct TExtremo {
            double valor;
            int no, caso;
        };
        std::optional<TExtremo> maior, menor;
        for (int c : geo.validos)
            for (int n = geo.primeiro[r]; n <= geo.ultimo[r]; ++n) {
                const double v = EsforcoNoNo(m, g, r, n, c);
                if (!maior || v > maior->valor) maior = TExtremo{v, n, c};
                if (!menor || v < menor->valor) menor = TExtremo{v, n, c};
            }
        if (!maior) continue;
        const int sinal = SinalEsforco(g, r);
        const TExtremo extremos[2] = {*maior, *menor};
        for (int k = 0; k < 2; ++k) {
            const TExtremo& e = extremos[k];
            const std::string texto = TextoEsforco(g, e.valor);
            // Um diagrama constante tem um valor só.
            if (k == 1 && texto == TextoEsforco(g, maior->valor)) break;
            // O rótulo fica perto da ponta da ordenada, numa linha só, onde não toca o
            // diagrama, o eixo nem o outro rótulo.
            const int v = Pixel(e.valor * geo.k) * sinal;
            const TPonto eixo = geo.pos[static_cast<size_t>(r)][static_cast<size_t>(e.no)];
            const TPonto ponta = r == 1 ? TPonto{eixo.x, eixo.y + v} : TPonto{eixo.x + v, eixo.y};
            EscreverRotulo(*imagens[r], ponta, texto, cores[SlotDoCaso(e.caso)], tamanhoRotulo);
        }
    }
}

// Finds the nearest node along the region's axis and returns 0 when the point is too far, which
// cannot be confused with a node because numbering starts at 1. It needs only a valid mesh, so it
// also answers when there is no diagram.
int NoSobPonto(const TModelo& m, const TTamanhosEsforcos& t, int regiao, TPonto ponto, TGrandeza g,
               const std::vector<int>& casos, double escalaPixels, int tolerancia) {
    if (!MalhaValida(m, false) || regiao < 0 || regiao > 2) return 0;
    const TGeometriaEsforcos geo = GeometriaEsforcos(m, g, casos, escalaPixels, t);
    const std::vector<TPonto>& p = geo.pos[static_cast<size_t>(regiao)];
    int melhor = 0;
    int distancia = 0;
    for (int n = geo.primeiro[regiao]; n <= geo.ultimo[regiao]; ++n) {
        // Ao longo do eixo conta a distância; de través, a largura do diagrama é tolerada.
        const int ao = regiao == 1 ? std::abs(ponto.x - p[n].x) : std::abs(ponto.y - p[n].y);
        // On equal distances the lower node number stays.
        if (melhor == 0 || ao < distancia) {
            melhor = n;
            distancia = ao;
        }
    }
    if (melhor == 0) return 0;
    const int atraves = regiao == 1 ? std::abs(ponto.y - p[melhor].y) : std::abs(ponto.x - p[melhor].x);
    // The across limit is the longest ordinate plus the tolerance: escalaPixels = 40 and
    // tolerancia = 5 accept up to 45 pixels across and 15 along the axis.
    const int limite = static_cast<int>(std::ceil(escalaPixels)) + tolerancia;
    return distancia <= tolerancia + 10 && atraves <= limite ? melhor : 0;
}

// Creates both walls with the same size, as TamanhosDe expects. With an incoherent mesh the three
// images come back blank at the requested sizes.
TDesenhosEsforcos DesenharEsforcos(const TModelo& m, const TCores& cores, TGrandeza g,
                                   const std::vector<int>& casos, double escalaPixels,
                                   const TTamanhosEsforcos& t) {
    TDesenhosEsforcos d{TDesenho(t.larguraParede, t.alturaParede), TDesenho(t.larguraBase, t.alturaBase),
                        TDesenho(t.larguraParede, t.alturaParede)};
    AdicionarEsforcos(d, m, cores, g, casos, escalaPixels);
    return d;
}

} // namespace tervo
