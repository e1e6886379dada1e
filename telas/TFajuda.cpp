/*
 * Shows an HTML manual in a text browser, with a tree of its headings and a text search. Carregar
 * replaces the document and then rebuilds the tree, because each item stores a character position
 * that is valid only in that document. IrPara turns the position back into a cursor and scrolls to
 * it. Procurar starts from the same cursor, so picking a heading also sets where the next search
 * begins.
 */
#include "telas/TFajuda.h"
#include "relatorio/LeituraArquivo.h"
#include "telas/Manual.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace tervo {

namespace {
// Item data role for a heading's position in the document; Qt leaves the roles from Qt::UserRole
// upwards to applications.
constexpr int papelPosicao = Qt::UserRole + 1;
}

TFajuda::TFajuda(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("Fajuda"));
    setWindowTitle(QStringLiteral("Manual do usuário"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(960, 680);

    auto* rotuloBusca = new QLabel(QStringLiteral("&Procurar:"), this);
    busca_ = new QLineEdit(this);
    busca_->setObjectName(QStringLiteral("Busca"));
    busca_->setClearButtonEnabled(true);
    busca_->setToolTip(QStringLiteral("Texto a procurar no manual; Enter vai à próxima ocorrência."));
    rotuloBusca->setBuddy(busca_);
    auto* proximo = new QPushButton(QStringLiteral("Pró&xima"), this);
    proximo->setObjectName(QStringLiteral("BProxima"));
    auto* anterior = new QPushButton(QStringLiteral("A&nterior"), this);
    anterior->setObjectName(QStringLiteral("BAnterior"));
    resultado_ = new QLabel(this);
    resultado_->setObjectName(QStringLiteral("ResultadoBusca"));
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("BFechar"));
    // Push buttons in a QDialog are auto-default, so Enter in the search field would also click
    // one of them. With all three switched off, Enter only runs the search.
    fechar->setAutoDefault(false);
    proximo->setAutoDefault(false);
    anterior->setAutoDefault(false);

    auto* barra = new QHBoxLayout;
    barra->addWidget(rotuloBusca);
    barra->addWidget(busca_, 1);
    barra->addWidget(proximo);
    barra->addWidget(anterior);
    barra->addWidget(resultado_);
    barra->addStretch();
    barra->addWidget(fechar);

    sumario_ = new QTreeWidget(this);
    sumario_->setObjectName(QStringLiteral("Sumario"));
    sumario_->setHeaderLabel(QStringLiteral("Conteúdo"));
    navegador_ = new QTextBrowser(this);
    navegador_->setObjectName(QStringLiteral("Navegador"));
    navegador_->setOpenExternalLinks(true);
    auto* divisor = new QSplitter(this);
    divisor->addWidget(sumario_);
    divisor->addWidget(navegador_);
    // Extra width goes to the browser when the window grows; the tree keeps its own.
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({260, 700});

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(barra);
    raiz->addWidget(divisor, 1);

    connect(busca_, &QLineEdit::returnPressed, this, [this] { Procurar(busca_->text()); });
    connect(proximo, &QPushButton::clicked, this, [this] { Procurar(busca_->text()); });
    connect(anterior, &QPushButton::clicked, this, [this] { Procurar(busca_->text(), true); });
    connect(fechar, &QPushButton::clicked, this, &QDialog::close);
    connect(sumario_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { IrPara(item); });
    // Activation covers the keyboard. Where one click also activates, IrPara runs twice and ends
    // in the same place.
    connect(sumario_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { IrPara(item); });
}

bool TFajuda::Carregar(const QString& caminho) {
    // Pelo leitor dos arquivos do programa: um canal ou dispositivo no lugar do manual não
    // congela a janela.
    QByteArray html;
    // LerArquivoQt returns an error text, empty on success. On failure the tree is cleared along
    // with the browser, so no item keeps a position in a text that is gone.
    if (!LerArquivoQt(caminho, html).empty()) {
        navegador_->clear();
        sumario_->clear();
        return false;
    }
    // As figuras e links relativos do manual são procurados na pasta dele.
    navegador_->document()->setBaseUrl(QUrl::fromLocalFile(caminho));
    navegador_->setSearchPaths({QFileInfo(caminho).absolutePath()});
    // The lookup folder is set before the HTML goes in, and the tree is built after it, since the
    // headings are read from the resulting document.
    navegador_->setHtml(QString::fromUtf8(html));
    MontarSumario();
    return true;
}

void TFajuda::MontarSumario() {
    sumario_->clear();
    QTreeWidgetItem* capitulo = nullptr;
    for (const TTituloManual& t : TitulosDoManual(*navegador_->document())) {
        QTreeWidgetItem* item = nullptr;
        // The tree has two levels however deep the headings go: levels 1, 2, 3, 4 give two top
        // items, with the last two side by side under the second. A deeper heading that comes
        // before any chapter becomes a top item itself, so capitulo is set from the first title
        // on.
        if (t.nivel <= 2 || !capitulo) {
            item = new QTreeWidgetItem(sumario_, {t.texto});
            capitulo = item;
        } else {
            item = new QTreeWidgetItem(capitulo, {t.texto});
        }
        item->setData(0, papelPosicao, t.posicao);
    }
    sumario_->expandAll();
}

void TFajuda::IrPara(QTreeWidgetItem* item) {
    if (!item) return;
    QTextCursor c(navegador_->document());
    c.setPosition(item->data(0, papelPosicao).toInt());
    navegador_->setTextCursor(c);
    // O título no alto da área visível, não só em algum lugar dela.
    QScrollBar* barra = navegador_->verticalScrollBar();
    // cursorRect is relative to the visible area, so its top is the distance still to scroll: with
    // the bar at 500, a heading at 300 gives 800 and one above the view at -120 gives 380. The bar
    // limits the value to its range, so a heading near the end may stay lower down.
    barra->setValue(barra->value() + navegador_->cursorRect(c).top());
}

bool TFajuda::Procurar(const QString& texto, bool paraTras) {
    resultado_->clear();
    if (texto.isEmpty()) return false;
    const QTextDocument::FindFlags bandeiras =
        paraTras ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // find starts at the browser's cursor and selects the match, so repeated calls move from one
    // occurrence to the next. Without FindCaseSensitively, upper and lower case are treated alike.
    if (navegador_->find(texto, bandeiras)) return true;
    // Chegou ao fim (ou ao começo): recomeça do outro lado.
    QTextCursor c(navegador_->document());
    // A new cursor already stands at the start, so only the backward search has to move it.
    if (paraTras) c.movePosition(QTextCursor::End);
    navegador_->setTextCursor(c);
    if (navegador_->find(texto, bandeiras)) {
        resultado_->setText(paraTras ? QStringLiteral("Recomeçando do fim.")
                                     : QStringLiteral("Recomeçando do início."));
        return true;
    }
    resultado_->setText(QStringLiteral("Não encontrado."));
    return false;
}

} // namespace tervo
