// Diálogo "Sobrecarga" dirigido pelos seus próprios controles.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "telas/Contexto.h"
#include "telas/InteracaoTeste.h"
#include "telas/TFsobrecarga.h"

using namespace tervo;

namespace {

// Compared whole against the text the dialog asks, so accents, spacing and the final full stop
// must match exactly.
const QString perguntaInclinacao =
    "Não é permitido tráfego de veículos com inclinação de terraplenagem maiores que 5%. Deseja mudar a "
    "inclinação de terraplenagem para 5%.";

// Member order matters: ctx is built from interacao, and dlg and alterados are destroyed before
// the context they depend on. A test queues answers in interacao.respostas, drives the controls,
// then reads messages, questions, the project and the signal count.
struct Ambiente {
    InteracaoTeste interacao;
    TContexto ctx{interacao};
    std::unique_ptr<TFsobrecarga> dlg;
    std::unique_ptr<QSignalSpy> alterados;

    // Aterro inclinado a `inclinacao` graus; vazio: horizontal.
    explicit Ambiente(const char* inclinacao = nullptr, const char* tipo = "NAO") {
        // A null inclinacao leaves the project's default i in place without the inclined-fill
        // flag, which is a different case from a small slope.
        if (inclinacao) {
            ctx.projeto.terraplenagemInclinada = true;
            ctx.projeto.i = inclinacao;
        }
        ctx.projeto.tipoSobrecarga = tipo;
        // The project is filled before the dialog is created and shown, so the dialog opens on the
        // values the test asked for. Changing ctx.projeto afterwards would not be the same
        // scenario.
        dlg = std::make_unique<TFsobrecarga>(ctx);
        alterados = std::make_unique<QSignalSpy>(dlg.get(), &DialogoEntrada::valoresAlterados);
        dlg->show();
    }
    template <class T> T* w(const QString& nome) {
        // Lookup is by object name, so renaming a control in the dialog breaks the tests at run
        // time, not at compile time. qFatal ends the whole program, which is why callers
        // dereference the result unchecked.
        T* c = dlg->findChild<T*>(nome);
        if (!c) qFatal("controle %s ausente", qPrintable(nome));
        return c;
    }
    QLineEdit* e(const char* nome) { return w<QLineEdit>(QLatin1String(nome)); }
    QRadioButton* radio(int k) { return w<QRadioButton>(QStringLiteral("Radio%1").arg(k)); }
    // Clearing first makes the typed text replace the old value; an empty texto just leaves the
    // field blank. A disabled field is still cleared, but it takes no key events.
    void digitar(const char* nome, const QString& texto) {
        e(nome)->clear();
        QTest::keyClicks(e(nome), texto);
    }
    void confirma() { QTest::mouseClick(w<QPushButton>("Button1"), Qt::LeftButton); }
    void cancela() { QTest::mouseClick(w<QPushButton>("Button2"), Qt::LeftButton); }
    // Asks the dialog for its own focus child instead of the application's, so the answer does not
    // depend on the window being active. Empty when nothing has focus.
    QString foco() const { return dlg->focusWidget() ? dlg->focusWidget()->objectName() : QString(); }
    QString figura() { return w<QLabel>("Image1")->property("figura").toString(); }
    // Packs the numbers of the shown panels into decimal digits: P4 alone gives 4, P2 and P4
    // together give 24, none gives 0. One comparison therefore also proves that the other panels
    // are hidden. isHidden() looks at the panel's own state, so it works even while the dialog is
    // closed.
    int painelVisivel() {
        int visivel = 0;
        for (int k = 1; k <= 5; ++k)
            if (!w<QFrame>(QStringLiteral("P%1").arg(k))->isHidden()) visivel = visivel * 10 + k;
        return visivel;
    }
};

} // namespace

// Qt Test runs the private slots in declaration order and feeds a slot from the one with the same
// name plus _data. The tests share no state, since they build their own Ambiente.
class SobrecargaDialogo : public QObject {
    Q_OBJECT
  private slots:
    void pressaoDoSoloSempreAtua();
    void figuras_data();
    void figuras();
    void paineisEDistancia();
    void conferencia_data();
    void conferencia();
    void perguntaSimGuardaCincoSoComClasse30ou45();
    void perguntaNaoDuasVezesFicaEixoTriplo();
    void perguntaNaoDepoisSimVoltaInclinacao();
    void semPerguntaComAterroAte5();
    void deteccaoDeMudanca();
    void campoDeOpcaoNaoEscolhidaInvalidoVoltaAoDaAbertura();
    void cancelaRestaura();
};

