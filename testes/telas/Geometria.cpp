// Diálogo de geometria: validação na ordem com o campo focado, normalização, regra de
// nova malha, filtros de teclas, figuras e o esboço com as cotas enquanto se digita.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include "calculo/Malha.h"
#include "comum/AmbientePrincipal.h"
#include "telas/TFgeometria.h"
#include "telas/VistaEsboco.h"

using namespace tervo;

// Exercises the geometry dialog as a user would: a short script fills the fields, a button
// confirms or cancels, and the test then reads the project, the messages, the main buttons or the
// sketch. The dialog belongs to the environment and is the same object on each opening within a
// test, so reopening must reload its fields. Refused input has to leave the project untouched, and
// accepted input is checked both as normalized text and as the section in centimetres. Data-driven
// tests get a fresh environment per row, so a row starts from the default geometry.
class Geometria : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbientePrincipal> amb;
    // Not owned: it points into the environment held by amb, so it must be looked up again
    // whenever amb is replaced.
    TFgeometria* dlg = nullptr;

    // Returns null for an unknown name, and the callers dereference the result directly, so names
    // must match the object names in the dialog.
    QLineEdit* campo(const char* nome) { return dlg->findChild<QLineEdit*>(QLatin1String(nome)); }
    QRadioButton* radio(const char* nome) { return dlg->findChild<QRadioButton*>(QLatin1String(nome)); }
    // The click returns with the dialog still open, which lets the test go on to type into it. A
    // failed QVERIFY here leaves only this helper, not the calling test.
    void abrir() {
        amb->botao("Tgeo")->click();
        QVERIFY(dlg->isVisible());
    }
    void confirmar() { QTest::mouseClick(dlg->findChild<QPushButton*>("Button1"), Qt::LeftButton); }
    void cancelar() { QTest::mouseClick(dlg->findChild<QPushButton*>("Button2"), Qt::LeftButton); }
    // Preenche "Campo=texto;Campo=texto"; "Radio2" ou "Radio5" marcam a opção.
    void preencher(const QString& roteiro) {
        // Empty parts are skipped, so an empty script types nothing and simply confirms what the
        // dialog shows.
        for (const QString& passo : roteiro.split(';', Qt::SkipEmptyParts)) {
            const QStringList partes = passo.split('=');
            // Only a part without an equals sign is a radio button. "Ebl=" still splits into two
            // parts, the second empty, so it clears the field and types nothing.
            if (partes.size() == 1) {
                radio(partes[0].toLatin1())->click();
                continue;
            }
            QLineEdit* e = campo(partes[0].toLatin1());
            // The text is typed key by key instead of set, so key filters and sketch updates run
            // as they would for a user. Parts apply from left to right, so a radio that enables a
            // field goes before that field.
            e->clear();
            QTest::keyClicks(e, partes[1]);
        }
    }

    // Keeps the order in which the texts were drawn; callers compare whole lists, so a reordered
    // label fails as much as a wrong one.
    QStringList textosDoEsboco() const {
        QStringList t;
        for (const TPrimitiva& p : dlg->findChild<TVistaEsboco*>("Esboco")->desenho().primitivas)
            if (p.tipo == TTipoPrimitiva::texto) t << QString::fromStdString(p.texto);
        return t;
    }

  private slots:
    void init() {
        amb = std::make_unique<AmbientePrincipal>();
        dlg = amb->achar<TFgeometria>("Fgeometria");
        QVERIFY(dlg);
    }
    // Some tests end with the dialog open, so it is cancelled first, while amb still keeps it
    // alive.
    void cleanup() {
        if (dlg->isVisible()) cancelar();
        amb.reset();
    }

    // Columns are the script, the exact message and the object name of the field that must receive
    // focus. Fields not in the script keep the defaults, such as bl 3,00 m, hl 2,00 m and 15 cm
    // for the thickness.
    void recusa_data() {
        QTest::addColumn<QString>("roteiro");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // Both fields are empty but a single message about Ebl is expected, which fixes the order
        // of the checks and shows that they stop at the first failure.
        QTest::newRow("bl vazio antes de hl vazio") << "Ebl=;Ehl="
                                                    << "Entre com um valor para a Largura Livre."
                                                    << "Ebl";
        // A lone comma is text without a number and counts as an empty field.
        QTest::newRow("bl só vírgula") << "Ebl=,"
                                       << "Entre com um valor para a Largura Livre."
                                       << "Ebl";
        QTest::newRow("hl vazio") << "Ehl="
                                  << "Entre com um valor para a Altura Livre."
                                  << "Ehl";
        QTest::newRow("m vazio") << "Emh="
                                 << "Entre com um valor para a Mísula."
                                 << "Emh";
        QTest::newRow("h vazio") << "Eep="
                                 << "Entre com um valor para a Espessura."
                                 << "Eep";
        // The same field Emh is used for both section types; with Radio2 the message names the
        // horizontal haunch instead.
        QTest::newRow("mh vazio") << "Radio2;Emh="
                                  << "Entre com um valor para a Mísula horizontal."
                                  << "Emh";
        QTest::newRow("hp vazio") << "Radio2;Eep="
                                  << "Entre com um valor para a Espessura da parede."
                                  << "Eep";
        QTest::newRow("mv vazio") << "Radio2;Emv="
                                  << "Entre com um valor para a Mísula vertical."
                                  << "Emv";
        QTest::newRow("hb vazio") << "Radio2;Eeb="
                                  << "Entre com um valor para a Espessura da base."
                                  << "Eeb";
        QTest::newRow("l vazio (depois dos vazios da seção)")
            << "Radio5;Elargcan="
            << "Entre com um valor para o comprimento do canal."
            << "Elargcan";
        // The width 9 is over the 4,50 limit, yet the empty thickness is reported: the empty check
        // comes before the limits, even for a later field.
        QTest::newRow("vazio vem antes de limite") << "Ebl=9;Eep="
                                                   << "Entre com um valor para a Espessura."
                                                   << "Eep";
        QTest::newRow("bl 4,51") << "Ebl=4,51"
                                 << "A Largura livre deverá ser menor ou igual a 4,50 m."
                                 << "Ebl";
        // Two limits are broken at once; the height is checked before the thickness, so only the
        // height is reported.
        QTest::newRow("hl 4,01 antes de h 14") << "Ehl=4,01;Eep=14"
                                               << "A Altura livre deverá ser menor ou igual a 4,00 m."
                                               << "Ehl";
        // Equality is refused: 3,00 m is 300 cm and twice 150 is also 300. The trailing space
        // belongs to the expected message, which is compared exactly.
        QTest::newRow("2m = bl") << "Ebl=3,00;Emh=150"
                                 << "A Largura livre deverá ser maior do que duas vezes a Mísula. "
                                 << "Ebl";
        // The width is raised to 4,50 so that 450 > 2 × 200 passes the earlier check, and the
        // height is the one refused, with 200 cm equal to the haunch.
        QTest::newRow("m = hl") << "Ebl=4,50;Ehl=2,00;Emh=200"
                                << "A Altura livre deverá ser maior do que a Mísula. "
                                << "Ehl";
        QTest::newRow("h 14") << "Eep=14"
                              << "A espessura deverá ser maior ou igual a 15 cm."
                              << "Eep";
        // The leading spaces are part of the message and must stay, since the comparison is exact.
        QTest::newRow("2mh = bl")
            << "Radio2;Emh=150"
            << "    A Largura livre deverá ser maior do que duas vezes a Mísula horizontal. "
            << "Ebl";
        QTest::newRow("mv = hl") << "Radio2;Emv=200"
                                 << "A Altura livre deverá ser maior do que a Mísula vertical. "
                                 << "Ehl";
        QTest::newRow("hp 14") << "Radio2;Eep=14"
                               << "A espessura da parede deverá ser maior ou igual a 15 cm."
                               << "Eep";
        QTest::newRow("hb 14") << "Radio2;Eeb=14"
                               << "A espessura da base deverá ser maior ou igual a 15 cm."
                               << "Eeb";
        QTest::newRow("l 1,49") << "Radio5;Elargcan=1,49"
                                << "O comprimento do canal deverá ser maior do que 1,50 m."
                                << "Elargcan";
        // Twenty digits do not fit a 64-bit integer, yet the value must still reach the upper
        // limit check and be refused. That limit comes from the height: 2,00 m gives 200 cm.
        QTest::newRow("espessura enorme") << "Eep=99999999999999999999"
                                          << "A espessura deverá ser menor do que a Altura livre (200 cm)."
                                          << "Eep";
        // Equality is refused here too: a width of 1,00 m is 100 cm, and a 100 cm base is not
        // smaller.
        QTest::newRow("base mais grossa que a largura")
            << "Radio2;Ebl=1,00;Emh=10;Eeb=100"
            << "A espessura da base deverá ser menor do que a Largura livre (100 cm)."
            << "Eeb";
        // Elargcan has no key filter, so the point stays in the text and must be read as a decimal
        // separator: 1.4 is below 1.5.
        QTest::newRow("l com ponto 1.4") << "Radio5;Elargcan=1.4"
                                         << "O comprimento do canal deverá ser maior do que 1,50 m."
                                         << "Elargcan";
    }
    void recusa() {
        QFETCH(QString, roteiro);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        // A copy, not a reference, so it still holds the old values when the project is compared
        // after the refusal and after the cancel.
        const TProjeto antes = amb->ctx.projeto;
        abrir();
        preencher(roteiro);
        confirmar();
        QCOMPARE(amb->interacao.mensagens, QStringList{mensagem});
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->focusWidget()->objectName(), foco);
        // A refusal must not count as a confirmation nor start the project; otherwise the next
        // confirmation would not be treated as the first one.
        QCOMPARE(dlg->confirmado, 0);
        QVERIFY(amb->ctx.projeto == antes);
        QCOMPARE(amb->ctx.projetoIniciado, 0);
        // Cancela depois da recusa devolve o que o diálogo mostrava ao abrir.
        cancelar();
        QVERIFY(!dlg->isVisible());
        QVERIFY(amb->ctx.projeto == antes);
        abrir();
        QCOMPARE(campo("Ebl")->text(), QString("3,00"));
        QCOMPARE(campo("Eep")->text(), QString("15"));
        QVERIFY(radio("Radio1")->isChecked());
        QVERIFY(radio("Radio3")->isChecked());
    }

    void aceitaENormaliza_data() {
        QTest::addColumn<QString>("roteiro");
        QTest::addColumn<QStringList>("textos"); // bl hl m h mv hb l
        QTest::addColumn<QList<double>>("cm");   // bl hl mh mv hp hb
        // The maximum values themselves are accepted, and the texts are completed to two decimals:
        // "4,5" becomes "4,50", stored as 450 cm.
        QTest::newRow("limites exatos")
            << "Ebl=4,5;Ehl=4" << QStringList{"4,50", "4,00", "15", "15", "15", "15", "2,00"}
            << QList<double>{450, 400, 15, 15, 15, 15};
        // In a constant section m and h also supply the vertical haunch and the base: 20 gives mh
        // = mv = 20, and 15 gives hp = hb = 15. The 40 and 30 typed in Emv and Eeb are discarded,
        // so their texts stay "15", and "015" loses its zero.
        QTest::newRow("constante: mv e hb ficam")
            << "Ebl=2,5;Emh=20;Eep=015;Emv=40;Eeb=30"
            << QStringList{"2,50", "2,00", "20", "15", "15", "15", "2,00"}
            << QList<double>{250, 200, 20, 20, 15, 15};
        // The text is rounded but the section is not: 3,004 shows as "3,00" and is stored as 300.4
        // cm. A vertical haunch of 0 is valid.
        QTest::newRow("variável") << "Radio2;Ebl=3,004;Emh=10;Eep=20;Emv=0;Eeb=25"
                                  << QStringList{"3,00", "2,00", "10", "20", "0", "25", "2,00"}
                                  << QList<double>{300.4, 200, 10, 0, 20, 25};
        QTest::newRow("comprimento do usuário 1,50")
            << "Radio5;Elargcan=1,5" << QStringList{"3,00", "2,00", "15", "15", "15", "15", "1,50"}
            << QList<double>{300, 200, 15, 15, 15, 15};
        // Without Radio5 the typed length is ignored, so even 9 is neither validated nor kept and
        // the text returns to "2,00".
        QTest::newRow("l digitado sem a opção volta")
            << "Elargcan=9" << QStringList{"3,00", "2,00", "15", "15", "15", "15", "2,00"}
            << QList<double>{300, 200, 15, 15, 15, 15};
    }
    void aceitaENormaliza() {
        QFETCH(QString, roteiro);
        QFETCH(QStringList, textos);
        QFETCH(QList<double>, cm);
        abrir();
        preencher(roteiro);
        confirmar();
        QCOMPARE(amb->interacao.mensagens, QStringList{});
        QVERIFY(!dlg->isVisible());
        const TProjeto& p = amb->ctx.projeto;
        const QStringList lidos = {QString::fromStdString(p.bl), QString::fromStdString(p.hl),
                                   QString::fromStdString(p.m),  QString::fromStdString(p.h),
                                   QString::fromStdString(p.mv), QString::fromStdString(p.hb),
                                   QString::fromStdString(p.l)};
        QCOMPARE(lidos, textos);
        const QList<double> secao = {p.secao.bl, p.secao.hl, p.secao.mh, p.secao.mv, p.secao.hp, p.secao.hb};
        QCOMPARE(secao, cm);
        // A primeira geometria gera a malha e habilita as outras entradas.
        QCOMPARE(amb->ctx.projetoIniciado, 1);
        QVERIFY(amb->ctx.modelo.nNos > 0);
        QVERIFY(amb->botao("Tins")->isEnabled());
    }

    // Counts the dialog's valoresAlterados signal across a chain of confirmations. The steps
    // depend on each other, because each one is compared with the geometry the previous one left.
    void regraDeNovaMalha() {
        QSignalSpy malhas(dlg, &DialogoEntrada::valoresAlterados);
        auto confirmarCom = [&](const QString& roteiro) {
            abrir();
            preencher(roteiro);
            confirmar();
            QVERIFY(!dlg->isVisible());
        };
        confirmarCom(""); // a primeira confirmação sempre gera a malha
        QCOMPARE(malhas.count(), 1);
        confirmarCom(""); // nada mudou
        QCOMPARE(malhas.count(), 1);
        // The typed "3" gives the same 300 cm as before, and in a constant section mv is derived
        // from m, so the 99 has no effect.
        confirmarCom("Ebl=3;Emv=99"); // "3" normaliza para o mesmo "3,00"; mv não conta na constante
        QCOMPARE(malhas.count(), 1);
        confirmarCom("Elargcan=5"); // l sem a opção do usuário não conta
        QCOMPARE(malhas.count(), 1);
        confirmarCom("Radio4"); // opção de comprimento trocada
        QCOMPARE(malhas.count(), 2);
        confirmarCom("Ehl=2,10");
        QCOMPARE(malhas.count(), 3);
        // Only the options at the moment of confirming count, not the clicks that led to them.
        confirmarCom("Radio2;Radio1"); // ida e volta não muda a opção
        QCOMPARE(malhas.count(), 3);
        // Novo zera projetoIniciado: a confirmação seguinte gera a malha mesmo sem mudança.
        amb->principal->TnovClick();
        confirmarCom("");
        QCOMPARE(malhas.count(), 4);
    }

    // Achado pelo uso aleatório: "2,0015" mostra "2,00" com a seção de 200,15 cm; confirmar
    // de novo "2,00" guarda 200 cm com o mesmo texto. A malha e os resultados seguem a
    // seção guardada: nova malha, resultados invalidados.
    void secaoMudaComOMesmoTexto() {
        // 2,0015 m is 200.15 cm, which rounds to "2,00" when shown. The text alone therefore
        // cannot tell whether the section has changed.
        abrir();
        preencher("Ehl=2,0015");
        confirmar();
        QCOMPARE(amb->ctx.projeto.hl, std::string("2,00"));
        QCOMPARE(amb->ctx.projeto.secao.hl, 200.15);
        amb->botao("Tcal")->click();
        // The calculation opens its own window, which has to be left through Bvoltar before the
        // main buttons are checked.
        QTest::mouseClick(AmbientePrincipal::janela<QWidget>("Fcalcular")->findChild<QPushButton*>("Bvoltar"),
                          Qt::LeftButton);
        QVERIFY(amb->botao("Tdes")->isEnabled());
        // Nothing is typed: the field reloads the rounded "2,00", so confirming it turns 200.15 cm
        // into 200 cm.
        abrir();
        confirmar();
        QCOMPARE(amb->ctx.projeto.secao.hl, 200.0);
        // A second mesh is generated from the stored section and compared by its y coordinates,
        // which shows that the project's model was rebuilt and does not keep the 200.15 cm height.
        TModelo fresca;
        GerarMalha(fresca, amb->ctx.projeto.secao, amb->ctx.projeto.compMaxElemento);
        QCOMPARE(amb->ctx.modelo.yNo, fresca.yNo);
        QVERIFY(!amb->botao("Tdes")->isEnabled());
        QVERIFY(amb->botao("Tcal")->isEnabled());
    }

    void resultadosMantidosSemMudanca() {
        abrir();
        confirmar();
        amb->botao("Tcal")->click();
        auto* calc = AmbientePrincipal::janela<QWidget>("Fcalcular");
        QTest::mouseClick(calc->findChild<QPushButton*>("Bvoltar"), Qt::LeftButton);
        // The test does not assume that the calculation produced results; it records the state and
        // requires the unchanged confirmation to preserve it, with Tcal always the opposite of
        // Tres.
        const bool comResultados = amb->botao("Tres")->isEnabled();
        abrir();
        confirmar();
        QCOMPARE(amb->botao("Tres")->isEnabled(), comResultados);
        QCOMPARE(amb->botao("Tcal")->isEnabled(), !comResultados);
    }

    void tratadoresDasOpcoes() {
        abrir();
        auto* lmh = dlg->findChild<QLabel*>("Lmh");
        auto* lep = dlg->findChild<QLabel*>("Lep");
        auto* imagem = dlg->findChild<QLabel*>("Image1");
        QVERIFY(!campo("Emv")->isEnabled());
        QVERIFY(!imagem->pixmap().isNull()); // scon.bmp
        // The image is saved before the option changes, since the label then shows another figure
        // and the two must differ.
        const QImage constante = imagem->pixmap().toImage();
        radio("Radio2")->click();
        QCOMPARE(lmh->text(), QString("mh =                Mísula horizontal (cm)"));
        QCOMPARE(lep->text(), QString("hp =                Espessura da parede (cm)"));
        QVERIFY(campo("Emv")->isEnabled() && campo("Eeb")->isEnabled());
        QVERIFY(imagem->pixmap().toImage() != constante); // svar.bmp
        radio("Radio1")->click();
        QCOMPARE(lmh->text(), QString("m   =                Mísula (cm)"));
        QCOMPARE(lep->text(), QString("h   =                Espessura (cm)"));
        QVERIFY(!campo("Eeb")->isEnabled());

        QVERIFY(!campo("Elargcan")->isEnabled());
        // Choosing the user length both enables the field and moves the focus to it, so typing can
        // start at once.
        radio("Radio5")->click();
        QVERIFY(campo("Elargcan")->isEnabled());
        QCOMPARE(dlg->focusWidget(), campo("Elargcan"));
        radio("Radio3")->click();
        QVERIFY(!campo("Elargcan")->isEnabled());
        QCOMPARE(campo("Elargcan")->text(), QString("2,00")); // o texto fica
    }

    void semFiguras() {
        // The new environment is built before the old one is destroyed by the assignment, which
        // leaves dlg dangling until the next line looks it up again. Without figures the label
        // stays empty, but the options must still work.
        amb = std::make_unique<AmbientePrincipal>(false);
        dlg = amb->achar<TFgeometria>("Fgeometria");
        abrir();
        radio("Radio2")->click();
        QVERIFY(dlg->findChild<QLabel*>("Image1")->pixmap().isNull());
    }

    // Cada tecla refaz o esboço com o texto do campo; um valor ilegível ou uma seção impossível
    // deixam o último esboço esmaecido e a frase do que falta, sem tocar no que foi digitado.
    // Nada chega ao projeto nem à pilha de desfazer antes do Confirma, e Enter ainda confirma.
    void esbocoAcompanhaODigitado() {
        abrir();
        auto* esboco = dlg->findChild<TVistaEsboco*>("Esboco");
        auto* frase = dlg->findChild<QLabel*>("Lesboco");
        QVERIFY(esboco && frase);
        QUndoStack* pilha = amb->principal->pilhaDesfazer();
        const TProjeto antes = amb->ctx.projeto;
        const int passos = pilha->count();
        // In a constant section h appears twice, once for each thickness drawn, and a single m
        // stands for both haunches.
        QCOMPARE(textosDoEsboco(),
                 QStringList({"bl = 3,00 m", "h = 15 cm", "hl = 2,00 m", "h = 15 cm", "m = 15 cm"}));
        // The points are copied because the drawing is replaced on later keystrokes, and the
        // comparison needs the default outline.
        const std::vector<TPonto> contornoPadrao = esboco->desenho().primitivas.front().pontos;

        // The sketch shows the text as typed, so the label reads "2,4" and not "2,40";
        // normalization happens only on confirmation.
        preencher("Ebl=2,4;Radio2;Emv=10;Eeb=25");
        QCOMPARE(textosDoEsboco(), QStringList({"bl = 2,4 m", "hp = 15 cm", "hl = 2,00 m", "hb = 25 cm",
                                                "mh = 15 cm", "mv = 10 cm"}));
        QVERIFY(esboco->desenho().primitivas.front().pontos != contornoPadrao);
        QVERIFY(!esboco->esmaecido());
        QVERIFY(frase->text().isEmpty());

        const QStringList valido = textosDoEsboco();
        // The rows run in sequence on the same open dialog, with Radio2 still marked. The second
        // fails because 0,2 m is 20 cm, less than 2 × 15 = 30. The third first restores 2,4, so
        // the valid sketch is drawn again, and then a wall of 14 cm is refused.
        const struct {
            const char* roteiro;
            const char* digitado;
            QString frase;
        } recusas[] = {
            {"Ebl=,", ",", "Geometria incompleta: Entre com um valor para a Largura Livre."},
            {"Ebl=0,2", "0,2",
             "Geometria inválida: A Largura livre deverá ser maior do que duas vezes a Mísula horizontal."},
            {"Ebl=2,4;Eep=14", "2,4",
             "Geometria inválida: A espessura da parede deverá ser maior ou igual a 15 cm."},
        };
        for (const auto& r : recusas) {
            preencher(r.roteiro);
            // The script is passed as the failure text, so a failing row can be identified inside
            // the loop.
            QVERIFY2(esboco->esmaecido(), r.roteiro);
            QCOMPARE(textosDoEsboco(), valido);
            QCOMPARE(frase->text(), r.frase);
            QCOMPARE(campo("Ebl")->text(), QString(r.digitado));
        }
        QVERIFY(amb->ctx.projeto == antes);
        QCOMPARE(pilha->count(), passos);

        cancelar();
        QVERIFY(amb->ctx.projeto == antes);
        QCOMPARE(pilha->count(), passos);
        // Reopening must also clear the faded state left by the refused values, not just restore
        // the field texts.
        abrir();
        QVERIFY(!esboco->esmaecido());
        QCOMPARE(textosDoEsboco().first(), QString("bl = 3,00 m"));

        preencher("Ebl=2,4");
        // Enter goes to the field itself, not to the button, and must confirm once: the text
        // becomes "2,40" and the stack gains exactly one step.
        QTest::keyClick(campo("Ebl"), Qt::Key_Return);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(amb->ctx.projeto.bl, std::string("2,40"));
        QCOMPARE(pilha->count(), passos + 1);
    }

    // Typed and pasted text are separate columns because they follow different rules: typing is
    // filtered key by key, while a paste is accepted or refused as a whole.
    void filtrosDeTeclas_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("ponto vira vírgula") << "Ebl"
                                            << "2.5"
                                            << ""
                                            << "2,5";
        // Only the second comma is dropped, and the digit after it is kept, so "2,5,1" ends as
        // "2,51".
        QTest::newRow("segunda vírgula ignorada") << "Ehl"
                                                  << "2,5,1"
                                                  << ""
                                                  << "2,51";
        QTest::newRow("letras descartadas") << "Ebl"
                                            << "a1b"
                                            << ""
                                            << "1";
        // Whole-number fields drop the separator and keep the digits, so "1,5" typed here becomes
        // 15.
        QTest::newRow("vírgula em Emh ignorada") << "Emh"
                                                 << "1,5"
                                                 << ""
                                                 << "15";
        QTest::newRow("ponto em Eep ignorado") << "Eep"
                                               << "2.0"
                                               << ""
                                               << "20";
        // Um texto colado nunca é filtrado aos pedaços, o que mudaria o valor sem aviso
        // ("1,5 cm" virava 15, ",,5.3" virava 0,53): o que não cabe é recusado inteiro.
        QTest::newRow("colado decimal com lixo recusado") << "Ebl"
                                                          << ""
                                                          << "1.2.3x"
                                                          << "";
        QTest::newRow("colado com dois separadores recusado") << "Ebl"
                                                              << ""
                                                              << ",,5.3"
                                                              << "";
        QTest::newRow("colado inteiro com lixo recusado") << "Emv"
                                                          << ""
                                                          << "1,5 cm"
                                                          << "";
        // Surrounding spaces are trimmed and the point becomes a comma before the paste is judged,
        // so it is accepted.
        QTest::newRow("colado decimal com ponto") << "Ebl"
                                                  << ""
                                                  << " 1.25 "
                                                  << "1,25";
        QTest::newRow("colado inteiro") << "Emv"
                                        << ""
                                        << "15"
                                        << "15";
        // The paste has two separators and is refused, and the "2" typed before it must survive.
        QTest::newRow("colado recusado deixa o que havia") << "Ehl"
                                                           << "2"
                                                           << ",5.3"
                                                           << "2";
        QTest::newRow("Elargcan sem filtro") << "Elargcan"
                                             << "1.5"
                                             << ""
                                             << "1.5";
    }
    void filtrosDeTeclas() {
        QFETCH(QString, nome);
        QFETCH(QString, digitado);
        QFETCH(QString, colado);
        QFETCH(QString, esperado);
        abrir();
        // Both options are set first so that Emv and Elargcan are enabled when their rows use
        // them.
        radio("Radio2")->click();
        radio("Radio5")->click();
        QLineEdit* e = campo(nome.toLatin1());
        e->clear();
        QTest::keyClicks(e, digitado);
        // Inserting at the cursor stands in for a paste: it delivers the text in one piece, after
        // whatever was typed.
        if (!colado.isEmpty()) e->insert(colado);
        QCOMPARE(e->text(), esperado);
    }
};

QTEST_MAIN(Geometria)
#include "Geometria.moc"
