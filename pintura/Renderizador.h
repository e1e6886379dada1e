#pragma once
// O único pintor dos desenhos: percorre as primitivas de um TDesenho com QPainter. A
// janela principal, o diálogo de içamento e o relatório usam o mesmo código.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include "desenho/Desenho.h"

namespace tervo {

// TCor (B·65536 + G·256 + R) como QColor opaca.
QColor ParaQColor(TCor cor);

// A fonte dos desenhos (DejaVu Sans, corpo em pixels), para métricas estáveis em qualquer máquina.
QFont FonteDesenho(int tamanhoPixels = tamanhoTextoDesenho, bool negrito = false);

// Pinta o desenho com a origem no ponto atual do pintor (o chamador translada ou escala
// para pôr a figura numa página). Não pinta fundo: o que está por trás continua visível.
void PintarDesenho(QPainter& pintor, const TDesenho& desenho);

// Imagem ARGB do tamanho do desenho, fundo transparente, com o desenho pintado.
QImage RenderizarDesenho(const TDesenho& desenho);

} // namespace tervo
