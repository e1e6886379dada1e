// Salvar, Salvar como... e Abrir: nome padrão, pergunta de substituição, legendas, Salvar
// desabilitado depois de cada um, reabertura idêntica e arquivo danificado sem efeito.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "arquivos/ArquivoProjeto.h"
#include "comum/AmbientePrincipal.h"
#include "telas/Imagem.h"
#include "telas/PainelDiagramas.h"
#include "telas/TFcalcular.h"
#include "telas/TFgeometria.h"

using namespace tervo;

namespace {
const QString titulo = "Programa para cálculo de esforços e dimensionamento de canais";
// A legenda mostrada: o título sem a marca [*] de alterações não salvas (que o Qt desenha
// como "*" só enquanto a janela está marcada como alterada).
QString Legenda(const QWidget* w) {
    return w->windowTitle().remove(QStringLiteral("[*]"));
}

QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void Escrever(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dados);
}
} // namespace

class PrincipalArquivos : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbientePrincipal> amb;

    QString arquivo(const QString& nome) { return amb->pasta.filePath("Arquivos/" + nome); }
    void confirmarGeometria(const QString& bl = {}) { amb->ConfirmarGeometria(bl); }
    void calcular() {
        amb->CalcularEVoltar();
        QVERIFY(amb->botao("Tres")->isEnabled());
    }
    // Estado visível dos comandos, para comparar antes e depois.
    QString estado() {
        QString s;
        for (QAction* a : amb->principal->findChildren<QAction*>())
            if (!a->objectName().isEmpty()) s += a->objectName() + (a->isEnabled() ? "+ " : "- ");
        for (const char* n : {"Tdes", "Tnor", "Tcor", "Tmom"})
            s += amb->botao(n)->isChecked() ? "1" : "0";
        return s + amb->principal->windowTitle() + amb->principal->TextoEstado() +
               amb->principal->nomeArquivo();
    }

  private slots:
    void init() { amb = std::make_unique<AmbientePrincipal>(); }

    // Achado pelo uso aleatório: um projeto gravado sem resultados válidos (aqui depois de
    // Novo) levava as posições de barras do cálculo anterior, e o próprio programa recusava
    // abrir de novo o arquivo que gravou.
    void gravadoDepoisDeNovoAbreDeNovo_data() {
        QTest::addColumn<QString>("exemplo");
        QTest::newRow("seção variável") << "exemplo_secao_variavel.tvo";
    }
    void gravadoDepoisDeNovoAbreDeNovo() {
        QFETCH(QString, exemplo);
        const QString aberto = arquivo(exemplo);
        QVERIFY(QDir().mkpath(QFileInfo(aberto).absolutePath()));
        QVERIFY(QFile::copy(QString::fromStdString((teste::PastaCasos() / exemplo.toStdString()).string()),
                            aberto));
        amb->interacao.arquivos.push_back(aberto);
        amb->botao("Tabr")->click();
        QVERIFY(amb->botao("Tres")->isEnabled());
        // No resumo, a última opção de barras da quina externa.
        amb->botao("Tres")->click();
        QWidget* resumo = amb->achar("Fresultados");
        QVERIFY(resumo && resumo->isVisible());
        auto* quina = resumo->findChild<QComboBox*>("CBarQE");
        QTest::keyClick(quina, Qt::Key_End);
        QTest::mouseClick(resumo->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(!resumo->isVisible());
        amb->botao("Tnov")->click();
        // Uma mudança na obra habilita Salvar, que pede o nome (Novo esqueceu o anterior).
        amb->botao("Tobr")->click();
        QWidget* obra = amb->achar("Fobra");
        QTest::keyClicks(obra->findChild<QLineEdit*>("Edit3"), "18");
        QTest::mouseClick(obra->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(amb->botao("Tsav")->isEnabled());
        const QString gravado = arquivo("novo.tvo");
        amb->interacao.arquivos.push_back(gravado);
        amb->botao("Tsav")->click();
        QCOMPARE(amb->interacao.mensagens, QStringList{});
        QVERIFY(QFile::exists(gravado));
        amb->interacao.arquivos.push_back(gravado);
        amb->botao("Tabr")->click();
        QCOMPARE(amb->interacao.mensagens, QStringList{});
        QCOMPARE(amb->principal->nomeArquivo(), gravado);
    }

    void primeiroSalvarOfereceDimTervo1() {
        confirmarGeometria();
        amb->interacao.arquivos = {arquivo("proj.tvo")};
        amb->item("Tsav1")->trigger();
        QCOMPARE(amb->interacao.caminhosIniciais, QStringList{arquivo("DimTervo1")});
        QVERIFY(QFile::exists(arquivo("proj.tvo")));
        QCOMPARE(Legenda(amb->principal.get()), titulo + " - proj.tvo");
        QVERIFY(!amb->botao("Tsav")->isEnabled() && !amb->item("Tsav1")->isEnabled());
        QCOMPARE(amb->interacao.perguntas, QStringList{});

        // O arquivo já existe: Salvar grava de novo sem diálogo nem pergunta.
        amb->ctx.projeto.obra.servicos = "Canal novo";
        amb->principal->HabilitarEntradas();
        amb->botao("Tsav")->click();
        QCOMPARE(amb->interacao.caminhosIniciais.size(), 1);
        QCOMPARE(amb->interacao.perguntas, QStringList{});
        QVERIFY(Conteudo(arquivo("proj.tvo")).contains("Canal novo"));
        QVERIFY(!amb->botao("Tsav")->isEnabled());
    }

    void perguntaDeSubstituicao_data() {
        QTest::addColumn<bool>("sim");
        QTest::newRow("Não reabre o diálogo") << false;
        QTest::newRow("Sim substitui") << true;
    }
    void perguntaDeSubstituicao() {
        QFETCH(bool, sim);
        confirmarGeometria();
        QDir().mkpath(amb->pasta.filePath("Arquivos"));
        Escrever(arquivo("velho.tvo"), "antigo");
        amb->interacao.arquivos = {arquivo("velho.tvo"), arquivo("novo")};
        amb->interacao.respostas = {sim};
        amb->item("TSavc1")->trigger();
        QCOMPARE(amb->interacao.perguntas,
                 QStringList{"O arquivo \"" + QDir::toNativeSeparators(arquivo("velho.tvo")) +
                             "\" já existe. Deseja substitui-lo?"});
        if (sim) {
            QVERIFY(Conteudo(arquivo("velho.tvo")).startsWith("OBRA"));
            QCOMPARE(amb->interacao.caminhosIniciais.size(), 1);
            QCOMPARE(Legenda(amb->principal.get()), titulo + " - velho.tvo");
        } else {
            QCOMPARE(Conteudo(arquivo("velho.tvo")), QByteArray("antigo"));
            // O diálogo reabre com o nome recusado; o nome sem extensão ganha ".tvo".
            QCOMPARE(amb->interacao.caminhosIniciais,
                     (QStringList{arquivo("DimTervo1"), arquivo("velho.tvo")}));
            QVERIFY(QFile::exists(arquivo("novo.tvo")));
            QCOMPARE(Legenda(amb->principal.get()), titulo + " - novo.tvo");
        }
        QVERIFY(!amb->botao("Tsav")->isEnabled());
    }

    void cancelarDeixaSalvarDesabilitado() {
        confirmarGeometria();
        for (const char* item : {"Tsav1", "TSavc1"}) {
            amb->principal->HabilitarEntradas();
            amb->item(item)->trigger(); // sem nome: cancelado
            QVERIFY(!amb->botao("Tsav")->isEnabled());
            QCOMPARE(Legenda(amb->principal.get()), titulo);
        }
        QCOMPARE(QDir(amb->pasta.filePath("Arquivos")).entryList(QDir::Files), QStringList{});
    }

    void abrirRefazTudoEGravaIgual() {
        confirmarGeometria("2,50");
        amb->ctx.projeto.obra.cidade = "São Paulo";
        amb->ctx.projeto.precoCA60 = "6,50";
        calcular();
        amb->interacao.arquivos = {arquivo("a.tvo")};
        amb->item("TSavc1")->trigger();
        const TProjeto salvo = amb->ctx.projeto;
        const TPosicoesEscolhas escolhas = PosicoesDe(amb->ctx.escolhas);
        const int nos = amb->ctx.modelo.nNos;

        amb->item("Novo1")->trigger();
        QVERIFY(!amb->botao("Tres")->isEnabled());
        amb->interacao.arquivos = {arquivo("a.tvo")};
        amb->interacao.mensagens.clear();
        amb->botao("Tabr")->click();
        QCOMPARE(amb->interacao.mensagens, QStringList{});
        const TProjeto& p = amb->ctx.projeto;
        QCOMPARE(p.bl, std::string("2,50"));
        QCOMPARE(p.secao.bl, 250.0);
        QCOMPARE(p.obra.cidade, salvo.obra.cidade);
        QCOMPARE(p.precoCA60, std::string("6,50"));
        QCOMPARE(p.tipoSobrecarga, salvo.tipoSobrecarga);
        QCOMPARE(amb->ctx.modelo.nNos, nos);
        QVERIFY(PosicoesDe(amb->ctx.escolhas) == escolhas);
        QCOMPARE(amb->ctx.projetoIniciado, 1);
        QCOMPARE(Legenda(amb->principal.get()), titulo + " - a.tvo");
        // Resultados do cálculo silencioso: nenhuma janela de progresso.
        QVERIFY(!AmbientePrincipal::janela<TFcalcular>("Fcalcular")->isVisible());
        for (const char* n :
             {"Tdes1", "Tnor1", "Tcor1", "Tmom1", "Tres1", "Tcus1", "Trel1", "TSavc1", "Tins1"})
            QVERIFY2(amb->item(n)->isEnabled(), n);
        QVERIFY(!amb->item("Tcal1")->isEnabled());
        QVERIFY(!amb->item("Tsav1")->isEnabled());
        QVERIFY(amb->botao("Tdes")->isChecked());
        QCOMPARE(amb->achar<TPainelDiagramas>("Pmeio")->atual(), TDiagramaAtual::deslocamentos);
        QVERIFY(!amb->achar<TImagem>("Image1")->limpa());

        // Salvar logo depois de abrir grava sobre o aberto, sem perguntar.
        amb->principal->HabilitarEntradas();
        amb->item("Tsav1")->trigger();
        QCOMPARE(amb->interacao.perguntas, QStringList{});
        // Salvar com outro nome dá um arquivo idêntico.
        amb->interacao.arquivos = {arquivo("b.tvo")};
        amb->item("TSavc1")->trigger();
        QCOMPARE(Conteudo(arquivo("b.tvo")), Conteudo(arquivo("a.tvo")));
    }

    // As dez linhas da seção RESULTADOS de um arquivo gravado.
    QList<QByteArray> posicoesGravadas(const QString& nome) {
        const QList<QByteArray> linhas = Conteudo(arquivo(nome)).split('\n');
        const int r = linhas.indexOf("RESULTADOS\r");
        return r < 0 ? QList<QByteArray>{} : linhas.mid(r + 1, 10);
    }

    // Novo depois de um projeto calculado: nem o arquivo novo nem a sua reabertura levam as
    // telas e barras do projeto anterior; abrir refaz a escolha automática da seção nova.
    void novoSalvarAbrirSemEscolhasDoProjetoAnterior() {
        confirmarGeometria("2,50");
        calcular();
        amb->ctx.escolhas.CTelFE.selecionado = 10; // uma escolha que não é a automática
        amb->item("Novo1")->trigger();
        QVERIFY(amb->ctx.escolhas == TEscolhas{});
        confirmarGeometria();
        amb->interacao.arquivos = {arquivo("novo.tvo")};
        amb->item("TSavc1")->trigger();
        QCOMPARE(posicoesGravadas("novo.tvo"), QList<QByteArray>(10, "-1\r"));

        // A escolha automática do projeto padrão, calculado de fato.
        calcular();
        const TEscolhas automaticas = amb->ctx.escolhas;
        QVERIFY(automaticas.CTelFE.selecionado >= 0 && automaticas.CTelFE.selecionado != 10);

        amb->item("Novo1")->trigger();
        amb->interacao.arquivos = {arquivo("novo.tvo")};
        amb->interacao.mensagens.clear();
        amb->item("Abrir1")->trigger();
        QCOMPARE(amb->interacao.mensagens, QStringList{});
        QVERIFY(amb->botao("Tres")->isEnabled());
        QVERIFY(amb->ctx.escolhas == automaticas);
    }

    // Entradas mudadas depois do cálculo: as escolhas guardadas são de outra seção.
    void resultadosInvalidadosNaoGravamEscolhas() {
        confirmarGeometria();
        calcular();
        amb->interacao.arquivos = {arquivo("calc.tvo")};
        amb->item("TSavc1")->trigger();
        QVERIFY(posicoesGravadas("calc.tvo").first() != "-1\r");
        confirmarGeometria("2,00"); // muda a seção: resultados invalidados
        QVERIFY(!amb->botao("Tres")->isEnabled());
        amb->interacao.arquivos = {arquivo("mudou.tvo")};
        amb->item("TSavc1")->trigger();
        QCOMPARE(posicoesGravadas("mudou.tvo"), QList<QByteArray>(10, "-1\r"));
    }

    void arquivoDanificadoNaoMudaNada_data() {
        QTest::addColumn<QString>("defeito");
        QTest::newRow("lixo") << "lixo";
        QTest::newRow("barra fora da lista") << "barra";
        QTest::newRow("inexistente") << "inexistente";
    }
    void arquivoDanificadoNaoMudaNada() {
        QFETCH(QString, defeito);
        confirmarGeometria();
        calcular();
        amb->interacao.arquivos = {arquivo("bom.tvo")};
        amb->item("TSavc1")->trigger();
        amb->ctx.projeto.obra.bairro = "Centro"; // o projeto atual difere do arquivo
        amb->principal->HabilitarEntradas();
        amb->principal->TmomClick();

        QString ruim = arquivo("ruim.tvo");
        if (defeito == "lixo") {
            Escrever(ruim, "OBRA\r\nsó isto\r\n");
        } else if (defeito == "barra") {
            QList<QByteArray> linhas = Conteudo(arquivo("bom.tvo")).split('\n');
            const int r = linhas.indexOf("RESULTADOS\r");
            QVERIFY(r > 0);
            linhas[r + 5] = "99\r"; // CBarFE
            Escrever(ruim, linhas.join('\n'));
        } else {
            ruim = arquivo("nao_existe.tvo");
        }
        const TProjeto projeto = amb->ctx.projeto;
        const TEscolhas escolhas = amb->ctx.escolhas;
        const int nos = amb->ctx.modelo.nNos;
        const double an = amb->ctx.modelo.desloc[2][2];
        const QString antes = estado();
        amb->interacao.mensagens.clear();
        amb->interacao.arquivos = {ruim};
        amb->item("Abrir1")->trigger();
        QCOMPARE(amb->interacao.mensagens.size(), 1);
        if (defeito == "barra") QVERIFY(amb->interacao.mensagens[0].startsWith("A posição 99"));
        QVERIFY(amb->ctx.projeto == projeto);
        QVERIFY(amb->ctx.escolhas == escolhas);
        QCOMPARE(amb->ctx.modelo.nNos, nos);
        QCOMPARE(amb->ctx.modelo.desloc[2][2], an);
        QCOMPARE(estado(), antes);
        QCOMPARE(amb->achar<TPainelDiagramas>("Pmeio")->atual(), TDiagramaAtual::momento);
    }
};

QTEST_MAIN(PrincipalArquivos)
#include "PrincipalArquivos.moc"
