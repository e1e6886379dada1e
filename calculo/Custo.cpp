#include "calculo/Custo.h"

#include <cmath>
#include <numbers>

#include "calculo/Numero.h"
#include "calculo/Validacao.h"

namespace tervo {

namespace {
struct TCampoCusto {
    std::string TProjeto::*texto;
    const char* vazio;
    const char* naoPositivo;
    const TFaixaCampo* faixa;
};

const std::array<TCampoCusto, 4> camposCusto = {{
    {&TProjeto::precoCA60, "Entre com um valor para o preço do aço CA 60.",
     "O preço do aço CA 60 deverá ser maior que zero.", &faixaPrecoCA60},
    {&TProjeto::precoCA50, "Entre com um valor para o preço do aço CA 50.",
     "O preço do aço CA 50 deverá ser maior que zero.", &faixaPrecoCA50},
    {&TProjeto::precoConcreto, "Entre com um valor para o preço do concreto.",
     "O preço do concreto deverá ser maior que zero.", &faixaPrecoConcreto},
    {&TProjeto::quantidadePecas, "Entre com um valor para a quantidades de peças.",
     "O número de unidades deverá ser maior que zero.", &faixaQuantidadePecas},
}};

bool Vazio(const std::string& s) {
    return s.find_first_not_of(' ') == std::string::npos;
}

// Peso da tela por cm² de área.
double PesoTela(int indice) {
    // Lengths are in cm, and 1 m² is 10⁴ cm². A mesh of 2.2 kg/m² over 300 cm by 100 cm weighs 2.2
    // × 1e-4 × 30000 = 6.6 kg.
    return PesoTelaPorArea(indice) * 1e-4;
}
} // namespace

double PesoTelaPorArea(int indice) {
    if (indice < 0 || indice >= static_cast<int>(catalogoTelas.size())) return 0.0;
    return catalogoTelas[static_cast<size_t>(indice)].pesoPorArea;
}

TComprimentosTelas ComprimentosTelas(const TEntradas& entradas) {
    const TGeometriaCm& s = entradas.secao;
    const double cl = entradas.cobrimento + 0.5;
    auto inteiro = [](double v) { return static_cast<int>(Arredondar(v, 0)); };
    TComprimentosTelas r;
    r.FE = inteiro((s.hl + s.hb - 2 * cl) + (s.hp + s.mh + 30 - cl));
    r.FI = inteiro(s.hl);
    r.BE = inteiro((2 * s.hp - 2 * cl + s.bl) + 2 * (s.hb + s.mv + 30 - cl));
    r.BI = inteiro(2 * cl + s.bl);
    return r;
}

// The option's quantity is per metre of piece, hence comprimentoPeca / 100. Five 10 mm bars per
// metre, each 200 cm long, in a 100 cm piece with gamaAco = 78.5 give 78.54 × 200 × 5 × 1 × 78.5 /
// 1e6 ≈ 6.17 kg.
double PesoBarras(const std::string& opcao, double comprimentoPeca, double gamaAco) {
    const auto lida = LerOpcaoBarras(opcao);
    if (!lida) return 0.0;
    const double d = lida->diametroMm;
    // Barras da peça vezes o volume de uma barra em mm²·cm; γ do aço em centenas de kg/m³.
    return std::numbers::pi * d * d / 4.0 * lida->comprimentoCm * lida->quantidade *
           (comprimentoPeca / 100.0) * gamaAco / 1e6;
}

TLevantamentoAco LevantarAco(const TEntradas& entradas, const TEscolhas& escolhas) {
    TLevantamentoAco r;
    const double l = entradas.comprimentoPeca;
    const double gamaAco = entradas.gamaAco;
    r.comprimentoPeca = l;
    r.comprimentos = ComprimentosTelas(entradas);
    const TComprimentosTelas& ct = r.comprimentos;
    auto tela = [&](const TListaTela& lista, int comprimento) {
        return PesoTela(lista.selecionado) * comprimento * l;
    };
    r.telaFE = tela(escolhas.CTelFE, ct.FE);
    r.telaFI = tela(escolhas.CTelFI, ct.FI);
    r.telaBE = tela(escolhas.CTelBE, ct.BE);
    r.telaBI = tela(escolhas.CTelBI, ct.BI);
    for (int g = 1; g <= nGrupos; ++g)
        r.barras[static_cast<size_t>(g)] = PesoBarras(escolhas.barras(g).textoEscolhido(), l, gamaAco);
    // As telas das paredes e as barras de paredes e quinas contam duas vezes (dois lados).
    r.Wt = 2 * r.telaFE + 2 * r.telaFI + r.telaBE + r.telaBI;
    auto b = [&](int g) { return r.barras[static_cast<size_t>(g)]; };
    r.Wb = 2 * (b(grupoFE) + b(grupoFI) + b(grupoQE) + b(grupoQI)) + b(grupoBE) + b(grupoBI);
    return r;
}

TResultadoCusto ValidarCusto(TProjeto& projeto) {
    TResultadoCusto r;
    for (size_t i = 0; i < camposCusto.size(); ++i) {
        if (Vazio(projeto.*camposCusto[i].texto)) {
            r.mensagem = camposCusto[i].vazio;
            r.campo = static_cast<int>(i) + 1;
            return r;
        }
    }
    std::array<double, 4> valores{};
    for (size_t i = 0; i < camposCusto.size(); ++i) {
        const std::string& texto = projeto.*camposCusto[i].texto;
        const auto v = LerNumero(texto);
        // Um texto que não é número (só chega por um arquivo danificado) é recusado como
        // tal, sem tocar nos outros campos.
        if (!v || !std::isfinite(*v)) {
            r.mensagem = "\"" + texto + "\" não é um número válido.";
            r.campo = static_cast<int>(i) + 1;
            return r;
        }
        if (!(*v > 0)) {
            r.mensagem = camposCusto[i].naoPositivo;
            r.campo = static_cast<int>(i) + 1;
            return r;
        }
        // 10^308 de preço ou de peças dava "Custo = INF UM" no relatório do cliente.
        if (!camposCusto[i].faixa->Contem(*v)) {
            r.mensagem = camposCusto[i].faixa->Mensagem();
            r.campo = static_cast<int>(i) + 1;
            return r;
        }
        valores[i] = *v;
    }
    for (size_t i = 0; i < camposCusto.size(); ++i)
        projeto.*camposCusto[i].texto = FormatarNumero(valores[i], 2);
    r.ok = true;
    return r;
}

TResultadoCusto CalcularCusto(TProjeto& projeto, const TEscolhas& escolhas) {
    TResultadoCusto r = ValidarCusto(projeto);
    if (!r.ok) return r;
    TEntradas entradas;
    if (const TValidacao v = LerNumerosDasEntradas(projeto, entradas); !v.ok) {
        r.ok = false;
        r.mensagem = v.mensagem;
        return r;
    }
    return CalcularCusto(entradas, escolhas);
}

TResultadoCusto CustoDasPecas(const TProjeto& projeto, const TEscolhas& escolhas) {
    TProjeto copia = projeto;
    return CalcularCusto(copia, escolhas);
}

double VolumePeca(const TEntradas& entradas) {
    const TGeometriaCm& s = entradas.secao;
    return (2 * (s.hl + s.hb) * s.hp + s.bl * s.hb + s.mh * s.mv) * entradas.comprimentoPeca / 1e6;
}

double CustoAco(const TEntradas& entradas, const TLevantamentoAco& aco) {
    return entradas.precoCA60 * aco.Wt + entradas.precoCA50 * aco.Wb;
}

double CustoAco(const TEntradas& entradas, const TEscolhas& escolhas) {
    return CustoAco(entradas, LevantarAco(entradas, escolhas));
}

double CustoConcreto(const TEntradas& entradas) {
    return entradas.precoConcreto * VolumePeca(entradas);
}

TResultadoCusto CalcularCusto(const TEntradas& entradas, const TEscolhas& escolhas) {
    TResultadoCusto r;
    r.ok = true;
    const double quantidade = entradas.quantidadePecas;
    const TLevantamentoAco aco = LevantarAco(entradas, escolhas);
    const double Wt = aco.Wt, Wb = aco.Wb;
    const double V = VolumePeca(entradas);
    // A mesma soma por peça que a busca da armadura compara (a ordem das parcelas do aço não
    // muda o resultado: a soma de dois números é comutativa).
    const double CT = quantidade * (CustoAco(entradas, aco) + CustoConcreto(entradas));

    // Com as faixas dos campos não acontece; se um dia acontecer, o custo não sai como
    // número: um "sucesso" com custo infinito iria para o relatório do cliente.
    for (const double v : {V, Wt, Wb, CT, quantidade * V, quantidade * (Wb + Wt), (Wb + Wt) / V})
        if (!std::isfinite(v)) {
            r.ok = false;
            r.mensagem = "O custo não pôde ser calculado: um dos resultados não é um número finito. "
                         "Confira os dados do projeto.";
            r.campo = 0;
            return r;
        }
    r.volume = V;
    r.pesoTelas = Wt;
    r.pesoBarras = Wb;
    r.quantidade = quantidade;
    r.concreto = FormatarNumero(quantidade * V, 2) + " m³";
    r.aco = FormatarNumero(quantidade * (Wb + Wt), 2) + " Kg";
    r.taxa = FormatarNumero((Wb + Wt) / V, 2) + " Kg/m³";
    r.custo = FormatarNumero(CT, 2) + " UM";
    return r;
}

} // namespace tervo
