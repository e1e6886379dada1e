// O relatório de um exemplo calculado, gravado em PDF e lido de volta com o poppler: as
// páginas, as seções de cada uma e os textos que dependem das entradas.
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "Pdf.h"
#include "relatorio/Relatorio.h"

using namespace tervo;

// Qt's meta-type system must know this function type before it can go into a data table column and
// come back through QFETCH. The macro has to stay at global scope, outside the anonymous
// namespace, and ahead of the first use of the type as a column.
Q_DECLARE_METATYPE(std::function<void(tervo::ExemploCalculado&)>)

namespace {

// O que cada página tem de conter, pela ordem das faixas.
const QStringList secoesPagina[7] = {
    {},
    {"DIMENSIONAMENTO DA ARMADURA DE CANAIS DE CONCRETO ARMADO", "Gerado no Dia:", "Dados da Obra:",
     "Dados do Cliente:", "Dados do Projetista:", "Dados da Geometria:", "Dados do Solo:"},
    {"Dados da Sobrecarga:", "Dados do Içamento:", "Critério de Projeto:"},
    {"Detalhamento da Armadura:", "Tela", "Barras", "Gancho",
     "OBS: O detalhamento mostrado acima é dado por metro linear;"},
    {"Gráfico de Deslocamentos e Esforços", "Deslocamentos", "Valores Máximos dos Deslocamentos",
     "Esforços Normais", "Valores Máximos dos Esforços Normais"},
    {"Esforços Cortantes", "Valores Máximos dos Esforços Cortantes", "Momentos Fletores",
     "Valores dos Máximos dos Momentos Fletores"},
    {"Custo da(s) Peça(s) e Consumo de Materiais", "Quantidade de peças = 1,00 unidades",
     "Consumo de concreto ="},
};

// One calculated example with its own temporary folder. QTemporaryDir deletes the folder on
// destruction, so the PDF can be read only while this object lives. The field order matters:
// members are initialised in declaration order, and pdf takes its path from pasta.
struct Relatorio {
    ExemploCalculado exemplo;
    QTemporaryDir pasta;
    QString pdf;
    TConteudoRelatorio conteudo;

    // A failed load or calculation does not throw; it only leaves exemplo.ok false, so tests check
    // that flag before relying on the numbers.
    explicit Relatorio(const QString& caso) : exemplo(caso), pdf(pasta.filePath("r.pdf")) {}

