#pragma once
// The data-entry grid driven as the user drives it: rows typed at the grid's foot, picks
// from the drop-downs, rows left (written or refused) and deleted, on a farm file made from
// the template, with the scripted prompter answering every box.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/RegistroVentanasApp.h"
#include "app/test_datos_soporte.h"
#include "comun/CParametrosVarios.h"
#include "comun/RegistroVentanas.h"
#include "comun/basDatos_catalogos.h"
#include "entry/GlobalesDatos.h"
#include "entry/frmDatos_columnas.h"
#include "platform/ui/prompter.h"
#include "support/scripted_prompter.h"

namespace corv::test {

class RejillaDatosTest : public DatosTest {
protected:
    void SetUp() override {
        DatosTest::SetUp();
        CParametrosVarios::NullInstancia();
        corv::app::registrarVentanas();
        g_bCancelarGrilla = false;
        g_bComboSeleccionado = false;
        g_iRol = 0;
        g_iNumeroParto = 0;
        g_dtFechaUltimoParto = QDate();
    }
    void TearDown() override {
        if (d) d->oLoginInterno.reset();
        DatosTest::TearDown();
        CParametrosVarios::NullInstancia();
        g_bCancelarGrilla = false;
        g_bComboSeleccionado = false;
        g_iRol = 0;
    }

    // The window on the kind, as its opener opens it.
    grid::DataGrid& en(const QString& clave) {
        d = abrir(clave);
        return d->grdDatos;
    }
    grid::DataGrid& g() { return d->grdDatos; }

    // A new row at the grid's foot: its date typed first (the row then holds it).
    void nueva(const QString& fecha = {}) {
        ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, 0));
        if (!fecha.isEmpty()) {
            ASSERT_TRUE(g().editCell(0, fecha)) << fecha.toStdString();
        }
    }
    // A choice from the column's drop-down, by the item's value; false when the reaction
    // refused it (the cell keeps what it had).
    bool elegir(int col, const QVariant& valor) {
        g().setCol(col);
        const int i = g().column(col).valueList().find(valor);
        EXPECT_GE(i, 0) << "no item " << valor.toString().toStdString() << " in column " << col;
        if (i < 0) return false;
        if (!g().pickItem(i)) return false;
        return g().commitEdit();
    }
    bool escribir(int col, const QString& texto) { return g().editCell(col, texto); }
    // Leaves the row as the user does; false when it stayed in edit.
    bool guardar() {
        try {
            g().commitRow();
            return true;
        } catch (const corv::Error&) {
            return false;
        }
    }
    QVariant celda(int col) { return g().column(col).value(); }
    qint64 cuenta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }
    // The texts of the boxes shown, in order.
    static QStringList mensajes(ScopedPrompter& sp) { return mensajes(sp.get()); }
    static QStringList mensajes(const ScriptedPrompter& sp) {
        QStringList l;
        for (const auto& p : sp.prompts()) l << p.text;
        return l;
    }

    static QString hoyTexto(int dias = 0) { return QDate::currentDate().addDays(dias).toString("dd/MM/yyyy"); }
    static QString dia(const QDate& f) { return f.toString("dd/MM/yyyy"); }
    static QString iso(const QDate& f) { return conv::isoDate(f); }

    frmDatos* d = nullptr;
};

}  // namespace corv::test
