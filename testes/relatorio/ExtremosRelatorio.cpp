// O relatório das entradas extremas que o cálculo completa (as que completam estão marcadas
// na tabela): nenhum texto dele mostra NaN
// nem infinito (o cálculo das mesmas entradas é conferido em testes/calculo/Extremos.cpp).
#include <QtTest>

#include "calculo/Sessao.h"
#include "comum/EntradasExtremas.h"
#include "relatorio/Relatorio.h"

using namespace tervo;

class TesteExtremosRelatorio : public QObject {
    Q_OBJECT
  private slots:
    void textosFinitos_data() {
        QTest::addColumn<int>("caso");
        // The row carries just the index; the case name labels the row in the test output.
        for (size_t k = 0; k < teste::Casos().size(); ++k)
            QTest::newRow(teste::Casos()[k].nome) << static_cast<int>(k);
    }

    void textosFinitos() {
        QFETCH(int, caso);
        TProjeto p;
        teste::Casos()[static_cast<size_t>(caso)].ajustar(p);
        QVERIFY2(CalcularGeometriaCm(p, p.secao), "o caso tem de ser uma entrada admitida");
        TSessao s(p);
        ProgressoMudo mudo;
        // Uma entrada que devia completar e para (ou o contrário) é uma falha, não um caso a
        // pular: o relatório dela deixaria de ser conferido sem ninguém ver.
        const bool completa = teste::Casos()[static_cast<size_t>(caso)].completa;
        QCOMPARE(s.Calcular(mudo).sucesso(), completa);
        if (!completa) return; // sem resultados, não há relatório
        QVERIFY(s.Custo().ok);

        TConfiguracoes cfg;
        TDadosRelatorio dados{s.projeto, s.modelo, s.escolhas, cfg, "18/12/2026", "10:00"};
        const TConteudoRelatorio c = PrepararConteudo(dados);
        std::vector<std::string> textos = {c.deslocamentoHorizontal,
                                           c.deslocamentoVertical,
                                           c.quantidadePecas,
                                           c.concreto,
                                           c.aco,
                                           c.taxa,
                                           c.custo};
        for (const auto* par : {&c.normalFlanco, &c.normalBase, &c.cortanteFlanco, &c.cortanteBase,
                                &c.momentoFlanco, &c.momentoBase})
            textos.insert(textos.end(), par->begin(), par->end());
        for (const auto* lista : {&c.telas, &c.barras, &c.ganchos})
            textos.insert(textos.end(), lista->begin(), lista->end());
        for (const TSecaoRelatorio* secao : {&c.geometria, &c.solo, &c.sobrecarga, &c.icamento, &c.criterio})
            for (const TLinhaRelatorio& l : secao->linhas)
                for (const TCampoRelatorio& campo : l)
                    textos.push_back(campo.valor);
        for (const std::string& t : textos)
            QVERIFY2(!teste::TemNaoFinito(t),
                     qPrintable(QStringLiteral("relatório: ") + QString::fromStdString(t)));
    }
};

QTEST_GUILESS_MAIN(TesteExtremosRelatorio)
#include "ExtremosRelatorio.moc"
