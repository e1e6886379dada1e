#pragma once
// Verificação complementar pela NBR 6118:2014, depois do dimensionamento: só lê o projeto,
// o modelo, o dimensionamento e as escolhas; nunca muda o dimensionamento, as escolhas, o
// resultado nem as mensagens do cálculo. Fórmulas em MPa e m, por metro de canal (b = 1 m).
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "calculo/Armaduras.h"
#include "calculo/Modelo.h"
#include "calculo/Projeto.h"

namespace tervo {

// Uma verificação num lugar. Atende quando solicitante ≤ resistente (ou limite); a razão
// solicitante/resistente fica em 1 ou menos. Unidades: adimensional (x/d), cm²/m (armadura
// mínima: exigida × existente), kN/m (cortante), mm (abertura de fissuras).
struct TLinhaNorma {
    std::string item; // "ductilidade", "armaduraMinima", "cortante", "fissuracao", "veiculo"
    std::string local;
    double solicitante = std::numeric_limits<double>::quiet_NaN(); // NaN: sem valor (nota)
    double resistente = std::numeric_limits<double>::quiet_NaN();
    bool atende = true;
    std::string itemNorma; // "19.4.1"
    std::string unidade;   // "", "cm²/m", "kN/m", "mm"
    double razao() const { return solicitante / resistente; }
};

struct TVerificacaoNormativa {
    // false quando o dimensionamento descrito não terminou (nada a verificar) ou a análise
    // em serviço falhou; `falha` diz qual.
    bool executada = false;
    std::string falha;
    std::vector<TLinhaNorma> linhas;
    int NaoAtendem() const;
};

// A etapa inteira. Os esforços de serviço vêm de uma análise à parte, numa cópia do modelo:
// os mesmos casos com os coeficientes de ponderação gPP, gSolo, gAgua e gCarga iguais a 1,0
// (o içamento fica como é, com o coeficiente de impacto e o fator 1,1 da sua carga).
TVerificacaoNormativa VerificarNormaNBR6118(const TProjeto& projeto, const TModelo& modelo,
                                            const TDimensionamento& dim, const TEscolhas& escolhas);

// O que a verificação calcula sem olhar as armaduras (a análise em serviço): preparado uma
// vez, serve a muitas verificações do mesmo projeto e modelo com armaduras diferentes (a
// busca do dimensionamento pela norma).
struct TPreparoNorma {
    bool ok = false;
    std::string falha; // a da análise em serviço, quando não passou
    TModelo servico;
    // As contas que só dependem de números (o x/d de uma seção, a tensão no estádio II),
    // guardadas pelos bits dos argumentos: as verificações da busca repetem as mesmas áreas.
    // Um preparo serve a uma linha de execução só.
    mutable std::map<std::array<std::uint64_t, 6>, double> xis;
    mutable std::map<std::array<std::uint64_t, 7>, double> tensoes;
};
TPreparoNorma PrepararNormaNBR6118(const TProjeto& projeto, const TModelo& modelo);
TVerificacaoNormativa VerificarNormaNBR6118(const TPreparoNorma& preparo, const TProjeto& projeto,
                                            const TModelo& modelo, const TDimensionamento& dim,
                                            const TEscolhas& escolhas);

// A linha da janela principal: "NBR 6118:2014: 3 verificações não atendem"; vazia quando
// a verificação não foi executada.
std::string TextoStatusNorma(const TVerificacaoNormativa& v);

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

} // namespace nbr6118

} // namespace tervo
