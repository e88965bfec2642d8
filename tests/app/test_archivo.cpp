// The main window's farm-file commands: opening (with its silent copy), creating, the
// user's copies and their restore, and the maintenance commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "comun/Globales.h"
#include "comun/basActualizador.h"
#include "app/cinta.h"
#include "app/frmPotreros.h"
#include "app/frmPrincipal.h"
#include "app/frmReporteActualizador.h"
#include "platform/core/conv.h"
#include "platform/core/paths.h"
#include "platform/db/database.h"
#include "platform/ribbon/ribbon.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "support/scripted_prompter.h"
#include "sync/frmSincronizacionWeb.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

const QString kPreguntaCierre = QStringLiteral("Está seguro de que desea cerrar la finca actual ?");
const QString kCajaError = QStringLiteral("Error en los Datos Ingresados por el Usuario.");

QString plantilla() { return paths::programFile(QStringLiteral("pFinca.bkp")); }

void copiarPlantilla(const QString& destino) {
    QFile::remove(destino);
    ASSERT_TRUE(QFile::copy(plantilla(), destino)) << destino.toStdString();
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// True when the file opens as a plain SQLite database (no password set).
bool esPlano(const QString& ruta) {
    try {
        db::OpenOptions o;
        o.key = db::KeyMode::None;
        o.readOnly = true;
        auto base = db::Database::open(ruta, o);
        base->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        return true;
    } catch (const Error&) {
        return false;
    }
}

QByteArray resumen(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void fijarFecha(const QString& ruta, const QDateTime& cuando) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(cuando, QFileDevice::FileModificationTime));
}

// Every silent copy of farm files with this name.
QStringList copiasSilenciosas(const QString& nombre) {
    QDir d(paths::dataFile(QStringLiteral("BackupCorval")));
    return d.entryList({nombre + QStringLiteral("_*.fin")}, QDir::Files);
}

// Runs f once the next modal window is up, then closes it; for the windows the
// commands show modally.
void alMostrarModal(std::function<void(QWidget*)> f) {
    auto* intento = new QTimer;
    intento->setInterval(20);
    QObject::connect(intento, &QTimer::timeout, [intento, f] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            intento->stop();
            intento->deleteLater();
            f(w);
            w->close();
        }
    });
    intento->start();
}

class ArchivoFinca : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        principal = std::make_unique<frmPrincipal>();
        g_dbFinca.reset();
        g_sRutaFinca.clear();
        settings::remove(settings::kApp, settings::kSection, QStringLiteral("UltimoArchivo"));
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

    QString ruta(const QString& nombre) const { return dir.filePath(nombre); }

    // A farm file from the template, opened as the open command does (without its dialogs).
    void abrir(const QString& ubicacion) {
        principal->m_sTituloArchivo = QFileInfo(ubicacion).fileName();
        ASSERT_TRUE(principal->AbrirBaseDatos(ubicacion));
        ASSERT_TRUE(fincaAbierta());
    }
    QString fincaAbiertaNueva(const QString& nombre = QStringLiteral("Hacienda.fin")) {
        const QString r = ruta(nombre);
        copiarPlantilla(r);
        abrir(r);
        return r;
    }

    QVariant parametro(const QString& nombre) {
        return g_dbFinca->scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {nombre});
    }
    bool hayParametro(const QString& nombre) {
        return g_dbFinca->firstRow(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {nombre})
            .has_value();
    }
    void fijarParametro(const QString& nombre, const QVariant& valor) {
        g_dbFinca->exec(QStringLiteral("DELETE FROM ParametrosVarios WHERE Nombre = ?"), {nombre});
        g_dbFinca->exec(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)"), {nombre, valor});
    }

    QTemporaryDir dir;
    std::unique_ptr<frmPrincipal> principal;
    ScopedPrompter sp;
};

// ---- Opening -------------------------------------------------------------------------

TEST(NombreArchivo, TakesTheTextAfterTheLastSeparator) {
    const std::pair<const char*, const char*> casos[] = {
        {"C:\\Fincas\\Hacienda.fin", "Hacienda.fin"},
        {"C:Hacienda.fin", "Hacienda.fin"},
        {"Hacienda.fin", "Hacienda.fin"},
        {"C:\\Fincas\\", "C:\\Fincas\\"},
        {"/home/ana/Fincas/Hacienda.fin", "Hacienda.fin"},
        {"", ""},
    };
    for (const auto& [entrada, salida] : casos)
        EXPECT_EQ(frmPrincipal::nombreArchivo(QString::fromUtf8(entrada)), QString::fromUtf8(salida)) << entrada;
}

