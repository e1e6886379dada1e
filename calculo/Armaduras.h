#pragma once
// Catálogos de telas soldadas (CA60) e barras (CA50), as dez listas de escolha de armadura
// e o registro dos resultados do dimensionamento.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calculo/MemoriaTrabalho.h"

namespace tervo {

struct TTela {
    const char* designacao;
    int espacamentoLong, espacamentoTransv; // cm
    const char* diametroLong;               // mm, texto
    const char* diametroTransv;
    double diametroLongMm;
    const char* areaLongTexto;
    const char* areaTransvTexto;
    double areaLong, areaTransv; // cm²/m
    double pesoPorArea;          // kg/m²
};

struct TBarra {
    const char* diametroTexto; // mm
    double areaBarra;          // cm², como guardada (4 casas, truncada)
};

// Índices 0 a 10 ("L113" ... "L785").
extern const std::array<TTela, 11> catalogoTelas;
// Posições 1 a 6 (6,3 ... 20,0 mm); a posição 0 não é usada.
extern const std::array<TBarra, 7> tabelaBarras;

// Grupos de armadura, sempre nesta ordem.
enum TGrupo { grupoFE = 1, grupoFI = 2, grupoQE = 3, grupoQI = 4, grupoBE = 5, grupoBI = 6 };
constexpr int nGrupos = 6;
extern const std::array<const char*, 7> codigoGrupo; // "", "FE", "FI", ...

// Texto de 54 hífens: grupo sem barras.
extern const std::string textoSemBarras;

// Lista de escolha de tela: índice do catálogo (-1 sem seleção).
struct TListaTela {
    int selecionado = -1;
    bool operator==(const TListaTela&) const = default;
};

// Lista de escolha de barras: textos das opções e a posição escolhida (-1 sem seleção).
struct TListaBarras {
    std::vector<std::string> opcoes;
    int selecionado = -1;
    // Texto da opção escolhida ("" quando não há seleção).
    std::string texto() const {
        return selecionado >= 0 && selecionado < static_cast<int>(opcoes.size())
                   ? opcoes[static_cast<size_t>(selecionado)]
                   : std::string();
    }
    // O mesmo texto sem cópia: referência à opção escolhida ou a um texto vazio.
    const std::string& textoEscolhido() const {
        static const std::string vazio;
        return selecionado >= 0 && selecionado < static_cast<int>(opcoes.size())
                   ? opcoes[static_cast<size_t>(selecionado)]
                   : vazio;
    }
    bool operator==(const TListaBarras&) const = default;
};

// As dez escolhas de armadura do projeto, lidas pelo resumo, pelo arquivo, pelo custo,
// pelo relatório e pelas verificações.
struct TEscolhas {
    TListaTela CTelFE, CTelFI, CTelBE, CTelBI;
    TListaBarras CBarFE, CBarFI, CBarQE, CBarQI, CBarBE, CBarBI;

    // Lista de barras do grupo g (1..6, ordem FE FI QE QI BE BI).
    TListaBarras& barras(int g);
    const TListaBarras& barras(int g) const;
    bool operator==(const TEscolhas&) const = default;
};

// Registros das etapas do dimensionamento, para a memória de cálculo: os valores que cada
// etapa usou e obteve, guardados quando ela roda (nunca recalculados à parte).

// Uma seção (1..5) num caso, com a face tracionada (0 externa, M > 0; 1 interna).
// Momentos em kN·cm e normais em kN por faixa de 100 cm; áreas em cm²/m.
struct TRegistroFlexao {
    int secao = 0, caso = 0, face = 0;
    double M = 0, N = 0, t = 0, c = 0, Acomp = 0, Atrac = 0;
    double mu = 0, nu = 0, xi = 0, xi34 = 0, epsC = 0, epsS = 0, As = 0;
    int dominio = 0; // 2, 3 ou 4 (0 sem solução)
    std::vector<std::string> mensagens;
};

// Uma verificação da cortante junto à quina (VRd1, sem armadura transversal); kN/m, cm.
struct TRegistroCortante {
    int caso = 0, elemento = 0;
    bool base = false;
    double t = 0, d = 0, As = 0, V = 0;
    double fctm = 0, tauRd = 0, k = 0, rho1 = 0, VRd1 = 0; // fctm e τRd em kN/cm²
    bool atende = false;
};

// Uma verificação de abertura de fissuras: etapa 1 com o fio da tela, etapa 2 com as
// barras escolhidas. σ em kN/cm², φ em cm, w em mm.
struct TRegistroFissuracao {
    int etapa = 0, caso = 0, elemento = 0, sinal = 0, grupo = 0;
    bool parede = false;
    double M = 0, N = 0, t = 0, As = 0, sigma = 0, fi = 0, rhoR = 0, w1 = 0, w2 = 0, w = 0, wlim = 0;
    std::string armadura; // designação da tela ("L196", ou "L246 → L196" quando desceu) ou a opção
    bool atende = false;
};

// Resultados do dimensionamento; reconstruídos a cada execução, nunca gravados.
struct TDimensionamento {
    // [seção 1..5][0 externa, 1 interna]
    std::array<std::array<double, 2>, 6> telaSecao{}, asSecao{};
    // [grupo 1..6]
    std::array<double, 7> telaGrupo{}, asGrupo{}, totalGrupo{};
    // Opções de barras oferecidas por grupo [1..6], as mesmas que as listas CBar recebem.
    std::array<std::vector<std::string>, 7> opcoesBarras{};
    // Áreas existentes (telas + barras escolhidas)
    double asQuinaFlancoExt = 0, asQuinaBaseExt = 0, asFlancoInt = 0, asBaseInt = 0, asBaseExt = 0;

    // Registros da última execução de cada etapa. asFlexaoGrupo: a área de barras da
    // flexão antes da mínima; areaMinimaGrupo: a mínima de cada grupo.
    VetorCalculo<TRegistroFlexao> flexao;
    std::array<double, 7> asFlexaoGrupo{}, areaMinimaGrupo{};
    VetorCalculo<TRegistroCortante> cortante;
    VetorCalculo<TRegistroFissuracao> fissuracaoTelas, fissuracaoBarras;
};

// O que um texto de opção de barras diz: "7 d8,0 c=415cm  -  (3,5% abaixo)" tem 7 barras
// de 8,0 mm com 415 cm. Lê as três formas (abaixo, acima, minima).
struct TOpcaoBarrasLida {
    int quantidade = 0;
    double diametroMm = 0;
    double comprimentoCm = 0;
};

// nullopt para o texto de hífens, o texto vazio (lista sem seleção) ou um texto que não
// siga a forma das opções.
std::optional<TOpcaoBarrasLida> LerOpcaoBarras(const std::string& texto);

// Área das barras de uma opção em cm²/m, com π completo; 0 quando não há barras.
double AreaOpcaoBarras(const std::string& texto);

// Área longitudinal da tela do índice (0 para uma lista sem seleção).
double AreaTela(int indice);

} // namespace tervo
