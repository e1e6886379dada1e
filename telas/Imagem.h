#pragma once
// Uma imagem de desenho numa janela (Image1, Image2, Image3, ime, Imb, Imd). Guarda quem
// gera o desenho para o tamanho atual, de modo que a figura acompanha o painel quando a
// janela muda de tamanho; sem gerador a imagem está limpa (transparente, o fundo aparece).
#include <QImage>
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

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    Gerador gerador_;
    TDesenho desenho_;
};

} // namespace tervo
