#pragma once
// As cores dos desenhos: os onze quadros do diálogo de cores, com os valores padrão. O
// arquivo config/Cores.ini guarda cada uma como o número abaixo.
#include <array>
#include <cstdint>

namespace tervo {

// Cor como número: B·65536 + G·256 + R.
using TCor = std::uint32_t;
constexpr TCor CorRGB(int r, int g, int b) {
    return static_cast<TCor>(b) * 65536u + static_cast<TCor>(g) * 256u + static_cast<TCor>(r);
}
constexpr int Vermelho(TCor c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int Verde(TCor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int Azul(TCor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// Os onze quadros de cor do diálogo de cores (P1 a P11).
enum TCorSlot {
    corFundo = 1,        // "Fundo da Tela"
    corSecao = 2,        // "Seção Transversal"
    corCombinacao1 = 3,  // "Deslocamentos e esforços (Combinação 1)"
    corElementos = 4,    // "Elementos Finitos"
    corApoio = 5,        // "Apoio Elástico"
    corIcamento = 6,     // "Deslocamentos e esforços (Içamento)"
    corTextos = 7,       // "Textos e cotas"
    corSombra = 8,       // "Sombra da Seção"
    corSolo = 9,         // "Solo"
    corAgua = 10,        // "Água"
    corCombinacao2 = 11, // "Deslocamentos e esforços (Combinação 2)"
};

// Cores indexadas pelo quadro 1..11 (entrada 0 sem uso).
using TCores = std::array<TCor, 12>;
TCores CoresPadrao();
// Quadro da cor de um caso de carga (1 içamento, 2 combinação 1, 3 combinação 2).
int SlotDoCaso(int caso);

} // namespace tervo
