// The farm window: building it, the tree, the animal lists, the layout and closing.
#include "app/frmPotreros.h"

#include <QTreeWidgetItemIterator>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <optional>
#include <QTreeWidget>

#include "app/cinta.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basDatos_entrada.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_controles.h"
#include "comun/basFunciones_formularios.h"
#include "comun/basFunciones_sincronizacion.h"
#include "app/frmPopup.h"
#include "app/frmPotreros_vistas.h"
#include "app/frmPrincipal.h"
#include "app/frmPrincipal_archivo.h"
#include "herd/CListaGrupo.h"
#include "herd/GlobalesAnimal.h"
#include "listings/basListados.h"
#include "pasture/basPotrero.h"
#include "platform/core/conv.h"
#include "platform/core/paths.h"
#include "platform/ui/cajafecha.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
using corv::basFunciones::BaseFinca;
using corv::basFunciones::kRolClave;

namespace {

const QString kObjeto = QStringLiteral("frmPotreros");

QPointer<frmPotreros> g_ventana;

// Design geometry, in twips.
constexpr int kArriba = 720;         // top of the three lists, below the strip of labels
constexpr int kIzquierdaArbol = 120;
constexpr int kAnchoArbol = 2895;
constexpr int kAnchoLista = 2295;
constexpr int kIzquierdaAnimales = 3045;
constexpr int kMargenFranja = 400;   // the strip is this much wider than the animal list

int px(QWidget* w, double twips) { return qRound(twips / corv::ventana::twipsPorPixelX(w)); }
int pxY(QWidget* w, double twips) { return qRound(twips / corv::ventana::twipsPorPixelY(w)); }

}  // namespace

frmPotreros* Potreros() { return g_ventana.data(); }

