// The milk sales of the data-entry grid ("Mercado"): new invoices are added in add mode;
// in consult mode the stored ones are listed by year, month and buyer, in the order of a
// chosen column. The choices stay while the window is open: a filter list is refilled
// only when nothing is chosen in it.
#include <QComboBox>
#include <QRadioButton>

#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "economy/basMercadoLeche.h"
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
        // An emptied amount is no amount.
        if (d.posicion >= c::PrecioBase && d.posicion <= c::PromedioTotal && d.posicion != c::FrecRecoleccion &&
            d.posicion != c::Otros && !paso(0, [&] { grdDatos.column(d.posicion).setEmptyAsNull(true); }))
            return;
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

// ---- The cell check of an invoice ------------------------------------------------------------

namespace {

const QString kErrorEnDatos = QStringLiteral("Error en Datos");

void rehusarEn(const QString& mensaje, const QString& titulo = {}) {
    corv::ui::msgBox(mensaje, corv::ui::vbInformation, titulo);
    corv::g_bCancelarGrilla = true;
}

bool esBonificacion(int i) {
    namespace c = col::Mercado;
    for (int b : {c::BonifVolumen, c::BonifProteina, c::BonifGrasa, c::BonifSolidos, c::BonifUFC, c::BonifCCSS,
                  c::BonifReductasa, c::BonifTemperatura, c::BonifFrecRecol, c::BonifOtros})
        if (b == i) return true;
    return false;
}

}  // namespace

double frmDatos::validarSuma(double LitrosLeche, double CpoBonificacion, double LitrosBase) {
    return (LitrosBase != 0 && LitrosBase < LitrosLeche ? LitrosBase : LitrosLeche) * CpoBonificacion;
}

