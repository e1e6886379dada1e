#include "desenho/DadosProjeto.h"

#include <cmath>

#include "calculo/Numero.h"

namespace tervo {

TDadosProjeto LerDadosProjeto(const TProjeto& projeto, const TModelo& modelo, const TDimensionamento& dim,
                              const TEscolhas& escolhas) {
    TDadosProjeto d;
    d.fck = LerNumero(projeto.fck).value_or(0.0);
    d.fcj = LerNumero(projeto.fcj).value_or(0.0);
    d.cobrimento = LerNumero(projeto.cobrimento).value_or(0.0);
    d.gamaC = LerNumero(projeto.gamaC).value_or(0.0);
    d.classeConcreto = "C" + FormatarCurto(Arredondar(d.fck, 1));
    // O projeto ainda não guarda a classe de agressividade nem o modo de dimensionamento:
    // o programa dimensiona pelos seus próprios critérios.
    d.classeAgressividade = "Não informada";
    d.modoDimensionamento = "Critérios do programa";
    d.norma = VerificarNormaNBR6118(projeto, modelo, dim, escolhas);
    d.veredito = d.norma.executada ? TextoStatusNorma(d.norma) : d.norma.falha;
    return d;
}

} // namespace tervo
