#include "calculo/Sessao.h"

#include <exception>
#include <utility>

#include "calculo/BuscaNorma.h"
#include "calculo/Dimensionador.h"
#include "calculo/Malha.h"
#include "calculo/Validacao.h"

namespace tervo {

namespace {

// O resultado com as mensagens que o registro separou.
TResultadoSessao Parada(TDesfecho desfecho, TEtapaSessao etapa, ProgressoRegistrado& registro,
                        TEtapaCalculo parada = TEtapaCalculo::nenhuma) {
    TResultadoSessao r;
    r.desfecho = desfecho;
    r.etapa = etapa;
    r.parada = parada;
    r.mensagens = std::move(registro.mensagens);
    r.motivos = std::move(registro.motivos);
    return r;
}

// Uma transação recusada: o motivo é a única mensagem.
TResultadoSessao Recusa(TEtapaSessao etapa, std::string motivo) {
    TResultadoSessao r;
    r.desfecho = TDesfecho::recusado;
    r.etapa = etapa;
    r.mensagens = {motivo};
    r.motivos = {std::move(motivo)};
    return r;
}

} // namespace

TSessao::TSessao(TProjeto p) : TEstadoSessao{std::move(p), {}, {}, {}, {}} {
    Remalhar();
}

void TSessao::Remalhar() {
    resultadosValidos_ = false;
    DefinirSituacao(TSituacaoArmadura::naoVerificada);
    GerarMalha(modelo, projeto.secao, projeto.compMaxElemento);
}

TResultadoSessao TSessao::Calcular(Progresso& progresso, TModoCalculo modo) {
    // Todas as mensagens passam por aqui, também a de uma exceção, que o cálculo não chega
    // a registrar.
    ProgressoRegistrado registro(progresso);
    TCalculo calculo(projeto, modelo, dim, escolhas, registro);
    bool sucesso = false;
    TEtapaCalculo parada = TEtapaCalculo::nenhuma;
    calculoConcluido_ = false;
    try {
        sucesso = calculo.Executar(modo == TModoCalculo::normal);
        parada = calculo.parada;
        calculoConcluido_ = true;
    } catch (const std::exception& erro) {
        // Uma falha inesperada numa etapa termina como cálculo interrompido, nunca como
        // sucesso nem com a exceção saindo para quem chamou.
        registro.mensagem(erro.what());
        modelo.processamentoInterrompido = true;
        sucesso = false;
        parada = calculo.EtapaEmCurso();
    }
    // No modo da NBR 6118, depois das etapas descritas, a busca das armaduras; sem escolha
    // que atenda, o cálculo para como numa etapa descrita, com as linhas que não atendem.
    // Uma etapa descrita que parou na espessura do projeto ainda deixa a busca tentar as
    // outras espessuras, quando os critérios as permitem; se nenhuma servir, a parada fica
    // sendo a daquela etapa.
    if (modo == TModoCalculo::normal && ModoNorma(projeto) && calculoConcluido_ &&
        (sucesso || (!projeto.espessuraMaxima.empty() && !dim.flexao.empty()))) {
        registro.etapa(textoEtapaNorma);
        registro.pausar(500);
        std::vector<std::string> motivos;
        if (DimensionarPelaNorma(*this, motivos)) {
            sucesso = true;
            parada = TEtapaCalculo::nenhuma;
            modelo.processamentoInterrompido = false;
        } else {
            modelo.processamentoInterrompido = true;
            if (sucesso) parada = TEtapaCalculo::norma;
            sucesso = false;
        }
        for (const std::string& m : motivos)
            registro.mensagem(m);
    }
    DefinirSituacao(sucesso && modo == TModoCalculo::normal ? TSituacaoArmadura::atende
                                                            : TSituacaoArmadura::naoVerificada);
    TResultadoSessao r = sucesso ? Parada(TDesfecho::sucesso, TEtapaSessao::nenhuma, registro)
                                 : Parada(TDesfecho::interrompido, TEtapaSessao::calculo, registro, parada);
    resultadosValidos_ = sucesso;
    Registrar(r, modo == TModoCalculo::normal);
    return r;
}

void TSessao::Registrar(const TResultadoSessao& r, bool completo) {
    resultado = r;
    resultadoCompleto_ = completo;
    escolhasVerificadas_.reset();
    if (completo && r.sucesso()) escolhasVerificadas_ = escolhas;
}

bool TSessao::ResultadoDocumentaArmaduras() const {
    return resultadoCompleto_ &&
           (!resultado.sucesso() || (escolhasVerificadas_ && *escolhasVerificadas_ == escolhas));
}

void TSessao::Novo(const std::vector<TSolo>& solos) {
    AplicarValoresNovo(projeto, solos);
    // As escolhas de armadura eram do projeto anterior.
    escolhas = TEscolhas{};
    resultadosValidos_ = false;
    DefinirSituacao(TSituacaoArmadura::naoVerificada);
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
    TEntradas entradas;
    if (const TValidacao v = LerNumerosDasEntradas(projeto, entradas); !v.ok)
        return Recusa(TEtapaSessao::dimensionamento, v.mensagem);
    TDimensionador d(entradas, modelo, dim, escolhas, registro);
    modelo.processamentoInterrompido = false;
    DefinirSituacao(TSituacaoArmadura::naoVerificada);
    // Mínimo e barras rodam mesmo depois de uma flexão que parou: as listas de barras
    // ficam coerentes com as áreas dos grupos, que a flexão interrompida não mexe. A parada
    // é a da primeira que parou.
    TEtapaCalculo parada = TEtapaCalculo::nenhuma;
    const auto etapa = [&](TEtapaCalculo e, void (TDimensionador::*passo)()) {
        (d.*passo)();
        if (modelo.processamentoInterrompido && parada == TEtapaCalculo::nenhuma) parada = e;
    };
    etapa(TEtapaCalculo::dimensionando, &TDimensionador::DimensionarFlexao);
    etapa(TEtapaCalculo::areaMinimaEspessura, &TDimensionador::VerificarAreaMinima);
    etapa(TEtapaCalculo::barras, &TDimensionador::EscolherBarras);
    return modelo.processamentoInterrompido
               ? Parada(TDesfecho::interrompido, TEtapaSessao::dimensionamento, registro, parada)
               : Parada(TDesfecho::sucesso, TEtapaSessao::nenhuma, registro);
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
        r.motivos.insert(r.motivos.end(), d.motivos.begin(), d.motivos.end());
        if (!d.sucesso()) {
            r.desfecho = d.desfecho;
            r.etapa = d.etapa;
            r.parada = d.parada;
        } else {
            if (std::string erro = AplicarPosicoesBarras(posicoes, nova.escolhas); !erro.empty())
                return Recusa(TEtapaSessao::posicoesBarras, std::move(erro));
            // As entradas já foram lidas sem falha pelo cálculo da sessão nova.
            TEntradas entradas;
            LerNumerosDasEntradas(nova.projeto, entradas);
            TDimensionador(entradas, nova.modelo, nova.dim, nova.escolhas, progresso).AreasExistentes();
            nova.Custo();
        }
    }
    *this = std::move(nova);
    resultadosValidos_ = r.sucesso();
    Registrar(r, false);
    return r;
}

