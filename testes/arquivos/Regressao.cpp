// Entradas que já derrubaram ou enganaram os leitores (as de fuzz/regressao, achadas pelo
// fuzzing) e o que os leitores têm de garantir sobre elas; e os números e arquivos sob o
// locale de um desktop brasileiro, que o Qt aplica ao processo ao criar a aplicação.
#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/ArquivoTexto.h"
#include "arquivos/Configuracoes.h"
#include "calculo/Calculo.h"
#include "calculo/Malha.h"
#include "calculo/Numero.h"
#include "comum/PastaTemporaria.h"
#include "comum/Pastas.h"
#include "fuzz/Propriedades.h"

using namespace tervo;
namespace fs = std::filesystem;

namespace {

fs::path Fontes() {
    return teste::PastaFontes();
}

fs::path Casos() {
    return teste::PastaCasos();
}

std::vector<fs::path> Arquivos(const fs::path& pasta) {
    std::vector<fs::path> r;
    for (const auto& e : fs::directory_iterator(pasta))
        if (e.is_regular_file()) r.push_back(e.path());
    std::sort(r.begin(), r.end());
    return r;
}

std::string Bytes(const fs::path& p) {
    std::string b;
    EXPECT_EQ(LerBytes(p.string(), b), "") << p;
    return b;
}

const std::vector<TSolo> solos = {TSolo{"Solo Padrão", "18,00", "30"}, TSolo{"Argila", "19,00", "25"}};

// A mesma conferência do alvo de fuzzing do leitor de projetos.
void ConferirLeituraProjeto(const std::string& bytes) {
    const TLeituraProjeto lido = InterpretarProjeto(bytes, TProjeto{}, solos);
    if (!lido.ok) {
        EXPECT_TRUE(MensagemApresentavel(lido.mensagem)) << lido.mensagem;
        EXPECT_EQ(lido.mensagem.rfind("Linha " + std::to_string(lido.linha) + ":", 0), 0u) << lido.mensagem;
        return;
    }
    const std::string texto = TextoProjeto(lido.projeto, lido.posicoes);
    const TLeituraProjeto relido = InterpretarProjeto(texto, TProjeto{}, solos);
    ASSERT_TRUE(relido.ok) << relido.mensagem;
    EXPECT_EQ(TextoProjeto(relido.projeto, relido.posicoes), texto);
}

// A mesma conferência do alvo de fuzzing das configurações: recusa com mensagem
// apresentável e destino intacto; aceito, gravado e relido volta igual.
void ConferirLeituraConfiguracoes(const fs::path& arquivo, const fs::path& pasta) {
    const std::string regravado = (pasta / "regravado.ini").string();
    TCores cores = CoresPadrao();
    if (const std::string m = LerCores(arquivo.string(), cores); !m.empty()) {
        EXPECT_TRUE(MensagemApresentavel(m)) << m;
        EXPECT_EQ(cores, CoresPadrao());
    } else if (GravarCores(regravado, cores).empty()) {
        TCores relidas{};
        EXPECT_EQ(LerCores(regravado, relidas), "");
        EXPECT_EQ(relidas, cores);
    }
    TContato contato;
    contato.nome = "antes";
    if (const std::string m = LerProjetista(arquivo.string(), contato); !m.empty()) {
        EXPECT_TRUE(MensagemApresentavel(m)) << m;
        EXPECT_EQ(contato.nome, "antes");
    } else if (const std::string g = GravarProjetista(regravado, contato); g.empty()) {
        TContato relido;
        EXPECT_EQ(LerProjetista(regravado, relido), "");
        // Uma quebra de linha da observação, qualquer que fosse a forma lida, volta como LF.
        std::string esperada;
        for (size_t k = 0; k < contato.observacao.size(); ++k) {
            const char c = contato.observacao[k];
            if (c == '\r' && k + 1 < contato.observacao.size() && contato.observacao[k + 1] == '\n') continue;
            esperada += c == '\r' ? '\n' : c;
        }
        contato.observacao = esperada;
        EXPECT_EQ(relido, contato);
    } else {
        EXPECT_TRUE(MensagemApresentavel(g)) << g;
    }
    std::vector<TSolo> lista = TConfiguracoes::SolosPadrao();
    if (const std::string m = LerTerreno(arquivo.string(), lista); !m.empty()) {
        EXPECT_TRUE(MensagemApresentavel(m)) << m;
        EXPECT_EQ(lista, TConfiguracoes::SolosPadrao());
    }
}

struct PastaTemporaria : teste::PastaTemporaria {
    PastaTemporaria() : teste::PastaTemporaria("regressao") {}
};

} // namespace

