#include "telas/ExportarDxf.h"

#include "desenho/Dxf.h"
#include "telas/Contexto.h"
#include "telas/Exportar.h"

namespace tervo {

bool ExportarDxf(QWidget* pai, TContexto& ctx, const QString& pasta, const QString& nomeProjeto) {
    TFormatoExportacao f;
    f.titulo = QStringLiteral("Exportar DXF");
    f.filtro = QStringLiteral("Arquivos tipo:         *.dxf (*.dxf)");
    f.sufixo = QStringLiteral("dxf");
    f.gerar = [&](const QString&) {
        return GerarDxf(DesenharArmacao(ctx.projeto, ctx.modelo, ctx.escolhas));
    };
    return ExportarArquivo(pai, ctx, pasta, nomeProjeto, f);
}

} // namespace tervo
