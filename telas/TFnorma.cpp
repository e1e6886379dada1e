/*
 * Shows the session's code verification as a table that can be sorted, filtered and exported, and
 * supplies the short status texts used outside the dialog. When the dialog is shown, Atualizar
 * fetches the verification and rebuilds the rows; the checkbox then just hides or reveals them
 * through Filtrar. The export reads the table itself, so it follows the current order and leaves
 * out hidden rows. Sorting has to stay off while rows are filled, since row numbers would
 * otherwise move.
 */
#include "telas/TFnorma.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "calculo/Numero.h"
#include "telas/Exportar.h"

namespace tervo {

namespace {

// A chave de ordem dos números (o texto "1,5" viria depois de "10,2") e a situação da linha.
constexpr int papelOrdem = Qt::UserRole;
// Kept in column 0 only. The items of a row move together when sorting, so Filtrar finds the flag
// next to the right row.
constexpr int papelAtende = Qt::UserRole + 1;

// Gives QTableWidget its sort order, since the table compares items through operator<. Cells with
// a numeric key compare by it; if either one lacks the key, the visible texts are compared by the
// rules of the locale.
class TItemOrdenado : public QTableWidgetItem {
  public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& outro) const override {
        const QVariant a = data(papelOrdem), b = outro.data(papelOrdem);
        if (a.isValid() && b.isValid()) {
            // Sem valor (NaN: "-") fica no fim.
            const double x = a.toDouble(), y = b.toDouble();
            // Plain < is false in both directions with NaN, which would make it equal to every
            // number and break the sort. Here 1,5 comes before NaN, NaN does not come before 1,5,
            // and two NaN values are equal, so they go last in ascending order.
            if (std::isnan(x) || std::isnan(y)) return !std::isnan(x) && std::isnan(y);
            return x < y;
        }
        return QString::localeAwareCompare(text(), outro.text()) < 0;
    }
};

// The order must match textos and numeros in Atualizar, and the count must match the 7 columns of
// the table.
const char* const cabecalhos[] = {"Verificação", "Local",    "Solicitante",  "Resistente / limite",
                                  "Razão",       "Situação", "Item da norma"};

QString Numero(double v, int casas) {
    // Tested before isfinite, which is also false for NaN and would show a missing value as
    // infinity.
    if (std::isnan(v)) return QStringLiteral("-");
    if (!std::isfinite(v)) return QStringLiteral("∞");
    return QString::fromStdString(FormatarNumero(v, casas));
}

// Small quantities need the third decimal: a crack of 0,204 mm against a limit of 0,2 would read
// 0,20 on both sides with two.
int Casas(const std::string& item) {
    return item == "ductilidade" || item == "fissuracao" ? 3 : 2;
}

} // namespace

QString TFnorma::NomeItem(const std::string& item) {
    if (item == "ductilidade") return QStringLiteral("Ductilidade (x/d)");
    if (item == "armaduraMinima") return QStringLiteral("Armadura mínima (cm²/m)");
    if (item == "cortante") return QStringLiteral("Cortante (kN/m)");
    if (item == "fissuracao") return QStringLiteral("Abertura de fissuras (mm)");
    if (item == "veiculo") return QStringLiteral("Carga rodoviária (kN·m/m)");
    if (item == "flexao") return QStringLiteral("Flexão, MSd × MRd (kN·m/m)");
    if (item == "durabilidade") return QStringLiteral("Durabilidade");
    if (item == "fadiga") return QStringLiteral("Fadiga das telas (MPa)");
    if (item == "ancoragem") return QStringLiteral("Ancoragem (cm)");
    // An unknown key is shown as it is, so a check without a title here still gets a readable row.
    return QString::fromStdString(item);
}

QString TFnorma::TextoStatus(const TContexto& ctx) {
    return QString::fromStdString(TextoStatusNorma(ctx.sessao.VerificacaoNormativa()));
}

