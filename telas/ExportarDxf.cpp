/*
 * Runs the export as a loop around the save dialog: propose a name, complete the suffix, check it
 * against input files, ask before replacing, then draw and write. A refused name or a No leads
 * back to the dialog, while cancelling or a failed write ends with false.
 */
#include "telas/ExportarDxf.h"

#include <QDir>
#include <QFileInfo>

#include "arquivos/ArquivoTexto.h"
#include "arquivos/Gravacao.h"
#include "desenho/Dxf.h"
#include "telas/Contexto.h"
#include "telas/Interacao.h"

namespace tervo {

namespace {
const QString filtroDxf = QStringLiteral("Arquivos tipo:         *.dxf (*.dxf)");
}

bool ExportarDxf(QWidget* pai, TContexto& ctx, const QString& pasta, const QString& nomeProjeto) {
    // Como o Salvar como...: a pasta e o nome do projeto aberto, ou "DimTervo1" em Arquivos.
    QString nome = QFileInfo(nomeProjeto).completeBaseName();
    if (nome.isEmpty()) nome = QStringLiteral("DimTervo1");
    const QString pastaInicial = nomeProjeto.isEmpty() ? pasta : QFileInfo(nomeProjeto).absolutePath();
    // completeBaseName drops just the last suffix, so a project file canal.v2.txt proposes
    // canal.v2.dxf.
    QString inicial = QDir(pastaInicial).filePath(nome + QStringLiteral(".dxf"));
    for (;;) {
        QString escolhido = ctx.interacao.arquivoParaSalvar(pai, QStringLiteral("Exportar DXF"), inicial,
                                                            filtroDxf, QStringLiteral("dxf"));
        if (escolhido.isEmpty()) return false;
        // Done before the checks below, so they test the name that will really be written.
        if (QFileInfo(escolhido).suffix().isEmpty()) escolhido += QStringLiteral(".dxf");
        // O DXF nunca toma o lugar do arquivo do projeto aberto nem de uma configuração.
        std::vector<std::string> entradas;
        if (!nomeProjeto.isEmpty()) entradas.push_back(nomeProjeto.toStdString());
        for (const char* sub : {"config", "figuras"})
            for (const std::string& f : ArquivosDaPasta(CaminhoSemCaixa(ctx.pastaInicial, sub)))
                entradas.push_back(f);
        if (const std::string erro = ConferirSaidaDistinta(escolhido.toStdString(), entradas);
            !erro.empty()) {
            ctx.interacao.informar(pai, QString::fromStdString(erro));
            // The refused path is not offered again, unlike after a No, where the chosen name
            // stays for editing.
            inicial = QDir(pastaInicial).filePath(nome + QStringLiteral(".dxf"));
            continue;
        }
        if (QFileInfo::exists(escolhido) &&
            !ctx.interacao.perguntar(pai, QStringLiteral("O arquivo \"%1\" já existe. Deseja substitui-lo?")
                                              .arg(QDir::toNativeSeparators(escolhido)))) {
            inicial = escolhido;
            continue;
        }
        // Drawn from the current state once the name is settled, so a cancelled export costs no
        // drawing.
        const TDesenhoArmacao desenho = DesenharArmacao(ctx.projeto, ctx.modelo, ctx.escolhas);
        const std::string erro = GravarAtomico(escolhido.toStdString(), GerarDxf(desenho));
        // An empty string means success here, as in the name check above.
        if (!erro.empty()) {
            ctx.interacao.informar(pai, QString::fromStdString(erro));
            return false;
        }
        return true;
    }
}

} // namespace tervo
