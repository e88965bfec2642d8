// The drop-down lists of the data-entry grid: which females, bulls, straws and catalogue
// rows each kind offers at a date.
#include "test_datos_soporte.h"

using namespace corv;
using corv::test::DatosTest;

namespace {

class ListasTest : public DatosTest {};

const QDate kDia(2024, 6, 15);

TEST_F(ListasTest, TheFemalesOfEachKindAtTheRowsDate) {
    // name, born, present, left, straw; calvings: (number, date; invalid date = undated).
    struct Hembra {
        int id;
        const char* nombre;
        QDate nacimiento;
        bool presente;
        QDate salida;
        std::vector<std::pair<int, QDate>> partos;
    };
    const Hembra hembras[] = {
        {1, "Vaca", QDate(2018, 1, 1), true, {}, {{1, QDate(2023, 3, 1)}}},
        {2, "Novilla", QDate(2022, 1, 1), true, {}, {}},                                // never calved
        {3, "PrimerPartoLuego", QDate(2020, 1, 1), true, {}, {{1, kDia.addDays(1)}}},   // calving after the date
        {4, "SoloMarcador", QDate(2020, 1, 1), true, {}, {{0, QDate(2023, 1, 1)}}},      // a placeholder row
        {5, "SinFechas", QDate(2020, 1, 1), true, {}, {{1, QDate()}, {2, QDate()}}},    // undated calvings
        {6, "NaceDespues", kDia.addDays(1), true, {}, {{1, QDate(2023, 1, 1)}}},         // born after the date
        {7, "Vendida", QDate(2018, 1, 1), false, QDate(2024, 1, 1), {{1, QDate(2022, 1, 1)}}},
    };
    for (const Hembra& h : hembras) {
        animal({h.id, QString::fromUtf8(h.nombre), -1, h.nacimiento, h.presente, h.salida});
        for (const auto& [n, f] : h.partos) parto(h.id, n, f);
    }
    animal({8, "Toro", 0});
    animal({9, "PajillaHembra", -1, QDate(2019, 1, 1), false, {}, true});

    struct Caso {
        const char* clave;
        QStringList ofrecidas;
    };
    const Caso casos[] = {
        {"Calores", {"NaceDespues", "Novilla", "PrimerPartoLuego", "SinFechas", "SoloMarcador", "Vaca"}},
        {"Palpaciones", {"NaceDespues", "Novilla", "PrimerPartoLuego", "SinFechas", "SoloMarcador", "Vaca"}},
        // A real calving (numbered above 0) dated by the row's date.
        {"Ordeno", {"NaceDespues", "Vaca"}},
        // Any dated calving, whatever its date, and born by the row's date.
        {"Leche", {"PrimerPartoLuego", "SoloMarcador", "Vaca"}},
        {"Secado", {"PrimerPartoLuego", "SoloMarcador", "Vaca"}},
    };
    frmDatos* d = abrir("Calores");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        ponerClave(d, QString::fromUtf8(c.clave));
        d->CargarComboIDhembra(1, "IDAnimal", "Nombre", "Nombre", kDia);
        EXPECT_EQ(textos(d->grdDatos.column(1)), c.ofrecidas);
        const auto& lista = d->grdDatos.column(1).valueList();
        EXPECT_TRUE(lista.translate());
        EXPECT_EQ(lista.presentation(), grid::Presentation::SortedComboBox);
    }
    // The value is the animal's number.
    EXPECT_EQ(d->grdDatos.column(1).valueList().items().back().value.toInt(), 1);

    // Every female ever recorded, also the one that left; the straw is a female too.
    ponerClave(d, "Transferencia");
    d->CargarComboIDhembraConNoPresentes(3, "IDAnimal", "Nombre", "Nombre", kDia);
    EXPECT_EQ(textos(d->grdDatos.column(3)), (QStringList{"NaceDespues", "Novilla", "PajillaHembra", "PrimerPartoLuego",
                                                          "SinFechas", "SoloMarcador", "Vaca", "Vendida"}));
}

TEST_F(ListasTest, TheBullsAtTheDateTheStrawsAlwaysAndAnUnservedHeatForHeats) {
    struct Macho {
        int id;
        const char* nombre;
        QDate nacimiento;
        bool presente, pajilla, rep;
    };
    const Macho machos[] = {
        {1, "Reproductor", QDate(2019, 1, 1), true, false, true},
        {2, "Joven", kDia.addDays(1), true, false, true},       // born after the row's date
        {3, "Buey", QDate(2019, 1, 1), true, false, false},     // not for breeding
        {4, "Vendido", QDate(2019, 1, 1), false, false, true},  // gone
        {5, "Pajilla", kDia.addYears(1), false, true, false},   // a straw, whatever its dates
    };
    for (const Macho& m : machos)
        animal({m.id, QString::fromUtf8(m.nombre), 0, m.nacimiento, m.presente, {}, m.pajilla, m.rep});
    frmDatos* d = abrir("Calores");
    d->CargarComboIDtoro(2, "IDAnimal", "Nombre", "Nombre", kDia);
    EXPECT_EQ(textos(d->grdDatos.column(2)), (QStringList{"(Calor no servido)", "Pajilla", "Reproductor"}));
    EXPECT_EQ(d->grdDatos.column(2).valueList().items().front().value.toInt(), 0);
    // For other kinds no unserved heat; with no bull at all the heats keep their choice.
    ponerClave(d, "Transferencia");
    d->CargarComboIDtoro(2, "IDAnimal", "Nombre", "Nombre", kDia);
    EXPECT_EQ(textos(d->grdDatos.column(2)), (QStringList{"Pajilla", "Reproductor"}));
    db().exec("DELETE FROM Animales");
    ponerClave(d, "Calores");
    d->CargarComboIDtoro(2, "IDAnimal", "Nombre", "Nombre", kDia);
    EXPECT_EQ(textos(d->grdDatos.column(2)), QStringList{"(Calor no servido)"});
}

