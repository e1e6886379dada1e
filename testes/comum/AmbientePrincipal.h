#pragma once
// Uma janela principal de teste com todos os diálogos, numa pasta de trabalho temporária
// copiada dos recursos do programa (config/, figuras/ e ajuda/), de modo que gravar as
// configurações ao fechar não toca os recursos.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "comum/Pastas.h"
#include "telas/Contexto.h"
#include "telas/TFcalcular.h"
#include "telas/TFgeometria.h"
#include "telas/TFprincipal.h"
#include "testes/telas/InteracaoTeste.h"

namespace tervo {

inline void CopiarPasta(const QString& origem, const QString& destino) {
    QDir().mkpath(destino);
    for (const QString& nome : QDir(origem).entryList(QDir::Files))
        // A lista de arquivos recentes é do usuário que rodou o programa em build/executar
        // (make run), não um recurso: cada teste começa sem ela.
        if (nome != QLatin1String("Recentes.txt"))
            QFile::copy(QDir(origem).filePath(nome), QDir(destino).filePath(nome));
}

struct AmbientePrincipal {
    QTemporaryDir pasta;
    InteracaoTeste interacao;
    TContexto ctx{interacao};
    std::unique_ptr<TFprincipal> principal;

    // comRecursos = false: pasta de trabalho vazia (sem config/ nem figuras/).
    explicit AmbientePrincipal(bool comRecursos = true) {
        if (comRecursos) {
            const QString recursos = QString::fromStdString(teste::PastaRecursos().string());
            CopiarPasta(recursos + "/config", pasta.filePath("config"));
            CopiarPasta(recursos + "/figuras", pasta.filePath("figuras"));
            CopiarPasta(recursos + "/ajuda", pasta.filePath("ajuda"));
        }
        ctx.pastaInicial = pasta.path().toStdString();
        principal = std::make_unique<TFprincipal>(ctx);
        principal->CriarJanelas();
    }

    template <class T = QWidget> T* achar(const char* nome) const {
        return principal->findChild<T*>(QLatin1String(nome));
    }
    // Janela de topo sem pai (a de progresso).
    template <class T = QWidget> static T* janela(const char* nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(nome)) return qobject_cast<T*>(w);
        return nullptr;
    }
    QToolButton* botao(const char* nome) const { return achar<QToolButton>(nome); }
    QAction* item(const char* nome) const { return achar<QAction>(nome); }

    // Geometria confirmada como está (ou com outra largura livre), como o usuário faria.
    void ConfirmarGeometria(const QString& bl = {}) {
        botao("Tgeo")->click();
        auto* dlg = achar<TFgeometria>("Fgeometria");
        if (!bl.isEmpty()) dlg->findChild<QLineEdit*>("Ebl")->setText(bl);
        QTest::mouseClick(dlg->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
    }
    // Calcular e Voltar na janela de progresso.
    void CalcularEVoltar() {
        botao("Tcal")->click();
        auto* p = janela<TFcalcular>("Fcalcular");
        QVERIFY(p);
        QTest::mouseClick(p->findChild<QPushButton*>("Bvoltar"), Qt::LeftButton);
    }
    // A geometria confirmada como está e o cálculo até o Voltar.
    void Calcular() {
        ConfirmarGeometria();
        CalcularEVoltar();
    }
};

} // namespace tervo
