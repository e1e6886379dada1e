/*
 * Builds the design criteria dialog and carries its values between the widgets and a TProjeto,
 * mostly as text. The constructor creates the widgets and then loads the project; from there,
 * clicks on the soil modulus options and on the automatic Ec box change only what the dialog
 * shows. On confirmation Validar tests a copy of the project filled with the texts on screen,
 * rounded the way they will be stored. GravarCampos must run only after that test has passed,
 * since it reads numbers without checking for empty boxes. Two combo boxes are saved by position
 * and two by their text, so changing their items affects loading and saving.
 */
#include "telas/TFcriterio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "calculo/BuscaNorma.h"
#include "calculo/Numero.h"
#include "calculo/Validacao.h"
#include "telas/Campos.h"
#include "telas/Filtros.h"

namespace tervo {

namespace {

// Returns the text exactly as typed, with no rounding, for a value whose extra decimals have to
// survive.
std::string S(const QLineEdit* e) {
    return e->text().toStdString();
}

// Um rótulo, o campo e a unidade numa linha de um grupo. Um rótulo mais largo que a sua
// coluna quebra em duas linhas, centradas na altura do campo, em vez de ficar cortado; a
// unidade ocupa só a largura do seu texto, para não passar da borda do grupo.
QLineEdit* Campo(QWidget* grupo, int x, int y, int larguraRotulo, const QString& rotulo, const char* nome,
                 const QString& unidade = {}, int larguraCampo = 64) {
    auto* r = new QLabel(rotulo, grupo);
    if (r->sizeHint().width() > larguraRotulo) {
        r->setWordWrap(true);
        // Starting 5 above the field and 31 high, the wrapped label is centred at y + 10.5, the
        // same as the 21 high field beside it.
        r->setGeometry(x, y - 5, larguraRotulo - 4, 31);
    } else {
        r->setGeometry(x, y + 2, larguraRotulo, 17);
    }
    auto* e = new QLineEdit(grupo);
    e->setObjectName(QLatin1String(nome));
    // The field starts where the label column ends, not where the label text ends, so fields
    // sharing x and label width line up vertically. For EgamaC the field runs from 186 to 256 and
    // the unit starts at 259, inside a group 300 wide.
    e->setGeometry(x + larguraRotulo, y, larguraCampo, 21);
    FiltrarTeclaDecimal(e);
    if (!unidade.isEmpty()) {
        auto* u = new QLabel(unidade, grupo);
        u->setGeometry(x + larguraRotulo + larguraCampo + 3, y + 2, u->sizeHint().width(), 17);
    }
    return e;
}

// The parent given to the group owns it, and the children placed in it use coordinates relative to
// the group, so moving a group moves its whole content.
QGroupBox* Grupo(QWidget* pai, const QString& titulo, int x, int y, int w, int h) {
    auto* g = new QGroupBox(titulo, pai);
    g->setGeometry(x, y, w, h);
    return g;
}

// Campo vazio ou que não é número (uma vírgula sozinha): tratado como vazio.

} // namespace

TFcriterio::TFcriterio(TContexto& ctx, QWidget* pai)
    : DialogoEntrada(ctx.projeto, ctx.interacao, pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fcriterio"));
    setWindowTitle(QStringLiteral("Critério de Projeto"));
    setFixedSize(633, 637);

    auto* g1 = Grupo(this, QStringLiteral("Comprimento Máximo de Cada Elemento Finito"), 8, 8, 300, 58);
    ScrollBar1 = Criar<QScrollBar>(g1, "ScrollBar1", QRect(10, 26, 206, 18), Qt::Horizontal);
    // The range comes before any value because the bar clamps to it: no element length outside 5
    // to 30 cm can be shown or saved.
    ScrollBar1->setRange(5, 30);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(1);
    ScrollBar1->setValue(10);
    Panel1 = Criar<QLabel>(g1, "Panel1", QRect(224, 24, 66, 22), QStringLiteral("10 cm"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAlignment(Qt::AlignCenter);
    Ecef = new QLineEdit(QStringLiteral("10"), g1);
    Ecef->setObjectName(QStringLiteral("Ecef"));
    Ecef->setVisible(false);
    FiltrarTeclaDecimal(Ecef);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TFcriterio::ScrollBar1Change);

    auto* g2 = Grupo(this, QStringLiteral("Resistência do Solo na Base (Apoio Elástico)"), 8, 72, 300, 128);
    auto* rotuloModulo = new QLabel(QStringLiteral("Módulo de reação do solo recomendado"), g2);
    rotuloModulo->setGeometry(10, 20, 280, 17);
    const char* nomesRadio[] = {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"};
    const QString textosRadio[] = {QStringLiteral("Baixa"), QStringLiteral("Média"), QStringLiteral("Alta"),
                                   QStringLiteral("Definido pelo usuário")};
    QRadioButton* radios[4];
    // The four buttons share g2 as parent, which makes them mutually exclusive in Qt, so checking
    // one clears the others. The array order has to follow the texts, since the members and the
    // click handlers below are tied to it by position.
    for (int k = 0; k < 4; ++k) {
        radios[k] = new QRadioButton(textosRadio[k], g2);
        radios[k]->setObjectName(QLatin1String(nomesRadio[k]));
        radios[k]->setGeometry(10, 40 + 20 * k, 156, 19);
    }
    RadioButton1 = radios[0];
    RadioButton2 = radios[1];
    RadioButton3 = radios[2];
    RadioButton4 = radios[3];
    RadioButton1->setChecked(true);
    auto* rotuloKr = new QLabel(QStringLiteral("k<sub>r</sub> ="), g2);
    rotuloKr->setTextFormat(Qt::RichText);
    rotuloKr->setGeometry(158, 62, 28, 19);
    // Largura de "15,0000" inteiro.
    EapoB = Criar<QLineEdit>(g2, "EapoB", QRect(186, 60, 66, 21));
    FiltrarTeclaDecimal(EapoB);
    auto* unidadeKr = new QLabel(QStringLiteral("MPa/m"), g2);
    unidadeKr->setGeometry(255, 62, unidadeKr->sizeHint().width(), 17);
    // The handlers listen to clicked, not toggled, because setChecked does not emit clicked.
    // Loading a project can therefore select an option without OpcaoModuloClick erasing or
    // replacing the stored modulus.
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { OpcaoModuloClick(TModuloReacao::baixa); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { OpcaoModuloClick(TModuloReacao::media); });
    connect(RadioButton3, &QRadioButton::clicked, this, [this] { OpcaoModuloClick(TModuloReacao::alta); });
    connect(RadioButton4, &QRadioButton::clicked, this, [this] { OpcaoModuloClick(TModuloReacao::usuario); });

    // Os dois rótulos longos ocupam duas linhas e a fórmula fica na linha de baixo da caixa
    // de marcar: na largura da coluna nenhum deles cabe inteiro numa linha só.
    auto* g3 = Grupo(this, QStringLiteral("Dados dos Materiais"), 8, 206, 300, 182);
    // Os campos têm a largura do maior valor que mostram ("26071,59").
    EgamaC = Campo(g3, 10, 20, 176, QStringLiteral("Peso específico do concreto"), "EgamaC",
                   QStringLiteral("kN/m³"), 70);
    Efck = Campo(g3, 10, 50, 176, QStringLiteral("Resistência característica do concreto"), "Efck",
                 QStringLiteral("MPa"), 70);
    Eela = Campo(g3, 10, 84, 176, QStringLiteral("Módulo de Deformação Longitudinal"), "Eela",
                 QStringLiteral("MPa"), 70);
    // The object name differs from the member name here, as it does for Eancoragem_ ("Edit1"); a
    // lookup by object name has to use the quoted one.
    EcAutomatico_ =
        Criar<QCheckBox>(g3, "CheckBox1", QRect(10, 112, 180, 19), QStringLiteral("Calculo automatico  ->"));
    EcAutomatico_->setChecked(true);
    // For fck 30 the formula gives 4760 · 5,4772, about 26071,59 MPa, which is the widest value
    // the field width was chosen for.
    auto* formula = new QLabel(QStringLiteral("Ec = 0,85 · 5600 · √fck"), g3);
    formula->setGeometry(30, 131, 200, 17);
    // Also clicked rather than toggled, so that setChecked during loading does not recalculate or
    // clear the stored Ec.
    connect(EcAutomatico_, &QCheckBox::clicked, this, &TFcriterio::AlternarEcAutomatico);
    EgamaY = Campo(g3, 10, 154, 176, QStringLiteral("Peso específico do aço"), "EgamaY",
                   QStringLiteral("kN/m³"), 70);

    auto* g9 = Grupo(this, QStringLiteral("Consideração Quanto à Fissuração"), 8, 394, 300, 52);
    Edabliu =
        Campo(g9, 10, 22, 156, QStringLiteral("Abertura máxima ( w ) ="), "Edabliu", QStringLiteral("mm"));

    auto* g4 = Grupo(this, QStringLiteral("Coeficiente de Ponderação das Ações"), 316, 8, 309, 112);
    auto* permanentes = new QLabel(QStringLiteral("Ações permanentes"), g4);
    permanentes->setGeometry(10, 20, 140, 17);
    Epp = Campo(g4, 10, 42, 92, QStringLiteral("Peso Próprio ="), "Epp", {}, 52);
    ELUso = Campo(g4, 10, 70, 92, QStringLiteral("Solo ="), "ELUso", {}, 52);
    auto* variaveis = new QLabel(QStringLiteral("Ações variáveis"), g4);
    variaveis->setGeometry(156, 20, 140, 17);
    ELUcm = Campo(g4, 156, 42, 96, QStringLiteral("Carga Móvel ="), "ELUcm", {}, 52);
    ELUag = Campo(g4, 156, 70, 96, QStringLiteral("Água ="), "ELUag", {}, 52);

    auto* g5 = Grupo(this, QStringLiteral("Coeficiente de Ponderação dos Materiais"), 316, 126, 309, 56);
    EcoefC = Campo(g5, 10, 24, 70, QStringLiteral("Concreto"), "EcoefC");
    EcoefA = Campo(g5, 164, 24, 40, QStringLiteral("Aço"), "EcoefA");

    auto* g6 = Grupo(this, QStringLiteral("Dados da Armadura"), 316, 188, 309, 82);
    Ecbr = Campo(g6, 10, 22, 178, QStringLiteral("Cobrimento"), "Ecbr", QStringLiteral("cm"));
    Eancoragem_ =
        Campo(g6, 10, 50, 178, QStringLiteral("Comprimento de ancoragem"), "Edit1", QStringLiteral("cm"));

    auto* g7 = Grupo(this, QStringLiteral("Variação para cálculo das barras:"), 316, 276, 309, 56);
    Eab = Campo(g7, 10, 24, 50, QStringLiteral("Abaixo:"), "Eab", QStringLiteral("%"));
    Eac = Campo(g7, 164, 24, 46, QStringLiteral("Acima:"), "Eac", QStringLiteral("%"));

    // Só a verificação complementar os lê; os padrões dizem de onde vêm nas dicas.
    auto* g8 = Grupo(this, QStringLiteral("Verificação Complementar (NBR 6118)"), 8, 452, 617, 86);
    EpsiCarga = Campo(g8, 10, 22, 126, QStringLiteral("ψ1 da sobrecarga ="), "EpsiCarga", {}, 52);
    EpsiAgua = Campo(g8, 210, 22, 100, QStringLiteral("ψ1 da água ="), "EpsiAgua", {}, 52);
    EdeltaC = Campo(g8, 390, 22, 150, QStringLiteral("Tolerância Δc do cobrimento"), "EdeltaC",
                    QStringLiteral("mm"), 40);
    auto* rotuloFio = new QLabel(QStringLiteral("Superfície do fio das telas"), g8);
    rotuloFio->setGeometry(10, 56, rotuloFio->sizeHint().width(), 17);
    // The label starts at 10 and the combo at 16 plus the label's real width, which leaves a gap
    // of 6 whatever font is in use. The other combos placed after a label follow the same scheme.
    EsuperficieFio =
        Criar<QComboBox>(g8, "EsuperficieFio", QRect(16 + rotuloFio->sizeHint().width(), 53, 110, 22));
    // These item texts are themselves the stored values: CarregarCampos searches for them and
    // GravarCampos writes the current one. Rewording an item would stop older projects from
    // matching it, and reordering would change the fallback, which is index 1.
    EsuperficieFio->addItems(
        {QStringLiteral("nervurado"), QStringLiteral("entalhado"), QStringLiteral("liso")});
    auto* rotuloCaa = new QLabel(QStringLiteral("Classe de agressividade ambiental"), g8);
    rotuloCaa->setGeometry(300, 56, rotuloCaa->sizeHint().width(), 17);
    Ecaa = Criar<QComboBox>(g8, "Ecaa", QRect(306 + rotuloCaa->sizeHint().width(), 53, 64, 22));
    Ecaa->addItems({QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV")});
    EsuperficieFio->setToolTip(QStringLiteral(
        "Superfície do fio das telas soldadas, que dá o coeficiente de aderência η1 na abertura de "
        "fissuras: nervurado 2,25, entalhado 1,4 (padrão), liso 1,0."));
    Ecaa->setToolTip(QStringLiteral("Classe de agressividade ambiental (CAA) da NBR 6118: I a IV; II "
                                    "(padrão) para um canal enterrado."));

    // O passo dos espaçamentos da prancha de armação (o c/ do projeto vai para baixo até ele).
    auto* rotuloPasso = new QLabel(QStringLiteral("Espaçamentos na prancha"), this);
    rotuloPasso->setGeometry(326, 345, rotuloPasso->sizeHint().width(), 17);
    Epasso = Criar<QComboBox>(this, "Epasso", QRect(332 + rotuloPasso->sizeHint().width(), 342, 96, 22));
    // Here the position carries the meaning: index 0 is stored as "1" and index 1 as "0,5". The
    // texts can be reworded, but the order cannot change without changing the load, the validation
    // and the save.
    Epasso->addItems({QStringLiteral("cm inteiros"), QStringLiteral("meio cm")});
    Epasso->setToolTip(
        QStringLiteral("Passo dos espaçamentos das barras na prancha de armação: o espaçamento "
                       "do cálculo é arredondado para baixo a cm inteiros (padrão) ou a meio cm, "
                       "e as barras da peça são contadas inteiras."));
    // O modo do dimensionamento; a espessura máxima, o passo e as classes só valem no modo da
    // NBR 6118, quando nada atende na espessura e na classe do projeto.
    auto* g10 = Grupo(this, QStringLiteral("Dimensionamento"), 8, 544, 617, 86);
    auto* rotuloModo = new QLabel(QStringLiteral("Dimensionamento"), g10);
    rotuloModo->setGeometry(10, 25, rotuloModo->sizeHint().width(), 17);
    Edimensionamento =
        Criar<QComboBox>(g10, "Edimensionamento", QRect(16 + rotuloModo->sizeHint().width(), 22, 230, 22));
    // Also read by position: index 0 is saved as "criterios" and index 1 as "norma".
    Edimensionamento->addItems(
        {QStringLiteral("Critérios do programa"), QStringLiteral("NBR 6118 (todas as verificações)")});
    Edimensionamento->setToolTip(QStringLiteral(
        "Critérios do programa (padrão): as armaduras pelas etapas de sempre, com a verificação "
        "complementar só informada. NBR 6118 (todas as verificações): depois delas, as telas e barras de "
        "menor custo de aço com que todas as linhas da verificação atendem."));
    EespessuraMaxima = Campo(g10, 380, 22, 110, QStringLiteral("Espessura máxima"), "EespessuraMaxima",
                             QStringLiteral("cm"), 52);
    EpassoEspessura =
        Campo(g10, 10, 54, 44, QStringLiteral("Passo"), "EpassoEspessura", QStringLiteral("cm"), 40);
    auto* rotuloClasses = new QLabel(QStringLiteral("Classes de concreto (fck=preço)"), g10);
    rotuloClasses->setGeometry(140, 56, rotuloClasses->sizeHint().width(), 17);
    // The label width is added to the start and taken from the length, so the right edge stays at
    // 146 + 460 = 606, inside the 617 wide group, for any label width.
    EclassesConcreto = Criar<QLineEdit>(
        g10, "EclassesConcreto",
        QRect(146 + rotuloClasses->sizeHint().width(), 54, 460 - rotuloClasses->sizeHint().width(), 21));

    // Both buttons use the free area of the right column, below the spacing combo that ends at 364
    // and above the full-width group that starts at 452.
    CriarBotaoConfirma(this)->setGeometry(410, 380, 100, 30);
    CriarBotaoCancela(this)->setGeometry(520, 380, 100, 30);

    // This has to stay last: the widget pointers have no initial value in the class and the load
    // uses nearly all of them. Being called from the constructor, it runs this class's version
    // even if a derived class overrides it.
    CarregarCampos(ctx_.projeto);
}

// Both the dialog's own flag and the one shared through the context must allow it. The click
// handlers ask here before moving the focus to a box they have just emptied; the warning about a
// missing fck moves it without asking.
bool TFcriterio::PodeFocar() const {
    return focoPermitido && ctx_.focoPermitido == 1;
}

// Runs from the bar's signal and also directly from CarregarCampos, so the label is right even
// when setting the value emits nothing. The saved length is read from the bar, not from these
// texts.
void TFcriterio::ScrollBar1Change(int posicao) {
    Ecef->setText(QString::number(posicao));
    Panel1->setText(QString::number(posicao) + QStringLiteral(" cm"));
}

// The user option unlocks the box and empties it so that a value must be typed; the three presets
// lock it and show their fixed text. Only clicks lead here, never the loading of a project.
void TFcriterio::OpcaoModuloClick(TModuloReacao opcao) {
    if (opcao == TModuloReacao::usuario) {
        // Enabling comes before the focus request, because Qt gives no keyboard focus to a
        // disabled widget.
        EapoB->setEnabled(true);
        EapoB->clear();
        if (PodeFocar()) EapoB->setFocus(Qt::OtherFocusReason);
        return;
    }
    EapoB->setEnabled(false);
    EapoB->setText(Q(TextoModuloReacao(opcao)));
}

// When clicked arrives the box already has its new state, so isChecked tells which mode was just
// chosen. Turning it on calculates Ec from the fck on screen and locks the field; turning it off
// empties and unlocks it for typing.
void TFcriterio::AlternarEcAutomatico() {
    if (EcAutomatico_->isChecked()) {
        // The fck is read once, at the click. Editing it afterwards does not refresh Eela in this
        // dialog, which is why GravarCampos calculates Ec again from the confirmed fck.
        const auto fck = ValorCampo(Efck);
        if (!fck) {
            // A caixa fica marcada e Ec mantém o texto; a confirmação volta a cobrar o fck.
            interacao_.informar(
                this, QStringLiteral("Entre com um valor para a resistência característica do concreto."));
            Efck->setFocus(Qt::OtherFocusReason);
            return;
        }
        Eela->setEnabled(false);
        Eela->setText(Q(EcAutomaticoTexto(*fck)));
        return;
    }
    Eela->setEnabled(true);
    Eela->clear();
    if (PodeFocar()) Eela->setFocus(Qt::OtherFocusReason);
}

// The reverse of the switch in CarregarCampos, with the low modulus as the result when none of the
// other three is checked. Validar and GravarCampos both ask here, so the option tested is the one
// saved.
TModuloReacao TFcriterio::OpcaoModulo() const {
    if (RadioButton2->isChecked()) return TModuloReacao::media;
    if (RadioButton3->isChecked()) return TModuloReacao::alta;
    if (RadioButton4->isChecked()) return TModuloReacao::usuario;
    return TModuloReacao::baixa;
}

// Copies the project's texts to the boxes without reformatting them, and sets the enabled state of
// EapoB and Eela by hand, because their click handlers do not run during loading.
void TFcriterio::CarregarCampos(const TProjeto& p) {
    {
        // Keeps valueChanged from running the slot during the load; the direct call after this
        // block does it once instead. That call is needed in any case, since setting a value equal
        // to the current one, such as 10 over 10, emits no signal.
        const QSignalBlocker bloqueio(ScrollBar1);
        ScrollBar1->setValue(p.compMaxElemento);
    }
    // Uses the bar's value rather than the project's, so the label shows the clamped length: a
    // stored 40 appears as "30 cm", and 30 is what a confirmation would save.
    ScrollBar1Change(ScrollBar1->value());
    switch (p.krOpcao) {
    case TModuloReacao::baixa:
        RadioButton1->setChecked(true);
        break;
    case TModuloReacao::media:
        RadioButton2->setChecked(true);
        break;
    case TModuloReacao::alta:
        RadioButton3->setChecked(true);
        break;
    case TModuloReacao::usuario:
        RadioButton4->setChecked(true);
        break;
    }
    EapoB->setText(Q(p.kr));
    // The stored modulus is shown for the presets too, but it can be edited only with the user
    // option.
    EapoB->setEnabled(p.krOpcao == TModuloReacao::usuario);
    EgamaC->setText(Q(p.gamaC));
    Efck->setText(Q(p.fck));
    EcAutomatico_->setChecked(p.EcAutomatico);
    Eela->setText(Q(p.Ec));
    Eela->setEnabled(!p.EcAutomatico);
    EgamaY->setText(Q(p.gamaAco));
    Epp->setText(Q(p.gPP));
    ELUso->setText(Q(p.gSolo));
    ELUcm->setText(Q(p.gCarga));
    ELUag->setText(Q(p.gAgua));
    EcoefC->setText(Q(p.gamac));
    EcoefA->setText(Q(p.gamas));
    Ecbr->setText(Q(p.cobrimento));
    Eancoragem_->setText(Q(p.ancoragem));
    Eab->setText(Q(p.varAbaixo));
    Eac->setText(Q(p.varAcima));
    Edabliu->setText(Q(p.wmax));
    EpsiCarga->setText(Q(p.normaPsi1Carga));
    EpsiAgua->setText(Q(p.normaPsi1Agua));
    EdeltaC->setText(Q(p.normaDeltaC));
    // Um texto fora da lista (não passa na leitura) deixa a escolha do padrão.
    const int fio = EsuperficieFio->findText(Q(p.normaSuperficieFio));
    // Index 1 is "entalhado"; findText returns -1 when the text is not in the list.
    EsuperficieFio->setCurrentIndex(fio >= 0 ? fio : 1);
    // Anything other than exactly "0,5" selects whole centimetres, and confirming then stores it
    // as "1".
    Epasso->setCurrentIndex(p.desenhoPasso == "0,5" ? 1 : 0);
    const int caa = Ecaa->findText(Q(p.normaCaa));
    Ecaa->setCurrentIndex(caa >= 0 ? caa : 1);
    Edimensionamento->setCurrentIndex(ModoNorma(p) ? 1 : 0);
    EespessuraMaxima->setText(Q(p.espessuraMaxima));
    EpassoEspessura->setText(Q(p.passoEspessura));
    EclassesConcreto->setText(Q(p.classesConcreto));
}

// Tests what is on screen without touching the project: the texts go into a local copy, which is
// dropped on return. The core criteria come first and then the dimensioning texts, and the first
// refusal ends the method with its message and the focus on one box.
bool TFcriterio::Validar() {
    // Cada campo do projeto e a caixa que o mostra: as regras são as do núcleo, sobre os
    // textos de agora; numa falha o foco vai para a caixa do campo.
    struct TLigacao {
        // A pointer to member lets one loop fill any of the project's texts. The campo value is
        // the key by which ValidarCriterio's answer is traced back to the box that should receive
        // the focus.
        std::string TProjeto::*texto;
        TCampoEntrada campo;
        QLineEdit* caixa;
    };
    // A new text field needs a row here besides its lines in CarregarCampos and GravarCampos.
    // Without the row, ValidarCriterio would test the value already in the project instead of the
    // one typed.
    const TLigacao ligacoes[] = {
        {&TProjeto::fck, TCampoEntrada::fck, Efck},
        {&TProjeto::gamaC, TCampoEntrada::gamaC, EgamaC},
        {&TProjeto::gamaAco, TCampoEntrada::gamaAco, EgamaY},
        {&TProjeto::Ec, TCampoEntrada::Ec, Eela},
        {&TProjeto::kr, TCampoEntrada::kr, EapoB},
        {&TProjeto::varAbaixo, TCampoEntrada::varAbaixo, Eab},
        {&TProjeto::varAcima, TCampoEntrada::varAcima, Eac},
        {&TProjeto::gamac, TCampoEntrada::gamac, EcoefC},
        {&TProjeto::gamas, TCampoEntrada::gamas, EcoefA},
        {&TProjeto::gPP, TCampoEntrada::gPP, Epp},
        {&TProjeto::gSolo, TCampoEntrada::gSolo, ELUso},
        {&TProjeto::gCarga, TCampoEntrada::gCarga, ELUcm},
        {&TProjeto::gAgua, TCampoEntrada::gAgua, ELUag},
        {&TProjeto::cobrimento, TCampoEntrada::cobrimento, Ecbr},
        {&TProjeto::ancoragem, TCampoEntrada::ancoragem, Eancoragem_},
        {&TProjeto::wmax, TCampoEntrada::wmax, Edabliu},
        {&TProjeto::normaPsi1Carga, TCampoEntrada::normaPsi1Carga, EpsiCarga},
        {&TProjeto::normaPsi1Agua, TCampoEntrada::normaPsi1Agua, EpsiAgua},
        {&TProjeto::normaDeltaC, TCampoEntrada::normaDeltaC, EdeltaC},
    };
    // Starting from the current project gives the validation the real values of everything this
    // dialog does not edit.
    TProjeto p = projeto_;
    p.EcAutomatico = EcAutomatico_->isChecked();
    p.krOpcao = OpcaoModulo();
    for (const TLigacao& l : ligacoes) {
        // The trimmed text goes in first and stays there if it does not read as a number, so
        // ValidarCriterio gets to judge an empty or malformed entry.
        p.*l.texto = l.caixa->text().trimmed().toStdString();
        // As regras valem sobre o valor que será guardado (2 casas): "0,001" passaria em
        // "maior que zero" e ficaria "0,00", que o leitor de projetos recusa.
        if (l.campo == TCampoEntrada::normaDeltaC) {
            // One decimal place, matching what GravarCampos stores for this field.
            if (const auto valor = LerCampo(p.*l.texto)) p.*l.texto = FormatarCurto(Arredondar(*valor, 1));
        } else if (l.campo != TCampoEntrada::kr && l.campo != TCampoEntrada::wmax) {
            // The soil modulus and the crack width are left out because two decimals would destroy
            // small values: a modulus of 0,0004 would become 0,00 and be judged as zero.
            if (const auto valor = LerCampo(p.*l.texto)) p.*l.texto = FormatarNumero(*valor, 2);
        }
    }
    p.normaSuperficieFio = EsuperficieFio->currentText().toStdString();
    p.normaCaa = Ecaa->currentText().toStdString();
    p.desenhoPasso = Epasso->currentIndex() == 1 ? "0,5" : "1";
    const TValidacao v = ValidarCriterio(p);
    if (!v.ok) {
        // Each campo appears in one row at most, so the first match is the right box. A refusal
        // about something without a row, such as a combo box, falls through to Efck.
        for (const TLigacao& l : ligacoes)
            if (l.campo == v.campo) return Recusar(Q(v.mensagem), l.caixa);
        return Recusar(Q(v.mensagem), Efck);
    }
    // Os critérios do modo pelas regras do arquivo: o que o diálogo aceita o leitor lê de volta.
    if (!EspessuraMaximaValida(EspessuraMaximaTexto()))
        return Recusar(
            QStringLiteral("A espessura máxima deve ficar vazia (sem busca da espessura) ou ir de 15 "
                           "a 200 cm."),
            EespessuraMaxima);
    // This and the neighbouring checks run in both dimensioning modes, so a bad text is refused
    // even while the program's own criteria are selected.
    if (!PassoEspessuraValido(PassoEspessuraTexto()))
        return Recusar(QStringLiteral("O passo da espessura deve ir de 1 a 50 cm."), EpassoEspessura);
    // The text length is checked separately from the format; an empty message means it was
    // accepted.
    if (const QString m =
            ConferirTamanhoTexto(QStringLiteral("Classes de concreto"), EclassesConcreto->text());
        !m.isEmpty())
        return Recusar(m, EclassesConcreto);
    // Pairs are split by semicolons because the comma is the decimal mark: "35=185,00;40=200,00"
    // gives fck 35 a price of 185,00 and fck 40 a price of 200,00.
    if (!ClassesConcretoValidas(EclassesConcreto->text().trimmed().toStdString()))
        return Recusar(QStringLiteral("As classes de concreto devem ser fck=preço separadas por \";\", por "
                                      "exemplo 35=185,00;40=200,00 (ou ficar vazias)."),
                       EclassesConcreto);
    return true;
}

// Os textos como o arquivo os guarda e o leitor os confere: nada arredondado sem aviso.
std::string TFcriterio::EspessuraMaximaTexto() const {
    // Validar and GravarCampos both take the text from here, so the one tested is the one stored;
    // " 40 " becomes "40" in both.
    return EespessuraMaxima->text().trimmed().toStdString();
}

std::string TFcriterio::PassoEspessuraTexto() const {
    return EpassoEspessura->text().trimmed().toStdString();
}

// Requires a successful Validar on the same texts, since the values are dereferenced without a
// test and an empty box has none. Only the fields edited here are written; the rest of p stays as
// it was.
void TFcriterio::GravarCampos(TProjeto& p) {
    // Rounds to two places as Validar did, so the stored text is the one that passed: "25" is
    // saved as "25,00".
    auto com2 = [](const QLineEdit* e) { return FormatarNumero(*ValorCampo(e), 2); };
    p.compMaxElemento = ScrollBar1->value();
    p.krOpcao = OpcaoModulo();
    if (p.krOpcao == TModuloReacao::usuario) {
        // Um módulo nulo deixaria a base sem apoio: o menor valor gravado é 0,0001.
        p.kr = NormalizarModuloReacao(*ValorCampo(EapoB));
    } else {
        // Taken from the option and not from the box, so the stored text and the chosen preset
        // cannot disagree.
        p.kr = TextoModuloReacao(p.krOpcao);
    }
    // Rounded before use, so Ec is derived from the fck that is stored: a typed 25,004 is saved as
    // 25,00 and Ec is calculated for 25.
    const double fck = Arredondar(*ValorCampo(Efck), 2);
    p.fck = FormatarNumero(fck, 2);
    p.gamaC = com2(EgamaC);
    p.gamaAco = com2(EgamaY);
    p.EcAutomatico = EcAutomatico_->isChecked();
    // O Ec automático segue sempre o fck confirmado.
    p.Ec = p.EcAutomatico ? EcAutomaticoTexto(fck) : com2(Eela);
    p.varAbaixo = com2(Eab);
    p.varAcima = com2(Eac);
    p.gamac = com2(EcoefC);
    p.gamas = com2(EcoefA);
    p.gPP = com2(Epp);
    p.gSolo = com2(ELUso);
    p.gCarga = com2(ELUcm);
    p.gAgua = com2(ELUag);
    p.cobrimento = com2(Ecbr);
    p.ancoragem = com2(Eancoragem_);
    // Kept as typed, as in Validar: two decimals would turn a width of 0,125 into another value.
    p.wmax = S(Edabliu);
    p.normaPsi1Carga = com2(EpsiCarga);
    p.normaPsi1Agua = com2(EpsiAgua);
    p.normaDeltaC = FormatarCurto(Arredondar(*ValorCampo(EdeltaC), 1));
    p.normaSuperficieFio = EsuperficieFio->currentText().toStdString();
    p.normaCaa = Ecaa->currentText().toStdString();
    // The same mapping as in Validar and the reverse of the one in CarregarCampos; the three have
    // to change together.
    p.desenhoPasso = Epasso->currentIndex() == 1 ? "0,5" : "1";
    p.modo = Edimensionamento->currentIndex() == 1 ? "norma" : "criterios";
    p.espessuraMaxima = EspessuraMaximaTexto();
    p.passoEspessura = PassoEspessuraTexto();
    p.classesConcreto = EclassesConcreto->text().trimmed().toStdString();
}

} // namespace tervo
