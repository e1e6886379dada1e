// As páginas da memória de cálculo. Medidas em pixels do desenho de 96 dpi, como no
// relatório; o pintor é escalado pela resolução do dispositivo. A paginação roda duas
// vezes pelo mesmo código: a primeira só mede (total de páginas e página de cada seção,
// para o "Página n de N" e o sumário), a segunda pinta.
#include <QBuffer>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "arquivos/ArquivoTexto.h"
#include "relatorio/Memoria.h"
#include "relatorio/PdfNaMemoria.h"

namespace tervo {

namespace {

constexpr double dpiDesenho = 96;
// Drawing pixels per millimetre, about 3,78. The usable area is therefore 180 mm × 277 mm, or
// about 680 × 1047 pixels.
constexpr double mm = dpiDesenho / 25.4;
// PintarMemoria passes these same margins to the page layout. Changing them only in one place
// would make the drawing and the printable area disagree.
constexpr double margemLado = 15, margemTopo = 10, margemBase = 10; // mm
constexpr double largura = (210 - 2 * margemLado) * mm;
constexpr double altura = (297 - margemTopo - margemBase) * mm;
constexpr double alturaCabecalho = 46, alturaRodape = 26;

// Corpos em pontos.
constexpr double ptTexto = 9, ptTabela = 7.5, ptPequeno = 7.5, ptSecao = 11, ptSubtitulo = 9.5, ptTitulo = 13;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Greedy wrapping: words join the line while it measures at most w. A word wider than w is not
// split and takes a line of its own. Repeated spaces collapse, each line break starts a new line,
// and empty text still returns one empty line, so a blank table cell keeps its height.
QStringList Quebrar(const QString& texto, const QFontMetricsF& fm, double w) {
    QStringList linhas;
    for (const QString& paragrafo : texto.split('\n')) {
        QString atual;
        for (const QString& palavra : paragrafo.split(' ', Qt::SkipEmptyParts)) {
            const QString tentativa = atual.isEmpty() ? palavra : atual + ' ' + palavra;
            if (atual.isEmpty() || fm.horizontalAdvance(tentativa) <= w) {
                atual = tentativa;
            } else {
                linhas << atual;
                atual = palavra;
            }
        }
        linhas << atual;
    }
    return linhas;
}

// Lays out the whole report with a cursor, y_, that moves down the page. With a null painter it
// goes through the same steps without drawing, so both passes must take the same page breaks; no
// position may depend on total_ or paginasSecoes_, which are only known in the second pass.
class TPaginador {
  public:
    TPaginador(QPagedPaintDevice& d, QPainter* p, const TConteudoMemoria& c, int total,
               const std::vector<int>& paginasSecoes)
        : d_(d), p_(p), c_(c), total_(total), paginasSecoes_(paginasSecoes) {
        dpi_ = std::max(1, d.logicalDpiY());
        // The scale is applied to the painter itself, so a painter should be given to one
        // paginator only. At 300 dpi the factor is 3,125.
        if (p_) p_->scale(d.logicalDpiX() / dpiDesenho, d.logicalDpiY() / dpiDesenho);
    }

    void Documento();
    // Meaningful as a total only after Documento has run; until then it is the current page.
    int paginas() const { return pagina_; }
    const std::vector<int>& paginasSecoes() const { return inicioSecoes_; }

  private:
    QFont Fonte(double pontos, bool negrito = false) const {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setStyleHint(QFont::SansSerif);
        // Sem ligaduras: o texto do PDF pode ser buscado e copiado.
        f.setStyleStrategy(QFont::PreferNoShaping);
        // Cancels the device resolution that the painter scale applies again. At 300 dpi a 9 pt
        // font becomes 2,88 pt, which measures 12 device pixels; scaled by 3,125 that is 37,5
        // pixels, exactly 9 pt on paper. Metrics taken with this font are therefore already in
        // drawing pixels.
        f.setPointSizeF(pontos * dpiDesenho / dpi_);
        f.setBold(negrito);
        return f;
    }
    QFontMetricsF Metricas(const QFont& f) const { return QFontMetricsF(f, &d_); }

