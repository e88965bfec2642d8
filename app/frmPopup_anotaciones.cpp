// The notes tree's menus: add and delete topics and notes. Every deleted row gets its
// deletion-log row in the same transaction as its deletion.
#include <QTreeWidget>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_registros.h"
#include "app/frmListaTemas.h"
#include "app/frmPopup.h"
#include "app/nodosArbol.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
using corv::basFunciones::BaseFinca;
namespace ui = corv::ui;
namespace arbol = corv::arbol;

namespace {

const QString kObjeto = QStringLiteral("frmPopup");
constexpr qint32 kCodigoAnotacion = 15;
constexpr qint32 kCodigoTemas = 129;
const QString kYaRegistrado = QStringLiteral("El nombre digitado ya está registrado");

QTreeWidget* arbolTemas() {
    frmListaTemas* f = frmListaTemas::Cargado();
    return f ? f->trvListaTemas : nullptr;
}

// The id after the key's letter, when the selected node is of that kind; 0 otherwise.
qint32 idDelSeleccionado(QTreeWidget* tvw, QChar letra, QString* clave = nullptr) {
    QTreeWidgetItem* nodo = tvw ? tvw->currentItem() : nullptr;
    const QString k = arbol::Clave(nodo);
    if (!k.startsWith(letra)) return 0;
    bool ok = false;
    const qint32 id = k.mid(1).toInt(&ok);
    if (!ok || id <= 0) return 0;
    if (clave) *clave = k;
    return id;
}

QString nombreEscrito(const QString& pregunta) {
    const auto r = ui::inputBox(pregunta, QStringLiteral("Adicionar"), QString());
    return r ? *r : QString();
}

}  // namespace

void frmPopup::mnuTemaAdicionar_Click() {
    QTreeWidget* tvw = arbolTemas();
    if (!tvw) return;
    Procedimiento p(QStringLiteral("mnuTemaAdicionar_Click"), kObjeto);
    const QString nombre = nombreEscrito(QStringLiteral("Escriba el nombre del nuevo tema."));
    if (nombre.isEmpty()) return;

    // The column's collation compares without letter case.
    p.paso = 1;
    bool existe = true;
    if (!p.ejecutar([&] {
            existe = BaseFinca()
                         .firstRow(QStringLiteral("SELECT IDListaTemas FROM ListaTemas WHERE Descripcion = ?"), {nombre})
                         .has_value();
        }))
        return;
    if (existe) {
        ui::msgBox(kYaRegistrado, ui::vbOKOnly, QStringLiteral("Error"));
        return;
    }

    p.paso = 2;
    qint64 id = 0;
    QString guardado;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            db.exec(QStringLiteral("INSERT INTO ListaTemas (Descripcion) VALUES (?)"), {nombre});
            id = db.lastInsertId();
            guardado = db.scalar(QStringLiteral("SELECT Descripcion FROM ListaTemas WHERE IDListaTemas = ?"), {id})
                           .toString();
        }))
        return;
    p.paso = 3;
    frmListaTemas::AgregarNodoTema(tvw, id, guardado);
}

void frmPopup::mnuTemaEliminar_Click() {
    QTreeWidget* tvw = arbolTemas();
    QString clave;
    const qint32 id = idDelSeleccionado(tvw, QLatin1Char('T'), &clave);
    if (!id) return;
    Procedimiento p(QStringLiteral("mnuTemaEliminar_Click"), kObjeto);
    if (ui::msgBox(QStringLiteral("Todas las anotaciones asociadas al tema se eliminarán. Está seguro de que desea "
                                  "eliminar el tema?"),
                   ui::vbOKCancel) != ui::vbOK)
        return;

    // The topic's notes and the topic go with their log rows, or nothing goes.
    p.paso = 1;
    bool eliminado = false;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            corv::db::Transaction tr = db.transaction();
            corv::basFunciones::EliminarRegistrando(db, kCodigoAnotacion, "GuidAnotacion", "IDListaTemas = ?", {id});
            corv::basFunciones::EliminarRegistrando(db, kCodigoTemas, "GuidTema", "IDListaTemas = ?", {id});
            tr.commit();
            eliminado = true;
        }))
        return;
    if (!eliminado) return;
    p.paso = 2;
    arbol::EliminarNodo(arbol::NodoDeClave(tvw, clave));
}

void frmPopup::mnuAnotacionAdicionar_Click() {
    QTreeWidget* tvw = arbolTemas();
    const qint32 tema = idDelSeleccionado(tvw, QLatin1Char('T'));
    if (!tema) return;
    Procedimiento p(QStringLiteral("mnuAnotacionAdicionar_Click"), kObjeto);
    const QString nombre = nombreEscrito(QStringLiteral("Escriba el nombre de la nueva anotación."));
    if (nombre.isEmpty()) return;

    p.paso = 1;
    bool existe = true;
    if (!p.ejecutar([&] {
            existe = BaseFinca()
                         .firstRow(QStringLiteral("SELECT IDAnotacion FROM Anotacion "
                                                  "WHERE Descripcion = ? AND IDListaTemas = ?"),
                                   {nombre, tema})
                         .has_value();
        }))
        return;
    if (existe) {
        ui::msgBox(kYaRegistrado, ui::vbOKOnly, QStringLiteral("Error"));
        return;
    }

    p.paso = 2;
    qint64 id = 0;
    QString guardado;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            db.exec(QStringLiteral("INSERT INTO Anotacion (IDListaTemas, Descripcion) VALUES (?, ?)"), {tema, nombre});
            id = db.lastInsertId();
            guardado = db.scalar(QStringLiteral("SELECT Descripcion FROM Anotacion WHERE IDAnotacion = ?"), {id})
                           .toString();
        }))
        return;
    p.paso = 3;
    if (QTreeWidgetItem* padre = arbol::NodoDeClave(tvw, QStringLiteral("T") + QString::number(tema)))
        frmListaTemas::AgregarNodoAnotacion(tvw, padre, id, guardado);
}

void frmPopup::mnuAnotacionEliminar_Click() {
    QTreeWidget* tvw = arbolTemas();
    QString clave;
    const qint32 id = idDelSeleccionado(tvw, QLatin1Char('A'), &clave);
    if (!id) return;
    Procedimiento p(QStringLiteral("mnuAnotacionEliminar_Click"), kObjeto);
    if (ui::msgBox(QStringLiteral("Está seguro de que desea eliminar la anotación?"), ui::vbOKCancel) != ui::vbOK)
        return;

    p.paso = 1;
    bool eliminado = false;
    if (!p.ejecutar([&] {
            corv::basFunciones::EliminarRegistrando(BaseFinca(), kCodigoAnotacion, "GuidAnotacion",
                                                    "IDAnotacion = ?", {id});
            eliminado = true;
        }))
        return;
    if (!eliminado) return;
    p.paso = 2;
    arbol::EliminarNodo(arbol::NodoDeClave(tvw, clave));
}
