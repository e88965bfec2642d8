#include "herd/CAntepasado.h"

#include <QHash>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"

namespace corv {

namespace {
const QString kObjeto = QStringLiteral("CANTEPASADOS");

QString palabra(QChar c) { return c == QLatin1Char('P') ? QStringLiteral("Padre") : QStringLiteral("Madre"); }

// The suffix of a position's text columns: "" for the animal, the word for a parent, the
// path beyond.
QString sufijo(const QString& ruta) { return ruta; }

const QHash<QString, int>& indice() {
    static const QHash<QString, int> h = [] {
        QHash<QString, int> m;
        const QStringList& c = CAntepasado::Columnas();
        for (int i = 0; i < c.size(); ++i) m.insert(c[i], i);
        return m;
    }();
    return h;
}
}  // namespace

const QStringList& CAntepasado::Rutas() {
    static const QStringList r = {QStringLiteral("PP"),  QStringLiteral("MP"),  QStringLiteral("PM"),
                                  QStringLiteral("MM"),  QStringLiteral("PPP"), QStringLiteral("MPP"),
                                  QStringLiteral("PMP"), QStringLiteral("MMP"), QStringLiteral("PPM"),
                                  QStringLiteral("MPM"), QStringLiteral("PMM"), QStringLiteral("MMM")};
    return r;
}

QString CAntepasado::ColumnaID(const QString& ruta) {
    if (ruta.isEmpty()) return QStringLiteral("IDAnimal");
    if (ruta == QLatin1String("Padre") || ruta == QLatin1String("Madre")) return QStringLiteral("ID") + ruta;
    QString c = QStringLiteral("ID");
    for (QChar l : ruta) c += palabra(l);
    return c;
}

const QStringList& CAntepasado::Columnas() {
    static const QStringList c = [] {
        QStringList l{QStringLiteral("Id")};
        QStringList rutas{QString(), QStringLiteral("Padre"), QStringLiteral("Madre")};
        rutas += Rutas();
        for (const QString& r : rutas)
            l << ColumnaID(r) << QStringLiteral("Nombre") + sufijo(r) << QStringLiteral("NumAsoc") + sufijo(r)
              << QStringLiteral("NombreFamiliar") + sufijo(r) << QStringLiteral("Siniiga") + sufijo(r);
        return l;
    }();
    return c;
}

CAntepasado::CAntepasado() : CAntepasado(g_dbFinca) {}

CAntepasado::CAntepasado(std::shared_ptr<db::Database> base) : base_(std::move(base)) {
    valores_.resize(Columnas().size());
    if (base_ && base_->isOpen()) Reconstruir(*base_);
}

void CAntepasado::Reconstruir(db::Database& base) {
    Procedimiento p(QStringLiteral("Reconstruir"), kObjeto);
    p.paso = 1;
    auto paso = [&](const QString& sql) { return p.ejecutar([&] { base.exec(sql); }); };
    if (!paso(QStringLiteral("DELETE FROM ANTEPASADOS"))) return;
    // Rows in descending animal number: the row number is then the count of animals numbered
    // at or above the row's own, without a count per animal.
    if (!paso(QStringLiteral(
            "INSERT INTO ANTEPASADOS (IDAnimal, Nombre, NumAsoc, NombreFamiliar, Siniiga, "
            "IDPadre, NombrePadre, NumAsocPadre, NombreFamiliarPadre, SiniigaPadre, "
            "IDMadre, NombreMadre, NumAsocMadre, NombreFamiliarMadre, SiniigaMadre) "
            "SELECT a.IDAnimal, a.Nombre, a.NumAsoc, i.Orejera, i.IdentificacionNacional, "
            "a.IDPadre, p.Nombre, p.NumAsoc, ip.Orejera, ip.IdentificacionNacional, "
            "a.IDMadre, m.Nombre, m.NumAsoc, im.Orejera, im.IdentificacionNacional "
            "FROM Animales a LEFT JOIN Identificacion i ON i.IDAnimal = a.IDAnimal "
            "LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre LEFT JOIN Identificacion ip ON ip.IDAnimal = p.IDAnimal "
            "LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre LEFT JOIN Identificacion im ON im.IDAnimal = m.IDAnimal "
            "ORDER BY a.IDAnimal DESC")))
        return;
    if (!paso(QStringLiteral("UPDATE ANTEPASADOS SET Id = rowid - (SELECT min(rowid) FROM ANTEPASADOS) + 1"))) return;
    // Each older position from the row of the relative one generation nearer: the
    // grandparents first, since the great-grandparents join on what they wrote.
    for (const QString& ruta : Rutas()) {
        const QString enlace = ColumnaID(ruta.mid(1));
        const QString lado = palabra(ruta.at(0));
        const QStringList destino = {ColumnaID(ruta), QStringLiteral("Nombre") + ruta, QStringLiteral("NumAsoc") + ruta,
                                     QStringLiteral("NombreFamiliar") + ruta, QStringLiteral("Siniiga") + ruta};
        const QStringList origen = {QStringLiteral("ID") + lado, QStringLiteral("Nombre") + lado,
                                    QStringLiteral("NumAsoc") + lado, QStringLiteral("NombreFamiliar") + lado,
                                    QStringLiteral("Siniiga") + lado};
        QStringList asignaciones;
        for (int k = 0; k < destino.size(); ++k)
            asignaciones << destino[k] + QStringLiteral(" = (SELECT b.") + origen[k] +
                                QStringLiteral(" FROM ANTEPASADOS b WHERE b.IDAnimal = ANTEPASADOS.") + enlace +
                                QStringLiteral(" LIMIT 1)");
        if (!paso(QStringLiteral("UPDATE ANTEPASADOS SET ") + asignaciones.join(QStringLiteral(", ")) +
                  QStringLiteral(" WHERE ") + enlace + QStringLiteral(" <> 0 AND ") + enlace +
                  QStringLiteral(" IN (SELECT IDAnimal FROM ANTEPASADOS)")))
            return;
    }
}

bool CAntepasado::Init(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("Init"), kObjeto);
    p.paso = 1;
    IDAnimal = idAnimal;
    return p.ejecutar([&] {
        if (!base_ || !base_->isOpen()) throw objetoNoEstablecido();
        const auto fila = base_->firstRow(QStringLiteral("SELECT * FROM ANTEPASADOS WHERE IDAnimal = ?"), {idAnimal});
        if (!fila) return;
        const QStringList& c = Columnas();
        for (int i = 0; i < c.size(); ++i) valores_[i] = fila->value(c[i]);
        id = valores_[0].isValid() ? valores_[0].toInt() : -1;
        IDAnimal = valores_[1].isValid() ? valores_[1].toInt() : -1;
    });
}

QString CAntepasado::textoDe(const QString& columna) const {
    const int i = indice().value(columna, -1);
    if (i < 0) return {};
    const QVariant& v = valores_[i];
    return v.isValid() ? v.toString() : QString();
}

qint32 CAntepasado::ID(const QString& ruta) const {
    const int i = indice().value(ColumnaID(ruta), -1);
    if (i < 0) return -1;
    const QVariant& v = valores_[i];
    return v.isValid() ? v.toInt() : (valores_[0].isValid() ? -1 : 0);
}

QString CAntepasado::Nombre(const QString& ruta) const { return textoDe(QStringLiteral("Nombre") + ruta); }
QString CAntepasado::NumAsoc(const QString& ruta) const { return textoDe(QStringLiteral("NumAsoc") + ruta); }
QString CAntepasado::NombreFamiliar(const QString& ruta) const {
    return textoDe(QStringLiteral("NombreFamiliar") + ruta);
}
QString CAntepasado::Siniiga(const QString& ruta) const { return textoDe(QStringLiteral("Siniiga") + ruta); }

}  // namespace corv
