// The identifications window: the main identification kept in step with Animales.Nombre,
// a clashing name refused, cancelled edits, sorting by a header, no deletions.
#include <gtest/gtest.h>

#include <QDateTime>

#include "comun/Globales.h"
#include "herd/frmIdentificaciones.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

constexpr int kColNombre = 2;   // "Id. Animal"
constexpr int kColOrejera = 3;  // "Nombre"
constexpr int kColTransponder = 7;

// Animals 1 Lola, 2 Mora, 3 Nube, each with its identification row (ear tags O-1..O-3,
// transponders in reverse order), Modificado set in the past.
class AnimalEIdentificacionesTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        const char* nombres[] = {"Lola", "Mora", "Nube"};
        const char* transponder[] = {"T3", "T2", "T1"};
        for (int i = 0; i < 3; ++i) {
            db().exec("INSERT INTO Animales (IDAnimal, Nombre, Modificado) VALUES (?, ?, '2020-01-01 00:00:00')",
                      {i + 1, QString::fromLatin1(nombres[i])});
            db().exec("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera, Transponder, Modificado) "
                      "VALUES (?, ?, ?, ?, '2020-01-01 00:00:00')",
                      {i + 1, QString::fromLatin1(nombres[i]), QStringLiteral("O-%1").arg(i + 1),
                       QString::fromLatin1(transponder[i])});
        }
    }
    void TearDown() override { g_dbFinca.reset(); }

    void tipo(const QString& valor) {
        db().exec("UPDATE ParametrosVarios SET Valor = ? WHERE Nombre = 'TipoIdentificacion'", {valor});
    }
    QString nombreAnimal(int id) { return db().scalar("SELECT Nombre FROM Animales WHERE IDAnimal = ?", {id}).toString(); }
    QString modificadoAnimal(int id) {
        return db().scalar("SELECT Modificado FROM Animales WHERE IDAnimal = ?", {id}).toString();
    }
    QVariant ident(int id, const char* columna) {
        return db().scalar(QStringLiteral("SELECT %1 FROM Identificacion WHERE IDAnimal = ?").arg(QLatin1String(columna)),
                           {id});
    }
    static int fila(frmIdentificaciones& v, int idAnimal) {
        for (int r = 0; r < v.grdIdentificaciones.rowCount(); ++r)
            if (v.grdIdentificaciones.cellValue(r, 1).toInt() == idAnimal) return r;
        return -1;
    }
    // Types into a cell of the animal's row and leaves the row, as the user does.
    static bool editar(frmIdentificaciones& v, int idAnimal, int col, const QString& texto, int otroAnimal) {
        auto& g = v.grdIdentificaciones;
        if (!g.setCurrentCell(fila(v, idAnimal), col)) return false;
        if (!g.editCell(col, texto)) return false;
        return g.setCurrentCell(fila(v, otroAnimal), col);
    }
};

TEST_F(AnimalEIdentificacionesTest, OpensWithTheLayoutAndTheMainColumn) {
    frmIdentificaciones v;
    EXPECT_EQ(v.windowTitle(), "Administrador de Identificaciones");
    EXPECT_EQ(v.m_sColumnaPrincipal, "Nombre");
    auto& g = v.grdIdentificaciones;
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_FALSE(g.column(0).isVisible());
    EXPECT_FALSE(g.column(1).isVisible());
    const QStringList esperados = {"Id. Animal", "Nombre", "Id.Nacional", "No. Registro",
                                   "Certificado ADN", "Transponder", "Otra", "Modificado"};
    for (int i = 0; i < esperados.size(); ++i) EXPECT_EQ(g.column(i + 2).caption(), esperados[i]);
    // No row can be deleted nor added.
    EXPECT_FALSE(g.allowDelete());
    EXPECT_FALSE(g.allowAddNew());
    g.setCurrentCell(0, kColOrejera);
    EXPECT_FALSE(g.deleteRow());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Identificacion").toInt(), 3);
}

