#pragma once
// Verificação complementar pela NBR 6118:2014, depois do dimensionamento: só lê o projeto,
// o modelo, o dimensionamento e as escolhas; nunca muda o dimensionamento, as escolhas, o
// resultado nem as mensagens do cálculo. Fórmulas em MPa e m, por metro de canal (b = 1 m).
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "calculo/Armaduras.h"
#include "calculo/Entradas.h"
#include "calculo/Modelo.h"
#include "calculo/Projeto.h"

namespace tervo {

// Uma verificação num lugar. Atende quando solicitante ≤ resistente (ou limite); a razão
// solicitante/resistente fica em 1 ou menos. Unidades: adimensional (x/d), cm²/m (armadura
// mínima: exigida × existente), kN/m (cortante), mm (abertura de fissuras, cobrimento),
// kN·m/m (flexão, veículo), MPa (classe do concreto, fadiga), cm (ancoragem).
struct TLinhaNorma {
    // "ductilidade", "armaduraMinima", "flexao", "cortante", "fissuracao", "durabilidade",
    // "fadiga", "veiculo", "ancoragem"
    std::string item;
    std::string local;
    double solicitante = std::numeric_limits<double>::quiet_NaN(); // NaN: sem valor
    double resistente = std::numeric_limits<double>::quiet_NaN();
    bool atende = true;
    std::string itemNorma; // "19.4.1", "Tabela 7.2"
    std::string unidade;
    // A face cujo aço decide a linha: seção de dimensionamento 1 a 5 (an1..an5) e lado 0
    // (externa) ou 1 (interna); 0 e −1 nas linhas do projeto inteiro (durabilidade).
    int secao = 0, lado = -1;
    // O que a linha lê das escolhas (a busca pela norma poda por isso): as listas de telas
    // (bits leituraTela[0..3], FE FI BE BI) e os grupos de barras (leituraGrupo[1..6]). Uma
    // linha que não o diz lê tudo.
    unsigned leitura = leituraTudo;
    static constexpr unsigned leituraTudo = 0x3ff;
    static constexpr unsigned leituraTela(int lista) { return 1u << lista; }
    static constexpr unsigned leituraGrupo(int grupo) { return 1u << (3 + grupo); }
    double razao() const { return solicitante / resistente; }
};

struct TVerificacaoNormativa {
    // false quando o dimensionamento descrito não terminou (nada a verificar) ou a análise
    // em serviço falhou; `falha` diz qual.
    bool executada = false;
    std::string falha;
    std::vector<TLinhaNorma> linhas;
    // Os critérios usados, para quem mostra a verificação: ψ1 da sobrecarga e da água na
    // combinação frequente, η1 das telas, a classe de agressividade e Δc (mm).
    double psi1Carga = 0.5, psi1Agua = 1.0, eta1Tela = 1.4, deltaC = 10;
    std::string superficieFio = "entalhado", caa = "II";
    int NaoAtendem() const;
};

// O que não depende das escolhas (TPreparoNorma, abaixo das fórmulas): as análises à parte,
// feitas uma vez por projeto.
struct TPreparoNorma;
// Do projeto: as entradas são lidas dos textos (LerEntradas; um texto que não é número vai
// para `falha`); das entradas já lidas, sem ler nada.
TPreparoNorma PrepararNormaNBR6118(const TProjeto& projeto, const TModelo& modelo);
TPreparoNorma PrepararNormaNBR6118(const TEntradas& entradas, const TModelo& modelo);
// Sem `servico`, sem as análises à parte: serve aos filtros da ancoragem (soTelas,
// soAncoragem); CompletarServicoNBR6118 as faz depois, uma vez.
TPreparoNorma PrepararNormaNBR6118(const TEntradas& entradas, const TModelo& modelo, bool servico);
void CompletarServicoNBR6118(TPreparoNorma& preparo);

// Só as linhas de uma face (secao 1 a 5, lado 0 ou 1): as que o aço dessa face decide; secao
// 0 para todas. As linhas do projeto inteiro (durabilidade) só saem com secao 0.
struct TFiltroNorma {
    int secao = 0, lado = -1;
    // Só as linhas da ancoragem, que não dependem dos esforços: a busca descarta pelas das
    // telas as telas do catálogo antes de dimensionar, e pelas das barras as opções.
    bool soTelas = false;
    // Só as linhas da ancoragem, com as camadas de verdade (a razão das áreas): a busca prova
    // por elas, sem as contas das outras, o que elas já provam.
    bool soAncoragem = false;
};

// As linhas com as escolhas dadas, sobre um preparo: rápida, para ser chamada muitas vezes
// (uma procura da armadura que atende troca as escolhas e chama de novo).
TVerificacaoNormativa VerificarNormaNBR6118(const TPreparoNorma& preparo, const TEscolhas& escolhas,
                                            TFiltroNorma filtro = {});

// A etapa inteira (preparo e verificação). Os esforços de serviço vêm de uma análise à parte,
// numa cópia do modelo: a combinação frequente (peso próprio e solo a 1,0, a sobrecarga e a
// água com os seus ψ1; o içamento como é, com o coeficiente de impacto e o fator 1,1).
TVerificacaoNormativa VerificarNormaNBR6118(const TProjeto& projeto, const TModelo& modelo,
                                            const TDimensionamento& dim, const TEscolhas& escolhas);

// O mesmo, com o projeto e o modelo do preparo (os dados aqui ficam pela forma da chamada
// de quem já a usava; o dimensionamento não entra na verificação).
TVerificacaoNormativa VerificarNormaNBR6118(const TPreparoNorma& preparo, const TProjeto& projeto,
                                            const TModelo& modelo, const TDimensionamento& dim,
                                            const TEscolhas& escolhas);

// A linha da janela principal: "NBR 6118:2014: 3 verificações não atendem"; vazia quando
// a verificação não foi executada.
std::string TextoStatusNorma(const TVerificacaoNormativa& v);

// O que a verificação considera, numa frase: os esforços de cada item, a combinação frequente
// com os ψ1, o η1 das telas, a classe de agressividade e Δc (para a janela e a memória).
std::string DescricaoNorma(const TVerificacaoNormativa& v);

// Casas decimais dos valores de um item nas tabelas e no texto.
int CasasNorma(const std::string& item);

// O bloco curto da saída de texto do tervo-lote (termina com LF).
std::string ResumoNorma(const TVerificacaoNormativa& v);

// As fórmulas, expostas para os testes. MPa, m; forças por metro (MN/m, MN·m/m).
namespace nbr6118 {

struct TConcreto {
    double fck = 0, gamac = 1;
    double fctm() const;    // 0,3·fck^(2/3); acima de 50 MPa, 2,12·ln(1 + 0,11·fck)
    double fctkInf() const; // 0,7·fctm
    double fctkSup() const; // 1,3·fctm
    double fctd() const;    // fctk,inf/γc
    double fcd() const { return fck / gamac; }
    // Tensão do bloco retangular (αc·fcd) e limite de x/d: 0,85 e 0,45 até 50 MPa.
    double alfaC() const;
    double xiLimite() const;
};

constexpr double Es = 210000.0; // MPa
constexpr double alfaE = 15.0;
constexpr double taxaMinimaAbsoluta = 0.0015;

// VRd1 (MN/m) de uma faixa de espessura h com d e armadura tracionada As (m²/m) e a força
// normal de cálculo NSd (MN/m, compressão positiva).
double ResistenciaCortante(const TConcreto& c, double h, double d, double As, double NSd);

// Armadura mínima (m²/m) de uma face: max(0,15 %·b·h, a que resiste a Md,mín =
// 0,8·W0·fctk,sup, W0 = b·h²/6), com d e fyd da face (bloco retangular).
double ArmaduraMinima(const TConcreto& c, double h, double d, double fyd);
// A armadura (m²/m) que resiste a Md (MN·m/m) com o bloco retangular; NaN sem solução.
double ArmaduraFlexaoSimples(const TConcreto& c, double d, double fyd, double Md);

// Tensão (MPa) da armadura tracionada no estádio II (concreto sem tração, αe nas duas
// armaduras) sob o momento M ≥ 0 (MN·m/m, tracionando a face da armadura As, a d do topo
// comprimido) e a força normal N (MN/m, tração positiva) no meio da espessura h. As2 é a
// armadura da outra face, a d2 do topo. 0 quando a armadura não fica tracionada;
// infinito quando não há equilíbrio possível.
double TensaoEstadioII(double M, double N, double h, double d, double d2, double As, double As2);

// Abertura (mm) de fissuras de uma barra de diâmetro φ (mm) com a tensão σs (MPa), o
// coeficiente de aderência η1 e a taxa ρr da sua área de envolvimento.
double AberturaFissura(double fiMm, double sigmaS, double eta1, double rhoR, double fctm);
// ρr de uma barra de φ (mm) a c (m, da face ao eixo) da face, com espaçamento s (m): a área
// de envolvimento vai até 7,5·φ do eixo da barra, sem passar da face nem da metade do
// espaçamento.
double TaxaEnvolvimento(double fiMm, double c, double s);

// η1 da superfície do fio: "nervurado" 2,25, "entalhado" 1,4, "liso" 1,0.
double Eta1DaSuperficie(const std::string& superficie);

// O diagrama parábola-retângulo (8.2.10.1): εc2, εcu e n; até 50 MPa 2‰, 3,5‰ e 2.
struct TDiagramaConcreto {
    double epsC2 = 0.002, epsCu = 0.0035, n = 2;
};
TDiagramaConcreto DiagramaConcreto(double fck);

// Uma camada de aço à mesma altura: área (m²/m) e fyd (MPa), diagrama bilinear (8.3.6).
struct TAcoCamada {
    double area = 0, fyd = 0;
};

// x/d no estado limite último de uma faixa de espessura h com a armadura tracionada a d e a
// comprimida a d2 do topo: a linha neutra que equilibra Ms = M + Nc·(d − h/2), o momento em
// torno da armadura tracionada (M ≥ 0, MN·m/m; Nc a compressão, MN/m), com o concreto no
// parábola-retângulo e a armadura comprimida no bilinear (domínios 2, 3 e 4). 0 quando Ms ≤
// 0; infinito quando nem x = d equilibra.
double XisSobreD(double fck, double fcd, double h, double d, double d2, double M, double Nc,
                 const std::vector<TAcoCamada>& comprimida);

// MRd (MN·m/m, em torno do meio da espessura) com as armaduras dadas sob a compressão Nc:
// a linha neutra do equilíbrio das forças, nos mesmos diagramas. 0 quando nenhuma linha
// neutra equilibra Nc.
double MomentoResistente(double fck, double fcd, double h, double d, double d2, double Nc,
                         const std::vector<TAcoCamada>& tracionada,
                         const std::vector<TAcoCamada>& comprimida);

// lb = (φ/4)·fyd/fbd, fbd = η1·η2·η3·fctd (9.3.2.1), η3 = 1 até 32 mm; em mm.
double ComprimentoAncoragemBasico(const TConcreto& c, double fiMm, double fyd, double eta1,
                                  bool boaAderencia);
// O mesmo com fctd (MPa) já calculado.
double ComprimentoAncoragemBasico(double fctd, double fiMm, double fyd, double eta1, bool boaAderencia);

} // namespace nbr6118

// As contas da verificação que só dependem de números (x/d, MRd, a tensão no estádio II),
// guardadas pelos bits dos argumentos: a busca pela norma verifica centenas de escolhas que
// repetem as mesmas áreas em cada seção. A cópia começa vazia (não reparte nada entre linhas
// de execução); um guarda serve a uma linha de execução só.
class TContasGuardadas {
  public:
    struct TTabela;
    TContasGuardadas();
    ~TContasGuardadas();
    TContasGuardadas(const TContasGuardadas&);
    TContasGuardadas& operator=(const TContasGuardadas&);
    TTabela& Tabela() const { return *tabela_; }

