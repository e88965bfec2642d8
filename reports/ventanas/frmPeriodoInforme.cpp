#include "reports/ventanas/frmPeriodoInforme.h"

#include <QCheckBox>
#include <QComboBox>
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
#include "platform/ui/prompter.h"

namespace corv {
namespace {

const QString kObjeto = QStringLiteral("frmPeriodoInforme");

// The units of the list, in order, with the unit each stands for.
const std::pair<const char*, const char*> kUnidades[] = {{"dias", "d"}, {"semanas", "ww"}, {"meses", "m"}, {"años", "yyyy"}};

// A whole number as typed (blanks around allowed); none for anything else.
std::optional<qint64> entero(const QString& texto) {
    static const QRegularExpression re(QStringLiteral("^[+-]?\\d{1,18}$"));
    const QString t = texto.trimmed();
    if (!re.match(t).hasMatch()) return std::nullopt;
    return t.toLongLong();
}

void aviso(QWidget* foco, const QString& texto, const QString& titulo = QString()) {
    ui::msgBox(texto, ui::vbInformation, titulo);
    foco->setFocus();
}

}  // namespace

frmPeriodoInforme::frmPeriodoInforme(QWidget* parent) : QDialog(parent) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Fecha del Período"));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    Label2[0] = new QLabel(QStringLiteral("Generador de Informes en Series de Tiempo"));
    Label2[1] = new QLabel(QStringLiteral("Indique la fecha final, el número de columnas y la periodicidad de cada columna"));
    Label2[1]->setWordWrap(true);
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    raiz->addWidget(Label2[0]);
    raiz->addWidget(Label2[1]);

    auto* g = new QGridLayout;
    Label1[1] = new QLabel(QStringLiteral("Fecha Final :"));
    dtpFechaFinal = new QDateEdit;
    dtpFechaFinal->setObjectName(QStringLiteral("dtpFechaFinal"));
    dtpFechaFinal->setCalendarPopup(true);
    dtpFechaFinal->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    Label1[0] = new QLabel(QStringLiteral("Número Columnas :"));
    txtNumeroPeriodos = new QLineEdit;
    txtNumeroPeriodos->setObjectName(QStringLiteral("txtNumeroPeriodos"));
    Label1[2] = new QLabel(QStringLiteral("Periodicidad :"));
    txtPeriodicidad = new QLineEdit;
    txtPeriodicidad->setObjectName(QStringLiteral("txtPeriodicidad"));
    cboPeriodicidad = new QComboBox;
    cboPeriodicidad->setObjectName(QStringLiteral("cboPeriodicidad"));
    g->addWidget(Label1[1], 0, 0);
    g->addWidget(dtpFechaFinal, 0, 1, 1, 2);
    g->addWidget(Label1[0], 1, 0);
    g->addWidget(txtNumeroPeriodos, 1, 1);
    g->addWidget(Label1[2], 2, 0);
    g->addWidget(txtPeriodicidad, 2, 1);
    g->addWidget(cboPeriodicidad, 2, 2);
    auto* fila = new QHBoxLayout;
    fila->addWidget(Image1);
    fila->addLayout(g);
    raiz->addLayout(fila);

    chkFiltro = new QCheckBox(QStringLiteral("&Ver Filtro"));
    chkFiltro->setObjectName(QStringLiteral("chkFiltro"));
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"));
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(chkFiltro);
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    cmdAceptar->setDefault(true);
    raiz->addLayout(botones);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    Form_Load();
}

void frmPeriodoInforme::Form_Load() {
    cboPeriodicidad->clear();
    for (const auto& [palabra, unidad] : kUnidades) cboPeriodicidad->addItem(QString::fromUtf8(palabra));
    cboPeriodicidad->setCurrentIndex(2);
    dtpFechaFinal->setDate(QDate::currentDate());
    txtNumeroPeriodos->setText(QStringLiteral("12"));
    txtNumeroPeriodos->setEnabled(true);
    txtPeriodicidad->setText(QStringLiteral("1"));
    chkFiltro->setChecked(false);
    bResponse = false;
}

void frmPeriodoInforme::cmdAceptar_Click() {
    Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);
    auto& par = g_parametrosInforme;
    p.paso = 1;
    par.g_dFechaFinalInforme = dtpFechaFinal->date();

    // Only whole numbers: 1 to 12 columns of at least one unit each.
    const QString desbordamiento = QStringLiteral("El número de periodos debe ser menor que 100");
    const QString titulo = QStringLiteral("Parámetro Inválido");
    p.paso = 2;
    if (txtNumeroPeriodos->text().trimmed().isEmpty())
        return aviso(txtNumeroPeriodos, QStringLiteral("Debe capturar el número de períodos."));
    const auto columnas = entero(txtNumeroPeriodos->text());
    if (columnas && *columnas > 32767) return aviso(txtNumeroPeriodos, desbordamiento, titulo);
    if (columnas && *columnas > 12) return aviso(txtNumeroPeriodos, QStringLiteral("Máximo 12 Columnas."));
    if (!columnas || *columnas < 1)
        return aviso(txtNumeroPeriodos, QStringLiteral("Debe capturar el número de períodos."));
    p.paso = 3;
    const auto periodicidad = entero(txtPeriodicidad->text());
    if (periodicidad && *periodicidad > 32767) return aviso(txtPeriodicidad, desbordamiento, titulo);
    if (!periodicidad || *periodicidad < 1)
        return aviso(txtPeriodicidad, QStringLiteral("Debe especificar la periodicidad del informe."));
    p.paso = 4;
    const int unidad = cboPeriodicidad->currentIndex();
    if (unidad < 0 || unidad >= int(std::size(kUnidades)))
        return aviso(cboPeriodicidad, QStringLiteral("Debe seleccionar una periodicidad válida."));

    p.paso = 5;
    par.g_sIntervaloInforme = QString::fromLatin1(kUnidades[unidad].second);
    par.g_iPeriodicidadInforme = qint16(*periodicidad);
    par.g_iNumeroColumnasInforme = qint16(*columnas);
    setCursor(Qt::WaitCursor);
    hide();
    bResponse = true;
    par.g_bVerFiltroInforme = chkFiltro->isChecked();
}

void frmPeriodoInforme::cmdCancelar_Click() {
    bResponse = false;
    hide();
}

void frmPeriodoInforme::reject() {
    bResponse = false;
    QDialog::reject();
}

}  // namespace corv
