/*
 * Provides the grid of text fields that edits a contact record, and the client dialog built on it.
 * MontarCamposContato pairs labels with record members and MontarGradeTexto creates the widgets,
 * attaching filters that drop characters outside Windows-1252 as they arrive. Length is checked in
 * two places: a long paste into the observation is refused on the spot, and ConferirTamanhosGrade
 * checks the fields on confirmation. Labels, members and fields are parallel vectors counted from
 * 1, with slot 0 unused.
 */
#include "telas/TFcliente.h"

#include <algorithm>

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QValidator>

#include "arquivos/Texto1252.h"

namespace tervo {

namespace {

// O texto sem os caracteres fora de Windows-1252; `posicao` (cursor) acompanha o que saiu.
QString SoCp1252(const QString& texto, int& posicao) {
    // For "a", an emoji and "b" with the cursor at 4, the emoji takes two units at index 1, so the
    // result is "ab" and the cursor moves to 2.
    QString limpo;
    int nova = posicao;
    for (int k = 0; k < texto.size();) {
        // A surrogate pair is handled as one character of two units; testing its halves separately
        // would not give a valid character to convert.
        const int n =
            texto[k].isHighSurrogate() && k + 1 < texto.size() && texto[k + 1].isLowSurrogate() ? 2 : 1;
        const QString c = texto.mid(k, n);
        if (CabeEmCp1252(c.toStdString()))
            limpo += c;
        else if (k < posicao)
            nova -= n;
        k += n;
    }
    // A cursor inside a removed pair can go below zero: position 1 in a leading pair gives 1 - 2 =
    // -1, which becomes 0.
    posicao = std::max(0, std::min(nova, static_cast<int>(limpo.size())));
    return limpo;
}

// Corrects the text in place instead of rejecting it, so pasting a mixed text keeps the characters
// that fit. Returning Invalid would discard the whole edit.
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

// QPlainTextEdit accepts no validator, so the text is cleaned after each change. The early return
// for text that already fits is what ends the recursion started by setPlainText.
void FiltrarTexto1252(QPlainTextEdit* campo) {
    QObject::connect(campo, &QPlainTextEdit::textChanged, campo, [campo] {
        const QString texto = campo->toPlainText();
        if (CabeEmCp1252(texto.toStdString())) return;
        // The position must be read before the text is replaced, because setPlainText sends the
        // cursor back to the start.
        int posicao = campo->textCursor().position();
        const QString limpo = SoCp1252(texto, posicao);
        campo->setPlainText(limpo); // volta aqui uma vez, já com texto que cabe
        QTextCursor cursor = campo->textCursor();
        cursor.setPosition(posicao);
        campo->setTextCursor(cursor);
    });
}

void MostrarTexto(QLineEdit* campo, const std::string& texto) {
    campo->setText(QString::fromStdString(texto));
}

void MostrarTexto(QPlainTextEdit* campo, const std::string& texto) {
    campo->setPlainText(QString::fromStdString(texto));
}

std::string TextoDe(const QLineEdit* campo) {
    return campo->text().toStdString();
}

std::string TextoDe(const QPlainTextEdit* campo) {
    return campo->toPlainText().toStdString();
}

namespace {
// Ctrl+Tab insere a tabulação que Tab, que passa ao próximo campo, não insere mais.
class TTabulacaoComCtrl : public QObject {
  public:
    using QObject::QObject;
    // The modifiers must be exactly Ctrl, so other combinations with Tab follow their normal path.
    // Returning true consumes the key, keeping the editor from handling it as well.
    bool eventFilter(QObject* alvo, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::ControlModifier) {
                if (auto* t = qobject_cast<QPlainTextEdit*>(alvo)) t->insertPlainText(QStringLiteral("\t"));
                return true;
            }
        }
        return QObject::eventFilter(alvo, e);
    }
};
} // namespace

// The field is the filter's parent, so the filter is destroyed along with it.
void TabulacaoMudaCampo(QPlainTextEdit* campo) {
    campo->setTabChangesFocus(true);
    campo->installEventFilter(new TTabulacaoComCtrl(campo));
}

// Stops at the first text that is too long and sets campo only then; when everything fits, the
// caller's pointer is left as it was. The labels must reach at least as far as the fields, since
// both are read with the same index.
QString ConferirTamanhosGrade(const std::vector<QString>& rotulos, const std::vector<QLineEdit*>& edit,
                              QPlainTextEdit* memo, QWidget*& campo) {
    for (size_t k = 1; k < edit.size(); ++k)
        if (QString m = ConferirTamanhoTexto(rotulos[k], edit[k]->text()); !m.isEmpty()) {
            campo = edit[k];
            return m;
        }
    if (memo)
        if (QString m = ConferirTamanhoTexto(QStringLiteral("Observação"), memo->toPlainText());
            !m.isEmpty()) {
            campo = memo;
            return m;
        }
    return {};
}

namespace {

// A observação. Um texto colado (ou arrastado) que a deixaria mais longa que uma linha do
// arquivo é recusado inteiro, com a mensagem: dez megabytes numa linha levavam minutos para
// serem dispostos, com a janela parada, antes que a confirmação pudesse recusá-los. Digitado,
// um caractere por vez, o excesso é recusado na confirmação.
class TMemoLimitado : public QPlainTextEdit {
  public:
    TMemoLimitado(QWidget* pai, Interacao& interacao) : QPlainTextEdit(pai), interacao_(interacao) {}

