// Editar › Desfazer e Refazer: cada confirmação que mudou os dados do projeto é um passo, com
// o nome do diálogo; desfazer invalida os resultados como a mudança invalidou.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include "arquivos/ArquivoProjeto.h"
#include "calculo/PosicoesEscolhas.h"
#include "comum/AmbientePrincipal.h"

using namespace tervo;

// Drives the main window through its real menu items and dialogs, checking that undo and redo
// bring the project back to an exact earlier state. Each test starts from a fresh environment, so
// the undo stack begins empty. State is compared as text taken before and after a command, while
// button states tell whether results are still valid.
class DesfazerRefazer : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbientePrincipal> amb;

    // Serializes the project together with the positions derived from the current choices, so one
    // string comparison covers both.
    std::string Texto() const { return TextoProjeto(amb->ctx.projeto, PosicoesDe(amb->ctx.escolhas)); }

  private slots:
    void init() { amb = std::make_unique<AmbientePrincipal>(); }
    void cleanup() { amb.reset(); }

    void menuEditarComAtalhos() {
        QStringList menus;
        for (QAction* a : amb->principal->menuBar()->actions())
            menus << a->text().remove('&');
        QCOMPARE(menus.mid(0, 3), (QStringList{"Arquivos", "Editar", "Opçôes"}));
        QAction* desfazer = amb->item("Desfazer1");
        QAction* refazer = amb->item("Refazer1");
        QVERIFY(desfazer && refazer);
        QCOMPARE(desfazer->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(refazer->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QVERIFY(!desfazer->isEnabled());
    }

    void desfazerGeometriaInvalidaOsResultados() {
        amb->Calcular();
        const std::string calculado = Texto();
        QVERIFY(amb->botao("Tres")->isEnabled());
        amb->ConfirmarGeometria("2,50");
        QCOMPARE(QString::fromStdString(amb->ctx.projeto.bl), QString("2,50"));
        const std::string mudado = Texto();
        QAction* desfazer = amb->item("Desfazer1");
        QVERIFY(desfazer->isEnabled());
        QCOMPARE(desfazer->text(), QString("Desfazer Geometria"));

        // Undo restores the inputs but does not bring back the results: Tres stays disabled and
        // Tcal enabled, so a new calculation is needed.
        desfazer->trigger();
        QCOMPARE(Texto(), calculado);
        // Os resultados não valem, como depois da mudança desfeita.
        QVERIFY(!amb->botao("Tres")->isEnabled());
        QVERIFY(amb->botao("Tcal")->isEnabled());
        QCOMPARE(amb->item("Refazer1")->text(), QString("Refazer Geometria"));

        amb->item("Refazer1")->trigger();
        QCOMPARE(Texto(), mudado);
        amb->CalcularEVoltar();
        QVERIFY(amb->botao("Tres")->isEnabled());
    }

    // Sem mudança, nada para desfazer; Novo e Abrir começam sem passos.
    void semMudancaNadaParaDesfazer() {
        amb->botao("Tgeo")->click();
        auto* geo = amb->achar<QDialog>("Fgeometria");
        QTest::mouseClick(geo->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        // The second confirmation matters because the first one starts the project; neither
        // changes the data, so the stack stays at 0.
        amb->botao("Tgeo")->click();
        QTest::mouseClick(geo->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QCOMPARE(amb->principal->pilhaDesfazer()->count(), 0);
        amb->ConfirmarGeometria("2,50");
        QCOMPARE(amb->principal->pilhaDesfazer()->count(), 1);
        // The answer is queued before the click because the click runs the command synchronously.
        amb->interacao.respostasComCancelar = {false};
        amb->botao("Tnov")->click();
        QCOMPARE(amb->principal->pilhaDesfazer()->count(), 0);
    }
};

QTEST_MAIN(DesfazerRefazer)
#include "DesfazerRefazer.moc"
