// As páginas do relatório pintadas com QPainter. Tudo é medido em pixels do desenho de
// 96 dpi (faixa útil de 718 pixels = 190 mm); o pintor é escalado pela resolução do
// dispositivo, de modo que a mesma rotina serve à visualização, à impressora e ao PDF.
#include "relatorio/Relatorio.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <filesystem>

#include "arquivos/ArquivoTexto.h"
#include "arquivos/Instalacao.h"
#include "pintura/Renderizador.h"
#include "relatorio/LeituraArquivo.h"
#include "relatorio/PdfNaMemoria.h"

namespace tervo {

namespace {

constexpr int larguraFaixa = 718;
constexpr double dpiDesenho = 96;

// Corpos do relatório em pontos (12 pt = 16 pixels do desenho, 9,75 pt = 13, 14,25 pt = 19).
constexpr double pontosTitulo = 12, pontosTexto = 9.75, pontosFabricante = 14.25;
// Notas e legendas de figura.
constexpr double pontosNota = 7.5;

// Imagem de um arquivo da pasta, com o nome comparado sem distinção de maiúsculas.
QImage CarregarFigura(const QString& pasta, const QString& nome) {
    if (pasta.isEmpty()) return {};
    const QDir d(pasta);
    for (const QFileInfo& f : d.entryInfoList(QDir::Files))
        if (f.fileName().compare(nome, Qt::CaseInsensitive) == 0) return LerImagem(f.absoluteFilePath());
    return {};
}

// O menor corpo a que um valor longo é reduzido para caber na sua coluna.
constexpr double pontosMinimos = 6; // abaixo disso o texto impresso não se lê

class TPaginas {
  public:
    TPaginas(QPagedPaintDevice& d, QPainter& p, std::vector<TCaixaTexto>* caixas)
        : dispositivo_(d), p_(p), caixas_(caixas) {
        dpi_ = std::max(1, d.logicalDpiY());
        const double f = d.logicalDpiX() / dpiDesenho;
        p_.scale(f, d.logicalDpiY() / dpiDesenho);
    }

    // Fonte em pontos que, sob a escala do desenho, sai com esses pontos no papel.
    QFont Fonte(double pontos, bool negrito) const {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setStyleHint(QFont::SansSerif);
        // Sem ligaduras: "fi" sai como duas letras e o texto do PDF pode ser buscado e copiado.
        f.setStyleStrategy(QFont::PreferNoShaping);
        f.setPointSizeF(pontos * dpiDesenho / dpi_);
        f.setBold(negrito);
        return f;
    }

    void NovaPagina() {
        dispositivo_.newPage();
        y_ = 0;
        ++pagina_;
    }
    // Encerra a faixa atual de altura h: a próxima começa logo abaixo.
    void Avancar(int h) { y_ += h; }
    int y() const { return y_; }

