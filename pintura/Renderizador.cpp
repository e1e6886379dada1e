/*
 * Paints a TDesenho with QPainter, taking the primitives in list order, so a later one covers an
 * earlier one. Each primitive gets its own pen, and text also its own font, so none inherits these
 * from the one before. RenderizarDesenho runs the same painting over a transparent image.
 */
#include "pintura/Renderizador.h"

#include <QPen>
#include <QPolygon>

namespace tervo {

QColor ParaQColor(TCor cor) {
    return QColor(Vermelho(cor), Verde(cor), Azul(cor));
}

QFont FonteDesenho(int tamanhoPixels, bool negrito) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(tamanhoPixels > 0 ? tamanhoPixels : tamanhoTextoDesenho);
    f.setBold(negrito);
    return f;
}

namespace {

QPoint Q(TPonto p) {
    return {p.x, p.y};
}

// Caixa de a a b inclusive, como o Ellipse(x1, y1, x2, y2) de um canvas: a figura toca as
// duas bordas.
QRect Caixa(TPonto a, TPonto b) {
    // QRect built from two corners includes both: x from 10 to 20 gives width 11. The min and max
    // let the corners come in either order.
    return QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                 QPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
}

} // namespace

void PintarDesenho(QPainter& pintor, const TDesenho& d) {
    // The pen, font, brush and hint changed below are undone by the restore at the end.
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setBrush(Qt::NoBrush);
    for (const TPrimitiva& p : d.primitivas) {
        const QColor cor = ParaQColor(p.cor);
        const Qt::PenStyle estilo = p.traco == TTraco::tracejado    ? Qt::DashLine
                                    : p.traco == TTraco::pontilhado ? Qt::DotLine
                                                                    : Qt::SolidLine;
        // A width of 0 would be a cosmetic pen in Qt, which ignores scaling, hence the minimum of
        // 1. Flat caps keep dashes from growing into their gaps.
        QPen pena(cor, std::max(1, p.espessura), estilo,
                  estilo == Qt::SolidLine ? Qt::SquareCap : Qt::FlatCap, Qt::MiterJoin);
        pintor.setPen(pena);
        switch (p.tipo) {
        case TTipoPrimitiva::linha:
            pintor.drawLine(Q(p.a), Q(p.b));
            break;
        case TTipoPrimitiva::poligonal: {
            QPolygon poligono;
            for (const TPonto& q : p.pontos)
                poligono << Q(q);
            if (p.fechada)
                pintor.drawPolygon(poligono);
            else
                pintor.drawPolyline(poligono);
            break;
        }
        case TTipoPrimitiva::circulo:
        case TTipoPrimitiva::elipse: {
            const QRect r = Caixa(p.a, p.b);
            // The outline falls one pixel beyond the rectangle's size, so width 11 is passed as 10
            // to touch 10 and 20.
            pintor.drawEllipse(QRect(r.topLeft(), QSize(r.width() - 1, r.height() - 1)));
            break;
        }
        case TTipoPrimitiva::texto: {
            pintor.setFont(FonteDesenho(p.tamanho, p.negrito));
            // drawText at a point places the baseline there, so the ascent is added to y.
            const QFontMetrics fm(pintor.font());
            // O ponto dado é o canto superior esquerdo da caixa do texto.
            pintor.drawText(QPoint(p.a.x, p.a.y + fm.ascent()), QString::fromStdString(p.texto));
            break;
        }
        case TTipoPrimitiva::preenchimento: {
            const QRect r = Caixa(p.a, p.b);
            pintor.fillRect(r, cor);
            break;
        }
        }
    }
    pintor.restore();
}

QImage RenderizarDesenho(const TDesenho& d) {
    // A zero-sized QImage is null and cannot be painted on.
    QImage imagem(std::max(1, d.largura), std::max(1, d.altura), QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    PintarDesenho(pintor, d);
    return imagem;
}

} // namespace tervo
