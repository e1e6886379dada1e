/*
 * Keeps a submenu in step with a list of file paths held in memory. The list is filled from the
 * configuration folder, changed when a project is added or the list is cleared, and written back
 * after each change. The menu items are rebuilt from it whenever the menu is about to show, so
 * their state reflects the disk at that moment. Choosing an item only emits a signal with its
 * path; opening is left to the receiver.
 */
#include "telas/ArquivosRecentes.h"

#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "arquivos/Recentes.h"
#include "telas/Interacao.h"

namespace tervo {

TArquivosRecentes::TArquivosRecentes(QMenu* menu, Interacao& interacao, QWidget* janela)
    : QObject(menu), menu_(menu), interacao_(interacao), janela_(janela) {
    menu_->setObjectName(QStringLiteral("MenuRecentes"));
    // Os arquivos podem ter sumido desde a última vez: a lista é conferida ao abrir o menu.
    connect(menu_, &QMenu::aboutToShow, this, &TArquivosRecentes::Atualizar);
    Atualizar();
}

void TArquivosRecentes::Carregar(const std::string& pastaInicial) {
    pastaInicial_ = pastaInicial;
    const TLeituraRecentes r = LerRecentes(pastaInicial);
    lista_ = r.lista;
    if (!r.mensagem.empty()) interacao_.informar(janela_, QString::fromStdString(r.mensagem));
    Atualizar();
}

// The path is made absolute first, so the entry still points to the same file if the working
// directory differs later.
void TArquivosRecentes::Incluir(const QString& caminho) {
    IncluirRecente(lista_, QFileInfo(caminho).absoluteFilePath().toStdString());
    Gravar();
    Atualizar();
}

void TArquivosRecentes::Gravar() {
    // Until Carregar supplies the folder there is nowhere to write, so changes stay in memory.
    if (pastaInicial_.empty()) return;
    const std::string erro = GravarRecentes(pastaInicial_, lista_);
    if (!erro.empty()) interacao_.informar(janela_, QString::fromStdString(erro));
}

QStringList TArquivosRecentes::lista() const {
    QStringList l;
    for (const std::string& s : lista_)
        l << QString::fromStdString(s);
    return l;
}

void TArquivosRecentes::Atualizar() {
    menu_->clear();
    int n = 0;
    for (const std::string& s : lista_) {
        const QString caminho = QString::fromStdString(s);
        // Só um arquivo comum se abre; o resto diz o que o nome é agora.
        struct stat info {};
        // stat follows links: a link to a regular file stays enabled, while a broken link counts
        // as not found.
        const bool achado = ::stat(s.c_str(), &info) == 0;
        const bool existe = achado && S_ISREG(info.st_mode);
        ++n;
        // A single & would be taken as a shortcut mark, so "A&B" in first place becomes "&1 A&&B".
        QString texto = QStringLiteral("&%1 %2").arg(n).arg(QFileInfo(caminho).fileName().replace('&', "&&"));
        if (!achado)
            texto += QStringLiteral(" (não encontrado)");
        else if (S_ISDIR(info.st_mode))
            texto += QStringLiteral(" (é uma pasta)");
        else if (!existe)
            texto += QStringLiteral(" (não é um arquivo comum)");
        QAction* a = menu_->addAction(texto);
        a->setObjectName(QStringLiteral("Recente%1").arg(n));
        a->setData(caminho);
        a->setStatusTip(QDir::toNativeSeparators(caminho));
        a->setToolTip(QDir::toNativeSeparators(caminho));
        a->setEnabled(existe);
        connect(a, &QAction::triggered, this, [this, caminho] { emit abrirSolicitado(caminho); });
    }
    if (lista_.empty()) {
        QAction* vazio = menu_->addAction(QStringLiteral("(nenhum)"));
        vazio->setEnabled(false);
        return;
    }
    menu_->addSeparator();
    QAction* limpar = menu_->addAction(QStringLiteral("&Limpar lista"));
    limpar->setObjectName(QStringLiteral("LimparRecentes"));
    connect(limpar, &QAction::triggered, this, [this] {
        lista_.clear();
        Gravar();
        Atualizar();
    });
}

} // namespace tervo
