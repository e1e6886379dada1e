/*
 * Repaints a widget's drawings and labels through QPainter, at a chosen size, instead of capturing
 * the screen. ExportarImagem asks for the size and then lets ExportarArquivo ask for the name;
 * GerarImagem picks the output device, PintarEscalada fits the figure to it and PintarFigura
 * paints it. Because each TImagem's stored drawing is painted directly, the zoom and scroll of the
 * view don't reach the file.
 */
#include "telas/ExportarImagem.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

#include "pintura/Renderizador.h"
#include "telas/Contexto.h"
#include "telas/Exportar.h"
#include "telas/Imagem.h"
#include "telas/Interacao.h"

namespace tervo {

namespace {

// Formato pela extensão do nome escolhido; vazio: nenhum dos dois.
QString FormatoDoNome(const QString& nome) {
    // Lower case makes "FIG.PNG" count as png; "fig.jpg" gives an empty result.
    const QString sufixo = QFileInfo(nome).suffix().toLower();
    return sufixo == QLatin1String("png") || sufixo == QLatin1String("svg") ? sufixo : QString();
}

// A 400 × 300 figure in 1000 × 600 gets s = min(2.5, 2) = 2, becomes 800 × 600 and starts at x =
// 100, y = 0. The background is filled before the transform so that it also covers the side
// margins.
void PintarEscalada(QPainter& pintor, const QWidget* raiz, QColor fundo, QSize tamanho) {
    pintor.fillRect(QRect(QPoint(0, 0), tamanho), fundo);
    const QSize original = raiz->size();
    // A widget with no area would cause a division by zero below; the output is then plain
    // background.
    if (original.isEmpty()) return;
    const double s = std::min(static_cast<double>(tamanho.width()) / original.width(),
                              static_cast<double>(tamanho.height()) / original.height());
    // Translating before scaling keeps the offset in output pixels, not multiplied by s.
    pintor.translate((tamanho.width() - s * original.width()) / 2.0,
                     (tamanho.height() - s * original.height()) / 2.0);
    pintor.scale(s, s);
    PintarFigura(pintor, raiz, fundo);
}

} // namespace

void PintarFigura(QPainter& pintor, const QWidget* raiz, QColor fundo) {
    pintor.save();
    pintor.fillRect(QRect(QPoint(0, 0), raiz->size()), fundo);
    auto pintarImagem = [&](const TImagem* imagem) {
        // mapTo adds up the positions through nested parents, so an image inside an inner panel
        // lands where the window shows it.
        const QPoint p = imagem == raiz ? QPoint(0, 0) : imagem->mapTo(raiz, QPoint(0, 0));
        pintor.save();
        pintor.translate(p);
        // A widget cuts off what it paints outside itself; here that has to be done by hand, or a
        // drawing could spill over its neighbours.
        pintor.setClipRect(QRect(QPoint(0, 0), imagem->size()));
        PintarDesenho(pintor, imagem->desenho());
        pintor.restore();
    };
    // findChildren doesn't return `raiz` itself, so a root that is an image is painted separately.
    if (const auto* propria = qobject_cast<const TImagem*>(raiz)) pintarImagem(propria);
    // Primeiro os desenhos, depois os textos (o título e a marca ficam por cima na janela).
    for (const TImagem* imagem : raiz->findChildren<TImagem*>())
        if (imagem->isVisibleTo(raiz) && !imagem->limpa()) pintarImagem(imagem);
    for (const QLabel* rotulo : raiz->findChildren<QLabel*>()) {
        if (!rotulo->isVisibleTo(raiz) || rotulo->text().isEmpty()) continue;
        pintor.save();
        pintor.setFont(rotulo->font());
        // The pen takes the label's own palette colour, so a text coloured in the window keeps
        // that colour.
        pintor.setPen(rotulo->palette().color(rotulo->foregroundRole()));
        const QRect r(rotulo->mapTo(raiz, QPoint(0, 0)), rotulo->size());
        pintor.drawText(r, static_cast<int>(rotulo->alignment()), rotulo->text());
        pintor.restore();
    }
    pintor.restore();
}

std::string GerarImagem(const QWidget* raiz, QColor fundo, QSize tamanho, bool svg) {
    QBuffer saida;
    saida.open(QIODevice::WriteOnly);
    if (svg) {
        QSvgGenerator gerador;
        gerador.setOutputDevice(&saida);
        gerador.setSize(tamanho);
        gerador.setViewBox(QRect(QPoint(0, 0), tamanho));
        gerador.setTitle(QStringLiteral("Tervo"));
        QPainter pintor(&gerador);
        PintarEscalada(pintor, raiz, fundo, tamanho);
        // Ending the painter completes the SVG before the buffer is read.
        pintor.end();
    } else {
        QImage imagem(tamanho, QImage::Format_ARGB32);
        {
            // The inner block destroys the painter, so that the image is no longer being painted
            // when it is saved.
            QPainter pintor(&imagem);
            pintor.setRenderHint(QPainter::Antialiasing, false);
            PintarEscalada(pintor, raiz, fundo, tamanho);
        }
        imagem.save(&saida, "PNG");
    }
    return saida.data().toStdString();
}

bool ExportarImagem(QWidget* pai, TContexto& ctx, const QWidget* raiz, QColor fundo, const QString& pasta,
                    const QString& nomeProjeto) {
    const std::optional<QSize> tamanho =
        ctx.interacao.pedirTamanho(pai, QStringLiteral("Exportar imagem"), raiz->size());
    if (!tamanho) return false;
    TFormatoExportacao f;
    f.titulo = QStringLiteral("Exportar imagem");
    f.filtro = QStringLiteral("Imagem PNG (*.png);;Imagem SVG (*.svg)");
    f.sufixo = QStringLiteral("png");
    // Set by `gerar` and read by `falha`. Both capture it by reference, which holds because
    // ExportarArquivo finishes with them before this function returns.
    QString formato;
    f.gerar = [&](const QString& escolhido) {
        formato = FormatoDoNome(escolhido);
        // The empty content is never written: `formato` is empty too, so `falha` returns its
        // message and ExportarArquivo stops there.
        if (formato.isEmpty()) return std::string();
        return GerarImagem(raiz, fundo, *tamanho, formato == QLatin1String("svg"));
    };
    f.falha = [&]() -> std::string {
        if (formato.isEmpty())
            return "A imagem é gravada em PNG ou SVG: escolha um nome terminado em .png ou .svg.";
        return {};
    };
    return ExportarArquivo(pai, ctx, pasta, nomeProjeto, f);
}

} // namespace tervo
