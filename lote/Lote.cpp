/*
 * Runs a project without a screen and turns the outcome into text, JSON and exit codes. A project
 * is either recalculated from its file or reopened with the reinforcement stored in it; both ways
 * fill one TExecucaoLote with the session state, the reading result, the warnings and the code
 * verification. The JSON and the summary only read that object, so it must be complete before they
 * run. The command line sits on top: it picks the command, sends results to one stream and
 * warnings and errors to the other, and hands back the commands it does not run itself.
 */
#include "lote/Lote.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>

#include "arquivos/Configuracoes.h"
#include "arquivos/Instalacao.h"
#include "calculo/BuscaNorma.h"
#include "calculo/Custo.h"
#include "calculo/Numero.h"
#include "calculo/Progresso.h"
#include "calculo/Sessao.h"
#include "calculo/Validacao.h"
#include "lote/ComandoDxf.h"
#include "lote/ComandoIfc.h"
#include "lote/ComandoPlanilha.h"
#include "lote/Saida.h"

namespace tervo {

// Starts from the default soils and lets Terreno.ini change them. A folder without the file is a
// normal case and gives no warning; only a file that exists and cannot be read adds one to avisos.
std::vector<TSolo> SolosDaPasta(const std::string& pasta, std::vector<std::string>& avisos) {
    std::vector<TSolo> solos = TConfiguracoes::SolosPadrao();
    const std::string caminho = CaminhoConfiguracaoLeitura(pasta, "Terreno.ini");
    std::error_code ec;
    // The error_code overload does not throw: a path that cannot be examined counts as absent, and
    // the default soils are used.
    if (!std::filesystem::exists(caminho, ec)) return solos;
    if (std::string m = LerTerreno(caminho, solos); !m.empty())
        avisos.push_back(m + " Foi usada a lista de solos padrão.");
    return solos;
}

namespace {

// Lê o projeto com os solos de `pasta`; os campos que o arquivo não guarda ficam com os
// valores da partida.
TLeituraProjeto LerDaPasta(const std::string& caminho, const std::string& pasta, TExecucaoLote& e) {
    // Soil warnings go into e before the project is read, so they are still reported when that
    // reading fails.
    const std::vector<TSolo> solos = SolosDaPasta(pasta, e.avisos);
    TLeituraProjeto leitura = LerProjeto(caminho, TProjeto{}, solos);
    if (!leitura.ok) {
        e.erroLeitura = "Não foi possível ler o projeto \"" + caminho + "\". " + leitura.mensagem;
        return leitura;
    }
    // Reached only after a good reading. Callers rely on lido to tell a file that could not be
    // read from a calculation that stopped.
    e.lido = true;
    e.posicoes = leitura.posicoes;
    return leitura;
}

} // namespace

// Reads the file and runs the whole calculation anew. Two executions are involved: e collects what
// the reading produced, and CalcularProjeto returns a fresh one that knows nothing of the file, so
// positions and warnings are carried over by hand. A new field filled during reading must be
// carried over here too, or it is lost.
TExecucaoLote CalcularArquivo(const std::string& caminho, const std::string& pasta, bool norma) {
    TExecucaoLote e;
    TLeituraProjeto leitura = LerDaPasta(caminho, pasta, e);
    if (!leitura.ok) return e;
    if (norma) leitura.projeto.modo = "norma"; // só nesta execução: o arquivo não muda
    TExecucaoLote calculo = CalcularProjeto(std::move(leitura.projeto));
    calculo.lido = true;
    calculo.posicoes = e.posicoes;
    calculo.avisos = std::move(e.avisos);
    return calculo;
}

// Calculates a project already in memory, with no file behind it; lido is set so that callers do
// not take the result for a failed reading.
TExecucaoLote CalcularProjeto(TProjeto projeto) {
    TExecucaoLote e;
    e.lido = true;
    // Assigns only the TSessao part of e; the fields that TExecucaoLote adds, such as lido set
    // just above, keep their values.
    static_cast<TSessao&>(e) = TSessao(std::move(projeto));
    ProgressoMudo mudo;
    e.Calcular(mudo);
    // Has to follow Calcular, since it verifies the state that the calculation leaves in the
    // session.
    e.norma = e.VerificacaoNormativa();
    return e;
}

// Opens the project with the selections saved in the file, handing the stored positions to Abrir
// instead of calling Calcular. Only a refused opening is turned into a reading error; with other
// outcomes the execution is returned with lido true, and the caller must look at resultado to know
// whether it finished.
TExecucaoLote AbrirArquivo(const std::string& caminho, const std::string& pasta) {
    TExecucaoLote e;
    const TLeituraProjeto leitura = LerDaPasta(caminho, pasta, e);
    if (!leitura.ok) return e;
    ProgressoMudo mudo;
    const TResultadoSessao r = e.Abrir(leitura.projeto, leitura.posicoes, mudo);
    if (r.desfecho == TDesfecho::recusado) {
        // LerDaPasta had already set it to true. It goes back to false so that a refusal follows
        // the same path as an unreadable file, with the text in erroLeitura. The message takes the
        // first entry of r.mensagens, so a refusal must come with at least one.
        e.lido = false;
        e.erroLeitura = "Não foi possível abrir o projeto \"" + caminho + "\". " + r.mensagens.front();
        // Keeps the project that was read available to the caller although the session refused it.
        e.projeto = leitura.projeto;
        return e;
    }
    // A verificação complementar sobre as armaduras gravadas: o carimbo da prancha e os dados
    // do IFC e da planilha dizem o que vale para o que foi aberto, não para o que o Calcular escolheria.
    e.norma = e.VerificacaoNormativa();
    return e;
}

// ---------------------------------------------------------------------------------------
// JSON

namespace {

// Appends JSON straight to a string, with no tree in between. One flag, primeiro_, decides the
// commas: it is true when the next item must not be preceded by one. For {"a": 1, "b": 2}, the
// brace sets it, the key a writes no comma and sets it again for its value, the number 1 clears
// it, and the key b therefore starts with a comma. Nothing checks the nesting: the caller must
// pair Abrir with Fechar and give each key exactly one value.
class Json {
  public:
    std::string texto;

