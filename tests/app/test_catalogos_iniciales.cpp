// A farm made from the template can record from its first day: its lists offer what the
// windows need, the rows the program relies on by id or by name are there, and an older
// farm file gets them through the upgrade.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "app/actualizador/actualizador.h"
#include "comun/actualizador/comparacion.h"
#include "app/frmPopup.h"
#include "comun/Globales.h"
#include "comun/basFunciones_tratamientos.h"
#include "herd/CSalidaAnimal.h"
#include "herd/frmSalida.h"
#include "pasture/frmDetallePotrero.h"
#include "platform/db/database.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;

namespace {

class CatalogosIniciales : public corv::test::FarmTest {
protected:
    void SetUp() override { g_dbFinca = farm.db(); }
    void TearDown() override {
        basActualizador::g_dbPlantilla.reset();
        g_dbFinca.reset();
        g_iIDPotreroActual = 0;
    }
    QVariant uno(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p); }
};

}  // namespace

TEST_F(CatalogosIniciales, ANewFarmOffersExitReasonsTreatmentsAndGrazingKinds) {
    // The exit window's "Motivo salida".
    frmSalida salida;
    salida.setAttribute(Qt::WA_DeleteOnClose, false);
    salida.Form_Load();
    EXPECT_GT(salida.cboMotivoSalida->count(), 0);
    EXPECT_GE(salida.cboMotivoSalida->findText(QStringLiteral("Venta")), 0);
    EXPECT_GE(salida.cboMotivoSalida->findText(QStringLiteral("Muerte")), 0);

    // The treatments of the health records.
    QComboBox tratamientos;
    basFunciones::CargarComboPreventivas(&tratamientos);
    EXPECT_GT(tratamientos.count(), 0);

    // The paddock card's "Pastoreo".
    g_iIDPotreroActual = 0;
    frmDetallePotrero ficha;
    ficha.Form_Activate();
    EXPECT_GT(ficha.cboPastoreo->count(), 0);
}

