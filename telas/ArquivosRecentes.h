#pragma once
// O submenu "Arquivos recentes" do menu Arquivos: os oito últimos projetos abertos ou
// gravados, guardados na pasta de configurações. Um arquivo que não existe mais aparece
// acinzentado, com "(não encontrado)"; "Limpar lista" esvazia a lista.
#include <QObject>
#include <QString>
#include <string>
#include <vector>

class QMenu;
class QWidget;

namespace tervo {

class Interacao;

class TArquivosRecentes : public QObject {
    Q_OBJECT
  public:
    TArquivosRecentes(QMenu* menu, Interacao& interacao, QWidget* janela);

    // Lê a lista de `pastaInicial`/config (na partida); um arquivo danificado é avisado.
    void Carregar(const std::string& pastaInicial);
    // Um projeto aberto ou gravado com sucesso vai para o topo e a lista é gravada.
    void Incluir(const QString& caminho);
    // Refaz os itens (também confere de novo quais arquivos existem).
    void Atualizar();

    QStringList lista() const;
    QMenu* menu() const { return menu_; }

  signals:
    void abrirSolicitado(const QString& caminho);

  private:
    void Gravar();

    QMenu* menu_;
    Interacao& interacao_;
    QWidget* janela_;
    std::string pastaInicial_;
    std::vector<std::string> lista_;
};

} // namespace tervo
