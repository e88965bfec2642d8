// The other kinds of the data-entry grid: technicians' visits and preventive treatments
// (events entered row by row), the catalogues and settings kept in place (preventive
// events, supplies, capitalisation values, suppliers, collar devices), the valuations of
// one animal, and the association's inspections.
#include <QCheckBox>
#include <QDateEdit>

#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_tratamientos.h"
#include "comun/basFunciones_validacion.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_columnas.h"
#include "entry/frmDatos_p.h"
#include "platform/core/conv.h"

using namespace corv::datos;
namespace col = corv::columnas;
namespace bf = corv::basFunciones;

namespace {

constexpr qint32 kSyncAnimalValorizacion = 14, kSyncCapitalizacion = 18, kSyncRumitagDispositivo = 20,
                 kSyncRumitagImei = 22, kSyncLimiteElemento = 61, kSyncListaCorreo = 67, kSyncListaDestino = 70,
                 kSyncListaElementos = 72, kSyncListaPreventiva = 97, kSyncPreventivaAplicada = 111,
                 kSyncProveedores = 116, kSyncTecnicoReporte = 124;

}  // namespace

// ---- Technicians' visits ------------------------------------------------------------------------

void frmDatos::AlistarRejillaVisitas() {
    Pasos paso(QStringLiteral("AlistarRejillaVisitas"));
    namespace c = col::Visitas;
    if (!paso(0, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT VisitasTecnicas.IDPersona as Técnico, VisitasTecnicas.IDPotrero as "
                                              "Socio, VisitasTecnicas.fechaVisita as Fecha, VisitasTecnicas.cantMachos "
                                              "as Machos, VisitasTecnicas.cantHembras as Hembras, "
                                              "VisitasTecnicas.totAnimales as Total, VisitasTecnicas.totAprobados as "
                                              "Aprobados, VisitasTecnicas.totRechazados as Rechazados, "
                                              "VisitasTecnicas.causaRechazo as Causa FROM VisitasTecnicas "
                                              "WHERE VisitasTecnicas.IDVisita IS NULL;"));
            rsTablasClone = grdDatos.clone();
        }))
        return;
    const Columna columnas[] = {
        {c::Tecnico, "Técnico", 2000, kTituloCentrado},  {c::Socio, "Socio", 1500, kTituloCentrado},
        {c::Fecha, "Fecha", 1200, kTituloCentrado, kFormatoFecha},
        {c::Machos, "Machos", 700, kTituloCentrado},     {c::Hembras, "Hembras", 720, kTituloCentrado},
        {c::TotalAnimales, "Total", 700, kTituloCentrado}, {c::Aprobados, "Aprobados", 1000, kTituloCentrado},
        {c::Rechazados, "Rechazados", 1200, kTituloCentrado}, {c::Causa, "Causa", 3500, kTituloCentrado},
    };
    for (const Columna& d : columnas)
        if (!paso(0, [&] { Ajustar(grdDatos, d); })) return;
    const QDate hoy = QDate::currentDate();
    if (!paso(0, [&] { CargarComboGeneral("Persona", c::Tecnico, "IDPersona", "Nombre", "Nombre", hoy); })) return;
    // Every ranch, active or not.
    paso(0, [&] { CargarComboGeneral("Potreros", c::Socio, "IDPotrero", "Nombre", "Nombre", hoy); });
}

// ---- Preventive treatments ----------------------------------------------------------------------

