#pragma once
// Diálogo "Adicionar Terreno": acrescenta um solo ao fim da lista de solos das configurações.
// Fecha como os diálogos de entrada, mas não edita o projeto: ao aparecer esvazia os campos.
#include "telas/Contexto.h"
#include "telas/DialogoEntrada.h"

class QLineEdit;

namespace tervo {

class TFadicionaterreno : public DialogoConfirmavel {
    Q_OBJECT
  public:
    explicit TFadicionaterreno(TContexto& ctx, QWidget* pai = nullptr);

  signals:
    // Um solo foi acrescentado ao fim de ctx.cfg.solos.
    void soloAdicionado();

  protected:
    void showEvent(QShowEvent* e) override;
    void aoMostrar() override;
    bool aoFechar(bool confirmou) override;
    void aposFechar(bool confirmou) override;

  private:
    bool Validar();
    bool Recusar(const QString& mensagem, QLineEdit* campo);
    void Esvaziar();

    TContexto& ctx_;
    QLineEdit *nomeSolo_, *pesoEspecifico_, *anguloAtrito_;
};

} // namespace tervo
