#pragma once
// A memória de cálculo: o conteúdo como dados — uma lista de seções, cada uma com
// parágrafos, linhas de cálculo ("símbolo = fórmula = valores = resultado unidade") e
// tabelas — preparado dos resultados do mesmo cálculo que o programa mostra, e as páginas
// pintadas com QPainter em qualquer QPagedPaintDevice (prévia, impressora, PDF).
//
// Outra verificação acrescenta a sua seção com AcrescentarSecao (entra antes do resumo,
// numerada na ordem) e as suas linhas no resumo com AcrescentarResumo.
#include <QByteArray>
#include <array>
#include <string>
#include <vector>

#include "arquivos/Configuracoes.h"
#include "calculo/Armaduras.h"
#include "calculo/Identificacao.h"
#include "calculo/Modelo.h"
#include "calculo/Projeto.h"
#include "calculo/Sessao.h"

class QPagedPaintDevice;

namespace tervo {

enum class TTipoBloco {
    paragrafo, // texto corrido, quebrado em linhas
    subtitulo, // título de uma subseção (negrito)
    calculo,   // uma linha de cálculo, com a referência à direita
    tabela,    // cabeçalhos repetidos em cada página que a tabela ocupa
    aviso,     // mensagem em destaque (parada do cálculo, verificação não executada)
};

struct TTabelaMemoria {
    std::vector<std::string> cabecalhos;
    // Largura relativa de cada coluna (a soma ocupa a largura útil); vazia: iguais.
    std::vector<double> larguras;
    std::vector<std::vector<std::string>> linhas;
    // Colunas alinhadas à esquerda (as demais, números, à direita).
    std::vector<bool> esquerda;
};

struct TBlocoMemoria {
    TTipoBloco tipo = TTipoBloco::paragrafo;
    std::string texto;
    // À direita de uma linha de cálculo: "[NBR 6118:2014, 19.4.1]" para uma linha que segue a
    // norma atual, "[critério do programa (NBR 6118:2003, 8.2.8)]" para uma regra do programa,
    // com a origem dela quando se sabe.
    std::string referencia;
    bool destaque = false; // negrito (um "NÃO ATENDE" fica à vista)
    TTabelaMemoria tabela;
};

struct TSecaoMemoria {
    std::string titulo; // sem número: a pintura numera as seções na ordem
    std::vector<TBlocoMemoria> blocos;

    void Paragrafo(std::string texto);
    void Subtitulo(std::string texto);
    void Calculo(std::string texto, std::string referencia = {}, bool destaque = false);
    void Aviso(std::string texto);
    void Tabela(TTabelaMemoria tabela);
};

// Uma linha do resumo final: Verificação | Local | Solicitante | Resistente | Sd/Rd | Situação.
using TLinhaResumo = std::array<std::string, 6>;

struct TConteudoMemoria {
    std::string titulo;      // "MEMÓRIA DE CÁLCULO ESTRUTURAL – CANAL PRÉ-MOLDADO EM U 250×180"
    std::string nomeProjeto; // nome do arquivo do projeto (ou "Projeto sem nome")
    std::string obra, cliente, projetista;  // os nomes (vazios quando não informados)
    std::string fabricante, data, programa; // data "dd/mm/yyyy"
    std::string situacao;                   // o status do cálculo
    // Emitente, responsável e CREA, obra, endereço e cidade, local e data, código e revisão:
    // os mesmos campos que a prancha de armação imprime.
    TIdentificacao id;
    bool interrompido = false;
    std::vector<TSecaoMemoria> secoes;
    std::vector<TLinhaResumo> resumo;
    // O veredito do documento inteiro (as verificações do dimensionamento e as complementares):
    // a conclusão do resumo, repetida na capa em "Situação do cálculo". Vazia: a pintura a
    // monta do resumo com ConcluirMemoria.
    bool atende = true;
    std::string conclusao;
};

// Acrescenta uma seção no fim (antes do resumo, que a pintura sempre põe por último).
void AcrescentarSecao(TConteudoMemoria& c, TSecaoMemoria secao);
void AcrescentarResumo(TConteudoMemoria& c, const TLinhaResumo& linha);

// O que a preparação lê: o estado que o cálculo deixou (nada é recalculado), com o resultado
// dele (a etapa que parou e o motivo). `verificacoes` falso quando cortante e fissuração não
// rodaram sobre estas armaduras (projeto aberto de arquivo com armaduras que o cálculo não
// escolheria). Qual estado documentar decide EstadoDocumentado (calculo/Sessao.h).
struct TDadosMemoria {
    const TEstadoSessao& estado;
    const TConfiguracoes& cfg;
    bool verificacoes = true;
    std::string nomeProjeto; // nome do arquivo, sem a pasta; vazio: projeto sem nome
    std::string data;        // vazio: hoje
};

TConteudoMemoria PrepararMemoria(const TDadosMemoria& dados);

// O veredito a partir do resumo e da parada: `atende` e a conclusão ("Conclusão: ..."), que
// diz quais verificações não atendem. PrepararMemoria já o chama; quem acrescenta linhas ao
// resumo depois chama de novo.
void ConcluirMemoria(TConteudoMemoria& c);

// Pinta as páginas (A4 retrato) no dispositivo, sem pintor ativo. false se o pintor não
// pôde começar.
bool PintarMemoria(QPagedPaintDevice& dispositivo, const TConteudoMemoria& c);

// O PDF inteiro em memória; "" no sucesso ou a mensagem de erro.
std::string MemoriaPdf(const TConteudoMemoria& c, QByteArray& pdf);

// Grava o PDF pela saída atômica; "" no sucesso ou a mensagem de erro.
std::string GravarMemoriaPdf(const std::string& caminho, const TConteudoMemoria& c);

} // namespace tervo
