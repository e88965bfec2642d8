// The listing column calculator's spine on a real farm file: the cell rules, the computed
// columns' names, the display forms of stored cells, the ancestors table rebuilt at every
// run and the pedigree and identification columns read from it.
#include <gtest/gtest.h>

#include <QSet>

#include "comun/Globales.h"
#include "herd/CAntepasado.h"
#include "listings/CPersonalizado.h"
#include "herd/CPastoreo.h"
#include "herd/health/CCondicionCorporal.h"
#include "herd/health/CPalpacion.h"
#include "listings/basListados_calculos.h"
#include "listings/basListados_columnas.h"
#include "listings/basListados_figuras.h"
#include "support/farm_fixture.h"

namespace bl = corv::basListados;

namespace {

class Calculadora : public corv::test::FarmTest {
protected:
    void SetUp() override { corv::g_dbFinca = farm.db(); }
    void TearDown() override { corv::g_dbFinca.reset(); }

    void animal(int id, const QString& nombre, int padre = 0, int madre = 0, const QVariant& numAsoc = {}) {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, IDPadre, IDMadre, NumAsoc, Presente, EsPajilla) "
                  "VALUES (?, ?, -1, ?, ?, ?, -1, 0)",
                  {id, nombre, padre, madre, numAsoc});
    }
    void nacido(int id, const QVariant& nacimiento, const QVariant& sexo) {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Presente, EsPajilla) "
                  "VALUES (?, ?, ?, ?, -1, 0)",
                  {id, "A" + QString::number(id), sexo, nacimiento});
    }
    void pesaje(int id, const QDate& fecha, double peso) {
        db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, ?, ?)", {id, fecha, peso});
    }
    void parametro(const QString& nombre, const QVariant& valor) {
        db().exec("DELETE FROM ParametrosVarios WHERE Nombre = ?", {nombre});
        db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)", {nombre, valor});
    }
    void proyeccion(const QDate& d) {
        db().exec("UPDATE FechasListados SET Inicial = ?, Final = ?, Proyeccion = ?", {d.addYears(-1), d, d});
    }
    void identificacion(int id, const QVariant& orejera, const QVariant& nacional = {}, const QVariant& adn = {}) {
        db().exec("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera, IdentificacionNacional, CertificadoADN, "
                  "Transponder, Otra) VALUES (?, 'nombre propio', ?, ?, ?, 'TR' || ?, '')",
                  {id, orejera, nacional, adn, id});
    }
    // A listing table: the column names after Animal, then one row per animal, every cell
    // "Calculado" unless given.
    void personalizado(const QStringList& columnas, const QList<QStringList>& filas) {
        db().exec("DROP TABLE IF EXISTS Personalizado");
        QStringList decl{"Animal TEXT (255)"};
        for (const QString& c : columnas) decl << corv::db::Database::quoteIdentifier(c) + " TEXT (255)";
        db().exec("CREATE TABLE Personalizado (" + decl.join(", ") + ")");
        for (const QStringList& f : filas) {
            corv::db::Params v;
            for (const QString& c : f) v.add(c == "<null>" ? QVariant() : QVariant(c));
            db().exec("INSERT INTO Personalizado VALUES (" + QStringList(int(f.size()), "?").join(",") + ")", v);
        }
    }
    QStringList fila(int animal) {
        const auto r = db().firstRow("SELECT * FROM Personalizado WHERE Animal = ?", {QString::number(animal)});
        QStringList l;
        if (r)
            for (const QVariant& v : r->values()) l << (v.isValid() ? v.toString() : "<null>");
        return l;
    }

    // Three generations: 100 has sire 200 and dam 300; 200's sire 400, its dam 9999 not in
    // the herd; 300's sire 0, dam 500; 400's sire 600 and dam 700; 500's dam 800.
    void genealogia() {
        animal(100, "Cria", 200, 300, "R100");
        animal(200, "Toro", 400, 9999, "R200");
        animal(300, "Vaca", 0, 500, "R300");
        animal(400, "AbueloP", 600, 700, "R4A");
        animal(500, "AbuelaM", 0, 800, "R500");
        animal(600, "BisPP", 0, 0, "R600");
        animal(700, "BisMPP", 0, 0, "R700");
        animal(800, "BisMMM", 0, 0, "R800");
        identificacion(100, "  ", "SIN100", "ADN100");
        identificacion(200, "OR200", "SIN200");
        identificacion(300, " OR300", "SIN300");
        identificacion(400, "OR400");
        identificacion(600, "OR600");
        identificacion(800, "OR800");
    }
};

TEST(CalculadoraNombres, EveryComputedNameBelongsToOneFamily) {
    const QStringList& nombres = bl::ColumnasCalculadas();
    EXPECT_EQ(nombres.size(), 111);
    EXPECT_EQ(QSet<QString>(nombres.begin(), nombres.end()).size(), 111);
    for (const QString& n : nombres) EXPECT_NE(bl::FamiliaDeColumna(n), bl::FamiliaColumna::Ninguna) << n.toStdString();
    // Names are compared exactly: spellings the listings use, and near misses that are none.
    struct Caso {
        const char* nombre;
        bl::FamiliaColumna familia;
    } casos[] = {
        {"Numumero de Servicios", bl::FamiliaColumna::Servicios},
        {"Ganacia acumulada", bl::FamiliaColumna::Ganancia},
        {"Días gestación", bl::FamiliaColumna::Servicios},
        {"DíasGestación", bl::FamiliaColumna::Servicios},
        {"Días Gestación", bl::FamiliaColumna::Servicios},
        {"DiasGestacion", bl::FamiliaColumna::Servicios},
        {"BisabuelaPaternaMaternaRegistro", bl::FamiliaColumna::Pedigri},
        {"Otra identificación", bl::FamiliaColumna::Identificacion},
        {"Numero de Servicios", bl::FamiliaColumna::Ninguna},
        {"Ganancia acumulada", bl::FamiliaColumna::Ninguna},
        {"raza", bl::FamiliaColumna::Ninguna},
        {"Raza ", bl::FamiliaColumna::Ninguna},
        {"Otra identificacion", bl::FamiliaColumna::Ninguna},
    };
    for (const auto& c : casos) EXPECT_EQ(bl::FamiliaDeColumna(QString::fromUtf8(c.nombre)), c.familia) << c.nombre;
    EXPECT_EQ(bl::ColumnaAntepasado("BisabuelaPaternaMaterna"), "NombreMPM");
    EXPECT_EQ(bl::ColumnaAntepasado("AbuelaPaternaRegistro"), "NumAsocMP");
    EXPECT_EQ(bl::ColumnaAntepasado("BisabueloMaternoMaternoNombreFamiliar"), "NombreFamiliarPMM");
}

