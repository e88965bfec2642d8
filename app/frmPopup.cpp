#include "app/frmPopup.h"

#include <QApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTreeWidget>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "comun/basFunciones_sincronizacion.h"
#include "app/frmGranja.h"
#include "app/frmPotreros.h"
#include "app/frmPrincipal.h"
#include "entry/frmAnimal.h"
#include "herd/GlobalesAnimal.h"
#include "herd/frmBuscarAnimal.h"
#include "herd/frmGrupoPopUp.h"
#include "herd/frmSalida.h"
#include "herd/frmSalud.h"
#include "herd/frmServicios.h"
#include "listings/basListados.h"
#include "listings/basListados_pasos.h"
#include "listings/frmListados.h"
#include "listings/frmPropListados.h"
#include "loaders/frmContrasenaTransferencia.h"
#include "loaders/frmTransferencia.h"
#include "pasture/frmDetallePotrero.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"
#include "reports/filter/frmReportes.h"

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

QMenu* menu(QWidget* padre, const char* nombre, const QString& texto) {
    auto* m = new QMenu(texto, padre);
    m->setObjectName(QString::fromLatin1(nombre));
    return m;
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

    mnuGranja = menu(this, "mnuGranja", QStringLiteral("Granja"));
    mnuGrPropiedades = entrada(mnuGranja, "mnuGrPropiedades", QStringLiteral("Propiedades"));

    mnuPotrero = menu(this, "mnuPotrero", QStringLiteral("Potrero"));
    mnuPoNuevo = entrada(mnuPotrero, "mnuPoNuevo", QStringLiteral("Nuevo Potrero"));
    mnuPoBorrar = entrada(mnuPotrero, "mnuPoBorrar", QStringLiteral("Borrar Potrero"));
    separador(mnuPotrero, "mnuPoGuion1");
    mnuFiltroPotrero = entrada(mnuPotrero, "mnuFiltroPotrero", QStringLiteral("Filtro Animales"));
    separador(mnuPotrero, "mnuPoGuion");
    mnuPoPropiedades = entrada(mnuPotrero, "mnuPoPropiedades", QStringLiteral("Ficha de Potrero"));

    mnuAnimal = menu(this, "mnuAnimal", QStringLiteral("Animal"));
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

    mnuTransferencia = menu(this, "mnuTransferencia", QStringLiteral("Transferencia"));
    mnuDeshacerTrans = entrada(mnuTransferencia, "mnuDeshacerTrans", QStringLiteral("Deshacer transferencia"));

    mnuLiPers = menu(this, "mnuLiPers", QStringLiteral("Listados"));
    mnuLiElimina = entrada(mnuLiPers, "mnuLiElimina", QStringLiteral("Eliminar..."));
    mnuLiPropiedades = entrada(mnuLiPers, "mnuLiPropiedades", QStringLiteral("Propiedades..."));

    mnuPArto = menu(this, "mnuPArto", QStringLiteral("Parto"));
    mnuPaEditar = entrada(mnuPArto, "mnuPaEditar", QStringLiteral("Editar..."));

    mnuGrupos = menu(this, "mnuGrupos", QStringLiteral("Grupos"));
    mnuGruposGrupo = menu(mnuGrupos, "mnuGruposGrupo", QStringLiteral("Grupo"));
    mnuGrupos->addMenu(mnuGruposGrupo);
    mnuNuevoGrupo = entrada(mnuGruposGrupo, "mnuNuevoGrupo", QStringLiteral("Nuevo Grupo"));
    mnuVaciarGrupo = entrada(mnuGruposGrupo, "mnuVaciarGrupo", QStringLiteral("Vaciar Grupo"));
    mnuEliminarGrupo = entrada(mnuGruposGrupo, "mnuEliminarGrupo", QStringLiteral("Eliminar Grupo"));
    mnuGruposAnimal = menu(mnuGrupos, "mnuGruposAnimal", QStringLiteral("Animal"));
    mnuGrupos->addMenu(mnuGruposAnimal);
    mnuGruposFichaAnimal = entrada(mnuGruposAnimal, "mnuGruposFichaAnimal", QStringLiteral("Ficha Animal"));
    mnuGrupoAnimalGrupo = menu(mnuGrupos, "mnuGrupoAnimalGrupo", QStringLiteral("Animal Grupo"));
    mnuGrupos->addMenu(mnuGrupoAnimalGrupo);
    mnuGruposAnimalFichaAnimal =
        entrada(mnuGrupoAnimalGrupo, "mnuGruposAnimalFichaAnimal", QStringLiteral("Ficha Animal"));
    mnuAnimalSacarGrupo = entrada(mnuGrupoAnimalGrupo, "mnuAnimalSacarGrupo", QStringLiteral("Sacar de grupo"));
    mnuAnimaBorrarGrupo = entrada(mnuGrupoAnimalGrupo, "mnuAnimaBorrarGrupo", QStringLiteral("Borrar de grupo"));

    // "Eliminar Animal" has no command (the farm window still enables it); no window pops
    // "Parto".
    mnuPaEditar->setVisible(false);

    const std::initializer_list<std::pair<QAction*, void (frmPopup::*)()>> comandos = {
        {mnuAnNuevo, &frmPopup::mnuAnNuevo_Click},
        {mnuBuscarAnimal, &frmPopup::mnuBuscarAnimal_Click},
        {mnuTransferir, &frmPopup::mnuTransferir_Click},
        {mnuAnPropiedades, &frmPopup::mnuAnPropiedades_Click},
        {mnuAnSalidas, &frmPopup::mnuAnSalidas_Click},
        {mnuAnEnviarGrupo, &frmPopup::mnuAnEnviarGrupo_Click},
        {mnuAnSalud, &frmPopup::mnuAnSalud_Click},
        {mnuAnServicios, &frmPopup::mnuAnServicios_Click},
        {mnuAnListado, &frmPopup::mnuAnListado_Click},
        {mnuDeshacerTrans, &frmPopup::mnuDeshacerTrans_Click},
        {mnuLiElimina, &frmPopup::mnuLiElimina_Click},
        {mnuLiPropiedades, &frmPopup::mnuLiPropiedades_Click},
        {mnuGrPropiedades, &frmPopup::mnuGrPropiedades_Click},
        {mnuNuevoGrupo, &frmPopup::mnuNuevoGrupo_Click},
        {mnuVaciarGrupo, &frmPopup::mnuVaciarGrupo_Click},
        {mnuEliminarGrupo, &frmPopup::mnuEliminarGrupo_Click},
        {mnuGruposFichaAnimal, &frmPopup::mnuGruposFichaAnimal_Click},
        {mnuGruposAnimalFichaAnimal, &frmPopup::mnuGruposAnimalFichaAnimal_Click},
        {mnuAnimalSacarGrupo, &frmPopup::mnuAnimalSacarGrupo_Click},
        {mnuAnimaBorrarGrupo, &frmPopup::mnuAnimaBorrarGrupo_Click},
        {mnuPoNuevo, &frmPopup::mnuPoNuevo_Click},
        {mnuPoBorrar, &frmPopup::mnuPoBorrar_Click},
        {mnuFiltroPotrero, &frmPopup::mnuFiltroPotrero_Click},
        {mnuPoPropiedades, &frmPopup::mnuPoPropiedades_Click},
    };
    for (const auto& [accion, comando] : comandos)
        connect(accion, &QAction::triggered, this, [this, c = comando] { (this->*c)(); });
    crearMenusEconomiaYAnotaciones();

    Form_Load();
}

