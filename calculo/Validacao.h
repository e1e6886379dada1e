#pragma once
// As regras de entrada dos diálogos, escritas uma vez. Os diálogos, o leitor de projetos,
// a última conferência antes das cargas e o catálogo do tervo-lote chamam estas funções;
// cada um traduz o campo da falha no que tem: o foco de um campo, a linha de um arquivo.
//
// Cada função confere um grupo na ordem do diálogo (primeiro os vazios, depois os
// limites) e devolve a primeira falha, com a mensagem exata da caixa de informação.
// Um texto vazio, só com uma vírgula ou que não seja número recebe a mensagem de campo
// vazio: não há número a conferir nem a gravar.
#include <optional>
#include <string>
#include <string_view>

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

// O cobrimento das duas faces contra a espessura mais fina da seção; `campo` é o campo que
// recebe o foco (o cobrimento nos critérios, a espessura na geometria).
TValidacao ValidarCobrimento(const TProjeto& p, TCampoEntrada campo);

// Todos os grupos, na ordem dos comandos: geometria, solo, sobrecarga, içamento, critérios.
TValidacao ValidarEntradas(const TProjeto& p);
// O mesmo com Ec e kr sempre conferidos, como se digitados (também o Ec automático e o kr
// das opções fixas), sem copiar o projeto.
TValidacao ValidarEntradasComEcEKr(const TProjeto& p);

// O menor módulo de reação gravado: um módulo nulo deixaria a base sem apoio.
inline constexpr double krMinimo = 0.0001;

// O texto de kr que um módulo do usuário (já validado, > 0) grava: 4 casas, no mínimo "0,0001".
std::string NormalizarModuloReacao(double kr);

} // namespace tervo
