#pragma once
// Janela do programador: as grades de diagnóstico que o cálculo preenche ao fim de cada
// execução. Só se chega a ela pelo botão invisível da barra de ferramentas.
#include <QDialog>

#include "calculo/Calculo.h"
#include "telas/Contexto.h"

class QLineEdit;
class QTableWidget;

namespace tervo {

class TFprogramador : public QDialog {
    Q_OBJECT
  public:
    explicit TFprogramador(TContexto& ctx, QWidget* pai = nullptr);

    void Preencher(const TDiagnostico& d);

  private:
    TContexto& ctx_;
    QTableWidget *Gnos, *Gelementos, *Gesforcos, *Greacoes, *Ginfluencias, *Gveiculo;
    QLineEdit* Eiteracoes;
    QLineEdit* Eresiduo;
    QLineEdit* Ean[6]{};
};

} // namespace tervo
