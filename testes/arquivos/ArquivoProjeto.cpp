// O arquivo .tvo: ida e volta idêntica, contagem de linhas das seções condicionais,
// arquivos danificados recusados com a linha certa e gravação que não estraga o antigo.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/ArquivoTexto.h"
#include "arquivos/Configuracoes.h"
#include "comum/PastaTemporaria.h"
#include "comum/Pastas.h"

using namespace tervo;
namespace fs = std::filesystem;

namespace {

// The size and the angles matter to the tests below. With three entries, position 3 is the first
// one refused in the damaged-file table, and the friction angles 30 and 20 decide which slopes
// RegrasQueCruzamSecoes accepts.
const std::vector<TSolo> solos = {TSolo{"Solo Padrão", "18,00", "30"}, TSolo{"Argila mole", "16,50", "20"},
                                  TSolo{"Areia", "19,00", "34"}};

// Raw bytes, with no change of encoding or line ends, so callers can compare files exactly. It
// uses EXPECT because ASSERT needs a void function; after a failed read the test goes on with
// whatever b holds.
std::string LerTudo(const fs::path& p) {
    std::string b;
    EXPECT_EQ(LerBytes(p.string(), b), "");
    return b;
}

fs::path PastaCasos() {
    return teste::PastaCasos();
}

// Pasta temporária apagada no fim do teste.
struct PastaTemporaria : teste::PastaTemporaria {
    PastaTemporaria() : teste::PastaTemporaria("arq") {}
};

// Linhas de um texto do arquivo, sem o CR LF.
std::vector<std::string> Linhas(const std::string& t) {
    // The final CR LF does not produce an extra element: a project of 96 terminated lines gives
    // exactly 96 strings, the last one being the empty line that closes the file.
    return DividirLinhas(t);
}

// Inverse of Linhas for CR LF text: the last line also gets its terminator, and an empty list
// gives an empty text, which the truncation test uses as its zero-line file.
std::string Juntar(const std::vector<std::string>& linhas) {
    std::string s;
    for (const auto& l : linhas)
        s += l + "\r\n";
    return s;
}

// Número de linhas de uma seção, do marcador até a linha vazia inclusive.
int LinhasDaSecao(const std::string& texto, const std::string& marcador) {
    // The marker must be the whole line. From there the first line of 55 hyphens, at index k,
    // closes the section, and k - i + 2 counts both ends plus the empty line after it. For OBRA
    // the marker is at 0 and the hyphens at 9, so the result is 9 - 0 + 2 = 11.
    const auto l = Linhas(texto);
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == marcador)
            for (size_t k = i; k + 1 < l.size(); ++k)
                if (l[k] == std::string(55, '-')) return static_cast<int>(k - i + 2);
    // Reached when the marker is absent or when no separator with a line after it follows. As -1
    // matches no expected count, the calling test fails instead of passing by accident.
    return -1;
}

// Um projeto com textos acentuados em todos os campos livres.
TProjeto ProjetoAcentuado() {
    TProjeto p;
    // Aggregate initialisation follows the declaration order of TObra, so reordering its fields
    // would move these texts to other fields without a compile error where the types agree.
    p.obra = TObra{"Galeria pré-moldada",
                   "Avenida São João",
                   "1.234",
                   "Açores",
                   "Florianópolis",
                   "SC",
                   "88000-000",
                   "Obra de verificação — fase 2 «ç»"};
    p.cliente.nome = "Construtora Ômega Ltda.";
    p.cliente.documento = "12.345.678/0001-90";
    p.cliente.email = "contato@omega.com.br";
    // The euro sign, the per mille sign and the curly quotes sit between 0x80 and 0x9F in
    // Windows-1252, where Latin-1 has control codes. They expose a conversion that handles only
    // the accented letters shared by both tables.
    p.cliente.observacao = "Preço € 1.000, ‰ e “aspas”";
    return p;
}

} // namespace

// ---------------------------------------------------------------------------------------

TEST(ArquivoProjeto, ExemplosReais_LidosEGravadosIdenticos) {
    // Compares whole files byte by byte, so a change in number format, line order, separator or
    // final empty line shows up here even if the fields still read back correctly.
    for (const char* nome :
         {"exemplo_veiculo_agua.tvo", "exemplo_secao_variavel.tvo", "exemplo_falha_cortante.tvo"}) {
        SCOPED_TRACE(nome);
        const std::string original = LerTudo(PastaCasos() / nome);
        // Uses the default soil list rather than the local one, so the examples must open with
        // nothing but the standard soil available.
        const TLeituraProjeto r = InterpretarProjeto(original, TProjeto{}, TConfiguracoes::SolosPadrao());
        ASSERT_TRUE(r.ok) << r.mensagem;
        // The positions go back in with the project because the RESULTADOS section stores them;
        // without them the text could not match the original.
        EXPECT_EQ(TextoProjeto(r.projeto, r.posicoes), original);
    }
}

// Pins the value of each field checked here. The round trip alone would not notice two fields
// swapped both on reading and on writing.
TEST(ArquivoProjeto, ExemploVariavel_CamposLidos) {
    const std::string t = LerTudo(PastaCasos() / "exemplo_secao_variavel.tvo");
    const TLeituraProjeto r = InterpretarProjeto(t, TProjeto{}, solos);
    ASSERT_TRUE(r.ok) << r.mensagem;
    const TProjeto& p = r.projeto;
    EXPECT_FALSE(p.secaoConstante);
    EXPECT_EQ(p.obra.cidade, "São José");
    EXPECT_EQ(p.obra.observacao, "Caso de verificação");
    // mh 20, hp 18, mv 10, hb 20; a seção em cm vem calculada na leitura.
    EXPECT_EQ(p.secao, (TGeometriaCm{350, 250, 20, 10, 18, 20}));
    EXPECT_EQ(p.comprimentoOpcao, TComprimento::m150);
    EXPECT_TRUE(p.terraplenagemInclinada);
    EXPECT_EQ(p.i, "20");
    // Posição 0: o solo padrão, com peso, ângulo, ka e ko da lista.
    EXPECT_EQ(p.solo, 0);
    // The file stores only the position of the soil; the name and the properties come from the
    // list given to the reader. For 30 degrees, (1 - sin) / (1 + sin) is 0.5 / 1.5 = 0.3333 and 1
    // - sin is 0.5, which agree with the ka and ko expected below.
    EXPECT_EQ(p.nomeSolo, "Solo Padrão");
    EXPECT_EQ(p.gamaS, "18,00");
    EXPECT_EQ(p.ka, "0,3333");
    EXPECT_EQ(p.ko, "0,5000");
    EXPECT_EQ(p.tipoSobrecarga, "DIS");
    EXPECT_EQ(p.q, "15,00");
    EXPECT_EQ(r.posicoes, (TPosicoesEscolhas{5, 5, 6, 6, 0, 0, 0, 0, 0, 0}));
}

