// Gera as figuras do programa (bitmaps do Windows) desenhando-as com QPainter, para que a
// pasta figuras/ saia inteira do código-fonte, sem binários de origem desconhecida.
//
// Uso: gerar_figuras <pasta de saída>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Bars and loads have the same red under separate names, so either can change alone. QColor can be
// built before main, without a QGuiApplication.
const QColor corConcreto(200, 200, 200);
const QColor corContorno(40, 40, 40);
const QColor corSolo(181, 150, 100);
const QColor corSoloEscuro(120, 90, 50);
const QColor corAgua(120, 190, 240);
const QColor corAguaEscura(20, 90, 180);
const QColor corCota(0, 0, 150);
const QColor corCarga(200, 0, 0);
const QColor corTela(0, 70, 200);
const QColor corBarra(200, 0, 0);

// The size is in pixels rather than points, so the text keeps its proportion to the fixed pixel
// coordinates of the figures whatever the resolution of the device.
QFont Fonte(int pixels, bool negrito = false) {
    QFont f("DejaVu Sans");
    f.setPixelSize(pixels);
    f.setBold(negrito);
    return f;
}

// Contorno em U do canal (uma só poligonal simples): externo de `ext`, paredes de
// espessura tp, base tb, mísulas mh × mv nos cantos internos.
QPolygonF SecaoU(const QRectF& ext, double tp, double tb, double mh, double mv) {
    // QRectF::right() is left plus width, with no pixel taken off as in QRect. For ext (50, 40,
    // 160, 130) with tp = tb = 18, the outer faces are at x 50 and 210 and the inner ones at 68
    // and 192, and the top of the base is at y = 170 - 18 = 152.
    const double xe = ext.left(), xd = ext.right(), yt = ext.top(), yb = ext.bottom();
    const double xie = xe + tp, xid = xd - tp, yib = yb - tb;
    QPolygonF p;
    p << QPointF(xe, yb) << QPointF(xd, yb) << QPointF(xd, yt) << QPointF(xid, yt);
    // Both legs must be positive for a haunch to exist; with either at zero the inner corners are
    // square. With 16 × 16 legs on the section above, the right haunch runs from (192, 136) to
    // (176, 152).
    if (mh > 0 && mv > 0)
        p << QPointF(xid, yib - mv) << QPointF(xid - mh, yib) << QPointF(xie + mh, yib)
          << QPointF(xie, yib - mv);
    else
        p << QPointF(xid, yib) << QPointF(xie, yib);
    p << QPointF(xie, yt) << QPointF(xe, yt);
    return p;
}

// Leaves the brush empty, as the other helpers that fill do, so that outlines drawn next are not
// filled by accident. The pen is not put back, so whoever draws afterwards sets its own.
void DesenharSecao(QPainter& p, const QPolygonF& secao) {
    p.setPen(QPen(corContorno, 1.5));
    p.setBrush(corConcreto);
    p.drawPolygon(secao);
    p.setBrush(Qt::NoBrush);
}

void Seta(QPainter& p, QPointF de, QPointF ate, const QColor& cor, double ponta = 5) {
    p.setPen(QPen(cor, 1.2));
    p.drawLine(de, ate);
    // The two back corners of the head lie `ponta` pixels behind the tip, turned 0.4 rad to each
    // side of the direction. An arrow going right to (100, 50) with ponta 5 gets them at about
    // (95.4, 51.9) and (95.4, 48.1). With equal ends atan2 gives 0, and the head points right.
    const double ang = std::atan2(ate.y() - de.y(), ate.x() - de.x());
    QPolygonF cabeca;
    cabeca << ate << QPointF(ate.x() - ponta * std::cos(ang - 0.4), ate.y() - ponta * std::sin(ang - 0.4))
           << QPointF(ate.x() - ponta * std::cos(ang + 0.4), ate.y() - ponta * std::sin(ang + 0.4));
    p.setBrush(cor);
    p.drawPolygon(cabeca);
    p.setBrush(Qt::NoBrush);
}

// Texto centrado num ponto.
void TextoCentrado(QPainter& p, QPointF c, const QString& t, const QColor& cor, int px,
                   bool negrito = false) {
    p.setFont(Fonte(px, negrito));
    p.setPen(cor);
    // The box is symmetric around `c`, so the text stays centred there even when the box passes
    // the image edge: "Solo" at x = 30 uses a box from -70 to 130. Two font heights leave room for
    // accents and descenders.
    const QRectF r(c.x() - 100, c.y() - px, 200, 2 * px);
    p.drawText(r, Qt::AlignCenter, t);
}

// Cota: linha com setas nas duas pontas e o rótulo ao lado (deslocado de `rotulo`).
void Cota(QPainter& p, QPointF a, QPointF b, const QString& t, QPointF rotulo) {
    // Seta puts a head on one end only, so the dimension is two arrows leaving the middle.
    // `rotulo` is an offset from that middle, not a position: for bl, from x 68 to 192 at y 58,
    // the middle is (130, 58) and the offset (-30, -9) puts the text at (100, 49).
    const QPointF meio = (a + b) / 2;
    Seta(p, meio, a, corCota, 4);
    Seta(p, meio, b, corCota, 4);
    TextoCentrado(p, meio + rotulo, t, corCota, 12, true);
}

