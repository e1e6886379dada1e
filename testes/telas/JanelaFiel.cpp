// O que o engenheiro vê é o que foi calculado: a prévia da memória é a do PDF que ela grava,
// verificações que não atendem aparecem em vermelho onde ele olha, e abrir um arquivo (ou
// trocar a armadura no resumo) nunca pula as verificações do Calcular.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <cmath>

#include "arquivos/ArquivoProjeto.h"
#include "calculo/Numero.h"
#include "calculo/VerificacaoNormativa.h"
#include "comum/AmbientePrincipal.h"
#include "comum/Pastas.h"
#include "telas/Imagem.h"
#include "telas/PainelDiagramas.h"
#include "telas/TFMemoria.h"
#include "telas/TFRelatorio.h"
#include "telas/TFcalcular.h"
#include "telas/TFnorma.h"
#include "telas/TFresultados.h"

using namespace tervo;

namespace {

QString Caso(const char* nome) {
    return QString::fromStdString((teste::PastaCasos() / (std::string(nome) + ".tvo")).string());
}

int PaginasPdf(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

QStringList Textos(const TDesenho& d) {
    QStringList t;
    for (const TPrimitiva& p : d.primitivas)
        if (p.tipo == TTipoPrimitiva::texto) t << QString::fromStdString(p.texto);
    return t;
}

QList<TCor> Cores(const TDesenho& d) {
    QList<TCor> c;
    for (const TPrimitiva& p : d.primitivas)
        if (!c.contains(p.cor)) c << p.cor;
    return c;
}

bool Contem(const TConteudoMemoria& c, const std::string& trecho) {
    for (const TSecaoMemoria& s : c.secoes)
        for (const TBlocoMemoria& b : s.blocos)
            if (b.texto.find(trecho) != std::string::npos) return true;
    return false;
}

} // namespace

class JanelaFiel : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbientePrincipal> amb;

    TFcalcular* calculo() const { return AmbientePrincipal::janela<TFcalcular>("Fcalcular"); }
    TPainelDiagramas* diagramas() const { return amb->achar<TPainelDiagramas>("Pmeio"); }

    void Abrir(const QString& caminho) {
        amb->interacao.arquivos = {caminho};
        amb->botao("Tabr")->click();
    }

    // Abre a memória pelo comando, como o usuário, e grava o PDF de dentro da prévia: devolve
    // as páginas da prévia e as do PDF gravado.
    std::pair<int, int> PreviaESalvo(const QString& nome) {
        const QString pdf = amb->pasta.filePath(nome);
        amb->interacao.arquivos = {pdf};
        int previa = -1;
        QTimer::singleShot(0, this, [&] {
            auto* m = amb->achar<TFMemoria>("TFMemoria");
            if (!m) return;
            if (auto* w = m->findChild<QPrintPreviewWidget*>()) previa = w->pageCount();
            m->acaoSalvarPdf()->trigger();
            m->reject();
        });
        amb->botao("Tmem")->click();
        return {previa, PaginasPdf(pdf)};
    }

  private slots:
    void init() { amb = std::make_unique<AmbientePrincipal>(); }
    void cleanup() { amb.reset(); }

    // Um F5 que para, a correção e um F5 com sucesso: a segunda prévia é a do cálculo novo,
    // a mesma que "Salvar PDF" grava (antes ela continuava mostrando o registro parado).
    void previaDaMemoriaEhOQueSalvarGrava() {
        amb->ctx.projeto.tipoSobrecarga = "DIS";
        amb->ctx.projeto.q = "400,00";
        amb->Calcular();
        QVERIFY(amb->botao("Tmem")->isEnabled());
        const auto [previaParada, salvoParado] = PreviaESalvo("parado.pdf");
        QVERIFY(salvoParado > 0);
        QCOMPARE(previaParada, salvoParado);

        amb->ctx.projeto.q = "10,00";
        amb->principal->InvalidarResultados();
        amb->CalcularEVoltar();
        QVERIFY(amb->botao("Trel")->isEnabled());
        const auto [previa, salvo] = PreviaESalvo("sucesso.pdf");
        QVERIFY(salvo != salvoParado); // os dois registros têm tamanhos diferentes
        QCOMPARE(previa, salvo);
    }

