#pragma once
// As saídas de Arquivos para outros programas: "Exportar DXF...", "Exportar IFC..." e
// "Exportar planilha...". Todas pedem o nome do mesmo jeito, recusam as entradas, perguntam
// antes de substituir e gravam pelo caminho atômico.
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace tervo {

struct TContexto;

struct TFormatoExportacao {
    QString titulo; // "Exportar IFC"
    QString filtro; // "Arquivos tipo:         *.ifc (*.ifc)"
    QString sufixo; // "ifc"
    // Os bytes do arquivo escolhido (o caminho, para o que o conteúdo registra dele).
    std::function<std::string(const QString& escolhido)> gerar;
    // Quando o conteúdo pode não se montar (um PDF): a mensagem da falha depois de `gerar`,
    // vazia no sucesso; numa falha ela é informada e nada é gravado.
    std::function<std::string()> falha;
};

// Pede o nome (diálogo de salvar, com o sufixo do formato, na pasta e com o nome do projeto
// aberto, ou em `pasta` quando não há arquivo), confirma a substituição de um arquivo
// existente e grava pelo caminho atômico. Uma falha é informada e deixa o arquivo antigo
// inteiro. Devolve true se gravou.
bool ExportarArquivo(QWidget* pai, TContexto& ctx, const QString& pasta, const QString& nomeProjeto,
                     const TFormatoExportacao& formato);

// A peça com as armaduras em IFC4 (desenho/Ifc.h).
bool ExportarIfc(QWidget* pai, TContexto& ctx, const QString& pasta, const QString& nomeProjeto);

// Os resultados, as armaduras, o quadro de aço e as verificações em XLSX
// (arquivos/Planilha.h). Uma planilha que não se consegue montar é informada e nada é
// gravado.
bool ExportarPlanilha(QWidget* pai, TContexto& ctx, const QString& pasta, const QString& nomeProjeto);

} // namespace tervo
