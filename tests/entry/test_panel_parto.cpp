// The card's calving panel: the calving window, the calf, the services, palpations and
// abortions, the lactation sums, the weighing lists, the days open and the delete button,
// on farm files; the two views it reads; and the card's tab loading them.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include "entry/PanelParto.h"
#include "entry/ficha_soporte.h"

using namespace corv;
using partos::Linea;

namespace {

QString medio(const QDate& d) { return conv::formatDate(d, QStringLiteral("Medium date")); }
QString blancos(int n) { return QString(n, QLatin1Char(' ')); }

class PanelPartoTest : public corv::test::FichaTest {
protected:
    static constexpr qint32 kVaca = 1000;
    void SetUp() override {
        FichaTest::SetUp();
        db().exec("DELETE FROM ListaHallazgos");
        db().exec("DELETE FROM ListaEmpleados");
        animal(kVaca, "Vaca", true, QDate(2018, 1, 10));
    }
    void parto(int n, const QDate& f, qint32 cria = 0, qint32 cria2 = 0) {
        db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria, IDCria2, Sexo, Peso) VALUES (?, ?, ?, ?, ?, 0, 0)",
                  {kVaca, n, f.isValid() ? QVariant(iso(f)) : QVariant(), cria, cria2});
    }
    void servicio(const QDate& f, qint32 toro = 0, qint32 empleado = 0) {
        db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro, IDEmpleado) VALUES (?, ?, ?, ?, ?)",
                  {kVaca, iso(f), toro != 0, toro, empleado});
    }
    void palpacion(const QDate& f, int dias = 0, const QDate& esperada = {}) {
        db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, FechaPartoEsperado, EstimarPorPalpacion) "
                  "VALUES (?, ?, ?, ?, -1)",
                  {kVaca, iso(f), dias, esperada.isValid() ? QVariant(iso(esperada)) : QVariant()});
    }
    void control(const QDate& f, double litros, bool primero = false) {
        db().exec("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, EsPrimero) VALUES (?, ?, ?, ?)",
                  {kVaca, iso(f), litros, primero});
    }
    void pesaje(qint32 id, const QDate& f, double peso) {
        db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, ?, ?)", {id, iso(f), peso});
    }
    partos::DatosParto cargar(int n, const QDate& hoy = QDate(2024, 1, 1)) {
        return partos::CargarDatosParto(db(), kVaca, n, QDate(2018, 1, 10), hoy);
    }
};

// ---- The two views -------------------------------------------------------------------------

TEST_F(PanelPartoTest, TheViewsGiveTheBullsBreedThePersonAndTheFindingsInTheirPanelOrder) {
    animal(2000, "Toro", false);
    animal(3000, "Donante", true);
    db().exec("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2) VALUES (2000, 2, 1, 2, 3, 1, 2)");
    db().exec("INSERT INTO ListaEmpleados (IDEmpleado, Nombre) VALUES (7, 'Pedro')");
    db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro, IDEmpleado, EsTransferencia, "
              "IDMadreGenetica) VALUES (1000, '2020-05-05', -1, 2000, 7, -1, 3000)");
    servicio(QDate(2020, 4, 14));  // a heat not served
    const auto s = db().firstRow("SELECT * FROM cns_CaloresServicios WHERE IDAnimal = 1000 ORDER BY Fecha DESC");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->value("NombreToro").toString(), "Toro");
    EXPECT_EQ(s->value("MadreGenetica").toString(), "Donante");
    EXPECT_EQ(s->value("NombreEmpleado").toString(), "Pedro");
    EXPECT_EQ(s->value("Num1").toInt(), 1);
    EXPECT_EQ(s->value("Den2").toInt(), 2);
    const QString corto2 = valor("SELECT NombreCorto FROM Razas WHERE IDRaza = 2").toString();
    EXPECT_EQ(s->value("NombreCorto1").toString(), corto2);
    const auto calor = db().firstRow("SELECT * FROM cns_CaloresServicios WHERE Fecha = '2020-04-14'");
    ASSERT_TRUE(calor);
    EXPECT_TRUE(calor->isNull("NombreToro"));
    EXPECT_TRUE(calor->isNull("Num1"));

    db().exec("INSERT INTO ListaHallazgos (IDHallazgo, Parte, Descripcion) VALUES (1, 0, 'CL'), (2, 0, 'Foliculo'), "
              "(3, 1, 'Tono'), (4, 2, 'Pus')");
    db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, IDHallazgoOvarico, IDHallazgoUtero, IDHallazgoCervix, "
              "IDHallazgoSecrecion, Tratamiento) VALUES (1000, '2020-06-01', 1, 2, 3, 4, 'PG')");
    const auto p = db().firstRow("SELECT * FROM cns_Palpaciones WHERE IDAnimal = 1000");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->value("HallazgoOvarioDerecho").toString(), "CL");
    EXPECT_EQ(p->value("HallazgoOvarioIzquierdo").toString(), "Foliculo");
    EXPECT_EQ(p->value("HallazgoUtero").toString(), "Tono");
    EXPECT_EQ(p->value("HallazgoSecrecion").toString(), "Pus");
    EXPECT_EQ(p->value("Tratamiento").toString(), "PG");
}

