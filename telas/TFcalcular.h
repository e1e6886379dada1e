#pragma once
// Janela de progresso do cálculo: título, lista de mensagens, resultado e "Voltar".
#include <QDialog>
#include <QStringList>

#include "arquivos/Configuracoes.h"
#include "calculo/Progresso.h"
#include "telas/Contexto.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tervo {

class TFcalcular : public QDialog, public Progresso {
    Q_OBJECT
  public:
    explicit TFcalcular(TContexto& ctx, QWidget* pai = nullptr);

    // Progresso: acrescenta a linha e redesenha; a pausa passa pela Interacao.
    void mensagem(std::string_view texto) override;
    void atualizar() override;
    void pausar(int ms) override;

    // Começo de uma execução normal: lista vazia, título, "Voltar" desabilitado.
    void Iniciar();
    // Fim da execução: texto do resultado, "Voltar" habilitado (e focado, se pedido).
    void Terminar(const QString& resultado, bool focarVoltar);
    // Limpa a lista (execução silenciosa: a janela fica escondida).
    void LimparMensagens();

    void AplicarCores(const TCores& cores);
    QStringList Mensagens() const;
    bool emExecucao() const { return emExecucao_; }

  signals:
    // "Voltar" ou Alt+F4 depois do fim: a janela principal volta a ser usável.
    void fechada();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    TContexto& ctx_;
    QLabel* PTitulo;
    QListWidget* Memo1;
    QLabel* PStatus;
    QPushButton* Bvoltar;
    bool emExecucao_ = false;
};

} // namespace tervo
