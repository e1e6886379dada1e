#pragma once
// O desenho de fôrma e armação em DXF (R2000, unidades em cm), gravado com a dxflib.
#include <string>

#include "desenho/Armacao.h"

namespace tervo {

struct TOpcoesDxf {
    // Cotas como entidades DIMENSION (para quem edita em CAD). A dxflib não grava o bloco
    // de geometria delas, e vários visualizadores não as mostram; por isso o padrão é a
    // cota desfeita em linhas e texto na camada de cotas.
    bool cotasAssociativas = false;
};

// Nomes das camadas, na ordem de TCamada.
const char* NomeCamada(TCamada c);

// Texto UTF-8 como o DXF R2000 o guarda: ø como %%c, ° como %%d, os outros caracteres fora
// do ASCII como \U+XXXX ("SEÇÃO" -> "SE\U+00C7\U+00C3O"); caracteres de controle viram
// espaço, para que nenhum texto quebre a linha do grupo.
std::string TextoDxf(const std::string& utf8);

// Os bytes do arquivo DXF do desenho.
std::string GerarDxf(const TDesenhoArmacao& d, const TOpcoesDxf& opcoes = {});

} // namespace tervo
