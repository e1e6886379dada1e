#pragma once
// O que a janela do programador mostra de um cálculo: grades de textos montadas a partir
// do modelo só quando a janela é preenchida (o lote e o catálogo não as leem).
#include <array>
#include <string>
#include <vector>

#include "calculo/Modelo.h"

namespace tervo {

// Uma grade da janela do programador: cabeçalhos das colunas e linhas de textos.
struct TGrade {
    std::vector<std::string> cabecalhos;
    std::vector<std::vector<std::string>> linhas;
};

// O que a janela do programador mostra ao fim de cada execução.
struct TDiagnostico {
    int casoMostrado = 0;
    TGrade nos, elementos, esforcos, reacoes, influencias, veiculo;
    std::string nIteracoes;
    std::string residuo;             // resíduo de equilíbrio por caso, "1: 2,1e-16  2: …"
    std::array<std::string, 6> an{}; // an[1..5]
};

// Monta as grades do modelo no estado em que TCalculo::Executar o deixa (o dimensionamento
// posterior não toca nos valores lidos aqui). O despejo lê o caso 3; sem água interna só
// há dois casos e mostra-se o caso 2.
TDiagnostico MontarDiagnostico(const TModelo& m);

} // namespace tervo
