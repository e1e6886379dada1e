#include "telas/PainelDiagramas.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "pintura/Renderizador.h"
#include "telas/Imagem.h"

namespace tervo {

namespace {

constexpr int larguraTitulo = 120, alturaTitulo = 20, topoTitulo = 8;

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

    titulo_ = new QLabel(this);
    titulo_->setObjectName(QStringLiteral("PTitulo"));
    titulo_->setAlignment(Qt::AlignCenter);
    titulo_->setFont(FonteDesenho(tamanhoTextoDesenho, true));
    titulo_->resize(larguraTitulo, alturaTitulo);

    AplicarCores();
    AjustarLayout();
}

std::vector<int> TPainelDiagramas::casos() const {
    return janela_ == TJanelaDiagramas::principal ? CasosEmServico(ctx_.modelo) : CasosIcamento();
}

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
    titulo_->setText(texto);
    titulo_->raise();
}

void TPainelDiagramas::Limpar() {
    for (TImagem* i : {image3_, ime_, imb_, imd_})
        i->Limpar();
    for (QFrame* f : {pe_, pb_, pd_})
        f->hide();
    DefinirTitulo(QString());
    atual_ = TDiagramaAtual::nenhum;
}

void TPainelDiagramas::MostrarDeslocamentos() {
    for (QFrame* f : {pe_, pb_, pd_})
        f->hide();
    DefinirTitulo(QString::fromStdString(TituloDeslocamentos()));
    for (TImagem* i : {ime_, imb_, imd_})
        i->Limpar();
    const bool icamento = janela_ == TJanelaDiagramas::icamento;
    image3_->Desenhar([this, icamento](int largura, int altura) {
        return DesenharDeslocamentos(ctx_.modelo, ctx_.cfg.cores, casos(), escalaDeslocamento(), icamento,
                                     largura, altura);
    });
    atual_ = TDiagramaAtual::deslocamentos;
}

void TPainelDiagramas::DesenharEsforcosAtuais(TGrandeza g) {
    // Os três desenhos saem de uma chamada (escala comum); cada imagem guarda o seu.
    auto gerar = [this, g] {
        TTamanhosEsforcos t;
        t.larguraParede = ime_->width();
        t.alturaParede = ime_->height();
        t.larguraBase = imb_->width();
        t.alturaBase = imb_->height();
        return DesenharEsforcos(ctx_.modelo, ctx_.cfg.cores, g, casos(), escalaEsforco(), t);
    };
    ime_->Desenhar([gerar](int, int) { return gerar().esquerda; });
    imb_->Desenhar([gerar](int, int) { return gerar().base; });
    imd_->Desenhar([gerar](int, int) { return gerar().direita; });
}

void TPainelDiagramas::MostrarEsforcos(TGrandeza g) {
    for (QFrame* f : {pe_, pb_, pd_})
        f->show();
    DefinirTitulo(QString::fromStdString(TituloEsforco(g)));
    image3_->Limpar();
    DesenharEsforcosAtuais(g);
    atual_ = g == TGrandeza::normal     ? TDiagramaAtual::normal
             : g == TGrandeza::cortante ? TDiagramaAtual::cortante
                                        : TDiagramaAtual::momento;
}

void TPainelDiagramas::Redesenhar() {
    AplicarCores();
    for (TImagem* i : {image3_, ime_, imb_, imd_})
        if (!i->limpa()) i->Redesenhar();
}

void TPainelDiagramas::DefinirTextoEstado(const QString& texto) {
    textoEstado_ = texto;
    update();
}

void TPainelDiagramas::AjustarLayout() {
    const int W = width(), H = height();
    const int a = Pixel((W - 440) / 4.0), b = Pixel((H - 240) / 2.0);
    image3_->setGeometry(0, 0, W, H);
    pe_->move(a, b);
    pb_->move(2 * a + 100, b + 140);
    pd_->move(3 * a + 340, b);
    titulo_->move(Pixel((W - larguraTitulo) / 2.0), topoTitulo);
    titulo_->raise();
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
    pintor.drawText(rect(), Qt::AlignCenter, textoEstado_);
}

} // namespace tervo
