// The health kinds: curative treatments ("Curativa"), mastitis tests ("Mastitis") and
// lameness scorings ("Cojeras") laid out for new rows; the cell check of the treatments and
// the mastitis quarters; and the treatment rows' recording login and supply issue.
#include "comun/CLoginInterno.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_tratamientos.h"
#include "comun/basFunciones_validacion.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_columnas.h"
#include "entry/frmDatos_p.h"
#include "herd/health/CCurativa.h"

using namespace corv::datos;
namespace col = corv::columnas;
namespace bf = corv::basFunciones;

namespace {

constexpr qint32 kSyncCojeras = 23, kSyncControlMastitis = 26, kSyncCurativa = 28;

const QString kNoAutorizado = QStringLiteral("No autorizado para ingresar datos de salida de kárdex.");

void rehusar(const QString& mensaje) {
    informar(mensaje);
    corv::g_bCancelarGrilla = true;
}

}  // namespace

// ---- Layouts -----------------------------------------------------------------------------------

void frmDatos::AlistarRejillaCurativa() {
    bNoRecargar = true;
    Pasos paso(QStringLiteral("AlistarRejillaCurativa"));
    namespace c = col::Curativa;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT Fecha, IDAnimal, IDDiagnostico, IDTratamiento, Valor, "
                                              "IDListaCuentasKardex, Tratamiento FROM Curativa WHERE IDAnimal IS NULL"));
        }))
        return;
    if (!paso(1, [&] { RegistrarEliminados(kSyncCurativa); })) return;
    const QDate hoy = QDate::currentDate();
    const Columna columnas[] = {
        {c::Fecha, nullptr, 1500, kTituloCentrado, kFormatoFecha},
        {c::IDAnimal, "ID Animal", 1500, kTituloCentrado | kIzquierda},
        {c::IDDiagnostico, "Diagnóstico", 1500, kTituloCentrado | kIzquierda, nullptr, 50},
        {c::IDTratamiento, "Tratamiento", 1500, kTituloCentrado | kIzquierda, nullptr, 100},
        {c::Valor, "Cantidad", 1500, kTituloCentrado | kIzquierda},
        {c::IDListaCuentasKardex, "Cuenta kardex", 1500, kTituloCentrado | kIzquierda},
        {c::Tratamiento, "Detalle", 1500, kTituloCentrado | kIzquierda},
    };
    for (const Columna& d : columnas) {
        if (!paso(2, [&] { Ajustar(grdDatos, d); })) return;
        if (d.posicion == c::IDDiagnostico &&
            !paso(2, [&] {
                CargarComboGeneral("ListaDiagnosticos", c::IDDiagnostico, "IDDiagnostico", "Descripcion", "Descripcion",
                                   hoy);
            }))
            return;
        if (d.posicion == c::IDTratamiento && !paso(2, [&] { bf::CargarGrillaPreventivas(grdDatos, c::IDTratamiento); }))
            return;
        if (d.posicion == c::IDListaCuentasKardex && !paso(2, [&] {
                bf::CargarComboGrilla(grdDatos, c::IDListaCuentasKardex, "ListaCuentasKardex", "IDListaCuentasKardex",
                                      "Descripcion", 2000, "1", "", QString(), 0, 3);
            }))
            return;
    }
}

void frmDatos::AlistarRejillaMastitis() {
    Pasos paso(QStringLiteral("AlistarRejillaMastitis"));
    namespace c = col::Mastitis;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca, QStringLiteral("SELECT Fecha, IDAnimal, Ade_Der, Det_Der, Det_Izq, Ade_Izq "
                                                               "FROM ControlMastitis WHERE IDAnimal IS NULL"));
            rsTablasClone = grdDatos.clone();
        }))
        return;
    if (!paso(1, [&] { RegistrarEliminados(kSyncControlMastitis); })) return;
    const Columna columnas[] = {
        {c::Fecha, nullptr, 1500, kTituloCentrado, kFormatoFecha},
        {c::IDAnimal, "ID Animal", 1500, kTituloCentrado | kIzquierda},
        {c::AdeDer, "Adelante Derecho", 1500, kTituloCentrado | kIzquierda},
        {c::DetDer, "Detrás Derecho", 1500, kTituloCentrado | kIzquierda},
        {c::DetIzq, "Detrás Izquierdo", 1500, kTituloCentrado | kIzquierda},
        {c::AdeIzq, "Adelante Izquierdo", 1500, kTituloCentrado | kIzquierda},
    };
    for (const Columna& d : columnas) {
        if (!paso(2, [&] { Ajustar(grdDatos, d); })) return;
        // An emptied quarter was not tested: it is stored empty.
        if (d.posicion >= c::AdeDer && !paso(2, [&] { grdDatos.column(d.posicion).setEmptyAsNull(true); })) return;
    }
    if (!paso(3, [&] {
            corv::grid::GridColumn& total = grdDatos.insertColumn(c::Suma, QStringLiteral("Total"));
            total.setWidth(1500);
            total.setHeadingAlignment(corv::grid::Align::Center);
            total.setVisible(true);
        }))
        return;
    paso(3, [&] { grdDatos.rebind(); });
}

