// Verificação da abertura de fissuras: com o fio das telas (descendo no catálogo quando
// preciso), com as barras escolhidas no cálculo e de novo a cada troca de barras no resumo.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "calculo/Dimensionador.h"
#include "calculo/Numero.h"

namespace tervo {

namespace {
// Bond factor handed to the crack formulas for meshes and bars alike.
constexpr double eta1 = 2.25;
// In kN/cm², the unit that Fctm returns; 27 equals 270 MPa.
constexpr double sigmaMaxima = 27.0;

// Symbolic positions, because the element numbers depend on the mesh; Elemento turns them into
// indexes of the current model.
enum TElemento { elemAn2, elemAn4Antes, elemAn5 };

// One row of the mesh check. The sign picks the tensioned face: rows with +1 use an external area
// and rows with -1 an internal one, so sign, area and list must agree.
struct TVerificacaoTela {
    int caso;
    TElemento elemento;
    int sinal; // +1: só momento positivo; -1: só negativo
    bool parede;
    // A pointer to member keeps the table constant while the value is read from dim_ at each
    // check, after AreasExistentes has run.
    double TDimensionamento::*area;
    TListaTela TEscolhas::*tela;
    const char* mensagem;
};

const char* const fissBaseIcamento = "Problema na fissuração da base. Verifique os dados do içamento.";
const char* const fissFlanco = "Problema na fissuração do flanco";
const char* const fissBase = "Problema na fissuração da base";

// Casos 1 e 2 primeiro; as linhas do caso 3 só valem com água interna.
const std::array<TVerificacaoTela, 9> verificacoesTela = {{
    {1, elemAn5, +1, false, &TDimensionamento::asBaseExt, &TEscolhas::CTelBE, fissBaseIcamento},
    {2, elemAn2, +1, true, &TDimensionamento::asQuinaFlancoExt, &TEscolhas::CTelFE, fissFlanco},
    {2, elemAn4Antes, +1, false, &TDimensionamento::asQuinaBaseExt, &TEscolhas::CTelBE, fissBase},
    {2, elemAn5, +1, false, &TDimensionamento::asBaseExt, &TEscolhas::CTelBE, fissBase},
    {2, elemAn5, -1, false, &TDimensionamento::asBaseInt, &TEscolhas::CTelBI, fissBase},
    {3, elemAn2, -1, true, &TDimensionamento::asFlancoInt, &TEscolhas::CTelFI, fissFlanco},
    {3, elemAn4Antes, -1, false, &TDimensionamento::asBaseInt, &TEscolhas::CTelBI, fissBase},
    {3, elemAn5, +1, false, &TDimensionamento::asBaseExt, &TEscolhas::CTelBE, fissBase},
    {3, elemAn5, -1, false, &TDimensionamento::asBaseInt, &TEscolhas::CTelBI, fissBase},
}};

// First index of mensagensBarra, so the order here must match the order of its rows.
enum TLugar { lugarIcamento, lugarFlanco, lugarBase };

// Bar counterpart of the mesh row. An area may appear in two rows with different groups, since
// each group has its own chosen diameter to check.
struct TVerificacaoBarra {
    int caso;
    TElemento elemento;
    int sinal;
    bool parede;
    double TDimensionamento::*area;
    // Must be nonzero: VerificarBarras returns it to identify the failing group and keeps 0 for
    // success.
    int grupo;
    TLugar lugar;
};

// Row order matters: the check stops at the first failure, so it decides which group and message
// are reported when several would fail.
const std::array<TVerificacaoBarra, 13> verificacoesBarra = {{
    {1, elemAn5, +1, false, &TDimensionamento::asBaseExt, grupoBE, lugarIcamento},
    {2, elemAn2, +1, true, &TDimensionamento::asQuinaFlancoExt, grupoFE, lugarFlanco},
    {2, elemAn2, +1, true, &TDimensionamento::asQuinaFlancoExt, grupoQE, lugarFlanco},
    {2, elemAn4Antes, +1, false, &TDimensionamento::asQuinaBaseExt, grupoBE, lugarBase},
    {2, elemAn4Antes, +1, false, &TDimensionamento::asQuinaBaseExt, grupoQE, lugarBase},
    {2, elemAn5, +1, false, &TDimensionamento::asBaseExt, grupoBE, lugarBase},
    {2, elemAn5, -1, false, &TDimensionamento::asBaseInt, grupoBI, lugarBase},
    {3, elemAn2, -1, true, &TDimensionamento::asFlancoInt, grupoFI, lugarFlanco},
    {3, elemAn2, -1, true, &TDimensionamento::asFlancoInt, grupoQI, lugarFlanco},
    {3, elemAn4Antes, -1, false, &TDimensionamento::asBaseInt, grupoBI, lugarBase},
    {3, elemAn4Antes, -1, false, &TDimensionamento::asBaseInt, grupoQI, lugarBase},
    {3, elemAn5, +1, false, &TDimensionamento::asBaseExt, grupoBE, lugarBase},
    {3, elemAn5, -1, false, &TDimensionamento::asBaseInt, grupoBI, lugarBase},
}};

// [lugar][0 progresso do cálculo, 1 caixa de mensagem do resumo]
const char* const mensagensBarra[3][2] = {
    {"Problema com a fissuração na base. Verifique dados do içamento.",
     "Problema na fissuração da base. Verifique dados do içamento."},
    {"Problema com a fissuração no flanco.", "Problema na fissuração do flanco."},
    {"Problema com a fissuração na base.", "Problema na fissuração da base."},
};

// Um elemento e um caso que os esforços do modelo têm (sem malha ou sem cálculo não há).
bool TemEsforcos(const TModelo& m, int e, int caso) {
    // Elements and cases count from 1. The bounds are taken from MomI, and callers then read NorI
    // with the same indexes, so both matrices must have matching dimensions.
    return e >= 1 && e <= m.nElementos && e <= m.MomI.linhas() && caso >= 1 && caso <= m.MomI.colunas();
}

// The element before an4 may come out as 0 when an4 is 1; TemEsforcos rejects that index, so call
// it before reading any forces.
int Elemento(const TModelo& m, TElemento e) {
    switch (e) {
    case elemAn2:
        return m.an2;
    case elemAn4Antes:
        return m.an4 - 1;
    default:
        return m.an5;
    }
}

// Diâmetro em mm do texto de uma opção: depois do primeiro "d" até o próximo branco.
double DiametroDaOpcao(const std::string& texto) {
    // In "d10 c15" the d is at 0 and the blank at 3, so two characters are read from position 1,
    // giving 10. Without a d, or with an unreadable number, the result is 0.
    const size_t d = texto.find('d');
    if (d == std::string::npos) return 0.0;
    const size_t fim = texto.find(' ', d);
    return LerNumero(std::string_view(texto).substr(d + 1, fim == std::string::npos ? fim : fim - (d + 1)))
        .value_or(0.0);
}
} // namespace

double TDimensionador::Fctm(double fckMPa) {
    // The exponential of the logarithm is fck raised to 2/3. For 25 MPa this gives about 2.565
    // MPa, and the division by 10 turns it into 0.2565 kN/cm².
    return 0.3 * std::exp((2.0 / 3.0) * std::log(fckMPa)) / 10.0;
}

double TDimensionador::TensaoFissuracao(double M, double N, double t, double c, double As) {
    // Uses a lever arm of 0.9·d, with d measured to the reinforcement. With M = 200, N = 0, t =
    // 15, c = 2.5 and As = 1, d is 12.5 and the stress is 200 / 11.25 = 17.8; doubling M would
    // give 35.6, which is cut to 27.
    const double d = t - c;
    const double sigma = std::fabs(std::fabs(M) / (0.9 * d * As) - N / As);
    return sigma > sigmaMaxima ? sigmaMaxima : sigma;
}

double TDimensionador::TaxaZonaFissuracao(double fi, double c) {
    // Lengths are in cm. For a 0.8 diameter, 15·fi is 12 and is cut to 10; with c = 2.5 the height
    // is 8.5, so the ratio is 0.503 / 85, about 0.0059. Below roughly 0.67 the width follows the
    // diameter.
    const double bcr = std::min(15.0 * fi, 10.0);
    const double hcr = 7.5 * fi + c;
    return (std::numbers::pi * fi * fi / 4.0) / (bcr * hcr);
}

std::array<double, 2> TDimensionador::TermosAbertura(double fi, double sigmaS, double eta, double Es,
                                                     double rhoR, double fctm) {
    // The first term grows with the square of the stress and ignores rhoR; the second is linear in
    // the stress and falls as rhoR rises. The factor 10 below converts cm to mm, the unit of the
    // limit.
    const double w1 = fi * sigmaS * 3.0 * sigmaS / (12.5 * eta * Es * fctm);
    const double w2 = fi * sigmaS / (12.5 * eta * Es) * (4.0 / rhoR + 45.0);
    return {10.0 * w1, 10.0 * w2};
}

double TDimensionador::AberturaFissura(double fi, double sigmaS, double eta, double Es, double rhoR,
                                       double fctm) {
    // The smaller term governs. Both come from TermosAbertura, so the terms stored in the records
    // are the ones compared here.
    const auto w = TermosAbertura(fi, sigmaS, eta, Es, rhoR, fctm);
    return std::min(w[0], w[1]);
}

// Checks the table rows in order, lowering mesh selections where needed, and stops at the first
// row that fails. Since lowered selections are written back at once, a later row on the same list
// starts from the lowered mesh.
void TDimensionador::VerificarFissuracao() {
    TModelo& m = modelo_;
    AreasExistentes();
    const TGeometria g = Geometria();
    const double wlim = AberturaMaxima();
    const double fctm = Fctm(FckMPa());

    dim_.fissuracaoTelas.clear();
    dim_.fissuracaoTelas.reserve(verificacoesTela.size());
    for (const TVerificacaoTela& v : verificacoesTela) {
        if (v.caso > m.nCasos) continue;
        const int e = Elemento(m, v.elemento);
        if (!TemEsforcos(m, e, v.caso)) continue;
        // Rounding comes before the sign test, so a moment that rounds to zero is skipped, just as
        // DimensionarFlexao skips it.
        const double M = Arredondar(m.MomI[e][v.caso], 2);
        const double N = Arredondar(m.NorI[e][v.caso], 2);
        if (M * v.sinal <= 0) continue;
        const double t = v.parede ? g.hp : g.hb;
        const double sigma = TensaoFissuracao(M, N, t, g.c, dim_.*v.area);

        // Desce no catálogo a partir da tela escolhida até a abertura ficar abaixo do limite.
        // Uma lista sem seleção é verificada com o fio mais fino, sem escolhê-lo.
        TListaTela& lista = escolhas_.*v.tela;
        // A list without selection has a negative index, which becomes 0 here; the clamp also
        // keeps the catalogue access in range.
        const int inicial = std::clamp(lista.selecionado, 0, static_cast<int>(catalogoTelas.size()) - 1);
        int i = inicial;
        double w = 0;
        // The stress stays fixed while the diameter varies. The comparison is strict: with a limit
        // of 0.2, widths of 0.21, 0.2 and 0.18 at indexes 3, 2 and 1 stop at 1. Testing i == 0
        // keeps the index from going negative, and kept choices leave after one pass.
        for (;; --i) {
            const double fi = catalogoTelas[static_cast<size_t>(i)].diametroLongMm / 10.0;
            w = Arredondar(
                AberturaFissura(fi, sigma, eta1, TMateriais::Es, TaxaZonaFissuracao(fi, g.c), fctm), 4);
            if (w < wlim || i == 0 || manterEscolhas_) break;
        }
        // Added before the verdict, so the record of a failing row is also kept.
        TRegistroFissuracao& r = dim_.fissuracaoTelas.emplace_back();
        r.etapa = 1;
        r.caso = v.caso;
        r.elemento = e;
        r.sinal = v.sinal;
        r.parede = v.parede;
        r.M = M;
        r.N = N;
        r.t = t;
        r.As = dim_.*v.area;
        r.sigma = sigma;
        r.fi = catalogoTelas[static_cast<size_t>(i)].diametroLongMm / 10.0;
        r.rhoR = TaxaZonaFissuracao(r.fi, g.c);
        // These terms are not rounded, while w is, so the smaller one can differ from w in the
        // last digits.
        const auto termos = TermosAbertura(r.fi, sigma, eta1, TMateriais::Es, r.rhoR, fctm);
        r.w1 = termos[0];
        r.w2 = termos[1];
        r.w = w;
        r.wlim = wlim;
        r.armadura = catalogoTelas[static_cast<size_t>(i)].designacao;
        if (i != inicial)
            r.armadura =
                std::string(catalogoTelas[static_cast<size_t>(inicial)].designacao) + " → " + r.armadura;
        // Com as escolhas mantidas, a tela escolhida só passa como o cálculo a deixaria
        // ficar: abaixo do limite, ou no limite sendo a mais fina do catálogo.
        r.atende = manterEscolhas_ && i > 0 ? w < wlim : w <= wlim;
        // The selection can go down but not up, and a list without selection stays so because 0 is
        // not below its negative index.
        if (i < lista.selecionado && !manterEscolhas_) lista.selecionado = i;
        if (!r.atende) {
            Falhar({v.mensagem});
            return;
        }
    }
    // With kept choices no selection changed above, so there is nothing to redo.
    if (manterEscolhas_) return;
    // As telas podem ter mudado: refaz a flexão, a mínima e as barras. Com as mesmas telas
    // e os resultados que elas deixaram intactos, refazê-las daria exatamente o mesmo.
    if (SequenciaIntacta()) return;
    // The order matters: flexure takes the mesh areas and fills the group areas, which the bars
    // must then cover.
    DimensionarFlexao();
    VerificarAreaMinima();
    EscolherBarras();
}

// Returns the first failing group and fills the message, or returns 0 and leaves the message
// untouched. It changes no selection; each caller decides what a failure means.
int TDimensionador::VerificarBarras(bool noResumo, std::string& mensagem) {
    TModelo& m = modelo_;
    AreasExistentes();
    const TGeometria g = Geometria();
    const double wlim = AberturaMaxima();
    const double fctm = Fctm(FckMPa());

    dim_.fissuracaoBarras.clear();
    dim_.fissuracaoBarras.reserve(verificacoesBarra.size());
    for (const TVerificacaoBarra& v : verificacoesBarra) {
        if (v.caso > m.nCasos) continue;
        const std::string& texto = escolhas_.barras(v.grupo).textoEscolhido();
        // Sem barras (hífens, ou lista sem seleção) não há o que verificar.
        if (texto.empty() || texto == textoSemBarras) continue;
        const int e = Elemento(m, v.elemento);
        if (!TemEsforcos(m, e, v.caso)) continue;
        const double M = Arredondar(m.MomI[e][v.caso], 2);
        const double N = Arredondar(m.NorI[e][v.caso], 2);
        if (M * v.sinal <= 0) continue;
        const double fi = DiametroDaOpcao(texto) / 10.0;
        const double t = v.parede ? g.hp : g.hb;
        const double sigma = TensaoFissuracao(M, N, t, g.c, dim_.*v.area);
        const double rhoR = TaxaZonaFissuracao(fi, g.c);
        // Rounded to two decimals, against four for the meshes: with a limit of 0.2, a width of
        // 0.204 passes here as 0.20.
        const double w = Arredondar(AberturaFissura(fi, sigma, eta1, TMateriais::Es, rhoR, fctm), 2);
        const auto termos = TermosAbertura(fi, sigma, eta1, TMateriais::Es, rhoR, fctm);
        // The values are positional and must follow the field order of the record; the leading 2
        // is the stage, which is 1 for meshes.
        dim_.fissuracaoBarras.push_back({2, v.caso, e, v.sinal, v.grupo, v.parede, M, N, t, dim_.*v.area,
                                         sigma, fi, rhoR, termos[0], termos[1], w, wlim, texto, w <= wlim});
        // Written as a negation so that a NaN width also counts as a failure.
        if (!(w <= wlim)) {
            mensagem = mensagensBarra[v.lugar][noResumo ? 1 : 0];
            return v.grupo;
        }
    }
    return 0;
}

// A failure during the calculation reports the message and raises the interruption flag, which
// also makes DimensionarFlexao stop before solving any section.
void TDimensionador::VerificarFissuracaoBarras() {
    std::string mensagem;
    if (VerificarBarras(false, mensagem) != 0) {
        progresso_.mensagem(mensagem);
        progresso_.atualizar();
        modelo_.processamentoInterrompido = true;
    }
}

// Needs barrasAceitas to hold the last accepted selection of each group, indexed from 1. An empty
// return means the current bars were accepted.
std::string TDimensionador::ReverificarFissuracaoBarras(std::array<int, 7>& barrasAceitas) {
    std::string mensagem;
    const int grupo = VerificarBarras(true, mensagem);
    if (grupo != 0) {
        // Restores just the group reported as failing; the accepted array stays unchanged.
        escolhas_.barras(grupo).selecionado = barrasAceitas[static_cast<size_t>(grupo)];
        AreasExistentes(); // as áreas voltam a ser as da escolha aceita
        return mensagem;
    }
    // Reached when every applicable row passed, so the current selections of all groups become the
    // new point of return.
    for (int g = 1; g <= nGrupos; ++g)
        barrasAceitas[static_cast<size_t>(g)] = escolhas_.barras(g).selecionado;
    return "";
}

} // namespace tervo
