// As saídas douradas: o JSON de "tervo-lote calcular --json" (números com 17 algarismos) de
// um conjunto fixo de projetos — os exemplos de testes/casos, as entradas extremas dos testes
// e uma grade de seções, cargas e água —, um projeto por linha, precedido do nome. Qualquer
// bit diferente em qualquer resultado muda o texto. scripts/saidas-douradas.sh grava a saída
// em testes/dourado/saidas.txt; o teste dourado e o CI (a versão básica e a -march=native)
// comparam com ela byte a byte.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "calculo/Projeto.h"
#include "comum/EntradasExtremas.h"
#include "lote/Lote.h"

namespace {

using namespace tervo;

void Escrever(std::ostream& saida, const std::string& nome, const TExecucaoLote& e) {
    saida << "# " << nome << '\n';
    if (!e.lido)
        saida << "não lido: " << e.erroLeitura << '\n';
    else
        saida << JsonExecucao(e);
}

void Projeto(std::ostream& saida, const std::string& nome, TProjeto p) {
    if (!CalcularGeometriaCm(p, p.secao)) {
        saida << "# " << nome << "\nseção recusada\n";
        return;
    }
    Escrever(saida, nome, CalcularProjeto(std::move(p)));
}

struct TSecao {
    const char *bl, *hl, *m, *h;
};
struct TCarga {
    const char *tipo, *valor;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "uso: " << argv[0] << " PASTA_DOS_EXEMPLOS\n";
        return 2;
    }
    const std::filesystem::path casos = argv[1];
    std::ostream& saida = std::cout;

    // Os exemplos, lidos do arquivo como o tervo-lote os lê (a pasta deles não tem config/:
    // a lista de solos é a padrão).
    std::vector<std::filesystem::path> exemplos;
    for (const auto& f : std::filesystem::directory_iterator(casos))
        if (f.path().extension() == ".tvo") exemplos.push_back(f.path());
    std::sort(exemplos.begin(), exemplos.end());
    for (const auto& f : exemplos)
        Escrever(saida, f.filename().string(), CalcularArquivo(f.string(), casos.string()));

    for (const teste::Caso& c : teste::Casos()) {
        TProjeto p;
        c.ajustar(p);
        Projeto(saida, c.nome, p);
    }

    // A grade: seções pequenas a grandes (com e sem mísula), cada sobrecarga, sem água e com
    // água dentro e fora, o aterro inclinado, elementos longos com o solo rígido (os de 5 cm
    // já estão nas entradas extremas).
    const TSecao secoes[] = {{"0,50", "0,40", "15", "15"},
                             {"1,00", "1,00", "0", "15"},
                             {"2,00", "1,50", "20", "18"},
                             {"3,00", "2,50", "15", "20"},
                             {"4,50", "4,00", "30", "25"}};
    const TCarga cargas[] = {
        {"NAO", "5,00"}, {"DIS", "15,00"}, {"R30", "0,60"}, {"R45", "0,30"}, {"RET", "1,00"}};
    for (const TSecao& s : secoes)
        for (const TCarga& c : cargas)
            for (const int agua : {0, 3})
                for (int variante = 0; variante < 3; ++variante) {
                    TProjeto p;
                    p.bl = s.bl, p.hl = s.hl, p.m = s.m, p.h = s.h;
                    p.tipoSobrecarga = c.tipo;
                    if (std::string(c.tipo) == "DIS")
                        p.q = c.valor;
                    else
                        p.dv = c.valor;
                    p.aguaInterna = agua & 1;
                    p.aguaExterna = agua & 2;
                    if (variante == 1) p.terraplenagemInclinada = true, p.i = "20";
                    if (variante == 2) p.compMaxElemento = 30, p.krOpcao = TModuloReacao::alta;
                    Projeto(saida,
                            std::string("grade ") + s.bl + " x " + s.hl + " m" + s.m + " h" + s.h + " " +
                                c.tipo + " água " + std::to_string(agua) + " variante " +
                                std::to_string(variante),
                            p);
                }
    return saida.good() ? 0 : 1;
}
