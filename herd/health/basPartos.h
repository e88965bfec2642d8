#pragma once
// Calvings and abortions that arrive from the milking machine: the record is completed
// (number, no-calf calving, reabsorption) and saved with the events its observation
// implies: the abortion, the automatic curative row, or a real embryonic reabsorption
// (curative 23 and an empty palpation). No state of its own.
#include <QString>

namespace corv {

class CParto;

namespace basPartos {

// Completes the calving (changed in place) and, when its fields are valid, saves it with
// its events. "" when done or skipped (fields not valid); else the messages, one a line.
QString ProcesarParto(CParto& oParto, const QString& observacion);
// Saves the calving and the events its observation implies; "" on success.
QString GuardarPartoConEventos(CParto& oParto, const QString& observacion);

}  // namespace basPartos
}  // namespace corv