void SobrecargaDialogo::pressaoDoSoloSempreAtua() {
    Ambiente a;
    auto* solo = a.w<QCheckBox>("Check1");
    // The box starts checked, so this click tries to clear it; the dialog must answer with the
    // message and leave it checked.
    solo->click();
    QCOMPARE(a.interacao.mensagens, QStringList{"A pressão do solo vai estar sempre atuando."});
    QVERIFY(solo->isChecked());
    a.w<QCheckBox>("Check2")->click();
    // Still one message: the notice belongs to Check1 alone.
    QCOMPARE(a.interacao.mensagens.size(), 1);
    QCOMPARE(a.figura(), QString("sit2.bmp"));
    a.confirma();
    QVERIFY(a.ctx.projeto.pressaoSolo);
    QVERIFY(a.ctx.projeto.aguaInterna);
}

// Crosses four pressure combinations with five options, 20 rows. The pressures choose the number
// and the option chooses the suffix: external pressure only with option 3 gives sit4r.bmp, and
// option 5 adds no suffix.
void SobrecargaDialogo::figuras_data() {
    QTest::addColumn<bool>("interna");
    QTest::addColumn<bool>("externa");
    QTest::addColumn<int>("opcao");
    QTest::addColumn<QString>("figura");
    const struct {
        bool interna, externa;
        int linha;
    } pressoes[] = {{false, false, 1}, {true, false, 2}, {true, true, 3}, {false, true, 4}};
    const struct {
        int opcao;
        const char* sufixo;
    } opcoes[] = {{5, ""}, {1, "d"}, {2, "r"}, {3, "r"}, {4, "r"}};
    for (const auto& p : pressoes)
        for (const auto& o : opcoes) {
            const QString nome = QStringLiteral("sit%1%2.bmp").arg(p.linha).arg(QLatin1String(o.sufixo));
            // Options 2, 3 and 4 share a figure name, so the option number is added to keep row
            // names distinct.
            QTest::newRow(qPrintable(nome + QStringLiteral(" opção %1").arg(o.opcao)))
                << p.interna << p.externa << o.opcao << nome;
        }
}

void SobrecargaDialogo::figuras() {
    QFETCH(bool, interna);
    QFETCH(bool, externa);
    QFETCH(int, opcao);
    QFETCH(QString, figura);
    Ambiente a;
    QCOMPARE(a.figura(), QString("sit1.bmp"));
    if (interna) a.w<QCheckBox>("Check2")->click();
    if (externa) a.w<QCheckBox>("Check3")->click();
    // Option 5 is already selected on opening, so in its rows the figure changes only through the
    // check boxes.
    a.radio(opcao)->click();
    QCOMPARE(a.figura(), figura);
}

void SobrecargaDialogo::paineisEDistancia() {
    Ambiente a;
    QCOMPARE(a.painelVisivel(), 5);
    QVERIFY(!a.e("Edv")->isEnabled());
    // The distance label and field are shared by the three vehicle options and move beside the
    // chosen one. The field sits 4 pixels above its label, as in 43 and 39.
    const struct { int opcao, topoRotulo, topoCampo; } veiculos[] = {{2, 43, 39}, {3, 66, 62}, {4, 90, 86}};
    for (const auto& v : veiculos) {
        a.radio(v.opcao)->click();
        QCOMPARE(a.painelVisivel(), v.opcao);
        QVERIFY(a.e("Edv")->isEnabled());
        QCOMPARE(a.w<QLabel>("Ldv")->y(), v.topoRotulo);
        QCOMPARE(a.e("Edv")->y(), v.topoCampo);
        QCOMPARE(a.foco(), QString("Edv"));
    }
    a.radio(1)->click();
    QCOMPARE(a.painelVisivel(), 1);
    QCOMPARE(a.foco(), QString("E1"));
    QVERIFY(!a.e("Edv")->isEnabled());
    QVERIFY(!a.w<QLabel>("Ldv")->isEnabled());
}

void SobrecargaDialogo::conferencia_data() {
    QTest::addColumn<int>("opcao");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensagem"); // vazia: aceito
    QTest::newRow("q vazio") << 1 << "E1"
                             << ""
                             << "Entre com um valor para a Força uniformemente distribuida.";
    QTest::newRow("q zero") << 1 << "E1"
                            << "0"
                            << "A força uniformemente distribuida deverá ser maior que zero.";
    // Como o cobrimento achado pelo uso aleatório: guardado com duas casas, "0,001" seria "0,00".
    QTest::newRow("q 0,001") << 1 << "E1"
                             << "0,001"
                             << "A força uniformemente distribuida deverá ser maior que zero.";
    QTest::newRow("q 7,5") << 1 << "E1"
                           << "7,5"
                           << "";
    QTest::newRow("dv vazio") << 2 << "Edv"
                              << ""
                              << "Entre com um valor para a distância do veículo até o canal.";
    // The limit is inclusive: 0,29 is refused here, while the next row types 0,3 and is accepted.
    QTest::newRow("dv 0,29")
        << 3 << "Edv"
        << "0,29"
        << "O valor para a distância do veículo até o canal deverá ser maior ou igual a 0,30 m.";
    QTest::newRow("dv 0,30") << 4 << "Edv"
                             << "0,3"
                             << "";
    QTest::newRow("dv sem veículo não é conferido") << 1 << "Edv"
                                                    << ""
                                                    << "";
}

