#pragma once
// A farm with installations, animals and their stays, and the farm window loaded on it.
//
//   0 "Todos los potreros" (root)          1001 "Zona Socio" (a member's ranch, top level)
//     1 "Potrero Uno"                      1002 "Zafra" (top level; its number is a technician's)
//     2 "Potrero Dos"
//     3 "Viejo" (inactive)
//     1234 "Lejano"
//       5 "Corral Lejano"
//
// Animals and stays: 10 Lola in 1 since 2024-01-01; 11 Mora in 2 since 2024-01-01;
// 12 Nube in 1 from 2023-12-01 to 2024-01-05, then in 2 since 2024-01-05;
// 13 Pinta in 5 since 2024-02-01.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QListWidget>
#include <QMenu>
#include <QTreeWidget>

#include "app/RegistroVentanasApp.h"
#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "comun/basFunciones_formularios.h"
#include "app/frmPopup.h"
#include "app/frmPotreros.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

namespace corv::test {

class PotrerosTest : public FarmTest {
protected:
    void SetUp() override {
        // The card opens through the window registry, as the program registers it.
        corv::app::registrarVentanas();
        g_dbFinca = farm.db();
        tipoAnterior_ = g_iTipoIdentificacion;
        g_iTipoIdentificacion = 2;
        CParametrosVarios::NullInstancia();
        // Tables that the farm window only reads or renames, as their owners will define them.
        db().exec("CREATE TABLE IF NOT EXISTS Persona (IDPersona INTEGER PRIMARY KEY, Nombre VARCHAR(255), "
                  "TipoPersona VARCHAR(50), Modificado DATETIME)");
        db().exec("CREATE TABLE IF NOT EXISTS Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN)");
        // The installations of each test's own, in place of the template's paddock 1.
        db().exec("DELETE FROM Potreros");
    }

    void TearDown() override {
        for (QWidget* w : corv::basFunciones::formulariosCargados())
            if (w->objectName() == QLatin1String("frmAnimal")) delete w;
        delete ventana;
        if (frmPopup* p = frmPopup::cargado()) {
            p->mnuAnimal->hide();
            p->mnuPotrero->hide();
        }
        g_dbFinca.reset();
        g_iTipoIdentificacion = tipoAnterior_;
        CParametrosVarios::NullInstancia();
    }

    void potrero(qint32 id, const QString& nombre, const QVariant& padre, bool activo = true) {
        db().exec("INSERT INTO Potreros (IDPotrero, Nombre, IDPotreroPadre, Activo) VALUES (?, ?, ?, ?)",
                  {id, nombre, padre, activo});
    }
    void animal(qint32 id, const QString& nombre) {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre) VALUES (?, ?)", {id, nombre});
    }
    void estancia(qint32 potrero, qint32 animal, const QDate& entrada, const QDate& salida = {}) {
        db().exec("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES (?, ?, ?, ?)",
                  {potrero, animal, entrada, salida});
    }

    void granja() {
        potrero(0, "Todos los potreros", QVariant());
        potrero(1, "Potrero Uno", 0);
        potrero(2, "Potrero Dos", 0);
        potrero(3, "Viejo", 0, false);
        potrero(1234, "Lejano", 0);
        potrero(5, "Corral Lejano", 1234);
        potrero(1001, "Zona Socio", QVariant());
        potrero(1002, "Zafra", QVariant());
        animal(10, "Lola");
        animal(11, "Mora");
        animal(12, "Nube");
        animal(13, "Pinta");
        estancia(1, 10, QDate(2024, 1, 1));
        estancia(2, 11, QDate(2024, 1, 1));
        estancia(1, 12, QDate(2023, 12, 1), QDate(2024, 1, 5));
        estancia(2, 12, QDate(2024, 1, 5));
        estancia(5, 13, QDate(2024, 2, 1));
    }

    // The farm window, loaded and shown (offscreen).
    frmPotreros* abrir() {
        ventana = new frmPotreros;
        ventana->show();
        QApplication::processEvents();
        return ventana;
    }

    QTreeWidgetItem* nodo(const QString& clave) {
        for (QTreeWidgetItemIterator it(ventana->tvwGalpones); *it; ++it)
            if (frmPotreros::Clave(*it) == clave) return *it;
        return nullptr;
    }
    QListWidgetItem* fila(QListWidget* lista, const QString& texto) {
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->text() == texto) return lista->item(i);
        return nullptr;
    }
    QPoint centro(QTreeWidgetItem* n) { return ventana->tvwGalpones->visualItemRect(n).center(); }
    QPoint centro(QListWidget* lista, QListWidgetItem* f) { return lista->visualItemRect(f).center(); }
    // A point of the view below every item.
    QPoint vacio(QAbstractItemView* v) { return QPoint(3, v->viewport()->height() - 3); }

    QStringList textos(QListWidget* lista) {
        QStringList t;
        for (int i = 0; i < lista->count(); ++i) t << lista->item(i)->text();
        return t;
    }
    QStringList claves(QListWidget* lista) {
        QStringList t;
        for (int i = 0; i < lista->count(); ++i) t << frmPotreros::Clave(lista->item(i));
        return t;
    }
    // Open stays of an animal as "installation:entry".
    QStringList abiertas(qint32 animal) {
        QStringList r;
        auto q = db().query("SELECT IDPotrero, FechaEntrada FROM Pastoreo WHERE IDAnimal = ? AND FechaSalida IS NULL "
                            "ORDER BY IDPotrero",
                            {animal});
        while (q.next()) r << q.value("IDPotrero").toString() + ":" + q.value("FechaEntrada").toString();
        return r;
    }
    qint64 contar(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }

    frmPotreros* ventana = nullptr;

private:
    int tipoAnterior_ = 2;
};

}  // namespace corv::test
