#pragma once
// O comando "ifc" do tervo-lote: abre um projeto como o Abrir e grava a peça com as
// armaduras em IFC4, para o modelo BIM.
#include <iosfwd>
#include <string>
#include <vector>

namespace tervo {

// tervo-lote ifc ARQ.tvo -o ARQ.ifc
// Códigos de saída: 0 IFC gravado, 1 processamento interrompido (sem IFC), 2 arquivo
// ilegível, IFC não gravado ou uso incorreto.
int ExecutarIfc(const std::vector<std::string>& argumentos, const std::string& pasta, std::ostream& saida,
                std::ostream& erros);

// O instante atual em UTC como o cabeçalho do IFC o registra ("2027-01-02T14:03:06").
std::string InstanteIfc();

} // namespace tervo
