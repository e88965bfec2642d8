#include "app/frmParametros.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPalette>
#include <QSet>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "app/frmPopup.h"
#include "app/frmPrincipal_archivo.h"
#include "app/nodosArbol.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
using corv::basFunciones::BaseFinca;

namespace {
const QString kObjeto = QStringLiteral("frmParametros");
}

frmParametros::frmParametros(QWidget* parent) : QWidget(parent), tvwEconomia(new QTreeWidget(this)) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Parámetros"));
    tvwEconomia->setObjectName(QStringLiteral("tvwEconomia"));
    tvwEconomia->setHeaderHidden(true);
    tvwEconomia->viewport()->installEventFilter(this);
    connect(tvwEconomia, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* n) { tvwEconomia_Expand(n); });
    connect(tvwEconomia, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* n) { corv::arbol::ActualizarIcono(n); });
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(tvwEconomia);
    resize(420, 480);
    Form_Load();
}

QWidget* frmParametros::Mostrar() {
    if (!corv::fincaAbierta()) return nullptr;
    return corv::archivo::mostrarUnaVez(new frmParametros);
}

frmParametros* frmParametros::Cargado() {
    return qobject_cast<frmParametros*>(corv::basFunciones::formularioCargado(kObjeto));
}

void frmParametros::Form_Load() {
    if (corv::fincaAbierta()) ArmaArbol();
}

frmParametros::ClaveEconomia frmParametros::LeerClave(const QString& clave) {
    ClaveEconomia c;
    if (!clave.startsWith(QLatin1Char('A'))) return c;
    const auto numero = [](const QString& texto, qint16& destino) {
        bool ok = false;
        const short n = texto.toShort(&ok);
        if (ok) destino = n;
        return ok;
    };
    const int t = clave.indexOf(QLatin1Char('T'), 1);
    if (t < 0) {
        c.ok = numero(clave.mid(1), c.IDActividad);
        return c;
    }
    if (!numero(clave.mid(1, t - 1), c.IDActividad)) return c;
    const int d = clave.indexOf(QLatin1Char('D'), t + 1);
    if (d < 0) {
        c.ok = numero(clave.mid(t + 1), c.IDTipo);
        return c;
    }
    if (!numero(clave.mid(t + 1, d - t - 1), c.IDTipo)) return c;
    const int i = clave.indexOf(QLatin1Char('I'), d + 1);
    if (i < 0) {
        c.ok = numero(clave.mid(d + 1), c.IDConcepto);
        return c;
    }
    if (!numero(clave.mid(d + 1, i - d - 1), c.IDConcepto)) return c;
    c.Rubro = clave.mid(i + 1);
    c.ok = true;
    return c;
}

