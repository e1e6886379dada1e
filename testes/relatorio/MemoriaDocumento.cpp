// A memória como documento assinável: uma conclusão só (que cobre o dimensionamento e a
// verificação complementar, também na capa), a procedência de cada linha de cálculo, a
// identificação tirada das configurações e o cabeçalho com textos longos.
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>

#include "Pdf.h"
#include "arquivos/ArquivoProjeto.h"
#include "comum/Exemplos.h"
#include "relatorio/Memoria.h"

using namespace tervo;

namespace {

struct Memoria {
    teste::Execucao e;
    TConfiguracoes cfg;
    TConteudoMemoria c;
    explicit Memoria(const TProjeto& p, TConfiguracoes configuracoes = {})
        : e(p), cfg(std::move(configuracoes)) {
        const TDadosMemoria d{e, cfg, true, "canal.tvo", "18/12/2026"};
        c = PrepararMemoria(d);
    }
    int Falhas() const {
        return static_cast<int>(std::count_if(c.resumo.begin(), c.resumo.end(), [](const TLinhaResumo& l) {
            return l[5].rfind("NÃO ATENDE", 0) == 0;
        }));
    }
    int FalhasNorma() const {
        return static_cast<int>(std::count_if(c.resumo.begin(), c.resumo.end(), [](const TLinhaResumo& l) {
            return l[5].rfind("NÃO ATENDE", 0) == 0 && l[0].rfind("NBR ", 0) == 0;
        }));
    }
};

} // namespace

