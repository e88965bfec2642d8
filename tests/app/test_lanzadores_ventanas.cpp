// The commands that open windows of other subsystems: what they say while the program has
// no such window, and what they do once the window registry has one; the accounting gate;
// the in-vitro and tag-reader families with one window (and one reader port) at a time;
// the undo of the last kardex costing and of the last capitalisation; and the exit and
// re-entry grid opened from its commands and recorded through.
#include <QLineEdit>
#include <QPointer>

#include "herd/frmEntradas.h"
#include "platform/grid/datagrid.h"
#include "platform/ui/prompter.h"
#include "test_lanzadores_soporte.h"

using namespace corv;
using corv::test::ScopedPrompter;
using corv::test::VentanaFalsa;

namespace {

const QString kNoDisponible = QStringLiteral("Esta opción no está disponible todavía.");

class LanzadoresVentanasTest : public test::LanzadoresTest {
protected:
    int cuenta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toInt(); }
    void ejecutar(int id, void (frmPrincipal::*lanzador)()) {
        if (id) ASSERT_TRUE(cinta->execute(id)) << id;
        else (principal.get()->*lanzador)();
    }
};

struct CasoVentana {
    int id;  // 0: no control bears it
    void (frmPrincipal::*lanzador)();
    const char* ventana;
    bool modal = false;
};

const CasoVentana kVentanas[] = {
    {511, &frmPrincipal::mnuDaEmail_Click, "frmMensajesEmail"},
    {602, &frmPrincipal::mnuDaKardexInventario_Click, "frmKardexInventario"},
    {603, &frmPrincipal::mnuDaKardexEntradas_Click, "frmKardexEntradas"},
    {604, &frmPrincipal::mnuDaKardexSalidas_Click, "frmKardexSalidas"},
    {619, &frmPrincipal::mnuDaKardexTransferencia_Click, "frmTransferirElemento", true},
    {611, &frmPrincipal::mnuDaSemenInventario_Click, "FrmSemenInventario"},
    {612, &frmPrincipal::mnuDaSemenEntrada_Click, "FrmSemenEntradas"},
    {613, &frmPrincipal::mnuDaSemenSalidas_Click, "FrmSemenSalidas"},
    {1316, &frmPrincipal::mnuDaMercado_Click, "frmMercadoLeche"},
    {1484, &frmPrincipal::mnuDaMaquinaOrdeno_Click, "frmParametrosDelaval"},
    {950, &frmPrincipal::mnuReAnimalesGPS_Click, "frmCoordenadasAnimal"},
    {0, &frmPrincipal::mnuDaFIVProtocolo_Click, "frmProtocolo"},
    {0, &frmPrincipal::mnuDaRegistroLimousin_Click, "frmRegistroLimousin"},
    // Behind the accounting password (given before these cases run).
    {1334, &frmPrincipal::mnuDaContabilidadCapitalizar_Click, "frmCapitalizar", true},
    {1339, &frmPrincipal::mnuDaContabilidadCierreKardex_Click, "frmCapitalizar", true},
    {1348, &frmPrincipal::mnuDaContabilidadAdministracionKardex_Click, "frmKardexAdministracion"},
};

TEST_F(LanzadoresVentanasTest, AWindowTheProgramLacksIsSaidSoAndNoPasswordIsAskedForIt) {
    for (const CasoVentana& c : kVentanas) {
        SCOPED_TRACE(c.ventana);
        ScopedPrompter sp;  // a password dialog would never close: none may come
        sp->expectMsgBox(ui::vbOK, kNoDisponible);
        ejecutar(c.id, c.lanzador);
        EXPECT_EQ(sp->prompts().size(), 1u);
        EXPECT_FALSE(abierta(QString::fromLatin1(c.ventana)));
    }
    EXPECT_FALSE(principal->bAutenticadoContabilidad);
}