// ---- Texts of the lines ----------------------------------------------------------------------

TEST(PanelPartoTextos, AgeAtTheFirstCalving) {
    struct Caso { QDate nacimiento, parto; const char* texto; } casos[] = {
        {QDate(2018, 1, 10), QDate(2019, 3, 25), "14 m 15 d"},
        {QDate(2018, 1, 25), QDate(2019, 3, 10), "13 m 13 d"},
        {QDate(2018, 1, 10), QDate(2019, 1, 10), "12 m 0 d"},
        {QDate(2018, 1, 10), QDate(), ""},  // an undated calving 1 leaves the box empty
    };
    for (const auto& c : casos) EXPECT_EQ(partos::EdadAlParto(c.nacimiento, c.parto), c.texto) << c.texto;
}

TEST(PanelPartoTextos, BreedTextOfAServiceLine) {
    const QString corto[4] = {"HO", "JE", "BR", "GY"};
    struct Caso { double num[4], den[4]; const char* toro; QString texto; } casos[] = {
        {{1, 1, 1, 0}, {2, 4, 4, 1}, "Toro", "50% HO 25% JE 25% BR"},
        {{1, 0, 0, 0}, {3, 1, 1, 1}, "Toro", "33.33% HO"},
        {{1, 0, 0, 0}, {1, 1, 1, 1}, "Calor no servido    ", ""},
        {{1, 1, 0, 0}, {0, 2, 1, 1}, "Toro", "50% JE"},  // a zero denominator takes no part
    };
    for (const auto& c : casos) {
        const QString t = partos::TextoRazaServicio(c.toro, c.num, c.den, corto);
        EXPECT_EQ(t, c.texto + blancos(32 - c.texto.size())) << c.toro;
    }
}

TEST(PanelPartoTextos, FindingsOfAPalpationLine) {
    const QString vacios[4];
    EXPECT_EQ(partos::TextoHallazgos(45, vacios), "Preñada");
    EXPECT_EQ(partos::TextoHallazgos(0, vacios), blancos(44));
    const QString h[4] = {"CL", "Fol", "Tono", "Pus"};
    EXPECT_EQ(partos::TextoHallazgos(0, h),
              "CL" + blancos(6) + "Fol" + blancos(4 + 4) + "Tono" + blancos(5 + 2) + "Pus" + blancos(9 + 2));
    const QString blanco[4] = {"   ", "", "", ""};  // blanks only count as empty
    EXPECT_EQ(partos::TextoHallazgos(0, blanco), blancos(44));
}

// ---- Weighing lists ------------------------------------------------------------------------

TEST_F(PanelPartoTest, WeighingListsCarryTheDailyGainNewestFirst) {
    const QString vacia = "No hay pesajes registrados para esta vaca";
    EXPECT_EQ(partos::ListaPesajes(db(), kVaca, vacia), (std::vector<Linea>{{vacia, 0}}));

    pesaje(kVaca, QDate(2023, 2, 1), 320);
    EXPECT_EQ(partos::ListaPesajes(db(), kVaca, vacia),
              (std::vector<Linea>{{medio(QDate(2023, 2, 1)) + blancos(8) + "320.00" + blancos(8) + "0", 1}}));

    pesaje(kVaca, QDate(2023, 3, 1), 350);
    pesaje(kVaca, QDate(2023, 4, 1), 0);  // not listed
    const auto l = partos::ListaPesajes(db(), kVaca, vacia);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], (Linea{medio(QDate(2023, 3, 1)) + blancos(8) + "350.00" + blancos(8) + "1.07", 1}));
    EXPECT_EQ(l[1].item, 2);
    EXPECT_TRUE(l[1].texto.endsWith(blancos(8) + "0"));

    // Two weighings of one day: no division by zero, the gain between them is 0.
    pesaje(kVaca, QDate(2023, 3, 1), 340);
    const auto m = partos::ListaPesajes(db(), kVaca, vacia);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_TRUE(m[0].texto.endsWith(blancos(8) + "0")) << m[0].texto.toStdString();
}

