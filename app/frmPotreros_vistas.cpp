#include "app/frmPotreros_vistas.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "app/frmPotreros.h"

namespace corv::potreros {

// ---- Drag data ----------------------------------------------------------------------

void DatosArrastre::declarar(const QString& formato) {
    if (!declarados_.contains(formato)) declarados_ << formato;
}

QStringList DatosArrastre::formats() const {
    QStringList f = QMimeData::formats();
    for (const QString& d : declarados_)
        if (!f.contains(d)) f << d;
    return f;
}

bool DatosArrastre::hasFormat(const QString& formato) const { return formats().contains(formato); }

QVariant DatosArrastre::retrieveData(const QString& formato, QMetaType tipo) const {
    if (!suministrado_ && declarados_.contains(formato) && ventana_) {
        suministrado_ = true;
        ventana_->lvwAnimales_OLESetData(const_cast<DatosArrastre*>(this), frmPotreros::vbCFText);
    }
    return QMimeData::retrieveData(formato, tipo);
}

// ---- Renaming -----------------------------------------------------------------------

void DelegadoRenombrar::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* linea = qobject_cast<QLineEdit*>(editor);
    if (!linea) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QString nuevo = linea->text();
    if (nuevo == index.data(Qt::EditRole).toString()) return;
    bool cancelar = false;
    alRenombrar_(index, cancelar, nuevo);
    if (!cancelar) model->setData(index, nuevo, Qt::EditRole);
}

// ---- Installation tree --------------------------------------------------------------

ArbolInstalaciones::ArbolInstalaciones(frmPotreros* ventana) : ventana_(ventana) {
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
}

void ArbolInstalaciones::mouseReleaseEvent(QMouseEvent* e) {
    QTreeWidget::mouseReleaseEvent(e);
    const QPoint p = e->position().toPoint();
    ventana_->tvwGalpones_MouseUp(boton(e->button()), mayusculas(e->modifiers()), p.x(), p.y());
}

void ArbolInstalaciones::dragEnterEvent(QDragEnterEvent* e) {
    e->accept();
    dragMoveEvent(e);
}

void ArbolInstalaciones::dragMoveEvent(QDragMoveEvent* e) {
    int efecto = frmPotreros::vbDropEffectNone;
    const QPoint p = e->position().toPoint();
    ventana_->tvwGalpones_OLEDragOver(e->mimeData(), efecto, botones(e->buttons()), mayusculas(e->modifiers()),
                                      p.x(), p.y(), 2);
    if (efecto == frmPotreros::vbDropEffectMove) {
        e->setDropAction(Qt::MoveAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void ArbolInstalaciones::dragLeaveEvent(QDragLeaveEvent* e) {
    int efecto = frmPotreros::vbDropEffectNone;
    ventana_->tvwGalpones_OLEDragOver(nullptr, efecto, 0, 0, -1, -1, 1);
    e->accept();
}

void ArbolInstalaciones::dropEvent(QDropEvent* e) {
    int efecto = frmPotreros::vbDropEffectMove;
    const QPoint p = e->position().toPoint();
    ventana_->tvwGalpones_OLEDragDrop(e->mimeData(), efecto, botones(e->buttons()), mayusculas(e->modifiers()),
                                      p.x(), p.y());
    e->setDropAction(Qt::MoveAction);
    e->accept();
}

// ---- Flat installation list and animal list -------------------------------------------

ListaVista::ListaVista(frmPotreros* ventana, Tipo tipo) : ventana_(ventana), tipo_(tipo) {
    setViewMode(QListView::ListMode);
    setUniformItemSizes(true);
    if (tipo_ == Tipo::Potreros) {
        setAcceptDrops(true);
        setDropIndicatorShown(false);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    } else {
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The view tracks the press so that only a move from a pressed, selected item
        // becomes a drag; the drag itself is the window's (startDrag below).
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
        setDefaultDropAction(Qt::MoveAction);
    }
}

void ListaVista::mousePressEvent(QMouseEvent* e) {
    QListWidget::mousePressEvent(e);
    presion_ = e->position().toPoint();
    modificadores_ = e->modifiers();
    if (tipo_ == Tipo::Animales)
        ventana_->lvwAnimales_MouseDown(boton(e->button()), mayusculas(e->modifiers()), presion_.x(), presion_.y());
}

void ListaVista::mouseReleaseEvent(QMouseEvent* e) {
    QListWidget::mouseReleaseEvent(e);
    const QPoint p = e->position().toPoint();
    if (tipo_ == Tipo::Animales)
        ventana_->lvwAnimales_MouseUp(boton(e->button()), mayusculas(e->modifiers()), p.x(), p.y());
    else
        ventana_->lvwPotreros_MouseUp(boton(e->button()), mayusculas(e->modifiers()), p.x(), p.y());
}

void ListaVista::mouseDoubleClickEvent(QMouseEvent* e) {
    QListWidget::mouseDoubleClickEvent(e);
    if (tipo_ == Tipo::Animales && e->button() == Qt::LeftButton) ventana_->lvwAnimales_DblClick();
}

void ListaVista::keyPressEvent(QKeyEvent* e) {
    if (tipo_ == Tipo::Animales && state() != QAbstractItemView::EditingState) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            ventana_->lvwAnimales_KeyPress(13);
            e->accept();
            return;
        }
        if (!e->text().isEmpty()) ventana_->lvwAnimales_KeyPress(e->text().at(0).unicode());
    }
    QListWidget::keyPressEvent(e);
}

void ListaVista::startDrag(Qt::DropActions) {
    if (tipo_ != Tipo::Animales) return;
    ventana_->lvwAnimales_MouseMove(1, mayusculas(modificadores_), presion_.x(), presion_.y());
}

void ListaVista::dragEnterEvent(QDragEnterEvent* e) {
    if (tipo_ != Tipo::Potreros) {
        e->ignore();
        return;
    }
    e->accept();
    dragMoveEvent(e);
}

void ListaVista::dragMoveEvent(QDragMoveEvent* e) {
    if (tipo_ != Tipo::Potreros) {
        e->ignore();
        return;
    }
    int efecto = frmPotreros::vbDropEffectNone;
    const QPoint p = e->position().toPoint();
    ventana_->lvwPotreros_OLEDragOver(e->mimeData(), efecto, botones(e->buttons()), mayusculas(e->modifiers()),
                                      p.x(), p.y(), 2);
    if (efecto == frmPotreros::vbDropEffectMove) {
        e->setDropAction(Qt::MoveAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void ListaVista::dragLeaveEvent(QDragLeaveEvent* e) {
    if (tipo_ == Tipo::Potreros) {
        int efecto = frmPotreros::vbDropEffectNone;
        ventana_->lvwPotreros_OLEDragOver(nullptr, efecto, 0, 0, -1, -1, 1);
    }
    e->accept();
}

void ListaVista::dropEvent(QDropEvent* e) {
    if (tipo_ != Tipo::Potreros) {
        e->ignore();
        return;
    }
    int efecto = frmPotreros::vbDropEffectMove;
    const QPoint p = e->position().toPoint();
    ventana_->lvwPotreros_OLEDragDrop(e->mimeData(), efecto, botones(e->buttons()), mayusculas(e->modifiers()),
                                      p.x(), p.y());
    e->setDropAction(Qt::MoveAction);
    e->accept();
}

}  // namespace corv::potreros
