#include "telas/VistaEsboco.h"

#include <QPainter>

#include "pintura/Renderizador.h"

namespace tervo {

TVistaEsboco::TVistaEsboco(QWidget* pai) : QWidget(pai) {
    // O esboço não recebe foco: Tab continua a andar só pelos campos e botões.
    setFocusPolicy(Qt::NoFocus);
}

void TVistaEsboco::Mostrar(TDesenho desenho, TCor fundo) {
    desenho_ = std::move(desenho);
    fundo_ = fundo;
    esmaecido_ = false;
    update();
}

void TVistaEsboco::Esmaecer(TCor fundo) {
    if (esmaecido_ && fundo_ == fundo) return;
    fundo_ = fundo;
    esmaecido_ = true;
    update();
}

void TVistaEsboco::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), ParaQColor(fundo_));
    if (esmaecido_) pintor.setOpacity(0.3);
    PintarDesenho(pintor, desenho_);
}

} // namespace tervo
