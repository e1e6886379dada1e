#pragma once
// Desenhos como dados: listas de primitivas com coordenadas em pixels (x para a direita,
// y para baixo), espessura de pena e cor. Quem pinta (tela, relatório) só percorre a lista.
//
// Um desenho novo está "limpo": todo transparente, para que a cor de fundo da janela
// apareça por trás dele.
#include <string>
#include <vector>

#include "calculo/Modelo.h"
#include "calculo/Projeto.h"
#include "desenho/Cores.h"

namespace tervo {

struct TPonto {
    int x = 0, y = 0;
    bool operator==(const TPonto&) const = default;
};

// Ponto do modelo, em cm (y para cima).
struct TPontoCm {
    double x = 0, y = 0;
};

enum class TTipoPrimitiva {
    linha,         // de a até b
    poligonal,     // pelos pontos, fechada se `fechada`
    circulo,       // na caixa a..b (canto superior esquerdo, canto inferior direito)
    elipse,        // idem
    texto,         // canto superior esquerdo do texto em a (como o TextOut da VCL)
    preenchimento, // retângulo cheio na caixa a..b
};

// Padrão do traço das linhas: os casos ficam distintos numa impressão em cinza.
enum class TTraco { continuo, tracejado, pontilhado };

// Corpo das letras dos desenhos, em pixels.
constexpr int tamanhoTextoDesenho = 11;

struct TPrimitiva {
    TTipoPrimitiva tipo = TTipoPrimitiva::linha;
    TPonto a, b;
    std::vector<TPonto> pontos; // só na poligonal
    bool fechada = false;
    TCor cor = 0;
    int espessura = 1;
    std::string texto; // UTF-8
    bool negrito = false;
    int tamanho = tamanhoTextoDesenho;
    TTraco traco = TTraco::continuo;
};

struct TDesenho {
    int largura = 0, altura = 0;
    std::vector<TPrimitiva> primitivas;
    // Com `tracosPorCaso` as deformadas e os diagramas de cada caso saem com o traço do caso
    // (TracoDoCaso); sem ele, tudo contínuo. `traco` é o traço das próximas linhas.
    bool tracosPorCaso = false;
    TTraco traco = TTraco::continuo;

    TDesenho() = default;
    TDesenho(int l, int a) : largura(l), altura(a) {}

    // "Limpar a imagem": tudo transparente outra vez.
    void Limpar() { primitivas.clear(); }
    bool vazio() const { return primitivas.empty(); }

