// The record tab's field handlers and the calving panel.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <cmath>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "comun/basDatos_animales.h"
#include "entry/frmAnimal.h"
#include "entry/frmAnimal_p.h"
#include "herd/events/CParto.h"
#include "platform/ui/cajafecha.h"
#include "platform/ui/prompter.h"

using namespace corv;
using namespace corv::ficha;

namespace {
const QString kNoSalida = QStringLiteral("No puede registrar la salida del animal sin haberlo creado.");
}

void frmAnimal::MarcarModificado() {
    if (!cargando_) g_bFichaModificada = true;
}

void frmAnimal::txtNumero_Change() {
    g_bNumeroModificado = true;
    fraSexo->setEnabled(NumeroDeTexto(txtNumero->text()) > 0);
}

void frmAnimal::txtNumero_LostFocus() {
    const QString t = txtNumero->text().trimmed();
    if (t.isEmpty() || !conv::isNumeric(t) || conv::val(t) == 0) {
        ui::msgBox(QStringLiteral("Debe asignar un número para continuar."), ui::vbInformation);
        txtNumero->clear();
    }
}

void frmAnimal::dtpNacimiento_Change() {
    if (cargando_) return;
    g_bFichaModificada = true;
    m_bFechaNacimientoModificada = true;
    CargarFechaIngreso();
}

void frmAnimal::dtpNacimiento_GotFocus() { m_dFechaNacimientoAnterior = dtpNacimiento->date(); }

void frmAnimal::dtpNacimiento_LostFocus() {
    // Calendar months between the birth date and today, the day of the month aside.
    const QDate hoy = QDate::currentDate(), n = dtpNacimiento->date();
    const int meses = (hoy.year() * 12 + hoy.month()) - (n.year() * 12 + n.month());
    const int annos = int(std::floor(meses / 12.0));
    txtEdadAnnos->setText(QString::number(annos));
    txtEdadMeses->setText(QString::number(meses - 12 * annos));
    m_bFechaNacimientoModificada = true;
}

void frmAnimal::CargarFechaIngreso() {
    if (cboMotivoIngreso->currentIndex() >= 0 && cboMotivoIngreso->currentData().toInt() == 1) {
        QSignalBlocker b(dtpIngresoGranja);
        dtpIngresoGranja->setDate(dtpNacimiento->date());
    }
}

void frmAnimal::cboMotivoIngreso_LostFocus() { CargarFechaIngreso(); }

void frmAnimal::txtFechaDestete_LostFocus() {
    const QString t = txtFechaDestete->text();
    if (t.trimmed().isEmpty()) return;
    const auto d = FechaDeTexto(t);
    if (!d) {
        ui::msgBox(QStringLiteral("Debe capturar una fecha válida."), ui::vbInformation);
        txtFechaDestete->clear();
        return;
    }
    if (*d < dtpNacimiento->date()) {
        ui::msgBox(QStringLiteral("La fecha de destete no puede ser menor a la fecha del nacimiento."), ui::vbInformation);
        txtFechaDestete->clear();
        return;
    }
    txtFechaDestete->setText(TextoFecha(*d));
}

void frmAnimal::txtFechaSalida_LostFocus() {
    const QString t = txtFechaSalida->text();
    if (!t.isEmpty() && IDAnimalSeleccionado() == 0) {
        ui::msgBox(kNoSalida, ui::vbOKOnly);
        txtFechaSalida->clear();
        return;
    }
    if (t.trimmed().isEmpty()) {
        QSignalBlocker b(cboMotivoSalida);
        cboMotivoSalida->setCurrentIndex(cboMotivoSalida->count() > 0 ? 0 : -1);
        return;
    }
    const auto d = FechaDeTexto(t);
    if (!d) {
        ui::msgBox(QStringLiteral("Debe ser fecha."), ui::vbInformation);
        txtFechaSalida->clear();
        return;
    }
    if (*d < dtpIngresoGranja->date()) {
        ui::msgBox(QStringLiteral("La fecha de salida no puede ser menor a la de ingreso a la finca."), ui::vbInformation);
        txtFechaSalida->clear();
        return;
    }
    const QString nuevo = TextoFecha(*d);
    // A typed exit date marks the record edited.
    if (IsoDeTexto(nuevo) != conv::isoDate(m_vFechaSalidaAnterior)) g_bFichaModificada = true;
    txtFechaSalida->setText(nuevo);
}

