// Opening a farm file that cannot serve: a damaged one (cut short, a page overwritten) is
// refused with a message and nothing to retry; one that only lacks tables is refused too,
// with the upgrade offered. The silent copy of a plain file is taken once it is encrypted.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/frmPotreros.h"
#include "app/frmPrincipal.h"
#include "comun/Globales.h"
#include "comun/basActualizador.h"
#include "platform/core/paths.h"
#include "platform/db/database.h"
#include "platform/ui/prompter.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

const QString kDanada = QStringLiteral("El archivo de finca está dañado o incompleto.");
const QString kPreguntaCierre = QStringLiteral("Está seguro de que desea cerrar la finca actual ?");

QString plantilla() { return paths::programFile(QStringLiteral("pFinca.bkp")); }

QByteArray resumen(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class FincaDanada : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        principal = std::make_unique<frmPrincipal>();
        g_dbFinca.reset();
    }
    void TearDown() override {
        if (Potreros()) {
            ScopedPrompter cierre;
            cierre->expectMsgBox(ui::vbOK, kPreguntaCierre);
            principal->mnuArCerrar_Click();
        }
        g_dbFinca.reset();
        principal.reset();
    }

    // A plain copy of the template, or (encriptada) the same file once it has the password.
    QString finca(const QString& nombre, bool encriptada) {
        const QString r = dir.filePath(nombre);
        QFile::remove(r);
        EXPECT_TRUE(QFile::copy(plantilla(), r));
        QFile::setPermissions(r, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (encriptada) db::Database::open(r)->close();
        return r;
    }

    // The open command on this file, answering its prompts with `respuestas` (answer, text).
    void abrirConDialogo(const QString& ruta, std::initializer_list<std::pair<int, QString>> respuestas) {
        sp->expectOpenFile(ruta);
        for (const auto& [respuesta, texto] : respuestas) sp->expectMsgBox(respuesta, texto);
        principal->mnuArAbrir_Click();
    }

    QTemporaryDir dir;
    std::unique_ptr<frmPrincipal> principal;
    ScopedPrompter sp;
};

struct Dano {
    const char* que;
    bool encriptada;
    std::function<void(QFile&)> danar;
};

TEST_F(FincaDanada, ADamagedFileIsRefusedWithAMessageAndNothingToRetry) {
    const Dano casos[] = {
        {"cut at 4 KB", true, [](QFile& f) { f.resize(4096); }},
        {"cut at 8 KB", true, [](QFile& f) { f.resize(8192); }},
        {"cut at half", true, [](QFile& f) { f.resize(f.size() / 2); }},
        {"plain, cut at 8 KB", false, [](QFile& f) { f.resize(8192); }},
        {"a page overwritten", true,
         [](QFile& f) {
             f.seek((f.size() / 2) & ~qint64(4095));
             f.write(QByteArray(4096, 'Z'));
         }},
    };
    for (const Dano& caso : casos) {
        SCOPED_TRACE(caso.que);
        const QString r = finca(QStringLiteral("Danada.fin"), caso.encriptada);
        {
            QFile f(r);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            caso.danar(f);
        }
        const QByteArray antes = resumen(r);
        abrirConDialogo(r, {{ui::vbOK, kDanada}});
        ASSERT_EQ(sp->pending(), 0u);
        const auto& caja = sp->prompts().back();
        EXPECT_TRUE(caja.text.startsWith(QStringLiteral("No se pudo abrir la finca"))) << caja.text.toStdString();
        EXPECT_EQ(caja.flags & 0xF, ui::vbOKOnly) << "nothing retries the same open";
        EXPECT_FALSE(fincaAbierta());
        EXPECT_EQ(Potreros(), nullptr);
        EXPECT_EQ(resumen(r), antes) << "the file was not changed";
        sp->clear();
    }
}