void SobrecargaDialogo::conferencia() {
    QFETCH(int, opcao);
    QFETCH(QString, campo);
    QFETCH(QString, texto);
    QFETCH(QString, mensagem);
    Ambiente a;
    // A full copy, so the refused rows can show that no project field was touched.
    const TProjeto antes = a.ctx.projeto;
    a.radio(opcao)->click();
    a.digitar(campo.toLatin1().constData(), texto);
    a.confirma();
    if (mensagem.isEmpty()) {
        QVERIFY2(a.interacao.mensagens.isEmpty(), qPrintable(a.interacao.mensagens.join('|')));
        QVERIFY(!a.dlg->isVisible());
        // The project opens with type NAO and the accepted rows choose another option, so one
        // change signal is due even when q and dv keep their values.
        QCOMPARE(a.alterados->count(), 1);
        const QString q = QString::fromStdString(a.ctx.projeto.q),
                      dv = QString::fromStdString(a.ctx.projeto.dv);
        // Saved numbers have two decimals. Typing 7,5 gives "7,50 1,00"; option 1 with an empty dv
        // keeps the opening values, "5,00 1,00"; option 4 with 0,3 gives "5,00 0,30".
        QCOMPARE(q + " " + dv, opcao == 1 ? QString("%1 1,00").arg(texto == "7,5" ? "7,50" : "5,00")
                                          : QString("5,00 0,30"));
    } else {
        // Comparing the whole list also proves that only one message appeared. The dialog must
        // stay open with focus on the refused field.
        QCOMPARE(a.interacao.mensagens, QStringList{mensagem});
        QVERIFY(a.dlg->isVisible());
        QCOMPARE(a.foco(), campo);
        QVERIFY(a.ctx.projeto == antes);
    }
}

void SobrecargaDialogo::perguntaSimGuardaCincoSoComClasse30ou45() {
    {
        Ambiente a("30");
        a.interacao.respostas = {true};
        a.radio(3)->click();
        QCOMPARE(a.interacao.perguntas, QStringList{perguntaInclinacao});
        // Accepting changes the dialog's working slope at once; the project receives it on
        // confirmation.
        QCOMPARE(QString::fromStdString(a.dlg->inclinacaoTrabalho()), QString("5"));
        QVERIFY(a.radio(3)->isChecked());
        a.confirma();
        QCOMPARE(QString::fromStdString(a.ctx.projeto.i), QString("5"));
        QCOMPARE(QString::fromStdString(a.ctx.projeto.tipoSobrecarga), QString("R45"));
        QCOMPARE(a.alterados->count(), 1);
    }
    {
        Ambiente a("30");
        a.interacao.respostas = {true};
        a.radio(3)->click();
        // Leaving the vehicle option drops the accepted 5, so confirming keeps the original 30.
        a.radio(1)->click();
        a.confirma();
        QCOMPARE(QString::fromStdString(a.ctx.projeto.i), QString("30"));
        QCOMPARE(QString::fromStdString(a.ctx.projeto.tipoSobrecarga), QString("DIS"));
    }
}

void SobrecargaDialogo::perguntaNaoDuasVezesFicaEixoTriplo() {
    Ambiente a("30");
    a.interacao.respostas = {false, false};
    a.radio(2)->click();
    // A single click raises both questions: the first refusal leads to a second one, and refusing
    // again ends on option 4.
    QCOMPARE(a.interacao.perguntas, (QStringList{perguntaInclinacao, perguntaInclinacao}));
    QVERIFY(a.radio(4)->isChecked());
    QCOMPARE(a.painelVisivel(), 4);
    // The distance field must follow the automatic switch as it does a user's click.
    QCOMPARE(a.e("Edv")->y(), 86);
    a.confirma();
    QCOMPARE(QString::fromStdString(a.ctx.projeto.tipoSobrecarga), QString("RET"));
    QCOMPARE(QString::fromStdString(a.ctx.projeto.i), QString("30"));
}

