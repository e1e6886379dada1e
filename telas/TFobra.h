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
    void CarregarCampos(const TProjeto& p) override;
    // Os textos da obra cabem cada um numa linha do arquivo; a revisão dos documentos tem
    // regra (calculo/Validacao.h).
    bool Validar() override;
    void GravarCampos(TProjeto& p) override;
    bool Alterou(const TProjeto& antes, const TProjeto& depois) const override {
        return !(antes.obra == depois.obra) || antes.revisao != depois.revisao ||
               antes.descricaoRevisao != depois.descricaoRevisao;
    }

  private:
    TContexto& ctx_;
    CamposRegistro<TObra> campos_;   // Edit1..Edit7 e Memo1
    QLineEdit* revisao_ = nullptr;   // Erevisao: o "R0" do código dos documentos
    QLineEdit* descricao_ = nullptr; // EdescricaoRevisao: a linha da tabela de revisões
};

} // namespace tervo