    void Abrir(char c) {
        Virgula();
        texto += c;
        primeiro_ = true;
    }
    // Clearing the flag makes the closed block count as an item, so whatever follows gets its
    // comma, even after an empty list.
    void Fechar(char c) {
        texto += c;
        primeiro_ = false;
    }
    void Chave(std::string_view nome) {
        Virgula();
        Cadeia(nome);
        texto += ": ";
        primeiro_ = true; // o valor segue sem vírgula
    }
    void Numero(double v) {
        // Comes before the finiteness test because a null is an item of the list too and needs its
        // separator.
        Virgula();
        if (!std::isfinite(v)) {
            texto += "null"; // JSON não tem NaN nem infinito
            return;
        }
        // to_chars não depende do locale do processo (o relatório cria uma aplicação Qt,
        // que aplica o locale do sistema).
        char buf[40];
        // Seventeen significant digits are enough to read back exactly the same double; 0.1 comes
        // out as 0.10000000000000001. The longest result, such as -2.2250738585072014e-308, has 24
        // characters, so the buffer cannot overflow and r.ec is not tested.
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17);
        texto.append(buf, r.ptr);
    }
    void Inteiro(long long v) {
        Virgula();
        texto += std::to_string(v);
    }
    void Logico(bool v) {
        Virgula();
        texto += v ? "true" : "false";
    }
    void Nulo() {
        Virgula();
        texto += "null";
    }
    void Texto(std::string_view s) {
        Virgula();
        Cadeia(s);
    }

