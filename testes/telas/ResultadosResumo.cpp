// O resumo do dimensionamento: as dez listas, as trocas de tela e de barra e o fechamento.
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "comum/ResultadosFixture.h"
#include "telas/TFresultados.h"

using namespace tervo;

namespace {

// Exercises the reinforcement summary dialog over an already calculated fixture. A test sets
// selections in ctx.escolhas before building the dialog, changes the combo boxes by index, and
// then compares the lists with ctx.escolhas. The dialog writes a change to that shared state at
// once, so cancelling has to put back the state found on opening, while confirming keeps it and
// emits salvarHabilitado if something changed. Changing a mesh rebuilds the bar lists, and a bar
// that fails the crack check returns to the last accepted one.
QComboBox* Lista(TFresultados& d, const char* nome) {
    return d.findChild<QComboBox*>(QString::fromLatin1(nome));
}

// The first two ways of closing keep the changes and the last two undo them. The values travel
// through the test table as int, so the enum needs no metatype registration.
enum class Fechamento { confirma, altF4, cancela, caixaFechar };

void Fechar(TFresultados& d, Fechamento f) {
    switch (f) {
    case Fechamento::confirma:
        QTest::mouseClick(d.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        break;
    case Fechamento::altF4:
        // The key goes straight to the dialog, so its own key handling is tested. It must act as a
        // confirmation, unlike the close box below.
        QTest::keyClick(&d, Qt::Key_F4, Qt::AltModifier);
        break;
    case Fechamento::cancela:
        QTest::mouseClick(d.findChild<QPushButton*>("Button2"), Qt::LeftButton);
        break;
    case Fechamento::caixaFechar:
        d.close();
        break;
    }
}

} // namespace

class ResultadosResumo : public QObject {
    Q_OBJECT
  private slots:
    void listasRefletemAsEscolhas() {
        ResultadosFixture f;
        QVERIFY(f.calculou);
        // Set before the dialog exists, so the list can only show index 1 if it reads the stored
        // selection while being filled.
        f.ctx.escolhas.CBarQI.selecionado = 1;
        TFresultados d(f.ctx);
        d.show();
        QCOMPARE(d.size(), QSize(757, 386));
        // Eleven meshes give indices 0 to 10, which is why L785, the last one, is read at 10.
        QCOMPARE(Lista(d, "CTelFE")->count(), 11);
        QCOMPARE(Lista(d, "CTelFE")->itemText(10), QStringLiteral("L785"));
        QCOMPARE(Lista(d, "CTelBE")->currentText(), QStringLiteral("L246"));
        QCOMPARE(Lista(d, "CBarQI")->count(), 3);
        QCOMPARE(Lista(d, "CBarQI")->currentText(), QStringLiteral("6 d8,0 c=84cm  -  (1,11% abaixo)"));
        QCOMPARE(Lista(d, "CBarFE")->currentText(), QString::fromStdString(textoSemBarras));
        QCOMPARE(Lista(d, "CTelFE")->width(), 55);
        QCOMPARE(Lista(d, "CBarFE")->width(), 243);
        QVERIFY(Lista(d, "CTelFE")->font().bold());
    }

    void preenchimentoNaoDisparaVerificacao() {
        // Uma seleção gravada que não passaria na fissuração (vinda de um arquivo) é só
        // mostrada: preencher as listas não é uma troca do usuário.
        ResultadosFixture f;
        // Index 2 is the option that barraQueFalhaVoltaAUltimaAceita shows failing the crack check
        // when a user picks it.
        f.ctx.escolhas.CBarQI.selecionado = 2;
        TFresultados d(f.ctx);
        d.show();
        QCOMPARE(Lista(d, "CBarQI")->currentIndex(), 2);
        QVERIFY(f.interacao.mensagens.isEmpty());
        Fechar(d, Fechamento::confirma);
        QCOMPARE(f.ctx.escolhas.CBarQI.selecionado, 2);
    }

