#include "telas/ExportarDxf.h"

#include <QDir>
#include <QFileInfo>

#include "arquivos/ArquivoTexto.h"
#include "desenho/Dxf.h"
#include "telas/Contexto.h"
#include "telas/Interacao.h"

namespace tervo {

namespace {
const QString filtroDxf = QStringLiteral("Arquivos tipo:         *.dxf (*.dxf)");
}

bool ExportarDxf(QWidget* pai, TContexto& ctx, const QString& pasta, const QString& nomeProjeto) {
    // Como o Salvar como...: a pasta e o nome do projeto aberto, ou "DimTervo1" em Arquivos.
    QString nome = QFileInfo(nomeProjeto).completeBaseName();
    if (nome.isEmpty()) nome = QStringLiteral("DimTervo1");
    const QString pastaInicial = nomeProjeto.isEmpty() ? pasta : QFileInfo(nomeProjeto).absolutePath();
    QString inicial = QDir(pastaInicial).filePath(nome + QStringLiteral(".dxf"));
    for (;;) {
        QString escolhido = ctx.interacao.arquivoParaSalvar(pai, QStringLiteral("Exportar DXF"), inicial,
                                                            filtroDxf, QStringLiteral("dxf"));
        if (escolhido.isEmpty()) return false;
        if (QFileInfo(escolhido).suffix().isEmpty()) escolhido += QStringLiteral(".dxf");
        // O DXF nunca toma o lugar do arquivo do projeto aberto.
        if (!nomeProjeto.isEmpty() && QFileInfo(escolhido) == QFileInfo(nomeProjeto)) {
            ctx.interacao.informar(
                pai, QStringLiteral("O arquivo \"%1\" é o do projeto; escolha outro nome para o DXF.")
                         .arg(QDir::toNativeSeparators(escolhido)));
            inicial = QDir(pastaInicial).filePath(nome + QStringLiteral(".dxf"));
            continue;
        }
        if (QFileInfo::exists(escolhido) &&
            !ctx.interacao.perguntar(pai, QStringLiteral("O arquivo \"%1\" já existe. Deseja substitui-lo?")
                                              .arg(QDir::toNativeSeparators(escolhido)))) {
            inicial = escolhido;
            continue;
        }
        const TDesenhoArmacao desenho = DesenharArmacao(ctx.projeto, ctx.modelo, ctx.escolhas);
        const std::string erro = GravarAtomico(escolhido.toStdString(), GerarDxf(desenho));
        if (!erro.empty()) {
            ctx.interacao.informar(pai, QString::fromStdString(erro));
            return false;
        }
        return true;
    }
}

} // namespace tervo
