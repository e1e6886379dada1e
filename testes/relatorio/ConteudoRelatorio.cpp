// Os textos do relatório a partir do projeto, do modelo e das escolhas, sem pintar.
#include <QtTest>

#include "calculo/Sessao.h"
#include "desenho/Armacao.h"
#include "relatorio/Relatorio.h"

using namespace tervo;

namespace {

// Inputs of one report held together, so that a test changes only the fields it cares about and
// leaves the rest at their defaults. The tests fill the project, model, choices or settings, call
// Preparar and compare the returned texts, so values such as "15 cm" that no test sets come from
// the default project. The same object can be changed and prepared again, which is how one test
// follows the report from one state to the next.
struct Preparacao {
    TProjeto projeto;
    TModelo modelo;
    TEscolhas escolhas;
    TConfiguracoes cfg;
    // Date and time are fixed so that the texts are the same on every run. Preparing also writes
    // back through d: cost texts in projeto and manufacturer fields in cfg come out normalised, so
    // a second call starts from the changed values, not from those first typed.
    TConteudoRelatorio Preparar() {
        TDadosRelatorio d{projeto, modelo, escolhas, cfg, "18/12/2026", "09:05"};
        return PrepararConteudo(d);
    }
};

// Valor do campo com o rótulo dado numa seção ("<ausente>" quando não há).
QString Valor(const TSecaoRelatorio& s, const std::string& rotulo) {
    // The label has to match letter by letter, colon included, and the first match in line order
    // wins. A label that exists with an empty value gives an empty string, which keeps it distinct
    // from an absent one.
    for (const TLinhaRelatorio& l : s.linhas)
        for (const TCampoRelatorio& c : l)
            if (c.rotulo == rotulo) return QString::fromStdString(c.valor);
    return QStringLiteral("<ausente>");
}

// Gives access to the whole field, for its position as well as its value. The pointer goes into
// the section passed in, so that content must outlive it: keep the result of Preparar in a
// variable first. With no match it is null, so reading through it requires the label to be there.
const TCampoRelatorio* Campo(const TSecaoRelatorio& s, const std::string& rotulo) {
    for (const TLinhaRelatorio& l : s.linhas)
        for (const TCampoRelatorio& c : l)
            if (c.rotulo == rotulo) return &c;
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name, which then runs once per row. Each test builds its own Preparacao, so
// nothing carries over between tests or rows.
class TesteConteudo : public QObject {
    Q_OBJECT
  private slots:
    void secaoConstanteEVariavel() {
        Preparacao p;
        TConteudoRelatorio c = p.Preparar();
        QCOMPARE(Valor(c.geometria, "Seção constante:"), QString("Sim"));
        QCOMPARE(Valor(c.geometria, "Mísula (m):"), QString("15 cm"));
        // The value's position depends on the label before it: 521 here, but 596 once the same
        // field is shown under the longer "Mísula horizontal (mh):" below.
        QCOMPARE(Campo(c.geometria, "Mísula (m):")->xValor, 521);
        QCOMPARE(Campo(c.geometria, "Espessura (h):")->xValor, 539);
        QCOMPARE(Valor(c.geometria, "Mísula vertical (mv):"), QString("<ausente>"));
        // As duas linhas de baixo ficam vazias: oito linhas como na seção variável.
        QCOMPARE(c.geometria.linhas.size(), size_t(8));
        // Index 6 is the first of the two padding lines. The size check above leaves the test on a
        // mismatch, so the index is in range here. A padding line still holds one field, with
        // empty label and value, so code reading the first field of a line also works on it.
        QVERIFY(c.geometria.linhas[6][0].rotulo.empty() && c.geometria.linhas[6][0].valor.empty());
        QCOMPARE(c.figuraGeometria, QString("scon.bmp"));

        // From here the same project is turned into a variable section. Fields m and h are reused
        // under other labels: m = "20" now appears as "Mísula horizontal (mh):" and h = "18" as
        // "Espessura da parede (hp):", while mv and hb gain lines of their own.
        p.projeto.secaoConstante = false;
        p.projeto.m = "20";
        p.projeto.h = "18";
        p.projeto.mv = "10";
        p.projeto.hb = "22";
        c = p.Preparar();
        QCOMPARE(Valor(c.geometria, "Seção constante:"), QString("Não"));
        QCOMPARE(Valor(c.geometria, "Mísula horizontal (mh):"), QString("20 cm"));
        QCOMPARE(Campo(c.geometria, "Mísula horizontal (mh):")->xValor, 596);
        QCOMPARE(Valor(c.geometria, "Espessura da parede (hp):"), QString("18 cm"));
        QCOMPARE(Campo(c.geometria, "Espessura da parede (hp):")->xValor, 615);
        QCOMPARE(Valor(c.geometria, "Mísula vertical (mv):"), QString("10 cm"));
        QCOMPARE(Valor(c.geometria, "Espesura da base (hb):"), QString("22 cm"));
        // The label of the constant section must be gone, not just empty, which is why the
        // comparison is with the absent marker.
        QCOMPARE(Valor(c.geometria, "Mísula (m):"), QString("<ausente>"));
        QCOMPARE(c.figuraGeometria, QString("svar.bmp"));
    }

    void comprimento_data() {
        QTest::addColumn<int>("opcao");
        QTest::addColumn<QString>("esperado");
        // The option travels as an int, a type Qt Test columns take directly, and is cast back to
        // the enum in the test.
        QTest::newRow("1,00") << int(TComprimento::m100) << "1,00 m";
        QTest::newRow("1,50") << int(TComprimento::m150) << "1,50 m";
        QTest::newRow("usuário") << int(TComprimento::usuario) << "2,35 m";
    }
    void comprimento() {
        QFETCH(int, opcao);
        QFETCH(QString, esperado);
        Preparacao p;
        p.projeto.comprimentoOpcao = static_cast<TComprimento>(opcao);
        // Set for all three rows, yet only the user option may show it: the other two must still
        // give 1,00 m and 1,50 m.
        p.projeto.l = "2,35";
        QCOMPARE(Valor(p.Preparar().geometria, "Comprimento Longitudinal ="), esperado);
    }

    void anguloDoAterroEDoIcamento() {
        Preparacao p;
        TConteudoRelatorio c = p.Preparar();
        QCOMPARE(Valor(c.solo, "Tipo de terraplenagem:"), QString("Horizontal"));
        QCOMPARE(Valor(c.solo, "Ângulo (i):"), QString("Não existe"));
        QCOMPARE(Valor(c.icamento, "Forma de içamento:"), QString("Vertical"));
        QCOMPARE(Valor(c.icamento, "Ângulo de içamento (α):"), QString("Não existe"));
        QCOMPARE(Valor(c.icamento, "Total de pontos para içamento:"), QString("4"));
        // Joining the two names checks both figures at once: "soho.bmp" for the level ground and
        // "icve.bmp" for the vertical lifting.
        QCOMPARE(c.figuraSolo + c.figuraIcamento, QString("soho.bmpicve.bmp"));

        p.projeto.terraplenagemInclinada = true;
        p.projeto.i = "20";
        p.projeto.icamentoInclinado = true;
        p.projeto.alfa = "60";
        // This is an option, not the number of points: 3 is reported as "10", and the default
        // option above as "4".
        p.projeto.pontosIcamento = 3;
        c = p.Preparar();
        QCOMPARE(Valor(c.solo, "Tipo de terraplenagem:"), QString("Inclinado"));
        QCOMPARE(Valor(c.solo, "Ângulo (i):"), QString("20 graus"));
        QCOMPARE(Valor(c.icamento, "Forma de içamento:"), QString("Inclinado"));
        QCOMPARE(Valor(c.icamento, "Ângulo de içamento (α):"), QString("60 graus"));
        QCOMPARE(Valor(c.icamento, "Total de pontos para içamento:"), QString("10"));
        QCOMPARE(c.figuraSolo + c.figuraIcamento, QString("soin.bmpicin.bmp"));
    }

    void sobrecarga_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("carga");
        QTest::addColumn<QString>("detalhe");
        QTest::addColumn<QString>("distancia"); // "<ausente>" sem veículo
        // Every row runs with q = "12,50" and dv = "0,30". The null load must still say "q = 0",
        // only the distributed one shows 12,50, and only the vehicles show the distance. Vehicle
        // weights follow from the type code alone.
        QTest::newRow("nula") << "NAO"
                              << "Nula ou Desprezível"
                              << "q = 0"
                              << "<ausente>";
        QTest::newRow("distribuída") << "DIS"
                                     << "Força uniformente distribuida"
                                     << "q = 12,50 kN/m²"
                                     << "<ausente>";
        QTest::newRow("classe 30") << "R30"
                                   << "Rodoviário classe 30"
                                   << "Peso do veículo tipo (Q) = 300,00 kN"
                                   << "0,30 m";
        QTest::newRow("classe 45") << "R45"
                                   << "Rodoviário classe 45"
                                   << "Peso do veículo tipo (Q) = 450,00 kN"
                                   << "0,30 m";
        QTest::newRow("eixo triplo") << "RET"
                                     << "Rodoviário eixo triplo"
                                     << "Peso do veículo tipo (Q) = 255,00 kN"
                                     << "0,30 m";
    }
    void sobrecarga() {
        QFETCH(QString, tipo);
        QFETCH(QString, carga);
        QFETCH(QString, detalhe);
        QFETCH(QString, distancia);
        Preparacao p;
        p.projeto.tipoSobrecarga = tipo.toStdString();
        p.projeto.q = "12,50";
        p.projeto.dv = "0,30";
        const TConteudoRelatorio c = p.Preparar();
        QCOMPARE(Valor(c.sobrecarga, "Carga móvel:"), carga);
        // O detalhe é a linha seguinte, sem rótulo.
        size_t k = 0;
        // Stops at the load line or, if there is none, at the end. The access with at(k + 1) then
        // throws instead of reading past the list when no line follows.
        while (k < c.sobrecarga.linhas.size() && c.sobrecarga.linhas[k][0].rotulo != "Carga móvel:")
            ++k;
        QCOMPARE(QString::fromStdString(c.sobrecarga.linhas.at(k + 1)[0].valor), detalhe);
        QCOMPARE(Valor(c.sobrecarga, "Distância do veículo até o canal:"), distancia);
        QCOMPARE(Valor(c.sobrecarga, "Pressão do solo:"), QString("Variável considerada"));
    }

    void aguaEFiguraDaSituacao_data() {
        QTest::addColumn<bool>("interna");
        QTest::addColumn<bool>("externa");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("figura");
        // The figure name has two independent parts. The digit comes from the water: 1 for none, 2
        // internal, 3 both, 4 external. The suffix comes from the load: nothing for "NAO", "d" for
        // distributed, "r" for a vehicle. So external water with "RET" gives "sit4r.bmp".
        QTest::newRow("solo, nula") << false << false << "NAO"
                                    << "sit1.bmp";
        QTest::newRow("interna, distribuída") << true << false << "DIS"
                                              << "sit2d.bmp";
        QTest::newRow("as duas, veículo") << true << true << "R45"
                                          << "sit3r.bmp";
        QTest::newRow("externa, eixo triplo") << false << true << "RET"
                                              << "sit4r.bmp";
    }
    void aguaEFiguraDaSituacao() {
        QFETCH(bool, interna);
        QFETCH(bool, externa);
        QFETCH(QString, tipo);
        QFETCH(QString, figura);
        Preparacao p;
        p.projeto.aguaInterna = interna;
        p.projeto.aguaExterna = externa;
        p.projeto.tipoSobrecarga = tipo.toStdString();
        const TConteudoRelatorio c = p.Preparar();
        QCOMPARE(c.figuraSobrecarga, figura);
        const QString sim("Variável considerada"), nao("Variável não considerada");
        // Each water line follows its own flag, so the mixed rows would reveal the two being
        // swapped.
        QCOMPARE(Valor(c.sobrecarga, "Pressão da agua interna:"), interna ? sim : nao);
        QCOMPARE(Valor(c.sobrecarga, "Pressão da agua externa:"), externa ? sim : nao);
    }

    void resistenciaDoSolo_data() {
        QTest::addColumn<int>("opcao");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("baixa") << int(TModuloReacao::baixa) << "Baixa: 15,0000 MPa/m";
        QTest::newRow("média") << int(TModuloReacao::media) << "Média: 25,0000 MPa/m";
        QTest::newRow("alta") << int(TModuloReacao::alta) << "Alta: 55,0000 MPa/m";
        QTest::newRow("usuário") << int(TModuloReacao::usuario) << "Definido pelo usuário: 40,0000 MPa/m";
    }
    void resistenciaDoSolo() {
        QFETCH(int, opcao);
        QFETCH(QString, esperado);
        Preparacao p;
        p.projeto.krOpcao = static_cast<TModuloReacao>(opcao);
        p.projeto.kr = "40,0000"; // o texto só vale para a opção do usuário
        QCOMPARE(Valor(p.Preparar().criterio, "Resistencia do solo na base:"), esperado);
    }

    void detalhamento() {
        Preparacao p;
        // Mesh selections are indexes into catalogoTelas: the expected texts below take the name
        // of FE from entry 3 and of BI from entry 2.
        p.escolhas.CTelFE.selecionado = 3;
        p.escolhas.CTelFI.selecionado = 0;
        p.escolhas.CTelBE.selecionado = 10;
        p.escolhas.CTelBI.selecionado = 2;
        // Bar choices pair a list of texts with the selected index. Index 0 here picks the "no
        // bars" entry, while FI below picks the real option from an identical list. The report
        // keeps only what precedes the dash, so "7 d8,0 c=415cm  -  (3,5% abaixo)" becomes "7 d8,0
        // c=415cm".
        p.escolhas.CBarFE = {{textoSemBarras, "7 d8,0 c=415cm  -  (3,5% abaixo)"}, 0};
        p.escolhas.CBarFI = {{textoSemBarras, "7 d8,0 c=415cm  -  (3,5% abaixo)"}, 1};
        p.escolhas.CBarQE = {{"5 d10,0 c=120cm  -  minima"}, 0};
        const TConteudoRelatorio c = p.Preparar();
        // Depois de cada valor, a posição da numeração única do quadro de aço (a do desenho).
        const TQuadroAco quadro = MontarQuadroAco(p.projeto, p.escolhas);
        // Mesh and bars can share a place, as FI does here, so the lookup needs the tela flag as
        // well as the place. A missing line gives "?", which matches no report text and so makes
        // the comparison fail.
        const auto pos = [&](bool tela, const char* lugar) {
            for (const TLinhaQuadro& l : quadro.linhas)
                if (l.tela == tela && l.lugar == lugar) return QString::fromStdString(" (" + l.posicao + ")");
            return QString("?");
        };
        // One position is pinned as a literal, since the others are compared with what the table
        // itself says.
        QCOMPARE(pos(true, "FE"), QString(" (T1)"));
        // Seção padrão com cobrimento de 3 cm: FE = (200 + 15 - 7) + (15 + 15 + 30 - 3,5) = 264,5 -> 265.
        QCOMPARE(QString::fromStdString(c.telas.at(0)),
                 QString("N1 = %1 c=265cm").arg(catalogoTelas[3].designacao) + pos(true, "FE"));
        QCOMPARE(QString::fromStdString(c.telas.at(1)), QString("N5 = L113 c=200cm") + pos(true, "FI"));
        // Index 3 is BE and index 2 is BI; the list does not follow the order in which the choices
        // are set above. The length is 323 + 2 × 56,5 = 436, a whole number, so arg prints it
        // without decimals.
        QCOMPARE(QString::fromStdString(c.telas.at(3)),
                 QString("N9 = L785 c=%1cm").arg((2 * 15 - 7 + 300) + 2 * (15 + 15 + 30 - 3.5)) +
                     pos(true, "BE"));
        QCOMPARE(QString::fromStdString(c.telas.at(2)),
                 QString("N6 = %1 c=307cm").arg(catalogoTelas[2].designacao) + pos(true, "BI"));
        // With "no bars" chosen the line shows the dashes and no position after them.
        QCOMPARE(QString::fromStdString(c.barras.at(0)), QString("N2 = -------"));
        QCOMPARE(QString::fromStdString(c.barras.at(1)), QString("N4 = 7 d8,0 c=415cm") + pos(false, "FI"));
        QCOMPARE(QString::fromStdString(c.barras.at(4)), QString("N10 = 5 d10,0 c=120cm") + pos(false, "QE"));
        // Lista sem seleção: nada depois do sinal de igual.
        QCOMPARE(QString::fromStdString(c.barras.at(5)), QString("N11 = "));
        // The hook appears though the test selects nothing for it, and takes its position from the
        // table like the bars.
        QCOMPARE(QString::fromStdString(c.ganchos.at(0)),
                 QString("N3 = 3 d6,3 c=100 cm") + pos(false, "GANCHO"));
    }

    void maximos() {
        Preparacao p;
        TModelo& m = p.modelo;
        // Three nodes with three displacements each give the 9 rows of desloc, and the two columns
        // are the cases. Indexes start at 1: node n has its horizontal displacement in row 3(n -
        // 1) + 1 and its vertical one in the next, so node 2 uses rows 4 and 5.
        m.nNos = 3;
        m.nCasos = 2;
        m.an5 = 2;
        m.desloc.Dimensionar(9, 2);
        m.desloc[1][1] = 0.5;      // nó 1, horizontal, içamento
        m.desloc[1][2] = -1.23456; // nó 1, horizontal, combinação 1: o maior em valor absoluto
        m.desloc[5][1] = -0.02;    // nó 2 (an5), vertical
        m.desloc[5][2] = 0.01;
        m.desloc[4][2] = 99; // nó 2 horizontal: não entra
        // Normal force is reported as a single maximum, the larger absolute value of the pair: 10
        // against -12.345 gives 12,35, and 7.5 against -2 gives 7,50.
        m.NmaxFlanco = 10;
        m.NminFlanco = -12.345;
        m.NmaxBase = 7.5;
        m.NminBase = -2;
        m.VmaxFlanco = 0;
        m.VminFlanco = 0;
        // Moments keep both ends apart, the maximum as external and the minimum as internal,
        // without sign and divided by 100: 6995.4 becomes 69,95 kN.m and -657 becomes 6,57 kN.m.
        m.MmaxFlanco = 6995.4;
        m.MminFlanco = -657;
        m.MmaxBase = 0;
        m.MminBase = -250;
        const TConteudoRelatorio c = p.Preparar();
        QCOMPARE(QString::fromStdString(c.deslocamentoHorizontal),
                 QString("Deslocamento Horizontal = 1,2346 cm"));
        QCOMPARE(QString::fromStdString(c.deslocamentoVertical),
                 QString("Deslocamento Vertical = 0,0200 cm"));
        QCOMPARE(QString::fromStdString(c.normalFlanco[0]), QString("Máxima = 12,35 kN"));
        QCOMPARE(QString::fromStdString(c.normalBase[0]), QString("Máxima = 7,50 kN"));
        // The pair has room for two lines, but a normal force fills only the first; the second
        // must stay empty.
        QVERIFY(c.normalFlanco[1].empty());
        QCOMPARE(QString::fromStdString(c.cortanteFlanco[0]), QString("Máxima = 0,00 kN"));
        QCOMPARE(QString::fromStdString(c.momentoFlanco[0]), QString("Máxima externa = 69,95 kN.m"));
        QCOMPARE(QString::fromStdString(c.momentoFlanco[1]), QString("Máxima interna = 6,57 kN.m"));
        QCOMPARE(QString::fromStdString(c.momentoBase[0]), QString("Máxima externa = 0,00 kN.m"));
        QCOMPARE(QString::fromStdString(c.momentoBase[1]), QString("Máxima interna = 2,50 kN.m"));
    }

    void fabricante_data() {
        QTest::addColumn<QStringList>(
            "campos"); // nome, endereço, número, bairro, cidade, estado, telefone, e-mail
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("completo") << QStringList{"   Fábrica X",  " Rua A",    "10",
                                                 "  Centro",      "Joinville", "SC",
                                                 " 47 3333-0000", "x@y.com"}
                                  << QStringList{"Fábrica X", "Rua A,  10 - Bairro: Centro",
                                                 "Cidade: Joinville - Estado: SC",
                                                 "Telefone: 47 3333-0000 - E-mail: x@y.com"};
        // A line with at least one filled field keeps its fixed separators and labels, hence ",
        // - Bairro: Centro" without street or number. A line whose fields are all blank comes out
        // empty, and an e-mail of spaces alone counts as blank.
        QTest::newRow("sem telefone nem e-mail")
            << QStringList{"Fábrica X", "", "", "Centro", "", "SC", "", "   "}
            << QStringList{"Fábrica X", ",   - Bairro: Centro", "Cidade:  - Estado: SC", ""};
        QTest::newRow("vazio") << QStringList{"", "", "", "", "", "", "", ""} << QStringList{"", "", "", ""};
    }
    void fabricante() {
        QFETCH(QStringList, campos);
        QFETCH(QStringList, linhas);
        Preparacao p;
        // It has to be a reference: the test fills the settings that Preparar reads and later
        // checks what was written back to them.
        TContato& f = p.cfg.fabricante;
        // Same order as the "campos" column, since the loops pair the two by index. The pointers
        // stay valid across Preparar and show the fields after it.
        std::string* alvo[] = {&f.nome,   &f.endereco, &f.numero,   &f.bairro,
                               &f.cidade, &f.estado,   &f.telefone, &f.email};
        for (int k = 0; k < 8; ++k)
            *alvo[k] = campos[k].toStdString();
        f.cep = "  89000";
        f.documento = " 123";
        const TConteudoRelatorio c = p.Preparar();
        for (int k = 0; k < 4; ++k)
            QCOMPARE(QString::fromStdString(c.fabricante.linhas[size_t(k)]), linhas[k]);
        // Os campos impressos voltam limpos ao fabricante; os que não saem ficam como estavam.
        for (int k = 0; k < 8; ++k)
            QCOMPARE(
                QString::fromStdString(*alvo[k]), campos[k].trimmed().isEmpty() ? QString() : [&] {
                    // Only leading spaces are dropped from the expected value; spaces inside the
                    // text stay.
                    QString s = campos[k];
                    while (s.startsWith(' '))
                        s.remove(0, 1);
                    return s;
                }());
        QCOMPARE(f.cep, std::string("  89000"));
        QCOMPARE(f.documento, std::string(" 123"));
    }

    void contatosDataECusto() {
        Preparacao p;
        p.projeto.cliente.documento = "111.222.333-44";
        p.cfg.projetista.documento = "CREA 9";
        p.projeto.obra.servicos = "Drenagem";
        p.projeto.precoCA60 = "5";
        p.projeto.quantidadePecas = "3";
        const TConteudoRelatorio c = p.Preparar();
        // The same documento field is printed under a different label for each contact: CPMF for
        // the client, CREA for the designer, whose section must not carry the client's label.
        QCOMPARE(Valor(c.cliente, "CPMF:"), QString("111.222.333-44"));
        QCOMPARE(Valor(c.projetista, "CREA:"), QString("CREA 9"));
        QCOMPARE(Valor(c.projetista, "CPMF:"), QString("<ausente>"));
        QCOMPARE(Valor(c.obra, "Especificação dos Serviços Prestados:"), QString("Drenagem"));
        QCOMPARE(QString::fromStdString(c.data + " " + c.hora), QString("18/12/2026 09:05"));
        // O custo roda como no diálogo: normaliza os textos do projeto e dá os valores.
        QCOMPARE(p.projeto.precoCA60, std::string("5,00"));
        QCOMPARE(c.quantidadePecas, std::string("3,00"));
        QVERIFY(!c.concreto.empty() && !c.aco.empty() && !c.taxa.empty() && !c.custo.empty());

        // Um custo inválido não impede o relatório: a falha aparece no lugar do custo.
        p.projeto.precoConcreto = "";
        const TConteudoRelatorio falho = p.Preparar();
        // On failure the material texts stay empty and the custo text carries the message, so the
        // reader sees the reason where the amount would be.
        QVERIFY(falho.concreto.empty());
        QCOMPARE(QString::fromStdString(falho.custo),
                 QString("Entre com um valor para o preço do concreto."));

        // Com preços fora do padrão, os valores são os do custo da sessão.
        p.projeto.precoCA50 = "6,125", p.projeto.precoConcreto = "412,5";
        // The expected cost is computed on a separate session before Preparar runs, so both
        // calculations start from the same typed texts.
        TEstadoSessao sessao;
        sessao.projeto = p.projeto;
        sessao.escolhas = p.escolhas;
        const TResultadoCusto esperado = sessao.Custo();
        // Without this check, two failed costs could agree with each other and the four
        // comparisons would prove nothing.
        QVERIFY(esperado.ok);
        const TConteudoRelatorio outro = p.Preparar();
        QCOMPARE(outro.concreto, esperado.concreto);
        QCOMPARE(outro.aco, esperado.aco);
        QCOMPARE(outro.taxa, esperado.taxa);
        QCOMPARE(outro.custo, esperado.custo);
    }
};

// The guiless main starts only a core application, enough for comparing texts and figure names. A
// test that paints pixmaps here would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TesteConteudo)
#include "ConteudoRelatorio.moc"
