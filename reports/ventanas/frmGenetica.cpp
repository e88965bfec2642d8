#include "reports/ventanas/frmGenetica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/ParametrosInforme.h"
#include "comun/basFunciones_formularios.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

namespace corv {
namespace {

constexpr int kMaxSecundarias = 3;
constexpr int kMaxIntervalos = 11;

QDateEdit* fecha(const char* nombre) {
    auto* d = new QDateEdit;
    d->setObjectName(QString::fromLatin1(nombre));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    return d;
}

}  // namespace

frmGenetica::frmGenetica(QWidget* parent) : frmGenetica(false, parent) {}

frmGenetica::frmGenetica(bool toro, QWidget* parent) : QDialog(parent), toro_(toro) {
    setObjectName(toro ? QStringLiteral("FrmToro") : QStringLiteral("frmGenetica"));
    setWindowTitle(toro ? QStringLiteral("Datos Toro a Evaluar") : QStringLiteral("Datos Grados de Pureza"));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    DPInicial = fecha("DPInicial");
    DPProyeccion = fecha("DPProyeccion");
    cboRazaPrincipal = new QComboBox;
    cboRazaPrincipal->setObjectName(QStringLiteral("cboRazaPrincipal"));
    cboRazaPrincipal->setEditable(false);
    txtNumCol = new QLineEdit;
    txtNumCol->setObjectName(QStringLiteral("txtNumCol"));
    lblRazaSec = new QLabel(QStringLiteral("Razas Secundarias"));
    lstRazaSec = new QListWidget;
    lstRazaSec->setObjectName(QStringLiteral("lstRazaSec"));
    lstRazaSec->setSelectionMode(QAbstractItemView::MultiSelection);
    g->addWidget(new QLabel(QStringLiteral("Fecha Inicial para movimientos")), 0, 0);
    g->addWidget(DPInicial, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha Proyección")), 1, 0);
    g->addWidget(DPProyeccion, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Raza")), 2, 0);
    g->addWidget(cboRazaPrincipal, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("No de Intervalos")), 3, 0);
    g->addWidget(txtNumCol, 3, 1);
    g->addWidget(lblRazaSec, 4, 0);
    g->addWidget(lstRazaSec, 4, 1);
    raiz->addLayout(g);
    chkFiltro = new QCheckBox(QStringLiteral("Ver Filtro"));
    chkFiltro->setObjectName(QStringLiteral("chkFiltro"));
    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"));
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(chkFiltro);
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    raiz->addLayout(botones);
    if (toro_) {
        lblRazaSec->hide();
        lstRazaSec->hide();
        chkFiltro->hide();
    }
    connect(lstRazaSec, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { lstRazaSec_Click(lstRazaSec->row(it)); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    Form_Load();
}

FrmToro::FrmToro(QWidget* parent) : frmGenetica(true, parent) {}

void frmGenetica::Form_Load() {
    basFunciones::CentrarFormulario(this);
    cargarCboRazas();
    cargarLstRazasSec();
    DPProyeccion->setDate(QDate::currentDate());
    DPInicial->setDate(QDate::currentDate().addDays(-365));
    txtNumCol->setText(toro_ ? QStringLiteral("4") : QStringLiteral("10"));
    bResponse = false;
}

void frmGenetica::cargarCboRazas() {
    Procedimiento p(QStringLiteral("cargarCboRazas"), objectName());
    cboRazaPrincipal->clear();
    p.paso = 1;
    p.ejecutar([&] {
        auto q = BaseFinca().query(QStringLiteral("SELECT IDRaza, Nombre FROM Razas ORDER BY rowid"));
        while (q.next()) cboRazaPrincipal->addItem(q.value(QStringLiteral("Nombre")).toString(), q.value(QStringLiteral("IDRaza")));
    });
    cboRazaPrincipal->setCurrentIndex(-1);
}

void frmGenetica::cargarLstRazasSec() {
    Procedimiento p(QStringLiteral("cargarLstRazasSec"), objectName());
    lstRazaSec->clear();
    p.paso = 1;
    p.ejecutar([&] {
        auto q = BaseFinca().query(QStringLiteral("SELECT IDRaza, Nombre FROM Razas ORDER BY rowid"));
        while (q.next()) {
            auto* it = new QListWidgetItem(q.value(QStringLiteral("Nombre")).toString(), lstRazaSec);
            it->setData(Qt::UserRole, q.value(QStringLiteral("IDRaza")));
        }
    });
}

void frmGenetica::lstRazaSec_Click(int fila) {
    if (lstRazaSec->selectedItems().size() <= kMaxSecundarias || fila < 0) return;
    ui::msgBox(QStringLiteral("No puede seleccionar más de tres razas en ésta lista."), ui::vbInformation,
               QStringLiteral("Aviso Corvalenta"));
    lstRazaSec->item(fila)->setSelected(false);
}

QString frmGenetica::ValidarCampos() {
    QString r;
    const QDate hoy = QDate::currentDate();
    if (DPInicial->date() > hoy || DPProyeccion->date() > hoy)
        r += QStringLiteral("- Las fechas no pueden ser superiores a la fecha actual\n");
    if (DPInicial->date() > DPProyeccion->date())
        r += QStringLiteral("- Las fechas inicial no puede ser superior a la de proyección\n");
    if (cboRazaPrincipal->currentText().isEmpty()) r += QStringLiteral("- Debe seleccionar una raza principal\n");
    // The families need at least one interval and hold at most twelve class columns.
    const QString texto = txtNumCol->text();
    const auto n = conv::parseNumber(texto);
    if (texto.trimmed().isEmpty() || !n || *n > kMaxIntervalos || conv::roundHalfEven(*n) < 1) {
        r += QStringLiteral("- Debe ingresar un valor numérico no mayor a 11 en Nº de Intervalos\n");
        txtNumCol->setText(QStringLiteral("11"));
    }
    return r;
}

void frmGenetica::cmdAceptar_Click() {
    Procedimiento p(QStringLiteral("cmdAceptar_Click"), objectName());
    const QString errores = ValidarCampos();
    if (!errores.isEmpty()) {
        ui::msgBox(QStringLiteral("Errores en los siguientes campos:\n") + errores, ui::vbInformation,
                   QStringLiteral("Error en Datos"));
        return;
    }
    auto& par = g_parametrosInforme;
    p.paso = 1;
    if (!p.ejecutar([&] {
            par.g_iPeriodicidadInforme = 1;
            par.g_iNumeroColumnasInforme = conv::toShortInt(conv::parseNumber(txtNumCol->text()).value_or(0));
            par.g_iIDRazaInforme = cboRazaPrincipal->currentData().toInt();
            par.g_aiRazasSecundariasInforme.clear();
            par.g_dFechaFinalInforme = DPProyeccion->date();
            par.g_dFechaInicialInforme = DPInicial->date();
            if (!toro_)
                for (int i = 0; i < lstRazaSec->count(); ++i)
                    if (lstRazaSec->item(i)->isSelected())
                        par.g_aiRazasSecundariasInforme << lstRazaSec->item(i)->data(Qt::UserRole).toInt();
        }))
        return;
    bResponse = true;
    par.g_sIntervaloInforme = QStringLiteral("m");
    par.g_bVerFiltroInforme = toro_ || chkFiltro->isChecked();
    hide();
}

void frmGenetica::cmdCancelar_Click() {
    bResponse = false;
    hide();
}

void frmGenetica::reject() {
    bResponse = false;
    QDialog::reject();
}

}  // namespace corv
