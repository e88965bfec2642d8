// The inventory listing of the farm window's animal menu (listing 79): the listing table
// built from its view, its computed and converted columns, and the page.
#include <gtest/gtest.h>

#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

#include "app/RegistroVentanasApp.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados.h"
#include "listings/basListados_filas.h"
#include "listings/basListados_pasos.h"
#include "listings/frmListado.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"
#include "platform/web/pageview.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using corv::test::ScopedPrompter;
namespace bl = corv::basListados;

namespace {

class Listado79 : public corv::test::FarmTest {
protected:
    void SetUp() override {
        corv::g_dbFinca = farm.db();
        corv::bIdentificacionAlterna = false;
        corv::sTituloFiltro.clear();
        corv::app::registrarVentanas();
        QFile::remove(bl::ArchivoInforme());
    }
    void TearDown() override {
        delete corv::fListadoActual.data();
        corv::g_dbFinca.reset();
        corv::bIdentificacionAlterna = false;
        corv::ventanas::olvidarTodas();
    }

    static QDate hoy() { return QDate::currentDate(); }

    void animal(int id, const QString& nombre, bool hembra, const QDate& nace, int madre = 0, int padre = 0,
                const QVariant& color = QVariant(), bool presente = true) {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, NombreAlterno, Sexo, Nacimiento, IDMadre, IDPadre, Color, "
                  "Presente, EsPajilla) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                  {id, nombre, nombre + "-alt", hembra, nace, madre, padre, color, presente});
    }

    QString pagina() {
        QFile f(bl::ArchivoInforme());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll());
    }

    // Rows of each data table of the page, in order.
    static QList<int> filasPorTabla(const QString& html) {
        QList<int> cuentas;
        const auto tablas = html.split("id='tablaDatos");
        for (int i = 1; i < tablas.size(); ++i) {
            const QString cuerpo = tablas[i].section("<TBODY>", 1).section("</TBODY>", 0, 0);
            cuentas << cuerpo.count("<TR id='Animal");
        }
        return cuentas;
    }

    // A listing table of n numbered rows of the inventory's shape.
    void personalizado(int n) {
        db().exec("DROP TABLE IF EXISTS Personalizado");
        db().exec("CREATE TABLE Personalizado (Animal TEXT (255), Nombre TEXT (255), NombreAlterno TEXT (255), "
                  "Madre TEXT (255), Padre TEXT (255), Raza TEXT (255), Edad TEXT (255), Sexo TEXT (255), "
                  "Color TEXT (255), Fecha TEXT (255), Peso TEXT (255), Categoria TEXT (255))");
        for (int i = 1; i <= n; ++i)
            db().exec("INSERT INTO Personalizado VALUES (?, ?, 'alt', '-', '-', '-', '1.02', 'H', '-', '-', '-', 'Vaca')",
                      {QString::number(i), QString("A%1").arg(i)});
        db().exec("DROP TABLE IF EXISTS Totales");
        db().exec("CREATE TABLE Totales (Animal TEXT (50))");
    }

    void filasPorListado(const QString& valor) {
        db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'FilasPorListado'");
        db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('FilasPorListado', ?)", {valor});
    }
};

