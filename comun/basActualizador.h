#pragma once
// The farm-file upgrade's services that the common services and the farm commands use
// now: the build number written into a farm file and the copy of a table from the
// template. The upgrade's table work lies here too (comun/actualizador/), since the copy
// of a table serves the common services; its driver and steps are the shell's
// (app/actualizador/).
#include <QString>
#include <memory>

#include "platform/db/database.h"

namespace corv::basActualizador {

// The template pFinca.bkp, opened plain and read-only while an upgrade runs; empty otherwise.
extern std::shared_ptr<db::Database> g_dbPlantilla;

// The program's build number: the revision of the project's version.
int RevisionPrograma();

// Writes the build number as the Valor of the ParametrosVarios row "ConstruccionBase" of
// the open farm (edits the row, or adds it). Failures go to the error controller.
void RegistrarNumeroVersion();

// Copies a table of the template pFinca.bkp (its columns, indexes and rows) into the open
// farm file when the farm file lacks it or holds it empty; a farm table with rows is never
// replaced. A name that begins with "~" is skipped; a table the template lacks is passed
// over. Other failures go to the error controller. Defined with the upgrade's table work
// (comun/actualizador/nivelacion.cpp).
void fnCopiarTablas(const QString& tabla);

}  // namespace corv::basActualizador
