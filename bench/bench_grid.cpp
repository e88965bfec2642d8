// Binding a grid to a table of 10,000 and 100,000 rows (one pass into memory), and
// showing every cell afterwards, which must read memory only.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <map>

#include "platform/db/database.h"
#include "platform/grid/datagrid.h"

using namespace corv;

namespace {

const QString kSelect = QStringLiteral(
    "SELECT IDAnimal, Fecha, Peso, Observaciones, Modificado FROM Pesajes ORDER BY Fecha, IDAnimal");

// One plain database per size, built once.
std::shared_ptr<db::Database> weighings(int rows) {
    static QTemporaryDir dir;
    static std::map<int, std::shared_ptr<db::Database>> made;
    auto& db = made[rows];
    if (db) return db;
    db = db::Database::create(dir.filePath(QStringLiteral("pesajes%1.db").arg(rows)), db::KeyMode::None);
    db->execScript(QStringLiteral(
        "CREATE TABLE Pesajes (IDPesaje INTEGER PRIMARY KEY AUTOINCREMENT, IDAnimal INTEGER, Fecha DATE, "
        "Peso REAL, Observaciones VARCHAR(50), Modificado DATETIME, GuidPesaje TEXT)"));
    db::Transaction t(*db);
    for (int i = 0; i < rows; ++i)
        db->exec(QStringLiteral("INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Observaciones, Modificado, GuidPesaje) "
                                "VALUES (?, ?, ?, ?, ?, ?)"),
                 {i % 500 + 1, QDate(2020, 1, 1).addDays(i % 1500), 150.0 + i % 300, QStringLiteral("pesaje %1").arg(i),
                  QStringLiteral("2024-01-01 10:00:00"), QStringLiteral("{%1}").arg(i)});
    t.commit();
    return db;
}

void BM_GridBind(benchmark::State& state) {
    auto db = weighings(int(state.range(0)));
    grid::DataGrid g;
    for (auto _ : state) {
        g.bindQuery(db, kSelect);
        benchmark::DoNotOptimize(g.rowCount());
    }
    state.counters["rows"] = g.rowCount();
}

void BM_GridShowEveryCell(benchmark::State& state) {
    auto db = weighings(int(state.range(0)));
    grid::DataGrid g;
    g.bindQuery(db, kSelect);
    g.column(1).setNumberFormat(QStringLiteral("dd-MMM-yyyy"));
    for (auto _ : state)
        for (int r = 0; r < g.rowCount(); ++r)
            for (int c = 0; c < g.columnCount(); ++c) benchmark::DoNotOptimize(g.cellText(r, c));
}

}  // namespace

BENCHMARK(BM_GridBind)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridShowEveryCell)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
