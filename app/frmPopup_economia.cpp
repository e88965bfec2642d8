// The economy tree's menus: add an activity, enable or disable it, add an item under a
// concept, delete an item. They work on the parameters window's tree and its selected
// node; the ids come from the node's key and are bound, never written into SQL.
#include <QApplication>
#include <QMenu>
#include <QPalette>
#include <QTreeWidget>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_registros.h"
#include "app/frmParametros.h"
#include "app/frmPopup.h"
#include "app/nodosArbol.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
using corv::basFunciones::BaseFinca;
namespace ui = corv::ui;
namespace arbol = corv::arbol;

namespace {

const QString kObjeto = QStringLiteral("frmPopup");
constexpr qint32 kCodigoRubros = 93;  // sync code of ListaRubros

QAction* entradaUnica(QMenu* padre, QMenu*& menu, const char* nombreMenu, const QString& titulo,
                      QAction*& accion, const char* nombreAccion, const QString& texto) {
    menu = padre->addMenu(titulo);
    menu->setObjectName(QString::fromLatin1(nombreMenu));
    accion = menu->addAction(texto);
    accion->setObjectName(QString::fromLatin1(nombreAccion));
    return accion;
}

// The tree and its selected node; null when the parameters window is not loaded.
QTreeWidget* arbolEconomia() {
    frmParametros* f = frmParametros::Cargado();
    return f ? f->tvwEconomia : nullptr;
}

QString nombreEscrito(const QString& pregunta) {
    const auto r = ui::inputBox(pregunta, QStringLiteral("Adicionar"), QString());
    return r ? *r : QString();
}

// The GUID as the deletion log keeps it: "{" + 36 characters + "}".
QString guidConLlaves(QString guid) {
    guid.remove(QStringLiteral("{guid "));
    guid.replace(QStringLiteral("}}"), QStringLiteral("}"));
    return guid;
}

void cambiarActividad(const QString& procedimiento, bool activar) {
    QTreeWidget* tvw = arbolEconomia();
    if (!tvw) return;
    QTreeWidgetItem* nodo = tvw->currentItem();
    if (!nodo) return;
    const QString clave = arbol::Clave(nodo);
    if (clave.contains(QLatin1Char('T'))) return;  // only an activity node
    const frmParametros::ClaveEconomia c = frmParametros::LeerClave(clave);
    if (!c.ok) return;
    Procedimiento p(procedimiento, kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral("UPDATE ListaActividades SET Activo = ?, Modificado = now() "
                                            "WHERE IDActividad = ?"),
                             {activar, c.IDActividad});
        }))
        return;
    p.paso = 2;
    const QPalette paleta = QApplication::palette();
    if (activar) {
        nodo->setForeground(0, paleta.color(QPalette::Active, QPalette::ButtonText));
        arbol::PonerImagen(nodo, QStringLiteral("VerdeCerrado"));
    } else {
        nodo->setForeground(0, paleta.color(QPalette::Disabled, QPalette::Text));
        arbol::PonerImagen(nodo, QStringLiteral("GrisCerrado"));
        nodo->setExpanded(false);
    }
}

}  // namespace

