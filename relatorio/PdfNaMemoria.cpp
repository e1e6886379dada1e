#include "relatorio/PdfNaMemoria.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QCryptographicHash>
#include <QDateTime>
#include <QHashFunctions>
#include <QTimeZone>
#include <cstdlib>

namespace tervo {

namespace {

// O instante gravado no PDF: SOURCE_DATE_EPOCH (segundos desde 1970, a convenção das
// compilações reproduzíveis) quando definido, senão o começo do dia (UTC) — o documento
// mostra só a data, e duas execuções do mesmo dia dão os mesmos bytes.
QDateTime InstanteDoDocumento() {
    if (const char* e = std::getenv("SOURCE_DATE_EPOCH"); e && *e) {
        char* fim = nullptr;
        const long long s = std::strtoll(e, &fim, 10);
        if (fim && *fim == '\0' && s >= 0 && s < 253402300800LL) // até 9999
            return QDateTime::fromSecsSinceEpoch(s, QTimeZone::utc());
    }
    return QDateTime(QDate::currentDate(), QTime(0, 0), QTimeZone::utc());
}

// Troca, no mesmo tamanho (a tabela de posições do PDF continua valendo), cada data do
// documento pelo instante fixo e o identificador pelo resumo do conteúdo.
void FixarDataEIdentificador(QByteArray& pdf) {
    const QByteArray data = InstanteDoDocumento().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    for (const QByteArray& chave :
         {QByteArrayLiteral("/CreationDate (D:"), QByteArrayLiteral("/ModDate (D:")}) {
        for (qsizetype i = pdf.indexOf(chave); i >= 0; i = pdf.indexOf(chave, i + 1)) {
            const qsizetype inicio = i + chave.size();
            const qsizetype fim = pdf.indexOf(')', inicio);
            if (fim < 0 || fim - inicio < 14) continue;
            // "AAAAMMDDHHmmSS" e o fuso: "Z" ou "+HH'mm'", trocado por "Z" ou "+00'00'".
            pdf.replace(inicio, 14, data);
            for (qsizetype k = inicio + 14; k < fim; ++k) {
                char& c = pdf[k];
                if (c == '-')
                    c = '+';
                else if (c >= '0' && c <= '9')
                    c = '0';
            }
        }
    }
    const qsizetype id = pdf.indexOf("/ID [");
    if (id >= 0) {
        const qsizetype fim = pdf.indexOf(']', id);
        if (fim > id) {
            QByteArray semId = pdf;
            semId.replace(id, fim - id, QByteArray(fim - id, ' '));
            const QByteArray resumo = QCryptographicHash::hash(semId, QCryptographicHash::Md5).toHex();
            qsizetype k = 0;
            for (qsizetype p = id + 5; p < fim; ++p) {
                char& c = pdf[p];
                if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
                    c = resumo[k++ % resumo.size()];
            }
        }
    }
}

} // namespace

TFalhaPdf PdfNaMemoria(const QString& titulo, const std::function<bool(QPdfWriter&)>& pintar,
                       QByteArray& bytes) {
    bytes.clear();
    // O motor de PDF numera as fontes na ordem de uma tabela de hash; com a semente
    // aleatória de cada processo a ordem (e os bytes) mudava de uma execução para outra.
    QHashSeed::setDeterministicGlobalSeed();
    {
        QBuffer memoria(&bytes);
        if (!memoria.open(QIODevice::WriteOnly)) return TFalhaPdf::memoria;
        QPdfWriter pdf(&memoria);
        pdf.setResolution(300); // antes de qualquer escala
        pdf.setTitle(titulo);
        pdf.setCreator(QStringLiteral("Tervo"));
        if (!pintar(pdf)) return TFalhaPdf::pintura;
    }
    if (!bytes.startsWith("%PDF") || !bytes.trimmed().endsWith("%%EOF")) return TFalhaPdf::incompleto;
    FixarDataEIdentificador(bytes);
    return TFalhaPdf::nenhuma;
}

} // namespace tervo
