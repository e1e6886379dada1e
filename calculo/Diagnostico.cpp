/*
 * Formats a solved model as text grids for display, reading the model without changing it. The
 * iteration count, residuals and mesh marks are filled in every call, while the grids are filled
 * only if the displacement matrix covers the displayed load case. One pass over the nodes feeds
 * three grids and one over the elements feeds two, so rows of those grids match by position. The
 * vehicle points come last.
 */
#include "calculo/Diagnostico.h"

#include "calculo/Numero.h"

namespace tervo {

namespace {

std::string Fixo(double v, int largura, int casas) {
    return FormatarFixo(v, largura, casas);
}

std::string Rotulo(const char* prefixo, size_t n) {
    std::string r = prefixo;
    r += std::to_string(n);
    return r;
}

} // namespace

TDiagnostico MontarDiagnostico(const TModelo& m) {
    TDiagnostico g;
    g.nIteracoes = std::to_string(m.nIteracoes);
    // Cases count from 1 and slot 0 is skipped, so a vector of size 0 or 1 leaves the text empty.
    for (int c = 1; c < static_cast<int>(m.residuo.size()); ++c) {
        if (c > 1) g.residuo += "  ";
        g.residuo += std::to_string(c);
        g.residuo += ": ";
        g.residuo += FormatarCientifico(m.residuo[c], 2);
    }
    // The leading 0 only fills slot 0, so that index k matches an1 to an5.
    const int an[] = {0, m.an1, m.an2, m.an3, m.an4, m.an5};
    for (int k = 1; k <= 5; ++k)
        g.an[static_cast<size_t>(k)] = std::to_string(an[k]);

    // With no cases c is 0 and the test below stops before any matrix is indexed.
    const int c = m.nCasos >= 3 ? 3 : m.nCasos;
    g.casoMostrado = c;
    // Each node takes three rows, so 10 nodes need at least 30. Otherwise the grids go back
    // without headings or rows.
    const bool temResultados = c >= 1 && m.desloc.linhas() >= 3 * m.nNos && m.desloc.colunas() >= c;
    if (!temResultados) return g;

    g.nos.cabecalhos = {"",   "     d(x)", "     d(y)", "     r(z)",
                        "Vi", "     F(x)", "     F(y)", "     M(z)"};
    g.reacoes.cabecalhos = {"", "     R(x)", "     R(y)", "     M(z)"};
    g.influencias.cabecalhos = {"", "infl. lat. esq.", "infl. lat. bas.", "infl. lat. dir."};
    for (int n = 1; n <= m.nNos; ++n) {
        std::vector<std::string> linha = {Rotulo("Nó ", static_cast<size_t>(n))};
        // Counting k down gives rows 3n-2, 3n-1 and 3n, in the order x, y, rotation. Node 2 reads
        // rows 4, 5 and 6.
        for (int k = 2; k >= 0; --k)
            linha.push_back(Fixo(m.desloc[3 * n - k][c], 8, 4));
        // The support matrix may have fewer rows than there are nodes, and a node beyond it shows
        // 0.
        linha.push_back(std::to_string(m.apoioAtivo.linhas() >= n ? m.apoioAtivo[n][c] : 0));
        for (int k = 2; k >= 0; --k)
            linha.push_back(Fixo(m.cargaNodal[3 * n - k][c], 8, 2));
        g.nos.linhas.push_back(std::move(linha));

        std::vector<std::string> r = {Rotulo("Nó ", static_cast<size_t>(n))};
        for (int k = 2; k >= 0; --k)
            r.push_back(Fixo(m.reacao[3 * n - k][c], 8, 2));
        g.reacoes.linhas.push_back(std::move(r));

        std::vector<std::string> infl = {"", "", "", ""};
        infl[0] = std::to_string(n);
        // The ranges share their corner nodes, so a corner fills two columns. Columns outside a
        // node's range stay blank.
        if (n >= m.noTopoEsq && n <= m.noQuinaEsq) infl[1] = Fixo(m.inflEsq[n], 8, 4);
        if (n >= m.noQuinaEsq && n <= m.noQuinaDir) infl[2] = Fixo(m.inflBas[n], 8, 4);
        if (n >= m.noQuinaDir && n <= m.noTopoDir) infl[3] = Fixo(m.inflDir[n], 8, 4);
        g.influencias.linhas.push_back(std::move(infl));
    }
    g.elementos.cabecalhos = {"",         "     sen", "     cos", "   compr",
                              "     ela", "     are", "     ine", "     esp"};
    g.esforcos.cabecalhos = {
        "", "     Nor(i)", "     Nor(j)", "     Cor(i)", "     Cor(j)", "     Mom(i)", "     Mom(j)"};
    for (int e = 1; e <= m.nElementos; ++e) {
        std::string rotulo = Rotulo("Elem. ", static_cast<size_t>(e));
        g.elementos.linhas.push_back({rotulo, Fixo(m.sen[e], 8, 4), Fixo(m.cos[e], 8, 4),
                                      Fixo(m.compr[e], 8, 4), Fixo(m.ela[e], 8, 4), Fixo(m.are[e], 8, 4),
                                      Fixo(m.ine[e], 8, 4), Fixo(m.esp[e], 8, 4)});
        g.esforcos.linhas.push_back({rotulo, Fixo(m.NorI[e][c], 8, 4), Fixo(m.NorJ[e][c], 8, 4),
                                     Fixo(m.CorI[e][c], 8, 4), Fixo(m.CorJ[e][c], 8, 4),
                                     Fixo(m.MomI[e][c], 8, 4), Fixo(m.MomJ[e][c], 8, 4)});
    }
    g.veiculo.cabecalhos = {"", "x", "y", "contribuição"};
    // Point 0 is not shown, and the label P1 belongs to index 1.
    for (size_t k = 1; k < m.pontosVeiculo.size(); ++k) {
        const auto& pv = m.pontosVeiculo[k];
        g.veiculo.linhas.push_back(
            {Rotulo("P", k), Fixo(pv.x, 8, 4), Fixo(pv.y, 8, 4), Fixo(pv.contribuicao, 8, 4)});
    }
    return g;
}

} // namespace tervo
