#include "desenho/Armacao.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "calculo/Numero.h"
#include "calculo/Validacao.h"

namespace tervo {

namespace {

TPontoCm Mais(TPontoCm a, TPontoCm b) {
    return {a.x + b.x, a.y + b.y};
}
TPontoCm Vezes(TPontoCm a, double k) {
    return {a.x * k, a.y * k};
}
double Distancia(TPontoCm a, TPontoCm b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// A bitola de uma linha do quadro, em mm: um texto do próprio programa (das listas de
// barras), não uma entrada do projeto.
double Valor(const std::string& texto) {
    return LerNumero(texto).value_or(0.0);
}

// Número de um texto de código: curto, sem casas inúteis ("10,5", "14").
std::string Curto(double v, int casas) {
    return FormatarCurto(Arredondar(v, casas));
}

// Caracteres (não bytes) de um texto UTF-8, para estimar a largura.
int Caracteres(const std::string& s) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). "SEÇÃO" takes 7 bytes but
    // counts as 5, because Ç and Ã use two bytes each. The unsigned char keeps the mask
    // independent of the sign of char.
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Texto sem os espaços das pontas.
std::string Nome(const std::string& s) {
    const size_t i = s.find_first_not_of(" \t\r\n");
    if (i == std::string::npos) return {};
    return s.substr(i, s.find_last_not_of(" \t\r\n") - i + 1);
}

// Ponto a uma distância `s` do início, ao longo da poligonal.
TPontoCm PontoAoLongo(const std::vector<TPontoCm>& p, double s) {
    // Uses up s segment by segment. For (0,0), (0,10), (5,10) and s = 12, the first segment takes
    // 10 and the remaining 2 is 0.4 of the second, giving (2,10). The last segment accepts
    // whatever is left and clamps it to its end, so a distance beyond the polyline returns the
    // last point.
    for (size_t k = 1; k < p.size(); ++k) {
        const double L = Distancia(p[k - 1], p[k]);
        if (s <= L || k + 1 == p.size()) {
            const double t = L > 0 ? std::clamp(s / L, 0.0, 1.0) : 0.0;
            return {p[k - 1].x + t * (p[k].x - p[k - 1].x), p[k - 1].y + t * (p[k].y - p[k - 1].y)};
        }
        s -= L;
    }
    // Reached with fewer than two points: a single point is returned as it is, and an empty list
    // gives a default point.
    return p.empty() ? TPontoCm{} : p.front();
}

// Lugares das posições, na ordem da numeração: as barras N1... e as telas T1...; as paredes e
// quinas são duas (uma chamada só).
struct TLugarBarras {
    int grupo; // 0: o gancho
    // Multiplies quantity and weight in the table.
    int lados;
};
constexpr TLugarBarras lugaresBarras[] = {{grupoFE, 2}, {0, 2},       {grupoFI, 2}, {grupoBI, 1},
                                          {grupoBE, 1}, {grupoQE, 2}, {grupoQI, 2}};

// O gancho do detalhamento: três barras de 6,3 mm com 100 cm por metro, em cada parede.
const std::string textoGancho = "3 d6,3 c=100cm";

// Chave de uma posição no desenho da seção, independente da numeração: "T" ou "B" e o lugar.
std::string Chave(const TLinhaQuadro& l) {
    return (l.tela ? "T" : "B") + l.lugar;
}

} // namespace

// The closing side is added only with more than two points; a closed pair would otherwise count
// the same segment twice.
double TPoligonalCm::Comprimento() const {
    double L = 0;
    for (size_t k = 1; k < pontos.size(); ++k)
        L += Distancia(pontos[k - 1], pontos[k]);
    if (fechada && pontos.size() > 2) L += Distancia(pontos.back(), pontos.front());
    return L;
}

double TCotaCm::Medida() const {
    return Distancia(a, b) / fator;
}

std::string TCotaCm::Texto() const {
    return FormatarNumero(Medida(), 0);
}

// ---- Quadro de aço ----

double MassaNominalBarra(double diametroMm) {
    const double d = diametroMm / 1000.0;
    return 7850.0 * std::numbers::pi * d * d / 4.0;
}

double EspacamentoConstrutivo(double espacamentoProjeto, double passo) {
    if (!(passo > 0) || !(espacamentoProjeto > 0)) return espacamentoProjeto;
    // A folga relativa deixa 14,0000001 (de 100/7 · 0,98 etc.) em 14 e não em 13.
    const double n = std::floor(espacamentoProjeto / passo * (1 + 1e-9));
    return std::max(passo, n * passo);
}

int BarrasNaPeca(double comprimento, double ponta, double espacamento, int barrasPorMetro) {
    if (!(comprimento > 0) || !(espacamento > 0)) return 0;
    const double util = std::max(0.0, comprimento - 2 * ponta);
    const int pelaDistribuicao = static_cast<int>(std::ceil(util / espacamento * (1 - 1e-9))) + 1;
    const int pelaArea = static_cast<int>(std::ceil(barrasPorMetro * comprimento / 100.0 * (1 - 1e-9)));
    return std::max(pelaDistribuicao, pelaArea);
}

TQuadroAco MontarQuadroAco(const TProjeto& projeto, const TEscolhas& escolhas) {
    TEntradas entradas;
    if (!LerNumerosDasEntradas(projeto, entradas).ok) return {};
    return MontarQuadroAco(entradas, escolhas);
}

TQuadroAco MontarQuadroAco(const TEntradas& entradas, const TEscolhas& escolhas) {
    TQuadroAco q;
    const TLevantamentoAco aco = LevantarAco(entradas, escolhas);
    const double l = aco.comprimentoPeca;
    q.comprimentoPeca = l;
    q.passoEspacamento = entradas.desenhoPasso;
    q.custoCA60 = aco.Wt;
    q.custoCA50 = aco.Wb;
    // As barras de uma face começam e terminam no cobrimento das pontas da peça.
    const double ponta = entradas.cobrimento;

    std::vector<TLinhaQuadro> barras, telas;
    auto tela = [&](const char* lugar, const TListaTela& lista, int comprimento, double peso, int lados) {
        if (lista.selecionado < 0 || lista.selecionado >= static_cast<int>(catalogoTelas.size())) return;
        const TTela& t = catalogoTelas[static_cast<size_t>(lista.selecionado)];
        TLinhaQuadro r;
        r.aco = "CA-60";
        r.bitola = t.designacao;
        r.tela = true;
        r.lugar = lugar;
        r.lados = lados;
        r.quantidade = lados;
        r.porLado = 1;
        r.largura = l;
        r.comprimentoUnitario = comprimento;
        r.comprimentoTotal = lados * comprimento / 100.0;
        r.massaNominal = t.pesoPorArea;
        // O catálogo dá a massa por área (com as pontas dos fios); é o mesmo peso do custo.
        r.peso = lados * peso;
        r.pesoCusto = r.peso;
        telas.push_back(r);
    };
    auto barra = [&](int grupo, int lados) {
        const std::string texto = grupo == 0 ? textoGancho : escolhas.barras(grupo).texto();
        const auto lida = LerOpcaoBarras(texto);
        if (!lida || lida->quantidade <= 0) return;
        TLinhaQuadro r;
        r.aco = "CA-50";
        r.bitola = FormatarNumero(lida->diametroMm, 1);
        r.lugar = grupo == 0 ? "GANCHO" : codigoGrupo[static_cast<size_t>(grupo)];
        r.lados = lados;
        r.barrasPorMetro = lida->quantidade;
        r.espacamento = EspacamentoConstrutivo(100.0 / lida->quantidade, q.passoEspacamento);
        r.porLado = BarrasNaPeca(l, ponta, r.espacamento, lida->quantidade);
        r.quantidade = lados * r.porLado;
        r.comprimentoUnitario = lida->comprimentoCm;
        r.comprimentoTotal = r.quantidade * lida->comprimentoCm / 100.0;
        r.massaNominal = MassaNominalBarra(lida->diametroMm);
        r.peso = r.comprimentoTotal * r.massaNominal;
        const double area = std::numbers::pi * lida->diametroMm * lida->diametroMm / 400.0; // cm²
        r.areaEfetiva = l > 0 ? r.porLado * area * 100.0 / l : 0;
        r.noCusto = grupo != 0;
        r.pesoCusto = grupo == 0 ? 0.0 : lados * aco.barras[static_cast<size_t>(grupo)];
        if (grupo == 0) q.foraDoCusto = lados * PesoBarras(textoGancho, l, entradas.gamaAco);
        barras.push_back(r);
    };

    for (const TLugarBarras& b : lugaresBarras)
        barra(b.grupo, b.lados);
    tela("FE", escolhas.CTelFE, aco.comprimentos.FE, aco.telaFE, 2);
    tela("FI", escolhas.CTelFI, aco.comprimentos.FI, aco.telaFI, 2);
    tela("BI", escolhas.CTelBI, aco.comprimentos.BI, aco.telaBI, 1);
    tela("BE", escolhas.CTelBE, aco.comprimentos.BE, aco.telaBE, 1);
    // Numeração em sequência, sem buracos: só as posições que existem.
    for (size_t i = 0; i < barras.size(); ++i)
        barras[i].posicao = "N" + std::to_string(i + 1);
    for (size_t i = 0; i < telas.size(); ++i)
        telas[i].posicao = "T" + std::to_string(i + 1);
    q.linhas = barras;
    q.linhas.insert(q.linhas.end(), telas.begin(), telas.end());

    // Resumo: barras por diâmetro (CA-50) e telas por designação (CA-60); arredondado só no fim.
    for (const TLinhaQuadro& r : q.linhas) {
        auto it = std::find_if(q.resumo.begin(), q.resumo.end(), [&](const TLinhaResumoAco& x) {
            return x.tela == r.tela && x.bitola == r.bitola;
        });
        if (it == q.resumo.end()) {
            q.resumo.push_back({r.aco, r.bitola, r.tela, 0, r.massaNominal, 0});
            it = q.resumo.end() - 1;
        }
        it->quantidade +=
            r.tela ? r.quantidade * r.largura * r.comprimentoUnitario / 1e4 : r.comprimentoTotal;
        it->peso += r.peso;
    }
    std::stable_sort(q.resumo.begin(), q.resumo.end(),
                     [](const TLinhaResumoAco& a, const TLinhaResumoAco& b) {
                         if (a.tela != b.tela) return !a.tela;
                         if (a.tela) return false;
                         return Valor(a.bitola) < Valor(b.bitola);
                     });
    for (TLinhaResumoAco& r : q.resumo) {
        r.quantidade = Arredondar(r.quantidade, 1);
        r.peso = Arredondar(r.peso, 1);
        (r.tela ? q.totalCA60 : q.totalCA50) += r.peso;
    }
    q.totalCA60 = Arredondar(q.totalCA60, 1);
    q.totalCA50 = Arredondar(q.totalCA50, 1);
    return q;
}

std::string ChamadaPosicao(const TLinhaQuadro& l) {
    if (l.tela)
        return l.posicao + " - " + l.bitola + " - " + FormatarNumero(l.largura / 100.0, 2) + " x " +
               FormatarNumero(l.comprimentoUnitario / 100.0, 2) + " - " + Curto(l.quantidade, 0) + " pç";
    return l.posicao + " - " + Curto(l.quantidade, 0) + " ø" + l.bitola + " c/" + Curto(l.espacamento, 1) +
           " - C=" + FormatarNumero(l.comprimentoUnitario, 0);
}

// ---- Textos e cotas ----

double LarguraTexto(const std::string& s, double altura) {
    // Ten characters at height 5 give 40. The drawing box and the pixel alignment both use this
    // estimate, so a change here moves the two together.
    return 0.8 * altura * Caracteres(s);
}

TCaixaCm CaixaTexto(const TTextoCm& t) {
    const double w = LarguraTexto(t.texto, t.altura), h = t.altura;
    // Ao longo do texto (u) e para cima das letras (v), a partir do ponto de inserção.
    const double u0 = t.alinhamentoH == 2 ? -w : t.alinhamentoH == 1 ? -w / 2 : 0;
    const double v0 = t.alinhamentoV == 2 ? -0.5 * h : -0.25 * h;
    const double v1 = t.alinhamentoV == 2 ? 0.5 * h : h;
    const double a = t.anguloGraus * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    TCaixaCm r{1e300, 1e300, -1e300, -1e300};
    for (double u : {u0, u0 + w})
        for (double v : {v0, v1}) {
            const double x = t.p.x + u * c - v * s, y = t.p.y + u * s + v * c;
            r.x0 = std::min(r.x0, x), r.x1 = std::max(r.x1, x);
            r.y0 = std::min(r.y0, y), r.y1 = std::max(r.y1, y);
        }
    return r;
}

void ExplodirCota(const TCotaCm& c, std::vector<TLinhaCm>& linhas, TTextoCm& texto) {
    const double Lreal = Distancia(c.a, c.b);
    const TPontoCm u =
        Lreal > 0 ? TPontoCm{(c.b.x - c.a.x) / Lreal, (c.b.y - c.a.y) / Lreal} : TPontoCm{1, 0};
    const TPontoCm n{-u.y, u.x};
    // Afastamento da linha de cota em relação aos pontos medidos, na normal.
    const double d = (c.linha.x - c.a.x) * n.x + (c.linha.y - c.a.y) * n.y;
    const double sinal = d < 0 ? -1.0 : 1.0;
    const double folga = 2, alem = 2, traco = 2; // cm: afastamento do objeto, extensão e traço
    const TPontoCm a1 = Mais(c.a, Vezes(n, d)), b1 = Mais(c.b, Vezes(n, d));
    linhas.push_back({a1, b1, TCamada::cota});
    for (TPontoCm p : {c.a, c.b}) {
        const TPontoCm ini = Mais(p, Vezes(n, sinal * folga));
        const TPontoCm fim = Mais(p, Vezes(n, d + sinal * alem));
        if (std::abs(d) > folga) linhas.push_back({ini, fim, TCamada::cota});
    }
    // Traço oblíquo a 45° em cada extremidade.
    const TPontoCm t = Vezes(Mais(u, n), traco / std::sqrt(2.0));
    for (TPontoCm p : {a1, b1})
        linhas.push_back({Mais(p, Vezes(t, -1)), Mais(p, t), TCamada::cota});
    texto = {};
    texto.camada = TCamada::cota;
    texto.texto = c.Texto();
    texto.alinhamentoH = 1;
    texto.alinhamentoV = 0;
    // O texto fica acima da linha (do lado de fora quando a cota é vertical, lido da direita).
    TPontoCm nn = n;
    if (nn.y < 0 || (nn.y == 0 && nn.x > 0)) nn = Vezes(nn, -1);
    TPontoCm meio = Mais(a1, Vezes(Mais(b1, Vezes(a1, -1)), 0.5));
    const double w = LarguraTexto(texto.texto, texto.altura);
    // Numa cota horizontal mais curta que o texto, o texto sobe uma linha (fica fora das
    // vizinhas da cadeia); numa vertical, vai para além da ponta final.
    double acima = 0;
    if (w + 2 > Lreal) {
        if (std::abs(u.x) > std::abs(u.y))
            acima = 1.3 * texto.altura;
        else
            meio = Mais(b1, Vezes(u, w / 2 + 2.5));
    }
    texto.p = Mais(meio, Vezes(nn, 1.5 + 0.25 * texto.altura + acima));
    double ang = std::atan2(u.y, u.x) * 180.0 / std::numbers::pi;
    if (ang > 90.0001) ang -= 180;
    if (ang <= -90.0001) ang += 180;
    texto.anguloGraus = ang;
}

std::vector<TLinhaCm> SegmentosDoDesenho(const TDesenhoArmacao& d) {
    std::vector<TLinhaCm> r = d.linhas;
    for (const TPoligonalCm& p : d.poligonais) {
        for (size_t k = 1; k < p.pontos.size(); ++k)
            r.push_back({p.pontos[k - 1], p.pontos[k], p.camada});
        if (p.fechada && p.pontos.size() > 2) r.push_back({p.pontos.back(), p.pontos.front(), p.camada});
    }
    for (const TCotaCm& c : d.cotas) {
        TTextoCm t;
        ExplodirCota(c, r, t);
    }
    return r;
}

std::vector<TTextoCm> TextosDoDesenho(const TDesenhoArmacao& d) {
    std::vector<TTextoCm> r = d.textos;
    for (const TCotaCm& c : d.cotas) {
        std::vector<TLinhaCm> ls;
        TTextoCm t;
        ExplodirCota(c, ls, t);
        r.push_back(t);
    }
    return r;
}

const TFormatoFolha formatosFolha[4] = {
    {"A3", 420, 297}, {"A2", 594, 420}, {"A1", 841, 594}, {"A0", 1189, 841}};

// ---- Desenho ----

namespace {

// Milímetros do papel no modelo (cm) a 1:25.
constexpr double Mm(double mm) {
    return mm / 10.0 * escalaArmacao;
}

struct TConstrutor {
    TDesenhoArmacao& d;

