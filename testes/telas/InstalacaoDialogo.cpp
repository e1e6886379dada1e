// Diálogos "Solo" e "Adicionar Terreno" dirigidos pelos seus próprios controles.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "telas/Contexto.h"
#include "telas/InteracaoTeste.h"
#include "telas/TFadicionaterreno.h"
#include "telas/TFinstalacao.h"

using namespace tervo;

namespace {

// Each soil has a name, a specific weight and a friction angle, as text with a decimal comma. The
// tests rely on the order (positions 0 to 4) and on the five angles being different, so that a
// field filled from the wrong soil shows up.
std::vector<TSolo> CincoSolos() {
    return {{"Solo Padrão", "18,00", "30"},
            {"Argila", "17,00", "20"},
            {"Areia", "19,00", "35"},
            {"Silte", "18,50", "25"},
            {"Cascalho", "20,00", "40"}};
}

// The order of the members matters. ctx is built on interacao and the dialog on ctx, and members
// are destroyed in reverse, so the dialog goes away before the context it uses.
struct Ambiente {
    InteracaoTeste interacao;
    TContexto ctx{interacao};
    std::unique_ptr<TFinstalacao> dlg;
    std::unique_ptr<QSignalSpy> alterados;

    // soloDoProjeto counts from 0 like the combo box, while SelecionarSolo counts from 1, hence
    // the + 1: Ambiente a(4) passes 5 and the project gets "Cascalho", with solo equal to 4.
    explicit Ambiente(int soloDoProjeto = 0) {
        ctx.cfg.solos = CincoSolos();
        SelecionarSolo(ctx.projeto, ctx.cfg.solos, soloDoProjeto + 1);
        // Built only after the soils and the project's soil are set. Tests that change the project
        // afterwards do so before show().
        dlg = std::make_unique<TFinstalacao>(ctx);
        alterados = std::make_unique<QSignalSpy>(dlg.get(), &DialogoEntrada::valoresAlterados);
    }
    // Finds a control by object name, in the dialog or in the window given by em. A missing name
    // ends the program with that name in the message, instead of a crash on a null pointer at the
    // point of use.
    template <class T> T* w(const char* nome, QWidget* em = nullptr) {
        T* c = (em ? em : dlg.get())->findChild<T*>(QLatin1String(nome));
        if (!c) qFatal("controle %s ausente", nome);
        return c;
    }
    QLineEdit* e(const char* nome) { return w<QLineEdit>(nome); }
    QComboBox* combo() { return w<QComboBox>("Combo1"); }
    void escolher(int pos) {
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is emitted by hand to imitate a real choice.
        combo()->setCurrentIndex(pos);
        emit combo()->activated(pos);
    }
    void digitar(QLineEdit* campo, const QString& texto) {
        // keyClicks inserts into the text already there, so the field is emptied first. Real
        // keystrokes pass through the field's input filter, which setText would bypass.
        campo->clear();
        QTest::keyClicks(campo, texto);
    }
    void confirma() { QTest::mouseClick(w<QPushButton>("Button1"), Qt::LeftButton); }
    void cancela() { QTest::mouseClick(w<QPushButton>("Button2"), Qt::LeftButton); }
    // Asks the dialog for its own focus widget, which is known even when the window system has not
    // made the window active.
    QString foco() const { return dlg->focusWidget() ? dlg->focusWidget()->objectName() : QString(); }
    QStringList nomes() const {
        QStringList r;
        for (const TSolo& s : ctx.cfg.solos)
            r << QString::fromStdString(s.nome);
        return r;
    }
};

} // namespace

// Each case, and each row of the _data functions, starts from a new Ambiente, so soils added or
// removed in one do not reach the next.
class InstalacaoDialogo : public QObject {
    Q_OBJECT
  private slots:
    void inclinacao_data();
    void inclinacao();
    void kaKoDoSoloEscolhido();
    void figuraETerraplenagem();
    void removerPrimeiroRecusado();
    void removerTerceiroDeCincoSelecionaSegundo();
    void removerSoloDoProjeto();
    void adicionarSolo();
    void adicionarRecusas_data();
    void adicionarRecusas();
    void mudancaECancela();
};

