#pragma once
// Análise estrutural: propriedades, cargas, rigidez, apoios, solução e esforços.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calculo/Entradas.h"
#include "calculo/Modelo.h"

namespace tervo {

// Veículo tipo rodoviário: três eixos de duas rodas, andando paralelo ao canal.
struct TVeiculoTipo {
    const char* codigo;
    double cargaRoda;    // kN
    double distEixos;    // cm, ao longo do canal
    double distRodas;    // cm, através do canal
    double comprContato; // cm, ao longo do canal
    double largContato;  // cm, através do canal
};

// O veículo do código ("R30", "R45", "RET"); nullptr para outro código.
const TVeiculoTipo* VeiculoTipo(std::string_view codigo);

// Como o sistema é resolvido: em banda (o cálculo), em banda com todas as contas de cada
// passagem das molas (a referência do caminho curto) ou denso (a referência da banda).
enum class TMetodoSolucao { banda, bandaCompleta, densa };

class TAnalise {
  public:
    // As entradas ficam por referência: têm de viver mais que a análise.
    TAnalise(const TEntradas& entradas, TModelo& modelo, TMetodoSolucao metodo = TMetodoSolucao::banda)
        : entradas_(entradas), modelo_(modelo), metodo_(metodo) {}
    TAnalise(TEntradas&&, TModelo&, TMetodoSolucao = TMetodoSolucao::banda) = delete;

    // Situação de pressões, número de casos e código da sobrecarga.
    void DecodificarSobrecarga();
    void AlocarModelo();
    void CalcularGeometriaElementos();
    void CalcularPropriedades();
    void CalcularInfluencias();
    // A malha, a seção e as regras que as entradas não cumprem (TEntradas::foraDasRegras;
    // um arquivo pode trazê-las fora das regras dos diálogos); em falha preenche `falha` e
    // nada é montado.
    void VerificarDados();
    void MontarCargaNodal();
    void MontarRigidez();
    void AplicarApoioElastico();
    // Pino e rolete por penalidade do caso de içamento.
    void AplicarApoiosIcamento();
    // Resolve K·d = carga(casoAtual); um pivô nulo ou não finito preenche `falha`.
    void ResolverSistema();
    // Esforços, reações e o resíduo de equilíbrio do caso atual.
    void CalcularEsforcos();
    void CalcularResiduo();
    // Desliga as molas da base tracionadas (reação vertical negativa).
    void RetirarReacoesNegativas();
    void CalcularExtremos();

    // Caso 1 sobre pino e rolete; cada caso em serviço sobre a base elástica, repetido
    // enquanto alguma mola tracionada for desligada e restarem mais de 3. false (com
    // `falha`) se uma solução falhar.
    bool ResolverCasos();

    // A análise inteira, sem mensagens: da decodificação aos esforços extremos. false
    // (com `falha`) nos dados ou na solução. Usada por conferências e pelo benchmark.
    bool Analisar();

    // Coeficiente de empuxo ativo de Coulomb para parede vertical sem atrito (radianos).
    static double coeficienteKa(double fi, double i);
    // Fator que majora a carga do veículo conforme a distância dv (cm).
    static double fatorDistancia(double dvCm);
    // Módulo das molas da base (kN/cm por cm de influência) do kr em MPa/m.
    static double ModuloMola(double kr);

    // Mensagem de uma falha numérica ou de dados (vazia quando tudo correu bem).
    std::string falha;

  private:
    void MontarPesoProprio();
    // `z`: as profundidades de Profundidades(), calculadas uma vez para todas.
    void MontarEmpuxoSolo(const Vrea& z);
    void MontarAguaInterna(const Vrea& z);
    void MontarAguaExterna(const Vrea& z);
    void MontarSobrecarga(const Vrea& z);
    void MontarVeiculo(const TVeiculoTipo& v, const Vrea& z);
    void MontarIcamento();
    void MontarCombinacoes();
    // Copia a parede esquerda na direita: x com sinal trocado, y copiado se pedido.
    void Espelhar(Vrea& vetor, bool copiarY);
    // Profundidade, a partir do topo, de cada nó da parede esquerda (cm).
    Vrea Profundidades() const;

