// A prancha como folha: nenhum texto sobre outro texto ou sobre um traço em todos os
// exemplos e entradas extremas (canais estreitos inclusive), tudo dentro da moldura, o
// carimbo preenchido das configurações e os textos digitados lidos de volta pelo ezdxf
// exatamente como foram escritos.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/Configuracoes.h"
#include "calculo/Identificacao.h"
#include "calculo/Sessao.h"
#include "comum/EntradasExtremas.h"
#include "comum/Exemplos.h"
#include "comum/Malhar.h"
#include "comum/PastaTemporaria.h"
#include "desenho/Armacao.h"
#include "desenho/Dxf.h"

using namespace tervo;

namespace {

TEscolhas EscolhasCompletas() {
    TEscolhas e;
    e.CTelFE.selecionado = 4, e.CTelFI.selecionado = 2, e.CTelBE.selecionado = 5, e.CTelBI.selecionado = 0;
    e.CBarFE = {{"7 d8,0 c=208cm  -  (3,5% abaixo)"}, 0};
    e.CBarFI = {{"5 d6,3 c=200cm  -  (2% acima)"}, 0};
    e.CBarQE = {{"15 d8,0 c=113cm  -  (1,06% acima)"}, 0};
    e.CBarQI = {{"3 d6,3 c=84cm  -  minima"}, 0};
    e.CBarBE = {{"4 d10,0 c=415cm  -  (4,71% acima)"}, 0};
    e.CBarBI = {{"6 d6,3 c=307cm  -  (0% abaixo)"}, 0};
    return e;
}

// O segmento a-b passa pelo interior da caixa?
bool Atravessa(TPontoCm a, TPontoCm b, const TCaixaCm& c) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {a.x - c.x0, c.x1 - a.x, a.y - c.y0, c.y1 - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 >= t1) return false;
    }
    return true;
}

TCaixaCm Encolher(TCaixaCm c, double e) {
    return {c.x0 + e, c.y0 + e, c.x1 - e, c.y1 - e};
}

// Confere a folha: textos sem sobreposição entre si e sem traço algum por dentro; tudo
// dentro da margem da folha.
void ConferirFolha(const TDesenhoArmacao& d) {
    ASSERT_FALSE(d.folha.formato.empty());
    const std::vector<TTextoCm> textos = TextosDoDesenho(d);
    const std::vector<TLinhaCm> segmentos = SegmentosDoDesenho(d);
    std::vector<TCaixaCm> caixas;
    for (const TTextoCm& t : textos)
        caixas.push_back(Encolher(CaixaTexto(t), 0.02));
    int falhas = 0;
    for (size_t i = 0; i < caixas.size() && falhas < 8; ++i) {
        for (size_t j = i + 1; j < caixas.size(); ++j)
            if (caixas[i].Cruza(caixas[j])) {
                ADD_FAILURE() << "\"" << textos[i].texto << "\" sobre \"" << textos[j].texto << "\"";
                ++falhas;
            }
        for (const TLinhaCm& l : segmentos)
            if (Atravessa(l.a, l.b, caixas[i])) {
                ADD_FAILURE() << "traço (" << l.a.x << ", " << l.a.y << ")-(" << l.b.x << ", " << l.b.y
                              << ") da camada " << static_cast<int>(l.camada) << " sobre \""
                              << textos[i].texto << "\"";
                ++falhas;
                break;
            }
    }
    // Dentro do papel, e dentro da margem tudo o que não é a própria moldura.
    const double mm = d.folha.escala / 10.0;
    const TCaixaCm util{d.folha.origem.x + 25 * mm - 0.01, d.folha.origem.y + 7 * mm - 0.01,
                        d.folha.origem.x + (d.folha.larguraMm - 7) * mm + 0.01,
                        d.folha.origem.y + (d.folha.alturaMm - 7) * mm + 0.01};
    for (const TCaixaCm& c : caixas)
        EXPECT_TRUE(c.x0 >= util.x0 && c.x1 <= util.x1 && c.y0 >= util.y0 && c.y1 <= util.y1)
            << c.x0 << " " << c.y0 << " " << c.x1 << " " << c.y1;
}

