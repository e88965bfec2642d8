// The milk sales of the data-entry grid in consult mode: invoices narrowed by year, month
// and buyer, in the order of a chosen column, with filter lists that keep their choice.
#include <QComboBox>
#include <QRadioButton>

#include "entry/frmDatos_columnas.h"
#include "test_datos_soporte.h"

using namespace corv;
using corv::test::DatosTest;
namespace col = corv::columnas;

namespace {

class MercadoTest : public DatosTest {
protected:
    void SetUp() override {
        DatosTest::SetUp();
        db().exec("INSERT INTO ListaCompradores (IDComprador, Descripcion) VALUES (1, 'Zeta Lácteos'), (2, 'Alfa')");
        db().exec("INSERT INTO ListaMotivosBonificacionLeche (Descripcion) VALUES ('Calidad')");
        // number, buyer, date, MUN
        const struct {
            const char* numero;
            int comprador;
            const char* fecha;
            double mun;
        } facturas[] = {
            {"F1", 1, "2015-03-10", 5}, {"F2", 2, "2015-03-20", 3}, {"F3", 1, "2015-07-01", 9},
            {"F4", 1, "2016-03-05", 1}, {"F5", 2, "2016-11-30", 7},
        };
        for (const auto& f : facturas)
            db().exec("INSERT INTO Mercado (Numero, IDComprador, Fecha, Reductasa, FrecRecoleccion) VALUES (?, ?, ?, ?, 2)",
                      {QString::fromUtf8(f.numero), f.comprador, QString::fromUtf8(f.fecha), f.mun});
        d = abrir("Mercado", "Comercio Leche");
        d->rdoConsultar->setChecked(true);
        d->rdoConsultar_Click();
    }
    QStringList numeros() {
        QStringList l;
        for (int r = 0; r < d->grdDatos.rowCount(); ++r) l << d->grdDatos.cellValue(r, col::Mercado::Numero).toString();
        return l;
    }
    static int indice(QComboBox* c, const QString& texto) { return c->findText(texto); }
    // A choice in a list, as the user makes it: the kind is laid out again.
    void elegir(QComboBox* c, int i, void (frmDatos::*click)()) {
        c->setCurrentIndex(i);
        (d->*click)();
    }

