// A prancha em PDF: uma página do tamanho exato do formato da folha, deitada, e o desenho em
// escala: a seção de W cm aparece com W·0,4 mm a 1:25 (medida na imagem do pdftoppm, do
// poppler, quando instalado).
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

#include "comum/Exemplos.h"
#include "comum/Pastas.h"
#include "desenho/Armacao.h"
#include "relatorio/PranchaPdf.h"

using namespace tervo;

class PranchaPdfTeste : public QObject {
    Q_OBJECT
  private slots:
    void TamanhoEEscala() {
        const teste::Execucao e(teste::ProjetoDoExemplo("exemplo_veiculo_agua"));
        QVERIFY(e.resultado.sucesso());
        const TDesenhoArmacao d = DesenharArmacao(e.projeto, e.modelo, e.escolhas);
        QByteArray bytes;
        QCOMPARE(QString::fromStdString(PranchaPdf(d, "teste", bytes)), QString());
        QVERIFY(bytes.startsWith("%PDF"));
        if (std::system("pdfinfo -v >/dev/null 2>&1") != 0 || std::system("pdftoppm -v >/dev/null 2>&1") != 0)
            QSKIP("poppler-utils não está instalado");
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("p.pdf"), info = pasta.filePath("i.txt");
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QCOMPARE(std::system(("pdfinfo " + pdf + " > " + info).toLocal8Bit().constData()), 0);
        QFile i(info);
        QVERIFY(i.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(i.readAll());
        QCOMPARE(texto.count("Pages:           1"), 1);
        // "Page size: 1683.78 x 1190.55 pts": mm · 72 / 25,4, deitada.
        const QRegularExpression re(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
        const auto m = re.match(texto);
        QVERIFY(m.hasMatch());
        QVERIFY(qAbs(m.captured(1).toDouble() - d.folha.larguraMm * 72 / 25.4) < 0.5);
        QVERIFY(qAbs(m.captured(2).toDouble() - d.folha.alturaMm * 72 / 25.4) < 0.5);
        // A 254 dpi, 10 pixels por mm: a face externa esquerda da seção (x = 0 no modelo) e a
        // direita (x = W) ficam a W·0,4 mm uma da outra, numa linha na meia altura da parede.
        QCOMPARE(std::system(("pdftoppm -r 254 -png -singlefile " + pdf + " " + pasta.filePath("p"))
                                 .toLocal8Bit()
                                 .constData()),
                 0);
        const QImage img(pasta.filePath("p.png"));
        QVERIFY(!img.isNull());
        const double W = 2 * e.projeto.secao.hp + e.projeto.secao.bl,
                     H = e.projeto.secao.hb + e.projeto.secao.hl;
        const double pxPorCm = 10.0 * 10.0 / d.folha.escala; // 10 px/mm · 0,4 mm/cm
        auto X = [&](double x) { return (x - d.folha.origem.x) * pxPorCm; };
        const int linha = qRound(img.height() - (0.6 * H - d.folha.origem.y) * pxPorCm);
        auto escuro = [&](int x) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor c = img.pixelColor(x + dx, linha);
                if (c.lightness() < 100) return true;
            }
            return false;
        };
        QVERIFY(escuro(qRound(X(0))));
        QVERIFY(escuro(qRound(X(W))));
        // E nada escuro logo fora das faces (a 3 mm), onde só há papel.
        QVERIFY(!escuro(qRound(X(W) + 30)));
    }

    // tervo-lote prancha: o PDF de um exemplo que calcula; nada num que para (código 1) nem
    // com uso incorreto (2), e o arquivo antigo fica inteiro.
    void ComandoDoLote() {
        QTemporaryDir pasta;
        const QString casos = QString::fromStdString(teste::PastaCasos().string());
        const QString programa = QString::fromStdString(teste::ProgramaLote().string());
        if (!QFileInfo::exists(programa)) QSKIP("tervo-lote ainda não foi compilado");
        const auto rodar = [&](QStringList args) {
            args.prepend("prancha");
            QProcess p;
            p.setWorkingDirectory(pasta.path());
            p.start(programa, args);
            if (!p.waitForFinished(60000)) return -1;
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        };
        const QString ok = pasta.filePath("ok.pdf"), antigo = pasta.filePath("antigo.pdf");
        QCOMPARE(rodar({casos + "/exemplo_secao_variavel.tvo", "-o", ok}), 0);
        QFile f(ok);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF") && pdf.trimmed().endsWith("%%EOF"));
        QFile a(antigo);
        QVERIFY(a.open(QIODevice::WriteOnly));
        a.write("antigo");
        a.close();
        QCOMPARE(rodar({casos + "/exemplo_falha_cortante.tvo", "-o", antigo}), 1);
        QCOMPARE(rodar({casos + "/exemplo_veiculo_agua.tvo"}), 2);
        QCOMPARE(rodar({casos + "/exemplo_veiculo_agua.tvo", "-x", "-o", antigo}), 2);
        QVERIFY(a.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), QByteArray("antigo"));
    }
};

QTEST_MAIN(PranchaPdfTeste)
#include "PranchaPdf.moc"