TDadosPrancha DadosLongos() {
    TDadosPrancha dados;
    TProjeto p;
    p.obra.servicos = std::string(600, 'x');
    for (size_t i = 7; i < p.obra.servicos.size(); i += 9)
        p.obra.servicos[i] = ' ';
    p.cliente.nome =
        "Prefeitura Municipal de São José dos Campos – Secretaria de Obras e Infraestrutura Urbana";
    TContato fabricante, projetista;
    fabricante.nome = "Pré-Moldados Exemplo Indústria e Comércio de Artefatos de Concreto Ltda.";
    fabricante.cidade = "Palhoça", fabricante.estado = "SC";
    projetista.nome = "Engª Maria da Conceição Albuquerque de Vasconcellos Figueiredo";
    projetista.documento = "CREA-SC 123456789-0";
    dados.id = MontarIdentificacao(p, fabricante, projetista, "canal_com_um_nome_de_arquivo_bem_comprido.tvo",
                                   "02/01/2027");
    dados.naoAtende = true;
    return dados;
}

} // namespace

// Os exemplos abertos como o Abrir (com as armaduras gravadas no arquivo), com o carimbo
// cheio de textos longos e o aviso da norma.
TEST(Prancha, NenhumTextoSobrepostoNosExemplos) {
    for (const char* nome : teste::nomesExemplos) {
        SCOPED_TRACE(nome);
        const TLeituraProjeto leitura =
            LerProjeto((teste::PastaExemplos() / (std::string(nome) + ".tvo")).string(), TProjeto{},
                       TConfiguracoes::SolosPadrao());
        ASSERT_TRUE(leitura.ok) << leitura.mensagem;
        TSessao e;
        ProgressoMudo mudo;
        ASSERT_NE(e.Abrir(leitura.projeto, leitura.posicoes, mudo).desfecho, TDesfecho::recusado);
        for (bool longos : {false, true}) {
            const TDesenhoArmacao d =
                DesenharArmacao(e.projeto, e.modelo, e.escolhas, longos ? DadosLongos() : TDadosPrancha{});
            ConferirFolha(d);
        }
    }
}

// As entradas extremas e os canais estreitos: com as escolhas do cálculo quando ele termina,
// senão com todas as posições escolhidas à mão.
TEST(Prancha, NenhumTextoSobrepostoNasEntradasExtremas) {
    std::vector<teste::Caso> casos = teste::Casos();
    casos.push_back({"canal de 1,00 m", [](TProjeto& p) { p.bl = "1,00", p.hl = "1,00"; }});
    casos.push_back(
        {"canal estreito e fundo", [](TProjeto& p) { p.bl = "0,40", p.hl = "1,50", p.m = "10"; }});
    casos.push_back({"canal de 1,00 m, peça de 2,00 m", [](TProjeto& p) {
                         p.bl = "1,00", p.comprimentoOpcao = TComprimento::usuario, p.l = "2,00";
                     }});
    casos.push_back({"peça de 3,00 m (dois painéis de tela)",
                     [](TProjeto& p) { p.comprimentoOpcao = TComprimento::usuario, p.l = "3,00"; }});
    for (const teste::Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TProjeto p;
        c.ajustar(p);
        if (!CalcularGeometriaCm(p, p.secao)) continue;
        const teste::Execucao x(p);
        TModelo m = x.modelo;
        TEscolhas e = x.escolhas;
        if (!x.resultado.sucesso()) e = EscolhasCompletas();
        if (m.nContorno < 3) m = teste::Malhar(p);
        if (m.nContorno < 3) continue;
        ConferirFolha(DesenharArmacao(p, m, e, DadosLongos()));
    }
}

