#pragma once
// A farm file open in a main window, the data-entry grid window opened on a kind, and a
// small herd written straight into the farm file.
#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>
#include <QTabBar>
#include <memory>

#include "app/frmPrincipal.h"
#include "comun/Globales.h"
#include "entry/frmDatos.h"
#include "herd/GlobalesAnimal.h"
#include "platform/core/conv.h"
#include "platform/grid/datagrid.h"
#include "support/farm_fixture.h"

namespace corv::test {

class DatosTest : public FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        g_estadoAnimal.reiniciar();
        g_iTipoDispositivo = 1;
        principal = std::make_unique<frmPrincipal>();
    }
    void TearDown() override {
        if (frmDatos* d = frmDatos::Cargado()) {
            d->grdDatos.cancelRowEdit();
            delete d;
        }
        principal.reset();
        g_estadoAnimal.reiniciar();
        g_dbFinca.reset();
        g_iTipoDispositivo = 1;
    }

    // The window opened on the kind, as its opener does.
    frmDatos* abrir(const QString& clave, const QString& titulo = {}) {
        frmDatos* d = frmDatos::AbrirEn(clave, titulo.isEmpty() ? clave : titulo);
        EXPECT_NE(d, nullptr);
        return d;
    }
    // The window's selected tab now names the kind, without running its layout: the
    // loaders read the key to choose their variant.
    static void ponerClave(frmDatos* d, const QString& clave) {
        d->LimpiarPestanas();
        d->AgregarPestana(clave, clave);
        const QSignalBlocker b(d->tabDatos);
        d->tabDatos->setCurrentIndex(0);
    }

    // An animal (sex -1 female, 0 male).
    struct Animal {
        int id;
        QString nombre;
        int sexo = -1;
        QDate nacimiento = QDate(2018, 1, 1);
        bool presente = true;
        QDate salida = {};
        bool pajilla = false;
        bool rep = false;
        QVariant madre = {};
    };
    void animal(const Animal& a) {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Presente, Fechadesalida, EsPajilla, Rep, "
                  "IDMadre) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {a.id, a.nombre, a.sexo, conv::dateToDb(a.nacimiento), a.presente ? -1 : 0,
                   conv::dateToDb(a.salida), a.pajilla ? -1 : 0, a.rep ? -1 : 0, a.madre});
    }
    void parto(int madre, int numero, const QDate& fecha) {
        db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?, ?, ?)", {madre, numero, conv::dateToDb(fecha)});
    }

    // The texts of a column's list, in item order.
    static QStringList textos(const grid::GridColumn& c) {
        QStringList l;
        for (const auto& i : c.valueList().items()) l << i.text;
        return l;
    }
    static QStringList titulos(const grid::DataGrid& g) {
        QStringList l;
        for (int i = 0; i < g.columnCount(); ++i) l << g.column(i).caption();
        return l;
    }

    std::unique_ptr<frmPrincipal> principal;
};

}  // namespace corv::test
