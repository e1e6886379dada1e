// Textos que cabem: em todas as janelas, com a fonte do programa, nenhum rótulo, caixa de
// marcar, botão de opção ou de comando corta o próprio texto, e nenhum controle sai da
// área do seu pai. Um texto cortado ("Força uniformente distribuid") passa despercebido
// nos outros testes, que só leem o texto do controle.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionFrame>
#include <QtTest>
#include <map>

#include "comum/AmbientePrincipal.h"

using namespace tervo;

namespace {

// Largura de que o texto do controle precisa, ou 0 quando o controle não tem texto de uma
// linha só (imagens, rótulos com quebra de linha, painéis de desenho).
int LarguraNecessaria(QWidget* w) {
    if (auto* r = qobject_cast<QLabel*>(w)) {
        if (r->text().isEmpty() || r->wordWrap() || r->text().contains('\n')) return 0;
        // Uma falta de 1 px não corta tinta: a última letra termina antes do avanço.
        if (!r->pixmap().isNull()) return 0;
        return r->sizeHint().width() - 1;
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QPushButton*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        if (b->text().isEmpty()) return 0;
        // O tamanho sugerido dos botões inclui uma folga depois do texto.
        return b->sizeHint().width() - 4;
    }
    return 0;
}

// Rótulo com quebra de linha: a altura precisa conter todas as linhas na largura que tem.
bool AlturaCurta(QWidget* w) {
    auto* r = qobject_cast<QLabel*>(w);
    return r && r->wordWrap() && !r->text().isEmpty() && r->pixmap().isNull() &&
           r->heightForWidth(r->width()) > r->height();
}

QString Nome(QWidget* w) {
    QString texto;
    if (auto* r = qobject_cast<QLabel*>(w)) texto = r->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) texto = b->text();
    return QString("%1 \"%2\" (%3)").arg(w->window()->windowTitle(), texto, w->objectName());
}

} // namespace

class TextosCabem : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // A mesma fonte que o programa usa (programa/main.cpp).
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    }

    void nenhumTextoCortado() {
        AmbientePrincipal amb;
        QStringList falhas;
        for (QDialog* janela : amb.principal->findChildren<QDialog*>()) {
            // Mostrada, para que os painéis posicionados no redimensionamento tenham o seu lugar.
            janela->show();
            QCoreApplication::processEvents();
            for (QWidget* w : janela->findChildren<QWidget*>()) {
                if (w->window() != janela) continue;
                w->ensurePolished();
                // Controles posicionados à mão: precisam caber no pai.
                QWidget* pai = w->parentWidget();
                if (!pai->layout() && !w->isWindow() && LarguraNecessaria(w) > 0 &&
                    !pai->rect().contains(w->geometry()))
                    falhas << "fora do pai: " + Nome(w);
                const int necessaria = LarguraNecessaria(w);
                // Com layout a largura só é definida ao mostrar; conferimos os de geometria fixa.
                if (necessaria > 0 && !pai->layout() && w->width() < necessaria)
                    falhas << QString("cortado (%1 < %2 px): ").arg(w->width()).arg(necessaria) + Nome(w);
                if (!pai->layout() && AlturaCurta(w)) falhas << "linhas cortadas: " + Nome(w);
            }
            janela->hide();
        }
        for (const QString& f : falhas)
            qWarning("%s", qPrintable(f));
        QCOMPARE(falhas.size(), 0);
    }

    // Os campos mostram o valor inteiro (o Ec automático "26071,59" e o kr "15,0000"
    // perdiam o primeiro algarismo); o rótulo de um campo não encosta nele; as opções e
    // caixas de marcar de um grupo ficam abaixo do título, não sobre a moldura.
    void camposRotulosEOpcoesComFolga() {
        AmbientePrincipal amb;
        QStringList falhas;
        const std::map<QString, QString> longos = {{"Eela", "26071,59"}, {"EapoB", "15,0000"}};
        for (QDialog* janela : amb.principal->findChildren<QDialog*>()) {
            janela->show();
            QCoreApplication::processEvents();
            for (QLineEdit* e : janela->findChildren<QLineEdit*>()) {
                if (e->window() != janela || !e->isVisibleTo(janela) || e->parentWidget()->layout()) continue;
                const auto longo = longos.find(e->objectName());
                const QString texto = longo != longos.end() ? longo->second : e->text();
                // A área de texto: a moldura e a margem de 2 px de cada lado.
                QStyleOptionFrame opcao;
                opcao.initFrom(e);
                const int util = e->style()
                                     ->subElementRect(QStyle::SE_LineEditContents, &opcao, e)
                                     .adjusted(2, 0, -2, 0)
                                     .width();
                if (e->fontMetrics().horizontalAdvance(texto) > util)
                    falhas << QString("campo estreito para \"%1\": ").arg(texto) + Nome(e);
                for (QLabel* r : e->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                    if (r->wordWrap() || r->text().isEmpty() || !r->isVisibleTo(janela) ||
                        Qt::mightBeRichText(r->text()))
                        continue;
                    const QRect g = r->geometry();
                    const bool mesmaLinha =
                        g.top() < e->geometry().bottom() && g.bottom() > e->geometry().top();
                    const int fim = g.left() + r->fontMetrics().horizontalAdvance(r->text());
                    // Um rótulo que passa por trás do campo ("l =        m") é desenhado em volta dele.
                    if (mesmaLinha && g.left() < e->x() && fim > e->x() - 4 && fim < e->geometry().right())
                        falhas << QString("rótulo encosta no campo %1 (folga %2 px): ")
                                          .arg(e->objectName())
                                          .arg(e->x() - fim) +
                                      Nome(r);
                }
            }
            for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
                auto* grupo = qobject_cast<QGroupBox*>(b->parentWidget());
                if (!grupo || grupo->title().isEmpty() || grupo->layout()) continue;
                if (!qobject_cast<QRadioButton*>(b) && !qobject_cast<QCheckBox*>(b)) continue;
                if (b->y() < grupo->contentsRect().top())
                    falhas << QString("sobre a moldura (y %1 < %2): ")
                                      .arg(b->y())
                                      .arg(grupo->contentsRect().top()) +
                                  Nome(b);
            }
            janela->hide();
        }
        for (const QString& f : falhas)
            qWarning("%s", qPrintable(f));
        QCOMPARE(falhas.size(), 0);
    }

    // A seção variável troca os rótulos pelos mais longos.
    void rotulosDaSecaoVariavelComFolga() {
        AmbientePrincipal amb;
        auto* dlg = amb.achar<QDialog>("Fgeometria");
        dlg->show();
        amb.achar<QRadioButton>("Radio2")->click();
        for (const char* par : {"Lep:Eep", "Lmh:Emh"}) {
            const QStringList nomes = QString(par).split(':');
            auto* r = dlg->findChild<QLabel*>(nomes[0]);
            auto* e = dlg->findChild<QLineEdit*>(nomes[1]);
            QVERIFY(r && e);
            QVERIFY2(r->x() + r->fontMetrics().horizontalAdvance(r->text()) <= e->x() - 6, par);
        }
    }
};

QTEST_MAIN(TextosCabem)
#include "TextosCabem.moc"
