#pragma once
// Diálogo "Sobrecarga": pressões do solo e da água e a sobrecarga na superfície. Edita também a
// inclinação da terraplenagem do diálogo de solo (a pergunta dos veículos), numa cópia de
// trabalho que só chega ao projeto com classe 30 ou 45 confirmada.
#include <string>

#include "telas/Contexto.h"
#include "telas/DialogoEntrada.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tervo {

class TFsobrecarga : public DialogoEntrada {
    Q_OBJECT
  public:
    explicit TFsobrecarga(TContexto& ctx, QWidget* pai = nullptr);

    // Nome do arquivo da figura da situação ("sit4r.bmp" para solo e água externa com veículo).
    static QString NomeFiguraSobrecarga(bool aguaInterna, bool aguaExterna,
                                        const std::string& tipoSobrecarga);
    void AtualizarFiguraSobrecarga();

    // Inclinação da terraplenagem como o diálogo a tem agora (pode ter virado "5").
    const std::string& inclinacaoTrabalho() const { return iTrabalho_; }

  protected:
    void CarregarCampos(const TProjeto& p) override;
    bool Validar() override;
    void GravarCampos(TProjeto& p) override;
    bool Alterou(const TProjeto& antes, const TProjeto& depois) const override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

  private:
    void CheckClick();
    void OpcaoClick(int opcao);
    void MostrarPainel(int opcao);
    std::string TipoSelecionado() const;
    bool PodeFocar() const;

    TContexto& ctx_;
    std::string iTrabalho_;
    QGroupBox* grupoPressoes_;
    QCheckBox *Check1, *Check2, *Check3;
    QRadioButton* Radio[6]; // 1..5
    QFrame* P[6];           // 1..5
    QLineEdit* E1;
    QLineEdit* Edv;
    QLabel* Ldv;
    QLabel* Image1;
};

} // namespace tervo