frmPotreros::frmPotreros(QWidget* parent) : QWidget(parent) {
    using namespace corv::potreros;
    g_ventana = this;
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Potreros"));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label2 = new QLabel(QStringLiteral("Fecha :"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    dtFecha = new corv::ui::CajaFecha(Frame1);
    dtFecha->setObjectName(QStringLiteral("dtFecha"));
    dtFecha->setCalendarPopup(true);
    dtFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    spAlertaFecha = new QFrame(Frame1);
    spAlertaFecha->setObjectName(QStringLiteral("spAlertaFecha"));
    spAlertaFecha->setFrameShape(QFrame::Box);
    spAlertaFecha->setStyleSheet(QStringLiteral("border: 2px solid red;"));
    spAlertaFecha->hide();

    fraAnimales = new QFrame(this);
    fraAnimales->setObjectName(QStringLiteral("fraAnimales"));
    Label3 = new QLabel(fraAnimales);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label1 = new QLabel(fraAnimales);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont negrita = Label1->font();
    negrita.setBold(true);
    Label1->setFont(negrita);
    lblTotalAnimales = new QLabel(fraAnimales);
    lblTotalAnimales->setObjectName(QStringLiteral("lblTotalAnimales"));
    lblTipoIdentificacion = new QLabel(fraAnimales);
    lblTipoIdentificacion->setObjectName(QStringLiteral("lblTipoIdentificacion"));
    lblUltimaSincronizacion = new QLabel(fraAnimales);
    lblUltimaSincronizacion->setObjectName(QStringLiteral("lblUltimaSincronizacion"));
    lblUltimaSincronizacion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4 = new QLabel(QStringLiteral("Identificación:"), fraAnimales);
    Label4->setObjectName(QStringLiteral("Label4"));
    cmbIdentificacion = new QComboBox(fraAnimales);
    cmbIdentificacion->setObjectName(QStringLiteral("cmbIdentificacion"));

    arbol_ = new ArbolInstalaciones(this);
    tvwGalpones = arbol_;
    tvwGalpones->setParent(this);
    tvwGalpones->setObjectName(QStringLiteral("tvwGalpones"));
    tvwGalpones->setHeaderHidden(true);
    tvwGalpones->setColumnCount(1);
    tvwGalpones->setItemDelegate(new DelegadoRenombrar(tvwGalpones, [this](const QModelIndex& i, bool& c,
                                                                           const QString& t) {
        tvwGalpones->setCurrentItem(tvwGalpones->itemFromIndex(i));
        tvwGalpones_AfterLabelEdit(c, t);
    }));

    listaPotreros_ = new ListaVista(this, ListaVista::Tipo::Potreros);
    lvwPotreros = listaPotreros_;
    lvwPotreros->setParent(this);
    lvwPotreros->setObjectName(QStringLiteral("lvwPotreros"));
    lvwPotreros->setItemDelegate(new DelegadoRenombrar(lvwPotreros, [this](const QModelIndex& i, bool& c,
                                                                           const QString& t) {
        lvwPotreros->setCurrentItem(lvwPotreros->itemFromIndex(i));
        lvwPotreros_AfterLabelEdit(c, t);
    }));

    listaAnimales_ = new ListaVista(this, ListaVista::Tipo::Animales);
    lvwAnimales = listaAnimales_;
    lvwAnimales->setParent(this);
    lvwAnimales->setObjectName(QStringLiteral("lvwAnimales"));

    // The flat list lies at the tree's place, behind it.
    lvwPotreros->lower();

    // Design layout (twips): the date at the top left, the strip of labels to its right,
    // the tree (and the list behind it) on the left, the animals on the right.
    Frame1->setGeometry(px(this, kIzquierdaArbol), 0, px(this, kAnchoArbol), pxY(this, kArriba));
    Label2->setGeometry(px(this, 120), pxY(this, 240), px(this, 600), pxY(this, 300));
    dtFecha->setGeometry(px(this, 780), pxY(this, 180), px(this, 1800), pxY(this, 400));
    spAlertaFecha->setGeometry(px(this, 2640), pxY(this, 240), px(this, 200), pxY(this, 300));
    fraAnimales->setGeometry(px(this, kIzquierdaAnimales - kMargenFranja), 0,
                             px(this, kAnchoLista + kMargenFranja), pxY(this, kArriba));
    const int fila = pxY(this, 330);
    Label3->setGeometry(px(this, 60), 0, px(this, 1300), fila);
    Label1->setGeometry(px(this, 1380), 0, px(this, 3000), fila);
    lblTotalAnimales->setGeometry(px(this, 4400), 0, px(this, 900), fila);
    lblTipoIdentificacion->setGeometry(px(this, 5400), 0, px(this, 3000), fila);
    Label4->setGeometry(px(this, 60), fila, px(this, 1300), fila);
    cmbIdentificacion->setGeometry(px(this, 1380), fila, px(this, 2500), fila);
    lblUltimaSincronizacion->setGeometry(px(this, 4000), fila, px(this, 5000), fila);
    tvwGalpones->setGeometry(px(this, kIzquierdaArbol), pxY(this, kArriba), px(this, kAnchoArbol), pxY(this, 4000));
    lvwPotreros->setGeometry(px(this, kIzquierdaArbol), pxY(this, kArriba), px(this, kAnchoLista), pxY(this, 4000));
    lvwAnimales->setGeometry(px(this, kIzquierdaAnimales), pxY(this, kArriba), px(this, kAnchoLista),
                             pxY(this, 4000));
    resize(px(this, 9600), pxY(this, 6600));

    connect(cmbIdentificacion, &QComboBox::activated, this, [this](int) { cmbIdentificacion_Click(); });

    Form_Load();
}

frmPotreros::~frmPotreros() = default;

frmPotreros* frmPotreros::Mostrar() {
    frmPotreros* w = Potreros();
    if (!w) w = new frmPotreros;
    corv::basFunciones::mostrarFormulario(w);
    return w;
}

// ---- Keys -----------------------------------------------------------------------------

QString frmPotreros::ClaveInstalacion(qint64 idPotrero) {
    return QStringLiteral("k") + corv::conv::format(static_cast<double>(idPotrero), QStringLiteral("000"));
}

QString frmPotreros::ClaveAnimal(qint64 idAnimal, const QDate& fechaEntrada) {
    return QStringLiteral("k") + corv::conv::format(static_cast<double>(idAnimal), QStringLiteral("0000000000")) +
           corv::conv::isoDate(fechaEntrada);
}

qint32 frmPotreros::NumeroDeClave(const QString& clave) { return clave.mid(1).toInt(); }
qint32 frmPotreros::AnimalDeClave(const QString& clave) { return clave.mid(1, 10).toInt(); }
QDate frmPotreros::FechaDeClave(const QString& clave) {
    return corv::conv::fromIso(clave.mid(11, 10)).value_or(QDate());
}

QString frmPotreros::Clave(const QListWidgetItem* item) {
    return item ? item->data(kRolClave).toString() : QString();
}
QList<qint32> frmPotreros::AnimalesSeleccionados() const {
    QList<qint32> animales;
    for (int i = 0; i < lvwAnimales->count(); ++i) {
        const QListWidgetItem* item = lvwAnimales->item(i);
        if (item->isSelected()) animales << AnimalDeClave(Clave(item));
    }
    return animales;
}

