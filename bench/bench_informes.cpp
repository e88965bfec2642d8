// Report runs by time on a large farm (50,000 animals by default), through the dispatcher:
// a 12-column population run and a 12-column reproduction run, without criteria and with
// a group, a paddock and a parity criterion. The bench family computes each column as the
// report families will: the inventory at the column's end, the day counters of every
// analysed animal, two medians, the rows written and the page printed. Each run should
// stay under 3 s on the build machine.
//
//   build/bench/bench_informes [--animales=N] [benchmark flags]
//   CORV_BANCO_DETALLE=1 build/bench/bench_informes ...   (the time of each stage too)
//
// The farm is generated once per template into the temporary folder and reused.
// generarFinca() stands for the project's large-farm generator: when tools/ provides it,
// call it there instead.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <random>

#include "comun/Globales.h"
#include "comun/ParametrosInforme.h"
#include "comun/basInformes_mediana.h"
#include "platform/core/conv.h"
#include "platform/core/paths.h"
#include "platform/db/database.h"
#include "reports/engine/basInformes_contadores.h"
#include "reports/engine/basInformes_impresion.h"
#include "reports/engine/basInformes_poblacion.h"
#include "reports/engine/basInformes_reporte.h"

using namespace corv;
namespace bi = corv::basInformes;

namespace {

int g_animales = 50000;
QString g_ruta;

QString iso(const QDate& d) { return conv::isoDate(d); }

// With CORV_BANCO_DETALLE set, the time of each stage of a run on stderr.
struct Etapa {
    const char* nombre;
    QElapsedTimer t;
    explicit Etapa(const char* n) : nombre(n) { t.start(); }
    ~Etapa() {
        if (qEnvironmentVariableIsSet("CORV_BANCO_DETALLE")) std::fprintf(stderr, "  %-28s %6lld ms\n", nombre, t.elapsed());
    }
};

// A farm of `animales` animals with about thirty events each over 2012-2024: entries,
// exits and re-entries, calvings every thirteen months or so, palpations, heats and
// services, group and paddock stays.
void generarFinca(const QString& ruta, int animales) {
    QFile::remove(ruta);
    QFile::copy(QStringLiteral(CORV_PLANTILLA), ruta);
    QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    auto db = db::Database::open(ruta);
    std::mt19937 rng(20240131);
    auto azar = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    const QDate fin(2024, 12, 31);
    db::Transaction t(*db);
    // The template's seeded paddock 1 would collide with the bench's own.
    db->exec("DELETE FROM Potreros WHERE IDPotrero > 0");
    for (int g = 1; g <= 10; ++g)
        db->exec("INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (?, ?)", {g, QStringLiteral("Lote %1").arg(g)});
    for (int p = 1; p <= 20; ++p)
        db->exec("INSERT INTO Potreros (IDPotrero, Nombre) VALUES (?, ?)", {p, QStringLiteral("Potrero %1").arg(p)});
    for (int id = 1; id <= animales; ++id) {
        const bool hembra = azar(0, 99) < 75;
        const QDate nacimiento = QDate(2008, 1, 1).addDays(azar(0, 5800));
        const QDate entrada = azar(0, 9) < 8 ? nacimiento : nacimiento.addDays(azar(30, 900));
        QDate salida;
        if (azar(0, 99) < 25) salida = entrada.addDays(azar(60, 3000));
        if (salida.isValid() && salida > fin) salida = QDate();
        db->exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, FechaIngresoGranja, Fechadesalida, "
                 "FechaDestete, Rep, Presente) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {id, QStringLiteral("A%1").arg(id), hembra, iso(nacimiento), iso(entrada),
                  salida.isValid() ? QVariant(iso(salida)) : QVariant(), iso(nacimiento.addDays(240)),
                  !hembra && azar(0, 9) == 0, !salida.isValid()});
        db->exec("INSERT INTO EntradaAnimales (IDAnimal, Fecha) VALUES (?, ?)", {id, iso(entrada)});
        if (salida.isValid()) db->exec("INSERT INTO SalidaAnimales (IDAnimal, Fecha) VALUES (?, ?)", {id, iso(salida)});
        const QDate hasta = salida.isValid() ? salida : fin;
        // Stays in groups and paddocks, one after another.
        for (const char* tabla : {"Grupos", "Pastoreo"}) {
            const bool grupos = std::strcmp(tabla, "Grupos") == 0;
            QDate d = entrada;
            while (d < hasta) {
                const QDate s = d.addDays(azar(120, 900));
                db->exec(QStringLiteral("INSERT INTO %1 (%2, IDAnimal, FechaEntrada, FechaSalida) VALUES (?, ?, ?, ?)")
                             .arg(QString::fromLatin1(tabla), grupos ? QStringLiteral("IDGrupo") : QStringLiteral("IDPotrero")),
                         {azar(1, grupos ? 10 : 20), id, iso(d), s < hasta ? QVariant(iso(s)) : QVariant()});
                d = s;
            }
        }
        if (!hembra) continue;
        db->exec("INSERT INTO Partos (IDAnimal, IDParto) VALUES (?, 0)", {id});
        // Cycles: heats and services, a palpation, a calving.
        QDate celo = nacimiento.addDays(azar(420, 700));
        int numero = 0;
        while (celo < hasta) {
            for (int k = 0; k < azar(1, 3) && celo < hasta; ++k) {
                db->exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio) VALUES (?, ?, -1)",
                         {id, iso(celo) + QStringLiteral(" 06:30:00")});
                celo = celo.addDays(azar(18, 24));
            }
            const QDate concepcion = celo.addDays(-azar(18, 24));
            const QDate palpacion = concepcion.addDays(azar(45, 90));
            if (palpacion < hasta)
                db->exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (?, ?, ?)",
                         {id, iso(palpacion), concepcion.daysTo(palpacion)});
            const QDate parto = concepcion.addDays(283);
            if (parto >= hasta) break;
            db->exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?, ?, ?)", {id, ++numero, iso(parto)});
            celo = parto.addDays(azar(45, 120));
        }
    }
    t.commit();
}