void InstalacaoDialogo::inclinacao_data() {
    QTest::addColumn<QString>("sobrecarga");
    QTest::addColumn<int>("solo"); // posição na lista; ângulo 30, 20 ou 35
    QTest::addColumn<QString>("i");
    QTest::addColumn<QString>("mensagem"); // vazia: aceito

    const QString classe =
        "Não é permitido tráfego de veículos (classe 30 ou 45) com inclinação de terraplenagem "
        "maiores que 5%.";
    const QString atrito = "O ângulo de terraplenagem não pode ser maior que o ângulo de atrito do solo.";
    QTest::newRow("vazio") << "NAO" << 0 << ""
                           << "Entre com um valor para a inclinação da terraplenagem.";
    QTest::newRow("zero") << "NAO" << 0 << "0"
                          << "Para angulo de terraplenagem igual a zero, escolha a opção horizontal.";
    // The 5% limit itself is allowed; the next rows show that 6 is the first whole value refused
    // for classes 30 and 45.
    QTest::newRow("5 com classe 30") << "R30" << 0 << "5"
                                     << "";
    QTest::newRow("6 com classe 30") << "R30" << 0 << "6" << classe;
    QTest::newRow("6 com classe 45") << "R45" << 0 << "6" << classe;
    // The same 6 passes here: the 5% rule covers only classes 30 and 45.
    QTest::newRow("6 com eixo triplo") << "RET" << 0 << "6"
                                       << "";
    // Equality is accepted: 20 against the 20 degrees of "Argila". The next row, with 21, is
    // refused.
    QTest::newRow("igual ao atrito") << "NAO" << 1 << "20"
                                     << "";
    QTest::newRow("um grau acima do atrito") << "NAO" << 1 << "21" << atrito;
    // Breaks both rules, as 21 is above 5 and above the 20 degrees of "Argila". Only the class
    // message may appear, which fixes the order of the checks.
    QTest::newRow("classe antes do atrito") << "R45" << 1 << "21" << classe;
    // The project still has "Solo Padrão", with 30 degrees. 35 passes only if it is checked
    // against "Areia", just chosen in the combo box and not yet confirmed.
    QTest::newRow("atrito do solo escolhido agora") << "NAO" << 2 << "35"
                                                    << "";
}

void InstalacaoDialogo::inclinacao() {
    QFETCH(QString, sobrecarga);
    QFETCH(int, solo);
    QFETCH(QString, i);
    QFETCH(QString, mensagem);
    Ambiente a;
    a.ctx.projeto.tipoSobrecarga = sobrecarga.toStdString();
    a.dlg->show();
    a.escolher(solo);
    // The slope field is disabled while the horizontal option is selected, so the option has to
    // change before anything is typed.
    a.w<QRadioButton>("Radio2")->click();
    a.digitar(a.e("Einc"), i);
    a.confirma();
    if (mensagem.isEmpty()) {
        QVERIFY2(a.interacao.mensagens.isEmpty(), qPrintable(a.interacao.mensagens.join('|')));
        QVERIFY(!a.dlg->isVisible());
        QVERIFY(a.ctx.projeto.terraplenagemInclinada);
        QCOMPARE(QString::fromStdString(a.ctx.projeto.i), i);
        QCOMPARE(a.ctx.projeto.solo, solo);
        // Soil and slope may both change in one confirmation, yet a single signal is expected.
        QCOMPARE(a.alterados->count(), 1);
    } else {
        QCOMPARE(a.interacao.mensagens, QStringList{mensagem});
        QVERIFY(a.dlg->isVisible());
        QCOMPARE(a.foco(), QString("Einc"));
        // A refusal must leave the project as it was: the values are stored only after all the
        // checks pass.
        QVERIFY(!a.ctx.projeto.terraplenagemInclinada);
        QCOMPARE(a.alterados->count(), 0);
    }
}