TResultadoSessao TSessao::ReverificarBarras(std::array<int, 7>& barrasAceitas, Progresso& progresso) {
    TEntradas entradas;
    if (const TValidacao v = LerNumerosDasEntradas(projeto, entradas); !v.ok)
        return Recusa(TEtapaSessao::fissuracao, v.mensagem);
    TDimensionador d(entradas, modelo, dim, escolhas, progresso);
    std::string falha = d.ReverificarFissuracaoBarras(barrasAceitas);
    // A barra trocada muda as áreas existentes: a cortante não foi vista com elas.
    if (falha.empty()) {
        DefinirSituacao(TSituacaoArmadura::naoVerificada);
        return {};
    }
    return Recusa(TEtapaSessao::fissuracao, std::move(falha));
}

TResultadoSessao TSessao::VerificarArmadura(Progresso& progresso) {
    if (modelo.processamentoInterrompido || !calculoConcluido_)
        return Recusa(TEtapaSessao::verificacao, "Não há resultados válidos para verificar a armadura.");
    TEntradas entradas;
    if (const TValidacao v = LerNumerosDasEntradas(projeto, entradas); !v.ok)
        return Recusa(TEtapaSessao::verificacao, v.mensagem);
    ProgressoRegistrado registro(progresso);
    TDimensionador d(entradas, modelo, dim, escolhas, registro);
    d.ManterEscolhas(true);
    // As mesmas etapas, na mesma ordem e com as mesmas mensagens do fim do Calcular.
    dim.cortante.clear();
    dim.fissuracaoTelas.clear();
    dim.fissuracaoBarras.clear();
    TEtapaCalculo parada = TEtapaCalculo::nenhuma;
    registro.etapa(TextoEtapa(TEtapaCalculo::cortante));
    d.VerificarCortante();
    if (modelo.processamentoInterrompido) parada = TEtapaCalculo::cortante;
    if (!modelo.processamentoInterrompido) {
        registro.etapa(TextoEtapa(TEtapaCalculo::fissuracao));
        d.VerificarFissuracao();
    }
    if (!modelo.processamentoInterrompido) d.VerificarFissuracaoBarras();
    if (modelo.processamentoInterrompido && parada == TEtapaCalculo::nenhuma)
        parada = TEtapaCalculo::fissuracao;
    // As áreas existentes voltam a ser as das escolhas, qualquer que seja a etapa que parou.
    d.AreasExistentes();
    const bool atende = !modelo.processamentoInterrompido;
    // Os resultados continuam os da análise: quem parou foi a armadura, não o cálculo.
    modelo.processamentoInterrompido = false;
    TResultadoSessao r = atende
                             ? Parada(TDesfecho::sucesso, TEtapaSessao::nenhuma, registro)
                             : Parada(TDesfecho::interrompido, TEtapaSessao::verificacao, registro, parada);
    if (atende)
        DefinirSituacao(TSituacaoArmadura::atende);
    else
        DefinirSituacao(TSituacaoArmadura::naoAtende, r.motivos);
    Registrar(r, true);
    return r;
}

