/*
 * Shows one diagram at a time, either displacements on a full-size image or forces on three images
 * for the left wall, base and right wall, and reports the values under the mouse. The Mostrar
 * methods give the images functions that build a drawing for a given size, then record the choice
 * in atual_, which the case selector and the mouse readout consult. casos() decides which load
 * cases are used by diagrams, legend and readout alike. Changes of colour or model go through
 * Redesenhar, while a change of cases needs the Mostrar method to run again.
 */
#include "telas/PainelDiagramas.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <memory>
#include <optional>

#include "calculo/Numero.h"
#include "pintura/Renderizador.h"
#include "telas/Imagem.h"

namespace tervo {

namespace {

constexpr int larguraTitulo = 120, alturaTitulo = 20, topoTitulo = 8;

// The image is a child of the frame and fills it, so showing or hiding the frame does the same to
// the image. The new image is handed back through the reference parameter.
QFrame* CriarPainelBarra(QWidget* pai, const char* nomePainel, const char* nomeImagem, int largura,
                         int altura, TImagem*& imagem) {
    auto* painel = new QFrame(pai);
    painel->setObjectName(QString::fromLatin1(nomePainel));
    painel->setFrameShape(QFrame::NoFrame);
    painel->setFixedSize(largura, altura);
    imagem = new TImagem(painel);
    imagem->setObjectName(QString::fromLatin1(nomeImagem));
    imagem->setGeometry(0, 0, largura, altura);
    painel->hide();
    return painel;
}

} // namespace

TPainelDiagramas::TPainelDiagramas(TContexto& ctx, TJanelaDiagramas janela, QWidget* pai)
    : QFrame(pai), ctx_(ctx), janela_(janela) {
    setObjectName(QStringLiteral("Pmeio"));
    setFrameShape(QFrame::NoFrame);

    // Image3 primeiro: os painéis das barras e o título ficam por cima dela.
    image3_ = new TImagem(this);
    image3_->setObjectName(QStringLiteral("Image3"));

    pe_ = CriarPainelBarra(this, "Pe", "ime", 100, 240, ime_);
    pb_ = CriarPainelBarra(this, "Pb", "Imb", 240, 100, imb_);
    pd_ = CriarPainelBarra(this, "Pd", "Imd", 100, 240, imd_);

    legenda_ = new TImagem(this);
    legenda_->setObjectName(QStringLiteral("Legenda"));

    // O valor sob o mouse vai para a barra de estado.
    for (TImagem* i : {image3_, ime_, imb_, imd_}) {
        // Without tracking, Qt sends move events only while a button is pressed. The legend is
        // left out because it has no values to report.
        i->setMouseTracking(true);
        i->installEventFilter(this);
    }
    for (TImagem* i : {image3_, ime_, imb_, imd_, legenda_})
        connect(i, &TImagem::exportarPedido, this, &TPainelDiagramas::exportarPedido);

    titulo_ = new QLabel(this);
    titulo_->setObjectName(QStringLiteral("PTitulo"));
    titulo_->setAlignment(Qt::AlignCenter);
    titulo_->setFont(FonteDesenho(tamanhoTextoDesenho, true));
    titulo_->resize(larguraTitulo, alturaTitulo);

    marca_ = new QLabel(this);
    marca_->setObjectName(QStringLiteral("PMarca"));
    marca_->setAlignment(Qt::AlignCenter);
    marca_->setFont(FonteDesenho(tamanhoTextoDesenho, true));
    marca_->setStyleSheet(QStringLiteral("color: #c00000;"));
    marca_->hide();

    // Os esforços são por metro de canal: com peças de 1,50 m, 60 kN.m não é a peça inteira.
    porMetro_ = new QLabel(QStringLiteral("Valores por metro de canal"), this);
    porMetro_->setObjectName(QStringLiteral("PPorMetro"));
    porMetro_->setFont(FonteDesenho(tamanhoTextoDesenho, false));
    porMetro_->adjustSize();
    porMetro_->hide();

    // Na janela principal, a escolha entre os casos em serviço e o içamento (cada um na sua
    // escala: desenhados juntos, o içamento pareceria do tamanho das combinações).
    if (janela_ == TJanelaDiagramas::principal) {
        // These widgets and actions are created for the main window only, so code that also runs
        // in other windows must test the pointers first.
        escolha_ = new QWidget(this);
        escolha_->setObjectName(QStringLiteral("PCasos"));
        auto* linha = new QHBoxLayout(escolha_);
        linha->setContentsMargins(0, 0, 0, 0);
        botaoCombinacoes_ = new QRadioButton(QStringLiteral("Combinações"), escolha_);
        botaoCombinacoes_->setObjectName(QStringLiteral("RCombinacoes"));
        botaoIcamento_ = new QRadioButton(QString::fromStdString(NomeDoCaso(1)), escolha_);
        botaoIcamento_->setObjectName(QStringLiteral("RIcamento"));
        botaoCombinacoes_->setChecked(true);
        auto* grupo = new QButtonGroup(escolha_);
        grupo->addButton(botaoCombinacoes_);
        grupo->addButton(botaoIcamento_);
        linha->addWidget(botaoCombinacoes_);
        linha->addWidget(botaoIcamento_);
        escolha_->adjustSize();
        escolha_->hide();
        // Listening to one button is enough: the pair is exclusive, so choosing either one toggles
        // this one, and each switch arrives as a single call.
        connect(botaoIcamento_, &QRadioButton::toggled, this,
                [this](bool marcado) { MostrarIcamento(marcado); });

        grupoAcoes_ = new QActionGroup(this);
        grupoAcoes_->setExclusive(true);
        acaoCombinacoes_ = grupoAcoes_->addAction(QStringLiteral("Combinações"));
        acaoCombinacoes_->setObjectName(QStringLiteral("Tcomb1"));
        acaoIcamento_ = grupoAcoes_->addAction(QString::fromStdString(NomeDoCaso(1)));
        acaoIcamento_->setObjectName(QStringLiteral("Tica1"));
        for (QAction* a : {acaoCombinacoes_, acaoIcamento_})
            a->setCheckable(true);
        acaoCombinacoes_->setStatusTip(QStringLiteral("Diagramas dos casos em serviço"));
        acaoIcamento_->setStatusTip(QStringLiteral("Diagramas do caso de içamento, na sua própria escala"));
        acaoCombinacoes_->setChecked(true);
        connect(acaoIcamento_, &QAction::toggled, this, [this](bool marcado) { MostrarIcamento(marcado); });
        AtualizarEscolha();
    }

    // Both calls use the frames, labels and legend created above, so they must stay at the end of
    // the constructor.
    AplicarCores();
    AjustarLayout();
}

// icamento_ matters only in the main window; any other window gets the lifting cases whatever its
// value.
std::vector<int> TPainelDiagramas::casos() const {
    return janela_ == TJanelaDiagramas::principal && !icamento_ ? CasosEmServico(ctx_.modelo)
                                                                : CasosIcamento();
}

QList<QAction*> TPainelDiagramas::acoesCasos() const {
    if (!acaoCombinacoes_) return {};
    return {acaoCombinacoes_, acaoIcamento_};
}

void TPainelDiagramas::MostrarIcamento(bool icamento) {
    // The buttons and actions used below do not exist in other windows.
    if (janela_ != TJanelaDiagramas::principal) return;
    const bool mudou = icamento != icamento_;
    // Set before anything is redrawn, because casos() reads it.
    icamento_ = icamento;
    // Os botões e os itens de menu dizem a mesma coisa (sem voltar a chamar esta).
    for (QObject* o :
         std::initializer_list<QObject*>{botaoCombinacoes_, botaoIcamento_, acaoCombinacoes_, acaoIcamento_})
        o->blockSignals(true);
    botaoIcamento_->setChecked(icamento);
    botaoCombinacoes_->setChecked(!icamento);
    acaoIcamento_->setChecked(icamento);
    acaoCombinacoes_->setChecked(!icamento);
    for (QObject* o :
         std::initializer_list<QObject*>{botaoCombinacoes_, botaoIcamento_, acaoCombinacoes_, acaoIcamento_})
        o->blockSignals(false);
    // The controls are brought into line even when the state is the same, but the diagram is
    // rebuilt only on a real change.
    if (!mudou) return;
    // The drawing functions hold a copy of the case list, so asking the images to redraw would
    // repeat the old cases. Running the Mostrar method again gives them a new list.
    switch (atual_) {
    case TDiagramaAtual::nenhum:
        break;
    case TDiagramaAtual::deslocamentos:
        MostrarDeslocamentos();
        break;
    case TDiagramaAtual::normal:
        MostrarEsforcos(TGrandeza::normal);
        break;
    case TDiagramaAtual::cortante:
        MostrarEsforcos(TGrandeza::cortante);
        break;
    case TDiagramaAtual::momento:
        MostrarEsforcos(TGrandeza::momento);
        break;
    }
}

void TPainelDiagramas::AtualizarEscolha() {
    if (!escolha_) return;
    const bool comDiagrama = atual_ != TDiagramaAtual::nenhum;
    escolha_->setVisible(comDiagrama);
    escolha_->raise();
    for (QAction* a : {acaoCombinacoes_, acaoIcamento_})
        a->setEnabled(comDiagrama);
}

// The walls and base take 100 + 240 + 100 = 440 pixels, and the spare width is split into four
// equal gaps. At a width of 640 each gap is 50; at 400 it would be -10 and becomes 0. The upper
// limit stops the images from widening without end.
int TPainelDiagramas::folgaAtual() const {
    const int a = Pixel((width() - 440) / 4.0);
    return std::clamp(a, 0, folgaParede);
}

// Same idea vertically, with the 240-pixel wall height: a panel 340 high leaves 50 above and
// below, before the limit is applied.
int TPainelDiagramas::folgaBaseAtual() const {
    const int b = Pixel((height() - 240) / 2.0);
    return std::clamp(b, 0, folgaBase);
}

// The factor follows the window, not icamento_; the chosen cases reach the drawing separately,
// through casos().
double TPainelDiagramas::escalaDeslocamento() const {
    return janela_ == TJanelaDiagramas::principal ? escalaDeslocamentoPrincipal : escalaDeslocamentoIcamento;
}

double TPainelDiagramas::escalaEsforco() const {
    return janela_ == TJanelaDiagramas::principal ? escalaEsforcoPrincipal : escalaEsforcoIcamento;
}

void TPainelDiagramas::AplicarCores() {
    QPalette p = palette();
    p.setColor(QPalette::Window, ParaQColor(ctx_.cfg.cores[corFundo]));
    setPalette(p);
    // A plain widget does not paint its palette's window colour by itself; this flag makes Qt fill
    // the background with it.
    setAutoFillBackground(true);
    for (QFrame* f : {pe_, pb_, pd_}) {
        QPalette pf = f->palette();
        pf.setColor(QPalette::Window, ParaQColor(ctx_.cfg.cores[corFundo]));
        f->setPalette(pf);
        f->setAutoFillBackground(true);
    }
    QPalette pt = titulo_->palette();
    pt.setColor(QPalette::WindowText, ParaQColor(ctx_.cfg.cores[corTextos]));
    titulo_->setPalette(pt);
    update();
}

void TPainelDiagramas::DefinirTitulo(const QString& texto) {
    // An empty title hides the mark but keeps its text, so the mark comes back with the next
    // diagram.
    titulo_->setText(texto);
    titulo_->raise();
    // A marca acompanha o título: sem diagrama à vista, nada a marcar.
    marca_->setVisible(!texto.isEmpty() && !marca_->text().isEmpty());
    marca_->raise();
}

void TPainelDiagramas::DefinirMarca(const QString& marca) {
    marca_->setText(marca);
    // The label must have its new width before the layout runs, since the mark is centred by that
    // width.
    marca_->adjustSize();
    AjustarLayout();
    marca_->setVisible(!titulo_->text().isEmpty() && !marca.isEmpty());
    marca_->raise();
}

QString TPainelDiagramas::marca() const {
    return marca_->text();
}

void TPainelDiagramas::Limpar() {
    porMetro_->hide();
    for (TImagem* i : {image3_, ime_, imb_, imd_, legenda_})
        i->Limpar();
    for (QFrame* f : {pe_, pb_, pd_})
        f->hide();
    DefinirTitulo(QString());
    // Must change before AtualizarEscolha, which hides the selector and disables the actions
    // according to atual_.
    atual_ = TDiagramaAtual::nenhum;
    AtualizarEscolha();
}

void TPainelDiagramas::MostrarDeslocamentos() {
    porMetro_->hide();
    for (QFrame* f : {pe_, pb_, pd_})
        f->hide();
    DefinirTitulo(QString::fromStdString(TituloDeslocamentos()));
    for (TImagem* i : {ime_, imb_, imd_})
        i->Limpar();
    // O caso de içamento prende o nó 1 na horizontal: a deformada dele anda meia ponta.
    const std::vector<int> mostrados = casos();
    const bool icamento = mostrados == CasosIcamento();
    // The case list is captured by value, but model and colours are read through ctx_ when the
    // function runs. A redraw therefore picks up new colours or results, not a new choice of
    // cases.
    image3_->Desenhar([this, mostrados, icamento](int largura, int altura) {
        return DesenharDeslocamentos(ctx_.modelo, ctx_.cfg.cores, mostrados, escalaDeslocamento(), icamento,
                                     largura, altura, true);
    });
    atual_ = TDiagramaAtual::deslocamentos;
    DesenharLegendaAtual();
    AtualizarEscolha();
}

void TPainelDiagramas::DesenharLegendaAtual() {
    // Drawn once just to learn its size, which depends on the cases. The widget is then resized,
    // and only after that can AjustarLayout place it from the bottom edge using its height.
    const TDesenho amostra = DesenharLegenda(ctx_.cfg.cores, casos(), false);
    legenda_->resize(amostra.largura, amostra.altura);
    legenda_->Desenhar([this](int, int) { return DesenharLegenda(ctx_.cfg.cores, casos(), false); });
    AjustarLayout();
    legenda_->show();
    legenda_->raise();
}

void TPainelDiagramas::DesenharEsforcosAtuais(TGrandeza g) {
    // Os três desenhos saem de uma chamada (escala comum), guardada para o tamanho e a
    // geração atuais; cada imagem guarda o seu.
    ++geracao_;
    struct TGuardado {
        // -1 marks an empty store, so the first request has to draw.
        int geracao = -1;
        int tamanhos[4] = {};
        TDesenhosEsforcos d;
    };
    // The three functions below share this store through their copies of the pointer, so it lives
    // as long as any of them.
    auto guardado = std::make_shared<TGuardado>();
    const std::vector<int> mostrados = casos();
    // The first image to ask produces the whole set; the other two find the same generation and
    // sizes and take their part from it. If one of the four sizes changes, the next request draws
    // everything again, which keeps the three on a common scale.
    auto gerar = [this, g, guardado, mostrados]() -> const TDesenhosEsforcos& {
        TTamanhosEsforcos t;
        t.larguraParede = ime_->width();
        t.alturaParede = ime_->height();
        t.larguraBase = imb_->width();
        t.alturaBase = imb_->height();
        const int tamanhos[4] = {t.larguraParede, t.alturaParede, t.larguraBase, t.alturaBase};
        if (guardado->geracao == geracao_ && std::equal(tamanhos, tamanhos + 4, guardado->tamanhos))
            return guardado->d;
        guardado->d = DesenharEsforcos(ctx_.modelo, ctx_.cfg.cores, g, mostrados, escalaEsforco(), t);
        // Done only right after a fresh drawing, so a stored set is not annotated a second time
        // when another image asks for its part.
        AnotarExtremos(guardado->d, ctx_.modelo, ctx_.cfg.cores, g, mostrados, escalaEsforco());
        guardado->geracao = geracao_;
        std::copy(tamanhos, tamanhos + 4, guardado->tamanhos);
        return guardado->d;
    };
    ime_->Desenhar([gerar](int, int) { return gerar().esquerda; });
    imb_->Desenhar([gerar](int, int) { return gerar().base; });
    imd_->Desenhar([gerar](int, int) { return gerar().direita; });
}

void TPainelDiagramas::MostrarEsforcos(TGrandeza g) {
    for (QFrame* f : {pe_, pb_, pd_})
        f->show();
    DefinirTitulo(QString::fromStdString(TituloEsforco(g)));
    // This image lies under the three frames and covers the whole panel, so an old deformed shape
    // would show around them.
    image3_->Limpar();
    DesenharEsforcosAtuais(g);
    atual_ = g == TGrandeza::normal     ? TDiagramaAtual::normal
             : g == TGrandeza::cortante ? TDiagramaAtual::cortante
                                        : TDiagramaAtual::momento;
    DesenharLegendaAtual();
    porMetro_->show();
    porMetro_->raise();
    AtualizarEscolha();
}

void TPainelDiagramas::Redesenhar() {
    ++geracao_; // as cores (ou o modelo) mudaram: nada do que foi guardado serve
    AplicarCores();
    // Blank images are skipped: with forces on view image3_ stays empty, and with displacements
    // the three bar images do.
    for (TImagem* i : {image3_, ime_, imb_, imd_, legenda_})
        if (!i->limpa()) i->Redesenhar();
}

void TPainelDiagramas::DefinirTextoEstado(const QString& texto) {
    textoEstado_ = texto;
    update();
}

void TPainelDiagramas::AjustarLayout() {
    const int W = width(), H = height();
    // For a panel of 840 by 440, a = 100 and b = 100. The left wall then starts at x = 100, the
    // base at 300 and the right wall at 640, with 100 pixels free at each side and between them.
    // Unlike the two margins below, a and b are not limited, so they go negative in a small panel.
    const int a = Pixel((W - 440) / 4.0), b = Pixel((H - 240) / 2.0);
    image3_->setGeometry(0, 0, W, H);
    // As colunas dos três diagramas ficam onde sempre estiveram (Pe em a, Pb em 2a + 100, Pd
    // em 3a + 340); as imagens se alargam em volta delas, com o eixo no mesmo lugar.
    const int f = folgaAtual(), fb = folgaBaseAtual();
    for (QFrame* parede : {pe_, pd_}) {
        // Each image grows by f on both sides and its frame moves left by f, so the bar's axis
        // stays at the same x for every margin.
        parede->setFixedSize(100 + 2 * f, 240);
        (parede == pe_ ? ime_ : imd_)->setGeometry(0, 0, 100 + 2 * f, 240);
    }
    pb_->setFixedSize(240, 100 + 2 * fb);
    imb_->setGeometry(0, 0, 240, 100 + 2 * fb);
    pe_->move(a - f, b);
    // Without the margin, the base runs from b + 140 to b + 240, level with the bottom of the
    // walls.
    pb_->move(2 * a + 100, b + 140 - fb);
    pd_->move(3 * a + 340 - f, b);
    titulo_->move(Pixel((W - larguraTitulo) / 2.0), topoTitulo);
    titulo_->raise();
    // A mark wider than the panel starts at the left edge instead of at a negative position.
    marca_->move(std::max(0, Pixel((W - marca_->width()) / 2.0)), topoTitulo + alturaTitulo);
    legenda_->move(8, std::max(0, H - legenda_->height() - 6));
    if (escolha_) {
        escolha_->move(8, topoTitulo);
        escolha_->raise();
    }
    // Comes after the legend has moved, because it sits 2 pixels above the legend's new top.
    porMetro_->move(8, std::max(0, legenda_->y() - porMetro_->height() - 2));
}

// Expects a point in drawing coordinates, not widget ones, and returns an empty text when there is
// nothing to report there.
QString TPainelDiagramas::ValorNoPonto(const TImagem* imagem, QPoint ponto) const {
    const TModelo& m = ctx_.modelo;
    const std::vector<int> mostrados = casos();
    if (atual_ == TDiagramaAtual::nenhum || m.nNos < 2 || mostrados.empty()) return {};
    const TPonto p{ponto.x(), ponto.y()};
    if (atual_ == TDiagramaAtual::deslocamentos) {
        // Each node needs three rows; with fewer, the results do not cover the current model and
        // reading them would run past the end.
        if (imagem != image3_ || m.desloc.linhas() < 3 * m.nNos) return {};
        // Repeats the scaling for the image's current size to find the undeformed nodes in pixels.
        // Nodes count from 1, so index 0 is skipped.
        const std::vector<TPonto> nos =
            ConverterNos(m, AjustarEscala(image3_->width(), image3_->height(), PontosNos(m)));
        int melhor = 0, distancia = 0;
        for (int n = 1; n < static_cast<int>(nos.size()) && n <= m.nNos; ++n) {
            // Distance is horizontal plus vertical: 6 and 4 make 10 and are accepted, 6 and 5 make
            // 11 and are not. On a tie the lower node number stays.
            const int d = std::abs(nos[n].x - p.x) + std::abs(nos[n].y - p.y);
            if (melhor == 0 || d < distancia) melhor = n, distancia = d;
        }
        if (melhor == 0 || distancia > 10) return {};
        QStringList partes;
        // A case without a column in the results is left out. Rows count from 1, so node 4 has u
        // in row 10 and v in row 11.
        for (int c : mostrados)
            if (c <= m.desloc.colunas())
                partes << QStringLiteral("%1: u = %2 cm, v = %3 cm")
                              .arg(QString::fromStdString(NomeDoCaso(c)),
                                   QString::fromStdString(FormatarNumero(m.desloc[3 * melhor - 2][c], 4)),
                                   QString::fromStdString(FormatarNumero(m.desloc[3 * melhor - 1][c], 4)));
        return QStringLiteral("Deslocamentos, nó %1 — ").arg(melhor) + partes.join(QStringLiteral("; "));
    }
    // The number also indexes nomesRegiao, so both must keep the same order.
    const int regiao = imagem == ime_ ? 0 : imagem == imb_ ? 1 : imagem == imd_ ? 2 : -1;
    if (regiao < 0) return {};
    const TGrandeza g = atual_ == TDiagramaAtual::normal     ? TGrandeza::normal
                        : atual_ == TDiagramaAtual::cortante ? TGrandeza::cortante
                                                             : TGrandeza::momento;
    TTamanhosEsforcos t;
    t.larguraParede = ime_->width();
    t.alturaParede = ime_->height();
    t.larguraBase = imb_->width();
    t.alturaBase = imb_->height();
    // Gets the same sizes, cases and scale as the drawing, so that the point is tested against the
    // curves as drawn. Zero means no node there.
    const int no = NoSobPonto(m, t, regiao, p, g, mostrados, escalaEsforco());
    if (no == 0) return {};
    const char* const nomesRegiao[] = {"Parede esquerda", "Base", "Parede direita"};
    // Indexed by the value of TGrandeza, so the names must follow the order of that enum.
    const char* const nomesGrandeza[] = {"Força normal", "Força cortante", "Momento fletor"};
    QStringList partes;
    for (int c : mostrados)
        partes << QString::fromStdString(NomeDoCaso(c)) + QStringLiteral(": ") +
                      QString::fromStdString(TextoEsforco(g, EsforcoNoNo(m, g, regiao, no, c)));
    return QStringLiteral("%1, %2, nó %3 — ")
               .arg(QString::fromUtf8(nomesGrandeza[static_cast<int>(g)]),
                    QString::fromUtf8(nomesRegiao[regiao]))
               .arg(no) +
           partes.join(QStringLiteral("; ")) + QStringLiteral(" (por metro de canal)");
}

bool TPainelDiagramas::eventFilter(QObject* alvo, QEvent* e) {
    if (e->type() == QEvent::MouseMove) {
        // The cast holds because the constructor installs this filter on TImagem objects only;
        // anything else watched here would need a check first.
        const auto* imagem = static_cast<const TImagem*>(alvo);
        // Com a vista aproximada, o ponto da janela volta para o desenho.
        emit valorSobMouse(
            ValorNoPonto(imagem, imagem->ParaDesenho(static_cast<QMouseEvent*>(e)->position().toPoint())));
    } else if (e->type() == QEvent::Leave) {
        // The empty text tells the receiver that there is no longer a value to show.
        emit valorSobMouse(QString());
    }
    // The event is passed on, so the image still handles its own mouse input.
    return QFrame::eventFilter(alvo, e);
}

void TPainelDiagramas::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    AjustarLayout();
}

void TPainelDiagramas::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (textoEstado_.isEmpty()) return;
    QPainter pintor(this);
    pintor.setPen(ParaQColor(ctx_.cfg.cores[corTextos]));
    pintor.setFont(FonteDesenho(tamanhoTextoDesenho, false));
    // Painted on the panel itself, so child widgets are drawn over this text.
    pintor.drawText(rect(), Qt::AlignCenter, textoEstado_);
}

} // namespace tervo
