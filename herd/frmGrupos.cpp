#include "herd/frmGrupos.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

#include "app/comun/ControlErrores.h"
#include "app/comun/Globales.h"
#include "app/comun/basFunciones_combos.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

using corv::basFunciones::kRolClave;

namespace {
const QString kObjeto = QStringLiteral("frmGrupos");
QPointer<frmGrupos> g_cargado;

QString relleno(qint64 n, const QString& patron) { return corv::conv::format(static_cast<double>(n), patron); }
}  // namespace

frmGrupos::frmGrupos(QWidget* parent) : QWidget(parent) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Grupos"));
    setAttribute(Qt::WA_DeleteOnClose);
    lvwGrupo = new QListWidget(this);
    lvwGrupo->setObjectName(QStringLiteral("lvwGrupo"));
    lvwAnimal = new QListWidget(this);
    lvwAnimal->setObjectName(QStringLiteral("lvwAnimal"));
    lvwAnimal->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvwAnimalesOGrupos = new QListWidget(this);
    lvwAnimalesOGrupos->setObjectName(QStringLiteral("lvwAnimalesOGrupos"));
    dtpFecha = new QDateEdit(QDate::currentDate(), this);
    dtpFecha->setObjectName(QStringLiteral("dtpFecha"));
    dtpFecha->setCalendarPopup(true);
    dtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));

    auto* fecha = new QHBoxLayout;
    fecha->addWidget(new QLabel(QStringLiteral("Fecha del movimiento"), this));
    fecha->addWidget(dtpFecha);
    fecha->addStretch();
    auto* listas = new QHBoxLayout;
    listas->addWidget(lvwGrupo);
    listas->addWidget(lvwAnimalesOGrupos);
    listas->addWidget(lvwAnimal);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(fecha);
    capa->addLayout(listas);

    connect(lvwGrupo, &QListWidget::itemClicked, this, [this] { CargarAnimalesGrupo(); });
    connect(dtpFecha, &QDateEdit::userDateChanged, this, [this] { CargarAnimalesGrupo(); });
    g_cargado = this;
    Form_Load();
}

frmGrupos::~frmGrupos() = default;

frmGrupos* frmGrupos::cargado() { return g_cargado.data(); }

void frmGrupos::Form_Load() {
    CargarGrupos();
    CargarAnimales();
    if (lvwGrupo->count() > 0) lvwGrupo->setCurrentRow(0);
    CargarAnimalesGrupo();
}

QString frmGrupos::Clave(const QListWidgetItem* item) { return item ? item->data(kRolClave).toString() : QString(); }
qint32 frmGrupos::NumeroDeClave(const QString& clave) { return clave.mid(1).toInt(); }
qint32 frmGrupos::AnimalDeClave(const QString& clave) { return clave.mid(1, 10).toInt(); }
qint32 frmGrupos::GrupoDeClave(const QString& clave) {
    const int g = clave.indexOf(QLatin1Char('G'));
    return g < 0 ? 0 : clave.mid(g + 1).toInt();
}

void frmGrupos::CargarGrupos() {
    corv::Procedimiento p(QStringLiteral("CargarGrupos"), kObjeto);
    lvwGrupo->clear();
    p.ejecutar([&] {
        if (!corv::fincaAbierta()) return;
        auto q = corv::g_dbFinca->query(QStringLiteral("SELECT IDGrupo, Descripcion FROM ListaGrupo ORDER BY Descripcion"));
        while (q.next()) {
            auto* it = new QListWidgetItem(q.value(QStringLiteral("Descripcion")).toString(), lvwGrupo);
            it->setData(kRolClave,
                        QStringLiteral("k") + relleno(q.value(QStringLiteral("IDGrupo")).toLongLong(), QStringLiteral("0000")));
        }
    });
}

void frmGrupos::CargarAnimales() {
    corv::Procedimiento p(QStringLiteral("CargarAnimales"), kObjeto);
    lvwAnimal->clear();
    p.ejecutar([&] {
        if (!corv::fincaAbierta()) return;
        auto q = corv::g_dbFinca->query(
            QStringLiteral("SELECT IDAnimal, Nombre FROM Animales WHERE IDAnimal <> 0 ORDER BY Nombre"));
        while (q.next()) {
            auto* it = new QListWidgetItem(q.value(QStringLiteral("Nombre")).toString(), lvwAnimal);
            it->setData(kRolClave, QStringLiteral("k") + relleno(q.value(QStringLiteral("IDAnimal")).toLongLong(),
                                                                 QStringLiteral("0000000000")));
        }
    });
}

void frmGrupos::CargarAnimalesGrupo() {
    corv::Procedimiento p(QStringLiteral("CargarAnimalesGrupo"), kObjeto);
    lvwAnimalesOGrupos->clear();
    if (lvwGrupo->count() == 0) {
        corv::ui::msgBox(QStringLiteral("Por favor cree un grupo."), corv::ui::vbInformation);
        return;
    }
    QListWidgetItem* grupo = lvwGrupo->currentItem();
    if (!grupo) {
        corv::ui::msgBox(QStringLiteral("Debe seleccionar un grupo"), corv::ui::vbInformation);
        return;
    }
    const qint32 idGrupo = NumeroDeClave(Clave(grupo));
    const QDate fecha = dtpFecha->date();
    p.ejecutar([&] {
        auto q = corv::g_dbFinca->query(
            QStringLiteral("SELECT g.IDAnimal, g.IDGrupo, g.FechaSalida, a.Nombre FROM Grupos g "
                           "INNER JOIN Animales a ON a.IDAnimal = g.IDAnimal "
                           "WHERE g.IDGrupo = :g AND g.FechaEntrada <= :f "
                           "AND (g.FechaSalida IS NULL OR g.FechaSalida > :f) ORDER BY a.Nombre"),
            corv::db::Params::named({{QStringLiteral(":g"), idGrupo}, {QStringLiteral(":f"), fecha}}));
        while (q.next()) {
            auto* it = new QListWidgetItem(q.value(QStringLiteral("Nombre")).toString(), lvwAnimalesOGrupos);
            it->setData(kRolClave,
                        QStringLiteral("k") +
                            relleno(q.value(QStringLiteral("IDAnimal")).toLongLong(), QStringLiteral("0000000000")) +
                            QStringLiteral("G") +
                            relleno(q.value(QStringLiteral("IDGrupo")).toLongLong(), QStringLiteral("0000")));
            it->setData(kRolEtiqueta, q.value(QStringLiteral("FechaSalida")));
        }
    });
}