// Cada variação das linhas condicionais volta idêntica, e os campos guardados também.
TEST(ArquivoProjeto, IdaEVolta_TodasAsVariantes) {
    // Each case starts from a default project and changes only what its option needs, so a failure
    // points at one conditional line.
    struct Caso {
        const char* nome;
        std::function<void(TProjeto&)> ajustar;
    };
    // A value set here must be one the file stores for the chosen option, or one the reader
    // derives again. That is why "modulo alta" also sets kr to the option's own text: the number
    // itself is not written for the fixed options.
    const std::vector<Caso> casos = {
        {"padrao", [](TProjeto&) {}},
        {"variavel, l=1,50",
         [](TProjeto& p) {
             // The four thicknesses differ from one another, so a swap of two lines in the
             // variable section cannot go unnoticed.
             p.secaoConstante = false, p.m = "20", p.h = "18", p.mv = "10", p.hb = "22";
             p.comprimentoOpcao = TComprimento::m150;
         }},
        {"variavel, l do usuario",
         [](TProjeto& p) {
             // A vertical haunch of zero is a valid value and has to survive the trip as "0", not
             // turn into a default.
             p.secaoConstante = false, p.mv = "0", p.hb = "16";
             p.comprimentoOpcao = TComprimento::usuario, p.l = "2,35";
         }},
        {"constante, l do usuario",
         [](TProjeto& p) { p.comprimentoOpcao = TComprimento::usuario, p.l = "1,50"; }},
        {"DIS", [](TProjeto& p) { p.tipoSobrecarga = "DIS", p.q = "12,50"; }},
        {"R30", [](TProjeto& p) { p.tipoSobrecarga = "R30", p.dv = "0,30"; }},
        {"R45 com aguas",
         [](TProjeto& p) { p.tipoSobrecarga = "R45", p.dv = "2,00", p.aguaInterna = p.aguaExterna = true; }},
        {"RET com aterro inclinado",
         [](TProjeto& p) { p.tipoSobrecarga = "RET", p.terraplenagemInclinada = true, p.i = "30"; }},
        {"R30 com aterro a 5",
         [](TProjeto& p) { p.tipoSobrecarga = "R30", p.terraplenagemInclinada = true, p.i = "5"; }},
        {"icamento inclinado",
         [](TProjeto& p) { p.icamentoInclinado = true, p.alfa = "60", p.pontosIcamento = 3; }},
        {"modulo do usuario",
         [](TProjeto& p) {
             // Both manual modes at once: kr gets its own extra line under CRITERIO, and Ec keeps
             // the typed value because the automatic calculation is off.
             p.krOpcao = TModuloReacao::usuario, p.kr = "0,0001", p.EcAutomatico = false, p.Ec = "30000,00";
         }},
        {"modulo alta", [](TProjeto& p) { p.krOpcao = TModuloReacao::alta, p.kr = "55,0000"; }},
        {"terceiro solo", [](TProjeto& p) { SelecionarSolo(p, solos, 3); }},
        {"elemento 5 e 30", [](TProjeto& p) { p.compMaxElemento = 5, p.precoConcreto = "1234,56"; }},
        {"acentos", [](TProjeto& p) { p = ProjetoAcentuado(); }},
    };
    // The first four entries are meshes and the other six are bars. -1 means nothing chosen, and
    // 10 is the highest mesh position accepted: the damaged-file table shows 11 refused. Bar
    // positions are not checked against any option list at this stage.
    const TPosicoesEscolhas pos = {0, 10, -1, 3, -1, 0, 2, 1, 5, -1};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TProjeto p;
        c.ajustar(p);
        // Guards the table itself: a case that broke a writing rule would make the later
        // comparisons meaningless, so it stops here.
        ASSERT_EQ(ConferirProjetoParaGravar(p), "");
        const std::string texto = TextoProjeto(p, pos);
        // The base is a default project and not p. A conditional field missing from the text would
        // therefore come back with its default and fail the comparison, instead of being filled in
        // silently from p.
        const TLeituraProjeto r = InterpretarProjeto(texto, TProjeto{}, solos);
        ASSERT_TRUE(r.ok) << r.mensagem;
        EXPECT_EQ(TextoProjeto(r.projeto, r.posicoes), texto);
        EXPECT_EQ(r.posicoes, pos);
        // Reading also fills the section in centimetres, which p does not have yet. The same
        // calculation is applied to a copy, so that the whole structures can be compared with no
        // field left out.
        TProjeto esperado = p;
        ASSERT_TRUE(CalcularGeometriaCm(esperado, esperado.secao));
        EXPECT_EQ(r.projeto, esperado);
    }
}