void InstalacaoDialogo::kaKoDoSoloEscolhido() {
    Ambiente a;
    a.dlg->show();
    // The expected values follow from the angle: ko = 1 - sin(fi) and ka = (1 - sin(fi)) / (1 +
    // sin(fi)). For 30 degrees the sine is 0.5, so ko is 0.5000 and ka is 0.5 / 1.5 = 0.3333.
    // Position 0 comes last because it is selected on opening, and choosing it first would change
    // nothing.
    const struct {
        int pos;
        const char *gama, *fi, *ka, *ko;
    } casos[] = {{2, "19,00", "35", "0,2710", "0,4264"},
                 {1, "17,00", "20", "0,4903", "0,6580"},
                 {0, "18,00", "30", "0,3333", "0,5000"}};
    for (const auto& c : casos) {
        a.escolher(c.pos);
        QCOMPARE(a.e("EgamaS")->text(), QString::fromLatin1(c.gama));
        QCOMPARE(a.e("Efi")->text(), QString::fromLatin1(c.fi));
        QCOMPARE(a.e("Eka")->text(), QString::fromLatin1(c.ka));
        QCOMPARE(a.e("Eko")->text(), QString::fromLatin1(c.ko));
    }
    // The loop ended on position 0, the project's own soil; another one is chosen so that the
    // confirmation has a change to store.
    a.escolher(2);
    a.confirma();
    const TProjeto& p = a.ctx.projeto;
    QCOMPARE(p.solo, 2);
    QCOMPARE(QString::fromStdString(p.gamaS + " " + p.fi + " " + p.ka + " " + p.ko),
             QString("19,00 35 0,2710 0,4264"));
    QCOMPARE(a.alterados->count(), 1);
}

void InstalacaoDialogo::figuraETerraplenagem() {
    Ambiente a;
    a.dlg->show();
    auto* img = a.dlg->findChild<QWidget*>("Image1");
    // The name of the picture is kept in a property, so the test can tell which one is shown
    // without comparing pixels.
    QCOMPARE(img->property("figura").toString(), QString("soho.bmp"));
    QVERIFY(!a.e("Einc")->isEnabled());
    a.w<QRadioButton>("Radio2")->click();
    QCOMPARE(img->property("figura").toString(), QString("soin.bmp"));
    QVERIFY(a.e("Einc")->isEnabled());
    QCOMPARE(a.foco(), QString("Einc"));
    QTest::keyClicks(a.e("Einc"), ",.5a");
    QCOMPARE(a.e("Einc")->text(), QString("305")); // "30" já estava; só dígitos entram
    // The field still holds 305, far above the 30 degrees of "Solo Padrão". The confirmation below
    // passes because the slope is not checked with the horizontal option, and the project keeps
    // 30.
    a.w<QRadioButton>("Radio1")->click();
    QCOMPARE(img->property("figura").toString(), QString("soho.bmp"));
    QVERIFY(!a.e("Einc")->isEnabled());
    // Horizontal: o texto da inclinação volta ao da abertura e nada mudou.
    a.confirma();
    QVERIFY(!a.dlg->isVisible());
    QCOMPARE(QString::fromStdString(a.ctx.projeto.i), QString("30"));
    QCOMPARE(a.alterados->count(), 0);
}

void InstalacaoDialogo::removerPrimeiroRecusado() {
    Ambiente a;
    a.dlg->show();
    a.w<QToolButton>("SpeedButton3")->click();
    QCOMPARE(a.interacao.mensagens, QStringList{"Não é permitido excluir o \"Solo Padrão\"!"});
    // The refusal comes before the confirmation question, so no question may be recorded.
    QVERIFY(a.interacao.perguntas.isEmpty());
    QCOMPARE(a.ctx.cfg.solos.size(), size_t(5));
}