    void fechamentos_data() {
        QTest::addColumn<int>("fechamento");
        QTest::addColumn<bool>("mantem");
        QTest::newRow("Confirma") << int(Fechamento::confirma) << true;
        QTest::newRow("Alt+F4") << int(Fechamento::altF4) << true;
        QTest::newRow("Cancela") << int(Fechamento::cancela) << false;
        QTest::newRow("caixa de fechar") << int(Fechamento::caixaFechar) << false;
    }
    void fechamentos() {
        QFETCH(int, fechamento);
        QFETCH(bool, mantem);
        ResultadosFixture f;
        const TEscolhas aoAbrir = f.ctx.escolhas;
        TFresultados d(f.ctx);
        QSignalSpy salvar(&d, &TFresultados::salvarHabilitado);
        d.show();
        Lista(d, "CBarQI")->setCurrentIndex(1);
        // The shared state changes before the dialog closes; without this check, a cancel that had
        // nothing to undo would pass too.
        QCOMPARE(f.ctx.escolhas.CBarQI.selecionado, 1);
        Fechar(d, static_cast<Fechamento>(fechamento));
        QVERIFY(!d.isVisible());
        QCOMPARE(salvar.count(), mantem ? 1 : 0);
        QCOMPARE(f.ctx.escolhas.CBarQI.selecionado, mantem ? 1 : 0);
        // Compares the whole structure, since restoring only the index of the changed list would
        // not be enough.
        if (!mantem) QVERIFY(f.ctx.escolhas == aoAbrir);
    }

    void confirmarSemMudancaNaoHabilitaSalvar() {
        ResultadosFixture f;
        TFresultados d(f.ctx);
        QSignalSpy salvar(&d, &TFresultados::salvarHabilitado);
        d.show();
        Fechar(d, Fechamento::confirma);
        QCOMPARE(salvar.count(), 0);
    }

    void trocaDeTelaRefazTodasAsListasDeBarras() {
        ResultadosFixture f;
        // Starts at 1 so that the return to 0 after the mesh change can be seen.
        f.ctx.escolhas.CBarQI.selecionado = 1;
        TFresultados d(f.ctx);
        d.show();
        // A tela externa da base não muda as opções da quina interna, mas a lista volta à primeira.
        Lista(d, "CTelBE")->setCurrentIndex(5);
        QCOMPARE(f.ctx.escolhas.CTelBE.selecionado, 5);
        QCOMPARE(Lista(d, "CBarQI")->count(), 3);
        QCOMPARE(Lista(d, "CBarQI")->currentIndex(), 0);
        QCOMPARE(f.ctx.escolhas.CBarQI.selecionado, 0);
        // A tela L113 na parede externa fica abaixo do mínimo: aparecem barras no grupo FE.
        Lista(d, "CTelFE")->setCurrentIndex(0);
        QVERIFY(Lista(d, "CBarFE")->currentText() != QString::fromStdString(textoSemBarras));
        QCOMPARE(Lista(d, "CBarFE")->count(), static_cast<int>(f.ctx.escolhas.CBarFE.opcoes.size()));
    }

    // The outer wall mesh goes to 0 and back to 4, but each change rebuilds the bar lists and
    // CBarQI drops from 1 to 0. The final state therefore differs from the opening one and
    // confirming must emit the signal.
    void listaRefeitaContaComoMudancaMesmoVoltandoATela() {
        ResultadosFixture f;
        f.ctx.escolhas.CBarQI.selecionado = 1;
        TFresultados d(f.ctx);
        QSignalSpy salvar(&d, &TFresultados::salvarHabilitado);
        d.show();
        Lista(d, "CTelFE")->setCurrentIndex(0);
        Lista(d, "CTelFE")->setCurrentIndex(4);
        QCOMPARE(Lista(d, "CTelFE")->currentIndex(), 4);
        Fechar(d, Fechamento::confirma);
        QCOMPARE(salvar.count(), 1);
        QCOMPARE(f.ctx.escolhas.CBarQI.selecionado, 0);
    }

