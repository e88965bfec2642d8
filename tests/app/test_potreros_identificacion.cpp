// The identification kind shown for animals: the chooser and the rewrite of the names.
#include <QComboBox>
#include <QLabel>

#include "platform/ui/prompter.h"
#include "test_potreros_soporte.h"

using namespace corv;
using corv::test::PotrerosTest;
using corv::test::ScopedPrompter;

namespace {

class IdentificacionTest : public PotrerosTest {
protected:
    void identificacion(qint32 id, const QVariant& nombre, const QVariant& orejera) {
        db().exec("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera) VALUES (?, ?, ?)", {id, nombre, orejera});
    }
    QStringList nombres() {
        QStringList r;
        auto q = db().query("SELECT Nombre FROM Animales ORDER BY IDAnimal");
        while (q.next()) r << q.value("Nombre").toString();
        return r;
    }
    QString columna(const char* col, qint32 id) {
        return db().scalar(QStringLiteral("SELECT %1 FROM Identificacion WHERE IDAnimal = ?").arg(QLatin1String(col)), {id})
            .toString();
    }
    QString parametro() {
        return db().scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'TipoIdentificacion'").toString();
    }
};

}  // namespace

TEST_F(IdentificacionTest, SwitchingKindsRenamesEveryAnimalAndSwitchingBackRestoresThem) {
    // Animal 1's ear tag is the name animal 2 bears now; animals 2 and 3 share a tag;
    // animal 4 has no identification row.
    animal(1, "A");
    animal(2, "B");
    animal(3, "C");
    animal(4, "D");
    identificacion(1, "A", "B");
    identificacion(2, "B", "X");
    identificacion(3, "C", "X");
    db().exec("UPDATE Animales SET Modificado = '2000-01-01 00:00:00'");
    abrir();

    ventana->GrabarTipoIdentificacion(2, QStringLiteral("Orejera"));
    EXPECT_EQ(nombres(), QStringList({"B*", "X", "X*", "$$_D"}));
    EXPECT_EQ(columna("Nombre", 4), QStringLiteral("D"));  // kept from the kind in force
    EXPECT_EQ(columna("Orejera", 4), QStringLiteral("$$_D"));
    EXPECT_EQ(parametro(), QStringLiteral("2"));
    EXPECT_EQ(CParametrosVarios::Instancia()->TipoIdentificacion(), QStringLiteral("2"));
    EXPECT_EQ(contar("SELECT count(*) FROM Animales WHERE Modificado > '2000-01-01 00:00:00'"), 4);

    // Back to the names: the ear-tag column keeps what was shown, stars included.
    db().exec("UPDATE Animales SET Modificado = '2000-01-01 00:00:00'");
    ventana->GrabarTipoIdentificacion(1, QStringLiteral("Nombre"));
    EXPECT_EQ(nombres(), QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ(columna("Orejera", 1), QStringLiteral("B*"));
    EXPECT_EQ(columna("Orejera", 3), QStringLiteral("X*"));
    EXPECT_EQ(parametro(), QStringLiteral("1"));

    // The kind already in force keeps every name; an empty one gets "$$_" + its row's name.
    db().exec("UPDATE Animales SET Modificado = '2000-01-01 00:00:00'");
    db().exec("UPDATE Animales SET Nombre = '' WHERE IDAnimal = 3");
    db().exec("UPDATE Identificacion SET Nombre = '' WHERE IDAnimal = 3");
    ventana->GrabarTipoIdentificacion(1, QStringLiteral("Nombre"));
    EXPECT_EQ(nombres(), QStringList({"A", "B", "$$_", "D"}));
    EXPECT_EQ(contar("SELECT count(*) FROM Animales WHERE Modificado > '2000-01-01 00:00:00'"), 1);
}

TEST_F(IdentificacionTest, SanitaryIdentificationFollowsTheAssociationNumber) {
    animal(1, "A");
    animal(2, "B");
    db().exec("UPDATE Animales SET NumAsoc = 'AS-1' WHERE IDAnimal = 1");
    identificacion(1, "A", QVariant());
    identificacion(2, "B", QVariant());
    db().exec("UPDATE Identificacion SET IdentificacionSanitaria = 'viejo', Modificado = '2000-01-01 00:00:00'");
    abrir();
    ventana->GrabarTipoIdentificacion(1, QStringLiteral("Nombre"));
    EXPECT_EQ(columna("IdentificacionSanitaria", 1), QStringLiteral("AS-1"));
    EXPECT_EQ(columna("IdentificacionSanitaria", 2), QStringLiteral("viejo"));  // no number: kept
    EXPECT_GT(db().scalar("SELECT Modificado FROM Identificacion WHERE IDAnimal = 1").toString(),
              QStringLiteral("2000-01-01 00:00:00"));
}

TEST_F(IdentificacionTest, AMissingParameterRowIsAddedWhenTheKindIsStored) {
    animal(1, "A");
    identificacion(1, "A", "T-1");
    db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'TipoIdentificacion'");
    abrir();
    ventana->GrabarTipoIdentificacion(2, QStringLiteral("Orejera"));
    EXPECT_EQ(parametro(), QStringLiteral("2"));
    EXPECT_FALSE(db().scalar("SELECT Modificado FROM ParametrosVarios WHERE Nombre = 'TipoIdentificacion'")
                     .toString()
                     .isEmpty());
    EXPECT_EQ(nombres(), QStringList({"T-1"}));
    ventana->ActualizarTipoIdentificacion();
    EXPECT_EQ(ventana->lblTipoIdentificacion->text(), QStringLiteral("Tipo ID actual: Orejera"));
}

TEST_F(IdentificacionTest, AKindWhoseColumnIsNotAnIdentificationIsRefused) {
    animal(1, "A");
    animal(2, "B");
    identificacion(1, "A", "T-1");
    db().exec("INSERT INTO TipoIdentificacion (IDTipoIdentificacion, NombreTipoIdentificacion) "
              "VALUES (8, 'Nombre = ''x''; --')");
    db().exec("INSERT INTO TipoIdentificacionDescripcion (IDTipoIdentificacion, Descripcion) VALUES (8, 'Bajada')");
    abrir();
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("no se puede aplicar"));
        ventana->GrabarTipoIdentificacion(8, QStringLiteral("Bajada"));
    }
    EXPECT_EQ(parametro(), QStringLiteral("1"));
    EXPECT_EQ(nombres(), QStringList({"A", "B"}));
    EXPECT_EQ(contar("SELECT count(*) FROM Identificacion"), 1);
}

