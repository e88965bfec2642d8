#include "herd/frmGrupos.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/RegistroVentanas.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "herd/CGrupoAnimal.h"
#include "platform/core/conv.h"
#include "platform/ui/cajafecha.h"
#include "platform/ui/eventos.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
using corv::basFunciones::kRolClave;

namespace {

const QString kObjeto = QStringLiteral("frmGrupos");
// What a drag of this window carries: the dragged item's key.
const QString kFormatoArrastre = QStringLiteral("application/x-corvalenta-grupos");

QPointer<frmGrupos> g_cargado;

QString relleno(qint64 n, const QString& patron) { return corv::conv::format(static_cast<double>(n), patron); }

using corv::ui::boton;
using corv::ui::mayusculas;


// The busy pointer over the window for as long as a loader runs, whatever way it leaves.
struct Ocupado {
    explicit Ocupado(QWidget* w) : w_(w) { w_->setCursor(Qt::WaitCursor); }
    ~Ocupado() {
        if (w_) w_->unsetCursor();
    }
    QPointer<QWidget> w_;
};

// The pop-up menus are the program's (frmPopup): popped by name for an item of a list.
void mostrarMenu(const char* menu, QListWidget* lista, int fila, const QPoint& posicionGlobal) {
    corv::ventanas::invocar(corv::ventanas::obtener(QStringLiteral("frmPopup")), "MostrarMenu",
                            {QString::fromLatin1(menu), QVariant::fromValue(lista), fila, posicionGlobal});
}

}  // namespace

