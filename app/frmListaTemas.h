#pragma once
// The notes window: topics and their notes as a tree. Topic nodes are keyed "T" +
// IDListaTemas, note nodes "A" + IDAnotacion under their topic. The right-click menus
// belong to frmPopup; the note editor comes with the farm data subsystem.
#include <QWidget>

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

class frmListaTemas : public QWidget {
    Q_OBJECT
public:
    static constexpr int vbRightButton = 2;

    explicit frmListaTemas(QWidget* parent = nullptr);

    // The loaded window, or null.
    static frmListaTemas* Cargado();

    QTreeWidget* trvListaTemas;

    void Form_Load();
    // Empties the tree and builds it again: topics by name, each with its notes by name.
    void ArmarArbolTemas();
    // x, y: pixels in the tree's viewport. Right button only.
    void trvListaTemas_MouseDown(int Button, int Shift, int x, int y);
    // The holder's menu a right-click on the node pops (null node: empty space).
    static QMenu* MenuDeNodo(const QTreeWidgetItem* nodo);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
