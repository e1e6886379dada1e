#pragma once
// A peça em IFC4 (STEP, ISO 10303-21) para o modelo BIM: o segmento de canal como um sólido
// da seção extrudada no comprimento, com as barras e as telas do desenho de armação, os
// materiais, o levantamento e os dados do projeto. Unidades SI, comprimentos em metros.
#include <string>

#include "calculo/Armaduras.h"
#include "calculo/Modelo.h"
#include "calculo/Projeto.h"
#include "desenho/DadosProjeto.h"

namespace tervo {

struct TOpcoesIfc {
    // O nome do arquivo e o instante (ISO 8601) que o cabeçalho registra.
    std::string nomeArquivo = "canal.ifc";
    std::string instante = "2000-01-01T00:00:00";
};

// Texto UTF-8 como uma cadeia STEP entre apóstrofos: ASCII visível como está (apóstrofo e
// barra invertida dobrados), o resto em \X2\...\X0\ (UTF-16 em hexadecimal).
std::string TextoStep(const std::string& utf8);

// Os 22 caracteres de um GlobalId do IFC derivados de um texto (sempre os mesmos para o
// mesmo texto).
std::string GlobalIdDe(const std::string& texto);

// Os GlobalIds derivam do nome do projeto, da obra, do cliente e do objeto (a posição, o
// lado), nunca das medidas: uma exportação nova substitui os mesmos objetos num modelo
// federado.
// Os bytes do arquivo IFC da peça com as escolhas atuais. Sem malha (sem contorno) devolve
// um texto vazio.
std::string GerarIfc(const TProjeto& projeto, const TModelo& modelo, const TEscolhas& escolhas,
                     const TDadosProjeto& dados, const TOpcoesIfc& opcoes);

} // namespace tervo