TEST(CalculadoraConversiones, MoneyDateTimeAndTotalsTakeTheirMasks) {
    struct Caso {
        const char* columna;
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"Valor", "1234.5", "$1,234.50"},
        {"Valor", "0", "$.00"},
        {"Valor", "0.5", "$.50"},
        {"Valor", "-1234.5", "-$1,234.50"},
        {"Valor", "abc", "abc"},
        {"Margen", "1234567.891", "$1,234,567.89"},
        {"Capitalizacion", "12", "$12.00"},
        {"ValUnitario", "1234.5", "$1,235"},
        {"ValUnitario", "0", "$0"},
        {"ValUnitario", "0.5", "$1"},
        {"ValUnitario", "-1234.5", "-$1,235"},
        {"Total", "1234.5", "$1,235</TD>"},
        {"Total", "abc", "abc</TD>"},
        {"FechaHora", "2024-11-10 14:05:09", "2024/11/10 02:05:09 PM"},
        {"FechaHora", "2024-11-10", "2024/11/10 12:00:00 AM"},
        {"FechaHora", "nunca", "nunca"},
        {"Cantidad", "1234.5", "1234.5"},
        {"Saldo", "0", "0"},
        {"valor", "12", "12"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(corv::CPersonalizado::ConvertirValor(QString::fromUtf8(c.columna), QString::fromUtf8(c.texto)),
                  QString::fromUtf8(c.esperado))
            << c.columna << " " << c.texto;
}

TEST_F(Calculadora, TheCellRulesApplyInTheirOrder) {
    animal(100, "A");
    personalizado({"Peso", "Sexo", "Raro", "Madre", "Nota"},
                  {{"100", "Calc", "calculado", "Calculado", "0", "   "},
                   {"101", "<null>", " Calculado", "Calcular", "Calculado", "x"}});
    corv::personalizado().Calcular();
    EXPECT_EQ(fila(100), (QStringList{"100", "Calc", "M", "-", " -", "-"}));
    EXPECT_EQ(fila(101), (QStringList{"101", "-", "M", "Calcular", "-", "x"}));
    // Each marker left a notice naming its column right after the word, and nothing else.
    const auto avisos = db().query("SELECT Numero, Descripcion, Procedimiento, Objeto FROM RegistroErrores "
                                   "ORDER BY rowid").all();
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos[0].value("Numero").toInt(), -1);
    EXPECT_EQ(avisos[0].value("Descripcion").toString(),
              QString::fromUtf8("Pendiente implementar la funciónPeso en el listado personalizado"));
    EXPECT_EQ(avisos[0].value("Procedimiento").toString(), "Calcular");
    EXPECT_EQ(avisos[0].value("Objeto").toString(), "basListados");
    EXPECT_EQ(avisos[1].value("Descripcion").toString(),
              QString::fromUtf8("Pendiente implementar la funciónRaro en el listado personalizado"));
}

TEST_F(Calculadora, TwoRunsOnTablesOfTheSameWidthWriteEachTablesColumns) {
    animal(100, "A");
    personalizado({"Sexo"}, {{"100", "0"}});
    corv::personalizado().Calcular();
    EXPECT_EQ(fila(100), (QStringList{"100", "M"}));
    personalizado({"Presente"}, {{"100", "0"}});
    corv::personalizado().Calcular();
    EXPECT_EQ(fila(100), (QStringList{"100", "NP"}));
    EXPECT_EQ(db().scalar("SELECT count(*) FROM RegistroErrores").toInt(), 0);
}

