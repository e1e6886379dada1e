#pragma once
// A sessão de trabalho: o projeto atual com o modelo, o dimensionamento e as escolhas de
// armadura que saíram dele, e as transações que os refazem. As janelas, o tervo-lote, o
// catálogo e os testes só chamam estas transações; cada sequência de etapas existe aqui uma
// vez só.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculo/Armaduras.h"
#include "calculo/Calculo.h"
#include "calculo/Custo.h"
#include "calculo/Modelo.h"
#include "calculo/PosicoesEscolhas.h"
#include "calculo/Progresso.h"
#include "calculo/Projeto.h"
#include "calculo/VerificacaoNormativa.h"

namespace tervo {

// Como uma transação terminou.
enum class TDesfecho {
    sucesso,      // todas as etapas passaram
    interrompido, // uma etapa parou; o que fica na sessão é dito em cada transação
    recusado,     // a sessão não mudou; o motivo é a única mensagem
};

// A etapa que parou a transação.
enum class TEtapaSessao {
    nenhuma,         // sucesso
    calculo,         // o cálculo parou (análise, área mínima, dimensionamento ou verificações)
    dimensionamento, // flexão, mínimo e barras refeitos com as telas escolhidas
    posicoesBarras,  // uma posição de barras guardada não cabe nas listas refeitas
    fissuracao,      // a barra trocada no resumo não passa na fissuração
    verificacao,     // a armadura atual não passa na cortante ou na fissuração
};

enum class TSituacaoArmadura {
    naoVerificada, // sem resultados, ou armadura trocada depois da última verificação
    atende,        // a cortante e a fissuração passam com as escolhas atuais
    naoAtende,     // uma delas não passa: o motivo em motivoNaoAtende()
};

enum class TModoCalculo {
    normal,     // todas as etapas (comando Calcular)
    silencioso, // análise e área mínima (abertura de projeto)
};

// O resultado de toda transação.
struct TResultadoSessao {
    TDesfecho desfecho = TDesfecho::sucesso;
    TEtapaSessao etapa = TEtapaSessao::nenhuma;
    // A etapa do cálculo que parou, gravada por ela (`nenhuma` quando nenhuma parou; uma
    // exceção para na etapa em curso, e a que escapa antes da primeira, na primeira).
    TEtapaCalculo parada = TEtapaCalculo::nenhuma;
    // As mensagens da transação, na ordem: as de etapa e as que dizem por que parou.
    std::vector<std::string> mensagens;
    // As mensagens que não anunciam etapa (o motivo da parada, um aviso), na ordem.
    std::vector<std::string> motivos;

    bool sucesso() const { return desfecho == TDesfecho::sucesso; }
    // "***** CÁLCULOS FINALIZADOS COM SUCESSO *****" ou "***** PROCESSAMENTO INTERROMPIDO *****".
    const char* status() const { return sucesso() ? textoSucesso : textoInterrompido; }
    const std::vector<std::string>& Motivos() const { return motivos; }
};

// Um estado de cálculo como as saídas o leem: o projeto, o modelo, o dimensionamento e as
// escolhas de armadura que saíram dele, e o resultado (desfecho, etapa que parou, mensagens)
// da transação que o deixou. A sessão é um; o tervo-lote, a memória e os testes guardam
// cópias dele.
struct TEstadoSessao {
    TProjeto projeto;
    TModelo modelo;
    TDimensionamento dim;
    TEscolhas escolhas;
    // Antes de qualquer cálculo: interrompido, sem etapa.
    TResultadoSessao resultado = SemCalculo();

    // O custo das peças com as escolhas atuais e os preços do projeto (CustoDasPecas: o projeto
    // não muda). É a conta de todo custo que se mostra ou grava: o JSON e o resumo do
    // tervo-lote, a memória, o relatório, a planilha e o diálogo de custo.
    TResultadoCusto Custo() const;

    static TResultadoSessao SemCalculo() {
        TResultadoSessao r;
        r.desfecho = TDesfecho::interrompido;
        return r;
    }
};

class TSessao : public TEstadoSessao {
  public:
    TSessao() = default;
    // Uma sessão com este projeto e a malha dele.
    explicit TSessao(TProjeto projeto);

    // `resultado` é o do último Calcular, Abrir ou VerificarArmadura que não foi recusado:
    // o veredito que a janela mostra e a memória documenta. As trocas do resumo
    // (Redimensionar, ReverificarBarras) não o mudam.

    // Os resultados valem para as entradas atuais: depois de um Calcular ou de um Abrir com
    // sucesso, até Remalhar, Invalidar ou Novo. A janela oferece os resultados (o resumo, os
    // diagramas, as saídas) só enquanto valem.
    bool resultadosValidos() const { return resultadosValidos_; }
    // Uma entrada mudou sem mudar a malha: os resultados deixam de valer.
    void Invalidar() { resultadosValidos_ = false; }
    // Um projeto novo (os valores do comando Novo, o primeiro solo da lista), sem escolhas
    // de armadura e sem resultados; a malha só sai quando a geometria é confirmada.
    void Novo(const std::vector<TSolo>& solos);

    // As grades da janela do programador da última execução do cálculo, montadas do modelo
    // só quando pedidas (o lote e o catálogo não as leem); vazias depois de uma exceção
    // numa etapa.
    TDiagnostico Diagnostico() const;

    // A malha da seção atual; os resultados anteriores deixam de valer.
    void Remalhar();