void frmDatos::AlistarRejillaPreventiva() {
    bNoRecargar = true;
    Pasos paso(QStringLiteral("AlistarRejillaPreventiva"));
    namespace c = col::Preventiva;
    if (!paso(0, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT Fecha, IDAnimal, IDPreventiva, Valor, IDListaCuentasKardex "
                                              "FROM PreventivaAplicada WHERE IDAnimal IS NULL"));
        }))
        return;
    if (!paso(0, [&] { RegistrarEliminados(kSyncPreventivaAplicada); })) return;
    const QDate hoy = QDate::currentDate();
    if (!paso(0, [&] { Ajustar(grdDatos, {c::Fecha, nullptr, 1500, kTituloCentrado, kFormatoFecha}); })) return;
    if (!paso(0, [&] { Ajustar(grdDatos, {c::IDAnimal, "ID Animal", 1500, kTituloCentrado | kIzquierda}); })) return;
    if (!paso(0, [&] { CargarComboGeneral("Animales", c::IDAnimal, "IDAnimal", "Nombre", "Nombre", hoy); })) return;
    if (!paso(0, [&] {
            Ajustar(grdDatos, {c::IDPreventiva, "Tratamiento", 1500, kTituloCentrado | kIzquierda, nullptr, 100});
        }))
        return;
    if (!paso(0, [&] { bf::CargarGrillaPreventivas(grdDatos, c::IDPreventiva); })) return;
    if (!paso(0, [&] { Ajustar(grdDatos, {c::Valor, "Cantidad", 1500, kTituloCentrado | kIzquierda}); })) return;
    if (!paso(0, [&] {
            Ajustar(grdDatos, {c::IDListaCuentasKardex, "Cuenta kardex", 1500, kTituloCentrado | kIzquierda});
        }))
        return;
    paso(0, [&] {
        bf::CargarComboGrilla(grdDatos, c::IDListaCuentasKardex, "ListaCuentasKardex", "IDListaCuentasKardex",
                              "Descripcion", 2000, "1", "", QString(), 0, 3);
    });
}

// ---- Catalogues and settings --------------------------------------------------------------------

void frmDatos::AlistarRejillaEventos() {
    Pasos paso(QStringLiteral("AlistarRejillaEventos"));
    namespace c = col::Eventos;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT IDPreventiva, DescripcionTratamiento, Activo, "
                                              "GuidListaTratamientoPreventivo, Modificado FROM ListaPreventiva "
                                              "Order by DescripcionTratamiento"));
        }))
        return;
    // A deleted event reaches the web copy.
    if (!paso(2, [&] { RegistrarEliminados(kSyncListaPreventiva); })) return;
    const Columna columnas[] = {
        {c::IDPreventiva, "ID Evento", -1, kOculta},
        {c::DescripcionTratamiento, "Evento o Insumo", 5500, kTituloCentrado | kIzquierda},
        {c::Activo, "Activo", 1200, kTituloCentrado | kCentrada},
        {c::GuidListaTratamientoPreventivo, nullptr, -1, kOculta},
        {c::Modificado, nullptr, -1, kOculta},
    };
    for (const Columna& d : columnas)
        if (!paso(2, [&] { Ajustar(grdDatos, d); })) return;
    paso(2, [&] { grdDatos.column(c::Activo).setPresentation(corv::grid::Presentation::CheckBox); });
}

void frmDatos::AlistarRejillaInsumos() {
    Pasos paso(QStringLiteral("AlistarRejillaInsumos"));
    namespace c = col::Insumos;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca, QStringLiteral("SELECT IDElemento, Descripcion, GuidListaElementoKardex, "
                                                               "Modificado FROM ListaElementos Order by descripcion"));
        }))
        return;
    if (!paso(2, [&] { RegistrarEliminados(kSyncListaElementos); })) return;
    const Columna columnas[] = {
        {c::IDElemento, "ID Elemento", -1, kOculta},
        {c::Descripcion, "Elemento", 5500, kTituloCentrado | kIzquierda},
        {c::GuidListaElementoKardex, nullptr, -1, kOculta},
        {c::Modificado, nullptr, -1, kOculta},
    };
    for (const Columna& d : columnas)
        if (!paso(2, [&] { Ajustar(grdDatos, d); })) return;
}