TEST_F(Calculadora, TheAncestorsTableIsRebuiltFromTheHerd) {
    genealogia();
    corv::CAntepasado a;  // creating it rebuilds
    EXPECT_EQ(db().scalar("SELECT count(*) FROM ANTEPASADOS").toInt(), 8);
    EXPECT_EQ(db().columns("ANTEPASADOS").size(), 76u);
    // The highest number gets 1, the lowest the herd's size.
    EXPECT_EQ(db().scalar("SELECT Id FROM ANTEPASADOS WHERE IDAnimal = 800").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT Id FROM ANTEPASADOS WHERE IDAnimal = 100").toInt(), 8);

    ASSERT_TRUE(a.Init(100));
    EXPECT_EQ(a.IDAnimal, 100);
    EXPECT_EQ(a.id, 8);
    EXPECT_EQ(a.NumAsoc(""), "R100");
    EXPECT_EQ(a.NombreFamiliar("Padre"), "OR200");
    EXPECT_EQ(a.Siniiga("Madre"), "SIN300");
    EXPECT_EQ(a.Nombre("PP"), "AbueloP");
    EXPECT_EQ(a.NumAsoc("PP"), "R4A");
    EXPECT_EQ(a.NombreFamiliar("PP"), "OR400");
    // The sire's dam is no animal of the herd: her number as stored, nothing else, and
    // nothing of her parents.
    EXPECT_EQ(a.ID("MP"), 9999);
    EXPECT_EQ(a.Nombre("MP"), "");
    EXPECT_EQ(a.ID("PMP"), -1);
    EXPECT_EQ(a.Nombre("MMP"), "");
    // The dam's sire is 0: not followed.
    EXPECT_EQ(a.ID("PM"), 0);
    EXPECT_EQ(a.ID("PPM"), -1);
    EXPECT_EQ(a.Nombre("MM"), "AbuelaM");
    EXPECT_EQ(a.NombreFamiliar("MM"), "");  // no identification row
    EXPECT_EQ(a.Nombre("PPP"), "BisPP");
    EXPECT_EQ(a.NombreFamiliar("PPP"), "OR600");
    EXPECT_EQ(a.Nombre("MPP"), "BisMPP");
    EXPECT_EQ(a.Nombre("MMM"), "BisMMM");
    EXPECT_EQ(a.NombreFamiliar("MMM"), "OR800");

    // An animal added afterwards is there after the next rebuild; an animal without a row
    // keeps what the object held and takes the number asked.
    animal(50, "Nueva", 100, 0);
    corv::CAntepasado b;
    EXPECT_EQ(db().scalar("SELECT count(*) FROM ANTEPASADOS").toInt(), 9);
    ASSERT_TRUE(b.Init(50));
    EXPECT_EQ(b.Nombre("PP"), "Toro");
    EXPECT_EQ(b.Nombre("MP"), "Vaca");
    EXPECT_EQ(b.Nombre("PPP"), "AbueloP");
    EXPECT_EQ(b.Nombre("MMP"), "AbuelaM");
    b.Init(7);
    EXPECT_EQ(b.IDAnimal, 7);
    EXPECT_EQ(b.Nombre("PP"), "Toro");

    // An empty herd leaves it empty.
    db().exec("DELETE FROM Animales");
    corv::CAntepasado::Reconstruir(db());
    EXPECT_EQ(db().scalar("SELECT count(*) FROM ANTEPASADOS").toInt(), 0);
}

TEST_F(Calculadora, PedigreeAndIdentificationColumnsShowEachAnimalsOwn) {
    genealogia();
    const QStringList columnas = {"AbueloPaterno",
                                  "AbuelaPaterna",
                                  "AbueloPaternoRegistro",
                                  "BisabuelaPaternaPaternaNombreFamiliar",
                                  "BisabuelaMaternaMaterna",
                                  "BisabuelaMaternaMaternaNombreFamiliar",
                                  "AbueloMaterno",
                                  "Nombre",
                                  "Siniiga",
                                  "Certificado ADN",
                                  QString::fromUtf8("Otra identificación"),
                                  "Transponder",
                                  "AbuelaMaterna"};
    QStringList calculado(int(columnas.size()), "Calculado");
    personalizado(columnas, {QStringList{"100"} + calculado, QStringList{"300"} + calculado,
                             QStringList{"200"} + calculado, QStringList{"4242"} + calculado});
    // Stale rows of an earlier run go.
    db().exec("INSERT INTO ANTEPASADOS (IDAnimal, NombrePP) VALUES (4242, 'viejo')");
    corv::personalizado().Calcular();
    EXPECT_EQ(fila(100), (QStringList{"100", "AbueloP", "", "R4A", "", "BisMMM", "OR800", "", "-", "SIN100", "ADN100",
                                      "-", "TR100", "AbuelaM"}));
    // The dam has no sire: her sire-side columns are empty, her dam side filled.
    EXPECT_EQ(fila(300), (QStringList{"300", "", "", "", "", "", "", "", " OR300", "SIN300", "-", "-", "TR300",
                                      "BisMMM"}));
    EXPECT_EQ(fila(200), (QStringList{"200", "BisPP", "BisMPP", "R600", "", "", "", "", "OR200", "SIN200", "-", "-",
                                      "TR200", ""}));
    // An animal the herd does not have: no ancestors, no identification.
    EXPECT_EQ(fila(4242), (QStringList{"4242", "", "", "", "", "", "", "", "-", "-", "-", "-", "-", ""}));
    EXPECT_EQ(db().scalar("SELECT count(*) FROM ANTEPASADOS").toInt(), 8);

    // The set read equals the ancestors object of one animal.
    corv::CAntepasado a;
    a.Init(100);
    EXPECT_EQ(fila(100)[1], a.Nombre("PP"));
    EXPECT_EQ(fila(100)[3], a.NumAsoc("PP"));

    // An empty listing still rebuilds the table.
    animal(60, "Otra");
    personalizado({"AbueloPaterno"}, {});
    corv::personalizado().Calcular();
    EXPECT_EQ(db().scalar("SELECT count(*) FROM ANTEPASADOS").toInt(), 9);
}

TEST_F(Calculadora, PaddockGroupsAndTheAnnotationColumn) {
    const QDate proy(2024, 6, 15);
    proyeccion(proy);
    for (int id : {1, 2, 3, 4}) nacido(id, QDate(2020, 1, 1), -1);
    db().exec("INSERT INTO Potreros (IDPotrero, Nombre) VALUES (10, 'Loma'), (11, 'Bajo'), (12, 'Rio')");
    const char* estancias[][4] = {
        {"1", "10", "2024-01-01", "2024-06-15"},  // left on the date: the next stay covers it
        {"1", "11", "2024-06-15", nullptr},
        {"2", "10", "2024-01-01", "2024-06-16"},  // left after the date
        {"2", "12", "2024-06-16", nullptr},       // entered after it
        {"3", "12", "2024-06-20", nullptr},
    };
    for (const auto& e : estancias)
        db().exec("INSERT INTO Pastoreo (IDAnimal, IDPotrero, FechaEntrada, FechaSalida) VALUES (?, ?, ?, ?)",
                  {e[0], e[1], e[2], e[3] ? QVariant(e[3]) : QVariant()});
    db().exec("INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (1, 'Ordeño'), (2, 'Secas'), (3, '')");
    const char* grupos[][4] = {
        {"1", "2", "2024-11-10", nullptr}, {"1", "1", "2023-03-05", nullptr},
        {"2", "1", "2023-01-01", "2024-07-01"},  // closed: ignored whatever the dates
        {"4", "3", "2024-01-02", nullptr},       // a group without a name first
        {"4", "1", "2024-02-02", nullptr},
    };
    for (const auto& g : grupos)
        db().exec("INSERT INTO Grupos (IDAnimal, IDGrupo, FechaEntrada, FechaSalida) VALUES (?, ?, ?, ?)",
                  {g[0], g[1], g[2], g[3] ? QVariant(g[3]) : QVariant()});
    const QStringList columnas = {QString::fromUtf8("Localización potrero"), "Grupos fechas", "Grupos nombres",
                                  "Columna_para_anotaciones"};
    QList<QStringList> filas;
    for (int id : {1, 2, 3, 4}) filas << (QStringList{QString::number(id)} + QStringList(4, "Calculado"));
    personalizado(columnas, filas);
    corv::personalizado().Calcular();
    const QString notas = "." + QString(28, ' ') + ".";
    EXPECT_EQ(notas.size(), 30);
    EXPECT_EQ(fila(1), (QStringList{"1", "Bajo", "5/mar/2023, 10/nov/2024", QString::fromUtf8("Ordeño, Secas"), notas}));
    EXPECT_EQ(fila(2), (QStringList{"2", "Loma", "-", "-", notas}));
    EXPECT_EQ(fila(3), (QStringList{"3", "", "-", "-", notas}));
    EXPECT_EQ(fila(4), (QStringList{"4", "", "2/ene/2024, 2/feb/2024", "-", notas}));

    // The paddock of one animal answers the same.
    corv::CPastoreo pastoreo;
    for (int id : {1, 2, 3, 4})
        EXPECT_EQ(pastoreo.LocalizacionFechaProyeccion(id), fila(id)[1]) << id;
    EXPECT_EQ(bl::GruposAbiertosAnimal(db(), 1).nombres, QString::fromUtf8("Ordeño, Secas"));
}

TEST_F(Calculadora, ConditionAtTheProjectionDateSinceTheLastCalving) {
    const QDate proy(2024, 6, 15);
    proyeccion(proy);
    for (int id : {1, 2, 3}) nacido(id, QDate(2019, 1, 1), -1);
    const char* condiciones[][3] = {
        {"1", "2024-01-10", "3.5"}, {"1", "2024-06-16", "4"},  // after the date: not seen
        {"2", "2024-01-10", "3"},   {"2", "2024-03-01", "2.75"},
        {"3", "2023-12-01", "4"},
    };
    for (const auto& c : condiciones)
        db().exec("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (?, ?, ?)", {c[0], c[1], c[2]});
    // Cow 2 calved on the day of her last score: it counts; cow 3 calved after hers.
    db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (2, 1, '2024-03-01'), (3, 1, '2024-02-01')");
    personalizado({"CondicionCorporal"}, {{"1", "Calculado"}, {"2", "Calculado"}, {"3", "Calculado"}});
    corv::personalizado().Calcular();
    EXPECT_EQ(fila(1)[1], "3.5");
    EXPECT_EQ(fila(2)[1], "2.75");
    EXPECT_EQ(fila(3)[1], "-");
}

TEST_F(Calculadora, AccumulatedGainsByTheirOwnRules) {
    proyeccion(QDate(2024, 6, 15));
    const QDate nace(2024, 1, 1);
    parametro("DiasPrimerPeso", "5");
    parametro("PDefectoHembras", "30");
    parametro("PDefectoMachos", "35.5");
    nacido(1, nace, -1);  // first weighed 3 days after birth: early
    pesaje(1, nace.addDays(3), 40);
    pesaje(1, nace.addDays(103), 122);
    nacido(2, nace, -1);  // first weighed 10 days after birth: default weights
    pesaje(2, nace.addDays(10), 38);
    pesaje(2, nace.addDays(100), 112);
    nacido(3, nace, 0);  // the same as a male
    pesaje(3, nace.addDays(10), 38);
    pesaje(3, nace.addDays(100), 112);
    nacido(4, nace, -1);  // never weighed
    nacido(5, nace, -1);  // weighed only on its birth day, early
    pesaje(5, nace, 35);
    nacido(6, nace, -1);  // a last weight of 250.5 counts as 250
    pesaje(6, nace.addDays(10), 50);
    pesaje(6, nace.addDays(110), 250.5);
    nacido(7, nace, -1);
    pesaje(7, nace.addDays(10), 50);
    pesaje(7, nace.addDays(110), 251.5);

    const QStringList columnas = {"Peso", "Fecha", "UltimoPeso", "FechaUltimoPesaje", "GanPesoAcum",
                                  "Ganacia acumulada", "GPA"};
    auto filaDe = [&](int id, const QString& peso, const QString& fecha) {
        return QStringList{QString::number(id), peso, fecha, peso, fecha, "Calculado", "Calculado", "Calculado"};
    };
    personalizado(columnas, {filaDe(1, "122", "2024-04-13"), filaDe(2, "112", "2024-04-10"),
                             filaDe(3, "112", "2024-04-10"), filaDe(4, "-", "-"), filaDe(5, "35", "2024-01-01"),
                             filaDe(6, "250.5", "2024-04-20"), filaDe(7, "251.5", "2024-04-20")});
    corv::personalizado().Calcular();
    // Early: (122 - 40) / 103 days = 0.796, three decimals (never rounded to a whole number).
    EXPECT_EQ(fila(1).mid(5), (QStringList{"0.796", "0.788", "0.820"}));
    // Default weights by sex: (112 - 30) / 100 and (112 - 35.5) / 100.
    EXPECT_EQ(fila(2).mid(5), (QStringList{"0.820", "0.820", "0.820"}));
    // The last one takes the default weights as whole numbers.
    EXPECT_EQ(fila(3).mid(5), (QStringList{"0.765", "0.765", "0.760"}));
    EXPECT_EQ(fila(4).mid(5), (QStringList{"-", "-", "-"}));
    EXPECT_EQ(fila(5)[5], "-");  // its Fecha cell is the birth day
    EXPECT_EQ(fila(5)[6], "0");
    EXPECT_EQ(fila(6)[6], "2.000");  // (250 - 30) / 110
    EXPECT_EQ(fila(7)[6], "2.018");  // (252 - 30) / 110

    // "Fewer than" the parameter: 3 days with 3 uses the default weight.
    parametro("DiasPrimerPeso", "3");
    personalizado(columnas, {filaDe(1, "122", "2024-04-13")});
    corv::personalizado().Calcular();
    EXPECT_EQ(fila(1)[6], "0.893");  // (122 - 30) / 103
    // Without the parameter row the figure is left open.
    db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'DiasPrimerPeso'");
    personalizado(columnas, {filaDe(1, "122", "2024-04-13")});
    corv::personalizado().Calcular();
    EXPECT_EQ(fila(1)[5], "-");
    EXPECT_EQ(fila(1)[6], "-");
}

TEST_F(Calculadora, ValueFromThePriceListInForceAtTheProjectionDate) {
    const QDate proy(2024, 6, 15);
    proyeccion(proy);
    nacido(1, proy.addDays(-304), -1);  // 10 months
    nacido(2, proy.addDays(-913), -1);  // 30 months
    nacido(3, proy.addDays(-304), 0);   // no male prices
    nacido(4, QVariant(), -1);
    const char* precios[][4] = {{"-1", "2024-01-01", "6", "100"}, {"-1", "2024-01-01", "12", "200"},
                                {"-1", "2024-01-01", "24", "300"}, {"-1", "2024-07-01", "12", "999"}};
    for (const auto& pr : precios)
        db().exec("INSERT INTO ParamValor (Sexo, Fecha, Edad, Valor, PorKilo) VALUES (?, ?, ?, ?, 0)",
                  {pr[0], pr[1], pr[2], pr[3]});
    corv::colPreciosPorEdad.clear();
    personalizado({"Valor"}, {{"1", "Calculado"}, {"2", "Calculado"}, {"3", "Calculado"}, {"4", "Calculado"}});
    corv::personalizado().Calcular();
    EXPECT_EQ(fila(1)[1], "200");
    EXPECT_EQ(fila(2)[1], "300");
    EXPECT_EQ(fila(3)[1], "0");
    EXPECT_EQ(fila(4)[1], "-");
}

TEST_F(Calculadora, LastMilkRecordingAndTheLactationText) {
    const QDate proy(2024, 6, 15);
    proyeccion(proy);
    nacido(1, QDate(2019, 1, 1), -1);
    nacido(2, QDate(2019, 1, 1), 0);  // a bull
    const char* controles[][5] = {
        {"1", "2024-06-10", "20.5", "7.25", nullptr},
        {"1", "2024-06-15", "22", nullptr, "3.5"},  // on the date: the last one
        {"1", "2024-06-16", "99", "9", "9"},        // after it
    };
    for (const auto& c : controles)
        db().exec("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, DuracionOrdeno, CantidadComida) "
                  "VALUES (?, ?, ?, ?, ?)",
                  {c[0], c[1], c[2], c[3] ? QVariant(c[3]) : QVariant(), c[4] ? QVariant(c[4]) : QVariant()});
    const QStringList columnas = {"LitrosUltimoCl", "DuracionOrdeno", "CantidadComida", "Leche Lactancia"};
    personalizado(columnas, {{"1", "Calculado", "Calculado", "Calculado", "Calculado"},
                             {"2", "Calculado", "Calculado", "Calculado", "Calculado"}});
    corv::personalizado().Calcular();
    EXPECT_EQ(fila(1).mid(1, 3), (QStringList{"22", "0", "3.5"}));
    EXPECT_EQ(fila(2), (QStringList{"2", "0", "0", "0", "Dias= -, Total= -, Prom.= -, En305= -"}));
    const auto u = bl::UltimoControlLecheroAnimal(db(), 1, proy.addDays(-1));
    EXPECT_EQ(u.litros, 20.5);
    EXPECT_EQ(u.duracionOrdeno, 7.25);

    // No projection date stored: the recordings show 0.
    db().exec("UPDATE FechasListados SET Proyeccion = NULL");
    personalizado(columnas, {{"1", "Calculado", "Calculado", "Calculado", "Calculado"}});
    corv::personalizado().Calcular();
    EXPECT_EQ(fila(1).mid(1, 3), (QStringList{"0", "0", "0"}));
}

TEST_F(Calculadora, CalvingIntervalsAndTheCalfOfACalving) {
    proyeccion(QDate(2019, 1, 1));  // the last calving is measured whatever the projection
    nacido(1, QDate(2015, 1, 1), -1);
    nacido(2, QDate(2015, 1, 1), -1);
    nacido(10, QDate(2018, 3, 1), -1);
    nacido(11, QDate(2019, 4, 5), 0);
    db().exec("UPDATE Animales SET Nombre = '' WHERE IDAnimal = 11");
    const char* partos[][3] = {
        {"1", "2018-03-01", "10"}, {"1", "2019-04-05", "11"}, {"1", "2020-04-09", "0"},
        {"1", nullptr, "0"},  // the placeholder row: no date, no part
        {"2", "2020-01-01", "999"},
    };
    for (const auto& p : partos)
        db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria) VALUES (?, 1, ?, ?)",
                  {p[0], p[1] ? QVariant(p[1]) : QVariant(), p[2]});
    const QStringList columnas = {"fParto", "FUltParto", "Interparto promedio", "PromInterp", "CriaParto"};
    personalizado(columnas, {{"1", "2020-04-09", "2018-03-01", "Calculado", "Calculado", "Calculado"},
                             {"2", "2019-04-05", "2019-04-05", "Calculado", "Calculado", "Calculado"}});
    db().exec("INSERT INTO Personalizado VALUES ('1', '2019-04-05', '2019-04-05', 'Calculado', 'Calculado', "
              "'Calculado')");
    db().exec("INSERT INTO Personalizado VALUES ('1', 'nunca', '2020-04-09', 'Calculado', 'Calculado', 'Calculado')");
    db().exec("INSERT INTO Personalizado VALUES ('2', '2020-01-01', '2020-01-01', 'Calculado', 'Calculado', "
              "'Calculado')");
    corv::personalizado().Calcular();
    const auto hechas = db().query("SELECT * FROM Personalizado ORDER BY rowid").all();
    ASSERT_EQ(hechas.size(), 5u);
    auto calculadas = [&](std::size_t i) {
        QStringList l;
        for (int c = 3; c < 6; ++c) l << hechas[i].values()[c].toString();
        return l;
    };
    // Three calvings: (9 Apr 2020 - 1 Mar 2018) / 2 = 385 days; one before the row's: "-".
    EXPECT_EQ(calculadas(0), (QStringList{"385", "385", "A10"}));
    EXPECT_EQ(calculadas(1), (QStringList{"-", "-", "-"}));
    EXPECT_EQ(calculadas(2), (QStringList{"385", "-", ""}));  // a calf with an empty name
    EXPECT_EQ(calculadas(3), (QStringList{"385", "-", "-"}));  // not a date; the calving's calf is 0
    EXPECT_EQ(calculadas(4), (QStringList{"-", "-", "-"}));  // a calf the herd does not have
}

