/*
 * Chooses the backfill soil from the configured list and sets whether the fill is level or sloped.
 * A choice runs through SelecionarSolo, which shows the soil's values in read-only fields; the
 * project receives them only in GravarCampos, after Validar has checked the slope against the
 * friction angle. Adding and removing soils, in contrast, changes ctx_.cfg.solos at once. For that
 * reason aoMostrar keeps copies of the list and the project, and aoFechar puts them back when the
 * dialog is not confirmed.
 */
#include "telas/TFinstalacao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "calculo/Numero.h"
#include "calculo/Validacao.h"
#include "relatorio/LeituraArquivo.h"
#include "telas/Campos.h"
#include "telas/Filtros.h"
#include "telas/TFadicionaterreno.h"

namespace tervo {

namespace {

// Builds a display row whose edit stays disabled, since its value comes from the chosen soil. The
// label takes rich text for the subscripts, and an empty unit, as for ka and ko, creates no unit
// label.
QLineEdit* CampoExibicao(QWidget* grupo, int y, const QString& rotulo, const char* nome,
                         const QString& unidade) {
    auto* r = new QLabel(rotulo, grupo);
    r->setTextFormat(Qt::RichText);
    r->setGeometry(12, y + 2, 150, 17);
    auto* e = new QLineEdit(grupo);
    e->setObjectName(QLatin1String(nome));
    e->setGeometry(164, y, 70, 21);
    e->setEnabled(false);
    if (!unidade.isEmpty()) {
        auto* u = new QLabel(unidade, grupo);
        u->setGeometry(240, y + 2, 50, 17);
    }
    return e;
}

} // namespace

TFinstalacao::TFinstalacao(TContexto& ctx, QWidget* pai)
    : DialogoEntrada(ctx.projeto, ctx.interacao, pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Finstalacao"));
    setWindowTitle(QStringLiteral("Solo"));
    setFixedSize(600, 330);

    auto* gSolo = new QGroupBox(QStringLiteral("Especificação do Solo de Aterro"), this);
    gSolo->setGeometry(8, 8, 300, 186);
    Combo1 = Criar<QComboBox>(gSolo, "Combo1", QRect(12, 24, 222, 23));
    SpeedButton2 = new QToolButton(gSolo);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("A"));
    SpeedButton2->setToolTip(QStringLiteral("Adicionar Solo de Aterro"));
    SpeedButton2->setGeometry(240, 24, 23, 23);
    SpeedButton3 = new QToolButton(gSolo);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setText(QStringLiteral("R"));
    SpeedButton3->setToolTip(QStringLiteral("Remover Solo de Aterro"));
    SpeedButton3->setGeometry(266, 24, 23, 23);
    EgamaS = CampoExibicao(gSolo, 58, QStringLiteral("Peso específico (γ<sub>s</sub>) ="), "EgamaS",
                           QStringLiteral("kN/m³"));
    Efi = CampoExibicao(gSolo, 88, QStringLiteral("Ângulo de atrito (φ) ="), "Efi", QStringLiteral("graus"));
    Eka = CampoExibicao(gSolo, 118, QStringLiteral("k<sub>a</sub> ="), "Eka", {});
    Eko = CampoExibicao(gSolo, 148, QStringLiteral("k<sub>o</sub> ="), "Eko", {});

    auto* gTerra = new QGroupBox(QStringLiteral("Tipo de Terraplenagem"), this);
    gTerra->setGeometry(8, 200, 300, 80);
    aterroHorizontal_ =
        Criar<QRadioButton>(gTerra, "Radio1", QRect(12, 22, 110, 19), QStringLiteral("Horizontal"));
    aterroInclinado_ =
        Criar<QRadioButton>(gTerra, "Radio2", QRect(12, 48, 110, 19), QStringLiteral("Inclinado"));
    Linc = Criar<QLabel>(gTerra, "Linc", QRect(140, 50, 24, 17), QStringLiteral("i ="));
    Einc = Criar<QLineEdit>(gTerra, "Einc", QRect(166, 48, 60, 21));
    FiltrarTeclaInteira(Einc);
    auto* graus = new QLabel(QStringLiteral("graus"), gTerra);
    graus->setGeometry(232, 50, 50, 17);

    Image1 = CriarGrupoFigura(this, QStringLiteral("Figura do aterro em corte"), QRect(316, 8, 276, 272));

    CriarBotaoConfirma(this)->setGeometry(380, 290, 100, 30);
    CriarBotaoCancela(this)->setGeometry(490, 290, 100, 30);