// Linhas de chamada de uma cota.
void Chamada(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(corCota, 0.8, Qt::DashLine));
    p.drawLine(a, b);
}

// A new QImage has undefined pixels, so the fill must come before any drawing. RGB32 has no
// transparency, which makes the white background part of the saved figure.
QImage NovaImagem(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// ---- Seções (diálogo de geometria) ----

QImage FiguraSecao(bool constante) {
    QImage img = NovaImagem(250, 200);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ext(50, 40, 160, 130);
    // The constant section has one thickness and a haunch with equal legs, so single labels "h"
    // and "m" serve. The variable one has a thicker base (24 against 18) and a 16 × 10 haunch,
    // which need "hp", "hb", "mh" and "mv". The dimensions below derive from these values and
    // follow them.
    const double tp = 18, tb = constante ? 18 : 24, mh = 16, mv = constante ? 16 : 10;
    DesenharSecao(p, SecaoU(ext, tp, tb, mh, mv));
    const double xie = ext.left() + tp, xid = ext.right() - tp, yib = ext.bottom() - tb;
    // bl: largura livre, perto do topo
    Cota(p, QPointF(xie, 58), QPointF(xid, 58), "bl", QPointF(-30, -9));
    // hl: altura livre, à direita do meio do vão
    Cota(p, QPointF(165, ext.top()), QPointF(165, yib), "hl", QPointF(11, 10));
    // The channel is open at the top, so this line carries the wall-top level 40 px into the
    // opening and gives the upper end of the hl arrow, at x = 165, something to touch.
    Chamada(p, QPointF(xid, ext.top()), QPointF(xid - 40, ext.top()));
    // espessura da parede, acima da parede esquerda
    Chamada(p, QPointF(ext.left(), ext.top()), QPointF(ext.left(), 18));
    // The extension lines rise to y = 18 and the dimension sits at y = 22, so they pass it by 4
    // px. On the right side they go to x = 238 for a dimension at 232.
    Chamada(p, QPointF(xie, ext.top()), QPointF(xie, 18));
    Cota(p, QPointF(ext.left(), 22), QPointF(xie, 22), constante ? "h" : "hp", QPointF(0, -10));
    // espessura da base, à direita
    Chamada(p, QPointF(ext.right(), ext.bottom()), QPointF(238, ext.bottom()));
    Chamada(p, QPointF(xid, yib), QPointF(238, yib));
    Cota(p, QPointF(232, yib), QPointF(232, ext.bottom()), constante ? "h" : "hb", QPointF(-12, 0));
    // mísula do canto interno esquerdo: a perna horizontal marcada sob ela, a vertical ao lado
    p.setPen(QPen(corCota, 1.5));
    // Both legs are marked 3 px away from the base and wall faces, towards the opening, so the
    // section outline does not hide them.
    p.drawLine(QPointF(xie, yib - 3), QPointF(xie + mh, yib - 3));
    p.drawLine(QPointF(xie + 3, yib), QPointF(xie + 3, yib - mv));
    if (constante) {
        TextoCentrado(p, QPointF(xie + mh + 14, yib - mv - 2), "m", corCota, 12, true);
    } else {
        TextoCentrado(p, QPointF(xie + mh + 16, yib - 8), "mh", corCota, 12, true);
        TextoCentrado(p, QPointF(xie + 16, yib - mv - 12), "mv", corCota, 12, true);
    }
    TextoCentrado(p, QPointF(ext.center().x(), 188), constante ? "Seção constante" : "Seção variável",
                  corContorno, 11, true);
    return img;
}

// ---- Aterro (diálogo de solo) ----

void PreencherSolo(QPainter& p, const QPolygonF& regiao) {
    // Two passes are needed because a pattern brush paints only its dots: the first gives the flat
    // colour, the second the dark grain over it. Without a pen, neighbouring regions meet with no
    // line between them. The painter is left with no pen, so the caller must set one before
    // drawing lines.
    p.setPen(Qt::NoPen);
    p.setBrush(corSolo);
    p.drawPolygon(regiao);
    p.setBrush(QBrush(corSoloEscuro, Qt::Dense6Pattern));
    p.drawPolygon(regiao);
    p.setBrush(Qt::NoBrush);
}

QImage FiguraAterro(bool inclinado) {
    QImage img = NovaImagem(250, 200);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ext(85, 70, 80, 90);
    const double yt = ext.top(), yb = ext.bottom();
    // Aterro dos dois lados e sob a base.
    QPolygonF esq, dir;
    // The first two points of each side must be the ends of the soil surface, since the terrain
    // lines are drawn from index 0 to 1 and the angle starts at dir[0]. Both slopes rise 45 px
    // over 85 px away from the channel: the left from (85, 70) to (0, 25), the right from (165,
    // 70) to (250, 25).
    if (inclinado) {
        esq << QPointF(0, yt - 45) << QPointF(ext.left(), yt) << QPointF(ext.left(), yb) << QPointF(0, yb);
        dir << QPointF(ext.right(), yt) << QPointF(250, yt - 45) << QPointF(250, yb)
            << QPointF(ext.right(), yb);
    } else {
        esq << QPointF(0, yt) << QPointF(ext.left(), yt) << QPointF(ext.left(), yb) << QPointF(0, yb);
        dir << QPointF(ext.right(), yt) << QPointF(250, yt) << QPointF(250, yb) << QPointF(ext.right(), yb);
    }
    QPolygonF baixo;
    baixo << QPointF(0, yb) << QPointF(250, yb) << QPointF(250, 180) << QPointF(0, 180);
    PreencherSolo(p, esq);
    PreencherSolo(p, dir);
    PreencherSolo(p, baixo);
    // Drawn after the soil, so that the concrete and its outline stay whole where the fill touches
    // the outer faces.
    DesenharSecao(p, SecaoU(ext, 12, 12, 8, 8));
    p.setPen(QPen(corSoloEscuro, 1.5));
    p.drawLine(esq[0], esq[1]);
    p.drawLine(dir[0], dir[1]);
    if (inclinado) {
        // ângulo i entre a horizontal e a superfície do aterro, na crista direita
        const QPointF o = dir[0];
        p.setPen(QPen(corCota, 0.8, Qt::DashLine));
        p.drawLine(o, QPointF(245, yt));
        p.setPen(QPen(corCota, 1.2));
        // drawArc counts in sixteenths of a degree, counter-clockwise from the horizontal on the
        // right, which is how this slope rises. atan2(45, 85) is about 27.9°, so the sweep is 446.
        // The 45 repeats the rise used for the polygons above and must change with it.
        const double ang = std::atan2(45.0, 250 - ext.right()) * 180 / M_PI;
        p.drawArc(QRectF(o.x() - 50, o.y() - 50, 100, 100), 0, static_cast<int>(ang * 16));
        TextoCentrado(p, QPointF(o.x() + 60, yt - 9), "i", corCota, 14, true);
    }
    TextoCentrado(p, QPointF(40, yt + 40), QString::fromUtf8("γs , φ"), Qt::black, 13, true);
    TextoCentrado(p, QPointF(210, yt + 40), QString::fromUtf8("γs , φ"), Qt::black, 13, true);
    TextoCentrado(p, QPointF(125, 192), inclinado ? "Aterro inclinado" : "Aterro horizontal", corContorno, 11,
                  true);
    return img;
}

// ---- Situações de carga (diálogo de sobrecarga) ----

// Triângulo de pressão encostado numa face vertical: zero em y0, máximo `largura` em y1,
// do lado `sinal` (-1 à esquerda da face, +1 à direita), com setas apontando para a face.
void TrianguloPressao(QPainter& p, double xFace, double y0, double y1, double largura, int sinal,
                      const QColor& cor, const QColor& borda) {
    QPolygonF t;
    t << QPointF(xFace, y0) << QPointF(xFace, y1) << QPointF(xFace + sinal * largura, y1);
    QColor preenchimento = cor;
    // Transparency lets the soil triangle show through the water triangle drawn over it on the
    // same face.
    preenchimento.setAlpha(150);
    p.setPen(QPen(borda, 1));
    p.setBrush(preenchimento);
    p.drawPolygon(t);
    p.setBrush(Qt::NoBrush);
    // Dividing by 3.5 puts the arrows at 2/7, 4/7 and 6/7 of the depth, so the last stays clear of
    // the base. Their length follows the triangle: for a width of 45 they start about 12.9, 25.7
    // and 38.6 px from the face. y0 and y1 must differ, or the division fails.
    for (int k = 1; k <= 3; ++k) {
        const double y = y0 + (y1 - y0) * k / 3.5;
        const double w = largura * (y - y0) / (y1 - y0);
        // An arrow of 6 px or less would be nearly all head and is left out. The narrowest
        // triangle drawn here, 22 px, still gives 6.3 px to the first arrow. The tip stops 1.5 px
        // before the face so it does not cover the wall outline.
        if (w > 6) Seta(p, QPointF(xFace + sinal * w, y), QPointF(xFace + sinal * 1.5, y), borda, 4);
    }
}

// Caminhão visto de lado, com as rodas sobre `yChao`, ocupando [x0, x0 + 64].
void Veiculo(QPainter& p, double x0, double yChao) {
    // The body and cab end 8 px above the ground. The wheels have radius 5 and centres 5 px above
    // `yChao`, so they just touch it.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(230, 120, 30));
    p.drawRect(QRectF(x0, yChao - 26, 44, 18));
    p.setBrush(QColor(60, 110, 200));
    QPolygonF cabine;
    cabine << QPointF(x0 + 46, yChao - 8) << QPointF(x0 + 46, yChao - 24) << QPointF(x0 + 56, yChao - 24)
           << QPointF(x0 + 64, yChao - 14) << QPointF(x0 + 64, yChao - 8);
    p.drawPolygon(cabine);
    p.setBrush(QColor(40, 40, 40));
    for (double xr : {x0 + 10, x0 + 24, x0 + 54})
        p.drawEllipse(QPointF(xr, yChao - 5), 5, 5);
    p.setBrush(Qt::NoBrush);
}

// sit1 .. sit4: 1 solo, 2 solo e água interna, 3 solo e águas interna e externa, 4 solo e
// água externa; sobrecarga ' ' nenhuma, 'd' distribuída, 'r' veículo.
QImage FiguraSituacao(int situacao, char sobrecarga) {
    QImage img = NovaImagem(250, 200);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ext(85, 75, 80, 90);
    const double tp = 10, tb = 10;
    const double yt = ext.top(), yb = ext.bottom();
    // Situation 3 sets both flags, situation 1 neither. The inside and outside water are then
    // drawn independently, so no case needs a branch of its own.
    const bool internaAgua = situacao == 2 || situacao == 3;
    const bool externaAgua = situacao == 3 || situacao == 4;

    // linha do terreno nos dois lados, no nível do topo das paredes
    p.setPen(QPen(corSoloEscuro, 2));
    p.drawLine(QPointF(2, yt), QPointF(ext.left(), yt));
    p.drawLine(QPointF(ext.right(), yt), QPointF(248, yt));
    // Short strokes falling to the left every 10 px mark the line as ground. They stop at the
    // outer faces, leaving the opening of the channel without terrain.
    for (double x = 6; x < ext.left(); x += 10)
        p.drawLine(QPointF(x, yt), QPointF(x - 5, yt + 5));
    for (double x = ext.right() + 6; x < 248; x += 10)
        p.drawLine(QPointF(x, yt), QPointF(x - 5, yt + 5));

    // Painted before the section, so the concrete of the haunches covers the square lower corners
    // of this rectangle. The water starts 8 px below the wall tops and its bottom, 83 + 72 = 155,
    // meets the top of the base. The internal pressure triangles repeat the same 8 px so that zero
    // pressure falls on the water surface.
    if (internaAgua) {
        p.setPen(Qt::NoPen);
        QColor a = corAgua;
        a.setAlpha(110);
        p.setBrush(a);
        p.drawRect(QRectF(ext.left() + tp, yt + 8, ext.width() - 2 * tp, ext.height() - tb - 8));
        p.setBrush(Qt::NoBrush);
    }
    DesenharSecao(p, SecaoU(ext, tp, tb, 6, 6));

    // empuxo do solo nas duas faces externas
    TrianguloPressao(p, ext.left(), yt, yb, 45, -1, corSolo, corSoloEscuro);
    TrianguloPressao(p, ext.right(), yt, yb, 45, +1, corSolo, corSoloEscuro);
    TextoCentrado(p, QPointF(30, yb + 14), "Solo", corSoloEscuro, 10, true);
    if (externaAgua) {
        // The water table is 30 px below the ground, so these triangles begin lower than those of
        // the soil. They are also narrower, 26 px against 45, and being drawn later they leave the
        // outer part of the soil triangle in view.
        TrianguloPressao(p, ext.left(), yt + 30, yb, 26, -1, corAgua, corAguaEscura);
        TrianguloPressao(p, ext.right(), yt + 30, yb, 26, +1, corAgua, corAguaEscura);
        TextoCentrado(p, QPointF(220, yb + 14), "Água ext.", corAguaEscura, 10, true);
    }
    if (internaAgua) {
        const double xie = ext.left() + tp, xid = ext.right() - tp;
        // The signs are the reverse of the outside ones: each triangle lies within the channel and
        // its arrows push the wall outwards. With inner faces at x 95 and 155, two widths of 22
        // leave 16 px free between them.
        TrianguloPressao(p, xie, yt + 8, yb - tb, 22, +1, corAgua, corAguaEscura);
        TrianguloPressao(p, xid, yt + 8, yb - tb, 22, -1, corAgua, corAguaEscura);
        TextoCentrado(p, QPointF(125, yb + 14), "Água int.", corAguaEscura, 10, true);
    }

    if (sobrecarga == 'd') {
        // The arrows stop 1 px above the ground line so it stays visible. The load is drawn on the
        // terrain at both sides, never over the opening of the channel.
        for (double x = 8; x < ext.left() - 2; x += 12)
            Seta(p, QPointF(x, yt - 22), QPointF(x, yt - 1), corCarga, 4);
        for (double x = ext.right() + 8; x < 246; x += 12)
            Seta(p, QPointF(x, yt - 22), QPointF(x, yt - 1), corCarga, 4);
        p.setPen(QPen(corCarga, 1.2));
        p.drawLine(QPointF(8, yt - 22), QPointF(ext.left() - 9, yt - 22));
        p.drawLine(QPointF(ext.right() + 8, yt - 22), QPointF(242, yt - 22));
        TextoCentrado(p, QPointF(40, yt - 34), "q", corCarga, 14, true);
        TextoCentrado(p, QPointF(210, yt - 34), "q", corCarga, 14, true);
    } else if (sobrecarga == 'r') {
        // The truck takes x from 6 to 70, so its front is where the first dv line stands. Moving
        // it or changing its length means changing the 70 used below, which Veiculo does not
        // return.
        Veiculo(p, 6, yt);
        // distância dv do veículo à face externa da parede
        p.setPen(QPen(corCota, 0.8, Qt::DashLine));
        p.drawLine(QPointF(70, yt - 2), QPointF(70, yt - 44));
        p.drawLine(QPointF(ext.left(), yt), QPointF(ext.left(), yt - 44));
        Cota(p, QPointF(70, yt - 38), QPointF(ext.left(), yt - 38), "dv", QPointF(0, -10));
        TextoCentrado(p, QPointF(38, yt - 50), "Q", corCarga, 14, true);
    }
    TextoCentrado(p, QPointF(125, 192),
                  QString("Situação %1").arg(situacao) + (sobrecarga == 'd'   ? " - carga distribuída"
                                                          : sobrecarga == 'r' ? " - veículo"
                                                                              : ""),
                  corContorno, 10, true);
    return img;
}

// ---- Içamento ----

QImage FiguraIcamento(bool inclinado) {
    QImage img = NovaImagem(250, 200);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ext(70, 110, 110, 70);
    DesenharSecao(p, SecaoU(ext, 12, 12, 8, 8));
    // Lifting points 6 px in from the outer faces are at mid-thickness of the 12 px walls: x = 76
    // and 174. Their mean, 125, is the x of the hook, which keeps the cables symmetric.
    const QPointF pe(ext.left() + 6, ext.top()), pd(ext.right() - 6, ext.top());
    // olhais nos topos das paredes
    p.setPen(QPen(Qt::black, 1.5));
    // Radius 4 with the centre 4 px above the wall makes each ring rest on the concrete. The
    // cables end 8 px above the wall, at the top of the ring.
    p.drawEllipse(pe - QPointF(0, 4), 4, 4);
    p.drawEllipse(pd - QPointF(0, 4), 4, 4);
    const QPointF gancho(125, 22);
    p.setPen(QPen(Qt::black, 2));
    // Starting at 180° and sweeping another 180° counter-clockwise draws the lower half of the
    // circle. The line that follows rises from its right end, at (132, 11), and completes the
    // hook, open on the left.
    p.drawArc(QRectF(gancho.x() - 7, gancho.y() - 18, 14, 14), 180 * 16, 180 * 16);
    p.drawLine(gancho - QPointF(-7, 11), gancho - QPointF(-7, 20));
    if (inclinado) {
        p.setPen(QPen(QColor(90, 60, 20), 2));
        p.drawLine(gancho, pe - QPointF(0, 8));
        p.drawLine(gancho, pd - QPointF(0, 8));
        // α entre o cabo e a horizontal, no olhal esquerdo
        const QPointF o = pe - QPointF(0, 8);
        p.setPen(QPen(corCota, 0.8, Qt::DashLine));
        p.drawLine(o, o + QPointF(60, 0));
        // y grows downwards, so the height is taken as o.y minus gancho.y to get a positive angle.
        // From (76, 102) to (125, 22) it is atan2(80, 49), about 58.5°, and the arc sweeps 936
        // sixteenths of a degree up to the cable.
        const double ang = std::atan2(o.y() - gancho.y(), gancho.x() - o.x()) * 180 / M_PI;
        p.setPen(QPen(corCota, 1.2));
        p.drawArc(QRectF(o.x() - 40, o.y() - 40, 80, 80), 0, static_cast<int>(ang * 16));
        TextoCentrado(p, o + QPointF(48, -14), QString::fromUtf8("α"), corCota, 15, true);
    } else {
        // balancim: cabos verticais até a viga e dela ao gancho
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(150, 150, 150));
        // The beam goes 6 px beyond each cable, from x 70 to 180, the same width as the section.
        // Its edges at y 58 and 66 are repeated as the ends of the slings above and of the
        // vertical cables below.
        p.drawRect(QRectF(pe.x() - 6, 58, pd.x() - pe.x() + 12, 8));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(90, 60, 20), 2));
        p.drawLine(QPointF(pe.x(), 66), pe - QPointF(0, 8));
        p.drawLine(QPointF(pd.x(), 66), pd - QPointF(0, 8));
        p.drawLine(gancho, QPointF(pe.x() + 10, 58));
        p.drawLine(gancho, QPointF(pd.x() - 10, 58));
        TextoCentrado(p, QPointF(125, 48), "Balancim", corCota, 11, true);
    }
    TextoCentrado(p, QPointF(125, 192), inclinado ? "Içamento inclinado" : "Içamento vertical", corContorno,
                  11, true);
    return img;
}

