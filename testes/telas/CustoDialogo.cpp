// O diálogo do custo: validação dos quatro campos, resultados, comprimento e fechamento.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "calculo/Numero.h"
#include "comum/ResultadosFixture.h"
#include "telas/TFcusto.h"

using namespace tervo;

namespace {

// k runs from 1 to 4, as in the object names: k = 3 looks for "Edit3". findChild gives null when
// no child has the name, so these tests depend on the names the dialog gives its widgets.
QLineEdit* Campo(TFcusto& d, int k) {
    return d.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(k));
}
QString Resultado(TFcusto& d, const char* nome) {
    return d.findChild<QLabel*>(QString::fromLatin1(nome))->text();
}
void Clicar(TFcusto& d, const char* botao) {
    QTest::mouseClick(d.findChild<QPushButton*>(botao), Qt::LeftButton);
}
// The numbers in the button names follow neither the order of use nor the meaning, so the tests go
// through these constants: Button1 is voltar, while calcular is Button3.
const char* const calcular = "Button3";
const char* const voltar = "Button1";
const char* const cancela = "Button2";

// Only the part before the first space is read, which drops the unit: "47,92 Kg" becomes "47,92"
// and then 47.92. A result written without a space before its unit would reach LerNumero whole.
double Valor(const QString& texto) {
    return LerNumero(texto.section(QLatin1Char(' '), 0, 0).toStdString()).value();
}

} // namespace

// Each test drives a real TFcusto over its own ResultadosFixture, through clicks and typed texts,
// and then looks at the labels, the messages, the salvarHabilitado signal and the project. The
// tests that compare cost figures ask for ResultadosFixture::padrao, because their numbers hold
// only for that section.
class CustoDialogo : public QObject {
    Q_OBJECT
  private slots:
    void resultadosDaSecaoPadrao() {
        // Projeto padrão calculado, l = 1,00 m, telas L246, só QI com barras (10 d6,3 c=84cm):
        // V = (2·215·15 + 300·15 + 15·15)·100/10⁶ = 1,1175 m³;
        // Wt = 2,62·10⁻⁴·100·(2·265 + 2·200 + 436 + 307) = 43,8326 kg (264,5 arredonda para 265);
        // Wb = 2·π·6,3²/4·84·10·78/10⁶ = 4,0848 kg (as opções de hífens não pesam);
        // custo = 4·Wb + 5·Wt + 170·V = 425,4774.
        ResultadosFixture f(ResultadosFixture::padrao);
        QVERIFY(f.calculou);
        // The steel worked out above counts bars in QI alone. A bar chosen here would add to Wb
        // and change the steel, the rate and the cost, so this precondition is checked before the
        // results.
        QCOMPARE(f.ctx.escolhas.CBarBE.texto(), textoSemBarras);
        TFcusto d(f.ctx);
        d.show();
        QCOMPARE(d.size(), QSize(302, 389));
        QCOMPARE(Resultado(d, "Lcomprimento"), QStringLiteral("Comprimento da Galeria = 1,00 m"));
        QCOMPARE(Resultado(d, "Lconcreto"), QStringLiteral("1,12 m³"));
        // Steel is Wb + Wt = 4,0848 + 43,8326 = 47,9174. The rate below divides the unrounded
        // values, 47,9174 / 1,1175 = 42,88; dividing the two displayed texts, 47,92 / 1,12, would
        // give 42,79.
        QCOMPARE(Resultado(d, "Laco"), QStringLiteral("47,92 Kg"));
        QCOMPARE(Resultado(d, "Ltaxa"), QStringLiteral("42,88 Kg/m³"));
        QCOMPARE(Resultado(d, "Lcusto"), QStringLiteral("425,48 UM"));
    }

