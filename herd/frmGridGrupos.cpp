#include "herd/frmGridGrupos.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "comun/basFunciones_registros.h"
#include "platform/grid/gridview.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;

namespace {

const QString kObjeto = QStringLiteral("frmGridGrupos");
const QString kTitulo = QStringLiteral("Información de Grupos");
constexpr int kCodigoGrupos = 49;  // sync code of Grupos

QPointer<frmGridGrupos> g_cargado;

}  // namespace

class frmGridGrupos::Eventos : public corv::grid::GridEvents {
public:
    explicit Eventos(frmGridGrupos* f) : f_(f) {}
    void BeforeDelete(bool& cancel) override { f_->grdGrupos_BeforeDelete(cancel); }

private:
    frmGridGrupos* f_;
};

frmGridGrupos::frmGridGrupos(QWidget* parent) : QWidget(parent), eventos_(new Eventos(this)) {
    setObjectName(kObjeto);
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);

    Label1 = new QLabel(QStringLiteral("Animal:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cboAnimal = new QComboBox(this);
    cboAnimal->setObjectName(QStringLiteral("cboAnimal"));
    cboAnimal->setEditable(false);
    fraGrid = new QGroupBox(this);
    fraGrid->setObjectName(QStringLiteral("fraGrid"));
    vwGrupos = new corv::grid::GridView(&grdGrupos, fraGrid);
    vwGrupos->setObjectName(QStringLiteral("grdGrupos"));
    vwGrupos->setSelectionBehavior(QAbstractItemView::SelectRows);
    cmdCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    Label1->setGeometry(10, 12, 60, 22);
    cboAnimal->setGeometry(72, 10, 260, 26);
    fraGrid->setGeometry(8, 44, 424, 300);
    vwGrupos->setGeometry(8, 16, 408, 276);
    cmdCerrar->setGeometry(332, 352, 100, 28);
    setFixedSize(440, 388);

    connect(cboAnimal, qOverload<int>(&QComboBox::activated), this, [this] { cboAnimal_Click(); });
    connect(cmdCerrar, &QPushButton::clicked, this, [this] { cmdCerrar_Click(); });

    grdGrupos.setAllowAddNew(false);
    grdGrupos.setAllowUpdate(false);
    grdGrupos.setAllowDelete(true);
    // The deletion and its log row stand or fall together (the grid runs both in one transaction).
    grdGrupos.setDeletionLog([](corv::db::Database& db, const corv::db::Row& fila) {
        corv::basFunciones::EscribirRegistroEliminado(db, kCodigoGrupos,
                                                      fila.value(QStringLiteral("GuidGrupoAnimal")).toString());
    });
    grdGrupos.addObserver(eventos_.get());

    g_cargado = this;
    Form_Load();
}

// The view goes before the grid it shows (members die before the child widgets).
frmGridGrupos::~frmGridGrupos() {
    delete vwGrupos;
    grdGrupos.removeObserver(eventos_.get());
}

frmGridGrupos* frmGridGrupos::Mostrar(const QString& textoAnimal) {
    if (!corv::fincaAbierta()) return nullptr;
    frmGridGrupos* w = g_cargado.data();
    if (!w) {
        w = new frmGridGrupos;
        corv::basFunciones::mostrarFormulario(w);
    } else {
        w->CargaAnimales();
        w->AlistaRejillaGrupos(-1);
    }
    w->SeleccionarAnimal(textoAnimal);
    corv::basFunciones::mostrarFormulario(w);
    return w;
}

void frmGridGrupos::Form_Load() {
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([this] { corv::basFunciones::ModificarDisenoGrid(grdGrupos); })) return;
    p.paso = 2;
    AlistaRejillaGrupos(-1);
    p.paso = 3;
    CargaAnimales();
}

