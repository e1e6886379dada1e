/*
 * Parses the arguments of commands that turn a project into an output, checks the destination, and
 * writes the bytes. LerComandoSaida fills a TComandoSaida, which ConferirSaidaDoComando then
 * compares with the files the command reads. AbrirParaProduto computes and reopens the project,
 * and GravarSaidaLote delivers the finished bytes. Errors travel as strings, with an empty one
 * meaning success, except in AbrirParaProduto, which returns an exit code and writes its messages
 * to a stream.
 */
#include "lote/Saida.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "arquivos/ArquivoTexto.h"
#include "arquivos/Gravacao.h"
#include "lote/Lote.h"

namespace tervo {

std::string PastaDeTrabalho() {
    std::error_code ec;
    const std::filesystem::path atual = std::filesystem::current_path(ec);
    return ec ? std::string(".") : atual.string();
}

bool SaidaPadrao(const std::string& caminho) {
    return caminho == "-";
}

std::string GravarSaidaLote(const std::string& caminho, const std::string& bytes, std::ostream& padrao) {
    if (!SaidaPadrao(caminho)) return GravarAtomico(caminho, bytes);
    return EscreverSaidaPadrao(padrao, bytes);
}

std::string EscreverSaidaPadrao(std::ostream& padrao, const std::string& bytes) {
    padrao.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush comes before the test because buffered bytes can still fail on their way out;
    // testing right after write could miss a full disk.
    padrao.flush();
    if (!padrao) return "Não foi possível escrever na saída padrão (disco cheio ou saída fechada).";
    return "";
}

bool TComandoSaida::Tem(const std::string& opcao) const {
    return std::find(opcoes.begin(), opcoes.end(), opcao) != opcoes.end();
}

std::string LerComandoSaida(const std::vector<std::string>& argumentos, const std::string& tipo,
                            const std::string& exemplo, std::initializer_list<const char*> opcoesAceitas,
                            TComandoSaida& comando) {
    for (size_t k = 0; k < argumentos.size(); ++k) {
        const std::string& a = argumentos[k];
        if (a == "-o") {
            if (k + 1 >= argumentos.size()) return "falta o nome do " + tipo + " depois de -o.";
            if (!comando.saida.empty()) return "informe -o uma só vez.";
            // The argument after -o is consumed whatever it looks like, so "-o -" stores "-" and
            // does not reach the unknown-option test.
            comando.saida = argumentos[++k];
        } else if (std::find(opcoesAceitas.begin(), opcoesAceitas.end(), a) != opcoesAceitas.end()) {
            comando.opcoes.push_back(a);
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" has size 1 and skips this branch, so outside -o it is taken as the
            // project name.
            return "opção desconhecida \"" + a + "\".";
        } else if (comando.arquivo.empty()) {
            comando.arquivo = a;
        } else {
            return "informe um só arquivo de projeto.";
        }
    }
    if (comando.arquivo.empty()) return "informe o arquivo de projeto (.tvo).";
    if (comando.saida.empty()) return "informe o " + tipo + " de saída com -o " + exemplo + ".";
    return "";
}

std::string ConferirSaidaDoComando(const TComandoSaida& comando, const std::string& pasta,
                                   std::initializer_list<const char*> subpastas) {
    if (SaidaPadrao(comando.saida)) return "";
    std::vector<std::string> entradas{comando.arquivo};
    for (const char* sub : subpastas)
        for (const std::string& f : ArquivosDaPasta(CaminhoSemCaixa(pasta, sub)))
            entradas.push_back(f);
    return ConferirSaida(comando.saida, pasta, entradas);
}

void LimparAoIniciar(const std::string& pasta, const std::vector<std::string>& argumentos) {
    LimparTemporariosAbandonados(pasta);
    std::vector<std::string> feitas{pasta};
    for (const std::string& a : argumentos) {
        const size_t barra = a.rfind('/');
        // A name without a slash lies in the working folder, which was already cleaned. For
        // "obras/a.tvo" the folder is "obras"; for "/a.tvo" it is "/", since the cut at position 0
        // would give an empty name.
        if (barra == std::string::npos || a.empty() || a[0] == '-') continue;
        const std::string p = barra == 0 ? std::string("/") : a.substr(0, barra);
        if (std::find(feitas.begin(), feitas.end(), p) != feitas.end()) continue;
        feitas.push_back(p);
        LimparTemporariosAbandonados(p);
    }
}

int AbrirParaProduto(const std::string& arquivo, const std::string& pasta, const std::string& produto,
                     std::ostream& erros, TExecucaoLote& aberto) {
    // The full calculation runs first because its verdict includes shear and cracking, which the
    // opening below does not run. Its warnings are written even when reading fails.
    const TExecucaoLote calculado = CalcularArquivo(arquivo, pasta);
    for (const std::string& a : calculado.avisos)
        erros << "Aviso: " << a << "\n";
    if (!calculado.lido) {
        erros << calculado.erroLeitura << "\n";
        return saidaArquivo;
    }
    if (!calculado.resultado.sucesso()) {
        erros << "tervo-lote: " << std::string(calculado.resultado.status()) << "; " << produto
              << " não foi gerado.\n";
        for (const std::string& m : calculado.resultado.mensagens)
            erros << "  " << m << "\n";
        return saidaInterrompido;
    }
    // This second pass fills the caller's object with the recorded reinforcement. It can stop
    // although the first pass succeeded, hence its own message and exit code.
    aberto = AbrirArquivo(arquivo, pasta);
    if (!aberto.lido) {
        erros << aberto.erroLeitura << "\n";
        return saidaArquivo;
    }
    if (!aberto.resultado.sucesso()) {
        erros << "tervo-lote: " << std::string(aberto.resultado.status()) << " com as armaduras gravadas; "
              << produto << " não foi gerado.\n";
        for (const std::string& m : aberto.resultado.mensagens)
            erros << "  " << m << "\n";
        return saidaInterrompido;
    }
    return saidaSucesso;
}

} // namespace tervo
