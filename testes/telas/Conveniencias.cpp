// O que se espera de um programa de projeto no uso diário: a marca de alterações e a
// pergunta "Salvar as alterações?" em Novo, Abrir e Sair; os arquivos recentes de uma
// execução para a outra; os atalhos de teclado; a ajuda no F1; letras de atalho nos menus
// e botões; dicas com unidade e limites em todos os campos; botões desabilitados com cara de
// desabilitados.
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

#include "comum/AmbientePrincipal.h"
#include "telas/ArquivosRecentes.h"
#include "telas/Imagem.h"
#include "telas/PainelDiagramas.h"
#include "telas/TFRelatorio.h"
#include "telas/TFajuda.h"
#include "telas/TFcalcular.h"
#include "telas/TFgeometria.h"

using namespace tervo;

namespace {
const QString pergunta = "Salvar as alterações?";
}

class Conveniencias : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbientePrincipal> amb;

    QString arquivo(const QString& nome) { return amb->pasta.filePath("Arquivos/" + nome); }
    void confirmarGeometria(const QString& bl = {}) { amb->ConfirmarGeometria(bl); }
    void salvarComo(const QString& nome) {
        amb->interacao.arquivos = {arquivo(nome)};
        amb->item("TSavc1")->trigger();
        QVERIFY(QFile::exists(arquivo(nome)));
    }

  private slots:
    void init() { amb = std::make_unique<AmbientePrincipal>(); }
    void cleanup() { amb.reset(); }

    void marcaDeAlterado() {
        TFprincipal& p = *amb->principal;
        QVERIFY(p.windowTitle().endsWith("[*]"));
        QVERIFY(!p.isWindowModified());
        confirmarGeometria();
        QVERIFY(p.isWindowModified());
        salvarComo("a.tvo");
        QVERIFY(!p.isWindowModified());
        QVERIFY(p.windowTitle().endsWith(" - a.tvo[*]"));
        amb->ctx.projeto.obra.cidade = "Recife"; // um contato mudado habilita Salvar
        amb->achar<QDialog>("Fobra");            // existe
        p.HabilitarEntradas();
        QVERIFY(p.isWindowModified());
        amb->botao("Tsav")->click();
        QVERIFY(!p.isWindowModified());
        // Abrir limpa a marca; Novo também.
        amb->interacao.arquivos = {arquivo("a.tvo")};
        amb->item("Abrir1")->trigger();
        QVERIFY(!p.isWindowModified());
        QCOMPARE(amb->interacao.perguntasComCancelar, QStringList{});
    }

    // Cada resposta da pergunta, em Novo, Abrir e Sair.
    void perguntaAoDescartar_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<int>("resposta"); // 0 Cancelar, 1 Não, 2 Sim (diálogo de salvar)
        for (const char* c : {"Novo1", "Abrir1", "Sair1"}) {
            QTest::newRow(qPrintable(QString(c) + " Cancelar")) << c << 0;
            QTest::newRow(qPrintable(QString(c) + " Não")) << c << 1;
            QTest::newRow(qPrintable(QString(c) + " Sim")) << c << 2;
        }
    }
    void perguntaAoDescartar() {
        QFETCH(QString, comando);
        QFETCH(int, resposta);
        TFprincipal& p = *amb->principal;
        p.show();
        confirmarGeometria("2,40");
        QVERIFY(p.isWindowModified());
        QDir().mkpath(amb->pasta.filePath("Arquivos"));
        amb->interacao.respostasComCancelar = {resposta == 0 ? std::nullopt
                                                             : std::optional<bool>(resposta == 2)};
        // Sim grava (o diálogo de salvar pede o nome); Abrir pede depois o arquivo a abrir.
        if (resposta == 2) amb->interacao.arquivos.push_back(arquivo("salvo.tvo"));
        amb->interacao.arquivos.push_back(QString()); // Abrir: diálogo cancelado
        const size_t arquivosAntes = amb->interacao.arquivos.size();
        amb->item(comando.toLatin1().constData())->trigger();
        QCOMPARE(amb->interacao.perguntasComCancelar, QStringList{pergunta});
        if (resposta == 0) {
            // Nada acontece: o projeto segue alterado e nenhum diálogo de arquivo abriu.
            QVERIFY(p.isWindowModified());
            QCOMPARE(amb->ctx.projeto.bl, std::string("2,40"));
            QCOMPARE(amb->interacao.arquivos.size(), arquivosAntes);
            QVERIFY(p.isVisible());
            return;
        }
        if (resposta == 2) {
            QVERIFY(QFile::exists(arquivo("salvo.tvo")));
            QVERIFY(QFile(arquivo("salvo.tvo")).open(QIODevice::ReadOnly));
        } else {
            QVERIFY(!QFile::exists(arquivo("salvo.tvo")));
        }
        if (comando == "Novo1") {
            QCOMPARE(amb->ctx.projeto.bl, std::string("3,00"));
            QVERIFY(!p.isWindowModified());
        }
        if (comando == "Sair1") QVERIFY(!p.isVisible());
    }

    // Sim com o diálogo de salvar cancelado: a operação não segue.
    void simSemGravarNaoDescarta() {
        confirmarGeometria("2,40");
        amb->interacao.respostasComCancelar = {true};
        amb->interacao.arquivos = {QString()};
        amb->item("Novo1")->trigger();
        QVERIFY(amb->principal->isWindowModified());
        QCOMPARE(amb->ctx.projeto.bl, std::string("2,40"));
    }

    void arquivosRecentesEntreExecucoes() {
        amb->principal->show(); // a partida lê as configurações, com a lista
        confirmarGeometria();
        for (int k = 1; k <= 10; ++k)
            salvarComo(QString("p%1.tvo").arg(k));
        QStringList esperado;
        for (int k = 10; k >= 3; --k)
            esperado << QFileInfo(arquivo(QString("p%1.tvo").arg(k))).absoluteFilePath();
        QCOMPARE(amb->principal->recentes()->lista(), esperado);
        QFile::remove(arquivo("p9.tvo"));

        // Outra execução na mesma pasta de trabalho: a lista volta do arquivo de configuração.
        InteracaoTeste interacao;
        TContexto ctx(interacao);
        ctx.pastaInicial = amb->ctx.pastaInicial;
        TFprincipal outra(ctx);
        outra.CriarJanelas();
        outra.show();
        QCOMPARE(interacao.mensagens, QStringList{});
        QCOMPARE(outra.recentes()->lista(), esperado);
        QMenu* menu = outra.recentes()->menu();
        emit menu->aboutToShow();
        auto* r1 = outra.findChild<QAction*>("Recente1");
        auto* r2 = outra.findChild<QAction*>("Recente2");
        QVERIFY(r1 && r2);
        QVERIFY(r1->isEnabled() && r1->text().contains("p10.tvo"));
        // O arquivo apagado aparece acinzentado.
        QVERIFY(!r2->isEnabled() && r2->text().contains("p9.tvo") && r2->text().contains("não encontrado"));
        // Abrir pelo menu: o projeto aberto sobe para o topo.
        outra.findChild<QAction*>("Recente3")->trigger();
        QCOMPARE(interacao.mensagens, QStringList{});
        QVERIFY(outra.windowTitle().contains("p8.tvo"));
        QCOMPARE(outra.recentes()->lista().first(), esperado[2]);
        outra.findChild<QAction*>("LimparRecentes")->trigger();
        QCOMPARE(outra.recentes()->lista(), QStringList{});
    }

    void arquivoDeRecentesDanificado() {
        QFile f(amb->pasta.filePath("config/Recentes.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("/um/arquivo.tvo\n/outro\x01.tvo\n");
        f.close();
        amb->principal->show();
        QCOMPARE(amb->interacao.mensagens.size(), 1);
        QVERIFY(amb->interacao.mensagens[0].contains("Recentes.txt"));
        QVERIFY(amb->interacao.mensagens[0].contains("linha 2"));
        QCOMPARE(amb->principal->recentes()->lista(), QStringList{});
    }

    void atalhosDisparamOsComandos() {
        TFprincipal& p = *amb->principal;
        amb->ctx.avisoMostrado = 1; // sem o aviso de partida por cima
        p.show();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        QCOMPARE(amb->item("Novo1")->shortcut(), QKeySequence(QKeySequence::New));
        QCOMPARE(amb->item("Abrir1")->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(amb->item("Tsav1")->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(amb->item("TSavc1")->shortcut(), QKeySequence("Ctrl+Shift+S"));
        QCOMPARE(amb->item("Trel1")->shortcut(), QKeySequence("Ctrl+P"));
        QCOMPARE(amb->item("Tcal1")->shortcut(), QKeySequence("F5"));
        QCOMPARE(amb->item("Ajuda1")->shortcut(), QKeySequence("F1"));

        // Ctrl+O pede o arquivo a abrir (cancelado).
        amb->interacao.arquivos = {QString()};
        QTest::keySequence(&p, QKeySequence::Open);
        QCOMPARE(amb->interacao.arquivos.size(), size_t(0));
        // F5 sem geometria não faz nada; com ela calcula.
        confirmarGeometria();
        QTest::keyClick(&p, Qt::Key_F5);
        auto* progresso = AmbientePrincipal::janela<TFcalcular>("Fcalcular");
        QVERIFY(progresso->isVisible());
        QTest::mouseClick(progresso->findChild<QPushButton*>("Bvoltar"), Qt::LeftButton);
        QVERIFY(amb->botao("Tres")->isEnabled());
        QVERIFY(QTest::qWaitForWindowActive(&p));
        // Ctrl+S grava (primeiro salvar: pede o nome); Ctrl+N com o projeto salvo não pergunta.
        amb->interacao.arquivos = {arquivo("atalho.tvo")};
        QTest::keySequence(&p, QKeySequence::Save);
        QVERIFY(QFile::exists(arquivo("atalho.tvo")));
        QTest::keySequence(&p, QKeySequence::New);
        QCOMPARE(amb->interacao.perguntasComCancelar, QStringList{});
        QVERIFY(!amb->botao("Tres")->isEnabled());
    }

    void ajudaAbreNoF1() {
        TFprincipal& p = *amb->principal;
        amb->ctx.avisoMostrado = 1;
        p.show();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        QTest::keyClick(&p, Qt::Key_F1);
        TFajuda* ajuda = p.ajuda();
        QVERIFY(ajuda && ajuda->isVisible());
        QCOMPARE(amb->interacao.mensagens, QStringList{});
        // Sumário com os capítulos e as seções do manual.
        QVERIFY(ajuda->sumario()->topLevelItemCount() >= 4);
        QVERIFY(ajuda->navegador()->toPlainText().contains("Salvar as alterações?"));
        QVERIFY(ajuda->Procurar("cobrimento"));
        QVERIFY(ajuda->navegador()->textCursor().selectedText().compare("cobrimento", Qt::CaseInsensitive) ==
                0);
        QVERIFY(!ajuda->Procurar("xyzzy inexistente"));
        // Também pelo Sobre.
        ajuda->close();
        amb->botao("Tsob")->click();
        auto* sobre = amb->achar<QDialog>("Fsobre");
        QTest::mouseClick(sobre->findChild<QPushButton*>("BManual"), Qt::LeftButton);
        QVERIFY(ajuda->isVisible());
        // Aberto de dentro de um diálogo modal, o manual é modal também (senão fica atrás dele).
        QCOMPARE(ajuda->windowModality(), Qt::ApplicationModal);
        ajuda->close();
        sobre->close();
        // F1 dentro de um diálogo de dados abre o manual; do menu, sem diálogo, não é modal.
        amb->botao("Tgeo")->click();
        auto* geometria = amb->achar<QDialog>("Fgeometria");
        QVERIFY(geometria->isVisible());
        QApplication::setActiveWindow(geometria);
        QTest::keyClick(geometria, Qt::Key_F1);
        QVERIFY(ajuda->isVisible());
        QCOMPARE(ajuda->windowModality(), Qt::ApplicationModal);
        ajuda->close();
        geometria->close();
        amb->item("Ajuda1")->trigger();
        QVERIFY(ajuda->isVisible());
        QCOMPARE(ajuda->windowModality(), Qt::NonModal);
    }

    void ajudaSemManualAvisa() {
        QFile::remove(amb->pasta.filePath("ajuda/manual.html"));
        amb->principal->AbrirAjuda();
        QCOMPARE(amb->interacao.mensagens.size(), 1);
        QVERIFY(amb->interacao.mensagens[0].startsWith("O manual do usuário não foi encontrado"));
    }

    // Alt + letra: uma letra por texto, sem repetição dentro de cada menu e de cada janela.
    void letrasDeAtalhoSemRepeticao() {
        auto conferir = [](const QStringList& textos, const QString& onde) {
            QSet<QChar> letras;
            for (const QString& t : textos) {
                const int k = t.indexOf('&');
                QVERIFY2(k >= 0 && k + 1 < t.size(), qPrintable(onde + ": " + t));
                const QChar c = t[k + 1].toLower();
                QVERIFY2(!letras.contains(c), qPrintable(onde + ": letra repetida em " + t));
                letras.insert(c);
            }
        };
        QStringList titulos;
        for (QAction* a : amb->principal->menuBar()->actions()) {
            titulos << a->text();
            QStringList itens;
            for (QAction* i : a->menu()->actions())
                if (!i->isSeparator()) itens << i->text();
            conferir(itens, a->text());
        }
        conferir(titulos, "barra de menus");
        QList<QWidget*> janelas;
        for (QDialog* d : amb->principal->findChildren<QDialog*>())
            janelas << d;
        janelas << AmbientePrincipal::janela<TFcalcular>("Fcalcular");
        for (QWidget* j : janelas) {
            QStringList botoes;
            for (QPushButton* b : j->findChildren<QPushButton*>())
                if (b->window() == j && !b->text().isEmpty()) botoes << b->text();
            conferir(botoes, j->objectName());
        }
    }

    void dicasEmTodosOsCampos() {
        QStringList semDica;
        for (QDialog* d : amb->principal->findChildren<QDialog*>())
            for (QLineEdit* e : d->findChildren<QLineEdit*>())
                if (e->window() == d && !e->isReadOnly() && e->toolTip().isEmpty() && e->isVisibleTo(d))
                    semDica << d->objectName() + "/" + e->objectName();
        QCOMPARE(semDica.join(' '), QString());
        // A dica diz a unidade e o limite.
        const QString dica = amb->achar<QDialog>("Fgeometria")->findChild<QLineEdit*>("Ebl")->toolTip();
        QVERIFY(dica.contains(" m") && dica.contains("4,50"));
        const QString alfa = amb->achar<QDialog>("Farmadura")->findChild<QLineEdit*>("Einc")->toolTip();
        QVERIFY(alfa.contains("graus") && alfa.contains("180"));
    }

    // Resultados legíveis na tela: legenda dos casos, extremos escritos e o valor sob o mouse
    // na barra de estado.
    void resultadosNaTela() {
        TFprincipal& p = *amb->principal;
        p.show();
        confirmarGeometria();
        amb->botao("Tcal")->click();
        QTest::mouseClick(
            AmbientePrincipal::janela<TFcalcular>("Fcalcular")->findChild<QPushButton*>("Bvoltar"),
            Qt::LeftButton);
        auto* painel = amb->achar<TPainelDiagramas>("Pmeio");
        QVERIFY(!painel->legenda()->limpa());
        auto textos = [](const TDesenho& d) {
            QStringList t;
            for (const TPrimitiva& q : d.primitivas)
                if (q.tipo == TTipoPrimitiva::texto) t << QString::fromStdString(q.texto);
            return t;
        };
        QCOMPARE(textos(painel->legenda()->desenho()), QStringList{"Combinação 1"});
        p.TmomClick();
        QVERIFY(textos(painel->imb()->desenho()).join(' ').contains("kN.m"));

        // O mouse sobre o meio da base.
        TImagem* imb = painel->imb();
        const QPoint meio(imb->width() / 2, imb->height() / 2);
        QMouseEvent mover(QEvent::MouseMove, QPointF(meio), imb->mapToGlobal(QPointF(meio)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(imb, &mover);
        const QString mensagem = p.statusBar()->currentMessage();
        QVERIFY2(mensagem.startsWith("Momento fletor, Base, nó "), qPrintable(mensagem));
        QVERIFY(mensagem.contains("Combinação 1: ") && mensagem.endsWith(" kN.m (por metro de canal)"));
        QEvent sair(QEvent::Leave);
        QCoreApplication::sendEvent(imb, &sair);
        QCOMPARE(p.statusBar()->currentMessage(), QString());
    }

    // A prévia do relatório abre maximizada, com a página na largura da janela.
    void previaMaximizadaNaLarguraDaPagina() {
        auto* relatorio = amb->achar<TFRelatorio>("TFRelatorio");
        QVERIFY(relatorio);
        relatorio->AjustarVisualizacao();
        QVERIFY(relatorio->windowState() & Qt::WindowMaximized);
        auto* previa = relatorio->findChild<QPrintPreviewWidget*>();
        QVERIFY(previa);
        QCOMPARE(previa->zoomMode(), QPrintPreviewWidget::FitToWidth);
    }

    // A imagem desabilitada é claramente mais apagada que a normal.
    void botoesDesabilitadosParecemDesabilitados() {
        auto opacidade = [](const QImage& img) {
            double soma = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    soma += qAlpha(img.pixel(x, y));
            return soma;
        };
        for (const char* nome : {"Tcal", "Tcri", "Tsav"}) {
            const QIcon icone = amb->botao(nome)->icon();
            const QImage normal = icone.pixmap(24, QIcon::Normal).toImage();
            const QImage desabilitado = icone.pixmap(24, QIcon::Disabled).toImage();
            QVERIFY2(opacidade(desabilitado) < 0.5 * opacidade(normal), nome);
        }
    }
};

QTEST_MAIN(Conveniencias)
#include "Conveniencias.moc"
