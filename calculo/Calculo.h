#pragma once
// A sequência fixa de etapas que o comando Calcular executa.
#include <string>
#include <vector>

#include "calculo/Armaduras.h"
#include "calculo/Diagnostico.h"
#include "calculo/Entradas.h"
#include "calculo/Modelo.h"
#include "calculo/Progresso.h"
#include "calculo/Projeto.h"

namespace tervo {

extern const char* const textoSucesso;       // "***** CÁLCULOS FINALIZADOS COM SUCESSO *****"
extern const char* const textoInterrompido;  // "***** PROCESSAMENTO INTERROMPIDO *****"
extern const char* const textoInicializando; // "***** INICIALIZANDO CÁLCULOS *****"

// As mensagens de etapa de um cálculo completo, na ordem em que TCalculo::Executar as mostra;
// qualquer outra mensagem do cálculo é o motivo de uma parada.
const std::vector<std::string>& MensagensDasEtapas();

// As etapas do cálculo, na ordem em que rodam: as de MensagensDasEtapas(), uma a uma, e a
// busca das armaduras do modo da NBR 6118 (textoEtapaNorma, calculo/BuscaNorma.h). A etapa
// que para se grava no resultado; `nenhuma`, depois de todas, é a de um cálculo que não
// parou, de modo que "passou de e" é `parada > e`.
enum class TEtapaCalculo : int {
    alocando,
    geometria,
    propriedades,
    influencias,
    cargaNodal,
    rigidez,
    contorno,
    sistema,
    esforcos,
    iteracao,
    areaMinima,
    dimensionando,
    areaMinimaEspessura,
    barras,
    cortante,
    fissuracao,
    norma,
    nenhuma,
};

// A mensagem que anuncia a etapa ("" para `nenhuma`).
std::string TextoEtapa(TEtapaCalculo etapa);

// Registra as mensagens enquanto repassa tudo a outro Progresso: todas em `mensagens`, na
// ordem, e as que não anunciam uma etapa (o motivo de uma parada, um aviso) também em
// `motivos`.
class ProgressoRegistrado : public Progresso {
  public:
    explicit ProgressoRegistrado(Progresso& destino) : destino_(destino) {}
    void mensagem(std::string_view texto) override {
        mensagens.emplace_back(texto);
        motivos.emplace_back(texto);
        destino_.mensagem(texto);
    }
    void etapa(std::string_view texto) override {
        mensagens.emplace_back(texto);
        destino_.etapa(texto);
    }
    void atualizar() override { destino_.atualizar(); }
    void pausar(int ms) override { destino_.pausar(ms); }
    std::vector<std::string> mensagens;
    std::vector<std::string> motivos;

  private:
    Progresso& destino_;
};

class TCalculo {
  public:
    TCalculo(const TProjeto& projeto, TModelo& modelo, TDimensionamento& dim, TEscolhas& escolhas,
             Progresso& progresso)
        : projeto_(projeto), modelo_(modelo), dim_(dim), escolhas_(escolhas), progresso_(progresso) {}

    // Executa o cálculo. mostrarProgresso = true: modo normal (todas as etapas de
    // dimensionamento); false: modo silencioso da abertura de projeto (análise e área
    // mínima). Devolve true no sucesso. As entradas são lidas dos textos do projeto antes
    // de tudo (LerEntradas): um texto que não é número para o cálculo ali, com a mensagem
    // que diz o campo, sem nenhuma etapa (a parada fica na primeira, `alocando`); o modelo
    // fica só alocado e zerado.
    bool Executar(bool mostrarProgresso);

    // As entradas que a última execução leu (as etapas leem só elas).
    const TEntradas& entradas() const { return entradas_; }

    // Resultado da última execução. `parada`: a etapa que parou, gravada por ela (`nenhuma`
    // no sucesso).
    bool sucesso = false;
    TEtapaCalculo parada = TEtapaCalculo::nenhuma;
    std::string status;
    std::vector<std::string> mensagens;

    // Nós das seções de dimensionamento (também gravados no modelo).
    static void CalcularSecoesDimensionamento(TModelo& modelo);

    // A etapa em curso: a última anunciada (a de uma exceção que escape de uma etapa).
    TEtapaCalculo EtapaEmCurso() const { return emCurso_; }

  private:
    void PassoMensagem(ProgressoRegistrado& p, TEtapaCalculo etapa);
    // Grava `etapa` como a que parou, se o modelo acabou de ser interrompido nela.
    void Parou(TEtapaCalculo etapa);
    bool ResolverCasos(ProgressoRegistrado& p);
    void VerificarInstabilidade(ProgressoRegistrado& p);

    const TProjeto& projeto_;
    TEntradas entradas_;
    TModelo& modelo_;
    TDimensionamento& dim_;
    TEscolhas& escolhas_;
    Progresso& progresso_;
    TEtapaCalculo emCurso_ = TEtapaCalculo::alocando;
};

} // namespace tervo
