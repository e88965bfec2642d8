#include "reports/engine/basInformes_personalizado.h"

#include <QStringList>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/ParametrosInforme.h"
#include "platform/core/conv.h"
#include "platform/web/html.h"
#include "reports/engine/basInformes_reporte.h"

namespace corv::basInformes {
namespace {

const QString kModulo = QStringLiteral("basInformes");
constexpr int kMaxCategorias = 50;

QString esc(const QString& t) { return web::escapeHtml(t); }
QString comillas(const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

// The rows whose filter, field and operation all exist, in the table's order, with the
// value columns 1 to `columnas`.
QString consultaFilas(int columnas) {
    QStringList campos = {QStringLiteral("a.IDFiltro AS IdFiltro"), QStringLiteral("b.Nombre AS Filtro"),
                          QStringLiteral("c.Nombre AS Variable"), QStringLiteral("d.Operacion AS Operacion")};
    for (int k = 1; k <= columnas; ++k) campos << QStringLiteral("a.\"%1\"").arg(k);
    return QStringLiteral("SELECT ") + campos.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM ((InformePorTiempoPersonalizado AS a "
                          "INNER JOIN FiltroPersonalizado AS b ON a.IDFiltro = b.IDFiltroPersonalizado) "
                          "INNER JOIN CampoPersonalizado AS c ON a.IDVariable = c.IDCampoPersonalizado) "
                          "INNER JOIN TotalesOperaciones AS d ON a.IDOperacion = d.IdTotalesOperaciones "
                          "ORDER BY a.rowid");
}

void espaciadores(EscritorReporte& w) {
    for (const char* l : {"<TR>", "<TD><BR><BR></TD>", "</TR>", "<TR>", "<TD><BR></TD>", "</TR>"})
        w.linea(QString::fromLatin1(l));
}

// The data rows: labels, then one cell per value column tagged for the click handling.
void filas(EscritorReporte& w, int columnas, const QString& etiqueta) {
    auto q = BaseFinca().query(consultaFilas(columnas));
    int numero = 1;
    while (q.next()) {
        w.linea(QStringLiteral("<TR class='Normal' id='Fila%1' idfiltro='%2' onmouseover=")
                    .arg(numero)
                    .arg(q.value(QStringLiteral("IdFiltro")).toLongLong()) +
                comillas(QStringLiteral("style.cursor='hand'; style.color='brown'")) + QStringLiteral(" onmouseout=") +
                comillas(QStringLiteral("style.color='black'")) + QStringLiteral(">"));
        for (const char* c : {"Filtro", "Variable", "Operacion"})
            w.linea(QStringLiteral("<TD>") + esc(q.value(QString::fromLatin1(c)).toString()) + QStringLiteral("</TD>"));
        for (int k = 1; k <= columnas; ++k) {
            // The cell's idmes is the index of its heading in the Desde row (three label headings first).
            const QVariant v = q.value(QString::number(k));
            w.linea(QStringLiteral("<TD idmes='%1'><%2>").arg(k + 2).arg(etiqueta) +
                    (v.isValid() ? conv::format(v.toDouble(), QStringLiteral("#.#")) : QString()) +
                    QStringLiteral("</%1></TD>").arg(etiqueta));
        }
        w.linea(QStringLiteral("</TR>"));
        ++numero;
    }
}

}  // namespace

void ImprimirPersonalizadoPorTiempo(EscritorReporte& w) {
    Procedimiento p(QStringLiteral("ImprimirPersonalizadoPorTiempo"), kModulo);
    auto& par = g_parametrosInforme;
    const int n = par.g_iNumeroColumnasInforme;
    p.paso = 1;
    if (!p.ejecutar([&] {
            if (n < 1 || n > 12) throw Error(9, QStringLiteral("Subíndice fuera del intervalo"));
            w.linea(QStringLiteral("<H2>Personalizado por tiempo</H2>"));
            w.linea(QStringLiteral("<TABLE width='100%'>"));
            w.linea(QStringLiteral("<TR ID='Desde'>"));
            par.g_dAnchoColumnaInforme = 70.0 / n;
            informe::LlenarVentanasColumnas(par);
            for (const char* c : {"Filtro", "Variable", "Operación"})
                w.linea(QStringLiteral("<TH rowspan='2' width='10%'>") + QString::fromUtf8(c) + QStringLiteral("</TH>"));
            for (int c = 1; c <= n; ++c)
                w.linea(QStringLiteral("<TH rowspan='2' width='") + conv::numberToText(par.g_dAnchoColumnaInforme) +
                        QStringLiteral("%'>") +
                        conv::formatDate(par.g_adHastaColumna[size_t(c)], QStringLiteral("MMM-dd-yyyy")) +
                        QStringLiteral("</TH>"));
            w.linea(QStringLiteral("</TR>"));
            par.g_iColumnaInforme = qint16(n);
            espaciadores(w);
        }))
        return;
    p.paso = 2;
    if (!p.ejecutar([&] { filas(w, n, QStringLiteral("SUBRPT")); })) return;
    p.paso = 3;
    p.ejecutar([&] { w.linea(QStringLiteral("</TABLE>")); });
}

void ImprimirPersonalizadoCategorico(EscritorReporte& w) {
    Procedimiento p(QStringLiteral("ImprimirPersonalizadoCategorico"), kModulo);
    auto& par = g_parametrosInforme;
    par.g_iColumnaInforme = 0;
    QStringList categorias;
    p.paso = 1;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            if (!db.tableExists(QStringLiteral("CategoriasPersonalizado"))) return;
            auto q = db.query(QStringLiteral("SELECT * FROM CategoriasPersonalizado ORDER BY rowid"));
            while (q.next() && categorias.size() < kMaxCategorias) {
                const QVariant v = q.value(0);
                categorias << (v.isValid() ? conv::formatValue(v, QString()) : QString());
            }
        }))
        return;
    const int c = int(categorias.size());
    par.g_iColumnaInforme = qint16(c);
    p.paso = 2;
    if (!p.ejecutar([&] {
            w.linea(QStringLiteral("<H2>Personalizado categórico</H2>"));
            w.linea(QStringLiteral("<TABLE width='100%'>"));
            w.linea(QStringLiteral("<TR ID='Desde' Tipo='Categorico'>"));
            par.g_dAnchoColumnaInforme = 65.0 / (c + 1);
            const QString ancho = QStringLiteral("<TH rowspan='2' width='") +
                                  conv::numberToText(par.g_dAnchoColumnaInforme) + QStringLiteral("%'>");
            for (const char* e : {"Filtro", "Variable", "Operación"})
                w.linea(ancho + QString::fromUtf8(e) + QStringLiteral("</TH>"));
            for (const QString& categoria : categorias) w.linea(ancho + esc(categoria) + QStringLiteral("</TH>"));
            w.linea(QStringLiteral("</TR>"));
            espaciadores(w);
        }))
        return;
    p.paso = 3;
    if (!p.ejecutar([&] { filas(w, c, QStringLiteral("SUBRPTCAT")); })) return;
    p.paso = 4;
    p.ejecutar([&] { w.linea(QStringLiteral("</TABLE>")); });
}

}  // namespace corv::basInformes
