#include "calculo/Analise.h"

namespace tervo {

void TAnalise::DecodificarSobrecarga() {}
void TAnalise::AlocarModelo() {}
void TAnalise::CalcularGeometriaElementos() {}
void TAnalise::CalcularPropriedades() {}
void TAnalise::CalcularInfluencias() {}
void TAnalise::VerificarDados() {}
void TAnalise::MontarCargaNodal() {}
void TAnalise::MontarRigidez() {}
void TAnalise::AplicarApoioElastico() {}
void TAnalise::AplicarApoiosIcamento() {}
void TAnalise::ResolverSistema() {}
void TAnalise::CalcularEsforcos() {}
void TAnalise::RetirarReacoesNegativas() {}
void TAnalise::CalcularExtremos() {}
double TAnalise::coeficienteKa(double, double) { return 0; }
double TAnalise::fatorDistancia(double) { return 1; }

} // namespace tervo
