#pragma once
// Janela de abertura: logotipos, títulos, mensagem de carga, barra de progresso e versão.
#include <QStringList>
#include <QWidget>
#include <memory>

#include "telas/Contexto.h"

class QLabel;
class QProgressBar;

namespace tervo {

class TFprincipal;

class TFsplash : public QWidget {
    Q_OBJECT
  public:
    // Captura a pasta de trabalho em ctx.pastaInicial.
    explicit TFsplash(TContexto& ctx, QWidget* pai = nullptr);

    void DefinirVersao(const QString& versao);
    // Um passo da carga: mensagem vazia (50 ms), a mensagem (150 ms), barra + 5.
    void Passo(const QString& mensagem);
    // Fim: barra em 100, "INICIALIZAÇÃO ... COMPLETADA!!!" por meio segundo.
    void Concluir();

    int progresso() const;
    QString mensagem() const;
    // Todas as mensagens mostradas, em ordem (para conferir a sequência).
    const QStringList& historico() const { return historico_; }

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void MostrarMensagem(const QString& texto, int pausaMs);

    TContexto& ctx_;
    QLabel *Image2, *Image3, *Image4;
    QLabel* Label4;
    QLabel* Label5;
    QProgressBar* ProgressBar1;
    QStringList historico_;
};

// A sequência de partida: a abertura mostra os vinte passos enquanto a janela principal e
// cada diálogo são criados, na ordem de carga. Devolve a janela principal (ainda oculta).
std::unique_ptr<TFprincipal> ExecutarPartida(TContexto& ctx, TFsplash& splash);

} // namespace tervo
