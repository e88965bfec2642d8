#pragma once
// A farm file open as the program's farm, the program's window registrations, a scripted
// prompter, and helpers that write the rows a case of the animal card needs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "app/RegistroVentanasApp.h"
#include "comun/CDatosFinca.h"
#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "comun/RegistroVentanas.h"
#include "comun/basFunciones_formularios.h"
#include "entry/frmAnimal.h"
#include "herd/GlobalesAnimal.h"
#include "platform/core/conv.h"
#include "platform/ui/cajafecha.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

namespace corv::test {

class FichaTest : public FarmTest {
protected:
    void SetUp() override {
        corv::app::registrarVentanas();
        g_dbFinca = farm.db();
        g_iRol = 0;
        g_iPerfilAsociacion = 0;
        g_iTipoIdentificacion = 2;
        g_bAbrirFichaEnAnimal = false;
        g_lIDAnimalActual = 0;
        g_estadoAnimal.reiniciar();
        g_bFichaModificada = g_bNumeroModificado = g_bFechaPartoModificada = false;
        g_sRazaAnimal.clear();
        CParametrosVarios::NullInstancia();
        CDatosFinca::NullInstancia();
    }
    void TearDown() override {
        QList<QPointer<QWidget>> ventanas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parent()) ventanas.append(w);
        for (const QPointer<QWidget>& w : ventanas) delete w.data();
        g_dbFinca.reset();
        g_iRol = 0;
        g_iPerfilAsociacion = 0;
        g_estadoAnimal.reiniciar();
        CParametrosVarios::NullInstancia();
        CDatosFinca::NullInstancia();
    }

    static QString iso(const QDate& d) { return d.toString(Qt::ISODate); }
    static QString texto(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
    static QDate hoy(int dias = 0) { return QDate::currentDate().addDays(dias); }

    qint64 cuenta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }
    QVariant valor(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p); }

    void animal(qint32 id, const QString& nombre, bool hembra, const QDate& nacimiento = QDate(2018, 1, 1)) {
        db().exec(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Presente, FechaIngresoGranja, "
                                 "IngresoSistema, MotivoDeIngreso) VALUES (?, ?, ?, ?, -1, ?, ?, 1)"),
                  {id, nombre, hembra, iso(nacimiento), iso(nacimiento), iso(nacimiento)});
    }
    // One breed (Razas id) whole, or two breeds in halves.
    void raza(qint32 id, qint32 raza1, qint32 raza2 = 0) {
        if (raza2 == 0)
            db().exec(QStringLiteral("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (?, ?, 1, 1)"),
                      {id, raza1});
        else
            db().exec(QStringLiteral("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2) "
                                     "VALUES (?, ?, 1, 2, ?, 1, 2)"),
                      {id, raza1, raza2});
    }

    // The card opened as the farm window opens it, on an animal (0: the new-animal entry).
    frmAnimal* abrirFicha(qint32 id = 0) {
        g_bAbrirFichaEnAnimal = id != 0;
        g_lIDAnimalActual = id;
        auto* f = new frmAnimal;
        return f;
    }
    static void elegir(QComboBox* c, const QString& texto) {
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        QSignalBlocker b(c);
        c->setCurrentIndex(i);
    }
    static void elegirId(QComboBox* c, qint32 id) {
        const int i = c->findData(id);
        ASSERT_GE(i, 0) << id;
        QSignalBlocker b(c);
        c->setCurrentIndex(i);
    }
    // What the user's click on a sex option does.
    static void sexo(frmAnimal* f, bool hembra) {
        f->optSex[hembra ? 2 : 1]->setChecked(true);
        f->optSex_Click(hembra ? 2 : 1);
    }
    // Runs `accion` on the modal window of that class when it shows (within this call's
    // event loop); a failure when none shows.
    template <class W>
    static void alMostrar(std::function<void(W*)> accion) {
        QTimer::singleShot(0, [accion] {
            QWidget* activo = QApplication::activeModalWidget();
            W* w = qobject_cast<W*>(activo);
            EXPECT_NE(w, nullptr) << (activo ? activo->metaObject()->className() : "no modal window");
            if (w) accion(w);
        });
    }

    ScopedPrompter prompter;
};

}  // namespace corv::test
