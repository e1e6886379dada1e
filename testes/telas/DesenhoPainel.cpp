// O renderizador (pixels, fundo transparente, fonte) e o painel de diagramas (posições,
// painéis das barras, título, cores, casos de cada janela) com os widgets de verdade.
#include <QFontInfo>
#include <QLabel>
#include <QtTest>

#include "calculo/Calculo.h"
#include "calculo/Malha.h"
#include "pintura/Renderizador.h"
#include "telas/Contexto.h"
#include "telas/Imagem.h"
#include "telas/InteracaoTeste.h"
#include "telas/PainelDiagramas.h"

using namespace tervo;

namespace {

// Malha padrão com deslocamentos e momentos em todos os casos.
void PreencherModelo(TModelo& m) {
    // The mesh comes first because it defines nNos, nElementos and nGraus(), which give the sizes
    // of the matrices and the limits of the loops below.
    GerarMalha(m, TGeometriaCm{}, 10);
    m.nCasos = 3;
    m.desloc.Dimensionar(m.nGraus(), 3);
    for (Mrea* f : {&m.NorI, &m.CorI, &m.MomI, &m.NorJ, &m.CorJ, &m.MomJ})
        f->Dimensionar(m.nElementos, 3);
    // Cases, nodes and elements are numbered from 1. Each node has three rows in desloc, from 3n -
    // 2 to 3n, so for node 4 the row filled here is 11, the middle one of 10, 11 and 12.
    for (int c = 1; c <= 3; ++c) {
        for (int n = 1; n <= m.nNos; ++n)
            m.desloc[3 * n - 1][c] = -0.01 * c;
        // The moment is the same at both ends of every element and differs only between cases:
        // 100, 200 and 300. diagramasDoIcamento relies on this constant value to know the height
        // of the ordinates.
        for (int e = 1; e <= m.nElementos; ++e)
            m.MomI[e][c] = m.MomJ[e][c] = 100.0 * c;
    }
}

// It counts primitives in the list of the drawing, not painted pixels. As each case is drawn in
// its own colour, a count of zero means that the case was left out, provided the colours in use
// differ.
int ContarCor(const TDesenho& d, TCor cor) {
    int n = 0;
    for (const TPrimitiva& p : d.primitivas)
        n += p.cor == cor;
    return n;
}

} // namespace

// The tests go from the renderer and the font up to the whole panel. Those with a panel build a
// TContexto, fill or calculate its model when a diagram is needed, create the panel, size and show
// it, and only then give the commands. What was drawn is checked mostly through the primitives and
// their colours, and through pixels where the painting itself matters.
class DesenhoPainel : public QObject {
    Q_OBJECT
  private slots:
    void renderizadorPintaSobreFundoTransparente();
    void fonteDejaVu();
    void rotulosMedidosPelaFonte();
    void rotulosPintadosSemTocarODiagrama();
    void layoutDoPainel_data();
    void layoutDoPainel();
    void comandosDosDiagramas();
    void diagramasDoIcamento();
    void imagemAcompanhaOTamanho();
    void coresDoPainel();
    void figurasDoProjetoPadrao();
};

void DesenhoPainel::renderizadorPintaSobreFundoTransparente() {
    TDesenho d(60, 40);
    d.Linha({10, 10}, {40, 10}, CorRGB(255, 0, 0), 1);
    d.Preencher({5, 20}, {15, 30}, CorRGB(0, 0, 255));
    d.Texto({30, 20}, "X", CorRGB(0, 128, 0), true);
    const QImage img = RenderizarDesenho(d);
    QCOMPARE(img.size(), QSize(60, 40));
    QCOMPARE(img.pixelColor(25, 10), QColor(255, 0, 0));
    QCOMPARE(img.pixelColor(10, 25), QColor(0, 0, 255));
    QCOMPARE(img.pixelColor(25, 5).alpha(), 0); // fora do desenho: transparente
    // O texto fica abaixo e à direita do ponto dado (canto superior esquerdo).
    int tinta = 0, acima = 0;
    // Starting at x = 20 leaves out the blue rectangle, which ends at 15, and asking for green
    // leaves out the red line at y = 10. What remains is the ink of the text, and any of it above
    // y = 20 or left of x = 30 would be outside the corner (30, 20).
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 60; ++x)
            if (img.pixelColor(x, y).alpha() > 0 && img.pixelColor(x, y).green() > 0)
                (y < 20 || x < 30 ? acima : tinta)++;
    QVERIFY(tinta > 0);
    QCOMPARE(acima, 0);
}