void frmDatos::ValidaMercado(int ColIndex) {
    namespace c = col::Mercado;
    bNoRecargar = true;
    const QVariant nuevo = nuevoValor();
    const auto numero = [&](int i) { return comoNumero(grdDatos.column(i).value()); };

    if (ColIndex == c::IDComprador || ColIndex == c::Otros) {
        textoAtendido_ = true;
        const bool comprador = ColIndex == c::IDComprador;
        const corv::SqlFijo tabla = comprador ? corv::SqlFijo("ListaCompradores")
                                              : corv::SqlFijo("ListaMotivosBonificacionLeche");
        const corv::SqlFijo campoId = comprador ? corv::SqlFijo("IDComprador") : corv::SqlFijo("IDMotivoBonificacion");
        corv::grid::GridColumn& columna = grdDatos.column(ColIndex);
        const QString texto = nuevoTexto();
        // An emptied cell names no buyer or reason: nothing is asked or made.
        if (texto.trimmed().isEmpty()) {
            columna.setValue(QVariant());
            return;
        }
        corv::db::Database& db = corv::BaseFinca();
        const auto existente = db.firstRow(QStringLiteral("SELECT ") + campoId.texto() + QStringLiteral(" AS Id FROM ") +
                                               tabla.texto() + QStringLiteral(" WHERE Descripcion = ? ORDER BY ") +
                                               campoId.texto() + QStringLiteral(" LIMIT 1"),
                                           {texto});
        if (existente) {
            const QVariant id = existente->value(QStringLiteral("Id"));
            if (columna.valueList().find(id) < 0) columna.addItem(id, texto);
            columna.setValue(id);
            return;
        }
        const QString pregunta =
            comprador ? QStringLiteral("El comprador ingresado no existe en la base de datos.\r\n¿Desea crear un comprador nuevo?")
                      : QStringLiteral("El motivo de bonificación de leche ingresado no existe en la base de datos.\r\n"
                                       "¿Desea crear un motivo nuevo?");
        const bool crear =
            corv::ui::msgBox(pregunta, corv::ui::vbYesNo | corv::ui::vbInformation, kErrorEnDatos) == corv::ui::vbYes;
        QVariant id;
        if (crear) {
            db.exec(QStringLiteral("INSERT INTO ") + tabla.texto() + QStringLiteral(" (Descripcion) VALUES (?)"), {texto});
            id = db.lastInsertId();
        }
        CargarComboGeneral(tabla, ColIndex, campoId, "Descripcion", "Descripcion", QDate::currentDate());
        // Yes: the cell names the new row; No: the typed text does not stay.
        if (crear) columna.setValue(id);
        else corv::g_bCancelarGrilla = true;
        return;
    }

    if (ColIndex == c::Fecha || ColIndex == c::FechaInicio || ColIndex == c::FechaFinal) {
        const auto f = comoFecha(nuevo);
        if (!f) return rehusarEn(QStringLiteral("Debe capturar una fecha válida."));
        if (*f > QDate::currentDate()) rehusarEn(QStringLiteral("La fecha no puede ser mayor a hoy."));
        // The row's dates, the edited one with its new content.
        const auto fechaDe = [&](int i) { return i == ColIndex ? f : comoFecha(grdDatos.column(i).value()); };
        const auto factura = fechaDe(c::Fecha);
        if (factura && *factura < *f)
            rehusarEn(QStringLiteral("La fecha no debería ser mayor a la fecha de la Factura"), QStringLiteral("Erron en Datos"));
        const auto inicio = fechaDe(c::FechaInicio);
        const auto fin = fechaDe(c::FechaFinal);
        if (inicio && fin && *inicio > *fin) {
            corv::ui::msgBox(QStringLiteral("La fecha de final de periodo debe ser mayor a la de inicio de periodo"),
                             corv::ui::vbOKOnly);
            corv::g_bCancelarGrilla = true;
        }
        if (!nuevo_.valido && !corv::g_bCancelarGrilla) grdDatos.column(ColIndex).setValue(diaDb(*f));
        return;
    }

    if (ColIndex == c::Numero) {
        const QVariant comprador = grdDatos.column(c::IDComprador).value();
        const auto fecha = comoFecha(grdDatos.column(c::Fecha).value());
        if (vacio(comprador) || !fecha) return;
        if (corv::basMercadoLeche::validarFactura(nuevoTexto(), comoNumero(comprador).value_or(0), *fecha))
            rehusarEn(QStringLiteral("Éste número de factura ya existe, por favor cámbielo"), kErrorEnDatos);
        return;
    }

    if (ColIndex < c::PrecioBase || ColIndex > c::PromedioTotal || ColIndex == c::Otros) return;
    if (!vacio(nuevo) && !comoNumero(nuevo)) return rehusarEn(QStringLiteral("No ingresó un número válido."), kErrorEnDatos);
    const auto precio = numero(c::PrecioBase);
    const auto litros = numero(c::LitrosLeche);
    // The litres at the base price alone, as soon as both are known.
    if (!vacio(nuevo) && ((ColIndex == c::LitrosLeche && precio) || (ColIndex == c::PrecioBase && litros)))
        grdDatos.column(c::PrecioTotal).setValue(*precio * *litros);
    if (precio && litros && (esBonificacion(ColIndex) || ColIndex == c::LitrosCuota || ColIndex == c::PrecioCuota)) {
        // The invoice's total, when every cell it reads holds a number.
        const auto cuota = numero(c::LitrosCuota);
        const auto precioCuota = numero(c::PrecioCuota);
        std::optional<double> total;
        if (cuota && precioCuota) {
            const double l = *litros, q = *cuota;
            const bool exceso = l - q > 0 && q > 0;
            double t = (exceso ? q : l) * *precio;
            bool completa = true;
            for (int b = c::PrecioBase; b <= c::BonifOtros; ++b) {
                if (!esBonificacion(b)) continue;
                const auto bonificacion = numero(b);
                if (!bonificacion) {
                    completa = false;
                    break;
                }
                t += validarSuma(l, *bonificacion, q);
            }
            if (completa) total = t + (exceso ? (l - q) * *precioCuota : 0);
        }
        if (total) grdDatos.column(c::PrecioTotal).setValue(*total);
        // The average per litre from whatever the total now holds; no litres, no average.
        const auto venta = numero(c::PrecioTotal);
        if (venta && *litros != 0)
            grdDatos.column(c::PromedioTotal).setValue(corv::conv::roundHalfAway(*venta / *litros, 2));
    }
    if ((ColIndex == c::PtgeGrasa || ColIndex == c::SolidosTotale) && comoNumero(nuevo).value_or(0) > 100)
        corv::ui::msgBox(QStringLiteral("El valor del porcentaje no debería ser mayor a 100"), corv::ui::vbInformation,
                         QStringLiteral("Eron en Datos"));
}