// O carimbo escreve o que as configurações e o projeto dizem, cada campo uma vez, na camada
// do selo; o código do desenho é o da memória (nome do projeto e revisão).
TEST(Prancha, CarimboPreenchidoDasConfiguracoes) {
    TProjeto p;
    p.obra.servicos = "Canal da Rua 1";
    p.obra.endereco = "Rua das Flores", p.obra.numero = "12", p.obra.cidade = "Tubarão", p.obra.estado = "SC";
    p.cliente.nome = "Prefeitura de Tubarão";
    TContato fabricante, projetista;
    fabricante.nome = "Concretos Sul Ltda.", fabricante.cidade = "Laguna", fabricante.estado = "SC";
    projetista.nome = "Eng. Ana Souza", projetista.documento = "CREA-SC 98765-4";
    TDadosPrancha dados;
    dados.id = MontarIdentificacao(p, fabricante, projetista, "/obras/canal_150.tvo", "03/02/2027", "2");
    const TDesenhoArmacao d = DesenharArmacao(p, teste::Malhar(p), EscolhasCompletas(), dados);
    auto conta = [&](const std::string& t) {
        return std::count_if(d.textos.begin(), d.textos.end(),
                             [&](const TTextoCm& x) { return x.camada == TCamada::selo && x.texto == t; });
    };
    EXPECT_EQ(conta("Concretos Sul Ltda. – Laguna – SC"), 1);
    EXPECT_EQ(conta("Eng. Ana Souza"), 1);
    EXPECT_EQ(conta("CREA-SC 98765-4"), 1);
    EXPECT_EQ(conta("Canal da Rua 1"), 1);
    EXPECT_EQ(conta("Prefeitura de Tubarão"), 1);
    EXPECT_EQ(conta(dados.id.endereco + " – " + dados.id.cidade), 1);
    EXPECT_EQ(conta("canal_150-R2"), 1);
    EXPECT_EQ(conta("R2"), 1);
    EXPECT_EQ(conta("03/02/2027"), 2); // na revisão e no campo da data
    EXPECT_EQ(conta("1/1"), 1);
    EXPECT_EQ(conta(d.folha.formato), 1);
    for (const char* rotulo : {"EMITENTE", "LOGOTIPO", "OBRA", "CLIENTE", "LOCAL", "RESPONSÁVEL TÉCNICO",
                               "CREA", "ESCALA", "FOLHA", "CÓDIGO DO DESENHO", "REV."})
        EXPECT_EQ(conta(rotulo), 1) << rotulo;
    // Sem o aviso quando a norma é atendida; com ele quando não.
    EXPECT_EQ(conta("NÃO ATENDE À NBR 6118 — ver memória"), 0);
    dados.naoAtende = true;
    const TDesenhoArmacao d2 = DesenharArmacao(p, teste::Malhar(p), EscolhasCompletas(), dados);
    EXPECT_EQ(
        std::count_if(d2.textos.begin(), d2.textos.end(),
                      [](const TTextoCm& x) { return x.texto == "NÃO ATENDE À NBR 6118 — ver memória"; }),
        1);
    // A nota aponta a memória pelo mesmo código.
    EXPECT_TRUE(std::any_of(d.textos.begin(), d.textos.end(), [](const TTextoCm& x) {
        return x.texto.find("canal_150-R2") != std::string::npos && x.camada == TCamada::notas;
    }));
}

// O formato é o menor em que a folha cabe; a seção pequena cabe em A3, a maior pede mais.
TEST(Prancha, FormatoEscolhidoParaCaber) {
    TProjeto pequeno;
    pequeno.bl = "1,00", pequeno.hl = "0,80";
    CalcularGeometriaCm(pequeno, pequeno.secao);
    const TDesenhoArmacao a = DesenharArmacao(pequeno, teste::Malhar(pequeno), EscolhasCompletas());
    TProjeto grande;
    grande.bl = "4,50", grande.hl = "4,00";
    CalcularGeometriaCm(grande, grande.secao);
    const TDesenhoArmacao b = DesenharArmacao(grande, teste::Malhar(grande), EscolhasCompletas());
    auto indice = [](const TDesenhoArmacao& d) {
        for (int i = 0; i < 4; ++i)
            if (d.folha.formato == formatosFolha[i].nome) return i;
        return -1;
    };
    EXPECT_GE(indice(a), 0);
    EXPECT_GT(indice(b), indice(a));
    for (const TDesenhoArmacao* d : {&a, &b}) {
        const TFormatoFolha& f = formatosFolha[indice(*d)];
        EXPECT_EQ(d->folha.larguraMm, f.largura);
        EXPECT_EQ(d->folha.alturaMm, f.altura);
        // A caixa do desenho é a folha, em cm do modelo a 1:25.
        EXPECT_NEAR(d->maximo.x - d->minimo.x, f.largura * 2.5, 1e-9);
        EXPECT_NEAR(d->maximo.y - d->minimo.y, f.altura * 2.5, 1e-9);
    }
}

