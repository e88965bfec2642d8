#include "herd/frmGruposLista.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

namespace bf = corv::basFunciones;

namespace {
const QString kObjeto = QStringLiteral("frmGruposLista");
}

frmGruposLista::frmGruposLista(QWidget* parent) : QDialog(parent ? parent : corv::g_frmPrincipal) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Lista grupos"));
    setModal(true);
    lblTitulo = new QLabel(QStringLiteral("Lista grupos"), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lstGrupos = new QListWidget(this);
    lstGrupos->setObjectName(QStringLiteral("lstGrupos"));
    lstGrupos->setSelectionMode(QAbstractItemView::MultiSelection);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(lblTitulo);
    caja->addWidget(lstGrupos);
    caja->addLayout(botones);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    Form_Load();
}

void frmGruposLista::Form_Load() {
    bf::CentrarFormulario(this);
    DialogResult = 0;
    listaGrupos_.clear();
    corv::Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        bf::CargarComboGralDBFinca(lstGrupos, "ListaGrupo", "Descripcion", "IDGrupo", "Descripcion", false,
                                   "IFNULL(EsGrupoMaquinaOrdeno, 0) = 0");
    });
}

int frmGruposLista::LlenarListaGrupos() {
    corv::Procedimiento p(QStringLiteral("LlenarListaGrupos"), kObjeto);
    p.paso = 1;
    listaGrupos_.clear();
    p.ejecutar([&] {
        for (int i = 0; i < lstGrupos->count(); ++i)
            if (lstGrupos->item(i)->isSelected())
                listaGrupos_ << corv::conv::toInt(lstGrupos->item(i)->data(bf::kRolItemData));
    });
    return listaGrupos_.size();
}

void frmGruposLista::cmdAceptar_Click() {
    if (LlenarListaGrupos() == 0) {
        corv::ui::msgBox(QStringLiteral("Debe seleccionar al menos un elemento de la lista."), corv::ui::vbOKOnly);
        return;
    }
    DialogResult = 1;
    hide();
}

void frmGruposLista::cmdCancelar_Click() {
    DialogResult = 0;
    reject();
}
