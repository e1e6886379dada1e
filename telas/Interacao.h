#pragma once
// Tudo o que espera ou pergunta passa por esta interface: caixas de mensagem, perguntas
// Sim/Não, diálogos de arquivo e de cor, pausas e programas externos. Os testes a trocam
// por uma que responde e registra, sem esperar.
#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

class QWidget;

namespace tervo {

class Interacao {
  public:
    virtual ~Interacao() = default;
    // Caixa de informação com um botão OK.
    virtual void informar(QWidget* pai, const QString& texto) = 0;
    // Caixa de confirmação com Sim e Não; true para Sim.
    virtual bool perguntar(QWidget* pai, const QString& texto) = 0;
    // Pergunta com Sim, Não e Cancelar: true para Sim, false para Não, nullopt para Cancelar
    // (também a tecla Esc e a caixa de fechar).
    virtual std::optional<bool> perguntarComCancelar(QWidget* pai, const QString& texto) = 0;
    // Pausa bloqueante que mantém a tela atualizada.
    virtual void pausar(int ms) = 0;
    // Diálogos de arquivo; texto vazio quando o usuário cancela.
    virtual QString arquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& pasta,
                                     const QString& filtro) = 0;
    virtual QString arquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& caminhoInicial,
                                      const QString& filtro, const QString& sufixo) = 0;
    // Diálogo de cor (modo completo); nullopt quando cancelado.
    virtual std::optional<QColor> escolherCor(QWidget* pai, const QColor& inicial) = 0;
    // Inicia um programa externo sem shell; false se não foi possível.
    virtual bool iniciarPrograma(const QString& programa, const QStringList& argumentos) = 0;
    // Abre um endereço (mailto:) com o programa do sistema.
    virtual bool abrirEndereco(const QUrl& url) = 0;
    // Largura e altura em pixels de uma imagem a gravar (começa em `inicial`); nullopt quando
    // cancelado.
    virtual std::optional<QSize> pedirTamanho(QWidget* pai, const QString& titulo, QSize inicial) = 0;
};

// A implementação de verdade: QMessageBox, QFileDialog, QColorDialog, QProcess.
class InteracaoQt : public Interacao {
  public:
    void informar(QWidget* pai, const QString& texto) override;
    bool perguntar(QWidget* pai, const QString& texto) override;
    std::optional<bool> perguntarComCancelar(QWidget* pai, const QString& texto) override;
    void pausar(int ms) override;
    QString arquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& pasta,
                             const QString& filtro) override;
    QString arquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& caminhoInicial,
                              const QString& filtro, const QString& sufixo) override;
    std::optional<QColor> escolherCor(QWidget* pai, const QColor& inicial) override;
    bool iniciarPrograma(const QString& programa, const QStringList& argumentos) override;
    bool abrirEndereco(const QUrl& url) override;
    std::optional<QSize> pedirTamanho(QWidget* pai, const QString& titulo, QSize inicial) override;
};

} // namespace tervo
