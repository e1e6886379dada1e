/*
 * Prepares the frame model of a channel section and runs its whole analysis. Analisar first fixes
 * the load situation and the number of cases, because the arrays are sized by it, then zeroes
 * those arrays and fills element lengths, stiffness properties and nodal influence lengths, the
 * last of which need the lengths. Loads, case solutions and extremes follow only if the data check
 * leaves falha empty. The steps share modelo_ and read entradas_, with nodes, elements and cases
 * counted from 1.
 */
#include "calculo/Analise.h"

#include <bit>
#include <cmath>

#include "calculo/Numero.h"

namespace tervo {

namespace {

constexpr TVeiculoTipo veiculos[] = {
    {"R30", 50.0, 150.0, 200.0, 20.0, 40.0},
    {"R45", 75.0, 150.0, 200.0, 20.0, 50.0},
    {"RET", 42.5, 125.0, 180.0, 25.0, 60.0},
};
} // namespace

const TVeiculoTipo* VeiculoTipo(std::string_view codigo) {
    // The pointer handed back refers to the static table, so it stays valid for the whole run and
    // the caller must not free it.
    for (const auto& v : veiculos)
        if (codigo == v.codigo) return &v;
    return nullptr;
}

// Needs i no greater than fi, or sin(fi - i) turns negative and the root gives NaN. With fi = 30°
// and i = 0, raiz is 1 + 0.5 and the result is 0.75 / 2.25 = 0.333.
double TAnalise::coeficienteKa(double fi, double i) {
    const double c = std::cos(fi);
    const double raiz = std::sqrt(std::cos(i)) + std::sqrt(std::sin(fi) * std::sin(fi - i));
    return std::cos(i) * c * c / (raiz * raiz);
}

double TAnalise::fatorDistancia(double dvCm) {
    // The limits are strict: exactly 90 cm gives 1.1 and exactly 30 cm gives 1.3.
    if (dvCm > 90.0) return 1.0;
    if (dvCm > 60.0) return 1.1;
    if (dvCm > 30.0) return 1.2;
    return 1.3;
}

double TAnalise::ModuloMola(double kr) {
    // 1 MPa/m is 0.001 kN/cm³, and a 100 cm strip makes that 0.1 kN/cm per cm, so kr = 50 becomes
    // 5. The floor of 1e-6 keeps a zero or negative kr from producing a spring without stiffness.
    const double k = kr / 10.0;
    return k < 1e-6 ? 1e-6 : k;
}

void TAnalise::DecodificarSobrecarga() {
    TModelo& m = modelo_;
    const bool interna = entradas_.aguaInterna, externa = entradas_.aguaExterna;
    if (!interna && !externa)
        m.situacao = situacaoSemAgua;
    else if (interna && !externa)
        m.situacao = situacaoAguaInterna;
    else if (interna && externa)
        m.situacao = situacaoAguaInternaEExterna;
    else
        m.situacao = situacaoAguaExterna;
    // Only internal water adds the third case; external water alone changes situacao but stays at
    // two.
    m.nCasos = interna ? 3 : 2;
    m.tipoSobrecarga = entradas_.tipoSobrecarga;
}

void TAnalise::AlocarModelo() {
    TModelo& m = modelo_;
    // The extra position lets indices run from 1 to the count, leaving 0 unused.
    const size_t elementos = static_cast<size_t>(std::max(m.nElementos, 0)) + 1;
    const size_t nos = static_cast<size_t>(std::max(m.nNos, 0)) + 1;
    const int graus = m.nGraus();
    for (Vrea* v : {&m.compr, &m.cos, &m.sen, &m.ela, &m.are, &m.ine})
        v->assign(elementos, 0.0);
    for (Vrea* v : {&m.inflEsq, &m.inflBas, &m.inflDir})
        v->assign(nos, 0.0);
    for (Vrea* v : {&m.cargaPP, &m.cargaSolo, &m.cargaAguaInt, &m.cargaAguaExt, &m.cargaSobrecarga})
        v->assign(static_cast<size_t>(graus) + 1, 0.0);
    for (Mrea* v : {&m.carga, &m.cargaNodal, &m.desloc, &m.forcaNodal, &m.reacao})
        v->Dimensionar(graus, m.nCasos);
    for (Mrea* v : {&m.NorI, &m.CorI, &m.MomI, &m.NorJ, &m.CorJ, &m.MomJ})
        v->Dimensionar(m.nElementos, m.nCasos);
    m.apoioAtivo.Dimensionar(m.nNos, m.nCasos);
    m.K.Dimensionar(graus);
    m.pontosVeiculo.clear();
    m.passagens.clear();
    m.residuo.assign(static_cast<size_t>(std::max(m.nCasos, 0)) + 1, 0.0);
    m.kMola = 0;
    m.kaSolo = m.kaAguaExterna = m.fatorVeiculo = 0;
    m.trechoIcamento = m.reacaoIcamento = m.horizontalIcamento = 0;
    m.nApoiosAtivos = 0;
    m.apoioAlterado = 0;
    m.nIteracoes = 0;
    m.casoAtual = 0;
}

void TAnalise::CalcularGeometriaElementos() {
    TModelo& m = modelo_;
    double dxAnterior = 0, dyAnterior = 0;
    for (int e = 1; e <= m.nElementos; ++e) {
        // The comparison below is on bits because == treats -0.0 and 0.0 as equal and would copy a
        // zero of the wrong sign.
        const double dx = m.xNo[m.noJ[e]] - m.xNo[m.noI[e]];
        const double dy = m.yNo[m.noJ[e]] - m.yNo[m.noI[e]];
        // Os trechos da malha têm elementos iguais: com dx e dy do anterior (bit a bit), as
        // mesmas contas dariam os mesmos valores.
        if (e > 1 && std::bit_cast<unsigned long long>(dx) == std::bit_cast<unsigned long long>(dxAnterior) &&
            std::bit_cast<unsigned long long>(dy) == std::bit_cast<unsigned long long>(dyAnterior)) {
            m.compr[e] = m.compr[e - 1];
            m.cos[e] = m.cos[e - 1];
            m.sen[e] = m.sen[e - 1];
            continue;
        }
        dxAnterior = dx;
        dyAnterior = dy;
        const double L = std::sqrt(dx * dx + dy * dy);
        m.compr[e] = L;
        // Os cossenos diretores levam só quatro casas, como sempre levaram.
        m.cos[e] = Arredondar(dx / L, 4);
        m.sen[e] = Arredondar(dy / L, 4);
    }
}

void TAnalise::CalcularPropriedades() {
    TModelo& m = modelo_;
    // Ec em MPa; 1 MPa = 0,1 kN/cm². Faixa de 100 cm de canal.
    const double ela = entradas_.Ec / 10.0;
    for (int e = 1; e <= m.nElementos; ++e) {
        const double t = m.esp[e];
        // For Ec = 25000 MPa and t = 15 cm: 2500 kN/cm², 1500 cm² and 28125 cm⁴.
        m.ela[e] = ela;
        m.are[e] = 100.0 * t;
        m.ine[e] = 100.0 * t * t * t / 12.0;
    }
}

// Nas quinas a parede estende sua parte por meia espessura da base e a base por meia
// espessura da parede: as paredes somam hl + hb e a base bl + 2·hp.
void TAnalise::CalcularInfluencias() {
    TModelo& m = modelo_;
    if (m.nNos < 2) return;
    const double hp = entradas_.secao.hp, hb = entradas_.secao.hb;
    const Vrea& L = m.compr;
    const int te = m.noTopoEsq, qe = m.noQuinaEsq, qd = m.noQuinaDir, td = m.noTopoDir;

    // Element k joins nodes k and k + 1, so an inner node takes half of elements k - 1 and k, and
    // a free top takes half of its single element.
    m.inflEsq[te] = L[te] / 2;
    for (int k = te + 1; k < qe; ++k)
        m.inflEsq[k] = L[k - 1] / 2 + L[k] / 2;
    m.inflEsq[qe] = L[qe - 1] / 2 + hb / 2;

    // A corner node has a share in both the wall and the base vectors, one for each direction of
    // loading.
    m.inflBas[qe] = hp / 2 + L[qe] / 2;
    for (int k = qe + 1; k < qd; ++k)
        m.inflBas[k] = L[k - 1] / 2 + L[k] / 2;
    m.inflBas[qd] = L[qd - 1] / 2 + hp / 2;

    m.inflDir[qd] = hb / 2 + L[qd] / 2;
    for (int k = qd + 1; k < td; ++k)
        m.inflDir[k] = L[k - 1] / 2 + L[k] / 2;
    m.inflDir[td] = L[td - 1] / 2;
}

// Um projeto lido de arquivo pode trazer valores que os diálogos recusariam; sem esta
// conferência eles chegariam às fórmulas como raízes de negativos ou divisões por zero.
void TAnalise::VerificarDados() {
    const TEntradas& e = entradas_;
    const TModelo& m = modelo_;
    falha.clear();

    // Both walls must have the same number of elements so that their nodes pair up: corners at 11
    // and 21 with 31 nodes give ten each.
    const bool malhaValida = m.nNos >= 2 && m.noTopoEsq == 1 && m.noTopoEsq < m.noQuinaEsq &&
                             m.noQuinaEsq < m.noQuinaDir && m.noQuinaDir < m.noTopoDir &&
                             m.noTopoDir == m.nNos &&
                             m.noQuinaEsq - m.noTopoEsq == m.noTopoDir - m.noQuinaDir;
    if (!malhaValida) {
        falha = "Não há malha válida da seção: confirme a geometria antes de calcular.";
        return;
    }
    const TGeometriaCm& s = e.secao;
    // Written as a negated "greater than zero" so that NaN is refused too.
    if (!(s.bl > 0 && s.hl > 0 && s.hp > 0 && s.hb > 0)) {
        falha = "A geometria da seção é inválida: larguras, alturas e espessuras devem ser maiores que zero.";
        return;
    }
    // A validação que leu as entradas (LerEntradas) já conferiu as regras.
    falha = e.foraDasRegras;
}

bool TAnalise::Analisar() {
    falha.clear();
    DecodificarSobrecarga();
    AlocarModelo();
    CalcularGeometriaElementos();
    CalcularPropriedades();
    CalcularInfluencias();
    VerificarDados();
    if (!falha.empty()) return false;
    MontarCargaNodal();
    if (!ResolverCasos()) return false;
    CalcularExtremos();
    return true;
}

} // namespace tervo