void frmGridGrupos::CargaAnimales() {
    Procedimiento p(QStringLiteral("CargaAnimales"), kObjeto);
    p.paso = 1;
    cboAnimal->clear();
    std::vector<corv::db::Row> filas;
    if (!p.ejecutar([&] {
            filas = corv::BaseFinca()
                        .query(QStringLiteral("SELECT IDAnimal, Nombre, Presente FROM Animales ORDER BY Nombre"))
                        .all();
        }))
        return;
    p.paso = 2;
    for (const corv::db::Row& f : filas) {
        const QString nombre = f.value(QStringLiteral("Nombre")).toString();
        const bool presente = f.value(QStringLiteral("Presente")).toLongLong() != 0;
        const QString texto = presente ? nombre : QStringLiteral("[") + nombre + QStringLiteral("  NP]");
        cboAnimal->addItem(texto, f.value(QStringLiteral("IDAnimal")).toLongLong());
    }
    cboAnimal->setCurrentIndex(-1);
}

void frmGridGrupos::AlistaRejillaGrupos(qint32 IDAnimal) {
    Procedimiento p(QStringLiteral("AlistaRejillaGrupos"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] {
            if (!corv::fincaAbierta()) throw corv::objetoNoEstablecido();
            grdGrupos.bindQuery(corv::g_dbFinca,
                                QStringLiteral("SELECT g.IDGrupo, g.IDAnimal, g.FechaEntrada, g.FechaSalida, "
                                               "(SELECT l.Descripcion FROM ListaGrupo l WHERE l.IDGrupo = g.IDGrupo) "
                                               "AS Descripcion FROM Grupos g WHERE g.IDAnimal = ? "
                                               "ORDER BY g.FechaEntrada"),
                                {IDAnimal});
        }))
        return;
    p.paso = 2;
    p.ejecutar([this] {
        grdGrupos.column(QStringLiteral("IDGrupo")).setVisible(false);
        grdGrupos.column(QStringLiteral("IDAnimal")).setVisible(false);
        corv::grid::GridColumn& entrada = grdGrupos.column(QStringLiteral("FechaEntrada"));
        entrada.setCaption(QStringLiteral("Fecha Ingreso"));
        entrada.setNumberFormat(QStringLiteral("dd-MM-yyyy"));
        entrada.setWidth(1500);
        corv::grid::GridColumn& salida = grdGrupos.column(QStringLiteral("FechaSalida"));
        salida.setCaption(QStringLiteral("Fecha Salida"));
        salida.setNumberFormat(QStringLiteral("dd-MM-yyyy"));
        salida.setWidth(1500);
        corv::grid::GridColumn& grupo = grdGrupos.column(QStringLiteral("Descripcion"));
        grupo.setCaption(QStringLiteral("Grupo"));
        grupo.setWidth(2000);
        for (auto* c : {&entrada, &salida}) {
            c->setAlignment(corv::grid::Align::Center);
            c->setHeadingAlignment(corv::grid::Align::Center);
        }
    });
}

bool frmGridGrupos::SeleccionarAnimal(const QString& texto) {
    for (int i = 0; i < cboAnimal->count(); ++i)
        if (cboAnimal->itemText(i) == texto) {
            cboAnimal->setCurrentIndex(i);
            cboAnimal_Click();
            return true;
        }
    return false;
}

void frmGridGrupos::cboAnimal_Click() {
    if (cboAnimal->currentIndex() < 0) return;
    AlistaRejillaGrupos(static_cast<qint32>(cboAnimal->currentData().toLongLong()));
}

void frmGridGrupos::grdGrupos_BeforeDelete(bool& Cancel) {
    Procedimiento p(QStringLiteral("grdGrupos_BeforeDelete"), kObjeto);
    p.paso = 1;
    QString grupo, desde;
    if (!p.ejecutar([&] {
            grupo = grdGrupos.column(QStringLiteral("Descripcion")).value().toString();
            desde = grdGrupos.column(QStringLiteral("FechaEntrada")).text();
        })) {
        Cancel = true;
        return;
    }
    const QString texto = QStringLiteral("¿Está seguro que desea borrar la permanencia del animal en el grupo "
                                         "\"%1\" desde el %2?")
                              .arg(grupo, desde);
    if (corv::ui::msgBox(texto, corv::ui::vbYesNo + corv::ui::vbQuestion + corv::ui::vbDefaultButton2, kTitulo) !=
        corv::ui::vbYes)
        Cancel = true;
}

void frmGridGrupos::cmdCerrar_Click() { close(); }
