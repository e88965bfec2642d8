// Opening a farm file: the open command, the silent copy made before it, the open
// sequence the other file commands reuse, the first windows, and the closing of the open
// farm before another one replaces it.
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include "comun/CDatosFinca.h"
#include "comun/CParametrosVarios.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basDatos_animales.h"
#include "comun/basDatos_entrada.h"
#include "comun/basFunciones_controles.h"
#include "app/actualizador/actualizador.h"
#include "app/cinta.h"
#include "app/frmPotreros.h"
#include "app/frmPrincipal.h"
#include "app/frmPrincipal_archivo.h"
#include "comun/basActualizador.h"
#include "herd/GlobalesAnimal.h"
#include "inventory/CKardexSalida.h"
#include "pasture/frmPotreroCoordenadas.h"
#include "platform/core/paths.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "platform/web/pagedocument.h"

using corv::Error;
using corv::Procedimiento;
namespace archivo = corv::archivo;
namespace ui = corv::ui;

namespace {

const QString kObjeto = QStringLiteral("frmPrincipal");
constexpr double kDiasRefrescoCopia = 7.0;

// The farm's name from the file title the dialog returned; with no title, from the
// opened file's own name.
QString nombreFinca(const QString& titulo, const QString& rutaBase) {
    if (titulo.contains(QLatin1String(".fin"))) return titulo.left(titulo.indexOf(QLatin1String(".fin")));
    if (!titulo.isEmpty() && titulo.contains(QLatin1Char('.'))) return titulo.left(titulo.indexOf(QLatin1Char('.')));
    if (!titulo.isEmpty()) return titulo;
    const QString nombre = frmPrincipal::nombreArchivo(rutaBase);
    const int punto = nombre.indexOf(QLatin1Char('.'));
    return punto >= 0 ? nombre.left(punto) : nombre;
}

// The silent copy's file name: the farm file's name with a short mark of its full path,
// so farm files of the same name in different folders keep copies of their own.
QString nombreCopiaSilenciosa(const QString& ruta) {
    const QFileInfo fi(ruta);
    const QString completa = fi.canonicalFilePath().isEmpty() ? fi.absoluteFilePath() : fi.canonicalFilePath();
    const QString marca = QString::fromLatin1(
        QCryptographicHash::hash(completa.toUtf8(), QCryptographicHash::Sha256).toHex().left(10));
    const QString sufijo = fi.suffix();
    return fi.completeBaseName() + QLatin1Char('_') + marca + (sufijo.isEmpty() ? QString() : QLatin1Char('.') + sufijo);
}

// The first names of a list, for a message.
QString listaCorta(const QStringList& nombres) {
    constexpr int kMaximo = 8;
    if (nombres.size() <= kMaximo) return nombres.join(QStringLiteral(", "));
    return nombres.mid(0, kMaximo).join(QStringLiteral(", ")) + QStringLiteral(" y %1 más").arg(nombres.size() - kMaximo);
}

}  // namespace

QString frmPrincipal::nombreArchivo(const QString& rutaCompleta) {
    for (int i = rutaCompleta.size() - 1; i >= 0; --i) {
        const QChar c = rutaCompleta.at(i);
        if (c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':')) {
            const QString resto = rutaCompleta.mid(i + 1);
            return resto.isEmpty() ? rutaCompleta : resto;
        }
    }
    return rutaCompleta;
}

void frmPrincipal::mnuArAbrir_Click() {
    Procedimiento p(QStringLiteral("mnuArAbrir_Click"), kObjeto);
    p.paso = 1;
    archivo::PunteroOcupado puntero;

    p.paso = 2;
    ui::FileDialogSpec spec;
    spec.filter = archivo::kFiltroFincas;
    spec.initialDir = archivo::carpetaDialogos();
    const QString ruta = ui::prompter().openFile(spec);
    if (ruta.isEmpty()) return;
    puntero.restaurar();
    AbrirFincaElegida(ruta);
}

