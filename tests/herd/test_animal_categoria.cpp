// The category rule, the animal record's herd counts, validation and last-calving
// estimate, and the template's reproduction and inventory views, on real farm files.
#include <gtest/gtest.h>

#include "herd/CCategoria.h"
#include "platform/grid/datagrid.h"
#include "platform/ui/prompter.h"
#include "support/scripted_prompter.h"
#include "test_animal_consultas_soporte.h"

using namespace corv;
using corv::test::AnimalDTest;
using corv::test::ScopedPrompter;

namespace {

// ---- Category ----------------------------------------------------------------------------
// Template bands: female 1 (<8), 3 (<18), 5 (<30); male 2 (<8), 4 (<18), 6 (<24).

class CategoriaTest : public AnimalDTest {
protected:
    const QDate fecha{2024, 6, 15};
    // Born so that the age at `fecha` is exactly `meses` whole months.
    QDate nacidoHace(int meses) const { return fecha.addDays(-qint64(std::ceil(meses * 30.416))); }
    qint32 id(const QDate& f, qint32 animal, bool hembra) { return CCategoria().CalculaCategoriaAnimal(f, animal, hembra); }
};

TEST_F(CategoriaTest, AgeBandsAndTheirLimits) {
    struct Caso {
        int meses;
        bool hembra;
        qint32 esperado;
    };
    qint32 n = 1;
    for (const Caso c : {Caso{0, true, 1}, Caso{7, true, 1}, Caso{8, true, 3}, Caso{17, true, 3}, Caso{18, true, 5},
                         Caso{29, true, 5}, Caso{30, true, 7}, Caso{7, false, 2}, Caso{8, false, 4},
                         Caso{23, false, 6}, Caso{24, false, 8}, Caso{200, false, 8}}) {
        animal(n, QString("C%1").arg(n), c.hembra, nacidoHace(c.meses));
        EXPECT_EQ(id(fecha, n, c.hembra), c.esperado) << c.meses << (c.hembra ? " H" : " M");
        ++n;
    }
    // A date before the birth: a negative age, the first band of the sex.
    animal(100, "Futura", true, fecha.addDays(40));
    EXPECT_EQ(id(fecha, 100, true), 1);
    // A band row at 240 or more never matches.
    db().exec("UPDATE Categorias SET Maxima = 300 WHERE IDCategoria = 5");
    animal(101, "Vieja", true, nacidoHace(20));
    EXPECT_EQ(id(fecha, 101, true), 7);
}

TEST_F(CategoriaTest, ExitWeaningAndCalvingsAtTheDate) {
    // Exit after the date: age at the date; before it: age at the exit; before the birth: 1.
    animal(1, "S1", true, nacidoHace(20), fecha.addDays(10));
    EXPECT_EQ(id(fecha, 1, true), 5);
    animal(2, "S2", true, nacidoHace(20), nacidoHace(20).addDays(60));
    EXPECT_EQ(id(fecha, 2, true), 1);
    animal(3, "S3", true, nacidoHace(20), nacidoHace(20).addDays(-5));
    EXPECT_EQ(id(fecha, 3, true), 1);

    // Weaning moves 1 to 3 and 2 to 4 only, and not when dated on the date itself.
    animal(4, "D1", true, nacidoHace(2));
    set(4, "FechaDestete", fecha);
    EXPECT_EQ(id(fecha, 4, true), 1);
    set(4, "FechaDestete", fecha.addDays(-1));
    EXPECT_EQ(id(fecha, 4, true), 3);
    animal(5, "D2", false, nacidoHace(2));
    set(5, "FechaDestete", fecha.addDays(-1));
    EXPECT_EQ(id(fecha, 5, false), 4);
    animal(6, "D3", true, nacidoHace(20));
    set(6, "FechaDestete", fecha.addDays(-100));
    EXPECT_EQ(id(fecha, 6, true), 5);
    animal(7, "D4", true, nacidoHace(10));  // unweaned, old enough for band 3
    EXPECT_EQ(id(fecha, 7, true), 3);

    // Calvings: only IDParto above 0 dated before the date.
    animal(8, "V", true, nacidoHace(40));
    parto(8, 0, fecha.addDays(-100));
    EXPECT_EQ(id(fecha, 8, true), 7);
    parto(8, 1, fecha);
    EXPECT_EQ(id(fecha, 8, true), 7);
    EXPECT_EQ(id(fecha.addDays(1), 8, true), 9);
}

TEST_F(CategoriaTest, BreedingMaleIsToroByIdAndByName) {
    animal(1, "Toro", false, nacidoHace(40));
    set(1, "Rep", true);
    EXPECT_EQ(id(fecha, 1, false), 10);
    CCategoria c;
    c.setIDAnimal(1);
    c.setSexo(0);
    EXPECT_EQ(c.CalculaNombreCategoria(fecha), "Toro");
    // The stored sex decides the breeding flag: a female row asked as a male is 8.
    animal(2, "Hembra", true, nacidoHace(40));
    set(2, "Rep", true);
    EXPECT_EQ(id(fecha, 2, false), 8);
    // Today's category from a given birth date follows the same rule.
    CCategoria hoyC;
    hoyC.setIDAnimal(1);
    hoyC.setSexo(0);
    EXPECT_EQ(hoyC.CalculaCategoria(hoy().addDays(-60)), 2);
    EXPECT_EQ(hoyC.CalculaCategoria(hoy().addDays(-2000)), 10);
}

TEST_F(CategoriaTest, NamesAndMissingRows) {
    CCategoria c;
    EXPECT_EQ(c.BuscarNombreCategoria(9), "Vaca");
    EXPECT_EQ(c.BuscarNombreCategoria(42), "-1");
    // Number 0 with no band for its age: no category.
    db().exec("DELETE FROM Categorias WHERE IDCategoria IN (1, 3, 5)");
    EXPECT_EQ(c.CalculaCategoriaAnimal(fecha, 0, true), 0);
    EXPECT_EQ(c.CalculaNombreCategoria(fecha), "");
    // A missing Animales row is age 0 with no other data: female above the bands, no calving.
    EXPECT_EQ(c.CalculaCategoriaAnimal(fecha, 555, true), 7);
    // A rule id without its row is named "-1".
    db().exec("DELETE FROM Categorias WHERE IDCategoria = 7");
    EXPECT_EQ(c.CalculaNombreCategoria(fecha), "-1");
}

TEST_F(CategoriaTest, TheWholeHerdReadAtOnceGetsTheNameEachAnimalGets) {
    // One animal of every path of the rule: bands and their limits, exits before and after
    // the date, weaning, calvings before and on the date, breeding and fattening males.
    struct Caso {
        int meses;
        bool hembra;
        int salidaDias;  // 0: no exit; days after the date (negative: before it)
        int desteteDias;  // 0: not weaned; days before the date
        int partos;       // calvings 60 days before the date, plus one on the date
        bool reproductor;
    };
    const Caso casos[] = {
        {0, true, 0, 0, 0, false},   {7, true, 0, 0, 0, false},   {8, true, 0, 0, 0, false},
        {29, true, 0, 0, 0, false},  {30, true, 0, 0, 0, false},  {40, true, 0, 0, 1, false},
        {40, true, 0, 0, 0, false},  {2, true, 0, 1, 0, false},   {2, false, 0, 1, 0, false},
        {2, true, 0, 0, 0, false},   {20, true, 10, 0, 0, false}, {20, true, -400, 0, 0, false},
        {23, false, 0, 0, 0, false}, {24, false, 0, 0, 0, false}, {40, false, 0, 0, 0, true},
        {40, true, 0, 0, 2, true},   {60, false, -30, 0, 0, true},
    };
    qint32 n = 0;
    for (const Caso& c : casos) {
        ++n;
        const QDate nace = nacidoHace(c.meses);
        animal(n, QString("H%1").arg(n), c.hembra, nace, c.salidaDias ? QVariant(fecha.addDays(c.salidaDias)) : QVariant());
        if (c.desteteDias) set(n, "FechaDestete", fecha.addDays(-c.desteteDias));
        if (c.reproductor) set(n, "Rep", true);
        for (int k = 1; k < c.partos; ++k) parto(n, k, fecha.addDays(-60));
        if (c.partos > 0) parto(n, c.partos, fecha);
    }
    animal(++n, "SinSexo", true, nacidoHace(10));
    set(n, "Sexo", QVariant());
    animal(++n, "SinNacer", true, QDate());
    const qint32 ultimo = n;
    // A rule without the row of its category: named "-1", as for one animal.
    db().exec("DELETE FROM Categorias WHERE IDCategoria = 8");

    for (const QDate& d : {fecha, fecha.addDays(1), fecha.addYears(2)}) {
        const auto todos = CCategoria::NombresCategoria(db(), d);
        for (qint32 i = 1; i <= ultimo - 2; ++i) {
            ASSERT_TRUE(todos.contains(i)) << i;
            CCategoria uno;
            uno.setIDAnimal(i);
            uno.setSexo(db().scalar("SELECT Sexo FROM Animales WHERE IDAnimal = ?", {i}).toInt());
            EXPECT_EQ(todos.value(i), uno.CalculaNombreCategoria(d)) << "animal " << i << " at "
                                                                     << d.toString(Qt::ISODate).toStdString();
        }
        // Without a stored sex or birth date the single path decides (and reports).
        EXPECT_FALSE(todos.contains(ultimo - 1));
        EXPECT_FALSE(todos.contains(ultimo));
    }
    EXPECT_EQ(CCategoria::NombresCategoria(db(), fecha).value(14), "-1");
}

TEST_F(CategoriaTest, AnimalWithoutBirthDateIsReportedAndTakenAtAgeZero) {
    animal(1, "SinFecha", false, QDate());
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbIgnore, QStringLiteral("Error en los Datos Ingresados por el Usuario."));
    EXPECT_EQ(id(fecha, 1, false), 2);
}

