// The database layer against the raw SQLCipher C API on a keyed farm file: 100,000
// inserts in one transaction and 100,000 point queries by primary key, both ways in the
// same run. Prints the layer/raw time ratios at the end (the target is 1.2 or less).
// Times are the processor time of the thread, best of the runs; run it with TMPDIR on a
// memory file system (TMPDIR=/dev/shm) to leave the disk's own delays out of the ratio.
//
// Three kinds of insert: five plain columns; a weighing row as the program writes one (an
// indexed table whose GUID and stamps come from column defaults, the date bound as a
// QDate); and the same row saved inside its own nested transaction (a savepoint per row,
// as a save that calls other saves does).
//
// The raw side binds UTF-8 it already has and reads text columns into QString (what any
// caller in this program needs); a second query run reads plain C strings, as a floor.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <ctime>
#include <cstdio>
#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "platform/db/database.h"

using namespace corv::db;

namespace {

constexpr int kRows = 100000;

struct Data {
    std::vector<QString> texts, dates;
    std::vector<QDate> days;
    std::vector<QByteArray> texts8, dates8;
    std::vector<double> reals;
    std::vector<int> lookups;  // random ids for the point queries
};

QTemporaryDir* g_dir = nullptr;
Data* g_data = nullptr;
std::map<std::string, double> g_best;                 // best seconds per 100,000 operations
std::map<std::string, std::vector<double>> g_ratios;  // layer/raw of each run, both sides run back to back

const char* kCreate = "CREATE TABLE IF NOT EXISTS b(id INTEGER PRIMARY KEY, n INTEGER, t TEXT, r REAL, f TEXT)";
const char* kInsert = "INSERT INTO b(id, n, t, r, f) VALUES (?, ?, ?, ?, ?)";
const char* kSelect = "SELECT n, t, r, f FROM b WHERE id = ?";

// As the template writes a weighing table: defaults with SQLite built-ins only.
const char* kCreatePesajes =
    "CREATE TABLE IF NOT EXISTS Pesajes (IDAnimal INTEGER, Fecha DATE, Peso DOUBLE, Observacion TEXT, "
    "Confirmado BOOLEAN, IDLote INTEGER, "
    "Modificado DATETIME DEFAULT (datetime('now','localtime')), Creado DATETIME DEFAULT (datetime('now','localtime')), "
    "GuidPesaje TEXT COLLATE NOCASE DEFAULT ('{' || upper(hex(randomblob(4))) || '-' || upper(hex(randomblob(2))) || "
    "'-' || upper(hex(randomblob(2))) || '-' || upper(hex(randomblob(2))) || '-' || upper(hex(randomblob(6))) || '}'))";
const char* kIndexPesajes = "CREATE INDEX IF NOT EXISTS IX_Pesajes_IDAnimal ON Pesajes (IDAnimal, Fecha)";
const char* kInsertPesaje =
    "INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Observacion, Confirmado, IDLote) VALUES (?, ?, ?, ?, ?, ?)";

void setUp() {
    keys::setInstallationPassword(QStringLiteral("banco de pruebas"));
    g_dir = new QTemporaryDir;
    g_data = new Data;
    std::mt19937 rng(42);
    for (int i = 0; i < kRows; ++i) {
        g_data->texts.push_back(QStringLiteral("Animal %1 Ñandú").arg(i));
        g_data->days.push_back(QDate(2000, 1, 1).addDays(i % 9000));
        g_data->dates.push_back(g_data->days.back().toString(QStringLiteral("yyyy-MM-dd")));
        g_data->texts8.push_back(g_data->texts.back().toUtf8());
        g_data->dates8.push_back(g_data->dates.back().toUtf8());
        g_data->reals.push_back(i * 0.25);
        g_data->lookups.push_back(int(rng() % kRows) + 1);
    }
}

sqlite3* openRaw(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QByteArray key = keys::rawKeyLiteral();
    sqlite3_key(db, key.constData(), int(key.size()));
    key.fill('\0');
    sqlite3_exec(db, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);  // as the layer sets it
    sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr);
    sqlite3_exec(db, kCreatePesajes, nullptr, nullptr, nullptr);
    sqlite3_exec(db, kIndexPesajes, nullptr, nullptr, nullptr);
    return db;
}

// The processor time of this thread: what the work itself costs, whether or not the
// machine gives the process a whole core (other builds run beside it).
double threadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

