#include "listings/frmListados.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "listings/basListados.h"
#include "platform/ui/prompter.h"

namespace {

const QString kObjeto = QStringLiteral("frmListados");
const QString kSinListados = QStringLiteral("(No hay listados personalizados)");
frmListados* g_cargado = nullptr;

QListWidget* lista(QWidget* parent, const char* nombre, QAbstractItemView::SelectionMode modo) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QLatin1String(nombre));
    l->setSelectionMode(modo);
    return l;
}

QPushButton* boton(QWidget* parent, const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(QLatin1String(nombre));
    return b;
}

QLabel* texto(const QString& t) {
    auto* l = new QLabel(t);
    l->setWordWrap(true);
    return l;
}

// Exact comparison, letter case included.
int buscar(const QListWidget* l, const QString& nombre) {
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == nombre) return i;
    return -1;
}

void quitarTodos(QListWidget* l, const QString& nombre) {
    for (int i = l->count() - 1; i >= 0; --i)
        if (l->item(i)->text() == nombre) delete l->takeItem(i);
}

void agregarMarcable(QListWidget* l, const QString& nombre, bool marcado = false) {
    auto* it = new QListWidgetItem(nombre, l);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

void agregarOrdenado(QListWidget* l, const QString& nombre) {
    l->addItem(nombre);
    l->sortItems();
}

}  // namespace

