#pragma once
// The clicks and key releases of the report page bound to the main window: what the page's
// marks ask for (an animal's card, a paddock's, a member's, a milk-sale invoice, the
// animals behind a custom report cell, a chart of a row, a column or a series, an
// indicator's window, the recalculation of a tree page). The main window carries out the
// actions; this reads the page and decides.
//
// The marks the page writers put into their pages:
//   <TR id='Animal' + 12 digits>, <TR id='Potrero' + 12 digits>, <TR id='IDSocio' + number>,
//   <TR id='MercadoLeche' + 12 digits>, <TR class='Normal' id='Fila' + n>,
//   <TR id='Economia General-...'>, <TR id='Desde'> and <TR id='Hasta'> (column headers),
//   <TR ... idfiltro='id'> with <TD idmes='k'><SUBRPT>value</SUBRPT></TD> (custom reports;
//   SUBRPTCAT by category), <TH id='totalColumna' + n tipoDato=...> in the tables
//   'tablaDatos' + t, <TH id='valoresColumna' + n ...> in 'tablaValores' + t,
//   <TD name=series id=series + k><img ...></TD> (series charts), <SPAN class=LabelStyle
//   id=code name=...> (indicators), <INPUT name=TipoArbol ...> (editable tree pages),
//   <LABEL id='lblBalancePorcentaje'>.
//
// Ids taken from a page are digits only and within their type's range; a mark whose id is
// anything else does nothing.
#include <QDate>
#include <QString>
#include <optional>

namespace corv::web {
class PageDocument;
struct PageEvent;
}  // namespace corv::web

namespace corv::basPaginaInforme {

// What the page's handlers ask of the main window.
class AccionesPagina {
public:
    virtual ~AccionesPagina() = default;
    virtual void CerrarIndicador() = 0;
    virtual void GenerarGraficoFila(const QString& idFila) = 0;
    virtual void GenerarGraficoOcurrencias(qint16 columna, const QString& texto, const QString& tipoDato) = 0;
    virtual void GenerarGraficoValores(qint16 columna, const QString& texto, const QString& tipoDato) = 0;
    virtual void GenerarGraficoInformeEconomia(const QString& idFila) = 0;
    virtual void GenerarGraficoHorizontal(const QString& nombre) = 0;
    virtual void CargarFichaSocio(const QString& idFila) = 0;
    virtual void GenerarGraficoVertical(const QString& serie, const QString& columna) = 0;
    virtual void cargaAleatoria(const QString& codigo) = 0;
    virtual void CargarFichaAnimal(const QString& idAnimal) = 0;  // twelve digits
    virtual void AbrirFichaPotrero(qint32 idPotrero) = 0;
    virtual void MostrarFacturaLeche(qint32 idMercado) = 0;
    virtual void GenerarListadoReporte(qint32 idFiltro, const QDate& fecha) = 0;
    virtual void GenerarListadoReporteCategorico(qint32 idFiltro, const QString& categoria) = 0;
    virtual void RecalcularArbol() = 0;
    // The diagnostic hook of an element tagged "xx" (no page of the program has one).
    virtual void MostrarControl(const QString& id) = 0;
    // The second panel of the status bar.
    virtual void MostrarEstado(const QString& texto) = 0;
};

// The id of the lookups that scope a page of several chapters: each chapter opens with its
// own column header row.
inline const QString kAnclaCapitulo = QStringLiteral("Desde");

// A click in the page (its events "m_docHTML_onclick"). Closes the indicator window first,
// whatever the click then does.
void m_docHTML_onclick(const web::PageEvent& evento, web::PageDocument& pagina, AccionesPagina& acciones);
// A key released in the page: Enter or Tab in an input shows its value in the status bar
// and has the tree page recomputed; anything else does nothing.
void m_docHTML_onkeyup(const web::PageEvent& evento, AccionesPagina& acciones);

// An id from a page: digits only (at least one) and within [minimo, maximo].
std::optional<qint64> IdDePagina(const QString& texto, qint64 minimo, qint64 maximo);
// Numeric text of a page: an optional sign, digits with "," as thousands separator and "."
// as decimal point, blanks (also non-breaking spaces) around it. None for anything else.
std::optional<double> NumeroDePagina(const QString& texto);
// The number a text begins with ("." decimal point, blanks skipped, 0 when none).
double NumeroInicial(const QString& texto);

}  // namespace corv::basPaginaInforme
