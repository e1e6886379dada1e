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

// One drawing unit is 1/96 inch, so a millimetre is 96/25.4 = 3.78 units. The printable area is
// 180 mm by 277 mm, about 680.3 by 1046.9 units, with its origin at the corner inside the margins.
// `PintarMemoria` gives these same margins to the device; the two have to stay equal.
constexpr double dpiDesenho = 96;
constexpr double mm = dpiDesenho / 25.4;
constexpr double margemLado = 15, margemTopo = 10, margemBase = 10; // mm
constexpr double largura = (210 - 2 * margemLado) * mm;
constexpr double altura = (297 - margemTopo - margemBase) * mm;
constexpr double alturaRodape = 26;

// Corpos em pontos.
constexpr double ptTexto = 9, ptTabela = 7.5, ptPequeno = 7.5, ptSecao = 11, ptSubtitulo = 9.5, ptTitulo = 13;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Uma palavra mais larga que a linha é partida em pedaços que cabem: cada pedaço é o maior
// começo que cabe (pelo menos um caractere). A busca é binária, porque a largura de um começo
// só cresce com ele: recuar um caractere por vez, medindo o começo inteiro a cada passo,
// levava 20 s numa palavra de 4 096 caracteres no nome da obra (que vai em toda página).
void PartirPalavra(const QString& palavra, const QFontMetricsF& fm, double w, QStringList& linhas,
                   QString& atual) {
    // Full pieces go to `linhas`, but the last one is handed back in `atual`, so that the next
    // word of the paragraph can still join it on the same line.
    QString resto = palavra;
    // The size test ends the loop when a single character is wider than `w`. Each turn removes at
    // least one character, since `cabe` starts at 1.
    while (resto.size() > 1 && fm.horizontalAdvance(resto) > w) {
        // A start of `naoCabe` characters is known not to fit; one of `cabe` fits, or is the
        // single character accepted in any case. With 10 characters of 10 units and w = 45, the
        // pair goes 1/10, 1/5, 3/5, 4/5 and stops: 4 characters. The word comes out as 4 + 4, with
        // 2 left in `atual`.
        int cabe = 1, naoCabe = static_cast<int>(resto.size());
        while (naoCabe - cabe > 1) {
            const int meio = cabe + (naoCabe - cabe) / 2;
            if (fm.horizontalAdvance(resto.left(meio)) > w)
                naoCabe = meio;
            else
                cabe = meio;
        }
        linhas << resto.left(cabe);
        resto = resto.mid(cabe);
    }
    atual = resto;
}

// Fills each line with as many words as fit. Line breaks in the text are kept, runs of spaces
// become one, and an empty text or paragraph yields one empty line, so the list returned has at
// least one element.
QStringList Quebrar(const QString& texto, const QFontMetricsF& fm, double w) {
    QStringList linhas;
    for (const QString& paragrafo : texto.split('\n')) {
        QString atual;
        for (const QString& palavra : paragrafo.split(' ', Qt::SkipEmptyParts)) {
            const QString tentativa = atual.isEmpty() ? palavra : atual + ' ' + palavra;
            if (fm.horizontalAdvance(tentativa) <= w) {
                atual = tentativa;
            } else {
                if (!atual.isEmpty()) linhas << atual;
                PartirPalavra(palavra, fm, w, linhas, atual);
            }
        }
        linhas << atual;
    }
    return linhas;
}

// No máximo `n` linhas; a última, se sobrar texto, termina com "…".
QStringList Encurtar(QStringList linhas, int n, const QFontMetricsF& fm, double w) {
    if (linhas.size() <= n) return linhas;
    // The first dropped line is joined to the last kept one, so that the cut happens at the full
    // width and not where the word wrap had ended. Index `n` exists because the size was tested
    // above; `n` must be at least 1.
    QString ultima = linhas[n - 1] + ' ' + linhas[n];
    while (linhas.size() > n)
        linhas.removeLast();
    // The ellipsis is measured together with the text, so the final line still fits in `w`. When
    // nothing else fits, only "…" is left.
    while (!ultima.isEmpty() && fm.horizontalAdvance(ultima + QStringLiteral("…")) > w)
        ultima.chop(1);
    linhas[n - 1] = ultima.trimmed() + QStringLiteral("…");
    return linhas;
}

