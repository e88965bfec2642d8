#include "herd/health/CCurativa.h"

#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/events/RegistroEvento.h"
#include "platform/core/conv.h"

namespace corv {

namespace {
const QString kClase = QStringLiteral("CCURATIVA");
const QString kClaseAutomatica = QStringLiteral("CCurativa");
constexpr qint32 kDiagnosticoReabsorcion = 23;
}  // namespace

void CCurativa::Init(qint32 idAnimal, qint32 idDiagnostico, qint32 idTratamiento, const QString& fecha) {
    Procedimiento p(QStringLiteral("Init"), kClase);
    p.paso = 1;
    p.ejecutar([&] {
        const auto f = BaseFinca().firstRow(QStringLiteral("SELECT * FROM Curativa WHERE IDAnimal = ? AND IDDiagnostico = ? "
                                                           "AND IDTratamiento = ? AND date(Fecha) = date(?) LIMIT 1"),
                                            {idAnimal, idDiagnostico, idTratamiento, registro::diaDb(fecha)});
        if (!f) return;
        registro::cargar(*f, "IDAnimal", IDAnimal);
        registro::cargar(*f, "IDDiagnostico", IDDiagnostico);
        registro::cargarFecha(QStringLiteral("Fecha"), *f, Fecha);
        registro::cargar(*f, "Tratamiento", Tratamiento);
        registro::cargar(*f, "Valor", Valor);
        registro::cargarFecha(QStringLiteral("Modificado"), *f, Modificado);
        registro::cargarFecha(QStringLiteral("Creado"), *f, Creado);
        registro::cargar(*f, "GuidCurativa", GuidCurativa);
        registro::cargar(*f, "IDTratamiento", IDTratamiento);
        registro::cargar(*f, "IDListaCuentasKardex", IDListaCuentasKardex);
    });
}

bool CCurativa::Guardar() {
    Procedimiento p(QStringLiteral("Guardar"), kClase);
    p.paso = 1;
    const QVariant dia = registro::diaDb(Fecha);
    return p.ejecutar([&] {
        db::Database& db = BaseFinca();
        db::Transaction t(db);
        const db::Params clave{IDAnimal, IDDiagnostico, IDTratamiento, dia};
        if (db.scalar(QStringLiteral("SELECT 1 FROM Curativa WHERE IDAnimal = ? AND IDDiagnostico = ? AND "
                                     "IDTratamiento = ? AND date(Fecha) = date(?)"),
                      clave)
                .isNull())
            db.exec(QStringLiteral("INSERT INTO Curativa (IDAnimal, IDDiagnostico, Fecha, Tratamiento, Valor, Modificado, "
                                   "Creado, IDTratamiento, IDListaCuentasKardex) VALUES (?, ?, ?, ?, ?, now(), now(), ?, ?)"),
                    {IDAnimal, IDDiagnostico, dia, Tratamiento, Valor, IDTratamiento, IDListaCuentasKardex});
        db.exec(QStringLiteral("UPDATE Curativa SET Tratamiento = ?, Valor = ?, IDListaCuentasKardex = ?, Modificado = now() "
                               "WHERE IDAnimal = ? AND IDDiagnostico = ? AND IDTratamiento = ? AND date(Fecha) = date(?)"),
                {Tratamiento, Valor, IDListaCuentasKardex, IDAnimal, IDDiagnostico, IDTratamiento, dia});
        t.commit();
    });
}

bool CCurativa::ObtenerReabsorcionEmbrionaria(qint32 idAnimal, const QString& fecha) {
    Procedimiento p(QStringLiteral("ObtenerReabsorcionEmbrionaria"), kClase);
    p.paso = 1;
    bool hay = false;
    p.ejecutar([&] {
        hay = !BaseFinca()
                   .scalar(QStringLiteral("SELECT 1 FROM Curativa WHERE IDAnimal = ? AND IDDiagnostico = ? AND "
                                          "date(Fecha) = date(?) LIMIT 1"),
                           {idAnimal, kDiagnosticoReabsorcion, registro::diaDb(fecha)})
                   .isNull();
    });
    return hay;
}

bool CCurativa::IngresarCurativaPorTipoParto(qint32 idObservacion, const QString& fecha, qint32 idAnimal) {
    qint32 diagnostico = 0;
    switch (idObservacion) {
    case 4: diagnostico = 19; break;  // abortion
    case 5: diagnostico = 20; break;  // mummified foetus
    case 6: diagnostico = 21; break;  // stillbirth
    default: return false;            // no diagnosis belongs to any other observation
    }
    return IngresarCurativa(diagnostico, fecha, idAnimal);
}

bool CCurativa::IngresarCurativa(qint32 idDiagnostico, const QString& fecha, qint32 idAnimal) {
    Fecha = fecha;
    IDAnimal = idAnimal;
    Tratamiento = QStringLiteral("+");
    IDDiagnostico = idDiagnostico;
    return Guardar();
}

bool CCurativa::ValidarDatos() {
    Procedimiento p(QStringLiteral("ValidarDatos"), kClaseAutomatica);
    p.paso = 1;
    bool valido = true;
    const auto falla = [&](const QString& m) {
        registro::agregar(Error, m);
        valido = false;
    };
    if (IDAnimal == 0) falla(QStringLiteral("Debe ingresar el animal."));
    if (IDDiagnostico == 0) falla(QStringLiteral("Debe ingresar el diagnóstico."));
    if (Fecha.isEmpty()) falla(QStringLiteral("Debe ingresar la fecha."));
    if (IDTratamiento == 0) falla(QStringLiteral("Debe ingresar el tratamiento."));
    if (Tratamiento.isEmpty()) Tratamiento = QStringLiteral(" ");
    if (Fecha.isEmpty()) return valido;
    p.ejecutar([&] {
        if (!BaseFinca()
                 .scalar(QStringLiteral("SELECT 1 FROM Curativa WHERE IDAnimal = ? AND IDDiagnostico = ? AND "
                                        "IDTratamiento = ? AND date(Fecha) = date(?) LIMIT 1"),
                         {IDAnimal, IDDiagnostico, IDTratamiento, registro::diaDb(Fecha)})
                 .isNull())
            falla(QStringLiteral("Ya existe un registro igual para el animal en la misma fecha."));
    });
    return valido;
}

void CListaPreventiva::Init(const QString& descripcion) {
    Procedimiento p(QStringLiteral("Init"), QStringLiteral("CLISTAPREVENTIVA"));
    p.paso = 1;
    DescripcionTratamiento = descripcion;
    p.ejecutar([&] {
        const auto f = BaseFinca().firstRow(
            QStringLiteral("SELECT * FROM ListaPreventiva WHERE DescripcionTratamiento = ? ORDER BY IDPreventiva LIMIT 1"),
            {descripcion});
        if (!f) return;
        registro::cargar(*f, "IDPreventiva", IDPreventiva);
        registro::cargar(*f, "DescripcionTratamiento", DescripcionTratamiento);
        registro::cargarFecha(QStringLiteral("Modificado"), *f, Modificado);
        registro::cargarFecha(QStringLiteral("Creado"), *f, Creado);
        registro::cargar(*f, "GuidListaTratamientoPreventivo", GuidListaTratamientoPreventivo);
    });
}

bool CListaPreventiva::Guardar() {
    Procedimiento p(QStringLiteral("Guardar"), QStringLiteral("CLISTAPREVENTIVA"));
    p.paso = 1;
    qint32 id = 0;
    const bool ok = p.ejecutar([&] {
        db::Database& db = BaseFinca();
        db::Transaction t(db);
        const QVariant existente = db.scalar(
            QStringLiteral("SELECT IDPreventiva FROM ListaPreventiva WHERE DescripcionTratamiento = ? ORDER BY IDPreventiva "
                           "LIMIT 1"),
            {DescripcionTratamiento});
        if (existente.isValid()) {
            id = conv::toInt(existente);
        } else {
            db.exec(QStringLiteral("INSERT INTO ListaPreventiva (DescripcionTratamiento) VALUES (?)"),
                    {DescripcionTratamiento});
            id = static_cast<qint32>(db.lastInsertId());
        }
        db.exec(QStringLiteral("UPDATE ListaPreventiva SET DescripcionTratamiento = ?, Modificado = now() "
                               "WHERE IDPreventiva = ?"),
                {DescripcionTratamiento, id});
        t.commit();
    });
    if (ok) IDPreventiva = id;
    return ok;
}

}  // namespace corv
