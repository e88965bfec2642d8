#pragma once
// GPS positions reported by the collars (RumitagGps). This holds what the ribbon's battery
// indicator needs; loading and saving positions come with the device exchange subsystem.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace corv {

class CRumitagGps {
public:
    // The lowest battery level among the latest position (highest IDRumitagGps) of every
    // present animal that wears a GPS device (type 3 or 5); 100 when no farm file is open
    // or nothing qualifies.
    qint16 ObtenerNivelBateriaMasBajo();
};

namespace detail {
// Shared by the collar classes: runs the statement on the open farm and returns the
// smallest value of `columna`, each taken as a whole number (halves to the even
// neighbour), NULLs left out; nullopt when no row has one. Throws corv::Error.
std::optional<qint16> nivelMasBajo(const QString& sql, const QString& columna);
}  // namespace detail

}  // namespace corv