frmPopup::~frmPopup() = default;

bool frmPopup::RolSinTransferencia(int rol) { return rol == 7 || rol == 9 || rol == 10 || rol == 13 || rol == 15; }
bool frmPopup::RolSinPotreros(int rol) { return rol == 12; }

void frmPopup::Form_Load() {
    const int rol = corv::g_iRol;
    if (RolSinTransferencia(rol)) mnuTransferir->setVisible(false);
    if (RolSinPotreros(rol)) {
        mnuPoNuevo->setVisible(false);
        mnuPoBorrar->setVisible(false);
        mnuPoPropiedades->setVisible(false);
    }
}

void frmPopup::PopupMenu(QMenu* menu, const QPoint& posicionGlobal) { menu->popup(posicionGlobal); }

void frmPopup::MostrarMenu(const QString& menu, const QPoint& posicionGlobal) {
    if (QMenu* m = findChild<QMenu*>(menu)) PopupMenu(m, posicionGlobal);
}

void frmPopup::MostrarMenu(const QString& menu, QListWidget* lista, int fila, const QPoint& posicionGlobal) {
    itmX = lista && fila >= 0 ? lista->item(fila) : nullptr;
    MostrarMenu(menu, posicionGlobal);
}

void frmPopup::HabilitarOpcion(const QString& opcion, bool habilitada) {
    if (QAction* a = findChild<QAction*>(opcion)) a->setEnabled(habilitada);
}