TEST_F(ListasTest, CatalogueListsTheFindingsByPartTheTechniciansAndTheAnimalsOnTheFarm) {
    db().exec("DELETE FROM ListaHallazgos");  // the template's own findings
    for (const auto& [texto, parte] : {std::pair{"Quiste", 0}, std::pair{"Cuerpo luteo", 0}, std::pair{"Metritis", 1},
                                       std::pair{"Purulenta", 2}})
        db().exec("INSERT INTO ListaHallazgos (Descripcion, Parte) VALUES (?, ?)", {QString::fromUtf8(texto), parte});
    db().exec("INSERT INTO Persona (TipoPersona, Nombre) VALUES ('Técnico', 'Zoila'), ('Socio', 'Ana'), "
              "('Técnico', 'Bruno')");
    animal({1, "Ternero", 0});
    animal({2, "Destetada", -1});
    db().exec("UPDATE Animales SET FechaDestete = '2024-01-01' WHERE IDAnimal = 2");
    animal({3, "Ida", -1, QDate(2018, 1, 1), false, QDate(2023, 1, 1)});
    animal({4, "Semen", 0, QDate(2018, 1, 1), false, {}, true});

    frmDatos* d = abrir("Palpaciones");
    struct Caso {
        int posicion;
        QStringList hallazgos;
    };
    // The two ovaries share part 0; the uterus is 1, the secretion 2.
    const Caso casos[] = {{4, {"Cuerpo luteo", "Quiste"}}, {5, {"Cuerpo luteo", "Quiste"}}, {6, {"Metritis"}},
                          {7, {"Purulenta"}}};
    for (const Caso& c : casos) {
        d->CargarComboGeneral("ListaHallazgos", c.posicion, "IDHallazgo", "Descripcion", "Descripcion", kDia);
        EXPECT_EQ(textos(d->grdDatos.column(c.posicion)), c.hallazgos) << c.posicion;
    }
    // Only technicians, by name whatever order is asked.
    d->CargarComboGeneral("Persona", 1, "IDPersona", "Nombre", "IDPersona", kDia);
    EXPECT_EQ(textos(d->grdDatos.column(1)), (QStringList{"Bruno", "Zoila"}));

    // The animals on the farm, no straws; weaning leaves out the weaned ones.
    struct Animales {
        const char* clave;
        QStringList ofrecidos;
    };
    const Animales animales[] = {{"Peso", {"Destetada", "Ternero"}}, {"Destetes", {"Ternero"}}};
    for (const Animales& a : animales) {
        ponerClave(d, QString::fromUtf8(a.clave));
        d->CargarComboGeneral("Animales", 1, "IDAnimal", "Nombre", "Nombre", kDia);
        EXPECT_EQ(textos(d->grdDatos.column(1)), a.ofrecidos) << a.clave;
    }
    // Any other catalogue: all its rows in the order given.
    db().exec("INSERT INTO ListaEmpleados (Nombre) VALUES ('Pedro'), ('Ana')");
    d->CargarComboGeneral("ListaEmpleados", 4, "IDEmpleado", "Nombre", "Nombre", kDia);
    EXPECT_EQ(textos(d->grdDatos.column(4)), (QStringList{"Ana", "Pedro"}));
}

TEST_F(ListasTest, AFailingListGoesToTheControllerAndLeavesTheItemsAlone) {
    // A table the farm lacks: the missing table is passed over, with nothing listed.
    frmDatos* d = abrir("Calores");
    d->CargarComboGeneral("TablaQueNoExiste", 4, "ID", "Nombre", "Nombre", kDia);
    EXPECT_EQ(d->grdDatos.column(4).valueList().count(), 0);
}

TEST_F(ListasTest, FixedListsAddTheirItemsWithoutEmptyingTheList) {
    frmDatos* d = abrir("Palpaciones");
    EXPECT_EQ(textos(d->grdDatos.column(2)), (QStringList{"Servicio", "Palpación"}));
    d->CargarComboFijo("Sexo", 3);
    d->CargarComboFijo("Otra", 3);
    EXPECT_EQ(textos(d->grdDatos.column(3)), (QStringList{"Macho", "Hembra"}));
    EXPECT_EQ(d->grdDatos.column(3).valueList().items()[1].value.toInt(), -1);
    EXPECT_TRUE(d->grdDatos.column(3).autoDropDown());
    d->CargarComboFijo("EstimarPor", 3);
    EXPECT_EQ(d->grdDatos.column(3).valueList().count(), 4);
}

}  // namespace
