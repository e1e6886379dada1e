#pragma once
// Catálogo de uma linha de produtos: para cada largura × altura, a menor espessura
// (seção constante, mísula do projeto-base) que passa por todas as etapas do cálculo.
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculo/Projeto.h"

namespace tervo {

// Faixa "inicio:fim:passo" com vírgula decimal ("1,00:4,50:0,50").
struct TFaixa {
    double inicio = 0, fim = 0, passo = 0;
    // Os valores arredondados a 2 casas, sem repetições.
    std::vector<double> Valores() const;
};
// `passoMinimo` recusa passos menores (a mensagem o dá em `unidade`): as medidas são
// arredondadas a centímetros, e um passo menor calcularia o mesmo tamanho várias vezes.
std::optional<TFaixa> LerFaixa(const std::string& texto, std::string& erro, double passoMinimo = 0,
                               const std::string& unidade = "");

// Passos mínimos das faixas: larguras e alturas em m, espessuras em cm.
constexpr double passoMinimoMedida = 0.01, passoMinimoEspessura = 1;
// Maior grade (larguras × alturas) que o comando aceita: a grade inteira é montada antes do
// primeiro cálculo, e em .xlsx todas as linhas ficam na memória até o fim.
constexpr long long maximoTamanhosCatalogo = 1000000;
// Quantos tamanhos um cálculo pode estar à frente do próximo a gravar: as linhas prontas fora
// de ordem esperam na memória (cerca de 1 kB cada), e o número delas não passa disso, quantas
// linhas de execução houver e por mais lento que seja um tamanho.
constexpr int janelaLinhasCatalogo = 4096;

struct TLinhaCatalogo {
    double bl = 0, hl = 0; // m
    bool sucesso = false;
    std::string h;         // cm, texto da espessura adotada (ou a última tentada)
    std::string telas[4];  // FE FI BE BI
    std::string barras[6]; // FE FI QE QI BE BI
    std::string concreto, aco, taxa, custo;
    std::string mensagem; // o que parou a espessura mais grossa, quando nenhuma serve
    int calculos = 0;     // cálculos completos executados para este tamanho
    std::string csv;      // a linha do CSV, formatada por quem calculou o tamanho (fora da trava)
    // Com --norma: a linha da verificação que governa (a de maior razão) e o custo de
    // concreto e aço de uma peça que a busca minimizou; o CSV ganha as duas colunas.
    bool norma = false;
    std::string governa, custoNorma;
};

struct TOpcoesCatalogo {
    TFaixa larguras, alturas;
    TFaixa espessuras{15, 30, 1};
    int linhasExecucao = 0; // 0 = todos os núcleos; acima deles vale o número de núcleos
    bool norma = false;     // --norma: a espessura serve só se a verificação NBR 6118 atende
};

// Projeta um tamanho: tenta as espessuras em ordem crescente. Com `norma`, cada espessura
// passa pela busca das telas e barras de menor custo de aço que atendem a toda linha da
// verificação NBR 6118 (a mesma do modo da norma), e a espessura sobe só enquanto nenhuma
// armadura atende ou enquanto o concreto da mais grossa, sozinho, custa menos que a melhor
// escolha (concreto e aço) até ali.
TLinhaCatalogo ProjetarTamanho(const TProjeto& base, const std::vector<TSolo>& solos, double bl, double hl,
                               const std::vector<double>& espessuras, bool norma = false);

// Cabeçalho e linhas do CSV (ponto e vírgula, vírgula decimal, UTF-8).
std::string CabecalhoCsv(bool norma = false);
std::string LinhaCsv(const TLinhaCatalogo& l);

// O catálogo como planilha (quando o nome de saída termina em .xlsx): a folha "Catálogo" com
// as colunas do CSV, as medidas e os totais como números. "" ou a mensagem da falha.
bool SaidaPlanilha(const std::string& caminho);
std::string PlanilhaCatalogo(const std::vector<TLinhaCatalogo>& linhas, bool norma, std::string& bytes);

// Percorre todos os tamanhos num conjunto de linhas de execução. `gravar` recebe cada linha
// (com `csv` preenchido) na ordem dos tamanhos, assim que ela e as anteriores estão
// prontas; `andamento` recebe
// (feitos, total). `parar` interrompe: os tamanhos já entregues ficam entregues.
// Devolve o número de linhas entregues.
int ExecutarCatalogo(const TProjeto& base, const std::vector<TSolo>& solos, const TOpcoesCatalogo& opcoes,
                     const std::function<void(const TLinhaCatalogo&)>& gravar,
                     const std::function<void(int, int)>& andamento, const std::atomic<bool>& parar);

// O comando "catalogo" do tervo-lote.
int ExecutarComandoCatalogo(int argc, char** argv);

} // namespace tervo
