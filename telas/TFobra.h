#pragma once
// Dados da obra do projeto atual (viajam no arquivo .tvo).
#include <QDialog>

#include "telas/Contexto.h"
#include "telas/DialogoEntrada.h"

class QLineEdit;
class QPlainTextEdit;

namespace tervo {

class TFobra : public DialogoEntrada {
    Q_OBJECT
  public:
    explicit TFobra(TContexto& ctx, QWidget* pai = nullptr);

  signals:
    // Confirmado com algum campo mudado, com um projeto já iniciado.
    void salvarHabilitado();

  protected:
    void CarregarCampos(const TProjeto& p) override;
    bool Validar() override { return true; } // texto livre: nada a verificar
    void GravarCampos(TProjeto& p) override;
    bool Alterou(const TProjeto& antes, const TProjeto& depois) const override {
        return !(antes.obra == depois.obra);
    }

  private:
    TContexto& ctx_;
    QLineEdit* edit_[8]{}; // Edit1..Edit7
    QPlainTextEdit* memo_ = nullptr;
};

} // namespace tervo
