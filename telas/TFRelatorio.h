#pragma once
// Visualização do relatório de resultados: a prévia de impressão das seis páginas, com a
// impressão do próprio diálogo e a ação "Salvar PDF" ao lado das dele.
#include <QPrintPreviewDialog>
#include <optional>

#include "relatorio/Relatorio.h"
#include "telas/Contexto.h"

class QAction;
class QPrinter;

namespace tervo {

class TFRelatorio : public QPrintPreviewDialog {
    Q_OBJECT
  public:
    explicit TFRelatorio(TContexto& ctx, QWidget* pai = nullptr);

    // Abre a prévia (modal), maximizada e com a página na largura da janela. Só faz sentido
    // com resultados válidos. O conteúdo é preparado uma vez na abertura: a prévia, a
    // impressão e "Salvar PDF" mostram e gravam esse mesmo conteúdo.
    void Visualizar();
    // O que Visualizar ajusta antes de mostrar: janela maximizada e zoom na largura da página.
    void AjustarVisualizacao();

    // Uma preparação completa, como a que precede cada pintura: textos (com os efeitos de
    // limpar o fabricante e rodar o custo) e imagens.
    TConteudoRelatorio Preparar(TImagensRelatorio& imagens);

    // "Salvar PDF": pede o nome e grava; falhas em mensagem.
    void SalvarPdf();

    QAction* acaoSalvarPdf() const { return salvarPdf_; }

  private:
    void Pintar(QPrinter* impressora);
    // O conteúdo da prévia aberta; fora dela, um preparado agora (aberta = false).
    struct TPreparado {
        TConteudoRelatorio conteudo;
        TImagensRelatorio imagens;
    };
    const TPreparado& Preparado();

    TContexto& ctx_;
    std::optional<TPreparado> preparado_;
    QAction* salvarPdf_ = nullptr;
};

} // namespace tervo