void DesenhoPainel::fonteDejaVu() {
    // QFontInfo describes the font that Qt really found, while QFont would only repeat the
    // request. A machine without DejaVu Sans therefore fails here, and not in the text
    // measurements that depend on it.
    QCOMPARE(QFontInfo(FonteDesenho(11, true)).family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(QFontInfo(FonteDesenho(11, true)).pixelSize(), 11);
}

// As caixas que o desenho reserva para os textos (LarguraTexto, AlturaTexto) contêm os textos
// como a fonte os pinta, nos corpos dos desenhos, com acentos e sinais.
void DesenhoPainel::rotulosMedidosPelaFonte() {
    const char* const textos[] = {"-1234,56 kN.m",     "69,95 kN.m", "-0,24 kN",     "u máx = -0,0123 cm",
                                  "v mín = 2,4207 cm", "Içamento",   "Combinação 2", "SEÇÃO TRANSVERSAL"};
    for (const int tamanho : {tamanhoRotulo, 10, tamanhoTextoDesenho})
        for (const char* t : textos) {
            const QFontMetrics fm(FonteDesenho(tamanho, false));
            const QString texto = QString::fromUtf8(t);
            // Both widths are needed: the advance says where the next character would start, while
            // the bounding rectangle covers the ink, which may go beyond it. The reserved box may
            // be larger than the text but not smaller.
            QVERIFY2(fm.horizontalAdvance(texto) <= LarguraTexto(t, tamanho), t);
            QVERIFY2(fm.boundingRect(texto).width() <= LarguraTexto(t, tamanho), t);
            QVERIFY(fm.height() <= AlturaTexto(tamanho));
        }
}

// Os valores escritos nos diagramas, pintados de verdade: nenhum pixel de texto cai sobre um
// pixel do diagrama (ordenadas, envoltória, eixo) nem de outro texto.
void DesenhoPainel::rotulosPintadosSemTocarODiagrama() {
    InteracaoTeste interacao;
    TContexto ctx(interacao);
    TModelo& m = ctx.modelo;
    GerarMalha(m, TGeometriaCm{100, 150, 15, 15, 15, 15}, 10); // paredes mais altas que a base
    m.nCasos = 3;
    m.desloc.Dimensionar(m.nGraus(), 3);
    for (Mrea* f : {&m.NorI, &m.CorI, &m.MomI, &m.NorJ, &m.CorJ, &m.MomJ})
        f->Dimensionar(m.nElementos, 3);
    // The moment grows without jumps, since the end of an element equals the start of the next:
    // element 4 goes from 1200 to 1500 and element 5 starts at 1500. Case 3 has the opposite sign
    // and 30% of the value, so there are ordinates on both sides of the axis.
    for (int e = 1; e <= m.nElementos; ++e)
        for (int c = 2; c <= 3; ++c) {
            const double k = c == 2 ? 1 : -0.3;
            m.MomI[e][c] = k * 300.0 * e;
            m.MomJ[e][c] = k * 300.0 * (e + 1);
        }
    // Horizontal line of values through zero at node 40: node 1 gets -0.039 and the nodes after 40
    // get positive values, in case 2 only.
    for (int n = 1; n <= m.nNos; ++n)
        m.desloc[3 * n - 2][2] = 0.001 * (n - 40);
    TPainelDiagramas painel(ctx, TJanelaDiagramas::principal);
    painel.resize(1000, 400);
    painel.show();
    // Paints only the texts, or only the rest, on a canvas of the same size as the original. The
    // same (x, y) can then be compared in the two images, and since the background is transparent,
    // alpha above zero means ink.
    auto tinta = [](const TDesenho& d, bool textos) {
        TDesenho parte(d.largura, d.altura);
        for (const TPrimitiva& p : d.primitivas)
            if ((p.tipo == TTipoPrimitiva::texto) == textos) parte.primitivas.push_back(p);
        return RenderizarDesenho(parte);
    };
    auto conferir = [&](const TDesenho& d) {
        int textos = 0;
        for (const TPrimitiva& p : d.primitivas)
            textos += p.tipo == TTipoPrimitiva::texto;
        // With fewer than two texts the comparisons below would have little or nothing to compare
        // and would pass without proving anything.
        QVERIFY(textos >= 2);
        const QImage letras = tinta(d, true), resto = tinta(d, false);
        for (int y = 0; y < letras.height(); ++y)
            for (int x = 0; x < letras.width(); ++x)
                if (letras.pixelColor(x, y).alpha() > 0 && resto.pixelColor(x, y).alpha() > 0)
                    QFAIL(qPrintable(QStringLiteral("texto sobre o desenho em (%1, %2)").arg(x).arg(y)));
        // Textos entre si: as caixas não se cruzam.
        for (const TPrimitiva& a : d.primitivas)
            for (const TPrimitiva& b : d.primitivas)
                if (&a != &b && a.tipo == TTipoPrimitiva::texto && b.tipo == TTipoPrimitiva::texto)
                    QVERIFY(!CaixaDoTexto(a).Cruza(CaixaDoTexto(b)));
    };
    painel.MostrarEsforcos(TGrandeza::momento);
    for (const char* nome : {"ime", "Imb", "Imd"}) {
        conferir(painel.findChild<TImagem*>(nome)->desenho());
        // QVERIFY and QFAIL inside conferir return only from the lambda. Without this test the
        // loop would go on to the next image after a failure.
        if (QTest::currentTestFailed()) return;
    }
    painel.MostrarDeslocamentos();
    conferir(painel.image3()->desenho());
}

// The 440 is the sum of the three columns, 100 + 240 + 100, and the 240 is the height of the side
// ones. From the rounded a and b come pe = (a, b), pb = (2a + 100, b + 140) and pd = (3a + 340,
// b). For 1002x401, a = 141 and b = 81 give pb = (382, 221) and pd = (763, 81).
void DesenhoPainel::layoutDoPainel_data() {
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<QPoint>("pe");
    QTest::addColumn<QPoint>("pb");
    QTest::addColumn<QPoint>("pd");
    QTest::addColumn<int>("tituloX");
    QTest::addColumn<int>("folga");     // das paredes, para cada lado: min(a, 40)
    QTest::addColumn<int>("folgaBase"); // da base, para cima e para baixo: min(b, 20)
    // a = (1000 - 440) / 4 = 140, b = (400 - 240) / 2 = 80
    QTest::newRow("1000x400") << QSize(1000, 400) << QPoint(140, 80) << QPoint(380, 220) << QPoint(760, 80)
                              << 440 << 40 << 20;
    // a = 140,5 arredonda para 141; b = 80,5 para 81; título (1002 - 120) / 2 = 441
    QTest::newRow("1002x401") << QSize(1002, 401) << QPoint(141, 81) << QPoint(382, 221) << QPoint(763, 81)
                              << 441 << 40 << 20;
    // a = 140,25 -> 140
    QTest::newRow("1001x400") << QSize(1001, 400) << QPoint(140, 80) << QPoint(380, 220) << QPoint(760, 80)
                              << 441 << 40 << 20;
    // Painel estreito e baixo: a = 20 e b = 5 limitam as folgas (as imagens não se sobrepõem).
    QTest::newRow("520x250") << QSize(520, 250) << QPoint(20, 5) << QPoint(140, 145) << QPoint(400, 5) << 200
                             << 20 << 5;
}

void DesenhoPainel::layoutDoPainel() {
    QFETCH(QSize, tamanho);
    QFETCH(QPoint, pe);
    QFETCH(QPoint, pb);
    QFETCH(QPoint, pd);
    QFETCH(int, tituloX);
    QFETCH(int, folga);
    QFETCH(int, folgaBase);
    InteracaoTeste interacao;
    TContexto ctx(interacao);
    TPainelDiagramas painel(ctx, TJanelaDiagramas::principal);
    painel.resize(tamanho);
    painel.show();
    // As colunas dos diagramas (100 × 240, 240 × 100, 100 × 240) ficam em pe, pb e pd; as
    // imagens se alargam em volta delas, com o eixo no meio, para os valores escritos.
    const QRect colunaPe(pe, QSize(100, 240)), colunaPb(pb, QSize(240, 100)), colunaPd(pd, QSize(100, 240));
    // In the 1000x400 panel the left column goes from x = 140 to 240 and its frame from 100 to
    // 280, still clear of the base, which starts at 380.
    const QRect quadroPe = colunaPe.adjusted(-folga, 0, folga, 0),
                quadroPd = colunaPd.adjusted(-folga, 0, folga, 0);
    const QRect quadroPb = colunaPb.adjusted(0, -folgaBase, 0, folgaBase);
    QCOMPARE(painel.findChild<QFrame*>("Pe")->geometry(), quadroPe);
    QCOMPARE(painel.findChild<QFrame*>("Pb")->geometry(), quadroPb);
    QCOMPARE(painel.findChild<QFrame*>("Pd")->geometry(), quadroPd);
    // The 520x250 row is the tight case: the frames occupy 0 to 140, 140 to 380 and 380 to 520,
    // touching without overlapping. A margin of 40 there would put Pe at x = -20 and over the
    // base.
    QVERIFY(!quadroPe.intersects(quadroPb) && !quadroPb.intersects(quadroPd));
    QCOMPARE(painel.findChild<QLabel*>("PTitulo")->x(), tituloX);
    QCOMPARE(painel.findChild<TImagem*>("ime")->size(), quadroPe.size());
    QCOMPARE(painel.findChild<TImagem*>("Imb")->size(), quadroPb.size());
    QCOMPARE(painel.findChild<TImagem*>("Imd")->size(), quadroPd.size());
    QCOMPARE(painel.findChild<TImagem*>("Image3")->size(), tamanho);
    QCOMPARE(painel.objectName(), QStringLiteral("Pmeio"));
}

void DesenhoPainel::comandosDosDiagramas() {
    InteracaoTeste interacao;
    TContexto ctx(interacao);
    PreencherModelo(ctx.modelo);
    TPainelDiagramas painel(ctx, TJanelaDiagramas::principal);
    painel.resize(1000, 400);
    painel.show();
    auto* titulo = painel.findChild<QLabel*>("PTitulo");
    auto* image3 = painel.findChild<TImagem*>("Image3");
    auto* imb = painel.findChild<TImagem*>("Imb");
    QList<QFrame*> barras{painel.findChild<QFrame*>("Pe"), painel.findChild<QFrame*>("Pb"),
                          painel.findChild<QFrame*>("Pd")};
    const TCores& cores = ctx.cfg.cores;

    // The two kinds of diagram share the panel, so each command has to undo the other: the
    // internal forces show the three frames and clear Image3, and the displacements hide the
    // frames and clear their images.
    painel.MostrarEsforcos(TGrandeza::momento);
    QCOMPARE(titulo->text(), QStringLiteral("MOMENTO FLETOR"));
    QVERIFY(titulo->font().bold());
    for (QFrame* f : barras)
        QVERIFY(f->isVisible());
    QVERIFY(image3->limpa());
    QVERIFY(ContarCor(imb->desenho(), cores[corCombinacao1]) > 0);
    QVERIFY(ContarCor(imb->desenho(), cores[corCombinacao2]) > 0);
    // PreencherModelo gives moments to case 1 as well, so zero here means that the main panel
    // leaves that case out, not that it had nothing to draw.
    QCOMPARE(ContarCor(imb->desenho(), cores[corIcamento]), 0);

    painel.MostrarDeslocamentos();
    QCOMPARE(titulo->text(), QStringLiteral("DESLOCAMENTOS"));
    for (QFrame* f : barras)
        QVERIFY(!f->isVisible());
    QVERIFY(imb->limpa());
    QVERIFY(ContarCor(image3->desenho(), cores[corCombinacao2]) > 0);
    QCOMPARE(painel.atual(), TDiagramaAtual::deslocamentos);

    // Another diagram is put up first so that Limpar has a title and visible frames to remove.
    painel.MostrarEsforcos(TGrandeza::normal);
    QCOMPARE(titulo->text(), QStringLiteral("FORÇA NORMAL"));
    painel.Limpar();
    QCOMPARE(titulo->text(), QString());
    for (QFrame* f : barras)
        QVERIFY(!f->isVisible());
    for (const char* nome : {"Image3", "ime", "Imb", "Imd"})
        QVERIFY(painel.findChild<TImagem*>(nome)->limpa());
    QCOMPARE(painel.atual(), TDiagramaAtual::nenhum);

    // Limpo, um redimensionamento não ressuscita o desenho.
    painel.resize(900, 400);
    QVERIFY(image3->desenho().vazio());

    painel.DefinirTextoEstado(QStringLiteral("Falha no processamento"));
    QCOMPARE(painel.textoEstado(), QStringLiteral("Falha no processamento"));
}

void DesenhoPainel::diagramasDoIcamento() {
    InteracaoTeste interacao;
    TContexto ctx(interacao);
    PreencherModelo(ctx.modelo);
    TPainelDiagramas painel(ctx, TJanelaDiagramas::icamento);
    painel.resize(600, 300);
    painel.show();
    // The lifting panel shows case 1 alone, the main one the cases from 2 on. The scales checked
    // next belong to this window, and the one of 30 reappears below as the height of the ordinate
    // in pixels.
    QCOMPARE(painel.casos(), std::vector<int>{1});
    QCOMPARE(painel.escalaDeslocamento(), 34.0);
    QCOMPARE(painel.escalaEsforco(), 30.0);
    painel.MostrarEsforcos(TGrandeza::momento);
    const TDesenho& base = painel.findChild<TImagem*>("Imb")->desenho();
    QVERIFY(ContarCor(base, ctx.cfg.cores[corIcamento]) > 0);
    QCOMPARE(ContarCor(base, ctx.cfg.cores[corCombinacao1]), 0);
    // Momento constante: a ordenada da base tem 30 pixels.
    int maior = 0;
    // The base is horizontal, so its ordinates are the vertical lines, those with the same x at
    // both ends, and their length is the difference in y. With a constant moment every ordinate is
    // the maximum one and takes the full scale.
    for (const TPrimitiva& p : base.primitivas)
        if (p.cor == ctx.cfg.cores[corIcamento] && p.tipo == TTipoPrimitiva::linha && p.a.x == p.b.x)
            maior = std::max(maior, std::abs(p.b.y - p.a.y));
    QCOMPARE(maior, 30);

    TPainelDiagramas principal(ctx, TJanelaDiagramas::principal);
    QCOMPARE(principal.casos(), (std::vector<int>{2, 3}));
    // The list of cases follows the model at the moment of the call: with nCasos = 2 the same
    // panel, without being rebuilt, no longer offers case 3.
    ctx.modelo.nCasos = 2;
    QCOMPARE(principal.casos(), std::vector<int>{2});
}

void DesenhoPainel::imagemAcompanhaOTamanho() {
    TImagem imagem;
    imagem.resize(200, 100);
    // Shown before the size changes because Qt holds back the resize event of a hidden widget
    // until it is shown, and the redrawing checked below would not have happened yet.
    imagem.show();
    int chamadas = 0;
    // Desenhar keeps the function and calls it again with the new size at each resize. That is why
    // the end of the line moves to (299, 149) when the image becomes 300 × 150, with no new call
    // to Desenhar.
    imagem.Desenhar([&](int l, int a) {
        ++chamadas;
        TDesenho d(l, a);
        d.Linha({0, 0}, {l - 1, a - 1}, CorRGB(1, 2, 3), 1);
        return d;
    });
    QCOMPARE(imagem.desenho().largura, 200);
    imagem.resize(300, 150);
    QCOMPARE(imagem.desenho().largura, 300);
    QCOMPARE(imagem.desenho().primitivas.front().b, (TPonto{299, 149}));
    QCOMPARE(imagem.imagem().size(), QSize(300, 150));
    QCOMPARE(imagem.imagem().pixelColor(0, 0), QColor(1, 2, 3));
    imagem.Limpar();
    QVERIFY(imagem.limpa());
    QCOMPARE(imagem.imagem().pixelColor(0, 0).alpha(), 0);
    // Limpar also forgets the function: the resize after it must not call it again, or a cleared
    // diagram would come back.
    const int antes = chamadas;
    imagem.resize(100, 100);
    QCOMPARE(chamadas, antes);
}

void DesenhoPainel::coresDoPainel() {
    InteracaoTeste interacao;
    TContexto ctx(interacao);
    PreencherModelo(ctx.modelo);
    TPainelDiagramas painel(ctx, TJanelaDiagramas::principal);
    painel.resize(1000, 400);
    painel.show();
    painel.MostrarDeslocamentos();
    // The colours change after the diagram has been drawn, and it is Redesenhar that reads them
    // again. It must also keep the current diagram, as the title at the end confirms.
    ctx.cfg.cores[corFundo] = CorRGB(10, 20, 30);
    ctx.cfg.cores[corTextos] = CorRGB(200, 0, 100);
    ctx.cfg.cores[corCombinacao1] = CorRGB(0, 250, 1);
    painel.Redesenhar();
    QCOMPARE(painel.palette().color(QPalette::Window), QColor(10, 20, 30));
    QCOMPARE(painel.findChild<QLabel*>("PTitulo")->palette().color(QPalette::WindowText),
             QColor(200, 0, 100));
    QVERIFY(ContarCor(painel.findChild<TImagem*>("Image3")->desenho(), CorRGB(0, 250, 1)) > 0);
    QCOMPARE(painel.findChild<QLabel*>("PTitulo")->text(), QStringLiteral("DESLOCAMENTOS"));
}

// O projeto padrão calculado de ponta a ponta, pintado em PNG para quem quiser olhar
// (TERVO_FIGURAS=<pasta>); aqui confere-se que as figuras saem e que o cálculo deu certo.
void DesenhoPainel::figurasDoProjetoPadrao() {
    InteracaoTeste interacao;
    TContexto ctx(interacao);
    // The order is fixed: the geometry fills projeto.secao, the mesh is generated from it, and the
    // calculation works on that mesh and leaves in ctx.modelo the results that the panel draws.
    CalcularGeometriaCm(ctx.projeto, ctx.projeto.secao);
    GerarMalha(ctx.modelo, ctx.projeto.secao, ctx.projeto.compMaxElemento);
    ProgressoMudo mudo;
    TCalculo calculo(ctx.projeto, ctx.modelo, ctx.dim, ctx.escolhas, mudo);
    QVERIFY2(calculo.Executar(true), "o cálculo do projeto padrão não terminou");

    const TDesenhosSecao secao =
        DesenharSecao(ctx.modelo, ctx.projeto.secao, ctx.projeto.compMaxElemento, ctx.cfg.cores, 480, 300);
    QVERIFY(!secao.secao.vazio());
    TPainelDiagramas painel(ctx, TJanelaDiagramas::principal);
    painel.resize(960, 420);
    painel.show();
    painel.MostrarDeslocamentos();
    QVERIFY(ContarCor(painel.image3()->desenho(), ctx.cfg.cores[corCombinacao1]) > 0);

    const QString pasta = qEnvironmentVariable("TERVO_FIGURAS");
    // The checks end here. What follows only writes the PNG files, so without TERVO_FIGURAS the
    // test leaves nothing on disk.
    if (pasta.isEmpty()) return;
    RenderizarDesenho(secao.secao).save(pasta + "/secao.png");
    RenderizarDesenho(secao.elementos).save(pasta + "/elementos.png");
    painel.grab().save(pasta + "/deslocamentos.png");
    for (auto [g, nome] : {std::pair{TGrandeza::normal, "normal"}, std::pair{TGrandeza::cortante, "cortante"},
                           std::pair{TGrandeza::momento, "momento"}}) {
        painel.MostrarEsforcos(g);
        painel.grab().save(pasta + "/" + nome + ".png");
    }
    // A second panel is needed because the window type chosen at construction decides the cases,
    // and the main panel does not show the lifting one.
    TPainelDiagramas icamento(ctx, TJanelaDiagramas::icamento);
    icamento.resize(600, 300);
    icamento.show();
    icamento.MostrarDeslocamentos();
    icamento.grab().save(pasta + "/icamento.png");
    icamento.MostrarEsforcos(TGrandeza::momento);
    icamento.grab().save(pasta + "/icamento_momento.png");
}

QTEST_MAIN(DesenhoPainel)
#include "DesenhoPainel.moc"
