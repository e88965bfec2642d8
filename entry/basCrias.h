#pragma once
// The animal record of a calf that a birth row of the data-entry window creates: its row
// with the farm's breeder and birth place, its dam (or the genetic parents of an embryo
// transfer), its sire from the dam's last service within the gestation window, the service
// and calving types, its identification, its calving-0 row (a female), its stay in paddock
// 1, its entry by birth and its breed composition. It writes inside the caller's
// transaction (the birth row's) and throws corv::Error, so a failure refuses the row whole.
#include <QDate>
#include <QString>
#include <QVariant>

#include "platform/db/database.h"

namespace corv::crias {

// The farm's country, department and municipality as keys of the place tables (a country
// stored as "Colombia (CO)" is looked up as "Colombia"); NULL from the first not found on.
struct LugarFinca {
    QVariant pais, departamento, municipio;
};
LugarFinca LugarNacimientoFinca(db::Database& db);

// The sire of a calf born on that day to that dam: the bull of her newest service before
// the birth minus (gestation - 15) days; none (-1) for no such service or one 560 days old
// or older. A service more than 15 days before the expected one asks whether its bull is
// the sire. The gestation is the parameter DiasGestacion (280 when not a number).
qint32 BuscarPadre(db::Database& db, qint32 madre, const QDate& nacimiento);

// The service type a sire gives: 2 a semen straw, 1 an animal present, 4 otherwise (also
// for a number without an Animales row).
qint16 TipoServicioDePadre(db::Database& db, qint32 padre);

struct Cria {
    QString nombre;
    qint16 sexo = 0;  // -1 female, 0 male
    QDate nacimiento;
    qint32 madre = 0;   // the female that calved (the recipient after a transfer)
    qint32 padre = 0;   // proposed; the search replaces it for a birth
    qint16 motivoEntrada = 1;
    QVariant tipoParto;
    // The last calf of the birth row: the recipient's transfer rows go after it, so that
    // twins of a transfer both take its parents.
    bool ultima = true;
};

// Creates the calf and returns its number. Leaves the calf's breed text in g_sRazaAnimal
// and, when none can be derived, says so.
qint32 CrearFichaAnimal(db::Database& db, const Cria& cria);

}  // namespace corv::crias
