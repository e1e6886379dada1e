// Configurações de uma execução encontradas na seguinte: cores, lista de solos, projetista
// e fabricante gravados ao fechar e aplicados ao mostrar a janela principal de novo.
#include <QComboBox>
#include <QtTest>

#include "comum/AmbientePrincipal.h"
#include "telas/TFinstalacao.h"

using namespace tervo;

class Reinicio : public QObject {
    Q_OBJECT
  private slots:
    void configuracoesSobrevivemAoReinicio() {
        AmbientePrincipal primeira;
        primeira.principal->show();
        QVERIFY(primeira.interacao.mensagens.isEmpty());
        primeira.ctx.cfg.cores[corSolo] = CorRGB(10, 20, 30);
        primeira.ctx.cfg.cores[corFundo] = CorRGB(254, 254, 254);
        primeira.ctx.cfg.solos.push_back(TSolo{"Argila Arenosa", "19,50", "27"});
        primeira.ctx.cfg.projetista.nome = "Engª Ana Souza";
        primeira.ctx.cfg.fabricante.nome = "Pré-Moldados São João";
        primeira.ctx.cfg.imprimirFabricante = true;
        primeira.principal->close();

        // Segunda execução na mesma pasta de trabalho.
        InteracaoTeste interacao;
        TContexto ctx(interacao);
        ctx.pastaInicial = primeira.ctx.pastaInicial;
        TFprincipal principal(ctx);
        principal.CriarJanelas();
        principal.show();
        QVERIFY2(interacao.mensagens.isEmpty(), qPrintable(interacao.mensagens.join(" | ")));
        QCOMPARE(ctx.cfg.cores[corSolo], CorRGB(10, 20, 30));
        QCOMPARE(ctx.cfg.solos.size(), size_t(2));
        QCOMPARE(ctx.cfg.solos.back().nome, std::string("Argila Arenosa"));
        QCOMPARE(ctx.cfg.projetista.nome, std::string("Engª Ana Souza"));
        QCOMPARE(ctx.cfg.fabricante.nome, std::string("Pré-Moldados São João"));
        QVERIFY(ctx.cfg.imprimirFabricante);
        // O solo acrescentado aparece por último na lista do diálogo de solo.
        auto* solo = principal.findChild<TFinstalacao*>();
        QVERIFY(solo);
        auto* combo = solo->findChild<QComboBox*>("Combo1");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(1), QString("Argila Arenosa"));
        principal.close();
    }
};

QTEST_MAIN(Reinicio)
#include "Reinicio.moc"
