// O tervo-lote instalado (bin/ e share/tervo lado a lado) lê de share/tervo/config o que falta
// na pasta de trabalho, e só isso: um arquivo da pasta de trabalho vale sobre o instalado.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "comum/PastaTemporaria.h"
#include "comum/Pastas.h"

namespace fs = std::filesystem;

namespace {

std::string Ler(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

struct Instalado {
    tervo::teste::PastaTemporaria raiz{"instalado"};
    fs::path bin = raiz.caminho / "usr/bin", dados = raiz.caminho / "usr/share/tervo",
             trabalho = raiz.caminho / "trabalho";
    Instalado() {
        fs::create_directories(bin);
        fs::create_directories(dados / "config");
        fs::create_directories(trabalho);
        fs::copy_file(tervo::teste::ProgramaLote(), bin / "tervo-lote");
        // Um Terreno.ini instalado que não se lê: o aviso diz de onde ele veio.
        std::ofstream(dados / "config/Terreno.ini") << "isto não é uma lista de solos\r\n";
    }
    // Os avisos de "calcular" de um exemplo, rodando na pasta de trabalho.
    std::string Avisos() const {
        const fs::path exemplo = tervo::teste::PastaCasos() / "exemplo_veiculo_agua.tvo";
        const fs::path erros = raiz.caminho / "erros.txt";
        const std::string comando = "cd '" + trabalho.string() + "' && '" + (bin / "tervo-lote").string() +
                                    "' calcular '" + exemplo.string() + "' >/dev/null 2>'" + erros.string() +
                                    "'";
        EXPECT_EQ(std::system(comando.c_str()), 0);
        return Ler(erros);
    }
};

} // namespace

TEST(Instalacao, ConfiguracaoQueFaltaVemDeShare) {
    Instalado i;
    const std::string avisos = i.Avisos();
    EXPECT_NE(avisos.find((i.dados / "config/Terreno.ini").string()), std::string::npos) << avisos;
}

TEST(Instalacao, ConfiguracaoDaPastaDeTrabalhoValeSobreAInstalada) {
    Instalado i;
    fs::create_directories(i.trabalho / "config");
    fs::copy_file(tervo::teste::PastaFontes() / "recursos/config/Terreno.ini",
                  i.trabalho / "config/Terreno.ini");
    EXPECT_EQ(i.Avisos(), "");
}
