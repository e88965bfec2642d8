#pragma once
// What the comparison and the levelling share inside the upgrade's table work.
#include <QString>
#include <memory>

#include "comun/ControlErrores.h"
#include "platform/db/database.h"

namespace corv::basActualizador::tablas {

inline const QString kObjeto = QStringLiteral("basActualizador");

// How one statement ended under the error controller.
enum class Resultado { Hecho, Siguio, Salio };

template <class F>
Resultado correr(Procedimiento& p, F&& f, std::initializer_list<int> omitir = {}) {
    bool hecho = false;
    const bool sigue = p.ejecutar([&] {
        f();
        hecho = true;
    }, omitir);
    if (hecho) return Resultado::Hecho;
    return sigue ? Resultado::Siguio : Resultado::Salio;
}

// The template: the upgrade's g_dbPlantilla, or the program folder's pFinca.bkp opened
// read-only for as long as the caller holds it.
std::shared_ptr<db::Database> plantilla();

// The farm table's own spelling of a name (compared without letter case); empty when none.
QString nombreEnFinca(db::Database& finca, const QString& tabla);
qint32 contarFilas(db::Database& db, const QString& tabla);

// Notes why a step did not complete, for UltimoFalloComparacion().
void anotarFallo(const QString& texto);

// Rebuilds the farm table `tablaFinca` as the template's `tabla`, keeping every row;
// leaves the rows in "_bkp" + tabla when they cannot all go back. False when not done.
bool reconstruir(Procedimiento& p, db::Database& finca, db::Database& plantilla, const QString& tabla,
                 const QString& tablaFinca);
// Adds to the farm table the template rows that no farm row matches by `campos`
// (one key field, or match fields joined by ","); catalogues write every column.
bool insertarFilasPlantilla(Procedimiento& p, db::Database& finca, db::Database& plantilla, const QString& tabla,
                            const QString& campos, bool catalogo);
// The template's table with its rows and indexes, for a farm table missing or empty.
bool copiarTabla(Procedimiento& p, db::Database& finca, db::Database& plantilla, const QString& tabla);

}  // namespace corv::basActualizador::tablas
