// The first opening of a plain farm file: the database layer gives it the installation's
// password in place (encrypted copy, checked, renamed over the original). Set beside the
// export alone on the raw SQLCipher C API (ATTACH with the key, sqlcipher_export, DETACH),
// which is the least any encryption costs; the target is 2.5 times that or less.
//
// The plain file is generated in the temporary folder (TMPDIR), BENCH_CIFRADO_MB megabytes
// (300 by default; a few for a quick run): weighings, grazing stays and animals with the
// template's indexes. Times are wall-clock (the work reads and writes the whole file); the
// figure is the median of the runs' ratios, each run doing both sides back to back.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/db/database.h"

using namespace corv::db;

namespace {

QTemporaryDir* g_dir = nullptr;
QString g_plain;
std::vector<double> g_ratios, g_layer, g_raw;

qint64 megabytes() {
    const QByteArray v = qgetenv("BENCH_CIFRADO_MB");
    const qint64 mb = v.isEmpty() ? 300 : v.toLongLong();
    return std::max<qint64>(mb, 1);
}

void run(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", err ? err : "?");
        std::abort();
    }
}

// A plain file of about the size asked: three tables shaped as the farm's largest ones.
void generate(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    run(db, "PRAGMA cache_size = -65536");
    run(db,
        "CREATE TABLE Animales (IDAnimal INTEGER PRIMARY KEY, Nombre TEXT, Sexo BOOLEAN, Nacimiento DATE, "
        "IDMadre INTEGER, GuidAnimal TEXT);"
        "CREATE INDEX IX_Animales_Nombre ON Animales (Nombre);"
        "CREATE TABLE Pesajes (IDAnimal INTEGER, Fecha DATE, Peso DOUBLE, Modificado DATETIME, Creado DATETIME, "
        "GuidPesaje TEXT);"
        "CREATE INDEX IX_Pesajes_IDAnimal ON Pesajes (IDAnimal, Fecha);"
        "CREATE TABLE Pastoreo (IDPotrero INTEGER, IDAnimal INTEGER, FechaEntrada DATE, FechaSalida DATE, "
        "Creado DATETIME, Modificado DATETIME, GuidPastoreo TEXT);"
        "CREATE INDEX IX_Pastoreo_IDAnimal ON Pastoreo (IDAnimal, FechaSalida);"
        "CREATE INDEX IX_Pastoreo_IDPotrero ON Pastoreo (IDPotrero);");
    // About 300 bytes per animal-and-events unit: weighings and stays of one animal.
    const qint64 animals = megabytes() * 1024 * 1024 / 2600;
    const QByteArray fill =
        "BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + QByteArray::number(animals) +
        ") INSERT INTO Animales SELECT i, 'Animal ' || i, i % 2, date('2005-01-01', '+' || (i % 5000) || ' days'), "
        "i / 3, '{' || hex(randomblob(16)) || '}' FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + QByteArray::number(animals * 10) +
        ") INSERT INTO Pesajes SELECT (i * 7919) % " + QByteArray::number(animals) +
        " + 1, date('2010-01-01', '+' || (i % 4000) || ' days'), 150 + (i % 400), '2024-01-01 10:00:00', "
        "'2024-01-01 10:00:00', '{' || hex(randomblob(16)) || '}' FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + QByteArray::number(animals * 5) +
        ") INSERT INTO Pastoreo SELECT i % 40, (i * 104729) % " + QByteArray::number(animals) +
        " + 1, date('2010-01-01', '+' || (i % 4000) || ' days'), date('2010-01-01', '+' || (i % 4000 + 30) || ' days'), "
        "'2024-01-01 10:00:00', '2024-01-01 10:00:00', '{' || hex(randomblob(16)) || '}' FROM n;"
        "COMMIT;";
    run(db, fill.constData());
    sqlite3_close_v2(db);
}

void setUp() {
    keys::setInstallationPassword(QStringLiteral("banco de pruebas"));
    g_dir = new QTemporaryDir;
    g_plain = g_dir->filePath(QStringLiteral("plana.bkp"));
    const auto t0 = std::chrono::steady_clock::now();
    generate(g_plain);
    std::printf("plain file: %.0f MB, generated in %.1f s\n", double(QFile(g_plain).size()) / (1024 * 1024),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
}

QString freshCopy(const QString& name) {
    const QString path = g_dir->filePath(name);
    QFile::remove(path);
    if (!QFile::copy(g_plain, path)) std::abort();
    return path;
}

template <class F>
double timed(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The export alone: what any encryption of the file must do at the least.
void exportRaw(const QString& plain, const QString& target) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(plain).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QByteArray key = keys::rawKeyLiteral();
    const QByteArray file = QFile::encodeName(target);
    sqlite3_stmt* attach = nullptr;
    sqlite3_prepare_v2(db, "ATTACH DATABASE ? AS cifrada KEY ?", -1, &attach, nullptr);
    sqlite3_bind_text(attach, 1, file.constData(), int(file.size()), SQLITE_STATIC);
    sqlite3_bind_text(attach, 2, key.constData(), int(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(attach);
    sqlite3_finalize(attach);
    key.fill('\0');
    if (rc != SQLITE_DONE) {
        std::fprintf(stderr, "ATTACH: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
    run(db, "SELECT sqlcipher_export('cifrada')");
    run(db, "DETACH DATABASE cifrada");
    sqlite3_close_v2(db);
}

void BM_EncryptInPlace(benchmark::State& state) {
    bool layerFirst = true;
    for (auto _ : state) {
        layerFirst = !layerFirst;
        const QString forLayer = freshCopy(QStringLiteral("capa.fin"));
        const QString forRaw = freshCopy(QStringLiteral("cruda.bkp"));
        const QString target = g_dir->filePath(QStringLiteral("cruda.fin"));
        QFile::remove(target);
        double layer = 0, raw = 0;
        auto doLayer = [&] { layer = timed([&] { Database::open(forLayer)->close(); }); };
        auto doRaw = [&] { raw = timed([&] { exportRaw(forRaw, target); }); };
        if (layerFirst) doLayer();
        doRaw();
        if (!layerFirst) doLayer();
        g_layer.push_back(layer);
        g_raw.push_back(raw);
        g_ratios.push_back(layer / raw);
        state.counters["layer_s"] = layer;
        state.counters["export_s"] = raw;
        state.counters["ratio"] = layer / raw;
    }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

BENCHMARK(BM_EncryptInPlace)->Unit(benchmark::kSecond)->Iterations(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    setUp();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nencryption in place / export alone = %.2f median of %zu runs (%.1f s vs %.1f s)\n", median(g_ratios),
                g_ratios.size(), median(g_layer), median(g_raw));
    delete g_dir;
    return 0;
}
