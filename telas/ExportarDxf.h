#pragma once
// "Exportar DXF...": o desenho de fôrma e armação do projeto atual, com o quadro de aço,
// gravado num arquivo DXF escolhido pelo usuário.
#include <QString>

class QWidget;

namespace tervo {

struct TContexto;

// Pede o nome (diálogo de salvar, sufixo .dxf, na pasta e com o nome do projeto aberto, ou
// em `pasta` quando não há arquivo),
// confirma a substituição de um arquivo existente e grava pelo caminho atômico. Uma falha
// é informada e deixa o arquivo antigo inteiro. Devolve true se gravou.
bool ExportarDxf(QWidget* pai, TContexto& ctx, const QString& pasta, const QString& nomeProjeto);

} // namespace tervo