// Textos digitados com os caracteres que os leitores de DXF interpretam voltam do ezdxf
// exatamente como foram escritos.
TEST(Prancha, TextosDigitadosLidosDeVoltaComoEscritos) {
    EXPECT_EQ(TextoMtext("a\\b{c}^I%%u"), "a\\\\b\\{c\\}^ I%{}%{}u");
    EXPECT_EQ(TextoMtext("ç\r\nø"), "\\U+00E7\\P\\U+00F8");
    EXPECT_EQ(TextoDxf("C:\\P^J"), "C:\\U+005CP\\U+005EJ");
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3-ezdxf não está instalado";
    const std::vector<std::string> digitados = {
        "\\U+0041 fica assim", "%%u não sublinha",        "100% e 50%%c",  "^I e ^J ficam",
        "{\\fArial;negrito}",  "linha\\Pnova \\\\ barra", "Ø ø ° ç ã – €",
    };
    TProjeto p;
    p.obra.servicos = digitados[0];
    p.cliente.nome = digitados[1];
    TContato fabricante, projetista;
    fabricante.nome = digitados[2];
    projetista.nome = digitados[3];
    projetista.documento = digitados[4];
    p.obra.endereco = digitados[5];
    p.obra.cidade = digitados[6];
    TDadosPrancha dados;
    dados.id = MontarIdentificacao(p, fabricante, projetista, "x.tvo", "01/01/2027");
    const TDesenhoArmacao d = DesenharArmacao(p, teste::Malhar(p), EscolhasCompletas(), dados);
    teste::PastaTemporaria pasta("prancha");
    const std::filesystem::path dxf = pasta.caminho / "p.dxf", saida = pasta.caminho / "t.txt";
    std::ofstream(dxf, std::ios::binary) << GerarDxf(d);
    std::ofstream(pasta.caminho / "ler.py") << "import sys\n"
                                               "from ezdxf import recover\n"
                                               "d, a = recover.readfile(sys.argv[1])\n"
                                               "print(len(a.errors))\n"
                                               "for e in d.modelspace().query('MTEXT'):\n"
                                               "    print(e.plain_text().replace('\\n', '<P>'))\n";
    const std::string comando = "/usr/bin/python3 " + (pasta.caminho / "ler.py").string() + " " +
                                dxf.string() + " > " + saida.string() + " 2>&1";
    ASSERT_EQ(std::system(comando.c_str()), 0);
    std::ifstream f(saida);
    std::vector<std::string> lidos;
    for (std::string l; std::getline(f, l);)
        lidos.push_back(l);
    ASSERT_FALSE(lidos.empty());
    EXPECT_EQ(lidos[0], "0");
    // O que o carimbo escreveu, campo por campo, é o que o ezdxf lê.
    std::vector<std::string> escritos;
    for (const TTextoCm& t : d.textos)
        if (t.digitado) escritos.push_back(t.texto);
    ASSERT_EQ(lidos.size(), escritos.size() + 1);
    for (size_t i = 0; i < escritos.size(); ++i)
        EXPECT_EQ(lidos[i + 1], escritos[i]);
    for (const std::string& t : digitados) {
        const bool achou = std::any_of(lidos.begin(), lidos.end(),
                                       [&](const std::string& l) { return l.find(t) != std::string::npos; });
        EXPECT_TRUE(achou) << t;
    }
}
