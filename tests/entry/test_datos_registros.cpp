// The register kinds typed into the data-entry grid: milk-sale invoices with their totals
// and bonuses, technicians' visits with their counts, capitalisation values, the alert's
// recipients and limits, collar devices, destinations, supplies; and every deleted row of a
// table the web copy follows reaching it as deleted.
#include "rejilla_datos_soporte.h"

using namespace corv;
using corv::test::ScopedPrompter;
namespace col = corv::columnas;

namespace {

class RegistrosTest : public test::RejillaDatosTest {
protected:
    void SetUp() override {
        RejillaDatosTest::SetUp();
        db().exec("INSERT INTO ListaCompradores (IDComprador, Descripcion) VALUES (1, 'Láctea')");
        db().exec("INSERT INTO ListaMotivosBonificacionLeche (IDMotivoBonificacion, Descripcion) VALUES (1, 'Higiene')");
    }
    // A new invoice of the buyer on 2024-03-31, its cells typed in order.
    void factura(const std::vector<std::pair<int, QString>>& celdas) {
        en("Mercado");
        ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, col::Mercado::IDComprador));
        ASSERT_TRUE(elegir(col::Mercado::IDComprador, 1));
        ASSERT_TRUE(escribir(col::Mercado::Fecha, "31/03/2024"));
        for (const auto& [i, t] : celdas) EXPECT_TRUE(escribir(i, t)) << i;
    }
    double numero(int col) { return celda(col).toDouble(); }
};

TEST_F(RegistrosTest, AnInvoicesTotalCountsTheQuotaAndTheBonuses) {
    namespace c = col::Mercado;
    ScopedPrompter sp;
    struct Caso {
        QString cuota;
        double total, promedio;
    } casos[] = {{"800", 1196, 1.2}, {"0", 1270, 1.27}, {"1200", 1270, 1.27}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.cuota.toStdString());
        factura({{c::LitrosLeche, "1000"}, {c::PrecioBase, "1.2"}, {c::LitrosCuota, k.cuota}, {c::PrecioCuota, "0.9"},
                 {c::BonifVolumen, "0.05"}, {c::BonifProteina, "0.02"}});
        EXPECT_DOUBLE_EQ(numero(c::PrecioTotal), k.total);
        EXPECT_DOUBLE_EQ(numero(c::PromedioTotal), k.promedio);
        g().cancelRowEdit();
    }
    // The litres again: the base price alone, the average as it was; a bonus restores it.
    factura({{c::LitrosLeche, "1000"}, {c::PrecioBase, "1.2"}, {c::LitrosCuota, "800"}, {c::PrecioCuota, "0.9"},
             {c::BonifVolumen, "0.05"}, {c::BonifProteina, "0.02"}});
    ASSERT_TRUE(escribir(c::LitrosLeche, "999"));
    ASSERT_TRUE(escribir(c::LitrosLeche, "1000"));
    EXPECT_DOUBLE_EQ(numero(c::PrecioTotal), 1200);
    EXPECT_DOUBLE_EQ(numero(c::PromedioTotal), 1.2);
    ASSERT_TRUE(escribir(c::BonifGrasa, "0.0"));
    EXPECT_DOUBLE_EQ(numero(c::PrecioTotal), 1196);
    // An emptied bonus: the full total cannot be made and stays; the average follows it.
    ASSERT_TRUE(escribir(c::BonifGrasa, ""));
    ASSERT_TRUE(escribir(c::LitrosLeche, "500"));
    EXPECT_DOUBLE_EQ(numero(c::PrecioTotal), 600);
    ASSERT_TRUE(escribir(c::BonifVolumen, "0.05"));
    EXPECT_DOUBLE_EQ(numero(c::PrecioTotal), 600);
    EXPECT_DOUBLE_EQ(numero(c::PromedioTotal), 1.2);
    // No litres: no average and no message.
    ASSERT_TRUE(escribir(c::LitrosLeche, "0"));
    ASSERT_TRUE(escribir(c::BonifVolumen, "0.04"));
    EXPECT_DOUBLE_EQ(numero(c::PromedioTotal), 1.2);
    EXPECT_TRUE(sp->prompts().empty());
    // The bonus rule alone.
    EXPECT_DOUBLE_EQ(frmDatos::validarSuma(1000, 0.05, 800), 40);
    EXPECT_DOUBLE_EQ(frmDatos::validarSuma(1000, 0.05, 0), 50);
    EXPECT_DOUBLE_EQ(frmDatos::validarSuma(1000, 0.05, -100), -5);
}

