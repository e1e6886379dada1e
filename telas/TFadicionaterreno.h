#pragma once
// Diálogo "Adicionar Terreno": acrescenta um solo ao fim da lista de solos das configurações.
// Não segue o protocolo dos diálogos de entrada: ao aparecer esvazia os campos.
#include <QDialog>

#include "telas/Contexto.h"

class QLineEdit;

namespace tervo {

class TFadicionaterreno : public QDialog {
    Q_OBJECT
  public:
    explicit TFadicionaterreno(TContexto& ctx, QWidget* pai = nullptr);

    int confirmado = 0;

  signals:
    // Um solo foi acrescentado ao fim de ctx.cfg.solos.
    void soloAdicionado();

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;
    void done(int r) override;

  private:
    bool Validar();
    bool Recusar(const QString& mensagem, QLineEdit* campo);
    void Esvaziar();

    TContexto& ctx_;
    QLineEdit *Edit1, *Edit2, *Edit3;
};

} // namespace tervo