QDate frmPotreros::FechaTrabajo() const { return dtFecha->date(); }

QString frmPotreros::Clave(const QTreeWidgetItem* item) {
    return item ? item->data(0, kRolClave).toString() : QString();
}

// ---- Loading ------------------------------------------------------------------------

void frmPotreros::Form_Load() {
    m_bComboCargado = false;
    if (corv::g_iTipoDispositivo == 2) {
        for (QWidget* w : {static_cast<QWidget*>(lvwPotreros), static_cast<QWidget*>(lvwAnimales)}) {
            QFont f = w->font();
            f.setPointSize(12);
            w->setFont(f);
        }
    }
    m_itmActual = nullptr;
    m_objPotreroActual = {};
    dtFecha->setDate(QDate::currentDate());
    CargarIconos();
    m_bCargandoVentana = true;
    CargarPotreros();
    m_bCargandoVentana = false;
    if (tvwGalpones->topLevelItemCount() > 0) {
        QTreeWidgetItem* primero = tvwGalpones->topLevelItem(0);
        tvwGalpones->setCurrentItem(primero);
        m_objPotreroActual = {Clave(primero), primero->text(0)};
        const qint32 id = NumeroDeClave(Clave(primero));
        CargarAnimales(id);
        m_lIDPotrero = id;
    }
    CargarTipoIdentificacion();
    MostrarUltimaSincronizacion();
    ActualizarTipoIdentificacion();
    PrepararGrupoTemporal();
}

void frmPotreros::CargarIconos() {
    imagenPotrero_ = QIcon(corv::paths::programFile(QStringLiteral("Potrero32.png")));
    imagenAnimal_ = QIcon(corv::paths::programFile(QStringLiteral("AnimalAlto32.png")));
    const QSize tam(32, 32);
    tvwGalpones->setIconSize(tam);
    lvwPotreros->setIconSize(tam);
    lvwAnimales->setIconSize(tam);
}

void frmPotreros::PrepararGrupoTemporal() {
    corv::CListaGrupo grupo;
    grupo.CrearGrupoTemporal();
}

void frmPotreros::VaciarGrupoTemporal() {
    corv::CListaGrupo grupo;
    grupo.EliminarGrupoTemporal();
}

void frmPotreros::RefrescarNodoActual() {
    QTreeWidgetItem* nodo = tvwGalpones->currentItem();
    if (!nodo) {
        QTreeWidgetItemIterator it(tvwGalpones);
        if (*it) ++it;
        nodo = *it;
        if (nodo) tvwGalpones->setCurrentItem(nodo);
    }
    if (nodo) tvwGalpones_NodeClick(nodo);
}

