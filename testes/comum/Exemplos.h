#pragma once
// Os três projetos de exemplo da pasta dos casos, com os resultados calculados à parte
// (casos/<nome>.json), para os testes que os comparam com o cálculo.
#include <filesystem>
#include <string>
#include <vector>

#include "calculo/Armaduras.h"
#include "calculo/Calculo.h"
#include "calculo/Malha.h"
#include "calculo/Modelo.h"
#include "calculo/Progresso.h"
#include "calculo/Projeto.h"
#include "calculo/Sessao.h"
#include "comum/JsonSimples.h"
#include "comum/Malhar.h"
#include "comum/Pastas.h"

namespace tervo::teste {

inline const char* const nomesExemplos[] = {"exemplo_veiculo_agua", "exemplo_secao_variavel",
                                            "exemplo_falha_cortante"};

inline std::filesystem::path PastaExemplos() {
    return PastaCasos();
}

// O projeto de cada .tvo de exemplo, campo a campo (o que não aparece é o valor inicial;
// o solo é o "Solo Padrão"), com a seção em cm já calculada.
inline TProjeto ProjetoDoExemplo(const std::string& nome) {
    TProjeto p;
    if (nome == "exemplo_veiculo_agua") {
        p.bl = "2,50", p.hl = "1,80";
        p.aguaInterna = true;
        p.tipoSobrecarga = "R45", p.dv = "0,60";
        p.icamentoInclinado = true, p.alfa = "60", p.pontosIcamento = 1;
    } else if (nome == "exemplo_secao_variavel") {
        SecaoVariavel(p);
        p.comprimentoOpcao = TComprimento::m150;
        p.terraplenagemInclinada = true, p.i = "20";
        p.aguaExterna = true;
        p.tipoSobrecarga = "DIS", p.q = "15,00";
    } else {
        p.bl = "2,00", p.hl = "1,00";
        p.tipoSobrecarga = "DIS", p.q = "400,00";
    }
    CalcularGeometriaCm(p, p.secao);
    return p;
}

// Os resultados esperados do exemplo.
inline json::Valor LerExemplo(const std::string& nome) {
    return json::LerArquivo((PastaExemplos() / (nome + ".json")).string());
}

// Uma lista JSON de textos.
inline std::vector<std::string> Textos(const json::Valor& v) {
    std::vector<std::string> r;
    for (const json::Valor& i : v.itens())
        r.push_back(i.texto());
    return r;
}

// Malha e cálculo completo (modo normal) de um projeto, sem janela de progresso, pela
// sessão: o resultado fica em `resultado`, como em toda sessão.
struct Execucao : TSessao {
    TSessao& sessao = *this;
    ProgressoMudo mudo;
    TDiagnostico diagnostico;

    explicit Execucao(const TProjeto& p) : TSessao(p) {
        Calcular(mudo);
        diagnostico = Diagnostico();
    }
    Execucao(const Execucao&) = delete;
    Execucao& operator=(const Execucao&) = delete;
};

} // namespace tervo::teste
