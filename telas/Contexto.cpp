/*
 * Answers questions that windows ask about the shared state: which failure mark the results must
 * carry, where a figure lies on disk, and whether an output path may be written. The functions
 * only read the context, and an empty result means no mark, no figure or no objection.
 */
#include "telas/Contexto.h"
#include "relatorio/LeituraArquivo.h"

#include <QDir>
#include <QFileInfo>

#include "arquivos/Configuracoes.h"
#include "arquivos/Gravacao.h"
#include "arquivos/Recentes.h"
#include "relatorio/Relatorio.h"

namespace tervo {

QString MarcaNaoAtende(const TContexto& ctx) {
    if (ctx.sessao.situacaoArmadura() != TSituacaoArmadura::naoAtende) return {};
    QString motivo;
    for (const std::string& m : ctx.sessao.motivoNaoAtende()) {
        if (m.empty()) continue;
        if (!motivo.isEmpty()) motivo += QStringLiteral(" ");
        motivo += QString::fromStdString(m);
        // Each reason ends in one full stop: "a" and "b." give "NÃO ATENDE: a. b.".
        if (!motivo.endsWith(QLatin1Char('.'))) motivo += QLatin1Char('.');
    }
    return motivo.isEmpty() ? QStringLiteral("NÃO ATENDE") : QStringLiteral("NÃO ATENDE: ") + motivo;
}

QString CaminhoFigura(const TContexto& ctx, const QString& nome) {
    // "figuras" e "Figuras": nomes comparados sem distinção de maiúsculas; sem a pasta na de
    // trabalho, a das figuras instaladas.
    const QString pasta = PastaFiguras(ctx.pastaInicial);
    if (pasta.isEmpty()) return {};
    for (const QFileInfo& f : QDir(pasta).entryInfoList(QDir::Files))
        if (f.fileName().compare(nome, Qt::CaseInsensitive) == 0) return f.filePath();
    return {};
}

std::string ConferirSaidaDaJanela(const TContexto& ctx, const QString& saida, bool projetoEhEntrada) {
    // The recent-files list is protected in every case, the open project only on request and when
    // it has a path.
    std::vector<std::string> entradas{CaminhoConfiguracao(ctx.pastaInicial, arquivoRecentes)};
    if (projetoEhEntrada && !ctx.arquivoProjeto.empty()) entradas.push_back(ctx.arquivoProjeto);
    return ConferirSaida(CaminhoLocal(saida), ctx.pastaInicial, entradas);
}

} // namespace tervo
