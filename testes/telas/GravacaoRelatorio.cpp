// O relatório em PDF pelo caminho único de gravação: disco que enche com um relatório
// anterior bom (pelo tervo-lote e pelo "Salvar PDF" da prévia), o antigo "<saída>.tmp" como
// link, e a saída que é o próprio projeto.
#include <QAction>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "comum/Tmpfs.h"
#include "relatorio/Pdf.h"
#include "telas/InteracaoTeste.h"
#include "telas/TFRelatorio.h"

using namespace tervo;

namespace {

// An empty array stands both for an empty file and for one that could not be opened, so an empty
// result alone does not prove that the file exists.
QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct TLote {
    // Stays -1 when the program did not finish, a value that matches neither the 0 nor the 2 the
    // tests expect.
    int codigo = -1;
    QString erros;
    QByteArray saida;
};

// Runs tervo-lote as a separate process, so the exit code and both output streams are the ones a
// user of the command line gets. With no pastaTrabalho it starts in the resources folder; a test
// that passes its own folder decides what relative paths resolve to.
TLote RodarRelatorio(const QStringList& argumentos, const QString& pastaTrabalho = {}) {
    const QString recursos = QString::fromStdString(teste::PastaRecursos().string());
    QProcess p;
    p.setWorkingDirectory(pastaTrabalho.isEmpty() ? recursos : pastaTrabalho);
    p.start(QString::fromStdString(teste::ProgramaLote().string()), QStringList{"relatorio"} + argumentos);
    TLote r;
    // False when the program fails to start or is still running after 60 seconds. The defaults go
    // back then, and the QProcess destructor ends a process that is still alive.
    if (!p.waitForFinished(60000)) return r;
    r.codigo = p.exitCode();
    // The messages have accents and are decoded as UTF-8, while standard output stays as raw bytes
    // because it may carry a PDF.
    r.erros = QString::fromUtf8(p.readAllStandardError());
    r.saida = p.readAllStandardOutput();
    return r;
}

// The leading dot makes these files hidden on Unix, so without QDir::Hidden the list would be
// empty even with leftovers on the disk.
QStringList Temporarios(const QString& pasta) {
    return QDir(pasta).entryList({".tervo-*"}, QDir::Files | QDir::Hidden);
}

} // namespace