TEST_F(FincaDanada, AFileThatOnlyLacksTablesOffersTheUpgrade) {
    const QString r = finca(QStringLiteral("Incompleta.fin"), true);
    {
        auto base = db::Database::open(r);
        base->exec(QStringLiteral("DROP TABLE Animales"));
    }

    // Declined: nothing opens, the file stays as it is.
    const QByteArray antes = resumen(r);
    abrirConDialogo(r, {{ui::vbNo, kDanada}});
    ASSERT_EQ(sp->pending(), 0u);
    EXPECT_TRUE(sp->prompts().back().text.contains(QStringLiteral("Animales")));
    EXPECT_EQ(sp->prompts().back().flags & 0xF, ui::vbYesNo);
    EXPECT_FALSE(fincaAbierta());
    EXPECT_EQ(resumen(r), antes);

    // Accepted: the upgrade gives the file its tables back and the farm opens.
    abrirConDialogo(r, {{ui::vbYes, kDanada},
                        {ui::vbOK, QStringLiteral("La comparación ha terminado con éxito")},
                        {ui::vbNo, QStringLiteral("Es tiempo de sacar backup")}});
    EXPECT_EQ(sp->pending(), 0u);
    ASSERT_TRUE(fincaAbierta());
    EXPECT_TRUE(g_dbFinca->tableExists(QStringLiteral("Animales")));
}

// A farm written by an earlier build lacks only what later builds added: the question says
// so instead of calling the file damaged, and the upgrade opens it.
TEST_F(FincaDanada, AFarmOfAnEarlierBuildIsNotCalledDamaged) {
    const QString r = finca(QStringLiteral("Anterior.fin"), true);
    {
        auto base = db::Database::open(r);
        base->exec(QStringLiteral("DROP TABLE ANTEPASADOS"));
        base->exec(QStringLiteral("UPDATE ParametrosVarios SET Valor = ? WHERE Nombre = 'ConstruccionBase'"),
                   {basActualizador::RevisionPrograma() - 2});
    }
    const QString anterior = QStringLiteral("fue creada con una versión anterior de este programa (construcción %1)")
                                 .arg(basActualizador::RevisionPrograma() - 2);
    abrirConDialogo(r, {{ui::vbYes, anterior},
                        {ui::vbOK, QStringLiteral("La comparación ha terminado con éxito")},
                        {ui::vbNo, QStringLiteral("Es tiempo de sacar backup")}});
    EXPECT_EQ(sp->pending(), 0u);
    QString pregunta;
    for (const auto& pr : sp->prompts())
        if (pr.text.contains(anterior)) pregunta = pr.text;
    EXPECT_FALSE(pregunta.contains(kDanada));
    EXPECT_TRUE(pregunta.contains(QStringLiteral("ANTEPASADOS")));
    ASSERT_TRUE(fincaAbierta());
    EXPECT_TRUE(g_dbFinca->tableExists(QStringLiteral("ANTEPASADOS")));
}

TEST_F(FincaDanada, TheSilentCopyOfAPlainFileIsTakenEncryptedAndReplacesAnOlderOneAtOnce) {
    const QString r = finca(QStringLiteral("Plana.fin"), false);
    ASSERT_TRUE(db::isPlainFile(r));
    // A copy in clear from an earlier opening (as the program took them), newer than the
    // file: it would have stayed for seven days.
    const QDir copias(paths::dataFile(QStringLiteral("BackupCorval")));
    for (const QString& c : copias.entryList({QStringLiteral("Plana_*.fin")})) QFile::remove(copias.filePath(c));
    principal->SacarCopiaSeguridad(r);
    const QStringList antes = copias.entryList({QStringLiteral("Plana_*.fin")});
    ASSERT_EQ(antes.size(), 1);
    const QString copia = copias.filePath(antes.first());
    ASSERT_TRUE(db::isPlainFile(copia));

    abrirConDialogo(r, {{ui::vbNo, QStringLiteral("Es tiempo de sacar backup")}});
    ASSERT_TRUE(fincaAbierta());
    EXPECT_FALSE(db::isPlainFile(r));
    EXPECT_EQ(copias.entryList({QStringLiteral("Plana_*.fin")}), antes) << "one copy per farm file";
    EXPECT_FALSE(db::isPlainFile(copia)) << "no farm data in clear in BackupCorval";
    EXPECT_FALSE(QFile(copia).open(QIODevice::ReadOnly) && QFile(copia).readAll().contains("ParametrosVarios"));
    auto base = db::Database::open(copia);
    EXPECT_TRUE(base->encrypted());
    EXPECT_TRUE(base->tableExists(QStringLiteral("Animales")));
}

}  // namespace
