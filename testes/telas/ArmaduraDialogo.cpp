// Diálogo "Içamento" dirigido pelos seus próprios controles, com a área dos diagramas.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "calculo/Calculo.h"
#include "calculo/Malha.h"
#include "telas/Contexto.h"
#include "telas/Imagem.h"
#include "telas/InteracaoTeste.h"
#include "telas/PainelDiagramas.h"
#include "telas/TFarmadura.h"

using namespace tervo;

namespace {

// Drives the lifting dialog through its own widgets and checks what reaches the project, the
// screen and the signal spy. Ambiente builds a fresh context, dialog and spy per test, so no edit
// leaks from one test to the next. Input goes in by clicks and keystrokes, confirma or cancela
// ends the edit, and the tests then compare ctx.projeto, the messages gathered by interacao and
// the count in alterados. The members are declared in dependency order: the dialog uses ctx, and
// the spy watches the dialog, so destruction runs in the reverse order.
struct Ambiente {
    InteracaoTeste interacao;
    TContexto ctx{interacao};
    std::unique_ptr<TFarmadura> dlg;
    std::unique_ptr<QSignalSpy> alterados;

    Ambiente() {
        dlg = std::make_unique<TFarmadura>(ctx);
        alterados = std::make_unique<QSignalSpy>(dlg.get(), &DialogoEntrada::valoresAlterados);
        dlg->show();
    }
    // Looks a child up by object name and aborts the whole run through qFatal when it is absent,
    // so callers can dereference the result without a check.
    template <class T> T* w(const char* nome) {
        T* c = dlg->findChild<T*>(QLatin1String(nome));
        if (!c) qFatal("controle %s ausente", nome);
        return c;
    }
    QLineEdit* e(const char* nome) { return w<QLineEdit>(nome); }
    // The old text is cleared by code, but the new one arrives as key events, so the dialog's key
    // filtering applies to it. The field must be enabled first: Einc needs Radio2 clicked before
    // it takes keys.
    void digitar(const char* nome, const QString& texto) {
        e(nome)->clear();
        QTest::keyClicks(e(nome), texto);
    }
    void confirma() { QTest::mouseClick(w<QPushButton>("Button1"), Qt::LeftButton); }
    void cancela() { QTest::mouseClick(w<QPushButton>("Button2"), Qt::LeftButton); }
    // Asks the dialog, not the application, for its focus widget, so the answer does not depend on
    // the window being active. With no focus widget the result is an empty string.
    QString foco() const { return dlg->focusWidget() ? dlg->focusWidget()->objectName() : QString(); }
    // Reads the figure name from a property instead of the pixmap, so the choice of figure can be
    // checked even when no bitmap is on disk.
    QString figura() { return w<QLabel>("Image1")->property("figura").toString(); }
    // Estado dos botões dos diagramas: "" solto e desabilitado, "-" solto, "+" pressionado.
    QString botoes() {
        QString r;
        for (const char* b : {"Bdes", "Bnor", "Bcor", "Bmom"}) {
            auto* t = w<QToolButton>(b);
            // One character per button in the order Bdes, Bnor, Bcor, Bmom: "x" is disabled and
            // released, and "?" is disabled yet still pressed, a state that no test expects. With
            // only Bcor pressed and the four enabled, the result is "--+-".
            r += !t->isEnabled() ? (t->isChecked() ? "?" : "x") : (t->isChecked() ? "+" : "-");
        }
        return r;
    }
    // One digit per panel in the order Pe, Pb, Pd. isHidden tells whether the panel itself was
    // hidden, whatever the state of its parents.
    QString paineis() {
        QString r;
        for (const char* p : {"Pe", "Pb", "Pd"})
            r += w<QWidget>(p)->isHidden() ? "0" : "1";
        return r;
    }
};

} // namespace

class ArmaduraDialogo : public QObject {
    Q_OBJECT
  private slots:
    void conferencia_data();
    void conferencia();
    void formaDeIcamento();
    void deteccaoDeMudanca();
    void cancelaRestaura();
    void areaDosDiagramas();
    void figuraCarregadaQuandoExiste();
};

