/*
 * Keeps a drawing made for the current widget size and repaints from it, so painting does not run
 * the generator; that happens on Desenhar, Redesenhar and a size change.
 */
#include "telas/Imagem.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "pintura/Renderizador.h"

namespace tervo {

TImagem::TImagem(QWidget* pai) : QWidget(pai) {
    // Sem fundo próprio: a cor da janela por trás aparece onde nada foi desenhado.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TImagem::Desenhar(Gerador gerador) {
    gerador_ = std::move(gerador);
    Redesenhar();
}

void TImagem::Limpar() {
    gerador_ = nullptr;
    desenho_ = TDesenho(width(), height());
    update();
}

void TImagem::Redesenhar() {
    // Without a generator an empty drawing of the same size is used, so a cleared image can still
    // be resized.
    desenho_ = gerador_ ? gerador_(width(), height()) : TDesenho(width(), height());
    update();
}

QImage TImagem::imagem() const {
    // Works on a copy, so that adapting the size leaves the stored drawing alone.
    TDesenho d = desenho_;
    d.largura = width();
    d.altura = height();
    return RenderizarDesenho(d);
}

void TImagem::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    PintarDesenho(pintor, desenho_);
}

void TImagem::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (e->size() != e->oldSize()) Redesenhar();
}

} // namespace tervo
