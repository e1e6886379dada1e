#pragma once
// Diálogo "Solo": o solo de aterro da lista de solos, com ka e ko, e o tipo de terraplenagem.
// Acrescentar e remover solos age na lista das configurações na hora; Cancela devolve a
// lista e o projeto como estavam na abertura.
#include "telas/Contexto.h"
#include "telas/DialogoEntrada.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace tervo {

class TFadicionaterreno;

class TFinstalacao : public DialogoEntrada {
    Q_OBJECT
  public:
    explicit TFinstalacao(TContexto& ctx, QWidget* pai = nullptr);

    // Seleciona o solo n (a partir de 1) da lista: nome, peso, ângulo, ka e ko nos campos
    // do diálogo aberto. O projeto muda só na confirmação; para escrever direto no projeto
    // (Novo, leitura de arquivo) use tervo::SelecionarSolo de calculo/Projeto.h.
    void SelecionarSolo(int n);
    // Refaz a lista de Combo1 a partir de ctx.cfg.solos.
    void PreencherSolos();

    TFadicionaterreno* adicionarTerreno() const { return adicionar_; }

  protected:
    void CarregarCampos(const TProjeto& p) override;
    bool Validar() override;
    void GravarCampos(TProjeto& p) override;
    void aoMostrar() override;
    bool aoFechar(bool confirmou) override;

  private:
    void EscolherAterroHorizontal();
    void EscolherAterroInclinado();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SoloAdicionado();
    void MostrarFigura(const QString& nome);
    bool PodeFocar() const;

    TContexto& ctx_;
    // A lista de solos e o projeto da abertura: o que Cancela devolve.
    std::vector<TSolo> solosAoAbrir_;
    TProjeto projetoAoAbrir_;
    TFadicionaterreno* adicionar_;
    QComboBox* Combo1;
    QLineEdit *EgamaS, *Efi, *Eka, *Eko;
    QToolButton *SpeedButton2, *SpeedButton3;
    QRadioButton *aterroHorizontal_, *aterroInclinado_;
    QLineEdit* Einc;
    QLabel* Linc;
    QLabel* Image1;
};

} // namespace tervo
