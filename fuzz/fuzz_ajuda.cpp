// O carregador da ajuda recebe um manual.html qualquer: o documento se monta e os títulos do
// sumário são de nível 1 a 3, com texto, em posições crescentes dentro do documento.
#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

#include "telas/Manual.h"

using namespace tervo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    static int argc = 1;
    static char nome[] = "fuzz_ajuda";
    static char* argv[] = {nome, nullptr};
    static QGuiApplication* app = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    QTextDocument documento;
    documento.setHtml(QString::fromUtf8(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(n)));
    int anterior = -1;
    for (const TTituloManual& t : TitulosDoManual(documento)) {
        if (t.nivel < 1 || t.nivel > 3 || t.texto.isEmpty()) __builtin_trap();
        if (t.posicao <= anterior || t.posicao >= documento.characterCount()) __builtin_trap();
        anterior = t.posicao;
    }
    return 0;
}
