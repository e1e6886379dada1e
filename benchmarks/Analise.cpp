// A análise inteira (da decodificação aos esforços extremos) da maior seção que os
// diálogos admitem e do projeto padrão, com a solução em banda e com a densa.
#include <benchmark/benchmark.h>

#include "calculo/Analise.h"
#include "calculo/Malha.h"
#include "calculo/MemoriaProcesso.h"
#include "calculo/Validacao.h"

namespace {

using namespace tervo;

TProjeto MaiorSecao() {
    TProjeto p;
    p.bl = "4,50";
    p.hl = "4,00";
    p.h = "15";
    p.m = "15";
    p.compMaxElemento = 5;
    p.aguaInterna = p.aguaExterna = true; // 3 casos
    p.tipoSobrecarga = "R45";
    return p;
}

void Analise(benchmark::State& estado, TProjeto p, TMetodoSolucao metodo) {
    CalcularGeometriaCm(p, p.secao);
    TModelo m;
    GerarMalha(m, p.secao, p.compMaxElemento);
    TEntradas entradas;
    if (const TValidacao v = LerEntradas(p, entradas); !v.ok) estado.SkipWithError(v.mensagem.c_str());
    for (auto _ : estado) {
        TAnalise a(entradas, m, metodo);
        if (!a.Analisar()) estado.SkipWithError(a.falha.c_str());
        benchmark::DoNotOptimize(m.desloc[1][1]);
    }
    estado.counters["graus"] = m.nGraus();
    estado.counters["casos"] = m.nCasos;
}

BENCHMARK_CAPTURE(Analise, maior_secao_banda, MaiorSecao(), TMetodoSolucao::banda)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Analise, maior_secao_densa, MaiorSecao(), TMetodoSolucao::densa)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Analise, padrao_banda, TProjeto{}, TMetodoSolucao::banda)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Analise, padrao_densa, TProjeto{}, TMetodoSolucao::densa)->Unit(benchmark::kMicrosecond);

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