TEST_F(ArchivoFinca, OpenCommandProtectsTheFileAndShowsTheFarm) {
    const QString r = ruta(QStringLiteral("Hacienda.fin"));
    copiarPlantilla(r);
    const QByteArray original = resumen(r);
    const auto antes = copiasSilenciosas(QStringLiteral("Hacienda"));

    sp->expectOpenFile(r);
    sp->expectMsgBox(ui::vbNo, QStringLiteral("Es tiempo de sacar backup de su base de datos. Desea hacerlo en este momento? "
                                              "(Se recomienda grabar en un CD, memoria USB u otro dispositivo externo.)"));
    principal->mnuArAbrir_Click();

    ASSERT_TRUE(fincaAbierta());
    EXPECT_EQ(g_sRutaFinca, r);
    EXPECT_EQ(g_dbFinca->path(), r);
    EXPECT_TRUE(g_dbFinca->encrypted());
    EXPECT_FALSE(esPlano(r)) << "the installation's password was set";
    EXPECT_EQ(principal->m_sNomFinca, QStringLiteral("Hacienda"));
    EXPECT_EQ(principal->windowTitle(), QStringLiteral("Hacienda - Corvalenta "));
    ASSERT_NE(Potreros(), nullptr);
    EXPECT_EQ(Potreros()->windowTitle(), QStringLiteral("Finca - Hacienda"));
    EXPECT_EQ(principal->panel(QStringLiteral("TotalAnimales"))->text(), QStringLiteral("0 Animales en la finca "));
    EXPECT_EQ(principal->panel(QStringLiteral("Mensajes"))->text(), QStringLiteral("Listo"));
    EXPECT_EQ(settings::getText(settings::kApp, settings::kSection, QStringLiteral("UltimoArchivo")), r);
    // The reminder's due test left its row.
    EXPECT_TRUE(hayParametro(QStringLiteral("FechaUltimaCopiaExterna")));
    EXPECT_FALSE(parametro(QStringLiteral("FechaUltimaCopiaExterna")).isValid());

    // The silent copy of the plain file was taken once the opening had given it the
    // password: BackupCorval keeps no farm data in clear.
    const auto despues = copiasSilenciosas(QStringLiteral("Hacienda"));
    ASSERT_EQ(despues.size(), antes.size() + 1);
    QString copia;
    for (const QString& c : despues)
        if (!antes.contains(c)) copia = paths::dataFile(QStringLiteral("BackupCorval/") + c);
    EXPECT_NE(resumen(copia), original);
    EXPECT_FALSE(esPlano(copia));
    EXPECT_TRUE(db::Database::open(copia)->tableExists(QStringLiteral("ParametrosVarios")));
}

TEST_F(ArchivoFinca, TheFarmNameComesFromTheFileTitle) {
    const std::pair<const char*, const char*> casos[] = {
        {"Hacienda.fin", "Hacienda"},
        {"HACIENDA.FIN", "HACIENDA"},
        {"Finca.2020.fin", "Finca.2020"},
        {"Finca.2020.FIN", "Finca"},
    };
    bool primera = true;
    for (const auto& [titulo, nombre] : casos) {
        SCOPED_TRACE(titulo);
        const QString r = ruta(QString::fromUtf8(titulo));
        copiarPlantilla(r);
        // The farm already open closes first, after the farm window's question.
        if (!primera) sp->expectMsgBox(ui::vbOK, kPreguntaCierre);
        primera = false;
        abrir(r);
        EXPECT_EQ(principal->m_sNomFinca, QString::fromUtf8(nombre));
        EXPECT_EQ(Potreros()->windowTitle(), QStringLiteral("Finca - ") + QString::fromUtf8(nombre));
    }
}

