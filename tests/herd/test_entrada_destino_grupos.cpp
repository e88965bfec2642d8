// The catalogue records of entries, exits and groups: the entry with the animal's first
// stay, destinations found or created by name, year letters, groups and group stays.
#include <gtest/gtest.h>

#include "herd/CAnimalEntrada.h"
#include "herd/CAnno.h"
#include "herd/CGrupoAnimal.h"
#include "herd/CListaDestino.h"
#include "herd/CListaGrupo.h"
#include "registros_soporte.h"

using namespace corv;

namespace {

class EntradasGruposTest : public test::RegistrosTest {
protected:
    void estancia(qint32 potrero, qint32 animal, const QString& entrada, const QString& salida = {}) {
        db().exec("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES (?, ?, ?, ?)",
                  {potrero, animal, entrada, salida.isEmpty() ? QVariant() : QVariant(salida)});
    }
};

TEST_F(EntradasGruposTest, AnEntryIsSavedOnceAndLeavesOneOpenStayFromItsDay) {
    estancia(3, 10, "2024-01-01", "2024-02-01");  // earlier, closed: stays
    estancia(4, 10, "2024-02-01");                 // open: removed
    estancia(5, 10, "2024-04-01");                 // after the entry day: removed
    CAnimalEntrada e;
    e.Origen = QStringLiteral("Finca d'Arriba");
    e.GuiaMovilizacion = QStringLiteral("G-1");
    EXPECT_EQ(e.RegistraEntrada(10, QStringLiteral("15/03/2024"), 1), "");
    EXPECT_GT(e.IDEntradaAnimales, 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM EntradaAnimales WHERE IDAnimal = 10"), 1);
    EXPECT_EQ(db().scalar("SELECT Origen FROM EntradaAnimales").toString(), "Finca d'Arriba");
    const auto estancias = db().query("SELECT IDPotrero, FechaEntrada, FechaSalida FROM Pastoreo ORDER BY FechaEntrada").all();
    ASSERT_EQ(estancias.size(), 2u);
    EXPECT_EQ(estancias[0].value("IDPotrero").toInt(), 3);
    EXPECT_EQ(estancias[1].value("IDPotrero").toInt(), 1);
    EXPECT_EQ(estancias[1].value("FechaEntrada").toString(), "2024-03-15");
    EXPECT_TRUE(estancias[1].isNull("FechaSalida"));
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'Pastoreo'"), 2);

    // A second save for the animal changes its row; Creado and the GUID stay.
    const auto antes = db().firstRow("SELECT Creado, GuidAnimalEntrada FROM EntradaAnimales");
    db().exec("UPDATE EntradaAnimales SET IDTransaccion = NULL");
    CAnimalEntrada otra;
    otra.Init(10);
    EXPECT_EQ(otra.Fecha, "15/03/2024");
    EXPECT_EQ(otra.IDTransaccion, -1);  // NULL loads as -1 and is saved back as it is
    otra.Origen = QStringLiteral("Feria");
    ASSERT_TRUE(otra.Guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM EntradaAnimales"), 1);
    const auto despues = db().firstRow("SELECT * FROM EntradaAnimales");
    EXPECT_EQ(despues->value("Origen").toString(), "Feria");
    EXPECT_EQ(despues->value("GuidAnimalEntrada"), antes->value("GuidAnimalEntrada"));
    EXPECT_EQ(despues->value("IDTransaccion").toInt(), -1);
}

TEST_F(EntradasGruposTest, EntryMotivesFallBackToOthersAndKeepTheirWholeId) {
    db().exec("DELETE FROM ListaMotivosEntrada");  // the template's own rows
    db().exec("INSERT INTO ListaMotivosEntrada (IDMotivoEntrada, NombreMotivo) VALUES (40000, 'Compra'), (7, 'Otros')");
    CAnimalEntrada e;
    EXPECT_EQ(e.BuscarMotivoIngreso(QStringLiteral("compra")), 40000);
    EXPECT_EQ(e.BuscarMotivoIngreso(QStringLiteral("Regalo")), 7);
    test::FarmFile destino;
    destino.db()->exec("DELETE FROM ListaMotivosEntrada");  // the template's own rows
    destino.db()->exec("INSERT INTO ListaMotivosEntrada (IDMotivoEntrada, NombreMotivo) VALUES (3, 'Transferencia')");
    EXPECT_EQ(e.BuscarMotivoIngresoBD(QStringLiteral("Transferencia"), destino.db()), 3);
    e.IDAnimal = 99;
    e.Fecha = QStringLiteral("01/01/2024");
    ASSERT_TRUE(e.Guardar());
    EXPECT_EQ(destino.db()->scalar("SELECT count(*) FROM EntradaAnimales").toInt(), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM EntradaAnimales"), 0);
}

TEST_F(EntradasGruposTest, DestinationsAreFoundOrCreatedByName) {
    CListaDestino d;
    const qint32 id = d.ObtenerCrearIDDestino(QStringLiteral("Matadero D'Oro"));
    EXPECT_GT(id, 0);
    EXPECT_EQ(d.IDDestino, 0);  // the object it was asked of is not changed
    EXPECT_EQ(d.ObtenerCrearIDDestino(QStringLiteral("Matadero D'Oro")), id);
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaDestino"), 1);

    CListaDestino cargado;
    cargado.Init(id);
    cargado.Telefono = QStringLiteral("555");
    ASSERT_TRUE(cargado.Guardar());
    EXPECT_EQ(db().scalar("SELECT Telefono FROM ListaDestino WHERE IDDestino = ?", {id}).toString(), "555");
    cargado.Descripcion = QStringLiteral("Feria");
    ASSERT_TRUE(cargado.Guardar());  // a new name makes a new destination
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaDestino"), 2);
    EXPECT_NE(cargado.IDDestino, id);
}

TEST_F(EntradasGruposTest, YearLettersAreStoredAsTyped) {
    CAnno a;
    a.Init(2024);
    EXPECT_TRUE(a.Letra.isEmpty());
    a.Letra = QStringLiteral("H'");
    ASSERT_TRUE(a.Guardar());
    a.Letra = QStringLiteral("J");
    ASSERT_TRUE(a.Guardar());
    CAnno leido;
    leido.Init(2024);
    EXPECT_EQ(leido.Letra, "J");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Anno"), 1);
}

TEST_F(EntradasGruposTest, GroupsAreFoundByNameAndDeletedWithTheirStays) {
    CListaGrupo g;
    g.Descripcion = QStringLiteral("Lote d'Engorde");
    ASSERT_TRUE(g.Guardar());
    const qint32 id = g.IDGrupo;
    CListaGrupo otro;
    otro.IDGrupo = 999;
    otro.Descripcion = QStringLiteral("LOTE D'ENGORDE");
    ASSERT_TRUE(otro.Guardar());
    EXPECT_EQ(otro.IDGrupo, id);
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaGrupo"), 1);
    EXPECT_EQ(g.ObtenerIdGrupoPorDescripcion(QStringLiteral("lote d'engorde")), id);
    EXPECT_EQ(g.ObtenerIdGrupoPorDescripcion(QStringLiteral("nada")), 0);
    CListaGrupo nada;
    nada.Init(12345);
    EXPECT_EQ(nada.IDGrupo, 0);
    EXPECT_EQ(nada.Modificado, "0");
    EXPECT_EQ(CListaGrupo().ValidarDatos(), "Debe ingresar la descripción del grupo.\r\n");
    CListaGrupo blanco;
    blanco.Descripcion = QStringLiteral(" ");
    EXPECT_EQ(blanco.ValidarDatos(), "");

    for (qint32 animal : {1, 2, 3}) {
        CGrupoAnimal s;
        s.IDGrupo = id;
        s.IDAnimal = animal;
        s.FechaEntrada = QStringLiteral("05/03/2024");
        if (animal == 3) s.FechaSalida = QStringLiteral("06/03/2024");
        EXPECT_EQ(s.GuardarValidando(), "");
    }
    ASSERT_TRUE(g.EliminarGrupo(id));
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'Grupos'"), 3);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'ListaGrupo'"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Grupos"), 0);
}

TEST_F(EntradasGruposTest, AStayIsValidatedAndAnOpenOneIsNotEnteredTwice) {
    CListaGrupo g;
    g.Descripcion = QStringLiteral("A");
    ASSERT_TRUE(g.Guardar());
    CGrupoAnimal vacio;
    EXPECT_EQ(vacio.GuardarValidando(), "Debe ingresar el animal.\r\nDebe ingresar el grupo.\r\n"
                                        "Debe ingresar la fecha de entrada al grupo.\r\n");
    CGrupoAnimal mal;
    mal.IDAnimal = 1000;
    mal.IDGrupo = 777;
    mal.FechaEntrada = QStringLiteral("31/02/2024");
    EXPECT_EQ(mal.ValidarDatos(), "El grupo no es válido.\r\nLa fecha de entrada al grupo no es válida.\r\n");

    CGrupoAnimal s;
    s.IDAnimal = 1000;
    s.IDGrupo = g.IDGrupo;
    s.FechaEntrada = QStringLiteral("2024-03-05");
    EXPECT_EQ(s.GuardarValidando(), "");
    EXPECT_EQ(s.GuardarValidando(), "El animal ya está en el grupo.\r\n");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Grupos"), 1);
    db().exec("UPDATE Grupos SET FechaSalida = '2024-04-01'");
    s.FechaEntrada = QStringLiteral("10/05/2024");
    EXPECT_EQ(s.GuardarValidando(), "");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Grupos"), 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Grupos WHERE FechaEntrada = '2024-03-05' AND FechaSalida = '2024-04-01'"), 1);
}

TEST_F(EntradasGruposTest, MilkingMachineGroupsKeepOneOpenStay) {
    db().exec("INSERT INTO ListaGrupo (IDGrupo, Descripcion, EsGrupoMaquinaOrdeno) VALUES (5, 'M5', -1), (6, 'M6', -1), (7, 'Local', 0)");
    db().exec("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada) VALUES (5, 1, '2024-01-01'), (7, 1, '2024-01-01')");
    CGrupoAnimal mismo;
    mismo.IDAnimal = 1;
    mismo.IDGrupo = 5;
    mismo.FechaEntrada = QStringLiteral("2024-03-05");
    ASSERT_TRUE(mismo.GuardarMaquinaOrdeno());
    EXPECT_EQ(cuenta("SELECT count(*) FROM Grupos"), 2);

    CGrupoAnimal otro;
    otro.IDAnimal = 1;
    otro.IDGrupo = 6;
    otro.FechaEntrada = QStringLiteral("2024-03-05");
    ASSERT_TRUE(otro.GuardarMaquinaOrdeno());
    EXPECT_EQ(db().scalar("SELECT FechaSalida FROM Grupos WHERE IDGrupo = 5").toString(), iso(hoy()));
    EXPECT_EQ(db().scalar("SELECT FechaEntrada FROM Grupos WHERE IDGrupo = 6 AND FechaSalida IS NULL").toString(),
              "2024-03-05");
    EXPECT_TRUE(db().scalar("SELECT FechaSalida FROM Grupos WHERE IDGrupo = 7").isNull());  // not a machine group

    CGrupoAnimal nuevo;
    nuevo.IDAnimal = 2;
    nuevo.IDGrupo = 6;
    nuevo.FechaEntrada = QStringLiteral("2024-03-05");
    ASSERT_TRUE(nuevo.GuardarMaquinaOrdeno());
    EXPECT_EQ(cuenta("SELECT count(*) FROM Grupos WHERE IDAnimal = 2"), 1);
}

}  // namespace
