// The program on a large farm, beside the raw SQLCipher C API running the SQL each
// operation stands on: the open of a farm file, the animal card, listing 79, the grid of
// Animales, a grid column offering every female, a save, a deletion and the first open of
// a plain farm file. Each line prints the median of the runs, the raw figure, their ratio,
// the goal and whether it is met, and how many statements the program ran.
//
//   bench_finca --finca finca.fin [--plana plana.fin] [--repeticiones 5] [--solo abrir,listado]
//   bench_finca --animales 2000 [--repeticiones 1]
//
// --finca works on a copy of a farm file keyed with this installation's password (the one
// generafinca writes with the same settings); --plana adds the first open of a plain one.
// --animales generates both into a temporary folder with a password of its own. Nothing is
// asserted: CI runs it once on a small farm to show that every operation still runs.
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "app/frmPotreros.h"
#include "app/frmPrincipal.h"
#include "app/frmPrincipal_archivo.h"
#include "comun/Globales.h"
#include "comun/basDatos_animales.h"
#include "herd/CAnimal.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados_pasos.h"
#include "platform/core/paths.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/grid/datagrid.h"
#include "platform/grid/gridview.h"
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

// Answers every box with its default button and says what it was asked, so a run by hand
// shows any question the program put.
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

// Statements the program runs on a connection while a counter lives.
class Sentencias {
public:
    explicit Sentencias(db::Database& db) : raw_(db.connection().raw()) {
        sqlite3_trace_v2(raw_, SQLITE_TRACE_STMT, &Sentencias::uno, this);
    }
    ~Sentencias() { sqlite3_trace_v2(raw_, 0, nullptr, nullptr); }
    qint64 cuenta() const { return n_; }

private:
    static int uno(unsigned, void* yo, void*, void* x) {
        // Triggers report their statements too; only the caller's count.
        const char* texto = static_cast<const char*>(x);
        if (!texto || std::strncmp(texto, "--", 2) != 0) ++static_cast<Sentencias*>(yo)->n_;
        return 0;
    }
    sqlite3* raw_;
    qint64 n_ = 0;
};

// The raw C API on a farm file, as a floor for each operation.
class Cruda {
public:
    explicit Cruda(const QString& ruta) {
        if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw Error(nerr::FileNotFound, QStringLiteral("no se pudo abrir %1").arg(ruta));
        QByteArray clave = db::keys::rawKeyLiteral();
        sqlite3_key(db_, clave.constData(), int(clave.size()));
        clave.fill('\0');
        exec("PRAGMA cache_size = -32768");  // as the layer sets it
        db::detail::registerFunctions(db_);   // the collation and functions the SQL names
    }
    ~Cruda() { sqlite3_close_v2(db_); }
    sqlite3* db() const { return db_; }

    void exec(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            const QString m = QString::fromUtf8(err ? err : "?");
            sqlite3_free(err);
            throw Error(nerr::ProviderFailure, m);
        }
    }
    // Runs a statement to its end, reading every column of every row as the program would
    // (text into QString); returns the rows.
    qint64 filas(const char* sql, std::initializer_list<qint64> enteros = {}, const QByteArray& texto = {}) {
        sqlite3_stmt* st = preparada(sql);
        int i = 1;
        for (qint64 v : enteros) sqlite3_bind_int64(st, i++, v);
        if (!texto.isNull()) sqlite3_bind_text(st, i++, texto.constData(), int(texto.size()), SQLITE_STATIC);
        return pasos(st);
    }

    // The same with named parameters (":n").
    qint64 filas(const char* sql, const std::vector<std::pair<const char*, QVariant>>& nombrados) {
        sqlite3_stmt* st = preparada(sql);
        for (const auto& [nombre, valor] : nombrados) {
            const int i = sqlite3_bind_parameter_index(st, nombre);
            if (i == 0) continue;
            if (valor.typeId() == QMetaType::QString) {
                const QByteArray t = valor.toString().toUtf8();
                sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(st, i, valor.toLongLong());
            }
        }
        return pasos(st);
    }

