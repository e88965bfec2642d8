#include "herd/frmGrupoPopUp.h"

#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "herd/CGrupoAnimal.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;

namespace {

const QString kObjeto = QStringLiteral("frmGrupoPopUp");
QPointer<frmGrupoPopUp> g_ventana;

// The layout is given in twips.
int px(const QWidget* w, int twips) { return qRound(twips / corv::ventana::twipsPorPixelX(w)); }

}  // namespace

frmGrupoPopUp::frmGrupoPopUp(QWidget* parent) : QWidget(parent) {
    setObjectName(kObjeto);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Grupos"));
    lblGrupo = new QLabel(QStringLiteral("Grupos"), this);
    lblGrupo->setObjectName(QStringLiteral("lblGrupo"));
    lvwGrupo = new QListWidget(this);
    lvwGrupo->setObjectName(QStringLiteral("lvwGrupo"));
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    g_ventana = this;
    Form_Load();
}

frmGrupoPopUp::~frmGrupoPopUp() = default;

frmGrupoPopUp* frmGrupoPopUp::cargado() { return g_ventana.data(); }

frmGrupoPopUp* frmGrupoPopUp::Mostrar() {
    if (frmGrupoPopUp* abierta = cargado()) {
        corv::basFunciones::mostrarFormulario(abierta);
        abierta->CargarGrupos();
        return abierta;
    }
    auto* ventana = new frmGrupoPopUp;
    corv::basFunciones::CentrarFormulario(corv::basFunciones::mostrarFormulario(ventana));
    return ventana;
}

void frmGrupoPopUp::Form_Load() {
    resize(px(this, 3600), px(this, 5000));
    CargarGrupos();
}

void frmGrupoPopUp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    lblGrupo->move(px(this, 120), px(this, 120));
    lvwGrupo->setGeometry(px(this, 120), px(this, 480), std::max(0, w - px(this, 240)),
                          std::max(0, h - px(this, 480) - px(this, 685)));
    cmdAceptar->move(px(this, 120), h - px(this, 120) - cmdAceptar->height());
    cmdCancelar->move(w - px(this, 120) - cmdCancelar->width(), h - px(this, 120) - cmdCancelar->height());
}

void frmGrupoPopUp::CargarGrupos() {
    Procedimiento p(QStringLiteral("CargarGrupos"), kObjeto);
    p.paso = 1;
    lvwGrupo->clear();
    const QIcon icono = style()->standardIcon(QStyle::SP_DirIcon);
    std::vector<corv::db::Row> grupos;  // read whole before the list is filled
    if (!p.ejecutar([&] {
            grupos = corv::BaseFinca().query(
                QStringLiteral("SELECT IDGrupo, Descripcion FROM ListaGrupo ORDER BY Descripcion, IDGrupo")).all();
        }))
        return;
    for (const auto& fila : grupos) {
        const qint64 id = fila.value(QStringLiteral("IDGrupo")).toLongLong();
        auto* item = new QListWidgetItem(icono, fila.value(QStringLiteral("Descripcion")).toString(), lvwGrupo);
        item->setData(corv::basFunciones::kRolClave, QStringLiteral("k%1").arg(id, 4, 10, QLatin1Char('0')));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

QList<qint32> frmGrupoPopUp::GruposMarcados() const {
    QList<qint32> ids;
    for (int i = 0; i < lvwGrupo->count(); ++i) {
        const QListWidgetItem* item = lvwGrupo->item(i);
        if (item->checkState() != Qt::Checked) continue;
        // The whole number after the "k": group 12345 has the key k12345.
        ids << item->data(corv::basFunciones::kRolClave).toString().mid(1).toInt();
    }
    return ids;
}

int frmGrupoPopUp::EnviarAGrupos(const QList<qint32>& animales, const QList<qint32>& grupos, const QDate& fecha,
                                 QStringList* omitidas) {
    Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);
    p.paso = 1;
    int hechas = 0;
    for (const qint32 animal : animales) {
        for (const qint32 grupo : grupos) {
            bool ingresado = false;
            if (!p.ejecutar([&] {
                    corv::db::Database& base = corv::BaseFinca();
                    corv::db::Transaction t(base);
                    // A stay that overlaps one the animal has in the group is passed over.
                    if (corv::CGrupoAnimal::PermanenciaQueImpide(base, animal, grupo, fecha)) {
                        if (omitidas) {
                            const QString nombre =
                                base.scalar(QStringLiteral("SELECT Nombre FROM Animales WHERE IDAnimal = ?"), {animal})
                                    .toString();
                            const QString nombreGrupo =
                                base.scalar(QStringLiteral("SELECT Descripcion FROM ListaGrupo WHERE IDGrupo = ?"),
                                            {grupo})
                                    .toString();
                            omitidas->append(nombre + QStringLiteral(" (") + nombreGrupo + QStringLiteral(")"));
                        }
                        return;
                    }
                    corv::CGrupoAnimal::Ingresar(base, animal, grupo, fecha);
                    t.commit();
                    ingresado = true;
                }))
                return -1;
            if (ingresado) ++hechas;
        }
    }
    return hechas;
}

void frmGrupoPopUp::cmdAceptar_Click() {
    const QList<qint32> grupos = GruposMarcados();
    QList<qint32> animales;
    QDate fecha = QDate::currentDate();
    if (QWidget* potreros = corv::ventanas::buscar(QStringLiteral("frmPotreros"))) {
        QVariant v;
        if (corv::ventanas::invocar(potreros, "FechaTrabajo", {}, &v)) fecha = v.toDate();
        if (corv::ventanas::invocar(potreros, "AnimalesSeleccionados", {}, &v)) animales = v.value<QList<qint32>>();
    }
    QStringList omitidas;
    const int hechas = EnviarAGrupos(animales, grupos, fecha, &omitidas);
    if (hechas < 0) return;
    if (hechas == 0 && omitidas.isEmpty()) {
        // Nothing was chosen: saying the animals were entered would be untrue.
        corv::ui::msgBox(QStringLiteral("No se ingresó ningún animal: no hay animales seleccionados o grupos marcados."),
                         corv::ui::vbOKOnly + corv::ui::vbExclamation);
    } else if (omitidas.isEmpty()) {
        corv::ui::msgBox(QStringLiteral("Animales ingresados al (los) grupo(s) satisfactoriamente."),
                         corv::ui::vbOKOnly);
    } else {
        // Reporting the whole selection as entered would hide the stays that were refused.
        corv::ui::msgBox(QStringLiteral("Los demás animales se ingresaron al (los) grupo(s). No se ingresaron, porque "
                                        "ya estaban en el grupo en esa fecha o después:\n") +
                             omitidas.join(QLatin1Char('\n')),
                         corv::ui::vbOKOnly + corv::ui::vbExclamation);
    }
    corv::basFunciones::descargarFormulario(this);
}

void frmGrupoPopUp::cmdCancelar_Click() { corv::basFunciones::descargarFormulario(this); }
