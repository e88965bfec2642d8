// Breed composition of an animal: its validation, the pending composition that the savers
// write, and the composition as a line of text.
#include <cmath>

#include "comun/ControlErrores.h"
#include "herd/CAnimal.h"
#include "herd/GlobalesAnimal.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

namespace corv {

namespace {

const QString kObjeto = QStringLiteral("CAnimal");

Error divisionPorCero() { return Error(11, QStringLiteral("División por cero")); }

void aviso(const QString& texto) { ui::msgBox(texto, ui::vbOKOnly + ui::vbInformation); }

// The view's name columns of each slot.
struct ColumnasSlot {
    const char* id;
    const char* num;
    const char* den;
    const char* nombre;
    const char* corto;
};
constexpr ColumnasSlot kSlots[4] = {
    {"IDRaza1", "Num1", "Den1", "Razas.Nombre", "Razas.NombreCorto"},
    {"IDRaza2", "Num2", "Den2", "Razas_1.Nombre", "Razas_1.NombreCorto"},
    {"IDRaza3", "Num3", "Den3", "Razas_2.Nombre", "Razas_2.NombreCorto"},
    {"IDRaza4", "Num4", "Den4", "Razas_3.Nombre", "Razas_3.NombreCorto"},
};

double numeroONulo(const QVariant& v) { return v.isValid() ? conv::toNumber(v) : 0.0; }

// The composition of one animal as "62% LI 38% FU": each slot whose numerator is above 0
// gives its rounded percentage and the breed's name; later slots after one blank.
QString textoRaza(CAnimal& a, const QString& procedimiento, qint32 idAnimal, bool corto) {
    Procedimiento p(procedimiento, kObjeto);
    p.paso = 0;
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            fila = a.base().firstRow(QStringLiteral("SELECT * FROM cns_Razas WHERE IDAnimal = ?"), {idAnimal});
        }))
        return QString();
    if (!fila) return QString();
    QString texto;
    for (int i = 0; i < 4; ++i) {
        const ColumnasSlot& c = kSlots[i];
        QString pieza;
        bool mostrar = false;
        const bool seguir = p.ejecutar([&] {
            const double num = numeroONulo(fila->value(QString::fromLatin1(c.num)));
            if (!(num > 0)) return;
            const QVariant& denV = fila->value(QString::fromLatin1(c.den));
            if (!denV.isValid()) throw Error(nerr::InvalidUseOfNull, QStringLiteral("Uso no válido de Null"));
            const double den = conv::toNumber(denV);
            if (den == 0) throw divisionPorCero();
            const double porcentaje = conv::roundHalfEven(num / den * 100.0);
            if (porcentaje < -32768 || porcentaje > 32767) throw Error(nerr::Overflow, QStringLiteral("Desbordamiento"));
            const QVariant& nombre = fila->value(QString::fromLatin1(corto ? c.corto : c.nombre));
            pieza = QString::number(static_cast<qint32>(porcentaje)) + QStringLiteral("% ") +
                    (nombre.isValid() ? nombre.toString() : QString());
            mostrar = true;
        });
        if (!seguir) return texto;
        if (!mostrar) continue;
        texto += (i == 0 ? QString() : QStringLiteral(" ")) + pieza;
    }
    return texto;
}

}  // namespace

// ---- The pending composition -------------------------------------------------------------

