// The data-entry grid's layouts: each kind's columns in their positions (the contract with
// the row checks and events), its filters and their placing, which kinds write, and what
// the catalogue kinds write back (stamps and the deletion log).
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>

#include "comun/basDatos_ventanas.h"
#include "entry/frmDatos_columnas.h"
#include "platform/grid/gridview.h"
#include "support/scripted_prompter.h"
#include "test_datos_soporte.h"

using namespace corv;
using corv::test::DatosTest;
using corv::test::ScopedPrompter;
namespace col = corv::columnas;

namespace {

class DisposicionesTest : public DatosTest {
protected:
    qint64 cuenta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }
};

TEST_F(DisposicionesTest, EachKindLeavesItsColumnsInTheirPositions) {
    struct Caso {
        const char* clave;
        int total;
        QStringList titulos;  // in position order, hidden and computed columns included
        QList<int> ocultas;
    };
    const Caso casos[] = {
        {"Calores", col::Calores::Total,
         {"Fecha", "ID Hembra", "ID Toro", "Observaciones", "Encargado", "EsServicio"}, {5}},
        {"Palpaciones", col::Palpaciones::Total,
         {"Fecha", "ID Hembra", "Estimar por", "Días Gestación", "Ov. Derecho", "Ov. Izquierdo", "Utero", "Secreción",
          "Tratamiento", "Fecha esperada parto"},
         {}},
        {"Partos", col::Partos::Total,
         {"Fecha", "ID Madre", "Observaciones", "Dificultad", "Id. Cría", "Sexo", "Peso", "Id. Gemelo", "Sexo Gemelo",
          "Peso Gemelo", "IDParto", "IDCria", "IDCria2"},
         {10, 11, 12}},
        {"Castraciones", col::Castraciones::Total, {"IDAnimal", "ID Toro", "Fecha Castración"}, {0}},
        {"ProgramarToros", col::ProgramarToros::Total,
         {"IDProgramacionToros", "Hembra", "Toro 1", "Toro 2", "Modificado", "GuidProgramacionToros"}, {0, 4, 5}},
        {"Ordeno", col::Ordeno::Total, {"Fecha", "ID Hembra Receptora", "Litros 1er Ordeño", "EsPrimero"}, {3}},
        {"Leche", col::Leche::Total,
         {"Fecha", "ID Vaca", "Litros", "Días Lactancia", "Días desde Ult. control", "Fecha Ult.Ordeño",
          "Litros Ult. Ordeño", "", "Grasa", "Proteina", "Reductasa", "CS", "UFC", "EsPrimero", "Durac. Ord.",
          "Cant. Comida"},
         {7, 8, 9, 10, 11, 12, 13}},
        {"Secado", col::Secado::Total, {"Fecha", "ID Vaca", "Días Lactancia", "Ultima Producción", "Condición Corporal"}, {}},
        {"Peso", col::Peso::Total, {"Fecha", "ID Animal", "Peso", "Días últ. pesaje", "GDP (Kgs)"}, {}},
        {"CondicionCorporal", col::CondicionCorporal::Total, {"Fecha", "ID Animal", "Cond. Corporal"}, {}},
        {"Destetes", col::Destetes::Total,
         {"Fecha", "ID Animal", "Peso cria", "Secar Madre", "Cond. Corporal Madre", "Ultima producción Madre",
          "Cria/Madre", "IDMadre"},
         {6, 7}},
        {"Visitas", col::Visitas::Total,
         {"Técnico", "Socio", "Fecha", "Machos", "Hembras", "Total", "Aprobados", "Rechazados", "Causa"}, {}},
        {"Preventiva", col::Preventiva::Total, {"Fecha", "ID Animal", "Tratamiento", "Cantidad", "Cuenta kardex"}, {}},
        {"Eventos", col::Eventos::Total,
         {"ID Evento", "Evento o Insumo", "Activo", "GuidListaTratamientoPreventivo", "Modificado"}, {0, 3, 4}},
        {"Insumos", col::Insumos::Total, {"ID Elemento", "Elemento", "GuidListaElementoKardex", "Modificado"}, {0, 2, 3}},
        {"Capitalizacion", col::Capitalizacion::Total,
         {"IDCapitalizacion", "Categoria", "Año", "Mes", "Valor", "Modificado", "GuidCapitalizacion"}, {0, 5, 6}},
        {"Proveedores", col::Proveedores::Total,
         {"IDProveedores", "Proveedor", "Teléfono", "Dirección", "Mail", "Contacto", "Modificado", "GuidProveedores"},
         {0, 6, 7}},
        {"Valorizacion", col::Valorizacion::Total,
         {"IDAnimalValorizacion", "ID Animal", "Edad", "Categoría", "Año", "Mes", "Valor", "Valor Actualizado",
          "Proceso", "Modificado"},
         {0, 9}},
        {"RegistroDispositivo", col::RegistroDispositivo::Total,
         {"IDRumitagDispositivo", "Imei", "Tipo Dispositivo", "Modificado", "GuidRumitagDispositivo"}, {0, 3, 4}},
        {"DispositivoRumitag", col::DispositivoRumitag::Total,
         {"IDRumitagImei", "Tipo Dispositivo", "Imei", "Id. Animal Rumitag", "Id. Animal Corvalenta", "Modificado",
          "GuidRumitagImei"},
         {0, 5, 6}},
        {"AnimalesInspeccion", col::AnimalesInspeccion::Total,
         {"ID Animal", "Seleccionar", "Id. Animal", "Sexo", "Fecha Nac.", "Padre", "Nº Reg. Padre", "Madre",
          "Nº Reg. Madre", "Modificado"},
         {0, 9}},
        {"VisitasInspeccion", col::VisitasInspeccion::Total,
         {"ID Reporte", "Técnico", "Fecha tentativa", "Fecha inicio", "Fecha final", "Estado", "Modificado"}, {0, 6}},
        {"Mercado", col::Mercado::Total,
         {"IDMercado",        "Comprador",        "Fecha",        "Factura Nº",    "Fecha Inicio",      "Fecha Final",
          "Precio Base",      "Lts Leche",        "Bon. Volumen", "Ptg. Proteina", "Bon. Proteina",     "Ptg. Grasa",
          "Bon. Grasa",       "Sólidos Totales",  "Bon. Sol. Totales", "UFC",      "Bon. UFC",          "CCSS",
          "Bon. CCSS",        "MUN",              "Bon. MUN",     "Temperatura",   "Bon. Temp.",        "Frec. Recolección",
          "Bon. Frec. Recol.", "Otros",           "Bon. Otros",   "Lts. Cuota",    "Precio Cuota",      "Venta Total",
          "Promedio Total",   "GuidMercado"},
         {0, 31}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        frmDatos* d = abrir(QString::fromUtf8(c.clave));
        const grid::DataGrid& g = d->grdDatos;
        ASSERT_EQ(g.columnCount(), c.total);
        EXPECT_EQ(titulos(g), c.titulos);
        for (int i = 0; i < g.columnCount(); ++i) EXPECT_EQ(g.column(i).isVisible(), !c.ocultas.contains(i)) << i;
    }
}

TEST_F(DisposicionesTest, WidthsFormatsAndListsFollowEachKind) {
    frmDatos* d = abrir("Partos");
    grid::DataGrid& g = d->grdDatos;
    // The list loader's width is the one that stays.
    EXPECT_EQ(g.column(col::Partos::IDTipoParto).width(), 1500);
    EXPECT_EQ(g.column(col::Partos::IDObservacion).width(), 1300);
    EXPECT_EQ(g.column(col::Partos::Fecha).numberFormat(), "dd-MMM-yyyy");
    EXPECT_EQ(g.column(col::Partos::Fecha).headingAlignment(), grid::Align::Center);
    EXPECT_EQ(textos(g.column(col::Partos::Sexo)), (QStringList{"Macho", "Hembra"}));
    EXPECT_FALSE(g.column(col::Partos::IdCria).isLocked());

    d = abrir("Leche");
    EXPECT_EQ(d->grdDatos.column(col::Leche::Fecha).width(), 1000);
    EXPECT_EQ(d->grdDatos.column(col::Leche::DuracionOrdeno).width(), 1000);
    d = abrir("Destetes");
    EXPECT_EQ(textos(d->grdDatos.column(col::Destetes::SecarMadre)), (QStringList{"No", "Sí"}));
    EXPECT_EQ(d->grdDatos.column(col::Destetes::SecarMadre).valueList().presentation(), grid::Presentation::ComboBox);
    EXPECT_TRUE(d->grdDatos.column(col::Destetes::CondicionMadre).isLocked());
    d = abrir("Peso");
    EXPECT_TRUE(d->grdDatos.column(col::Peso::GananciaDiaria).isLocked());

    db().exec("INSERT INTO ListaEmpleados (Nombre) VALUES ('Zulma'), ('Andrés')");
    d = abrir("Calores", "Calores y servicios");
    EXPECT_EQ(d->TituloActual(), "Calores y servicios");
    EXPECT_EQ(textos(d->grdDatos.column(col::Calores::IDEmpleado)), (QStringList{"Andrés", "Zulma"}));
    EXPECT_EQ(d->grdDatos.column(col::Calores::IDEmpleado).maxLength(), 50);
    // The females and bulls wait for the row's date.
    EXPECT_EQ(d->grdDatos.column(col::Calores::IDAnimal).valueList().count(), 0);
    EXPECT_EQ(d->grdDatos.column(col::Calores::IDToro).valueList().count(), 0);

    db().exec("INSERT INTO Categorias (IDCategoria, Nombre) VALUES (20, 'Aaa')");
    d = abrir("Capitalizacion");
    const QStringList categorias = textos(d->grdDatos.column(col::Capitalizacion::IDCategoria));
    ASSERT_GE(categorias.size(), 12);
    // "-Todas-" first, then by id, not by name.
    EXPECT_EQ(categorias.first(), "-Todas-");
    EXPECT_EQ(categorias[1], "Hembra Lactante");
    EXPECT_EQ(categorias.last(), "Aaa");
    EXPECT_EQ(d->grdDatos.column(col::Capitalizacion::IDCategoria).valueList().presentation(), grid::Presentation::ComboBox);
    EXPECT_EQ(textos(d->grdDatos.column(col::Capitalizacion::Mes)).first(), "Enero");
    EXPECT_EQ(d->grdDatos.column(col::Capitalizacion::Valor).numberFormat(), "Currency");

    db().exec("INSERT INTO ListaCuentasKardex (Descripcion) VALUES ('Caja')");
    db().exec("DELETE FROM ListaPreventiva");  // the template's own treatments
    db().exec("INSERT INTO ListaPreventiva (DescripcionTratamiento, Activo) VALUES ('Aftosa', -1), ('Viejo', 0)");
    d = abrir("Preventiva");
    EXPECT_EQ(textos(d->grdDatos.column(col::Preventiva::IDPreventiva)), QStringList{"Aftosa"});
    EXPECT_EQ(d->grdDatos.column(col::Preventiva::IDListaCuentasKardex).width(), 2000);
    EXPECT_EQ(d->grdDatos.column(col::Preventiva::IDPreventiva).maxLength(), 100);
    EXPECT_TRUE(d->bNoRecargar);

    d = abrir("RegistroDispositivo");
    EXPECT_EQ(textos(d->grdDatos.column(col::RegistroDispositivo::TipoDispositivo)),
              QStringList{"Sensor de temperatura y humedad"});
    d = abrir("DispositivoRumitag");
    EXPECT_EQ(d->grdDatos.column(col::DispositivoRumitag::TipoDispositivo).valueList().count(), 4);
}

TEST_F(DisposicionesTest, EventKindsOpenEmptyForNewRows) {
    animal({1, "Lola"});
    db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio) VALUES (1, '2024-01-01', 0)");
    db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (1, '2024-01-01', 300)");
    for (const QString& clave : {QStringLiteral("Calores"), QStringLiteral("Palpaciones"), QStringLiteral("Partos"),
                                 QStringLiteral("Ordeno"), QStringLiteral("Leche"), QStringLiteral("Secado"),
                                 QStringLiteral("Peso"), QStringLiteral("CondicionCorporal"), QStringLiteral("Destetes"),
                                 QStringLiteral("Preventiva"), QStringLiteral("Visitas"), QStringLiteral("Mercado"),
                                 QStringLiteral("Curativa"), QStringLiteral("Mastitis"), QStringLiteral("Cojeras"),
                                 QStringLiteral("Transferencia"), QStringLiteral("MedicionUltrasonido")}) {
        SCOPED_TRACE(clave.toStdString());
        frmDatos* d = abrir(clave);
        // Only the add row: the rows stored stay out of the grid.
        EXPECT_EQ(d->grdDatos.rowCount(), 0);
        EXPECT_TRUE(d->grdDatos.allowAddNew());
        EXPECT_EQ(d->grdDatos.displayRowCount(), 1);
    }
}

