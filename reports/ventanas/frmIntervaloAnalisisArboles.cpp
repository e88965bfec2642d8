#include "reports/ventanas/frmIntervaloAnalisisArboles.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/ParametrosInforme.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

namespace corv {
namespace {
const QString kObjeto = QStringLiteral("frmIntervaloAnalisisArboles");

QDateEdit* fecha(const char* nombre, const QDate& d) {
    auto* e = new QDateEdit(d);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return e;
}
}  // namespace

frmIntervaloAnalisisArboles::frmIntervaloAnalisisArboles(QWidget* parent) : QDialog(parent) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Intervalo de Análisis"));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    Fecha1 = fecha("Fecha1", QDate::currentDate().addDays(-365));
    Fecha2 = fecha("Fecha2", QDate::currentDate());
    g->addWidget(new QLabel(QStringLiteral("Inicio del intervalo:")), 0, 0);
    g->addWidget(Fecha1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Fín del intervalo:")), 1, 0);
    g->addWidget(Fecha2, 1, 1);
    raiz->addLayout(g);
    chkFiltro = new QCheckBox(QStringLiteral("&Ver Filtro"));
    chkFiltro->setObjectName(QStringLiteral("chkFiltro"));
    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"));
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(chkFiltro);
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    raiz->addLayout(botones);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

void frmIntervaloAnalisisArboles::cmdAceptar_Click() {
    if (!Fecha1->date().isValid() || !Fecha2->date().isValid()) {
        ui::msgBox(QStringLiteral("Ingrese fechas válidas para los\nlímites del intervalo de analisis"), ui::vbCritical,
                   QStringLiteral("Fechas Inconsistentes"));
        return;
    }
    Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            db::Transaction t(db);
            if (db.scalar(QStringLiteral("SELECT count(*) FROM FechasListados")).toInt() == 0)
                db.exec(QStringLiteral("INSERT INTO FechasListados (Inicial, Final) VALUES (?, ?)"),
                        {conv::dateToDb(Fecha1->date()), conv::dateToDb(Fecha2->date())});
            else
                db.exec(QStringLiteral("UPDATE FechasListados SET Inicial = ?, Final = ?"),
                        {conv::dateToDb(Fecha1->date()), conv::dateToDb(Fecha2->date())});
            t.commit();
        }))
        return;
    auto& par = g_parametrosInforme;
    par.g_sIntervaloInforme = QStringLiteral("d");
    par.g_iPeriodicidadInforme = 0;
    par.g_iNumeroColumnasInforme = 0;
    par.g_dFechaFinalInforme = Fecha2->date();
    bResponse = true;
    hide();
}

void frmIntervaloAnalisisArboles::cmdCancelar_Click() {
    bResponse = false;
    hide();
}

void frmIntervaloAnalisisArboles::reject() {
    bResponse = false;
    QDialog::reject();
}

}  // namespace corv