TEST_F(ArchivoFinca, AFileThatIsNoFarmIsRefusedUntouched) {
    // A farm file under another installation's password, an SQLite file that is no farm,
    // and a file that is no database at all.
    const QString ajena = ruta(QStringLiteral("Ajena.fin"));
    copiarPlantilla(ajena);
    db::keys::setInstallationPassword(QStringLiteral("otra clave de otra instalación"));
    db::Database::open(ajena)->close();
    db::keys::setInstallationPassword(settings::databasePassword());

    const QString otra = ruta(QStringLiteral("Otra.fin"));
    {
        db::OpenOptions o;
        o.key = db::KeyMode::None;
        o.create = true;
        auto base = db::Database::open(otra, o);
        base->exec(QStringLiteral("CREATE TABLE Notas (Texto TEXT)"));
        base->close();
    }
    const QString texto = ruta(QStringLiteral("Texto.fin"));
    {
        QFile f(texto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no es una base de datos, solo texto que alguien renombró.");
    }

    for (const QString& r : {ajena, otra, texto}) {
        SCOPED_TRACE(r.toStdString());
        const QByteArray antes = resumen(r);
        sp->expectOpenFile(r);
        sp->expectMsgBox(ui::vbOK, QStringLiteral("No se pudo abrir la finca"));
        principal->mnuArAbrir_Click();
        EXPECT_FALSE(fincaAbierta());
        EXPECT_EQ(Potreros(), nullptr);
        EXPECT_EQ(resumen(r), antes) << "the file was not changed";
        EXPECT_TRUE(settings::getText(settings::kApp, settings::kSection, QStringLiteral("UltimoArchivo")).isEmpty());
        EXPECT_EQ(sp->pending(), 0u);
    }
}

TEST_F(ArchivoFinca, RefusingTheCloseQuestionKeepsTheOpenFarm) {
    const QString primera = fincaAbiertaNueva(QStringLiteral("Primera.fin"));
    const QString segunda = ruta(QStringLiteral("Segunda.fin"));
    copiarPlantilla(segunda);
    const auto copiasAntes = copiasSilenciosas(QStringLiteral("Segunda"));

    sp->expectOpenFile(segunda);
    sp->expectMsgBox(ui::vbCancel, kPreguntaCierre);
    principal->mnuArAbrir_Click();

    // Asked once; the command was cancelled.
    ASSERT_TRUE(fincaAbierta());
    EXPECT_EQ(g_dbFinca->path(), primera);
    EXPECT_NE(Potreros(), nullptr);
    EXPECT_EQ(copiasSilenciosas(QStringLiteral("Segunda")), copiasAntes);
    EXPECT_TRUE(esPlano(segunda));
}

TEST_F(ArchivoFinca, TheSilentCopyIsKeptPerFileAndRefreshedAfterSevenDays) {
    QDir().mkpath(ruta(QStringLiteral("a")));
    QDir().mkpath(ruta(QStringLiteral("b")));
    const QString a = ruta(QStringLiteral("a/Gemela.fin"));
    const QString b = ruta(QStringLiteral("b/Gemela.fin"));
    copiarPlantilla(a);
    copiarPlantilla(b);
    const QDateTime base = QDateTime::currentDateTime().addDays(-30);
    fijarFecha(a, base);
    fijarFecha(b, base);
    for (const QString& c : copiasSilenciosas(QStringLiteral("Gemela")))
        QFile::remove(paths::dataFile(QStringLiteral("BackupCorval/") + c));

    // b differs from a, so that each copy can be told by its content.
    {
        QFile f(b);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("x");
    }
    fijarFecha(b, base);
    principal->SacarCopiaSeguridad(a);
    principal->SacarCopiaSeguridad(b);
    const QStringList copias = copiasSilenciosas(QStringLiteral("Gemela"));
    ASSERT_EQ(copias.size(), 2) << "one copy per farm file, not per name";
    QString copiaB;
    for (const QString& c : copias) {
        const QString r = paths::dataFile(QStringLiteral("BackupCorval/") + c);
        if (resumen(r) == resumen(b)) copiaB = r;
    }
    ASSERT_FALSE(copiaB.isEmpty());
    EXPECT_EQ(QFileInfo(copiaB).lastModified().toSecsSinceEpoch(), base.toSecsSinceEpoch()) << "the copy keeps the date";

    // b changes again; the copy is refreshed only when b is more than seven days newer.
    {
        QFile f(b);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("y");
    }
    // Changed up to exactly seven days after the copy: kept; later: replaced.
    const QByteArray viejo = resumen(copiaB);
    fijarFecha(b, base.addDays(7));
    principal->SacarCopiaSeguridad(b);
    EXPECT_EQ(resumen(copiaB), viejo);
    fijarFecha(b, base.addDays(7).addSecs(60));
    principal->SacarCopiaSeguridad(b);
    EXPECT_EQ(resumen(copiaB), resumen(b));
    EXPECT_EQ(copiasSilenciosas(QStringLiteral("Gemela")).size(), 2);
}

TEST_F(ArchivoFinca, TheMapOpensBesideTheFarmWindowWhenTheParameterSaysSo) {
    for (const char* valor : {"1", "0", ""}) {
        SCOPED_TRACE(valor);
        const QString r = ruta(QStringLiteral("Mapa%1.fin").arg(QString::fromUtf8(valor)));
        copiarPlantilla(r);
        {
            auto base = db::Database::open(r);
            base->exec(QStringLiteral("DELETE FROM ParametrosVarios WHERE Nombre = 'MapaAlIniciarPrograma'"));
            if (*valor)
                base->exec(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('MapaAlIniciarPrograma', ?)"),
                           {QString::fromUtf8(valor)});
        }
        if (fincaAbierta()) sp->expectMsgBox(ui::vbOK, kPreguntaCierre);
        abrir(r);
        bool mapa = false;
        for (QMdiSubWindow* w : principal->mdi()->subWindowList())
            if (!w->isHidden() && w->widget() && w->widget()->objectName() == QLatin1String("frmPotreroCoordenadas"))
                mapa = true;
        EXPECT_EQ(mapa, QString::fromUtf8(valor) == QLatin1String("1"));
    }
}

// ---- Creating ------------------------------------------------------------------------

TEST_F(ArchivoFinca, CreateMakesAnEmptyFarmFromTheTemplateAndOpensIt) {
    const QString r = ruta(QStringLiteral("Nueva.fin"));
    sp->expectSaveFile(r);
    principal->mnuNueva_Click();

    ASSERT_TRUE(fincaAbierta());
    EXPECT_EQ(g_sRutaFinca, r);
    EXPECT_FALSE(esPlano(r));
    EXPECT_EQ(principal->m_sNomFinca, QStringLiteral("Nueva"));
    EXPECT_NE(Potreros(), nullptr);
    EXPECT_EQ(settings::getText(settings::kApp, settings::kSection, QStringLiteral("UltimoArchivo")), r);
    EXPECT_EQ(parametro(QStringLiteral("ConstruccionBase")).toString(),
              QString::number(basActualizador::RevisionPrograma()));
    // No reminder and no silent copy for a new file: it counts as backed up today.
    EXPECT_EQ(parametro(QStringLiteral("FechaUltimaCopiaExterna")).toString(), conv::isoDate(QDate::currentDate()));
    EXPECT_TRUE(copiasSilenciosas(QStringLiteral("Nueva")).isEmpty());
    EXPECT_EQ(g_dbFinca->scalar(QStringLiteral("SELECT count(*) FROM Animales")).toInt(), 0);
}

TEST_F(ArchivoFinca, AFarmCreatedTodayIsNotRemindedOfABackupWhenOpenedAgain) {
    const QString r = ruta(QStringLiteral("Reciente.fin"));
    sp->expectSaveFile(r);
    principal->mnuNueva_Click();
    ASSERT_TRUE(fincaAbierta());

    // Opening it again asks only to close the open farm: no backup question.
    sp->expectOpenFile(r);
    sp->expectMsgBox(ui::vbOK, kPreguntaCierre);
    principal->mnuArAbrir_Click();
    ASSERT_TRUE(fincaAbierta());
    EXPECT_EQ(g_sRutaFinca, r);
    EXPECT_EQ(sp->pending(), 0u);
    for (const auto& pregunta : sp->prompts()) EXPECT_FALSE(pregunta.text.contains(QStringLiteral("backup")));
}

TEST_F(ArchivoFinca, TheRecentFileFollowsEveryOpenAndCreateAtOnce) {
    cinta::CrearCintaOpciones();
    const auto recientes = [] { return cinta::ObtenerCinta()->systemMenu().recentFiles(); };
    EXPECT_TRUE(recientes().isEmpty());

    const QString nueva = ruta(QStringLiteral("Nueva.fin"));
    sp->expectSaveFile(nueva);
    principal->mnuNueva_Click();
    EXPECT_EQ(recientes(), QStringList{nueva});

    const QString otra = ruta(QStringLiteral("Otra.fin"));
    copiarPlantilla(otra);
    sp->expectOpenFile(otra);
    sp->expectMsgBox(ui::vbOK, kPreguntaCierre);
    // A bare copy of the template was never made by the create command: it is reminded.
    sp->expectMsgBox(ui::vbNo, QStringLiteral("Es tiempo de sacar backup"));
    principal->mnuArAbrir_Click();
    ASSERT_EQ(g_sRutaFinca, otra);
    EXPECT_EQ(recientes(), QStringList{otra});
}

TEST_F(ArchivoFinca, DecliningToReplaceAnExistingFileLeavesNoFarmOpen) {
    fincaAbiertaNueva(QStringLiteral("Abierta.fin"));
    const QString existente = ruta(QStringLiteral("Existente.fin"));
    {
        QFile f(existente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("datos que no se deben perder");
    }
    sp->expectSaveFile(existente);
    sp->expectMsgBox(ui::vbOK, kPreguntaCierre);
    sp->expectMsgBox(ui::vbNo, QStringLiteral(" ya existe"));
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Si desea abrir una finca, diríjase al menú Archivo - Abrir finca"));
    principal->mnuNueva_Click();

    EXPECT_FALSE(fincaAbierta());
    EXPECT_EQ(Potreros(), nullptr);
    EXPECT_EQ(resumen(existente), QCryptographicHash::hash("datos que no se deben perder", QCryptographicHash::Sha256));
    const auto& pregunta = sp->prompts()[2];
    EXPECT_TRUE(pregunta.text.startsWith(QStringLiteral("La finca ") + existente + QStringLiteral(" ya existe")));
    EXPECT_TRUE(pregunta.text.endsWith(QStringLiteral("¿Está seguro que desea reemplazarla?")));
    EXPECT_EQ(pregunta.flags, ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2);
}

TEST_F(ArchivoFinca, SynchroniseWithoutAFarmCreatesOneForAFullDownload) {
    const QString r = ruta(QStringLiteral("Central.fin"));
    sp->expectSaveFile(r);
    bool editable = false, vacio = false;
    alMostrarModal([&](QWidget* w) {
        auto* s = qobject_cast<frmSincronizacionWeb*>(w);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->m_DescargaTotal);
        editable = s->txtUsuario->isEnabled() && s->txtPassword->isEnabled();
        vacio = s->txtUsuario->text().isEmpty();
    });
    principal->SincronizacionSistemaCentralizado();
    EXPECT_TRUE(editable);
    EXPECT_TRUE(vacio);
    ASSERT_TRUE(fincaAbierta());
    EXPECT_EQ(g_sRutaFinca, r);
    EXPECT_EQ(parametro(QStringLiteral("ConstruccionBase")).toString(),
              QString::number(basActualizador::RevisionPrograma()));
}

TEST_F(ArchivoFinca, SynchroniseAnOpenFarmDependsOnItsWebCode) {
    fincaAbiertaNueva();
    // No web code: the first-time message and the multi-farm exchange only.
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Va a sincronizar por primera vez."));
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Esta opción no está disponible todavía."));
    principal->SincronizacionSistemaCentralizado();
    EXPECT_EQ(sp->pending(), 0u);

    // A web code: the window on the farm's own credentials, then the exchange. Without a
    // password the run is refused.
    g_dbFinca->exec(QStringLiteral("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtCodigoWeb', '77')"));
    g_dbFinca->exec(QStringLiteral("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtAliasFinca', 'hacienda')"));
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Debe diligenciar el usuario y el password en los parámetros de la finca."));
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Esta opción no está disponible todavía."));
    bool revisada = false;
    alMostrarModal([&](QWidget* w) {
        auto* s = qobject_cast<frmSincronizacionWeb*>(w);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->m_DescargaTotal);
        EXPECT_EQ(s->txtUsuario->text(), QStringLiteral("hacienda"));
        EXPECT_FALSE(s->txtUsuario->isEnabled());
        EXPECT_FALSE(s->cmdEjecutar->isEnabled());
        revisada = true;
    });
    principal->SincronizacionSistemaCentralizado();
    EXPECT_TRUE(revisada);
}