    void Linha(TPontoCm a, TPontoCm b, TCamada c) { d.linhas.push_back({a, b, c}); }
    void Poligonal(std::vector<TPontoCm> p, bool fechada, TCamada c, std::string pos = {}) {
        d.poligonais.push_back({std::move(p), fechada, c, std::move(pos)});
    }
    void Retangulo(double x0, double y0, double x1, double y1, TCamada c) {
        Poligonal({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, true, c);
    }
    TTextoCm& Texto(TPontoCm p, std::string t, double altura, int h, TCamada c = TCamada::texto,
                    double ang = 0) {
        TTextoCm x;
        x.p = p;
        x.texto = std::move(t);
        x.altura = altura;
        x.alinhamentoH = h;
        x.camada = c;
        x.anguloGraus = ang;
        d.textos.push_back(std::move(x));
        return d.textos.back();
    }
    // Título de vista, sublinhado.
    void Titulo(TPontoCm p, const std::string& t, TCamada c = TCamada::texto) {
        const double h = AlturaModelo(alturaTituloPapel);
        Texto(p, t, h, 1, c);
        const double w = LarguraTexto(t, h);
        Linha({p.x - w / 2, p.y - 0.45 * h}, {p.x + w / 2, p.y - 0.45 * h}, c);
    }
    void Cota(TPontoCm a, TPontoCm b, TPontoCm linha, double fator = 1) {
        d.cotas.push_back({a, b, linha, fator});
    }
    void Marca(TPontoCm p, TCamada c = TCamada::texto) { d.marcas.push_back({p, Mm(0.5), c}); }
};

// Caixa de tudo o que um pedaço do desenho tem.
TCaixaCm CaixaDe(const TDesenhoArmacao& d) {
    TCaixaCm r{1e300, 1e300, -1e300, -1e300};
    auto incluir = [&](TPontoCm p) {
        r.x0 = std::min(r.x0, p.x), r.y0 = std::min(r.y0, p.y);
        r.x1 = std::max(r.x1, p.x), r.y1 = std::max(r.y1, p.y);
    };
    for (const TLinhaCm& l : SegmentosDoDesenho(d)) {
        incluir(l.a);
        incluir(l.b);
    }
    for (const TTextoCm& t : TextosDoDesenho(d)) {
        const TCaixaCm c = CaixaTexto(t);
        incluir({c.x0, c.y0});
        incluir({c.x1, c.y1});
    }
    for (const TMarcaCm& m : d.marcas) {
        incluir({m.centro.x - m.raio, m.centro.y - m.raio});
        incluir({m.centro.x + m.raio, m.centro.y + m.raio});
    }
    if (r.x0 > r.x1) r = {};
    return r;
}

void Transladar(TDesenhoArmacao& d, double dx, double dy) {
    auto m = [&](TPontoCm& p) { p.x += dx, p.y += dy; };
    for (TLinhaCm& l : d.linhas)
        m(l.a), m(l.b);
    for (TPoligonalCm& p : d.poligonais)
        for (TPontoCm& x : p.pontos)
            m(x);
    for (TTextoCm& t : d.textos)
        m(t.p);
    for (TCotaCm& c : d.cotas)
        m(c.a), m(c.b), m(c.linha);
    for (TMarcaCm& k : d.marcas)
        m(k.centro);
}

void Juntar(TDesenhoArmacao& d, const TDesenhoArmacao& o) {
    d.linhas.insert(d.linhas.end(), o.linhas.begin(), o.linhas.end());
    d.poligonais.insert(d.poligonais.end(), o.poligonais.begin(), o.poligonais.end());
    d.textos.insert(d.textos.end(), o.textos.begin(), o.textos.end());
    d.cotas.insert(d.cotas.end(), o.cotas.begin(), o.cotas.end());
    d.marcas.insert(d.marcas.end(), o.marcas.begin(), o.marcas.end());
}

// Um texto quebrado em linhas que cabem em `largura` (na fonte estimada), nos espaços; uma
// palavra maior que a linha é partida. No máximo `maxLinhas`, a última com reticências.
std::vector<std::string> Quebrar(const std::string& texto, double largura, double altura, size_t maxLinhas) {
    std::vector<std::string> palavras;
    std::string atual;
    for (char c : texto) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u == ' ' || u == '\t' || u == '\r' || u == '\n') {
            if (!atual.empty()) palavras.push_back(atual);
            atual.clear();
        } else {
            atual += c;
        }
    }
    if (!atual.empty()) palavras.push_back(atual);
    const int porLinha = std::max(1, static_cast<int>(largura / (0.8 * altura)));
    std::vector<std::string> linhas;
    std::string linha;
    auto fechar = [&] {
        if (!linha.empty()) linhas.push_back(linha);
        linha.clear();
    };
    for (std::string p : palavras) {
        while (Caracteres(p) > porLinha) { // palavra longa: em pedaços (sem partir um caractere)
            fechar();
            size_t corte = 0;
            for (int n = 0; corte < p.size() && n < porLinha; ++n) {
                ++corte;
                while (corte < p.size() && (static_cast<unsigned char>(p[corte]) & 0xC0) == 0x80)
                    ++corte;
            }
            linhas.push_back(p.substr(0, corte));
            p = p.substr(corte);
        }
        if (p.empty()) continue;
        if (!linha.empty() && Caracteres(linha) + 1 + Caracteres(p) > porLinha) fechar();
        linha += (linha.empty() ? "" : " ") + p;
    }
    fechar();
    if (linhas.size() > maxLinhas) {
        linhas.resize(maxLinhas);
        std::string& u = linhas.back();
        while (!u.empty() && Caracteres(u) + 1 > porLinha) {
            u.pop_back();
            while (!u.empty() && (static_cast<unsigned char>(u.back()) & 0xC0) == 0x80)
                u.pop_back();
            if (!u.empty() && (static_cast<unsigned char>(u.back()) & 0xC0) == 0xC0) u.pop_back();
        }
        u += "…";
    }
    return linhas;
}

// Recorta o segmento a-b à janela (Liang-Barsky); false quando fica todo fora.
bool Recortar(TPontoCm& a, TPontoCm& b, double x0, double y0, double x1, double y1) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {a.x - x0, x1 - a.x, a.y - y0, y1 - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    const TPontoCm a0 = a;
    a = {a0.x + t0 * dx, a0.y + t0 * dy};
    b = {a0.x + t1 * dx, a0.y + t1 * dy};
    return true;
}

// O segmento a-b passa pelo interior da caixa?
bool SegmentoNaCaixa(TPontoCm a, TPontoCm b, const TCaixaCm& c) {
    return Recortar(a, b, c.x0 + 0.01, c.y0 + 0.01, c.x1 - 0.01, c.y1 - 0.01) && Distancia(a, b) > 1e-9;
}

// Tabela com colunas do tamanho do maior texto; canto superior esquerdo em (x, y). Devolve a
// largura. `direita[c]`: coluna alinhada à direita (números).
struct TTabelaFolha {
    std::string titulo;
    std::vector<std::string> cabecalho;
    std::vector<std::vector<std::string>> linhas;
    std::vector<bool> numerica;
    size_t linhasTotais = 0; // as últimas n linhas são totais (traço duplo acima)
};

double LarguraTabela(const TTabelaFolha& t, std::vector<double>* colunas = nullptr) {
    const double h = Mm(2.0), folga = Mm(1.5);
    std::vector<double> w(t.cabecalho.size(), 0);
    for (size_t c = 0; c < w.size(); ++c) {
        w[c] = LarguraTexto(t.cabecalho[c], h) + 2 * folga;
        for (const auto& l : t.linhas)
            if (c < l.size()) w[c] = std::max(w[c], LarguraTexto(l[c], h) + 2 * folga);
    }
    double total = 0;
    for (double x : w)
        total += x;
    total = std::max(total, LarguraTexto(t.titulo, AlturaModelo(alturaTituloPapel)));
    if (colunas) *colunas = w;
    return total;
}

void DesenharTabela(TConstrutor& k, const TTabelaFolha& t, double x, double y, TCamada camada) {
    const double h = Mm(2.0), folga = Mm(1.5), linha = Mm(4.0);
    std::vector<double> w;
    LarguraTabela(t, &w);
    double largura = 0;
    for (double c : w)
        largura += c;
    const double hT = AlturaModelo(alturaTituloPapel);
    k.Texto({x, y - hT}, t.titulo, hT, 0, camada);
    double topo = y - hT - Mm(2.5);
    auto linhaDeTextos = [&](const std::vector<std::string>& cel, double yTopo) {
        double xc = x;
        for (size_t c = 0; c < w.size(); ++c) {
            if (c < cel.size() && !cel[c].empty()) {
                const bool dir = c < t.numerica.size() && t.numerica[c];
                k.Texto({dir ? xc + w[c] - folga : xc + folga, yTopo - 0.5 * linha - 0.375 * h}, cel[c], h,
                        dir ? 2 : 0, camada);
            }
            xc += w[c];
        }
    };
    const double topoTabela = topo;
    k.Linha({x, topo}, {x + largura, topo}, camada);
    linhaDeTextos(t.cabecalho, topo);
    topo -= linha;
    k.Linha({x, topo}, {x + largura, topo}, camada);
    for (size_t i = 0; i < t.linhas.size(); ++i) {
        if (t.linhasTotais && i == t.linhas.size() - t.linhasTotais)
            k.Linha({x, topo + Mm(0.5)}, {x + largura, topo + Mm(0.5)}, camada);
        linhaDeTextos(t.linhas[i], topo);
        topo -= linha;
        k.Linha({x, topo}, {x + largura, topo}, camada);
    }
    double xc = x;
    for (size_t c = 0; c <= w.size(); ++c) {
        k.Linha({xc, topoTabela}, {xc, topo}, camada);
        if (c < w.size()) xc += w[c];
    }
}

double AlturaTabela(const TTabelaFolha& t) {
    return AlturaModelo(alturaTituloPapel) + Mm(2.5) + Mm(4.0) * static_cast<double>(t.linhas.size() + 1);
}

std::string F(double v, int casas) {
    return FormatarNumero(v, casas);
}

} // namespace

