// The reproduction kinds of the data-entry grid: heats and services, palpations, calvings,
// castrations and the bulls planned for each female.
#include <QTabBar>

#include "comun/Globales.h"
#include "comun/basDatos_animales.h"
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

// ---- The cell check of the reproduction kinds --------------------------------------------------

namespace {

// The farm's gestation length in days (280 when the parameter is no number).
int diasGestacionFinca() {
    const QVariant v = corv::BaseFinca().scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"),
                                                {QStringLiteral("DiasGestacion")});
    const auto n = corv::conv::parseNumber(v.toString().trimmed());
    return n ? int(*n) : 280;
}

void rehusar(const QString& mensaje) {
    informar(mensaje);
    corv::g_bCancelarGrilla = true;
}

}  // namespace

void frmDatos::ValidaReproduccion(int ColIndex) {
    corv::g_bCancelarGrilla = false;
    const QString clave = ClaveActual();
    const auto es = [&](const char* k) { return clave == QLatin1String(k); };
    // Text typed into a list is refused, but in the catalogues that offer to add an entry.
    if (grdDatos.column(ColIndex).valueList().isDropDown()) {
        const bool creable = (es("Calores") && ColIndex == col::Calores::IDEmpleado) ||
                             (es("Palpaciones") && ColIndex >= col::Palpaciones::OvarioDerecho &&
                              ColIndex <= col::Palpaciones::Secrecion);
        if (!creable) {
            rehusar(QStringLiteral("Debe seleccionar un registro de la lista desplegable."));
            return;
        }
    }
    // A date not later than today; the cell holds it as a date.
    const auto fechaValida = [&](const QString& noFecha) -> std::optional<QDate> {
        const auto f = comoFecha(nuevoValor());
        if (!f) {
            rehusar(noFecha);
            return std::nullopt;
        }
        if (*f > QDate::currentDate()) {
            rehusar(QStringLiteral("La fecha no puede ser mayor a hoy"));
            return std::nullopt;
        }
        if (!nuevo_.valido) grdDatos.column(ColIndex).setValue(diaDb(*f));
        return f;
    };
    const auto animalDeLista = [&] { rehusar(QStringLiteral("Debe seleccionar un animal de la lista desplegable.")); };

    if (ColIndex == 0 && (es("Calores") || es("Palpaciones") || es("Partos") || es("Transferencia"))) {
        const auto f = fechaValida(QStringLiteral("El valor capturado no es una fecha. Formato de fecha dia/mes/año."));
        if (!f) return;
        // The animals that may take part in the event on that day.
        CargarComboIDhembra(1, "IDAnimal", "Nombre", "Nombre", *f);
        if (es("Calores") || es("Transferencia")) CargarComboIDtoro(2, "IDAnimal", "Nombre", "Nombre", *f);
        if (es("Transferencia")) CargarComboIDhembraConNoPresentes(3, "IDAnimal", "Nombre", "Nombre", *f);
        return;
    }
    if (ColIndex == 1 && (es("Partos") || es("Palpaciones"))) return animalDeLista();
    if (ColIndex == 2 && es("Calores")) return animalDeLista();
    if (ColIndex == col::Castraciones::FechaCastracion && es("Castraciones")) {
        fechaValida(QStringLiteral("El valor capturado no es una fecha. Formato de fecha día/mes/año."));
        return;
    }
    if (es("Palpaciones") && ColIndex == col::Palpaciones::DiasGestacion) return DiasGestacionEscritos();
    if (es("Calores") && ColIndex == col::Calores::IDEmpleado) {
        EntradaCatalogo(ColIndex, "ListaEmpleados", "IDEmpleado", "Nombre", std::nullopt);
        return;
    }
    if (es("Palpaciones") && ColIndex >= col::Palpaciones::OvarioDerecho && ColIndex <= col::Palpaciones::Secrecion) {
        // Both ovaries are part 0, the uterus 1, the secretion 2.
        const int parte = ColIndex <= col::Palpaciones::OvarioIzquierdo ? 0 : ColIndex - col::Palpaciones::OvarioIzquierdo;
        EntradaCatalogo(ColIndex, "ListaHallazgos", "IDHallazgo", "Descripcion", parte);
        return;
    }
    if (es("Partos") && (ColIndex == col::Partos::IdCria ||
                         (ColIndex == col::Partos::IdGemelo &&
                          comoNumero(grdDatos.column(col::Partos::IDObservacion).value()).value_or(0) == 2))) {
        // A calf's name no animal bears yet.
        const QString nombre = nuevoTexto();
        if (!corv::BaseFinca()
                 .scalar(QStringLiteral("SELECT 1 FROM Animales WHERE Nombre = ? LIMIT 1"), {nombre})
                 .isNull()) {
            corv::ui::msgBox(QStringLiteral("Nombre de cría repetido"), corv::ui::vbExclamation);
            corv::g_bCancelarGrilla = true;
        }
    }
}