TEST_F(ArchivoFinca, TheSynchronisationWindowDoesNotPretendToRun) {
    fincaAbiertaNueva();
    g_dbFinca->exec(QStringLiteral("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtAliasFinca', 'hacienda')"));
    g_dbFinca->exec(QStringLiteral("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtPassword', 'clave')"));
    frmSincronizacionWeb w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sincronizacion Web"));
    w.m_DescargaTotal = false;
    w.CargarUsuario();
    EXPECT_TRUE(w.cmdEjecutar->isEnabled());
    EXPECT_EQ(w.txtPassword->echoMode(), QLineEdit::Password);
    const QString antes = g_dbFinca->scalar(QStringLiteral("SELECT group_concat(Valor) FROM DatosFinca")).toString();
    sp->expectMsgBox(ui::vbOK, QStringLiteral("no está disponible en esta versión"));
    w.cmdEjecutar_Click();
    EXPECT_EQ(g_dbFinca->scalar(QStringLiteral("SELECT group_concat(Valor) FROM DatosFinca")).toString(), antes);
    EXPECT_EQ(g_dbFinca->scalar(QStringLiteral("SELECT count(*) FROM RegistroEliminado")).toInt(), 0);
}

// ---- The user's copies ---------------------------------------------------------------

TEST_F(ArchivoFinca, ACopyIsDueFromTheSecondMonthBoundary) {
    fincaAbiertaNueva();
    const QDate hoy = QDate::currentDate();
    const QString nombre = QStringLiteral("FechaUltimaCopiaExterna");

    // No row: due, and the row is made with no value.
    g_dbFinca->exec(QStringLiteral("DELETE FROM ParametrosVarios WHERE Nombre = ?"), {nombre});
    qint16 dias = 99;
    EXPECT_TRUE(principal->EsTiempoCopia(dias));
    EXPECT_EQ(dias, 0);
    EXPECT_TRUE(hayParametro(nombre));
    dias = 99;
    EXPECT_TRUE(principal->EsTiempoCopia(dias)) << "a row without a value";
    EXPECT_EQ(dias, 0);

    struct Caso {
        QDate guardada;
        bool debida;
    };
    const QDate inicioMes(hoy.year(), hoy.month(), 1);
    const Caso casos[] = {
        {hoy, false},
        {inicioMes.addMonths(-1), false},            // one boundary
        {inicioMes.addMonths(-1).addDays(-1), true},  // two boundaries
        {hoy.addMonths(-14), true},
        {hoy.addDays(40), false},                     // a date in the future
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.guardada.toString(Qt::ISODate).toStdString());
        fijarParametro(nombre, conv::isoDate(c.guardada));
        dias = -5;
        EXPECT_EQ(principal->EsTiempoCopia(dias), c.debida);
        EXPECT_EQ(dias, c.debida ? qint16(c.guardada.daysTo(hoy)) : qint16(-5));
    }
}

