// Verificação complementar pela NBR 6118:2014: ductilidade, armadura mínima, cortante sem
// armadura transversal e abertura de fissuras, mais a nota da carga distribuída da NBR 7188
// em volta do veículo. Lê os resultados do dimensionamento e não muda nada deles.
#include "calculo/VerificacaoNormativa.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "calculo/Analise.h"
#include "calculo/Dimensionador.h"
#include "calculo/Numero.h"

namespace tervo {

namespace nbr6118 {

double TConcreto::fctm() const {
    return fck <= 50 ? 0.3 * std::cbrt(fck * fck) : 2.12 * std::log(1.0 + 0.11 * fck);
}
double TConcreto::alfaC() const {
    return fck <= 50 ? 0.85 : 0.85 * (1.0 - (fck - 50.0) / 200.0);
}
double TConcreto::xiLimite() const {
    return fck <= 50 ? 0.45 : 0.35;
}
double TConcreto::fctkInf() const {
    return 0.7 * fctm();
}
double TConcreto::fctkSup() const {
    return 1.3 * fctm();
}
double TConcreto::fctd() const {
    return fctkInf() / gamac;
}

double ResistenciaCortante(const TConcreto& c, double h, double d, double As, double NSd) {
    const double bw = 1.0;
    const double tauRd = 0.25 * c.fctd();
    const double k = std::max(std::fabs(1.6 - d), 1.0);
    const double rho1 = std::min(As / (bw * d), 0.02);
    const double sigmaCp = NSd / (bw * h);
    return (tauRd * k * (1.2 + 40.0 * rho1) + 0.15 * sigmaCp) * bw * d;
}

double ArmaduraFlexaoSimples(const TConcreto& c, double d, double fyd, double Md) {
    // Md = αc·fcd·b·y·(d − y/2), com y a altura do bloco retangular (λ·x; a área não depende de λ).
    const double b = 1.0;
    const double r = 1.0 - 2.0 * Md / (c.alfaC() * c.fcd() * b * d * d);
    if (!(r >= 0)) return std::numeric_limits<double>::quiet_NaN();
    const double y = d * (1.0 - std::sqrt(r));
    return c.alfaC() * c.fcd() * b * y / fyd;
}

double ArmaduraMinima(const TConcreto& c, double h, double d, double fyd) {
    const double b = 1.0;
    const double W0 = b * h * h / 6.0;
    const double MdMin = 0.8 * W0 * c.fctkSup();
    return std::max(taxaMinimaAbsoluta * b * h, ArmaduraFlexaoSimples(c, d, fyd, MdMin));
}

double TensaoEstadioII(double M, double N, double h, double d, double d2, double As, double As2) {
    const double b = 1.0;
    const double Nc = -N; // compressão positiva
    // Momento das forças externas em torno da armadura tracionada.
    const double Ms = M + Nc * (d - h / 2.0);
    // Com a linha neutra a x do topo e σc a tensão no topo: força = (σc/x)·n(x),
    // momento em torno da armadura tracionada = (σc/x)·m(x). A razão deve ser a externa.
    auto n = [&](double x) { return 0.5 * b * x * x + alfaE * As2 * (x - d2) - alfaE * As * (d - x); };
    auto m = [&](double x) { return 0.5 * b * x * x * (d - x / 3.0) + alfaE * As2 * (x - d2) * (d - d2); };
    auto F = [&](double x) { return Nc * m(x) - Ms * n(x); };

    // Raiz em (0, h] com σc/x = Ms/m(x) positivo: o topo comprimido.
    const int passos = 400;
    double xa = h * 1e-9, Fa = F(xa);
    for (int k = 1; k <= passos; ++k) {
        const double xb = h * k / passos, Fb = F(xb);
        if ((Fa <= 0 && Fb >= 0) || (Fa >= 0 && Fb <= 0)) {
            double a = xa, z = xb, fa = Fa;
            for (int it = 0; it < 200; ++it) {
                const double meio = 0.5 * (a + z), fm = F(meio);
                if ((fm <= 0 && fa <= 0) || (fm >= 0 && fa >= 0)) {
                    a = meio;
                    fa = fm;
                } else {
                    z = meio;
                }
            }
            const double x = 0.5 * (a + z);
            const double mx = m(x);
            if (mx != 0 && Ms / mx > 0) return x >= d ? 0.0 : alfaE * Ms * (d - x) / mx;
        }
        xa = xb;
        Fa = Fb;
    }
    // Sem raiz: compressão com pequena excentricidade (seção toda comprimida, a armadura não
    // traciona) ou tração com pequena excentricidade (só as armaduras trabalham).
    if (Nc > 0) return 0.0;
    const double T2 = -Ms / (d - d2); // tração na armadura da outra face
    if (T2 < 0 || (T2 > 0 && As2 <= 0) || As <= 0) return std::numeric_limits<double>::infinity();
    return std::max((N - T2) / As, 0.0);
}

double AberturaFissura(double fiMm, double sigmaS, double eta1, double rhoR, double fctm) {
    const double base = fiMm / (12.5 * eta1) * sigmaS / Es;
    return std::min(base * 3.0 * sigmaS / fctm, base * (4.0 / rhoR + 45.0));
}

double TaxaEnvolvimento(double fiMm, double c, double s) {
    const double fi = fiMm / 1000.0;
    const double alcance = 7.5 * fi;
    const double largura = std::min(2.0 * alcance, s);
    const double altura = std::min(c, alcance) + alcance;
    return (std::numbers::pi * fi * fi / 4.0) / (largura * altura);
}

} // namespace nbr6118

namespace {

using namespace nbr6118;

const char* const nomesCasos[] = {"", "Içamento", "Combinação 1", "Combinação 2"};

// Uma camada de armadura de uma face: a tela (CA60, fios entalhados) ou as barras (CA50,
// nervuradas) de um grupo.
struct TCamada {
    double fiMm = 0, espacamento = 0, eta1 = 0, area = 0; // mm, m, -, cm²/m
    bool tela = false;
};

enum TFaceLado { ladoExterno = 0, ladoInterno = 1 };

// As camadas de uma face num lugar: telas (listas) e grupos de barras.
struct TComposicaoFace {
    std::vector<const TListaTela TEscolhas::*> telas;
    std::vector<int> grupos;
};

// Lugares verificados: as seções de dimensionamento de 1 a 5.
struct TLugar {
    const char* nome;
    bool parede;
    TComposicaoFace face[2];
};

const TLugar lugares[6] = {
    {"", false, {}},
    {"Parede, meio do trecho reto (an1)",
     true,
     {{{&TEscolhas::CTelFE}, {grupoFE}}, {{&TEscolhas::CTelFI}, {grupoFI}}}},
    {"Parede junto à quina (an2)",
     true,
     {{{&TEscolhas::CTelFE, &TEscolhas::CTelBE}, {grupoFE, grupoQE}}, {{&TEscolhas::CTelFI}, {grupoFI}}}},
    {"Quina (an3)", false, {{{&TEscolhas::CTelFE, &TEscolhas::CTelBE}, {grupoQE}}, {{}, {grupoQI}}}},
    {"Base junto à quina (an4)",
     false,
     {{{&TEscolhas::CTelBE, &TEscolhas::CTelFE}, {grupoBE, grupoQE}}, {{&TEscolhas::CTelBI}, {grupoBI}}}},
    {"Base, meio (an5)", false, {{{&TEscolhas::CTelBE}, {grupoBE}}, {{&TEscolhas::CTelBI}, {grupoBI}}}},
};

const char* NomeFace(int lado) {
    return lado == ladoExterno ? "face externa" : "face interna";
}

std::vector<TCamada> Camadas(const TEscolhas& e, const TComposicaoFace& f) {
    std::vector<TCamada> r;
    for (auto lista : f.telas) {
        const int i = (e.*lista).selecionado;
        if (i < 0 || i >= static_cast<int>(catalogoTelas.size())) continue; // sem seleção: sem área
        const TTela& t = catalogoTelas[static_cast<size_t>(i)];
        r.push_back({t.diametroLongMm, t.espacamentoLong / 100.0, 1.4, t.areaLong, true});
    }
    for (int g : f.grupos) {
        const auto lida = LerOpcaoBarras(e.barras(g).texto());
        if (!lida || lida->quantidade <= 0) continue;
        r.push_back(
            {lida->diametroMm, 1.0 / lida->quantidade, 2.25, AreaOpcaoBarras(e.barras(g).texto()), false});
    }
    return r;
}

double Area(const std::vector<TCamada>& camadas) {
    double a = 0;
    for (const TCamada& c : camadas)
        a += c.area;
    return a;
}

class TVerificador {
  public:
    TVerificador(const TProjeto& p, const TModelo& m, const TDimensionamento& dim, const TEscolhas& e)
        : p_(p), m_(m), dim_(dim), e_(e) {
        const TGeometriaCm& s = p.secao;
        hp_ = s.hp / 100.0;
        hb_ = s.hb / 100.0;
        c_ = LerNumero(p.cobrimento).value_or(0.0) / 100.0;
        concreto_.fck = LerNumero(p.fck).value_or(0.0);
        concreto_.gamac = LerNumero(p.gamac).value_or(1.0);
        const double gamas = LerNumero(p.gamas).value_or(1.0);
        fyd50_ = 500.0 / gamas;
        fyd60_ = 600.0 / gamas;
        wlim_ = LerNumero(p.wmax).value_or(0.0);
    }

