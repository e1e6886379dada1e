/*
 * Builds the reinforcement sheet from the current project and exports it as DXF or PDF. Both
 * formats draw with DesenharArmacao and take their title block data from DadosPrancha, called
 * inside `gerar`, so the date and the warning are those of the moment of export. Naming,
 * confirmation and writing are left to ExportarArquivo.
 */
#include "telas/ExportarDxf.h"

#include <QDate>
#include <memory>

#include "calculo/Identificacao.h"
#include "desenho/Dxf.h"
#include "relatorio/PranchaPdf.h"
#include "telas/Contexto.h"
#include "telas/Exportar.h"

namespace tervo {

TDadosPrancha DadosPrancha(const TContexto& ctx, const QString& nomeProjeto) {
    TDadosPrancha d;
    d.id = MontarIdentificacao(ctx.projeto, ctx.cfg.fabricante, ctx.cfg.projetista, nomeProjeto.toStdString(),
                               QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString());
    const TVerificacaoNormativa v = ctx.sessao.VerificacaoNormativa();
    // Either source is enough to raise the warning. The count of failures matters only if the
    // check was run: run with 2 failures gives true, while not run and with an empty
    // MarcaNaoAtende gives false.
    d.naoAtende = (v.executada && v.NaoAtendem() > 0) || !MarcaNaoAtende(ctx).isEmpty();
    return d;
}

bool ExportarDxf(QWidget* pai, TContexto& ctx, const QString& pasta, const QString& nomeProjeto) {
    TFormatoExportacao f;
    f.titulo = QStringLiteral("Exportar DXF");
    f.filtro = QStringLiteral("Arquivos tipo:         *.dxf (*.dxf)");
    f.sufixo = QStringLiteral("dxf");
    // The chosen path is ignored because the drawing doesn't record it. With no `falha` set, an
    // error can come only from the write.
    f.gerar = [&](const QString&) {
        return GerarDxf(
            DesenharArmacao(ctx.projeto, ctx.modelo, ctx.escolhas, DadosPrancha(ctx, nomeProjeto)));
    };
    return ExportarArquivo(pai, ctx, pasta, nomeProjeto, f);
}

bool ExportarPranchaPdf(QWidget* pai, TContexto& ctx, const QString& pasta, const QString& nomeProjeto) {
    // Carries the message from `gerar` to `falha`; each holds its own reference to the same
    // string.
    auto erro = std::make_shared<std::string>();
    TFormatoExportacao f;
    f.titulo = QStringLiteral("Exportar prancha em PDF");
    f.filtro = QStringLiteral("Arquivos tipo:         *.pdf (*.pdf)");
    f.sufixo = QStringLiteral("pdf");
    f.gerar = [&ctx, nomeProjeto, erro](const QString&) {
        const TDadosPrancha dados = DadosPrancha(ctx, nomeProjeto);
        QByteArray bytes;
        *erro = PranchaPdf(DesenharArmacao(ctx.projeto, ctx.modelo, ctx.escolhas, dados),
                           "Prancha de armação – " + dados.id.nome, bytes);
        // The conversion keeps the full length, including zero bytes, which a binary PDF may
        // contain.
        return bytes.toStdString();
    };
    f.falha = [erro] { return *erro; };
    return ExportarArquivo(pai, ctx, pasta, nomeProjeto, f);
}

} // namespace tervo