    // As a child of this dialog it is destroyed along with it, and one instance serves each click
    // on the add button.
    adicionar_ = new TFadicionaterreno(ctx_, this);
    connect(adicionar_, &TFadicionaterreno::soloAdicionado, this, &TFinstalacao::SoloAdicionado);

    // The activated signal comes only from a choice by the user, so setCurrentIndex does not call
    // back here. Combo positions start at 0 and SelecionarSolo counts from 1: the first item,
    // position 0, becomes soil 1.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this,
            [this](int pos) { SelecionarSolo(pos + 1); });
    connect(aterroHorizontal_, &QRadioButton::clicked, this, &TFinstalacao::EscolherAterroHorizontal);
    connect(aterroInclinado_, &QRadioButton::clicked, this, &TFinstalacao::EscolherAterroInclinado);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFinstalacao::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFinstalacao::SpeedButton3Click);

    // Runs once the widgets exist, since it writes to nearly all of them; from a constructor it
    // resolves to this class's own version.
    CarregarCampos(ctx_.projeto);
}

bool TFinstalacao::PodeFocar() const {
    return focoPermitido && ctx_.focoPermitido == 1;
}

// The name is recorded even when the picture file cannot be found, and the old picture is then
// removed.
void TFinstalacao::MostrarFigura(const QString& nome) {
    // Sem o arquivo a figura fica vazia; o nome fica registrado para quem consulta.
    Image1->setProperty("figura", nome);
    const QString caminho = CaminhoFigura(ctx_, nome);
    if (caminho.isEmpty())
        Image1->clear();
    else
        Image1->setPixmap(QPixmap::fromImage(LerImagem(caminho)));
}

void TFinstalacao::PreencherSolos() {
    // Emptying and refilling the combo changes its current index, and the blocker keeps those
    // passing changes from being signalled. Qt leaves the first item current after the refill, so
    // the callers in this class select the wanted soil afterwards.
    const QSignalBlocker bloqueio(Combo1);
    Combo1->clear();
    for (const TSolo& s : ctx_.cfg.solos)
        Combo1->addItem(Q(s.nome));
}

void TFinstalacao::SelecionarSolo(int n) {
    // A number outside 1 to the list size is ignored, and the fields keep what they show.
    if (n < 1 || n > static_cast<int>(ctx_.cfg.solos.size())) return;
    // The core function writes into a project, so it gets a temporary one, from which the four
    // texts are copied to the screen. The tervo:: prefix is needed because this method's name
    // hides the free function.
    TProjeto temp;
    tervo::SelecionarSolo(temp, ctx_.cfg.solos, n);
    const QSignalBlocker bloqueio(Combo1);
    Combo1->setCurrentIndex(n - 1);
    EgamaS->setText(Q(temp.gamaS));
    Efi->setText(Q(temp.fi));
    Eka->setText(Q(temp.ka));
    Eko->setText(Q(temp.ko));
}

// The typed slope stays in the disabled field, so going back to the sloped option shows it again.
void TFinstalacao::EscolherAterroHorizontal() {
    MostrarFigura(QStringLiteral("soho.bmp"));
    Linc->setEnabled(false);
    Einc->setEnabled(false);
}

void TFinstalacao::EscolherAterroInclinado() {
    MostrarFigura(QStringLiteral("soin.bmp"));
    Linc->setEnabled(true);
    Einc->setEnabled(true);
    if (PodeFocar()) Einc->setFocus(Qt::OtherFocusReason);
}

void TFinstalacao::SpeedButton2Click() {
    // Aberto sem bloquear: a resposta vem pelo sinal soloAdicionado.
    adicionar_->open();
}

void TFinstalacao::SoloAdicionado() {
    PreencherSolos();
    // Relies on the new soil being at the end of the list: with 4 soils after the addition, number
    // 4 selects combo position 3.
    SelecionarSolo(static_cast<int>(ctx_.cfg.solos.size()));
}