  private:
    // Every writer except Fechar calls this before adding its text; a new kind of value must do
    // the same, or it will stick to the previous one.
    void Virgula() {
        if (!primeiro_) texto += ", ";
        primeiro_ = false;
    }
    // Writes the quoted and escaped string without touching the comma flag, so that keys and
    // values can share it; the caller has already dealt with the separator.
    void Cadeia(std::string_view s) {
        texto += '"';
        for (const char c : s) {
            // Where char is signed, the bytes of an accented letter are negative and would pass
            // the test below 0x20; as unsigned they stay at 0x80 or above.
            const auto u = static_cast<unsigned char>(c);
            switch (c) {
            case '"':
                texto += "\\\"";
                break;
            case '\\':
                texto += "\\\\";
                break;
            case '\n':
                texto += "\\n";
                break;
            case '\r':
                texto += "\\r";
                break;
            case '\t':
                texto += "\\t";
                break;
            case '\b':
                texto += "\\b";
                break;
            case '\f':
                texto += "\\f";
                break;
            default:
                if (u < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", u);
                    texto += buf;
                } else {
                    texto += c; // UTF-8 passa como está
                }
            }
        }
        texto += '"';
    }
    bool primeiro_ = true;
};

// Vetor usado a partir de 1: escrevem-se as entradas 1..n.
template <class V> void Vetor(Json& j, std::string_view nome, const V& v) {
    j.Chave(nome);
    j.Abrir('[');
    // Entry k of the model lands at position k-1 of the JSON list: a vector of size 4 gives three
    // numbers. An empty vector and one holding only index 0 both give an empty list.
    for (size_t k = 1; k < v.size(); ++k)
        j.Numero(static_cast<double>(v[k]));
    j.Fechar(']');
}

void VetorInteiro(Json& j, std::string_view nome, const Vint& v) {
    j.Chave(nome);
    j.Abrir('[');
    for (size_t k = 1; k < v.size(); ++k)
        j.Inteiro(v[k]);
    j.Fechar(']');
}

// Matriz [linha][caso] escrita como uma lista por caso 1..nCasos.
void PorCaso(Json& j, std::string_view nome, const Mrea& m, int nCasos) {
    j.Chave(nome);
    j.Abrir('[');
    // Limits the count to the columns that exist, so a matrix not yet sized for the cases of the
    // model gives fewer lists instead of a read outside it.
    const int casos = std::min(nCasos, m.colunas());
    for (int c = 1; c <= casos; ++c) {
        j.Abrir('[');
        // The order is the transpose of the matrix: m[3][2] is found in the JSON at [1][2], case
        // first and line second, both counted from zero.
        for (int i = 1; i <= m.linhas(); ++i)
            j.Numero(m[i][c]);
        j.Fechar(']');
    }
    j.Fechar(']');
}

void Campo(Json& j, std::string_view nome, double v) {
    j.Chave(nome);
    j.Numero(v);
}
void CampoInteiro(Json& j, std::string_view nome, long long v) {
    j.Chave(nome);
    j.Inteiro(v);
}
void CampoTexto(Json& j, std::string_view nome, std::string_view v) {
    j.Chave(nome);
    j.Texto(v);
}

// Index 0 of the array is unused, so nGrupos can be at most 6 here; group g goes to position g-1
// of the list.
void PorGrupo(Json& j, std::string_view nome, const std::array<double, 7>& v) {
    j.Chave(nome);
    j.Abrir('[');
    for (int g = 1; g <= nGrupos; ++g)
        j.Numero(v[static_cast<size_t>(g)]);
    j.Fechar(']');
}

// Gives the four mesh lists an index, in the order FE, FI, BE, BI. The name tables in JsonExecucao
// and ResumoExecucao follow this same order and must change with it. k must be from 0 to 3, as it
// is not checked, and the pointer is good only while e lives.
const TListaTela* Telas(const TEscolhas& e, int k) {
    const TListaTela* t[] = {&e.CTelFE, &e.CTelFI, &e.CTelBE, &e.CTelBI};
    return t[k];
}

} // namespace

