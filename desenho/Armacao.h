#pragma once
// Desenho de fôrma e armação da seção, em escala e em centímetros, com o quadro de aço:
// dados que o DXF grava e que a tela pode pintar. Coordenadas do modelo (origem no canto
// inferior esquerdo externo da seção, x para a direita, y para cima).
#include <string>
#include <vector>

#include "calculo/Armaduras.h"
#include "calculo/Custo.h"
#include "calculo/Identificacao.h"
#include "calculo/Modelo.h"
#include "calculo/Projeto.h"
#include "desenho/Desenho.h"

namespace tervo {

// Camadas do desenho; os nomes e as penas ficam no gravador de DXF.
enum class TCamada { forma, armadura, texto, cota, tabela, notas, dobramento, selo };

// Escala do desenho da seção (1:25) e alturas de texto no papel, em mm.
constexpr double escalaArmacao = 25;
constexpr double alturaTextoPapel = 2.5, alturaTituloPapel = 3.5;
// Altura no modelo (cm) de um texto de `mm` milímetros no papel.
constexpr double AlturaModelo(double mm) {
    return mm / 10.0 * escalaArmacao;
}

struct TLinhaCm {
    TPontoCm a, b;
    TCamada camada = TCamada::forma;
};

struct TPoligonalCm {
    std::vector<TPontoCm> pontos;
    bool fechada = false;
    TCamada camada = TCamada::forma;
    std::string posicao; // "N1", ... nas armaduras; vazio no contorno
    double Comprimento() const;
};

// Alinhamento: horizontal 0 esquerda, 1 centro, 2 direita; vertical 0 linha de base,
// 2 meio (os do DXF).
struct TTextoCm {
    TPontoCm p;
    std::string texto; // UTF-8
    double altura = AlturaModelo(alturaTextoPapel);
    int alinhamentoH = 0, alinhamentoV = 0;
    double anguloGraus = 0;
    TCamada camada = TCamada::texto;
    std::string posicao;   // a chamada de uma posição guarda qual é ("N2")
    bool digitado = false; // texto que o usuário escreveu (obra, cliente...): MTEXT no DXF
};

// Caixa de um texto no modelo (cm): a largura estimada da fonte dos desenhos, do pé das
// letras descendentes ao alto das maiúsculas; girada nos textos a ±90°.
struct TCaixaCm {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Cruza(const TCaixaCm& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
double LarguraTexto(const std::string& utf8, double altura);
TCaixaCm CaixaTexto(const TTextoCm& t);

// Ponto cheio (o fim de uma linha de chamada na barra).
struct TMarcaCm {
    TPontoCm centro;
    double raio = 0;
    TCamada camada = TCamada::texto;
};

// Cota linear entre a e b, com a linha de cota passando por `linha` (paralela a a-b).
// O texto é a medida em cm inteiros.
struct TCotaCm {
    TPontoCm a, b, linha;
    double fator = 1; // vistas ampliadas: a medida escrita é a distância dividida por este fator
    double Medida() const;
    std::string Texto() const;
};

// Uma linha do quadro de aço. As posições são numeradas uma vez aqui, sem buracos: barras
// N1, N2, ... e telas T1, T2, ..., na ordem fixa dos lugares da seção; o desenho, a memória e
// o relatório escrevem estes mesmos nomes.
struct TLinhaQuadro {
    std::string posicao; // "N1", "T1"
    std::string aco;     // "CA-60", "CA-50"
    std::string bitola;  // "L113" para telas, "6,3" para barras
    bool tela = false;
    std::string lugar;              // "FE", "FI", "QE", "QI", "BE", "BI" ou "GANCHO"
    int lados = 1;                  // 2 nas paredes e quinas (uma chamada para as duas)
    double quantidade = 0;          // barras inteiras na peça (todos os lados) ou peças de tela
    int porLado = 0;                // barras inteiras num lado
    double largura = 0;             // largura da tela (ℓ), cm; 0 nas barras
    double comprimentoUnitario = 0; // cm
    double comprimentoTotal = 0;    // m
    double massaNominal = 0;        // kg/m (NBR 7480, 7850 kg/m³ · π·ø²/4) ou kg/m² da tela
    double peso = 0;                // kg, das quantidades inteiras acima
    bool noCusto = true;            // entra no consumo de aço do custo
    double pesoCusto = 0;           // kg desta posição como o custo a soma (barras por metro · ℓ)
    int barrasPorMetro = 0;         // do dimensionamento
    double espacamento = 0;         // c/ do desenho, cm: 100/n arredondado para baixo ao passo
    double areaEfetiva = 0;         // cm²/m das barras inteiras da peça (nunca menor que a do projeto)
};

// Uma linha do resumo do aço: por aço e diâmetro (barras) ou designação (telas).
struct TLinhaResumoAco {
    std::string aco;    // "CA-50"
    std::string bitola; // "8,0" ou "Q138"
    bool tela = false;
    double quantidade = 0; // m (barras) ou m² (telas), arredondado a 0,1
    double massaNominal = 0;
    double peso = 0; // kg, arredondado a 0,1
};

struct TQuadroAco {
    double comprimentoPeca = 0;  // cm
    double passoEspacamento = 1; // cm
    std::vector<TLinhaQuadro> linhas;
    std::vector<TLinhaResumoAco> resumo;
    // Totais do quadro (quantidades inteiras, massas nominais, o gancho incluído), por aço.
    double totalCA60 = 0, totalCA50 = 0;
    // Consumo de aço do custo (os mesmos Wt e Wb: barras por metro vezes ℓ, γ do projeto,
    // sem o gancho) e o que fica fora dele.
    double custoCA60 = 0, custoCA50 = 0, foraDoCusto = 0;
    double Total() const { return totalCA60 + totalCA50; }
};

// Perdas de corte e pontas que o resumo acrescenta numa coluna própria.
constexpr double fatorPerdas = 0.10;

// Massa nominal de uma barra (NBR 7480): 7850 kg/m³ · π·ø²/4, em kg/m, ø em mm.
double MassaNominalBarra(double diametroMm);

// Espaçamento de desenho: o do projeto (cm) arredondado para baixo ao passo (1 ou 0,5 cm).
double EspacamentoConstrutivo(double espacamentoProjeto, double passo);

// Barras inteiras ao longo de `comprimento` (cm), a primeira e a última a `ponta` das bordas,
// com o espaçamento `espacamento`; nunca menos barras por metro que `barrasPorMetro`.
int BarrasNaPeca(double comprimento, double ponta, double espacamento, int barrasPorMetro);

// Quadro de aço da peça com as escolhas atuais: as telas e as posições de barras escolhidas
// mais o gancho do detalhamento, com quantidades inteiras e o resumo por aço e diâmetro.
TQuadroAco MontarQuadroAco(const TEntradas& entradas, const TEscolhas& escolhas);
// O mesmo lendo as entradas do projeto (LerEntradas); vazio se um texto não for número.
TQuadroAco MontarQuadroAco(const TProjeto& projeto, const TEscolhas& escolhas);

// Chamada de uma posição: "N2 - 14 ø8,0 c/14 - C=415", "T1 - L113 - 1,50 x 2,05 - 2 pç".
std::string ChamadaPosicao(const TLinhaQuadro& l);

// Formatos de folha (NBR 10068, deitados), em mm.
struct TFormatoFolha {
    const char* nome;
    double largura, altura;
};
extern const TFormatoFolha formatosFolha[4]; // A3, A2, A1, A0

// A folha em que o desenho foi posto: o formato escolhido e onde o papel fica no modelo.
struct TFolha {
    std::string formato; // "A3"
    double larguraMm = 0, alturaMm = 0;
    double escala = escalaArmacao; // denominador: 1:25
    TPontoCm origem;               // canto inferior esquerdo do papel, no modelo (cm)
};

// O que a folha escreve além do projeto: o carimbo (das configurações e do projeto) e o
// aviso quando a norma atual não é atendida.
struct TDadosPrancha {
    TIdentificacao id;
    bool naoAtende = false; // alguma verificação da NBR 6118 não atende
    int folha = 1, totalFolhas = 1;
};

struct TDesenhoArmacao {
    std::vector<TLinhaCm> linhas;
    std::vector<TPoligonalCm> poligonais;
    std::vector<TTextoCm> textos;
    std::vector<TCotaCm> cotas;
    std::vector<TMarcaCm> marcas;
    TQuadroAco quadro;
    TFolha folha;
    // Caixa de tudo o que foi desenhado (cm): a folha inteira quando há folha.
    TPontoCm minimo, maximo;
};

// A prancha: a fôrma da seção (contorno do modelo) com as cotas, as telas e barras escolhidas
// com as chamadas, o detalhe ampliado da quina, a vista lateral com a distribuição, o
// dobramento, o quadro de ferros, o de telas, o resumo do aço, as notas e o carimbo, numa
// folha do menor formato em que cabem a 1:25. A seção fica com o canto externo inferior
// esquerdo na origem. Sem malha (sem contorno), ou com um texto de número que não é número
// (LerEntradas), devolve um desenho vazio.
TDesenhoArmacao DesenharArmacao(const TProjeto& projeto, const TModelo& modelo, const TEscolhas& escolhas,
                                const TDadosPrancha& dados);
TDesenhoArmacao DesenharArmacao(const TProjeto& projeto, const TModelo& modelo, const TEscolhas& escolhas);

// Segmentos de tudo o que é traço no desenho (linhas, poligonais, cotas desfeitas), para
// conferir que nenhum atravessa um texto.
std::vector<TLinhaCm> SegmentosDoDesenho(const TDesenhoArmacao& d);
// Todos os textos, os das cotas inclusive.
std::vector<TTextoCm> TextosDoDesenho(const TDesenhoArmacao& d);

// Cota desfeita em linhas (linha de cota, linhas de chamada e traços oblíquos) e o texto
// da medida acima da linha: o que o DXF grava quando não usa entidades DIMENSION.
void ExplodirCota(const TCotaCm& c, std::vector<TLinhaCm>& linhas, TTextoCm& texto);

// O mesmo desenho em pixels, ajustado numa imagem W × H (fundo branco, traço preto e
// armaduras em vermelho), para ver na tela ou numa página.
TDesenho DesenharArmacaoPixels(const TDesenhoArmacao& d, int largura, int altura);

} // namespace tervo
