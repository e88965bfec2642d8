// Curative and preventive treatments, mastitis tests and lameness scorings typed into the
// data-entry grid: the kinds' columns, the cells' checks, diagnoses and treatments typed,
// the recording login, the supply a treatment issues (and gives back when it is deleted,
// that animal's only), and the deletions logged for the web copy.
#include <QCoreApplication>

#include "comun/CLoginInterno.h"
#include "rejilla_datos_soporte.h"

using namespace corv;
using corv::test::ScopedPrompter;
namespace col = corv::columnas;

namespace {

const QDate kDia(2024, 6, 1);

class SaludTest : public test::RejillaDatosTest {
protected:
    void SetUp() override {
        RejillaDatosTest::SetUp();
        animal({1, "Lola"});
        animal({2, "Mora"});
        animal({3, "Toro", 0, QDate(2015, 1, 1)});
        animal({4, "Ida", -1, QDate(2015, 1, 1), false, QDate(2023, 1, 1)});
        animal({5, "Pajilla", 0, QDate(2010, 1, 1), false, {}, true});
        db().exec("DELETE FROM ListaCuentasKardex");
        db().exec("INSERT INTO ListaCuentasKardex (IDListaCuentasKardex, Descripcion) VALUES (7, 'Sanidad')");
        db().exec("UPDATE ListaPreventiva SET Activo = 0 WHERE IDPreventiva = 2");
        basLoginInterno::LoginCompartido()->Aceptar = false;
        basLoginInterno::LoginCompartido()->Usuario.clear();
    }
    void parametro(const char* nombre, const char* valor) {
        db().exec("DELETE FROM ParametrosVarios WHERE Nombre = ?", {QString::fromLatin1(nombre)});
        db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)",
                  {QString::fromLatin1(nombre), QString::fromLatin1(valor)});
        CParametrosVarios::NullInstancia();
    }
    // The supplies: treatment 1 ("Vacuna aftosa") is also a supply item with 10 units.
    void existencias(double cantidad = 10) {
        parametro("GrabarMovimientosKardex", "SI");
        db().exec("INSERT INTO ListaElementos (IDElemento, Descripcion) VALUES (40, 'Vacuna aftosa')");
        db().exec("INSERT INTO EntradasKardex (IDElemento, Fecha, Cantidad, ValorUnitario) VALUES (40, '2024-01-01', ?, 50)",
                  {cantidad});
    }
    // A treatment row of the animal on the day.
    void curativa(int animal, int diagnostico, int tratamiento, const QString& cantidad) {
        namespace c = col::Curativa;
        en("Curativa");
        nueva(dia(kDia));
        ASSERT_TRUE(elegir(c::IDAnimal, animal));
        ASSERT_TRUE(elegir(c::IDDiagnostico, diagnostico));
        ASSERT_TRUE(elegir(c::IDTratamiento, tratamiento));
        ASSERT_TRUE(escribir(c::Valor, cantidad));
        ASSERT_TRUE(elegir(c::IDListaCuentasKardex, 7));
    }
};

