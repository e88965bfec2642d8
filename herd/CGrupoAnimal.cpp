#include "herd/CGrupoAnimal.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"
#include "herd/CListaGrupo.h"
#include "herd/events/RegistroEvento.h"
#include "platform/core/conv.h"

namespace corv {
namespace {
constexpr qint32 kCodigoGrupos = 49;

}  // namespace

CGrupoAnimal::CGrupoAnimal() : BaseDeDatos(g_dbFinca) {}

namespace {
const QString kClase = QStringLiteral("CGRUPOS");

db::Database& base(const std::shared_ptr<db::Database>& db) {
    if (!db) throw Error(nerr::ObjectNotSet, QStringLiteral("No hay una finca abierta."));
    return *db;
}
}  // namespace

void CGrupoAnimal::Init(qint32 idGrupo) {
    Procedimiento p(QStringLiteral("Init"), kClase);
    p.paso = 1;
    IDGrupo = idGrupo;
    std::optional<db::Row> f;
    if (!p.ejecutar([&] {
            f = base(BaseDeDatos).firstRow(QStringLiteral("SELECT * FROM Grupos WHERE IDGrupo = ? LIMIT 1"), {idGrupo});
        }))
        return;
    if (!f) return;
    Procedimiento c(QStringLiteral("CargarPropiedades"), kClase);
    c.paso = 1;
    c.ejecutar([&] {
        registro::cargar(*f, "IDGrupo", IDGrupo);
        registro::cargar(*f, "IDAnimal", IDAnimal);
        registro::cargarFecha(QStringLiteral("FechaEntrada"), *f, FechaEntrada);
        registro::cargarFecha(QStringLiteral("FechaSalida"), *f, FechaSalida);
        registro::cargarFecha(QStringLiteral("Modificado"), *f, Modificado);
        registro::cargarFecha(QStringLiteral("Creado"), *f, Creado);
        registro::cargar(*f, "GuidGrupoAnimal", GuidGrupoAnimal);
    });
}

QString CGrupoAnimal::ValidarDatosBasicos() {
    Procedimiento p(QStringLiteral("ValidarDatosBasicos"), kClase);
    p.paso = 1;
    QString m;
    if (IDAnimal == 0) registro::agregar(m, QStringLiteral("Debe ingresar el animal."));
    if (IDGrupo == 0) {
        registro::agregar(m, QStringLiteral("Debe ingresar el grupo."));
    } else {
        CListaGrupo grupo;
        grupo.BaseDeDatos = BaseDeDatos;
        grupo.Init(IDGrupo);
        if (grupo.IDGrupo == 0) registro::agregar(m, QStringLiteral("El grupo no es válido."));
    }
    if (FechaEntrada.isEmpty())
        registro::agregar(m, QStringLiteral("Debe ingresar la fecha de entrada al grupo."));
    else if (!registro::dia(FechaEntrada).isValid())
        registro::agregar(m, QStringLiteral("La fecha de entrada al grupo no es válida."));
    if (!FechaSalida.isEmpty() && !registro::dia(FechaSalida).isValid())
        registro::agregar(m, QStringLiteral("La fecha de salida del grupo no es válida."));
    return m;
}

QString CGrupoAnimal::ValidarDatos() {
    QString m = ValidarDatosBasicos();
    if (!m.isEmpty()) return m;
    Procedimiento p(QStringLiteral("ValidarDatos"), kClase);
    p.paso = 1;
    p.ejecutar([&] {
        if (!base(BaseDeDatos)
                 .scalar(QStringLiteral("SELECT 1 FROM Grupos WHERE IDAnimal = ? AND IDGrupo = ? AND FechaSalida IS NULL"),
                         {IDAnimal, IDGrupo})
                 .isNull())
            registro::agregar(m, QStringLiteral("El animal ya está en el grupo."));
    });
    return m;
}

QString CGrupoAnimal::GuardarValidando() {
    Error = ValidarDatos();
    if (Error.isEmpty()) Guardar();
    return Error;
}

bool CGrupoAnimal::Guardar() {
    Procedimiento p(QStringLiteral("Guardar"), kClase);
    p.paso = 1;
    const QVariant entrada = registro::diaDb(FechaEntrada);
    const QVariant salida = registro::diaDb(FechaSalida);
    return p.ejecutar([&] {
        db::Database& db = base(BaseDeDatos);
        db::Transaction t(db);
        const QVariant rowid = db.scalar(QStringLiteral("SELECT rowid FROM Grupos WHERE IDAnimal = ? AND IDGrupo = ? AND "
                                                        "FechaSalida IS NULL LIMIT 1"),
                                         {IDAnimal, IDGrupo});
        qint64 fila = rowid.isValid() ? rowid.toLongLong() : 0;
        if (!rowid.isValid()) {
            db.exec(QStringLiteral("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada, Creado, Modificado) "
                                   "VALUES (?, ?, ?, now(), now())"),
                    {IDGrupo, IDAnimal, entrada});
            fila = db.lastInsertId();
        }
        db.exec(QStringLiteral("UPDATE Grupos SET FechaEntrada = ?, Modificado = now() WHERE rowid = ?"), {entrada, fila});
        if (salida.isValid())
            db.exec(QStringLiteral("UPDATE Grupos SET FechaSalida = ?, Modificado = now() WHERE rowid = ?"), {salida, fila});
        t.commit();
    });
}

bool CGrupoAnimal::GuardarMaquinaOrdeno() {
    Procedimiento p(QStringLiteral("GuardarMaquinaOrdeno"), kClase);
    p.paso = 1;
    bool enOtros = false;
    bool yaEsta = false;
    if (!p.ejecutar([&] {
            db::Database& db = base(BaseDeDatos);
            enOtros = !db.scalar(QStringLiteral("SELECT 1 FROM Grupos g JOIN ListaGrupo l ON l.IDGrupo = g.IDGrupo "
                                                "WHERE g.IDAnimal = ? AND g.FechaSalida IS NULL AND "
                                                "IFNULL(l.EsGrupoMaquinaOrdeno, 0) <> 0 LIMIT 1"),
                                 {IDAnimal})
                          .isNull();
            if (enOtros)
                yaEsta = !db.scalar(QStringLiteral("SELECT 1 FROM Grupos WHERE IDAnimal = ? AND IDGrupo = ? AND "
                                                   "FechaSalida IS NULL LIMIT 1"),
                                    {IDAnimal, IDGrupo})
                              .isNull();
        }))
        return false;
    if (!enOtros) return Guardar();
    if (yaEsta) return true;
    return p.ejecutar([&] {
        db::Database& db = base(BaseDeDatos);
        db::Transaction t(db);
        db.exec(QStringLiteral("UPDATE Grupos SET FechaSalida = today(), Modificado = now() WHERE IDAnimal = ? AND "
                               "FechaSalida IS NULL AND IDGrupo IN (SELECT IDGrupo FROM ListaGrupo WHERE "
                               "IFNULL(EsGrupoMaquinaOrdeno, 0) <> 0)"),
                {IDAnimal});
        db.exec(QStringLiteral("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada, Creado, Modificado) "
                               "VALUES (?, ?, ?, now(), now())"),
                {IDGrupo, IDAnimal, registro::diaDb(FechaEntrada)});
        t.commit();
    });
}

bool CGrupoAnimal::EliminarAnimalesGrupo(qint32 idGrupo) {
    Procedimiento p(QStringLiteral("EliminarGrupo"), QStringLiteral("CGRUPOS"));
    p.paso = 1;
    return p.ejecutar([&] {
        if (!BaseDeDatos || !BaseDeDatos->isOpen()) BaseDeDatos = g_dbFinca;
        if (!BaseDeDatos) throw corv::Error(nerr::ObjectNotSet, QStringLiteral("No hay una finca abierta."));
        basFunciones::EliminarRegistrando(*BaseDeDatos, kCodigoGrupos, "GuidGrupoAnimal", "IDGrupo = ?", {idGrupo});
    });
}

std::optional<CGrupoAnimal::Permanencia> CGrupoAnimal::PermanenciaQueImpide(db::Database& db, qint32 idAnimal,
                                                                          qint32 idGrupo, const QDate& dia) {
    // The open one first: it is the one the user is told about.
    const auto fila = db.firstRow(
        QStringLiteral("SELECT FechaEntrada, FechaSalida FROM Grupos WHERE IDAnimal = :a AND IDGrupo = :g "
                       "AND (FechaSalida IS NULL OR FechaSalida > :f OR FechaEntrada > :f) "
                       "ORDER BY (FechaSalida IS NULL) DESC, FechaEntrada LIMIT 1"),
        db::Params::named({{QStringLiteral(":a"), idAnimal},
                           {QStringLiteral(":g"), idGrupo},
                           {QStringLiteral(":f"), conv::dateToDb(dia)}}));
    if (!fila) return std::nullopt;
    return Permanencia{conv::dateFromDb(fila->value(QStringLiteral("FechaEntrada")), false),
                       conv::dateFromDb(fila->value(QStringLiteral("FechaSalida")), false)};
}

void CGrupoAnimal::Ingresar(db::Database& db, qint32 idAnimal, qint32 idGrupo, const QDate& dia) {
    db.exec(QStringLiteral("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada) VALUES (?, ?, ?)"),
            {idGrupo, idAnimal, conv::dateToDb(dia)});
}

int CGrupoAnimal::Sacar(db::Database& db, qint32 idAnimal, qint32 idGrupo, const QDate& dia) {
    return db.exec(QStringLiteral("UPDATE Grupos SET FechaSalida = ?, Modificado = now() "
                                  "WHERE IDAnimal = ? AND IDGrupo = ? AND FechaSalida IS NULL"),
                   {conv::dateToDb(dia), idAnimal, idGrupo});
}

int CGrupoAnimal::BorrarAbierta(db::Database& db, qint32 idAnimal, qint32 idGrupo) {
    return basFunciones::EliminarRegistrando(db, kCodigoGrupos, "GuidGrupoAnimal",
                                             "IDAnimal = ? AND IDGrupo = ? AND FechaSalida IS NULL",
                                             {idAnimal, idGrupo});
}

}  // namespace corv
