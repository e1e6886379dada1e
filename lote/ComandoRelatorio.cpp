#ifdef TERVO_LOTE_RELATORIO
#include "lote/ComandoRelatorio.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "arquivos/ArquivoTexto.h"
#include "arquivos/Configuracoes.h"
#include "arquivos/Gravacao.h"
#include "calculo/VerificacaoNormativa.h"
#include "lote/Lote.h"
#include "lote/Saida.h"
#include "relatorio/LeituraArquivo.h"
#include "relatorio/Relatorio.h"

namespace tervo {

namespace {

int Uso(const std::string& motivo) {
    std::cerr << "tervo-lote: " << motivo << "\n"
              << "Uso: tervo-lote relatorio ARQ.tvo -o ARQ.pdf\n";
    return saidaArquivo;
}

} // namespace

std::unique_ptr<QGuiApplication> AplicacaoSemTela(int& argc, char** argv) {
    // Sem tela: as fontes e a pintura do PDF só precisam da plataforma offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (QCoreApplication::instance()) return nullptr;
    return std::make_unique<QGuiApplication>(argc, argv);
}

int ExecutarRelatorio(int argc, char** argv) {
    // argv[1] é o próprio nome do comando.
    TComandoSaida c;
    if (const std::string motivo = LerComandoSaida(
            std::vector<std::string>(argv + std::min(argc, 2), argv + argc), "PDF", "ARQ.pdf", {}, c);
        !motivo.empty())
        return Uso(motivo);

    const std::unique_ptr<QGuiApplication> app = AplicacaoSemTela(argc, argv);
    const std::string pasta = PastaDeTrabalho();

    // O PDF nunca toma o lugar de algo que o comando lê: o projeto, as configurações e as
    // figuras da pasta de trabalho.
    if (const std::string erro = ConferirSaidaDoComando(c, pasta, {"config", "figuras"}); !erro.empty()) {
        std::cerr << "tervo-lote: " << erro << "\n";
        return saidaArquivo;
    }

    TExecucaoLote e;
    if (const int codigo = AbrirParaProduto(c.arquivo, pasta, "o relatório", std::cerr, e);
        codigo != saidaSucesso)
        return codigo;

    TConfiguracoes cfg;
    for (const std::string& m : CarregarConfiguracoes(pasta, cfg))
        std::cerr << "Aviso: " << m << "\n";
    // Os solos do cálculo são os da pasta; o projeto lido já traz os textos do solo.
    const QString figuras = PastaFiguras(pasta);
    if (figuras.isEmpty())
        std::cerr << "Aviso: a pasta \"figuras\" não foi encontrada em \"" << pasta
                  << "\"; o relatório sai sem as figuras dos diálogos.\n";
    QImage logo;
    if (!figuras.isEmpty()) logo = LerImagem(QDir(figuras).filePath(QStringLiteral("logf.bmp")));

    TDadosRelatorio dados{e.projeto, e.modelo, e.escolhas, cfg, {}, {}};
    TConteudoRelatorio conteudo = PrepararConteudo(dados);
    // No modo da NBR 6118 a armadura de um arquivo trocada pelo engenheiro pode falhar uma
    // linha: a marca vai ao alto de cada página, como na janela.
    if (ModoNorma(e.projeto) && e.norma.executada && e.norma.NaoAtendem() > 0)
        conteudo.naoAtende = "NÃO ATENDE: " + TextoStatusNorma(e.norma);
    const TImagensRelatorio imagens = PrepararImagens(conteudo, e.modelo, cfg.cores, logo, figuras);
    std::string erro;
    if (SaidaPadrao(c.saida)) {
        QByteArray bytes;
        erro = RelatorioPdf(conteudo, imagens, bytes);
        if (!erro.empty())
            erro = "Não foi possível montar o relatório: " + erro;
        else
            erro = GravarSaidaLote(c.saida, bytes.toStdString(), std::cout);
    } else {
        erro = GravarRelatorioPdf(c.saida, conteudo, imagens);
    }
    if (!erro.empty()) {
        std::cerr << erro << "\n";
        return saidaArquivo;
    }
    return saidaSucesso;
}

} // namespace tervo
#endif