TEST(RegressaoFuzzing, CadaEntradaGuardadaPassaPelasConferenciasDosLeitores) {
    const std::vector<fs::path> entradas = Arquivos(Fontes() / "fuzz" / "regressao");
    ASSERT_GE(entradas.size(), 3u) << "fuzz/regressao deveria ter as entradas achadas pelo fuzzing";
    PastaTemporaria pasta;
    for (const fs::path& e : entradas) {
        SCOPED_TRACE(e.filename().string());
        ConferirLeituraProjeto(Bytes(e));
        ConferirLeituraConfiguracoes(e, pasta.caminho);
    }
}

// Uma linha longa citada na mensagem é cortada em 60 bytes; o corte não pode cair no meio
// de uma letra de dois bytes, nem a mensagem levar os controles da linha.
TEST(RegressaoFuzzing, LinhaCitadaNaMensagemCortadaSemPartirLetrasNemLevarControles) {
    struct Caso {
        const char* nome;
        std::string linha;
    };
    const Caso casos[] = {
        {"ª a partir do byte 3", "Can" + std::string(40, '\xAA')},
        {"ç a partir do byte 4", "Cana" + std::string(40, '\xE7')},
        {"controles no meio", std::string("ab\x01\x0B\x1F") + "cd"},
        {"nulo no meio", std::string("ab\0cd", 5)},
    };
    PastaTemporaria pasta;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TLeituraProjeto lido = InterpretarProjeto(c.linha + "\r\n", TProjeto{}, solos);
        ASSERT_FALSE(lido.ok);
        EXPECT_EQ(lido.linha, 1);
        EXPECT_TRUE(MensagemApresentavel(lido.mensagem)) << lido.mensagem;

        const fs::path arquivo = pasta.caminho / "Cores.ini";
        ASSERT_EQ(GravarAtomico(arquivo.string(), c.linha + "\r\n"), "");
        TCores cores = CoresPadrao();
        const std::string m = LerCores(arquivo.string(), cores);
        EXPECT_NE(m.find("linha 1"), std::string::npos) << m;
        EXPECT_TRUE(MensagemApresentavel(m)) << m;
        EXPECT_EQ(cores, CoresPadrao());
    }
}

// Nomes que não são arquivos comuns ou arquivos enormes: cada leitor recusa com mensagem
// em vez de ler para sempre (um dispositivo sem fim, um pipe sem quem escreva) ou de
// encher a memória.
TEST(RegressaoLeitura, NaoArquivosEArquivosEnormesRecusadosSemTravar) {
    PastaTemporaria pasta;
    const std::string pipe = (pasta.caminho / "pipe.tvo").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string enorme = (pasta.caminho / "enorme.tvo").string();
    ASSERT_EQ(GravarAtomico(enorme, std::string(16 * 1024 * 1024 + 1, '\n')), "");
    const std::string limite = (pasta.caminho / "limite.ini").string();
    ASSERT_EQ(GravarAtomico(limite, std::string(16 * 1024 * 1024, '\n')), "");
    struct Caso {
        std::string caminho;
        const char* trecho;
    };
    for (const Caso& c : {Caso{"/dev/zero", "não é de um arquivo comum"},
                          Caso{pipe, "não é de um arquivo comum"}, Caso{enorme, "grande demais"}}) {
        SCOPED_TRACE(c.caminho);
        const TLeituraProjeto lido = LerProjeto(c.caminho, TProjeto{}, solos);
        EXPECT_FALSE(lido.ok);
        EXPECT_NE(lido.mensagem.find(c.trecho), std::string::npos) << lido.mensagem;
        TCores cores = CoresPadrao();
        const std::string m = LerCores(c.caminho, cores);
        EXPECT_NE(m.find(c.trecho), std::string::npos) << m;
        EXPECT_EQ(cores, CoresPadrao());
        std::vector<TSolo> lista = TConfiguracoes::SolosPadrao();
        EXPECT_NE(LerTerreno(c.caminho, lista).find(c.trecho), std::string::npos);
    }
    // No limite ainda se lê: os 16 MiB de qualquer arquivo do programa; uma configuração tem o
    // teto do arquivo de projeto, e nele as linhas vazias são recusadas pelo conteúdo, não pelo
    // tamanho. Acima dele, pelo tamanho, antes de dividir as linhas.
    std::string bytes;
    EXPECT_EQ(LerBytes(limite, bytes), "");
    EXPECT_EQ(bytes.size(), 16u * 1024 * 1024);
    const std::string limiteCfg = (pasta.caminho / "limite1.ini").string();
    ASSERT_EQ(GravarAtomico(limiteCfg, std::string(tamanhoMaximoProjeto, '\n')), "");
    TCores cores = CoresPadrao();
    const std::string m = LerCores(limiteCfg, cores);
    EXPECT_NE(m.find("linha 1"), std::string::npos) << m;
    const std::string grande = LerCores(limite, cores);
    EXPECT_NE(grande.find("no máximo 1048576 bytes (1 MiB)"), std::string::npos) << grande;
}