// ---- Herd counts, validation, last calving --------------------------------------------------

TEST_F(AnimalDTest, LastCalvingNumberFromTheAgeAtCalving) {
    struct Caso {
        int dias;
        const char* numero;
    };
    const QDate nace(2015, 3, 1);
    for (const Caso c : {Caso{912, "1"}, Caso{1338, "2"}, Caso{1764, "3"}, Caso{600, "0"}, Caso{0, "-1"},
                         Caso{6000, "13"}, Caso{6001, "10"}}) {
        CAnimal a;
        a.setFechaNacimiento(nace);
        a.setFechaParto(nace.addDays(c.dias));
        a.CalcularUltimoParto();
        EXPECT_EQ(a.NumeroParto(), c.numero) << c.dias;
    }
    CAnimal sinParto;
    sinParto.setFechaNacimiento(nace);
    sinParto.setNumeroParto("7");
    sinParto.CalcularUltimoParto();
    EXPECT_EQ(sinParto.NumeroParto(), "7");
}

TEST_F(AnimalDTest, ValidationStopsAtTheFirstFailingCheck) {
    animal(1000, "Lola", true, QDate(2020, 1, 1));
    const QString fin = "\r\n";

    CAnimal sinNombre;
    EXPECT_EQ(sinNombre.validarDatosAnimal("", false, "", "x"), "Debe asignar un número al animal." + fin);

    CAnimal repetido;
    repetido.setNombreAnimal("Nueva");
    EXPECT_EQ(repetido.validarDatosAnimal("  Lola ", false, "Holstein", ""),
              "Ya Existe un animal con el nombre Lola en la finca." + fin);

    // The name of an existing animal lends its number: that number is taken.
    CAnimal mismo;
    mismo.setNombreAnimal("Lola");
    EXPECT_EQ(mismo.validarDatosAnimal("Otra", false, "Holstein", ""),
              "Ya Existe un animal con este número en la finca." + fin);

    CAnimal destete;
    destete.setNombreAnimal("Nueva");
    EXPECT_EQ(destete.validarDatosAnimal("Nueva", false, "", "31/02/2024"), "La fecha de destete no es válida." + fin);
    EXPECT_EQ(destete.validarDatosAnimal("Nueva", false, "", ""),
              "Debe especificar la raza del animal para poderlo crear o modificar." + fin);
    EXPECT_TRUE(g_bFichaModificada);

    CAnimal bien;
    bien.setNombreAnimal("Nueva");
    EXPECT_EQ(bien.validarDatosAnimal("Nueva", false, "Holstein", "15/03/2024"), "");
    EXPECT_FALSE(bien.EsNuevoAnimal());
    EXPECT_FALSE(g_estadoAnimal.bNuevoAnimal);
    EXPECT_FALSE(g_bFichaModificada);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Animales").toInt(), 1);  // validation writes nothing
}