TEST_F(DisposicionesTest, TheKindSwitchKnowsTheKindsInOrderAndLeavesAnUnknownKeyEmpty) {
    EXPECT_EQ(frmDatos::Claves().first(), "Calores");
    EXPECT_EQ(frmDatos::Claves().indexOf("Ordeno") + 1, frmDatos::Claves().indexOf("Leche"));
    EXPECT_EQ(frmDatos::Claves().last(), "Correo");
    EXPECT_EQ(frmDatos::Claves().indexOf("Cojeras") + 1, frmDatos::Claves().indexOf("Destinos"));
    EXPECT_FALSE(frmDatos::TieneDisposicion("calores"));
    frmDatos* d = abrir("Calores");
    ASSERT_EQ(d->grdDatos.columnCount(), 6);
    d = abrir("NoExiste");
    EXPECT_EQ(d->grdDatos.columnCount(), 0);
    EXPECT_FALSE(d->grdDatos.isBound());
}

TEST_F(DisposicionesTest, TheFiltersShowForTheirKindsAndPlaceTheTabsAndTheGrid) {
    struct Caso {
        const char* clave;
        bool consulta;
        QList<QWidget*> (*visibles)(frmDatos*);
        double topPestanas, topRejilla;
    };
    const auto mercadoAgregar = [](frmDatos* d) {
        return QList<QWidget*>{d->rdoAdicionar, d->rdoConsultar, d->Label1, d->cboOrdenar};
    };
    const auto mercadoConsulta = [](frmDatos* d) {
        return QList<QWidget*>{d->rdoAdicionar, d->rdoConsultar, d->Label1, d->cboOrdenar, d->cboAnno, d->cboMes, d->cboOtro};
    };
    const auto inspeccion = [](frmDatos* d) {
        return QList<QWidget*>{d->lblFechaInicial, d->lblFechaFinal, d->dtpFechaInicial, d->dtpFechaFinal, d->chkTodos};
    };
    const auto ninguno = [](frmDatos*) { return QList<QWidget*>{}; };
    const Caso casos[] = {
        {"Calores", false, ninguno, 20, 380},
        {"Mercado", false, mercadoAgregar, 460, 840},
        {"Mercado", true, mercadoConsulta, 460, 840},
        {"AnimalesInspeccion", false, inspeccion, 480, 900},
        {"Proveedores", false, ninguno, 20, 380},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clave) + (c.consulta ? " consult" : ""));
        frmDatos* d = abrir(QString::fromUtf8(c.clave));
        if (c.consulta) {
            d->rdoConsultar->setChecked(true);
            d->rdoConsultar_Click();
        }
        const QList<QWidget*> todos{d->rdoAdicionar, d->rdoConsultar, d->Label1,       d->cboOrdenar,
                                    d->cboAnno,      d->cboMes,       d->cboOtro,      d->lblFechaInicial,
                                    d->lblFechaFinal, d->dtpFechaInicial, d->dtpFechaFinal, d->chkTodos};
        const QList<QWidget*> visibles = c.visibles(d);
        for (QWidget* w : todos) EXPECT_EQ(!w->isHidden(), visibles.contains(w)) << w->objectName().toStdString();
        EXPECT_NEAR(ventana::Top(d->tabDatos), c.topPestanas, 15);
        EXPECT_NEAR(ventana::Top(d->vwDatos), c.topRejilla, 15);
    }
    // Adding is chosen when neither option was; the labels are the system's.
    frmDatos* d = abrir("Mercado");
    EXPECT_EQ(d->Label1->text(), "Ordenar por");
    EXPECT_EQ(d->chkTodos->text(), "Incluir animales con número de registro por aprobar");
    // The window starts its date range two years back.
    EXPECT_EQ(d->dtpFechaInicial->date(), QDate::currentDate().addYears(-2));
}

