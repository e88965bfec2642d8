#include "entry/frmAnimal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/Graficos.h"
#include "comun/RegistroVentanas.h"
#include "platform/core/conv.h"

namespace {
const QString kObjeto = QStringLiteral("frmAnimal");
}

frmAnimal::frmAnimal(QWidget* parent)
    : QWidget(parent),
      cmdGrupos(new QPushButton(QStringLiteral("Grupos"), this)),
      cmdTrazabilidad(new QPushButton(QStringLiteral("Trazabilidad"), this)),
      tabHistoria(new QTabBar(this)),
      cboIdentifica_(new QComboBox(this)) {
    setObjectName(QStringLiteral("frmAnimal"));
    setWindowTitle(QStringLiteral("Ficha del animal"));
    cboIdentifica_->setObjectName(QStringLiteral("cboIdentifica"));
    auto* capa = new QVBoxLayout(this);
    auto* etiqueta = new QLabel(QStringLiteral("Animal"), this);
    etiqueta->setObjectName(QStringLiteral("lblIdentifica"));
    capa->addWidget(etiqueta);
    capa->addWidget(cboIdentifica_);
    cmdGrupos->setObjectName(QStringLiteral("cmdGrupos"));
    cmdTrazabilidad->setObjectName(QStringLiteral("cmdTrazabilidad"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdGrupos);
    botones->addWidget(cmdTrazabilidad);
    botones->addStretch();
    capa->addLayout(botones);
    tabHistoria->setObjectName(QStringLiteral("tabHistoria"));
    capa->addWidget(tabHistoria);
    capa->addStretch();
    connect(cmdGrupos, &QPushButton::clicked, this, [this] { cmdGrupos_Click(); });
    connect(cmdTrazabilidad, &QPushButton::clicked, this, [this] { cmdTrazabilidad_Click(); });
    Form_Load();
}

void frmAnimal::Form_Load() {
    corv::Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    corv::g_iTipoIdentificacion = 2;
    corv::NuevaColeccionGraficos();  // the open chart windows of an earlier load are not found again
    LeeIdentificaciones();
    p.paso = 2;
    if (corv::g_bAbrirFichaEnAnimal) {
        p.ejecutar([&] {
            for (int i = 0; i < cboIdentifica_->count(); ++i)
                if (cboIdentifica_->itemData(i).toLongLong() == corv::g_lIDAnimalActual) {
                    cboIdentifica_->setCurrentIndex(i);
                    break;
                }
        });
        corv::g_bAbrirFichaEnAnimal = false;
    }
}

void frmAnimal::LeeIdentificaciones() {
    corv::Procedimiento p(QStringLiteral("LeeIdentificaciones"), kObjeto);
    p.paso = 1;
    cboIdentifica_->clear();
    cboIdentifica_->addItem(QStringLiteral("(Nuevo)"), 0);
    if (!corv::fincaAbierta()) return;
    p.ejecutar([&] {
        const bool porNombre = corv::g_iTipoIdentificacion == 2;
        auto q = corv::g_dbFinca->query(
            porNombre ? QStringLiteral("SELECT IDAnimal, Nombre, Presente FROM Animales ORDER BY Nombre")
                      : QStringLiteral("SELECT IDAnimal, Nombre, Presente FROM Animales ORDER BY IDAnimal"));
        while (q.next()) {
            const QVariant id = q.value(QStringLiteral("IDAnimal"));
            QString texto = porNombre ? q.value(QStringLiteral("Nombre")).toString() : id.toString();
            const QVariant presente = q.value(QStringLiteral("Presente"));
            if (presente.isValid() && presente.toLongLong() == 0)
                texto = QStringLiteral("[") + texto + QStringLiteral("  NP]");
            cboIdentifica_->addItem(texto, corv::conv::toInt(id));
        }
    });
}

qint32 frmAnimal::IDAnimalSeleccionado() const {
    return cboIdentifica_->currentIndex() < 0 ? 0 : cboIdentifica_->currentData().toInt();
}

void frmAnimal::cmdGrupos_Click() {
    if (IDAnimalSeleccionado() == 0) return;
    // The groups and traceability windows are the herd's, above this folder's: by name.
    corv::ventanas::abrirCon(QStringLiteral("frmGridGrupos"), {cboIdentifica_->currentText()});
}

void frmAnimal::cmdTrazabilidad_Click() {
    if (IDAnimalSeleccionado() == 0) return;
    corv::ventanas::abrirCon(QStringLiteral("frmTrazabilidad"), {cboIdentifica_->currentText()});
}
