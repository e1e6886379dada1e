#pragma once
// "Custo da(s) Peça(s)": consumo de concreto e aço, taxa de aço e custo das peças para a
// armadura escolhida no resumo. Os quatro preços/quantidade pertencem ao projeto.
#include "telas/Contexto.h"
#include "telas/DialogoEntrada.h"

class QLabel;
class QLineEdit;

namespace tervo {

class TFcusto : public DialogoEntrada {
    Q_OBJECT
  public:
    explicit TFcusto(TContexto& ctx, QWidget* pai = nullptr);

    // Valida os quatro campos, reescreve-os com duas casas e mostra os quatro resultados.
    // false (com a mensagem mostrada e o foco no campo) quando um campo é recusado.
    bool CalcularCusto();

  signals:
    // Fechado com "Voltar" (ou Alt+F4) com algum dos quatro textos mudado.
    void salvarHabilitado();

  protected:
    void showEvent(QShowEvent* e) override;
    void CarregarCampos(const TProjeto& p) override;
    bool Validar() override;
    void GravarCampos(TProjeto& p) override;
    bool Alterou(const TProjeto& antes, const TProjeto& depois) const override;

  private:
    // O projeto atual com os quatro textos que os campos mostram.
    TProjeto ComCampos() const;
    void MostrarTextos(const TProjeto& p);

    TContexto& ctx_;
    QLineEdit* edit_[5]{}; // Edit1..Edit4
    QLabel* comprimento_ = nullptr;
    QLabel* resultado_[4]{};
};

} // namespace tervo
