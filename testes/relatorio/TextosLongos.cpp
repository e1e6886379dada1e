// Textos longos no relatório (serviços e endereço da obra, e-mail, nome do solo, nome do
// fabricante): nenhum passa da faixa de 190 mm (718 pixels do desenho) nem entra na coluna ou
// no rótulo vizinho. Confere as caixas que a pintura registra de cada texto.
#include <QBuffer>
#include <QPdfWriter>
#include <QtTest>

#include "Pdf.h"
#include "relatorio/Relatorio.h"

using namespace tervo;

namespace {

bool Sobrepoe(const TCaixaTexto& a, const TCaixaTexto& b) {
    // Meio pixel de tolerância: textos encostados numa mesma linha não contam.
    return a.pagina == b.pagina && a.x + a.largura > b.x + 0.5 && b.x + b.largura > a.x + 0.5 &&
           a.y + a.altura > b.y + 0.5 && b.y + b.altura > a.y + 0.5;
}

} // namespace

class TextosLongos : public QObject {
    Q_OBJECT
  private slots:
    void nadaPassaDaFaixaNemDoVizinho() {
        ExemploCalculado e("exemplo_veiculo_agua.tvo");
        QVERIFY(e.ok);
        const std::string longo(40, 'W');
        e.projeto.obra.servicos = "Fornecimento e montagem de canais pré-moldados de concreto armado para a "
                                  "drenagem pluvial da avenida principal e das ruas transversais " +
                                  longo;
        e.projeto.obra.endereco =
            "Rodovia Estadual SP-330, quilômetro 102, acesso pela marginal norte " + longo;
        e.projeto.obra.numero = "s/n";
        e.projeto.obra.bairro = "Distrito Industrial das Indústrias Reunidas";
        e.projeto.cliente.email =
            "departamento.de.engenharia.e.obras.publicas@prefeitura-municipal.sp.gov.br";
        e.projeto.cliente.telefone = "(11) 5555-0000";
        e.projeto.cliente.celular = "(11) 95555-0000";
        e.projeto.nomeSolo = "Argila siltosa arenosa muito mole, saturada, com matéria orgânica " + longo;
        e.cfg.imprimirFabricante = true;
        e.cfg.fabricante.nome =
            "Indústria e Comércio de Artefatos de Concreto Pré-Moldado do Vale Ltda. " + longo;
        TDadosRelatorio d{e.projeto, e.modelo, e.escolhas, e.cfg, "18/12/2026", "09:05"};
        const TConteudoRelatorio c = PrepararConteudo(d);
        QVERIFY(c.comFabricante);
        const TImagensRelatorio im = PrepararImagens(c, e.modelo, e.cfg.cores, QImage(), {});

        QBuffer saida;
        saida.open(QIODevice::WriteOnly);
        std::vector<TCaixaTexto> caixas;
        {
            QPdfWriter pdf(&saida);
            pdf.setResolution(300);
            QVERIFY(PintarRelatorio(pdf, c, im, &caixas));
        }
        QVERIFY(caixas.size() > 100);

        QStringList falhas;
        bool servicos = false, solo = false;
        for (const TCaixaTexto& k : caixas) {
            if (k.x < -0.5 || k.x + k.largura > 718.5)
                falhas << QString("fora da faixa (p. %1, %2 a %3): %4")
                              .arg(k.pagina)
                              .arg(k.x)
                              .arg(k.x + k.largura)
                              .arg(QString::fromStdString(k.texto));
            servicos = servicos || k.texto.starts_with("Fornecimento");
            solo = solo || k.texto.starts_with("Argila");
        }
        QVERIFY(servicos && solo);
        for (size_t i = 0; i < caixas.size(); ++i)
            for (size_t j = i + 1; j < caixas.size(); ++j)
                if (Sobrepoe(caixas[i], caixas[j]))
                    falhas << QString("sobrepostos (p. %1): \"%2\" e \"%3\"")
                                  .arg(caixas[i].pagina)
                                  .arg(QString::fromStdString(caixas[i].texto),
                                       QString::fromStdString(caixas[j].texto));
        // O nome do solo fica na sua coluna, antes da segunda (x = 400).
        for (const TCaixaTexto& k : caixas)
            if (k.texto.starts_with("Argila") && k.x + k.largura > 396.5) falhas << "solo passa da coluna";
        for (const QString& f : falhas)
            qWarning("%s", qPrintable(f));
        QCOMPARE(falhas.size(), 0);

        // Os textos curtos de linhas que cabem continuam no corpo normal e inteiros (os valores
        // do solo além do nome); um longo diminui, mas não abaixo de 6 pt.
        QStringList curtos;
        for (const TLinhaRelatorio& l : c.solo.linhas)
            if (l[0].valor != e.projeto.nomeSolo) curtos << QString::fromStdString(l[0].valor);
        QStringList inteiros;
        for (const TCaixaTexto& k : caixas) {
            const QString t = QString::fromStdString(k.texto);
            if (k.pagina == 1 && curtos.contains(t) && !inteiros.contains(t)) {
                QCOMPARE(k.pontos, 9.75);
                inteiros << t;
            }
            QVERIFY(k.pontos >= 6);
        }
        inteiros.sort();
        curtos.removeDuplicates();
        curtos.sort();
        QCOMPARE(inteiros.join("|"), curtos.join("|"));
    }
};

QTEST_MAIN(TextosLongos)
#include "TextosLongos.moc"
