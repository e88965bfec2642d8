// The record panel's buttons that lead out of the card: phenotype or genetic evaluation,
// pedigree, and the deletion of the animal with its whole history.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "entry/frmAnimal.h"
#include "entry/frmAnimal_p.h"
#include "herd/CAnimal.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

using namespace corv;
using namespace corv::ficha;

namespace {

// The phenotype window of each association profile; without one, the genetic evaluation.
QString ventanaFenotipo(int perfil) {
    switch (perfil) {
    case 1: return QStringLiteral("frmFenotipo");
    case 2: return QStringLiteral("frmFenotipoLM");
    case 3: return QStringLiteral("frmFenotipoBN");
    case 4: return QStringLiteral("frmFenotipoAN");
    case 5: return QStringLiteral("frmFenotipoCL");
    default: return QStringLiteral("frmGeneticaEvaluacion");
    }
}

}  // namespace

void frmAnimal::cmdDeps_Click() { MostrarListadoEpdAcc(); }

void frmAnimal::cmdEpdAcc_Click() {
    // The button is off for "(Nuevo)"; its state is not trusted.
    if (IDAnimalSeleccionado() == 0) return;
    Procedimiento p(QStringLiteral("cmdEpdAcc_Click"), kObjeto);
    p.paso = 0;
    const QString nombre = ventanaFenotipo(g_iPerfilAsociacion);
    if (!ventanas::registrada(nombre)) {
        ventanas::NoDisponible();
        return;
    }
    p.ejecutar([&] {
        if (nombre == QLatin1String("frmGeneticaEvaluacion")) {
            // It reads the card itself.
            ventanas::abrirModal(nombre);
            return;
        }
        // This one loads afresh; the others come forward with what they show.
        if (g_iPerfilAsociacion == 5) ventanas::cerrar(nombre);
        if (!ventanas::abrirCon(nombre, {g_lIDAnimalActual})) ventanas::abrir(nombre);
    });
}

void frmAnimal::cmdGenealogia_Click() {
    const qint32 id = IDAnimalSeleccionado();
    if (id == 0) return;
    Procedimiento p(QStringLiteral("cmdGenealogia_Click"), kObjeto);
    p.paso = 0;
    // The pedigree window writes its page and shows it when it has loaded; nothing waits here.
    bool abierta = false;
    p.ejecutar([&] { abierta = ventanas::abrirCon(QStringLiteral("frmGene"), {id}); });
    if (!abierta) ventanas::NoDisponible();
}

void frmAnimal::cmdEliminar_Click() {
    const qint32 id = IDAnimalSeleccionado();
    // The enabled state is not trusted: the card's lock rule and an existing, unregistered
    // animal are checked again.
    if (id == 0 || RolTecnicoLMBN(g_iRol) || !fincaAbierta()) return;
    Procedimiento p(QStringLiteral("cmdEliminar_Click"), kObjeto);
    p.paso = 0;
    bool permitido = false;
    if (!p.ejecutar([&] {
            const auto fila = base().firstRow(
                QStringLiteral("SELECT RegistradoPorAsociacion FROM Animales WHERE IDAnimal = ?"), {id});
            permitido = fila && conv::toInt(fila->value(QStringLiteral("RegistradoPorAsociacion"))) == 0;
        }))
        return;
    if (!permitido) return;
    if (ui::msgBox(QStringLiteral("Al eliminar un Animal se borra toda su información asociada y no se puede "
                                  "recuperar. Desea continuar?"),
                   ui::vbOKCancel) != ui::vbOK)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    bool borrado = false;
    if (!p.ejecutar([&] {
            CAnimal animal;
            borrado = animal.BorraAnimal(id, g_dbFinca);
        }) ||
        !borrado)
        return;
    LeeIdentificaciones();
    if (cboIdentifica_->count() > 0) {
        QSignalBlocker b(cboIdentifica_);
        cboIdentifica_->setCurrentIndex(0);
    }
    cboIdentifica_LostFocus();
}

// ---- The parents' labels -----------------------------------------------------------------------

namespace {

// The parent chosen in the list becomes the card's animal; a parent missing from the selector
// reloads the animal already selected.
void irAlPadre(frmAnimal& f, QComboBox* lista, QComboBox* selector, QWidget* pestanas) {
    if (!lista || !selector || lista->currentIndex() < 0) return;
    const qint32 id = conv::toInt(lista->currentData());
    for (int i = 0; i < selector->count(); ++i)
        if (conv::toInt(selector->itemData(i)) == id) {
            QSignalBlocker b(selector);
            selector->setCurrentIndex(i);
            break;
        }
    // Leaving the selector for the tabs already loads; otherwise the leave runs here.
    QWidget* antes = QApplication::focusWidget();
    pestanas->setFocus();
    const bool cargado = antes && (antes == selector || selector->isAncestorOf(antes)) &&
                         QApplication::focusWidget() == pestanas;
    if (!cargado) f.cboIdentifica_LostFocus();
}

}  // namespace

void frmAnimal::lblMadre_Click() { irAlPadre(*this, cboMadre, cboIdentifica_, tabHistoria); }
void frmAnimal::lblPadre_DblClick() { irAlPadre(*this, cboPadre, cboIdentifica_, tabHistoria); }