    // Prepara e grava; `ajuste` mexe no exemplo calculado antes.
    bool Gravar(const std::function<void(ExemploCalculado&)>& ajuste = {}) {
        // An empty std::function converts to false, so a row with A{} prints the example exactly
        // as it was calculated. The adjustment must come before the content is prepared, otherwise
        // it would not reach the page.
        if (ajuste) ajuste(exemplo);
        TDadosRelatorio d{exemplo.projeto, exemplo.modelo, exemplo.escolhas,
                          exemplo.cfg,     "18/12/2026",   "09:05"};
        conteudo = PrepararConteudo(d);
        const TImagensRelatorio im =
            PrepararImagens(conteudo, exemplo.modelo, exemplo.cfg.cores, QImage(),
                            QString::fromStdString((teste::PastaRecursos() / "figuras").string()));
        // GravarRelatorioPdf answers with an error text, so an empty string means success.
        return GravarRelatorioPdf(pdf, conteudo, im).empty();
    }
    // Pages count from 1. The text comes in painting order, which keeps a label next to its value
    // where the layout mode could split them into columns.
    QString Pagina(int n) const { return PalavrasPagina(pdf, n); }
};

// Colapsa os espaços para comparar frases.
QString Simples(QString s) {
    // The pattern also matches line breaks, so a phrase wrapped over two lines still matches an
    // expected text written with single spaces. Nothing is trimmed: leading blanks become one
    // space, and a startsWith check would notice it.
    return s.replace(QRegularExpression("\\s+"), " ");
}

} // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name ending in
// _data. The tests that read PDFs need pdftotext and pdfinfo on the path; when a tool cannot run,
// Executar returns an empty text and the expected words are not found.
class TestePaginas : public QObject {
    Q_OBJECT
  private slots:
    void seisPaginasComSeusRotulosESecoes_data() {
        QTest::addColumn<bool>("fabricante");
        QTest::newRow("com o fabricante") << true;
        QTest::newRow("sem o fabricante") << false;
    }
    void seisPaginasComSeusRotulosESecoes() {
        QFETCH(bool, fabricante);
        Relatorio r("exemplo_veiculo_agua.tvo");
        QVERIFY(r.exemplo.ok);
        // The manufacturer's data is filled in for both rows and only the print flag changes, so
        // the row without it proves that the flag hides the data, not that the data was missing.
        QVERIFY(r.Gravar([&](ExemploCalculado& e) {
            e.cfg.imprimirFabricante = fabricante;
            e.cfg.fabricante.nome = "Fábrica de Canais";
            e.cfg.fabricante.telefone = "47 3333-0000";
        }));
        // Paginas gives -1 when pdfinfo reports no page count, so an unreadable PDF stops the test
        // here, before the loop.
        QCOMPARE(Paginas(r.pdf), 6);
        for (int n = 1; n <= 6; ++n) {
            const QString texto = Simples(r.Pagina(n));
            // O rótulo é a primeira coisa da página, no alto, e nenhuma outra página o tem.
            QCOMPARE(PrimeiraLinha(TextoPagina(r.pdf, n)), QString("pagina %1 de 6").arg(n));
            QVERIFY(texto.startsWith(QString("pagina %1 de 6").arg(n)));
            QVERIFY(PosicaoPalavra(r.pdf, n, "pagina").y() < 20);
            // The count covers the whole page text, so new wording that contains "de 6", even as
            // the start of "de 60", would break this check.
            QCOMPARE(texto.count("de 6"), 1);
            // The table is indexed by page number; entry 0 is an empty filler so that n needs no
            // shift.
            for (const QString& s : secoesPagina[n])
                QVERIFY2(texto.contains(s), qPrintable(QString("página %1: %2").arg(n).arg(s)));
        }
        const QString p1 = Simples(r.Pagina(1));
        // Comparing with the flag tests both directions: the name must appear in the first row and
        // must be absent in the second.
        QCOMPARE(p1.contains("Fábrica de Canais"), fabricante);
        QCOMPARE(p1.contains("Telefone: 47 3333-0000 - E-mail:"), fabricante);
        // As seções que não são da página 1 não vazam para ela.
        QVERIFY(!p1.contains("Dados da Sobrecarga:"));
    }

    void faixasDaPagina1SomamMil() {
        for (bool f : {true, false}) {
            // The eight heights are shares of a fixed total of 1000. Band 1 has height only with
            // the manufacturer, so without it the other bands must take up its share for the sum
            // to hold.
            const std::array<int, 8> h = AlturasPagina1(f);
            int soma = 0;
            for (int v : h)
                soma += v;
            QCOMPARE(soma, 1000);
            QCOMPARE(h[1] != 0, f);
        }
    }