TEST_F(ArchivoFinca, TheReminderCopiesAndRecordsTheDate) {
    const QString r = fincaAbiertaNueva();
    const QDate vieja = QDate::currentDate().addMonths(-3);
    fijarParametro(QStringLiteral("FechaUltimaCopiaExterna"), conv::isoDate(vieja));
    const QString destino = ruta(QStringLiteral("usb/Hacienda.fin"));
    QDir().mkpath(ruta(QStringLiteral("usb")));

    const QByteArray antes = resumen(r);
    sp->expectMsgBox(ui::vbYes, QStringLiteral("Han pasado %1 días desde el último backup. Desea sacar backup en este "
                                               "momento? (Se recomienda")
                                    .arg(vieja.daysTo(QDate::currentDate())));
    sp->expectSaveFile(r);  // the farm file itself: refused, and asked again
    sp->expectMsgBox(ui::vbOK, QStringLiteral("El archivo destino debe ser diferente al original"));
    sp->expectSaveFile(destino);
    sp->expectMsgBox(ui::vbOK, QStringLiteral("El backup se realizó con éxito"));
    principal->SacarCopiaExterna(r, true);

    EXPECT_EQ(sp->prompts()[2].flags & ui::kIconMask, ui::vbCritical);
    EXPECT_EQ(resumen(destino), antes) << "the copy is the farm file as it was";
    EXPECT_EQ(parametro(QStringLiteral("FechaUltimaCopiaExterna")).toString(), conv::isoDate(QDate::currentDate()));
    const QDateTime modificado =
        *conv::fromIsoDateTime(g_dbFinca->scalar(QStringLiteral("SELECT Modificado FROM ParametrosVarios WHERE Nombre = "
                                                                "'FechaUltimaCopiaExterna'")).toString());
    EXPECT_LE(qAbs(modificado.secsTo(QDateTime::currentDateTime())), 5);
    // The copy is a farm file of this installation.
    auto copia = db::Database::open(destino);
    EXPECT_TRUE(copia->tableExists(QStringLiteral("Animales")));

    // Within the month nothing is asked.
    principal->SacarCopiaExterna(r, true);
    EXPECT_EQ(sp->pending(), 0u);
}

TEST_F(ArchivoFinca, AFailedCopyIsNeitherReportedNorRecorded) {
    const QString r = fincaAbiertaNueva();
    fijarParametro(QStringLiteral("FechaUltimaCopiaExterna"), QStringLiteral("2001-01-01"));
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Se recomienda grabar en un CD"));
    sp->expectSaveFile(ruta(QStringLiteral("no/existe/Hacienda.fin")));
    sp->expectMsgBox(ui::vbIgnore, kCajaError);
    principal->mnuArSacarCopia_Click();

    EXPECT_EQ(parametro(QStringLiteral("FechaUltimaCopiaExterna")).toString(), QStringLiteral("2001-01-01"));
    EXPECT_EQ(g_dbFinca->scalar(QStringLiteral("SELECT count(*) FROM RegistroErrores WHERE Procedimiento = "
                                               "'SacarCopiaExterna'")).toInt(),
              1);
    EXPECT_FALSE(QFileInfo::exists(ruta(QStringLiteral("no/existe/Hacienda.fin"))));
}

TEST_F(ArchivoFinca, TheRibbonCopyAsksNoDueTestAndRecordsAMissingDate) {
    const QString r = fincaAbiertaNueva();
    g_dbFinca->exec(QStringLiteral("DELETE FROM ParametrosVarios WHERE Nombre = 'FechaUltimaCopiaExterna'"));
    const QString destino = ruta(QStringLiteral("Copia.fin"));
    const QByteArray antes = resumen(r);
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Se recomienda grabar en un CD, memoria USB u otro dispositivo externo."));
    sp->expectSaveFile(destino);
    sp->expectMsgBox(ui::vbOK, QStringLiteral("El backup se realizó con éxito"));
    principal->mnuArSacarCopia_Click();
    EXPECT_EQ(resumen(destino), antes);
    EXPECT_EQ(parametro(QStringLiteral("FechaUltimaCopiaExterna")).toString(), conv::isoDate(QDate::currentDate()));
}

