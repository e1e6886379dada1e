#include "calculo/Dimensionador.h"

namespace tervo {

void TDimensionador::CalcularAreaMinima() {}
void TDimensionador::DimensionarFlexao() {}
void TDimensionador::VerificarAreaMinima() {}
void TDimensionador::EscolherBarras() {}
void TDimensionador::AreasExistentes() {}
void TDimensionador::VerificarCortante() {}
void TDimensionador::VerificarFissuracao() {}
void TDimensionador::VerificarFissuracaoBarras() {}
std::string TDimensionador::ReverificarFissuracaoBarras(std::array<int, 7>&) { return ""; }

} // namespace tervo