void frmPrincipal::AbrirFincaElegida(const QString& ruta) {
    Procedimiento p(QStringLiteral("mnuArAbrir_Click"), kObjeto);
    archivo::PunteroOcupado puntero;
    m_sTituloArchivo = QFileInfo(ruta).fileName();

    p.paso = 3;
    // The open farm goes first; when the user keeps it, nothing else happens.
    if (corv::g_dbFinca && !AbrirArchivoUltimo()) return;

    p.paso = 4;
    // A plain file is copied once the open has given it the password: BackupCorval keeps
    // no farm data in clear.
    const bool plano = corv::db::isPlainFile(ruta);
    if (!plano) SacarCopiaSeguridad(ruta);

    p.paso = 5;
    // A file that could not be opened stops here, with no farm open.
    if (!AbrirBaseDatos(ruta)) return;
    if (plano) SacarCopiaSeguridad(ruta, true);

    p.paso = 6;
    corv::g_sRutaFinca = ruta;
    puntero.restaurar();
    SacarCopiaExterna(ruta, true);

    p.paso = 7;
    if (!p.ejecutar([&] { corv::settings::saveText(corv::settings::kApp, corv::settings::kSection,
                                                   QStringLiteral("UltimoArchivo"), ruta); },
                    {91}))
        return;
    corv::cinta::MostrarArchivoReciente();

    p.paso = 8;
    EliminarPartosDuplicados();
}

void frmPrincipal::SacarCopiaSeguridad(const QString& ruta, bool reemplazar) {
    Procedimiento p(QStringLiteral("SacarCopiaSeguridad"), kObjeto);
    p.paso = 1;
    const QString carpeta = corv::paths::dataFile(QStringLiteral("BackupCorval"));
    if (!p.ejecutar([&] {
            if (!QDir().mkpath(carpeta))
                throw Error(75, QStringLiteral("No se pudo crear la carpeta %1").arg(QDir::toNativeSeparators(carpeta)));
        }))
        return;

    p.paso = 2;
    const QString copia = QDir(carpeta).filePath(nombreCopiaSilenciosa(ruta));
    p.ejecutar([&] {
        const QFileInfo finca(ruta);
        if (!finca.exists())
            throw Error(corv::nerr::FileNotFound,
                        QStringLiteral("No se encontró el archivo %1").arg(QDir::toNativeSeparators(ruta)));
        const QFileInfo anterior(copia);
        if (anterior.exists() && !reemplazar) {
            const double dias = anterior.lastModified().msecsTo(finca.lastModified()) / 86400000.0;
            if (dias <= kDiasRefrescoCopia) return;
        }
        archivo::copiarVerificado(ruta, copia, true);
    });
}

