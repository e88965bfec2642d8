#pragma once
// The farm window: open exactly as long as a farm file is open. The installation tree
// (with the flat list of top-level installations at its place), the animals of the
// chosen installation on a working date, the identification kind shown, the last web
// synchronisation, moving animals by dragging them onto an installation, the context
// menus and renaming installations in place. Closing it closes the farm file.
//
// Item keys (kept in basFunciones::kRolClave): an installation is "k" + its number in
// the "000" format; an animal is "k" + its number in ten digits + the entry date of its
// stay as "yyyy-MM-dd" (21 characters). The drop handlers read both back.
#include <QDate>
#include <QIcon>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMimeData;
class QTreeWidget;
class QTreeWidgetItem;
class QMdiSubWindow;

namespace corv {
class Procedimiento;
}
namespace corv::potreros {
class ArbolInstalaciones;
class ListaVista;
}  // namespace corv::potreros

class frmPotreros : public QWidget {
    Q_OBJECT
public:
    // Mouse buttons and drop effects as the handlers receive them.
    static constexpr int vbLeftButton = 1;
    static constexpr int vbRightButton = 2;
    static constexpr int vbDropEffectNone = 0;
    static constexpr int vbDropEffectMove = 2;
    static constexpr int vbCFText = 1;

    // Builds the window and loads it (Form_Load); a farm file must be open.
    explicit frmPotreros(QWidget* parent = nullptr);
    ~frmPotreros() override;

    // Loads the farm window into the main window's MDI area and shows it; when it is
    // already loaded, brings it forward. Returns the window.
    static frmPotreros* Mostrar();

    // ---- Controls --------------------------------------------------------------------
    QTreeWidget* tvwGalpones;
    QListWidget* lvwPotreros;
    QListWidget* lvwAnimales;
    QGroupBox* Frame1;
    QLabel* Label2;
    QDateEdit* dtFecha;
    QFrame* fraAnimales;
    QLabel* Label3;
    QLabel* Label1;
    QLabel* lblTotalAnimales;
    QLabel* lblTipoIdentificacion;
    QLabel* lblUltimaSincronizacion;
    QLabel* Label4;
    QComboBox* cmbIdentificacion;
    QFrame* spAlertaFecha;

    // What the windows of the subsystems read of the farm window by name
    // (corv::ventanas::invocar): the animals selected in the list, in list order, and the
    // working date.
    Q_INVOKABLE QList<qint32> AnimalesSeleccionados() const;
    Q_INVOKABLE QDate FechaTrabajo() const;

    // ---- Loading, lists and closing ------------------------------------------------------
    void Form_Load();
    Q_INVOKABLE void CargarPotreros();
    // The animal list of the paddock selected in the tree again (the second node when none
    // is selected), after another window moved an animal.
    Q_INVOKABLE void RefrescarNodoActual();
    void CargarAnimales(qint32 Potrero);
    void CargarLvwAnimales(bool bIncluidos, qint32 Potrero);
    // The dated list's rows (IDAnimal, Nombre, IDPotrero, FechaEntrada, FechaSalida), with the
    // parameters :n (the node) and :d (the date): the stays open on the date in the node and
    // the three levels below it, read from the paddock tree and the index of the stays by
    // paddock, ordered by the animal's name. With `bIncluidos`, only animals of Incluidos.
    static QString ConsultaAnimalesNodo(bool bIncluidos);
    // The statement that fills PastoreoVisual with the animal of each of those rows.
    static QString ConsultaVisualNodo(bool bIncluidos);
    void MostrarUltimaSincronizacion();
    void Form_Resize();
    // Asks, then closes the farm file; Cancel true keeps the window and the farm open.
    void Form_Unload(bool& Cancel);
    void lvwAnimales_DblClick();
    void lvwAnimales_KeyPress(int KeyAscii);

    // ---- Identification shown for animals ---------------------------------------------
    void CargarTipoIdentificacion();
    void ActualizarTipoIdentificacion();
    void cmbIdentificacion_Click();
    void GrabarTipoIdentificacion(qint16 idTipoIdentificacion, const QString& TipoIdentificacion);

    // ---- Animal list: mouse, context menu, dragging -----------------------------------
    // x, y: pixels in the list's viewport.
    void lvwAnimales_MouseDown(int Button, int Shift, int x, int y);
    void lvwAnimales_MouseUp(int Button, int Shift, int x, int y);
    void lvwAnimales_MouseMove(int Button, int Shift, int x, int y);
    void HabilitarMenuPopUp(QListWidgetItem* itmX);
    void lvwAnimales_OLEStartDrag(QMimeData* Data, int& AllowedEffects);
    void lvwAnimales_OLESetData(QMimeData* Data, int DataFormat);

