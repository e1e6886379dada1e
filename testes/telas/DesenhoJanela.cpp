// A janela principal depois de calcular o projeto padrão: a seção e a malha na faixa de
// cima, a deformada embaixo, e os diagramas de esforços pelos comandos. Com
// TERVO_FIGURAS=<pasta> as telas são gravadas em PNG para inspeção.
#include <QLabel>
#include <QtTest>

#include "calculo/Projeto.h"
#include "comum/Pastas.h"
#include "telas/Contexto.h"
#include "telas/Imagem.h"
#include "telas/InteracaoTeste.h"
#include "telas/PainelDiagramas.h"
#include "telas/TFprincipal.h"

using namespace tervo;

class DesenhoJanela : public QObject {
    Q_OBJECT
  private slots:
    void projetoPadraoCalculado();
};

void DesenhoJanela::projetoPadraoCalculado() {
    InteracaoTeste interacao;
    TContexto ctx(interacao);
    ctx.pastaInicial = teste::PastaRecursos().string();
    ctx.avisoMostrado = 1; // sem o aviso de partida modal
    TFprincipal janela(ctx);
    janela.CriarJanelas();
    janela.resize(1280, 800);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));

    QVERIFY(CalcularGeometriaCm(ctx.projeto, ctx.projeto.secao));
    ctx.projetoIniciado = 1;
    janela.Remalhar();
    auto* image1 = janela.findChild<TImagem*>("Image1");
    auto* image2 = janela.findChild<TImagem*>("Image2");
    QVERIFY(image1 && image2);
    QVERIFY(!image1->desenho().vazio());
    QVERIFY(!image2->desenho().vazio());
    QCOMPARE(image1->desenho().largura, image1->width());

    janela.Calcular(TModoCalculo::silencioso); // sem janela de progresso a fechar
    auto* pmeio = janela.findChild<TPainelDiagramas*>("Pmeio");
    QVERIFY(pmeio);
    QCOMPARE(pmeio->findChild<QLabel*>("PTitulo")->text(), QStringLiteral("DESLOCAMENTOS"));
    const TDesenho& deformada = pmeio->image3()->desenho();
    int combinacao1 = 0;
    for (const TPrimitiva& p : deformada.primitivas)
        combinacao1 += p.cor == ctx.cfg.cores[corCombinacao1];
    QVERIFY(combinacao1 > 0);

    const QString pasta = qEnvironmentVariable("TERVO_FIGURAS");
    if (!pasta.isEmpty()) janela.grab().save(pasta + "/janela_deslocamentos.png");
    janela.TmomClick();
    QCOMPARE(pmeio->findChild<QLabel*>("PTitulo")->text(), QStringLiteral("MOMENTO FLETOR"));
    QVERIFY(pmeio->findChild<QFrame*>("Pe")->isVisible());
    if (!pasta.isEmpty()) janela.grab().save(pasta + "/janela_momento.png");

    // Uma nova malha invalida os resultados: imagens do Pmeio limpas, título vazio.
    janela.Remalhar();
    QVERIFY(pmeio->image3()->limpa());
    QCOMPARE(pmeio->findChild<QLabel*>("PTitulo")->text(), QString());
    QVERIFY(!pmeio->findChild<QFrame*>("Pe")->isVisible());
}

QTEST_MAIN(DesenhoJanela)
#include "DesenhoJanela.moc"
