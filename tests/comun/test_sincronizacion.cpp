#include <gtest/gtest.h>

#include <QListWidget>
#include <QTemporaryDir>

#include "comun/Globales.h"
#include "comun/basFunciones_sincronizacion.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using namespace corv::basFunciones;
using corv::test::ScopedPrompter;

namespace {

class SincronizacionTest : public corv::test::FarmTest {
protected:
    void SetUp() override { g_dbFinca = farm.db(); }
    void TearDown() override { g_dbFinca.reset(); }
    qint64 contar(const QString& sql) { return db().scalar(sql).toLongLong(); }
};

TEST_F(SincronizacionTest, UltimaVersionEcosistemaReadsTheSupplyEntriesRow) {
    ScopedPrompter sp;
    EXPECT_EQ(UltimaVersionEcosistema(), "");  // no row
    db().exec("INSERT INTO DatosCentralizacion (NombreTabla, VersionUltimaDescarga) VALUES ('EntradasKardex', NULL)");
    EXPECT_EQ(UltimaVersionEcosistema(), "");  // a null version
    db().exec("UPDATE DatosCentralizacion SET VersionUltimaDescarga = 1234 WHERE NombreTabla = 'EntradasKardex'");
    db().exec("INSERT INTO DatosCentralizacion (NombreTabla, VersionUltimaDescarga) VALUES ('Animales', 99)");
    EXPECT_EQ(UltimaVersionEcosistema(), "1234");
}

TEST_F(SincronizacionTest, FechasUltimaSincronizacionIsTheLatestUpload) {
    ScopedPrompter sp;
    EXPECT_EQ(FechasUltimaSincronizacion(), "");
    ASSERT_TRUE(CrearDatosCentralizacion("Animales"));
    ASSERT_TRUE(CrearDatosCentralizacion("Pesajes"));
    EXPECT_EQ(FechasUltimaSincronizacion(), "01/01/1800");  // registered, never sent
    db().exec("UPDATE DatosCentralizacion SET FechaUltimoEnvio = '2025-06-01 10:30:00' WHERE NombreTabla = 'Pesajes'");
    EXPECT_EQ(FechasUltimaSincronizacion(), "01/06/2025 10:30:00");
}

TEST_F(SincronizacionTest, CrearDatosCentralizacionAddsOneRowPerTable) {
    ScopedPrompter sp;
    EXPECT_TRUE(CrearDatosCentralizacion("Partos"));
    const auto fila = db().firstRow("SELECT * FROM DatosCentralizacion WHERE NombreTabla = 'Partos'");
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->value("FechaUltimoEnvio").toString(), "1800-01-01 00:00:00");
    EXPECT_EQ(fila->value("VersionUltimaDescarga").toInt(), 0);
    // A table already registered keeps its state; no duplicate, no message.
    db().exec("UPDATE DatosCentralizacion SET VersionUltimaDescarga = 7 WHERE NombreTabla = 'Partos'");
    EXPECT_TRUE(CrearDatosCentralizacion("partos"));
    EXPECT_EQ(contar("SELECT count(*) FROM DatosCentralizacion"), 1);
    EXPECT_EQ(contar("SELECT VersionUltimaDescarga FROM DatosCentralizacion"), 7);
    EXPECT_EQ(sp->prompts().size(), 0u);
}

TEST_F(SincronizacionTest, CrearDatosCentralizacionTakesAMissingTableFromTheTemplate) {
    db().exec("DROP TABLE DatosCentralizacion");
    ScopedPrompter sp;
    EXPECT_TRUE(CrearDatosCentralizacion("Animales"));
    EXPECT_TRUE(db().tableExists("DatosCentralizacion"));
    EXPECT_EQ(contar("SELECT count(*) FROM DatosCentralizacion WHERE NombreTabla = 'Animales'"), 1);
    // With the template's unique index.
    EXPECT_THROW(db().exec("INSERT INTO DatosCentralizacion (NombreTabla) VALUES ('Animales')"), Error);
    EXPECT_EQ(sp->prompts().size(), 0u);
}

TEST_F(SincronizacionTest, WithoutTheTableOrTheTemplateItTriesOnceAndStops) {
    db().exec("DROP TABLE DatosCentralizacion");
    QTemporaryDir vacia;
    paths::setProgramDir(vacia.path());
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbIgnore, "Error en los Datos Ingresados");  // the template cannot be opened
    const bool r = CrearDatosCentralizacion("Animales");
    paths::setProgramDir(QStringLiteral(CORV_TEST_PROGRAM_DIR));
    // The second missing-table failure goes to the controller, which passes it on.
    EXPECT_TRUE(r);
    EXPECT_FALSE(db().tableExists("DatosCentralizacion"));
}

