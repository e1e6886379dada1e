#pragma once
// A sequência fixa de etapas que o comando Calcular executa.
#include <string>
#include <vector>

#include "calculo/Armaduras.h"
#include "calculo/Diagnostico.h"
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

// Registra as mensagens enquanto repassa tudo a outro Progresso.
class ProgressoRegistrado : public Progresso {
  public:
    explicit ProgressoRegistrado(Progresso& destino) : destino_(destino) {}
    void mensagem(std::string_view texto) override {
        mensagens.emplace_back(texto);
        destino_.mensagem(texto);
    }
    void atualizar() override { destino_.atualizar(); }
    void pausar(int ms) override { destino_.pausar(ms); }
    std::vector<std::string> mensagens;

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
    // mínima). Devolve true no sucesso.
    bool Executar(bool mostrarProgresso);

    // Resultado da última execução.
    bool sucesso = false;
    std::string status;
    std::vector<std::string> mensagens;

    // Nós das seções de dimensionamento (também gravados no modelo).
    static void CalcularSecoesDimensionamento(TModelo& modelo);

  private:
    void PassoMensagem(ProgressoRegistrado& p, int etapa);
    bool ResolverCasos(ProgressoRegistrado& p);
    void VerificarInstabilidade(ProgressoRegistrado& p);

    const TProjeto& projeto_;
    TModelo& modelo_;
    TDimensionamento& dim_;
    TEscolhas& escolhas_;
    Progresso& progresso_;
};

} // namespace tervo
