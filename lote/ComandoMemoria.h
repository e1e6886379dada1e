#pragma once
// O comando "memoria" do tervo-lote: calcula um projeto e grava a memória de cálculo em
// PDF, sem tela (plataforma offscreen).
namespace tervo {

// tervo-lote memoria ARQ.tvo -o ARQ.pdf
// Códigos de saída: 0 memória gravada, 1 processamento interrompido (a memória é gravada
// até a etapa que parou), 2 arquivo ilegível, PDF não gravado ou uso incorreto.
int ExecutarMemoria(int argc, char** argv);

} // namespace tervo