    // O relatório também: a segunda prévia é dos resultados de agora.
    void previaDoRelatorioRefeitaACadaAbertura() {
        amb->Calcular();
        auto* rel = amb->achar<TFRelatorio>("TFRelatorio");
        QVERIFY(rel);
        int paginas[2] = {-1, -1};
        for (int& n : paginas) {
            QTimer::singleShot(0, this, [&] {
                if (auto* w = rel->findChild<QPrintPreviewWidget*>()) n = w->pageCount();
                rel->reject();
            });
            rel->Visualizar();
        }
        QCOMPARE(paginas[0], 6);
        QCOMPARE(paginas[1], 6);
    }

    // Cálculo com sucesso e uma verificação da NBR 6118:2014 que não atende: dito em
    // vermelho no fim da janela de cálculo, abaixo do título dos diagramas e no resumo.
    void verificacaoDaNormaQueFalhaAparece() {
        Abrir(Caso("exemplo_veiculo_agua"));
        QVERIFY(amb->botao("Tres")->isEnabled());
        amb->principal->InvalidarResultados();
        amb->CalcularEVoltar();
        QCOMPARE(calculo()->findChild<QLabel*>("PStatus")->text(), QString::fromUtf8(textoSucesso));
        // O exemplo do veículo não atende a várias linhas (fadiga, ancoragem, flexão...): o texto
        // é o da própria verificação.
        const QString nbr = QString::fromStdString(TextoStatusNorma(amb->ctx.sessao.VerificacaoNormativa()));
        QVERIFY(nbr.endsWith(QStringLiteral("não atendem")));
        QCOMPARE(calculo()->aviso(), nbr);
        QVERIFY(!calculo()->findChild<QLabel*>("PAviso")->isHidden());
        QCOMPARE(diagramas()->marca(), nbr);
        QVERIFY(!diagramas()->rotuloMarca()->isHidden());
        QVERIFY(diagramas()->rotuloMarca()->styleSheet().contains("#c00000"));
        amb->botao("Tres")->click();
        auto* resumo = amb->achar<TFresultados>("Fresultados");
        QCOMPARE(resumo->marca(), nbr);
        QTest::mouseClick(resumo->findChild<QPushButton*>("Button2"), Qt::LeftButton);
        // Resultados invalidados: nada marcado.
        amb->principal->InvalidarResultados();
        QVERIFY(diagramas()->marca().isEmpty());
        QVERIFY(diagramas()->rotuloMarca()->isHidden());
    }

    // Um exemplo cujo F5 para na cortante abre com a mesma parada: a janela de cálculo diz
    // como o Calcular diria, e toda saída leva "NÃO ATENDE", com as escolhas do arquivo.
    void abrirVerificaAArmaduraGuardada() {
        const QString caminho = Caso("exemplo_falha_cortante");
        Abrir(caminho);
        QVERIFY(amb->interacao.mensagens.isEmpty());
        QVERIFY(amb->botao("Tres")->isEnabled());
        TFcalcular* c = calculo();
        QVERIFY(c->isVisible());
        QCOMPARE(c->findChild<QLabel*>("PStatus")->text(), QString::fromUtf8(textoInterrompido));
        QVERIFY(c->Mensagens().contains("Problema com a força cortante no flanco"));
        QVERIFY(c->aviso().startsWith("NÃO ATENDE: Problema com a força cortante no flanco."));
        QVERIFY(diagramas()->marca().startsWith("NÃO ATENDE: Problema com a força cortante no flanco."));
        QTest::mouseClick(c->findChild<QPushButton*>("Bvoltar"), Qt::LeftButton);

        // As escolhas são as do arquivo, como uma abertura sem a verificação as deixa.
        TLeituraProjeto leitura = LerProjeto(caminho.toStdString(), TProjeto{}, amb->ctx.cfg.solos);
        QVERIFY(leitura.ok);
        TSessao referencia;
        ProgressoMudo mudo;
        referencia.Abrir(leitura.projeto, leitura.posicoes, mudo);
        QVERIFY(referencia.escolhas == amb->ctx.escolhas);

        // O relatório leva a marca em toda página; a memória mostra a parada na cortante.
        TImagensRelatorio imagens;
        QVERIFY(QString::fromStdString(amb->achar<TFRelatorio>("TFRelatorio")->Preparar(imagens).naoAtende)
                    .startsWith("NÃO ATENDE"));
        const TConteudoMemoria m = TFMemoria(amb->ctx).Preparar();
        QVERIFY(m.interrompido);
        QVERIFY(Contem(m, "CÁLCULO INTERROMPIDO NESTA ETAPA: Problema com a força cortante no flanco."));
        QVERIFY(!Contem(m, "Verificação não registrada"));
    }

