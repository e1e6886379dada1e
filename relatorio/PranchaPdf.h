#pragma once
// A prancha de armação em PDF: uma página do formato da folha, pintada em escala.
#include <QByteArray>
#include <string>

#include "desenho/Armacao.h"

namespace tervo {

// Os bytes do PDF da prancha (uma página, o formato e a orientação da folha, sem margens:
// a moldura já está no desenho). Devolve "" ou a mensagem da falha.
std::string PranchaPdf(const TDesenhoArmacao& d, const std::string& titulo, QByteArray& bytes);

} // namespace tervo