// The texts are UTF-8 in memory and Windows-1252 on disk. Checking the raw bytes before reading
// back matters, since a file written in UTF-8 by mistake could still survive a matching wrong
// read.
TEST(ArquivoProjeto, ArquivoEmDisco_IdaEVoltaComAcentosEmWindows1252) {
    PastaTemporaria pasta;
    const fs::path arq = pasta.caminho / "acentos.tvo";
    TProjeto p = ProjetoAcentuado();
    TEscolhas e;
    e.CTelFE.selecionado = 4;
    ASSERT_EQ(GravarProjeto(arq.string(), p, e), "");
    const std::string bytes = LerTudo(arq);
    // "Galeria pré-moldada" em Windows-1252: é = 0xE9; "€" = 0x80; "—" = 0x97.
    EXPECT_NE(bytes.find("Galeria pr\xE9-moldada\r\n"), std::string::npos);
    // The literal is split before "aspas" because a hexadecimal escape takes every hex digit that
    // follows: joined, \x93a would be read as one escape and not as the quote followed by the
    // letter a.
    EXPECT_NE(bytes.find("Pre\xE7o \x80 1.000, \x89 e \x93"
                         "aspas\x94\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("verifica\xE7\xE3o \x97 fase 2 \xAB\xE7\xBB\r\n"), std::string::npos);
    const TLeituraProjeto r = LerProjeto(arq.string(), TProjeto{}, solos);
    ASSERT_TRUE(r.ok) << r.mensagem;
    EXPECT_EQ(r.projeto.obra, p.obra);
    EXPECT_EQ(r.projeto.cliente, p.cliente);
    // The mesh chosen through TEscolhas comes back as the first of the ten positions, which ties
    // CTelFE to index 0.
    EXPECT_EQ(r.posicoes[0], 4);
}

TEST(ArquivoProjeto, ContagemDeLinhasDasSecoesCondicionais) {
    struct Caso {
        const char* secao;
        std::function<void(TProjeto&)> ajustar;
        int linhas;
    };
    // The file has no field names, so one line more or less shifts everything after it. GEOMETRIA
    // shows that the conditions add up: 9 lines at base, one more for a user length, three more
    // for a variable section, and 9 + 1 + 3 = 13 with both.
    const std::vector<Caso> casos = {
        {"GEOMETRIA", [](TProjeto&) {}, 9},
        {"GEOMETRIA", [](TProjeto& p) { p.comprimentoOpcao = TComprimento::m150; }, 9},
        {"GEOMETRIA", [](TProjeto& p) { p.comprimentoOpcao = TComprimento::usuario; }, 10},
        {"GEOMETRIA", [](TProjeto& p) { p.secaoConstante = false; }, 12},
        {"GEOMETRIA",
         [](TProjeto& p) { p.secaoConstante = false, p.comprimentoOpcao = TComprimento::usuario; }, 13},
        {"SOBRECARGA", [](TProjeto&) {}, 6},
        {"SOBRECARGA", [](TProjeto& p) { p.tipoSobrecarga = "DIS"; }, 7},
        {"SOBRECARGA", [](TProjeto& p) { p.tipoSobrecarga = "R30"; }, 7},
        {"SOBRECARGA", [](TProjeto& p) { p.tipoSobrecarga = "R45"; }, 7},
        {"SOBRECARGA", [](TProjeto& p) { p.tipoSobrecarga = "RET"; }, 7},
        {"SOLO", [](TProjeto&) {}, 5},
        {"SOLO", [](TProjeto& p) { p.terraplenagemInclinada = true; }, 6},
        {"ICAMENTO", [](TProjeto&) {}, 7},
        {"ICAMENTO", [](TProjeto& p) { p.icamentoInclinado = true; }, 8},
        {"CRITERIO", [](TProjeto&) {}, 21},
        {"CRITERIO", [](TProjeto& p) { p.krOpcao = TModuloReacao::usuario; }, 22},
        {"OBRA", [](TProjeto&) {}, 11},
        {"CLIENTE", [](TProjeto&) {}, 15},
        {"RESULTADOS", [](TProjeto&) {}, 13},
        {"CUSTO", [](TProjeto&) {}, 7},
    };
    for (const Caso& c : casos) {
        TProjeto p;
        c.ajustar(p);
        // TextoProjeto does not validate, so the projects here need only the option that changes
        // the count, not consistent values for the rest.
        const std::string t = TextoProjeto(p, TPosicoesEscolhas{});
        EXPECT_EQ(LinhasDaSecao(t, c.secao), c.linhas) << c.secao;
        // O arquivo termina com o separador e uma linha vazia.
        EXPECT_EQ(t.substr(t.size() - 59), std::string(55, '-') + "\r\n\r\n");
    }
}

// Observações de várias linhas ocupam uma linha; as de uma linha saem como estão.
TEST(ArquivoProjeto, ObservacaoComQuebrasNumaLinhaSo) {
    // A vertical tab stands for each line break inside the file, so the section keeps its 11 lines
    // whatever the user types. On reading it becomes a plain LF, which means that an original CR
    // LF comes back as LF; a tab is kept as it is.
    TProjeto p;
    p.obra.observacao = "primeira linha\nsegunda\r\nterceira";
    p.cliente.observacao = "sem quebra, com\ttabulação";
    const std::string t = TextoProjeto(p, TPosicoesEscolhas{});
    EXPECT_EQ(LinhasDaSecao(t, "OBRA"), 11);
    EXPECT_NE(t.find("primeira linha\vsegunda\vterceira\r\n"), std::string::npos);
    EXPECT_NE(t.find("sem quebra, com\ttabula\xE7\xE3o\r\n"), std::string::npos);
    const TLeituraProjeto r = InterpretarProjeto(t, TProjeto{}, solos);
    ASSERT_TRUE(r.ok) << r.mensagem;
    EXPECT_EQ(r.projeto.obra.observacao, "primeira linha\nsegunda\nterceira");
    EXPECT_EQ(r.projeto.cliente.observacao, p.cliente.observacao);
}

// Campos que o arquivo não guarda ficam com os do projeto base (os diálogos os mantêm).
TEST(ArquivoProjeto, CamposNaoGuardadosVemDoProjetoBase) {
    // These values differ from the defaults, so finding them after the read proves that they came
    // from the base.
    TProjeto base;
    base.dv = "3,25", base.q = "7,00", base.alfa = "50", base.i = "12", base.l = "4,00", base.mv = "25",
    base.hb = "30";
    // A default project writes none of these fields: its load type, slope, lifting, length and
    // section options do not ask for them. The reader must then leave what the base holds.
    const TLeituraProjeto r = InterpretarProjeto(TextoProjeto(TProjeto{}, TPosicoesEscolhas{}), base, solos);
    ASSERT_TRUE(r.ok) << r.mensagem;
    EXPECT_EQ(r.projeto.dv, "3,25");
    EXPECT_EQ(r.projeto.q, "7,00");
    EXPECT_EQ(r.projeto.alfa, "50");
    EXPECT_EQ(r.projeto.i, "12");
    EXPECT_EQ(r.projeto.l, "4,00");
    EXPECT_EQ(r.projeto.mv, "25");
    // Seção constante: a seção em cm usa m e h, não os mv e hb guardados no diálogo.
    EXPECT_EQ(r.projeto.secao, (TGeometriaCm{300, 200, 15, 15, 15, 15}));
    // Opções fixas do módulo de reação escrevem o próprio texto.
    TProjeto alta;
    alta.krOpcao = TModuloReacao::media;
    // Contrast with the fields above: kr is also absent from the file for a fixed option, but it
    // is not inherited. The 99,0000 of the base has to give way to the 25,0000 that belongs to
    // TModuloReacao::media.
    base.kr = "99,0000";
    EXPECT_EQ(InterpretarProjeto(TextoProjeto(alta, TPosicoesEscolhas{}), base, solos).projeto.kr, "25,0000");
}

// Cada dano: a linha trocada (1-based) pelo texto, a linha relatada e um trecho da mensagem.
TEST(ArquivoProjeto, ArquivosDanificadosRecusadosComLinhaEMotivo) {
    TProjeto p;
    p.tipoSobrecarga = "R30";
    p.comprimentoOpcao = TComprimento::usuario;
    const std::vector<std::string> boas = Linhas(TextoProjeto(p, TPosicoesEscolhas{}));
    // Linhas do arquivo: OBRA 1-11, CLIENTE 12-26, GEOMETRIA 27-36 (bl 29, hl 30, m 31,
    // h 32, código 33, l 34), SOLO 37-41 (código 38, posição 39), SOBRECARGA 42-48
    // (tipo 45, dv 46), ICAMENTO 49-55, CRITERIO 56-76 (elemento 74), RESULTADOS 77-89,
    // CUSTO 90-96.
    ASSERT_EQ(boas[28], "3,00");
    ASSERT_EQ(boas[45], "1,00");
    ASSERT_EQ(boas[73], "10");
    ASSERT_EQ(boas.size(), 96u);
    struct Dano {
        int linha;
        const char* texto;
        int linhaRelatada;
        const char* trecho;
    };
    const std::vector<Dano> danos = {
        {1, "OBRAS", 1, "a palavra OBRA"},
        {29, "três", 29, "largura livre bl"},
        {29, "", 29, "largura livre bl"},
        {29, "4,51", 29, "A Largura livre deverá ser menor ou igual a 4,50 m."},
        {30, "4,01", 30, "A Altura livre deverá ser menor ou igual a 4,00 m."},
        {31, "150", 29, "duas vezes a Mísula."},
        {31, "-1", 31, "não negativo"},
        // O campo do diálogo não mostraria o sinal nem a vírgula: o projeto abriria com outro
        // número ("-1,50" como 1,50, "15,5" como 155).
        {30, "-1,50", 30, "número não negativo"},
        {31, "15,5", 31, "número inteiro não negativo"},
        {32, "-15", 32, "não negativo"},
        {32, "14", 32, "A espessura deverá ser maior ou igual a 15 cm."},
        {28, "X", 28, "\"S\" ou \"N\""},
        {33, "4", 33, "comprimento da peça"},
        {34, "1,49", 34, "O comprimento do canal deverá ser maior do que 1,50 m."},
        {38, "X", 38, "\"H\" ou \"I\""},
        {39, "3", 39, "posição do solo"},
        {39, "-1", 39, "posição do solo"},
        {39, "0,5", 39, "posição do solo"},
        {43, "s", 43, "água interna"},
        {45, "R60", 45, "tipo de sobrecarga"},
        {46, "0,29", 46, "maior ou igual a 0,30 m."},
        {50, "X", 50, "içamento"},
        {51, "9,99", 51, "A resistencia do concreto deverá ser maior ou igual a 10,00 MPa."},
        {52, "0,99", 52, "O coeficiente de impacto deverá ser maior ou igual a 1,00."},
        {53, "4", 53, "pontos de içamento"},
        {57, "14,99", 57, "maior ou igual a 15,00 MPa."},
        {60, "sim", 60, "cálculo automático"},
        {61, "0", 61, "Módulo de Deformação Longitudinal deverá ser maior que zero."},
        {62, "5", 62, "módulo de reação"},
        {65, "0,99", 65, "O coeficiente de ponderação do concreto deverá ser maior ou igual a 1,00."},
        {73, "abc", 73, "abertura máxima"},
        {74, "4", 74, "elemento"},
        {74, "31", 74, "elemento"},
        {75, "x", 75, "55 hífens"},
        {77, "", 77, "RESULTADOS"},
        {78, "11", 78, "tela CTelFE"},
        {82, "-2", 82, "barras CBarFE"},
        {91, "0,00", 91, "O preço do aço CA 60 deverá ser maior que zero."},
        {94, "0", 94, "O número de unidades deverá ser maior que zero."},
        {96, "texto", 96, "linha vazia"},
    };
    for (const Dano& d : danos) {
        SCOPED_TRACE(std::to_string(d.linha) + " = \"" + d.texto + "\"");
        auto l = boas;
        l[static_cast<size_t>(d.linha - 1)] = d.texto;
        const TLeituraProjeto r = InterpretarProjeto(Juntar(l), p, solos);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.linha, d.linhaRelatada);
        EXPECT_NE(r.mensagem.find("Linha " + std::to_string(d.linhaRelatada) + ":"), std::string::npos)
            << r.mensagem;
        EXPECT_NE(r.mensagem.find(d.trecho), std::string::npos) << r.mensagem;
    }
}

// Rules that depend on fields from different places in the file, so no single line is wrong in
// itself. Each limit is probed from both sides where it matters, with accepted cases next to the
// refused ones.
TEST(ArquivoProjeto, RegrasQueCruzamSecoes) {
    struct Caso {
        const char* nome;
        std::function<void(TProjeto&)> ajustar;
        const char* trecho; // "" quando o arquivo deve ser aceito
    };
    // A slope equal to the friction angle passes and one degree more fails: 30 and 31 for the
    // first soil. The 21 is refused only because the second soil has 20. The limit of 5 degrees
    // applies to classes 30 and 45, so 6 fails with R45 and passes with RET.
    const std::vector<Caso> casos = {
        {"inclinação acima do atrito", [](TProjeto& p) { p.terraplenagemInclinada = true, p.i = "31"; },
         "não pode ser maior que o ângulo de atrito"},
        {"inclinação igual ao atrito", [](TProjeto& p) { p.terraplenagemInclinada = true, p.i = "30"; }, ""},
        {"inclinação acima do atrito do segundo solo",
         [](TProjeto& p) { SelecionarSolo(p, solos, 2), p.terraplenagemInclinada = true, p.i = "21"; },
         "ângulo de atrito"},
        {"inclinação zero", [](TProjeto& p) { p.terraplenagemInclinada = true, p.i = std::string("0"); },
         "igual a zero"},
        {"classe 45 com 6",
         [](TProjeto& p) { p.tipoSobrecarga = "R45", p.terraplenagemInclinada = true, p.i = "6"; },
         "classe 30 ou 45"},
        {"eixo triplo com 6",
         [](TProjeto& p) { p.tipoSobrecarga = "RET", p.terraplenagemInclinada = true, p.i = "6"; }, ""},
        {"variável sem base", [](TProjeto& p) { p.secaoConstante = false, p.hb = "14"; },
         "espessura da base"},
        {"variável mísula vertical", [](TProjeto& p) { p.secaoConstante = false, p.mv = "200"; },
         "Mísula vertical"},
        {"carga distribuída zero", [](TProjeto& p) { p.tipoSobrecarga = "DIS", p.q = "0,00"; },
         "maior que zero"},
        {"largura 4,50", [](TProjeto& p) { p.bl = "4,50", p.hl = "4,00"; }, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TProjeto p;
        c.ajustar(p);
        // Works because the writer accepts inconsistent projects and leaves the refusal to the
        // reader; a check added to TextoProjeto would break this test.
        const TLeituraProjeto r = InterpretarProjeto(TextoProjeto(p, TPosicoesEscolhas{}), TProjeto{}, solos);
        // Tests for the terminating null, that is, an empty trecho, which marks the cases that
        // must be accepted.
        if (*c.trecho == 0) {
            EXPECT_TRUE(r.ok) << r.mensagem;
        } else {
            EXPECT_FALSE(r.ok);
            EXPECT_NE(r.mensagem.find(c.trecho), std::string::npos) << r.mensagem;
        }
    }
}

TEST(ArquivoProjeto, ArquivoQueTerminaAntesOuSobra) {
    const std::vector<std::string> boas = Linhas(TextoProjeto(TProjeto{}, TPosicoesEscolhas{}));
    // The reported line is the first one missing: with 30 lines present it is 31. The last value
    // drops only the final empty line, which proves that this line is required.
    for (const size_t n : {size_t{0}, size_t{5}, size_t{30}, boas.size() - 1}) {
        SCOPED_TRACE(n);
        const TLeituraProjeto r = InterpretarProjeto(
            Juntar({boas.begin(), boas.begin() + static_cast<long>(n)}), TProjeto{}, solos);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.linha, static_cast<int>(n) + 1);
        EXPECT_NE(r.mensagem.find("terminou antes do esperado"), std::string::npos) << r.mensagem;
    }
    // Uma linha a mais no meio desloca tudo: recusada onde a estrutura deixa de bater.
    auto l = boas;
    l.insert(l.begin() + 3, "linha extra");
    EXPECT_EQ(InterpretarProjeto(Juntar(l), TProjeto{}, solos).linha, 10);
    // Texto depois da última seção.
    l = boas;
    l.push_back("lixo");
    EXPECT_FALSE(InterpretarProjeto(Juntar(l), TProjeto{}, solos).ok);
    // Linhas vazias no fim e quebras só LF são toleradas.
    l = boas;
    l.push_back("");
    EXPECT_TRUE(InterpretarProjeto(Juntar(l), TProjeto{}, solos).ok);
    std::string soLf;
    for (const auto& x : boas)
        soLf += x + "\n";
    EXPECT_TRUE(InterpretarProjeto(soLf, TProjeto{}, solos).ok);
    // Sem lista de solos não há o que selecionar.
    EXPECT_FALSE(InterpretarProjeto(Juntar(boas), TProjeto{}, {}).ok);
}

TEST(ArquivoProjeto, GravarRecusaCaractereForaDeWindows1252) {
    PastaTemporaria pasta;
    const fs::path arq = pasta.caminho / "p.tvo";
    // A valid file is written first, so that each refusal below can also show that it left the
    // existing bytes alone.
    ASSERT_EQ(GravarProjeto(arq.string(), TProjeto{}, TEscolhas{}), "");
    const std::string antes = LerTudo(arq);
    struct Caso {
        std::function<void(TProjeto&)> ajustar;
        const char* campo;
    };
    // Besides characters with no Windows-1252 code, the table covers line breaks in single-line
    // fields, which would shift the positions after them, and a typed vertical tab, which would
    // come back as a line break since the file uses it for that.
    const std::vector<Caso> casos = {
        {[](TProjeto& p) { p.obra.cidade = "Kraków → Łódź"; }, "Cidade (obra)"},
        {[](TProjeto& p) { p.cliente.observacao = "ok\nmas ✓ não"; }, "Observação (cliente)"},
        {[](TProjeto& p) { p.cliente.nome = "duas\nlinhas"; }, "Nome (cliente)"},
        {[](TProjeto& p) { p.bl = "3,00\r"; }, "bl"},
        {[](TProjeto& p) { p.obra.observacao = "com \v controle"; }, "Observação (obra)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        TProjeto p;
        c.ajustar(p);
        const std::string m = GravarProjeto(arq.string(), p, TEscolhas{});
        EXPECT_NE(m.find(std::string("\"") + c.campo + "\""), std::string::npos) << m;
        EXPECT_EQ(LerTudo(arq), antes);
    }
    // O caractere recusado aparece na mensagem para o usuário achá-lo.
    TProjeto p;
    p.obra.cidade = "Kraków → Łódź";
    // The accented o of the first word does exist in Windows-1252, so the arrow is the first
    // character that cannot be written, and it is the one quoted.
    EXPECT_NE(GravarProjeto(arq.string(), p, TEscolhas{}).find("\"→\""), std::string::npos);
}

// Uma gravação que falha no meio (aqui, o limite de tamanho de arquivo do processo)
// deixa o arquivo antigo inteiro e nenhum temporário na pasta.
TEST(ArquivoProjeto, GravacaoInterrompidaDeixaOArquivoAntigo) {
    PastaTemporaria pasta;
    const fs::path arq = pasta.caminho / "obra.tvo";
    TProjeto antigo;
    antigo.obra.servicos = "versão antiga";
    ASSERT_EQ(GravarProjeto(arq.string(), antigo, TEscolhas{}), "");
    const std::string antes = LerTudo(arq);

    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    // Going over the size limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error and GravarProjeto can handle it.
    auto sinal = signal(SIGXFSZ, SIG_IGN);
    rlimit curto = original;
    // Far below any project, since nine separators of 57 bytes already take 513. Only the soft
    // limit is lowered, so the process can raise it again without privileges.
    curto.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &curto), 0);
    TProjeto novo;
    novo.obra.servicos = "versão nova";
    const std::string m = GravarProjeto(arq.string(), novo, TEscolhas{});
    // Restored before the checks, because the limit applies to the whole process and would also
    // cut other files written by the test run. For the same reason no ASSERT stands between
    // lowering and restoring it.
    setrlimit(RLIMIT_FSIZE, &original);
    signal(SIGXFSZ, sinal);

    EXPECT_NE(m.find("Não foi possível gravar"), std::string::npos) << m;
    EXPECT_NE(m.find("O arquivo anterior não foi alterado."), std::string::npos) << m;
    EXPECT_EQ(LerTudo(arq), antes);
    // Exactly one entry left: the old file, with no temporary beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho), fs::directory_iterator{}), 1);
}

