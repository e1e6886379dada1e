/*
 * Builds a modal notice of fixed size: small-print paragraphs divided by sunken lines, with one
 * button below them. The constructor creates all the widgets as children of the dialog, so Qt
 * deletes them with it. The button accepts the dialog, which hides it, and hideEvent then hands
 * the front to the parent window.
 */
#include "telas/TFcomeco.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervo {

namespace {

// Each entry becomes one label with its line breaks fixed in the text. The constructor loops over
// the whole array, so a new entry needs no other code, but the window height stays at 300.
const char* const paragrafos[] = {
    "1) Este programa é uma ferramenta destinada aos profissionais de engenharia e\n"
    "arquitetura devidamente registrados no CREA - Conselho Regional\n"
    "de Engenharia, Arquitetura e Agronomia.",
    "2) Os programas de computadores devem ser vistos como uma ferramenta de\n"
    "auxílio aos engenheiros e arquitetos, e não como uma solução fechada, pois a\n"
    "utilização, o detalhamento e a verificação são de responsabilidade do usuário.",
    "3) Os resultados apresentados neste programa estão sujeitos a variações em\n"
    "função da forma de interpretação e das premissas adotadas pelo usuário.",
    "4) Os critérios e normas utilizados constam do material que acompanha o programa.",
    "5) Ressaltasse que nenhuma das pessoas envolvidas nesse programa se\n"
    " responsabilizam pelos resultados obtidos, portanto os mesmos não têm nenhum\n"
    "dever legal ou responsabilidade pelos danos causados direta ou indiretamente\n"
    "resultantes do uso de alguma informação aqui disponibilizada.",
};

} // namespace

// The context parameter has no name because nothing here reads it.
TFcomeco::TFcomeco(TContexto&, QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("Fcomeco"));
    setWindowTitle(QStringLiteral("Aviso"));
    setFixedSize(496, 300);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    // k counts the labels already made. The first paragraph gets no line above it, so five
    // paragraphs give four lines, and the labels are named Label1 to Label5.
    int k = 0;
    for (const char* texto : paragrafos) {
        if (k > 0) {
            auto* linha = new QFrame(this);
            linha->setFrameShape(QFrame::HLine);
            linha->setFrameShadow(QFrame::Sunken);
            layout->addWidget(linha);
        }
        auto* rotulo = new QLabel(QString::fromUtf8(texto), this);
        rotulo->setObjectName(QStringLiteral("Label%1").arg(++k));
        QFont f = rotulo->font();
        f.setPointSizeF(f.pointSizeF() * 0.85);
        rotulo->setFont(f);
        layout->addWidget(rotulo);
    }
    // The stretch takes the spare height and keeps the button at the bottom.
    layout->addStretch(1);
    auto* iniciar = new QPushButton(QStringLiteral("Iniciar"), this);
    iniciar->setObjectName(QStringLiteral("Button1"));
    connect(iniciar, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(iniciar, 0, Qt::AlignHCenter);
}

// Fechado de qualquer jeito, o aviso devolve a frente à janela principal.
void TFcomeco::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // Without a parent there is no window to bring forward. raise() changes only the stacking
    // order, so activateWindow() is also needed to ask for keyboard focus.
    if (QWidget* principal = parentWidget()) {
        principal->raise();
        principal->activateWindow();
    }
}

} // namespace tervo