TEST_F(RegistrosTest, AnInvoicesNumbersDatesAndPercentages) {
    namespace c = col::Mercado;
    db().exec("INSERT INTO Mercado (IDComprador, Fecha, Numero) VALUES (1, '2024-03-31', 'F-7')");
    factura({});
    struct Caso {
        int columna;
        QString texto;
        QStringList mensajes;  // the boxes shown, in order; the cell refused when one is a refusal
        bool aceptada;
        QString titulo;
    } casos[] = {
        {c::PtgeGrasa, "100.5", {"El valor del porcentaje no debería ser mayor a 100"}, true, "Eron en Datos"},
        {c::SolidosTotale, "100", {}, true, {}},
        {c::PtgeProteina, "150", {}, true, {}},
        {c::UFC, "abc", {"No ingresó un número válido."}, false, "Error en Datos"},
        {c::UFC, "", {}, true, {}},
        {c::Numero, "F-7", {"Éste número de factura ya existe, por favor cámbielo"}, false, "Error en Datos"},
        {c::Numero, "F-8", {}, true, {}},
        {c::FechaFinal, "01/03/2024", {}, true, {}},
        {c::FechaInicio, "10/03/2024", {"La fecha de final de periodo debe ser mayor a la de inicio de periodo"}, false, "Corvalenta"},
        {c::FechaInicio, "01/03/2024", {}, true, {}},
        {c::FechaFinal, "05/04/2024", {"La fecha no debería ser mayor a la fecha de la Factura"}, false, "Erron en Datos"},
        {c::Fecha, hoyTexto(1), {"La fecha no puede ser mayor a hoy."}, false, "Corvalenta"},
        {c::Fecha, "31/02/2024", {"Debe capturar una fecha válida."}, false, "Corvalenta"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto.toStdString());
        ScopedPrompter sp;
        for (const QString& m : k.mensajes) sp->expectMsgBox(ui::vbOK, m);
        EXPECT_EQ(escribir(k.columna, k.texto), k.aceptada);
        EXPECT_EQ(mensajes(sp), k.mensajes);
        if (!k.titulo.isEmpty()) {
            EXPECT_EQ(sp->prompts().back().title, k.titulo);
        }
    }
    EXPECT_FALSE(celda(c::UFC).isValid());
    // A number typed while the buyer is missing is not compared.
    ScopedPrompter sp;
    g().column(c::IDComprador).setValue(QVariant());
    EXPECT_TRUE(escribir(c::Numero, "F-7"));
}

