// Janela principal: estados dos comandos, cálculo com a janela de progresso, Novo,
// diagramas, leiaute, calculadora, aviso de partida, configurações e janela do programador.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QWindow>
#include <QtTest>

#include "calculo/Calculo.h"
#include "calculo/Numero.h"
#include "calculo/Projeto.h"
#include "comum/AmbientePrincipal.h"
#include "telas/Imagem.h"
#include "telas/PainelDiagramas.h"
#include "telas/TFarmadura.h"
#include "telas/TFcalcular.h"
#include "telas/TFgeometria.h"

using namespace tervo;

namespace {

// Os comandos com botão e item de menu (botão, item).
const std::vector<std::pair<const char*, const char*>> todos = {
    {"Tnov", "Novo1"},    {"Tabr", "Abrir1"},      {"Tsav", "Tsav1"},
    {"", "TSavc1"},       {"Tsai", "Sair1"},       {"Tcalculadora", "Calculadora1"},
    {"Tcores", "Cores1"}, {"Tfab", "Fabricante1"}, {"Tproj", "Projetista1"},
    {"Tobr", "Obra1"},    {"Tcli", "Cliente1"},    {"Tcad", "elas1"},
    {"Tgeo", "Tgeo1"},    {"Tins", "Tins1"},       {"Tcar", "Tcar1"},
    {"Tarm", "Tarm1"},    {"Tcri", "Tcri1"},       {"Tcal", "Tcal1"},
    {"Tdes", "Tdes1"},    {"Tnor", "Tnor1"},       {"Tcor", "Tcor1"},
    {"Tmom", "Tmom1"},    {"Tres", "Tres1"},       {"Tcus", "Tcus1"},
    {"Trel", "Trel1"},    {"Tsob", "Autores1"},
};
const QStringList sempre = {"Novo1",       "Abrir1", "Sair1",    "Calculadora1", "Cores1",  "Fabricante1",
                            "Projetista1", "Obra1",  "Cliente1", "elas1",        "Autores1"};
// Enabled only after a geometry has been confirmed, except Tgeo1, which is also enabled at the
// start and after Novo; the tests for those two states therefore add it by hand.
const QStringList entradas = {"Tgeo1", "Tins1", "Tcar1", "Tarm1", "Tcri1"};
// These seven are enabled by a successful calculation and must stay disabled after an interrupted
// one.
const QStringList graficosResultados = {"Tdes1", "Tnor1", "Tcor1", "Tmom1", "Tres1", "Tcus1", "Trel1"};

} // namespace