TEST_F(SaludTest, TheHealthKindsOpenForNewRowsWithTheirColumns) {
    db().exec("INSERT INTO Curativa (IDAnimal, IDDiagnostico, Fecha) VALUES (1, 5, '2024-01-01')");
    grid::DataGrid& cur = en("Curativa");
    EXPECT_EQ(cur.rowCount(), 0);
    EXPECT_EQ(titulos(cur), (QStringList{"Fecha", "ID Animal", "Diagnóstico", "Tratamiento", "Cantidad", "Cuenta kardex",
                                         "Detalle"}));
    EXPECT_EQ(cur.column(col::Curativa::IDListaCuentasKardex).width(), 2000);
    EXPECT_EQ(cur.column(col::Curativa::Fecha).numberFormat(), "dd-MMM-yyyy");
    // Only the active treatments are offered.
    EXPECT_FALSE(textos(cur.column(col::Curativa::IDTratamiento)).contains("Vacuna brucelosis"));
    EXPECT_TRUE(textos(cur.column(col::Curativa::IDTratamiento)).contains("Vacuna aftosa"));
    EXPECT_TRUE(d->bNoRecargar);

    grid::DataGrid& mas = en("Mastitis");
    EXPECT_EQ(titulos(mas), (QStringList{"Fecha", "ID Animal", "Adelante Derecho", "Detrás Derecho", "Detrás Izquierdo",
                                         "Adelante Izquierdo", "Total"}));
    grid::DataGrid& coj = en("Cojeras");
    EXPECT_EQ(coj.columnCount(), col::Cojeras::Total);
    EXPECT_EQ(coj.column(col::Cojeras::PuntajeLocomocion).caption(), "Puntaje Loc.");
    EXPECT_EQ(coj.column(col::Cojeras::AtrasDer).valueList().presentation(), grid::Presentation::CheckBox);
    EXPECT_FALSE(coj.column(col::Cojeras::GuidCojera).isVisible());
    // Every animal recorded, those gone included.
    EXPECT_TRUE(textos(coj.column(col::Cojeras::IDAnimal)).contains("Ida"));
}

TEST_F(SaludTest, DatesAndTheAnimalsOfTheDay) {
    struct Caso {
        QString texto, mensaje;
    } casos[] = {
        {"", "Debe capturar una fecha válida. Formato de fecha yyyy/mm/dd"},
        {hoyTexto(1), "La fecha no puede ser mayor a hoy."},
        {hoyTexto(), {}},
    };
    en("Preventiva");
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto.toStdString());
        nueva();
        ScopedPrompter sp;
        if (!k.mensaje.isEmpty()) sp->expectMsgBox(ui::vbOK, k.mensaje);
        escribir(0, "01/01/2024");
        sp->clear();
        if (!k.mensaje.isEmpty()) sp->expectMsgBox(ui::vbOK, k.mensaje);
        EXPECT_EQ(escribir(0, k.texto), k.mensaje.isEmpty());
        g().cancelRowEdit();
    }
    // Treatments go to any animal on the farm, straws aside; a mastitis test to a present female.
    nueva(dia(kDia));
    EXPECT_EQ(textos(g().column(1)), (QStringList{"Lola", "Mora", "Toro"}));
    g().cancelRowEdit();
    en("Mastitis");
    nueva(dia(kDia));
    EXPECT_EQ(textos(g().column(1)), (QStringList{"Lola", "Mora"}));
}

TEST_F(SaludTest, MastitisScoresAndTheirTotal) {
    namespace c = col::Mastitis;
    en("Mastitis");
    nueva(dia(kDia));
    ASSERT_TRUE(elegir(c::IDAnimal, 1));
    ScopedPrompter sp;
    for (const auto& [i, v] : {std::pair{c::AdeDer, "2"}, std::pair{c::DetDer, "0"}, std::pair{c::AdeIzq, "10"}})
        ASSERT_TRUE(escribir(i, v));
    EXPECT_EQ(celda(c::Suma).toInt(), 12);
    struct Caso {
        int columna;
        QString texto, mensaje;
    } casos[] = {
        {c::DetIzq, "11", "Debe capturar un valor entre 0 y 10."},
        {c::DetIzq, "-1", "Debe capturar un valor entre 0 y 10."},
        {c::AdeDer, "xx", "El resultado de la prueba debe ser numérico"},
        {c::DetDer, "xx", "No es numérico"},
        {c::DetIzq, "xx", "No es numérico"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto.toStdString());
        sp->expectMsgBox(ui::vbOK, k.mensaje);
        EXPECT_FALSE(escribir(k.columna, k.texto));
        EXPECT_EQ(sp->prompts().back().text, k.mensaje);
        EXPECT_EQ(celda(c::Suma).toInt(), 12);
    }
    // The front left quarter takes 0 instead, the total as it was.
    sp->expectMsgBox(ui::vbOK, "No es numérico");
    escribir(c::AdeIzq, "xx");
    EXPECT_EQ(celda(c::AdeIzq).toInt(), 0);
    EXPECT_EQ(celda(c::Suma).toInt(), 12);
    // An emptied quarter was not tested: it leaves the total.
    ASSERT_TRUE(escribir(c::AdeIzq, "10"));
    ASSERT_TRUE(escribir(c::AdeDer, ""));
    EXPECT_EQ(celda(c::Suma).toInt(), 10);
    ASSERT_TRUE(guardar());
    auto f = db().firstRow("SELECT Ade_Der, Det_Der, Det_Izq, Ade_Izq FROM ControlMastitis WHERE IDAnimal = 1");
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->value("Ade_Der").isValid());
    EXPECT_EQ(f->value("Ade_Izq").toInt(), 10);
    // The total is the window's: its cell is never edited.
    ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, c::Suma));
    EXPECT_FALSE(g().beginEdit('5'));
}