TEST_F(RegistrosTest, ABuyerOrBonusReasonTypedIsFoundMadeOrRefused) {
    namespace c = col::Mercado;
    factura({});
    ScopedPrompter sp;
    // An existing buyer, in any letter case: no question.
    escribir(c::IDComprador, "LÁCTEA");
    EXPECT_EQ(celda(c::IDComprador).toInt(), 1);
    // A new one: Yes makes it and the cell names it; No refuses the text.
    sp->expectMsgBox(ui::vbNo, "El comprador ingresado no existe en la base de datos.\r\n¿Desea crear un comprador nuevo?");
    EXPECT_FALSE(escribir(c::IDComprador, "Quesera"));
    EXPECT_EQ(celda(c::IDComprador).toInt(), 1);
    EXPECT_EQ(sp->prompts().back().flags, ui::vbYesNo | ui::vbInformation);
    EXPECT_EQ(sp->prompts().back().title, "Error en Datos");
    sp->expectMsgBox(ui::vbYes, "El comprador ingresado no existe");
    escribir(c::IDComprador, "Quesera");
    const qint64 nuevo = cuenta("SELECT IDComprador FROM ListaCompradores WHERE Descripcion = 'Quesera'");
    EXPECT_EQ(celda(c::IDComprador).toLongLong(), nuevo);
    EXPECT_TRUE(textos(g().column(c::IDComprador)).contains("Quesera"));
    sp->expectMsgBox(ui::vbYes, "El motivo de bonificación de leche ingresado no existe en la base de datos.\r\n"
                                "¿Desea crear un motivo nuevo?");
    escribir(c::Otros, "Frío");
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaMotivosBonificacionLeche WHERE Descripcion = 'Frío'"), 1);
    // An emptied cell names nobody: nothing asked, nothing made.
    escribir(c::IDComprador, "");
    EXPECT_FALSE(celda(c::IDComprador).isValid());
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaCompradores WHERE IFNULL(Descripcion, '') = ''"), 0);
    // An invoice written and deleted reaches the web copy as deleted.
    escribir(c::IDComprador, "Quesera");
    ASSERT_TRUE(guardar());
    const QString guid = db().scalar("SELECT GuidMercado FROM Mercado").toString();
    g().bindQuery(g_dbFinca, "SELECT * FROM Mercado", {}, grid::DataGrid::Layout::Keep);
    ASSERT_TRUE(g().setCurrentCell(0, 1));
    ASSERT_TRUE(g().deleteRow());
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'Mercado' AND GuidRegistro = ?", {guid}), 1);
}