void frmPopup::SoltarItemDe(QListWidget* lista) {
    if (itmX && itmX->listWidget() == lista) itmX = nullptr;
}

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
    if (RolSinPotreros(corv::g_iRol)) return;  // the role has no right to remove installations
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

    // The tree lists only active installations under active ones: an installation inside
    // this one that is still active, or holds animals, would vanish from the farm window.
    p.paso = 3;
    qint64 conAnimales = 0;
    qint64 activas = 0;
    if (!p.ejecutar([&] {
            const auto fila = BaseFinca().firstRow(
                QStringLiteral("WITH RECURSIVE d(id) AS (SELECT IDPotrero FROM Potreros WHERE IDPotreroPadre = ? "
                               "UNION SELECT h.IDPotrero FROM Potreros h INNER JOIN d ON h.IDPotreroPadre = d.id) "
                               "SELECT (SELECT count(*) FROM d INNER JOIN Pastoreo pa ON pa.IDPotrero = d.id "
                               "WHERE pa.FechaSalida IS NULL AND pa.IDAnimal IS NOT NULL) AS ConAnimales, "
                               "(SELECT count(*) FROM d INNER JOIN Potreros h ON h.IDPotrero = d.id "
                               "WHERE nz(h.Activo, 0) <> 0) AS Activas"),
                {id});
            if (fila) {
                conAnimales = fila->value(QStringLiteral("ConAnimales")).toLongLong();
                activas = fila->value(QStringLiteral("Activas")).toLongLong();
            }
        }))
        return;
    if (conAnimales > 0) {
        ui::msgBox(QStringLiteral("El potrero no se puede borrar por que tiene animales.\n"
                                  "Traslade los animales antes de borrar el potrero"),
                   ui::vbInformation, QStringLiteral("Aviso"));
        return;
    }
    if (activas > 0) {
        ui::msgBox(QStringLiteral("El potrero no se puede borrar por que contiene instalaciones activas.\n"
                                  "Borre primero las instalaciones que contiene"),
                   ui::vbInformation, QStringLiteral("Aviso"));
        return;
    }

    // The row stays (inactive); its new Modificado carries the change to the web copy.
    p.paso = 4;
    if (!p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral("UPDATE Potreros SET Activo = 0, Modificado = now() WHERE IDPotrero = ?"),
                             {id});
        }))
        return;
    potreros->Form_Load();
}

