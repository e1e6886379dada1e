#pragma once
// Um PDF pintado na memória, para só então ir ao disco inteiro pelo caminho único de
// gravação (QPdfWriter sobre um arquivo esconde as falhas de escrita).
#include <QByteArray>
#include <QPdfWriter>
#include <QString>
#include <functional>

namespace tervo {

enum class TFalhaPdf {
    nenhuma,
    memoria,   // o buffer não abriu
    pintura,   // a pintura devolveu false
    incompleto // o que saiu não vai de "%PDF" a "%%EOF"
};

// Pinta num QPdfWriter de 300 dpi com o título dado e "Tervo" como criador; `bytes` fica
// com o que saiu (também numa falha). O PDF é reproduzível: a data de criação é
// SOURCE_DATE_EPOCH, quando definido, ou o começo do dia (UTC), e o identificador, quando
// há, é o resumo do conteúdo; duas execuções iguais dão os mesmos bytes.
TFalhaPdf PdfNaMemoria(const QString& titulo, const std::function<bool(QPdfWriter&)>& pintar,
                       QByteArray& bytes);

} // namespace tervo