TEST_F(AnimalDTest, ValidationOfAStrawSavesItWhenItHasABreed) {
    db().exec("DELETE FROM Razas");  // the test's own rows, not the template's
    db().exec("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (1, 'Holstein', 'HO')");
    CAnimal sinRaza;
    sinRaza.setNombreAnimal("Pajilla 1");
    EXPECT_EQ(sinRaza.validarDatosAnimal("Pajilla 1", true, "", ""), "Debe especificar la raza del animal.\r\n");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Animales").toInt(), 0);

    CAnimal pajilla;
    pajilla.setNombreAnimal("Pajilla 1");
    pajilla.setRaza1("Holstein");
    pajilla.setNum1(1);
    pajilla.setDen1(1);
    EXPECT_EQ(pajilla.validarDatosAnimal("Pajilla 1", true, "Holstein", ""), "");
    EXPECT_EQ(db().scalar("SELECT EsPajilla FROM Animales WHERE Nombre = 'Pajilla 1'").toInt(), -1);
}

TEST_F(AnimalDTest, HerdCountsOverTheListingTable) {
    db().exec("INSERT INTO Personalizado (Animal) VALUES ('1'), ('2'), ('3')");
    db().exec("UPDATE FechasListados SET Inicial = '2000-01-01', Final = '2000-12-31'");
    CAnimal a;
    auto grid = a.AnimalesInventarioUNO();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_TRUE(grid->isUpdatable());

    db().exec("INSERT INTO Personalizado (Animal) VALUES ('4')");
    auto otra = a.AnimalesParaRegistroUNO();
    EXPECT_EQ(otra, grid);  // the object's one grid, opened again
    EXPECT_EQ(otra->rowCount(), 4);
    const auto fila = db().firstRow("SELECT Inicial, Final FROM FechasListados");
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->value("Inicial").toString(), hoy().addDays(-1825).toString(Qt::ISODate));
    EXPECT_EQ(fila->value("Final").toString(), hoy().toString(Qt::ISODate));
}

