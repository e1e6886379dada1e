/*
 * Edits a working copy of the drawing colours through eleven clickable squares. A left click
 * reaches eventFilter, which finds the slot and calls EscolherCor; the picked colour then goes
 * through CorDoQuadro into MostrarCores, which replaces the copy and repaints the squares. The
 * shared configuration changes only in GravarCampos, so a colour picked or reset with the default
 * button stays inside the dialog until then.
 */
#include "telas/TFcores.h"
#include "pintura/Renderizador.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace tervo {

namespace {

// slot is the index in TCores and in quadro_, from 1 to 11, and is independent of the row: the
// third row edits slot 4 and the tenth edits slot 3.
struct TRotuloCor {
    int slot;
    const char* rotulo;
};

// Ordem em que os quadros aparecem no diálogo.
const TRotuloCor quadros[11] = {
    {1, "Fundo da Tela"},
    {2, "Seção Transversal"},
    {4, "Elementos Finitos"},
    {5, "Apoio Elástico"},
    {7, "Textos e cotas"},
    {8, "Sombra da Seção"},
    {9, "Solo"},
    {10, "Água"},
    {6, "Deslocamentos e esforços (Içamento)"},
    {3, "Deslocamentos e esforços (Combinação 1)"},
    {11, "Deslocamentos e esforços (Combinação 2)"},
};

} // namespace

// Only exact white is moved, to (254, 254, 254); (255, 255, 254) passes unchanged. Transparency is
// dropped.
TCor CorDoQuadro(const QColor& escolhida) {
    const int r = escolhida.red(), g = escolhida.green(), b = escolhida.blue();
    if (r == 255 && g == 255 && b == 255) return CorRGB(254, 254, 254);
    return CorRGB(r, g, b);
}

TFcores::TFcores(TContexto& ctx, QWidget* pai) : DialogoEntrada(ctx.projeto, ctx.interacao, pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fcores"));
    setWindowTitle(QStringLiteral("Configurações de Cores"));
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(10);
    int linha = 0;
    for (const TRotuloCor& q : quadros) {
        auto* p = new QFrame(this);
        p->setObjectName(QStringLiteral("P%1").arg(q.slot));
        p->setFixedSize(25, 25);
        p->setFrameShape(QFrame::Box);
        // Without this the frame would not paint the palette colour that MostrarCores sets.
        p->setAutoFillBackground(true);
        p->setCursor(Qt::PointingHandCursor);
        // QFrame has no clicked signal, so clicks are caught by the filter.
        p->installEventFilter(this);
        quadro_[static_cast<size_t>(q.slot)] = p;
        grade->addWidget(p, linha, 0);
        grade->addWidget(new QLabel(QString::fromUtf8(q.rotulo), this), linha, 1);
        ++linha;
    }

    auto* padrao = new QPushButton(QStringLiteral("Default"), this);
    padrao->setObjectName(QStringLiteral("Button2"));
    padrao->setAutoDefault(false);
    connect(padrao, &QPushButton::clicked, this, [this] { MostrarCores(CoresPadrao()); });

    DisporComBotoes(grade, padrao);
    MostrarCores(ctx_.cfg.cores);
}

void TFcores::MostrarCores(const TCores& cores) {
    // The copy and the squares change together here, so the colour on screen is the one
    // GravarCampos will store.
    cores_ = cores;
    for (int s = 1; s <= 11; ++s) {
        QFrame* p = quadro_[static_cast<size_t>(s)];
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, ParaQColor(cores_[static_cast<size_t>(s)]));
        p->setPalette(pal);
    }
}

void TFcores::EscolherCor(int slot) {
    const QColor inicial =
        ultimaEscolhida_.isValid() ? ultimaEscolhida_ : ParaQColor(cores_[static_cast<size_t>(slot)]);
    const std::optional<QColor> cor = interacao_.escolherCor(this, inicial);
    // A cancelled picker leaves both the colours and the remembered choice as they were.
    if (!cor || !cor->isValid()) return;
    // The raw choice is kept: after picking white the picker reopens on 255, while the square
    // holds 254.
    ultimaEscolhida_ = *cor;
    TCores novas = cores_;
    novas[static_cast<size_t>(slot)] = CorDoQuadro(*cor);
    MostrarCores(novas);
}

bool TFcores::eventFilter(QObject* obj, QEvent* e) {
    // The type is tested first because the cast to QMouseEvent is valid only for mouse events.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        for (int s = 1; s <= 11; ++s)
            if (obj == quadro_[static_cast<size_t>(s)]) {
                EscolherCor(s);
                return true;
            }
    }
    return DialogoEntrada::eventFilter(obj, e);
}

void TFcores::GravarCampos(TProjeto&) {
    bool mudou = false;
    for (int s = 1; s <= 11; ++s)
        mudou = mudou || cores_[static_cast<size_t>(s)] != ctx_.cfg.cores[static_cast<size_t>(s)];
    if (!mudou) return;
    // The configuration is updated before the signal, so a receiver that reads it finds the new
    // colours.
    ctx_.cfg.cores = cores_;
    emit coresAlteradas();
}

} // namespace tervo
