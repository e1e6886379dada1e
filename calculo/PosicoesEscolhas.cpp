/*
 * Copies the selected index of ten lists out of a TEscolhas into an array and back, with the
 * return split between the CTel and CBar lists. The slot number is the only link between a list
 * and its position, so PosicoesDe and both writers must keep the same order.
 */
#include "calculo/PosicoesEscolhas.h"

#include <algorithm>

namespace tervo {

TPosicoesEscolhas PosicoesDe(const TEscolhas& e) {
    return {e.CTelFE.selecionado, e.CTelFI.selecionado, e.CTelBE.selecionado, e.CTelBI.selecionado,
            e.CBarFE.selecionado, e.CBarFI.selecionado, e.CBarBE.selecionado, e.CBarBI.selecionado,
            e.CBarQE.selecionado, e.CBarQI.selecionado};
}

bool SemEscolhas(const TPosicoesEscolhas& pos) {
    return std::all_of(pos.begin(), pos.end(), [](int k) { return k == -1; });
}

void AplicarPosicoesTelas(const TPosicoesEscolhas& pos, TEscolhas& e) {
    // One slot other than -1, even a bar slot, makes all four be written, and a -1 among them then
    // leaves its list without a selection.
    if (SemEscolhas(pos)) return;
    e.CTelFE.selecionado = pos[0];
    e.CTelFI.selecionado = pos[1];
    e.CTelBE.selecionado = pos[2];
    e.CTelBI.selecionado = pos[3];
}

std::string AplicarPosicoesBarras(const TPosicoesEscolhas& pos, TEscolhas& e) {
    struct Alvo {
        const char* nome;
        TListaBarras* lista;
        int posicao;
    };
    if (SemEscolhas(pos)) return {};
    const Alvo alvos[] = {{"CBarFE", &e.CBarFE, pos[4]}, {"CBarFI", &e.CBarFI, pos[5]},
                          {"CBarBE", &e.CBarBE, pos[6]}, {"CBarBI", &e.CBarBI, pos[7]},
                          {"CBarQE", &e.CBarQE, pos[8]}, {"CBarQI", &e.CBarQI, pos[9]}};
    // All six positions are checked before any is written, so a refusal changes nothing. With 3
    // options, -1 to 2 pass and 3 is refused; an empty list accepts only -1.
    for (const Alvo& a : alvos) {
        const int n = static_cast<int>(a.lista->opcoes.size());
        if (a.posicao < -1 || a.posicao >= n)
            return "A posição " + std::to_string(a.posicao) + " guardada no arquivo para a lista de barras " +
                   a.nome +
                   (n == 1 ? " está fora da única opção calculada"
                           : " está fora das " + std::to_string(n) + " opções calculadas") +
                   "; o arquivo foi recusado.";
    }
    for (const Alvo& a : alvos)
        a.lista->selecionado = a.posicao;
    return {};
}

} // namespace tervo
