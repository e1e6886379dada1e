/*
 * Builds a fixed-size modal window with three logo slots, a title, three credit panels with a mail
 * link, and a footer with the version and two buttons. The constructor leaves the logo slots and
 * the version label empty; CarregarFiguras and DefinirVersao fill them afterwards, in either
 * order. Mail links go out through the context's interacao, while the manual button only raises a
 * signal.
 */
#include "telas/TFsobre.h"
#include "relatorio/LeituraArquivo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tervo {

namespace {

const QString emailEquipe = QStringLiteral("equipe.tervo@example.com");

// The size is fixed here because CarregarLogo scales to the label's current size, which must be
// right even before the dialog is shown.
QLabel* Logo(QWidget* pai, const char* nome) {
    auto* l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    l->setFixedSize(140, 70);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// An empty path or a null image leaves the pixmap null and clears the label, so a repeated load
// can't keep an old logo. Otherwise the picture is fitted inside the label with its proportions
// kept: 280 x 70 becomes 140 x 35.
void CarregarLogo(const TContexto& ctx, QLabel* destino, const QString& arquivo) {
    QPixmap p;
    const QString caminho = CaminhoFigura(ctx, arquivo);
    if (!caminho.isEmpty()) p = QPixmap::fromImage(LerImagem(caminho));
    if (p.isNull())
        destino->clear();
    else
        destino->setPixmap(p.scaled(destino->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

TFsobre::TFsobre(TContexto& ctx, QWidget* pai) : QDialog(pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fsobre"));
    setWindowTitle(QStringLiteral("Autores e Responsáveis"));
    setFixedSize(476, 448);
    setModal(true);
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    setPalette(branco);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    auto* logos = new QHBoxLayout;
    Image2 = Logo(this, "Image2");
    Image3 = Logo(this, "Image3");
    Image4 = Logo(this, "Image4");
    logos->addWidget(Image2);
    logos->addWidget(Image3);
    logos->addWidget(Image4);
    layout->addLayout(logos);

    auto* titulo =
        new QLabel(QStringLiteral("Programa para cálculo de esforços e\ndimensionamento de canais"), this);
    titulo->setAlignment(Qt::AlignCenter);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    // Relative to the inherited font, so a 10 pt default gives a 12 pt title.
    negrito.setPointSizeF(negrito.pointSizeF() * 1.2);
    titulo->setFont(negrito);
    layout->addWidget(titulo);

    // Créditos: só a equipe; a linha do e-mail abre o programa de correio.
    const QString cabecalhos[] = {QStringLiteral("Coordenação Geral:"),
                                  QStringLiteral("Consultoria Técnica:"), QStringLiteral("Programação:")};
    int k = 0;
    for (const QString& cabecalho : cabecalhos) {
        auto* painel = new QGroupBox(cabecalho, this);
        // The increment comes before both names are built, so Panel1 holds Email1, and so on up to
        // 3.
        painel->setObjectName(QStringLiteral("Panel%1").arg(++k));
        auto* linhas = new QVBoxLayout(painel);
        linhas->addWidget(new QLabel(QStringLiteral("Equipe Tervo"), painel));
        // A single arg call replaces both %1 marks, the link target and the visible text.
        auto* email = new QLabel(QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(emailEquipe), painel);
        email->setObjectName(QStringLiteral("Email%1").arg(k));
        email->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        // QLabel emits linkActivated only while it does not open links itself; with true here, the
        // click would bypass interacao.
        email->setOpenExternalLinks(false);
        connect(email, &QLabel::linkActivated, this,
                [this](const QString& endereco) { ctx_.interacao.abrirEndereco(QUrl(endereco)); });
        linhas->addWidget(email);
        layout->addWidget(painel);
    }

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Versão:"), this));
    Label16 = new QLabel(this);
    Label16->setObjectName(QStringLiteral("Label16"));
    rodape->addWidget(Label16);
    rodape->addStretch(1);
    auto* manual = new QPushButton(QStringLiteral("Manual do usuário"), this);
    manual->setObjectName(QStringLiteral("BManual"));
    manual->setToolTip(QStringLiteral("Abre o manual do usuário (F1)."));
    // The click is forwarded as a signal and does not close the dialog by itself.
    connect(manual, &QPushButton::clicked, this, &TFsobre::manualSolicitado);
    rodape->addWidget(manual);
    auto* voltar = new QPushButton(QStringLiteral("Voltar"), this);
    voltar->setObjectName(QStringLiteral("Button1"));
    connect(voltar, &QPushButton::clicked, this, &QDialog::accept);
    rodape->addWidget(voltar);
    layout->addLayout(rodape);
}

void TFsobre::DefinirVersao(const QString& versao) {
    Label16->setText(versao);
}

void TFsobre::CarregarFiguras() {
    CarregarLogo(ctx_, Image2, QStringLiteral("vosk.bmp"));
    CarregarLogo(ctx_, Image3, QStringLiteral("lurn.bmp"));
    CarregarLogo(ctx_, Image4, QStringLiteral("fcal.bmp"));
}

} // namespace tervo
