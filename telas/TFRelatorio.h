#pragma once
// Visualização do relatório de resultados: a prévia de impressão das seis páginas, com a
// impressão do próprio diálogo e a ação "Salvar PDF" ao lado das dele.
#include <QPrintPreviewDialog>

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
    // com resultados válidos.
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

    TContexto& ctx_;
    QAction* salvarPdf_ = nullptr;
};

} // namespace tervo
