#include "comun/basDatos_entrada.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "platform/core/conv.h"
#include "platform/core/paths.h"
#include "platform/settings/settings.h"

namespace corv::basDatos {
namespace {

const QString kObjeto = QStringLiteral("basDatos");

}  // namespace

// ---- The focused text ---------------------------------------------------------------

void SeleccionarTextoControl(QWidget* control, bool esFecha) {
    try {
        QLineEdit* caja = qobject_cast<QLineEdit*>(control);
        if (!caja)
            if (auto* combo = qobject_cast<QComboBox*>(control)) caja = combo->lineEdit();
        if (caja) {
            if (esFecha) {
                const auto fecha = conv::parseDateTime(caja->text().trimmed());
                if (fecha && *fecha > QDateTime(QDate(1980, 1, 1), QTime(0, 0)))
                    caja->setText(conv::formatDate(fecha->date(), QStringLiteral("Short date")));
            }
            caja->setSelection(0, static_cast<int>(caja->text().size()));
        } else if (auto* giro = qobject_cast<QAbstractSpinBox*>(control)) {
            giro->selectAll();
        }
        QCoreApplication::processEvents();
    } catch (...) {
        // A control without text or selection is left as it is.
    }
}

void SeleccionarTextoControlActivo(bool esFecha) { SeleccionarTextoControl(QApplication::focusWidget(), esFecha); }

// ---- File names ---------------------------------------------------------------------

QString LimpiarNombreArchivo(const QString& texto) {
    Procedimiento p(QStringLiteral("LimpiarNombreArchivo"), kObjeto);
    QString s = texto;
    p.paso = 1;
    p.ejecutar([&] {
        if (s.startsWith(QLatin1Char('['))) {
            s.remove(0, 1);
            if (s.endsWith(QLatin1Char(']'))) s.chop(1);
        }
        static const QString prohibidos = QStringLiteral(":;<=>?[\\/*\"']_|");
        for (QChar& c : s)
            if (prohibidos.contains(c) || c.unicode() < 0x20) c = QLatin1Char('_');
        if (s == QLatin1String(".") || s == QLatin1String("..")) s.clear();
    });
    return s;
}

QString RutaEnCarpeta(const QString& carpeta, const QString& nombre) {
    if (carpeta.isEmpty() || nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String(".."))
        return {};
    if (nombre.contains(QLatin1Char('/')) || nombre.contains(QLatin1Char('\\')) || nombre.contains(QChar(0)))
        return {};
    const QString base = QDir::cleanPath(QDir(carpeta).absolutePath());
    const QString ruta = QDir::cleanPath(base + QLatin1Char('/') + nombre);
    if (!ruta.startsWith(base + QLatin1Char('/')) || ruta.size() <= base.size() + 1) return {};
    return ruta;
}

// ---- Status line --------------------------------------------------------------------

void MostrarMensajeBarraEstado(const QString& mensaje) {
    Procedimiento p(QStringLiteral("MostrarMensajeBarraEstado"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] {
            if (!g_frmPrincipal) return;
            if (auto* panel = g_frmPrincipal->findChild<QLabel*>(QStringLiteral("Mensajes"))) panel->setText(mensaje);
        }))
        return;
    p.paso = 2;
    p.ejecutar([] { QCoreApplication::processEvents(); });
}

// ---- Numbers and sorting ------------------------------------------------------------

bool valNumero(const QString& texto) {
    if (texto.isEmpty()) return false;
    for (const QChar c : texto)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('.')) return false;
    return true;
}

namespace {

enum class Clase { Nulo, Numero, Texto };

Clase clase(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return Clase::Nulo;
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return Clase::Numero;
    default:
        return Clase::Texto;
    }
}

double numero(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return conv::toSerial(QDateTime(v.toDate(), QTime(0, 0)));
    if (v.typeId() == QMetaType::QDateTime) return conv::toSerial(v.toDateTime());
    return conv::toNumber(v);
}

// a > b by the variant rules; a comparison with NULL is never true.
bool mayor(const QVariant& a, const QVariant& b) {
    const Clase ca = clase(a), cb = clase(b);
    if (ca == Clase::Nulo || cb == Clase::Nulo) return false;
    if (ca == Clase::Numero && cb == Clase::Numero) return numero(a) > numero(b);
    if (ca == Clase::Texto && cb == Clase::Texto) return QString::compare(a.toString(), b.toString(), Qt::CaseSensitive) > 0;
    return ca == Clase::Texto;  // a number is less than a text
}

}  // namespace

