#pragma once
// O comando "relatorio" do tervo-lote: calcula um projeto e grava o relatório em PDF, sem
// tela (plataforma offscreen).
namespace tervo {

// tervo-lote relatorio ARQ.tvo -o ARQ.pdf
// Códigos de saída: 0 relatório gravado, 1 processamento interrompido (sem relatório),
// 2 arquivo ilegível, PDF não gravado ou uso incorreto.
int ExecutarRelatorio(int argc, char** argv);

} // namespace tervo
