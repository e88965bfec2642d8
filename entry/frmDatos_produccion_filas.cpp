// The rows of the production kinds: a weighing's checks (a weight, an animal on the farm
// that day), a milk recording's litres, a calf weaned once; and what accepted rows write of
// the cow: the first control of the calving that opens her lactation, her production and
// condition at drying off, and at her calf's weaning her condition, production and drying
// off. With the reactions to a calf chosen for weaning and an animal chosen for weighing.
#include "comun/Globales.h"
#include "comun/basFunciones_tratamientos.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_columnas.h"
#include "entry/frmDatos_p.h"
#include "herd/CAnimal.h"

using namespace corv::datos;
namespace col = corv::columnas;

namespace {

void rehusar(const QString& mensaje) {
    informar(mensaje);
    corv::g_bCancelarGrilla = true;
}

bool rolDeSocio(int rol) { return rol == 7 || rol == 9 || rol == 13 || rol == 15; }

// The cow's milk recording of the day: the day's row updated, else a new one.
void produccionDelDia(const QVariant& vaca, const QDate& dia, double litros, const QVariant& diasLactancia) {
    corv::db::Database& db = corv::BaseFinca();
    const QVariant fila = db.scalar(QStringLiteral("SELECT rowid FROM ControlLechero WHERE IDAnimal = ? "
                                                   "AND date(Fecha) = date(?) ORDER BY rowid LIMIT 1"),
                                    {vaca, diaDb(dia)});
    if (fila.isValid())
        db.exec(QStringLiteral("UPDATE ControlLechero SET Litros = ?, DiasLactancia = ?, Modificado = now() WHERE rowid = ?"),
                {litros, diasLactancia, fila});
    else
        db.exec(QStringLiteral("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, DiasLactancia) VALUES (?, ?, ?, ?)"),
                {vaca, diaDb(dia), litros, diasLactancia});
}

// The cow's condition of the day: updated when she has one that day (or left as it is when
// asked), else inserted.
void condicionDelDia(const QVariant& vaca, const QDate& dia, double condicion, bool actualizar) {
    corv::db::Database& db = corv::BaseFinca();
    const QVariant fila = db.scalar(QStringLiteral("SELECT rowid FROM CondicionCorporal WHERE IDAnimal = ? "
                                                   "AND date(Fecha) = date(?) ORDER BY rowid LIMIT 1"),
                                    {vaca, diaDb(dia)});
    if (fila.isValid()) {
        if (actualizar)
            db.exec(QStringLiteral("UPDATE CondicionCorporal SET Condicion = ?, Modificado = now() WHERE rowid = ?"),
                    {condicion, fila});
        return;
    }
    db.exec(QStringLiteral("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (?, ?, ?)"),
            {vaca, diaDb(dia), condicion});
}

}  // namespace

