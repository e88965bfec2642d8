// The generic catalogue record: choosing a catalogue, finding and creating entries.
#include <gtest/gtest.h>

#include "comun/Globales.h"
#include "comun/CListaGenerica.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

class ListaGenericaTest : public corv::test::FarmTest {
protected:
    void SetUp() override { g_dbFinca = farm.db(); }
    void TearDown() override { g_dbFinca.reset(); }
    int filas(const QString& tabla) {
        return db().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(tabla)).toInt();
    }
};

}  // namespace

TEST(ListaGenerica, EachNumberChoosesItsCatalogue) {
    const char* tablas[] = {"",
                            "ListaElementos",
                            "ListaPreventiva",
                            "ListaEmpleados",
                            "ListaCuentasKardex",
                            "ListaMotivosCompraKardex",
                            "ListaMotivosSalidaKardex",
                            "ListaMotivosSalida",
                            "ListaDestino",
                            "ListaDiagnosticos",
                            ""};
    for (int n = 0; n <= 10; ++n) {
        CListaGenerica l;
        l.ListaActual(n);
        EXPECT_EQ(l.ListaActualNombre(), QString::fromUtf8(tablas[n])) << n;
    }
    EXPECT_EQ(CListaGenerica::catalogo(7)->campoDescripcion.texto(), "NombreMotivo");
    EXPECT_EQ(CListaGenerica::catalogo(2)->codigoSync, 97);
}

TEST_F(ListaGenericaTest, FindsEntriesByDescription) {
    db().exec("DELETE FROM ListaDiagnosticos");  // the test's own rows, not the template's
    db().exec("INSERT INTO ListaDiagnosticos (Descripcion) VALUES ('Mastitis clínica')");
    const qint32 id = db().scalar("SELECT IDDiagnostico FROM ListaDiagnosticos").toInt();

    CListaGenerica a;
    a.ListaActual(9);
    a.Init("  MASTITIS CLÍNICA ");  // blanks at both ends and letter case ignored
    EXPECT_EQ(a.IDLista, id);
    EXPECT_EQ(a.Descripcion, "Mastitis clínica");  // the stored text
    EXPECT_TRUE(a.GuidLista.startsWith('{'));
    EXPECT_FALSE(a.Creado.isEmpty());

    CListaGenerica b;
    b.ListaActual(9);
    b.InitCnFinca("  Mastitis clínica ");  // compared whole
    EXPECT_EQ(b.IDLista, 0);
    EXPECT_EQ(b.Descripcion, "  Mastitis clínica ");
    b.InitCnFinca("mastitis clínica");
    EXPECT_EQ(b.IDLista, id);

    CListaGenerica c;
    c.ListaActual(9);
    c.Init("Cojera");
    EXPECT_EQ(c.IDLista, 0);
    EXPECT_EQ(c.Descripcion, "Cojera");
}

TEST_F(ListaGenericaTest, SavingCreatesAMissingEntryOnce) {
    for (bool ado : {false, true}) {
        SCOPED_TRACE(ado);
        const QString texto = ado ? QStringLiteral("Feria d'Oro") : QStringLiteral("Matadero");
        CListaGenerica l;
        l.ListaActual(8);
        l.Descripcion = texto;
        EXPECT_TRUE(ado ? l.GuardarCnFinca() : l.Guardar());
        EXPECT_EQ(l.IDLista, db().scalar("SELECT IDDestino FROM ListaDestino WHERE Descripcion = ?", {texto}).toInt());
        db().exec("UPDATE ListaDestino SET Modificado = '2000-01-01 00:00:00'");

        CListaGenerica otra;
        otra.ListaActual(8);
        if (ado) otra.InitCnFinca(texto);
        otra.Descripcion = texto;
        EXPECT_TRUE(ado ? otra.GuardarCnFinca() : otra.Guardar());
        EXPECT_EQ(otra.IDLista, l.IDLista);
        EXPECT_EQ(filas("ListaDestino"), ado ? 2 : 1);
        EXPECT_NE(db().scalar("SELECT Modificado FROM ListaDestino WHERE Descripcion = ?", {texto}).toString(),
                  "2000-01-01 00:00:00");
    }
}

TEST_F(ListaGenericaTest, NoCatalogueChosenIsAFailure) {
    CListaGenerica l;
    l.ListaActual(12);
    l.Descripcion = "Algo";
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbAbort, QStringLiteral("Error en los Datos Ingresados por el Usuario."));
    EXPECT_FALSE(l.Guardar());
    EXPECT_EQ(db().scalar("SELECT Objeto FROM RegistroErrores").toString(), "CListaGenerica");
}