TEST_F(Calculadora, BullsEmployeesAndTheDatesFromTheConception) {
    proyeccion(QDate(2024, 6, 15));
    parametro("DiasGestacion", "283");
    nacido(1, QDate(2019, 1, 1), -1);
    nacido(50, QDate(2015, 1, 1), 0);
    nacido(51, QDate(2015, 1, 1), 0);
    nacido(60, QDate(2024, 1, 10), -1);
    db().exec("UPDATE Animales SET Nombre = 'ToroA' WHERE IDAnimal = 50");
    db().exec("UPDATE Animales SET Nombre = '' WHERE IDAnimal = 51");
    db().exec("UPDATE Animales SET IDPadre = 50 WHERE IDAnimal = 60");
    db().exec("INSERT INTO ListaEmpleados (IDEmpleado, Nombre) VALUES (1, 'Juan')");
    db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria) VALUES (1, 1, '2024-01-10', 60)");
    const char* calores[][5] = {
        {"2023-12-01", "-1", "51", "0"}, {"2024-02-01", "-1", "50", "1"}, {"2024-03-01", "0", "0", "0"},
        {"2024-06-15", "-1", "50", "0"}, {"2024-06-16", "-1", "51", "0"},
    };
    for (const auto& c : calores)
        db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro, IDEmpleado) VALUES (1, ?, ?, ?, ?)",
                  {c[0], c[1], c[2], c[3]});
    db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (1, '2024-03-10', 40)");
    const QStringList columnas = {"fUltServicio",          "PartoEsperado",        "ToroUltServicio",
                                  "EmpleadoServicio",      "Servicio Posparto Toro", "Parto esperado Fecha",
                                  "Fecha",                 "FechaSecar",           "Parto actual Id toro padre"};
    const QStringList calculado(7, "Calculado");
    personalizado(columnas, {QStringList{"1", "2024-02-01", "2024/11/11"} + calculado,
                             QStringList{"1", "2024-03-01", "-"} + calculado,
                             QStringList{"1", "-", "2024-11-11"} + calculado,
                             QStringList{"1", "2023-12-01", "nunca"} + calculado});
    corv::personalizado().Calcular();
    const auto hechas = db().query("SELECT * FROM Personalizado ORDER BY rowid").all();
    ASSERT_EQ(hechas.size(), 4u);
    auto calculadas = [&](std::size_t i) {
        QStringList l;
        for (int c = 3; c < 10; ++c) l << hechas[i].values()[c].toString();
        return l;
    };
    // Conceived 30 Jan 2024 (palpated 40 days pregnant on 10 Mar): calving 283 days later.
    const QStringList deLaVaca = {"ToroA", "8/nov/2024", "2024/09/09"};
    EXPECT_EQ(calculadas(0), (QStringList{"ToroA", "Juan", deLaVaca[0], deLaVaca[1], deLaVaca[2], "2024/09/12", "ToroA"}));
    EXPECT_EQ(calculadas(1), (QStringList{"-Calor no servido-", "-", "ToroA", deLaVaca[1], deLaVaca[2], "-", "ToroA"}));
    EXPECT_EQ(calculadas(2), (QStringList{"-", "-", "ToroA", deLaVaca[1], deLaVaca[2], "2024/09/12", "ToroA"}));
    EXPECT_EQ(calculadas(3), (QStringList{"-", "-", "ToroA", deLaVaca[1], deLaVaca[2], "-", "ToroA"}));

    // Without a gestation length, or before any calving, the cells say so.
    db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'");
    proyeccion(QDate(2024, 1, 10));  // the calving on the date itself is not before it
    personalizado(columnas, {QStringList{"1", "2024-02-01", "2024/11/11"} + calculado});
    corv::personalizado().Calcular();
    EXPECT_EQ(fila(1).mid(5, 3), (QStringList{"-", "-", "-"}));
    const auto una = bl::ServicioYConcepcionAnimal(db(), 1, QDate(2024, 6, 15));
    EXPECT_EQ(una.toroPosparto, "ToroA");
    EXPECT_EQ(una.concepcion, QDate(2024, 1, 30));
}