void frmPopup::mnuFiltroPotrero_Click() {
    frmPotreros* potreros = Potreros();
    if (!potreros) return;
    QTreeWidgetItem* nodo = potreros->tvwGalpones->currentItem();
    if (!nodo) return;
    Procedimiento p(QStringLiteral("mnuFiltroPotrero_Click"), kObjeto);
    const qint32 id = frmPotreros::NumeroDeClave(frmPotreros::Clave(nodo));
    const QDate d = potreros->dtFecha->date();
    corv::bListadoCancelado = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool espera = true;
    struct Restaurar {
        bool& activo;
        ~Restaurar() {
            if (activo) QApplication::restoreOverrideCursor();
        }
    } restaurar{espera};

    p.paso = 1;
    if (!p.ejecutar([&] { corv::basFunciones::GuardarFechasListado(d, QDate(1950, 1, 1), d); })) return;
    corv::g_bGenerandoListado = true;
    corv::bVerFiltro = true;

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

    // The listing of the stays, narrowed by the filter wizard into Incluidos.
    p.paso = 3;
    if (!p.ejecutar([] { corv::basListados::GeneraTabla(QStringLiteral("vw_ListTmpPastoreo")); })) return;
    QApplication::restoreOverrideCursor();
    espera = false;
    corv::frmReportes::Mostrar(corv::g_frmPrincipal);
    if (corv::bListadoCancelado) return;
    p.paso = 4;
    if (!p.ejecutar([&] { potreros->CargarLvwAnimales(true, id); })) return;
    corv::g_bGenerandoListado = false;
}

void frmPopup::mnuPoPropiedades_Click() {
    if (RolSinPotreros(corv::g_iRol)) return;  // the role has no right to edit installations
    frmPotreros* potreros = Potreros();
    if (!potreros) return;
    QTreeWidgetItem* nodo = potreros->tvwGalpones->currentItem();
    if (!nodo) return;
    // The card's id and name both come from the selected node (the right-click selected it).
    frmDetallePotrero::Abrir(frmPotreros::NumeroDeClave(frmPotreros::Clave(nodo)), nodo->text(0));
}

void frmPopup::RefrescarIdentificacion() {
    frmPotreros* potreros = Potreros();
    if (!potreros) return;
    potreros->ActualizarTipoIdentificacion();
    QApplication::processEvents();
    potreros->tvwGalpones_NodeClick(potreros->tvwGalpones->currentItem());
}

// ---- "Animal": the other commands -------------------------------------------------------

namespace {

// A farm record value: NULL when the row is missing, its value is NULL or only blanks;
// otherwise as stored.
QVariant datoFinca(const QString& control) {
    const QVariant v =
        BaseFinca().scalar(QStringLiteral("SELECT Valor FROM DatosFinca WHERE Control = ? LIMIT 1"), {control});
    if (v.isNull() || v.toString().trimmed().isEmpty()) return {};
    return v;
}

}  // namespace

void frmPopup::mnuAnNuevo_Click() {
    Procedimiento p(QStringLiteral("mnuAnNuevo_Click"), kObjeto);
    QWidget* principal = corv::g_frmPrincipal;
    if (principal) principal->setCursor(Qt::WaitCursor);
    p.paso = 1;
    p.ejecutar([&] {
        corv::g_estadoAnimal.bNuevoAnimal = true;
        // The card shows "(Nuevo)" with the number it proposes.
        auto* ficha = qobject_cast<frmAnimal*>(corv::basFunciones::formularioCargado(QStringLiteral("frmAnimal")));
        if (!ficha) {
            ficha = new frmAnimal;
            corv::basFunciones::mostrarFormulario(ficha);
        } else {
            ficha->MostrarAnimal(0);
        }
        ficha->PrepararNuevoAnimal();
    });
    if (principal) {
        principal->raise();
        principal->unsetCursor();
    }
}

void frmPopup::mnuBuscarAnimal_Click() {
    Procedimiento p(QStringLiteral("mnuBuscarAnimal_Click"), kObjeto);
    p.paso = 1;
    p.ejecutar([] { frmBuscarAnimal::Mostrar(); });
}

void frmPopup::mnuAnSalidas_Click() {
    Procedimiento p(QStringLiteral("mnuAnSalidas_Click"), kObjeto);
    p.paso = 1;
    p.ejecutar([] { frmSalida::MostrarSalidaMultiple(); });
}

