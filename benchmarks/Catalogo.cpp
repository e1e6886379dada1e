// Catálogo de 8 × 7 tamanhos × espessuras 15 a 30 cm: cálculos completos por segundo com
// uma linha de execução e com todas. Dois projetos-base: o padrão (toda espessura de 15 cm
// passa) e um com 100 kN/m² na superfície, em que a busca sobe até 30 cm.
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "arquivos/Configuracoes.h"
#include "calculo/MemoriaProcesso.h"
#include "lote/Catalogo.h"

using namespace tervo;

static void Catalogo(benchmark::State& estado) {
    TOpcoesCatalogo o;
    o.larguras = {1.0, 4.5, 0.5};
    o.alturas = {1.0, 4.0, 0.5};
    o.espessuras = {15, 30, 1};
    o.linhasExecucao = static_cast<int>(estado.range(1));
    TProjeto base;
    if (estado.range(0) == 1) {
        base.tipoSobrecarga = "DIS";
        base.q = "100,00";
    }
    std::atomic<bool> parar{false};
    long calculos = 0;
    for (auto _ : estado) {
        ExecutarCatalogo(
            base, TConfiguracoes::SolosPadrao(), o, [&](const TLinhaCatalogo& l) { calculos += l.calculos; },
            nullptr, parar);
    }
    estado.counters["calculos/s"] =
        benchmark::Counter(static_cast<double>(calculos), benchmark::Counter::kIsRate);
    estado.counters["calculos"] = static_cast<double>(calculos) / static_cast<double>(estado.iterations());
}

static void Argumentos(benchmark::internal::Benchmark* b) {
    const int todos = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int base : {0, 1})
        for (int linhas : {1, todos})
            b->Args({base, linhas});
}
BENCHMARK(Catalogo)
    ->Apply(Argumentos)
    ->ArgNames({"base", "linhas"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// O mesmo catálogo do projeto padrão com --norma (a busca das armaduras pela NBR 6118 em cada
// espessura) em 8 linhas de execução: tamanhos por segundo.
static void CatalogoNorma(benchmark::State& estado) {
    TOpcoesCatalogo o;
    o.larguras = {1.0, 4.5, 0.5};
    o.alturas = {1.0, 4.0, 0.5};
    o.espessuras = {15, 30, 1};
    o.linhasExecucao = static_cast<int>(estado.range(0));
    o.norma = true;
    std::atomic<bool> parar{false};
    long tamanhos = 0, calculos = 0;
    for (auto _ : estado) {
        tamanhos += ExecutarCatalogo(
            TProjeto{}, TConfiguracoes::SolosPadrao(), o,
            [&](const TLinhaCatalogo& l) { calculos += l.calculos; }, nullptr, parar);
    }
    estado.counters["tamanhos/s"] =
        benchmark::Counter(static_cast<double>(tamanhos), benchmark::Counter::kIsRate);
    estado.counters["calculos"] = static_cast<double>(calculos) / static_cast<double>(estado.iterations());
}
BENCHMARK(CatalogoNorma)->Arg(8)->ArgNames({"linhas"})->Unit(benchmark::kMillisecond)->UseRealTime();

// A memória do processo como o programa e o tervo-lote a deixam (calculo/MemoriaProcesso.h).
int main(int argc, char** argv) {
    tervo::ManterMemoriaNoProcesso();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
