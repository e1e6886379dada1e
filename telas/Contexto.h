#pragma once
// O estado que a janela principal possui e que todas as janelas compartilham: a sessão
// (projeto atual, modelo, dimensionamento, escolhas de armadura, o estado dos resultados e
// as transações que os refazem), as configurações e os sinalizadores da janela principal.
#include <QImage>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "arquivos/Configuracoes.h"
#include "calculo/Armaduras.h"
#include "calculo/Calculo.h"
#include "calculo/Modelo.h"
#include "calculo/Progresso.h"
#include "calculo/Projeto.h"
#include "calculo/Sessao.h"
#include "telas/Interacao.h"

namespace tervo {

struct TContexto {
    explicit TContexto(Interacao& i) : interacao(i) {}
    TContexto(const TContexto&) = delete;
    TContexto& operator=(const TContexto&) = delete;

    // Os cálculos passam pelas transações da sessão; os diálogos leem e editam o estado
    // dela pelos nomes curtos abaixo.
    TSessao sessao;
    TProjeto& projeto = sessao.projeto;
    TModelo& modelo = sessao.modelo;
    TDimensionamento& dim = sessao.dim;
    TEscolhas& escolhas = sessao.escolhas;
    TConfiguracoes cfg;
    Interacao& interacao;
    // Lista de mensagens da janela de progresso (posta pela janela principal); as etapas
    // de dimensionamento rodadas pelo resumo relatam nela.
    Progresso* progresso = nullptr;
    // Logotipo do fabricante (figuras/logf.bmp, regravado ao sair).
    QImage logoFabricante;

    // Pasta de trabalho capturada na partida: config/ e figuras/ ficam nela.
    std::string pastaInicial;
    // O arquivo do projeto aberto (bytes, como o sistema o nomeia); vazio num projeto novo.
    std::string arquivoProjeto;

    // Os sinalizadores da janela principal (o estado dos resultados é da sessão):
    int avisoMostrado = 0;    // o aviso da partida já apareceu
    int projetoIniciado = 0;  // a geometria foi confirmada desde o Novo (a primeira remalha)
    int focoPermitido = 1;    // os diálogos tomam o foco (não durante a abertura de um arquivo)
    int calculoExecutado = 0; // os desenhos mostram um cálculo (redesenhados nas cores novas)
};

// "NÃO ATENDE: <motivo>" quando a armadura atual não passa na cortante ou na fissuração
// (verificada por VerificarArmadura depois de Abrir ou de uma troca no resumo); vazio senão.
// Toda saída dos resultados leva esta marca.
QString MarcaNaoAtende(const TContexto& ctx);

// Caminho de uma figura em pastaInicial/figuras ou, sem essa pasta, nas figuras instaladas
// (nome comparado sem distinção de maiúsculas); vazio quando não existe.
QString CaminhoFigura(const TContexto& ctx, const QString& nome);

// A regra de toda saída das janelas (a mesma do tervo-lote, ConferirSaida): a saída não é o
// projeto aberto (quando `projetoEhEntrada`; o Salvar como pode regravá-lo), nem a lista de
// recentes, nem nada de config/, figuras/ ou ajuda/, também através de links. "" ou a
// mensagem que recusa a gravação.
std::string ConferirSaidaDaJanela(const TContexto& ctx, const QString& saida, bool projetoEhEntrada = true);

} // namespace tervo
