#pragma once
// A área dos diagramas de resultados, a mesma na janela principal (Pmeio) e no diálogo de
// içamento: a imagem grande Image3 (o painel inteiro), o título PTitulo (QLabel, negrito,
// cor "Textos e cotas") e os três painéis das barras Pe (imagem ime, coluna de 100 × 240),
// Pb (Imb, 240 × 100) e Pd (Imd, 100 × 240), normalmente ocultos.
//
// A janela principal mostra os casos em serviço (2 .. nCasos) com 40 pixels ou, escolhido
// "Içamento" (no alto à esquerda ou no menu Gráficos), o caso de içamento na sua própria
// escala, também de 40 pixels; o diálogo de içamento mostra o caso 1 com 34 pixels nos
// deslocamentos (e o deslocamento horizontal) e 30 nos esforços. As cores vêm de
// ctx.cfg.cores, lidas a cada desenho.
//
// Os painéis das paredes se alargam para os dois lados (até `folgaParede` pixels, sem passar
// do vão até a base) e o da base para cima e para baixo (até `folgaBase`), com os eixos no
// mesmo lugar: os valores escritos cabem numa linha ao lado do diagrama.
#include <QFrame>
#include <QString>
#include <vector>

#include "desenho/Desenho.h"
#include "telas/Contexto.h"

class QAction;
class QActionGroup;
class QLabel;
class QRadioButton;

namespace tervo {

class TImagem;

enum class TJanelaDiagramas { principal, icamento };

// O que o painel mostra agora.
enum class TDiagramaAtual { nenhum, deslocamentos, normal, cortante, momento };

class TPainelDiagramas : public QFrame {
    Q_OBJECT
  public:
    // Nome de objeto padrão "Pmeio".
    TPainelDiagramas(TContexto& ctx, TJanelaDiagramas janela, QWidget* pai = nullptr);

    // Como em InvalidarResultados: limpa Image3, ime, Imb e Imd, oculta Pe, Pb e Pd e
    // esvazia o título.
    void Limpar();
    // "DESLOCAMENTOS": oculta os painéis das barras, limpa as quatro imagens e desenha a deformada.
    void MostrarDeslocamentos();
    // "FORÇA NORMAL", "FORÇA CORTANTE" ou "MOMENTO FLETOR": mostra os três painéis e
    // desenha a grandeza.
    void MostrarEsforcos(TGrandeza g);
    // Desenha de novo o que está mostrado (depois de mudar as cores); o fundo e o título
    // também tomam as cores atuais.
    void Redesenhar();
    // Aplica só as cores de fundo e do título.
    void AplicarCores();

    // Texto de estado do painel (o caption do Pmeio: "Falha no processamento"), centrado,
    // na cor dos textos.
    void DefinirTextoEstado(const QString& texto);
    QString textoEstado() const { return textoEstado_; }

    // A marca em vermelho logo abaixo do título, enquanto ele está à vista ("NÃO ATENDE: ..."
    // ou as verificações da norma que não atendem); vazia: nenhuma. Sobrevive a Limpar e à
    // troca de diagrama: quem a põe e tira é quem sabe se os resultados atendem.
    void DefinirMarca(const QString& marca);
    QString marca() const;
    QLabel* rotuloMarca() const { return marca_; }
    // "Valores por metro de canal", à vista com os diagramas de esforços.
    QLabel* rotuloPorMetro() const { return porMetro_; }

    // Posições dos painéis das barras e do título a partir do tamanho atual.
    void AjustarLayout();

    TDiagramaAtual atual() const { return atual_; }
    // Os casos desenhados agora: na janela principal os em serviço ou o içamento.
    std::vector<int> casos() const;
    // Janela principal: mostra o caso de içamento (verdadeiro) ou os em serviço, e redesenha
    // o diagrama que está à vista.
    void MostrarIcamento(bool icamento);
    bool mostrandoIcamento() const { return icamento_; }
    // A escolha como itens de menu ("Combinações", "Içamento"; exclusivos), para o menu
    // Gráficos da janela principal; vazia no diálogo de içamento.
    QList<QAction*> acoesCasos() const;
    // Os botões da escolha no painel (nulos no diálogo de içamento).
    QRadioButton* botaoCombinacoes() const { return botaoCombinacoes_; }
    QRadioButton* botaoIcamento() const { return botaoIcamento_; }
    // Quanto os painéis das paredes se alargam para cada lado, e o da base para cima e para
    // baixo (menos, sem lugar para isso no painel).
    static constexpr int folgaParede = 40, folgaBase = 20;
    int folgaAtual() const;
    int folgaBaseAtual() const;
    double escalaDeslocamento() const;
    double escalaEsforco() const;

    TImagem* image3() const { return image3_; }
    // A legenda dos casos mostrados, no canto de baixo à esquerda.
    TImagem* legenda() const { return legenda_; }
    // O texto da barra de estado para um ponto de uma imagem do painel (vazio longe dos
    // elementos): os valores de cada caso no nó sob o ponto.
    QString ValorNoPonto(const TImagem* imagem, QPoint ponto) const;
    TImagem* ime() const { return ime_; }
    TImagem* imb() const { return imb_; }
    TImagem* imd() const { return imd_; }
    QLabel* titulo() const { return titulo_; }
    QFrame* pe() const { return pe_; }
    QFrame* pb() const { return pb_; }
    QFrame* pd() const { return pd_; }

  signals:
    // O mouse passou sobre um elemento (texto dos valores) ou saiu dele (texto vazio).
    void valorSobMouse(const QString& texto);
    // "Exportar imagem..." no menu do botão direito de qualquer imagem do painel: quem mostra
    // o painel exporta a figura inteira (ExportarImagem).
    void exportarPedido();

  protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    void DefinirTitulo(const QString& texto);
    void DesenharEsforcosAtuais(TGrandeza g);
    void DesenharLegendaAtual();
    // A escolha dos casos fica à vista (e habilitada no menu) enquanto há um diagrama.
    void AtualizarEscolha();

    TContexto& ctx_;
    TJanelaDiagramas janela_;
    TDiagramaAtual atual_ = TDiagramaAtual::nenhum;
    bool icamento_ = false;
    // Muda a cada desenho pedido: os três diagramas de esforços saem de um cálculo só, guardado
    // para o tamanho e a geração atuais.
    int geracao_ = 0;
    QWidget* escolha_ = nullptr;
    QRadioButton* botaoCombinacoes_ = nullptr;
    QRadioButton* botaoIcamento_ = nullptr;
    QActionGroup* grupoAcoes_ = nullptr;
    QAction* acaoCombinacoes_ = nullptr;
    QAction* acaoIcamento_ = nullptr;
    QString textoEstado_;
    TImagem* image3_ = nullptr;
    TImagem* ime_ = nullptr;
    TImagem* imb_ = nullptr;
    TImagem* imd_ = nullptr;
    TImagem* legenda_ = nullptr;
    QLabel* titulo_ = nullptr;
    QLabel* marca_ = nullptr;
    QLabel* porMetro_ = nullptr;
    QFrame* pe_ = nullptr;
    QFrame* pb_ = nullptr;
    QFrame* pd_ = nullptr;
};

} // namespace tervo
