/*
 * Turns the result of a finished normative check into report content, in two forms that can be
 * used separately: a full section with formulas, a table and its own conclusion, and rows for the
 * final summary. Both paths look at `executada` first; when it is false they pass on only the
 * failure text and do not read the rows. Table rows and summary rows share the same helpers for
 * numbers, units and item names, so one check reads alike in both places. The verdicts are taken
 * from the result as they come; only the concrete strengths are worked out again from the project,
 * to show the formulas with numbers.
 */
#include "relatorio/MemoriaNorma.h"

#include <cmath>

#include "calculo/Numero.h"
#include "calculo/Validacao.h"

namespace tervo {

namespace {

// NaN has to be tested before `isfinite`, which is false for NaN too; in the other order a missing
// value would print as "∞". Negative infinity also prints as "∞", without a sign.
std::string F(double v, int casas) {
    if (std::isnan(v)) return "-";
    if (!std::isfinite(v)) return "∞";
    return FormatarNumero(v, casas);
}

int Casas(const std::string& item) {
    return item == "ductilidade" ? 3 : 2; // wk com duas casas, como no resto da memória
}

// A key that is not listed comes back unchanged, so its row still appears, under the raw key. The
// comparison is exact, and "ductilidade" is also the key that selects three decimals in `Casas`.
std::string NomeItem(const std::string& item) {
    if (item == "ductilidade") return "Ductilidade (x/d)";
    if (item == "armaduraMinima") return "Armadura mínima";
    if (item == "cortante") return "Cortante";
    if (item == "fissuracao") return "Abertura de fissuras";
    if (item == "veiculo") return "Carga rodoviária";
    if (item == "flexao") return "Flexão (MSd × MRd)";
    if (item == "durabilidade") return "Durabilidade";
    if (item == "fadiga") return "Fadiga das telas";
    if (item == "ancoragem") return "Ancoragem";
    return item;
}

// The condition of the `?:` is the whole `empty() || t == "-"`: a NaN prints as a bare dash, while
// an infinite value keeps its unit, as in "∞ MPa".
std::string ComUnidade(double v, const TLinhaNorma& l) {
    const std::string t = F(v, Casas(l.item));
    return l.unidade.empty() || t == "-" ? t : t + " " + l.unidade;
}

} // namespace

// The section is built in the local `s`, and `c` is touched only by the `AcrescentarSecao` call
// that ends each of the two paths.
void AcrescentarVerificacaoNormativa(TConteudoMemoria& c, const TProjeto& projeto,
                                     const TVerificacaoNormativa& v) {
    TSecaoMemoria s;
    s.titulo = "Verificação complementar pela NBR 6118:2014";
    s.Paragrafo("Verificação feita depois do dimensionamento, só de leitura: não muda as armaduras, as "
                "escolhas nem o resultado do cálculo. Por metro de canal (b = 1 m), em MPa e m.");
    s.Paragrafo(DescricaoNorma(v));
    if (!v.executada) {
        s.Aviso(v.falha);
        AcrescentarSecao(c, std::move(s));
        return;
    }
    // Executada, o cálculo leu as entradas sem falha.
    TEntradas entradas;
    // `projeto` has to be the project that `v` was computed from; otherwise the strengths printed
    // below would not belong to the rows of the table.
    LerNumerosDasEntradas(projeto, entradas);
    nbr6118::TConcreto concreto;
    concreto.fck = entradas.fck;
    concreto.gamac = entradas.gamac;
    const std::string fck = FormatarNumero(concreto.fck, 2);
    s.Subtitulo("Resistências do concreto");
    // The fck text is rounded to two decimals, but `fctm()` works on the unrounded value. With fck
    // = 30 the printed formula gives 0,3·9,655 = 2,896 MPa.
    s.Calculo("fctm = 0,3·fck^(2/3) = 0,3·" + fck + "^(2/3) = " + F(concreto.fctm(), 3) + " MPa",
              "[NBR 6118:2014, 8.2.5]");
    s.Calculo("fctk,inf = 0,7·fctm = " + F(concreto.fctkInf(), 3) +
                  " MPa;  fctk,sup = 1,3·fctm = " + F(concreto.fctkSup(), 3) + " MPa",
              "[NBR 6118:2014, 8.2.5]");
    s.Calculo("fctd = fctk,inf/γc = " + F(concreto.fctd(), 3) +
                  " MPa;  τRd = 0,25·fctd = " + F(0.25 * concreto.fctd(), 3) + " MPa",
              "[NBR 6118:2014, 19.4.1]");
    s.Subtitulo("Critérios");
    s.Calculo("x/d ≤ " + F(concreto.xiLimite(), 2) +
                  ", x da linha neutra que equilibra Ms = M + Nc·(d − h/2) (Nc a compressão), concreto no "
                  "parábola-retângulo e aço no bilinear",
              "[NBR 6118:2014, 14.6.4.3; 8.2.10.1; 8.3.6]");
    s.Calculo(
        "MSd ≤ MRd, MRd da linha neutra do equilíbrio das forças com a armadura adotada e a força normal",
        "[NBR 6118:2014, 17.2.2]");
    s.Calculo("As ≥ máx(0,15 %·b·h; As de Md,mín = 0,8·W0·fctk,sup), W0 = b·h²/6",
              "[NBR 6118:2014, 17.3.5.2.1]");
    s.Calculo("VSd ≤ VRd1 = [τRd·k·(1,2 + 40·ρ1) + 0,15·σcp]·bw·d, ρ1 ≤ 0,02, σcp = NSd/Ac",
              "[NBR 6118:2014, 19.4.1]");
    // The η1 and the surface of the wires are read from the result, so the text follows what the
    // check recorded; the 2,25 of the bars is fixed text.
    s.Calculo("wk = mín(φ/(12,5·η1)·σs/Es·3σs/fctm; φ/(12,5·η1)·σs/Es·(4/ρr + 45)) ≤ wmax; σs no "
              "estádio II (αe = 15) da combinação frequente; η1 = 2,25 (barras CA50), " +
                  FormatarCurto(v.eta1Tela) + " (fios " + v.superficieFio + " das telas CA60)",
              "[NBR 6118:2014, 17.3.3.2; 11.8.3]");
    s.Calculo(
        "Cobrimento nominal da Tabela 7.2 (contato com o solo) − 10 mm + Δc; classe mínima da Tabela 7.1; "
        "wmax ≤ wk da Tabela 13.4, para a CAA " +
            v.caa,
        "[NBR 6118:2014, 7.4.7]");
    s.Calculo(
        "Fadiga: Δσs das telas entre a combinação frequente com e sem o veículo ≤ 85 MPa (barras soldadas)",
        "[NBR 6118:2014, 23.5.5, Tabela 23.2]");
    s.Calculo("Ancoragem das telas e das barras: lb = (φ/4)·fyd/fbd, fbd = η1·η2·η3·fctd, lb,nec = "
              "lb·As,calc/As,ef (pontas retas) ≥ máx(0,3·lb; 10φ; 100 mm), com As,calc/As,ef da face na "
              "seção, em forças (a da flexão composta ou a da armadura mínima, a maior, contra Σ As·fyd "
              "existente; no máximo 1), contra o comprimento da seção onde a área conta inteira até a "
              "ponta (a forma do desenho, o comprimento do levantamento); η2 = 1 na boa aderência e 0,7 "
              "na má, com a peça concretada em pé",
              "[NBR 6118:2014, 9.3.1; 9.3.2.1; 9.4.2.4; 9.4.2.5]");

    TTabelaMemoria t;
    // Headings, widths, alignments and the cells pushed below are parallel lists of seven and must
    // keep the same order. The widths are only proportions: they add up to 11.1, so "Local" gets
    // 3.7/11.1, a third of the page width.
    t.cabecalhos = {"Verificação", "Local",    "Solicitante", "Resistente / limite",
                    "Sd/Rd",       "Situação", "Item"};
    t.larguras = {1.6, 3.7, 1.2, 1.3, 0.75, 1.5, 1.05};
    t.esquerda = {true, true, false, false, false, true, true};
    for (const TLinhaNorma& l : v.linhas) {
        // The painter recognises a failed check by a cell that starts with "NÃO ATENDE" and sets
        // it in bold, so this wording has to match the one tested in `TPaginador::Tabela`.
        const std::string situacao = l.atende ? "ATENDE" : "NÃO ATENDE";
        t.linhas.push_back({NomeItem(l.item), l.local, ComUnidade(l.solicitante, l),
                            ComUnidade(l.resistente, l), F(l.razao(), 2), situacao, l.itemNorma});
    }
    s.Tabela(std::move(t));
    // A conclusão fica nesta seção: o resumo e a conclusão finais são os do dimensionamento do
    // programa, que esta verificação não muda.
    const int n = v.NaoAtendem();
    // The block is written out member by member because the conclusion needs the emphasis flag,
    // the `true` near the end, which the painter turns into bold.
    s.blocos.push_back({TTipoBloco::paragrafo,
                        n == 0
                            ? "Conclusão da verificação complementar: todas as verificações atendem à "
                              "NBR 6118:2014."
                            : "Conclusão da verificação complementar: " + std::to_string(n) +
                                  (n == 1 ? " verificação não atende" : " verificações não atendem") +
                                  " à NBR 6118:2014 (o dimensionamento acima segue as regras do programa).",
                        {},
                        true,
                        {}});
    AcrescentarSecao(c, std::move(s));
}

void AcrescentarResumoNorma(TConteudoMemoria& c, const TVerificacaoNormativa& v) {
    if (!v.executada) {
        // The failure text takes the "Local" column and the three value columns stay empty, so the
        // verdict still falls in the sixth column, where the summary table expects it.
        AcrescentarResumo(c, {"NBR 6118:2014 – verificação complementar", v.falha, "", "", "", "NÃO ATENDE"});
        return;
    }
    // `rfind` with start position 0 can match only at the beginning, so it works as a prefix test.
    // The reference goes into the first cell because the summary table, unlike the one in the
    // section, has no column for it.
    for (const TLinhaNorma& l : v.linhas) {
        // Um item que já nomeia a sua norma (a NBR 7188) fica com ele.
        const std::string norma =
            l.itemNorma.rfind("NBR ", 0) == 0 ? l.itemNorma : "NBR 6118:2014, " + l.itemNorma;
        AcrescentarResumo(c,
                          {norma + " – " + NomeItem(l.item), l.local, ComUnidade(l.solicitante, l),
                           ComUnidade(l.resistente, l), F(l.razao(), 2), l.atende ? "ATENDE" : "NÃO ATENDE"});
    }
}

} // namespace tervo
