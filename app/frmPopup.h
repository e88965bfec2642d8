#pragma once
// The holder of the context menus: a window that is never shown and lives for the whole
// run. A window that wants a menu stores the state the commands read (itmX,
// g_iIDPotreroActual), enables or disables entries, then pops one of these menus.
#include <QListWidget>
#include <QPoint>
#include <QWidget>

#include "comun/Globales.h"  // g_iIDPotreroActual

class QAction;
class QListWidgetItem;
class QMenu;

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

    // Animal, listing, farm, group and paddock menus
    QMenu* mnuTransferencia;  // popped by the transfer window
    QAction* mnuDeshacerTrans;
    QMenu* mnuLiPers;  // popped by the custom-listing wizard
    QAction* mnuLiElimina;
    QAction* mnuLiPropiedades;
    QMenu* mnuGranja;
    QAction* mnuGrPropiedades;
    QMenu* mnuPArto;
    QAction* mnuPaEditar;
    QMenu* mnuGrupos;  // its three submenus are popped by the groups window
    QMenu* mnuGruposGrupo;
    QAction* mnuNuevoGrupo;
    QAction* mnuVaciarGrupo;
    QAction* mnuEliminarGrupo;
    QMenu* mnuGruposAnimal;
    QAction* mnuGruposFichaAnimal;
    QMenu* mnuGrupoAnimalGrupo;
    QAction* mnuGruposAnimalFichaAnimal;
    QAction* mnuAnimalSacarGrupo;
    QAction* mnuAnimaBorrarGrupo;

    // Roles without the right to transfer animals, and without the right to change paddocks.
    static bool RolSinTransferencia(int rol);
    static bool RolSinPotreros(int rol);

    void mnuAnNuevo_Click();
    void mnuBuscarAnimal_Click();
    void mnuAnSalidas_Click();
    void mnuAnEnviarGrupo_Click();
    void mnuAnSalud_Click();
    void mnuAnServicios_Click();
    void mnuAnListado_Click();
    void mnuTransferir_Click();
    void mnuDeshacerTrans_Click();
    void mnuLiElimina_Click();
    void mnuLiPropiedades_Click();
    void mnuGrPropiedades_Click();
    void mnuNuevoGrupo_Click();
    void mnuVaciarGrupo_Click();
    void mnuEliminarGrupo_Click();
    void mnuGruposFichaAnimal_Click();
    void mnuGruposAnimalFichaAnimal_Click();
    void mnuAnimalSacarGrupo_Click();
    void mnuAnimaBorrarGrupo_Click();
    void mnuPoNuevo_Click();
    // Every present animal gets a current traceability row naming this farm (not those
    // whose entry motive is 2 or 3), and every current row is rewritten with the farm's
    // present name, file and places. False when the user chose to abort.
    static bool ActualizarTrazabilidadTransferencia();
    // End of animal, listing, farm, group and paddock menus

    // Economy and annotation menus
    // The economy tree of the parameters window; each menu has one entry. mnuEconomia
    // holds the five.
    QMenu* mnuEconomia = nullptr;
    QMenu* mnuNuevActiv = nullptr;
    QAction* mnuNewActiv = nullptr;
    QMenu* mnuDelete = nullptr;
    QAction* mnuEconoDelete = nullptr;
    QMenu* mnuAdd = nullptr;
    QAction* mnuEconoAdd = nullptr;
    QMenu* mnuEconActivate = nullptr;
    QAction* mnuEnableActivity = nullptr;
    QMenu* mnuEconDeactivate = nullptr;
    QAction* mnuDisableActivity = nullptr;
    // The topic tree of the notes window.
    QMenu* mnuTemaAdd = nullptr;
    QAction* mnuTemaAdicionar = nullptr;
    QMenu* mnuTemaOperaciones = nullptr;
    QAction* mnuTemaEliminar = nullptr;
    QAction* mnuAnotacionAdicionar = nullptr;
    QMenu* mnuAnotDel = nullptr;
    QAction* mnuAnotacionEliminar = nullptr;

    // Builds the menus above (the constructor calls it once).
    void crearMenusEconomiaYAnotaciones();

    void mnuNewActiv_Click();
    void mnuEnableActivity_Click();
    void mnuDisableActivity_Click();
    void mnuEconoAdd_Click();
    void mnuEconoDelete_Click();
    void mnuTemaAdicionar_Click();
    void mnuTemaEliminar_Click();
    void mnuAnotacionAdicionar_Click();
    void mnuAnotacionEliminar_Click();
    // End of economy and annotation menus

    // Shows a menu at a screen position without waiting for the choice.
    void PopupMenu(QMenu* menu, const QPoint& posicionGlobal);

    // What the windows of the subsystems call by name (corv::ventanas::invocar): the menu
    // of that name, popped for the list's item in `fila` (none: -1), or for nothing; an
    // entry enabled or disabled by name; the item forgotten when it belongs to a list
    // that goes away.
    Q_INVOKABLE void MostrarMenu(const QString& menu, const QPoint& posicionGlobal);
    Q_INVOKABLE void MostrarMenu(const QString& menu, QListWidget* lista, int fila, const QPoint& posicionGlobal);
    Q_INVOKABLE void HabilitarOpcion(const QString& opcion, bool habilitada);
    Q_INVOKABLE void SoltarItemDe(QListWidget* lista);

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