TEST(ArquivoProjeto, GravarEmPastaInexistenteOuAbrirAusente) {
    PastaTemporaria pasta;
    const std::string m =
        GravarProjeto((pasta.caminho / "nao" / "existe.tvo").string(), TProjeto{}, TEscolhas{});
    // The message must name the folder that is missing, not just the file, so the user knows what
    // to create.
    EXPECT_NE(m.find(": a pasta \"" + (pasta.caminho / "nao").string() + "\" não existe."), std::string::npos)
        << m;
    const TLeituraProjeto r = LerProjeto((pasta.caminho / "ausente.tvo").string(), TProjeto{}, solos);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.mensagem.find("ausente.tvo"), std::string::npos) << r.mensagem;
    // Gravar por cima de uma pasta falha sem apagá-la.
    fs::create_directory(pasta.caminho / "pasta.tvo");
    // The target exists but is a directory, so replacing it has to fail, and the failure path must
    // not remove it.
    EXPECT_NE(GravarProjeto((pasta.caminho / "pasta.tvo").string(), TProjeto{}, TEscolhas{}), "");
    EXPECT_TRUE(fs::is_directory(pasta.caminho / "pasta.tvo"));
}

TEST(ArquivoProjeto, PosicoesDasEscolhas_AplicadasEConferidas) {
    TEscolhas e;
    // The option lists must be filled before the bar positions are applied, because those are
    // checked against the size of each list. CBarFE gets two options, CBarQI one and CBarBE three;
    // the other three stay empty and admit only -1.
    e.CBarFE.opcoes = {"a", "b"};
    e.CBarQI.opcoes = {"x"};
    e.CBarBE.opcoes = {"y", "z", "w"};
    TPosicoesEscolhas pos = {1, 2, 3, 4, 1, -1, 2, -1, -1, 0};
    // Meshes and bars are applied in separate calls: the mesh call needs no option list and
    // returns no message, so it can run before the bars have any options. Index 3 holds 4, which
    // reaches CTelBI.
    AplicarPosicoesTelas(pos, e);
    EXPECT_EQ(e.CTelBI.selecionado, 4);
    EXPECT_EQ(AplicarPosicoesBarras(pos, e), "");
    EXPECT_EQ(e.CBarFE.texto(), "b");
    EXPECT_EQ(e.CBarBE.texto(), "w");
    EXPECT_EQ(e.CBarQI.texto(), "x");
    EXPECT_EQ(PosicoesDe(e), pos);

    // Fora das opções: mensagem com a lista, e nenhuma das seis muda.
    const TEscolhas antes = e;
    // One step outside each list: index 2 of the two in CBarFE, index 1 of the single one in
    // CBarQI, -2 below the "none" value, and 0 on the empty list at index 5. Comparing all of e
    // shows that valid positions are not applied before the bad one is found.
    for (const auto& [k, v] : std::vector<std::pair<size_t, int>>{{4, 2}, {9, 1}, {6, -2}, {5, 0}}) {
        TPosicoesEscolhas ruim = pos;
        ruim[k] = v;
        const std::string m = AplicarPosicoesBarras(ruim, e);
        EXPECT_NE(m, "") << k;
        EXPECT_EQ(e, antes);
    }
    pos[8] = 0;
    EXPECT_NE(AplicarPosicoesBarras(pos, e).find("CBarQE"), std::string::npos);
}

