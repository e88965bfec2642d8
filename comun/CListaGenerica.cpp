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
    {"ListaElementos", "IDElemento", "Descripcion", "GuidListaElementoKardex", 72},
    {"ListaPreventiva", "IDPreventiva", "DescripcionTratamiento", "GuidListaTratamientoPreventivo", 97},
    {"ListaEmpleados", "IDEmpleado", "Nombre", "GuidListaEmpleado", 73},
    {"ListaCuentasKardex", "IDListaCuentasKardex", "Descripcion", "GuidListaCuentasKardex", 68},
    {"ListaMotivosCompraKardex", "IDListaMotivosCompraKardex", "Descripcion", "GuidListaMotivosCompraKardex", 82},
    {"ListaMotivosSalidaKardex", "IDListaMotivosSalidaKardex", "Descripcion", "GuidListaMotivosSalidaKardex", 83},
    {"ListaMotivosSalida", "IDMotivoSalida", "NombreMotivo", "GuidListaMotivoSalida", 81},
    {"ListaDestino", "IDDestino", "Descripcion", "GuidListaDestino", 70},
    {"ListaDiagnosticos", "IDDiagnostico", "Descripcion", "GuidListaDiagnostico", 71},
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
