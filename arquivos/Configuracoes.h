#pragma once
// Configurações que sobrevivem ao projeto: cores, fabricante, projetista e lista de solos,
// nos arquivos posicionais de config/ (CR LF, Windows-1252).
#include <array>
#include <string>
#include <vector>

#include "calculo/Projeto.h"
#include "desenho/Cores.h"

namespace tervo {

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
