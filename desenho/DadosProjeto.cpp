#include "desenho/DadosProjeto.h"

#include <cmath>

#include "calculo/BuscaNorma.h"
#include "calculo/Identificacao.h"
#include "calculo/Numero.h"

namespace tervo {

TDadosProjeto LerDadosProjeto(const TProjeto& projeto, const TModelo& modelo, const TDimensionamento& dim,
                              const TEscolhas& escolhas, const std::string& arquivo) {
    TDadosProjeto d;
    d.fck = LerNumero(projeto.fck).value_or(0.0);
    d.fcj = LerNumero(projeto.fcj).value_or(0.0);
    d.cobrimento = LerNumero(projeto.cobrimento).value_or(0.0);
    d.gamaC = LerNumero(projeto.gamaC).value_or(0.0);
    d.classeConcreto = FormatarCurto(Arredondar(d.fck, 1));
    d.classeConcreto.insert(0, 1, 'C');
    d.classeAgressividade = projeto.normaCaa;
    d.deltaC = LerNumero(projeto.normaDeltaC).value_or(0.0);
    d.modoDimensionamento = TextoModo(projeto);
    // O mesmo código que a memória e o relatório escrevem (a revisão do projeto).
    d.nomeProjeto = NomeDoProjeto(arquivo);
    d.codigoMemoria = CodigoDocumento(d.nomeProjeto, projeto.revisao);
    d.norma = VerificarNormaNBR6118(projeto, modelo, dim, escolhas);
    d.veredito = d.norma.executada ? TextoStatusNorma(d.norma) : d.norma.falha;
    return d;
}

} // namespace tervo
