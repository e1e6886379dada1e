#include "telas/TFresultados.h"
#include "telas/Campos.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "calculo/BuscaNorma.h"
#include "calculo/Sessao.h"
#include "relatorio/LeituraArquivo.h"
#include "telas/TFnorma.h"

namespace tervo {

namespace {
// Título e uma linha por grupo, na letra da marca.
constexpr int alturaGoverna = 104;
} // namespace

namespace {

// Campos das quatro listas de tela, na ordem de tela_.
TListaTela TEscolhas::*const membroTela[4] = {&TEscolhas::CTelFE, &TEscolhas::CTelFI, &TEscolhas::CTelBE,
                                              &TEscolhas::CTelBI};

constexpr int larguraTela = 55, larguraBarra = 243;

QLabel* Rotulo(QWidget* pai, const QString& texto, int x, int y, int w, int h, bool negrito = false,
               Qt::Alignment alinhamento = Qt::AlignCenter) {
    auto* l = new QLabel(texto, pai);
    l->setGeometry(x, y, w, h);
    l->setAlignment(alinhamento);
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

void Linha(QWidget* pai, int y, int largura) {
    auto* f = new QFrame(pai);
    f->setGeometry(0, y, largura, 1);
    f->setStyleSheet(QStringLiteral("background-color: black;"));
}

// Seleção de uma lista recolocada só quando cabe nas opções atuais.
void Selecionar(QComboBox* c, int indice) {
    const QSignalBlocker bloqueio(c);
    c->setCurrentIndex(indice >= 0 && indice < c->count() ? indice : -1);
}

} // namespace

TFresultados::TFresultados(TContexto& ctx, QWidget* pai) : DialogoConfirmavel(pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fresultados"));
    setWindowTitle(QStringLiteral("Resumo do Dimensionamento"));
    setFixedSize(757, 386);

    // À esquerda, a figura que numera os três locais de armadura.
    auto* painelFigura = new QFrame(this);
    painelFigura->setObjectName(QStringLiteral("Pfigura"));
    painelFigura->setGeometry(8, 8, 309, 300);
    figura_ = Criar<QLabel>(painelFigura, "Image1", QRect(0, 0, 309, 300));
    figura_->setAlignment(Qt::AlignCenter);
    figura_->setScaledContents(true);
    CarregarFigura();

    // À direita, as duas tabelas: externa em cima, interna embaixo.
    const char* const nomesTela[2][2] = {{"CTelFE", "CTelBE"}, {"CTelFI", "CTelBI"}};
    const char* const nomesBarra[2][3] = {{"CBarFE", "CBarQE", "CBarBE"}, {"CBarFI", "CBarQI", "CBarBI"}};
    const int gruposBarra[2][3] = {{grupoFE, grupoQE, grupoBE}, {grupoFI, grupoQI, grupoBI}};
    const int larguraPainel = 424, alturaPainel = 146;
    for (int face = 0; face < 2; ++face) {
        auto* p = new QFrame(this);
        p->setObjectName(face == 0 ? QStringLiteral("Pexterna") : QStringLiteral("Pinterna"));
        p->setFrameShape(QFrame::Box);
        p->setGeometry(325, 8 + face * (alturaPainel + 8), larguraPainel, alturaPainel);
        Rotulo(p, face == 0 ? QStringLiteral("Armadura Externa") : QStringLiteral("Armadura Interna"), 0, 3,
               larguraPainel, 16, true);
        const int xLocal = 4, xTela = 112, xBarra = 177;
        Rotulo(p, QStringLiteral("Localização\nda armadura"), xLocal, 20, 100, 32);
        Rotulo(p, QStringLiteral("Tela - CA60"), xTela - 10, 20, larguraTela + 20, 32);
        Rotulo(p, QStringLiteral("Barras/m - CA50"), xBarra, 20, larguraBarra, 32);
        Linha(p, 53, larguraPainel);
        const QString locais[3] = {QStringLiteral("Paredes"), QStringLiteral("Quinas"),
                                   QStringLiteral("Base")};
        for (int r = 0; r < 3; ++r) {
            const int y = 56 + r * 30;
            if (r > 0) Linha(p, y - 2, larguraPainel);
            Rotulo(p, QStringLiteral("%1").arg(r + 1), xLocal, y, 14, 24, true);
            Rotulo(p, locais[r], xLocal + 16, y, 84, 24, false, Qt::AlignLeft | Qt::AlignVCenter);
            if (r == 1) {
                Rotulo(p, QStringLiteral("-----"), xTela, y, larguraTela, 24);
            } else {
                QComboBox* t = CriarLista(nomesTela[face][r / 2], larguraTela, true);
                t->setParent(p);
                t->move(xTela, y);
            }
            QComboBox* b = CriarLista(nomesBarra[face][r], larguraBarra, false);
            b->setParent(p);
            b->move(xBarra, y);
            barra_[static_cast<size_t>(gruposBarra[face][r])] = b;
        }
    }
    tela_ = {findChild<QComboBox*>(QStringLiteral("CTelFE")), findChild<QComboBox*>(QStringLiteral("CTelFI")),
             findChild<QComboBox*>(QStringLiteral("CTelBE")),
             findChild<QComboBox*>(QStringLiteral("CTelBI"))};

    // A ordem de tabulação segue a tabela: externa de cima a baixo, depois a interna.
    QWidget* ordem[10] = {tela_[0], barra_[grupoFE], barra_[grupoQE], barra_[grupoBE], tela_[2],
                          tela_[1], barra_[grupoFI], barra_[grupoQI], barra_[grupoBI], tela_[3]};
    for (int k = 0; k + 1 < 10; ++k)
        setTabOrder(ordem[k], ordem[k + 1]);

    for (int q = 0; q < 4; ++q)
        connect(tela_[static_cast<size_t>(q)], &QComboBox::currentIndexChanged, this,
                [this, q](int i) { TelaAlterada(q, i); });
    for (int g = 1; g <= nGrupos; ++g)
        connect(barra_[static_cast<size_t>(g)], &QComboBox::currentIndexChanged, this,
                [this, g](int i) { BarraAlterada(g, i); });

    auto* nota = new QFrame(this);
    nota->setFrameShape(QFrame::Panel);
    nota->setGeometry(8, 316, 741, 26);
    auto* textoNota =
        Rotulo(nota,
               QStringLiteral("OBS: Caso apareça muitas armaduras minimas, aumente a variação na "
                              "armadura para que se tenha mais opções de barras"),
               0, 0, 741, 26, true);
    textoNota->setObjectName(QStringLiteral("Lobs"));
    // A nota cabe numa linha: a letra diminui até caber na largura do painel.
    QFont fonteNota = textoNota->font();
    while (fonteNota.pointSizeF() > 6 && QFontMetrics(fonteNota).horizontalAdvance(textoNota->text()) > 733)
        fonteNota.setPointSizeF(fonteNota.pointSizeF() - 0.5);
    textoNota->setFont(fonteNota);
    textoNota->setStyleSheet(QStringLiteral("color: red;"));

    // À esquerda dos botões, em vermelho, o que a armadura atual tem de não atender.
    marca_ = Rotulo(this, {}, 8, 346, 561, 36, true, Qt::AlignLeft | Qt::AlignVCenter);
    marca_->setObjectName(QStringLiteral("Lmarca"));
    marca_->setWordWrap(true);
    marca_->setStyleSheet(QStringLiteral("color: #c00000;"));
    QFont fonteMarca = marca_->font();
    fonteMarca.setPointSizeF(std::min(fonteMarca.pointSizeF(), 8.0));
    marca_->setFont(fonteMarca);

    confirma_ = CriarBotaoConfirma(this);
    confirma_->setGeometry(577, 350, 82, 28);
    cancela_ = CriarBotaoCancela(this);
    cancela_->setGeometry(667, 350, 82, 28);

    // A altura vem com o modo da NBR 6118 (AtualizarMarca); oculto, não passa do diálogo.
    governa_ = Rotulo(this, {}, 8, 346, 741, 1, false, Qt::AlignLeft | Qt::AlignTop);
    governa_->setObjectName(QStringLiteral("Lgoverna"));
    governa_->setTextFormat(Qt::RichText);
    governa_->setFont(fonteMarca);
    governa_->setVisible(false);

    // As listas de tela têm o catálogo desde a criação; as de barras vêm do cálculo.
    for (QComboBox* t : tela_) {
        const QSignalBlocker bloqueio(t);
        for (const TTela& tela : catalogoTelas)
            t->addItem(QString::fromUtf8(tela.designacao));
        t->setCurrentIndex(-1);
    }
}

void TFresultados::CarregarFigura() {
    if (!figura_->pixmap().isNull()) return;
    const QString eres = CaminhoFigura(ctx_, QStringLiteral("eres.bmp"));
    if (!eres.isEmpty()) figura_->setPixmap(QPixmap::fromImage(LerImagem(eres)));
}

QComboBox* TFresultados::CriarLista(const char* nome, int largura, bool tela) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(nome));
    c->setEditable(false);
    c->setFixedSize(largura, 24);
    // Larguras fixas pensadas para uma fonte estreita: a letra menor faz caber os textos.
    QFont f = c->font();
    f.setBold(true);
    f.setPointSizeF(std::min(f.pointSizeF(), 7.5));
    c->setFont(f);
    QPalette pal = c->palette();
    const QColor cor = tela ? QColor(Qt::blue) : QColor(Qt::red);
    pal.setColor(QPalette::Text, cor);
    pal.setColor(QPalette::ButtonText, cor);
    c->setPalette(pal);
    // A lista aberta pode ser mais larga que a caixa: os textos das barras são longos.
    if (!tela) c->view()->setMinimumWidth(largura);
    return c;
}

