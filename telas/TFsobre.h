#pragma once
// Janela "Autores e Responsáveis": logotipos, créditos e versão.
#include <QDialog>

#include "telas/Contexto.h"

class QLabel;

namespace tervo {

class TFsobre : public QDialog {
    Q_OBJECT
  public:
    explicit TFsobre(TContexto& ctx, QWidget* pai = nullptr);

    void DefinirVersao(const QString& versao);
    // Os três logotipos de figuras/ (os ausentes ficam vazios).
    void CarregarFiguras();

  private:
    TContexto& ctx_;
    QLabel *Image2, *Image3, *Image4;
    QLabel* Label16;

  signals:
    // O botão "Manual do usuário": a janela principal abre a ajuda.
    void manualSolicitado();
};

} // namespace tervo
