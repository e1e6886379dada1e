#pragma once
// As regras de entrada dos diálogos, escritas uma vez. Os diálogos, o leitor de projetos,
// a última conferência antes das cargas e o catálogo do tervo-lote chamam estas funções;
// cada um traduz o campo da falha no que tem: o foco de um campo, a linha de um arquivo.
//
// Cada função confere um grupo na ordem do diálogo (primeiro os vazios, depois os
// limites) e devolve a primeira falha, com a mensagem exata da caixa de informação.
// Um texto vazio, só com uma vírgula ou que não seja número recebe a mensagem de campo
// vazio: não há número a conferir nem a gravar.
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calculo/Entradas.h"
#include "calculo/Projeto.h"

namespace tervo {

// O campo que recebe o foco numa falha (o campo do diálogo, não a grandeza: na seção
// constante a mísula vertical é conferida contra a altura livre e o foco vai para hl).
enum class TCampoEntrada {
    nenhum,
    // Geometria
    bl,
    hl,
    m, // m ou mh
    h, // h ou hp
    mv,
    hb,
    l,
    // Solo
    i,
    // Sobrecarga
    q,
    dv,
    // Içamento
    alfa,
    fcj,
    coefImpacto,
    // Critérios
    fck,
    gamaC,
    gamaAco,
    Ec,
    kr,
    varAbaixo,
    varAcima,
    gamac,
    gamas,
    gPP,
    gSolo,
    gCarga,
    gAgua,
    cobrimento,
    ancoragem,
    wmax,
    // Critérios da verificação complementar (NBR 6118)
    normaPsi1Carga,
    normaPsi1Agua,
    normaSuperficieFio,
    normaCaa,
    normaDeltaC,
    // Documentos (diálogo da obra)
    revisao,
    descricaoRevisao,
};

struct TValidacao {
    bool ok = true;
    std::string mensagem;
    TCampoEntrada campo = TCampoEntrada::nenhum;

    static TValidacao Falha(std::string mensagem, TCampoEntrada campo) {
        return {false, std::move(mensagem), campo};
    }
    bool operator==(const TValidacao&) const = default;
};

// A faixa plausível de um campo numérico, a mesma na validação, na dica do campo e no
// manual: "<nome> deverá estar entre <mínimo> e <máximo> <unidade>." Fora dela um valor
// que o mínimo antigo aceitava dava resultados sem sentido ou infinitos.
struct TFaixaCampo {
    const char* nome = nullptr; // "O peso específico do aço"
    double minimo = -std::numeric_limits<double>::infinity(),
           maximo = std::numeric_limits<double>::infinity();
    const char* unidade = ""; // "kN/m³"; vazio para os adimensionais
    int casas = 2;

