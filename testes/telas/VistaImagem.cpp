// A vista das imagens de desenho (aproximar com a roda, andar arrastando, voltar ao todo com
// duplo clique) e "Exportar imagem..." em PNG e SVG no tamanho escolhido.
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include "calculo/Malha.h"
#include "pintura/Renderizador.h"
#include "telas/Contexto.h"
#include "telas/ExportarImagem.h"
#include "telas/Imagem.h"
#include "telas/InteracaoTeste.h"
#include "telas/PainelDiagramas.h"

using namespace tervo;

namespace {

void Rodar(QWidget* w, QPoint ponto, int passos) {
    QWheelEvent e(QPointF(ponto), QPointF(w->mapToGlobal(ponto)), QPoint(), QPoint(0, 120 * passos),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// Uma imagem 200 × 100 com um quadrado vermelho de 10 pixels em (100, 50).
TImagem* ImagemComQuadrado(QWidget* pai) {
    auto* imagem = new TImagem(pai);
    imagem->resize(200, 100);
    imagem->Desenhar([](int l, int a) {
        TDesenho d(l, a);
        d.Preencher({100, 50}, {110, 60}, CorRGB(255, 0, 0));
        return d;
    });
    return imagem;
}

void PreencherModelo(TModelo& m) {
    GerarMalha(m, TGeometriaCm{}, 10);
    m.nCasos = 3;
    m.desloc.Dimensionar(m.nGraus(), 3);
    for (Mrea* f : {&m.NorI, &m.CorI, &m.MomI, &m.NorJ, &m.CorJ, &m.MomJ})
        f->Dimensionar(m.nElementos, 3);
    for (int c = 1; c <= 3; ++c) {
        for (int n = 1; n <= m.nNos; ++n)
            m.desloc[3 * n - 1][c] = -0.01 * c;
        for (int e = 1; e <= m.nElementos; ++e)
            m.MomI[e][c] = m.MomJ[e][c] = 100.0 * c;
    }
}

} // namespace

class VistaImagem : public QObject {
    Q_OBJECT
  private slots:
    void rodaAproximaEmTornoDoMouse();
    void arrastoAndaEDuploCliqueVoltaAoTodo();
    void exportarPngESvgNoTamanhoEscolhido();
    void exportarRecusaOutraExtensaoECancelaSemGravar();
};

void VistaImagem::rodaAproximaEmTornoDoMouse() {
    QWidget janela;
    TImagem* imagem = ImagemComQuadrado(&janela);
    janela.resize(200, 100);
    janela.show();
    QCOMPARE(imagem->zoom(), 1.0);
    // Dois passos em cima do quadrado: 1,25² = 1,5625; o ponto (105, 55) continua sob o mouse.
    Rodar(imagem, {105, 55}, 2);
    QCOMPARE(imagem->zoom(), 1.5625);
    QCOMPARE(imagem->ParaDesenho({105, 55}), QPoint(105, 55));
    QCOMPARE(imagem->ParaDesenho({0, 0}), QPoint(38, 20)); // 105 - 105 / 1,5625 = 37,8
    QImage tela = imagem->grab().toImage();
    // O quadrado cresceu: 10 × 1,5625 ≈ 15 pixels de lado em torno do mesmo ponto.
    QCOMPARE(tela.pixelColor(98, 48), QColor(255, 0, 0));
    QCOMPARE(tela.pixelColor(112, 62), QColor(255, 0, 0));
    // Afastar não passa do desenho inteiro; aproximar para em 16 vezes.
    Rodar(imagem, {105, 55}, -10);
    QCOMPARE(imagem->zoom(), 1.0);
    QCOMPARE(imagem->origem(), QPointF(0, 0));
    Rodar(imagem, {0, 0}, 40);
    QCOMPARE(imagem->zoom(), TImagem::zoomMaximo);
}

void VistaImagem::arrastoAndaEDuploCliqueVoltaAoTodo() {
    QWidget janela;
    TImagem* imagem = ImagemComQuadrado(&janela);
    janela.resize(200, 100);
    janela.show();
    // Sem aproximação não há para onde andar.
    QTest::mousePress(imagem, Qt::LeftButton, {}, {50, 50});
    QTest::mouseMove(imagem, {80, 60});
    QTest::mouseRelease(imagem, Qt::LeftButton, {}, {80, 60});
    QCOMPARE(imagem->origem(), QPointF(0, 0));
    imagem->Aproximar(2.0, {0, 0});
    QCOMPARE(imagem->origem(), QPointF(0, 0));
    // Arrastar 30 pixels para a esquerda e 20 para cima mostra mais à direita e abaixo.
    QTest::mousePress(imagem, Qt::LeftButton, {}, {100, 50});
    QMouseEvent mover(QEvent::MouseMove, QPointF(70, 30), QPointF(imagem->mapToGlobal(QPoint(70, 30))),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(imagem, &mover);
    QTest::mouseRelease(imagem, Qt::LeftButton, {}, {70, 30});
    QCOMPARE(imagem->origem(), QPointF(-30, -20));
    // Não sai do desenho: a origem fica entre -(2 - 1) × 200 e 0.
    imagem->Aproximar(1.0, {0, 0});
    QMouseEvent longe(QEvent::MouseMove, QPointF(-1000, -1000),
                      QPointF(imagem->mapToGlobal(QPoint(-1000, -1000))), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QTest::mousePress(imagem, Qt::LeftButton, {}, {100, 50});
    QApplication::sendEvent(imagem, &longe);
    QTest::mouseRelease(imagem, Qt::LeftButton, {}, {0, 0});
    QCOMPARE(imagem->origem(), QPointF(-200, -100));
    QTest::mouseDClick(imagem, Qt::LeftButton, {}, {10, 10});
    QCOMPARE(imagem->zoom(), 1.0);
    QCOMPARE(imagem->origem(), QPointF(0, 0));
}

void VistaImagem::exportarPngESvgNoTamanhoEscolhido() {
    QTemporaryDir pasta;
    InteracaoTeste interacao;
    TContexto ctx(interacao);
    PreencherModelo(ctx.modelo);
    TPainelDiagramas painel(ctx, TJanelaDiagramas::principal);
    painel.resize(600, 300);
    painel.show();
    painel.MostrarEsforcos(TGrandeza::momento);
    // A vista aproximada não muda o que se exporta.
    painel.findChild<TImagem*>("Imb")->Aproximar(4.0, {120, 50});
    const QColor fundo = ParaQColor(ctx.cfg.cores[corFundo]);

    const QString png = pasta.filePath("diagramas.png");
    interacao.tamanhos = {QSize(1200, 600)};
    interacao.arquivos = {png};
    QVERIFY(ExportarImagem(nullptr, ctx, &painel, fundo, pasta.path(), QString()));
    QImage imagem(png);
    QCOMPARE(imagem.size(), QSize(1200, 600));
    QCOMPARE(imagem.pixelColor(2, 2), fundo);
    // A parede esquerda sai em dobro: a figura da tela, pixel a pixel ampliada (a base, aproximada
    // na tela, sai inteira).
    const QImage tela = painel.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect pe = painel.findChild<QFrame*>("Pe")->geometry();
    int iguais = 0, desenhados = 0;
    for (int y = pe.top(); y <= pe.bottom(); ++y)
        for (int x = pe.left(); x <= pe.right(); ++x) {
            if (tela.pixelColor(x, y) == fundo) continue;
            ++desenhados;
            iguais += imagem.pixelColor(2 * x, 2 * y) == tela.pixelColor(x, y);
        }
    QVERIFY(desenhados > 300);
    // Os traços coincidem; as bordas dos círculos e das letras, redesenhadas no dobro, não.
    QVERIFY2(iguais > desenhados * 2 / 3, qPrintable(QString("%1 de %2").arg(iguais).arg(desenhados)));
    QVERIFY(interacao.mensagens.isEmpty());

    const QString svg = pasta.filePath("diagramas.svg");
    interacao.tamanhos = {QSize(900, 450)};
    interacao.arquivos = {svg};
    QVERIFY(ExportarImagem(nullptr, ctx, &painel, fundo, pasta.path(), QString()));
    QFile f(svg);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    QVERIFY(texto.contains("<svg"));
    QVERIFY(texto.contains("width=\"317.5mm\"") || texto.contains("viewBox=\"0 0 900 450\""));
    QVERIFY(texto.contains("MOMENTO FLETOR"));
    QVERIFY(texto.contains("<polyline") || texto.contains("<path"));
}

void VistaImagem::exportarRecusaOutraExtensaoECancelaSemGravar() {
    QTemporaryDir pasta;
    InteracaoTeste interacao;
    TContexto ctx(interacao);
    QWidget janela;
    TImagem* imagem = ImagemComQuadrado(&janela);
    janela.show();
    // Tamanho cancelado: nem o nome é pedido.
    interacao.tamanhos = {std::nullopt};
    interacao.arquivos = {pasta.filePath("a.png")};
    QVERIFY(!ExportarImagem(nullptr, ctx, imagem, Qt::white, pasta.path(), QString()));
    QCOMPARE(interacao.arquivos.size(), size_t(1));
    // Outra extensão: a mensagem diz quais servem e nada é gravado.
    interacao.arquivos = {pasta.filePath("a.jpg")};
    QVERIFY(!ExportarImagem(nullptr, ctx, imagem, Qt::white, pasta.path(), QString()));
    QCOMPARE(interacao.mensagens,
             QStringList{"A imagem é gravada em PNG ou SVG: escolha um nome terminado em .png ou .svg."});
    QVERIFY(!QFile::exists(pasta.filePath("a.jpg")));
    // Sem extensão: PNG, no tamanho inicial (o da imagem).
    interacao.arquivos = {pasta.filePath("b")};
    QVERIFY(ExportarImagem(nullptr, ctx, imagem, Qt::white, pasta.path(), QString()));
    const QImage b(pasta.filePath("b.png"));
    QCOMPARE(b.size(), QSize(200, 100));
    QCOMPARE(b.pixelColor(105, 55), QColor(255, 0, 0));
    QCOMPARE(b.pixelColor(5, 5), QColor(Qt::white));
}

QTEST_MAIN(VistaImagem)
#include "VistaImagem.moc"
