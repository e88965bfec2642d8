#include <gtest/gtest.h>

#include <QFile>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

class ControlErroresTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        QFile::remove(rutaErrCrit());
    }
    void TearDown() override { g_dbFinca.reset(); }

    qint64 filas() { return db().scalar("SELECT count(*) FROM RegistroErrores").toLongLong(); }

    QStringList lineasErrCrit() {
        QFile f(rutaErrCrit());
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList l = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }
};

struct Caso {
    int numero;
    const char* mensaje;  // nullptr: no fixed message
    bool caja;            // the Abort/Retry/Ignore box is shown
    int devuelve;         // the answer when the box is shown is Ignore (5)
    int filas;            // rows recorded
};

}  // namespace

TEST_F(ControlErroresTest, ActsOnEachNumberAsItsTableSays) {
    const Caso casos[] = {
        {380, nullptr, true, 5, 0},
        {381, "Faltan Datos", false, 5, 0},
        {53, "No se encontró el archivo", false, 3, 0},
        {5, "No se encontraron datos.", false, 5, 0},
        {3022, "Por Favor Revise Las Razas", false, 5, 0},
        {3113, "Por Favor Borre  y Reingrese", false, 5, 0},
        {91, nullptr, false, 5, 0},   {3021, nullptr, false, 5, 0}, {3061, nullptr, false, 5, 0},
        {3075, nullptr, false, 5, 0}, {3076, nullptr, false, 5, 0}, {3371, nullptr, false, 5, 0},
        {3376, nullptr, false, 5, 0}, {3705, nullptr, false, 5, 0}, {1004, nullptr, false, 5, 0},
        {13, nullptr, false, 5, 0},
        {0, nullptr, false, 3, 1},
        {-1, nullptr, false, 3, 1},
        {3043, nullptr, true, 5, 1},
        {-2147217900, nullptr, true, 5, 1},  // a provider failure keeps its negative number
        {9, nullptr, true, 5, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        const qint64 antes = filas();
        ScopedPrompter sp;
        if (c.mensaje) sp->expectMsgBox(ui::vbOK, QString::fromUtf8(c.mensaje));
        if (c.caja) sp->expectMsgBox(ui::vbIgnore, QStringLiteral("Error en los Datos Ingresados por el Usuario."));
        EXPECT_EQ(ManejoErrores(c.numero, "desc", "mnuNueva_Click", "frmPrincipal", 7, 12), c.devuelve);
        EXPECT_EQ(filas() - antes, c.filas);
        for (const auto& p : sp->prompts()) {
            EXPECT_EQ(p.title, c.caja && &p == &sp->prompts().back()
                                   ? QStringLiteral("Inconsistencias en la Información Ingresada")
                                   : QStringLiteral("Corvalenta"));
        }
        if (c.caja) {
            EXPECT_EQ(sp->prompts().back().flags, ui::vbAbortRetryIgnore + ui::vbInformation + ui::vbDefaultButton3);
        }
    }
}

TEST_F(ControlErroresTest, RowsCarryTheArgumentsCutToTheirSizes) {
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbAbort);
    EXPECT_EQ(ManejoErrores(9, QString(300, 'd'), QString(60, 'p'), QString(55, 'o'), 7, 12), 3);
    auto r = db().firstRow("SELECT * FROM RegistroErrores");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->value("Numero").toInt(), 9);
    EXPECT_EQ(r->value("Descripcion").toString().size(), 255);
    EXPECT_EQ(r->value("Procedimiento").toString().size(), 50);
    EXPECT_EQ(r->value("Objeto").toString().size(), 50);
    EXPECT_EQ(r->value("Paso").toInt(), 7);
    EXPECT_EQ(r->value("IDAnimal").toInt(), 12);
    EXPECT_FALSE(r->isNull("Fecha_Hora"));

    // A missing exit stores step 0 and animal 0 whatever the caller passed; a notice keeps its text.
    db().exec("DELETE FROM RegistroErrores");
    EXPECT_EQ(ManejoErrores(0, "x", "p", "o", 9, 44), 3);
    EXPECT_EQ(ManejoErrores(-1, "columna sin cálculo", "p", "o", 9, 44), 3);
    auto q = db().query("SELECT Numero, Descripcion, Paso, IDAnimal FROM RegistroErrores ORDER BY Numero DESC");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value("Descripcion").toString(), "Falta un \"Exit Sub\" o un \"Exit Function\" en el procedimiento");
    EXPECT_EQ(q.value("Paso").toInt(), 0);
    EXPECT_EQ(q.value("IDAnimal").toInt(), 0);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value("Descripcion").toString(), "columna sin cálculo");
    EXPECT_EQ(q.value("Paso").toInt(), 0);
}