    // Texto com o canto superior esquerdo em (x, dy) da faixa; devolve a largura.
    double Texto(double x, double dy, const std::string& t, double pontos, bool negrito) {
        p_.setFont(Fonte(pontos, negrito));
        p_.setPen(cor_);
        const QString s = QString::fromStdString(t);
        // Medida no dispositivo, a fonte já dá pixels do desenho (ela foi reduzida pela escala).
        const QFontMetricsF fm(p_.font(), &dispositivo_);
        p_.drawText(QPointF(x, y_ + dy + fm.ascent()), s);
        const double largura = fm.horizontalAdvance(s);
        if (caixas_ && !t.empty()) caixas_->push_back({pagina_, x, y_ + dy, largura, fm.height(), t, pontos});
        return largura;
    }
    // Texto que não passa de `limite` (x da direita): reduzido até caber e, no menor corpo,
    // cortado com reticências.
    // `pontosLinha` é o corpo da linha: um texto reduzido fica na mesma linha de base.
    double TextoAjustado(double x, double dy, const std::string& t, double pontos, bool negrito,
                         double limite, double pontosLinha = 0) {
        if (pontosLinha <= 0) pontosLinha = pontos;
        const double disponivel = limite - x;
        double corpo = pontos;
        std::string texto = t;
        if (!t.empty() && Largura(t, pontos, negrito) > disponivel) {
            corpo = std::max(pontosMinimos, pontos * disponivel / Largura(t, pontos, negrito));
            // A largura não é proporcional ao corpo (o desenho das letras se ajusta): desce aos
            // poucos até caber antes de cortar.
            while (corpo > pontosMinimos && Largura(t, corpo, negrito) > disponivel)
                corpo = std::max(pontosMinimos, corpo - 0.25);
            if (Largura(t, corpo, negrito) > disponivel) {
                const QFontMetricsF fm(Fonte(corpo, negrito), &dispositivo_);
                texto = fm.elidedText(QString::fromStdString(t), Qt::ElideRight, std::max(0.0, disponivel))
                            .toStdString();
            }
        }
        const double base = QFontMetricsF(Fonte(pontosLinha, negrito), &dispositivo_).ascent() -
                            QFontMetricsF(Fonte(corpo, negrito), &dispositivo_).ascent();
        return Texto(x, dy + base, texto, corpo, negrito);
    }
    double Largura(const std::string& t, double pontos, bool negrito) const {
        const QFontMetricsF fm(Fonte(pontos, negrito), &dispositivo_);
        return fm.horizontalAdvance(QString::fromStdString(t));
    }
    void TextoDireita(double dy, const std::string& t, double pontos, bool negrito) {
        Texto(larguraFaixa - Largura(t, pontos, negrito), dy, t, pontos, negrito);
    }
    void TextoCentrado(double x0, double largura, double dy, const std::string& t, double pontos,
                       bool negrito) {
        Texto(x0 + (largura - Largura(t, pontos, negrito)) / 2, dy, t, pontos, negrito);
    }

    // Uma linha de campos: rótulo em negrito e valor ao lado; campos seguintes depois de
    // um espaço.
    // Um valor sem rótulo continua o da linha de cima ("Acima:" sob "Abaixo:") e fica na
    // mesma coluna; devolve onde o primeiro valor começou.
    // Uma linha que não cabe até `limite` tem os valores (não os rótulos) reduzidos, todos
    // na mesma proporção, até caber; os rótulos seguintes andam junto, sem sobreposição.
    double LinhaCampos(double x, double dy, const TLinhaRelatorio& linha, double xContinuacao,
                       double limite) {
        // Primeiro a medida natural da linha.
        double fixo = 0, valores = 0, xm = x;
        for (size_t k = 0; k < linha.size(); ++k) {
            const TCampoRelatorio& c = linha[k];
            if (!c.rotulo.empty())
                xm += Largura(c.rotulo, pontosTexto, true) + 5;
            else if (k == 0)
                xm = std::max(xm, xContinuacao);
            if (c.xValor >= 0) xm = std::max<double>(xm, c.xValor);
            const double v = Largura(c.valor, pontosTexto, false);
            valores += v;
            xm += v + (k + 1 < linha.size() ? 22 : 0);
        }
        fixo = xm - x - valores;
        double pontos = pontosTexto;
        const double paraValores = std::max(0.0, limite - x - fixo);
        if (xm > limite && valores > 0) pontos = std::max(pontosMinimos, pontosTexto * paraValores / valores);
        // No menor corpo a linha ainda pode não caber: cada valor fica com a sua parte da
        // largura (na proporção do seu tamanho) e é cortado nela.
        const bool cortar = xm > limite && valores * pontos / pontosTexto > paraValores;

        double xPrimeiro = x;
        for (size_t k = 0; k < linha.size(); ++k) {
            const TCampoRelatorio& c = linha[k];
            if (!c.rotulo.empty())
                x += Texto(x, dy, c.rotulo, pontosTexto, true) + 5;
            else if (k == 0)
                x = std::max(x, xContinuacao);
            if (c.xValor >= 0) x = std::max<double>(x, c.xValor);
            if (k == 0) xPrimeiro = x;
            const double natural = Largura(c.valor, pontosTexto, false);
            const double limiteValor = k + 1 == linha.size()   ? limite
                                       : cortar && valores > 0 ? x + paraValores * natural / valores
                                                               : x + natural * pontos / pontosTexto + 1;
            x += TextoAjustado(x, dy, c.valor, pontos, false, limiteValor, pontosTexto) + 22;
        }
        return xPrimeiro;
    }
    void Linhas(double x, double dy, double passo, const std::vector<TLinhaRelatorio>& linhas, size_t de = 0,
                size_t ate = SIZE_MAX, double limite = larguraFaixa) {
        double xValor = x;
        for (size_t k = de; k < std::min(ate, linhas.size()); ++k, dy += passo)
            xValor = LinhaCampos(x, dy, linhas[k], xValor, limite);
    }
    // Texto em várias linhas dentro da largura dada; devolve a altura usada.
    double TextoQuebrado(double x, double dy, double largura, const std::string& t, double pontos,
                         bool negrito) {
        p_.setFont(Fonte(pontos, negrito));
        p_.setPen(Qt::black);
        const QRectF caixa(x, y_ + dy, largura, 400);
        QRectF usado;
        p_.drawText(caixa, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(t),
                    &usado);
        if (caixas_)
            caixas_->push_back({pagina_, usado.x(), usado.y(), usado.width(), usado.height(), t, pontos});
        return usado.height();
    }
    void Titulo(double x, double dy, const std::string& t) { Texto(x, dy, t, pontosTitulo, true); }

