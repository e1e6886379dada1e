#pragma once
// O relatório de cálculo de seis páginas: o conteúdo como dados (todos os textos das
// faixas) e as páginas pintadas com QPainter em unidades do desenho de 96 dpi, sobre
// qualquer QPagedPaintDevice (QPrinter para a visualização e a impressão, QPdfWriter
// para o PDF).
#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "arquivos/Configuracoes.h"
#include "calculo/Armaduras.h"
#include "calculo/Modelo.h"
#include "calculo/Projeto.h"
#include "desenho/Desenho.h"

class QPagedPaintDevice;

namespace tervo {

// Um rótulo e o valor ao lado. `xValor` >= 0 fixa onde o valor começa (pixels do desenho
// a partir da margem); senão ele segue o rótulo.
struct TCampoRelatorio {
    std::string rotulo, valor;
    int xValor = -1;
};

// Uma linha de uma seção: um ou mais campos lado a lado.
using TLinhaRelatorio = std::vector<TCampoRelatorio>;

struct TSecaoRelatorio {
    std::string titulo;
    std::vector<TLinhaRelatorio> linhas;
};

// Os quatro textos da faixa do fabricante (linha 1 em negrito maior).
struct TFabricanteRelatorio {
    std::array<std::string, 4> linhas;
};

struct TConteudoRelatorio {
    // "NÃO ATENDE: ..." no alto de cada página quando a armadura dos resultados não passa
    // nas verificações; vazio no caso de sempre.
    std::string naoAtende;
    bool comFabricante = false;
    TFabricanteRelatorio fabricante;
    std::string data, hora; // "dd/mm/yyyy", "hh:mm"

    TSecaoRelatorio obra, cliente, projetista;
    TSecaoRelatorio geometria, solo, sobrecarga, icamento, criterio;

    // Detalhamento: "N1 = L138 c=300cm" ... nas três colunas.
    std::vector<std::string> telas, barras, ganchos;

    // Valores máximos
    std::string deslocamentoHorizontal, deslocamentoVertical;
    std::array<std::string, 2> normalFlanco, normalBase;
    std::array<std::string, 2> cortanteFlanco, cortanteBase;
    std::array<std::string, 2> momentoFlanco, momentoBase;

    // Custo
    std::string quantidadePecas, concreto, aco, taxa, custo;

    // Figuras dos diálogos nesta preparação (nomes em figuras/).
    QString figuraGeometria, figuraSolo, figuraSobrecarga, figuraIcamento;
};

// O que uma preparação lê e o que ela altera: como no programa, preparar o relatório
// reescreve os campos do fabricante sem os brancos à esquerda e roda o cálculo do custo
// (que normaliza os textos do custo no projeto).
struct TDadosRelatorio {
    TProjeto& projeto;
    const TModelo& modelo;
    const TEscolhas& escolhas;
    TConfiguracoes& cfg;
    std::string data, hora; // vazios: a data e a hora de agora
};

// Textos de todas as faixas. Efeitos: limpa os campos impressos do fabricante e normaliza
// os textos do custo (ValidarCusto); os valores do custo são os de CustoDasPecas.
TConteudoRelatorio PrepararConteudo(TDadosRelatorio& dados);

// Remove os brancos (e caracteres de controle) à esquerda.
std::string SemBrancosEsquerda(const std::string& s);

// Nome da figura de cada diálogo conforme o projeto.
QString FiguraGeometria(const TProjeto& p);
QString FiguraSolo(const TProjeto& p);
QString FiguraSobrecarga(const TProjeto& p);
QString FiguraIcamento(const TProjeto& p);

// As imagens de uma preparação.
struct TImagensRelatorio {
    QImage logo;
    QImage geometria, solo, sobrecarga, icamento, detalhamento;
    TDesenho deslocamentos;                      // 480 × 249
    TDesenhosEsforcos normal, cortante, momento; // 100 × 240, 240 × 100, 100 × 240
    // Legendas dos casos (cores e traços) ao lado dos deslocamentos e dos esforços.
    TDesenho legendaDeslocamentos, legendaEsforcos;
};

// Tamanhos das imagens de resultados no relatório.
constexpr int larguraDeslocamentos = 480, alturaDeslocamentos = 249;
constexpr double escalaDeslocamentoRelatorio = 35, escalaEsforcoRelatorio = 40;

// Deslocamentos: casos em serviço numa escala comum e o içamento na sua, ambos com a
// maior componente de 35 pixels; esforços: todos os casos sobrepostos numa só escala de
// 40 pixels, o içamento incluído. Cada caso sai com o seu traço (içamento pontilhado,
// combinação 1 contínua, combinação 2 tracejada), para que se distingam impressos em cinza.
TImagensRelatorio PrepararImagens(const TConteudoRelatorio& c, const TModelo& m, const TCores& cores,
                                  const QImage& logo, const QString& pastaFiguras);

// Pasta figuras/ dentro de `pastaInicial` (sem distinção de maiúsculas); sem ela, a das
// figuras instaladas (arquivos/Instalacao.h); vazio se não há nenhuma.
QString PastaFiguras(const std::string& pastaInicial);

// Alturas das faixas da página 1 (com e sem a faixa do fabricante), na ordem: título,
// fabricante (0 sem ela), cabeçalho, obra, cliente, projetista, geometria, solo.
std::array<int, 8> AlturasPagina1(bool comFabricante);

// Um texto pintado: a página (1 a 6), a caixa em pixels do desenho (x a partir da margem
// esquerda, y a partir do alto da página) e o texto. Os testes conferem por elas que nada
// passa da faixa de 718 pixels nem de uma coluna para a outra.
struct TCaixaTexto {
    int pagina = 0;
    double x = 0, y = 0, largura = 0, altura = 0;
    std::string texto;
    double pontos = 0;
};

// Pinta as seis páginas no dispositivo (que deve estar sem pintor ativo). Ajusta o
// tamanho A4 retrato e as margens. Devolve false se o pintor não pôde começar. Com `caixas`
// guarda a caixa de cada texto pintado.
//
// Um texto longo (serviços, endereço, e-mail, nome do solo...) não passa do fim da sua
// coluna: os valores da linha diminuem até caber (até 6 pt) e, se nem assim, são cortados
// com "…".
bool PintarRelatorio(QPagedPaintDevice& dispositivo, const TConteudoRelatorio& c, const TImagensRelatorio& im,
                     std::vector<TCaixaTexto>* caixas = nullptr);

// O PDF inteiro em memória; "" no sucesso ou a causa da falha (em minúsculas, para compor).
std::string RelatorioPdf(const TConteudoRelatorio& c, const TImagensRelatorio& im, QByteArray& bytes);

// Grava o relatório em PDF; "" no sucesso ou a mensagem de erro em português. O caminho vai
// como bytes (o do tervo-lote, como veio da linha de comando); o de QString passa por
// QFile::encodeName, como o Qt o abriria.
std::string GravarRelatorioPdf(const std::string& caminho, const TConteudoRelatorio& c,
                               const TImagensRelatorio& im);
std::string GravarRelatorioPdf(const QString& caminho, const TConteudoRelatorio& c,
                               const TImagensRelatorio& im);

} // namespace tervo
