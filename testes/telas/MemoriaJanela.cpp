// A Memória de Cálculo no programa: o comando acompanha os resultados e também um cálculo
// parado; o conteúdo é o do último Calcular, o de um cálculo completo refeito quando o projeto
// veio de um arquivo, ou as armaduras atuais sem as verificações quando o resumo as trocou.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "comum/AmbientePrincipal.h"
#include "telas/TFMemoria.h"
#include "telas/TFcalcular.h"
#include "telas/TFgeometria.h"

using namespace tervo;

namespace {
bool Contem(const TConteudoMemoria& c, const std::string& trecho) {
    for (const TSecaoMemoria& s : c.secoes)
        for (const TBlocoMemoria& b : s.blocos)
            if (b.texto.find(trecho) != std::string::npos) return true;
    return false;
}
} // namespace

class MemoriaJanela : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbientePrincipal> amb;

  private slots:
    void init() { amb = std::make_unique<AmbientePrincipal>(); }
    void cleanup() { amb.reset(); }

    void comandoNoMenuResultados() {
        QAction* item = amb->item("Tmem1");
        QVERIFY(item);
        QCOMPARE(item->text().remove('&'), QStringLiteral("Memória de Cálculo")); // sem a letra de atalho
        QVERIFY(amb->botao("Tmem"));
        QVERIFY(!amb->botao("Tmem")->isEnabled());
    }

    void calculoComSucesso() {
        amb->Calcular();
        QVERIFY(amb->botao("Tmem")->isEnabled());
        TFMemoria memoria(amb->ctx);
        const TConteudoMemoria c = memoria.Preparar();
        QVERIFY(!c.interrompido);
        QCOMPARE(c.secoes.size(), size_t{10}); // a décima: a verificação complementar pela NBR 6118:2014
        QCOMPARE(c.secoes.back().titulo, std::string("Verificação complementar pela NBR 6118:2014"));
        QVERIFY(!Contem(c, "Verificação não registrada"));

        // "Salvar PDF" sobre um PDF que já existe pergunta antes; o "Não" o deixa como estava.
        const QString pdf = amb->pasta.filePath("m.pdf");
        QFile antigo(pdf);
        QVERIFY(antigo.open(QIODevice::WriteOnly) && antigo.write("antigo") == 6);
        antigo.close();
        amb->interacao.arquivos = {pdf, ""};
        amb->interacao.respostas = {false};
        memoria.findChild<QAction*>("SalvarPdf")->trigger();
        QCOMPARE(amb->interacao.perguntas.size(), 1);
        QVERIFY(antigo.open(QIODevice::ReadOnly));
        QCOMPARE(antigo.readAll(), QByteArray("antigo"));

        // Uma troca de tela no resumo: as verificações registradas não valem para ela.
        TListaTela& bi = amb->ctx.escolhas.CTelBI;
        bi.selecionado = bi.selecionado > 0 ? bi.selecionado - 1 : bi.selecionado + 1;
        QVERIFY(Contem(memoria.Preparar(), "Verificação não registrada"));
        // Uma entrada mudada invalida os resultados e a memória.
        amb->principal->InvalidarResultados();
        QVERIFY(!amb->botao("Tmem")->isEnabled());
    }

    void calculoParado() {
        amb->ctx.projeto.tipoSobrecarga = "DIS";
        amb->ctx.projeto.q = "400,00";
        amb->Calcular();
        QVERIFY(!amb->botao("Trel")->isEnabled());
        QVERIFY(amb->botao("Tmem")->isEnabled());
        const TConteudoMemoria c = TFMemoria(amb->ctx).Preparar();
        QVERIFY(c.interrompido);
        QVERIFY(Contem(c, "CÁLCULO INTERROMPIDO NESTA ETAPA"));
    }
};

QTEST_MAIN(MemoriaJanela)
#include "MemoriaJanela.moc"
