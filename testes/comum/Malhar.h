#pragma once
// Malha e análise de um projeto para os testes da análise; as falhas viram falhas do teste.
#include <gtest/gtest.h>

#include "calculo/Analise.h"
#include "calculo/Malha.h"
#include "calculo/Modelo.h"
#include "calculo/Projeto.h"
#include "calculo/Validacao.h"

namespace tervo::teste {

// A seção variável do exemplo (3,50 × 2,50 m, mísulas 20 × 10, base de 20 cm).
inline void SecaoVariavel(TProjeto& p) {
    p.secaoConstante = false;
    p.bl = "3,50", p.hl = "2,50", p.m = "20", p.h = "18", p.mv = "10", p.hb = "20";
}

// As entradas numéricas do projeto, que precisam ser lidas sem falha. Quem as dá a uma
// análise ou a um dimensionamento as guarda numa variável: eles as leem por referência.
inline TEntradas Entradas(const TProjeto& p) {
    TEntradas e;
    const TValidacao v = LerEntradas(p, e);
    EXPECT_TRUE(v.ok) << v.mensagem;
    return e;
}

// A seção em cm do projeto (que precisa ser válida) e a malha dela.
inline TModelo Malhar(TProjeto& p) {
    EXPECT_TRUE(CalcularGeometriaCm(p, p.secao));
    TModelo m;
    GerarMalha(m, p.secao, p.compMaxElemento);
    return m;
}

// Malha, propriedades e cargas (sem resolver); os dados precisam passar na conferência.
inline TModelo Carregar(TProjeto& p) {
    TModelo m = Malhar(p);
    const TEntradas ep = Entradas(p);
    TAnalise a(ep, m);
    a.DecodificarSobrecarga();
    a.AlocarModelo();
    a.CalcularGeometriaElementos();
    a.CalcularPropriedades();
    a.CalcularInfluencias();
    a.VerificarDados();
    EXPECT_EQ(a.falha, "");
    a.MontarCargaNodal();
    return m;
}

// A malha e a análise completa, que precisa terminar sem falha.
inline TModelo Analisar(TProjeto& p) {
    TModelo m = Malhar(p);
    const TEntradas ep = Entradas(p);
    TAnalise a(ep, m);
    EXPECT_TRUE(a.Analisar()) << a.falha;
    return m;
}

} // namespace tervo::teste
