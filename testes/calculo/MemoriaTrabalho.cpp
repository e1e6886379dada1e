// A memória de trabalho do cálculo fica com o processo entre um projeto e o seguinte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <unistd.h>
#include <vector>

#include "calculo/MemoriaProcesso.h"
#include "calculo/MemoriaTrabalho.h"
#include "calculo/Modelo.h"

namespace tervo {
namespace {

// Um bloco de 1 MB (do tamanho dos fatores e registros de uma seção grande) sai do heap e,
// liberado, não é devolvido ao sistema: o próximo cálculo o encontra sem faltas de página.
TEST(MemoriaDoCalculo, BlocoLiberadoFicaNoHeap) {
#if !defined(__GLIBC__) || TERVO_COM_SANITIZERS
    GTEST_SKIP() << "só vale para o malloc da glibc";
#else
    ManterMemoriaNoProcesso();
    const void* antes = sbrk(0);
    void* bloco = std::malloc(1 << 20);
    ASSERT_NE(bloco, nullptr);
    std::memset(bloco, 1, 1 << 20);
    const void* depois = sbrk(0);
    EXPECT_GT(static_cast<const char*>(depois), static_cast<const char*>(antes))
        << "o bloco não veio do heap";
    std::free(bloco);
    EXPECT_EQ(sbrk(0), depois) << "o heap encolheu ao liberar";
#endif
}

// Os blocos guardados passam de um vetor a outro sem que um escreva no do outro: vetores de
// tamanhos parecidos (a mesma classe e classes vizinhas), criados e destruídos em ordem
// aleatória, também por outra linha de execução, guardam cada um o seu conteúdo.
TEST(MemoriaDoCalculo, BlocosGuardadosNaoSeMisturam) {
    std::mt19937 g(7);
    std::vector<Vrea> vivos(40);
    auto conferir = [](const Vrea& v, size_t marca) {
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i] != static_cast<double>(marca * 100000 + i)) return false;
        return true;
    };
    std::vector<size_t> marcas(vivos.size(), 0);
    for (int passo = 0; passo < 4000; ++passo) {
        const size_t k = g() % vivos.size();
        ASSERT_TRUE(conferir(vivos[k], marcas[k])) << "passo " << passo;
        const size_t n = g() % 3 == 0 ? 0 : 100 + g() % 40; // 800 a 1112 bytes: classes vizinhas
        marcas[k] = static_cast<size_t>(passo) + 1;
        vivos[k].assign(n, 0.0);
        for (size_t i = 0; i < n; ++i)
            vivos[k][i] = static_cast<double>(marcas[k] * 100000 + i);
        if (passo % 500 == 0) {
            // Um vetor criado aqui e liberado noutra linha de execução, e o contrário.
            Vrea daqui(300, 1.0);
            Vrea dela;
            std::thread t([&] {
                Vrea v(std::move(daqui));
                dela.assign(300, 2.0);
            });
            t.join();
            EXPECT_EQ(dela, Vrea(300, 2.0));
        }
    }
    for (size_t k = 0; k < vivos.size(); ++k)
        EXPECT_TRUE(conferir(vivos[k], marcas[k]));
    // Muitos tamanhos grandes, como os de um catálogo: os guardados passam do teto e voltam ao
    // malloc no meio do caminho, sem tocar nos vetores vivos.
    for (int passo = 0; passo < 600; ++passo) {
        const size_t k = g() % vivos.size();
        ASSERT_TRUE(conferir(vivos[k], marcas[k])) << "passo grande " << passo;
        const size_t n = 3000 + g() % 2000;
        marcas[k] = 10000 + static_cast<size_t>(passo);
        vivos[k].assign(n, 0.0);
        for (size_t i = 0; i < n; ++i)
            vivos[k][i] = static_cast<double>(marcas[k] * 100000 + i);
    }
    for (size_t k = 0; k < vivos.size(); ++k)
        EXPECT_TRUE(conferir(vivos[k], marcas[k]));
}

} // namespace
} // namespace tervo