void frmPopup::crearMenusEconomiaYAnotaciones() {
    mnuEconomia = new QMenu(QStringLiteral("Economia"), this);
    mnuEconomia->setObjectName(QStringLiteral("mnuEconomia"));
    entradaUnica(mnuEconomia, mnuNuevActiv, "mnuNuevActiv", QStringLiteral("Nueva actividad"), mnuNewActiv,
                 "mnuNewActiv", QStringLiteral("Adicionar actividad"));
    entradaUnica(mnuEconomia, mnuDelete, "mnuDelete", QStringLiteral("Eliminar"), mnuEconoDelete, "mnuEconoDelete",
                 QStringLiteral("Eliminar rubro"));
    entradaUnica(mnuEconomia, mnuAdd, "mnuAdd", QStringLiteral("Adicionar"), mnuEconoAdd, "mnuEconoAdd",
                 QStringLiteral("Adicionar rubro"));
    entradaUnica(mnuEconomia, mnuEconActivate, "mnuEconActivate", QStringLiteral("Activar Actividad"),
                 mnuEnableActivity, "mnuEnableActivity", QStringLiteral("Habilitar Actividad"));
    entradaUnica(mnuEconomia, mnuEconDeactivate, "mnuEconDeactivate", QStringLiteral("Desactivar Actividad"),
                 mnuDisableActivity, "mnuDisableActivity", QStringLiteral("Deshabilitar Actividad"));
    connect(mnuNewActiv, &QAction::triggered, this, [this] { mnuNewActiv_Click(); });
    connect(mnuEconoDelete, &QAction::triggered, this, [this] { mnuEconoDelete_Click(); });
    connect(mnuEconoAdd, &QAction::triggered, this, [this] { mnuEconoAdd_Click(); });
    connect(mnuEnableActivity, &QAction::triggered, this, [this] { mnuEnableActivity_Click(); });
    connect(mnuDisableActivity, &QAction::triggered, this, [this] { mnuDisableActivity_Click(); });

    mnuTemaAdd = new QMenu(QStringLiteral("Nuevo Tema"), this);
    mnuTemaAdd->setObjectName(QStringLiteral("mnuTemaAdd"));
    mnuTemaAdicionar = mnuTemaAdd->addAction(QStringLiteral("Adicionar Tema"));
    mnuTemaAdicionar->setObjectName(QStringLiteral("mnuTemaAdicionar"));
    mnuTemaOperaciones = new QMenu(QStringLiteral("OperacionesTema"), this);
    mnuTemaOperaciones->setObjectName(QStringLiteral("mnuTemaOperaciones"));
    mnuTemaEliminar = mnuTemaOperaciones->addAction(QStringLiteral("Eliminar Tema"));
    mnuTemaEliminar->setObjectName(QStringLiteral("mnuTemaEliminar"));
    mnuAnotacionAdicionar = mnuTemaOperaciones->addAction(QStringLiteral("Adicionar Anotación"));
    mnuAnotacionAdicionar->setObjectName(QStringLiteral("mnuAnotacionAdicionar"));
    mnuAnotDel = new QMenu(QStringLiteral("Eliminar"), this);
    mnuAnotDel->setObjectName(QStringLiteral("mnuAnotDel"));
    mnuAnotacionEliminar = mnuAnotDel->addAction(QStringLiteral("Eliminar Anotación"));
    mnuAnotacionEliminar->setObjectName(QStringLiteral("mnuAnotacionEliminar"));
    connect(mnuTemaAdicionar, &QAction::triggered, this, [this] { mnuTemaAdicionar_Click(); });
    connect(mnuTemaEliminar, &QAction::triggered, this, [this] { mnuTemaEliminar_Click(); });
    connect(mnuAnotacionAdicionar, &QAction::triggered, this, [this] { mnuAnotacionAdicionar_Click(); });
    connect(mnuAnotacionEliminar, &QAction::triggered, this, [this] { mnuAnotacionEliminar_Click(); });
}

void frmPopup::mnuNewActiv_Click() {
    QTreeWidget* tvw = arbolEconomia();
    if (!tvw) return;
    Procedimiento p(QStringLiteral("mnuNewActiv_Click"), kObjeto);
    const QString nombre = nombreEscrito(QStringLiteral("Escriba el nombre de la nueva actividad"));
    if (nombre.isEmpty()) return;

    // The column's collation compares without letter case.
    p.paso = 1;
    bool existe = true;
    if (!p.ejecutar([&] {
            existe = BaseFinca()
                         .firstRow(QStringLiteral("SELECT IDActividad FROM ListaActividades WHERE Descripcion = ?"),
                                   {nombre})
                         .has_value();
        }))
        return;
    if (existe) {
        ui::msgBox(QStringLiteral("Esa actividad ya está registrada"), ui::vbOKOnly, QStringLiteral("Error"));
        return;
    }

    p.paso = 2;
    qint64 id = 0;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            db.exec(QStringLiteral("INSERT INTO ListaActividades (Descripcion) VALUES (?)"), {nombre});
            id = db.lastInsertId();
        }))
        return;
    p.paso = 3;
    arbol::AgregarNodo(tvw, nullptr, QStringLiteral("A") + QString::number(id), nombre, QStringLiteral("VerdeCerrado"),
                       QStringLiteral("VerdeAbierto"));
}

void frmPopup::mnuEnableActivity_Click() { cambiarActividad(QStringLiteral("mnuEnableActivity_Click"), true); }

void frmPopup::mnuDisableActivity_Click() { cambiarActividad(QStringLiteral("mnuDisableActivity_Click"), false); }