TEST_F(Calculadora, GestationDaysAtTheProjectionDateAsThePalpationRecordGivesThem) {
    const QDate proy(2024, 6, 15);
    proyeccion(proy);
    for (int id : {1, 2, 3, 4, 5}) nacido(id, QDate(2019, 1, 1), -1);
    nacido(6, QDate(2019, 1, 1), 0);
    db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (1, 1, '2024-01-10'), (3, 1, '2024-01-10')");
    const char* palpaciones[][3] = {
        {"1", "2024-03-10", "40"},  // pregnant: 40 + 97 days to the date
        {"2", "2024-05-01", "0"},   // found empty: no gestation, not the days since
        {"3", "2023-12-01", "30"},  // before her last calving
        {"4", "2024-06-15", "50"},  // on the date
        {"5", "2024-06-16", "60"},  // after it
    };
    for (const auto& pa : palpaciones)
        db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (?, ?, ?)", {pa[0], pa[1], pa[2]});
    // The four spellings (two of them differ only in letter case, which a table cannot hold
    // together).
    const QStringList columnas = {QString::fromUtf8("Días gestación"), "DiasGestacion",
                                  QString::fromUtf8("DíasGestación")};
    const int esperado[] = {137, 0, 0, 50, 0, 0};
    corv::CPalpacion palpacion;
    for (const QStringList& cols : {columnas, QStringList{QString::fromUtf8("Días Gestación")}}) {
        QList<QStringList> filas;
        for (int id = 1; id <= 6; ++id) filas << (QStringList{QString::number(id)} + QStringList(int(cols.size()), "Calculado"));
        personalizado(cols, filas);
        corv::personalizado().Calcular();
        for (int id = 1; id <= 6; ++id) {
            const QString e = QString::number(esperado[id - 1]);
            EXPECT_EQ(fila(id), QStringList{QString::number(id)} + QStringList(int(cols.size()), e)) << id;
        }
    }
    for (int id = 1; id <= 6; ++id)
        EXPECT_EQ(palpacion.ObtenerDiasGestacionPorUltimaPalpacionFecha(id, "2024-06-15"), esperado[id - 1]) << id;
}