void InstalacaoDialogo::removerTerceiroDeCincoSelecionaSegundo() {
    Ambiente a;
    a.dlg->show();
    a.escolher(2);
    // Answers no to the question: the list and the selection must stay as they were.
    a.interacao.respostas = {false};
    a.w<QToolButton>("SpeedButton3")->click();
    QCOMPARE(a.interacao.perguntas, QStringList{"Deseja remover o solo \"Areia\"?"});
    QCOMPARE(a.ctx.cfg.solos.size(), size_t(5));
    QCOMPARE(a.combo()->currentIndex(), 2);

    a.interacao.respostas = {true};
    a.w<QToolButton>("SpeedButton3")->click();
    QCOMPARE(a.nomes(), (QStringList{"Solo Padrão", "Argila", "Silte", "Cascalho"}));
    QCOMPARE(a.combo()->count(), 4);
    // The selection moves to the soil before the removed one, from position 2 to 1, and not to
    // "Silte", which now takes position 2.
    QCOMPARE(a.combo()->currentIndex(), 1);
    QCOMPARE(a.combo()->currentText(), QString("Argila"));
    // The fields must follow the new selection, although no activated signal was sent for it.
    QCOMPARE(a.e("Efi")->text(), QString("20"));
    QCOMPARE(a.e("Eka")->text(), QString("0,4903"));
    // Cancela desfaz a remoção: a lista volta inteira, na ordem.
    a.cancela();
    QCOMPARE(a.ctx.cfg.solos.size(), size_t(5));
    QCOMPARE(a.nomes(), (QStringList{"Solo Padrão", "Argila", "Areia", "Silte", "Cascalho"}));
    // The soil of the project, at position 0, comes before the removed one, so its position does
    // not move.
    QCOMPARE(a.ctx.projeto.solo, 0);
    // Confirmada, a remoção fica.
    a.dlg->show();
    a.escolher(2);
    a.interacao.respostas = {true};
    a.w<QToolButton>("SpeedButton3")->click();
    // Returns to the project's own soil before confirming, so the removal is the only thing that
    // is kept.
    a.escolher(0);
    a.confirma();
    QCOMPARE(a.ctx.cfg.solos.size(), size_t(4));
    QCOMPARE(a.ctx.projeto.solo, 0);
}

void InstalacaoDialogo::removerSoloDoProjeto() {
    // Solo do projeto depois do removido: mesma terra, posição uma acima, nada invalidado.
    {
        Ambiente a(4);
        a.dlg->show();
        a.escolher(1);
        // No answer is queued here, and the test counts on the removal going ahead.
        a.w<QToolButton>("SpeedButton3")->click();
        // Nada muda no projeto antes da confirmação.
        QCOMPARE(a.ctx.projeto.solo, 4);
        // After "Argila" leaves, the list is "Solo Padrão", "Areia", "Silte", "Cascalho": the
        // project's soil is now at 3 instead of 4.
        a.escolher(3);
        a.confirma();
        QCOMPARE(a.ctx.projeto.solo, 3);
        QCOMPARE(QString::fromStdString(a.ctx.projeto.nomeSolo), QString("Cascalho"));
        // Only the position changed. The soil is the same, so the results remain valid and no
        // signal is sent.
        QCOMPARE(a.alterados->count(), 0);
    }
    // Removido e cancelado: a lista e o projeto voltam como eram.
    {
        Ambiente a(4);
        a.dlg->show();
        a.escolher(1);
        a.w<QToolButton>("SpeedButton3")->click();
        a.cancela();
        QCOMPARE(a.ctx.cfg.solos.size(), size_t(5));
        QCOMPARE(a.ctx.projeto.solo, 4);
        QCOMPARE(a.combo()->currentText(), QString("Cascalho"));
        QCOMPARE(a.alterados->count(), 0);
    }
    // O próprio solo do projeto removido: confirmado, o projeto passa ao anterior e os
    // resultados caem; cancelado, nada muda.
    {
        Ambiente a(2);
        a.dlg->show();
        // The dialog opens on the project's soil, "Areia", so the button removes it without a
        // choice in the combo box.
        a.w<QToolButton>("SpeedButton3")->click();
        // Removing the soil in use does not notify by itself; the signal waits for the
        // confirmation.
        QCOMPARE(a.alterados->count(), 0);
        a.confirma();
        QCOMPARE(a.alterados->count(), 1);
        // The project takes "Argila", the soil before the removed one, along with its angle of 20.
        QCOMPARE(a.ctx.projeto.solo, 1);
        QCOMPARE(QString::fromStdString(a.ctx.projeto.fi), QString("20"));
    }
    {
        Ambiente a(2);
        a.dlg->show();
        a.w<QToolButton>("SpeedButton3")->click();
        a.cancela();
        QCOMPARE(a.alterados->count(), 0);
        QCOMPARE(a.ctx.projeto.solo, 2);
        QCOMPARE(a.ctx.cfg.solos.size(), size_t(5));
        // The selection is restored too, although the dialog is already closed, so it does not
        // reopen on the wrong soil.
        QCOMPARE(a.combo()->currentText(), QString("Areia"));
    }
}

