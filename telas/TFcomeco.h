#pragma once
// Aviso de partida: mostrado uma vez, na primeira ativação da janela principal.
#include <QDialog>

#include "telas/Contexto.h"

namespace tervo {

class TFcomeco : public QDialog {
    Q_OBJECT
  public:
    explicit TFcomeco(TContexto& ctx, QWidget* pai = nullptr);

  protected:
    void hideEvent(QHideEvent* e) override;
};

} // namespace tervo
