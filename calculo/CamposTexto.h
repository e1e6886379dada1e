#pragma once
// Os campos de texto livre da obra e de um contato (cliente, projetista, fabricante), na
// ordem em que os arquivos os guardam: o membro, o nome do campo (para as mensagens de
// gravação) e o que o leitor diz esperar. A leitura, a gravação e a conferência dos arquivos
// percorrem estas tabelas. A observação é sempre a última e a única com quebras de linha.
#include <array>
#include <string>

#include "calculo/Projeto.h"

namespace tervo {

template <class T> struct TCampoTextoLivre {
    std::string T::*membro;
    const char* nome;     // "Endereço"
    const char* esperado; // "o endereço"
    bool observacao() const { return membro == &T::observacao; }
};

extern const std::array<TCampoTextoLivre<TObra>, 8> camposObra;
extern const std::array<TCampoTextoLivre<TContato>, 12> camposContato;

} // namespace tervo