void GrabarRazaPendiente(db::Database& db, const RazaPendiente& raza, qint32 idAnimal) {
    if (raza.vacia()) return;
    if (idAnimal <= 0)
        throw Error(nerr::InvalidCall, QStringLiteral("La composición racial no tiene un animal al que pertenezca"));
    if (raza.idAnimal != -1 && raza.idAnimal != idAnimal)
        throw Error(nerr::InvalidCall, QStringLiteral("La composición racial pendiente es de otro animal"));
    db::Params valores;
    for (const RazaPendiente::Parte& parte : raza.partes) {
        // An empty slot is stored as breed 0 with 0/0.
        const bool vacia = parte.idRaza <= 0;
        valores.add(vacia ? 0 : parte.idRaza);
        valores.add(vacia ? 0.0 : parte.num);
        valores.add(vacia ? 0.0 : parte.den);
    }
    valores.add(idAnimal);
    db::Transaction t(db);
    const qint64 filas =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM RazaAnimales WHERE IDAnimal = ?"), {idAnimal}).toLongLong();
    if (filas == 0) {
        db.exec(QStringLiteral("INSERT INTO RazaAnimales (IDRaza1, Num1, Den1, IDRaza2, Num2, Den2, IDRaza3, Num3, Den3, "
                               "IDRaza4, Num4, Den4, IDAnimal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                valores);
    } else {
        db.exec(QStringLiteral("UPDATE RazaAnimales SET IDRaza1 = ?, Num1 = ?, Den1 = ?, IDRaza2 = ?, Num2 = ?, "
                               "Den2 = ?, IDRaza3 = ?, Num3 = ?, Den3 = ?, IDRaza4 = ?, Num4 = ?, Den4 = ?, "
                               "Modificado = now() WHERE IDAnimal = ?"),
                valores);
    }
    t.commit();
}

// ---- Validation --------------------------------------------------------------------------

RazaPendiente CAnimal::GenerarRaza() {
    Procedimiento p(QStringLiteral("GenerarRaza"), kObjeto);
    p.paso = 0;
    if (NombreAnimal().trimmed().isEmpty() || IDAnimal() == 0) {
        aviso(QStringLiteral("Debe capturar el nombre y número de animal para continuar"));
        return {};
    }
    double sumaNumeradores = 0;
    double denominadorComun = 0;
    bool algunaEnUso = false;
    for (int n = 1; n <= 4; ++n) {
        if (IDRaza(n) == 0) {
            setIDRaza(n, -1);
            setNum(n, 0);
            setDen(n, 0);
        }
        if (IDRaza(n) == -1) continue;
        if (n >= 2) {
            for (int k = 2; k <= n; ++k) {
                if (Den(k) != Den(1)) {
                    aviso(QStringLiteral("Todos los denominadores deben ser iguales."));
                    return {};
                }
            }
            for (int k = 1; k < n; ++k) {
                if (IDRaza(n) > 0 && IDRaza(n) == IDRaza(k)) {
                    aviso(QStringLiteral("Debe seleccionar una raza diferente a las ya seleccionadas"));
                    setIDRaza(n, -1);
                    return {};
                }
            }
        }
        // A zero denominator is a failure of its own; whatever the answer, nothing is prepared.
        bool dividido = false;
        double relacion = 0;
        if (!p.ejecutar([&] {
                if (Den(n) == 0) throw divisionPorCero();
                relacion = Num(n) / Den(n);
                dividido = true;
            }))
            return {};
        if (!dividido || relacion > 1) {
            aviso(QStringLiteral("La relación entre el numerador y el denominador no puede ser mayor a 1."));
            return {};
        }
        sumaNumeradores += Num(n);
        denominadorComun = Den(n);
        algunaEnUso = true;
    }
    // With one common denominator the numerators must add up to it exactly; the margin only
    // absorbs the binary representation of fractional numerators (12.5 + 87.5).
    if (algunaEnUso && std::fabs(sumaNumeradores - denominadorComun) > 1e-9 * std::max(1.0, std::fabs(denominadorComun))) {
        aviso(QStringLiteral("La suma de los porcentajes debe ser igual a 1"));
        return {};
    }
    std::array<RazaPendiente::Parte, 4> partes{};
    for (int n = 1; n <= 4; ++n) {
        if (IDRaza(n) == -1) continue;
        partes[static_cast<std::size_t>(n - 1)] = {IDRaza(n), Num(n), Den(n)};
    }
    const RazaPendiente raza = RazaPendiente::crear(IDAnimal(), partes);
    g_estadoAnimal.razaPendiente = raza;
    return raza;
}

// ---- Text forms --------------------------------------------------------------------------

QString CAnimal::BuscarRazaCorta() { return textoRaza(*this, QStringLiteral("BuscarRazaCorta"), IDAnimal(), true); }

QString CAnimal::BuscarRazaCortaId(qint32 idAnimal) {
    return textoRaza(*this, QStringLiteral("BuscarRazaCortaId"), idAnimal, true);
}

QString CAnimal::BuscarRazaLarga(qint32 idAnimal) {
    return textoRaza(*this, QStringLiteral("BuscarRazaLarga"), idAnimal, false);
}

}  // namespace corv
