// The reproduction kinds of the data-entry grid: heats and services, palpations, calvings,
// castrations and the bulls planned for each female.
#include <QTabBar>

#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_columnas.h"
#include "entry/frmDatos_p.h"
#include "herd/GlobalesAnimal.h"

using namespace corv::datos;
namespace col = corv::columnas;
namespace bf = corv::basFunciones;

namespace {

// Sync codes of the tables these kinds write.
constexpr qint32 kSyncAnimales = 5, kSyncCalores = 16, kSyncPalpaciones = 102, kSyncPartos = 103,
                 kSyncProgramacionToros = 115;

QString nombreAnimal(const QVariant& id) {
    if (!id.isValid() || id.isNull() || id.toLongLong() == 0) return {};
    return corv::BaseFinca().scalar(QStringLiteral("SELECT Nombre FROM Animales WHERE IDAnimal = ?"), {id}).toString();
}

}  // namespace

void frmDatos::AlistarRejillaCalores() {
    Pasos paso(QStringLiteral("AlistarRejillaCalores"));
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT Fecha, IDAnimal, IDToro, Observaciones, IDEmpleado, EsServicio "
                                              "FROM CaloresServicios WHERE IDAnimal IS NULL"));
        }))
        return;
    if (!paso(2, [&] { RegistrarEliminados(kSyncCalores); })) return;
    paso(3, [&] { AjustarColumnasCalores(); });
}

void frmDatos::AjustarColumnasCalores() {
    Pasos paso(QStringLiteral("AlistarRejillaCalores"));
    const Columna columnas[] = {
        {col::Calores::Fecha, nullptr, 1500, kTituloCentrado, kFormatoFecha},
        {col::Calores::IDAnimal, "ID Hembra", 1500, kTituloCentrado},
        {col::Calores::IDToro, "ID Toro", 1500, kTituloCentrado | kIzquierda},
        {col::Calores::Observaciones, "Observaciones", 2000, kTituloCentrado},
        {col::Calores::IDEmpleado, "Encargado", 1500, kTituloCentrado, nullptr, 50},
    };
    for (const Columna& c : columnas)
        if (!paso(3, [&] { Ajustar(grdDatos, c); })) return;
    // The employees are there from the start; the females and bulls wait for the row's date.
    if (!paso(4, [&] {
            CargarComboGeneral("ListaEmpleados", col::Calores::IDEmpleado, "IDEmpleado", "Nombre", "Nombre",
                               QDate::currentDate());
        }))
        return;
    paso(4, [&] { Ajustar(grdDatos, {col::Calores::EsServicio, nullptr, -1, kOculta}); });
}

void frmDatos::AlistarRejillaPalpaciones() {
    Pasos paso(QStringLiteral("AlistarRejillaPalpaciones"));
    namespace c = col::Palpaciones;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT Fecha, IDAnimal, EstimarPorPalpacion, DiasGestacion, "
                                              "IDHallazgoOvarico, IDHallazgoUtero, IDHallazgoCervix, "
                                              "IDHallazgoSecrecion, Tratamiento, FechaPartoEsperado "
                                              "FROM Palpaciones WHERE IDAnimal IS NULL"));
        }))
        return;
    if (!paso(2, [&] { RegistrarEliminados(kSyncPalpaciones); })) return;
    const QDate hoy = QDate::currentDate();
    if (!paso(2, [&] { Ajustar(grdDatos, {c::Fecha, nullptr, 1500, kTituloCentrado, kFormatoFecha}); })) return;
    if (!paso(2, [&] { Ajustar(grdDatos, {c::IDAnimal, "ID Hembra", 1500, kTituloCentrado}); })) return;
    if (!paso(3, [&] { Ajustar(grdDatos, {c::EstimarPorPalpacion, "Estimar por", 1500, kTituloCentrado}); })) return;
    if (!paso(3, [&] { CargarComboFijo(QStringLiteral("EstimarPor"), c::EstimarPorPalpacion); })) return;
    if (!paso(3, [&] { Ajustar(grdDatos, {c::DiasGestacion, "Días Gestación", 2000, kTituloCentrado}); })) return;
    // Findings: both ovaries of part 0, the uterus of part 1, the secretion of part 2.
    struct Hallazgo {
        int posicion;
        const char* titulo;
        qint16 paso;
    };
    const Hallazgo hallazgos[] = {{c::OvarioDerecho, "Ov. Derecho", 4},
                                  {c::OvarioIzquierdo, "Ov. Izquierdo", 5},
                                  {c::Utero, "Utero", 6},
                                  {c::Secrecion, "Secreción", 7}};
    for (const Hallazgo& h : hallazgos) {
        if (!paso(h.paso, [&] { Ajustar(grdDatos, {h.posicion, h.titulo, 1500, kTituloCentrado}); })) return;
        if (!paso(h.paso, [&] {
                CargarComboGeneral("ListaHallazgos", h.posicion, "IDHallazgo", "Descripcion", "Descripcion", hoy);
            }))
            return;
    }
    if (!paso(7, [&] { Ajustar(grdDatos, {c::Tratamiento, "Tratamiento", 2000, kTituloCentrado}); })) return;
    paso(7, [&] {
        Ajustar(grdDatos, {c::FechaPartoEsperado, "Fecha esperada parto", 1500, kTituloCentrado, kFormatoFecha});
    });
}

