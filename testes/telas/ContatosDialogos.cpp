// Os diálogos de contato: obra e cliente (no projeto), projetista e fabricante (configurações).
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "arquivos/ArquivoProjeto.h"
#include "telas/TFcliente.h"
#include "telas/TFfabricante.h"
#include "telas/TFobra.h"
#include "telas/TFprojetista.h"
#include "testes/telas/InteracaoTeste.h"

using namespace tervo;

namespace {

// Each test, or each case of a loop, builds its own Fixture, so neither messages nor context
// changes leak into the next. interacao must stay declared before ctx: ctx is built from it, and
// members are initialised in declaration order. The dialog is created after the Fixture, so it is
// destroyed first, while the context it was given still exists.
struct Fixture {
    InteracaoTeste interacao;
    TContexto ctx{interacao};
};

// The edits are found by object name, "Edit" plus the number: k = 5 looks up "Edit5". The result
// is null if the dialog has no such child, so k must be a number it really has.
QLineEdit* Campo(QWidget& d, int k) {
    return d.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(k));
}
// Sends a real mouse press and release, so what the button triggers has run by the time the caller
// checks the context.
void Clicar(QWidget& d, const char* botao) {
    QTest::mouseClick(d.findChild<QPushButton*>(botao), Qt::LeftButton);
}

// Fills all twelve fields, so a field that is not cleared or not restored shows up when whole
// contacts are compared. The first eleven follow the order of Edit1 to Edit11 (celular is Edit10),
// and the two-line observacao belongs to Memo1.
TContato ContatoCheio() {
    TContato c;
    c.nome = "Ana", c.documento = "123", c.endereco = "Rua A", c.numero = "10", c.bairro = "Centro";
    c.cidade = "Curitiba", c.estado = "PR", c.cep = "80000-000", c.telefone = "41 3333-0000";
    c.celular = "41 99999-0000", c.email = "ana@exemplo.com.br", c.observacao = "linha 1\nlinha 2";
    return c;
}

// The fill is needed because QImage leaves new pixels uninitialised. The tests tell one image from
// another by its size, so the sizes used within a test must differ.
QImage Imagem(int largura, int altura, QColor cor) {
    QImage i(largura, altura, QImage::Format_RGB32);
    i.fill(cor);
    return i;
}

} // namespace

// The dialogs share one pattern, which the tests check from outside: edits stay in the widgets
// until Button1 writes them to the context, and Button3 drops them. The checks therefore compare
// the context before and after closing, not just what the fields show.
class ContatosDialogos : public QObject {
    Q_OBJECT
  private slots:
    void clienteHabilitaSalvarSoComProjetoIniciado() {
        // The same number is the project state and the expected count of signals: 0 gives none, 1
        // gives exactly one. The name reaches the context in both cases.
        for (const int iniciado : {0, 1}) {
            Fixture f;
            f.ctx.projetoIniciado = iniciado;
            TFcliente d(f.ctx);
            QSignalSpy salvar(&d, &TFcliente::salvarHabilitado);
            d.show();
            Campo(d, 1)->setText(QStringLiteral("Prefeitura"));
            Clicar(d, "Button1");
            QVERIFY(!d.isVisible());
            QCOMPARE(f.ctx.projeto.cliente.nome, std::string("Prefeitura"));
            QCOMPARE(salvar.count(), iniciado);
        }
    }

    void obraConfirmadaSemMudancaOuCanceladaNaoHabilitaSalvar() {
        struct Caso {
            const char* botao;
            bool muda;
            int salvar;
        } casos[] = {{"Button1", false, 0}, {"Button3", true, 0}, {"Button1", true, 1}};
        for (const Caso& c : casos) {
            Fixture f;
            f.ctx.projetoIniciado = 1;
            f.ctx.projeto.obra.cidade = "Londrina";
            TFobra d(f.ctx);
            QSignalSpy salvar(&d, &TFobra::salvarHabilitado);
            d.show();
            QCOMPARE(Campo(d, 5)->text(), QStringLiteral("Londrina"));
            if (c.muda)
                d.findChild<QPlainTextEdit*>("Memo1")->setPlainText(QStringLiteral("ponte\nsobre o rio"));
            Clicar(d, c.botao);
            QCOMPARE(salvar.count(), c.salvar);
            // salvar also tells whether the note was written: with 0 the project keeps its empty
            // note.
            QCOMPARE(f.ctx.projeto.obra.observacao, std::string(c.salvar ? "ponte\nsobre o rio" : ""));
            QCOMPARE(f.ctx.projeto.obra.cidade, std::string("Londrina"));
        }
    }

