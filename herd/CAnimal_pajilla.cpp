// Semen straws: a bull's straw is a row of Animales marked EsPajilla, never present and
// never alive, so that services and the semen inventory name the bull by a number.
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/CAnimal.h"
#include "herd/GlobalesAnimal.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

namespace corv {

namespace {

const QString kObjeto = QStringLiteral("CAnimal");

bool perfilAsociacion() { return g_iPerfilAsociacion >= 1 && g_iPerfilAsociacion <= 4; }

// A parent's registration number follows the child's copy only when that copy says something
// new: an empty copy never wipes the parent's number.
void grabarRegistroPadre(db::Database& db, qint32 idPadre, const QString& numero) {
    if (numero.trimmed().isEmpty()) return;
    db.exec(QStringLiteral("UPDATE Animales SET NumAsoc = ?, Modificado = now() "
                           "WHERE IDAnimal = ? AND (NumAsoc IS NULL OR NumAsoc <> ? COLLATE BINARY)"),
            {numero, idPadre, numero});
}

}  // namespace

bool CAnimal::GrabarPajilla() {
    Procedimiento p(QStringLiteral("GrabarPajilla"), kObjeto);

    // 1. The number: an animal of the same name (or registration number) lends its own.
    p.paso = 1;
    const bool numerado = IDAnimal() == -1;
    if (numerado) {
        const qint32 numero = perfilAsociacion() ? BuscarConsecutivoAnimalAsociacion() : BuscarConsecutivoAnimal();
        if (numero <= 0) {
            // No name, or the numbering failed (already reported): a straw numbered 0 could
            // never be told from "no bull".
            if (NombreAnimal().trimmed().isEmpty())
                ui::msgBox(QStringLiteral("Debe capturar el nombre de la pajilla para continuar"),
                           ui::vbOKOnly + ui::vbInformation);
            return false;
        }
        setIDAnimal(numero);
    }

    // A straw may only take over a row that is itself a straw: never a live animal's.
    if (!EsNuevoAnimal()) {
        p.paso = 2;
        QVariant esPajilla;
        bool hayFila = false;
        bool leido = false;
        // Unless the row is known to be a straw, nothing is written over it.
        if (!p.ejecutar([&] {
                const auto fila = base().firstRow(QStringLiteral("SELECT EsPajilla FROM Animales WHERE IDAnimal = ?"),
                                                  {IDAnimal()});
                hayFila = fila.has_value();
                if (fila) esPajilla = fila->value(QStringLiteral("EsPajilla"));
                leido = true;
            }) ||
            !leido) {
            if (numerado) setIDAnimal(-1);
            return false;
        }
        if (hayFila && !(esPajilla.isValid() && esPajilla.toLongLong() != 0)) {
            ui::msgBox(QStringLiteral("Ya existe un animal llamado \"%1\" que no es una pajilla. "
                                      "Escriba otro nombre para la pajilla.")
                           .arg(NombreAnimal()),
                       ui::vbOKOnly + ui::vbExclamation);
            if (numerado) setIDAnimal(-1);
            return false;
        }
        // A fresh object matched to a stored straw keeps that straw's data it did not set.
        if (numerado && hayFila && !CompletarConFilaGuardada()) return false;
    }

    const qint32 id = IDAnimal();

    // 2. The row of a new straw.
    if (EsNuevoAnimal()) {
        p.paso = 3;
        if (!p.ejecutar([&] {
                const QVariant ingreso = conv::dateToDb(FechaIngresoSistema());
                base().exec(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre, Presente, Vivo, Nacimiento, "
                                           "IngresoSistema, FechaIngresoGranja, Sexo, EsPajilla, Rep) "
                                           "VALUES (?, ?, 0, 0, ?, ?, ?, 0, -1, -1)"),
                            {id, NombreAnimal(), ingreso, ingreso, ingreso});
            }))
            return false;
    }

    // 3. The straw's data.
    p.paso = 4;
    if (!p.ejecutar([&] {
            QStringList campos;
            db::Params valores;
            auto poner = [&](const char* columna, const QVariant& valor) {
                campos << QString::fromLatin1(columna) + QStringLiteral(" = ?");
                valores.add(valor);
            };
            campos << QStringLiteral("Presente = 0");
            poner("Nombre", NombreAnimal().trimmed().isEmpty() ? QString::number(id) : NombreAnimal());
            poner("NumAsoc", NumeroRegistro());
            poner("NombreAlterno", NombreAlternoAnimal());
            poner("Sexo", Sexo());
            poner("EsPajilla", EsPajilla());
            poner("Nacimiento", conv::dateToDb(FechaNacimiento()));
            poner("IngresoSistema", conv::dateToDb(FechaIngresoSistema()));
            if (FechaDestete().isValid()) poner("FechaDestete", conv::dateToDb(FechaDestete()));
            poner("Color", Color());
            if (IDPadre() != -1) poner("IDPadre", IDPadre());
            poner("NumAsocPadre", NumeroAsociacionPadre());
            if (IDMadre() != -1) poner("IDMadre", IDMadre());
            poner("NumAsocMadre", NumeroAsociacionMadre());
            poner("Puntaje", Puntaje().trimmed().isEmpty() ? 0.0 : conv::val(Puntaje()));
            poner("Rep", EsReproductor());
            poner("FechaIngresoGranja", conv::dateToDb(FechaIngresoGranja()));
            poner("Motivodeingreso", idMotivoIngreso() == -1 ? 0 : idMotivoIngreso());
            if (FechaSalidaGranja().isValid()) poner("Fechadesalida", conv::dateToDb(FechaSalidaGranja()));
            if (IDMotivoSalida() != -1) poner("Motivosalida", IDMotivoSalida());
            if (EsCastrado() && FechaCastrado().isValid()) poner("FechaCastracion", conv::dateToDb(FechaCastrado()));
            poner("Comentarios", Comentarios());
            campos << QStringLiteral("Modificado = now()");
            valores.add(id);
            base().exec(QStringLiteral("UPDATE Animales SET ") + campos.join(QStringLiteral(", ")) +
                            QStringLiteral(" WHERE IDAnimal = ?"),
                        valores);
        }))
        return false;

    // 4-5. The parents' registration numbers.
    if (IDPadre() != -1) {
        p.paso = 5;
        if (!p.ejecutar([&] { grabarRegistroPadre(base(), IDPadre(), NumeroAsociacionPadre()); })) return false;
    }
    if (IDMadre() != -1) {
        p.paso = 6;
        if (!p.ejecutar([&] { grabarRegistroPadre(base(), IDMadre(), NumeroAsociacionMadre()); })) return false;
    }

    // 6-7. The breed composition: the one left pending (by the breed dialog), else the
    // object's own when it validates.
    p.paso = 7;
    if (g_estadoAnimal.razaPendiente.vacia()) GenerarRaza();
    if (!g_estadoAnimal.razaPendiente.vacia()) {
        if (!p.ejecutar([&] { GrabarRazaPendiente(base(), g_estadoAnimal.razaPendiente, id); })) return false;
        g_estadoAnimal.razaPendiente.vaciar();
    }
    return true;
}

}  // namespace corv