std::string OuNao(const std::string& s, const char* padrao) {
    return s.empty() ? std::string(padrao) : s;
}

// Lays the document out from top to bottom with a cursor, `y_`, and a page counter. Without a
// painter the drawing helpers return at once, but the cursor and the counter move just the same;
// that is what makes the measuring pass predict the painted one. Anything that changes `y_` or
// `pagina_` must therefore not depend on `p_`. The page results are valid only after `Documento()`
// has run, once per object.
class TPaginador {
  public:
    TPaginador(QPagedPaintDevice& d, QPainter* p, const TConteudoMemoria& c, int total,
               const std::vector<int>& paginasSecoes)
        : d_(d), p_(p), c_(c), total_(total), paginasSecoes_(paginasSecoes) {
        // `dpi_` has to be set before `MontarCabecalho`, because `Fonte` divides by it; the
        // minimum of 1 keeps that division valid on a device that reports zero.
        dpi_ = std::max(1, d.logicalDpiY());
        // From here on the painter takes drawing units: at 300 dpi the factor is 300/96 = 3.125.
        // The painter must already be active on the device.
        if (p_) p_->scale(d.logicalDpiX() / dpiDesenho, d.logicalDpiY() / dpiDesenho);
        MontarCabecalho();
    }

    void Documento();
    int paginas() const { return pagina_; }
    const std::vector<int>& paginasSecoes() const { return inicioSecoes_; }

  private:
    QFont Fonte(double pontos, bool negrito = false) const {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setStyleHint(QFont::SansSerif);
        // Sem ligaduras: o texto do PDF pode ser buscado e copiado.
        f.setStyleStrategy(QFont::PreferNoShaping);
        // The size is reduced because the painter's scale enlarges it again. For 9 pt at 300 dpi:
        // 9·96/300 = 2.88 pt, which the device measures as 12 pixels, and 12·3.125 = 37.5 pixels
        // is 9 pt on paper. Metrics taken on the device thus come out directly in drawing units.
        f.setPointSizeF(pontos * dpiDesenho / dpi_);
        f.setBold(negrito);
        return f;
    }
    // Measured against the device and not the painter, so it works in the pass that has no painter
    // and gives both passes the same line breaks.
    QFontMetricsF Metricas(const QFont& f) const { return QFontMetricsF(f, &d_); }

    // Texto com o topo em y; alinhamento à esquerda de x ou à direita de x (direita = true).
    void Texto(double x, double y, const QString& t, const QFont& f, bool direita = false,
               QColor cor = Qt::black) {
        if (!p_) return;
        const QFontMetricsF fm = Metricas(f);
        p_->setFont(f);
        p_->setPen(cor);
        // `drawText` places the baseline, not the top, so the ascent is added to `y` below. For
        // right-aligned text `x` is the right edge.
        const double xx = direita ? x - fm.horizontalAdvance(t) : x;
        p_->drawText(QPointF(xx, y + fm.ascent()), t);
    }
    void Linha(double x0, double y0, double x1, double y1, double espessura = 0.6, QColor cor = Qt::black) {
        if (!p_) return;
        p_->setPen(QPen(cor, espessura));
        p_->drawLine(QPointF(x0, y0), QPointF(x1, y1));
    }
    // `Qt::transparent` serves as a marker here: it means no fill or no outline, instead of a
    // colour to paint with.
    void Retangulo(const QRectF& r, QColor fundo, QColor borda, double espessura = 0.5) {
        if (!p_) return;
        p_->setPen(borda == Qt::transparent ? QPen(Qt::NoPen) : QPen(borda, espessura));
        p_->setBrush(fundo == Qt::transparent ? QBrush(Qt::NoBrush) : QBrush(fundo));
        p_->drawRect(r);
        p_->setBrush(Qt::NoBrush);
    }