void frmDatos::AlistarRejillaCapitalizacion() {
    Pasos paso(QStringLiteral("AlistarRejillaCapitalizacion"));
    namespace c = col::Capitalizacion;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT IDCapitalizacion, IDCategoria, Anio, Mes, Valor, Modificado, "
                                              "GuidCapitalizacion FROM Capitalizacion order by Anio, Mes, IDCategoria "));
        }))
        return;
    if (!paso(3, [&] { RegistrarEliminados(kSyncCapitalizacion); })) return;
    if (!paso(3, [&] { Ajustar(grdDatos, {c::IDCapitalizacion, nullptr, -1, kOculta}); })) return;
    if (!paso(3, [&] { Ajustar(grdDatos, {c::IDCategoria, "Categoria", 2000, kTituloCentrado}); })) return;
    // "-Todas-" (0) first, then the categories in their own order.
    if (!paso(3, [&] {
            bf::CargarComboGrilla(grdDatos, c::IDCategoria, "Categorias", "IDCategoria", "Nombre", 2000, "1",
                                  "IDCategoria", QStringLiteral("-Todas-"), 0, 2);
        }))
        return;
    if (!paso(3, [&] { Ajustar(grdDatos, {c::Anio, "Año", 1500, kTituloCentrado}); })) return;
    if (!paso(3, [&] { Ajustar(grdDatos, {c::Mes, "Mes", 1500, kTituloCentrado}); })) return;
    if (!paso(3, [&] { bf::CargarComboGrillaMeses(grdDatos, c::Mes, QString(), 0, 2); })) return;
    if (!paso(3, [&] { Ajustar(grdDatos, {c::Valor, "Valor", 1500, kTituloCentrado, "Currency"}); })) return;
    if (!paso(3, [&] { Ajustar(grdDatos, {c::Modificado, nullptr, -1, kOculta}); })) return;
    paso(3, [&] { Ajustar(grdDatos, {c::GuidCapitalizacion, nullptr, -1, kOculta}); });
}

void frmDatos::AlistarRejillaProveedores() {
    Pasos paso(QStringLiteral("AlistarRejillaProveedores"));
    namespace c = col::Proveedores;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT IDProveedores, Nombre, Telefono, Direccion, Mail, Contacto, "
                                              "Modificado, GuidProveedores FROM Proveedores "));
        }))
        return;
    // An edited supplier is stamped by the grid; a deleted one reaches the web copy.
    if (!paso(3, [&] { RegistrarEliminados(kSyncProveedores); })) return;
    const Columna columnas[] = {
        {c::IDProveedores, nullptr, -1, kOculta},        {c::Nombre, "Proveedor", 2000, kTituloCentrado},
        {c::Telefono, "Teléfono", 1500, kTituloCentrado}, {c::Direccion, "Dirección", 1500, kTituloCentrado},
        {c::Mail, "Mail", 1500, kTituloCentrado},         {c::Contacto, "Contacto", 1500, kTituloCentrado},
        {c::Modificado, nullptr, -1, kOculta},           {c::GuidProveedores, nullptr, -1, kOculta},
    };
    for (const Columna& d : columnas)
        if (!paso(3, [&] { Ajustar(grdDatos, d); })) return;
}

// ---- The valuations of one animal -----------------------------------------------------------------

void frmDatos::AlistarRejillaValorizacion(qint32 idAnimal) {
    Pasos paso(QStringLiteral("AlistarRejillaValorizacion"));
    namespace c = col::Valorizacion;
    // The values are the stored numbers, shown as money and not typed over.
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT IDAnimalValorizacion, (SELECT Nombre FROM Animales WHERE "
                                              "Animales.IDAnimal = AnimalValorizacion.IDAnimal) AS Nombre, Edad, "
                                              "IDCategoria, Anio, Mes, ValorAnterior, Valor, Proceso, Modificado "
                                              "FROM AnimalValorizacion WHERE IDAnimal = ?"),
                               {idAnimal});
        }))
        return;
    if (!paso(2, [&] { RegistrarEliminados(kSyncAnimalValorizacion); })) return;
    const Columna columnas[] = {
        {c::IDAnimalValorizacion, nullptr, 1500, kOculta},
        {c::Nombre, "ID Animal", 1500, kTituloCentrado},
        {c::Edad, "Edad", 1500, kTituloCentrado | kIzquierda},
        {c::IDCategoria, "Categoría", 1500, kTituloCentrado | kIzquierda},
        {c::Anio, "Año", 1500, kTituloCentrado},
        {c::Mes, "Mes", 1500, kTituloCentrado},
        {c::ValorAnterior, "Valor", 1500, kTituloCentrado | kBloqueada, "Currency", 50},
        {c::Valor, "Valor Actualizado", 1500, kTituloCentrado | kBloqueada, "Currency", 50},
        {c::Proceso, "Proceso", 1500, kTituloCentrado, nullptr, 50},
        {c::Modificado, nullptr, -1, kOculta},
    };
    for (const Columna& d : columnas)
        if (!paso(3, [&] { Ajustar(grdDatos, d); })) return;
    paso(4, [&] {
        bf::CargarComboGrilla(grdDatos, c::IDCategoria, "Categorias", "IDCategoria", "Nombre", 1500, "1", "Nombre",
                              QString(), 0, 3);
    });
}