// ---- The calving window and the counted lists ------------------------------------------------

TEST_F(PanelPartoTest, ServicesAndPalpationsFollowTheCalvingWindow) {
    const QDate d1(2021, 3, 1), d2(2022, 2, 1);
    parto(0, {});
    parto(1, QDate(2020, 3, 1));
    parto(2, d1);
    parto(3, d2);
    servicio(d1);                      // on the calving day: both windows
    servicio(QDate(2021, 5, 1), 0);
    servicio(QDate(2021, 6, 1), 0);
    servicio(d2);                      // on the next calving day: both windows
    servicio(QDate(2022, 4, 1));       // after calving 3
    palpacion(d2.addDays(-200), 45, d2);

    struct Caso { int n; int servicios; int palpaciones; } casos[] = {
        {2, 4, 1},  // between d1 and d2, both included
        {3, 1, 0},  // the last calving: strictly after d2
        {1, 1, 0},  // from calving 1 to d1
    };
    for (const auto& c : casos) {
        const auto d = cargar(c.n);
        EXPECT_EQ(d.servicios.size(), static_cast<std::size_t>(c.servicios)) << c.n;
        EXPECT_EQ(d.servicios.front().item, c.servicios) << c.n;
        if (c.palpaciones == 0) EXPECT_EQ(d.palpaciones, (std::vector<Linea>{{"No hay palpaciones registradas para este parto", 0}}));
        else EXPECT_EQ(d.palpaciones.size(), static_cast<std::size_t>(c.palpaciones));
    }

    // Numbered newest first: 04, 03, 02, 01; a heat not served is padded to 20 characters.
    const auto d = cargar(2);
    EXPECT_EQ(d.servicios[0].texto, "04 " + medio(d2) + blancos(2) + "Calor no servido    " + blancos(1) + blancos(32) + blancos(3));
    EXPECT_EQ(d.servicios[3].item, 1);
    EXPECT_TRUE(d.servicios[3].texto.startsWith("01 " + medio(d1)));
    EXPECT_EQ(d.transferencia, "NO");
    EXPECT_EQ(d.palpaciones[0].texto, "01 " + medio(d2.addDays(-200)) + blancos(2) + "45" + blancos(8) + "Preñada");
    EXPECT_EQ(d.fechaEsperada, medio(d2));
    EXPECT_EQ(d.palpServ, "Palpación");

    // The last calving with nothing after it.
    db().exec("DELETE FROM CaloresServicios WHERE Fecha > ?", {iso(d2)});
    EXPECT_EQ(cargar(3).servicios, (std::vector<Linea>{{"No hay servicios registrados para este parto", 0}}));
}

TEST_F(PanelPartoTest, AnUndatedCalvingHidesNoLaterDatedOne) {
    parto(1, QDate(2020, 3, 1));
    parto(2, {});
    parto(3, QDate(2022, 3, 1));
    servicio(QDate(2021, 6, 1), 0);
    servicio(QDate(2022, 6, 1), 0);  // after calving 3: not in calving 1's window
    control(QDate(2020, 3, 5), 20, true);
    control(QDate(2022, 3, 10), 30);  // calving 3's lactation
    const auto d = cargar(1);
    EXPECT_EQ(d.ventana.siguiente, QDate(2022, 3, 1));
    EXPECT_EQ(d.servicios.size(), 1u);
    EXPECT_EQ(d.leche.size(), 1u);
    EXPECT_FALSE(d.borrarHabilitado);  // a later dated calving exists

    // Calving 3's previous calving has no date: no previous date and no interval.
    const auto t = cargar(3);
    EXPECT_EQ(t.fechaPartoAnterior, "");
    EXPECT_EQ(t.interparto, "");
    EXPECT_EQ(t.etiquetaAnterior, "Fecha parto anterior");
    EXPECT_TRUE(t.borrarHabilitado);
}

