#include "listings/frmPeriodoProyeccion.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "listings/basListados.h"
#include "platform/ui/cajafecha.h"
#include "platform/ui/prompter.h"

namespace {

const QString kObjeto = QStringLiteral("frmPeriodoProyeccion");

bool enRangos(int n, std::initializer_list<std::pair<int, int>> rangos) {
    for (const auto& [a, b] : rangos)
        if (n >= a && n <= b) return true;
    return false;
}

bool esProyeccion(int n) {
    return enRangos(n, {{1, 5}, {8, 10}, {12, 13}, {15, 15}, {17, 19}, {27, 27}, {30, 30}, {33, 35}, {38, 38},
                        {43, 43}, {49, 51}, {53, 61}, {66, 66}, {69, 69}, {74, 74}, {76, 76}, {80, 80}, {82, 82},
                        {84, 90}, {101, 101}});
}

bool esIntervalo(int n) {
    return enRangos(n, {{6, 7}, {11, 11}, {14, 14}, {16, 16}, {20, 26}, {28, 29}, {31, 32}, {36, 37}, {39, 42},
                        {46, 47}, {63, 63}, {65, 65}, {67, 68}, {70, 73}, {75, 75}, {77, 77}, {81, 81}, {83, 83},
                        {93, 98}, {102, 103}, {109, 109}, {111, 111}});
}

QDateEdit* selector(QWidget* parent, const char* nombre) {
    auto* d = new corv::ui::CajaFecha(parent);
    d->setObjectName(QLatin1String(nombre));
    d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumDate(QDate(1900, 1, 1));
    return d;
}

QLabel* etiqueta(QWidget* parent, const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, parent);
    l->setObjectName(QLatin1String(nombre));
    return l;
}

}  // namespace

frmPeriodoProyeccion::frmPeriodoProyeccion(QWidget* parent) : QDialog(parent) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Período de proyección"));
    setModal(true);

    lblExplica = etiqueta(this, "lblExplica", QStringLiteral("Intervalo o fecha de proyección:"));
    Label1 = etiqueta(this, "Label1",
                      QStringLiteral("Todos los datos de un listado se calculan teniendo en cuenta  el  intervalo o "
                                     "fecha de proyección."));
    Label1->setWordWrap(true);
    lblPrimera = etiqueta(this, "lblPrimera", QStringLiteral("Inicio del intervalo:"));
    Fecha1 = selector(this, "Fecha1");
    lblSegunda = etiqueta(this, "lblSegunda", QStringLiteral("Fín del intervalo:"));
    Fecha2 = selector(this, "Fecha2");
    lblTercera = etiqueta(this, "lblTercera", QStringLiteral("Fecha de proyección:"));
    Fecha3 = selector(this, "Fecha3");
    cmdIntervalo = new QPushButton(QStringLiteral("Definir Intervalo..."), this);
    cmdIntervalo->setObjectName(QStringLiteral("cmdIntervalo"));
    chkFiltro = new QCheckBox(QStringLiteral("&Ver Filtro"), this);
    chkFiltro->setObjectName(QStringLiteral("chkFiltro"));
    chkIdentAlterna = new QCheckBox(QStringLiteral("Identif. Alterna"), this);
    chkIdentAlterna->setObjectName(QStringLiteral("chkIdentAlterna"));
    chkExcel = new QCheckBox(QStringLiteral("Excel"), this);
    chkExcel->setObjectName(QStringLiteral("chkExcel"));
    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));

    auto* fechas = new QGridLayout;
    fechas->addWidget(lblPrimera, 0, 0);
    fechas->addWidget(Fecha1, 0, 1);
    fechas->addWidget(lblSegunda, 1, 0);
    fechas->addWidget(Fecha2, 1, 1);
    fechas->addWidget(lblTercera, 2, 0);
    fechas->addWidget(Fecha3, 2, 1);
    fechas->addWidget(cmdIntervalo, 3, 1);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(chkFiltro);
    opciones->addWidget(chkIdentAlterna);
    opciones->addWidget(chkExcel);
    opciones->addStretch();
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(lblExplica);
    todo->addWidget(Label1);
    todo->addLayout(fechas);
    todo->addLayout(opciones);
    todo->addLayout(botones);

    connect(cmdIntervalo, &QPushButton::clicked, this, [this] { cmdIntervalo_Click(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { this->cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    Form_Load();
}

void frmPeriodoProyeccion::Form_Load() {
    chkFiltro->setChecked(false);
    chkIdentAlterna->setChecked(false);
    chkExcel->setChecked(false);
    chkIdentAlterna->setVisible(true);
    chkExcel->setVisible(false);
    ConfigurarForm();
}

void frmPeriodoProyeccion::Form_Activate() {}

bool frmPeriodoProyeccion::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(e);
}

void frmPeriodoProyeccion::keyPressEvent(QKeyEvent* e) {
    // Esc is the cancel button; closing by the frame only unloads.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        cmdCancelar_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmPeriodoProyeccion::ConfigurarForm() {
    corv::Procedimiento p(QStringLiteral("ConfigurarForm"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        for (QWidget* w : {static_cast<QWidget*>(lblPrimera), static_cast<QWidget*>(Fecha1),
                           static_cast<QWidget*>(lblSegunda), static_cast<QWidget*>(Fecha2),
                           static_cast<QWidget*>(cmdIntervalo), static_cast<QWidget*>(chkFiltro),
                           static_cast<QWidget*>(lblTercera), static_cast<QWidget*>(Fecha3)})
            w->setVisible(true);

        const int n = corv::iNumeroListado;
        if (esProyeccion(n)) {
            for (QWidget* w : {static_cast<QWidget*>(lblPrimera), static_cast<QWidget*>(Fecha1),
                               static_cast<QWidget*>(lblSegunda), static_cast<QWidget*>(Fecha2),
                               static_cast<QWidget*>(cmdIntervalo)})
                w->setVisible(false);
            if (n == 38 || n == 76) chkFiltro->setVisible(false);
            if ((n >= 54 && n <= 61) || n == 76) chkIdentAlterna->setVisible(false);
            corv::bModoAnova = (n == 69);
        } else if (esIntervalo(n)) {
            if (n == 42) chkFiltro->setVisible(false);
            cmdIntervalo->setVisible(false);
            lblTercera->setVisible(false);
            Fecha3->setVisible(false);
        }

        const QDate hoy = QDate::currentDate();
        if (n == 34) {
            Fecha1->setDate(hoy);
            Fecha2->setDate(hoy.addDays(28));
        } else if (n == 39 || n == 40) {
            Fecha1->setDate(hoy.addMonths(-1));
            Fecha2->setDate(hoy);
        } else if (n == 95) {
            Fecha1->setDate(hoy.addDays(-1));
            Fecha2->setDate(hoy.addMonths(1));
        } else {
            Fecha1->setDate(hoy);
            Fecha2->setDate(hoy.addMonths(1));
        }
        Fecha3->setDate(hoy);
    });
}

void frmPeriodoProyeccion::cmdIntervalo_Click() {
    cmdIntervalo->setVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(lblPrimera), static_cast<QWidget*>(Fecha1),
                       static_cast<QWidget*>(lblSegunda), static_cast<QWidget*>(Fecha2)})
        w->setVisible(true);
}