// ---- Collar devices ------------------------------------------------------------------------------

void frmDatos::AlistarRejillaDispositivo() {
    bNoRecargar = true;
    Pasos paso(QStringLiteral("AlistarRejillaDispositivo"), true);
    namespace c = col::RegistroDispositivo;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca, QStringLiteral("SELECT IDRumitagDispositivo, Imei, TipoDispositivo, "
                                                               "Modificado, GuidRumitagDispositivo from RumitagDispositivo"));
        }))
        return;
    if (!grdDatos.isBound()) return;
    if (!paso(2, [&] { RegistrarEliminados(kSyncRumitagDispositivo); })) return;
    const Columna columnas[] = {
        {c::IDRumitagDispositivo, nullptr, -1, kOculta},
        {c::Imei, "Imei", 2000, kTituloCentrado | kIzquierda},
        {c::TipoDispositivo, "Tipo Dispositivo", 1500, kTituloCentrado | kCentrada},
        {c::Modificado, "Modificado", 1200, kOculta | kIzquierda | kBloqueada},
        {c::GuidRumitagDispositivo, nullptr, -1, kOculta},
    };
    for (const Columna& d : columnas)
        if (!paso(2, [&] { Ajustar(grdDatos, d); })) return;
    // Only the climate devices (type 6) are kept here.
    paso(4, [&] {
        bf::CargarComboGrilla(grdDatos, c::TipoDispositivo, "TipoDispositivo", "IDTipoDispositivo", "Descripcion", 1500,
                              "IDTipoDispositivo IN (6)", "Descripcion", QString(), 0, 3);
    });
}

void frmDatos::AlistarRejillaDispositivoRumitag() {
    bNoRecargar = true;
    Pasos paso(QStringLiteral("AlistarRejillaDispositivoRumitag"), true);
    namespace c = col::DispositivoRumitag;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT IDRumitagImei, TipoDispositivo, Imei, NombreAnimalRumitag, IDAnimal, "
                                              "Modificado, GuidRumitagImei from RumitagImei"));
            rsTablasClone = grdDatos.clone();
        }))
        return;
    if (!grdDatos.isBound()) return;
    if (!paso(2, [&] { RegistrarEliminados(kSyncRumitagImei); })) return;
    const Columna columnas[] = {
        {c::IDRumitagImei, nullptr, -1, kOculta},
        {c::TipoDispositivo, "Tipo Dispositivo", 1500, kTituloCentrado | kCentrada},
        {c::Imei, "Imei", 2000, kTituloCentrado | kIzquierda},
        {c::NombreAnimalRumitag, "Id. Animal Rumitag", 2000, kTituloCentrado | kIzquierda},
        {c::IDAnimal, "Id. Animal Corvalenta", 2000, kTituloCentrado | kIzquierda},
        {c::Modificado, "Modificado", 1200, kOculta | kIzquierda | kBloqueada},
        {c::GuidRumitagImei, nullptr, -1, kOculta},
    };
    for (const Columna& d : columnas)
        if (!paso(2, [&] { Ajustar(grdDatos, d); })) return;
    if (!paso(4, [&] {
            bf::CargarComboGrilla(grdDatos, c::TipoDispositivo, "TipoDispositivo", "IDTipoDispositivo", "Descripcion",
                                  1500, "1", "Descripcion", QString(), 0, 3);
        }))
        return;
    // The animals on the farm; one that has left keeps its number, without an item.
    if (!paso(4, [&] {
            bf::CargarComboGrilla(grdDatos, c::IDAnimal, "Animales", "IDAnimal", "Nombre", 2000, "Presente <> 0", "Nombre",
                                  QString(), 0, 3);
        }))
        return;
    paso(4, [&] { grdDatos.rebind(); });
}

// ---- The association's inspections -----------------------------------------------------------------

