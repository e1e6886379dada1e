#pragma once
// Dados da obra do projeto atual (viajam no arquivo .tvo).
#include "telas/Contexto.h"
#include "telas/DialogoEntrada.h"
#include "telas/TFcliente.h"

namespace tervo {

class TFobra : public DialogoEntrada {
    Q_OBJECT
  public:
    explicit TFobra(TContexto& ctx, QWidget* pai = nullptr);

  signals:
    // Confirmado com algum campo mudado, com um projeto já iniciado.
    void salvarHabilitado();

  protected:
    void CarregarCampos(const TProjeto& p) override { campos_.Carregar(p.obra); }
    bool Validar() override { return true; } // texto livre: nada a verificar
    void GravarCampos(TProjeto& p) override { campos_.Gravar(p.obra); }
    bool Alterou(const TProjeto& antes, const TProjeto& depois) const override {
        return !(antes.obra == depois.obra);
    }

  private:
    TContexto& ctx_;
    CamposRegistro<TObra> campos_; // Edit1..Edit7 e Memo1
};

} // namespace tervo
