// A verificação NBR 6118:2014 nas janelas: o item do menu Resultados segue os resultados, a
// linha da barra de estado depois de cada cálculo e a janela com uma linha por verificação.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "calculo/VerificacaoNormativa.h"
#include "comum/AmbientePrincipal.h"
#include "telas/TFcalcular.h"
#include "telas/TFgeometria.h"
#include "telas/TFnorma.h"

using namespace tervo;

class NormaJanela : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbientePrincipal> amb;

  private slots:
    void init() { amb = std::make_unique<AmbientePrincipal>(); }
    void cleanup() { amb.reset(); }

    void itemDoMenuEStatus() {
        QAction* item = amb->item("Tnbr1");
        QVERIFY(item);
        QCOMPARE(item->text().remove('&'), QString("Verificação NBR 6118:2014")); // sem a letra de atalho
        QVERIFY(!item->isEnabled());
        QCOMPARE(amb->principal->TextoStatusNorma(), QString());

        // Fio nervurado: com o entalhado do padrão a ancoragem das telas não atenderia; mísulas
        // de 25 e fck 40: com as de 15 as telas internas dos critérios não ancoram além da quina.
        amb->ctx.projeto.normaSuperficieFio = "nervurado";
        amb->ctx.projeto.m = amb->ctx.projeto.mv = "25";
        amb->ctx.projeto.fck = "40,00";
        amb->Calcular();
        QVERIFY(item->isEnabled());
        QCOMPARE(amb->principal->TextoStatusNorma(), QString("NBR 6118:2014: todas as verificações atendem"));

        // Telas trocadas no resumo valem quando ele fecha: L113 na parede fica abaixo da mínima.
        amb->ctx.escolhas.CTelFE.selecionado = 0;
        amb->achar<QDialog>("Fresultados")->done(QDialog::Accepted);
        QVERIFY(amb->principal->TextoStatusNorma().endsWith("não atende") ||
                amb->principal->TextoStatusNorma().endsWith("não atendem"));

        // Uma entrada confirmada com mudança invalida os resultados e apaga a linha.
        amb->principal->Remalhar();
        QVERIFY(!item->isEnabled());
        QCOMPARE(amb->principal->TextoStatusNorma(), QString());

        // A geometria do exemplo que falha na cortante, com 240 kN/m²: passa no programa e não
        // atende à cortante da norma.
        amb->ctx.projeto.tipoSobrecarga = "DIS";
        amb->ctx.projeto.q = "240,00";
        amb->ctx.projeto.hl = "1,00";
        amb->ctx.projeto.bl = "2,00";
        CalcularGeometriaCm(amb->ctx.projeto, amb->ctx.projeto.secao);
        amb->principal->Remalhar();
        amb->botao("Tcal")->click();
        QTest::mouseClick(
            AmbientePrincipal::janela<TFcalcular>("Fcalcular")->findChild<QPushButton*>("Bvoltar"),
            Qt::LeftButton);
        // A cortante e a flexão da base com a armadura adotada.
        QCOMPARE(amb->principal->TextoStatusNorma(), QString("NBR 6118:2014: 1 verificação não atende"));

        // Novo limpa.
        amb->botao("Tnov")->click();
        QCOMPARE(amb->principal->TextoStatusNorma(), QString());
    }

    void janelaMostraAsLinhas() {
        amb->ctx.projeto.normaSuperficieFio = "nervurado";
        amb->ctx.projeto.m = amb->ctx.projeto.mv = "25";
        amb->ctx.projeto.fck = "40,00";
        amb->Calcular();
        amb->item("Tnbr1")->trigger();
        auto* janela = amb->achar<TFnorma>("Fnorma");
        QVERIFY(janela && janela->isVisible());
        QCOMPARE(janela->windowTitle(), QString("Verificação NBR 6118:2014"));
        const TVerificacaoNormativa v =
            VerificarNormaNBR6118(amb->ctx.projeto, amb->ctx.modelo, amb->ctx.dim, amb->ctx.escolhas);
        auto* grade = janela->findChild<QTableWidget*>("Gverificacao");
        QCOMPARE(grade->rowCount(), static_cast<int>(v.linhas.size()));
        QCOMPARE(grade->columnCount(), 7);
        QCOMPARE(grade->horizontalHeaderItem(5)->text(), QString("Situação"));
        for (int r = 0; r < grade->rowCount(); ++r) {
            const TLinhaNorma& l = v.linhas[static_cast<size_t>(r)];
            QCOMPARE(grade->item(r, 0)->text(), TFnorma::NomeItem(l.item));
            QCOMPARE(grade->item(r, 1)->text(), QString::fromStdString(l.local));
            QCOMPARE(grade->item(r, 5)->text(), l.atende ? QString("Atende") : QString("Não atende"));
            QCOMPARE(grade->item(r, 6)->text(), QString::fromStdString(l.itemNorma));
        }
        QCOMPARE(grade->item(0, 3)->text(), QString("0,450")); // x/d limite
        QCOMPARE(janela->findChild<QLabel*>("Lresumo")->text(),
                 QString("NBR 6118:2014: todas as verificações atendem"));
        // A nota diz a combinação frequente e os critérios.
        const QString nota = janela->findChild<QLabel*>("Lnota")->text();
        QVERIFY2(nota.contains(QString("sobrecarga com ψ1 = 0,50 e água com ψ1 = 1,00")), qPrintable(nota));
        QVERIFY2(nota.contains(QString("Telas de fio nervurado (η1 = 2,25)")), qPrintable(nota));
        QVERIFY2(nota.contains(QString("Classe de agressividade II, Δc = 10 mm")), qPrintable(nota));
        // Só leitura: as escolhas e o dimensionamento ficam como estavam.
        const TEscolhas antes = amb->ctx.escolhas;
        const auto asGrupo = amb->ctx.dim.asGrupo;
        janela->Atualizar();
        QCOMPARE(amb->ctx.escolhas, antes);
        QVERIFY(amb->ctx.dim.asGrupo == asGrupo);
        QTest::mouseClick(janela->findChild<QPushButton*>("Bvoltar"), Qt::LeftButton);
        QVERIFY(!janela->isVisible());
    }
};

QTEST_MAIN(NormaJanela)
#include "NormaJanela.moc"