TEST_F(Calculadora, TheConditionOfTheListingEqualsTheConditionRecords) {
    const QDate proy(2024, 6, 15);
    proyeccion(proy);
    for (int id : {1, 2, 3}) nacido(id, QDate(2019, 1, 1), -1);
    db().exec("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (1, '2024-01-10', 3.5), "
              "(2, '2024-03-01', 2.75), (3, '2023-12-01', 4)");
    db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (2, 1, '2024-03-01'), (3, 1, '2024-02-01')");
    personalizado({"CondicionCorporal"}, {{"1", "Calculado"}, {"2", "Calculado"}, {"3", "Calculado"}});
    corv::personalizado().Calcular();
    corv::CCondicionCorporal condicion;
    for (int id : {1, 2, 3}) {
        const double c = condicion.ObtenerCondicionCorporalPorFecha(id, proy);
        EXPECT_EQ(fila(id)[1], c == 0 ? QString("-") : QString::number(c)) << id;
    }
}

}  // namespace

// Open days at the projection date and at the row's service, and the expected calving, by
// the situation of each animal. Fit for breeding from birth (category 5's limit is 0 months).
TEST_F(Calculadora, OpenDaysAndExpectedCalvingByTheAnimalsSituation) {
    const QDate proy(2024, 6, 15);
    proyeccion(proy);
    parametro("DiasGestacion", "283");
    db().exec("DELETE FROM Categorias WHERE IDCategoria = 5");
    db().exec("INSERT INTO Categorias (IDCategoria, Nombre, Sexo, Maxima) VALUES (5, 'Hembra Crecimiento II', -1, 0)");
    const struct {
        int id;
        QVariant nacimiento, sexo;
        const char* partos;             // calving dates, comma separated
        const char* palpacion;          // "date:days"
        const char* servicio;           // the row's fServicio
        const char* dias, *diasServicio, *esperado;
        const char* caso;
    } casos[] = {
        {10, QDate(2015, 1, 1), 0, "2023-01-01", "", "2024-06-01", "-", "517", "-", "a male"},
        {11, QDate(2022, 1, 1), -1, "2024-06-15", "", "2024-06-01", "896", "882", "-",
         "her only calving on the date: a heifer, but calved for the service"},
        {12, QDate(2024, 7, 1), -1, "", "", "2024-06-01", "-", "-30", "-", "fit after the date"},
        {13, QDate(2024, 6, 15), -1, "", "", "-", "0", "Calculado", "-", "fit on the date; no service date"},
        {14, QDate(2024, 3, 1), -1, "", "2024-06-10:110", "2024-06-01", "-", "92", "2024/11/30",
         "conceived before she was fit"},
        {15, QDate(2022, 1, 1), -1, "", "2024-07-20:10", "2024-06-01", "921", "882", "2025/04/19",
         "conceived after the date"},
        {16, QDate(2019, 1, 1), -1, "2024-01-10,2024-08-01", "", "2024-03-01", "157", "51", "-",
         "last calving after the date: counted from the one before it"},
        {17, QDate(2019, 1, 1), -1, "2023-06-01,2024-03-01", "", "2024-02-01", "106", "245", "-",
         "calvings before and after the service"},
        {18, QDate(2019, 1, 1), -1, "2024-01-10", "2024-05-10:40", "2024-06-01", "81", "143", "2025/01/08",
         "a pregnant cow"},
        {20, QDate(2019, 1, 1), QVariant(), "", "", "2024-06-01", "Calculado", "Calculado", "-", "sex not recorded"},
        {21, "nunca", -1, "", "", "2024-06-01", "<null>", "<null>", "-", "no fitness date"},
    };
    QList<QStringList> filas;
    for (const auto& c : casos) {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Presente, EsPajilla) VALUES (?, ?, ?, ?, -1, 0)",
                  {c.id, "A" + QString::number(c.id), c.sexo, c.nacimiento});
        int n = 0;
        for (const QString& f : QString(c.partos).split(',', Qt::SkipEmptyParts))
            db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?, ?, ?)", {c.id, ++n, f});
        if (*c.palpacion) {
            const QStringList p = QString(c.palpacion).split(':');
            db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (?, ?, ?)", {c.id, p[0], p[1].toInt()});
        }
        filas << QStringList{QString::number(c.id), c.servicio, "Calculado", "Calculado", "Calculado", "Calculado"};
    }
    filas << QStringList{"19", "2024-06-01", "Calculado", "Calculado", "Calculado", "Calculado"};  // not in the herd
    personalizado({"fServicio", "DiasAbiertos", QString::fromUtf8("Días Abiertos"), "DiasAbiertosServicio", "PartoEsperado"},
                  filas);
    corv::personalizado().Calcular();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(fila(c.id).mid(2), (QStringList{c.dias, c.dias, c.diasServicio, c.esperado}));
        // One animal at a time gives the same.
        const auto d = bl::DatosDiasAbiertosAnimal(db(), c.id);
        const auto partos = bl::PartosConCriaAnimal(db(), c.id);
        const QString dias = bl::DiasAbiertos(d, partos, proy);
        EXPECT_EQ(dias.isNull() ? QString("<null>") : dias, c.dias);
    }
    EXPECT_EQ(fila(19).mid(2), (QStringList{"Calculado", "Calculado", "Calculado", "-"}));

    // Without a gestation length the expected calving stays as it was.
    db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'");
    personalizado({"PartoEsperado"}, {{"18", "Calculado"}, {"12", "Calculado"}});
    corv::personalizado().Calcular();
    EXPECT_EQ(fila(18), (QStringList{"18", "Calculado"}));
    EXPECT_EQ(fila(12), (QStringList{"12", "-"}));
}