// In each row, digitados alternates field name and text, typed in that order. An empty mensagem
// means the values must be accepted, and then foco is not looked at.
void ArmaduraDialogo::conferencia_data() {
    QTest::addColumn<bool>("inclinado");
    QTest::addColumn<QStringList>("digitados");
    QTest::addColumn<QString>("mensagem"); // vazia: aceito
    QTest::addColumn<QString>("foco");
    QTest::newRow("ângulo vazio") << true << QStringList{"Einc", ""}
                                  << "Entre com um valor para o angulo de içamento."
                                  << "Einc";
    // Two faults at once: the empty fcj is reported although the zero angle is also refused, so
    // missing values are checked before ranges.
    QTest::newRow("fcj vazio antes do ângulo zero") << true << QStringList{"Einc", "0", "Efcj", ""}
                                                    << "Entre com um valor para a resistencia do concreto."
                                                    << "Efcj";
    // A lone comma counts as no value, so the message is the one for a missing coefficient and not
    // the one for a low coefficient.
    QTest::newRow("coeficiente vazio")
        << false << QStringList{"EcoefI", ","} << "Entre com um valor para o coeficiente de impacto."
        << "EcoefI";
    QTest::newRow("ângulo zero") << true << QStringList{"Einc", "0"}
                                 << "O ângulo de içamento deverá ser maior que zero."
                                 << "Einc";
    QTest::newRow("fcj 9,99") << false << QStringList{"Efcj", "9,99"}
                              << "A resistencia do concreto deverá ser maior ou igual a 10,00 MPa."
                              << "Efcj";
    // Both values are below their limits and the coefficient is typed first, yet fcj is reported:
    // the order of the checks decides, not the order of typing.
    QTest::newRow("fcj antes do coeficiente")
        << false << QStringList{"EcoefI", "0,5", "Efcj", "9"}
        << "A resistencia do concreto deverá ser maior ou igual a 10,00 MPa."
        << "Efcj";
    QTest::newRow("coeficiente 0,99") << false << QStringList{"EcoefI", "0,99"}
                                      << "O coeficiente de impacto deverá ser maior ou igual a 1,00."
                                      << "EcoefI";
    // The lower limits are inclusive: 10 and 1 pass and are stored as "10,00" and "1,00".
    QTest::newRow("fcj 10 e coeficiente 1 passam") << false << QStringList{"Efcj", "10", "EcoefI", "1"} << ""
                                                   << "";
    QTest::newRow("ângulo 30 passa") << true << QStringList{"Einc", "030"} << ""
                                     << "";
    QTest::newRow("ângulo 180") << true << QStringList{"Einc", "180"}
                                << "O ângulo de içamento deverá ser menor que 180 graus."
                                << "Einc";
}

void ArmaduraDialogo::conferencia() {
    QFETCH(bool, inclinado);
    QFETCH(QStringList, digitados);
    QFETCH(QString, mensagem);
    QFETCH(QString, foco);
    Ambiente a;
    // A copy taken before any typing, so that a refused confirmation can be shown to leave the
    // whole project untouched.
    const TProjeto antes = a.ctx.projeto;
    if (inclinado) a.w<QRadioButton>("Radio2")->click();
    // Steps through name and text pairs; the k + 1 test keeps a name without a text from reading
    // past the end.
    for (int k = 0; k + 1 < digitados.size(); k += 2)
        a.digitar(digitados[k].toLatin1().constData(), digitados[k + 1]);
    a.confirma();
    if (mensagem.isEmpty()) {
        QVERIFY2(a.interacao.mensagens.isEmpty(), qPrintable(a.interacao.mensagens.join('|')));
        QVERIFY(!a.dlg->isVisible());
        const TProjeto& p = a.ctx.projeto;
        // The expected text holds only for the two accepted rows: the inclined one turns "030"
        // into "30" and keeps the opening 20,00 and 1,20, while the vertical one keeps 45. A new
        // accepted row needs its own expectation here.
        QCOMPARE(QString::fromStdString(p.alfa + " " + p.fcj + " " + p.coefImpacto),
                 inclinado ? QString("30 20,00 1,20") : QString("45 10,00 1,00"));
        QCOMPARE(a.alterados->count(), 1);
    } else {
        QCOMPARE(a.interacao.mensagens, QStringList{mensagem});
        QVERIFY(a.dlg->isVisible());
        QCOMPARE(a.foco(), foco);
        QVERIFY(a.ctx.projeto == antes);
    }
}