void InstalacaoDialogo::adicionarSolo() {
    Ambiente a;
    a.dlg->show();
    a.w<QToolButton>("SpeedButton2")->click();
    TFadicionaterreno* ad = a.dlg->adicionarTerreno();
    QVERIFY(ad->isVisible());
    QCOMPARE(ad->focusWidget()->objectName(), QString("Edit1"));
    a.digitar(a.w<QLineEdit>("Edit1", ad), "Areia fina");
    // Typed with a point on purpose: the soil must be stored as "17,45", with the comma used by
    // the rest of the list.
    a.digitar(a.w<QLineEdit>("Edit2", ad), "17.45");
    a.digitar(a.w<QLineEdit>("Edit3", ad), "33");
    QTest::mouseClick(a.w<QPushButton>("Confirma", ad), Qt::LeftButton);
    QVERIFY(!ad->isVisible());
    QCOMPARE(a.ctx.cfg.solos.size(), size_t(6));
    QVERIFY(a.ctx.cfg.solos.back() == (TSolo{"Areia fina", "17,45", "33"}));
    QCOMPARE(a.combo()->count(), 6);
    // The new soil goes to the end of the list, position 5, and becomes the selected one.
    QCOMPARE(a.combo()->currentIndex(), 5);
    QCOMPARE(a.e("EgamaS")->text(), QString("17,45"));
    QCOMPARE(a.e("Efi")->text(), QString("33"));

    // Reaberto, os campos estão vazios; Cancela não acrescenta nada.
    a.w<QToolButton>("SpeedButton2")->click();
    QCOMPARE(a.w<QLineEdit>("Edit1", ad)->text(), QString());
    // Something is typed before Cancela so that the last check proves the fields are emptied, and
    // not merely that they were never filled.
    a.digitar(a.w<QLineEdit>("Edit1", ad), "Outro");
    QTest::mouseClick(a.w<QPushButton>("Cancela", ad), Qt::LeftButton);
    QVERIFY(!ad->isVisible());
    QCOMPARE(a.ctx.cfg.solos.size(), size_t(6));
    QCOMPARE(a.w<QLineEdit>("Edit1", ad)->text(), QString());
}

void InstalacaoDialogo::adicionarRecusas_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("peso");
    QTest::addColumn<QString>("angulo");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("foco");
    // All three fields are empty, but only the name is complained about: the fields are checked in
    // order and the first failure ends the check.
    QTest::newRow("nome vazio") << ""
                                << ""
                                << ""
                                << "Entre com o Nome do Solo."
                                << "Edit1";
    QTest::newRow("peso vazio") << "X"
                                << ""
                                << ""
                                << "Entre com o Peso Específico."
                                << "Edit2";
    QTest::newRow("ângulo vazio") << "X"
                                  << "18"
                                  << ""
                                  << "Entre com o Ângulo de Atrito."
                                  << "Edit3";
    QTest::newRow("peso zero") << "X"
                               << "0"
                               << "30"
                               << "O Peso Específico deverá ser um número maior que zero."
                               << "Edit2";
    // Nada é arredondado em silêncio: o que não cabe na lista de solos é recusado.
    QTest::newRow("peso com três casas") << "X"
                                         << "17,456"
                                         << "30"
                                         << "O Peso Específico deverá ter no máximo duas casas decimais."
                                         << "Edit2";
    // 0,001 is above zero, so the message must be about the decimal places and not about the value
    // being zero.
    QTest::newRow("peso que arredondaria a zero")
        << "X"
        << "0,001"
        << "30"
        << "O Peso Específico deverá ter no máximo duas casas decimais."
        << "Edit2";
    QTest::newRow("ângulo com casas") << "X"
                                      << "18"
                                      << "28,5"
                                      << "O Ângulo de Atrito deverá ser um número inteiro de graus."
                                      << "Edit3";
    // A lone comma passes as non-empty text but is not a number, and gets the same message as
    // zero.
    QTest::newRow("peso só vírgula") << "X"
                                     << ","
                                     << "30"
                                     << "O Peso Específico deverá ser um número maior que zero."
                                     << "Edit2";
    QTest::newRow("ângulo não numérico") << "X"
                                         << "18"
                                         << "trinta"
                                         << "O Ângulo de Atrito deverá ser um número maior que zero."
                                         << "Edit3";
    // 0,4 is above zero and so passes that check, but it is not a whole number of degrees.
    QTest::newRow("ângulo abaixo de um grau") << "X"
                                              << "18"
                                              << "0,4"
                                              << "O Ângulo de Atrito deverá ser um número inteiro de graus."
                                              << "Edit3";
    QTest::newRow("ângulo negativo") << "X"
                                     << "18"
                                     << "-10"
                                     << "O Ângulo de Atrito deverá ser um número maior que zero."
                                     << "Edit3";
    // The upper limit is exclusive: exactly 90 is already refused.
    QTest::newRow("ângulo 90") << "X"
                               << "18"
                               << "90"
                               << "O Ângulo de Atrito deverá ser menor que 90 graus."
                               << "Edit3";
}

