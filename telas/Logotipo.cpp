#include "telas/Logotipo.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>

#include "arquivos/ArquivoTexto.h"
#include "relatorio/LeituraArquivo.h"

namespace tervo {

std::string GravarLogotipo(const QImage& logo, const QString& caminho) {
    if (QFileInfo(caminho).isFile()) {
        // Compara-se a imagem, não os bytes: um bitmap de 8 bits de outro programa que
        // mostra a mesma figura não é regravado com outra profundidade.
        const QImage atual(caminho);
        if (!atual.isNull() &&
            atual.convertToFormat(QImage::Format_ARGB32) == logo.convertToFormat(QImage::Format_ARGB32))
            return {};
    }
    QByteArray bytes;
    QBuffer memoria(&bytes);
    if (!memoria.open(QIODevice::WriteOnly) || !logo.save(&memoria, "BMP") || bytes.isEmpty())
        return "Não foi possível gravar o logotipo do fabricante em \"" + caminho.toStdString() +
               "\": a imagem não pôde ser convertida em bitmap.";
    std::string erro = GravarAtomico(CaminhoLocal(caminho), bytes.toStdString());
    const std::string comum = "Não foi possível gravar \"";
    if (erro.rfind(comum, 0) == 0)
        erro = "Não foi possível gravar o logotipo do fabricante em \"" + erro.substr(comum.size());
    return erro;
}

} // namespace tervo
