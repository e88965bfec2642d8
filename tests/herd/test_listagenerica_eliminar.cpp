// The generic catalogue beyond finding and creating: loading by id, deleting with one
// deletion-log row per deleted entry (its own GUID), making sure an entry exists, and the
// id of a description created when missing.
#include <gtest/gtest.h>

#include "comun/CListaGenerica.h"
#include "registros_soporte.h"

using namespace corv;

namespace {

class ListaGenericaCompletaTest : public test::RegistrosTest {};

TEST_F(ListaGenericaCompletaTest, DeletingLogsEveryDeletedRowWithItsOwnGuid) {
    db().exec("DELETE FROM ListaPreventiva");  // the template's own rows
    db().exec("INSERT INTO ListaPreventiva (DescripcionTratamiento) VALUES ('Ivermectina'), ('IVERMECTINA'), ('Otro')");
    const auto guids = db().query("SELECT GuidListaTratamientoPreventivo FROM ListaPreventiva "
                                  "WHERE DescripcionTratamiento = 'Ivermectina' ORDER BY 1")
                           .all();
    ASSERT_EQ(guids.size(), 2u);
    CListaGenerica l;
    l.ListaActual(2);
    // A new object holds no GUID: each row's own goes to the log, not the object's empty one.
    ASSERT_TRUE(l.Eliminar(QStringLiteral("ivermectina")));
    const auto log = db().query("SELECT NombreTabla, GuidRegistro FROM RegistroEliminado ORDER BY GuidRegistro").all();
    ASSERT_EQ(log.size(), 2u);
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].value("NombreTabla").toString(), "ListaPreventiva");
        EXPECT_EQ(log[i].value("GuidRegistro").toString(), guids[i].value(0).toString());
    }
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaPreventiva"), 1);

    ASSERT_TRUE(l.EliminarCnFinca(QStringLiteral("No existe")));
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado"), 2);
}

TEST_F(ListaGenericaCompletaTest, IdsByDescriptionAreCreatedOnceAndLoadedById) {
    db().exec("DELETE FROM ListaDiagnosticos");  // the template's own rows
    CListaGenerica l;
    EXPECT_EQ(l.ObtenerCrearIDPorDescripcion(QString(), 9), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaDiagnosticos"), 0);
    const qint32 a = l.ObtenerCrearIDPorDescripcion(QStringLiteral("Neumonía"), 9);
    const qint32 b = l.ObtenerCrearIDPorDescripcion(QStringLiteral("Timpanismo"), 9);
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(l.ObtenerCrearIDPorDescripcion(QStringLiteral("NEUMONÍA"), 9), a);
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaDiagnosticos"), 2);

    CListaGenerica porId;
    porId.ListaActual(9);
    porId.InitById(b);
    EXPECT_EQ(porId.Descripcion, "Timpanismo");
    EXPECT_FALSE(porId.GuidLista.isEmpty());
    EXPECT_EQ(porId.ListaActualNombre(), "ListaDiagnosticos");
}

TEST_F(ListaGenericaCompletaTest, MakingSureAnEntryExistsCreatesItOnlyWhenMissing) {
    db().exec("DELETE FROM ListaMotivosCompraKardex");  // the template's own rows
    CListaGenerica l;
    l.ListaActual(5);
    const QString primero = l.VerificarListaGenericaExiste(QStringLiteral("Compra local"));
    EXPECT_FALSE(primero.isEmpty());
    EXPECT_TRUE(primero.contains("Compra local"));
    EXPECT_GT(l.IDLista, 0);
    CListaGenerica otra;
    otra.ListaActual(5);
    EXPECT_EQ(otra.VerificarListaGenericaExiste(QStringLiteral(" compra LOCAL ")), "");
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaMotivosCompraKardex"), 1);
}

}  // namespace