// Writes one JSON object, on a single line, from whatever the execution holds. It does not stop at
// a failed calculation: the keys are still written, with the values the model and the design have
// at that moment, so a reader must look at "sucesso" first. The only key that depends on the
// project is "modo".
std::string JsonExecucao(const TExecucaoLote& e) {
    const TModelo& m = e.modelo;
    const TDimensionamento& d = e.dim;
    Json j;
    j.Abrir('{');
    j.Chave("sucesso");
    j.Logico(e.resultado.sucesso());
    j.Chave("mensagens");
    j.Abrir('[');
    for (const std::string& s : e.resultado.mensagens)
        j.Texto(s);
    j.Fechar(']');
    CampoTexto(j, "status", std::string(e.resultado.status()));
    if (ModoNorma(e.projeto)) CampoTexto(j, "modo", textoModoNorma); // o modo padrão não tem a chave
    CampoInteiro(j, "nNos", m.nNos);
    CampoInteiro(j, "nElementos", m.nElementos);
    CampoInteiro(j, "nCasos", m.nCasos);
    CampoInteiro(j, "situacao", m.situacao);
    CampoTexto(j, "tipoSobrecarga", m.tipoSobrecarga.codigo());
    VetorInteiro(j, "noInicioTrecho", m.noInicioTrecho);
    CampoInteiro(j, "noTopoEsq", m.noTopoEsq);
    CampoInteiro(j, "noQuinaEsq", m.noQuinaEsq);
    CampoInteiro(j, "noQuinaDir", m.noQuinaDir);
    CampoInteiro(j, "noTopoDir", m.noTopoDir);
    j.Chave("an");
    j.Abrir('[');
    for (const int n : {m.an1, m.an2, m.an3, m.an4, m.an5})
        j.Inteiro(n);
    j.Fechar(']');
    CampoInteiro(j, "nIteracoes", m.nIteracoes);
    Vetor(j, "residuo", m.residuo);
    Vetor(j, "xNo", m.xNo);
    Vetor(j, "yNo", m.yNo);
    Vetor(j, "esp", m.esp);
    Vetor(j, "compr", m.compr);
    Vetor(j, "cos", m.cos);
    Vetor(j, "sen", m.sen);
    Vetor(j, "inflEsq", m.inflEsq);
    Vetor(j, "inflBas", m.inflBas);
    Vetor(j, "inflDir", m.inflDir);
    Vetor(j, "cargaPP", m.cargaPP);
    Vetor(j, "cargaSolo", m.cargaSolo);
    Vetor(j, "cargaAguaInt", m.cargaAguaInt);
    Vetor(j, "cargaAguaExt", m.cargaAguaExt);
    Vetor(j, "cargaSobrecarga", m.cargaSobrecarga);
    // The matrices take the number of cases from the model, while the vectors above rely on their
    // own size.
    PorCaso(j, "carga", m.carga, m.nCasos);
    PorCaso(j, "desloc", m.desloc, m.nCasos);
    PorCaso(j, "reacao", m.reacao, m.nCasos);
    PorCaso(j, "NorI", m.NorI, m.nCasos);
    PorCaso(j, "CorI", m.CorI, m.nCasos);
    PorCaso(j, "MomI", m.MomI, m.nCasos);
    PorCaso(j, "NorJ", m.NorJ, m.nCasos);
    PorCaso(j, "CorJ", m.CorJ, m.nCasos);
    PorCaso(j, "MomJ", m.MomJ, m.nCasos);

    j.Chave("extremos");
    j.Abrir('{');
    Campo(j, "NmaxFlanco", m.NmaxFlanco);
    Campo(j, "NminFlanco", m.NminFlanco);
    Campo(j, "VmaxFlanco", m.VmaxFlanco);
    Campo(j, "VminFlanco", m.VminFlanco);
    Campo(j, "MmaxFlanco", m.MmaxFlanco);
    Campo(j, "MminFlanco", m.MminFlanco);
    Campo(j, "NmaxBase", m.NmaxBase);
    Campo(j, "NminBase", m.NminBase);
    Campo(j, "VmaxBase", m.VmaxBase);
    Campo(j, "VminBase", m.VminBase);
    Campo(j, "MmaxBase", m.MmaxBase);
    Campo(j, "MminBase", m.MminBase);
    j.Fechar('}');

    j.Chave("asSecao");
    j.Abrir('[');
    // Sections count from 1 and the two areas of each one from 0, so section 1 is the first pair
    // of the list.
    for (size_t s = 1; s <= 5; ++s) {
        j.Abrir('[');
        j.Numero(d.asSecao[s][0]);
        j.Numero(d.asSecao[s][1]);
        j.Fechar(']');
    }
    j.Fechar(']');
    PorGrupo(j, "telaGrupo", d.telaGrupo);
    PorGrupo(j, "asGrupo", d.asGrupo);
    PorGrupo(j, "totalGrupo", d.totalGrupo);

    // Same order as the indices of Telas; these texts are the JSON keys.
    static const char* const nomesTelas[] = {"CTelFE", "CTelFI", "CTelBE", "CTelBI"};
    j.Chave("telas");
    j.Abrir('{');
    for (int k = 0; k < 4; ++k)
        CampoInteiro(j, nomesTelas[k], Telas(e.escolhas, k)->selecionado);
    j.Fechar('}');

    j.Chave("opcoesBarras");
    j.Abrir('{');
    for (int g = 1; g <= nGrupos; ++g) {
        // The group code is the key here, while the "barras" object below puts CBar before the
        // same code.
        j.Chave(codigoGrupo[static_cast<size_t>(g)]);
        j.Abrir('[');
        for (const std::string& o : e.escolhas.barras(g).opcoes)
            j.Texto(o);
        j.Fechar(']');
    }
    j.Fechar('}');
    j.Chave("barras");
    j.Abrir('{');
    for (int g = 1; g <= nGrupos; ++g)
        CampoTexto(j, std::string("CBar") + codigoGrupo[static_cast<size_t>(g)],
                   e.escolhas.barras(g).texto());
    j.Fechar('}');

    j.Chave("areasExistentes");
    j.Abrir('{');
    Campo(j, "asQuinaFlancoExt", d.asQuinaFlancoExt);
    Campo(j, "asQuinaBaseExt", d.asQuinaBaseExt);
    Campo(j, "asFlancoInt", d.asFlancoInt);
    Campo(j, "asBaseInt", d.asBaseInt);
    Campo(j, "asBaseExt", d.asBaseExt);
    j.Fechar('}');

    // O custo só existe depois de um cálculo completo, como o diálogo de custo.
    j.Chave("custo");
    const TResultadoCusto custo = e.resultado.sucesso() ? e.Custo() : TResultadoCusto{};
    if (custo.ok) {
        j.Abrir('{');
        // The cost figures go out as the texts that Custo returns, not as JSON numbers; a program
        // that reads them has to parse them. When the cost is not available its message is left
        // out and only null is written.
        CampoTexto(j, "concreto", custo.concreto);
        CampoTexto(j, "aco", custo.aco);
        CampoTexto(j, "taxa", custo.taxa);
        CampoTexto(j, "custo", custo.custo);
        j.Fechar('}');
    } else {
        j.Nulo();
    }

    // Também de um cálculo recusado: com os números que se leram.
    TEntradas entradas;
    LerNumerosDasEntradas(e.projeto, entradas);
    // The lengths come from the project's own entries, not from the model, so they do not depend
    // on how far the calculation got.
    const TComprimentosTelas ct = ComprimentosTelas(entradas);
    j.Chave("comprimentosTelas");
    j.Abrir('{');
    CampoInteiro(j, "FE", ct.FE);
    CampoInteiro(j, "FI", ct.FI);
    CampoInteiro(j, "BE", ct.BE);
    CampoInteiro(j, "BI", ct.BI);
    j.Fechar('}');

    j.Chave("verificacaoNormativa");
    j.Abrir('[');
    // The lines keep the order of the verification; with no lines the result is an empty list,
    // which does not mean that the checks were met.
    for (const TLinhaNorma& l : e.norma.linhas) {
        j.Abrir('{');
        CampoTexto(j, "item", l.item);
        CampoTexto(j, "local", l.local);
        Campo(j, "solicitante", l.solicitante); // sem valor (uma análise à parte que falhou): null
        Campo(j, "resistente", l.resistente);
        Campo(j, "razao", l.razao());
        CampoTexto(j, "unidade", l.unidade);
        j.Chave("atende");
        j.Logico(l.atende);
        CampoTexto(j, "item_norma", l.itemNorma);
        j.Fechar('}');
    }
    j.Fechar(']');
    j.Fechar('}');
    return j.texto + "\n";
}