  private:
    std::unique_ptr<TTabela> tabela_;
};

// As análises à parte (a combinação frequente com o veículo e a carga em volta dele, a mesma
// sem a sobrecarga, para a fadiga, e a de cálculo com a carga em volta do veículo) e o que o
// projeto diz, lidos uma vez. Guarda cópias: as entradas e o modelo do chamador podem mudar.
struct TPreparoNorma {
    bool ok = false;   // false: o cálculo não terminou (nada a verificar)
    std::string falha; // por que não há o que verificar
    TEntradas entradas;
    TModelo modelo;         // o do cálculo (esforços de cálculo)
    TModelo frequente;      // combinação frequente, com o veículo e a carga em volta dele
    TModelo semVeiculo;     // a mesma sem a sobrecarga (fadiga)
    TModelo calculoEmVolta; // de cálculo, com a carga em volta do veículo
    bool comVeiculo = false, frequenteOk = false, semVeiculoOk = false, emVoltaOk = false;
    bool servicoFeito = true; // as análises à parte feitas (PrepararNormaNBR6118 sem `servico`: não)
    std::string falhaFrequente, falhaSemVeiculo, falhaEmVolta;

    nbr6118::TConcreto concreto, concretoIcamento;                        // fck e fcj
    double hp = 0, hb = 0, hq = 0, c = 0, fyd50 = 0, fyd60 = 0, wlim = 0; // m, MPa, mm
    double psi1Carga = 0.5, psi1Agua = 1.0, eta1Tela = 1.4, deltaC = 10;
    TContasGuardadas contas;
};

} // namespace tervo