void frmAnimal::cboMotivoSalida_LostFocus() {
    const int i = cboMotivoSalida->currentIndex();
    const qint32 id = i < 0 ? 0 : cboMotivoSalida->currentData().toInt();
    if (id > 0 && IDAnimalSeleccionado() == 0) {
        ui::msgBox(kNoSalida, ui::vbOKOnly);
        QSignalBlocker b(cboMotivoSalida);
        cboMotivoSalida->setCurrentIndex(0);
        return;
    }
    if (id > 0) {
        // Today only where no exit date is typed or stored.
        if (txtFechaSalida->text().trimmed().isEmpty())
            txtFechaSalida->setText(TextoFecha(QDate::currentDate()));
    } else {
        txtFechaSalida->clear();
    }
}

void frmAnimal::txtNumeroParto_Change() {
    MarcarModificado();
    if (txtNumeroParto->text().isEmpty()) txtNumeroParto->setText(QStringLiteral("0"));
    const QString t = txtNumeroParto->text().trimmed();
    if (!conv::isNumeric(t)) {
        dtFechaParto->hide();
        return;
    }
    const double n = conv::val(t);
    if (n == 0) {
        dtFechaParto->hide();
        return;
    }
    dtFechaParto->show();
    {
        QSignalBlocker b(dtFechaParto);
        dtFechaParto->setDate(QDate::currentDate());
    }
    if (n > 0 && fincaAbierta()) {
        Procedimiento p(QStringLiteral("txtNumeroParto_Change"), kObjeto);
        p.paso = 1;
        p.ejecutar([&] {
            const QVariant fecha =
                base().scalar(QStringLiteral("SELECT Fecha FROM Partos WHERE IDParto = ? AND IDAnimal = ?"),
                              {qint32(conv::roundHalfEven(n)), numeroFicha()});
            const QDate d = conv::dateFromDb(fecha, false);
            if (d.isValid()) {
                QSignalBlocker b(dtFechaParto);
                dtFechaParto->setDate(d);
            }
        });
    }
}

void frmAnimal::dtFechaParto_LostFocus() { g_bFechaPartoModificada = true; }

void frmAnimal::chkCastrado_Click() {
    MarcarModificado();
    if (chkCastrado->isChecked()) {
        dtFechaCastrado->show();
        QSignalBlocker b(dtFechaCastrado);
        dtFechaCastrado->setDate(QDate::currentDate());
    } else {
        dtFechaCastrado->hide();
    }
}

void frmAnimal::chkEmbrion_Click() {
    MarcarModificado();
    if (chkEmbrion->isChecked()) {
        fraTransferencia->show();
        QSignalBlocker b(cboMadreReceptora);
        cboMadreReceptora->setCurrentIndex(cboMadreReceptora->count() > 0 ? 0 : -1);
    } else {
        fraTransferencia->hide();
    }
}

void frmAnimal::chkPajilla_Click() {
    MarcarModificado();
    if (chkPajilla->isChecked()) {
        chkPresente->setChecked(false);
        chkPresente->setEnabled(false);
        frmEdad->hide();
        chkReprod->setChecked(true);
        MarcarModificado();
        optSex[1]->setChecked(true);
        optSex_Click(1);
    } else {
        chkPresente->setChecked(true);
        chkPresente->setEnabled(true);
        MarcarModificado();
        frmEdad->show();
    }
}

// ---- The calving panel -------------------------------------------------------------------------

void frmAnimal::CargarComboCriaParto(const QString& nombre, qint32 idCria, const QString& nombre2, qint32 idCria2) {
    QSignalBlocker b(cboCriaParto);
    cboCriaParto->clear();
    cboCriaParto->show();
    cboCriaParto->addItem(nombre, idCria);
    cboCriaParto->addItem(nombre2, idCria2);
}

void frmAnimal::txtCriaParto_DblClick() {
    if (txtCriaParto->text().isEmpty()) return;
    if (ui::msgBox(QStringLiteral("¿Desea quitar esta cría de este parto?"), ui::vbYesNo) != ui::vbYes) return;
    Procedimiento p(QStringLiteral("txtCriaParto_DblClick"), kObjeto);
    p.paso = 1;
    const auto d = FechaDeTexto(txtFechaParto->text());
    if (!d) return;
    CParto parto;
    parto.Init(IDAnimalSeleccionado(), conv::isoDate(*d));
    parto.IdCria1 = 0;
    parto.GuardarDirecto();
    const QString clave = ClaveSeleccionada();
    CargarDatosParto(clave.mid(5, 2).toInt());
}
