#pragma once
// Validation, device and map helpers of basFunciones: the serial ports of the reader and
// the scale, the collar battery icons, the map zoom, the e-mail address check, the record
// message, the chosen option, the column mapping of the bulk loaders, the open-file
// dialogs, the creation of a catalogue item typed into a combo, and the field list the
// farm-file upgrade copies back from a backup table. They keep no state of their own.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "comun/SqlFijo.h"
#include "platform/db/database.h"

class QComboBox;
class QRadioButton;
class QWidget;

namespace corv::basFunciones {

// The COM port number of a ParametrosVarios row ("PuertoSensor", "PuertoBascula"); 0 when
// not defined, with a message for those two names.
qint16 ObtenerPuerto(const QString& nombreParametro);

// Battery icon file names for the ribbon: red below 20 (GPS collars) and below 100
// (heat-detection harnesses), green otherwise.
QString ObtenerIconoBateriaGPS();
QString ObtenerIconoBateriaArnes();

// The paddock map's zoom (farm parameter ZoomPotrero); an empty one is stored as 4000000.
qint32 ObtenerZoomPotrero();

// True for a whole address of the form user@domain: the user part of letters, digits,
// "_", "-" and "."; the domain of two or more labels joined by dots, each of letters,
// digits, "_" and inner hyphens. Unaccented letters only; no blanks.
bool ValidarCorreo(const QString& direccion);

// Shows a record's refusal: with kind 0 and a false result, its Error text in a plain box.
void MostrarMensajeError(bool resultado, qint32 tipoMensaje, const QString& errorRegistro);
template <class Registro>
void MostrarMensajeError(bool resultado, qint32 tipoMensaje, const Registro& registro) {
    MostrarMensajeError(resultado, tipoMensaje, QString(registro.Error()));
}

// The position (Index) of the last chosen option of a group; 0 when none is chosen.
qint16 fncGetRadioSelItemIndex(const QList<QRadioButton*>& opciones);

// ---- Column mapping of the bulk loaders ----------------------------------------------

inline const QString kSinColumna = QStringLiteral("-------");

// False (with a message naming the text) when two combo boxes of the window show the
// same text other than "-------".
bool ValidarOpciones(QWidget* ventana);
// False when another combo box of the window shows exactly the combo's text and that
// text is not "-------".
bool ValidarCombo(QComboBox* combo, QWidget* ventana);
// Adds "-------" and the headers, in order, and selects item 0 (the combo is not emptied
// first): the selected index is then the sheet column the field is read from.
void CargarComboEncabezados(QComboBox* combo, const QStringList& encabezados);
// A cell's value as the loaders read it: its text without blanks at either end.
QString TextoCeldaExcel(const QVariant& valor);
// The text of the sheet's cell (hoja.valor(fila, columna) -> QVariant); the empty text,
// without reading the sheet, for a column of 0 or less (the field is not mapped).
template <class Hoja>
QString ObtenerTextoCeldaExcel(const Hoja& hoja, qint16 fila, qint16 columna) {
    if (columna <= 0) return {};
    return TextoCeldaExcel(hoja.valor(fila, columna));
}

// ---- Open-file dialogs ------------------------------------------------------------------

// The state of a common open-file dialog; after it is shown, FileName holds the chosen
// path (or, after a cancel, what was set before).
struct DialogoArchivo {
    QString Filter;       // "Descripción|*.ext|Otra|*.x"
    QString FileName;
    QString DialogTitle;
    qint32 Flags = 0;     // 4: no read-only check box (always so here)
    QString InitDir;
    bool CancelError = false;
};
// The main window's dialog, which its commands share.
DialogoArchivo& cmDialog();

// Shows the open box on the given dialog. An empty initial folder becomes the program
// folder (the caller's variable too). A cancel ends silently.
void AbrirDialogo(DialogoArchivo& dialogo, const QString& titulo, const QString& archivo, const QString& filtro,
                  bool cancelEsError, QString& carpetaInicial);
// The same on the main window's dialog, always in the program folder.
void AbrirDialogoPrincipal(const QString& titulo, const QString& archivo, const QString& filtro);

// ---- Catalogue item typed into a combo ---------------------------------------------------

// When the combo has no selected item and a text, asks `pregunta` (every "{dato}" replaced
// by the text); on Yes saves the text in catalogue `lista` (CListaGenerica), refills the
// combo from that catalogue's table and selects the new item. Always true.
bool ValidarCrearItemCombo(QComboBox* combo, qint32 lista, SqlFijo campoTexto, SqlFijo campoId, SqlFijo campoOrden,
                           const QString& pregunta, bool blancoPrimero, SqlFijo condicion,
                           const db::Params& valores = {});

// ---- Farm-file upgrade --------------------------------------------------------------------

// The fields the table shares with its backup "_bkp" + table (same name, letter case
// counting), in the table's order, as " a, b, c"; empty when none. The table is one of
// the farm file's own (checked against its schema).
QString ObtenerCamposTablaCoincidentesConBackup(const QString& tabla);

}  // namespace corv::basFunciones
