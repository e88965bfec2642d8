#include "herd/health/frmFechas.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_formularios.h"
#include "platform/core/conv.h"

namespace {

const QString kObjeto = QStringLiteral("frmFechas");

QDateEdit* fecha(QWidget* padre, const char* nombre) {
    auto* d = new QDateEdit(padre);
    d->setObjectName(QString::fromLatin1(nombre));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

QLineEdit* texto(QWidget* padre, const char* nombre) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    return t;
}

QGroupBox* marco(QWidget* padre, const QString& titulo, const QList<QPair<QString, QWidget*>>& filas) {
    auto* g = new QGroupBox(titulo, padre);
    auto* rejilla = new QGridLayout(g);
    for (int i = 0; i < filas.size(); ++i) {
        rejilla->addWidget(new QLabel(filas.at(i).first, g), i, 0);
        filas.at(i).second->setParent(g);
        rejilla->addWidget(filas.at(i).second, i, 1);
    }
    return g;
}

// The date moved by the days of the box, or today when the box is empty. Fractions of a
// day fall back to the day they start in.
QDate mover(const QDate& base, const QLineEdit* dias, int signo) {
    const QString t = dias->text().trimmed();
    if (t.isEmpty()) return QDate::currentDate();
    return base.addDays(static_cast<qint64>(std::floor(signo * corv::conv::toDouble(t))));
}

}  // namespace

frmFechas::frmFechas(QWidget* parent) : QWidget(parent) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Calculadora de Fechas"));
    dpFecha = fecha(this, "dpFecha");
    txtRestar = texto(this, "txtRestar");
    txtSumar = texto(this, "txtSumar");
    dpFechaAnt = fecha(this, "dpFechaAnt");
    dpFechaPos = fecha(this, "dpFechaPos");
    dpFechaInicial = fecha(this, "dpFechaInicial");
    dpFechaFinal = fecha(this, "dpFechaFinal");
    txtDias = texto(this, "txtDias");
    dpFechaServ = fecha(this, "dpFechaServ");
    txtDiasGest = texto(this, "txtDiasGest");
    dpPartoEsp = fecha(this, "dpPartoEsp");
    dpPartoEsp2 = fecha(this, "dpPartoEsp2");
    txtDiasGest2 = texto(this, "txtDiasGest2");
    dpFechaServ2 = fecha(this, "dpFechaServ2");
    cmdCalcular = new QPushButton(QStringLiteral("&Calcular"), this);
    cmdCalcular->setObjectName(QStringLiteral("cmdCalcular"));

    auto* caja = new QVBoxLayout(this);
    caja->addWidget(marco(this, QStringLiteral("Restar y Sumar a Fechas"),
                          {{QStringLiteral("Fecha"), dpFecha},
                           {QStringLiteral("Restar"), txtRestar},
                           {QStringLiteral("Sumar"), txtSumar},
                           {QStringLiteral("Fecha Anterior"), dpFechaAnt},
                           {QStringLiteral("Fecha Posterior"), dpFechaPos}}));
    caja->addWidget(marco(this, QStringLiteral("Diferencia entre Fechas"),
                          {{QStringLiteral("Fecha Inicial"), dpFechaInicial},
                           {QStringLiteral("Fecha Final"), dpFechaFinal},
                           {QStringLiteral("Días"), txtDias}}));
    caja->addWidget(marco(this, QStringLiteral("Cálculo de Parto"),
                          {{QStringLiteral("Fecha Servicio"), dpFechaServ},
                           {QStringLiteral("Días de Gestación"), txtDiasGest},
                           {QStringLiteral("Parto Esperado"), dpPartoEsp}}));
    caja->addWidget(marco(this, QStringLiteral("Cálculo de Servicio"),
                          {{QStringLiteral("Fecha de Parto"), dpPartoEsp2},
                           {QStringLiteral("Días de Gestación"), txtDiasGest2},
                           {QStringLiteral("Cálculo Servicio"), dpFechaServ2}}));
    caja->addWidget(cmdCalcular, 0, Qt::AlignRight);

    for (QLineEdit* t : {txtRestar, txtSumar, txtDias, txtDiasGest, txtDiasGest2}) t->installEventFilter(this);
    connect(cmdCalcular, &QPushButton::clicked, this, [this] { cmdCalcular_Click(); });
    Form_Load();
}

frmFechas* frmFechas::Mostrar() {
    if (!corv::fincaAbierta()) return nullptr;
    if (auto* cargada = qobject_cast<frmFechas*>(corv::basFunciones::formularioCargado(kObjeto))) {
        corv::basFunciones::mostrarFormulario(cargada);
        return cargada;
    }
    auto* v = new frmFechas;
    corv::basFunciones::mostrarFormulario(v);
    return v;
}

bool frmFechas::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == txtRestar) txtRestar_LostFocus();
        else if (objeto == txtSumar) txtSumar_LostFocus();
        else if (objeto == txtDias) txtDias_LostFocus();
        else if (objeto == txtDiasGest) txtDiasGest_LostFocus();
        else if (objeto == txtDiasGest2) txtDiasGest2_LostFocus();
    }
    return QWidget::eventFilter(objeto, evento);
}

void frmFechas::Form_Load() {
    corv::Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 0;
    QString dias = QStringLiteral("280");
    p.ejecutar([&] {
        const auto fila = corv::BaseFinca().firstRow(
            QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'"));
        if (fila) dias = fila->value(QStringLiteral("Valor")).toString();
    });
    txtDiasGest->setText(dias);
    txtDiasGest2->setText(dias);
    const QDate hoy = QDate::currentDate();
    for (QDateEdit* d : {dpFecha, dpFechaAnt, dpFechaPos, dpFechaInicial, dpFechaFinal, dpFechaServ, dpPartoEsp,
                         dpPartoEsp2, dpFechaServ2})
        d->setDate(hoy);
}

void frmFechas::cmdCalcular_Click() {
    corv::Procedimiento p(QStringLiteral("cmdCalcular_Click"), kObjeto);
    p.paso = 0;
    p.ejecutar([&] {
        dpFechaAnt->setDate(mover(dpFecha->date(), txtRestar, -1));
        dpFechaPos->setDate(mover(dpFecha->date(), txtSumar, 1));
        txtDias->setText(QString::number(std::abs(dpFechaInicial->date().daysTo(dpFechaFinal->date()))));
        dpPartoEsp->setDate(mover(dpFechaServ->date(), txtDiasGest, 1));
        dpFechaServ2->setDate(mover(dpPartoEsp2->date(), txtDiasGest2, -1));
    });
}

namespace {
void vaciarSiNoEsNumero(QLineEdit* t) {
    if (!corv::conv::isNumeric(t->text())) t->clear();
}
}  // namespace

void frmFechas::txtRestar_LostFocus() { vaciarSiNoEsNumero(txtRestar); }
void frmFechas::txtSumar_LostFocus() { vaciarSiNoEsNumero(txtSumar); }
void frmFechas::txtDias_LostFocus() { vaciarSiNoEsNumero(txtDias); }
void frmFechas::txtDiasGest_LostFocus() { vaciarSiNoEsNumero(txtDiasGest); }
void frmFechas::txtDiasGest2_LostFocus() { vaciarSiNoEsNumero(txtDiasGest2); }
