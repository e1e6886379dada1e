/*
 * Shows the results report in Qt's print preview and writes it to PDF. Texts and images are
 * prepared together and kept in preparado_, which Visualizar renews before the modal exec and
 * empties when it returns. Painting and saving read that pair through Preparado; with the preview
 * closed, they build one for the occasion and discard it.
 */
#include "telas/TFRelatorio.h"

#include <QAction>
#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

#include "calculo/VerificacaoNormativa.h"
#include "relatorio/LeituraArquivo.h"
#include "telas/SalvarPdf.h"

namespace tervo {

TFRelatorio::TFRelatorio(TContexto& ctx, QWidget* pai) : QPrintPreviewDialog(pai), ctx_(ctx) {
    setObjectName(QStringLiteral("TFRelatorio"));
    setWindowTitle(QStringLiteral("Relatório de Resultados"));
    printer()->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(10, 5, 10, 5), QPageLayout::Millimeter));
    printer()->setDocName(QStringLiteral("Relatório de Resultados"));

    salvarPdf_ = new QAction(QStringLiteral("Salvar PDF"), this);
    salvarPdf_->setObjectName(QStringLiteral("SalvarPdf"));
    salvarPdf_->setToolTip(QStringLiteral("Salvar o relatório em PDF"));
    connect(salvarPdf_, &QAction::triggered, this, &TFRelatorio::SalvarPdf);
    if (QToolBar* barra = findChild<QToolBar*>()) {
        barra->addSeparator();
        barra->addAction(salvarPdf_);
    } else {
        addAction(salvarPdf_);
    }
    connect(this, &QPrintPreviewDialog::paintRequested, this, &TFRelatorio::Pintar);
}

void TFRelatorio::AjustarVisualizacao() {
    // The OR keeps the window's other state flags.
    setWindowState(windowState() | Qt::WindowMaximized);
    if (auto* previa = findChild<QPrintPreviewWidget*>()) previa->fitToWidth();
}

void TFRelatorio::Visualizar() {
    AjustarVisualizacao();
    // O Qt só pinta a prévia na primeira vez que o diálogo aparece: refeita a cada abertura,
    // ela nunca mostra os resultados de antes enquanto "Salvar PDF" grava os de agora.
    preparado_.reset();
    // Filled before updatePreview, whose repaint reaches Pintar: finding preparado_ set, Pintar
    // leaves it in place for the rest of the modal session.
    Preparado();
    if (auto* previa = findChild<QPrintPreviewWidget*>()) previa->updatePreview();
    exec();
    preparado_.reset();
}

const TFRelatorio::TPreparado& TFRelatorio::Preparado() {
    if (!preparado_) {
        // Built in a local and moved in only when complete: if Preparar throws, preparado_ stays
        // empty instead of holding texts without their images.
        TPreparado p;
        p.conteudo = Preparar(p.imagens);
        preparado_ = std::move(p);
    }
    return *preparado_;
}

TConteudoRelatorio TFRelatorio::Preparar(TImagensRelatorio& imagens) {
    TDadosRelatorio dados{ctx_.projeto, ctx_.modelo, ctx_.escolhas, ctx_.cfg, {}, {}};
    TConteudoRelatorio c = PrepararConteudo(dados);
    // This mark takes precedence: the code check below is consulted only when it comes back empty.
    c.naoAtende = MarcaNaoAtende(ctx_).toStdString();
    // No modo da NBR 6118 a armadura adotada atende a toda linha; uma troca do engenheiro que
    // falha alguma sai marcada em cada página, como a que falha a cortante ou a fissuração.
    if (c.naoAtende.empty() && ModoNorma(ctx_.projeto)) {
        const TVerificacaoNormativa v = ctx_.sessao.VerificacaoNormativa();
        // A check that was not run leaves the mark empty; one that ran with, say, two failing
        // items puts the status text after the prefix.
        if (v.executada && v.NaoAtendem() > 0) c.naoAtende = "NÃO ATENDE: " + TextoStatusNorma(v);
    }
    imagens =
        PrepararImagens(c, ctx_.modelo, ctx_.cfg.cores, ctx_.logoFabricante, PastaFiguras(ctx_.pastaInicial));
    return c;
}

void TFRelatorio::Pintar(QPrinter* impressora) {
    const bool aberta = preparado_.has_value();
    // The first Preparado() call does the work and the second returns the same object, so the
    // order in which the arguments are evaluated does not matter.
    const bool pintou = PintarRelatorio(*impressora, Preparado().conteudo, Preparado().imagens);
    if (!aberta) preparado_.reset();
    if (!pintou)
        ctx_.interacao.informar(this,
                                QStringLiteral("Não foi possível preparar o relatório para impressão."));
}

void TFRelatorio::SalvarPdf() {
    const QString inicial = QDir(CaminhoQt(ctx_.pastaInicial)).filePath(QStringLiteral("Relatório.pdf"));
    const QString caminho = EscolherPdf(this, ctx_, inicial);
    if (caminho.isEmpty()) return;
    // Taken before Preparado() fills the cache, so that only a preparation made here is thrown
    // away and an open preview keeps its own.
    const bool aberta = preparado_.has_value();
    const std::string erro = GravarRelatorioPdf(caminho, Preparado().conteudo, Preparado().imagens);
    if (!aberta) preparado_.reset();
    if (!erro.empty()) ctx_.interacao.informar(this, QString::fromStdString(erro));
}

} // namespace tervo
