#pragma once
// The notes window: topics and their notes as a tree. Topic nodes are keyed "T" +
// IDListaTemas, note nodes "A" + IDAnotacion under their topic. The right-click menus
// belong to frmPopup; a double-click on a note opens a new editor (frmAnotaciones) on it.
#include <QString>
#include <QWidget>

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class frmAnotaciones;

class frmListaTemas : public QWidget {
    Q_OBJECT
public:
    static constexpr int vbLeftButton = 1;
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
    // Any button: remembers the node under the pointer (none over empty space).
    void trvListaTemas_MouseUp(int Button, int Shift, int x, int y);
    // Opens a new editor on the remembered node when it is a note; returns it (null otherwise).
    frmAnotaciones* trvListaTemas_DblClick();
    // End of in-place renaming of the selected node. NewString comes back trimmed; Cancel
    // keeps the node's former text.
    void trvListaTemas_AfterLabelEdit(bool& Cancel, QString& NewString);
    // The holder's menu a right-click on the node pops (null node: empty space).
    static QMenu* MenuDeNodo(const QTreeWidgetItem* nodo);

    // Nodes as the tree shows them (key, text, images, renamable); the popup commands use
    // them too.
    static QTreeWidgetItem* AgregarNodoTema(QTreeWidget* arbol, qint64 idTema, const QString& texto);
    static QTreeWidgetItem* AgregarNodoAnotacion(QTreeWidget* arbol, QTreeWidgetItem* tema, qint64 idAnotacion,
                                                 const QString& texto);
    // A new editor window on the note, loaded and shown.
    static frmAnotaciones* AbrirAnotacion(qint32 idAnotacion);

    // Key of the node under the pointer at the last button release; empty when none.
    QString NodoSoltado() const { return m_sNodoSoltado; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString m_sNodoSoltado;
};
