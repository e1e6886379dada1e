#pragma once
// As onze cores dos desenhos (config/Cores.ini, gravado ao sair).
#include <QColor>
#include <array>

#include "telas/Contexto.h"
#include "telas/DialogoEntrada.h"

class QFrame;

namespace tervo {

// Branco puro nunca vira cor de quadro: o fundo branco se confundiria com "sem cor".
TCor CorDoQuadro(const QColor& escolhida);

// Mesmo arranjo do projetista: os quadros carregam de ctx.cfg.cores e só voltam a ele numa
// confirmação com alguma cor mudada.
class TFcores : public DialogoEntrada {
    Q_OBJECT
  public:
    explicit TFcores(TContexto& ctx, QWidget* pai = nullptr);

    // Cor que o quadro P<slot> mostra agora.
    TCor corMostrada(int slot) const { return cores_[static_cast<size_t>(slot)]; }

  signals:
    // As cores novas já estão em ctx.cfg.cores: aplicar e redesenhar.
    void coresAlteradas();

  protected:
    void CarregarCampos(const TProjeto&) override { MostrarCores(ctx_.cfg.cores); }
    bool Validar() override { return true; }
    void GravarCampos(TProjeto&) override;
    bool Alterou(const TProjeto&, const TProjeto&) const override { return false; }
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    void MostrarCores(const TCores& cores);
    void EscolherCor(int slot);

    TContexto& ctx_;
    TCores cores_{};
    std::array<QFrame*, 12> quadro_{}; // P1..P11
    // O diálogo de cor abre na última cor escolhida nele.
    QColor ultimaEscolhida_;
};

} // namespace tervo
