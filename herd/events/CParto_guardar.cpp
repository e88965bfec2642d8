// Saving a calving: the sire from the mother's services, each named calf created with its
// breed, birth weighing, entry and grazing in paddock 1 and (a female) her row numbered 0,
// then the calving row. One transaction holds them all: when any part fails, nothing of
// the save stays, and the object's calf ids go back to what they were.
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/CAnimalEntrada.h"
#include "herd/CRazaAnimal.h"
#include "herd/RegistrosCompartidos.h"
#include "herd/events/CParto.h"
#include "herd/events/CPesaje.h"
#include "herd/events/RegistroEvento.h"
#include "platform/core/conv.h"

namespace corv {

namespace {
const QString kClase = QStringLiteral("CParto");
constexpr qint32 kObsGemelos = 2;
constexpr qint32 kObsAborto = 4;
constexpr qint32 kObsSinCria = 7;
constexpr qint32 kPotreroInicial = 1;
constexpr qint32 kDiasServicioFertil = 295;
constexpr qint32 kMotivoNacimiento = 1;
}  // namespace

bool CParto::GuardarMaquinaOrdeno(bool bolOmitirErrorRepetido, bool pValidar) {
    if (RegistrarReabsorcionEmbrionaria) {
        Error = QStringLiteral("Se debe registrar una reabsorción embrionaria\r\n");
        return false;
    }
    return Guardar(bolOmitirErrorRepetido, pValidar);
}

bool CParto::Guardar(bool bolOmitirErrorRepetido, bool pValidar) {
    if (pValidar) {
        Error = ValidarParto(bolOmitirErrorRepetido);
        if (!Error.isEmpty()) return false;
    }
    Procedimiento p(QStringLiteral("Guardar"), kClase);
    p.paso = 1;
    const qint32 cria1 = IdCria1;
    const qint32 cria2 = IDCria2;
    std::optional<db::Transaction> t;
    if (!p.ejecutar([&] { t.emplace(BaseFinca()); })) return false;
    bool reabsorcion = false;
    if (!guardarDentro(reabsorcion) || !p.ejecutar([&] { t->commit(); })) {
        // The transaction rolls back: calves made by this save are gone, so are their ids.
        IdCria1 = cria1;
        IDCria2 = cria2;
        return false;
    }
    return true;
}

bool CParto::guardarDentro(bool& reabsorcion) {
    reabsorcion = RegistrarReabsorcionEmbrionaria;
    // A reabsorption has no calves and no calving row: its caller records the reabsorption.
    if (reabsorcion) return true;
    bool resultado = true;
    if (IDObservacion != kObsAborto) {
        const qint32 padre = BuscarPadre(IDAnimal, Fecha);
        if (IDObservacion != kObsSinCria) {
            if (!NombreCria1.isEmpty() && IdCria1 == 0)
                IdCria1 = CreaFichaAnimal(NombreCria1, SexoCria1, pesoCria1_, Fecha, IDAnimal, padre);
            if (IdCria1 == 0) {
                registro::agregar(Error, QStringLiteral("No se pudo crear la cría ") + NombreCria1 + QStringLiteral("."));
                resultado = false;
            }
            if (IDObservacion == kObsGemelos) {
                Error += ValidarNombreCria(NombreCria2, IDCria2, NombreMadre, 2, NumParto);
                if (!NombreCria2.isEmpty() && IDCria2 == 0)
                    IDCria2 = CreaFichaAnimal(NombreCria2, SexoCria2, pesoCria2_, Fecha, IDAnimal, padre);
                if (IDCria2 == 0) {
                    registro::agregar(Error,
                                      QStringLiteral("No se pudo crear la cría ") + NombreCria2 + QStringLiteral("."));
                    resultado = false;
                }
            }
        }
    }
    if (!resultado) return false;

    Procedimiento p(QStringLiteral("Guardar"), kClase);
    p.paso = 1;
    const QVariant dia = registro::diaDb(Fecha);
    if (!p.ejecutar([&] {
            db::Database& db = BaseFinca();
            if (!db.scalar(QStringLiteral("SELECT 1 FROM Partos WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                           {IDAnimal, dia})
                     .isNull())
                return;
            db.exec(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto, IDObservacion, IDTipoParto, Fecha, IDCria, "
                                   "Sexo, Peso, IDCria2, SexoCria2, PesoCria2, Modificado, Creado) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, now(), now())"),
                    {IDAnimal, NumParto, IDObservacion, IdTipoParto, dia, IdCria1, SexoCria1, pesoCria1_, IDCria2,
                     SexoCria2, pesoCria2_});
        }))
        return false;
    GuardarDirecto();
    return true;
}

void CParto::GuardarDirecto() {
    Procedimiento p(QStringLiteral("GuardarDirecto"), kClase);
    p.paso = 1;
    p.ejecutar([&] {
        BaseFinca().exec(QStringLiteral("UPDATE Partos SET IDParto = ?, IDObservacion = ?, IDTipoParto = ?, IDCria = ?, "
                                        "Sexo = ?, Peso = ?, IDCria2 = ?, SexoCria2 = ?, PesoCria2 = ?, Modificado = now() "
                                        "WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                         {NumParto, IDObservacion, IdTipoParto, IdCria1, SexoCria1, pesoCria1_, IDCria2, SexoCria2,
                          pesoCria2_, IDAnimal, registro::diaDb(Fecha)});
    });
}

void CParto::ActualizarModificado(const QDateTime& sFechaHoraInicial) {
    Procedimiento p(QStringLiteral("ActualizarModificado"), kClase);
    p.paso = 1;
    p.ejecutar([&] {
        BaseFinca().exec(QStringLiteral("UPDATE Partos SET Modificado = now() WHERE Creado >= ?"),
                         {conv::dateTimeToDb(sFechaHoraInicial)});
    });
}

void CParto::DefinirTransferenciaEmbriones(qint32 pIdMadre, const QDate& pFechaUltimoParto) {
    Procedimiento p(QStringLiteral("DefinirTransferenciaEmbriones"), kClase);
    p.paso = 1;
    p.ejecutar([&] {
        const QVariant v = BaseFinca().scalar(
            QStringLiteral("SELECT IDCria FROM TransferenciaEmbriones WHERE IDAnimal = ? AND "
                           "(? IS NULL OR date(Fecha) >= date(?)) ORDER BY date(Fecha) DESC LIMIT 1"),
            {pIdMadre, registro::diaDb(pFechaUltimoParto), registro::diaDb(pFechaUltimoParto)});
        if (v.isValid()) IdCria1 = conv::toInt(v);
    });
}

qint32 CParto::BuscarPadre(qint32 idMadre, const QString& fecha) {
    Procedimiento p(QStringLiteral("BuscarPadre"), kClase);
    p.paso = 0;
    const QDate parto = registro::dia(fecha);
    qint32 padre = 0;
    p.ejecutar(
        [&] {
            const auto servicio = BaseFinca().firstRow(
                QStringLiteral("SELECT IDToro, Fecha FROM CaloresServicios WHERE IDAnimal = ? AND IFNULL(EsServicio, 0) <> 0 "
                               "AND date(Fecha) < date(?) AND date(Fecha) > date(?) ORDER BY date(Fecha) DESC LIMIT 1"),
                {idMadre, registro::diaDb(parto), registro::diaDb(parto.addDays(-kDiasServicioFertil))});
            if (!servicio) return;
            // A calving between that service and this one means the service led to that one.
            const bool partoEnMedio =
                !BaseFinca()
                     .scalar(QStringLiteral("SELECT 1 FROM Partos WHERE IDAnimal = ? AND date(Fecha) > date(?) AND "
                                            "date(Fecha) < date(?) LIMIT 1"),
                             {idMadre, servicio->value(QStringLiteral("Fecha")), registro::diaDb(parto)})
                     .isNull();
            const QVariant toro = servicio->value(QStringLiteral("IDToro"));
            if (!partoEnMedio && toro.isValid()) padre = conv::toInt(toro);
        },
        {nerr::ProviderFailure});
    return padre;
}

qint32 CParto::CreaFichaAnimal(const QString& nombre, bool sexo, double peso, const QString& fecha, qint32 idMadre,
                               qint32 idPadre) {
    Procedimiento p(QStringLiteral("CreaFichaAnimal"), kClase);
    p.paso = 1;
    const qint32 id = CreaCria(nombre, sexo, fecha, idMadre, idPadre);
    if (id == 0) return 0;
    p.paso = 2;
    if (idPadre != 0 && !p.ejecutar([&] { compartidos::raza().RegistraRaza(id, idPadre, idMadre); })) return id;
    p.paso = 3;
    if (peso != 0 && !p.ejecutar([&] { compartidos::pesaje().RegistraPesaje(id, fecha, peso); })) return id;
    p.paso = 4;
    if (!p.ejecutar([&] {
            // A calf enters by birth: nothing of another animal's entry goes with it.
            CAnimalEntrada& entrada = compartidos::entrada();
            entrada.IDMotivoEntrada = kMotivoNacimiento;
            entrada.Origen.clear();
            entrada.GuiaMovilizacion.clear();
            entrada.RegistraEntrada(id, fecha, kPotreroInicial);
        }))
        return id;
    p.paso = 5;
    if (sexo) CreaParto0(id);
    return id;
}

qint32 CParto::CreaCria(const QString& nombre, bool sexo, const QString& fecha, qint32 idMadre, qint32 idPadre) {
    if (nombre.trimmed().isEmpty()) return 0;
    Procedimiento p(QStringLiteral("CreaCria"), kClase);
    p.paso = 0;
    qint32 id = 0;
    p.ejecutar(
        [&] {
            db::Database& db = BaseFinca();
            QString nombreFinal = nombre;
            if (!db.scalar(QStringLiteral("SELECT 1 FROM Animales WHERE Nombre = ? LIMIT 1"), {nombre}).isNull()) {
                nombreFinal = nombre + QStringLiteral("++");
                registro::agregar(Error, QStringLiteral("Identificacion repetida. El animal ") + nombre +
                                             QStringLiteral(" se creó con el nombre ") + nombreFinal);
            }
            const QVariant dia = registro::diaDb(fecha);
            db.exec(QStringLiteral("INSERT INTO Animales (Nombre, Sexo, Nacimiento, IDMadre, IDPadre, IngresoSistema, "
                                   "FechaIngresoGranja, Presente, Motivodeingreso) VALUES (?, ?, ?, ?, ?, today(), ?, ?, ?)"),
                    {nombreFinal, sexo, dia, idMadre, idPadre != 0 ? QVariant(idPadre) : QVariant(), dia, true,
                     kMotivoNacimiento});
            id = static_cast<qint32>(db.lastInsertId());
        },
        {nerr::ProviderFailure, nerr::DuplicateKey});
    return id;
}

void CParto::CreaParto0(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("CreaParto0"), kClase);
    p.paso = 0;
    p.ejecutar([&] { BaseFinca().exec(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto) VALUES (?, 0)"), {idAnimal}); },
               {nerr::ProviderFailure});
}

}  // namespace corv
