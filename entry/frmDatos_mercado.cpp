// The milk sales of the data-entry grid ("Mercado"): new invoices are added in add mode;
// in consult mode the stored ones are listed by year, month and buyer, in the order of a
// chosen column. The choices stay while the window is open: a filter list is refilled
// only when nothing is chosen in it.
#include <QComboBox>
#include <QRadioButton>

#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_columnas.h"
#include "entry/frmDatos_p.h"

using namespace corv::datos;
namespace col = corv::columnas;

namespace {

constexpr qint32 kSyncMercado = 101;

// The fields of the grid in order; the order list offers 1 to 31 by their index here.
const char* const kCampos[col::Mercado::Total] = {
    "IDMercado",     "IDComprador",     "Fecha",       "Numero",         "FechaInicio",  "FechaFinal",
    "PrecioBase",    "LitrosLeche",     "BonifVolumen", "PtgeProteina",  "BonifProteina", "PtgeGrasa",
    "BonifGrasa",    "SolidosTotale",   "BonifSolidos", "UFC",           "BonifUFC",     "CCSS",
    "BonifCCSS",     "Reductasa",       "BonifReductasa", "Temperatura", "BonifTemperatura", "FrecRecoleccion",
    "BonifFrecRecol", "Otros",          "BonifOtros",  "LitrosCuota",    "PrecioCuota",  "PrecioTotal",
    "PromedioTotal", "GuidMercado",
};

// An entry is chosen when it is neither none nor the blank one.
bool elegido(const QComboBox* c) { return c->currentIndex() > 0; }

}  // namespace