void OrdenarArreglo(QVariantList& arreglo, qint16 n) {
    Procedimiento p(QStringLiteral("OrdenarArreglo"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] {
            if (n > arreglo.size()) throw Error(9, QStringLiteral("Subíndice fuera del intervalo"));
        }))
        return;
    const int cuenta = std::min<int>(n, static_cast<int>(arreglo.size()));
    p.paso = 2;
    for (int pasada = 1; pasada <= cuenta - 1; ++pasada)
        for (int i = 0; i <= cuenta - pasada - 1; ++i)
            if (!p.ejecutar([&] {
                    if (mayor(arreglo[i], arreglo[i + 1])) arreglo.swapItemsAt(i, i + 1);
                }))
                return;
}

// ---- Multi-farm address -------------------------------------------------------------

QString URLMultifincaPredeterminada() {
    const QString host = settings::installation(kServidorMultifinca).trimmed();
    if (host.isEmpty()) return {};
    const QString ruta = QStringLiteral("/wwwcorvalenta/multifinca/carga");
    const QUrl url(QStringLiteral("https://") + host + ruta, QUrl::StrictMode);
    // Only a host (and port): the setting cannot add credentials, a path or a query.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.path() != ruta ||
        url.hasQuery() || url.hasFragment())
        return {};
    return url.toString();
}

void CargarURLMultifinca() {
    Procedimiento p(QStringLiteral("CargarURLMultifinca"), kObjeto);
    bool abiertaAqui = false;
    // The connection this call opened is closed however the call ends.
    struct Cierre {
        bool& abierta;
        ~Cierre() {
            if (abierta && g_cnPlantilla) g_cnPlantilla->close();
        }
    } cierre{abiertaAqui};

    p.paso = 1;
    if (!p.ejecutar([&] {
            if (!g_cnPlantilla || !g_cnPlantilla->isOpen()) {
                db::OpenOptions o;
                o.key = db::KeyMode::None;
                o.readOnly = true;
                g_cnPlantilla = db::Database::open(paths::programFile(QStringLiteral("pFinca.bkp")), o);
                abiertaAqui = true;
            }
        }))
        return;
    std::optional<db::Row> fila;
    p.paso = 2;
    if (!p.ejecutar([&] {
            if (!g_cnPlantilla || !g_cnPlantilla->isOpen()) throw objetoNoEstablecido();
            fila = g_cnPlantilla->firstRow(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"),
                                           {QStringLiteral("URLMultifinca")});
        }))
        return;
    p.paso = 3;
    p.ejecutar([&] {
        if (fila && !fila->isNull(QStringLiteral("Valor")))
            g_sURLMultifinca = fila->value(QStringLiteral("Valor")).toString();
        else
            g_sURLMultifinca = URLMultifincaPredeterminada();
    });
}

// ---- Serial speeds ------------------------------------------------------------------

qint32 LeerVelocidadPuerto(const QString& nombreParametro) {
    if (!fincaAbierta()) throw objetoNoEstablecido();
    db::Database& db = *g_dbFinca;
    const auto fila = db.firstRow(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {nombreParametro});
    qint32 velocidad = 0;
    if (fila && !fila->isNull(QStringLiteral("Valor"))) {
        const QString texto = fila->value(QStringLiteral("Valor")).toString().trimmed();
        if (!texto.isEmpty()) velocidad = conv::toInt(texto);
    }
    if (velocidad == 0) {
        const QString porDefecto = QStringLiteral("9600");
        if (fila)
            db.exec(QStringLiteral("UPDATE ParametrosVarios SET Valor = ?, Modificado = now() WHERE Nombre = ?"),
                    {porDefecto, nombreParametro});
        else
            db.exec(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)"), {nombreParametro, porDefecto});
        velocidad = 9600;
    }
    return velocidad;
}

qint32 ObtenerVelocidadSensor() { return LeerVelocidadPuerto(QStringLiteral("VelocidadSensor")); }
qint32 ObtenerVelocidadBascula() { return LeerVelocidadPuerto(QStringLiteral("VelocidadBascula")); }

// ---- Ear tags -----------------------------------------------------------------------

QString NormalizarTextoRfid(const QString& texto) {
    // The wait lets timers, the serial port and painting run; the user's clicks and keys
    // wait their turn, so no handler of the calling window runs in the middle of this one.
    if (QCoreApplication::instance()) {
        QEventLoop espera;
        QTimer::singleShot(200, &espera, &QEventLoop::quit);
        espera.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
        QThread::msleep(200);
    }
    QString s = texto;
    s.remove(QStringLiteral("\r\n"));
    if (s.size() == 15 && !s.contains(QLatin1Char(' '))) return s.left(3) + QLatin1Char(' ') + s.mid(3);
    return s;
}

}  // namespace corv::basDatos
