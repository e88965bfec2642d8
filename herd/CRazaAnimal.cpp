#include "herd/CRazaAnimal.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <vector>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/RazaPendiente.h"
#include "platform/core/conv.h"

namespace corv {

namespace {

struct Fraccion {
    qint64 num = 0;
    qint64 den = 1;
};

Fraccion reducir(Fraccion f) {
    if (f.num == 0) return {0, 1};
    const qint64 g = std::gcd(f.num, f.den);
    return {f.num / g, f.den / g};
}

// The parent's shares by breed; nullopt when it has no composition.
std::optional<std::map<qint32, Fraccion>> composicion(db::Database& db, qint32 idAnimal) {
    const auto f = db.firstRow(QStringLiteral("SELECT * FROM RazaAnimales WHERE IDAnimal = ?"), {idAnimal});
    if (!f) return std::nullopt;
    std::map<qint32, Fraccion> partes;
    for (int i = 1; i <= 4; ++i) {
        const QVariant raza = f->value(QStringLiteral("IDRaza%1").arg(i));
        const QVariant num = f->value(QStringLiteral("Num%1").arg(i));
        const QVariant den = f->value(QStringLiteral("Den%1").arg(i));
        if (!raza.isValid() || !num.isValid() || !den.isValid()) continue;
        const qint32 id = conv::toInt(raza);
        const qint64 n = conv::toLong(num);
        const qint64 d = conv::toLong(den);
        if (id <= 0 || n <= 0 || d <= 0) continue;
        Fraccion& actual = partes[id];
        actual = reducir({actual.num * d + n * actual.den, actual.den * d});
    }
    return partes;
}

}  // namespace

std::optional<RazaPendiente> CRazaAnimal::Derivar(db::Database& db, qint32 idPadre, qint32 idMadre) {
    const auto padre = composicion(db, idPadre);
    const auto madre = composicion(db, idMadre);
    if (!padre || !madre) return std::nullopt;
    // Half of each parent's share, breed by breed.
    std::map<qint32, Fraccion> cria;
    for (const auto* origen : {&*padre, &*madre})
        for (const auto& [raza, f] : *origen) {
            Fraccion& c = cria[raza];
            c = reducir({c.num * f.den * 2 + f.num * c.den, c.den * f.den * 2});
        }
    std::vector<std::pair<qint32, Fraccion>> orden(cria.begin(), cria.end());
    std::stable_sort(orden.begin(), orden.end(), [](const auto& a, const auto& b) {
        return a.second.num * b.second.den > b.second.num * a.second.den;
    });
    std::array<RazaPendiente::Parte, 4> partes{};
    for (size_t i = 0; i < orden.size() && i < 4; ++i)
        partes[i] = {orden[i].first, double(orden[i].second.num), double(orden[i].second.den)};
    return RazaPendiente::crear(-1, partes);
}

QString CRazaAnimal::RegistraRaza(qint32 idAnimal, qint32 idPadre, qint32 idMadre) {
    if (idPadre == -1 || idMadre == -1 || idPadre == 0 || idMadre == 0) return {};
    Procedimiento p(QStringLiteral("RegistraRaza"), QStringLiteral("CRazaAnimal"));
    p.paso = 1;
    QString resultado;
    if (!p.ejecutar([&] {
            db::Database& db = BaseFinca();
            const auto raza = Derivar(db, idPadre, idMadre);
            if (!raza) return;
            GrabarRazaPendiente(db, *raza, idAnimal);
        }))
        resultado = QStringLiteral("No se pudo registrar la raza del animal.");
    return resultado;
}

}  // namespace corv