TEST_F(DisposicionesTest, TheCastrationGridOnlyChangesTheCastrationDate) {
    animal({10, "Toro", 0});
    animal({11, "Castrado", 0});
    db().exec("UPDATE Animales SET FechaCastracion = '2023-01-01' WHERE IDAnimal = 11");
    animal({12, "Vaca", -1});
    animal({13, "Pajilla", 0, QDate(2018, 1, 1), false, {}, true});
    animal({14, "Ido", 0, QDate(2018, 1, 1), false, QDate(2023, 1, 1)});
    db().exec("UPDATE Animales SET Modificado = '2000-01-01 00:00:00'");
    frmDatos* d = abrir("Castraciones");
    grid::DataGrid& g = d->grdDatos;
    // Males without a castration date, gone ones too, never straws; by name.
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cellValue(0, col::Castraciones::Nombre).toString(), "Ido");
    EXPECT_EQ(g.cellValue(1, col::Castraciones::Nombre).toString(), "Toro");
    // No animal is created or deleted here, and the name stays.
    EXPECT_FALSE(g.allowAddNew());
    EXPECT_FALSE(g.allowDelete());
    EXPECT_TRUE(g.column(col::Castraciones::Nombre).isLocked());
    ASSERT_TRUE(g.setCurrentCell(1, col::Castraciones::Nombre));
    EXPECT_FALSE(g.beginEdit('X'));
    EXPECT_FALSE(g.deleteRow());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales"), 5);

    ASSERT_TRUE(g.editCell(col::Castraciones::FechaCastracion, "15/03/2024"));
    g.commitRow();
    auto f = db().firstRow("SELECT FechaCastracion, Nombre, Modificado FROM Animales WHERE IDAnimal = 10");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->value("FechaCastracion").toString(), "2024-03-15");
    EXPECT_EQ(f->value("Nombre").toString(), "Toro");
    EXPECT_NE(f->value("Modificado").toString(), "2000-01-01 00:00:00");
    // Once stored, the male drops out the next time the kind is laid out.
    d->tabDatos_Click();
    EXPECT_EQ(d->grdDatos.rowCount(), 1);
}

