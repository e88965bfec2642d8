#pragma once
// The parameters window. For now it holds the economy catalogue tree (activities, entry
// types, concepts and items) with its right-click menus, which belong to frmPopup; the
// other catalogues of the window come with the parameters subsystem.
//
// Node keys: activity "A" + IDActividad; type: activity key + "T" + IDTipo; concept: type
// key + "D" + IDConcepto; item: concept key + "I" + the item's Descripcion.
#include <QString>
#include <QWidget>

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

class frmParametros : public QWidget {
    Q_OBJECT
public:
    static constexpr int vbLeftButton = 1;
    static constexpr int vbRightButton = 2;

    explicit frmParametros(QWidget* parent = nullptr);

    // Shows the window in the main window (brings the loaded one forward).
    static QWidget* Mostrar();
    // The loaded window, or null.
    static frmParametros* Cargado();

    QTreeWidget* tvwEconomia;

    void Form_Load();
    // Empties the economy tree and builds it again from the farm file.
    void ArmaArbol();
    // A disabled activity does not open.
    void tvwEconomia_Expand(QTreeWidgetItem* Node);
    // x, y: pixels in the tree's viewport. Right button only: selects the node under the
    // pointer and pops the holder's menu for it.
    void tvwEconomia_MouseDown(int Button, int Shift, int x, int y);
    // The holder's menu a right-click on the node pops (null node: empty space); null
    // for a type node.
    static QMenu* MenuDeNodo(const QTreeWidgetItem* nodo);

    // The parts of a key, read by position. ok is false when a number is missing or not a
    // 16-bit whole number.
    struct ClaveEconomia {
        qint16 IDActividad = 0;
        qint16 IDTipo = 0;
        qint16 IDConcepto = 0;
        QString Rubro;  // after the first "I" of an item key
        bool ok = false;
    };
    static ClaveEconomia LeerClave(const QString& clave);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
