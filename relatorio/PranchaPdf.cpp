/*
 * Turns a reinforcement drawing into PDF bytes: the lambda sets the page and paints it on the
 * writer PdfNaMemoria hands over, and any failure becomes one message.
 */
#include "relatorio/PranchaPdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>

#include "pintura/Prancha.h"
#include "relatorio/PdfNaMemoria.h"

namespace tervo {

std::string PranchaPdf(const TDesenhoArmacao& d, const std::string& titulo, QByteArray& bytes) {
    if (d.folha.formato.empty()) return "O projeto não tem seção para desenhar.";
    const TFalhaPdf falha = PdfNaMemoria(
        QString::fromStdString(titulo),
        [&](QPdfWriter& pdf) {
            // O tamanho exato da folha, deitada, sem margens.
            const QPageSize tamanho(QSizeF(d.folha.alturaMm, d.folha.larguraMm), QPageSize::Millimeter,
                                    QString::fromStdString(d.folha.formato), QPageSize::ExactMatch);
            // Landscape swaps the sides, so a 420 x 297 mm sheet is given as 297 x 420. Set before
            // begin(), which starts the first page with the current layout.
            if (!pdf.setPageLayout(QPageLayout(tamanho, QPageLayout::Landscape, QMarginsF(0, 0, 0, 0))))
                return false;
            QPainter p;
            if (!p.begin(&pdf)) return false;
            // Pixels per millimetre: 1200 dpi / 25.4 is about 47.2.
            PintarPrancha(p, d, pdf.resolution() / 25.4);
            return p.end();
        },
        bytes);
    if (falha != TFalhaPdf::nenhuma) return "Não foi possível montar o PDF da prancha.";
    return {};
}

} // namespace tervo