namespace corv::grupos {

// The three lists: they hand the user's mouse and drag actions to the window's handlers.
class Lista : public QListWidget {
public:
    enum class Tipo { Grupo, Animal, Medio };
    Lista(frmGrupos* ventana, Tipo tipo, QWidget* parent) : QListWidget(parent), ventana_(ventana), tipo_(tipo) {
        setViewMode(QListView::ListMode);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setAcceptDrops(true);
        setDropIndicatorShown(false);
        if (tipo_ == Tipo::Grupo) {
            setDragDropMode(QAbstractItemView::DropOnly);
        } else {
            // The view only detects the start of a drag; the drag itself is the window's.
            setDragEnabled(true);
            setDragDropMode(QAbstractItemView::DragDrop);
        }
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        QListWidget::mousePressEvent(e);
        presion_ = e->position().toPoint();
        modificadores_ = e->modifiers();
        const int b = boton(e->button()), s = mayusculas(e->modifiers());
        if (tipo_ == Tipo::Animal) ventana_->lvwAnimal_MouseDown(b, s, presion_.x(), presion_.y());
        if (tipo_ == Tipo::Medio) ventana_->lvwAnimalesOGrupos_MouseDown(b, s, presion_.x(), presion_.y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QListWidget::mouseReleaseEvent(e);
        const QPoint p = e->position().toPoint();
        const int b = boton(e->button()), s = mayusculas(e->modifiers());
        switch (tipo_) {
        case Tipo::Grupo:
            if (b == frmGrupos::vbLeftButton) {
                if (QListWidgetItem* item = itemAt(p)) ventana_->lvwGrupo_ItemClick(item);
            }
            ventana_->lvwGrupo_MouseUp(b, s, p.x(), p.y());
            break;
        case Tipo::Animal: ventana_->lvwAnimal_MouseUp(b, s, p.x(), p.y()); break;
        case Tipo::Medio: ventana_->lvwAnimalesOGrupos_MouseUp(b, s, p.x(), p.y()); break;
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QListWidget::mouseDoubleClickEvent(e);
        if (tipo_ == Tipo::Animal && e->button() == Qt::LeftButton) ventana_->lvwAnimal_DblClick();
    }
    void startDrag(Qt::DropActions) override {
        const int s = mayusculas(modificadores_);
        if (tipo_ == Tipo::Animal)
            ventana_->lvwAnimal_MouseMove(frmGrupos::vbLeftButton, s, presion_.x(), presion_.y());
        if (tipo_ == Tipo::Medio)
            ventana_->lvwAnimalesOGrupos_MouseMove(frmGrupos::vbLeftButton, s, presion_.x(), presion_.y());
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (!e->mimeData()->hasFormat(kFormatoArrastre)) {
            e->ignore();
            return;
        }
        e->acceptProposedAction();
        dragMoveEvent(e);
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (!e->mimeData()->hasFormat(kFormatoArrastre)) {
            e->ignore();
            return;
        }
        if (tipo_ == Tipo::Grupo) {
            const QPoint p = e->position().toPoint();
            ventana_->lvwGrupo_DragOver(qobject_cast<QWidget*>(e->source()), p.x(), p.y(), frmGrupos::vbOver);
        }
        e->setDropAction(Qt::MoveAction);
        e->accept();
    }
    // Leaving keeps the highlight: a drop on the middle list goes to the group last
    // highlighted.
    void dragLeaveEvent(QDragLeaveEvent* e) override { e->accept(); }
    void dropEvent(QDropEvent* e) override {
        if (!e->mimeData()->hasFormat(kFormatoArrastre)) {
            e->ignore();
            return;
        }
        e->setDropAction(Qt::MoveAction);
        e->accept();
        const QPoint p = e->position().toPoint();
        auto* origen = qobject_cast<QWidget*>(e->source());
        switch (tipo_) {
        case Tipo::Grupo: ventana_->lvwGrupo_DragDrop(origen, p.x(), p.y()); break;
        case Tipo::Animal: ventana_->lvwAnimal_DragDrop(origen, p.x(), p.y()); break;
        case Tipo::Medio: ventana_->lvwAnimalesOGrupos_DragDrop(origen, p.x(), p.y()); break;
        }
    }

private:
    frmGrupos* ventana_;
    Tipo tipo_;
    QPoint presion_;
    Qt::KeyboardModifiers modificadores_;
};

}  // namespace corv::grupos

using corv::grupos::Lista;

frmGrupos::frmGrupos(QWidget* parent) : QWidget(parent) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Grupos"));
    setAttribute(Qt::WA_DeleteOnClose);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lblFecha = new QLabel(QStringLiteral("Fecha del movimiento"), Frame1);
    lblFecha->setObjectName(QStringLiteral("lblFecha"));
    dtpFecha = new corv::ui::CajaFecha(QDate::currentDate(), Frame1);
    dtpFecha->setObjectName(QStringLiteral("dtpFecha"));
    dtpFecha->setCalendarPopup(true);
    dtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    lblGrupos = new QLabel(QStringLiteral("Grupos"), Frame1);
    lblGrupos->setObjectName(QStringLiteral("lblGrupos"));
    lvwGrupo = new Lista(this, Lista::Tipo::Grupo, Frame1);
    lvwGrupo->setObjectName(QStringLiteral("lvwGrupo"));
    lblAnimales = new QLabel(QStringLiteral("Animales"), Frame1);
    lblAnimales->setObjectName(QStringLiteral("lblAnimales"));
    lblCantidadAnimales = new QLabel(Frame1);
    lblCantidadAnimales->setObjectName(QStringLiteral("lblCantidadAnimales"));
    optPresentes[0] = new QRadioButton(QStringLiteral("Presentes"), Frame1);
    optPresentes[1] = new QRadioButton(QStringLiteral("Presentes y no presentes"), Frame1);
    for (int i = 0; i < 2; ++i) optPresentes[i]->setObjectName(QStringLiteral("optPresentes_%1").arg(i));
    lvwAnimal = new Lista(this, Lista::Tipo::Animal, Frame1);
    lvwAnimal->setObjectName(QStringLiteral("lvwAnimal"));
    lblCantidadAnimales2 = new QLabel(Frame1);
    lblCantidadAnimales2->setObjectName(QStringLiteral("lblCantidadAnimales2"));
    lvwAnimalesOGrupos = new Lista(this, Lista::Tipo::Medio, Frame1);
    lvwAnimalesOGrupos->setObjectName(QStringLiteral("lvwAnimalesOGrupos"));
    cmdCerrar = new QPushButton(QStringLiteral("Cerrar"), Frame1);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    // Small icons: a group and an animal (the three pictures show them beside the lists).
    iconoGrupo_ = style()->standardIcon(QStyle::SP_DirIcon);
    iconoAnimal_ = QIcon(corv::paths::programFile(QStringLiteral("AnimalAlto32.png")));
    if (iconoAnimal_.isNull()) iconoAnimal_ = style()->standardIcon(QStyle::SP_FileIcon);
    Image1 = new QLabel(Frame1);
    Image2 = new QLabel(Frame1);
    Image3 = new QLabel(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3->setObjectName(QStringLiteral("Image3"));
    Image1->setPixmap(iconoGrupo_.pixmap(16, 16));
    Image2->setPixmap(iconoAnimal_.pixmap(16, 16));
    Image3->setPixmap(iconoGrupo_.pixmap(16, 16));
    for (QListWidget* l : {lvwGrupo, lvwAnimal, lvwAnimalesOGrupos}) l->setIconSize(QSize(16, 16));

    // Fixed layout: the group list on the left; the animal list and, under it, the taller
    // middle list on the right, four times as wide.
    constexpr int kAnchoGrupos = 160, kAnchoListas = 4 * kAnchoGrupos, kDerecha = 190;
    Frame1->setGeometry(6, 2, kDerecha + kAnchoListas + 14, 566);
    lblFecha->setGeometry(10, 14, kAnchoGrupos, 20);
    dtpFecha->setGeometry(10, 36, kAnchoGrupos, 26);
    Image1->setGeometry(10, 76, 18, 18);
    lblGrupos->setGeometry(32, 76, kAnchoGrupos - 22, 20);
    lvwGrupo->setGeometry(10, 98, kAnchoGrupos, 422);
    Image2->setGeometry(kDerecha, 14, 18, 18);
    lblAnimales->setGeometry(kDerecha + 22, 14, 70, 20);
    lblCantidadAnimales->setGeometry(kDerecha + 96, 14, 80, 20);
    optPresentes[0]->setGeometry(kDerecha + 200, 14, 120, 20);
    optPresentes[1]->setGeometry(kDerecha + 330, 14, 220, 20);
    lvwAnimal->setGeometry(kDerecha, 38, kAnchoListas, 190);
    Image3->setGeometry(kDerecha, 236, 18, 18);
    lblCantidadAnimales2->setGeometry(kDerecha + 22, 236, 120, 20);
    lvwAnimalesOGrupos->setGeometry(kDerecha, 258, kAnchoListas, 262);
    cmdCerrar->setGeometry(kDerecha + kAnchoListas - 100, 528, 100, 28);
    setFixedSize(Frame1->geometry().right() + 7, Frame1->geometry().bottom() + 6);

    // Only the user's changes of the date run its handler; dates set by code do not.
    const auto fechaCambiada = [this] {
        if (dtpFecha->date() != fechaAtendida_) dtpFecha_Change();
    };
    connect(dtpFecha, &QDateEdit::dateChanged, this, [this, fechaCambiada] {
        QCalendarWidget* calendario = dtpFecha->calendarWidget();
        if (dtpFecha->hasFocus() || (calendario && calendario->isVisible())) fechaCambiada();
    });
    connect(dtpFecha, &QDateEdit::editingFinished, this, fechaCambiada);
    if (QCalendarWidget* calendario = dtpFecha->calendarWidget())
        connect(calendario, &QCalendarWidget::clicked, this, fechaCambiada, Qt::QueuedConnection);
    for (int i = 0; i < 2; ++i)
        connect(optPresentes[i], &QRadioButton::clicked, this, [this, i] { optPresentes_Click(i); });
    connect(cmdCerrar, &QPushButton::clicked, this, [this] { cmdCerrar_Click(); });

    g_cargado = this;
    Form_Load();
}

frmGrupos::~frmGrupos() {
    // The holder's item must not outlive the lists.
    if (QWidget* popup = corv::ventanas::buscar(QStringLiteral("frmPopup")))
        for (QListWidget* lista : {lvwGrupo, lvwAnimal, lvwAnimalesOGrupos})
            corv::ventanas::invocar(popup, "SoltarItemDe", {QVariant::fromValue(lista)});
}

frmGrupos* frmGrupos::cargado() { return g_cargado.data(); }

frmGrupos* frmGrupos::Mostrar() {
    frmGrupos* w = cargado();
    if (!w) w = new frmGrupos;
    corv::basFunciones::mostrarFormulario(w);
    w->lvwGrupo->setFocus();
    return w;
}

// ---- Keys -------------------------------------------------------------------------------

QString frmGrupos::ClaveGrupo(qint64 idGrupo) { return QStringLiteral("k") + relleno(idGrupo, QStringLiteral("0000")); }
QString frmGrupos::ClaveAnimal(qint64 idAnimal) {
    return QStringLiteral("k") + relleno(idAnimal, QStringLiteral("0000000000"));
}
QString frmGrupos::ClaveMiembro(qint64 idAnimal, qint64 idGrupo) {
    return ClaveAnimal(idAnimal) + QStringLiteral("G") + relleno(idGrupo, QStringLiteral("0000"));
}
QString frmGrupos::Clave(const QListWidgetItem* item) { return item ? item->data(kRolClave).toString() : QString(); }
qint32 frmGrupos::NumeroDeClave(const QString& clave) { return clave.mid(1).toInt(); }
qint32 frmGrupos::AnimalDeClave(const QString& clave) { return clave.mid(1, 10).toInt(); }
bool frmGrupos::EsClaveMiembro(const QString& clave) {
    return clave.size() >= 13 && clave.at(11) == QLatin1Char('G');
}
qint32 frmGrupos::GrupoDeClave(const QString& clave) { return EsClaveMiembro(clave) ? clave.mid(12).toInt() : 0; }

// ---- Lists and state ------------------------------------------------------------------------

void frmGrupos::vaciar(QListWidget* lista) {
    corv::ventanas::invocar(corv::ventanas::buscar(QStringLiteral("frmPopup")), "SoltarItemDe",
                            {QVariant::fromValue(lista)});
    lista->clear();
}

QListWidgetItem* frmGrupos::agregar(QListWidget* lista, const QString& texto, const QString& clave,
                                    const QIcon& icono) {
    auto* item = new QListWidgetItem(icono, texto, lista);
    item->setData(kRolClave, clave);
    return item;
}

QListWidgetItem* frmGrupos::itmArrastrado() const {
    return listaArrastre_ && arrastrado_.isValid() ? listaArrastre_->itemFromIndex(arrastrado_) : nullptr;
}

void frmGrupos::marcarArrastrado(QListWidget* lista, QListWidgetItem* item) {
    listaArrastre_ = lista;
    arrastrado_ = QPersistentModelIndex(lista->indexFromItem(item));
}

QListWidgetItem* frmGrupos::grupoResaltado() const {
    return resaltado_.isValid() ? lvwGrupo->itemFromIndex(resaltado_) : nullptr;
}

void frmGrupos::resaltarGrupo(QListWidgetItem* grupo) {
    if (QListWidgetItem* antes = grupoResaltado(); antes && antes != grupo) {
        antes->setData(Qt::BackgroundRole, QVariant());
        antes->setData(Qt::ForegroundRole, QVariant());
    }
    resaltado_ = grupo ? QPersistentModelIndex(lvwGrupo->indexFromItem(grupo)) : QPersistentModelIndex();
    if (grupo) {
        grupo->setBackground(lvwGrupo->palette().brush(QPalette::Highlight));
        grupo->setForeground(lvwGrupo->palette().brush(QPalette::HighlightedText));
    }
}

bool frmGrupos::esLista(const QWidget* w) const {
    return w && (w == lvwGrupo || w == lvwAnimal || w == lvwAnimalesOGrupos);
}

// ---- Loading --------------------------------------------------------------------------------

void frmGrupos::Form_Load() {
    m_sModo.clear();
    dtpFecha->setDate(QDate::currentDate());
    fechaAtendida_ = dtpFecha->date();
    optPresentes[0]->setChecked(true);
    if (corv::g_iTipoDispositivo == 2) {
        for (QListWidget* l : {lvwGrupo, lvwAnimal, lvwAnimalesOGrupos}) {
            QFont f = l->font();
            f.setPointSize(12);
            l->setFont(f);
        }
    }
    CargarGrupos();
    CargarAnimales();
}

void frmGrupos::CargarGrupos() {
    Procedimiento p(QStringLiteral("CargarGrupos"), kObjeto);
    p.paso = 1;
    vaciar(lvwGrupo);
    p.paso = 2;
    if (!p.ejecutar([&] {
            if (!corv::fincaAbierta()) return;
            auto q = corv::g_dbFinca->query(
                QStringLiteral("SELECT IDGrupo, Descripcion FROM ListaGrupo ORDER BY Descripcion"));
            while (q.next())
                agregar(lvwGrupo, q.value(QStringLiteral("Descripcion")).toString(),
                        ClaveGrupo(q.value(QStringLiteral("IDGrupo")).toLongLong()), iconoGrupo_);
        }))
        return;
    if (lvwGrupo->count() > 0) lvwGrupo->setCurrentItem(lvwGrupo->item(0));
}

void frmGrupos::CargarAnimales() {
    Procedimiento p(QStringLiteral("CargarAnimales"), kObjeto);
    p.paso = 1;
    vaciar(lvwAnimal);
    Ocupado ocupado(this);
    const bool presentes = optPresentes[0]->isChecked();
    const QVariant fecha = corv::conv::dateToDb(dtpFecha->date());
    p.paso = 2;
    if (!p.ejecutar([&] {
            if (!corv::fincaAbierta()) return;
            // Present: entered on or before the date and not gone on or before it (an
            // animal that left stays out even if it came back later).
            auto q = presentes
                         ? corv::g_dbFinca->query(
                               QStringLiteral("SELECT a.IDAnimal, a.Nombre FROM Animales a "
                                              "WHERE EXISTS (SELECT 1 FROM EntradaAnimales e "
                                              "WHERE e.IDAnimal = a.IDAnimal AND e.Fecha <= :f) "
                                              "AND NOT EXISTS (SELECT 1 FROM SalidaAnimales s "
                                              "WHERE s.IDAnimal = a.IDAnimal AND s.Fecha <= :f) "
                                              "ORDER BY a.Nombre"),
                               corv::db::Params::named({{QStringLiteral(":f"), fecha}}))
                         : corv::g_dbFinca->query(QStringLiteral("SELECT IDAnimal, Nombre FROM Animales"));
            while (q.next())
                agregar(lvwAnimal, q.value(QStringLiteral("Nombre")).toString(),
                        ClaveAnimal(q.value(QStringLiteral("IDAnimal")).toLongLong()), iconoAnimal_);
        }))
        return;
    lblCantidadAnimales->setText(QStringLiteral("#") + QString::number(lvwAnimal->count()));
}

void frmGrupos::CargarAnimalesGrupo() {
    namespace ui = corv::ui;
    Procedimiento p(QStringLiteral("CargarAnimalesGrupo"), kObjeto);
    Ocupado ocupado(this);
    p.paso = 1;
    vaciar(lvwAnimalesOGrupos);
    if (lvwGrupo->count() == 0) {
        ui::msgBox(QStringLiteral("Por favor cree un grupo."), ui::vbOKOnly);
        return;
    }
    QListWidgetItem* grupo = lvwGrupo->currentItem();
    if (!grupo) {
        ui::msgBox(QStringLiteral("Debe seleccionar un grupo"), ui::vbOKOnly);
        return;
    }
    const qint32 idGrupo = NumeroDeClave(Clave(grupo));
    const QVariant fecha = corv::conv::dateToDb(dtpFecha->date());
    p.paso = 2;
    if (!p.ejecutar([&] {
            auto q = corv::g_dbFinca->query(
                QStringLiteral("SELECT IDAnimal, IDGrupo, FechaSalida, Nombre FROM cns_Grupos "
                               "WHERE IDGrupo = :g AND FechaEntrada <= :f "
                               "AND (FechaSalida > :f OR FechaSalida IS NULL) ORDER BY Nombre"),
                corv::db::Params::named({{QStringLiteral(":g"), idGrupo}, {QStringLiteral(":f"), fecha}}));
            while (q.next()) {
                QListWidgetItem* item =
                    agregar(lvwAnimalesOGrupos, q.value(QStringLiteral("Nombre")).toString(),
                            ClaveMiembro(q.value(QStringLiteral("IDAnimal")).toLongLong(),
                                         q.value(QStringLiteral("IDGrupo")).toLongLong()),
                            iconoAnimal_);
                item->setData(kRolEtiqueta, q.value(QStringLiteral("FechaSalida")));
            }
        }))
        return;
    lblCantidadAnimales2->setText(QStringLiteral("#") + QString::number(lvwAnimalesOGrupos->count()));
    resaltarGrupo(grupo);
    m_sModo = QStringLiteral("A");
}

// ---- Events ---------------------------------------------------------------------------------

void frmGrupos::dtpFecha_Change() {
    fechaAtendida_ = dtpFecha->date();
    CargarAnimales();
    CargarAnimalesGrupo();
}

void frmGrupos::optPresentes_Click(int) { CargarAnimales(); }

void frmGrupos::lvwGrupo_ItemClick(QListWidgetItem*) { CargarAnimalesGrupo(); }

void frmGrupos::lvwAnimal_DblClick() {
    QListWidgetItem* animal = lvwAnimal->currentItem();
    if (!animal) return;
    Procedimiento p(QStringLiteral("lvwAnimal_DblClick"), kObjeto);
    p.paso = 1;
    vaciar(lvwAnimalesOGrupos);
    Ocupado ocupado(this);
    const qint32 idAnimal = AnimalDeClave(Clave(animal));
    p.paso = 2;
    if (!p.ejecutar([&] {
            auto q = corv::g_dbFinca->query(
                QStringLiteral("SELECT IDGrupo, Descripcion FROM cns_Grupos "
                               "WHERE IDAnimal = ? AND FechaSalida IS NULL ORDER BY Descripcion"),
                {idAnimal});
            while (q.next())
                agregar(lvwAnimalesOGrupos, q.value(QStringLiteral("Descripcion")).toString(),
                        ClaveGrupo(q.value(QStringLiteral("IDGrupo")).toLongLong()), iconoGrupo_);
        }))
        return;
    m_sModo = QStringLiteral("G");
    lblCantidadAnimales2->setText(QString());
}

void frmGrupos::cmdCerrar_Click() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

// ---- Mouse ----------------------------------------------------------------------------------

void frmGrupos::lvwAnimal_MouseDown(int, int, int x, int y) {
    QListWidgetItem* item = lvwAnimal->itemAt(x, y);
    lvwAnimal->setCurrentItem(item);
    if (!item) lvwAnimal->clearSelection();
    if (item) marcarArrastrado(lvwAnimal, item);
}

void frmGrupos::lvwAnimalesOGrupos_MouseDown(int, int, int x, int y) {
    QListWidgetItem* item = lvwAnimalesOGrupos->itemAt(x, y);
    lvwAnimalesOGrupos->setCurrentItem(item);
    if (!item) lvwAnimalesOGrupos->clearSelection();
    if (item && m_sModo == QLatin1String("A")) marcarArrastrado(lvwAnimalesOGrupos, item);
}

void frmGrupos::arrastrar(QListWidget* lista) {
    QListWidgetItem* item = lista->currentItem();
    if (!item || !item->isSelected()) return;
    auto* datos = new QMimeData;
    datos->setData(kFormatoArrastre, Clave(item).toUtf8());
    auto* arrastre = new QDrag(lista);
    arrastre->setMimeData(datos);
    arrastre->setPixmap(item->icon().pixmap(lista->iconSize()));
    arrastre->exec(Qt::MoveAction, Qt::MoveAction);
    arrastre->deleteLater();
}

void frmGrupos::lvwAnimal_MouseMove(int Button, int, int, int) {
    if (Button & vbLeftButton) arrastrar(lvwAnimal);
}

void frmGrupos::lvwAnimalesOGrupos_MouseMove(int Button, int, int, int) {
    if ((Button & vbLeftButton) && m_sModo == QLatin1String("A")) arrastrar(lvwAnimalesOGrupos);
}

void frmGrupos::lvwGrupo_MouseUp(int Button, int, int x, int y) {
    if (Button != vbRightButton) return;
    mostrarMenu("mnuGruposGrupo", lvwGrupo, lvwGrupo->currentRow(), lvwGrupo->viewport()->mapToGlobal(QPoint(x, y)));
}

void frmGrupos::lvwAnimal_MouseUp(int Button, int, int x, int y) {
    if (Button != vbRightButton) return;
    QListWidgetItem* item = lvwAnimal->itemAt(x, y);
    if (!item) return;
    mostrarMenu("mnuGruposAnimal", lvwAnimal, lvwAnimal->row(item), lvwAnimal->viewport()->mapToGlobal(QPoint(x, y)));
}

void frmGrupos::lvwAnimalesOGrupos_MouseUp(int Button, int, int x, int y) {
    if (Button != vbRightButton) return;
    QListWidgetItem* item = lvwAnimalesOGrupos->itemAt(x, y);
    if (!item) return;
    // An item of mode "G" is a group, not a membership: its key names no animal.
    const bool miembro = EsClaveMiembro(Clave(item));
    QWidget* popup = corv::ventanas::obtener(QStringLiteral("frmPopup"));
    for (const char* opcion : {"mnuGruposAnimalFichaAnimal", "mnuAnimalSacarGrupo", "mnuAnimaBorrarGrupo"})
        corv::ventanas::invocar(popup, "HabilitarOpcion", {QString::fromLatin1(opcion), miembro});
    mostrarMenu("mnuGrupoAnimalGrupo", lvwAnimalesOGrupos, lvwAnimalesOGrupos->row(item),
                lvwAnimalesOGrupos->viewport()->mapToGlobal(QPoint(x, y)));
}

// ---- Dragging over and dropping ---------------------------------------------------------

void frmGrupos::lvwGrupo_DragOver(QWidget*, int x, int y, int) { resaltarGrupo(lvwGrupo->itemAt(x, y)); }

void frmGrupos::ingresarEnGrupoResaltado(qint32 idAnimal, const QString& procedimiento) {
    namespace ui = corv::ui;
    QListWidgetItem* grupo = grupoResaltado();
    if (!grupo) return;
    const qint32 idGrupo = NumeroDeClave(Clave(grupo));
    const QDate fecha = dtpFecha->date();
    Procedimiento p(procedimiento, kObjeto, idAnimal);
    std::optional<corv::CGrupoAnimal::Permanencia> impide;
    p.paso = 1;
    if (!p.ejecutar([&] {
            impide = corv::CGrupoAnimal::PermanenciaQueImpide(*corv::g_dbFinca, idAnimal, idGrupo, fecha);
        }))
        return;
    if (impide && impide->abierta()) {
        ui::msgBox(QStringLiteral("El animal ya está presente en este grupo."), ui::vbOKOnly + ui::vbCritical);
        return;
    }
    if (impide) {
        // A closed membership that covers the date, or a later one: a new open membership
        // from the date would overlap it.
        const QString salida = corv::conv::formatDate(impide->salida, QStringLiteral("dd/mm/yyyy"));
        ui::msgBox(QStringLiteral("El animal estuvo en este grupo del ") +
                       corv::conv::formatDate(impide->entrada, QStringLiteral("dd/mm/yyyy")) + QStringLiteral(" al ") +
                       salida + QStringLiteral(". Para ingresarlo de nuevo, la fecha del movimiento debe ser igual o "
                                               "posterior al ") +
                       salida + QStringLiteral("."),
                   ui::vbOKOnly + ui::vbExclamation);
        return;
    }
    p.paso = 2;
    if (!p.ejecutar([&] { corv::CGrupoAnimal::Ingresar(*corv::g_dbFinca, idAnimal, idGrupo, fecha); })) return;
    lvwGrupo->setCurrentItem(grupo);
    resaltarGrupo(nullptr);
    lvwGrupo_ItemClick(lvwGrupo->currentItem());
}

void frmGrupos::lvwGrupo_DragDrop(QWidget* Source, int, int) {
    if (!esLista(Source)) return;
    if (!grupoResaltado()) return;
    if (Source != lvwAnimal) {
        corv::ui::msgBox(QStringLiteral("Operación no permitida"), corv::ui::vbOKOnly);
        return;
    }
    QListWidgetItem* item = itmArrastrado();
    if (!item) return;
    ingresarEnGrupoResaltado(AnimalDeClave(Clave(item)), QStringLiteral("lvwGrupo_DragDrop"));
}

void frmGrupos::lvwAnimalesOGrupos_DragDrop(QWidget* Source, int, int) {
    if (Source != lvwAnimal && Source != lvwAnimalesOGrupos) return;
    if (m_sModo != QLatin1String("A")) return;
    QListWidgetItem* item = itmArrastrado();
    if (!item || !grupoResaltado()) return;
    ingresarEnGrupoResaltado(AnimalDeClave(Clave(item)), QStringLiteral("lvwAnimalesOGrupos_DragDrop"));
}

void frmGrupos::lvwAnimal_DragDrop(QWidget* Source, int, int) {
    namespace ui = corv::ui;
    if (!esLista(Source)) return;
    if (Source != lvwAnimalesOGrupos) {
        ui::msgBox(QStringLiteral("Operación no permitida"), ui::vbOKOnly);
        return;
    }
    QListWidgetItem* item = itmArrastrado();
    if (!item) return;
    const QString clave = Clave(item);
    if (!EsClaveMiembro(clave)) return;
    const QDate salida = corv::conv::dateFromDb(item->data(kRolEtiqueta), false);
    if (salida.isValid()) {
        ui::msgBox(QStringLiteral("Esta acción no puede realizarse ya que el animal salió del grupo el día ") +
                       corv::conv::isoDate(salida),
                   ui::vbOKOnly);
        return;
    }
    const qint32 idAnimal = AnimalDeClave(clave);
    const qint32 idGrupo = GrupoDeClave(clave);
    Procedimiento p(QStringLiteral("lvwAnimal_DragDrop"), kObjeto, idAnimal);
    p.paso = 1;
    if (!p.ejecutar([&] { corv::CGrupoAnimal::Sacar(*corv::g_dbFinca, idAnimal, idGrupo, dtpFecha->date()); }))
        return;
    CargarAnimalesGrupo();
    lvwGrupo_ItemClick(lvwGrupo->currentItem());
}
