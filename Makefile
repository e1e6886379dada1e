# Início rápido: "make run" (instala o que falta, compila e abre o Tervo) e "make test".
# Só "make deps" instala pacotes (e "make run" e "make test", que o chamam); os outros alvos
# dizem o que falta e param.
BUILD ?= build
BUILD_ASAN ?= build-asan
BUILD_NOGUI ?= build-nogui
JOBS ?= $(shell nproc)
CONFERIR = @./scripts/instalar-dependencias.sh --conferir

.PHONY: all deps configure build run test test-nogui formato test-asan monkey fuzz bench dourado deb clean

all: build

deps:
	@./scripts/instalar-dependencias.sh $(BUILD) $(BUILD_NOGUI) $(BUILD_ASAN)

configure:
	$(CONFERIR) compilar
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Só o programa e a pasta de trabalho (sem os testes e os benchmarks, que "make test" compila).
run: deps
	@$(MAKE) --no-print-directory configure
	@cmake --build $(BUILD) -j $(JOBS) --target tervo
	cd $(BUILD)/executar && ../programa/tervo

test: deps
	@$(MAKE) --no-print-directory build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# As saídas douradas (testes/dourado/saidas.txt) na versão básica (sem as versões por
# processador) e numa -march=native: as duas têm de dar os mesmos bytes.
dourado:
	$(CONFERIR) compilar
	@./scripts/saidas-douradas.sh --conferir

# O pacote Debian (CPack) do build Release, em $(BUILD)/.
deb:
	$(CONFERIR) compilar executar pacote
	@$(MAKE) --no-print-directory build
	cd $(BUILD) && cpack -G DEB

# O núcleo sem Qt (-DTERVO_GUI=OFF): tervo-lote sem o comando relatorio e todos os testes
# que não abrem janela, numa pasta de build própria (sem benchmarks).
test-nogui:
	$(CONFERIR) compilar testes
	@cmake -S . -B $(BUILD_NOGUI) -DCMAKE_BUILD_TYPE=Release -DTERVO_GUI=OFF \
		-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
	@cmake --build $(BUILD_NOGUI) -j $(JOBS)
	cd $(BUILD_NOGUI) && ctest --output-on-failure -j $(JOBS)

# A árvore inteira segue o .clang-format do projeto (só confere; "clang-format -i" corrige).
formato:
	$(CONFERIR) formato
	@if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then git ls-files -z '*.cpp' '*.h'; \
	else find . \( -name 'build*' -o -name .git \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0; fi \
		| xargs -0 clang-format --dry-run -Werror

# AddressSanitizer + UndefinedBehaviorSanitizer (e LeakSanitizer) sobre todos os testes,
# inclusive os das janelas, em modo offscreen. Sem benchmarks: o build fica enxuto.
SANITIZERS_AMBIENTE = ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
test-asan:
	$(CONFERIR) compilar testes
	@cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DTERVO_SANITIZERS=ON >/dev/null
	@cmake --build $(BUILD_ASAN) -j $(JOBS)
	cd $(BUILD_ASAN) && $(SANITIZERS_AMBIENTE) ctest --output-on-failure -j $(JOBS)

# Uso aleatório longo sob os sanitizers: SEMENTES sementes de PASSOS eventos a partir de
# SEMENTE. Uma falha imprime a semente e a lista reduzida de eventos.
SEMENTES ?= 50
SEMENTE ?= 1
PASSOS ?= 2000
monkey:
	$(CONFERIR) compilar
	@cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DTERVO_SANITIZERS=ON >/dev/null
	@cmake --build $(BUILD_ASAN) -j $(JOBS) --target teste_telas_UsoAleatorio pasta_dados
	cd $(BUILD_ASAN)/testes && $(SANITIZERS_AMBIENTE) QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=86400000 \
		TERVO_ALEATORIO_SEMENTE=$(SEMENTE) TERVO_ALEATORIO_SEMENTES=$(SEMENTES) \
		TERVO_ALEATORIO_PASSOS=$(PASSOS) ./teste_telas_UsoAleatorio

# Cada alvo de fuzzing por FUZZ_SEGUNDOS sobre fuzz/corpus e fuzz/regressao (em paralelo).
FUZZ_SEGUNDOS ?= 30
fuzz:
	$(CONFERIR) compilar fuzz
	@CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERVO_GUI=OFF -DTERVO_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_projeto fuzz_configuracoes fuzz_texto1252 fuzz_recentes fuzz_faixa fuzz_ajuda
	@./fuzz/executar.sh build-fuzz $(FUZZ_SEGUNDOS)

bench:
	$(CONFERIR) compilar bench
	@$(MAKE) --no-print-directory build
	@for b in $(BUILD)/benchmarks/*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_NOGUI) build-fuzz build-dourado-basica build-dourado-nativa
