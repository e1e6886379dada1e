#pragma once
// Filtros de teclas dos campos numéricos, que também filtram o texto colado.
#include <QValidator>

class QLineEdit;

namespace tervo {

// Dígitos e um separador decimal; "," e "." viram vírgula; um segundo separador é
// descartado; o resto é descartado.
class FiltroDecimal : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& texto, int& posicao) const override;
};

// Só dígitos.
class FiltroInteiro : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& texto, int& posicao) const override;
};

void FiltrarTeclaDecimal(QLineEdit* campo);
void FiltrarTeclaInteira(QLineEdit* campo);

} // namespace tervo
