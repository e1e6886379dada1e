/*
 * Holds the fixed mesh and bar tables and turns a chosen reinforcement into a steel area. A mesh
 * choice is an index into its table, while a bar choice is a text that has to be parsed back into
 * quantity, diameter and length. Choices that are absent or unreadable give an area of zero
 * instead of an error.
 */
#include "calculo/Armaduras.h"

#include <cmath>
#include <numbers>

#include "calculo/Numero.h"

namespace tervo {

// Row position is the index AreaTela takes, so reordering rows changes which mesh an index
// selects. Diameters and areas appear both as comma text and as numbers; keep the pairs equal.
const std::array<TTela, 11> catalogoTelas = {{
    {"L113", 10, 30, "3,8", "3,8", 3.8, "1,13", "0,38", 1.13, 0.38, 1.21},
    {"L138", 10, 30, "4,2", "4,2", 4.2, "1,38", "0,46", 1.38, 0.46, 1.47},
    {"L159", 10, 30, "4,5", "4,5", 4.5, "1,59", "0,53", 1.59, 0.53, 1.69},
    {"L196", 10, 30, "5,0", "5,0", 5.0, "1,96", "0,65", 1.96, 0.65, 2.09},
    {"L246", 10, 30, "5,6", "5,6", 5.6, "2,46", "0,82", 2.46, 0.82, 2.62},
    {"L283", 10, 30, "6,0", "6,0", 6.0, "2,83", "0,94", 2.83, 0.94, 3.00},
    {"L335", 15, 30, "8,0", "6,0", 8.0, "3,35", "0,94", 3.35, 0.94, 3.48},
    {"L396", 10, 30, "7,1", "6,0", 7.1, "3,96", "0,94", 3.96, 0.94, 3.91},
    {"L503", 10, 30, "8,0", "6,0", 8.0, "5,03", "0,94", 5.03, 0.94, 4.77},
    {"L636", 10, 30, "9,0", "6,0", 9.0, "6,36", "0,94", 6.36, 0.94, 5.84},
    {"L785", 10, 30, "10,0", "6,0", 10.0, "7,85", "0,94", 7.85, 0.94, 7.03},
}};

// Entry 0 is a blank with zero area, so real bars start at index 1.
const std::array<TBarra, 7> tabelaBarras = {{
    {"", 0.0},
    {"6,3", 0.3117},
    {"8,0", 0.5026},
    {"10,0", 0.7853},
    {"12,5", 1.2271},
    {"16,0", 2.0106},
    {"20,0", 3.1416},
}};

const std::array<const char*, 7> codigoGrupo = {"", "FE", "FI", "QE", "QI", "BE", "BI"};

const std::string textoSemBarras(54, '-');

TListaBarras& TEscolhas::barras(int g) {
    switch (g) {
    case grupoFE:
        return CBarFE;
    case grupoFI:
        return CBarFI;
    case grupoQE:
        return CBarQE;
    case grupoQI:
        return CBarQI;
    case grupoBE:
        return CBarBE;
    // Any value outside the five cases above also lands here.
    default:
        return CBarBI;
    }
}

const TListaBarras& TEscolhas::barras(int g) const {
    return const_cast<TEscolhas*>(this)->barras(g);
}

std::optional<TOpcaoBarrasLida> LerOpcaoBarras(const std::string& texto) {
    if (texto.empty() || texto == textoSemBarras) return std::nullopt;
    const size_t branco = texto.find(' ');
    if (branco == std::string::npos) return std::nullopt;
    const auto n = LerInteiro(std::string_view(texto).substr(0, branco));
    const size_t d = texto.find('d', branco);
    if (!n || d == std::string::npos) return std::nullopt;
    // For "12 d8,0 c=250cm" the quantity is 12, the diameter 8,0 and the length 250. When nothing
    // follows the diameter, the huge count passed to substr is clamped to the end of the text.
    const size_t fimDiametro = texto.find(' ', d);
    const auto diametro = LerNumero(std::string_view(texto).substr(d + 1, fimDiametro - (d + 1)));
    if (!diametro) return std::nullopt;
    TOpcaoBarrasLida lida;
    lida.quantidade = static_cast<int>(*n);
    lida.diametroMm = *diametro;
    // O comprimento vem depois de " c=" até o "c" da unidade; uma opção sem ele ainda
    // tem área, só não tem peso.
    const size_t c = fimDiametro == std::string::npos ? std::string::npos : texto.find(" c=", fimDiametro);
    if (c != std::string::npos) {
        const size_t fim = texto.find('c', c + 3);
        if (const auto L = LerNumero(std::string_view(texto).substr(c + 3, fim - (c + 3))))
            lida.comprimentoCm = *L;
    }
    return lida;
}

double AreaOpcaoBarras(const std::string& texto) {
    const auto lida = LerOpcaoBarras(texto);
    if (!lida) return 0.0;
    // Millimetres become centimetres, so the area is in cm²: 10 bars of 10 mm give 10·π·1²/4 ≈
    // 7.85.
    const double fi = lida->diametroMm / 10.0;
    return lida->quantidade * std::numbers::pi * fi * fi / 4.0;
}

double AreaTela(int indice) {
    return indice >= 0 && indice < static_cast<int>(catalogoTelas.size())
               ? catalogoTelas[static_cast<size_t>(indice)].areaLong
               : 0.0;
}

} // namespace tervo