    // Each row gives a case, a page, a change to apply after the calculation, and the phrases that
    // must and must not appear there. The column names have to match the QFETCH names below, and
    // the phrases use single spaces because the page text goes through Simples.
    void textosQueDependemDasEntradas_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<std::function<void(ExemploCalculado&)>>("ajuste");
        QTest::addColumn<QStringList>("presentes");
        QTest::addColumn<QStringList>("ausentes");
        using A = std::function<void(ExemploCalculado&)>;
        QTest::newRow("seção constante")
            << "exemplo_veiculo_agua.tvo" << 1 << A{}
            << QStringList{"Seção constante: Sim", "Mísula (m): 15 cm", "Espessura (h): 15 cm"}
            << QStringList{"Mísula vertical", "Espesura da base"};
        QTest::newRow("seção variável")
            << "exemplo_secao_variavel.tvo" << 1 << A{} << QStringList{"Seção constante: Não",
                                                                       "Mísula horizontal (mh): 20 cm",
                                                                       "Espessura da parede (hp): 18 cm",
                                                                       "Mísula vertical (mv): 10 cm",
                                                                       "Espesura da base (hb): 20 cm",
                                                                       "Tipo de terraplenagem: Inclinado",
                                                                       "Ângulo (i): 20 graus"}
            << QStringList{"Mísula (m):"};
        QTest::newRow("aterro horizontal")
            << "exemplo_veiculo_agua.tvo" << 1 << A{}
            << QStringList{"Tipo de terraplenagem: Horizontal", "Ângulo (i): Não existe"} << QStringList{};
        QTest::newRow("veículo") << "exemplo_veiculo_agua.tvo" << 2 << A{}
                                 << QStringList{"Carga móvel: Rodoviário classe 45",
                                                "Peso do veículo tipo (Q) = 450,00 kN",
                                                "Distância do veículo até o canal: 0,60 m",
                                                "Forma de içamento: Inclinado",
                                                "Ângulo de içamento (α): 60 graus",
                                                "Total de pontos para içamento: 6"}
                                 << QStringList{};
        // The change is made after the calculation and nothing is recalculated, so this row checks
        // only how the texts follow the project's fields; the forces in the model still belong to
        // the original load.
        QTest::newRow("nula e cabos verticais")
            << "exemplo_veiculo_agua.tvo" << 2 << A([](ExemploCalculado& e) {
                   e.projeto.tipoSobrecarga = "NAO";
                   e.projeto.icamentoInclinado = false;
               })
            << QStringList{"Carga móvel: Nula ou Desprezível", "q = 0", "Forma de içamento: Vertical",
                           "Ângulo de içamento (α): Não existe"}
            << QStringList{"Distância do veículo", "Peso do veículo"};
        QTest::newRow("distribuída") << "exemplo_secao_variavel.tvo" << 2 << A{}
                                     << QStringList{"Carga móvel: Força uniformente distribuida",
                                                    "q = 15,00 kN/m²"}
                                     << QStringList{"Distância do veículo"};
        QTest::newRow("barras com a linha de hífens")
            << "exemplo_veiculo_agua.tvo" << 3 << A([](ExemploCalculado& e) {
                   // Each choice holds a list of options and the index of the selected one. Index
                   // 1 in CBarQI selects the second text, which must come out at N11, while CBarFE
                   // feeds N2. Seven hyphens are required and ten are refused, so a run of 7 to 9
                   // passes. N3 is not touched and shows the calculated bars.
                   e.escolhas.CBarFE = {{textoSemBarras}, 0};
                   e.escolhas.CBarQI = {{textoSemBarras, "4 d6,3 c=90cm  -  minima"}, 1};
               })
            << QStringList{"N2 = -------", "N11 = 4 d6,3 c=90cm", "N3 = 3 d6,3 c=100 cm"}
            << QStringList{"N2 = ----------"};
        // The stored value is signed and a hundred times the printed one: -250 must come out as
        // 2,50 kN.m, without the minus sign.
        QTest::newRow("menor momento da base")
            << "exemplo_veiculo_agua.tvo" << 5 << A([](ExemploCalculado& e) { e.modelo.MminBase = -250; })
            << QStringList{"Máxima interna = 2,50 kN.m"} << QStringList{};
    }
    void textosQueDependemDasEntradas() {
        QFETCH(QString, caso);
        QFETCH(int, pagina);
        QFETCH(std::function<void(ExemploCalculado&)>, ajuste);
        QFETCH(QStringList, presentes);
        QFETCH(QStringList, ausentes);
        Relatorio r(caso);
        // QVERIFY leaves the test function on failure, so an example that did not calculate is
        // never adjusted or printed.
        QVERIFY(r.exemplo.ok);
        QVERIFY(r.Gravar(ajuste));
        const QString texto = Simples(r.Pagina(pagina));
        for (const QString& s : presentes)
            QVERIFY2(texto.contains(s), qPrintable(s + "\n" + texto));
        for (const QString& s : ausentes)
            QVERIFY2(!texto.contains(s), qPrintable(s));
    }

    void fabricanteSemBrancosImpressoEGuardado() {
        Relatorio r("exemplo_veiculo_agua.tvo");
        QVERIFY(r.Gravar([](ExemploCalculado& e) {
            e.cfg.imprimirFabricante = true;
            e.cfg.fabricante.nome = "    Canais Sul";
            e.cfg.fabricante.cidade = "  Tubarão";
        }));
        // These two checks look at the configuration itself, not at the page: preparing the report
        // must also write the trimmed text back into the caller's cfg. They only make sense after
        // Gravar.
        QCOMPARE(r.exemplo.cfg.fabricante.nome, std::string("Canais Sul"));
        QCOMPARE(r.exemplo.cfg.fabricante.cidade, std::string("Tubarão"));
        const QString p1 = r.Pagina(1);
        QVERIFY(p1.contains("Canais Sul"));
        QVERIFY(Simples(p1).contains("Cidade: Tubarão - Estado:"));
        // Telefone e e-mail vazios: a quarta linha sai vazia na próxima preparação.
        QVERIFY(!p1.contains("Telefone: -"));
        QVERIFY(!Simples(p1).contains("Telefone: - E-mail:"));
    }

    // O mesmo relatório em duas resoluções sai igual no papel: escalas e corpos das letras
    // não dependem dos pontos por polegada do dispositivo.
    void mesmoLeiauteEmQualquerResolucao() {
        ExemploCalculado e("exemplo_veiculo_agua.tvo");
        QVERIFY(e.ok);
        TDadosRelatorio d{e.projeto, e.modelo, e.escolhas, e.cfg, "18/12/2026", "09:05"};
        // Content and images are prepared once and painted twice, so the device resolution is the
        // only thing that differs between the two files.
        const TConteudoRelatorio c = PrepararConteudo(d);
        const TImagensRelatorio im = PrepararImagens(c, e.modelo, e.cfg.cores, QImage(), {});
        QTemporaryDir pasta;
        QPointF posicoes[2][3];
        const int resolucoes[2] = {96, 1200};
        for (int k = 0; k < 2; ++k) {
            const QString arquivo = pasta.filePath(QString("r%1.pdf").arg(k));
            {
                // The inner block destroys the writer before the positions are read. pdftotext is
                // a separate process and needs the file complete and closed on disk.
                QPdfWriter pdf(arquivo);
                pdf.setResolution(resolucoes[k]);
                QVERIFY(PintarRelatorio(pdf, c, im));
            }
            posicoes[k][0] = PosicaoPalavra(arquivo, 2, "Dados");
            // The word must match exactly, and this one is a figure printed on page 2 of the
            // example. If the example's input or its calculation changes, the text here has to
            // follow.
            posicoes[k][1] = PosicaoPalavra(arquivo, 2, "26071,59");
            posicoes[k][2] = PosicaoPalavra(arquivo, 6, "Custo");
        }
        for (int j = 0; j < 3; ++j) {
            // PosicaoPalavra returns -1 for a word it cannot find. Without this check, a word
            // missing from both files would give equal positions and pass.
            QVERIFY(posicoes[0][j].x() > 0);
            // One dot at 96 per inch is 72/96 = 0.75 pt, so a limit of 1 pt leaves room for
            // rounding to the coarser grid but not for a real shift.
            QVERIFY(std::abs(posicoes[0][j].x() - posicoes[1][j].x()) < 1.0);
            QVERIFY(std::abs(posicoes[0][j].y() - posicoes[1][j].y()) < 1.0);
        }
        // Margem esquerda de 10 mm (28,35 pt) e "Dados da Sobrecarga:" logo abaixo da faixa de
        // 80 pixels (60 pt) do rótulo da página, com 5 mm (14,2 pt) de margem superior.
        QVERIFY(std::abs(posicoes[0][0].x() - 28.35) < 1.5);
        // The expected top is 14.17 + 60 + 1.5 = 75.67 pt, so anything between 72.67 and 78.67
        // passes. The position is the top of the word's box, measured from the top of the page.
        QVERIFY(std::abs(posicoes[0][0].y() - (14.17 + 60 + 1.5)) < 3);
    }

    void pdfNaoGravadoDaMensagemEPreservaOAntigo() {
        Relatorio r("exemplo_veiculo_agua.tvo");
        // A good report is written first for two reasons: it fills r.conteudo for the failing call
        // below, and it leaves a file whose size shows later that the failure did not touch it.
        QVERIFY(r.Gravar());
        const qint64 tamanho = QFileInfo(r.pdf).size();
        QVERIFY(tamanho > 0);
        // Pasta inexistente: mensagem com o nome, nada gravado.
        const QString ruim = r.pasta.filePath("nao/existe/r.pdf");
        const std::string erro = GravarRelatorioPdf(ruim, r.conteudo, TImagensRelatorio{});
        // The message must name the file's immediate folder, even though its parent "nao" is
        // missing too. Passing both paths in a single arg call replaces the markers in one pass,
        // so a percent sign inside a path is not taken for a marker.
        QCOMPARE(QString::fromStdString(erro),
                 QString("Não foi possível gravar o relatório em \"%1\": a pasta \"%2\" não existe. "
                         "Nenhum arquivo foi criado.")
                     .arg(ruim, r.pasta.filePath("nao/existe")));
        QCOMPARE(QFileInfo(r.pdf).size(), tamanho);
    }

    // Todos os casos sobrepostos com uma só escala, o içamento incluído: a maior ordenada
    // das nove imagens tem 40 pixels.
    void esforcosNumaSoEscalaComOIcamento_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("casos");
        QTest::newRow("com água interna") << "exemplo_veiculo_agua.tvo" << 3;
        QTest::newRow("sem água interna") << "exemplo_secao_variavel.tvo" << 2;
    }
    void esforcosNumaSoEscalaComOIcamento() {
        QFETCH(QString, caso);
        QFETCH(int, casos);
        ExemploCalculado e(caso);
        QVERIFY(e.ok);
        // Confirms that the example still has the number of cases the row promises, since the
        // curve colours are counted against it further down.
        QCOMPARE(e.modelo.nCasos, casos);
        TDadosRelatorio d{e.projeto, e.modelo, e.escolhas, e.cfg, "", ""};
        const TConteudoRelatorio c = PrepararConteudo(d);
        const TImagensRelatorio im = PrepararImagens(c, e.modelo, e.cfg.cores, QImage(), {});
        for (const TDesenhosEsforcos* g : {&im.normal, &im.cortante, &im.momento}) {
            // The maximum and the colours start again for each kind of force. The left wall, base
            // and right wall therefore share one scale, while normal, shear and moment each reach
            // 40 pixels on their own.
            int maior = 0;
            QSet<TCor> cores;
            const auto ordenadas = [&](const TDesenho& desenho, bool parede) {
                // Ordinates are measured from the middle of the drawing: across the width for the
                // walls, which stand upright, and across the height for the base. In a wall
                // drawing 100 pixels wide, for example, the middle is 50 and a point at x = 90
                // counts as 40.
                const int meio = parede ? desenho.largura / 2 : desenho.altura / 2;
                for (const TPrimitiva& p : desenho.primitivas) {
                    // Only lines of thickness 1 are taken as curves. Another element drawn with
                    // that thickness would enter both the maximum and the colour count.
                    if (p.tipo != TTipoPrimitiva::linha || p.espessura != 1) continue;
                    cores.insert(p.cor);
                    for (const TPonto& q : {p.a, p.b})
                        maior = std::max(maior, std::abs((parede ? q.x : q.y) - meio));
                }
            };
            ordenadas(g->esquerda, true);
            ordenadas(g->base, false);
            ordenadas(g->direita, true);
            QCOMPARE(maior, 40);
            // The set keeps each colour once, so this holds only while the configured colours of
            // the cases differ from one another.
            QCOMPARE(int(cores.size()), casos); // uma curva por caso, o içamento incluído
        }
        QCOMPARE(im.deslocamentos.largura, larguraDeslocamentos);
        QCOMPARE(im.deslocamentos.altura, alturaDeslocamentos);
        QVERIFY(!im.deslocamentos.vazio());
    }
};

// Creates the Qt application object before the tests run, which painting text needs. The moc
// output is included after it because the Q_OBJECT class is defined in this .cpp and not in a
// header.
QTEST_MAIN(TestePaginas)
#include "PaginasPdf.moc"
