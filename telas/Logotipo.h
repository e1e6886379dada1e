#pragma once
// O logotipo do fabricante (figuras/logf.bmp) gravado ao sair.
#include <QImage>
#include <QString>
#include <string>

namespace tervo {

// Grava `logo` como bitmap em `caminho` pelo caminho único de gravação, e só quando a
// imagem difere da que já está lá (o arquivo não é reescrito a cada saída). "" no sucesso
// ou quando nada mudou; senão a mensagem com a causa.
std::string GravarLogotipo(const QImage& logo, const QString& caminho);

} // namespace tervo