TEST_F(Listado79, TheRunBuildsTheTableFromTheVisibleInventoryAndWritesThePage) {
    db().exec("DELETE FROM Razas");  // the test's own rows, not the template's
    db().exec("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (71, 'Holstein', 'HO'), (72, 'Jersey', 'JE')");
    animal(1000, "Madre", true, hoy().addYears(-6));
    animal(2000, "Toro", false, hoy().addYears(-5));
    animal(3000, "Cría <b>&", true, hoy().addMonths(-27).addDays(-3), 1000, 2000, "Negro");
    animal(4000, "Vendida", true, hoy().addYears(-3), 0, 0, QVariant(), false);
    db().exec("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2) "
              "VALUES (3000, 71, 1, 2, 72, 1, 2)");
    db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (3000, ?, 310.5)", {hoy().addDays(-10)});
    db().exec("UPDATE FechasListados SET Proyeccion = ?", {hoy()});

    bl::PasosListados(79);

    EXPECT_EQ(corv::iNumeroListado, 79);
    EXPECT_FALSE(corv::bListadoCancelado);
    // The view's columns, its names and its order, every one text.
    QStringList columnas;
    for (const auto& c : db().columns("Personalizado")) {
        columnas << c.name;
        EXPECT_EQ(c.type, "TEXT (255)") << c.name.toStdString();
    }
    EXPECT_EQ(columnas, (QStringList{"Animal", "Nombre", "NombreAlterno", "Madre", "Padre", "Raza", "Edad", "Sexo",
                                     "Color", "Fecha", "Peso", "Categoria"}));
    // Totales: the same columns, with the seven summaries.
    QStringList totales;
    for (const auto& c : db().columns("Totales")) {
        totales << c.name;
        EXPECT_EQ(c.type, "TEXT (50)");
    }
    EXPECT_EQ(totales, columnas);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Totales").toInt(), 7);
    EXPECT_EQ(db().query("SELECT Sexo FROM Totales").all()[1].value(0).toString(), "H=2,M=1");

    // Only the present animals; the computed and converted cells.
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Personalizado").toInt(), 3);
    EXPECT_FALSE(db().firstRow("SELECT * FROM Personalizado WHERE Animal = '4000'"));
    const auto cria = db().firstRow("SELECT * FROM Personalizado WHERE Animal = '3000'");
    ASSERT_TRUE(cria);
    EXPECT_EQ(cria->value("Madre").toString(), "Madre");
    EXPECT_EQ(cria->value("Padre").toString(), "Toro");
    EXPECT_EQ(cria->value("Raza").toString(), "50HO_50JE");
    EXPECT_EQ(cria->value("Edad").toString(), "2.03");
    EXPECT_EQ(cria->value("Sexo").toString(), "H");
    EXPECT_EQ(cria->value("Color").toString(), "Negro");
    EXPECT_EQ(cria->value("Fecha").toString(), hoy().addDays(-10).toString("yyyy/MM/dd"));
    EXPECT_EQ(cria->value("Peso").toString(), "310.5");
    EXPECT_FALSE(cria->value("Categoria").toString().trimmed().isEmpty());
    EXPECT_NE(cria->value("Categoria").toString(), "Calculado");
    const auto toro = db().firstRow("SELECT * FROM Personalizado WHERE Animal = '2000'");
    ASSERT_TRUE(toro);
    EXPECT_EQ(toro->value("Madre").toString(), " -");  // unknown parent
    EXPECT_EQ(toro->value("Padre").toString(), " -");
    EXPECT_EQ(toro->value("Raza").toString(), "-");
    EXPECT_EQ(toro->value("Sexo").toString(), "M");
    EXPECT_EQ(toro->value("Color").toString(), "-");  // missing value
    EXPECT_EQ(toro->value("Fecha").toString(), "-");
    EXPECT_EQ(toro->value("Categoria").toString(), "Macho Ceba");  // not a breeder

    // The page: head, one table, rows by animal id, values escaped, no alternate column.
    const QString html = pagina();
    ASSERT_FALSE(html.isEmpty());
    EXPECT_TRUE(html.startsWith("<HTML>"));
    EXPECT_TRUE(html.contains("<H2>Inventario General</H2>"));
    EXPECT_TRUE(html.contains("<H1>Sin Titulo</H1>"));
    EXPECT_TRUE(html.contains("<TR id='Animal000000003000' onmouseover=\"style.cursor='hand'; style.color='brown'\" "
                              "onmouseout=\"style.color='black'\">"));
    EXPECT_TRUE(html.contains("<TD><NOBR>Cría &lt;b&gt;&amp;</NOBR></TD>"));
    EXPECT_FALSE(html.contains("<b>&"));
    EXPECT_FALSE(html.contains("-alt"));
    EXPECT_FALSE(html.contains("Ident. Alterna"));
    EXPECT_TRUE(html.contains("<TH  width='10%' rowspan='2' onclick='sortReport(0, \"Cadena\");'>ID Animal</TH>"));
    EXPECT_TRUE(html.contains("<TH  width='10%' colspan='2'>Pesaje</TH>"));
    EXPECT_TRUE(html.contains("id='totalColumna8' tipoDato='Numero' "));
    EXPECT_EQ(filasPorTabla(html), (QList<int>{3}));
    EXPECT_TRUE(html.contains("<TR>\r\n<TH  width='6%'>Sumatoria</TH>\r\n<TD><NOBR>&nbsp;</NOBR></TD>"));
    EXPECT_TRUE(html.contains("<TH  width='6%'>Agrupamientos</TH>"));
    EXPECT_TRUE(html.trimmed().endsWith("</HTML>"));
}

