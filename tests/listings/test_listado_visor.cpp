// The listing viewer's buttons and what they act on: printing with its dialog, "Enviar a
// grupo", the saved selections of the custom reports, and the page frame's header.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/RegistroVentanasApp.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "herd/frmGruposLista.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados.h"
#include "listings/basListados_pasos.h"
#include "listings/frmListado.h"
#include "platform/ui/prompter.h"
#include "platform/web/pageview.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using corv::test::ScopedPrompter;
namespace bl = corv::basListados;

namespace {

class VisorListado : public corv::test::FarmTest {
protected:
    void SetUp() override {
        corv::g_dbFinca = farm.db();
        corv::sTituloFiltro.clear();
        corv::app::registrarVentanas();
        corv::personalizado().EliminarTablaPersonalizadoFiltradoTmp();
    }
    void TearDown() override {
        corv::personalizado().EliminarTablaPersonalizadoFiltradoTmp();
        corv::g_dbFinca.reset();
        corv::sTituloFiltro.clear();
        corv::ventanas::olvidarTodas();
    }

    void animal(int id, bool hembra) {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, IDMadre, IDPadre, Presente, EsPajilla) "
                  "VALUES (?, ?, ?, '2015-01-01', 0, 0, 1, 0)",
                  {id, QString("A%1").arg(id), hembra});
    }

    // A listing table of these animals (ids as text), with a second column to tell rows apart.
    void personalizado(const QList<QVariant>& animales, const QString& marca = "x") {
        db().exec("DROP TABLE IF EXISTS Personalizado");
        db().exec("CREATE TABLE Personalizado (Animal TEXT (255), Marca TEXT (255))");
        for (const QVariant& a : animales) db().exec("INSERT INTO Personalizado VALUES (?, ?)", {a, marca});
    }

    QStringList filas(const QString& sql, const QList<QVariant>& valores = {}) {
        QStringList l;
        corv::db::Params p;
        for (const QVariant& v : valores) p.add(v);
        auto q = db().query(sql, p);
        while (q.next()) {
            QStringList celdas;
            for (int i = 0; i < q.columnCount(); ++i) celdas << q.value(i).toString();
            l << celdas.join('|');
        }
        return l;
    }
};

