// Verificação complementar pela NBR 6118:2014: ductilidade, armadura mínima, flexão com a
// armadura adotada, cortante sem armadura transversal, abertura de fissuras na combinação
// frequente, durabilidade, fadiga das telas sob o tráfego, ancoragem das telas e das barras e
// o efeito da carga distribuída da NBR 7188 em volta do veículo. Lê os resultados do
// dimensionamento e não muda nada deles.
#include "calculo/VerificacaoNormativa.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>

#include "calculo/Analise.h"
#include "calculo/Custo.h"
#include "calculo/Dimensionador.h"
#include "calculo/Numero.h"
#include "calculo/Validacao.h"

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

double Eta1DaSuperficie(const std::string& superficie) {
    if (superficie == "nervurado") return 2.25;
    if (superficie == "liso") return 1.0;
    return 1.4;
}

TDiagramaConcreto DiagramaConcreto(double fck) {
    if (fck <= 50) return {};
    const double r = (90.0 - fck) / 100.0, r4 = r * r * r * r;
    return {0.002 + 0.000085 * std::pow(fck - 50.0, 0.53), 0.0026 + 0.035 * r4, 1.4 + 23.4 * r4};
}

namespace {

// Integrais da tensão do parábola-retângulo dividida por 0,85·fcd, de 0 até a deformação e:
// F = ∫σ̂ dε e G = ∫ε·σ̂ dε (fechadas, para qualquer n).
void Integrais(const TDiagramaConcreto& dc, double e, double& F, double& G) {
    const double e2 = dc.epsC2, n = dc.n;
    const double ep = std::min(e, e2);
    const double u = 1.0 - ep / e2;
    const double un1 = std::pow(u, n + 1), un2 = un1 * u;
    F = ep - e2 / (n + 1) * (1.0 - un1);
    G = ep * ep / 2 - e2 * e2 * ((1.0 - un1) / (n + 1) - (1.0 - un2) / (n + 2));
    if (e > e2) {
        F += e - e2;
        G += (e * e - e2 * e2) / 2;
    }
}

double TensaoBilinear(double eps, double fyd) {
    return std::clamp(Es * eps, -fyd, fyd);
}

// O estado da seção com a linha neutra a x do topo (domínio 2 com o aço a 10‰, 3 e 4 com o
// concreto em εcu): força do concreto (MN/m), o seu momento em torno da armadura tracionada,
// e as deformações do topo, da armadura tracionada (alongamento positivo) e da comprimida
// (encurtamento positivo).
struct TEstadoUltimo {
    double Rc = 0, Mc = 0, epsTopo = 0, epsS = 0, epsS2 = 0;
};

TEstadoUltimo EstadoUltimo(const TDiagramaConcreto& dc, double fcd, double d, double d2, double x) {
    TEstadoUltimo st;
    const double x23 = dc.epsCu / (dc.epsCu + 0.01) * d;
    if (x <= x23) {
        st.epsS = 0.01;
        st.epsTopo = 0.01 * x / (d - x);
    } else {
        st.epsTopo = dc.epsCu;
        st.epsS = dc.epsCu * (d - x) / x;
    }
    st.epsS2 = st.epsTopo * (x - d2) / x;
    double F, G;
    Integrais(dc, st.epsTopo, F, G);
    const double escala = x / st.epsTopo; // m por unidade de deformação
    st.Rc = 0.85 * fcd * escala * F;
    const double brac = escala * G / F; // da resultante à linha neutra
    st.Mc = st.Rc * (d - x + brac);
    return st;
}

double Forca(const std::vector<TAcoCamada>& camadas, double eps) {
    double f = 0;
    for (const TAcoCamada& c : camadas)
        f += c.area * TensaoBilinear(eps, c.fyd);
    return f;
}

// A raiz de uma função crescente em [a, b] por bisseção (f(a) < 0 < f(b)).
template <class F> double Bissecao(F f, double a, double b) {
    for (int it = 0; it < 80; ++it) {
        const double m = 0.5 * (a + b);
        if (f(m) < 0)
            a = m;
        else
            b = m;
    }
    return 0.5 * (a + b);
}

} // namespace

double XisSobreD(double fck, double fcd, double h, double d, double d2, double M, double Nc,
                 const std::vector<TAcoCamada>& comprimida) {
    const TDiagramaConcreto dc = DiagramaConcreto(fck);
    const double Ms = M + Nc * (d - h / 2.0);
    if (Ms <= 0) return 0.0;
    auto f = [&](double x) {
        const TEstadoUltimo st = EstadoUltimo(dc, fcd, d, d2, x);
        return st.Mc + Forca(comprimida, st.epsS2) * (d - d2) - Ms;
    };
    const double xmin = d * 1e-6;
    if (f(xmin) >= 0) return 0.0;
    if (f(d) < 0) return std::numeric_limits<double>::infinity();
    return Bissecao(f, xmin, d) / d;
}

double MomentoResistente(double fck, double fcd, double h, double d, double d2, double Nc,
                         const std::vector<TAcoCamada>& tracionada,
                         const std::vector<TAcoCamada>& comprimida) {
    const TDiagramaConcreto dc = DiagramaConcreto(fck);
    auto g = [&](double x) {
        const TEstadoUltimo st = EstadoUltimo(dc, fcd, d, d2, x);
        return st.Rc + Forca(comprimida, st.epsS2) - Forca(tracionada, st.epsS) - Nc;
    };
    const double xmin = d * 1e-6;
    if (g(xmin) > 0 || g(h) < 0) return 0.0;
    const double x = Bissecao(g, xmin, h);
    const TEstadoUltimo st = EstadoUltimo(dc, fcd, d, d2, x);
    const double Ms = st.Mc + Forca(comprimida, st.epsS2) * (d - d2);
    return std::max(Ms - Nc * (d - h / 2.0), 0.0);
}

double ComprimentoAncoragemBasico(const TConcreto& c, double fiMm, double fyd, double eta1,
                                  bool boaAderencia) {
    return ComprimentoAncoragemBasico(c.fctd(), fiMm, fyd, eta1, boaAderencia);
}

double ComprimentoAncoragemBasico(double fctd, double fiMm, double fyd, double eta1, bool boaAderencia) {
    const double eta2 = boaAderencia ? 1.0 : 0.7;
    const double eta3 = fiMm <= 32 ? 1.0 : (132.0 - fiMm) / 100.0;
    const double fbd = eta1 * eta2 * eta3 * fctd;
    return fiMm / 4.0 * fyd / fbd;
}

} // namespace nbr6118

