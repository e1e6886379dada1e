// Os textos do relatório, calculados dos dados do projeto, do modelo e das escolhas.
#include <QDate>
#include <QTime>
#include <algorithm>
#include <cmath>

#include "calculo/Custo.h"
#include "calculo/Numero.h"
#include "calculo/Validacao.h"
#include "desenho/Armacao.h"
#include "relatorio/Relatorio.h"

namespace tervo {

namespace {

std::string F0(double v) {
    return FormatarNumero(v, 0);
}
std::string F2(double v) {
    return FormatarNumero(v, 2);
}
std::string F4(double v) {
    return FormatarNumero(v, 4);
}

bool Vazio(const std::string& s) {
    return s.empty();
}

// Builds a row holding a single field; the callers brace-build the rows that carry several fields.
// A negative xValor is passed on by rows that set no value position of their own, while the
// geometry section passes explicit positions for some of its labels.
TLinhaRelatorio Linha(std::string rotulo, std::string valor, int xValor = -1) {
    return {TCampoRelatorio{std::move(rotulo), std::move(valor), xValor}};
}

// ---- Fabricante ----

TFabricanteRelatorio LinhasFabricante(TContato& f) {
    // The trimming writes back into the caller's contact, not into a copy. It has to come before
    // the tests below, which would otherwise take a field holding just blanks as filled.
    for (std::string* campo :
         {&f.nome, &f.endereco, &f.numero, &f.bairro, &f.cidade, &f.estado, &f.telefone, &f.email})
        *campo = SemBrancosEsquerda(*campo);
    TFabricanteRelatorio r;
    r.linhas[0] = f.nome;
    // Each line has a fixed index and is left unset when its fields are all empty, so a missing
    // address does not move the telephone line up. One filled field is enough to print the whole
    // pattern: cidade "Recife" without estado gives "Cidade: Recife - Estado: ".
    if (!Vazio(f.endereco) || !Vazio(f.numero) || !Vazio(f.bairro))
        r.linhas[1] = f.endereco + ",  " + f.numero + " - Bairro: " + f.bairro;
    if (!Vazio(f.cidade) || !Vazio(f.estado)) r.linhas[2] = "Cidade: " + f.cidade + " - Estado: " + f.estado;
    if (!Vazio(f.telefone) || !Vazio(f.email))
        r.linhas[3] = "Telefone: " + f.telefone + " - E-mail: " + f.email;
    return r;
}

// ---- Contatos ----

TSecaoRelatorio SecaoObra(const TObra& o) {
    TSecaoRelatorio s{"Dados da Obra:", {}};
    s.linhas.push_back(Linha("Especificação dos Serviços Prestados:", o.servicos));
    s.linhas.push_back({{"Endereço:", o.endereco}, {"Número:", o.numero}, {"Bairro:", o.bairro}});
    s.linhas.push_back({{"Cidade:", o.cidade}, {"Estado:", o.estado}, {"CEP:", o.cep}});
    return s;
}

TSecaoRelatorio SecaoContato(const std::string& titulo, const std::string& rotuloDocumento,
                             const TContato& c) {
    TSecaoRelatorio s{titulo, {}};
    s.linhas.push_back(Linha("Nome:", c.nome));
    s.linhas.push_back(Linha(rotuloDocumento, c.documento));
    s.linhas.push_back({{"Endereço:", c.endereco}, {"Número:", c.numero}, {"Bairro:", c.bairro}});
    s.linhas.push_back({{"Cidade:", c.cidade}, {"Estado:", c.estado}, {"CEP:", c.cep}});
    s.linhas.push_back({{"Telefone:", c.telefone}, {"Celular:", c.celular}, {"E - mail:", c.email}});
    return s;
}

// ---- Entradas ----

std::string TextoComprimento(const TProjeto& p) {
    // The two preset lengths print fixed text and ignore p.l. The usuario case leaves the switch,
    // so the text typed in the project is printed with its unit.
    switch (p.comprimentoOpcao) {
    case TComprimento::m100:
        return "1,00 m";
    case TComprimento::m150:
        return "1,50 m";
    case TComprimento::usuario:
        break;
    }
    return p.l + " m";
}

TSecaoRelatorio SecaoGeometria(const TProjeto& p) {
    TSecaoRelatorio s{"Dados da Geometria:", {}};
    s.linhas.push_back(Linha("Seção constante:", p.secaoConstante ? "Sim" : "Não"));
    s.linhas.push_back(Linha("Comprimento Longitudinal =", TextoComprimento(p)));
    s.linhas.push_back(Linha("Largura livre (bl):", p.bl + " m"));
    s.linhas.push_back(Linha("Altura Livre (hl):", p.hl + " m"));
    if (p.secaoConstante) {
        // Os valores começam mais à esquerda que na seção variável, cujos rótulos são mais longos.
        s.linhas.push_back(Linha("Mísula (m):", p.m + " cm", 521));
        s.linhas.push_back(Linha("Espessura (h):", p.h + " cm", 539));
        // Two blank rows stand where the other branch prints mv and hb, so the section has eight
        // rows with either kind of cross-section. A row added to one branch needs its counterpart
        // in the other to keep this.
        s.linhas.push_back(Linha("", ""));
        s.linhas.push_back(Linha("", ""));
    } else {
        s.linhas.push_back(Linha("Mísula horizontal (mh):", p.m + " cm", 596));
        s.linhas.push_back(Linha("Espessura da parede (hp):", p.h + " cm", 615));
        s.linhas.push_back(Linha("Mísula vertical (mv):", p.mv + " cm"));
        s.linhas.push_back(Linha("Espesura da base (hb):", p.hb + " cm"));
    }
    return s;
}

TSecaoRelatorio SecaoSolo(const TProjeto& p) {
    TSecaoRelatorio s{"Dados do Solo:", {}};
    s.linhas.push_back(
        Linha("Tipo de terraplenagem:", p.terraplenagemInclinada ? "Inclinado" : "Horizontal"));
    // p.i is ignored for horizontal ground, even if the project still holds text in it.
    s.linhas.push_back(Linha("Ângulo (i):", p.terraplenagemInclinada ? p.i + " graus" : "Não existe"));
    s.linhas.push_back(Linha("Tipo de solo:", p.nomeSolo));
    s.linhas.push_back(Linha("Peso específico:", p.gamaS + " kN/m³"));
    s.linhas.push_back(Linha("Ângulo de atrito:", p.fi + " graus"));
    s.linhas.push_back(Linha("Coeficiente de empuxo ativo:", p.ka));
    s.linhas.push_back(Linha("Coeficiente de empuxo em repouso:", p.ko));
    return s;
}

TSecaoRelatorio SecaoSobrecarga(const TProjeto& p) {
    TSecaoRelatorio s{"Dados da Sobrecarga:", {}};
    const auto variavel = [](bool considerada) {
        return std::string(considerada ? "Variável considerada" : "Variável não considerada");
    };
    s.linhas.push_back(Linha("Pressão do solo:", "Variável considerada"));
    s.linhas.push_back(Linha("Pressão da agua interna:", variavel(p.aguaInterna)));
    s.linhas.push_back(Linha("Pressão da agua externa:", variavel(p.aguaExterna)));
    std::string tipo, detalhe;
    // Starts true because three of the load types are vehicles; the distributed and null cases
    // clear it. A new load type without a vehicle must clear it too, or the distance row would be
    // printed for it.
    bool veiculo = true;
    switch (p.tipoSobrecarga.tipo()) {
    case TSobrecarga::distribuida:
        tipo = "Força uniformente distribuida";
        detalhe = "q = " + p.q + " kN/m²";
        veiculo = false;
        break;
    // The vehicle weights in these cases are literal text, not values taken from the project or
    // the model, so changing a load elsewhere does not change what is printed here.
    case TSobrecarga::classe30:
        tipo = "Rodoviário classe 30";
        detalhe = "Peso do veículo tipo (Q) = 300,00 kN";
        break;
    case TSobrecarga::classe45:
        tipo = "Rodoviário classe 45";
        detalhe = "Peso do veículo tipo (Q) = 450,00 kN";
        break;
    case TSobrecarga::eixoTriplo:
        tipo = "Rodoviário eixo triplo";
        detalhe = "Peso do veículo tipo (Q) = 255,00 kN";
        break;
    // An unknown load type is reported the same way as no load.
    case TSobrecarga::nenhuma:
    case TSobrecarga::desconhecida:
        tipo = "Nula ou Desprezível";
        detalhe = "q = 0";
        veiculo = false;
        break;
    }
    s.linhas.push_back(Linha("Carga móvel:", tipo));
    s.linhas.push_back(Linha("", detalhe));
    // Both branches add exactly one row, blank when there is no vehicle, so the section keeps six
    // rows for every load type.
    if (veiculo)
        s.linhas.push_back(Linha("Distância do veículo até o canal:", p.dv + " m"));
    else
        s.linhas.push_back(Linha("", ""));
    return s;
}

TSecaoRelatorio SecaoIcamento(const TProjeto& p) {
    TSecaoRelatorio s{"Dados do Içamento:", {}};
    s.linhas.push_back(Linha("Forma de içamento:", p.icamentoInclinado ? "Inclinado" : "Vertical"));
    s.linhas.push_back(
        Linha("Ângulo de içamento (α):", p.icamentoInclinado ? p.alfa + " graus" : "Não existe"));
    s.linhas.push_back(
        Linha("Total de pontos para içamento:", std::to_string(PontosIcamento(p.pontosIcamento))));
    s.linhas.push_back(Linha("Resistência do concreto na data do içamento:", p.fcj + " MPa"));
    s.linhas.push_back(Linha("Coeficiente de impacto:", p.coefImpacto));
    return s;
}

std::string TextoResistenciaSolo(const TProjeto& p) {
    // The three presets carry their modulus as fixed text and ignore p.kr, which is printed just
    // for the usuario option.
    switch (p.krOpcao) {
    case TModuloReacao::baixa:
        return "Baixa: 15,0000 MPa/m";
    case TModuloReacao::media:
        return "Média: 25,0000 MPa/m";
    case TModuloReacao::alta:
        return "Alta: 55,0000 MPa/m";
    case TModuloReacao::usuario:
        break;
    }
    return "Definido pelo usuário: " + p.kr + " MPa/m";
}

TSecaoRelatorio SecaoCriterio(const TProjeto& p) {
    TSecaoRelatorio s{"Critério de Projeto:", {}};
    s.linhas.push_back(Linha("Resistência característica do concreto (fck):", p.fck + " MPa"));
    s.linhas.push_back(Linha("Peso específico do concreto:", p.gamaC + " kN/m³"));
    s.linhas.push_back(Linha("Peso específico do aço:", p.gamaAco + " kN/m³"));
    s.linhas.push_back(Linha("Módulo de Deformação Longitudinal (Ec):", p.Ec + " MPa"));
    s.linhas.push_back(Linha("Resistencia do solo na base:", TextoResistenciaSolo(p)));
    s.linhas.push_back(Linha("Variação para cálculo das barras:", "Abaixo: " + p.varAbaixo + " %"));
    s.linhas.push_back(Linha("", "Acima: " + p.varAcima + " %"));
    s.linhas.push_back(Linha("Coeficiente de ponderação do concreto: ", p.gamac));
    s.linhas.push_back(Linha("Coeficiente de ponderação do aço:", p.gamas));
    s.linhas.push_back(Linha("Coeficiente de ponderação do peso próprio:", p.gPP));
    s.linhas.push_back(Linha("Coeficiente de ponderação do solo:", p.gSolo));
    s.linhas.push_back(Linha("Coeficiente de ponderação da carga móvel: ", p.gCarga));
    s.linhas.push_back(Linha("Coeficiente de ponderação da água:", p.gAgua));
    s.linhas.push_back(Linha("Cobrimento da armadura:", p.cobrimento + " cm"));
    s.linhas.push_back(Linha("Comprimento de ancoragem:", p.ancoragem + " cm"));
    // This must stay the last row added before the ModoNorma test, because that test attaches its
    // extra field to linhas.back(). A row inserted between the two would receive the field
    // instead.
    s.linhas.push_back(Linha("Abertura máxima de fissura:", p.wmax + " mm"));
    // O modo da NBR 6118 ao lado da abertura, no espaço livre da linha: a faixa não tem altura
    // para mais uma linha, e no modo padrão ela fica como sempre.
    if (ModoNorma(p)) s.linhas.back().push_back({"Dimensionamento:", "NBR 6118 (todas as verificações)"});
    s.linhas.push_back(
        Linha("Comprimento máximo de cada elemento finito:", std::to_string(p.compMaxElemento) + " cm"));
    return s;
}

// ---- Detalhamento ----

std::string Designacao(const TListaTela& t) {
    // The selection is an index into catalogoTelas. A negative or too large value means no usable
    // choice and gives an empty designation instead of reading outside the catalogue. The size is
    // cast to int so that a negative selection is compared as a signed number.
    if (t.selecionado < 0 || t.selecionado >= static_cast<int>(catalogoTelas.size())) return "";
    return catalogoTelas[static_cast<size_t>(t.selecionado)].designacao;
}

std::string TextoBarras(const TListaBarras& b) {
    const std::string opcao = b.texto();
    // A linha de hífens é a escolha "sem barras".
    if (!opcao.empty() && opcao.front() == '-') return "-------";
    // Keeps what comes before the first hyphen, so "5 d10 - 3,93" becomes "5 d10 " with its
    // trailing blank, which posicao may trim later. Without a hyphen, find returns npos and substr
    // keeps the whole text; an empty option stays empty.
    return opcao.substr(0, opcao.find('-'));
}

void Detalhamento(const TProjeto& p, const TEscolhas& e, TConteudoRelatorio& c) {
    // O relatório é de um cálculo que terminou: as entradas foram lidas sem falha.
    TEntradas entradas;
    // Fills entradas in place, so it must run before the mesh lengths and the steel table are
    // worked out from it.
    LerNumerosDasEntradas(p, entradas);
    const TComprimentosTelas comp = ComprimentosTelas(entradas);
    // Os rótulos N1 a N11 são os da figura fixa do detalhamento; cada valor leva entre
    // parênteses a posição da numeração única (a do desenho de armação e da memória).
    const TQuadroAco quadro = MontarQuadroAco(entradas, e);
    // Looks for the steel table row that matches both the kind and the place. The place alone is
    // not enough, since "FE", for example, names a mesh and a set of bars. With position 4, "5 d10
    // " becomes "5 d10 (4)".
    const auto posicao = [&](bool tela, const std::string& lugar, std::string valor) {
        for (const TLinhaQuadro& l : quadro.linhas)
            if (l.tela == tela && l.lugar == lugar) {
                while (!valor.empty() && valor.back() == ' ')
                    valor.pop_back();
                return valor + " (" + l.posicao + ")";
            }
        // Without a matching row the value goes out unchanged, with no parentheses and with its
        // trailing blanks kept.
        return valor;
    };
    const auto tela = [&](const char* n, const char* lugar, const TListaTela& t, int comprimento) {
        return std::string(n) + " = " + posicao(true, lugar, Designacao(t) + " c=" + F0(comprimento) + "cm");
    };
    const auto barras = [&](const char* n, const char* lugar, const TListaBarras& b) {
        return std::string(n) + " = " + posicao(false, lugar, TextoBarras(b));
    };
    // The labels N1 to N11 are split by kind over three lists: meshes here, bars next and the hook
    // N3 last. Each label must stay paired with its place code, which is the key used to search
    // the steel table.
    c.telas = {tela("N1", "FE", e.CTelFE, comp.FE), tela("N5", "FI", e.CTelFI, comp.FI),
               tela("N6", "BI", e.CTelBI, comp.BI), tela("N9", "BE", e.CTelBE, comp.BE)};
    c.barras = {barras("N2", "FE", e.CBarFE), barras("N4", "FI", e.CBarFI),  barras("N7", "BI", e.CBarBI),
                barras("N8", "BE", e.CBarBE), barras("N10", "QE", e.CBarQE), barras("N11", "QI", e.CBarQI)};
    // O texto do gancho é fixo; a posição dele na numeração única vai depois, como nas outras.
    c.ganchos = {posicao(false, "GANCHO", "N3 = 3 d6,3 c=100 cm")};
}

// ---- Valores máximos ----

void Maximos(const TModelo& m, TConteudoRelatorio& c) {
    // Both start at zero and grow with the largest absolute displacement over the load cases, so
    // the sign is lost and a model without cases prints zero.
    double u = 0, v = 0;
    const int n5 = m.an5;
    for (int caso = 1; caso <= m.nCasos; ++caso) {
        if (m.nNos >= 1) u = std::max(u, std::abs(m.desloc[1][caso]));
        // Arrays count from 1 and each node takes three rows, the second of them being 3n - 1:
        // node 5 is read from row 14. The horizontal value above comes from row 1, the first of
        // node 1. The range test skips a node number outside the model, which leaves v at zero.
        if (n5 >= 1 && n5 <= m.nNos) v = std::max(v, std::abs(m.desloc[3 * n5 - 1][caso]));
    }
    c.deslocamentoHorizontal = "Deslocamento Horizontal = " + F4(u) + " cm";
    c.deslocamentoVertical = "Deslocamento Vertical = " + F4(v) + " cm";

    const auto maxima = [](double maximo, double minimo) {
        // Prints the larger magnitude of the two extremes: 12 and -30 give 30. The second text
        // stays empty because forces need one line, while the moments below fill both.
        return std::array<std::string, 2>{"Máxima = " + F2(std::max(maximo, std::abs(minimo))) + " kN", ""};
    };
    c.normalFlanco = maxima(m.NmaxFlanco, m.NminFlanco);
    c.normalBase = maxima(m.NmaxBase, m.NminBase);
    c.cortanteFlanco = maxima(m.VmaxFlanco, m.VminFlanco);
    c.cortanteBase = maxima(m.VmaxBase, m.VminBase);
    // Momentos guardados em kN·cm; o relatório imprime kN·m.
    const auto momento = [](double maximo, double minimo) {
        // The two signs are reported separately: 1250 and -830 kN·cm print as 12.5 external and
        // 8.3 internal. The minimum loses its sign, the maximum keeps it.
        return std::array<std::string, 2>{"Máxima externa = " + F2(maximo / 100) + " kN.m",
                                          "Máxima interna = " + F2(std::abs(minimo) / 100) + " kN.m"};
    };
    c.momentoFlanco = momento(m.MmaxFlanco, m.MminFlanco);
    c.momentoBase = momento(m.MmaxBase, m.MminBase);
}

} // namespace

std::string SemBrancosEsquerda(const std::string& s) {
    size_t k = 0;
    // Drops control characters such as tabs as well as spaces. The cast matters for accented text:
    // where char is signed, the UTF-8 bytes of "Água" would be negative, pass the test and be cut
    // off. A string of blanks ends with k equal to its size, for which substr returns an empty
    // string.
    while (k < s.size() && static_cast<unsigned char>(s[k]) <= ' ')
        ++k;
    return s.substr(k);
}

QString FiguraGeometria(const TProjeto& p) {
    return p.secaoConstante ? "scon.bmp" : "svar.bmp";
}
QString FiguraSolo(const TProjeto& p) {
    return p.terraplenagemInclinada ? "soin.bmp" : "soho.bmp";
}
QString FiguraIcamento(const TProjeto& p) {
    return p.icamentoInclinado ? "icin.bmp" : "icve.bmp";
}

QString FiguraSobrecarga(const TProjeto& p) {
    // The digit encodes the water pressures: 1 for none, 2 for internal, 3 for both, 4 for
    // external. The suffix adds the load: nothing for no load, "d" for distributed, "r" for the
    // rest. Internal water with a class 45 vehicle gives "sit2r.bmp".
    const int linha = p.aguaInterna ? (p.aguaExterna ? 3 : 2) : (p.aguaExterna ? 4 : 1);
    const QString sufixo = p.tipoSobrecarga.nenhuma() ? "" : p.tipoSobrecarga.distribuida() ? "d" : "r";
    return QStringLiteral("sit%1%2.bmp").arg(linha).arg(sufixo);
}

// Takes the data by non-const reference because the preparation changes it: the manufacturer's
// texts are trimmed and ValidarCusto normalises the project's cost texts. p refers to the same
// project, so it sees those changes too.
TConteudoRelatorio PrepararConteudo(TDadosRelatorio& d) {
    TConteudoRelatorio c;
    const TProjeto& p = d.projeto;
    c.comFabricante = d.cfg.imprimirFabricante;
    // O fabricante perde os brancos à esquerda mesmo sem a faixa impressa: a limpeza faz
    // parte de toda preparação.
    c.fabricante = LinhasFabricante(d.cfg.fabricante);
    // A date or time supplied by the caller wins; an empty one is replaced by the current moment.
    c.data = !d.data.empty() ? d.data : QDate::currentDate().toString("dd/MM/yyyy").toStdString();
    c.hora = !d.hora.empty() ? d.hora : QTime::currentTime().toString("hh:mm").toStdString();

    c.obra = SecaoObra(p.obra);
    c.cliente = SecaoContato("Dados do Cliente:", "CPMF:", p.cliente);
    c.projetista = SecaoContato("Dados do Projetista:", "CREA:", d.cfg.projetista);
    c.geometria = SecaoGeometria(p);
    c.solo = SecaoSolo(p);
    c.sobrecarga = SecaoSobrecarga(p);
    c.icamento = SecaoIcamento(p);
    c.criterio = SecaoCriterio(p);

    Detalhamento(p, d.escolhas, c);
    Maximos(d.modelo, c);

    // Como o botão "Calcular" do diálogo de custo: valida e normaliza os textos do projeto; o
    // custo é a conta de todas as saídas.
    ValidarCusto(d.projeto);
    const TResultadoCusto custo = CustoDasPecas(d.projeto, d.escolhas);
    // Copied after ValidarCusto, so the report shows the normalised quantity, and copied outside
    // the test, so it appears even when the cost fails.
    c.quantidadePecas = d.projeto.quantidadePecas;
    if (custo.ok) {
        c.concreto = custo.concreto;
        c.aco = custo.aco;
        c.taxa = custo.taxa;
        c.custo = custo.custo;
    } else {
        // Dados de custo inválidos: o relatório sai, com a falha no lugar dos valores.
        c.custo = custo.mensagem;
    }

    c.figuraGeometria = FiguraGeometria(p);
    c.figuraSolo = FiguraSolo(p);
    c.figuraSobrecarga = FiguraSobrecarga(p);
    c.figuraIcamento = FiguraIcamento(p);
    return c;
}

} // namespace tervo