void frmPeriodoProyeccion::cmdAceptar_Click() {
    corv::Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);
    p.paso = 1;
    QCoreApplication::processEvents();

    const bool inicioVisible = !Fecha1->isHidden();
    const bool finVisible = !Fecha2->isHidden();
    const auto fechasInvalidas = [] {
        corv::ui::msgBox(QStringLiteral("Ingrese fechas válidas para los\nlímites del intervalo de proyección"),
                         corv::ui::vbCritical, QStringLiteral("Fechas Inconsistentes"));
    };
    if ((inicioVisible || finVisible) && (!Fecha1->date().isValid() || !Fecha2->date().isValid())) {
        fechasInvalidas();
        return;
    }

    p.paso = 2;
    bool escrito = false;
    if (!p.ejecutar([&] {
            QDate inicial, final_, proyeccion;
            if (inicioVisible && finVisible) {
                inicial = Fecha1->date();
                final_ = Fecha2->date();
                Fecha3->setDate(final_);
                proyeccion = Fecha3->date();
            } else {
                proyeccion = Fecha3->date();
                inicial = QDate(1950, 1, 1);
                final_ = Fecha3->date();
            }
            if (!corv::fincaAbierta())
                throw corv::objetoNoEstablecido();
            auto& db = *corv::g_dbFinca;
            const int n = db.exec(QStringLiteral("UPDATE FechasListados SET Inicial = ?, Final = ?, Proyeccion = ? "
                                                 "WHERE rowid = (SELECT min(rowid) FROM FechasListados)"),
                                  {inicial, final_, proyeccion});
            // The row ships with the template; a file that lost it gets it back.
            if (n == 0)
                db.exec(QStringLiteral("INSERT INTO FechasListados (Inicial, Final, Proyeccion) VALUES (?, ?, ?)"),
                        {inicial, final_, proyeccion});
            escrito = true;
        }))
        return;
    if (!escrito) return;

    corv::bVerFiltro = chkFiltro->isChecked();
    if (!corv::bVerFiltro) corv::sTituloFiltro.clear();
    corv::bIdentificacionAlterna = chkIdentAlterna->isChecked();
    corv::bListadoExcel = chkExcel->isChecked();
    corv::bListadoCancelado = false;
    accept();
    QCoreApplication::processEvents();
}

void frmPeriodoProyeccion::cmdCancelar_Click() {
    corv::bListadoCancelado = true;
    reject();
}
