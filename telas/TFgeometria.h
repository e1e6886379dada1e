#pragma once
// Diálogo "Geometria": dimensões da seção transversal, seção constante ou variável e
// comprimento longitudinal da peça.
#include "calculo/Validacao.h"
#include "telas/Contexto.h"
#include "telas/DialogoEntrada.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tervo {

class TVistaEsboco;

class TFgeometria : public DialogoEntrada {
    Q_OBJECT
  public:
    explicit TFgeometria(TContexto& ctx, QWidget* pai = nullptr);

    // Figura da seção conforme a opção marcada (scon.bmp ou svar.bmp; sem figura, vazio).
    void CarregarFigura();
    // Refaz o esboço com as cotas a partir do que os campos mostram agora; o projeto não muda.
    void AtualizarEsboco();

  protected:
    void CarregarCampos(const TProjeto& p) override;
    bool Validar() override;
    void GravarCampos(TProjeto& p) override;
    // O que pede nova malha: a primeira geometria do projeto, uma opção trocada ou um
    // texto de dimensão diferente do que o diálogo mostrava ao abrir.
    bool Alterou(const TProjeto& antes, const TProjeto& depois) const override;

  private:
    void EscolherSecaoConstante();
    void EscolherSecaoVariavel();
    void EscolherComprimento();
    void AjustarSecao();
    void AjustarComprimento(bool focar);
    bool PodeFocar() const;
    // O projeto com os textos e opções que o diálogo mostra agora.
    TProjeto ProjetoDosCampos() const;
    QLineEdit* CampoDe(TCampoEntrada campo) const;

    TContexto& ctx_;
    QLineEdit *Ebl, *Ehl, *Emh, *Eep, *Emv, *Eeb, *Elargcan;
    QLabel *Lbl, *Lhl, *Lmh, *Lep, *Lmv, *Leb, *Llargcan;
    QRadioButton *secaoConstante_, *secaoVariavel_, *comprimento100_, *comprimento150_, *comprimentoUsuario_;
    QLabel* Image1;
    TVistaEsboco* Esboco;
    QLabel* Lesboco;

    // Valores da última validação aprovada (cm e m), usados na gravação.
    TGeometriaCm secaoValidada_;
    double blM_ = 0, hlM_ = 0, lM_ = 0;
    bool remalhar_ = false;
};

} // namespace tervo
