#include "pasture/frmDetallePotrero.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/basFunciones_combos.h"
#include "comun/Globales.h"
#include "comun/basFunciones_formularios.h"
#include "comun/RegistroVentanas.h"
#include "comun/GlobalesFicha.h"
#include "platform/core/conv.h"
#include "platform/core/paths.h"
#include "platform/db/database.h"
#include "platform/ui/cajafecha.h"
#include "platform/ui/numeros.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;

namespace {
const QString kObjeto = QStringLiteral("frmDetallePotrero");
constexpr int kPanelResena = 0;
constexpr int kPanelPastoreo = 1;
}  // namespace

std::function<void(frmDetallePotrero&)> frmDetallePotrero::alMostrar;

frmDetallePotrero::frmDetallePotrero(QWidget* parent) : QDialog(parent) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Detalle Potrero"));
    setModal(true);

    auto* raiz = new QVBoxLayout(this);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Potrero :"), this));
    txtPotrero = new QLineEdit(this);
    txtPotrero->setObjectName(QStringLiteral("txtPotrero"));
    txtPotrero->setMaxLength(50);
    fila->addWidget(txtPotrero, 1);
    raiz->addLayout(fila);

    tabPotrero = new QTabBar(this);
    tabPotrero->setObjectName(QStringLiteral("tabPotrero"));
    raiz->addWidget(tabPotrero);

    picPotrero = new QStackedWidget(this);
    picPotrero->setObjectName(QStringLiteral("picPotrero"));
    raiz->addWidget(picPotrero, 1);

    // Description
    auto* resena = new QWidget(picPotrero);
    auto* g = new QGridLayout(resena);
    auto caja = [&](QLineEdit*& e, const char* nombre, const QString& titulo, int r) {
        e = new QLineEdit(resena);
        e->setObjectName(QString::fromLatin1(nombre));
        g->addWidget(new QLabel(titulo, resena), r, 0);
        g->addWidget(e, r, 1);
    };
    caja(txtArea, "txtArea", QStringLiteral("Area (Hectáreas):"), 0);
    caja(txtFuentes, "txtFuentes", QStringLiteral("Fuentes de agua :"), 1);
    caja(txtPasto, "txtPasto", QStringLiteral("Tipo pasto :"), 2);
    caja(txtTopografia, "txtTopografia", QStringLiteral("Topografía :"), 3);
    cboPastoreo = new QComboBox(resena);
    cboPastoreo->setObjectName(QStringLiteral("cboPastoreo"));
    g->addWidget(new QLabel(QStringLiteral("Pastoreo :"), resena), 4, 0);
    g->addWidget(cboPastoreo, 4, 1);
    g->setRowStretch(5, 1);
    picPotrero->insertWidget(kPanelResena, resena);

    // Animals present
    auto* pastoreo = new QWidget(picPotrero);
    auto* gp = new QGridLayout(pastoreo);
    dtFecha = new corv::ui::CajaFecha(QDate::currentDate(), pastoreo);
    dtFecha->setObjectName(QStringLiteral("dtFecha"));
    dtFecha->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    dtFecha->setCalendarPopup(true);
    lvwAnimales = new QListWidget(pastoreo);
    lvwAnimales->setObjectName(QStringLiteral("lvwAnimales"));
    txtTotalAnimales = new QLineEdit(pastoreo);
    txtTotalAnimales->setObjectName(QStringLiteral("txtTotalAnimales"));
    txtTotalAnimales->setReadOnly(true);
    gp->addWidget(new QLabel(QStringLiteral("Fecha :"), pastoreo), 0, 0);
    gp->addWidget(dtFecha, 0, 1);
    gp->addWidget(lvwAnimales, 1, 0, 1, 2);
    gp->addWidget(new QLabel(QStringLiteral("Total animales :"), pastoreo), 2, 0);
    gp->addWidget(txtTotalAnimales, 2, 1);
    picPotrero->insertWidget(kPanelPastoreo, pastoreo);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    cmdOK = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdApply = new QPushButton(QStringLiteral("Grabar"), this);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    cmdApply->setAutoDefault(false);
    botones->addWidget(cmdOK);
    botones->addWidget(cmdCancel);
    botones->addWidget(cmdApply);
    raiz->addLayout(botones);

    // Only edits by the user count: values set from code go through m_cargando.
    connect(txtPotrero, &QLineEdit::textEdited, this, [this] { txtPotrero_Change(); });
    connect(txtArea, &QLineEdit::textEdited, this, [this] { txtArea_Change(); });
    connect(txtFuentes, &QLineEdit::textEdited, this, [this] { txtFuentes_Change(); });
    connect(txtPasto, &QLineEdit::textEdited, this, [this] { txtPasto_Change(); });
    connect(txtTopografia, &QLineEdit::textEdited, this, [this] { txtTopografia_Change(); });
    connect(cboPastoreo, &QComboBox::activated, this, [this] { cboPastoreo_Change(); });
    connect(tabPotrero, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i < 0) return;
        tabPotrero->setCurrentIndex(i);
        tabPotrero_Click();
    });
    connect(dtFecha, &QDateEdit::userDateChanged, this, [this] { dtFecha_Change(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });

    agregarTab(QStringLiteral("Reseña"), QStringLiteral("Resena"));
    agregarTab(QStringLiteral("Pastoreo"), QStringLiteral("Pastoreo"));
    resize(760, 420);
}

