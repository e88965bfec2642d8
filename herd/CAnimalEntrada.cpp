#include "herd/CAnimalEntrada.h"

#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/events/RegistroEvento.h"
#include "herd/CPastoreo.h"
#include "platform/core/conv.h"

namespace corv {

namespace {
const QString kClase = QStringLiteral("CENTRADAANIMALES");
const QString kLinea = QStringLiteral("\r\n");
}  // namespace

CAnimalEntrada::CAnimalEntrada() : BaseDeDatos(g_dbFinca) {}

CAnimalEntrada::~CAnimalEntrada() = default;

db::Database& CAnimalEntrada::base() const {
    if (!BaseDeDatos) throw objetoNoEstablecido();
    if (!BaseDeDatos->isOpen()) throw Error(nerr::ObjectInvalid, QStringLiteral("Objeto no válido o ya no establecido."));
    return *BaseDeDatos;
}

template <class F>
void CAnimalEntrada::conReconexion(F&& f) {
    try {
        f();
    } catch (const Error& e) {
        if (e.numero() != nerr::ObjectInvalid && e.numero() != nerr::ObjectNotSet) throw;
        if (!fincaAbierta() || BaseDeDatos == g_dbFinca) throw;
        BaseDeDatos = g_dbFinca;
        f();
    }
}

void CAnimalEntrada::CargarPropiedades(const db::Row& f) {
    registro::cargar(f, "IDEntradaAnimales", IDEntradaAnimales);
    registro::cargarFecha(QStringLiteral("Fecha"), f, Fecha);
    registro::cargar(f, "IDAnimal", IDAnimal);
    registro::cargar(f, "IDMotivoEntrada", IDMotivoEntrada);
    registro::cargar(f, "IDTransaccion", IDTransaccion);
    registro::cargar(f, "IDGranja", IDGranja);
    registro::cargar(f, "Origen", Origen);
    registro::cargar(f, "GuiaMovilizacion", GuiaMovilizacion);
    registro::cargarFecha(QStringLiteral("Modificado"), f, Modificado);
    registro::cargarFecha(QStringLiteral("Creado"), f, Creado);
    registro::cargar(f, "GuidAnimalEntrada", GuidAnimalEntrada);
}

void CAnimalEntrada::Init(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("Init"), kClase);
    p.paso = 1;
    IDAnimal = idAnimal;
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            conReconexion([&] {
                fila = base().firstRow(QStringLiteral("SELECT * FROM EntradaAnimales WHERE IDAnimal = ? "
                                                      "ORDER BY date(Fecha) DESC, IDEntradaAnimales DESC LIMIT 1"),
                                       {idAnimal});
            });
        }))
        return;
    if (!fila) return;
    Procedimiento c(QStringLiteral("CargarPropiedades"), kClase);
    c.paso = 1;
    c.ejecutar([&] { CargarPropiedades(*fila); });
}

bool CAnimalEntrada::Guardar() {
    Procedimiento p(QStringLiteral("Guardar"), kClase);
    p.paso = 1;
    const QVariant dia = registro::diaDb(Fecha);
    qint32 id = 0;
    const bool ok = p.ejecutar([&] {
        conReconexion([&] {
            db::Database& db = base();
            db::Transaction t(db);
            const QVariant existente =
                db.scalar(QStringLiteral("SELECT IDEntradaAnimales FROM EntradaAnimales WHERE IDAnimal = ? "
                                         "ORDER BY date(Fecha) DESC, IDEntradaAnimales DESC LIMIT 1"),
                          {IDAnimal});
            if (existente.isValid()) {
                id = conv::toInt(existente);
            } else {
                db.exec(QStringLiteral("INSERT INTO EntradaAnimales (Fecha, IDAnimal, IDMotivoEntrada, IDTransaccion, "
                                       "IDGranja, Origen, GuiaMovilizacion, Modificado, Creado) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, now(), now())"),
                        {dia, IDAnimal, IDMotivoEntrada, IDTransaccion, IDGranja, Origen, GuiaMovilizacion});
                id = static_cast<qint32>(db.lastInsertId());
            }
            db.exec(QStringLiteral("UPDATE EntradaAnimales SET Fecha = ?, IDAnimal = ?, IDMotivoEntrada = ?, "
                                   "IDTransaccion = ?, IDGranja = ?, Origen = ?, GuiaMovilizacion = ?, Modificado = now() "
                                   "WHERE IDEntradaAnimales = ?"),
                    {dia, IDAnimal, IDMotivoEntrada, IDTransaccion, IDGranja, Origen, GuiaMovilizacion, id});
            t.commit();
        });
    });
    if (ok && id > 0) IDEntradaAnimales = id;
    return ok;
}

QString CAnimalEntrada::RegistraEntrada(qint32 idAnimal, const QString& fecha, qint32 idPotrero) {
    Procedimiento p(QStringLiteral("RegistraEntrada"), kClase);
    p.paso = 1;
    QString mensaje;
    IDAnimal = idAnimal;
    Fecha = fecha;
    bool entrada = false;
    p.ejecutar([&] { entrada = Guardar(); });
    if (!entrada) mensaje += QStringLiteral("No se pudo registrar la entrada del animal al sistema") + kLinea;

    if (!pastoreo_) pastoreo_ = std::make_unique<CPastoreo>();
    pastoreo_->setBaseDeDatos(BaseDeDatos);
    bool estancia = false;
    p.ejecutar([&] {
        // The animal keeps one open stay, in the paddock, from the entry day.
        if (!pastoreo_->EliminarPastoreosPosterioresA(idAnimal, fecha)) return;
        if (!pastoreo_->EliminarPastoreosActual(idAnimal)) return;
        pastoreo_->FechaEntrada = fecha;
        pastoreo_->FechaSalida.clear();
        pastoreo_->IDAnimal = idAnimal;
        pastoreo_->IDPotrero = idPotrero;
        estancia = pastoreo_->Guardar();
    });
    if (!estancia) mensaje += QStringLiteral("No se pudo registrar la entrada a pastoreo del animal al sistema") + kLinea;
    return mensaje;
}

qint32 CAnimalEntrada::BuscarMotivoIngreso(const QString& nombre) {
    Procedimiento p(QStringLiteral("BuscarMotivoIngreso"), kClase);
    p.paso = 1;
    const auto buscar = [&](const QString& n) {
        qint32 id = 0;
        p.ejecutar([&] {
            conReconexion([&] {
                const QVariant v = base().scalar(QStringLiteral("SELECT IDMotivoEntrada FROM ListaMotivosEntrada WHERE "
                                                                "NombreMotivo = ? COLLATE NOCASE_ES ORDER BY IDMotivoEntrada LIMIT 1"),
                                                 {n});
                id = v.isValid() ? conv::toInt(v) : 0;
            });
        });
        return id;
    };
    const qint32 id = buscar(nombre);
    if (id != 0) return id;
    return buscar(QStringLiteral("Otros"));
}

qint32 CAnimalEntrada::BuscarMotivoIngresoBD(const QString& nombre, std::shared_ptr<db::Database> base) {
    BaseDeDatos = std::move(base);
    return BuscarMotivoIngreso(nombre);
}

}  // namespace corv
