/*
 * Shows a frameless start-up window and drives the loading sequence behind it. ExecutarPartida
 * announces each step through Passo, then creates the matching window, and ends with Concluir.
 * Both go through MostrarMensagem, which sets the text, records it, repaints and pauses, so the
 * sequence runs as one blocking call. The constructor also stores the working folder in the shared
 * context.
 */
#include "telas/TFsplash.h"
#include "telas/Campos.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>

#include "relatorio/LeituraArquivo.h"
#include "telas/TFprincipal.h"

namespace tervo {

namespace {

// In milliseconds; the other pauses are multiples of it.
constexpr int esperaBase = 50;
constexpr int passoBarra = 5;

QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, const QRect& r, bool negrito = false) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.2);
        l->setFont(f);
    }
    return l;
}

} // namespace

TFsplash::TFsplash(TContexto& ctx, QWidget* pai)
    : QWidget(pai, Qt::SplashScreen | Qt::FramelessWindowHint), ctx_(ctx) {
    setObjectName(QStringLiteral("Fsplash"));
    // Read once, at construction: a later change of the working directory is not picked up here.
    ctx_.pastaInicial = QDir::currentPath().toStdString();
    setFixedSize(475, 260);
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    setPalette(branco);
    setAutoFillBackground(true);

    Image2 = Rotulo(this, "Image2", {}, QRect(10, 10, 145, 70));
    Image3 = Rotulo(this, "Image3", {}, QRect(165, 10, 145, 70));
    Image4 = Rotulo(this, "Image4", {}, QRect(320, 10, 145, 70));
    Rotulo(this, "Label1", QStringLiteral("Programa para cálculo de esforços e"), QRect(0, 92, 475, 24),
           true);
    Rotulo(this, "Label2", QStringLiteral("dimensionamento de canais"), QRect(0, 118, 475, 24), true);
    Label4 = Rotulo(this, "Label4", {}, QRect(0, 160, 475, 20));
    // Centred by its x position: (475 - 225) / 2 = 125, leaving 125 on each side.
    ProgressBar1 = Criar<QProgressBar>(this, "ProgressBar1", QRect((475 - 225) / 2, 188, 225, 10));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    Rotulo(this, "Label3", QStringLiteral("Versão:"), QRect(170, 220, 60, 20));
    Label5 = Rotulo(this, "Label5", {}, QRect(230, 220, 60, 20));

    // Needs the fixed size set above. On a 1920 x 1080 area at the origin, (959, 539) - (237, 129)
    // puts the corner at (722, 410). With no primary screen the position is left alone.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

// Logos are loaded on each show, not in the constructor. A null pixmap leaves its label untouched.
void TFsplash::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    const std::pair<QLabel*, const char*> logos[] = {
        {Image2, "vosk.bmp"}, {Image3, "lurn.bmp"}, {Image4, "fcal.bmp"}};
    for (const auto& [destino, arquivo] : logos) {
        const QString caminho = CaminhoFigura(ctx_, QLatin1String(arquivo));
        QPixmap p;
        if (!caminho.isEmpty()) p = QPixmap::fromImage(LerImagem(caminho));
        if (!p.isNull())
            destino->setPixmap(p.scaled(destino->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

void TFsplash::DefinirVersao(const QString& versao) {
    Label5->setText(versao);
}

int TFsplash::progresso() const {
    return ProgressBar1->value();
}
QString TFsplash::mensagem() const {
    return Label4->text();
}

// Blank texts enter the history too. repaint draws at once, before the pause, where update would
// only queue the drawing.
void TFsplash::MostrarMensagem(const QString& texto, int pausaMs) {
    Label4->setText(texto);
    historico_ << texto;
    repaint();
    ctx_.interacao.pausar(pausaMs);
}

// Adds two history entries and 200 ms per step. The bar moves 5 at a time, so twenty steps reach
// 100; QProgressBar ignores a value beyond its range.
void TFsplash::Passo(const QString& mensagem) {
    MostrarMensagem(QString(), esperaBase);
    MostrarMensagem(mensagem, 3 * esperaBase);
    ProgressBar1->setValue(ProgressBar1->value() + passoBarra);
    repaint();
}

void TFsplash::Concluir() {
    Label4->clear();
    // Set before the messages so that their repaint already shows the full bar.
    ProgressBar1->setValue(100);
    MostrarMensagem(QString(), esperaBase);
    MostrarMensagem(QStringLiteral("INICIALIZAÇÃO ... COMPLETADA!!!"), 10 * esperaBase);
}

// Passo runs before the creation it announces, so the bar counts steps announced, not finished.
// Step 1 must come first: it creates the object on which the later steps call CriarJanela. The
// splash is still visible on return, and the caller owns the main window.
std::unique_ptr<TFprincipal> ExecutarPartida(TContexto& ctx, TFsplash& splash) {
    splash.DefinirVersao(QString::fromLatin1(versao));
    splash.show();
    splash.repaint();
    std::unique_ptr<TFprincipal> principal;
    for (int passo = 1; passo <= TFprincipal::nJanelas; ++passo) {
        splash.Passo(QString::fromUtf8(TFprincipal::MensagemCarga(passo)));
        if (passo == 1)
            principal = std::make_unique<TFprincipal>(ctx);
        else
            principal->CriarJanela(passo);
    }
    splash.Concluir();
    return principal;
}

} // namespace tervo
