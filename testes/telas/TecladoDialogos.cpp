// Só pelo teclado: Enter confirma, Tab anda entre os campos (também a partir da observação),
// cada abertura começa no primeiro campo, Alt+C é sempre "Confirma" e um Alt+letra sem
// alvo não escreve nada.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "comum/AmbientePrincipal.h"

using namespace tervo;

// Drives the program's dialogs with synthetic key events and checks visibility, focus and text
// afterwards. Qt Test calls init and cleanup around each test slot, so every slot gets a fresh
// environment in amb and none depends on another's leftovers. Dialogs and controls are found by
// object name, and the dialogs that receive keys are opened through a button of the main window
// first.
class TecladoDialogos : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbientePrincipal> amb;

    // Follows the focus chain, which is a ring, so coming back to janela means no field qualified
    // and gives null. The mask keeps widgets reachable by Tab: StrongFocus passes, ClickFocus
    // alone does not.
    static QWidget* PrimeiroCampo(QWidget* janela) {
        for (QWidget* w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain())
            if (w->window() == janela && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
                w->isVisibleTo(janela))
                return w;
        return nullptr;
    }

  private slots:
    void init() { amb = std::make_unique<AmbientePrincipal>(); }
    void cleanup() { amb.reset(); }

    void enterConfirmaEnterNoCancelaCancela() {
        amb->botao("Tgeo")->click();
        auto* geo = amb->achar<QDialog>("Fgeometria");
        QVERIFY(geo->isVisible());
        auto* confirma = geo->findChild<QPushButton*>("Button1");
        QVERIFY(confirma->isDefault());
        QLineEdit* ebl = geo->findChild<QLineEdit*>("Ebl");
        ebl->setFocus();
        // QLineEdit leaves Return unhandled, so it climbs to the dialog, which presses its default
        // button.
        QTest::keyClick(ebl, Qt::Key_Return);
        QVERIFY(!geo->isVisible());
        QVERIFY(amb->botao("Tins")->isEnabled()); // a geometria foi confirmada

        amb->botao("Tgeo")->click();
        ebl->setText("2,50");
        auto* cancela = geo->findChild<QPushButton*>("Button2");
        cancela->setFocus();
        // Key_Enter is the keypad key, while Key_Return above is the main one. With focus on
        // Button2, it must win over the default Button1.
        QTest::keyClick(cancela, Qt::Key_Enter);
        QVERIFY(!geo->isVisible());
        QVERIFY(amb->ctx.projeto.bl != "2,50");
    }

    void aberturaNoPrimeiroCampo() {
        amb->botao("Tgeo")->click();
        auto* geo = amb->achar<QDialog>("Fgeometria");
        QWidget* primeiro = PrimeiroCampo(geo);
        QVERIFY(primeiro);
        QLineEdit* ehl = geo->findChild<QLineEdit*>("Ehl");
        // If Ehl were the first field, the final comparison would pass even when reopening merely
        // kept the old focus.
        QVERIFY(ehl != primeiro);
        ehl->setFocus();
        QTest::keyClick(geo, Qt::Key_Escape);
        QVERIFY(!geo->isVisible());
        amb->botao("Tgeo")->click();
        QCOMPARE(geo->focusWidget(), primeiro);
        QTest::keyClick(geo, Qt::Key_Escape);
    }

    void tabNaObservacaoMudaDeCampo() {
        amb->botao("Tcli")->click();
        auto* cli = amb->achar<QDialog>("Fcliente");
        auto* memo = cli->findChild<QPlainTextEdit*>("Memo1");
        QVERIFY(memo);
        memo->setFocus();
        QTest::keyClicks(memo, "ab");
        // Ctrl+Tab is the way to type a tab: "ab" becomes "ab\t", and the plain Tab below must
        // leave those three characters alone.
        QTest::keyClick(memo, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), QString("ab\t"));
        QTest::keyClick(memo, Qt::Key_Tab);
        QCOMPARE(memo->toPlainText(), QString("ab\t"));
        QVERIFY(cli->focusWidget() != memo);
        QTest::keyClick(cli, Qt::Key_Escape);
    }

    void altCEhConfirmaEAltSemAlvoNaoEscreve() {
        auto* fab = amb->achar<QDialog>("Ffabricante");
        QVERIFY(fab);
        QStringList textos;
        for (QPushButton* b : fab->findChildren<QPushButton*>())
            textos << b->text();
        QVERIFY2(textos.contains("&Confirma"), qPrintable(textos.join(" | ")));
        // A second button with C as its mnemonic would make Alt+C ambiguous: "&Cancela" fails
        // here, "Ca&ncela" passes.
        for (const QString& t : textos)
            if (t != "&Confirma") QVERIFY2(!t.contains("&C") && !t.contains("&c"), qPrintable(t));

        // Um campo de texto livre: a letra de Alt+J (que nenhum atalho usa) não entra nele.
        amb->botao("Tcli")->click();
        auto* cli = amb->achar<QDialog>("Fcliente");
        QLineEdit* nome = cli->findChild<QLineEdit*>("Edit1");
        nome->setText("abc");
        nome->setFocus();
        QTest::keyClick(nome, Qt::Key_J, Qt::AltModifier);
        QCOMPARE(nome->text(), QString("abc"));
        // Control case: the same key without Alt does write, so the unchanged "abc" was not due to
        // a field that ignores input.
        QTest::keyClick(nome, Qt::Key_J);
        QCOMPARE(nome->text(), QString("abcj"));
        QTest::keyClick(cli, Qt::Key_Escape);
    }
};

QTEST_MAIN(TecladoDialogos)
#include "TecladoDialogos.moc"
