#include "herd/frmServicios.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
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
#include "entry/frmDatos.h"
#include "herd/CSemenSalida.h"
#include "herd/GlobalesAnimal.h"
#include "platform/core/conv.h"
#include "platform/ui/cajafecha.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;

namespace {
const QString kObjeto = QStringLiteral("frmServicios");
}  // namespace

namespace corv::salud {

QList<qint32> AnimalesSeleccionadosFinca() {
    QList<qint32> ids;
    if (!g_frmPrincipal) return ids;
    auto* lista = g_frmPrincipal->findChild<QListWidget*>(QStringLiteral("lvwAnimales"));
    if (!lista) return ids;
    for (int i = 0; i < lista->count(); ++i) {
        const QListWidgetItem* item = lista->item(i);
        if (!item->isSelected()) continue;
        ids.append(item->data(basFunciones::kRolClave).toString().mid(1, 10).toInt());
    }
    return ids;
}

}  // namespace corv::salud

frmServicios::frmServicios(QWidget* parent) : QDialog(parent) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Servicios Múltiple"));
    setModal(true);

    auto* marco = new QGroupBox(this);
    Label1 = new QLabel(QStringLiteral("Servicios"), marco);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblTrat = new QLabel(QStringLiteral("Toro"), marco);
    lblTrat->setObjectName(QStringLiteral("lblTrat"));
    cboToro = new QComboBox(marco);
    cboToro->setObjectName(QStringLiteral("cboToro"));
    lblFecha = new QLabel(QStringLiteral("Fecha"), marco);
    lblFecha->setObjectName(QStringLiteral("lblFecha"));
    dpFecha = new corv::ui::CajaFecha(marco);
    dpFecha->setObjectName(QStringLiteral("dpFecha"));
    dpFecha->setCalendarPopup(true);
    dpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto* campos = new QFormLayout(marco);
    campos->addRow(Label1);
    campos->addRow(lblTrat, cboToro);
    campos->addRow(lblFecha, dpFecha);

    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(marco);
    todo->addLayout(botones);

    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    Form_Load();
}

frmServicios::~frmServicios() = default;

void frmServicios::Mostrar() {
    if (!corv::fincaAbierta()) return;
    Procedimiento p(QStringLiteral("mnuAnServicios_Click"), QStringLiteral("frmPopup"));
    p.paso = 1;
    p.ejecutar([] {
        frmServicios ventana(corv::g_frmPrincipal);
        ventana.exec();
    });
}

void frmServicios::Form_Load() {
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] { corv::basFunciones::CentrarFormulario(this); });
    dpFecha->setDate(QDate::currentDate());
    CargarCboToro();
}

void frmServicios::CargarCboToro() {
    Procedimiento p(QStringLiteral("CargarCboToro"), kObjeto);
    cboToro->clear();
    p.paso = 1;
    p.ejecutar([&] {
        // Breeding males present and born by the date, and every semen straw.
        auto q = corv::BaseFinca().query(
            QStringLiteral("SELECT IDAnimal, Nombre FROM Animales WHERE IFNULL(Sexo, 0) = 0 AND "
                           "((IFNULL(Rep, 0) <> 0 AND IFNULL(Presente, 0) <> 0 AND Nacimiento <= ?) "
                           "OR IFNULL(EsPajilla, 0) <> 0) ORDER BY Nombre"),
            {corv::conv::dateToDb(dpFecha->date())});
        while (q.next()) cboToro->addItem(q.value(QStringLiteral("Nombre")).toString(), q.value(QStringLiteral("IDAnimal")));
    });
    if (cboToro->count() > 0) cboToro->setCurrentIndex(0);
}

void frmServicios::cmdAceptar_Click() { Aceptar(corv::salud::AnimalesSeleccionadosFinca()); }

bool frmServicios::Aceptar(const QList<qint32>& animales) {
    if (cboToro->currentIndex() < 0) {
        // The controller's missing-data message; nothing is recorded.
        corv::ManejoErrores(381, QStringLiteral("Faltan datos"), QStringLiteral("cmdAceptar_Click"), kObjeto, 1);
        return false;
    }
    const qint32 idToro = corv::conv::toInt(cboToro->currentData());
    const QDate fecha = dpFecha->date();
    QList<qint32> conPalpacion;
    RegistrarServicios(animales, fecha, idToro, &conPalpacion);
    if (!conPalpacion.isEmpty()) {
        // Their palpation of the day stays as it was; the user learns which ones.
        QStringList nombres;
        for (qint32 id : conPalpacion) {
            QString nombre;
            Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);
            p.paso = 1;
            p.ejecutar([&] {
                nombre = corv::BaseFinca().scalar(QStringLiteral("SELECT Nombre FROM Animales WHERE IDAnimal = ?"), {id}).toString();
            });
            nombres << (nombre.isEmpty() ? QString::number(id) : nombre);
        }
        corv::ui::msgBox(QStringLiteral("Ya existe una palpación en la misma fecha.\r\n") + nombres.join(QStringLiteral(", ")),
                         corv::ui::vbInformation, QStringLiteral("Servicios Múltiple"));
    }
    hide();
    MostrarServicios(animales, fecha);
    accept();
    return true;
}

void frmServicios::cmdCancelar_Click() { reject(); }

