// The commands that open the data-entry grid on one kind: the tab each one puts (key,
// caption, tooltip) and the card's exit flag, one grid window for every kind, the checks of
// the open farm and of the ribbon's enable state, and the two accounting commands.
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>

#include "test_lanzadores_soporte.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

class LanzadoresDatosTest : public test::LanzadoresTest {};

struct CasoDatos {
    int id;  // 0: a launcher no control bears
    void (frmPrincipal::*lanzador)();
    const char* clave;
    const char* titulo;
    const char* ayuda;  // "" none
};

const CasoDatos kCasos[] = {
    {902, &frmPrincipal::mnuDaReprodCalSer_Click, "Calores", "Calores y servicios", ""},
    {903, &frmPrincipal::mnuDaReprodPalp_Click, "Palpaciones", "Palpaciones", ""},
    {904, &frmPrincipal::mnuDaReprodPart_Click, "Partos", "Partos", ""},
    {905, &frmPrincipal::mnuDaReprodCast_Click, "Castraciones", "Castraciones", ""},
    {906, &frmPrincipal::mnuDaReprodTrans_Click, "Transferencia", "Transferencia embriones", ""},
    {945, &frmPrincipal::mnuDaReprodProgToros_Click, "ProgramarToros", "Programar Toros", ""},
    {1002, &frmPrincipal::mnuDaProdPrimOrd_Click, "Ordeno", "1er Ordeño", "Primer ordeño"},
    {1003, &frmPrincipal::mnuDaProdContLech_Click, "Leche", "Control lechero", "Control lechero"},
    {1004, &frmPrincipal::mnuDaProdSec_Click, "Secado", "Secado", "Secado"},
    {1102, &frmPrincipal::mnuDaProdPeso_Click, "Peso", "Peso", "Ganancia de peso"},
    {1103, &frmPrincipal::mnuDaProdCondCorp_Click, "CondicionCorporal", "Condición corporal", "Condición corporal"},
    {1104, &frmPrincipal::mnuDaProdDest_Click, "Destetes", "Destetes", ""},
    {1105, &frmPrincipal::RegistrarMedicionUltrasonido, "MedicionUltrasonido", "Medición Ultrasonido",
     "Medición Ultrasonido"},
    {1202, &frmPrincipal::mnuDaSaludPrev_Click, "Preventiva", "Preventiva", ""},
    {1203, &frmPrincipal::mnuDaSaludCur_Click, "Curativa", "Curativa", ""},
    {1204, &frmPrincipal::mnuDaSaludMast_Click, "Mastitis", "Prueba mastitis", ""},
    {1212, &frmPrincipal::mnuDaSaludCojeras_Click, "Cojeras", "Cojeras", ""},
    {601, &frmPrincipal::mnuDaKardexInsumos_Click, "Insumos", "Insumos", "Insumos"},
    {620, &frmPrincipal::mnuDaKardexEventos_Click, "Eventos", "Lista de eventos e insumos activos", "Eventos"},
    {622, &frmPrincipal::mnuDaKardexLimite_Click, "Limite", "Límite mínimo de insumos",
     "Limite mínimo de insumos de kárdex"},
    {623, &frmPrincipal::mnuDaKardexCorreo_Click, "Correo", "Correos informativos de insumos",
     "Correos informativos de insumos"},
    {618, &frmPrincipal::mnuDaInsumosProveedores_Click, "Proveedores", "Proveedores", ""},
    {1477, &frmPrincipal::mnuDaDispositivoRumitag_Click, "DispositivoRumitag", "Dispositivos Rumitag", ""},
    {522, &frmPrincipal::mnuDaDispositivos_Click, "RegistroDispositivo", "Dispositivos", ""},
    {526, &frmPrincipal::mnuDaDestinos_Click, "Destinos", "Destinos/Clientes", ""},
    {0, &frmPrincipal::mnuDaVisitas_Click, "Visitas", "Visitas de Técnicos", ""},
};

