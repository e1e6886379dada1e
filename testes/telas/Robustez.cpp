// Arquivos ruins pelas janelas: abrir um projeto danificado mostra a mensagem e deixa o
// projeto atual, os diálogos, os desenhos e os resultados como estavam; gravar onde não
// se pode avisa e não perde nada; configurações danificadas ou ausentes na partida são
// avisadas e o programa parte com os padrões; um logotipo danificado é recusado.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/ArquivoTexto.h"
#include "comum/AmbientePrincipal.h"
#include "comum/Pastas.h"
#include "telas/Imagem.h"
#include "telas/PainelDiagramas.h"
#include "telas/TFgeometria.h"

using namespace tervo;

// addColumn<std::string> and QFETCH keep each value in a QVariant-like cell, which needs
// std::string known to Qt's meta-type system. The data tables use std::string rather than QString
// because the file contents include zero bytes and sequences that are not valid text.
Q_DECLARE_METATYPE(std::string)

namespace {

// Capturar asks each of these actions whether it is enabled and keeps the names in this order, so
// two captures can be compared as plain lists.
const char* const comandos[] = {"Novo1", "Abrir1", "Tsav1", "TSavc1", "Tgeo1", "Tins1",
                                "Tcar1", "Tarm1",  "Tcri1", "Tcal1",  "Tdes1", "Tnor1",
                                "Tcor1", "Tmom1",  "Tres1", "Tcus1",  "Trel1"};

QString Casos() {
    return QString::fromStdString(teste::PastaCasos().string());
}

std::string LerCaso(const char* nome) {
    std::string b;
    LerBytes((Casos() + "/" + nome).toStdString(), b);
    return b;
}

// Linhas do arquivo com CR LF; `trocar` muda a linha n (a partir de 1).
std::string TrocarLinha(const std::string& bytes, int n, const std::string& nova) {
    std::vector<std::string> linhas = DividirLinhas(bytes);
    // n must lie between 1 and the number of lines. The -1 that LinhaDe gives for a text not found
    // must not get here, because it would be turned into a huge index.
    linhas[static_cast<size_t>(n - 1)] = nova;
    std::string s;
    // Each line gets its CR LF back, so the copy differs from the source only in the chosen line,
    // as long as the source itself uses CR LF.
    for (const std::string& l : linhas)
        s += l + "\r\n";
    return s;
}

// Número da linha (a partir de 1) da primeira linha igual a `texto` depois da linha `depois`.
int LinhaDe(const std::string& bytes, const std::string& texto, int depois = 0) {
    const std::vector<std::string> linhas = DividirLinhas(bytes);
    for (size_t k = static_cast<size_t>(depois); k < linhas.size(); ++k)
        if (linhas[k] == texto) return static_cast<int>(k) + 1;
    return -1;
}

// Simulates a file cut at a line boundary: the n lines kept are complete, so a reader first misses
// line n + 1. n may not exceed the number of lines in bytes.
std::string Primeiras(const std::string& bytes, int n) {
    const std::vector<std::string> linhas = DividirLinhas(bytes);
    std::string s;
    for (int k = 0; k < n; ++k)
        s += linhas[static_cast<size_t>(k)] + "\r\n";
    return s;
}

// Turns a matrix into text so that Estado can keep and compare it as bytes. Seventeen significant
// digits tell any two different doubles apart, and the space keeps 1 and 23 from reading like 12
// and 3. Rows and columns are indexed from 1, so both limits are inclusive.
QByteArray Numeros(const Mrea& m) {
    QByteArray b;
    for (int i = 1; i <= m.linhas(); ++i)
        for (int j = 1; j <= m.colunas(); ++j)
            b += QByteArray::number(m[i][j], 'g', 17) + ' ';
    return b;
}

QByteArray Numeros(const Vrea& v) {
    QByteArray b;
    for (const double x : v)
        b += QByteArray::number(x, 'g', 17) + ' ';
    return b;
}

// Tudo o que um arquivo recusado não pode mudar.
struct Estado {
    TProjeto projeto;
    TEscolhas escolhas;
    QByteArray modelo;
    QString titulo, nomeArquivo, textoEstado, bl, hl;
    QStringList habilitados;
    // QImage compares by content, not by address, so a redraw that gives the same pixels counts as
    // unchanged.
    QImage secao, diagramas;
    int projetoIniciado = 0, calculoExecutado = 0;

