#pragma once
// Writing and printing the rows of InformePorTiempo: a family stores each indicator in the
// row of its code, in the value column of the report column, and prints its catalogue in
// page order. Rows are taken by their code, so a missing row prints empty cells and never
// shifts the following labels.
#include <QString>
#include <QStringList>
#include <map>

#include "comun/ParametrosInforme.h"
#include "reports/engine/basInformes_catalogo.h"

namespace corv {
class EscritorReporte;
}

namespace corv::basInformes {

// The two heading rows of the value columns: their first cells and one text per column.
struct EncabezadoColumnas {
    QString primeraDesde = QStringLiteral("&nbsp;");
    QString primeraHasta = QStringLiteral("&nbsp;");
    QStringList desde, hasta;  // text, escaped when written
};

// The start and end dates of columns 1 to N of a run by time ("MMM-dd-yyyy").
EncabezadoColumnas EncabezadoPorTiempo(const ParametrosInforme& p);

// Stores values into value column `columna` (1 to 12), one per code, in one transaction.
// A NaN stores NULL.
void EscribirColumna(int columna, const std::map<int, double>& valores);
// One value.
void EscribirValor(int codigo, int columna, double valor);

// Prints the catalogue's lines for `columnas` value columns, headed by `tituloH2` (program
// text, written as it is): the heading rows, then every line with the values of its code
// read by the code.
void ImprimirCatalogo(EscritorReporte& w, const QString& tituloH2, Catalogo catalogo, Variante variante,
                      int columnas, const EncabezadoColumnas& encabezado);

// The text of a value under a pattern; NULL gives an empty cell.
QString TextoValor(const QVariant& valor, const char* patron);

}  // namespace corv::basInformes
