#include "calculo/Dimensionador.h"

#include "calculo/Numero.h"

namespace tervo {

namespace {
// Os critérios chegam validados pelos diálogos ou pela leitura do arquivo; um texto ilegível
// conta como zero e a etapa que dele depende acusa o resultado não finito.
double Valor(const std::string& texto) {
    return LerNumero(texto).value_or(0.0);
}
} // namespace

TMateriais TMateriais::De(double fckMPa, double gamac, double gamas) {
    TMateriais m;
    m.fck = fckMPa / 10.0;
    m.gamac = gamac;
    m.gamas = gamas;
    m.fcd = m.fck / gamac;
    m.fyd50 = 50.0 / gamas;
    m.fyd60 = 60.0 / gamas;
    return m;
}

TMateriais TMateriais::De(const TProjeto& p) {
    return De(Valor(p.fck), Valor(p.gamac), Valor(p.gamas));
}

TDimensionador::TGeometria TDimensionador::Geometria() const {
    const TGeometriaCm& s = projeto_.secao;
    return {s.hp, s.hb, s.mh, s.mv, s.bl, s.hl, Valor(projeto_.cobrimento)};
}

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
