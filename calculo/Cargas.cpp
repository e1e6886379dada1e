// Cargas nodais: as cinco componentes, o caso de içamento e as combinações.
#include <cmath>

#include "calculo/Analise.h"
#include "calculo/Numero.h"

namespace tervo {

namespace {
constexpr double grau = M_PI / 180.0;
constexpr double gamaAgua = 1e-5; // kN/cm³ (10 kN/m³)

int GrauX(int n) {
    return 3 * n - 2;
}
int GrauY(int n) {
    return 3 * n - 1;
}
} // namespace

Vrea TAnalise::Profundidades() const {
    const TModelo& m = modelo_;
    Vrea z(static_cast<size_t>(m.nNos) + 1, 0.0);
    for (int n = m.noTopoEsq + 1; n <= m.noQuinaEsq; ++n)
        z[n] = z[n - 1] + m.compr[n - 1];
    return z;
}

// A seção é simétrica: o nó noQuinaDir + k recebe o valor do nó noQuinaEsq - k.
void TAnalise::Espelhar(Vrea& v, bool copiarY) {
    const TModelo& m = modelo_;
    for (int k = 0; k <= m.noQuinaEsq - m.noTopoEsq; ++k) {
        const int dir = m.noQuinaDir + k, esq = m.noQuinaEsq - k;
        v[GrauX(dir)] = -v[GrauX(esq)];
        if (copiarY) v[GrauY(dir)] = v[GrauY(esq)];
    }
}

void TAnalise::MontarPesoProprio() {
    TModelo& m = modelo_;
    const double gamaC = entradas_.gamaC / 1e6;
    auto espessura = [&](int n) { return n == m.noTopoEsq ? m.esp[n] : (m.esp[n - 1] + m.esp[n]) / 2; };
    for (int n = m.noTopoEsq; n < m.noQuinaEsq; ++n)
        m.cargaPP[GrauY(n)] = -m.inflEsq[n] * espessura(n) * 100 * gamaC;
    // A quina leva só a parte da base.
    for (int n = m.noQuinaEsq; n <= m.noQuinaDir; ++n)
        m.cargaPP[GrauY(n)] = -m.inflBas[n] * espessura(n) * 100 * gamaC;
    for (int k = 0; k <= m.noQuinaEsq - m.noTopoEsq; ++k)
        m.cargaPP[GrauY(m.noQuinaDir + k)] = m.cargaPP[GrauY(m.noQuinaEsq - k)];
}

void TAnalise::MontarEmpuxoSolo(const Vrea& z) {
    TModelo& m = modelo_;
    const double gamaS = entradas_.gamaS / 1e6;
    const double fi = entradas_.fi * grau;
    const double i = entradas_.terraplenagemInclinada ? entradas_.i * grau : 0.0;
    const double ka = coeficienteKa(fi, i);
    m.kaSolo = ka;
    for (int n = m.noTopoEsq; n <= m.noQuinaEsq; ++n) {
        const double P = ka * gamaS * z[n] * m.inflEsq[n] * 100;
        m.cargaSolo[GrauX(n)] = P * std::cos(i);
        m.cargaSolo[GrauY(n)] = -P * std::sin(i);
    }
    Espelhar(m.cargaSolo, true);
}

void TAnalise::MontarAguaInterna(const Vrea& z) {
    TModelo& m = modelo_;
    for (int n = m.noTopoEsq; n <= m.noQuinaEsq; ++n)
        m.cargaAguaInt[GrauX(n)] = -gamaAgua * z[n] * m.inflEsq[n] * 100;
    // Fundo: lâmina d'água da altura livre.
    const double hl = entradas_.secao.hl;
    for (int n = m.noQuinaEsq; n <= m.noQuinaDir; ++n)
        m.cargaAguaInt[GrauY(n)] = -gamaAgua * hl * m.inflBas[n] * 100;
    Espelhar(m.cargaAguaInt, false);
}

void TAnalise::MontarAguaExterna(const Vrea& z) {
    TModelo& m = modelo_;
    // O ka da água externa é sempre o do aterro horizontal: com o aterro horizontal, o
    // mesmo do empuxo (as mesmas contas com os mesmos fi e i = 0).
    const double ka0 = entradas_.terraplenagemInclinada ? coeficienteKa(entradas_.fi * grau, 0.0) : m.kaSolo;
    m.kaAguaExterna = ka0;
    for (int n = m.noTopoEsq; n <= m.noQuinaEsq; ++n) {
        m.cargaAguaExt[GrauX(n)] = (1 - ka0) * gamaAgua * z[n] * m.inflEsq[n] * 100;
        m.cargaAguaExt[GrauY(n)] = 0.0;
    }
    Espelhar(m.cargaAguaExt, true);
}

void TAnalise::MontarSobrecarga(const Vrea& z) {
    TModelo& m = modelo_;
    if (m.tipoSobrecarga.distribuida()) {
        // O ka do empuxo, com os mesmos fi e i.
        const double ka = m.kaSolo;
        const double i = entradas_.terraplenagemInclinada ? entradas_.i * grau : 0.0;
        const double q = entradas_.q / 1e4;
        const double tanI = std::tan(i);
        for (int n = m.noTopoEsq; n <= m.noQuinaEsq; ++n) {
            m.cargaSobrecarga[GrauX(n)] = ka * q * m.inflEsq[n] * 100;
            m.cargaSobrecarga[GrauY(n)] = -ka * q * tanI * m.inflEsq[n] * 100;
        }
        Espelhar(m.cargaSobrecarga, true);
    } else if (const TVeiculoTipo* v = VeiculoTipo(m.tipoSobrecarga.codigo())) {
        MontarVeiculo(*v, z);
        if (m.sobrecargaEmVoltaDoVeiculo > 0) {
            // A carga distribuída em volta do veículo, como a sobrecarga distribuída (o mesmo
            // ka), somada ao veículo em toda a superfície: fica do lado da segurança.
            const double ka = m.kaSolo;
            const double i = entradas_.terraplenagemInclinada ? entradas_.i * grau : 0.0;
            const double q = m.sobrecargaEmVoltaDoVeiculo / 1e4;
            const double tanI = std::tan(i);
            for (int n = m.noTopoEsq; n <= m.noQuinaEsq; ++n) {
                m.cargaSobrecarga[GrauX(n)] += ka * q * m.inflEsq[n] * 100;
                m.cargaSobrecarga[GrauY(n)] += -ka * q * tanI * m.inflEsq[n] * 100;
            }
            Espelhar(m.cargaSobrecarga, true);
        }
    }
}

// Boussinesq modificado para carga pontual junto a parede indeslocável, espalhado ao
// longo da peça por cos²(1,1·θ) no meio e nas duas pontas.
void TAnalise::MontarVeiculo(const TVeiculoTipo& v, const Vrea& z) {
    TModelo& m = modelo_;
    const double P = v.cargaRoda, b = v.distEixos, c = v.distRodas, d = v.comprContato, e = v.largContato;
    const double hp = entradas_.secao.hp;
    const double H = entradas_.secao.hl + entradas_.secao.hb;
    const double ell = entradas_.comprimentoPeca;
    const double dv = entradas_.dv * 100;
    const double X0 = dv + hp / 2 + e / 2;
    const double xs[6] = {X0 - e / 3, X0, X0 + e / 3, X0 + c - e / 3, X0 + c, X0 + c + e / 3};
    const double ys[6] = {d / 4, b - d / 4, b + d / 4, -d / 4, -(b - d / 4), -(b + d / 4)};
    const double Q = P / 6;

    m.pontosVeiculo.assign(37, TPontoVeiculo{});
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 6; ++k) {
            TPontoVeiculo& pt = m.pontosVeiculo[static_cast<size_t>(6 * r + k + 1)];
            pt.x = xs[k];
            pt.y = ys[r];
            pt.carga = Q;
        }

