#pragma once
// Ajudantes dos testes do relatório: um projeto de exemplo calculado de verdade e a
// leitura dos PDFs com o poppler (pdftotext, pdfinfo).
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QtTest>
#include <cstdlib>
#include <string>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/Configuracoes.h"
#include "calculo/Sessao.h"
#include "comum/Pastas.h"

namespace tervo {

// Um exemplo de /casos lido, malhado e calculado como o comando Calcular faz.
struct ExemploCalculado : TEstadoSessao {
    TConfiguracoes cfg;
    bool ok = false;

    explicit ExemploCalculado(const QString& nome) {
        const std::string caminho = (teste::PastaCasos() / nome.toStdString()).string();
        const TLeituraProjeto l = LerProjeto(caminho, TProjeto{}, TConfiguracoes::SolosPadrao());
        if (!l.ok) return;
        TSessao sessao(l.projeto);
        ProgressoMudo mudo;
        ok = sessao.Calcular(mudo).sucesso();
        static_cast<TEstadoSessao&>(*this) = std::move(sessao);
    }
};

inline QString Executar(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Texto de uma página (1..6), com o leiaute preservado.
inline QString TextoPagina(const QString& pdf, int pagina) {
    return Executar("pdftotext",
                    {"-layout", "-f", QString::number(pagina), "-l", QString::number(pagina), pdf, "-"});
}

inline int Paginas(const QString& pdf) {
    const QRegularExpressionMatch m =
        QRegularExpression(R"(Pages:\s+(\d+))").match(Executar("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Primeira linha não vazia de um texto.
inline QString PrimeiraLinha(const QString& texto) {
    for (const QString& l : texto.split('\n'))
        if (!l.trimmed().isEmpty()) return l.trimmed();
    return {};
}

// Texto de uma página na ordem em que foi pintado (o modo de leiaute do pdftotext separa
// colunas e às vezes cola "q = 0" em "q=0").
inline QString PalavrasPagina(const QString& pdf, int pagina) {
    return Executar("pdftotext",
                    {"-raw", "-f", QString::number(pagina), "-l", QString::number(pagina), pdf, "-"});
}

// Posição (em pontos do PDF) da primeira palavra igual a `palavra` na página.
inline QPointF PosicaoPalavra(const QString& pdf, int pagina, const QString& palavra) {
    const QString html = Executar(
        "pdftotext", {"-bbox", "-f", QString::number(pagina), "-l", QString::number(pagina), pdf, "-"});
    const QRegularExpression re(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(3) == palavra) return {m.captured(1).toDouble(), m.captured(2).toDouble()};
    }
    return {-1, -1};
}

} // namespace tervo
