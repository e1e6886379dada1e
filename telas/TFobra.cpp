#include "telas/TFobra.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "telas/TFcliente.h"

namespace tervo {

TFobra::TFobra(TContexto& ctx, QWidget* pai) : DialogoEntrada(ctx.projeto, ctx.interacao, pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fobra"));
    setWindowTitle(QStringLiteral("Dados da Obra"));
    static const char* const rotulos[8] = {"",          "Especificação dos Serviços Prestados:",
                                           "Endereço:", "Número:",
                                           "Bairro:",   "Cidade:",
                                           "Estado:",   "CEP:"};
    auto* grade = new QGridLayout;
    for (int k = 1; k <= 7; ++k) {
        edit_[k] = new QLineEdit(this);
        edit_[k]->setObjectName(QStringLiteral("Edit%1").arg(k));
        FiltrarTexto1252(edit_[k]);
        grade->addWidget(new QLabel(QString::fromUtf8(rotulos[k]), this), k - 1, 0);
        grade->addWidget(edit_[k], k - 1, 1);
    }
    edit_[1]->setMinimumWidth(360);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    FiltrarTexto1252(memo_);
    memo_->setFixedHeight(90);
    grade->addWidget(new QLabel(QStringLiteral("Observação:"), this), 7, 0, Qt::AlignTop);
    grade->addWidget(memo_, 7, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(CriarBotaoConfirma(this));
    QPushButton* cancela = CriarBotaoCancela(this);
    cancela->setObjectName(QStringLiteral("Button3"));
    botoes->addWidget(cancela);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(grade);
    raiz->addLayout(botoes);
    raiz->setSizeConstraint(QLayout::SetFixedSize);

    connect(this, &DialogoEntrada::valoresAlterados, this, [this] {
        // Antes da primeira geometria não há projeto a salvar.
        if (ctx_.projetoIniciado == 1) emit salvarHabilitado();
    });
}

void TFobra::CarregarCampos(const TProjeto& p) {
    const TObra& o = p.obra;
    const std::string* campos[8] = {nullptr,   &o.servicos, &o.endereco, &o.numero,
                                    &o.bairro, &o.cidade,   &o.estado,   &o.cep};
    for (int k = 1; k <= 7; ++k)
        edit_[k]->setText(QString::fromStdString(*campos[k]));
    memo_->setPlainText(QString::fromStdString(o.observacao));
}

void TFobra::GravarCampos(TProjeto& p) {
    TObra& o = p.obra;
    std::string* campos[8] = {nullptr,   &o.servicos, &o.endereco, &o.numero,
                              &o.bairro, &o.cidade,   &o.estado,   &o.cep};
    for (int k = 1; k <= 7; ++k)
        *campos[k] = edit_[k]->text().toStdString();
    o.observacao = memo_->toPlainText().toStdString();
}

} // namespace tervo
