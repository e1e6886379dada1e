/*
 * Draws the reinforcement sheet of a project and saves it as PDF, and is compiled only with
 * TERVO_LOTE_RELATORIO. The arguments are checked before the Qt application is created; then the
 * project is opened, drawn, painted into memory and written. Any failure ends the command with its
 * exit code.
 */
#ifdef TERVO_LOTE_RELATORIO
#include "lote/ComandoPrancha.h"

#include <QGuiApplication>
#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "lote/ComandoDxf.h"
#include "lote/ComandoRelatorio.h"
#include "lote/Lote.h"
#include "lote/Saida.h"
#include "relatorio/PranchaPdf.h"

namespace tervo {

int ExecutarPrancha(int argc, char** argv) {
    TComandoSaida c;
    // Skips the program and command names; with argc 1, min gives 1 and the range is empty instead
    // of starting past its end.
    if (const std::string motivo = LerComandoSaida(
            std::vector<std::string>(argv + std::min(argc, 2), argv + argc), "PDF", "ARQ.pdf", {}, c);
        !motivo.empty()) {
        std::cerr << "tervo-lote: " << motivo << "\n"
                  << "Uso: tervo-lote prancha ARQ.tvo -o ARQ.pdf\n";
        return saidaArquivo;
    }
    // Held until the function returns, because the PDF is painted further down; null when an
    // application already exists.
    const std::unique_ptr<QGuiApplication> app = AplicacaoSemTela(argc, argv);
    const std::string pasta = PastaDeTrabalho();
    if (const std::string erro = ConferirSaidaDoComando(c, pasta, {"config", "figuras"}); !erro.empty()) {
        std::cerr << "tervo-lote: " << erro << "\n";
        return saidaArquivo;
    }
    TExecucaoLote e;
    if (const int codigo = AbrirParaProduto(c.arquivo, pasta, "o PDF da prancha", std::cerr, e);
        codigo != saidaSucesso)
        return codigo;
    const TDadosPrancha dados = DadosPranchaLote(e, c.arquivo, pasta);
    const TDesenhoArmacao desenho = DesenharArmacao(e.projeto, e.modelo, e.escolhas, dados);
    QByteArray bytes;
    std::string erro = PranchaPdf(desenho, "Prancha de armação – " + dados.id.nome, bytes);
    if (erro.empty()) erro = GravarSaidaLote(c.saida, bytes.toStdString(), std::cout);
    if (!erro.empty()) {
        std::cerr << erro << "\n";
        return saidaArquivo;
    }
    if (!SaidaPadrao(c.saida)) std::cout << "Prancha gravada em \"" << c.saida << "\".\n";
    return saidaSucesso;
}

} // namespace tervo
#endif
