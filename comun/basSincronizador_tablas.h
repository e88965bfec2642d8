#pragma once
// The synchronised tables: every table that takes part in the web synchronisation is
// named everywhere by its sync code (0 to 151). The catalogue is built into the program;
// nothing of it lives in the farm file.
#include <QString>
#include <QVariant>
#include <array>

namespace corv::basSincronizador {

struct TablaSincronizada {
    qint32 codigo;
    // The name of the table's state row (DatosCentralizacion) and of its deletion-log rows
    // (RegistroEliminado); shown in the synchronisation's messages.
    const char* nombre;
    // The farm-file table that holds the rows. It differs from the name for 89 (Potreros),
    // 150 and 151 (the LM tables), and in letter case for 124 and 126.
    const char* tablaLocal;
    const char* recurso;   // REST resource, lower case; unique per code
    const char* salvador;  // procedure that stores downloaded rows; nullptr: nothing stored
    bool salvarDosVeces;   // the dispatcher runs the saver twice over one download (animals)
};

inline constexpr int kNumeroTablas = 152;

// The whole catalogue, indexed by code.
const std::array<TablaSincronizada, kNumeroTablas>& CatalogoTablas();

// The entry of a code; nullptr outside 0 to 151.
const TablaSincronizada* BuscarTabla(qint32 codigo);

// The catalogue name of a code; "" for any other number, negative ones included.
QString ObtenerNombreTabla(qint32 codigo);

// The farm-file table that holds the rows of a code; "" outside the catalogue.
QString ObtenerTablaLocal(qint32 codigo);

// The table's resource URL: the base URL followed by its resource name. A value that is
// no code of the catalogue gives the base URL alone.
QString ObtenerRecursoTabla(const QVariant& codigo);

// The base URL that the last authentication chose (ends with "/rest/"); empty until the
// first attempt since the program started.
QString URLBase();
void EstablecerURLBase(const QString& url);

}  // namespace corv::basSincronizador
