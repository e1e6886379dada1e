/*
 * Turns a project file into a DXF drawing in one pass: parse the arguments, check the output path,
 * open the project, draw, write. A step that fails returns its exit code at once, so nothing is
 * written unless the project opened. The title block data comes from the opened project, the
 * folder's settings and today's date.
 */
#include "lote/ComandoDxf.h"

#include <ctime>
#include <ostream>

#include "arquivos/Configuracoes.h"
#include "calculo/Identificacao.h"
#include "desenho/Dxf.h"
#include "lote/Lote.h"
#include "lote/Saida.h"

namespace tervo {

namespace {

int Uso(std::ostream& erros, const std::string& motivo) {
    erros << "tervo-lote: " << motivo << "\n"
          << "Uso: tervo-lote dxf ARQ.tvo -o ARQ.dxf\n";
    return saidaArquivo;
}

} // namespace

std::string DataDeHoje() {
    const std::time_t agora = std::time(nullptr);
    std::tm t{};
    // Local time, so the date follows the machine's time zone; its ten characters and the
    // terminator fit in the 16 of `buf`.
    localtime_r(&agora, &t);
    char buf[16];
    std::strftime(buf, sizeof buf, "%d/%m/%Y", &t);
    return buf;
}

TDadosPrancha DadosPranchaLote(const TExecucaoLote& e, const std::string& arquivo, const std::string& pasta) {
    TConfiguracoes cfg;
    CarregarConfiguracoes(pasta, cfg); // avisos já dados ao abrir; sem configurações, campos vazios
    TDadosPrancha d;
    d.id = MontarIdentificacao(e.projeto, cfg.fabricante, cfg.projetista, arquivo, DataDeHoje());
    // Stays false when the check did not run, so false alone does not mean the piece passed.
    d.naoAtende = e.norma.executada && e.norma.NaoAtendem() > 0;
    return d;
}

int ExecutarDxf(const std::vector<std::string>& argumentos, const std::string& pasta, std::ostream& saida,
                std::ostream& erros) {
    TComandoSaida c;
    if (const std::string motivo = LerComandoSaida(argumentos, "DXF", "ARQ.dxf", {}, c); !motivo.empty())
        return Uso(erros, motivo);
    if (const std::string erro = ConferirSaidaDoComando(c, pasta, {"config"}); !erro.empty()) {
        erros << "tervo-lote: " << erro << "\n";
        return saidaArquivo;
    }
    TExecucaoLote e;
    if (const int codigo = AbrirParaProduto(c.arquivo, pasta, "o DXF", erros, e); codigo != saidaSucesso)
        return codigo;
    const TDesenhoArmacao desenho =
        DesenharArmacao(e.projeto, e.modelo, e.escolhas, DadosPranchaLote(e, c.arquivo, pasta));
    if (const std::string erro = GravarSaidaLote(c.saida, GerarDxf(desenho), saida); !erro.empty()) {
        erros << erro << "\n";
        return saidaArquivo;
    }
    // With standard output as the target, this text would end up in the same stream as the DXF.
    if (!SaidaPadrao(c.saida)) saida << "DXF gravado em \"" << c.saida << "\".\n";
    return saidaSucesso;
}

} // namespace tervo
