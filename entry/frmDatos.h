#pragma once
// The data-entry grid window ("Entrada de datos"): one editable grid, grdDatos, under a tab
// strip, tabDatos, whose selected tab's key names the kind being entered. Whoever opens it
// on a kind clears the tabs, adds the kind's tab, shows the window and selects the tab; the
// kind switch (tabDatos_Click) then resets the grid and runs the kind's layout.
//
// The kinds are a table of key -> layout routine, so each kind adds one entry and one
// AlistarRejilla... method. The grid's events reach the window's handlers by kind.
#include <QString>
#include <QWidget>

#include "platform/grid/datagrid.h"

class QTabBar;
class QCloseEvent;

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
    static frmDatos* AbrirEn(const QString& clave, const QString& titulo);

    // ---- Controls (objectName = member name) ---------------------------------------------
    QTabBar* tabDatos;
    corv::grid::DataGrid grdDatos;
    corv::grid::GridView* vwDatos;

    // ---- Tabs ----------------------------------------------------------------------------
    void LimpiarPestanas();
    void AgregarPestana(const QString& clave, const QString& titulo);
    // Selects the tab and runs the kind switch (also when it was already selected).
    void SeleccionarPestana(int indice);
    // The key of the selected tab ("" when none).
    QString ClaveActual() const;
    QString TituloActual() const;

    // ---- Loading and the kind switch -----------------------------------------------------
    void Form_Load();
    // Resets the grid and calls the layout of the selected tab's key; a key that matches
    // none leaves the grid reset and without columns.
    void tabDatos_Click();
    // True when a layout exists for the key (exact, case-sensitive).
    static bool TieneDisposicion(const QString& clave);

    // ---- Layouts ---------------------------------------------------------------------------
    void AlistarRejillaUsuarios();

    // ---- Grid events -----------------------------------------------------------------------
    void BeforeColEdit(int col, int keyAscii, bool& cancel) override;
    void BeforeUpdate(bool& cancel) override;
    void ButtonClick(int col) override;

    // The users kind's button: writes the row's pending edits, then opens the password
    // dialog for the row's login name.
    void DefinirContrasena();

    // Writes the pending row, as leaving it would; false when it was refused (the grid or
    // the row check told the user why).
    bool EscribirFilaPendiente();

    // While true, leaving the grid keeps it as it is.
    bool bNoRecargar = false;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The grid back to no binding, no columns and no deletion log.
    void ReiniciarRejilla();
};