// A printer dialog answered with a PDF file, so the page really prints.
class PrompterImpresora : public corv::test::ScriptedPrompter {
public:
    QString archivo;
    int pedidos = 0;
    bool choosePrinter(QPrinter& printer) override {
        ++pedidos;
        if (archivo.isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(archivo);
        return true;
    }
};

TEST_F(VisorListado, PrintingAsksForThePrinterAndACancelledDialogIsNoError) {
    personalizado({"1"});
    QFile f(bl::ArchivoInforme());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<HTML><BODY><TABLE><TR id='Animal000000000001'><TD>Una vaca</TD></TR></TABLE></BODY></HTML>");
    f.close();
    frmListado visor;
    visor.CargarPagina();
    ASSERT_TRUE(visor.webListado->waitForLoad());

    QTemporaryDir dir;
    auto propio = std::make_unique<PrompterImpresora>();
    PrompterImpresora* prompter = propio.get();
    auto anterior = corv::ui::setPrompter(std::move(propio));
    visor.cmdPrint_Click();  // cancelled: nothing printed, no box (the scripted prompter has none queued)
    EXPECT_EQ(prompter->pedidos, 1);

    prompter->archivo = dir.filePath("listado.pdf");
    visor.cmdPrint->click();
    EXPECT_EQ(prompter->pedidos, 2);
    QFile pdf(prompter->archivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 500);
    corv::ui::setPrompter(std::move(anterior));
}

TEST_F(VisorListado, SendingToGroupsAddsEachListedAnimalOnceToEveryChosenGroup) {
    for (int id : {1, 2, 3}) animal(id, true);
    // Animal 2 repeats in the listing; animal 3 is already in group 7; a blank row is no animal.
    personalizado({"1", "2", "2", "3", " ", QVariant()});
    db().exec("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada) VALUES (7, 3, '2020-01-01')");

    corv::personalizado().EnviarAnimalesAGrupo({7, 8});
    const QString hoy = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(filas("SELECT IDGrupo, IDAnimal, substr(FechaEntrada, 1, 10) FROM Grupos ORDER BY IDGrupo, IDAnimal"),
              QStringList({"7|1|" + hoy, "7|2|" + hoy, "7|3|2020-01-01", "8|1|" + hoy, "8|2|" + hoy, "8|3|" + hoy}));

    // Sent again: nothing doubles. No group chosen, or a table that lists no animals: nothing.
    corv::personalizado().EnviarAnimalesAGrupo({7, 8});
    corv::personalizado().EnviarAnimalesAGrupo({});
    db().exec("DROP TABLE Personalizado");
    db().exec("CREATE TABLE Personalizado (Nombre TEXT (255))");
    db().exec("INSERT INTO Personalizado VALUES ('1')");
    corv::personalizado().EnviarAnimalesAGrupo({9});
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Grupos").toInt(), 6);
}

TEST_F(VisorListado, TheSendButtonWithTheGroupListClosedChangesNothingAndSaysNothing) {
    animal(1, true);
    personalizado({"1"});
    frmListado visor;
    visor.MostrarEnviarAGrupo();
    EXPECT_FALSE(visor.cmdEnviarAGrupo->isHidden());
    ScopedPrompter prompter;  // no box expected
    bool vista = false;
    QTimer::singleShot(0, [&] {
        if (auto* lista = qobject_cast<frmGruposLista*>(QApplication::activeModalWidget())) {
            vista = true;
            lista->cmdCancelar_Click();
            lista->reject();
        }
    });
    visor.cmdEnviarAGrupo_Click();
    EXPECT_TRUE(vista);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Grupos").toInt(), 0);
}

// N report dates by F saved filters leave N x F blocks, and each (filter, date) cell gets
// back exactly its own rows, in their order, without selecting again.
TEST_F(VisorListado, SavedSelectionsKeepOneBlockPerFilterAndDateAndACellRestoresItsRows) {
    for (int id : {1, 2, 3, 4}) animal(id, id % 2 == 1);  // 1 and 3 females
    db().exec("DELETE FROM FiltroPersonalizadoDetalle");
    db().exec("INSERT INTO FiltroPersonalizadoDetalle (IDFiltroPersonalizado, Subsistema, Item, Tipo, Valor) VALUES "
              "(11, 'Poblacion', 'Sexo', 1, 'Hembras'), (12, 'Poblacion', 'Sexo', 1, 'Machos')");
    const QList<QDate> fechas = {QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 31)};
    corv::bVerFiltro = true;  // the saved criteria apply
    for (const QDate& d : fechas)
        for (int filtro : {11, 12}) {
            personalizado({"1", "2", "3", "4"}, d.toString(Qt::ISODate));
            corv::personalizado().ObtenerSeleccionados(filtro, d);
        }
    EXPECT_EQ(db().scalar("SELECT count(*) FROM (SELECT DISTINCT IDFiltroPersonalizado, Fecha FROM "
                          "PersonalizadoFiltradoTmp)").toInt(), 6);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM PersonalizadoFiltradoTmp").toInt(), 12);

    struct Caso {
        int filtro;
        QDate fecha;
        QStringList esperadas;
    } casos[] = {
        {11, fechas[1], {"1|2024-02-29", "3|2024-02-29"}},
        {12, fechas[0], {"2|2024-01-31", "4|2024-01-31"}},
        {12, fechas[2], {"2|2024-03-31", "4|2024-03-31"}},
    };
    for (const auto& c : casos) {
        personalizado({"99"}, "otra");  // whatever the table holds now is replaced
        // A saved pair is restored, not selected again: a changed filter does not matter.
        db().exec("UPDATE FiltroPersonalizadoDetalle SET Valor = 'Machos' WHERE IDFiltroPersonalizado = 11");
        corv::personalizado().ObtenerSeleccionados(c.filtro, c.fecha);
        EXPECT_EQ(filas("SELECT Animal, Marca FROM Personalizado ORDER BY rowid"), c.esperadas)
            << c.filtro << " " << c.fecha.toString(Qt::ISODate).toStdString();
        db().exec("UPDATE FiltroPersonalizadoDetalle SET Valor = 'Hembras' WHERE IDFiltroPersonalizado = 11");
    }
    // A pair never saved restores an empty table of the same columns.
    corv::personalizado().ObtenerSeleccionadosFiltrados(11, QDate(2023, 12, 31));
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Personalizado").toInt(), 0);
    EXPECT_TRUE(db().columnExists("Personalizado", "Marca"));
    corv::bVerFiltro = false;
}

