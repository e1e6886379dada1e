/*
 * Looks up a picture by listing folders and comparing names, so it is found even on a
 * case-sensitive file system.
 */
#include "telas/Contexto.h"

#include <QDir>
#include <QFileInfo>

namespace tervo {

QString CaminhoFigura(const TContexto& ctx, const QString& nome) {
    QDir pasta(QString::fromStdString(ctx.pastaInicial));
    // "figuras" e "Figuras": nomes comparados sem distinção de maiúsculas.
    for (const QFileInfo& d : pasta.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The search goes on after a folder without the picture, so figuras and Figuras may
        // coexist.
        if (d.fileName().compare(QStringLiteral("figuras"), Qt::CaseInsensitive) != 0) continue;
        for (const QFileInfo& f : QDir(d.filePath()).entryInfoList(QDir::Files))
            if (f.fileName().compare(nome, Qt::CaseInsensitive) == 0) return f.filePath();
    }
    return {};
}

} // namespace tervo
