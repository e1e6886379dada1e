#pragma once
// O modelo de pórtico plano da seção e seus resultados. Todos os vetores são usados a
// partir do índice 1 (a entrada 0 não guarda nada); matrizes de dois índices são
// [grau de liberdade, nó ou elemento][caso de carga].
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "calculo/MemoriaTrabalho.h"
#include "calculo/Sobrecarga.h"

namespace tervo {

using Vint = VetorCalculo<int>;
using Vrea = VetorCalculo<double>;

// Matriz densa de dois índices, usada a partir de [1][1]: m[i][j].
template <class T> class Matriz {
  public:
    Matriz() = default;
    Matriz(int linhas, int colunas) { Dimensionar(linhas, colunas); }
    void Dimensionar(int linhas, int colunas) {
        linhas_ = linhas;
        colunas_ = colunas;
        dados_.assign(static_cast<size_t>(linhas + 1) * static_cast<size_t>(colunas + 1), T{});
    }
    void Zerar() { std::fill(dados_.begin(), dados_.end(), T{}); }
    T* operator[](int i) {
        return dados_.data() + static_cast<size_t>(i) * static_cast<size_t>(colunas_ + 1);
    }
    const T* operator[](int i) const {
        return dados_.data() + static_cast<size_t>(i) * static_cast<size_t>(colunas_ + 1);
    }
    int linhas() const { return linhas_; }
    int colunas() const { return colunas_; }

  private:
    int linhas_ = 0, colunas_ = 0;
    VetorCalculo<T> dados_;
};

using Mint = Matriz<int>;
using Mrea = Matriz<double>;

// Situação da água, pelo código 1..4 que o modelo guarda (e o JSON do tervo-lote mostra).
enum TSituacao : int {
    situacaoIndefinida = 0,
    situacaoSemAgua = 1,
    situacaoAguaInterna = 2,
    situacaoAguaInternaEExterna = 3,
    situacaoAguaExterna = 4,
};
// A água externa entra na combinação 1.
constexpr bool TemAguaExterna(TSituacao s) {
    return s == situacaoAguaInternaEExterna || s == situacaoAguaExterna;
}

// Casos de carga: 1 içamento, 2 "Combinação 1", 3 "Combinação 2" (com água interna).
enum TCasoCarga { casoIcamento = 1, casoCombinacao1 = 2, casoCombinacao2 = 3 };

// Matriz de rigidez em banda: todo elemento liga o nó e ao nó e + 1, de modo que todo
// termo não nulo de K está a no máximo 5 posições da diagonal. Guarda-se só a banda
// (simétrica na montagem, mas a eliminação opera nas duas metades como a densa faria).
class TMatrizBanda {
  public:
    static constexpr int semibanda = 5;
    TMatrizBanda() = default;
    // A solução copia a matriz montada inteira algumas vezes por projeto: por memcpy (a
    // biblioteca copiaria termo a termo um vetor com alocador próprio).
    TMatrizBanda(const TMatrizBanda& outra) : n_(outra.n_) { CopiarDados(outra); }
    TMatrizBanda& operator=(const TMatrizBanda& outra) {
        if (this != &outra) {
            n_ = outra.n_;
            CopiarDados(outra);
        }
        return *this;
    }
    TMatrizBanda(TMatrizBanda&&) noexcept = default;
    TMatrizBanda& operator=(TMatrizBanda&&) noexcept = default;
    void Dimensionar(int n) {
        n_ = n;
        dados_.assign(static_cast<size_t>(n + 1) * largura, 0.0);
    }
    void Zerar() { std::fill(dados_.begin(), dados_.end(), 0.0); }
    int n() const { return n_; }
    // Termo (i, j) com |i - j| <= semibanda.
    double& operator()(int i, int j) {
        return dados_[static_cast<size_t>(i) * largura + (j - i + semibanda)];
    }
    double operator()(int i, int j) const {
        return dados_[static_cast<size_t>(i) * largura + (j - i + semibanda)];
    }
    // Linha i vista por coluna: Linha(i)[j] é o termo (i, j), |i - j| <= semibanda.
    double* Linha(int i) { return dados_.data() + static_cast<ptrdiff_t>(i) * (largura - 1) + semibanda; }
    const double* Linha(int i) const {
        return dados_.data() + static_cast<ptrdiff_t>(i) * (largura - 1) + semibanda;
    }
    // Copia de `outra` (da mesma ordem) as linhas primeira..n inteiras.
    void CopiarLinhas(const TMatrizBanda& outra, int primeira) {
        const auto inicio = static_cast<ptrdiff_t>(primeira) * largura;
        if (inicio < static_cast<ptrdiff_t>(dados_.size()))
            std::copy(outra.dados_.begin() + inicio, outra.dados_.end(), dados_.begin() + inicio);
    }