TResultadoCusto TEstadoSessao::Custo() const {
    return CustoDasPecas(projeto, escolhas);
}

TResultadoCusto TSessao::Custo() {
    // Os textos validados e com duas casas ficam no projeto; a conta é a de sempre.
    if (const TResultadoCusto v = ValidarCusto(projeto); !v.ok) return v;
    return TEstadoSessao::Custo();
}

TVerificacaoNormativa TSessao::VerificacaoNormativa() const {
    return VerificarNormaNBR6118(projeto, modelo, dim, escolhas);
}

TEstadoSessao CalcularCompleto(const TProjeto& projeto) {
    TSessao sessao(projeto);
    ProgressoMudo mudo;
    sessao.Calcular(mudo);
    return std::move(static_cast<TEstadoSessao&>(sessao));
}

TEstadoDocumentado EstadoDocumentado(const TSessao& sessao, const std::function<TEstadoSessao()>& calcular) {
    TEstadoDocumentado d;
    d.sessao = &sessao;
    if (sessao.ResultadoDocumentaArmaduras()) return d;
    TEstadoSessao c = calcular();
    if (!c.resultado.sucesso() || c.escolhas == sessao.escolhas)
        d.calculado = std::move(c);
    else
        d.verificacoes = false;
    return d;
}

} // namespace tervo
