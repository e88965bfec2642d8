#include "app/nodosArbol.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "comun/basFunciones_combos.h"

namespace corv::arbol {

namespace {

// The pictures behind the image keys: the style's own folder and file pictures.
QIcon icono(const QString& imagen) {
    QStyle* s = QApplication::style();
    if (imagen == QLatin1String("VerdeAbierto") || imagen == QLatin1String("CarpetaAbierta"))
        return s->standardIcon(QStyle::SP_DirOpenIcon);
    if (imagen == QLatin1String("GrisCerrado")) {
        const QIcon normal = s->standardIcon(QStyle::SP_DirClosedIcon);
        return QIcon(normal.pixmap(16, 16, QIcon::Disabled));
    }
    if (imagen == QLatin1String("Anotacion")) return s->standardIcon(QStyle::SP_FileIcon);
    if (imagen.isEmpty()) return QIcon();
    return s->standardIcon(QStyle::SP_DirClosedIcon);
}

}  // namespace

QString Clave(const QTreeWidgetItem* nodo) {
    return nodo ? nodo->data(0, basFunciones::kRolClave).toString() : QString();
}

QString Imagen(const QTreeWidgetItem* nodo) { return nodo ? nodo->data(0, kRolImagen).toString() : QString(); }

void ActualizarIcono(QTreeWidgetItem* nodo) {
    if (!nodo) return;
    const QString expandida = nodo->data(0, kRolImagenExpandida).toString();
    const bool abierto = nodo->isExpanded() && !expandida.isEmpty() && nodo->childCount() > 0;
    nodo->setIcon(0, icono(abierto ? expandida : Imagen(nodo)));
}

void PonerImagen(QTreeWidgetItem* nodo, const QString& imagen) {
    if (!nodo) return;
    nodo->setData(0, kRolImagen, imagen);
    ActualizarIcono(nodo);
}

void PonerImagenExpandida(QTreeWidgetItem* nodo, const QString& imagen) {
    if (!nodo) return;
    nodo->setData(0, kRolImagenExpandida, imagen);
    ActualizarIcono(nodo);
}

QTreeWidgetItem* AgregarNodo(QTreeWidget* arbol, QTreeWidgetItem* padre, const QString& clave, const QString& texto,
                             const QString& imagen, const QString& imagenExpandida) {
    auto* nodo = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(arbol);
    nodo->setText(0, texto);
    nodo->setData(0, basFunciones::kRolClave, clave);
    nodo->setData(0, kRolImagenExpandida, imagenExpandida);
    PonerImagen(nodo, imagen);
    return nodo;
}

QTreeWidgetItem* NodoDeClave(QTreeWidget* arbol, const QString& clave) {
    if (!arbol) return nullptr;
    for (QTreeWidgetItemIterator it(arbol); *it; ++it)
        if (Clave(*it) == clave) return *it;
    return nullptr;
}

void EliminarNodo(QTreeWidgetItem* nodo) { delete nodo; }

}  // namespace corv::arbol