struct Animal {
    qint32 id;
    bool hembra;
    QDate nacimiento, entrada, salida, apta;
};

// The bench family of one subject: as the families will compute each column.
void familiaBanco(EscritorReporte& w, bi::Catalogo catalogo) {
    auto& p = g_parametrosInforme;
    bi::NumeroDiasVacaEnOrdeno();
    { Etapa e("poblacion"); bi::GenerarSeleccionadosInformes(); }
    { Etapa e("ventanas de parto"); p.g_bFiltroPartoInforme = bi::CalcularIntervaloPorParto(); }
    informe::LlenarVentanasColumnas(p);
    auto& db = BaseFinca();
    // The analysed animals and their events, once per run.
    const bi::ContadoresDias contadores = [] {
        Etapa e("eventos");
        return bi::ContadoresDias::DePoblacion();
    }();
    const qint32 dias = bi::DiasHastaApta(bi::MaximaNovilla().value_or(0));
    std::vector<Animal> animales;
    {
        auto q = db.query("SELECT a.IDAnimal, a.Sexo, a.Nacimiento, a.FechaIngresoGranja, a.Fechadesalida "
                          "FROM Incluidos i INNER JOIN Animales a ON a.IDAnimal = i.IDAnimal");
        while (q.next()) {
            Animal a{q.value(0).toInt(), q.value(1).toInt() != 0, bi::DiaDe(q.value(2)), bi::DiaDe(q.value(3)),
                     bi::DiaDe(q.value(4)), {}};
            if (a.nacimiento.isValid()) a.apta = a.nacimiento.addDays(dias);
            animales.push_back(a);
        }
    }
    // The analysed animals' stays, once per run (the view holds one row per stay).
    struct Estancia {
        qint32 id;
        QDate entrada, salida;
    };
    std::vector<Estancia> estancias;
    {
        Etapa e("estancias");
        auto q = db.query("SELECT v.IDAnimal, v.FechaEntrada, v.FechaSalida FROM vw_InformePorTiempo v "
                          "WHERE v.IDAnimal IN (SELECT IDAnimal FROM Incluidos)");
        while (q.next())
            estancias.push_back({q.value(0).toInt(), bi::DiaDe(q.value(1)), bi::DiaDe(q.value(2))});
    }
    const std::vector<int> codigos = bi::Codigos(catalogo);
    const int n = p.g_iNumeroColumnasInforme;
    for (int i = 0; i < n; ++i) {
        const auto v = informe::VentanaColumna(p, i);
        p.g_dDesdeColumna = v.desde;
        p.g_dHastaColumna = v.hasta;
        p.g_iColumnaInforme = qint16(n - i);
        bool dinamico;
        { Etapa e("ventanas de pertenencia"); dinamico = bi::GenerarSeleccionadosDinamicos(v.desde, v.hasta); }
        p.g_bFiltroDinamicoInforme = dinamico;
        // The column's windows, when the run goes through them.
        QHash<qint32, std::vector<std::pair<QDate, QDate>>> ventanas;
        if (dinamico) {
            Etapa e("ventanas leidas");
            auto q = db.query("SELECT IDAnimal, FechaInicio, FechaFin FROM IncluidosDinamicos");
            while (q.next())
                ventanas[q.value(0).toInt()].push_back({bi::DiaDe(q.value(1)), bi::DiaDe(q.value(2))});
        }
        // Inventory at the column's end: stays present then, inside a window of the animal.
        double inventario = 0;
        for (const Estancia& st : estancias) {
            if (st.entrada > v.hasta || (st.salida.isValid() && st.salida <= v.hasta)) continue;
            if (dinamico) {
                const auto it = ventanas.constFind(st.id);
                if (it == ventanas.constEnd()) continue;
                bool dentro = false;
                for (const auto& [inicio, fin] : *it)
                    dentro = dentro || (st.entrada <= fin && (!st.salida.isValid() || st.salida > inicio));
                if (!dentro) continue;
            }
            ++inventario;
        }
        Etapa econt("contadores");
        double diasVaca = 0, diasVacia = 0, diasNovilla = 0, diasNovillaVacia = 0, diasToro = 0, calores = 0;
        std::vector<double> abiertos, edades;
        for (const Animal& a : animales) {
            if (dinamico && !ventanas.contains(a.id)) continue;
            if (a.hembra) {
                const auto f = contadores.Animal(a.id);
                diasVaca += bi::NumeroDiasVaca(f, a.id, v.desde, v.hasta, a.entrada, a.salida);
                const qint32 vacia = bi::NumeroDiasVacaVacia(f, a.id, v.desde, v.hasta, a.entrada, a.salida);
                diasVacia += vacia;
                if (vacia > 0) abiertos.push_back(vacia);
                diasNovilla += bi::NumeroDiasNovilla(f, a.id, v.desde, v.hasta, a.entrada, a.salida, a.apta);
                diasNovillaVacia += bi::NumeroDiasNovillaVacia(f, a.id, v.desde, v.hasta, a.entrada, a.salida, a.apta);
                calores += bi::NumeroCaloresPeriodoAnimal(f, a.id, v.desde, v.hasta);
            } else {
                diasToro += bi::NumeroDiasToro(v.desde, v.hasta, a.entrada, a.salida);
            }
            if (a.nacimiento.isValid()) edades.push_back(a.nacimiento.daysTo(v.hasta) / conv::kDaysPerMonth);
        }
        const double medianas[] = {bi::MedianaDe(std::move(abiertos)), bi::MedianaDe(std::move(edades))};
        const double valores[] = {inventario, diasVaca, diasVacia, diasNovilla, diasNovillaVacia, diasToro, calores,
                                  medianas[0], medianas[1]};
        std::map<int, double> fila;
        for (size_t k = 0; k < codigos.size(); ++k) fila[codigos[k]] = valores[k % std::size(valores)];
        Etapa eesc("filas");
        bi::EscribirColumna(n - i, fila);
    }
    Etapa eimp("pagina");
    bi::ImprimirCatalogo(w, QStringLiteral("<H2>Banco</H2>"), catalogo, bi::Variante::Tiempo, n, bi::EncabezadoPorTiempo(p));
}