    void Regua(int altura) {
        p_.setPen(QPen(Qt::black, 1));
        p_.drawLine(QPointF(0, y_ + altura - 3), QPointF(larguraFaixa, y_ + altura - 3));
    }
    void Moldura(const QRectF& r) {
        p_.setPen(QPen(Qt::black, 1));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(r.translated(0, y_));
    }
    // Imagem dentro da caixa, sem distorcer, centrada.
    void Imagem(const QImage& img, const QRectF& caixa) {
        if (img.isNull()) return;
        const QSizeF t = QSizeF(img.size()).scaled(caixa.size(), Qt::KeepAspectRatio);
        const QRectF r(caixa.x() + (caixa.width() - t.width()) / 2,
                       y_ + caixa.y() + (caixa.height() - t.height()) / 2, t.width(), t.height());
        p_.drawImage(r, img);
    }
    void Desenho(const TDesenho& d, double x, double dy) {
        p_.save();
        p_.translate(x, y_ + dy);
        PintarDesenho(p_, d);
        p_.restore();
    }

    // A cor dos textos seguintes (preto, salvo a marca dos resultados que não atendem).
    void Cor(const QColor& cor) { cor_ = cor; }

  private:
    QColor cor_ = Qt::black;
    QPagedPaintDevice& dispositivo_;
    QPainter& p_;
    std::vector<TCaixaTexto>* caixas_;
    int dpi_ = 96;
    int y_ = 0;
    int pagina_ = 1;
};

void RotuloPagina(TPaginas& pg, int n, const TConteudoRelatorio& c) {
    pg.TextoDireita(4, "pagina " + std::to_string(n) + " de 6", pontosTexto, true);
    // Resultados de uma armadura que não passa nas verificações: a marca em vermelho no alto
    // de cada página, para nenhuma folha solta parecer um projeto bom.
    if (!c.naoAtende.empty()) {
        pg.Cor(QColor(192, 0, 0));
        pg.TextoAjustado(0, 4, c.naoAtende, pontosTexto, true, larguraFaixa - 90);
        pg.Cor(Qt::black);
    }
}

// ---- Página 1 ----

void FaixaFabricante(TPaginas& pg, const TConteudoRelatorio& c, const QImage& logo) {
    pg.Imagem(logo, QRectF(0, 12, 225, 145));
    pg.TextoAjustado(245, 22, c.fabricante.linhas[0], pontosFabricante, true, larguraFaixa);
    for (int k = 1; k <= 3; ++k)
        pg.TextoAjustado(245, 45.0 + 25 * k, c.fabricante.linhas[static_cast<size_t>(k)], pontosTexto, false,
                         larguraFaixa);
}

void FaixaCabecalho(TPaginas& pg, const TConteudoRelatorio& c) {
    pg.Moldura(QRectF(0, 6, larguraFaixa, 34));
    pg.TextoCentrado(0, larguraFaixa, 13, "DIMENSIONAMENTO DA ARMADURA DE CANAIS DE CONCRETO ARMADO",
                     pontosTitulo, true);
    double x = 0;
    x += pg.Texto(x, 52, "Gerado no Dia:", pontosTexto, true) + 6;
    x += pg.Texto(x, 52, c.data, pontosTexto, false) + 6;
    x += pg.Texto(x, 52, "ás", pontosTexto, true) + 6;
    x += pg.Texto(x, 52, c.hora, pontosTexto, false) + 6;
    pg.Texto(x, 52, "hs", pontosTexto, true);
}

void FaixaContato(TPaginas& pg, const TSecaoRelatorio& s, int altura) {
    pg.Titulo(0, 2, s.titulo);
    pg.Linhas(10, 26, 18, s.linhas);
    pg.Regua(altura);
}

void FaixaGeometria(TPaginas& pg, const TSecaoRelatorio& s, const QImage& figura, int altura) {
    pg.Titulo(0, 2, s.titulo);
    pg.Imagem(figura, QRectF(20, 28, 250, 200));
    pg.Linhas(400, 32, 24, s.linhas, 0, SIZE_MAX, larguraFaixa);
    pg.Regua(altura);
}

// A figura do solo sem as margens brancas e sem a legenda desenhada no bitmap (que na altura
// da faixa ficaria ilegível; o relatório a escreve como texto). As linhas com tinta formam
// dois blocos, o desenho e, embaixo, a legenda, separados por linhas brancas.
QImage DesenhoDoSolo(const QImage& img) {
    if (img.isNull()) return img;
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    auto tinta = [&](int x, int y) {
        const QRgb c = rgb.pixel(x, y);
        return qRed(c) < 245 || qGreen(c) < 245 || qBlue(c) < 245;
    };
    std::vector<bool> linhaComTinta(static_cast<size_t>(rgb.height()), false);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width() && !linhaComTinta[static_cast<size_t>(y)]; ++x)
            linhaComTinta[static_cast<size_t>(y)] = tinta(x, y);
    int fim = rgb.height() - 1;
    while (fim >= 0 && !linhaComTinta[static_cast<size_t>(fim)])
        --fim; // margem de baixo
    int legenda = fim;
    while (legenda >= 0 && linhaComTinta[static_cast<size_t>(legenda)])
        --legenda; // a legenda
    int desenho = legenda;
    while (desenho >= 0 && !linhaComTinta[static_cast<size_t>(desenho)])
        --desenho;                  // o vão
    if (desenho < 0) desenho = fim; // sem legenda separada: a figura toda
    int topo = 0;
    while (topo < desenho && !linhaComTinta[static_cast<size_t>(topo)])
        ++topo;
    int x0 = rgb.width(), x1 = -1;
    for (int y = topo; y <= desenho; ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (tinta(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x);
    if (x1 < x0) return img;
    return img.copy(QRect(QPoint(x0, topo), QPoint(x1, desenho)));
}

void FaixaSolo(TPaginas& pg, const TSecaoRelatorio& s, const QImage& figura, const QString& nomeFigura,
               int altura) {
    pg.Titulo(0, 2, s.titulo);
    // A faixa tem a altura do leiaute da página 1: o desenho ocupa a altura livre dela e a
    // legenda vai como texto, legível, embaixo.
    constexpr double largura = 140;
    pg.Imagem(DesenhoDoSolo(figura), QRectF(0, 22, largura, altura - 48));
    if (!figura.isNull()) {
        const std::string legenda = nomeFigura.compare(QStringLiteral("soin.bmp"), Qt::CaseInsensitive) == 0
                                        ? "Aterro inclinado"
                                        : "Aterro horizontal";
        pg.TextoCentrado(0, largura, altura - 24, legenda, pontosNota, true);
    }
    pg.Linhas(148, 26, 20, s.linhas, 0, 4, 396);
    pg.Linhas(400, 26, 20, s.linhas, 4, SIZE_MAX, larguraFaixa);
    pg.Regua(altura);
}

// ---- Página 2 ----

void FaixaComFigura(TPaginas& pg, const TSecaoRelatorio& s, const QImage& figura, int altura) {
    pg.Titulo(0, 2, s.titulo);
    pg.Imagem(figura, QRectF(10, 30, 250, 200));
    pg.Linhas(280, 36, 26, s.linhas);
    pg.Regua(altura);
}

void FaixaCriterio(TPaginas& pg, const TSecaoRelatorio& s, int altura) {
    pg.Titulo(0, 2, s.titulo);
    pg.Linhas(10, 32, 22, s.linhas);
    pg.Regua(altura);
}

// ---- Página 3 ----

void FaixaDetalhamento(TPaginas& pg, const TConteudoRelatorio& c, const QImage& figura) {
    pg.Titulo(0, 2, "Detalhamento da Armadura:");
    pg.Imagem(figura, QRectF(9, 34, 700, 300));
    const double colunas[3] = {40, 280, 540};
    const double limites[3] = {272, 532, larguraFaixa};
    pg.Texto(colunas[0], 360, "Tela", pontosTexto, true);
    pg.Texto(colunas[1], 360, "Barras", pontosTexto, true);
    pg.Texto(colunas[2], 360, "Gancho", pontosTexto, true);
    const std::vector<std::string>* textos[3] = {&c.telas, &c.barras, &c.ganchos};
    for (int k = 0; k < 3; ++k) {
        double dy = 388;
        for (const std::string& t : *textos[k]) {
            pg.TextoAjustado(colunas[k], dy, t, pontosTexto, false, limites[k]);
            dy += 24;
        }
    }
    pg.Texto(40, 388 + 6 * 24 + 16, "OBS: O detalhamento mostrado acima é dado por metro linear;",
             pontosTexto, true);
}

// ---- Páginas 4 e 5 ----

constexpr double xResultados = 119;
// A legenda fica na coluna livre à direita das figuras (de 605 a 718).
constexpr double xLegenda = 605;

void FaixaDeslocamentos(TPaginas& pg, const TConteudoRelatorio& c, const TDesenho& d,
                        const TDesenho& legenda) {
    pg.TextoCentrado(0, larguraFaixa, 4, "Gráfico de Deslocamentos e Esforços", pontosTitulo, true);
    pg.TextoCentrado(0, larguraFaixa, 30, "Deslocamentos", pontosTitulo, true);
    const QRectF r(xResultados, 56, larguraDeslocamentos, alturaDeslocamentos);
    pg.Desenho(d, r.x(), r.y());
    pg.Moldura(r.adjusted(-1, -1, 1, 1));
    // À direita da figura: a legenda dos casos e a nota da escala do içamento.
    pg.Desenho(legenda, xLegenda, r.y());
    pg.TextoQuebrado(xLegenda, r.y() + legenda.altura + 10, larguraFaixa - xLegenda,
                     "O içamento está desenhado na sua própria escala.", pontosNota, false);
    pg.Texto(xResultados, 322, "Valores Máximos dos Deslocamentos", pontosTexto, true);
    pg.Texto(xResultados, 348, "Topo do Flanco:", pontosTexto, true);
    pg.Texto(xResultados, 368, c.deslocamentoHorizontal, pontosTexto, false);
    // A segunda coluna fica longe o bastante para um deslocamento de dois dígitos antes da
    // vírgula ("Deslocamento Horizontal = 12,3456 cm") não encostar nela.
    pg.Texto(xResultados + 300, 348, "Meio da Base:", pontosTexto, true);
    pg.Texto(xResultados + 300, 368, c.deslocamentoVertical, pontosTexto, false);
}

void FaixaEsforcos(TPaginas& pg, const std::string& titulo, const TDesenhosEsforcos& d,
                   const TDesenho& legenda, const std::string& valores,
                   const std::array<std::string, 2>& flanco, const std::array<std::string, 2>& base) {
    pg.TextoCentrado(0, larguraFaixa, 4, titulo, pontosTitulo, true);
    const TTamanhosEsforcos t;
    const QRectF esquerda(xResultados, 34, t.larguraParede, t.alturaParede);
    const QRectF meio(xResultados + t.larguraParede + 20, 34 + t.alturaParede - t.alturaBase, t.larguraBase,
                      t.alturaBase);
    const QRectF direita(meio.right() + 20, 34, t.larguraParede, t.alturaParede);
    pg.Desenho(d.esquerda, esquerda.x(), esquerda.y());
    pg.Desenho(d.base, meio.x(), meio.y());
    pg.Desenho(d.direita, direita.x(), direita.y());
    for (const QRectF& r : {esquerda, meio, direita})
        pg.Moldura(r.adjusted(-1, -1, 1, 1));
    pg.Desenho(legenda, xLegenda, 34);
    // Os valores são de um metro de canal, não da peça inteira.
    const double xPorMetro = xResultados + pg.Texto(xResultados, 292, valores, pontosTexto, true) + 6;
    pg.Texto(xPorMetro, 292, "(por metro de canal)", pontosTexto, false);
    const double xf = xResultados + pg.Texto(xResultados, 318, "Flanco:", pontosTexto, true) + 6;
    pg.Texto(xf, 318, flanco[0], pontosTexto, false);
    pg.Texto(xf, 338, flanco[1], pontosTexto, false);
    const double x0 = xResultados + 300;
    const double xb = x0 + pg.Texto(x0, 318, "Base:", pontosTexto, true) + 6;
    pg.Texto(xb, 318, base[0], pontosTexto, false);
    pg.Texto(xb, 338, base[1], pontosTexto, false);
}

// ---- Página 6 ----

void FaixaCusto(TPaginas& pg, const TConteudoRelatorio& c) {
    pg.Titulo(0, 4, "Custo da(s) Peça(s) e Consumo de Materiais");
    pg.Texto(10, 34, "Quantidade de peças = " + c.quantidadePecas + " unidades", pontosTexto, true);
    const std::pair<const char*, const std::string*> linhas[] = {{"Consumo de concreto = ", &c.concreto},
                                                                 {"Consumo de aço = ", &c.aco},
                                                                 {"Taxa = ", &c.taxa},
                                                                 {"Custo =", &c.custo}};
    double dy = 58;
    for (const auto& [rotulo, valor] : linhas) {
        const double w = pg.Texto(10, dy, rotulo, pontosTexto, true);
        pg.Texto(10 + w + 6, dy, *valor, pontosTexto, false);
        dy += 24;
    }
}

} // namespace

QString PastaFiguras(const std::string& pastaInicial) {
    const std::string pasta = PastaDeRecursos(pastaInicial, "figuras");
    return pasta.empty() ? QString() : QFileInfo(CaminhoQt(pasta)).absoluteFilePath();
}

TImagensRelatorio PrepararImagens(const TConteudoRelatorio& c, const TModelo& m, const TCores& cores,
                                  const QImage& logo, const QString& pastaFiguras) {
    TImagensRelatorio im;
    im.logo = logo;
    im.geometria = CarregarFigura(pastaFiguras, c.figuraGeometria);
    im.solo = CarregarFigura(pastaFiguras, c.figuraSolo);
    im.sobrecarga = CarregarFigura(pastaFiguras, c.figuraSobrecarga);
    im.icamento = CarregarFigura(pastaFiguras, c.figuraIcamento);
    im.detalhamento = CarregarFigura(pastaFiguras, QStringLiteral("dear.bmp"));
    if (m.nNos < 2 || m.nCasos < 1) return im; // sem resultados, sem diagramas

    // Os casos em serviço numa escala; o içamento por cima, na sua, com o mesmo deslocamento
    // horizontal do diálogo de içamento.
    im.deslocamentos = TDesenho(larguraDeslocamentos, alturaDeslocamentos);
    im.deslocamentos.tracosPorCaso = true;
    const TEscala e = AjustarEscala(larguraDeslocamentos, alturaDeslocamentos, PontosNos(m));
    const std::vector<TPonto> telaNos = ConverterNos(m, e);
    DesenharMalha(im.deslocamentos, telaNos, cores[corElementos], 2);
    AdicionarDeformadas(im.deslocamentos, m, telaNos, cores, CasosEmServico(m), escalaDeslocamentoRelatorio,
                        false);
    AdicionarDeformadas(im.deslocamentos, m, telaNos, cores, CasosIcamento(), escalaDeslocamentoRelatorio,
                        true);

    std::vector<int> todos;
    for (int caso = 1; caso <= m.nCasos; ++caso)
        todos.push_back(caso);
    const TTamanhosEsforcos t;
    for (auto [grandeza, destino] :
         {std::pair{TGrandeza::normal, &im.normal}, std::pair{TGrandeza::cortante, &im.cortante},
          std::pair{TGrandeza::momento, &im.momento}}) {
        *destino = {TDesenho(t.larguraParede, t.alturaParede), TDesenho(t.larguraBase, t.alturaBase),
                    TDesenho(t.larguraParede, t.alturaParede)};
        for (TDesenho* d : {&destino->esquerda, &destino->base, &destino->direita})
            d->tracosPorCaso = true;
        AdicionarEsforcos(*destino, m, cores, grandeza, todos, escalaEsforcoRelatorio);
    }
    std::vector<int> desenhados = CasosEmServico(m);
    desenhados.insert(desenhados.begin(), 1);
    im.legendaDeslocamentos = DesenharLegenda(cores, desenhados, true, 10, true);
    im.legendaEsforcos = DesenharLegenda(cores, todos, true, 10, true);
    return im;
}

std::array<int, 8> AlturasPagina1(bool comFabricante) {
    if (comFabricante) return {50, 170, 80, 100, 120, 120, 240, 120};
    return {80, 0, 120, 120, 140, 140, 260, 140};
}

bool PintarRelatorio(QPagedPaintDevice& d, const TConteudoRelatorio& c, const TImagensRelatorio& im,
                     std::vector<TCaixaTexto>* caixas) {
    // A4 retrato; 10 mm dos lados deixam os 190 mm da faixa; 5 mm em cima e embaixo cabem
    // a página 2, a mais alta (1 074 pixels).
    d.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 5, 10, 5),
                                QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&d)) return false;
    p.setRenderHint(QPainter::Antialiasing, false);
    TPaginas pg(d, p, caixas);

    const std::array<int, 8> h = AlturasPagina1(c.comFabricante);
    RotuloPagina(pg, 1, c);
    pg.Avancar(h[0]);
    if (c.comFabricante) {
        FaixaFabricante(pg, c, im.logo);
        pg.Avancar(h[1]);
    }
    FaixaCabecalho(pg, c);
    pg.Avancar(h[2]);
    FaixaContato(pg, c.obra, h[3]);
    pg.Avancar(h[3]);
    FaixaContato(pg, c.cliente, h[4]);
    pg.Avancar(h[4]);
    FaixaContato(pg, c.projetista, h[5]);
    pg.Avancar(h[5]);
    FaixaGeometria(pg, c.geometria, im.geometria, h[6]);
    pg.Avancar(h[6]);
    FaixaSolo(pg, c.solo, im.solo, c.figuraSolo, h[7]);

    pg.NovaPagina();
    RotuloPagina(pg, 2, c);
    pg.Avancar(80);
    FaixaComFigura(pg, c.sobrecarga, im.sobrecarga, 290);
    pg.Avancar(290);
    FaixaComFigura(pg, c.icamento, im.icamento, 280);
    pg.Avancar(280);
    FaixaCriterio(pg, c.criterio, 424);

    pg.NovaPagina();
    RotuloPagina(pg, 3, c);
    pg.Avancar(80);
    FaixaDetalhamento(pg, c, im.detalhamento);

    pg.NovaPagina();
    RotuloPagina(pg, 4, c);
    pg.Avancar(80);
    FaixaDeslocamentos(pg, c, im.deslocamentos, im.legendaDeslocamentos);
    pg.Avancar(470);
    FaixaEsforcos(pg, "Esforços Normais", im.normal, im.legendaEsforcos,
                  "Valores Máximos dos Esforços Normais", c.normalFlanco, c.normalBase);

    pg.NovaPagina();
    RotuloPagina(pg, 5, c);
    pg.Avancar(80);
    FaixaEsforcos(pg, "Esforços Cortantes", im.cortante, im.legendaEsforcos,
                  "Valores Máximos dos Esforços Cortantes", c.cortanteFlanco, c.cortanteBase);
    pg.Avancar(460);
    FaixaEsforcos(pg, "Momentos Fletores", im.momento, im.legendaEsforcos,
                  "Valores dos Máximos dos Momentos Fletores", c.momentoFlanco, c.momentoBase);

    pg.NovaPagina();
    RotuloPagina(pg, 6, c);
    pg.Avancar(80);
    FaixaCusto(pg, c);
    return p.end();
}

