#pragma once
// O registro de tudo o que o usuário diz de um canal. Os campos guardam os textos que os
// diálogos mostram (vírgula decimal); quem calcula converte ao executar.
#include <string>
#include <vector>

#include "calculo/Sobrecarga.h"

namespace tervo {

// Dados da obra (viajam no arquivo do projeto).
struct TObra {
    std::string servicos, endereco, numero, bairro, cidade, estado, cep, observacao;
    bool operator==(const TObra&) const = default;
};

// Um contato: cliente (no projeto), projetista e fabricante (nas configurações).
struct TContato {
    std::string nome, documento, endereco, numero, bairro, cidade, estado, cep, telefone, celular, email,
        observacao;
    bool operator==(const TContato&) const = default;
};

// Um solo da lista de solos: peso e ângulo ficam como texto, convertidos ao selecionar.
struct TSolo {
    std::string nome;
    std::string pesoEspecifico; // kN/m³, "18,00"
    std::string anguloAtrito;   // graus, "30"
    bool operator==(const TSolo&) const = default;
};

// Opções de comprimento da peça (códigos do arquivo: 1, 2, 3).
enum class TComprimento { m100 = 1, m150 = 2, usuario = 3 };

// Opções do módulo de reação do solo (códigos do arquivo: 1 a 4).
enum class TModuloReacao { baixa = 1, media = 2, alta = 3, usuario = 4 };

// Dimensões da seção em centímetros, arredondadas a 2 casas: é o que o modelo lê.
struct TGeometriaCm {
    double bl = 300, hl = 200, mh = 15, mv = 15, hp = 15, hb = 15;
    bool operator==(const TGeometriaCm&) const = default;
    // Com mísula só quando as duas pernas são não nulas.
    bool comMisula() const { return mh != 0 && mv != 0; }
};

struct TProjeto {
    // Geometria
    bool secaoConstante = true;
    std::string bl = "3,00", hl = "2,00", m = "15", h = "15", mv = "15", hb = "15";
    TComprimento comprimentoOpcao = TComprimento::m100;
    std::string l = "2,00";

    // Solo: posição (a partir de 0) na lista de solos e os textos que o diálogo mostra.
    int solo = 0;
    std::string nomeSolo = "Solo Padrão";
    std::string gamaS = "18,00", fi = "30", ka = "0,3333", ko = "0,5000";
    bool terraplenagemInclinada = false;
    std::string i = "30";

    // Pressões e sobrecarga
    bool pressaoSolo = true, aguaInterna = false, aguaExterna = false;
    TTipoSobrecarga tipoSobrecarga; // "NAO", "DIS", "R30", "R45", "RET"
    std::string q = "5,00", dv = "1,00";

    // Içamento
    bool icamentoInclinado = false;
    std::string alfa = "45", coefImpacto = "1,20";
    int pontosIcamento = 0; // posição na lista 4, 6, 8, 10
    std::string fcj = "20,00";

    // Critérios de projeto
    int compMaxElemento = 10;
    TModuloReacao krOpcao = TModuloReacao::baixa;
    std::string kr = "15,0000";
    std::string gamaC = "25,00", fck = "30,00";
    bool EcAutomatico = true;
    std::string Ec = "26071,59", gamaAco = "78,00";
    std::string gPP = "1,30", gSolo = "1,35", gCarga = "1,50", gAgua = "1,20";
    std::string gamac = "1,40", gamas = "1,15";
    std::string cobrimento = "3,00", ancoragem = "30,00";
    std::string varAbaixo = "5,00", varAcima = "15,00";
    std::string wmax = "0,20";

    // Critérios da verificação complementar pela NBR 6118 (guardados na seção ADICIONAIS do
    // .tvo só quando diferem destes padrões; não mudam o dimensionamento descrito).
    // ψ1 da combinação frequente: da sobrecarga (veículo ou carga distribuída; 0,5 é o das
    // cargas móveis de pontes rodoviárias na Tabela 11.2) e da água (1,0: o nível d'água de um
    // canal enterrado é tomado como de longa duração).
    std::string normaPsi1Carga = "0,50", normaPsi1Agua = "1,00";
    // Superfície do fio das telas soldadas (η1): "nervurado" 2,25, "entalhado" 1,4, "liso" 1,0.
    std::string normaSuperficieFio = "entalhado";
    // Classe de agressividade ambiental (Tabela 6.1): "I" a "IV"; II para um canal enterrado.
    std::string normaCaa = "II";
    // Tolerância de execução Δc do cobrimento nominal, em mm (10; 5 com controle rigoroso).
    std::string normaDeltaC = "10";
    // Passo dos espaçamentos na prancha de armação, em cm: "1" (cm inteiros) ou "0,5".
    std::string desenhoPasso = "1";

    // Dimensionamento: pelos critérios do programa (o de sempre) ou pela NBR 6118, em que a
    // busca escolhe telas e barras que atendem a todas as verificações dela. Espessura máxima
    // vazia: a espessura não é buscada. Classes: "35=185,00;40=200,00", fck (MPa) = preço do
    // concreto (UM/m³), as que a busca pode adotar além da do projeto.
    std::string modo = "criterios"; // "criterios" ou "norma"
    std::string espessuraMaxima = "", passoEspessura = "1";
    std::string classesConcreto = "";

    // Revisão dos documentos emitidos (memória, relatório, prancha, IFC): o código do
    // documento é "nome-R<revisão>"; a descrição vai para a tabela de revisões (vazia na
    // emissão inicial: "Emissão inicial" na revisão 0, "Revisão N" nas outras).
    std::string revisao = "0", descricaoRevisao = "";

    // Custo
    std::string precoCA60 = "5,00", precoCA50 = "4,00", precoConcreto = "170,00", quantidadePecas = "1,00";

    // Obra e cliente
    TObra obra;
    TContato cliente;

    // Seção em cm (arredondada a 2 casas), atualizada ao confirmar a geometria e ao abrir.
    TGeometriaCm secao;

    bool operator==(const TProjeto&) const = default;
};

// O dimensionamento pela NBR 6118 (todas as verificações) no lugar dos critérios do programa.
inline bool ModoNorma(const TProjeto& p) {
    return p.modo == "norma";
}

// Número de pontos de içamento da posição da lista (0..3 -> 4, 6, 8, 10).
int PontosIcamento(int posicao);

// Geometria em cm a partir dos textos dos diálogos (2 casas); false se algum texto não for número.
bool CalcularGeometriaCm(const TProjeto& p, TGeometriaCm& saida);

// Ec = 4760·√fck com duas casas ("26071,59" para 30).
std::string EcAutomaticoTexto(double fck);

// Textos do módulo de reação das opções fixas.
std::string TextoModuloReacao(TModuloReacao opcao);

// ka de Rankine e ko de Jaky (4 casas) do ângulo de atrito, para exibição.
std::string KaRankineTexto(double fiGraus);
std::string KoJakyTexto(double fiGraus);

// Seleciona o solo n (a partir de 1) da lista: nome, peso, ângulo, ka e ko.
void SelecionarSolo(TProjeto& p, const std::vector<TSolo>& solos, int n);

// O comando Novo: escreve os valores "Novo" nos campos de geometria, solo (primeiro da
// lista), aterro, água, sobrecarga, içamento e critérios. Não toca dv, pressão do solo,
// custo, obra, cliente nem as escolhas de armadura.
void AplicarValoresNovo(TProjeto& p, const std::vector<TSolo>& solos);

} // namespace tervo