TEST_F(SincronizacionTest, AnAbortAnswerGivesFalse) {
    db().execScript("CREATE TRIGGER no_centralizar BEFORE INSERT ON DatosCentralizacion "
                    "BEGIN SELECT RAISE(ABORT, 'no'); END;");
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbAbort, "Error en los Datos Ingresados").expectMsgBox(ui::vbIgnore, "Error en los Datos");
    EXPECT_FALSE(CrearDatosCentralizacion("Animales"));
    EXPECT_TRUE(CrearDatosCentralizacion("Animales"));  // ignore goes on as if added
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroErrores WHERE Procedimiento = 'CrearDatosCentralizacion' AND Paso = 1"), 2);
}

TEST_F(SincronizacionTest, ListingDatesAreStoredAsDatesAndReadBack) {
    ScopedPrompter sp;
    GuardarFechasListado(QDateTime(QDate(2024, 12, 31), QTime(17, 45)), QDateTime(QDate(2024, 1, 1), QTime(8, 0)),
                         QDateTime(QDate(2024, 6, 30), QTime(23, 59, 59)));
    const auto fila = db().firstRow("SELECT * FROM FechasListados");
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->value("Proyeccion").toString(), "2024-12-31");
    EXPECT_EQ(fila->value("Inicial").toString(), "2024-01-01");
    EXPECT_EQ(fila->value("Final").toString(), "2024-06-30");
    const QVariantMap f = LeerFechasListado();
    EXPECT_EQ(f.size(), 3);
    EXPECT_EQ(f.value("Proyeccion").toDate(), QDate(2024, 12, 31));
    EXPECT_EQ(f.value("Inicial").toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(f.value("Final").toDate(), QDate(2024, 6, 30));
}

TEST_F(SincronizacionTest, ListingDatesOnAnEmptyTable) {
    ScopedPrompter sp;
    const QVariantMap nulas = LeerFechasListado();  // the template's row holds nothing yet
    ASSERT_EQ(nulas.size(), 3);
    EXPECT_FALSE(nulas.value("Inicial").isValid());
    db().exec("DELETE FROM FechasListados");
    EXPECT_TRUE(LeerFechasListado().isEmpty());
    GuardarFechasListado(QDate(2024, 1, 1), QDate(2024, 1, 1), QDate(2024, 1, 1));
    EXPECT_EQ(contar("SELECT count(*) FROM FechasListados"), 0);
    EXPECT_EQ(sp->prompts().size(), 0u);
}

// ---- List boxes ----

QListWidget* lista(QWidget* padre, bool casillas) {
    auto* l = new QListWidget(padre);
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    const std::pair<const char*, int> items[] = {{"Vaca", 3}, {"O'Neil", 12}, {"Toro", 20}};
    for (const auto& [texto, id] : items) {
        auto* it = new QListWidgetItem(QString::fromUtf8(texto), l);
        it->setData(Qt::UserRole, id);
        if (casillas) {
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
    }
    return l;
}

TEST(ListaIds, SelectedItemsAsNumbersOrQuotedTexts) {
    QWidget w;
    QListWidget* l = lista(&w, false);
    EXPECT_EQ(ObtenerListaIds(l, true), "");
    l->item(0)->setSelected(true);
    l->item(1)->setSelected(true);
    EXPECT_EQ(ObtenerListaIds(l, true), "3, 12");
    EXPECT_EQ(ObtenerListaIds(l, false), "'Vaca', 'O''Neil'");
    l->item(0)->setSelected(false);
    EXPECT_EQ(ObtenerListaIds(l, true), "12");

    // In a check-box list the ticks are the selection.
    QListWidget* c = lista(&w, true);
    c->item(2)->setCheckState(Qt::Checked);
    c->item(0)->setSelected(true);  // highlighted but not ticked
    EXPECT_EQ(ObtenerListaIds(c, true), "20");
}

TEST(ListaIds, OnlyOneItemStaysTickedAndNoHandlerRuns) {
    QWidget w;
    QListWidget* c = lista(&w, true);
    int cambios = 0;
    QObject::connect(c, &QListWidget::itemChanged, [&](QListWidgetItem*) { ++cambios; });
    for (int i = 0; i < 3; ++i) c->item(i)->setCheckState(Qt::Checked);
    cambios = 0;
    SeleccionarUnSoloItemLista(c, 1);
    EXPECT_EQ(ObtenerListaIds(c, true), "12");
    EXPECT_EQ(cambios, 0);
    // The kept item's own state is not touched.
    c->item(1)->setCheckState(Qt::Unchecked);
    c->item(0)->setCheckState(Qt::Checked);
    SeleccionarUnSoloItemLista(c, 1);
    EXPECT_EQ(ObtenerListaIds(c, true), "");
    // An index outside the list clears every item.
    for (int i = 0; i < 3; ++i) c->item(i)->setCheckState(Qt::Checked);
    SeleccionarUnSoloItemLista(c, 7);
    EXPECT_EQ(ObtenerListaIds(c, true), "");
}

}  // namespace
