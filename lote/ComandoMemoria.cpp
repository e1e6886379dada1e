#ifdef TERVO_LOTE_RELATORIO
#include "lote/ComandoMemoria.h"
#include "lote/ComandoRelatorio.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "arquivos/ArquivoTexto.h"
#include "arquivos/Configuracoes.h"
#include "arquivos/Gravacao.h"
#include "lote/Lote.h"
#include "lote/Saida.h"
#include "relatorio/Memoria.h"

namespace tervo {

namespace {

int Uso(const std::string& motivo) {
    std::cerr << "tervo-lote: " << motivo << "\n"
              << "Uso: tervo-lote memoria ARQ.tvo -o ARQ.pdf\n";
    return saidaArquivo;
}

} // namespace

int ExecutarMemoria(int argc, char** argv) {
    // argv[1] é o próprio nome do comando.
    TComandoSaida c;
    if (const std::string motivo = LerComandoSaida(
            std::vector<std::string>(argv + std::min(argc, 2), argv + argc), "PDF", "ARQ.pdf", {}, c);
        !motivo.empty())
        return Uso(motivo);
    const std::string& arquivo = c.arquivo;
    const std::string& pdf = c.saida;

    const std::unique_ptr<QGuiApplication> app = AplicacaoSemTela(argc, argv);
    const std::string pasta = PastaDeTrabalho();

    // O PDF nunca toma o lugar de algo que o comando lê: o projeto e as configurações.
    if (const std::string erro = ConferirSaidaDoComando(c, pasta, {"config"}); !erro.empty()) {
        std::cerr << "tervo-lote: " << erro << "\n";
        return saidaArquivo;
    }

    // O que a memória documenta é a regra da janela (EstadoDocumentado) sobre o projeto
    // aberto como o Abrir o abre: o cálculo completo das entradas, até a etapa em que parar,
    // ou, quando as armaduras gravadas no arquivo diferem das que ele escolhe, as gravadas,
    // sem as verificações que o Abrir não roda.
    const TExecucaoLote calculado = CalcularArquivo(arquivo, pasta);
    for (const std::string& a : calculado.avisos)
        std::cerr << "Aviso: " << a << "\n";
    if (!calculado.lido) {
        std::cerr << calculado.erroLeitura << "\n";
        return saidaArquivo;
    }
    const TExecucaoLote aberto = AbrirArquivo(arquivo, pasta);
    if (!aberto.lido) {
        std::cerr << aberto.erroLeitura << "\n";
        return saidaArquivo;
    }
    const TEstadoDocumentado documentado =
        EstadoDocumentado(aberto, [&] { return static_cast<const TEstadoSessao&>(calculado); });
    if (!documentado.verificacoes)
        std::cerr << "Aviso: as armaduras gravadas no arquivo diferem das que o cálculo escolhe; a memória "
                     "documenta as gravadas, sem as verificações de cortante e fissuração.\n";
    const TEstadoSessao& fonte = documentado.estado();

    TConfiguracoes cfg;
    for (const std::string& m : CarregarConfiguracoes(pasta, cfg))
        std::cerr << "Aviso: " << m << "\n";

    const TDadosMemoria dados{fonte,
                              cfg,
                              documentado.verificacoes,
                              QFileInfo(QString::fromStdString(arquivo)).fileName().toStdString(),
                              {}};
    const TConteudoMemoria conteudo = PrepararMemoria(dados);
    std::string erro;
    if (SaidaPadrao(pdf)) {
        QByteArray bytes;
        erro = MemoriaPdf(conteudo, bytes);
        if (erro.empty()) erro = GravarSaidaLote(pdf, bytes.toStdString(), std::cout);
    } else {
        erro = GravarMemoriaPdf(pdf, conteudo);
    }
    if (!erro.empty()) {
        std::cerr << erro << "\n";
        return saidaArquivo;
    }
    if (!fonte.resultado.sucesso()) {
        std::cerr << "tervo-lote: " << fonte.resultado.status()
                  << "; a memória foi gravada até a etapa que parou.\n";
        for (const std::string& m : fonte.resultado.mensagens)
            std::cerr << "  " << m << "\n";
        return saidaInterrompido;
    }
    return saidaSucesso;
}

} // namespace tervo
#endif