// ---------------------------------------------------------------------------------------
// Resumo

namespace {

std::string Kn(double v) {
    return FormatarNumero(v, 2) + " kN";
}
// Divides by 100 to go from kN·cm to kN·m: 12345 in the model is shown as 123.45 kN·m.
std::string KnM(double v) {
    return FormatarNumero(v / 100.0, 2) + " kN·m";
} // o modelo usa kN·cm

} // namespace

// Builds the readable counterpart of JsonExecucao. Messages, mesh, forces and reinforcement appear
// for an interrupted calculation too, with what the model holds; cost and code verification appear
// only after success. The path is used for the first line alone and is not opened.
std::string ResumoExecucao(const TExecucaoLote& e, const std::string& caminho) {
    const TModelo& m = e.modelo;
    std::string s;
    s += "Projeto: " + caminho + "\n";
    s += "Resultado: " + std::string(e.resultado.status()) + "\n";
    if (ModoNorma(e.projeto)) s += std::string("Dimensionamento: ") + textoModoNorma + "\n";
    s += "\n";
    s += "Mensagens do cálculo:\n";
    for (const std::string& l : e.resultado.mensagens)
        s += "  " + l + "\n";
    s += "\nMalha: " + std::to_string(m.nNos) + " nós, " + std::to_string(m.nElementos) + " elementos, " +
         std::to_string(m.nCasos) + " casos de carga\n";

    s += "\nEsforços extremos (kN por metro de canal):\n";
    s += "  Flanco: N máx " + Kn(m.NmaxFlanco) + ", N mín " + Kn(m.NminFlanco) + "; V máx " +
         Kn(m.VmaxFlanco) + ", V mín " + Kn(m.VminFlanco) + "; M máx " + KnM(m.MmaxFlanco) + ", M mín " +
         KnM(m.MminFlanco) + "\n";
    s += "  Base:   N máx " + Kn(m.NmaxBase) + ", N mín " + Kn(m.NminBase) + "; V máx " + Kn(m.VmaxBase) +
         ", V mín " + Kn(m.VminBase) + "; M máx " + KnM(m.MmaxBase) + ", M mín " + KnM(m.MminBase) + "\n";

    static const char* const nomesTelas[] = {"FE", "FI", "BE", "BI"};
    s += "\nTelas soldadas (CA60):\n";
    for (int k = 0; k < 4; ++k) {
        const int t = Telas(e.escolhas, k)->selecionado;
        // The selection is an index into the catalogue and may point at nothing; -1 or a value
        // past the end is shown as a dash instead of being used to index the table.
        const bool valida = t >= 0 && t < static_cast<int>(catalogoTelas.size());
        s += std::string("  ") + nomesTelas[k] + ": " +
             (valida ? std::string(catalogoTelas[static_cast<size_t>(t)].designacao) : std::string("-")) +
             "\n";
    }
    s += "\nBarras (CA50), escolhida e opções:\n";
    for (int g = 1; g <= nGrupos; ++g) {
        const TListaBarras& b = e.escolhas.barras(g);
        s += std::string("  ") + codigoGrupo[static_cast<size_t>(g)] + ": " +
             (b.texto().empty() ? std::string("-") : b.texto()) + "\n";
        // Lists the alternatives to the chosen bar. The selected one is skipped because it is on
        // the line above; if the selection is -1, no index matches and all the options are listed.
        for (size_t k = 0; k < b.opcoes.size(); ++k)
            if (static_cast<int>(k) != b.selecionado) s += "      opção: " + b.opcoes[k] + "\n";
    }

    if (e.resultado.sucesso()) {
        // A successful calculation does not guarantee a cost: when ok is false the reason takes
        // the place of the four figures.
        const TResultadoCusto custo = e.Custo();
        s += "\nCusto da(s) peça(s):\n";
        if (custo.ok) {
            s += "  Consumo de concreto = " + custo.concreto + "\n";
            s += "  Consumo de aço = " + custo.aco + "\n";
            s += "  Taxa = " + custo.taxa + "\n";
            s += "  Custo = " + custo.custo + "\n";
        } else {
            s += "  " + custo.mensagem + "\n";
        }
        s += "\n" + ResumoNorma(e.norma);
        if (ModoNorma(e.projeto)) {
            s += "Linha que governa cada grupo:\n";
            // Indexed by group from 1, like codigoGrupo. A group without a governing line has
            // existe false and gets a dash.
            const auto governa = LinhasQueGovernam(e.norma);
            for (int g = 1; g <= nGrupos; ++g)
                s += std::string("  ") + codigoGrupo[static_cast<size_t>(g)] + ": " +
                     (governa[static_cast<size_t>(g)].existe ? TextoGoverna(governa[static_cast<size_t>(g)])
                                                             : std::string("-")) +
                     "\n";
        }
    }
    return s;
}