TEST_F(DisposicionesTest, CatalogueEditsAreStampedAndTheirDeletionsLogged) {
    db().exec("INSERT INTO Proveedores (Nombre, Modificado) VALUES ('Agro', '2000-01-01 00:00:00'), ('Vet', "
              "'2000-01-01 00:00:00')");
    db().exec("DELETE FROM ListaPreventiva");  // the template's own treatments
    db().exec("INSERT INTO ListaPreventiva (DescripcionTratamiento, Activo, Modificado) VALUES ('Aftosa', 0, "
              "'2000-01-01 00:00:00')");
    struct Caso {
        const char* clave;
        const char* tabla;
        const char* guid;
        const char* nombreSincronizado;
        int columnaEditada;
        QVariant valor;
    };
    const Caso casos[] = {
        {"Proveedores", "Proveedores", "GuidProveedores", "Proveedores", col::Proveedores::Telefono, QStringLiteral("555")},
        {"Eventos", "ListaPreventiva", "GuidListaTratamientoPreventivo", "ListaPreventiva", col::Eventos::Activo, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        frmDatos* d = abrir(QString::fromUtf8(c.clave));
        grid::DataGrid& g = d->grdDatos;
        ASSERT_GE(g.rowCount(), 1);
        ASSERT_TRUE(g.setCurrentCell(0, c.columnaEditada));
        ASSERT_TRUE(g.editCellValue(c.columnaEditada, c.valor));
        g.commitRow();
        const QString tabla = QString::fromUtf8(c.tabla);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM " + tabla + " WHERE Modificado = '2000-01-01 00:00:00'"),
                  cuenta("SELECT COUNT(*) FROM " + tabla) - 1);
        const QString guid = db().scalar("SELECT " + QString::fromUtf8(c.guid) + " FROM " + tabla + " ORDER BY rowid LIMIT 1").toString();
        ASSERT_TRUE(g.setCurrentCell(0, 1));
        ASSERT_TRUE(g.deleteRow());
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = ? AND GuidRegistro = ?",
                         {QString::fromUtf8(c.nombreSincronizado), guid}),
                  1);
    }
}

