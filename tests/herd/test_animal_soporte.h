#pragma once
// A farm file open as the program's farm, with the animal record's shared state at its start,
// and the small row builders the tests of breeds, straws, deletion, family and names share.
#include <gtest/gtest.h>

#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "herd/GlobalesAnimal.h"
#include "support/farm_fixture.h"

namespace corv::test {

class AnimalCTest : public FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        g_estadoAnimal.reiniciar();
        g_iRol = 0;
        g_iPerfilAsociacion = 0;
        CParametrosVarios::NullInstancia();
    }
    void TearDown() override {
        CParametrosVarios::NullInstancia();
        g_dbFinca.reset();
        g_estadoAnimal.reiniciar();
        g_iRol = 0;
        g_iPerfilAsociacion = 0;
    }

    // A live animal (or a straw) with its parents.
    static void animal(db::Database& d, qint32 id, const QVariant& nombre, qint32 idPadre = 0, qint32 idMadre = 0,
                       bool pajilla = false) {
        d.exec(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre, IDPadre, IDMadre, EsPajilla, Presente, Vivo, "
                              "Modificado) VALUES (?, ?, ?, ?, ?, ?, ?, '2000-01-01 00:00:00')"),
               {id, nombre, idPadre, idMadre, pajilla, !pajilla, !pajilla});
    }
    void animal(qint32 id, const QVariant& nombre, qint32 idPadre = 0, qint32 idMadre = 0, bool pajilla = false) {
        animal(db(), id, nombre, idPadre, idMadre, pajilla);
    }
    void identificacion(qint32 id, const QVariant& nombre, const QVariant& orejera) {
        db().exec(QStringLiteral("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera, Modificado) "
                                 "VALUES (?, ?, ?, '2000-01-01 00:00:00')"),
                  {id, nombre, orejera});
    }
    QVariant valor(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p); }
    qint64 cuenta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }
};

}  // namespace corv::test