// ---------------------------------------------------------------------------------------
// Linha de comando

std::string AjudaLote() {
    // One literal made of adjacent pieces, so each printed line needs its own \n. It also
    // describes the commands that ExecutarLote leaves to its caller; a new command or option has
    // to be added here by hand.
    return "tervo-lote: cálculo de canais pré-moldados em lote, com o mesmo núcleo do programa.\n"
           "\n"
           "Uso:\n"
           "  tervo-lote calcular ARQ.tvo [--json] [--estrito] [--norma]\n"
           "      Lê o projeto, gera a malha e executa o cálculo completo (análise e\n"
           "      dimensionamento, sem pausas) com a lista de solos de config/Terreno.ini\n"
           "      da pasta atual (a lista padrão, só com \"Solo Padrão\", quando não há).\n"
           "      Mostra um resumo: resultado, mensagens, esforços extremos, armaduras e\n"
           "      custo. Com --json mostra um único objeto JSON (UTF-8) com o modelo e os\n"
           "      resultados. Depois de um cálculo com sucesso roda a verificação\n"
           "      complementar pela NBR 6118:2014 (só de leitura; x/d, cm²/m, kN/m e mm),\n"
           "      no JSON em \"verificacaoNormativa\". Com --estrito a saída é 1 também\n"
           "      quando alguma verificação complementar não atende. Com --norma o\n"
           "      dimensionamento desta execução é o da NBR 6118 (todas as verificações):\n"
           "      telas e barras de menor custo de aço que atendem a todas elas (o arquivo\n"
           "      não muda).\n"
           "  tervo-lote relatorio ARQ.tvo -o ARQ.pdf\n"
           "      Relatório de cálculo em PDF, quando o cálculo completo termina com sucesso,\n"
           "      com as telas e barras gravadas no projeto (sem argumentos, mostra o uso).\n"
           "  tervo-lote memoria ARQ.tvo -o ARQ.pdf\n"
           "      Memória de cálculo em PDF: cada etapa com a fórmula, os valores e o\n"
           "      resultado; num cálculo interrompido, até a etapa que parou (código 1).\n"
           "  tervo-lote dxf ARQ.tvo -o ARQ.dxf\n"
           "      Prancha de fôrma e armação em DXF (cm, 1:25), com os quadros de ferros e de\n"
           "      telas, o resumo do aço, as notas e o carimbo, com as telas e barras gravadas\n"
           "      no projeto, quando o cálculo completo termina com sucesso.\n"
           "  tervo-lote prancha ARQ.tvo -o ARQ.pdf\n"
           "      A mesma prancha em PDF, em escala, no formato da folha (A3 a A0).\n"
           "  tervo-lote ifc ARQ.tvo -o ARQ.ifc\n"
           "      A peça em IFC4 para o modelo BIM (m, kg, MPa): o segmento pré-moldado com o\n"
           "      sólido da seção, as barras e telas do desenho de armação, os materiais, o\n"
           "      levantamento e os dados do projeto, nas mesmas condições do DXF.\n"
           "  tervo-lote planilha ARQ.tvo -o ARQ.xlsx\n"
           "      Planilha XLSX para o orçamento, nas mesmas condições do DXF: resumo com o\n"
           "      custo, esforços, armaduras, quadro de aço e verificações.\n"
           "  tervo-lote catalogo BASE.tvo ...\n"
           "      Catálogo de uma linha de produtos (sem argumentos, mostra o uso).\n"
           "  tervo-lote --help\n"
           "      Mostra este texto.\n"
           "\n"
           "Códigos de saída:\n"
           "  0  cálculo finalizado com sucesso (e --help)\n"
           "  1  processamento interrompido (as mensagens dizem por quê) ou, com\n"
           "     --estrito, alguma verificação complementar que não atende\n"
           "  2  arquivo que não pôde ser lido ou gravado (a mensagem, com a causa, vai para\n"
           "     a saída de erros), saída que seria um dos arquivos lidos, ou uso incorreto\n"
           "     da linha de comando\n"
           "\n"
           "Toda saída em arquivo é gravada num temporário da mesma pasta e só então troca o\n"
           "arquivo anterior: numa falha o anterior fica inteiro. Com -o - a saída vai para a\n"
           "saída padrão.\n";
}

