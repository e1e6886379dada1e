/*
 * Builds a read-only diagnostic dialog and copies a TDiagnostico into it as text. The constructor
 * creates six one-column grids, one per tab, and a footer of line edits; Preencher later replaces
 * all their contents, so it can be called again after each calculation. Both grid helpers share
 * linhasMinimas, and row 0 of each grid holds the column titles as ordinary cells, with data
 * starting at row 1.
 */
#include "telas/TFprogramador.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tervo {

namespace {

// Counts the title row too: 399 data rows still fit in 400, while 400 data rows need 401.
constexpr int linhasMinimas = 400;

// The parent given here owns the grid, so the dialog's pointers are never deleted by hand.
QTableWidget* Grade(const char* nome, QWidget* pai) {
    auto* g = new QTableWidget(linhasMinimas, 1, pai);
    g->setObjectName(QLatin1String(nome));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setVisible(false);
    return g;
}

// As grades têm 400 linhas; uma malha maior ganha as linhas que precisar.
void PreencherGrade(QTableWidget* g, const TGrade& dados) {
    // Old cells must go first, or a shorter result would leave values from the previous one below
    // its last row.
    g->clearContents();
    // With no titles the grid keeps one column, so rows that still carry data show their first
    // cell.
    const int colunas = std::max<int>(1, static_cast<int>(dados.cabecalhos.size()));
    g->setColumnCount(colunas);
    // The extra row is for the titles: 450 data rows give 451, and a later small result shrinks
    // the grid back to 400.
    g->setRowCount(std::max(linhasMinimas, static_cast<int>(dados.linhas.size()) + 1));
    for (int c = 0; c < static_cast<int>(dados.cabecalhos.size()); ++c)
        g->setItem(0, c,
                   new QTableWidgetItem(QString::fromStdString(dados.cabecalhos[static_cast<size_t>(c)])));
    // Cells beyond the last title are dropped: with 3 titles, a row of 5 values shows the first 3.
    // Shorter rows leave blanks.
    for (size_t r = 0; r < dados.linhas.size(); ++r)
        for (size_t c = 0; c < dados.linhas[r].size() && static_cast<int>(c) < colunas; ++c)
            g->setItem(static_cast<int>(r) + 1, static_cast<int>(c),
                       new QTableWidgetItem(QString::fromStdString(dados.linhas[r][c])));
}

} // namespace

TFprogramador::TFprogramador(TContexto& ctx, QWidget* pai) : QDialog(pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fprogramador"));
    setWindowTitle(QStringLiteral("Formulario do programador (esconder antes entrega)"));
    resize(900, 600);

    auto* layout = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(QStringLiteral("Formulario do programador (esconder antes entrega)"), this);
    QFont negrito = cabecalho->font();
    negrito.setBold(true);
    cabecalho->setFont(negrito);
    layout->addWidget(cabecalho);

    auto* abas = new QTabWidget(this);
    Gnos = Grade("StringGrid1", abas);
    Gelementos = Grade("StringGrid2", abas);
    Gesforcos = Grade("StringGrid3", abas);
    Greacoes = Grade("StringGrid4", abas);
    Ginfluencias = Grade("StringGrid5", abas);
    Gveiculo = Grade("StringGrid6", abas);
    abas->addTab(Gnos, QStringLiteral("Nós"));
    abas->addTab(Gelementos, QStringLiteral("Elementos"));
    abas->addTab(Gesforcos, QStringLiteral("Esforços"));
    abas->addTab(Greacoes, QStringLiteral("Reações"));
    abas->addTab(Ginfluencias, QStringLiteral("Influências"));
    abas->addTab(Gveiculo, QStringLiteral("Veículo"));
    layout->addWidget(abas, 1);

    auto* rodape = new QGridLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Iteracao para retirar\n reacoes negativas"), this), 0, 0);
    Eiteracoes = new QLineEdit(this);
    Eiteracoes->setObjectName(QStringLiteral("Eiteracoes"));
    Eiteracoes->setReadOnly(true);
    rodape->addWidget(Eiteracoes, 1, 0);
    // Ean is used from index 1, matching both the label number and the grid column; Ean[0] stays
    // null and must not be dereferenced.
    for (int k = 1; k <= 5; ++k) {
        rodape->addWidget(new QLabel(QStringLiteral("an%1").arg(k), this), 0, k);
        Ean[k] = new QLineEdit(this);
        Ean[k]->setObjectName(QStringLiteral("Ean%1").arg(k));
        Ean[k]->setReadOnly(true);
        rodape->addWidget(Ean[k], 1, k);
    }
    rodape->addWidget(new QLabel(QStringLiteral("Resíduo de equilíbrio\n‖K·d − F‖ / ‖F‖ por caso"), this), 0,
                      6);
    Eresiduo = new QLineEdit(this);
    Eresiduo->setObjectName(QStringLiteral("Eresiduo"));
    Eresiduo->setReadOnly(true);
    Eresiduo->setMinimumWidth(260);
    rodape->addWidget(Eresiduo, 1, 6);
    layout->addLayout(rodape);
}

void TFprogramador::Preencher(const TDiagnostico& d) {
    PreencherGrade(Gnos, d.nos);
    PreencherGrade(Gelementos, d.elementos);
    PreencherGrade(Gesforcos, d.esforcos);
    PreencherGrade(Greacoes, d.reacoes);
    PreencherGrade(Ginfluencias, d.influencias);
    PreencherGrade(Gveiculo, d.veiculo);
    Eiteracoes->setText(QString::fromStdString(d.nIteracoes));
    Eresiduo->setText(QString::fromStdString(d.residuo));
    // The source is indexed from 1 as well, so d.an needs at least six elements, with element 0
    // ignored.
    for (int k = 1; k <= 5; ++k)
        Ean[k]->setText(QString::fromStdString(d.an[static_cast<size_t>(k)]));
}

} // namespace tervo