TEST_F(VisorListado, TheHeaderEscapesTheFarmsTextsAndShowsTheLogoOnlyWhenAskedAndReal) {
    QTemporaryDir dir;
    const QString logo = dir.filePath("logo.png");
    QImage(4, 4, QImage::Format_RGB32).save(logo);
    db().exec("DELETE FROM DatosFinca WHERE Control IN ('txtNomFinca', 'txtNomProp0')");
    db().exec("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtNomFinca', 'La <b>Loma</b> & Co'), "
              "('txtNomProp0', '\"Ana\" <script>')");
    auto parametro = [&](const QString& n, const QString& v) {
        db().exec("DELETE FROM ParametrosVarios WHERE Nombre = ?", {n});
        db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)", {n, v});
    };
    parametro("TextoTitulo", "Informe <i>mensual</i>");
    db().exec("DELETE FROM FechasListados");
    db().exec("INSERT INTO FechasListados (Proyeccion, Inicial, Final) VALUES ('2024-03-15', '2024-01-01', '2024-02-29')");
    corv::sTituloFiltro = "Vacas <secas>";

    struct Caso {
        QString ver, imagen;
        bool proyeccion, conLogo, conTexto;
    } casos[] = {
        {"3", logo, true, true, true},
        {"1", logo, false, false, true},
        {"2", logo, true, true, false},
        {"0", logo, true, false, false},
        {"3", dir.filePath("no-existe.png"), true, false, true},
        {"3", dir.path(), true, false, true},  // a folder is no image
    };
    for (const auto& c : casos) {
        parametro("verEncabezados", c.ver);
        parametro("Imagen", c.imagen);
        const QString h = bl::Encabezado(QDate(2024, 3, 10), c.proyeccion);
        SCOPED_TRACE((c.ver + " " + c.imagen).toStdString());
        EXPECT_TRUE(h.startsWith("<HTML>\r\n<HEAD>\r\n<LINK rel='stylesheet' href='styles/Estilos.css'"));
        EXPECT_TRUE(h.contains("<H1>Finca: La &lt;b&gt;Loma&lt;/b&gt; &amp; Co</H1>"));
        EXPECT_TRUE(h.contains("&quot;Ana&quot; &lt;script&gt;") || h.contains("&#34;Ana&#34; &lt;script&gt;"));
        EXPECT_TRUE(h.contains("<H1>Vacas &lt;secas&gt;</H1>"));
        EXPECT_FALSE(h.contains("<script>") || h.contains("<b>") || h.contains("<i>"));
        EXPECT_EQ(h.contains("Fecha de proyección"), c.proyeccion);
        EXPECT_EQ(h.contains("Período de proyección"), !c.proyeccion);
        EXPECT_EQ(h.contains("<img src='file://"), c.conLogo);
        EXPECT_EQ(h.contains("mensual"), c.conTexto);
        // The logo table is always there, its cells empty when nothing shows.
        EXPECT_TRUE(h.contains("<table border=0 align='center' height='100%' width='90%' >"));
        EXPECT_TRUE(h.endsWith("</tr></table>\r\n</td>\r\n</tr>\r\n</TABLE>\r\n"));
    }
    corv::sTituloFiltro.clear();
    EXPECT_TRUE(bl::Encabezado(QDate(2024, 3, 10), true).contains("<H1>Sin Titulo</H1>"));
}

// The narrowing: the selected rows (repeats kept, in order) in Personalizado, every row in
// Personalizado2.
TEST_F(VisorListado, NarrowingKeepsTheSelectedRowsAndTheFullCopy) {
    for (int id : {1, 2, 3}) animal(id, id != 2);
    personalizado({"1", "2", "3", "2"});
    corv::bVerFiltro = true;
    corv::personalizado().BorrarFiltro();
    db().exec("INSERT INTO Filtro (Subsistema, Item, Tipo, Valor) VALUES ('Poblacion', 'Sexo', 1, 'Machos')");
    corv::personalizado().GenerarSeleccionados();
    corv::personalizado().FiltrarPersonalizado();
    corv::bVerFiltro = false;
    EXPECT_EQ(filas("SELECT Animal FROM Personalizado ORDER BY rowid"), QStringList({"2", "2"}));
    EXPECT_EQ(filas("SELECT Animal FROM Personalizado2 ORDER BY rowid"), QStringList({"1", "2", "3", "2"}));
}

}  // namespace