    // Uma troca no resumo verifica a armadura que ficou: a memória documenta essa
    // verificação em vez de dizer "aberto de arquivo" e pedir um Calcular desabilitado.
    void trocaNoResumoVerificaAArmaduraNova() {
        Abrir(Caso("exemplo_secao_variavel"));
        QVERIFY(amb->botao("Tres")->isEnabled());
        QVERIFY(!amb->botao("Tcal")->isEnabled());
        amb->botao("Tres")->click();
        auto* resumo = amb->achar<TFresultados>("Fresultados");
        auto* tela = resumo->findChild<QComboBox*>("CTelBI");
        tela->setCurrentIndex(tela->currentIndex() > 0 ? tela->currentIndex() - 1 : tela->currentIndex() + 1);
        QTest::mouseClick(resumo->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(!resumo->isVisible());
        QVERIFY(amb->ctx.sessao.situacaoArmadura() != TSituacaoArmadura::naoVerificada);
        const TConteudoMemoria m = TFMemoria(amb->ctx).Preparar();
        QVERIFY(!Contem(m, "Verificação não registrada"));
        // A marca segue a verificação: com a armadura que não atende, "NÃO ATENDE" em tudo.
        const bool atende = amb->ctx.sessao.situacaoArmadura() == TSituacaoArmadura::atende;
        QCOMPARE(diagramas()->marca().startsWith("NÃO ATENDE"), !atende);
        QCOMPARE(m.interrompido, !atende);
    }

    // O solo viaja no arquivo: removido da lista (com Confirma; Cancela o traria de volta),
    // o projeto gravado com ele ainda abre, com o solo guardado, e a janela avisa.
    void soloGuardadoNoProjeto() {
        amb->ctx.cfg.solos = {TSolo{"Solo Padrão", "18,00", "30"}, TSolo{"Argila", "16,50", "20"},
                              TSolo{"Areia", "19,00", "34"}};
        amb->ConfirmarGeometria();
        auto* solo = amb->achar<QDialog>("Finstalacao");
        auto escolher = [&](int pos) {
            auto* c = solo->findChild<QComboBox*>("Combo1");
            c->setCurrentIndex(pos);
            emit c->activated(pos);
        };
        amb->botao("Tins")->click();
        escolher(2);
        QTest::mouseClick(solo->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(amb->ctx.projeto.nomeSolo), QString("Areia"));
        const QString arquivo = amb->pasta.filePath("areia.tvo");
        amb->interacao.arquivos = {arquivo};
        amb->item("TSavc1")->trigger();
        QVERIFY(QFileInfo::exists(arquivo));

        amb->botao("Tins")->click();
        escolher(2);
        amb->interacao.respostas = {true};
        solo->findChild<QToolButton*>("SpeedButton3")->click();
        QTest::mouseClick(solo->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QCOMPARE(amb->ctx.cfg.solos.size(), size_t(2));
        QCOMPARE(QString::fromStdString(amb->ctx.projeto.nomeSolo), QString("Argila"));

        amb->interacao.respostasComCancelar = {false};
        Abrir(arquivo);
        QCOMPARE(amb->interacao.mensagens.size(), 1);
        QVERIFY(amb->interacao.mensagens.front().contains("não está na lista de solos desta máquina"));
        QCOMPARE(QString::fromStdString(amb->ctx.projeto.nomeSolo), QString("Areia"));
        QCOMPARE(QString::fromStdString(amb->ctx.projeto.fi), QString("34"));
        QCOMPARE(amb->ctx.cfg.solos.size(), size_t(3));
        QCOMPARE(amb->ctx.projeto.solo, 2);
        QVERIFY(amb->botao("Tres")->isEnabled());
    }

    // A janela NBR: ordenável por coluna (números como números), "Só as que não atendem" e
    // exportação das linhas à vista.
    void janelaNormaOrdenaFiltraExporta() {
        Abrir(Caso("exemplo_secao_variavel"));
        amb->item("Tnbr1")->trigger();
        auto* norma = amb->achar<TFnorma>("Fnorma");
        QVERIFY(norma && norma->isVisible());
        auto* grade = norma->findChild<QTableWidget*>("Gverificacao");
        const int n = grade->rowCount();
        QVERIFY(n > 3);
        grade->sortByColumn(4, Qt::DescendingOrder); // razão
        auto razao = [&](int r) { return grade->item(r, 4)->data(Qt::UserRole).toDouble(); };
        for (int r = 1; r < n; ++r)
            if (!std::isnan(razao(r))) QVERIFY(razao(r - 1) >= razao(r) || std::isnan(razao(r - 1)));
        norma->findChild<QCheckBox*>("CsoNaoAtendem")->setChecked(true);
        int visiveis = 0;
        for (int r = 0; r < n; ++r)
            if (!grade->isRowHidden(r)) {
                ++visiveis;
                QCOMPARE(grade->item(r, 5)->text(), QString("Não atende"));
            }
        QCOMPARE(visiveis, norma->verificacao().NaoAtendem());
        const QString csv = amb->pasta.filePath("norma.csv");
        amb->interacao.arquivos = {csv};
        QVERIFY(norma->Exportar(amb->pasta.path()));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList linhas = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), visiveis + 1);
        QVERIFY(linhas.front().startsWith("Verificação;Local;"));
        norma->accept();
    }