std::string RelatorioPdf(const TConteudoRelatorio& c, const TImagensRelatorio& im, QByteArray& bytes) {
    switch (PdfNaMemoria(
        QStringLiteral("Relatório de Resultados"), [&](QPdfWriter& w) { return PintarRelatorio(w, c, im); },
        bytes)) {
    case TFalhaPdf::memoria:
        return "sem memória para montar o PDF.";
    case TFalhaPdf::pintura:
        return "o PDF não pôde ser montado.";
    case TFalhaPdf::incompleto:
        return "o PDF montado ficou incompleto.";
    case TFalhaPdf::nenhuma:
        break;
    }
    return "";
}

std::string GravarRelatorioPdf(const QString& caminho, const TConteudoRelatorio& c,
                               const TImagensRelatorio& im) {
    return GravarRelatorioPdf(QFile::encodeName(caminho).toStdString(), c, im);
}

std::string GravarRelatorioPdf(const std::string& nome, const TConteudoRelatorio& c,
                               const TImagensRelatorio& im) {
    const std::string prefixo = "Não foi possível gravar o relatório em \"" + nome + "\"";
    QByteArray bytes;
    if (const std::string erro = RelatorioPdf(c, im, bytes); !erro.empty()) return prefixo + ": " + erro;
    std::string erro = GravarAtomico(nome, bytes.toStdString());
    // A causa vem da gravação; a mensagem diz que era o relatório.
    const std::string comum = "Não foi possível gravar \"" + nome + "\"";
    if (erro.rfind(comum, 0) == 0) erro = prefixo + erro.substr(comum.size());
    return erro;
}

} // namespace tervo
