#include "herd/CAnno.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/events/RegistroEvento.h"

namespace corv {

namespace {
const QString kClase = QStringLiteral("CAnno");
}  // namespace

void CAnno::Init(qint32 anno) {
    Procedimiento p(QStringLiteral("Init"), kClase);
    p.paso = 1;
    Anno = anno;
    p.ejecutar([&] {
        const auto f = BaseFinca().firstRow(QStringLiteral("SELECT Anno, Letra FROM Anno WHERE Anno = ?"), {anno});
        if (!f) return;
        registro::cargar(*f, "Anno", Anno);
        registro::cargar(*f, "Letra", Letra);
    });
}

bool CAnno::Guardar() {
    Procedimiento p(QStringLiteral("Guardar"), kClase);
    p.paso = 1;
    return p.ejecutar([&] {
        db::Database& db = BaseFinca();
        db::Transaction t(db);
        if (db.scalar(QStringLiteral("SELECT 1 FROM Anno WHERE Anno = ?"), {Anno}).isNull())
            db.exec(QStringLiteral("INSERT INTO Anno (Anno) VALUES (?)"), {Anno});
        db.exec(QStringLiteral("UPDATE Anno SET Letra = ? WHERE Anno = ?"), {Letra, Anno});
        t.commit();
    });
}

}  // namespace corv