TEST_F(SaludTest, DiagnosesAndTreatmentsTypedAreFoundOrMadeOnTheUsersWord) {
    namespace c = col::Curativa;
    en("Curativa");
    nueva(dia(kDia));
    ScopedPrompter sp;
    // An existing diagnosis, in any letter case: its row, no question.
    escribir(c::IDDiagnostico, "NEUMONÍA");
    EXPECT_EQ(celda(c::IDDiagnostico).toInt(), 5);
    sp->expectMsgBox(ui::vbNo, "El registro no existe. Desea crearlo?.");
    EXPECT_FALSE(escribir(c::IDDiagnostico, "Fiebre aftosa"));
    EXPECT_EQ(celda(c::IDDiagnostico).toInt(), 5);
    sp->expectMsgBox(ui::vbYes, "El registro no existe. Desea crearlo?.");
    escribir(c::IDDiagnostico, "Fiebre aftosa");
    const qint64 nuevo = cuenta("SELECT IDDiagnostico FROM ListaDiagnosticos WHERE Descripcion = 'Fiebre aftosa'");
    EXPECT_EQ(celda(c::IDDiagnostico).toLongLong(), nuevo);
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaDiagnosticos WHERE Descripcion = 'Neumonía'"), 1);

    // A treatment: an existing one is taken; a new one asks whether it is an event or a supply.
    escribir(c::IDTratamiento, "vacuna AFTOSA");
    EXPECT_EQ(celda(c::IDTratamiento).toInt(), 1);
    struct Caso {
        QString texto;
        int respuesta;
        bool tratamiento, insumo;
    } casos[] = {
        {"Oxitetraciclina", ui::vbCancel, false, false},
        {"Oxitetraciclina", ui::vbYes, true, false},
        {"Penicilina", ui::vbNo, true, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto.toStdString());
        sp->expectMsgBox(k.respuesta, "Si desea crear un evento, oprima SI.");
        escribir(c::IDTratamiento, k.texto);
        EXPECT_EQ(sp->prompts().back().title, "Tipo de tratamiento");
        EXPECT_EQ(cuenta("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = ?", {k.texto}), k.tratamiento);
        EXPECT_EQ(cuenta("SELECT count(*) FROM ListaElementos WHERE Descripcion = ?", {k.texto}), k.insumo);
        if (k.tratamiento) {
            EXPECT_EQ(celda(c::IDTratamiento).toLongLong(),
                      cuenta("SELECT IDPreventiva FROM ListaPreventiva WHERE DescripcionTratamiento = ?", {k.texto}));
        } else {
            EXPECT_EQ(celda(c::IDTratamiento).toInt(), 1);
        }
    }
    // A quantity is a number; an emptied one is none.
    ASSERT_TRUE(escribir(c::Valor, "2"));
    sp->expectMsgBox(ui::vbOK, "No es numérico");
    EXPECT_FALSE(escribir(c::Valor, ""));
    EXPECT_EQ(celda(c::Valor).toInt(), 2);
}