void frmParametros::ArmaArbol() {
    namespace arbol = corv::arbol;
    Procedimiento p(QStringLiteral("ArmaArbol"), kObjeto);
    struct Fila {
        qint64 id = 0, tipo = 0;
        QString texto;
        QVariant activo;
    };
    struct Rubro {
        qint64 actividad, tipo, concepto;
        QString texto;
    };
    std::vector<Fila> actividades, tipos, conceptos;
    std::vector<Rubro> rubros;

    p.paso = 1;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            auto q = db.query(QStringLiteral("SELECT IDActividad, Descripcion, Activo FROM ListaActividades "
                                             "ORDER BY IDActividad"));
            while (q.next())
                actividades.push_back({q.value(QStringLiteral("IDActividad")).toLongLong(), 0,
                                       q.value(QStringLiteral("Descripcion")).toString(),
                                       q.value(QStringLiteral("Activo"))});
            q = db.query(QStringLiteral("SELECT IDTipo, Descripcion FROM ListaTipos ORDER BY IDTipo"));
            while (q.next())
                tipos.push_back({q.value(QStringLiteral("IDTipo")).toLongLong(), 0,
                                 q.value(QStringLiteral("Descripcion")).toString(), {}});
            q = db.query(QStringLiteral("SELECT IDConcepto, IDTipo, Descripcion FROM ListaConceptos "
                                        "ORDER BY IDConcepto"));
            while (q.next())
                conceptos.push_back({q.value(QStringLiteral("IDConcepto")).toLongLong(),
                                     q.value(QStringLiteral("IDTipo")).toLongLong(),
                                     q.value(QStringLiteral("Descripcion")).toString(), {}});
            q = db.query(QStringLiteral("SELECT IDActividad, IDTipo, IDConcepto, Descripcion FROM ListaRubros "
                                        "ORDER BY IDConcepto, IDRubro"));
            while (q.next())
                rubros.push_back({q.value(QStringLiteral("IDActividad")).toLongLong(),
                                  q.value(QStringLiteral("IDTipo")).toLongLong(),
                                  q.value(QStringLiteral("IDConcepto")).toLongLong(),
                                  q.value(QStringLiteral("Descripcion")).toString()});
        }))
        return;

    p.paso = 2;
    const QSignalBlocker bloqueo(tvwEconomia);
    tvwEconomia->clear();
    QHash<QString, QTreeWidgetItem*> porClave;
    const QString cerrado = QStringLiteral("VerdeCerrado"), abierto = QStringLiteral("VerdeAbierto");
    for (const Fila& a : actividades) {
        const QString ka = QStringLiteral("A") + QString::number(a.id);
        QTreeWidgetItem* na = arbol::AgregarNodo(tvwEconomia, nullptr, ka, a.texto, cerrado, abierto);
        // Only a stored false disables an activity; NULL counts as enabled.
        if (a.activo.isValid() && !a.activo.toBool()) {
            na->setForeground(0, QApplication::palette().color(QPalette::Disabled, QPalette::Text));
            arbol::PonerImagen(na, QStringLiteral("GrisCerrado"));
        }
        for (const Fila& t : tipos) {
            const QString kt = ka + QStringLiteral("T") + QString::number(t.id);
            QTreeWidgetItem* nt = arbol::AgregarNodo(tvwEconomia, na, kt, t.texto, cerrado, abierto);
            for (const Fila& c : conceptos) {
                if (c.tipo != t.id) continue;
                const QString kc = kt + QStringLiteral("D") + QString::number(c.id);
                porClave.insert(kc, arbol::AgregarNodo(tvwEconomia, nt, kc, c.texto, cerrado, abierto));
            }
        }
    }
    // An item shows under its own activity only; one whose concept node does not exist, or
    // a second one of the same name in a concept, is left out.
    QSet<QString> usadas;
    for (const Rubro& r : rubros) {
        const QString kc = QStringLiteral("A%1T%2D%3").arg(r.actividad).arg(r.tipo).arg(r.concepto);
        QTreeWidgetItem* padre = porClave.value(kc);
        const QString clave = kc + QStringLiteral("I") + r.texto;
        if (!padre || usadas.contains(clave)) continue;
        usadas.insert(clave);
        arbol::AgregarNodo(tvwEconomia, padre, clave, r.texto, cerrado);
    }
}

void frmParametros::tvwEconomia_Expand(QTreeWidgetItem* Node) {
    if (!Node) return;
    if (corv::arbol::Imagen(Node) == QLatin1String("GrisCerrado")) {
        {
            const QSignalBlocker bloqueo(tvwEconomia);
            Node->setExpanded(false);
        }
        corv::ui::msgBox(QStringLiteral("La actividad esta desactivada. No se puede expandir"), corv::ui::vbOKOnly);
        return;
    }
    corv::arbol::ActualizarIcono(Node);
}

QMenu* frmParametros::MenuDeNodo(const QTreeWidgetItem* nodo) {
    frmPopup* popup = frmPopup::instancia();
    if (!nodo) return popup->mnuNuevActiv;
    const QString clave = corv::arbol::Clave(nodo);
    if (clave.contains(QLatin1Char('I'))) return popup->mnuDelete;
    if (clave.contains(QLatin1Char('D'))) return popup->mnuAdd;
    if (!clave.contains(QLatin1Char('T')))
        return corv::arbol::Imagen(nodo) == QLatin1String("GrisCerrado") ? popup->mnuEconActivate
                                                                           : popup->mnuEconDeactivate;
    return nullptr;
}

void frmParametros::tvwEconomia_MouseDown(int Button, int Shift, int x, int y) {
    if (Button != vbRightButton) return;
    Procedimiento p(QStringLiteral("tvwEconomia_MouseDown"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        QTreeWidgetItem* nodo = tvwEconomia->itemAt(x, y);
        if (nodo) tvwEconomia->setCurrentItem(nodo);
        if (QMenu* menu = MenuDeNodo(nodo))
            frmPopup::instancia()->PopupMenu(menu, tvwEconomia->viewport()->mapToGlobal(QPoint(x, y)));
    });
}

bool frmParametros::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == tvwEconomia->viewport() && evento->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(evento);
        if (e->button() == Qt::RightButton) {
            const QPoint pos = e->position().toPoint();
            tvwEconomia_MouseDown(vbRightButton, 0, pos.x(), pos.y());
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
