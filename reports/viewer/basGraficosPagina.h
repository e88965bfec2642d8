#pragma once
// Charts drawn from a shown report or listing page into a new chart window's chart: a
// report row against its columns, the occurrences of a listing column's values, a group
// table's values, a row of the monthly economic report, the mineral balance of a nutrition
// page, and a column of one of the eleven series blocks of the report pages.
//
// Each reads only the page, fills the given chart (new and empty) and the window's caption
// and kind, and hands its failures to the error controller under the main window's
// procedure name; false when the controller said to leave, or when there is nothing to
// draw: the window is then not shown.
#include <QString>

namespace corv::chart {
class Chart;
}
namespace corv::web {
class PageDocument;
}

namespace corv::basGraficosPagina {

// The chart window's settings: caption (empty: the window keeps its own), kind m_Tipo and
// double-click style m_EstiloGrafico.
struct VentanaGrafico {
    QString titulo;
    qint32 tipo = 0;
    qint32 estilo = 0;
};

// The row "Fila" + n against the columns of the header rows "Desde" and "Hasta".
bool GraficoFila(web::PageDocument& pagina, const QString& idFila, chart::Chart& grafico, VentanaGrafico& ventana);
// The values of a column of the listing tables "tablaDatos" + t, one bar per distinct value.
bool GraficoOcurrencias(web::PageDocument& pagina, qint16 columna, const QString& texto, const QString& tipoDato,
                        chart::Chart& grafico, VentanaGrafico& ventana);
// A column of the group tables "tablaValores" + t, one bar per group in page order.
bool GraficoValores(web::PageDocument& pagina, qint16 columna, const QString& texto, const QString& tipoDato,
                    chart::Chart& grafico, VentanaGrafico& ventana);
// A row of the monthly economic report, month by month in thousands.
bool GraficoInformeEconomia(web::PageDocument& pagina, const QString& idFila, chart::Chart& grafico,
                            VentanaGrafico& ventana);
// The ten mineral balance percentages of a nutrition page ("BalancePorcentaje" only).
bool GraficoHorizontal(web::PageDocument& pagina, const QString& nombre, chart::Chart& grafico, VentanaGrafico& ventana);
// One column of a series block (lactation, growth, reproduction percentages, heat hours,
// climate by hour).
bool GraficoVertical(web::PageDocument& pagina, const QString& serie, const QString& columna, chart::Chart& grafico,
                     VentanaGrafico& ventana);

}  // namespace corv::basGraficosPagina