namespace {

using namespace nbr6118;

const char* const nomesCasos[] = {"", "Içamento", "Combinação 1", "Combinação 2"};
const char* const nomesCasosFrequentes[] = {"", "Içamento", "Combinação 1 frequente",
                                            "Combinação 2 frequente"};

// Uma camada de armadura de uma face: a tela (CA60, η1 da superfície do fio) ou as barras
// (CA50, nervuradas) de um grupo.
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

std::vector<TCamada> Camadas(const TEscolhas& e, const TComposicaoFace& f, double eta1Tela) {
    std::vector<TCamada> r;
    for (auto lista : f.telas) {
        const int i = (e.*lista).selecionado;
        if (i < 0 || i >= static_cast<int>(catalogoTelas.size())) continue; // sem seleção: sem área
        const TTela& t = catalogoTelas[static_cast<size_t>(i)];
        r.push_back({t.diametroLongMm, t.espacamentoLong / 100.0, eta1Tela, t.areaLong, true});
    }
    for (int g : f.grupos) {
        const auto lida = LerOpcaoBarras(e.barras(g).texto());
        if (!lida || lida->quantidade <= 0) continue;
        r.push_back(
            {lida->diametroMm, 1.0 / lida->quantidade, 2.25, AreaOpcaoBarras(e.barras(g).texto()), false});
    }
    return r;
}

// O que as camadas de uma face num lugar leem das escolhas (TLinhaNorma::leitura).
unsigned Leitura(const TComposicaoFace& f) {
    const std::array<const TListaTela TEscolhas::*, 4> listas = {&TEscolhas::CTelFE, &TEscolhas::CTelFI,
                                                                 &TEscolhas::CTelBE, &TEscolhas::CTelBI};
    unsigned r = 0;
    for (auto lista : f.telas)
        for (int k = 0; k < 4; ++k)
            if (listas[static_cast<size_t>(k)] == lista) r |= TLinhaNorma::leituraTela(k);
    for (int g : f.grupos)
        r |= TLinhaNorma::leituraGrupo(g);
    return r;
}

double Area(const std::vector<TCamada>& camadas) {
    double a = 0;
    for (const TCamada& c : camadas)
        a += c.area;
    return a;
}

} // namespace

// A chave de uma conta: o número da conta, os argumentos e as camadas (área e fyd), pelos
// bits. Uma seção tem no máximo quatro camadas por face.
struct TChaveConta {
    std::array<std::uint64_t, 26> w{};
    bool operator==(const TChaveConta&) const = default;
};
struct THashConta {
    size_t operator()(const TChaveConta& k) const {
        std::uint64_t h = 0x9e3779b97f4a7c15ull;
        for (std::uint64_t x : k.w)
            h = (h ^ x) * 0x100000001b3ull, h ^= h >> 29;
        return static_cast<size_t>(h);
    }
};
struct TContasGuardadas::TTabela {
    std::unordered_map<TChaveConta, double, THashConta> valores;
};
TContasGuardadas::TContasGuardadas() : tabela_(std::make_unique<TTabela>()) {}
TContasGuardadas::~TContasGuardadas() = default;
TContasGuardadas::TContasGuardadas(const TContasGuardadas&) : tabela_(std::make_unique<TTabela>()) {}
TContasGuardadas& TContasGuardadas::operator=(const TContasGuardadas&) {
    tabela_ = std::make_unique<TTabela>();
    return *this;
}

namespace {

// Monta a chave de uma conta: os números e depois as camadas de cada lista.
class TMontaChave {
  public:
    explicit TMontaChave(std::uint64_t conta) { k_.w[0] = conta; }
    TMontaChave& operator<<(double x) {
        k_.w[n_++] = std::bit_cast<std::uint64_t>(x);
        return *this;
    }
    TMontaChave& operator<<(const std::vector<nbr6118::TAcoCamada>& camadas) {
        // O tamanho separa [a][b] de [a b][]; o que não cabe não se guarda.
        if (n_ + 1 + 2 * camadas.size() > k_.w.size()) {
            cabe_ = false;
            return *this;
        }
        k_.w[n_++] = camadas.size();
        for (const nbr6118::TAcoCamada& c : camadas)
            *this << c.area << c.fyd;
        return *this;
    }
    bool cabe() const { return cabe_; }
    const TChaveConta& chave() const { return k_; }

  private:
    TChaveConta k_;
    size_t n_ = 1;
    bool cabe_ = true;
};

// O valor guardado da conta ou o da conta feita agora (e guardado).
template <class F> double Guardada(const TContasGuardadas& contas, const TMontaChave& chave, F conta) {
    if (!chave.cabe()) return conta();
    auto& valores = contas.Tabela().valores;
    const auto it = valores.find(chave.chave());
    if (it != valores.end()) return it->second;
    const double v = conta();
    valores.emplace(chave.chave(), v);
    return v;
}

// A carga distribuída da NBR 7188:2013 em volta do veículo, kN/m².
constexpr double cargaEmVoltaDoVeiculo = 5.0;

class TVerificador {
  public:
    TVerificador(const TPreparoNorma& pr, const TEscolhas& e, TFiltroNorma f)
        : pr_(pr), m_(pr.modelo), e_(e), f_(f) {
        // Só as camadas que as linhas pedidas leem: as das duas faces do lugar (a outra é a
        // armadura comprimida); a ancoragem lê as escolhas direto.
        // A ancoragem das barras da quina lê a área junto à quina na parede e na base.
        if (f.soTelas) return;
        for (int s = 1; s <= 5; ++s)
            if (f.secao == 0 || f.secao == s || (f.secao == 3 && (s == 2 || s == 4)))
                for (int lado = 0; lado < 2; ++lado)
                    camadas_[s][lado] = Camadas(e, lugares[s].face[lado], pr.eta1Tela);
    }

    void Ductilidade(std::vector<TLinhaNorma>& r) const;
    void ArmaduraMinima(std::vector<TLinhaNorma>& r) const;
    // somenteCaso 0: todos os casos.
    void Flexao(const TModelo& m, const char* item, const char* sufixo, int somenteCaso,
                std::vector<TLinhaNorma>& r) const;
    void Cortante(std::vector<TLinhaNorma>& r) const;
    void Fissuracao(std::vector<TLinhaNorma>& r) const;
    void Durabilidade(std::vector<TLinhaNorma>& r) const;
    void Fadiga(std::vector<TLinhaNorma>& r) const;
    void Ancoragem(std::vector<TLinhaNorma>& r) const;

