/*
 * Keeps asking for a PDF name until the user gives up or the name passes both checks.
 */
#include "telas/SalvarPdf.h"

#include <QDir>
#include <QFileInfo>

#include "telas/Contexto.h"
#include "telas/Interacao.h"

namespace tervo {

QString EscolherPdf(QWidget* pai, TContexto& ctx, const QString& inicial) {
    Interacao& interacao = ctx.interacao;
    QString proposto = inicial;
    for (;;) {
        QString caminho =
            interacao.arquivoParaSalvar(pai, QStringLiteral("Salvar PDF"), proposto,
                                        QStringLiteral("Arquivos PDF (*.pdf)"), QStringLiteral("pdf"));
        if (caminho.isEmpty()) return {};
        // The suffix goes in before both checks, so they see the name that will be written: "calc"
        // is tested as "calc.pdf", while "calc.PDF" stays as typed.
        if (!caminho.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) caminho += QStringLiteral(".pdf");
        if (const std::string erro = ConferirSaidaDaJanela(ctx, caminho); !erro.empty()) {
            interacao.informar(pai, QString::fromStdString(erro));
            // proposto is left alone here, so the refused name is not proposed again.
            continue;
        }
        if (QFileInfo::exists(caminho) &&
            !interacao.perguntar(pai, QStringLiteral("O arquivo \"%1\" já existe. Deseja substitui-lo?")
                                          .arg(QDir::toNativeSeparators(caminho)))) {
            proposto = caminho;
            continue;
        }
        return caminho;
    }
}

} // namespace tervo