TDesenhoArmacao DesenharArmacao(const TProjeto& projeto, const TModelo& modelo, const TEscolhas& escolhas) {
    return DesenharArmacao(projeto, modelo, escolhas, TDadosPrancha{});
}

TDesenhoArmacao DesenharArmacao(const TProjeto& projeto, const TModelo& modelo, const TEscolhas& escolhas,
                                const TDadosPrancha& dados) {
    TDesenhoArmacao d;
    if (modelo.nContorno < 3) return d;
    // Os números das entradas; os textos do projeto (fck, cobrimento...) saem nas notas como
    // o usuário os digitou.
    TEntradas entradas;
    if (!LerNumerosDasEntradas(projeto, entradas).ok) return d;
    d.quadro = MontarQuadroAco(entradas, escolhas);
    const TQuadroAco& q = d.quadro;
    auto linhaDe = [&](const std::string& chave) -> const TLinhaQuadro* {
        for (const TLinhaQuadro& l : q.linhas)
            if (Chave(l) == chave) return &l;
        return nullptr;
    };

    const TGeometriaCm& s = entradas.secao;
    const double W = 2 * s.hp + s.bl, H = s.hb + s.hl;
    const double cobrimento = entradas.cobrimento;
    // Em verdadeira grandeza: cada camada de uma face encosta na anterior, com o diâmetro
    // da mais grossa; a de fora fica a um cobrimento da face.
    double diametro = 0.63;
    for (const TLinhaQuadro& l : q.linhas) {
        double dmm = Valor(l.bitola);
        if (l.tela)
            for (const TTela& t : catalogoTelas)
                if (l.bitola == t.designacao) dmm = t.diametroLongMm;
        diametro = std::max(diametro, dmm / 10.0);
    }
    const double cl = cobrimento + diametro / 2;
    const double ell = q.comprimentoPeca;
    const double h = AlturaModelo(alturaTextoPapel), hTitulo = AlturaModelo(alturaTituloPapel);
    double dl = diametro; // 0 para as formas nominais do dobramento
    auto espelho = [&](std::vector<TPontoCm> p) {
        for (TPontoCm& x : p)
            x.x = W - x.x;
        return p;
    };

    // ---- Seção transversal (na origem) ----
    TDesenhoArmacao secao;
    TConstrutor k{secao};
    std::vector<TPontoCm> contorno;
    for (int v = 1; v <= modelo.nContorno; ++v)
        contorno.push_back(
            {modelo.xContorno[static_cast<size_t>(v)], modelo.yContorno[static_cast<size_t>(v)]});
    k.Poligonal(contorno, true, TCamada::forma);

    // Geometria de cada posição na parede esquerda (as de parede vão espelhadas à direita).
    struct TForma {
        std::vector<TPontoCm> pontos;
        bool espelhar = false;
        double ancora = 0.5; // fração do comprimento onde a chamada aponta
    };
    auto formaDe = [&](const std::string& pos, double C) -> TForma {
        TForma f;
        if (pos == "TFE") { // tela externa da parede: desce a face e dobra sob a base
            const double v = H - 2 * cl - dl;
            f.pontos = {{cl, H - cl}, {cl, cl + dl}, {cl + std::max(0.0, C - v), cl + dl}};
            f.espelhar = true;
            f.ancora = 0.25;
        } else if (pos == "TFI") { // tela interna da parede
            f.pontos = {{s.hp - cl, H - cl}, {s.hp - cl, H - cl - C}};
            f.espelhar = true;
            f.ancora = 0.25;
        } else if (pos == "TBI") { // tela interna da base
            f.pontos = {{s.hp - cl, s.hb - cl}, {s.hp - cl + C, s.hb - cl}};
            f.ancora = 0.25;
        } else if (pos == "TBE") { // tela externa da base, subindo pelas paredes
            const double fundo = W - 2 * cl - 2 * dl, perna = std::max(0.0, (C - fundo) / 2);
            f.pontos = {{cl + dl, cl + perna}, {cl + dl, cl}, {W - cl - dl, cl}, {W - cl - dl, cl + perna}};
            f.ancora = 0.3;
        } else if (pos == "BFE") { // barras da face externa da parede
            const double x = cl + 2 * dl, reto = H - 2 * cl;
            if (C <= reto + 0.5) {
                f.pontos = {{x, H - cl}, {x, H - cl - C}};
            } else {
                const double v = H - 2 * cl - 2 * dl;
                f.pontos = {{x, H - cl}, {x, cl + 2 * dl}, {x + C - v, cl + 2 * dl}};
            }
            f.espelhar = true;
            f.ancora = 0.4;
        } else if (pos == "BFI") { // barras da face interna da parede
            const double x = s.hp - cl - dl;
            f.pontos = {{x, H - cl}, {x, H - cl - C}};
            f.espelhar = true;
            f.ancora = 0.4;
        } else if (pos == "BBI") { // barras da face interna da base
            const double y = s.hb - cl - dl;
            f.pontos = {{s.hp - cl, y}, {s.hp - cl + C, y}};
            f.ancora = 0.35;
        } else if (pos == "BBE") { // barras da face externa da base
            const double y = cl + 2 * dl, reto = W - 2 * cl;
            if (C <= reto + 0.5) {
                f.pontos = {{cl, y}, {cl + C, y}};
            } else {
                const double x = cl + 4 * dl, fundo = W - 2 * x, perna = std::max(0.0, (C - fundo) / 2);
                f.pontos = {{x, y + perna}, {x, y}, {W - x, y}, {W - x, y + perna}};
            }
            f.ancora = 0.3;
        } else if (pos == "BQE") { // barra em L da quina externa
            const double x = cl + 3 * dl, y = cl + 3 * dl;
            const double v = std::min(C, s.hb + s.mv + 30 - cl);
            f.pontos = {{x, y + v}, {x, y}, {x + C - v, y}};
            f.espelhar = true;
            f.ancora = 0.3;
        } else if (pos == "BQI") { // barra da mísula: paralela à face, pernas nas faces internas
            TPontoCm A{s.hp, s.hb + s.mv}, u{1 / std::sqrt(2.0), -1 / std::sqrt(2.0)};
            if (s.comMisula()) {
                const double L = std::hypot(s.mh, s.mv);
                u = {s.mh / L, -s.mv / L};
            }
            if (!s.comMisula()) A = {s.hp, s.hb};
            const TPontoCm n{u.y, -u.x}; // para dentro do concreto (rumo à quina externa)
            const double xi = s.hp - cl - 2 * dl, yi = s.hb - cl - 2 * dl;
            const TPontoCm o = Mais(A, Vezes(n, cl));
            const double t1 = (xi - o.x) / u.x, t2 = (yi - o.y) / u.y;
            const TPontoCm P = Mais(o, Vezes(u, t1)), Q = Mais(o, Vezes(u, t2));
            const double perna = std::max(0.0, (C - Distancia(P, Q)) / 2);
            f.pontos = {{P.x, P.y + perna}, P, Q, {Q.x + perna, Q.y}};
            f.espelhar = true;
            f.ancora = 0.5;
        } else if (pos == "BGANCHO") { // gancho sobre o topo da parede, abraçando as duas faces
            const double x1 = cl + 1.5 * dl, x2 = s.hp - cl - 1.5 * dl, topo = x2 - x1;
            const double perna = std::max(0.0, (C - topo) / 2);
            f.pontos = {{x1, H - cl - perna}, {x1, H - cl}, {x2, H - cl}, {x2, H - cl - perna}};
            f.espelhar = true;
            f.ancora = 0.5;
        }
        // Numa seção menor que as barras (entradas no limite), a forma fica dentro do contorno
        // a um cobrimento das faces; o comprimento escrito continua o da posição.
        for (TPontoCm& p : f.pontos) {
            p.x = std::clamp(p.x, std::min(cl, W / 2), std::max(W / 2, W - cl));
            p.y = std::clamp(p.y, std::min(cl, H / 2), std::max(H / 2, H - cl));
        }
        return f;
    };

    // As armaduras e, à esquerda da seção, as chamadas numa coluna, na ordem da altura do
    // ponto indicado: a linha de chamada sai da ponta direita do texto e termina num ponto
    // cheio na barra, sem passar por outro texto da coluna.
    struct TChamada {
        const TLinhaQuadro* l;
        TPontoCm alvo;
    };
    std::vector<TChamada> chamadas;
    const char* ordem[] = {"TFE", "BFE", "BGANCHO", "TFI", "BFI", "BQE", "BQI", "TBI", "BBI", "TBE", "BBE"};
    for (const char* chave : ordem) {
        const TLinhaQuadro* l = linhaDe(chave);
        if (!l) continue;
        const TForma f = formaDe(Chave(*l), l->comprimentoUnitario);
        k.Poligonal(f.pontos, false, TCamada::armadura, l->posicao);
        if (f.espelhar) k.Poligonal(espelho(f.pontos), false, TCamada::armadura, l->posicao);
        TPoligonalCm tmp{f.pontos, false, TCamada::armadura, {}};
        chamadas.push_back({l, PontoAoLongo(f.pontos, f.ancora * tmp.Comprimento())});
    }
    const TDesenhoArmacao soArmaduras = secao; // para o detalhe ampliado
    std::stable_sort(chamadas.begin(), chamadas.end(),
                     [](const TChamada& a, const TChamada& b) { return a.alvo.y > b.alvo.y; });
    {
        const double xColuna = -Mm(8), passo = 1.8 * h;
        double y = H + passo;
        for (const TChamada& c : chamadas) {
            y = std::min(y - passo, c.alvo.y - 0.35 * h);
            TTextoCm& t = k.Texto({xColuna, y}, ChamadaPosicao(*c.l), h, 2);
            t.posicao = c.l->posicao;
            k.Linha({xColuna + Mm(1), y + 0.35 * h}, c.alvo, TCamada::texto);
            k.Marca(c.alvo);
        }
    }

    // Cotas: acima a cadeia parede | vão livre | parede e a largura total; à direita a base e a
    // altura livre e a altura total. As da mísula ficam no detalhe ampliado.
    const double c1 = H + 18, c2 = H + 40;
    k.Cota({0, H}, {s.hp, H}, {0, c1});
    k.Cota({s.hp, H}, {s.hp + s.bl, H}, {0, c1});
    k.Cota({s.hp + s.bl, H}, {W, H}, {0, c1});
    k.Cota({0, H}, {W, H}, {0, c2});
    k.Cota({W, 0}, {W, s.hb}, {W + 18, 0});
    k.Cota({W, s.hb}, {W, H}, {W + 18, 0});
    k.Cota({W, 0}, {W, H}, {W + 36, 0});
    {
        const TCaixaCm c = CaixaDe(secao);
        k.Titulo({(c.x0 + c.x1) / 2, c.y0 - 1.6 * hTitulo}, "SEÇÃO TRANSVERSAL  ESC. 1:25");
    }

    // ---- Detalhe 1: a quina inferior esquerda a 1:5, onde as camadas se distinguem ----
    TDesenhoArmacao detalhe;
    {
        TConstrutor kd{detalhe};
        const double fator = 5;
        const double x0 = -3, y0 = -3;
        const double x1 = std::min(W / 2, s.hp + s.mh + 14), y1 = std::min(H - 1, s.hb + s.mv + 14);
        auto P = [&](TPontoCm p) { return TPontoCm{(p.x - x0) * fator, (p.y - y0) * fator}; };
        for (const TPoligonalCm& p : soArmaduras.poligonais) {
            std::vector<TPontoCm> v = p.pontos;
            if (p.fechada) v.push_back(v.front());
            for (size_t i = 1; i < v.size(); ++i) {
                TPontoCm a = v[i - 1], b = v[i];
                if (Recortar(a, b, x0, y0, x1, y1)) kd.Linha(P(a), P(b), p.camada);
            }
        }
        // A janela do detalhe, em traço fino.
        const TPontoCm A = P({x0, y0}), B = P({x1, y1});
        kd.Linha(A, {B.x, A.y}, TCamada::cota);
        kd.Linha({B.x, A.y}, B, TCamada::cota);
        kd.Linha(B, {A.x, B.y}, TCamada::cota);
        kd.Linha({A.x, B.y}, A, TCamada::cota);
        // Cobrimento na parede (acima da janela) e na base (à direita da janela).
        const double yc = y1 - 2, xc = x1 - 2;
        kd.Cota(P({0, yc}), P({cobrimento, yc}), P({0, y1 + 3}), fator);
        kd.Cota(P({xc, 0}), P({xc, cobrimento}), P({x1 + 3, 0}), fator);
        // Todas as linhas de cota ficam fora da janela (acima e à direita), com os textos; só
        // as linhas de chamada atravessam o desenho.
        if (s.comMisula() && s.hp + s.mh < x1 && s.hb + s.mv < y1) {
            // A mísula: as pernas a partir do canto do triângulo, sem linhas cruzadas.
            const TPontoCm canto{s.hp + s.mh, s.hb + s.mv};
            kd.Cota(P({s.hp, canto.y}), P(canto), P({0, y1 + 6}), fator);
            kd.Cota(P({canto.x, s.hb}), P(canto), P({x1 + 6, 0}), fator);
        }
        const TCaixaCm c = CaixaDe(detalhe);
        kd.Titulo({(c.x0 + c.x1) / 2, c.y0 - 1.6 * hTitulo}, "DETALHE 1 - QUINA  ESC. 1:5");
    }

    // ---- Dobramento: as posições dobradas, sem escala (metade do tamanho), com os comprimentos
    // parciais nas faces externas; as parciais somam o C da posição ----
    TDesenhoArmacao dobramento;
    {
        TConstrutor kb{dobramento};
        dl = 0;
        const double fator = 0.5;
        double x = 0, yMin = 0;
        for (const TLinhaQuadro& l : q.linhas) {
            const TForma f = formaDe(Chave(l), l.comprimentoUnitario);
            if (f.pontos.size() < 3) continue;
            double xMin = 1e300, xMax = -1e300, yMax = -1e300, yMinF = 1e300;
            for (TPontoCm p : f.pontos) {
                xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
                yMinF = std::min(yMinF, p.y), yMax = std::max(yMax, p.y);
            }
            const double x0 = x + 3 * h; // folga para as parciais das pernas à esquerda
            std::vector<TPontoCm> pts;
            for (TPontoCm p : f.pontos)
                pts.push_back({x0 + (p.x - xMin) * fator, -(yMax - p.y) * fator});
            kb.Poligonal(pts, false, TCamada::dobramento, l.posicao);
            kb.Texto({x0, 2.4 * h}, l.posicao, h, 0, TCamada::dobramento);
            const TPontoCm centro{x0 + (xMax - xMin) * fator / 2, -(yMax - yMinF) * fator / 2};
            double xFim = x0 + (xMax - xMin) * fator;
            int soma = 0;
            for (size_t i = 1; i < f.pontos.size(); ++i) {
                const int parcial =
                    i + 1 == f.pontos.size()
                        ? static_cast<int>(std::lround(l.comprimentoUnitario)) - soma
                        : static_cast<int>(std::lround(Distancia(f.pontos[i - 1], f.pontos[i])));
                soma += parcial;
                const TPontoCm a = pts[i - 1], b = pts[i];
                TPontoCm m{(a.x + b.x) / 2, (a.y + b.y) / 2};
                const double L = Distancia(a, b);
                TPontoCm n = L > 0 ? TPontoCm{-(b.y - a.y) / L, (b.x - a.x) / L} : TPontoCm{0, 1};
                if ((m.x - centro.x) * n.x + (m.y - centro.y) * n.y < 0) n = Vezes(n, -1);
                const bool vertical = std::abs(b.x - a.x) < 1e-9;
                const TPontoCm t = Mais(m, Vezes(n, vertical ? 0.6 * h : 0.5 * h));
                TTextoCm x1;
                x1.p = {t.x, t.y - (vertical ? 0.35 * h : (n.y < 0 ? 1.1 * h : 0.25 * h))};
                x1.texto = std::to_string(parcial);
                x1.alinhamentoH = vertical ? (n.x < 0 ? 2 : 0) : 1;
                x1.camada = TCamada::dobramento;
                // Passo pequeno de arranjo: afastado da forma enquanto tocar outro texto ou
                // um trecho da própria forma (pernas curtas, parciais vizinhas).
                auto toca = [&](const TTextoCm& t) {
                    const TCaixaCm c = CaixaTexto(t);
                    for (const TTextoCm& o : dobramento.textos)
                        if (CaixaTexto(o).Cruza(c)) return true;
                    for (size_t j = 1; j < pts.size(); ++j)
                        if (SegmentoNaCaixa(pts[j - 1], pts[j], c)) return true;
                    return false;
                };
                for (int passo = 0; passo < 40 && toca(x1); ++passo)
                    x1.p = Mais(x1.p, Vezes(n, 0.4 * h));
                dobramento.textos.push_back(x1);
                xFim = std::max(xFim, CaixaTexto(x1).x1);
            }
            yMin = std::min(yMin, -(yMax - yMinF) * fator);
            x = xFim + 4 * h;
        }
        if (x > 0) {
            const TCaixaCm c = CaixaDe(dobramento);
            kb.Titulo({(c.x0 + c.x1) / 2, c.y0 - 1.6 * hTitulo},
                      "DOBRAMENTO  SEM ESCALA  (C = soma das parciais)");
        }
        dl = diametro;
    }

    // ---- Vista lateral: a parede vista de fora, com a distribuição das barras ----
    TDesenhoArmacao lateral;
    double volume = 0, pesoPeca = 0;
    {
        TConstrutor kl{lateral};
        bool lapCotado = false; // o traspasse das telas cotado acima da vista
        // Uma peça longa é desenhada interrompida: as duas pontas, com a cota do comprimento real.
        const bool interrompida = ell > 400;
        const double Lv = interrompida ? 300 : ell;
        auto X = [&](double x) -> std::optional<double> {
            if (!interrompida) return x;
            if (x <= Lv / 2) return x;
            if (x >= ell - Lv / 2) return x - (ell - Lv);
            return std::nullopt;
        };
        kl.Poligonal({{0, 0}, {Lv, 0}, {Lv, H}, {0, H}}, true, TCamada::forma);
        if (interrompida) {
            // Linha de interrupção em zigue-zague no meio.
            std::vector<TPontoCm> z;
            for (int i = 0; i <= 8; ++i)
                z.push_back({Lv / 2 + (i % 2 ? Mm(1.5) : -Mm(1.5)), H * i / 8.0});
            for (size_t i = 1; i < z.size(); ++i)
                kl.Linha(z[i - 1], z[i], TCamada::forma);
        }
        // A tela externa da parede: painéis de até 2,45 m ao longo da peça, com o traspasse de
        // uma malha entre eles; cada painel com a sua diagonal.
        if (const TLinhaQuadro* t = linhaDe("TFE")) {
            int malha = 15;
            for (const TTela& x : catalogoTelas)
                if (t->bitola == x.designacao) malha = x.espacamentoLong;
            const double util = ell - 2 * cobrimento, larguraPainel = 245;
            const int paineis = interrompida || util <= larguraPainel
                                    ? 1
                                    : static_cast<int>(std::ceil((util - malha) / (larguraPainel - malha)));
            const double passo = paineis > 1 ? (util - malha) / paineis : util;
            for (int i = 0; i < paineis; ++i) {
                const double a = cobrimento + i * passo,
                             b = i + 1 == paineis ? Lv - cobrimento : a + passo + malha;
                // Em linhas: as poligonais da camada de dobramento são as formas das posições.
                const TPontoCm v[] = {{a, cl}, {b, cl}, {b, H - cl}, {a, H - cl}};
                for (int j = 0; j < 4; ++j)
                    kl.Linha(v[j], v[(j + 1) % 4], TCamada::dobramento);
                kl.Linha({a, cl}, {b, H - cl}, TCamada::dobramento);
            }
            if (paineis > 1) {
                kl.Cota({cobrimento + passo, H - cl}, {cobrimento + passo + malha, H - cl}, {0, H + Mm(9)});
                lapCotado = true;
            }
        }
        // As barras verticais da face externa, no lugar de cada uma.
        if (const TLinhaQuadro* b = linhaDe("BFE"))
            for (int i = 0; i < b->porLado; ++i) {
                const double x =
                    b->porLado > 1 ? cobrimento + i * (ell - 2 * cobrimento) / (b->porLado - 1) : ell / 2;
                if (const auto xv = X(x)) kl.Linha({*xv, cl + 2 * dl}, {*xv, H - cl}, TCamada::armadura);
            }
        // Distribuição de cada posição de barras, abaixo da vista: traços na primeira e na
        // última barra e o espaçamento.
        double y = -Mm(14);
        for (const TLinhaQuadro& l : q.linhas) {
            if (l.tela) continue;
            kl.Linha({cobrimento, y}, {Lv - cobrimento, y}, TCamada::texto);
            for (double x : {cobrimento, Lv - cobrimento})
                kl.Linha({x, y - Mm(1)}, {x, y + Mm(1)}, TCamada::texto);
            kl.Texto({Lv + Mm(3), y - 0.35 * h},
                     l.posicao + " - " + F(l.porLado, 0) + " c/" + Curto(l.espacamento, 1) +
                         (l.lados == 2 ? " em cada parede" : ""),
                     h, 0);
            y -= Mm(5);
        }
        kl.Cota({0, 0}, {Lv, 0}, {0, -Mm(6)}, Lv / ell);
        kl.Cota({Lv, 0}, {Lv, H}, {Lv + 18, 0});
        // Pontos de içamento: metade em cada parede, espaçados igualmente ao longo da peça.
        const int pontos = PontosIcamento(entradas.pontosIcamento);
        const int porParede = std::max(1, pontos / 2);
        for (int i = 0; i < porParede; ++i) {
            const auto x = X(ell * (2 * i + 1) / (2.0 * porParede));
            if (!x) continue;
            kl.Poligonal({{*x, H}, {*x - Mm(1.2), H + Mm(2.5)}, {*x + Mm(1.2), H + Mm(2.5)}}, true,
                         TCamada::texto);
        }
        kl.Texto({0, H + (lapCotado ? Mm(18) : Mm(4))},
                 "IÇAMENTO: " + std::to_string(pontos) + " PONTOS (" + std::to_string(porParede) +
                     " POR PAREDE)",
                 h, 0);
        volume = (2 * (s.hl + s.hb) * s.hp + s.bl * s.hb + s.mh * s.mv) * ell / 1e6;
        pesoPeca = volume * entradas.gamaC;
        if (!(pesoPeca < 1e9)) pesoPeca = 0; // γc fora de qualquer uso real (entrada no limite)
        const TCaixaCm c = CaixaDe(lateral);
        kl.Titulo({(c.x0 + c.x1) / 2, c.y0 - 1.6 * hTitulo}, "VISTA LATERAL - FACE EXTERNA  ESC. 1:25");
        kl.Texto({(c.x0 + c.x1) / 2, c.y0 - 1.6 * hTitulo - 2.2 * h},
                 pesoPeca > 0 ? "PESO DA PEÇA: " + F(pesoPeca, 2) + " kN (V = " + F(volume, 3) + " m³ × " +
                                    F(entradas.gamaC, 2) + " kN/m³)"
                              : std::string("PESO DA PEÇA: –"),
                 h, 1);
    }

    // ---- Coluna da direita: aviso, quadros, resumo, notas e carimbo ----
    const double larguraColuna = Mm(178);
    std::vector<TDesenhoArmacao> coluna;
    if (dados.naoAtende) {
        TDesenhoArmacao a;
        TConstrutor ka{a};
        const double hA = Mm(5);
        const std::string t = "NÃO ATENDE À NBR 6118 — ver memória";
        ka.Texto({larguraColuna / 2, -Mm(3) - hA}, t, hA, 1, TCamada::selo);
        ka.Retangulo(0, 0, larguraColuna, -Mm(6) - hA - Mm(1.5), TCamada::selo);
        ka.Retangulo(Mm(1), -Mm(1), larguraColuna - Mm(1), -Mm(5) - hA - Mm(1.5), TCamada::selo);
        coluna.push_back(a);
    }
    {
        TTabelaFolha t;
        t.titulo = "QUADRO DE FERROS - UMA PEÇA DE " + F(ell / 100.0, 2) + " m";
        t.cabecalho = {"POS", "AÇO", "ø (mm)", "QUANT", "C. UNIT (cm)", "C. TOTAL (m)", "PESO (kg)"};
        t.numerica = {false, false, true, true, true, true, true};
        for (const TLinhaQuadro& l : q.linhas)
            if (!l.tela)
                t.linhas.push_back({l.posicao, l.aco, l.bitola, F(l.quantidade, 0),
                                    F(l.comprimentoUnitario, 0), F(l.comprimentoTotal, 2), F(l.peso, 2)});
        if (!t.linhas.empty()) {
            TDesenhoArmacao a;
            TConstrutor ka{a};
            DesenharTabela(ka, t, 0, 0, TCamada::tabela);
            coluna.push_back(a);
        }
    }
    {
        TTabelaFolha t;
        t.titulo = "QUADRO DE TELAS SOLDADAS (CA-60)";
        t.cabecalho = {"POS", "TIPO", "LARG (m)", "COMPR (m)", "QUANT", "ÁREA (m²)", "kg/m²", "PESO (kg)"};
        t.numerica = {false, false, true, true, true, true, true, true};
        for (const TLinhaQuadro& l : q.linhas)
            if (l.tela)
                t.linhas.push_back({l.posicao, l.bitola, F(l.largura / 100, 2),
                                    F(l.comprimentoUnitario / 100, 2), F(l.quantidade, 0),
                                    F(l.quantidade * l.largura * l.comprimentoUnitario / 1e4, 2),
                                    F(l.massaNominal, 2), F(l.peso, 2)});
        if (!t.linhas.empty()) {
            TDesenhoArmacao a;
            TConstrutor ka{a};
            DesenharTabela(ka, t, 0, 0, TCamada::tabela);
            coluna.push_back(a);
        }
    }
    {
        TTabelaFolha t;
        t.titulo = "RESUMO DO AÇO - UMA PEÇA";
        t.cabecalho = {"AÇO",           "ø (mm) / TELA", "COMPR. / ÁREA",
                       "MASSA NOMINAL", "PESO (kg)",     "PESO +10% (kg)"};
        t.numerica = {false, false, true, true, true, true};
        for (const TLinhaResumoAco& r : q.resumo)
            t.linhas.push_back({r.aco, r.bitola, F(r.quantidade, 1) + (r.tela ? " m²" : " m"),
                                F(r.massaNominal, 3) + (r.tela ? " kg/m²" : " kg/m"), F(r.peso, 1), ""});
        auto sub = [&](const std::string& rotulo, double v) {
            t.linhas.push_back({rotulo, "", "", "", F(v, 1), F(Arredondar(v * (1 + fatorPerdas), 1), 1)});
        };
        sub("TOTAL CA-50", q.totalCA50);
        sub("TOTAL CA-60", q.totalCA60);
        sub("TOTAL", q.Total());
        t.linhasTotais = 3;
        TDesenhoArmacao a;
        TConstrutor ka{a};
        DesenharTabela(ka, t, 0, 0, TCamada::tabela);
        const double y = -AlturaTabela(t) - Mm(3);
        ka.Texto({0, y},
                 "Concreto: " + F(volume, 3) + " m³ por peça; taxa de aço: " +
                     (volume > 0 ? F(q.Total() / volume, 1) : std::string("–")) + " kg/m³.",
                 Mm(2.0), 0, TCamada::tabela);
        coluna.push_back(a);
    }
    {
        const std::string passo =
            q.passoEspacamento == 1 ? "cm inteiros" : "múltiplos de " + F(q.passoEspacamento, 1) + " cm";
        std::vector<std::string> notas = {
            "Medidas em cm, exceto onde indicado.",
            "Concreto fck = " + projeto.fck + " MPa; fcj = " + projeto.fcj +
                " MPa na desforma e no içamento.",
            "Classe de agressividade ambiental " + projeto.normaCaa +
                "; cobrimento nominal c = " + projeto.cobrimento + " cm (com Δc = " + projeto.normaDeltaC +
                " mm), desenhado em verdadeira grandeza (detalhe 1).",
            "Barras CA-50; telas soldadas CA-60 (NBR 7481), traspasse de 2 malhas na direção principal e de "
            "1 malha na secundária.",
            "Dobramento com pino de 5ø nas barras CA-50 e de 6ø nos fios CA-60 (NBR 6118, tabela 9.1).",
            "Espaçamentos em " + passo +
                ", nunca maiores que os do dimensionamento; quantidades inteiras por peça, da primeira à "
                "última barra a um cobrimento das pontas.",
            "As chamadas de paredes e quinas valem para as duas paredes; as quantidades já somam as duas.",
            "Pesos pelas massas nominais da NBR 7480 (7850 kg/m³ · π·ø²/4) e pelo catálogo das telas; a "
            "coluna +10% acrescenta perdas de corte e pontas, fora do peso líquido. O consumo do custo é "
            "calculado por metro de peça e pode diferir destes pesos.",
            "Peso da peça " + (pesoPeca > 0 ? F(pesoPeca, 2) + " kN" : std::string("–")) + "; içamento em " +
                std::to_string(PontosIcamento(entradas.pontosIcamento)) + " pontos.",
        };
        // O modo da NBR 6118 numa nota própria; no modo padrão as notas ficam como sempre.
        if (ModoNorma(projeto))
            notas.push_back(
                dados.naoAtende
                    ? std::string("Dimensionamento: NBR 6118 (todas as verificações); a armadura "
                                  "trocada pelo engenheiro NÃO ATENDE (ver memória).")
                    : std::string("Dimensionamento: NBR 6118 (todas as verificações): telas e barras "
                                  "de menor custo de aço com que todas as verificações atendem."));
        if (!dados.id.codigo.empty()) notas.push_back("Memória de cálculo: " + dados.id.codigo + ".");
        TDesenhoArmacao a;
        TConstrutor ka{a};
        const double hN = Mm(2.0);
        double y = -hTitulo;
        ka.Texto({0, y}, "NOTAS", hTitulo, 0, TCamada::notas);
        y -= 1.8 * hN + Mm(1);
        for (size_t i = 0; i < notas.size(); ++i) {
            const std::string n = std::to_string(i + 1) + ". ";
            const auto linhas = Quebrar(notas[i], larguraColuna - LarguraTexto(n, hN) - Mm(1), hN, 6);
            for (size_t j = 0; j < linhas.size(); ++j) {
                if (j == 0) ka.Texto({0, y}, n, hN, 0, TCamada::notas);
                ka.Texto({LarguraTexto("00. ", hN), y}, linhas[j], hN, 0, TCamada::notas);
                y -= 1.6 * hN;
            }
        }
        coluna.push_back(a);
    }
    // O carimbo: as linhas de cima para baixo, cada campo no seu retângulo.
    TDesenhoArmacao carimbo;
    {
        TConstrutor kc{carimbo};
        const double hC = Mm(2.0), hR = Mm(1.6), lin = 2.2 * hC, folga = Mm(1.5);
        const TIdentificacao& id = dados.id;
        const double L = larguraColuna;
        double y = 0;
        kc.Linha({0, y}, {L, y}, TCamada::selo);
        // Um campo: rótulo pequeno e o valor quebrado na largura; devolve a altura usada.
        auto campo = [&](double x0, double x1, double yTopo, const std::string& rotulo,
                         const std::string& valor, double altura, size_t maxLinhas, bool digitado) {
            kc.Texto({x0 + folga, yTopo - folga - hR}, rotulo, hR, 0, TCamada::selo);
            double yl = yTopo - folga - hR - Mm(1) - altura;
            const auto linhas = Quebrar(valor, x1 - x0 - 2 * folga, altura, maxLinhas);
            for (const std::string& l : linhas) {
                TTextoCm& t = kc.Texto({x0 + folga, yl}, l, altura, 0, TCamada::selo);
                t.digitado = digitado;
                yl -= 1.6 * altura;
            }
            return folga + hR + Mm(1) +
                   1.6 * altura * static_cast<double>(std::max<size_t>(1, linhas.size())) + folga -
                   0.6 * altura;
        };
        // Revisões.
        {
            const double xs[] = {0, Mm(16), Mm(40), L};
            kc.Texto({xs[0] + folga, y - lin + 0.5 * hC}, "REV.", hR, 0, TCamada::selo);
            kc.Texto({xs[1] + folga, y - lin + 0.5 * hC}, "DATA", hR, 0, TCamada::selo);
            kc.Texto({xs[2] + folga, y - lin + 0.5 * hC}, "DESCRIÇÃO", hR, 0, TCamada::selo);
            y -= lin;
            kc.Linha({0, y}, {L, y}, TCamada::selo);
            const std::string rev = id.revisao.empty() ? "0" : id.revisao;
            const std::string desc = DescricaoDaRevisao(rev, id.descricaoRevisao);
            kc.Texto({xs[0] + folga, y - lin + 0.5 * hC}, "R" + rev, hC, 0, TCamada::selo).digitado = true;
            kc.Texto({xs[1] + folga, y - lin + 0.5 * hC}, id.data, hC, 0, TCamada::selo).digitado = true;
            kc.Texto({xs[2] + folga, y - lin + 0.5 * hC}, desc, hC, 0, TCamada::selo);
            for (int i = 1; i < 3; ++i)
                kc.Linha({xs[i], 0}, {xs[i], y - lin}, TCamada::selo);
            y -= lin;
            kc.Linha({0, y}, {L, y}, TCamada::selo);
        }
        // Emitente, com o espaço do logotipo.
        {
            const double xl = Mm(40);
            const double a = std::max(
                Mm(18), campo(xl, L, y, "EMITENTE",
                              id.emitente + (id.emitenteLocal.empty() ? "" : " – " + id.emitenteLocal),
                              Mm(2.5), 3, true));
            kc.Texto({xl / 2, y - a / 2 - 0.35 * hR}, "LOGOTIPO", hR, 1, TCamada::selo);
            kc.Linha({xl, y}, {xl, y - a}, TCamada::selo);
            y -= a;
            kc.Linha({0, y}, {L, y}, TCamada::selo);
        }
        auto faixa = [&](const std::string& rotulo, const std::string& valor, size_t maxLinhas) {
            y -= campo(0, L, y, rotulo, valor, hC, maxLinhas, true);
            kc.Linha({0, y}, {L, y}, TCamada::selo);
        };
        faixa("OBRA", id.obra.empty() ? Nome(projeto.obra.servicos) : id.obra, 5);
        faixa("CLIENTE", id.cliente.empty() ? Nome(projeto.cliente.nome) : id.cliente, 2);
        faixa("LOCAL", id.endereco + (id.endereco.empty() || id.cidade.empty() ? "" : " – ") + id.cidade, 3);
        // Título do desenho.
        {
            const std::string titulo =
                "CANAL PRÉ-MOLDADO EM U " + F(s.bl, 0) + "×" + F(s.hl, 0) + " – FÔRMA E ARMAÇÃO";
            y -= campo(0, L, y, "DESENHO", titulo, Mm(3.5), 2, false);
            kc.Linha({0, y}, {L, y}, TCamada::selo);
        }
        // Responsável técnico e CREA.
        {
            const double xm = Mm(120);
            const double a1 = campo(0, xm, y, "RESPONSÁVEL TÉCNICO", id.projetista, hC, 2, true);
            const double a2 = campo(xm, L, y, "CREA", id.crea, hC, 2, true);
            const double a = std::max(a1, a2);
            kc.Linha({xm, y}, {xm, y - a}, TCamada::selo);
            y -= a;
            kc.Linha({0, y}, {L, y}, TCamada::selo);
        }
        // Escala, unidades, data, folha, formato e código.
        {
            const double xs[] = {0, Mm(30), Mm(48), Mm(72), Mm(88), Mm(104), L};
            const std::string valores[] = {
                "1:25; DET. 1:5",
                "cm",
                id.data,
                std::to_string(dados.folha) + "/" + std::to_string(dados.totalFolhas),
                "A?",
                id.codigo};
            const char* rotulos[] = {"ESCALA", "UNIDADES", "DATA", "FOLHA", "FORMATO", "CÓDIGO DO DESENHO"};
            double a = 0;
            for (int i = 0; i < 6; ++i)
                a = std::max(a, campo(xs[i], xs[i + 1], y, rotulos[i], valores[i], hC, 2, i == 2 || i == 5));
            for (int i = 1; i < 6; ++i)
                kc.Linha({xs[i], y}, {xs[i], y - a}, TCamada::selo);
            y -= a;
        }
        kc.Retangulo(0, 0, L, y, TCamada::selo);
    }

    // ---- A folha: o menor formato em que tudo cabe a 1:25 ----
    const TCaixaCm cs = CaixaDe(secao);
    std::vector<TDesenhoArmacao*> blocos = {&secao, &detalhe, &lateral};
    if (!dobramento.poligonais.empty()) blocos.push_back(&dobramento);
    const double vao = Mm(12);
    double alturaColuna = CaixaDe(carimbo).y1 - CaixaDe(carimbo).y0;
    for (const TDesenhoArmacao& b : coluna) {
        const TCaixaCm c = CaixaDe(b);
        alturaColuna += c.y1 - c.y0 + Mm(6);
    }
    struct TLugarBloco {
        double x, y; // canto superior esquerdo na folha
    };
    std::vector<TLugarBloco> lugaresBlocos;
    double margemEsq = Mm(25), margem = Mm(7);
    // Dispõe os blocos em linhas, da esquerda para a direita, numa folha de f; true se tudo
    // cabe (a coluna da direita inclusive).
    auto arrumar = [&](const TFormatoFolha& f) {
        margem = Mm(f.largura >= 841 ? 10 : 7);
        const double larguraUtil = Mm(f.largura) - margemEsq - margem, alturaUtil = Mm(f.altura) - 2 * margem;
        const double larguraEsq = larguraUtil - larguraColuna - vao;
        lugaresBlocos.clear();
        double x = margemEsq + vao / 2, yTopo = Mm(f.altura) - margem - vao / 2, alturaLinha = 0;
        bool cabe = alturaColuna <= alturaUtil;
        for (const TDesenhoArmacao* b : blocos) {
            const TCaixaCm c = CaixaDe(*b);
            const double w = c.x1 - c.x0, hb = c.y1 - c.y0;
            if (x > margemEsq + vao / 2 && x + w > margemEsq + larguraEsq) {
                yTopo -= alturaLinha + vao;
                x = margemEsq + vao / 2, alturaLinha = 0;
            }
            lugaresBlocos.push_back({x, yTopo});
            if (x + w > margemEsq + larguraEsq) cabe = false;
            x += w + vao;
            alturaLinha = std::max(alturaLinha, hb);
        }
        if (yTopo - alturaLinha < margem) cabe = false;
        return cabe;
    };
    TFormatoFolha f{"", 0, 0};
    bool coube = false;
    for (const TFormatoFolha& k2 : formatosFolha)
        if (arrumar(k2)) {
            f = k2, coube = true;
            break;
        }
    // Nem em A0 a 1:25 (seções e peças no limite do que se admite): uma folha especial, com a
    // altura e a largura do A0 aumentadas até caber.
    for (f = coube ? f : TFormatoFolha{"ESPECIAL", 1189, 841}; !coube && f.largura < 1e6;) {
        coube = arrumar(f);
        if (!coube) f.largura *= 1.1, f.altura *= 1.1;
    }
    if (!coube) arrumar(f);
    // A seção fica na origem: a folha vai para onde a seção a pôs.
    const double ox = lugaresBlocos[0].x - cs.x0, oy = lugaresBlocos[0].y - cs.y1;
    TDesenhoArmacao folha;
    for (size_t i = 0; i < blocos.size(); ++i) {
        const TCaixaCm c = CaixaDe(*blocos[i]);
        TDesenhoArmacao b = *blocos[i];
        Transladar(b, lugaresBlocos[i].x - c.x0 - ox, lugaresBlocos[i].y - c.y1 - oy);
        Juntar(folha, b);
    }
    {
        // Coluna da direita, encostada na margem: o carimbo embaixo e o resto de cima para baixo.
        const double xc = Mm(f.largura) - margem - larguraColuna;
        const TCaixaCm cc = CaixaDe(carimbo);
        TDesenhoArmacao b = carimbo;
        Transladar(b, xc - ox, margem - cc.y0 - oy);
        for (TTextoCm& t : b.textos)
            if (t.texto == "A?") t.texto = f.nome;
        Juntar(folha, b);
        double y = Mm(f.altura) - margem - Mm(4);
        for (TDesenhoArmacao& c : coluna) {
            const TCaixaCm k2 = CaixaDe(c);
            Transladar(c, xc - ox, y - k2.y1 - oy);
            Juntar(folha, c);
            y -= k2.y1 - k2.y0 + Mm(6);
        }
    }
    {
        // Moldura: o papel e a margem.
        TConstrutor kf{folha};
        kf.Retangulo(-ox, -oy, Mm(f.largura) - ox, Mm(f.altura) - oy, TCamada::selo);
        kf.Retangulo(margemEsq - ox, margem - oy, Mm(f.largura) - margem - ox, Mm(f.altura) - margem - oy,
                     TCamada::selo);
    }
    folha.quadro = d.quadro;
    folha.folha = {f.nome, std::round(f.largura), std::round(f.altura), escalaArmacao, {-ox, -oy}};
    folha.minimo = {-ox, -oy};
    folha.maximo = {Mm(f.largura) - ox, Mm(f.altura) - oy};
    return folha;
}