// The preventive-treatment listing: the calving a treatment scheduled by days refers to and
// the treatment's date, in a period of March to May.
TEST_F(Calculadora, TreatmentsRelativeToCalvingFindTheirCalvingInThePeriod) {
    db().exec("UPDATE FechasListados SET Inicial = '2024-03-01', Final = '2024-05-31', Proyeccion = '2024-05-31'");
    parametro("DiasGestacion", "283");
    const struct {
        int id;
        const char* por;
        const char* dias;
        const char* partos;
        const char* palpaciones;  // "date:days;..."
        const char* parto, *aplica;
        const char* caso;
    } casos[] = {
        {30, "Dias", "-30", "", "2024-01-10:131", "2024/06/10", "2024/05/11",
         "expected 10 days after the period: the treatment 20 days before its end"},
        {31, "Dias", "-30", "", "2023-09-10:0;2024-01-10:131", "-", "-", "a later check found her empty"},
        {32, "Dias", "0", "2024-04-01", "", "-", "-", "no days"},
        {33, "Dias", "15", "2024-02-01", "2024-03-10:270", "Calculado", "x",
         "calved before the period: the old calving is the reference"},
        {34, "Dias", "15", "2024-04-01", "", "2024/04/01", "2024/04/16", "calved in the period"},
        {35, "Dias", "70", "2024-05-01", "", "2024/05/01", "2024/07/10", "the treatment may fall after the period"},
        {36, "Dias", "15", "2024-03-01", "", "Calculado", "x", "calved on the period's first day"},
        {37, "Dias", "15", "", "2023-10-10:90", "2024/04/20", "2024/05/05", "expected to calve in the period"},
        {38, "Fecha", "15", "2024-04-01", "", "-", "x", "not by days: the expected calving"},
    };
    QList<QStringList> filas;
    for (const auto& c : casos) {
        nacido(c.id, QDate(2019, 1, 1), -1);
        int n = 0;
        for (const QString& f : QString(c.partos).split(',', Qt::SkipEmptyParts))
            db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?, ?, ?)", {c.id, ++n, f});
        for (const QString& p : QString(c.palpaciones).split(';', Qt::SkipEmptyParts))
            db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (?, ?, ?)",
                      {c.id, p.section(':', 0, 0), p.section(':', 1).toInt()});
        filas << QStringList{QString::number(c.id), c.por, "Vacuna", c.dias, "x", "Calculado"};
    }
    personalizado({"Por", "DescripcionTratamiento", "Dias", "FechaAplica", "PartoEsperadoPalpacion"}, filas);
    corv::personalizado().Calcular();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(fila(c.id).mid(4), (QStringList{c.aplica, c.parto}));
    }
    // One animal at a time gives the same.
    const auto una = bl::PartoEsperadoPalpacion(bl::PalpacionesAnimal(db(), 30), bl::PartosConCriaAnimal(db(), 30), -30, 283,
                                                QDate(2024, 3, 1), QDate(2024, 5, 31));
    EXPECT_EQ(una.parto, "2024/06/10");
    EXPECT_EQ(una.fechaAplica, "2024/05/11");
}

