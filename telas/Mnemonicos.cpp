/*
 * Marks one letter per caption with "&" so that Alt plus that letter reaches the menu item or
 * button. Menus and windows gather their captions into a list, ComMnemonicos returns the marked
 * list in the same order, and the callers write it back by index. Letters are unique per list, so
 * each menu level and each window starts with an empty set.
 */
#include "telas/Mnemonicos.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>

namespace tervo {

namespace {

bool LetraSimples(QChar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Posição da letra escolhida em `texto`, ou -1.
int EscolherLetra(const QString& texto, QSet<QChar>& usadas) {
    // The set holds lower-case letters, so case is ignored: once "S" is taken, "s" is refused too.
    auto livre = [&](int k) { return LetraSimples(texto[k]) && !usadas.contains(texto[k].toLower()); };
    for (int k = 0; k < texto.size(); ++k)
        if ((k == 0 || texto[k - 1] == ' ') && livre(k)) return k;
    for (int k = 0; k < texto.size(); ++k)
        if (livre(k)) return k;
    return -1;
}

void DefinirEmAcoes(const QList<QAction*>& acoes) {
    QStringList textos;
    QList<QAction*> alvos;
    for (QAction* a : acoes) {
        // Skipped actions enter neither list, which keeps textos and alvos aligned by index.
        if (a->isSeparator() || a->text().isEmpty()) continue;
        textos << a->text();
        alvos << a;
    }
    const QStringList marcados = ComMnemonicos(textos);
    for (int k = 0; k < alvos.size(); ++k)
        alvos[k]->setText(marcados[k]);
    for (QAction* a : acoes)
        if (a->menu()) DefinirMnemonicos(a->menu());
}

void DefinirNaJanela(QWidget* janela) {
    QList<QPushButton*> botoes;
    // findChildren also descends into nested dialogs; the window() test leaves their buttons to
    // their own pass.
    for (QPushButton* b : janela->findChildren<QPushButton*>())
        if (b->window() == janela && !b->text().isEmpty()) botoes << b;
    QStringList textos;
    for (QPushButton* b : botoes)
        textos << b->text();
    const QStringList marcados = ComMnemonicos(textos);
    for (int k = 0; k < botoes.size(); ++k)
        botoes[k]->setText(marcados[k]);
}

} // namespace

QStringList ComMnemonicos(const QStringList& textos) {
    QSet<QChar> usadas;
    // As letras que já vêm marcadas são reservadas antes das outras.
    for (const QString& t : textos) {
        const int e = t.indexOf('&');
        // "&&" is a literal ampersand and reserves nothing.
        if (e >= 0 && e + 1 < t.size() && t[e + 1] != '&') usadas.insert(t[e + 1].toLower());
    }
    QStringList saida;
    for (const QString& t : textos) {
        if (t.contains('&')) {
            saida << t;
            continue;
        }
        // With "Salvar" and "Salvar como", the first takes "s" and the second becomes "Salvar
        // &como".
        const int k = EscolherLetra(t, usadas);
        if (k < 0) {
            saida << t;
            continue;
        }
        usadas.insert(t[k].toLower());
        saida << t.left(k) + '&' + t.mid(k);
    }
    return saida;
}

void DefinirMnemonicos(QMenuBar* barra) {
    DefinirEmAcoes(barra->actions());
}

void DefinirMnemonicos(QMenu* menu) {
    DefinirEmAcoes(menu->actions());
}

void DefinirMnemonicosBotoes(QWidget* janela) {
    DefinirNaJanela(janela);
    for (QDialog* d : janela->findChildren<QDialog*>())
        DefinirNaJanela(d);
}

} // namespace tervo