void frmPotreros::CargarPotreros() {
    Procedimiento p(QStringLiteral("CargarPotreros"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([] { corv::basPotrero::validarPotreroTodos(); })) return;

    p.paso = 2;
    resaltarNodo(nullptr);
    resaltarFila(nullptr);
    lvwPotreros->clear();
    tvwGalpones->clear();

    p.paso = 3;
    std::vector<corv::db::Row> filas;
    if (!p.ejecutar([&] {
            filas = BaseFinca()
                        .query(QStringLiteral("SELECT IDPotrero, Nombre FROM Potreros "
                                              "WHERE Activo = -1 AND IDPotreroPadre IS NULL ORDER BY Nombre ASC"))
                        .all();
        }))
        return;

    p.paso = 4;
    for (const corv::db::Row& fila : filas) {
        const QString clave = ClaveInstalacion(fila.value("IDPotrero").toLongLong());
        const QString nombre = corv::basListados::TextoControl(fila.value("Nombre"));

        auto* item = new QListWidgetItem(imagenPotrero_, nombre, lvwPotreros);
        item->setData(kRolClave, clave);
        item->setFlags(item->flags() | Qt::ItemIsEditable);

        auto* nodo = new QTreeWidgetItem(tvwGalpones);
        nodo->setText(0, nombre);
        nodo->setIcon(0, imagenPotrero_);
        nodo->setData(0, kRolClave, clave);
        nodo->setFlags(nodo->flags() | Qt::ItemIsEditable);

        tvwGalpones_NodeClick(nodo);
        nodo->setExpanded(true);
    }

    p.paso = 5;
    p.ejecutar([] { corv::basDatos::CargarURLMultifinca(); });
}

void frmPotreros::tvwGalpones_NodeClick(QTreeWidgetItem* Node) {
    Procedimiento p(QStringLiteral("tvwGalpones_NodeClick"), kObjeto);
    if (!Node) {
        if (tvwGalpones->topLevelItemCount() == 0) return;
        Node = tvwGalpones->topLevelItem(0);
    }
    const qint32 id = NumeroDeClave(Clave(Node));
    m_lIDPotrero = id;
    if (!m_bCargandoVentana) CargarAnimales(id);

    // Children are read once per node; a node without any is read again on every click.
    if (Node->childCount() > 0) return;
    p.paso = 1;
    std::vector<corv::db::Row> hijos;
    if (!p.ejecutar([&] {
            hijos = BaseFinca()
                        .query(QStringLiteral("SELECT IDPotrero, Nombre FROM Potreros "
                                              "WHERE Activo <> 0 AND IDPotreroPadre = ? ORDER BY Nombre"),
                               {id})
                        .all();
        }))
        return;
    for (const corv::db::Row& fila : hijos) {
        auto* hijo = new QTreeWidgetItem(Node);
        hijo->setText(0, corv::basListados::TextoControl(fila.value("Nombre")));
        hijo->setIcon(0, imagenPotrero_);
        hijo->setData(0, kRolClave, ClaveInstalacion(fila.value("IDPotrero").toLongLong()));
        hijo->setFlags(hijo->flags() | Qt::ItemIsEditable);
    }
}

void frmPotreros::tvwGalpones_Expand(QTreeWidgetItem* Node) {
    if (Node) Node->setExpanded(true);
}

void frmPotreros::tvwGalpones_Collapse(QTreeWidgetItem* Node) {
    if (Node) Node->setExpanded(false);
}

// ---- The animal lists ----------------------------------------------------------------

QListWidgetItem* frmPotreros::agregarAnimal(const QString& clave, const QString& texto) {
    auto* item = new QListWidgetItem(imagenAnimal_, texto, lvwAnimales);
    item->setData(kRolClave, clave);
    return item;
}

void frmPotreros::vaciarAnimales() {
    m_itmActual = nullptr;
    if (frmPopup* popup = frmPopup::cargado(); popup && popup->itmX && popup->itmX->listWidget() == lvwAnimales)
        popup->itmX = nullptr;
    lvwAnimales->clear();
}

void frmPotreros::quitarAnimal(QListWidgetItem* item) {
    if (!item) return;
    if (m_itmActual == item) m_itmActual = nullptr;
    if (frmPopup* popup = frmPopup::cargado(); popup && popup->itmX == item) popup->itmX = nullptr;
    delete lvwAnimales->takeItem(lvwAnimales->row(item));
}

void frmPotreros::CargarAnimales(qint32 Potrero) {
    Procedimiento p(QStringLiteral("CargarAnimales"), kObjeto);
    lblTotalAnimales->setText(QStringLiteral("0"));
    if (corv::g_iTipoIdentificacion == 2) {
        CargarLvwAnimales(false, Potrero);
        return;
    }

    // Numbers only: the animals still in this very installation, whatever the date.
    p.paso = 1;
    std::vector<corv::db::Row> filas;
    if (!p.ejecutar([&] {
            filas = BaseFinca()
                        .query(QStringLiteral("SELECT IDAnimal, FechaEntrada FROM cns_Pastoreo "
                                              "WHERE IDPotrero = ? AND FechaSalida IS NULL ORDER BY IDAnimal"),
                               {Potrero})
                        .all();
        }))
        return;

    p.paso = 2;
    vaciarAnimales();
    qint32 total = 0;
    for (const corv::db::Row& fila : filas) {
        const qint64 id = fila.value("IDAnimal").toLongLong();
        const QDate entrada = corv::conv::fromIso(fila.value("FechaEntrada").toString()).value_or(QDate());
        agregarAnimal(ClaveAnimal(id, entrada), QString::number(id));
        ++total;
    }

    p.paso = 3;
    Label3->setText(QStringLiteral("Total animales en "));
    QListWidgetItem* sel = lvwPotreros->currentItem();
    Label1->setText(sel ? sel->text() + QStringLiteral(": ") + QString::number(total) : QString());
    lblTotalAnimales->setText(QString());
}

namespace {

// The stays of the node's subtree open on the date, as cns_PastoreoGalpon counts the levels
// (the stay's own installation and three above it): the node and three levels below it,
// from the paddock tree. Each level's stays are read from the index of the stays by
// (IDPotrero, FechaSalida): the open ones, then those left after the date (the two never
// share a row, and each comes out of the index in order, so DISTINCT needs no sort).
// Parameters :n (the node) and :d (the date).
QString estanciasDelNodo(bool bIncluidos) {
    const QString incluidos =
        bIncluidos ? QStringLiteral(" AND IDAnimal IN (SELECT IDAnimal FROM Incluidos)") : QString();
    return QStringLiteral(
               "WITH RECURSIVE arbol(IDPotrero, nivel) AS ("
               "SELECT :n, 0 "
               "UNION SELECT h.IDPotrero, a.nivel + 1 FROM Potreros h JOIN arbol a ON h.IDPotreroPadre = a.IDPotrero "
               "WHERE a.nivel < 3) "
               "SELECT DISTINCT IDAnimal, IDPotrero, FechaEntrada, FechaSalida FROM Pastoreo "
               "WHERE IDPotrero IN (SELECT IDPotrero FROM arbol) AND FechaSalida IS NULL AND FechaEntrada <= :d%1 "
               "UNION ALL "
               "SELECT DISTINCT IDAnimal, IDPotrero, FechaEntrada, FechaSalida FROM Pastoreo "
               // "+" keeps the entry date out of the index choice: the few stays that end after
               // the date are found by their end, not among every stay that began before it.
               "WHERE IDPotrero IN (SELECT IDPotrero FROM arbol) AND FechaSalida > :d AND +FechaEntrada <= :d%1")
        .arg(incluidos);
}

}  // namespace

QString frmPotreros::ConsultaAnimalesNodo(bool bIncluidos) {
    return QStringLiteral("SELECT s.IDAnimal AS IDAnimal, a.Nombre AS Nombre, s.IDPotrero AS IDPotrero, "
                          "s.FechaEntrada AS FechaEntrada, s.FechaSalida AS FechaSalida "
                          "FROM (%1) s LEFT JOIN Animales a ON a.IDAnimal = s.IDAnimal "
                          "ORDER BY a.Nombre, s.IDAnimal, s.FechaEntrada")
        .arg(estanciasDelNodo(bIncluidos));
}

QString frmPotreros::ConsultaVisualNodo(bool bIncluidos) {
    return QStringLiteral("INSERT INTO PastoreoVisual (IDAnimal) SELECT IDAnimal FROM (%1)").arg(estanciasDelNodo(bIncluidos));
}

void frmPotreros::CargarLvwAnimales(bool bIncluidos, qint32 Potrero) {
    Procedimiento p(QStringLiteral("CargarLvwAnimales"), kObjeto);
    corv::db::Database* bd = nullptr;
    p.paso = 1;
    if (!p.ejecutar([&] { bd = &BaseFinca(); })) return;
    const auto parametros =
        corv::db::Params::named({{QStringLiteral(":n"), Potrero}, {QStringLiteral(":d"), dtFecha->date()}});

    // PastoreoVisual holds exactly the animals of this load (the list's rows, whose names and
    // order it does not need), filled by one statement; one transaction keeps it whole.
    if (!p.ejecutar([&] {
            corv::db::Transaction t(*bd);
            bd->exec(QStringLiteral("DELETE FROM PastoreoVisual"));
            bd->exec(ConsultaVisualNodo(bIncluidos), parametros);
            t.commit();
        }))
        return;

    // The animals of the node's subtree whose stay covered the working date.
    p.paso = 2;
    std::vector<corv::db::Row> filas;
    if (!p.ejecutar([&] { filas = bd->query(ConsultaAnimalesNodo(bIncluidos), parametros).all(); })) return;

    p.paso = 3;
    lblTotalAnimales->setText(QStringLiteral("0"));
    vaciarAnimales();
    // The items go into the list in one insertion, then get their keys and image: item by
    // item, a herd of tens of thousands took seconds.
    QStringList textos;
    textos.reserve(qsizetype(filas.size()));
    for (const corv::db::Row& fila : filas) textos << corv::basListados::TextoControl(fila.value("Nombre"));
    const int primero = lvwAnimales->count();
    lvwAnimales->addItems(textos);
    qint32 total = 0;
    for (const corv::db::Row& fila : filas) {
        const qint64 id = fila.value("IDAnimal").toLongLong();
        const QDate entrada = corv::conv::fromIso(fila.value("FechaEntrada").toString()).value_or(QDate());
        QListWidgetItem* item = lvwAnimales->item(primero + total);
        item->setIcon(imagenAnimal_);
        item->setData(kRolClave, ClaveAnimal(id, entrada));
        ++total;
    }
    // The running count is never seen while the list fills: it is shown once, then cleared.
    lblTotalAnimales->setText(QString::number(total));

    p.paso = 4;
    Label3->setText(QStringLiteral("Total animales en "));
    QTreeWidgetItem* nodo = tvwGalpones->currentItem();
    Label1->setText(nodo ? nodo->text(0) + QStringLiteral(": ") + QString::number(total) : QString());
    lblTotalAnimales->setText(QString());
}

void frmPotreros::MostrarUltimaSincronizacion() {
    Procedimiento p(QStringLiteral("MostrarUltimaSincronizacion"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        lblUltimaSincronizacion->setText(QStringLiteral("Fecha sincronización ecosistema: ") +
                                         corv::basFunciones::FechasUltimaSincronizacion() + QStringLiteral(" Vrs.: ") +
                                         corv::basFunciones::UltimaVersionEcosistema());
    });
}

// ---- Layout -----------------------------------------------------------------------------

void frmPotreros::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmPotreros::Form_Resize() {
    Procedimiento p(QStringLiteral("Form_Resize"), kObjeto);
    using namespace corv::ventana;
    if (QWidget* marco = exterior(this); marco->isMinimized()) return;
    p.paso = 1;
    p.ejecutar([&] {
        const double ancho = ScaleWidth(this) - Left(lvwAnimales);
        if (ancho <= 0) return;
        setWidth(lvwAnimales, ancho);
        setWidth(fraAnimales, Width(lvwAnimales) + kMargenFranja);
        corv::basFunciones::fnRedimensionarControl(lblUltimaSincronizacion, -1, -1, -1, 120, fraAnimales);
        const double alto = ScaleHeight(this);
        if (alto > kArriba) {
            for (QWidget* w : {static_cast<QWidget*>(lvwAnimales), static_cast<QWidget*>(tvwGalpones),
                               static_cast<QWidget*>(lvwPotreros)})
                setHeight(w, alto - kArriba);
        }
    });
}

// ---- Opening the animal card -----------------------------------------------------------

void frmPotreros::abrirFicha(QListWidgetItem* item) {
    const qint32 id = AnimalDeClave(Clave(item));
    corv::basFunciones::CargarFichaAnimal(QString::number(id), this);
}

void frmPotreros::lvwAnimales_DblClick() {
    if (!m_itmActual) return;
    QListWidgetItem* item = m_itmActual;
    m_itmActual = nullptr;
    abrirFicha(item);
    unsetCursor();
}

void frmPotreros::lvwAnimales_KeyPress(int KeyAscii) {
    if (KeyAscii != 13) return;
    QListWidgetItem* item = lvwAnimales->currentItem();
    if (!item || !item->isSelected()) return;
    abrirFicha(item);
    unsetCursor();
}

// ---- Closing the farm -------------------------------------------------------------------

void frmPotreros::closeEvent(QCloseEvent* event) {
    bool cancelar = false;
    Form_Unload(cancelar);
    if (cancelar)
        event->ignore();
    else
        event->accept();
}

void frmPotreros::Form_Unload(bool& Cancel) {
    namespace ui = corv::ui;
    Procedimiento p(QStringLiteral("Form_Unload"), kObjeto);
    const int r = ui::msgBox(QStringLiteral("Está seguro de que desea cerrar la finca actual ?\n\n"
                                            "Sugerencia:  Para ocultar la ventana y continuar en la finca, "
                                            "elija \"Minimizar\""),
                             ui::vbQuestion + ui::vbOKCancel, QStringLiteral("Cerrar Finca Actual"));
    QApplication::processEvents();
    if (r != ui::vbOK) {
        Cancel = true;
        return;
    }

    // With the farm file already closed there is no group left to empty.
    p.paso = 1;
    if (corv::fincaAbierta()) VaciarGrupoTemporal();

    p.paso = 2;
    if (corv::g_dbFinca) p.ejecutar([] { corv::archivo::liberarFinca(); });

    p.paso = 3;
    p.ejecutar([] { corv::basFunciones::fnCerrarTodosFormularios(); });
    p.paso = 4;
    p.ejecutar([] { EstadoMenus(QStringLiteral("Inicial")); });
    if (auto* principal = qobject_cast<frmPrincipal*>(corv::g_frmPrincipal)) {
        principal->bAutenticadoEconomia = false;
        principal->bAutenticadoContabilidad = false;
    }
    corv::g_estadoAnimal.reiniciar();
}
