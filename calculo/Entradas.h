#pragma once
// As entradas do projeto como números e opções, lidas uma vez dos textos de TProjeto pela
// validação (LerEntradas, calculo/Validacao.h). As etapas do cálculo, o custo, os desenhos e
// a memória leem só estes números; os textos continuam sendo o que o arquivo guarda e os
// diálogos mostram. Um texto que não é número é recusado na leitura, nunca tomado como zero.
//
// Os números são os de LerNumero sobre o texto (os mesmos bits que cada etapa lia antes).
// Um campo que não se aplica (q sem carga distribuída, dv sem veículo, i com o aterro
// horizontal, alfa com o içamento vertical) fica 0, e nenhuma etapa o lê.
#include <string>

#include "calculo/Projeto.h"
#include "calculo/Sobrecarga.h"

namespace tervo {

// A superfície do fio das telas soldadas (η1 da aderência).
enum class TSuperficieFio { nervurado, entalhado, liso };

// Classe de agressividade ambiental.
enum class TClasseAgressividade { I, II, III, IV };

struct TEntradas {
    // Geometria: a seção em cm que o modelo usa e o comprimento da peça.
    TGeometriaCm secao;
    bool secaoConstante = true;
    int compMaxElemento = 10;
    double comprimentoPeca = 100; // cm: 100, 150 ou 100·l

    // Solo e aterro.
    double gamaS = 0, fi = 0; // kN/m³, graus
    bool terraplenagemInclinada = false;
    double i = 0; // graus

    // Pressões e sobrecarga.
    bool pressaoSolo = true, aguaInterna = false, aguaExterna = false;
    TTipoSobrecarga tipoSobrecarga;
    double q = 0;  // kN/m²
    double dv = 0; // m

    // Içamento.
    bool icamentoInclinado = false;
    double alfa = 0; // graus
    double coefImpacto = 0;
    int pontosIcamento = 0; // posição na lista 4, 6, 8, 10
    double fcj = 0;         // MPa

    // Critérios de projeto.
    TModuloReacao krOpcao = TModuloReacao::baixa;
    double kr = 0;                 // MPa/m
    double gamaC = 0, gamaAco = 0; // kN/m³
    double fck = 0, Ec = 0;        // MPa
    bool EcAutomatico = true;
    double gPP = 0, gSolo = 0, gCarga = 0, gAgua = 0, gamac = 0, gamas = 0;
    double cobrimento = 0, ancoragem = 0; // cm
    double varAbaixo = 0, varAcima = 0;   // %
    double wmax = 0;                      // mm

    // A verificação complementar pela NBR 6118.
    double normaPsi1Carga = 0, normaPsi1Agua = 0;
    TSuperficieFio normaSuperficieFio = TSuperficieFio::entalhado;
    TClasseAgressividade normaCaa = TClasseAgressividade::II;
    double normaDeltaC = 0; // mm
    // Custo: preços (UM/kg, UM/m³) e quantidade de peças.
    double precoCA60 = 0, precoCA50 = 0, precoConcreto = 0, quantidadePecas = 0;

    // Passo dos espaçamentos na prancha de armação, cm (1 ou 0,5).
    double desenhoPasso = 1;

    // A primeira regra dos diálogos que as entradas não cumprem (vazia: cumprem todas, ou não
    // foram conferidas, por LerNumerosDasEntradas). Os números foram lidos; o cálculo acusa a
    // regra na conferência antes das cargas, onde sempre parou (as etapas de antes dela não
    // dependem de nenhuma regra).
    std::string foraDasRegras;
};

} // namespace tervo
