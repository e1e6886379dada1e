/*
 * Turns a project file into an XLSX in strict sequence: read the arguments, check the target, open
 * the project, build the sheets in memory, write them. Each step returns its own exit code on
 * failure, so a failed step leaves the later ones undone. Errors go to erros.
 */
#include "lote/ComandoPlanilha.h"

#include <ostream>

#include "arquivos/Planilha.h"
#include "lote/Lote.h"
#include "lote/Saida.h"

namespace tervo {

namespace {

int Uso(std::ostream& erros, const std::string& motivo) {
    erros << "tervo-lote: " << motivo << "\n"
          << "Uso: tervo-lote planilha ARQ.tvo -o ARQ.xlsx\n";
    return saidaArquivo;
}

} // namespace

int ExecutarPlanilha(const std::vector<std::string>& argumentos, const std::string& pasta,
                     std::ostream& saida, std::ostream& erros) {
    TComandoSaida c;
    if (const std::string motivo = LerComandoSaida(argumentos, "XLSX", "ARQ.xlsx", {}, c); !motivo.empty())
        return Uso(erros, motivo);
    if (const std::string erro = ConferirSaidaDoComando(c, pasta, {"config"}); !erro.empty()) {
        erros << "tervo-lote: " << erro << "\n";
        return saidaArquivo;
    }
    TExecucaoLote e;
    if (const int codigo = AbrirParaProduto(c.arquivo, pasta, "o XLSX", erros, e); codigo != saidaSucesso)
        return codigo;
    const TDadosProjeto dados = LerDadosProjeto(e.projeto, e.modelo, e.dim, e.escolhas, c.arquivo);
    std::string bytes;
    std::string erro = GerarPlanilha(
        FolhasDosResultados(e.projeto, e.modelo, e.dim, e.escolhas, dados, std::string(e.resultado.status())),
        dados.nomeProjeto, bytes);
    // The write runs only when the sheets were built without error; the test below then reports
    // either failure.
    if (erro.empty()) erro = GravarSaidaLote(c.saida, bytes, saida);
    if (!erro.empty()) {
        erros << erro << "\n";
        return saidaArquivo;
    }
    // With standard output as the target, saida already carries the XLSX bytes, so a message there
    // would corrupt them.
    if (!SaidaPadrao(c.saida)) saida << "Planilha gravada em \"" << c.saida << "\".\n";
    return saidaSucesso;
}

} // namespace tervo