void frmPopup::mnuAnEnviarGrupo_Click() {
    Procedimiento p(QStringLiteral("mnuAnEnviarGrupo_Click"), kObjeto);
    p.paso = 1;
    p.ejecutar([] { frmGrupoPopUp::Mostrar(); });
}

void frmPopup::mnuAnSalud_Click() { frmSalud::Mostrar(); }
void frmPopup::mnuAnServicios_Click() { frmServicios::Mostrar(); }

void frmPopup::mnuAnListado_Click() {
    Procedimiento p(QStringLiteral("mnuAnListado_Click"), kObjeto);
    QWidget* principal = corv::g_frmPrincipal;
    if (principal) principal->setCursor(Qt::WaitCursor);
    p.paso = 1;
    p.ejecutar([] { corv::basListados::PasosListados(79); });
    if (principal) principal->unsetCursor();
}
void frmPopup::mnuGrPropiedades_Click() { frmGranja::Mostrar(); }
void frmPopup::mnuLiPropiedades_Click() {
    // The window reads the entry chosen in the wizard's lstAnteriores itself.
    frmListados* asistente = frmListados::cargado();
    if (!asistente || !corv::fincaAbierta()) return;
    Procedimiento p(QStringLiteral("mnuLiPropiedades_Click"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        frmPropListados ventana(asistente);
        ventana.exec();  // modal; a rename refills the wizard's list
    });
}

// ---- Transfer --------------------------------------------------------------------------

bool frmPopup::ActualizarTrazabilidadTransferencia() {
    Procedimiento p(QStringLiteral("mnuTransferir_Click"), kObjeto);
    QVariant finca, depto, mpio, vereda;
    p.paso = 1;
    if (!p.ejecutar([&] {
            finca = datoFinca(QStringLiteral("txtNomFinca"));
            depto = datoFinca(QStringLiteral("cboDepto"));
            mpio = datoFinca(QStringLiteral("cboMpio"));
            vereda = datoFinca(QStringLiteral("txtVereda"));
        }))
        return false;
    const QString archivo = QFileInfo(corv::g_sRutaFinca).fileName();
    const auto valores = [&] {
        return corv::db::Params::named({{QStringLiteral(":nf"), finca},
                                        {QStringLiteral(":nb"), archivo},
                                        {QStringLiteral(":de"), depto},
                                        {QStringLiteral(":mu"), mpio},
                                        {QStringLiteral(":ve"), vereda}});
    };
    // A present animal without a current stay gets one, unless its entry motive is 2 or 3.
    p.paso = 2;
    if (!p.ejecutar([&] {
            BaseFinca().exec(
                QStringLiteral(
                    "INSERT INTO Trazabilidad (IDAnimal, NombreFinca, NombreBaseDatos, Departamento, Municipio, Vereda, "
                    "FechaEntrada, FechaSalida) "
                    "SELECT a.IDAnimal, :nf, :nb, :de, :mu, :ve, "
                    "(SELECT max(e.Fecha) FROM EntradaAnimales e WHERE e.IDAnimal = a.IDAnimal), NULL "
                    "FROM Animales a WHERE nz(a.Presente, 0) <> 0 "
                    "AND (a.Motivodeingreso IS NULL OR a.Motivodeingreso NOT IN (2, 3)) "
                    "AND NOT EXISTS (SELECT 1 FROM Trazabilidad t WHERE t.IDAnimal = a.IDAnimal "
                    "AND (t.FechaSalida IS NULL OR t.FechaSalida = ''))"),
                valores());
        }))
        return false;
    p.paso = 3;
    return p.ejecutar([&] {
        BaseFinca().exec(QStringLiteral("UPDATE Trazabilidad SET NombreFinca = :nf, NombreBaseDatos = :nb, "
                                        "Departamento = :de, Municipio = :mu, Vereda = :ve, Modificado = now() "
                                        "WHERE (FechaSalida IS NULL OR FechaSalida = '') AND IDAnimal IN "
                                        "(SELECT IDAnimal FROM Animales WHERE nz(Presente, 0) <> 0)"),
                         valores());
    });
}

