#pragma once
// O comando "dxf" do tervo-lote: abre um projeto como o Abrir e grava o desenho de fôrma e
// armação com o quadro de aço em DXF.
#include <iosfwd>
#include <string>
#include <vector>

namespace tervo {

// tervo-lote dxf ARQ.tvo -o ARQ.dxf [--cotas-associativas]
// Códigos de saída: 0 DXF gravado, 1 processamento interrompido (sem DXF), 2 arquivo
// ilegível, DXF não gravado ou uso incorreto.
int ExecutarDxf(const std::vector<std::string>& argumentos, const std::string& pasta, std::ostream& saida,
                std::ostream& erros);

} // namespace tervo
