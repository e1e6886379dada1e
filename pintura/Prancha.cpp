/*
 * Draws a reinforcement sheet at paper scale on any QPainter. PintarPrancha fixes one factor from
 * model centimetres to device pixels, fills the paper, then paints segments, filled dots and texts
 * in that order, so later items lie on top. Pena and Cor choose the stroke width and colour from
 * the layer. The painter's state is saved on entry and restored at the end.
 */
#include "pintura/Prancha.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <cmath>

#include "pintura/Renderizador.h"

namespace tervo {

namespace {

// Espessura da pena de cada camada, em mm no papel (as mesmas do DXF).
double Pena(TCamada c) {
    switch (c) {
    case TCamada::forma:
    case TCamada::selo:
    case TCamada::dobramento:
        return 0.35;
    case TCamada::armadura:
        return 0.5;
    case TCamada::cota:
        return 0.18;
    default:
        return 0.25;
    }
}

QColor Cor(TCamada c) {
    switch (c) {
    case TCamada::armadura:
    case TCamada::dobramento:
        return QColor(200, 0, 0);
    default:
        return Qt::black;
    }
}

} // namespace

void PintarPrancha(QPainter& pintor, const TDesenhoArmacao& d, double pixelsPorMm) {
    if (d.folha.formato.empty()) return;
    // With a scale of 20, 1 cm of the model takes 10 / 20 = 0.5 mm of paper; at 4 pixels per mm, k
    // is 2 pixels per cm.
    const double mmPorCm = 10.0 / d.folha.escala; // 1 cm do modelo, em mm do papel
    const double k = mmPorCm * pixelsPorMm;
    const double alturaPx = d.folha.alturaMm * pixelsPorMm;
    auto P = [&](TPontoCm p) {
        // The model's y grows upwards and the painter's downwards, so y is subtracted from the
        // sheet height.
        return QPointF((p.x - d.folha.origem.x) * k, alturaPx - (p.y - d.folha.origem.y) * k);
    };
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, true);
    pintor.fillRect(QRectF(0, 0, d.folha.larguraMm * pixelsPorMm, alturaPx), Qt::white);
    auto pena = [&](TCamada c) {
        QPen p(Cor(c), Pena(c) * pixelsPorMm);
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
        pintor.setPen(p);
        pintor.setBrush(Qt::NoBrush);
    };
    for (const TLinhaCm& l : SegmentosDoDesenho(d)) {
        pena(l.camada);
        pintor.drawLine(P(l.a), P(l.b));
    }
    for (const TMarcaCm& m : d.marcas) {
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(Cor(m.camada));
        pintor.drawEllipse(P(m.centro), m.raio * k, m.raio * k);
    }
    // A fonte com a altura das maiúsculas igual à do texto no papel.
    QFont fonte = FonteDesenho();
    // The font is measured at 100 pixels to learn the ratio between body size and capital height,
    // which is what the text height refers to.
    fonte.setPixelSize(100);
    const double capacidade = QFontMetricsF(fonte).capHeight();
    for (const TTextoCm& t : TextosDoDesenho(d)) {
        const double alturaPx2 = t.altura * k;
        QFont f = fonte;
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(100 * alturaPx2 / capacidade))));
        const QFontMetricsF fm(f);
        // The pixel size is a whole number of at least 1, so this factor corrects the rounding and
        // brings the capitals to the exact height.
        const double escalaFonte = alturaPx2 / fm.capHeight();
        const double caixa = LarguraTexto(t.texto, t.altura) * k;
        const QString s = QString::fromStdString(t.texto);
        const double real = fm.horizontalAdvance(s) * escalaFonte;
        // Text is squeezed when wider than its box and never stretched: 50 pixels in a box of 40
        // gives 0.8.
        const double sx = real > caixa && real > 0 ? caixa / real : 1.0;
        const double w = real * sx;
        const double x0 = t.alinhamentoH == 2 ? -caixa : t.alinhamentoH == 1 ? -caixa / 2 : 0;
        // Dentro da caixa: à direita, ao centro ou à esquerda, como o alinhamento diz.
        const double dx = t.alinhamentoH == 2 ? caixa - w : t.alinhamentoH == 1 ? (caixa - w) / 2 : 0;
        // x0 places the box relative to the anchor and dx the text within it. With right
        // alignment, box 40 and text 30, -40 + 10 = -30, so the text ends on the anchor.
        const double y0 = t.alinhamentoV == 2 ? alturaPx2 / 2 : 0;
        pintor.save();
        pintor.translate(P(t.p));
        // Positive angles turn clockwise in the painter, hence the sign. The offsets come before
        // the scale below because they are already in pixels.
        pintor.rotate(-t.anguloGraus);
        pintor.translate(x0 + dx, y0);
        pintor.scale(sx * escalaFonte, escalaFonte);
        pintor.setFont(f);
        pintor.setPen(t.camada == TCamada::armadura || t.camada == TCamada::dobramento ? QColor(200, 0, 0)
                                                                                       : QColor(Qt::black));
        pintor.drawText(QPointF(0, 0), s);
        pintor.restore();
    }
    pintor.restore();
}

} // namespace tervo
