#include "calculo/Calculo.h"

#include <cmath>

#include "calculo/Analise.h"
#include "calculo/Dimensionador.h"
#include "calculo/Numero.h"

namespace tervo {

const char* const textoSucesso = "***** CÁLCULOS FINALIZADOS COM SUCESSO *****";
const char* const textoInterrompido = "***** PROCESSAMENTO INTERROMPIDO *****";
const char* const textoInicializando = "***** INICIALIZANDO CÁLCULOS *****";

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

namespace {
constexpr int pausaMensagem = 500;

// Posições em MensagensDasEtapas().
enum Etapa : int {
    etapaAlocando,
    etapaGeometria,
    etapaPropriedades,
    etapaInfluencias,
    etapaCargaNodal,
    etapaRigidez,
    etapaContorno,
    etapaSistema,
    etapaEsforcos,
    etapaIteracao,
    etapaAreaMinima,
    etapaDimensionando,
    etapaAreaMinimaEspessura,
    etapaBarras,
    etapaCortante,
    etapaFissuracao,
};

int MetadeParaCima(int d) {
    return d % 2 == 0 ? d / 2 : (d + 1) / 2;
}
} // namespace

void TCalculo::PassoMensagem(ProgressoRegistrado& p, int etapa) {
    p.mensagem(MensagensDasEtapas()[static_cast<size_t>(etapa)]);
    p.pausar(pausaMensagem);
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
    TAnalise a(projeto_, modelo_);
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
    TModelo& m = modelo_;
    ProgressoRegistrado p(progresso_);
    TAnalise a(projeto_, m);
    TDimensionador d(projeto_, m, dim_, escolhas_, p);

    m.processamentoInterrompido = false;
    // Os registros das etapas valem só para esta execução.
    dim_.flexao.clear();
    dim_.cortante.clear();
    dim_.fissuracaoTelas.clear();
    dim_.fissuracaoBarras.clear();
    if (mostrarProgresso) {
        p.atualizar();
        p.pausar(pausaMensagem);
    }

    a.DecodificarSobrecarga();
    PassoMensagem(p, etapaAlocando);
    a.AlocarModelo();
    PassoMensagem(p, etapaGeometria);
    a.CalcularGeometriaElementos();
    PassoMensagem(p, etapaPropriedades);
    a.CalcularPropriedades();
    PassoMensagem(p, etapaInfluencias);
    a.CalcularInfluencias();
    PassoMensagem(p, etapaCargaNodal);
    a.VerificarDados();
    if (!a.falha.empty()) {
        p.mensagem(a.falha);
        m.processamentoInterrompido = true;
    } else {
        a.MontarCargaNodal();
    }

    PassoMensagem(p, etapaRigidez);
    PassoMensagem(p, etapaContorno);
    PassoMensagem(p, etapaSistema);
    PassoMensagem(p, etapaEsforcos);
    PassoMensagem(p, etapaIteracao);

    if (!m.processamentoInterrompido && ResolverCasos(p)) VerificarInstabilidade(p);

    CalcularSecoesDimensionamento(m);

    if (!m.processamentoInterrompido) {
        PassoMensagem(p, etapaAreaMinima);
        d.CalcularAreaMinima();
    }
    if (mostrarProgresso) {
        if (!m.processamentoInterrompido) {
            PassoMensagem(p, etapaDimensionando);
            d.DimensionarFlexao();
        }
        if (!m.processamentoInterrompido) {
            PassoMensagem(p, etapaAreaMinimaEspessura);
            d.VerificarAreaMinima();
        }
        if (!m.processamentoInterrompido) {
            PassoMensagem(p, etapaBarras);
            d.EscolherBarras();
        }
        if (!m.processamentoInterrompido) {
            PassoMensagem(p, etapaCortante);
            d.VerificarCortante();
        }
        if (!m.processamentoInterrompido) {
            PassoMensagem(p, etapaFissuracao);
            d.VerificarFissuracao();
        }
        if (!m.processamentoInterrompido) {
            p.atualizar();
            p.pausar(pausaMensagem);
            d.VerificarFissuracaoBarras();
        }
    }

    sucesso = !m.processamentoInterrompido;
    status = sucesso ? textoSucesso : textoInterrompido;
    mensagens = p.mensagens;
    PreencherDiagnostico();
    return sucesso;
}

namespace {

std::string Fixo(double v, int largura, int casas) {
    return FormatarFixo(v, largura, casas);
}

} // namespace

// Despejo para a janela do programador. O despejo lê o caso 3; sem água
// interna só há dois casos e mostra-se o caso 2.
void TCalculo::PreencherDiagnostico() {
    TModelo& m = modelo_;
    TDiagnostico& g = diagnostico;
    g = TDiagnostico{};
    g.nIteracoes = std::to_string(m.nIteracoes);
    for (int c = 1; c < static_cast<int>(m.residuo.size()); ++c)
        g.residuo += (c > 1 ? "  " : "") + std::to_string(c) + ": " + FormatarCientifico(m.residuo[c], 2);
    const int an[] = {0, m.an1, m.an2, m.an3, m.an4, m.an5};
    for (int k = 1; k <= 5; ++k)
        g.an[static_cast<size_t>(k)] = std::to_string(an[k]);

    const int c = m.nCasos >= 3 ? 3 : m.nCasos;
    g.casoMostrado = c;
    const bool temResultados = c >= 1 && m.desloc.linhas() >= 3 * m.nNos && m.desloc.colunas() >= c;
    if (!temResultados) return;

    g.nos.cabecalhos = {"",   "     d(x)", "     d(y)", "     r(z)",
                        "Vi", "     F(x)", "     F(y)", "     M(z)"};
    g.reacoes.cabecalhos = {"", "     R(x)", "     R(y)", "     M(z)"};
    g.influencias.cabecalhos = {"", "infl. lat. esq.", "infl. lat. bas.", "infl. lat. dir."};
    for (int n = 1; n <= m.nNos; ++n) {
        std::vector<std::string> linha = {"Nó " + std::to_string(n)};
        for (int k = 2; k >= 0; --k)
            linha.push_back(Fixo(m.desloc[3 * n - k][c], 8, 4));
        linha.push_back(std::to_string(m.apoioAtivo.linhas() >= n ? m.apoioAtivo[n][c] : 0));
        for (int k = 2; k >= 0; --k)
            linha.push_back(Fixo(m.cargaNodal[3 * n - k][c], 8, 2));
        g.nos.linhas.push_back(std::move(linha));

        std::vector<std::string> r = {"Nó " + std::to_string(n)};
        for (int k = 2; k >= 0; --k)
            r.push_back(Fixo(m.reacao[3 * n - k][c], 8, 2));
        g.reacoes.linhas.push_back(std::move(r));

        std::vector<std::string> infl = {"", "", "", ""};
        infl[0] = std::to_string(n);
        if (n >= m.noTopoEsq && n <= m.noQuinaEsq) infl[1] = Fixo(m.inflEsq[n], 8, 4);
        if (n >= m.noQuinaEsq && n <= m.noQuinaDir) infl[2] = Fixo(m.inflBas[n], 8, 4);
        if (n >= m.noQuinaDir && n <= m.noTopoDir) infl[3] = Fixo(m.inflDir[n], 8, 4);
        g.influencias.linhas.push_back(std::move(infl));
    }
    g.elementos.cabecalhos = {"",         "     sen", "     cos", "   compr",
                              "     ela", "     are", "     ine", "     esp"};
    g.esforcos.cabecalhos = {
        "", "     Nor(i)", "     Nor(j)", "     Cor(i)", "     Cor(j)", "     Mom(i)", "     Mom(j)"};
    for (int e = 1; e <= m.nElementos; ++e) {
        std::string rotulo = "Elem. " + std::to_string(e);
        g.elementos.linhas.push_back({rotulo, Fixo(m.sen[e], 8, 4), Fixo(m.cos[e], 8, 4),
                                      Fixo(m.compr[e], 8, 4), Fixo(m.ela[e], 8, 4), Fixo(m.are[e], 8, 4),
                                      Fixo(m.ine[e], 8, 4), Fixo(m.esp[e], 8, 4)});
        g.esforcos.linhas.push_back({rotulo, Fixo(m.NorI[e][c], 8, 4), Fixo(m.NorJ[e][c], 8, 4),
                                     Fixo(m.CorI[e][c], 8, 4), Fixo(m.CorJ[e][c], 8, 4),
                                     Fixo(m.MomI[e][c], 8, 4), Fixo(m.MomJ[e][c], 8, 4)});
    }
    g.veiculo.cabecalhos = {"", "x", "y", "contribuição"};
    for (size_t k = 1; k < m.pontosVeiculo.size(); ++k) {
        const auto& pv = m.pontosVeiculo[k];
        g.veiculo.linhas.push_back(
            {"P" + std::to_string(k), Fixo(pv.x, 8, 4), Fixo(pv.y, 8, 4), Fixo(pv.contribuicao, 8, 4)});
    }
}

} // namespace tervo