void SobrecargaDialogo::perguntaNaoDepoisSimVoltaInclinacao() {
    Ambiente a("30");
    a.interacao.respostas = {false, true};
    a.radio(2)->click();
    QCOMPARE(a.interacao.perguntas.size(), 2);
    // The second answer is yes, yet the selection still ends on option 4 with a working slope of
    // 5.
    QVERIFY(a.radio(4)->isChecked());
    QCOMPARE(QString::fromStdString(a.dlg->inclinacaoTrabalho()), QString("5"));
    a.confirma();
    // Com eixo triplo o 5 aceito não fica.
    QCOMPARE(QString::fromStdString(a.ctx.projeto.i), QString("30"));
}

void SobrecargaDialogo::semPerguntaComAterroAte5() {
    // The limit is inclusive, so exactly 5 is tested along with a value below it.
    for (const char* i : {"5", "3"}) {
        Ambiente a(i);
        a.radio(2)->click();
        QVERIFY(a.interacao.perguntas.isEmpty());
        QVERIFY(a.radio(2)->isChecked());
    }
    Ambiente horizontal; // aterro horizontal com i = 30 guardado: sem pergunta
    horizontal.radio(3)->click();
    QVERIFY(horizontal.interacao.perguntas.isEmpty());
}

void SobrecargaDialogo::deteccaoDeMudanca() {
    Ambiente a(nullptr, "DIS");
    // Typing 5 over a stored 5,00 must not count as a change, although the text differs before
    // formatting.
    a.digitar("E1", "5");
    a.radio(2)->click();
    a.digitar("Edv", "2");
    a.radio(1)->click();
    a.confirma();
    QVERIFY(!a.dlg->isVisible());
    QCOMPARE(QString::fromStdString(a.ctx.projeto.q), QString("5,00"));
    QCOMPARE(QString::fromStdString(a.ctx.projeto.dv), QString("2,00"));
    // dv mudou, mas sem veículo não invalida.
    QCOMPARE(a.alterados->count(), 0);

    a.dlg->show();
    // Going to another option and back leaves the same final state, so no signal is due.
    a.radio(2)->click();
    a.radio(1)->click();
    a.confirma();
    QCOMPARE(a.alterados->count(), 0);

    a.dlg->show();
    a.w<QCheckBox>("Check3")->click();
    a.confirma();
    // The spy counts across all three confirmations, so 1 means that only this last one signalled.
    QCOMPARE(a.alterados->count(), 1);
}

void SobrecargaDialogo::campoDeOpcaoNaoEscolhidaInvalidoVoltaAoDaAbertura() {
    Ambiente a(nullptr, "R30");
    // E1 belongs to option 1, so its zero does not block confirming with R30; q goes back to 5,00
    // instead of being saved.
    a.digitar("E1", "0");
    a.confirma();
    QVERIFY(!a.dlg->isVisible());
    QCOMPARE(QString::fromStdString(a.ctx.projeto.q), QString("5,00"));
    a.dlg->show();
    // The reverse case: dv is the field not in use, and it returns to 1,00 while option 1 is
    // saved.
    a.radio(1)->click();
    a.digitar("Edv", "0,1");
    a.confirma();
    QCOMPARE(QString::fromStdString(a.ctx.projeto.dv), QString("1,00"));
    QCOMPARE(QString::fromStdString(a.ctx.projeto.tipoSobrecarga), QString("DIS"));
}

void SobrecargaDialogo::cancelaRestaura() {
    Ambiente a("30");
    const TProjeto antes = a.ctx.projeto;
    a.interacao.respostas = {true};
    a.radio(2)->click();
    a.w<QCheckBox>("Check2")->click();
    a.digitar("Edv", "0,1");
    a.digitar("E1", "9");
    // With option 2 selected, 0,1 is below the 0,30 minimum, so this confirmation is refused.
    // Cancelling afterwards shows that the failed attempt left nothing behind.
    a.confirma();
    QCOMPARE(a.interacao.mensagens.size(), 1);
    a.cancela();
    QVERIFY(!a.dlg->isVisible());
    QVERIFY(a.ctx.projeto == antes);
    QCOMPARE(a.alterados->count(), 0);
    // The controls are restored along with the project, so the same dialog object can be shown
    // again with its opening values, including the slope of 30 replaced by the accepted 5.
    QVERIFY(a.radio(5)->isChecked());
    QCOMPARE(a.painelVisivel(), 5);
    QVERIFY(!a.w<QCheckBox>("Check2")->isChecked());
    QCOMPARE(a.e("Edv")->text(), QString("1,00"));
    QCOMPARE(a.e("E1")->text(), QString("5,00"));
    QCOMPARE(QString::fromStdString(a.dlg->inclinacaoTrabalho()), QString("30"));
    QCOMPARE(a.figura(), QString("sit1.bmp"));
}

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(SobrecargaDialogo)
#include "SobrecargaDialogo.moc"
