// Deleting an animal with its whole history, and undoing an animal's exit.
#include <exception>
#include <functional>
#include <new>
#include <vector>

#include "comun/ControlErrores.h"
#include "comun/basFunciones_registros.h"
#include "herd/CAnimal.h"
#include "herd/CIdentificacion.h"
#include "herd/CTrazabilidad.h"
#include "herd/CPastoreo.h"
#include "platform/core/conv.h"

namespace corv {

namespace {

const QString kObjeto = QStringLiteral("CAnimal");

// One table of the animal's history: its sync code (the deletion log's table name), its
// GUID column and the rows that belong to the animal (one value: the animal's number,
// bound once per "?").
struct TablaAnimal {
    qint32 codigo;
    SqlFijo guid;
    SqlFijo condicion;
    int valores;
};

// Every table whose rows hang on the animal. Numbering gives the highest number plus 1000,
// so a number freed here can be handed out again: nothing of the deleted animal may stay
// behind for the new one to inherit. Tables added later that are keyed by the animal
// belong in this list too.
const std::vector<TablaAnimal>& tablasDelAnimal() {
    static const std::vector<TablaAnimal> tablas = {
        {5, "GuidAnimal", "IDAnimal = ?", 1},                     // Animales
        {7, "GuidAnimal", "IDAnimal = ?", 1},                     // AnimalAdicional
        {51, "GuidIdentificacion", "IDAnimal = ?", 1},            // Identificacion
        {104, "GuidPastoreo", "IDAnimal = ?", 1},                 // Pastoreo
        {16, "GuidCalorServicio", "IDAnimal = ?", 1},             // CaloresServicios
        {102, "GuidPalpacion", "IDAnimal = ?", 1},                // Palpaciones
        {25, "GuidControlLechero", "IDAnimal = ?", 1},            // ControlLechero
        {118, "GuidSecado", "IDAnimal = ?", 1},                   // Secado
        {103, "GuidParto", "IDAnimal = ?", 1},                    // Partos
        {52, "GuidInVitroFertilizacion", "IDDonadora = ?", 1},    // VitFIV
        {53, "GuidInVitroOPU", "IDDonadora = ?", 1},              // VitOPU
        {54, "GuidInVitroPalpacion", "IDAnimal = ?", 1},          // VitPalpaciones
        {56, "GuidInVitroSincronizacion", "IDAnimal = ?", 1},     // VitSincronizacion
        {146, "GuidTransferenciaEmbrion", "IDAnimal = ? OR IDMadreGenetica = ?", 2},  // TransferenciaEmbriones
        {147, "GuidTrazabilidad", "IDAnimal = ?", 1},             // Trazabilidad
        {8, "GuidAnimalEntrada", "IDAnimal = ?", 1},              // EntradaAnimales
        {13, "GuidAnimalSalida", "IDAnimal = ?", 1},              // SalidaAnimales
        {108, "GuidPesaje", "IDAnimal = ?", 1},                   // Pesajes
        {29, "GuidDestete", "IDAnimal = ?", 1},                   // Destetes
        {11, "GuidAnimalRaza", "IDAnimal = ?", 1},                // RazaAnimales
        {28, "GuidCurativa", "IDAnimal = ?", 1},                  // Curativa
        {111, "GuidPreventivaAplicada", "IDAnimal = ?", 1},       // PreventivaAplicada
        {0, "GuidAborto", "IDAnimal = ?", 1},                     // Abortos
        {24, "GuidCondicionCorporal", "IDAnimal = ?", 1},         // CondicionCorporal
        {14, "GuidAnimalValorizacion", "IDAnimal = ?", 1},        // AnimalValorizacion
        {49, "GuidGrupoAnimal", "IDAnimal = ?", 1},               // Grupos
        {21, "GuidRumitagGps", "IDAnimal = ?", 1},                // RumitagGps
        {22, "GuidRumitagImei", "IDAnimal = ?", 1},               // RumitagImei
        {26, "GuidControlMastitis", "IDAnimal = ?", 1},           // ControlMastitis
        {100, "GuidMedicionUltrasonido", "IDAnimal = ?", 1},      // MedicionUltrasonido
    };
    return tablas;
}

struct Fallo {
    int numero = 0;
    QString descripcion;
};

template <class F>
std::optional<Fallo> intentar(F&& f) {
    try {
        f();
        return std::nullopt;
    } catch (const Error& e) {
        return Fallo{e.numero(), e.descripcion()};
    } catch (const std::bad_alloc&) {
        return Fallo{7, QStringLiteral("Memoria insuficiente")};
    } catch (const std::exception& e) {
        return Fallo{nerr::InvalidCall, QString::fromUtf8(e.what())};
    }
}

// The steps of one procedure that must all stand or all go (each table's log and delete).
// A failing step rolls the whole transaction back before the controller is asked, so that
// its answer is given with nothing half done and the error log row it writes stays:
// retry runs the steps again, go on runs them again without the failing one, leave ends
// with nothing changed. `recuperar` answers the invalid-object failure (3420): true when
// the steps may run again on the same farm file.
bool ejecutarEnTransaccion(Procedimiento& p, db::Database& db, std::vector<std::function<void()>>& pasos,
                           const std::function<bool()>& recuperar) {
    std::vector<bool> omitido(pasos.size(), false);
    bool recuperado = false;
    for (;;) {
        std::optional<Fallo> fallo;
        std::size_t fallido = pasos.size();  // none: the transaction itself failed
        fallo = intentar([&] {
            db::Transaction t(db);
            for (std::size_t i = 0; i < pasos.size(); ++i) {
                if (omitido[i]) continue;
                fallido = i;
                pasos[i]();
            }
            fallido = pasos.size();
            t.commit();
        });
        if (!fallo) return true;
        if (fallo->numero == nerr::ObjectInvalid && !recuperado && recuperar()) {
            recuperado = true;
            continue;
        }
        p.paso = static_cast<qint16>(fallido + 1);
        const int r = ManejoErrores(fallo->numero, fallo->descripcion, p.nombre(), p.objeto(), p.paso, 0);
        if (r == kReintentar) continue;
        // Going on past a failure of the transaction itself leaves nothing to run.
        if (r == kContinuar && fallido < pasos.size()) {
            omitido[fallido] = true;
            continue;
        }
        return r == kContinuar;
    }
}

// Runs one statement of a procedure bound to `conexion`; on 3420 the object is created again
// (which binds it to the farm open now) and the statement runs again only when that is
// still `conexion`: a statement never runs on another farm file than the one passed.
template <class F>
bool paso(Procedimiento& p, CAnimal& a, const std::shared_ptr<db::Database>& conexion, F&& f) {
    return p.ejecutar([&] {
        try {
            f();
        } catch (const Error& e) {
            if (e.numero() != nerr::ObjectInvalid) throw;
            a.Inicializar();
            const bool mismo = a.BaseDeDatos() == conexion;
            a.setBaseDeDatos(conexion);
            if (!mismo || !conexion || !conexion->isOpen()) throw;
            f();
        }
    });
}

// The creation step after 3420, with the object kept on the farm file passed.
bool recuperarEn(CAnimal& a, const std::shared_ptr<db::Database>& conexion) {
    a.Inicializar();
    const bool mismo = a.BaseDeDatos() == conexion;
    a.setBaseDeDatos(conexion);
    return mismo && conexion && conexion->isOpen();
}

// One trailing dash goes; a value without one stays.
QString sinGuionFinal(const QString& texto) {
    return texto.endsWith(QLatin1Char('-')) ? texto.left(texto.size() - 1) : texto;
}

}  // namespace

bool CAnimal::BorraAnimal(qint32 pIdAnimal, std::shared_ptr<db::Database> pConexion) {
    Procedimiento p(QStringLiteral("BorraAnimal"), kObjeto);
    p.paso = 1;
    setBaseDeDatos(pConexion);
    if (!pConexion) {
        p.ejecutar([] { throw objetoNoEstablecido(); });
        return false;
    }
    // The history, the log rows and the calvings that name the animal as a calf all go in
    // one transaction: a half-deleted animal is never left behind.
    std::vector<std::function<void()>> pasos;
    for (const TablaAnimal& t : tablasDelAnimal()) {
        pasos.push_back([&, t] {
            db::Params valores;
            for (int i = 0; i < t.valores; ++i) valores.add(pIdAnimal);
            basFunciones::EliminarRegistrando(*pConexion, t.codigo, t.guid, t.condicion, valores);
        });
    }
    pasos.push_back([&] {
        pConexion->exec(QStringLiteral("UPDATE Partos SET IDCria = 0, Modificado = now() WHERE IDCria = ?"),
                        {pIdAnimal});
    });
    pasos.push_back([&] {
        pConexion->exec(QStringLiteral("UPDATE Partos SET IDCria2 = 0, Modificado = now() WHERE IDCria2 = ?"),
                        {pIdAnimal});
    });
    return ejecutarEnTransaccion(p, *pConexion, pasos, [&] { return recuperarEn(*this, pConexion); });
}

void CAnimal::RevivirAnimal(qint32 pIdAnimal, std::shared_ptr<db::Database> pConexion, const QDate& fechaSalida) {
    Procedimiento p(QStringLiteral("RevivirAnimal"), kObjeto);
    p.paso = 1;
    setBaseDeDatos(pConexion);
    if (!pConexion) {
        p.ejecutar([] { throw objetoNoEstablecido(); });
        return;
    }

    // The exit rows, each with its log row.
    p.paso = 2;
    if (!paso(p, *this, pConexion, [&] {
            if (fechaSalida.isValid())
                basFunciones::EliminarRegistrando(*pConexion, 13, "GuidAnimalSalida", "IDAnimal = ? AND date(Fecha) = ?",
                                                  {pIdAnimal, conv::isoDate(fechaSalida)});
            else
                basFunciones::EliminarRegistrando(*pConexion, 13, "GuidAnimalSalida", "IDAnimal = ?", {pIdAnimal});
        }))
        return;

    // Present again, one trailing dash off the name. The dash stays when another animal
    // already bears the plain name: names are unique, and the revival must not fail on it.
    p.paso = 3;
    if (!paso(p, *this, pConexion, [&] {
            pConexion->exec(
                QStringLiteral(
                    "UPDATE Animales SET Nombre = CASE WHEN substr(Nombre, -1) = '-' AND NOT EXISTS "
                    "(SELECT 1 FROM Animales o WHERE o.IDAnimal <> Animales.IDAnimal "
                    "AND o.Nombre = substr(Animales.Nombre, 1, length(Animales.Nombre) - 1)) "
                    "THEN substr(Nombre, 1, length(Nombre) - 1) ELSE Nombre END, "
                    "Fechadesalida = NULL, Motivosalida = 0, Presente = -1, Modificado = now() WHERE IDAnimal = ?"),
                {pIdAnimal});
        }))
        return;

    // The identification: one trailing dash off the ear tag and the name.
    p.paso = 4;
    CIdentificacion identificacion(pConexion);
    identificacion.Init(pIdAnimal);
    setNombreFamiliar(identificacion.Orejera);
    p.paso = 5;
    if (!NombreFamiliar().isEmpty() && NombreFamiliar().contains(QLatin1Char('-'))) {
        setNombreFamiliar(sinGuionFinal(NombreFamiliar()));
        identificacion.Orejera = NombreFamiliar();
        identificacion.Guardar();
    }
    p.paso = 6;
    setNombreAnimal(identificacion.Nombre);
    if (!NombreAnimal().isEmpty() && NombreAnimal().contains(QLatin1Char('-'))) {
        setNombreAnimal(sinGuionFinal(NombreAnimal()));
        identificacion.Nombre = NombreAnimal();
        identificacion.Guardar();
    }

    // The last paddock stay and the last farm change, on the same farm file.
    p.paso = 7;
    CPastoreo pastoreo(pConexion);
    pastoreo.RevivirPastoreo(pIdAnimal);
    p.paso = 8;
    CTrazabilidad trazabilidad(pConexion);
    trazabilidad.DeshacerUltimaTrazabilidad(pIdAnimal);
}

}  // namespace corv
