// A memória de trabalho do cálculo fica com o processo entre um projeto e o seguinte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "calculo/MemoriaTrabalho.h"

namespace tervo {
namespace {

// Um bloco de 1 MB (do tamanho dos fatores e registros de uma seção grande) sai do heap e,
// liberado, não é devolvido ao sistema: o próximo cálculo o encontra sem faltas de página.
TEST(MemoriaDoCalculo, BlocoLiberadoFicaNoHeap) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "só vale para o malloc da glibc";
#else
    ManterMemoriaDoCalculo();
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

} // namespace
} // namespace tervo