frmDetallePotrero::~frmDetallePotrero() = default;

void frmDetallePotrero::Abrir(qint32 idPotrero, const QString& nombre, QWidget* parent) {
    corv::g_iIDPotreroActual = static_cast<qint16>(idPotrero);
    frmDetallePotrero ficha(parent ? parent : corv::g_frmPrincipal);
    ficha.IDPotreroActual = idPotrero;
    ficha.m_cargando = true;
    ficha.txtPotrero->setText(nombre);
    ficha.m_cargando = false;
    ficha.Form_Load();
    ficha.Form_Activate();
    if (alMostrar)
        alMostrar(ficha);
    else
        ficha.exec();
}

void frmDetallePotrero::agregarTab(const QString& titulo, const QString& clave) {
    const int i = tabPotrero->addTab(titulo);
    tabPotrero->setTabData(i, clave);
}

QString frmDetallePotrero::TabSeleccionada() const {
    const int i = tabPotrero->currentIndex();
    return i < 0 ? QString() : tabPotrero->tabData(i).toString();
}

void frmDetallePotrero::Form_Load() { corv::basFunciones::CentrarFormulario(this); }

// Runs once, when the card is shown: running it again would reset the tab being worked on.
void frmDetallePotrero::Form_Activate() {
    Procedimiento p(QStringLiteral("Form_Activate"), kObjeto);
    // The installation comes from the opener; IDPotreroActual is 32-bit, so an id beyond
    // the 16-bit global is not truncated into another installation.
    m_idPotrero = IDPotreroActual != 0 ? IDPotreroActual : corv::g_iIDPotreroActual;

    p.paso = 1;
    m_cargando = true;
    cboPastoreo->clear();
    p.ejecutar([&] {
        auto q = corv::g_dbFinca->query(
            QStringLiteral("SELECT IDPastoreo, Descripcion FROM ListaPastoreo ORDER BY Descripcion"));
        while (q.next())
            cboPastoreo->addItem(q.value(QStringLiteral("Descripcion")).toString(), q.value(QStringLiteral("IDPastoreo")));
    });
    cboPastoreo->setCurrentIndex(cboPastoreo->count() > 0 ? 0 : -1);
    m_cargando = false;

    p.paso = 2;
    if (m_idPotrero == 0)
        while (tabPotrero->count() > 1) tabPotrero->removeTab(1);

    p.paso = 3;
    tabPotrero->setCurrentIndex(0);
    tabPotrero_Click();
    cmdApply->setEnabled(true);
}

void frmDetallePotrero::tabPotrero_Click() {
    const QString clave = TabSeleccionada();
    if (tabPotrero->currentIndex() < 1) {
        picPotrero->setCurrentIndex(kPanelResena);
        CargarDatosResena(m_idPotrero);
        return;
    }
    if (clave == QLatin1String("Pastoreo")) {
        dtFecha->blockSignals(true);
        dtFecha->setDate(QDate::currentDate());
        dtFecha->blockSignals(false);
        picPotrero->setCurrentIndex(kPanelPastoreo);
        dtFecha_Change();
    }
}

