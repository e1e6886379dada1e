#pragma once
// O comando "prancha" do tervo-lote: abre um projeto como o Abrir e grava a prancha de
// armação em PDF, em escala no formato da folha, sem tela (plataforma offscreen).

namespace tervo {

// tervo-lote prancha ARQ.tvo -o ARQ.pdf
// Códigos de saída: 0 PDF gravado, 1 processamento interrompido (sem PDF), 2 arquivo
// ilegível, PDF não gravado ou uso incorreto.
int ExecutarPrancha(int argc, char** argv);

} // namespace tervo
