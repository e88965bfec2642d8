#include "app/frmListaTemas.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "app/comun/ControlErrores.h"
#include "app/comun/Globales.h"
#include "app/comun/basFunciones_combos.h"
#include "app/comun/basFunciones_formularios.h"
#include "app/frmPopup.h"
#include "app/nodosArbol.h"

using corv::Procedimiento;
using corv::basFunciones::BaseFinca;

namespace {
const QString kObjeto = QStringLiteral("frmListaTemas");
}

frmListaTemas::frmListaTemas(QWidget* parent) : QWidget(parent), trvListaTemas(new QTreeWidget(this)) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Temas"));
    trvListaTemas->setObjectName(QStringLiteral("trvListaTemas"));
    trvListaTemas->setHeaderHidden(true);
    trvListaTemas->viewport()->installEventFilter(this);
    connect(trvListaTemas, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* n) { corv::arbol::ActualizarIcono(n); });
    connect(trvListaTemas, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* n) { corv::arbol::ActualizarIcono(n); });
    auto* v = new QVBoxLayout(this);
    v->addWidget(trvListaTemas);
    resize(300, 420);
    Form_Load();
}

frmListaTemas* frmListaTemas::Cargado() {
    return qobject_cast<frmListaTemas*>(corv::basFunciones::formularioCargado(kObjeto));
}

void frmListaTemas::Form_Load() {
    if (corv::fincaAbierta()) ArmarArbolTemas();
}

void frmListaTemas::ArmarArbolTemas() {
    Procedimiento p(QStringLiteral("ArmarArbolTemas"), kObjeto);
    struct Nota {
        qint64 id, tema;
        QString texto;
    };
    std::vector<Nota> temas, notas;
    p.paso = 1;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            auto q = db.query(QStringLiteral("SELECT IDListaTemas, Descripcion FROM ListaTemas ORDER BY Descripcion"));
            while (q.next())
                temas.push_back({q.value(QStringLiteral("IDListaTemas")).toLongLong(), 0,
                                 q.value(QStringLiteral("Descripcion")).toString()});
            q = db.query(QStringLiteral("SELECT IDAnotacion, IDListaTemas, Descripcion FROM Anotacion "
                                        "ORDER BY Descripcion"));
            while (q.next())
                notas.push_back({q.value(QStringLiteral("IDAnotacion")).toLongLong(),
                                 q.value(QStringLiteral("IDListaTemas")).toLongLong(),
                                 q.value(QStringLiteral("Descripcion")).toString()});
        }))
        return;
    p.paso = 2;
    const QSignalBlocker bloqueo(trvListaTemas);
    trvListaTemas->clear();
    for (const Nota& t : temas) {
        QTreeWidgetItem* nodo =
            corv::arbol::AgregarNodo(trvListaTemas, nullptr, QStringLiteral("T") + QString::number(t.id), t.texto,
                                     QStringLiteral("CarpetaCerrada"), QStringLiteral("CarpetaAbierta"));
        for (const Nota& n : notas)
            if (n.tema == t.id)
                corv::arbol::AgregarNodo(trvListaTemas, nodo, QStringLiteral("A") + QString::number(n.id), n.texto,
                                         QStringLiteral("Anotacion"));
    }
}

QMenu* frmListaTemas::MenuDeNodo(const QTreeWidgetItem* nodo) {
    frmPopup* popup = frmPopup::instancia();
    if (!nodo) return popup->mnuTemaAdd;
    const QString clave = corv::arbol::Clave(nodo);
    if (clave.contains(QLatin1Char('T'))) return popup->mnuTemaOperaciones;
    if (clave.contains(QLatin1Char('A'))) return popup->mnuAnotDel;
    return nullptr;
}

void frmListaTemas::trvListaTemas_MouseDown(int Button, int Shift, int x, int y) {
    if (Button != vbRightButton) return;
    Procedimiento p(QStringLiteral("trvListaTemas_MouseDown"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        QTreeWidgetItem* nodo = trvListaTemas->itemAt(x, y);
        if (nodo) trvListaTemas->setCurrentItem(nodo);
        if (QMenu* menu = MenuDeNodo(nodo))
            frmPopup::instancia()->PopupMenu(menu, trvListaTemas->viewport()->mapToGlobal(QPoint(x, y)));
    });
}

bool frmListaTemas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == trvListaTemas->viewport() && evento->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(evento);
        if (e->button() == Qt::RightButton) {
            const QPoint pos = e->position().toPoint();
            trvListaTemas_MouseDown(vbRightButton, 0, pos.x(), pos.y());
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
