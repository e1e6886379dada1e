#include "telas/Contexto.h"

#include <QDir>
#include <QFileInfo>

namespace tervo {

QString MarcaNaoAtende(const TContexto& ctx) {
    if (ctx.sessao.situacaoArmadura() != TSituacaoArmadura::naoAtende) return {};
    QString motivo;
    for (const std::string& m : ctx.sessao.motivoNaoAtende()) {
        if (m.empty()) continue;
        if (!motivo.isEmpty()) motivo += QStringLiteral(" ");
        motivo += QString::fromStdString(m);
        if (!motivo.endsWith(QLatin1Char('.'))) motivo += QLatin1Char('.');
    }
    return motivo.isEmpty() ? QStringLiteral("NÃO ATENDE") : QStringLiteral("NÃO ATENDE: ") + motivo;
}

QString CaminhoFigura(const TContexto& ctx, const QString& nome) {
    QDir pasta(QString::fromStdString(ctx.pastaInicial));
    // "figuras" e "Figuras": nomes comparados sem distinção de maiúsculas.
    for (const QFileInfo& d : pasta.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (d.fileName().compare(QStringLiteral("figuras"), Qt::CaseInsensitive) != 0) continue;
        for (const QFileInfo& f : QDir(d.filePath()).entryInfoList(QDir::Files))
            if (f.fileName().compare(nome, Qt::CaseInsensitive) == 0) return f.filePath();
    }
    return {};
}

} // namespace tervo
