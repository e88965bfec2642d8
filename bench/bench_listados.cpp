// Listing 1 ("Inventario General") run headless on a large farm: the listing run with its
// period accepted and a selection on two criteria (the females of the category "Vaca"),
// the table with its breed and category columns, the selection, the totals and the page,
// beside one full scan of its source vw_ListInventario through the raw SQLCipher C API in
// the same run. The goal: under 2 s and within 3 times the scan.
//
//   bench_listados --finca finca.fin [--repeticiones 3] [--proyeccion AAAA-MM-DD]
//   bench_listados --animales 5000 [--repeticiones 1]
//   bench_listados --finca finca.fin --plan "SELECT ..."   (the plan of a statement and its time)
//
// --finca works on a copy of a farm file keyed with this installation's password (as
// generafinca writes it); --animales generates one into a temporary folder.
#include <sqlite3.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "herd/CAntepasado.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados_columnas.h"
#include "listings/basListados.h"
#include "listings/basListados_figuras.h"
#include "listings/basListados_pasos.h"
#include "listings/basListados_visor.h"
#include "platform/core/paths.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "tools/generafinca/generador.h"

using namespace corv;
using Reloj = std::chrono::steady_clock;

namespace {

double segundos(const std::function<void()>& f) {
    const auto t0 = Reloj::now();
    f();
    return std::chrono::duration<double>(Reloj::now() - t0).count();
}

double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Says what any box asked, and answers its default.
class PrompterBanco : public ui::Prompter {
public:
    int msgBox(const QString& text, int flags, const QString& title) override {
        std::fprintf(stderr, "  [aviso] %s: %s\n", qUtf8Printable(ui::titleOrDefault(title)), qUtf8Printable(text.left(160)));
        return ui::defaultAnswer(flags);
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QString openFile(const ui::FileDialogSpec&) override { return {}; }
    QStringList openFiles(const ui::FileDialogSpec&) override { return {}; }
    QString saveFile(const ui::FileDialogSpec&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    bool choosePrinter(QPrinter&) override { return false; }
};

// The period dialog accepted at once with the projection date and "Ver Filtro" ticked.
class PeriodoAceptado : public QDialog {
public:
    explicit PeriodoAceptado(const QDate& d) : fecha_(d) {}
    int exec() override {
        BaseFinca().exec(QStringLiteral("UPDATE FechasListados SET Proyeccion = ?, Inicial = '1950-01-01', Final = ?"),
                         {fecha_, fecha_});
        bVerFiltro = true;
        bListadoCancelado = false;
        return QDialog::Accepted;
    }

private:
    QDate fecha_;
};

// A viewer that shows nothing: the run is headless.
class VisorSinPantalla : public QWidget, public basListados::VisorListado {
public:
    void CargarPagina() override {}
    void MostrarEnviarAGrupo() override {}
};

// The raw scan of the source, reading every column of every row as text.
double escaneoCrudo(const QString& ruta, qint64& filas) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw Error(nerr::FileNotFound, QStringLiteral("no se pudo abrir %1").arg(ruta));
    QByteArray clave = db::keys::rawKeyLiteral();
    sqlite3_key(db, clave.constData(), int(clave.size()));
    clave.fill('\0');
    sqlite3_exec(db, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
    db::detail::registerFunctions(db);
    sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    qint64 sumidero = 0;
    const double t = segundos([&] {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM vw_ListInventario", -1, &st, nullptr);
        filas = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++filas;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                if (const unsigned char* t = sqlite3_column_text(st, c))
                    sumidero += QString::fromUtf8(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, c)).size();
        }
        sqlite3_finalize(st);
    });
    sqlite3_close_v2(db);
    return sumidero >= 0 ? t : t;
}

int uso() {
    std::fprintf(stderr, "uso: bench_listados (--finca finca.fin | --animales N) [--repeticiones R] "
                         "[--proyeccion AAAA-MM-DD] [--plan SQL]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvalenta"));
    QApplication::setOrganizationName(QStringLiteral("Corvalenta"));