// ---- The calving and its calf ----------------------------------------------------------------

TEST_F(PanelPartoTest, TheCalvingFrameShowsTheCalfTwinsTheIntervalAndTheAge) {
    animal(5001, "Cria1", false, QDate(2019, 3, 25));
    animal(5002, "Cria2", true, QDate(2020, 4, 4));
    animal(5003, "Cria3", false, QDate(2020, 4, 4));
    parto(0, {});
    parto(1, QDate(2019, 3, 25), 5001);
    db().exec("UPDATE Partos SET Peso = 32.5, IDObservacion = 1 WHERE IDParto = 1");
    parto(2, QDate(2020, 4, 4), 5002);
    db().exec("UPDATE Partos SET Sexo = -1 WHERE IDParto = 2");
    parto(2, QDate(2020, 4, 4), 5003);  // a second calf in its own row
    pesaje(5001, QDate(2019, 3, 25), 32.5);

    const auto uno = cargar(1);
    EXPECT_TRUE(uno.marcosParto);
    EXPECT_EQ(uno.fechaParto, medio(QDate(2019, 3, 25)));
    EXPECT_EQ(uno.etiquetaAnterior, "Edad al primer parto");
    EXPECT_EQ(uno.fechaPartoAnterior, "14 m 15 d");
    EXPECT_EQ(uno.criaParto, "Cria1");
    EXPECT_EQ(uno.idCria, 5001);
    EXPECT_EQ(uno.sexoParto, "Macho");
    EXPECT_EQ(uno.pesoNacimiento, "32.5");
    EXPECT_EQ(uno.tipoParto, valor("SELECT Descripcion FROM ListaObsParto WHERE IDObservacion = 1").toString());
    EXPECT_EQ(uno.criaPeso.size(), 1u);

    const auto dos = cargar(2);
    EXPECT_EQ(dos.criaParto, "Cria2 - Cria3");
    EXPECT_EQ(dos.sexoParto, "Hembra - Macho");
    EXPECT_EQ(dos.interparto, QString::number(QDate(2019, 3, 25).daysTo(QDate(2020, 4, 4))));
    EXPECT_EQ(dos.fechaPartoAnterior, medio(QDate(2019, 3, 25)));
    EXPECT_EQ(dos.criaPeso, (std::vector<Linea>{{"No hay pesajes registrados para la cria", 0}}));
    EXPECT_FALSE(dos.gemelos);

    // Twins in one row.
    db().exec("UPDATE Partos SET IDCria2 = 5003 WHERE IDParto = 1");
    const auto g = cargar(1);
    EXPECT_TRUE(g.gemelos);
    EXPECT_EQ(g.nombreCria2, "Cria3");
    EXPECT_EQ(g.idCria2, 5003);

    // The placeholder calving: frames hidden, calf empty, next date the first calving's.
    const auto cero = cargar(0);
    EXPECT_FALSE(cero.marcosParto);
    EXPECT_EQ(cero.criaParto, "");
    EXPECT_EQ(cero.ventana.siguiente, QDate(2019, 3, 25));
}

// Every calf of every row of the calving is checked by its number, twins joined by " - "
// included; a later dated calving keeps the button off.
TEST_F(PanelPartoTest, TheDeleteButtonLooksAtEveryCalfOfTheCalving) {
    animal(5001, "Uno", false);
    animal(5002, "Dos", true);
    parto(1, QDate(2020, 3, 1), 5001);
    parto(1, QDate(2020, 3, 1), 5002);
    EXPECT_TRUE(cargar(1).borrarHabilitado);
    db().exec("UPDATE Animales SET RegistradoPorAsociacion = -1 WHERE IDAnimal = 5002");
    EXPECT_FALSE(partos::ValidarBorrarParto(db(), kVaca, 1));
    EXPECT_FALSE(cargar(1).borrarHabilitado);
    db().exec("UPDATE Animales SET RegistradoPorAsociacion = 0 WHERE IDAnimal = 5002");
    db().exec("UPDATE Partos SET IDCria = 5001, IDCria2 = 5002 WHERE IDParto = 1");
    db().exec("UPDATE Animales SET RegistradoPorAsociacion = -1 WHERE IDAnimal = 5002");
    EXPECT_FALSE(cargar(1).borrarHabilitado);  // the twin of one row counts too
    // A female without calvings, on the placeholder tab.
    EXPECT_TRUE(partos::ValidarBorrarParto(db(), 4242, 0));
}