void frmDatos::AlistarRejillaAnimalesRegistro() {
    bNoRecargar = true;
    Pasos paso(QStringLiteral("AlistarRejillaAnimalesRegistro"), true);
    namespace c = col::AnimalesInspeccion;
    // The animals offered are built again only for a new selection of the kind, or when the
    // dates or the box changed: a mere return to the window keeps the user's ticks.
    FiltroInspeccion filtro;
    if (!paso(0, [&] {
            filtro.inicial = dtpFechaInicial->date();
            filtro.final = dtpFechaFinal->date();
            filtro.todos = chkTodos->isChecked();
        }))
        return;
    const bool reconstruir = seleccionNueva_ || !ultimaInspeccion_ || !(*ultimaInspeccion_ == filtro);
    if (reconstruir && !paso(0, [&] {
            corv::db::Database& db = corv::BaseFinca();
            corv::db::Transaction t = db.transaction();
            db.exec(QStringLiteral("DELETE FROM tmpAnimalesRegistro"));
            QString sql = QStringLiteral(
                "INSERT INTO tmpAnimalesRegistro (IDAnimal, Seleccionado, Nombre, Sexo, Nacimiento, IDPadre, "
                "NumAsocPadre, IDMadre, NumAsocMadre, Modificado) "
                "SELECT a.IDAnimal, 0, a.Nombre, CASE WHEN a.Sexo = 0 THEN 'Macho' ELSE 'Hembra' END, a.Nacimiento, "
                "a.IDPadre, a.NumAsocPadre, a.IDMadre, a.NumAsocMadre, a.Modificado "
                "FROM Animales AS a LEFT JOIN AnimalRegistro AS b ON a.IDAnimal = b.IDAnimal "
                "WHERE (b.IDAnimal IS NULL OR b.Estado = 7) AND IFNULL(a.RegistradoPorAsociacion, 0) = 0 "
                "AND date(a.Nacimiento) BETWEEN date(?) AND date(?) ");
            // Unless the box is ticked, only animals without an association number.
            if (!filtro.todos) sql += QStringLiteral("AND (a.NumAsoc IS NULL OR a.NumAsoc = '') ");
            sql += QStringLiteral("ORDER BY a.Nombre");
            db.exec(sql, {corv::conv::dateToDb(filtro.inicial), corv::conv::dateToDb(filtro.final)});
            t.commit();
            ultimaInspeccion_ = filtro;
        }))
        return;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT IDAnimal, Seleccionado, Nombre, Sexo, Nacimiento, IDPadre, "
                                              "NumAsocPadre, IDMadre, NumAsocMadre, Modificado FROM tmpAnimalesRegistro"));
        }))
        return;
    if (!grdDatos.isBound()) return;
    const Columna columnas[] = {
        {c::IDAnimal, "ID Animal", -1, kOculta},
        {c::Seleccionado, "Seleccionar", 1100, kTituloCentrado | kCentrada},
        {c::Nombre, "Id. Animal", 2000, kTituloCentrado | kIzquierda | kBloqueada},
        {c::Sexo, nullptr, 1000, kTituloCentrado | kIzquierda | kBloqueada},
        {c::Nacimiento, "Fecha Nac.", 1000, kTituloCentrado | kIzquierda | kBloqueada},
        {c::IDPadre, "Padre", 2500, kTituloCentrado | kIzquierda | kBloqueada},
        {c::NumAsocPadre, "Nº Reg. Padre", 1200, kTituloCentrado | kIzquierda | kBloqueada},
        {c::IDMadre, "Madre", 2500, kTituloCentrado | kIzquierda | kBloqueada},
        {c::NumAsocMadre, "Nº Reg. Madre", 1200, kTituloCentrado | kIzquierda | kBloqueada},
        {c::Modificado, nullptr, -1, kOculta | kBloqueada},
    };
    for (const Columna& d : columnas)
        if (!paso(2, [&] { Ajustar(grdDatos, d); })) return;
    // The tick is the only cell the user changes; the rows are the animals found.
    if (!paso(2, [&] {
            grdDatos.column(c::Seleccionado).setPresentation(corv::grid::Presentation::CheckBox);
            grdDatos.setAllowAddNew(false);
        }))
        return;
    // The parents' names, present or not.
    for (int i : {c::IDPadre, c::IDMadre})
        if (!paso(4, [&] {
                bf::CargarComboGrilla(grdDatos, i, "Animales", "IDAnimal", "Nombre", 2500, "1", "", QString(), 0, 3);
            }))
            return;
}

