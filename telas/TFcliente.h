#pragma once
// Dados do cliente do projeto atual (viajam no arquivo .tvo). Aqui também mora a grade de
// campos de texto ligada a um registro, que os diálogos da obra, do projetista e do
// fabricante reutilizam.
#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "telas/Campos.h"
#include "telas/Contexto.h"
#include "telas/DialogoEntrada.h"

class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tervo {

// Leitura e escrita dos campos de texto, para os campos de registro abaixo.
void MostrarTexto(QLineEdit* campo, const std::string& texto);
void MostrarTexto(QPlainTextEdit* campo, const std::string& texto);
std::string TextoDe(const QLineEdit* campo);
std::string TextoDe(const QPlainTextEdit* campo);

// Monta na grade Edit1..EditN com rotulos[1..N], um por linha, e, com alturaObservacao > 0,
// o Memo1 ("Observação:") na linha seguinte; o primeiro campo tem pelo menos larguraPrimeiro.
// Um texto colado ou arrastado que deixaria a observação mais longa que uma linha do arquivo é
// recusado inteiro, com a mensagem em `interacao`.
void MontarGradeTexto(QWidget* dono, Interacao& interacao, QGridLayout* grade,
                      const std::vector<QString>& rotulos, int larguraPrimeiro, int alturaObservacao,
                      std::vector<QLineEdit*>& edit, QPlainTextEdit*& memo);

// A mensagem do primeiro campo da grade (Edit1..EditN com os rótulos, depois o Memo1) mais longo
// que uma linha do arquivo, com o campo em `campo`; "" quando todos cabem.
QString ConferirTamanhosGrade(const std::vector<QString>& rotulos, const std::vector<QLineEdit*>& edit,
                              QPlainTextEdit* memo, QWidget*& campo);

// Os campos de texto de um registro: Edit1..EditN ligados, na ordem, a membros do registro e
// o Memo1 ligado à observação (quando o diálogo o tem). Carregar e Gravar fazem a abertura,
// a restauração e a confirmação dos diálogos de cadastro.
template <class R> struct CamposRegistro {
    using Membro = std::string R::*;
    std::vector<Membro> membros{nullptr}; // [1..N]
    Membro observacao = nullptr;
    std::vector<QLineEdit*> edit{nullptr}; // [1..N]
    QPlainTextEdit* memo = nullptr;
    std::vector<QString> rotulos; // [1..N], os das mensagens

    void Montar(QWidget* dono, Interacao& interacao, QGridLayout* grade,
                const std::vector<QString>& rotulosCampos, int larguraPrimeiro, int alturaObservacao) {
        rotulos = rotulosCampos;
        MontarGradeTexto(dono, interacao, grade, rotulos, larguraPrimeiro, alturaObservacao, edit, memo);
    }
    // Na confirmação: a mensagem do primeiro campo, na ordem do diálogo, mais longo que uma
    // linha do arquivo (e o campo, para o foco); "" quando todos cabem.
    QString ConferirTamanhos(QWidget*& campo) const {
        return ConferirTamanhosGrade(rotulos, edit, memo, campo);
    }
    void Carregar(const R& r) const {
        for (size_t k = 1; k < edit.size(); ++k)
            MostrarTexto(edit[k], r.*membros[k]);
        if (memo) MostrarTexto(memo, r.*observacao);
    }
    void Gravar(R& r) const {
        for (size_t k = 1; k < edit.size(); ++k)
            r.*membros[k] = TextoDe(edit[k]);
        if (memo) r.*observacao = TextoDe(memo);
    }
    void Limpar() const {
        for (size_t k = 1; k < edit.size(); ++k)
            MostrarTexto(edit[k], {});
        if (memo) MostrarTexto(memo, {});
    }
};

// Os campos de um contato: Edit1..Edit11 na ordem do registro e Memo1 (observação), ausente
// no fabricante.
using CamposContato = CamposRegistro<TContato>;

// Os arquivos guardam Windows-1252: um caractere que não cabe nele é recusado já ao ser
// digitado ou colado, para que o que se vê seja o que se grava.
void FiltrarTexto1252(QLineEdit* campo);
void FiltrarTexto1252(QPlainTextEdit* campo);
// Tab passa ao próximo campo, como em todo o diálogo; Ctrl+Tab insere uma tabulação.
void TabulacaoMudaCampo(QPlainTextEdit* campo);

// "Limpar dados" (Button5), à esquerda nos diálogos do projetista e do fabricante.
QPushButton* CriarBotaoLimparDados(QWidget* dono);

// Rótulos dos campos 1 e 2 (nome e documento); os demais são os mesmos em todo contato.
CamposContato MontarCamposContato(QWidget* dono, Interacao& interacao, QGridLayout* grade,
                                  const QString& rotuloNome, const QString& rotuloDocumento,
                                  bool comObservacao);

class TFcliente : public DialogoEntrada {
    Q_OBJECT
  public:
    explicit TFcliente(TContexto& ctx, QWidget* pai = nullptr);

  signals:
    // Confirmado com algum campo mudado, com um projeto já iniciado.
    void salvarHabilitado();

  protected:
    void CarregarCampos(const TProjeto& p) override { campos_.Carregar(p.cliente); }
    bool Validar() override { return ValidarTamanhos(campos_); }
    void GravarCampos(TProjeto& p) override { campos_.Gravar(p.cliente); }
    bool Alterou(const TProjeto& antes, const TProjeto& depois) const override {
        return !(antes.cliente == depois.cliente);
    }

  private:
    TContexto& ctx_;
    CamposContato campos_;
};

} // namespace tervo
