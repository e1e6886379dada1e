# Início rápido: "make run" (instala o que falta, compila e abre o Tervo) e "make test".
BUILD ?= build
BUILD_ASAN ?= build-asan
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test test-asan fuzz bench clean

all: build

deps:
	@./scripts/instalar-dependencias.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/executar && ../programa/tervo

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	@cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DTERVO_SANITIZERS=ON >/dev/null
	@cmake --build $(BUILD_ASAN) -j $(JOBS)
	cd $(BUILD_ASAN) && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS)

FUZZ_SEGUNDOS ?= 30
fuzz: deps
	@CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DTERVO_GUI=OFF -DTERVO_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@./fuzz/executar.sh build-fuzz $(FUZZ_SEGUNDOS)

bench: build
	@for b in $(BUILD)/benchmarks/*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) build-fuzz