// Qt Test runs each private slot as a case of its own, after initTestCase. Each case makes its own
// temporary folder or small disk, so none depends on files left by another.
class GravacaoRelatorio : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // A skip raised in initTestCase skips the whole class, including the cases that only use
        // the preview dialog.
        if (!QFileInfo::exists(QString::fromStdString(teste::ProgramaLote().string())))
            QSKIP("tervo-lote ainda não foi compilado");
    }

    // "relatorio P.tvo -o P.tvo", por link ou por link físico: exit 2, o projeto intacto.
    void saidaSobreOProjetoRecusada() {
        QTemporaryDir pasta;
        const QString projeto = pasta.filePath("P.tvo");
        QVERIFY(QFile::copy(
            QString::fromStdString(teste::PastaCasos().string()) + "/exemplo_veiculo_agua.tvo", projeto));
        const QByteArray antes = Conteudo(projeto);
        QVERIFY(QFile::link(projeto, pasta.filePath("link.pdf")));
        // A hard link has no target to resolve: its path differs from the project's and it is not
        // a symbolic link. Only the identity of the file itself shows that both names lead to the
        // same data.
        QVERIFY(::link(projeto.toLocal8Bit().constData(),
                       pasta.filePath("fisico.pdf").toLocal8Bit().constData()) == 0);
        for (const QString& saida : {projeto, pasta.filePath("link.pdf"), pasta.filePath("fisico.pdf")}) {
            const TLote r = RodarRelatorio({projeto, "-o", saida});
            QCOMPARE(r.codigo, 2);
            QVERIFY2(r.erros.contains("é o mesmo arquivo que a entrada"), qPrintable(r.erros));
            // Compared on every turn, so a damaged project is reported for the spelling of the
            // output that caused it.
            QCOMPARE(Conteudo(projeto), antes);
        }
        // Também uma figura lida da pasta de trabalho (aqui uma cópia dos recursos).
        for (const char* sub : {"config", "figuras"}) {
            // The resources are copied because the output below aims at one of them; if the
            // refusal failed, only the copy would be overwritten.
            const QDir origem(QString::fromStdString(teste::PastaRecursos().string()) + "/" + sub);
            QDir().mkpath(pasta.filePath(sub));
            for (const QString& nome : origem.entryList(QDir::Files))
                QFile::copy(origem.filePath(nome), pasta.filePath(QString(sub) + "/" + nome));
        }
        const QByteArray logo = Conteudo(pasta.filePath("figuras/logf.bmp"));
        // The relative output resolves against the working folder, so it names the copied logo,
        // which the report also reads.
        const TLote r = RodarRelatorio({projeto, "-o", "figuras/logf.bmp"}, pasta.path());
        QCOMPARE(r.codigo, 2);
        QVERIFY2(r.erros.contains("logf.bmp"), qPrintable(r.erros));
        QCOMPARE(Conteudo(pasta.filePath("figuras/logf.bmp")), logo);
    }

    // Disco pequeno que enche: exit 2 com a causa, e o relatório anterior fica inteiro.
    // "-o -" é a saída padrão, como no catálogo; -o repetido é uso incorreto.
    void tracoEscreveNaSaidaPadrao() {
        QTemporaryDir pasta;
        const QString projeto =
            QString::fromStdString(teste::PastaCasos().string()) + "/exemplo_veiculo_agua.tvo";
        // The working folder starts empty: had "-" been taken as a file name, a file called "-"
        // would show up there.
        TLote r = RodarRelatorio({projeto, "-o", "-"}, pasta.path());
        QCOMPARE(r.codigo, 0);
        // Checks both ends of the stream, so text printed before the PDF or a cut at its end would
        // fail. The trim drops a line break after the final marker.
        QVERIFY(r.saida.startsWith("%PDF") && r.saida.trimmed().endsWith("%%EOF"));
        QVERIFY(!QFileInfo::exists(pasta.filePath("-")));
        r = RodarRelatorio({projeto, "-o", pasta.filePath("a.pdf"), "-o", pasta.filePath("b.pdf")},
                           pasta.path());
        QCOMPARE(r.codigo, 2);
        QVERIFY2(r.erros.contains("informe -o uma só vez"), qPrintable(r.erros));
        // Neither a.pdf nor b.pdf may exist: the repeated option is refused before either output
        // is created.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), QStringList{});
    }

    void discoCheioPeloLote() {
        TTmpfs disco(256);
        if (!disco.montado) QSKIP(disco.motivo.c_str());
        const QString pdf = QString::fromStdString(disco.pasta) + "/r.pdf";
        const QString projeto =
            QString::fromStdString(teste::PastaCasos().string()) + "/exemplo_veiculo_agua.tvo";
        TLote r = RodarRelatorio({projeto, "-o", pdf});
        QCOMPARE(r.codigo, 0);
        const QByteArray bom = Conteudo(pdf);
        // The size is a precondition of the next step. The old report stays on the disk while the
        // new one is written, so two copies of more than 128 KiB cannot fit in 256 KiB. A smaller
        // report would fit twice and the disk would never fill.
        QVERIFY(bom.startsWith("%PDF") && bom.size() > 128 * 1024);

        r = RodarRelatorio({projeto, "-o", pdf});
        QCOMPARE(r.codigo, 2);
        // Only the last line is compared, which leaves room for other lines before the cause.
        QCOMPARE(r.erros.trimmed().split('\n').last(),
                 QString("Não foi possível gravar o relatório em \"%1\": não há espaço no "
                         "disco. O arquivo anterior não foi alterado.")
                     .arg(pdf));
        QCOMPARE(Conteudo(pdf), bom);
        // A failed write must also remove its partial temporary file, or the small disk would stay
        // full.
        QCOMPARE(Temporarios(QString::fromStdString(disco.pasta)), QStringList{});
    }

    // "Salvar PDF" da prévia no mesmo disco cheio: caixa de mensagem com a causa.
    void discoCheioPelaPrevia() {
        TTmpfs disco(256);
        if (!disco.montado) QSKIP(disco.motivo.c_str());
        InteracaoTeste interacao;
        TContexto ctx{interacao};
        ExemploCalculado e("exemplo_veiculo_agua.tvo");
        QVERIFY(e.ok);
        // The context is filled by hand from an example already calculated, so the preview can be
        // opened without the main window.
        ctx.projeto = e.projeto;
        ctx.modelo = e.modelo;
        ctx.dim = e.dim;
        ctx.escolhas = e.escolhas;
        ctx.pastaInicial = teste::PastaRecursos().string();
        ctx.calculoExecutado = 1;
        TFRelatorio dlg(ctx);
        QAction* salvar = dlg.findChild<QAction*>("SalvarPdf");
        const QString pdf = QString::fromStdString(disco.pasta) + "/Relatório.pdf";
        // One answer for each of the two triggers below, both with the same path, so the second
        // save meets the report left by the first.
        interacao.arquivos = {pdf, pdf};
        salvar->trigger();
        QCOMPARE(interacao.mensagens, QStringList{});
        const QByteArray bom = Conteudo(pdf);
        QVERIFY(bom.startsWith("%PDF"));
        salvar->trigger();
        // Comparing the whole list also proves that the failure gives one message and not several.
        QCOMPARE(
            interacao.mensagens,
            QStringList{QString("Não foi possível gravar o relatório em \"%1\": não há espaço no disco. O "
                                "arquivo anterior não foi alterado.")
                            .arg(pdf)});
        QCOMPARE(Conteudo(pdf), bom);
    }

    // "Salvar PDF" da prévia sobre um link para o projeto aberto (e sobre um arquivo das
    // figuras) é recusado com a mensagem e volta ao diálogo; o projeto fica intacto.
    void salvarPdfSobreLinkParaOProjetoRecusado() {
        QTemporaryDir pasta;
        InteracaoTeste interacao;
        TContexto ctx{interacao};
        ExemploCalculado e("exemplo_veiculo_agua.tvo");
        QVERIFY(e.ok);
        ctx.projeto = e.projeto;
        ctx.modelo = e.modelo;
        ctx.dim = e.dim;
        ctx.escolhas = e.escolhas;
        // The temporary folder takes the place of the program's folder, so the figuras subfolder
        // created below holds the figures that must not be overwritten.
        ctx.pastaInicial = pasta.path().toStdString();
        ctx.calculoExecutado = 1;
        const QString projeto = pasta.filePath("obra.tvo");
        QVERIFY(QFile::copy(
            QString::fromStdString((teste::PastaCasos() / "exemplo_veiculo_agua.tvo").string()), projeto));
        // The dialog learns here which file is the open project; the link is recognised by
        // comparison with it.
        ctx.arquivoProjeto = projeto.toStdString();
        QVERIFY(QFile::link(projeto, pasta.filePath("link.pdf")));
        QVERIFY(QDir(pasta.path()).mkpath("figuras"));
        QFile logo(pasta.filePath("figuras/logf.pdf"));
        QVERIFY(logo.open(QIODevice::WriteOnly));
        logo.write("BM");
        logo.close();
        const QByteArray antes = Conteudo(projeto);
        TFRelatorio dlg(ctx);
        QAction* salvar = dlg.findChild<QAction*>("SalvarPdf");
        // One trigger uses up all three answers: each refusal returns to the file dialog, and the
        // empty name at the end cancels it.
        interacao.arquivos = {pasta.filePath("link.pdf"), pasta.filePath("figuras/logf.pdf"), QString()};
        salvar->trigger();
        QCOMPARE(interacao.mensagens.size(), 2);
        QVERIFY2(interacao.mensagens[0].contains("é o mesmo arquivo que a entrada"),
                 qPrintable(interacao.mensagens[0]));
        QVERIFY2(interacao.mensagens[1].contains("Nada foi gravado."), qPrintable(interacao.mensagens[1]));
        QCOMPARE(Conteudo(projeto), antes);
        QCOMPARE(Conteudo(pasta.filePath("figuras/logf.pdf")), QByteArray("BM"));
    }

    // O nome fixo "<saída>.tmp" de antes não é usado: um link com esse nome não é seguido,
    // e um arquivo alheio com ele não é apagado.
    void temporarioFixoNaoEhUsado() {
        QTemporaryDir pasta;
        const QString vitima = pasta.filePath("vitima.txt"), pdf = pasta.filePath("r.pdf");
        {
            QFile f(vitima);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("não mexa");
        }
        // Opening r.pdf.tmp for writing would go through this link and truncate vitima.txt.
        QVERIFY(QFile::link(vitima, pdf + ".tmp"));
        const TLote r = RodarRelatorio(
            {QString::fromStdString(teste::PastaCasos().string()) + "/exemplo_veiculo_agua.tvo", "-o", pdf});
        QCOMPARE(r.codigo, 0);
        QCOMPARE(Conteudo(vitima), QByteArray("não mexa"));
        // The link must still be there: it was neither deleted nor renamed.
        QVERIFY(QFileInfo(pdf + ".tmp").isSymLink());
        // Had the link itself been renamed over the output, r.pdf would now be a symbolic link to
        // vitima.txt.
        QVERIFY(!QFileInfo(pdf).isSymLink());
        QCOMPARE(Paginas(pdf), 6);
    }
};

QTEST_MAIN(GravacaoRelatorio)
#include "GravacaoRelatorio.moc"
