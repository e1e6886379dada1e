// A prévia do relatório com a ação "Salvar PDF", e o comando relatorio do tervo-lote
// executado como um usuário o executaria, sem tela.
#include <QAction>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "relatorio/Pdf.h"
#include "telas/InteracaoTeste.h"
#include "telas/TFRelatorio.h"

using namespace tervo;

namespace {

// Test fixture whose member order matters: ctx is built on interacao and dlg on ctx, and
// destruction runs in reverse, so the dialog goes before the context it uses and the temporary
// folder outlives both. Moving dlg above ctx would break this.
struct Ambiente {
    InteracaoTeste interacao;
    TContexto ctx{interacao};
    QTemporaryDir pasta;
    std::unique_ptr<TFRelatorio> dlg;
    bool ok = false;

    Ambiente() {
        ExemploCalculado e("exemplo_veiculo_agua.tvo");
        // Kept as a flag because a QVERIFY in here would leave only the constructor, not the test
        // that is running; tests check it themselves.
        ok = e.ok;
        ctx.projeto = e.projeto;
        ctx.modelo = e.modelo;
        ctx.dim = e.dim;
        ctx.escolhas = e.escolhas;
        ctx.pastaInicial = teste::PastaRecursos().string();
        ctx.logoFabricante =
            QImage(QString::fromStdString((teste::PastaRecursos() / "figuras" / "logf.bmp").string()));
        ctx.cfg.imprimirFabricante = true;
        // The leading blanks are deliberate: salvarPdfAoLadoDaImpressao expects them to be gone
        // from ctx.cfg after the report is saved.
        ctx.cfg.fabricante.nome = "   Fábrica Modelo";
        ctx.calculoExecutado = 1;
        // Created last, once the context is filled. The dialog works on this same ctx, so tests
        // can read its changes back from there.
        dlg = std::make_unique<TFRelatorio>(ctx);
    }
    QAction* salvar() { return dlg->findChild<QAction*>("SalvarPdf"); }
};

// Páginas das imagens de um PDF (uma entrada por imagem).
QList<int> PaginasDasImagens(const QString& pdf) {
    // Skips the two heading lines of pdfimages and takes the page from the first column. A row
    // starting "1 0 image" adds 1, while "smask" rows are ignored so that a transparent picture
    // counts once. Pages repeat in the result, so count(1) is the number of images on page 1.
    // Empty output gives an empty list.
    QList<int> paginas;
    const QStringList linhas = Executar("pdfimages", {"-list", pdf}).split('\n');
    for (const QString& l : linhas.mid(2)) {
        const QStringList c = l.split(' ', Qt::SkipEmptyParts);
        if (c.size() > 3 && c[2] == "image") paginas << c[0].toInt();
    }
    return paginas;
}

} // namespace

class TesteTelaRelatorio : public QObject {
    Q_OBJECT
  private slots:
    void salvarPdfAoLadoDaImpressao() {
        Ambiente a;
        QVERIFY(a.ok);
        QAction* acao = a.salvar();
        QVERIFY(acao);
        QCOMPARE(acao->text(), QString("Salvar PDF"));
        QToolBar* barra = a.dlg->findChild<QToolBar*>();
        QVERIFY(barra && barra->actions().contains(acao));

        // Sem extensão, o nome ganha ".pdf".
        a.interacao.arquivos = {a.pasta.filePath("relatorio")};
        // The handler runs inside trigger() and gets its path from interacao.arquivos, so the file
        // can be checked on the next lines.
        acao->trigger();
        QVERIFY2(a.interacao.mensagens.isEmpty(), qPrintable(a.interacao.mensagens.join('\n')));
        const QString pdf = a.pasta.filePath("relatorio.pdf");
        QCOMPARE(Paginas(pdf), 6);
        QVERIFY(PalavrasPagina(pdf, 1).contains("Fábrica Modelo"));
        // Preparar o relatório limpa o nome do fabricante também nas configurações.
        QCOMPARE(a.ctx.cfg.fabricante.nome, std::string("Fábrica Modelo"));
        // Logotipo, figura da geometria e figura do solo na página 1; as figuras da
        // sobrecarga e do içamento na 2; o detalhamento na 3.
        const QList<int> imagens = PaginasDasImagens(pdf);
        QCOMPARE(imagens.count(1), 3);
        QCOMPARE(imagens.count(2), 2);
        QCOMPARE(imagens.count(3), 1);
        // value(0) yields an empty string if no path was ever requested, which fails the
        // comparison instead of indexing past the end.
        QCOMPARE(a.interacao.caminhosIniciais.value(0),
                 QDir(QString::fromStdString(a.ctx.pastaInicial)).filePath("Relatório.pdf"));
    }

    void salvarCanceladoOuSemPasta() {
        Ambiente a;
        // An empty path stands for a cancelled dialog: it must leave neither a message nor a file.
        a.interacao.arquivos = {""};
        a.salvar()->trigger();
        QVERIFY(a.interacao.mensagens.isEmpty());
        QVERIFY(QDir(a.pasta.path()).entryList(QDir::Files).isEmpty());

        const QString ruim = a.pasta.filePath("nao/existe/r.pdf");
        a.interacao.arquivos = {ruim};
        a.salvar()->trigger();
        // Comparing the whole list also proves that there was exactly one message.
        QCOMPARE(a.interacao.mensagens,
                 QStringList{QString("Não foi possível gravar o relatório em \"%1\": a pasta \"%2\" não "
                                     "existe. Nenhum arquivo foi criado.")
                                 .arg(ruim, a.pasta.filePath("nao/existe"))});
    }