TEST_F(AnimalEIdentificacionesTest, AMissingParameterIsCreatedWithKindOne) {
    db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'TipoIdentificacion'");
    frmIdentificaciones v;
    EXPECT_EQ(db().scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'TipoIdentificacion'").toString(), "1");
    EXPECT_EQ(v.m_sColumnaPrincipal, "Nombre");
}

TEST_F(AnimalEIdentificacionesTest, TheMainKindIsCopiedToTheAnimalAndOnlyIt) {
    tipo("2");  // Orejera
    frmIdentificaciones v;
    ASSERT_EQ(v.m_sColumnaPrincipal, "Orejera");
    // The column captioned "Nombre" holds Orejera: the main identification.
    ASSERT_TRUE(editar(v, 1, kColOrejera, "L'ola 7", 2));
    EXPECT_EQ(ident(1, "Orejera").toString(), "L'ola 7");
    EXPECT_EQ(nombreAnimal(1), "L'ola 7");
    EXPECT_TRUE(modificadoAnimal(1).startsWith(QDate::currentDate().toString("yyyy-MM-dd")));
    // The grid stamps the identification row it wrote.
    EXPECT_TRUE(ident(1, "Modificado").toString().startsWith(QDate::currentDate().toString("yyyy-MM-dd")));
    // "Id. Animal" is not the main kind here: only Identificacion changes.
    ASSERT_TRUE(editar(v, 2, kColNombre, "Morita", 3));
    EXPECT_EQ(ident(2, "Nombre").toString(), "Morita");
    EXPECT_EQ(nombreAnimal(2), "Mora");
    EXPECT_EQ(modificadoAnimal(2), "2020-01-01 00:00:00");
}

TEST_F(AnimalEIdentificacionesTest, AnEmptiedMainIdentificationLeavesTheAnimalName) {
    frmIdentificaciones v;
    ASSERT_TRUE(editar(v, 1, kColNombre, "", 2));
    EXPECT_TRUE(ident(1, "Nombre").toString().isEmpty());
    EXPECT_EQ(nombreAnimal(1), "Lola");
    EXPECT_EQ(modificadoAnimal(1), "2020-01-01 00:00:00");
}

TEST_F(AnimalEIdentificacionesTest, ACancelledRowEditDropsItsCopy) {
    frmIdentificaciones v;
    auto& g = v.grdIdentificaciones;
    ASSERT_TRUE(g.setCurrentCell(fila(v, 1), kColNombre));
    ASSERT_TRUE(g.editCell(kColNombre, "Nueva"));
    g.cancelRowEdit();
    // Another animal's row is edited and written.
    ASSERT_TRUE(editar(v, 2, kColOrejera, "O-22", 3));
    EXPECT_EQ(nombreAnimal(1), "Lola");
    EXPECT_EQ(nombreAnimal(2), "Mora");
    EXPECT_EQ(ident(1, "Nombre").toString(), "Lola");
    // The same row edited again in another column: the dropped copy does not come back.
    ASSERT_TRUE(g.setCurrentCell(fila(v, 1), kColNombre));
    ASSERT_TRUE(g.editCell(kColNombre, "Otra"));
    g.cancelRowEdit();
    ASSERT_TRUE(editar(v, 1, kColOrejera, "O-11", 3));
    EXPECT_EQ(nombreAnimal(1), "Lola");
    EXPECT_EQ(ident(1, "Orejera").toString(), "O-11");
}

TEST_F(AnimalEIdentificacionesTest, AKindTheCatalogueLacksCopiesNothing) {
    tipo("99");
    frmIdentificaciones v;
    EXPECT_TRUE(v.m_sColumnaPrincipal.isEmpty());
    ASSERT_TRUE(editar(v, 1, kColNombre, "Otro nombre", 2));
    EXPECT_EQ(ident(1, "Nombre").toString(), "Otro nombre");
    EXPECT_EQ(nombreAnimal(1), "Lola");
}

TEST_F(AnimalEIdentificacionesTest, ANameAnotherAnimalHasIsRefused) {
    frmIdentificaciones v;
    auto& g = v.grdIdentificaciones;
    for (const char* nombre : {"Mora", "MORA"}) {  // names compare without regard to case
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("ya la tiene otro animal"));
        ASSERT_TRUE(g.setCurrentCell(fila(v, 1), kColNombre));
        EXPECT_FALSE(g.editCell(kColNombre, QString::fromLatin1(nombre)));
        EXPECT_EQ(sp->prompts().at(0).title, "Administrador de Identificaciones");
        g.setCurrentCell(fila(v, 3), kColNombre);
        EXPECT_EQ(ident(1, "Nombre").toString(), "Lola");
        EXPECT_EQ(nombreAnimal(1), "Lola");
        EXPECT_TRUE(v.m_sNombrePendiente.isEmpty());
    }
    // The animal's own name in other letter case is no clash.
    ASSERT_TRUE(editar(v, 1, kColNombre, "LOLA", 3));
    EXPECT_EQ(nombreAnimal(1), "LOLA");
}

TEST_F(AnimalEIdentificacionesTest, AHeaderClickSortsAscendingEveryTime) {
    frmIdentificaciones v;
    auto& g = v.grdIdentificaciones;
    for (int vez = 0; vez < 2; ++vez) {
        g.headClick(kColTransponder);
        ASSERT_EQ(g.rowCount(), 3);
        EXPECT_EQ(g.cellText(0, kColTransponder), "T1");
        EXPECT_EQ(g.cellText(1, kColTransponder), "T2");
        EXPECT_EQ(g.cellText(2, kColTransponder), "T3");
        EXPECT_FALSE(g.column(0).isVisible());
        EXPECT_FALSE(g.column(1).isVisible());
        EXPECT_EQ(g.column(kColNombre).caption(), "Id. Animal");
        EXPECT_EQ(g.column(kColOrejera).caption(), "Nombre");
        EXPECT_EQ(g.column(kColTransponder).caption(), "Transponder");
        EXPECT_FALSE(g.allowDelete());
    }
    // Edits still reach the animal after a sort.
    ASSERT_TRUE(editar(v, 3, kColNombre, "Nubecita", 1));
    EXPECT_EQ(nombreAnimal(3), "Nubecita");
}

}  // namespace