private:
    qint64 pasos(sqlite3_stmt* st) {
        qint64 n = 0;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            ++n;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                    sink_ += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                               sqlite3_column_bytes(st, c)).size();
                else
                    sink_ += sqlite3_column_int64(st, c);
            }
        }
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) throw Error(nerr::ProviderFailure, QString::fromUtf8(sqlite3_errmsg(db_)));
        return n;
    }

    sqlite3_stmt* preparada(const char* sql) {
        auto& st = cache_[sql];
        if (!st && sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK)
            throw Error(nerr::ProviderFailure, QString::fromUtf8(sqlite3_errmsg(db_)) + QStringLiteral(": ") +
                                                   QString::fromUtf8(sql));
        return st;
    }
    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*> cache_;
    qint64 sink_ = 0;

public:
    Cruda(const Cruda&) = delete;
    Cruda& operator=(const Cruda&) = delete;
    void cerrar() {
        for (auto& [s, st] : cache_) sqlite3_finalize(st);
        cache_.clear();
    }
};

struct Resultado {
    QString que;
    double programa = 0;   // seconds, median
    double cruda = 0;      // seconds of the raw SQL; 0 when there is none
    double unidad = 1;     // divides both for the printed figure (per animal, per cell)
    QString unidadTexto = QStringLiteral("ms");
    qint64 sentencias = -1;
    QString meta;
    std::optional<bool> cumple;
};

std::vector<Resultado> g_resultados;

void imprimir(const Resultado& r) {
    const double p = r.programa * 1e3 / r.unidad, c = r.cruda * 1e3 / r.unidad;
    std::printf("%-44s %10.3f %-9s", qUtf8Printable(r.que), p, qUtf8Printable(r.unidadTexto));
    if (r.cruda > 0) std::printf(" cruda %10.3f  razón %6.2f", c, r.programa / r.cruda);
    else std::printf(" %30s", "");
    if (r.sentencias >= 0) std::printf("  sentencias %8lld", static_cast<long long>(r.sentencias));
    if (!r.meta.isEmpty())
        std::printf("  meta: %s%s", qUtf8Printable(r.meta), r.cumple ? (*r.cumple ? " (cumple)" : " (NO cumple)") : "");
    std::printf("\n");
    std::fflush(stdout);
    g_resultados.push_back(r);
}

struct Banco {
    QString finca;        // the working copy
    QString plana;        // a plain farm file, for the first open; empty: not measured
    int repeticiones = 5;
    QStringList solo;
    std::unique_ptr<frmPrincipal> principal;

    bool pedido(const char* nombre) const { return solo.isEmpty() || solo.contains(QLatin1String(nombre)); }

    void abrir() {
        principal->m_sTituloArchivo = QFileInfo(finca).fileName();
        if (!principal->AbrirBaseDatos(finca)) throw Error(nerr::FileNotFound, QStringLiteral("la finca no abrió"));
        principal->EliminarPartosDuplicados();
    }
    void cerrar() {
        principal->mnuArCerrar_Click();
        if (g_dbFinca) throw Error(nerr::InvalidCall, QStringLiteral("la finca no se cerró"));
    }

