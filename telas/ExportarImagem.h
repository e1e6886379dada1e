#pragma once
// "Exportar imagem...": a figura de uma área de desenho (o painel dos diagramas, uma imagem da
// seção) em PNG ou SVG, num tamanho escolhido. Sai a figura inteira como a janela a compõe (o
// fundo, cada imagem à vista no seu lugar e os textos por cima), sem a aproximação da vista.
#include <QColor>
#include <QSize>
#include <QString>
#include <string>

class QPainter;
class QWidget;

namespace tervo {

struct TContexto;

// Pinta a figura de `raiz` no tamanho dela, com a origem no ponto atual do pintor.
void PintarFigura(QPainter& pintor, const QWidget* raiz, QColor fundo);

// Os bytes da figura em `tamanho` pixels (PNG) ou com esse tamanho nominal (SVG): a figura
// cresce por igual até caber e fica centrada; o que sobra leva o fundo.
std::string GerarImagem(const QWidget* raiz, QColor fundo, QSize tamanho, bool svg);

// Pede o tamanho (começa no da janela) e o nome; a extensão escolhe o formato (.png ou .svg,
// .png quando não há). Grava pelo caminho atômico. Devolve true se gravou.
bool ExportarImagem(QWidget* pai, TContexto& ctx, const QWidget* raiz, QColor fundo, const QString& pasta,
                    const QString& nomeProjeto);

} // namespace tervo