template <class F>
double timed(F&& f) {
    const double t0 = threadSeconds();
    f();
    return threadSeconds() - t0;
}

// Keeps the best time of each side and the ratio of each run: the machine may be busy,
// and the median of runs where both sides met the same conditions is the figure to trust.
void record(benchmark::State& state, const char* what, double layer, double raw) {
    double& bl = g_best[std::string(what) + " layer"];
    double& br = g_best[std::string(what) + " raw"];
    if (bl == 0 || layer < bl) bl = layer;
    if (br == 0 || raw < br) br = raw;
    g_ratios[what].push_back(layer / raw);
    state.counters["layer_ms"] = bl * 1e3;
    state.counters["raw_ms"] = br * 1e3;
    state.counters["ratio"] = bl / br;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Farms {
    std::shared_ptr<Database> layer;
    sqlite3* raw = nullptr;
    Farms() {
        layer = Database::open(g_dir->filePath("capa.fin"), {KeyMode::Installation, false, true});
        layer->exec(kCreate);
        layer->exec(kCreatePesajes);
        layer->exec(kIndexPesajes);
        raw = openRaw(g_dir->filePath("cruda.fin"));
    }
    ~Farms() { sqlite3_close_v2(raw); }
};

void insertLayer(Database& db) {
    const Data& d = *g_data;
    const QString sql = QString::fromLatin1(kInsert);
    Transaction t = db.transaction();
    for (int i = 0; i < kRows; ++i) db.exec(sql, {i + 1, i * 7, d.texts[i], d.reals[i], d.dates[i]});
    t.commit();
}

void insertRaw(sqlite3* db) {
    const Data& d = *g_data;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kInsert, -1, &st, nullptr);
    for (int i = 0; i < kRows; ++i) {
        sqlite3_bind_int64(st, 1, i + 1);
        sqlite3_bind_int64(st, 2, i * 7);
        sqlite3_bind_text(st, 3, d.texts8[i].constData(), int(d.texts8[i].size()), SQLITE_STATIC);
        sqlite3_bind_double(st, 4, d.reals[i]);
        sqlite3_bind_text(st, 5, d.dates8[i].constData(), int(d.dates8[i].size()), SQLITE_STATIC);
        if (sqlite3_step(st) != SQLITE_DONE) std::abort();
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// A weighing: the animal, the day as a QDate, the weight, a note on one row in ten,
// whether it is confirmed, and no lot (NULL).
template <bool Savepoints>
void insertPesajesLayer(Database& db) {
    const Data& d = *g_data;
    const QString sql = QString::fromLatin1(kInsertPesaje);
    Transaction t = db.transaction();
    for (int i = 0; i < kRows; ++i) {
        const QVariant nota = i % 10 ? QVariant() : QVariant(d.texts[i]);
        if constexpr (Savepoints) {
            Transaction fila = db.transaction();
            db.exec(sql, {i % 5000 + 1, d.days[i], d.reals[i], nota, i % 2 == 0, QVariant()});
            fila.commit();
        } else {
            db.exec(sql, {i % 5000 + 1, d.days[i], d.reals[i], nota, i % 2 == 0, QVariant()});
        }
    }
    t.commit();
}

template <bool Savepoints>
void insertPesajesRaw(sqlite3* db) {
    const Data& d = *g_data;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kInsertPesaje, -1, &st, nullptr);
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* release = nullptr;
    sqlite3_prepare_v2(db, "SAVEPOINT s", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, "RELEASE s", -1, &release, nullptr);
    for (int i = 0; i < kRows; ++i) {
        if constexpr (Savepoints) {
            sqlite3_step(begin);
            sqlite3_reset(begin);
        }
        sqlite3_bind_int64(st, 1, i % 5000 + 1);
        sqlite3_bind_text(st, 2, d.dates8[i].constData(), int(d.dates8[i].size()), SQLITE_STATIC);
        sqlite3_bind_double(st, 3, d.reals[i]);
        if (i % 10) sqlite3_bind_null(st, 4);
        else sqlite3_bind_text(st, 4, d.texts8[i].constData(), int(d.texts8[i].size()), SQLITE_STATIC);
        sqlite3_bind_int64(st, 5, i % 2 == 0 ? -1 : 0);
        sqlite3_bind_null(st, 6);
        if (sqlite3_step(st) != SQLITE_DONE) std::abort();
        sqlite3_reset(st);
        if constexpr (Savepoints) {
            sqlite3_step(release);
            sqlite3_reset(release);
        }
    }
    sqlite3_finalize(st);
    sqlite3_finalize(begin);
    sqlite3_finalize(release);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

qint64 selectLayer(Database& db) {
    const QString sql = QString::fromLatin1(kSelect);
    qint64 sink = 0;
    for (int id : g_data->lookups) {
        const auto row = db.firstRow(sql, {id});
        sink += row->value(0).toLongLong() + row->value(1).toString().size() + qint64(row->value(2).toDouble()) +
                row->value(3).toString().size();
    }
    return sink;
}

template <bool MakeStrings>
qint64 selectRaw(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kSelect, -1, &st, nullptr);
    qint64 sink = 0;
    for (int id : g_data->lookups) {
        sqlite3_bind_int64(st, 1, id);
        if (sqlite3_step(st) != SQLITE_ROW) std::abort();
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        const int tn = sqlite3_column_bytes(st, 1);
        const auto* f = reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
        const int fn = sqlite3_column_bytes(st, 3);
        sink += sqlite3_column_int64(st, 0) + qint64(sqlite3_column_double(st, 2));
        if constexpr (MakeStrings) sink += QString::fromUtf8(t, tn).size() + QString::fromUtf8(f, fn).size();
        else sink += tn + fn + t[0] + f[0];
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return sink;
}

void BM_Insert(benchmark::State& state) {
    Farms farms;
    bool layerFirst = true;
    for (auto _ : state) {
        layerFirst = !layerFirst;  // alternate, so neither side always runs on a warmer machine
        farms.layer->exec("DELETE FROM b");
        sqlite3_exec(farms.raw, "DELETE FROM b", nullptr, nullptr, nullptr);
        double layer = 0, raw = 0;
        if (layerFirst) layer = timed([&] { insertLayer(*farms.layer); });
        raw = timed([&] { insertRaw(farms.raw); });
        if (!layerFirst) layer = timed([&] { insertLayer(*farms.layer); });
        record(state, "insert", layer, raw);
    }
}

template <bool Savepoints>
void BM_InsertPesajes(benchmark::State& state) {
    Farms farms;
    bool layerFirst = true;
    const char* what = Savepoints ? "insert weighing, savepoint per row" : "insert weighing";
    for (auto _ : state) {
        layerFirst = !layerFirst;
        farms.layer->exec("DELETE FROM Pesajes");
        sqlite3_exec(farms.raw, "DELETE FROM Pesajes", nullptr, nullptr, nullptr);
        double layer = 0, raw = 0;
        if (layerFirst) layer = timed([&] { insertPesajesLayer<Savepoints>(*farms.layer); });
        raw = timed([&] { insertPesajesRaw<Savepoints>(farms.raw); });
        if (!layerFirst) layer = timed([&] { insertPesajesLayer<Savepoints>(*farms.layer); });
        record(state, what, layer, raw);
    }
}

// Point queries on the rows the inserts left.
template <bool MakeStrings>
void BM_Select(benchmark::State& state) {
    Farms farms;
    qint64 sink = 0;
    for (auto _ : state) {
        const double layer = timed([&] { sink += selectLayer(*farms.layer); });
        const double raw = timed([&] { sink += selectRaw<MakeStrings>(farms.raw); });
        record(state, MakeStrings ? "select" : "select (raw without QString)", layer, raw);
    }
    benchmark::DoNotOptimize(sink);
}

}  // namespace

BENCHMARK(BM_Insert)->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK_TEMPLATE(BM_InsertPesajes, false)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_TEMPLATE(BM_InsertPesajes, true)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK_TEMPLATE(BM_Select, true)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_TEMPLATE(BM_Select, false)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    setUp();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n");
    for (const char* what : {"insert", "insert weighing", "insert weighing, savepoint per row", "select",
                             "select (raw without QString)"}) {
        const double layer = g_best[std::string(what) + " layer"], raw = g_best[std::string(what) + " raw"];
        if (layer > 0 && raw > 0)
            std::printf("%-36s layer/raw = %.3f median of %zu runs, %.3f best against best (%.1f ms vs %.1f ms "
                        "per 100,000)\n",
                        what, median(g_ratios[what]), g_ratios[what].size(), layer / raw, layer * 1e3, raw * 1e3);
    }
    delete g_data;
    delete g_dir;
    return 0;
}
