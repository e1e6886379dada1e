// Conteúdo da memória de cálculo: cada seção lê os resultados que o cálculo guardou no
// modelo e no dimensionamento e os escreve com as fórmulas e os valores substituídos.
#include <QDate>
#include <algorithm>
#include <cmath>
#include <limits>

#include "calculo/Analise.h"
#include "calculo/Calculo.h"
#include "calculo/Custo.h"
#include "calculo/Dimensionador.h"
#include "calculo/Numero.h"
#include "calculo/Sessao.h"
#include "calculo/Validacao.h"
#include "desenho/Armacao.h"
#include "relatorio/Memoria.h"
#include "relatorio/MemoriaNorma.h"

namespace tervo {

// The braces follow the field order of the block: kind, text, reference, highlight and table. A
// change of that order in the type must be repeated in these four one-line builders.
void TSecaoMemoria::Paragrafo(std::string texto) {
    blocos.push_back({TTipoBloco::paragrafo, std::move(texto), {}, false, {}});
}
void TSecaoMemoria::Subtitulo(std::string texto) {
    blocos.push_back({TTipoBloco::subtitulo, std::move(texto), {}, false, {}});
}
void TSecaoMemoria::Calculo(std::string texto, std::string referencia, bool destaque) {
    blocos.push_back({TTipoBloco::calculo, std::move(texto), std::move(referencia), destaque, {}});
}
// A warning is stored as highlighted without asking the caller, unlike Calculo, where the
// highlight marks lines that fail.
void TSecaoMemoria::Aviso(std::string texto) {
    blocos.push_back({TTipoBloco::aviso, std::move(texto), {}, true, {}});
}
// The block is filled by field because just the kind and the table matter here; the table is
// moved, so the caller's copy must not be used afterwards.
void TSecaoMemoria::Tabela(TTabelaMemoria tabela) {
    TBlocoMemoria b;
    b.tipo = TTipoBloco::tabela;
    b.tabela = std::move(tabela);
    blocos.push_back(std::move(b));
}

void AcrescentarSecao(TConteudoMemoria& c, TSecaoMemoria secao) {
    c.secoes.push_back(std::move(secao));
}
void AcrescentarResumo(TConteudoMemoria& c, const TLinhaResumo& linha) {
    c.resumo.push_back(linha);
}

namespace {

constexpr const char* nbr6118 = "NBR 6118:2014";
// Largest relative residual that Solucao accepts. The texts of that section print it as 10⁻⁶, so
// they have to change along with it.
constexpr double toleranciaResiduo = 1e-6;
// Aberturas de fissuras (wk, w1, w2 e o limite) sempre com o mesmo número de casas.
constexpr int casasWk = 2;
using E = TEtapaCalculo;

std::string F(double v, int casas) {
    return FormatarNumero(v, casas);
}
// O veículo pelo nome que o relatório lhe dá, não pelo código do arquivo.
std::string NomeVeiculo(const std::string& codigo) {
    if (codigo == "R30") return "Rodoviário classe 30";
    if (codigo == "R45") return "Rodoviário classe 45";
    if (codigo == "RET") return "Rodoviário eixo triplo";
    return codigo;
}
// Uma linha que segue a norma atual: a cláusula (e a tabela) dela.
std::string Ref(const char* item) {
    return std::string("[") + nbr6118 + ", " + item + "]";
}
// Uma regra do programa: rotulada como critério dele, com a origem quando se sabe, nunca com
// uma cláusula atual que ela não segue.
std::string Criterio(const std::string& origem = {}) {
    return origem.empty() ? "[critério do programa]" : "[critério do programa (" + origem + ")]";
}
// Um número com o espaço dos milhares que não quebra a linha: "210 000".
constexpr const char* espacoFixo = "\u00a0";

// 2,13 × 10⁻¹⁶
std::string Cientifico(double v) {
    if (v == 0) return "0";
    const std::string s = FormatarCientifico(v, 2);
    const size_t e = s.find('e');
    // Text without an exponent mark is returned as it came, since there is nothing to turn into a
    // power of ten.
    if (e == std::string::npos) return s;
    static const char* const sup[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string r = s.substr(0, e) + " × 10";
    size_t k = e + 1;
    if (k < s.size() && (s[k] == '-' || s[k] == '+')) {
        if (s[k] == '-') r += "⁻";
        ++k;
    }
    // Leading zeros of the exponent are dropped but its last digit is kept: "05" becomes ⁵ and
    // "00" becomes ⁰. A plus sign is skipped, a minus sign becomes ⁻.
    while (k < s.size() && s[k] == '0' && k + 1 < s.size())
        ++k;
    for (; k < s.size(); ++k)
        if (s[k] >= '0' && s[k] <= '9') r += sup[s[k] - '0'];
    return r;
}

// Mensagens do cálculo como frases: cada uma termina com ponto e começa com maiúscula.
std::string Frases(const std::vector<std::string>& mensagens) {
    std::string t;
    for (const std::string& m0 : mensagens) {
        std::string m = m0;
        // Trailing spaces go first so that the punctuation test below sees the real last
        // character. A message made of spaces ends up empty and is skipped.
        while (!m.empty() && m.back() == ' ')
            m.pop_back();
        if (m.empty()) continue;
        if (m.back() != '.' && m.back() != '!' && m.back() != '?' && m.back() != ':') m += '.';
        // Just the ASCII letters a to z are raised. An accented first letter takes more than one
        // byte in UTF-8 and stays as it is.
        if (m[0] >= 'a' && m[0] <= 'z') m[0] = static_cast<char>(m[0] - 'a' + 'A');
        t += (t.empty() ? "" : " ") + m;
    }
    return t;
}

// Os textos do custo escrevem "Kg" como a janela do custo; a memória usa o símbolo do SI.
std::string Quilos(std::string t) {
    // Replaces the capital in place, so the length does not change and the search can resume two
    // bytes further on.
    for (size_t k = t.find("Kg"); k != std::string::npos; k = t.find("Kg", k + 2))
        t[k] = 'k';
    return t;
}

std::string Veredito(bool atende) {
    return atende ? "ATENDE" : "NÃO ATENDE";
}

// Indexed by group number, which starts at 1, hence the empty first entry. The order must match
// the group constants, because Flexao uses the same number for the names, the areas, the meshes
// and the bars.
const char* const nomesGrupos[] = {"",
                                   "FE – parede, face externa",
                                   "FI – parede, face interna",
                                   "QE – quina, face externa",
                                   "QI – quina, face interna",
                                   "BE – base, face externa",
                                   "BI – base, face interna"};

// Indexed by design section, 1 to 5, matching the array of an1 to an5 in Esforcos and the section
// number kept in the flexure records.
const char* const nomesSecoes[] = {"",
                                   "an1 – meio da parede",
                                   "an2 – parede junto à mísula",
                                   "an3 – quina",
                                   "an4 – base junto à mísula",
                                   "an5 – meio da base"};

std::string NomeCaso(int c) {
    switch (c) {
    case casoIcamento:
        return "Caso 1 – Içamento";
    case casoCombinacao1:
        return "Caso 2 – Combinação 1";
    case casoCombinacao2:
        return "Caso 3 – Combinação 2";
    default:
        return "Caso " + std::to_string(c);
    }
}

std::string Sim(bool v) {
    return v ? "Sim" : "Não";
}

// Uma tabela estreita dobrada em `vezes` blocos lado a lado (as linhas descem em cada bloco).
TTabelaMemoria LadoALado(const TTabelaMemoria& t, size_t vezes) {
    TTabelaMemoria r;
    // Rounds up so that no row is lost: 10 rows in 3 blocks give n = 4, that is rows 0 to 3, 4 to
    // 7 and 8 to 9, with two empty places in the last block. `vezes` must be greater than zero.
    const size_t n = (t.linhas.size() + vezes - 1) / vezes;
    for (size_t b = 0; b < vezes; ++b)
        r.cabecalhos.insert(r.cabecalhos.end(), t.cabecalhos.begin(), t.cabecalhos.end());
    for (size_t i = 0; i < n; ++i) {
        std::vector<std::string> linha;
        for (size_t b = 0; b < vezes; ++b) {
            // Rows run down each block: with n = 4, output row 1 takes source rows 1, 5 and 9.
            // Places past the end get empty cells, which keeps each row as wide as the repeated
            // header.
            const size_t k = b * n + i;
            if (k < t.linhas.size())
                linha.insert(linha.end(), t.linhas[k].begin(), t.linhas[k].end());
            else
                linha.resize(linha.size() + t.cabecalhos.size());
        }
        r.linhas.push_back(std::move(linha));
    }
    // Widths and alignment of the source table are not carried over; the callers pass tables that
    // set neither.
    return r;
}

TTabelaMemoria TabelaDados(std::vector<std::vector<std::string>> linhas) {
    TTabelaMemoria t;
    t.cabecalhos = {"Grandeza", "Símbolo", "Valor"};
    // The widths are fractions of the table width and add up to 1. Each row passed in needs its
    // three cells in this order: quantity, symbol, value.
    t.larguras = {0.55, 0.15, 0.30};
    t.esquerda = {true, true, false};
    t.linhas = std::move(linhas);
    return t;
}

// As normas que o documento aplica, cada uma com a sua edição.
TTabelaMemoria TabelaNormas(bool comVeiculo) {
    TTabelaMemoria t;
    t.cabecalhos = {"Norma", "Título", "Onde se aplica"};
    t.larguras = {0.2, 0.38, 0.42};
    t.esquerda = {true, true, true};
    t.linhas = {
        {"NBR 6118:2014", "Projeto de estruturas de concreto – Procedimento",
         "resistências de cálculo (12.3, 12.4), flexão (17.2.2) e a verificação complementar"},
        {"NBR 6118:2003", "Projeto de estruturas de concreto – Procedimento",
         "origem de critérios do programa: Ec (8.2.8) e armadura mínima (17.3.5.2.1)"},
        {"NBR 6118:1980 (NB-1/78)", "Projeto e execução de obras de concreto armado",
         "origem do limite dos domínios 3 e 4 do programa (aço classe B)"},
        {"NBR 7188:1984", "Carga móvel em ponte rodoviária e passarela de pedestre",
         "veículos-tipo de 300 kN e 450 kN (classes 30 e 45) da carga móvel do programa"},
        {"NBR 8681:2003", "Ações e segurança nas estruturas – Procedimento",
         "coeficientes de ponderação das ações (valores do critério de projeto)"},
        {"NBR 9062:2017", "Projeto e execução de estruturas de concreto pré-moldado",
         "içamento da peça (coeficiente de impacto informado)"},
        {"NBR 7480:2007", "Aço destinado a armaduras para estruturas de concreto armado", "barras CA-50"},
        {"NBR 7481:1990", "Tela de aço soldada – Armadura para concreto", "telas soldadas CA-60"},
    };
    // Position 4 is right after the 1984 edition of the same standard, so a row added above that
    // point means changing this offset.
    if (comVeiculo)
        t.linhas.insert(t.linhas.begin() + 4,
                        {"NBR 7188:2013",
                         "Carga móvel rodoviária e de pedestres em pontes, viadutos, passarelas "
                         "e outras estruturas",
                         "nota da verificação complementar sobre a carga distribuída em volta do veículo"});
    return t;
}

// Builds the document from one finished or interrupted run. It keeps references into the caller's
// data, which must outlive it, and copies the stage and the reasons because the constructor
// rewrites them. The section methods read the stored results, and some of them also add rows to
// the summary in c_ while they write. The stage comparisons rely on the order of the TEtapaCalculo
// values.
class TPreparacao {
  public:
    explicit TPreparacao(const TDadosMemoria& d)
        : d_(d), p_(d.estado.projeto), m_(d.estado.modelo), dim_(d.estado.dim), esc_(d.estado.escolhas),
          sucesso_(d.estado.resultado.sucesso()), etapa_(d.estado.resultado.parada),
          motivo_(d.estado.resultado.motivos) {
        // Os números das entradas (um cálculo recusado por um texto que não é número fica
        // com os que se leram); os textos do projeto saem como o usuário os digitou.
        LerNumerosDasEntradas(p_, e_);
        // Without this, a failed run with no recorded stage would be compared as "nenhuma" and
        // could open sections that have no results behind them.
        if (!sucesso_ && etapa_ == E::nenhuma) etapa_ = E::alocando; // parada sem etapa: só os dados
        // A busca do modo da NBR 6118 roda depois da fissuração: a parada dela fica na seção da
        // fissuração, com o nome da etapa à frente do motivo.
        if (etapa_ == E::norma) {
            etapa_ = E::fissuracao;
            // The stage name goes in front of the reasons because the stop is now reported under
            // cracking, and the reader could not tell otherwise where it happened.
            motivo_.insert(motivo_.begin(), TextoEtapa(E::norma));
        }
    }

    TConteudoMemoria Executar();

  private:
    // A seção da etapa `etapa` existe quando o cálculo passou dela ou parou nela.
    bool Alcancou(E etapa) const { return etapa_ >= etapa; }
    // Exact match, used to decide which section carries the stop message; Alcancou answers the
    // wider question of whether a section has a place in the document.
    bool ParouEm(E etapa) const { return etapa_ == etapa; }
    // A análise passou das cargas: a rigidez, a solução e as molas rodaram ou pararam ali.
    bool MontouCargas() const { return etapa_ > E::cargaNodal; }
    void Parada(TSecaoMemoria& s) const;

    TSecaoMemoria Dados();
    TSecaoMemoria ModeloEstrutural();
    TSecaoMemoria Cargas();
    TSecaoMemoria Solucao();
    TSecaoMemoria Esforcos();
    TSecaoMemoria Flexao();
    TSecaoMemoria Cortante();
    TSecaoMemoria Fissuracao();
    TSecaoMemoria Levantamento();

    const TDadosMemoria& d_;
    const TProjeto& p_;
    // Numbers read from the project's text fields by the constructor. Formulas use these, while
    // some tables print the original text from p_.
    TEntradas e_;
    const TModelo& m_;
    const TDimensionamento& dim_;
    const TEscolhas& esc_;
    bool sucesso_;
    E etapa_;
    std::vector<std::string> motivo_;
    // Shared by Executar, which adds the sections, and by Solucao, Flexao, Cortante and
    // Fissuracao, which append summary rows. The order in which those run is therefore the order
    // of the summary.
    TConteudoMemoria c_;
};

// Appends the stop warning at the end of a section, so it has to be called after the section's own
// blocks. The reasons are turned into sentences first, which lets the fixed closing sentence
// follow them.
void TPreparacao::Parada(TSecaoMemoria& s) const {
    s.Aviso("CÁLCULO INTERROMPIDO NESTA ETAPA: " + Frases(motivo_) +
            " As etapas seguintes não foram calculadas.");
}

// Lists the inputs and the values derived from them. It can be written for a run that stopped at
// the very beginning, so results of the model appear here only behind MontouCargas.
TSecaoMemoria TPreparacao::Dados() {
    TSecaoMemoria s{"Dados", {}};
    const TGeometriaCm& g = e_.secao;
    s.Paragrafo(
        "Canal pré-moldado de concreto armado em U, enterrado, calculado por metro de canal (faixa de "
        "100 cm). Medidas da seção em cm; a peça tem " +
        F(e_.comprimentoPeca / 100, 2) + " m de comprimento.");
    s.Subtitulo("Geometria");
    s.Tabela(TabelaDados({
        {"Largura livre", "bl", F(g.bl, 2) + " cm"},
        {"Altura livre", "hl", F(g.hl, 2) + " cm"},
        {"Espessura da parede", "hp", F(g.hp, 2) + " cm"},
        {"Espessura da base", "hb", F(g.hb, 2) + " cm"},
        {"Mísula, perna horizontal", "mh", F(g.mh, 2) + " cm"},
        {"Mísula, perna vertical", "mv", F(g.mv, 2) + " cm"},
        {"Seção", "", e_.secaoConstante ? "constante" : "variável"},
        {"Comprimento da peça", "ℓ", F(e_.comprimentoPeca / 100, 2) + " m"},
    }));

    s.Subtitulo("Materiais");
    const double fck = e_.fck, gc = e_.gamac, gs = e_.gamas;
    s.Tabela(TabelaDados({
        {"Resistência característica do concreto", "fck", F(fck, 2) + " MPa"},
        {"Módulo de deformação longitudinal", "Ec", p_.Ec + " MPa"},
        {"Coeficiente de ponderação do concreto", "γc", F(gc, 2)},
        {"Coeficiente de ponderação do aço", "γs", F(gs, 2)},
        {"Aço das telas soldadas", "", "CA-60, fyk = 600 MPa"},
        {"Aço das barras", "", "CA-50, fyk = 500 MPa"},
        {"Módulo de elasticidade do aço", "Es", std::string("210") + espacoFixo + "000 MPa"},
        {"Cobrimento", "c", F(e_.cobrimento, 2) + " cm"},
        {"Comprimento de ancoragem", "", F(e_.ancoragem, 2) + " cm"},
        {"Peso específico do concreto", "γconc", F(e_.gamaC, 2) + " kN/m³"},
        {"Peso específico do aço", "γaço", F(e_.gamaAco, 2) + " kN/m³"},
        {"Resistência do concreto no içamento", "fcj", F(e_.fcj, 2) + " MPa"},
    }));
    // The formula is shown just when the program derived Ec itself; a value typed by the user has
    // no such origin. For fck = 25 it gives 4760 × 5 = 23800 MPa. The result printed is the
    // project's text, not a new calculation.
    if (p_.EcAutomatico)
        s.Calculo("Ec = 0,85 · 5600 · √fck = 4760 × √" + F(fck, 2) + " = " + p_.Ec + " MPa (fck em MPa)",
                  Criterio("NBR 6118:2003, 8.2.8"));
    // The design strengths come in kN/cm², hence the factor 10 for MPa in the lines below. With
    // fck = 25 and γc = 1.4, fcd is 1.786 kN/cm², printed as 17.86 MPa.
    const TMateriais mat = TMateriais::De(e_);
    s.Calculo("fcd = fck / γc = " + F(fck, 2) + " / " + F(gc, 2) + " = " + F(mat.fcd * 10, 2) + " MPa",
              Ref("12.3.3"));
    s.Calculo("fyd (CA-50) = fyk / γs = 500 / " + F(gs, 2) + " = " + F(mat.fyd50 * 10, 2) + " MPa",
              Ref("12.3.1; 12.4.1"));
    s.Calculo("fyd (CA-60) = fyk / γs = 600 / " + F(gs, 2) + " = " + F(mat.fyd60 * 10, 2) + " MPa",
              Ref("12.3.1; 12.4.1"));

    s.Subtitulo("Solo e água");
    const double fi = e_.fi;
    // The slope field may hold a number even with the inclined option off, so it is forced to zero
    // here to keep the printed angle in line with the option.
    const double i = p_.terraplenagemInclinada ? e_.i : 0.0;
    s.Tabela(TabelaDados({
        {"Solo", "", p_.nomeSolo},
        {"Peso específico do solo", "γsolo", F(e_.gamaS, 2) + " kN/m³"},
        {"Ângulo de atrito", "φ", F(fi, 2) + "°"},
        {"Terraplenagem inclinada", "i", p_.terraplenagemInclinada ? F(i, 2) + "°" : "Não"},
        {"Pressão do solo", "", Sim(p_.pressaoSolo)},
        {"Água interna", "", Sim(p_.aguaInterna)},
        {"Água externa", "", Sim(p_.aguaExterna)},
        {"Peso específico da água", "γw", "10,00 kN/m³"},
    }));
    s.Calculo("Ka = tg²(45° − φ/2) = tg²(45° − " + F(fi, 2) + "°/2) = " + p_.ka +
              " (Rankine, aterro horizontal)");
    s.Calculo("K0 = 1 − sen φ = 1 − sen " + F(fi, 2) + "° = " + p_.ko + " (Jaky)");
    // kaSolo belongs to the model and is filled with the loads, so it is not printed for a run
    // that stopped before. For φ = 30° and i = 0 the formula gives 0.75 / (1 + 0.5)² = 0.3333, the
    // same as Rankine.
    if (MontouCargas()) {
        s.Calculo("Ka,i = cos i·cos²φ / (√cos i + √(sen φ·sen(φ − i)))² = " + F(m_.kaSolo, 4) +
                  " (i = " + F(i, 2) + "°; é o Ka aplicado ao empuxo)");
        s.Paragrafo("O empuxo é o ativo (Ka,i): a parede pré-moldada se desloca o bastante para mobilizá-lo. "
                    "Com i = 0 a fórmula de Coulomb coincide com a de Rankine.");
    }

    s.Subtitulo("Sobrecarga");
    const std::string& sc = p_.tipoSobrecarga;
    if (sc == "DIS") {
        // Three outcomes follow: the distributed code, a code found among the vehicle types, and
        // anything else, which is reported as no surcharge.
        s.Tabela(TabelaDados(
            {{"Sobrecarga", "", "distribuída sobre o aterro"}, {"Intensidade", "q", F(e_.q, 2) + " kN/m²"}}));
    } else if (const TVeiculoTipo* v = VeiculoTipo(sc)) {
        s.Tabela(TabelaDados({
            {"Sobrecarga", "", NomeVeiculo(v->codigo)},
            {"Carga por roda (6 rodas)", "P", F(v->cargaRoda, 2) + " kN"},
            {"Peso do veículo", "Q", F(6 * v->cargaRoda, 2) + " kN"},
            {"Distância entre eixos", "", F(v->distEixos, 2) + " cm"},
            {"Distância entre rodas", "", F(v->distRodas, 2) + " cm"},
            {"Contato da roda (ao longo × através)", "",
             F(v->comprContato, 2) + " × " + F(v->largContato, 2) + " cm"},
            {"Distância do veículo ao canal", "dv", F(e_.dv, 2) + " m"},
            {"Aterro inclinado junto ao veículo", "", Sim(p_.terraplenagemInclinada)},
        }));
    } else {
        s.Paragrafo("Sem sobrecarga sobre o aterro.");
    }

    s.Subtitulo("Içamento e critérios");
    s.Tabela(TabelaDados({
        {"Pontos de içamento", "", std::to_string(PontosIcamento(p_.pontosIcamento))},
        {"Cabos inclinados", "α", p_.icamentoInclinado ? F(e_.alfa, 2) + "°" : "Não (verticais)"},
        {"Coeficiente de impacto", "φi", F(e_.coefImpacto, 2)},
        {"Maior comprimento de elemento", "", std::to_string(p_.compMaxElemento) + " cm"},
        {"Módulo de reação do solo", "kr", F(e_.kr, 4) + " MPa/m"},
        {"Abertura máxima de fissuras", "wk,lim", F(e_.wmax, 2) + " mm"},
        {"Variação para as barras (abaixo / acima)", "",
         F(e_.varAbaixo, 2) + " % / " + F(e_.varAcima, 2) + " %"},
    }));
    // O modo da NBR 6118 nos critérios; no modo padrão a memória fica como sempre.
    if (ModoNorma(p_)) {
        // In this mode an empty thickness or class field means that the search over it is not
        // made, and the table says so instead of leaving a blank.
        s.Subtitulo("Dimensionamento");
        s.Tabela(TabelaDados({
            {"Dimensionamento", "", "NBR 6118 (todas as verificações)"},
            {"Espessura máxima", "",
             p_.espessuraMaxima.empty() ? std::string("sem busca da espessura")
                                        : p_.espessuraMaxima + " cm, passo " + p_.passoEspessura + " cm"},
            {"Classes de concreto", "",
             p_.classesConcreto.empty() ? std::string("só a do projeto") : p_.classesConcreto},
        }));
        s.Paragrafo(
            "Depois das etapas do programa, as telas do catálogo e as barras das listas são as de menor "
            "custo de aço, pelos preços do projeto, com que todas as linhas da verificação pela NBR 6118 "
            "atendem.");
    }
    s.Subtitulo("Coeficientes de ponderação das ações");
    s.Tabela(TabelaDados({
        {"Peso próprio", "γg", F(e_.gPP, 2)},
        {"Empuxo do solo", "γe", F(e_.gSolo, 2)},
        {"Carga móvel / sobrecarga", "γq", F(e_.gCarga, 2)},
        {"Água", "γw", F(e_.gAgua, 2)},
    }));
    s.Subtitulo("Normas e convenções");
    // The 2013 edition of the live-load standard is listed only when the surcharge is a vehicle,
    // since its note concerns the load around the vehicle.
    s.Tabela(TabelaNormas(VeiculoTipo(p_.tipoSobrecarga.codigo()) != nullptr));
    s.Paragrafo("As linhas de cálculo levam à direita a sua procedência: a cláusula da norma atual que "
                "seguem, ou \"critério do programa\" para uma regra própria do dimensionamento, com a "
                "origem dela entre parênteses. Sinais: N > 0 tração; M > 0 traciona a face externa.");
    return s;
}

// Describes the frame as the calculation left it: nodes, bars and base springs. Nodes and elements
// are numbered from 1, so the loops run from 1 up to and including the count.
TSecaoMemoria TPreparacao::ModeloEstrutural() {
    TSecaoMemoria s{"Modelo estrutural", {}};
    s.Paragrafo(
        "Pórtico plano aberto (U) pelo eixo das peças, a meia espessura, numa faixa de 100 cm de canal: " +
        std::to_string(m_.nNos) + " nós e " + std::to_string(m_.nElementos) +
        " elementos de barra (três graus de liberdade por nó). A base apoia-se em molas (Winkler) "
        "horizontais e verticais em cada nó, que só resistem à compressão; no içamento a peça fica "
        "sobre pino no topo da parede esquerda e rolete no topo da direita.");
    TTabelaMemoria nos;
    nos.cabecalhos = {"Nó", "x (cm)", "y (cm)"};
    for (int n = 1; n <= m_.nNos; ++n)
        nos.linhas.push_back({std::to_string(n), F(m_.xNo[n], 2), F(m_.yNo[n], 2)});
    s.Subtitulo("Nós");
    s.Tabela(LadoALado(nos, 3));

    TTabelaMemoria el;
    el.cabecalhos = {"Elemento", "Nós", "L (cm)", "t (cm)", "A (cm²)", "I (cm⁴)"};
    // Connectivity and thickness can exist before the length, area and inertia do. The test asks
    // for more than nElementos entries because position 0 is not used; without it, a run stopped
    // early would be read past the end.
    const bool comPropriedades = static_cast<int>(m_.are.size()) > m_.nElementos;
    for (int e = 1; e <= m_.nElementos; ++e) {
        const double L = comPropriedades ? m_.compr[e] : 0;
        el.linhas.push_back({std::to_string(e), std::to_string(m_.noI[e]) + "–" + std::to_string(m_.noJ[e]),
                             F(L, 2), F(m_.esp[e], 2), comPropriedades ? F(m_.are[e], 2) : "",
                             comPropriedades ? F(m_.ine[e], 2) : ""});
    }
    s.Subtitulo("Elementos");
    s.Paragrafo("A = 100·t; I = 100·t³/12 (faixa de 100 cm); E = Ec.");
    s.Tabela(std::move(el));

    // The springs need the assembled model, and a zero stiffness would leave a table with nothing
    // to show.
    if (MontouCargas() && m_.kMola > 0) {
        s.Subtitulo("Molas da base");
        // The modulus is multiplied by the 100 cm strip after the change of units. With kr = 50
        // MPa/m, kmola is 5 kN/cm per cm, and a node with 20 cm of influence gets 100 kN/cm.
        s.Calculo("kmola = kr · 10⁻³ · 100 = kr / 10 = " + F(e_.kr, 4) + " / 10 = " + F(m_.kMola, 4) +
                  " kN/cm por cm de influência (kr em MPa/m; 1 MPa/m = 10⁻³ kN/cm³; faixa de 100 cm)");
        s.Paragrafo("Cada nó da base recebe k = kmola · infl nas direções x e y; infl é o comprimento de "
                    "influência do nó (nas quinas, mais meia espessura da parede).");
        TTabelaMemoria t;
        t.cabecalhos = {"Nó", "infl. (cm)", "k (kN/cm)"};
        // The base runs from the left corner to the right corner, both included, and its nodes are
        // numbered in sequence.
        for (int n = m_.noQuinaEsq; n <= m_.noQuinaDir; ++n)
            t.linhas.push_back({std::to_string(n), F(m_.inflBas[n], 2), F(m_.kMola * m_.inflBas[n], 4)});
        s.Tabela(LadoALado(t, 3));
    }
    return s;
}

// Writes the load formulas that apply to the project, then the nodal components, then how they
// combine into cases. The numbers come from the model, so a formula changed in the calculation
// must also be changed in the texts here.
TSecaoMemoria TPreparacao::Cargas() {
    TSecaoMemoria s{"Cargas", {}};
    const double gc = e_.gamaC, gsolo = e_.gamaS;
    s.Paragrafo("Cargas nodais características em kN por metro de canal; z é a profundidade do nó a partir "
                "do topo da parede e infl o seu comprimento de influência (cm).");
    // For γconc = 25, t = 15 and infl = 20 this is 25 × 10⁻⁶ × 15 × 20 × 100 = 0.75 kN downwards,
    // hence the minus sign.
    s.Calculo("Peso próprio: Fy = −γconc · 10⁻⁶ · t · infl · 100 = −" + F(gc, 2) +
              " × 10⁻⁶ kN/cm³ · t · infl · 100 cm (γ em kN/m³; 1 kN/m³ = 10⁻⁶ kN/cm³; t e infl em cm)");
    if (p_.pressaoSolo)
        s.Calculo(
            "Empuxo: σh = Ka,i · γsolo · 10⁻⁶ · z = " + F(m_.kaSolo, 4) + " × " + F(gsolo, 2) +
            " × 10⁻⁶ kN/cm³ · z; Fx = σh · infl · 100 · cos i; Fy = −σh · infl · 100 · sen i (z em cm)");
    // Dividing hl by 10 does two things at once: centimetres to metres (÷ 100) and the water
    // weight (× 10 kN/m³). For hl = 150 cm the bottom pressure is 15 kN/m².
    if (p_.aguaInterna)
        s.Calculo("Água interna: σ = γw · z nas paredes e γw · hl = 10,00 × " + F(e_.secao.hl / 100, 2) +
                  " = " + F(e_.secao.hl / 10, 2) + " kN/m² no fundo");
    if (p_.aguaExterna)
        s.Calculo("Água externa: σ = (1 − Ka0) · γw · z, Ka0 = " + F(m_.kaAguaExterna, 4) +
                  " (aterro horizontal); Fx = σ · infl · 100");
    if (p_.tipoSobrecarga.distribuida())
        s.Calculo("Sobrecarga: σh = Ka,i · q = " + F(m_.kaSolo, 4) + " × " + F(e_.q, 2) + " = " +
                  F(m_.kaSolo * e_.q, 2) +
                  " kN/m²; Fx = σh · 10⁻⁴ · infl · 100; Fy = −σh · 10⁻⁴ · tg i · infl · 100 (1 kN/m² = 10⁻⁴ "
                  "kN/cm²)");
    if (const TVeiculoTipo* v = VeiculoTipo(p_.tipoSobrecarga.codigo())) {
        // Six wheels with six points each make the 36 points. A wheel of 75 kN gives 12.5 kN per
        // point.
        s.Paragrafo("Veículo: cada roda é dividida em 6 cargas pontuais Q = P/6 = " + F(v->cargaRoda / 6, 4) +
                    " kN (36 pontos). Pressão na parede (Boussinesq modificado, parede indeslocável), com "
                    "H = hl + hb, m = x/H, n = z/H:");
        s.Calculo("σ = 1,77 · Q · m² · n² / (H² · (m² + n²)³) para m > 0,4;  σ = 0,28 · Q · n² / (H² · (0,16 "
                  "+ n²)³) "
                  "para m ≤ 0,4");
        s.Calculo("espalhamento ao longo da peça: σ · cos²(1,1 · θ), θ = atan(y/x), no meio (σ0) e nas duas "
                  "pontas (σ1, σ2) da faixa: Fx = (2·σ0 + σ1 + σ2) / 4 · infl · 100 (σ em kN/cm²)",
                  Criterio());
        const double dvCm = e_.dv * 100;
        s.Calculo(
            "fator de distância fd: 1,30 para dv ≤ 30 cm; 1,20 para 30 < dv ≤ 60 cm; 1,10 para 60 < dv ≤ "
            "90 cm; 1,00 para dv > 90 cm",
            Criterio());
        // The factor is read from the model, while the rule above is fixed text, so the two must
        // be kept equal by hand. A distance of 0.50 m is 50 cm and falls in the 1.20 band.
        s.Calculo("dv = " + F(e_.dv, 2) + " m = " + F(dvCm, 0) + " cm → fd = " + F(m_.fatorVeiculo, 2) +
                  ";  Fx (nó) = fd · Σ Fx dos 36 pontos");
        TTabelaMemoria t;
        t.cabecalhos = {"Ponto", "x (cm)", "y (cm)", "Q (kN)", "Fx no nó 2 (kN)"};
        // The list is filled from position 1, which also gives the point its printed number. The
        // last column is the contribution recorded for the node named in the header.
        for (size_t k = 1; k < m_.pontosVeiculo.size(); ++k) {
            const TPontoVeiculo& pt = m_.pontosVeiculo[k];
            t.linhas.push_back(
                {"P" + std::to_string(k), F(pt.x, 2), F(pt.y, 2), F(pt.carga, 4), F(pt.contribuicao, 6)});
        }
        s.Subtitulo("Pontos de carga do veículo");
        s.Tabela(std::move(t));
    }

    // Componentes por nó: só as colunas com algum valor.
    struct TColuna {
        const char* titulo;
        // Points to a load vector of the model, so building the columns copies nothing; the model
        // outlives this table.
        const Vrea* v;
        // Offset within the three degrees of freedom of node n: 3n − 2 is x and 3n − 1 is y. For
        // node 4 these are positions 10 and 11.
        int k; // 2: x, 1: y
    };
    const TColuna colunas[] = {
        {"PP Fy", &m_.cargaPP, 1},
        {"Solo Fx", &m_.cargaSolo, 2},
        {"Solo Fy", &m_.cargaSolo, 1},
        {"Água int. Fx", &m_.cargaAguaInt, 2},
        {"Água int. Fy", &m_.cargaAguaInt, 1},
        {"Água ext. Fx", &m_.cargaAguaExt, 2},
        {"Sobrec. Fx", &m_.cargaSobrecarga, 2},
        {"Sobrec. Fy", &m_.cargaSobrecarga, 1},
    };
    // Holds pointers into `colunas`, which must stay in scope until the totals row has been
    // written.
    std::vector<const TColuna*> usadas;
    for (const TColuna& c : colunas) {
        bool algum = false;
        // Values up to 5e-5 print as 0.0000 with the four decimals used below, so a column made up
        // of them would look empty. The scan stops at the first value above that.
        for (int n = 1; n <= m_.nNos && !algum; ++n)
            algum = std::fabs((*c.v)[3 * n - c.k]) > 5e-5;
        if (algum) usadas.push_back(&c);
    }
    TTabelaMemoria t;
    t.cabecalhos = {"Nó"};
    for (const TColuna* c : usadas)
        t.cabecalhos.push_back(std::string(c->titulo) + " (kN)");
    for (int n = 1; n <= m_.nNos; ++n) {
        std::vector<std::string> linha = {std::to_string(n)};
        for (const TColuna* c : usadas)
            linha.push_back(F((*c->v)[3 * n - c->k], 4));
        t.linhas.push_back(std::move(linha));
    }
    std::vector<std::string> total = {"Σ"};
    for (const TColuna* c : usadas) {
        double soma = 0;
        // The x components of both walls would cancel out, so they are summed from the left top to
        // the left corner; the y components run to the last node.
        for (int n = m_.noTopoEsq; n <= (c->k == 2 ? m_.noQuinaEsq : m_.nNos); ++n)
            soma += (*c->v)[3 * n - c->k];
        total.push_back(F(soma, 2));
    }
    t.linhas.push_back(std::move(total));
    s.Subtitulo("Componentes de carga por nó");
    s.Paragrafo(
        "Na linha Σ, as componentes x somam só a parede esquerda (a direita é simétrica); as y, a seção "
        "inteira.");
    s.Tabela(std::move(t));

    s.Subtitulo("Casos de carga");
    const std::string gpp = F(e_.gPP, 2), gso = F(e_.gSolo, 2), gq = F(e_.gCarga, 2), gw = F(e_.gAgua, 2);
    // Lifting points work in pairs, one on each wall, so a 6 m piece with 4 points has Lp = 6 / (4
    // / 2) = 3 m.
    s.Calculo("Caso 1 (içamento): F = 1,1 · φi · Lp · PP = 1,1 × " + F(e_.coefImpacto, 2) + " × " +
              F(m_.trechoIcamento, 4) + " · PP; Lp = ℓ / (pontos/2) = " + F(m_.trechoIcamento, 4) + " m");
    // A força horizontal dos cabos sai da reação sem o fator 1,1 das cargas: as duas linhas
    // mostram os dois valores para que o V da reação do modelo seja encontrado.
    double somaPP = 0;
    // Sums the vertical self-weight of the whole section. It is negative, as loads point down, and
    // is therefore printed by its absolute value.
    for (int n = 1; n <= m_.nNos; ++n)
        somaPP += m_.cargaPP[3 * n - 1];
    const double phiI = e_.coefImpacto;
    // The model keeps the reaction without the 1.1 factor, so it is applied here. With φi = 1.3,
    // ΣPP = 20 kN/m and Lp = 3 m, V0 is 39 kN and V is 42.90 kN; cables at 60° then give H = 39 /
    // 1.732 = 22.52 kN.
    s.Calculo("reação de cada ponto no modelo V = 1,1 · φi · |ΣPP| · Lp / 2 = 1,1 × " + F(phiI, 2) + " × " +
              F(std::fabs(somaPP), 4) + " × " + F(m_.trechoIcamento, 4) +
              " / 2 = " + F(1.1 * m_.reacaoIcamento, 2) + " kN (ΣPP em kN por metro de canal)");
    if (p_.icamentoInclinado)
        s.Calculo("força horizontal dos cabos H = V0 / tg α, V0 = φi · |ΣPP| · Lp / 2 = " +
                      F(m_.reacaoIcamento, 2) + " kN (sem o fator 1,1): H = " + F(m_.reacaoIcamento, 2) +
                      " / tg " + F(e_.alfa, 2) + "° = " + F(m_.horizontalIcamento, 2) + " kN nos topos",
                  Criterio());
    // The external water term is written in combination 1 only for these two situations of the
    // model, so the printed formula shows the loads that took part.
    const bool aguaExt = m_.situacao == 3 || m_.situacao == 4;
    s.Calculo("Caso 2 (Combinação 1): " + gpp + "·PP + " + gso + "·S + " + gq + "·SC" +
              (aguaExt ? " + " + gw + "·AE" : ""));
    // The third case exists only in models that have it. In its formula the soil enters at 1.00
    // and not with the soil coefficient of the project.
    if (m_.nCasos >= 3)
        s.Calculo("Caso 3 (Combinação 2, canal cheio): " + gpp + "·PP + " + gw + "·AI + 1,00·S");

    TTabelaMemoria r;
    r.cabecalhos = {"Caso", "ΣFx parede esq. (kN)", "ΣFy (kN)"};
    r.larguras = {0.4, 0.3, 0.3};
    r.esquerda = {true, false, false};
    for (int c = 1; c <= m_.nCasos; ++c) {
        // These sums use the loads of each case, with the factors already applied, unlike the
        // characteristic components in the table above. As there, x covers the left wall and y the
        // whole section.
        double fx = 0, fy = 0;
        for (int n = m_.noTopoEsq; n <= m_.noQuinaEsq; ++n)
            fx += m_.carga[3 * n - 2][c];
        for (int n = 1; n <= m_.nNos; ++n)
            fy += m_.carga[3 * n - 1][c];
        r.linhas.push_back({NomeCaso(c), F(fx, 2), F(fy, 2)});
    }
    s.Subtitulo("Resultantes por caso (cargas de cálculo)");
    s.Tabela(std::move(r));
    return s;
}

// Shows for each case how the springs settled, the balance of forces and the residual, and adds
// one summary row per case. It reads what the solver recorded and solves nothing again.
TSecaoMemoria TPreparacao::Solucao() {
    TSecaoMemoria s{"Solução por caso", {}};
    s.Paragrafo(
        "K·d = F resolvido por eliminação de Gauss na banda. As molas tracionadas (reação vertical "
        "negativa) são desligadas e o caso é resolvido de novo, enquanto alguma for desligada e "
        "restarem mais de 3. O resíduo de equilíbrio usa K·d refeito elemento a elemento (forças em kN, "
        "momentos em kN·cm); resíduos de 10⁻¹⁰ a 10⁻⁹ são o arredondamento da própria solução em dupla "
        "precisão. Tolerância adotada: 10⁻⁶. As reações saem arredondadas a 4 casas, como no cálculo.");
    for (int c = 1; c <= m_.nCasos; ++c) {
        s.Subtitulo(NomeCaso(c));
        if (c == casoIcamento) {
            s.Paragrafo(
                "Pino no topo da parede esquerda e rolete vertical no topo da direita (rigidez 10²⁰).");
        } else {
            TTabelaMemoria t;
            t.cabecalhos = {"Passagem", "Molas ativas", "Molas desligadas (nós)"};
            t.larguras = {0.2, 0.2, 0.6};
            t.esquerda = {false, false, true};
            for (const TPassagemMolas& pm : m_.passagens) {
                // The passes of all cases share one list, so those of other cases are skipped.
                // Lifting has no base springs and takes the branch above instead.
                if (pm.caso != c) continue;
                std::string nos;
                for (int n : pm.desligadas)
                    nos += (nos.empty() ? "" : ", ") + std::to_string(n);
                // Passes are stored from 0 and printed from 1. A pass that switched nothing off is
                // written as "nenhuma".
                t.linhas.push_back({std::to_string(pm.passagem + 1), std::to_string(pm.ativas),
                                    nos.empty() ? "nenhuma" : nos});
            }
            s.Tabela(std::move(t));
        }
        // Loads and reactions are summed over all nodes with opposite signs, so each total printed
        // below should be close to zero, with small differences from the rounding of the
        // reactions.
        double fx = 0, fy = 0, rx = 0, ry = 0;
        for (int n = 1; n <= m_.nNos; ++n) {
            fx += m_.carga[3 * n - 2][c];
            fy += m_.carga[3 * n - 1][c];
            rx += m_.reacao[3 * n - 2][c];
            ry += m_.reacao[3 * n - 1][c];
        }
        s.Calculo("ΣFx = " + F(fx, 4) + " kN; ΣRx = " + F(rx, 4) + " kN; ΣFx + ΣRx = " + F(fx + rx, 4) +
                  " kN");
        s.Calculo("ΣFy = " + F(fy, 4) + " kN; ΣRy = " + F(ry, 4) + " kN; ΣFy + ΣRy = " + F(fy + ry, 4) +
                  " kN");
        const double r = c < static_cast<int>(m_.residuo.size()) ? m_.residuo[c] : 0.0;
        const bool ok = r <= toleranciaResiduo;
        // The fourth argument highlights the line when the residual exceeds the tolerance; the
        // empty braces leave the reference column blank.
        s.Calculo("‖K·d − F‖ / ‖F‖ = " + Cientifico(r) + (ok ? " ≤ " : " > ") + "10⁻⁶ → " + Veredito(ok), {},
                  !ok);
        // The six cells are check, place, demand or value, limit, ratio and verdict.
        // ConcluirMemoria reads the first, second and last by position, so rows added elsewhere
        // must keep this order.
        AcrescentarResumo(c_, {"Equilíbrio", NomeCaso(c), Cientifico(r), "10⁻⁶", "", Veredito(ok)});
    }
    return s;
}

// Gives the range of forces per part and case, then the values at the five design sections that
// Flexao uses.
TSecaoMemoria TPreparacao::Esforcos() {
    TSecaoMemoria s{"Esforços", {}};
    s.Paragrafo("Esforços de cálculo por metro de canal: N e V em kN/m, M em kN·m/m (M > 0 traciona a face "
                "externa). Extremos nas duas pontas de cada elemento.");
    TTabelaMemoria t;
    t.cabecalhos = {"Peça", "Caso", "Nmáx", "Nmín", "Vmáx", "Vmín", "Mmáx", "Mmín"};
    t.larguras = {0.12, 0.24, 0.1, 0.1, 0.1, 0.1, 0.12, 0.12};
    t.esquerda = {true, true};
    // Adds one row per case for the elements e0 to e1, both included. It captures the table by
    // reference, so it must be called before the table is moved into the section.
    auto extremos = [&](const char* peca, int e0, int e1) {
        for (int c = 1; c <= m_.nCasos; ++c) {
            constexpr double inf = std::numeric_limits<double>::infinity();
            // Even positions hold maxima and odd ones minima, for N, V and M in turn. Starting
            // from infinities lets the first value read replace them, even when all values are
            // negative.
            double v[6] = {-inf, inf, -inf, inf, -inf, inf};
            for (int e = e0; e <= e1; ++e) {
                const double n[] = {m_.NorI[e][c], m_.NorJ[e][c]}, q[] = {m_.CorI[e][c], m_.CorJ[e][c]},
                             mm[] = {m_.MomI[e][c], m_.MomJ[e][c]};
                for (int k = 0; k < 2; ++k) {
                    v[0] = std::max(v[0], n[k]), v[1] = std::min(v[1], n[k]);
                    v[2] = std::max(v[2], q[k]), v[3] = std::min(v[3], q[k]);
                    v[4] = std::max(v[4], mm[k]), v[5] = std::min(v[5], mm[k]);
                }
            }
            // Moments are stored in kN·cm, hence the division by 100: 1250 becomes 12.50 kN·m/m. N
            // and V are already in kN per metre.
            t.linhas.push_back({peca, NomeCaso(c), F(v[0], 2), F(v[1], 2), F(v[2], 2), F(v[3], 2),
                                F(v[4] / 100, 2), F(v[5] / 100, 2)});
        }
    };
    // Element e starts at node e along the wall and the base, so a wall from node 1 to node 11 has
    // elements 1 to 10. Just the left wall is listed.
    extremos("Parede", m_.noTopoEsq, m_.noQuinaEsq - 1);
    extremos("Base", m_.noQuinaEsq, m_.noQuinaDir - 1);
    s.Subtitulo("Extremos por peça e caso");
    s.Tabela(std::move(t));

    TTabelaMemoria a;
    a.cabecalhos = {"Seção", "Elem.", "Caso", "N (kN/m)", "V (kN/m)", "M (kN·m/m)"};
    a.larguras = {0.34, 0.08, 0.22, 0.12, 0.12, 0.12};
    a.esquerda = {true, false, true};
    // The leading zero makes the index equal to the section number, the same one used for
    // nomesSecoes.
    const int an[] = {0, m_.an1, m_.an2, m_.an3, m_.an4, m_.an5};
    for (int k = 1; k <= 5; ++k)
        for (int c = 1; c <= m_.nCasos; ++c) {
            const int e = an[k];
            // A section whose element does not exist in this mesh is left out of the table instead
            // of reading outside the result arrays.
            if (e < 1 || e > m_.nElementos) continue;
            a.linhas.push_back({nomesSecoes[k], std::to_string(e), NomeCaso(c), F(m_.NorI[e][c], 2),
                                F(m_.CorI[e][c], 2), F(m_.MomI[e][c] / 100, 2)});
        }
    s.Subtitulo("Seções de dimensionamento (início do elemento)");
    s.Tabela(std::move(a));
    return s;
}

// Writes the flexure records, then the minimum and adopted steel per group, and feeds the summary
// with failures of the first part and with a verdict per group from the second. If the run stopped
// during flexure, the second part is not written, because no bars had been chosen yet.
TSecaoMemoria TPreparacao::Flexao() {
    TSecaoMemoria s{"Flexão composta", {}};
    const TMateriais mat = TMateriais::De(e_);
    s.Paragrafo("Faixa b = 100 cm, d = t − c (na quina t é a espessura pela mísula e c leva mais 0,5 cm). As "
                "telas das duas faces entram como armaduras existentes (CA-60); o resultado é a área de "
                "barras CA-50 a acrescentar na face tracionada (negativa quando as telas bastam). Parábola-"
                "retângulo com εcu = 3,5‰ e εsu = 10‰; ξ = x/d pela bisseção da equação de momentos:");
    s.Calculo("μ = Md / (b·d²·fcd);  ν = −Nd / (b·d·fcd);  0,85·β·ξ·(1 − k·ξ) + ω'·(σ's/fyd)·(1 − δ) = μ",
              Ref("17.2.2"));
    // The limit is taken from the first record, with 0 when there is none. For fyd = 434.8 MPa the
    // formula gives εyd = 2.07‰ + 2‰ = 4.07‰ and ξ34 = 3.5 / 7.57 = 0.462. The 0.2593 is 3.5 /
    // (3.5 + 10).
    s.Calculo("domínio 2: ξ ≤ 0,2593;  domínio 3: ξ ≤ ξ34 = 3,5‰ / (3,5‰ + εyd), εyd = fyd / Es + 2‰ = " +
                  F(dim_.flexao.empty() ? 0.0 : dim_.flexao.front().xi34, 4) + ";  domínio 4: ξ > ξ34",
              Criterio("aço classe B da NBR 6118:1980 (NB-1/78)"));
    s.Calculo("fcd = " + F(mat.fcd * 10, 2) + " MPa;  fyd (CA-60) = " + F(mat.fyd60 * 10, 2) +
              " MPa;  fyd (CA-50) = " + F(mat.fyd50 * 10, 2) + " MPa");
    TTabelaMemoria t;
    t.cabecalhos = {"Seção", "Caso", "Face", "Md", "Nd", "t", "d", "μ", "ξ = x/d", "Dom.", "As,calc"};
    t.larguras = {0.08, 0.07, 0.1, 0.1, 0.09, 0.07, 0.07, 0.09, 0.09, 0.06, 0.18};
    t.esquerda = {true, false, true};
    for (const TRegistroFlexao& r : dim_.flexao) {
        // A record that carries messages had no solution, so its area is not shown as if it were a
        // result.
        const std::string As = r.mensagens.empty() ? F(r.As, 2) : "sem solução";
        t.linhas.push_back({"an" + std::to_string(r.secao), std::to_string(r.caso),
                            r.face == 0 ? "externa" : "interna", F(r.M / 100, 2), F(r.N, 2), F(r.t, 2),
                            F(r.t - r.c, 2), F(r.mu, 4), F(r.xi, 4),
                            r.dominio ? std::to_string(r.dominio) : "–", As});
    }
    s.Paragrafo("Md em kN·m/m, Nd em kN/m, t e d em cm, As,calc em cm²/m de barras CA-50.");
    s.Tabela(std::move(t));
    // The failures are written after the table, each as a highlighted line and as a summary row.
    // That row is what makes the conclusion report the failure.
    for (const TRegistroFlexao& r : dim_.flexao)
        if (!r.mensagens.empty()) {
            const std::string msg = Frases(r.mensagens);
            s.Calculo(std::string(nomesSecoes[r.secao]) + ", caso " + std::to_string(r.caso) + ": " + msg +
                          " → NÃO ATENDE",
                      Ref("17.2.2"), true);
            AcrescentarResumo(c_, {"Flexão (critério do programa)",
                                   std::string(nomesSecoes[r.secao]) + ", caso " + std::to_string(r.caso),
                                   "Md = " + F(r.M / 100, 2) + " kN·m/m", "sem solução", "–", "NÃO ATENDE"});
        }
    // Returning here keeps the group table out, as the group areas and the bars are settled after
    // this stage.
    if (ParouEm(E::dimensionando)) {
        Parada(s);
        return s;
    }

    s.Subtitulo("Armadura mínima e armadura adotada por grupo");
    const double tp = e_.secao.hp, tb = e_.secao.hb;
    // At the corner the thickness is the diagonal of the haunch: legs of 15 cm and 15 cm give
    // 21.21 cm.
    const double tq = std::sqrt(e_.secao.mh * e_.secao.mh + e_.secao.mv * e_.secao.mv);
    auto linhaMin = [&](const char* nome, double t, double a) {
        // With t = 15 cm, fcd = 17.86 MPa and fyd = 521.74 MPa this is 3.5 × 15 × 17.86 / 521.74 =
        // 1.80 cm²/m. The value shown is the stored one, taken from the external-face group on
        // behalf of both faces.
        s.Calculo(std::string("As,mín (") + nome + ") = 0,035 · 100 · t · fcd / fyd = 3,5 × " + F(t, 2) +
                      " × " + F(mat.fcd * 10, 2) + " / " + F(mat.fyd60 * 10, 2) + " = " + F(a, 2) +
                      " cm²/m (t em cm, faixa de 100 cm, fyd do CA-60, em cada face)",
                  Criterio("NBR 6118:2003, 17.3.5.2.1, tabela 17.3: ωmín = 0,035"));
    };
    linhaMin("parede", tp, dim_.areaMinimaGrupo[grupoFE]);
    linhaMin("quina, t = √(mh² + mv²)", tq, dim_.areaMinimaGrupo[grupoQE]);
    linhaMin("base", tb, dim_.areaMinimaGrupo[grupoBE]);

    // Indexed by group. The two corner groups have no mesh list of their own, hence the null
    // entries.
    const TListaTela* telas[] = {nullptr, &esc_.CTelFE, &esc_.CTelFI, nullptr,
                                 nullptr, &esc_.CTelBE, &esc_.CTelBI};
    auto nomeTela = [](const TListaTela* l) -> std::string {
        // Covers a group without a list, a list with no selection (a negative index) and an index
        // past the end of the catalogue.
        if (!l || l->selecionado < 0 || l->selecionado >= static_cast<int>(catalogoTelas.size())) return "–";
        return catalogoTelas[static_cast<size_t>(l->selecionado)].designacao;
    };
    TTabelaMemoria g;
    g.cabecalhos = {"Grupo", "As,flexão", "As,mín", "Tela", "As,tela", "As,nec", "Barras", "As,barras", "η"};
    g.larguras = {0.2, 0.08, 0.07, 0.1, 0.07, 0.07, 0.25, 0.08, 0.08};
    g.esquerda = {true, false, false, true, false, false, true};
    for (int gr = 1; gr <= nGrupos; ++gr) {
        const size_t k = static_cast<size_t>(gr);
        // The external corner shows the wall and base external meshes together. The internal
        // corner has a null entry and prints a dash.
        std::string tela =
            gr == grupoQE ? nomeTela(telas[grupoFE]) + " + " + nomeTela(telas[grupoBE]) : nomeTela(telas[gr]);
        const std::string barras = esc_.barras(gr).texto();
        const double aBarras = AreaOpcaoBarras(barras);
        // The bar area is negative when the meshes are enough, so it is cut at zero. Otherwise the
        // surplus would lower the requirement below the mesh already in place.
        const double req = dim_.telaGrupo[k] + std::max(dim_.asGrupo[k], 0.0);
        const double prov = dim_.telaGrupo[k] + aBarras;
        const std::string eta = prov > 0 ? F(req / prov, 2) : "–";
        // An option that cannot be read as bars gives an empty value, and the cell then says that
        // the group has no bars.
        const auto lida = LerOpcaoBarras(barras);
        const std::string textoBarras = lida ? std::to_string(lida->quantidade) + " ø" +
                                                   F(lida->diametroMm, 1) +
                                                   " c=" + F(lida->comprimentoCm, 0) + " cm"
                                             : "sem barras";
        g.linhas.push_back({nomesGrupos[gr], F(dim_.asFlexaoGrupo[k], 2), F(dim_.areaMinimaGrupo[k], 2), tela,
                            F(dim_.telaGrupo[k], 2), F(std::max(dim_.asGrupo[k], 0.0), 2), textoBarras,
                            F(aBarras, 2), eta});
    }
    s.Paragrafo(
        "Áreas em cm²/m. As,flexão: barras da flexão (maior das seções do grupo); As,nec: barras "
        "necessárias depois da mínima (As,tela + As,nec ≥ As,mín); η = (As,tela + As,nec) / (As,tela + "
        "As,barras).");
    s.Tabela(std::move(g));
    // As barras podem ficar até a variação "abaixo" do critério sob a área necessária.
    const double abaixo = e_.varAbaixo;
    bool dentroDaVariacao = false;
    for (int gr = 1; gr <= nGrupos; ++gr) {
        const size_t k = static_cast<size_t>(gr);
        const double aBarras = AreaOpcaoBarras(esc_.barras(gr).texto());
        const double nec = std::max(dim_.asGrupo[k], 0.0);
        const double req = dim_.telaGrupo[k] + nec;
        const double prov = dim_.telaGrupo[k] + aBarras;
        // A group that needs nothing and has nothing would produce a meaningless row, and is left
        // out of the summary.
        if (req <= 0 && prov <= 0) continue;
        // A variação "abaixo" do critério de projeto deixa o programa escolher barras com menos
        // área que a necessária; a face fica com menos aço que o exigido e não atende.
        const bool cobre = prov + 1e-9 >= req;
        // Example with mesh 2.80, needed bars 1.20, chosen bars 1.15 and a variation of 5 %: 3.95
        // is below 4.00, so the group is not covered, yet 1.15 ≥ 1.20 × 0.95 = 1.14, so it lies
        // within the variation. The small constants absorb rounding.
        const bool naVariacao = !cobre && aBarras + 1e-4 >= nec * (1 - abaixo / 100);
        if (naVariacao) dentroDaVariacao = true;
        // The verdict depends on full coverage alone. Being within the variation only triggers the
        // explanation below and does not turn a failure into a pass; the example above has η =
        // 1.01 and fails.
        AcrescentarResumo(c_, {"Flexão (critério do programa)", nomesGrupos[gr], F(req, 2) + " cm²/m",
                               F(prov, 2) + " cm²/m", prov > 0 ? F(req / prov, 2) : "–", Veredito(cobre)});
    }
    if (dentroDaVariacao)
        s.Paragrafo("Onde η > 1,00 a área existente (telas e barras) fica abaixo da necessária: o programa "
                    "aceitou as barras por estarem dentro da variação admitida no critério de projeto (" +
                    F(abaixo, 2) + " % abaixo), mas a face fica com menos aço que o exigido e NÃO ATENDE.");
    // The message comes after the tables, so the reader sees the areas reached when the choice of
    // bars stopped.
    if (ParouEm(E::barras)) Parada(s);
    return s;
}

// Writes the shear check of the program from its stored records, one block and one summary row for
// each. The values are not recalculated here, apart from the ratio η.
TSecaoMemoria TPreparacao::Cortante() {
    TSecaoMemoria s{"Força cortante", {}};
    s.Paragrafo("Lajes sem armadura transversal, junto à quina: na parede o elemento que começa na seção an2 "
                "(parede junto à mísula), na base o elemento que termina na seção an4 (base junto à mísula); "
                "nos casos em serviço a face tracionada segue o deslocamento do topo da parede. bw = 100 cm. "
                "É a regra do dimensionamento do programa; a verificação complementar refaz a cortante pela "
                "NBR 6118:2014 (fctk,inf = 0,7 · fctm e o termo 0,15 · σcp), e o resumo traz as duas.");
    s.Calculo("fctm = 0,3 · fck^(2/3) (fck em MPa);  τRd = 0,25 · (0,8 · fctm) / γc",
              Criterio("a NBR 6118:2014, 8.2.5 e 19.4.1, usa fctk,inf = 0,7 · fctm"));
    s.Calculo(
        "k = |1,6 − d| ≥ 1 (d em m);  ρ1 = As / (bw · d) ≤ 0,02;  VRd1 = τRd · k · (1,2 + 40 · ρ1) · bw · d",
        Criterio("forma da NBR 6118:2014, 19.4.1, sem o termo 0,15 · σcp"));
    // Reinforcement opened from a file may have no matching records. The section then ends with
    // the warning before the loop, so no summary row is added for it.
    if (!d_.verificacoes) {
        s.Aviso(
            "Verificação não registrada para estas armaduras (projeto aberto de arquivo com armaduras que o "
            "cálculo não escolheria): execute Calcular para registrá-la.");
        return s;
    }
    for (const TRegistroCortante& r : dim_.cortante) {
        const std::string local =
            std::string(r.base ? "base" : "parede") + ", elem. " + std::to_string(r.elemento);
        s.Subtitulo(NomeCaso(r.caso) + " – " + local);
        s.Calculo("d = " + F(r.d, 2) + " cm;  k = " + F(r.k, 4) + ";  ρ1 = mín(" + F(r.As, 2) + " / (100 × " +
                  F(r.d, 2) + "); 0,02) = " + F(r.rho1, 5) + ";  τRd = " + F(r.tauRd * 10, 4) +
                  " MPa = " + F(r.tauRd, 5) + " kN/cm²");
        // With fck = 25, γc = 1.4, d = 12 cm and As = 3 cm²: τRd = 0.03664 kN/cm², k = 1.6 − 0.12
        // = 1.48, ρ1 = 3 / 1200 = 0.0025, and VRd1 = 0.03664 × 1.48 × 1.3 × 1200 = 84.60 kN/m.
        s.Calculo("VRd1 = " + F(r.tauRd, 5) + " × " + F(r.k, 4) + " × (1,2 + 40 × " + F(r.rho1, 5) +
                      ") × 100 × " + F(r.d, 2) + " = " + F(r.VRd1, 2) + " kN/m (τRd em kN/cm², bw e d em cm)",
                  Criterio());
        const double eta = r.VRd1 > 0 ? r.V / r.VRd1 : 0;
        // The sign and the verdict come from the record and not from the rounded figures, so a
        // line may show two equal numbers and still fail.
        s.Calculo("VSd = " + F(r.V, 2) + " kN/m " + (r.atende ? "≤" : ">") + " VRd1 = " + F(r.VRd1, 2) +
                      " kN/m → " + Veredito(r.atende) + " (η = " + F(eta, 2) + ")",
                  {}, !r.atende);
        AcrescentarResumo(c_, {"Cortante (critério do programa)", local + ", caso " + std::to_string(r.caso),
                               F(r.V, 2) + " kN/m", F(r.VRd1, 2) + " kN/m", F(eta, 2), Veredito(r.atende)});
    }
    // Executar ends the document after this section when the stop was here, so the message has to
    // be written now.
    if (ParouEm(E::cortante)) Parada(s);
    return s;
}

// Writes the crack-width check in the two stages of the calculation, first the meshes and then the
// chosen bars. Both stages pass through the same lambda, which also feeds the summary.
TSecaoMemoria TPreparacao::Fissuracao() {
    TSecaoMemoria s{"Fissuração", {}};
    s.Paragrafo(std::string("Tensão no aço e abertura de fissuras com os esforços de cálculo das seções (σs "
                            "limitada a 270 MPa), η1 = 2,25, Es = 210") +
                espacoFixo +
                "000 MPa; As é a área existente na face tracionada (telas e barras). É a regra do "
                "dimensionamento do programa: a verificação complementar refaz a abertura de fissuras "
                "pela NBR 6118:2014 com os esforços de serviço.");
    const std::string origemFissuras =
        "fórmulas da NBR 6118:2003, 17.3.3.2, com esforços de cálculo e σs ≤ 270 MPa";
    s.Calculo("σs = |M| / (0,9 · d · As) − N / As;  fctm = 0,3 · fck^(2/3)", Criterio(origemFissuras));
    s.Calculo("ρr = (π · φ² / 4) / (bcr · hcr), bcr = mín(15φ; 10 cm), hcr = 7,5φ + c",
              Criterio(origemFissuras));
    s.Calculo("wk = mín{ φ/(12,5η1) · σs/Es · 3σs/fctm ; φ/(12,5η1) · σs/Es · (4/ρr + 45) }",
              Criterio(origemFissuras));
    if (!d_.verificacoes) {
        s.Aviso(
            "Verificação não registrada para estas armaduras (projeto aberto de arquivo com armaduras que o "
            "cálculo não escolheria): execute Calcular para registrá-la.");
        return s;
    }
    // Each call adds a table to the section and one summary row per record, so calling it twice
    // for the same list would repeat the rows until ConcluirMemoria removes them.
    auto tabela = [&](const VetorCalculo<TRegistroFissuracao>& regs) {
        TTabelaMemoria t;
        t.cabecalhos = {"Caso", "Local", "Armadura", "M",  "N",  "As",      "σs",
                        "φ",    "ρr",    "w1",       "w2", "wk", "Situação"};
        t.larguras = {0.05, 0.1, 0.16, 0.07, 0.06, 0.06, 0.07, 0.05, 0.07, 0.06, 0.06, 0.06, 0.13};
        t.esquerda = {false, true, true};
        for (const TRegistroFissuracao& r : regs) {
            const std::string local =
                std::string(r.parede ? "parede" : "base") + (r.sinal > 0 ? " ext." : " int.");
            // Stored units are kN/cm² for the stress and cm for the diameter; the factor 10 turns
            // 27 into 270.0 MPa and 0.8 into 8.0 mm. The moment is divided by 100, from kN·cm to
            // kN·m.
            t.linhas.push_back({std::to_string(r.caso), local, r.armadura, F(r.M / 100, 2), F(r.N, 2),
                                F(r.As, 2), F(r.sigma * 10, 1), F(r.fi * 10, 1), F(r.rhoR, 4),
                                F(r.w1, casasWk), F(r.w2, casasWk), F(r.w, casasWk), Veredito(r.atende)});
            // The record's stage tells mesh from bars, which keeps the summary rows of the two
            // stages apart when case and face are the same.
            const std::string lugar =
                local + " (" + (r.etapa == 1 ? "tela" : "barras") + "), caso " + std::to_string(r.caso);
            AcrescentarResumo(c_, {"Fissuração (critério do programa)", lugar, F(r.w, casasWk) + " mm",
                                   F(r.wlim, casasWk) + " mm", r.wlim > 0 ? F(r.w / r.wlim, 2) : "–",
                                   Veredito(r.atende)});
        }
        s.Paragrafo("M em kN·m/m, N em kN/m, As em cm²/m, σs em MPa, φ e w em mm; wk,lim = " + F(e_.wmax, 2) +
                    " mm.");
        s.Tabela(std::move(t));
    };
    s.Subtitulo("Etapa 1 – fio das telas (descendo no catálogo até atender)");
    tabela(dim_.fissuracaoTelas);
    // A stop at this stage with a failing mesh record is read as a stop in stage 1, and stage 2 is
    // then left out. When the meshes pass, the stop came later and the bars are still shown.
    const bool parouNasTelas =
        ParouEm(E::fissuracao) && std::any_of(dim_.fissuracaoTelas.begin(), dim_.fissuracaoTelas.end(),
                                              [](const TRegistroFissuracao& r) { return !r.atende; });
    if (!parouNasTelas) {
        s.Subtitulo("Etapa 2 – barras escolhidas");
        if (dim_.fissuracaoBarras.empty())
            s.Paragrafo("Nenhuma barra em face tracionada a verificar.");
        else
            tabela(dim_.fissuracaoBarras);
    }
    if (ParouEm(E::fissuracao)) Parada(s);
    return s;
}

// Lists steel, concrete and cost for one piece and for the order. The concrete volume and the
// steel positions are written before the cost result is tested, so they appear even when the cost
// could not be worked out.
TSecaoMemoria TPreparacao::Levantamento() {
    TSecaoMemoria s{"Levantamento de materiais e custo", {}};
    // O custo é o da sessão; os preços e as peças saem como ele os lê (duas casas), de uma
    // cópia normalizada do projeto.
    const TResultadoCusto r = d_.estado.Custo();
    // Validation takes the project by reference and may rewrite its price fields, so it works on a
    // copy and the project being reported stays as it was.
    TProjeto copia = p_;
    ValidarCusto(copia);
    const double l = e_.comprimentoPeca / 100;
    const TGeometriaCm& g = e_.secao;
    // The two haunch triangles of mh · mv / 2 add up to mh · mv. For hl = 150, hb = 15, hp = 15,
    // bl = 150, haunches of 15 × 15 and 600 cm: (4950 + 2250 + 225) × 600 / 10⁶ = 4.455 m³.
    s.Calculo("V = (2 · (hl + hb) · hp + bl · hb + mh · mv) · ℓ = (2 × (" + F(g.hl, 2) + " + " + F(g.hb, 2) +
              ") × " + F(g.hp, 2) + " + " + F(g.bl, 2) + " × " + F(g.hb, 2) + " + " + F(g.mh, 2) + " × " +
              F(g.mv, 2) + ") × " + F(l * 100, 2) + " / 10⁶ = " + F(r.volume, 4) +
              " m³ por peça (medidas em cm; 1 m³ = 10⁶ cm³)");
    // Uma linha por posição do quadro de aço, com a numeração única e a chamada do desenho de
    // armação (o gancho incluído). O peso do custo é o das barras por metro vezes ℓ, como a
    // janela do custo soma; o do quadro, o das barras inteiras da peça com a massa nominal.
    const TQuadroAco quadro = MontarQuadroAco(e_, esc_);
    TTabelaMemoria t;
    t.cabecalhos = {"Posição", "Chamada do desenho", "C (cm)",
                    "Quant.",  "Peso no custo (kg)", "Peso no quadro (kg)"};
    t.larguras = {0.17, 0.37, 0.09, 0.08, 0.145, 0.145};
    t.esquerda = {true, true};
    bool gancho = false;
    for (const TLinhaQuadro& q : quadro.linhas) {
        const std::string nome = q.lugar == "GANCHO" ? std::string("Gancho")
                                 : q.tela            ? "Tela " + q.lugar
                                                     : "Barras " + q.lugar;
        // Any position left out of the cost turns on the explanatory paragraph below, and its cost
        // cell shows words in place of a weight.
        gancho = gancho || !q.noCusto;
        t.linhas.push_back({q.posicao + " – " + nome, ChamadaPosicao(q), F(q.comprimentoUnitario, 0),
                            F(q.quantidade, 0), q.noCusto ? F(q.pesoCusto, 2) : "fora do custo",
                            F(q.peso, 2)});
    }
    s.Paragrafo("Telas: " + F(l, 2) + " m de largura (o comprimento da peça) pelo comprimento C, nas " +
                "duas paredes quando a posição é de parede; barras: quantidade inteira na peça, com o "
                "espaçamento do desenho. Massa nominal das barras 7850 kg/m³ · π·ø²/4 (NBR 7480); das telas, "
                "a do catálogo.");
    if (gancho)
        s.Paragrafo("O gancho do detalhamento entra no quadro de aço, mas não no consumo de aço do custo.");
    s.Tabela(std::move(t));
    // Without a valid cost there are no totals to print, so the reason is given and the section
    // ends here.
    if (!r.ok) {
        s.Aviso(r.mensagem);
        return s;
    }
    const std::string q = F(e_.quantidadePecas, 2);
    s.Calculo("Aço por peça = telas + barras = " + F(r.pesoTelas, 2) + " + " + F(r.pesoBarras, 2) + " = " +
              F(r.pesoTelas + r.pesoBarras, 2) + " kg");
    s.Calculo("Taxa = aço / concreto = " + F(r.pesoTelas + r.pesoBarras, 2) + " / " + F(r.volume, 4) + " = " +
              Quilos(r.taxa));
    s.Calculo("Para " + q + " peça(s): concreto " + r.concreto + "; aço " + Quilos(r.aco));
    // The prices are printed as the text left by the validation, while the total comes formatted
    // from the cost result.
    s.Calculo("Custo = peças · (CA-50 · barras + CA-60 · telas + concreto · V) = " + q + " × (" +
              copia.precoCA50 + " × " + F(r.pesoBarras, 2) + " + " + copia.precoCA60 + " × " +
              F(r.pesoTelas, 2) + " + " + copia.precoConcreto + " × " + F(r.volume, 4) + ") = " + r.custo);
    return s;
}

std::string Nome(const std::string& s) {
    // Only leading spaces and tabs are removed; spaces at the end remain. A text made just of
    // these becomes empty.
    const size_t i = s.find_first_not_of(" \t");
    return i == std::string::npos ? std::string() : s.substr(i);
}

// Fills the heading and then adds sections up to the stage the run reached. Each section that may
// carry the stop message is built into a local first, because the message must be appended before
// the section is moved into the document.
TConteudoMemoria TPreparacao::Executar() {
    const TGeometriaCm& g = e_.secao;
    c_.titulo = "MEMÓRIA DE CÁLCULO ESTRUTURAL – CANAL PRÉ-MOLDADO EM U " + F(g.bl, 0) + "×" + F(g.hl, 0);
    c_.nomeProjeto = d_.nomeProjeto.empty() ? "Projeto sem nome" : d_.nomeProjeto;
    c_.obra = Nome(p_.obra.servicos);
    c_.cliente = Nome(p_.cliente.nome);
    c_.projetista = Nome(d_.cfg.projetista.nome);
    c_.fabricante = Nome(d_.cfg.fabricante.nome);
    // A date given by the caller is used as it is; today's date is taken only when there is none,
    // so a fixed date keeps the heading repeatable.
    c_.data =
        d_.data.empty() ? QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString() : d_.data;
    c_.programa = "Tervo – cálculo de canais U pré-moldados";
    // The identification receives an empty name instead of the placeholder shown in the heading.
    c_.id = MontarIdentificacao(p_, d_.cfg.fabricante, d_.cfg.projetista,
                                c_.nomeProjeto == "Projeto sem nome" ? "" : c_.nomeProjeto, c_.data);
    c_.interrompido = !sucesso_;
    c_.situacao = sucesso_ ? textoSucesso : textoInterrompido;

    TSecaoMemoria dados = Dados();
    // A stop up to the nodal loads leaves no complete model to describe, so the document consists
    // of the input data and the reason.
    if (!MontouCargas()) {
        Parada(dados);
        AcrescentarSecao(c_, std::move(dados));
        return c_;
    }
    AcrescentarSecao(c_, std::move(dados));
    TSecaoMemoria modelo = ModeloEstrutural();
    TSecaoMemoria cargas = Cargas();
    AcrescentarSecao(c_, std::move(modelo));
    // Here the model and the loads exist but the solution does not, so the loads section, the last
    // one with results, carries the message.
    if (!Alcancou(E::areaMinima)) {
        Parada(cargas);
        AcrescentarSecao(c_, std::move(cargas));
        return c_;
    }
    AcrescentarSecao(c_, std::move(cargas));
    AcrescentarSecao(c_, Solucao());
    TSecaoMemoria esforcos = Esforcos();
    if (!Alcancou(E::dimensionando)) {
        // Parou entre a análise e a flexão (área mínima, modo silencioso).
        Parada(esforcos);
        AcrescentarSecao(c_, std::move(esforcos));
        return c_;
    }
    AcrescentarSecao(c_, std::move(esforcos));
    AcrescentarSecao(c_, Flexao());
    // Flexao has already written the message for a stop in flexure or in the choice of bars, so
    // the document just ends.
    if (etapa_ < E::cortante) return c_;
    AcrescentarSecao(c_, Cortante());
    // Same arrangement as above: Cortante wrote its own message, and the later sections would have
    // no results to show.
    if (ParouEm(E::cortante)) return c_;
    AcrescentarSecao(c_, Fissuracao());
    if (ParouEm(E::fissuracao)) return c_;
    AcrescentarSecao(c_, Levantamento());
    return c_;
}

} // namespace

// Builds the sections, adds the complementary check and only then draws the conclusion. The order
// matters because the conclusion is worked out from the summary rows present at that moment.
TConteudoMemoria PrepararMemoria(const TDadosMemoria& dados) {
    TConteudoMemoria c = TPreparacao(dados).Executar();
    // A verificação complementar só lê o estado; vale também para armaduras abertas de arquivo.
    // As linhas dela entram no resumo final: o documento tem uma conclusão só.
    if (dados.estado.resultado.sucesso()) {
        // Runs only after a successful calculation, since it needs the final forces and the final
        // reinforcement. Its outcome can still make the conclusion negative.
        const TVerificacaoNormativa v = VerificarNormaNBR6118(dados.estado.projeto, dados.estado.modelo,
                                                              dados.estado.dim, dados.estado.escolhas);
        AcrescentarVerificacaoNormativa(c, dados.estado.projeto, v);
        AcrescentarResumoNorma(c, v);
        // Na conclusão do modo da NBR 6118, o veredito da armadura adotada: uma troca do
        // engenheiro que falha uma linha sai "NÃO ATENDE".
        if (ModoNorma(dados.estado.projeto) && v.executada)
            AcrescentarResumo(c, {"Dimensionamento", "NBR 6118 (todas as verificações)", TextoStatusNorma(v),
                                  "", "", Veredito(v.NaoAtendem() == 0)});
    }
    // Has to be the last step: a row added after it would be missing from the verdict and would
    // not be compared with the others for repetition.
    ConcluirMemoria(c);
    return c;
}

// Turns the summary into the final verdict and sentence. It depends on three cells of each row:
// the check (0), the place (1) and the verdict (5).
void ConcluirMemoria(TConteudoMemoria& c) {
    // Linhas repetidas (a mesma verificação, no mesmo lugar, com os mesmos valores) uma vez só.
    std::vector<TLinhaResumo> unicas;
    // A row is dropped only when the whole row equals an earlier one, so the same check with other
    // values stays. The first occurrence keeps its position.
    for (const TLinhaResumo& l : c.resumo)
        if (std::find(unicas.begin(), unicas.end(), l) == unicas.end()) unicas.push_back(l);
    c.resumo = std::move(unicas);

    // As falhas agrupadas pela verificação, na ordem do resumo, com os lugares.
    std::vector<std::pair<std::string, std::vector<std::string>>> falhas;
    for (const TLinhaResumo& l : c.resumo) {
        // Tests whether the verdict begins with the failing words, so a longer text that starts
        // with them also counts, while "ATENDE" alone does not.
        if (l[5].rfind("NÃO ATENDE", 0) != 0) continue;
        auto it = std::find_if(falhas.begin(), falhas.end(), [&](const auto& f) { return f.first == l[0]; });
        if (it == falhas.end()) {
            falhas.push_back({l[0], {}});
            // push_back may move the elements, which makes the earlier iterator invalid, so it is
            // taken again from the end.
            it = falhas.end() - 1;
        }
        // A place is named once per check, even when several of its rows fail with different
        // values.
        if (std::find(it->second.begin(), it->second.end(), l[1]) == it->second.end())
            it->second.push_back(l[1]);
    }
    std::string lista;
    for (size_t k = 0; k < falhas.size(); ++k) {
        const auto& [verificacao, lugares] = falhas[k];
        // Gives text such as "Equilíbrio (Caso 1 – Içamento); Cortante (critério do programa)
        // (base, elem. 12, caso 2)".
        lista += (k ? "; " : "") + verificacao + " (";
        for (size_t j = 0; j < lugares.size(); ++j)
            lista += (j ? ", " : "") + lugares[j];
        lista += ")";
    }
    // An interrupted run never counts as meeting the standard, even when no row failed before the
    // stop.
    c.atende = !c.interrompido && falhas.empty();
    if (c.interrompido) {
        c.conclusao = "Conclusão: o cálculo foi interrompido e as etapas seguintes não foram calculadas; a "
                      "peça, como dimensionada, NÃO ATENDE à norma atual (NBR 6118:2014)";
        c.conclusao += falhas.empty() ? "." : ". Não atendem: " + lista + ".";
    } else if (!falhas.empty()) {
        // Singular or plural follows the number of different checks that fail, not the number of
        // places: one check failing in three places still reads "atende".
        c.conclusao = "Conclusão: a peça, como dimensionada, NÃO ATENDE à norma atual (NBR 6118:2014). Não " +
                      std::string(falhas.size() == 1 ? "atende: " : "atendem: ") + lista + ".";
    } else {
        c.conclusao =
            "Conclusão: todas as verificações deste documento atendem, as do dimensionamento pelos "
            "critérios do programa e as complementares pela NBR 6118:2014; a peça está dimensionada "
            "para os dados acima.";
    }
}

} // namespace tervo
