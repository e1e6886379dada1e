#include "telas/TFcliente.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QValidator>

#include "arquivos/Texto1252.h"

namespace tervo {

namespace {

// Campos do registro na ordem Edit1..Edit11 (observação à parte, no Memo1).
std::array<std::string*, 12> Enderecos(TContato& c) {
    return {nullptr,   &c.nome,   &c.documento, &c.endereco, &c.numero,  &c.bairro,
            &c.cidade, &c.estado, &c.cep,       &c.telefone, &c.celular, &c.email};
}

// O texto sem os caracteres fora de Windows-1252; `posicao` (cursor) acompanha o que saiu.
QString SoCp1252(const QString& texto, int& posicao) {
    QString limpo;
    int nova = posicao;
    for (int k = 0; k < texto.size();) {
        const int n =
            texto[k].isHighSurrogate() && k + 1 < texto.size() && texto[k + 1].isLowSurrogate() ? 2 : 1;
        const QString c = texto.mid(k, n);
        if (CabeEmCp1252(c.toStdString()))
            limpo += c;
        else if (k < posicao)
            nova -= n;
        k += n;
    }
    posicao = std::max(0, std::min(nova, static_cast<int>(limpo.size())));
    return limpo;
}

class FiltroCp1252 : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& texto, int& posicao) const override {
        texto = SoCp1252(texto, posicao);
        return Acceptable;
    }
};

} // namespace

void FiltrarTexto1252(QLineEdit* campo) {
    campo->setValidator(new FiltroCp1252(campo));
}

void FiltrarTexto1252(QPlainTextEdit* campo) {
    QObject::connect(campo, &QPlainTextEdit::textChanged, campo, [campo] {
        const QString texto = campo->toPlainText();
        if (CabeEmCp1252(texto.toStdString())) return;
        int posicao = campo->textCursor().position();
        const QString limpo = SoCp1252(texto, posicao);
        campo->setPlainText(limpo); // volta aqui uma vez, já com texto que cabe
        QTextCursor cursor = campo->textCursor();
        cursor.setPosition(posicao);
        campo->setTextCursor(cursor);
    });
}

void CamposContato::Carregar(const TContato& c) {
    TContato copia = c;
    const auto textos = Enderecos(copia);
    for (int k = 1; k <= 11; ++k)
        edit[k]->setText(QString::fromStdString(*textos[k]));
    if (memo) memo->setPlainText(QString::fromStdString(c.observacao));
}

void CamposContato::Gravar(TContato& c) const {
    const auto textos = Enderecos(c);
    for (int k = 1; k <= 11; ++k)
        *textos[k] = edit[k]->text().toStdString();
    if (memo) c.observacao = memo->toPlainText().toStdString();
}

void CamposContato::Limpar() {
    for (int k = 1; k <= 11; ++k)
        edit[k]->clear();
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
        FiltrarTexto1252(c.edit[k]);
        grade->addWidget(new QLabel(rotulos[k], dono), k - 1, 0);
        grade->addWidget(c.edit[k], k - 1, 1);
    }
    c.edit[1]->setMinimumWidth(340);
    if (comObservacao) {
        c.memo = new QPlainTextEdit(dono);
        c.memo->setObjectName(QStringLiteral("Memo1"));
        FiltrarTexto1252(c.memo);
        c.memo->setFixedHeight(80);
        grade->addWidget(new QLabel(QStringLiteral("Observação:"), dono), 11, 0, Qt::AlignTop);
        grade->addWidget(c.memo, 11, 1);
    }
    return c;
}

TFcliente::TFcliente(TContexto& ctx, QWidget* pai)
    : DialogoEntrada(ctx.projeto, ctx.interacao, pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fcliente"));
    setWindowTitle(QStringLiteral("Dados do Cliente"));
    auto* grade = new QGridLayout;
    campos_ = MontarCamposContato(this, grade, QStringLiteral("Nome do Cliente:"),
                                  QStringLiteral("CPF ou CNPJ:"), true);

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