    // The fields not under test hold "1", which is valid, so the message can come only from the
    // field that the row spoils. The last column is the number of the field that must receive the
    // focus.
    void validacao_data() {
        QTest::addColumn<QStringList>("textos"); // Edit1..Edit4
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("campo");
        const QString ok = QStringLiteral("1");
        QTest::newRow("CA60 vazio") << QStringList{"", ok, ok, ok}
                                    << QStringLiteral("Entre com um valor para o preço do aço CA 60.") << 1;
        QTest::newRow("CA50 vazio") << QStringList{ok, "", ok, ok}
                                    << QStringLiteral("Entre com um valor para o preço do aço CA 50.") << 2;
        QTest::newRow("concreto vazio")
            << QStringList{ok, ok, "", ok} << QStringLiteral("Entre com um valor para o preço do concreto.")
            << 3;
        QTest::newRow("peças vazio") << QStringList{ok, ok, ok, ""}
                                     << QStringLiteral("Entre com um valor para a quantidades de peças.")
                                     << 4;
        QTest::newRow("CA60 zero") << QStringList{"0", ok, ok, ok}
                                   << QStringLiteral("O preço do aço CA 60 deverá ser maior que zero.") << 1;
        QTest::newRow("CA50 zero") << QStringList{ok, "0,00", ok, ok}
                                   << QStringLiteral("O preço do aço CA 50 deverá ser maior que zero.") << 2;
        // The empty expected message makes validacao skip the comparison of the wording. One
        // message and the focus on Edit3 are still required.
        QTest::newRow("concreto só vírgula") << QStringList{ok, ok, ",", ok} << QString() << 3;
        QTest::newRow("peças zero") << QStringList{ok, ok, ok, "0"}
                                    << QStringLiteral("O número de unidades deverá ser maior que zero.") << 4;
        // Todos os vazios são vistos antes de qualquer zero.
        QTest::newRow("zero antes de vazio")
            << QStringList{"0", ok, "", ok} << QStringLiteral("Entre com um valor para o preço do concreto.")
            << 3;
    }
    void validacao() {
        QFETCH(QStringList, textos);
        QFETCH(QString, mensagem);
        QFETCH(int, campo);
        // Both buttons must refuse the same input in the same way. The fixture is built anew for
        // each one, so the count of messages starts from zero on each pass.
        for (const QString& acao : {QStringLiteral("Calcular"), QStringLiteral("Voltar")}) {
            ResultadosFixture f;
            // The copy is taken before the dialog exists, so the final comparison also covers what
            // building and opening it might write to the project, not just the click.
            const TProjeto aoAbrir = f.ctx.projeto;
            TFcusto d(f.ctx);
            QSignalSpy salvar(&d, &TFcusto::salvarHabilitado);
            d.show();
            for (int k = 1; k <= 4; ++k)
                Campo(d, k)->setText(textos[k - 1]);
            Clicar(d, acao == QStringLiteral("Calcular") ? calcular : voltar);
            // Exactly one message, even when two fields are wrong: the check stops at the first
            // problem it finds. In the last row Edit1 is zero and Edit3 is empty, and only Edit3
            // is reported.
            QCOMPARE(f.interacao.mensagens.size(), 1);
            if (!mensagem.isEmpty()) QCOMPARE(f.interacao.mensagens.front(), mensagem);
            QCOMPARE(d.focusWidget(), Campo(d, campo));
            QVERIFY(d.isVisible());
            QCOMPARE(salvar.count(), 0);
            QVERIFY(f.ctx.projeto == aoAbrir);
        }
    }

