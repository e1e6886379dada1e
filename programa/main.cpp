// Tervo: cálculo de esforços e dimensionamento de canais pré-moldados de concreto armado.
#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "calculo/MemoriaProcesso.h"
#include "telas/Contexto.h"
#include "telas/Interacao.h"
#include "telas/TFprincipal.h"
#include "telas/TFsplash.h"

int main(int argc, char** argv) {
    tervo::ManterMemoriaNoProcesso();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tervo"));

    // Português do Brasil em tudo: vírgula decimal, datas dd/mm/aaaa, horas hh:mm e os
    // botões padrão do Qt ("Sim", "Não", "Cancelar").
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTranslator traducaoQt;
    if (traducaoQt.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traducaoQt);
    if (QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    tervo::InteracaoQt interacao;
    tervo::TContexto ctx(interacao);
    std::unique_ptr<tervo::TFprincipal> principal;
    {
        tervo::TFsplash splash(ctx);
        principal = tervo::ExecutarPartida(ctx, splash);
        splash.close();
    }
    principal->showMaximized();
    return app.exec();
}