    // Texto com o topo em y; alinhamento à esquerda de x ou à direita de x (direita = true).
    void Texto(double x, double y, const QString& t, const QFont& f, bool direita = false,
               QColor cor = Qt::black) {
        if (!p_) return;
        const QFontMetricsF fm = Metricas(f);
        p_->setFont(f);
        p_->setPen(cor);
        const double xx = direita ? x - fm.horizontalAdvance(t) : x;
        // drawText places the baseline, so the ascent is added to make y the top of the text.
        p_->drawText(QPointF(xx, y + fm.ascent()), t);
    }
    void Linha(double x0, double y0, double x1, double y1, double espessura = 0.6, QColor cor = Qt::black) {
        if (!p_) return;
        p_->setPen(QPen(cor, espessura));
        p_->drawLine(QPointF(x0, y0), QPointF(x1, y1));
    }
    void Retangulo(const QRectF& r, QColor fundo, QColor borda, double espessura = 0.5) {
        if (!p_) return;
        // Transparent is used as a marker for no outline or no fill, rather than as a colour to
        // paint.
        p_->setPen(borda == Qt::transparent ? QPen(Qt::NoPen) : QPen(borda, espessura));
        p_->setBrush(fundo == Qt::transparent ? QBrush(Qt::NoBrush) : QBrush(fundo));
        p_->drawRect(r);
        p_->setBrush(Qt::NoBrush);
    }

    // Lower limit of the body, about 1021 pixels. The footer rule is drawn 8 pixels below it.
    double fundo() const { return altura - alturaRodape; }
    bool Cabe(double h) const { return y_ + h <= fundo(); }
    void Moldura();
    void NovaPagina() {
        // Only the painting pass asks the device for a page, but both passes count it. The
        // increment comes before Moldura because the footer prints pagina_.
        if (p_) d_.newPage();
        ++pagina_;
        Moldura();
        y_ = alturaCabecalho;
    }

    void Capa();
    void TituloSecao(int n, const std::string& titulo);
    void Subtitulo(const std::string& texto);
    void Paragrafo(const std::string& texto, bool negrito = false);
    void LinhaCalculo(const TBlocoMemoria& b);
    void Aviso(const std::string& texto);
    void Tabela(const TTabelaMemoria& t);
    void Resumo(int n);