// Joins up to two warnings, one per line, and returns an empty text when there is nothing to mark.
// A verification that was not executed adds no line.
QString TFnorma::MarcaResultados(const TContexto& ctx) {
    QStringList linhas;
    if (const QString a = MarcaNaoAtende(ctx); !a.isEmpty()) linhas << a;
    const TVerificacaoNormativa v = ctx.sessao.VerificacaoNormativa();
    // No modo da NBR 6118 a busca só adota armaduras que atendem: uma linha que falha vem de
    // uma troca do engenheiro, permitida mas marcada como tal.
    if (v.executada && v.NaoAtendem() > 0)
        linhas << (ModoNorma(ctx.projeto) ? QStringLiteral("NÃO ATENDE: ") : QString()) +
                      QString::fromStdString(TextoStatusNorma(v));
    return linhas.join(QLatin1Char('\n'));
}

// Builds an empty window; the rows arrive in showEvent, so the data are those of the moment it
// appears.
TFnorma::TFnorma(TContexto& ctx, QWidget* pai) : QDialog(pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fnorma"));
    setWindowTitle(QStringLiteral("Verificação NBR 6118:2014"));
    resize(1080, 540);

    auto* layout = new QVBoxLayout(this);
    auto* nota = new QLabel(this);
    nota->setObjectName(QStringLiteral("Lnota"));
    nota->setWordWrap(true);
    layout->addWidget(nota);

    grade_ = new QTableWidget(0, 7, this);
    grade_->setObjectName(QStringLiteral("Gverificacao"));
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->verticalHeader()->setVisible(false);
    grade_->setWordWrap(false);
    QStringList titulos;
    for (const char* c : cabecalhos)
        titulos << QString::fromUtf8(c);
    grade_->setHorizontalHeaderLabels(titulos);
    // Column 1, the location, takes the width the others leave over.
    grade_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Um clique no cabeçalho ordena pela coluna (os números como números).
    grade_->horizontalHeader()->setSortIndicatorShown(true);
    layout->addWidget(grade_);

    auto* rodape = new QHBoxLayout;
    soNaoAtendem_ = new QCheckBox(QStringLiteral("Só as que não atendem"), this);
    soNaoAtendem_->setObjectName(QStringLiteral("CsoNaoAtendem"));
    connect(soNaoAtendem_, &QCheckBox::toggled, this, &TFnorma::Filtrar);
    rodape->addWidget(soNaoAtendem_);
    resumo_ = new QLabel(this);
    resumo_->setObjectName(QStringLiteral("Lresumo"));
    QFont negrito = resumo_->font();
    negrito.setBold(true);
    resumo_->setFont(negrito);
    rodape->addWidget(resumo_, 1);
    auto* exportar = new QPushButton(QStringLiteral("Exportar..."), this);
    exportar->setObjectName(QStringLiteral("Bexportar"));
    // Keeps Enter from starting an export.
    exportar->setAutoDefault(false);
    // The empty text asks Exportar for its default folder.
    connect(exportar, &QPushButton::clicked, this, [this] { Exportar(QString()); });
    rodape->addWidget(exportar);
    auto* voltar = new QPushButton(QStringLiteral("Voltar"), this);
    voltar->setObjectName(QStringLiteral("Bvoltar"));
    connect(voltar, &QPushButton::clicked, this, &QDialog::accept);
    rodape->addWidget(voltar);
    layout->addLayout(rodape);
}

void TFnorma::showEvent(QShowEvent* e) {
    // Before the base call, so the table is already filled when the window is displayed.
    Atualizar();
    QDialog::showEvent(e);
}

void TFnorma::Filtrar() {
    for (int r = 0; r < grade_->rowCount(); ++r) {
        const QTableWidgetItem* item = grade_->item(r, 0);
        // A row without an item counts as not meeting the rule, so it stays visible.
        const bool atende = item && item->data(papelAtende).toBool();
        grade_->setRowHidden(r, soNaoAtendem_->isChecked() && atende);
    }
}

