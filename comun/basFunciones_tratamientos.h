#pragma once
// The preventive-treatment list of basFunciones: the treatment catalogue (ListaPreventiva)
// kept in step with the supply items (ListaElementos) by description, the pickers of the
// active treatments, the check that refuses a date before an animal's registration, and
// the smaller and larger of two numbers.
#include <QDate>
#include <QString>

class QComboBox;

namespace corv::grid {
class DataGrid;
}

namespace corv::basFunciones {

// Adds to the treatment catalogue one row for every supply item whose description it
// lacks (compared as the farm file compares text, without case).
void CrearElementosFaltantes();
// A supply item renamed: its treatment takes the new name (Modificado now), then the
// missing treatments are added.
void ActualizarElemento(const QString& anterior, const QString& nuevo);

// The active treatments ordered by description, ItemData IDPreventiva: with an empty
// first item (ItemData 0), and without it.
void CargarComboPreventivas(QComboBox* combo);
void CargarComboPreventivasAdo(QComboBox* combo);
// The active treatments as the value list of a grid column (width 1500, sorted drop-down).
void CargarGrillaPreventivas(grid::DataGrid& grilla, int columna);
void CargarGrillaPreventivasSinBlanco(grid::DataGrid& grilla, int columna);

// True (after the message) when the column's value in the grid's current row is a date
// before the registration date, or a text that is not a date; false for an empty cell,
// a date on or after it, or no registration date.
bool ValidarDatoAnterioRegistro(grid::DataGrid& grilla, qint16 columna, const QDate& fechaRegistro);

// The smaller / larger of two numbers; the second when they are equal.
double Minimo(double a, double b);
double Maximo(double a, double b);

}  // namespace corv::basFunciones
