#pragma once
// What the animal card's files share: its name for the error controller, the reading of
// its boxes and the roles it singles out.
#include <QDate>
#include <QLineEdit>
#include <QString>
#include <cmath>
#include <optional>

#include "comun/Globales.h"
#include "platform/core/conv.h"

namespace corv::ficha {

inline const QString kObjeto = QStringLiteral("frmAnimal");
inline const QString kFormatoFecha = QStringLiteral("dd-MMM-yyyy");

// The leading number of a text, as the card's boxes are read (0 for none): "12abc" is 12.
inline qint32 NumeroDeTexto(const QString& texto) {
    const double v = conv::val(texto.trimmed());
    if (!std::isfinite(v) || v > 2147483647.0 || v < -2147483648.0) return 0;
    return static_cast<qint32>(conv::roundHalfEven(v));
}

// A typed or shown date of the card's text boxes; nullopt when the text is no date.
inline std::optional<QDate> FechaDeTexto(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    return conv::parseDate(t);
}
inline QString TextoFecha(const QDate& d) { return d.isValid() ? conv::formatDate(d, kFormatoFecha) : QString(); }
// A box's date as stored ('yyyy-MM-dd'), "" when empty or no date.
inline QString IsoDeTexto(const QString& texto) {
    const auto d = FechaDeTexto(texto);
    return d ? conv::isoDate(*d) : QString();
}

inline int twipsAPixeles(int twips) { return twips / 15; }

// Entering a box: a date later than 1 January 1980 shows in the short form, then the
// whole text is selected.
inline void SeleccionarTextoFecha(QLineEdit* t) {
    if (const auto d = FechaDeTexto(t->text()); d && *d > QDate(1980, 1, 1)) {
        const QString corta = conv::formatDate(*d, QStringLiteral("Short date"));
        if (corta != t->text()) t->setText(corta);
    }
    t->selectAll();
}

// ---- Profiles and roles --------------------------------------------------------------------
// Profiles: 1 Hereford, 2 Limousin, 3 Brangus, 4 Angus, 5 research corporation. Roles:
// member farms 7 (Hereford), 9 (Limousin), 13 (Brangus), 15 (Angus); technicians 8, 10
// (Limousin), 12 (Brangus), 16; 14 the Limousin administration; 17 the research corporation.
inline constexpr int kPerfilHereford = 1;
inline constexpr int kPerfilLimousin = 2;
inline constexpr int kPerfilBrangus = 3;
inline constexpr int kPerfilAngus = 4;
inline bool RolSocio(int rol) { return rol == 7 || rol == 9 || rol == 13 || rol == 15; }
inline bool RolTecnicoLMBN(int rol) { return rol == 10 || rol == 12; }
inline bool RolAsociacion(int rol) { return (rol >= 7 && rol <= 10) || (rol >= 12 && rol <= 17); }
inline bool RolSocioLimousin(int rol) { return rol == 9; }

}  // namespace corv::ficha