    frmDatos* d = nullptr;
};

TEST_F(MercadoTest, AddModeOpensEmptyAndConsultListsEveryInvoice) {
    d->rdoAdicionar->setChecked(true);
    d->rdoAdicionar_Click();
    EXPECT_EQ(d->grdDatos.rowCount(), 0);
    EXPECT_TRUE(d->cboAnno->isHidden());
    d->rdoConsultar->setChecked(true);
    d->rdoConsultar_Click();
    EXPECT_EQ(d->grdDatos.rowCount(), 5);
    EXPECT_FALSE(d->cboAnno->isHidden());
    // A stored frequency of 2 shows by its name, the buyer by his.
    EXPECT_EQ(d->grdDatos.cellText(0, col::Mercado::FrecRecoleccion), "2 días");
    EXPECT_EQ(d->grdDatos.cellText(0, col::Mercado::IDComprador), "Zeta Lácteos");
    EXPECT_EQ(d->grdDatos.column(col::Mercado::PrecioBase).defaultValue().toInt(), 0);
}

TEST_F(MercadoTest, YearMonthAndBuyerNarrowTheInvoicesAsBoundValues) {
    // The years newest first after the blank entry; the buyers sorted after it.
    ASSERT_EQ(d->cboAnno->count(), 3);
    EXPECT_EQ(d->cboAnno->itemText(1), "2016");
    EXPECT_EQ(d->cboAnno->itemText(2), "2015");
    EXPECT_EQ(d->cboOtro->itemText(0), "");
    EXPECT_EQ(d->cboOtro->itemText(1), "Alfa");
    ASSERT_EQ(d->cboMes->count(), 13);
    EXPECT_EQ(d->cboMes->itemText(3), "Mar");

    struct Caso {
        const char* anio;
        int mes;  // 0: the blank entry
        const char* comprador;
        QStringList facturas;
    };
    const Caso casos[] = {
        {"2015", 0, "", {"F1", "F2", "F3"}},
        {"2015", 3, "", {"F1", "F2"}},
        {"2015", 3, "Zeta Lácteos", {"F1"}},
        {"2015", 0, "Zeta Lácteos", {"F1", "F3"}},
        {"", 3, "", {"F1", "F2", "F4"}},
        {"", 0, "", {"F1", "F2", "F3", "F4", "F5"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.anio) + "/" + std::to_string(c.mes) + "/" + c.comprador);
        elegir(d->cboAnno, indice(d->cboAnno, QString::fromUtf8(c.anio)), &frmDatos::cboAnno_Click);
        elegir(d->cboMes, c.mes, &frmDatos::cboMes_Click);
        elegir(d->cboOtro, indice(d->cboOtro, QString::fromUtf8(c.comprador)), &frmDatos::cboOtro_Click);
        QStringList l = numeros();
        l.sort();
        EXPECT_EQ(l, c.facturas);
    }
}

TEST_F(MercadoTest, TheOrderListOffersThirtyOneFieldsAndOrdersByTheStoredField) {
    ASSERT_EQ(d->cboOrdenar->count(), 32);
    EXPECT_EQ(d->cboOrdenar->itemText(0), "");
    EXPECT_EQ(d->cboOrdenar->itemText(1), "Comprador" + QString(40, ' ') + "IDComprador");
    EXPECT_EQ(d->cboOrdenar->itemText(31), "GuidMercado" + QString(40, ' ') + "GuidMercado");
    // By the buyer's key, not his name; by "MUN", the field Reductasa.
    elegir(d->cboOrdenar, 1, &frmDatos::cboOrdenar_Click);
    EXPECT_EQ(d->grdDatos.cellValue(0, col::Mercado::IDComprador).toInt(), 1);
    EXPECT_EQ(d->grdDatos.cellValue(d->grdDatos.rowCount() - 1, col::Mercado::IDComprador).toInt(), 2);
    elegir(d->cboOrdenar, d->cboOrdenar->findText("MUN", Qt::MatchStartsWith), &frmDatos::cboOrdenar_Click);
    EXPECT_EQ(numeros(), (QStringList{"F4", "F2", "F1", "F5", "F3"}));
    // The choice stays when the kind is laid out again.
    d->tabDatos_Click();
    EXPECT_EQ(numeros(), (QStringList{"F4", "F2", "F1", "F5", "F3"}));
}

TEST_F(MercadoTest, AChosenListKeepsItsEntriesUntilTheBlankOneIsChosenAgain) {
    elegir(d->cboOtro, indice(d->cboOtro, "Alfa"), &frmDatos::cboOtro_Click);
    elegir(d->cboAnno, indice(d->cboAnno, "2016"), &frmDatos::cboAnno_Click);
    EXPECT_EQ(numeros(), QStringList{"F5"});
    db().exec("INSERT INTO ListaCompradores (IDComprador, Descripcion) VALUES (3, 'Beta')");
    db().exec("INSERT INTO Mercado (Numero, IDComprador, Fecha) VALUES ('F6', 3, '2017-01-01')");
    d->tabDatos_Click();
    EXPECT_EQ(d->cboOtro->findText("Beta"), -1);
    EXPECT_EQ(d->cboOtro->currentText(), "Alfa");
    EXPECT_EQ(d->cboAnno->findText("2017"), -1);
    EXPECT_EQ(d->cboAnno->currentText(), "2016");
    // The blank entry chosen again: the next run refills, with the new buyer and year.
    elegir(d->cboOtro, 0, &frmDatos::cboOtro_Click);
    elegir(d->cboAnno, 0, &frmDatos::cboAnno_Click);
    d->tabDatos_Click();
    EXPECT_NE(d->cboOtro->findText("Beta"), -1);
    EXPECT_EQ(d->cboAnno->itemText(1), "2017");
    EXPECT_EQ(d->grdDatos.rowCount(), 6);
}

TEST_F(MercadoTest, AFarmWithoutInvoicesHasOnlyTheBlankYear) {
    db().exec("DELETE FROM Mercado");
    elegir(d->cboAnno, 0, &frmDatos::cboAnno_Click);
    d->tabDatos_Click();
    ASSERT_EQ(d->cboAnno->count(), 1);
    EXPECT_EQ(d->cboAnno->itemText(0), "");
}

}  // namespace
