#pragma once
// Dimensionamento pela NBR 6118: depois das etapas descritas, a escolha das telas do
// catálogo e das barras das listas de menor custo de aço com que toda linha da verificação
// complementar atende; quando nada atende na espessura do projeto, a busca da espessura e
// da classe do concreto de menor custo de concreto e aço.
//
// A verificação é lida como está (o veredito e as linhas): a busca não sabe que verificações
// existem, só de que face é cada linha (o lugar diz "face externa" ou "face interna"; as
// outras valem para as duas faces) e quais aço cada face tem:
//   face externa: telas FE e BE, barras FE, QE e BE;
//   face interna: telas FI e BI, barras FI, QI e BI.
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "calculo/Armaduras.h"
#include "calculo/Custo.h" // CustoAco, CustoConcreto: o critério da busca
#include "calculo/Modelo.h"
#include "calculo/Projeto.h"
#include "calculo/VerificacaoNormativa.h"

namespace tervo {

class TSessao;

// Os textos do modo, como o diálogo de critérios os mostra.
extern const char* const textoModoCriterios; // "Critérios do programa"
extern const char* const textoModoNorma;     // "NBR 6118 (todas as verificações)"
inline const char* TextoModo(const TProjeto& p) {
    return ModoNorma(p) ? textoModoNorma : textoModoCriterios;
}

// Os candidatos da busca. Vazio: todo o catálogo. Os testes restringem as telas para
// enumerar um caso inteiro.
struct TOpcoesBusca {
    std::vector<int> telas; // índices do catálogo permitidos nas quatro listas de telas
    // Provado que nada atende, verificar ainda uma tentativa (as primeiras telas e barras) para
    // as mensagens e a verificação do resultado dizerem o que falha nela; sem ela, o resultado
    // traz só as linhas da prova. Os candidatos da busca da espessura e o catálogo dispensam.
    bool tentativa = true;
};

// Uma linha conta para a busca quando tem valores; a que não tem é uma nota (nenhuma
// armadura a muda).
bool LinhaExigida(const TLinhaNorma& l);
// 0 face externa, 1 face interna, -1 as duas (o lugar não nomeia a face).
int FaceDaLinha(const TLinhaNorma& l);
// Atendem todas as linhas exigidas (da face 0 ou 1, ou todas com face = 2).
bool AtendeNorma(const TVerificacaoNormativa& v, int face = 2);

// A linha que governa um grupo: a de maior razão entre as exigidas que leem o aço dele.
struct TLinhaGoverna {
    bool existe = false;
    std::string item, local, itemNorma;
    double razao = std::numeric_limits<double>::quiet_NaN();
    bool atende = true;
};
// [grupo 1..6]; [0] é a de maior razão de todas.
std::array<TLinhaGoverna, 7> LinhasQueGovernam(const TVerificacaoNormativa& v);
// "fissuracao, Parede junto à quina (an2), face externa, Combinação 1: razão 0,87"
std::string TextoGoverna(const TLinhaGoverna& g);

struct TResultadoBusca {
    bool encontrada = false;
    double custoAco = 0;               // da escolha (UM por peça)
    TVerificacaoNormativa verificacao; // a da escolha, ou a da melhor tentativa
    // Quando nada atende: as linhas que não atenderam em nenhuma tentativa e as da melhor.
    std::vector<std::string> mensagens;
    int conjuntosTelas = 0, verificacoes = 0; // o trabalho feito, para os benchmarks
};

// A busca sobre o modelo já analisado (o cálculo pelos critérios terminou). Encontrando,
// `dim` e `escolhas` ficam com a escolha: flexão, mínima e barras refeitas com as telas
// dela, as barras selecionadas nas listas e as áreas existentes. Sem escolha que atenda,
// ficam como vieram.
TResultadoBusca BuscarArmaduraNorma(const TProjeto& projeto, TModelo& modelo, TDimensionamento& dim,
                                    TEscolhas& escolhas, const TOpcoesBusca& opcoes = {});

// Uma classe da lista: fck e preço do concreto.
struct TClasseConcreto {
    double fck = 0, preco = 0;
};
// Lê "35=185,00;40=200,00"; nullopt (com a mensagem) num texto danificado.
bool LerClassesConcreto(const std::string& texto, std::vector<TClasseConcreto>& classes, std::string& erro);

// O dimensionamento pela norma da sessão calculada: a busca na espessura do projeto e, sem
// escolha que atenda, nas espessuras e classes que os critérios permitem. `mensagens`
// recebe o que a janela de progresso mostra; devolve false quando nada atende (a sessão
// fica com o dimensionamento pelos critérios). Uma espessura ou classe adotada muda o
// projeto da sessão.
bool DimensionarPelaNorma(TSessao& sessao, std::vector<std::string>& mensagens);

// As regras dos critérios do modo (as do diálogo e do arquivo): o modo "criterios" ou
// "norma"; a espessura máxima vazia (sem busca) ou de 15 a 200 cm; o passo de 1 a 50 cm;
// as classes como LerClassesConcreto as lê.
bool ModoValido(std::string_view texto);
bool EspessuraMaximaValida(std::string_view texto);
bool PassoEspessuraValido(std::string_view texto);
bool ClassesConcretoValidas(std::string_view texto);

// A mensagem de etapa da busca.
extern const char* const textoEtapaNorma; // "Escolhendo armaduras pela NBR 6118"

} // namespace tervo