void frmPopup::mnuTransferir_Click() {
    namespace ui = corv::ui;
    // The menu hides the entry from these roles; the command refuses them too.
    if (RolSinTransferencia(corv::g_iRol) || !corv::fincaAbierta()) return;
    Procedimiento p(QStringLiteral("mnuTransferir_Click"), kObjeto);
    if (frmPotreros* potreros = Potreros()) potreros->showNormal();

    if (corv::g_iRol == 16) {
        bool aprobado = false;
        p.paso = 1;
        if (!p.ejecutar([&] { aprobado = frmContrasenaTransferencia::Preguntar(); })) return;
        if (!aprobado) {
            ui::msgBox(QStringLiteral("No puede realizar la transferencia. Contraseña incorrecta. \n"
                                      "Comuníquese con la asociación."),
                       ui::vbOKOnly);
            return;
        }
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool actualizada = ActualizarTrazabilidadTransferencia();
    QApplication::restoreOverrideCursor();
    if (!actualizada) return;

    corv::ui::FileDialogSpec spec;
    spec.title = QStringLiteral("Transferencia de animales");
    spec.filter = QStringLiteral("Archivos de finca Corval|*.fin");
    spec.initialDir = corv::paths::programDir();
    const QString destino = ui::prompter().openFile(spec);
    if (destino.isEmpty()) return;
    if (QFileInfo(destino).absoluteFilePath().compare(QFileInfo(corv::g_sRutaFinca).absoluteFilePath(),
                                                      Qt::CaseInsensitive) == 0) {
        ui::msgBox(QStringLiteral("No se puede transferir animales a la misma finca."));
        return;
    }
    p.paso = 4;
    p.ejecutar([&] {
        auto* ventana = new frmTransferencia;
        ventana->sArchivoBD = destino;
        corv::basFunciones::mostrarFormulario(ventana);
    });
}

void frmPopup::mnuDeshacerTrans_Click() {
    if (RolSinTransferencia(corv::g_iRol)) return;
    if (auto* ventana = qobject_cast<frmTransferencia*>(
            corv::basFunciones::formularioCargado(QStringLiteral("frmTransferencia"))))
        ventana->DeshacerTransferencia();
}

// ---- "Listados" ------------------------------------------------------------------------

void frmPopup::mnuLiElimina_Click() {
    namespace ui = corv::ui;
    frmListados* asistente = frmListados::cargado();
    if (!asistente || !corv::fincaAbierta()) return;
    QListWidgetItem* item = asistente->lstAnteriores->currentItem();
    if (!item) return;
    const QString nombre = item->text();
    Procedimiento p(QStringLiteral("mnuLiElimina_Click"), kObjeto);
    // Only a saved listing that exists may be dropped: the name is matched against the
    // farm's saved queries, never put into the statement as typed.
    QString consulta;
    p.paso = 1;
    if (!p.ejecutar([&] {
            for (const QString& v : BaseFinca().views())
                if (v == QStringLiteral("p_") + nombre) consulta = v;
        }))
        return;
    if (consulta.isEmpty()) return;
    if (ui::msgBox(QStringLiteral("Está seguro de que desea eliminar\r\nel listado personalizado:\r\n          \"") +
                       nombre + QStringLiteral("\""),
                   ui::vbOKCancel + ui::vbQuestion, QStringLiteral("Eliminar listado")) != ui::vbOK)
        return;
    p.paso = 2;
    if (!p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral("DROP VIEW ") + corv::db::Database::quoteIdentifier(consulta));
        }))
        return;
    asistente->lstAnteriores->clear();
    asistente->LLenarAnteriores();
}