// ---------------------------------------------------------------------------------------
// A seção ADICIONAIS (critérios da verificação complementar e o que vier depois deles).

// Todos os adicionais no padrão: o arquivo de antes da seção, byte a byte (os exemplos
// acima já conferem os três de verdade); fora do padrão, a seção com só os que diferem, e
// a volta igual.
TEST(ArquivoProjeto, Adicionais_SoOsForaDoPadraoEAVoltaIgual) {
    const std::string semSecao = TextoProjeto(TProjeto{}, TPosicoesEscolhas{});
    EXPECT_EQ(semSecao.find("ADICIONAIS"), std::string::npos);
    const size_t n = Linhas(semSecao).size(); // 94: sem veículo nem comprimento do usuário
    ASSERT_EQ(n, 94u);

    TProjeto p = ProjetoAcentuado();
    p.normaCaa = "IV";
    p.normaDeltaC = "5";
    p.normaSuperficieFio = "nervurado";
    p.normaPsi1Carga = "0,70";
    p.normaPsi1Agua = "0,30";
    const std::string texto = TextoProjeto(p, TPosicoesEscolhas{});
    const auto l = Linhas(texto);
    ASSERT_EQ(l.size(), n + 8);
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + static_cast<long>(n)),
              Linhas(TextoProjeto(ProjetoAcentuado(), TPosicoesEscolhas{})));
    EXPECT_EQ(l[n], "ADICIONAIS");
    EXPECT_EQ(l[n + 1], "norma.psi1Carga=0,70");
    EXPECT_EQ(l[n + 2], "norma.psi1Agua=0,30");
    EXPECT_EQ(l[n + 3], "norma.superficieFio=nervurado");
    EXPECT_EQ(l[n + 4], "norma.caa=IV");
    EXPECT_EQ(l[n + 5], "norma.deltaC=5");
    EXPECT_EQ(l[n + 6], std::string(55, '-'));
    EXPECT_EQ(l[n + 7], "");
    const TLeituraProjeto r = InterpretarProjeto(texto, TProjeto{}, solos);
    ASSERT_TRUE(r.ok) << r.mensagem;
    EXPECT_EQ(r.projeto.normaCaa, "IV");
    EXPECT_EQ(r.projeto.normaDeltaC, "5");
    EXPECT_EQ(r.projeto.normaSuperficieFio, "nervurado");
    EXPECT_EQ(r.projeto.normaPsi1Carga, "0,70");
    EXPECT_EQ(r.projeto.normaPsi1Agua, "0,30");
    EXPECT_EQ(TextoProjeto(r.projeto, r.posicoes), texto);

    // Um só fora do padrão: só ele na seção; a ordem das linhas no arquivo é livre.
    TProjeto um;
    um.normaCaa = "III";
    const auto l1 = Linhas(TextoProjeto(um, TPosicoesEscolhas{}));
    ASSERT_EQ(l1.size(), n + 4);
    EXPECT_EQ(l1[n + 1], "norma.caa=III");
    auto trocada = l;
    std::swap(trocada[n + 1], trocada[n + 5]);
    const TLeituraProjeto rt = InterpretarProjeto(Juntar(trocada), TProjeto{}, solos);
    ASSERT_TRUE(rt.ok) << rt.mensagem;
    EXPECT_EQ(rt.projeto, r.projeto);
}

