#include "app/basInformeAccess.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <memory>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "app/frmBarra.h"
#include "platform/core/conv.h"

namespace corv::basInformeAccess {

namespace {

const QString kObjeto = QStringLiteral("basInformeAccess");
// The engine's "cannot find the input table": a topic table missing in the target.
constexpr int kTablaDestinoNoEncontrada = 3078;

// The target while an export runs; empty otherwise.
std::shared_ptr<db::Database> g_destino;

// ---- Topic queries --------------------------------------------------------------------

// The four breed columns of an animal (alias `a`), with the joins they need. The share is
// Num/Den, 0 when either is missing or 0.
struct Razas {
    QString columnas;
    QString uniones;
};

Razas razasDe(const QString& a, const QString& prefijo) {
    Razas r;
    const QString ra = QStringLiteral("ra_") + a;
    r.uniones = QStringLiteral(" LEFT JOIN RazaAnimales %1 ON %1.IDAnimal = %2.IDAnimal").arg(ra, a);
    for (int k = 1; k <= 4; ++k) {
        const QString rz = QStringLiteral("rz%1_%2").arg(k).arg(a);
        r.uniones += QStringLiteral(" LEFT JOIN Razas %1 ON %1.IDRaza = %2.IDRaza%3").arg(rz, ra).arg(k);
        r.columnas += QStringLiteral(", %1.Nombre AS %2Raza%3").arg(rz, prefijo).arg(k);
        r.columnas += QStringLiteral(", CASE WHEN %1.Num%2 IS NULL OR %1.Num%2 = 0 OR %1.Den%2 IS NULL OR %1.Den%2 = 0 "
                                     "THEN 0 ELSE CAST(%1.Num%2 AS REAL) / %1.Den%2 END AS %3PorcentajeRaza%2")
                          .arg(ra)
                          .arg(k)
                          .arg(prefijo);
    }
    return r;
}

// "TE" when an embryo transfer of the female is recorded that day, "IATF" for a straw,
// otherwise "Toro" (also without a bull record).
QString tipoServicio(const QString& transferencia, const QString& toro) {
    return QStringLiteral("CASE WHEN %1.IDAnimal IS NOT NULL THEN 'TE' WHEN %2.EsPajilla = -1 THEN 'IATF' "
                          "ELSE 'Toro' END")
        .arg(transferencia, toro);
}

const QString kEnPeriodo = QStringLiteral(" BETWEEN :Inicial AND :Final");
// An animal on the farm during the period, by its own dates (strict on both ends).
const QString kAnimalEnPeriodo =
    QStringLiteral(" WHERE a.FechaIngresoGranja < :Final AND (a.Fechadesalida IS NULL OR a.Fechadesalida > :Inicial)");

QString consultaTema(qint16 tema) {
    switch (tema) {
    case 1:
        return QStringLiteral(
            "SELECT a.Nombre AS Nombre, lg.Descripcion AS Grupo, g.FechaEntrada AS FechaEntrada, "
            "g.FechaSalida AS FechaSalida "
            "FROM Grupos g INNER JOIN Animales a ON a.IDAnimal = g.IDAnimal "
            "INNER JOIN ListaGrupo lg ON lg.IDGrupo = g.IDGrupo "
            "WHERE g.FechaEntrada < :Final AND (g.FechaSalida IS NULL OR g.FechaSalida > :Inicial)");
    case 2:
        return QStringLiteral(
                   "SELECT a.Nombre AS Nombre, h.FechaServicio AS FechaServicio, %1 AS TipoServicio, "
                   "h.DiasGestacion AS DiasPrenez, "
                   "CASE WHEN mg.IDAnimal IS NOT NULL THEN mg.Nombre ELSE a.Nombre END AS MadreGenetica, "
                   "toro.Nombre AS PadreGenetico "
                   "FROM TemporalHembraPrenada h INNER JOIN Animales a ON a.IDAnimal = h.IDAnimal "
                   "LEFT JOIN CaloresServicios c ON c.IDAnimal = h.IDAnimal AND c.Fecha = h.FechaServicio "
                   "LEFT JOIN Animales toro ON toro.IDAnimal = c.IDToro "
                   "LEFT JOIN TransferenciaEmbriones te ON te.IDAnimal = h.IDAnimal AND te.Fecha = h.FechaServicio "
                   "LEFT JOIN Animales mg ON mg.IDAnimal = te.IDMadreGenetica")
            .arg(tipoServicio(QStringLiteral("te"), QStringLiteral("toro")));
    case 3:
        return QStringLiteral(
                   "SELECT a.Nombre AS Nombre, p.Fecha AS FechaPalpacion, p.DiasGestacion AS DiasPrenez, "
                   "ho.Descripcion AS HallazgoOvarico, hu.Descripcion AS HallazgoUtero, "
                   "hc.Descripcion AS HallazgoCervix, hs.Descripcion AS HallazgoSecrecion "
                   "FROM Palpaciones p INNER JOIN Animales a ON a.IDAnimal = p.IDAnimal "
                   "LEFT JOIN ListaHallazgos ho ON ho.IDHallazgo = p.IDHallazgoOvarico "
                   "LEFT JOIN ListaHallazgos hu ON hu.IDHallazgo = p.IDHallazgoUtero "
                   "LEFT JOIN ListaHallazgos hc ON hc.IDHallazgo = p.IDHallazgoCervix "
                   "LEFT JOIN ListaHallazgos hs ON hs.IDHallazgo = p.IDHallazgoSecrecion "
                   "WHERE p.Fecha") +
               kEnPeriodo;
    case 4: {
        const Razas m = razasDe(QStringLiteral("m"), QStringLiteral("MadreGenetica"));
        const Razas pd = razasDe(QStringLiteral("pd"), QStringLiteral("Padre"));
        const Razas cr = razasDe(QStringLiteral("cr"), QStringLiteral("Cria"));
        const Razas mr = razasDe(QStringLiteral("mr"), QStringLiteral("MadreReceptora"));
        return QStringLiteral("SELECT pa.Fecha AS FechaParto, op.Descripcion AS ObservacionParto, "
                              "m.Nombre AS NombreMadreGenetica") +
               m.columnas + QStringLiteral(", pd.Nombre AS NombrePadre") + pd.columnas +
               QStringLiteral(", cr.Nombre AS NombreCria") + cr.columnas +
               QStringLiteral(", mr.Nombre AS NombreMadreReceptora") + mr.columnas +
               QStringLiteral(" FROM Partos pa INNER JOIN Animales m ON m.IDAnimal = pa.IDAnimal "
                              "LEFT JOIN Animales cr ON cr.IDAnimal = pa.IDCria "
                              "LEFT JOIN Animales pd ON pd.IDAnimal = cr.IDPadre "
                              "LEFT JOIN Animales mr ON mr.IDAnimal = cr.MadreReceptora") +
               m.uniones + pd.uniones + cr.uniones + mr.uniones +
               QStringLiteral(" LEFT JOIN ListaObsParto op ON op.IDObservacion = pa.IDObservacion "
                              "WHERE pa.IDParto > 0 AND pa.Fecha") +
               kEnPeriodo;
    }
    case 5: {
        const Razas r = razasDe(QStringLiteral("a"), QString());
        return QStringLiteral("SELECT a.Nombre AS Nombre, CASE WHEN a.Sexo = 0 THEN 'Macho' ELSE 'Hembra' END AS SexoAnimal, "
                              "a.Nacimiento AS FechaNacimiento, a.IngresoSistema AS FechaIngresoSistema, "
                              "e.Fecha AS FechaIngresoGranja, me.NombreMotivo AS MotivoEntrada, "
                              "s.Fecha AS FechaSalida, ms.NombreMotivo AS MotivoSalida, d.Fecha AS FechaDestete") +
               r.columnas +
               QStringLiteral(", a.NumeroMicrochip AS NumeroMicrochip, "
                              "(SELECT MAX(x.IDParto) FROM Partos x WHERE x.IDAnimal = a.IDAnimal) AS NumeroPartos, "
                              "pd.Nombre AS Padre, md.Nombre AS MadreGenetica, mr.Nombre AS MadreReceptora "
                              "FROM Animales a LEFT JOIN Animales pd ON pd.IDAnimal = a.IDPadre "
                              "LEFT JOIN Animales md ON md.IDAnimal = a.IDMadre "
                              "LEFT JOIN Animales mr ON mr.IDAnimal = a.MadreReceptora "
                              "INNER JOIN EntradaAnimales e ON e.IDAnimal = a.IDAnimal "
                              "INNER JOIN ListaMotivosEntrada me ON me.IDMotivoEntrada = e.IDMotivoEntrada "
                              "LEFT JOIN SalidaAnimales s ON s.IDAnimal = a.IDAnimal "
                              "LEFT JOIN ListaMotivosSalida ms ON ms.IDMotivoSalida = s.IDMotivoSalida "
                              "LEFT JOIN Destetes d ON d.IDAnimal = a.IDAnimal") +
               r.uniones + kAnimalEnPeriodo;
    }
    case 6:
        return QStringLiteral(
                   "SELECT md.Nombre AS MadreGenetica, mr.Nombre AS MadreReceptora, pd.Nombre AS Padre, "
                   "t.FechaConcepcion AS FechaConcepcion, t.FechaParto AS FechaParto, t.FechaAborto AS FechaAborto, "
                   "cr.Nombre AS Cria "
                   "FROM TemporalPrecocidad t "
                   "LEFT JOIN Partos pa ON pa.IDAnimal = t.IDAnimal AND pa.Fecha = t.FechaParto "
                   "LEFT JOIN Animales cr ON cr.IDAnimal = pa.IDCria "
                   "LEFT JOIN Animales pd ON pd.IDAnimal = cr.IDPadre "
                   "LEFT JOIN Animales md ON md.IDAnimal = cr.IDMadre "
                   "LEFT JOIN Animales mr ON mr.IDAnimal = cr.MadreReceptora "
                   "WHERE (t.FechaParto IS NOT NULL OR t.FechaAborto IS NOT NULL) AND t.FechaConcepcion") +
               kEnPeriodo;
    case 7:
        return QStringLiteral(
                   "SELECT a.Nombre AS Nombre, pe.Fecha AS FechaPesaje, pe.Peso AS Peso, cc.Condicion AS Condicion "
                   "FROM Pesajes pe INNER JOIN Animales a ON a.IDAnimal = pe.IDAnimal "
                   "LEFT JOIN CondicionCorporal cc ON cc.IDAnimal = pe.IDAnimal AND cc.Fecha = pe.Fecha "
                   "WHERE pe.Fecha") +
               kEnPeriodo;
    case 8:
        return QStringLiteral(
                   "SELECT a.Nombre AS Nombre, po.Nombre AS Rotacion, ps.FechaEntrada AS FechaEntrada, "
                   "ps.FechaSalida AS FechaSalida "
                   "FROM Pastoreo ps INNER JOIN Animales a ON a.IDAnimal = ps.IDAnimal "
                   "INNER JOIN Potreros po ON po.IDPotrero = ps.IDPotrero") +
               kAnimalEnPeriodo;
    case 9:
        return QStringLiteral(
                   "SELECT cu.Fecha AS FechaTratamiento, a.Nombre AS Nombre, cu.Tratamiento AS Tratamiento, "
                   "'Curativa' AS Tipo, cu.Valor AS Valor "
                   "FROM Curativa cu INNER JOIN Animales a ON a.IDAnimal = cu.IDAnimal WHERE cu.Fecha") +
               kEnPeriodo +
               QStringLiteral(
                   " UNION ALL "
                   "SELECT pr.Fecha, a.Nombre, lp.DescripcionTratamiento, 'Preventiva', pr.Valor "
                   "FROM PreventivaAplicada pr INNER JOIN Animales a ON a.IDAnimal = pr.IDAnimal "
                   "LEFT JOIN ListaPreventiva lp ON lp.IDPreventiva = pr.IDPreventiva WHERE pr.Fecha") +
               kEnPeriodo;
    case 10:
        return QStringLiteral(
                   "SELECT a.Nombre AS Nombre, %1 AS TipoServicio, c.Fecha AS Fecha, le.Nombre AS Empleado, "
                   "toro.Nombre AS Toro, c.Observaciones AS Observaciones "
                   "FROM CaloresServicios c INNER JOIN Animales a ON a.IDAnimal = c.IDAnimal "
                   "INNER JOIN Animales toro ON toro.IDAnimal = c.IDToro "
                   "LEFT JOIN TransferenciaEmbriones te ON te.IDAnimal = c.IDAnimal AND te.Fecha = c.Fecha "
                   "LEFT JOIN ListaEmpleados le ON le.IDEmpleado = c.IDEmpleado "
                   "WHERE c.EsServicio = -1 AND c.Fecha")
                   .arg(tipoServicio(QStringLiteral("te"), QStringLiteral("toro"))) +
               kEnPeriodo;
    case 11:
        return QStringLiteral(
                   "SELECT a.Nombre AS Nombre, cl.Fecha AS Fecha, cl.Litros AS Litros, cl.EsPrimero AS EsPrimero, "
                   "cl.DuracionOrdeno AS DuracionOrdeno, cl.CantidadComida AS CantidadComida "
                   "FROM ControlLechero cl INNER JOIN Animales a ON a.IDAnimal = cl.IDAnimal WHERE cl.Fecha") +
               kEnPeriodo;
    default:
        return QString();
    }
}

// ---- Work tables ----------------------------------------------------------------------

// In order: each table is built from the farm's events and the tables before it.
const char* const kTablasTemporales[] = {
    "DROP TABLE IF EXISTS TemporalConfirmacion",
    "CREATE TABLE TemporalConfirmacion (IDAnimal INTEGER, Nombre VARCHAR(50), FechaServicio DATETIME, "
    "FechaPalpacion DATETIME, FechaSiguienteServicio DATETIME)",
    // Every service with the first palpation and the next service after it.
    "INSERT INTO TemporalConfirmacion (IDAnimal, Nombre, FechaServicio, FechaPalpacion, FechaSiguienteServicio) "
    "SELECT c.IDAnimal, a.Nombre, c.Fecha, "
    "(SELECT MIN(p.Fecha) FROM Palpaciones p WHERE p.IDAnimal = c.IDAnimal AND p.Fecha > c.Fecha), "
    "(SELECT MIN(s.Fecha) FROM CaloresServicios s WHERE s.IDAnimal = c.IDAnimal AND s.EsServicio = -1 "
    "AND s.Fecha > c.Fecha) "
    "FROM CaloresServicios c INNER JOIN Animales a ON a.IDAnimal = c.IDAnimal WHERE c.EsServicio = -1",
    "DELETE FROM TemporalConfirmacion WHERE FechaPalpacion IS NULL",
    // The palpation must come before the next service to speak of this one.
    "DELETE FROM TemporalConfirmacion WHERE FechaSiguienteServicio IS NOT NULL AND "
    "FechaPalpacion >= FechaSiguienteServicio",

    "DROP TABLE IF EXISTS TemporalPrecocidad",
    "CREATE TABLE TemporalPrecocidad (IDAnimal INTEGER, Nombre VARCHAR(50), FechaConcepcion DATETIME, "
    "DiasGestacion INTEGER, FechaParto DATETIME, FechaAborto DATETIME)",
    "INSERT INTO TemporalPrecocidad (IDAnimal, Nombre, FechaConcepcion, DiasGestacion, FechaParto, FechaAborto) "
    "SELECT t.IDAnimal, t.Nombre, t.FechaServicio, p.DiasGestacion, "
    "(SELECT MIN(x.Fecha) FROM Partos x WHERE x.IDAnimal = t.IDAnimal AND x.Fecha > t.FechaPalpacion "
    "AND (t.FechaSiguienteServicio IS NULL OR x.Fecha < t.FechaSiguienteServicio)), "
    "(SELECT MIN(y.Fecha) FROM Abortos y WHERE y.IDAnimal = t.IDAnimal AND y.Fecha > t.FechaPalpacion "
    "AND (t.FechaSiguienteServicio IS NULL OR y.Fecha < t.FechaSiguienteServicio)) "
    "FROM TemporalConfirmacion t INNER JOIN Palpaciones p ON p.IDAnimal = t.IDAnimal AND p.Fecha = t.FechaPalpacion",
    "DELETE FROM TemporalPrecocidad WHERE DiasGestacion = 0",

    "DROP TABLE IF EXISTS TemporalUltimaPalpacion",
    "CREATE TABLE TemporalUltimaPalpacion (IDAnimal INTEGER, Fecha DATETIME)",
    "INSERT INTO TemporalUltimaPalpacion (IDAnimal, Fecha) SELECT IDAnimal, MAX(Fecha) FROM Palpaciones GROUP BY IDAnimal",
    "DELETE FROM TemporalUltimaPalpacion WHERE EXISTS (SELECT * FROM Partos p "
    "WHERE p.IDAnimal = TemporalUltimaPalpacion.IDAnimal AND p.Fecha > TemporalUltimaPalpacion.Fecha)",
    "DELETE FROM TemporalUltimaPalpacion WHERE EXISTS (SELECT * FROM CaloresServicios c "
    "WHERE c.IDAnimal = TemporalUltimaPalpacion.IDAnimal AND c.EsServicio = -1 "
    "AND c.Fecha > TemporalUltimaPalpacion.Fecha)",

    "DROP TABLE IF EXISTS TemporalHembraPrenada",
    "CREATE TABLE TemporalHembraPrenada (IDAnimal INTEGER, FechaPalpacion DATETIME, DiasGestacion INTEGER, "
    "FechaServicio DATETIME)",
    "INSERT INTO TemporalHembraPrenada (IDAnimal, FechaPalpacion, DiasGestacion, FechaServicio) "
    "SELECT u.IDAnimal, u.Fecha, p.DiasGestacion, "
    "(SELECT MAX(c.Fecha) FROM CaloresServicios c WHERE c.IDAnimal = u.IDAnimal AND c.EsServicio = -1 "
    "AND c.Fecha < u.Fecha) "
    "FROM TemporalUltimaPalpacion u INNER JOIN Palpaciones p ON p.IDAnimal = u.IDAnimal AND p.Fecha = u.Fecha",
    "DELETE FROM TemporalHembraPrenada WHERE DiasGestacion = 0",
    // A service that ended in an earlier calving is not the one of the pregnancy found.
    "UPDATE TemporalHembraPrenada SET FechaServicio = NULL WHERE EXISTS (SELECT * FROM Partos p "
    "WHERE p.IDAnimal = TemporalHembraPrenada.IDAnimal AND p.Fecha > TemporalHembraPrenada.FechaServicio)",
};

// Lets the progress window repaint; the user's clicks wait, so no second command starts
// while the target is open.
void procesarEventos() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

std::shared_ptr<db::Database> abrirDestino(const QString& ruta) {
    db::OpenOptions o;
    o.key = db::KeyMode::None;
    o.protectPlainFile = false;
    auto destino = db::Database::open(ruta, o);
    // Nothing else may hold the target while rows are appended.
    destino->exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    destino->exec(QStringLiteral("BEGIN EXCLUSIVE"));
    return destino;
}

}  // namespace

QString ObtenerTablaInformeAccess(qint16 tema) {
    static const char* const kTablas[] = {"Grupo",     "HembraPrenada",   "Palpacion", "Parto",
                                          "Poblacion", "Precocidad",      "ProduccionCarne",
                                          "Rotacion",  "Salud",           "Servicio",  "ControlLechero"};
    if (tema < 1 || tema > kNumeroTemas) return QString();
    return QString::fromLatin1(kTablas[tema - 1]);
}

ConsultaTema ObtenerQueryInformeAccess(qint16 tema, const QDate& inicial, const QDate& final) {
    ConsultaTema c;
    c.sql = consultaTema(tema);
    // Only the values the text names: the layer wants them to match exactly.
    if (c.sql.contains(QLatin1String(":Inicial"))) c.params.set(QStringLiteral(":Inicial"), conv::dateToDb(inicial));
    if (c.sql.contains(QLatin1String(":Final"))) c.params.set(QStringLiteral(":Final"), conv::dateToDb(final));
    return c;
}

bool CrearTablasTemporales() {
    if (!fincaAbierta()) return false;
    auto& db = *g_dbFinca;
    bool completo = true;
    try {
        // One transaction: the four tables are rebuilt together, and a failed statement
        // (a table an older farm file lacks) only skips that statement.
        auto tx = db.transaction();
        for (const char* sql : kTablasTemporales) {
            try {
                db.exec(QString::fromLatin1(sql));
            } catch (const Error&) {
                completo = false;
            }
        }
        tx.commit();
    } catch (const Error&) {
        return false;
    }
    return completo;
}

bool CopiarTablaInforme(qint16 tema, const QDate& inicial, const QDate& final) {
    Procedimiento p(QStringLiteral("CopiarTablaInforme"), kObjeto);
    const QString tabla = ObtenerTablaInformeAccess(tema);
    const ConsultaTema consulta = ObtenerQueryInformeAccess(tema, inicial, final);
    if (tabla.isEmpty()) return false;

    // The target table's columns, looked up by the source's column names.
    std::vector<db::ColumnInfo> columnasDestino;
    bool destinoListo = false;
    if (!p.ejecutar([&] {
            if (!g_destino || !g_destino->isOpen())
                throw Error(nerr::ObjectNotSet, QStringLiteral("La base de datos destino no está abierta."));
            if (!g_destino->tableExists(tabla))
                throw Error(kTablaDestinoNoEncontrada,
                            QStringLiteral("La base de datos destino no tiene la tabla «%1».").arg(tabla));
            columnasDestino = g_destino->columns(tabla);
            destinoListo = true;
        }))
        return false;
    if (!destinoListo) return false;

    db::Query origen;
    bool abierta = false;
    if (!p.ejecutar([&] {
            if (!fincaAbierta())
                throw Error(nerr::ObjectNotSet, QStringLiteral("No hay una finca abierta."));
            origen = g_dbFinca->query(consulta.sql, consulta.params);
            abierta = true;
        }))
        return false;
    if (!abierta) return false;

    // Source column -> the target's own name of that column (empty when it has none).
    QStringList nombresOrigen, nombresDestino;
    for (int i = 0; i < origen.columnCount(); ++i) {
        const QString nombre = origen.columnName(i);
        nombresOrigen << nombre;
        QString enDestino;
        for (const auto& c : columnasDestino)
            if (c.name.compare(nombre, Qt::CaseInsensitive) == 0) enDestino = c.name;
        nombresDestino << enDestino;
    }

    const QString tablaSql = db::Database::quoteIdentifier(tabla);
    bool completo = true;
    for (;;) {
        bool hayFila = false, leida = false;
        if (!p.ejecutar([&] {
                hayFila = origen.next();
                leida = true;
            }))
            return false;
        if (!leida) return false;  // the rest of the source cannot be read
        if (!hayFila) break;

        QStringList columnas;
        db::Params valores;
        bool salir = false;
        for (int i = 0; i < nombresOrigen.size() && !salir; ++i) {
            bool puesta = false;
            if (!p.ejecutar([&] {
                    if (nombresDestino.at(i).isEmpty())
                        throw Error(nerr::ItemNotFound,
                                    QStringLiteral("Elemento no encontrado en esta colección: la tabla «%1» de la "
                                                   "base de datos destino no tiene la columna «%2».")
                                        .arg(tabla, nombresOrigen.at(i)));
                    columnas << db::Database::quoteIdentifier(nombresDestino.at(i));
                    valores.add(origen.value(i));  // unchanged: a Null stays Null
                    puesta = true;
                })) {
                salir = true;
                break;
            }
            if (!puesta) completo = false;  // this value is left out; the row goes on
        }
        if (salir) return false;  // the row being built is not saved

        bool guardada = false;
        if (!p.ejecutar([&] {
                if (columnas.isEmpty())
                    g_destino->exec(QStringLiteral("INSERT INTO ") + tablaSql + QStringLiteral(" DEFAULT VALUES"));
                else
                    g_destino->exec(QStringLiteral("INSERT INTO ") + tablaSql + QStringLiteral(" (") +
                                        columnas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                        QStringList(columnas.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                                        QLatin1Char(')'),
                                    valores);
                guardada = true;
            }))
            return false;
        if (!guardada) completo = false;  // this row is lost; the copy goes on
    }
    return completo;
}

bool GenerarInformeAccess(const QString& ruta, QStringList* temasFallidos) {
    Procedimiento p(QStringLiteral("GenerarInformeAccess"), kObjeto);
    if (temasFallidos) temasFallidos->clear();

    // Whatever way the export ends, the target is closed (rows already appended are kept)
    // and the progress window goes.
    std::unique_ptr<frmBarra> barra;
    struct Cierre {
        std::unique_ptr<frmBarra>& barra;
        ~Cierre() {
            if (g_destino) {
                try {
                    if (g_destino->isOpen()) g_destino->close();
                } catch (const Error&) {
                }
                g_destino.reset();
            }
            if (barra) barra->close();
            barra.reset();
        }
    } cierre{barra};

    barra = std::make_unique<frmBarra>(g_frmPrincipal);
    barra->lbMensaje->setText(QStringLiteral("Procesando..."));
    barra->ProgressBar1->setRange(0, kNumeroTemas);
    barra->ProgressBar1->setValue(0);
    barra->show();
    procesarEventos();

    p.paso = 1;
    const bool temporalesCompletas = CrearTablasTemporales();

    p.paso = 2;
    QDate inicial, final;
    bool periodoLeido = false;
    if (!p.ejecutar([&] {
            if (!fincaAbierta())
                throw Error(nerr::ObjectNotSet, QStringLiteral("No hay una finca abierta."));
            auto fila = g_dbFinca->firstRow(QStringLiteral("SELECT Inicial, Final FROM FechasListados"));
            const auto leer = [&](const char* columna) {
                const QVariant v = fila ? fila->value(QString::fromLatin1(columna)) : QVariant();
                const auto fecha = v.isValid() ? conv::fromIsoDateTime(v.toString()) : std::nullopt;
                if (!fecha)
                    throw Error(nerr::InvalidUseOfNull,
                                QStringLiteral("El período de la exportación no está definido en FechasListados."));
                return fecha->date();
            };
            inicial = leer("Inicial");
            final = leer("Final");
            periodoLeido = true;
        }))
        return false;
    if (!periodoLeido) return false;  // without a period no topic can be selected

    p.paso = 3;
    bool destinoAbierto = false;
    if (!p.ejecutar([&] {
            g_destino = abrirDestino(ruta);
            destinoAbierto = true;
        }))
        return false;
    if (!destinoAbierto) return false;  // nothing could be written

    QStringList fallidos;
    for (qint16 tema = 1; tema <= kNumeroTemas; ++tema) {
        p.paso = qint16(3 + tema);
        bool completo = CopiarTablaInforme(tema, inicial, final);
        // Topics 2 and 6 read the work tables: incomplete tables, incomplete topics.
        if ((tema == 2 || tema == 6) && !temporalesCompletas) completo = false;
        if (!completo) fallidos << ObtenerTablaInformeAccess(tema);
        barra->ProgressBar1->setValue(tema);
        if (tema < kNumeroTemas) procesarEventos();
    }

    p.paso = 15;
    bool guardado = false;
    if (!p.ejecutar([&] {
            g_destino->exec(QStringLiteral("COMMIT"));
            g_destino->close();
            g_destino.reset();
            guardado = true;
        }))
        return false;
    if (!guardado) return false;

    if (temasFallidos) *temasFallidos = fallidos;
    return fallidos.isEmpty();
}

}  // namespace corv::basInformeAccess