class MemoriaDocumento : public QObject {
    Q_OBJECT
  private slots:
    // Uma conclusão só: o projeto inicial passa tudo; com o veículo de 450 kN falha só a
    // verificação pela norma atual; com 400 kN/m² para na cortante do dimensionamento descrito.
    // Em todos a capa (Situação do cálculo) diz o mesmo que o fim do documento.
    void Conclusao_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<bool>("atende");
        QTest::addColumn<QString>("trecho");
        QTest::newRow("passa tudo") << "inicial" << true << "todas as verificações deste documento atendem";
        QTest::newRow("falha só a norma atual")
            << "veiculo" << false
            << "Carga rodoviária (Base, meio (an5), face externa, Combinação 1, com 5 kN/m²";
        QTest::newRow("falha o dimensionamento descrito")
            << "exemplo_falha_cortante" << false
            << "Cortante (critério do programa) (parede, elem. 10, caso 2)";
    }
    void Conclusao() {
        QFETCH(QString, caso);
        QFETCH(bool, atende);
        QFETCH(QString, trecho);
        TProjeto p;
        // Fio nervurado: com o entalhado a ancoragem das telas não atenderia no projeto inicial.
        p.normaSuperficieFio = "nervurado";
        // Mísulas de 25 e fck 40: com as de 15 as telas internas que os critérios do programa
        // adotam terminam 18,5 cm além das seções junto à quina e não ancoram ali; 3 % abaixo:
        // com 5 % as barras da mísula escolhidas ficam abaixo da flexão pelo critério do programa.
        if (caso == "inicial") p.m = p.mv = "25", p.fck = "40,00", p.varAbaixo = "3,00";
        if (caso == "veiculo") p.tipoSobrecarga = "R45";
        if (caso.startsWith("exemplo"))
            p = teste::ProjetoDoExemplo(caso.toStdString());
        else
            CalcularGeometriaCm(p, p.secao);
        Memoria m(p);
        QCOMPARE(m.c.atende, atende);
        QCOMPARE(m.Falhas() == 0 && m.e.resultado.sucesso(), atende);
        if (caso == "veiculo") {
            QVERIFY(m.e.resultado.sucesso());
            QCOMPARE(m.Falhas(), m.FalhasNorma()); // nada do dimensionamento descrito falha
        }
        const QString conclusao = QString::fromStdString(m.c.conclusao);
        QVERIFY2(conclusao.contains(trecho), qPrintable(conclusao));
        if (!atende) QVERIFY(conclusao.contains("a peça, como dimensionada, NÃO ATENDE à norma atual"));
        if (caso.startsWith("exemplo")) QVERIFY(conclusao.contains("o cálculo foi interrompido"));
        // Cada falha do resumo está nomeada na conclusão, e o resumo não repete linhas.
        for (const TLinhaResumo& l : m.c.resumo) {
            if (l[5].rfind("NÃO ATENDE", 0) == 0) QVERIFY(conclusao.contains(QString::fromStdString(l[0])));
            QCOMPARE(std::count(m.c.resumo.begin(), m.c.resumo.end(), l), 1);
        }

        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("m.pdf");
        QCOMPARE(GravarMemoriaPdf(pdf.toStdString(), m.c), std::string());
        const QString capa = PalavrasPagina(pdf, 1).simplified(),
                      fim = PalavrasPagina(pdf, Paginas(pdf)).simplified();
        const QString palavras = conclusao.simplified();
        QVERIFY2(capa.contains("Situação do cálculo:"), qPrintable(capa));
        QVERIFY2(capa.contains(palavras.left(60)), qPrintable(capa + "\n" + palavras));
        QVERIFY2(fim.contains(palavras.left(60)) ||
                     PalavrasPagina(pdf, Paginas(pdf) - 1).simplified().contains(palavras.left(60)),
                 qPrintable(fim));
    }

    // A procedência de cada linha de cálculo do dimensionamento descrito, contra uma lista fixa:
    // a norma atual só onde a linha a segue; as regras do programa como critério dele, com a
    // origem. Os três exemplos e o veículo passam por todas as linhas com referência.
    void Citacoes() {
        const std::string programa = "[critério do programa";
        const std::string fissuras =
            "[critério do programa (fórmulas da NBR 6118:2003, 17.3.3.2, com esforços de "
            "cálculo e σs ≤ 270 MPa)]";
        const std::string minima =
            "[critério do programa (NBR 6118:2003, 17.3.5.2.1, tabela 17.3: ωmín = 0,035)]";
        const std::map<std::string, std::string> esperadas = {
            {"Ec", "[critério do programa (NBR 6118:2003, 8.2.8)]"},
            {"fcd", "[NBR 6118:2014, 12.3.3]"},
            {"fyd (CA-50)", "[NBR 6118:2014, 12.3.1; 12.4.1]"},
            {"fyd (CA-60)", "[NBR 6118:2014, 12.3.1; 12.4.1]"},
            {"espalhamento ao longo da peça", "[critério do programa]"},
            {"fator de distância fd", "[critério do programa]"},
            {"força horizontal dos cabos H", "[critério do programa]"},
            {"μ", "[NBR 6118:2014, 17.2.2]"},
            {"domínio 2", "[critério do programa (aço classe B da NBR 6118:1980 (NB-1/78))]"},
            {"As,mín (parede)", minima},
            {"As,mín (base)", minima},
            {"As,mín (quina, t", minima},
            {"fctm", "[critério do programa (a NBR 6118:2014, 8.2.5 e 19.4.1, usa fctk,inf = 0,7 · fctm)]"},
            {"k", "[critério do programa (forma da NBR 6118:2014, 19.4.1, sem o termo 0,15 · σcp)]"},
            {"VRd1", "[critério do programa]"},
            {"σs", fissuras},
            {"ρr", fissuras},
            {"wk", fissuras},
        };
        std::map<std::string, int> vistas;
        std::vector<TProjeto> projetos;
        for (const char* nome : teste::nomesExemplos)
            projetos.push_back(teste::ProjetoDoExemplo(nome));
        for (const TProjeto& p : projetos) {
            Memoria m(p);
            for (const TSecaoMemoria& s : m.c.secoes) {
                if (s.titulo.rfind("Verificação complementar", 0) == 0) continue; // a da norma atual
                for (const TBlocoMemoria& b : s.blocos) {
                    if (b.tipo != TTipoBloco::calculo || b.referencia.empty() || b.destaque) continue;
                    const size_t fim = std::min({b.texto.find(" ="), b.texto.find(':'), b.texto.find(';')});
                    const std::string chave = b.texto.substr(0, fim);
                    const auto it = esperadas.find(chave);
                    QVERIFY2(it != esperadas.end(), (chave + " | " + b.referencia).c_str());
                    QCOMPARE(b.referencia, it->second);
                    ++vistas[chave];
                }
            }
        }
        for (const auto& [chave, ref] : esperadas)
            QVERIFY2(vistas[chave] > 0, chave.c_str());
        // A lista de normas leva a edição de cada uma.
        Memoria m(projetos[0]);
        bool tabelaNormas = false;
        for (const TBlocoMemoria& b : m.c.secoes[0].blocos)
            if (b.tipo == TTipoBloco::tabela && b.tabela.cabecalhos[0] == "Norma") {
                tabelaNormas = true;
                std::vector<std::string> normas;
                for (const auto& l : b.tabela.linhas) {
                    QVERIFY2(l[0].find(':') != std::string::npos, l[0].c_str());
                    normas.push_back(l[0].substr(0, l[0].find(':')));
                }
                for (const char* n : {"NBR 6118", "NBR 7188", "NBR 8681", "NBR 9062", "NBR 7480", "NBR 7481"})
                    QVERIFY2(std::find(normas.begin(), normas.end(), n) != normas.end(), n);
            }
        QVERIFY(tabelaNormas);
        (void)programa;
    }

    // A identificação vem das configurações e do projeto: emitente (fabricante), projetista e
    // CREA, endereço e cidade da obra, local e data, o código; na capa, no cabeçalho de toda
    // página e na assinatura.
    void IdentificacaoDasConfiguracoes() {
        TProjeto p = teste::ProjetoDoExemplo("exemplo_veiculo_agua");
        p.obra.servicos = "Canal de drenagem";
        p.obra.endereco = "Rua das Flores", p.obra.numero = "45", p.obra.cidade = "Campinas",
        p.obra.estado = "SP";
        TConfiguracoes cfg;
        cfg.fabricante.nome = "  Pré-Moldados Exemplo Ltda.";
        cfg.projetista.nome = "Eng. Ana Souza";
        cfg.projetista.documento = "5061234567";
        Memoria m(p, cfg);
        const TIdentificacao& id = m.c.id;
        QCOMPARE(id.emitente, std::string("Pré-Moldados Exemplo Ltda."));
        QCOMPARE(id.crea, std::string("5061234567"));
        QCOMPARE(id.codigo, std::string("canal-R0"));
        QCOMPARE(id.LocalEData(), std::string("Campinas – SP, 18/12/2026"));
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("m.pdf");
        QCOMPARE(GravarMemoriaPdf(pdf.toStdString(), m.c), std::string());
        const int n = Paginas(pdf);
        for (int k = 1; k <= n; ++k) {
            const QString t = PalavrasPagina(pdf, k);
            for (const char* s : {"Código: canal-R0 · Rev. 0", "Emitente: Pré-Moldados Exemplo Ltda.",
                                  "Projetista: Eng. Ana Souza – CREA 5061234567",
                                  "Obra: Canal de drenagem – Rua das Flores, 45 – Campinas – SP"})
                QVERIFY2(t.contains(QString::fromUtf8(s)),
                         qPrintable(QString::number(k) + ": " + t.left(300)));
        }
        const QString capa = PalavrasPagina(pdf, 1), fim = Executar("pdftotext", {pdf, "-"});
        QVERIFY(capa.contains("CREA: 5061234567"));
        QVERIFY(capa.contains("Local e data: Campinas – SP, 18/12/2026"));
        QVERIFY(fim.contains("Local e data: Campinas – SP, 18/12/2026"));
        QVERIFY(fim.contains("CREA: 5061234567"));
    }

    // Textos longos: a capa os quebra inteiros; o cabeçalho os leva em até duas linhas e só
    // então corta com "…", sem invadir o corpo da página.
    void TextosLongosNoCabecalho() {
        TProjeto p;
        CalcularGeometriaCm(p, p.secao);
        const std::string obra =
            "Canal de drenagem pluvial da avenida marginal do ribeirão, trecho entre as "
            "estacas 120 e 348, com "
            "travessias sob as ruas transversais e ligação com a galeria existente da "
            "praça central do bairro "
            "industrial, segunda etapa das obras de macrodrenagem, conforme o projeto básico aprovado pela "
            "secretaria municipal de obras e o termo de referência do edital de concorrência pública número "
            "12";
        p.obra.servicos = obra;
        TConfiguracoes cfg;
        cfg.fabricante.nome =
            "Indústria e Comércio de Artefatos de Concreto Pré-Moldado e Protendido do Vale";
        Memoria curta(p);
        Memoria m(p, cfg);
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("m.pdf");
        QCOMPARE(GravarMemoriaPdf(pdf.toStdString(), m.c), std::string());
        const QString capa = PalavrasPagina(pdf, 1);
        // A capa traz a obra inteira.
        QVERIFY2(capa.contains("concorrência pública número 12"), qPrintable(capa));
        const QString texto = Executar("pdftotext", {"-layout", "-f", "2", "-l", "2", pdf, "-"});
        const QStringList linhas = texto.split('\n');
        // Título e código; emitente e projetista; a obra em duas linhas cortada com "…".
        int obraLinha = -1;
        for (int k = 0; k < linhas.size(); ++k)
            if (linhas[k].trimmed().startsWith("Obra: Canal de drenagem")) obraLinha = k;
        QVERIFY2(obraLinha >= 0, qPrintable(texto.left(800)));
        QVERIFY(!linhas[obraLinha].contains("…"));
        QVERIFY2(linhas[obraLinha + 1].trimmed().endsWith("…"), qPrintable(linhas[obraLinha + 1]));
        QVERIFY(!texto.contains("número 12"));
        // O corpo começa abaixo do cabeçalho mais alto.
        QVERIFY2(linhas.mid(obraLinha + 2, 3).join(' ').trimmed().isEmpty() ||
                     !linhas[obraLinha + 2].contains("Canal"),
                 qPrintable(linhas[obraLinha + 2]));
        (void)curta;
    }

    // Uma palavra sem espaços do tamanho máximo de um campo (o nome da obra colado de outro
    // programa, por exemplo): a capa a parte em pedaços que cabem na coluna e a traz inteira; o
    // cabeçalho de cada página fica em duas linhas, a segunda cortada com "…". Partida um
    // caractere por vez, ela levava 20 s (tervo-lote memoria, build Release); agora 0,4 s.
    void PalavraDoTamanhoDeUmCampo() {
        TProjeto p;
        CalcularGeometriaCm(p, p.secao);
        p.obra.servicos = std::string(tamanhoMaximoCampo, 'x');
        Memoria m(p);
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("m.pdf");
        QCOMPARE(GravarMemoriaPdf(pdf.toStdString(), m.c), std::string());
        const QStringList capa = PalavrasPagina(pdf, 1).split('\n');
        QString juntos;
        int pedacos = 0;
        for (const QString& l : capa)
            if (l.trimmed().contains(QRegularExpression(QStringLiteral("^(Obra:\\s*)?x+$")))) {
                juntos += l.trimmed().remove(QStringLiteral("Obra:")).trimmed();
                ++pedacos;
            }
        QCOMPARE(juntos, QString(static_cast<int>(tamanhoMaximoCampo), QLatin1Char('x')));
        QVERIFY2(pedacos > 10, qPrintable(QString::number(pedacos)));
        const QStringList linhas =
            Executar("pdftotext", {"-layout", "-f", "2", "-l", "2", pdf, "-"}).split('\n');
        int obra = -1;
        for (int k = 0; k < linhas.size() && obra < 0; ++k)
            if (linhas[k].trimmed().startsWith(QStringLiteral("Obra:"))) obra = k;
        QVERIFY(obra >= 0);
        QVERIFY2(linhas[obra + 1].trimmed().endsWith(QStringLiteral("x…")), qPrintable(linhas[obra + 1]));
    }
};

QTEST_MAIN(MemoriaDocumento)
#include "MemoriaDocumento.moc"
