#pragma once
// Dados do projetista: configuração do usuário (config/Projetista.ini, gravado ao sair).
#include "telas/Contexto.h"
#include "telas/DialogoEntrada.h"
#include "telas/TFcliente.h"

namespace tervo {

// O protocolo dos diálogos de entrada serve aqui com o registro das configurações no lugar
// do projeto: os campos carregam de ctx.cfg e só voltam a ele numa confirmação, de modo que
// restaurar é recarregar de ctx.cfg.
class TFprojetista : public DialogoEntrada {
    Q_OBJECT
  public:
    explicit TFprojetista(TContexto& ctx, QWidget* pai = nullptr);

  protected:
    void CarregarCampos(const TProjeto&) override { campos_.Carregar(ctx_.cfg.projetista); }
    bool Validar() override { return ValidarTamanhos(campos_); }
    void GravarCampos(TProjeto&) override { campos_.Gravar(ctx_.cfg.projetista); }
    bool Alterou(const TProjeto&, const TProjeto&) const override { return false; }

  private:
    TContexto& ctx_;
    CamposContato campos_;
};

} // namespace tervo