TEST_F(LanzadoresVentanasTest, ARegisteredWindowOpensOnceModalOrInFrontWithItsSettings) {
    ScopedPrompter sp;
    principal->bAutenticadoContabilidad = true;
    for (const CasoVentana& c : kVentanas) registrarFalsa(QString::fromLatin1(c.ventana), nullptr, nullptr, c.modal);
    for (const CasoVentana& c : kVentanas) {
        SCOPED_TRACE(c.ventana);
        const QString nombre = QString::fromLatin1(c.ventana);
        VentanaFalsa::cargas().remove(nombre);
        ejecutar(c.id, c.lanzador);
        ASSERT_EQ(VentanaFalsa::cargas().value(nombre), 1);
        EXPECT_EQ(VentanaFalsa::modales().value(nombre), c.modal);
        if (c.modal) {
            EXPECT_FALSE(abierta(nombre));  // closed before the command returned
            continue;
        }
        EXPECT_EQ(alFrente(), ventanas::buscar(nombre));
        ejecutar(c.id, c.lanzador);  // again: the same window, no second one
        EXPECT_EQ(VentanaFalsa::cargas().value(nombre), 1);
    }
    // The monthly closing dialog is told which run it is before it shows.
    VentanaFalsa::vistos().clear();
    principal->mnuDaContabilidadCapitalizar_Click();
    EXPECT_EQ(VentanaFalsa::vistos().value("frmCapitalizar").value("bKardex"), false);
    principal->mnuDaContabilidadCierreKardex_Click();
    const QVariantMap cierre = VentanaFalsa::vistos().value("frmCapitalizar");
    EXPECT_EQ(cierre.value("bKardex"), true);
    EXPECT_EQ(cierre.value("bAutenticadoContabilidad"), true);
}

TEST_F(LanzadoresVentanasTest, ARefusedAccountingPasswordOpensNothing) {
    ScopedPrompter sp;
    claveContabilidad(QStringLiteral("conta99"));
    registrarFalsa(QStringLiteral("frmKardexAdministracion"));
    alMostrar<frmAutenticar>([](frmAutenticar* d) { d->cmdCancelar_Click(); });
    ASSERT_TRUE(cinta->execute(1348));
    EXPECT_FALSE(abierta(QStringLiteral("frmKardexAdministracion")));
    EXPECT_FALSE(principal->bAutenticadoContabilidad);
    alMostrar<frmAutenticar>([](frmAutenticar* d) {
        d->txtPassword->setText(QStringLiteral("conta99"));
        d->cmdAceptar_Click();
    });
    ASSERT_TRUE(cinta->execute(1348));
    EXPECT_TRUE(abierta(QStringLiteral("frmKardexAdministracion")));
    EXPECT_TRUE(principal->bAutenticadoContabilidad);
}

TEST_F(LanzadoresVentanasTest, EachInVitroCommandLeavesItsOwnWindowTheOnlyOneOpen) {
    ScopedPrompter sp;
    const QStringList familia = {"frmSincronizacion", "frmOPU", "frmFIV", "frmTransferenciaFIV", "frmPalpacionesFIV",
                                 "frmDenuncioFIV"};
    for (const QString& n : familia) registrarFalsa(n);
    const CasoVentana casos[] = {
        {908, &frmPrincipal::mnuDaFIVSincronizacionReceptoras_Click, "frmSincronizacion"},
        {909, &frmPrincipal::mnuDaFIVOPU_Click, "frmOPU"},
        {910, &frmPrincipal::mnuDaFIVFIV_Click, "frmFIV"},
        {911, &frmPrincipal::mnuDaFIVTransferenciaFIV_Click, "frmTransferenciaFIV"},
        {912, &frmPrincipal::mnuDaFIVPalpacionFIV_Click, "frmPalpacionesFIV"},
        {0, &frmPrincipal::mnuDaFIVDenuncio_Click, "frmDenuncioFIV"},
    };
    for (const CasoVentana& c : casos) {
        SCOPED_TRACE(c.ventana);
        for (const QString& n : familia.mid(0, 5)) ventanas::abrir(n);
        if (c.id == 0) cinta::accionDe(913)(*principal);  // dispatched for 913, which no control bears
        else ejecutar(c.id, c.lanzador);
        for (const QString& n : familia) EXPECT_EQ(abierta(n), n == QLatin1String(c.ventana)) << n.toStdString();
    }
}

