#pragma once
// The catalogue of farm indicators: the codes (rows of InformePorTiempo) that each report
// prints, in page order, with their section headings, sub-headings and labels exactly as
// the pages show them, and the correspondence with the codes of the indicator series.
// How each indicator is computed belongs to its report family.
#include <QString>
#include <optional>
#include <vector>

namespace corv::basInformes {

// The kinds of line a printer writes.
enum class Nivel {
    Titulo,         // section heading (class Tit1), no values
    Subtitulo,      // sub-heading (class Tit2), no values
    Espacio,        // an empty spacer row
    Fila,           // an indicator line (label class Elem, one value per column)
    FilaSubtitulo,  // an indicator line printed in sub-heading style (a group's total)
    Promedio,       // a line whose values the printer works out (climate reports)
};

struct LineaCatalogo {
    Nivel nivel;
    int codigo = 0;          // the row of InformePorTiempo; 0 for headings and spacers
    const char* texto = "";  // exactly as the page shows it (some carry character references)
    const char* patron = "#.#";
};

// The sets of rows the reports write and print.
enum class Catalogo {
    Poblacion,     // 1-88
    Reproduccion,  // 89-168 without 155
    Leche,         // 151-176
    Carne,         // 175-254
    OPU,           // 255-305
    CalorServicio, // 91-152, heat, service and conception
    MercadoLeche,  // 175-198
    Clima,         // 1-25, temperature, humidity and index
    Dron,          // 1-16
};

// The member of a family that prints, where labels differ.
enum class Variante { Tiempo, Genetica, Parto };

// The lines of a catalogue in page order.
const std::vector<LineaCatalogo>& Lineas(Catalogo catalogo, Variante variante = Variante::Tiempo);
// The codes a printer writes, in page order.
std::vector<int> Codigos(Catalogo catalogo);
// The label of a code as the member prints it; empty when the catalogue has no such code.
QString Etiqueta(Catalogo catalogo, int codigo, Variante variante = Variante::Tiempo);

// The row of InformePorTiempo that holds an indicator-series code; none for the codes
// without a row (255 and 256, and 137 whose row carries no value). Rows 146-176 mean
// different things in the reproduction and the milk numberings, so only this direction
// is unambiguous: series 128-150 are reproduction rows 146-168, 151-174 milk rows.
std::optional<int> FilaDeCodigoSerie(int codigoSerie);

}  // namespace corv::basInformes