  private:
    double RazaoAreas(int secao, int lado) const;
    // A armadura mínima (m²/m) de uma face da seção, com fyd das barras ou das telas.
    double Minima(int s, bool comBarras) const {
        double& minima = minimas_[static_cast<size_t>(s)][comBarras ? 1 : 0];
        if (std::isnan(minima)) {
            const double h = Espessura(s);
            minima = nbr6118::ArmaduraMinima(pr_.concreto, h, h - Cobrimento(s),
                                             comBarras ? pr_.fyd50 : pr_.fyd60);
        }
        return minima;
    }
    // O que as camadas de uma face leem; as duas faces: a armadura comprimida também conta.
    static unsigned Le(int secao, int lado) { return Leitura(lugares[secao].face[lado]); }
    static unsigned LeAsDuas(int secao) { return Le(secao, 0) | Le(secao, 1); }
    bool Quer(int secao, int lado) const {
        return f_.secao == 0 || (f_.secao == secao && (f_.lado < 0 || f_.lado == lado));
    }
    int No(int secao) const {
        const int no[] = {0, m_.an1, m_.an2, m_.an3, m_.an4, m_.an5};
        return no[secao];
    }
    // Os elementos da verificação em serviço: os do dimensionamento à fissuração, mais a quina.
    int ElementoServico(int secao) const {
        const int el[] = {0, m_.an1, m_.an2, m_.an3, m_.an4 - 1, m_.an5};
        return el[secao];
    }
    double Espessura(int s) const { return s == 3 ? pr_.hq : lugares[s].parede ? pr_.hp : pr_.hb; }
    // A quina com a seção e o cobrimento que o dimensionamento usa ali (c + 0,5 cm).
    double Cobrimento(int s) const { return s == 3 ? pr_.c + 0.005 : pr_.c; }
    std::string Lugar(int s) const {
        if (s != 3) return lugares[s].nome;
        return std::string(lugares[3].nome) +
               ", seção do dimensionamento (h = " + FormatarNumero(pr_.hq * 100, 2) + " cm, c + 0,5 cm)";
    }
    const TConcreto& Concreto(int caso) const {
        return caso == casoIcamento ? pr_.concretoIcamento : pr_.concreto;
    }
    std::vector<TAcoCamada> Aco(int s, int lado) const {
        std::vector<TAcoCamada> r;
        for (const TCamada& c : camadas_[s][lado])
            r.push_back({c.area * 1e-4, c.tela ? pr_.fyd60 : pr_.fyd50});
        return r;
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
    // Tensão (MPa) da armadura da face `lado` em serviço no elemento da seção, no caso k; 0
    // quando o momento traciona a outra face.
    double TensaoServico(const TModelo& m, int s, int lado, int k) const {
        const double M = m.MomI[ElementoServico(s)][k] * 1e-5; // kN·cm → MN·m
        const double N = m.NorI[ElementoServico(s)][k] * 1e-3; // kN → MN, tração positiva
        if (M == 0) return 0.0;
        const int tracionado = M > 0 ? ladoExterno : ladoInterno;
        if (tracionado != lado) return 0.0;
        const double h = Espessura(s), c = Cobrimento(s);
        const double As = Area(camadas_[s][lado]) * 1e-4, As2 = Area(camadas_[s][1 - lado]) * 1e-4;
        return Guardada(pr_.contas, TMontaChave(1) << M << N << h << c << As << As2,
                        [&] { return TensaoEstadioII(std::fabs(M), N, h, h - c, c, As, As2); });
    }

    const TPreparoNorma& pr_;
    const TModelo& m_;
    const TEscolhas& e_;
    TFiltroNorma f_;
    std::vector<TCamada> camadas_[6][2];
    // A mínima de cada seção com fyd das telas [0] e das barras [1], feita uma vez por verificação.
    mutable std::array<std::array<double, 2>, 6> minimas_ = [] {
        std::array<std::array<double, 2>, 6> r{};
        for (auto& a : r)
            a.fill(std::numeric_limits<double>::quiet_NaN());
        return r;
    }();
};

TLinhaNorma Linha(const char* item, std::string local, double solicitante, double resistente,
                  const char* itemNorma, const char* unidade, int secao, int lado,
                  unsigned leitura = TLinhaNorma::leituraTudo) {
    TLinhaNorma l;
    l.leitura = leitura;
    l.item = item;
    l.local = std::move(local);
    l.solicitante = solicitante;
    l.resistente = resistente;
    l.atende = solicitante <= resistente;
    l.itemNorma = itemNorma;
    l.unidade = unidade;
    l.secao = secao;
    l.lado = lado;
    return l;
}

// x/d de cada seção e face tracionada, o maior entre os casos: a linha neutra que equilibra
// o momento em torno da armadura tracionada, Ms = M + Nc·(d − h/2), com a armadura adotada
// na face comprimida; o içamento com fcj.
void TVerificador::Ductilidade(std::vector<TLinhaNorma>& r) const {
    for (int s = 1; s <= 5; ++s) {
        double maior[2] = {-1, -1};
        int casoMaior[2] = {0, 0};
        const double h = Espessura(s), c = Cobrimento(s);
        for (int k = 1; k <= m_.nCasos; ++k) {
            const double M = Arredondar(m_.MomI[No(s)][k], 2) * 1e-5;
            const double N = Arredondar(m_.NorI[No(s)][k], 2) * 1e-3;
            if (M == 0) continue;
            const int lado = M > 0 ? ladoExterno : ladoInterno;
            if (!Quer(s, lado)) continue;
            const TConcreto& conc = Concreto(k);
            const std::vector<TAcoCamada> comprimida = Aco(s, 1 - lado);
            const double xi = Guardada(
                pr_.contas, TMontaChave(2) << conc.fck << conc.fcd() << h << c << M << N << comprimida,
                [&] { return XisSobreD(conc.fck, conc.fcd(), h, h - c, c, std::fabs(M), -N, comprimida); });
            if (xi > maior[lado]) {
                maior[lado] = xi;
                casoMaior[lado] = k;
            }
        }
        for (int lado = 0; lado < 2; ++lado) {
            if (casoMaior[lado] == 0) continue;
            r.push_back(Linha(
                "ductilidade", Lugar(s) + ", " + NomeFace(lado) + ", " + nomesCasos[casoMaior[lado]],
                maior[lado], Concreto(casoMaior[lado]).xiLimite(), "14.6.4.3", "", s, lado, Le(s, 1 - lado)));
        }
    }
}

// Armadura existente de cada face tracionada ≥ a mínima, nas cinco seções (a quina com a
// seção que o dimensionamento usa ali).
void TVerificador::ArmaduraMinima(std::vector<TLinhaNorma>& r) const {
    for (int s = 1; s <= 5; ++s) {
        const std::array<bool, 2> tracionada = FacesTracionadas(s);
        for (int lado = 0; lado < 2; ++lado) {
            if (!tracionada[static_cast<size_t>(lado)] || !Quer(s, lado)) continue;
            const std::vector<TCamada>& camadas = camadas_[s][lado];
            const bool comBarras =
                std::any_of(camadas.begin(), camadas.end(), [](const TCamada& c) { return !c.tela; });
            r.push_back(Linha("armaduraMinima", Lugar(s) + ", " + NomeFace(lado), Minima(s, comBarras) * 1e4,
                              Area(camadas), "17.3.5.2.1", "cm²/m", s, lado, Le(s, lado)));
        }
    }
}

// MSd ≤ MRd com a armadura adotada em cada seção e face tracionada, o caso de maior razão.
void TVerificador::Flexao(const TModelo& m, const char* item, const char* sufixo, int somenteCaso,
                          std::vector<TLinhaNorma>& r) const {
    const int no[] = {0, m.an1, m.an2, m.an3, m.an4, m.an5};
    for (int s = 1; s <= 5; ++s) {
        const double h = Espessura(s), c = Cobrimento(s);
        double maiorRazao[2] = {-1, -1}, Msd[2] = {}, Mrd[2] = {};
        int caso[2] = {0, 0};
        for (int k = 1; k <= m.nCasos; ++k) {
            if (somenteCaso != 0 && k != somenteCaso) continue;
            const double M = Arredondar(m.MomI[no[s]][k], 2) * 1e-5;
            const double N = Arredondar(m.NorI[no[s]][k], 2) * 1e-3;
            if (M == 0) continue;
            const int lado = M > 0 ? ladoExterno : ladoInterno;
            if (!Quer(s, lado)) continue;
            const TConcreto& conc = Concreto(k);
            const std::vector<TAcoCamada> tracionada = Aco(s, lado), comprimida = Aco(s, 1 - lado);
            const double mrd = Guardada(
                pr_.contas,
                TMontaChave(3) << conc.fck << conc.fcd() << h << c << N << tracionada << comprimida, [&] {
                    return MomentoResistente(conc.fck, conc.fcd(), h, h - c, c, -N, tracionada, comprimida);
                });
            const double razao = mrd > 0 ? std::fabs(M) / mrd : std::numeric_limits<double>::infinity();
            if (razao > maiorRazao[lado]) {
                maiorRazao[lado] = razao;
                Msd[lado] = std::fabs(M) * 1000.0;
                Mrd[lado] = mrd * 1000.0;
                caso[lado] = k;
            }
        }
        for (int lado = 0; lado < 2; ++lado) {
            if (caso[lado] == 0) continue;
            r.push_back(Linha(item, Lugar(s) + ", " + NomeFace(lado) + ", " + nomesCasos[caso[lado]] + sufixo,
                              Msd[lado], Mrd[lado], "17.2.2", "kN·m/m", s, lado, LeAsDuas(s)));
        }
    }
}

// Os lugares e casos da verificação descrita da cortante, com a resistência da norma
// (fctk,inf, fcj no içamento, a força normal) e ρ1 da face que o momento no lugar traciona.
void TVerificador::Cortante(std::vector<TLinhaNorma>& r) const {
    auto verificar = [&](int caso, bool parede) {
        const int e = parede ? m_.an2 : m_.an4 - 1;
        const int s = parede ? 2 : 4;
        const double M = m_.MomI[e][caso];
        const int lado = M >= 0 ? ladoExterno : ladoInterno;
        if (!Quer(s, lado)) return;
        const double h = parede ? pr_.hp : pr_.hb;
        const double d = h - pr_.c;
        const double As = Area(camadas_[s][lado]);
        const double V = std::fabs(m_.CorI[e][caso]);  // kN/m
        const double NSd = -m_.NorI[e][caso] / 1000.0; // MN/m, compressão positiva
        const double VRd1 = ResistenciaCortante(Concreto(caso), h, d, As * 1e-4, NSd) * 1000.0;
        r.push_back(Linha("cortante",
                          std::string(parede ? "Parede junto à quina" : "Base junto à quina") + ", " +
                              nomesCasos[caso] + " (ρ1 da " + NomeFace(lado) + ")",
                          V, VRd1, "19.4.1", "kN/m", s, lado, Le(s, lado)));
    };
    verificar(casoIcamento, false);
    for (int k = casoCombinacao1; k <= std::min(m_.nCasos, 3); ++k) {
        verificar(k, true);
        verificar(k, false);
    }
}

// Abertura de fissuras com a tensão do estádio II da combinação frequente, em cada face
// tracionada das cinco seções, para cada camada de armadura da face; vale a maior abertura
// entre as camadas e os casos. O limite é o wmax do projeto (a durabilidade o confere contra a
// Tabela 13.4).
void TVerificador::Fissuracao(std::vector<TLinhaNorma>& r) const {
    const TModelo& servico = pr_.frequente;
    for (int s = 1; s <= 5; ++s) {
        double maior[2] = {-1, -1};
        int casoMaior[2] = {0, 0};
        const double c = Cobrimento(s);
        for (int k = 1; k <= servico.nCasos; ++k) {
            const double M = servico.MomI[ElementoServico(s)][k];
            if (M == 0) continue;
            const int lado = M > 0 ? ladoExterno : ladoInterno;
            if (!Quer(s, lado)) continue;
            const double sigma = TensaoServico(servico, s, lado, k);
            const double fctm = Concreto(k).fctm();
            double w = 0;
            for (const TCamada& cam : camadas_[s][lado])
                w = std::max(w, AberturaFissura(cam.fiMm, sigma, cam.eta1,
                                                TaxaEnvolvimento(cam.fiMm, c, cam.espacamento), fctm));
            if (camadas_[s][lado].empty() && sigma > 0) w = std::numeric_limits<double>::infinity();
            if (w > maior[lado]) {
                maior[lado] = w;
                casoMaior[lado] = k;
            }
        }
        for (int lado = 0; lado < 2; ++lado) {
            if (casoMaior[lado] == 0) continue;
            const std::string local =
                (s == 4 ? std::string("Base junto à mísula (elemento que termina em an4)") : Lugar(s)) +
                ", " + NomeFace(lado) + ", " + nomesCasosFrequentes[casoMaior[lado]];
            r.push_back(
                Linha("fissuracao", local, maior[lado], pr_.wlim, "17.3.3.2", "mm", s, lado, LeAsDuas(s)));
        }
    }
}

// Classe de agressividade: o cobrimento nominal da Tabela 7.2 (elementos em contato com o
// solo, com Δc = 10 mm: 30, 30, 40 e 50 mm), ajustado ao Δc do projeto (cmín = cnom − 10 mm);
// a classe mínima do concreto armado da Tabela 7.1 (C20, C25, C30, C40); e a abertura de
// fissuras característica da Tabela 13.4 (0,4; 0,3; 0,3; 0,2 mm) contra o wmax do projeto.
void TVerificador::Durabilidade(std::vector<TLinhaNorma>& r) const {
    if (f_.secao != 0) return;
    const std::string caa = TextoClasse(pr_.entradas.normaCaa);
    const int k = caa == "I" ? 0 : caa == "III" ? 2 : caa == "IV" ? 3 : 1;
    const double cnomTabela[] = {30, 30, 40, 50};
    const double classe[] = {20, 25, 30, 40};
    const double wk[] = {0.4, 0.3, 0.3, 0.2};
    const std::string sufixo = " (CAA " + caa + ")";
    const double cnom = cnomTabela[k] - 10.0 + pr_.deltaC;
    // O cobrimento exigido fica no solicitante: atende quando o do projeto o alcança.
    r.push_back(
        Linha("durabilidade",
              "Cobrimento nominal exigido × o do projeto, Δc = " + FormatarCurto(pr_.deltaC) + " mm" + sufixo,
              cnom, pr_.c * 1000.0, "7.4.7, Tabela 7.2", "mm", 0, -1, 0));
    r.push_back(Linha("durabilidade", "Classe mínima do concreto × fck do projeto" + sufixo, classe[k],
                      pr_.concreto.fck, "Tabela 7.1", "MPa", 0, -1, 0));
    r.push_back(Linha("durabilidade", "Abertura máxima do projeto (wmax) × limite wk" + sufixo, pr_.wlim,
                      wk[k], "Tabela 13.4", "mm", 0, -1, 0));
}

// Fadiga das telas sob o tráfego: a variação de tensão no aço entre a combinação frequente
// com o veículo (e a carga em volta dele) e a mesma sem a sobrecarga, em cada face com tela,
// contra ΔfSd,fad = 85 MPa das barras soldadas na Tabela 23.2 (γf = 1).
void TVerificador::Fadiga(std::vector<TLinhaNorma>& r) const {
    if (!pr_.comVeiculo || !pr_.semVeiculoOk || !pr_.frequenteOk) return;
    const double limite = 85.0;
    for (int s = 1; s <= 5; ++s)
        for (int lado = 0; lado < 2; ++lado) {
            if (!Quer(s, lado)) continue;
            const std::vector<TCamada>& camadas = camadas_[s][lado];
            if (std::none_of(camadas.begin(), camadas.end(), [](const TCamada& c) { return c.tela; }))
                continue;
            const int k = casoCombinacao1; // só a combinação 1 leva a sobrecarga
            if (pr_.frequente.nCasos < k) continue;
            const double com = TensaoServico(pr_.frequente, s, lado, k);
            const double sem = TensaoServico(pr_.semVeiculo, s, lado, k);
            if (com == 0 && sem == 0) continue;
            const double delta = std::fabs(com - sem);
            r.push_back(
                Linha("fadiga",
                      (s == 4 ? std::string("Base junto à mísula (elemento que termina em an4)") : Lugar(s)) +
                          ", " + NomeFace(lado) + ", Combinação 1 frequente com e sem o veículo (telas)",
                      delta, limite, "23.5.5, Tabela 23.2", "MPa", s, lado, LeAsDuas(s)));
        }
}

// As,calc/As,ef de uma face numa seção, como razão de forças (as telas de CA-60 e as barras
// de CA-50 juntas): a força que a armadura tracionada precisa dar, a maior entre os casos,
// contra a que a existente dá (Σ As·fyd). A precisa é a da flexão composta com o bloco
// retangular, Rc(Ms) − Nc, com Ms = M + Nc·(d − h/2) em torno da armadura e Nc a compressão,
// e no mínimo a da armadura mínima da seção (a do momento mínimo), também na face que nenhum
// caso traciona (a armadura comprimida também se ancora). Na tração com pequena
// excentricidade, a parte da força que cabe à face pela alavanca entre as armaduras. Vale 1
// (lb inteiro) quando o bloco não resolve e nunca passa de 1: com menos área que a calculada
// a flexão já não atende.
double TVerificador::RazaoAreas(int s, int lado) const {
    const std::vector<TCamada>& camadas = camadas_[s][lado];
    double existente = 0;
    bool comBarras = false;
    for (const TCamada& c : camadas) {
        existente += c.area * 1e-4 * (c.tela ? pr_.fyd60 : pr_.fyd50);
        comBarras = comBarras || !c.tela;
    }
    if (!(existente > 0)) return 1.0;
    const double h = Espessura(s), d = h - Cobrimento(s);
    double precisa = Minima(s, comBarras) * (comBarras ? pr_.fyd50 : pr_.fyd60);
    const double meio = d - h / 2.0; // do meio da espessura a cada armadura
    for (int k = 1; k <= m_.nCasos; ++k) {
        const double mom = Arredondar(m_.MomI[No(s)][k], 2);
        const double M = std::fabs(mom) * 1e-5;
        const double Nc = -Arredondar(m_.NorI[No(s)][k], 2) * 1e-3;
        const bool tracionaEsta = mom > 0 ? lado == ladoExterno : mom < 0 && lado == ladoInterno;
        if (Nc < 0 && M <= -Nc * meio) {
            // Tração com pequena excentricidade (e = M/T até a armadura): as duas faces
            // tracionadas, pela alavanca entre elas; sem momento, metade para cada.
            const double T = -Nc, e = M / T;
            const double F = tracionaEsta ? T * (meio + e) / (2 * meio) : T * (meio - e) / (2 * meio);
            precisa = std::max(precisa, mom == 0 ? T / 2 : F);
            continue;
        }
        if (!tracionaEsta) continue;
        const double Ms = M + Nc * meio;
        if (Ms <= 0) continue;
        const double Rc = nbr6118::ArmaduraFlexaoSimples(Concreto(k), d, 1.0, Ms); // MN/m
        if (std::isnan(Rc)) return 1.0;
        precisa = std::max(precisa, Rc - Nc);
    }
    return std::clamp(precisa / existente, 0.0, 1.0);
}

// Ancoragem das telas e das barras: o comprimento que cada uma corre além da seção junto à
// quina onde a sua área conta inteira, contra lb,nec = α·lb·As,calc/As,ef ≥ lb,mín, com α = 1
// (pontas retas), As,calc/As,ef da face naquela seção (RazaoAreas) e lb,mín = máx(0,3·lb;
// 10·φ; 100 mm). Filtrada só para as telas, a linha dá o menor lb,nec possível (a razão
// zero): a tela que nem assim alcança não atende com nenhum aço. A forma é a do
// desenho e o comprimento o do levantamento (nominal: as pernas no eixo, a c' = c + 0,5 cm das
// faces), em cm, com x da face externa da parede e y do fundo da base. Numa seção a barra
// precisa de lb dos dois lados: vale a ponta mais desfavorável. Toda tela e barra com área
// tem a sua linha, tracionada ou não a face dela na seção: a armadura comprimida também se
// ancora, e a ductilidade e a flexão contam a da outra face como comprimida.
//
// A aderência é a da peça concretada em pé, de uma vez (a base embaixo, como no desenho):
// trechos com mais de 45° sobre a horizontal estão em boa aderência; os outros, numa peça com
// menos de 60 cm de altura, até 30 cm acima do fundo, e numa mais alta, a 30 cm ou mais abaixo
// do topo; fora disso, má aderência (η2 = 0,7). As telas seguem η1 da superfície do fio (CA-60);
// as barras são nervuradas (η1 = 2,25), de CA-50.
void TVerificador::Ancoragem(std::vector<TLinhaNorma>& r) const {
    const TGeometriaCm& g = pr_.entradas.secao;
    const double cl = pr_.c * 100.0 + 0.5;
    const double H = g.hl + g.hb, W = 2 * g.hp + g.bl;
    // As seções junto à quina no modelo: a da parede (an2) e a da base (an4).
    const double y2 = m_.yNo[static_cast<size_t>(m_.an2)], x4 = m_.xNo[static_cast<size_t>(m_.an4)];
    auto boaAltura = [&](double y) { return H < 60.0 ? y <= 30.0 : H - y >= 30.0; };
    const double fctd = pr_.concreto.fctd();
    auto lbNec = [&](double fi, double fyd, double eta1, bool boa, double razaoAreas) {
        const double lb = ComprimentoAncoragemBasico(fctd, fi, fyd, eta1, boa);
        return std::max({lb * razaoAreas, 0.3 * lb, 10.0 * fi, 100.0}) / 10.0; // cm
    };
    // Um trecho da seção até uma ponta: o comprimento disponível, a aderência, o que o diz e
    // a seção de onde parte (0: a da linha).
    struct TTrecho {
        double comprimento;
        bool boa;
        std::string texto;
        int secao = 0;
    };
    // A linha da ponta mais desfavorável entre os trechos. Lê as camadas da face nas seções
    // dos trechos (a razão das áreas); filtrada só para as telas, só a tela.
    auto linha = [&](const std::string& nome, double fi, double fyd, double eta1,
                     const std::vector<TTrecho>& trechos, int secao, int lado, unsigned leituraTela) {
        if (!Quer(secao, lado) || trechos.empty()) return;
        size_t pior = 0;
        double piorRazao = -1, piorNec = 0, piorDisp = 0, piorAreas = 0;
        unsigned leitura = leituraTela;
        for (size_t k = 0; k < trechos.size(); ++k) {
            const int s = trechos[k].secao > 0 ? trechos[k].secao : secao;
            const double areas = f_.soTelas ? 0.0 : RazaoAreas(s, lado);
            if (!f_.soTelas) leitura |= Le(s, lado);
            const double nec = lbNec(fi, fyd, eta1, trechos[k].boa, areas);
            const double disp = std::max(trechos[k].comprimento, 0.0);
            const double razao = disp > 0 ? nec / disp : std::numeric_limits<double>::infinity();
            if (razao > piorRazao)
                pior = k, piorRazao = razao, piorNec = nec, piorDisp = disp, piorAreas = areas;
        }
        const TTrecho& t = trechos[pior];
        r.push_back(
            Linha("ancoragem",
                  nome + " φ " + FormatarNumero(fi, 1) + " mm" + t.texto +
                      (t.boa ? ", boa aderência" : ", má aderência") + " (peça concretada em pé)" +
                      (f_.soTelas ? std::string() : ", As,calc/As,ef = " + FormatarNumero(piorAreas, 2)),
                  piorNec, piorDisp, "9.4.2.4, 9.4.2.5", "cm", secao, lado, leitura));
    };
    auto diametroTela = [&](const TListaTela& lista) {
        const int i = lista.selecionado;
        return i < 0 || i >= static_cast<int>(catalogoTelas.size())
                   ? 0.0
                   : catalogoTelas[static_cast<size_t>(i)].diametroLongMm;
    };

    // O nome de uma linha: o lugar da seção e a face, como nas outras verificações (a busca
    // lê deles a face e os grupos da linha), e a armadura.
    auto nome = [&](int secao, int lado, const char* armadura) {
        return std::string(lugares[secao].nome) + ", " + NomeFace(lado) + ", " + armadura;
    };
    const char* const naParede = ": perna na parede além da parede junto à quina";
    const char* const naBase = ": perna na base além da base junto à quina";
    const char* const daParede = ": da parede junto à quina à ponta na base";
    const char* const daBase = ": da base junto à quina à ponta na parede";

    // As telas: a externa da parede desce a face e segue sob a base; a externa da base sobe
    // nas paredes; a interna da parede desce até a altura da interna da base, e esta vai de
    // uma parede à outra, entrando nelas até c' além das faces internas. A outra ponta fica
    // longe (o topo da parede, a outra parede).
    const TComprimentosTelas ct = ComprimentosTelas(pr_.entradas);
    if (const double fi = Quer(4, ladoExterno) ? diametroTela(e_.CTelFE) : 0.0; fi > 0) {
        const double ponta = cl + (ct.FE - (H - 2 * cl));
        linha(nome(4, ladoExterno, "tela da parede (FE)"), fi, pr_.fyd60, pr_.eta1Tela,
              {{ponta - x4, boaAltura(cl), naBase}}, 4, ladoExterno, TLinhaNorma::leituraTela(0));
    }
    if (const double fi = Quer(2, ladoExterno) ? diametroTela(e_.CTelBE) : 0.0; fi > 0) {
        const double ponta = cl + (ct.BE - (W - 2 * cl)) / 2;
        linha(nome(2, ladoExterno, "tela da base (BE)"), fi, pr_.fyd60, pr_.eta1Tela,
              {{ponta - y2, true, naParede}}, 2, ladoExterno, TLinhaNorma::leituraTela(2));
    }
    if (const double fi = Quer(2, ladoInterno) ? diametroTela(e_.CTelFI) : 0.0; fi > 0) {
        const double ponta = H - cl - ct.FI;
        linha(nome(2, ladoInterno, "tela da parede (FI)"), fi, pr_.fyd60, pr_.eta1Tela,
              {{y2 - ponta, true, daParede}}, 2, ladoInterno, TLinhaNorma::leituraTela(1));
    }
    if (const double fi = Quer(4, ladoInterno) ? diametroTela(e_.CTelBI) : 0.0; fi > 0) {
        const double ponta = (W - ct.BI) / 2;
        linha(nome(4, ladoInterno, "tela da base (BI)"), fi, pr_.fyd60, pr_.eta1Tela,
              {{x4 - ponta, boaAltura(g.hb - cl), daBase}}, 4, ladoInterno, TLinhaNorma::leituraTela(3));
    }

    // As barras retas (as opções com a ancoragem a mais dobram: as da parede externa sob a
    // base, as da base externa nas paredes), com a área contada inteira junto à quina: as da
    // parede descem do topo, as externas até c' do fundo, as internas até a altura da tela
    // interna da base; as da base externa vão de uma face externa à outra, as da base
    // interna entram nas paredes até c' das faces internas. Um trecho com parte horizontal
    // tem a aderência dela.
    // Só as do lugar pedido: ler a opção e montar o nome custam mais que a conta.
    auto barras = [&](int grupo, int secao, int lado) {
        std::optional<TOpcaoBarrasLida> b;
        if (!Quer(secao, lado)) return b;
        b = LerOpcaoBarras(e_.barras(grupo).textoEscolhido());
        if (b && b->quantidade <= 0) b.reset();
        return b;
    };
    if (const auto b = barras(grupoFE, 2, ladoExterno)) {
        const double C = b->comprimentoCm, reto = H - 2 * cl;
        const TTrecho t = C <= reto + 0.5 ? TTrecho{y2 - (H - cl - C), true, daParede}
                                          : TTrecho{y2 - cl + (C - reto), boaAltura(cl), daParede};
        linha(nome(2, ladoExterno, "barras"), b->diametroMm, pr_.fyd50, 2.25, {t}, 2, ladoExterno,
              TLinhaNorma::leituraGrupo(grupoFE));
    }
    if (const auto b = barras(grupoFI, 2, ladoInterno))
        linha(nome(2, ladoInterno, "barras"), b->diametroMm, pr_.fyd50, 2.25,
              {{y2 - (H - cl - b->comprimentoCm), true, daParede}}, 2, ladoInterno,
              TLinhaNorma::leituraGrupo(grupoFI));
    if (const auto b = barras(grupoBE, 4, ladoExterno)) {
        const double C = b->comprimentoCm, reto = W - 2 * cl;
        const double perna = C <= reto + 0.5 ? 0.0 : (C - reto) / 2;
        linha(nome(4, ladoExterno, "barras"), b->diametroMm, pr_.fyd50, 2.25,
              {{x4 - cl + perna, boaAltura(cl), daBase}}, 4, ladoExterno, TLinhaNorma::leituraGrupo(grupoBE));
    }
    if (const auto b = barras(grupoBI, 4, ladoInterno))
        linha(nome(4, ladoInterno, "barras"), b->diametroMm, pr_.fyd50, 2.25,
              {{x4 - (g.hp - cl), boaAltura(g.hb - cl), daBase}}, 4, ladoInterno,
              TLinhaNorma::leituraGrupo(grupoBI));

    // As barras em L da quina externa: a perna da parede com o comprimento de ancoragem
    // do levantamento, a da base com o resto. A área conta inteira na parede e na base junto
    // à quina; entre elas, na quina, as pontas ficam mais longe.
    if (const auto b = barras(grupoQE, 3, ladoExterno)) {
        const double C = b->comprimentoCm;
        const double v = std::min(C, g.hb + g.mv + 30.0 - cl), base = C - v;
        const double dParede = cl + v - y2, dBase = cl + base - x4; // das seções às pontas
        linha("Quina (an3), face externa, barras", b->diametroMm, pr_.fyd50, 2.25,
              {{dParede, true, naParede, 2},
               {C - dParede, boaAltura(cl), daParede, 2},
               {dBase, boaAltura(cl), naBase, 4},
               {C - dBase, boaAltura(cl), daBase, 4}},
              3, ladoExterno, TLinhaNorma::leituraGrupo(grupoQE));
    }

    // As barras da mísula: paralelas à face da mísula, a c' dela, com as pernas iguais nas
    // faces internas da parede e da base. A área conta inteira só na quina, na seção do canto
    // externo ao meio da face da mísula.
    if (const auto b = barras(grupoQI, 3, ladoInterno)) {
        const double C = b->comprimentoCm;
        const bool misula = g.comMisula();
        const double L = misula ? std::hypot(g.mh, g.mv) : 0.0;
        const double ux = misula ? g.mh / L : 1 / std::sqrt(2.0),
                     uy = misula ? -g.mv / L : -1 / std::sqrt(2.0);
        const double Ax = g.hp, Ay = misula ? g.hb + g.mv : g.hb;
        const double ox = Ax + uy * cl, oy = Ay - ux * cl; // a c' da face, para dentro do concreto
        const double t1 = (g.hp - cl - ox) / ux, t2 = (g.hb - cl - oy) / uy; // nas faces internas
        const double Py = oy + uy * t1, Qy = oy + uy * t2;
        const double perna = std::max(0.0, (C - (t2 - t1)) / 2);
        // O cruzamento com a seção da quina (do canto externo ao meio da face da mísula).
        const double Mx = misula ? g.hp + g.mh / 2 : g.hp, My = misula ? g.hb + g.mv / 2 : g.hb;
        const double sX = std::clamp((ox * My - Mx * oy) / (Mx * uy - ux * My), t1, t2);
        const double Xy = oy + uy * sX;
        const bool ingreme = misula && g.mv > g.mh; // a face da mísula com mais de 45°
        linha(std::string("Quina (an3), face interna, barras ") + (misula ? "da mísula" : "do canto"),
              b->diametroMm, pr_.fyd50, 2.25,
              {{perna + (sX - t1), ingreme || boaAltura(Py), ": da seção da quina à ponta na parede"},
               {perna + (t2 - sX), boaAltura(Qy) && (ingreme || boaAltura(Xy)),
                ": da seção da quina à ponta na base"}},
              3, ladoInterno, TLinhaNorma::leituraGrupo(grupoQI));
    }
}

// Uma análise à parte numa cópia do modelo e das entradas; false com a mensagem da análise.
bool AnalisarCopia(const TEntradas& e, TModelo& m, std::string& falha) {
    TAnalise analise(e, m);
    if (analise.Analisar()) return true;
    falha = analise.falha;
    return false;
}

} // namespace

int TVerificacaoNormativa::NaoAtendem() const {
    return static_cast<int>(
        std::count_if(linhas.begin(), linhas.end(), [](const TLinhaNorma& l) { return !l.atende; }));
}

TPreparoNorma PrepararNormaNBR6118(const TProjeto& projeto, const TModelo& modelo) {
    TEntradas entradas;
    const TValidacao lidas = LerEntradas(projeto, entradas);
    TPreparoNorma r = PrepararNormaNBR6118(entradas, modelo);
    if (!lidas.ok && r.ok) {
        r = TPreparoNorma{};
        r.falha = lidas.mensagem;
    }
    return r;
}

namespace {

// As análises à parte do preparo (a combinação frequente e, com o veículo, a mesma sem a
// sobrecarga e a de cálculo com a carga em volta dele), sobre as entradas e o modelo dele.
void AnalisesDeServico(TPreparoNorma& r) {
    TPreparoNorma* pr = &r;
    const TEntradas& entradas = pr->entradas;
    const TModelo& modelo = pr->modelo;
    // Combinação frequente: permanentes a 1,0, a sobrecarga e a água com os seus ψ1 (o
    // coeficiente de ponderação fica em 1,0 e o ψ vai no modelo). O modelo do cálculo não é
    // tocado.
    TEntradas servico = entradas;
    for (double* g : {&servico.gPP, &servico.gSolo, &servico.gAgua, &servico.gCarga})
        *g = 1.0;
    pr->frequente = modelo;
    pr->frequente.psiSobrecarga = pr->psi1Carga;
    pr->frequente.psiAgua = pr->psi1Agua;
    if (pr->comVeiculo) pr->frequente.sobrecargaEmVoltaDoVeiculo = cargaEmVoltaDoVeiculo;
    pr->frequenteOk = AnalisarCopia(servico, pr->frequente, pr->falhaFrequente);
    if (pr->comVeiculo) {
        TEntradas sem = servico;
        sem.tipoSobrecarga = "NAO";
        pr->semVeiculo = modelo;
        pr->semVeiculo.psiAgua = pr->psi1Agua;
        pr->semVeiculoOk = AnalisarCopia(sem, pr->semVeiculo, pr->falhaSemVeiculo);
        pr->calculoEmVolta = modelo;
        pr->calculoEmVolta.sobrecargaEmVoltaDoVeiculo = cargaEmVoltaDoVeiculo;
        pr->emVoltaOk = AnalisarCopia(entradas, pr->calculoEmVolta, pr->falhaEmVolta);
    }
    pr->servicoFeito = true;
}

} // namespace

TPreparoNorma PrepararNormaNBR6118(const TEntradas& entradas, const TModelo& modelo) {
    return PrepararNormaNBR6118(entradas, modelo, true);
}

void CompletarServicoNBR6118(TPreparoNorma& preparo) {
    if (preparo.ok && !preparo.servicoFeito) AnalisesDeServico(preparo);
}

TPreparoNorma PrepararNormaNBR6118(const TEntradas& entradas, const TModelo& modelo, bool servico) {
    TPreparoNorma r;
    TPreparoNorma* pr = &r;
    pr->entradas = entradas;
    if (modelo.processamentoInterrompido || modelo.nCasos < 2 || modelo.MomI.colunas() < modelo.nCasos) {
        pr->falha = "O dimensionamento não terminou: não há o que verificar.";
        return r;
    }
    pr->modelo = modelo;
    const TGeometriaCm& s = entradas.secao;
    pr->hp = s.hp / 100.0;
    pr->hb = s.hb / 100.0;
    pr->hq = TDimensionador::EspessuraQuina(s.mh, s.mv, s.hp, s.hb) / 100.0;
    pr->c = entradas.cobrimento / 100.0;
    pr->concreto.fck = entradas.fck;
    pr->concreto.gamac = entradas.gamac;
    // Desforma e içamento com a resistência do concreto na data (fcj).
    pr->concretoIcamento = pr->concreto;
    pr->concretoIcamento.fck = entradas.fcj;
    const double gamas = entradas.gamas;
    pr->fyd50 = 500.0 / gamas;
    pr->fyd60 = 600.0 / gamas;
    pr->wlim = entradas.wmax;
    pr->psi1Carga = entradas.normaPsi1Carga;
    pr->psi1Agua = entradas.normaPsi1Agua;
    pr->eta1Tela = Eta1DaSuperficie(TextoSuperficieFio(entradas.normaSuperficieFio));
    pr->deltaC = entradas.normaDeltaC;
    pr->comVeiculo = modelo.tipoSobrecarga.veiculo();
    pr->ok = true;
    pr->servicoFeito = false;
    if (servico) AnalisesDeServico(r);
    return r;
}

// A verificação sobre um preparo com as análises de serviço (ou um filtro que não as lê).
static TVerificacaoNormativa VerificarComPreparo(const TPreparoNorma& pr, const TEscolhas& escolhas,
                                                 TFiltroNorma filtro) {
    TVerificacaoNormativa v;
    v.psi1Carga = pr.psi1Carga;
    v.psi1Agua = pr.psi1Agua;
    v.eta1Tela = pr.eta1Tela;
    v.deltaC = pr.deltaC;
    v.superficieFio = TextoSuperficieFio(pr.entradas.normaSuperficieFio);
    v.caa = TextoClasse(pr.entradas.normaCaa);
    if (!pr.ok) {
        v.falha = pr.falha;
        return v;
    }
    const TVerificador ver(pr, escolhas, filtro);
    if (filtro.soTelas || filtro.soAncoragem) {
        ver.Ancoragem(v.linhas);
        v.executada = true;
        return v;
    }
    ver.Ductilidade(v.linhas);
    ver.ArmaduraMinima(v.linhas);
    ver.Flexao(pr.modelo, "flexao", "", 0, v.linhas);
    ver.Cortante(v.linhas);
    auto falhaAnalise = [&](const char* item, const std::string& falha, const char* itemNorma) {
        if (filtro.secao != 0) return;
        TLinhaNorma l;
        l.item = item;
        l.local = "Análise à parte: " + falha;
        l.atende = false;
        l.itemNorma = itemNorma;
        v.linhas.push_back(l);
    };
    if (pr.frequenteOk)
        ver.Fissuracao(v.linhas);
    else
        falhaAnalise("fissuracao", pr.falhaFrequente, "17.3.3.2");
    ver.Durabilidade(v.linhas);
    if (pr.comVeiculo) {
        if (pr.frequenteOk && pr.semVeiculoOk)
            ver.Fadiga(v.linhas);
        else
            falhaAnalise("fadiga", pr.semVeiculoOk ? pr.falhaFrequente : pr.falhaSemVeiculo, "23.5.5");
        if (pr.emVoltaOk)
            ver.Flexao(pr.calculoEmVolta, "veiculo", ", com 5 kN/m² em volta do veículo", casoCombinacao1,
                       v.linhas);
        else
            falhaAnalise("veiculo", pr.falhaEmVolta, "NBR 7188:2013");
    }
    ver.Ancoragem(v.linhas);
    v.executada = true;
    return v;
}

TVerificacaoNormativa VerificarNormaNBR6118(const TPreparoNorma& pr, const TEscolhas& escolhas,
                                            TFiltroNorma filtro) {
    // Um preparo sem as análises de serviço (o da busca, que prova primeiro pela ancoragem)
    // serve às linhas da ancoragem; as outras as fazem numa cópia.
    if (pr.ok && !pr.servicoFeito && !filtro.soTelas && !filtro.soAncoragem) {
        TPreparoNorma completo = pr;
        AnalisesDeServico(completo);
        return VerificarComPreparo(completo, escolhas, filtro);
    }
    return VerificarComPreparo(pr, escolhas, filtro);
}

TVerificacaoNormativa VerificarNormaNBR6118(const TProjeto& projeto, const TModelo& modelo,
                                            const TDimensionamento& dim, const TEscolhas& escolhas) {
    (void)dim;
    return VerificarNormaNBR6118(PrepararNormaNBR6118(projeto, modelo), escolhas);
}

TVerificacaoNormativa VerificarNormaNBR6118(const TPreparoNorma& preparo, const TProjeto&, const TModelo&,
                                            const TDimensionamento&, const TEscolhas& escolhas) {
    return VerificarNormaNBR6118(preparo, escolhas);
}

std::string TextoStatusNorma(const TVerificacaoNormativa& v) {
    if (!v.executada) return "";
    const int n = v.NaoAtendem();
    if (n == 0) return "NBR 6118:2014: todas as verificações atendem";
    if (n == 1) return "NBR 6118:2014: 1 verificação não atende";
    return "NBR 6118:2014: " + std::to_string(n) + " verificações não atendem";
}

int CasasNorma(const std::string& item) {
    return item == "ductilidade" || item == "fissuracao" ? 3 : 2;
}

std::string DescricaoNorma(const TVerificacaoNormativa& v) {
    return "Verificação complementar pela NBR 6118:2014, depois do dimensionamento do programa, que ela não "
           "altera. Ductilidade, armadura mínima, flexão com a armadura adotada e cortante com os esforços "
           "de "
           "cálculo (içamento com fcj); abertura de fissuras e fadiga com os esforços da combinação "
           "frequente, "
           "numa análise à parte: peso próprio e solo a 1,0, sobrecarga com ψ1 = " +
           FormatarNumero(v.psi1Carga, 2) + " e água com ψ1 = " + FormatarNumero(v.psi1Agua, 2) +
           " (o içamento como no cálculo, com o coeficiente de impacto); com veículo, a carga distribuída de "
           "5 "
           "kN/m² da NBR 7188:2013 em volta dele. Telas de fio " +
           v.superficieFio + " (η1 = " + FormatarCurto(v.eta1Tela) +
           "), barras nervuradas (η1 = 2,25). Classe de "
           "agressividade " +
           v.caa + ", Δc = " + FormatarCurto(v.deltaC) + " mm.";
}

namespace {
std::string Valor(double v, const std::string& item) {
    if (!std::isfinite(v)) return std::isnan(v) ? "-" : "∞";
    return FormatarNumero(v, CasasNorma(item));
}
} // namespace

std::string ResumoNorma(const TVerificacaoNormativa& v) {
    std::string s =
        "Verificação complementar NBR 6118:2014 (não altera o dimensionamento; fissuração e fadiga "
        "na combinação frequente, ψ1 da sobrecarga " +
        FormatarNumero(v.psi1Carga, 2) + " e da água " + FormatarNumero(v.psi1Agua, 2) + "; telas de fio " +
        v.superficieFio + ", η1 = " + FormatarCurto(v.eta1Tela) + "; CAA " + v.caa +
        ", Δc = " + FormatarCurto(v.deltaC) + " mm):\n";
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