    // Rigidez local (sem a rotação) e global de cada elemento, que só dependem das
    // propriedades e da direção dele: ResolverCasos as calcula uma vez para todos os
    // casos e iterações; fora dele MontarRigidez e CalcularEsforcos as calculam na hora.
    using TMatriz6 = std::array<std::array<double, 6>, 6>;
    struct TRigidezElemento {
        TRigidezElemento() {} // as matrizes são escritas por inteiro antes de lidas: sem zerar
        TMatriz6 local, global;
        bool localFinita = false;
    };
    void RigidezElemento(int e, TRigidezElemento& r) const;
    // O elemento e liga o nó e ao nó e + 1, e há um nó a mais que elementos.
    bool MalhaEmCadeia() const;
    bool MontarRigidezEmCadeia();
    // Os esforços locais f (6) do elemento e no caso atual: NorI... com o sinal da ponta I trocado.
    void GuardarEsforcosElemento(int e, const double* f) {
        TModelo& m = modelo_;
        const int c = m.casoAtual;
        m.NorI[e][c] = -f[0];
        m.CorI[e][c] = -f[1];
        m.MomI[e][c] = -f[2];
        m.NorJ[e][c] = f[3];
        m.CorJ[e][c] = f[4];
        m.MomJ[e][c] = f[5];
    }
    // Só durante ResolverCasos: as matrizes distintas e, por elemento, qual delas é a dele.
    bool guardadas_ = false;
    VetorCalculo<TRigidezElemento> distintas_;
    Vint origem_;
    const TRigidezElemento& Guardada(int e) const {
        return distintas_[static_cast<size_t>(origem_[static_cast<size_t>(e)])];
    }

    // Uma solução sobre a base elástica depois de outra (com `frente_` e `ativas_` dela e o
    // fator em modelo_.K): só as linhas a partir do primeiro nó cuja mola mudou são
    // montadas e eliminadas de novo; as anteriores do fator servem como estão. `mesmaCarga`:
    // o mesmo caso, e a carga eliminada anterior também serve nessas linhas.
    void ResolverMolasDesde(const TMatrizBanda& montada, bool mesmaCarga);
    // As linhas de m.K a partir do primeiro nó cuja mola mudou desde `ativas_`, refeitas de
    // `montada` com as molas ativas; devolve a primeira delas (n + 1 se nenhuma mudou).
    int RemontarDesdeMolaMudada(const TMatrizBanda& montada);
    void GuardarMolas();
    Vrea frente_; // a carga eliminada (antes da retrossubstituição) da última solução
    Vint ativas_; // as molas da última solução, por nó da base

    // O caminho curto de ResolverCasos em banda (calculo/ResolucaoCasos.cpp): as mesmas
    // contas, sem as que nenhum resultado guardado lê. Uma passagem das molas que ainda
    // desliga molas só precisa das reações da base: a retrossubstituição para no primeiro
    // nó do elemento que chega à quina esquerda e só os elementos da base são calculados;
    // a passagem que fica completa o resto. Devolve false quando não pode seguir por ele
    // (malha fora da ordem de sempre, um valor não finito, uma solução que falha): o
    // chamador refaz tudo pelo caminho completo, que dá o estado de sempre também na falha.
    bool ResolverCasosCurto();
    // Eliminação de uma passagem seguinte do mesmo caso, recomeçada no primeiro nó cuja mola
    // mudou, com a carga eliminada guardada em frente_; d_ sai com ela.
    bool EliminarPassagem(const TMatrizBanda& montada);
    // Retrossubstituição das linhas ultima..primeira de d_ e cópia para desloc.
    bool Retrosubstituir(int primeira, int ultima);
    // Esforços dos elementos primeiro..ultimo (no modelo) e forças nodais e reações dos nós
    // entre eles; o primeiro nó fecha com jAntes (a ponta J do elemento anterior, ou +0 no
    // primeiro nó da peça) e o nó depois do último com iDepois. Sem jAntes a ponta I do
    // primeiro elemento fica em pontaIBorda_; sem iDepois a J do último em pontaJBorda_.
    // false diante de um valor não finito.
    bool EsforcosFaixa(int primeiro, int ultimo, const double* jAntes, const double* iDepois);
    // Todos os elementos (com o resíduo), como CalcularEsforcos; só os da base (os que as
    // reações da base leem); e os que faltam depois destes.
    bool EsforcosCompletos();
    bool EsforcosBase();
    bool CompletarEsforcos();
    void ContarApoiosAtivos();
    double pontaIBorda_[3] = {}, pontaJBorda_[3] = {}, iBase_[3] = {}, jBase_[3] = {};
    Vrea d_; // carga e deslocamentos da solução em curso
    bool GravarDeslocamentos(const Vrea& d, int primeira, int ultima);
    TMatrizBanda Kicamento_; // o fator do içamento, eliminado ao lado da combinação 1
    Vrea dIcamento_;
    TMatrizBanda fatorTodas_; // o fator com todas as molas (a primeira passagem de cada caso)

    const TEntradas& entradas_;
    TModelo& modelo_;
    TMetodoSolucao metodo_;
};

} // namespace tervo