  protected:
    void insertFromMimeData(const QMimeData* dados) override {
        if (dados && dados->hasText()) {
            // characterCount includes the final paragraph mark, hence the -1, and the selection is
            // subtracted because the paste replaces it. With 100 characters, 20 selected and 50
            // pasted, the result is 101 - 1 - 20 + 50 = 130. A length equal to the limit is still
            // accepted.
            const qsizetype ficaria =
                document()->characterCount() - 1 - textCursor().selectedText().size() + dados->text().size();
            if (ficaria > static_cast<qsizetype>(tamanhoMaximoCampo)) {
                interacao_.informar(window(), MensagemColagemLonga(QStringLiteral("Observação"), ficaria));
                return;
            }
        }
        QPlainTextEdit::insertFromMimeData(dados);
    }

  private:
    Interacao& interacao_;
};

} // namespace

// Needs at least one label after the empty slot 0, since edit[1] is used unconditionally. The 12
// entries of a contact give n = 11: the fields fill rows 0 to 10 and the observation goes to row
// 11.
void MontarGradeTexto(QWidget* dono, Interacao& interacao, QGridLayout* grade,
                      const std::vector<QString>& rotulos, int larguraPrimeiro, int alturaObservacao,
                      std::vector<QLineEdit*>& edit, QPlainTextEdit*& memo) {
    const int n = static_cast<int>(rotulos.size()) - 1;
    edit.assign(static_cast<size_t>(n) + 1, nullptr);
    for (int k = 1; k <= n; ++k) {
        QLineEdit* e = new QLineEdit(dono);
        edit[static_cast<size_t>(k)] = e;
        e->setObjectName(QStringLiteral("Edit%1").arg(k));
        FiltrarTexto1252(e);
        grade->addWidget(new QLabel(rotulos[static_cast<size_t>(k)], dono), k - 1, 0);
        grade->addWidget(e, k - 1, 1);
    }
    edit[1]->setMinimumWidth(larguraPrimeiro);
    // A null memo is how the record's methods know there is no observation to load, save, clear or
    // check.
    memo = nullptr;
    if (alturaObservacao > 0) {
        memo = new TMemoLimitado(dono, interacao);
        memo->setObjectName(QStringLiteral("Memo1"));
        FiltrarTexto1252(memo);
        TabulacaoMudaCampo(memo);
        memo->setFixedHeight(alturaObservacao);
        grade->addWidget(new QLabel(QStringLiteral("Observação:"), dono), n, 0, Qt::AlignTop);
        grade->addWidget(memo, n, 1);
    }
}

QPushButton* CriarBotaoLimparDados(QWidget* dono) {
    auto* limpar = new QPushButton(QStringLiteral("Limpar dados"), dono);
    limpar->setObjectName(QStringLiteral("Button5"));
    // Without this, the dialog could treat the button as its default and Enter could erase the
    // fields.
    limpar->setAutoDefault(false);
    return limpar;
}

CamposContato MontarCamposContato(QWidget* dono, Interacao& interacao, QGridLayout* grade,
                                  const QString& rotuloNome, const QString& rotuloDocumento,
                                  bool comObservacao) {
    CamposContato c;
    // The order here must match the labels passed to Montar below: position 3, for example, joins
    // endereco to "Endereço:". Swapping one list alone would store texts in the wrong member.
    c.membros = {nullptr,           &TContato::nome,     &TContato::documento, &TContato::endereco,
                 &TContato::numero, &TContato::bairro,   &TContato::cidade,    &TContato::estado,
                 &TContato::cep,    &TContato::telefone, &TContato::celular,   &TContato::email};
    c.observacao = &TContato::observacao;
    c.Montar(dono, interacao, grade,
             {QString(), rotuloNome, rotuloDocumento, QStringLiteral("Endereço:"), QStringLiteral("Número:"),
              QStringLiteral("Bairro:"), QStringLiteral("Cidade:"), QStringLiteral("Estado:"),
              QStringLiteral("CEP:"), QStringLiteral("Telefone:"), QStringLiteral("Celular:"),
              QStringLiteral("E- mail:")},
             340, comObservacao ? 80 : 0);
    return c;
}

TFcliente::TFcliente(TContexto& ctx, QWidget* pai)
    : DialogoEntrada(ctx.projeto, ctx.interacao, pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fcliente"));
    setWindowTitle(QStringLiteral("Dados do Cliente"));
    // The grid starts without a parent; the fields do not depend on that, because they receive the
    // dialog as their parent when created.
    auto* grade = new QGridLayout;
    campos_ = MontarCamposContato(this, ctx.interacao, grade, QStringLiteral("Nome do Cliente:"),
                                  QStringLiteral("CPF ou CNPJ:"), true);

    DisporComBotoes(grade);

    connect(this, &DialogoEntrada::valoresAlterados, this, [this] {
        // Antes da primeira geometria não há projeto a salvar.
        if (ctx_.projetoIniciado == 1) emit salvarHabilitado();
    });
}

} // namespace tervo