    QPagedPaintDevice& d_;
    QPainter* p_;
    const TConteudoMemoria& c_;
    int total_;
    // Held by reference, so the caller's vector must outlive the paginator.
    const std::vector<int>& paginasSecoes_;
    // Entry k is the page of section k + 1, and the last entry belongs to the summary.
    std::vector<int> inicioSecoes_;
    int dpi_ = 96;
    // Starts at 1 because beginning the painter already opens the first page; newPage is for the
    // following ones.
    int pagina_ = 1;
    double y_ = 0;
    int secao_ = 0, subsecao_ = 0;
};

// Draws header and footer at fixed positions without moving y_, so it can be called at any point
// of a page. The measuring pass has total_ = 0, but there the text is never drawn.
void TPaginador::Moldura() {
    const QFont f = Fonte(ptPequeno), fn = Fonte(ptPequeno, true);
    const double ls = Metricas(f).lineSpacing();
    Texto(0, 0, Q("MEMÓRIA DE CÁLCULO – " + c_.nomeProjeto), fn);
    Texto(largura, 0, Q("Data: " + c_.data), f, true);
    Texto(0, ls, Q("Obra: " + (c_.obra.empty() ? std::string("não informada") : c_.obra)), f);
    Texto(largura, ls,
          Q("Projetista: " + (c_.projetista.empty() ? std::string("não informado") : c_.projetista)), f,
          true);
    Linha(0, 2 * ls + 4, largura, 2 * ls + 4);
    const double yr = altura - alturaRodape + 8;
    Linha(0, yr, largura, yr);
    Texto(0, yr + 4, Q(c_.programa + " · Rev. 0"), f);
    Texto(largura, yr + 4, QStringLiteral("Página %1 de %2").arg(pagina_).arg(total_), fn, true);
}

void TPaginador::Capa() {
    const QFont ft = Fonte(ptTitulo, true), f = Fonte(ptTexto), fn = Fonte(ptTexto, true);
    const QFontMetricsF mt = Metricas(ft), m = Metricas(f);
    y_ = alturaCabecalho + 10;
    const QStringList titulo = Quebrar(Q(c_.titulo), mt, largura - 20);
    // The box leaves 10 pixels on each side of the text, which is why the title wraps at largura -
    // 20.
    const double ht = titulo.size() * mt.lineSpacing() + 20;
    Retangulo(QRectF(0, y_, largura, ht), Qt::transparent, Qt::black, 1.2);
    double yy = y_ + 10;
    for (const QString& l : titulo) {
        Texto((largura - mt.horizontalAdvance(l)) / 2, yy, l, ft);
        yy += mt.lineSpacing();
    }
    y_ += ht + 14;

    const auto campo = [&](const std::string& rotulo, const std::string& valor) {
        Texto(0, y_, Q(rotulo), fn);
        Texto(150, y_, Q(valor.empty() ? std::string("—") : valor), f);
        y_ += m.lineSpacing() + 2;
    };
    campo("Projeto:", c_.nomeProjeto);
    campo("Obra:", c_.obra);
    campo("Cliente:", c_.cliente);
    campo("Fabricante:", c_.fabricante);
    campo("Responsável técnico:", c_.projetista);
    campo("CREA / ART:", "______________________ / ______________________");
    campo("Data:", c_.data);
    campo("Programa:", c_.programa);
    campo("Situação do cálculo:", c_.situacao);
    y_ += 8;

    TTabelaMemoria rev;
    rev.cabecalhos = {"Rev.", "Data", "Descrição", "Elaborado", "Verificado", "Aprovado"};
    rev.larguras = {0.07, 0.13, 0.3, 0.2, 0.15, 0.15};
    rev.esquerda = {true, true, true, true, true, true};
    // The revision number is fixed at 0 here and also in the footer text of Moldura, so both have
    // to change together.
    rev.linhas = {{"0", c_.data, "Emissão inicial", c_.projetista, "", ""}};
    Subtitulo("Revisões");
    Tabela(rev);

    Subtitulo("Sumário");
    // Goes one step past the last section, because the summary is numbered after the sections and
    // needs its own entry.
    for (size_t k = 0; k <= c_.secoes.size(); ++k) {
        const std::string titulo = k < c_.secoes.size() ? c_.secoes[k].titulo : "Resumo das verificações";
        const QString t = QString::number(k + 1) + ". " + Q(titulo);
        // The measuring pass receives an empty list and leaves the number out. The line height is
        // the same either way, so the pages found in that pass stay valid.
        const int pg = k < paginasSecoes_.size() ? paginasSecoes_[k] : 0;
        Texto(12, y_, t, f);
        Texto(largura, y_, pg ? QString::number(pg) : QString(), f, true);
        y_ += m.lineSpacing() + 1;
    }
}

void TPaginador::TituloSecao(int n, const std::string& titulo) {
    const QFont f = Fonte(ptSecao, true);
    const double h = Metricas(f).lineSpacing();
    // Asks for 60 pixels beyond the title so that it does not end up alone at the foot of a page.
    if (!Cabe(h + 60)) NovaPagina();
    y_ += 6;
    // Recorded after the possible page break, so the contents list points to the page where the
    // title really lands.
    inicioSecoes_.push_back(pagina_);
    Texto(0, y_, QString::number(n) + ". " + Q(titulo), f);
    y_ += h + 2;
    Linha(0, y_, largura, y_, 0.4, QColor(120, 120, 120));
    y_ += 6;
    secao_ = n;
    subsecao_ = 0;
}

void TPaginador::Subtitulo(const std::string& texto) {
    const QFont f = Fonte(ptSubtitulo, true);
    const double h = Metricas(f).lineSpacing();
    if (!Cabe(h + 40)) NovaPagina();
    y_ += 4;
    // Cover subtitles have no number because secao_ is still 0; the second one in section 3
    // becomes 3.2. The text is appended after the arg calls, so a percent sign in it is not taken
    // for a placeholder.
    const QString t =
        secao_ > 0 ? QStringLiteral("%1.%2 ").arg(secao_).arg(++subsecao_) + Q(texto) : Q(texto);
    Texto(0, y_, t, f);
    y_ += h + 3;
}

void TPaginador::Paragrafo(const std::string& texto, bool negrito) {
    const QFont f = Fonte(ptTexto, negrito);
    const QFontMetricsF m = Metricas(f);
    for (const QString& l : Quebrar(Q(texto), m, largura)) {
        // Checked line by line, so a long paragraph can continue on the next page.
        if (!Cabe(m.lineSpacing())) NovaPagina();
        Texto(0, y_, l, f);
        y_ += m.lineSpacing();
    }
    y_ += 4;
}

void TPaginador::LinhaCalculo(const TBlocoMemoria& b) {
    const QFont f = Fonte(ptTexto, b.destaque), fr = Fonte(ptPequeno);
    const QFontMetricsF m = Metricas(f), mr = Metricas(fr);
    const double recuo = 10;
    const QString ref = Q(b.referencia);
    const double wr = ref.isEmpty() ? 0 : mr.horizontalAdvance(ref) + 10;
    // All lines give up the 14 pixel continuation indent and the reference width, although the
    // reference sits only on the first. Without a reference about 656 pixels remain.
    const QStringList linhas = Quebrar(Q(b.texto), m, largura - recuo - 14 - wr);
    for (int k = 0; k < linhas.size(); ++k) {
        if (!Cabe(m.lineSpacing())) NovaPagina();
        Texto(recuo + (k ? 14 : 0), y_, linhas[k], f);
        // The smaller reference is lowered by the difference of ascents, so that it shares the
        // baseline of the formula.
        if (k == 0 && !ref.isEmpty())
            Texto(largura, y_ + (m.ascent() - mr.ascent()), ref, fr, true, QColor(70, 70, 70));
        y_ += m.lineSpacing();
    }
    y_ += 2;
}

void TPaginador::Aviso(const std::string& texto) {
    const QFont f = Fonte(ptTexto, true);
    const QFontMetricsF m = Metricas(f);
    const QStringList linhas = Quebrar(Q(texto), m, largura - 16);
    const double h = linhas.size() * m.lineSpacing() + 12;
    // The height is known before drawing, so the whole box moves to the next page instead of being
    // split.
    if (!Cabe(h + 4)) NovaPagina();
    y_ += 4;
    Retangulo(QRectF(0, y_, largura, h), QColor(235, 235, 235), Qt::black, 1.0);
    double yy = y_ + 6;
    for (const QString& l : linhas) {
        Texto(8, yy, l, f);
        yy += m.lineSpacing();
    }
    y_ += h + 8;
}

void TPaginador::Tabela(const TTabelaMemoria& t) {
    const size_t n = t.cabecalhos.size();
    if (n == 0) return;
    std::vector<double> w(n, 1.0);
    // Widths are used only when there is one per heading; otherwise the columns are equal. They
    // are then scaled to fill the usable width, so any positive proportions serve.
    if (t.larguras.size() == n) w = t.larguras;
    double soma = 0;
    for (double v : w)
        soma += v;
    for (double& v : w)
        v = v / soma * largura;
    const QFont f = Fonte(ptTabela), fn = Fonte(ptTabela, true);
    const QFontMetricsF m = Metricas(f), mn = Metricas(fn);
    const double pad = 3;
    // Columns without an alignment entry follow a default: the first goes left and the others
    // right.
    const auto esquerda = [&](size_t k) { return k < t.esquerda.size() ? t.esquerda[k] : k == 0; };

    struct TLinhaPronta {
        std::vector<QStringList> celulas;
        double h = 0;
    };
    // Wraps the cells of a row and takes the tallest as its height. Missing cells become empty and
    // those beyond the headings are ignored. Nothing is drawn, so the page break can be decided
    // first.
    const auto preparar = [&](const std::vector<std::string>& cel, const QFontMetricsF& mm) {
        TLinhaPronta l;
        int maxLinhas = 1;
        for (size_t k = 0; k < n; ++k) {
            l.celulas.push_back(Quebrar(Q(k < cel.size() ? cel[k] : std::string()), mm, w[k] - 2 * pad));
            maxLinhas = std::max(maxLinhas, static_cast<int>(l.celulas.back().size()));
        }
        l.h = maxLinhas * mm.lineSpacing() + 2 * pad;
        return l;
    };
    const auto desenhar = [&](const TLinhaPronta& l, bool cabecalho) {
        double x = 0;
        const QFont& normal = cabecalho ? fn : f;
        const QFontMetricsF& mm = cabecalho ? mn : m;
        for (size_t k = 0; k < n; ++k) {
            Retangulo(QRectF(x, y_, w[k], l.h), cabecalho ? QColor(225, 225, 225) : Qt::transparent,
                      QColor(110, 110, 110), 0.4);
            double yy = y_ + pad;
            // Uma verificação que não atende fica em negrito também nas tabelas.
            const bool falha = !cabecalho && l.celulas[k].join(' ').startsWith(QStringLiteral("NÃO ATENDE"));
            // The wrapped lines were joined before the test because a narrow column can break NÃO
            // ATENDE in two.
            const QFont& fonte = falha ? fn : normal;
            for (const QString& s : l.celulas[k]) {
                if (cabecalho)
                    Texto(x + (w[k] - mm.horizontalAdvance(s)) / 2, yy, s, fonte);
                else if (esquerda(k))
                    Texto(x + pad, yy, s, fonte);
                else
                    Texto(x + w[k] - pad, yy, s, fonte, true);
                yy += mm.lineSpacing();
            }
            x += w[k];
        }
        y_ += l.h;
    };

    const TLinhaPronta cab = preparar(t.cabecalhos, mn);
    // The header needs room for the first row as well, so it is not left alone at the foot of a
    // page.
    const double primeira = t.linhas.empty() ? 0 : preparar(t.linhas.front(), m).h;
    if (!Cabe(cab.h + primeira)) NovaPagina();
    desenhar(cab, true);
    for (const auto& linha : t.linhas) {
        const TLinhaPronta l = preparar(linha, m);
        if (!Cabe(l.h)) {
            NovaPagina();
            desenhar(cab, true); // o cabeçalho se repete em cada página da tabela
        }
        desenhar(l, false);
    }
    y_ += 8;
}

void TPaginador::Resumo(int n) {
    TituloSecao(n, "Resumo das verificações");
    if (c_.resumo.empty()) {
        Paragrafo("Nenhuma verificação foi concluída.");
    } else {
        TTabelaMemoria t;
        t.cabecalhos = {"Verificação", "Local", "Solicitante", "Resistente / limite", "Sd/Rd", "Situação"};
        t.larguras = {0.14, 0.3, 0.16, 0.16, 0.09, 0.15};
        t.esquerda = {true, true, false, false, false, true};
        for (const TLinhaResumo& l : c_.resumo)
            t.linhas.push_back({l.begin(), l.end()});
        Tabela(t);
    }
    // This compares the sixth column with the exact text, so whoever adds a summary row must write
    // it just like this for the conclusion to count it.
    const bool falha = std::any_of(c_.resumo.begin(), c_.resumo.end(),
                                   [](const TLinhaResumo& l) { return l[5] == "NÃO ATENDE"; });
    // Interruption is tested first because it outranks the rows: those already finished may all
    // pass while the design is incomplete.
    if (c_.interrompido)
        Paragrafo("Conclusão: o cálculo foi interrompido (" + c_.situacao +
                      "); a peça não está dimensionada para estes dados.",
                  true);
    else if (falha)
        Paragrafo("Conclusão: há verificação que NÃO ATENDE.", true);
    else
        Paragrafo("Conclusão: todas as verificações atendem; a peça está dimensionada para os dados acima.",
                  true);

    const QFont f = Fonte(ptTexto);
    const double ls = Metricas(f).lineSpacing();
    // Room for the signature block is requested at once, which keeps the date, the line, the name
    // and the registration fields on one page.
    if (!Cabe(5 * ls + 40)) NovaPagina();
    y_ += 40;
    Texto(0, y_, Q("Local e data: ______________________, " + c_.data), f);
    y_ += 3 * ls;
    // A 300 pixel line centred on the page, from about 190 to 490.
    const double x0 = largura / 2 - 150, x1 = largura / 2 + 150;
    Linha(x0, y_, x1, y_);
    y_ += 4;
    const QString nome = Q(c_.projetista.empty() ? std::string("Responsável técnico") : c_.projetista);
    Texto((largura - Metricas(f).horizontalAdvance(nome)) / 2, y_, nome, f);
    y_ += ls;
    const QString crea = QStringLiteral("CREA: ______________   ART: ______________");
    Texto((largura - Metricas(f).horizontalAdvance(crea)) / 2, y_, crea, f);
    y_ += ls;
}

void TPaginador::Documento() {
    pagina_ = 1;
    Moldura();
    Capa();
    int n = 0;
    for (const TSecaoMemoria& s : c_.secoes) {
        // The cover stands alone: the first section opens a new page, while later ones continue
        // where the previous one ended if their title fits.
        if (n == 0) NovaPagina();
        TituloSecao(++n, s.titulo);
        for (const TBlocoMemoria& b : s.blocos) {
            switch (b.tipo) {
            case TTipoBloco::paragrafo:
                Paragrafo(b.texto, b.destaque);
                break;
            case TTipoBloco::subtitulo:
                Subtitulo(b.texto);
                break;
            case TTipoBloco::calculo:
                LinhaCalculo(b);
                break;
            case TTipoBloco::aviso:
                Aviso(b.texto);
                break;
            case TTipoBloco::tabela:
                Tabela(b.tabela);
                break;
            }
        }
    }
    // Without sections nothing has left the cover yet, so the summary opens the page itself.
    if (n == 0) NovaPagina();
    Resumo(n + 1);
}

} // namespace

bool PintarMemoria(QPagedPaintDevice& d, const TConteudoMemoria& c) {
    // Set before the painter begins, so that the first page already has this layout.
    d.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(margemLado, margemTopo, margemLado, margemBase),
                                QPageLayout::Millimeter));
    // Primeira passagem: só mede.
    const std::vector<int> nenhuma;
    // Text metrics come from the device, so this pass needs no active painter.
    TPaginador medida(d, nullptr, c, 0, nenhuma);
    medida.Documento();
    const std::vector<int> paginas = medida.paginasSecoes();
    QPainter p;
    if (!p.begin(&d)) return false;
    p.setRenderHint(QPainter::Antialiasing, true);
    TPaginador pintura(d, &p, c, medida.paginas(), paginas);
    pintura.Documento();
    // A failure when closing the painter is returned too, and PdfNaMemoria reports it as a
    // painting failure.
    return p.end();
}

