/*
 * Assembles the contact form in a grid, then hands that grid and the clear button to the base
 * dialog's layout.
 */
#include "telas/TFprojetista.h"

#include <QGridLayout>
#include <QPushButton>

namespace tervo {

TFprojetista::TFprojetista(TContexto& ctx, QWidget* pai)
    : DialogoEntrada(ctx.projeto, ctx.interacao, pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fprojetista"));
    setWindowTitle(QStringLiteral("Dados do Projetista"));
    auto* grade = new QGridLayout;
    campos_ = MontarCamposContato(this, ctx.interacao, grade, QStringLiteral("Nome:"),
                                  QStringLiteral("CREA:"), true);

    QPushButton* limpar = CriarBotaoLimparDados(this);
    // Reads campos_ at click time and empties only the form; the stored settings change later,
    // through GravarCampos.
    connect(limpar, &QPushButton::clicked, this, [this] { campos_.Limpar(); });

    DisporComBotoes(grade, limpar);
}

} // namespace tervo
