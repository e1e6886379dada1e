#include "telas/DialogoEntrada.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace tervo {

DialogoEntrada::DialogoEntrada(TProjeto& projeto, Interacao& interacao, QWidget* pai)
    : QDialog(pai), projeto_(projeto), interacao_(interacao) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
}

bool DialogoEntrada::Recusar(const QString& mensagem, QWidget* campo) {
    interacao_.informar(this, mensagem);
    confirmado = 0;
    if (campo) campo->setFocus(Qt::OtherFocusReason);
    return false;
}

QPushButton* DialogoEntrada::CriarBotaoConfirma(QWidget* pai) {
    auto* b = new QPushButton(QStringLiteral("Confirma"), pai);
    b->setObjectName(QStringLiteral("Button1"));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this] {
        confirmado = 1;
        close();
    });
    return b;
}

QPushButton* DialogoEntrada::CriarBotaoCancela(QWidget* pai) {
    auto* b = new QPushButton(QStringLiteral("Cancela"), pai);
    b->setObjectName(QStringLiteral("Button2"));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this] {
        confirmado = 0;
        close();
    });
    return b;
}

void DialogoEntrada::showEvent(QShowEvent* e) {
    confirmado = 0;
    aoAbrir_ = projeto_;
    CarregarCampos(projeto_);
    QDialog::showEvent(e);
}

bool DialogoEntrada::fechamentoConfirmadoAceito() {
    if (!Validar()) return false;
    TProjeto novo = projeto_;
    GravarCampos(novo);
    const bool mudou = Alterou(aoAbrir_, novo);
    projeto_ = novo;
    CarregarCampos(projeto_); // mostra os textos normalizados
    if (mudou) emit valoresAlterados();
    return true;
}

void DialogoEntrada::closeEvent(QCloseEvent* e) {
    if (confirmado == 1) {
        if (!fechamentoConfirmadoAceito()) {
            e->ignore();
            return;
        }
    } else {
        CarregarCampos(aoAbrir_);
    }
    confirmado = 0;
    e->accept();
    QDialog::done(QDialog::Accepted);
}

void DialogoEntrada::keyPressEvent(QKeyEvent* e) {
    // Alt+F4 age como "Confirma" (quando o gerenciador de janelas deixa a tecla chegar).
    if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier)) {
        confirmado = 1;
        close();
        return;
    }
    // Enter num campo não fecha o diálogo.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(e);
}

void DialogoEntrada::reject() {
    // Esc: como a caixa de fechar.
    confirmado = 0;
    close();
}

void DialogoEntrada::done(int r) {
    // Qualquer fechamento passa por closeEvent, onde o protocolo decide.
    if (isVisible()) {
        close();
        return;
    }
    QDialog::done(r);
}

} // namespace tervo
