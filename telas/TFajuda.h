#pragma once
// A janela de ajuda: o manual do usuário (ajuda/manual.html da pasta de trabalho) num
// navegador de texto, com o sumário dos títulos à esquerda e a busca no alto.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace tervo {

class TFajuda : public QDialog {
    Q_OBJECT
  public:
    explicit TFajuda(QWidget* pai = nullptr);

    // Carrega o manual; false (e a janela fica vazia) quando o arquivo não se lê.
    bool Carregar(const QString& caminho);
    // Procura o texto a partir da posição atual (para trás com `paraTras`), dando a volta no
    // fim; false quando não há ocorrência nenhuma.
    bool Procurar(const QString& texto, bool paraTras = false);
    // Leva o navegador ao título do item do sumário.
    void IrPara(QTreeWidgetItem* item);

    QTextBrowser* navegador() const { return navegador_; }
    QTreeWidget* sumario() const { return sumario_; }

  private:
    void MontarSumario();

    QTextBrowser* navegador_;
    QTreeWidget* sumario_;
    QLineEdit* busca_;
    QLabel* resultado_;
};

} // namespace tervo
