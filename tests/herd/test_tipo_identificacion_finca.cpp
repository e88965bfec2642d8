// The farm-wide identification pass that every new calf runs: names follow the kinds the
// farm saved, and only the rows that change are written (and so synchronised).
#include <gtest/gtest.h>

#include "herd/basIdentificaciones.h"
#include "test_animal_soporte.h"

using namespace corv;

namespace {

class TipoIdentificacionFincaTest : public test::AnimalCTest {};

TEST_F(TipoIdentificacionFincaTest, NamesFollowTheKindsAndRowsInLineAreNotWritten) {
    const QString kViejo = QStringLiteral("2000-01-01 00:00:00");
    db().exec("INSERT INTO TipoIdentificacion (IDTipoIdentificacion, NombreTipoIdentificacion) VALUES (50, 'Orejera')");
    db().exec("INSERT INTO TipoIdentificacion (IDTipoIdentificacion, NombreTipoIdentificacion) VALUES (51, 'Transponder')");
    db().exec("UPDATE ParametrosVarios SET Valor = '50' WHERE Nombre = 'TipoIdentificacion'");
    db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'IdentificacionAlterna'");
    db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('IdentificacionAlterna', '51')");
    // Lola is in line; Mora's ear tag changed; Zafiro's differs from her name by case only.
    animal(1, "Lola");
    animal(2, "Mora");
    animal(3, "Zafiro");
    identificacion(1, "Lola", "Lola");
    identificacion(2, "Mora", "M-2");
    identificacion(3, "Zafiro", "zafiro");
    db().exec("UPDATE Identificacion SET Transponder = 'T' || IDAnimal");
    db().exec("UPDATE Animales SET NombreAlterno = 'T' || IDAnimal WHERE IDAnimal <> 3");
    db().exec("UPDATE Identificacion SET Modificado = ?", {kViejo});

    identificaciones::GrabarTipoIdentificacionDBFinca(db());

    struct Caso {
        int id;
        QString nombre, alterno;
        bool escrito;
    } casos[] = {
        {1, "Lola", "T1", false},
        {2, "M-2", "T2", true},
        {3, "zafiro", "T3", true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.id);
        auto f = db().firstRow("SELECT Nombre, NombreAlterno, Modificado FROM Animales WHERE IDAnimal = ?", {k.id});
        ASSERT_TRUE(f);
        EXPECT_EQ(f->value("Nombre").toString(), k.nombre);
        EXPECT_EQ(f->value("NombreAlterno").toString(), k.alterno);
        EXPECT_EQ(f->value("Modificado").toString() != kViejo, k.escrito);
    }
    // The identifications already holding their kinds are not written either.
    EXPECT_EQ(cuenta("SELECT count(*) FROM Identificacion WHERE Modificado <> ?", {kViejo}), 0);
}

}  // namespace
