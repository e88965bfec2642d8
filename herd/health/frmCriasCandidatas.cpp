#include "herd/health/frmCriasCandidatas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "herd/events/CParto.h"
#include "herd/events/RegistroEvento.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

namespace bf = corv::basFunciones;

namespace {
const QString kObjeto = QStringLiteral("frmCriasCandidatas");
const QString kError = QStringLiteral("Error al asignar la cría a ese parto");
}  // namespace

frmCriasCandidatas::frmCriasCandidatas(QWidget* parent) : QDialog(parent ? parent : corv::g_frmPrincipal) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Crías nacidas en el día de parto"));
    setModal(true);
    lblTitulo = new QLabel(QStringLiteral("Crías nacidas en el día de parto"), this);
    lstCriasCandidatas = new QListWidget(this);
    lstCriasCandidatas->setObjectName(QStringLiteral("lstCriasCandidatas"));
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
    caja->addWidget(lstCriasCandidatas);
    caja->addLayout(botones);
    connect(lstCriasCandidatas, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (item->checkState() == Qt::Checked) lstCriasCandidatas_ItemCheck(lstCriasCandidatas->row(item));
    });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

void frmCriasCandidatas::showEvent(QShowEvent* evento) {
    if (!cargado_) Form_Load();
    QDialog::showEvent(evento);
}

void frmCriasCandidatas::Form_Load() {
    cargado_ = true;
    bf::CentrarFormulario(this);
    corv::Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    const QSignalBlocker bloqueo(lstCriasCandidatas);
    p.ejecutar([&] {
        bf::CargarComboGralDBFinca(lstCriasCandidatas, "Animales a LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre",
                                   "a.Nombre || ' cría de la ' || IFNULL(m.Nombre, '')", "a.IDAnimal", "a.Nombre", false,
                                   "date(a.Nacimiento) = date(?)", {corv::registro::diaDb(pNacimiento)});
    });
    for (int i = 0; i < lstCriasCandidatas->count(); ++i) {
        QListWidgetItem* item = lstCriasCandidatas->item(i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void frmCriasCandidatas::lstCriasCandidatas_ItemCheck(int indice) {
    const QSignalBlocker bloqueo(lstCriasCandidatas);
    for (int i = 0; i < lstCriasCandidatas->count(); ++i)
        if (i != indice) lstCriasCandidatas->item(i)->setCheckState(Qt::Unchecked);
    lstCriasCandidatas->setCurrentRow(indice);
}

void frmCriasCandidatas::cmdAceptar_Click() {
    corv::Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);
    p.paso = 1;
    const qint32 idCria = static_cast<qint32>(bf::fncGetItemDataList(lstCriasCandidatas));
    if (idCria <= 0) {
        corv::ui::msgBox(QStringLiteral("Debe seleccionar una cría de la lista."), corv::ui::vbOKOnly);
        return;
    }
    bool enlazada = false;
    p.ejecutar([&] {
        corv::db::Database& db = corv::BaseFinca();
        const auto cria = db.firstRow(QStringLiteral("SELECT IDAnimal, Sexo FROM Animales WHERE IDAnimal = ?"), {idCria});
        if (!cria) return;
        // The calving and the calf's mother change together, or neither does.
        corv::db::Transaction t(db);
        corv::CParto parto;
        parto.Init(pIdMadre, corv::registro::texto(pNacimiento));
        if (parto.IDAnimal == 0) return;
        parto.IdCria1 = idCria;
        parto.SexoCria1 = cria->value(QStringLiteral("Sexo")).isValid() && corv::conv::toNumber(cria->value(QStringLiteral("Sexo"))) != 0;
        if (!parto.Guardar(true, false)) return;
        // Only the mother changes on the calf's row: nothing else of it is rewritten.
        db.exec(QStringLiteral("UPDATE Animales SET IDMadre = ?, Modificado = now() WHERE IDAnimal = ?"), {pIdMadre, idCria});
        t.commit();
        enlazada = true;
    });
    if (!enlazada) {
        corv::ui::msgBox(kError, corv::ui::vbOKOnly);
        return;
    }
    corv::ui::msgBox(QStringLiteral("Cría asignada al parto satisfactoriamente."), corv::ui::vbOKOnly);
    accept();
}

void frmCriasCandidatas::cmdCancelar_Click() { reject(); }