    // Comando Calcular sobre a malha atual. O resultado fica na sessão com sucesso ou sem:
    // o modelo de um cálculo interrompido é o que a janela do programador e o JSON do
    // tervo-lote mostram (até onde o cálculo chegou), e a janela principal não oferece
    // resultados dele. Uma exceção numa etapa termina como cálculo interrompido.
    TResultadoSessao Calcular(Progresso& progresso, TModoCalculo modo = TModoCalculo::normal);

    // Abre um projeto lido, com as escolhas guardadas: malha, cálculo silencioso, as telas
    // guardadas, flexão, mínimo e barras refeitos com elas, as barras guardadas, as áreas
    // existentes e o custo. Tudo numa sessão nova, que só então substitui esta:
    // - posição de barras que não cabe nas listas refeitas: recusado, nada muda;
    // - cálculo silencioso ou dimensionamento interrompido: o projeto é aberto assim mesmo
    //   (o usuário corrige as entradas e calcula de novo), com o desfecho interrompido;
    // - sucesso: o projeto aberto com os resultados.
    // As escolhas de partida são as desta sessão, como numa troca de projeto na janela.
    TResultadoSessao Abrir(const TProjeto& lido, const TPosicoesEscolhas& posicoes, Progresso& progresso);

    // Troca de tela no resumo: flexão, mínimo e barras refeitos com as telas atuais, sobre
    // esta sessão. Parte do zero como um cálculo (uma falha de uma troca anterior não pesa);
    // interrompido, as listas ficam como as etapas as deixaram, como depois de um cálculo
    // interrompido, porque elas acompanham a tela que o usuário escolheu.
    TResultadoSessao Redimensionar(Progresso& progresso);

    // Troca de barra no resumo: a fissuração com as barras atuais. Passando, as seis
    // seleções passam a ser as aceitas; falhando, a lista volta à aceita e a mensagem da
    // verificação é a única do resultado. barrasAceitas[g], g = 1..6.
    TResultadoSessao ReverificarBarras(std::array<int, 7>& barrasAceitas, Progresso& progresso);

    // As verificações da cortante e da fissuração (telas e barras) do Calcular sobre a
    // armadura atual, sem trocar nenhuma escolha: depois de Abrir e de uma troca no resumo,
    // para que resultados de uma armadura que o Calcular recusaria nunca pareçam bons. As
    // mensagens são as do Calcular (a da etapa e, numa parada, o motivo); os registros das
    // verificações ficam no dimensionamento (a memória os documenta) e o desfecho fica em
    // armaduraAtende(). Sem resultados válidos (cálculo ou redimensionamento parado) não
    // verifica nada: recusado.
    TResultadoSessao VerificarArmadura(Progresso& progresso);
    // A armadura atual diante da cortante e da fissuração: verificada por um Calcular com
    // sucesso ou por VerificarArmadura; não verificada depois de Abrir, de Remalhar, de uma
    // troca no resumo e de um Calcular que parou.
    TSituacaoArmadura situacaoArmadura() const { return situacaoArmadura_; }
    // O motivo de a armadura não atender (as mensagens da parada), vazio senão.
    const std::vector<std::string>& motivoNaoAtende() const { return motivoNaoAtende_; }

    // Custo das peças com as escolhas atuais (a conta de TEstadoSessao::Custo); valida e
    // reescreve os textos do custo do projeto com duas casas, como o botão Calcular do
    // diálogo de custo. Numa sessão constante, Custo() é o de TEstadoSessao, que não reescreve.
    TResultadoCusto Custo();
    using TEstadoSessao::Custo;

    // A verificação complementar pela NBR 6118:2014 dos resultados atuais; só lê a sessão.
    TVerificacaoNormativa VerificacaoNormativa() const;

    // Se a memória de cálculo pode documentar esta sessão com o resultado dela: o último
    // cálculo completo (Calcular no modo normal ou VerificarArmadura) parou, ou verificou
    // estas mesmas armaduras.
    bool ResultadoDocumentaArmaduras() const;

  private:
    bool calculoConcluido_ = false; // o último Calcular terminou sem exceção
    bool resultadosValidos_ = false;
    bool resultadoCompleto_ = false;               // `resultado` é de um cálculo completo
    std::optional<TEscolhas> escolhasVerificadas_; // as armaduras que ele verificou
    void Registrar(const TResultadoSessao& r, bool completo);
    void DefinirSituacao(TSituacaoArmadura situacao, std::vector<std::string> motivo = {});
    TSituacaoArmadura situacaoArmadura_ = TSituacaoArmadura::naoVerificada;
    std::vector<std::string> motivoNaoAtende_;
};

// Um Calcular (modo normal, sem pausas) numa sessão à parte com este projeto.
TEstadoSessao CalcularCompleto(const TProjeto& projeto);

// O estado que a memória de cálculo documenta, pela mesma regra na janela e no tervo-lote:
// 1. a sessão, quando ResultadoDocumentaArmaduras();
// 2. senão, um Calcular das entradas à parte (`calcular`), quando ele para ou escolhe as
//    mesmas armaduras da sessão;
// 3. senão, a sessão sem as verificações de cortante e fissuração, que não rodaram sobre
//    estas armaduras (um projeto aberto com armaduras que o cálculo não escolheria).
struct TEstadoDocumentado {
    const TEstadoSessao* sessao = nullptr;
    std::optional<TEstadoSessao> calculado; // o Calcular à parte, no caso 2
    bool verificacoes = true;               // falso no caso 3
    const TEstadoSessao& estado() const { return calculado ? *calculado : *sessao; }
};
// `calcular` só é chamado quando a sessão não basta.
TEstadoDocumentado EstadoDocumentado(const TSessao& sessao, const std::function<TEstadoSessao()>& calcular);

} // namespace tervo