QString TFnorma::TextoCsv() const {
    // Ponto e vírgula entre as colunas e vírgula decimal, como as planilhas em português
    // abrem; as linhas à vista, na ordem da grade.
    auto campo = [](QString t) {
        // A separator, quote or line break inside a cell would split it, so such a cell is put in
        // quotes and its own quotes are doubled: a;"b" becomes "a;""b""".
        if (t.contains(';') || t.contains('"') || t.contains('\n')) t = '"' + t.replace('"', "\"\"") + '"';
        return t;
    };
    QStringList linhas;
    QStringList cab;
    for (int c = 0; c < grade_->columnCount(); ++c)
        cab << campo(grade_->horizontalHeaderItem(c)->text());
    linhas << cab.join(';');
    for (int r = 0; r < grade_->rowCount(); ++r) {
        if (grade_->isRowHidden(r)) continue;
        QStringList l;
        for (int c = 0; c < grade_->columnCount(); ++c)
            l << campo(grade_->item(r, c) ? grade_->item(r, c)->text() : QString());
        linhas << l.join(';');
    }
    // The last line also ends with CR LF, so the file does not stop in the middle of a record.
    return linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool TFnorma::Exportar(const QString& pasta) {
    const TFormatoExportacao formato{QStringLiteral("Exportar verificação NBR 6118:2014"),
                                     QStringLiteral("Arquivos tipo:         *.csv (*.csv)"),
                                     QStringLiteral("csv"),
                                     [this](const QString&) { return TextoCsv().toStdString(); },
                                     {}};
    const QString inicio =
        pasta.isEmpty() ? QDir(QString::fromStdString(ctx_.pastaInicial)).filePath(QStringLiteral("Arquivos"))
                        : pasta;
    return ExportarArquivo(this, ctx_, inicio, QStringLiteral("Verificação NBR 6118"), formato);
}

void TFnorma::Atualizar() {
    // Keeps a copy, so the rows, the search for the first failure and the summary refer to the
    // same result.
    verificacao_ = ctx_.sessao.VerificacaoNormativa();
    // With sorting on, setItem could move a row as soon as its sort cell is set, and the remaining
    // cells of r would land in another row.
    grade_->setSortingEnabled(false);
    if (auto* nota = findChild<QLabel*>(QStringLiteral("Lnota")))
        nota->setText(QString::fromStdString(DescricaoNorma(verificacao_)));
    // Deletes the old items and their hidden state, so a verification that did not run leaves an
    // empty table and its reason in the summary.
    grade_->setRowCount(0);
    if (!verificacao_.executada) {
        resumo_->setText(QString::fromStdString(verificacao_.falha));
        return;
    }
    grade_->setRowCount(static_cast<int>(verificacao_.linhas.size()));
    int r = 0;
    for (const TLinhaNorma& l : verificacao_.linhas) {
        const int casas = Casas(l.item);
        const QString unidade =
            l.unidade.empty() ? QString() : QStringLiteral(" ") + QString::fromStdString(l.unidade);
        const QString textos[7] = {
            NomeItem(l.item),
            QString::fromStdString(l.local),
            Numero(l.solicitante, casas),
            Numero(l.resistente, casas),
            Numero(l.razao(), 2),
            l.atende ? QStringLiteral("Atende") : QStringLiteral("Não atende"),
            QString::fromStdString(l.itemNorma),
        };
        // The zeros fill the text columns and are not used, because the loop stores a key for
        // columns 2 to 5 only. In column 5 a failure is 0 and a pass is 1, so ascending order
        // brings failures first.
        const double numeros[7] = {0, 0, l.solicitante, l.resistente, l.razao(), l.atende ? 1.0 : 0.0, 0};
        for (int c = 0; c < 7; ++c) {
            auto* item = new TItemOrdenado(textos[c]);
            if (c >= 2 && c <= 5) item->setData(papelOrdem, numeros[c]);
            if (c == 0) item->setData(papelAtende, l.atende);
            if (c >= 2 && c <= 4) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (!l.atende) item->setForeground(QColor(176, 0, 0));
            // The table takes ownership of the item, so nothing here deletes it.
            grade_->setItem(r, c, item);
        }
        ++r;
    }
    grade_->resizeColumnsToContents();
    grade_->resizeRowsToContents();
    // A primeira que não atende fica à vista.
    for (int k = 0; k < grade_->rowCount(); ++k)
        if (!verificacao_.linhas[static_cast<size_t>(k)].atende) {
            // Row k and line k still match because sorting is off; after it is turned on, the
            // index could point to another check.
            grade_->scrollToItem(grade_->item(k, 0));
            break;
        }
    grade_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Aberta na ordem da verificação; um clique num cabeçalho ordena.
    grade_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    grade_->setSortingEnabled(true);
    // The new rows start visible, so a checkbox left ticked has to be applied again.
    Filtrar();
    resumo_->setText(QString::fromStdString(TextoStatusNorma(verificacao_)));
}

} // namespace tervo
