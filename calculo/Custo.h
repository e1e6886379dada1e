#pragma once
// Levantamento de materiais e custo das peças para a armadura escolhida.
#include <array>
#include <string>

#include "calculo/Armaduras.h"
#include "calculo/Entradas.h"
#include "calculo/Projeto.h"

namespace tervo {

// Comprimentos das quatro telas em cm inteiros: FE, FI, BE, BI.
struct TComprimentosTelas {
    int FE = 0, FI = 0, BE = 0, BI = 0;
    bool operator==(const TComprimentosTelas&) const = default;
};

TComprimentosTelas ComprimentosTelas(const TEntradas& entradas);

// Resultado de CalcularCusto. Numa falha de validação, `mensagem` é o texto da caixa de
// informação e `campo` o campo que recebe o foco (1..4 = Edit1..Edit4: preço do CA60, do
// CA50, do concreto, quantidade de peças); os textos de resultado ficam vazios.
struct TResultadoCusto {
    bool ok = false;
    std::string mensagem;
    int campo = 0;
    std::string concreto, aco, taxa, custo; // "0,98 m³", "72,55 Kg", "73,84 Kg/m³", "496,33 UM"
    // Valores por peça, para o relatório e os testes.
    double volume = 0, pesoTelas = 0, pesoBarras = 0;
    double quantidade = 0; // de peças
};

// Valida os quatro textos do custo, na ordem do diálogo; sem falha, reescreve-os com duas
// casas. Devolve a falha (ok = false) ou ok = true.
TResultadoCusto ValidarCusto(TProjeto& projeto);

// Valida como acima e, sem falha, lê as entradas (LerEntradas: um texto que não é número é
// recusado com a mensagem dela) e calcula o custo delas.
TResultadoCusto CalcularCusto(TProjeto& projeto, const TEscolhas& escolhas);

// A conta de todo custo que se mostra ou grava (o retrato da sessão, o relatório, a planilha,
// o diálogo de custo com os preços digitados): CalcularCusto numa cópia do projeto, que não muda.
TResultadoCusto CustoDasPecas(const TProjeto& projeto, const TEscolhas& escolhas);

// Volume, pesos e custo das peças com as entradas lidas (os preços e a quantidade já
// conferidos por ValidarCusto).
TResultadoCusto CalcularCusto(const TEntradas& entradas, const TEscolhas& escolhas);

// Levantamento de aço de uma peça como o custo o soma: as telas (kg/m² do catálogo vezes
// comprimento vezes ℓ) e as barras de cada grupo, por parede ou face; Wt e Wb já com as
// paredes e quinas contadas duas vezes. O quadro de aço do desenho lê estes mesmos valores.
struct TLevantamentoAco {
    double comprimentoPeca = 0; // ℓ, cm
    TComprimentosTelas comprimentos;
    double telaFE = 0, telaFI = 0, telaBE = 0, telaBI = 0; // kg, uma tela de cada
    std::array<double, 7> barras{};                        // kg, [grupo 1..6], um lado
    double Wt = 0, Wb = 0;                                 // kg por peça: CA60 e CA50
};

TLevantamentoAco LevantarAco(const TEntradas& entradas, const TEscolhas& escolhas);

// Volume de concreto de uma peça (m³) com a seção e o comprimento das entradas.
double VolumePeca(const TEntradas& entradas);
// Custo do aço de uma peça: preço do CA60 × telas + preço do CA50 × barras.
double CustoAco(const TEntradas& entradas, const TLevantamentoAco& aco);
double CustoAco(const TEntradas& entradas, const TEscolhas& escolhas);
// Custo do concreto de uma peça: preço do concreto × volume.
double CustoConcreto(const TEntradas& entradas);

// Peso da tela do índice em kg/m² (0 para uma lista sem seleção).
double PesoTelaPorArea(int indice);

// Peso em kg das barras de uma opção numa peça de comprimento `comprimentoPeca` (cm);
// 0 para o texto de hífens.
double PesoBarras(const std::string& opcao, double comprimentoPeca, double gamaAco);

} // namespace tervo
