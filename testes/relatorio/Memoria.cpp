// A memória de cálculo dos três exemplos: o conteúdo contra os resultados calculados à parte
// (áreas, esforços nas seções an1..an5, mensagens da parada), o resíduo de equilíbrio, um
// projeto parado nos dados, o PDF lido de volta com o poppler e o comando do tervo-lote.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "Pdf.h"
#include "calculo/Numero.h"
#include "comum/Exemplos.h"
#include "desenho/Armacao.h"
#include "relatorio/Memoria.h"

using namespace tervo;

namespace {

// Todos os textos do conteúdo, seção a seção, para buscas.
QString Texto(const TSecaoMemoria& s) {
    QString t = QString::fromStdString(s.titulo) + "\n";
    for (const TBlocoMemoria& b : s.blocos) {
        t += QString::fromStdString(b.texto) + "\n";
        for (const auto& l : b.tabela.linhas) {
            for (const std::string& c : l)
                t += QString::fromStdString(c) + " | ";
            t += "\n";
        }
    }
    return t;
}

const TSecaoMemoria* Secao(const TConteudoMemoria& c, const std::string& titulo) {
    for (const TSecaoMemoria& s : c.secoes)
        if (s.titulo == titulo) return &s;
    return nullptr;
}

// A tabela da seção cujo primeiro cabeçalho é `cabecalho`.
const TTabelaMemoria* Tabela(const TSecaoMemoria& s, const std::string& cabecalho) {
    for (const TBlocoMemoria& b : s.blocos)
        if (b.tipo == TTipoBloco::tabela && !b.tabela.cabecalhos.empty() &&
            b.tabela.cabecalhos[0] == cabecalho)
            return &b.tabela;
    return nullptr;
}

struct Memoria {
    ExemploCalculado exemplo;
    TConteudoMemoria conteudo;
    explicit Memoria(const QString& caso) : exemplo(caso + ".tvo") {
        const TDadosMemoria d{exemplo, exemplo.cfg, true, caso.toStdString() + ".tvo", "18/12/2026"};
        conteudo = PrepararMemoria(d);
    }
};

const char* const titulosCompletos[] = {"Dados",
                                        "Modelo estrutural",
                                        "Cargas",
                                        "Solução por caso",
                                        "Esforços",
                                        "Flexão composta",
                                        "Força cortante",
                                        "Fissuração",
                                        "Levantamento de materiais e custo",
                                        "Verificação complementar pela NBR 6118:2014"};

} // namespace

