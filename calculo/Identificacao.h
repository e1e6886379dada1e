#pragma once
// A identificação de um documento emitido pelo programa (memória de cálculo, relatório,
// prancha de armação): quem emite, quem responde, a obra e o código do documento. Sai
// do projeto (obra e cliente) e dos contatos das configurações (fabricante e projetista),
// montada num lugar só para que todos os documentos de um projeto digam o mesmo.
#include <string>

#include "calculo/Projeto.h"

namespace tervo {

struct TIdentificacao {
    std::string emitente;      // o fabricante: quem emite o documento
    std::string emitenteLocal; // "Cidade – UF" do fabricante ("" sem nenhum dos dois)
    std::string projetista;    // responsável técnico
    std::string crea;          // o documento do projetista (o campo "CREA:" do relatório)
    std::string cliente;
    std::string obra;             // a especificação dos serviços da obra
    std::string endereco;         // "Rua X, 120 – Bairro: Centro – CEP: 00000-000" ("" sem endereço)
    std::string cidade;           // "Cidade – UF" da obra
    std::string local;            // lugar de emissão: a cidade da obra, senão a do projetista
    std::string data;             // "dd/mm/aaaa"
    std::string nome;             // o nome do projeto (arquivo sem pasta e sem extensão)
    std::string revisao;          // "0" na emissão inicial
    std::string descricaoRevisao; // a da tabela de revisões: "Emissão inicial", "Revisão 1" ou a do projeto
    std::string codigo;           // nome + revisão: "canal_200x150-R0"; o mesmo em todos os documentos

    std::string LocalEData() const; // "Cidade – UF, dd/mm/aaaa" (só a data sem local)
};

// O nome do projeto a partir do caminho ou nome do arquivo: sem a pasta e sem a extensão
// .tvo (qualquer caixa); vazio: "Projeto sem nome".
std::string NomeDoProjeto(const std::string& arquivo);

// O código do documento: o nome do projeto e a revisão ("nome-R0").
std::string CodigoDocumento(const std::string& nome, const std::string& revisao);

// Monta a identificação. Textos sem os espaços das pontas; `arquivo` é o caminho ou nome
// do projeto (vazio: projeto sem nome); `revisao` vazia vale a do projeto (e a descrição
// dela), e a do projeto vazia vale "0".
TIdentificacao MontarIdentificacao(const TProjeto& projeto, const TContato& fabricante,
                                   const TContato& projetista, const std::string& arquivo,
                                   const std::string& data, const std::string& revisao = "");

// A descrição da revisão na tabela de revisões: a dada, senão "Emissão inicial" na revisão 0
// e "Revisão N" nas outras.
std::string DescricaoDaRevisao(const std::string& revisao, const std::string& descricao);

} // namespace tervo