    // As contas guardadas do preparo (nulo: calcula sempre).
    const TPreparoNorma* guarda = nullptr;

    void Ductilidade(std::vector<TLinhaNorma>& r) const;
    void ArmaduraMinima(std::vector<TLinhaNorma>& r) const;
    void Cortante(std::vector<TLinhaNorma>& r) const;
    void Fissuracao(const TModelo& servico, std::vector<TLinhaNorma>& r) const;

  private:
    int No(int secao) const {
        const int no[] = {0, m_.an1, m_.an2, m_.an3, m_.an4, m_.an5};
        return no[secao];
    }
    // Faces tracionadas de uma seção nos casos de cálculo: [lado] = algum caso a traciona.
    std::array<bool, 2> FacesTracionadas(int secao) const {
        std::array<bool, 2> r{};
        for (int k = 1; k <= m_.nCasos; ++k) {
            const double M = Arredondar(m_.MomI[No(secao)][k], 2);
            if (M > 0) r[ladoExterno] = true;
            if (M < 0) r[ladoInterno] = true;
        }
        return r;
    }

    const TProjeto& p_;
    const TModelo& m_;
    const TDimensionamento& dim_;
    const TEscolhas& e_;
    TConcreto concreto_;
    double hp_ = 0, hb_ = 0, c_ = 0, fyd50_ = 0, fyd60_ = 0, wlim_ = 0;
};

// x/d de cada seção e face dimensionada, do próprio dimensionamento da seção (o mesmo
// cálculo, com as mesmas telas), o maior entre os casos.
void TVerificador::Ductilidade(std::vector<TLinhaNorma>& r) const {
    const TMateriais mat = TMateriais::De(p_);
    const TGeometriaCm& g = p_.secao;
    const double c = c_ * 100.0;
    const double t[] = {0, g.hp, g.hp, TDimensionador::EspessuraQuina(g.mh, g.mv, g.hp, g.hb), g.hb, g.hb};
    for (int s = 1; s <= 5; ++s) {
        const double cs = s == 3 ? c + 0.5 : c;
        double maior[2] = {-1, -1};
        int casoMaior[2] = {0, 0};
        for (int k = 1; k <= m_.nCasos; ++k) {
            const double M = Arredondar(m_.MomI[No(s)][k], 2);
            const double N = Arredondar(m_.NorI[No(s)][k], 2);
            if (M == 0) continue;
            const int lado = M > 0 ? ladoExterno : ladoInterno;
            const double Atrac = dim_.telaSecao[static_cast<size_t>(s)][static_cast<size_t>(lado)];
            const double Acomp = dim_.telaSecao[static_cast<size_t>(s)][static_cast<size_t>(1 - lado)];
            auto calcular = [&] {
                const TResultadoSecao rs =
                    TDimensionador::DimensionarSecao(mat, t[s], cs, N, std::fabs(M), Acomp, Atrac);
                return rs.ok() ? rs.xi : std::numeric_limits<double>::infinity();
            };
            double xi = 0;
            if (guarda) {
                const std::array<std::uint64_t, 6> chave = {
                    std::bit_cast<std::uint64_t>(t[s]),  std::bit_cast<std::uint64_t>(cs),
                    std::bit_cast<std::uint64_t>(N),     std::bit_cast<std::uint64_t>(M),
                    std::bit_cast<std::uint64_t>(Acomp), std::bit_cast<std::uint64_t>(Atrac)};
                auto [it, nova] = guarda->xis.try_emplace(chave);
                if (nova) it->second = calcular();
                xi = it->second;
            } else {
                xi = calcular();
            }
            if (xi > maior[lado]) {
                maior[lado] = xi;
                casoMaior[lado] = k;
            }
        }
        for (int lado = 0; lado < 2; ++lado) {
            if (casoMaior[lado] == 0) continue;
            TLinhaNorma l;
            l.item = "ductilidade";
            l.local =
                std::string(lugares[s].nome) + ", " + NomeFace(lado) + ", " + nomesCasos[casoMaior[lado]];
            l.solicitante = maior[lado];
            l.resistente = concreto_.xiLimite();
            l.atende = maior[lado] <= l.resistente;
            l.itemNorma = "14.6.4.3";
            r.push_back(l);
        }
    }
}

// Armadura existente de cada face tracionada ≥ a mínima, nas seções da parede e da base
// (a quina é o nó entre elas; as armaduras que a atravessam são verificadas junto a ela).
void TVerificador::ArmaduraMinima(std::vector<TLinhaNorma>& r) const {
    for (int s : {1, 2, 4, 5}) {
        const double h = lugares[s].parede ? hp_ : hb_;
        const std::array<bool, 2> tracionada = FacesTracionadas(s);
        for (int lado = 0; lado < 2; ++lado) {
            if (!tracionada[static_cast<size_t>(lado)]) continue;
            const std::vector<TCamada> camadas = Camadas(e_, lugares[s].face[lado]);
            const bool comBarras =
                std::any_of(camadas.begin(), camadas.end(), [](const TCamada& c) { return !c.tela; });
            const double fyd = comBarras ? fyd50_ : fyd60_;
            TLinhaNorma l;
            l.item = "armaduraMinima";
            l.local = std::string(lugares[s].nome) + ", " + NomeFace(lado);
            l.solicitante = nbr6118::ArmaduraMinima(concreto_, h, h - c_, fyd) * 1e4;
            l.resistente = Area(camadas);
            l.atende = l.solicitante <= l.resistente;
            l.itemNorma = "17.3.5.2.1";
            l.unidade = "cm²/m";
            r.push_back(l);
        }
    }
}

// Os lugares, casos e armaduras da verificação descrita da cortante, com a resistência da
// norma (fctk,inf e a força normal).
void TVerificador::Cortante(std::vector<TLinhaNorma>& r) const {
    const std::vector<TCamada> paredeExt = Camadas(e_, lugares[2].face[ladoExterno]);
    const std::vector<TCamada> paredeInt = Camadas(e_, lugares[2].face[ladoInterno]);
    const std::vector<TCamada> baseExt = Camadas(e_, lugares[4].face[ladoExterno]);
    const std::vector<TCamada> baseInt = Camadas(e_, lugares[4].face[ladoInterno]);
    auto verificar = [&](int caso, bool parede, double As) {
        const int e = parede ? m_.an2 : m_.an4 - 1;
        const double h = parede ? hp_ : hb_;
        const double d = h - c_;
        const double V = std::fabs(m_.CorI[e][caso]);  // kN/m
        const double NSd = -m_.NorI[e][caso] / 1000.0; // MN/m, compressão positiva
        const double VRd1 = ResistenciaCortante(concreto_, h, d, As * 1e-4, NSd) * 1000.0;
        TLinhaNorma l;
        l.item = "cortante";
        l.local =
            std::string(parede ? "Parede junto à quina" : "Base junto à quina") + ", " + nomesCasos[caso];
        l.solicitante = V;
        l.resistente = VRd1;
        l.atende = V <= VRd1;
        l.itemNorma = "19.4.1";
        l.unidade = "kN/m";
        r.push_back(l);
    };
    verificar(casoIcamento, false, Area(baseExt));
    for (int k = casoCombinacao1; k <= std::min(m_.nCasos, 3); ++k) {
        const double x = Arredondar(m_.desloc[1][k], 6);
        verificar(k, true, x > 0 ? Area(paredeExt) : x < 0 ? Area(paredeInt) : 0.0);
        verificar(k, false, x > 0 ? Area(baseExt) : x < 0 ? Area(baseInt) : 0.0);
    }
}

// Abertura de fissuras com a tensão do estádio II dos esforços de serviço, em cada face
// tracionada dos lugares da parede e da base, para cada camada de armadura da face; vale a
// maior abertura entre as camadas e os casos.
void TVerificador::Fissuracao(const TModelo& servico, std::vector<TLinhaNorma>& r) const {
    struct TLugarFissura {
        int secao;
        int elemento;
        const char* nome;
    };
    const TLugarFissura lugaresFissura[] = {
        {1, m_.an1, lugares[1].nome},
        {2, m_.an2, lugares[2].nome},
        {4, m_.an4 - 1, "Base junto à quina (an4 − 1)"},
        {5, m_.an5, lugares[5].nome},
    };
    const double fctm = concreto_.fctm();
    for (const TLugarFissura& lf : lugaresFissura) {
        const double h = lugares[lf.secao].parede ? hp_ : hb_;
        const std::vector<TCamada> camadas[2] = {Camadas(e_, lugares[lf.secao].face[0]),
                                                 Camadas(e_, lugares[lf.secao].face[1])};
        double maior[2] = {-1, -1};
        int casoMaior[2] = {0, 0};
        for (int k = 1; k <= servico.nCasos; ++k) {
            const double M = servico.MomI[lf.elemento][k] * 1e-5; // kN·cm → MN·m
            const double N = servico.NorI[lf.elemento][k] * 1e-3; // kN → MN, tração positiva
            if (M == 0) continue;
            const int lado = M > 0 ? ladoExterno : ladoInterno;
            const double As = Area(camadas[lado]) * 1e-4, As2 = Area(camadas[1 - lado]) * 1e-4;
            double sigma = 0;
            if (guarda) {
                const std::array<std::uint64_t, 7> chave = {
                    std::bit_cast<std::uint64_t>(M),  std::bit_cast<std::uint64_t>(N),
                    std::bit_cast<std::uint64_t>(h),  std::bit_cast<std::uint64_t>(h - c_),
                    std::bit_cast<std::uint64_t>(c_), std::bit_cast<std::uint64_t>(As),
                    std::bit_cast<std::uint64_t>(As2)};
                auto [it, nova] = guarda->tensoes.try_emplace(chave);
                if (nova) it->second = TensaoEstadioII(std::fabs(M), N, h, h - c_, c_, As, As2);
                sigma = it->second;
            } else {
                sigma = TensaoEstadioII(std::fabs(M), N, h, h - c_, c_, As, As2);
            }
            double w = 0;
            for (const TCamada& c : camadas[lado])
                w = std::max(w, AberturaFissura(c.fiMm, sigma, c.eta1,
                                                TaxaEnvolvimento(c.fiMm, c_, c.espacamento), fctm));
            if (camadas[lado].empty() && sigma > 0) w = std::numeric_limits<double>::infinity();
            if (w > maior[lado]) {
                maior[lado] = w;
                casoMaior[lado] = k;
            }
        }
        for (int lado = 0; lado < 2; ++lado) {
            if (casoMaior[lado] == 0) continue;
            TLinhaNorma l;
            l.item = "fissuracao";
            l.local = std::string(lf.nome) + ", " + NomeFace(lado) + ", " + nomesCasos[casoMaior[lado]];
            l.solicitante = maior[lado];
            l.resistente = wlim_;
            l.atende = maior[lado] <= wlim_;
            l.itemNorma = "17.3.3.2";
            l.unidade = "mm";
            r.push_back(l);
        }
    }
}

bool ComVeiculo(const TModelo& m) {
    return m.tipoSobrecarga.veiculo();
}

} // namespace

int TVerificacaoNormativa::NaoAtendem() const {
    return static_cast<int>(
        std::count_if(linhas.begin(), linhas.end(), [](const TLinhaNorma& l) { return !l.atende; }));
}

TPreparoNorma PrepararNormaNBR6118(const TProjeto& projeto, const TModelo& modelo) {
    TPreparoNorma r;
    if (modelo.processamentoInterrompido || modelo.nCasos < 2 || modelo.MomI.colunas() < modelo.nCasos)
        return r;
    // Esforços de serviço: a mesma análise numa cópia do modelo e do projeto, com os
    // coeficientes de ponderação iguais a 1,0. O modelo do cálculo não é tocado.
    TProjeto servicoProjeto = projeto;
    for (std::string* g :
         {&servicoProjeto.gPP, &servicoProjeto.gSolo, &servicoProjeto.gAgua, &servicoProjeto.gCarga})
        *g = "1,00";
    r.servico = modelo;
    TAnalise analise(servicoProjeto, r.servico);
    r.ok = analise.Analisar();
    if (!r.ok) r.falha = analise.falha;
    return r;
}

TVerificacaoNormativa VerificarNormaNBR6118(const TProjeto& projeto, const TModelo& modelo,
                                            const TDimensionamento& dim, const TEscolhas& escolhas) {
    return VerificarNormaNBR6118(PrepararNormaNBR6118(projeto, modelo), projeto, modelo, dim, escolhas);
}

TVerificacaoNormativa VerificarNormaNBR6118(const TPreparoNorma& preparo, const TProjeto& projeto,
                                            const TModelo& modelo, const TDimensionamento& dim,
                                            const TEscolhas& escolhas) {
    TVerificacaoNormativa v;
    if (modelo.processamentoInterrompido || modelo.nCasos < 2 || modelo.MomI.colunas() < modelo.nCasos) {
        v.falha = "O dimensionamento não terminou: não há o que verificar.";
        return v;
    }
    TVerificador ver(projeto, modelo, dim, escolhas);
    ver.guarda = &preparo;
    ver.Ductilidade(v.linhas);
    ver.ArmaduraMinima(v.linhas);
    ver.Cortante(v.linhas);

    if (preparo.ok) {
        ver.Fissuracao(preparo.servico, v.linhas);
    } else {
        TLinhaNorma l;
        l.item = "fissuracao";
        l.local = "Análise em serviço: " + preparo.falha;
        l.atende = false;
        l.itemNorma = "17.3.3.2";
        v.linhas.push_back(l);
    }

    if (ComVeiculo(modelo)) {
        TLinhaNorma l;
        l.item = "veiculo";
        l.local = "Carga distribuída de 5 kN/m² em volta do veículo não considerada";
        l.atende = false;
        l.itemNorma = "NBR 7188:2013";
        v.linhas.push_back(l);
    }
    v.executada = true;
    return v;
}

std::string TextoStatusNorma(const TVerificacaoNormativa& v) {
    if (!v.executada) return "";
    const int n = v.NaoAtendem();
    if (n == 0) return "NBR 6118:2014: todas as verificações atendem";
    if (n == 1) return "NBR 6118:2014: 1 verificação não atende";
    return "NBR 6118:2014: " + std::to_string(n) + " verificações não atendem";
}

namespace {
std::string Valor(double v, const std::string& item) {
    if (!std::isfinite(v)) return std::isnan(v) ? "-" : "∞";
    return FormatarNumero(v, item == "ductilidade" || item == "fissuracao" ? 3 : 2);
}
} // namespace

std::string ResumoNorma(const TVerificacaoNormativa& v) {
    std::string s = "Verificação complementar NBR 6118:2014 (não altera o dimensionamento; fissuração com os "
                    "esforços de serviço, coeficientes de ponderação 1,0):\n";
    if (!v.executada) return s + "  " + v.falha + "\n";
    s += "  " + std::to_string(v.linhas.size()) + " verificações; " + TextoStatusNorma(v) + "\n";
    for (const TLinhaNorma& l : v.linhas) {
        if (l.atende) continue;
        s += "  Não atende  " + l.item + " (" + l.itemNorma + ")  " + l.local;
        if (std::isfinite(l.solicitante) || std::isfinite(l.resistente))
            s += ": " + Valor(l.solicitante, l.item) + " > " + Valor(l.resistente, l.item) +
                 (l.unidade.empty() ? "" : " " + l.unidade);
        s += "\n";
    }
    return s;
}

} // namespace tervo