TEST_F(ArchivoFinca, RestoreOntoTheOpenFileClosesCopiesAndReopens) {
    const QString r = fincaAbiertaNueva();
    // The copy holds one animal; the working file gets another one afterwards.
    g_dbFinca->exec(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre) VALUES (1000, 'Lucero')"));
    const QString copia = ruta(QStringLiteral("Respaldo.fin"));
    ASSERT_TRUE(QFile::copy(r, copia));
    g_dbFinca->exec(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre) VALUES (2000, 'Estrella')"));

    sp->expectMsgBox(ui::vbOK, QStringLiteral("Seleccione el archivo a restaurar"));
    sp->expectOpenFile(copia);
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Seleccione la carpeta destino. La ruta por defecto es ") +
                                   QDir::toNativeSeparators(dir.path()));
    sp->expectSaveFile(r);
    sp->expectMsgBox(ui::vbYes, QStringLiteral("El archivo destino ya existe. Desea sobreescribirlo?"));
    sp->expectMsgBox(ui::vbOK, kPreguntaCierre);
    sp->expectMsgBox(ui::vbOK, QStringLiteral("La base de datos se ha restaurado con éxito."));
    principal->mnuArRestaurar_Click();

    ASSERT_TRUE(fincaAbierta());
    EXPECT_EQ(g_dbFinca->path(), r);
    EXPECT_NE(Potreros(), nullptr);
    EXPECT_EQ(g_dbFinca->scalar(QStringLiteral("SELECT group_concat(Nombre) FROM Animales")).toString(),
              QStringLiteral("Lucero"));
    EXPECT_EQ(parametro(QStringLiteral("FechaUltimaCopiaExterna")).toString(), conv::isoDate(QDate::currentDate()));
}

TEST_F(ArchivoFinca, RestoreCancelledKeepsTheOpenFarm) {
    const QString r = fincaAbiertaNueva();
    const QString copia = ruta(QStringLiteral("Respaldo.fin"));
    copiarPlantilla(copia);
    const QByteArray antes = resumen(r);

    // "No" to the replacement, then a refusal of the farm window's question.
    for (int respuesta : {ui::vbNo, ui::vbYes}) {
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Seleccione el archivo a restaurar"));
        sp->expectOpenFile(copia);
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Seleccione la carpeta destino"));
        sp->expectSaveFile(r);
        sp->expectMsgBox(respuesta, QStringLiteral("El archivo destino ya existe."));
        if (respuesta == ui::vbYes) sp->expectMsgBox(ui::vbCancel, kPreguntaCierre);
        principal->mnuArRestaurar_Click();
        ASSERT_TRUE(fincaAbierta());
        EXPECT_EQ(g_dbFinca->path(), r);
        EXPECT_EQ(resumen(r), antes);
    }
}

TEST_F(ArchivoFinca, RestoreOntoANewNameClosesTheFarmAndOpensNothing) {
    const QString r = fincaAbiertaNueva();
    const QString copia = ruta(QStringLiteral("Respaldo.fin"));
    ASSERT_TRUE(QFile::copy(r, copia));
    const QString nueva = ruta(QStringLiteral("Restaurada.fin"));

    sp->expectMsgBox(ui::vbOK, QStringLiteral("Seleccione el archivo a restaurar"));
    sp->expectOpenFile(copia);
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Seleccione la carpeta destino"));
    sp->expectSaveFile(nueva);
    sp->expectMsgBox(ui::vbOK, kPreguntaCierre);
    sp->expectMsgBox(ui::vbOK, QStringLiteral("La base de datos se ha restaurado con éxito."));
    principal->mnuArRestaurar_Click();

    EXPECT_FALSE(fincaAbierta());
    EXPECT_EQ(Potreros(), nullptr);
    EXPECT_EQ(resumen(nueva), resumen(copia));
}

TEST_F(ArchivoFinca, RestoreWithNoFarmOpenOpensTheRestoredFile) {
    const QString destino = ruta(QStringLiteral("Trabajo.fin"));
    copiarPlantilla(destino);
    const QString copia = ruta(QStringLiteral("Respaldo.fin"));
    copiarPlantilla(copia);
    {
        auto base = db::Database::open(copia);
        base->exec(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre) VALUES (1000, 'Lucero')"));
    }
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Seleccione el archivo a restaurar"));
    sp->expectOpenFile(copia);
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Seleccione la carpeta destino"));
    sp->expectSaveFile(destino);
    sp->expectMsgBox(ui::vbYes, QStringLiteral("ya existe"));
    sp->expectMsgBox(ui::vbOK, QStringLiteral("restaurado con éxito"));
    principal->mnuArRestaurar_Click();

    ASSERT_TRUE(fincaAbierta());
    EXPECT_EQ(g_dbFinca->path(), destino);
    EXPECT_EQ(principal->m_sNomFinca, QStringLiteral("Trabajo"));
    EXPECT_EQ(g_dbFinca->scalar(QStringLiteral("SELECT Nombre FROM Animales")).toString(), QStringLiteral("Lucero"));
    EXPECT_EQ(parametro(QStringLiteral("FechaUltimaCopiaExterna")).toString(), conv::isoDate(QDate::currentDate()));
}

// ---- Maintenance ---------------------------------------------------------------------

