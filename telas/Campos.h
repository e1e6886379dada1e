#pragma once
// Pequenas conversões entre os textos do núcleo (std::string UTF-8) e os campos Qt.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <optional>
#include <string>
#include <utility>

#include "arquivos/ArquivoProjeto.h"
#include "calculo/Validacao.h"

namespace tervo {

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Valor numérico de um campo (vazio, só vírgula ou não número dão nullopt).
inline std::optional<double> ValorCampo(const QLineEdit* e) {
    return LerCampo(e->text().trimmed().toStdString());
}

// Cada campo de texto livre é gravado numa linha do arquivo, de no máximo tamanhoMaximoCampo
// bytes; no Windows-1252 dos arquivos cada caractere é um byte (os campos já recusam os
// outros), e cada quebra de linha da observação também. "" quando o texto cabe, ou a mensagem
// que nomeia o campo pelo rótulo (sem os dois-pontos): um texto enorme colado num campo seria
// recusado só ao salvar, depois de tomar memória e tempo em cada documento.
inline QString ConferirTamanhoTexto(QString rotulo, const QString& texto) {
    if (static_cast<size_t>(texto.size()) <= tamanhoMaximoCampo) return {};
    if (rotulo.endsWith(QLatin1Char(':'))) rotulo.chop(1);
    return QStringLiteral("O campo \"%1\" tem %2 caracteres; cada campo é gravado numa linha do arquivo, "
                          "de no máximo %3 caracteres. Encurte-o e confirme de novo.")
        .arg(rotulo)
        .arg(texto.size())
        .arg(tamanhoMaximoCampo);
}

// A recusa de um texto colado que deixaria o campo com `caracteres`: nada foi colado.
inline QString MensagemColagemLonga(QString rotulo, qsizetype caracteres) {
    if (rotulo.endsWith(QLatin1Char(':'))) rotulo.chop(1);
    return QStringLiteral(
               "O texto colado deixaria o campo \"%1\" com %2 caracteres; cada campo é gravado numa "
               "linha do arquivo, de no máximo %3 caracteres. Nada foi colado.")
        .arg(rotulo)
        .arg(caracteres)
        .arg(tamanhoMaximoCampo);
}

// Cria um controle filho com o nome de objeto (o que os testes procuram) e a posição dada; `args` são os
// argumentos do construtor antes do pai (o texto de um botão, por exemplo).
template <class W, class... A> W* Criar(QWidget* pai, const char* nome, const QRect& posicao, A&&... args) {
    auto* w = new W(std::forward<A>(args)..., pai);
    w->setObjectName(QString::fromLatin1(nome));
    w->setGeometry(posicao);
    return w;
}

// O grupo da figura de um diálogo: a moldura com título e a imagem Image1 centrada nela.
inline QLabel* CriarGrupoFigura(QWidget* pai, const QString& titulo, const QRect& grupo) {
    auto* g = new QGroupBox(titulo, pai);
    g->setGeometry(grupo);
    auto* imagem = Criar<QLabel>(g, "Image1", QRect(8, 20, grupo.width() - 16, grupo.height() - 28));
    imagem->setAlignment(Qt::AlignCenter);
    return imagem;
}

} // namespace tervo