enum Criterio { Ninguno, Grupo, Potrero, Parto };

void correr(benchmark::State& state, qint16 sujeto) {
    auto& db = *g_dbFinca;
    const auto criterio = Criterio(state.range(0));
    db.exec("DELETE FROM Filtro");
    if (criterio == Grupo) db.exec("INSERT INTO Filtro VALUES ('Poblacion', 'Grupo', 1, 'Lote 3')");
    if (criterio == Potrero) db.exec("INSERT INTO Filtro VALUES ('Praderas', 'Pradera', 1, 'Potrero 7')");
    if (criterio == Parto) db.exec("INSERT INTO Filtro VALUES ('Poblacion', 'NumeroParto', 2, '=2')");
    auto& p = g_parametrosInforme;
    p.g_dFechaFinalInforme = QDate(2023, 12, 31);
    p.g_iNumeroColumnasInforme = 12;
    p.g_iPeriodicidadInforme = 1;
    p.g_sIntervaloInforme = QStringLiteral("m");
    for (auto _ : state) bi::GenerarReporte(1, sujeto);
    state.SetLabel(criterio == Ninguno ? "sin criterios" : criterio == Grupo ? "grupo" : criterio == Potrero ? "potrero" : "parto");
}

void BM_PoblacionPorTiempo(benchmark::State& state) { correr(state, 1); }
void BM_ReproduccionPorTiempo(benchmark::State& state) { correr(state, 2); }

