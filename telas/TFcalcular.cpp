/*
 * Shows the progress of a calculation as a growing list of messages and holds the window open
 * until the run ends. Iniciar clears the previous run and sets emExecucao_, mensagem adds lines
 * while the work proceeds, and Terminar shows the result and releases the Bvoltar button. The flag
 * governs closeEvent, which refuses to close during a run and emits fechada after a permitted
 * close. Repainting is immediate, so messages appear without waiting for a return to the event
 * loop.
 */
#include "telas/TFcalcular.h"
#include "pintura/Renderizador.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "calculo/Calculo.h"

namespace tervo {

namespace {} // namespace

TFcalcular::TFcalcular(TContexto& ctx, QWidget* pai) : QDialog(pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fcalcular"));
    setWindowTitle(QStringLiteral("Cálculos"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(520, 420);

    auto* layout = new QVBoxLayout(this);
    PTitulo = new QLabel(this);
    PTitulo->setObjectName(QStringLiteral("PTitulo"));
    PTitulo->setAlignment(Qt::AlignCenter);
    PTitulo->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PTitulo->setAutoFillBackground(true);
    PTitulo->setMinimumHeight(30);
    QFont negrito = PTitulo->font();
    negrito.setBold(true);
    PTitulo->setFont(negrito);

    Memo1 = new QListWidget(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setSelectionMode(QAbstractItemView::NoSelection);
    // The list is display only; without focus or selection it does not compete with Bvoltar for
    // the keyboard.
    Memo1->setFocusPolicy(Qt::NoFocus);

    PStatus = new QLabel(this);
    PStatus->setObjectName(QStringLiteral("PStatus"));
    PStatus->setAlignment(Qt::AlignCenter);
    PStatus->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PStatus->setAutoFillBackground(true);
    PStatus->setMinimumHeight(30);
    PStatus->setFont(negrito);

    PAviso = new QLabel(this);
    PAviso->setObjectName(QStringLiteral("PAviso"));
    PAviso->setAlignment(Qt::AlignCenter);
    PAviso->setWordWrap(true);
    PAviso->setFont(negrito);
    PAviso->setStyleSheet(QStringLiteral("color: #c00000;"));
    PAviso->hide();

    Bvoltar = new QPushButton(QStringLiteral("Voltar"), this);
    Bvoltar->setObjectName(QStringLiteral("Bvoltar"));
    Bvoltar->setEnabled(false);
    // The button goes through close(), so it meets the same test in closeEvent and leads to the
    // same fechada signal as any other close.
    connect(Bvoltar, &QPushButton::clicked, this, &TFcalcular::close);

    layout->addWidget(PTitulo);
    layout->addWidget(Memo1, 1);
    layout->addWidget(PStatus);
    layout->addWidget(PAviso);
    layout->addWidget(Bvoltar, 0, Qt::AlignHCenter);
    AplicarCores(ctx.cfg.cores);
}

void TFcalcular::AplicarCores(const TCores& cores) {
    const QColor fundo = ParaQColor(cores[corFundo]);
    const QColor texto = ParaQColor(cores[corTextos]);
    // Labels and the window paint their background with Window, while the list viewport uses Base,
    // so both roles receive the same colour. The casts give the list a single element type, which
    // the braces require.
    for (QWidget* w : {static_cast<QWidget*>(PTitulo), static_cast<QWidget*>(PStatus),
                       static_cast<QWidget*>(Memo1->viewport()), static_cast<QWidget*>(this)}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, fundo);
        pal.setColor(QPalette::Base, fundo);
        pal.setColor(QPalette::WindowText, texto);
        pal.setColor(QPalette::Text, texto);
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, fundo);
    pal.setColor(QPalette::Text, texto);
    Memo1->setPalette(pal);
}

void TFcalcular::LimparMensagens() {
    Memo1->clear();
    DefinirAviso({});
}

// The label is hidden when empty so that the layout reserves no space for it.
void TFcalcular::DefinirAviso(const QString& aviso) {
    PAviso->setText(aviso);
    PAviso->setVisible(!aviso.isEmpty());
}

QString TFcalcular::aviso() const {
    return PAviso->text();
}

// For an available area of 1920 x 1040 starting at 0,0, the centres are (959,519) and, for this
// 520 x 420 window, (259,209), which places it at (700,310).
void TFcalcular::Iniciar() {
    emExecucao_ = true;
    Memo1->clear();
    PStatus->clear();
    DefinirAviso({});
    Bvoltar->setEnabled(false);
    PTitulo->setText(QString::fromUtf8(textoInicializando));
    // Centrada na tela.
    if (const QScreen* tela = screen()) move(tela->availableGeometry().center() - rect().center());
}

// The flag drops before the button is enabled; otherwise a click could still be refused by
// closeEvent. Every Iniciar needs this call, or the window stays locked.
void TFcalcular::Terminar(const QString& resultado, bool focarVoltar) {
    emExecucao_ = false;
    PStatus->setText(resultado);
    atualizar();
    Bvoltar->setEnabled(true);
    if (focarVoltar) Bvoltar->setFocus(Qt::OtherFocusReason);
}

// A string_view need not end in a null character, so its length is passed explicitly. The list
// takes ownership of the item.
void TFcalcular::mensagem(std::string_view texto) {
    auto* item = new QListWidgetItem(QString::fromUtf8(texto.data(), static_cast<int>(texto.size())));
    item->setTextAlignment(Qt::AlignCenter);
    Memo1->addItem(item);
    Memo1->scrollToBottom();
    atualizar();
}

// repaint draws at once, whereas update would only queue the drawing until the event loop runs
// again. A hidden window, as in a silent run, is skipped.
void TFcalcular::atualizar() {
    if (isVisible()) repaint();
}

void TFcalcular::pausar(int ms) {
    ctx_.interacao.pausar(ms);
}

QStringList TFcalcular::Mensagens() const {
    QStringList lista;
    for (int k = 0; k < Memo1->count(); ++k)
        lista << Memo1->item(k)->text();
    return lista;
}

void TFcalcular::closeEvent(QCloseEvent* e) {
    // Enquanto o cálculo corre a janela não fecha: a principal ficaria desabilitada.
    if (emExecucao_) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
    emit fechada();
}

// QDialog answers Esc with reject(), a closing that closeEvent cannot refuse, so the key is
// swallowed before it reaches the base class.
void TFcalcular::keyPressEvent(QKeyEvent* e) {
    // Esc não fecha; Alt+F4 fecha como "Voltar" (closeEvent decide).
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

} // namespace tervo