    // ---- open ----------------------------------------------------------------------------
    // The whole open, then its three reads of the herd one by one (the farm window's list of
    // paddock 0 on today's date with its work table, the duplicate-calving repair, the count
    // of animals in the farm), each beside the same SQL through the C API.
    void medirApertura() {
        std::vector<double> p, c, lista, listaC, repara, reparaC, cuenta, cuentaC;
        qint64 sentencias = 0, filas = 0;
        const QString hoy = QDate::currentDate().toString(Qt::ISODate);
        const QByteArray sqlLista = frmPotreros::ConsultaAnimalesNodo(false).toUtf8();
        const QByteArray sqlVisual = frmPotreros::ConsultaVisualNodo(false).toUtf8();
        const QByteArray sqlCuenta = basDatos::ConsultaTotalAnimales().toUtf8();
        const char* sqlRepara = "SELECT IDAnimal, IDParto FROM Partos GROUP BY IDAnimal, IDParto HAVING Count(*) > 1";
        // A file the program did not close last (a copy, one another program wrote) has every
        // page checked at its first open; the timed opens below are those of a farm the
        // program closed itself.
        const double primera = segundos([&] { abrir(); });
        cerrar();
        for (int i = 0; i < repeticiones; ++i) {
            p.push_back(segundos([&] { abrir(); }));
            frmPotreros* w = Potreros();
            if (!w) throw Error(nerr::ObjectNotSet, QStringLiteral("la ventana de la finca no abrió"));
            {
                Sentencias s(*g_dbFinca);
                lista.push_back(segundos([&] { w->CargarLvwAnimales(false, 0); }));
                repara.push_back(segundos([&] { principal->EliminarPartosDuplicados(); }));
                cuenta.push_back(segundos([&] { basDatos::TotalAnimales(); }));
                sentencias = s.cuenta();
            }
            cerrar();
            c.push_back(segundos([&] {
                Cruda r(finca);
                const std::vector<std::pair<const char*, QVariant>> params = {{":n", 0}, {":d", hoy}};
                r.filas("SELECT count(*) FROM sqlite_master");
                listaC.push_back(segundos([&] {
                    filas = r.filas(sqlLista.constData(), params);
                    r.exec("BEGIN");
                    r.exec("DELETE FROM PastoreoVisual");
                    r.filas(sqlVisual.constData(), params);
                    r.exec("COMMIT");
                }));
                reparaC.push_back(segundos([&] { r.filas(sqlRepara); }));
                cuentaC.push_back(segundos([&] { r.filas(sqlCuenta.constData(), {{":d", hoy}}); }));
                r.cerrar();
            }));
            // The raw run wrote the file: it stands for the program's own use of it.
            archivo::recordarCierre(finca);
        }
        imprimir({QStringLiteral("abrir la finca (con la ventana y la reparación)"), mediana(p), mediana(c), 1,
                  QStringLiteral("ms"), -1, QStringLiteral("< 1000 ms"), mediana(p) < 1.0});
        imprimir({QStringLiteral("primera apertura de una copia (revisa todas sus páginas)"), primera, mediana(c), 1,
                  QStringLiteral("ms"), -1, QString(), std::nullopt});
        imprimir({QStringLiteral("  su lista del potrero 0 (%1 animales)").arg(filas), mediana(lista), mediana(listaC), 1,
                  QStringLiteral("ms"), -1, QString(), std::nullopt});
        imprimir({QStringLiteral("  su reparación de partos repetidos"), mediana(repara), mediana(reparaC), 1,
                  QStringLiteral("ms"), -1, QString(), std::nullopt});
        imprimir({QStringLiteral("  su cuenta de animales en la finca"), mediana(cuenta), mediana(cuentaC), 1,
                  QStringLiteral("ms"), sentencias, QString(), std::nullopt});
    }

