#include "herd/health/basPartos.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/RegistrosCompartidos.h"
#include "herd/events/CParto.h"
#include "herd/events/RegistroEvento.h"
#include "herd/health/CAborto.h"
#include "herd/health/CCurativa.h"

namespace corv::basPartos {

namespace {
const QString kModulo = QStringLiteral("basPartos");
constexpr qint32 kObsAborto = 4;
constexpr qint32 kObsMomificado = 5;
constexpr qint32 kObsMortinato = 6;
constexpr qint32 kObsSinCria = 7;
constexpr qint32 kTipoSinCria = 7;
constexpr qint32 kDiagnosticoReabsorcion = 23;
constexpr qint16 kEdadReabsorcion = 150;
constexpr qint32 kHallazgoReabsorcion = 44;
const QString kSinCria = QStringLiteral("-1");

// The reabsorption of a lost pregnancy: the curative row and the empty palpation. The
// palpation is written as what it is, not checked as a new diagnosis: the loss it records
// is the very thing the palpation checks would refuse it for.
QString registrarReabsorcion(const CParto& parto) {
    QString m;
    if (!compartidos::curativa().IngresarCurativa(kDiagnosticoReabsorcion, parto.Fecha, parto.IDAnimal)) {
        registro::agregar(m, QStringLiteral("Error ingresando reabsorción embrionaria."));
        return m;
    }
    Procedimiento p(QStringLiteral("GuardarPartoConEventos"), kModulo);
    p.paso = 2;
    const QVariant dia = registro::diaDb(parto.Fecha);
    const bool ok = p.ejecutar([&] {
        db::Database& db = BaseFinca();
        db::Transaction t(db);
        if (db.scalar(QStringLiteral("SELECT 1 FROM Palpaciones WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                      {parto.IDAnimal, dia})
                .isNull())
            db.exec(QStringLiteral("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, EstimarPorPalpacion, "
                                   "IDHallazgoUtero, Modificado, Creado) VALUES (?, ?, 0, ?, ?, now(), now())"),
                    {parto.IDAnimal, dia, true, kHallazgoReabsorcion});
        else
            db.exec(QStringLiteral("UPDATE Palpaciones SET DiasGestacion = 0, EstimarPorPalpacion = ?, "
                                   "FechaPartoEsperado = NULL, Modificado = now() WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                    {true, parto.IDAnimal, dia});
        t.commit();
    });
    if (!ok) registro::agregar(m, QStringLiteral("Error ingresando palpación en reabsorción embrionaria."));
    return m;
}

}  // namespace

QString ProcesarParto(CParto& oParto, const QString& observacion) {
    Procedimiento p(QStringLiteral("ProcesarParto"), kModulo);
    p.paso = 1;
    QString resultado;
    p.ejecutar([&] {
        // Only an abortion is judged by the foetus's age, and only an age that is known:
        // a cow with neither palpation nor service has calved normally as far as we know.
        oParto.RegistrarReabsorcionEmbrionaria = false;
        if (oParto.IDObservacion == kObsAborto && oParto.IDAnimal > 0) {
            const qint16 edad = compartidos::aborto().ObtenerEdadFeto(oParto.IDAnimal, oParto.Fecha);
            oParto.RegistrarReabsorcionEmbrionaria = edad > 0 && edad < kEdadReabsorcion;
        }
        if (oParto.NumParto == 0)
            oParto.NumParto = oParto.BuscarUltimoNumeroParto(oParto.IDAnimal, registro::dia(oParto.Fecha)) + 1;
        // A calving without calves is saved as one: observation 7, no names, no sexes.
        if (oParto.NombreCria1 == kSinCria || oParto.NombreCria2 == kSinCria ||
            (oParto.NombreCria1.isEmpty() && oParto.NombreCria2.isEmpty() && oParto.IDObservacion != kObsAborto)) {
            oParto.IdTipoParto = kTipoSinCria;
            oParto.IDObservacion = kObsSinCria;
            oParto.NombreCria1.clear();
            oParto.NombreCria2.clear();
            oParto.SexoCria1 = false;
            oParto.SexoCria2 = false;
        }
        if (!oParto.ValidarDatos().isEmpty()) return;
        resultado = GuardarPartoConEventos(oParto, observacion);
    });
    return resultado;
}

QString GuardarPartoConEventos(CParto& oParto, const QString& observacion) {
    Procedimiento p(QStringLiteral("GuardarPartoConEventos"), kModulo);
    p.paso = 1;
    QString resultado;
    p.ejecutar([&] {
        // A lost pregnancy found before the save is recorded as such, not refused.
        if (oParto.RegistrarReabsorcionEmbrionaria) {
            resultado = registrarReabsorcion(oParto);
            return;
        }
        if (!oParto.GuardarMaquinaOrdeno(false, true)) {
            registro::agregar(resultado, oParto.Error);
            return;
        }
        if (oParto.RegistrarReabsorcionEmbrionaria) {
            resultado = registrarReabsorcion(oParto);
        } else if (oParto.IDObservacion == kObsAborto) {
            CAborto& aborto = compartidos::nuevoAborto();
            aborto.Fecha = oParto.Fecha;
            aborto.IDAnimal = oParto.IDAnimal;
            aborto.Observaciones = observacion;
            aborto.Sexo = oParto.SexoCria1;
            if (!aborto.Guardar()) {
                registro::agregar(resultado, QStringLiteral("Error ingresando aborto") + aborto.Error);
                return;
            }
            if (!compartidos::curativa().IngresarCurativaPorTipoParto(oParto.IDObservacion, oParto.Fecha, oParto.IDAnimal))
                registro::agregar(resultado, QStringLiteral("Error ingresando curativa aborto."));
        } else if (oParto.IDObservacion == kObsMomificado || oParto.IDObservacion == kObsMortinato) {
            if (!compartidos::curativa().IngresarCurativaPorTipoParto(oParto.IDObservacion, oParto.Fecha, oParto.IDAnimal))
                registro::agregar(resultado, QStringLiteral("Error ingresando curativa."));
        }
    });
    return resultado;
}

}  // namespace corv::basPartos
