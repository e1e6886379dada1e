#pragma once
// Esboço da seção no diálogo de geometria, refeito a cada tecla: o contorno de concreto da
// malha (o mesmo da figura "SEÇÃO TRANSVERSAL") com uma cota para cada medida do diálogo,
// rotulada com o nome dela e o texto que está no campo ("bl = 3,00 m", "hp = 15 cm").
#include <string>

#include "calculo/Projeto.h"
#include "desenho/Cores.h"
#include "desenho/Desenho.h"

namespace tervo {

// Os rótulos das cotas, como no diálogo e na figura: na seção constante as duas espessuras
// levam "h" e a mísula um só "m" (mv vazio: as duas pernas são a mesma medida); na variável,
// "mh", "mv", "hp" e "hb". Um rótulo vazio não é escrito.
struct TCotasEsboco {
    std::string bl, hl, mh, mv, hp, hb;
    bool operator==(const TCotasEsboco&) const = default;
};

// Os rótulos com os textos de `p` como digitados (sem os brancos das pontas), bl e hl em m e
// as demais em cm: o esboço mostra o que o campo diz, não o valor já arredondado.
TCotasEsboco CotasEsboco(const TProjeto& p);

// Desenho W × H: o contorno (pena 2, "Seção Transversal") e as cotas (pena 1, "Textos e
// cotas"). Por fora, em cima, a cadeia parede | vão | parede com hp e bl; à direita, a base
// e a altura livre com hb e hl. Por dentro, sobre a mísula esquerda, mh e mv. A seção vem
// de uma geometria que passou nas regras (medidas positivas, mísulas menores que o vão);
// sem mísula não há cotas de mísula.
TDesenho DesenharEsbocoSecao(const TGeometriaCm& secao, const TCotasEsboco& cotas, const TCores& cores,
                             int largura, int altura);

} // namespace tervo