// ---- Em pixels ----

TDesenho DesenharArmacaoPixels(const TDesenhoArmacao& d, int largura, int altura) {
    TDesenho r(largura, altura);
    // Nothing was drawn, so the box has no valid limits; returning here keeps them out of the
    // scale.
    if (d.poligonais.empty()) return r;
    r.Preencher({0, 0}, {largura, altura}, 0xFFFFFF);
    const double margem = 10;
    const double lx = d.maximo.x - d.minimo.x, ly = d.maximo.y - d.minimo.y;
    // One scale for both axes keeps the proportions, and the tighter direction decides. A 1560 ×
    // 580 cm drawing in 800 × 600 pixels gives min(780/1560, 580/580) = 0.5; it is then centred
    // with ox = 10 and oy = 155.
    const double s = std::min((largura - 2 * margem) / lx, (altura - 2 * margem) / ly);
    const double ox = (largura - lx * s) / 2, oy = (altura - ly * s) / 2;
    auto P = [&](TPontoCm p) {
        // Pixel y grows downwards, so the vertical axis is flipped: in that example the bottom of
        // the drawing falls at 445 and the top at 155.
        return TPonto{Pixel(ox + (p.x - d.minimo.x) * s), Pixel(altura - oy - (p.y - d.minimo.y) * s)};
    };
    auto cor = [](TCamada c) -> TCor {
        switch (c) {
        case TCamada::armadura:
        case TCamada::dobramento:
            return 0x0000D0; // vermelho (B·65536 + G·256 + R)
        case TCamada::cota:
            return 0x008080;
        case TCamada::texto:
            return 0x006000;
        default:
            return 0x000000;
        }
    };
    auto espessura = [](TCamada c) { return c == TCamada::armadura || c == TCamada::dobramento ? 2 : 1; };
    auto texto = [&](const TTextoCm& t) {
        // Texts do not go below 6 pixels, however small the scale.
        const int tamanho = std::max(6, Pixel(t.altura * s * 1.1));
        if (std::abs(t.anguloGraus) > 45) {
            // Textos verticais (cotas) ficam na horizontal ao lado da linha.
            const TPonto p = P({t.p.x + 3 * t.altura / 4, t.p.y});
            r.Texto({p.x, p.y - tamanho / 2}, t.texto, cor(t.camada), false, tamanho);
            return;
        }
        const double w = LarguraTexto(t.texto, t.altura);
        // Alignment is resolved here with the same width estimate as the box, and the text is then
        // placed from its left end, 1.15 heights above the baseline.
        const double x0 = t.alinhamentoH == 2 ? t.p.x - w : t.alinhamentoH == 1 ? t.p.x - w / 2 : t.p.x;
        const TPonto p = P({x0, t.p.y + t.altura * 1.15});
        r.Texto(p, t.texto, cor(t.camada), false, tamanho);
    };
    for (const TPoligonalCm& p : d.poligonais) {
        std::vector<TPonto> pts;
        for (TPontoCm x : p.pontos)
            pts.push_back(P(x));
        r.Poligonal(pts, p.fechada, cor(p.camada), espessura(p.camada));
    }
    for (const TLinhaCm& l : d.linhas)
        r.Linha(P(l.a), P(l.b), cor(l.camada), espessura(l.camada));
    // Dimensions are not in d.linhas, so they are broken up again here. Later items cover earlier
    // ones, which leaves the remaining texts on top.
    for (const TCotaCm& c : d.cotas) {
        std::vector<TLinhaCm> ls;
        TTextoCm t;
        ExplodirCota(c, ls, t);
        for (const TLinhaCm& l : ls)
            r.Linha(P(l.a), P(l.b), cor(l.camada), 1);
        texto(t);
    }
    for (const TTextoCm& t : d.textos)
        texto(t);
    return r;
}

} // namespace tervo
