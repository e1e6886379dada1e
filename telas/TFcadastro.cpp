/*
 * Shows the catalogue of welded meshes as a fixed, read-only table under headings made of separate
 * labels. The constructor does all the work: it places the headings, fills the grid from
 * catalogoTelas and sizes the window around it. Headings and cells line up because both derive
 * from the same column width, so positions should be changed through the constants.
 */
#include "telas/TFcadastro.h"

#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "calculo/Armaduras.h"

namespace tervo {

namespace {

constexpr int larguraColuna = 92;
constexpr int alturaLinha = 20;
// Twelve rows are the blank row 0 plus eleven meshes. A longer catalogue needs a larger nLinhas,
// since the grid is not resized while it is filled.
constexpr int nColunas = 7, nLinhas = 12;

} // namespace

QString TextoCelulaTela(const QString& texto) {
    // "15" becomes nine blanks followed by "15". Text longer than 11 characters is returned whole,
    // not cut.
    return texto.rightJustified(11, QLatin1Char(' '));
}

TFcadastro::TFcadastro(TContexto&, QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("Fcadastro"));
    setWindowTitle(QStringLiteral("Dados das Telas"));
    // CustomizeWindowHint turns off the default title bar hints, leaving the ones listed here.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);

    const int x0 = 12;
    // 7 x 92 + 2 = 646 pixels, two more than the columns themselves.
    const int larguraGrade = nColunas * larguraColuna + 2;
    auto rotulo = [this](const QString& texto, int x, int y, int w, bool negrito = false) {
        auto* l = new QLabel(texto, this);
        l->setGeometry(x, y, w, 18);
        l->setAlignment(Qt::AlignCenter);
        if (negrito) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        return l;
    };
    rotulo(QStringLiteral("Telas Disponíveis (CA 60)"), x0, 8, larguraGrade, true);
    rotulo(QStringLiteral("Designação"), x0, 46, larguraColuna);
    const QString grupos[3] = {QStringLiteral("Espaçamento entre fios (cm) "),
                               QStringLiteral("Diâmetro (mm)"), QStringLiteral("Seções (cm ²/m)")};
    for (int k = 0; k < 3; ++k) {
        // Skips the designation column and then two columns per group: x is 104, 288 and 472, and
        // the last group ends at 656, where the columns end.
        const int x = x0 + (1 + 2 * k) * larguraColuna;
        rotulo(grupos[k], x, 30, 2 * larguraColuna);
        rotulo(QStringLiteral("Longitudinal"), x, 50, larguraColuna);
        rotulo(QStringLiteral("Transversal"), x + larguraColuna, 50, larguraColuna);
    }

    grade_ = new QTableWidget(nLinhas, nColunas, this);
    grade_->setObjectName(QStringLiteral("StringGrid1"));
    grade_->horizontalHeader()->hide();
    grade_->verticalHeader()->hide();
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionMode(QAbstractItemView::NoSelection);
    // With both scroll bars off, a row or column beyond the grid's size could not be reached, so
    // the geometry below has to hold the whole table.
    grade_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grade_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    // If the named font is not installed, the hint asks for another fixed-width one; padding with
    // blanks aligns the text only when the characters have equal width.
    mono.setStyleHint(QFont::Monospace);
    grade_->setFont(mono);
    for (int c = 0; c < nColunas; ++c)
        grade_->setColumnWidth(c, larguraColuna);
    for (int r = 0; r < nLinhas; ++r)
        grade_->setRowHeight(r, alturaLinha);
    grade_->setGeometry(x0, 72, larguraGrade, nLinhas * alturaLinha + 2);

    // A linha 0 fica vazia, como a linha fixa de uma grade; as telas vão de 1 a 11.
    for (int c = 0; c < nColunas; ++c)
        grade_->setItem(0, c, new QTableWidgetItem(QString()));
    for (size_t i = 0; i < catalogoTelas.size(); ++i) {
        const TTela& t = catalogoTelas[i];
        // The order must follow the headings: designation, then longitudinal and transverse for
        // spacing, diameter and area. Just the spacings are numbers; the rest is already text in
        // the catalogue and is shown as written there.
        const QString textos[nColunas] = {
            QString::fromUtf8(t.designacao),      QString::number(t.espacamentoLong),
            QString::number(t.espacamentoTransv), QString::fromUtf8(t.diametroLong),
            QString::fromUtf8(t.diametroTransv),  QString::fromUtf8(t.areaLongTexto),
            QString::fromUtf8(t.areaTransvTexto)};
        for (int c = 0; c < nColunas; ++c)
            grade_->setItem(static_cast<int>(i) + 1, c, new QTableWidgetItem(TextoCelulaTela(textos[c])));
    }

    // 72 + 240 + 14 = 326, so the window is 366 high; its width is 24 + 646 = 670.
    const int yBotao = 72 + nLinhas * alturaLinha + 14;
    auto* voltar = new QPushButton(QStringLiteral("Voltar"), this);
    voltar->setObjectName(QStringLiteral("Button1"));
    voltar->setAutoDefault(false);
    voltar->setGeometry(x0 + larguraGrade - 90, yBotao, 90, 28);
    connect(voltar, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(x0 * 2 + larguraGrade, yBotao + 40);
}

} // namespace tervo
