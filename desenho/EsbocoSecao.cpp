#include "desenho/EsbocoSecao.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "calculo/Malha.h"
#include "calculo/Modelo.h"

namespace tervo {

namespace {

// Espaço em volta do contorno para as cotas e os rótulos: à esquerda meio rótulo de hp, à
// direita a cadeia de hb e hl com o rótulo, em cima a cadeia de hp e bl com duas linhas de
// rótulo (a de hp sobe quando o vão é estreito).
constexpr int margemEsquerda = 40, margemDireita = 100, margemTopo = 48, margemBase = 10;
// Da face do concreto até a linha de cota das cadeias externas.
constexpr int afastamentoCota = 16;
constexpr int alturaRotulo = 13;

std::string SemBrancos(std::string_view t) {
    const auto inicio = t.find_first_not_of(" \t");
    if (inicio == std::string_view::npos) return {};
    const auto fim = t.find_last_not_of(" \t");
    return std::string(t.substr(inicio, fim - inicio + 1));
}

std::string Rotulo(const char* nome, const std::string& texto, const char* unidade) {
    return std::string(nome) + " = " + SemBrancos(texto) + " " + unidade;
}

// Quanto o tique passa da linha de cota, do lado de fora.
constexpr int passeTique = 3;

// Linha de cota horizontal de xa a xb na altura y; os tiques de cada ponta vão de um pouco
// além da linha até 3 pixels da face (yFace), como chamadas.
void CotaHorizontal(TDesenho& d, int xa, int xb, int y, int yFace, TCor cor) {
    d.Linha({xa, y}, {xb, y}, cor, 1);
    const int sentido = yFace > y ? 1 : -1;
    for (const int x : {xa, xb})
        d.Linha({x, y - sentido * passeTique}, {x, yFace - sentido * 3}, cor, 1);
}

// Linha de cota vertical de ya a yb em x; os tiques vão de um pouco além da linha até 3
// pixels da face (xFace).
void CotaVertical(TDesenho& d, int x, int ya, int yb, int xFace, TCor cor) {
    d.Linha({x, ya}, {x, yb}, cor, 1);
    const int sentido = xFace > x ? 1 : -1;
    for (const int y : {ya, yb})
        d.Linha({x - sentido * passeTique, y}, {xFace - sentido * 3, y}, cor, 1);
}

void Rotular(TDesenho& d, TPonto p, const std::string& texto, TCor cor) {
    if (!texto.empty()) d.Texto(p, texto, cor);
}

// Rótulo centrado em x, com o topo em y, sem sair da imagem pela esquerda.
TPonto Centrado(int x, int y, const std::string& texto) {
    return {std::max(2, x - LarguraEstimada(texto) / 2), y};
}

} // namespace

TCotasEsboco CotasEsboco(const TProjeto& p) {
    TCotasEsboco c;
    c.bl = Rotulo("bl", p.bl, "m");
    c.hl = Rotulo("hl", p.hl, "m");
    if (p.secaoConstante) {
        c.mh = Rotulo("m", p.m, "cm");
        c.hp = c.hb = Rotulo("h", p.h, "cm");
    } else {
        c.mh = Rotulo("mh", p.m, "cm");
        c.mv = Rotulo("mv", p.mv, "cm");
        c.hp = Rotulo("hp", p.h, "cm");
        c.hb = Rotulo("hb", p.hb, "cm");
    }
    return c;
}

TDesenho DesenharEsbocoSecao(const TGeometriaCm& g, const TCotasEsboco& cotas, const TCores& cores,
                             int largura, int altura) {
    TDesenho d(largura, altura);
    const int larguraUtil = largura - margemEsquerda - margemDireita,
              alturaUtil = altura - margemTopo - margemBase;
    if (larguraUtil <= 0 || alturaUtil <= 0) return d;

    TModelo m;
    MontarContorno(m, g);
    // A escala da figura da seção, ajustada sem folga à caixa útil e posta entre as margens.
    TEscala e = AjustarEscala(larguraUtil, alturaUtil, PontosContorno(m), 1.0, 0.0);
    e.largura = largura;
    e.altura = altura;
    e.mx = margemEsquerda;
    e.my = margemBase;
    const std::vector<TPonto> contorno = ConverterContorno(m, e);
    d.Poligonal({contorno.begin() + 1, contorno.end()}, true, cores[corSecao], 2);

    const TCor cor = cores[corTextos];
    const double larguraTotal = 2 * g.hp + g.bl, alturaTotal = g.hb + g.hl;
    const TPonto base = e.Converter(0, 0), topo = e.Converter(larguraTotal, alturaTotal);
    const int xParede = e.Converter(g.hp, 0).x, xVao = e.Converter(g.hp + g.bl, 0).x;
    const int yFundo = e.Converter(0, g.hb).y;

    // Em cima: parede | vão | parede, com hp sobre a parede esquerda e bl sobre o vão.
    const int yCadeia = topo.y - afastamentoCota;
    CotaHorizontal(d, base.x, xParede, yCadeia, topo.y, cor);
    CotaHorizontal(d, xVao, topo.x, yCadeia, topo.y, cor);
    d.Linha({xParede, yCadeia}, {xVao, yCadeia}, cor, 1);
    const int yRotulo = yCadeia - passeTique - 2 - alturaRotulo;
    const TPonto rotuloBl = Centrado((xParede + xVao) / 2, yRotulo, cotas.bl);
    TPonto rotuloHp = Centrado((base.x + xParede) / 2, yRotulo, cotas.hp);
    // Um vão estreito não tem lugar para os dois rótulos lado a lado.
    if (rotuloHp.x + LarguraEstimada(cotas.hp) + 6 > rotuloBl.x) rotuloHp.y -= alturaRotulo;
    Rotular(d, rotuloBl, cotas.bl, cor);
    Rotular(d, rotuloHp, cotas.hp, cor);

    // À direita: a base (hb) e a altura livre (hl), da face de baixo ao topo das paredes.
    const int xCadeia = topo.x + afastamentoCota;
    CotaVertical(d, xCadeia, base.y, yFundo, topo.x, cor);
    CotaVertical(d, xCadeia, yFundo, topo.y, topo.x, cor);
    const int yHl = (yFundo + topo.y) / 2 - alturaRotulo / 2;
    const int yHb = std::max((base.y + yFundo) / 2 - alturaRotulo / 2, yHl + alturaRotulo);
    Rotular(d, {xCadeia + passeTique + 4, yHl}, cotas.hl, cor);
    Rotular(d, {xCadeia + passeTique + 4, yHb}, cotas.hb, cor);

    if (!g.comMisula()) return d;
    // Mísula esquerda, por dentro do canal: mh numa linha logo acima dela, mv ao lado do pé.
    const TPonto alto = e.Converter(g.hp, g.hb + g.mv), pe = e.Converter(g.hp + g.mh, g.hb);
    const int yMh = alto.y - 6;
    d.Linha({alto.x, yMh}, {pe.x, yMh}, cor, 1);
    d.Linha({alto.x, yMh - 4}, {alto.x, yMh + 4}, cor, 1);
    d.Linha({pe.x, yMh - 4}, {pe.x, pe.y - 2}, cor, 1);
    const int xMv = pe.x + 6;
    d.Linha({xMv, pe.y}, {xMv, alto.y}, cor, 1);
    d.Linha({xMv - 4, pe.y}, {xMv + 4, pe.y}, cor, 1);
    d.Linha({alto.x + 2, alto.y}, {xMv + 4, alto.y}, cor, 1);

    // mh acima da sua linha, mv no meio da sua perna, acima do fundo e abaixo do rótulo de mh
    // (uma mísula baixa os aproxima).
    const int yRotuloMh = yMh - 4 - alturaRotulo;
    const int yRotuloMv = std::max(std::min((pe.y + alto.y) / 2, pe.y - alturaRotulo) - alturaRotulo / 2,
                                   yRotuloMh + alturaRotulo + 1);
    const int larguraMh = LarguraEstimada(cotas.mh), larguraMv = LarguraEstimada(cotas.mv);
    const int xMh = alto.x + 3;
    // Dentro do canal, lado a lado até antes da mísula direita; sem lugar, mv numa linha acima
    // de mh; num canal estreito demais até para isso, à esquerda da seção, cada rótulo com uma
    // linha até a sua cota.
    const bool ladoALado = std::max(xMh + larguraMh, xMv + 5 + larguraMv) <= xVao - (pe.x - alto.x) - 3;
    const bool empilhados = xMh + std::max(larguraMh, larguraMv) <= xVao - 3;
    const int xDireita = base.x - 6;
    const bool fora = !ladoALado && !empilhados && xDireita - std::max(larguraMh, larguraMv) >= 2;
    if (!fora) {
        Rotular(d, {xMh, yRotuloMh}, cotas.mh, cor);
        if (ladoALado || !empilhados)
            Rotular(d, {xMv + 5, yRotuloMv}, cotas.mv, cor);
        else
            Rotular(d, {xMh, yRotuloMh - alturaRotulo - 1}, cotas.mv, cor);
        return d;
    }
    Rotular(d, {xDireita - larguraMh, yRotuloMh}, cotas.mh, cor);
    d.Linha({xDireita + 2, yRotuloMh + alturaRotulo / 2}, {alto.x + 1, yMh}, cor, 1);
    if (!cotas.mv.empty()) {
        Rotular(d, {xDireita - larguraMv, yRotuloMv}, cotas.mv, cor);
        d.Linha({xDireita + 2, yRotuloMv + alturaRotulo / 2}, {xMv, (pe.y + alto.y) / 2}, cor, 1);
    }
    return d;
}

} // namespace tervo
