#pragma once
// The data-entry grid window ("Entrada de datos"): one editable grid, grdDatos, under a tab
// strip, tabDatos, whose selected tab's key names the kind being entered. Whoever opens it
// on a kind clears the tabs, adds the kind's tab, shows the window and selects the tab; the
// kind switch (tabDatos_Click) then resets the grid and runs the kind's layout.
//
// The kinds are a table of key -> layout routine, so each kind adds one entry and one
// AlistarRejilla... method. The columns each layout leaves are the positions of
// frmDatos_columnas.h. The grid's events reach the window's handlers by kind.
//
// Files: frmDatos.cpp (window, tabs, filters, kind switch), frmDatos_listas.cpp (the
// drop-down loaders), frmDatos_reproduccion.cpp, frmDatos_produccion.cpp,
// frmDatos_mercado.cpp, frmDatos_catalogos.cpp (the layouts by family).
#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "comun/SqlFijo.h"
#include "platform/grid/datagrid.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class QTabBar;

namespace corv::grid {
class GridView;
}

class frmDatos : public QWidget, public corv::grid::GridEvents {
    Q_OBJECT
public:
    explicit frmDatos(QWidget* parent = nullptr);
    ~frmDatos() override;

    // The loaded window, or null.
    static frmDatos* Cargado();
    // Shows the window, not modal, in the main window (a loaded one is brought forward)
    // and returns it. Null while no farm is open.
    static frmDatos* Mostrar();
    // What every opener does: clears the tabs, adds the kind's tab, shows the window and
    // selects the tab (which lays out the grid). Null while no farm is open.
    static frmDatos* AbrirEn(const QString& clave, const QString& titulo, const QString& ayuda = {});

    // ---- Controls (objectName = member name) ---------------------------------------------
    QTabBar* tabDatos;
    corv::grid::DataGrid grdDatos;
    corv::grid::GridView* vwDatos;
    // The filters of the milk sales ("Mercado"): add or consult, year, month, buyer, order.
    QRadioButton* rdoAdicionar;
    QRadioButton* rdoConsultar;
    QLabel* Label1;  // "Ordenar por"
    QComboBox* cboOrdenar;
    QComboBox* cboAnno;
    QComboBox* cboMes;
    QComboBox* cboOtro;
    // The date range of the animals offered for an inspection ("AnimalesInspeccion").
    QLabel* lblFechaInicial;
    QLabel* lblFechaFinal;
    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    QCheckBox* chkTodos;

    // ---- Tabs ----------------------------------------------------------------------------
    void LimpiarPestanas();
    void AgregarPestana(const QString& clave, const QString& titulo, const QString& ayuda = {});
    // Selects the tab and runs the kind switch (also when it was already selected).
    void SeleccionarPestana(int indice);
    // The key of the selected tab ("" when none).
    QString ClaveActual() const;
    QString TituloActual() const;

    // ---- Loading, activation and the kind switch ----------------------------------------------
    void Form_Load();
    // The window came to the front: selects the first tab when none is, else runs the kind
    // switch again (unless bNoRecargar).
    void Form_Activate();
    // Writes the pending row, then resets the grid and calls the layout of the selected
    // tab's key; a key that matches none leaves the grid reset and without columns. A row
    // the checks refuse stops it.
    void tabDatos_Click();
    // True when a layout exists for the key (exact, case-sensitive).
    static bool TieneDisposicion(const QString& clave);
    // The keys of the kinds, in the order the kind switch compares them.
    static QStringList Claves();
    // The kinds whose grid only shows rows until their row checks and side writes exist.
    static bool SoloLectura(const QString& clave);

    // The filter controls' clicks: each runs the kind switch again.
    void rdoAdicionar_Click();
    void rdoConsultar_Click();
    void cboAnno_Click();
    void cboMes_Click();
    void cboOtro_Click();
    void cboOrdenar_Click();

