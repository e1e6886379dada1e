#pragma once
// Uma imagem de desenho numa janela (Image1, Image2, Image3, ime, Imb, Imd). Guarda quem
// gera o desenho para o tamanho atual, de modo que a figura acompanha o painel quando a
// janela muda de tamanho; sem gerador a imagem está limpa (transparente, o fundo aparece).
//
// A vista se aproxima com a roda do mouse (em torno do ponto sob ele), anda arrastando com o
// botão esquerdo e volta ao todo com um duplo clique; o botão direito oferece "Exportar
// imagem...". A vista não muda o desenho: só como ele aparece.
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <functional>

#include "desenho/Desenho.h"

namespace tervo {

class TImagem : public QWidget {
    Q_OBJECT
  public:
    // Gera o desenho para uma imagem de largura × altura pixels.
    using Gerador = std::function<TDesenho(int largura, int altura)>;

    explicit TImagem(QWidget* pai = nullptr);

    // Guarda o gerador e desenha já, no tamanho atual; volta a desenhar a cada redimensionamento.
    void Desenhar(Gerador gerador);
    // Limpa: esquece o gerador e fica transparente.
    void Limpar();
    // Gera de novo com o mesmo gerador (as cores ou o modelo mudaram).
    void Redesenhar();

    bool limpa() const { return !gerador_; }
    // O último desenho gerado (vazio quando limpa).
    const TDesenho& desenho() const { return desenho_; }
    // A imagem pintada, do tamanho do widget, fundo transparente.
    QImage imagem() const;

    // A vista: aproximação (1 = o desenho inteiro, até `zoomMaximo`) e o deslocamento em
    // pixels da janela. Um ponto da janela vai para o desenho com ParaDesenho.
    static constexpr double zoomMaximo = 16.0;
    double zoom() const { return zoom_; }
    QPointF origem() const { return origem_; }
    QPoint ParaDesenho(QPoint pontoJanela) const;
    // Aproxima (fator > 1) ou afasta mantendo `centro` (pixels da janela) parado.
    void Aproximar(double fator, QPointF centro);
    void VerTudo();

  signals:
    // O usuário pediu "Exportar imagem..." no menu do botão direito.
    void exportarPedido();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

  private:
    // Mantém o desenho cobrindo a janela (sem fundo vazio de um lado só).
    void LimitarOrigem();

    Gerador gerador_;
    TDesenho desenho_;
    double zoom_ = 1.0;
    QPointF origem_;
    bool arrastando_ = false;
    QPointF ultimoPonto_;
};

} // namespace tervo
