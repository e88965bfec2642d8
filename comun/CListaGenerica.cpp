#include "comun/CListaGenerica.h"

#include <iterator>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_registros.h"

namespace corv {
namespace {

const QString kClase = QStringLiteral("CListaGenerica");

// The nine catalogues, by list number.
constexpr CListaGenerica::Catalogo kCatalogos[] = {
    {"ListaElementos", "IDElemento", "Descripcion", "GuidListaElementoKardex", 72, "Descripcion = ?"},
    {"ListaPreventiva", "IDPreventiva", "DescripcionTratamiento", "GuidListaTratamientoPreventivo", 97,
     "DescripcionTratamiento = ?"},
    {"ListaEmpleados", "IDEmpleado", "Nombre", "GuidListaEmpleado", 73, "Nombre = ?"},
    {"ListaCuentasKardex", "IDListaCuentasKardex", "Descripcion", "GuidListaCuentasKardex", 68, "Descripcion = ?"},
    {"ListaMotivosCompraKardex", "IDListaMotivosCompraKardex", "Descripcion", "GuidListaMotivosCompraKardex", 82,
     "Descripcion = ?"},
    {"ListaMotivosSalidaKardex", "IDListaMotivosSalidaKardex", "Descripcion", "GuidListaMotivosSalidaKardex", 83,
     "Descripcion = ?"},
    {"ListaMotivosSalida", "IDMotivoSalida", "NombreMotivo", "GuidListaMotivoSalida", 81, "NombreMotivo = ?"},
    {"ListaDestino", "IDDestino", "Descripcion", "GuidListaDestino", 70, "Descripcion = ?"},
    {"ListaDiagnosticos", "IDDiagnostico", "Descripcion", "GuidListaDiagnostico", 71, "Descripcion = ?"},
};

}  // namespace

const CListaGenerica::Catalogo* CListaGenerica::catalogo(qint32 lista) {
    if (lista < 1 || lista > qint32(std::size(kCatalogos))) return nullptr;
    return &kCatalogos[lista - 1];
}

CListaGenerica::CListaGenerica() : BaseDeDatos(g_dbFinca) {}

void CListaGenerica::ListaActual(qint32 lista) { cat_ = catalogo(lista); }

QString CListaGenerica::ListaActualNombre() const { return cat_ ? cat_->tabla.texto() : QString(); }

db::Database& CListaGenerica::base() const {
    if (!cat_) throw Error(3131, QStringLiteral("Error de sintaxis en la cláusula FROM."));
    if (!BaseDeDatos || !BaseDeDatos->isOpen())
        throw objetoNoEstablecido();
    return *BaseDeDatos;
}

void CListaGenerica::cargar(const db::Row& fila) {
    const basFunciones::CamposTabla campos(base(), cat_->tabla);
    basFunciones::CargarPropiedad(IDLista, campos, fila, cat_->campoId.texto());
    basFunciones::CargarPropiedad(Descripcion, campos, fila, cat_->campoDescripcion.texto());
    basFunciones::CargarPropiedad(Modificado, campos, fila, QStringLiteral("Modificado"));
    basFunciones::CargarPropiedad(Creado, campos, fila, QStringLiteral("Creado"));
    basFunciones::CargarPropiedad(GuidLista, campos, fila, cat_->campoGuid.texto());
}

void CListaGenerica::Init(const QString& descripcion) {
    Procedimiento p(QStringLiteral("Init"), kClase);
    p.paso = 1;
    Descripcion = descripcion;
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            db::Database& db = base();
            fila = db.firstRow(QStringLiteral("SELECT * FROM ") + cat_->tabla.texto() + QStringLiteral(" WHERE trim(") +
                                   cat_->campoDescripcion.texto() + QStringLiteral(") = trim(?) COLLATE NOCASE_ES"),
                               {descripcion});
        }))
        return;
    if (fila) p.ejecutar([&] { cargar(*fila); });
}

void CListaGenerica::InitCnFinca(const QString& descripcion) {
    Procedimiento p(QStringLiteral("InitCnFinca"), kClase);
    p.paso = 1;
    Descripcion = descripcion;
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            base();  // a catalogue must be chosen
            fila = basFunciones::BaseFinca().firstRow(QStringLiteral("SELECT * FROM ") + cat_->tabla.texto() +
                                                          QStringLiteral(" WHERE ") + cat_->campoDescripcion.texto() +
                                                          QStringLiteral(" = ? COLLATE NOCASE_ES"),
                                                      {descripcion});
        }))
        return;
    if (fila) p.ejecutar([&] { cargar(*fila); });
}

