#include "telas/TFcliente.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervo {

namespace {

// Campos do registro na ordem Edit1..Edit11 (observação à parte, no Memo1).
std::array<std::string*, 12> Enderecos(TContato& c) {
    return {nullptr,   &c.nome,   &c.documento, &c.endereco, &c.numero,  &c.bairro,
            &c.cidade, &c.estado, &c.cep,       &c.telefone, &c.celular, &c.email};
}

} // namespace

void CamposContato::Carregar(const TContato& c) {
    TContato copia = c;
    const auto textos = Enderecos(copia);
    for (int k = 1; k <= 11; ++k) edit[k]->setText(QString::fromStdString(*textos[k]));
    if (memo) memo->setPlainText(QString::fromStdString(c.observacao));
}

void CamposContato::Gravar(TContato& c) const {
    const auto textos = Enderecos(c);
    for (int k = 1; k <= 11; ++k) *textos[k] = edit[k]->text().toStdString();
    if (memo) c.observacao = memo->toPlainText().toStdString();
}

void CamposContato::Limpar() {
    for (int k = 1; k <= 11; ++k) edit[k]->clear();
    if (memo) memo->clear();
}

CamposContato MontarCamposContato(QWidget* dono, QGridLayout* grade, const QString& rotuloNome,
                                  const QString& rotuloDocumento, bool comObservacao) {
    const QString rotulos[12] = {QString(),
                                 rotuloNome,
                                 rotuloDocumento,
                                 QStringLiteral("Endereço:"),
                                 QStringLiteral("Número:"),
                                 QStringLiteral("Bairro:"),
                                 QStringLiteral("Cidade:"),
                                 QStringLiteral("Estado:"),
                                 QStringLiteral("CEP:"),
                                 QStringLiteral("Telefone:"),
                                 QStringLiteral("Celular:"),
                                 QStringLiteral("E- mail:")};
    CamposContato c;
    for (int k = 1; k <= 11; ++k) {
        c.edit[k] = new QLineEdit(dono);
        c.edit[k]->setObjectName(QStringLiteral("Edit%1").arg(k));
        grade->addWidget(new QLabel(rotulos[k], dono), k - 1, 0);
        grade->addWidget(c.edit[k], k - 1, 1);
    }
    c.edit[1]->setMinimumWidth(340);
    if (comObservacao) {
        c.memo = new QPlainTextEdit(dono);
        c.memo->setObjectName(QStringLiteral("Memo1"));
        c.memo->setFixedHeight(80);
        grade->addWidget(new QLabel(QStringLiteral("Observação:"), dono), 11, 0, Qt::AlignTop);
        grade->addWidget(c.memo, 11, 1);
    }
    return c;
}

TFcliente::TFcliente(TContexto& ctx, QWidget* pai) : DialogoEntrada(ctx.projeto, ctx.interacao, pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fcliente"));
    setWindowTitle(QStringLiteral("Dados do Cliente"));
    auto* grade = new QGridLayout;
    campos_ = MontarCamposContato(this, grade, QStringLiteral("Nome do Cliente:"), QStringLiteral("CPF ou CNPJ:"),
                                  true);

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

} // namespace tervo
