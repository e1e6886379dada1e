#pragma once
// Levantamento de materiais e custo das peças para a armadura escolhida.
#include <array>
#include <string>

#include "calculo/Armaduras.h"
#include "calculo/Projeto.h"

namespace tervo {

// Comprimentos das quatro telas em cm inteiros: FE, FI, BE, BI.
struct TComprimentosTelas {
    int FE = 0, FI = 0, BE = 0, BI = 0;
    bool operator==(const TComprimentosTelas&) const = default;
};

TComprimentosTelas ComprimentosTelas(const TProjeto& projeto);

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
    // Parcelas por peça: telas FE, FI, BE, BI e barras por grupo [1..6], já com os dois
    // lados das paredes e quinas.
    std::array<double, 4> pesoTela{};
    std::array<double, 7> pesoGrupo{};
};

// Valida os quatro textos do custo, na ordem do diálogo; sem falha, reescreve-os com duas
// casas. Devolve a falha (ok = false) ou ok = true.
TResultadoCusto ValidarCusto(TProjeto& projeto);

// Valida como acima e, sem falha, calcula volume, pesos e custo das peças.
TResultadoCusto CalcularCusto(TProjeto& projeto, const TEscolhas& escolhas);

// Peso em kg das barras de uma opção numa peça de comprimento `comprimentoPeca` (cm);
// 0 para o texto de hífens.
double PesoBarras(const std::string& opcao, double comprimentoPeca, double gamaAco);

} // namespace tervo