void frmDatos::DiasGestacionEscritos() {
    namespace c = col::Palpaciones;
    const auto dias = comoNumero(nuevoValor());
    if (!dias) {
        rehusar(QStringLiteral("El valor capturado debe ser numérico"));
        return;
    }
    const QVariant hembra = grdDatos.column(c::IDAnimal).value();
    const auto fecha = comoFecha(grdDatos.column(c::Fecha).value());
    if (*dias == 0) {
        // Found empty: no expected calving; a pregnancy found before may have been lost.
        grdDatos.column(c::FechaPartoEsperado).setValue(QVariant());
        if (vacio(hembra) || !fecha) return;
        const auto previa = corv::BaseFinca().firstRow(
            QStringLiteral("SELECT Fecha, DiasGestacion FROM Palpaciones WHERE IDAnimal = ? AND date(Fecha) <= date(?) "
                           "ORDER BY date(Fecha) DESC LIMIT 1"),
            {hembra, diaDb(*fecha)});
        if (!previa) return;
        const qint32 encontrados = corv::conv::toInt(previa->value(QStringLiteral("DiasGestacion")).isNull()
                                                         ? QVariant(0)
                                                         : previa->value(QStringLiteral("DiasGestacion")));
        if (encontrados <= 0) return;
        const qint32 hoyDias =
            encontrados + qint32(corv::conv::dateFromDb(previa->value(QStringLiteral("Fecha")), false).daysTo(*fecha));
        if (hoyDias <= 100) {
            if (!preguntar(QStringLiteral("Desea registrar una muerte embrionaria?"))) return;
            // Written at once: the embryonic death stands whatever becomes of this row.
            corv::db::Database& db = corv::BaseFinca();
            if (db.scalar(QStringLiteral("SELECT 1 FROM Curativa WHERE IDAnimal = ? AND IDDiagnostico = 23 "
                                         "AND date(Fecha) = date(?) LIMIT 1"),
                          {hembra, diaDb(*fecha)})
                    .isNull())
                db.exec(QStringLiteral("INSERT INTO Curativa (IDAnimal, IDDiagnostico, Fecha, Tratamiento) "
                                       "VALUES (?, 23, ?, '+')"),
                        {hembra, diaDb(*fecha)});
            grdDatos.column(c::EstimarPorPalpacion).setValue(-1);
        } else if (hoyDias < diasGestacionFinca()) {
            informar(QStringLiteral("Es posible que el animal haya abortado. Verificar."));
        }
        return;
    }
    if (*dias < 0) {
        rehusar(QStringLiteral("Los Días de Gestación no pueden ser negativos "));
        return;
    }
    if (!nuevo_.valido) grdDatos.column(c::DiasGestacion).setValue(*dias);
    if (!fecha) return;
    const QDate esperado = corv::basDatos::CalculaFechaParto(*fecha, qint32(corv::conv::roundHalfEven(*dias)));
    if (esperado.isValid() && esperado != corv::basDatos::fechaCero())
        grdDatos.column(c::FechaPartoEsperado).setValue(diaDb(esperado));
}
