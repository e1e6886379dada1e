#pragma once
// O que todo alvo de fuzzing exige de uma mensagem de recusa: que exista e que seja texto
// que a caixa de mensagem mostra como está (UTF-8 válido, sem controles, sem caracteres
// cortados ao meio). Os testes de regressão usam as mesmas conferências.
#include <string>
#include <string_view>

#include "arquivos/Texto1252.h"

namespace tervo {

inline bool MensagemApresentavel(std::string_view m) {
    if (m.empty() || !CabeEmCp1252(m)) return false;
    for (const char c : m)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

} // namespace tervo
