// Catálogo de 8 × 7 tamanhos × 16 espessuras: cálculos completos por segundo com uma linha
// de execução e com todas.
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "arquivos/Configuracoes.h"
#include "lote/Catalogo.h"

using namespace tervo;

static void Catalogo(benchmark::State& estado) {
    TOpcoesCatalogo o;
    o.larguras = {1.0, 4.5, 0.5};
    o.alturas = {1.0, 4.0, 0.5};
    o.espessuras = {15, 30, 1};
    o.linhasExecucao = static_cast<int>(estado.range(0));
    const TProjeto base;
    std::atomic<bool> parar{false};
    long calculos = 0;
    for (auto _ : estado) {
        ExecutarCatalogo(base, TConfiguracoes::SolosPadrao(), o,
                         [&](const TLinhaCatalogo& l) { calculos += l.calculos; }, nullptr, parar);
    }
    estado.counters["calculos/s"] = benchmark::Counter(static_cast<double>(calculos), benchmark::Counter::kIsRate);
    estado.counters["tamanhos"] = 56;
}
BENCHMARK(Catalogo)->Arg(1)->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