TEST_F(SaludTest, ACurativeTreatmentIssuesItsSupplyAndKeepsTheRowWhenTheStockIsShort) {
    existencias(3);
    ScopedPrompter sp;
    // No login asked here: the issue carries no user.
    curativa(1, 5, 1, "2");
    ASSERT_TRUE(guardar());
    auto s = db().firstRow("SELECT IDElemento, Cantidad, IDMotivoSalidaKardex, IDListaCuentasKardex, IDAnimal, Usuario, "
                           "Fecha FROM SalidasKardex");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->value("IDElemento").toInt(), 40);
    EXPECT_EQ(s->value("Cantidad").toInt(), 2);
    EXPECT_EQ(s->value("IDMotivoSalidaKardex").toInt(), 2);
    EXPECT_EQ(s->value("IDListaCuentasKardex").toInt(), 7);
    EXPECT_EQ(s->value("IDAnimal").toInt(), 1);
    EXPECT_TRUE(s->value("Usuario").toString().isEmpty());
    EXPECT_EQ(s->value("Fecha").toString(), iso(kDia));
    // Short of stock: told once, and the treatment is saved all the same.
    curativa(2, 5, 1, "2");
    sp->expectMsgBox(ui::vbOK, "No puede sacar 2 unidad(es) de Vacuna aftosa");
    ASSERT_TRUE(guardar());
    EXPECT_EQ(sp->prompts().back().flags, ui::vbOKOnly);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Curativa WHERE IDAnimal = 2"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidasKardex"), 1);
    // The same treatment of the animal for the same diagnosis that day is refused.
    curativa(1, 5, 1, "1");
    sp->expectMsgBox(ui::vbOK, "Ya existe un registro igual para el animal en la misma fecha.");
    EXPECT_FALSE(guardar());
}

TEST_F(SaludTest, TheStockAlertRunsOnceTheRowIsWritten) {
    existencias(3);
    db().exec("INSERT INTO LimiteElemento (IDElemento, CantidadMinima) VALUES (40, 5)");
    db().exec("INSERT INTO ListaCorreo (Correo) VALUES ('ana@campo.example')");
    ScopedPrompter sp;
    curativa(1, 5, 1, "1");
    // Nothing is asked or sent while the row is being written...
    ASSERT_TRUE(guardar());
    EXPECT_TRUE(sp->prompts().empty());
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidasKardex"), 1);
    // ...the alert comes after (no mail account here: its failure is told and kept).
    sp->expectMsgBox(ui::vbOK, "Hubo un error al intentar enviar el correo de insumo por debajo de límite.");
    QCoreApplication::processEvents();
    EXPECT_EQ(sp->pending(), 0u);
    EXPECT_EQ(cuenta("SELECT count(*) FROM CorreoEnviado WHERE Enviado = 0"), 1);
}

TEST_F(SaludTest, DeletingATreatmentGivesBackThatAnimalsSupplyOnly) {
    existencias(10);
    ScopedPrompter sp;
    // Two animals treated alike the same day: two identical issues but for the animal.
    for (int animal : {1, 2}) {
        curativa(animal, 5, 1, "2");
        ASSERT_TRUE(guardar());
    }
    ASSERT_EQ(cuenta("SELECT count(*) FROM SalidasKardex"), 2);
    g().bindQuery(g_dbFinca, "SELECT Fecha, IDAnimal, IDDiagnostico, IDTratamiento, Valor, IDListaCuentasKardex, "
                             "Tratamiento FROM Curativa ORDER BY IDAnimal",
                  {}, grid::DataGrid::Layout::Keep);
    ASSERT_EQ(g().rowCount(), 2);
    ASSERT_TRUE(g().setCurrentCell(0, 0));
    ASSERT_TRUE(g().deleteRow());
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidasKardex WHERE IDAnimal = 2"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidasKardex WHERE IDAnimal = 1"), 0);
    // The treatment and its issue both reach the web copy as deleted.
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'Curativa'"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'SalidasKardex'"), 1);
}

