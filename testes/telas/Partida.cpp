// Partida: os vinte passos da abertura, as esperas, a barra de progresso e as janelas criadas.
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include "telas/TFprincipal.h"
#include "telas/TFsplash.h"
#include "testes/telas/InteracaoTeste.h"

using namespace tervo;

// Runs the start-up sequence with a splash screen and an interaction object that only records,
// then checks the trace left behind: total of pauses, message history, progress value and windows
// created. One case drives the whole sequence through ExecutarPartida, the other calls Passo by
// hand to look at the bar alone. Each case builds its own context, so they share no state.
class Partida : public QObject {
    Q_OBJECT
  private slots:
    void sequenciaDeCarga() {
        QTemporaryDir pasta;
        const QString anterior = QDir::currentPath();
        // The folder must change before the context is built, because pastaInicial is compared
        // with the current folder. It is put back right after the splash, so the rest runs from
        // the usual place.
        QDir::setCurrent(pasta.path());
        InteracaoTeste interacao;
        TContexto ctx(interacao);
        TFsplash splash(ctx);
        QCOMPARE(QString::fromStdString(ctx.pastaInicial), QDir::currentPath());
        QDir::setCurrent(anterior);
        QCOMPARE(splash.size(), QSize(475, 260));
        QCOMPARE(splash.findChild<QProgressBar*>("ProgressBar1")->size(), QSize(225, 10));

        auto principal = ExecutarPartida(ctx, splash);
        QVERIFY(principal);
        QCOMPARE(splash.findChild<QLabel*>("Label5")->text(), QString("2.4"));
        QCOMPARE(splash.progresso(), 100);
        QCOMPARE(splash.mensagem(), QString("INICIALIZAÇÃO ... COMPLETADA!!!"));
        // 20 × (50 + 150) ms nos passos, 50 + 500 no fim.
        QCOMPARE(interacao.pausasMs, 20 * 200 + 550);

        const QStringList& h = splash.historico();
        QCOMPARE(h.size(), 2 * 20 + 2);
        const QStringList esperadas = {"PRINCIPAL",     "PROGRAMADOR", "GEOMETRIA",  "INFO",
                                       "CRITERIOS",     "CORES",       "CADASTRO",   "OBRA",
                                       "CLIENTE",       "CÁLCULOS",    "ARMADURAS",  "FABRICANTE",
                                       "INICIALIZAÇÃO", "RELATÓRIOS",  "INSTALAÇÃO", "NEWTERRAIN",
                                       "RESULTADOS",    "CUSTOS",      "SOBRECARGA", "PROJETISTA"};
        // Each step leaves two entries, an empty one and then its message. Step k = 3 is read at
        // h[6], empty, and h[7], "Carregando ... INFO...".
        for (int k = 0; k < 20; ++k) {
            QCOMPARE(h[2 * k], QString());
            QCOMPARE(h[2 * k + 1], "Carregando ... " + esperadas[k] + "...");
        }
        // The steps fill entries 0 to 39, so this is the first of the two closing entries.
        QCOMPARE(h[40], QString());

        // As janelas existem depois da partida, a de "Autores e Responsáveis" com a versão.
        for (const char* nome : {"Fprogramador", "Fgeometria", "Fsobre", "Fcriterio", "Fcomeco"})
            QVERIFY2(principal->findChild<QWidget*>(QLatin1String(nome)), nome);
        QCOMPARE(principal->findChild<QLabel*>("Label16")->text(), QString("2.4"));
        QVERIFY(ctx.progresso);
        QVERIFY(!principal->isVisible());
    }

    void barraChegaA100NoUltimoPasso() {
        InteracaoTeste interacao;
        TContexto ctx(interacao);
        TFsplash splash(ctx);
        for (int k = 1; k <= 19; ++k)
            splash.Passo("x");
        // Nineteen of twenty steps at 5 each give 95.
        QCOMPARE(splash.progresso(), 95);
        splash.Passo("x");
        QCOMPARE(splash.progresso(), 100);
    }
};

QTEST_MAIN(Partida)
#include "Partida.moc"
