#pragma once
// O desenho de fôrma e armação em DXF (R2000, unidades em cm), gravado com a dxflib.
#include <string>

#include "desenho/Armacao.h"

namespace tervo {

// As cotas saem sempre desfeitas em linhas e texto na camada de cotas: a dxflib não grava
// o bloco de geometria das entidades DIMENSION, e os leitores que não as recalculam não as
// mostram.
struct TOpcoesDxf {};

// Nomes das camadas, na ordem de TCamada.
const char* NomeCamada(TCamada c);

// Texto UTF-8 como o DXF R2000 o guarda numa entidade TEXT: ø como %%c, ° como %%d, os
// outros caracteres fora do ASCII como \U+XXXX ("SEÇÃO" -> "SE\U+00C7\U+00C3O"); a barra
// invertida e o circunflexo também como \U+XXXX, para que nenhum leitor os interprete;
// caracteres de controle viram espaço, para que nenhum texto quebre a linha do grupo.
std::string TextoDxf(const std::string& utf8);

// Texto digitado pelo usuário como conteúdo de MTEXT, para sair exatamente como foi escrito:
// \ { } escapados com barra invertida, ^ como "^ ", % sem formar os códigos %%, tudo fora
// do ASCII como \U+XXXX (ø inclusive) e as quebras de linha como \P.
std::string TextoMtext(const std::string& utf8);

// Os bytes do arquivo DXF do desenho.
std::string GerarDxf(const TDesenhoArmacao& d, const TOpcoesDxf& opcoes = {});

} // namespace tervo