void frmDetallePotrero::CargarDatosResena(qint32 id) {
    Procedimiento p(QStringLiteral("CargarDatosResena"), kObjeto);
    p.paso = 1;
    if (id > 0) {
        std::optional<corv::db::Row> fila;
        if (!p.ejecutar([&] {
                fila = corv::g_dbFinca->firstRow(
                    QStringLiteral("SELECT Nombre, Area, FuentesDeAgua, TipoPasto, Topografia, IDPastoreo "
                                   "FROM Potreros WHERE IDPotrero = ?"),
                    {id});
            }))
            return;
        if (fila) {
            m_cargando = true;
            auto texto = [&](const char* c) { return fila->value(QString::fromLatin1(c)).toString(); };
            txtPotrero->setText(texto("Nombre"));
            const QVariant area = fila->value(QStringLiteral("Area"));
            txtArea->setText(area.isNull() ? QString() : corv::conv::numberToText(area.toDouble()));
            txtFuentes->setText(texto("FuentesDeAgua"));
            txtPasto->setText(texto("TipoPasto"));
            txtTopografia->setText(texto("Topografia"));
            const QVariant pastoreo = fila->value(QStringLiteral("IDPastoreo"));
            if (!pastoreo.isNull()) {
                for (int i = 0; i < cboPastoreo->count(); ++i) {
                    if (cboPastoreo->itemData(i).toLongLong() == pastoreo.toLongLong()) {
                        cboPastoreo->setCurrentIndex(i);
                        break;
                    }
                }
            }
            m_cargando = false;
        }
    }
    corv::g_bFichaModificada = false;
}

void frmDetallePotrero::dtFecha_Change() { AlistarRejillaPastoreo(); }

void frmDetallePotrero::AlistarRejillaPastoreo() {
    Procedimiento p(QStringLiteral("AlistarRejillaPastoreo"), kObjeto);
    lvwAnimales->clear();
    txtTotalAnimales->setText(QStringLiteral("0"));
    const QIcon icono(corv::paths::programFile(QStringLiteral("AnimalAlto32.png")));
    const bool porNombre = corv::g_iTipoIdentificacion == 2;
    p.paso = 1;
    p.ejecutar([&] {
        const QString fecha = dtFecha->date().toString(Qt::ISODate);
        auto q = porNombre
                     ? corv::g_dbFinca->query(
                           QStringLiteral("SELECT IDAnimal, Nombre, FechaEntrada FROM cns_Pastoreo WHERE IDPotrero = :p "
                                          "AND (FechaEntrada <= :d AND (FechaSalida > :d OR FechaSalida IS NULL)) "
                                          "ORDER BY Nombre"),
                           corv::db::Params::named({{QStringLiteral(":p"), m_idPotrero}, {QStringLiteral(":d"), fecha}}))
                     : corv::g_dbFinca->query(
                           QStringLiteral("SELECT IDAnimal, Nombre, FechaEntrada FROM cns_Pastoreo WHERE IDPotrero = ? "
                                          "AND FechaSalida IS NULL ORDER BY IDAnimal"),
                           {m_idPotrero});
        int total = 0;
        while (q.next()) {
            const QVariant idAnimal = q.value(QStringLiteral("IDAnimal"));
            auto* item = new QListWidgetItem(
                icono, porNombre ? q.value(QStringLiteral("Nombre")).toString() : idAnimal.toString(), lvwAnimales);
            const QDate entrada = corv::conv::dateFromDb(q.value(QStringLiteral("FechaEntrada")), false);
            const QString clave = QStringLiteral("k%1%2")
                                      .arg(idAnimal.toLongLong(), 6, 10, QLatin1Char('0'))
                                      .arg(entrada.toString(Qt::ISODate));
            item->setData(corv::basFunciones::kRolClave, clave);
            ++total;
            txtTotalAnimales->setText(QString::number(total));
        }
    });
}

