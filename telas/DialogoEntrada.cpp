#include "telas/DialogoEntrada.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervo {

DialogoConfirmavel::DialogoConfirmavel(QWidget* pai) : QDialog(pai) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
}

QPushButton* DialogoConfirmavel::CriarBotaoConfirma(QWidget* pai, const QString& nome) {
    auto* b = new QPushButton(QStringLiteral("Confirma"), pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    // O botão padrão: Enter confirma o diálogo de qualquer campo (keyPressEvent).
    b->setDefault(true);
    connect(b, &QPushButton::clicked, this, [this] {
        confirmado = confirmando;
        close();
    });
    return b;
}

QPushButton* DialogoConfirmavel::CriarBotaoCancela(QWidget* pai, const QString& nome) {
    auto* b = new QPushButton(QStringLiteral("Cancela"), pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this] {
        confirmado = semConfirmar;
        close();
    });
    return b;
}

void DialogoConfirmavel::showEvent(QShowEvent* e) {
    confirmado = semConfirmar;
    aoMostrar();
    QDialog::showEvent(e);
    // Cada abertura começa no primeiro campo da ordem de tabulação, nunca no último usado;
    // o diálogo que quer outro foco o põe depois, no seu showEvent.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() == this && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(this)) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void DialogoConfirmavel::closeEvent(QCloseEvent* e) {
    // The request is copied first because confirmado is cleared before aposFechar needs the
    // answer.
    const bool confirmou = confirmado == confirmando;
    if (!aoFechar(confirmou)) {
        e->ignore();
        return;
    }
    confirmado = semConfirmar;
    e->accept();
    // The qualified call skips the override below, which would call close() again while the dialog
    // is still visible. It hides the dialog, so aposFechar runs with it gone.
    QDialog::done(confirmou ? QDialog::Accepted : resultadoSemConfirmar);
    aposFechar(confirmou);
}

void DialogoConfirmavel::keyPressEvent(QKeyEvent* e) {
    // Alt+F4 age como "Confirma" (quando o gerenciador de janelas deixa a tecla chegar).
    if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier)) {
        confirmado = confirmando;
        close();
        return;
    }
    // Enter confirma, como "Confirma" (o botão padrão); sobre um botão com o foco, é o botão
    // que ele aperta (Enter sobre "Cancela" cancela).
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->window() == this) {
            if (b->isEnabled()) b->click();
            return;
        }
        for (QPushButton* b : findChildren<QPushButton*>())
            if (b->isDefault() && b->window() == this && b->isEnabled() && b->isVisibleTo(this)) {
                b->click();
                return;
            }
        return;
    }
    QDialog::keyPressEvent(e);
}

void DialogoConfirmavel::reject() {
    // Esc: como a caixa de fechar.
    confirmado = semConfirmar;
    close();
}

// For a visible dialog r is dropped, so accept() without a prior confirming request closes as
// unconfirmed.
void DialogoConfirmavel::done(int r) {
    // Qualquer fechamento passa por closeEvent, onde o protocolo decide.
    if (isVisible()) {
        close();
        return;
    }
    QDialog::done(r);
}

DialogoEntrada::DialogoEntrada(TProjeto& projeto, Interacao& interacao, QWidget* pai)
    : DialogoConfirmavel(pai), projeto_(projeto), interacao_(interacao) {}

bool DialogoEntrada::Recusar(const QString& mensagem, QWidget* campo) {
    interacao_.informar(this, mensagem);
    // Without this, a later close by the window's close box would still count as confirmed.
    confirmado = semConfirmar;
    if (campo) campo->setFocus(Qt::OtherFocusReason);
    return false;
}

void DialogoEntrada::DisporComBotoes(QLayout* corpo, QPushButton* aEsquerda) {
    auto* botoes = new QHBoxLayout;
    if (aEsquerda) botoes->addWidget(aEsquerda);
    botoes->addStretch();
    botoes->addWidget(CriarBotaoConfirma(this));
    botoes->addWidget(CriarBotaoCancela(this, QStringLiteral("Button3")));

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(corpo);
    raiz->addLayout(botoes);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
}

void DialogoEntrada::aoMostrar() {
    aoAbrir_ = projeto_;
    CarregarCampos(projeto_);
}

bool DialogoEntrada::fechamentoConfirmadoAceito() {
    if (!Validar()) return false;
    // Editing a copy keeps values the dialog does not write and leaves projeto_ untouched until
    // all fields are stored.
    TProjeto novo = projeto_;
    GravarCampos(novo);
    const bool mudou = Alterou(aoAbrir_, novo);
    // Stored before the signal, so that slots reading the project see the new values.
    projeto_ = novo;
    CarregarCampos(projeto_); // mostra os textos normalizados
    if (mudou) emit valoresAlterados();
    return true;
}

bool DialogoEntrada::aoFechar(bool confirmou) {
    if (confirmou) return fechamentoConfirmadoAceito();
    CarregarCampos(aoAbrir_);
    return true;
}

} // namespace tervo
