#include "entry/EdicionParto.h"

#include <algorithm>

#include "comun/basFunciones_registros.h"
#include "herd/CAnimal.h"
#include "platform/core/conv.h"
#include "platform/grid/datagrid.h"

namespace corv::partos {

namespace {

using grid::Align;
using grid::Presentation;

const ClaseEdicion kClases[] = {
    {"Servicios", "CaloresServicios",
     "SELECT Fecha, EsServicio, IDToro, IDEmpleado, Observaciones, Modificado, GuidCalorServicio "
     "FROM CaloresServicios WHERE IDAnimal = ?",
     0, 6, 16},
    {"Palpaciones", "Palpaciones",
     "SELECT Fecha, DiasGestacion, EstimarPorPalpacion, FechaPartoEsperado, IDHallazgoOvarico, IDHallazgoUtero, "
     "IDHallazgoCervix, IDHallazgoSecrecion, Tratamiento, Modificado, GuidPalpacion FROM Palpaciones WHERE IDAnimal = ?",
     0, 10, 102},
    {"Abortos", "Abortos",
     "SELECT Fecha, EdadFeto, Sexo, Observaciones, Modificado, GuidAborto FROM Abortos WHERE IDAnimal = ?", 0, 5, 0},
    {"Peso", "Pesajes", "SELECT Fecha, Peso, Modificado, GuidPesaje FROM Pesajes WHERE IDAnimal = ?", 0, 3, 108},
    {"Condicion", "CondicionCorporal",
     "SELECT Fecha, Condicion, Modificado, GuidCondicionCorporal FROM CondicionCorporal WHERE IDAnimal = ?", 0, 3, 24},
    {"Leche", "ControlLechero",
     "SELECT IDAnimal, Fecha, Litros, EsPrimero, DiasLactancia, Modificado, GuidControlLechero "
     "FROM ControlLechero cl WHERE IDAnimal = ?",
     1, 6, 25},
    {"Secado", "Secado", "SELECT Fecha, DiasLactancia, Modificado, GuidSecado FROM Secado WHERE IDAnimal = ?", 0, 3,
     118},
};

QString iso(const QDate& d) { return conv::isoDate(d); }

void columna(grid::DataGrid& g, int i, const QString& titulo, int ancho, Align celdas = Align::General) {
    auto& c = g.column(i);
    if (!titulo.isNull()) c.setCaption(titulo);
    if (ancho > 0) c.setWidth(ancho);
    if (celdas != Align::General) c.setAlignment(celdas);
}
void oculta(grid::DataGrid& g, int i) { g.column(i).setVisible(false); }

}  // namespace

const ClaseEdicion* BuscarClase(const QString& opcion) {
    for (const auto& c : kClases)
        if (opcion == QLatin1String(c.opcion)) return &c;
    return nullptr;
}

QString ConsultaEdicion(const ClaseEdicion& clase, const VentanaParto& v, qint32 madre, db::Params& p) {
    p.add(madre);
    QString sql = clase.seleccion.texto();
    const QString opcion = QString::fromLatin1(clase.opcion);
    const bool d1 = v.fecha.isValid(), d2 = v.siguiente.isValid();
    if (opcion == QLatin1String("Servicios") || opcion == QLatin1String("Palpaciones")) {
        if (d1 && d2) {
            sql += QStringLiteral(" AND Fecha BETWEEN ? AND ?");
            p.add(iso(v.fecha)).add(iso(v.siguiente));
        } else if (d2) {
            sql += opcion == QLatin1String("Servicios") ? QStringLiteral(" AND Fecha < ?") : QStringLiteral(" AND Fecha <= ?");
            p.add(iso(v.siguiente));
        } else if (d1) {
            sql += QStringLiteral(" AND Fecha > ?");
            p.add(iso(v.fecha));
        }
    } else if (opcion == QLatin1String("Leche")) {
        if (d2) {
            // An undated calving's window has no start.
            if (d1) {
                sql += QStringLiteral(" AND Fecha BETWEEN ? AND ?");
                p.add(iso(v.fecha.addDays(-1))).add(iso(v.siguiente));
            } else {
                sql += QStringLiteral(" AND Fecha <= ?");
                p.add(iso(v.siguiente));
            }
        } else if (d1) {
            sql += QStringLiteral(" AND Fecha >= ?");
            p.add(iso(v.fecha));
        }
    }
    return sql + QStringLiteral(" ORDER BY Fecha DESC");
}

void CargarComboFijo(grid::DataGrid& g, const QString& campo, int col) {
    auto& c = g.column(col);
    c.setTranslate(true);
    c.setPresentation(Presentation::ComboBox);
    if (campo == QLatin1String("EstimarPor")) {
        c.addItem(-1, QStringLiteral("Estimar por Palpación"));
        c.addItem(0, QStringLiteral("Estimar por Servicio"));
    } else if (campo == QLatin1String("Sexo")) {
        c.addItem(0, QStringLiteral("Macho"));
        c.addItem(-1, QStringLiteral("Hembra"));
    }
    c.setAutoDropDown(true);
}

void CargarComboToros(grid::DataGrid& g, db::Database& db, int col, SqlFijo campoValor, SqlFijo campoTexto,
                      SqlFijo orden) {
    auto& c = g.column(col);
    c.setTranslate(true);
    c.setPresentation(Presentation::ComboBox);
    c.addItem(0, QStringLiteral("Calor no servido"));
    auto q = db.query(QStringLiteral("SELECT * FROM Animales WHERE Sexo = 0 AND (Rep = -1 OR EsPajilla = -1) "
                                     "AND FechaCastracion IS NULL ORDER BY ") +
                      db::Database::quoteIdentifier(orden.texto()));
    while (q.next()) c.addItem(q.value(campoValor.texto()), q.value(campoTexto.texto()).toString());
    c.setAutoDropDown(true);
}

void CargarComboGeneral(grid::DataGrid& g, db::Database& db, SqlFijo tabla, int col, SqlFijo campoValor,
                        SqlFijo campoTexto, SqlFijo orden) {
    const QString t = tabla.texto();
    db::Params p;
    QString sql = QStringLiteral("SELECT * FROM ") + db::Database::quoteIdentifier(t);
    if (t == QLatin1String("ListaHallazgos")) {
        // The two ovaries share part 0; the uterus is part 1, the secretion part 2.
        sql += QStringLiteral(" WHERE Parte = ?");
        p.add(col == 4 || col == 5 ? 0 : col - 5);
    }
    sql += QStringLiteral(" ORDER BY ") + db::Database::quoteIdentifier(orden.texto());
    auto& c = g.column(col);
    c.setTranslate(true);
    c.setPresentation(Presentation::SortedComboBox);
    c.addItem(0, QString());
    auto q = db.query(sql, p);
    while (q.next()) c.addItem(q.value(campoValor.texto()), q.value(campoTexto.texto()).toString());
}

void AlistarColumnas(grid::DataGrid& g, db::Database& db, const ClaseEdicion& clase) {
    const QString opcion = QString::fromLatin1(clase.opcion);
    const QString propio;  // the field's own name stays
    if (opcion == QLatin1String("Servicios")) {
        columna(g, 0, QStringLiteral("Fecha"), 1000);
        columna(g, 1, QStringLiteral("Es Servicio"), 1000, Align::Center);
        g.column(1).setPresentation(Presentation::CheckBox);
        columna(g, 2, QStringLiteral("IDToro"), 2000, Align::Left);
        columna(g, 3, QStringLiteral("Encargado"), 2000, Align::Left);
        oculta(g, 6);
        CargarComboToros(g, db, 2, "IDAnimal", "Nombre", "Nombre");
        CargarComboGeneral(g, db, "ListaEmpleados", 3, "IDEmpleado", "Nombre", "Nombre");
    } else if (opcion == QLatin1String("Palpaciones")) {
        columna(g, 0, propio, 1000, Align::Center);
        columna(g, 1, QStringLiteral("Dias gestación"), 0, Align::Center);
        columna(g, 2, QStringLiteral("Estimar por"), 0, Align::Left);
        columna(g, 3, QStringLiteral("Parto Esperado"), 1500, Align::Left);
        columna(g, 4, QStringLiteral("Ovario Derecho"), 0);
        columna(g, 5, QStringLiteral("Ovario izquierdo"), 0);
        columna(g, 6, QStringLiteral("Utero"), 0);
        columna(g, 7, QStringLiteral("Secreción"), 0);
        columna(g, 8, QStringLiteral("Tratamiento"), 0);
        oculta(g, 10);
        CargarComboFijo(g, QStringLiteral("EstimarPor"), 2);
        for (int c = 4; c <= 7; ++c) CargarComboGeneral(g, db, "ListaHallazgos", c, "IDHallazgo", "Descripcion", "Descripcion");
    } else if (opcion == QLatin1String("Abortos")) {
        columna(g, 0, propio, 1000);
        columna(g, 1, QStringLiteral("Edad feto"), 0, Align::Center);
        columna(g, 2, propio, 0, Align::Left);
        columna(g, 4, QStringLiteral("Modificado"), 0);
        oculta(g, 4);
        oculta(g, 5);
        CargarComboFijo(g, QStringLiteral("Sexo"), 2);
    } else if (opcion == QLatin1String("Peso") || opcion == QLatin1String("Condicion")) {
        columna(g, 0, QStringLiteral("Fecha"), 1500, Align::Left);
        g.column(0).setHeadingAlignment(Align::Center);
        g.column(0).setNumberFormat(QStringLiteral("dd-MMM-yyyy"));
        columna(g, 1, propio, 1500);
        g.column(1).setHeadingAlignment(Align::Center);
        oculta(g, 3);
    } else if (opcion == QLatin1String("Leche")) {
        oculta(g, 0);
        columna(g, 1, propio, 1000, Align::Center);
        columna(g, 2, QStringLiteral("Litros"), 0, Align::Center);
        columna(g, 3, QStringLiteral("Primer Ordeño"), 2000, Align::Center);
        g.column(3).setPresentation(Presentation::CheckBox);
        columna(g, 4, QStringLiteral("Dias lactancia"), 1500, Align::Center);
        g.column(4).setLocked(true);
        oculta(g, 5);
        oculta(g, 6);
    } else if (opcion == QLatin1String("Secado")) {
        oculta(g, 3);
    }
}

int DiasLactancia(const QDate& parto, const QDate& fecha) { return static_cast<int>(parto.daysTo(fecha)) + 1; }

void RecalcularDiasLactancia(grid::DataGrid& g, const QDate& parto) {
    if (!parto.isValid()) return;
    for (int r = 0; r < g.rowCount(); ++r) {
        if (!g.setRow(r)) break;
        const QDate f = conv::dateFromDb(g.column(1).value(), false);
        if (!f.isValid()) continue;
        const int dias = DiasLactancia(parto, f);
        if (g.column(4).value().isNull() || conv::toInt(g.column(4).value()) != dias) g.column(4).setValue(dias);
    }
    g.commitRow();
    if (g.rowCount() > 0) g.setRow(0);
}

void EliminarSalidaSemen(db::Database& db, qint32 toro, const QDate& fecha) {
    if (!fecha.isValid() || fecha == QDate(1899, 12, 30)) return;
    const auto fila = db.firstRow(QStringLiteral("SELECT IDSalida FROM SalidasSemen WHERE IDElemento = ? AND Fecha = ? "
                                                 "ORDER BY IDSalida"),
                                  {toro, iso(fecha)});
    if (!fila) return;
    basFunciones::EliminarRegistrando(db, 121, "GuidSemenSalida", "IDSalida = ?", {fila->value(QStringLiteral("IDSalida"))});
}

int MoverSalidaSemen(db::Database& db, qint32 toroAnterior, const QDate& fechaAnterior, qint32 toro,
                     const QDate& fecha) {
    if (toroAnterior == toro && fechaAnterior == fecha) return 0;
    if (!fechaAnterior.isValid()) return 0;
    return db.exec(QStringLiteral("UPDATE SalidasSemen SET IDElemento = ?, Fecha = ?, Modificado = now() "
                                  "WHERE IDSalida = (SELECT MAX(IDSalida) FROM SalidasSemen "
                                  "WHERE IDElemento = ? AND Fecha = ?)"),
                   {toro, conv::dateToDb(fecha), toroAnterior, iso(fechaAnterior)});
}

bool BorrarParto(const std::shared_ptr<db::Database>& db, qint32 madre, int n) {
    db::Transaction t(*db);
    QDate fechaParto;
    std::vector<qint32> crias;
    auto q = db->query(QStringLiteral("SELECT Fecha, IDCria, IDCria2 FROM Partos WHERE IDAnimal = ? AND IDParto = ?"),
                       {madre, n});
    while (q.next()) {
        const QDate f = conv::dateFromDb(q.value(QStringLiteral("Fecha")), false);
        if (!fechaParto.isValid() && f.isValid()) fechaParto = f;
        for (const char* campo : {"IDCria", "IDCria2"}) {
            const qint32 id = conv::toInt(q.value(QString::fromLatin1(campo)));
            if (id != 0 && id != madre && std::find(crias.begin(), crias.end(), id) == crias.end()) crias.push_back(id);
        }
    }
    for (qint32 cria : crias) {
        CAnimal animal;
        if (!animal.BorraAnimal(cria, db)) return false;
    }
    if (fechaParto.isValid()) {
        const db::Params valores{madre, iso(fechaParto)};
        basFunciones::EliminarRegistrando(*db, 16, "GuidCalorServicio", "IDAnimal = ? AND Fecha >= ?", valores);
        basFunciones::EliminarRegistrando(*db, 102, "GuidPalpacion", "IDAnimal = ? AND Fecha >= ?", valores);
        basFunciones::EliminarRegistrando(*db, 25, "GuidControlLechero", "IDAnimal = ? AND Fecha >= ?", valores);
        basFunciones::EliminarRegistrando(*db, 118, "GuidSecado", "IDAnimal = ? AND Fecha >= ?", valores);
    }
    basFunciones::EliminarRegistrando(*db, 103, "GuidParto", "IDAnimal = ? AND IDParto = ?", {madre, n});
    t.commit();
    return true;
}

}  // namespace corv::partos