void frmDatos::AlistarRejillaVisitasInspeccion() {
    bNoRecargar = true;
    Pasos paso(QStringLiteral("AlistarRejillaVisitasInspeccion"), true);
    namespace c = col::VisitasInspeccion;
    // The animals offered for an inspection go with the kind that showed them.
    if (!paso(0, [&] {
            corv::BaseFinca().exec(QStringLiteral("DELETE FROM tmpAnimalesRegistro"));
            ultimaInspeccion_.reset();
        }))
        return;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca, QStringLiteral("SELECT IDTecnicoReporteLM, Tecnico, FechaTentativa, "
                                                               "FechaInicio, FechaFinal, Estado, Modificado from "
                                                               "TecnicoReporteLM"));
        }))
        return;
    if (!grdDatos.isBound()) return;
    if (!paso(2, [&] { RegistrarEliminados(kSyncTecnicoReporte); })) return;
    const Columna columnas[] = {
        {c::IDTecnicoReporteLM, "ID Reporte", -1, kOculta},
        {c::Tecnico, "Técnico", 1100, kTituloCentrado | kCentrada},
        {c::FechaTentativa, "Fecha tentativa", 2000, kTituloCentrado | kIzquierda | kBloqueada},
        {c::FechaInicio, "Fecha inicio", 1000, kTituloCentrado | kIzquierda | kBloqueada},
        {c::FechaFinal, "Fecha final", 1000, kTituloCentrado | kIzquierda | kBloqueada},
        {c::Estado, "Estado", 2000, kTituloCentrado | kIzquierda | kBloqueada},
        {c::Modificado, "Modificado", 1200, kOculta | kIzquierda | kBloqueada},
    };
    for (const Columna& d : columnas)
        if (!paso(2, [&] { Ajustar(grdDatos, d); })) return;
    paso(4, [&] {
        bf::CargarComboGrilla(grdDatos, c::Estado, "EstadoVisitaTecnicoLM", "IDEstadoVisitaTecnicoLM", "Descripcion",
                              2000, "1", "", QString(), 0, 3);
    });
}

// ---- The minimum-stock alert's recipients and limits, and the destinations -------------------

void frmDatos::AlistarRejillaCorreo() {
    Pasos paso(QStringLiteral("AlistarRejillaCorreo"));
    namespace c = col::Correo;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT IDCorreo, Correo, Modificado, GuidListaCorreo from ListaCorreo "));
            rsTablasClone = grdDatos.clone();
        }))
        return;
    if (!paso(2, [&] { RegistrarEliminados(kSyncListaCorreo); })) return;
    const Columna columnas[] = {
        {c::IDCorreo, nullptr, -1, kOculta | kTituloCentrado},
        {c::Correo, "Correo", 2000, kTituloCentrado | kIzquierda},
        {c::Modificado, nullptr, -1, kOculta},
        {c::GuidListaCorreo, nullptr, -1, kOculta},
    };
    for (const Columna& d : columnas)
        if (!paso(2, [&] { Ajustar(grdDatos, d); })) return;
    paso(3, [&] { grdDatos.rebind(); });
}

void frmDatos::AlistarRejillaLimiteElementos() {
    Pasos paso(QStringLiteral("AlistarRejillaLimiteElementos"));
    namespace c = col::Limite;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca, QStringLiteral("SELECT IDLimiteElemento, IDElemento, CantidadMinima, "
                                                               "Modificado, GuidLimiteElemento from LimiteElemento "));
            rsTablasClone = grdDatos.clone();
        }))
        return;
    if (!paso(2, [&] { RegistrarEliminados(kSyncLimiteElemento); })) return;
    const Columna columnas[] = {
        {c::IDLimiteElemento, nullptr, -1, kOculta | kTituloCentrado},
        {c::IDElemento, "Insumo", 1500, kTituloCentrado | kIzquierda},
        {c::CantidadMinima, "Cantidad mínima", 1500, kTituloCentrado | kIzquierda},
        {c::Modificado, nullptr, -1, kOculta},
        {c::GuidLimiteElemento, nullptr, -1, kOculta},
    };
    for (const Columna& d : columnas) {
        if (!paso(2, [&] { Ajustar(grdDatos, d); })) return;
        if (d.posicion == c::IDElemento && !paso(2, [&] {
                bf::CargarComboGrilla(grdDatos, c::IDElemento, "ListaElementos", "IDElemento", "Descripcion", 1500, "1",
                                      "Descripcion", QString(), 0, 3);
            }))
            return;
    }
    paso(3, [&] { grdDatos.rebind(); });
}

