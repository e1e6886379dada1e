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

#include "calculo/Validacao.h"

namespace tervo {

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Valor numérico de um campo (vazio, só vírgula ou não número dão nullopt).
inline std::optional<double> ValorCampo(const QLineEdit* e) {
    return LerCampo(e->text().trimmed().toStdString());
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
