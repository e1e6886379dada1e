#pragma once
// Pequenas conversões entre os textos do núcleo (std::string UTF-8) e os campos Qt.
#include <QLineEdit>
#include <QString>
#include <optional>
#include <string>

#include "calculo/Validacao.h"

namespace tervo {

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Valor numérico de um campo (vazio, só vírgula ou não número dão nullopt).
inline std::optional<double> ValorCampo(const QLineEdit* e) {
    return LerCampo(e->text().trimmed().toStdString());
}

} // namespace tervo