    void precosDigitadosDaoOCustoDaSessao() {
        // O que o diálogo mostra antes do Voltar é o custo da sessão com os preços digitados.
        ResultadosFixture f(ResultadosFixture::padrao);
        TFcusto d(f.ctx);
        d.show();
        const char* const digitados[5] = {"", "7,3", "6,125", "412,5", "3"};
        // A copy of the session receives the same prices by a second path, so the expected cost is
        // calculated without touching the context that the dialog uses.
        TSessao comPrecos = f.ctx.sessao;
        // Position 0 is filler in both arrays, so that k is at once the index and the number of
        // the EditN field. The pointers lead into comPrecos, and writing through them changes the
        // copy.
        std::string* textos[5] = {nullptr, &comPrecos.projeto.precoCA60, &comPrecos.projeto.precoCA50,
                                  &comPrecos.projeto.precoConcreto, &comPrecos.projeto.quantidadePecas};
        for (int k = 1; k <= 4; ++k) {
            Campo(d, k)->setText(QString::fromUtf8(digitados[k]));
            *textos[k] = digitados[k];
        }
        const std::string antes = f.ctx.projeto.precoCA50;
        Clicar(d, calcular);
        // Custo must run after the four texts are in place. It also rewrites the prices in the
        // copy with two decimals, which is what lets field 2 be compared with comPrecos further
        // down.
        const TResultadoCusto esperado = comPrecos.Custo();
        QVERIFY(esperado.ok);
        QCOMPARE(Resultado(d, "Lconcreto").toStdString(), esperado.concreto);
        QCOMPARE(Resultado(d, "Laco").toStdString(), esperado.aco);
        QCOMPARE(Resultado(d, "Ltaxa").toStdString(), esperado.taxa);
        QCOMPARE(Resultado(d, "Lcusto").toStdString(), esperado.custo);
        QCOMPARE(Campo(d, 2)->text(), QString::fromStdString(comPrecos.projeto.precoCA50)); // "6,13"
        QCOMPARE(f.ctx.projeto.precoCA50, antes); // ainda não pertencem ao projeto
    }

    // Steel and concrete both double, so their quotient, the rate, stays as it was.
    void duasPecasDobramConsumoECustoMasNaoATaxa() {
        ResultadosFixture f(ResultadosFixture::padrao);
        TFcusto d(f.ctx);
        d.show();
        const QString taxa = Resultado(d, "Ltaxa");
        const double concreto = Valor(Resultado(d, "Lconcreto")), aco = Valor(Resultado(d, "Laco"));
        Campo(d, 4)->setText(QStringLiteral("2"));
        Clicar(d, calcular);
        QCOMPARE(Campo(d, 4)->text(), QStringLiteral("2,00"));
        QCOMPARE(Resultado(d, "Ltaxa"), taxa);
        // The exact cost is doubled and then rounded: 2 · 425,4774 = 850,9548, shown as 850,95.
        // Doubling the displayed 425,48 would give 850,96.
        QCOMPARE(Resultado(d, "Lcusto"), QStringLiteral("850,95 UM"));
        // Cada texto é arredondado depois de multiplicar: dobra a menos de um centésimo.
        QVERIFY(std::abs(Valor(Resultado(d, "Lconcreto")) - 2 * concreto) <= 0.011);
        // Here the difference really appears: 2 · 47,9174 = 95,8348 is shown as 95,83, against 2 ·
        // 47,92 = 95,84. The limit is 0.011 and not 0.01 to leave room for the binary error of the
        // subtraction.
        QVERIFY(std::abs(Valor(Resultado(d, "Laco")) - 2 * aco) <= 0.011);
    }

    void comprimentoDaGaleria_data() {
        QTest::addColumn<int>("opcao");
        QTest::addColumn<QString>("l");
        QTest::addColumn<QString>("texto");
        // The fixed options come with an l of "3,00" that must not show up in the label, which
        // proves that the option decides. With usuario the text of l is shown as it is, with
        // neither two decimals nor the unit.
        QTest::newRow("1,00 m") << int(TComprimento::m100) << "3,00"
                                << "Comprimento da Galeria = 1,00 m";
        QTest::newRow("1,50 m") << int(TComprimento::m150) << "3,00"
                                << "Comprimento da Galeria = 1,50 m";
        QTest::newRow("usuário, como digitado") << int(TComprimento::usuario) << "2,5"
                                                << "Comprimento da Galeria = 2,5";
    }
    void comprimentoDaGaleria() {
        QFETCH(int, opcao);
        QFETCH(QString, l);
        QFETCH(QString, texto);
        ResultadosFixture f;
        f.ctx.projeto.comprimentoOpcao = static_cast<TComprimento>(opcao);
        f.ctx.projeto.l = l.toStdString();
        TFcusto d(f.ctx);
        d.show();
        QCOMPARE(Resultado(d, "Lcomprimento"), texto);
    }

