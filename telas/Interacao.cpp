/*
 * Runs Qt's modal boxes and dialogs and turns what the user did into plain return values: a bool,
 * an optional or a possibly empty string. The dialogs block until they are answered, so a caller
 * can use the result on its next line. No state is kept between calls, and calls need no
 * particular order. Launching a program or opening an address returns without waiting for the
 * other program to finish.
 */
#include "telas/Interacao.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <algorithm>

namespace tervo {

void InteracaoQt::informar(QWidget* pai, const QString& texto) {
    QMessageBox caixa(QMessageBox::Information, QApplication::applicationName(), texto, QMessageBox::Ok, pai);
    caixa.exec();
}

bool InteracaoQt::perguntar(QWidget* pai, const QString& texto) {
    QMessageBox caixa(QMessageBox::Question, QApplication::applicationName(), texto,
                      QMessageBox::Yes | QMessageBox::No, pai);
    // Enter answers Yes. Esc gives No, the only button with the No role, so dismissing the box
    // returns false.
    caixa.setDefaultButton(QMessageBox::Yes);
    return caixa.exec() == QMessageBox::Yes;
}

std::optional<bool> InteracaoQt::perguntarComCancelar(QWidget* pai, const QString& texto) {
    QMessageBox caixa(QMessageBox::Question, QApplication::applicationName(), texto,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, pai);
    caixa.setDefaultButton(QMessageBox::Yes);
    caixa.setEscapeButton(QMessageBox::Cancel);
    const int r = caixa.exec();
    // A caller must test for a value before reading the bool: an optional that holds false still
    // counts as true in a condition.
    if (r == QMessageBox::Yes) return true;
    if (r == QMessageBox::No) return false;
    return std::nullopt;
}

void InteracaoQt::pausar(int ms) {
    // A pausa bloqueia a interface de propósito (a mensagem fica à vista); os eventos de pintura pendentes
    // são atendidos antes para que a janela mostre a última mensagem.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // ms must not be negative, since the cast to unsigned long would turn -1 into an enormous
    // wait.
    QThread::msleep(static_cast<unsigned long>(ms));
}

QString InteracaoQt::arquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& pasta,
                                      const QString& filtro) {
    return QFileDialog::getOpenFileName(pai, titulo, pasta, filtro);
}

QString InteracaoQt::arquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& caminhoInicial,
                                       const QString& filtro, const QString& sufixo) {
    QFileDialog d(pai, titulo, caminhoInicial, filtro);
    d.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the typed name has no extension: with the suffix "txt", "dados" comes back as
    // "dados.txt".
    d.setDefaultSuffix(sufixo);
    // A pergunta de substituição é do próprio programa, com o texto dele.
    d.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}

std::optional<QColor> InteracaoQt::escolherCor(QWidget* pai, const QColor& inicial) {
    QColor c = QColorDialog::getColor(inicial, pai);
    // Qt reports a cancelled colour dialog as an invalid QColor.
    if (!c.isValid()) return std::nullopt;
    return c;
}

bool InteracaoQt::iniciarPrograma(const QString& programa, const QStringList& argumentos) {
    // Arguments go as a list, so a path with spaces needs no quoting. True means the program
    // started, not that it succeeded.
    return QProcess::startDetached(programa, argumentos);
}

bool InteracaoQt::abrirEndereco(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

std::optional<QSize> InteracaoQt::pedirTamanho(QWidget* pai, const QString& titulo, QSize inicial) {
    QDialog d(pai);
    d.setWindowTitle(titulo);
    auto* forma = new QFormLayout(&d);
    auto criar = [&](int valor) {
        auto* campo = new QSpinBox(&d);
        // The range comes before the value: a new QSpinBox stops at 99, so 640 set first would be
        // cut to 99.
        campo->setRange(100, 10000);
        campo->setSuffix(QStringLiteral(" pixels"));
        campo->setValue(std::clamp(valor, 100, 10000));
        return campo;
    };
    QSpinBox* largura = criar(inicial.width());
    QSpinBox* altura = criar(inicial.height());
    forma->addRow(QStringLiteral("&Largura:"), largura);
    forma->addRow(QStringLiteral("&Altura:"), altura);
    // Has no parent yet; the form layout takes ownership when it is added as a row.
    auto* botoes = new QHBoxLayout;
    auto* confirma = new QPushButton(QStringLiteral("C&onfirma"), &d);
    auto* cancela = new QPushButton(QStringLiteral("&Cancela"), &d);
    confirma->setDefault(true);
    QObject::connect(confirma, &QPushButton::clicked, &d, &QDialog::accept);
    QObject::connect(cancela, &QPushButton::clicked, &d, &QDialog::reject);
    botoes->addStretch();
    botoes->addWidget(confirma);
    botoes->addWidget(cancela);
    forma->addRow(botoes);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return QSize(largura->value(), altura->value());
}

} // namespace tervo
