#ifdef TERVO_LOTE_RELATORIO
#include "lote/ComandoRelatorio.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "arquivos/ArquivoTexto.h"
#include "arquivos/Configuracoes.h"
#include "arquivos/Gravacao.h"
#include "lote/Lote.h"
#include "lote/Saida.h"
#include "relatorio/Relatorio.h"

namespace tervo {

namespace {

int Uso(const std::string& motivo) {
    std::cerr << "tervo-lote: " << motivo << "\n"
              << "Uso: tervo-lote relatorio ARQ.tvo -o ARQ.pdf\n";
    return saidaArquivo;
}

} // namespace

int ExecutarRelatorio(int argc, char** argv) {
    std::string arquivo, pdf;
    // argv[1] é o próprio nome do comando.
    for (int k = 2; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "-o") {
            if (k + 1 >= argc) return Uso("falta o nome do PDF depois de -o.");
            if (!pdf.empty()) return Uso("informe -o uma só vez.");
            pdf = argv[++k];
        } else if (a.size() > 1 && a[0] == '-') {
            return Uso("opção desconhecida \"" + a + "\".");
        } else if (arquivo.empty()) {
            arquivo = a;
        } else {
            return Uso("informe um só arquivo de projeto.");
        }
    }
    if (arquivo.empty()) return Uso("informe o arquivo de projeto (.tvo).");
    if (pdf.empty()) return Uso("informe o PDF de saída com -o ARQ.pdf.");

    // Sem tela: as fontes e a pintura do PDF só precisam da plataforma offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);

    std::error_code ec;
    const std::filesystem::path atual = std::filesystem::current_path(ec);
    const std::string pasta = ec ? std::string(".") : atual.string();

    // O PDF nunca toma o lugar de algo que o comando lê: o projeto, as configurações e as
    // figuras da pasta de trabalho.
    std::vector<std::string> entradas{arquivo};
    for (const char* sub : {"config", "figuras"})
        for (const std::string& f : ArquivosDaPasta(CaminhoSemCaixa(pasta, sub)))
            entradas.push_back(f);
    if (const std::string erro = SaidaPadrao(pdf) ? "" : ConferirSaidaDistinta(pdf, entradas);
        !erro.empty()) {
        std::cerr << "tervo-lote: " << erro << "\n";
        return saidaArquivo;
    }

    // O cálculo completo dá o veredito (cortante e fissuração incluídas); o conteúdo é o do
    // projeto como o Abrir o deixa, com as telas e barras gravadas nele.
    const TExecucaoLote calculado = CalcularArquivo(arquivo, pasta);
    for (const std::string& a : calculado.avisos)
        std::cerr << "Aviso: " << a << "\n";
    if (!calculado.lido) {
        std::cerr << calculado.erroLeitura << "\n";
        return saidaArquivo;
    }
    if (!calculado.sucesso) {
        // O relatório documenta resultados; sem eles não há o que imprimir.
        std::cerr << "tervo-lote: " << calculado.status << "; o relatório não foi gerado.\n";
        for (const std::string& m : calculado.mensagens)
            std::cerr << "  " << m << "\n";
        return saidaInterrompido;
    }
    TExecucaoLote e = AbrirArquivo(arquivo, pasta);
    if (!e.lido) {
        std::cerr << e.erroLeitura << "\n";
        return saidaArquivo;
    }
    if (!e.sucesso) {
        std::cerr << "tervo-lote: " << e.status
                  << " com as armaduras gravadas; o relatório não foi gerado.\n";
        for (const std::string& m : e.mensagens)
            std::cerr << "  " << m << "\n";
        return saidaInterrompido;
    }

    TConfiguracoes cfg;
    for (const std::string& m : CarregarConfiguracoes(pasta, cfg))
        std::cerr << "Aviso: " << m << "\n";
    // Os solos do cálculo são os da pasta; o projeto lido já traz os textos do solo.
    const QString figuras = PastaFiguras(pasta);
    if (figuras.isEmpty())
        std::cerr << "Aviso: a pasta \"figuras\" não foi encontrada em \"" << pasta
                  << "\"; o relatório sai sem as figuras dos diálogos.\n";
    QImage logo;
    if (!figuras.isEmpty()) logo.load(QDir(figuras).filePath(QStringLiteral("logf.bmp")));

    TDadosRelatorio dados{e.projeto, e.modelo, e.escolhas, cfg, {}, {}};
    const TConteudoRelatorio conteudo = PrepararConteudo(dados);
    const TImagensRelatorio imagens = PrepararImagens(conteudo, e.modelo, cfg.cores, logo, figuras);
    std::string erro;
    if (SaidaPadrao(pdf)) {
        QByteArray bytes;
        erro = RelatorioPdf(conteudo, imagens, bytes);
        if (!erro.empty())
            erro = "Não foi possível montar o relatório: " + erro;
        else
            erro = GravarSaidaLote(pdf, bytes.toStdString(), std::cout);
    } else {
        erro = GravarRelatorioPdf(QString::fromStdString(pdf), conteudo, imagens);
    }
    if (!erro.empty()) {
        std::cerr << erro << "\n";
        return saidaArquivo;
    }
    return saidaSucesso;
}

} // namespace tervo
#endif