    QString finca;
    int animales = 0, repeticiones = 3;
    QDate proyeccion = QDate::currentDate();
    QString plan;  // a statement whose plan is printed instead of the run
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool hay = i + 1 < args.size();
        if (a == QLatin1String("--finca") && hay) finca = args.at(++i);
        else if (a == QLatin1String("--animales") && hay) animales = args.at(++i).toInt();
        else if (a == QLatin1String("--repeticiones") && hay) repeticiones = std::max(1, args.at(++i).toInt());
        else if (a == QLatin1String("--proyeccion") && hay) proyeccion = QDate::fromString(args.at(++i), Qt::ISODate);
        else if (a == QLatin1String("--plan") && hay) plan = args.at(++i);
        else return uso();
    }
    if (finca.isEmpty() == (animales <= 0) || !proyeccion.isValid()) return uso();

    QTemporaryDir tmp;
    if (!tmp.isValid()) return 1;
    if (qEnvironmentVariableIsEmpty("CORVALENTA_PROGRAM_DIR")) paths::setProgramDir(QStringLiteral(CORV_BENCH_PROGRAM_DIR));
    paths::setDataDir(tmp.filePath(QStringLiteral("datos")));
    if (animales > 0) {
        paths::setConfigDir(tmp.filePath(QStringLiteral("config")));
        settings::reload();
        settings::setInstallation(settings::kClaveBaseDatos, QString::number(QRandomGenerator::system()->generate64(), 36));
    }
    ui::setPrompter(std::make_unique<PrompterBanco>());

    try {
        db::keys::setInstallationPassword(settings::databasePassword());
        const QString copia = tmp.filePath(QStringLiteral("banco.fin"));
        if (animales > 0) {
            generador::Opciones o;
            o.animales = animales;
            std::printf("generando %d animales...\n", animales);
            generador::generarFinca(copia, o);
        } else if (!QFile::copy(finca, copia)) {
            throw Error(nerr::FileNotFound, QStringLiteral("no se pudo copiar %1").arg(finca));
        }
        QFile::setPermissions(copia, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        std::printf("finca %s (%.1f MB), proyección %s, %d repeticiones\n", qUtf8Printable(finca.isEmpty() ? copia : finca),
                    QFileInfo(copia).size() / 1048576.0, qUtf8Printable(proyeccion.toString(Qt::ISODate)), repeticiones);

        g_dbFinca = db::Database::open(copia);
        if (!plan.isEmpty()) {
            if (qEnvironmentVariableIsSet("CORV_CACHE")) g_dbFinca->exec(QStringLiteral("PRAGMA cache_size = ") + qEnvironmentVariable("CORV_CACHE"));
            auto q = g_dbFinca->query((plan.startsWith(QLatin1String("PRAGMA")) ? QString() : QStringLiteral("EXPLAIN QUERY PLAN ")) + plan);
            while (q.next()) std::printf("%s\n", qUtf8Printable(q.value(q.columnCount() - 1).toString()));
            for (int i = 0; i < repeticiones; ++i) {
                qint64 n = 0;
                const double t = segundos([&] {
                    auto r = g_dbFinca->query(plan);
                    while (r.next()) ++n;
                });
                std::printf("%lld filas %.1f ms\n", static_cast<long long>(n), t * 1e3);
            }
            return 0;
        }
        // The run's dialogs answered at once; its viewer shows nothing.
        ventanas::registrar(QStringLiteral("frmPeriodoProyeccion"), [proyeccion] { return new PeriodoAceptado(proyeccion); });
        ventanas::registrar(QStringLiteral("frmListado"), [] { return new VisorSinPantalla; });
        ventanas::registrarApertura(QStringLiteral("frmReportes"), [](const QVariantList&) {
            // The wizard's finish: its two criteria, the selection, the narrowed table.
            personalizado().BorrarFiltro();
            BaseFinca().exec(QStringLiteral("INSERT INTO Filtro (Subsistema, Item, Tipo, Valor) VALUES "
                                            "('Poblacion', 'Sexo', 1, 'Hembras'), "
                                            "('Poblacion', 'Categoría', 1, (SELECT Nombre FROM Categorias "
                                            "WHERE Etiqueta = 'Vaca'))"));
            personalizado().GenerarSeleccionados();
            personalizado().FiltrarPersonalizado();
        });

        std::vector<double> total, crudo, tabla, seleccion, totales, pagina;
        qint64 filasVista = 0, filasListado = 0, filasCrudas = 0;
        for (int i = 0; i < repeticiones; ++i) {
            total.push_back(segundos([] { basListados::PasosListados(1); }));
            filasListado = BaseFinca().scalar(QStringLiteral("SELECT count(*) FROM Personalizado")).toLongLong();
            delete fListadoActual.data();
            // The same steps one by one, sharing what the run shares.
            const basListados::MemoriaEjecucion memoria;
            tabla.push_back(segundos([] { basListados::GenerarTabla(1); }));
            filasVista = BaseFinca().scalar(QStringLiteral("SELECT count(*) FROM Personalizado")).toLongLong();
            seleccion.push_back(segundos([] {
                personalizado().GenerarSeleccionados();
                personalizado().FiltrarPersonalizado();
            }));
            totales.push_back(segundos([] { personalizado().LlenarTotales(QString()); }));
            pagina.push_back(segundos([] { basListados::ListInventario(); }));
            crudo.push_back(escaneoCrudo(copia, filasCrudas));
        }
        const double t = mediana(total), c = mediana(crudo), razon = t / std::max(1e-9, c);
        std::printf("listado 1 (%lld filas de la vista, %lld listadas)  %9.1f ms  escaneo crudo de la vista %9.1f ms "
                    "(%lld filas)  razón %5.2f  meta: < 2000 ms y < 3× su vista%s\n",
                    static_cast<long long>(filasVista), static_cast<long long>(filasListado), t * 1e3, c * 1e3,
                    static_cast<long long>(filasCrudas), razon, (t < 2.0 && razon < 3.0) ? " (cumple)" : " (NO cumple)");
        std::printf("  la tabla con raza y categoría  %9.1f ms\n", mediana(tabla) * 1e3);
        std::printf("  la selección en dos criterios  %9.1f ms\n", mediana(seleccion) * 1e3);
        std::printf("  los totales                    %9.1f ms\n", mediana(totales) * 1e3);
        std::printf("  la página                      %9.1f ms\n", mediana(pagina) * 1e3);

        // The calculator on every animal of the herd: the ancestors' rebuild alone, then a
        // table of one computed column of each name, one family at a time.
        std::vector<double> antepasados;
        for (int i = 0; i < repeticiones; ++i)
            antepasados.push_back(segundos([] { CAntepasado::Reconstruir(BaseFinca()); }));
        std::printf("  la tabla de antepasados        %9.1f ms\n", mediana(antepasados) * 1e3);
        const auto columna = [](const QString& nombre) {
            auto& db = BaseFinca();
            db.exec(QStringLiteral("DROP TABLE IF EXISTS Personalizado"));
            db.exec(QStringLiteral("CREATE TABLE Personalizado (Animal TEXT (255), ") +
                    db::Database::quoteIdentifier(nombre) + QStringLiteral(" TEXT (255))"));
            db.exec(QStringLiteral("INSERT INTO Personalizado SELECT IDAnimal, 'Calculado' FROM Animales"));
            return segundos([] { personalizado().Calcular(); });
        };
        const double base = columna(QStringLiteral("Columna sin familia"));
        std::printf("  el cálculo sin columna calculada (reconstrucción incluida) %9.1f ms\n", base * 1e3);
        for (const QString& nombre : basListados::ColumnasCalculadas()) {
            const double t = columna(nombre);
            std::printf("  columna %-40s %9.1f ms%s\n", qUtf8Printable(nombre), t * 1e3, t > 1.0 + base ? "  (lenta)" : "");
        }
        auto errores = BaseFinca().query(QStringLiteral("SELECT Numero, Procedimiento, Descripcion, count(*) FROM RegistroErrores "
                                                       "GROUP BY 1, 2, 3"));
        while (errores.next())
            std::printf("  error %s %s: %s (%s)\n", qUtf8Printable(errores.value(0).toString()),
                        qUtf8Printable(errores.value(1).toString()), qUtf8Printable(errores.value(2).toString().left(200)),
                        qUtf8Printable(errores.value(3).toString()));
        g_dbFinca.reset();
    } catch (const Error& e) {
        std::fprintf(stderr, "bench_listados: %d %s\n", e.numero(), qUtf8Printable(e.descripcion()));
        return 1;
    }
    return 0;
}
