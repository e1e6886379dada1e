#pragma once
// Os dados do projeto que as saídas para outros programas (IFC, planilha) levam junto com
// a peça: concreto, cobrimento, critérios e o veredito da verificação pela norma atual.
// Um lugar só para lê-los, para que as saídas digam o mesmo.
#include <string>

#include "calculo/Armaduras.h"
#include "calculo/Modelo.h"
#include "calculo/Projeto.h"
#include "calculo/VerificacaoNormativa.h"

namespace tervo {

struct TDadosProjeto {
    double fck = 0, fcj = 0;         // MPa
    double cobrimento = 0;           // cm
    double gamaC = 0;                // kN/m³, o peso específico do concreto do projeto
    std::string classeConcreto;      // "C30"
    std::string classeAgressividade; // "II" (ambiental, de I a IV)
    double deltaC = 0;               // mm, a tolerância de execução do cobrimento
    std::string modoDimensionamento; // "Critérios do programa" ou "NBR 6118 (todas as verificações)"
    std::string codigoMemoria;       // o código dos documentos do projeto ("canal-R0")
    std::string nomeProjeto;         // o nome do arquivo, sem pasta nem extensão
    TVerificacaoNormativa norma;
    std::string veredito; // "NBR 6118:2014: todas as verificações atendem", ou a falha
};

// Lê os dados do projeto e roda a verificação complementar sobre o estado dado (o que a
// saída grava: as telas e barras escolhidas). `arquivo` é o caminho do projeto (vazio: sem
// nome), de onde vêm o nome e o código dos documentos.
TDadosProjeto LerDadosProjeto(const TProjeto& projeto, const TModelo& modelo, const TDimensionamento& dim,
                              const TEscolhas& escolhas, const std::string& arquivo);

} // namespace tervo