frmListados::frmListados(QWidget* parent) : QDialog(parent) {
    g_cargado = this;
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Asistente de listados personalizados"));
    setModal(true);
    resize(560, 420);

    picPaso = new QStackedWidget(this);
    picPaso->setObjectName(QStringLiteral("picPaso"));

    auto* p0 = new QWidget;
    auto* l0 = new QVBoxLayout(p0);
    auto* bienvenido = new QLabel(QStringLiteral("Bienvenido"));
    QFont f = bienvenido->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    bienvenido->setFont(f);
    l0->addWidget(bienvenido);
    l0->addWidget(texto(QStringLiteral("Al asistente de listados de su aplicación Corval.")));
    l0->addWidget(texto(QStringLiteral("Seleccione uno de los listados que ha creado anteriormente y oprima \"Terminar\"  "
                                       "o elija \"Siguiente\" para elaborar uno nuevo.")));
    l0->addWidget(texto(QStringLiteral("Si desea eliminar o renombrar alguno de sus listados personalizados, señálelo "
                                       "con el botón derecho del mouse elija la opción deseada.")));
    lstAnteriores = lista(p0, "lstAnteriores", QAbstractItemView::SingleSelection);
    l0->addWidget(lstAnteriores);

    auto* p1 = new QWidget;
    auto* l1 = new QVBoxLayout(p1);
    l1->addWidget(texto(QStringLiteral("Seleccione las columnas que quiere incluir en el listado")));
    lstColumnas = lista(p1, "lstColumnas", QAbstractItemView::SingleSelection);
    l1->addWidget(lstColumnas);
    chkIncluirNoPresentes = new QCheckBox(QStringLiteral("Incluir no presentes"), p1);
    chkIncluirNoPresentes->setObjectName(QStringLiteral("chkIncluirNoPresentes"));
    l1->addWidget(chkIncluirNoPresentes);

    auto* p2 = new QWidget;
    auto* l2 = new QGridLayout(p2);
    l2->addWidget(texto(QStringLiteral("Establezca los campos que desea usar para agupar los valores en el listado "
                                       "(Máximo tres niveles de agrupamiento).")),
                  0, 0, 1, 3);
    lstAgrupables = lista(p2, "lstAgrupables", QAbstractItemView::MultiSelection);
    lstGrupos = lista(p2, "lstGrupos", QAbstractItemView::MultiSelection);
    cmdAgrega = boton(p2, "cmdAgrega", QStringLiteral(">"));
    cmdQuita = boton(p2, "cmdQuita", QStringLiteral("<"));
    auto* flechas = new QVBoxLayout;
    flechas->addStretch();
    flechas->addWidget(cmdAgrega);
    flechas->addWidget(cmdQuita);
    flechas->addStretch();
    auto* niveles = new QHBoxLayout;
    auto* numeros = new QVBoxLayout;
    for (const char* n : {"1.", "2.", "3."}) numeros->addWidget(new QLabel(QLatin1String(n)));
    numeros->addStretch();
    niveles->addLayout(numeros);
    niveles->addWidget(lstGrupos);
    l2->addWidget(lstAgrupables, 1, 0);
    l2->addLayout(flechas, 1, 1);
    l2->addLayout(niveles, 1, 2);

    auto* p3 = new QWidget;
    auto* l3 = new QGridLayout(p3);
    l3->addWidget(texto(QStringLiteral("Seleccione los campos que desea usar para ordenar el listado e indique la "
                                       "posición de los mismos")),
                  0, 0, 1, 2);
    lstOrden = lista(p3, "lstOrden", QAbstractItemView::SingleSelection);
    cmdUP = boton(p3, "cmdUP", QStringLiteral("▲"));
    cmdDown = boton(p3, "cmdDown", QStringLiteral("▼"));
    cmdResumen = boton(p3, "cmdResumen", QStringLiteral("Resumen..."));
    cmdResumen->setVisible(false);  // its summary has no effect anywhere: not offered
    auto* mover = new QVBoxLayout;
    mover->addStretch();
    mover->addWidget(cmdUP);
    mover->addWidget(cmdDown);
    mover->addStretch();
    l3->addWidget(lstOrden, 1, 0);
    l3->addLayout(mover, 1, 1);

    auto* p4 = new QWidget;
    auto* l4 = new QGridLayout(p4);
    l4->addWidget(new QLabel(QStringLiteral("Nombre :")), 0, 0);
    txtNombre = new QLineEdit(p4);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    l4->addWidget(txtNombre, 0, 1);
    chkGuardar = new QCheckBox(QStringLiteral("Deseo guardar el informe para usarlo en el futuro"), p4);
    chkGuardar->setObjectName(QStringLiteral("chkGuardar"));
    l4->addWidget(chkGuardar, 1, 0, 1, 2);
    l4->setRowStretch(2, 1);

    for (QWidget* p : {p0, p1, p2, p3, p4}) picPaso->addWidget(p);

    cmdCancel = boton(this, "cmdCancel", QStringLiteral("Cancelar"));
    cmdPrev = boton(this, "cmdPrev", QStringLiteral("< Anterior"));
    cmdNext = boton(this, "cmdNext", QStringLiteral("Siguiente >"));
    cmdTerminar = boton(this, "cmdTerminar", QStringLiteral("Terminar"));
    cmdTerminar->setDefault(true);
    cmdPrev->setEnabled(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton* b : {cmdCancel, cmdPrev, cmdNext, cmdTerminar}) botones->addWidget(b);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(picPaso, 1);
    todo->addLayout(botones);

    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdPrev, &QPushButton::clicked, this, [this] { cmdPrev_Click(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdTerminar, &QPushButton::clicked, this, [this] { cmdTerminar_Click(); });
    connect(cmdAgrega, &QPushButton::clicked, this, [this] { cmdAgrega_Click(); });
    connect(cmdQuita, &QPushButton::clicked, this, [this] { cmdQuita_Click(); });
    connect(lstAgrupables, &QListWidget::itemDoubleClicked, this, [this] { cmdAgrega_Click(); });
    connect(lstGrupos, &QListWidget::itemDoubleClicked, this, [this] { cmdQuita_Click(); });
    connect(lstAnteriores, &QListWidget::itemDoubleClicked, this, [this] { cmdTerminar_Click(); });
    lstAnteriores->viewport()->installEventFilter(this);
    connect(cmdUP, &QPushButton::clicked, this, [this] { cmdUP_Click(); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { cmdDown_Click(); });
    connect(chkGuardar, &QCheckBox::clicked, this, [this] { chkGuardar_Click(); });

    Form_Load();
}

frmListados::~frmListados() {
    if (g_cargado == this) g_cargado = nullptr;
}

frmListados* frmListados::cargado() { return g_cargado; }

bool frmListados::eventFilter(QObject* o, QEvent* e) {
    // The right button leaves the chosen entry as it is.
    if (o == lstAnteriores->viewport() &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
        return true;
    if (o == lstAnteriores->viewport() && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        int boton = 0;
        if (m->button() == Qt::LeftButton) boton = 1;
        if (m->button() == Qt::RightButton) boton = vbRightButton;
        if (m->button() == Qt::MiddleButton) boton = 4;
        int shift = 0;
        if (m->modifiers() & Qt::ShiftModifier) shift |= 1;
        if (m->modifiers() & Qt::ControlModifier) shift |= 2;
        if (m->modifiers() & Qt::AltModifier) shift |= 4;
        const QPoint p = m->position().toPoint();
        lstAnteriores_MouseUp(boton, shift, p.x(), p.y());
    }
    return QDialog::eventFilter(o, e);
}

void frmListados::lstAnteriores_MouseUp(int Button, int, int x, int y) {
    if (Button != vbRightButton) return;
    // The right button does not change the choice: the menu acts on the entry chosen before.
    const QListWidgetItem* it = lstAnteriores->currentItem();
    if (!it || !it->isSelected() || it->text() == kSinListados) return;
    corv::Procedimiento p(QStringLiteral("lstAnteriores_MouseUp"), kObjeto);
    p.ejecutar([&] {
        corv::ventanas::invocar(corv::ventanas::obtener(QStringLiteral("frmPopup")), "MostrarMenu",
                                {QStringLiteral("mnuLiPers"), lstAnteriores->viewport()->mapToGlobal(QPoint(x, y))});
    });
}

void frmListados::mostrarPaso(int paso) { picPaso->setCurrentIndex(paso); }

void frmListados::Form_Load() {
    corv::Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    m_intPaso = 0;
    if (auto* principal = corv::g_frmPrincipal)
        move(principal->x() + principal->width() / 6, principal->y() + principal->height() / 5);
    txtNombre->setEnabled(false);
    mostrarPaso(0);
    for (QListWidget* l : {lstColumnas, lstAgrupables, lstGrupos, lstOrden, lstAnteriores}) l->clear();
    LLenarAnteriores();
    // Only the view's field list is used: a condition that matches no animal.
    p.ejecutar(
        [&] {
            if (!corv::fincaAbierta()) return;
            auto q = corv::g_dbFinca->query(QStringLiteral("SELECT * FROM vw_ListPersonalizado WHERE Animal = -1"));
            const QStringList nombres = q.columnNames();
            for (int i = 1; i < nombres.size(); ++i) agregarMarcable(lstColumnas, nombres.at(i));
            lstColumnas->sortItems();
        },
        {corv::nerr::TableNotFound});
}

void frmListados::LLenarAnteriores() {
    corv::Procedimiento p(QStringLiteral("LLenarAnteriores"), kObjeto);
    bool alguno = false;
    p.ejecutar([&] {
        if (!corv::fincaAbierta()) return;
        for (const QString& v : corv::g_dbFinca->views())
            if (v.startsWith(QLatin1String("p_"), Qt::CaseSensitive)) {
                lstAnteriores->addItem(v.mid(2));
                alguno = true;
            }
    });
    if (!alguno) lstAnteriores->addItem(kSinListados);
}

void frmListados::cmdNext_Click() {
    if (m_intPaso == 1) {
        bool alguno = false;
        for (int i = 0; i < lstColumnas->count(); ++i)
            if (lstColumnas->item(i)->checkState() == Qt::Checked) alguno = true;
        if (!alguno) {
            corv::ui::msgBox(QStringLiteral("Seleccione algún elemento de la lista \no \"Cancelar\" para abandonar este "
                                            "cuadro de diálogo"),
                             corv::ui::vbInformation, QStringLiteral("Opción inválida"));
            unsetCursor();
            return;
        }
    }
    if (m_intPaso >= 4) return;
    ++m_intPaso;
    mostrarPaso(m_intPaso);
    cmdPrev->setEnabled(true);
    if (m_intPaso == 2) ActualizaListas2y3();
    if (m_intPaso == 4) cmdNext->setEnabled(false);
}

void frmListados::cmdPrev_Click() {
    if (m_intPaso <= 0) return;
    --m_intPaso;
    mostrarPaso(m_intPaso);
    cmdNext->setEnabled(true);
    // Once the lists of steps 2 and 3 exist, step 0 is no longer reachable.
    if (m_intPaso <= 1) cmdPrev->setEnabled(false);
}

void frmListados::ActualizaListas2y3() {
    for (int i = 0; i < lstColumnas->count(); ++i) {
        const QListWidgetItem* it = lstColumnas->item(i);
        if (it->checkState() != Qt::Checked) continue;
        const QString n = it->text();
        const bool grupo = buscar(lstGrupos, n) >= 0;
        if (!grupo && buscar(lstAgrupables, n) < 0) agregarOrdenado(lstAgrupables, n);
        if (!grupo && buscar(lstOrden, n) < 0) agregarMarcable(lstOrden, n);
    }
    for (int i = 0; i < lstColumnas->count(); ++i) {
        const QListWidgetItem* it = lstColumnas->item(i);
        if (it->checkState() == Qt::Checked) continue;
        quitarTodos(lstAgrupables, it->text());
        quitarTodos(lstGrupos, it->text());
        quitarTodos(lstOrden, it->text());
    }
}

void frmListados::cmdAgrega_Click() {
    for (int i = 0; i < lstAgrupables->count();) {
        QListWidgetItem* it = lstAgrupables->item(i);
        if (!it->isSelected()) {
            ++i;
            continue;
        }
        if (lstGrupos->count() >= 3) {
            corv::ui::msgBox(QStringLiteral("Como máximo puede definir trés niveles de agrupamiento"),
                             corv::ui::vbInformation,
                             QStringLiteral("Error: No se pueden tener más niveles de agrupamiento"));
            return;
        }
        const QString n = it->text();
        lstGrupos->addItem(n);
        const int o = buscar(lstOrden, n);
        if (o >= 0) delete lstOrden->takeItem(o);
        delete lstAgrupables->takeItem(i);  // the next entry takes its place
    }
}

void frmListados::cmdQuita_Click() {
    for (int i = 0; i < lstGrupos->count();) {
        QListWidgetItem* it = lstGrupos->item(i);
        if (!it->isSelected()) {
            ++i;
            continue;
        }
        const QString n = it->text();
        agregarOrdenado(lstAgrupables, n);
        agregarMarcable(lstOrden, n);
        delete lstGrupos->takeItem(i);
    }
}

void frmListados::Mover(int desplazamiento) {
    const int i = lstOrden->currentRow();
    if (i < 0 || lstOrden->currentItem() == nullptr || !lstOrden->currentItem()->isSelected()) return;
    const int j = i + desplazamiento;
    if (j < 0 || j >= lstOrden->count()) return;
    QListWidgetItem* it = lstOrden->takeItem(i);
    lstOrden->insertItem(j, it);
    lstOrden->setCurrentRow(j);
}

void frmListados::cmdUP_Click() { Mover(-1); }
void frmListados::cmdDown_Click() { Mover(1); }

void frmListados::chkGuardar_Click() {
    const bool guardar = chkGuardar->isChecked();
    txtNombre->setEnabled(guardar);
    txtNombre->setBackgroundRole(guardar ? QPalette::Base : QPalette::Window);
}

void frmListados::cmdCancel_Click() { reject(); }

bool frmListados::GenerarListadoPersonalizado(const QString& nombreListado) {
    Q_UNUSED(nombreListado);
    if (m_intPaso == 1) {
        bool alguno = false;
        for (int i = 0; i < lstColumnas->count(); ++i)
            if (lstColumnas->item(i)->checkState() == Qt::Checked) alguno = true;
        if (!alguno) {
            corv::ui::msgBox(QStringLiteral("Seleccione algún elemento de la lista \no \"Cancelar\" para abandonar este "
                                            "cuadro de diálogo"),
                             corv::ui::vbCritical, QStringLiteral("Opción inválida"));
            return false;
        }
        ActualizaListas2y3();
    }
    if (m_intPaso == 4 && chkGuardar->isChecked() && txtNombre->text().isEmpty()) {
        corv::ui::msgBox(QStringLiteral("Indique un nombre para \nalmacenar el listado"), corv::ui::vbExclamation,
                         QStringLiteral("Debe indicar un nombre"));
        return false;
    }
    // The listing table is built from the farm's custom-listing view, which comes with
    // the custom listing subsystem: nothing is built and nothing pretends it was.
    corv::ui::msgBox(QStringLiteral("La generación de listados personalizados todavía no está disponible en esta "
                                    "versión de Corvalenta."),
                     corv::ui::vbInformation);
    return false;
}

void frmListados::cmdTerminar_Click() {
    QString nombre;
    if (m_intPaso == 0) {
        const QListWidgetItem* it = lstAnteriores->currentItem();
        if (!it || !it->isSelected() || it->text() == kSinListados) return;
        nombre = QStringLiteral("p_") + it->text();
    }
    if (!GenerarListadoPersonalizado(nombre)) return;
    hide();
    if (corv::bListadoExcel) corv::basListados::ExcelPersonalizado();
    corv::ui::msgBox(QStringLiteral("El listado se generó con éxito"), corv::ui::vbOKOnly, QStringLiteral("Corvalenta"));
}

QStringList frmListados::grupos() const {
    QStringList out;
    for (int i = 0; i < lstGrupos->count(); ++i) out << lstGrupos->item(i)->text();
    return out;
}

QStringList frmListados::ordenMarcado() const {
    QStringList out;
    for (int i = 0; i < lstOrden->count(); ++i)
        if (lstOrden->item(i)->checkState() == Qt::Checked) out << lstOrden->item(i)->text();
    return out;
}