void InstalacaoDialogo::adicionarRecusas() {
    QFETCH(QString, nome);
    QFETCH(QString, peso);
    QFETCH(QString, angulo);
    QFETCH(QString, mensagem);
    QFETCH(QString, foco);
    Ambiente a;
    TFadicionaterreno* ad = a.dlg->adicionarTerreno();
    // Opened directly, without the button of the main dialog, since only the checks of this window
    // matter here.
    ad->show();
    a.digitar(a.w<QLineEdit>("Edit1", ad), nome);
    a.digitar(a.w<QLineEdit>("Edit2", ad), peso);
    a.digitar(a.w<QLineEdit>("Edit3", ad), angulo);
    QTest::keyClick(ad, Qt::Key_F4, Qt::AltModifier); // Alt+F4 confere como Confirma
    QCOMPARE(a.interacao.mensagens, QStringList{mensagem});
    QVERIFY(ad->isVisible());
    // The focus must land on the field at fault, so the user can correct it at once.
    QCOMPARE(ad->focusWidget()->objectName(), foco);
    QCOMPARE(a.ctx.cfg.solos.size(), size_t(5));
}

void InstalacaoDialogo::mudancaECancela() {
    Ambiente a;
    // Set before show() so that the dialog opens with the sloped option and 20 in the field.
    a.ctx.projeto.terraplenagemInclinada = true;
    a.ctx.projeto.i = "20";
    const TProjeto antes = a.ctx.projeto;

    // Redigitar a mesma inclinação não é mudança.
    a.dlg->show();
    // "020" and "20" are the same number. The comparison must be by value, and the project keeps
    // its original text.
    a.digitar(a.e("Einc"), "020");
    a.confirma();
    QVERIFY(!a.dlg->isVisible());
    QCOMPARE(QString::fromStdString(a.ctx.projeto.i), QString("20"));
    QCOMPARE(a.alterados->count(), 0);

    // Cancela depois de uma recusa devolve solo, ka, ko, opção e inclinação.
    a.dlg->show();
    a.escolher(1);
    // 25 is above the 20 degrees of "Argila", so the confirmation is refused and the dialog stays
    // open with changes pending.
    a.digitar(a.e("Einc"), "25");
    a.confirma();
    QCOMPARE(a.interacao.mensagens.size(), 1);
    a.w<QRadioButton>("Radio1")->click();
    a.cancela();
    // Compares the whole project, so a change to a field not listed below would also be caught.
    QVERIFY(a.ctx.projeto == antes);
    QCOMPARE(a.combo()->currentIndex(), 0);
    // 0,3333 belongs to the 30 degrees of "Solo Padrão": the calculated fields go back together
    // with the combo box.
    QCOMPARE(a.e("Eka")->text(), QString("0,3333"));
    QVERIFY(a.w<QRadioButton>("Radio2")->isChecked());
    QCOMPARE(a.e("Einc")->text(), QString("20"));
    QVERIFY(a.e("Einc")->isEnabled());
    QCOMPARE(a.alterados->count(), 0);
}

QTEST_MAIN(InstalacaoDialogo)
#include "InstalacaoDialogo.moc"
