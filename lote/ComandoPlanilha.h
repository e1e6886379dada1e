#pragma once
// O comando "planilha" do tervo-lote: abre um projeto como o Abrir e grava os resultados,
// as armaduras, o quadro de aço e as verificações numa planilha XLSX, para o orçamento.
#include <iosfwd>
#include <string>
#include <vector>

namespace tervo {

// tervo-lote planilha ARQ.tvo -o ARQ.xlsx
// Códigos de saída: 0 planilha gravada, 1 processamento interrompido (sem planilha), 2
// arquivo ilegível, planilha não gravada ou uso incorreto.
int ExecutarPlanilha(const std::vector<std::string>& argumentos, const std::string& pasta,
                     std::ostream& saida, std::ostream& erros);

} // namespace tervo