void corv::datos::CalcularMastitis(const grid::GridCursor& fila, int col, QVariant& valor) {
    if (col != col::Mastitis::Suma) return;
    for (const char* cuarto : {"Ade_Der", "Det_Der", "Det_Izq", "Ade_Izq"}) {
        const QVariant v = fila.value(QString::fromLatin1(cuarto));
        if (vacio(v)) continue;
        valor = comoNumero(valor).value_or(0) + comoNumero(v).value_or(0);
    }
}

void frmDatos::AlistarRejillaCojeras() {
    Pasos paso(QStringLiteral("AlistarRejillaCojeras"));
    namespace c = col::Cojeras;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT Fecha, IDAnimal, PuntajeLocomocion, Atras_Der, Atras_Izq, "
                                              "Adelante_Der, Adelante_Izq, Tratamiento, Modificado, GuidCojera "
                                              "FROM Cojeras WHERE IDAnimal IS NULL"));
            rsTablasClone = grdDatos.clone();
        }))
        return;
    if (!paso(1, [&] { RegistrarEliminados(kSyncCojeras); })) return;
    const Columna columnas[] = {
        {c::Fecha, nullptr, 1500, kTituloCentrado, kFormatoFecha},
        {c::IDAnimal, "ID Animal", 1500, kTituloCentrado | kIzquierda},
        {c::PuntajeLocomocion, "Puntaje Loc.", 1500, kTituloCentrado | kCentrada},
        {c::AtrasDer, "Atrás Derecho", 1500, kTituloCentrado | kCentrada},
        {c::AtrasIzq, "Atrás Izquierdo", 1500, kTituloCentrado | kCentrada},
        {c::AdelanteDer, "Adelante Derecho", 1500, kTituloCentrado | kCentrada},
        {c::AdelanteIzq, "Adelante Izquierdo", 1500, kTituloCentrado | kCentrada},
        {c::Tratamiento, "Tratamiento", 1500, kTituloCentrado | kIzquierda},
        {c::Modificado, nullptr, -1, kOculta | kTituloCentrado},
        {c::GuidCojera, nullptr, -1, kOculta | kTituloCentrado},
    };
    for (const Columna& d : columnas) {
        if (!paso(2, [&] { Ajustar(grdDatos, d); })) return;
        // Every animal recorded, those gone included.
        if (d.posicion == c::IDAnimal && !paso(2, [&] {
                bf::CargarComboGrilla(grdDatos, c::IDAnimal, "Animales", "IDAnimal", "Nombre", 1500, "1", "Nombre",
                                      QString(), 0, 3);
            }))
            return;
        if (d.posicion >= c::AtrasDer && d.posicion <= c::AdelanteIzq &&
            !paso(2, [&] { grdDatos.column(d.posicion).setPresentation(corv::grid::Presentation::CheckBox); }))
            return;
    }
    paso(3, [&] { grdDatos.rebind(); });
}

// ---- The cell check ------------------------------------------------------------------------------

