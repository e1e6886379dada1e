/*
 * Turns the section's measures into an open chain of straight elements that runs down the left
 * wall, along the base and up the right wall. GerarMalha takes the key points of that path,
 * divides each stretch between them into equal elements, and numbers the nodes in path order. The
 * thicknesses, corner nodes and connectivity all rely on that numbering, so the counts per stretch
 * must be settled before them. The concrete outline is built apart and does not feed the nodes.
 */
#include "calculo/Malha.h"

#include <array>
#include <cmath>
#include <utility>

#include "calculo/Numero.h"

namespace tervo {

// With a maximum of 10, L = 40 gives 4 and L = 45 gives 5. L = 40.0001 still gives 4, because its
// fraction 0.00001 rounds to zero: floating-point noise adds no extra element. compMaxElemento
// must not be zero.
int ContarElementos(double L, int compMaxElemento) {
    double r = L / compMaxElemento;
    double t = std::trunc(r);
    return Arredondar(r - t, 4) == 0 ? static_cast<int>(t) : static_cast<int>(t) + 1;
}

void MontarContorno(TModelo& m, const TGeometriaCm& s) {
    // The origin is the outer bottom left corner and the vertices run counterclockwise from it.
    const double largura = 2 * s.hp + s.bl, altura = s.hb + s.hl;
    // Sem vetores temporários: dez vértices com mísula, oito sem.
    std::array<std::pair<double, double>, 10> v;
    size_t nv;
    if (s.comMisula()) {
        nv = 10;
        v = {{{0, 0},
              {largura, 0},
              {largura, altura},
              {s.hp + s.bl, altura},
              {s.hp + s.bl, s.hb + s.mv},
              {s.hp + s.bl - s.mh, s.hb},
              {s.hp + s.mh, s.hb},
              {s.hp, s.hb + s.mv},
              {s.hp, altura},
              {0, altura}}};
    } else {
        nv = 8;
        v = {{{0, 0},
              {largura, 0},
              {largura, altura},
              {s.hp + s.bl, altura},
              {s.hp + s.bl, s.hb},
              {s.hp, s.hb},
              {s.hp, altura},
              {0, altura}}};
    }
    m.nContorno = static_cast<int>(nv);
    m.xContorno.assign(nv + 1, 0.0);
    m.yContorno.assign(nv + 1, 0.0);
    for (size_t k = 0; k < nv; ++k) {
        m.xContorno[k + 1] = v[k].first;
        m.yContorno[k + 1] = v[k].second;
    }
}

namespace {

// Os pontos-chave em `pc`; devolve quantos são (oito com mísula, quatro sem).
using TPontosChave = std::array<std::pair<double, double>, 8>;
// The path follows mid-thickness, but its ends stay at the very top of the walls. With a haunch,
// the stretches that meet at a corner reach past the haunch itself, by half the slab or half the
// wall, to the point where the centre lines cross.
int PontosChave(const TGeometriaCm& s, TPontosChave& pc) {
    const double xe = s.hp / 2, xd = s.hp + s.bl + s.hp / 2, topo = s.hb + s.hl, base = s.hb / 2;
    if (s.comMisula()) {
        pc = {{{xe, topo},
               {xe, s.hb + s.mv},
               {xe, base},
               {s.hp + s.mh, base},
               {s.hp + s.bl - s.mh, base},
               {xd, base},
               {xd, s.hb + s.mv},
               {xd, topo}}};
        return 8;
    }
    pc[0] = {xe, topo};
    pc[1] = {xe, base};
    pc[2] = {xd, base};
    pc[3] = {xd, topo};
    return 4;
}

// Por trecho (a partir do 1), no máximo sete.
template <class T> using TPorTrecho = std::array<T, 8>;

// Espessura dos elementos, trecho a trecho; nas mísulas a espessura cresce linearmente
// ao longo do trecho e cada elemento leva o valor do seu meio.
void MontarEspessuras(TModelo& m, const TGeometriaCm& s, const TPorTrecho<int>& n) {
    m.esp.assign(static_cast<size_t>(m.nElementos) + 1, 0.0);
    // As medidas em locais: a escrita em esp não as obriga a ser relidas a cada elemento.
    const double hp = s.hp, hb = s.hb, mh = s.mh, mv = s.mv;
    // Starts at entry 1 and advances with each write, so the loops below must follow the order of
    // the stretches and write exactly nElementos values.
    double* esp = m.esp.data() + 1;
    auto atribuir = [&](double valor) { *esp++ = valor; };
    if (!s.comMisula()) {
        for (int k = 0; k < n[1]; ++k)
            atribuir(hp);
        for (int k = 0; k < n[2]; ++k)
            atribuir(hb);
        for (int k = 0; k < n[3]; ++k)
            atribuir(hp);
        return;
    }
    for (int k = 0; k < n[1]; ++k)
        atribuir(hp);
    double d = mh / n[2];
    for (int k = 0; k < n[2]; ++k)
        atribuir(hp + (k + 0.5) * d);
    d = mv / n[3];
    // Counts down because this stretch leaves the corner, where the base is thickest. With hb =
    // 15, mv = 10 and two elements, d = 5 and the values are 22.5, then 17.5.
    for (int k = n[3]; k >= 1; --k)
        atribuir(hb + (k - 0.5) * d);
    for (int k = 0; k < n[4]; ++k)
        atribuir(hb);
    d = mv / n[5];
    for (int k = 0; k < n[5]; ++k)
        atribuir(hb + (k + 0.5) * d);
    d = mh / n[6];
    for (int k = n[6]; k >= 1; --k)
        atribuir(hp + (k - 0.5) * d);
    for (int k = 0; k < n[7]; ++k)
        atribuir(hp);
}

} // namespace

void GerarMalha(TModelo& m, const TGeometriaCm& s, int compMaxElemento) {
    MontarContorno(m, s);

    TPontosChave pc;
    const int nPc = PontosChave(s, pc);
    const int nTrechos = nPc - 1;
    m.nPontosChave = nPc;

    TPorTrecho<int> n{};
    TPorTrecho<double> passoX{}, passoY{};
    m.nElementos = 0;
    for (int t = 1; t <= nTrechos; ++t) {
        double dx = pc[t].first - pc[t - 1].first, dy = pc[t].second - pc[t - 1].second;
        double L = std::sqrt(dx * dx + dy * dy);
        n[t] = ContarElementos(L, compMaxElemento);
        // A stretch with no elements divides by zero here, but its step is never used, since the
        // node loop below does not run for it.
        passoX[t] = dx / n[t];
        passoY[t] = dy / n[t];
        m.nElementos += n[t];
    }
    // With hp = hb = 15, bl = 200, hl = 150, no haunch and a maximum of 10, the stretches measure
    // 157.5, 215 and 157.5. They get 16, 22 and 16 elements: 54 in all, 55 nodes, with key points
    // at nodes 1, 17, 39 and 55.
    m.nNos = m.nElementos + 1;

    m.xNo.assign(static_cast<size_t>(m.nNos) + 1, 0.0);
    m.yNo.assign(static_cast<size_t>(m.nNos) + 1, 0.0);
    m.noInicioTrecho.assign(static_cast<size_t>(nPc) + 1, 0);
    int contador = 1;
    double *x = m.xNo.data(), *y = m.yNo.data();
    for (int t = 1; t <= nTrechos; ++t) {
        const double x0 = pc[t - 1].first, y0 = pc[t - 1].second, px = passoX[t], py = passoY[t];
        // O primeiro nó do trecho (se houver algum).
        if (n[t] > 0) m.noInicioTrecho[t] = contador;
        for (int k = 0; k < n[t]; ++k) {
            // Measured from the start of the stretch, so rounding does not build up from node to
            // node. The end point is left to the next stretch, which keeps shared nodes from being
            // numbered twice.
            x[contador] = x0 + k * px;
            y[contador] = y0 + k * py;
            ++contador;
        }
    }
    // No stretch follows the last key point, so its node is written here, with the exact
    // coordinates.
    m.noInicioTrecho[nPc] = contador;
    m.xNo[contador] = pc[nPc - 1].first;
    m.yNo[contador] = pc[nPc - 1].second;

    MontarEspessuras(m, s, n);

    // The corners are where the centre lines of wall and base cross: key points 3 and 6 with a
    // haunch, 2 and 3 without.
    if (s.comMisula()) {
        m.noTopoEsq = m.noInicioTrecho[1];
        m.noQuinaEsq = m.noInicioTrecho[3];
        m.noQuinaDir = m.noInicioTrecho[6];
        m.noTopoDir = m.noInicioTrecho[8];
    } else {
        m.noTopoEsq = m.noInicioTrecho[1];
        m.noQuinaEsq = m.noInicioTrecho[2];
        m.noQuinaDir = m.noInicioTrecho[3];
        m.noTopoDir = m.noInicioTrecho[4];
    }

    m.noI.assign(static_cast<size_t>(m.nElementos) + 1, 0);
    m.noJ.assign(static_cast<size_t>(m.nElementos) + 1, 0);
    int *noI = m.noI.data(), *noJ = m.noJ.data();
    // Linking only consecutive nodes, with three degrees of freedom each, keeps coupled terms at
    // most 5 positions apart, as TMatrizBanda requires.
    for (int e = 1, nEl = m.nElementos; e <= nEl; ++e) {
        noI[e] = e;
        noJ[e] = e + 1;
    }
}

} // namespace tervo
