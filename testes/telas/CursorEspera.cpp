// Abrir calcula em silêncio, com as pausas de todas as etapas e sem janela de progresso:
// durante todas elas o cursor é o de espera, e depois volta ao normal, também quando o
// arquivo está danificado.
#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

#include "comum/AmbientePrincipal.h"

using namespace tervo;

namespace {

struct InteracaoCursor : InteracaoTeste {
    int pausas = 0, pausasComEspera = 0;
    // A barra de estado da janela principal durante as pausas.
    QMainWindow* janela = nullptr;
    QStringList mensagensDeEstado;
    void pausar(int ms) override {
        ++pausas;
        const QCursor* c = QGuiApplication::overrideCursor();
        if (c && c->shape() == Qt::WaitCursor) ++pausasComEspera;
        if (janela) mensagensDeEstado << janela->statusBar()->currentMessage();
        InteracaoTeste::pausar(ms);
    }
};

} // namespace

class CursorEspera : public QObject {
    Q_OBJECT
  private slots:
    void abrirMostraEsperaDuranteAsPausas_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<bool>("abre");
        QTest::newRow("projeto bom") << QString::fromStdString(teste::PastaCasos().string()) +
                                            "/exemplo_veiculo_agua.tvo"
                                     << true;
        QTest::newRow("arquivo inexistente") << QString("/nao/existe.tvo") << false;
    }
    void abrirMostraEsperaDuranteAsPausas() {
        QFETCH(QString, arquivo);
        QFETCH(bool, abre);
        QTemporaryDir pasta;
        const QString recursos = QString::fromStdString(teste::PastaRecursos().string());
        CopiarPasta(recursos + "/config", pasta.filePath("config"));
        CopiarPasta(recursos + "/figuras", pasta.filePath("figuras"));
        InteracaoCursor interacao;
        TContexto ctx(interacao);
        ctx.pastaInicial = pasta.path().toStdString();
        TFprincipal principal(ctx);
        principal.CriarJanelas();

        interacao.arquivos = {arquivo};
        interacao.janela = &principal;
        principal.findChild<QAction*>("Abrir1")->trigger();
        QCOMPARE(principal.findChild<QToolButton*>("Tres")->isEnabled(), abre);
        if (abre) QVERIFY(interacao.pausas > 0);
        QCOMPARE(interacao.pausasComEspera, interacao.pausas);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // A barra de estado diz o que está sendo aberto, e se limpa no fim.
        for (const QString& m : interacao.mensagensDeEstado)
            QCOMPARE(m, "Abrindo \"" + QFileInfo(arquivo).fileName() + "\"...");
        QCOMPARE(principal.statusBar()->currentMessage(), QString());
    }

    // Calcular, com a janela de progresso e as suas pausas: o mesmo cursor e "Calculando...".
    void calcularMostraEsperaDuranteAsPausas() {
        QTemporaryDir pasta;
        const QString recursos = QString::fromStdString(teste::PastaRecursos().string());
        CopiarPasta(recursos + "/config", pasta.filePath("config"));
        CopiarPasta(recursos + "/figuras", pasta.filePath("figuras"));
        InteracaoCursor interacao;
        TContexto ctx(interacao);
        ctx.pastaInicial = pasta.path().toStdString();
        TFprincipal principal(ctx);
        principal.CriarJanelas();
        principal.Remalhar();
        interacao.janela = &principal;
        principal.findChild<QAction*>("Tcal1")->trigger();
        QVERIFY(interacao.pausas > 0);
        QCOMPARE(interacao.pausasComEspera, interacao.pausas);
        QCOMPARE(interacao.mensagensDeEstado.size(), interacao.pausas);
        for (const QString& m : interacao.mensagensDeEstado)
            QCOMPARE(m, QString("Calculando..."));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(principal.statusBar()->currentMessage(), QString());
    }
};

QTEST_MAIN(CursorEspera)
#include "CursorEspera.moc"
