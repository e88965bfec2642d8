#pragma once
// The farm window's three views: they only forward the user's mouse, key, drag and edit
// actions to the window's handlers, in the window's terms (buttons 1 left, 2 right;
// positions in the view's viewport).
#include <QListWidget>
#include <QMimeData>
#include <QPoint>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <functional>

#include "platform/ui/eventos.h"

class frmPotreros;

namespace corv::potreros {

// Mouse buttons and the shift state as the handlers receive them.
using ui::boton;
using ui::botones;
using ui::mayusculas;

// The data a drag from the animal list carries: the text format is declared when the
// drag starts, and its value (the number of dragged animals) is asked of the window the
// first time a target reads it.
class DatosArrastre : public QMimeData {
public:
    explicit DatosArrastre(frmPotreros* ventana) : ventana_(ventana) {}
    void declarar(const QString& formato);
    QStringList formats() const override;
    bool hasFormat(const QString& formato) const override;

protected:
    QVariant retrieveData(const QString& formato, QMetaType tipo) const override;

private:
    frmPotreros* ventana_;
    QStringList declarados_;
    mutable bool suministrado_ = false;
};

// In-place renaming: a confirmed edit that changed the text is handed to `alRenombrar`
// (cancel flag, new text) for the view's current item; the item takes the text unless
// cancelled. An edit left with Esc, or without a change, writes nothing.
class DelegadoRenombrar : public QStyledItemDelegate {
public:
    using Manejador = std::function<void(const QModelIndex&, bool&, const QString&)>;
    DelegadoRenombrar(QObject* parent, Manejador alRenombrar)
        : QStyledItemDelegate(parent), alRenombrar_(std::move(alRenombrar)) {}
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    Manejador alRenombrar_;
};

class ArbolInstalaciones : public QTreeWidget {
public:
    explicit ArbolInstalaciones(frmPotreros* ventana);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    frmPotreros* ventana_;
};

class ListaVista : public QListWidget {
public:
    enum class Tipo { Potreros, Animales };
    ListaVista(frmPotreros* ventana, Tipo tipo);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void startDrag(Qt::DropActions acciones) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    frmPotreros* ventana_;
    Tipo tipo_;
    QPoint presion_;
    Qt::KeyboardModifiers modificadores_;
};

}  // namespace corv::potreros
