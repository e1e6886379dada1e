// Arquivos > "Exportar DXF...", "Exportar IFC..." e "Exportar planilha...": habilitados só com resultados,
// nome sugerido pelo projeto, pergunta de substituição, gravação e falha que informa e deixa o arquivo antigo
// inteiro.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "comum/AmbientePrincipal.h"
#include "desenho/Dxf.h"
#include "telas/ExportarDxf.h"
#include "telas/TFcalcular.h"
#include "telas/TFgeometria.h"

using namespace tervo;

namespace {
QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class ExportarDxfMenu : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbientePrincipal> amb;

    QString arquivo(const QString& nome) { return amb->pasta.filePath("Arquivos/" + nome); }
    void calcular() {
        amb->Calcular();
        QVERIFY(amb->botao("Tres")->isEnabled());
    }

  private slots:
    void init() { amb = std::make_unique<AmbientePrincipal>(); }
    void cleanup() { amb.reset(); }

    void habilitadoSoComResultados() {
        QAction* dxf = amb->item("Tdxf1");
        QVERIFY(dxf);
        QCOMPARE(dxf->text().remove('&'), QString("Exportar DXF...")); // sem a letra de atalho
        QVERIFY(!dxf->isEnabled());
        calcular();
        QVERIFY(dxf->isEnabled());
        // Uma entrada confirmada com mudança invalida os resultados e o comando.
        amb->botao("Tgeo")->click();
        auto* dlg = amb->achar<TFgeometria>("Fgeometria");
        dlg->findChild<QLineEdit*>("Ebl")->setText("3,20");
        QTest::mouseClick(dlg->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(!dxf->isEnabled());
    }

    void gravaPerguntaAntesDeSubstituirEInformaFalha() {
        calcular();
        // Sem nome de projeto: "DimTervo1.dxf" na pasta Arquivos; sem sufixo, ".dxf" entra.
        amb->interacao.arquivos = {arquivo("canal")};
        amb->item("Tdxf1")->trigger();
        QCOMPARE(amb->interacao.caminhosIniciais, QStringList{arquivo("DimTervo1.dxf")});
        const QByteArray gravado = Conteudo(arquivo("canal.dxf"));
        const TDesenhoArmacao d =
            DesenharArmacao(amb->ctx.projeto, amb->ctx.modelo, amb->ctx.escolhas, DadosPrancha(amb->ctx, ""));
        QCOMPARE(gravado, QByteArray::fromStdString(GerarDxf(d)));
        QVERIFY(gravado.contains("EST-ARMADURA"));
        QCOMPARE(amb->interacao.perguntas, QStringList{});

        // Já existe: "Não" volta ao diálogo, que é cancelado; o arquivo fica como estava.
        QFile f(arquivo("canal.dxf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("antigo");
        f.close();
        amb->interacao.arquivos = {arquivo("canal.dxf"), ""};
        amb->interacao.respostas = {false};
        amb->item("Tdxf1")->trigger();
        QCOMPARE(amb->interacao.perguntas.size(), 1);
        QVERIFY(amb->interacao.perguntas[0].contains("já existe. Deseja substitui-lo?"));
        QCOMPARE(Conteudo(arquivo("canal.dxf")), QByteArray("antigo"));

        // Pasta inexistente: a mensagem diz por quê e nada é criado.
        const QString ruim = amb->pasta.filePath("nao_existe/x.dxf");
        amb->interacao.arquivos = {ruim};
        amb->item("Tdxf1")->trigger();
        QCOMPARE(amb->interacao.mensagens.size(), 1);
        QVERIFY(!amb->interacao.mensagens[0].isEmpty());
        QVERIFY(!QFile::exists(ruim));
    }

    // O IFC sai pelo mesmo caminho: só com resultados, o nome do projeto com .ifc, e a peça
    // com uma IfcReinforcingBar por posição de barras do quadro de aço.
    void exportarIfc() {
        QAction* ifc = amb->item("Tifc1");
        QVERIFY(ifc);
        QCOMPARE(ifc->text().remove('&'), QString("Exportar IFC..."));
        QVERIFY(!ifc->isEnabled());
        calcular();
        QVERIFY(ifc->isEnabled());
        amb->interacao.arquivos = {arquivo("canal")};
        ifc->trigger();
        QCOMPARE(amb->interacao.caminhosIniciais, QStringList{arquivo("DimTervo1.ifc")});
        const QByteArray gravado = Conteudo(arquivo("canal.ifc"));
        QVERIFY(gravado.startsWith("ISO-10303-21;\nHEADER;\n"));
        QVERIFY(gravado.contains("FILE_NAME('canal.ifc',"));
        QVERIFY(gravado.contains("FILE_SCHEMA(('IFC4'));"));
        int barras = 0;
        for (const TLinhaQuadro& l : MontarQuadroAco(amb->ctx.projeto, amb->ctx.escolhas).linhas)
            barras += l.tela ? 0 : 1;
        QVERIFY(barras > 0);
        QCOMPARE(gravado.count("=IFCREINFORCINGBAR("), barras);
        QVERIFY(gravado.endsWith("END-ISO-10303-21;\n"));
    }

    // "Exportar prancha em PDF...": habilitado com os resultados, a mesma folha em PDF, e nunca
    // por cima do projeto.
    void pranchaEmPdf() {
        QAction* pdf = amb->item("Tpdf1");
        QVERIFY(pdf);
        QCOMPARE(pdf->text().remove('&'), QString("Exportar prancha em PDF..."));
        QVERIFY(!pdf->isEnabled());
        calcular();
        QVERIFY(pdf->isEnabled());
        amb->interacao.arquivos = {arquivo("prancha")};
        pdf->trigger();
        QCOMPARE(amb->interacao.caminhosIniciais.last(), arquivo("DimTervo1.pdf"));
        const QByteArray gravado = Conteudo(arquivo("prancha.pdf"));
        QVERIFY(gravado.startsWith("%PDF"));
        QVERIFY(gravado.trimmed().endsWith("%%EOF"));
        QCOMPARE(amb->interacao.mensagens, QStringList{});
        amb->interacao.arquivos = {arquivo("proj.tvo")};
        amb->item("TSavc1")->trigger();
        const QByteArray projeto = Conteudo(arquivo("proj.tvo"));
        amb->interacao.arquivos = {arquivo("proj.tvo"), ""};
        pdf->trigger();
        QCOMPARE(Conteudo(arquivo("proj.tvo")), projeto);
        QVERIFY(amb->interacao.mensagens.last().contains("é o mesmo arquivo que a entrada"));
    }

    // A planilha também: só com resultados, o nome do projeto com .xlsx, e um XLSX (um
    // arquivo zip) com as cinco folhas.
    void exportarPlanilha() {
        QAction* planilha = amb->item("Tpla1");
        QVERIFY(planilha);
        QCOMPARE(planilha->text().remove('&'), QString("Exportar planilha..."));
        QVERIFY(!planilha->isEnabled());
        calcular();
        QVERIFY(planilha->isEnabled());
        amb->interacao.arquivos = {arquivo("canal")};
        planilha->trigger();
        QCOMPARE(amb->interacao.caminhosIniciais, QStringList{arquivo("DimTervo1.xlsx")});
        const QByteArray gravado = Conteudo(arquivo("canal.xlsx"));
        QVERIFY(gravado.startsWith("PK"));
        for (const char* folha : {"sheet1.xml", "sheet5.xml"})
            QVERIFY(gravado.contains(folha));
        QVERIFY(!gravado.contains("sheet6.xml"));
        QCOMPARE(amb->interacao.mensagens, QStringList{});
    }

    void nuncaGravaPorCimaDoProjeto() {
        calcular();
        amb->interacao.arquivos = {arquivo("proj.tvo")};
        amb->item("TSavc1")->trigger();
        const QByteArray projeto = Conteudo(arquivo("proj.tvo"));
        QVERIFY(!projeto.isEmpty());
        amb->interacao.arquivos = {arquivo("proj.tvo"), ""};
        amb->item("Tdxf1")->trigger();
        QCOMPARE(amb->interacao.caminhosIniciais.last(), arquivo("proj.dxf"));
        QCOMPARE(amb->interacao.mensagens.size(), 1);
        QVERIFY(amb->interacao.mensagens[0].contains("é o mesmo arquivo que a entrada"));
        QCOMPARE(Conteudo(arquivo("proj.tvo")), projeto);
    }
};

QTEST_MAIN(ExportarDxfMenu)
#include "ExportarDxfMenu.moc"
