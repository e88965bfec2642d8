#pragma once
// Working state of the full save of an animal and its companion steps (entry, exit,
// weaning, calving placeholder). Internal to CAnimal_guardar.cpp and CAnimal_filas.cpp.
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

#include "comun/ControlErrores.h"
#include "herd/CAnimal.h"
#include "platform/db/database.h"

namespace corv::guardado {

// What one statement of the save came to.
enum class Paso {
    Hecho,    // it ran
    Omitido,  // it failed and the controller said go on
    Salir,    // it failed and the controller said leave
};

// One run of GrabarAnimal.
struct Grabacion {
    explicit Grabacion(CAnimal& a) : animal(a), proc(QStringLiteral("GrabarAnimal"), QStringLiteral("CAnimal")) {}

    CAnimal& animal;
    Procedimiento proc;
    // The animal's row as read back before the comparisons, with the identification's
    // ear tag (NombreFamiliar), certificate (IdentCertificadoADN) and national number
    // (NumeroSiniigaIdentificacion). None when the number has no row.
    std::optional<db::Row> fila;
    bool bCambio = false;
    bool bSalidaMovida = false;
    // False once any statement failed; it never turns True again.
    bool resultado = true;

    // A stored value; without a row it fails as "no current record" (passed over silently
    // by the controller, which then skips the statement that needed it).
    const QVariant& guardado(const char* columna) const {
        if (!fila) throw Error(nerr::NoCurrentRow, QStringLiteral("No hay ningún registro activo."));
        return fila->value(QString::fromLatin1(columna));
    }

    // Runs one statement under the controller; any failure makes the save's result False.
    template <class F>
    Paso paso(F&& f) {
        bool hecho = false;
        const bool seguir = proc.ejecutar([&] {
            try {
                f();
                hecho = true;
            } catch (...) {
                resultado = false;
                throw;
            }
        });
        if (!seguir) return Paso::Salir;
        return hecho ? Paso::Hecho : Paso::Omitido;
    }
};

// Stored values read the way the comparisons need them.
QString textoDe(const QVariant& v);              // NULL ""; numbers in plain form
QString isoDe(const QVariant& v);                // the same as "yyyy-MM-dd", "" for none
double numeroDe(const QVariant& v, double siNulo);  // NULL or "" give siNulo

// Companion steps. Each returns false when the save must leave (controller's answer 3).
bool pasoEntrada(Grabacion& g);         // entry row
bool pasoMotivoSalida(Grabacion& g);    // exit reason
bool pasoDestete(Grabacion& g);         // weaning, after the weaning comparison differed
bool pasoFechaSalida(Grabacion& g);     // exit date, after the exit-date comparison differed
bool pasoBanderasSalida(Grabacion& g);  // program-wide exit flags
bool pasoPartoInicial(Grabacion& g);    // calving placeholder of a female
bool pasoSalidaFinal(Grabacion& g);     // final exit step, after the breed composition

}  // namespace corv::guardado
