// Os documentos de um projeto falam das mesmas armaduras com os mesmos nomes: a posição (N1,
// T1...) de cada tela, barra e gancho é a mesma na memória (levantamento), na página 3 do
// relatório (depois de cada valor), na prancha e no DXF; e o código do documento, com a
// revisão guardada no projeto, é o mesmo na memória, na prancha e no IFC.
#include <QtTest>
#include <map>
#include <regex>
#include <set>

#include "comum/Exemplos.h"
#include "desenho/Armacao.h"
#include "desenho/DadosProjeto.h"
#include "desenho/Dxf.h"
#include "relatorio/Memoria.h"
#include "relatorio/Relatorio.h"

using namespace tervo;

namespace {

struct Documentos {
    teste::Execucao e;
    TConfiguracoes cfg;
    TConteudoMemoria memoria;
    TConteudoRelatorio relatorio;
    TDesenhoArmacao desenho;
    std::string dxf;
    explicit Documentos(const TProjeto& p) : e(p) {
        const TDadosMemoria d{e, cfg, true, "canal.tvo", "02/01/2027"};
        memoria = PrepararMemoria(d);
        TDadosRelatorio r{e.projeto, e.modelo, e.escolhas, cfg, "02/01/2027", "09:05"};
        relatorio = PrepararConteudo(r);
        TDadosPrancha dp;
        dp.id = memoria.id;
        desenho = DesenharArmacao(e.projeto, e.modelo, e.escolhas, dp);
        dxf = GerarDxf(desenho);
    }
};

const TSecaoMemoria* Secao(const TConteudoMemoria& c, const std::string& titulo) {
    for (const TSecaoMemoria& s : c.secoes)
        if (s.titulo == titulo) return &s;
    return nullptr;
}

// A posição e a chamada de cada linha do levantamento da memória ("N1 – Barras FE" → N1).
std::map<std::string, std::string> PosicoesDaMemoria(const TConteudoMemoria& c) {
    std::map<std::string, std::string> r;
    const TSecaoMemoria* s = Secao(c, "Levantamento de materiais e custo");
    if (!s) return r;
    for (const TBlocoMemoria& b : s->blocos)
        if (!b.tabela.cabecalhos.empty() && b.tabela.cabecalhos[0] == "Posição")
            for (const auto& l : b.tabela.linhas) {
                const size_t traco = l[0].find(" – ");
                if (traco != std::string::npos) r[l[0].substr(0, traco)] = l[1];
            }
    return r;
}

// As posições depois dos valores da página 3 ("N1 = L246 c=265cm (T1)" → T1).
std::set<std::string> PosicoesDoRelatorio(const TConteudoRelatorio& c) {
    std::set<std::string> r;
    const std::regex sufixo(R"(\(([NT][0-9]+)\)$)");
    for (const auto* lista : {&c.telas, &c.barras, &c.ganchos})
        for (const std::string& v : *lista) {
            std::smatch m;
            if (std::regex_search(v, m, sufixo)) r.insert(m[1]);
        }
    return r;
}

// Os textos da prancha que começam por uma posição, pela posição: a chamada da seção
// ("N1 - 24 ø8,0 c/14 - C=208") e a da vista lateral ("N1 - 4 c/33 em cada parede").
std::map<std::string, std::set<std::string>> ChamadasDoDesenho(const TDesenhoArmacao& d) {
    std::map<std::string, std::set<std::string>> r;
    const std::regex chamada(R"(^([NT][0-9]+) - .+)");
    for (const TTextoCm& t : TextosDoDesenho(d)) {
        std::smatch m;
        if (std::regex_match(t.texto, m, chamada)) r[m[1]].insert(t.texto);
    }
    return r;
}

} // namespace

