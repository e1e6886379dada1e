/*
 * Cleans numeric input by rewriting the text instead of rejecting it, and moves the cursor to
 * match.
 */
#include "telas/Filtros.h"

#include <QLineEdit>

namespace tervo {

QValidator::State FiltroDecimal::validate(QString& texto, int& posicao) const {
    QString limpo;
    int novaPosicao = posicao;
    bool temVirgula = false;
    for (int k = 0; k < texto.size(); ++k) {
        QChar c = texto[k];
        // isDigit also accepts digits of other scripts, so the range test keeps to 0 to 9.
        if (c.isDigit() && c.unicode() < 128) {
            limpo += c;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && !temVirgula) {
            limpo += QLatin1Char(',');
            temVirgula = true;
        } else if (k < posicao) {
            // Characters dropped before the cursor pull it back: 1.2.5 with the cursor at 5
            // becomes 1,25 with the cursor at 4.
            --novaPosicao;
        }
    }
    texto = limpo;
    posicao = std::max(0, std::min(novaPosicao, static_cast<int>(texto.size())));
    // Empty text passes too; limits are not checked here.
    return Acceptable;
}

QValidator::State FiltroInteiro::validate(QString& texto, int& posicao) const {
    QString limpo;
    int novaPosicao = posicao;
    for (int k = 0; k < texto.size(); ++k) {
        QChar c = texto[k];
        if (c.isDigit() && c.unicode() < 128)
            limpo += c;
        else if (k < posicao)
            --novaPosicao;
    }
    texto = limpo;
    posicao = std::max(0, std::min(novaPosicao, static_cast<int>(texto.size())));
    return Acceptable;
}

void FiltrarTeclaDecimal(QLineEdit* campo) {
    // setValidator takes no ownership; the parent given here deletes the filter together with the
    // field.
    campo->setValidator(new FiltroDecimal(campo));
}
void FiltrarTeclaInteira(QLineEdit* campo) {
    campo->setValidator(new FiltroInteiro(campo));
}

} // namespace tervo