TEST_F(LanzadoresDatosTest, EachCommandPutsItsOneTabInTheOneGridWindowInFront) {
    ScopedPrompter sp;
    QPointer<frmDatos> primera;
    for (const CasoDatos& c : kCasos) {
        SCOPED_TRACE(c.clave);
        g_estadoAnimal.bSalidaGrabada = true;  // an exit was just recorded from the card
        if (c.id) ASSERT_TRUE(cinta->execute(c.id));
        else (principal.get()->*c.lanzador)();
        frmDatos* d = frmDatos::Cargado();
        ASSERT_NE(d, nullptr);
        if (!primera) primera = d;
        EXPECT_EQ(d, primera.data());  // never a second grid window
        ASSERT_EQ(d->tabDatos->count(), 1);
        EXPECT_EQ(d->tabDatos->currentIndex(), 0);
        EXPECT_EQ(d->ClaveActual(), QString::fromUtf8(c.clave));
        EXPECT_EQ(d->TituloActual(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(d->tabDatos->tabToolTip(0), QString::fromUtf8(c.ayuda));
        EXPECT_EQ(alFrente(), d);
        EXPECT_FALSE(g_estadoAnimal.bSalidaGrabada);  // the kind shows, not the card's calving
        d->grdDatos.cancelRowEdit();
    }
}

TEST_F(LanzadoresDatosTest, TheCardsButtonsReachTheSameLaunchersAfterAnExitWasRecordedThere) {
    ScopedPrompter sp;
    g_estadoAnimal.bSalidaGrabada = true;
    // "cmdPartos" of the card, which reaches the main window by name.
    ASSERT_TRUE(ventanas::invocar(principal.get(), "mnuDaReprodPart_Click"));
    frmDatos* d = frmDatos::Cargado();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->TituloActual(), "Partos");  // not the card's new-calving form of it
    EXPECT_FALSE(g_estadoAnimal.bSalidaGrabada);
}

TEST_F(LanzadoresDatosTest, NothingOpensWithoutAFarmOrWhileTheRibbonHoldsTheCommandOff) {
    ScopedPrompter sp;  // and nothing is said
    // The role took the tab "Reproducción" away: the card's button opens nothing either.
    cinta::HabilitarTab(107, false);
    principal->mnuDaReprodCalSer_Click();
    EXPECT_EQ(frmDatos::Cargado(), nullptr);
    EXPECT_FALSE(frmPrincipal::ComandoPermitido(902));
    EXPECT_TRUE(frmPrincipal::ComandoPermitido(1102));  // another tab stays on
    // No farm file open: no command, not even one no control bears.
    g_dbFinca.reset();
    for (int id : {0, 1102, 1203}) EXPECT_FALSE(frmPrincipal::ComandoPermitido(id)) << id;
    principal->mnuDaProdPeso_Click();
    principal->mnuDaVisitas_Click();
    EXPECT_EQ(frmDatos::Cargado(), nullptr);
}

TEST_F(LanzadoresDatosTest, TheCapitalisationClosesTheGridAndOpensItAfreshOnlyPastThePassword) {
    ScopedPrompter sp;
    claveContabilidad(QStringLiteral("conta99"));
    ASSERT_TRUE(cinta->execute(1102));
    QPointer<frmDatos> antes = frmDatos::Cargado();
    ASSERT_TRUE(antes);

    // Refused: the grid is gone and stays gone.
    alMostrar<frmAutenticar>([](frmAutenticar* d) { d->cmdCancelar_Click(); });
    ASSERT_TRUE(cinta->execute(1326));
    EXPECT_FALSE(antes);
    EXPECT_EQ(frmDatos::Cargado(), nullptr);
    EXPECT_FALSE(principal->bAutenticadoContabilidad);

    // Accepted: a fresh grid on the capitalisation values.
    alMostrar<frmAutenticar>([](frmAutenticar* d) {
        d->txtPassword->setText(QStringLiteral("conta99"));
        d->cmdAceptar_Click();
    });
    g_estadoAnimal.bSalidaGrabada = true;
    ASSERT_TRUE(cinta->execute(1326));
    EXPECT_TRUE(principal->bAutenticadoContabilidad);
    frmDatos* d = frmDatos::Cargado();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ClaveActual(), "Capitalizacion");
    EXPECT_EQ(d->TituloActual(), "Capitalización");

    // While the farm stays open the other accounting command asks nothing (no dialog is
    // scripted: one would wait for ever).
    ASSERT_TRUE(cinta->execute(1347));
    EXPECT_EQ(frmDatos::Cargado()->ClaveActual(), "Usuarios");
    EXPECT_EQ(frmDatos::Cargado()->TituloActual(), "Usuarios Kárdex");
}

TEST_F(LanzadoresDatosTest, TheSupplyUsersWithNoAccountingPasswordYetAskToDefineOne) {
    ScopedPrompter sp;
    alMostrar<frmCrearClave>([](frmCrearClave* d) { d->cmdCancelar_Click(); });
    ASSERT_TRUE(cinta->execute(1347));
    EXPECT_EQ(frmDatos::Cargado(), nullptr);
    EXPECT_FALSE(principal->bAutenticadoContabilidad);
}

}  // namespace
