#include "telas/Filtros.h"

#include <QLineEdit>

namespace tervo {

// Uma tecla que não cabe é ignorada e um texto colado que não cabe é recusado inteiro
// (Invalid desfaz a edição): nunca se descartam pedaços do que veio, o que mudaria o valor
// sem aviso (",,5.3" virava 0,53). Só o ponto vira vírgula, que é o mesmo número, e os
// brancos nas pontas de um texto colado saem.
QValidator::State FiltroDecimal::validate(QString& texto, int& posicao) const {
    QString limpo = texto;
    int novaPosicao = posicao;
    while (!limpo.isEmpty() && limpo.front().isSpace()) {
        limpo.remove(0, 1);
        if (novaPosicao > 0) --novaPosicao;
    }
    while (!limpo.isEmpty() && limpo.back().isSpace())
        limpo.chop(1);
    bool temVirgula = false;
    for (QChar& c : limpo) {
        if (c.isDigit() && c.unicode() < 128) continue;
        if ((c != QLatin1Char(',') && c != QLatin1Char('.')) || temVirgula) return Invalid;
        c = QLatin1Char(',');
        temVirgula = true;
    }
    texto = limpo;
    posicao = std::max(0, std::min(novaPosicao, static_cast<int>(texto.size())));
    return Acceptable;
}

QValidator::State FiltroInteiro::validate(QString& texto, int& posicao) const {
    QString limpo = texto;
    int novaPosicao = posicao;
    while (!limpo.isEmpty() && limpo.front().isSpace()) {
        limpo.remove(0, 1);
        if (novaPosicao > 0) --novaPosicao;
    }
    while (!limpo.isEmpty() && limpo.back().isSpace())
        limpo.chop(1);
    for (const QChar c : limpo)
        if (!c.isDigit() || c.unicode() >= 128) return Invalid;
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