    void Linha(TPonto a, TPonto b, TCor cor, int espessura);
    void Poligonal(std::vector<TPonto> pontos, bool fechada, TCor cor, int espessura);
    // Círculo de raio r pixels em torno de c (caixa c - r .. c + r).
    void Circulo(TPonto c, int r, TCor cor, int espessura);
    void Elipse(TPonto a, TPonto b, TCor cor, int espessura);
    void Texto(TPonto a, const std::string& texto, TCor cor, bool negrito = false,
               int tamanho = tamanhoTextoDesenho);
    void Preencher(TPonto a, TPonto b, TCor cor);
};

// Largura estimada, em pixels, de um texto de uma linha no corpo dado: os desenhos não
// conhecem as métricas da fonte.
int LarguraEstimada(const std::string& texto, int tamanho = tamanhoTextoDesenho);

// ---- Rótulos ----

// Corpo das letras dos valores escritos nos diagramas, em pixels.
constexpr int tamanhoRotulo = 9;

// Largura e altura, em pixels, de um texto de uma linha no corpo dado, pelas medidas da
// DejaVu Sans (a fonte com que tela e relatório pintam os desenhos): nunca menores que as do
// texto pintado, para um rótulo caber onde é posto.
int LarguraTexto(const std::string& texto, int tamanho);
int AlturaTexto(int tamanho);

// Retângulo de pixels x0 <= x < x1, y0 <= y < y1.
struct TRetangulo {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Cruza(const TRetangulo& outra) const;
};
// A caixa de um texto do desenho (o canto em a, a largura e a altura acima).
TRetangulo CaixaDoTexto(const TPrimitiva& texto);

// Escreve um texto de uma linha perto de `ancora`, no lugar mais próximo dela em que o texto
// cabe inteiro no desenho sem tocar o que já está desenhado (linhas, círculos, outros textos),
// com um pixel de folga; sem lugar assim por perto, onde toca menos coisas.
void EscreverRotulo(TDesenho& d, TPonto ancora, const std::string& texto, TCor cor,
                    int tamanho = tamanhoRotulo);

// nearest(v): arredonda ao pixel mais próximo (metade para longe do zero).
int Pixel(double v);

// Transformação de cm do modelo para pixels de uma imagem W × H: a caixa dos pontos
// ajustados ocupa `fracaoDesenho` da imagem, com margens de `fracaoMargem`, centrada na
// direção que sobra.
struct TEscala {
    int largura = 0, altura = 0;
    double s = 1; // pixels por cm
    double xMin = 0, yMin = 0;
    double mx = 0, my = 0; // margens
    int ox = 0, oy = 0;    // deslocamentos de centragem
    TPonto Converter(double x, double y) const;
};

TEscala AjustarEscala(int largura, int altura, const std::vector<TPontoCm>& ajustados,
                      double fracaoDesenho = 0.7, double fracaoMargem = 0.15);

// Pontos do modelo como listas para ajustar (índice 0 = nó 1 / vértice 1).
std::vector<TPontoCm> PontosNos(const TModelo& m);
std::vector<TPontoCm> PontosContorno(const TModelo& m);

// Posições na tela dos nós (xTela, yTela) e do contorno, usadas a partir do índice 1.
std::vector<TPonto> ConverterNos(const TModelo& m, const TEscala& e);
std::vector<TPonto> ConverterContorno(const TModelo& m, const TEscala& e);

// Malha: linha do nó k ao k + 1 e um círculo de raio 2 em cada nó (telaNos a partir de 1).
void DesenharMalha(TDesenho& d, const std::vector<TPonto>& telaNos, TCor cor, int espessura);

// ---- Seção transversal e elementos finitos ----

struct TDesenhosSecao {
    TDesenho secao;     // "SEÇÃO TRANSVERSAL"
    TDesenho elementos; // "ELEMENTOS FINITOS"
    TEscala escala;
    std::vector<TPonto> telaContorno, telaNos; // xContornoTela/yContornoTela, xTela/yTela (a partir de 1)
};

// As duas figuras da faixa superior, do mesmo tamanho W × H. Sem malha (antes da primeira
// geometria) as duas ficam limpas.
TDesenhosSecao DesenharSecao(const TModelo& m, const TGeometriaCm& secao, int compMaxElemento,
                             const TCores& cores, int largura, int altura);

// ---- Diagramas de resultados ----

// Nome de cada caso: "Içamento", "Combinação 1", "Combinação 2".
std::string NomeDoCaso(int caso);
// Traço de cada caso no relatório: içamento pontilhado, combinação 1 contínua, combinação 2
// tracejada.
TTraco TracoDoCaso(int caso);

// Legenda dos `casos`, um ao lado do outro (ou um abaixo do outro, com `vertical`): uma amostra da linha na
// cor do caso (e no seu traço, com `comTracos`) e o nome. O desenho tem o tamanho do que contém (as larguras
// dos textos são estimadas pelo corpo das letras).
TDesenho DesenharLegenda(const TCores& cores, const std::vector<int>& casos, bool comTracos,
                         int tamanho = tamanhoTextoDesenho, bool vertical = false);

// Casos mostrados na janela principal (2 .. nCasos) e no diálogo de içamento (1).
std::vector<int> CasosEmServico(const TModelo& m);
std::vector<int> CasosIcamento();

// Escalas dos diagramas, em pixels para a maior ordenada.
constexpr double escalaDeslocamentoPrincipal = 40, escalaEsforcoPrincipal = 40;
constexpr double escalaDeslocamentoIcamento = 34, escalaEsforcoIcamento = 30;

// Deformadas dos `casos` sobre um desenho que já tem a malha indeformada: escala comum a
// esses casos, a maior componente de deslocamento com `escalaPixels` pixels. Com
// `deslocamentoIcamento` todo x deslocado ganha trunc(|dx do último nó| / 2) (o caso de
// içamento prende o nó 1 na horizontal). Deslocamentos todos nulos: nada é desenhado.
void AdicionarDeformadas(TDesenho& d, const TModelo& m, const std::vector<TPonto>& telaNos,
                         const TCores& cores, const std::vector<int>& casos, double escalaPixels,
                         bool deslocamentoIcamento);

// Escreve, junto ao nó deslocado, o maior e o menor deslocamento horizontal (u) e vertical (v)
// entre os `casos` ("u máx = 0,1234 cm"), na cor do caso; deslocamentos nulos (o apoio do
// içamento) não são escritos. Os argumentos são os de AdicionarDeformadas.
void AnotarDeslocamentos(TDesenho& d, const TModelo& m, const std::vector<TPonto>& telaNos,
                         const TCores& cores, const std::vector<int>& casos, double escalaPixels,
                         bool deslocamentoIcamento);

// Figura de deslocamentos completa W × H: nós ajustados, malha indeformada (pena 2,
// "Elementos Finitos") e as deformadas dos casos; com `comExtremos`, os valores extremos
// (AnotarDeslocamentos).
TDesenho DesenharDeslocamentos(const TModelo& m, const TCores& cores, const std::vector<int>& casos,
                               double escalaPixels, bool deslocamentoIcamento, int largura, int altura,
                               bool comExtremos = false, double fracaoDesenho = 0.7,
                               double fracaoMargem = 0.15);

enum class TGrandeza { normal, cortante, momento };

// Título de cada diagrama: "DESLOCAMENTOS" e os três dos esforços.
std::string TituloDeslocamentos();
std::string TituloEsforco(TGrandeza g);

// Sinal da ordenada por grandeza e região (0 parede esquerda, 1 base, 2 parede direita).
int SinalEsforco(TGrandeza g, int regiao);

struct TTamanhosEsforcos {
    int larguraParede = 100, alturaParede = 240; // ime e Imd
    int larguraBase = 240, alturaBase = 100;     // Imb
};

struct TDesenhosEsforcos {
    TDesenho esquerda, base, direita; // ime, Imb, Imd
};

// Diagramas de uma grandeza nas três imagens, sobrepondo os `casos` com uma escala comum
// (maior |valor| com `escalaPixels` pixels). Esforços todos nulos: só o eixo das barras.
TDesenhosEsforcos DesenharEsforcos(const TModelo& m, const TCores& cores, TGrandeza g,
                                   const std::vector<int>& casos, double escalaPixels,
                                   const TTamanhosEsforcos& tamanhos = {});

// Acrescenta os diagramas a imagens existentes (o relatório pinta várias grandezas ou casos
// sem limpar). DesenharEsforcos = três desenhos limpos + esta.
void AdicionarEsforcos(TDesenhosEsforcos& d, const TModelo& m, const TCores& cores, TGrandeza g,
                       const std::vector<int>& casos, double escalaPixels);

// Unidade de cada grandeza na tela: "kN" (forças) e "kN.m" (momentos, guardados em kN·cm).
std::string UnidadeEsforco(TGrandeza g);
// O valor de um esforço como a tela o escreve: duas casas e a unidade ("-12,34 kN.m").
std::string TextoEsforco(TGrandeza g, double valor);

// Escreve, em cada um dos três diagramas, o maior e o menor valor entre os `casos`, junto à
// ponta da sua ordenada, na cor do caso e com a unidade, numa linha (EscreverRotulo: dentro da
// imagem, sem tocar o diagrama nem o outro rótulo).
void AnotarExtremos(TDesenhosEsforcos& d, const TModelo& m, const TCores& cores, TGrandeza g,
                    const std::vector<int>& casos, double escalaPixels);

// O nó sob um ponto de uma das três imagens (0 parede esquerda, 1 base, 2 parede direita),
// o mais próximo ao longo do eixo, ou 0 quando o ponto está longe do eixo (mais de
// `tolerancia` pixels fora do diagrama). `casos` e `escalaPixels` dão a largura do diagrama.
int NoSobPonto(const TModelo& m, const TTamanhosEsforcos& tamanhos, int regiao, TPonto ponto, TGrandeza g,
               const std::vector<int>& casos, double escalaPixels, int tolerancia = 6);
// O esforço do caso no nó: o da extremidade I do elemento que começa nele; no último nó da
// região, o da extremidade J do elemento que termina nele.
double EsforcoNoNo(const TModelo& m, TGrandeza g, int regiao, int no, int caso);

} // namespace tervo
