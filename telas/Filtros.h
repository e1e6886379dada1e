#pragma once
// Filtros de teclas dos campos numéricos, que também filtram o texto colado.
#include <QValidator>

class QLineEdit;

namespace tervo {

// Dígitos e um separador decimal; "," e "." viram vírgula. Uma edição com outra coisa (uma
// letra, um segundo separador, um texto colado com lixo) é recusada inteira: o campo fica
// como estava.
class FiltroDecimal : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& texto, int& posicao) const override;
};

// Só dígitos; uma edição com outra coisa é recusada inteira.
class FiltroInteiro : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& texto, int& posicao) const override;
};

void FiltrarTeclaDecimal(QLineEdit* campo);
void FiltrarTeclaInteira(QLineEdit* campo);

} // namespace tervo