// Tests the main window through its own buttons and menu items. The usual path is
// confirmarGeometria(), a click on Tcal, which returns with the calculation already over, and
// voltar(), which closes the modal progress window before the main window is used again. User
// interaction is read back from the records in amb->interacao.
class Principal : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbientePrincipal> amb;

    // Itens habilitados; confere que cada botão está no mesmo estado do seu item.
    QStringList habilitados() {
        QStringList r;
        for (const auto& [b, i] : todos) {
            QAction* item = amb->item(i);
            if (!item) {
                qWarning("item ausente: %s", i);
                return {};
            }
            // An empty button name marks a command that exists only in the menu, such as TSavc1;
            // testing *b first avoids looking up a button with no name.
            if (*b && amb->botao(b)->isEnabled() != item->isEnabled()) {
                qWarning("botão e item diferentes: %s", b);
                return {};
            }
            if (item->isEnabled()) r << i;
        }
        return r;
    }
    // Opens the geometry dialog and confirms it with the values already in the project. QVERIFY
    // returns only from the function it is in, so a failure here is recorded but the calling test
    // goes on; it also requires the helper to return void.
    void confirmarGeometria() {
        amb->botao("Tgeo")->click();
        auto* dlg = amb->achar<TFgeometria>("Fgeometria");
        QTest::mouseClick(dlg->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
    }
    // The window is looked up again at each call, so no pointer survives from one
    // AmbientePrincipal to the next.
    TFcalcular* progresso() { return AmbientePrincipal::janela<TFcalcular>("Fcalcular"); }
    // Needed after each calculation started with Tcal: until the progress window closes it is
    // modal for the main window, and the state text and commands are checked only afterwards.
    void voltar() { QTest::mouseClick(progresso()->findChild<QPushButton*>("Bvoltar"), Qt::LeftButton); }
    // Collects every pressed diagram button in this fixed order, so comparing with a one-name list
    // proves both that the button is down and that the other three are up.
    QStringList pressionados() {
        QStringList r;
        for (const char* n : {"Tdes", "Tnor", "Tcor", "Tmom"})
            if (amb->botao(n)->isChecked()) r << n;
        return r;
    }

  private slots:
    // Qt Test calls this before each test and before each data row, so every row starts with a new
    // window, project and interaction record.
    void init() { amb = std::make_unique<AmbientePrincipal>(); }
    void cleanup() { amb.reset(); }

    void menusEBarra() {
        QStringList titulos;
        for (QAction* a : amb->principal->menuBar()->actions()) {
            // Cada título tem a sua letra de atalho (Alt + letra).
            QVERIFY2(a->text().count('&') == 1, qPrintable(a->text()));
            // The mark is removed only after it has been counted, so the titles can be compared as
            // plain text.
            titulos << a->text().remove('&');
        }
        // Editar (desfazer e refazer) logo depois de Arquivos; os outros na ordem de sempre.
        QCOMPARE(titulos, (QStringList{"Arquivos", "Editar", "Opçôes", "Dados", "Parâmetros", "Gráficos",
                                       "Resultados", "Sobre"}));
        QCOMPARE(amb->item("Tcri1")->text().remove('&'), QString("Criterio de Projeto"));
        QCOMPARE(amb->botao("Tcri")->toolTip(), QString("Critério de Projeto"));
        QCOMPARE(amb->item("Tres1")->text().remove('&'), QString("Resumo do Dimensionamento"));
        QCOMPARE(amb->botao("Tcus")->toolTip(), QString("Custo da(s) peça(s)"));
        for (const auto& [b, i] : todos)
            if (*b) QVERIFY2(!amb->botao(b)->icon().isNull(), b);
        // The button must exist but stay hidden, since janelaDoProgramador clicks it from code.
        // isVisibleTo() is used because the main window is not shown in this test, and isVisible()
        // would then be false for any of its children.
        QVERIFY(amb->botao("ToolButton27") && !amb->botao("ToolButton27")->isVisibleTo(amb->principal.get()));
        // windowTitle() returns the text with Qt's "[*]" placeholder for unsaved changes still in
        // it, so it is taken out before comparing.
        QCOMPARE(amb->principal->windowTitle().remove("[*]"),
                 QString("Programa para cálculo de esforços e dimensionamento de canais"));
    }

    // O caminho inteiro: partida, geometria, cálculo com sucesso, Novo.
    void estadosDosComandos() {
        // At the start 12 of the 26 items are enabled: the 11 constant ones and the geometry, the
        // only way forward to a calculation.
        QStringList inicio = sempre + QStringList{"Tgeo1"};
        inicio.sort();
        QStringList h = habilitados();
        h.sort();
        QCOMPARE(h, inicio);

        confirmarGeometria();
        // Confirming the geometry brings 11 + 5 + 3 = 19 items: the other entries, Calcular and
        // both save commands. No diagram button may be pressed yet.
        QStringList prontos = sempre + entradas + QStringList{"Tcal1", "Tsav1", "TSavc1"};
        prontos.sort();
        h = habilitados();
        h.sort();
        QCOMPARE(h, prontos);
        QCOMPARE(pressionados(), QStringList{});

        amb->botao("Tcal")->click();
        // A principal fica bloqueada pela janela de progresso, modal para ela.
        QCOMPARE(QApplication::activeModalWidget(), progresso());
        QVERIFY(progresso()->isVisible());
        voltar();
        QVERIFY(amb->principal->isEnabled());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(!progresso()->isVisible());
        // After success 11 + 5 + 7 + 2 = 25 items are enabled, all but Tcal1: the results are
        // valid, so there is nothing to calculate until an input changes.
        QStringList resultados = sempre + entradas + graficosResultados + QStringList{"Tsav1", "TSavc1"};
        resultados.sort();
        h = habilitados();
        h.sort();
        QCOMPARE(h, resultados);
        QCOMPARE(pressionados(), QStringList{"Tdes"});
        QCOMPARE(amb->ctx.calculoExecutado, 1);

        amb->botao("Tnov")->click();
        // Novo: Salvar mantém o estado, Salvar como... desabilitado.
        QStringList novo = sempre + QStringList{"Tgeo1", "Tsav1"};
        novo.sort();
        h = habilitados();
        h.sort();
        QCOMPARE(h, novo);
        QCOMPARE(pressionados(), QStringList{});
        // Novo must also reset these two flags in the shared context, not only the look of the
        // commands.
        QCOMPARE(amb->ctx.projetoIniciado, 0);
        QCOMPARE(amb->ctx.calculoExecutado, 0);
    }

    void calculoMostraMensagensEResultado() {
        confirmarGeometria();
        // The pauses are added up in this counter, so it is zeroed just before the click; the
        // total checked below, 18 × 500 = 9000 ms, then belongs to this calculation alone.
        amb->interacao.pausasMs = 0;
        amb->botao("Tcal")->click();
        TFcalcular* p = progresso();
        QCOMPARE(p->findChild<QLabel*>("PTitulo")->text(), QString("***** INICIALIZANDO CÁLCULOS *****"));
        QStringList esperadas;
        // The expected texts come from the calculation's own list, so the test fixes that each
        // stage is shown once and in order, not how it is worded.
        for (const std::string& etapa : MensagensDasEtapas())
            esperadas << QString::fromStdString(etapa);
        QCOMPARE(p->Mensagens(), esperadas);
        QCOMPARE(p->findChild<QLabel*>("PStatus")->text(),
                 QString("***** CÁLCULOS FINALIZADOS COM SUCESSO *****"));
        // This local variable hides the member function voltar() until the end of the test, which
        // is why the last line has to call this->voltar().
        auto* voltar = p->findChild<QPushButton*>("Bvoltar");
        QVERIFY(voltar->isEnabled());
        // 500 ms antes da primeira mensagem, depois de cada uma e antes da segunda fissuração.
        QCOMPARE(amb->interacao.pausasMs, 18 * 500);
        auto* painel = amb->achar<TPainelDiagramas>("Pmeio");
        QCOMPARE(painel->atual(), TDiagramaAtual::deslocamentos);
        QCOMPARE(amb->principal->TextoEstado(), QString());

        // Um segundo cálculo começa com a lista limpa e "Voltar" desabilitado até o fim.
        QTest::mouseClick(voltar, Qt::LeftButton);
        confirmarGeometria();
        QVERIFY(amb->botao("Tcal")->isEnabled() == false); // sem mudança os resultados valem
        amb->ctx.projeto.bl = "2,50"; // força nova malha como uma confirmação com mudança
        // Writing bl straight into the project bypasses the dialog, so the invalidation has to be
        // asked for here. Without it Tcal would stay disabled, and click() on a disabled button
        // does nothing.
        amb->principal->Remalhar();
        amb->botao("Tcal")->click();
        // A list that was not cleared would hold the messages of both runs, twice the expected
        // number.
        QCOMPARE(progresso()->Mensagens().size(), esperadas.size());
        this->voltar();
    }

    void calculoInterrompido() {
        confirmarGeometria();
        amb->ctx.projeto.gamaC = "x"; // um texto que não é número: recusado antes de toda etapa
        amb->botao("Tcal")->click();
        TFcalcular* p = progresso();
        QCOMPARE(p->findChild<QLabel*>("PStatus")->text(), QString("***** PROCESSAMENTO INTERROMPIDO *****"));
        QVERIFY(p->Mensagens().contains("Valor inválido para o peso específico do concreto: \"x\"."));
        // The first stage message must be missing: it shows that the input was refused before the
        // calculation began its work.
        QVERIFY(!p->Mensagens().contains("Alocando e zerando vetores e matrizes"));
        voltar();
        QCOMPARE(amb->principal->TextoEstado(), QString("Falha no processamento"));
        // 11 + 5 + 2 = 18 items: the entries stay open so that the value can be corrected, while
        // Calcular and all the results stay off.
        QStringList esperados = sempre + entradas + QStringList{"Tsav1", "TSavc1"}; // Calcular desabilitado
        esperados.sort();
        QStringList h = habilitados();
        h.sort();
        QCOMPARE(h, esperados);
        QCOMPARE(pressionados(), QStringList{});
        // Uma nova malha (entrada confirmada com mudança) limpa o texto e habilita Calcular.
        amb->principal->Remalhar();
        QCOMPARE(amb->principal->TextoEstado(), QString());
        QVERIFY(amb->botao("Tcal")->isEnabled());
    }

    // Um clique na principal durante o cálculo não pode escondê-la atrás da janela de
    // progresso: ela é filha da principal e modal para ela (o gerenciador de janelas a
    // mantém por cima), e "Voltar" continua alcançável.
    void progressoNuncaFicaAtrasDaPrincipal() {
        // This has to come before show(), because the notice opens on the first activation and
        // would be a second modal window in the activeModalWidget() checks.
        amb->ctx.avisoMostrado = 1; // sem o aviso de partida, que também é modal
        amb->principal->resize(1000, 700);
        amb->principal->show();
        // windowHandle() is null until the native window exists, and the comparison of handles
        // below depends on it.
        QVERIFY(QTest::qWaitForWindowExposed(amb->principal.get()));
        confirmarGeometria();
        amb->botao("Tcal")->click();
        TFcalcular* p = progresso();
        QCOMPARE(p->parentWidget(), amb->principal.get());
        QCOMPARE(p->windowModality(), Qt::WindowModal);
        // The widget parent alone does not prove the stacking order; the transient parent of the
        // native window is what the window manager is given.
        QVERIFY(p->windowHandle() && p->windowHandle()->transientParent() == amb->principal->windowHandle());
        amb->principal->activateWindow();
        // Activating and raising the main window stands for the user's click; the progress window
        // must remain the active modal one and its button must stay reachable.
        amb->principal->raise();
        QCOMPARE(QApplication::activeModalWidget(), p);
        QVERIFY(p->isVisible() && p->isEnabled());
        auto* bVoltar = p->findChild<QPushButton*>("Bvoltar");
        QVERIFY(bVoltar->isEnabled() && bVoltar->isVisibleTo(p));
        voltar();
        QVERIFY(!p->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(amb->item("Tdes1")->isEnabled());
    }

    // Depois de uma falha, confirmar com mudança o solo, a sobrecarga ou o içamento apaga
    // "Falha no processamento" e devolve Calcular, como a nova malha.
    void falhaApagadaPorEntradaConfirmada_data() {
        // Each row names the button that opens a dialog, the dialog, the control to operate and
        // the text to type. The control may be a button or a text field; an empty text means
        // nothing is typed.
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("dialogo");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("texto");
        // Here two controls are involved: Radio2 is clicked and "5" then goes into Einc. The
        // sobrecarga row only clicks Check3, and the içamento row only types 25 into Efcj.
        QTest::newRow("solo") << "Tins"
                              << "Finstalacao"
                              << "Radio2"
                              << "5";
        QTest::newRow("sobrecarga") << "Tcar"
                                    << "Fsobrecarga"
                                    << "Check3"
                                    << "";
        QTest::newRow("içamento") << "Tarm"
                                  << "Farmadura"
                                  << "Efcj"
                                  << "25";
    }
    void falhaApagadaPorEntradaConfirmada() {
        QFETCH(QString, botao);
        QFETCH(QString, dialogo);
        QFETCH(QString, controle);
        QFETCH(QString, texto);
        confirmarGeometria();
        // The valid text is kept to be put back after the failure. Restoring it directly must
        // change nothing in the window, as the two checks after it show; only the confirmed dialog
        // may clear the failure.
        const std::string gamaC = amb->ctx.projeto.gamaC;
        amb->ctx.projeto.gamaC = "x";
        amb->botao("Tcal")->click();
        voltar();
        amb->ctx.projeto.gamaC = gamaC;
        QCOMPARE(amb->principal->TextoEstado(), QString("Falha no processamento"));
        QVERIFY(!amb->botao("Tcal")->isEnabled());

        amb->botao(botao.toLatin1().constData())->click();
        auto* dlg = amb->achar<QDialog>(dialogo.toLatin1().constData());
        QVERIFY(dlg && dlg->isVisible());
        // findChild() matches type as well as name, so this lookup gives null when the control is
        // a text field, and the next one gives null when it is a check box.
        if (auto* b = dlg->findChild<QAbstractButton*>(controle)) QTest::mouseClick(b, Qt::LeftButton);
        if (auto* e = dlg->findChild<QLineEdit*>(controle == "Radio2" ? QString("Einc") : controle))
            if (!texto.isEmpty()) e->setText(texto);
        QTest::mouseClick(dlg->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
        // No message means that the dialog accepted the new value, so the cleared state comes from
        // a confirmation and not from a refusal.
        QCOMPARE(amb->interacao.mensagens, QStringList{});
        QCOMPARE(amb->principal->TextoEstado(), QString());
        QVERIFY(amb->botao("Tcal")->isEnabled());
    }

    void diagramasPeloMenuEPeloBotao() {
        confirmarGeometria();
        amb->botao("Tcal")->click();
        voltar();
        auto* painel = amb->achar<TPainelDiagramas>("Pmeio");
        // With Tdes1 last every trigger is a real change, since the calculation has already left
        // the displacements selected.
        const struct {
            const char* item;
            const char* botao;
            const char* titulo;
        } casos[] = {{"Tnor1", "Tnor", "FORÇA NORMAL"},
                     {"Tcor1", "Tcor", "FORÇA CORTANTE"},
                     {"Tmom1", "Tmom", "MOMENTO FLETOR"},
                     {"Tdes1", "Tdes", "DESLOCAMENTOS"}};
        for (const auto& c : casos) {
            amb->item(c.item)->trigger();
            QCOMPARE(pressionados(), QStringList{c.botao});
            QCOMPARE(painel->titulo()->text(), QString(c.titulo));
        }
        amb->botao("Tmom")->click();
        QCOMPARE(pressionados(), QStringList{"Tmom"});
        amb->botao("Tmom")->click(); // de novo: continua pressionado, nunca nenhum
        QCOMPARE(pressionados(), QStringList{"Tmom"});
        // pe goes with the moment diagram; coresNovasRedesenhamDiagramas checks the opposite case,
        // where the displacements hide it.
        QVERIFY(painel->pe()->isVisibleTo(painel));
    }

    // "Default" e "Confirma" nas cores com resultados na tela: a janela principal redesenha
    // o diagrama ativo com o seu título; o içamento volta aos deslocamentos, nas cores novas.
    void coresNovasRedesenhamDiagramas() {
        confirmarGeometria();
        amb->botao("Tcal")->click();
        voltar();
        amb->botao("Tmom")->click();
        // The lifting dialog is never opened here; its panel is operated directly, because it has
        // to follow new colours even while hidden.
        auto* armadura = amb->achar<TFarmadura>("Farmadura");
        auto* bmom = armadura->findChild<QToolButton*>("Bmom");
        bmom->click();
        QCOMPARE(armadura->painel()->titulo()->text(), QString("MOMENTO FLETOR"));
        // Cases 1 and 2 get a colour written straight into the configuration. If "Default" did not
        // replace it, a redraw would use RGB (1, 2, 3) instead of the default colours searched for
        // below.
        for (int caso : {1, 2})
            amb->ctx.cfg.cores[static_cast<size_t>(SlotDoCaso(caso))] = CorRGB(1, 2, 3);

        amb->botao("Tcores")->click();
        auto* dlg = amb->achar<QDialog>("Fcores");
        QVERIFY(dlg && dlg->isVisible());
        // The order matters: Button2 loads the default colours into the dialog, and only Button1
        // confirms them and closes it.
        QTest::mouseClick(dlg->findChild<QPushButton*>("Button2"), Qt::LeftButton);
        QTest::mouseClick(dlg->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(!dlg->isVisible());

        // Searches the recorded drawing primitives for an exact colour, so nothing has to be
        // painted on screen and smoothing cannot alter the result.
        const auto temCor = [](const TDesenho& d, TCor cor) {
            return std::any_of(d.primitivas.begin(), d.primitivas.end(),
                               [cor](const TPrimitiva& p) { return p.cor == cor; });
        };
        auto* painel = amb->achar<TPainelDiagramas>("Pmeio");
        QCOMPARE(painel->titulo()->text(), QString("MOMENTO FLETOR"));
        QCOMPARE(pressionados(), QStringList{"Tmom"});
        QVERIFY(temCor(painel->ime()->desenho(), CoresPadrao()[static_cast<size_t>(SlotDoCaso(2))]));
        QCOMPARE(armadura->painel()->titulo()->text(), QString("DESLOCAMENTOS"));
        QVERIFY(armadura->findChild<QToolButton*>("Bdes")->isChecked());
        QVERIFY(!bmom->isChecked());
        QVERIFY(!armadura->painel()->pe()->isVisibleTo(armadura->painel()));
        QVERIFY(temCor(armadura->painel()->image3()->desenho(),
                       CoresPadrao()[static_cast<size_t>(SlotDoCaso(1))]));
    }

    void novoEscreveValoresNovo() {
        // p refers to the context's own project, so the final comparison reads what Novo left
        // there. Of the fields set here, obra, cliente, dv and precoCA60 must survive, while bl,
        // fck and tipoSobrecarga must return to their starting values.
        TProjeto& p = amb->ctx.projeto;
        p.obra.servicos = "Canal da rua";
        p.cliente.nome = "Cliente";
        p.dv = "2,50";
        p.precoCA60 = "7,00";
        p.bl = "4,00";
        p.fck = "40,00";
        p.tipoSobrecarga = "DIS";
        confirmarGeometria();
        // The title is changed by hand so that finding the plain one afterwards shows that Novo
        // restored it.
        amb->principal->setWindowTitle("x - a.tvo");
        amb->item("Novo1")->trigger();
        TProjeto esperado; // valores de partida
        esperado.tipoSobrecarga = "RET";
        esperado.pontosIcamento = 1;
        esperado.obra.servicos = "Canal da rua";
        esperado.cliente.nome = "Cliente";
        esperado.dv = "2,50";
        esperado.precoCA60 = "7,00";
        // Taken from p itself, so this field cannot make the comparison fail.
        esperado.secao = p.secao; // a seção em cm só muda na próxima geometria
        QVERIFY(p == esperado);
        QCOMPARE(amb->principal->windowTitle().remove("[*]"),
                 QString("Programa para cálculo de esforços e dimensionamento de canais"));
        QVERIFY(amb->achar<TImagem>("Image1")->limpa());
    }

    // Each row gives the size of Ppri and the geometry expected from it: the upper left panel, the
    // middle panel, and the positions of the three diagram columns inside the middle panel.
    void ajustarLayout_data() {
        QTest::addColumn<QSize>("ppri");
        QTest::addColumn<QRect>("pesq_s");
        QTest::addColumn<QRect>("pmeio");
        QTest::addColumn<QPoint>("pe");
        QTest::addColumn<QPoint>("pb");
        // In both rows, with a as the gap between columns, pe starts at a, pb at 2a + 100 and pd
        // at 3a + 340. With a = 140 this gives 140, 380 and 760; with a = 15 it gives 15, 130 and
        // 385.
        QTest::addColumn<QPoint>("pd");
        // Pmeio de 1000 × 400: a = 140, b = 80.
        QTest::newRow("exemplo") << QSize(2000, 800) << QRect(0, 0, 1000, 400) << QRect(500, 0, 1000, 400)
                                 << QPoint(140, 80) << QPoint(380, 220) << QPoint(760, 80);
        // Divisões arredondadas: 1001/2 = 500,5 -> 501; 1001/4 = 250,25 -> 250; 801/2 -> 401;
        // a = (501 - 440)/4 = 15,25 -> 15.
        QTest::newRow("ímpar") << QSize(1001, 801) << QRect(0, 0, 501, 401) << QRect(250, 0, 501, 400)
                               << QPoint(15, 80) << QPoint(130, 220) << QPoint(385, 80);
    }
    void ajustarLayout() {
        QFETCH(QSize, ppri);
        QFETCH(QRect, pesq_s);
        QFETCH(QRect, pmeio);
        QFETCH(QPoint, pe);
        QFETCH(QPoint, pb);
        QFETCH(QPoint, pd);
        auto* Ppri = amb->achar("Ppri");
        Ppri->resize(ppri);
        // The layout is asked for explicitly, so the result does not depend on the window being
        // shown or on resize events.
        amb->principal->AjustarLayout();
        QCOMPARE(amb->achar("Pesq_s")->geometry(), pesq_s);
        QCOMPARE(amb->achar("Psup")->height(), pesq_s.height());
        QCOMPARE(amb->achar("Pinf")->geometry(),
                 QRect(0, pesq_s.height(), ppri.width(), ppri.height() - pesq_s.height()));
        QCOMPARE(amb->achar("Pmeio")->geometry(), pmeio);
        QCOMPARE(amb->achar("Pesq_i")->width(), pmeio.x());
        // QRect::right() is left + width - 1, hence the - 1. For a width of 1001 the last panel
        // must end at 1000, so rounding 250,25 and 500,5 leaves no gap at the edge.
        QCOMPARE(amb->achar("Pdir_i")->geometry().right(), ppri.width() - 1);
        // As colunas dos diagramas; os quadros se alargam em volta delas (DesenhoPainel).
        auto* painel = amb->achar<TPainelDiagramas>("Pmeio");
        const int f = painel->folgaAtual(), fb = painel->folgaBaseAtual();
        QCOMPARE(f, std::min(pe.x(), 40)); // a, até 40
        // The frame starts f to the left of its column, so f is added back to get the column. With
        // a = 140 the gap is capped at 40 and the frame is at 100; with a = 15 the gap is 15 and
        // the frame is at 0.
        QCOMPARE(painel->pe()->pos() + QPoint(f, 0), pe);
        QCOMPARE(painel->pb()->pos() + QPoint(0, fb), pb);
        QCOMPARE(painel->pd()->pos() + QPoint(f, 0), pd);
    }

    void calculadora() {
        QTemporaryDir bin;
        const QString caminho = bin.filePath("galculator");
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        // Without the execute permission the file would not count as a program when PATH is
        // searched.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // PATH now holds only the temporary folder, so a calculator installed on the machine
        // cannot affect the test. The variable belongs to the whole process, so its former value
        // is put back after the second attempt.
        qputenv("PATH", bin.path().toLocal8Bit());
        amb->item("Calculadora1")->trigger();
        QCOMPARE(amb->interacao.programas, QStringList{caminho});
        // The folder is now empty, which sets up the case with no calculator for the next click.
        QFile::remove(caminho);
        QCOMPARE(amb->interacao.mensagens, QStringList{});
        // Nenhuma calculadora: o comando diz isso em vez de não fazer nada.
        amb->botao("Tcalculadora")->click();
        qputenv("PATH", path);
        // The count is still 1 from the first attempt: the second one must start nothing and only
        // give the message.
        QCOMPARE(amb->interacao.programas.size(), 1);
        QCOMPARE(amb->interacao.mensagens.size(), 1);
        QVERIFY(amb->interacao.mensagens.front().startsWith("Nenhuma calculadora está instalada"));
    }

    void avisoSoNaPrimeiraAtivacao() {
        auto* aviso = amb->achar<QDialog>("Fcomeco");
        QVERIFY(aviso && !aviso->isVisible());
        amb->principal->show();
        // Either outcome will do, because the notice may open at once and take the activation from
        // the main window; the next line then waits for the notice itself.
        QVERIFY(QTest::qWaitForWindowActive(amb->principal.get()) || aviso->isVisible());
        QTRY_VERIFY(aviso->isVisible());
        QCOMPARE(aviso->windowTitle(), QString("Aviso"));
        QCOMPARE(amb->ctx.avisoMostrado, 1);
        QTest::mouseClick(aviso->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(!aviso->isVisible());
        // Um diálogo que abre e fecha, e a janela reativada: o aviso não volta.
        amb->botao("Tsob")->click();
        auto* sobre = amb->achar<QDialog>("Fsobre");
        QVERIFY(sobre->isVisible());
        QTest::mouseClick(sobre->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        amb->principal->activateWindow();
        // activateWindow() is only a request that the platform may ignore, so the event is also
        // sent directly to make sure the handler sees a second activation.
        QEvent ativar(QEvent::WindowActivate);
        QApplication::sendEvent(amb->principal.get(), &ativar);
        QVERIFY(!aviso->isVisible());
        amb->principal->hide();
    }

    void configuracoesNaPartidaENoFechamento() {
        // Pasta sem config/ nem figuras/: cada arquivo ausente e a pasta das figuras são
        // avisados uma vez e a janela segue com o padrão.
        amb = std::make_unique<AmbientePrincipal>(false);
        amb->principal->show();
        const QStringList avisos = amb->interacao.mensagens;
        // One message for each of the four .ini files listed at the end of the test and one for
        // the folder of figures: 4 + 1 = 5.
        QCOMPARE(avisos.size(), 5);
        QCOMPARE(amb->ctx.cfg.solos.size(), size_t(1));
        QCOMPARE(amb->ctx.projeto.nomeSolo, std::string("Solo Padrão"));
        // Hiding and showing the window sends a second show event; an unchanged message list
        // proves that the settings were not read again.
        amb->principal->hide();
        amb->principal->show(); // mostrada de novo: não lê outra vez
        QCOMPARE(amb->interacao.mensagens, avisos);
        // Fechar grava os quatro arquivos.
        amb->principal->close();
        for (const char* nome : {"Cores.ini", "Fabricante.ini", "Projetista.ini", "Terreno.ini"})
            QVERIFY2(QFile::exists(amb->pasta.filePath(QString("config/") + nome)), nome);
    }

    void falhaAoGravarAvisaEFecha() {
        amb->principal->show();
        QVERIFY(!amb->ctx.logoFabricante.isNull()); // logf.bmp dos recursos
        // Messages from the start are dropped, so those found after closing can only come from the
        // failed writing.
        amb->interacao.mensagens.clear();
        // config/ trocada por um arquivo: a gravação falha.
        QDir(amb->pasta.filePath("config")).removeRecursively();
        QFile bloqueio(amb->pasta.filePath("config"));
        QVERIFY(bloqueio.open(QIODevice::WriteOnly));
        bloqueio.close();
        // close() returns true only if the close event was accepted, so a failed writing must give
        // a message without keeping the window open.
        QVERIFY(amb->principal->close());
        QVERIFY(!amb->interacao.mensagens.isEmpty());
        QVERIFY(!amb->principal->isVisible());
        QVERIFY(QFile::exists(amb->pasta.filePath("figuras/logf.bmp")));
    }

    void janelaDoProgramador() {
        confirmarGeometria();
        amb->botao("Tcal")->click();
        voltar();
        amb->botao("ToolButton27")->click();
        auto* prog = amb->achar<QDialog>("Fprogramador");
        QVERIFY(prog->isVisible());
        QCOMPARE(prog->findChild<QLineEdit*>("Ean3")->text(), QString::number(amb->ctx.modelo.an3));
        // ⌈19/2⌉ = ⌈9,5⌉ = 10, and 1 + 10 = 11.
        QCOMPARE(prog->findChild<QLineEdit*>("Ean1")->text(),
                 QString("11")); // seção padrão: 1 + ⌈(20 - 1)/2⌉
        // Row 0 and column 0 hold the headings, so node n is in row n and the values begin at row
        // 1, column 1.
        auto* nos = prog->findChild<QTableWidget*>("StringGrid1");
        QCOMPARE(nos->rowCount(), 400);
        QCOMPARE(nos->item(1, 0)->text(), QString("Nó 1"));
        QCOMPARE(nos->item(0, 1)->text(), QString("     d(x)"));
        // As grades são montadas do modelo do cálculo ao preencher a janela: os valores do
        // caso mostrado, não só os cabeçalhos.
        const TModelo& m = amb->ctx.modelo;
        // The grid shows case 3 or, when the model has fewer, the last one; the expected value has
        // to be read from the same case.
        const int caso = m.nCasos >= 3 ? 3 : m.nCasos;
        QCOMPARE(nos->item(1, 2)->text(), QString::fromStdString(FormatarFixo(m.desloc[2][caso], 8, 4)));
        // O resíduo de equilíbrio de cada caso, como o núcleo o calculou.
        const QString residuo = prog->findChild<QLineEdit*>("Eresiduo")->text();
        // The field lists the cases as "number: value" separated by two spaces, which is why the
        // second search begins with blanks.
        QVERIFY(residuo.startsWith("1: "));
        QVERIFY(residuo.contains("  2: "));
        QVERIFY(residuo.contains(QString::fromStdString(FormatarCientifico(amb->ctx.modelo.residuo[2], 2))));
        prog->close();
    }

    void sobreAbreEmail() {
        amb->botao("Tsob")->click();
        auto* sobre = amb->achar<QDialog>("Fsobre");
        QCOMPARE(sobre->windowTitle(), QString("Autores e Responsáveis"));
        QCOMPARE(sobre->size(), QSize(476, 448));
        QCOMPARE(sobre->findChild<QLabel*>("Label16")->text(), QString("2.4"));
        auto* email = sobre->findChild<QLabel*>("Email1");
        // The label holds an HTML link, and the part between the first and second quotation marks
        // is its target.
        const QString endereco = email->text().section('"', 1, 1);
        QVERIFY(endereco.startsWith("mailto:"));
        // The signal is emitted directly, so the test does not depend on where the link is drawn;
        // the request must then appear in the interaction record.
        emit email->linkActivated(endereco);
        QCOMPARE(amb->interacao.enderecos, QList<QUrl>{QUrl(endereco)});
        QTest::mouseClick(sobre->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    }
};

// Generates main() with the QApplication that widgets need. The .moc include has to follow because
// the Q_OBJECT class is defined in a .cpp file, and its meta-object code must see the complete
// class.
QTEST_MAIN(Principal)
#include "Principal.moc"