  private:
    void CopiarDados(const TMatrizBanda& outra) {
        dados_.resize(outra.dados_.size());
        if (!dados_.empty()) std::memcpy(dados_.data(), outra.dados_.data(), dados_.size() * sizeof(double));
    }
    static constexpr int largura = 2 * semibanda + 1;
    int n_ = 0;
    std::vector<double, TAlocadorSemIniciar<double>> dados_;
};

// Um ponto de carga do veículo (grade de diagnóstico): coordenadas e contribuição no
// segundo nó da parede esquerda; `carga` é a parcela da roda que o ponto leva (kN).
struct TPontoVeiculo {
    double x = 0, y = 0, contribuicao = 0;
    double carga = 0;
};

// Uma passagem da iteração das molas de um caso em serviço: as molas ativas na solução e
// as que ela desligou (nós da base com reação vertical de tração).
struct TPassagemMolas {
    int caso = 0, passagem = 0, ativas = 0;
    Vint desligadas;
};

struct TModelo {
    // Malha
    int nNos = 0, nElementos = 0, nPontosChave = 0;
    Vrea xNo, yNo;
    Vint noInicioTrecho;
    Vint noI, noJ;
    Vrea esp;
    int noTopoEsq = 0, noQuinaEsq = 0, noQuinaDir = 0, noTopoDir = 0;
    int nContorno = 0;
    Vrea xContorno, yContorno;

    // Estado do cálculo
    int nCasos = 0, casoAtual = 0, nIteracoes = 0;
    TSituacao situacao = situacaoIndefinida;
    TTipoSobrecarga tipoSobrecarga{std::string()}; // o do projeto, copiado ao decodificar
    int an1 = 0, an2 = 0, an3 = 0, an4 = 0, an5 = 0;
    bool processamentoInterrompido = false;

    // Propriedades dos elementos
    Vrea compr, cos, sen, ela, are, ine;
    // Comprimentos de influência dos nós
    Vrea inflEsq, inflBas, inflDir;

    // Componentes de carga por grau de liberdade
    Vrea cargaPP, cargaSolo, cargaAguaInt, cargaAguaExt, cargaSobrecarga;
    std::vector<TPontoVeiculo> pontosVeiculo; // 1..36 quando há veículo
    // Coeficientes que as cargas usaram: ka do aterro (com a inclinação), ka da água
    // externa (aterro horizontal), fator de distância do veículo; içamento: trecho de peça
    // por par de pontos (m), reação vertical de cada ponto e força horizontal (kN).
    double kaSolo = 0, kaAguaExterna = 0, fatorVeiculo = 0;
    // Só nas cópias que a verificação complementar analisa (no cálculo ficam 1, 1 e 0): os
    // fatores ψ da combinação frequente sobre a sobrecarga e a água (que o coeficiente de
    // ponderação não pode levar abaixo de 1) e a carga distribuída, em kN/m², que a NBR 7188
    // põe em volta do veículo.
    double psiSobrecarga = 1, psiAgua = 1, sobrecargaEmVoltaDoVeiculo = 0;
    double trechoIcamento = 0, reacaoIcamento = 0, horizontalIcamento = 0;

    // Por grau de liberdade e caso
    Mrea carga, cargaNodal, desloc, forcaNodal, reacao;
    // Por elemento e caso
    Mrea NorI, CorI, MomI, NorJ, CorJ, MomJ;
    // Por nó e caso
    Mint apoioAtivo;

    TMatrizBanda K;
    double kMola = 0;
    int nApoiosAtivos = 0;
    int apoioAlterado = 0;
    // Registro da solução: as passagens das molas (em ordem) e, por caso, o resíduo de
    // equilíbrio ‖K·d − F‖ / ‖F‖ do último sistema resolvido (0 quando F é nula).
    std::vector<TPassagemMolas> passagens;
    Vrea residuo;

    // Esforços extremos
    double NmaxFlanco = 0, NminFlanco = 0, VmaxFlanco = 0, VminFlanco = 0, MmaxFlanco = 0, MminFlanco = 0;
    double NmaxBase = 0, NminBase = 0, VmaxBase = 0, VminBase = 0, MmaxBase = 0, MminBase = 0;

    int nGraus() const { return 3 * nNos; }
};

} // namespace tervo
