#include "lote/ComandoDxf.h"

#include <ostream>

#include "arquivos/ArquivoTexto.h"
#include "arquivos/Gravacao.h"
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
    std::string arquivo, dxf;
    TOpcoesDxf opcoes;
    for (size_t k = 0; k < argumentos.size(); ++k) {
        const std::string& a = argumentos[k];
        if (a == "-o") {
            if (k + 1 >= argumentos.size()) return Uso(erros, "falta o nome do DXF depois de -o.");
            if (!dxf.empty()) return Uso(erros, "informe -o uma só vez.");
            dxf = argumentos[++k];
        } else if (a == "--cotas-associativas") {
            opcoes.cotasAssociativas = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return Uso(erros, "opção desconhecida \"" + a + "\".");
        } else if (arquivo.empty()) {
            arquivo = a;
        } else {
            return Uso(erros, "informe um só arquivo de projeto.");
        }
    }
    if (arquivo.empty()) return Uso(erros, "informe o arquivo de projeto (.tvo).");
    if (dxf.empty()) return Uso(erros, "informe o DXF de saída com -o ARQ.dxf.");
    // O DXF nunca toma o lugar de algo que o comando lê: o projeto e as configurações.
    std::vector<std::string> entradas{arquivo};
    for (const std::string& f : ArquivosDaPasta(CaminhoSemCaixa(pasta, "config")))
        entradas.push_back(f);
    if (const std::string erro = SaidaPadrao(dxf) ? "" : ConferirSaidaDistinta(dxf, entradas);
        !erro.empty()) {
        erros << "tervo-lote: " << erro << "\n";
        return saidaArquivo;
    }

    // Como o relatório: o veredito é o do cálculo completo; o desenho leva as armaduras
    // gravadas no arquivo, como o Abrir as deixa.
    const TExecucaoLote calculado = CalcularArquivo(arquivo, pasta);
    for (const std::string& a : calculado.avisos)
        erros << "Aviso: " << a << "\n";
    if (!calculado.lido) {
        erros << calculado.erroLeitura << "\n";
        return saidaArquivo;
    }
    if (!calculado.sucesso) {
        erros << "tervo-lote: " << calculado.status << "; o DXF não foi gerado.\n";
        for (const std::string& m : calculado.mensagens)
            erros << "  " << m << "\n";
        return saidaInterrompido;
    }
    const TExecucaoLote e = AbrirArquivo(arquivo, pasta);
    if (!e.lido) {
        erros << e.erroLeitura << "\n";
        return saidaArquivo;
    }
    if (!e.sucesso) {
        erros << "tervo-lote: " << e.status << " com as armaduras gravadas; o DXF não foi gerado.\n";
        for (const std::string& m : e.mensagens)
            erros << "  " << m << "\n";
        return saidaInterrompido;
    }
    const TDesenhoArmacao desenho = DesenharArmacao(e.projeto, e.modelo, e.escolhas);
    if (const std::string erro = GravarSaidaLote(dxf, GerarDxf(desenho, opcoes), saida); !erro.empty()) {
        erros << erro << "\n";
        return saidaArquivo;
    }
    if (!SaidaPadrao(dxf)) saida << "DXF gravado em \"" << dxf << "\".\n";
    return saidaSucesso;
}

} // namespace tervo