TEST_F(RegistrosTest, AVisitsCountsStayConsistent) {
    namespace c = col::Visitas;
    db().exec("INSERT INTO Persona (IDPersona, TipoPersona, Nombre) VALUES (3, 'Técnico', 'Ana')");
    db().exec("INSERT INTO Potreros (IDPotrero, Nombre) VALUES (9, 'Socio Uno')");
    en("Visitas");
    ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, c::Tecnico));
    ASSERT_TRUE(elegir(c::Tecnico, 3));
    ASSERT_TRUE(elegir(c::Socio, 9));
    ScopedPrompter sp;
    struct Caso {
        int columna;
        QString texto;
        bool aceptada;
        int machos, hembras, total, aprobados, rechazados;  // -1: empty
    } casos[] = {
        {c::Machos, "12", true, 12, -1, -1, -1, -1},
        {c::Hembras, "8", true, 12, 8, 20, -1, -1},
        {c::TotalAnimales, "25", true, 12, 8, 20, -1, -1},
        {c::Aprobados, "15", true, 12, 8, 20, 15, 5},
        {c::Rechazados, "3", true, 12, 8, 20, 15, 5},
        {c::Aprobados, "25", true, 12, 8, 20, 20, 0},
        {c::Machos, "-1", false, 12, 8, 20, 20, 0},
        {c::Machos, "", false, 12, 8, 20, 20, 0},
        {c::Machos, "2.5", true, 2, 8, 10, 20, 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.columna) + " " + k.texto.toStdString());
        if (!k.aceptada) sp->expectMsgBox(ui::vbOK, "No ingresó un número válido.");
        EXPECT_EQ(escribir(k.columna, k.texto), k.aceptada);
        const auto es = [&](int i, int v) {
            EXPECT_EQ(celda(i).isValid() ? celda(i).toInt() : -1, v) << "column " << i;
        };
        es(c::Machos, k.machos);
        es(c::Hembras, k.hembras);
        es(c::TotalAnimales, k.total);
        es(c::Aprobados, k.aprobados);
        es(c::Rechazados, k.rechazados);
    }
    // A cause needs rejected animals.
    sp->expectMsgBox(ui::vbOK, "No hay animales rechazados. No hay motivo para anotar causas.");
    EXPECT_FALSE(escribir(c::Causa, "cojas"));
    ASSERT_TRUE(escribir(c::Aprobados, "7"));
    EXPECT_EQ(celda(c::Rechazados).toInt(), 3);
    EXPECT_TRUE(escribir(c::Causa, "cojas"));
    // Dates.
    sp->expectMsgBox(ui::vbOK, "La fecha no puede ser mayor a hoy.");
    EXPECT_FALSE(escribir(c::Fecha, hoyTexto(1)));
    sp->expectMsgBox(ui::vbOK, "Debe capturar una fecha válida. Formato de fecha yyyy/mm/dd");
    EXPECT_FALSE(escribir(c::Fecha, "2024/13/01"));
    // A member typed by name is sent to the members' list; a technician typed is offered.
    sp->expectMsgBox(ui::vbOK, "Seleccione un socio de la lista o cree un socio nuevo en el listado de socios");
    escribir(c::Socio, "Otro");
    EXPECT_FALSE(celda(c::Socio).isValid());
    g().column(c::Tecnico).setValue(QVariant());
    sp->expectMsgBox(ui::vbNo, "El técnico ingresado no existe en la base de datos.\r\nSeleccione uno de la lista o cree "
                               "uno nuevo.\r\n\r\n¿Desea crear un técnico nuevo?");
    escribir(c::Tecnico, "Ana");
    EXPECT_EQ(celda(c::Tecnico).toInt(), 3);
    // Yes opens the association's technician window, not in the program yet.
    sp->expectMsgBox(ui::vbYes, "El técnico ingresado no existe");
    sp->expectMsgBox(ui::vbOK, "Esta opción no está disponible todavía.");
    escribir(c::Tecnico, "Beto");
    // An id typed passes, whatever it names.
    EXPECT_TRUE(escribir(c::Tecnico, "3"));
    EXPECT_TRUE(d->bNoRecargar);
}

TEST_F(RegistrosTest, AVisitRowNeedsEverythingButTheCauseAndPassesOnItsTechnicianAndMember) {
    namespace c = col::Visitas;
    db().exec("INSERT INTO Persona (IDPersona, TipoPersona, Nombre) VALUES (3, 'Técnico', 'Ana')");
    db().exec("INSERT INTO Potreros (IDPotrero, Nombre) VALUES (9, 'Socio Uno')");
    en("Visitas");
    ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, c::Tecnico));
    ScopedPrompter sp;
    ASSERT_TRUE(elegir(c::Tecnico, 3));
    ASSERT_TRUE(elegir(c::Socio, 9));
    for (const auto& [i, t] : {std::pair{c::Fecha, "01/03/2024"}, std::pair{c::Machos, "4"},
                               std::pair{c::Hembras, "6"}, std::pair{c::Aprobados, "10"}})
        ASSERT_TRUE(escribir(i, t));
    g().column(c::Rechazados).setValue(QVariant());
    sp->expectMsgBox(ui::vbOK, "Falta ingresar datos obligatorios.");
    EXPECT_FALSE(guardar());
    EXPECT_EQ(sp->prompts().back().title, "Error en Datos");
    g().column(c::Rechazados).setValue(0);
    ASSERT_TRUE(guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM VisitasTecnicas WHERE IDPersona = 3 AND IDPotrero = 9 AND totAnimales = 10"), 1);
    // A new visit begun in another column starts with them.
    ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, c::Fecha));
    ASSERT_TRUE(escribir(c::Fecha, "02/03/2024"));
    EXPECT_EQ(celda(c::Tecnico).toInt(), 3);
    EXPECT_EQ(celda(c::Socio).toInt(), 9);
}