TEST_F(ArchivoFinca, TraceabilityGivesPresentAnimalsAnOpenStayOnThisFarm) {
    const QString r = fincaAbiertaNueva();
    auto& db = *g_dbFinca;
    db.exec(QStringLiteral("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtNomFinca', 'La Esperanza')"));
    db.exec(QStringLiteral("INSERT INTO DatosFinca (Control, Valor) VALUES ('cboDepto', '   ')"));
    db.exec(QStringLiteral("INSERT INTO DatosFinca (Control, Valor) VALUES ('cboMpio', ' 05 ')"));
    // No txtVereda row.
    db.exec(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (1, 'ConFila', -1), "
                           "(2, 'SinEntrada', -1), (3, 'Ausente', 0), (4, 'ConEntradas', -1)"));
    db.exec(QStringLiteral("INSERT INTO EntradaAnimales (IDAnimal, Fecha) VALUES (4, '2020-01-05'), (4, '2022-03-09'), "
                           "(3, '2019-02-02')"));
    db.exec(QStringLiteral("INSERT INTO Trazabilidad (IDAnimal, NombreFinca, FechaEntrada, FechaSalida, Modificado) "
                           "VALUES (1, 'Vieja', '2018-01-01', NULL, '2018-01-01 00:00:00'), "
                           "(1, 'Anterior', '2015-01-01', '2017-12-31', '2018-01-01 00:00:00'), "
                           "(3, 'Vieja', '2019-02-02', NULL, '2019-02-02 00:00:00')"));

    sp->expectMsgBox(ui::vbOK, QStringLiteral("Actualizacion de la trazabilidad terminada"));
    principal->mnuArActualizarTrazabilidad_Click();

    auto fila = [&](int animal, const char* condicion) {
        return db.firstRow(QStringLiteral("SELECT * FROM Trazabilidad WHERE IDAnimal = ? AND ") + QString::fromUtf8(condicion),
                           {animal});
    };
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Trazabilidad WHERE IDAnimal = 1 AND FechaSalida IS NULL")).toInt(), 1);
    const auto abierta = fila(1, "FechaSalida IS NULL");
    ASSERT_TRUE(abierta);
    EXPECT_EQ(abierta->value("NombreFinca").toString(), QStringLiteral("La Esperanza"));
    EXPECT_EQ(abierta->value("NombreBaseDatos").toString(), QStringLiteral("Hacienda.fin"));
    EXPECT_FALSE(abierta->value("Departamento").isValid()) << "a blank value is stored as NULL";
    EXPECT_EQ(abierta->value("Municipio").toString(), QStringLiteral(" 05 ")) << "a value is kept as stored";
    EXPECT_FALSE(abierta->value("Vereda").isValid());
    EXPECT_EQ(abierta->value("FechaEntrada").toString(), QStringLiteral("2018-01-01"));
    EXPECT_NE(abierta->value("Modificado").toString(), QStringLiteral("2018-01-01 00:00:00"));
    EXPECT_EQ(fila(1, "FechaSalida IS NOT NULL")->value("NombreFinca").toString(), QStringLiteral("Anterior"));

    const auto sinEntrada = fila(2, "FechaSalida IS NULL");
    ASSERT_TRUE(sinEntrada);
    EXPECT_FALSE(sinEntrada->value("FechaEntrada").isValid());
    EXPECT_FALSE(sinEntrada->value("GuidTrazabilidad").toString().isEmpty());
    EXPECT_EQ(fila(4, "FechaSalida IS NULL")->value("FechaEntrada").toString(), QStringLiteral("2022-03-09"));

    const auto ausente = fila(3, "FechaSalida IS NULL");
    EXPECT_EQ(ausente->value("NombreFinca").toString(), QStringLiteral("Vieja"));
    EXPECT_EQ(ausente->value("Modificado").toString(), QStringLiteral("2019-02-02 00:00:00"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Trazabilidad")).toInt(), 5);
    (void)r;
}

TEST_F(ArchivoFinca, DuplicateCalvingsKeepOneRowAndLogEachRemoval) {
    fincaAbiertaNueva();
    auto& db = *g_dbFinca;
    struct Fila {
        int animal, parto, cria;
        const char* modificado;
        bool queda;
    };
    const Fila filas[] = {
        // One calf-less row and two with calves: the calf-less one goes.
        {10, 1, 0, "2020-01-01 00:00:00", false},
        {10, 1, 501, "2020-01-02 00:00:00", true},
        {10, 1, 502, "2020-01-03 00:00:00", true},
        // Two calf-less rows and one with a calf: both calf-less rows go.
        {11, 1, 0, "2020-01-01 00:00:00", false},
        {11, 1, 0, "2020-01-02 00:00:00", false},
        {11, 1, 601, "2020-01-03 00:00:00", true},
        // Two calf-less rows with different stamps: the earlier stays.
        {12, 2, 0, "2020-01-01 00:00:00", true},
        {12, 2, 0, "2020-02-01 00:00:00", false},
        // Equal stamps: both stay.
        {13, 1, 0, "2020-01-01 00:00:00", true},
        {13, 1, 0, "2020-01-01 00:00:00", true},
        // Not duplicated.
        {14, 1, 0, "2020-01-01 00:00:00", true},
        {14, 2, 0, "2020-01-01 00:00:00", true},
    };
    QStringList quedan, salen;
    for (const Fila& f : filas) {
        db.exec(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto, IDCria, Modificado) VALUES (?, ?, ?, ?)"),
                {f.animal, f.parto, f.cria, QString::fromUtf8(f.modificado)});
        const QString guid = db.scalar(QStringLiteral("SELECT GuidParto FROM Partos WHERE rowid = last_insert_rowid()")).toString();
        (f.queda ? quedan : salen).append(guid);
    }
    db.exec(QStringLiteral("DELETE FROM RegistroEliminado"));

    principal->EliminarPartosDuplicados();

    QStringList restantes, registrados;
    for (auto q = db.query(QStringLiteral("SELECT GuidParto FROM Partos")); q.next();)
        restantes.append(q.value("GuidParto").toString());
    for (auto q = db.query(QStringLiteral("SELECT NombreTabla, GuidRegistro FROM RegistroEliminado")); q.next();) {
        EXPECT_EQ(q.value("NombreTabla").toString(), QStringLiteral("Partos"));
        registrados.append(q.value("GuidRegistro").toString());
    }
    restantes.sort();
    quedan.sort();
    registrados.sort();
    salen.sort();
    EXPECT_EQ(restantes, quedan);
    EXPECT_EQ(registrados, salen);

    // At the next opening the two rows with calves of animal 10 fall to the third case.
    principal->EliminarPartosDuplicados();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT IDCria FROM Partos WHERE IDAnimal = 10")).toInt(), 501);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Partos WHERE IDAnimal = 10")).toInt(), 1);
}

