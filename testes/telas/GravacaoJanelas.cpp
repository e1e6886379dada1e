// O que as janelas gravam sob falha: um "Salvar como..." que falha não muda o arquivo
// atual, o logotipo só é regravado quando muda (e então por troca atômica), e uma falha ao
// gravá-lo diz a causa.
#include <sys/stat.h>

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "comum/AmbientePrincipal.h"
#include "comum/Tmpfs.h"
#include "telas/Logotipo.h"
#include "telas/TFgeometria.h"

using namespace tervo;

namespace {

QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ino_t Inode(const QString& caminho) {
    struct stat info {};
    return ::stat(caminho.toLocal8Bit().constData(), &info) == 0 ? info.st_ino : 0;
}

QImage Quadrado(QColor cor) {
    QImage i(40, 30, QImage::Format_RGB32);
    i.fill(cor);
    return i;
}

} // namespace

class GravacaoJanelas : public QObject {
    Q_OBJECT

  private slots:
    void salvarComoQueFalhaMantemOArquivoAtual() {
        AmbientePrincipal amb;
        amb.botao("Tgeo")->click();
        auto* dlg = amb.achar<TFgeometria>("Fgeometria");
        QTest::mouseClick(dlg->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        const QString bom = amb.pasta.filePath("Arquivos/bom.tvo");
        const QString ruim = amb.pasta.filePath("Arquivos/nao/existe/ruim.tvo");
        amb.interacao.arquivos = {bom, ruim};
        amb.item("TSavc1")->trigger();
        QCOMPARE(amb.principal->nomeArquivo(), bom);
        amb.item("TSavc1")->trigger();
        QCOMPARE(amb.interacao.mensagens.size(), 1);
        QVERIFY2(amb.interacao.mensagens[0].contains("não existe"), qPrintable(amb.interacao.mensagens[0]));
        QCOMPARE(amb.principal->nomeArquivo(), bom);
        QVERIFY(amb.principal->windowTitle().remove("[*]").endsWith(" - bom.tvo"));
        // O próximo Salvar vai para o arquivo de antes, sem diálogo.
        amb.ctx.projeto.obra.servicos = "depois da falha";
        amb.principal->HabilitarEntradas();
        amb.botao("Tsav")->click();
        QCOMPARE(amb.interacao.caminhosIniciais.size(), 2);
        QVERIFY(Conteudo(bom).contains("depois da falha"));
    }

    // Fechar sem mudar o logotipo não toca o arquivo; mudado, ele é trocado inteiro.
    void logotipoSoQuandoMuda() {
        QString caminho;
        ino_t antes = 0;
        QByteArray bytes;
        {
            AmbientePrincipal amb;
            amb.principal->show();
            caminho = amb.pasta.filePath("figuras/logf.bmp");
            antes = Inode(caminho);
            bytes = Conteudo(caminho);
            QVERIFY(!amb.ctx.logoFabricante.isNull());
            amb.principal->close();
            QCOMPARE(Inode(caminho), antes);
            QCOMPARE(Conteudo(caminho), bytes);

            // Um logotipo novo: o arquivo é outro (rename), com a figura nova, sem temporário.
            amb.principal->show();
            amb.ctx.logoFabricante = Quadrado(Qt::red);
            amb.principal->close();
            QVERIFY(Inode(caminho) != antes);
            QCOMPARE(QImage(caminho).convertToFormat(QImage::Format_RGB32), Quadrado(Qt::red));
            QCOMPARE(QDir(amb.pasta.filePath("figuras")).entryList({".tervo-*"}, QDir::Files | QDir::Hidden),
                     QStringList{});
        }
    }

    // Sem espaço para o logotipo novo: a causa, e o logotipo anterior inteiro.
    void logotipoEmDiscoCheio() {
        QCOMPARE(
            QString::fromStdString(GravarLogotipo(Quadrado(Qt::blue), "/nao/existe/logf.bmp")),
            QString("Não foi possível gravar o logotipo do fabricante em \"/nao/existe/logf.bmp\": a pasta "
                    "\"/nao/existe\" não existe. Nenhum arquivo foi criado."));
        TTmpfs disco(64);
        if (!disco.montado) QSKIP(disco.motivo.c_str());
        const QString caminho = QString::fromStdString(disco.pasta) + "/logf.bmp";
        QCOMPARE(GravarLogotipo(Quadrado(Qt::green), caminho), std::string());
        const QByteArray antes = Conteudo(caminho);
        QImage grande(200, 200, QImage::Format_RGB32); // 160 kB em bitmap: não cabe
        grande.fill(Qt::yellow);
        const std::string m = GravarLogotipo(grande, caminho);
        QVERIFY2(QString::fromStdString(m).contains(
                     ": não há espaço no disco. O arquivo anterior não foi alterado."),
                 m.c_str());
        QCOMPARE(Conteudo(caminho), antes);
    }
};

QTEST_MAIN(GravacaoJanelas)
#include "GravacaoJanelas.moc"