void ArmaduraDialogo::formaDeIcamento() {
    Ambiente a;
    QCOMPARE(a.figura(), QString("icve.bmp"));
    QVERIFY(!a.e("Einc")->isEnabled());
    QVERIFY(!a.w<QLabel>("Lsim")->isEnabled());
    a.w<QRadioButton>("Radio2")->click();
    QCOMPARE(a.figura(), QString("icin.bmp"));
    QVERIFY(a.e("Einc")->isEnabled());
    QVERIFY(a.w<QLabel>("Linc")->isEnabled());
    // The angle takes no decimal point: "." is dropped and 7 is appended to the opening 45, giving
    // 457.
    QTest::keyClicks(a.e("Einc"), ".7");
    QCOMPARE(a.e("Einc")->text(), QString("457"));
    QTest::keyClicks(a.e("Efcj"), "a.5");
    QCOMPARE(a.e("Efcj")->text(), QString("20,005")); // já tinha vírgula: o ponto é descartado
    // Puts back the opening strength, since the 20,005 left by the previous step would not match
    // the unchanged project expected at the end.
    a.digitar("Efcj", "20");
    // Vertical: o ângulo volta ao texto da abertura, mesmo vazio.
    a.e("Einc")->clear();
    a.w<QRadioButton>("Radio1")->click();
    QCOMPARE(a.figura(), QString("icve.bmp"));
    a.confirma();
    QVERIFY(a.interacao.mensagens.isEmpty());
    QCOMPARE(QString::fromStdString(a.ctx.projeto.alfa), QString("45"));
    QCOMPARE(a.alterados->count(), 0);
}

// Typing the same numbers in a shorter form is no change: 20 becomes "20,00" and 1,2 equals the
// opening 1,20, so the spy stays at zero. Only the new Combo1 index afterwards raises the signal.
void ArmaduraDialogo::deteccaoDeMudanca() {
    Ambiente a;
    a.digitar("Efcj", "20");
    a.digitar("EcoefI", "1,2");
    a.confirma();
    QVERIFY(!a.dlg->isVisible());
    QCOMPARE(a.e("Efcj")->text(), QString("20,00"));
    QCOMPARE(a.alterados->count(), 0);

    a.dlg->show();
    a.w<QComboBox>("Combo1")->setCurrentIndex(3);
    a.confirma();
    QCOMPARE(a.alterados->count(), 1);
    QCOMPARE(a.ctx.projeto.pontosIcamento, 3);
}

void ArmaduraDialogo::cancelaRestaura() {
    Ambiente a;
    const TProjeto antes = a.ctx.projeto;
    a.w<QRadioButton>("Radio2")->click();
    // Zero makes the confirmation below fail, so the cancel is tested after a refused attempt,
    // with several fields already edited.
    a.digitar("Einc", "0");
    a.digitar("Efcj", "35");
    a.w<QComboBox>("Combo1")->setCurrentIndex(2);
    a.confirma();
    QCOMPARE(a.interacao.mensagens, QStringList{"O ângulo de içamento deverá ser maior que zero."});
    a.cancela();
    QVERIFY(!a.dlg->isVisible());
    QVERIFY(a.ctx.projeto == antes);
    QVERIFY(a.w<QRadioButton>("Radio1")->isChecked());
    QCOMPARE(a.e("Einc")->text(), QString("45"));
    QVERIFY(!a.e("Einc")->isEnabled());
    QCOMPARE(a.e("Efcj")->text(), QString("20,00"));
    QCOMPARE(a.w<QComboBox>("Combo1")->currentIndex(), 0);
    QCOMPARE(a.figura(), QString("icve.bmp"));
    QCOMPARE(a.alterados->count(), 0);
}