    // ---- the animal card ------------------------------------------------------------------
    void medirFicha(const std::vector<qint32>& ids) {
        std::vector<double> p, c;
        qint64 sentencias = 0;
        for (int i = 0; i < repeticiones; ++i) {
            Sentencias s(*g_dbFinca);
            p.push_back(segundos([&] {
                for (qint32 id : ids) {
                    CAnimal buscador;
                    auto a = buscador.BuscarAnimal(id, true);
                    a->BuscarUltimoPesaje();
                    a->BuscarLocalizacionActual();
                    a->BuscarUltimoParto();
                    a->BuscarUltimoCalorServicio();
                    a->BuscarUltimaPalpacion();
                    a->BuscarDiasAbiertos();
                    a->BuscarUltimoControlLechero();
                }
            }));
            sentencias = s.cuenta();
            Cruda r(finca);
            c.push_back(segundos([&] {
                for (qint32 id : ids) {
                    r.filas("SELECT * FROM Animales WHERE IDAnimal = ?", {id});
                    r.filas("SELECT m.Nombre, p.Nombre FROM Animales a LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre "
                            "LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre WHERE a.IDAnimal = ?",
                            {id});
                    r.filas("SELECT * FROM Identificacion WHERE IDAnimal = ?", {id});
                    r.filas("SELECT * FROM RazaAnimales WHERE IDAnimal = ?", {id});
                    r.filas("SELECT Fecha, Peso FROM Pesajes WHERE IDAnimal = ? AND Peso > 0 ORDER BY Fecha DESC LIMIT 2", {id});
                    r.filas("SELECT p.FechaEntrada, po.Nombre FROM Pastoreo p JOIN Potreros po ON po.IDPotrero = p.IDPotrero "
                            "WHERE p.IDAnimal = ? AND p.FechaSalida IS NULL",
                            {id});
                    r.filas("SELECT IDParto, Fecha FROM Partos WHERE IDAnimal = ? ORDER BY Fecha DESC LIMIT 1", {id});
                    r.filas("SELECT Fecha, IDToro FROM CaloresServicios WHERE IDAnimal = ? ORDER BY Fecha DESC LIMIT 1", {id});
                    r.filas("SELECT Fecha, DiasGestacion FROM Palpaciones WHERE IDAnimal = ? ORDER BY Fecha DESC LIMIT 1", {id});
                    r.filas("SELECT Fecha, Litros FROM ControlLechero WHERE IDAnimal = ? ORDER BY Fecha DESC LIMIT 1", {id});
                }
            }));
            r.cerrar();
        }
        const double n = double(ids.size());
        imprimir({QStringLiteral("ficha del animal y sus siete valores"), mediana(p), mediana(c), n,
                  QStringLiteral("ms/animal"), qint64(sentencias / n), QStringLiteral("se mantiene (0.48 ms)"),
                  std::nullopt});
    }

    // ---- listing 79 -----------------------------------------------------------------------
    // The run's three steps (the table from its view with its computed columns, the totals,
    // the page), beside one scan of the view.
    void medirListado() {
        std::vector<double> p, c, tabla, calcular, totales, pagina;
        qint64 sentencias = 0, filas = 0;
        for (int i = 0; i < repeticiones; ++i) {
            Sentencias s(*g_dbFinca);
            p.push_back(segundos([&] {
                tabla.push_back(segundos([&] { basListados::GeneraTabla(QStringLiteral("vw_ListInventarioVisible")); }));
                totales.push_back(segundos([&] { personalizado().LlenarTotales(QString()); }));
                pagina.push_back(segundos([&] { basListados::ListInventario(); }));
            }));
            sentencias = s.cuenta();
            // The calculator alone, on the table as the view left it.
            g_dbFinca->exec(QStringLiteral("DELETE FROM Personalizado"));
            g_dbFinca->exec(QStringLiteral("INSERT INTO Personalizado SELECT * FROM vw_ListInventarioVisible"));
            calcular.push_back(segundos([&] { personalizado().Calcular(); }));
            Cruda r(finca);
            c.push_back(segundos([&] { filas = r.filas("SELECT * FROM vw_ListInventarioVisible"); }));
            r.cerrar();
        }
        const double razon = mediana(p) / std::max(1e-9, mediana(c));
        imprimir({QStringLiteral("listado 79 (%1 filas)").arg(filas), mediana(p), mediana(c), 1, QStringLiteral("ms"),
                  sentencias, QStringLiteral("< 2000 ms y < 3× su vista"), mediana(p) < 2.0 && razon < 3.0});
        imprimir({QStringLiteral("  su tabla desde la vista, calculada"), mediana(tabla), mediana(c), 1,
                  QStringLiteral("ms"), -1, QString(), std::nullopt});
        imprimir({QStringLiteral("  de ella, las columnas calculadas"), mediana(calcular), 0, 1, QStringLiteral("ms"), -1,
                  QString(), std::nullopt});
        imprimir({QStringLiteral("  sus totales"), mediana(totales), 0, 1, QStringLiteral("ms"), -1, QString(), std::nullopt});
        imprimir({QStringLiteral("  su página"), mediana(pagina), 0, 1, QStringLiteral("ms"), -1, QString(), std::nullopt});
    }