void frmDatos::AlistarRejillaPartos() {
    Pasos paso(QStringLiteral("AlistarRejillaPartos"));
    namespace c = col::Partos;
    // A calving the animal card recorded comes under its own tab.
    if (corv::g_estadoAnimal.bSalidaGrabada && !paso(0, [&] {
            LimpiarPestanas();
            AgregarPestana(QStringLiteral("Partos"), QStringLiteral("NuevoParto"));
            const QSignalBlocker bloqueo(tabDatos);
            tabDatos->setCurrentIndex(0);
        }))
        return;
    if (!paso(0, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT Fecha, IDAnimal, IDObservacion, IDTipoParto, Sexo,   Peso, "
                                              "SexoCria2,    PesoCria2, IDParto, IDCria, IDCria2 FROM Partos "
                                              "WHERE IDAnimal IS NULL"));
            rsTablasClone = grdDatos.clone();
        }))
        return;
    if (!paso(0, [&] { RegistrarEliminados(kSyncPartos); })) return;
    const QDate hoy = QDate::currentDate();
    const auto columna = [&](const Columna& d) { return paso(0, [&] { Ajustar(grdDatos, d); }); };
    if (!columna({c::Fecha, nullptr, 1100, kTituloCentrado, kFormatoFecha})) return;
    if (!columna({c::IDAnimal, "ID Madre", 1100, kTituloCentrado | kIzquierda})) return;
    if (!columna({c::IDObservacion, "Observaciones", 1300, kTituloCentrado | kIzquierda})) return;
    if (!paso(0, [&] {
            CargarComboGeneral("ListaObsParto", c::IDObservacion, "IDObservacion", "Descripcion", "Descripcion", hoy);
        }))
        return;
    if (!columna({c::IDTipoParto, "Dificultad", 1300, kTituloCentrado | kIzquierda})) return;
    if (!paso(0, [&] {
            bf::CargarComboGrilla(grdDatos, c::IDTipoParto, "TipoParto", "IDTipoParto", "Descripcion", 1500, "1",
                                  "Descripcion", QString(), 0, 3);
        }))
        return;
    // The calf's and the twin's names are typed into unbound cells.
    if (!paso(0, [&] { grdDatos.insertColumn(c::IdCria, QStringLiteral("Id. Cría")).setVisible(true); })) return;
    if (!columna({c::Sexo, "Sexo", 1100, kTituloCentrado | kIzquierda})) return;
    if (!paso(0, [&] { CargarComboFijo(QStringLiteral("Sexo"), c::Sexo); })) return;
    if (!columna({c::Peso, "Peso", 1100, kTituloCentrado | kIzquierda})) return;
    if (!paso(0, [&] { grdDatos.insertColumn(c::IdGemelo, QStringLiteral("Id. Gemelo")).setVisible(true); })) return;
    if (!columna({c::SexoCria2, "Sexo Gemelo", 1100, kTituloCentrado | kIzquierda})) return;
    if (!paso(0, [&] { CargarComboFijo(QStringLiteral("Sexo"), c::SexoCria2); })) return;
    if (!columna({c::PesoCria2, "Peso Gemelo", 1100, kTituloCentrado | kIzquierda})) return;
    for (int i : {c::IDParto, c::IDCria, c::IDCria2})
        if (!columna({i, nullptr, -1, kOculta})) return;
    // The inserted columns survive the grid's reading the rows again.
    paso(0, [&] { grdDatos.rebind(); });
}