TEST_F(ControlErroresTest, WithNoFarmOpenEveryNumberShowsTheBoxAndNothingIsRecorded) {
    g_dbFinca.reset();
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbRetry).expectMsgBox(ui::vbAbort);
    EXPECT_EQ(ManejoErrores(13, "tipos", "p", "o", 1), 4);
    EXPECT_EQ(ManejoErrores(0, "", "p", "o", 1), 3);
    EXPECT_EQ(filas(), 0);
    EXPECT_FALSE(QFile::exists(rutaErrCrit()));
}

TEST_F(ControlErroresTest, RetryRunsTheStatementAgainUntilAbortOrIgnore) {
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbRetry).expectMsgBox(ui::vbRetry).expectMsgBox(ui::vbIgnore);
    Procedimiento p("cmdGuardar_Click", "frmPrueba");
    p.paso = 3;
    int intentos = 0;
    bool siguio = p.ejecutar([&] {
        ++intentos;
        throw Error(9, QStringLiteral("subíndice fuera del intervalo"));
    });
    EXPECT_TRUE(siguio);
    EXPECT_EQ(intentos, 3);
    EXPECT_EQ(filas(), 3);
    EXPECT_EQ(db().scalar("SELECT max(Paso) FROM RegistroErrores").toInt(), 3);

    // Abort leaves; a number the procedure passes over never reaches the controller.
    sp->expectMsgBox(ui::vbAbort);
    EXPECT_FALSE(p.ejecutar([] { throw Error(9, "x"); }));
    EXPECT_TRUE(p.salio());
    EXPECT_TRUE(p.ejecutar([] { throw Error(3356, "en uso"); }, {3356}));
    EXPECT_EQ(filas(), 4);
}

TEST_F(ControlErroresTest, MissingTableFallsBackToErrCritWithTenLinesPerFailure) {
    db().exec("DROP TABLE RegistroErrores");
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbIgnore).expectMsgBox(ui::vbIgnore);
    EXPECT_EQ(ManejoErrores(9, "primero", "p", "o", 2, 77), 5);
    QStringList l = lineasErrCrit();
    ASSERT_EQ(l.size(), 12);
    EXPECT_TRUE(l[0].startsWith("Registro de errores críticos iniciado en: "));
    EXPECT_TRUE(l[0].endsWith(QString(" de %1").arg(QDate::currentDate().year())));
    EXPECT_EQ(l[1], "COD.ERR    DESCRIPCION            OBJETO    PROCEDIMIENTO    PASO    IDANIMAL    FECHA-HORA");
    for (int i = 2; i < 12; ++i) {
        const QStringList campos = l[i].split(";    ");
        ASSERT_EQ(campos.size(), 7) << l[i].toStdString();
        EXPECT_EQ(campos[2], "ControlErrores");
        EXPECT_EQ(campos[3], "ManejoErrores");
        EXPECT_EQ(campos[4], "5");
        EXPECT_EQ(campos[5], "77");
        EXPECT_FALSE(l[i].contains("primero"));  // the caller's failure is not written here
    }
    EXPECT_EQ(ManejoErrores(9, "segundo", "p", "o", 2, 77), 5);
    EXPECT_EQ(lineasErrCrit().size(), 22);  // no second header
}

TEST_F(ControlErroresTest, ClosedDatabaseAbandonsTheRowAndStillAsks) {
    g_dbFinca = db::Database::open(farm.path());
    g_dbFinca->close();
    // A closed handle records nothing and writes no fallback line: only the box.
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbAbort);
    EXPECT_EQ(ManejoErrores(9, "x", "p", "o", 1), 3);
    EXPECT_FALSE(QFile::exists(rutaErrCrit()));
}

TEST_F(ControlErroresTest, ClosedDatabaseAtAMissingExitShowsTheBoxAndReturnsItsAnswer) {
    g_dbFinca = db::Database::open(farm.path());
    g_dbFinca->close();
    for (const int respuesta : {ui::vbAbort, ui::vbRetry, ui::vbIgnore}) {
        ScopedPrompter sp;
        sp->expectMsgBox(respuesta);
        EXPECT_EQ(ManejoErrores(0, "", "p", "o", 1), respuesta);
    }
    EXPECT_FALSE(QFile::exists(rutaErrCrit()));
}