// ---- Lactation -------------------------------------------------------------------------------

TEST_F(PanelPartoTest, LactationSumsAndThe305DayCut) {
    const QDate c(2022, 1, 1);
    parto(1, c);
    struct Control { int dia; double litros; bool primero; };
    struct Caso {
        const char* nombre;
        std::vector<Control> controles;
        int secado;  // days after the calving; 0 none
        const char *litros, *p305, *prom305, *duracion, *promedio;
        bool corte;
    } casos[] = {
        {"worked example", {{5, 20, true}, {35, 30, false}}, 0, "775", "775", "2.54", "36", "21.53", false},
        {"one control", {{5, 20, true}}, 0, "0", "0", ".00", "6", "", false},
        {"one plain control", {{5, 20, false}}, 0, "0", "0", ".00", "", "", false},
        {"no first milking", {{5, 20, false}, {35, 30, false}}, 0, "750", "0", ".00", "", "", false},
        // Day 300 to 320 at 15 litres: 300 whole to the lactation, 4 days (to day 304) to the
        // 305-day total, after 296 days of 20 litres from the day before the first milking.
        {"day 305 cut", {{5, 20, true}, {300, 20, false}, {320, 10, false}}, 0, "6220", "5980", "19.61", "321", "19.38", true},
        {"drying off", {{5, 20, true}, {35, 30, false}}, 60, "775", "775", "2.54", "61", "12.70", false},
    };
    for (const auto& k : casos) {
        db().exec("DELETE FROM ControlLechero");
        db().exec("DELETE FROM Secado");
        for (const auto& x : k.controles) control(c.addDays(x.dia), x.litros, x.primero);
        if (k.secado) db().exec("INSERT INTO Secado (IDAnimal, Fecha) VALUES (1000, ?)", {iso(c.addDays(k.secado))});
        const auto d = cargar(1);
        SCOPED_TRACE(k.nombre);
        EXPECT_EQ(d.leche.size(), k.controles.size());
        EXPECT_EQ(d.litros, k.litros);
        EXPECT_EQ(d.produccion305, k.p305);
        EXPECT_EQ(d.promedio305, k.prom305);
        EXPECT_EQ(d.duracion, k.duracion);
        EXPECT_EQ(d.promedio, k.promedio);
        EXPECT_EQ(d.produccion305Habilitada, k.corte);
        EXPECT_EQ(d.secadoHabilitado, k.secado != 0);
    }
    // The lines, newest first.
    const auto d = cargar(1);
    EXPECT_EQ(d.leche.front(), (Linea{medio(c.addDays(35)) + blancos(7) + "30.00", 1}));
    EXPECT_EQ(d.ordeno, medio(c.addDays(5)));
    // An undated calving: the information line, nothing else.
    parto(2, {});
    const auto sin = cargar(2);
    EXPECT_EQ(sin.leche, (std::vector<Linea>{{"No hay controles registrados para este parto", 0}}));
    EXPECT_EQ(sin.litros, "");
}

// ---- Days open ---------------------------------------------------------------------------------

TEST_F(PanelPartoTest, DaysOpenCountToTheConceptionOrToTodayOrTheExit) {
    const QDate c1(2020, 3, 1), c2(2021, 3, 1);
    parto(1, c1);
    parto(2, c2);
    EXPECT_EQ(cargar(1).diasAbiertos, QString::number(c1.daysTo(c2) - 280));
    // The heifer stage: from birth + 30.416 × the category's upper limit (30 months: 912 days).
    const QDate s = QDate(2018, 1, 10).addDays(912);
    EXPECT_EQ(cargar(0).diasAbiertos, QString::number(s.daysTo(c1) - 280));
    // Open after calving 2: up to today, or up to her exit.
    EXPECT_EQ(cargar(2, QDate(2021, 6, 1)).diasAbiertos, QString::number(c2.daysTo(QDate(2021, 6, 1))));
    db().exec("UPDATE Animales SET Fechadesalida = '2021-05-01' WHERE IDAnimal = 1000");
    EXPECT_EQ(cargar(2, QDate(2021, 6, 1)).diasAbiertos, QString::number(c2.daysTo(QDate(2021, 5, 1))));
    // Pregnant by palpation: to the expected calving.
    palpacion(QDate(2021, 6, 1), 60, QDate(2022, 1, 15));
    EXPECT_EQ(cargar(2).diasAbiertos, QString::number(c2.daysTo(QDate(2022, 1, 15)) - 280));
    // The gestation parameter, when set, replaces 280.
    db().exec("UPDATE ParametrosVarios SET Valor = '283' WHERE Nombre = 'DiasGestacion'");
    EXPECT_EQ(cargar(1).diasAbiertos, QString::number(c1.daysTo(c2) - 283));
    // Without the category row the heifer's box stays empty.
    db().exec("DELETE FROM Categorias WHERE Etiqueta = 'Hembra Crecimiento II'");
    EXPECT_EQ(cargar(0).diasAbiertos, QString());
}