void corv::datos::CalcularPartos(const grid::GridCursor& fila, int col, QVariant& valor) {
    if (col == col::Partos::IdCria) valor = nombreAnimal(fila.value(QStringLiteral("IDCria")));
    else if (col == col::Partos::IdGemelo) valor = nombreAnimal(fila.value(QStringLiteral("IDCria2")));
}

void frmDatos::AlistarRejillaCastraciones() {
    Pasos paso(QStringLiteral("AlistarRejillaCastraciones"));
    namespace c = col::Castraciones;
    if (!paso(0, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT IDAnimal, Nombre, FechaCastracion FROM Animales WHERE Sexo = 0 "
                                              "AND FechaCastracion IS NULL AND EsPajilla = 0 ORDER BY Nombre"));
        }))
        return;
    if (!paso(0, [&] { RegistrarEliminados(kSyncAnimales); })) return;
    if (!paso(0, [&] { Ajustar(grdDatos, {c::IDAnimal, nullptr, -1, kOculta | kBloqueada}); })) return;
    if (!paso(0, [&] { Ajustar(grdDatos, {c::Nombre, "ID Toro", 1500, kTituloCentrado | kBloqueada}); })) return;
    if (!paso(0, [&] {
            Ajustar(grdDatos, {c::FechaCastracion, "Fecha Castración", 1500, kTituloCentrado, kFormatoFecha});
        }))
        return;
    // The rows are the herd's males: only their castration date changes here. No animal is
    // created or deleted through this grid, and the name cannot be retyped.
    paso(0, [&] {
        grdDatos.setAllowAddNew(false);
        grdDatos.setAllowDelete(false);
    });
}

void frmDatos::AlistarRejillaProgramarToros() {
    bNoRecargar = true;
    // A farm file without the table shows the grid without rows, and no message.
    Pasos paso(QStringLiteral("AlistarRejillaProgramarToros"), true);
    namespace c = col::ProgramarToros;
    // The grid writes one table: the present females are a condition on it, not a join.
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT IDProgramacionToros, IDHembra, IDToro1, IDToro2, Modificado, "
                                              "GuidProgramacionToros FROM ProgramacionToros "
                                              "WHERE IDHembra IN (SELECT IDAnimal FROM sb_Presentes)"));
        }))
        return;
    if (!grdDatos.isBound()) return;
    if (!paso(2, [&] { RegistrarEliminados(kSyncProgramacionToros); })) return;
    if (!paso(2, [&] { Ajustar(grdDatos, {c::IDProgramacionToros, nullptr, -1, kOculta}); })) return;
    if (!paso(2, [&] { Ajustar(grdDatos, {c::IDHembra, "Hembra", 1500, kTituloCentrado | kCentrada}); })) return;
    if (!paso(2, [&] {
            bf::CargarComboGrilla(grdDatos, c::IDHembra, "Animales AS a INNER JOIN sb_Presentes AS b ON a.IDAnimal = b.IDAnimal",
                                  "a.IDAnimal", "a.Nombre", 1500, "a.Sexo <> 0", "a.Nombre", QString(), 0, 3);
        }))
        return;
    for (const auto& [posicion, titulo] : {std::pair{c::IDToro1, "Toro 1"}, std::pair{c::IDToro2, "Toro 2"}}) {
        if (!paso(2, [&] { Ajustar(grdDatos, {posicion, titulo, 2000, kTituloCentrado | kIzquierda}); })) return;
        // Every breeding male, present or not; the list's width is the one that stays.
        if (!paso(2, [&] {
                bf::CargarComboGrilla(grdDatos, posicion, "Animales", "IDAnimal", "Nombre", 1500, "Sexo = 0 AND Rep <> 0",
                                      "Nombre", QString(), 0, 3);
            }))
            return;
    }
    if (!paso(2, [&] { Ajustar(grdDatos, {c::Modificado, "Modificado", -1, kOculta | kBloqueada}); })) return;
    paso(2, [&] { Ajustar(grdDatos, {c::GuidProgramacionToros, "GuidProgramacionToros", -1, kOculta | kBloqueada}); });
}
