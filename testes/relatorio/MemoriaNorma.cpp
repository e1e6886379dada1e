// A seção da verificação NBR 6118:2014 na memória de cálculo: uma linha da tabela por
// verificação e a conclusão dela; o resumo final fica o do programa; nada quando o cálculo parou.
#include <QtTest>

#include "calculo/VerificacaoNormativa.h"
#include "comum/Exemplos.h"
#include "relatorio/Memoria.h"

using namespace tervo;

namespace {

const char* const titulo = "Verificação complementar pela NBR 6118:2014";

const TSecaoMemoria* Secao(const TConteudoMemoria& c) {
    for (const TSecaoMemoria& s : c.secoes)
        if (s.titulo == titulo) return &s;
    return nullptr;
}

const TTabelaMemoria* Tabela(const TSecaoMemoria& s) {
    for (const TBlocoMemoria& b : s.blocos)
        if (b.tipo == TTipoBloco::tabela) return &b.tabela;
    return nullptr;
}

struct Memoria {
    teste::Execucao e;
    TConfiguracoes cfg;
    TVerificacaoNormativa v;
    TConteudoMemoria c;
    explicit Memoria(const TProjeto& p) : e(p) {
        v = e.sessao.VerificacaoNormativa();
        const TDadosMemoria d{e, cfg, true, "projeto.tvo", "18/12/2026"};
        c = PrepararMemoria(d);
    }
};

int NoResumo(const TConteudoMemoria& c, const std::string& prefixo) {
    int n = 0;
    for (const TLinhaResumo& l : c.resumo)
        if (l[0].rfind(prefixo, 0) == 0) ++n;
    return n;
}

} // namespace

class MemoriaNorma : public QObject {
    Q_OBJECT
  private slots:
    void exemploComFissurasQueNaoAtendem() {
        Memoria m(teste::ProjetoDoExemplo("exemplo_secao_variavel"));
        const TSecaoMemoria* s = Secao(m.c);
        QVERIFY(s);
        const TTabelaMemoria* t = Tabela(*s);
        QVERIFY(t);
        QCOMPARE(t->linhas.size(), m.v.linhas.size());
        for (size_t k = 0; k < t->linhas.size(); ++k) {
            QCOMPARE(t->linhas[k][1], m.v.linhas[k].local);
            QCOMPARE(t->linhas[k][5], std::string(m.v.linhas[k].atende ? "ATENDE" : "NÃO ATENDE"));
            QCOMPARE(t->linhas[k][6], m.v.linhas[k].itemNorma);
        }
        // Abertura com a unidade; a conclusão da seção conta as quatro que não atendem (flexão,
        // fissuração e as duas ancoragens), e o resumo final continua o do dimensionamento.
        for (size_t k = 0; k < t->linhas.size(); ++k)
            if (m.v.linhas[k].item == "fissuracao")
                QCOMPARE(t->linhas[k][2].substr(t->linhas[k][2].size() - 3), std::string(" mm"));
        QCOMPARE(s->blocos.back().texto,
                 std::string("Conclusão da verificação complementar: 6 verificações não "
                             "atendem à NBR 6118:2014 (o dimensionamento acima segue as "
                             "regras do programa)."));
        // A combinação e os critérios usados.
        bool criterios = false;
        for (const TBlocoMemoria& b : s->blocos)
            criterios = criterios ||
                        (b.texto.find("sobrecarga com ψ1 = 0,50 e água com ψ1 = 1,00") != std::string::npos &&
                         b.texto.find("Telas de fio entalhado (η1 = 1,4)") != std::string::npos &&
                         b.texto.find("Classe de agressividade II, Δc = 10 mm") != std::string::npos);
        QVERIFY(criterios);
        QVERIFY(s->blocos.back().destaque);
        QCOMPARE(NoResumo(m.c, "NBR 6118:2014, "), static_cast<int>(m.v.linhas.size()));
        QVERIFY(!m.c.atende);
        // fctm do concreto de 30 MPa na linha de cálculo.
        bool fctm = false;
        for (const TBlocoMemoria& b : s->blocos)
            fctm = fctm ||
                   b.texto.find("fctm = 0,3·fck^(2/3) = 0,3·30,00^(2/3) = 2,896 MPa") != std::string::npos;
        QVERIFY(fctm);
    }

    void padraoAtendeEParadaSemSecao() {
        TProjeto p;
        p.normaSuperficieFio = "nervurado"; // com o entalhado a ancoragem das telas não atende
        // Mísulas de 25 e fck 40: com as de 15 as telas internas que os critérios do programa
        // adotam terminam 18,5 cm além das seções junto à quina e não ancoram ali.
        p.m = p.mv = "25";
        p.fck = "40,00";
        CalcularGeometriaCm(p, p.secao);
        Memoria padrao(p);
        QVERIFY(Secao(padrao.c));
        QCOMPARE(
            Secao(padrao.c)->blocos.back().texto,
            std::string(
                "Conclusão da verificação complementar: todas as verificações atendem à NBR 6118:2014."));

        // No modo da NBR 6118 a busca termina com sucesso: a memória vai até o levantamento,
        // sem aviso de parada (a mensagem da etapa da busca não é um motivo).
        p.modo = "norma";
        Memoria norma(p);
        QVERIFY(norma.e.resultado.sucesso());
        QVERIFY(!norma.c.interrompido);
        QCOMPARE(norma.c.secoes[norma.c.secoes.size() - 2].titulo,
                 std::string("Levantamento de materiais e custo"));
        for (const TSecaoMemoria& s : norma.c.secoes)
            for (const TBlocoMemoria& b : s.blocos)
                QVERIFY2(b.tipo != TTipoBloco::aviso || b.texto.find("INTERROMPIDO") == std::string::npos,
                         b.texto.c_str());

        Memoria parada(teste::ProjetoDoExemplo("exemplo_falha_cortante"));
        QVERIFY(!parada.e.resultado.sucesso());
        QVERIFY(!Secao(parada.c));
        QCOMPARE(NoResumo(parada.c, "NBR 6118"), 0);
    }
};

QTEST_MAIN(MemoriaNorma)
#include "MemoriaNorma.moc"