    // ---- the grid of Animales ----------------------------------------------------------------
    void medirRejilla() {
        std::vector<double> p, c;
        grid::DataGrid g;
        for (int i = 0; i < repeticiones; ++i) {
            p.push_back(segundos([&] { g.bindQuery(g_dbFinca, QStringLiteral("SELECT * FROM Animales")); }));
            Cruda r(finca);
            c.push_back(segundos([&] { r.filas("SELECT * FROM Animales"); }));
            r.cerrar();
        }
        imprimir({QStringLiteral("rejilla de Animales (%1 filas)").arg(g.rowCount()), mediana(p), mediana(c), 1,
                  QStringLiteral("ms"), -1, QString(), std::nullopt});
    }

    // ---- a column offering every female ------------------------------------------------------
    // Filling the column's list (and its look-up, built by the first cell shown), showing a
    // cell once the list is there, the first edit start of a binding (which builds the
    // drop-down's items) and each one after it.
    void medirLista() {
        const QString sqlHembras = QStringLiteral("SELECT IDAnimal, Nombre FROM Animales WHERE Sexo <> 0 AND EsPajilla = 0 "
                                                  "ORDER BY Nombre");
        grid::DataGrid g;
        QWidget ventana;
        auto* vista = new grid::GridView(&g, &ventana);
        vista->resize(900, 600);
        auto* modelo = vista->gridModel();
        auto* delegado = static_cast<grid::GridDelegate*>(vista->itemDelegate());
        std::vector<double> llenar, cruda, mostrar, primera, editar;
        int celdas = 0, hembras = 0;
        for (int i = 0; i < repeticiones; ++i) {
            g.bindQuery(g_dbFinca, QStringLiteral("SELECT IDAnimal, IDParto, Fecha, IDCria FROM Partos WHERE IDParto > 0"));
            const int columna = g.indexOf(QStringLiteral("IDAnimal"));
            llenar.push_back(segundos([&] {
                auto& col = g.column(columna);
                col.setTranslate(true);
                col.setPresentation(grid::Presentation::SortedComboBox);
                auto q = g_dbFinca->query(sqlHembras);
                hembras = 0;
                while (q.next()) {
                    col.addItem(q.value(0), q.value(1).toString());
                    ++hembras;
                }
                modelo->data(modelo->index(0, columna), Qt::DisplayRole);
            }));
            Cruda r(finca);
            cruda.push_back(segundos([&] { r.filas("SELECT IDAnimal, Nombre FROM Animales WHERE Sexo <> 0 AND EsPajilla = 0 "
                                                   "ORDER BY Nombre"); }));
            r.cerrar();
            // A repaint shows 30 rows; a scroll through a thousand rows shows them all.
            celdas = 0;
            mostrar.push_back(segundos([&] {
                for (int fila = 0; fila < std::min(1000, g.rowCount()); ++fila, ++celdas)
                    modelo->data(modelo->index(fila, columna), Qt::DisplayRole);
            }));
            QStyleOptionViewItem opcion;
            auto empezar = [&](int fila) {
                QWidget* editor = delegado->createEditor(vista->viewport(), opcion, modelo->index(fila, columna));
                delegado->destroyEditor(editor, modelo->index(fila, columna));
            };
            primera.push_back(segundos([&] { empezar(0); }));
            editar.push_back(segundos([&] {
                for (int k = 1; k <= 5; ++k) empezar(k);
            }) / 5);
        }
        imprimir({QStringLiteral("lista de %1 hembras: llenar la columna").arg(hembras), mediana(llenar), mediana(cruda), 1,
                  QStringLiteral("ms"), -1, QString(), std::nullopt});
        imprimir({QStringLiteral("lista de hembras: mostrar una celda"), mediana(mostrar), 0, double(std::max(1, celdas)),
                  QStringLiteral("ms/celda"), -1, QStringLiteral("< 0.01 ms (30 filas < 1 ms)"),
                  mediana(mostrar) / std::max(1, celdas) < 1e-5});
        imprimir({QStringLiteral("lista de hembras: primera edición (arma la lista)"), mediana(primera), 0, 1,
                  QStringLiteral("ms"), -1, QStringLiteral("una vez por enlace"), std::nullopt});
        imprimir({QStringLiteral("lista de hembras: empezar a editar"), mediana(editar), 0, 1, QStringLiteral("ms"), -1,
                  QStringLiteral("< 20 ms"), mediana(editar) < 0.02});
    }

