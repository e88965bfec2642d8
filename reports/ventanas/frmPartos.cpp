#include "reports/ventanas/frmPartos.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/ParametrosInforme.h"
#include "comun/basFunciones_formularios.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"
#include "reports/engine/basInformes_criterios.h"
#include "reports/filter/basReportes.h"

namespace corv {
namespace {

const QString kObjeto = QStringLiteral("frmPartos");
constexpr int kMaxColumnas = 12;

QDateEdit* fecha(const char* nombre) {
    auto* d = new QDateEdit;
    d->setObjectName(QString::fromLatin1(nombre));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

bool lleno(const QLineEdit* t) { return !t->text().trimmed().isEmpty(); }

// A whole number as typed; none for anything else (decimals included).
std::optional<qint32> entero(const QLineEdit* t) {
    static const QRegularExpression re(QStringLiteral("^[+-]?\\d{1,9}$"));
    const QString s = t->text().trimmed();
    if (!re.match(s).hasMatch()) return std::nullopt;
    return s.toInt();
}

}  // namespace

frmPartos::frmPartos(QWidget* parent) : QDialog(parent) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Datos partos"));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    const char* etiquetas[] = {"Parto mayor a", "Parto menor a", "Parto igual a"};
    for (int i = 0; i < 3; ++i) {
        txtNumeroParto[size_t(i)] = new QLineEdit;
        txtNumeroParto[size_t(i)]->setObjectName(QStringLiteral("txtNumeroParto%1").arg(i));
        g->addWidget(new QLabel(QString::fromUtf8(etiquetas[i])), i, 0);
        g->addWidget(txtNumeroParto[size_t(i)], i, 1);
        connect(txtNumeroParto[size_t(i)], &QLineEdit::textEdited, this, [this, i] { txtNumeroParto_Change(i); });
    }
    DPProyeccion = fecha("DPProyeccion");
    DPInicial = fecha("DPInicial");
    g->addWidget(new QLabel(QStringLiteral("Fecha Proyección")), 3, 0);
    g->addWidget(DPProyeccion, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha Inicial para movimientos")), 4, 0);
    g->addWidget(DPInicial, 4, 1);
    raiz->addLayout(g);
    chkFiltro = new QCheckBox(QStringLiteral("Ver Filtro"));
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
    Form_Load();
}

void frmPartos::Form_Load() {
    basFunciones::CentrarFormulario(this);
    DPProyeccion->setDate(QDate::currentDate());
    DPInicial->setDate(QDate::currentDate().addDays(-365));
    txtNumeroParto[0]->setText(QStringLiteral("0"));
    txtNumeroParto[1]->clear();
    txtNumeroParto[2]->clear();
    chkFiltro->setChecked(false);
    bResponse = false;
    // Every run through this dialog starts from an empty Filtro.
    basReportes::LimpiarFiltro();
}

void frmPartos::txtNumeroParto_Change(int indice) {
    if (indice == 2) {
        if (lleno(txtNumeroParto[2])) txtNumeroParto[0]->clear(), txtNumeroParto[1]->clear();
    } else if (lleno(txtNumeroParto[size_t(indice)])) {
        txtNumeroParto[2]->clear();
    }
    QLineEdit* caja = txtNumeroParto[size_t(indice)];
    if (!conv::isNumeric(caja->text())) caja->clear();
}

QString frmPartos::ValidarCampos() {
    QString r;
    const QDate hoy = QDate::currentDate();
    if (DPInicial->date() > hoy || DPProyeccion->date() > hoy)
        r += QStringLiteral("- Las fechas no pueden ser superiores a la fecha actual\n");
    if (DPInicial->date() > DPProyeccion->date())
        r += QStringLiteral("- Las fechas inicial no puede ser superior a la de proyección\n");
    if (!lleno(txtNumeroParto[0]) && !lleno(txtNumeroParto[1]) && !lleno(txtNumeroParto[2])) {
        r += QStringLiteral("- Debe ingresar un valor numérico en por lo menos uno de los parámetros de partos\n");
        return r;
    }
    bool positivos = true;
    for (int i : {1, 2})
        if (lleno(txtNumeroParto[size_t(i)]) && conv::isNumeric(txtNumeroParto[size_t(i)]->text()) &&
            conv::toDouble(txtNumeroParto[size_t(i)]->text()) <= 0)
            positivos = false;
    if (!positivos) r += QStringLiteral("- Debe ingresar valores superiores a 0 para parto menor a y parto igual a\n");
    // The parities must be whole numbers and give 1 to 12 columns.
    bool columnas = true;
    for (int i = 0; i < 3; ++i)
        if (lleno(txtNumeroParto[size_t(i)]) && !entero(txtNumeroParto[size_t(i)])) columnas = false;
    if (columnas && !lleno(txtNumeroParto[2])) {
        const qint32 primero = lleno(txtNumeroParto[0]) ? *entero(txtNumeroParto[0]) + 1 : 1;
        const qint32 ultimo = lleno(txtNumeroParto[1]) ? *entero(txtNumeroParto[1]) - 1 : 10;
        const qint32 n = ultimo - primero + 1;
        columnas = n >= 1 && n <= kMaxColumnas;
    }
    if (!columnas)
        r += QStringLiteral("- Los partos deben ser números enteros que den entre 1 y 12 columnas\n");
    return r;
}

void frmPartos::cmdAceptar_Click() {
    Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);
    PasoProcedimiento = 1;
    const QString errores = ValidarCampos();
    if (!errores.isEmpty()) {
        ui::msgBox(QStringLiteral("Errores en los siguientes campos:\n") + errores, ui::vbInformation,
                   QStringLiteral("Error en Datos"));
        return;
    }
    auto& par = g_parametrosInforme;
    PasoProcedimiento = 2;
    par.g_iPeriodicidadInforme = 1;
    par.g_dFechaFinalInforme = DPProyeccion->date();
    par.g_dFechaInicialInforme = DPInicial->date();
    qint32 primero = 1, ultimo = 10;
    if (lleno(txtNumeroParto[2])) {
        primero = ultimo = *entero(txtNumeroParto[2]);
    } else {
        if (lleno(txtNumeroParto[0])) primero = *entero(txtNumeroParto[0]) + 1;
        if (lleno(txtNumeroParto[1])) ultimo = *entero(txtNumeroParto[1]) - 1;
    }
    par.g_iPartoInicialInforme = qint16(primero);
    par.g_iPartoFinalInforme = qint16(ultimo);
    par.g_iNumeroColumnasInforme = lleno(txtNumeroParto[2]) ? 1 : qint16(ultimo - primero + 1);
    PasoProcedimiento = 3;
    p.paso = 3;
    if (!p.ejecutar([&] {
            basInformes::AgregarCriterioParto(QStringLiteral("Poblacion"), QStringLiteral("NumeroParto"),
                                              QStringLiteral("=") + QString::number(primero), 2);
        }))
        return;
    bResponse = true;
    par.g_sIntervaloInforme = QStringLiteral("m");
    par.g_bVerFiltroInforme = chkFiltro->isChecked();
    hide();
}

void frmPartos::cmdCancelar_Click() {
    bResponse = false;
    hide();
}

void frmPartos::reject() {
    bResponse = false;
    QDialog::reject();
}

void frmPartos::AgregarCriterioParto(const QString& subsistema, const QString& item, const QString& valor, int tipo) {
    basInformes::AgregarCriterioParto(subsistema, item, valor, tipo);
}

void frmPartos::EliminarCriterio(const QString& subsistema, const QString& item, const QString& valor, int tipo) {
    basInformes::EliminarCriterio(subsistema, item, valor, tipo);
}

}  // namespace corv
