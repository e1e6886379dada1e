#pragma once
// Discretização da seção: contorno, pontos-chave da linha média, nós e elementos de cada
// trecho, espessuras, nós das regiões e conectividade.
#include "calculo/Modelo.h"
#include "calculo/Projeto.h"

namespace tervo {

// Quantidade de elementos de um trecho de comprimento L (cm): a fração de L/compMax é
// formatada com 4 casas; se der zero a contagem é a parte inteira, senão mais um.
int ContarElementos(double L, int compMaxElemento);

// Os vértices do contorno de concreto (xContorno, yContorno a partir de 1): dez com mísula,
// oito sem. A malha e o esboço do diálogo de geometria partem deste mesmo contorno.
void MontarContorno(TModelo& modelo, const TGeometriaCm& secao);

// Reconstrói a malha inteira de `modelo` a partir da seção em cm (a parte de cálculo de
// Remalhar; desenho e comandos ficam com a janela).
void GerarMalha(TModelo& modelo, const TGeometriaCm& secao, int compMaxElemento);

} // namespace tervo