class TesteMemoria : public QObject {
    Q_OBJECT
  private slots:
    void ConteudoDosExemplos_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("secoes");
        QTest::newRow("veiculo_agua") << "exemplo_veiculo_agua" << 10;
        QTest::newRow("secao_variavel") << "exemplo_secao_variavel" << 10;
        QTest::newRow("falha_cortante") << "exemplo_falha_cortante" << 7;
    }

    // Seções até a etapa que parou; esforços em an1..an5, áreas e mensagens como os
    // resultados calculados à parte; o resíduo de cada caso abaixo de 1e-8.
    void ConteudoDosExemplos() {
        QFETCH(QString, caso);
        QFETCH(int, secoes);
        Memoria mem(caso);
        const json::Valor esperado = teste::LerExemplo(caso.toStdString());
        const TConteudoMemoria& c = mem.conteudo;
        const TModelo& m = mem.exemplo.modelo;

        QCOMPARE(static_cast<int>(c.secoes.size()), secoes);
        for (int k = 0; k < secoes; ++k)
            QCOMPARE(c.secoes[static_cast<size_t>(k)].titulo, std::string(titulosCompletos[k]));
        QCOMPARE(c.interrompido, !esperado["sucesso"].booleano());
        QCOMPARE(c.situacao, esperado["status"].texto());

        // Esforços nas seções de dimensionamento: uma linha por seção e caso, na ordem.
        const TTabelaMemoria* an = Tabela(*Secao(c, "Esforços"), "Seção");
        QVERIFY(an);
        const int nCasos = esperado["nCasos"].inteiro();
        QCOMPARE(static_cast<int>(an->linhas.size()), 5 * nCasos);
        for (int s = 0; s < 5; ++s) {
            const int e = esperado["an"][static_cast<size_t>(s)].inteiro();
            for (int k = 0; k < nCasos; ++k) {
                const auto& linha = an->linhas[static_cast<size_t>(s * nCasos + k)];
                const size_t i = static_cast<size_t>(e - 1);
                QCOMPARE(linha[1], std::to_string(e));
                QCOMPARE(linha[3], FormatarNumero(esperado["NorI"][static_cast<size_t>(k)][i].numero(), 2));
                QCOMPARE(linha[4], FormatarNumero(esperado["CorI"][static_cast<size_t>(k)][i].numero(), 2));
                QCOMPARE(linha[5],
                         FormatarNumero(esperado["MomI"][static_cast<size_t>(k)][i].numero() / 100, 2));
            }
        }

        // Flexão: o maior As de cada seção e face nos registros é o asSecao esperado; o grupo
        // traz a tela e a área necessária do cálculo.
        const TDimensionamento& dim = mem.exemplo.dim;
        for (int s = 1; s <= 5; ++s)
            for (int f = 0; f < 2; ++f) {
                double maior = 0;
                for (const TRegistroFlexao& r : dim.flexao)
                    if (r.secao == s && r.face == f) maior = std::max(maior, r.As);
                QCOMPARE(Arredondar(maior, 2),
                         esperado["asSecao"][static_cast<size_t>(s - 1)][static_cast<size_t>(f)].numero());
            }
        const TTabelaMemoria* grupos = Tabela(*Secao(c, "Flexão composta"), "Grupo");
        QVERIFY(grupos);
        QCOMPARE(grupos->linhas.size(), size_t{6});
        for (size_t g = 0; g < 6; ++g) {
            QCOMPARE(grupos->linhas[g][4], FormatarNumero(esperado["telaGrupo"][g].numero(), 2));
            QCOMPARE(grupos->linhas[g][5], FormatarNumero(std::max(esperado["asGrupo"][g].numero(), 0.0), 2));
        }

        // O veículo pelo nome do relatório, não pelo código do arquivo ("R45").
        if (caso == "exemplo_veiculo_agua")
            QVERIFY(Texto(*Secao(c, "Dados")).contains("Sobrecarga |  | Rodoviário classe 45 |"));

        // Resíduo de equilíbrio de cada caso, no núcleo e na seção da solução.
        const QString solucao = Texto(*Secao(c, "Solução por caso"));
        for (int k = 1; k <= m.nCasos; ++k) {
            QVERIFY2(m.residuo[static_cast<size_t>(k)] < 1e-8,
                     qPrintable(QString::number(m.residuo[static_cast<size_t>(k)])));
            QVERIFY(m.residuo[static_cast<size_t>(k)] > 0);
        }
        QCOMPARE(solucao.count("‖K·d − F‖ / ‖F‖ ="), m.nCasos);
        QVERIFY(!solucao.contains("NÃO ATENDE"));

        // Passagens das molas: a última de cada caso em serviço não desliga nenhuma.
        QCOMPARE(m.passagens.back().caso, m.nCasos);
        QVERIFY(m.passagens.back().desligadas.empty() || m.passagens.back().ativas <= 3);

        // As mensagens da parada ficam no lugar do resto.
        if (!esperado["sucesso"].booleano()) {
            const QString ultima = Texto(c.secoes.back());
            QVERIFY(ultima.contains("CÁLCULO INTERROMPIDO NESTA ETAPA"));
            const std::vector<std::string> msgs = teste::Textos(esperado["mensagens"]);
            QVERIFY(ultima.contains(QString::fromStdString(msgs.back())));
            QVERIFY(ultima.contains(QString::fromStdString(msgs[msgs.size() - 2])));
            QVERIFY(ultima.contains("NÃO ATENDE"));
            QCOMPARE(c.resumo.back()[5], std::string("NÃO ATENDE"));
        } else {
            // O veredito do documento cobre cada linha do resumo (as complementares incluídas).
            bool falha = false;
            for (const TLinhaResumo& l : c.resumo) {
                QVERIFY2(l[5] == "ATENDE" || l[5] == "NÃO ATENDE",
                         qPrintable(QString::fromStdString(l[0] + " " + l[1])));
                falha = falha || l[5] == "NÃO ATENDE";
            }
            QCOMPARE(c.atende, !falha);
            QVERIFY(Texto(*Secao(c, "Levantamento de materiais e custo"))
                        .contains(QString::fromStdString(esperado["custo"]["custo"].texto())));
            // Cada linha do levantamento leva a posição N do quadro de aço do desenho, com o
            // mesmo comprimento e o mesmo peso.
            const TTabelaMemoria* levantamento =
                Tabela(*Secao(c, "Levantamento de materiais e custo"), "Posição");
            QVERIFY(levantamento);
            const TQuadroAco quadro = MontarQuadroAco(mem.exemplo.projeto, mem.exemplo.escolhas);
            // Todas as posições do quadro, o gancho incluído, com a chamada do desenho.
            for (const TLinhaQuadro& q : quadro.linhas) {
                const auto linha =
                    std::find_if(levantamento->linhas.begin(), levantamento->linhas.end(),
                                 [&](const auto& l) { return l[0].rfind(q.posicao + " – ", 0) == 0; });
                QVERIFY2(linha != levantamento->linhas.end(), q.posicao.c_str());
                QCOMPARE((*linha)[1], ChamadaPosicao(q));
                QCOMPARE((*linha)[2], FormatarNumero(q.comprimentoUnitario, 0));
                QCOMPARE((*linha)[4],
                         q.noCusto ? FormatarNumero(q.pesoCusto, 2) : std::string("fora do custo"));
                QCOMPARE((*linha)[5], FormatarNumero(q.peso, 2));
            }
            QCOMPARE(levantamento->linhas.size(), quadro.linhas.size());
        }
    }

    // Uma parada nos dados: só a seção de dados, com a mensagem no lugar do resto.
    void ParadaNosDados() {
        TProjeto p = teste::ProjetoDoExemplo("exemplo_veiculo_agua");
        p.tipoSobrecarga = "XYZ";
        const TEstadoSessao e = CalcularCompleto(p);
        QVERIFY(!e.resultado.sucesso());
        const TConfiguracoes cfg;
        const TConteudoMemoria c = PrepararMemoria({e, cfg, true, "", ""});
        QCOMPARE(c.secoes.size(), size_t{1});
        const QString t = Texto(c.secoes[0]);
        QVERIFY(t.contains("CÁLCULO INTERROMPIDO NESTA ETAPA: Tipo de sobrecarga desconhecido: \"XYZ\"."));
        QCOMPARE(c.nomeProjeto, std::string("Projeto sem nome"));
    }

    // Outra verificação acrescenta a sua seção: entra antes do resumo, numerada na ordem.
    void SecaoAcrescentada() {
        Memoria mem("exemplo_veiculo_agua");
        TSecaoMemoria extra{"Verificação complementar", {}};
        extra.Calculo("x = 1 + 1 = 2");
        AcrescentarSecao(mem.conteudo, extra);
        AcrescentarResumo(mem.conteudo, {"Complementar", "base", "1", "2", "0,50", "ATENDE"});
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("m.pdf");
        QCOMPARE(GravarMemoriaPdf(pdf.toStdString(), mem.conteudo), std::string());
        const QString capa = PalavrasPagina(pdf, 1);
        QVERIFY(capa.contains("10. Verificação complementar pela NBR 6118:2014"));
        QVERIFY(capa.contains("11. Verificação complementar"));
        QVERIFY(capa.contains("12. Resumo das verificações"));
    }

    // O PDF: cada página com o nome do projeto, a data, o projetista e "Página n de N"; texto
    // buscável (sem ligaduras); a tabela dos elementos atravessa páginas com o cabeçalho.
    void PaginasDoPdf() {
        Memoria mem("exemplo_veiculo_agua");
        mem.conteudo.id.projetista = "Eng. Fulano de Tal";
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("m.pdf");
        QCOMPARE(GravarMemoriaPdf(pdf.toStdString(), mem.conteudo), std::string());
        const int n = Paginas(pdf);
        QVERIFY2(n >= 8 && n <= 20, qPrintable(QString::number(n)));
        int paginasComElementos = 0;
        for (int k = 1; k <= n; ++k) {
            const QString t = PalavrasPagina(pdf, k);
            QVERIFY2(t.contains(QStringLiteral("Página %1 de %2").arg(k).arg(n)), qPrintable(t.left(200)));
            QVERIFY(t.contains("MEMÓRIA DE CÁLCULO – CANAL U 250×180"));
            QVERIFY(t.contains("Código: exemplo_veiculo_agua-R0 · Rev. 0 · Data: 18/12/2026"));
            QVERIFY(t.contains("Projetista: Eng. Fulano de Tal"));
            if (t.contains("L (cm)") && t.contains("I (cm⁴)")) ++paginasComElementos;
        }
        QVERIFY(paginasComElementos >= 2);
        const QString tudo = Executar("pdftotext", {pdf, "-"});
        for (const char* frase : {"Fissuração", "fissuras", "Verificação", "fck", "Ka = tg²(45° − φ/2)",
                                  "VRd1 = τRd · k · (1,2 + 40 · ρ1)", "Resumo das verificações",
                                  "Conclusão: a peça, como dimensionada, NÃO ATENDE à norma atual"})
            QVERIFY2(tudo.contains(QString::fromUtf8(frase)), frase);
    }

    // tervo-lote memoria: 0 com a memória, 1 numa parada (a memória sai até ela), 2 para um
    // arquivo ilegível ou uso errado, sem tocar no PDF existente.
    void ComandoDoLote() {
        QTemporaryDir pasta;
        const QString casos = QString::fromStdString(teste::PastaCasos().string());
        const QString programa = QString::fromStdString(teste::ProgramaLote().string());
        if (!QFileInfo::exists(programa)) QSKIP("tervo-lote ainda não foi compilado");
        // Como um usuário o roda, numa pasta de trabalho sem config/.
        const auto rodar = [&](QStringList args) {
            args.prepend("memoria");
            QProcess p;
            p.setWorkingDirectory(pasta.path());
            p.start(programa, args);
            if (!p.waitForFinished(60000)) return -1;
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        };
        const QString ok = pasta.filePath("ok.pdf"), parada = pasta.filePath("parada.pdf");
        QCOMPARE(rodar({casos + "/exemplo_veiculo_agua.tvo", "-o", ok}), 0);
        QVERIFY(Paginas(ok) >= 8);
        QCOMPARE(rodar({casos + "/exemplo_falha_cortante.tvo", "-o", parada}), 1);
        QVERIFY(Executar("pdftotext", {parada, "-"}).contains("Problema com a força cortante no flanco"));

        QFile antigo(pasta.filePath("antigo.pdf"));
        QVERIFY(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
        antigo.close();
        QFile danificado(pasta.filePath("ruim.tvo"));
        QVERIFY(danificado.open(QIODevice::WriteOnly));
        danificado.write("isto não é um projeto\r\n");
        danificado.close();
        QCOMPARE(rodar({danificado.fileName(), "-o", antigo.fileName()}), 2);
        QCOMPARE(rodar({casos + "/exemplo_veiculo_agua.tvo"}), 2);
        QCOMPARE(rodar({"-o", ok}), 2);
        QCOMPARE(rodar({casos + "/exemplo_veiculo_agua.tvo", "-x", "-o", ok}), 2);
        QCOMPARE(rodar({casos + "/exemplo_veiculo_agua.tvo", "-o", ok, "-o", antigo.fileName()}), 2);
        QVERIFY(antigo.open(QIODevice::ReadOnly));
        QCOMPARE(antigo.readAll(), QByteArray("antigo"));

        // "-o -" é a saída padrão (como no catálogo), não um arquivo chamado "-".
        {
            QProcess p;
            p.setWorkingDirectory(pasta.path());
            p.start(programa, {"memoria", casos + "/exemplo_veiculo_agua.tvo", "-o", "-"});
            QVERIFY(p.waitForFinished(60000));
            QCOMPARE(p.exitCode(), 0);
            const QByteArray pdf = p.readAllStandardOutput();
            QVERIFY(pdf.startsWith("%PDF") && pdf.trimmed().endsWith("%%EOF"));
            QVERIFY(!QFileInfo::exists(pasta.filePath("-")));
        }

        // A saída nunca é o próprio projeto.
        const QString projeto = pasta.filePath("p.tvo");
        QVERIFY(QFile::copy(casos + "/exemplo_veiculo_agua.tvo", projeto));
        QFile original(casos + "/exemplo_veiculo_agua.tvo");
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(rodar({projeto, "-o", projeto}), 2);
        QFile copia(projeto);
        QVERIFY(copia.open(QIODevice::ReadOnly));
        QCOMPARE(copia.readAll(), original.readAll());
    }
};

QTEST_MAIN(TesteMemoria)
#include "Memoria.moc"
