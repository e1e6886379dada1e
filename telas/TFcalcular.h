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
    // O aviso em vermelho abaixo do resultado (vazio: nenhum): o que o engenheiro precisa
    // ver ao fim do cálculo mesmo quando ele terminou, como verificações que não atendem.
    void DefinirAviso(const QString& aviso);
    QString aviso() const;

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
    QLabel* PAviso;
    QPushButton* Bvoltar;
    bool emExecucao_ = false;
};

} // namespace tervo
