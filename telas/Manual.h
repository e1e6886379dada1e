#pragma once
// Os títulos do manual do usuário (o sumário da janela de ajuda), separados da janela para
// que o alvo de fuzzing do carregador da ajuda os exercite com HTML qualquer.
#include <QString>
#include <vector>

class QTextDocument;

namespace tervo {

struct TTituloManual {
    QString texto;   // sem os espaços das pontas; nunca vazio
    int nivel = 1;   // 1 a 3
    int posicao = 0; // do bloco no documento, em ordem crescente
};

// Os títulos de nível 1 a 3 do documento, na ordem em que aparecem.
std::vector<TTituloManual> TitulosDoManual(const QTextDocument& documento);

} // namespace tervo
