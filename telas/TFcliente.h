#pragma once
// Dados do cliente do projeto atual (viajam no arquivo .tvo). Aqui também mora a grade de
// campos de um TContato, que os diálogos do projetista e do fabricante reutilizam.
#include <QDialog>
#include <QString>
#include <array>

#include "telas/Contexto.h"
#include "telas/DialogoEntrada.h"

class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tervo {

// Os campos de um contato: Edit1..Edit11 na ordem do registro e Memo1 (observação).
struct CamposContato {
    std::array<QLineEdit*, 12> edit{}; // [1..11]
    QPlainTextEdit* memo = nullptr;    // ausente no fabricante

    void Carregar(const TContato& c);
    void Gravar(TContato& c) const;
    void Limpar();
};

// Os arquivos guardam Windows-1252: um caractere que não cabe nele é recusado já ao ser
// digitado ou colado, para que o que se vê seja o que se grava.
void FiltrarTexto1252(QLineEdit* campo);
void FiltrarTexto1252(QPlainTextEdit* campo);

// Rótulos dos campos 1 e 2 (nome e documento); os demais são os mesmos em todo contato.
CamposContato MontarCamposContato(QWidget* dono, QGridLayout* grade, const QString& rotuloNome,
                                  const QString& rotuloDocumento, bool comObservacao);

class TFcliente : public DialogoEntrada {
    Q_OBJECT
  public:
    explicit TFcliente(TContexto& ctx, QWidget* pai = nullptr);

  signals:
    // Confirmado com algum campo mudado, com um projeto já iniciado.
    void salvarHabilitado();

  protected:
    void CarregarCampos(const TProjeto& p) override { campos_.Carregar(p.cliente); }
    bool Validar() override { return true; } // texto livre: nada a verificar
    void GravarCampos(TProjeto& p) override { campos_.Gravar(p.cliente); }
    bool Alterou(const TProjeto& antes, const TProjeto& depois) const override {
        return !(antes.cliente == depois.cliente);
    }

  private:
    TContexto& ctx_;
    CamposContato campos_;
};

} // namespace tervo
