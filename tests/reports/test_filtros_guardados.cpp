// Saved filters opened in the filter wizard to load and save: their criteria come into
// Filtro, and the finish writes Filtro back over them with the deletion log, once.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "comun/Globales.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"
#include "listings/CPersonalizado.h"
#include "reports/filter/basReportes.h"

namespace corv::test {
namespace {

using Fila = std::tuple<QString, QString, int, QString>;

class FiltrosGuardadosTest : public FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        basReportes::LimpiarFiltro();
        db().exec("DELETE FROM FiltroPersonalizadoDetalle");
        db().exec("DELETE FROM RegistroEliminado");
        // Filter 5: a Kardex choice and reproduction bounds; filter 6 is another's.
        db().exec("INSERT INTO FiltroPersonalizadoDetalle (IDFiltroPersonalizado, Subsistema, Item, Tipo, Valor, "
                  "GuidFiltroPersonalizadoDetalle) VALUES "
                  "(5, 'Kardex', 'TablaSalud', 2, 'Preventiva', '{A1}'), "
                  "(5, 'Reproduccion', 'NumeroServicios', 2, '>1', '{A2}'), "
                  "(5, 'Reproduccion', 'DiasAbiertos', 2, '<90', '{A3}'), "
                  "(6, 'Poblacion', 'Sexo', 1, 'Hembra', '{B1}')");
    }
    void TearDown() override {
        basReportes::LimpiarFiltro();
        basReportes::GuardarFiltro();  // clears a pending save
        g_dbFinca.reset();
    }
    std::vector<Fila> filas(const QString& sql) {
        std::vector<Fila> r;
        auto q = db().query(sql);
        while (q.next())
            r.emplace_back(q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toString());
        return r;
    }
    std::vector<Fila> guardadas(int id) {
        return filas(QStringLiteral("SELECT Subsistema, Item, Tipo, Valor FROM FiltroPersonalizadoDetalle "
                                    "WHERE IDFiltroPersonalizado = %1 ORDER BY Subsistema, Item, Valor")
                         .arg(id));
    }
    QStringList eliminados() {
        QStringList r;
        auto q = db().query("SELECT GuidRegistro FROM RegistroEliminado ORDER BY GuidRegistro");
        while (q.next()) r << q.value(0).toString();
        return r;
    }
};

TEST_F(FiltrosGuardadosTest, LoadedAndSavedUnchangedKeepsTheKardexChoiceAndTheBounds) {
    const auto antes = guardadas(5);
    bool cargar = true;
    basReportes::IniciarReportes(cargar, true, 5);
    EXPECT_FALSE(cargar);  // the load option is spent
    EXPECT_EQ(filas("SELECT Subsistema, Item, Tipo, Valor FROM Filtro ORDER BY Subsistema, Item, Valor"), antes);
    basReportes::GuardarFiltro();
    EXPECT_EQ(guardadas(5), antes);
    EXPECT_EQ(guardadas(6), (std::vector<Fila>{{"Poblacion", "Sexo", 1, "Hembra"}}));
    // The old rows of filter 5 only are logged as deleted.
    EXPECT_EQ(eliminados(), QStringList({"{A1}", "{A2}", "{A3}"}));
}

TEST_F(FiltrosGuardadosTest, TheSaveWritesFiltroOnceAndOnlyWhenAsked) {
    bool cargar = true;
    basReportes::IniciarReportes(cargar, true, 5);
    basReportes::QuitarCriterio("Reproduccion", "DiasAbiertos", "<90", 2);
    basReportes::AgregarCriterio("Poblacion", "NumeroParto", ">1", 2);
    basReportes::AgregarCriterio("Poblacion", "NumeroParto", ">1", 2);  // never twice
    basReportes::GuardarFiltro();
    EXPECT_EQ(guardadas(5), (std::vector<Fila>{{"Kardex", "TablaSalud", 2, "Preventiva"},
                                               {"Poblacion", "NumeroParto", 2, ">1"},
                                               {"Reproduccion", "NumeroServicios", 2, ">1"}}));
    // A second finish without a new opening to save writes nothing more.
    basReportes::AgregarCriterio("Poblacion", "EdadMeses", "<30", 2);
    const int registros = int(eliminados().size());
    basReportes::GuardarFiltro();
    EXPECT_EQ(guardadas(5).size(), 3u);
    EXPECT_EQ(int(eliminados().size()), registros);

    // Opened only to load: the saved filter stays as it was.
    cargar = true;
    basReportes::IniciarReportes(cargar, false, 6);
    basReportes::AgregarCriterio("Poblacion", "Sexo", "Macho", 1);
    basReportes::GuardarFiltro();
    EXPECT_EQ(guardadas(6), (std::vector<Fila>{{"Poblacion", "Sexo", 1, "Hembra"}}));
}

TEST_F(FiltrosGuardadosTest, AFailedSaveLeavesTheSavedFilterAndTheLogAsTheyWereAndSaysSo) {
    // Filtro unreadable at the insert (a failure the controller passes over silently), or
    // the farm file's handle gone (the controller asks): the deletion and its log are rolled
    // back together, and the user is told the save was not done.
    const struct {
        const char* caso;
        bool tablaAparte;
    } casos[] = {{"Filtro missing", true}, {"closed handle", false}};
    QTemporaryDir aparte;
    for (const auto& c : casos) {
        bool cargar = true;
        basReportes::IniciarReportes(cargar, true, 5);
        ScopedPrompter sp;
        if (c.tablaAparte) {
            db().exec("ALTER TABLE Filtro RENAME TO FiltroAparte");
        } else {
            auto cerrada = db::Database::create(aparte.filePath("cerrada.db"), db::KeyMode::None);
            cerrada->close();
            g_dbFinca = cerrada;
        }
        if (!c.tablaAparte) sp->expectMsgBox(ui::vbIgnore, "Error en los Datos Ingresados por el Usuario.");
        sp->expectMsgBox(ui::vbOK, "No se pudo guardar el filtro");
        EXPECT_FALSE(basReportes::GuardarFiltro()) << c.caso;
        EXPECT_EQ(sp->pending(), 0u) << c.caso;
        g_dbFinca = farm.db();
        if (c.tablaAparte) db().exec("ALTER TABLE FiltroAparte RENAME TO Filtro");
        EXPECT_EQ(guardadas(5).size(), 3u) << c.caso;
        EXPECT_EQ(eliminados(), QStringList()) << c.caso;
        // The option is spent: the next finish neither writes nor speaks.
        EXPECT_TRUE(basReportes::GuardarFiltro()) << c.caso;
        db().exec("DELETE FROM RegistroErrores");
    }
}

}  // namespace
}  // namespace corv::test
