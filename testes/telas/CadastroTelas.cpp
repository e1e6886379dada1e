// "Dados das Telas": a grade do catálogo.
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "telas/TFcadastro.h"
#include "testes/telas/InteracaoTeste.h"

using namespace tervo;

// Opens the catalogue window and checks the grid it fills: a blank heading row, eleven data rows
// of fixed-width text and no editing in place. Sample cells from the first, a middle and the last
// data row catch shifted rows or columns, and Button1 must close the window.
class CadastroTelas : public QObject {
    Q_OBJECT
  private slots:
    void grade() {
        InteracaoTeste interacao;
        TContexto ctx(interacao);
        TFcadastro d(ctx);
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("Dados das Telas"));
        auto* g = d.findChild<QTableWidget*>("StringGrid1");
        QVERIFY(g);
        QCOMPARE(g->rowCount(), 12);
        QCOMPARE(g->columnCount(), 7);
        QCOMPARE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
        for (int c = 0; c < 7; ++c)
            QVERIFY(g->item(0, c)->text().isEmpty());
        // Row 0 is left out because its texts are empty. The other cells are padded on the left to
        // 11 characters: "L113" has 4, so 7 spaces come before it.
        for (int r = 1; r <= 11; ++r)
            for (int c = 0; c < 7; ++c)
                QCOMPARE(g->item(r, c)->text().size(), 11);
        struct Celula {
            int linha, coluna;
            const char* texto;
        } celulas[] = {
            {1, 0, "       L113"},  {1, 1, "         10"},  {1, 4, "        3,8"},  {1, 6, "       0,38"},
            {7, 0, "       L335"},  {7, 1, "         15"},  {7, 3, "        8,0"},  {7, 4, "        6,0"},
            {11, 0, "       L785"}, {11, 2, "         30"}, {11, 3, "       10,0"}, {11, 5, "       7,85"},
        };
        for (const Celula& c : celulas)
            QCOMPARE(g->item(c.linha, c.coluna)->text(), QString::fromLatin1(c.texto));
        QTest::mouseClick(d.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(!d.isVisible());
    }
};

QTEST_MAIN(CadastroTelas)
#include "CadastroTelas.moc"
