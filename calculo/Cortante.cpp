// Verificação da força cortante junto à quina, sem armadura transversal.
#include <algorithm>
#include <cmath>

#include "calculo/Dimensionador.h"
#include "calculo/Numero.h"

namespace tervo {

TRegistroCortante TDimensionador::TermosCortante(double fckMPa, double gamac, double t, double c, double As) {
    TRegistroCortante r;
    r.fctm = 0.3 * std::exp((2.0 / 3.0) * std::log(fckMPa)) / 10.0;
    r.tauRd = 0.25 * (0.8 * r.fctm) / gamac;
    const double bw = 100.0;
    double d = (t - c) / 100.0; // m, para o fator de escala
    r.k = std::fabs(1.6 - d);
    if (r.k < 1) r.k = 1;
    d *= 100.0;
    r.rho1 = As / (bw * d);
    if (r.rho1 > 0.02) r.rho1 = 0.02;
    r.t = t;
    r.d = d;
    r.As = As;
    r.VRd1 = r.tauRd * r.k * (1.2 + 40.0 * r.rho1) * bw * d;
    return r;
}

double TDimensionador::ResistenciaCortante(double fckMPa, double gamac, double t, double c, double As) {
    return TermosCortante(fckMPa, gamac, t, c, As).VRd1;
}

void TDimensionador::VerificarCortante() {
    TModelo& m = modelo_;
    AreasExistentes();
    const TGeometria g = Geometria();
    const double fck = FckMPa();
    const double gamac = Materiais().gamac;
    const char* const base = "Problema com a força cortante na base";
    const char* const flanco = "Problema com a força cortante no flanco";

    // Passa quando |V| ≤ VRd1; um resultado não finito (critérios absurdos) não passa.
    dim_.cortante.clear();
    dim_.cortante.reserve(static_cast<size_t>(1 + 2 * std::max(std::min(m.nCasos, 3) - 1, 0)));
    auto resiste = [&](int elemento, int caso, double t, double As) {
        TRegistroCortante r = TermosCortante(fck, gamac, t, g.c, As);
        r.caso = caso;
        r.elemento = elemento;
        r.base = elemento == m.an4 - 1;
        r.V = std::fabs(m.CorI[elemento][caso]);
        r.atende = r.V <= r.VRd1;
        dim_.cortante.push_back(r);
        return r.atende;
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
