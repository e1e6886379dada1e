#pragma once
// Um contexto com resultados de dimensionamento sem depender da análise: a malha da seção
// padrão, os esforços postos à mão num caso em serviço e as etapas de dimensionamento de
// verdade (área mínima, flexão, mínimo, barras).
//
// Momento de 4000 kN·cm no meio da base (tração na face externa) com wmax = 0,10 mm: as
// quatro telas ficam L246 e CBarBE oferece 17 d6,3, 11 d8,0, 7 d10,0, 5 d12,5 e 3 d16,0;
// as duas primeiras passam na fissuração e as de 10,0 mm para cima não passam.
#include "calculo/Calculo.h"
#include "calculo/Dimensionador.h"
#include "calculo/Malha.h"
#include "telas/Contexto.h"
#include "testes/telas/InteracaoTeste.h"

namespace tervo {

struct ResultadosFixture {
    InteracaoTeste interacao;
    TContexto ctx{interacao};

    explicit ResultadosFixture(double momentoBase = 4000.0) {
        ctx.projeto.wmax = "0,10";
        TModelo& m = ctx.modelo;
        GerarMalha(m, ctx.projeto.secao, ctx.projeto.compMaxElemento);
        TCalculo::CalcularSecoesDimensionamento(m);
        m.nCasos = 2;
        m.MomI.Dimensionar(m.nElementos + 1, 2);
        m.NorI.Dimensionar(m.nElementos + 1, 2);
        m.MomI[m.an5][casoCombinacao1] = momentoBase;
        ProgressoMudo mudo;
        TDimensionador d(ctx.projeto, ctx.modelo, ctx.dim, ctx.escolhas, mudo);
        d.CalcularAreaMinima();
        d.DimensionarFlexao();
        d.VerificarAreaMinima();
        d.EscolherBarras();
        ctx.projetoIniciado = 1;
        ctx.calculoExecutado = 1;
    }
};

} // namespace tervo
