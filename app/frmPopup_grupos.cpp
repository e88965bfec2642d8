// "Grupos" menus, popped by the groups window over its three lists; itmX is the clicked
// item (the selected group for the group list).
#include <QDateEdit>
#include <QListWidget>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_formularios.h"
#include "app/frmPopup.h"
#include "herd/CGrupoAnimal.h"
#include "herd/CListaGrupo.h"
#include "herd/frmGrupos.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;

namespace {

const QString kObjeto = QStringLiteral("frmPopup");

QString entreComillas(const QString& texto) { return QStringLiteral("\"") + texto + QStringLiteral("\""); }

}  // namespace

void frmPopup::mnuNuevoGrupo_Click() {
    frmGrupos* grupos = frmGrupos::cargado();
    if (!grupos || !corv::fincaAbierta()) return;
    const auto nombre = corv::ui::inputBox(QStringLiteral("Introduzca el nombre del grupo"));
    if (!nombre || nombre->isEmpty()) return;
    Procedimiento p(QStringLiteral("mnuNuevoGrupo_Click"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] {
            corv::g_dbFinca->exec(QStringLiteral("INSERT INTO ListaGrupo (Descripcion) VALUES (?)"), {*nombre});
        }))
        return;
    itmX = nullptr;  // the reload replaces the items
    grupos->CargarGrupos();
    // The new group has the highest number.
    QListWidgetItem* nuevo = nullptr;
    qint32 mayor = 0;
    for (int i = 0; i < grupos->lvwGrupo->count(); ++i) {
        QListWidgetItem* it = grupos->lvwGrupo->item(i);
        const qint32 n = frmGrupos::NumeroDeClave(frmGrupos::Clave(it));
        if (!nuevo || n > mayor) {
            nuevo = it;
            mayor = n;
        }
    }
    if (nuevo) {
        grupos->lvwGrupo->setCurrentItem(nuevo);
        grupos->resaltarGrupo(nuevo);
    }
    grupos->CargarAnimalesGrupo();
}

void frmPopup::mnuVaciarGrupo_Click() {
    namespace ui = corv::ui;
    frmGrupos* grupos = frmGrupos::cargado();
    if (!grupos || !itmX) return;
    const QString nombre = itmX->text();
    if (ui::msgBox(QStringLiteral("¿Está seguro que desea vaciar el grupo ") + entreComillas(nombre) +
                       QStringLiteral("?"),
                   ui::vbYesNo) != ui::vbYes)
        return;
    const qint32 id = frmGrupos::NumeroDeClave(frmGrupos::Clave(itmX));
    if (!corv::CGrupoAnimal().EliminarAnimalesGrupo(id)) return;
    grupos->CargarAnimalesGrupo();
    ui::msgBox(QStringLiteral("Grupo ") + entreComillas(nombre) + QStringLiteral(" vaciado satisfactoriamente."));
}

void frmPopup::mnuEliminarGrupo_Click() {
    namespace ui = corv::ui;
    frmGrupos* grupos = frmGrupos::cargado();
    if (!grupos || !itmX) return;
    const QString nombre = itmX->text();
    if (nombre == QStringLiteral("Temporal")) {
        ui::msgBox(QStringLiteral("El grupo \"Temporal\" no se puede eliminar"));
        return;
    }
    if (ui::msgBox(QStringLiteral("¿Está seguro que desea eliminar el grupo ") + entreComillas(nombre) +
                       QStringLiteral("?"),
                   ui::vbYesNo) != ui::vbYes)
        return;
    const qint32 id = frmGrupos::NumeroDeClave(frmGrupos::Clave(itmX));
    if (!corv::CListaGrupo().EliminarGrupo(id)) return;
    itmX = nullptr;
    grupos->CargarGrupos();
    grupos->CargarAnimalesGrupo();
    ui::msgBox(QStringLiteral("Grupo ") + entreComillas(nombre) + QStringLiteral(" eliminado satisfactoriamente."));
}

void frmPopup::mnuGruposFichaAnimal_Click() {
    if (!itmX) return;
    // An animal or a membership; a group of the middle list (its groups-of-an-animal mode)
    // names no animal.
    const QString clave = frmGrupos::Clave(itmX);
    if (clave.size() < 11) return;
    corv::basFunciones::CargarFichaAnimal(QString::number(frmGrupos::AnimalDeClave(clave)), frmGrupos::cargado());
}

void frmPopup::mnuGruposAnimalFichaAnimal_Click() { mnuGruposFichaAnimal_Click(); }

void frmPopup::mnuAnimalSacarGrupo_Click() {
    frmGrupos* grupos = frmGrupos::cargado();
    if (!grupos || !itmX || !frmGrupos::EsClaveMiembro(frmGrupos::Clave(itmX))) return;
    const QVariant salida = itmX->data(frmGrupos::kRolEtiqueta);
    if (!salida.isNull() && !salida.toString().isEmpty()) {
        const QDate fecha = salida.typeId() == QMetaType::QDate
                                ? salida.toDate()
                                : corv::conv::fromIso(salida.toString()).value_or(QDate());
        corv::ui::msgBox(QStringLiteral("Esta acción no puede realizarse ya que el animal salió del grupo el día ") +
                         (fecha.isValid() ? corv::conv::isoDate(fecha) : salida.toString()));
        return;
    }
    const QString clave = frmGrupos::Clave(itmX);
    const qint32 animal = frmGrupos::AnimalDeClave(clave);
    const qint32 grupo = frmGrupos::GrupoDeClave(clave);
    corv::g_lIDAnimalActual = animal;
    Procedimiento p(QStringLiteral("mnuAnimalSacarGrupo_Click"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] { corv::CGrupoAnimal::Sacar(*corv::g_dbFinca, animal, grupo, grupos->dtpFecha->date()); }))
        return;
    itmX = nullptr;
    grupos->CargarAnimalesGrupo();
}

void frmPopup::mnuAnimaBorrarGrupo_Click() {
    frmGrupos* grupos = frmGrupos::cargado();
    if (!grupos || !itmX || !frmGrupos::EsClaveMiembro(frmGrupos::Clave(itmX))) return;
    const QString clave = frmGrupos::Clave(itmX);
    const qint32 animal = frmGrupos::AnimalDeClave(clave);
    const qint32 grupo = frmGrupos::GrupoDeClave(clave);
    corv::g_lIDAnimalActual = animal;
    Procedimiento p(QStringLiteral("mnuAnimaBorrarGrupo_Click"), kObjeto);
    // The log rows and the deletion go together: no log, no deletion.
    p.paso = 1;
    if (!p.ejecutar([&] { corv::CGrupoAnimal::BorrarAbierta(*corv::g_dbFinca, animal, grupo); }))
        return;
    itmX = nullptr;
    grupos->CargarAnimalesGrupo();
}
