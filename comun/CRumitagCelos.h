#pragma once
// Heat detections reported by the collars (RumitagCelos). This holds what the ribbon's
// battery indicator needs; loading and saving detections come with the device exchange
// subsystem.
#include <QtGlobal>

namespace corv {

class CRumitagCelos {
public:
    // The lowest transmitter battery level among the latest detection (highest
    // IDRumitagCelos) of every present bull that wears a transmitter (type 1); 240 when
    // no farm file is open or nothing qualifies.
    qint16 ObtenerNivelBateriaMasBajo();
};

}  // namespace corv
