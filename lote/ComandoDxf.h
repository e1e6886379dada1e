#pragma once
// O comando "dxf" do tervo-lote: abre um projeto como o Abrir e grava o desenho de fôrma e
// armação com o quadro de aço em DXF.
#include <iosfwd>
#include <string>
#include <vector>

#include "desenho/Armacao.h"

namespace tervo {

struct TExecucaoLote;

// O que o carimbo da prancha escreve, para um projeto aberto pelo tervo-lote: o fabricante e
// o projetista das configurações da pasta, o nome do arquivo, a data de hoje e o veredito da
// verificação da NBR 6118.
TDadosPrancha DadosPranchaLote(const TExecucaoLote& e, const std::string& arquivo, const std::string& pasta);

// A data de hoje, "dd/mm/aaaa".
std::string DataDeHoje();

// tervo-lote dxf ARQ.tvo -o ARQ.dxf
// Códigos de saída: 0 DXF gravado, 1 processamento interrompido (sem DXF), 2 arquivo
// ilegível, DXF não gravado ou uso incorreto.
int ExecutarDxf(const std::vector<std::string>& argumentos, const std::string& pasta, std::ostream& saida,
                std::ostream& erros);

} // namespace tervo