std::string MemoriaPdf(const TConteudoMemoria& c, QByteArray& pdf) {
    const TFalhaPdf falha = PdfNaMemoria(
        QStringLiteral("Memória de Cálculo"), [&](QPdfWriter& w) { return PintarMemoria(w, c); }, pdf);
    // Um PDF incompleto mas não vazio é recusado por quem grava, com a sua mensagem.
    if (falha == TFalhaPdf::nenhuma || (falha == TFalhaPdf::incompleto && !pdf.isEmpty())) return "";
    // Reached when the buffer does not open, the painting fails or the output is empty.
    return "Não foi possível preparar o PDF da memória de cálculo.";
}

std::string GravarMemoriaPdf(const std::string& caminho, const TConteudoMemoria& c) {
    QByteArray pdf;
    if (std::string erro = MemoriaPdf(c, pdf); !erro.empty()) return erro;
    // Needed because MemoriaPdf returns success for a PDF that is incomplete but not empty.
    // Trimming allows for a line break after the end marker.
    if (!pdf.startsWith("%PDF") || !pdf.trimmed().endsWith("%%EOF"))
        return "Não foi possível gravar a memória de cálculo em \"" + caminho +
               "\": o PDF montado ficou incompleto.";
    // The size is passed explicitly because PDF data can contain zero bytes, which would cut a
    // plain C string short.
    return GravarAtomico(caminho, std::string(pdf.constData(), static_cast<size_t>(pdf.size())));
}

} // namespace tervo