TEST_F(LanzadoresVentanasTest, OneTagReaderWindowHoldsThePortAtATime) {
    ScopedPrompter sp;
    QString puerto;
    int conflictos = 0;
    const QStringList familia = {
        "frmMicrochipAnimal",         "frmMicrochipCambioPotrero", "frmMicrochipCaptura",   "frmMicrochipCondicionCorporal",
        "frmMicrochipControlLechero", "frmMicrochipCurativa",      "frmMicrochipDestetes",  "frmMicrochipGrupos",
        "frmMicrochipPalpacion",      "frmMicrochipPartos",        "frmMicrochipPesajes",   "frmMicrochipPreventiva",
        "frmMicrochipSalida",         "frmMicrochipSecado",        "frmMicrochipServicios", "frmMicrochipGeneral"};
    // Unregistered, a command says so and leaves the reader's window where it is.
    registrarFalsa(QStringLiteral("frmMicrochipPesajes"), &puerto, &conflictos);
    ventanas::abrir(QStringLiteral("frmMicrochipPesajes"));
    {
        ScopedPrompter sin;
        sin->expectMsgBox(ui::vbOK, kNoDisponible);
        ASSERT_TRUE(cinta->execute(1425));
    }
    EXPECT_EQ(puerto, "frmMicrochipPesajes");

    for (const QString& n : familia) registrarFalsa(n, &puerto, &conflictos);
    const std::pair<int, const char*> casos[] = {
        {1417, "frmMicrochipGeneral"},           {1418, "frmMicrochipAnimal"},      {1419, "frmMicrochipCambioPotrero"},
        {1420, "frmMicrochipGrupos"},            {1421, "frmMicrochipSalida"},      {1422, "frmMicrochipServicios"},
        {1423, "frmMicrochipPalpacion"},         {1424, "frmMicrochipPartos"},      {1425, "frmMicrochipControlLechero"},
        {1426, "frmMicrochipSecado"},            {1427, "frmMicrochipDestetes"},    {1428, "frmMicrochipPesajes"},
        {1429, "frmMicrochipCondicionCorporal"}, {1430, "frmMicrochipPreventiva"},  {1431, "frmMicrochipCurativa"},
    };
    for (const auto& [id, ventana] : casos) {
        SCOPED_TRACE(ventana);
        ASSERT_TRUE(cinta->execute(id));
        EXPECT_EQ(puerto, QString::fromLatin1(ventana));
        for (const QString& n : familia) EXPECT_EQ(abierta(n), n == QLatin1String(ventana)) << n.toStdString();
    }
    EXPECT_EQ(conflictos, 0);

    // The command of the window that is open loads it afresh.
    const int cargas = VentanaFalsa::cargas().value("frmMicrochipCurativa");
    ASSERT_TRUE(cinta->execute(1431));
    EXPECT_EQ(VentanaFalsa::cargas().value("frmMicrochipCurativa"), cargas + 1);
    EXPECT_EQ(conflictos, 0);

    // Closing them all frees the port; the card's capture dialog is one of them.
    EXPECT_TRUE(principal->CerrarFormasMicrochip());
    EXPECT_TRUE(puerto.isEmpty());
    ventanas::abrir(QStringLiteral("frmMicrochipCaptura"));
    ASSERT_TRUE(cinta->execute(1428));
    EXPECT_FALSE(abierta(QStringLiteral("frmMicrochipCaptura")));

    // A window that will not close keeps the port: nothing else opens.
    static_cast<VentanaFalsa*>(ventanas::buscar(QStringLiteral("frmMicrochipPesajes")))->rehusarCierre = true;
    ASSERT_TRUE(cinta->execute(1417));
    EXPECT_FALSE(abierta(QStringLiteral("frmMicrochipGeneral")));
    EXPECT_EQ(puerto, "frmMicrochipPesajes");
    EXPECT_EQ(conflictos, 0);
}