TEST_F(RegistrosTest, AMonthHoldsOneRowOfEveryCategoryOrRowsOfSingleOnes) {
    namespace c = col::Capitalizacion;
    db().exec("INSERT INTO Capitalizacion (IDCategoria, Anio, Mes, Valor) VALUES (0, 2024, 3, 100), (5, 2024, 4, 50)");
    en("Capitalizacion");
    ScopedPrompter sp;
    const auto nuevaFila = [&](int categoria, int mes) {
        ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, c::IDCategoria));
        ASSERT_TRUE(elegir(c::IDCategoria, categoria));
        ASSERT_TRUE(escribir(c::Anio, "2024"));
        ASSERT_TRUE(elegir(c::Mes, mes));
        ASSERT_TRUE(escribir(c::Valor, "10"));
    };
    nuevaFila(5, 3);
    sp->expectMsgBox(ui::vbOK, "Existe el registro -Todas- para el año 2024 y mes Marzo seleccionados. \r\nNo se puede "
                               "ingresar el registro.");
    EXPECT_FALSE(guardar());
    g().cancelRowEdit();
    nuevaFila(0, 4);
    sp->expectMsgBox(ui::vbOK, "Ya existen registros para el año 2024 y mes Abril. \r\nNo se puede ingresar la opción -Todas-.");
    EXPECT_FALSE(guardar());
    g().cancelRowEdit();
    // A stored row edited does not clash with itself; another single category may join.
    ASSERT_TRUE(g().setCurrentCell(0, c::Valor));
    ASSERT_TRUE(escribir(c::Valor, "120"));
    ASSERT_TRUE(guardar());
    nuevaFila(6, 4);
    ASSERT_TRUE(guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM Capitalizacion"), 3);
}

TEST_F(RegistrosTest, TheAlertsRecipientsLimitsAndCollars) {
    ScopedPrompter sp;
    en("Correo");
    EXPECT_EQ(g().rowCount(), 0);
    QStringList visibles;
    for (int i = 0; i < g().columnCount(); ++i)
        if (g().column(i).isVisible()) visibles << g().column(i).caption();
    EXPECT_EQ(visibles, QStringList{"Correo"});
    EXPECT_EQ(g().column(col::Correo::Correo).width(), 2000);
    struct Caso {
        QString correo;
        bool valido;
    } casos[] = {
        {"ana.perez_1@campo.com", true}, {"x-y@campo.com", true},   {"ana@campo.com.co", true},
        {"ana@mi-campo.com", true},      {"ana+1@campo.com", false}, {"añá@campo.com", false},
        {"ana @campo.com", false},       {"abc", false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.correo.toStdString());
        ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, col::Correo::Correo));
        if (!k.valido) sp->expectMsgBox(ui::vbOK, "El correo " + k.correo + " es inválido.");
        EXPECT_EQ(escribir(col::Correo::Correo, k.correo), k.valido);
        g().cancelRowEdit();
    }
    ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, col::Correo::Correo));
    ASSERT_TRUE(escribir(col::Correo::Correo, "ana@campo.com"));
    sp->expectMsgBox(ui::vbOK, "Debe ingresar un correo.");
    EXPECT_FALSE(escribir(col::Correo::Correo, ""));
    ASSERT_TRUE(guardar());

    db().exec("INSERT INTO ListaElementos (IDElemento, Descripcion) VALUES (40, 'Sal')");
    en("Limite");
    EXPECT_EQ(g().column(col::Limite::IDElemento).caption(), "Insumo");
    ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, col::Limite::IDElemento));
    sp->expectMsgBox(ui::vbOK, "Debe seleccionar un registro de la lista desplegable.");
    EXPECT_FALSE(escribir(col::Limite::IDElemento, "Sal"));
    ASSERT_TRUE(elegir(col::Limite::IDElemento, 40));
    for (const auto& [t, ok] : {std::pair{"5", true}, std::pair{"2.5", true}, std::pair{"abc", false}, std::pair{"", false}}) {
        if (!ok) sp->expectMsgBox(ui::vbOK, "Debe asignar un valor numérico a la cantidad mínima.");
        EXPECT_EQ(escribir(col::Limite::CantidadMinima, t), ok) << t;
    }
    ASSERT_TRUE(guardar());

    animal({1, "Lola"});
    en("DispositivoRumitag");
    ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, col::DispositivoRumitag::Imei));
    ASSERT_TRUE(escribir(col::DispositivoRumitag::Imei, "3579"));
    sp->expectMsgBox(ui::vbOK, "Debe seleccionar un registro de la lista desplegable.");
    EXPECT_FALSE(escribir(col::DispositivoRumitag::IDAnimal, "Lola"));
    ASSERT_TRUE(elegir(col::DispositivoRumitag::IDAnimal, 1));
    ASSERT_TRUE(guardar());
}

