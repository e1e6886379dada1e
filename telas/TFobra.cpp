/*
 * Builds the dialog for the data of the works: it ties the text fields to the members of TObra and
 * tells the main window, by a signal, when a confirmed change should enable Salvar.
 */
#include "telas/TFobra.h"

#include <QGridLayout>

namespace tervo {

TFobra::TFobra(TContexto& ctx, QWidget* pai) : DialogoEntrada(ctx.projeto, ctx.interacao, pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fobra"));
    setWindowTitle(QStringLiteral("Dados da Obra"));
    auto* grade = new QGridLayout;
    // This list and the list of labels below run in parallel, position by position. The null first
    // member goes with the empty first label: TObra::servicos is second, as is its label.
    campos_.membros = {nullptr,        &TObra::servicos, &TObra::endereco, &TObra::numero,
                       &TObra::bairro, &TObra::cidade,   &TObra::estado,   &TObra::cep};
    campos_.observacao = &TObra::observacao;
    campos_.Montar(this, grade,
                   {QString(), QStringLiteral("Especificação dos Serviços Prestados:"),
                    QStringLiteral("Endereço:"), QStringLiteral("Número:"), QStringLiteral("Bairro:"),
                    QStringLiteral("Cidade:"), QStringLiteral("Estado:"), QStringLiteral("CEP:")},
                   360, 90);
    DisporComBotoes(grade);

    connect(this, &DialogoEntrada::valoresAlterados, this, [this] {
        // Antes da primeira geometria não há projeto a salvar.
        if (ctx_.projetoIniciado == 1) emit salvarHabilitado();
    });
}

} // namespace tervo