// ---- Undo of the monthly closings --------------------------------------------------------------

TEST_F(LanzadoresVentanasTest, UndoingTheLastCostingDeletesAndLogsThatMonthsCountsOnly) {
    principal->bAutenticadoContabilidad = true;
    const auto conteo = [this](const char* fecha, double cantidad) {
        db().exec("INSERT INTO InventarioKardex (Fecha, IDElemento, Cantidad, Valor) VALUES (?, 1, ?, 10)",
                  {QString::fromLatin1(fecha), cantidad});
    };
    conteo("2023-12-31", 1);
    conteo("2024-03-01", 5);
    conteo("2024-04-01", 7);
    conteo("2024-04-15", 2);
    const QString pregunta = QStringLiteral("¿Está seguro que desea eliminar el último costeo de kardex?");
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbNo, pregunta);
        ASSERT_TRUE(cinta->execute(1340));
    }
    EXPECT_EQ(cuenta("SELECT count(*) FROM InventarioKardex"), 4);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado"), 0);

    const QStringList guids = [this] {
        QStringList l;
        auto q = db().query("SELECT GuidKardexInventario FROM InventarioKardex WHERE Fecha >= '2024-04-01'");
        while (q.next()) l << q.value(0).toString();
        return l;
    }();
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, pregunta);
        ASSERT_TRUE(cinta->execute(1340));
    }
    EXPECT_EQ(cuenta("SELECT count(*) FROM InventarioKardex"), 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM InventarioKardex WHERE Fecha = '2024-03-01'"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'InventarioKardex'"), 2);
    for (const QString& g : guids)
        EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE GuidRegistro = ?", {g}), 1) << g.toStdString();

    // Repeated undos go back one month at a time, across the year.
    for (int restantes : {1, 0}) {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, pregunta);
        ASSERT_TRUE(cinta->execute(1340));
        EXPECT_EQ(cuenta("SELECT count(*) FROM InventarioKardex"), restantes);
    }
    // Nothing left: the question still comes, a yes changes and says nothing.
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbYes, pregunta);
    ASSERT_TRUE(cinta->execute(1340));
    EXPECT_EQ(sp->prompts().size(), 1u);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado"), 4);
}

TEST_F(LanzadoresVentanasTest, UndoingTheLastCapitalisationPutsTheValuesBackAndDeletesThatMonth) {
    principal->bAutenticadoContabilidad = true;
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("No existen capitalizaciones o depreciaciones por eliminar."));
        ASSERT_TRUE(cinta->execute(1335));
    }
    db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, ValorIngreso, ValorActual) VALUES "
              "(1, 'Lucera', -1, '2021-01-01', 300, 1100), (2, 'Toro', 0, '2020-01-01', 450, 500)");
    db().exec("INSERT INTO AnimalValorizacion (IDAnimal, Anio, Mes, Valor) VALUES "
              "(1, 2022, 12, 900), (1, 2023, 3, 1000), (1, 2023, 4, 1100), (2, 2023, 3, 500), "
              "(99, 2023, 5, 1)");  // an animal no longer in the herd does not name the month
    const QString pregunta = QStringLiteral(
        "¿Está seguro que desea eliminar la última capitalización y depreciación de animales (Año: 2023, Mes: Abril)?");
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbNo, pregunta);
        ASSERT_TRUE(cinta->execute(1335));
    }
    EXPECT_EQ(cuenta("SELECT count(*) FROM AnimalValorizacion"), 5);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT ValorActual FROM Animales WHERE IDAnimal = 1").toDouble(), 1100);
    const QString guid =
        db().scalar("SELECT GuidAnimalValorizacion FROM AnimalValorizacion WHERE IDAnimal = 1 AND Mes = 4").toString();
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, pregunta);
        ASSERT_TRUE(cinta->execute(1335));
    }
    EXPECT_EQ(cuenta("SELECT count(*) FROM AnimalValorizacion WHERE Anio = 2023 AND Mes = 4"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM AnimalValorizacion"), 4);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'AnimalValorizacion' AND "
                     "GuidRegistro = ?",
                     {guid}),
              1);
    // Back to the end of March for the one, to the end of February (its entry value, as no
    // February was closed) for the other, whose own last month was March.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT ValorActual FROM Animales WHERE IDAnimal = 1").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT ValorActual FROM Animales WHERE IDAnimal = 2").toDouble(), 450);
    // The next undo names March.
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbNo, QStringLiteral("(Año: 2023, Mes: Marzo)?"));
    ASSERT_TRUE(cinta->execute(1335));
}

