#include "desenho/DadosProjeto.h"

#include <cmath>

#include "calculo/BuscaNorma.h"
#include "calculo/Identificacao.h"
#include "calculo/Numero.h"
#include "calculo/Validacao.h"

namespace tervo {

TDadosProjeto LerDadosProjeto(const TProjeto& projeto, const TModelo& modelo, const TDimensionamento& dim,
                              const TEscolhas& escolhas, const std::string& arquivo) {
    TDadosProjeto d;
    TEntradas entradas;
    if (const TValidacao v = LerEntradas(projeto, entradas); !v.ok) {
        d.veredito = v.mensagem;
        return d;
    }
    d.fck = entradas.fck;
    d.fcj = entradas.fcj;
    d.cobrimento = entradas.cobrimento;
    d.gamaC = entradas.gamaC;
    d.classeConcreto = FormatarCurto(Arredondar(d.fck, 1));
    d.classeConcreto.insert(0, 1, 'C');
    d.classeAgressividade = TextoClasse(entradas.normaCaa);
    d.deltaC = entradas.normaDeltaC;
    d.modoDimensionamento = TextoModo(projeto);
    // O mesmo código que a memória e o relatório escrevem (a revisão do projeto).
    d.nomeProjeto = NomeDoProjeto(arquivo);
    d.codigoMemoria = CodigoDocumento(d.nomeProjeto, projeto.revisao);
    (void)dim; // a verificação não depende do dimensionamento, só das escolhas
    d.norma = VerificarNormaNBR6118(PrepararNormaNBR6118(entradas, modelo), escolhas);
    d.veredito = d.norma.executada ? TextoStatusNorma(d.norma) : d.norma.falha;
    return d;
}

} // namespace tervo
