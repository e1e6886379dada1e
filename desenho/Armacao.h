#pragma once
// Desenho de fôrma e armação da seção, em escala e em centímetros, com o quadro de aço:
// dados que o DXF grava e que a tela pode pintar. Coordenadas do modelo (origem no canto
// inferior esquerdo externo da seção, x para a direita, y para cima).
#include <string>
#include <vector>

#include "calculo/Armaduras.h"
#include "calculo/Custo.h"
#include "calculo/Modelo.h"
#include "calculo/Projeto.h"
#include "desenho/Desenho.h"

namespace tervo {

// Camadas do desenho; os nomes e as penas ficam no gravador de DXF.
enum class TCamada { forma, armadura, texto, cota, tabela, notas, dobramento };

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
    std::string posicao; // a chamada de uma posição guarda qual é ("N2")
};

// Cota linear entre a e b, com a linha de cota passando por `linha` (paralela a a-b).
// O texto é a medida em cm inteiros.
struct TCotaCm {
    TPontoCm a, b, linha;
    double Medida() const;
    std::string Texto() const;
};

// Uma linha do quadro de aço.
struct TLinhaQuadro {
    std::string posicao; // "N1"
    std::string aco;     // "CA60", "CA50"
    std::string bitola;  // "L113" para telas, "6,3" para barras
    bool tela = false;
    double quantidade = 0;          // peças de tela ou barras na peça (ℓ)
    double largura = 0;             // largura da tela (ℓ), cm; 0 nas barras
    double comprimentoUnitario = 0; // cm
    double comprimentoTotal = 0;    // m
    double peso = 0;                // kg
    bool noCusto = true;            // entra no consumo de aço do custo
    int barrasPorMetro = 0;         // para o espaçamento (c/) da chamada
};

struct TQuadroAco {
    double comprimentoPeca = 0; // cm
    std::vector<TLinhaQuadro> linhas;
    // Totais por aço do consumo do custo (os mesmos Wt e Wb) e o que fica fora dele.
    double totalCA60 = 0, totalCA50 = 0, foraDoCusto = 0;
};

// Quadro de aço da peça com as escolhas atuais. Telas e as seis posições de barras usam o
// levantamento do custo; o gancho N3 (texto fixo do detalhamento) entra como linha própria.
TQuadroAco MontarQuadroAco(const TProjeto& projeto, const TEscolhas& escolhas);

// Chamada de uma posição: "N2 - 14 ø8,0 c/14,29 C=415", "N1 - L113 C=205".
std::string ChamadaPosicao(const TLinhaQuadro& l);

struct TDesenhoArmacao {
    std::vector<TLinhaCm> linhas;
    std::vector<TPoligonalCm> poligonais;
    std::vector<TTextoCm> textos;
    std::vector<TCotaCm> cotas;
    TQuadroAco quadro;
    // Caixa de tudo o que foi desenhado (cm), para enquadrar a vista.
    TPontoCm minimo, maximo;
};

// Fôrma da seção (contorno do modelo), cotas, telas e barras escolhidas com as chamadas,
// a vista lateral com o comprimento da peça e o quadro de aço ao lado. Sem malha (sem
// contorno) devolve um desenho vazio.
TDesenhoArmacao DesenharArmacao(const TProjeto& projeto, const TModelo& modelo, const TEscolhas& escolhas);

// Cota desfeita em linhas (linha de cota, linhas de chamada e traços oblíquos) e o texto
// da medida acima da linha: o que o DXF grava quando não usa entidades DIMENSION.
void ExplodirCota(const TCotaCm& c, std::vector<TLinhaCm>& linhas, TTextoCm& texto);

// O mesmo desenho em pixels, ajustado numa imagem W × H (fundo branco, traço preto e
// armaduras em vermelho), para ver na tela ou numa página.
TDesenho DesenharArmacaoPixels(const TDesenhoArmacao& d, int largura, int altura);

} // namespace tervo