    void trocaDeTelaECancelaRestauraTelasEBarras() {
        ResultadosFixture f;
        f.ctx.escolhas.CBarQI.selecionado = 1;
        const TEscolhas aoAbrir = f.ctx.escolhas;
        TFresultados d(f.ctx);
        d.show();
        Lista(d, "CTelBE")->setCurrentIndex(10); // a base deixa de precisar de barras
        QCOMPARE(Lista(d, "CBarBE")->count(), 1);
        Lista(d, "CTelFE")->setCurrentIndex(0);
        Fechar(d, Fechamento::cancela);
        // Equality here covers the option lists as well as the indices, because the mesh changes
        // had replaced them.
        QVERIFY(f.ctx.escolhas == aoAbrir);
        // The combo boxes must follow the restored data even though the dialog is already closed.
        QCOMPARE(Lista(d, "CTelBE")->currentIndex(), 4);
        QCOMPARE(Lista(d, "CBarBE")->count(), static_cast<int>(aoAbrir.CBarBE.opcoes.size()));
        QCOMPARE(Lista(d, "CBarQI")->currentIndex(), 1);
    }

    void redimensionamentoNaoFicaPresoAUmaFalhaAnterior() {
        // Uma troca de tela anterior que falhou na flexão deixa o processamento interrompido;
        // a troca seguinte (e a restauração do Cancela) redimensiona assim mesmo.
        ResultadosFixture f;
        const TEscolhas aoAbrir = f.ctx.escolhas;
        TFresultados d(f.ctx);
        d.show();
        // Raises the flag by hand to imitate the earlier failure. The mesh change must clear it
        // and still produce new lists.
        f.ctx.modelo.processamentoInterrompido = true;
        Lista(d, "CTelBE")->setCurrentIndex(10);
        QCOMPARE(Lista(d, "CBarBE")->count(), 1);
        QCOMPARE(f.ctx.escolhas.CBarBE.texto(), textoSemBarras);
        QVERIFY(!f.ctx.modelo.processamentoInterrompido);
        // Raised again because the previous change cleared it; the restoration has to get past it
        // as well.
        f.ctx.modelo.processamentoInterrompido = true;
        Fechar(d, Fechamento::cancela);
        QVERIFY(f.ctx.escolhas == aoAbrir);
    }

    void barraQueFalhaVoltaAUltimaAceita() {
        ResultadosFixture f;
        TFresultados d(f.ctx);
        QSignalSpy salvar(&d, &TFresultados::salvarHabilitado);
        d.show();
        QComboBox* qi = Lista(d, "CBarQI");
        qi->setCurrentIndex(1); // 8,0 mm passa e passa a ser a aceita
        QVERIFY(f.interacao.mensagens.isEmpty());
        qi->setCurrentIndex(2); // 10,0 mm abre demais a fissura
        // Exactly one message: going back to index 1 must not run into a second warning.
        QCOMPARE(f.interacao.mensagens, QStringList{QStringLiteral("Problema na fissuração do flanco.")});
        QCOMPARE(qi->currentIndex(), 1);
        QCOMPARE(f.ctx.escolhas.CBarQI.selecionado, 1);
        // The accepted index is kept per bar group and must stay at 1, not take the rejected 2.
        QCOMPARE(d.barrasAceitas()[grupoQI], 1);
        Fechar(d, Fechamento::confirma);
        // The rejected bar does not count, but the accepted move from 0 to 1 does.
        QCOMPARE(salvar.count(), 1);
    }

    void falhaDepoisDeTrocarTelaVoltaAPrimeiraOpcaoNova() {
        // Depois de uma troca de tela as listas são outras: a aceita é a primeira opção nova,
        // não o índice da lista antiga.
        ResultadosFixture f;
        // With 1 as the old accepted index, a dialog that failed to reset it on the mesh change
        // would return to 1 instead of 0 below.
        f.ctx.escolhas.CBarQI.selecionado = 1;
        TFresultados d(f.ctx);
        d.show();
        Lista(d, "CTelBE")->setCurrentIndex(5);
        QCOMPARE(Lista(d, "CBarQI")->count(), 3);
        Lista(d, "CBarQI")->setCurrentIndex(2);
        QCOMPARE(f.interacao.mensagens.size(), 1);
        QCOMPARE(Lista(d, "CBarQI")->currentIndex(), 0);
    }

