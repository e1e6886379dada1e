/*
 * Turns the project criteria into design strengths and keeps a snapshot of the bending results, so
 * a later check can tell whether they still hold. GuardarSequencia copies the results in dim_
 * after a step, and SequenciaIntacta compares that copy with the current state. Failures go
 * through Falhar, which marks the shared model as interrupted.
 */
#include "calculo/Dimensionador.h"

#include <cstring>

#include "calculo/Numero.h"

namespace tervo {

TMateriais TMateriais::De(double fckMPa, double gamac, double gamas) {
    TMateriais m;
    // With fck = 25 MPa and gamac = 1.4, fck becomes 2.5 kN/cm² and fcd about 1.79.
    m.fck = fckMPa / 10.0;
    m.gamac = gamac;
    m.gamas = gamas;
    m.fcd = m.fck / gamac;
    m.fyd50 = 50.0 / gamas;
    m.fyd60 = 60.0 / gamas;
    return m;
}

TMateriais TMateriais::De(const TEntradas& e) {
    return De(e.fck, e.gamac, e.gamas);
}

TDimensionador::TGeometria TDimensionador::Geometria() const {
    const TGeometriaCm& s = entradas_.secao;
    return {s.hp, s.hb, s.mh, s.mv, s.bl, s.hl, Cobrimento()};
}

std::array<int, 4> TDimensionador::TelasEscolhidas() const {
    return {escolhas_.CTelFE.selecionado, escolhas_.CTelFI.selecionado, escolhas_.CTelBE.selecionado,
            escolhas_.CTelBI.selecionado};
}

void TDimensionador::GuardarSequencia(int passo) {
    TSequenciaFlexao& s = sequencia_;
    s.passo = passo;
    // Steps 2 and 3 keep these meshes, so one changed in between makes SequenciaIntacta return
    // false.
    if (passo == 1) s.telas = TelasEscolhidas(); // as telas com que a flexão rodou
    s.telaSecao = dim_.telaSecao;
    s.asSecao = dim_.asSecao;
    s.telaGrupo = dim_.telaGrupo;
    s.asGrupo = dim_.asGrupo;
    s.totalGrupo = dim_.totalGrupo;
}

bool TDimensionador::SequenciaIntacta() const {
    const TSequenciaFlexao& s = sequencia_;
    // Compares bits, not values: 0.0 and -0.0 differ, while an identical NaN matches.
    auto iguais = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    if (s.passo != 3 || s.telas != TelasEscolhidas() || !iguais(s.telaSecao, dim_.telaSecao) ||
        !iguais(s.asSecao, dim_.asSecao) || !iguais(s.telaGrupo, dim_.telaGrupo) ||
        !iguais(s.asGrupo, dim_.asGrupo) || !iguais(s.totalGrupo, dim_.totalGrupo))
        return false;
    // As listas de barras como EscolherBarras as deixou.
    for (int g = 1; g <= nGrupos; ++g) {
        // Choosing any option but the first also counts as a change.
        const TListaBarras& lista = escolhas_.barras(g);
        if (lista.opcoes != dim_.opcoesBarras[static_cast<size_t>(g)] ||
            lista.selecionado != (lista.opcoes.empty() ? -1 : 0))
            return false;
    }
    return true;
}

// Does not throw: the caller must return by itself after the flag is set.
void TDimensionador::Falhar(std::initializer_list<const char*> mensagens) {
    for (const char* m : mensagens)
        progresso_.mensagem(m);
    progresso_.atualizar();
    modelo_.processamentoInterrompido = true;
}

double TDimensionador::AreaTelaEscolhida(const TListaTela TEscolhas::*lista) const {
    return AreaTela((escolhas_.*lista).selecionado);
}

} // namespace tervo