void TFinstalacao::SpeedButton3Click() {
    const int pos = Combo1->currentIndex();
    // Position 0 is the default soil and cannot be removed. Position -1, when nothing is selected,
    // also stops here, so the indexing below gets a valid position.
    if (pos <= 0) {
        interacao_.informar(this, QStringLiteral("Não é permitido excluir o \"Solo Padrão\"!"));
        return;
    }
    auto& solos = ctx_.cfg.solos;
    const QString pergunta = QStringLiteral("Deseja remover o solo \"") +
                             Q(solos[static_cast<size_t>(pos)].nome) + QStringLiteral("\"?");
    if (!interacao_.perguntar(this, pergunta)) return;
    solos.erase(solos.begin() + pos);

    // O projeto só muda na confirmação, com o solo que o diálogo mostrar então (o anterior
    // ao removido, se ninguém escolher outro); Cancela devolve a lista inteira. A posição
    // da abertura acompanha a lista, para que a confirmação não veja como troca de solo o
    // mesmo solo uma posição acima. Se o removido era o do projeto, ela fica apontando
    // para outro solo e a confirmação vê a troca.
    if (aoAbrir_.solo > pos) --aoAbrir_.solo;
    PreencherSolos();
    // Now read as a count from 1, pos means position pos - 1. Removing position 2 selects position
    // 1, and as pos is at least 1 here, there is a soil to select.
    SelecionarSolo(pos);
}

// Takes the copies at opening, before the soils can be edited, so that Cancel returns to this
// moment.
void TFinstalacao::aoMostrar() {
    solosAoAbrir_ = ctx_.cfg.solos;
    projetoAoAbrir_ = projeto_;
    DialogoEntrada::aoMostrar();
}

bool TFinstalacao::aoFechar(bool confirmou) {
    if (!confirmou) {
        ctx_.cfg.solos = solosAoAbrir_;
        // SpeedButton3Click may have lowered aoAbrir_.solo to follow the shortened list. With the
        // full list back, the old position is the right one again.
        aoAbrir_ = projetoAoAbrir_;
        projeto_ = projetoAoAbrir_;
    }
    return DialogoEntrada::aoFechar(confirmou);
}

void TFinstalacao::CarregarCampos(const TProjeto& p) {
    PreencherSolos();
    {
        const QSignalBlocker bloqueio(Combo1);
        // A stored position that is no longer in the list shows no selection instead of another
        // soil's name.
        Combo1->setCurrentIndex(p.solo >= 0 && p.solo < Combo1->count() ? p.solo : -1);
    }
    // These texts come from the project, not from the list, so they show what the project holds
    // even if the soil in the list differs or is gone.
    EgamaS->setText(Q(p.gamaS));
    Efi->setText(Q(p.fi));
    Eka->setText(Q(p.ka));
    Eko->setText(Q(p.ko));
    aterroHorizontal_->setChecked(!p.terraplenagemInclinada);
    aterroInclinado_->setChecked(p.terraplenagemInclinada);
    Einc->setText(Q(p.i));
    const bool inclinado = p.terraplenagemInclinada;
    Linc->setEnabled(inclinado);
    Einc->setEnabled(inclinado);
    MostrarFigura(inclinado ? QStringLiteral("soin.bmp") : QStringLiteral("soho.bmp"));
}

bool TFinstalacao::Validar() {
    // A regra dos veículos olha a opção confirmada no diálogo de sobrecarga; o teto é o
    // ângulo de atrito do solo escolhido agora.
    TProjeto p = projeto_;
    p.terraplenagemInclinada = aterroInclinado_->isChecked();
    p.i = Einc->text().trimmed().toStdString();
    p.fi = Efi->text().trimmed().toStdString();
    const TValidacao v = ValidarAterro(p, ctx_.projeto.tipoSobrecarga);
    // Recusar is called only on failure, with the slope field as the one to correct.
    return v.ok || Recusar(QString::fromStdString(v.mensagem), Einc);
}

void TFinstalacao::GravarCampos(TProjeto& p) {
    const int pos = Combo1->currentIndex();
    // Without a valid selection the project keeps its soil position and name, while the values
    // shown on screen are still written below.
    if (pos >= 0 && pos < static_cast<int>(ctx_.cfg.solos.size())) {
        p.solo = pos;
        p.nomeSolo = ctx_.cfg.solos[static_cast<size_t>(pos)].nome;
    }
    p.gamaS = EgamaS->text().toStdString();
    p.fi = Efi->text().toStdString();
    p.ka = Eka->text().toStdString();
    p.ko = Eko->text().toStdString();
    p.terraplenagemInclinada = aterroInclinado_->isChecked();
    // The dereference depends on Validar having accepted the slope. A text such as "10" is stored
    // again without decimals.
    if (p.terraplenagemInclinada) p.i = FormatarNumero(*LerCampo(Einc->text().trimmed().toStdString()), 0);
    // Horizontal: a inclinação fica como estava ao abrir (aoAbrir_.i == p.i).
}

} // namespace tervo
