#pragma once
// Planilhas XLSX (libxlsxwriter): os resultados de um projeto para o orçamento e o
// catálogo de uma linha de produtos. Os números vão como números (não texto), com a unidade
// no cabeçalho e um formato de exibição com casas fixas, que a planilha mostra com a vírgula
// decimal do sistema; cabeçalho congelado, larguras que cabem e filtro nas tabelas.
#include <string>
#include <vector>

#include "calculo/Armaduras.h"
#include "calculo/Modelo.h"
#include "calculo/Projeto.h"
#include "desenho/DadosProjeto.h"

namespace tervo {

struct TCelulaPlanilha {
    bool numero = false;
    double valor = 0;
    int casas = 2; // casas decimais do formato de exibição
    std::string texto;
};

TCelulaPlanilha Numero(double valor, int casas);
TCelulaPlanilha Texto(const std::string& texto);

struct TTabelaPlanilha {
    std::vector<std::string> cabecalho;
    std::vector<std::vector<TCelulaPlanilha>> linhas;
};

// Uma folha: tabelas empilhadas, com uma linha vazia entre elas. A tabela `principal` tem o
// filtro, e o seu cabeçalho (com o que estiver acima) fica congelado.
struct TFolhaPlanilha {
    std::string nome;
    std::vector<TTabelaPlanilha> tabelas;
    size_t principal = 0;
};

// Os bytes do XLSX com as folhas, na ordem. "" no sucesso, ou a mensagem com a causa.
std::string GerarPlanilha(const std::vector<TFolhaPlanilha>& folhas, const std::string& titulo,
                          std::string& bytes);

// As folhas dos resultados de um projeto: "Resumo" (dados do projeto, vereditos e custo),
// "Esforços" (N, V e M por elemento e caso, com os extremos), "Armaduras" (por grupo: a
// necessária, a existente, tela e barras), "Quadro de aço" (as posições do desenho e os
// totais por aço) e "Verificações" (cada linha da verificação pela norma atual). `status` é
// o resultado do cálculo ("***** CÁLCULOS FINALIZADOS COM SUCESSO *****").
std::vector<TFolhaPlanilha> FolhasDosResultados(const TProjeto& projeto, const TModelo& modelo,
                                                const TDimensionamento& dim, const TEscolhas& escolhas,
                                                const TDadosProjeto& dados, const std::string& status);

} // namespace tervo