// ---- Resumo: as três localizações da armadura ----

QImage FiguraLocalizacoes() {
    QImage img = NovaImagem(309, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ext(45, 40, 220, 180);
    const double t = 22, m = 18;
    DesenharSecao(p, SecaoU(ext, t, t, m, m));
    // The white disc hides the concrete and its outline behind the number, so the circles must be
    // drawn after the section.
    const auto circulo = [&](QPointF c, const QString& n) {
        p.setPen(QPen(corBarra, 1.5));
        p.setBrush(Qt::white);
        p.drawEllipse(c, 11, 11);
        p.setBrush(Qt::NoBrush);
        TextoCentrado(p, c, n, corBarra, 14, true);
    };
    // 1 paredes, 2 quinas, 3 base: um número em cada ocorrência
    circulo(QPointF(ext.left() + t / 2, 95), "1");
    circulo(QPointF(ext.right() - t / 2, 95), "1");
    // The middle of the haunch's slope is at (76, 189), and the circle is moved 2 px further into
    // the opening, to (78, 187). The circle on the right mirrors it.
    circulo(QPointF(ext.left() + t + m / 2 + 2, ext.bottom() - t - m / 2 - 2), "2");
    circulo(QPointF(ext.right() - t - m / 2 - 2, ext.bottom() - t - m / 2 - 2), "2");
    circulo(QPointF(ext.center().x(), ext.bottom() - t / 2), "3");
    p.setFont(Fonte(14, true));
    p.setPen(Qt::black);
    // With a point instead of a rectangle, drawText starts at x and takes y as the baseline, so
    // the three lines align on the left, 20 px apart.
    p.drawText(QPointF(40, 250), "1 - Paredes");
    p.drawText(QPointF(40, 270), "2 - Quinas");
    p.drawText(QPointF(40, 290), "3 - Base");
    return img;
}

// ---- Detalhamento da armadura (relatório) ----

QImage FiguraDetalhamento() {
    QImage img = NovaImagem(700, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ext(200, 30, 300, 240);
    const double t = 44, m = 24;
    DesenharSecao(p, SecaoU(ext, t, t, m, m));
    const double xe = ext.left(), xd = ext.right(), yt = ext.top(), yb = ext.bottom();
    const double xie = xe + t, xid = xd - t, yib = yb - t;

    const auto linha = [&](QPointF a, QPointF b, const QColor& cor, Qt::PenStyle estilo = Qt::SolidLine) {
        p.setPen(QPen(cor, 2, estilo));
        p.drawLine(a, b);
    };
    // Telas (azuis, tracejadas) junto às faces; barras (vermelhas) por dentro delas; o
    // grampo abraça o topo da parede por fora de tudo.
    for (int lado : {-1, +1}) {
        // `fe` and `fi` are the outer and inner faces of the wall being drawn and `s` points from
        // outside to inside, so one set of offsets serves both walls. For N1, fe + 8s gives x =
        // 208 on the left and 492 on the right.
        const double fe = lado < 0 ? xe : xd, fi = lado < 0 ? xie : xid;
        const int s = lado < 0 ? 1 : -1; // da face externa para dentro do concreto
        linha(QPointF(fe + s * 8, yt + 8), QPointF(fe + s * 8, yb - 8), corTela, Qt::DashLine);  // N1
        linha(QPointF(fe + s * 15, yt + 14), QPointF(fe + s * 15, yib - 10), corBarra);          // N2
        linha(QPointF(fi - s * 15, yt + 14), QPointF(fi - s * 15, yib - m - 14), corBarra);      // N4
        linha(QPointF(fi - s * 8, yt + 8), QPointF(fi - s * 8, yib + 8), corTela, Qt::DashLine); // N5
        p.setPen(QPen(QColor(0, 120, 0), 2));
        // Its legs run 4 px from each face, outside the meshes at 8 px, and go down 50 px from the
        // top of the wall. The path is left open at the bottom.
        QPainterPath g; // N3
        g.moveTo(fe + s * 4, yt + 50);
        g.lineTo(fe + s * 4, yt + 4);
        g.lineTo(fi - s * 4, yt + 4);
        g.lineTo(fi - s * 4, yt + 50);
        p.drawPath(g);
        p.setPen(QPen(corBarra, 2));
        // An L around the outer corner, 20 px from the faces and so further in than N1 at 8 and N2
        // at 15. Its foot ends 90 px from the outer face, 10 px before N8 begins, so the two can
        // be told apart.
        QPainterPath q; // N10
        q.moveTo(fe + s * 20, yib - 60);
        q.lineTo(fe + s * 20, yb - 20);
        q.lineTo(fe + s * 90, yb - 20);
        p.drawPath(q);
        // N11: paralela à hipotenusa da mísula, 10 px para dentro do concreto
        linha(QPointF(fi - s * 24, yib - m - 14), QPointF(fi + s * (m + 14), yib + 24), corBarra);
    }
    // Base: N6 tela interna, N7 barras internas, N8 barras externas, N9 tela externa
    linha(QPointF(xe + 8, yib + 8), QPointF(xd - 8, yib + 8), corTela, Qt::DashLine);
    linha(QPointF(xie + m + 20, yib + 15), QPointF(xid - m - 20, yib + 15), corBarra);
    // The layers of the base go down from N6 at y 234 through N7 at 241 and N8 at 255 to N9 at
    // 262. Keeping the levels distinct is what makes each line readable.
    linha(QPointF(xe + 100, yb - 15), QPointF(xd - 100, yb - 15), corBarra);
    linha(QPointF(xe + 8, yb - 8), QPointF(xd - 8, yb - 8), corTela, Qt::DashLine);

    // Chamadas com os rótulos: parede e canto externo à esquerda, base e canto interno à direita.
    const auto rotulo = [&](QPointF alvo, QPointF texto, const QString& n) {
        p.setPen(QPen(Qt::black, 0.8));
        p.drawLine(alvo, texto);
        p.setBrush(Qt::black);
        p.drawEllipse(alvo, 2, 2);
        p.setBrush(Qt::NoBrush);
        p.setFont(Fonte(13, true));
        // The side of the text relative to the target decides the alignment, so the label ends or
        // begins 2 px from the leader and never runs over it. With the text at x = 140 the box
        // goes from 98 to 138, aligned right; at 560 it goes from 562 to 602, aligned left.
        const bool aEsquerda = texto.x() < alvo.x();
        const QRectF r = aEsquerda ? QRectF(texto.x() - 42, texto.y() - 9, 40, 18)
                                   : QRectF(texto.x() + 2, texto.y() - 9, 40, 18);
        p.drawText(r, (aEsquerda ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, n);
    };
    // The targets are worked out apart from the bars themselves, so moving a bar above requires
    // moving its target here too.
    rotulo(QPointF(xe + 22, yt + 4), QPointF(140, 30), "N3");
    rotulo(QPointF(xe + 8, 80), QPointF(140, 65), "N1");
    rotulo(QPointF(xe + 15, 110), QPointF(140, 100), "N2");
    rotulo(QPointF(xie - 15, 140), QPointF(140, 135), "N4");
    rotulo(QPointF(xie - 8, 170), QPointF(140, 170), "N5");
    rotulo(QPointF(xe + 20, yb - 50), QPointF(140, 240), "N10");
    // This is the midpoint of the right N11, which runs from (480, 188) to (418, 250): (449, 219).
    // The formula follows from the 24 and m + 14 used to draw the bar, and changes with them.
    rotulo(QPointF(xid - (m - 10) / 2.0, yib + (10 - m) / 2.0), QPointF(560, 140), "N11");
    rotulo(QPointF(450, yib + 8), QPointF(560, 180), "N6");
    rotulo(QPointF(420, yib + 15), QPointF(560, 210), "N7");
    rotulo(QPointF(390, yb - 15), QPointF(560, 240), "N8");
    rotulo(QPointF(440, yb - 8), QPointF(560, 275), "N9");

    // Legenda
    p.setFont(Fonte(11));
    // The legend identifies the lines by colour, so it must use the pens of the drawing. The green
    // of N3 is a literal repeated in both places, not a shared constant.
    p.setPen(corTela);
    p.drawText(QPointF(570, 40), "- - -  Tela (CA60)");
    p.setPen(corBarra);
    p.drawText(QPointF(570, 58), "——  Barras (CA50)");
    p.setPen(QColor(0, 120, 0));
    p.drawText(QPointF(570, 76), "——  Gancho");
    return img;
}

// ---- Logotipos ----

QImage LogoCanal() {
    QImage img = NovaImagem(140, 90);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 60, 130), 2));
    p.setBrush(QColor(0, 90, 170));
    // Calls SecaoU directly because DesenharSecao would impose the grey and the outline of the
    // technical figures.
    p.drawPolygon(SecaoU(QRectF(12, 10, 46, 40), 9, 9, 6, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(corAgua);
    // Fits the inside of the section: x from 21 to 49 between the 9 px walls, with the bottom at y
    // = 41, on top of the base.
    p.drawRect(QRectF(21, 30, 28, 11));
    TextoCentrado(p, QPointF(100, 32), "Tervo", QColor(0, 60, 130), 24, true);
    TextoCentrado(p, QPointF(70, 72), "Canais de concreto", QColor(80, 80, 80), 11);
    return img;
}

QImage LogoViga() {
    QImage img = NovaImagem(140, 90);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // viga biapoiada com carga e a deformada
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(QRectF(15, 40, 110, 10));
    QPolygonF ae, ad;
    ae << QPointF(25, 50) << QPointF(18, 62) << QPointF(32, 62);
    ad << QPointF(115, 50) << QPointF(108, 62) << QPointF(122, 62);
    p.setBrush(QColor(0, 90, 170));
    p.drawPolygon(ae);
    p.drawPolygon(ad);
    p.setBrush(Qt::NoBrush);
    // Seven arrows, at x = 25, 40 and so on up to 115. These values are exact in a double, so the
    // <= does include the last one, over the right support. The tips stop 2 px above the beam.
    for (double x = 25; x <= 115; x += 15)
        Seta(p, QPointF(x, 16), QPointF(x, 38), corCarga, 5);
    p.setPen(QPen(corCarga, 1.2));
    p.drawLine(QPointF(25, 16), QPointF(115, 16));
    QPainterPath d;
    d.moveTo(25, 52);
    // A quadratic curve does not reach its control point: with ends at y 52 and control at 70, the
    // middle passes at y 61, half of that drop.
    d.quadTo(70, 70, 115, 52);
    p.setPen(QPen(QColor(0, 128, 128), 1.5, Qt::DashLine));
    p.drawPath(d);
    TextoCentrado(p, QPointF(70, 80), "Análise estrutural", QColor(80, 80, 80), 11);
    return img;
}

QImage LogoCalculadora() {
    QImage img = NovaImagem(140, 90);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(45, 6, 50, 66), 6, 6);
    p.setBrush(QColor(190, 230, 190));
    p.drawRect(QRectF(51, 12, 38, 13));
    p.setFont(Fonte(10, true));
    p.setPen(QColor(20, 60, 20));
    p.drawText(QRectF(51, 12, 36, 13), Qt::AlignRight | Qt::AlignVCenter, "26,07");
    p.setPen(QPen(QColor(30, 30, 30), 1));
    // Keys of 8 × 10 px at steps of 10 and 13 px. The fourth column ends at x = 89, in line with
    // the display, and is the one painted orange.
    for (int l = 0; l < 3; ++l)
        for (int k = 0; k < 4; ++k) {
            p.setBrush(k == 3 ? QColor(230, 120, 30) : QColor(220, 220, 220));
            p.drawRect(QRectF(51 + k * 10, 30 + l * 13, 8, 10));
        }
    TextoCentrado(p, QPointF(70, 82), "Dimensionamento", QColor(80, 80, 80), 11);
    return img;
}

QImage LogoFabricante() {
    QImage img = NovaImagem(225, 145);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 60, 130), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 4, 217, 137), 10, 10);
    p.setBrush(QColor(120, 120, 120));
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.drawPolygon(SecaoU(QRectF(20, 30, 60, 55), 11, 11, 8, 8));
    TextoCentrado(p, QPointF(150, 50), "Pré-moldados", QColor(0, 60, 130), 17, true);
    TextoCentrado(p, QPointF(150, 75), "de Concreto", QColor(0, 60, 130), 17, true);
    TextoCentrado(p, QPointF(112, 118), "Seu logotipo aqui", QColor(110, 110, 110), 12);
    return img;
}