QList<qint32> frmServicios::RegistrarServicios(const QList<qint32>& animales, const QDate& fecha, qint32 idToro,
                                               QList<qint32>* palpacionesExistentes) {
    namespace conv = corv::conv;
    QList<qint32> servidas;
    if (!corv::fincaAbierta() || !fecha.isValid()) return servidas;
    const QVariant dia = conv::dateToDb(fecha);
    corv::db::Database& base = corv::BaseFinca();

    // The services of one confirmation stand or fall together: an error that ends the
    // recording leaves none of them, so doing it again makes no second row.
    Procedimiento inicio(QStringLiteral("cmdAceptar_Click"), kObjeto);
    inicio.paso = 1;
    std::optional<corv::db::Transaction> t;
    if (!inicio.ejecutar([&] { t.emplace(base); })) return servidas;
    // Only a semen straw has a stock to issue from; a live bull issues nothing.
    bool esPajilla = false;
    if (!inicio.ejecutar([&] {
            const QVariant v = base.scalar(QStringLiteral("SELECT EsPajilla FROM Animales WHERE IDAnimal = ?"), {idToro});
            esPajilla = v.isValid() && conv::toNumber(v) != 0;
        }))
        return {};

    QList<qint32> existentes;
    for (qint32 id : animales) {
        Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);

        bool hembra = false;
        p.paso = 1;
        if (!p.ejecutar([&] {
                const QVariant sexo = base.scalar(QStringLiteral("SELECT Sexo FROM Animales WHERE IDAnimal = ?"), {id});
                hembra = !sexo.isNull() && conv::toInt(sexo) != 0;
            }))
            return {};
        if (!hembra) continue;

        // A heat or a service of hers on that day stays as it is.
        bool yaTiene = false;
        if (!p.ejecutar([&] {
                yaTiene = !base.scalar(QStringLiteral("SELECT 1 FROM CaloresServicios WHERE IDAnimal = ? AND "
                                                      "date(Fecha) = date(?) LIMIT 1"),
                                       {id, dia})
                               .isNull();
            }))
            return {};
        if (yaTiene) continue;

        // Served again while her last diagnosis still expects a calving: the pregnancy is
        // taken as lost, so an empty palpation goes first, unless that day already holds
        // a palpation of hers (one per day: it stays, and the caller is told).
        p.paso = 2;
        if (!p.ejecutar([&] {
                const QVariant esperado = base.scalar(
                    QStringLiteral("SELECT FechaPartoEsperado FROM Palpaciones WHERE IDAnimal = ? AND "
                                   "date(Fecha) < date(?) AND FechaPartoEsperado IS NOT NULL "
                                   "ORDER BY Fecha DESC LIMIT 1"),
                    {id, dia});
                const QDate parto = esperado.isNull() ? QDate() : conv::dateFromDb(esperado, false);
                if (!parto.isValid() || parto <= fecha) return;
                if (!base.scalar(QStringLiteral("SELECT 1 FROM Palpaciones WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                                 {id, dia})
                         .isNull()) {
                    existentes.append(id);
                    return;
                }
                base.exec(QStringLiteral("INSERT INTO Palpaciones (IDAnimal, IDHallazgoOvarico, DiasGestacion, "
                                         "Fecha, Tratamiento, Modificado) VALUES (?, 0, 0, ?, '', now())"),
                          {id, dia});
            }))
            return {};

        p.paso = 3;
        if (!p.ejecutar([&] {
                base.exec(QStringLiteral("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha, EsServicio, "
                                         "IDEmpleado, Modificado) VALUES (?, ?, ?, -1, NULL, now())"),
                          {id, idToro, dia});
            }))
            return {};
        servidas.append(id);

        if (!esPajilla) continue;
        p.paso = 4;
        corv::CSemenSalida salida;
        salida.Cantidad = 1;
        salida.Fecha = conv::formatDate(fecha, QStringLiteral("Short date"));
        salida.IDElemento = idToro;
        if (!salida.Guardar()) return {};
    }
    if (!inicio.ejecutar([&] { t->commit(); })) return {};
    if (palpacionesExistentes) *palpacionesExistentes = existentes;
    return servidas;
}

void frmServicios::MostrarServicios(const QList<qint32>& animales, const QDate& fecha) {
    namespace grid = corv::grid;
    if (animales.isEmpty()) return;
    Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);
    p.paso = 5;
    frmDatos* datos = nullptr;
    // As the ribbon's command opens it: for the whole herd.
    corv::g_estadoAnimal.bSalidaGrabada = false;
    if (!p.ejecutar([&] { datos = frmDatos::AbrirEn(QStringLiteral("Calores"), QStringLiteral("Calores y servicios")); }) ||
        !datos)
        return;
    for (int i = 0; i < 2; ++i) QCoreApplication::processEvents();
    grid::DataGrid& g = datos->grdDatos;
    p.ejecutar([&] {
        // A herd's selection can be thousands: the ids go in a list the query joins.
        auto lista = std::make_shared<corv::db::IdList>(*corv::g_dbFinca, animales);
        g.bindReadOnly(corv::g_dbFinca,
                       QStringLiteral("SELECT Fecha, IDAnimal, IDToro, Observaciones, IDEmpleado, EsServicio "
                                      "FROM CaloresServicios WHERE IDAnimal IN (SELECT ID FROM ") +
                           lista->table() + QStringLiteral(") AND date(Fecha) = date(?)"),
                       {corv::conv::dateToDb(fecha)});
        // The grid may read its rows again while the window is open.
        QObject::connect(datos, &QObject::destroyed, [lista] {});
    });
    // The columns and lists of the heats kind, as its layout leaves them; the females and
    // bulls are those of the services' date.
    p.paso = 6;
    p.ejecutar([&] {
        datos->AjustarColumnasCalores();
        datos->CargarComboIDhembra(1, "IDAnimal", "Nombre", "Nombre", fecha);
        datos->CargarComboIDtoro(2, "IDAnimal", "Nombre", "Nombre", fecha);
        g.refresh();
    });
}
