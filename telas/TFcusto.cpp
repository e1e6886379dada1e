/*
 * Shows concrete and steel consumption, steel rate and cost for the chosen reinforcement, from
 * three prices and a quantity that can be edited. Opening the dialog loads the four texts and
 * calculates at once, and the Calcular button repeats the calculation. Both work on a copy of the
 * project with the typed texts in it, so the project itself changes only in GravarCampos. One
 * index from 1 to 4 links the boxes, the project's texts and the field number in a refusal.
 */
#include "telas/TFcusto.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calculo/Custo.h"
#include "telas/Filtros.h"

namespace tervo {

namespace {

// Os quatro textos do projeto na ordem de Edit1..Edit4.
std::string TProjeto::*const campoCusto[5] = {nullptr, &TProjeto::precoCA60, &TProjeto::precoCA50,
                                              &TProjeto::precoConcreto, &TProjeto::quantidadePecas};

// The index must be 1 to 4: entry 0 of the table is a null member pointer and must not be
// dereferenced.
std::string& Texto(TProjeto& p, int campo) {
    return p.*campoCusto[campo];
}
const std::string& Texto(const TProjeto& p, int campo) {
    return p.*campoCusto[campo];
}

QLabel* Rotulo(QWidget* pai, const QString& texto, int x, int y, int w, Qt::Alignment a = Qt::AlignLeft) {
    auto* l = new QLabel(texto, pai);
    l->setGeometry(x, y, w, 20);
    l->setAlignment(a | Qt::AlignVCenter);
    return l;
}

} // namespace

TFcusto::TFcusto(TContexto& ctx, QWidget* pai) : DialogoEntrada(ctx.projeto, ctx.interacao, pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fcusto"));
    setWindowTitle(QStringLiteral("Custo da(s) Peça(s)"));
    setFixedSize(302, 389);

    auto* topo = new QFrame(this);
    topo->setFrameShape(QFrame::Panel);
    topo->setFrameShadow(QFrame::Raised);
    topo->setGeometry(8, 8, 286, 30);
    comprimento_ = Rotulo(topo, QString(), 0, 5, 286, Qt::AlignHCenter);
    comprimento_->setObjectName(QStringLiteral("Lcomprimento"));

    struct TEntrada {
        const char* titulo;
        const char* unidade;
    };
    // Entry 0 is blank so that k is the same number here, in edit_ and in campoCusto.
    const TEntrada entradas[5] = {{"", ""},
                                  {"Preço do aço CA 60", "UM / Kg"},
                                  {"Preço do aço CA 50", "UM / Kg"},
                                  {"Preço do concreto", "UM / m³"},
                                  {"Quantidades de peças", "unidades"}};
    for (int k = 1; k <= 4; ++k) {
        // Fills two columns row by row: fields 1 and 2 land at (8, 46) and (155, 46), fields 3 and
        // 4 at (8, 112) and (155, 112).
        const int x = 8 + ((k - 1) % 2) * 147, y = 46 + ((k - 1) / 2) * 66;
        auto* grupo = new QGroupBox(QString::fromUtf8(entradas[k].titulo), this);
        grupo->setGeometry(x, y, 139, 58);
        edit_[k] = new QLineEdit(grupo);
        edit_[k]->setObjectName(QStringLiteral("Edit%1").arg(k));
        edit_[k]->setGeometry(8, 24, 66, 24);
        edit_[k]->setAlignment(Qt::AlignRight);
        FiltrarTeclaDecimal(edit_[k]);
        Rotulo(grupo, QString::fromUtf8(entradas[k].unidade), 80, 26, 56);
    }

    auto* painel = new QFrame(this);
    painel->setFrameShape(QFrame::Panel);
    painel->setFrameShadow(QFrame::Sunken);
    painel->setGeometry(8, 182, 286, 116);
    // The order of these captions has to match the list of texts in CalcularCusto, which fills the
    // labels by position.
    const char* const legendas[4] = {"Consumo de concreto =", "Consumo de aço =", "Taxa =", "Custo ="};
    const char* const nomes[4] = {"Lconcreto", "Laco", "Ltaxa", "Lcusto"};
    for (int k = 0; k < 4; ++k) {
        Rotulo(painel, QString::fromUtf8(legendas[k]), 6, 8 + k * 26, 144, Qt::AlignRight);
        resultado_[k] = Rotulo(painel, QString(), 156, 8 + k * 26, 126);
        resultado_[k]->setObjectName(QString::fromLatin1(nomes[k]));
        QFont f = resultado_[k]->font();
        f.setBold(true);
        resultado_[k]->setFont(f);
    }

    Rotulo(this, QStringLiteral("OBS: UM - Unidade Monetária"), 8, 306, 286);

    auto* calcular = new QPushButton(QStringLiteral("Calcular"), this);
    calcular->setObjectName(QStringLiteral("Button3"));
    // Push buttons inside a QDialog are auto-default, so without this Enter could trigger the
    // calculation instead of the confirmation.
    calcular->setAutoDefault(false);
    calcular->setGeometry(8, 346, 88, 30);
    connect(calcular, &QPushButton::clicked, this, [this] { CalcularCusto(); });
    // "Voltar" is the confirm button under another caption, so going back also validates and saves
    // the prices.
    QPushButton* voltar = CriarBotaoConfirma(this);
    voltar->setText(QStringLiteral("Voltar"));
    voltar->setGeometry(107, 346, 88, 30);
    QPushButton* cancela = CriarBotaoCancela(this);
    cancela->setGeometry(206, 346, 88, 30);

    connect(this, &DialogoEntrada::valoresAlterados, this, &TFcusto::salvarHabilitado);
}

void TFcusto::showEvent(QShowEvent* e) {
    // O protocolo carrega os campos; o custo sai calculado já ao abrir.
    DialogoEntrada::showEvent(e);
    QString texto;
    switch (ctx_.projeto.comprimentoOpcao) {
    case TComprimento::m100:
        texto = QStringLiteral("1,00 m");
        break;
    case TComprimento::m150:
        texto = QStringLiteral("1,50 m");
        break;
    case TComprimento::usuario:
        texto = QString::fromStdString(ctx_.projeto.l);
        break; // como digitado
    }
    comprimento_->setText(QStringLiteral("Comprimento da Galeria = ") + texto);
    CalcularCusto();
}

void TFcusto::CarregarCampos(const TProjeto& p) {
    MostrarTextos(p);
}

void TFcusto::MostrarTextos(const TProjeto& p) {
    for (int k = 1; k <= 4; ++k)
        edit_[k]->setText(QString::fromStdString(Texto(p, k)));
}

// Puts the raw texts over a copy of the whole project, leaving ctx_.projeto alone. Nothing is
// checked here, so each caller has to validate the copy.
TProjeto TFcusto::ComCampos() const {
    TProjeto p = ctx_.projeto;
    for (int k = 1; k <= 4; ++k)
        Texto(p, k) = edit_[k]->text().toStdString();
    return p;
}

bool TFcusto::CalcularCusto() {
    // O projeto com os preços digitados, antes de eles pertencerem a ele: a mesma conta do custo
    // das outras saídas.
    TProjeto p = ComCampos();
    const TResultadoCusto r = CustoDasPecas(p, ctx_.escolhas);
    if (!r.ok) {
        // Old results are cleared so that they do not stay on screen beside values that were
        // refused.
        for (QLabel* l : resultado_)
            l->clear();
        // A field number outside 1 to 4 sends the focus to the first box, because edit_[0] is
        // null.
        return Recusar(QString::fromStdString(r.mensagem), edit_[r.campo >= 1 && r.campo <= 4 ? r.campo : 1]);
    }
    // Called for its effect on p, whose four texts it rewrites with two decimals for the boxes;
    // the calculation has already accepted them.
    ValidarCusto(p);
    MostrarTextos(p); // duas casas
    const std::string* textos[4] = {&r.concreto, &r.aco, &r.taxa, &r.custo};
    for (int k = 0; k < 4; ++k)
        resultado_[k]->setText(QString::fromStdString(*textos[k]));
    return true;
}

// The rewritten texts are lost with the local copy, so GravarCampos has to normalise them again.
bool TFcusto::Validar() {
    TProjeto p = ComCampos();
    const TResultadoCusto r = ValidarCusto(p);
    if (!r.ok)
        return Recusar(QString::fromStdString(r.mensagem), edit_[r.campo >= 1 && r.campo <= 4 ? r.campo : 1]);
    return true;
}

void TFcusto::GravarCampos(TProjeto& p) {
    TProjeto validado = ComCampos();
    ValidarCusto(validado); // reescreve com duas casas
    // Copies only the four texts, so p keeps everything else it holds.
    for (int k = 1; k <= 4; ++k)
        Texto(p, k) = Texto(validado, k);
}

// Compares texts, not numbers: a price stored as "5" and confirmed as "5,00" counts as a change.
bool TFcusto::Alterou(const TProjeto& antes, const TProjeto& depois) const {
    for (int k = 1; k <= 4; ++k)
        if (Texto(antes, k) != Texto(depois, k)) return true;
    return false;
}

} // namespace tervo
