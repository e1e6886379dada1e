#pragma once
// Configurações que sobrevivem ao projeto: cores, fabricante, projetista e lista de solos,
// nos arquivos posicionais de config/ (CR LF, Windows-1252).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calculo/Projeto.h"

namespace tervo {

// Cor como o arquivo a guarda: B·65536 + G·256 + R.
using TCor = std::uint32_t;
constexpr TCor CorRGB(int r, int g, int b) {
    return static_cast<TCor>(b) * 65536u + static_cast<TCor>(g) * 256u + static_cast<TCor>(r);
}
constexpr int Vermelho(TCor c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int Verde(TCor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int Azul(TCor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// Os onze quadros de cor do diálogo de cores (P1 a P11).
enum TCorSlot {
    corFundo = 1,        // "Fundo da Tela"
    corSecao = 2,        // "Seção Transversal"
    corCombinacao1 = 3,  // "Deslocamentos e esforços (Combinação 1)"
    corElementos = 4,    // "Elementos Finitos"
    corApoio = 5,        // "Apoio Elástico"
    corIcamento = 6,     // "Deslocamentos e esforços (Içamento)"
    corTextos = 7,       // "Textos e cotas"
    corSombra = 8,       // "Sombra da Seção"
    corSolo = 9,         // "Solo"
    corAgua = 10,        // "Água"
    corCombinacao2 = 11, // "Deslocamentos e esforços (Combinação 2)"
};

// Cores indexadas pelo quadro 1..11 (entrada 0 sem uso).
using TCores = std::array<TCor, 12>;
TCores CoresPadrao();
// Quadro da cor de um caso de carga (1 içamento, 2 combinação 1, 3 combinação 2).
int SlotDoCaso(int caso);
// Ordem dos quadros nas onze linhas de Cores.ini.
extern const std::array<int, 11> ordemLinhasCores;

struct TConfiguracoes {
    TCores cores = CoresPadrao();
    bool imprimirFabricante = false;
    TContato fabricante; // sem observação
    TContato projetista;
    std::vector<TSolo> solos = SolosPadrao();

    static std::vector<TSolo> SolosPadrao(); // só "Solo Padrão", 18,00 kN/m³, 30°
};

// Leitura e gravação de cada arquivo. A leitura devolve "" no sucesso ou a mensagem em
// português com o nome do arquivo e a linha; numa falha o destino fica como estava.
std::string LerCores(const std::string& caminho, TCores& cores);
std::string GravarCores(const std::string& caminho, const TCores& cores);
std::string LerFabricante(const std::string& caminho, bool& imprimir, TContato& fabricante);
std::string GravarFabricante(const std::string& caminho, bool imprimir, const TContato& fabricante);
std::string LerProjetista(const std::string& caminho, TContato& projetista);
std::string GravarProjetista(const std::string& caminho, const TContato& projetista);
std::string LerTerreno(const std::string& caminho, std::vector<TSolo>& solos);
std::string GravarTerreno(const std::string& caminho, const std::vector<TSolo>& solos);

// Caminho de um arquivo de config/ (pasta e nome comparados sem distinção de maiúsculas).
std::string CaminhoConfiguracao(const std::string& pastaInicial, const std::string& nome);

// As quatro de uma vez, da pasta config/ de `pastaInicial` (nomes sem distinção de
// maiúsculas). Cada arquivo ausente ou danificado gera uma mensagem e fica com o padrão.
std::vector<std::string> CarregarConfiguracoes(const std::string& pastaInicial, TConfiguracoes& cfg);
std::vector<std::string> GravarConfiguracoes(const std::string& pastaInicial, const TConfiguracoes& cfg);

} // namespace tervo
