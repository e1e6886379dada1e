/*
 * Marks one letter of each menu or button text with "&" and keeps unmatched Alt + letter presses
 * out of input fields. Actions and buttons follow the same path: their texts are gathered in a
 * list, go through ComMnemonicos and are written back by index, so that list must keep its order
 * and length. The set of taken letters lasts for one call, which is why a letter may repeat in
 * another menu or window.
 */
#include "telas/Mnemonicos.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>
#include <algorithm>

namespace tervo {

namespace {

bool LetraSimples(QChar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Posição da letra escolhida em `texto`, ou -1.
int EscolherLetra(const QString& texto, QSet<QChar>& usadas) {
    // The set holds lower-case letters. With "c" taken, "Carregar Logotipo" gives 9, the "L" that
    // starts a word; with "l" taken too, the second pass gives 1, the first "a".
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
        if (a->isSeparator() || a->text().isEmpty()) continue;
        textos << a->text();
        alvos << a;
    }
    const QStringList marcados = ComMnemonicos(textos);
    for (int k = 0; k < alvos.size(); ++k)
        alvos[k]->setText(marcados[k]);
    // Each submenu starts with an empty set of letters.
    for (QAction* a : acoes)
        if (a->menu()) DefinirMnemonicos(a->menu());
}

void DefinirNaJanela(QWidget* janela) {
    QList<QPushButton*> botoes;
    // findChildren also reaches buttons inside child dialogs; comparing window() leaves those for
    // their own pass.
    for (QPushButton* b : janela->findChildren<QPushButton*>())
        if (b->window() == janela && !b->text().isEmpty()) botoes << b;
    // "Confirma" e "Cancela" escolhem primeiro: Alt+C confirma em toda janela, e nenhum
    // outro botão ("Carregar Logotipo") toma a letra deles.
    auto prioridade = [](const QPushButton* b) {
        // The "&" is removed so that already marked buttons still match on a second run.
        const QString t = QString(b->text()).remove('&');
        return t == QLatin1String("Confirma") ? 0 : t == QLatin1String("Cancela") ? 1 : 2;
    };
    std::stable_sort(botoes.begin(), botoes.end(), [&](const QPushButton* a, const QPushButton* b) {
        return prioridade(a) < prioridade(b);
    });
    QStringList textos;
    for (QPushButton* b : botoes)
        textos << b->text();
    const QStringList marcados = ComMnemonicos(textos);
    for (int k = 0; k < botoes.size(); ++k)
        botoes[k]->setText(marcados[k]);
}

class TAltSemAlvo : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* alvo, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return QObject::eventFilter(alvo, e);
        const auto* k = static_cast<QKeyEvent*>(e);
        // Só Alt: AltGr (e Ctrl+Alt, que faz o papel dele) escreve caracteres de verdade.
        if (k->modifiers() != Qt::AltModifier || k->text().isEmpty() || !k->text().front().isPrint())
            return QObject::eventFilter(alvo, e);
        // Um atalho que existisse teria consumido a tecla antes de ela chegar aqui.
        const bool campo = qobject_cast<QLineEdit*>(alvo) || qobject_cast<QPlainTextEdit*>(alvo) ||
                           qobject_cast<QTextEdit*>(alvo) || qobject_cast<QAbstractSpinBox*>(alvo) ||
                           qobject_cast<QComboBox*>(alvo);
        // Returning true ends the event here, before the field can insert the character.
        return campo || QObject::eventFilter(alvo, e);
    }
};

} // namespace

void IgnorarAltSemAlvo(QObject* dono) {
    // The filter is a child of dono and stops working when dono is destroyed. The application
    // object must already exist.
    QCoreApplication::instance()->installEventFilter(new TAltSemAlvo(dono));
}

QStringList ComMnemonicos(const QStringList& textos) {
    QSet<QChar> usadas;
    // As letras que já vêm marcadas são reservadas antes das outras.
    for (const QString& t : textos) {
        const int e = t.indexOf('&');
        // "&&" shows a literal ampersand and reserves nothing; "Salvar &como" reserves "c".
        if (e >= 0 && e + 1 < t.size() && t[e + 1] != '&') usadas.insert(t[e + 1].toLower());
    }
    QStringList saida;
    for (const QString& t : textos) {
        if (t.contains('&')) {
            saida << t;
            continue;
        }
        const int k = EscolherLetra(t, usadas);
        // With no free letter left, the text stays unmarked.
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