    // The lowest position for content, about 1020.9; the footer rule starts 8 units below it.
    double fundo() const { return altura - alturaRodape; }
    void MontarCabecalho();
    bool Cabe(double h) const { return y_ + h <= fundo(); }
    void Moldura();
    void NovaPagina() {
        // The measuring pass only counts the page; asking the device for one there would leave
        // blank pages in the document.
        if (p_) d_.newPage();
        ++pagina_;
        Moldura();
        y_ = alturaCabecalho_;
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
    // Zero in the measuring pass, where the "Página n de N" text is composed but not drawn.
    int total_;
    // Held by reference, like `c_` and `d_`: the caller's vector has to outlive this object. Empty
    // in the measuring pass.
    const std::vector<int>& paginasSecoes_;
    // The page where each numbered heading landed, in document order, with the summary last. The
    // table of contents reads it by position.
    std::vector<int> inicioSecoes_;
    int dpi_ = 96;
    int pagina_ = 1;
    double y_ = 0;
    // O cabeçalho de toda página, montado uma vez: cada campo em até duas linhas.
    QString cabTitulo, cabCodigo;
    QStringList cabEmitente, cabProjetista, cabObra;
    double alturaCabecalho_ = 46;
    // While `secao_` is 0 the cover is being laid out, and its subtitles get no number.
    int secao_ = 0, subsecao_ = 0;
};

void TPaginador::MontarCabecalho() {
    const QFont f = Fonte(ptPequeno), fn = Fonte(ptPequeno, true);
    const QFontMetricsF m = Metricas(f), mn = Metricas(fn);
    const TIdentificacao& id = c_.id;
    const std::string codigo = id.codigo.empty() ? c_.nomeProjeto : id.codigo;
    cabCodigo = Q("Código: " + codigo + " · Rev. " + OuNao(id.revisao, "0") + " · Data: " + c_.data);
    const double wCodigo = mn.horizontalAdvance(cabCodigo);
    // O título curto: o tipo do documento e as medidas da seção (o fim do título da capa).
    const size_t espaco = c_.titulo.find_last_of(' ');
    // `substr` keeps the space it starts at, so a title ending in " 60x40" gives "CANAL U 60x40".
    // A title without spaces adds nothing after the U.
    cabTitulo = Q("MEMÓRIA DE CÁLCULO – CANAL U" +
                  (espaco == std::string::npos ? std::string() : c_.titulo.substr(espaco)));
    // Title and code share one line, with at least 12 units between them. The title is the one
    // that gets cut; both are measured in bold because `Moldura` draws them in bold.
    if (mn.horizontalAdvance(cabTitulo) > largura - wCodigo - 12) {
        while (!cabTitulo.isEmpty() && mn.horizontalAdvance(cabTitulo + "…") > largura - wCodigo - 12)
            cabTitulo.chop(1);
        cabTitulo = cabTitulo.trimmed() + "…";
    }
    // Emitente à esquerda, responsável à direita; a obra com o endereço e a cidade embaixo.
    const double wEsq = largura * 0.55 - 8, wDir = largura * 0.45;
    const std::string projetista =
        OuNao(!id.projetista.empty() ? id.projetista : c_.projetista, "não informado");
    // The two columns are about 366 and 306 units wide, which leaves the 8 units subtracted from
    // the left one as a gap. A field of the identification wins over the same data in the content,
    // and fixed text stands in when both are empty.
    cabEmitente = Encurtar(
        Quebrar(Q("Emitente: " + OuNao(!id.emitente.empty() ? id.emitente : c_.fabricante, "não informado")),
                m, wEsq),
        2, m, wEsq);
    cabProjetista = Encurtar(
        Quebrar(Q("Projetista: " + projetista + (id.crea.empty() ? "" : " – CREA " + id.crea)), m, wDir), 2,
        m, wDir);
    // Address and city are added only when filled in, so no dash is left hanging. The joined text
    // is then limited to two lines at full width.
    std::string obra = "Obra: " + OuNao(!id.obra.empty() ? id.obra : c_.obra, "não informada");
    for (const std::string* parte : {&id.endereco, &id.cidade})
        if (!parte->empty()) obra += " – " + *parte;
    cabObra = Encurtar(Quebrar(Q(obra), m, largura), 2, m, largura);
    const double ls = m.lineSpacing();
    // This sum has to mirror `Moldura`: the title line, the taller of the two columns, the lines
    // of the work, 4 units down to the rule and 14 from the rule to the content. A line added
    // there and not here would run into the text of every page.
    alturaCabecalho_ = mn.lineSpacing() +
                       (std::max(cabEmitente.size(), cabProjetista.size()) + cabObra.size()) * ls + 4 + 14;
}

void TPaginador::Moldura() {
    const QFont f = Fonte(ptPequeno), fn = Fonte(ptPequeno, true);
    const QFontMetricsF m = Metricas(f);
    const double ls = m.lineSpacing();
    Texto(0, 0, cabTitulo, fn);
    Texto(largura, 0, cabCodigo, fn, true);
    double y = Metricas(fn).lineSpacing();
    for (int k = 0; k < cabEmitente.size(); ++k)
        Texto(0, y + k * ls, cabEmitente[k], f);
    for (int k = 0; k < cabProjetista.size(); ++k)
        Texto(largura, y + k * ls, cabProjetista[k], f, true);
    // Both columns start at the same height, so the taller one decides where the work begins.
    y += std::max(cabEmitente.size(), cabProjetista.size()) * ls;
    for (const QString& l : cabObra) {
        Texto(0, y, l, f);
        y += ls;
    }
    Linha(0, y + 4, largura, y + 4);
    const double yr = altura - alturaRodape + 8;
    Linha(0, yr, largura, yr);
    Texto(0, yr + 4, Q(c_.programa), f);
    Texto(largura, yr + 4, QStringLiteral("Página %1 de %2").arg(pagina_).arg(total_), fn, true);
}

void TPaginador::Capa() {
    const QFont ft = Fonte(ptTitulo, true), f = Fonte(ptTexto), fn = Fonte(ptTexto, true);
    const QFontMetricsF mt = Metricas(ft), m = Metricas(f);
    y_ = alturaCabecalho_ + 10;
    const QStringList titulo = Quebrar(Q(c_.titulo), mt, largura - 20);
    // The frame leaves 10 units above and 10 below the title, and its height is needed before the
    // text because the rectangle is drawn first.
    const double ht = titulo.size() * mt.lineSpacing() + 20;
    Retangulo(QRectF(0, y_, largura, ht), Qt::transparent, Qt::black, 1.2);
    double yy = y_ + 10;
    for (const QString& l : titulo) {
        Texto((largura - mt.horizontalAdvance(l)) / 2, yy, l, ft);
        yy += mt.lineSpacing();
    }
    y_ += ht + 14;

    // Os valores longos quebram na coluna deles (a capa não corta nada).
    const double xValor = 170;
    // The label is drawn once, at the height of the first line of the value, before the loop moves
    // the cursor. An empty value becomes a dash, so the row keeps its height.
    const auto campo = [&](const std::string& rotulo, const std::string& valor, bool negrito = false) {
        Texto(0, y_, Q(rotulo), fn);
        const QFont& fv = negrito ? fn : f;
        for (const QString& l :
             Quebrar(Q(valor.empty() ? std::string("—") : valor), Metricas(fv), largura - xValor)) {
            Texto(xValor, y_, l, fv);
            y_ += m.lineSpacing();
        }
        y_ += 2;
    };
    const TIdentificacao& id = c_.id;
    const auto ou = [](const std::string& a, const std::string& b) { return a.empty() ? b : a; };
    campo("Emitente:",
          ou(id.emitente, c_.fabricante) + (id.emitenteLocal.empty() ? "" : " – " + id.emitenteLocal));
    campo("Projeto:", c_.nomeProjeto);
    campo("Código do documento:", ou(id.codigo, c_.nomeProjeto));
    campo("Revisão:", OuNao(id.revisao, "0"));
    campo("Obra:", ou(id.obra, c_.obra));
    campo("Endereço da obra:", id.endereco);
    campo("Cidade:", id.cidade);
    campo("Cliente:", ou(id.cliente, c_.cliente));
    campo("Responsável técnico:", ou(id.projetista, c_.projetista));
    campo("CREA:", id.crea.empty() ? std::string("______________________") : id.crea);
    campo("ART:", "______________________");
    campo("Local e data:",
          id.local.empty() ? "______________________, " + c_.data : id.local + ", " + c_.data);
    campo("Programa:", c_.programa);
    // A situação traz o veredito do documento inteiro, em negrito quando não atende.
    campo("Situação do cálculo:", c_.situacao);
    const std::string conclusao = c_.conclusao;
    if (!conclusao.empty()) {
        // Takes back the gap that `campo` left, so the conclusion reads as a continuation of the
        // "Situação do cálculo" value.
        y_ -= 2;
        for (const QString& l : Quebrar(Q(conclusao), Metricas(c_.atende ? f : fn), largura - xValor)) {
            Texto(xValor, y_, l, c_.atende ? f : fn);
            y_ += m.lineSpacing();
        }
        y_ += 2;
    }
    y_ += 8;

    TTabelaMemoria rev;
    rev.cabecalhos = {"Rev.", "Data", "Descrição", "Elaborado", "Verificado", "Aprovado"};
    rev.larguras = {0.07, 0.13, 0.3, 0.2, 0.15, 0.15};
    rev.esquerda = {true, true, true, true, true, true};
    rev.linhas = {{OuNao(c_.id.revisao, "0"), c_.data,
                   DescricaoDaRevisao(c_.id.revisao, c_.id.descricaoRevisao),
                   c_.id.projetista.empty() ? c_.projetista : c_.id.projetista, "", ""}};
    Subtitulo("Revisões");
    Tabela(rev);

    Subtitulo("Sumário");
    // Runs one step past the sections on purpose: the extra entry is the summary, which `Resumo`
    // numbers and records after all of them.
    for (size_t k = 0; k <= c_.secoes.size(); ++k) {
        const std::string titulo = k < c_.secoes.size() ? c_.secoes[k].titulo : "Resumo das verificações";
        const QString t = QString::number(k + 1) + ". " + Q(titulo);
        // No page is known in the measuring pass, and zero is drawn as an empty text. The entry
        // takes the same height either way, so filling in the numbers later does not shift any
        // page.
        const int pg = k < paginasSecoes_.size() ? paginasSecoes_[k] : 0;
        Texto(12, y_, t, f);
        Texto(largura, y_, pg ? QString::number(pg) : QString(), f, true);
        y_ += m.lineSpacing() + 1;
    }
}

void TPaginador::TituloSecao(int n, const std::string& titulo) {
    const QFont f = Fonte(ptSecao, true);
    const double h = Metricas(f).lineSpacing();
    // The 60 extra units keep a heading from standing alone at the foot of a page.
    if (!Cabe(h + 60)) NovaPagina();
    y_ += 6;
    // Recorded after the possible page change, otherwise the table of contents would point to the
    // page before.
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
    // The counter advances only inside a section, since the other branch does not evaluate
    // `++subsecao_`. The second subtitle of section 3 gets "3.2 ".
    const QString t =
        secao_ > 0 ? QStringLiteral("%1.%2 ").arg(secao_).arg(++subsecao_) + Q(texto) : Q(texto);
    Texto(0, y_, t, f);
    y_ += h + 3;
}

void TPaginador::Paragrafo(const std::string& texto, bool negrito) {
    const QFont f = Fonte(ptTexto, negrito);
    const QFontMetricsF m = Metricas(f);
    for (const QString& l : Quebrar(Q(texto), m, largura)) {
        // Tested line by line, so a long paragraph continues on the next page instead of moving
        // there whole.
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
    // Uma procedência longa (um critério do programa com a sua origem) desce para a linha de
    // baixo, alinhada à direita, em vez de estreitar a fórmula.
    const double wr0 = ref.isEmpty() ? 0 : mr.horizontalAdvance(ref) + 10;
    // The limit is about 231 units. A reference of 200 (210 with its gap) stays beside the
    // formula, which then wraps at about 446; one of 240 (250) goes below, and the formula gets
    // about 656.
    const bool refAbaixo = wr0 > 0.34 * largura;
    const double wr = refAbaixo ? 0 : wr0;
    const QStringList linhas = Quebrar(Q(b.texto), m, largura - recuo - 14 - wr);
    for (int k = 0; k < linhas.size(); ++k) {
        // The last line of the formula also asks for room for the reference below it, so that the
        // reference does not start on a page without its formula.
        if (!Cabe(m.lineSpacing() + (refAbaixo && k + 1 == linhas.size() ? mr.lineSpacing() : 0)))
            NovaPagina();
        // Continuation lines are indented 14 units more than the first; that is why 14 was taken
        // off the wrapping width.
        Texto(recuo + (k ? 14 : 0), y_, linhas[k], f);
        // The reference uses a smaller font; moving it down by the difference of the ascents puts
        // both texts on the same baseline.
        if (k == 0 && !ref.isEmpty() && !refAbaixo)
            Texto(largura, y_ + (m.ascent() - mr.ascent()), ref, fr, true, QColor(70, 70, 70));
        y_ += m.lineSpacing();
    }
    if (refAbaixo)
        for (const QString& l : Quebrar(ref, mr, largura - recuo - 14)) {
            Texto(largura, y_, l, fr, true, QColor(70, 70, 70));
            y_ += mr.lineSpacing();
        }
    y_ += 2;
}

void TPaginador::Aviso(const std::string& texto) {
    const QFont f = Fonte(ptTexto, true);
    const QFontMetricsF m = Metricas(f);
    // The box must not be split, so the text is wrapped and its full height known before the page
    // test and before the background, which has to be painted under the letters.
    const QStringList linhas = Quebrar(Q(texto), m, largura - 16);
    const double h = linhas.size() * m.lineSpacing() + 12;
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
    // are proportions, scaled below to fill the page width, so 0.07 and 1.6 are both valid as long
    // as the sum is positive.
    if (t.larguras.size() == n) w = t.larguras;
    double soma = 0;
    for (double v : w)
        soma += v;
    for (double& v : w)
        v = v / soma * largura;
    const QFont f = Fonte(ptTabela), fn = Fonte(ptTabela, true);
    const QFontMetricsF m = Metricas(f), mn = Metricas(fn);
    const double pad = 3;
    // Without an alignment for a column, the first is aligned to the left and the others to the
    // right, as suits numbers.
    const auto esquerda = [&](size_t k) { return k < t.esquerda.size() ? t.esquerda[k] : k == 0; };

    // A row already wrapped, with its height. It is prepared before drawing because the page test
    // needs the height, and the borders of all its cells share it.
    struct TLinhaPronta {
        std::vector<QStringList> celulas;
        double h = 0;
    };
    // Missing cells become empty and cells beyond the headings are ignored, so every prepared row
    // has exactly `n` cells, which `desenhar` relies on. The tallest cell sets the height.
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
            // The lines of the cell were joined before the test because a narrow column may break
            // the verdict into "NÃO" and "ATENDE".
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
    // The heading asks for room together with the first row, so that it is not left at the foot of
    // a page with no data under it.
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
    // Going through `TituloSecao` also records the page of the summary, the last entry of the
    // table of contents.
    TituloSecao(n, "Resumo das verificações");
    if (c_.resumo.empty()) {
        Paragrafo("Nenhuma verificação foi concluída.");
    } else {
        TTabelaMemoria t;
        // These six columns have to follow the cell order of `TLinhaResumo`, which is copied below
        // cell by cell.
        t.cabecalhos = {"Verificação", "Local", "Solicitante", "Resistente / limite", "Sd/Rd", "Situação"};
        t.larguras = {0.2, 0.28, 0.14, 0.14, 0.08, 0.16};
        t.esquerda = {true, true, false, false, false, true};
        for (const TLinhaResumo& l : c_.resumo)
            t.linhas.push_back({l.begin(), l.end()});
        Tabela(t);
    }
    Paragrafo(c_.conclusao, true);

    const QFont f = Fonte(ptTexto);
    const double ls = Metricas(f).lineSpacing();
    // Place, date, signature line and name are tested as one block, with no page test further
    // down, so the signature cannot be separated from the name.
    if (!Cabe(5 * ls + 40)) NovaPagina();
    y_ += 40;
    Texto(0, y_,
          Q("Local e data: " +
            (c_.id.local.empty() ? "______________________, " + c_.data : c_.id.LocalEData())),
          f);
    y_ += 3 * ls;
    // A signature line of 300 units centred on the page, from about 190 to 490; the texts under it
    // are centred on the same axis.
    const double x0 = largura / 2 - 150, x1 = largura / 2 + 150;
    Linha(x0, y_, x1, y_);
    y_ += 4;
    const std::string responsavel = c_.id.projetista.empty() ? c_.projetista : c_.id.projetista;
    const QString nome = Q(responsavel.empty() ? std::string("Responsável técnico") : responsavel);
    Texto((largura - Metricas(f).horizontalAdvance(nome)) / 2, y_, nome, f);
    y_ += ls;
    const QString crea = Q("CREA: " + (c_.id.crea.empty() ? std::string("______________") : c_.id.crea) +
                           "   ART: ______________");
    Texto((largura - Metricas(f).horizontalAdvance(crea)) / 2, y_, crea, f);
    y_ += ls;
}

void TPaginador::Documento() {
    pagina_ = 1;
    // The device already starts on its first page, so the cover draws its frame directly;
    // `NovaPagina` here would leave a blank sheet in front.
    Moldura();
    Capa();
    int n = 0;
    for (const TSecaoMemoria& s : c_.secoes) {
        // Only the first section is forced onto a new page, after the cover. The following ones
        // continue on the current page if their heading fits.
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
    // With no sections the summary still must not start on the cover, and it becomes number 1.
    if (n == 0) NovaPagina();
    Resumo(n + 1);
}

} // namespace

bool PintarMemoria(QPagedPaintDevice& d, const TConteudoMemoria& c0) {
    // Um conteúdo montado sem a preparação (ou com linhas acrescentadas ao resumo depois
    // dela) recebe aqui a sua conclusão.
    TConteudoMemoria concluido;
    // The content is copied only when a conclusion has to be worked out, so the caller's object
    // stays unchanged. `concluido` lives until the end of the function because `c` may refer to
    // it.
    if (c0.conclusao.empty()) {
        concluido = c0;
        ConcluirMemoria(concluido);
    }
    const TConteudoMemoria& c = c0.conclusao.empty() ? concluido : c0;
    // Set before measuring and before the painter begins, so both passes and the first page
    // already use the A4 layout with these margins.
    d.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(margemLado, margemTopo, margemLado, margemBase),
                                QPageLayout::Millimeter));
    // Primeira passagem: só mede.
    const std::vector<int> nenhuma;
    TPaginador medida(d, nullptr, c, 0, nenhuma);
    medida.Documento();
    // Kept in a local variable because the second paginator holds only a reference to it.
    const std::vector<int> paginas = medida.paginasSecoes();
    QPainter p;
    if (!p.begin(&d)) return false;
    p.setRenderHint(QPainter::Antialiasing, true);
    // Created after `begin`, since the constructor scales the painter. It starts again from page 1
    // with the same content, now knowing the total and the page of each section.
    TPaginador pintura(d, &p, c, medida.paginas(), paginas);
    pintura.Documento();
    // The result of `end` counts too: a false here reaches `PdfNaMemoria` as a painting failure,
    // like a `begin` that did not work.
    return p.end();
}