void frmPopup::mnuEconoAdd_Click() {
    QTreeWidget* tvw = arbolEconomia();
    if (!tvw) return;
    QTreeWidgetItem* concepto = tvw->currentItem();
    if (!concepto) return;
    const QString clave = arbol::Clave(concepto);
    const frmParametros::ClaveEconomia c = frmParametros::LeerClave(clave);
    // Only a concept node: its key has a "D" and no item part.
    if (!c.ok || !clave.contains(QLatin1Char('D')) || clave.contains(QLatin1Char('I'))) return;
    Procedimiento p(QStringLiteral("mnuEconoAdd_Click"), kObjeto);
    const QString nombre = nombreEscrito(QStringLiteral("Escriba el nombre del nuevo item"));
    if (nombre.isEmpty()) return;

    // Siblings compare exactly: letter case counts.
    for (int i = 0; i < concepto->childCount(); ++i) {
        if (concepto->child(i)->text(0) == nombre) {
            ui::msgBox(QStringLiteral("Nombre duplicado"), ui::vbOKOnly, QStringLiteral("Error"));
            return;
        }
    }

    p.paso = 1;
    if (!p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral("INSERT INTO ListaRubros (IDActividad, IDTipo, IDConcepto, Descripcion) "
                                            "VALUES (?, ?, ?, ?)"),
                             {c.IDActividad, c.IDTipo, c.IDConcepto, nombre});
        }))
        return;
    p.paso = 2;
    arbol::AgregarNodo(tvw, concepto, clave + QStringLiteral("I") + nombre, nombre, QStringLiteral("VerdeCerrado"));
}

void frmPopup::mnuEconoDelete_Click() {
    QTreeWidget* tvw = arbolEconomia();
    if (!tvw) return;
    QTreeWidgetItem* nodo = tvw->currentItem();
    if (!nodo) return;
    const QString clave = arbol::Clave(nodo);
    const frmParametros::ClaveEconomia c = frmParametros::LeerClave(clave);
    if (!c.ok || !clave.contains(QLatin1Char('I'))) return;
    Procedimiento p(QStringLiteral("mnuEconoDelete_Click"), kObjeto);

    if (c.Rubro == QLatin1String("Vacas descarte")) {
        ui::msgBox(QStringLiteral("No se puede eliminar. Vacas descarte es un rubro obligatorio."), ui::vbOKOnly,
                   QStringLiteral("Economia"));
        return;
    }

    // The node names the item exactly, so the look-up compares the name with letter case.
    p.paso = 1;
    std::optional<corv::db::Row> fila;
    if (!p.ejecutar([&] {
            fila = BaseFinca().firstRow(
                QStringLiteral("SELECT IDRubro, GuidListaRubroEconomia FROM ListaRubros "
                               "WHERE IDActividad = ? AND IDTipo = ? AND IDConcepto = ? "
                               "AND Descripcion = ? COLLATE BINARY ORDER BY IDRubro"),
                {c.IDActividad, c.IDTipo, c.IDConcepto, c.Rubro});
        }))
        return;
    if (!fila) return;
    const qint64 idRubro = fila->value(QStringLiteral("IDRubro")).toLongLong();

    p.paso = 2;
    bool conMovimientos = true;
    if (!p.ejecutar([&] {
            conMovimientos = BaseFinca()
                                 .firstRow(QStringLiteral("SELECT IDRubro FROM Economia WHERE IDRubro = ?"), {idRubro})
                                 .has_value();
        }))
        return;
    if (conMovimientos) {
        ui::msgBox(QStringLiteral("No se puede eliminar el rubro ya que existen registros de transacciones "
                                  "asociados a este."),
                   ui::vbOKOnly, QStringLiteral("Economia"));
        return;
    }

    // The log row and the deletion go together: when the log cannot be written, the item stays.
    p.paso = 3;
    const QString guid = guidConLlaves(fila->value(QStringLiteral("GuidListaRubroEconomia")).toString());
    bool eliminado = false;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            corv::db::Transaction tr = db.transaction();
            corv::basFunciones::EscribirRegistroEliminado(db, kCodigoRubros, guid);
            db.exec(QStringLiteral("DELETE FROM ListaRubros WHERE IDRubro = ?"), {idRubro});
            tr.commit();
            eliminado = true;
        }))
        return;
    if (!eliminado) return;

    p.paso = 4;
    QTreeWidgetItem* padre = nodo->parent();
    if (padre && padre->childCount() == 1) padre->setExpanded(false);
    arbol::EliminarNodo(arbol::NodoDeClave(tvw, clave));
}