TFresultados::TSelecoes TFresultados::Selecoes() const {
    TSelecoes s{};
    for (int q = 0; q < 4; ++q)
        s[static_cast<size_t>(q)] = tela_[static_cast<size_t>(q)]->currentIndex();
    for (int g = 1; g <= nGrupos; ++g)
        s[static_cast<size_t>(3 + g)] = barra_[static_cast<size_t>(g)]->currentIndex();
    return s;
}

void TFresultados::PreencherTelas() {
    for (int q = 0; q < 4; ++q)
        Selecionar(tela_[static_cast<size_t>(q)], (ctx_.escolhas.*membroTela[q]).selecionado);
}

void TFresultados::PreencherBarras() {
    for (int g = 1; g <= nGrupos; ++g) {
        QComboBox* c = barra_[static_cast<size_t>(g)];
        const TListaBarras& lista = ctx_.escolhas.barras(g);
        const QSignalBlocker bloqueio(c);
        c->clear();
        for (const std::string& o : lista.opcoes)
            c->addItem(QString::fromStdString(o));
        Selecionar(c, lista.selecionado);
    }
}

void TFresultados::SincronizarBarras() {
    for (int g = 1; g <= nGrupos; ++g)
        Selecionar(barra_[static_cast<size_t>(g)], ctx_.escolhas.barras(g).selecionado);
}