    // ---- Installation tree --------------------------------------------------------------
    // Without a node: the tree's first node (nothing when the tree is empty).
    void tvwGalpones_NodeClick(QTreeWidgetItem* Node = nullptr);
    void tvwGalpones_Expand(QTreeWidgetItem* Node);
    void tvwGalpones_Collapse(QTreeWidgetItem* Node);
    void tvwGalpones_AfterLabelEdit(bool& Cancel, const QString& NewString);
    void tvwGalpones_MouseUp(int Button, int Shift, int x, int y);
    // State: 0 enter, 1 leave, 2 over.
    void tvwGalpones_OLEDragOver(const QMimeData* Data, int& Effect, int Button, int Shift, int x, int y,
                                 int State);
    void tvwGalpones_OLEDragDrop(const QMimeData* Data, int& Effect, int Button, int Shift, int x, int y);
    void CargarIconos();
    void PrepararGrupoTemporal();
    void VaciarGrupoTemporal();

    // ---- Flat installation list ---------------------------------------------------------
    void lvwPotreros_ItemClick(QListWidgetItem* Item);
    void lvwPotreros_MouseUp(int Button, int Shift, int x, int y);
    void lvwPotreros_OLEDragOver(const QMimeData* Data, int& Effect, int Button, int Shift, int x, int y,
                                 int State);
    void lvwPotreros_OLEDragDrop(const QMimeData* Data, int& Effect, int Button, int Shift, int x, int y);
    void lvwPotreros_AfterLabelEdit(bool& Cancel, const QString& NewString);

    // ---- Keys ---------------------------------------------------------------------------
    static QString ClaveInstalacion(qint64 idPotrero);
    static QString ClaveAnimal(qint64 idAnimal, const QDate& fechaEntrada);
    // The whole number after the key's first letter.
    static qint32 NumeroDeClave(const QString& clave);
    // Characters 2 to 11 of an animal key; characters 12 to 21.
    static qint32 AnimalDeClave(const QString& clave);
    static QDate FechaDeClave(const QString& clave);
    static QString Clave(const QListWidgetItem* item);
    static QString Clave(const QTreeWidgetItem* item);

    // ---- Window state -------------------------------------------------------------------
    // An installation element of the tree or of the flat list, remembered by key and text.
    struct ElementoInstalacion {
        QString Key;
        QString Text;
        bool esNulo() const { return Key.isEmpty(); }
    };

    QStringList m_colItems;                      // keys of the animals being dragged
    ElementoInstalacion m_objPotreroActual;      // the source installation of drags
    QListWidgetItem* m_itmActual = nullptr;      // the animal a double click opens
    qint32 m_lIDPotrero = 0;                     // the installation whose animals are shown
    bool m_bComboCargado = false;
    // While the load builds the tree: the node clicks leave the animals to the load, which
    // lists its first node once.
    bool m_bCargandoVentana = false;

    // The element highlighted as drop target (null when none).
    QTreeWidgetItem* nodoResaltado() const;
    QListWidgetItem* filaResaltada() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class corv::potreros::ArbolInstalaciones;
    friend class corv::potreros::ListaVista;

    QListWidgetItem* agregarAnimal(const QString& clave, const QString& texto);
    void vaciarAnimales();
    void quitarAnimal(QListWidgetItem* item);
    void abrirFicha(QListWidgetItem* item);
    void resaltarNodo(QTreeWidgetItem* nodo);
    void resaltarFila(QListWidgetItem* fila);
    // Moves one dragged animal to the target installation.
    // `probarMismaInstalacion`: refuse an animal already standing in the target.
    enum class Traslado { Movido, Rechazado, Salir };
    Traslado trasladarAnimal(const QString& clave, qint32 destino, bool probarMismaInstalacion,
                             corv::Procedimiento& p);
    void renombrarInstalacion(qint32 numero, const QString& nombre, const QString& procedimiento);

    corv::potreros::ArbolInstalaciones* arbol_;
    corv::potreros::ListaVista* listaPotreros_;
    corv::potreros::ListaVista* listaAnimales_;
    QIcon imagenPotrero_;   // image 1 of the tree and of the flat list
    QIcon imagenAnimal_;    // image 2 of the animal list
    QPersistentModelIndex nodoResaltado_;
    QPersistentModelIndex filaResaltada_;
};

// The farm window while it is loaded; null otherwise.
frmPotreros* Potreros();
