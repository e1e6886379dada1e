#pragma once
// tervo-lote: o mesmo núcleo das janelas, sem janelas, para scripts e conferências.
#include <iosfwd>
#include <string>
#include <vector>

#include "arquivos/ArquivoProjeto.h"
#include "calculo/Armaduras.h"
#include "calculo/Calculo.h"
#include "calculo/Modelo.h"
#include "calculo/Projeto.h"
#include "calculo/Sessao.h"
#include "calculo/VerificacaoNormativa.h"

namespace tervo {

// Códigos de saída da ferramenta.
enum TSaidaLote { saidaSucesso = 0, saidaInterrompido = 1, saidaArquivo = 2 };

// Uma execução de "calcular" ou uma abertura: a sessão que a fez (o projeto lido, o modelo,
// o dimensionamento, as escolhas e o resultado) e o que a leitura do arquivo disse.
struct TExecucaoLote : TSessao {
    bool lido = false;               // o arquivo foi lido e conferido
    std::string erroLeitura;         // mensagem do leitor quando não foi
    std::vector<std::string> avisos; // por exemplo, config/Terreno.ini danificado
    TPosicoesEscolhas posicoes{};
    TVerificacaoNormativa norma; // a verificação complementar, depois do cálculo
};

// A lista de solos de config/Terreno.ini da pasta de trabalho; a lista padrão quando o
// arquivo não existe ou está danificado (neste caso com um aviso).
std::vector<TSolo> SolosDaPasta(const std::string& pasta, std::vector<std::string>& avisos);

// Lê o projeto (com os solos de `pasta`), gera a malha e roda o cálculo completo, sem
// pausas. As escolhas guardadas no arquivo não são aplicadas: o resultado é o do
// comando Calcular sobre as entradas do projeto.
// `norma`: o dimensionamento pela NBR 6118 nesta execução, qualquer que seja o do arquivo.
TExecucaoLote CalcularArquivo(const std::string& caminho, const std::string& pasta, bool norma = false);
// O mesmo cálculo de um projeto já lido (a seção em cm já calculada).
TExecucaoLote CalcularProjeto(TProjeto projeto);

// Abre o projeto como o comando Abrir das janelas: cálculo silencioso (análise e área
// mínima), as telas guardadas, flexão, mínima e barras refeitas com elas e, por fim, as
// barras guardadas. É o estado de que o relatório de um arquivo precisa: as armaduras que
// o projetista escolheu e gravou, não as que um cálculo novo escolheria. Posições de
// barras que não cabem nas listas refeitas recusam o arquivo (`lido` falso), como no Abrir.
// Como no Abrir, cortante e fissuração não rodam: o veredito é o de CalcularArquivo.
TExecucaoLote AbrirArquivo(const std::string& caminho, const std::string& pasta);

// O documento JSON de uma execução (UTF-8, uma linha e um LF no fim).
std::string JsonExecucao(const TExecucaoLote& e);
// O resumo legível, em português.
std::string ResumoExecucao(const TExecucaoLote& e, const std::string& caminho);

// Texto de --help.
std::string AjudaLote();

// O subcomando "calcular" com os argumentos que seguem o nome dele; escreve em `saida`
// e `erros` e devolve o código de saída.
int ExecutarCalcular(const std::vector<std::string>& argumentos, const std::string& pasta,
                     std::ostream& saida, std::ostream& erros);

// Despacho dos subcomandos que não precisam de argc/argv crus ("calcular", "--help").
// `tratado` fica false para os que main despacha sozinha ("relatorio", "catalogo").
int ExecutarLote(const std::vector<std::string>& argumentos, const std::string& pasta, std::ostream& saida,
                 std::ostream& erros, bool& tratado);

} // namespace tervo