BENCHMARK(BM_PoblacionPorTiempo)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ReproduccionPorTiempo)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--animales=", 11) == 0) g_animales = std::atoi(argv[i] + 11);
    QTemporaryDir datos;
    paths::setDataDir(datos.path());
    db::keys::setInstallationPassword(QStringLiteral("banco de informes"));
    // A new template (another schema build) makes a new farm.
    const qint64 plantilla = QFileInfo(QStringLiteral(CORV_PLANTILLA)).lastModified().toSecsSinceEpoch();
    g_ruta = QDir::temp().filePath(QStringLiteral("bench_informes_%1_%2.fin").arg(g_animales).arg(plantilla));
    if (!QFile::exists(g_ruta)) {
        std::fprintf(stderr, "Generando la finca de %d animales en %s...\n", g_animales, qPrintable(g_ruta));
        // Written under another name first: a run that fails midway must not leave a farm
        // the next run would take as generated.
        const QString enCurso = g_ruta + QStringLiteral(".generando");
        generarFinca(enCurso, g_animales);
        QFile::rename(enCurso, g_ruta);
    }
    g_dbFinca = db::Database::open(g_ruta);
    g_dbFinca->exec("CREATE TABLE IF NOT EXISTS Filtro (Subsistema TEXT(255), Item TEXT(255), Tipo BYTE, Valor TEXT(255))");
    bi::RegistrarFamilia(1, 1, {[](EscritorReporte& w) { familiaBanco(w, bi::Catalogo::Poblacion); }, {}});
    bi::RegistrarFamilia(1, 2, {[](EscritorReporte& w) { familiaBanco(w, bi::Catalogo::Reproduccion); }, {}});
    std::fprintf(stderr, "%lld animales, %lld partos, %lld celos, %lld estancias en grupos\n",
                 g_dbFinca->scalar("SELECT count(*) FROM Animales").toLongLong(),
                 g_dbFinca->scalar("SELECT count(*) FROM Partos").toLongLong(),
                 g_dbFinca->scalar("SELECT count(*) FROM CaloresServicios").toLongLong(),
                 g_dbFinca->scalar("SELECT count(*) FROM Grupos").toLongLong());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_dbFinca.reset();
    return 0;
}
