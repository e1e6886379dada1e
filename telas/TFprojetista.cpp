#include "telas/TFprojetista.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervo {

TFprojetista::TFprojetista(TContexto& ctx, QWidget* pai)
    : DialogoEntrada(ctx.projeto, ctx.interacao, pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fprojetista"));
    setWindowTitle(QStringLiteral("Dados do Projetista"));
    auto* grade = new QGridLayout;
    campos_ = MontarCamposContato(this, grade, QStringLiteral("Nome:"), QStringLiteral("CREA:"), true);

    auto* limpar = new QPushButton(QStringLiteral("Limpar dados"), this);
    limpar->setObjectName(QStringLiteral("Button5"));
    limpar->setAutoDefault(false);
    connect(limpar, &QPushButton::clicked, this, [this] { campos_.Limpar(); });

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(limpar);
    botoes->addStretch();
    botoes->addWidget(CriarBotaoConfirma(this));
    QPushButton* cancela = CriarBotaoCancela(this);
    cancela->setObjectName(QStringLiteral("Button3"));
    botoes->addWidget(cancela);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(grade);
    raiz->addLayout(botoes);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace tervo
