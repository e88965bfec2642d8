#include "herd/basDatos_razas.h"

#include <QMap>
#include <array>
#include <algorithm>
#include <numeric>
#include <vector>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/GlobalesAnimal.h"
#include "herd/RazaPendiente.h"
#include "platform/core/conv.h"

namespace corv::basDatos {
namespace {

struct Parte {
    qint64 num = 0, den = 0;
};

// A parent's composition by breed: shares as numerator over denominator; empty without row.
QMap<qint32, Parte> composicion(db::Database& db, qint32 id) {
    QMap<qint32, Parte> r;
    const auto f = db.firstRow(QStringLiteral("SELECT * FROM RazaAnimales WHERE IDAnimal = ? ORDER BY rowid LIMIT 1"), {id});
    if (!f) return r;
    for (int k = 1; k <= 4; ++k) {
        const QString n = QString::number(k);
        const QVariant raza = f->value(QStringLiteral("IDRaza") + n), num = f->value(QStringLiteral("Num") + n),
                       den = f->value(QStringLiteral("Den") + n);
        if (!raza.isValid() || !num.isValid() || !den.isValid()) continue;
        const qint32 idRaza = conv::toInt(raza);
        const qint64 a = conv::toLong(num), b = conv::toLong(den);
        if (idRaza <= 0 || a <= 0 || b <= 0) continue;
        Parte& p = r[idRaza];
        // Two slots of one breed add up.
        if (p.den == 0) p = {a, b};
        else {
            const qint64 l = std::lcm(p.den, b);
            p = {p.num * (l / p.den) + a * (l / b), l};
        }
    }
    return r;
}

}  // namespace

QString CalcularRazaDesdePadres(qint32 idAnimal, qint32 idPadre, qint32 idMadre) {
    Procedimiento p(QStringLiteral("CalcularRazaDesdePadres"), QStringLiteral("basDatos"));
    g_sTextoRaza.clear();
    if (idPadre == -1 || idMadre == -1) return {};
    p.paso = 1;
    QString texto;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        const QMap<qint32, Parte> padre = composicion(db, idPadre), madre = composicion(db, idMadre);
        if (padre.isEmpty() || madre.isEmpty()) return;
        // One denominator for both parents; each child's share is half of their sum.
        qint64 comun = 1;
        for (const Parte& x : padre) comun = std::lcm(comun, x.den);
        for (const Parte& x : madre) comun = std::lcm(comun, x.den);
        QMap<qint32, qint64> numeradores;
        for (auto it = padre.constBegin(); it != padre.constEnd(); ++it)
            numeradores[it.key()] += it->num * (comun / it->den);
        for (auto it = madre.constBegin(); it != madre.constEnd(); ++it)
            numeradores[it.key()] += it->num * (comun / it->den);
        const qint64 denominador = 2 * comun;
        std::vector<std::pair<qint32, qint64>> razas(numeradores.constKeyValueBegin(), numeradores.constKeyValueEnd());
        std::stable_sort(razas.begin(), razas.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        if (razas.size() > 4) razas.resize(4);  // the record holds four breeds
        std::array<RazaPendiente::Parte, 4> partes{};
        for (std::size_t i = 0; i < razas.size(); ++i) {
            partes[i] = {razas[i].first, double(razas[i].second), double(denominador)};
            const QVariant nombre = db.scalar(QStringLiteral("SELECT Nombre FROM Razas WHERE IDRaza = ?"), {razas[i].first});
            texto += QString::number(qint64(conv::roundHalfEven(100.0 * double(razas[i].second) / double(denominador)))) +
                     QStringLiteral("% ") + nombre.toString() + QLatin1Char(' ');
        }
        const RazaPendiente raza = RazaPendiente::crear(idAnimal > 0 ? idAnimal : -1, partes);
        if (idAnimal > 0) GrabarRazaPendiente(db, raza, idAnimal);
        else g_estadoAnimal.razaPendiente = raza;
    });
    g_sTextoRaza = texto;
    return texto;
}

QString TextoRazaPendiente(const RazaPendiente& raza) {
    QString texto;
    for (size_t i = 0; i < raza.partes.size(); ++i) {
        const RazaPendiente::Parte& parte = raza.partes[i];
        if (!(parte.num > 0) || parte.den == 0) continue;
        const QVariant nombre =
            BaseFinca().scalar(QStringLiteral("SELECT Nombre FROM Razas WHERE IDRaza = ?"), {parte.idRaza});
        const double porcentaje = conv::roundHalfEven(parte.num / parte.den * 100.0);
        texto += (i == 0 ? QString() : QStringLiteral(" ")) + QString::number(qint64(porcentaje)) + QStringLiteral("% ") +
                 nombre.toString();
    }
    return texto;
}

QString CalcularRazaDesdePadresLM(qint32 idAnimal, qint32 idPadre, qint32 idMadre) {
    if (idPadre <= 0 || idMadre <= 0) return {};
    return CalcularRazaDesdePadres(idAnimal, idPadre, idMadre);
}

QString CalcularRazaDesdePadresBN(qint32 idAnimal, qint32 idPadre, qint32 idMadre) {
    if (idPadre <= 0 || idMadre <= 0) return {};
    return CalcularRazaDesdePadres(idAnimal, idPadre, idMadre);
}

void CalcularRazaPurezaLM(qint32 idAnimal, qint32 idPadre, qint32 idMadre) {
    if (idPadre > 0 && idMadre > 0) CalcularRazaDesdePadres(idAnimal, idPadre, idMadre);
}

}  // namespace corv::basDatos