    // ---- save and delete ----------------------------------------------------------------------
    void medirGrabar(const std::vector<qint32>& ids) {
        std::vector<double> p, c;
        qint64 sentencias = 0;
        int k = 0;
        for (int i = 0; i < repeticiones; ++i) {
            const qint32 id = ids[size_t(k++ % int(ids.size()))];
            CAnimal buscador;
            auto a = buscador.BuscarAnimal(id, true);
            a->setColor(QStringLiteral("PINTADO %1").arg(i));
            {
                Sentencias s(*g_dbFinca);
                p.push_back(segundos([&] {
                    if (!a->GrabarAnimal()) throw Error(nerr::InvalidCall, QStringLiteral("no se grabó el animal %1").arg(id));
                }));
                sentencias = s.cuenta();
            }
            Cruda r(finca);
            c.push_back(segundos([&] {
                r.exec("BEGIN");
                r.filas("UPDATE Animales SET Color = 'PINTADO', Modificado = datetime('now', 'localtime') WHERE IDAnimal = ?",
                        {id});
                r.filas("UPDATE Identificacion SET Modificado = datetime('now', 'localtime') WHERE IDAnimal = ?", {id});
                r.exec("COMMIT");
            }));
            r.cerrar();
        }
        imprimir({QStringLiteral("grabar un animal"), mediana(p), mediana(c), 1, QStringLiteral("ms"), sentencias, QString(),
                  std::nullopt});
    }

