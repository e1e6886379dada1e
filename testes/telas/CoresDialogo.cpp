// O diálogo de cores: escolha por quadro, branco, "Default" e fechamento.
#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "telas/TFcores.h"
#include "testes/telas/InteracaoTeste.h"

using namespace tervo;

namespace {

// Drives the colour dialog with mouse and key events and checks what reaches the configuration.
// Each case builds a fresh Fixture, whose snapshot of non-default colours is the reference for
// "nothing was written", and a TFcores on its context. Chosen colours are queued in
// interacao.cores, a click on a frame consumes one, and the way the dialog closes decides whether
// ctx.cfg.cores changes and whether coresAlteradas is emitted.
struct Fixture {
    InteracaoTeste interacao;
    // Members are built in declaration order, so interacao must stay above ctx, which is
    // constructed from it.
    TContexto ctx{interacao};
    TCores iniciais{};
    Fixture() {
        // Cores que não são as padrão, para que "Default" mude todas.
        for (int s = 1; s <= 11; ++s)
            ctx.cfg.cores[static_cast<size_t>(s)] = CorRGB(10 * s, 20, 30);
        // Copied after the loop on purpose: a copy taken earlier would hold the old colours, and
        // the comparisons after a cancel would fail.
        iniciais = ctx.cfg.cores;
    }
};

void Clicar(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}
QFrame* Quadro(TFcores& d, int s) {
    return d.findChild<QFrame*>(QStringLiteral("P%1").arg(s));
}

} // namespace

class CoresDialogo : public QObject {
    Q_OBJECT
  private slots:
    void corEscolhidaGravadaAoConfirmar_data() {
        QTest::addColumn<QColor>("escolhida");
        QTest::addColumn<uint>("gravada");
        // 16711422 is 254 * 65536 + 254 * 256 + 254: pure white is stored as (254, 254, 254),
        // while the next row shows that a near white is left as chosen.
        QTest::newRow("branco puro") << QColor(255, 255, 255) << uint(16711422);
        QTest::newRow("quase branco") << QColor(255, 255, 254) << uint(CorRGB(255, 255, 254));
        QTest::newRow("azul") << QColor(0, 0, 255) << uint(16711680);
        QTest::newRow("R G B na ordem do arquivo") << QColor(1, 2, 3) << uint(3 * 65536 + 2 * 256 + 1);
    }
    void corEscolhidaGravadaAoConfirmar() {
        QFETCH(QColor, escolhida);
        QFETCH(uint, gravada);
        Fixture f;
        TFcores d(f.ctx);
        QSignalSpy alteradas(&d, &TFcores::coresAlteradas);
        d.show();
        // Queue the answer before the click, because the click itself asks for the colour.
        f.interacao.cores.push_back(escolhida);
        Clicar(Quadro(d, corSecao));
        QCOMPARE(d.corMostrada(corSecao), TCor(gravada));
        QCOMPARE(f.ctx.cfg.cores, f.iniciais); // nada gravado antes de confirmar
        Clicar(d.findChild<QPushButton*>("Button1"));
        QCOMPARE(f.ctx.cfg.cores[corSecao], TCor(gravada));
        QCOMPARE(alteradas.count(), 1);
    }

    void defaultEConfirmaOuCancela() {
        struct Caso {
            const char* botao;
            bool grava;
        } casos[] = {{"Button1", true}, {"Button3", false}};
        for (const Caso& c : casos) {
            Fixture f;
            TFcores d(f.ctx);
            QSignalSpy alteradas(&d, &TFcores::coresAlteradas);
            d.show();
            Clicar(d.findChild<QPushButton*>("Button2")); // Default
            QCOMPARE(d.corMostrada(corFundo), CoresPadrao()[corFundo]);
            Clicar(d.findChild<QPushButton*>(c.botao));
            QVERIFY(!d.isVisible());
            QCOMPARE(f.ctx.cfg.cores, c.grava ? CoresPadrao() : f.iniciais);
            QCOMPARE(alteradas.count(), c.grava ? 1 : 0);
            // Ao reabrir os quadros mostram o que ficou gravado.
            d.show();
            // After Button3 this must be the initial colour again; a dialog that kept its pending
            // defaults across show() would fail here.
            QCOMPARE(d.corMostrada(corAgua), f.ctx.cfg.cores[corAgua]);
        }
    }

    void confirmarSemMudancaNaoRedesenha() {
        Fixture f;
        TFcores d(f.ctx);
        QSignalSpy alteradas(&d, &TFcores::coresAlteradas);
        d.show();
        // No colour was queued, so the choice counts as cancelled and the later confirmation finds
        // nothing to report.
        Clicar(Quadro(d, corSolo)); // diálogo de cor cancelado
        Clicar(d.findChild<QPushButton*>("Button1"));
        QCOMPARE(alteradas.count(), 0);
        QCOMPARE(f.ctx.cfg.cores, f.iniciais);
    }

    void caixaDeFecharDescartaEAltF4Confirma() {
        // Same pending colour, two ways out: close() drops it, Alt+F4 stores it and emits one
        // signal.
        for (const bool altF4 : {false, true}) {
            Fixture f;
            TFcores d(f.ctx);
            QSignalSpy alteradas(&d, &TFcores::coresAlteradas);
            d.show();
            f.interacao.cores.push_back(QColor(9, 9, 9));
            Clicar(Quadro(d, corTextos));
            if (altF4)
                QTest::keyClick(&d, Qt::Key_F4, Qt::AltModifier);
            else
                d.close();
            QVERIFY(!d.isVisible());
            QCOMPARE(f.ctx.cfg.cores[corTextos], altF4 ? CorRGB(9, 9, 9) : f.iniciais[corTextos]);
            QCOMPARE(alteradas.count(), altF4 ? 1 : 0);
        }
    }
};

QTEST_MAIN(CoresDialogo)
#include "CoresDialogo.moc"