TEST_F(PanelPartoTest, AbortionsAndScoresAreTheFemalesWhole) {
    db().exec("INSERT INTO Abortos (IDAnimal, Fecha, Observaciones) VALUES (1000, '2020-01-01', 'Fiebre'), "
              "(1000, '2022-01-01', 'Golpe')");
    db().exec("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (1000, '2022-01-01', 3.5), "
              "(1000, '2022-02-01', 0)");
    parto(1, QDate(2021, 1, 1));
    for (int n : {0, 1}) {
        const auto d = cargar(n);
        EXPECT_EQ(d.abortos, (std::vector<Linea>{{medio(QDate(2022, 1, 1)) + blancos(5) + "Golpe", 1},
                                                 {medio(QDate(2020, 1, 1)) + blancos(5) + "Fiebre", 2}}));
        EXPECT_EQ(d.condicion, (std::vector<Linea>{{medio(QDate(2022, 1, 1)) + blancos(9) + "3.50", 1}}));
    }
    db().exec("DELETE FROM Abortos");
    EXPECT_EQ(cargar(1).abortos, (std::vector<Linea>{{"No hay abortos registrados para esta vaca", 0}}));
}

// ---- The card -----------------------------------------------------------------------------------

TEST_F(PanelPartoTest, TheCalvingTabOfTheCardShowsThePanel) {
    animal(2000, "Toro", false);
    db().exec("UPDATE Animales SET Rep = -1 WHERE IDAnimal = 2000");
    parto(0, {});
    parto(1, QDate(2019, 3, 25));
    parto(2, QDate(2020, 4, 4));
    servicio(QDate(2019, 6, 1), 2000);
    control(QDate(2019, 3, 30), 20, true);
    control(QDate(2019, 4, 29), 30);
    auto* ficha = abrirFicha(kVaca);
    ficha->show();
    const int i = ficha->IndiceTab("Parto01");
    ASSERT_GE(i, 0);
    ficha->SeleccionarTab(i);
    EXPECT_TRUE(ficha->fraDatosParto->isVisibleTo(ficha));
    EXPECT_EQ(ficha->LabelPartoAnterior->text(), "Edad al primer parto");
    EXPECT_EQ(ficha->txtFechaPartoAnterior->text(), "14 m 15 d");
    EXPECT_EQ(ficha->cboServicioParto->count(), 1);
    EXPECT_TRUE(ficha->cboServicioParto->itemText(0).contains("Toro"));
    EXPECT_EQ(ficha->txtLitros->text(), "775");
    EXPECT_FALSE(ficha->cmdBorrar->isEnabled());  // calving 2 follows
    EXPECT_EQ(ficha->txtDiasAbiertos->text(),
              QString::number(QDate(2019, 3, 25).daysTo(QDate(2020, 4, 4)) - 280));

    ficha->SeleccionarTab(ficha->IndiceTab("Parto02"));
    EXPECT_TRUE(ficha->cmdBorrar->isEnabled());
    EXPECT_EQ(ficha->LabelPartoAnterior->text(), "Fecha parto anterior");
    EXPECT_EQ(ficha->cboLeche->itemData(0).toInt(), 0);

    ficha->SeleccionarTab(ficha->IndiceTab("Parto00"));
    EXPECT_FALSE(ficha->fraDatosParto->isVisibleTo(ficha));
    EXPECT_FALSE(ficha->fraLeche->isVisibleTo(ficha));
}

}  // namespace
