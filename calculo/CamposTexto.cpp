/*
 * Defines the two tables that tie each free-text member to its labels, so that one loop can handle
 * every field through the member pointer. Row order is file order: swapping rows changes the
 * layout.
 */
#include "calculo/CamposTexto.h"

namespace tervo {

const std::array<TCampoTextoLivre<TObra>, 8> camposObra = {{
    {&TObra::servicos, "Especificação dos Serviços Prestados", "a especificação dos serviços"},
    {&TObra::endereco, "Endereço", "o endereço"},
    {&TObra::numero, "Número", "o número"},
    {&TObra::bairro, "Bairro", "o bairro"},
    {&TObra::cidade, "Cidade", "a cidade"},
    {&TObra::estado, "Estado", "o estado"},
    {&TObra::cep, "CEP", "o CEP"},
    {&TObra::observacao, "Observação", "a observação"},
}};

// The size is explicit: a row too many does not compile, but a row too few leaves a null member
// pointer at the end.
const std::array<TCampoTextoLivre<TContato>, 12> camposContato = {{
    {&TContato::nome, "Nome", "o nome"},
    {&TContato::documento, "Documento", "o documento"},
    {&TContato::endereco, "Endereço", "o endereço"},
    {&TContato::numero, "Número", "o número"},
    {&TContato::bairro, "Bairro", "o bairro"},
    {&TContato::cidade, "Cidade", "a cidade"},
    {&TContato::estado, "Estado", "o estado"},
    {&TContato::cep, "CEP", "o CEP"},
    {&TContato::telefone, "Telefone", "o telefone"},
    {&TContato::celular, "Celular", "o celular"},
    {&TContato::email, "E-mail", "o e-mail"},
    {&TContato::observacao, "Observação", "a observação"},
}};

} // namespace tervo
