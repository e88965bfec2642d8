// The custom report printers: the rows the designer computed, headed by period or by
// category, with the cells the click handling reads back.
#include "informes_soporte.h"
#include "reports/engine/basInformes_reporte.h"

namespace corv::test {
namespace {

namespace bi = basInformes;

class PersonalizadoTest : public InformesTest {
protected:
    void SetUp() override {
        InformesTest::SetUp();
        db().exec("INSERT INTO FiltroPersonalizado (IDFiltroPersonalizado, Nombre) VALUES (1, 'Vacas <secas>'), (2, 'Todas')");
        db().exec("INSERT INTO CampoPersonalizado (IDCampoPersonalizado, Nombre) VALUES (5, 'Peso & talla')");
        fila(1, 5, 3, {12, 12.46, QVariant()});
        fila(0, 5, 3, {1, 2, 3});  // reset row: no filter
        fila(2, 9, 3, {1, 2, 3});  // no such field
        fila(2, 5, 2, {7, 8, 9});
    }
    void fila(int filtro, int campo, int operacion, const QVariantList& valores) {
        db::Params v{filtro, campo, operacion};
        QString columnas, marcas;
        for (int i = 0; i < valores.size(); ++i) {
            columnas += QStringLiteral(", \"%1\"").arg(i + 1);
            marcas += ", ?";
            v.add(valores[i]);
        }
        db().exec("INSERT INTO InformePorTiempoPersonalizado (IDFiltro, IDVariable, IDOperacion" + columnas +
                      ") VALUES (?, ?, ?" + marcas + ")",
                  v);
    }
    QStringList cuerpo(qint16 sujeto, const QString& titulo) {
        bi::GenerarReporte(10, sujeto);
        const QStringList l = leer(bi::RutaReporte()).split("\r\n");
        const int i = l.indexOf(titulo);
        return i < 0 ? QStringList() : l.mid(i, l.indexOf("</BODY>") - i);
    }
};

TEST_F(PersonalizadoTest, ByTimeOneColumnPerPeriodHeadedByItsLastDay) {
    auto& p = g_parametrosInforme;
    p.g_dFechaFinalInforme = D("2024-03-31");
    p.g_iNumeroColumnasInforme = 3;
    p.g_iPeriodicidadInforme = 1;
    p.g_sIntervaloInforme = "m";
    const QStringList l = cuerpo(1, "<H2>Personalizado por tiempo</H2>");
    const QString eventos = " onmouseover=\"style.cursor='hand'; style.color='brown'\" onmouseout=\"style.color='black'\">";
    const QStringList esperadas = {
        "<H2>Personalizado por tiempo</H2>", "<TABLE width='100%'>", "<TR ID='Desde'>",
        "<TH rowspan='2' width='10%'>Filtro</TH>", "<TH rowspan='2' width='10%'>Variable</TH>",
        "<TH rowspan='2' width='10%'>Operación</TH>", "<TH rowspan='2' width='23.3333333333333%'>ene-31-2024</TH>",
        "<TH rowspan='2' width='23.3333333333333%'>feb-29-2024</TH>",
        "<TH rowspan='2' width='23.3333333333333%'>mar-31-2024</TH>", "</TR>", "<TR>", "<TD><BR><BR></TD>", "</TR>",
        "<TR>", "<TD><BR></TD>", "</TR>",
        // Only rows whose filter, field and operation exist; names are text.
        "<TR class='Normal' id='Fila1' idfiltro='1'" + eventos, "<TD>Vacas &lt;secas&gt;</TD>",
        "<TD>Peso &amp; talla</TD>", "<TD>Promedio</TD>", "<TD idmes='3'><SUBRPT>12.</SUBRPT></TD>",
        "<TD idmes='4'><SUBRPT>12.5</SUBRPT></TD>", "<TD idmes='5'><SUBRPT></SUBRPT></TD>", "</TR>",
        "<TR class='Normal' id='Fila2' idfiltro='2'" + eventos, "<TD>Todas</TD>", "<TD>Peso &amp; talla</TD>",
        "<TD>Sumatoria</TD>", "<TD idmes='3'><SUBRPT>7.</SUBRPT></TD>", "<TD idmes='4'><SUBRPT>8.</SUBRPT></TD>",
        "<TD idmes='5'><SUBRPT>9.</SUBRPT></TD>", "</TR>", "</TABLE>"};
    EXPECT_EQ(l, esperadas);
    EXPECT_EQ(p.g_iColumnaInforme, 3);
    EXPECT_EQ(p.g_adDesdeColumna[1], D("2024-01-01"));
    EXPECT_EQ(p.g_adHastaColumna[2], D("2024-02-29"));

    p.g_iNumeroColumnasInforme = 12;
    p.g_dFechaFinalInforme = D("2023-12-31");
    EXPECT_TRUE(cuerpo(1, "<H2>Personalizado por tiempo</H2>")
                    .contains("<TH rowspan='2' width='5.83333333333333%'>dic-31-2023</TH>"));
}

TEST_F(PersonalizadoTest, ByCategoryAtMostFiftyColumns) {
    db().exec("DROP TABLE IF EXISTS CategoriasPersonalizado");
    db().exec("CREATE TABLE CategoriasPersonalizado (N TEXT)");
    const QStringList vacia = cuerpo(2, "<H2>Personalizado categórico</H2>");
    ASSERT_FALSE(vacia.isEmpty());
    EXPECT_EQ(vacia.mid(2, 5), (QStringList{"<TR ID='Desde' Tipo='Categorico'>", "<TH rowspan='2' width='65%'>Filtro</TH>",
                                            "<TH rowspan='2' width='65%'>Variable</TH>",
                                            "<TH rowspan='2' width='65%'>Operación</TH>", "</TR>"}));
    EXPECT_EQ(vacia.filter("idmes").size(), 0);  // rows without value cells

    for (int i = 1; i <= 60; ++i) db().exec("INSERT INTO CategoriasPersonalizado (N) VALUES (?)", {QString("C<%1>").arg(i)});
    const QStringList l = cuerpo(2, "<H2>Personalizado categórico</H2>");
    EXPECT_EQ(g_parametrosInforme.g_iColumnaInforme, 50);
    EXPECT_TRUE(l.contains("<TH rowspan='2' width='1.27450980392157%'>C&lt;50&gt;</TH>"));
    EXPECT_FALSE(l.join("").contains("C&lt;51&gt;"));
    EXPECT_TRUE(l.contains("<TD idmes='4'><SUBRPTCAT>12.5</SUBRPTCAT></TD>"));
    EXPECT_TRUE(l.contains("<TD idmes='52'><SUBRPTCAT></SUBRPTCAT></TD>"));
    EXPECT_FALSE(l.join("").contains("idmes='53'"));
}

}  // namespace
}  // namespace corv::test