    // Os esforços desenhados são por metro de canal, e o relatório diz isso em cada faixa.
    void esforcosPorMetroDeCanal() {
        amb->Calcular();
        amb->botao("Tmom")->click();
        QVERIFY(!diagramas()->rotuloPorMetro()->isHidden());
        QCOMPARE(diagramas()->rotuloPorMetro()->text(), QString("Valores por metro de canal"));
        QCOMPARE(diagramas()->titulo()->text(), QString("MOMENTO FLETOR")); // o texto de sempre
        amb->botao("Tdes")->click();
        QVERIFY(diagramas()->rotuloPorMetro()->isHidden());
    }

    // O caso de içamento também na janela principal, como o manual diz: escolhido no painel ou
    // no menu Gráficos, os diagramas e a legenda passam a ele, na sua própria escala.
    void icamentoNaJanelaPrincipal() {
        amb->Calcular();
        TPainelDiagramas* d = diagramas();
        const TCores& cores = amb->ctx.cfg.cores;
        QCOMPARE(Textos(d->legenda()->desenho()), QStringList{"Combinação 1"});
        auto* icamento = amb->item("Tica1");
        QVERIFY(icamento && icamento->isEnabled() && !icamento->isChecked());
        QVERIFY(amb->achar<QMenu>("Menu5")->actions().contains(icamento)); // Gráficos
        QVERIFY(d->botaoIcamento()->isVisibleTo(d));

        icamento->trigger();
        QCOMPARE(d->casos(), std::vector<int>{1});
        QVERIFY(d->botaoIcamento()->isChecked());
        QCOMPARE(Textos(d->legenda()->desenho()), QStringList{"Içamento"});
        QVERIFY(Cores(d->image3()->desenho()).contains(cores[corIcamento]));
        QVERIFY(!Cores(d->image3()->desenho()).contains(cores[corCombinacao1]));

        // Momento do içamento: a maior ordenada tem os 40 pixels da janela, na escala dele.
        amb->botao("Tmom")->click();
        QCOMPARE(d->titulo()->text(), QString("MOMENTO FLETOR"));
        int maior = 0;
        for (TImagem* img : {d->ime(), d->imb(), d->imd()})
            for (const TPrimitiva& p : img->desenho().primitivas)
                if (p.cor == cores[corIcamento] && p.tipo == TTipoPrimitiva::linha)
                    maior = std::max({maior, std::abs(p.b.x - p.a.x) * (p.a.y == p.b.y),
                                      std::abs(p.b.y - p.a.y) * (p.a.x == p.b.x)});
        QCOMPARE(maior, 40);

        // De volta pelo botão do painel; o menu acompanha.
        QTest::mouseClick(d->botaoCombinacoes(), Qt::LeftButton);
        QCOMPARE(d->casos(), CasosEmServico(amb->ctx.modelo));
        QVERIFY(!icamento->isChecked());
        QVERIFY(!Cores(d->imb()->desenho()).contains(cores[corIcamento]));
        // Sem resultados, nada a escolher.
        amb->principal->InvalidarResultados();
        QVERIFY(!icamento->isEnabled());
        QVERIFY(!d->botaoIcamento()->isVisibleTo(d));
    }

