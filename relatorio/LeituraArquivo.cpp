/*
 * Converts paths between Qt and the system's encoding and reads whole files through LerBytes;
 * LerArquivoQt passes the error text on, while LerImagem turns a failure into a null image.
 */
#include "relatorio/LeituraArquivo.h"

#include <QFile>

#include "arquivos/ArquivoTexto.h"

namespace tervo {

std::string CaminhoLocal(const QString& caminho) {
    return QFile::encodeName(caminho).toStdString();
}

QString CaminhoQt(const std::string& caminho) {
    return QFile::decodeName(QByteArray::fromStdString(caminho));
}

std::string LerArquivoQt(const QString& caminho, QByteArray& bytes) {
    std::string lido;
    // On failure it returns before touching bytes, so the caller's buffer keeps its previous
    // content.
    if (std::string erro = LerBytes(CaminhoLocal(caminho), lido); !erro.empty()) return erro;
    bytes = QByteArray::fromStdString(lido);
    return {};
}

QImage LerImagem(const QString& caminho, const char* formato) {
    if (caminho.isEmpty()) return {};
    QByteArray bytes;
    if (!LerArquivoQt(caminho, bytes).empty()) return {};
    return QImage::fromData(bytes, formato);
}

} // namespace tervo
