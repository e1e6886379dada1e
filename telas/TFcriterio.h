#pragma once
// Diálogo "Critério de Projeto": comprimento máximo dos elementos, módulo de reação do solo,
// materiais, coeficientes de ponderação, armadura e fissuração, e os critérios da verificação
// complementar pela NBR 6118 e o modo do dimensionamento (pelos critérios do programa ou pela
// NBR 6118, com a espessura máxima, o passo e as classes de concreto que a busca pode adotar).
#include "telas/Contexto.h"
#include "telas/DialogoEntrada.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace tervo {

class TFcriterio : public DialogoEntrada {
    Q_OBJECT
  public:
    explicit TFcriterio(TContexto& ctx, QWidget* pai = nullptr);

  protected:
    void CarregarCampos(const TProjeto& p) override;
    bool Validar() override;
    void GravarCampos(TProjeto& p) override;

  private:
    void ScrollBar1Change(int posicao);
    void OpcaoModuloClick(TModuloReacao opcao);
    void AlternarEcAutomatico();
    bool PodeFocar() const;
    TModuloReacao OpcaoModulo() const;
    std::string EspessuraMaximaTexto() const;
    std::string PassoEspessuraTexto() const;

    TContexto& ctx_;
    QScrollBar* ScrollBar1;
    QLabel* Panel1;
    QLineEdit* Ecef;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QLineEdit* EapoB;
    QLineEdit *EgamaC, *Efck, *Eela, *EgamaY;
    QCheckBox* EcAutomatico_;
    QLineEdit *Epp, *ELUso, *ELUcm, *ELUag;
    QLineEdit *EcoefC, *EcoefA;
    QLineEdit *Ecbr, *Eancoragem_;
    QLineEdit *Eab, *Eac;
    QLineEdit* Edabliu;
    // Verificação complementar (NBR 6118)
    QLineEdit *EpsiCarga, *EpsiAgua, *EdeltaC;
    QComboBox *EsuperficieFio, *Ecaa, *Epasso;
    // Dimensionamento: pelos critérios do programa ou pela NBR 6118 (busca de telas e barras)
    QComboBox* Edimensionamento;
    QLineEdit *EespessuraMaxima, *EpassoEspessura, *EclassesConcreto;
};

} // namespace tervo