void CListaGenerica::InitById(qint32 id) {
    Procedimiento p(QStringLiteral("InitById"), kClase);
    p.paso = 1;
    IDLista = id;
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            db::Database& db = base();
            fila = db.firstRow(QStringLiteral("SELECT * FROM ") + cat_->tabla.texto() + QStringLiteral(" WHERE ") +
                                   cat_->campoId.texto() + QStringLiteral(" = ?"),
                               {id});
        }))
        return;
    if (fila) {
        Procedimiento c(QStringLiteral("CargarPropiedades"), kClase);
        c.paso = 1;
        c.ejecutar([&] { cargar(*fila); });
    }
}

bool CListaGenerica::Eliminar(const QString& descripcion) { return eliminar(QStringLiteral("Eliminar"), descripcion); }

bool CListaGenerica::EliminarCnFinca(const QString& descripcion) {
    return eliminar(QStringLiteral("EliminarCnFinca"), descripcion);
}

bool CListaGenerica::eliminar(const QString& procedimiento, const QString& descripcion) {
    Procedimiento p(procedimiento, kClase);
    p.paso = 1;
    // Each deleted row is logged with its own GUID, and the log and the deletion stand or
    // fall together: the web copy learns of exactly the rows that went.
    return p.ejecutar([&] {
        // The plain deletion works on BaseDeDatos, the other on the open farm.
        db::Database& propia = base();
        db::Database& db = procedimiento == QLatin1String("Eliminar") ? propia : basFunciones::BaseFinca();
        basFunciones::EliminarRegistrando(db, cat_->codigoSync, cat_->campoGuid, cat_->porDescripcion, {descripcion});
    });
}

QString CListaGenerica::VerificarListaGenericaExiste(const QString& descripcion) {
    Init(descripcion);
    if (IDLista != 0) return QString();
    Descripcion = descripcion;
    if (Guardar()) {
        Init(descripcion);
        return QStringLiteral("El elemento \"%1\" no existía en la lista %2 y fue creado.")
            .arg(descripcion, ListaActualNombre());
    }
    return QStringLiteral("El elemento \"%1\" no existe en la lista %2 y no pudo ser creado.")
        .arg(descripcion, ListaActualNombre());
}

qint32 CListaGenerica::ObtenerCrearIDPorDescripcion(const QString& descripcion, qint32 lista) {
    if (descripcion.isEmpty()) return 0;
    if (!interna_) interna_ = std::make_unique<CListaGenerica>();
    interna_->BaseDeDatos = BaseDeDatos;
    interna_->ListaActual(lista);
    interna_->IDLista = 0;
    interna_->Init(descripcion);
    if (interna_->IDLista == 0 && !interna_->Guardar()) return 0;
    return interna_->IDLista;
}

bool CListaGenerica::Guardar() { return guardar(QStringLiteral("Guardar"), true); }

bool CListaGenerica::GuardarCnFinca() { return guardar(QStringLiteral("GuardarCnFinca"), false); }

bool CListaGenerica::guardar(const QString& procedimiento, bool cargarEncontrado) {
    Procedimiento p(procedimiento, kClase);
    p.paso = 1;
    // The plain save works on BaseDeDatos, the other on the open farm.
    auto db = [&]() -> db::Database& {
        db::Database& propia = base();
        return cargarEncontrado ? propia : basFunciones::BaseFinca();
    };
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            fila = db().firstRow(QStringLiteral("SELECT * FROM ") + cat_->tabla.texto() + QStringLiteral(" WHERE ") +
                                     cat_->campoDescripcion.texto() + QStringLiteral(" = ? COLLATE NOCASE_ES"),
                                 {Descripcion});
        }))
        return false;
    if (fila) {
        if (cargarEncontrado && !p.ejecutar([&] { cargar(*fila); })) return false;
    } else {
        if (!p.ejecutar([&] {
                db::Database& d = db();
                d.exec(QStringLiteral("INSERT INTO ") + cat_->tabla.texto() + QStringLiteral(" (") +
                           cat_->campoDescripcion.texto() + QStringLiteral(") VALUES (?)"),
                       {Descripcion});
                IDLista = qint32(d.lastInsertId());
            }))
            return false;
    }
    if (!p.ejecutar([&] {
            db().exec(QStringLiteral("UPDATE ") + cat_->tabla.texto() + QStringLiteral(" SET ") +
                          cat_->campoDescripcion.texto() + QStringLiteral(" = ?, Modificado = now() WHERE ") +
                          cat_->campoId.texto() + QStringLiteral(" = ?"),
                      {Descripcion, IDLista});
        }))
        return false;
    return true;
}

}  // namespace corv