class PosicoesDocumentos : public QObject {
    Q_OBJECT
  private slots:
    void MesmasPosicoesEmTodosOsDocumentos_data() {
        QTest::addColumn<QString>("caso");
        for (const char* nome : teste::nomesExemplos)
            QTest::newRow(nome) << QString::fromLatin1(nome);
    }
    void MesmasPosicoesEmTodosOsDocumentos() {
        QFETCH(QString, caso);
        const Documentos d(teste::ProjetoDoExemplo(caso.toStdString()));
        const TQuadroAco quadro = MontarQuadroAco(d.e.projeto, d.e.escolhas);
        std::set<std::string> doQuadro;
        for (const TLinhaQuadro& q : quadro.linhas)
            doQuadro.insert(q.posicao);
        QVERIFY(!doQuadro.empty());

        // A página 3 e a prancha existem também num cálculo interrompido (com as escolhas que
        // houver); a memória só levanta os materiais de um cálculo que terminou.
        QCOMPARE(PosicoesDoRelatorio(d.relatorio), doQuadro);
        const std::map<std::string, std::set<std::string>> desenho = ChamadasDoDesenho(d.desenho);
        std::set<std::string> doDesenho;
        for (const auto& [posicao, textos] : desenho) {
            doDesenho.insert(posicao);
            for (const std::string& texto : textos)
                QVERIFY2(d.dxf.find(TextoDxf(texto)) != std::string::npos, texto.c_str());
        }
        QCOMPARE(doDesenho, doQuadro);

        const std::map<std::string, std::string> memoria = PosicoesDaMemoria(d.memoria);
        if (!d.e.resultado.sucesso()) {
            QVERIFY(memoria.empty());
            return;
        }
        QCOMPARE(memoria.size(), doQuadro.size());
        // Na memória e na prancha, a mesma chamada para cada posição.
        for (const auto& [posicao, chamada] : memoria) {
            QVERIFY2(desenho.count(posicao), posicao.c_str());
            QVERIFY2(desenho.at(posicao).count(chamada), chamada.c_str());
        }
        // E o lugar: o valor de cada lugar da página 3 leva a posição que a memória dá a ele.
        for (const TLinhaQuadro& q : quadro.linhas) {
            if (q.lugar == "GANCHO") {
                QVERIFY(d.relatorio.ganchos.at(0).ends_with(" (" + q.posicao + ")"));
                continue;
            }
            const std::vector<std::string>& lista = q.tela ? d.relatorio.telas : d.relatorio.barras;
            const bool achou = std::any_of(lista.begin(), lista.end(), [&](const std::string& v) {
                return v.ends_with(" (" + q.posicao + ")");
            });
            QVERIFY2(achou, q.posicao.c_str());
        }
    }

    // A revisão guardada no projeto entra no código de todos os documentos e na tabela de
    // revisões da memória e da prancha.
    void RevisaoDoProjetoEmTodosOsDocumentos() {
        TProjeto p = teste::ProjetoDoExemplo("exemplo_veiculo_agua");
        p.revisao = "B";
        p.descricaoRevisao = "Cobrimento de 3,5 cm";
        const Documentos d(p);
        QCOMPARE(d.memoria.id.codigo, std::string("canal-RB"));
        QCOMPARE(d.memoria.id.descricaoRevisao, std::string("Cobrimento de 3,5 cm"));
        const std::vector<TTextoCm> textos = TextosDoDesenho(d.desenho);
        const auto temTexto = [&](const std::string& s) {
            return std::any_of(textos.begin(), textos.end(), [&](const TTextoCm& t) { return t.texto == s; });
        };
        QVERIFY(temTexto("RB"));
        QVERIFY(temTexto("Cobrimento de 3,5 cm"));
        QVERIFY(temTexto("canal-RB"));
        const TDadosProjeto ifc =
            LerDadosProjeto(d.e.projeto, d.e.modelo, d.e.dim, d.e.escolhas, "canal.tvo");
        QCOMPARE(ifc.codigoMemoria, std::string("canal-RB"));
    }
};

QTEST_MAIN(PosicoesDocumentos)
#include "PosicoesDocumentos.moc"