    void cancelaDepoisDeCalcularRestauraOsTextos() {
        // "caixa" closes the window through close(), as its title bar button does, and must undo
        // as much as the Cancela button.
        for (const char* fechar : {"Cancela", "caixa"}) {
            ResultadosFixture f;
            f.ctx.projeto.precoCA60 = std::string(1, '5'); // sem casas: o custo reescreve ao abrir
            TFcusto d(f.ctx);
            QSignalSpy salvar(&d, &TFcusto::salvarHabilitado);
            d.show();
            // Ao abrir o cálculo já reescreve com duas casas, mas o texto guardado é o da abertura.
            QCOMPARE(Campo(d, 1)->text(), QStringLiteral("5,00"));
            Campo(d, 1)->setText(QStringLiteral("7"));
            Clicar(d, calcular);
            QCOMPARE(Campo(d, 1)->text(), QStringLiteral("7,00"));
            if (QByteArray(fechar) == "Cancela")
                Clicar(d, cancela);
            else
                d.close();
            QVERIFY(!d.isVisible());
            // The project gets back "5", not "5,00": the text restored is the one from before the
            // rewriting done on opening, so a cancelled dialog leaves no trace in the project.
            QCOMPARE(f.ctx.projeto.precoCA60, std::string("5"));
            QCOMPARE(salvar.count(), 0);
            // Opening again shows that the cancelled 7 did not stay in the field either; the field
            // starts once more from the project's price.
            d.show();
            QCOMPARE(Campo(d, 1)->text(), QStringLiteral("5,00"));
        }
    }

    void voltarGuardaEHabilitaSalvarSoComMudanca() {
        // The last member is the expected number of salvarHabilitado signals. Typing "5" gives
        // none because it is stored as "5,00", the price already there: what counts is the
        // formatted text, not the keys typed.
        struct Caso {
            const char* digitado;
            const char* gravado;
            int salvar;
        } casos[] = {{"5,00", "5,00", 0}, {"5", "5,00", 0}, {"7.5", "7,50", 1}};
        for (const Caso& c : casos) {
            ResultadosFixture f;
            TFcusto d(f.ctx);
            QSignalSpy salvar(&d, &TFcusto::salvarHabilitado);
            d.show();
            Campo(d, 1)->clear();
            // The keys are sent one by one because setText would bypass the key filter that turns
            // the point into a comma. The field is cleared first, or the keys would be added to
            // the existing price.
            QTest::keyClicks(Campo(d, 1), QString::fromLatin1(c.digitado)); // o ponto vira vírgula
            Clicar(d, voltar);
            QVERIFY(!d.isVisible());
            QCOMPARE(f.ctx.projeto.precoCA60, std::string(c.gravado));
            QCOMPARE(salvar.count(), c.salvar);
        }
    }

    void filtroDeTeclas() {
        ResultadosFixture f;
        TFcusto d(f.ctx);
        d.show();
        Campo(d, 2)->clear();
        // Key by key: "1" enters, "a" is refused, "2" enters, the point becomes a comma, "3"
        // enters, the second comma is refused because there is one already, "4" enters and "-" is
        // refused.
        QTest::keyClicks(Campo(d, 2), QStringLiteral("1a2.3,4-"));
        QCOMPARE(Campo(d, 2)->text(), QStringLiteral("12,34"));
    }
};

// The .moc is included below because the class with Q_OBJECT is declared in this .cpp and not in a
// header; without it the test's meta-object code would not be linked.
QTEST_MAIN(CustoDialogo)
#include "CustoDialogo.moc"
