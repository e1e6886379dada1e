#pragma once
// Um contexto com um cálculo completo de verdade (malha e o Calcular da sessão com todas as
// etapas), como o resumo e o custo o encontram depois de Calcular.
//
// Seção padrão (bl 3,00, hl 2,00, mísulas e espessuras de 15 cm, l = 1,00 m), telas L246.
// - padrão (sem sobrecarga, sem água): só CBarQI tem barras ("10 d6,3 c=84cm ..." e mais
//   duas opções); os outros cinco grupos mostram a opção de hífens.
// - carregado (carga distribuída de 30 kN/m², água interna, wmax = 0,10 mm): CBarQE, CBarQI
//   e CBarBE têm barras; em CBarQI, 10 d6,3 e 6 d8,0 passam na fissuração e 4 d10,0 não
//   ("Problema na fissuração do flanco.").
#include "calculo/Sessao.h"
#include "telas/Contexto.h"
#include "testes/telas/InteracaoTeste.h"

namespace tervo {

struct ResultadosFixture {
    enum TCarga { padrao, carregado };

    InteracaoTeste interacao;
    TContexto ctx{interacao};
    bool calculou = false;

    explicit ResultadosFixture(TCarga carga = carregado) {
        if (carga == carregado) {
            ctx.projeto.tipoSobrecarga = "DIS";
            ctx.projeto.q = "30,00";
            ctx.projeto.aguaInterna = true;
            ctx.projeto.wmax = "0,10";
        }
        ctx.sessao.Remalhar();
        ProgressoMudo mudo;
        calculou = ctx.sessao.Calcular(mudo).sucesso();
        ctx.projetoIniciado = 1;
        ctx.calculoExecutado = calculou ? 1 : 0;
    }
};

} // namespace tervo