    // O espalhamento ao longo do canal, cos(1,1·atan(y/x)) em y e y ∓ ℓ/2, só depende do
    // ponto: calculado uma vez por ponto, não a cada nó.
    double cossenos[3][6][6];
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 6; ++k) {
            const TPontoVeiculo& pt = m.pontosVeiculo[static_cast<size_t>(6 * r + k + 1)];
            const double yy[3] = {pt.y, pt.y - ell / 2, pt.y + ell / 2};
            for (int j = 0; j < 3; ++j)
                cossenos[j][r][k] = std::cos(1.1 * std::atan(yy[j] / pt.x));
        }

    // A tensão de Boussinesq de um ponto só depende da sua distância x à parede e da
    // profundidade do nó, e todos os pontos levam a mesma carga Q: as seis fileiras de uma
    // coluna de pontos dividem o valor, calculado uma vez por coluna a cada nó. O que só
    // depende da coluna (x/H e o ramo da fórmula) sai do laço dos nós.
    const double HH = H * H;
    const double Q177 = 1.77 * Q, Q028 = 0.28 * Q;
    double m2s[6], coefLonge[6];
    bool longe[6];
    for (int k = 0; k < 6; ++k) {
        const double mm = xs[k] / H;
        m2s[k] = mm * mm;
        longe[k] = mm > 0.4;
        coefLonge[k] = Q177 * m2s[k];
    }

    const double fator = fatorDistancia(dv);
    m.fatorVeiculo = fator;
    // O nó do topo (profundidade zero) não recebe nada.
    for (int n = m.noTopoEsq + 1; n <= m.noQuinaEsq; ++n) {
        const double nn = z[n] / H;
        const double n2 = nn * nn;
        const double infl = m.inflEsq[n];
        // Perto da parede a fórmula não depende de x: um valor para todas essas colunas.
        const double sPerto = 0.16 + n2;
        const double sigmaPerto = Q028 * n2 / (HH * (sPerto * sPerto * sPerto));
        double sigma[6];
        for (int k = 0; k < 6; ++k) {
            if (longe[k]) {
                const double s = m2s[k] + n2;
                sigma[k] = coefLonge[k] * n2 / (HH * (s * s * s));
            } else {
                sigma[k] = sigmaPerto;
            }
        }
        double f[6][6];
        for (int r = 0; r < 6; ++r)
            for (int k = 0; k < 6; ++k) {
                const double c0 = cossenos[0][r][k], c1 = cossenos[1][r][k], c2 = cossenos[2][r][k];
                const double s0 = sigma[k] * c0 * c0, s1 = sigma[k] * c1 * c1, s2 = sigma[k] * c2 * c2;
                f[r][k] = (2 * s0 + s1 + s2) * infl * 25;
            }
        if (n == m.noTopoEsq + 1)
            for (int r = 0; r < 6; ++r)
                for (int k = 0; k < 6; ++k)
                    m.pontosVeiculo[static_cast<size_t>(6 * r + k + 1)].contribuicao = f[r][k];
        double soma = 0;
        for (int r = 0; r < 6; ++r)
            for (int k = 0; k < 6; ++k)
                soma += f[r][k];
        m.cargaSobrecarga[GrauX(n)] = soma * fator;
    }
    Espelhar(m.cargaSobrecarga, false);
}