TEST_F(CatalogosIniciales, TheRowsTheProgramReliesOnAreThere) {
    struct Caso {
        const char* sql;
        QVariant esperado;
    };
    const Caso casos[] = {
        // Exits: 2 is the death, and the exit record finds it by its name.
        {"SELECT NombreMotivo FROM ListaMotivosSalida WHERE IDMotivoSalida = 1", "Venta"},
        {"SELECT NombreMotivo FROM ListaMotivosSalida WHERE IDMotivoSalida = 2", "Muerte"},
        {"SELECT count(*) FROM ListaMotivosSalida WHERE IDMotivoSalida BETWEEN 1 AND 8", 8},
        {"SELECT count(*) FROM ListaMotivosSalida WHERE NombreMotivo = 'Transferencia'", 1},
        // Entries: births and purchases by their names in capitals, "Otros" for the rest.
        {"SELECT upper(NombreMotivo) FROM ListaMotivosEntrada WHERE IDMotivoEntrada = 1", "NACIMIENTO"},
        {"SELECT upper(NombreMotivo) FROM ListaMotivosEntrada WHERE IDMotivoEntrada = 2", "COMPRA"},
        {"SELECT NombreMotivo FROM ListaMotivosEntrada WHERE IDMotivoEntrada = 6", "Otros"},
        {"SELECT count(*) FROM ListaMotivosEntrada WHERE IDMotivoEntrada IN (4, 5)", 2},
        // Findings, diagnoses and calving observations written by id.
        {"SELECT count(*) FROM ListaHallazgos WHERE Descripcion = 'Vacia'", 1},
        {"SELECT count(*) FROM ListaHallazgos WHERE IDHallazgo = 44", 1},
        {"SELECT count(*) FROM ListaDiagnosticos WHERE IDDiagnostico BETWEEN 19 AND 23", 5},
        {"SELECT Descripcion FROM ListaDiagnosticos WHERE IDDiagnostico = 19", "Aborto"},
        {"SELECT count(*) FROM ListaObsParto WHERE IDObservacion BETWEEN 1 AND 10", 10},
        {"SELECT Descripcion FROM ListaObsParto WHERE IDObservacion = 4", "Aborto"},
        {"SELECT count(*) FROM TipoParto WHERE idTipoParto IN (1, 7)", 2},
        // Supply issues of treatments, transfers and labours.
        {"SELECT count(*) FROM ListaMotivosSalidaKardex WHERE IDListaMotivosSalidaKardex IN (2, 3, 4, 8)", 4},
        // A calf's first stay, the gestation length, the identification kinds, the categories.
        {"SELECT count(*) FROM Potreros WHERE IDPotrero = 1 AND IDPotreroPadre = 0 AND Activo = -1", 1},
        {"SELECT CAST(Valor AS INTEGER) > 0 FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'", 1},
        {"SELECT count(*) FROM TipoIdentificacion WHERE IDTipoIdentificacion BETWEEN 1 AND 7", 7},
        {"SELECT count(*) FROM Categorias WHERE IDCategoria BETWEEN 1 AND 10", 10},
        // The economy books an entry against an item of the activity "Ganadería".
        {"SELECT count(*) FROM ListaRubros r JOIN ListaActividades a ON a.IDActividad = r.IDActividad "
         "JOIN ListaConceptos c ON c.IDConcepto = r.IDConcepto AND c.IDTipo = r.IDTipo "
         "WHERE a.Descripcion = 'Ganadería' AND r.IDTipo IN (1, 2)",
         13},
        {"SELECT count(*) > 0 FROM Razas WHERE NombreCorto IS NOT NULL", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(uno(QString::fromUtf8(c.sql)).toString(), c.esperado.toString());
    }

    // The exit record's own look-ups.
    CSalidaAnimal salida;
    EXPECT_EQ(salida.ObtenerIdMotivoSalidaMuerte(), 2);
    EXPECT_EQ(salida.BuscarMotivoSalida(QStringLiteral("Venta")), 1);
}

TEST_F(CatalogosIniciales, AnOlderFarmFileGetsTheRowsThroughTheUpgrade) {
    // A farm file made before the lists were filled: the upgrade brings the template's rows,
    // the catalogue tables with the template's own ids and GUIDs.
    const char* const tablas[] = {"ListaMotivosSalida", "ListaPreventiva", "ListaPastoreo",
                                  "ListaMotivosEntrada", "ListaObsParto", "ListaDiagnosticos",
                                  "ListaMotivosSalidaKardex", "Razas"};
    for (const char* t : tablas) db().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
    db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'");

    test::ScopedPrompter sp;
    ASSERT_TRUE(basActualizador::BorrarReporteAnterior());
    ASSERT_TRUE(basActualizador::CompararTablas()) << basActualizador::UltimoFalloComparacion().toStdString();

    corv::test::FarmFile nueva;
    for (const char* t : tablas) {
        SCOPED_TRACE(t);
        const QString sql = QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(t));
        EXPECT_EQ(uno(sql).toLongLong(), nueva.db()->scalar(sql).toLongLong());
    }
    EXPECT_EQ(uno("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'").toString(),
              nueva.db()->scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'").toString());
    // Catalogue tables come whole: the same rows under the same GUIDs as in a new farm.
    for (const auto& [tabla, guid] : {std::pair{"ListaPastoreo", "GuidTipoPastoreo"},
                                      {"ListaMotivosEntrada", "GuidListaMotivoEntrada"},
                                      {"ListaObsParto", "GuidListaObservacionParto"}}) {
        SCOPED_TRACE(tabla);
        const QString sql = QStringLiteral("SELECT group_concat(%1, ',') FROM (SELECT %1 FROM %2 ORDER BY 1)")
                                .arg(QString::fromLatin1(guid), QString::fromLatin1(tabla));
        EXPECT_EQ(uno(sql).toString(), nueva.db()->scalar(sql).toString());
    }
    EXPECT_EQ(uno("SELECT NombreMotivo FROM ListaMotivosSalida WHERE IDMotivoSalida = 2").toString(), "Muerte");
}