// O passo dos espaçamentos da prancha viaja na seção quando é meio cm; outro valor é recusado.
TEST(ArquivoProjeto, Adicionais_PassoDaPrancha) {
    TProjeto p;
    p.desenhoPasso = "0,5";
    const std::string texto = TextoProjeto(p, TPosicoesEscolhas{});
    EXPECT_NE(texto.find("ADICIONAIS\r\ndesenho.passoEspacamento=0,5\r\n"), std::string::npos);
    const TLeituraProjeto r = InterpretarProjeto(texto, TProjeto{}, solos);
    ASSERT_TRUE(r.ok) << r.mensagem;
    EXPECT_EQ(r.projeto.desenhoPasso, "0,5");
    std::string ruim = texto;
    ruim.replace(ruim.find("passoEspacamento=0,5"), 20, "passoEspacamento=2");
    const TLeituraProjeto r2 = InterpretarProjeto(ruim, TProjeto{}, solos);
    EXPECT_FALSE(r2.ok);
    EXPECT_NE(r2.mensagem.find("\"1\" ou \"0,5\" (cm)"), std::string::npos) << r2.mensagem;
}

// Um arquivo antigo (sem a seção) lê os padrões, mesmo com o projeto aberto fora deles.
TEST(ArquivoProjeto, Adicionais_ArquivoAntigoLeOsPadroes) {
    TProjeto aberto;
    aberto.normaCaa = "IV";
    aberto.normaDeltaC = "5";
    aberto.normaSuperficieFio = "liso";
    aberto.normaPsi1Carga = "0,10";
    aberto.normaPsi1Agua = "0,20";
    const std::string antigo = LerTudo(PastaCasos() / "exemplo_veiculo_agua.tvo");
    const TLeituraProjeto r = InterpretarProjeto(antigo, aberto, TConfiguracoes::SolosPadrao());
    ASSERT_TRUE(r.ok) << r.mensagem;
    const TProjeto padrao;
    EXPECT_EQ(r.projeto.normaCaa, padrao.normaCaa);
    EXPECT_EQ(r.projeto.normaDeltaC, padrao.normaDeltaC);
    EXPECT_EQ(r.projeto.normaSuperficieFio, "entalhado");
    EXPECT_EQ(r.projeto.normaPsi1Carga, "0,50");
    EXPECT_EQ(r.projeto.normaPsi1Agua, "1,00");
    EXPECT_EQ(TextoProjeto(r.projeto, r.posicoes), antigo);
}

