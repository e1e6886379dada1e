#pragma once
// A memória de trabalho do cálculo.

namespace tervo {

// Um cálculo aloca e libera algumas centenas de kB (modelo, fatores da matriz, registros);
// devolvê-los ao sistema a cada projeto e pedi-los de novo no seguinte custa faltas de página
// que chegavam a um quinto do tempo de uma seção grande. Pede à biblioteca C que guarde a
// memória liberada para o próximo cálculo (uma vez por processo; sem efeito fora da glibc).
void ManterMemoriaDoCalculo();

} // namespace tervo
