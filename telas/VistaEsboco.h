#pragma once
// A área do esboço da seção no diálogo de geometria: pinta um TDesenho sobre a cor "Fundo
// da Tela" e, enquanto as medidas não formam uma seção, o último esboço válido esmaecido.
// Só ela se repinta a cada tecla.
#include <QWidget>

#include "desenho/Cores.h"
#include "desenho/Desenho.h"

namespace tervo {

class TVistaEsboco : public QWidget {
    Q_OBJECT
  public:
    explicit TVistaEsboco(QWidget* pai = nullptr);

    // Um esboço novo, nítido.
    void Mostrar(TDesenho desenho, TCor fundo);
    // O último esboço continua, esmaecido: as medidas do momento não formam uma seção.
    void Esmaecer(TCor fundo);

    const TDesenho& desenho() const { return desenho_; }
    bool esmaecido() const { return esmaecido_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    TDesenho desenho_;
    TCor fundo_ = 0;
    bool esmaecido_ = false;
};

} // namespace tervo
