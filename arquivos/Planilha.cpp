/*
 * Turns results into the bytes of an xlsx workbook in two stages. FolhasDosResultados first fills
 * plain sheets, tables and cells from the project, the model, the reinforcement choices and the
 * norm checks, with no library call. GerarPlanilha then lays those sheets out with libxlsxwriter
 * in a temporary file, reads the file back and hands over the bytes, leaving the final save to the
 * caller. The stages share only the folha, tabela and célula structures, where a number that is
 * not finite means a blank cell.
 */
#include "arquivos/Planilha.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include <unistd.h>

#include "arquivos/ArquivoTexto.h"
#include "calculo/Custo.h"
#include "calculo/Numero.h"
#include "desenho/Armacao.h"

namespace tervo {

// `casas` only chooses the display format and helps to size the column: the cell keeps the whole
// value, so 2.345 with one decimal place is shown rounded but still calculates as 2.345.
TCelulaPlanilha Numero(double valor, int casas) {
    TCelulaPlanilha c;
    c.numero = true;
    c.valor = valor;
    c.casas = casas;
    return c;
}

TCelulaPlanilha Texto(const std::string& texto) {
    TCelulaPlanilha c;
    c.texto = texto;
    return c;
}

namespace {

// Caracteres (não bytes) de um texto UTF-8.
size_t Caracteres(const std::string& s) {
    // Continuation bytes have the form 10xxxxxx and are skipped, so "não", with 4 bytes, counts 3.
    // Counting bytes would make columns with accented text too wide.
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// O formato de exibição de `casas` casas, com separador de milhar: a planilha mostra os
// separadores do sistema (vírgula decimal e ponto de milhar no português do Brasil).
std::string FormatoNumero(int casas) {
    // Two places give "#,##0.00" and zero gives "#,##0", without a dangling point. The comma and
    // point are the fixed symbols of the file format, which the spreadsheet program replaces with
    // the local separators when it shows the number.
    std::string f = "#,##0";
    if (casas > 0) {
        f += '.';
        f.append(static_cast<size_t>(casas), '0');
    }
    return f;
}

// O temporário onde a biblioteca grava: ela só escreve em arquivo; os bytes voltam para a
// gravação atômica do programa.
class TTemporario {
  public:
    // Creates the file at once, so the unique name is already taken when the library opens it by
    // path. On failure `caminho` stays empty and `erro` holds the cause; the caller must test
    // `caminho` before using it.
    TTemporario() {
        std::error_code ec;
        std::string modelo = (std::filesystem::temp_directory_path(ec) / "tervo-planilha-XXXXXX").string();
        // With an error the folder comes back empty and the template would point into the current
        // directory, so the fixed folder takes its place.
        if (ec) modelo = "/tmp/tervo-planilha-XXXXXX";
        // mkstemp writes the chosen name over the X characters, so it needs a writable buffer
        // ending in a null byte.
        std::vector<char> nome(modelo.begin(), modelo.end());
        nome.push_back('\0');
        const int fd = ::mkstemp(nome.data());
        if (fd < 0) {
            erro = std::strerror(errno);
            return;
        }
        ::close(fd);
        caminho = nome.data();
    }
    // Removes the file on every way out of GerarPlanilha, including the early returns. An empty
    // path means that nothing was created.
    ~TTemporario() {
        if (!caminho.empty()) ::unlink(caminho.c_str());
    }
    // The object owns the file on disk: a copy would delete it while the other one still needed
    // it.
    TTemporario(const TTemporario&) = delete;
    TTemporario& operator=(const TTemporario&) = delete;
    std::string caminho, erro;
};

} // namespace

// Returns "" on success or the message for the user. `bytes` is cleared first, so a failure before
// the final read leaves it empty instead of holding an earlier workbook. From workbook_new on,
// each exit has to go through workbook_close, which both writes the file and frees the workbook
// with its sheets and formats.
std::string GerarPlanilha(const std::vector<TFolhaPlanilha>& folhas, const std::string& titulo,
                          std::string& bytes) {
    bytes.clear();
    TTemporario tmp;
    if (tmp.caminho.empty())
        return "Não foi possível criar o arquivo temporário da planilha: " + tmp.erro + ".";
    lxw_workbook* wb = workbook_new(tmp.caminho.c_str());
    if (!wb) return "Não foi possível montar a planilha.";
    lxw_doc_properties propriedades{};
    // The properties structure only holds pointers, so both strings must stay alive until
    // workbook_set_properties has been called.
    std::string tituloC = titulo, autor = "Tervo";
    propriedades.title = tituloC.data();
    propriedades.author = autor.data();
    workbook_set_properties(wb, &propriedades);

    lxw_format* cabecalho = workbook_add_format(wb);
    format_set_bold(cabecalho);
    format_set_bg_color(cabecalho, 0xDDE4EE);
    format_set_bottom(cabecalho, LXW_BORDER_THIN);
    format_set_text_wrap(cabecalho);
    format_set_align(cabecalho, LXW_ALIGN_VERTICAL_TOP);
    // One format for each number of decimal places, created at first use and then shared. Without
    // the map each numeric cell would add another format to the workbook. The pointers belong to
    // the workbook and must not be used after it is closed.
    std::map<int, lxw_format*> formatos;
    auto formato = [&](int casas) {
        auto i = formatos.find(casas);
        if (i != formatos.end()) return i->second;
        lxw_format* f = workbook_add_format(wb);
        format_set_num_format(f, FormatoNumero(casas).c_str());
        formatos[casas] = f;
        return f;
    };

    for (const TFolhaPlanilha& folha : folhas) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, folha.nome.c_str());
        // The library refuses a sheet name that is too long, repeated or has forbidden characters.
        // Closing here releases the workbook, and `tmp` deletes whatever was written.
        if (!ws) {
            workbook_close(wb);
            return "Nome de folha inválido: \"" + folha.nome + "\".";
        }
        // Widest content seen so far in each column, in characters. The tables of a sheet are
        // stacked over the same columns, so the widths can only be set after the last table; the
        // vector grows because tables and rows may differ in length.
        std::vector<size_t> largura;
        auto medir = [&](size_t coluna, size_t n) {
            if (largura.size() <= coluna) largura.resize(coluna + 1, 0);
            largura[coluna] = std::max(largura[coluna], n);
        };
        lxw_row_t linha = 0;
        for (size_t t = 0; t < folha.tabelas.size(); ++t) {
            const TTabelaPlanilha& tab = folha.tabelas[t];
            // Row of this table's header. A first table with 3 data rows uses rows 0 to 3 and,
            // after the blank row, the next header falls on row 5.
            const lxw_row_t topo = linha;
            for (size_t c = 0; c < tab.cabecalho.size(); ++c) {
                worksheet_write_string(ws, linha, static_cast<lxw_col_t>(c), tab.cabecalho[c].c_str(),
                                       cabecalho);
                // Cabeçalhos longos quebram em duas linhas: contam pela metade, até a maior palavra.
                size_t palavra = 0, atual = 0;
                // The added space closes the last word, which otherwise would never be compared
                // with `palavra`.
                for (char ch : tab.cabecalho[c] + " ") {
                    if (ch == ' ') {
                        palavra = std::max(palavra, atual);
                        atual = 0;
                    } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
                        ++atual;
                    }
                }
                // "Comprimento (cm)" has 16 characters, half of which is 8, but its longest word
                // has 11, so the column asks for 11 and the word is not split.
                medir(c, std::max(palavra, (Caracteres(tab.cabecalho[c]) + 1) / 2));
            }
            ++linha;
            for (const auto& cels : tab.linhas) {
                for (size_t c = 0; c < cels.size(); ++c) {
                    const TCelulaPlanilha& x = cels[c];
                    const auto col = static_cast<lxw_col_t>(c);
                    if (x.numero) {
                        // NaN and infinity have no numeric form in the file. Skipping the cell
                        // keeps its column, because the position comes from `c` and not from the
                        // number of cells written.
                        if (std::isfinite(x.valor)) {
                            worksheet_write_number(ws, linha, col, x.valor, formato(x.casas));
                            // The measured text is given one spare character, plus another from
                            // 1000 on for the thousands separator: a cell too narrow for its
                            // number shows only # signs.
                            medir(c, FormatarNumero(x.valor, x.casas).size() + 1 +
                                         static_cast<size_t>(std::abs(x.valor) >= 1000 ? 1 : 0));
                        } else {
                            // Sem valor (a nota da verificação) fica vazia, não um texto.
                        }
                    } else if (!x.texto.empty()) {
                        worksheet_write_string(ws, linha, col, x.texto.c_str(), nullptr);
                        medir(c, Caracteres(x.texto));
                    }
                }
                ++linha;
            }
            // A sheet takes a single frozen area and a single autofilter here, so just the main
            // table gets them. Freezing at `topo` + 1 keeps its header, and everything above it,
            // visible while scrolling. The filter ends at the last data row, or at the header
            // itself when the table is empty.
            if (t == folha.principal) {
                worksheet_freeze_panes(ws, topo + 1, 0);
                if (!tab.cabecalho.empty())
                    worksheet_autofilter(ws, topo, 0, std::max(topo, linha - 1),
                                         static_cast<lxw_col_t>(tab.cabecalho.size() - 1));
            }
            ++linha; // uma linha vazia entre as tabelas
        }
        for (size_t c = 0; c < largura.size(); ++c) {
            // A seta do filtro ocupa uns dois caracteres; textos muito longos ficam a 70.
            const double w = std::min<double>(70, static_cast<double>(largura[c]) + 3);
            worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), w, nullptr);
        }
    }
    // The library assembles the file only at this point, so failures such as a full disk appear
    // here. The workbook is released even on error, and the file can be read only after this call.
    if (const lxw_error e = workbook_close(wb); e != LXW_NO_ERROR)
        return std::string("Não foi possível montar a planilha: ") + lxw_strerror(e) + ".";
    if (std::string erro = LerBytes(tmp.caminho, bytes); !erro.empty()) return erro;
    return "";
}

