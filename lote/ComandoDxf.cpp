/*
 * Turns a project into a DXF drawing in a fixed order: arguments, output path check, opening,
 * drawing, writing. A failed step returns at once, so the output is written only after the earlier
 * ones have passed.
 */
#include "lote/ComandoDxf.h"

#include <ostream>

#include "desenho/Dxf.h"
#include "lote/Lote.h"
#include "lote/Saida.h"

namespace tervo {

namespace {

int Uso(std::ostream& erros, const std::string& motivo) {
    erros << "tervo-lote: " << motivo << "\n"
          << "Uso: tervo-lote dxf ARQ.tvo -o ARQ.dxf [--cotas-associativas]\n";
    return saidaArquivo;
}

} // namespace

int ExecutarDxf(const std::vector<std::string>& argumentos, const std::string& pasta, std::ostream& saida,
                std::ostream& erros) {
    TComandoSaida c;
    if (const std::string motivo = LerComandoSaida(argumentos, "DXF", "ARQ.dxf", {"--cotas-associativas"}, c);
        !motivo.empty())
        return Uso(erros, motivo);
    TOpcoesDxf opcoes;
    opcoes.cotasAssociativas = c.Tem("--cotas-associativas");
    if (const std::string erro = ConferirSaidaDoComando(c, pasta, {"config"}); !erro.empty()) {
        erros << "tervo-lote: " << erro << "\n";
        return saidaArquivo;
    }
    TExecucaoLote e;
    // The code is passed on unchanged, so the caller can tell an interrupted calculation from an
    // unreadable file.
    if (const int codigo = AbrirParaProduto(c.arquivo, pasta, "o DXF", erros, e); codigo != saidaSucesso)
        return codigo;
    const TDesenhoArmacao desenho = DesenharArmacao(e.projeto, e.modelo, e.escolhas);
    if (const std::string erro = GravarSaidaLote(c.saida, GerarDxf(desenho, opcoes), saida); !erro.empty()) {
        erros << erro << "\n";
        return saidaArquivo;
    }
    // Left out when the DXF itself goes to saida, where this text would end up in the drawing.
    if (!SaidaPadrao(c.saida)) saida << "DXF gravado em \"" << c.saida << "\".\n";
    return saidaSucesso;
}

} // namespace tervo
