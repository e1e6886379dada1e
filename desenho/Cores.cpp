/*
 * Supplies the default colour table, indexed by slot 1 to 11 with entry 0 left at zero, and maps a
 * load case number to a slot of that table.
 */
#include "desenho/Cores.h"

namespace tervo {

TCores CoresPadrao() {
    TCores c{};
    c[corFundo] = CorRGB(254, 254, 254);
    c[corSecao] = CorRGB(255, 0, 0);
    c[corCombinacao1] = CorRGB(0, 128, 128);
    c[corElementos] = CorRGB(0, 0, 128);
    c[corApoio] = CorRGB(0, 255, 0);
    c[corIcamento] = CorRGB(255, 0, 255);
    c[corTextos] = CorRGB(1, 1, 1);
    c[corSombra] = CorRGB(192, 192, 192);
    c[corSolo] = CorRGB(128, 128, 0);
    c[corAgua] = CorRGB(0, 255, 255);
    c[corCombinacao2] = CorRGB(0, 0, 255);
    return c;
}

int SlotDoCaso(int caso) {
    switch (caso) {
    case 1:
        return corIcamento;
    case 2:
        return corCombinacao1;
    // Every other number lands here, so case 4 shares the colour of case 3.
    default:
        return corCombinacao2;
    }
}

} // namespace tervo