void frmDatos::ValidarFilaProduccion(const QString& clave, bool escribir) {
    const auto es = [&](const char* k) { return clave == QLatin1String(k); };
    corv::db::Database& db = corv::BaseFinca();
    const auto fecha = comoFecha(grdDatos.column(0).value());
    const QVariant animal = grdDatos.column(1).value();

    if (!escribir && es("Peso")) {
        // The weight read once, as the grid stores it.
        const QVariant peso = grdDatos.column(col::Peso::Peso).value();
        if (vacio(peso)) return rehusar(QStringLiteral("Debe capturar el peso para continuar."));
        if (comoNumero(peso).value_or(0) <= 0) return rehusar(QStringLiteral("El valor en kilos debe ser mayor que cero."));
        if (rolDeSocio(corv::g_iRol) && !vacio(animal)) {
            corv::CAnimal buscador;
            const auto registrado = buscador.BuscarAnimal(corv::conv::toInt(animal), false);
            if (registrado && !registrado->sFechaRegistro().isEmpty() &&
                corv::basFunciones::ValidarDatoAnterioRegistro(grdDatos, 0, registrado->FechaRegistro()))
                corv::g_bCancelarGrilla = true;  // the rest of the checks still run
        }
        if (!fecha) return;
        // The animal was on the farm that day: entered by then, not gone before.
        const QVariant entrada = db.scalar(QStringLiteral("SELECT MAX(date(Fecha)) FROM EntradaAnimales WHERE IDAnimal = ? "
                                                          "AND date(Fecha) <= date(?)"),
                                           {animal, diaDb(*fecha)});
        if (vacio(entrada)) return rehusar(QStringLiteral("El animal no habia ingresado en la fecha especificada."));
        const QDate salida = corv::conv::dateFromDb(
            db.scalar(QStringLiteral("SELECT MIN(date(Fecha)) FROM SalidaAnimales WHERE IDAnimal = ? "
                                     "AND date(Fecha) >= date(?)"),
                      {animal, entrada}),
            false);
        if (salida.isValid() && salida < *fecha) rehusar(QStringLiteral("El animal no estaba en la fecha especificada."));
        return;
    }
    if (!escribir && es("Leche")) {
        if (comoNumero(grdDatos.column(col::Leche::Litros).value()).value_or(0) <= 0)
            rehusar(QStringLiteral("La cantidad de leche debe ser mayor a 0."));
        return;
    }
    if (!escribir && es("Destetes")) {
        if (vacio(animal)) return rehusar(QStringLiteral("Falta el nombre del animal."));
        if (!db.scalar(QStringLiteral("SELECT 1 FROM Destetes WHERE IDAnimal = ? LIMIT 1"), {animal}).isNull())
            rehusar(QStringLiteral("Este animal ya tiene registrado un destete."));
        return;
    }
    if (!escribir || !fecha || vacio(animal)) return;

    if (es("Ordeno")) {
        grdDatos.column(col::Ordeno::EsPrimero).setValue(-1);
        // The first control belongs to the calving that opens this lactation only.
        const QVariant parto = db.scalar(QStringLiteral("SELECT rowid FROM Partos WHERE IDAnimal = ? AND IDParto > 0 "
                                                        "AND Fecha IS NOT NULL AND date(Fecha) <= date(?) "
                                                        "ORDER BY date(Fecha) DESC LIMIT 1"),
                                         {animal, diaDb(*fecha)});
        if (parto.isValid())
            db.exec(QStringLiteral("UPDATE Partos SET FechaPrimerControl = ?, Modificado = now() WHERE rowid = ? "
                                   "AND FechaPrimerControl IS NULL"),
                    {diaDb(*fecha), parto});
        return;
    }
    if (es("Secado")) {
        if (const auto litros = comoNumero(grdDatos.column(col::Secado::UltimaProduccion).value()))
            produccionDelDia(animal, *fecha, *litros, grdDatos.column(col::Secado::DiasLactancia).value());
        if (const auto condicion = comoNumero(grdDatos.column(col::Secado::CondicionCorporal).value()))
            condicionDelDia(animal, *fecha, *condicion, true);
        return;
    }
    if (es("Destetes")) {
        // The mother's, on the weaning day: what she already has that day is kept.
        const QVariant madre = grdDatos.column(col::Destetes::IDMadre).value();
        if (comoNumero(madre).value_or(0) <= 0) return;
        if (const auto condicion = comoNumero(grdDatos.column(col::Destetes::CondicionMadre).value()))
            condicionDelDia(madre, *fecha, *condicion, false);
        if (const auto litros = comoNumero(grdDatos.column(col::Destetes::ProduccionMadre).value());
            litros && db.scalar(QStringLiteral("SELECT 1 FROM ControlLechero WHERE IDAnimal = ? AND date(Fecha) = date(?) "
                                               "LIMIT 1"),
                                {madre, diaDb(*fecha)})
                          .isNull())
            db.exec(QStringLiteral("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros) VALUES (?, ?, ?)"),
                    {madre, diaDb(*fecha), *litros});
        // Dried off with her calf's weaning, once a day.
        if (comoNumero(grdDatos.column(col::Destetes::SecarMadre).value()).value_or(0) == 1 &&
            db.scalar(QStringLiteral("SELECT 1 FROM Secado WHERE IDAnimal = ? AND date(Fecha) = date(?) LIMIT 1"),
                      {madre, diaDb(*fecha)})
                .isNull())
            db.exec(QStringLiteral("INSERT INTO Secado (IDAnimal, Fecha, DiasLactancia) VALUES (?, ?, 0)"),
                    {madre, diaDb(*fecha)});
    }
}

// ---- A calf chosen for weaning, an animal chosen for weighing ---------------------------------

void frmDatos::ReaccionDestetes(int col) {
    namespace c = col::Destetes;
    if (col == c::IDAnimal) {
        const auto cria = corv::BaseFinca().firstRow(QStringLiteral("SELECT IDMadre FROM Animales WHERE IDAnimal = ?"),
                                                     {grdDatos.column(c::IDAnimal).value()});
        const QVariant madre = cria ? cria->value(QStringLiteral("IDMadre")) : QVariant();
        for (int i : {c::CondicionMadre, c::ProduccionMadre}) grdDatos.column(i).setLocked(true);
        if (vacio(madre)) {
            grdDatos.column(c::SecarMadre).setLocked(true);
            grdDatos.column(c::IDMadre).setValue(0);
        } else if (comoNumero(madre).value_or(0) == 0) {
            grdDatos.column(c::SecarMadre).setLocked(true);
            grdDatos.column(c::IDMadre).setValue(QString());
        } else {
            // A known mother may be dried off with her calf's weaning.
            grdDatos.column(c::SecarMadre).setLocked(false);
            grdDatos.column(c::SecarMadre).setValue(0);
            grdDatos.column(c::IDMadre).setValue(madre);
        }
        return;
    }
    if (col != c::SecarMadre) return;
    const bool secar = comoNumero(grdDatos.column(c::SecarMadre).value()).value_or(0) != 0;
    for (int i : {c::CondicionMadre, c::ProduccionMadre}) {
        if (!secar) grdDatos.column(i).setValue(QString());
        grdDatos.column(i).setLocked(!secar);
    }
}

void frmDatos::ReaccionPeso(int col) {
    if (col != col::Peso::IDAnimal) return;
    const auto fecha = comoFecha(grdDatos.column(col::Peso::Fecha).value());
    // Without a date there is no day to compare with: the date's own check comes later.
    if (!fecha) return;
    if (!corv::BaseFinca()
             .scalar(QStringLiteral("SELECT 1 FROM Pesajes WHERE IDAnimal = ? AND date(Fecha) = date(?) LIMIT 1"),
                     {grdDatos.column(col::Peso::IDAnimal).value(), diaDb(*fecha)})
             .isNull()) {
        corv::ui::msgBox(QStringLiteral("Ya existe un pesaje para el animal en la fecha seleccionada"),
                         corv::ui::vbOKOnly | corv::ui::vbCritical);
        corv::g_bCancelarGrilla = true;
    }
}
