#include "calculo/Calculo.h"

#include <cmath>
#include <utility>

#include "calculo/Analise.h"
#include "calculo/BuscaNorma.h"
#include "calculo/Dimensionador.h"
#include "calculo/MemoriaTrabalho.h"
#include "calculo/Numero.h"
#include "calculo/Validacao.h"

namespace tervo {

const char* const textoSucesso = "***** CÁLCULOS FINALIZADOS COM SUCESSO *****";
const char* const textoInterrompido = "***** PROCESSAMENTO INTERROMPIDO *****";
const char* const textoInicializando = "***** INICIALIZANDO CÁLCULOS *****";

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The row order must match Etapa, whose values index this list.
const std::vector<std::string>& MensagensDasEtapas() {
    static const std::vector<std::string> etapas = {
        "Alocando e zerando vetores e matrizes",
        "Calculando comprimento, seno e cosseno dos elementos",
        "Calculando área, inercia e elasticidade dos elementos",
        "Definindo área de influencia de cada nó",
        "Montando vetor de carregamento nodal",
        "Montando matriz de rigides do canal",
        "Aplicando condição de contorno",
        "Resolvendo sistema",
        "Calculando esforços locais nos elementos",
        "Iteragindo para retirar reações negativas",
        "Calculando área minima",
        "Dimensionando canal",
        "Verificando área minima conforme espessura",
        "Escolhendo barras de aço",
        "Verificando força cortante",
        "Verificando fissuracao",
    };
    return etapas;
}

std::string TextoEtapa(TEtapaCalculo etapa) {
    if (etapa == TEtapaCalculo::norma) return textoEtapaNorma;
    if (etapa == TEtapaCalculo::nenhuma) return {};
    return MensagensDasEtapas()[static_cast<size_t>(etapa)];
}

namespace {
// Milliseconds. A full run asks for 18 pauses (16 steps, the start and the last crack check), 9 s
// in total; a silent one asks for 11, or 5.5 s.
constexpr int pausaMensagem = 500;

int MetadeParaCima(int d) {
    return d % 2 == 0 ? d / 2 : (d + 1) / 2;
}
} // namespace

void TCalculo::PassoMensagem(ProgressoRegistrado& p, TEtapaCalculo etapa) {
    emCurso_ = etapa;
    p.etapa(MensagensDasEtapas()[static_cast<size_t>(etapa)]);
    p.pausar(pausaMensagem);
}

void TCalculo::Parou(TEtapaCalculo etapa) {
    if (modelo_.processamentoInterrompido && parada == TEtapaCalculo::nenhuma) parada = etapa;
}

void TCalculo::CalcularSecoesDimensionamento(TModelo& m) {
    if (m.nPontosChave == 8) {
        const Vint& t = m.noInicioTrecho;
        m.an1 = 1 + MetadeParaCima(t[2] - t[1]);
        m.an2 = t[2];
        m.an3 = t[3];
        m.an4 = t[4];
        m.an5 = t[3] + MetadeParaCima(t[6] - t[3]);
    } else {
        // With the top at node 1 and the corners at 11 and 21: an1 = 6, halfway down the wall; an2
        // = 10 and an4 = 12, either side of corner 11; an5 = 16, halfway along the base. The
        // leading 1 in an1 takes the top to be node 1.
        m.an1 = 1 + MetadeParaCima(m.noQuinaEsq - m.noTopoEsq);
        m.an2 = m.noQuinaEsq - 1;
        m.an3 = m.noQuinaEsq;
        m.an4 = m.noQuinaEsq + 1;
        m.an5 = m.noQuinaEsq + MetadeParaCima(m.noQuinaDir - m.noQuinaEsq);
    }
}

// Resolve o caso de içamento sobre pino e rolete e cada caso em serviço sobre a base
// elástica, repetindo enquanto alguma mola tracionada for desligada e restarem mais de 3.
bool TCalculo::ResolverCasos(ProgressoRegistrado& p) {
    TAnalise a(entradas_, modelo_);
    if (!a.ResolverCasos()) {
        p.mensagem(a.falha);
        modelo_.processamentoInterrompido = true;
        return false;
    }
    a.CalcularExtremos();
    return true;
}

void TCalculo::VerificarInstabilidade(ProgressoRegistrado& p) {
    if (modelo_.nApoiosAtivos == 1) {
        p.mensagem("Estrutura instavel");
        modelo_.processamentoInterrompido = true;
    }
}

bool TCalculo::Executar(bool mostrarProgresso) {
    using E = TEtapaCalculo;
    TModelo& m = modelo_;
    ProgressoRegistrado p(progresso_);
    // As mensagens de etapa e a de uma parada, sem realocar a lista no meio.
    p.mensagens.reserve(MensagensDasEtapas().size() + 4);
    const TValidacao lidas = LerEntradas(projeto_, entradas_);
    TAnalise a(entradas_, m);

    m.processamentoInterrompido = false;
    parada = E::nenhuma;
    emCurso_ = E::alocando;
    // Os registros das etapas valem só para esta execução.
    dim_.flexao.clear();
    dim_.cortante.clear();
    dim_.fissuracaoTelas.clear();
    dim_.fissuracaoBarras.clear();
    if (!lidas.ok) {
        // Nada se calcula com um texto que não é número; o modelo fica como antes da
        // primeira etapa (alocado e zerado), sem resultados de uma execução anterior.
        a.DecodificarSobrecarga();
        a.AlocarModelo();
        CalcularSecoesDimensionamento(m);
        p.mensagem(lidas.mensagem);
        m.processamentoInterrompido = true;
        Parou(E::alocando); // antes da primeira etapa
        sucesso = false;
        status = textoInterrompido;
        mensagens = std::move(p.mensagens);
        return false;
    }
    TDimensionador d(entradas_, m, dim_, escolhas_, p);
    if (mostrarProgresso) {
        p.atualizar();
        p.pausar(pausaMensagem);
    }

    a.DecodificarSobrecarga();
    PassoMensagem(p, E::alocando);
    a.AlocarModelo();
    PassoMensagem(p, E::geometria);
    a.CalcularGeometriaElementos();
    PassoMensagem(p, E::propriedades);
    a.CalcularPropriedades();
    PassoMensagem(p, E::influencias);
    a.CalcularInfluencias();
    PassoMensagem(p, E::cargaNodal);
    a.VerificarDados();
    if (!a.falha.empty()) {
        p.mensagem(a.falha);
        m.processamentoInterrompido = true;
        Parou(E::cargaNodal);
    } else {
        a.MontarCargaNodal();
    }

    // A rigidez, os apoios, a solução, os esforços e a retirada das molas tracionadas são uma
    // só solução por caso (TAnalise::ResolverCasos), anunciada inteira antes dela, como
    // sempre; a falha numérica dela é da solução do sistema, e a instabilidade, das molas.
    PassoMensagem(p, E::rigidez);
    PassoMensagem(p, E::contorno);
    PassoMensagem(p, E::sistema);
    PassoMensagem(p, E::esforcos);
    PassoMensagem(p, E::iteracao);

    if (!m.processamentoInterrompido) {
        if (ResolverCasos(p)) {
            VerificarInstabilidade(p);
            Parou(E::iteracao);
        } else {
            Parou(E::sistema);
        }
    }

    CalcularSecoesDimensionamento(m);

    if (!m.processamentoInterrompido) {
        PassoMensagem(p, E::areaMinima);
        d.CalcularAreaMinima();
        Parou(E::areaMinima);
    }
    if (mostrarProgresso) {
        // Cada etapa roda só se as anteriores passaram, e é ela que fica como a que parou.
        const auto etapa = [&](E e, void (TDimensionador::*passo)()) {
            if (m.processamentoInterrompido) return;
            PassoMensagem(p, e);
            (d.*passo)();
            Parou(e);
        };
        etapa(E::dimensionando, &TDimensionador::DimensionarFlexao);
        etapa(E::areaMinimaEspessura, &TDimensionador::VerificarAreaMinima);
        etapa(E::barras, &TDimensionador::EscolherBarras);
        etapa(E::cortante, &TDimensionador::VerificarCortante);
        etapa(E::fissuracao, &TDimensionador::VerificarFissuracao);
        if (!m.processamentoInterrompido) {
            // A segunda parte da fissuração (as barras), sem mensagem própria.
            p.atualizar();
            p.pausar(pausaMensagem);
            d.VerificarFissuracaoBarras();
            Parou(E::fissuracao);
        }
    }

    sucesso = !m.processamentoInterrompido;
    status = sucesso ? textoSucesso : textoInterrompido;
    mensagens = std::move(p.mensagens); // p não é mais usado
    return sucesso;
}

} // namespace tervo
