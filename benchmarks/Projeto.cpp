// O cálculo completo de um projeto, como o tervo-lote e o catálogo o fazem: malha, cálculo
// normal com todas as etapas (análise e dimensionamento, sem pausas) e custo. O projeto
// padrão e a maior seção que os diálogos admitem com todas as cargas, que o cálculo completa.
// Divida Analise/padrao_densa, medido na mesma rodada, por Projeto/padrao: a razão depende
// pouco da carga da máquina.
#include <benchmark/benchmark.h>

#include <string>

#include "calculo/BuscaNorma.h"
#include "calculo/Calculo.h"
#include "calculo/Custo.h"
#include "calculo/Malha.h"
#include "calculo/MemoriaProcesso.h"
#include "calculo/Sessao.h"

namespace {

using namespace tervo;

// A maior seção com paredes de 25 cm e mísulas de 30 cm: com as de 15 cm (as de Analise) o
// cálculo para na flexão e não mede a cortante nem a fissuração.
TProjeto MaiorSecao() {
    TProjeto p;
    p.bl = "4,50";
    p.hl = "4,00";
    p.h = "25";
    p.m = "30";
    p.compMaxElemento = 5;
    p.aguaInterna = p.aguaExterna = true; // 3 casos
    p.tipoSobrecarga = "R45";
    return p;
}

TProjeto Nervurado(TProjeto p) {
    p.normaSuperficieFio = "nervurado";
    return p;
}

void Projeto(benchmark::State& estado, TProjeto p) {
    CalcularGeometriaCm(p, p.secao);
    bool sucesso = false;
    std::string parada;
    for (auto _ : estado) {
        TModelo m;
        TDimensionamento dim;
        TEscolhas escolhas;
        ProgressoMudo mudo;
        GerarMalha(m, p.secao, p.compMaxElemento);
        TCalculo calculo(p, m, dim, escolhas, mudo);
        sucesso = calculo.Executar(true);
        if (!sucesso && calculo.mensagens.size() >= 2)
            parada = calculo.mensagens[calculo.mensagens.size() - 2];
        const TResultadoCusto custo = CalcularCusto(p, escolhas);
        benchmark::DoNotOptimize(custo.custo.data());
    }
    // Um projeto que para numa verificação mede as etapas até ela: o rótulo diz qual.
    estado.SetLabel(sucesso ? "sucesso" : "parou em: " + parada);
    estado.counters["projetos/s"] =
        benchmark::Counter(static_cast<double>(estado.iterations()), benchmark::Counter::kIsRate);
}

// O dimensionamento pela NBR 6118 com a busca da espessura ligada (até 30 cm, de 1 em 1):
// o cálculo pelos critérios, a busca das telas e barras e, quando nada atende, as
// espessuras seguintes. Divida por Projeto/padrao e Projeto/maior_secao da mesma rodada.
void ProjetoNorma(benchmark::State& estado, TProjeto p) {
    p.modo = "norma";
    p.espessuraMaxima = "30";
    p.passoEspessura = "1";
    CalcularGeometriaCm(p, p.secao);
    bool sucesso = false;
    std::string h;
    for (auto _ : estado) {
        TSessao s(p);
        ProgressoMudo mudo;
        sucesso = s.Calcular(mudo).sucesso();
        h = s.projeto.h;
        const TResultadoCusto custo = s.Custo();
        benchmark::DoNotOptimize(custo.custo.data());
    }
    estado.SetLabel(sucesso ? "sucesso, h = " + h + " cm" : "nada atende");
    estado.counters["projetos/s"] =
        benchmark::Counter(static_cast<double>(estado.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(Projeto, padrao, TProjeto{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Projeto, maior_secao, MaiorSecao())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ProjetoNorma, padrao_norma, TProjeto{})
    ->Name("Projeto/padrao_norma")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ProjetoNorma, maior_secao_norma, MaiorSecao())
    ->Name("Projeto/maior_secao_norma")
    ->Unit(benchmark::kMicrosecond);
// Com telas de fio entalhado (o padrão) nenhuma tela ancora além da quina e nada atende em
// espessura nenhuma; com fio nervurado a busca acha a escolha na espessura do projeto.
BENCHMARK_CAPTURE(ProjetoNorma, padrao_norma_nervurado, Nervurado(TProjeto{}))
    ->Name("Projeto/padrao_norma_nervurado")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ProjetoNorma, maior_secao_norma_nervurado, Nervurado(MaiorSecao()))
    ->Name("Projeto/maior_secao_norma_nervurado")
    ->Unit(benchmark::kMicrosecond);

} // namespace

// A memória do processo como o programa e o tervo-lote a deixam (calculo/MemoriaProcesso.h).
int main(int argc, char** argv) {
    tervo::ManterMemoriaNoProcesso();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
