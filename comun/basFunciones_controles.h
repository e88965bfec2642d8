#pragma once
// Laying out child windows and controls, switching groups of controls on and off,
// finding controls, checking list items, counting records and catalogue look-ups.
//
// The controls of a form are its named descendant widgets (Qt's internal ones, named
// "qt_...", and other windows left out), in the order of QObject::findChildren. A
// control's container is its nearest named ancestor, or the form. Members of a control
// array share one objectName and carry the dynamic property "Index"; the dynamic property
// "Tag" holds free text (the name of a control's caption label); "TabIndex", when set,
// overrides the position in the form's tab order. Frames are QGroupBox.
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "comun/SqlFijo.h"
#include "platform/db/database.h"

class QAbstractItemView;
class QComboBox;
class QWidget;

namespace corv::basFunciones {

// ---- The controls of a form ----------------------------------------------------------

// The form a widget belongs to: the widget inside a child window, or a top-level window.
QWidget* formularioDe(QWidget* w);
QList<QWidget*> Controles(QWidget* formulario);
QWidget* Contenedor(QWidget* control);
std::optional<int> Index(QWidget* control);
QString Tag(QWidget* control);
int TabIndex(QWidget* control);

// Back colours as references to the system colour scheme.
inline constexpr qint64 kColorFondoInfo = 0x80000018;      // tool-tip background
inline constexpr qint64 kColorFondoVentana = 0x80000005;   // window background
inline constexpr qint64 kColorCaraBoton = 0x8000000F;      // button face
qint64 BackColor(QWidget* control);  // 0 when never set
void setBackColor(QWidget* control, qint64 color);

// ---- Layout -----------------------------------------------------------------------------

// Places two child windows side by side over the main window's width.
void fnMosaicoVentanas(QWidget* primera, QWidget* segunda);
// Anchors a control to the inner edges of a container (its form when none is given):
// a negative value is a value not given.
void fnRedimensionarControl(QWidget* control, qint32 top, qint32 left, qint32 margenInferior,
                            qint32 margenDerecho, QWidget* contenedor = nullptr);
qint32 ObtenerAltoInterior(QWidget* contenedor);
qint32 ObtenerAnchoInterior(QWidget* contenedor);

// ---- State --------------------------------------------------------------------------------

// Switches the controls whose container is the frame (and the contents of nested frames)
// on or off; with colour, gives them the back colour of their kind and state.
void InactivarControles(QWidget* marco, bool habilitado, bool color);
// Hides the control and the control its Tag names.
void fnOcultarControlEtiqueta(QWidget* control);
void VisualizarControles(QWidget* formulario);
QWidget* ObtenerControlPorNombre(QWidget* formulario, const QString& nombre);
QWidget* ObtenerControlPorTabIndex(QWidget* formulario, qint16 tabIndex);
// Checks or clears every item of a list (column 0 of the model's top level).
void MarcarItemsListView(QAbstractItemView* lista, bool valor);
// Opens the list of the combo that has just received the focus.
void DesplegarCombo(QComboBox* combo);
// Sends keys in the SendKeys notation ("{F4}", "+{TAB}", "^c", "~", "{LEFT 3}") to the
// focused widget; with esperar, each key is handled before this returns. An unknown key
// name fails with 5.
void EnviarTeclas(const QString& teclas, bool esperar);

// ---- Records ------------------------------------------------------------------------------

// Rows read at once that a caller moves over more than once (a DAO recordset). Every
// operation on a closed one fails with 3420.
class RecordsetDao {
public:
    RecordsetDao() = default;  // closed
    explicit RecordsetDao(std::vector<db::Row> filas) : filas_(std::move(filas)), abierto_(true) {}
    static RecordsetDao abrir(db::Database& db, const QString& sql, const db::Params& params = {});

    bool eof() const;
    bool bof() const;
    void MoveFirst();
    void MoveNext();
    int AbsolutePosition() const;  // 0 on the first row
    QVariant value(const QString& campo) const;
    void Close();
    bool abierto() const { return abierto_; }

private:
    void comprobar() const;
    std::vector<db::Row> filas_;
    int pos_ = 0;
    bool abierto_ = false;
};

// The number of records; the recordset is left on its first record. 0 when it is empty
// or no longer valid.
qint32 ObtenerNumeroRegistros(RecordsetDao& rs);

// Catalogue look-ups on the open farm. No error handling of their own.
// The id of the first row whose text field equals the text (as the database compares
// text); 0 when none.
qint32 HallarValorPorTexto(SqlFijo tabla, SqlFijo campoId, SqlFijo campoTexto, const QString& texto);
// The text field of the row with that id; "" when none.
QString HallarValorPorId(SqlFijo tabla, SqlFijo campoId, SqlFijo campoTexto, qint32 id);

}  // namespace corv::basFunciones