    void medirBorrar(const std::vector<qint32>& ids) {
        std::vector<double> p, c;
        qint64 sentencias = 0;
        const int n = std::min<int>(int(ids.size()) / 2, std::max(4, repeticiones * 4));
        for (int i = 0; i < n; ++i) {
            Sentencias s(*g_dbFinca);
            p.push_back(segundos([&] { CAnimal().BorraAnimal(ids[size_t(i)], g_dbFinca); }));
            sentencias = s.cuenta();
        }
        // The raw side deletes other animals' rows by the same conditions, with their log rows.
        static const char* const tablas[][2] = {
            {"Animales", "IDAnimal = ?1"}, {"AnimalAdicional", "IDAnimal = ?1"}, {"Identificacion", "IDAnimal = ?1"},
            {"Pastoreo", "IDAnimal = ?1"}, {"CaloresServicios", "IDAnimal = ?1"}, {"Palpaciones", "IDAnimal = ?1"},
            {"ControlLechero", "IDAnimal = ?1"}, {"Secado", "IDAnimal = ?1"}, {"Partos", "IDAnimal = ?1"},
            {"VitFIV", "IDDonadora = ?1"}, {"VitOPU", "IDDonadora = ?1"}, {"VitPalpaciones", "IDAnimal = ?1"},
            {"VitSincronizacion", "IDAnimal = ?1"}, {"TransferenciaEmbriones", "IDAnimal = ?1 OR IDMadreGenetica = ?1"},
            {"Trazabilidad", "IDAnimal = ?1"}, {"EntradaAnimales", "IDAnimal = ?1"}, {"SalidaAnimales", "IDAnimal = ?1"},
            {"Pesajes", "IDAnimal = ?1"}, {"Destetes", "IDAnimal = ?1"}, {"RazaAnimales", "IDAnimal = ?1"},
            {"Curativa", "IDAnimal = ?1"}, {"PreventivaAplicada", "IDAnimal = ?1"}, {"Abortos", "IDAnimal = ?1"},
            {"CondicionCorporal", "IDAnimal = ?1"}, {"AnimalValorizacion", "IDAnimal = ?1"}, {"Grupos", "IDAnimal = ?1"},
            {"RumitagGps", "IDAnimal = ?1"}, {"RumitagImei", "IDAnimal = ?1"}};
        Cruda r(finca);
        for (int i = 0; i < n; ++i) {
            const qint64 id = ids[size_t(n + i)];
            c.push_back(segundos([&] {
                r.exec("BEGIN");
                for (const auto& t : tablas) {
                    const QByteArray log = QByteArray("INSERT INTO RegistroEliminado (NombreTabla, GuidRegistro) SELECT '") +
                                           t[0] + "', rowid FROM " + t[0] + " WHERE " + t[1];
                    r.filas(log.constData(), {id});
                    r.filas((QByteArray("DELETE FROM ") + t[0] + " WHERE " + t[1]).constData(), {id});
                }
                r.filas("UPDATE Partos SET IDCria = 0 WHERE IDCria = ?", {id});
                r.filas("UPDATE Partos SET IDCria2 = 0 WHERE IDCria2 = ?", {id});
                r.exec("COMMIT");
            }));
        }
        r.cerrar();
        imprimir({QStringLiteral("borrar un animal (BorraAnimal)"), mediana(p), mediana(c), 1, QStringLiteral("ms"),
                  sentencias, QStringLiteral("< 20 ms"), mediana(p) < 0.02});
    }

    // ---- first open of a plain farm file ------------------------------------------------------------
    void medirCifrado() {
        if (plana.isEmpty()) return;
        const QString copia = QFileInfo(finca).dir().filePath(QStringLiteral("plana_copia.fin"));
        std::vector<double> p, c;
        const int veces = std::min(repeticiones, 3);
        for (int i = 0; i < veces; ++i) {
            QFile::remove(copia);
            QFile::copy(plana, copia);
            p.push_back(segundos([&] { db::Database::open(copia)->close(); }));
            QFile::remove(copia);
            QFile::copy(plana, copia);
            const QString destino = copia + QStringLiteral(".cifrada");
            QFile::remove(destino);
            c.push_back(segundos([&] {
                sqlite3* db = nullptr;
                sqlite3_open_v2(QFile::encodeName(copia).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
                db::detail::registerFunctions(db);
                QByteArray clave = db::keys::rawKeyLiteral();
                const QByteArray adjunta = "ATTACH DATABASE '" + QFile::encodeName(destino) + "' AS cifrada KEY \"" + clave + "\"";
                clave.fill('\0');
                for (const char* sql : {adjunta.constData(), "SELECT sqlcipher_export('cifrada')", "DETACH DATABASE cifrada"}) {
                    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
                        const QString m = QString::fromUtf8(sqlite3_errmsg(db));
                        sqlite3_close_v2(db);
                        throw Error(nerr::ProviderFailure, QStringLiteral("exportación cruda: ") + m);
                    }
                }
                sqlite3_close_v2(db);
            }));
            QFile::remove(destino);
        }
        QFile::remove(copia);
        const double razon = mediana(p) / std::max(1e-9, mediana(c));
        imprimir({QStringLiteral("primera apertura de una finca sin clave"), mediana(p), mediana(c), 1, QStringLiteral("ms"),
                  -1, QStringLiteral("< 2.5× la exportación"), razon < 2.5});
    }
};

