/*
 * Builds the lifting dialog, with input fields on the left and, on the right, a diagram panel
 * driven by four mutually exclusive buttons. Project values enter the widgets through
 * CarregarCampos, are tested on a copy by Validar and are written back by GravarCampos.
 * Separately, the results side has two states: InvalidarResultados covers the panel with a notice
 * and locks the buttons, while HabilitarResultados removes the notice, unlocks them and draws the
 * displacements. Both sides share widgets created in the constructor, so nothing may load, draw or
 * colour before they exist.
 */
#include "telas/TFarmadura.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "calculo/Numero.h"
#include "calculo/Validacao.h"
#include "pintura/Renderizador.h"
#include "relatorio/LeituraArquivo.h"
#include "telas/Campos.h"
#include "telas/ExportarImagem.h"
#include "telas/Filtros.h"
#include "telas/PainelDiagramas.h"

namespace tervo {

namespace {

// Style sheets take colours as text, so the channels are written in decimal: 255, 128 and 0 become
// "rgb(255,128,0)".
QString CorCss(TCor c) {
    return QStringLiteral("rgb(%1,%2,%3)").arg(Vermelho(c)).arg(Verde(c)).arg(Azul(c));
}

} // namespace

TFarmadura::TFarmadura(TContexto& ctx, QWidget* pai)
    : DialogoEntrada(ctx.projeto, ctx.interacao, pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Farmadura"));
    setWindowTitle(QStringLiteral("Içamento"));
    setFixedSize(890, 472);

    auto* gForma = new QGroupBox(QStringLiteral("Forma de Içamento"), this);
    gForma->setGeometry(8, 8, 300, 78);
    icamentoVertical_ =
        Criar<QRadioButton>(gForma, "Radio1", QRect(12, 22, 100, 19), QStringLiteral("Vertical"));
    icamentoInclinado_ =
        Criar<QRadioButton>(gForma, "Radio2", QRect(12, 48, 100, 19), QStringLiteral("Inclinado"));
    Linc = Criar<QLabel>(gForma, "Linc", QRect(130, 50, 24, 17), QStringLiteral("α ="));
    Einc = Criar<QLineEdit>(gForma, "Einc", QRect(156, 48, 50, 21));
    FiltrarTeclaInteira(Einc);
    Lsim = Criar<QLabel>(gForma, "Lsim", QRect(212, 50, 60, 17), QStringLiteral("graus"));
    // The clicked signal fires for user actions but not for setChecked, so code that selects a
    // radio button must call AjustarForma itself, as CarregarCampos does.
    connect(icamentoVertical_, &QRadioButton::clicked, this, &TFarmadura::EscolherIcamentoVertical);
    connect(icamentoInclinado_, &QRadioButton::clicked, this, &TFarmadura::EscolherIcamentoInclinado);

    auto* gDados = new QGroupBox(QStringLiteral("Dados do Içamento"), this);
    gDados->setGeometry(8, 92, 300, 104);
    // Creates a label at the height of its field, shifted down 2 pixels to line up with the text.
    // Rich text is needed for the subscript in the fcj label.
    auto rotulo = [gDados](const QString& texto, int y) {
        auto* r = new QLabel(texto, gDados);
        r->setTextFormat(Qt::RichText);
        r->setGeometry(12, y + 2, 196, 17);
    };
    rotulo(QStringLiteral("Coeficiente de impacto (φ) ="), 20);
    EcoefI = Criar<QLineEdit>(gDados, "EcoefI", QRect(210, 20, 60, 21));
    FiltrarTeclaDecimal(EcoefI);
    rotulo(QStringLiteral("Total de pontos para içamento ="), 47);
    // The project keeps the position in this list, not the number of points: 4, 6, 8 and 10 are
    // stored as 0, 1, 2 and 3. Reordering or inserting items would change the meaning of stored
    // values.
    Combo1 = Criar<QComboBox>(gDados, "Combo1", QRect(210, 46, 60, 23));
    Combo1->addItems({QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10")});
    rotulo(QStringLiteral("f<sub>cj</sub> (MPa) ="), 74);
    Efcj = Criar<QLineEdit>(gDados, "Efcj", QRect(210, 74, 60, 21));
    FiltrarTeclaDecimal(Efcj);

    Image1 = CriarGrupoFigura(this, QStringLiteral("Figura da seção transversal"), QRect(8, 202, 300, 222));

    auto* gDiagramas = new QGroupBox(
        QStringLiteral("Gráfico de deslocamentos e esforços para a situação de içamento"), this);
    gDiagramas->setGeometry(316, 8, 566, 416);
    botoes_ = new QButtonGroup(this);
    botoes_->setExclusive(true);
    // Each row holds the address of a member pointer, so the loop below can both create the button
    // and fill the member that the drawing methods use later.
    const struct {
        QToolButton** botao;
        const char* nome;
        const char* texto;
        const char* dica;
    } definicoes[] = {
        {&Bdes, "Bdes", "D", "Deslocamentos"},
        {&Bnor, "Bnor", "N", "Força normal"},
        {&Bcor, "Bcor", "V", "Força cortante"},
        {&Bmom, "Bmom", "M", "Momento fletor"},
    };
    // Buttons are 26 wide with a gap of 2, so they start at x = 10, 38, 66 and 94.
    int x = 10;
    for (const auto& d : definicoes) {
        auto* b = new QToolButton(gDiagramas);
        b->setObjectName(QLatin1String(d.nome));
        b->setText(QLatin1String(d.texto));
        // The tooltips contain accented letters and need UTF-8 decoding; names and captions are
        // plain ASCII, for which Latin-1 is enough.
        b->setToolTip(QString::fromUtf8(d.dica));
        b->setCheckable(true);
        b->setGeometry(x, 20, 26, 26);
        botoes_->addButton(b);
        *d.botao = b;
        x += 28;
    }
    Pmeio = new TPainelDiagramas(ctx_, TJanelaDiagramas::icamento, gDiagramas);
    Pmeio->setGeometry(10, 50, 546, 356);
    // The folder and background colour are read when the export is requested, so changes to the
    // context after construction are respected.
    connect(Pmeio, &TPainelDiagramas::exportarPedido, this, [this] {
        const QString pasta =
            QDir(QString::fromStdString(ctx_.pastaInicial)).filePath(QStringLiteral("Arquivos"));
        ExportarImagem(this, ctx_, Pmeio, ParaQColor(ctx_.cfg.cores[corFundo]), pasta, QString());
    });
    // As a child of the panel, the notice lies over the drawing area. Its geometry centres it in
    // the 546 x 356 panel: (546 - 400) / 2 = 73 and (356 - 30) / 2 = 163.
    Pinformacao = new QLabel(QStringLiteral("Ainda não foram gerados os resultados"), Pmeio);
    Pinformacao->setObjectName(QStringLiteral("Pinformacao"));
    Pinformacao->setAlignment(Qt::AlignCenter);
    Pinformacao->setAutoFillBackground(true);
    Pinformacao->setGeometry(73, 163, 400, 30);
    connect(Bdes, &QToolButton::clicked, this, &TFarmadura::DesenharDeslocamentos);
    connect(Bnor, &QToolButton::clicked, this, &TFarmadura::DesenharNormal);
    connect(Bcor, &QToolButton::clicked, this, &TFarmadura::DesenharCortante);
    connect(Bmom, &QToolButton::clicked, this, &TFarmadura::DesenharMomento);

    CriarBotaoConfirma(this)->setGeometry(672, 434, 100, 30);
    CriarBotaoCancela(this)->setGeometry(782, 434, 100, 30);

    // These calls come last because they dereference fields, buttons and the panel, whose pointers
    // have no initial value before the code above sets them.
    CarregarCampos(ctx_.projeto);
    InvalidarResultados();
    AplicarCores();
}

// Colours are applied again at each showing, since the configuration may have changed while the
// dialog was hidden.
void TFarmadura::showEvent(QShowEvent* e) {
    AplicarCores();
    DialogoEntrada::showEvent(e);
}

void TFarmadura::AplicarCores() {
    Pmeio->AplicarCores();
    Pinformacao->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; }")
                                   .arg(CorCss(ctx_.cfg.cores[corFundo]), CorCss(ctx_.cfg.cores[corTextos])));
}

// The requested name is kept in the "figura" property even when no path is found; in that case the
// label is emptied rather than left with the previous picture.
void TFarmadura::MostrarFigura(const QString& nome) {
    Image1->setProperty("figura", nome);
    const QString caminho = CaminhoFigura(ctx_, nome);
    if (caminho.isEmpty())
        Image1->clear();
    else
        Image1->setPixmap(QPixmap::fromImage(LerImagem(caminho)));
}

// Keeps the picture and the angle widgets in step with the chosen form. The angle text is not
// erased when disabled, so switching back to inclined shows it again.
void TFarmadura::AjustarForma(bool inclinado) {
    MostrarFigura(inclinado ? QStringLiteral("icin.bmp") : QStringLiteral("icve.bmp"));
    Linc->setEnabled(inclinado);
    Lsim->setEnabled(inclinado);
    Einc->setEnabled(inclinado);
}

void TFarmadura::EscolherIcamentoVertical() {
    AjustarForma(false);
}
void TFarmadura::EscolherIcamentoInclinado() {
    AjustarForma(true);
}

void TFarmadura::InvalidarResultados() {
    Pinformacao->show();
    Pinformacao->raise();
    Pmeio->Limpar();
    // Um grupo exclusivo não deixa soltar o botão pressionado: solta com a exclusão desligada.
    botoes_->setExclusive(false);
    for (QAbstractButton* b : botoes_->buttons()) {
        b->setChecked(false);
        b->setEnabled(false);
    }
    botoes_->setExclusive(true);
}

// Counterpart of InvalidarResultados. The buttons are enabled before drawing, so the displacement
// button ends up both usable and pressed.
void TFarmadura::HabilitarResultados() {
    Pinformacao->hide();
    for (QAbstractButton* b : botoes_->buttons())
        b->setEnabled(true);
    DesenharDeslocamentos();
}

// Checking the button matters when the call comes from code instead of a click. Exclusivity then
// releases the other three, and since setChecked emits no clicked signal, the slot does not call
// itself.
void TFarmadura::DesenharDeslocamentos() {
    Bdes->setChecked(true);
    Pmeio->MostrarDeslocamentos();
}

void TFarmadura::DesenharEsforcos(TGrandeza g, QToolButton* botao) {
    botao->setChecked(true);
    Pmeio->MostrarEsforcos(g);
}

void TFarmadura::DesenharNormal() {
    DesenharEsforcos(TGrandeza::normal, Bnor);
}
void TFarmadura::DesenharCortante() {
    DesenharEsforcos(TGrandeza::cortante, Bcor);
}
void TFarmadura::DesenharMomento() {
    DesenharEsforcos(TGrandeza::momento, Bmom);
}

void TFarmadura::CarregarCampos(const TProjeto& p) {
    icamentoVertical_->setChecked(!p.icamentoInclinado);
    icamentoInclinado_->setChecked(p.icamentoInclinado);
    Einc->setText(Q(p.alfa));
    EcoefI->setText(Q(p.coefImpacto));
    // An index outside 0 to 3 falls back to the first item: a stored 7 selects "4" instead of
    // leaving the list without a selection.
    Combo1->setCurrentIndex(p.pontosIcamento >= 0 && p.pontosIcamento <= 3 ? p.pontosIcamento : 0);
    Efcj->setText(Q(p.fcj));
    AjustarForma(p.icamentoInclinado);
}

// Works on a copy, so a refused entry leaves projeto_ untouched. The copy receives the trimmed raw
// text, not parsed numbers, leaving the judgement of the format to ValidarIcamento.
bool TFarmadura::Validar() {
    TProjeto p = projeto_;
    p.icamentoInclinado = icamentoInclinado_->isChecked();
    p.alfa = Einc->text().trimmed().toStdString();
    p.fcj = Efcj->text().trimmed().toStdString();
    p.coefImpacto = EcoefI->text().trimmed().toStdString();
    const TValidacao v = ValidarIcamento(p);
    if (v.ok) return true;
    // The field named by the validation chooses where the focus goes; whatever is neither alfa nor
    // fcj leads to the impact coefficient.
    QLineEdit* foco = v.campo == TCampoEntrada::alfa ? Einc : v.campo == TCampoEntrada::fcj ? Efcj : EcoefI;
    return Recusar(QString::fromStdString(v.mensagem), foco);
}

// Must run only after Validar has accepted the fields, because the values from ValorCampo are
// dereferenced without a test. The angle is read just for inclined lifting, so an empty angle does
// no harm in the vertical form.
void TFarmadura::GravarCampos(TProjeto& p) {
    p.icamentoInclinado = icamentoInclinado_->isChecked();
    // Vertical: o ângulo fica como estava ao abrir (p.alfa já é esse texto).
    if (p.icamentoInclinado) p.alfa = FormatarNumero(*ValorCampo(Einc), 0);
    p.coefImpacto = FormatarNumero(*ValorCampo(EcoefI), 2);
    p.fcj = FormatarNumero(*ValorCampo(Efcj), 2);
    p.pontosIcamento = Combo1->currentIndex();
}

} // namespace tervo
