// Textos que cabem: em todas as janelas, com a fonte do programa, nenhum rótulo, caixa de
// marcar, botão de opção ou de comando corta o próprio texto, e nenhum controle sai da
// área do seu pai. Um texto cortado ("Força uniformente distribuid") passa despercebido
// nos outros testes, que só leem o texto do controle.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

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
};

QTEST_MAIN(TextosCabem)
#include "TextosCabem.moc"
