#include "app/frmPopup.h"

#include <QApplication>
#include <QDateEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTreeWidget>

#include "app/comun/ControlErrores.h"
#include "app/comun/Globales.h"
#include "app/comun/basFunciones_combos.h"
#include "app/comun/basFunciones_formularios.h"
#include "app/comun/basFunciones_sincronizacion.h"
#include "app/frmPotreros.h"
#include "app/frmPrincipal.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
using corv::basFunciones::BaseFinca;

namespace {

const QString kObjeto = QStringLiteral("frmPopup");

QPointer<frmPopup> g_popup;

QAction* entrada(QMenu* menu, const char* nombre, const QString& texto) {
    QAction* a = menu->addAction(texto);
    a->setObjectName(QString::fromLatin1(nombre));
    return a;
}

void separador(QMenu* menu, const char* nombre) { menu->addSeparator()->setObjectName(QString::fromLatin1(nombre)); }

}  // namespace

frmPopup* frmPopup::instancia() {
    if (!g_popup) g_popup = new frmPopup(corv::g_frmPrincipal);
    return g_popup;
}

frmPopup* frmPopup::cargado() { return g_popup.data(); }

frmPopup::frmPopup(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Form1"));
    // Without a main window (a test, the last moments of the run) nothing else owns it.
    if (!parent) connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);

    mnuPotrero = new QMenu(QStringLiteral("Potrero"), this);
    mnuPotrero->setObjectName(QStringLiteral("mnuPotrero"));
    mnuPoNuevo = entrada(mnuPotrero, "mnuPoNuevo", QStringLiteral("Nuevo Potrero"));
    mnuPoBorrar = entrada(mnuPotrero, "mnuPoBorrar", QStringLiteral("Borrar Potrero"));
    separador(mnuPotrero, "mnuPoGuion1");
    mnuFiltroPotrero = entrada(mnuPotrero, "mnuFiltroPotrero", QStringLiteral("Filtro Animales"));
    separador(mnuPotrero, "mnuPoGuion");
    mnuPoPropiedades = entrada(mnuPotrero, "mnuPoPropiedades", QStringLiteral("Ficha de Potrero"));

    mnuAnimal = new QMenu(QStringLiteral("Animal"), this);
    mnuAnimal->setObjectName(QStringLiteral("mnuAnimal"));
    mnuAnNuevo = entrada(mnuAnimal, "mnuAnNuevo", QStringLiteral("Nuevo Animal"));
    mnuBuscarAnimal = entrada(mnuAnimal, "mnuBuscarAnimal", QStringLiteral("Buscar animal"));
    mnuAnEliminar = entrada(mnuAnimal, "mnuAnEliminar", QStringLiteral("Eliminar Animal"));
    mnuTransferir = entrada(mnuAnimal, "mnuTransferir", QStringLiteral("Activar &Transferencia de Animal"));
    mnuAnPropiedades = entrada(mnuAnimal, "mnuAnPropiedades", QStringLiteral("Ficha Animal"));
    mnuAnSalidas = entrada(mnuAnimal, "mnuAnSalidas", QStringLiteral("Salida Animal"));
    separador(mnuAnimal, "mnuAnSeparador2");
    mnuAnEnviarGrupo = entrada(mnuAnimal, "mnuAnEnviarGrupo", QStringLiteral("Enviar a grupo"));
    separador(mnuAnimal, "mnuAnSeparador1");
    mnuAnSalud = entrada(mnuAnimal, "mnuAnSalud", QStringLiteral("Salud"));
    mnuAnServicios = entrada(mnuAnimal, "mnuAnServicios", QStringLiteral("Servicios"));
    separador(mnuAnimal, "mnuAnSeparadorLis1");
    mnuAnListado = entrada(mnuAnimal, "mnuAnListado", QStringLiteral("Listado Animales Potrero"));

    // Entries whose windows are not in the program yet stay disabled.
    for (QAction* a : {mnuAnNuevo, mnuBuscarAnimal, mnuTransferir, mnuAnSalidas, mnuAnEnviarGrupo, mnuAnSalud,
                       mnuAnServicios, mnuAnListado, mnuPoNuevo, mnuFiltroPotrero})
        a->setEnabled(false);

    connect(mnuAnPropiedades, &QAction::triggered, this, [this] { mnuAnPropiedades_Click(); });
    connect(mnuPoBorrar, &QAction::triggered, this, [this] { mnuPoBorrar_Click(); });
    connect(mnuFiltroPotrero, &QAction::triggered, this, [this] { mnuFiltroPotrero_Click(); });
    connect(mnuPoPropiedades, &QAction::triggered, this, [this] { mnuPoPropiedades_Click(); });

    Form_Load();
}

frmPopup::~frmPopup() = default;

void frmPopup::Form_Load() {
    const int rol = corv::g_iRol;
    if (rol == 7 || rol == 9 || rol == 10 || rol == 13 || rol == 15) mnuTransferir->setVisible(false);
    if (rol == 12) {
        mnuPoNuevo->setVisible(false);
        mnuPoBorrar->setVisible(false);
        mnuPoPropiedades->setVisible(false);
    }
}

void frmPopup::PopupMenu(QMenu* menu, const QPoint& posicionGlobal) { menu->popup(posicionGlobal); }

// ---- "Animal" --------------------------------------------------------------------------

