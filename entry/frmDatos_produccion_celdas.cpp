// The cell check of the production kinds: weighings, body condition, weaning, drying off,
// milk recordings, first milkings and ultrasound measures. It writes no table: it refuses,
// asks about an unusual value, rounds a condition score to its quarter, and fills the
// weighing's days and daily gain.
#include <cmath>

#include "comun/Globales.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_columnas.h"
#include "entry/frmDatos_p.h"

using namespace corv::datos;
namespace col = corv::columnas;

namespace {

void rehusar(const QString& mensaje) {
    informar(mensaje);
    corv::g_bCancelarGrilla = true;
}
void rehusarSinIcono(const QString& mensaje) {
    avisar(mensaje);
    corv::g_bCancelarGrilla = true;
}

// A body-condition score at its nearest quarter, a score halfway between two going up.
double alCuarto(double v) {
    if (std::fmod(v, 0.25) == 0) return v;
    const double entero = std::floor(v);
    const double h = corv::conv::roundHalfAway((v - entero) * 100);
    const double q = h / 25;
    const double qEntero = std::floor(q);
    return entero + (q - qEntero < 0.5 ? qEntero : qEntero + 1) * 0.25;
}

}  // namespace

void frmDatos::ValidaProduccion(int ColIndex) {
    corv::g_bCancelarGrilla = false;
    const QString clave = ClaveActual();
    const auto es = [&](const char* k) { return clave == QLatin1String(k); };
    // A value typed into a list is refused: only the list's choice is taken.
    if (grdDatos.column(ColIndex).valueList().isDropDown()) {
        rehusar(QStringLiteral("Debe seleccionar un registro de la lista desplegable."));
        return;
    }
    const QVariant nuevo = nuevoValor();
    const auto numero = comoNumero(nuevo);
    // The number typed, as the grid stores it, back into a column that holds text.
    const auto guardarNumero = [&](double n) {
        if (!nuevo_.valido || nuevo.typeId() == QMetaType::QString) grdDatos.column(ColIndex).setValue(n);
    };

    if (ColIndex == 0) {
        const auto f = comoFecha(nuevo);
        if (!f) return rehusar(QStringLiteral("No es fecha"));
        if (*f > QDate::currentDate()) return rehusar(QStringLiteral("La fecha no puede ser mayor a hoy."));
        if (!nuevo_.valido) grdDatos.column(0).setValue(diaDb(*f));
        // The animals of the day: for the first row typed, or for every date of the kinds
        // whose females depend on the date.
        const bool primeraFila = grdDatos.row() < 1;
        if ((es("Peso") || es("CondicionCorporal") || es("Destetes")) && primeraFila)
            CargarComboGeneral("Animales", 1, "IDAnimal", "Nombre", "Nombre", *f);
        else if (es("Ordeno") && primeraFila)
            CargarComboIDhembra(1, "IDAnimal", "Nombre", "Nombre", *f);
        else if (es("Leche") || es("Secado") || es("MedicionUltrasonido"))
            CargarComboIDhembra(1, "IDAnimal", "Nombre", "Nombre", *f);
        return;
    }
    const QVariant animal = grdDatos.column(1).value();
    const auto fecha = comoFecha(grdDatos.column(0).value());

    if (es("Leche") && ColIndex == col::Leche::Litros) {
        if (!numero) return rehusar(QStringLiteral("No es numérico"));
        if (*numero > 60) {
            if (!preguntar(QStringLiteral("Se obtuvieron mas de 60 litros en el control. Es correcto?")))
                return void(corv::g_bCancelarGrilla = true);
        } else if (*numero <= 0) {
            return rehusar(QStringLiteral("La cantidad de leche debe ser mayor a 0."));
        }
        guardarNumero(*numero);
        if (vacio(animal) || !fecha) return;
        const auto previo = corv::BaseFinca().firstRow(
            QStringLiteral("SELECT Fecha, Litros FROM ControlLechero WHERE IDAnimal = ? AND date(Fecha) < date(?) "
                           "ORDER BY date(Fecha) DESC LIMIT 1"),
            {animal, diaDb(*fecha)});
        if (!previo) return;
        const double litros = comoNumero(previo->value(QStringLiteral("Litros"))).value_or(0);
        if (*numero > litros * 1.5 &&
            !preguntar(QStringLiteral("El último Control fue de ") + corv::conv::numberToText(litros) +
                       QStringLiteral(" Litros, el ") +
                       corv::conv::formatDate(corv::conv::dateFromDb(previo->value(QStringLiteral("Fecha")), false),
                                              QStringLiteral("Medium date")) +
                       QStringLiteral(" y se incrementó en más del 50%, es correcto?")))
            corv::g_bCancelarGrilla = true;
        return;
    }
    if (es("Peso") && ColIndex == col::Peso::Peso) {
        if (!numero) return rehusar(QStringLiteral("Debe capturar un dato numérico"));
        guardarNumero(*numero);
        if (vacio(animal) || !fecha) return;
        const auto previo = corv::BaseFinca().firstRow(
            QStringLiteral("SELECT Fecha, Peso FROM Pesajes WHERE IDAnimal = ? AND Peso > 0 AND date(Fecha) < date(?) "
                           "ORDER BY date(Fecha) DESC LIMIT 1"),
            {animal, diaDb(*fecha)});
        // The first weighing of an animal is not compared with anything here.
        if (!previo) return;
        if (*numero <= 0) return rehusar(QStringLiteral("El peso debe ser mayor a 0"));
        const QDate antes = corv::conv::dateFromDb(previo->value(QStringLiteral("Fecha")), false);
        const double pesoAntes = comoNumero(previo->value(QStringLiteral("Peso"))).value_or(0);
        const qint64 dias = antes.daysTo(*fecha);
        const double ganancia = (*numero - pesoAntes) / double(dias);
        if (ganancia > 1.5 &&
            !preguntar(QStringLiteral("El último pesaje fue de ") + corv::conv::numberToText(pesoAntes) +
                       QStringLiteral(" Kgr, el ") + corv::conv::formatDate(antes, QStringLiteral("Medium date")) +
                       QStringLiteral(" y la gananacia de peso fue superior a 1.5, es correcto?"))) {
            corv::g_bCancelarGrilla = true;
            return;
        }
        grdDatos.column(col::Peso::DiasUltimoPesaje).setValue(dias);
        grdDatos.column(col::Peso::GananciaDiaria).setValue(corv::conv::format(ganancia, QStringLiteral("#.###")));
        return;
    }
    if (es("CondicionCorporal") && ColIndex == col::CondicionCorporal::Condicion) {
        if (!numero) return rehusar(QStringLiteral("No es numérico"));
        if (*numero < 1 || *numero > 5) return rehusar(QStringLiteral("La Condición Corporal debe ser un valor entre 1 y 5."));
        grdDatos.column(ColIndex).setValue(alCuarto(*numero));
        grdDatos.refresh();
        return;
    }
    if (es("Secado") && ColIndex == col::Secado::UltimaProduccion) {
        if (!numero) return rehusarSinIcono(QStringLiteral("El valor de la última producción debe ser numérico"));
        guardarNumero(*numero);
        return;
    }
    if (es("Secado") && ColIndex == col::Secado::CondicionCorporal) {
        if (!numero) return rehusar(QStringLiteral("Debe capturar un dato numérico"));
        if (*numero < 0 || *numero > 5) return rehusar(QStringLiteral("La Condición Corporal debe ser un valor entre 0 y 5."));
        grdDatos.column(ColIndex).setValue(alCuarto(*numero));
        return;
    }
    if (es("Destetes") && ColIndex == col::Destetes::CondicionMadre) {
        if (!numero) return rehusarSinIcono(QStringLiteral("El valor del dato debe ser numérico"));
        if (*numero < 0 || *numero > 5) return rehusarSinIcono(QStringLiteral("Condición corporal no válida."));
        guardarNumero(*numero);
        return;
    }
    if (es("Destetes") && ColIndex == col::Destetes::ProduccionMadre) {
        if (!numero) return rehusarSinIcono(QStringLiteral("El valor del dato debe ser numérico"));
        if (*numero < 0) return rehusarSinIcono(QStringLiteral("Producción de leche no válida."));
        guardarNumero(*numero);
        return;
    }
    if (es("Leche") && ColIndex == col::Leche::DuracionOrdeno) {
        if (!numero) return rehusarSinIcono(QStringLiteral("El valor del dato debe ser numérico"));
        if (*numero <= 0) return rehusarSinIcono(QStringLiteral("La duración del ordeño debe ser mayor a cero."));
        return;
    }
    if (es("Leche") && ColIndex == col::Leche::CantidadComida) {
        if (!numero) return rehusarSinIcono(QStringLiteral("El valor del dato debe ser numérico"));
        if (*numero <= 0) return rehusarSinIcono(QStringLiteral("La cantidad de comida debe ser mayor a cero."));
        return;
    }
}