TEST_F(IdentificacionTest, TheComboAppliesOnlyOnceLoadedAndReloadsTheList) {
    granja();
    identificacion(10, "Lola", "L-10");
    identificacion(11, "Mora", "M-11");
    identificacion(12, "Nube", "N-12");
    identificacion(13, "Pinta", "P-13");
    abrir();
    const int orejera = ventana->cmbIdentificacion->findText(QStringLiteral("Orejera"));
    ASSERT_GE(orejera, 0);

    ventana->m_bComboCargado = false;  // as while the window loads
    ventana->cmbIdentificacion->setCurrentIndex(orejera);
    ventana->cmbIdentificacion_Click();
    EXPECT_EQ(parametro(), QStringLiteral("1"));

    ventana->m_bComboCargado = true;
    ventana->cmbIdentificacion_Click();
    EXPECT_EQ(parametro(), QStringLiteral("2"));
    EXPECT_EQ(ventana->lblTipoIdentificacion->text(), QStringLiteral("Tipo ID actual: Orejera"));
    EXPECT_EQ(textos(ventana->lvwAnimales), QStringList({"L-10", "M-11", "N-12", "P-13"}));

    // After a change made from the menu holder, the label and the list follow.
    db().exec("UPDATE Animales SET Nombre = 'Lucera' WHERE IDAnimal = 10");
    CParametrosVarios::Instancia()->setTipoIdentificacion(QStringLiteral("1"));
    Popup()->RefrescarIdentificacion();
    EXPECT_EQ(ventana->lblTipoIdentificacion->text(), QStringLiteral("Tipo ID actual: Nombre"));
    EXPECT_EQ(textos(ventana->lvwAnimales).at(0), QStringLiteral("Lucera"));
}