void frmDatos::AlistarRejillaDestinos() {
    Pasos paso(QStringLiteral("AlistarRejillaDestinos"));
    namespace c = col::Destinos;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT IDDestino, Descripcion, Departamento, Municipio, Vereda, Direccion, "
                                              "Propietario, Identificacion, Contacto, Telefono, Correo, Modificado, "
                                              "GuidListaDestino from ListaDestino ORDER BY Descripcion"));
            rsTablasClone = grdDatos.clone();
        }))
        return;
    if (!paso(2, [&] { RegistrarEliminados(kSyncListaDestino); })) return;
    const Columna columnas[] = {
        {c::IDDestino, nullptr, -1, kOculta | kTituloCentrado},
        {c::Descripcion, "Destino", 1500, kTituloCentrado | kIzquierda},
        {c::Departamento, "Depto/Estado", 1500, kTituloCentrado | kIzquierda},
        {c::Municipio, "Municipio", 1500, kTituloCentrado | kIzquierda},
        {c::Vereda, "Vereda", 1500, kTituloCentrado | kIzquierda},
        {c::Direccion, "Dirección", 1500, kTituloCentrado | kIzquierda},
        {c::Propietario, "Propietario", 1500, kTituloCentrado | kIzquierda},
        {c::Identificacion, "Identificación", 1500, kTituloCentrado | kIzquierda},
        {c::Contacto, "Contacto", 1500, kTituloCentrado | kIzquierda},
        {c::Telefono, "Teléfono", 1500, kTituloCentrado | kIzquierda},
        {c::Correo, "Correo", 1500, kTituloCentrado | kIzquierda},
        {c::Modificado, nullptr, -1, kOculta},
        {c::GuidListaDestino, nullptr, -1, kOculta},
    };
    for (const Columna& d : columnas)
        if (!paso(2, [&] { Ajustar(grdDatos, d); })) return;
    paso(3, [&] { grdDatos.rebind(); });
}

// ---- The list kinds' cell checks ----------------------------------------------------------------

void frmDatos::ValidarEmailLimite(int ColIndex) {
    corv::g_bCancelarGrilla = false;
    if (ColIndex != col::Correo::Correo) return;
    const QString correo = nuevoTexto();
    if (correo.isEmpty()) {
        informar(QStringLiteral("Debe ingresar un correo."));
        corv::g_bCancelarGrilla = true;
    } else if (!corv::basFunciones::ValidarCorreo(correo)) {
        informar(QStringLiteral("El correo ") + correo + QStringLiteral(" es inválido."));
        corv::g_bCancelarGrilla = true;
    }
}

void frmDatos::ValidarLimiteInsumo(int ColIndex) {
    corv::g_bCancelarGrilla = false;
    if (ColIndex == col::Limite::IDElemento && grdDatos.column(ColIndex).valueList().isDropDown()) {
        informar(QStringLiteral("Debe seleccionar un registro de la lista desplegable."));
        corv::g_bCancelarGrilla = true;
    } else if (ColIndex == col::Limite::CantidadMinima && !comoNumero(nuevoValor())) {
        informar(QStringLiteral("Debe asignar un valor numérico a la cantidad mínima."));
        corv::g_bCancelarGrilla = true;
    }
}

void frmDatos::ValidarRumitagImei(int ColIndex) {
    corv::g_bCancelarGrilla = false;
    if (ColIndex == col::DispositivoRumitag::IDAnimal && grdDatos.column(ColIndex).valueList().isDropDown() &&
        ClaveActual() == QLatin1String("DispositivoRumitag")) {
        informar(QStringLiteral("Debe seleccionar un registro de la lista desplegable."));
        corv::g_bCancelarGrilla = true;
    }
}
