#include "app/frmListaTemas.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "app/frmAnotaciones.h"
#include "app/frmPopup.h"
#include "app/frmPotreros_vistas.h"
#include "app/nodosArbol.h"

using corv::Procedimiento;
using corv::basFunciones::BaseFinca;

namespace {
const QString kObjeto = QStringLiteral("frmListaTemas");

// The row number behind a node's key: the key without its letter; 0 when it is not a number.
qint32 numeroDeClave(const QString& clave) {
    bool ok = false;
    const qint32 id = clave.mid(1).toInt(&ok);
    return ok ? id : 0;
}

QTreeWidgetItem* renombrable(QTreeWidgetItem* nodo) {
    nodo->setFlags(nodo->flags() | Qt::ItemIsEditable);
    return nodo;
}
}  // namespace

frmListaTemas::frmListaTemas(QWidget* parent) : QWidget(parent), trvListaTemas(new QTreeWidget(this)) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Temas"));
    trvListaTemas->setObjectName(QStringLiteral("trvListaTemas"));
    trvListaTemas->setHeaderHidden(true);
    trvListaTemas->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    trvListaTemas->setItemDelegate(
        new corv::potreros::DelegadoRenombrar(trvListaTemas, [this](const QModelIndex& i, bool& cancelar, const QString& texto) {
            QTreeWidgetItem* nodo = trvListaTemas->itemFromIndex(i);
            trvListaTemas->setCurrentItem(nodo);
            QString nuevo = texto;
            trvListaTemas_AfterLabelEdit(cancelar, nuevo);
            // The node shows the text as stored (trimmed), not as typed.
            if (!cancelar && nuevo != texto && nodo) {
                nodo->setText(0, nuevo);
                cancelar = true;
            }
        }));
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

QTreeWidgetItem* frmListaTemas::AgregarNodoTema(QTreeWidget* arbol, qint64 idTema, const QString& texto) {
    return renombrable(corv::arbol::AgregarNodo(arbol, nullptr, QStringLiteral("T") + QString::number(idTema), texto,
                                                QStringLiteral("CarpetaCerrada"), QStringLiteral("CarpetaAbierta")));
}

QTreeWidgetItem* frmListaTemas::AgregarNodoAnotacion(QTreeWidget* arbol, QTreeWidgetItem* tema, qint64 idAnotacion,
                                                     const QString& texto) {
    return renombrable(corv::arbol::AgregarNodo(arbol, tema, QStringLiteral("A") + QString::number(idAnotacion),
                                                texto, QStringLiteral("Anotacion")));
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
    m_sNodoSoltado.clear();
    for (const Nota& t : temas) {
        QTreeWidgetItem* nodo = AgregarNodoTema(trvListaTemas, t.id, t.texto);
        for (const Nota& n : notas)
            if (n.tema == t.id) AgregarNodoAnotacion(trvListaTemas, nodo, n.id, n.texto);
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
    Q_UNUSED(Shift);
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

void frmListaTemas::trvListaTemas_MouseUp(int Button, int Shift, int x, int y) {
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    // The key, not the node: a popup command may remove the node before the next double-click.
    m_sNodoSoltado = corv::arbol::Clave(trvListaTemas->itemAt(x, y));
}

frmAnotaciones* frmListaTemas::trvListaTemas_DblClick() {
    Procedimiento p(QStringLiteral("trvListaTemas_DblClick"), kObjeto);
    frmAnotaciones* editor = nullptr;
    p.paso = 1;
    p.ejecutar([&] {
        if (m_sNodoSoltado.isEmpty()) return;
        QTreeWidgetItem* nodo = corv::arbol::NodoDeClave(trvListaTemas, m_sNodoSoltado);
        if (!nodo || !nodo->parent()) return;  // empty space or a topic
        const qint32 id = numeroDeClave(m_sNodoSoltado);
        if (id > 0) editor = AbrirAnotacion(id);
    });
    return editor;
}

frmAnotaciones* frmListaTemas::AbrirAnotacion(qint32 idAnotacion) {
    auto* editor = new frmAnotaciones;
    editor->m_lIDAnotacion = idAnotacion;
    editor->CargarAnotacion();
    corv::basFunciones::mostrarFormulario(editor);
    return editor;
}

void frmListaTemas::trvListaTemas_AfterLabelEdit(bool& Cancel, QString& NewString) {
    QTreeWidgetItem* nodo = trvListaTemas->currentItem();
    if (!nodo) return;
    NewString = NewString.trimmed();
    if (NewString.isEmpty()) {
        Cancel = true;
        return;
    }
    if (NewString == nodo->text(0)) return;

    const QString clave = corv::arbol::Clave(nodo);
    QString sql;
    if (clave.contains(QLatin1Char('T')))
        sql = QStringLiteral("UPDATE ListaTemas SET Descripcion = ?, Modificado = now() WHERE IDListaTemas = ?");
    else if (clave.contains(QLatin1Char('A')))
        sql = QStringLiteral("UPDATE Anotacion SET Descripcion = ?, Modificado = now() WHERE IDAnotacion = ?");
    else
        return;
    const qint32 id = numeroDeClave(clave);

    Procedimiento p(QStringLiteral("trvListaTemas_AfterLabelEdit"), kObjeto);
    p.paso = 1;
    bool escrito = false;
    p.ejecutar([&] {
        BaseFinca().exec(sql, {NewString, id});
        escrito = true;
    });
    // A name that was not stored is not shown either.
    if (!escrito) Cancel = true;
}

bool frmListaTemas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == trvListaTemas->viewport()) {
        const QEvent::Type tipo = evento->type();
        if (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease ||
            tipo == QEvent::MouseButtonDblClick) {
            auto* e = static_cast<QMouseEvent*>(evento);
            const QPoint pos = e->position().toPoint();
            const int boton = e->button() == Qt::RightButton ? vbRightButton
                              : e->button() == Qt::LeftButton ? vbLeftButton
                                                              : 4;
            if (tipo == QEvent::MouseButtonPress && e->button() == Qt::RightButton) {
                trvListaTemas_MouseDown(vbRightButton, 0, pos.x(), pos.y());
                return true;
            }
            if (tipo == QEvent::MouseButtonRelease) trvListaTemas_MouseUp(boton, 0, pos.x(), pos.y());
            if (tipo == QEvent::MouseButtonDblClick && e->button() == Qt::LeftButton) trvListaTemas_DblClick();
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
