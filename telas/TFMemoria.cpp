/*
 * Shows the calculation report in Qt's print preview and writes it to PDF, both from one cached
 * content. Visualizar fills conteudo_ before the modal exec and empties it afterwards. While it is
 * filled, Pintar and SalvarPdf reuse it; with the preview closed, they prepare the current state
 * through Conteudo and drop it once used.
 */
#include "telas/TFMemoria.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

#include "relatorio/LeituraArquivo.h"
#include "telas/SalvarPdf.h"

namespace tervo {

TFMemoria::TFMemoria(TContexto& ctx, QWidget* pai) : QPrintPreviewDialog(pai), ctx_(ctx) {
    setObjectName(QStringLiteral("TFMemoria"));
    setWindowTitle(QStringLiteral("Memória de Cálculo"));
    printer()->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 10, 15, 10), QPageLayout::Millimeter));
    printer()->setDocName(QStringLiteral("Memória de Cálculo"));

    salvarPdf_ = new QAction(QStringLiteral("Salvar PDF"), this);
    salvarPdf_->setObjectName(QStringLiteral("SalvarPdf"));
    salvarPdf_->setToolTip(QStringLiteral("Salvar a memória de cálculo em PDF"));
    connect(salvarPdf_, &QAction::triggered, this, &TFMemoria::SalvarPdf);
    if (QToolBar* barra = findChild<QToolBar*>()) {
        barra->addSeparator();
        barra->addAction(salvarPdf_);
    } else {
        addAction(salvarPdf_);
    }
    connect(this, &QPrintPreviewDialog::paintRequested, this, &TFMemoria::Pintar);
}

void TFMemoria::Visualizar() {
    // O diálogo vive a sessão inteira e o Qt só pinta a prévia na primeira vez que ele
    // aparece: sem refazê-la aqui, a segunda abertura mostrava o cálculo anterior enquanto
    // "Salvar PDF" gravava o atual.
    conteudo_ = Preparar();
    // updatePreview makes the dialog emit paintRequested, which runs Pintar, so conteudo_ has to
    // be filled by now.
    if (auto* previa = findChild<QPrintPreviewWidget*>()) previa->updatePreview();
    exec();
    conteudo_.reset();
}

const TConteudoMemoria& TFMemoria::Conteudo() {
    if (!conteudo_) conteudo_ = Preparar();
    return *conteudo_;
}

TConteudoMemoria TFMemoria::Preparar() {
    // The full calculation goes in as a function, so it costs nothing unless EstadoDocumentado
    // calls it.
    const TEstadoDocumentado d =
        EstadoDocumentado(ctx_.sessao, [this] { return CalcularCompleto(ctx_.projeto); });
    return PrepararMemoria({d.estado(), ctx_.cfg, d.verificacoes, nomeProjeto_.toStdString(), {}});
}

void TFMemoria::Pintar(QPrinter* impressora) {
    // Read before Conteudo(), which fills conteudo_: read afterwards it would be true in every
    // case, and content prepared with the preview closed would stay behind and be reused after the
    // project changed.
    const bool aberta = conteudo_.has_value();
    const bool pintou = PintarMemoria(*impressora, Conteudo());
    if (!aberta) conteudo_.reset();
    if (!pintou)
        ctx_.interacao.informar(
            this, QStringLiteral("Não foi possível preparar a memória de cálculo para impressão."));
}

void TFMemoria::SalvarPdf() {
    const QString inicial =
        QDir(CaminhoQt(ctx_.pastaInicial)).filePath(QStringLiteral("Memória de Cálculo.pdf"));
    const QString caminho = EscolherPdf(this, ctx_, inicial);
    if (caminho.isEmpty()) return;
    // Same order as in Pintar. Coming after the file dialog, it also means that giving up prepares
    // nothing.
    const bool aberta = conteudo_.has_value();
    const std::string erro = GravarMemoriaPdf(CaminhoLocal(caminho), Conteudo());
    if (!aberta) conteudo_.reset();
    if (!erro.empty()) ctx_.interacao.informar(this, QString::fromStdString(erro));
}

} // namespace tervo