    void caracteresForaDe1252SaoRecusadosAoDigitar() {
        // O arquivo guarda Windows-1252: "€" e acentos cabem, "→" e emojis não.
        Fixture f;
        f.ctx.projetoIniciado = 1;
        TFobra d(f.ctx);
        d.show();
        QLineEdit* e = Campo(d, 1);
        e->clear();
        e->insert(QString::fromUtf8("Ação → 5 €😀!")); // como colado: passa pelo filtro
        // Only the refused characters go, so the spaces on both sides of the arrow remain and
        // become two. Each emoji takes two QChars, and both must disappear.
        QCOMPARE(e->text(), QString::fromUtf8("Ação  5 €!"));
        auto* memo = d.findChild<QPlainTextEdit*>("Memo1");
        memo->setPlainText(QString::fromUtf8("linha 1\nlinha → 2"));
        // The filter also acts on text set as a whole, and must let the line break through.
        QCOMPARE(memo->toPlainText(), QString::fromUtf8("linha 1\nlinha  2"));
        Clicar(d, "Button1");
        QCOMPARE(f.ctx.projeto.obra.servicos, std::string("Ação  5 €!"));
        QCOMPARE(f.ctx.projeto.obra.observacao, std::string("linha 1\nlinha  2"));
    }

    void projetistaLimparECancelaRestauraOsDoze() {
        // Button5 only empties the widgets. Cancelling with Button3 must leave the contact whole,
        // while Button1 makes the clearing final.
        for (const char* fechar : {"Button3", "Button1"}) {
            Fixture f;
            f.ctx.cfg.projetista = ContatoCheio();
            TFprojetista d(f.ctx);
            d.show();
            Clicar(d, "Button5");
            for (int k = 1; k <= 11; ++k)
                QVERIFY(Campo(d, k)->text().isEmpty());
            QVERIFY(d.findChild<QPlainTextEdit*>("Memo1")->toPlainText().isEmpty());
            Clicar(d, fechar);
            const bool confirmou = QByteArray(fechar) == "Button1";
            QVERIFY(f.ctx.cfg.projetista == (confirmou ? TContato{} : ContatoCheio()));
            // The same dialog is reopened, since its fields must again match the context: the
            // mobile number is back after a cancel and gone after a confirmation.
            d.show();
            QCOMPARE(Campo(d, 10)->text(), confirmou ? QString() : QStringLiteral("41 99999-0000"));
        }
    }

    void fabricanteLimparCarregaLogbECancelaRestaura() {
        QTemporaryDir pasta;
        QVERIFY(QDir(pasta.path()).mkpath(QStringLiteral("Figuras")));
        // Clearing loads this image from the folder given in pastaInicial. At 40 x 30 it cannot be
        // mistaken for the 300 x 200 logo set below.
        QVERIFY(Imagem(40, 30, Qt::white).save(pasta.filePath(QStringLiteral("Figuras/LOGB.bmp")), "BMP"));
        for (const char* fechar : {"Button3", "Button1"}) {
            Fixture f;
            f.ctx.pastaInicial = pasta.path().toStdString();
            TContato fab = ContatoCheio();
            // With the note empty from the start, comparing whole contacts at the end does not
            // depend on how this dialog treats it.
            fab.observacao.clear();
            f.ctx.cfg.fabricante = fab;
            f.ctx.cfg.imprimirFabricante = true;
            f.ctx.logoFabricante = Imagem(300, 200, Qt::red);
            TFfabricante d(f.ctx);
            d.show();
            QVERIFY(d.findChild<QCheckBox*>("CB1")->isChecked());
            Clicar(d, "Button5");
            QVERIFY(!d.findChild<QCheckBox*>("CB1")->isChecked());
            QCOMPARE(d.logoMostrado().size(), QSize(40, 30));
            QVERIFY(Campo(d, 11)->text().isEmpty());
            Clicar(d, fechar);
            QVERIFY(f.interacao.mensagens.isEmpty());
            const bool confirmou = QByteArray(fechar) == "Button1";
            QCOMPARE(f.ctx.cfg.imprimirFabricante, !confirmou);
            QVERIFY(f.ctx.cfg.fabricante == (confirmou ? TContato{} : fab));
            QCOMPARE(f.ctx.logoFabricante.size(), confirmou ? QSize(40, 30) : QSize(300, 200));
        }
    }