// Cada dano na seção: a linha relatada e um trecho da mensagem.
TEST(ArquivoProjeto, Adicionais_DanosRecusadosComLinhaEEsperado) {
    TProjeto p;
    p.normaCaa = "III";
    p.normaDeltaC = "5";
    const std::vector<std::string> boas = Linhas(TextoProjeto(p, TPosicoesEscolhas{}));
    // CUSTO termina na 94; ADICIONAIS 95, caa 96, deltaC 97, hífens 98, vazia 99.
    ASSERT_EQ(boas.size(), 99u);
    ASSERT_EQ(boas[94], "ADICIONAIS");
    struct Dano {
        int linha;
        const char* texto;
        int linhaRelatada;
        const char* trecho;
    };
    const std::vector<Dano> danos = {
        {96, "norma.caa", 96, "nome=valor"},
        {96, "=III", 96, "nome=valor"},
        {96, "norma.caa=V", 96, "\"I\", \"II\", \"III\" ou \"IV\" em norma.caa"},
        {96, "norma.caa=", 96, "norma.caa"},
        {96, "norma.nova=1", 96, "não é conhecido"},
        {97, "norma.caa=II", 97, "já apareceu na linha 96"},
        {97, "norma.deltaC=25", 97, "de 0 a 20"},
        {97, "norma.deltaC=5 mm", 97, "de 0 a 20"},
        {97, "norma.deltaC=-1", 97, "de 0 a 20"},
        {97, "norma.superficieFio=Nervurado", 97, "\"nervurado\", \"entalhado\" ou \"liso\""},
        {97, "norma.psi1Carga=1,01", 97, "de 0 a 1"},
        {97, "norma.psi1Agua=x", 97, "de 0 a 1"},
        {98, "norma.psi1Agua=0,5", 99, "55 hífens"},
        {99, "lixo", 99, "linha vazia depois da seção ADICIONAIS"},
    };
    for (const Dano& d : danos) {
        SCOPED_TRACE(std::to_string(d.linha) + " = \"" + d.texto + "\"");
        auto l = boas;
        l[static_cast<size_t>(d.linha - 1)] = d.texto;
        const TLeituraProjeto r = InterpretarProjeto(Juntar(l), p, solos);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.linha, d.linhaRelatada);
        EXPECT_NE(r.mensagem.find("Linha " + std::to_string(d.linhaRelatada) + ":"), std::string::npos)
            << r.mensagem;
        EXPECT_NE(r.mensagem.find(d.trecho), std::string::npos) << r.mensagem;
    }
    // Limites aceitos e texto depois da seção recusado com o nome dela.
    for (const char* bom : {"norma.deltaC=0", "norma.deltaC=20", "norma.deltaC=7,5", "norma.psi1Carga=0"}) {
        auto l = boas;
        l[96] = bom;
        EXPECT_TRUE(InterpretarProjeto(Juntar(l), p, solos).ok) << bom;
    }
    auto l = boas;
    l.push_back("lixo");
    const TLeituraProjeto r = InterpretarProjeto(Juntar(l), p, solos);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.mensagem.find("depois da seção ADICIONAIS"), std::string::npos) << r.mensagem;
    // Um campo com quebra de linha não vai para o arquivo.
    TProjeto quebrado;
    quebrado.normaCaa = "II\r\nIII";
    EXPECT_NE(ConferirProjetoParaGravar(quebrado).find("norma.caa"), std::string::npos);
}

// O solo vai por inteiro na seção ADICIONAIS: o arquivo abre igual depois de o solo sair
// da lista ou numa máquina com outra lista, e quem abre sabe quando a lista difere. O solo
// padrão na primeira posição não escreve nada (o arquivo de antes, byte a byte).
TEST(ArquivoProjeto, SoloGuardadoNoArquivoValeSobreAPosicao) {
    EXPECT_EQ(TextoProjeto(TProjeto{}, TPosicoesEscolhas{}).find("solo."), std::string::npos);
    TProjeto p;
    SelecionarSolo(p, solos, 3); // "Areia", 19,00 kN/m³, 34°
    const std::string texto = TextoProjeto(p, TPosicoesEscolhas{});
    const auto l = Linhas(texto);
    ASSERT_EQ(l.size(), 94u + 6);
    EXPECT_EQ(l[94], "ADICIONAIS");
    EXPECT_EQ(l[95], "solo.nome=Areia");
    EXPECT_EQ(l[96], "solo.peso=19,00");
    EXPECT_EQ(l[97], "solo.atrito=34");

    // A mesma lista: a posição e o solo de sempre, sem aviso, e volta igual.
    const TLeituraProjeto mesma = InterpretarProjeto(texto, TProjeto{}, solos);
    ASSERT_TRUE(mesma.ok) << mesma.mensagem;
    EXPECT_EQ(mesma.projeto.solo, 2);
    EXPECT_TRUE(mesma.avisoSolo.empty());
    EXPECT_FALSE(mesma.soloForaDaLista);
    EXPECT_EQ(TextoProjeto(mesma.projeto, mesma.posicoes), texto);

    // A Areia numa outra posição: a posição segue o solo, não o número guardado.
    const std::vector<TSolo> outraOrdem = {solos[0], solos[2], solos[1]};
    const TLeituraProjeto reordenada = InterpretarProjeto(texto, TProjeto{}, outraOrdem);
    ASSERT_TRUE(reordenada.ok) << reordenada.mensagem;
    EXPECT_EQ(reordenada.projeto.solo, 1);
    EXPECT_EQ(reordenada.projeto.fi, "34");
    EXPECT_TRUE(reordenada.avisoSolo.empty());

    // Removida (antes: "inteiro de 0 a 1"): abre com o solo guardado e avisa.
    const std::vector<TSolo> semAreia = {solos[0], solos[1]};
    const TLeituraProjeto removida = InterpretarProjeto(texto, TProjeto{}, semAreia);
    ASSERT_TRUE(removida.ok) << removida.mensagem;
    EXPECT_EQ(removida.projeto.nomeSolo, "Areia");
    EXPECT_EQ(removida.projeto.gamaS, "19,00");
    EXPECT_EQ(removida.projeto.fi, "34");
    EXPECT_EQ(removida.projeto.ka, KaRankineTexto(34));
    EXPECT_EQ(removida.projeto.solo, 2);
    ASSERT_TRUE(removida.soloForaDaLista);
    EXPECT_TRUE(*removida.soloForaDaLista == solos[2]);
    EXPECT_NE(removida.avisoSolo.find("não está na lista de solos desta máquina"), std::string::npos);

    // Na máquina de um colega a posição 2 é outro solo, e uma "Areia" diferente: nunca se
    // toma outro solo em silêncio.
    const std::vector<TSolo> colega = {solos[0], TSolo{"Areia", "18,00", "30"},
                                       TSolo{"Silte", "17,00", "26"}};
    const TLeituraProjeto outra = InterpretarProjeto(texto, TProjeto{}, colega);
    ASSERT_TRUE(outra.ok) << outra.mensagem;
    EXPECT_EQ(outra.projeto.fi, "34");
    EXPECT_EQ(outra.projeto.solo, 3);
    EXPECT_NE(outra.avisoSolo.find("difere do guardado no projeto"), std::string::npos) << outra.avisoSolo;

    // Um arquivo de antes (sem a seção) com a posição fora da lista continua recusado na
    // linha da posição; os três nomes vêm juntos; os valores seguem as regras do diálogo.
    auto antigo = l;
    antigo.resize(94);
    const TLeituraProjeto r1 = InterpretarProjeto(Juntar(antigo), TProjeto{}, semAreia);
    EXPECT_FALSE(r1.ok);
    EXPECT_EQ(r1.linha, 38); // SOLO 36-40 sem o comprimento do usuário: a posição na 38
    EXPECT_NE(r1.mensagem.find("posição do solo"), std::string::npos) << r1.mensagem;
    struct Dano {
        int linha;
        const char* texto;
        int linhaRelatada;
        const char* trecho;
    };
    const std::vector<Dano> danos = {
        {97, "norma.caa=III", 95, "solo.nome, solo.peso e solo.atrito juntos"},
        {98, "solo.atrito=28,5", 98, "inteiro de 1 a 89"},
        {98, "solo.atrito=90", 98, "inteiro de 1 a 89"},
        {97, "solo.peso=0", 97, "maior que zero"},
        {96, "solo.nome=", 96, "o nome do solo"},
    };
    for (const Dano& d : danos) {
        SCOPED_TRACE(std::to_string(d.linha) + " = \"" + d.texto + "\"");
        auto m = l;
        m[static_cast<size_t>(d.linha - 1)] = d.texto;
        const TLeituraProjeto r = InterpretarProjeto(Juntar(m), TProjeto{}, semAreia);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.linha, d.linhaRelatada);
        EXPECT_NE(r.mensagem.find(d.trecho), std::string::npos) << r.mensagem;
    }
}

