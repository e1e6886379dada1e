/*
 * Runs the save dialogue shared by the export formats and fills it in for IFC and XLSX. A format
 * is a TFormatoExportacao whose callbacks produce the content; ExportarArquivo settles the name
 * first, then calls `gerar`, then `falha`, and writes to disk only if neither step left an error.
 * The callbacks read the project through the context at that moment, so the output reflects the
 * state when the name is confirmed.
 */
#include "telas/Exportar.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <memory>

#include "arquivos/ArquivoTexto.h"
#include "arquivos/Gravacao.h"
#include "arquivos/Planilha.h"
#include "calculo/Calculo.h"
#include "desenho/DadosProjeto.h"
#include "desenho/Ifc.h"
#include "relatorio/LeituraArquivo.h"
#include "telas/Contexto.h"
#include "telas/Interacao.h"

namespace tervo {

bool ExportarArquivo(QWidget* pai, TContexto& ctx, const QString& pasta, const QString& nomeProjeto,
                     const TFormatoExportacao& formato) {
    // Como o Salvar como...: a pasta e o nome do projeto aberto, ou "DimTervo1" em Arquivos.
    QString nome = QFileInfo(nomeProjeto).completeBaseName();
    // completeBaseName drops just the last extension: a project "viga.v2.abc" suggests "viga.v2"
    // followed by the format's suffix.
    if (nome.isEmpty()) nome = QStringLiteral("DimTervo1");
    const QString pastaInicial = nomeProjeto.isEmpty() ? pasta : QFileInfo(nomeProjeto).absolutePath();
    const QString sugerido = QDir(pastaInicial).filePath(nome + "." + formato.sufixo);
    QString inicial = sugerido;
    for (;;) {
        QString escolhido =
            ctx.interacao.arquivoParaSalvar(pai, formato.titulo, inicial, formato.filtro, formato.sufixo);
        if (escolhido.isEmpty()) return false;
        // The suffix is completed before the checks below, so they test the name that will really
        // be written: "viga" is checked as "viga.ifc". A name that already has a suffix, even a
        // different one, stays as typed.
        if (QFileInfo(escolhido).suffix().isEmpty()) escolhido += "." + formato.sufixo;
        // A saída nunca toma o lugar do arquivo do projeto aberto nem dos dados do programa.
        if (const std::string erro = ConferirSaidaDaJanela(ctx, escolhido); !erro.empty()) {
            // A refused name reopens the dialogue on the original suggestion, while declining a
            // replacement below reopens it on the name just chosen.
            ctx.interacao.informar(pai, QString::fromStdString(erro));
            inicial = sugerido;
            continue;
        }
        if (QFileInfo::exists(escolhido) &&
            !ctx.interacao.perguntar(pai, QStringLiteral("O arquivo \"%1\" já existe. Deseja substitui-lo?")
                                              .arg(QDir::toNativeSeparators(escolhido)))) {
            inicial = escolhido;
            continue;
        }
        // The whole content is built in memory before the disk is touched, and `falha` must come
        // after `gerar` because it reports on that run.
        const std::string bytes = formato.gerar(escolhido);
        std::string erro = formato.falha ? formato.falha() : std::string();
        if (erro.empty()) erro = GravarAtomico(CaminhoLocal(escolhido), bytes);
        if (!erro.empty()) {
            ctx.interacao.informar(pai, QString::fromStdString(erro));
            return false;
        }
        return true;
    }
}

bool ExportarIfc(QWidget* pai, TContexto& ctx, const QString& pasta, const QString& nomeProjeto) {
    TFormatoExportacao f;
    f.titulo = QStringLiteral("Exportar IFC");
    f.filtro = QStringLiteral("Arquivos tipo:         *.ifc (*.ifc)");
    f.sufixo = QStringLiteral("ifc");
    // Capturing by reference is enough here: ExportarArquivo calls this before returning, while
    // `nomeProjeto` and `ctx` are still alive.
    f.gerar = [&](const QString& escolhido) {
        TOpcoesIfc opcoes;
        // Just the file name goes into the IFC options, without the folder.
        opcoes.nomeArquivo = QFileInfo(escolhido).fileName().toStdString();
        opcoes.instante =
            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
        const TDadosProjeto dados =
            LerDadosProjeto(ctx.projeto, ctx.modelo, ctx.dim, ctx.escolhas, nomeProjeto.toStdString());
        return GerarIfc(ctx.projeto, ctx.modelo, ctx.escolhas, dados, opcoes);
    };
    return ExportarArquivo(pai, ctx, pasta, nomeProjeto, f);
}

bool ExportarPlanilha(QWidget* pai, TContexto& ctx, const QString& pasta, const QString& nomeProjeto) {
    TFormatoExportacao f;
    f.titulo = QStringLiteral("Exportar planilha");
    f.filtro = QStringLiteral("Arquivos tipo:         *.xlsx (*.xlsx)");
    f.sufixo = QStringLiteral("xlsx");
    // Both callbacks share this string: `gerar` stores its result in it and `falha` hands it to
    // ExportarArquivo, which writes nothing unless it is empty.
    auto erro = std::make_shared<std::string>();
    f.gerar = [&ctx, nomeProjeto, erro](const QString&) {
        // O comando só fica habilitado com os resultados de um cálculo com sucesso.
        const TDadosProjeto dados =
            LerDadosProjeto(ctx.projeto, ctx.modelo, ctx.dim, ctx.escolhas, nomeProjeto.toStdString());
        std::string bytes;
        *erro = GerarPlanilha(
            FolhasDosResultados(ctx.projeto, ctx.modelo, ctx.dim, ctx.escolhas, dados, textoSucesso),
            dados.nomeProjeto, bytes);
        return bytes;
    };
    f.falha = [erro] { return *erro; };
    return ExportarArquivo(pai, ctx, pasta, nomeProjeto, f);
}

} // namespace tervo