namespace {

// Reports the reason and returns the exit code for incorrect use, so that callers can report and
// leave in one statement.
int UsoIncorreto(std::ostream& erros, const std::string& motivo) {
    erros << "tervo-lote: " << motivo << "\n"
          << "Use \"tervo-lote --help\" para ver os comandos.\n";
    return saidaArquivo;
}

} // namespace

// Options and file may come in any order, since the loop sorts each argument by its form. After
// that come the calculation, the warnings, the reading error and the output, and the exit code is
// decided last, so that an execution with checks not met still prints its full result.
int ExecutarCalcular(const std::vector<std::string>& argumentos, const std::string& pasta,
                     std::ostream& saida, std::ostream& erros) {
    std::string arquivo;
    bool json = false, estrito = false, norma = false;
    for (const std::string& a : argumentos) {
        if (a == "--json") {
            json = true;
        } else if (a == "--norma") {
            norma = true;
        } else if (a == "--estrito") {
            estrito = true;
        } else if (a.size() > 1 && a[0] == '-') {
            // Only arguments longer than one character count as options, so a lone "-" is taken as
            // the file name.
            return UsoIncorreto(erros, "opção desconhecida \"" + a + "\".");
        } else if (arquivo.empty()) {
            arquivo = a;
        } else {
            return UsoIncorreto(erros, "informe um só arquivo de projeto.");
        }
    }
    if (arquivo.empty()) return UsoIncorreto(erros, "informe o arquivo de projeto (.tvo).");

    const TExecucaoLote e = CalcularArquivo(arquivo, pasta, norma);
    // Warnings go to the error stream, which keeps the JSON in saida parseable, and come before
    // the test of lido so that they show up even when the project could not be read.
    for (const std::string& a : e.avisos)
        erros << "Aviso: " << a << "\n";
    if (!e.lido) {
        erros << e.erroLeitura << "\n";
        return saidaArquivo;
    }
    // Um resumo ou JSON cortado (disco cheio, saída fechada) não pode passar por resultado.
    if (const std::string erro =
            EscreverSaidaPadrao(saida, json ? JsonExecucao(e) : ResumoExecucao(e, arquivo));
        !erro.empty()) {
        erros << "tervo-lote: " << erro << "\n";
        return saidaArquivo;
    }
    // With --estrito a single check not met changes the code to 1 although the calculation
    // succeeded. Without it the checks appear in the output but do not affect the code.
    if (estrito && e.norma.NaoAtendem() > 0) return saidaInterrompido;
    return e.resultado.sucesso() ? saidaSucesso : saidaInterrompido;
}