    bool operator==(const Estado&) const = default;
};

} // namespace

// Each test starts with a new main window from init. A test queues a path in interacao.arquivos,
// triggers the command and then reads interacao.mensagens; to prove that nothing changed, it
// compares Capturar before and after. The tests of startup drop that window and build their own
// environment, because files must be damaged before the configuration is loaded.
class Robustez : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbientePrincipal> amb;
    // Unlike amb, this folder belongs to the test object and lasts through all the tests, so files
    // from one row are still there in the next. A test that looks at the folder's contents has to
    // take its own listing first.
    QTemporaryDir pasta;

    // Writes the bytes untouched: without QIODevice::Text there is no line-end conversion. The
    // QFile is closed on return, so the contents are already written out when the caller uses the
    // path.
    QString Gravar(const QString& nome, const std::string& bytes) {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return caminho;
    }

    // The path has to be queued before the click, because click() runs the connected slots before
    // it returns. For the same reason callers can check messages and state right afterwards.
    void Abrir(const QString& caminho) {
        amb->interacao.arquivos.push_back(caminho);
        amb->botao("Tabr")->click();
    }

    // Takes values and images first and opens the geometry dialog last, so the dialog cannot
    // affect what was already recorded. The dialog is left through Button2, not through Button1,
    // which confirms the geometry.
    Estado Capturar() {
        Estado e;
        e.projeto = amb->ctx.projeto;
        e.escolhas = amb->ctx.escolhas;
        const TModelo& m = amb->ctx.modelo;
        // The model is reduced to one byte string: coordinates, displacements, forces, reactions
        // and node count, always in the same order. Diferencas can then detect a change in any of
        // these numbers with one comparison.
        e.modelo = Numeros(m.xNo) + Numeros(m.yNo) + Numeros(m.desloc) + Numeros(m.MomI) + Numeros(m.NorJ) +
                   Numeros(m.reacao) + QByteArray::number(m.nNos);
        e.titulo = amb->principal->windowTitle();
        e.nomeArquivo = amb->principal->nomeArquivo();
        e.textoEstado = amb->principal->TextoEstado();
        for (const char* c : comandos)
            if (amb->item(c)->isEnabled()) e.habilitados << c;
        // Os diálogos também têm uma Image1: a da seção está no painel central.
        QWidget* central = amb->principal->centralWidget();
        e.secao = central->findChild<TImagem*>("Image1")->imagem();
        // grab() paints the panel at its current size, so two captures are comparable only while
        // the window keeps the size set in init.
        e.diagramas = central->findChild<TPainelDiagramas*>("Pmeio")->grab().toImage();
        e.projetoIniciado = amb->ctx.projetoIniciado;
        e.calculoExecutado = amb->ctx.calculoExecutado;
        // O diálogo de geometria como o usuário o vê ao abri-lo.
        amb->botao("Tgeo")->click();
        auto* geo = amb->achar<TFgeometria>("Fgeometria");
        e.bl = geo->findChild<QLineEdit*>("Ebl")->text();
        e.hl = geo->findChild<QLineEdit*>("Ehl")->text();
        QTest::mouseClick(geo->findChild<QPushButton*>("Button2"), Qt::LeftButton);
        return e;
    }

    // Compares field by field so that a failure names what changed: texts and lists first, where
    // QCOMPARE prints both values, then structures and images with a fixed message. A failed check
    // returns only from this function, not from the test that called it, so the call belongs at
    // the end of the test.
    static void Diferencas(const Estado& a, const Estado& b) {
        QCOMPARE(a.titulo, b.titulo);
        QCOMPARE(a.nomeArquivo, b.nomeArquivo);
        QCOMPARE(a.textoEstado, b.textoEstado);
        QCOMPARE(a.habilitados, b.habilitados);
        QCOMPARE(a.bl, b.bl);
        QCOMPARE(a.hl, b.hl);
        QVERIFY2(a.projeto == b.projeto, "o projeto mudou");
        QVERIFY2(a.escolhas == b.escolhas, "as escolhas de armadura mudaram");
        QVERIFY2(a.modelo == b.modelo, "o modelo mudou");
        QVERIFY2(a.secao == b.secao, "o desenho da seção mudou");
        QVERIFY2(a.diagramas == b.diagramas, "o painel dos diagramas mudou");
        QCOMPARE(a.projetoIniciado, b.projetoIniciado);
        QCOMPARE(a.calculoExecutado, b.calculoExecutado);
    }

    // Um projeto bom aberto e calculado: é o que os arquivos ruins não podem estragar.
    QString AbrirProjetoBom() {
        // The file is written again on each call, so each test starts from the known bytes even
        // though the folder is shared.
        const QString bom = Gravar("bom.tvo", LerCaso("exemplo_veiculo_agua.tvo"));
        Abrir(bom);
        return bom;
    }

  private slots:
    // QtTest calls this before each data row as well as before each plain test, so no row inherits
    // a project or a message from another.
    void init() {
        amb = std::make_unique<AmbientePrincipal>();
        // Mostrada, a janela carrega as configurações e fixa o leiaute dos desenhos.
        amb->principal->resize(1000, 700);
        amb->principal->show();
        QVERIFY(QTest::qWaitForWindowExposed(amb->principal.get()));
        // Starting with no messages is what lets the tests demand exactly one message after the
        // bad file.
        QVERIFY2(amb->interacao.mensagens.isEmpty(), qPrintable(amb->interacao.mensagens.join('\n')));
    }
    // This also runs after the tests that already emptied amb; resetting an empty unique_ptr does
    // nothing.
    void cleanup() { amb.reset(); }

    // QtTest fills the table before init runs for the first row, so amb is still empty here and
    // only the case files may be used.
    void abrirArquivoDanificado_data() {
        QTest::addColumn<std::string>("bytes");
        QTest::addColumn<QString>("caminhoEspecial"); // "" = gravar `bytes` num arquivo
        QTest::addColumn<QString>("trecho");          // parte esperada da mensagem

        // The damaged files derive from a different example than the one AbrirProjetoBom opens, so
        // values loaded halfway from them would stand out in the comparison.
        const std::string bom = LerCaso("exemplo_secao_variavel.tvo");
        QVERIFY(!bom.empty());
        const int geometria = LinhaDe(bom, "GEOMETRIA"), solo = LinhaDe(bom, "SOLO"),
                  icamento = LinhaDe(bom, "ICAMENTO"), criterio = LinhaDe(bom, "CRITERIO"),
                  resultados = LinhaDe(bom, "RESULTADOS"), custo = LinhaDe(bom, "CUSTO");
        // A heading that is not found gives -1, and the offsets below would then point at wrong
        // lines or outside the file.
        QVERIFY(geometria > 0 && solo > 0 && icamento > 0 && criterio > 0 && resultados > 0 && custo > 0);
        const int fimCriterio = resultados - 3; // a linha do comprimento do elemento
        auto linha = [](int n) { return QStringLiteral("Linha %1").arg(n); };

        QTest::newRow("vazio") << std::string() << QString() << linha(1);
        QTest::newRow("só a primeira linha") << Primeiras(bom, 1) << QString() << linha(2);
        QTest::newRow("cortado no meio da geometria")
            << Primeiras(bom, geometria + 3) << QString() << linha(geometria + 4);
        QTest::newRow("cortado antes dos resultados")
            << Primeiras(bom, resultados - 1) << QString() << linha(resultados);
        // The cut keeps three letters of the heading, "CUS", with no line end. The line exists but
        // is wrong, so the error is expected on it and not on the next one.
        QTest::newRow("cortado no meio de uma linha")
            << bom.substr(0, bom.find("CUSTO") + 3) << QString() << linha(custo);
        QTest::newRow("código da seção errado")
            << TrocarLinha(bom, geometria + 1, "X") << QString() << linha(geometria + 1);
        QTest::newRow("sobrecarga desconhecida")
            << TrocarLinha(bom, LinhaDe(bom, "DIS"), "R60") << QString() << linha(LinhaDe(bom, "DIS"));
        QTest::newRow("letras na largura")
            << TrocarLinha(bom, geometria + 2, "três") << QString() << linha(geometria + 2);
        QTest::newRow("letras na posição do solo")
            << TrocarLinha(bom, solo + 3, "zero") << QString() << linha(solo + 3);
        QTest::newRow("letras no comprimento do elemento")
            << TrocarLinha(bom, fimCriterio, "dez") << QString() << linha(fimCriterio);
        // The same field as in the row with letters: there the text is not a number, here it is a
        // number but points outside the list.
        QTest::newRow("solo fora da lista")
            << TrocarLinha(bom, solo + 3, "5") << QString() << linha(solo + 3);
        QTest::newRow("pontos de içamento fora da lista")
            << TrocarLinha(bom, icamento + 4, "4") << QString() << linha(icamento + 4);
        // The catalogue has 11 meshes, selected by index from 0 to 10, so 11 is the first value
        // outside it.
        QTest::newRow("tela fora do catálogo")
            << TrocarLinha(bom, resultados + 1, "11") << QString() << linha(resultados + 1);
        QTest::newRow("elemento de 31 cm")
            << TrocarLinha(bom, fimCriterio, "31") << QString() << linha(fimCriterio);
        QTest::newRow("largura acima de 4,50 m")
            << TrocarLinha(bom, geometria + 2, "9,00") << QString() << linha(geometria + 2);
        // The valid options for bars come out of the calculation, not out of the file, so the
        // message is expected to name the list instead of a line.
        QTest::newRow("barras fora das opções calculadas")
            << TrocarLinha(bom, resultados + 5, "99") << QString() << QStringLiteral("CBarFE");
        std::string binario;
        // 7919 leaves 239 when divided by 256, an odd number, so each run of 256 steps goes
        // through all byte values once: 0, 239, 222 and so on. The 4096 bytes are the same in
        // every run of the test.
        for (int k = 0; k < 4096; ++k)
            binario += static_cast<char>((k * 7919) % 256);
        QTest::newRow("binário") << binario << QString() << linha(1);
        QTest::newRow("linha muito longa")
            << TrocarLinha(bom, 1, std::string(100'000, 'O')) << QString() << linha(1);
        // The number is 3 followed by 400 zeros, beyond the largest double, about 1.8e308. It has
        // only digits, so it tests overflow and not spelling.
        QTest::newRow("número muito longo")
            << TrocarLinha(bom, geometria + 2, "3" + std::string(400, '0') + ",00") << QString()
            << linha(geometria + 2);
        // The names between angle brackets are not paths: abrirArquivoDanificado replaces them
        // with something it creates in the test folder. With no excerpt given, any text is
        // accepted as long as there is exactly one message.
        QTest::newRow("pasta no lugar do arquivo") << std::string() << QStringLiteral("<pasta>") << QString();
        QTest::newRow("arquivo inexistente") << std::string() << QStringLiteral("<inexistente>") << QString();
        // The contents are valid, so only the missing permission can cause the refusal.
        QTest::newRow("sem permissão de leitura") << bom << QStringLiteral("<sem permissao>") << QString();
        // Nomes que não são arquivos comuns: ler até o fim nunca terminaria.
        QTest::newRow("dispositivo sem fim")
            << std::string() << QStringLiteral("/dev/zero") << QStringLiteral("não é de um arquivo comum");
        // Opening a named pipe for reading normally waits for a writer, and there is none here, so
        // a check made only after opening would hang the test.
        QTest::newRow("pipe nomeado")
            << std::string() << QStringLiteral("<pipe>") << QStringLiteral("não é de um arquivo comum");
        // 17 MiB has to stay above the program's size limit; if that limit grows, this row must
        // grow with it.
        QTest::newRow("arquivo enorme")
            << std::string(17 * 1024 * 1024, 'O') << QString() << QStringLiteral("grande demais");
    }

    void abrirArquivoDanificado() {
        QFETCH(std::string, bytes);
        QFETCH(QString, caminhoEspecial);
        QFETCH(QString, trecho);

        QString caminho;
        if (caminhoEspecial.isEmpty()) {
            caminho = Gravar("danificado.tvo", bytes);
        } else if (caminhoEspecial == "<pasta>") {
            caminho = pasta.filePath("pasta.tvo");
            QVERIFY(QDir().mkpath(caminho));
        } else if (caminhoEspecial == "<pipe>") {
            caminho = pasta.filePath("pipe.tvo");
            // mkfifo fails if the name already exists, and the folder is shared by all rows, so a
            // second row with this marker would need another name.
            QVERIFY(::mkfifo(QFile::encodeName(caminho).constData(), 0600) == 0);
        } else if (caminhoEspecial.startsWith('/')) {
            caminho = caminhoEspecial;
        } else if (caminhoEspecial == "<inexistente>") {
            caminho = pasta.filePath("nao-existe.tvo");
        } else {
            // Whatever matched none of the markers above ends here; in the present table that is
            // only the row without read permission.
            caminho = Gravar("protegido.tvo", bytes);
            QFile::setPermissions(caminho, QFileDevice::Permissions());
            // Root can read the file even with no permission bits set, so the row would not test
            // anything; QSKIP leaves the function and marks the row as skipped.
            if (QFile f(caminho); f.open(QIODevice::ReadOnly))
                QSKIP("rodando como root: tirar a permissão de leitura não impede a leitura");
        }

        AbrirProjetoBom();
        QVERIFY2(amb->interacao.mensagens.isEmpty(), qPrintable(amb->interacao.mensagens.join('\n')));
        // Confirms that the good project is calculated, so there are results and drawings that the
        // bad file could spoil.
        QVERIFY(amb->item("Tdes1")->isEnabled());
        const Estado antes = Capturar();

        Abrir(caminho);
        QCOMPARE(amb->interacao.mensagens.size(), 1);
        const QString m = amb->interacao.mensagens.first();
        QVERIFY2(m.contains(trecho), qPrintable(m));
        // The row with a first line of 100,000 characters would exceed this limit if the message
        // quoted the whole line.
        QVERIFY2(m.size() < 600, "a mensagem deveria citar só o começo da linha");
        // The replacement character would appear if bytes that are not valid text, as in the
        // binary row, were decoded and quoted as they are.
        QVERIFY2(!m.contains(QChar::ReplacementCharacter), qPrintable(m));

        Diferencas(antes, Capturar());
    }

    // Salvar como num lugar onde nem root grava: o nome é uma pasta existente, ou a pasta
    // do arquivo é na verdade um arquivo. O aviso aparece, o projeto e o arquivo aberto
    // ficam como estavam e nada de temporário sobra na pasta.
    void salvarOndeNaoSePode_data() {
        QTest::addColumn<QString>("destino");
        QTest::newRow("nome de uma pasta existente") << QStringLiteral("pasta.tvo");
        QTest::newRow("pasta que é um arquivo") << QStringLiteral("arquivo.txt/novo.tvo");
        QTest::newRow("pasta inexistente") << QStringLiteral("nao/existe/novo.tvo");
    }

    void salvarOndeNaoSePode() {
        QFETCH(QString, destino);
        QVERIFY(QDir().mkpath(pasta.filePath("pasta.tvo")));
        Gravar("arquivo.txt", "conteúdo");
        const QString bom = AbrirProjetoBom();
        const QByteArray bytesBom = [&] {
            QFile f(bom);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // Listed only after the folder, the text file and the good project exist, so a later
        // difference can come only from the attempt to save. Entries come sorted by name, which
        // makes the two lists comparable.
        const QStringList antesNaPasta =
            QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const TProjeto projetoAntes = amb->ctx.projeto;
        const TEscolhas escolhasAntes = amb->ctx.escolhas;
        const QString tituloAntes = amb->principal->windowTitle();

        amb->interacao.respostas = {true}; // "substituir?" para a pasta existente
        amb->interacao.arquivos.push_back(pasta.filePath(destino));
        amb->item("TSavc1")->trigger();

        QCOMPARE(amb->interacao.mensagens.size(), 1);
        QVERIFY2(amb->interacao.mensagens.first().contains(QStringLiteral("não")),
                 qPrintable(amb->interacao.mensagens.first()));
        QCOMPARE(amb->principal->windowTitle(), tituloAntes);
        QVERIFY(amb->ctx.projeto == projetoAntes);
        QVERIFY(amb->ctx.escolhas == escolhasAntes);
        QVERIFY(QFileInfo(pasta.filePath("pasta.tvo")).isDir());
        QFile f(bom);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytesBom);
        QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antesNaPasta);
        // The listing above does not look inside subfolders, so a file left in the destination
        // folder needs its own check.
        QVERIFY(QDir(pasta.filePath("pasta.tvo")).isEmpty());

        // O projeto continua gravável num lugar bom.
        amb->interacao.mensagens.clear();
        amb->interacao.arquivos.push_back(pasta.filePath("bom2.tvo"));
        amb->item("TSavc1")->trigger();
        QVERIFY2(amb->interacao.mensagens.isEmpty(), qPrintable(amb->interacao.mensagens.join('\n')));
        QFile novo(pasta.filePath("bom2.tvo"));
        QVERIFY(novo.open(QIODevice::ReadOnly));
        // Opening and saving again must reproduce the file byte for byte, which also shows that
        // the failed attempt left the project in memory intact.
        QCOMPARE(novo.readAll(), bytesBom);
    }

    // Na partida cada arquivo de config/ ausente ou danificado é avisado (com o nome do
    // arquivo) e fica com o padrão; o programa parte e calcula.
    void configuracoesRuinsNaPartida_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<std::string>("conteudo"); // vazio com "apagar" = ausente
        QTest::addColumn<bool>("apagar");
        QTest::newRow("Cores.ini com letras") << "Cores.ini" << std::string("azul\r\n") << false;
        QTest::newRow("Cores.ini curto") << "Cores.ini" << std::string("255\r\n255\r\n") << false;
        // 16777216 is 2 to the 24th, one more than the largest value three bytes of colour can
        // hold, 16777215.
        QTest::newRow("Cores.ini fora da faixa") << "Cores.ini" << std::string("16777216\r\n") << false;
        QTest::newRow("Cores.ini ausente") << "Cores.ini" << std::string() << true;
        QTest::newRow("Terreno.ini sem solos") << "Terreno.ini" << std::string("0\r\n") << false;
        // \xe3 is "ã" in Latin-1, so the name is acceptable and the weight in letters is the only
        // problem.
        QTest::newRow("Terreno.ini com peso em letras")
            << "Terreno.ini" << std::string("1\r\nSolo Padr\xe3o\r\ndezoito\r\n30\r\n") << false;
        // The length is given because the text starts with a zero byte; without it the string
        // would end there and be empty.
        QTest::newRow("Terreno.ini binário") << "Terreno.ini" << std::string("\x00\xff\x01\x02", 4) << false;
        QTest::newRow("Terreno.ini ausente") << "Terreno.ini" << std::string() << true;
        QTest::newRow("Fabricante.ini curto") << "Fabricante.ini" << std::string("1\r\nFulano\r\n") << false;
        QTest::newRow("Projetista.ini ausente") << "Projetista.ini" << std::string() << true;
    }

    void configuracoesRuinsNaPartida() {
        QFETCH(QString, arquivo);
        QFETCH(std::string, conteudo);
        QFETCH(bool, apagar);
        // The window from init goes away first, since this test needs an environment that has not
        // been shown. The static search for "Fcalcular" further on also receives no environment,
        // so only one should exist.
        amb.reset();
        AmbientePrincipal a;
        // The constructor has already created the configuration files, and show() reads them; the
        // damage has to happen between the two.
        const QString caminho = a.pasta.filePath("config/" + arquivo);
        if (apagar) {
            QVERIFY(QFile::remove(caminho));
        } else {
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(conteudo.data(), static_cast<qint64>(conteudo.size()));
        }
        a.principal->resize(1000, 700);
        a.principal->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.principal.get()));

        // Exactly one message, with the name of the damaged file, also proves that the other files
        // were accepted.
        QCOMPARE(a.interacao.mensagens.size(), 1);
        QVERIFY2(a.interacao.mensagens.first().contains(arquivo), qPrintable(a.interacao.mensagens.first()));
        QVERIFY(a.ctx.cfg.cores == CoresPadrao());
        // The list of soils is required to be the default only in the rows about Terreno.ini; the
        // colours above are checked in every row.
        QVERIFY(a.ctx.cfg.solos == TConfiguracoes::SolosPadrao() || arquivo != "Terreno.ini");
        QCOMPARE(QString::fromStdString(a.ctx.projeto.nomeSolo), QStringLiteral("Solo Padrão"));

        // Parte normalmente: geometria confirmada e cálculo com sucesso.
        a.botao("Tgeo")->click();
        QTest::mouseClick(a.achar<TFgeometria>("Fgeometria")->findChild<QPushButton*>("Button1"),
                          Qt::LeftButton);
        a.botao("Tcal")->click();
        auto* progresso = AmbientePrincipal::janela<QWidget>("Fcalcular");
        QVERIFY(progresso);
        QTest::mouseClick(progresso->findChild<QPushButton*>("Bvoltar"), Qt::LeftButton);
        QVERIFY(a.item("Tdes1")->isEnabled());
        a.principal->close();
    }

    // O logotipo do fabricante danificado na partida: avisado, e o arquivo não é regravado
    // (nada se perde) ao sair.
    void logotipoDanificadoNaPartida() {
        amb.reset();
        AmbientePrincipal a;
        const QString logo = a.pasta.filePath("figuras/logf.bmp");
        {
            // The inner block closes the file, so the damaged bytes are on disk before show()
            // loads the logo.
            QFile f(logo);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("BM danificado");
        }
        a.principal->resize(1000, 700);
        a.principal->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.principal.get()));
        QCOMPARE(a.interacao.mensagens.size(), 1);
        QVERIFY2(a.interacao.mensagens.first().contains("logf.bmp"),
                 qPrintable(a.interacao.mensagens.first()));
        QVERIFY(a.ctx.logoFabricante.isNull());
        a.principal->close();
        QFile f(logo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Read only after close(), the moment when settings are saved, so a logo rewritten on exit
        // would be noticed.
        QCOMPARE(f.readAll(), QByteArray("BM danificado"));
    }

    void semPastaConfigNaPartida() {
        amb.reset();
        AmbientePrincipal a(false);
        a.principal->resize(1000, 700);
        // Loads the settings directly, without showing the window.
        a.principal->CarregarConfiguracoes();
        // os quatro arquivos e a pasta das figuras, que também falta
        QCOMPARE(a.interacao.mensagens.size(), 5);
        for (const char* nome :
             {"Cores.ini", "Fabricante.ini", "Projetista.ini", "Terreno.ini", "\"figuras\""})
            QVERIFY2(a.interacao.mensagens.join('\n').contains(nome, Qt::CaseInsensitive), nome);
        QVERIFY(a.ctx.cfg.solos == TConfiguracoes::SolosPadrao());
        QVERIFY(a.ctx.cfg.cores == CoresPadrao());
    }

    // Um logotipo que não é bitmap é recusado com mensagem e o anterior fica.
    void logotipoDanificadoRecusado_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::newRow("texto") << QByteArray("isto não é um bitmap");
        // The explicit length keeps the three zero bytes; without it only "BM" and \x36 would
        // remain.
        QTest::newRow("cabeçalho BM truncado") << QByteArray("BM\x36\x00\x00\x00", 6);
        QTest::newRow("vazio") << QByteArray();
    }

    void logotipoDanificadoRecusado() {
        QFETCH(QByteArray, conteudo);
        const QString caminho = pasta.filePath("logo.bmp");
        {
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(conteudo);
        }
        amb->botao("Tfab")->click();
        QWidget* fab = amb->achar("Ffabricante");
        QVERIFY(fab && fab->isVisible());
        // Taken with the dialog already open, so the final comparison covers only the refused
        // choice and the confirmation.
        const QImage antes = amb->ctx.logoFabricante;
        amb->interacao.arquivos.push_back(caminho);
        QTest::mouseClick(fab->findChild<QPushButton*>("Button2"), Qt::LeftButton);
        QCOMPARE(amb->interacao.mensagens.size(), 1);
        QVERIFY2(amb->interacao.mensagens.first().contains("logo.bmp"),
                 qPrintable(amb->interacao.mensagens.first()));
        // Confirmado o diálogo, o logotipo guardado é o anterior.
        QTest::mouseClick(fab->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(amb->ctx.logoFabricante == antes);
    }
};

// The .moc include has to come after the class, because a Q_OBJECT class defined in a .cpp file
// has its generated code compiled together with it.
QTEST_MAIN(Robustez)
#include "Robustez.moc"