// Sob o locale pt_BR o printf escreve vírgula e o strtod para no ponto. O Qt aplica o
// locale do sistema ao criar a aplicação, então os números do programa não podem
// depender dele: lidos, formatados, arredondados e o cálculo inteiro iguais aos do "C".
class LocaleBrasileiro : public ::testing::Test {
  protected:
    void SetUp() override {
        if (setlocale(LC_ALL, "pt_BR.UTF-8")) return;
        // Sem o locale instalado, gera-se um numa pasta temporária (é o que o
        // locale-gen faria).
        const std::string comando =
            "localedef -i pt_BR -f UTF-8 " + (pasta_.caminho / "pt_BR.UTF-8").string() + " >/dev/null 2>&1";
        if (std::system(comando.c_str()) == 0) {
            setenv("LOCPATH", pasta_.caminho.c_str(), 1);
            if (setlocale(LC_ALL, "pt_BR.UTF-8")) return;
        }
        GTEST_SKIP() << "locale pt_BR.UTF-8 indisponível e localedef não conseguiu gerá-lo";
    }
    void TearDown() override {
        setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
    PastaTemporaria pasta_;
};

TEST_F(LocaleBrasileiro, NumerosNaoDependemDoLocaleDoProcesso) {
    ASSERT_EQ(localeconv()->decimal_point, std::string(",")) << "o locale de teste deveria usar vírgula";
    struct Formato {
        double valor;
        int casas;
        const char* texto;
    };
    // Os empates vão pelo caminho exato (printf com muitas casas), que procura o ponto.
    for (const Formato& f : {Formato{0.125, 2, "0,13"}, Formato{2.15625, 4, "2,1563"},
                             Formato{264.5, 0, "265"}, Formato{3.456, 2, "3,46"}, Formato{-0.001, 2, "0,00"}})
        EXPECT_EQ(FormatarNumero(f.valor, f.casas), f.texto) << f.valor;
    EXPECT_EQ(LerNumero("3,50"), 3.5);
    EXPECT_EQ(LerNumero("3.50"), 3.5);
    EXPECT_EQ(Arredondar(2.15625, 4), 2.1563);
    EXPECT_EQ(FormatarCurto(12.34), "12,34");
    // O locale do processo continua o que era.
    EXPECT_EQ(localeconv()->decimal_point, std::string(","));
}

TEST_F(LocaleBrasileiro, ArquivosECalculoIguaisAosDoLocaleC) {
    struct Resultado {
        bool ok = false;
        std::string mensagem, texto;
        std::vector<std::string> mensagens, opcoes;
    };
    auto calcular = [](const std::string& bytes) {
        Resultado r;
        const TLeituraProjeto lido = InterpretarProjeto(bytes, TProjeto{}, TConfiguracoes::SolosPadrao());
        r.ok = lido.ok;
        r.mensagem = lido.mensagem;
        if (!lido.ok) return r;
        r.texto = TextoProjeto(lido.projeto, lido.posicoes);
        TModelo modelo;
        TDimensionamento dim;
        TEscolhas escolhas;
        ProgressoMudo mudo;
        TCalculo calculo(lido.projeto, modelo, dim, escolhas, mudo);
        GerarMalha(modelo, lido.projeto.secao, lido.projeto.compMaxElemento);
        calculo.Executar(true);
        r.mensagens = calculo.mensagens;
        for (int g = 1; g <= 6; ++g)
            for (const std::string& o : escolhas.barras(g).opcoes)
                r.opcoes.push_back(o);
        return r;
    };
    const std::vector<fs::path> casos = [] {
        std::vector<fs::path> r;
        for (const fs::path& p : Arquivos(Casos()))
            if (p.extension() == ".tvo") r.push_back(p);
        return r;
    }();
    ASSERT_FALSE(casos.empty());
    for (const fs::path& caso : casos) {
        SCOPED_TRACE(caso.filename().string());
        const std::string bytes = Bytes(caso);
        const Resultado brasil = calcular(bytes);
        setlocale(LC_ALL, "C");
        const Resultado c = calcular(bytes);
        ASSERT_TRUE(setlocale(LC_ALL, "pt_BR.UTF-8"));
        ASSERT_TRUE(c.ok) << c.mensagem;
        EXPECT_TRUE(brasil.ok) << brasil.mensagem;
        EXPECT_EQ(brasil.texto, c.texto);
        EXPECT_EQ(brasil.texto, bytes) << "o arquivo relido e regravado deveria sair igual";
        EXPECT_EQ(brasil.mensagens, c.mensagens);
        EXPECT_EQ(brasil.opcoes, c.opcoes);
    }
}
