// Curative treatments and the automatic rows of calving outcomes, the treatment catalogue,
// body condition in force since the last calving, and lameness scorings from a record or
// from a grid row.
#include <gtest/gtest.h>

#include "herd/health/CCojeras.h"
#include "herd/health/CCondicionCorporal.h"
#include "herd/health/CCurativa.h"
#include "platform/grid/datagrid.h"
#include "registros_soporte.h"

using namespace corv;

namespace {

const QString crlf = QStringLiteral("\r\n");

class SaludRegistrosTest : public test::RegistrosTest {};

TEST_F(SaludRegistrosTest, ACurativeRowIsKeptOncePerKeyAndChecked) {
    CCurativa c;
    c.IDAnimal = 10;
    c.IDDiagnostico = 3;
    c.IDTratamiento = 4;
    c.Fecha = QStringLiteral("05/03/2024");
    c.Valor = 2.5;
    c.Tratamiento = QStringLiteral("dosis d'inicio");
    ASSERT_TRUE(c.Guardar());
    c.Valor = 3;
    c.IDListaCuentasKardex = 8;
    ASSERT_TRUE(c.Guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM Curativa"), 1);
    const auto f = db().firstRow("SELECT * FROM Curativa");
    EXPECT_DOUBLE_EQ(f->value("Valor").toDouble(), 3);
    EXPECT_EQ(f->value("IDListaCuentasKardex").toInt(), 8);
    EXPECT_EQ(f->value("Tratamiento").toString(), "dosis d'inicio");
    EXPECT_FALSE(f->isNull("Creado"));
    EXPECT_FALSE(f->isNull("GuidCurativa"));

    CCurativa soloFecha;
    soloFecha.Fecha = QStringLiteral("05/03/2024");
    EXPECT_FALSE(soloFecha.ValidarDatos());
    EXPECT_EQ(soloFecha.Error, "Debe ingresar el animal." + crlf + "Debe ingresar el diagnóstico." + crlf +
                                   "Debe ingresar el tratamiento." + crlf);
    EXPECT_EQ(soloFecha.Tratamiento, " ");
    CCurativa repetida;
    repetida.IDAnimal = 10;
    repetida.IDDiagnostico = 3;
    repetida.IDTratamiento = 4;
    repetida.Fecha = QStringLiteral("2024-03-05");
    EXPECT_FALSE(repetida.ValidarDatos());
    EXPECT_EQ(repetida.Error, "Ya existe un registro igual para el animal en la misma fecha." + crlf);
    CCurativa fechaRara;
    fechaRara.IDAnimal = 10;
    fechaRara.IDDiagnostico = 3;
    fechaRara.IDTratamiento = 4;
    fechaRara.Fecha = QStringLiteral("no es fecha");
    EXPECT_TRUE(fechaRara.ValidarDatos());
}

TEST_F(SaludRegistrosTest, AutomaticRowsOfCalvingOutcomes) {
    CCurativa& c = compartidos::curativa();
    struct Caso {
        qint32 observacion, diagnostico;
    } casos[] = {{4, 19}, {5, 20}, {6, 21}};
    for (const Caso& caso : casos) {
        ASSERT_TRUE(c.IngresarCurativaPorTipoParto(caso.observacion, QStringLiteral("05/03/2024"), 10));
        ASSERT_TRUE(c.IngresarCurativaPorTipoParto(caso.observacion, QStringLiteral("05/03/2024"), 10));
        EXPECT_EQ(cuenta("SELECT count(*) FROM Curativa WHERE IDDiagnostico = ? AND Tratamiento = '+' AND "
                         "IDTratamiento = 0 AND Valor = 0 AND IDListaCuentasKardex = 0",
                         {caso.diagnostico}),
                  1);
    }
    EXPECT_FALSE(c.IngresarCurativaPorTipoParto(1, QStringLiteral("05/03/2024"), 10));
    EXPECT_FALSE(c.ObtenerReabsorcionEmbrionaria(10, QStringLiteral("05/03/2024")));
    ASSERT_TRUE(c.IngresarCurativa(23, QStringLiteral("05/03/2024"), 10));
    EXPECT_TRUE(c.ObtenerReabsorcionEmbrionaria(10, QStringLiteral("2024-03-05")));
    EXPECT_FALSE(c.ObtenerReabsorcionEmbrionaria(10, QStringLiteral("06/03/2024")));
}

TEST_F(SaludRegistrosTest, TheTreatmentCatalogueHoldsEachDescriptionOnce) {
    db().exec("DELETE FROM ListaPreventiva");  // the template's own rows
    CListaPreventiva p;
    p.DescripcionTratamiento = QStringLiteral("Vacuna aftosa");
    ASSERT_TRUE(p.Guardar());
    const qint32 id = p.IDPreventiva;
    EXPECT_GT(id, 0);
    db().exec("UPDATE ListaPreventiva SET Modificado = '2000-01-01 00:00:00'");
    CListaPreventiva otra;
    otra.DescripcionTratamiento = QStringLiteral("Vacuna aftosa");
    ASSERT_TRUE(otra.Guardar());
    EXPECT_EQ(otra.IDPreventiva, id);
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaPreventiva"), 1);
    EXPECT_NE(db().scalar("SELECT Modificado FROM ListaPreventiva").toString(), "2000-01-01 00:00:00");
    CListaPreventiva leida;
    leida.Init(QStringLiteral("Vacuna aftosa"));
    EXPECT_EQ(leida.IDPreventiva, id);
}

TEST_F(SaludRegistrosTest, BodyConditionInForceSinceTheLastCalving) {
    struct Validacion {
        double condicion;
        bool valida;
    } valores[] = {{1, true}, {3.5, true}, {6, true}, {0, false}, {0.9, false}, {6.1, false}};
    for (const Validacion& v : valores) {
        CCondicionCorporal c;
        c.IDAnimal = 10;
        c.Fecha = QStringLiteral("01/03/2024");
        c.Condicion = v.condicion;
        EXPECT_EQ(c.ValidarDatos(), v.valida) << v.condicion;
    }
    CCondicionCorporal vacia;
    EXPECT_FALSE(vacia.ValidarDatos());
    EXPECT_EQ(vacia.Error, "Debe ingresar el animal." + crlf + "Debe ingresar la fecha." + crlf +
                               "Condición corporal inválida. Solo valores entre 1 y 6." + crlf);

    for (const auto& [fecha, valor] : {std::pair{"01/03/2024", 3.0}, {"01/06/2024", 2.5}}) {
        CCondicionCorporal c;
        c.IDAnimal = 10;
        c.Fecha = QString::fromLatin1(fecha);
        c.Condicion = valor;
        ASSERT_TRUE(c.Guardar());
    }
    CCondicionCorporal& compartida = compartidos::condicion();
    struct Caso {
        QDate fecha;
        double esperado;
    } sinParto[] = {{QDate(2024, 6, 15), 2.5}, {QDate(2024, 5, 31), 3}, {QDate(2024, 2, 28), 0}};
    for (const Caso& c : sinParto) EXPECT_DOUBLE_EQ(compartida.ObtenerCondicionCorporalPorFecha(10, c.fecha), c.esperado);
    parto(10, 1, QDate(2024, 5, 10));
    EXPECT_DOUBLE_EQ(compartida.ObtenerCondicionCorporalPorFecha(10, QDate(2024, 5, 20)), 0);
    EXPECT_DOUBLE_EQ(compartida.ObtenerCondicionCorporalPorFecha(10, QDate(2024, 6, 15)), 2.5);
    EXPECT_DOUBLE_EQ(compartida.ObtenerCondicionCorporalPorFecha(11, QDate(2024, 6, 15)), 0);
}

TEST_F(SaludRegistrosTest, LamenessScoringsAreCheckedAndKeptOncePerDay) {
    CCojeras vacia;
    EXPECT_EQ(vacia.ValidarCojera(), "Debe ingresar el animal." + crlf + "Debe ingresar la fecha." + crlf +
                                         "El puntaje de locomoción debe ser un valor entre 1 y 5." + crlf +
                                         "Debe seleccionar el miembro o miembros afectados." + crlf);
    EXPECT_FALSE(vacia.Guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM Cojeras"), 0);
    for (qint16 puntaje : {0, 1, 5, 6}) {
        CCojeras c;
        c.IDAnimal = 10;
        c.Fecha = QStringLiteral("32/01/2024");
        c.PuntajeLocomocion = puntaje;
        c.Atras_Izq = true;
        const bool enRango = puntaje >= 1 && puntaje <= 5;
        EXPECT_EQ(c.ValidarCojera(), QStringLiteral("Debe ingresar una fecha válida.\r\n") +
                                         (enRango ? QString() : "El puntaje de locomoción debe ser un valor entre 1 y 5." + crlf));
    }
    CCojeras c;
    c.IDAnimal = 10;
    c.Fecha = QStringLiteral("05/03/2024");
    c.PuntajeLocomocion = 3;
    c.Adelante_Der = true;
    ASSERT_TRUE(c.Guardar());
    EXPECT_GT(c.IDCojera, 0);
    CCojeras mismoDia;
    mismoDia.IDAnimal = 10;
    mismoDia.Fecha = QStringLiteral("2024-03-05");
    mismoDia.PuntajeLocomocion = 4;
    mismoDia.Atras_Der = true;
    ASSERT_TRUE(mismoDia.Guardar());
    EXPECT_EQ(mismoDia.IDCojera, c.IDCojera);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Cojeras"), 1);
    EXPECT_EQ(db().scalar("SELECT PuntajeLocomocion FROM Cojeras").toInt(), 4);
}

TEST_F(SaludRegistrosTest, AGridRowOfLamenessIsCheckedWithTheSameMessages) {
    grid::DataGrid g;
    g.bindQuery(farm.db(),
                QStringLiteral("SELECT Fecha, IDAnimal, PuntajeLocomocion, Atras_Der, Atras_Izq, Adelante_Der, "
                               "Adelante_Izq, Tratamiento, Modificado, GuidCojera FROM Cojeras WHERE IDAnimal IS NULL"));
    struct Caso {
        const char* nombre;
        QString animal, puntaje, miembro;
        QString inicio;  // the text begins with it; empty: no message
    } casos[] = {
        {"sin animal", {}, "2", "-1", "Debe ingresar el animal."},
        {"puntaje 2.5 queda en 2", "10", "2.5", "-1", {}},
        {"puntaje 3.5 queda en 4", "10", "3.5", "-1", {}},
        {"puntaje 5.5 queda en 6", "10", "5.5", "-1", "El puntaje de locomoción"},
        {"ningún miembro", "10", "3", {}, "Debe seleccionar el miembro"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        g.cancelRowEdit();
        ASSERT_TRUE(g.addNew());
        g.editCell(g.indexOf("Fecha"), QStringLiteral("05/03/2024"));
        if (!c.animal.isEmpty()) g.editCell(g.indexOf("IDAnimal"), c.animal);
        g.editCell(g.indexOf("PuntajeLocomocion"), c.puntaje);
        if (!c.miembro.isEmpty()) g.editCell(g.indexOf("Atras_Der"), c.miembro);
        const QString texto = basCojera::ValidarGridCojera(g);
        if (c.inicio.isEmpty())
            EXPECT_EQ(texto, "");
        else
            EXPECT_TRUE(texto.startsWith(c.inicio)) << qPrintable(texto);
    }
    g.cancelRowEdit();
}

}  // namespace
