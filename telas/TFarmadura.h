#pragma once
// Diálogo "Içamento": forma de içamento, coeficiente de impacto, pontos de içamento e fcj, e
// a área dos diagramas do caso de içamento (caso 1), habilitada pela janela principal
// depois de um cálculo bem-sucedido.
#include "desenho/Desenho.h"
#include "telas/Contexto.h"
#include "telas/DialogoEntrada.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace tervo {

class TPainelDiagramas;

class TFarmadura : public DialogoEntrada {
    Q_OBJECT
  public:
    explicit TFarmadura(TContexto& ctx, QWidget* pai = nullptr);

    // Resultados invalidados (e Novo): o aviso "Ainda não foram gerados os resultados"
    // volta, título e imagens limpos, painéis das barras ocultos, botões desabilitados e soltos.
    void InvalidarResultados();
    // Cálculo bem-sucedido: some o aviso, os quatro botões habilitados, Bdes pressionado
    // com a deformada desenhada.
    void HabilitarResultados();
    // Os diagramas do caso 1, como os botões Bdes, Bnor, Bcor e Bmom.
    void DesenharDeslocamentos();
    void DesenharNormal();
    void DesenharCortante();
    void DesenharMomento();
    // Cor de fundo nos painéis de desenho e no aviso; cor dos textos na letra do aviso.
    void AplicarCores();

    TPainelDiagramas* painel() const { return Pmeio; }

  protected:
    void CarregarCampos(const TProjeto& p) override;
    bool Validar() override;
    void GravarCampos(TProjeto& p) override;
    void showEvent(QShowEvent* e) override;

  private:
    void EscolherIcamentoVertical();
    void EscolherIcamentoInclinado();
    void AjustarForma(bool inclinado);
    void DesenharEsforcos(TGrandeza g, QToolButton* botao);
    void MostrarFigura(const QString& nome);

    TContexto& ctx_;
    QRadioButton *icamentoVertical_, *icamentoInclinado_;
    QLineEdit* Einc;
    QLabel *Linc, *Lsim;
    QLineEdit* EcoefI;
    QComboBox* Combo1;
    QLineEdit* Efcj;
    QLabel* Image1;
    TPainelDiagramas* Pmeio;
    QLabel* Pinformacao;
    QToolButton *Bdes, *Bnor, *Bcor, *Bmom;
    QButtonGroup* botoes_;
};

} // namespace tervo