// ---- Views of the template --------------------------------------------------------------------

TEST_F(AnimalDTest, ViewsSelectTheirColumnsInOrder) {
    const QDate nace = hoy().addDays(-1500);
    animal(1, "Madre", true, nace);
    animal(2, "Padre", false, nace);
    animal(3, "Cría", true, hoy().addDays(-100));
    set(3, "IDMadre", 1);
    set(3, "IDPadre", 2);
    set(3, "Color", "Negro");
    animal(4, "Vendida", true, nace, hoy().addDays(-30));
    db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, EsPajilla, Presente) VALUES (5, 'Pajilla', 0, -1, 0)");
    parto(1, 1, hoy().addDays(-100), 3);
    parto(1, 0, QVariant());
    palpacion(1, hoy().addDays(-10), 30);
    pesaje(3, hoy().addDays(-50), 80);
    pesaje(3, hoy().addDays(-5), 120.5);
    pesaje(3, hoy().addDays(5), 200);

    struct Vista {
        const char* nombre;
        QStringList columnas;
    };
    const QStringList inventario{"Animal", "Nombre", "NombreAlterno", "Madre", "Padre", "Raza",
                                 "Edad",   "Sexo",   "Color",         "Fecha", "Peso",  "Categoria"};
    // The breed composition, read by position: the animal, then per slot id, numerator,
    // denominator, full name, short name.
    QStringList cnsRazas{"IDAnimal"};
    for (const char* r : {"Razas", "Razas_1", "Razas_2", "Razas_3"}) {
        const int n = cnsRazas.size() / 5 + 1;
        cnsRazas << QString("IDRaza%1").arg(n) << QString("Num%1").arg(n) << QString("Den%1").arg(n)
                 << QString("%1.Nombre").arg(r) << QString("%1.NombreCorto").arg(r);
    }
    for (const Vista& v : {Vista{"sb_UltimoParto", {"IDAnimal", "FechaUltimoParto", "NumUltimoParto", "IDCria"}},
                           Vista{"sb_FechaConcepcion", {"IDAnimal", "FechaConcepcion"}},
                           Vista{"sb_FechaApta", {"IDAnimal", "FechaApta"}},
                           Vista{"vw_ListInventario", inventario}, Vista{"vw_ListInventarioVisible", inventario},
                           Vista{"cns_Razas", cnsRazas}}) {
        auto q = db().query(QStringLiteral("SELECT * FROM %1").arg(v.nombre));
        EXPECT_EQ(q.columnNames(), v.columnas) << v.nombre;
    }

    // One row per animal; the last dated calving with its number and calf.
    const auto up = db().firstRow("SELECT * FROM sb_UltimoParto WHERE IDAnimal = 1");
    ASSERT_TRUE(up);
    EXPECT_EQ(up->value("FechaUltimoParto").toString(), hoy().addDays(-100).toString(Qt::ISODate));
    EXPECT_EQ(up->value("NumUltimoParto").toInt(), 1);
    EXPECT_EQ(up->value("IDCria").toInt(), 3);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM sb_UltimoParto").toInt(), 5);
    EXPECT_FALSE(db().scalar("SELECT FechaUltimoParto FROM sb_UltimoParto WHERE IDAnimal = 2").isValid());

    EXPECT_EQ(db().scalar("SELECT FechaConcepcion FROM sb_FechaConcepcion WHERE IDAnimal = 1").toString(),
              hoy().addDays(-40).toString(Qt::ISODate));
    EXPECT_FALSE(db().scalar("SELECT FechaConcepcion FROM sb_FechaConcepcion WHERE IDAnimal = 3").isValid());
    // A palpation before her last calving is no current pregnancy.
    palpacion(4, nace.addDays(800), 60);
    parto(4, 1, nace.addDays(900));
    EXPECT_FALSE(db().scalar("SELECT FechaConcepcion FROM sb_FechaConcepcion WHERE IDAnimal = 4").isValid());

    EXPECT_EQ(db().scalar("SELECT FechaApta FROM sb_FechaApta WHERE IDAnimal = 1").toString(),
              nace.addDays(912).toString(Qt::ISODate));
    EXPECT_FALSE(db().firstRow("SELECT * FROM sb_FechaApta WHERE IDAnimal = 2"));

    // Inventories: present animals, no straws; the latest weighing up to the day.
    auto visible = db().query("SELECT * FROM vw_ListInventarioVisible").all();
    QStringList animales;
    for (const auto& f : visible) animales << f.value("Animal").toString();
    EXPECT_EQ(animales, (QStringList{"3", "1", "2"}));  // by name: Cría, Madre, Padre
    const auto& cria = visible.front();
    EXPECT_EQ(cria.value("Madre").toString(), "Madre");
    EXPECT_EQ(cria.value("Padre").toString(), "Padre");
    EXPECT_EQ(cria.value("Raza").toString(), "Calculado");
    EXPECT_EQ(cria.value("Categoria").toString(), "Calculado");
    EXPECT_EQ(cria.value("Sexo").toString(), "-1");
    EXPECT_EQ(cria.value("Color").toString(), "Negro");
    EXPECT_EQ(cria.value("Fecha").toString(), hoy().addDays(-5).toString(Qt::ISODate));
    EXPECT_EQ(cria.value("Peso").toString(), "120.5");
    EXPECT_NEAR(cria.value("Edad").toString().toDouble(), 100 / 30.416, 0.01);
    EXPECT_EQ(visible[1].value("Madre").toString(), "0");  // no dam known

    // The general inventory at the projection date: the sold cow was there before her exit.
    db().exec("UPDATE FechasListados SET Proyeccion = ?", {hoy().addDays(-60)});
    QStringList enFecha;
    for (const auto& f : db().query("SELECT Animal, Fecha FROM vw_ListInventario").all())
        enFecha << f.value("Animal").toString() + ":" + f.value("Fecha").toString();
    EXPECT_EQ(enFecha, (QStringList{"3:", "1:", "2:", "4:"}));
}

}  // namespace
