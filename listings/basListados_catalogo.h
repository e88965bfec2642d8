#pragma once
// The numbered listings, 1 to 111: for each number the road of its run (the dates asked,
// the extra filter, whether the selection narrows it and its totals are filled), its
// source (a saved query of the farm file, or a builder), and its output (a page writer
// with the viewer's caption, or a chart). Listing 76 takes its source and writer from the
// association profile and role.
//
// Writers, builders, charts and the routines other subsystems bring (the history page, the
// heritability, the OPU session picker's writers...) are found by name in a registry: each
// arrives with the code that builds it. A number whose source, builder, writer or dialog
// the program does not have yet is not offered: its run says so before any dialog.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace corv::basListados {

enum class Fechas { Periodo, Contable, Ninguna };  // frmPeriodoProyeccion, frmPeriodoProyContab, none
enum class FiltroExtra { Ninguno, Labores, Potreros };  // frmLaboresFiltro, frmBromatologicoFiltro

struct Listado {
    qint16 numero;
    Fechas fechas;
    FiltroExtra filtro;
    bool seleccion;           // the selection narrows the table
    bool totales;             // Totales is filled
    const char* fuente;       // saved query copied into Personalizado; null: none (76: by profile)
    const char* constructor;  // builder of the tables (20, 21, 34); null: none
    const char* grafico;      // chart routine: the run ends in its window instead of a page
    const char* escritor;     // page writer; null: the number writes nothing
    const char* titulo;       // the viewer's caption; null: none is set
};

// The definition of a number; null outside 1..111.
const Listado* Catalogo(qint16 numero);

// Listing 76 by the installation's profile (g_iPerfilAsociacion) and role (g_iRol): its
// source, and its writer with its caption.
QString FuenteReporteTecnico();
QString EscritorReporteTecnico(QString* titulo = nullptr);
// The source of a number as its table build reads it ("" when none).
QString FuenteDe(qint16 numero);

// ---- The registry of routines ----------------------------------------------------------
using Rutina = std::function<void(const QVariantList& argumentos)>;
// Registers (or replaces) a routine under its name (a writer "ListInventario", a builder
// "TablaPesajes", a chart "GraficoMonitorReprod", "HistoriaAnimal" with the animal,
// "GenerarAnova" with the column, "CrearFiltrosPredefinidos" with the dates flag...).
void RegistrarRutina(const QString& nombre, Rutina rutina);
void OlvidarRutina(const QString& nombre);
bool RutinaRegistrada(const QString& nombre);
// Runs the routine; false when none is registered under the name.
bool EjecutarRutina(const QString& nombre, const QVariantList& argumentos = {});

// Whether a run of the number can go all its way in this program: its source in the farm,
// its builder, chart or writer registered, and the dialogs its road opens registered.
bool Disponible(qint16 numero);
// What is missing, for the message and the tests; empty when the number is available.
QStringList Faltantes(qint16 numero);

}  // namespace corv::basListados