TEST_F(RegistrosTest, EveryDeletedRowOfATableTheWebCopyFollowsIsLogged) {
    db().exec("INSERT INTO Proveedores (Nombre) VALUES ('Agro')");
    db().exec("INSERT INTO ListaDestino (Descripcion) VALUES ('Zeta'), ('Feria')");
    db().exec("INSERT INTO ListaCorreo (Correo) VALUES ('a@b.co')");
    db().exec("INSERT INTO LimiteElemento (IDElemento, CantidadMinima) VALUES (1, 2)");
    struct Caso {
        const char* clave;
        const char* tabla;
        const char* guid;
    } casos[] = {
        {"Proveedores", "Proveedores", "GuidProveedores"},
        {"Eventos", "ListaPreventiva", "GuidListaTratamientoPreventivo"},
        {"Destinos", "ListaDestino", "GuidListaDestino"},
        {"Correo", "ListaCorreo", "GuidListaCorreo"},
        {"Limite", "LimiteElemento", "GuidLimiteElemento"},
    };
    ScopedPrompter sp;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.clave);
        en(QString::fromLatin1(k.clave));
        ASSERT_GT(g().rowCount(), 0);
        ASSERT_TRUE(g().setCurrentCell(0, 1));
        const QString texto = g().cellText(0, 1);
        ASSERT_TRUE(g().deleteRow());
        EXPECT_EQ(cuenta(QStringLiteral("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = ?"),
                         {QString::fromLatin1(k.tabla)}),
                  1)
            << texto.toStdString();
    }
    // Destinations are listed by name, the first column headed "Destino".
    en("Destinos");
    EXPECT_EQ(g().cellText(0, col::Destinos::Descripcion), "Zeta");
    EXPECT_EQ(g().column(col::Destinos::Descripcion).caption(), "Destino");
    EXPECT_FALSE(g().column(col::Destinos::GuidListaDestino).isVisible());
}

TEST_F(RegistrosTest, ASuppliesDescriptionFollowsItsTreatment) {
    namespace c = col::Insumos;
    db().exec("DELETE FROM ListaElementos");
    ScopedPrompter sp;
    en("Insumos");
    // A new supply gets its treatment.
    ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, c::Descripcion));
    ASSERT_TRUE(escribir(c::Descripcion, "Yodo"));
    ASSERT_TRUE(guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Yodo'"), 1);
    // Renamed, its treatment is renamed with it.
    ASSERT_TRUE(g().setCurrentCell(0, c::Descripcion));
    ASSERT_TRUE(escribir(c::Descripcion, "Yodo 2%"));
    ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, c::Descripcion));
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Yodo 2%'"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Yodo'"), 0);
    // Deleted, its treatment goes too; both reach the web copy as deleted.
    ASSERT_TRUE(g().setCurrentCell(0, c::Descripcion));
    ASSERT_TRUE(g().deleteRow());
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Yodo 2%'"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'ListaElementos'"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'ListaPreventiva'"), 1);
}

}  // namespace
