#pragma once
// Tree nodes addressed as the trees of the system address them: by a key, with an image
// key and an image for the expanded node. The key and both image keys travel with the
// node, so handlers read a node's state back from it (a disabled activity is known by
// its image "GrisCerrado").
#include <QString>
#include <Qt>

class QIcon;
class QTreeWidget;
class QTreeWidgetItem;

namespace corv::arbol {

inline constexpr int kRolImagen = Qt::UserRole + 2;
inline constexpr int kRolImagenExpandida = Qt::UserRole + 3;

QString Clave(const QTreeWidgetItem* nodo);
QString Imagen(const QTreeWidgetItem* nodo);
// Sets the node's image key (and its picture, following the node's expanded state).
void PonerImagen(QTreeWidgetItem* nodo, const QString& imagen);
void PonerImagenExpandida(QTreeWidgetItem* nodo, const QString& imagen);
// The picture follows the expanded state: the expanded image while open, when it has one.
void ActualizarIcono(QTreeWidgetItem* nodo);

// Adds a node at the end of the parent's children (top level when parent is null).
QTreeWidgetItem* AgregarNodo(QTreeWidget* arbol, QTreeWidgetItem* padre, const QString& clave,
                             const QString& texto, const QString& imagen, const QString& imagenExpandida = {});
// The node with this key (compared exactly), scanning from the first; null when none.
QTreeWidgetItem* NodoDeClave(QTreeWidget* arbol, const QString& clave);
// Removes the node with its children.
void EliminarNodo(QTreeWidgetItem* nodo);

}  // namespace corv::arbol
