#pragma once
// Dimensionamento em concreto armado: área mínima, flexão, barras, cortante e fissuração.
#include <array>
#include <string>

#include "calculo/Armaduras.h"
#include "calculo/Modelo.h"
#include "calculo/Progresso.h"
#include "calculo/Projeto.h"

namespace tervo {

class TDimensionador {
  public:
    TDimensionador(const TProjeto& projeto, TModelo& modelo, TDimensionamento& dim, TEscolhas& escolhas,
                   Progresso& progresso)
        : projeto_(projeto), modelo_(modelo), dim_(dim), escolhas_(escolhas), progresso_(progresso) {}

    void CalcularAreaMinima();
    void DimensionarFlexao();
    void VerificarAreaMinima();
    void EscolherBarras();
    void AreasExistentes();
    void VerificarCortante();
    void VerificarFissuracao();
    void VerificarFissuracaoBarras();
    // Reverifica a fissuração depois de o usuário trocar uma barra no resumo. Devolve a
    // mensagem da verificação que falhou (a lista volta à seleção aceita) ou "" quando
    // passa (as seis seleções passam a ser as aceitas). barrasAceitas[g], g = 1..6.
    std::string ReverificarFissuracaoBarras(std::array<int, 7>& barrasAceitas);

  private:
    const TProjeto& projeto_;
    TModelo& modelo_;
    TDimensionamento& dim_;
    TEscolhas& escolhas_;
    Progresso& progresso_;
};

} // namespace tervo