void TFresultados::Redimensionar() {
    // As mensagens de uma falha vão para a lista da janela de progresso, quando há uma.
    ProgressoMudo mudo;
    ctx_.sessao.Redimensionar(ctx_.progresso ? *ctx_.progresso : mudo);
    PreencherBarras();
}

void TFresultados::TelaAlterada(int qual, int indice) {
    alterado_ = true;
    (ctx_.escolhas.*membroTela[qual]).selecionado = indice;
    Redimensionar();
    // As listas refeitas trazem opções novas: os índices aceitos antes apontariam para
    // outras barras (ou para fora da lista), então a primeira opção passa a ser a aceita.
    for (int g = 1; g <= nGrupos; ++g)
        barrasAceitas_[static_cast<size_t>(g)] = ctx_.escolhas.barras(g).selecionado;
    Reverificar();
}

void TFresultados::Reverificar() {
    ProgressoMudo mudo;
    ctx_.sessao.VerificarArmadura(mudo);
    AtualizarMarca();
}

void TFresultados::AtualizarMarca() {
    marca_->setText(TFnorma::MarcaResultados(ctx_));
    // No modo da NBR 6118 o resumo mostra, por grupo, a linha que governa (item, lugar e
    // razão), em vermelho e com "NÃO ATENDE" quando uma troca a faz falhar; a janela cresce
    // para ela. No modo padrão nada muda.
    const bool norma = ModoNorma(ctx_.projeto);
    const auto governam =
        norma ? LinhasQueGovernam(ctx_.sessao.VerificacaoNormativa()) : std::array<TLinhaGoverna, 7>{};
    static const char* const siglas[] = {"", "FE", "FI", "QE", "QI", "BE", "BI"};
    QString html;
    linhasGovernam_.clear();
    for (int g = 1; g <= nGrupos; ++g) {
        QComboBox* c = barra_[static_cast<size_t>(g)];
        const TLinhaGoverna& l = governam[static_cast<size_t>(g)];
        if (!norma || !l.existe) {
            c->setToolTip({});
            continue;
        }
        const QString texto = QString::fromLatin1(siglas[g]) + QStringLiteral(": ") +
                              (l.atende ? QString() : QStringLiteral("NÃO ATENDE – ")) +
                              QString::fromStdString(TextoGoverna(l));
        c->setToolTip(texto);
        linhasGovernam_ << texto;
        html += (l.atende ? QStringLiteral("<div>%1</div>")
                          : QStringLiteral("<div style=\"color:#c00000; font-weight:bold;\">%1</div>"))
                    .arg(texto.toHtmlEscaped());
    }
    const bool mostrar = norma && !linhasGovernam_.isEmpty();
    governa_->setText(QStringLiteral("<div><b>Linhas que governam (NBR 6118)</b></div>") + html);
    const int desloca = mostrar ? alturaGoverna + 4 : 0;
    setFixedSize(757, 386 + desloca);
    governa_->resize(741, mostrar ? alturaGoverna : 1);
    governa_->setVisible(mostrar);
    marca_->move(8, 346 + desloca);
    confirma_->move(577, 350 + desloca);
    cancela_->move(667, 350 + desloca);
}