    bool Contem(double v) const { return v >= minimo && v <= maximo; }
    // "de 70,00 a 90,00 kN/m³"
    std::string Texto() const;
    std::string Mensagem() const;
};

inline constexpr TFaixaCampo faixaFck{"A resistência característica do concreto", 15, 90, "MPa"};
inline constexpr TFaixaCampo faixaFcj{"A resistencia do concreto", 10, 90, "MPa"};
inline constexpr TFaixaCampo faixaGamaC{"O peso específico do concreto", 15, 35, "kN/m³"};
inline constexpr TFaixaCampo faixaGamaAco{"O peso específico do aço", 70, 90, "kN/m³"};
inline constexpr TFaixaCampo faixaVarAbaixo{"A variação (abaixo) das barras", 0.01, 100000, "%"};
inline constexpr TFaixaCampo faixaVarAcima{"A variação (acima) das barras", 0.01, 100000, "%"};
inline constexpr TFaixaCampo faixaGamac{"O coeficiente de ponderação do concreto", 1, 3};
inline constexpr TFaixaCampo faixaGamas{"O coeficiente de ponderação do aço", 1, 3};
inline constexpr TFaixaCampo faixaGPP{"O coeficiente de ponderação do peso próprio", 1, 3};
inline constexpr TFaixaCampo faixaGSolo{"O coeficiente de ponderação do solo", 1, 3};
inline constexpr TFaixaCampo faixaGCarga{"O coeficiente de ponderação da carga móvel", 1, 3};
inline constexpr TFaixaCampo faixaGAgua{"O coeficiente de ponderação da água", 1, 3};
inline constexpr TFaixaCampo faixaCobrimento{"O cobrimento", 0.01, 10, "cm"};
inline constexpr TFaixaCampo faixaAncoragem{"O comprimento de ancoragem", 0.01, 500, "cm"};
inline constexpr TFaixaCampo faixaWmax{"A abertura máxima de fissura", 0.01, 1, "mm"};
inline constexpr TFaixaCampo faixaCoefImpacto{"O coeficiente de impacto", 1, 5};
inline constexpr TFaixaCampo faixaQ{"A força uniformemente distribuida", 0.01, 100000, "kN/m²"};
inline constexpr TFaixaCampo faixaDv{"A distância do veículo até o canal", 0.30, 100, "m"};
inline constexpr TFaixaCampo faixaPrecoCA60{"O preço do aço CA 60", 0.01, 1e6, "UM/kg"};
inline constexpr TFaixaCampo faixaPrecoCA50{"O preço do aço CA 50", 0.01, 1e6, "UM/kg"};
inline constexpr TFaixaCampo faixaPrecoConcreto{"O preço do concreto", 0.01, 1e6, "UM/m³"};
inline constexpr TFaixaCampo faixaQuantidadePecas{"A quantidade de peças", 1, 1e6, ""};

// O número de um campo; nullopt para vazio, vírgula sozinha ou texto que não é número.
std::optional<double> LerCampo(std::string_view texto);

// Geometria: bl, hl, m/mh, h/hp, (mv, hb numa seção variável), (l definido pelo usuário).
// Os limites valem sobre os centímetros com duas casas (CalcularGeometriaCm).
TValidacao ValidarGeometria(const TProjeto& p);

// Aterro inclinado: i, com a regra dos veículos de classe 30 e 45 (`tipoSobrecarga` é a
// opção do diálogo de sobrecarga) e o teto do ângulo de atrito `p.fi` do solo escolhido.
// Aterro horizontal não tem o que conferir.
TValidacao ValidarAterro(const TProjeto& p, const TTipoSobrecarga& tipoSobrecarga);

// Sobrecarga: q com a carga distribuída, dv com um veículo. `conferirQ` falso deixa q de
// fora (o diálogo não volta a conferir um q que não mudou).
TValidacao ValidarSobrecarga(const TProjeto& p, bool conferirQ = true);

// Içamento: alfa (inclinado), fcj, coefImpacto.
TValidacao ValidarIcamento(const TProjeto& p);

// Critérios de projeto; Ec só sem o cálculo automático, kr só com o módulo do usuário; por
// fim o cobrimento contra as espessuras da geometria do projeto.
TValidacao ValidarCriterio(const TProjeto& p);

// Os critérios da verificação complementar pela NBR 6118, na ordem do diálogo: ψ1 da
// sobrecarga e da água (de 0 a 1), a superfície do fio das telas, a classe de agressividade
// e Δc (de 0 a 20 mm). ValidarCriterio os confere por último.
TValidacao ValidarCriterioNorma(const TProjeto& p);

// As regras de cada um, valor a valor: o leitor do .tvo confere cada linha da seção
// ADICIONAIS com elas, e ValidarCriterioNorma, com as mensagens do diálogo.
bool FatorPsiValido(std::string_view texto);
bool SuperficieFioValida(std::string_view texto);       // "nervurado", "entalhado", "liso"
bool ClasseAgressividadeValida(std::string_view texto); // "I", "II", "III", "IV"
bool DeltaCValido(std::string_view texto);
inline constexpr double deltaCMaximoMm = 20.0;

// A revisão dos documentos: de 1 a 4 letras sem acento ou algarismos ("0", "1", "A", "B2"),
// porque entra no código do documento e no nome dos arquivos; a descrição, uma linha de até
// 80 caracteres (vazia: a descrição padrão). ValidarRevisao confere as duas, com as
// mensagens do diálogo da obra.
bool RevisaoValida(std::string_view texto);
bool DescricaoRevisaoValida(std::string_view texto);
inline constexpr size_t descricaoRevisaoMaxima = 80;
TValidacao ValidarRevisao(const TProjeto& p);

// O cobrimento das duas faces contra a espessura mais fina da seção; `campo` é o campo que
// recebe o foco (o cobrimento nos critérios, a espessura na geometria).
TValidacao ValidarCobrimento(const TProjeto& p, TCampoEntrada campo);

// Todos os grupos, na ordem dos comandos: geometria, solo, sobrecarga, içamento, critérios.
TValidacao ValidarEntradas(const TProjeto& p);
// O mesmo com Ec e kr sempre conferidos, como se digitados (também o Ec automático e o kr
// das opções fixas), sem copiar o projeto.
// É a última conferência antes das cargas: só os mínimos, sem as faixas plausíveis que os
// diálogos, o leitor de projetos e o tervo-lote aplicam.
TValidacao ValidarEntradasComEcEKr(const TProjeto& p);

// As entradas numéricas do cálculo, lidas dos textos do projeto (a fronteira entre os textos
// e as etapas, calculo/Entradas.h). Lê todo texto que o cálculo, o desenho ou a memória usam
// (os que se aplicam às opções do projeto); um que não é número (ou uma opção fora da lista)
// é recusado com o campo e o texto, "Valor inválido para o ângulo de atrito do solo: \"\".",
// e nada deve ser calculado com `entradas` (os outros textos são lidos assim mesmo: a
// memória de um cálculo recusado mostra os que se leram). Lidos todos, `entradas.foraDasRegras` recebe a
// primeira regra que não se cumpre: a do solo, da sobrecarga e dos pontos de içamento, que
// não se digitam, e depois a de ValidarEntradasComEcEKr.
TValidacao LerEntradas(const TProjeto& p, TEntradas& entradas);
// Só os números, sem conferir as regras (`foraDasRegras` fica vazia): para quem não roda a
// análise (o dimensionamento sobre uma análise feita, o custo, os desenhos, os documentos).
TValidacao LerNumerosDasEntradas(const TProjeto& p, TEntradas& entradas);

// Os textos das opções, como o arquivo os guarda e os documentos os escrevem.
const char* TextoSuperficieFio(TSuperficieFio s); // "nervurado", "entalhado", "liso"
const char* TextoClasse(TClasseAgressividade c);  // "I" a "IV"

// O menor módulo de reação gravado: um módulo nulo deixaria a base sem apoio.
inline constexpr double krMinimo = 0.0001;

// O texto de kr que um módulo do usuário (já validado, > 0) grava: 4 casas, no mínimo "0,0001".
std::string NormalizarModuloReacao(double kr);

} // namespace tervo
