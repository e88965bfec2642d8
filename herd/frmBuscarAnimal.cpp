#include "herd/frmBuscarAnimal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "comun/CParametrosVarios.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basDatos_animales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
namespace bf = corv::basFunciones;

namespace {
const QString kObjeto = QStringLiteral("frmBuscarAnimal");
}

frmBuscarAnimal::frmBuscarAnimal(QWidget* parent) : QDialog(parent ? parent : corv::g_frmPrincipal) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Buscar animal"));
    Label1 = new QLabel(QStringLiteral("Buscar animal"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont titulo = Label1->font();
    titulo.setBold(true);
    Label1->setFont(titulo);
    Label2 = new QLabel(QStringLiteral("Tipo de identificación"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    cboTipoIdentificacion = new QComboBox(this);
    cboTipoIdentificacion->setObjectName(QStringLiteral("cboTipoIdentificacion"));
    Label3 = new QLabel(QStringLiteral("Animal"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    cboIdentifica = new QComboBox(this);
    cboIdentifica->setObjectName(QStringLiteral("cboIdentifica"));
    cmdAbrirAnimal = new QPushButton(QStringLiteral("Buscar"), this);
    cmdAbrirAnimal->setObjectName(QStringLiteral("cmdAbrirAnimal"));
    cmdAbrirAnimal->setDefault(true);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(Label1, 0, 0, 1, 2);
    rejilla->addWidget(Label2, 1, 0);
    rejilla->addWidget(cboTipoIdentificacion, 1, 1);
    rejilla->addWidget(Label3, 2, 0);
    rejilla->addWidget(cboIdentifica, 2, 1);
    rejilla->addWidget(cmdAbrirAnimal, 3, 1, Qt::AlignRight);
    cboTipoIdentificacion->setMinimumWidth(220);

    // A choice made by the user refills the animals; values set from code do not.
    connect(cboTipoIdentificacion, qOverload<int>(&QComboBox::activated), this,
            [this] { cboTipoIdentificacion_Click(); });
    connect(cmdAbrirAnimal, &QPushButton::clicked, this, [this] { cmdAbrirAnimal_Click(); });
    Form_Load();
}

void frmBuscarAnimal::Mostrar() {
    frmBuscarAnimal dialogo;
    bf::CentrarFormulario(&dialogo);
    dialogo.exec();
}

void frmBuscarAnimal::Form_Load() {
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] {
            bf::CargarComboGralDBFinca(cboTipoIdentificacion, "TipoIdentificacionDescripcion", "Descripcion",
                                       "IDTipoIdentificacion", "IDTipoIdentificacion", false, "1");
            cboTipoIdentificacion->setCurrentIndex(-1);
        }))
        return;
    p.paso = 2;
    QString tipo;
    if (!p.ejecutar([&] { tipo = corv::CParametrosVarios::Instancia()->TipoIdentificacion().trimmed(); })) return;
    // Without a usable main type nothing is preselected until the user picks one.
    if (!corv::conv::isNumeric(tipo)) return;
    bf::fncSelListaById(cboTipoIdentificacion, corv::conv::toDouble(tipo));
    if (cboTipoIdentificacion->currentIndex() >= 0) cboTipoIdentificacion_Click();
}

void frmBuscarAnimal::cboTipoIdentificacion_Click() {
    Procedimiento p(QStringLiteral("cboTipoIdentificacion_Click"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        corv::basDatos::LeeIdentificaciones(cboIdentifica, false,
                                            static_cast<int>(bf::fncGetItemData(cboTipoIdentificacion)));
    });
}

void frmBuscarAnimal::cmdAbrirAnimal_Click() { CargarAnimal(); }

bool frmBuscarAnimal::CargarAnimal() {
    Procedimiento p(QStringLiteral("CargarAnimal"), kObjeto);
    if (cboIdentifica->currentIndex() < 0) {
        // Opening the card on whatever animal was current before would show the wrong one.
        corv::ui::msgBox(QStringLiteral("Debe seleccionar un animal de la lista."), corv::ui::vbExclamation,
                         QStringLiteral("Buscar animal"));
        return false;
    }
    p.paso = 1;
    const qint32 id = static_cast<qint32>(bf::fncGetItemData(cboIdentifica));
    if (!p.ejecutar([&] {
            corv::g_lIDAnimalActual = id;
            corv::g_bAbrirFichaEnAnimal = true;
        }))
        return false;
    p.paso = 2;
    if (!p.ejecutar([&] { accept(); })) return false;
    // The card reloads an open card on the animal (and sets both globals again).
    p.paso = 3;
    return p.ejecutar([&] { bf::CargarFichaAnimal(QString::number(id), corv::g_frmPrincipal); });
}
