#pragma once
// "Dados das Telas": o catálogo de telas soldadas, só para consulta.
#include <QDialog>
#include <QString>

#include "telas/Contexto.h"

class QTableWidget;

namespace tervo {

// Texto de uma célula da grade: alinhado à direita com brancos até 11 caracteres.
QString TextoCelulaTela(const QString& texto);

class TFcadastro : public QDialog {
    Q_OBJECT
  public:
    explicit TFcadastro(TContexto& ctx, QWidget* pai = nullptr);

  private:
    QTableWidget* grade_ = nullptr;
};

} // namespace tervo
