#pragma once
// "Verificação NBR 6118:2014": a verificação complementar dos resultados atuais, uma linha
// por verificação e lugar. Só mostra: nada do dimensionamento nem das escolhas muda.
#include <QDialog>
#include <QString>

#include "calculo/VerificacaoNormativa.h"
#include "telas/Contexto.h"

class QCheckBox;
class QLabel;
class QTableWidget;

namespace tervo {

class TFnorma : public QDialog {
    Q_OBJECT
  public:
    explicit TFnorma(TContexto& ctx, QWidget* pai = nullptr);

    // Refaz a verificação com o projeto, o modelo, o dimensionamento e as escolhas atuais.
    void Atualizar();
    const TVerificacaoNormativa& verificacao() const { return verificacao_; }

    // A linha de estado da janela principal para os resultados atuais.
    static QString TextoStatus(const TContexto& ctx);
    // O que os resultados atuais têm de não atender, uma linha por motivo, para as marcas em
    // vermelho (fim da janela de cálculo, título dos diagramas, resumo): a armadura que não
    // passa (MarcaNaoAtende) e as verificações da NBR 6118:2014 que não atendem. Vazio
    // quando tudo atende.
    static QString MarcaResultados(const TContexto& ctx);
    // O nome de uma verificação como a janela o mostra ("Cortante (kN/m)").
    static QString NomeItem(const std::string& item);

    // "Só as que não atendem": esconde as linhas que atendem.
    void Filtrar();
    // As linhas à vista em CSV (";" e vírgula decimal) e "Exportar...", que pede o nome
    // (começando em `pasta`, ou em Arquivos) e grava pelo caminho das exportações.
    QString TextoCsv() const;
    bool Exportar(const QString& pasta);

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    TContexto& ctx_;
    TVerificacaoNormativa verificacao_;
    QTableWidget* grade_ = nullptr;
    QLabel* resumo_ = nullptr;
    QCheckBox* soNaoAtendem_ = nullptr;
};

} // namespace tervo