// Caso 1: a peça pendurada pelos topos das paredes. A faixa de 1 m representa o trecho
// de peça que cada par de pontos opostos sustenta.
void TAnalise::MontarIcamento() {
    TModelo& m = modelo_;
    const double phi = entradas_.coefImpacto;
    double soma = 0;
    for (int d = 1; d <= m.nGraus(); ++d)
        soma += m.cargaPP[d];
    const double W = phi * soma;
    const double ellM = entradas_.comprimentoPeca / 100;
    const int nPar = PontosIcamento(entradas_.pontosIcamento) / 2;
    const double Lp = ellM / nPar;
    const double V = std::fabs(W) * Lp / 2;
    m.trechoIcamento = Lp;
    m.reacaoIcamento = V;
    m.horizontalIcamento = 0;
    if (entradas_.icamentoInclinado) {
        const double H = V / std::tan(entradas_.alfa * grau);
        m.horizontalIcamento = H;
        m.carga[1][1] = H;
        m.carga[GrauX(m.nNos)][1] = -H;
    }
    for (int d = 1; d <= m.nGraus(); ++d) {
        m.carga[d][1] = m.carga[d][1] + m.cargaPP[d] * Lp * phi * 1.1;
        m.cargaNodal[d][1] = m.carga[d][1];
    }
}

void TAnalise::MontarCombinacoes() {
    TModelo& m = modelo_;
    const double gPP = entradas_.gPP, gSolo = entradas_.gSolo;
    // Os ψ valem 1 no cálculo (o produto por 1 não muda os bits).
    const double gAgua = entradas_.gAgua * m.psiAgua, gCarga = entradas_.gCarga * m.psiSobrecarga;
    const bool aguaExterna = TemAguaExterna(m.situacao);
    for (int d = 1; d <= m.nGraus(); ++d) {
        const double PP = m.cargaPP[d], S = m.cargaSolo[d], AI = m.cargaAguaInt[d];
        const double AE = m.cargaAguaExt[d], SC = m.cargaSobrecarga[d];
        const double c1 = aguaExterna ? gPP * PP + gSolo * S + gAgua * AE + gCarga * SC
                                      : gPP * PP + gSolo * S + gCarga * SC;
        m.carga[d][casoCombinacao1] = c1;
        m.cargaNodal[d][casoCombinacao1] = c1;
        if (m.nCasos >= 3) {
            const double c2 = gPP * PP + gAgua * AI + 1.0 * S;
            m.carga[d][casoCombinacao2] = c2;
            m.cargaNodal[d][casoCombinacao2] = c2;
        }
    }
}

void TAnalise::MontarCargaNodal() {
    // As profundidades dos nós da parede servem a todas as componentes; o ka do empuxo
    // (m.kaSolo) também serve à água externa e à sobrecarga distribuída, que vêm depois.
    const Vrea z = Profundidades();
    MontarPesoProprio();
    MontarEmpuxoSolo(z);
    MontarAguaInterna(z);
    MontarAguaExterna(z);
    MontarSobrecarga(z);
    MontarIcamento();
    MontarCombinacoes();
}

} // namespace tervo