void ArmaduraDialogo::areaDosDiagramas() {
    Ambiente a;
    // Um modelo calculado para que os desenhos tenham o que mostrar.
    GerarMalha(a.ctx.modelo, a.ctx.projeto.secao, a.ctx.projeto.compMaxElemento);
    ProgressoMudo mudo;
    TCalculo(a.ctx.projeto, a.ctx.modelo, a.ctx.dim, a.ctx.escolhas, mudo).Executar(false);

    auto* aviso = a.w<QLabel>("Pinformacao");
    auto* titulo = a.w<QLabel>("PTitulo");
    QVERIFY(!aviso->isHidden());
    QCOMPARE(aviso->text(), QString("Ainda não foram gerados os resultados"));
    QCOMPARE(a.botoes(), QString("xxxx"));

    a.dlg->HabilitarResultados();
    QVERIFY(aviso->isHidden());
    QCOMPARE(a.botoes(), QString("+---"));
    QCOMPARE(titulo->text(), QString("DESLOCAMENTOS"));
    QCOMPARE(a.paineis(), QString("000"));

    // Bdes comes last, so the three side panels must first appear and then be hidden again.
    // Starting with Bmom also makes the first click a real change from the initial Bdes.
    const struct {
        const char* botao;
        const char* titulo;
        const char* estado;
    } cliques[] = {{"Bmom", "MOMENTO FLETOR", "---+"},
                   {"Bnor", "FORÇA NORMAL", "-+--"},
                   {"Bcor", "FORÇA CORTANTE", "--+-"},
                   {"Bdes", "DESLOCAMENTOS", "+---"}};
    for (const auto& c : cliques) {
        QTest::mouseClick(a.w<QToolButton>(c.botao), Qt::LeftButton);
        QCOMPARE(titulo->text(), QString::fromUtf8(c.titulo));
        QCOMPARE(a.botoes(), QString::fromLatin1(c.estado));
        // Building a std::string makes the comparison look at the characters; two const char
        // pointers would be compared by address.
        QCOMPARE(a.paineis(), QString(c.botao == std::string("Bdes") ? "000" : "111"));
    }
    QVERIFY(!a.w<TImagem>("Image3")->limpa());

    // The loop ended on Bdes, where the panels are already hidden. Going back to Bcor gives
    // InvalidarResultados a pressed button, a title and visible panels to clear.
    QTest::mouseClick(a.w<QToolButton>("Bcor"), Qt::LeftButton);
    a.dlg->InvalidarResultados();
    QVERIFY(!aviso->isHidden());
    QCOMPARE(a.botoes(), QString("xxxx"));
    QCOMPARE(titulo->text(), QString());
    QCOMPARE(a.paineis(), QString("000"));
    for (const char* i : {"Image3", "ime", "Imb", "Imd"})
        QVERIFY2(a.w<TImagem>(i)->limpa(), i);
}

void ArmaduraDialogo::figuraCarregadaQuandoExiste() {
    // Só a figura inclinada existe, com o nome em maiúsculas numa pasta "Figuras".
    QTemporaryDir pasta;
    QVERIFY(QDir(pasta.path()).mkpath("Figuras"));
    QImage figura(40, 30, QImage::Format_RGB32);
    figura.fill(Qt::red);
    // The dialog asks for "icin.bmp", so the upper-case file is found only if the lookup ignores
    // case, which matters on case-sensitive file systems.
    QVERIFY(figura.save(pasta.path() + "/Figuras/ICIN.BMP", "BMP"));

    Ambiente a;
    // Set after the dialog was built and shown, so the click below must look in the folder as it
    // is at that moment.
    a.ctx.pastaInicial = pasta.path().toStdString();
    auto* img = a.w<QLabel>("Image1");
    a.w<QRadioButton>("Radio2")->click();
    QCOMPARE(img->pixmap().size(), QSize(40, 30));
    a.w<QRadioButton>("Radio1")->click(); // icve.bmp não existe: nada é mostrado
    QVERIFY(img->pixmap().isNull());
    QCOMPARE(a.figura(), QString("icve.bmp"));
}

QTEST_MAIN(ArmaduraDialogo)
#include "ArmaduraDialogo.moc"
