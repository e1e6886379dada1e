#pragma once
// As leituras do programa com Qt (figuras, logotipo, manual) pelo mesmo caminho do leitor
// de projeto (LerBytes): sem bloquear, só arquivo comum e de tamanho limitado. Um canal
// (FIFO) ou um dispositivo no lugar de uma figura não trava o programa: a figura falta.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>

namespace tervo {

// O caminho do Qt como o sistema o vê (QFile::encodeName), e de volta.
std::string CaminhoLocal(const QString& caminho);
QString CaminhoQt(const std::string& caminho);

// Os bytes do arquivo; "" no sucesso ou a mensagem em português.
std::string LerArquivoQt(const QString& caminho, QByteArray& bytes);

// A imagem do arquivo (no `formato`, quando dado); nula quando não pôde ser lida.
QImage LerImagem(const QString& caminho, const char* formato = nullptr);

} // namespace tervo