// ---- Os resultados de um projeto ----

namespace {

// Indexed by group number, which starts at 1; the empty first entry fills position 0. The order
// must match the group constants used in Armaduras.
const char* const nomesGrupos[] = {"",
                                   "FE – parede, face externa",
                                   "FI – parede, face interna",
                                   "QE – quina, face externa",
                                   "QI – quina, face interna",
                                   "BE – base, face externa",
                                   "BI – base, face interna"};

std::string NomeCaso(int c) {
    switch (c) {
    case 1:
        return "Içamento";
    case 2:
        return "Combinação 1";
    case 3:
        return "Combinação 2";
    default:
        return "Caso " + std::to_string(c);
    }
}

// O número de um texto do custo ("0,98 m³" -> 0.98), como o diálogo o mostra.
double NumeroDoTexto(const std::string& s) {
    // Cuts at the first space to drop the unit. Text that is not a number becomes NaN, which ends
    // up as a blank cell rather than a misleading zero.
    return LerNumero(s.substr(0, s.find(' '))).value_or(std::nan(""));
}

// Two columns, one fact for each row. The piece length arrives as a parameter because it comes
// from the steel schedule, so this sheet and that one agree.
TFolhaPlanilha Resumo(const TProjeto& projeto, const TEscolhas& escolhas, const TDadosProjeto& dados,
                      const std::string& status, double comprimentoPeca) {
    TFolhaPlanilha f;
    f.nome = "Resumo";
    TTabelaPlanilha t;
    t.cabecalho = {"Dado", "Valor"};
    auto texto = [&](const std::string& d, const std::string& v) {
        t.linhas.push_back({Texto(d), Texto(v)});
    };
    auto numero = [&](const std::string& d, double v, int casas) {
        t.linhas.push_back({Texto(d), Numero(v, casas)});
    };
    const TGeometriaCm& s = projeto.secao;
    texto("Projeto", dados.nomeProjeto);
    texto("Código do documento", dados.codigoMemoria);
    texto("Obra", projeto.obra.servicos);
    texto("Cliente", projeto.cliente.nome);
    texto("Resultado do cálculo", status);
    texto("Verificação NBR 6118:2014", dados.veredito);
    numero("Largura livre bl (cm)", s.bl, 2);
    numero("Altura livre hl (cm)", s.hl, 2);
    numero("Espessura da parede (cm)", s.hp, 2);
    numero("Espessura da base (cm)", s.hb, 2);
    numero("Mísula horizontal (cm)", s.mh, 2);
    numero("Mísula vertical (cm)", s.mv, 2);
    numero("Comprimento da peça (cm)", comprimentoPeca, 0);
    numero("fck (MPa)", dados.fck, 2);
    numero("fcj (MPa)", dados.fcj, 2);
    numero("Cobrimento (cm)", dados.cobrimento, 2);
    texto("Classe de agressividade ambiental", dados.classeAgressividade);
    numero("Tolerância de execução do cobrimento Δc (mm)", dados.deltaC, 0);
    texto("Modo de dimensionamento", dados.modoDimensionamento);
    // When the cost cannot be calculated, its message takes the place of the eight quantity rows
    // and the rest of the sheet is still produced.
    const TResultadoCusto custo = CustoDasPecas(projeto, escolhas);
    if (custo.ok) {
        numero("Quantidade de peças", custo.quantidade, 2);
        numero("Volume de concreto por peça (m³)", custo.volume, 4);
        numero("Aço CA-50 por peça (kg)", custo.pesoBarras, 2);
        numero("Aço CA-60 por peça (kg)", custo.pesoTelas, 2);
        // Os totais como o diálogo do custo os mostra (duas casas).
        numero("Consumo de concreto (m³)", NumeroDoTexto(custo.concreto), 2);
        numero("Consumo de aço (kg)", NumeroDoTexto(custo.aco), 2);
        numero("Taxa de aço (kg/m³)", NumeroDoTexto(custo.taxa), 2);
        numero("Custo (UM)", NumeroDoTexto(custo.custo), 2);
    } else {
        texto("Custo", custo.mensagem);
    }
    f.tabelas.push_back(std::move(t));
    return f;
}

// Puts the extremes above the full listing of forces at both ends of each element. Moments are
// divided by 100 to reach the kN·m/m of the headers: 1250 in the model is shown as 12.50.
TFolhaPlanilha Esforcos(const TModelo& m) {
    TFolhaPlanilha f;
    f.nome = "Esforços";
    TTabelaPlanilha ext;
    ext.cabecalho = {"Extremos",     "N máx (kN/m)",   "N mín (kN/m)",  "V máx (kN/m)",
                     "V mín (kN/m)", "M máx (kN·m/m)", "M mín (kN·m/m)"};
    ext.linhas.push_back({Texto("Parede"), Numero(m.NmaxFlanco, 2), Numero(m.NminFlanco, 2),
                          Numero(m.VmaxFlanco, 2), Numero(m.VminFlanco, 2), Numero(m.MmaxFlanco / 100, 2),
                          Numero(m.MminFlanco / 100, 2)});
    ext.linhas.push_back({Texto("Base"), Numero(m.NmaxBase, 2), Numero(m.NminBase, 2), Numero(m.VmaxBase, 2),
                          Numero(m.VminBase, 2), Numero(m.MmaxBase / 100, 2), Numero(m.MminBase / 100, 2)});
    TTabelaPlanilha t;
    t.cabecalho = {"Elemento",   "Caso",       "Descrição do caso", "Nó i",
                   "Nó j",       "N i (kN/m)", "V i (kN/m)",        "M i (kN·m/m)",
                   "N j (kN/m)", "V j (kN/m)", "M j (kN·m/m)"};
    // Cases and elements count from 1, and the limits stop at what the matrices really hold, so a
    // model with fewer results gives fewer rows. Only NorI and MomJ are consulted, so the other
    // four matrices must have the same dimensions.
    const int casos = std::min({m.nCasos, m.NorI.colunas(), m.MomJ.colunas()});
    for (int c = 1; c <= casos; ++c)
        for (int e = 1; e <= m.nElementos && e <= m.NorI.linhas(); ++e) {
            const auto k = static_cast<size_t>(e);
            t.linhas.push_back(
                {Numero(e, 0), Numero(c, 0), Texto(NomeCaso(c)), Numero(k < m.noI.size() ? m.noI[k] : 0, 0),
                 Numero(k < m.noJ.size() ? m.noJ[k] : 0, 0), Numero(m.NorI[e][c], 2), Numero(m.CorI[e][c], 2),
                 Numero(m.MomI[e][c] / 100, 2), Numero(m.NorJ[e][c], 2), Numero(m.CorJ[e][c], 2),
                 Numero(m.MomJ[e][c] / 100, 2)});
        }
    f.tabelas.push_back(std::move(ext));
    f.tabelas.push_back(std::move(t));
    // The second table, the long one, receives the filter and the frozen header.
    f.principal = 1;
    return f;
}

// One row for each group, comparing the steel required with the steel provided by mesh and bars.
// Each row must fill the 13 columns in header order, since cells are placed by position alone.
TFolhaPlanilha Armaduras(const TDimensionamento& dim, const TEscolhas& escolhas) {
    TFolhaPlanilha f;
    f.nome = "Armaduras";
    TTabelaPlanilha t;
    t.cabecalho = {"Grupo",
                   "As flexão (cm²/m)",
                   "As mínima (cm²/m)",
                   "Tela",
                   "As tela (cm²/m)",
                   "As necessária em barras (cm²/m)",
                   "Barras",
                   "Quantidade por metro",
                   "Diâmetro (mm)",
                   "Comprimento (cm)",
                   "As barras (cm²/m)",
                   "As necessária total (cm²/m)",
                   "As existente total (cm²/m)"};
    // Mesh list of each group, in the same positions as nomesGrupos. The corners have no list of
    // their own: QE joins the names of the outer wall and base meshes, and QI stays blank.
    const TListaTela* telas[] = {nullptr, &escolhas.CTelFE, &escolhas.CTelFI, nullptr,
                                 nullptr, &escolhas.CTelBE, &escolhas.CTelBI};
    auto nomeTela = [](const TListaTela* l) -> std::string {
        // A missing list, or a selection outside the catalogue such as -1, gives an empty name
        // instead of reading beyond the table.
        if (!l || l->selecionado < 0 || l->selecionado >= static_cast<int>(catalogoTelas.size())) return "";
        return catalogoTelas[static_cast<size_t>(l->selecionado)].designacao;
    };
    for (int g = 1; g <= nGrupos; ++g) {
        const auto k = static_cast<size_t>(g);
        const std::string tela =
            g == grupoQE ? nomeTela(telas[grupoFE]) + " + " + nomeTela(telas[grupoBE]) : nomeTela(telas[g]);
        const std::string barras = escolhas.barras(g).texto();
        const auto lida = LerOpcaoBarras(barras);
        const double aBarras = AreaOpcaoBarras(barras);
        // A negative remainder counts as zero, so spare mesh area does not lower the total: a mesh
        // of 2.83 with a remainder of -0.40 requires 2.83, and with 1.20 it requires 4.03.
        const double nec = std::max(dim.asGrupo[k], 0.0);
        std::vector<TCelulaPlanilha> l = {Texto(nomesGrupos[g]),
                                          Numero(dim.asFlexaoGrupo[k], 2),
                                          Numero(dim.areaMinimaGrupo[k], 2),
                                          Texto(tela),
                                          Numero(dim.telaGrupo[k], 2),
                                          Numero(nec, 2),
                                          Texto(lida ? barras.substr(0, barras.find("  ")) : "sem barras")};
        if (lida) {
            l.push_back(Numero(lida->quantidade, 0));
            l.push_back(Numero(lida->diametroMm, 1));
            l.push_back(Numero(lida->comprimentoCm, 0));
        } else {
            // Three blanks stand for quantity, diameter and length; without them the area columns
            // that follow would shift to the left.
            l.insert(l.end(), 3, Texto(""));
        }
        l.push_back(Numero(aBarras, 2));
        l.push_back(Numero(dim.telaGrupo[k] + nec, 2));
        l.push_back(Numero(dim.telaGrupo[k] + aBarras, 2));
        t.linhas.push_back(std::move(l));
    }
    f.tabelas.push_back(std::move(t));
    return f;
}

// Three stacked tables: the positions, the summary by steel and size, and the weights counted in
// the cost. Bars and meshes share the columns of the first one, and whatever does not apply to a
// kind is left blank so that the columns stay aligned.
TFolhaPlanilha QuadroDeAco(const TQuadroAco& q) {
    TFolhaPlanilha f;
    f.nome = "Quadro de aço";
    TTabelaPlanilha t;
    t.cabecalho = {"Posição",
                   "Lugar",
                   "Aço",
                   "Bitola (mm) ou tela",
                   "Quantidade (barras ou peças)",
                   "Barras por lado",
                   "Espaçamento (cm)",
                   "Largura (cm)",
                   "Comprimento unitário (cm)",
                   "Comprimento total (m)",
                   "Massa nominal (kg/m ou kg/m²)",
                   "Peso (kg)",
                   "No custo",
                   "Chamada"};
    for (const TLinhaQuadro& l : q.linhas) {
        std::vector<TCelulaPlanilha> c = {Texto(l.posicao), Texto(l.lugar), Texto(l.aco)};
        // A mesh is identified by its designation, but a bar diameter is converted from text to a
        // number so that the column sorts and filters by value. Text that cannot be read gives 0.
        if (l.tela)
            c.push_back(Texto(l.bitola));
        else
            c.push_back(Numero(LerNumero(l.bitola).value_or(0), 1));
        c.push_back(Numero(l.quantidade, 0));
        c.push_back(l.tela ? Texto("") : Numero(l.porLado, 0));
        c.push_back(l.tela ? Texto("") : Numero(l.espacamento, 1));
        c.push_back(l.tela ? Numero(l.largura, 0) : Texto(""));
        c.push_back(Numero(l.comprimentoUnitario, 0));
        c.push_back(Numero(l.comprimentoTotal, 2));
        c.push_back(Numero(l.massaNominal, 3));
        c.push_back(Numero(l.peso, 2));
        c.push_back(Texto(l.noCusto ? "Sim" : "Não"));
        c.push_back(Texto(ChamadaPosicao(l)));
        t.linhas.push_back(std::move(c));
    }
    // O resumo do desenho: por aço e diâmetro (m) ou designação (m²), e os totais.
    TTabelaPlanilha resumo;
    resumo.cabecalho = {"Resumo", "Aço", "Bitola (mm) ou tela", "Quantidade (m ou m²)", "Peso (kg)"};
    for (const TLinhaResumoAco& r : q.resumo)
        resumo.linhas.push_back({Texto(r.tela ? "Tela" : "Barras"), Texto(r.aco),
                                 r.tela ? Texto(r.bitola) : Numero(LerNumero(r.bitola).value_or(0), 1),
                                 Numero(r.quantidade, 1), Numero(r.peso, 1)});
    resumo.linhas.push_back({Texto("Total"), Texto("CA-60"), Texto(""), Texto(""), Numero(q.totalCA60, 1)});
    resumo.linhas.push_back({Texto("Total"), Texto("CA-50"), Texto(""), Texto(""), Numero(q.totalCA50, 1)});
    resumo.linhas.push_back(
        {Texto("Total"), Texto("CA-60 + CA-50"), Texto(""), Texto(""), Numero(q.Total(), 1)});
    TTabelaPlanilha custo;
    custo.cabecalho = {"Consumo do custo", "Peso (kg)"};
    custo.linhas.push_back({Texto("CA-60"), Numero(q.custoCA60, 2)});
    custo.linhas.push_back({Texto("CA-50"), Numero(q.custoCA50, 2)});
    custo.linhas.push_back({Texto("Fora do custo (gancho)"), Numero(q.foraDoCusto, 2)});
    f.tabelas.push_back(std::move(t));
    f.tabelas.push_back(std::move(resumo));
    f.tabelas.push_back(std::move(custo));
    return f;
}

TFolhaPlanilha Verificacoes(const TVerificacaoNormativa& v) {
    TFolhaPlanilha f;
    f.nome = "Verificações";
    TTabelaPlanilha t;
    t.cabecalho = {"Verificação", "Local",   "Solicitante", "Resistente ou limite",
                   "Razão",       "Unidade", "Atende",      "Item da norma"};
    // The reason goes in the second column, and the missing cells at the end of the row simply
    // stay blank.
    if (!v.executada) t.linhas.push_back({Texto("Não executada"), Texto(v.falha)});
    for (const TLinhaNorma& l : v.linhas) {
        // These two checks are shown with three decimal places because two would hide small
        // differences; the others use two.
        const int casas = l.item == "ductilidade" || l.item == "fissuracao" ? 3 : 2;
        const double razao = l.razao();
        t.linhas.push_back({Texto(l.item), Texto(l.local), Numero(l.solicitante, casas),
                            Numero(l.resistente, casas),
                            Numero(std::isfinite(razao) ? razao : std::nan(""), 3), Texto(l.unidade),
                            Texto(l.atende ? "Sim" : "Não"), Texto(l.itemNorma)});
    }
    f.tabelas.push_back(std::move(t));
    return f;
}

} // namespace

std::vector<TFolhaPlanilha> FolhasDosResultados(const TProjeto& projeto, const TModelo& modelo,
                                                const TDimensionamento& dim, const TEscolhas& escolhas,
                                                const TDadosProjeto& dados, const std::string& status) {
    // Built once and used twice: for the piece length in the summary and for the steel sheet.
    const TQuadroAco q = MontarQuadroAco(projeto, escolhas);
    // The order of this list is the order of the sheets in the workbook.
    return {Resumo(projeto, escolhas, dados, status, q.comprimentoPeca), Esforcos(modelo),
            Armaduras(dim, escolhas), QuadroDeAco(q), Verificacoes(dados.norma)};
}

} // namespace tervo