void frmDatos::AlistarRejillaMercado() {
    Pasos paso(QStringLiteral("AlistarRejillaMercado"));
    namespace c = col::Mercado;
    QString sql = QStringLiteral("SELECT ");
    for (int i = 0; i < c::Total; ++i)
        sql += (i ? QStringLiteral(", Mercado.") : QStringLiteral("Mercado.")) + QString::fromLatin1(kCampos[i]);
    sql += QStringLiteral(" FROM Mercado WHERE ");
    // Adding opens on no stored invoice; consulting on every one, narrowed by the lists.
    const bool consulta = rdoConsultar->isChecked();
    sql += consulta ? QStringLiteral("Mercado.IDMercado IS NOT NULL") : QStringLiteral("Mercado.IDMercado IS NULL");
    corv::db::Params valores;
    if (elegido(cboAnno)) {
        sql += QStringLiteral(" AND year(Mercado.Fecha) = ?");
        valores.add(cboAnno->currentData().toInt());
    }
    if (elegido(cboMes)) {
        sql += QStringLiteral(" AND month(Mercado.Fecha) = ?");
        valores.add(cboMes->currentData().toInt());
    }
    if (elegido(cboOtro)) {
        sql += QStringLiteral(" AND Mercado.IDComprador = ?");
        valores.add(cboOtro->currentData().toInt());
    }
    // The order field comes from the program's list, by the entry's place in it.
    const int orden = cboOrdenar->currentIndex();
    if (orden > 0 && orden < c::Total) sql += QStringLiteral(" ORDER BY Mercado.") + QString::fromLatin1(kCampos[orden]);

    if (!paso(0, [&] {
            grdDatos.bindQuery(corv::g_dbFinca, sql, valores);
            rsTablasClone = grdDatos.clone();
        }))
        return;
    if (!paso(0, [&] { RegistrarEliminados(kSyncMercado); })) return;

    const Columna columnas[] = {
        {c::IDMercado, nullptr, -1, kOculta},
        {c::IDComprador, "Comprador", 1500, kTituloCentrado, nullptr, 50},
        {c::Fecha, "Fecha", 1000, kTituloCentrado, kFormatoFecha},
        {c::Numero, "Factura Nº", 1200, kTituloCentrado},
        {c::FechaInicio, "Fecha Inicio", 1200, kTituloCentrado, kFormatoFecha},
        {c::FechaFinal, "Fecha Final", 1200, kTituloCentrado, kFormatoFecha},
        {c::PrecioBase, "Precio Base", 1000, kTituloCentrado},
        {c::LitrosLeche, "Lts Leche", 1200, kTituloCentrado},
        {c::BonifVolumen, "Bon. Volumen", 1200, kTituloCentrado},
        {c::PtgeProteina, "Ptg. Proteina", 1200, kTituloCentrado},
        {c::BonifProteina, "Bon. Proteina", 1200, kTituloCentrado},
        {c::PtgeGrasa, "Ptg. Grasa", 1200, kTituloCentrado},
        {c::BonifGrasa, "Bon. Grasa", 1300, kTituloCentrado},
        {c::SolidosTotale, "Sólidos Totales", 1300, kTituloCentrado},
        {c::BonifSolidos, "Bon. Sol. Totales", -1, kTituloCentrado},
        {c::UFC, nullptr, -1, kTituloCentrado},
        {c::BonifUFC, "Bon. UFC", -1, kTituloCentrado},
        {c::CCSS, nullptr, 1300, kTituloCentrado},
        {c::BonifCCSS, "Bon. CCSS", -1, kTituloCentrado},
        {c::Reductasa, "MUN", -1, kTituloCentrado},
        {c::BonifReductasa, "Bon. MUN", -1, kTituloCentrado},
        {c::Temperatura, nullptr, -1, kTituloCentrado},
        {c::BonifTemperatura, "Bon. Temp.", -1, kTituloCentrado},
        {c::FrecRecoleccion, "Frec. Recolección", -1, kTituloCentrado},
        {c::BonifFrecRecol, "Bon. Frec. Recol.", -1, kTituloCentrado},
        {c::Otros, nullptr, -1, kTituloCentrado},
        {c::BonifOtros, "Bon. Otros", -1, kTituloCentrado},
        {c::LitrosCuota, "Lts. Cuota", -1, kTituloCentrado},
        {c::PrecioCuota, "Precio Cuota", -1, kTituloCentrado},
        {c::PrecioTotal, "Venta Total", -1, kTituloCentrado},
        {c::PromedioTotal, "Promedio Total", 1300, kTituloCentrado},
        {c::GuidMercado, nullptr, -1, kOculta},
    };
    for (const Columna& d : columnas) {
        if (!paso(0, [&] { Ajustar(grdDatos, d); })) return;
        // A new invoice starts with 0 in the price, litres and first bonuses.
        if (d.posicion >= c::PrecioBase && d.posicion <= c::SolidosTotale &&
            !paso(0, [&] { grdDatos.column(d.posicion).setDefaultValue(0); }))
            return;
    }
    const QDate hoy = QDate::currentDate();
    if (!paso(0, [&] {
            CargarComboGeneral("ListaCompradores", c::IDComprador, "IDComprador", "Descripcion", "Descripcion", hoy);
        }))
        return;
    if (!paso(0, [&] {
            corv::grid::GridColumn& frecuencia = grdDatos.column(c::FrecRecoleccion);
            frecuencia.clearItems();
            frecuencia.setTranslate(true);
            frecuencia.setPresentation(corv::grid::Presentation::SortedComboBox);
            frecuencia.addItem(1, QStringLiteral("1 día"));
            frecuencia.addItem(2, QStringLiteral("2 días"));
            frecuencia.addItem(3, QStringLiteral("3 días"));
        }))
        return;
    if (!paso(0, [&] {
            CargarComboGeneral("ListaMotivosBonificacionLeche", c::Otros, "IDMotivoBonificacion", "Descripcion",
                               "Descripcion", hoy);
        }))
        return;
    paso(0, [&] { CargarFiltrosMercado(); });
}

void frmDatos::CargarFiltrosMercado() {
    Pasos paso(QStringLiteral("AlistarRejillaMercado"));
    namespace bf = corv::basFunciones;
    // Buyers, with the blank entry first.
    if (!elegido(cboOtro) && !paso(0, [&] {
            bf::CargarComboGral(cboOtro, "ListaCompradores", "Descripcion", "IDComprador", "Descripcion", false, "1");
            cboOtro->insertItem(0, QString(), 0);
            cboOtro->setCurrentIndex(-1);
        }))
        return;
    // The order list: the blank entry, then each field from 1 to 31 by its header.
    if ((cboOrdenar->currentIndex() == -1 || cboOrdenar->count() == 0) && !paso(0, [&] {
            cboOrdenar->clear();
            cboOrdenar->addItem(QString());
            for (int i = 1; i < col::Mercado::Total; ++i)
                cboOrdenar->addItem(grdDatos.column(i).caption() + QString(40, QLatin1Char(' ')) +
                                    QString::fromLatin1(kCampos[i]));
            cboOrdenar->setCurrentIndex(-1);
        }))
        return;
    // The years of the invoices, newest first, after the blank entry.
    if (!elegido(cboAnno)) paso(0, [&] {
            bf::CargarComboGral(cboAnno, "Mercado", "year(Fecha)", "year(Fecha)", "year(Fecha) DESC", false,
                                "Fecha IS NOT NULL");
            cboAnno->insertItem(0, QString(), 0);
            cboAnno->setCurrentIndex(-1);
        });
}
