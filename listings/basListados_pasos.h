#pragma once
// The numbered listings: the run from launcher to page (PasosListados), the listing table
// built from a view (GenerarTabla, GeneraTabla), the page writers and the listing viewer.
#include <QDate>
#include <QHash>
#include <QString>

#include "platform/db/database.h"

namespace corv {

inline bool bModoListado = false;  // a listing table is being built or written

namespace basListados {

// What the run does for one listing number.
struct DefinicionListado {
    qint16 numero;
    const char* fuente;     // view copied into Personalizado
    bool dialogoPeriodo;    // the period dialog comes first
    bool seleccion;         // the selected animals narrow the table
    bool totales;           // Totales is filled
    void (*escritor)();     // page writer
    const char* titulo;     // caption of the listing window
};

// The definition of a listing number; nullptr when this version has none.
const DefinicionListado* Definicion(qint16 numero);

// Runs a numbered listing: builds Personalizado from its view, writes Informe.htm into the
// user's data folder and shows it in the main window's viewer. A number this version does
// not have says so and changes nothing.
void PasosListados(qint16 numero);

// Builds Personalizado (and an empty Totales) from the listing's view.
void GenerarTabla(qint16 numero);
// Drops and rebuilds Personalizado from the view or table `fuente` (every column as text
// of up to 255 characters, the view's names and order), then Totales and the computed
// columns. A name that is no table or view of the farm is refused before anything changes.
void GeneraTabla(const QString& fuente);
// Writes the page of the number and shows it under the listing's caption.
void GenerarListado(qint16 numero);

// The farm's own name of a table or view (any letter case, brackets allowed); "" when the
// farm has none.
QString FuenteExistente(db::Database& db, const QString& nombre);

// The page file every listing writer writes.
QString ArchivoInforme();
// Shows the listing viewer on that page under the caption.
void MostrarListado(const QString& titulo);

// Page writer of listings 1 and 79.
void ListInventario();

// Opening of a listing page: head, farm, owner, title and dates.
QString Encabezado(const QDate& actualizacion, bool proyeccion);
QString AtributosFila();
// Body rows of the totals table, read from Totales.
QString ArmarTotales();

// Age in months as years and months: 27 -> "2.03", 130 -> "10.10".
QString CalculeEdad(double meses);
// Breed composition "50HO_50JE" of RazaAnimales; "-" when the animal has none.
QString RazaAnimal(qint32 idAnimal);
// The same for every animal with a composition row, in two statements; an animal whose row
// cannot be read as numbers is left out (RazaAnimal reports it).
QHash<qint32, QString> RazasAnimales(db::Database& db);
// Category name at the projection date of the run; "  -" without sex or birth date.
QString Categoria(qint32 idAnimal);
QString Categoria(qint32 idAnimal, const QDate& proyeccion);

}  // namespace basListados
}  // namespace corv
