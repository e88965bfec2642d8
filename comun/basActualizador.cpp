#include "comun/basActualizador.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "platform/db/database.h"

#ifndef CORV_VERSION_REVISION
#error "CORV_VERSION_REVISION comes from the project's version (comun/CMakeLists.txt)"
#endif

namespace corv::basActualizador {
namespace {

const QString kObjeto = QStringLiteral("basActualizador");

}  // namespace

std::shared_ptr<db::Database> g_dbPlantilla;

int RevisionPrograma() { return CORV_VERSION_REVISION; }

void RegistrarNumeroVersion() {
    Procedimiento p(QStringLiteral("RegistrarNumeroVersion"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        db::Database& db = BaseFinca();
        const QString numero = QString::number(RevisionPrograma());
        db::Transaction t = db.transaction();
        if (db.exec(QStringLiteral("UPDATE ParametrosVarios SET Valor = ?, Modificado = now() "
                                   "WHERE Nombre = 'ConstruccionBase'"),
                    {numero}) == 0)
            db.exec(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('ConstruccionBase', ?)"),
                    {numero});
        t.commit();
    });
}

// fnCopiarTablas is the upgrade's own copy of a table: app/actualizador/nivelacion.cpp.

}  // namespace corv::basActualizador
