// Ancestors by path through the sire and dam columns, and the family (maternal line).
#include <optional>

#include "comun/ControlErrores.h"
#include "herd/CAnimal.h"
#include "platform/core/conv.h"

namespace corv {

namespace {

const QString kObjeto = QStringLiteral("CAnimal");

// The path of each selector from the animal outwards: 'p' the sire, 'm' the dam.
// 1-4 grandparents, 5-12 great-grandparents, in pedigree order.
const char* caminoAntepasado(qint32 selector) {
    static const char* const caminos[] = {"pp",  "pm",  "mp",  "mm",  "ppp", "ppm",
                                          "pmp", "pmm", "mpp", "mpm", "mmp", "mmm"};
    if (selector < 1 || selector > 12) return nullptr;
    return caminos[selector - 1];
}

// One nested sub-select per step, innermost for the first step; only the number is bound.
QString consultaAntepasado(const char* camino) {
    QString sql = QStringLiteral("?");
    for (const char* c = camino; *c; ++c) {
        sql = (*c == 'p' ? QStringLiteral("(SELECT IDPadre FROM Animales WHERE IDAnimal = %1)")
                         : QStringLiteral("(SELECT IDMadre FROM Animales WHERE IDAnimal = %1)"))
                  .arg(sql);
    }
    return QStringLiteral("SELECT IDAnimal FROM Animales WHERE IDAnimal = %1").arg(sql);
}

std::unique_ptr<CAnimal> antepasado(CAnimal& a, qint32 idAnimal, qint32 selector, qint32 desde, qint32 hasta) {
    if (selector < desde || selector > hasta) return nullptr;
    Procedimiento p(QStringLiteral("buscarAntepasado"), kObjeto);
    p.paso = a.m_iPaso;
    QVariant encontrado;
    if (!p.ejecutar([&] { encontrado = a.base().scalar(consultaAntepasado(caminoAntepasado(selector)), {idAnimal}); }))
        return nullptr;
    if (!encontrado.isValid()) return nullptr;
    qint32 id = 0;
    if (!p.ejecutar([&] { id = conv::toInt(encontrado); })) return nullptr;
    return a.BuscarAnimal(id, false);
}

std::unique_ptr<CAnimal> antepasadoPorSelector(CAnimal& a, qint32 idAnimal, qint32 selector) {
    return selector <= 4 ? a.buscarAbuelo(idAnimal, selector) : a.buscarBisabuelo(idAnimal, selector);
}

QString guionSiVacio(const QString& texto) { return texto.isEmpty() ? QStringLiteral("-") : texto; }

// The dam's family, else the proposal. Empty when the controller ended the look-up: the
// caller then knows that nothing was found out.
template <class F>
std::optional<QString> familia(CAnimal& a, const QString& procedimiento, qint32 idAnimal,
                               const QString& propuesta, F&& ejecutarPaso) {
    Procedimiento p(procedimiento, kObjeto);
    p.paso = a.m_iPaso;
    std::optional<db::Row> fila;
    if (!ejecutarPaso(p, [&] {
            fila = a.base().firstRow(QStringLiteral("SELECT IDMadre FROM Animales WHERE IDAnimal = ?"), {idAnimal});
        }))
        return std::nullopt;
    if (!fila) return propuesta;
    qint32 idMadre = 0;
    if (!ejecutarPaso(p, [&] {
            const QVariant& v = fila->value(QStringLiteral("IDMadre"));
            if (!v.isValid()) throw Error(nerr::InvalidUseOfNull, QStringLiteral("Uso no válido de Null"));
            idMadre = conv::toInt(v);
        }))
        return std::nullopt;
    std::optional<db::Row> madre;
    if (!ejecutarPaso(p, [&] {
            madre = a.base().firstRow(QStringLiteral("SELECT Familia FROM Animales WHERE IDAnimal = ?"), {idMadre});
        }))
        return std::nullopt;
    if (!madre) return propuesta;
    const QVariant& f = madre->value(QStringLiteral("Familia"));
    const QString texto = f.isValid() ? f.toString() : QString();
    return texto.isEmpty() ? propuesta : texto;
}

// A step that, on an invalid database object (3420, or the object's farm file closed since),
// creates the object again (bound to the farm open now) and runs once more without
// reporting it.
auto conRecuperacion(CAnimal& a) {
    return [&a](Procedimiento& p, auto&& f) {
        return p.ejecutar([&] {
            try {
                f();
            } catch (const Error& e) {
                const bool cerrada = e.numero() == nerr::ObjectNotSet && a.BaseDeDatos() && !a.BaseDeDatos()->isOpen();
                if (e.numero() != nerr::ObjectInvalid && !cerrada) throw;
                a.Inicializar();
                f();
            }
        });
    };
}

auto sinRecuperacion() {
    return [](Procedimiento& p, auto&& f) { return p.ejecutar(f); };
}

}  // namespace

std::unique_ptr<CAnimal> CAnimal::buscarAbuelo(qint32 pIdAnimal, qint32 pAntesesor) {
    return antepasado(*this, pIdAnimal, pAntesesor, 1, 4);
}

std::unique_ptr<CAnimal> CAnimal::buscarBisabuelo(qint32 pIdAnimal, qint32 pAntesesor) {
    return antepasado(*this, pIdAnimal, pAntesesor, 5, 12);
}

QString CAnimal::buscarAntepasadoNombre(qint32 idAn, qint32 antesesor) {
    const auto a = antepasadoPorSelector(*this, idAn, antesesor);
    return a ? guionSiVacio(a->NombreAnimal()) : QStringLiteral("-");
}

QString CAnimal::buscarAntepasadoNombreFamiliar(qint32 idAn, qint16 antesesor) {
    const auto a = antepasadoPorSelector(*this, idAn, antesesor);
    return a ? guionSiVacio(a->NombreFamiliar()) : QStringLiteral("-");
}

QString CAnimal::buscarAntepasadoRegistro(qint32 idAn, qint16 antesesor) {
    const auto a = antepasadoPorSelector(*this, idAn, antesesor);
    return a ? guionSiVacio(a->NumeroRegistro()) : QStringLiteral("-");
}

QString CAnimal::ObtenerFamiliaAnimal(const QString& sFamiliaPropuesta) {
    return familia(*this, QStringLiteral("ObtenerFamiliaAnimal"), IDAnimal(), sFamiliaPropuesta, sinRecuperacion())
        .value_or(QString());
}

QString CAnimal::ObtenerFamiliaAnimalPorIDAnimal(qint32 pIdAnimal, const QString& sFamiliaPropuesta) {
    return familia(*this, QStringLiteral("ObtenerFamiliaAnimalPorIDAnimal"), pIdAnimal, sFamiliaPropuesta,
                   conRecuperacion(*this))
        .value_or(QString());
}

void CAnimal::AsignarFamilia(qint32 pIdAnimal) {
    // A look-up that failed must not wipe the family stored.
    const std::optional<QString> f = familia(*this, QStringLiteral("ObtenerFamiliaAnimalPorIDAnimal"), pIdAnimal,
                                             QString(), conRecuperacion(*this));
    if (!f) return;
    Procedimiento p(QStringLiteral("AsignarFamilia"), kObjeto);
    p.paso = m_iPaso;
    p.ejecutar([&] {
        base().exec(QStringLiteral("UPDATE Animales SET Familia = ?, Modificado = now() WHERE IDAnimal = ?"),
                    {*f, pIdAnimal});
    });
}

}  // namespace corv
