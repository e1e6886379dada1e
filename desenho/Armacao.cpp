#include "desenho/Armacao.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calculo/Numero.h"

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

double Valor(const std::string& texto) {
    return LerNumero(texto).value_or(0.0);
}

// Número de um texto de código: curto, sem casas inúteis ("10,5", "14").
std::string Curto(double v, int casas) {
    return FormatarCurto(Arredondar(v, casas));
}

// Caracteres (não bytes) de um texto UTF-8, para estimar a largura.
int Caracteres(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Largura estimada de um texto na fonte dos desenhos.
double LarguraTexto(const std::string& s, double altura) {
    return 0.8 * altura * Caracteres(s);
}

// Ponto a uma distância `s` do início, ao longo da poligonal.
TPontoCm PontoAoLongo(const std::vector<TPontoCm>& p, double s) {
    for (size_t k = 1; k < p.size(); ++k) {
        const double L = Distancia(p[k - 1], p[k]);
        if (s <= L || k + 1 == p.size()) {
            const double t = L > 0 ? std::clamp(s / L, 0.0, 1.0) : 0.0;
            return {p[k - 1].x + t * (p[k].x - p[k - 1].x), p[k - 1].y + t * (p[k].y - p[k - 1].y)};
        }
        s -= L;
    }
    return p.empty() ? TPontoCm{} : p.front();
}

// Lugares das posições, na ordem da numeração: as barras N1... e as telas T1...; as paredes e
// quinas são duas (uma chamada só).
struct TLugarBarras {
    int grupo; // 0: o gancho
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

double TPoligonalCm::Comprimento() const {
    double L = 0;
    for (size_t k = 1; k < pontos.size(); ++k)
        L += Distancia(pontos[k - 1], pontos[k]);
    if (fechada && pontos.size() > 2) L += Distancia(pontos.back(), pontos.front());
    return L;
}

double TCotaCm::Medida() const {
    return Distancia(a, b);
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
    TQuadroAco q;
    const TLevantamentoAco aco = LevantarAco(projeto, escolhas);
    const double l = aco.comprimentoPeca;
    q.comprimentoPeca = l;
    q.passoEspacamento = 1.0;
    q.custoCA60 = aco.Wt;
    q.custoCA50 = aco.Wb;
    // As barras de uma face começam e terminam no cobrimento das pontas da peça.
    const double ponta = Valor(projeto.cobrimento);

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
        if (grupo == 0) q.foraDoCusto = lados * PesoBarras(textoGancho, l, Valor(projeto.gamaAco));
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

// ---- Cotas ----

void ExplodirCota(const TCotaCm& c, std::vector<TLinhaCm>& linhas, TTextoCm& texto) {
    const double L = c.Medida();
    const TPontoCm u = L > 0 ? TPontoCm{(c.b.x - c.a.x) / L, (c.b.y - c.a.y) / L} : TPontoCm{1, 0};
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
    texto.p = Mais(Mais(a1, Vezes(Mais(b1, Vezes(a1, -1)), 0.5)), Vezes(nn, 1.5));
    double ang = std::atan2(u.y, u.x) * 180.0 / 3.14159265358979323846;
    if (ang > 90.0001) ang -= 180;
    if (ang <= -90.0001) ang += 180;
    texto.anguloGraus = ang;
}

// ---- Desenho ----

namespace {

struct TConstrutor {
    TDesenhoArmacao& d;

    void Linha(TPontoCm a, TPontoCm b, TCamada c) { d.linhas.push_back({a, b, c}); }
    void Poligonal(std::vector<TPontoCm> p, bool fechada, TCamada c, std::string pos = {}) {
        d.poligonais.push_back({std::move(p), fechada, c, std::move(pos)});
    }
    void Texto(TPontoCm p, std::string t, double altura, int h, TCamada c = TCamada::texto, double ang = 0) {
        TTextoCm x;
        x.p = p;
        x.texto = std::move(t);
        x.altura = altura;
        x.alinhamentoH = h;
        x.camada = c;
        x.anguloGraus = ang;
        d.textos.push_back(std::move(x));
    }
    void Cota(TPontoCm a, TPontoCm b, TPontoCm linha) { d.cotas.push_back({a, b, linha}); }

    // Chamada de uma posição em `p` (linha de base), com a linha de chamada até `alvo`.
    void Chamada(const TLinhaQuadro& l, TPontoCm p, int alinhamento, TPontoCm alvo) {
        const double h = AlturaModelo(alturaTextoPapel);
        const std::string t = ChamadaPosicao(l);
        TTextoCm x;
        x.p = p;
        x.texto = t;
        x.altura = h;
        x.alinhamentoH = alinhamento;
        x.posicao = l.posicao;
        d.textos.push_back(x);
        const double xLinha = alinhamento == 2 ? p.x + 1 : alinhamento == 1 ? p.x : p.x - 1;
        Linha({xLinha, p.y + 0.4 * h}, alvo, TCamada::texto);
    }
};

} // namespace

TDesenhoArmacao DesenharArmacao(const TProjeto& projeto, const TModelo& modelo, const TEscolhas& escolhas) {
    TDesenhoArmacao d;
    if (modelo.nContorno < 3) return d;
    TConstrutor k{d};
    d.quadro = MontarQuadroAco(projeto, escolhas);
    const TQuadroAco& q = d.quadro;
    auto linhaDe = [&](const std::string& chave) -> const TLinhaQuadro* {
        for (const TLinhaQuadro& l : q.linhas)
            if (Chave(l) == chave) return &l;
        return nullptr;
    };

    const TGeometriaCm& s = projeto.secao;
    const double W = 2 * s.hp + s.bl, H = s.hb + s.hl;
    const double cl = Valor(projeto.cobrimento) + 0.5;
    const double ell = q.comprimentoPeca;
    const double h = AlturaModelo(alturaTextoPapel), hTitulo = AlturaModelo(alturaTituloPapel);
    // Camadas de armadura na mesma face ficam afastadas no desenho, para que se leiam.
    const double afastamento = std::clamp((s.hp - 2 * cl) / 8.0, 0.25, 1.0);
    double dl = afastamento; // 0 para as formas nominais do dobramento
    auto espelho = [&](std::vector<TPontoCm> p) {
        for (TPontoCm& x : p)
            x.x = W - x.x;
        return p;
    };

    // Fôrma: o contorno do modelo.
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
            f.ancora = 0.6;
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
        return f;
    };

    // Onde vai cada chamada: à esquerda da seção (faces externas da parede), dentro do
    // canal (faces internas) ou abaixo (base externa).
    const double xFora = -25, xDentro = s.hp + s.mh + 20;
    struct TLugar {
        const char* pos;
        TPontoCm p;
        int alinhamento;
    };
    const double yBaixo = -22;
    const TLugar lugares[] = {
        {"TFE", {xFora, 0.78 * H}, 2},
        {"BFE", {xFora, 0.62 * H}, 2},
        {"BQE", {xFora, 0.40 * H}, 2},
        {"BGANCHO", {xDentro, H - 1.2 * h}, 0},
        {"TFI", {xDentro, 0.80 * H}, 0},
        {"BFI", {xDentro, 0.80 * H - 1.8 * h}, 0},
        {"BQI", {xDentro, s.hb + s.mv + 4.2 * h}, 0},
        {"TBI", {xDentro, s.hb + s.mv + 2.1 * h}, 0},
        {"BBI", {xDentro, s.hb + s.mv + 0.1 * h}, 0},
        {"TBE", {0.15 * W, yBaixo}, 0},
        {"BBE", {0.15 * W, yBaixo - 1.8 * h}, 0},
    };
    for (const TLugar& lugar : lugares) {
        const TLinhaQuadro* l = linhaDe(lugar.pos);
        if (!l) continue;
        const TForma f = formaDe(Chave(*l), l->comprimentoUnitario);
        const TCamada camada = TCamada::armadura;
        k.Poligonal(f.pontos, false, camada, l->posicao);
        if (f.espelhar) k.Poligonal(espelho(f.pontos), false, camada, l->posicao);
        TPoligonalCm tmp{f.pontos, false, camada, {}};
        const TPontoCm alvo = PontoAoLongo(f.pontos, f.ancora * tmp.Comprimento());
        // Uma chamada alinhada à esquerda começa depois do ponto indicado, para que a linha
        // de chamada não atravesse o texto.
        TPontoCm p = lugar.p;
        if (lugar.alinhamento == 0) p.x = std::max(p.x, alvo.x + 15);
        k.Chamada(*l, p, lugar.alinhamento, alvo);
    }

    // Cotas da seção: acima a cadeia parede | vão livre | parede e a largura total; à direita
    // a base e a altura livre e a altura total; as pernas da mísula junto à mísula direita.
    const double c1 = H + 18, c2 = H + 36;
    k.Cota({0, H}, {s.hp, H}, {0, c1});
    k.Cota({s.hp, H}, {s.hp + s.bl, H}, {0, c1});
    k.Cota({s.hp + s.bl, H}, {W, H}, {0, c1});
    k.Cota({0, H}, {W, H}, {0, c2});
    k.Cota({W, 0}, {W, s.hb}, {W + 18, 0});
    k.Cota({W, s.hb}, {W, H}, {W + 18, 0});
    k.Cota({W, 0}, {W, H}, {W + 36, 0});
    if (s.comMisula()) {
        k.Cota({W - s.hp - s.mh, s.hb}, {W - s.hp, s.hb}, {0, s.hb + s.mv + 12});
        k.Cota({W - s.hp, s.hb}, {W - s.hp, s.hb + s.mv}, {W - s.hp - s.mh - 12, 0});
    }
    k.Texto({W / 2, yBaixo - 5.5 * h}, "SEÇÃO TRANSVERSAL  ESC. 1:25", hTitulo, 1, TCamada::texto);

    // Dobramento das posições dobradas, sem escala (metade do tamanho), com os comprimentos
    // parciais nas faces externas da cobertura; as parciais somam o C da posição.
    {
        dl = 0;
        const double fator = 0.5;
        const double yForma = yBaixo - 14 * h;
        double x = 0, yMin = yForma;
        for (const TLinhaQuadro& l : q.linhas) {
            const TForma f = formaDe(Chave(l), l.comprimentoUnitario);
            if (f.pontos.size() < 3) continue;
            double xMin = 1e300, xMax = -1e300, yMax = -1e300, yMinF = 1e300;
            for (TPontoCm p : f.pontos) {
                xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
                yMinF = std::min(yMinF, p.y), yMax = std::max(yMax, p.y);
            }
            // Canto superior esquerdo da forma em (x, yForma).
            std::vector<TPontoCm> pts;
            for (TPontoCm p : f.pontos)
                pts.push_back({x + 2 * h + (p.x - xMin) * fator, yForma - (yMax - p.y) * fator});
            k.Poligonal(pts, false, TCamada::dobramento, l.posicao);
            k.Texto({x + 2 * h, yForma + 2.2 * h}, l.posicao, h, 0, TCamada::dobramento);
            const TPontoCm centro{x + 2 * h + (xMax - xMin) * fator / 2, yForma - (yMax - yMinF) * fator / 2};
            // Parciais inteiras; a última fecha o C.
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
                x1.p = {t.x, t.y - (vertical ? 0.35 * h : (n.y < 0 ? h : 0))};
                x1.texto = std::to_string(parcial);
                x1.alinhamentoH = vertical ? (n.x < 0 ? 2 : 0) : 1;
                x1.camada = TCamada::dobramento;
                d.textos.push_back(x1);
            }
            yMin = std::min(yMin, yForma - (yMax - yMinF) * fator);
            x += (xMax - xMin) * fator + 10 * h;
        }
        if (x > 0)
            k.Texto({0, yMin - 4 * h}, "DOBRAMENTO DAS BARRAS E TELAS  SEM ESCALA  (C = soma das parciais)",
                    hTitulo, 0, TCamada::texto);
        dl = afastamento;
    }

    // Vista lateral: a parede vista de fora, com o comprimento da peça.
    const double xv = W + 90;
    k.Poligonal({{xv, 0}, {xv + ell, 0}, {xv + ell, H}, {xv, H}}, true, TCamada::forma);
    k.Cota({xv, 0}, {xv + ell, 0}, {0, -18});
    k.Cota({xv + ell, 0}, {xv + ell, H}, {xv + ell + 18, 0});
    k.Texto({xv + ell / 2, yBaixo - 5.5 * h}, "VISTA LATERAL  ESC. 1:25", hTitulo, 1, TCamada::texto);

    // Quadro de aço ao lado das vistas.
    const double xq = xv + ell + 70;
    struct TColuna {
        const char* titulo;
        double largura;
    };
    const TColuna colunas[] = {{"POS", 28},          {"AÇO", 34},        {"ø (mm)/TELA", 62},
                               {"QUANT", 38},        {"LARG. (cm)", 62}, {"C. UNIT (cm)", 72},
                               {"C. TOTAL (m)", 72}, {"PESO (kg)", 56}};
    const double alturaLinha = 1.8 * h;
    double larguraTabela = 0;
    for (const TColuna& c : colunas)
        larguraTabela += c.largura;
    double y = H + 36;
    k.Texto({xq, y}, "QUADRO DE AÇO - PEÇA DE " + FormatarNumero(ell / 100.0, 2) + " m", hTitulo, 0,
            TCamada::tabela);
    y -= 0.8 * hTitulo;
    auto linhaTabela = [&](const std::vector<std::string>& celulas) {
        const double topo = y, base = y - alturaLinha;
        double x = xq;
        for (size_t c = 0; c < std::size(colunas); ++c) {
            if (c < celulas.size() && !celulas[c].empty())
                k.Texto({x + colunas[c].largura / 2, base + 0.5 * alturaLinha - 0.35 * h}, celulas[c], h, 1,
                        TCamada::tabela);
            x += colunas[c].largura;
        }
        k.Linha({xq, base}, {xq + larguraTabela, base}, TCamada::tabela);
        y = base;
        return topo;
    };
    const double topoTabela = y;
    k.Linha({xq, topoTabela}, {xq + larguraTabela, topoTabela}, TCamada::tabela);
    std::vector<std::string> cabecalho;
    for (const TColuna& c : colunas)
        cabecalho.push_back(c.titulo);
    linhaTabela(cabecalho);
    for (const TLinhaQuadro& l : q.linhas)
        linhaTabela({l.posicao, l.aco, l.bitola, Curto(l.quantidade, 0),
                     l.tela ? FormatarNumero(l.largura, 0) : std::string("-"),
                     FormatarNumero(l.comprimentoUnitario, 0), FormatarNumero(l.comprimentoTotal, 2),
                     FormatarNumero(l.peso, 2)});
    const double fimLinhas = y;
    {
        double x = xq;
        for (const TColuna& c : colunas) {
            k.Linha({x, topoTabela}, {x, fimLinhas}, TCamada::tabela);
            x += c.largura;
        }
        k.Linha({x, topoTabela}, {x, fimLinhas}, TCamada::tabela);
    }
    // Totais por aço: os do consumo do custo.
    const double xRotulo = xq + larguraTabela - colunas[7].largura - 2;
    const double xPeso = xq + larguraTabela - colunas[7].largura / 2;
    auto total = [&](const std::string& rotulo, double valor) {
        y -= alturaLinha;
        k.Texto({xRotulo, y + 0.5 * alturaLinha - 0.35 * h}, rotulo, h, 2, TCamada::tabela);
        k.Texto({xPeso, y + 0.5 * alturaLinha - 0.35 * h}, FormatarNumero(valor, 1), h, 1, TCamada::tabela);
        k.Linha({xq + larguraTabela - colunas[7].largura, y}, {xq + larguraTabela, y}, TCamada::tabela);
    };
    total("TOTAL CA-60 (kg)", q.totalCA60);
    total("TOTAL CA-50 (kg)", q.totalCA50);
    total("TOTAL (kg)", q.Total());
    k.Linha({xq + larguraTabela - colunas[7].largura, fimLinhas},
            {xq + larguraTabela - colunas[7].largura, y}, TCamada::tabela);
    k.Linha({xq + larguraTabela, fimLinhas}, {xq + larguraTabela, y}, TCamada::tabela);

    // Notas.
    y -= 2.5 * h;
    const std::string comprimento = FormatarNumero(ell / 100.0, 2) + " m";
    const std::vector<std::string> notas = {
        "NOTAS:",
        "1. Medidas em cm, exceto onde indicado.",
        "2. Concreto fck = " + projeto.fck + " MPa; cobrimento da armadura c = " + projeto.cobrimento +
            " cm.",
        "3. Telas soldadas CA-60; barras CA-50. Quantidades para uma peça de " + comprimento + ".",
        "4. Telas e barras das paredes e quinas nas duas paredes (desenhadas numa só chamada).",
        "5. Espaçamentos em cm inteiros, nunca maiores que os do dimensionamento; barras inteiras por peça.",
        "6. Camadas de armadura da mesma face afastadas no desenho para leitura.",
    };
    for (const std::string& n : notas) {
        k.Texto({xq, y}, n, h, 0, TCamada::notas);
        y -= 1.6 * h;
    }

    // Selo: o que é a peça, a obra e o cliente do projeto, as escalas e as unidades.
    {
        const double topo = y - h, largura = larguraTabela, linha = 1.7 * h;
        std::vector<std::string> linhas = {
            "Obra: " + projeto.obra.servicos,
            "Cliente: " + projeto.cliente.nome,
            "Escala 1:25 (seção e vista lateral); dobramento sem escala. Unidades: cm.",
        };
        const double base = topo - 2.2 * hTitulo - linha * static_cast<double>(linhas.size());
        k.Poligonal({{xq, topo}, {xq + largura, topo}, {xq + largura, base}, {xq, base}}, true,
                    TCamada::tabela);
        k.Texto({xq + h, topo - 1.5 * hTitulo},
                "CANAL PRÉ-MOLDADO EM U " + FormatarNumero(s.bl, 0) + "×" + FormatarNumero(s.hl, 0) +
                    " - FÔRMA E ARMAÇÃO",
                hTitulo, 0, TCamada::tabela);
        double yl = topo - 2.2 * hTitulo - 0.9 * h;
        for (const std::string& l : linhas) {
            k.Texto({xq + h, yl}, l, h, 0, TCamada::tabela);
            yl -= linha;
        }
    }

    // Caixa do desenho inteiro.
    d.minimo = {1e300, 1e300};
    d.maximo = {-1e300, -1e300};
    auto incluir = [&](TPontoCm p) {
        d.minimo = {std::min(d.minimo.x, p.x), std::min(d.minimo.y, p.y)};
        d.maximo = {std::max(d.maximo.x, p.x), std::max(d.maximo.y, p.y)};
    };
    for (const TLinhaCm& l : d.linhas) {
        incluir(l.a);
        incluir(l.b);
    }
    for (const TPoligonalCm& p : d.poligonais)
        for (TPontoCm x : p.pontos)
            incluir(x);
    for (const TCotaCm& c : d.cotas) {
        std::vector<TLinhaCm> ls;
        TTextoCm t;
        ExplodirCota(c, ls, t);
        for (const TLinhaCm& l : ls) {
            incluir(l.a);
            incluir(l.b);
        }
    }
    for (const TTextoCm& t : d.textos) {
        const double w = LarguraTexto(t.texto, t.altura);
        const double x0 = t.alinhamentoH == 2 ? t.p.x - w : t.alinhamentoH == 1 ? t.p.x - w / 2 : t.p.x;
        incluir({x0, t.p.y});
        incluir({x0 + w, t.p.y + t.altura});
    }
    return d;
}

// ---- Em pixels ----

TDesenho DesenharArmacaoPixels(const TDesenhoArmacao& d, int largura, int altura) {
    TDesenho r(largura, altura);
    if (d.poligonais.empty()) return r;
    r.Preencher({0, 0}, {largura, altura}, 0xFFFFFF);
    const double margem = 10;
    const double lx = d.maximo.x - d.minimo.x, ly = d.maximo.y - d.minimo.y;
    const double s = std::min((largura - 2 * margem) / lx, (altura - 2 * margem) / ly);
    const double ox = (largura - lx * s) / 2, oy = (altura - ly * s) / 2;
    auto P = [&](TPontoCm p) {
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
        const int tamanho = std::max(6, Pixel(t.altura * s * 1.1));
        if (std::abs(t.anguloGraus) > 45) {
            // Textos verticais (cotas) ficam na horizontal ao lado da linha.
            const TPonto p = P({t.p.x + 3 * t.altura / 4, t.p.y});
            r.Texto({p.x, p.y - tamanho / 2}, t.texto, cor(t.camada), false, tamanho);
            return;
        }
        const double w = LarguraTexto(t.texto, t.altura);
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
