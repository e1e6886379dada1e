#pragma once
// Análise estrutural: propriedades, cargas, rigidez, apoios, solução e esforços.
#include <string>

#include "calculo/Modelo.h"
#include "calculo/Projeto.h"

namespace tervo {

class TAnalise {
  public:
    TAnalise(const TProjeto& projeto, TModelo& modelo) : projeto_(projeto), modelo_(modelo) {}

    // Situação de pressões, número de casos e código da sobrecarga.
    void DecodificarSobrecarga();
    void AlocarModelo();
    void CalcularGeometriaElementos();
    void CalcularPropriedades();
    void CalcularInfluencias();
    // Verifica os dados que os diálogos garantiriam (um arquivo pode trazê-los fora das
    // regras); em falha preenche `falha` e nada é montado.
    void VerificarDados();
    void MontarCargaNodal();
    void MontarRigidez();
    void AplicarApoioElastico();
    // Pino e rolete por penalidade do caso de içamento.
    void AplicarApoiosIcamento();
    // Resolve K·d = carga(casoAtual); um pivô nulo ou não finito preenche `falha`.
    void ResolverSistema();
    void CalcularEsforcos();
    // Desliga as molas da base tracionadas (reação vertical negativa).
    void RetirarReacoesNegativas();
    void CalcularExtremos();

    // Coeficiente de empuxo ativo de Coulomb para parede vertical sem atrito.
    static double coeficienteKa(double fi, double i);
    // Fator que majora a carga do veículo conforme a distância dv (cm).
    static double fatorDistancia(double dvCm);

    // Mensagem de uma falha numérica ou de dados (vazia quando tudo correu bem).
    std::string falha;

  private:
    const TProjeto& projeto_;
    TModelo& modelo_;
};

} // namespace tervo