    // Um PDF que já existe só é substituído depois do "Sim"; o "Não" volta ao diálogo com
    // o nome escolhido.
    void salvarSobreArquivoExistentePergunta() {
        Ambiente a;
        QVERIFY(a.ok);
        const QString pdf = a.pasta.filePath("r.pdf");
        QFile antigo(pdf);
        QVERIFY(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
        antigo.close();
        const QString pergunta = QString("O arquivo \"%1\" já existe. Deseja substitui-lo?").arg(pdf);
        // The first answer becomes r.pdf, which exists, so the question is asked. The "no" reopens
        // the dialog, and the empty second answer cancels it, ending the loop.
        a.interacao.arquivos = {a.pasta.filePath("r"), ""};
        a.interacao.respostas = {false};
        a.salvar()->trigger();
        QCOMPARE(a.interacao.perguntas, QStringList{pergunta});
        // Entry 0 is the first suggestion; entry 1 is the reopened dialog, which must offer the
        // name with its extension already added.
        QCOMPARE(a.interacao.caminhosIniciais.value(1), pdf);
        QVERIFY(antigo.open(QIODevice::ReadOnly));
        QCOMPARE(antigo.readAll(), QByteArray("antigo"));
        antigo.close();

        a.interacao.arquivos = {pdf};
        a.interacao.respostas = {true};
        a.salvar()->trigger();
        // perguntas accumulates over both saves, hence two equal entries. The extra parentheses
        // keep the macro from splitting its argument at the comma inside the braces.
        QCOMPARE(a.interacao.perguntas, (QStringList{pergunta, pergunta}));
        QCOMPARE(Paginas(pdf), 6);
    }

    void previaComSeisPaginas() {
        Ambiente a;
        QVERIFY(a.ok);
        // open() returns at once, whereas exec() would block the test in its own event loop.
        a.dlg->open();
        QPrintPreviewWidget* previa = a.dlg->findChild<QPrintPreviewWidget*>();
        QVERIFY(previa);
        // Generates the pages now, so pageCount() doesn't depend on pending events.
        previa->updatePreview();
        QCOMPARE(previa->pageCount(), 6);
        a.dlg->close();
    }

    // "@" marks the output folder, which comandoDoLote creates anew for each row. The expected
    // exit codes are 0 for a written report, 1 for an interrupted calculation, and 2 for a missing
    // input, a missing -o or an output folder that doesn't exist.
    void comandoDoLote_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("gravado");
        const QString casos = QString::fromStdString(teste::PastaCasos().string());
        QTest::newRow("calculado") << QStringList{casos + "/exemplo_veiculo_agua.tvo", "-o", "@/r.pdf"} << 0
                                   << true;
        QTest::newRow("interrompido")
            << QStringList{casos + "/exemplo_falha_cortante.tvo", "-o", "@/r.pdf"} << 1 << false;
        QTest::newRow("arquivo inexistente")
            << QStringList{casos + "/nao_existe.tvo", "-o", "@/r.pdf"} << 2 << false;
        QTest::newRow("sem -o") << QStringList{casos + "/exemplo_veiculo_agua.tvo"} << 2 << false;
        QTest::newRow("PDF numa pasta inexistente")
            << QStringList{casos + "/exemplo_veiculo_agua.tvo", "-o", "@/nao/existe/r.pdf"} << 2 << false;
    }
    void comandoDoLote() {
        QFETCH(QStringList, argumentos);
        QFETCH(int, codigo);
        QFETCH(bool, gravado);
        const QString recursos = QString::fromStdString(teste::PastaRecursos().string());
        const QString programa = QString::fromStdString(teste::ProgramaLote().string());
        // The batch program is a separate executable, so its absence skips the row instead of
        // failing it.
        if (!QFileInfo::exists(programa)) QSKIP("tervo-lote ainda não foi compilado");
        QTemporaryDir saida;
        // QFETCH made a local copy, so editing in place leaves the table intact: "@/r.pdf" becomes
        // r.pdf inside saida.
        for (QString& a : argumentos)
            a.replace("@", saida.path());
        QProcess p;
        // Sem tela nem plataforma escolhida: o comando escolhe a offscreen sozinho.
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove("QT_QPA_PLATFORM");
        ambiente.remove("DISPLAY");
        ambiente.remove("WAYLAND_DISPLAY");
        p.setProcessEnvironment(ambiente);
        p.setWorkingDirectory(recursos); // config/ e figuras/ da pasta de trabalho
        p.start(programa, QStringList{"relatorio"} + argumentos);
        // False on a failed start or after 60 seconds; the exit code means something only once the
        // process has ended.
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), codigo);
        const QString pdf = saida.filePath("r.pdf");
        QCOMPARE(QFileInfo::exists(pdf), gravado);
        if (gravado) {
            QCOMPARE(Paginas(pdf), 6);
            QVERIFY(PalavrasPagina(pdf, 2).contains("Rodoviário classe 45"));
            QVERIFY(PalavrasPagina(pdf, 3).contains("N3 = 3 d6,3 c=100 cm"));
        } else {
            // A failed run has to explain itself on standard error; trimming keeps a bare line
            // break from passing as an explanation.
            QVERIFY(!QString::fromUtf8(p.readAllStandardError()).trimmed().isEmpty());
        }
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots as
// tests; comandoDoLote_data only feeds rows to comandoDoLote.
QTEST_MAIN(TesteTelaRelatorio)
#include "TelaRelatorio.moc"