void frmPopup::mnuAnPropiedades_Click() {
    frmPotreros* potreros = Potreros();
    if (!potreros) return;
    QListWidgetItem* item = potreros->lvwAnimales->currentItem();
    if (!item) return;
    const qint32 id = frmPotreros::AnimalDeClave(frmPotreros::Clave(item));
    corv::basFunciones::CargarFichaAnimal(QString::number(id), potreros);
}

// ---- "Potrero" -------------------------------------------------------------------------

void frmPopup::mnuPoBorrar_Click() {
    namespace ui = corv::ui;
    if (corv::g_iRol == 12) return;  // the role has no right to remove installations
    frmPotreros* potreros = Potreros();
    if (!potreros) return;
    QTreeWidgetItem* nodo = potreros->tvwGalpones->currentItem();
    if (!nodo) return;
    Procedimiento p(QStringLiteral("mnuPoBorrar_Click"), kObjeto);
    const qint32 id = frmPotreros::NumeroDeClave(frmPotreros::Clave(nodo));
    if (id == 0 || id == 1) {
        ui::msgBox(QStringLiteral("El potrero no se puede borrar."), ui::vbInformation, QStringLiteral("Aviso"));
        return;
    }
    if (ui::msgBox(QStringLiteral("¿Esta seguro que desea eliminar el potrero ") + nodo->text(0) + QStringLiteral("?"),
                   ui::vbYesNo + ui::vbInformation, QStringLiteral("Borrar Potrero")) != ui::vbYes)
        return;

    p.paso = 1;
    bool existe = false;
    if (!p.ejecutar([&] {
            existe = BaseFinca()
                         .firstRow(QStringLiteral("SELECT IDPotrero FROM Potreros WHERE IDPotrero = ?"), {id})
                         .has_value();
        }))
        return;
    if (!existe) return;

    // Only animals standing in the installation itself keep it; those of its children do not.
    p.paso = 2;
    qint64 presentes = 0;
    if (!p.ejecutar([&] {
            presentes = BaseFinca()
                            .scalar(QStringLiteral("SELECT count(pa.IDAnimal) FROM Pastoreo pa "
                                                   "INNER JOIN Potreros po ON po.IDPotrero = pa.IDPotrero "
                                                   "WHERE pa.IDPotrero = ? AND pa.FechaSalida IS NULL"),
                                    {id})
                            .toLongLong();
        }))
        return;
    if (presentes > 0) {
        ui::msgBox(QStringLiteral("El potrero no se puede borrar por que tiene animales.\n"
                                  "Traslade los animales antes de borrar el potrero"),
                   ui::vbInformation, QStringLiteral("Aviso"));
        return;
    }

    // The row stays (inactive); its new Modificado carries the change to the web copy.
    p.paso = 3;
    if (!p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral("UPDATE Potreros SET Activo = 0, Modificado = now() WHERE IDPotrero = ?"),
                             {id});
        }))
        return;
    potreros->Form_Load();
}

void frmPopup::mnuFiltroPotrero_Click() {
    namespace ui = corv::ui;
    frmPotreros* potreros = Potreros();
    if (!potreros) return;
    QTreeWidgetItem* nodo = potreros->tvwGalpones->currentItem();
    if (!nodo) return;
    Procedimiento p(QStringLiteral("mnuFiltroPotrero_Click"), kObjeto);
    const qint32 id = frmPotreros::NumeroDeClave(frmPotreros::Clave(nodo));
    const QDate d = potreros->dtFecha->date();

    p.paso = 1;
    if (!p.ejecutar([&] { corv::basFunciones::GuardarFechasListado(d, QDate(1950, 1, 1), d); })) return;

    // The stays of the node's subtree that covered the date, for the listing the filter
    // wizard works on.
    p.paso = 2;
    if (!p.ejecutar([] { BaseFinca().exec(QStringLiteral("DROP TABLE tmpPastoreo")); }, {3376})) return;
    if (!p.ejecutar([&] {
            BaseFinca().exec(
                QStringLiteral("CREATE TABLE tmpPastoreo AS "
                               "SELECT p.IDAnimal AS animal, p.IDPotrero AS IDPotrero, p.FechaEntrada AS FechaEntrada, "
                               "p.FechaSalida AS FechaSalida FROM cns_PastoreoGalpon p "
                               "WHERE (p.IDJaula = :n OR p.IDCorral = :n OR p.IDGalpon = :n OR p.IDGranja = :n) "
                               "AND ((p.FechaSalida IS NULL AND p.FechaEntrada <= :d) "
                               "OR (p.FechaEntrada <= :d AND p.FechaSalida > :d)) ORDER BY p.Nombre"),
                corv::db::Params::named({{QStringLiteral(":n"), id}, {QStringLiteral(":d"), d}}));
        }))
        return;

    // The filter wizard that fills Incluidos comes with the report engine.
    ui::msgBox(QStringLiteral("El filtro de animales todavía no está disponible en esta versión."),
               ui::vbInformation, QStringLiteral("Filtro Animales"));
}

void frmPopup::mnuPoPropiedades_Click() {
    namespace ui = corv::ui;
    ui::msgBox(QStringLiteral("La ficha de potrero todavía no está disponible en esta versión."), ui::vbInformation,
               QStringLiteral("Ficha de Potrero"));
}

void frmPopup::RefrescarIdentificacion() {
    frmPotreros* potreros = Potreros();
    if (!potreros) return;
    potreros->ActualizarTipoIdentificacion();
    QApplication::processEvents();
    potreros->tvwGalpones_NodeClick(potreros->tvwGalpones->currentItem());
}