    // ---- Layouts ---------------------------------------------------------------------------
    void AlistarRejillaCalores();
    void AlistarRejillaPalpaciones();
    void AlistarRejillaPartos();
    void AlistarRejillaCastraciones();
    void AlistarRejillaProgramarToros();
    void AlistarRejillaOrdeno();
    void AlistarRejillaLeche();
    void AlistarRejillaSecado();
    void AlistarRejillaPeso();
    void AlistarRejillaCondicionCorporal();
    void AlistarRejillaDestetes();
    void AlistarRejillaMercado();
    void AlistarRejillaVisitas();
    void AlistarRejillaPreventiva();
    void AlistarRejillaEventos();
    void AlistarRejillaInsumos();
    void AlistarRejillaCapitalizacion();
    void AlistarRejillaProveedores();
    void AlistarRejillaValorizacion(qint32 idAnimal);
    void AlistarRejillaDispositivo();
    void AlistarRejillaDispositivoRumitag();
    void AlistarRejillaAnimalesRegistro();
    void AlistarRejillaVisitasInspeccion();
    void AlistarRejillaUsuarios();
    // The column settings and the employee list of the heats kind, for a grid bound to
    // the kind's fields by another window (the services of selected females).
    void AjustarColumnasCalores();

    // ---- Drop-down lists of the grid's columns ------------------------------------------------
    // Each empties the column's list, makes it translated and sorted by text, and adds one
    // item per row it accepts: value from the field `campoValor`, text from `campoTexto`,
    // in the order of `campo`. The reference date is the row's date.
    void CargarComboIDhembra(int indice, corv::SqlFijo campoValor, corv::SqlFijo campoTexto, corv::SqlFijo campo,
                             const QDate& fecha);
    void CargarComboIDhembraConNoPresentes(int indice, corv::SqlFijo campoValor, corv::SqlFijo campoTexto,
                                           corv::SqlFijo campo, const QDate& fecha);
    void CargarComboIDtoro(int indice, corv::SqlFijo campoValor, corv::SqlFijo campoTexto, corv::SqlFijo campo,
                           const QDate& fecha);
    void CargarComboGeneral(corv::SqlFijo tabla, int indice, corv::SqlFijo campoValor, corv::SqlFijo campoTexto,
                            corv::SqlFijo campo, const QDate& fecha);
    // The fixed lists "Sexo" (0 "Macho", -1 "Hembra") and "EstimarPor" (0 "Servicio", -1
    // "Palpación"); the list is not emptied first.
    void CargarComboFijo(const QString& lista, int indice);

    // ---- Grid events -----------------------------------------------------------------------
    void BeforeColEdit(int col, int keyAscii, bool& cancel) override;
    void BeforeUpdate(bool& cancel) override;
    void ButtonClick(int col) override;
    void LostFocus() override;
    void UnboundColumnFetch(corv::grid::Bookmark bookmark, int col, QVariant& value) override;

    // The users kind's button: writes the row's pending edits, then opens the password
    // dialog for the row's login name.
    void DefinirContrasena();

    // Writes the pending row, as leaving it would; false when it was refused (the grid or
    // the row check told the user why).
    bool EscribirFilaPendiente();

    // While true, leaving the grid keeps it as it is. Once a kind sets it, it stays set for
    // the kinds shown later in the window.
    bool bNoRecargar = false;
    // The animal whose valuations the kind "Valorizacion" lists.
    qint32 lIDAnimal = 0;
    // A second cursor over the grid's rows, which the computed columns read.
    std::optional<corv::grid::GridCursor> rsTablasClone;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The grid back to no binding, no columns, no deletion log, and adding, changing and
    // deleting allowed.
    void ReiniciarRejilla();
    // Shows or hides the filter controls of the kind and places the tab strip and the
    // grid (twips from the top).
    void MostrarFiltros(const QString& clave);
    void Colocar();
    // The deletion log of a table the web copy keeps, by its sync code.
    void RegistrarEliminados(qint32 codigoSincronizacion);
    void CargarFiltrosMercado();

    int topPestanas_ = 20;
    int topRejilla_ = 380;
    bool enConmutacion_ = false;
    // The animals offered for an inspection are rebuilt only for a new selection of the
    // kind or other dates or box.
    bool seleccionNueva_ = false;
    struct FiltroInspeccion {
        QDate inicial, final;
        bool todos = false;
        bool operator==(const FiltroInspeccion&) const = default;
    };
    std::optional<FiltroInspeccion> ultimaInspeccion_;
};
