// Verificação da força cortante junto à quina, sem armadura transversal.
#include <algorithm>
#include <cmath>

#include "calculo/Dimensionador.h"
#include "calculo/Numero.h"

namespace tervo {

double TDimensionador::ResistenciaCortante(double fckMPa, double gamac, double t, double c, double As) {
    const double fctm = 0.3 * std::exp((2.0 / 3.0) * std::log(fckMPa)) / 10.0;
    const double tauRd = 0.25 * (0.8 * fctm) / gamac;
    const double bw = 100.0;
    double d = (t - c) / 100.0; // m, para o fator de escala
    double k = std::fabs(1.6 - d);
    if (k < 1) k = 1;
    d *= 100.0;
    double rho1 = As / (bw * d);
    if (rho1 > 0.02) rho1 = 0.02;
    return tauRd * k * (1.2 + 40.0 * rho1) * bw * d;
}

void TDimensionador::VerificarCortante() {
    TModelo& m = modelo_;
    AreasExistentes();
    const TGeometria g = Geometria();
    const double fck = LerNumero(projeto_.fck).value_or(0.0);
    const double gamac = LerNumero(projeto_.gamac).value_or(0.0);
    const char* const base = "Problema com a força cortante na base";
    const char* const flanco = "Problema com a força cortante no flanco";

    // Passa quando |V| ≤ VRd1; um resultado não finito (critérios absurdos) não passa.
    auto resiste = [&](int elemento, int caso, double t, double As) {
        const double V = std::fabs(m.CorI[elemento][caso]);
        return V <= ResistenciaCortante(fck, gamac, t, g.c, As);
    };

    // Caso 1, içamento: sempre a armadura externa da quina do lado da base.
    if (!resiste(m.an4 - 1, casoIcamento, g.hb, dim_.asQuinaBaseExt)) {
        Falhar({base, "Aumente a espessura e recalcule"});
        return;
    }
    for (int k = casoCombinacao1; k <= std::min(m.nCasos, 3); ++k) {
        // O deslocamento do topo da parede esquerda diz qual face traciona junto à quina:
        // para dentro do canal (x > 0) a externa, para fora a interna, parado nenhuma.
        const double x = Arredondar(m.desloc[1][k], 6);
        const double asParede = x > 0 ? dim_.asQuinaFlancoExt : x < 0 ? dim_.asFlancoInt : 0.0;
        const double asBase = x > 0 ? dim_.asQuinaBaseExt : x < 0 ? dim_.asBaseInt : 0.0;
        if (!resiste(m.an2, k, g.hp, asParede)) {
            Falhar({flanco, "Aumente a espessura e recalcule"});
            return;
        }
        if (!resiste(m.an4 - 1, k, g.hb, asBase)) {
            Falhar({base, "Aumente a espessura e recalcule"});
            return;
        }
    }
}

} // namespace tervo