TEST_F(Listado79, BreedsReadForTheWholeTableAreEachAnimalsOwn) {
    // A slot whose breed is unknown (the walk stops there), a breed without its short name,
    // zero numerators, a zero denominator, two composition rows (the first counts) and a
    // composition without any breed.
    db().exec("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (71, 'Holstein', 'HO'), (72, 'Jersey', 'JE'), "
              "(73, 'Gyr', NULL)");
    struct Caso {
        int id;
        QVariantList valores;  // IDRaza1, Num1, Den1 ... IDRaza4, Num4, Den4
    };
    const QVariant n;
    const Caso casos[] = {
        {1, {71, 1, 1, n, n, n, n, n, n, n, n, n}},
        {2, {71, 1, 2, 72, 1, 2, n, n, n, n, n, n}},
        {3, {71, 3, 8, 99, 5, 8, 72, 0, 0, n, n, n}},
        {4, {71, 0, 1, 72, 1, 4, 73, 3, 4, n, n, n}},
        {5, {72, 2, 0, 71, 1, 3, 73, 1, 3, 72, 1, 3}},
        {6, {n, n, n, n, n, n, n, n, n, n, n, n}},
        {7, {71, 1, 1, n, n, n, n, n, n, n, n, n}},
    };
    for (const Caso& c : casos) {
        corv::db::Params p;
        p.add(c.id);
        for (const QVariant& v : c.valores) p.add(v);
        db().exec("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2, IDRaza3, Num3, Den3, "
                  "IDRaza4, Num4, Den4) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  p);
    }
    db().exec("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (7, 72, 1, 1)");  // second row
    const auto todas = bl::RazasAnimales(db());
    for (const Caso& c : casos) {
        ASSERT_TRUE(todas.contains(c.id)) << c.id;
        EXPECT_EQ(todas.value(c.id), bl::RazaAnimal(c.id)) << c.id;
    }
    EXPECT_EQ(todas.value(2), "50HO_50JE");
    EXPECT_EQ(todas.value(7), "100HO");
    EXPECT_FALSE(todas.contains(8));  // no composition: the single path gives "-"
    EXPECT_EQ(bl::RazaAnimal(8), "-");

    // Through the listing: the table keeps the view's rows in the view's order.
    animal(1, "Zorro", false, hoy().addYears(-2));
    animal(2, "Abeja", true, hoy().addYears(-3));
    animal(8, "Mula", true, hoy().addYears(-1));
    bl::GeneraTabla("vw_ListInventarioVisible");
    QStringList orden, razas;
    auto q = db().query("SELECT Animal, Raza FROM Personalizado");
    while (q.next()) {
        orden << q.value(0).toString();
        razas << q.value(1).toString();
    }
    EXPECT_EQ(orden, (QStringList{"2", "8", "1"}));
    EXPECT_EQ(razas, (QStringList{"50HO_50JE", "-", "100HO"}));
}

TEST_F(Listado79, EachRunShowsItsPageInItsOwnViewerWhichKeepsIt) {
    QMainWindow principal;
    corv::g_frmPrincipal = &principal;
    animal(1000, "Una", true, hoy().addYears(-3));
    bl::PasosListados(79);
    QPointer<QWidget> primero = corv::fListadoActual.data();
    auto* visor = qobject_cast<frmListado*>(primero.data());
    ASSERT_TRUE(visor);
    EXPECT_EQ(visor->windowTitle(), "Inventario por Potrero");
    EXPECT_TRUE(visor->isVisible());
    ASSERT_TRUE(visor->webListado->waitForLoad());
    EXPECT_TRUE(visor->webListado->html().contains("Animal000000001000"));
    EXPECT_NE(principal.cursor().shape(), Qt::WaitCursor);  // the pointer is back

    // A second run: a new viewer; the first keeps its page although Informe.htm changed.
    animal(2000, "Dos", false, hoy().addYears(-2));
    bl::PasosListados(79);
    auto* segundo = qobject_cast<frmListado*>(corv::fListadoActual.data());
    ASSERT_TRUE(segundo);
    EXPECT_NE(segundo, visor);
    ASSERT_TRUE(segundo->webListado->waitForLoad());
    EXPECT_TRUE(segundo->webListado->html().contains("Animal000000002000"));
    EXPECT_TRUE(pagina().contains("Animal000000002000"));
    visor->webListado->navigate(QUrl::fromLocalFile(visor->Pagina()));  // read again from its own file
    ASSERT_TRUE(visor->webListado->waitForLoad());
    EXPECT_FALSE(visor->webListado->html().contains("Animal000000002000"));
    corv::g_frmPrincipal = nullptr;
    delete primero.data();
}

TEST_F(Listado79, AHeadingClickSortsTheRowsWithTheShippedScript) {
    corv::paths::prepareDataDir();  // the page links the styles and script copied beside it
    animal(1000, "Beta", true, hoy().addYears(-3));
    animal(2000, "Alfa", true, hoy().addYears(-2));
    animal(3000, "Gama", false, hoy().addYears(-1));
    bl::PasosListados(79);
    corv::web::PageView vista;
    vista.navigate(QUrl::fromLocalFile(bl::ArchivoInforme()));
    ASSERT_TRUE(vista.waitForLoad());
    const auto ids = [&] {
        return vista.evaluate("Array.prototype.map.call(document.querySelectorAll('tr[id^=Animal]'),"
                              " function (f) { return f.cells[0].textContent.trim(); }).join(',')")
            .toString();
    };
    ASSERT_EQ(vista.evaluate("typeof sortReport").toString(), "function");
    vista.evaluate("sortReport(0, 'Cadena'); 1");
    const QString ascendente = ids();
    vista.evaluate("sortReport(0, 'Cadena'); 1");
    const QString descendente = ids();
    QStringList a = ascendente.split(',');
    std::sort(a.begin(), a.end(), [](const QString& x, const QString& y) { return QString::localeAwareCompare(x, y) < 0; });
    EXPECT_EQ(ascendente, a.join(','));
    std::reverse(a.begin(), a.end());
    EXPECT_EQ(descendente, a.join(','));
    EXPECT_EQ(a.size(), 3);
}

TEST_F(Listado79, TheAlternateIdentificationShowsOnlyWhileItsFlagIsSet) {
    personalizado(2);
    bl::ListInventario();
    EXPECT_FALSE(pagina().contains("<TD><NOBR>alt</NOBR></TD>"));
    corv::bIdentificacionAlterna = true;
    bl::ListInventario();
    const QString html = pagina();
    EXPECT_EQ(html.count("<TD><NOBR>alt</NOBR></TD>"), 2);
    EXPECT_TRUE(html.contains("onclick='sortReport(0, \"Cadena\");'>ID Animal</TH>\r\n"
                              "<TH  width='10%' rowspan='2'>Ident. Alterna</TH>"));
    EXPECT_TRUE(html.contains(">ID Animal</TH>\r\n<TH  width='10%'>Ident. Alterna</TH>"));
}

TEST_F(Listado79, TheHeaderRepeatsEveryFilasPorListadoRows) {
    struct Caso {
        const char* valor;  // nullptr: no parameter row
        int filas;
        QList<int> tablas;
    } casos[] = {
        {nullptr, 41, {41}},       {nullptr, 42, {41, 1}},   {nullptr, 95, {41, 54}},
        {nullptr, 96, {41, 54, 1}}, {"30", 48, {17, 30, 1}}, {"20 filas", 7, {7}},
        {"15.5", 4, {3, 1}},        {"14.5", 2, {1, 1}},       {"10", 12, {0, 10, 2}},
        {"0", 42, {41, 1}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor ? c.valor : "sin fila");
        SCOPED_TRACE(c.filas);
        db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'FilasPorListado'");
        if (c.valor) filasPorListado(QString::fromUtf8(c.valor));
        personalizado(c.filas);
        bl::ListInventario();
        const QString html = pagina();
        EXPECT_EQ(filasPorTabla(html), c.tablas);
        EXPECT_EQ(html.count("<HR class='Salto'>"), c.tablas.size() - 1);
        EXPECT_EQ(html.count("<THEAD>"), c.tablas.size());
        EXPECT_EQ(html.count("<H2>Totales</H2>"), 1);
    }
}

TEST_F(Listado79, AnEmptyTableGivesTheNoDataPage) {
    personalizado(0);
    bl::ListInventario();
    const QString html = pagina();
    EXPECT_TRUE(html.trimmed().endsWith("<P> No hay datos para generar el listado</P>"));
    EXPECT_FALSE(html.contains("tablaDatos"));
    EXPECT_FALSE(html.contains("Totales"));
}

TEST_F(Listado79, FilasPorListadoReadsTheLeadingNumber) {
    struct Caso {
        const char* valor;
        int filas;
    } casos[] = {{"60 filas", 60}, {"54.5", 54}, {"55.5", 56}, {"0", 54}, {"-5", 54},
                 {"abc", 54},      {"", 54},     {"40000", 54}, {"1", 1}};
    for (const auto& c : casos) {
        filasPorListado(QString::fromUtf8(c.valor));
        EXPECT_EQ(bl::FilasPorListado(db()), c.filas) << c.valor;
    }
}

TEST_F(Listado79, AStoredCellTakesItsDisplayForm) {
    struct Caso {
        const char* columna;
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"Sexo", "0", "M"},         {"Sexo", "-1", "H"},           {"Sexo", "x", "M"},
        {"sexo", "1", "H"},         {"SEXO", "0", "0"},            {"Edad", "27", "2.03"},
        {"Edad", "130", "10.10"},   {"EdadEntrada", "35", "2.11"}, {"Edad", "5.9", "0.05"},
        {"Edad", "abc", "abc"},     {"Madre", "0", " -"},          {"Padre", "00", "00"},
        {"Madre", "1234", "1234"},  {"PesoDestete", "0", " -"},    {"PesoDestete", "0.0", "0.0"},
        {"Fecha", "2024-03-05", "2024/03/05"},                     {"Fecha", "nunca", "nunca"},
        {"Presente", "0", "NP"},    {"Activo", "-1", "A"},         {"Es pajilla (Si/No)", "-1", "Si"},
        {"Es pajilla (Si/No)", "0", "No"},                         {"SexoCr", "-1", "  H"},
        {"Color", "0", "0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(corv::CPersonalizado::ConvertirValor(QString::fromUtf8(c.columna), QString::fromUtf8(c.texto)),
                  QString::fromUtf8(c.esperado))
            << c.columna << " " << c.texto;
}

TEST_F(Listado79, ASourceTheFarmDoesNotHaveChangesNothing) {
    personalizado(3);
    ScopedPrompter sp;
    sp->expectMsgBox(corv::ui::vbAbort, "Error en los Datos");
    bl::GeneraTabla("Animales; DROP TABLE Animales");
    EXPECT_TRUE(db().tableExists("Animales"));
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Personalizado").toInt(), 3);

    // A listing whose source the farm file lacks says so before any dialog and changes nothing.
    sp->expectMsgBox(corv::ui::vbOK, "Esta opción no está disponible todavía.");
    bl::PasosListados(3);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Personalizado").toInt(), 3);
    EXPECT_FALSE(QFile::exists(bl::ArchivoInforme()));
}

TEST_F(Listado79, TotalesTakesTheColumnsAndTypesOfItsSource) {
    corv::CPersonalizado& cp = corv::personalizado();
    cp.GeneraTablaTotales("Pesajes", "IDAnimal, [Fecha]");
    QStringList tipos;
    for (const auto& c : db().columns("Totales")) tipos << c.name + ":" + c.type;
    EXPECT_EQ(tipos, (QStringList{"IDAnimal:DOUBLE", "Fecha:TEXT (120)"}));
    db().exec("INSERT INTO Totales (IDAnimal) VALUES (1)");

    // A second call replaces it, empty; "*" and an empty list are the same.
    cp.GeneraTablaTotales("Pesajes", "*");
    EXPECT_EQ(db().columns("Totales").size(), db().columns("Pesajes").size());
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Totales").toInt(), 0);

    // A column the source lacks reaches no statement: the previous Totales stays.
    ScopedPrompter sp;
    sp->expectMsgBox(corv::ui::vbAbort, "Error en los Datos");
    cp.GeneraTablaTotales("Pesajes", "IDAnimal, Peso) ; DROP TABLE Animales; --");
    EXPECT_TRUE(db().tableExists("Animales"));
    EXPECT_EQ(db().columns("Totales").size(), db().columns("Pesajes").size());
}

TEST_F(Listado79, TheTotalsSummariseEachColumnByItsType) {
    db().exec("DROP TABLE IF EXISTS Personalizado");
    db().exec("CREATE TABLE Personalizado (Animal TEXT (255), Peso TEXT (255), Edad TEXT (255), Sexo TEXT (255), "
              "Fecha TEXT (255), Valor TEXT (255), Color TEXT (255), Presente TEXT (255))");
    const char* filas[][8] = {
        {"1", "0", "1.234", "Si", "2024/03/01", "1000", "Negro", "-"},
        {"2", "5", "2", "No", "2024/03/11", "2500.5", "0", "Si"},
        {"3", "7", "abc", "Si", "-", "-", "Negro", "Si"},
        {"4", "-", "-", "-", "-", "-", "-", "-"},
    };
    for (const auto& f : filas) {
        corv::db::Params v;
        for (const char* c : f) v.add(QString::fromUtf8(c));
        db().exec("INSERT INTO Personalizado VALUES (?, ?, ?, ?, ?, ?, ?, ?)", v);
    }
    db().exec("INSERT INTO Personalizado (Animal) VALUES ('5')");  // nulls
    corv::CPersonalizado& cp = corv::personalizado();
    cp.GeneraTablaTotales("Personalizado", "");
    cp.LlenarTotales("");
    auto t = db().query("SELECT * FROM Totales").all();
    ASSERT_EQ(t.size(), 7u);
    auto columna = [&](const char* nombre) {
        QStringList l;
        for (const auto& f : t) l << (f.value(nombre).isValid() ? f.value(nombre).toString() : "<null>");
        return l;
    };
    EXPECT_EQ(columna("Peso"), (QStringList{"2", "12", "4", "7", "0", "5", "3"}));
    EXPECT_EQ(columna("Edad"), (QStringList{"3", "3.23", "1.617", "2", "0", "1.234", "3"}));
    EXPECT_EQ(columna("Sexo"), (QStringList{"3", "Si=2,No=1", "<null>", "<null>", "<null>", "<null>", "2"}));
    EXPECT_EQ(columna("Presente"), (QStringList{"2", "Si=2,-=2", "<null>", "<null>", "<null>", "<null>", "1"}));
    EXPECT_EQ(columna("Fecha"),
              (QStringList{"2", "<null>", "6/mar/2024", "11/mar/2024", "1/mar/2024", "<null>", "2"}));
    EXPECT_EQ(columna("Valor"),
              (QStringList{"2", "$3,500.50", "$1,750.25", "$2,500.50", "$1,000.00", "$1,750.25", "2"}));
    EXPECT_EQ(columna("Color"), (QStringList{"2", "<null>", "<null>", "<null>", "<null>", "<null>", "2"}));

    // Nothing to total: no row is written.
    db().exec("DELETE FROM Personalizado");
    cp.GeneraTablaTotales("Personalizado", "");
    cp.LlenarTotales("");
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Totales").toInt(), 0);
    EXPECT_EQ(corv::CPersonalizado::TipoCampo("fecha"), 8);
    EXPECT_EQ(corv::CPersonalizado::TipoCampo("FECHA"), 10);
    EXPECT_EQ(corv::CPersonalizado::TipoCampo("Animal (Número)"), 4);
}

}  // namespace