TEST_F(SaludTest, APreventiveTreatmentNeedsTheLoginAndItsSupply) {
    namespace c = col::Preventiva;
    existencias(1);
    parametro("UsuarioKardex", "SI");
    int dialogos = 0;
    bool aceptar = false;
    ventanas::registrarApertura("frmLoguinInterno", [&](const QVariantList&) {
        ++dialogos;
        basLoginInterno::LoginCompartido()->Aceptar = aceptar;
        basLoginInterno::LoginCompartido()->Usuario = aceptar ? "ana" : QString();
    });
    const auto fila = [&](int animal, const QString& cantidad) {
        en("Preventiva");
        nueva(dia(kDia));
        ASSERT_TRUE(elegir(c::IDAnimal, animal));
        ASSERT_TRUE(elegir(c::IDPreventiva, 1));
        ASSERT_TRUE(escribir(c::Valor, cantidad));
    };
    ScopedPrompter sp;
    // The login refused: the row is not recorded.
    fila(1, "1");
    sp->expectMsgBox(ui::vbOK, "No autorizado para ingresar datos de salida de kárdex.");
    EXPECT_FALSE(guardar());
    EXPECT_EQ(dialogos, 1);
    // Accepted: the issue names the user, and the next row asks no more.
    aceptar = true;
    ASSERT_TRUE(guardar());
    EXPECT_EQ(db().scalar("SELECT Usuario FROM SalidasKardex").toString(), "ana");
    EXPECT_EQ(cuenta("SELECT IDMotivoSalidaKardex FROM SalidasKardex"), 3);
    EXPECT_EQ(dialogos, 2);
    // Out of stock: a preventive treatment stays in edit.
    fila(2, "1");
    sp->expectMsgBox(ui::vbOK, "No puede sacar 1 unidad(es) de Vacuna aftosa");
    EXPECT_FALSE(guardar());
    EXPECT_EQ(dialogos, 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM PreventivaAplicada"), 1);
    g().cancelRowEdit();
    // Closing the window forgets the login: the next row asks again.
    d->oLoginInterno.reset();
    basLoginInterno::LoginCompartido()->Aceptar = false;
    db().exec("INSERT INTO EntradasKardex (IDElemento, Fecha, Cantidad, ValorUnitario) VALUES (40, '2024-01-02', 5, 50)");
    fila(2, "1");
    ASSERT_TRUE(guardar());
    EXPECT_EQ(dialogos, 3);
}

TEST_F(SaludTest, ALamenessScoringNeedsItsLimbsAndItsDeletionIsLogged) {
    namespace c = col::Cojeras;
    en("Cojeras");
    nueva(dia(kDia));
    ScopedPrompter sp;
    ASSERT_TRUE(elegir(c::IDAnimal, 1));
    ASSERT_TRUE(escribir(c::PuntajeLocomocion, "3"));
    sp->expectMsgBox(ui::vbOK, "Debe seleccionar el miembro o miembros afectados.");
    EXPECT_FALSE(guardar());
    ASSERT_TRUE(g().setCol(c::AtrasIzq));
    ASSERT_TRUE(g().toggleCheck());
    ASSERT_TRUE(guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM Cojeras WHERE IDAnimal = 1 AND Atras_Izq <> 0 AND PuntajeLocomocion = 3"), 1);
    const QString guid = db().scalar("SELECT GuidCojera FROM Cojeras").toString();
    g().rebind();
    g().bindQuery(g_dbFinca, "SELECT Fecha, IDAnimal, PuntajeLocomocion, Atras_Der, Atras_Izq, Adelante_Der, Adelante_Izq, "
                             "Tratamiento, Modificado, GuidCojera FROM Cojeras",
                  {}, grid::DataGrid::Layout::Keep);
    ASSERT_TRUE(g().setCurrentCell(0, 0));
    ASSERT_TRUE(g().deleteRow());
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'Cojeras' AND GuidRegistro = ?", {guid}), 1);
}

}  // namespace
