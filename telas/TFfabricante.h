#pragma once
// Dados do fabricante e o seu logotipo: configuração do usuário (config/Fabricante.ini e
// figuras/logf.bmp, gravados ao sair).
#include <QImage>

#include "telas/Contexto.h"
#include "telas/DialogoEntrada.h"
#include "telas/TFcliente.h"

class QCheckBox;
class QLabel;

namespace tervo {

// Como o do projetista: carrega de ctx.cfg/ctx.logoFabricante e só grava neles numa
// confirmação; o logotipo e CB1 seguem o mesmo caminho.
class TFfabricante : public DialogoEntrada {
    Q_OBJECT
  public:
    explicit TFfabricante(TContexto& ctx, QWidget* pai = nullptr);

    // O logotipo que o diálogo mostra (ainda não confirmado).
    const QImage& logoMostrado() const { return logo_; }

  protected:
    void CarregarCampos(const TProjeto&) override;
    bool Validar() override { return ValidarTamanhos(campos_); }
    void GravarCampos(TProjeto&) override;
    bool Alterou(const TProjeto&, const TProjeto&) const override { return false; }

  private:
    void CarregarLogotipo();
    void LimparDados();
    void MostrarLogo(const QImage& logo);

    TContexto& ctx_;
    CamposContato campos_;
    QCheckBox* cb1_ = nullptr;
    QLabel* imagem_ = nullptr;
    QImage logo_;
};

} // namespace tervo
