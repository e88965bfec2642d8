#include "listings/frmPeriodoProyContab.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "listings/basListados.h"
#include "platform/ui/prompter.h"

frmPeriodoProyContab::frmPeriodoProyContab(QWidget* parent) : frmPeriodoProyeccion(parent) {
    setObjectName(QStringLiteral("frmPeriodoProyContab"));
    ConfigurarForm();
}

void frmPeriodoProyContab::ConfigurarForm() {
    corv::Procedimiento p(QStringLiteral("ConfigurarForm"), QStringLiteral("frmPeriodoProyContab"));
    p.paso = 1;
    p.ejecutar([&] {
        for (QWidget* w : {static_cast<QWidget*>(lblPrimera), static_cast<QWidget*>(Fecha1),
                           static_cast<QWidget*>(lblSegunda), static_cast<QWidget*>(Fecha2)})
            w->setVisible(false);
        for (QWidget* w : {static_cast<QWidget*>(cmdIntervalo), static_cast<QWidget*>(chkFiltro),
                           static_cast<QWidget*>(lblTercera), static_cast<QWidget*>(Fecha3)})
            w->setVisible(true);
        const QDate hoy = QDate::currentDate();
        Fecha1->setDate(hoy);
        Fecha2->setDate(hoy.addMonths(1));
        Fecha3->setDate(hoy);
    });
}

void frmPeriodoProyContab::cmdAceptar_Click() {
    corv::Procedimiento p(QStringLiteral("cmdAceptar_Click"), QStringLiteral("frmPeriodoProyContab"));
    const bool intervalo = !Fecha1->isHidden() && !Fecha2->isHidden();
    if (intervalo && (!Fecha1->date().isValid() || !Fecha2->date().isValid())) {
        corv::ui::msgBox(QStringLiteral("Ingrese fechas válidas para los\nlímites del intervalo de proyección"),
                         corv::ui::vbCritical, QStringLiteral("Fechas Inconsistentes"));
        return;
    }
    QDate proyeccion, inicial, final_;
    if (intervalo) {
        inicial = Fecha1->date();
        final_ = Fecha2->date();
        proyeccion = final_;
    } else {
        const QDate d = Fecha3->date();
        proyeccion = QDate(d.year(), d.month(), 1).addMonths(1);
        inicial = QDate(1950, 1, 1);
        final_ = proyeccion;
    }
    p.paso = 1;
    if (!p.ejecutar([&] {
            corv::BaseFinca().exec(QStringLiteral("UPDATE FechasListados SET Proyeccion = ?, Inicial = ?, Final = ? "
                                                  "WHERE rowid = (SELECT min(rowid) FROM FechasListados)"),
                                   {proyeccion, inicial, final_});
        }))
        return;
    corv::bVerFiltro = chkFiltro->isChecked();
    if (!corv::bVerFiltro) corv::sTituloFiltro.clear();
    corv::bIdentificacionAlterna = chkIdentAlterna->isChecked();
    corv::bListadoExcel = chkExcel->isChecked();
    corv::bListadoCancelado = false;
    accept();
}