TEST_F(ArchivoFinca, TheUpgradeCommandUpgradesFarmFilesAndRefusesOthers) {
    // Current and older builds alike are upgraded in full and stamped with this build; a
    // plain file gets the password; a file that is no farm is refused untouched.
    const QString actual = ruta(QStringLiteral("Actual.fin"));
    copiarPlantilla(actual);
    const QString vieja = ruta(QStringLiteral("Vieja.fin"));
    copiarPlantilla(vieja);
    {
        auto base = db::Database::open(vieja);
        base->exec(QStringLiteral("UPDATE ParametrosVarios SET Valor = '-7' WHERE Nombre = 'ConstruccionBase'"));
    }
    const QString ajena = ruta(QStringLiteral("Ajena.fin"));
    {
        QFile f(ajena);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("texto");
    }

    const std::tuple<QString, const char*> casos[] = {
        {actual, "La comparación ha terminado con éxito"},
        {vieja, "La comparación ha terminado con éxito"},
        {ajena, "No se pudo abrir la finca"},
    };
    for (const auto& [r, mensaje] : casos) {
        SCOPED_TRACE(r.toStdString());
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Indique el archivo de finca (*.fin) que desea actualizar"));
        sp->expectOpenFile(r);
        sp->expectMsgBox(ui::vbOK, QString::fromUtf8(mensaje));
        principal->mnuArActualizarVersionArchivo_Click();
        EXPECT_FALSE(fincaAbierta());
    }
    EXPECT_FALSE(esPlano(actual));
    for (const QString& r : {actual, vieja}) {
        auto base = db::Database::open(r);
        EXPECT_EQ(base->scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'ConstruccionBase'"))
                      .toString(),
                  QString::number(basActualizador::RevisionPrograma()));
    }
    EXPECT_EQ(resumen(ajena), QCryptographicHash::hash("texto", QCryptographicHash::Sha256));

    // Cancelling the file box ends quietly.
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Indique el archivo"));
    sp->expectOpenFile(QString());
    principal->mnuArActualizarVersionArchivo_Click();
}

TEST_F(ArchivoFinca, ReportNotesAndCloseWindows) {
    // Closing with no farm window does nothing; the report and notes need a farm.
    principal->mnuArCerrar_Click();
    principal->mnuArActualizarVersionReporte_Click();
    principal->mnuArAnotaciones_Click();
    EXPECT_EQ(principal->mdi()->findChild<frmReporteActualizador*>(), nullptr);

    fincaAbiertaNueva();
    // A farm that was never upgraded: the report is empty.
    principal->mnuArActualizarVersionReporte_Click();
    auto* reporte = principal->mdi()->findChild<frmReporteActualizador*>();
    ASSERT_NE(reporte, nullptr);
    EXPECT_EQ(reporte->windowTitle(),
              QStringLiteral("Reporte de Acciones Realizadas Sobre la Base de Datos en la Actualización"));
    EXPECT_EQ(reporte->lblNomFinca->text(), QStringLiteral("Finca: ") + QDir::toNativeSeparators(g_sRutaFinca));
    EXPECT_EQ(reporte->grdActualizador.rowCount(), 0);

    g_dbFinca->exec(QStringLiteral("INSERT INTO ReporteActualizador (NombreTabla, TipoElemento, NombreElemento, Accion, "
                                   "NumeroRegistros) VALUES ('Lluvias', 'Tabla', 'Lluvias', 'Agregada', 4)"));
    frmReporteActualizador otro;
    EXPECT_EQ(otro.grdActualizador.rowCount(), 1);
    EXPECT_EQ(otro.grdActualizador.cellText(0, 3), QStringLiteral("Agregada"));
    EXPECT_FALSE(otro.grdActualizador.column(QStringLiteral("IDReporteActualizador")).isVisible());

    principal->mnuArAnotaciones_Click();
    QWidget* temas = principal->mdi()->findChild<QWidget*>(QStringLiteral("frmListaTemas"));
    ASSERT_NE(temas, nullptr);
    EXPECT_EQ(temas->windowTitle(), QStringLiteral("Temas"));

    // Closing the farm: the farm window asks; Cancel keeps it, OK closes it.
    sp->expectMsgBox(ui::vbCancel, kPreguntaCierre);
    principal->mnuArCerrar_Click();
    EXPECT_TRUE(fincaAbierta());
    sp->expectMsgBox(ui::vbOK, kPreguntaCierre);
    principal->mnuArCerrar_Click();
    EXPECT_FALSE(fincaAbierta());
}

}  // namespace
