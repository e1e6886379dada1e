/*
 * Converts between the texts a TProjeto stores and the numbers behind them, reading with LerNumero
 * and writing with FormatarNumero. Picking a soil copies its texts into the project and derives
 * both pressure coefficients from its friction angle. Resetting to the "Novo" values copies
 * defaults from a fresh TProjeto, then goes through that same soil selection.
 */
#include "calculo/Projeto.h"

#include <cmath>

#include "calculo/Numero.h"

namespace tervo {

int PontosIcamento(int posicao) {
    static const int pontos[] = {4, 6, 8, 10};
    // A position outside 0..3 gives 0, so a caller that divides by the count must check it first.
    if (posicao < 0 || posicao > 3) return 0;
    return pontos[posicao];
}

bool CalcularGeometriaCm(const TProjeto& p, TGeometriaCm& g) {
    auto bl = LerNumero(p.bl), hl = LerNumero(p.hl), m = LerNumero(p.m), h = LerNumero(p.h);
    if (!bl || !hl || !m || !h) return false;
    // Results gather in a local, so g keeps its old contents when a text fails to parse.
    TGeometriaCm r;
    // bl and hl are typed in metres, the other dimensions already in centimetres: "3,00" becomes
    // 300.
    r.bl = Arredondar(*bl * 100.0, 2);
    r.hl = Arredondar(*hl * 100.0, 2);
    if (p.secaoConstante) {
        // One haunch text serves both legs and one thickness both hp and hb; p.mv and p.hb are not
        // read, so bad text there does not fail.
        r.mh = r.mv = Arredondar(*m, 2);
        r.hp = r.hb = Arredondar(*h, 2);
    } else {
        auto mv = LerNumero(p.mv), hb = LerNumero(p.hb);
        if (!mv || !hb) return false;
        r.mh = Arredondar(*m, 2);
        r.hp = Arredondar(*h, 2);
        r.mv = Arredondar(*mv, 2);
        r.hb = Arredondar(*hb, 2);
    }
    g = r;
    return true;
}

std::string EcAutomaticoTexto(double fck) {
    // A negative fck yields NaN, which comes out as textoNaoFinito, a text LerNumero rejects.
    return FormatarNumero(4760.0 * std::sqrt(fck), 2);
}

std::string TextoModuloReacao(TModuloReacao opcao) {
    switch (opcao) {
    case TModuloReacao::baixa:
        return "15,0000";
    case TModuloReacao::media:
        return "25,0000";
    case TModuloReacao::alta:
        return "55,0000";
    case TModuloReacao::usuario:
        break;
    }
    return "";
}

std::string KaRankineTexto(double fiGraus) {
    double fi = fiGraus * M_PI / 180.0;
    // For 30 degrees this is tan(30°) = 0.57735, whose square prints as "0,3333".
    double t = std::tan(M_PI / 4.0 - fi / 2.0);
    return FormatarNumero(t * t, 4);
}

std::string KoJakyTexto(double fiGraus) {
    return FormatarNumero(1.0 - std::sin(fiGraus * M_PI / 180.0), 4);
}

void SelecionarSolo(TProjeto& p, const std::vector<TSolo>& solos, int n) {
    // n counts from 1; out of range, or with an empty list, the project stays untouched.
    if (n < 1 || n > static_cast<int>(solos.size())) return;
    const TSolo& s = solos[static_cast<size_t>(n - 1)];
    p.solo = n - 1;
    p.nomeSolo = s.nome;
    p.gamaS = s.pesoEspecifico;
    p.fi = s.anguloAtrito;
    // An unreadable angle counts as 0, giving "1,0000" for both ka and ko, while p.fi keeps the
    // original text.
    double fi = LerNumero(s.anguloAtrito).value_or(0.0);
    p.ka = KaRankineTexto(fi);
    p.ko = KoJakyTexto(fi);
}

void AplicarValoresNovo(TProjeto& p, const std::vector<TSolo>& solos) {
    // The member initialisers of TProjeto supply the defaults, so a new field keeps its old value
    // on Novo until it is copied below.
    const TProjeto inicial;
    // Geometria
    p.secaoConstante = inicial.secaoConstante;
    p.bl = inicial.bl;
    p.hl = inicial.hl;
    p.m = inicial.m;
    p.h = inicial.h;
    p.mv = inicial.mv;
    p.hb = inicial.hb;
    p.comprimentoOpcao = inicial.comprimentoOpcao;
    p.l = inicial.l;
    // Solo e aterro
    if (!solos.empty()) SelecionarSolo(p, solos, 1);
    p.terraplenagemInclinada = inicial.terraplenagemInclinada;
    p.i = inicial.i;
    // Água e sobrecarga: o Novo escolhe o veículo de eixo triplo (não "NAO" como no início).
    p.aguaInterna = inicial.aguaInterna;
    p.aguaExterna = inicial.aguaExterna;
    p.tipoSobrecarga = "RET";
    p.q = inicial.q;
    // Içamento: o Novo escolhe 6 pontos (segunda posição da lista).
    p.icamentoInclinado = inicial.icamentoInclinado;
    p.alfa = inicial.alfa;
    p.coefImpacto = inicial.coefImpacto;
    p.pontosIcamento = 1;
    p.fcj = inicial.fcj;
    // Critérios
    p.compMaxElemento = inicial.compMaxElemento;
    p.krOpcao = inicial.krOpcao;
    p.kr = inicial.kr;
    p.gamaC = inicial.gamaC;
    p.fck = inicial.fck;
    p.EcAutomatico = inicial.EcAutomatico;
    p.Ec = inicial.Ec;
    p.gamaAco = inicial.gamaAco;
    p.gPP = inicial.gPP;
    p.gSolo = inicial.gSolo;
    p.gCarga = inicial.gCarga;
    p.gAgua = inicial.gAgua;
    p.gamac = inicial.gamac;
    p.gamas = inicial.gamas;
    p.cobrimento = inicial.cobrimento;
    p.ancoragem = inicial.ancoragem;
    p.varAbaixo = inicial.varAbaixo;
    p.varAcima = inicial.varAcima;
    p.wmax = inicial.wmax;
    p.normaPsi1Carga = inicial.normaPsi1Carga;
    p.normaPsi1Agua = inicial.normaPsi1Agua;
    p.normaSuperficieFio = inicial.normaSuperficieFio;
    p.normaCaa = inicial.normaCaa;
    p.normaDeltaC = inicial.normaDeltaC;
    p.modo = inicial.modo;
    p.espessuraMaxima = inicial.espessuraMaxima;
    p.passoEspessura = inicial.passoEspessura;
    p.classesConcreto = inicial.classesConcreto;
    // Copied, not recalculated: the TGeometriaCm defaults must keep matching the default texts (bl
    // "3,00" and 300).
    p.secao = inicial.secao;
}

} // namespace tervo