// The expected calving of the row's service, only when the palpation on her last palpation's
// day places her conception on that very service, with the number of that calving.
TEST_F(Calculadora, ExpectedCalvingOfTheRowsServiceAndItsNumber) {
    proyeccion(QDate(2024, 6, 15));
    parametro("DiasGestacion", "283");
    nacido(1, QDate(2019, 1, 1), -1);
    nacido(2, QDate(2022, 1, 1), -1);
    db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (1, 1, '2022-05-01'), (1, 2, '2023-05-01'), "
              "(1, 3, NULL), (1, 4, '2024-03-01')");
    db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (1, '2024-05-01', 61), "
              "(2, '2024-05-01', 61), (2, '2024-06-01', 0)");
    const struct {
        const char* animal, *fUltPalpacion, *fServicio, *parto, *numero;
        const char* caso;
    } casos[] = {
        {"1", "2024-05-01", "2024-03-01", "9/dic/2024", "3", "conceived on the service; calving 4 is on its day"},
        {"1", "2024-05-01", "2024-03-02", "-", "x", "the palpation places her conception on another day"},
        {"1", "-", "2024-03-01", "-", "x", "no palpation"},
        {"1", "2024-05-02", "2024-03-02", "-", "x", "no palpation on that day"},
        {"2", "2024-05-01", "2024-03-01", "9/dic/2024", "0", "a heifer"},
        {"2", "2024-06-01", "2024-06-01", "-", "x", "the last palpation found her empty"},
        {"2", "2024-05-01", "nunca", "-", "x", "the service is not a date"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        personalizado({"fUltPalpacion", "fServicio", "PartoEsperadoServicios", "NumPartoEsperadoServicios"},
                      {{c.animal, c.fUltPalpacion, c.fServicio, "Calculado", "x"}});
        corv::personalizado().Calcular();
        EXPECT_EQ(fila(QString(c.animal).toInt()).mid(3), (QStringList{c.parto, c.numero}));
    }
    // Without the number's column only the cell is written.
    personalizado({"fUltPalpacion", "fServicio", "PartoEsperadoServicios"}, {{"1", "2024-05-01", "2024-03-01", "Calculado"}});
    corv::personalizado().Calcular();
    EXPECT_EQ(fila(1).mid(3), QStringList{"9/dic/2024"});
}