// Returns the error message, or an empty text when `pdf` holds something to hand over. That
// includes an incomplete PDF, so a caller that saves it has to test the bytes itself.
std::string MemoriaPdf(const TConteudoMemoria& c, QByteArray& pdf) {
    const TFalhaPdf falha = PdfNaMemoria(
        QStringLiteral("Memória de Cálculo"), [&](QPdfWriter& w) { return PintarMemoria(w, c); }, pdf);
    // Um PDF incompleto mas não vazio é recusado por quem grava, com a sua mensagem.
    if (falha == TFalhaPdf::nenhuma || (falha == TFalhaPdf::incompleto && !pdf.isEmpty())) return "";
    return "Não foi possível preparar o PDF da memória de cálculo.";
}

std::string GravarMemoriaPdf(const std::string& caminho, const TConteudoMemoria& c) {
    QByteArray pdf;
    if (std::string erro = MemoriaPdf(c, pdf); !erro.empty()) return erro;
    // The same test as in `PdfNaMemoria`, repeated because `MemoriaPdf` lets an incomplete PDF
    // through; here the message can name the path. `trimmed` accepts the line break after the
    // final marker.
    if (!pdf.startsWith("%PDF") || !pdf.trimmed().endsWith("%%EOF"))
        return "Não foi possível gravar a memória de cálculo em \"" + caminho +
               "\": o PDF montado ficou incompleto.";
    // The size is passed explicitly because a PDF may contain zero bytes, where a text built from
    // the pointer alone would stop.
    return GravarAtomico(caminho, std::string(pdf.constData(), static_cast<size_t>(pdf.size())));
}

} // namespace tervo
