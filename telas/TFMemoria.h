#pragma once
// Visualização da memória de cálculo: a mesma prévia de impressão do relatório, com a
// impressão do próprio diálogo e a ação "Salvar PDF".
#include <QPrintPreviewDialog>
#include <optional>

#include "relatorio/Memoria.h"
#include "telas/Contexto.h"

class QAction;
class QPrinter;

namespace tervo {

class TFMemoria : public QPrintPreviewDialog {
    Q_OBJECT
  public:
    explicit TFMemoria(TContexto& ctx, QWidget* pai = nullptr);

    // Nome do arquivo do projeto no cabeçalho das páginas (vazio: projeto sem nome).
    void DefinirNomeProjeto(const QString& nome) { nomeProjeto_ = nome; }

    // Abre a prévia (modal) do estado atual. O conteúdo é preparado uma vez na abertura: a
    // prévia, a impressão e "Salvar PDF" mostram e gravam esse mesmo conteúdo, nunca o de
    // uma abertura anterior.
    void Visualizar();

    // O conteúdo do estado que a sessão manda documentar (EstadoDocumentado, a regra do
    // tervo-lote também): o do último cálculo completo quando as armaduras são as dele; senão
    // o cálculo completo refeito numa cópia, quando escolhe as armaduras atuais (um projeto
    // aberto de arquivo) ou quando para; senão as armaduras atuais sem as verificações.
    TConteudoMemoria Preparar();

    // "Salvar PDF": pede o nome e grava o conteúdo da prévia aberta (fora dela, o do estado
    // atual); falhas em mensagem.
    void SalvarPdf();

    QAction* acaoSalvarPdf() const { return salvarPdf_; }

  private:
    void Pintar(QPrinter* impressora);

    // O conteúdo da prévia aberta (vazio com ela fechada).
    const TConteudoMemoria& Conteudo();

    TContexto& ctx_;
    QString nomeProjeto_;
    std::optional<TConteudoMemoria> conteudo_;
    QAction* salvarPdf_ = nullptr;
};

} // namespace tervo
