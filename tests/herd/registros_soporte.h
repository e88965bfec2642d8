#pragma once
// A farm file for the event records: open as the program's farm (g_dbFinca), with helpers
// that write the history rows a case needs in one line each. The program-wide record
// objects are dropped before and after every test.
#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include "comun/Globales.h"
#include "herd/GlobalesAnimal.h"
#include "herd/RegistrosCompartidos.h"
#include "support/farm_fixture.h"

namespace corv::test {

class RegistrosTest : public FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        g_estadoAnimal.reiniciar();
    }
    void TearDown() override {
        g_estadoAnimal.reiniciar();
        g_iRol = 0;
        g_dbFinca.reset();
    }

    static QString texto(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
    static QString iso(const QDate& d) { return d.toString(Qt::ISODate); }
    static QDate hoy(int dias = 0) { return QDate::currentDate().addDays(dias); }

    qint64 cuenta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }

    void animal(qint32 id, const QString& nombre, bool hembra = true, const QDate& nacimiento = QDate(2018, 1, 1)) {
        db().exec(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Presente, FechaIngresoGranja) "
                                 "VALUES (?, ?, ?, ?, -1, ?)"),
                  {id, nombre, hembra, iso(nacimiento), iso(nacimiento)});
    }
    void parto(qint32 madre, qint32 numero, const QDate& fecha) {
        db().exec(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDObservacion) VALUES (?, ?, ?, 1)"),
                  {madre, numero, fecha.isValid() ? QVariant(iso(fecha)) : QVariant()});
    }
    void servicio(qint32 hembra, const QDate& fecha, qint32 toro = 5, bool transferencia = false) {
        db().exec(QStringLiteral("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro, EsTransferencia) "
                                 "VALUES (?, ?, -1, ?, ?)"),
                  {hembra, iso(fecha), toro, transferencia});
    }
    void celo(qint32 hembra, const QDate& fecha) {
        db().exec(QStringLiteral("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro) VALUES (?, ?, 0, 0)"),
                  {hembra, iso(fecha)});
    }
    void palpacion(qint32 hembra, const QDate& fecha, int dias, const QDate& partoEsperado = QDate()) {
        db().exec(QStringLiteral("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, FechaPartoEsperado) "
                                 "VALUES (?, ?, ?, ?)"),
                  {hembra, iso(fecha), dias, partoEsperado.isValid() ? QVariant(iso(partoEsperado)) : QVariant()});
    }
    void parametro(const QString& nombre, const QString& valor) {
        db().exec(QStringLiteral("DELETE FROM ParametrosVarios WHERE Nombre = ?"), {nombre});
        db().exec(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)"), {nombre, valor});
    }
};

}  // namespace corv::test