void frmDatos::ValidaSalud(int ColIndex) {
    corv::g_bCancelarGrilla = false;
    const QString clave = ClaveActual();
    const auto es = [&](const char* k) { return clave == QLatin1String(k); };
    const QVariant nuevo = nuevoValor();
    if (ColIndex == 0) {
        const auto f = comoFecha(nuevo);
        if (!f) return rehusar(QStringLiteral("Debe capturar una fecha válida. Formato de fecha yyyy/mm/dd"));
        if (*f > QDate::currentDate()) return rehusar(QStringLiteral("La fecha no puede ser mayor a hoy."));
        if (!nuevo_.valido) grdDatos.column(0).setValue(diaDb(*f));
        // The animals that may be treated or tested that day.
        if (es("Mastitis")) CargarComboIDhembra(1, "IDAnimal", "Nombre", "Nombre", *f);
        else CargarComboGeneral("Animales", 1, "IDAnimal", "Nombre", "Nombre", *f);
        return;
    }
    if (es("Mastitis") && ColIndex >= col::Mastitis::AdeDer && ColIndex <= col::Mastitis::AdeIzq) {
        // An empty quarter was not tested; a score is 0 to 10.
        const auto n = comoNumero(nuevo);
        if (!vacio(nuevo) && !n) {
            if (ColIndex == col::Mastitis::AdeIzq) {
                informar(QStringLiteral("No es numérico"));
                grdDatos.column(ColIndex).setValue(0);
                return;
            }
            return rehusar(ColIndex == col::Mastitis::AdeDer ? QStringLiteral("El resultado de la prueba debe ser numérico")
                                                             : QStringLiteral("No es numérico"));
        }
        if (n && (*n < 0 || *n > 10)) return rehusar(QStringLiteral("Debe capturar un valor entre 0 y 10."));
        double total = 0;
        for (int i = col::Mastitis::AdeDer; i <= col::Mastitis::AdeIzq; ++i) {
            const auto v = i == ColIndex ? n : comoNumero(grdDatos.column(i).value());
            total = corv::conv::roundHalfEven(total) + v.value_or(0);
        }
        grdDatos.column(col::Mastitis::Suma).setValue(total);
        return;
    }
    if ((es("Preventiva") && ColIndex == col::Preventiva::IDPreventiva) ||
        (es("Curativa") && ColIndex == col::Curativa::IDTratamiento))
        return TratamientoEscrito(ColIndex);
    if (es("Curativa") && ColIndex == col::Curativa::IDDiagnostico) {
        EntradaCatalogo(ColIndex, "ListaDiagnosticos", "IDDiagnostico", "Descripcion", std::nullopt);
        return;
    }
    if ((es("Preventiva") && ColIndex == col::Preventiva::Valor) || (es("Curativa") && ColIndex == col::Curativa::Valor)) {
        if (!comoNumero(nuevo)) rehusar(QStringLiteral("No es numérico"));
    }
}

// ---- The treatment rows ------------------------------------------------------------------------

bool frmDatos::ValidaCurativa() {
    namespace c = col::Curativa;
    if (!oLoginInterno) oLoginInterno = std::make_shared<corv::CLoginInterno>();
    if (!corv::basLoginInterno::ValidarLoginInterno(oLoginInterno)) {
        avisar(kNoAutorizado);
        return false;
    }
    const auto entero = [&](int i) { return qint32(comoNumero(grdDatos.column(i).value()).value_or(0)); };
    const auto fecha = comoFecha(grdDatos.column(c::Fecha).value());
    corv::CCurativa curativa;
    curativa.Fecha = fecha ? corv::conv::isoDate(*fecha) : QString();
    curativa.IDAnimal = entero(c::IDAnimal);
    curativa.IDDiagnostico = entero(c::IDDiagnostico);
    curativa.IDTratamiento = entero(c::IDTratamiento);
    curativa.Tratamiento = grdDatos.column(QStringLiteral("Tratamiento")).value().toString();
    if (!curativa.ValidarDatos()) {
        avisar(curativa.Error);
        return false;
    }
    // The treatment's supply leaves the stock; a refused issue is told, the row stands.
    QString error;
    if (!SalidaInsumo(curativa.IDTratamiento, curativa.Fecha, 2, comoNumero(grdDatos.column(c::Valor).value()).value_or(0),
                      entero(c::IDListaCuentasKardex), curativa.IDAnimal, error))
        corv::basFunciones::MostrarMensajeError(false, 0, error);
    return true;
}

void frmDatos::ValidarFilaPreventiva() {
    namespace c = col::Preventiva;
    if (!oLoginInterno) oLoginInterno = std::make_shared<corv::CLoginInterno>();
    if (!corv::basLoginInterno::ValidarLoginInterno(oLoginInterno)) {
        avisar(kNoAutorizado);
        corv::g_bCancelarGrilla = true;
        return;
    }
    const auto entero = [&](int i) { return qint32(comoNumero(grdDatos.column(i).value()).value_or(0)); };
    const auto fecha = comoFecha(grdDatos.column(c::Fecha).value());
    // A preventive treatment whose supply cannot leave the stock is not recorded.
    QString error;
    if (!SalidaInsumo(entero(c::IDPreventiva), fecha ? corv::conv::isoDate(*fecha) : QString(), 3,
                      comoNumero(grdDatos.column(c::Valor).value()).value_or(0), entero(c::IDListaCuentasKardex),
                      entero(c::IDAnimal), error)) {
        avisar(error);
        corv::g_bCancelarGrilla = true;
    }
}
