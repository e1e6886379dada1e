// As leituras das janelas pelo leitor dos arquivos do programa: um canal (FIFO) no lugar de
// ajuda/manual.html não congela o F1, e a lista de recentes diz o que é uma entrada que
// virou pasta ou canal.
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "telas/ArquivosRecentes.h"
#include "telas/InteracaoTeste.h"
#include "telas/TFajuda.h"

using namespace tervo;

class LeiturasSemBloqueio : public QObject {
    Q_OBJECT
  private slots:
    void manualQueEhCanalNaoTrava() {
        QTemporaryDir pasta;
        const QString canal = pasta.filePath("manual.html");
        QCOMPARE(::mkfifo(QFile::encodeName(canal).constData(), 0644), 0);
        ::alarm(60); // travado, o teste morre em vez de prender a suíte
        TFajuda ajuda;
        QVERIFY(!ajuda.Carregar(canal));
        QVERIFY(!ajuda.Carregar(pasta.path())); // uma pasta também não é o manual
        ::alarm(0);
    }

    void recentesDizemOQueAEntradaE() {
        QTemporaryDir pasta;
        QVERIFY(QDir(pasta.path()).mkpath("config"));
        QVERIFY(QDir(pasta.path()).mkpath("virou pasta.tvo"));
        const QString canal = pasta.filePath("canal.tvo");
        QCOMPARE(::mkfifo(QFile::encodeName(canal).constData(), 0644), 0);
        QFile lista(pasta.filePath("config/Recentes.txt"));
        QVERIFY(lista.open(QIODevice::WriteOnly));
        lista.write(
            (pasta.filePath("virou pasta.tvo") + "\n" + canal + "\n" + pasta.filePath("sumiu.tvo") + "\n")
                .toUtf8());
        lista.close();
        InteracaoTeste interacao;
        QMenu menu;
        TArquivosRecentes recentes(&menu, interacao, nullptr);
        recentes.Carregar(pasta.path().toStdString());
        QCOMPARE(interacao.mensagens, QStringList{});
        const QStringList esperados = {"(é uma pasta)", "(não é um arquivo comum)", "(não encontrado)"};
        for (int k = 0; k < 3; ++k) {
            auto* a = menu.findChild<QAction*>(QStringLiteral("Recente%1").arg(k + 1));
            QVERIFY(a);
            QVERIFY2(a->text().endsWith(esperados[k]) && !a->isEnabled(), qPrintable(a->text()));
        }
    }
};

QTEST_MAIN(LeiturasSemBloqueio)
#include "LeiturasSemBloqueio.moc"
