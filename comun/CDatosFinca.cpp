#include "comun/CDatosFinca.h"

#include <QSet>

#include "comun/Globales.h"

namespace corv {
namespace {

// The controls the class keeps as text, compared exactly (letter case included).
const QSet<QString>& controlesConocidos() {
    static const QSet<QString> c = [] {
        QSet<QString> r;
        for (const QString& k : CDatosFinca::ClavesRegistro())
            if (!k.startsWith(QLatin1String("chk"))) r.insert(k);
        return r;
    }();
    return c;
}

// Water sources kept as "Si"/"No"; chkRiego and chkAcueducto have no property.
const QSet<QString>& casillasAgua() {
    static const QSet<QString> c = {QStringLiteral("chkPozo"), QStringLiteral("chkRio"),
                                    QStringLiteral("chkSuperficiales"), QStringLiteral("chkOtras")};
    return c;
}

std::shared_ptr<CDatosFinca>& ranura() {
    static std::shared_ptr<CDatosFinca> compartido;
    return compartido;
}

}  // namespace

const QStringList& CDatosFinca::ClavesRegistro() {
    static const QStringList claves = {
        QStringLiteral("txtNomFinca"),   QStringLiteral("cboPais"),          QStringLiteral("cboDepto"),
        QStringLiteral("cboMpio"),       QStringLiteral("txtVereda"),        QStringLiteral("txtHectareas"),
        QStringLiteral("cboExplotacion"), QStringLiteral("txtNomProp0"),     QStringLiteral("txtDirecProp0"),
        QStringLiteral("txtTelProp0"),   QStringLiteral("txtMailProp0"),     QStringLiteral("txtNomProp1"),
        QStringLiteral("txtDirecProp1"), QStringLiteral("txtTelProp1"),      QStringLiteral("txtMailProp1"),
        QStringLiteral("txtAltura"),     QStringLiteral("txtPrecipitacion"), QStringLiteral("txtTempMax"),
        QStringLiteral("txtTempMin"),    QStringLiteral("txtHumRel"),        QStringLiteral("chkPozo"),
        QStringLiteral("chkRio"),        QStringLiteral("chkSuperficiales"), QStringLiteral("chkRiego"),
        QStringLiteral("chkAcueducto"),  QStringLiteral("chkOtras"),         QStringLiteral("txtCodigoWeb"),
        QStringLiteral("txtAliasFinca"), QStringLiteral("txtPassword"),      QStringLiteral("txtPwdTecnico"),
        QStringLiteral("txtLatitud"),    QStringLiteral("txtLongitud"),
    };
    return claves;
}

CDatosFinca::CDatosFinca() {
    if (!fincaAbierta())
        throw objetoNoEstablecido();
    db::Query q = g_dbFinca->query(QStringLiteral("SELECT Control, Valor FROM DatosFinca"));
    while (q.next()) {
        const QString control = q.value(QStringLiteral("Control")).toString();
        const QString valor = q.value(QStringLiteral("Valor")).toString();
        if (controlesConocidos().contains(control))
            valores_.insert(control, valor);
        else if (casillasAgua().contains(control))
            valores_.insert(control, valor == QLatin1String("0") ? QStringLiteral("No") : QStringLiteral("Si"));
    }
}

std::shared_ptr<CDatosFinca> CDatosFinca::Instancia() {
    auto& r = ranura();
    if (!r) r = std::make_shared<CDatosFinca>();
    return r;
}

void CDatosFinca::NullInstancia() { ranura().reset(); }

}  // namespace corv