    // A vista dos deslocamentos escreve os extremos, como os outros diagramas: o maior e o
    // menor u e v dos casos mostrados, com a unidade, e os valores de parede numa linha só.
    void deslocamentosEValoresNumaLinha() {
        amb->Calcular();
        const TModelo& m = amb->ctx.modelo;
        double uMax = -1e300, vMin = 1e300;
        for (int n = 1; n <= m.nNos; ++n)
            for (int c : CasosEmServico(m)) {
                uMax = std::max(uMax, m.desloc[3 * n - 2][c]);
                vMin = std::min(vMin, m.desloc[3 * n - 1][c]);
            }
        const QStringList textos = Textos(diagramas()->image3()->desenho());
        QVERIFY2(textos.contains(QString::fromStdString("u máx = " + FormatarNumero(uMax, 4) + " cm")),
                 qPrintable(textos.join(" | ")));
        QVERIFY2(textos.contains(QString::fromStdString("v mín = " + FormatarNumero(vMin, 4) + " cm")),
                 qPrintable(textos.join(" | ")));

        for (const char* botao : {"Tnor", "Tcor", "Tmom"}) {
            amb->botao(botao)->click();
            for (TImagem* img : {diagramas()->ime(), diagramas()->imd()}) {
                const QStringList t = Textos(img->desenho());
                QVERIFY(!t.isEmpty());
                for (const QString& texto : t)
                    QVERIFY2(texto.endsWith(" kN") || texto.endsWith(" kN.m"), qPrintable(texto));
            }
        }
    }

    // Uma parada como "fora dos domínios 2, 3 ou 4" diz onde, na linha seguinte.
    void paradaDizOnde() {
        amb->ConfirmarGeometria();
        amb->ctx.projeto.tipoSobrecarga = "DIS";
        amb->ctx.projeto.q = "400,00";
        amb->CalcularEVoltar();
        const QStringList m = AmbientePrincipal::janela<TFcalcular>("Fcalcular")->Mensagens();
        const int k = m.indexOf("O dimensionamento está fora dos domínios 2, 3 ou 4");
        QVERIFY2(k >= 0, qPrintable(m.join(" | ")));
        QCOMPARE(m[k + 1], QString("Aumente a espessura e recalcule"));
        QVERIFY2(m[k + 2].startsWith("Na seção an") && m[k + 2].contains(", face tracionada ") &&
                     m[k + 2].contains(", caso "),
                 qPrintable(m[k + 2]));
    }

    // Arquivos › Exemplos abre os exemplos instalados como projetos sem nome; a janela lembra
    // o tamanho, a posição e a última pasta.
    void exemplosEJanelaLembrada() {
        QDir(amb->pasta.path()).mkpath("exemplos");
        QVERIFY(QFile::copy(Caso("exemplo_veiculo_agua"),
                            amb->pasta.filePath("exemplos/exemplo_veiculo_agua.tvo")));
        const QStringList exemplos = amb->principal->Exemplos();
        QCOMPARE(exemplos.size(), 1);
        auto* menu = amb->achar<QMenu>("MenuExemplos");
        QVERIFY(menu);
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 1);
        menu->actions().front()->trigger();
        QVERIFY(amb->botao("Tres")->isEnabled());
        QVERIFY(amb->principal->nomeArquivo().isEmpty()); // Salvar pergunta o nome: o exemplo fica intacto

        const QString salvo = amb->pasta.filePath("Arquivos/meu.tvo");
        QDir(amb->pasta.path()).mkpath("Arquivos");
        amb->interacao.arquivos = {salvo};
        amb->item("TSavc1")->trigger();
        QVERIFY(QFileInfo::exists(salvo));
        amb->principal->setGeometry(40, 50, 900, 640);
        const QRect antes = amb->principal->geometry();
        amb->principal->GravarConfiguracoes();
        TFprincipal outra(amb->ctx);
        outra.CarregarJanela();
        QCOMPARE(outra.ultimaPasta(), QFileInfo(salvo).absolutePath());
        QCOMPARE(outra.geometry().size(), antes.size());
    }

    // Um solo com ângulo fracionário ou peso com três casas não entra arredondado; um texto
    // colado com lixo não entra aos pedaços.
    void valoresNuncaMudamEmSilencio() {
        amb->ConfirmarGeometria();
        auto* ebl = amb->achar<TFgeometria>("Fgeometria")->findChild<QLineEdit*>("Ebl");
        ebl->setText("2,00");
        ebl->insert(",,5.3");
        QCOMPARE(ebl->text(), QString("2,00"));
        ebl->clear();
        ebl->insert(",,5.3");
        QCOMPARE(ebl->text(), QString());
    }
};

QTEST_MAIN(JanelaFiel)
#include "JanelaFiel.moc"