// Chooses the command from the first argument. The return value is an exit code only when tratado
// comes back true; when it is false nothing has been run or printed, and the caller must execute
// the command itself.
int ExecutarLote(const std::vector<std::string>& argumentos, const std::string& pasta, std::ostream& saida,
                 std::ostream& erros, bool& tratado) {
    // Set before any return, so that usage errors and the help text also count as handled.
    tratado = true;
    if (argumentos.empty()) return UsoIncorreto(erros, "falta o comando.");
    const std::string& comando = argumentos[0];
    if (comando == "--help" || comando == "-h" || comando == "ajuda") {
        saida << AjudaLote();
        return saidaSucesso;
    }
    if (comando == "calcular")
        return ExecutarCalcular(std::vector<std::string>(argumentos.begin() + 1, argumentos.end()), pasta,
                                saida, erros);
    if (comando == "dxf")
        return ExecutarDxf(std::vector<std::string>(argumentos.begin() + 1, argumentos.end()), pasta, saida,
                           erros);
    if (comando == "ifc")
        return ExecutarIfc(std::vector<std::string>(argumentos.begin() + 1, argumentos.end()), pasta, saida,
                           erros);
    if (comando == "planilha")
        return ExecutarPlanilha(std::vector<std::string>(argumentos.begin() + 1, argumentos.end()), pasta,
                                saida, erros);
    if (comando == "relatorio" || comando == "memoria" || comando == "prancha" || comando == "catalogo") {
        // These commands are recognised here only so that they are not reported as unknown. The
        // success code returned with them is a filler and says nothing about the result.
        tratado = false;
        return saidaSucesso;
    }
    return UsoIncorreto(erros, "comando desconhecido \"" + comando + "\".");
}

} // namespace tervo