// Um arquivo de projeto tem no máximo 1 MiB e cada linha no máximo 4 096 bytes. Antes, 16 MiB
// de linhas em branco viravam 16 milhões de textos vazios (555 MB de pico, medido com
// /usr/bin/time -v) antes de a primeira linha ser recusada; a memória é conferida pelo pico
// do processo (getrusage), que não pode subir mais do que o próprio texto lido.
TEST(ArquivoProjeto, TetosDoArquivoEDaLinhaRecusadosSemTomarMemoria) {
    const auto solos = TConfiguracoes::SolosPadrao();
    const std::string valido = TextoProjeto(TProjeto{}, TPosicoesEscolhas{});
    ASSERT_TRUE(InterpretarProjeto(valido, TProjeto{}, solos).ok);

    std::string branco(16u << 20, '\n');
    rusage antes{};
    getrusage(RUSAGE_SELF, &antes);
    const TLeituraProjeto grande = InterpretarProjeto(branco, TProjeto{}, solos);
    rusage depois{};
    getrusage(RUSAGE_SELF, &depois);
    EXPECT_FALSE(grande.ok);
    EXPECT_NE(grande.mensagem.find("no máximo 1048576 bytes (1 MiB)"), std::string::npos) << grande.mensagem;
    // ru_maxrss em KiB: o pico não passa de 64 MiB acima do que já era (o texto de 16 MiB já
    // estava na memória antes da leitura).
    EXPECT_LT(depois.ru_maxrss - antes.ru_maxrss, 64 * 1024);
    branco.clear();
    branco.shrink_to_fit();

    // No limite e logo além: a obra com 4 096 e 4 097 bytes na linha.
    for (const size_t tamanho : {size_t{4096}, size_t{4097}}) {
        TProjeto p;
        p.obra.servicos = std::string(tamanho, 'a');
        const std::string conferido = ConferirProjetoParaGravar(p);
        const std::string texto = TextoProjeto(p, TPosicoesEscolhas{});
        const TLeituraProjeto r = InterpretarProjeto(texto, TProjeto{}, solos);
        if (tamanho == 4096) {
            EXPECT_EQ(conferido, "");
            EXPECT_TRUE(r.ok) << r.mensagem;
            EXPECT_EQ(r.projeto.obra.servicos, p.obra.servicos);
        } else {
            EXPECT_NE(conferido.find("no máximo 4096 bytes"), std::string::npos) << conferido;
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.linha, 2) << r.mensagem;
            EXPECT_NE(r.mensagem.find("no máximo 4096 bytes"), std::string::npos) << r.mensagem;
        }
    }
    // A observação conta como a linha que ela vira: cada CR LF é um byte nela.
    TProjeto obs;
    for (int k = 0; k < 2500; ++k)
        obs.obra.observacao += "\r\n";
    EXPECT_EQ(ConferirProjetoParaGravar(obs), "");
    obs.obra.observacao += std::string(1597, 'x');
    EXPECT_NE(ConferirProjetoParaGravar(obs).find("no máximo 4096 bytes"), std::string::npos);
    // Os bytes contados são os da linha no arquivo (Windows-1252), os que a leitura conta:
    // 4 096 "ã" (8 192 bytes em UTF-8) cabem e voltam iguais.
    TProjeto acentos;
    for (size_t k = 0; k < tamanhoMaximoCampo; ++k)
        acentos.obra.servicos += "ã";
    EXPECT_EQ(ConferirProjetoParaGravar(acentos), "");
    const TLeituraProjeto lidoAcentos =
        InterpretarProjeto(TextoProjeto(acentos, TPosicoesEscolhas{}), TProjeto{}, solos);
    ASSERT_TRUE(lidoAcentos.ok) << lidoAcentos.mensagem;
    EXPECT_EQ(lidoAcentos.projeto.obra.servicos, acentos.obra.servicos);
}

// As configurações têm os mesmos tetos: o projetista com um campo de 4 096 bytes grava e volta;
// com 4 097 a gravação é recusada, e um arquivo assim é recusado na leitura, com a linha.
TEST(ArquivoProjeto, ConfiguracaoComCampoLongoDemaisRecusada) {
    PastaTemporaria pasta;
    const std::string arquivo = (pasta.caminho / "Projetista.ini").string();
    TContato c;
    c.nome = std::string(tamanhoMaximoCampo, 'n');
    ASSERT_EQ(GravarProjetista(arquivo, c), "");
    TContato lido;
    ASSERT_EQ(LerProjetista(arquivo, lido), "");
    EXPECT_EQ(lido.nome, c.nome);
    c.nome += 'n';
    EXPECT_NE(GravarProjetista(arquivo, c).find("no máximo 4096 bytes"), std::string::npos);
    std::string bytes;
    ASSERT_EQ(LerBytes(arquivo, bytes), "");
    bytes.insert(0, std::string(tamanhoMaximoCampo + 1, 'n').append("\r\n"));
    ASSERT_EQ(GravarAtomico(arquivo, bytes), "");
    const std::string m = LerProjetista(arquivo, lido);
    EXPECT_NE(m.find("danificado na linha 1: a linha tem 4097 bytes"), std::string::npos) << m;
}