TEST_F(DisposicionesTest, TheValuationsOfOneAnimalShowTheStoredNumbersLocked) {
    animal({5, "Lucero"});
    db().exec("INSERT INTO AnimalValorizacion (IDAnimal, Edad, IDCategoria, Anio, Mes, ValorAnterior, Valor, Proceso) "
              "VALUES (5, 20, 9, 2024, 3, 850.5, 900, 'Mensual'), (6, 1, 1, 2024, 3, 1, 2, 'X')");
    frmDatos* d = abrir("Valorizacion");
    EXPECT_EQ(d->grdDatos.rowCount(), 0);  // no animal set
    d->lIDAnimal = 5;
    d->tabDatos_Click();
    grid::DataGrid& g = d->grdDatos;
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.cellValue(0, col::Valorizacion::Nombre).toString(), "Lucero");
    EXPECT_DOUBLE_EQ(g.cellValue(0, col::Valorizacion::ValorAnterior).toDouble(), 850.5);
    EXPECT_EQ(g.column(col::Valorizacion::ValorAnterior).numberFormat(), "Currency");
    EXPECT_TRUE(g.column(col::Valorizacion::ValorAnterior).isLocked());
    EXPECT_TRUE(g.column(col::Valorizacion::Valor).isLocked());
    EXPECT_EQ(g.cellText(0, col::Valorizacion::IDCategoria), "Vaca");
}

TEST_F(DisposicionesTest, OnATabletTheGridHasLargerFontsAndRows) {
    g_iTipoDispositivo = 2;
    frmDatos* d = abrir("Peso");
    EXPECT_TRUE(d->grdDatos.tabletMode());
    EXPECT_EQ(d->grdDatos.rowHeight(), 320);
    EXPECT_EQ(d->grdDatos.fontSize(), 12);
    // Widths stay in twips: 1500 twips are 100 pixels at 96 dots per inch.
    EXPECT_EQ(grid::GridView::twipsToPixels(d->grdDatos.column(col::Peso::Peso).width(), 96), 100);
}

TEST_F(DisposicionesTest, AKindWhoseTableIsMissingShowsNoMessage) {
    db().exec("DROP TABLE ProgramacionToros");
    db().exec("DROP TABLE RumitagDispositivo");
    for (const char* clave : {"ProgramarToros", "RegistroDispositivo"}) {
        frmDatos* d = abrir(QString::fromUtf8(clave));
        EXPECT_FALSE(d->grdDatos.isBound()) << clave;
        EXPECT_TRUE(d->bNoRecargar);
    }
}

}  // namespace