int uso() {
    std::fprintf(stderr, "uso: bench_finca (--finca finca.fin [--plana plana.fin] | --animales N) [--repeticiones R] "
                         "[--solo abrir,ficha,listado,rejilla,lista,grabar,borrar,cifrado]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvalenta"));
    QApplication::setOrganizationName(QStringLiteral("Corvalenta"));

    Banco b;
    QString finca, plana;
    int animales = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool hay = i + 1 < args.size();
        if (a == QLatin1String("--finca") && hay) finca = args.at(++i);
        else if (a == QLatin1String("--plana") && hay) plana = args.at(++i);
        else if (a == QLatin1String("--animales") && hay) animales = args.at(++i).toInt();
        else if (a == QLatin1String("--repeticiones") && hay) b.repeticiones = std::max(1, args.at(++i).toInt());
        else if (a == QLatin1String("--solo") && hay) b.solo = args.at(++i).split(QLatin1Char(','));
        else return uso();
    }
    if (finca.isEmpty() == (animales <= 0)) return uso();

    QTemporaryDir tmp;
    if (!tmp.isValid()) return 1;
    if (qEnvironmentVariableIsEmpty("CORVALENTA_PROGRAM_DIR")) paths::setProgramDir(QStringLiteral(CORV_BENCH_PROGRAM_DIR));
    paths::setDataDir(tmp.filePath(QStringLiteral("datos")));
    if (animales > 0) {
        // A farm of its own: the password too, in a private configuration folder.
        paths::setConfigDir(tmp.filePath(QStringLiteral("config")));
        settings::reload();
        settings::setInstallation(settings::kClaveBaseDatos,
                                  QString::number(QRandomGenerator::system()->generate64(), 36));
    }
    ui::setPrompter(std::make_unique<PrompterBanco>());

    try {
        db::keys::setInstallationPassword(settings::databasePassword());
        b.finca = tmp.filePath(QStringLiteral("banco.fin"));
        if (animales > 0) {
            generador::Opciones o;
            o.animales = animales;
            std::printf("generando %d animales...\n", animales);
            generador::generarFinca(b.finca, o);
            o.cifrar = false;
            b.plana = tmp.filePath(QStringLiteral("plana.fin"));
            generador::generarFinca(b.plana, o);
        } else {
            if (!QFile::copy(finca, b.finca)) throw Error(nerr::FileNotFound, QStringLiteral("no se pudo copiar %1").arg(finca));
            QFile::setPermissions(b.finca, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            b.plana = plana;
        }
        std::printf("finca %s (%.1f MB), %d repeticiones\n", qUtf8Printable(finca.isEmpty() ? b.finca : finca),
                    QFileInfo(b.finca).size() / 1048576.0, b.repeticiones);

        b.principal = std::make_unique<frmPrincipal>();
        if (b.pedido("abrir")) b.medirApertura();
        b.abrir();

        // Animals for the card and the save (present ones), and for the deletions.
        std::vector<qint32> presentes, otros;
        {
            auto q = g_dbFinca->query(QStringLiteral("SELECT IDAnimal, Presente FROM Animales WHERE EsPajilla = 0"));
            while (q.next()) (q.value(1).toInt() != 0 ? presentes : otros).push_back(q.value(0).toInt());
            std::mt19937 azar(7);
            std::shuffle(presentes.begin(), presentes.end(), azar);
            std::shuffle(otros.begin(), otros.end(), azar);
        }
        if (b.pedido("ficha"))
            b.medirFicha(std::vector<qint32>(presentes.begin(), presentes.begin() + std::min<size_t>(500, presentes.size())));
        if (b.pedido("listado")) b.medirListado();
        if (b.pedido("rejilla")) b.medirRejilla();
        if (b.pedido("lista")) b.medirLista();
        if (b.pedido("grabar")) b.medirGrabar(presentes);
        if (b.pedido("borrar")) b.medirBorrar(otros);
        b.cerrar();
        if (b.pedido("cifrado")) b.medirCifrado();
        b.principal.reset();
    } catch (const Error& e) {
        std::fprintf(stderr, "bench_finca: %d %s\n", e.numero(), qUtf8Printable(e.descripcion()));
        return 1;
    }
    return 0;
}
