/*
 * Shows a generated drawing and lets the mouse zoom and drag it. The drawing is produced at widget
 * size and kept in `desenho_`; the view is just `zoom_` and `origem_`, applied when painting, so a
 * window point is origem_ + zoom_ × drawing point. Changes to the view call LimitarOrigem or reset
 * it, keeping the zoom between 1 and zoomMaximo and leaving no gap at the edges.
 */
#include "telas/Imagem.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "pintura/Renderizador.h"

namespace tervo {

TImagem::TImagem(QWidget* pai) : QWidget(pai) {
    // Sem fundo próprio: a cor da janela por trás aparece onde nada foi desenhado.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

// The current zoom and position are kept, so replacing the drawing doesn't throw away the user's
// view; Limpar does reset it.
void TImagem::Desenhar(Gerador gerador) {
    gerador_ = std::move(gerador);
    Redesenhar();
}

void TImagem::Limpar() {
    gerador_ = nullptr;
    desenho_ = TDesenho(width(), height());
    VerTudo();
}

void TImagem::Redesenhar() {
    desenho_ = gerador_ ? gerador_(width(), height()) : TDesenho(width(), height());
    update();
}

QImage TImagem::imagem() const {
    // The size is set on a copy, leaving the stored drawing as it was generated.
    TDesenho d = desenho_;
    d.largura = width();
    d.altura = height();
    return RenderizarDesenho(d);
}

QPoint TImagem::ParaDesenho(QPoint pontoJanela) const {
    // Inverse of the transform in paintEvent: with origem_ (-100, 0) and zoom 2, the window point
    // (50, 40) becomes (75, 20).
    return ((QPointF(pontoJanela) - origem_) / zoom_).toPoint();
}

void TImagem::LimitarOrigem() {
    // At width 400 and zoom 2, x may go from -400 to 0; at zoom 1 both limits are 0. A zoom below
    // 1 would put the lower limit above the upper one, which std::clamp doesn't allow.
    origem_.setX(std::clamp(origem_.x(), width() * (1.0 - zoom_), 0.0));
    origem_.setY(std::clamp(origem_.y(), height() * (1.0 - zoom_), 0.0));
}

void TImagem::Aproximar(double fator, QPointF centro) {
    // The zoom is limited before the ratio is taken, so at the maximum the ratio is 1 and the view
    // doesn't slide. From zoom 1 to 2 around x = 100, the origin goes from 0 to -100, and drawing
    // point 100 stays at -100 + 2 × 100 = 100.
    const double novo = std::clamp(zoom_ * fator, 1.0, zoomMaximo);
    // O ponto do desenho sob `centro` continua sob ele.
    origem_ = centro - (centro - origem_) * (novo / zoom_);
    // Updated only after the origin, whose formula needs the old zoom.
    zoom_ = novo;
    LimitarOrigem();
    update();
}

void TImagem::VerTudo() {
    zoom_ = 1.0;
    origem_ = QPointF();
    update();
}

void TImagem::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.translate(origem_);
    pintor.scale(zoom_, zoom_);
    PintarDesenho(pintor, desenho_);
}

void TImagem::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (e->size() != e->oldSize()) {
        // The limits depend on the widget's size, so an origin valid before may now leave a gap.
        LimitarOrigem();
        Redesenhar();
    }
}

void TImagem::wheelEvent(QWheelEvent* e) {
    // Rolling back one step gives 1.25^-1 = 0.8, undoing a step forward; smaller deltas from fine
    // wheels give proportionally smaller factors.
    const int passos = e->angleDelta().y();
    if (passos == 0 || limpa()) {
        QWidget::wheelEvent(e);
        return;
    }
    // Um passo da roda (120) aproxima 25 %.
    Aproximar(std::pow(1.25, passos / 120.0), e->position());
    e->accept();
}

void TImagem::mousePressEvent(QMouseEvent* e) {
    // At zoom 1 the origin has no room to move, so no drag starts.
    if (e->button() == Qt::LeftButton && zoom_ > 1.0) {
        arrastando_ = true;
        ultimoPonto_ = e->position();
        setCursor(Qt::ClosedHandCursor);
    }
    QWidget::mousePressEvent(e);
}

void TImagem::mouseMoveEvent(QMouseEvent* e) {
    if (arrastando_ && (e->buttons() & Qt::LeftButton)) {
        origem_ += e->position() - ultimoPonto_;
        // Each move adds just the distance since the previous event, so the reference point must
        // advance too.
        ultimoPonto_ = e->position();
        LimitarOrigem();
        update();
    }
    QWidget::mouseMoveEvent(e);
}

void TImagem::mouseReleaseEvent(QMouseEvent* e) {
    if (arrastando_ && e->button() == Qt::LeftButton) {
        arrastando_ = false;
        unsetCursor();
    }
    QWidget::mouseReleaseEvent(e);
}

void TImagem::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) VerTudo();
    QWidget::mouseDoubleClickEvent(e);
}

void TImagem::contextMenuEvent(QContextMenuEvent* e) {
    // The menu appears only if something is connected to exportarPedido; otherwise the event takes
    // its default course.
    if (limpa() || receivers(SIGNAL(exportarPedido())) == 0) {
        QWidget::contextMenuEvent(e);
        return;
    }
    QMenu menu(this);
    menu.addAction(QStringLiteral("Exportar imagem..."), this, &TImagem::exportarPedido);
    menu.exec(e->globalPos());
}

} // namespace tervo
