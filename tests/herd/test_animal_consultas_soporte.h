#pragma once
// Fixture of the animal queries, category and validation suites: a fresh farm file open as
// the program's farm, and row writers that take real dates.
#include <gtest/gtest.h>

#include <QDate>
#include <QVariant>

#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "herd/CAnimal.h"
#include "herd/GlobalesAnimal.h"
#include "support/farm_fixture.h"

namespace corv::test {

class AnimalDTest : public FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        g_estadoAnimal.reiniciar();
        g_bFichaModificada = true;
    }
    void TearDown() override {
        g_dbFinca.reset();
        g_estadoAnimal.reiniciar();
        g_bFichaModificada = false;
    }

    static QDate hoy() { return QDate::currentDate(); }

    // An animal row; a null date stores NULL.
    void animal(qint32 id, const QString& nombre, bool hembra, const QDate& nacimiento,
                const QVariant& salida = {}) {
        db().exec(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre, Sexo, EsPajilla, Nacimiento, Presente, "
                                 "Fechadesalida) VALUES (?, ?, ?, 0, ?, ?, ?)"),
                  {id, nombre, hembra, nacimiento.isValid() ? QVariant(nacimiento) : QVariant(),
                   !salida.isValid(), salida});
    }
    void set(qint32 id, const QString& columna, const QVariant& valor) {
        db().exec(QStringLiteral("UPDATE Animales SET %1 = ? WHERE IDAnimal = ?")
                      .arg(db::Database::quoteIdentifier(columna)),
                  {valor, id});
    }
    void parto(qint32 id, qint32 numero, const QVariant& fecha, qint32 cria = 0) {
        db().exec(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria) VALUES (?, ?, ?, ?)"),
                  {id, numero, fecha, cria});
    }
    void palpacion(qint32 id, const QVariant& fecha, const QVariant& dias) {
        db().exec(QStringLiteral("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (?, ?, ?)"),
                  {id, fecha, dias});
    }
    void pesaje(qint32 id, const QVariant& fecha, double peso) {
        db().exec(QStringLiteral("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, ?, ?)"), {id, fecha, peso});
    }
    // The object as a search would hand it over: number and sex.
    static CAnimal objeto(qint32 id, bool hembra) {
        CAnimal a;
        a.setIDAnimal(id);
        a.setSexo(hembra);
        return a;
    }
    static QString dma(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
};

}  // namespace corv::test
