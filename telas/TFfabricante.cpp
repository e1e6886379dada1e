/*
 * Edits the manufacturer's contact data, a print option and a logo, all kept in the user
 * configuration inside ctx_ rather than in the project. CarregarCampos fills the widgets from
 * ctx_, the user's edits stay in the widgets and in logo_, and GravarCampos copies them back.
 * Loading a bitmap and clearing the data both end in MostrarLogo, which keeps logo_ and the
 * picture on screen in step.
 */
#include "telas/TFfabricante.h"
#include "relatorio/LeituraArquivo.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervo {

namespace {

// O logotipo em branco quando logb.bmp falta: do tamanho máximo recomendado na nota.
QImage LogoEmBranco() {
    // 225 wide by 145 high fits inside the 230 × 150 frame of Image1, so the blank logo is shown
    // uncropped.
    QImage branco(225, 145, QImage::Format_RGB32);
    // A QImage built from a size starts with uninitialised pixels, so the fill is what makes it
    // white.
    branco.fill(Qt::white);
    return branco;
}

} // namespace

TFfabricante::TFfabricante(TContexto& ctx, QWidget* pai)
    : DialogoEntrada(ctx.projeto, ctx.interacao, pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Ffabricante"));
    setWindowTitle(QStringLiteral("Dados do Fabricante"));
    auto* grade = new QGridLayout;
    campos_ = MontarCamposContato(this, ctx.interacao, grade, QStringLiteral("Nome do Fabricante:"),
                                  QStringLiteral("CPF ou CNPJ:"), false);

    cb1_ = new QCheckBox(QStringLiteral("Imprimir dados do fabricante no relatório"), this);
    cb1_->setObjectName(QStringLiteral("CB1"));
    grade->addWidget(cb1_, 11, 0, 1, 2);

    // À direita: o logotipo no seu próprio tamanho, recortado pela moldura 230 × 150, e as notas.
    auto* lado = new QVBoxLayout;
    lado->addWidget(new QLabel(QStringLiteral("Logotipo do Fabricante:"), this));
    imagem_ = new QLabel(this);
    imagem_->setObjectName(QStringLiteral("Image1"));
    imagem_->setFixedSize(230, 150);
    // Anchored at the top left, a logo larger than the frame loses its right and bottom edges on
    // screen; logo_ still holds the whole image.
    imagem_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imagem_->setFrameShape(QFrame::Box);
    lado->addWidget(imagem_);
    auto* carregar = new QPushButton(QStringLiteral("Carregar Logotipo"), this);
    carregar->setObjectName(QStringLiteral("Button2"));
    // Without this, Enter in a text field of the dialog could press this button and open the file
    // chooser.
    carregar->setAutoDefault(false);
    connect(carregar, &QPushButton::clicked, this, [this] { CarregarLogotipo(); });
    lado->addWidget(carregar);
    lado->addWidget(new QLabel(QStringLiteral("Observações:"), this));
    lado->addWidget(new QLabel(QStringLiteral("1)   Os dados referentes ao fabricante de canais (usuário\n"
                                              "do programa) serão preenchidos apenas uma vez, a\n"
                                              "partir dai os dados serão armazenados e carregados\n"
                                              "automaticamente para a impressão final do relatório."),
                               this));
    lado->addWidget(new QLabel(QStringLiteral("2)   O Logotipo do fabricante deverá estar no formato BMP\n"
                                              "com dimensões máximas de 145 x 225 pixeis."),
                               this));
    lado->addStretch();

    QPushButton* limpar = CriarBotaoLimparDados(this);
    connect(limpar, &QPushButton::clicked, this, [this] { LimparDados(); });

    auto* meio = new QHBoxLayout;
    meio->addLayout(grade);
    meio->addSpacing(12);
    meio->addLayout(lado);
    DisporComBotoes(meio, limpar);
}

// The project argument is ignored because these data belong to the configuration. Going through
// MostrarLogo also replaces a logo left in logo_ by an earlier, unconfirmed choice.
void TFfabricante::CarregarCampos(const TProjeto&) {
    campos_.Carregar(ctx_.cfg.fabricante);
    cb1_->setChecked(ctx_.cfg.imprimirFabricante);
    MostrarLogo(ctx_.logoFabricante);
}

void TFfabricante::GravarCampos(TProjeto&) {
    campos_.Gravar(ctx_.cfg.fabricante);
    ctx_.cfg.imprimirFabricante = cb1_->isChecked();
    // Stores the full image from logo_, not the pixmap of the label, which is a display copy.
    ctx_.logoFabricante = logo_;
}

void TFfabricante::MostrarLogo(const QImage& logo) {
    logo_ = logo;
    // A null logo becomes an empty pixmap, which wipes the previous picture from the label.
    imagem_->setPixmap(logo_.isNull() ? QPixmap() : QPixmap::fromImage(logo_));
}

void TFfabricante::CarregarLogotipo() {
    const QString arquivo = interacao_.arquivoParaAbrir(this, QStringLiteral("Carregar Logotipo"),
                                                        QString::fromStdString(ctx_.pastaInicial),
                                                        QStringLiteral("Bitmaps (*.bmp)"));
    // An empty path means no file was chosen, so the current logo stays without a message.
    if (arquivo.isEmpty()) return;
    const QImage novo = LerImagem(arquivo, "BMP");
    if (novo.isNull()) {
        // O logotipo anterior fica.
        interacao_.informar(this, QStringLiteral("O arquivo \"%1\" não pôde ser lido como bitmap.")
                                      .arg(QDir::toNativeSeparators(arquivo)));
        return;
    }
    MostrarLogo(novo);
}

// Clears just what the dialog shows; the configuration keeps the old data until GravarCampos runs.
void TFfabricante::LimparDados() {
    campos_.Limpar();
    cb1_->setChecked(false);
    QImage branco;
    const QString caminho = CaminhoFigura(ctx_, QStringLiteral("logb.bmp"));
    // The order of the test matters: with no path, LerImagem is not called and branco stays null.
    // In both failure cases the block below supplies a white image, so MostrarLogo gets a real
    // picture.
    if (caminho.isEmpty() || (branco = LerImagem(caminho, "BMP")).isNull()) {
        interacao_.informar(this, QStringLiteral("A figura \"figuras\\logb.bmp\" não foi encontrada ou está "
                                                 "danificada; o logotipo fica em branco."));
        branco = LogoEmBranco();
    }
    MostrarLogo(branco);
}

} // namespace tervo
