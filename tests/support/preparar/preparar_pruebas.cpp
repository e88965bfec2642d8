// preparar_pruebas: the set-up step of a test run (see support/preparado.h).
#include <QCoreApplication>
#include <cstdio>

#include "platform/core/error.h"
#include "support/preparado.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        corv::test::preparado::preparar(QStringLiteral(CORV_TEST_PREPARADO),
                                        QStringLiteral(CORV_TEST_PROGRAM_DIR "/pFinca.bkp"));
    } catch (const corv::Error& e) {
        std::fprintf(stderr, "preparar_pruebas: %d %s\n", e.numero(), qUtf8Printable(e.descripcion()));
        return 1;
    }
    return 0;
}
