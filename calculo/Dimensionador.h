#pragma once
// Dimensionamento em concreto armado: área mínima, flexão, barras, cortante e fissuração.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "calculo/Armaduras.h"
#include "calculo/Entradas.h"
#include "calculo/Modelo.h"
#include "calculo/Progresso.h"

namespace tervo {

// Valores dos materiais, a partir dos critérios do projeto.
// Tensões em kN/cm².
struct TMateriais {
    static constexpr double Es = 21000.0;
    double fck = 0; // fck/10: MPa para kN/cm²
    double gamac = 1, gamas = 1;
    double fcd = 0, fyd50 = 0, fyd60 = 0;
    static TMateriais De(double fckMPa, double gamac, double gamas);
    static TMateriais De(const TEntradas& entradas);
};

// Grandezas adimensionais de uma seção de 100 cm em flexão composta (compressão positiva em ν).
struct TSecaoAdimensional {
    double mu = 0, nu = 0, omegaLinha = 0, omega = 0, delta = 0, xi34 = 0;
    double fyd60 = 0;
};

// Deformações (absolutas; encurtamento positivo em εc e ε's, alongamento em εs) e fatores
// β e k do bloco de compressão de uma posição ξ da linha neutra.
struct TEstadoSecao {
    double epsC = 0, epsS = 0, epsLinhaS = 0, beta = 0, k = 0;
};

// Resultado de uma seção: a área de CA50 a acrescentar na face tracionada (negativa quando
// as telas bastam) ou as mensagens da falha.
struct TResultadoSecao {
    double As = 0;
    double xi = 0;
    TEstadoSecao estado;
    std::vector<std::string> mensagens;
    bool ok() const { return mensagens.empty(); }
};

// As soluções de seção já calculadas, pelos bits de (t, c, N, M, Acomp, Atrac). A solução é
// função só desses números e dos materiais: um guarda vale para um projeto só. A busca pela
// norma refaz a flexão com centenas de conjuntos de telas, que repetem as mesmas áreas.
struct TSolucoesSecao {
    std::map<std::array<std::uint64_t, 6>, TResultadoSecao> solucoes;
    // As opções de barras de cada grupo pela área dele (os bits): EscolherBarras.
    struct TOpcoesGuardadas {
        std::vector<std::string> opcoes;
        bool semOpcao = false;
    };
    std::map<std::pair<int, std::uint64_t>, TOpcoesGuardadas> opcoes;
};

class TDimensionador {
  public:
    // As entradas ficam por referência: têm de viver mais que o dimensionador.
    TDimensionador(const TEntradas& entradas, TModelo& modelo, TDimensionamento& dim, TEscolhas& escolhas,
                   Progresso& progresso)
        : entradas_(entradas), materiais_(TMateriais::De(entradas)), modelo_(modelo), dim_(dim),
          escolhas_(escolhas), progresso_(progresso) {}
    TDimensionador(TEntradas&&, TModelo&, TDimensionamento&, TEscolhas&, Progresso&) = delete;

    void CalcularAreaMinima();
    void DimensionarFlexao();
    void VerificarAreaMinima();
    void EscolherBarras();
    void AreasExistentes();
    void VerificarCortante();
    void VerificarFissuracao();
    void VerificarFissuracaoBarras();
    // Só leitura das escolhas: a fissuração das telas verifica a tela escolhida em vez de
    // descer no catálogo (não passa quando o cálculo trocaria a tela) e não refaz a flexão.
    // É a verificação da armadura de um projeto aberto ou trocada no resumo.
    void ManterEscolhas(bool manter) { manterEscolhas_ = manter; }
    // A flexão guarda e relê as soluções de seção em `guarda` (do mesmo projeto); nulo: não.
    void GuardarSolucoes(TSolucoesSecao* guarda) { solucoes_ = guarda; }
    // Reverifica a fissuração depois de o usuário trocar uma barra no resumo. Devolve a
    // mensagem da verificação que falhou (a lista volta à seleção aceita) ou "" quando
    // passa (as seis seleções passam a ser as aceitas). barrasAceitas[g], g = 1..6.
    std::string ReverificarFissuracaoBarras(std::array<int, 7>& barrasAceitas);

