// Diálogo "Critério de Projeto" dirigido pelos seus próprios controles.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "arquivos/ArquivoProjeto.h"
#include "telas/Contexto.h"
#include "telas/InteracaoTeste.h"
#include "telas/TFcriterio.h"

using namespace tervo;

namespace {

// Builds a fresh project, context and dialog for one test, so no state carries over between tests
// or data rows. Edits go through the dialog's real widgets, looked up by object name. The outcome
// is then read in three places: the messages collected by interacao, the project held in ctx, and
// the number of valoresAlterados signals caught by the spy.
struct Ambiente {
    // The order of these four members matters, because each one is built from an earlier one: ctx
    // takes interacao, dlg takes ctx and the spy connects to dlg. Destruction runs in reverse, so
    // the dialog goes away before the context it was given.
    InteracaoTeste interacao;
    TContexto ctx{interacao};
    TFcriterio dlg{ctx};
    QSignalSpy alterados{&dlg, &DialogoEntrada::valoresAlterados};

    // Finds a child of the dialog by type and object name. A wrong name or type aborts the whole
    // run through qFatal, which is why callers use the pointer without testing it.
    template <class T> T* w(const char* nome) {
        T* c = dlg.findChild<T*>(QLatin1String(nome));
        if (!c) qFatal("controle %s ausente", nome);
        return c;
    }
    QLineEdit* e(const char* nome) { return w<QLineEdit>(nome); }
    // Empties the field and then sends one key event per character, so whatever the field does
    // with keystrokes takes part in the test. An empty texto sends no keys and leaves the field
    // blank, which is how the rows for empty fields work.
    void digitar(const char* nome, const QString& texto) {
        e(nome)->clear();
        QTest::keyClicks(e(nome), texto);
    }
    void confirma() { QTest::mouseClick(w<QPushButton>("Button1"), Qt::LeftButton); }
    void cancela() { QTest::mouseClick(w<QPushButton>("Button2"), Qt::LeftButton); }
    // Asks the dialog, not the application, for its focus widget. Qt remembers the last child
    // given focus even when the window is not active, so the focus checks do not depend on the
    // window manager.
    QString foco() const { return dlg.focusWidget() ? dlg.focusWidget()->objectName() : QString(); }
};

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which supply the rows
// for the slot of the same name. Tests declare their own Ambiente, so they can run alone or in any
// order.
class CriterioDialogo : public QObject {
    Q_OBJECT
  private slots:
    void recusas_data();
    void recusas();
    void aceitosNormalizados_data();
    void aceitosNormalizados();
    void ecAutomaticoSegueFckConfirmado();
    void checkBoxEcSemFck();
    void moduloReacaoOpcoes();
    void deteccaoDeMudanca();
    void cancelaDepoisDeRecusaRestaura();
    void altF4ConfirmaEFiltroDecimal();
    void criteriosDaNormaNasListas();
    void modoDoDimensionamentoPeloArquivo();
    void criteriosDoModoRecusados_data();
    void criteriosDoModoRecusados();
};

void CriterioDialogo::recusas_data() {
    QTest::addColumn<QString>("preparo");       // "kr" = módulo do usuário, "ec" = Ec manual
    // The list is flat: even positions hold object names and odd positions hold the text typed
    // there. Fields that are not listed keep the values of a new project, which must be valid or
    // another message would come first.
    QTest::addColumn<QStringList>("digitados"); // pares campo, texto
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("foco");

    // With two empty fields only the first one in the dialog's checking order is reported, so
    // exactly one message is expected.
    QTest::newRow("fck vazio antes do gamaC vazio")
        << "" << QStringList{"Efck", "", "EgamaC", ""}
        << "Entre com um valor para a resistência característica do concreto."
        << "Efck";
    QTest::newRow("vírgula sozinha conta como vazio")
        << "" << QStringList{"EgamaY", ","} << "Entre com um valor para o peso específico do aço."
        << "EgamaY";
    // A fck of 10 is below the 15,00 minimum, yet the empty Edabliu is the one reported: the
    // search for empty fields covers the fields before limits are compared.
    QTest::newRow("vazios antes dos limites") << "" << QStringList{"Efck", "10", "Edabliu", ""}
                                              << "Entre com um valor para a abertura máxima de fissura."
                                              << "Edabliu";
    QTest::newRow("fck 14,99")
        << "" << QStringList{"Efck", "14,99"}
        << "A resistência característica do concreto deverá ser maior ou igual a 15,00 MPa."
        << "Efck";
    // The limit itself is refused: 7,5 equals the 7,50 cm shown in the message, and the cover has
    // to be strictly smaller.
    QTest::newRow("cobrimento sem altura útil")
        << "" << QStringList{"Ecbr", "7,5"}
        << "O cobrimento deverá ser menor do que a metade da menor espessura da seção (7,50 cm)."
        << "Ecbr";
    QTest::newRow("gamaC 0") << "" << QStringList{"EgamaC", "0"}
                             << "O peso específico do concreto deverá ser maior que zero."
                             << "EgamaC";
    // Nothing needs typing here, because unticking CheckBox1 already leaves Eela empty and
    // editable.
    QTest::newRow("Ec manual vazio") << "ec" << QStringList{}
                                     << "Entre com o Módulo de Deformação Longitudinal."
                                     << "Eela";
    QTest::newRow("Ec manual 0") << "ec" << QStringList{"Eela", "0"}
                                 << "O Módulo de Deformação Longitudinal deverá ser maior que zero."
                                 << "Eela";
    // Choosing RadioButton4 clears EapoB, so the preparation alone produces the empty field.
    QTest::newRow("kr do usuário vazio") << "kr" << QStringList{} << "Entre com o módulo de reção do solo."
                                         << "EapoB";
    QTest::newRow("kr do usuário 0") << "kr" << QStringList{"EapoB", "0"}
                                     << "O módulo de reção do solo deverá ser maior que zero."
                                     << "EapoB";
    QTest::newRow("variação abaixo vazia")
        << "" << QStringList{"Eab", ""} << "Entre com um valor para a variação (abaixo) das barras ."
        << "Eab";
    QTest::newRow("variação acima 0")
        << "" << QStringList{"Eac", "0"} << "A variação (acima) das barras deverá ser maior que zero."
        << "Eac";
    // The coefficient has an inclusive lower limit: 0,99 is the nearest two-decimal value below
    // 1,00, while 1,00 itself passes in aceitosNormalizados.
    QTest::newRow("gamac 0,99") << "" << QStringList{"EcoefC", "0,99"}
                                << "O coeficiente de ponderação do concreto deverá ser maior ou igual a 1,00."
                                << "EcoefC";
    // Both values are below 1,00 and ELUag is typed first, but Epp is reported. The order of the
    // checks belongs to the dialog and does not follow the order of typing.
    QTest::newRow("gAgua 0,5 depois de gPP 0,9")
        << "" << QStringList{"ELUag", "0,5", "Epp", "0,9"}
        << "O coeficiente de ponderação do peso próprio deverá ser maior ou igual a 1,00."
        << "Epp";
    QTest::newRow("ancoragem 0") << "" << QStringList{"Edit1", "0"}
                                 << "O comprimento de ancoragem deverá ser maior que zero."
                                 << "Edit1";
    // Achado pelo uso aleatório: as regras valem sobre o valor de 2 casas que seria
    // guardado ("0,00"), que o leitor de projetos recusaria.
    QTest::newRow("cobrimento 0,001")
        << "" << QStringList{"Ecbr", "0,001"} << "O cobrimento deverá ser maior que zero."
        << "Ecbr";
    QTest::newRow("gamaC 0,004") << "" << QStringList{"EgamaC", "0,004"}
                                 << "O peso específico do concreto deverá ser maior que zero."
                                 << "EgamaC";
    // One hundredth above the inclusive upper limit of 1,00, the smallest excess that survives
    // rounding to two decimals.
    QTest::newRow("ψ1 da sobrecarga acima de 1") << "" << QStringList{"EpsiCarga", "1,01"}
                                                 << "O fator ψ1 da sobrecarga deverá estar entre 0,00 e 1,00."
                                                 << "EpsiCarga";
    QTest::newRow("ψ1 da água vazio")
        << "" << QStringList{"EpsiAgua", ""} << "Entre com um valor para o fator ψ1 da água."
        << "EpsiAgua";
    QTest::newRow("Δc 21") << "" << QStringList{"EdeltaC", "21"}
                           << "A tolerância Δc do cobrimento deverá estar entre 0 e 20 mm."
                           << "EdeltaC";
    QTest::newRow("wmax 0") << "" << QStringList{"Edabliu", "0"}
                            << "A abertura máxima de fissura deverá ser maior que zero."
                            << "Edabliu";
}

// Checks that a refusal is complete: a single message, focus on the offending field, the dialog
// still open, the project equal to its earlier copy and no change signal.
void CriterioDialogo::recusas() {
    QFETCH(QString, preparo);
    QFETCH(QStringList, digitados);
    QFETCH(QString, mensagem);
    QFETCH(QString, foco);
    Ambiente a;
    const TProjeto antes = a.ctx.projeto;
    a.dlg.show();
    // The option has to be clicked before typing, since EapoB and Eela are disabled until the user
    // takes them over.
    if (preparo == "kr") a.w<QRadioButton>("RadioButton4")->click();
    if (preparo == "ec") a.w<QCheckBox>("CheckBox1")->click();
    // Steps through the name and text pairs. Testing k + 1 keeps the second index inside the list,
    // and an empty list simply skips the loop.
    for (int k = 0; k + 1 < digitados.size(); k += 2)
        a.digitar(digitados[k].toLatin1().constData(), digitados[k + 1]);
    a.confirma();
    // Comparing the whole list also proves that no second message followed the first.
    QCOMPARE(a.interacao.mensagens, QStringList{mensagem});
    QCOMPARE(a.foco(), foco);
    QVERIFY(a.dlg.isVisible());
    QCOMPARE(a.dlg.confirmado, 0);
    QVERIFY(a.ctx.projeto == antes);
    QCOMPARE(a.alterados.count(), 0);
}

// Each row needs a value different from the one in a new project, because the test expects one
// change signal. A fck of 30, for instance, would count as unchanged.
void CriterioDialogo::aceitosNormalizados_data() {
    QTest::addColumn<bool>("krUsuario");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("gravado");

    QTest::newRow("fck 15 passa") << false << "Efck"
                                  << "15"
                                  << "15,00";
    QTest::newRow("coeficiente 1,00 passa") << false << "EcoefA"
                                            << "1"
                                            << "1,00";
    // At four decimals 0,00004 would become 0,0000, so a positive entry is raised to the smallest
    // value that can be stored, 0,0001.
    QTest::newRow("kr 0,00004 sobe a 0,0001") << true << "EapoB"
                                              << "0,00004"
                                              << "0,0001";
    QTest::newRow("kr com 4 casas") << true << "EapoB"
                                    << "12,3"
                                    << "12,3000";
    // Unlike the two-decimal fields, this one is not padded: 0,3 stays 0,3 and does not become
    // 0,30.
    QTest::newRow("wmax fica como digitado") << false << "Edabliu"
                                             << "0,3"
                                             << "0,3";
    QTest::newRow("cobrimento arredonda") << false << "Ecbr"
                                          << "2,345"
                                          << "2,35";
    QTest::newRow("ψ1 com 2 casas") << false << "EpsiCarga"
                                    << "0,7"
                                    << "0,70";
    // Zeros after the comma are dropped, so 5,0 is stored as 5.
    QTest::newRow("Δc sem zeros") << false << "EdeltaC"
                                  << "5,0"
                                  << "5";
}

// Confirms one accepted entry and checks that the normalized text appears both in the field and in
// the project, with a single change signal.
void CriterioDialogo::aceitosNormalizados() {
    QFETCH(bool, krUsuario);
    QFETCH(QString, campo);
    QFETCH(QString, texto);
    QFETCH(QString, gravado);
    Ambiente a;
    a.dlg.show();
    if (krUsuario) a.w<QRadioButton>("RadioButton4")->click();
    a.digitar(campo.toLatin1().constData(), texto);
    a.confirma();
    QVERIFY2(a.interacao.mensagens.isEmpty(), qPrintable(a.interacao.mensagens.join('|')));
    QVERIFY(!a.dlg.isVisible());
    QCOMPARE(a.e(campo.toLatin1().constData())->text(), gravado);
    const TProjeto& p = a.ctx.projeto;
    // The stored value is looked for among these project fields, so a new row that writes to a
    // different field needs that field added here.
    const std::string valores[] = {p.fck,        p.gamas,          p.kr,         p.wmax,
                                   p.cobrimento, p.normaPsi1Carga, p.normaDeltaC};
    QVERIFY(std::find(std::begin(valores), std::end(valores), gravado.toStdString()) != std::end(valores));
    QCOMPARE(a.alterados.count(), 1);
}

void CriterioDialogo::ecAutomaticoSegueFckConfirmado() {
    struct Caso {
        const char* fck;
        const char* Ec;
    };
    // The expected values follow 4760 times the square root of fck: for 25, 4760 × 5 = 23800,00.
    // The last case shows that fck is rounded first: 30,004 becomes 30,00 and gives 26071,59,
    // whereas the unrounded value would give about 26073,33.
    for (const Caso c : {Caso{"25", "23800,00"}, Caso{"15", "18435,40"}, Caso{"30,004", "26071,59"}}) {
        Ambiente a;
        a.dlg.show();
        a.digitar("Efck", QString::fromLatin1(c.fck));
        a.confirma();
        QVERIFY(!a.dlg.isVisible());
        QCOMPARE(QString::fromStdString(a.ctx.projeto.Ec), QString::fromLatin1(c.Ec));
        QVERIFY(a.ctx.projeto.EcAutomatico);
    }
}

// Follows the automatic Ec box through unticking, ticking without a fck, and ticking again once
// fck is filled in.
void CriterioDialogo::checkBoxEcSemFck() {
    Ambiente a;
    a.dlg.show();
    auto* caixa = a.w<QCheckBox>("CheckBox1");
    caixa->click(); // desmarca: Ec editável, vazio e com o foco
    QVERIFY(a.e("Eela")->isEnabled());
    QCOMPARE(a.e("Eela")->text(), QString());
    QCOMPARE(a.foco(), QString("Eela"));
    a.digitar("Eela", "21000");
    a.digitar("Efck", "");
    caixa->click(); // marca sem fck
    QCOMPARE(a.interacao.mensagens,
             QStringList{"Entre com um valor para a resistência característica do concreto."});
    // The box stays ticked although nothing could be calculated, and Eela keeps the typed 21000
    // until a later tick finds a fck.
    QVERIFY(caixa->isChecked());
    QCOMPARE(a.e("Eela")->text(), QString("21000"));
    QCOMPARE(a.foco(), QString("Efck"));
    a.digitar("Efck", "30");
    // The box is already ticked, so it takes one click to untick it and a second to tick it again
    // and trigger the calculation with fck 30.
    caixa->click();
    caixa->click();
    QCOMPARE(a.e("Eela")->text(), QString("26071,59"));
    QVERIFY(!a.e("Eela")->isEnabled());
}

void CriterioDialogo::moduloReacaoOpcoes() {
    Ambiente a;
    a.dlg.show();
    // RadioButton1 is the option of a new project, so it comes last, when clicking it is a real
    // change. It follows RadioButton4 to show that a fixed option fills the emptied field and
    // disables it again.
    const struct {
        const char* botao;
        const char* kr;
        bool editavel;
    } casos[] = {{"RadioButton2", "25,0000", false},
                 {"RadioButton3", "55,0000", false},
                 {"RadioButton4", "", true},
                 {"RadioButton1", "15,0000", false}};
    for (const auto& c : casos) {
        a.w<QRadioButton>(c.botao)->click();
        QCOMPARE(a.e("EapoB")->text(), QString::fromLatin1(c.kr));
        QCOMPARE(a.e("EapoB")->isEnabled(), c.editavel);
    }
    a.w<QRadioButton>("RadioButton3")->click();
    a.confirma();
    QCOMPARE(a.ctx.projeto.krOpcao, TModuloReacao::alta);
    QCOMPARE(QString::fromStdString(a.ctx.projeto.kr), QString("55,0000"));
    // Five options were clicked, but the signal comes once, on confirmation.
    QCOMPARE(a.alterados.count(), 1);
}

// The same dialog is confirmed three times and the spy is never cleared, so the expected counts
// are running totals: 0, then 1, then still 1.
void CriterioDialogo::deteccaoDeMudanca() {
    Ambiente a;
    // Redigitar o mesmo valor em outra forma não é mudança.
    a.dlg.show();
    a.digitar("Efck", "30");
    a.digitar("Epp", "1,3");
    a.confirma();
    QVERIFY(!a.dlg.isVisible());
    QCOMPARE(a.alterados.count(), 0);
    QCOMPARE(a.e("Efck")->text(), QString("30,00"));

    // A barra de rolagem é mudança, com o painel " cm" acompanhando.
    a.dlg.show();
    // The label and Ecef must follow the bar at once, before confirmation; the project receives
    // the 25 only when the dialog is confirmed.
    a.w<QScrollBar>("ScrollBar1")->setValue(25);
    QCOMPARE(a.w<QLabel>("Panel1")->text(), QString("25 cm"));
    QCOMPARE(a.e("Ecef")->text(), QString("25"));
    a.confirma();
    QCOMPARE(a.alterados.count(), 1);
    QCOMPARE(a.ctx.projeto.compMaxElemento, 25);

    // Passar pela opção do usuário e voltar à mesma opção não é mudança.
    a.dlg.show();
    a.w<QRadioButton>("RadioButton4")->click();
    a.w<QRadioButton>("RadioButton1")->click();
    a.confirma();
    // RadioButton4 emptied kr and RadioButton1 put 15,0000 back, so the values being confirmed
    // equal the stored ones and the total does not move.
    QCOMPARE(a.alterados.count(), 1);
}

// Changes a scroll bar, a radio button, a check box and a text field, has the confirmation
// refused, then cancels. Each control must return to the project's value, including the enabled
// state that depends on the options.
void CriterioDialogo::cancelaDepoisDeRecusaRestaura() {
    Ambiente a;
    const TProjeto antes = a.ctx.projeto;
    a.dlg.show();
    a.w<QScrollBar>("ScrollBar1")->setValue(7);
    a.w<QRadioButton>("RadioButton4")->click();
    a.w<QCheckBox>("CheckBox1")->click();
    a.digitar("EgamaC", "0");
    a.confirma();
    // EapoB and Eela are empty and EgamaC is zero at this point, so only the number of messages is
    // checked, not which one came up.
    QCOMPARE(a.interacao.mensagens.size(), 1);
    QVERIFY(a.dlg.isVisible());
    a.cancela();
    QVERIFY(!a.dlg.isVisible());
    QVERIFY(a.ctx.projeto == antes);
    QCOMPARE(a.alterados.count(), 0);
    QCOMPARE(a.w<QScrollBar>("ScrollBar1")->value(), 10);
    QCOMPARE(a.w<QLabel>("Panel1")->text(), QString("10 cm"));
    QVERIFY(a.w<QRadioButton>("RadioButton1")->isChecked());
    QCOMPARE(a.e("EapoB")->text(), QString("15,0000"));
    QVERIFY(!a.e("EapoB")->isEnabled());
    QVERIFY(a.w<QCheckBox>("CheckBox1")->isChecked());
    QCOMPARE(a.e("Eela")->text(), QString("26071,59"));
    QCOMPARE(a.e("EgamaC")->text(), QString("25,00"));
    // Reaberto, mostra o mesmo.
    a.dlg.show();
    QCOMPARE(a.e("EgamaC")->text(), QString("25,00"));
}

// Alt+F4 takes the same path as the confirm button: it refuses invalid data and keeps the dialog
// open, or stores the data and closes.
void CriterioDialogo::altF4ConfirmaEFiltroDecimal() {
    Ambiente a;
    a.dlg.show();
    a.e("Efck")->clear();
    // The letter is dropped, the point becomes a comma and the second separator is ignored: 3, 5,
    // comma, 5, 2 gives 35,52. Had the point been dropped instead, the result would be 355,2.
    QTest::keyClicks(a.e("Efck"), "3a5.5,2");
    QCOMPARE(a.e("Efck")->text(), QString("35,52"));
    a.digitar("EgamaC", "0");
    QTest::keyClick(a.e("EgamaC"), Qt::Key_F4, Qt::AltModifier);
    QCOMPARE(a.interacao.mensagens, QStringList{"O peso específico do concreto deverá ser maior que zero."});
    QVERIFY(a.dlg.isVisible());
    a.digitar("EgamaC", "24");
    QTest::keyClick(a.e("EgamaC"), Qt::Key_F4, Qt::AltModifier);
    QVERIFY(!a.dlg.isVisible());
    // Checking fck proves that closing this way stored the data; a cancel would also have hidden
    // the dialog.
    QCOMPARE(QString::fromStdString(a.ctx.projeto.fck), QString("35,52"));
}

// A superfície do fio e a classe de agressividade: carregadas do projeto e gravadas nele;
// os padrões (entalhado, II) num projeto novo.
void CriterioDialogo::criteriosDaNormaNasListas() {
    Ambiente a;
    QCOMPARE(a.w<QComboBox>("EsuperficieFio")->currentText(), QStringLiteral("entalhado"));
    QCOMPARE(a.w<QComboBox>("Ecaa")->currentText(), QStringLiteral("II"));
    a.dlg.show();
    a.w<QComboBox>("EsuperficieFio")->setCurrentIndex(0);
    a.w<QComboBox>("Ecaa")->setCurrentIndex(3);
    a.confirma();
    QVERIFY(!a.dlg.isVisible());
    QCOMPARE(a.ctx.projeto.normaSuperficieFio, std::string("nervurado"));
    QCOMPARE(a.ctx.projeto.normaCaa, std::string("IV"));
    Ambiente b;
    b.ctx.projeto.normaSuperficieFio = "liso";
    b.ctx.projeto.normaCaa = "III";
    // b.dlg was built before the project was changed, so a second dialog is created on the same
    // context. It is never shown, which means its constructor alone must load the lists.
    TFcriterio outro{b.ctx};
    QCOMPARE(outro.findChild<QComboBox*>("EsuperficieFio")->currentText(), QStringLiteral("liso"));
    QCOMPARE(outro.findChild<QComboBox*>("Ecaa")->currentText(), QStringLiteral("III"));
}

// A escolha do modo e os critérios da busca vão ao projeto, ao arquivo e voltam ao diálogo
// aberto com o projeto lido; o padrão ("Critérios do programa", sem espessura máxima) abre
// como sempre.
void CriterioDialogo::modoDoDimensionamentoPeloArquivo() {
    Ambiente a;
    auto* modo = a.w<QComboBox>("Edimensionamento");
    QCOMPARE(modo->currentText(), QStringLiteral("Critérios do programa"));
    QCOMPARE(a.e("EespessuraMaxima")->text(), QString());
    QCOMPARE(a.e("EpassoEspessura")->text(), QStringLiteral("1"));
    a.dlg.show();
    modo->setCurrentIndex(1);
    QCOMPARE(modo->currentText(), QStringLiteral("NBR 6118 (todas as verificações)"));
    a.digitar("EespessuraMaxima", "30");
    a.digitar("EpassoEspessura", "5");
    // Set as a whole, without key events, so this step tests how the text is read and stored, not
    // how it is typed.
    a.e("EclassesConcreto")->setText(QStringLiteral("35=185,00;40=200,00"));
    a.confirma();
    QVERIFY(!a.dlg.isVisible());
    // The project stores a short keyword for the mode, not the text or index of the list.
    QCOMPARE(a.ctx.projeto.modo, std::string("norma"));
    QCOMPARE(a.ctx.projeto.espessuraMaxima, std::string("30"));
    QCOMPARE(a.ctx.projeto.passoEspessura, std::string("5"));
    QCOMPARE(a.ctx.projeto.classesConcreto, std::string("35=185,00;40=200,00"));

    QTemporaryDir pasta;
    const std::string caminho = pasta.filePath(QStringLiteral("modo.tvo")).toStdString();
    // An empty string means the file was written; any other text makes the comparison fail and
    // shows up in the test output.
    QCOMPARE(GravarProjeto(caminho, a.ctx.projeto, a.ctx.escolhas), std::string());
    // Reading is given a default TProjeto instead of the one just saved, so the values compared
    // below cannot come from a's project.
    const TLeituraProjeto lido = LerProjeto(caminho, TProjeto{}, a.ctx.cfg.solos);
    QVERIFY2(lido.ok, lido.mensagem.c_str());
    QCOMPARE(lido.projeto.modo, std::string("norma"));
    QCOMPARE(lido.projeto.espessuraMaxima, std::string("30"));
    QCOMPARE(lido.projeto.passoEspessura, std::string("5"));
    QCOMPARE(lido.projeto.classesConcreto, std::string("35=185,00;40=200,00"));

    Ambiente b;
    b.ctx.projeto = lido.projeto;
    TFcriterio reaberto{b.ctx};
    QCOMPARE(reaberto.findChild<QComboBox*>("Edimensionamento")->currentIndex(), 1);
    QCOMPARE(reaberto.findChild<QLineEdit*>("EespessuraMaxima")->text(), QStringLiteral("30"));
    QCOMPARE(reaberto.findChild<QLineEdit*>("EpassoEspessura")->text(), QStringLiteral("5"));
    QCOMPARE(reaberto.findChild<QLineEdit*>("EclassesConcreto")->text(),
             QStringLiteral("35=185,00;40=200,00"));
}

// Valores que o leitor recusaria não passam do diálogo: mensagem, foco no campo e o projeto
// como estava.
void CriterioDialogo::criteriosDoModoRecusados_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("espessura máxima abaixo de 15") << "EespessuraMaxima"
                                                   << "14";
    QTest::newRow("espessura máxima acima de 200") << "EespessuraMaxima"
                                                   << "201";
    QTest::newRow("passo zero") << "EpassoEspessura"
                                << "0";
    QTest::newRow("passo vazio") << "EpassoEspessura"
                                 << "";
    QTest::newRow("classe sem preço") << "EclassesConcreto"
                                      << "35";
    QTest::newRow("classe com lixo") << "EclassesConcreto"
                                     << "35=185,00;x";
}

void CriterioDialogo::criteriosDoModoRecusados() {
    QFETCH(QString, campo);
    QFETCH(QString, texto);
    Ambiente a;
    const TProjeto antes = a.ctx.projeto;
    a.dlg.show();
    // The mode is edited too, so the refusal leaves two pending changes, and neither may reach the
    // project.
    a.w<QComboBox>("Edimensionamento")->setCurrentIndex(1);
    // setText sends no key events, so text such as 35=185,00;x arrives intact and the refusal has
    // to come from the check made on confirmation.
    a.e(campo.toLatin1().constData())->setText(texto);
    a.confirma();
    QVERIFY(a.dlg.isVisible());
    QCOMPARE(a.interacao.mensagens.size(), 1);
    QCOMPARE(a.foco(), campo);
    QVERIFY(a.ctx.projeto == antes);
    a.cancela();
}

// Generates a main that creates the QApplication the widgets need and runs the test slots. The moc
// output is included after it because a class with Q_OBJECT declared in a .cpp file needs its
// generated code in the same unit.
QTEST_MAIN(CriterioDialogo)
#include "CriterioDialogo.moc"
