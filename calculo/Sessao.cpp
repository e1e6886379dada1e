#include "calculo/Sessao.h"

#include <exception>
#include <set>
#include <utility>

#include "calculo/BuscaNorma.h"
#include "calculo/Dimensionador.h"
#include "calculo/Malha.h"

namespace tervo {

namespace {

bool EhMensagemDeEtapa(const std::string& m) {
    static const std::set<std::string> etapas(MensagensDasEtapas().begin(), MensagensDasEtapas().end());
    return etapas.count(m) > 0 || m == textoEtapaNorma;
}

// A mensagem de etapa em curso quando o cálculo parou: a última antes do primeiro motivo.
std::string PassoDaParada(const std::vector<std::string>& mensagens) {
    std::string passo;
    for (const std::string& m : mensagens) {
        if (!EhMensagemDeEtapa(m)) break;
        passo = m;
    }
    return passo;
}

TResultadoSessao Parada(TDesfecho desfecho, TEtapaSessao etapa, std::vector<std::string> mensagens) {
    TResultadoSessao r;
    r.desfecho = desfecho;
    r.etapa = etapa;
    r.mensagens = std::move(mensagens);
    return r;
}

} // namespace

std::vector<std::string> TResultadoSessao::Motivos() const {
    std::vector<std::string> motivos;
    for (const std::string& m : mensagens)
        if (!EhMensagemDeEtapa(m)) motivos.push_back(m);
    return motivos;
}

TSessao::TSessao(TProjeto p) : projeto(std::move(p)) {
    Remalhar();
}

void TSessao::Remalhar() {
    DefinirSituacao(TSituacaoArmadura::naoVerificada);
    GerarMalha(modelo, projeto.secao, projeto.compMaxElemento);
}

TResultadoSessao TSessao::Calcular(Progresso& progresso, TModoCalculo modo) {
    // Todas as mensagens passam por aqui, também a de uma exceção, que o cálculo não chega
    // a registrar.
    ProgressoRegistrado registro(progresso);
    TCalculo calculo(projeto, modelo, dim, escolhas, registro);
    bool sucesso = false;
    calculoConcluido_ = false;
    try {
        sucesso = calculo.Executar(modo == TModoCalculo::normal);
        calculoConcluido_ = true;
    } catch (const std::exception& erro) {
        // Uma falha inesperada numa etapa termina como cálculo interrompido, nunca como
        // sucesso nem com a exceção saindo para quem chamou.
        registro.mensagem(erro.what());
        modelo.processamentoInterrompido = true;
        sucesso = false;
    }
    // No modo da NBR 6118, depois das etapas descritas, a busca das armaduras; sem escolha
    // que atenda, o cálculo para como numa etapa descrita, com as linhas que não atendem.
    // Uma etapa descrita que parou na espessura do projeto ainda deixa a busca tentar as
    // outras espessuras, quando os critérios as permitem.
    if (modo == TModoCalculo::normal && ModoNorma(projeto) && calculoConcluido_ &&
        (sucesso || (!projeto.espessuraMaxima.empty() && !dim.flexao.empty()))) {
        registro.mensagem(textoEtapaNorma);
        registro.pausar(500);
        std::vector<std::string> motivos;
        if (DimensionarPelaNorma(*this, motivos)) {
            sucesso = true;
            modelo.processamentoInterrompido = false;
        } else {
            modelo.processamentoInterrompido = true;
            sucesso = false;
        }
        for (const std::string& m : motivos)
            registro.mensagem(m);
    }
    DefinirSituacao(sucesso && modo == TModoCalculo::normal ? TSituacaoArmadura::atende
                                                            : TSituacaoArmadura::naoVerificada);
    if (sucesso) return Parada(TDesfecho::sucesso, TEtapaSessao::nenhuma, std::move(registro.mensagens));
    TResultadoSessao r =
        Parada(TDesfecho::interrompido, TEtapaSessao::calculo, std::move(registro.mensagens));
    r.passo = PassoDaParada(r.mensagens);
    return r;
}

void TSessao::DefinirSituacao(TSituacaoArmadura situacao, std::vector<std::string> motivo) {
    situacaoArmadura_ = situacao;
    motivoNaoAtende_ = std::move(motivo);
}

TDiagnostico TSessao::Diagnostico() const {
    return calculoConcluido_ ? MontarDiagnostico(modelo) : TDiagnostico{};
}

TResultadoSessao TSessao::Redimensionar(Progresso& progresso) {
    ProgressoRegistrado registro(progresso);
    TDimensionador d(projeto, modelo, dim, escolhas, registro);
    modelo.processamentoInterrompido = false;
    DefinirSituacao(TSituacaoArmadura::naoVerificada);
    // Mínimo e barras rodam mesmo depois de uma flexão que parou: as listas de barras
    // ficam coerentes com as áreas dos grupos, que a flexão interrompida não mexe.
    d.DimensionarFlexao();
    d.VerificarAreaMinima();
    d.EscolherBarras();
    return modelo.processamentoInterrompido
               ? Parada(TDesfecho::interrompido, TEtapaSessao::dimensionamento, std::move(registro.mensagens))
               : Parada(TDesfecho::sucesso, TEtapaSessao::nenhuma, std::move(registro.mensagens));
}

TResultadoSessao TSessao::Abrir(const TProjeto& lido, const TPosicoesEscolhas& posicoes,
                                Progresso& progresso) {
    TSessao nova(lido);
    nova.escolhas = escolhas;
    TResultadoSessao r = nova.Calcular(progresso, TModoCalculo::silencioso);

    // As telas guardadas substituem a pré-seleção da área mínima; flexão, mínimo e barras
    // são refeitos com elas e só então as barras guardadas cabem nas listas.
    AplicarPosicoesTelas(posicoes, nova.escolhas);
    if (r.sucesso()) {
        TResultadoSessao d = nova.Redimensionar(progresso);
        r.mensagens.insert(r.mensagens.end(), d.mensagens.begin(), d.mensagens.end());
        if (!d.sucesso()) {
            r.desfecho = d.desfecho;
            r.etapa = d.etapa;
        } else {
            if (std::string erro = AplicarPosicoesBarras(posicoes, nova.escolhas); !erro.empty())
                return Parada(TDesfecho::recusado, TEtapaSessao::posicoesBarras, {std::move(erro)});
            TDimensionador(nova.projeto, nova.modelo, nova.dim, nova.escolhas, progresso).AreasExistentes();
            nova.Custo();
        }
    }
    *this = std::move(nova);
    return r;
}

TResultadoSessao TSessao::ReverificarBarras(std::array<int, 7>& barrasAceitas, Progresso& progresso) {
    TDimensionador d(projeto, modelo, dim, escolhas, progresso);
    std::string falha = d.ReverificarFissuracaoBarras(barrasAceitas);
    // A barra trocada muda as áreas existentes: a cortante não foi vista com elas.
    if (falha.empty()) {
        DefinirSituacao(TSituacaoArmadura::naoVerificada);
        return {};
    }
    return Parada(TDesfecho::recusado, TEtapaSessao::fissuracao, {std::move(falha)});
}

TResultadoSessao TSessao::VerificarArmadura(Progresso& progresso) {
    if (modelo.processamentoInterrompido || !calculoConcluido_)
        return Parada(TDesfecho::recusado, TEtapaSessao::verificacao,
                      {"Não há resultados válidos para verificar a armadura."});
    ProgressoRegistrado registro(progresso);
    TDimensionador d(projeto, modelo, dim, escolhas, registro);
    d.ManterEscolhas(true);
    // As mesmas etapas, na mesma ordem e com as mesmas mensagens do fim do Calcular.
    const std::vector<std::string>& etapas = MensagensDasEtapas();
    const std::string& cortante = etapas[etapas.size() - 2];
    const std::string& fissuracao = etapas[etapas.size() - 1];
    dim.cortante.clear();
    dim.fissuracaoTelas.clear();
    dim.fissuracaoBarras.clear();
    registro.mensagem(cortante);
    d.VerificarCortante();
    if (!modelo.processamentoInterrompido) {
        registro.mensagem(fissuracao);
        d.VerificarFissuracao();
    }
    if (!modelo.processamentoInterrompido) d.VerificarFissuracaoBarras();
    // As áreas existentes voltam a ser as das escolhas, qualquer que seja a etapa que parou.
    d.AreasExistentes();
    const bool atende = !modelo.processamentoInterrompido;
    // Os resultados continuam os da análise: quem parou foi a armadura, não o cálculo.
    modelo.processamentoInterrompido = false;
    if (atende) {
        DefinirSituacao(TSituacaoArmadura::atende);
        return Parada(TDesfecho::sucesso, TEtapaSessao::nenhuma, std::move(registro.mensagens));
    }
    TResultadoSessao r =
        Parada(TDesfecho::interrompido, TEtapaSessao::verificacao, std::move(registro.mensagens));
    r.passo = PassoDaParada(r.mensagens);
    DefinirSituacao(TSituacaoArmadura::naoAtende, r.Motivos());
    return r;
}

TResultadoCusto TSessao::Custo() {
    return CalcularCusto(projeto, escolhas);
}

TVerificacaoNormativa TSessao::VerificacaoNormativa() const {
    return VerificarNormaNBR6118(projeto, modelo, dim, escolhas);
}

} // namespace tervo