    void logotipoIlegivelERecusadoEOAnteriorFica() {
        QTemporaryDir pasta;
        const QString falso = pasta.filePath(QStringLiteral("falso.bmp"));
        QFile arquivo(falso);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("isto não é um bitmap");
        arquivo.close();
        const QString grande = pasta.filePath(QStringLiteral("grande.bmp"));
        QVERIFY(Imagem(400, 300, Qt::blue).save(grande, "BMP"));

        Fixture f;
        f.ctx.logoFabricante = Imagem(100, 50, Qt::green);
        TFfabricante d(f.ctx);
        d.show();
        // One answer for each click on Button2, in this order: an unreadable file, a cancelled
        // choice (empty name) and a valid bitmap.
        f.interacao.arquivos = {falso, QString(), grande};
        Clicar(d, "Button2");
        QCOMPARE(f.interacao.mensagens.size(), 1);
        QVERIFY(f.interacao.mensagens.front().contains(QStringLiteral("falso.bmp")));
        QCOMPARE(d.logoMostrado().size(), QSize(100, 50));
        Clicar(d, "Button2"); // diálogo cancelado: nada muda
        QCOMPARE(d.logoMostrado().size(), QSize(100, 50));
        // Maior que o recomendado na nota: aceito e mostrado no próprio tamanho.
        Clicar(d, "Button2");
        // Still the single message from the unreadable file: neither the cancelled choice nor the
        // large image adds one.
        QCOMPARE(f.interacao.mensagens.size(), 1);
        QCOMPARE(d.logoMostrado().size(), QSize(400, 300));
        // The label keeps its fixed size whatever the image measures.
        QCOMPARE(d.findChild<QLabel*>("Image1")->size(), QSize(230, 150));
        QCOMPARE(f.ctx.logoFabricante.size(), QSize(100, 50)); // ainda não confirmado
        // Alt+F4 counts as a confirmation here, unlike Button3: the new logo reaches the context.
        QTest::keyClick(&d, Qt::Key_F4, Qt::AltModifier);
        QCOMPARE(f.ctx.logoFabricante.size(), QSize(400, 300));
    }
    // Um campo é uma linha do arquivo, de no máximo tamanhoMaximoCampo caracteres: um texto
    // enorme colado (Ctrl+V) num campo livre nunca entra calado. Numa linha de texto ele é
    // recusado ao confirmar, com o diálogo aberto e o foco no campo; na observação (onde dispor
    // dez megabytes parava a janela por minutos) já a colagem é recusada. A mensagem nomeia o
    // campo e o limite, e o projeto fica como estava. No limite (também com acentos, um byte
    // cada no arquivo, e com as quebras da observação) o texto entra e o projeto grava.
    void textoLongoDemaisNaoEntraCalado() {
        const QString enorme(10 * 1024 * 1024, QLatin1Char('x'));
        struct Caso {
            const char* campo;
            const char* rotulo;
            bool naColagem;
        } casos[] = {{"Edit1", "Especificação dos Serviços Prestados", false},
                     {"Edit2", "Endereço", false},
                     {"Memo1", "Observação", true}};
        for (const Caso& c : casos) {
            Fixture f;
            f.ctx.projetoIniciado = 1;
            f.ctx.projeto.obra.servicos = "Canal";
            const TProjeto antes = f.ctx.projeto;
            TFobra d(f.ctx);
            d.show();
            auto* campo = d.findChild<QWidget*>(c.campo);
            campo->setFocus();
            QGuiApplication::clipboard()->setText(enorme);
            // Pasting by keyboard takes the user's path, which setText would bypass.
            QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(f.interacao.mensagens.size(), c.naColagem ? 1 : 0);
            Clicar(d, "Button1");
            // The note refused the paste and was left unchanged, so confirming closes the dialog.
            // A line edit still holds the huge text, so the dialog stays open.
            QCOMPARE(d.isVisible(), !c.naColagem);
            QVERIFY(f.ctx.projeto == antes);
            // One message in either case: from the paste for the note, from the confirmation for
            // the line edits.
            QCOMPARE(f.interacao.mensagens.size(), 1);
            const QString m = f.interacao.mensagens.front();
            QVERIFY2(m.contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(c.rotulo))), qPrintable(m));
            QVERIFY2(
                m.contains(
                    QStringLiteral("linha do arquivo, de no máximo %1 caracteres").arg(tamanhoMaximoCampo)),
                qPrintable(m));
            if (!c.naColagem) QCOMPARE(d.focusWidget(), campo);
        }
        const int n = static_cast<int>(tamanhoMaximoCampo);
        Fixture f;
        f.ctx.projetoIniciado = 1;
        TFobra d(f.ctx);
        d.show();
        Campo(d, 1)->setText(QString(n, QChar(0xE3))); // "ã": dois bytes em UTF-8, um no arquivo
        // The line break counts towards the limit. With n = 10 this would be 4 + 1 + 5 = 10
        // characters, exactly full.
        d.findChild<QPlainTextEdit*>("Memo1")->setPlainText(QString(n / 2 - 1, QLatin1Char('a')) + '\n' +
                                                            QString(n / 2, QLatin1Char('b')));
        Clicar(d, "Button1");
        QVERIFY(!d.isVisible());
        QVERIFY(f.interacao.mensagens.isEmpty());
        // In memory the text is UTF-8, so n accented letters take 2n bytes. The limit must count
        // characters, or this text would be refused at half its length.
        QCOMPARE(f.ctx.projeto.obra.servicos.size(), 2 * tamanhoMaximoCampo);
        QTemporaryDir pasta;
        // The writer must accept what the dialog accepted, so both have to apply the same limit.
        QCOMPARE(GravarProjeto(pasta.filePath("p.tvo").toStdString(), f.ctx.projeto, TEscolhas{}),
                 std::string());
    }

    // A revisão e a descrição coladas longas demais não são cortadas caladas: o Confirma as
    // recusa com a regra e o foco volta ao campo.
    void revisaoLongaDemaisRecusadaComARegra() {
        struct Caso {
            const char* campo;
            QString texto;
            const char* regra;
        } casos[] = {{"Erevisao", QStringLiteral("REV12"), "de 1 a 4 letras"},
                     {"EdescricaoRevisao", QString(81, QLatin1Char('d')), "no máximo 80 caracteres"}};
        for (const Caso& c : casos) {
            Fixture f;
            f.ctx.projetoIniciado = 1;
            const TProjeto antes = f.ctx.projeto;
            TFobra d(f.ctx);
            d.show();
            auto* campo = d.findChild<QLineEdit*>(c.campo);
            QVERIFY(campo);
            campo->setFocus();
            QGuiApplication::clipboard()->setText(c.texto);
            // Selecting everything first makes the paste replace the current content, so the field
            // can be compared with the pasted text alone.
            QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
            // Shows that the field did not cut the text. A cut text could satisfy the rule and be
            // confirmed without any message.
            QCOMPARE(campo->text(), c.texto);
            Clicar(d, "Button1");
            QVERIFY(d.isVisible());
            QVERIFY(f.ctx.projeto == antes);
            QCOMPARE(f.interacao.mensagens.size(), 1);
            QVERIFY2(f.interacao.mensagens.front().contains(QString::fromUtf8(c.regra)),
                     qPrintable(f.interacao.mensagens.front()));
            QCOMPARE(d.focusWidget(), campo);
        }
    }
};

// Supplies main and the application object that widgets and the clipboard need. The moc include
// below is required because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(ContatosDialogos)
#include "ContatosDialogos.moc"
