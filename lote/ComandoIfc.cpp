/*
 * Turns a project file into an IFC model, stopping with an exit code at the first step that fails:
 * arguments, output path, opening or writing. The opened project feeds the generator directly and
 * through the data set read from it, while the options add a file name and the current instant.
 */
#include "lote/ComandoIfc.h"

#include <ctime>
#include <filesystem>
#include <ostream>

#include "desenho/Ifc.h"
#include "lote/Lote.h"
#include "lote/Saida.h"

namespace tervo {

namespace {

int Uso(std::ostream& erros, const std::string& motivo) {
    erros << "tervo-lote: " << motivo << "\n"
          << "Uso: tervo-lote ifc ARQ.tvo -o ARQ.ifc\n";
    return saidaArquivo;
}

} // namespace

std::string InstanteIfc() {
    const std::time_t agora = std::time(nullptr);
    std::tm utc{};
    // UTC, and the text carries no zone suffix: 11:03:06 at UTC-3 gives 14:03:06.
    gmtime_r(&agora, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &utc);
    return buf;
}

int ExecutarIfc(const std::vector<std::string>& argumentos, const std::string& pasta, std::ostream& saida,
                std::ostream& erros) {
    TComandoSaida c;
    if (const std::string motivo = LerComandoSaida(argumentos, "IFC", "ARQ.ifc", {}, c); !motivo.empty())
        return Uso(erros, motivo);
    if (const std::string erro = ConferirSaidaDoComando(c, pasta, {"config"}); !erro.empty()) {
        erros << "tervo-lote: " << erro << "\n";
        return saidaArquivo;
    }
    TExecucaoLote e;
    if (const int codigo = AbrirParaProduto(c.arquivo, pasta, "o IFC", erros, e); codigo != saidaSucesso)
        return codigo;
    TOpcoesIfc opcoes;
    // Takes just the last part of the path: `obra/canal1.ifc` gives `canal1.ifc`. Standard output
    // has no file name, so a fixed one is used.
    opcoes.nomeArquivo =
        SaidaPadrao(c.saida) ? "canal.ifc" : std::filesystem::path(c.saida).filename().string();
    opcoes.instante = InstanteIfc();
    const TDadosProjeto dados = LerDadosProjeto(e.projeto, e.modelo, e.dim, e.escolhas, c.arquivo);
    if (const std::string erro =
            GravarSaidaLote(c.saida, GerarIfc(e.projeto, e.modelo, e.escolhas, dados, opcoes), saida);
        !erro.empty()) {
        erros << erro << "\n";
        return saidaArquivo;
    }
    // Skipped for standard output, where this line would follow the model in the same stream.
    if (!SaidaPadrao(c.saida)) saida << "IFC gravado em \"" << c.saida << "\".\n";
    return saidaSucesso;
}

} // namespace tervo
