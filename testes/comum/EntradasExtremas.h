#pragma once
// Entradas extremas que os diálogos e o leitor de arquivos ainda admitem, para os testes que
// conferem que nada mostra NaN nem infinito.
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "calculo/Projeto.h"

namespace tervo::teste {

struct Caso {
    const char* nome;
    std::function<void(TProjeto&)> ajustar;
    // O cálculo normal vai até o fim; false: para numa verificação (cada uma tem a sua
    // mensagem; testes/calculo/Extremos.cpp confere o desfecho).
    bool completa = true;
};

// Sets only the load type and dv, so an entry may call it before or after its other assignments.
// An entry that needs another dv has to assign it after this call.
inline void Veiculo(TProjeto& p, const char* tipo) {
    p.tipoSobrecarga = tipo;
    p.dv = "0,30";
}

// Overloads the one-argument SecaoVariavel of testes/comum/Malhar.h, which has fixed values; the
// six texts select this one. They are easy to swap, as all share a type: mh goes to p.m and hp to
// p.h, while mv and hb are used only with secaoConstante false.
inline void SecaoVariavel(TProjeto& p, const char* bl, const char* hl, const char* mh, const char* hp,
                          const char* mv, const char* hb) {
    p.secaoConstante = false;
    p.bl = bl, p.hl = hl, p.m = mh, p.h = hp, p.mv = mv, p.hb = hb;
}

// 10^307 escrito com todos os algarismos, como um campo o guardaria.
inline std::string Astronomico() {
    // The text has 311 characters: the 1, 307 zeros and ",00". The value still fits a double,
    // whose maximum is about 1.8 × 10^308, but multiplying it by 25 gives 2.5 × 10^308 and
    // overflows. That makes the input itself finite and leaves the infinity to appear inside the
    // calculation.
    return "1" + std::string(307, '0') + ",00";
}

// Valores no limite do que cada diálogo aceita (larguras até 4,50 m, alturas até 4,00 m,
// espessuras a partir de 15 cm, elementos de 5 a 30 cm, fatores sem teto).
inline const std::vector<Caso>& Casos() {
    static const std::vector<Caso> casos = {
        {"maior seção, elementos de 5 cm",
         [](TProjeto& p) { p.bl = "4,50", p.hl = "4,00", p.m = "50", p.h = "15", p.compMaxElemento = 5; }},
        {"maior seção, elementos de 30 cm",
         [](TProjeto& p) { p.bl = "4,50", p.hl = "4,00", p.m = "15", p.h = "15", p.compMaxElemento = 30; }},
        {"maior seção, paredes espessas",
         [](TProjeto& p) { p.bl = "4,50", p.hl = "4,00", p.m = "0", p.h = "100"; }},
        {"menor seção com mísula", [](TProjeto& p) { p.bl = "0,31", p.hl = "0,16", p.m = "15", p.h = "15"; }},
        {"menor seção sem mísula, elementos de 5 cm",
         [](TProjeto& p) { p.bl = "0,01", p.hl = "0,01", p.m = "0", p.h = "15", p.compMaxElemento = 5; },
         false},
        {"menor seção sem mísula, elementos de 30 cm",
         [](TProjeto& p) { p.bl = "0,01", p.hl = "0,01", p.m = "0", p.h = "15", p.compMaxElemento = 30; },
         false},
        {"seção variável com uma perna de mísula nula",
         [](TProjeto& p) { SecaoVariavel(p, "4,50", "4,00", "0", "15", "200", "100"); }},
        {"seção variável de base fina e parede espessa",
         [](TProjeto& p) { SecaoVariavel(p, "0,50", "4,00", "20", "150", "390", "15"); }},
        {"classe 30 a 0,30 m", [](TProjeto& p) { Veiculo(p, "R30"); }},
        {"classe 45 a 0,30 m", [](TProjeto& p) { Veiculo(p, "R45"); }},
        {"eixo triplo a 0,30 m, canal cheio e água fora",
         [](TProjeto& p) { Veiculo(p, "RET"), p.aguaInterna = true, p.aguaExterna = true; }},
        {"classe 45 a 0,30 m na maior seção",
         [](TProjeto& p) { Veiculo(p, "R45"), p.bl = "4,50", p.hl = "4,00", p.compMaxElemento = 5; }, false},
        {"eixo triplo a 0,30 m na menor seção",
         [](TProjeto& p) { Veiculo(p, "RET"), p.bl = "0,31", p.hl = "0,16"; }},
        {"carga distribuída enorme", [](TProjeto& p) { p.tipoSobrecarga = "DIS", p.q = "99999,99"; }, false},
        {"carga distribuída mínima", [](TProjeto& p) { p.tipoSobrecarga = "DIS", p.q = "0,01"; }},
        {"aterro inclinado no ângulo de atrito com eixo triplo",
         [](TProjeto& p) { p.terraplenagemInclinada = true, p.i = "30", Veiculo(p, "RET"); }},
        {"kr no piso",
         [](TProjeto& p) { p.krOpcao = TModuloReacao::usuario, p.kr = "0,0001", p.aguaInterna = true; }},
        {"kr no piso com veículo",
         [](TProjeto& p) { p.krOpcao = TModuloReacao::usuario, p.kr = "0,0001", Veiculo(p, "R45"); }},
        {"kr enorme", [](TProjeto& p) { p.krOpcao = TModuloReacao::usuario, p.kr = "99999999,0000"; }},
        {"fatores de carga enormes",
         [](TProjeto& p) {
             p.gPP = p.gSolo = p.gCarga = p.gAgua = "99999,99";
             p.aguaInterna = p.aguaExterna = true;
             Veiculo(p, "R45");
         },
         false},
        // O leitor de números aceita qualquer quantidade de algarismos: um arquivo pode
        // trazer valores perto do maior double, cujos produtos estouram para infinito.
        {"fatores de carga perto do maior double",
         [](TProjeto& p) { p.gPP = p.gSolo = p.gCarga = Astronomico(), Veiculo(p, "RET"); }, false},
        {"peso do concreto perto do maior double", [](TProjeto& p) { p.gamaC = Astronomico(); }, false},
        {"peso do solo perto do maior double", [](TProjeto& p) { p.gamaS = Astronomico(); }, false},
        {"kr perto do maior double",
         [](TProjeto& p) { p.krOpcao = TModuloReacao::usuario, p.kr = Astronomico(); }},
        {"Ec perto do maior double", [](TProjeto& p) { p.EcAutomatico = false, p.Ec = Astronomico(); },
         false},
        {"fatores de material enormes", [](TProjeto& p) { p.gamac = p.gamas = "99999,99"; }, false},
        {"pesos específicos enormes", [](TProjeto& p) { p.gamaC = p.gamaAco = "9999999,99"; }, false},
        {"concreto muito resistente",
         [](TProjeto& p) { p.fck = "99999,00", p.EcAutomatico = false, p.Ec = "1,00"; }, false},
        {"módulo de deformação mínimo", [](TProjeto& p) { p.EcAutomatico = false, p.Ec = "0,01"; }},
        {"módulo de deformação enorme", [](TProjeto& p) { p.EcAutomatico = false, p.Ec = "999999999,99"; }},
        {"cobrimento maior que a espessura", [](TProjeto& p) { p.cobrimento = "20,00"; }, false},
        {"cobrimento e ancoragem mínimos", [](TProjeto& p) { p.cobrimento = "0,01", p.ancoragem = "0,01"; }},
        {"fissura mínima e variações mínimas",
         [](TProjeto& p) { p.wmax = "0,01", p.varAbaixo = "0,01", p.varAcima = "0,01"; }, false},
        {"variações enormes", [](TProjeto& p) { p.varAbaixo = "99999,99", p.varAcima = "99999,99"; }},
        {"içamento inclinado quase horizontal, dez pontos",
         [](TProjeto& p) { p.icamentoInclinado = true, p.alfa = "1", p.pontosIcamento = 3; }, false},
        {"içamento inclinado a 90 graus, impacto enorme",
         [](TProjeto& p) { p.icamentoInclinado = true, p.alfa = "90", p.coefImpacto = "99999,99"; }, false},
        {"peça longa", [](TProjeto& p) { p.comprimentoOpcao = TComprimento::usuario, p.l = "99999,99"; },
         false},
    };
    return casos;
}

// "NaN", "-INF" ou "nan", "inf" (printf) como palavra num texto.
// Também o texto que os formatadores escrevem no lugar deles, "(não finito)".
inline bool TemNaoFinito(const std::string& s) {
    static const std::regex r(R"((^|[^A-Za-z])-?(nan|NaN|NAN|inf|Inf|INF)([^A-Za-z]|$))");
    return std::regex_search(s, r) || s.find("(não finito)") != std::string::npos;
}

} // namespace tervo::teste
