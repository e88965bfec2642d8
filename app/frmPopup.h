#pragma once
// The holder of the context menus: a window that is never shown and lives for the whole
// run. A window that wants a menu stores the state the commands read (itmX,
// g_iIDPotreroActual), enables or disables entries, then pops one of these menus.
#include <QPoint>
#include <QWidget>

class QAction;
class QListWidgetItem;
class QMenu;

namespace corv {
// The installation the "Potrero" menu was popped for; the paddock card works on it
// (0: a new paddock).
inline qint16 g_iIDPotreroActual = 0;
}  // namespace corv

class frmPopup : public QWidget {
    Q_OBJECT
public:
    // The holder, created on first use as a hidden child of the main window.
    static frmPopup* instancia();
    // The holder when it exists; null before its first use (it is not created here).
    static frmPopup* cargado();
    ~frmPopup() override;

    // The list item the menu was popped for; none when the pointer was over empty space.
    QListWidgetItem* itmX = nullptr;
    // The holder's own enabled flag, kept as the popping windows set it; no command reads it
    // (disabling the widget itself would disable every menu it holds).
    bool Enabled = true;

    // "Animal"
    QMenu* mnuAnimal;
    QAction* mnuAnNuevo;
    QAction* mnuBuscarAnimal;
    QAction* mnuAnEliminar;
    QAction* mnuTransferir;
    QAction* mnuAnPropiedades;
    QAction* mnuAnSalidas;
    QAction* mnuAnEnviarGrupo;
    QAction* mnuAnSalud;
    QAction* mnuAnServicios;
    QAction* mnuAnListado;

    // "Potrero"
    QMenu* mnuPotrero;
    QAction* mnuPoNuevo;
    QAction* mnuPoBorrar;
    QAction* mnuFiltroPotrero;
    QAction* mnuPoPropiedades;

    // Shows a menu at a screen position without waiting for the choice.
    void PopupMenu(QMenu* menu, const QPoint& posicionGlobal);

    // Commands.
    void mnuAnPropiedades_Click();
    void mnuPoBorrar_Click();
    void mnuFiltroPotrero_Click();
    void mnuPoPropiedades_Click();
    // After the identification kind was changed from here: the farm window's label and its
    // animal list follow the new kind.
    void RefrescarIdentificacion();

private:
    explicit frmPopup(QWidget* parent);
    void Form_Load();
};

// The holder (created on first use).
inline frmPopup* Popup() { return frmPopup::instancia(); }
