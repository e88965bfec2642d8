#include "comun/RegistroVentanas.h"

#include <QEventLoop>
#include <QHash>
#include <QMetaMethod>
#include <QPointer>
#include <QWidget>

#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_formularios.h"

namespace corv::ventanas {
namespace {

QHash<QString, Fabrica>& fabricas() {
    static QHash<QString, Fabrica> f;
    return f;
}

}  // namespace

void registrar(const QString& nombre, Fabrica fabrica) { fabricas().insert(nombre, std::move(fabrica)); }

void olvidarTodas() { fabricas().clear(); }

bool registrada(const QString& nombre) { return fabricas().contains(nombre); }

QWidget* buscar(const QString& nombre) { return basFunciones::formularioCargado(nombre); }

QWidget* obtener(const QString& nombre) {
    if (QWidget* w = buscar(nombre)) return w;
    auto it = fabricas().constFind(nombre);
    if (it == fabricas().constEnd() || !*it) return nullptr;
    QWidget* w = (*it)();
    if (w && w->objectName().isEmpty()) w->setObjectName(nombre);
    return w;
}

QWidget* abrir(const QString& nombre) {
    QWidget* w = obtener(nombre);
    if (!w) return nullptr;
    QWidget* exterior = ventana::exterior(w);
    if (!exterior || !exterior->isVisible()) basFunciones::mostrarFormulario(w);
    exterior = ventana::exterior(w);
    exterior->raise();
    exterior->activateWindow();
    w->setFocus();
    return w;
}

bool abrirModal(const QString& nombre) {
    QWidget* w = obtener(nombre);
    if (!w) return false;
    QPointer<QWidget> guarda(w);
    w->setWindowModality(Qt::ApplicationModal);
    w->setAttribute(Qt::WA_DeleteOnClose);
    QEventLoop bucle;
    QObject::connect(w, &QObject::destroyed, &bucle, &QEventLoop::quit);
    w->show();
    if (guarda && guarda->isVisible()) bucle.exec();
    return true;
}

bool cerrar(const QString& nombre) {
    QWidget* w = buscar(nombre);
    return !w || basFunciones::descargarFormulario(w);
}

bool invocar(QWidget* ventana, const char* metodo, const QVariantList& argumentos) {
    if (!ventana) return false;
    const QMetaObject* mo = ventana->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.name() != metodo || m.parameterCount() != argumentos.size()) continue;
        QVariantList args = argumentos;
        bool convierte = true;
        for (int a = 0; a < args.size(); ++a)
            convierte = convierte && args[a].convert(QMetaType(m.parameterType(a)));
        if (!convierte) continue;
        QGenericArgument g[4];
        for (int a = 0; a < args.size() && a < 4; ++a) g[a] = QGenericArgument(args[a].typeName(), args[a].constData());
        return m.invoke(ventana, Qt::DirectConnection, g[0], g[1], g[2], g[3]);
    }
    return false;
}

}  // namespace corv::ventanas