bool frmPrincipal::AbrirBaseDatos(const QString& ruta) {
    Procedimiento p(QStringLiteral("AbrirBaseDatos"), kObjeto);
    p.paso = 1;
    if (corv::g_dbFinca) {
        // The farm window asks first; a refusal keeps the open farm and opens nothing.
        if (!corv::archivo::descargarVentanas()) return false;
        archivo::liberarFinca();
    }

    p.paso = 2;
    std::shared_ptr<corv::db::Database> base;
    QString rechazo;
    bool ofrecerActualizacion = true;
    for (;;) {
        rechazo.clear();
        if (!p.ejecutar([&] {
                try {
                    base = archivo::abrirArchivoFinca(ruta);
                } catch (const corv::db::DamagedFile&) {
                    rechazo = archivo::kFincaDanada;
                } catch (const Error& e) {
                    if (e.numero() != corv::nerr::NotValidPassword) throw;
                    rechazo = e.descripcion();
                }
            }))
            return false;
        if (!rechazo.isEmpty() || !base) break;

        // A file that lost pages or tables would fail at every later save: it is refused
        // here, with nothing to retry; one that only lacks tables can be upgraded.
        p.paso = 3;
        const archivo::EstadoFinca estado = archivo::revisarArchivoFinca(*base);
        if (estado.sana()) break;
        base->close();
        base.reset();
        if (estado.danada || !ofrecerActualizacion) {
            rechazo = archivo::kFincaDanada;
            break;
        }
        p.paso = 4;
        // A farm of an earlier build only lacks what later builds added: it is not damaged.
        const bool anterior =
            estado.construccion > 0 && estado.construccion < corv::basActualizador::RevisionPrograma();
        const QString causa = anterior ? QStringLiteral("La finca fue creada con una versión anterior de este programa "
                                                        "(construcción %1).")
                                             .arg(estado.construccion)
                                       : archivo::kFincaDanada;
        const QString pregunta =
            QStringLiteral("No se pudo abrir la finca %1.\n%2 Le faltan tablas: %3.\n\n"
                           "¿Desea convertirla ahora a la versión de este programa (\"Convertir una finca existente...\")?")
                .arg(QDir::toNativeSeparators(ruta), causa, listaCorta(estado.faltantes));
        if (ui::msgBox(pregunta, ui::vbYesNo + ui::vbExclamation, QStringLiteral("Abrir Finca")) != ui::vbYes) return false;
        corv::basActualizador::ActualizarArchivoFinca(ruta);
        ofrecerActualizacion = false;  // the upgrade said how it went; the file is checked once more
    }
    if (!rechazo.isEmpty()) {
        ui::msgBox(QStringLiteral("No se pudo abrir la finca %1.\n%2").arg(QDir::toNativeSeparators(ruta), rechazo),
                   ui::vbExclamation, QStringLiteral("Abrir Finca"));
        return false;
    }
    if (!base) return false;

    p.paso = 5;
    corv::g_dbFinca = base;
    corv::g_sRutaFinca = ruta;
    // The report passwords were given for the farm closed before, not for this one.
    bAutenticadoEconomia = false;
    bAutenticadoContabilidad = false;
    // The shared farm record and parameters may still hold the farm closed before; the
    // first windows read them, so they start from this file.
    if (!p.ejecutar([&] {
            corv::CDatosFinca::NullInstancia();
            corv::CParametrosVarios::NullInstancia();
            corv::g_estadoAnimal.reiniciar();
        }))
        return true;

    p.paso = 6;
    m_sNomFinca = nombreFinca(m_sTituloArchivo, base->path());

    p.paso = 7;
    AbrirFormulariosIniciales();

    p.paso = 8;
    if (!p.ejecutar([&] {
            if (frmPotreros* w = Potreros()) w->setWindowTitle(QStringLiteral("Finca - ") + m_sNomFinca);
        }))
        return true;

    p.paso = 9;
    if (!p.ejecutar([&] { panel(QStringLiteral("TotalAnimales"))->setText(corv::basDatos::TotalAnimales() + QStringLiteral(" Animales en la finca ")); }))
        return true;

    p.paso = 10;
    setWindowTitle(m_sNomFinca + QStringLiteral(" - Corvalenta "));

    p.paso = 11;
    if (!p.ejecutar([&] { EstadoMenus(QStringLiteral("Normal")); })) return true;

    p.paso = 12;
    if (!p.ejecutar([&] { corv::basDatos::MostrarMensajeBarraEstado(QStringLiteral("Listo")); })) return true;

    p.paso = 13;
    if (!p.ejecutar([&] { corv::CKardexSalida k; k.EnviarCorreosNoEnviados(); })) return true;

    // Last: the windows and the e-mails above used the objects as they stood.
    p.paso = 14;
    if (!p.ejecutar([&] { corv::CDatosFinca::NullInstancia(); })) return true;
    p.paso = 15;
    p.ejecutar([&] { corv::CParametrosVarios::NullInstancia(); });
    return true;
}

void frmPrincipal::AbrirFormulariosIniciales() {
    Procedimiento p(QStringLiteral("AbrirFormulariosIniciales"), kObjeto);
    p.paso = 1;
    frmPotreros* potreros = nullptr;
    if (!p.ejecutar([&] { potreros = frmPotreros::Mostrar(); })) return;
    if (!potreros) return;

    p.paso = 2;
    potreros->setWindowTitle(QStringLiteral("Granja - ") + m_sNomFinca);

    p.paso = 3;
    QString mapa;
    if (!p.ejecutar([&] { mapa = corv::CParametrosVarios::Instancia()->MapaAlIniciarPrograma(); })) return;
    if (mapa != QLatin1String("1")) return;

    p.paso = 4;
    p.ejecutar([&] {
        if (QWidget* ventanaMapa = frmPotreroCoordenadas::Mostrar())
            corv::basFunciones::fnMosaicoVentanas(potreros, ventanaMapa);
    });
}

bool frmPrincipal::AbrirArchivoUltimo(bool /*bandera*/) {
    Procedimiento p(QStringLiteral("AbrirArchivoUltimo"), kObjeto);
    p.paso = 1;
    if (corv::g_dbFinca) {
        if (!archivo::descargarVentanas()) return false;
        archivo::liberarFinca();
        p.paso = 2;
        if (!p.ejecutar([&] { EstadoMenus(QStringLiteral("Inicial")); })) return true;
    }
    p.paso = 3;
    archivo::PunteroOcupado puntero;
    return true;
}

QString frmPrincipal::ObtenerAtributo(const corv::web::PageElement& elemento, const QString& nombre) {
    // The browser reports HTML attribute names in lower case ("Tipo" arrives as "tipo").
    return elemento.attribute(nombre);
}