    // Área mínima de uma espessura t (cm), cm²/m, arredondada a 4 casas.
    double AreaMinima(double t) const;
    static double AreaMinima(double t, const TMateriais& mat);

    // Área de CA50 da face tracionada; uma falha vai ao progresso e interrompe o cálculo.
    double DimensionarSecao(double t, double c, double N, double M, double Acomp, double Atrac);
    static TResultadoSecao DimensionarSecao(const TMateriais& mat, double t, double c, double N, double M,
                                            double Acomp, double Atrac);
    static TSecaoAdimensional Adimensionalizar(const TMateriais& mat, double t, double c, double N, double M,
                                               double Acomp, double Atrac);
    // Resíduo da equação de momentos em ξ; preenche o estado de ξ.
    static double EquilibrioMomento(const TSecaoAdimensional& s, double xi, TEstadoSecao& estado);
    // Tensão do aço: classe 'A' (barras CA50) ou 'B' (telas CA60); o sinal é o de ε.
    static double TensaoAco(char classeAco, double fyd, double eps);
    static double EspessuraQuina(double mh, double mv, double hp, double hb);

    // Cortante resistente VRd1 (kN/m) de uma faixa de espessura t com armadura As, e os
    // termos da fórmula (o registro sai com caso, elemento, V e veredito em branco).
    static double ResistenciaCortante(double fckMPa, double gamac, double t, double c, double As);
    static TRegistroCortante TermosCortante(double fckMPa, double gamac, double t, double c, double As);

    // Fissuração: tensão do aço (limitada a 27 kN/cm²), taxa da zona em volta de uma barra
    // de diâmetro φ (cm) e abertura em mm.
    static double TensaoFissuracao(double M, double N, double t, double c, double As);
    static double TaxaZonaFissuracao(double fi, double c);
    static double AberturaFissura(double fi, double sigmaS, double eta1, double Es, double rhoR, double fctm);
    // As duas expressões da abertura (mm), cuja menor é a abertura.
    static std::array<double, 2> TermosAbertura(double fi, double sigmaS, double eta1, double Es, double rhoR,
                                                double fctm);
    static double Fctm(double fckMPa);

  private:
    struct TGeometria {
        double hp, hb, mh, mv, bl, hl, c;
    };
    TGeometria Geometria() const;
    const TMateriais& Materiais() const { return materiais_; }
    double FckMPa() const { return entradas_.fck; }
    double Cobrimento() const { return entradas_.cobrimento; }
    double AberturaMaxima() const { return entradas_.wmax; } // mm
    void Falhar(std::initializer_list<const char*> mensagens);
    void RegistrarFlexao(const TMateriais& mat, const TResultadoSecao& r, int secao, int caso, int face,
                         double t, double c, double N, double M, double Acomp, double Atrac);
    double AreaTelaEscolhida(const TListaTela TEscolhas::*lista) const;
    // Primeira verificação de barras que falha (0 quando todas passam) e a mensagem dela.
    int VerificarBarras(bool noResumo, std::string& mensagem);

    // O que flexão, mínima e barras deixaram quando rodaram em sequência nesta instância
    // (passo 1 flexão, 2 e a mínima, 3 e as barras): a fissuração só as refaz quando as
    // telas ou esses resultados mudaram desde então.
    struct TSequenciaFlexao {
        int passo = 0;
        std::array<int, 4> telas{};
        std::array<std::array<double, 2>, 6> telaSecao{}, asSecao{};
        std::array<double, 7> telaGrupo{}, asGrupo{}, totalGrupo{};
    };
    TSequenciaFlexao sequencia_;
    std::array<int, 4> TelasEscolhidas() const;
    void GuardarSequencia(int passo);
    bool SequenciaIntacta() const;

    bool manterEscolhas_ = false;
    TSolucoesSecao* solucoes_ = nullptr;
    const TEntradas& entradas_;
    const TMateriais materiais_;
    TModelo& modelo_;
    TDimensionamento& dim_;
    TEscolhas& escolhas_;
    Progresso& progresso_;
};

} // namespace tervo