bool Salvar(const QImage& img, const QString& pasta, const QString& nome) {
    const QString caminho = QDir(pasta).filePath(nome);
    // The format is given explicitly, so it does not depend on the extension of the name. A
    // failure is reported here with its path and returned, leaving the caller to decide whether to
    // go on.
    if (!img.save(caminho, "BMP")) {
        std::fprintf(stderr, "Não foi possível gravar %s\n", qPrintable(caminho));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing text on a QImage needs the font system, which exists only after QGuiApplication. It
    // also removes the Qt options it recognises from argc, so the count checked next is of the
    // program's own arguments.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Uso: gerar_figuras <pasta de saída>\n");
        return 2;
    }
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    // mkpath also creates missing parent folders and succeeds when the folder already exists, so
    // the program can run again over the same output.
    if (!QDir().mkpath(pasta)) {
        std::fprintf(stderr, "Não foi possível criar a pasta %s\n", argv[1]);
        return 1;
    }
    // Holds a function rather than an image, so a figure is drawn only when its turn comes, and a
    // skipped one is not drawn at all.
    struct Figura {
        QString nome;
        std::function<QImage()> gerar;
    };
    std::vector<Figura> figuras = {
        {"vosk.bmp", LogoCanal},
        {"lurn.bmp", LogoViga},
        {"fcal.bmp", LogoCalculadora},
        {"scon.bmp", [] { return FiguraSecao(true); }},
        {"svar.bmp", [] { return FiguraSecao(false); }},
        {"soho.bmp", [] { return FiguraAterro(false); }},
        {"soin.bmp", [] { return FiguraAterro(true); }},
        {"icve.bmp", [] { return FiguraIcamento(false); }},
        {"icin.bmp", [] { return FiguraIcamento(true); }},
        {"eres.bmp", FiguraLocalizacoes},
        {"dear.bmp", FiguraDetalhamento},
        {"logb.bmp", [] { return NovaImagem(225, 145); }},
        {"logf.bmp", LogoFabricante},
    };
    // Makes twelve names: sit1.bmp, sit1d.bmp, sit1r.bmp and so on up to sit4r.bmp. The space
    // stands for no load and adds no suffix.
    for (int s = 1; s <= 4; ++s)
        for (char c : {' ', 'd', 'r'}) {
            const QString nome = QString("sit%1%2.bmp").arg(s).arg(c == ' ' ? QString() : QString(QChar(c)));
            // `s` and `c` are captured by value because the function runs later, when the loop
            // variables no longer exist.
            figuras.push_back({nome, [s, c] { return FiguraSituacao(s, c); }});
        }
    bool ok = true;
    for (const Figura& f : figuras) {
        // logf.bmp é o logotipo do fabricante, que o programa regrava ao sair: o do usuário
        // nunca é sobrescrito por uma nova compilação.
        if (f.nome == QLatin1String("logf.bmp") && QFileInfo::exists(QDir(pasta).filePath(f.nome))) continue;
        // Salvar must stay to the left of &&: after a failure `ok` is false, and the reverse order
        // would skip the remaining figures. This way each is attempted and a single failure still
        // gives exit code 1.
        ok = Salvar(f.gerar(), pasta, f.nome) && ok;
    }
    return ok ? 0 : 1;
}