void frmDetallePotrero::marcarModificada() {
    if (m_cargando) return;
    corv::g_bFichaModificada = true;
    cmdApply->setEnabled(true);
}

void frmDetallePotrero::txtPotrero_Change() { marcarModificada(); }
void frmDetallePotrero::txtArea_Change() { marcarModificada(); }
void frmDetallePotrero::txtFuentes_Change() { marcarModificada(); }
void frmDetallePotrero::txtPasto_Change() { marcarModificada(); }
void frmDetallePotrero::txtTopografia_Change() { marcarModificada(); }
void frmDetallePotrero::cboPastoreo_Change() { marcarModificada(); }

void frmDetallePotrero::cmdApply_Click() {
    namespace ui = corv::ui;
    Procedimiento p(QStringLiteral("cmdApply_Click"), kObjeto);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Puntero {
        ~Puntero() { QApplication::restoreOverrideCursor(); }
    } puntero;
    auto& db = *corv::g_dbFinca;
    m_guardado = false;

    // What cannot be stored is said before anything is written, and the card stays open
    // with what was typed.
    const bool resena = TabSeleccionada() == QLatin1String("Resena");
    if (resena && !ui::exigirNumero(txtArea)) return;

    if (corv::g_bFichaModificada) {
        const QString nombre = txtPotrero->text().trimmed();
        // A nameless installation would show as an empty node that cannot be told apart.
        if (nombre.isEmpty()) {
            ui::msgBox(QStringLiteral("Escriba el nombre del potrero."), ui::vbInformation);
            txtPotrero->setFocus();
            return;
        }
        p.paso = 1;
        if (m_idPotrero != 0) {
            if (!p.ejecutar([&] {
                    db.exec(QStringLiteral("UPDATE Potreros SET Nombre = ?, Modificado = now() WHERE IDPotrero = ?"),
                            {nombre, m_idPotrero});
                }))
                return;
        } else {
            // The new row's own id, not the highest active one: another writer may have
            // added a row in between.
            if (!p.ejecutar([&] {
                    db.exec(QStringLiteral("INSERT INTO Potreros (Nombre, IDPotreroPadre, Modificado) VALUES (?, 0, now())"),
                            {nombre});
                    m_idPotrero = static_cast<qint32>(db.lastInsertId());
                }))
                return;
            IDPotreroActual = m_idPotrero;
            corv::g_iIDPotreroActual = static_cast<qint16>(m_idPotrero);
        }
        p.paso = 2;
        corv::ventanas::invocar(corv::ventanas::buscar(QStringLiteral("frmPotreros")), "CargarPotreros");
    }

    p.paso = 3;
    // A new card saved with nothing typed has no row yet: the root is never written. The
    // description is stored whether or not a grazing kind is chosen; with none chosen the
    // paddock keeps the kind it had.
    if (resena && m_idPotrero != 0) {
        const double area = corv::conv::val(txtArea->text());
        const QVariant pastoreo = cboPastoreo->currentIndex() >= 0 ? cboPastoreo->currentData() : QVariant();
        if (!p.ejecutar([&] {
                db.exec(QStringLiteral("UPDATE Potreros SET Area = ?, FuentesDeAgua = ?, TipoPasto = ?, Topografia = ?, "
                                       "IDPastoreo = COALESCE(?, IDPastoreo), Modificado = now() WHERE IDPotrero = ?"),
                        {area, txtFuentes->text(), txtPasto->text(), txtTopografia->text(), pastoreo, m_idPotrero});
            }))
            return;
        if (tabPotrero->count() == 1) agregarTab(QStringLiteral("Pastoreo"), QStringLiteral("Pastoreo"));
    }

    ui::msgBox(QStringLiteral("Creación o modificación realizada."), ui::vbInformation);
    cmdApply->setEnabled(false);
    cmdCancel->setText(QStringLiteral("Cerrar"));
    m_guardado = true;
}

void frmDetallePotrero::cmdOK_Click() {
    cmdApply_Click();
    // A refused save keeps the card open with what was typed.
    if (!m_guardado) return;
    accept();
}

void frmDetallePotrero::cmdCancel_Click() { reject(); }