// ---- The exit and re-entry grid ------------------------------------------------------------------

TEST_F(LanzadoresVentanasTest, AnExitAndAReturnAreRecordedThroughTheirCommandsInOneWindow) {
    ScopedPrompter sp;
    db().exec("DELETE FROM ListaMotivosSalida");  // the template's own rows
    db().exec("INSERT INTO ListaMotivosSalida (IDMotivoSalida, NombreMotivo) VALUES (1, 'Venta')");
    db().exec("INSERT INTO ListaOrigen (IDOrigen, Descripcion) VALUES (1, 'Subasta')");
    db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Presente, FechaIngresoGranja) "
              "VALUES (10, 'Lola', -1, '2020-01-01', -1, '2020-01-01')");
    db().exec("INSERT INTO EntradaAnimales (Fecha, IDAnimal, IDMotivoEntrada) VALUES ('2020-01-01', 10, 1)");

    g_estadoAnimal.bSalidaGrabada = true;  // the card had just recorded an exit
    ASSERT_TRUE(cinta->execute(804));
    frmEntradas* v = frmEntradas::cargado();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(g_estadoAnimal.bSalidaGrabada);
    EXPECT_EQ(v->windowTitle(), "Salida de animales");
    EXPECT_EQ(alFrente(), v);

    grid::DataGrid& g = v->grdRegistro;
    const auto elegir = [&g](int col, const QVariant& valor) {
        g.setCol(col);
        const int i = g.column(col).valueList().find(valor);
        ASSERT_GE(i, 0) << col;
        g.pickItem(i);
        g.commitEdit();
    };
    ASSERT_TRUE(g.addNew());
    g.editCell(0, QStringLiteral("05/03/2024"));
    elegir(1, 10);
    elegir(2, 1);
    g.commitRow();
    EXPECT_EQ(db().scalar("SELECT Presente FROM Animales WHERE IDAnimal = 10").toInt(), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = 10 AND Fecha = '2024-03-05'"), 1);

    // The re-entry command turns the same window to returns.
    principal->mnuDaReingresos_Click();
    ASSERT_EQ(frmEntradas::cargado(), v);
    EXPECT_EQ(v->windowTitle(), "Reingreso de animales");
    EXPECT_EQ(g.column(2).caption(), "Origen");
    ASSERT_TRUE(g.addNew());
    g.editCell(0, QStringLiteral("10/06/2024"));
    elegir(1, 10);
    elegir(2, QStringLiteral("Subasta"));
    g.commitRow();
    EXPECT_EQ(db().scalar("SELECT Presente FROM Animales WHERE IDAnimal = 10").toInt(), -1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM EntradaAnimales WHERE IDAnimal = 10 AND Fecha = '2024-06-10' AND "
                     "IDMotivoEntrada = 5 AND Origen = 'Subasta'"),
              1);

    // And back to exits.
    ASSERT_TRUE(cinta->execute(804));
    EXPECT_EQ(v->windowTitle(), "Salida de animales");
    EXPECT_EQ(g_estadoAnimal.iModoEntradas, 1);
}

}  // namespace
