#pragma once
// A prancha de armação pintada com QPainter, em milímetros do papel: as mesmas linhas,
// poligonais, cotas, pontos e textos que o DXF grava, na escala da folha.
#include <QPainter>

#include "desenho/Armacao.h"

namespace tervo {

// Pinta a folha inteira com o canto superior esquerdo do papel no ponto atual do pintor;
// `pixelsPorMm` é a resolução do dispositivo. Cada texto cabe na caixa que o desenho supôs
// para ele (a largura é comprimida quando a fonte real é mais larga).
void PintarPrancha(QPainter& pintor, const TDesenhoArmacao& d, double pixelsPorMm);

} // namespace tervo
