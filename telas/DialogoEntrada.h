#pragma once
// O protocolo dos diálogos de entrada, escrito uma vez:
// - ao mostrar: confirmado = semConfirmar e os campos são carregados do projeto (o instantâneo é o
//   próprio projeto, que só muda numa confirmação válida);
// - "Confirma" e Alt+F4 confirmam; "Cancela", Esc e a caixa de fechar não;
// - fechamento confirmado: valida na ordem do diálogo; a primeira falha mostra a mensagem,
//   zera confirmado, põe o foco no campo e mantém o diálogo aberto; passando, normaliza,
//   grava no projeto e avisa se algo mudou;
// - fechamento não confirmado: os campos voltam ao que mostravam ao abrir.
#include <QDialog>
#include <QString>

#include "calculo/Projeto.h"
#include "telas/Interacao.h"

class QLayout;
class QLineEdit;
class QPushButton;

namespace tervo {

// O fechamento comum a todo diálogo com "Confirma" e "Cancela":
// - ao mostrar, confirmado = semConfirmar;
// - "Confirma" e Alt+F4 fecham confirmando; "Cancela", Esc e a caixa de fechar não;
// - qualquer fechamento passa por closeEvent, que pergunta a aoFechar se pode fechar;
// - Enter num campo confirma ("Confirma" é o botão padrão); sobre um botão, aperta esse botão;
// - cada abertura começa no primeiro campo.
class DialogoConfirmavel : public QDialog {
    Q_OBJECT
  public:
    explicit DialogoConfirmavel(QWidget* pai = nullptr);

    // O pedido do fechamento em curso: "Confirma" (ou Alt+F4) ou qualquer outro; o protocolo
    // o zera ao mostrar, ao recusar e ao fechar.
    enum TConfirmacao : int { semConfirmar = 0, confirmando = 1 };
    TConfirmacao confirmado = semConfirmar;

  protected:
    // Decide o fechamento; false mantém o diálogo aberto (quem recusa zera confirmado).
    virtual bool aoFechar(bool confirmou) = 0;
    // Depois de o diálogo já estar escondido: avisos cujos tratadores mexem no foco da
    // janela de baixo.
    virtual void aposFechar(bool /*confirmado*/) {}
    // Ao mostrar, depois de zerar confirmado e antes de o diálogo aparecer.
    virtual void aoMostrar() {}

    QPushButton* CriarBotaoConfirma(QWidget* pai, const QString& nome = QStringLiteral("Button1"));
    QPushButton* CriarBotaoCancela(QWidget* pai, const QString& nome = QStringLiteral("Button2"));

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;
    void done(int r) override;

    // Código que done() recebe num fechamento não confirmado.
    int resultadoSemConfirmar = QDialog::Accepted;
};

class DialogoEntrada : public DialogoConfirmavel {
    Q_OBJECT
  public:
    DialogoEntrada(TProjeto& projeto, Interacao& interacao, QWidget* pai = nullptr);

    // 0 enquanto um arquivo é lido: os tratadores não movem o foco.
    bool focoPermitido = true;

  signals:
    // Um fechamento confirmado mudou algum valor em relação à abertura.
    void valoresAlterados();

  protected:
    // Campos a partir de um projeto (na abertura e para restaurar).
    virtual void CarregarCampos(const TProjeto& p) = 0;
    // Valida na ordem dos campos do diálogo; numa falha chama Recusar e devolve false.
    virtual bool Validar() = 0;
    // Normaliza os textos e grava os campos em `p` (só após validar).
    virtual void GravarCampos(TProjeto& p) = 0;
    // Se a gravação mudou algo que invalida resultados; por padrão compara o projeto
    // inteiro com o da abertura.
    virtual bool Alterou(const TProjeto& antes, const TProjeto& depois) const { return !(antes == depois); }

    // Mostra a mensagem numa caixa de informação, zera confirmado, foca o campo.
    bool Recusar(const QString& mensagem, QWidget* campo);
    // Os textos livres: recusa o primeiro campo mais longo que uma linha do arquivo
    // (`campos`, um CamposRegistro; texto livre não tem outra regra).
    template <class C> bool ValidarTamanhos(const C& campos) {
        QWidget* campo = nullptr;
        const QString m = campos.ConferirTamanhos(campo);
        return m.isEmpty() || Recusar(m, campo);
    }

    // Disposição dos diálogos de cadastro e de cores: `corpo` em cima; embaixo, `aEsquerda`
    // (quando há), "Confirma" (Button1) e "Cancela" (Button3); tamanho fixo pelo conteúdo.
    void DisporComBotoes(QLayout* corpo, QPushButton* aEsquerda = nullptr);

    void aoMostrar() override;
    bool aoFechar(bool confirmou) override;

    TProjeto& projeto_;
    Interacao& interacao_;
    TProjeto aoAbrir_;

  private:
    bool fechamentoConfirmadoAceito();
};

} // namespace tervo
