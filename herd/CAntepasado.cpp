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
    // The herd's names, parents and identifications once, in a compact keyed copy; then one
    // statement walks the three generations by key in it: each position joins the animal of
    // the position one generation nearer (never followed through a 0), so a position is
    // filled only when that nearer relative is an animal of the herd, and its number is the
    // nearer relative's parent as stored. Rows go in by descending animal number, and Id is
    // the row's key: the count of animals numbered at or above the row's own.
    static const QString insertar = [] {
        QStringList rutas{QString(), QStringLiteral("P"), QStringLiteral("M")};
        rutas += Rutas();
        const auto alias = [](const QString& ruta) { return ruta.isEmpty() ? QStringLiteral("a") : QStringLiteral("n") + ruta; };
        QStringList columnas, valores, uniones;
        for (const QString& ruta : rutas) {
            const QString n = alias(ruta);
            const QString nombre = ruta == QLatin1String("P")   ? QStringLiteral("Padre")
                                   : ruta == QLatin1String("M") ? QStringLiteral("Madre")
                                                                : ruta;
            columnas << ColumnaID(nombre) << QStringLiteral("Nombre") + nombre << QStringLiteral("NumAsoc") + nombre
                     << QStringLiteral("NombreFamiliar") + nombre << QStringLiteral("Siniiga") + nombre;
            if (ruta.isEmpty()) {
                valores << QStringLiteral("a.IDAnimal");
            } else {
                const QString enlace = alias(ruta.mid(1)) + QStringLiteral(".ID") + palabra(ruta.at(0));
                valores << enlace;
                uniones << QStringLiteral("LEFT JOIN temp.tmpAntepasadosBase ") + n + QStringLiteral(" ON ") + n +
                               QStringLiteral(".IDAnimal = ") + enlace + QStringLiteral(" AND ") + enlace +
                               QStringLiteral(" <> 0");
            }
            valores << n + QStringLiteral(".Nombre") << n + QStringLiteral(".NumAsoc") << n + QStringLiteral(".Orejera")
                    << n + QStringLiteral(".Nacional");
        }
        return QStringLiteral("INSERT INTO ANTEPASADOS (") + columnas.join(QStringLiteral(", ")) +
               QStringLiteral(") SELECT ") + valores.join(QStringLiteral(", ")) +
               QStringLiteral(" FROM temp.tmpAntepasadosBase a ") + uniones.join(QLatin1Char(' ')) +
               QStringLiteral(" ORDER BY a.IDAnimal DESC");
    }();
    if (!paso(QStringLiteral("DELETE FROM ANTEPASADOS"))) return;
    if (!paso(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS tmpAntepasadosBase (IDAnimal INTEGER PRIMARY KEY, "
                             "Nombre, NumAsoc, IDPadre, IDMadre, Orejera, Nacional)")))
        return;
    if (!paso(QStringLiteral("DELETE FROM temp.tmpAntepasadosBase"))) return;
    if (!paso(QStringLiteral("INSERT INTO temp.tmpAntepasadosBase SELECT a.IDAnimal, a.Nombre, a.NumAsoc, a.IDPadre, "
                             "a.IDMadre, i.Orejera, i.IdentificacionNacional FROM Animales a "
                             "LEFT JOIN Identificacion i ON i.IDAnimal = a.IDAnimal")))
        return;
    paso(insertar);
    paso(QStringLiteral("DELETE FROM temp.tmpAntepasadosBase"));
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
