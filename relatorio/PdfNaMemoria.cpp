/*
 * Runs a caller's painting function on a PDF writer backed by memory and classifies the outcome.
 */
#include "relatorio/PdfNaMemoria.h"

#include <QBuffer>

namespace tervo {

TFalhaPdf PdfNaMemoria(const QString& titulo, const std::function<bool(QPdfWriter&)>& pintar,
                       QByteArray& bytes) {
    bytes.clear();
    {
        // Leaving this scope destroys the writer before the buffer, so the output is finished when
        // it is checked.
        QBuffer memoria(&bytes);
        if (!memoria.open(QIODevice::WriteOnly)) return TFalhaPdf::memoria;
        QPdfWriter pdf(&memoria);
        pdf.setResolution(300); // antes de qualquer escala
        pdf.setTitle(titulo);
        pdf.setCreator(QStringLiteral("Tervo"));
        if (!pintar(pdf)) return TFalhaPdf::pintura;
    }
    if (!bytes.startsWith("%PDF") || !bytes.trimmed().endsWith("%%EOF")) return TFalhaPdf::incompleto;
    return TFalhaPdf::nenhuma;
}

} // namespace tervo