QString TFresultados::linhasQueGovernam() const {
    return linhasGovernam_.join(QLatin1Char('\n'));
}

QString TFresultados::marca() const {
    return marca_->text();
}

void TFresultados::BarraAlterada(int grupo, int indice) {
    ctx_.escolhas.barras(grupo).selecionado = indice;
    ProgressoMudo mudo;
    const TResultadoSessao r =
        ctx_.sessao.ReverificarBarras(barrasAceitas_, ctx_.progresso ? *ctx_.progresso : mudo);
    // Numa falha a verificação já devolveu a lista à seleção aceita; as caixas acompanham.
    alterado_ = true;
    SincronizarBarras();
    if (!r.sucesso()) ctx_.interacao.informar(this, QString::fromStdString(r.mensagens.front()));
    Reverificar();
}

void TFresultados::aoMostrar() {
    CarregarFigura(); // a pasta de trabalho pode ter sido definida depois da criação
    // O cálculo e a abertura de projeto mudam as escolhas por fora: as caixas as refletem.
    PreencherTelas();
    PreencherBarras();
    selecaoInicial_ = Selecoes();
    for (int g = 1; g <= nGrupos; ++g)
        barrasAceitas_[static_cast<size_t>(g)] = barra_[static_cast<size_t>(g)]->currentIndex();
    alterado_ = false;
    AtualizarMarca();
}

bool TFresultados::aoFechar(bool confirmou) {
    if (confirmou) {
        if (Selecoes() != selecaoInicial_) emit salvarHabilitado();
    } else {
        // Telas da abertura, redimensionamento com elas e as barras da abertura.
        for (int q = 0; q < 4; ++q) {
            const int s = selecaoInicial_[static_cast<size_t>(q)];
            (ctx_.escolhas.*membroTela[q]).selecionado = s;
            Selecionar(tela_[static_cast<size_t>(q)], s);
        }
        Redimensionar();
        for (int g = 1; g <= nGrupos; ++g) {
            TListaBarras& lista = ctx_.escolhas.barras(g);
            const int s = selecaoInicial_[static_cast<size_t>(3 + g)];
            lista.selecionado =
                s >= 0 && s < static_cast<int>(lista.opcoes.size()) ? s : (lista.opcoes.empty() ? -1 : 0);
        }
        SincronizarBarras();
    }
    if (alterado_) {
        alterado_ = false;
        emit armaduraAlterada();
    }
    return true;
}

} // namespace tervo
