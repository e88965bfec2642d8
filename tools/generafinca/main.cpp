// generafinca <finca.fin> [--animales N] [--semilla S] [--hasta AAAA-MM-DD] [--sin-clave]
//             [--plantilla pFinca.bkp]
// Writes a large farm file made from the template (see generador.h). The file is keyed with
// this installation's database password, as the program keys farm files, so the program and
// the benchmarks of this machine open it; --sin-clave leaves a plain SQLite file, which the
// program encrypts in place the first time it opens it.
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "platform/core/conv.h"
#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/settings/settings.h"
#include "tools/generafinca/generador.h"

namespace {

int uso() {
    std::fprintf(stderr,
                 "uso: generafinca <finca.fin> [--animales N] [--semilla S] [--hasta AAAA-MM-DD] [--sin-clave] "
                 "[--plantilla pFinca.bkp]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString ruta;
    corv::generador::Opciones o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool hayValor = i + 1 < args.size();
        bool ok = true;
        if (a == QLatin1String("--animales") && hayValor) {
            o.animales = args.at(++i).toInt(&ok);
            ok = ok && o.animales > 0;
        } else if (a == QLatin1String("--semilla") && hayValor) {
            o.semilla = args.at(++i).toULongLong(&ok);
        } else if (a == QLatin1String("--hasta") && hayValor) {
            const auto d = corv::conv::fromIso(args.at(++i));
            ok = d.has_value();
            if (d) o.hasta = *d;
        } else if (a == QLatin1String("--plantilla") && hayValor) {
            o.plantilla = args.at(++i);
        } else if (a == QLatin1String("--sin-clave")) {
            o.cifrar = false;
        } else if (!a.startsWith(QLatin1String("--")) && ruta.isEmpty()) {
            ruta = a;
        } else {
            ok = false;
        }
        if (!ok) return uso();
    }
    if (ruta.isEmpty()) return uso();

    try {
        if (o.cifrar) corv::db::keys::setInstallationPassword(corv::settings::databasePassword());
        const auto r = corv::generador::generarFinca(ruta, o);
        qint64 total = 0;
        for (auto it = r.filas.cbegin(); it != r.filas.cend(); ++it) {
            std::printf("%-24s %10lld\n", qUtf8Printable(it.key()), static_cast<long long>(it.value()));
            total += it.value();
        }
        std::printf("%-24s %10lld\n", "filas", static_cast<long long>(total));
        std::printf("%-24s %10lld\n", "animales presentes", static_cast<long long>(r.presentes));
        std::printf("%s: %.1f MB en %.1f s\n", qUtf8Printable(ruta), QFileInfo(ruta).size() / 1048576.0, r.segundos);
        return 0;
    } catch (const corv::Error& e) {
        std::fprintf(stderr, "generafinca: %d %s\n", e.numero(), qUtf8Printable(e.descripcion()));
        return 1;
    }
}