    // No modo da NBR 6118 o resumo mostra a linha que governa cada grupo; as armaduras da
    // busca atendem a todas. Uma troca de tela para a mais leve do catálogo é permitida, mas
    // as linhas que ela faz falhar saem em vermelho com "NÃO ATENDE", e a marca diz o mesmo.
    void modoNormaMostraQuemGovernaEMarcaATroca() {
        InteracaoTeste interacao;
        TContexto ctx{interacao};
        ctx.projeto.modo = "norma";
        ctx.projeto.normaSuperficieFio = "nervurado"; // com o entalhado nenhuma tela ancora na quina
        // Mísulas de 25 e fck 40: as telas e as barras internas ancoram com folga além das
        // seções junto à quina.
        ctx.projeto.m = ctx.projeto.mv = "25";
        ctx.projeto.fck = "40,00";
        CalcularGeometriaCm(ctx.projeto, ctx.projeto.secao);
        ctx.sessao.Remalhar();
        ProgressoMudo mudo;
        QVERIFY(ctx.sessao.Calcular(mudo).sucesso());
        ctx.projetoIniciado = 1;
        ctx.calculoExecutado = 1;
        TFresultados d(ctx);
        d.show();
        auto* governa = d.findChild<QLabel*>(QStringLiteral("Lgoverna"));
        QVERIFY(governa && governa->isVisible());
        QVERIFY(d.height() > 386);
        const QString antes = d.linhasQueGovernam();
        QVERIFY2(antes.count(QLatin1Char('\n')) >= 1, qPrintable(antes));
        QVERIFY2(!antes.contains(QStringLiteral("NÃO ATENDE")), qPrintable(antes));
        QVERIFY(antes.contains(QStringLiteral(": razão ")));
        QVERIFY(d.marca().isEmpty());

        // A busca fica com a tela mais leve (L113) em toda parte e as barras levam o resto. Outra
        // tela na parede externa refaz as listas de barras com a primeira opção de cada uma, e a
        // da quina interna não dá a armadura mínima da seção da quina.
        QCOMPARE(ctx.escolhas.CTelFE.selecionado, 0);
        Lista(d, "CTelFE")->setCurrentIndex(4);
        const QString depois = d.linhasQueGovernam();
        QVERIFY2(depois.contains(QStringLiteral("NÃO ATENDE – ")), qPrintable(depois));
        QVERIFY2(d.marca().contains(QStringLiteral("NÃO ATENDE")), qPrintable(d.marca()));
        QVERIFY(governa->text().contains(QStringLiteral("color:#c00000")));
        // A troca é permitida: confirmada, fica no projeto, e a janela principal, o relatório e
        // a prancha leem a mesma marca.
        Fechar(d, Fechamento::confirma);
        QCOMPARE(ctx.escolhas.CTelFE.selecionado, 4);
        QVERIFY(ctx.sessao.VerificacaoNormativa().NaoAtendem() > 0);
    }

    // No modo padrão o resumo fica como sempre: sem as linhas que governam, no mesmo tamanho.
    void modoPadraoSemLinhasQueGovernam() {
        ResultadosFixture f;
        QVERIFY(f.calculou);
        TFresultados d(f.ctx);
        d.show();
        QCOMPARE(d.size(), QSize(757, 386));
        QVERIFY(!d.findChild<QLabel*>(QStringLiteral("Lgoverna"))->isVisible());
        QVERIFY(d.linhasQueGovernam().isEmpty());
    }
};

QTEST_MAIN(ResultadosResumo)
#include "ResultadosResumo.moc"
