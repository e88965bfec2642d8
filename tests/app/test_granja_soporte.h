#pragma once
// The farm data window on a fresh farm file: helpers shared by its suites.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>
#include <memory>

#include "comun/CDatosFinca.h"
#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "app/frmGranja.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

namespace corv::test {

class GranjaTest : public FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        g_iPerfilAsociacion = 0;
        CDatosFinca::NullInstancia();
        CParametrosVarios::NullInstancia();
    }
    void TearDown() override {
        ventana.reset();
        CDatosFinca::NullInstancia();
        CParametrosVarios::NullInstancia();
        g_iPerfilAsociacion = 0;
        g_dbFinca.reset();
    }

    // A new window, loaded.
    frmGranja& abrir() {
        ventana = std::make_unique<frmGranja>();
        ventana->Form_Load();
        return *ventana;
    }

    void dato(const QString& control, const QVariant& valor) {
        db().exec("INSERT INTO DatosFinca (Control, Valor) VALUES (?, ?)", {control, valor});
    }
    QVariant valor(const QString& control) {
        return db().scalar("SELECT Valor FROM DatosFinca WHERE Control = ? ORDER BY rowid", {control});
    }
    int filas(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toInt(); }

    static QStringList entradas(const QComboBox* c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
        return r;
    }
    static QString elegido(const QComboBox* c) { return c->currentIndex() < 0 ? QString() : c->currentText(); }

    std::unique_ptr<frmGranja> ventana;
};

}  // namespace corv::test
