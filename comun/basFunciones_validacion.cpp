#include "comun/basFunciones_validacion.h"

#include <QComboBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWidget>
#include <optional>

#include "comun/CParametrosVarios.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/CListaGenerica.h"
#include "comun/CRumitagCelos.h"
#include "comun/CRumitagGps.h"
#include "platform/core/conv.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"

namespace corv::basFunciones {
namespace {

const QString kModulo = QStringLiteral("basFunciones");

}  // namespace

qint16 ObtenerPuerto(const QString& nombreParametro) {
    Procedimiento p(QStringLiteral("ObtenerPuerto"), kModulo);
    p.paso = 1;
    qint16 puerto = 0;
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            fila = BaseFinca().firstRow(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"),
                                        {nombreParametro});
        }))
        return 0;
    // A value that is not a whole number is a type mismatch: the port stays 0.
    if (fila && !fila->isNull(QStringLiteral("Valor")) &&
        !p.ejecutar([&] { puerto = conv::toShortInt(fila->value(QStringLiteral("Valor"))); }))
        return 0;
    if (puerto == 0) {
        if (nombreParametro == QLatin1String("PuertoSensor"))
            ui::msgBox(QStringLiteral("Es necesario que defina el puerto asociado al sensor."), ui::vbOKOnly);
        else if (nombreParametro == QLatin1String("PuertoBascula"))
            ui::msgBox(QStringLiteral("Es necesario que defina el puerto asociado a la bascula."), ui::vbOKOnly);
    }
    return puerto;
}

QString ObtenerIconoBateriaGPS() {
    static CRumitagGps gps;  // one for the whole run
    Procedimiento p(QStringLiteral("ObtenerIconoBateriaGPS"), kModulo);
    p.paso = 1;
    qint16 nivel = 0;  // a failure that goes on counts as an empty battery
    if (!p.ejecutar([&] { nivel = gps.ObtenerNivelBateriaMasBajo(); })) return {};
    return nivel < 20 ? QStringLiteral("BateriaGpsRed.png") : QStringLiteral("BateriaGpsGreen.png");
}

QString ObtenerIconoBateriaArnes() {
    static CRumitagCelos celos;
    Procedimiento p(QStringLiteral("ObtenerIconoBateriaArnes"), kModulo);
    p.paso = 1;
    qint16 nivel = 0;
    if (!p.ejecutar([&] { nivel = celos.ObtenerNivelBateriaMasBajo(); })) return {};
    return nivel < 100 ? QStringLiteral("BateriaArnesRed.png") : QStringLiteral("BateriaArnesGreen.png");
}

qint32 ObtenerZoomPotrero() {
    Procedimiento p(QStringLiteral("ObtenerZoomPotrero"), kModulo);
    p.paso = 1;
    QString zoom;
    if (!p.ejecutar([&] { zoom = CParametrosVarios::Instancia()->ZoomPotrero(); })) return 0;
    if (zoom.isEmpty()) {
        if (!p.ejecutar([&] {
                const auto par = CParametrosVarios::Instancia();
                par->GuardarParametro(17, QStringLiteral("4000000"));
                zoom = par->ZoomPotrero();
            }))
            return 0;
    }
    qint32 resultado = 0;
    if (!p.ejecutar([&] { resultado = conv::toInt(zoom); })) return 0;
    return resultado;
}

bool ValidarCorreo(const QString& direccion) {
    // Labels of the domain: letters, digits and "_", with hyphens inside but not at
    // either end; two or more labels (x@empresa.com.co).
    static const QRegularExpression re(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9_.\\-]+@"
                       "[A-Za-z0-9_](?:[A-Za-z0-9_\\-]*[A-Za-z0-9_])?"
                       "(?:\\.[A-Za-z0-9_](?:[A-Za-z0-9_\\-]*[A-Za-z0-9_])?)+")));
    return re.match(direccion).hasMatch();
}

void MostrarMensajeError(bool resultado, qint32 tipoMensaje, const QString& errorRegistro) {
    if (tipoMensaje == 0 && !resultado) ui::msgBox(errorRegistro, ui::vbOKOnly);
}

qint16 fncGetRadioSelItemIndex(const QList<QRadioButton*>& opciones) {
    qint16 indice = 0;
    for (int i = 0; i < opciones.size(); ++i)
        if (opciones[i] && opciones[i]->isChecked()) indice = qint16(i);
    return indice;
}

// ---- Column mapping of the bulk loaders ----------------------------------------------

bool ValidarCombo(QComboBox* combo, QWidget* ventana) {
    if (!combo || !ventana) return true;
    const QString texto = combo->currentText();
    if (texto == kSinColumna) return true;
    for (QComboBox* otro : ventana->findChildren<QComboBox*>()) {
        if (otro == combo) continue;
        // Controls of one name (a control array) never compared with each other.
        if (!combo->objectName().isEmpty() && otro->objectName() == combo->objectName()) continue;
        if (otro->currentText() == texto) return false;
    }
    return true;
}

bool ValidarOpciones(QWidget* ventana) {
    if (!ventana) return true;
    for (QComboBox* combo : ventana->findChildren<QComboBox*>()) {
        if (ValidarCombo(combo, ventana)) continue;
        ui::msgBox(QStringLiteral("Se ha seleccionado el mismo valor ") + combo->currentText() +
                       QStringLiteral(" en más de un combo"),
                   ui::vbOKOnly, QStringLiteral("Error"));
        return false;
    }
    return true;
}

void CargarComboEncabezados(QComboBox* combo, const QStringList& encabezados) {
    if (!combo) return;
    combo->addItem(kSinColumna);
    for (const QString& e : encabezados) combo->addItem(e);
    combo->setCurrentIndex(0);
}

QString TextoCeldaExcel(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return {};
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return conv::numberToText(valor.toDouble()).trimmed();
    case QMetaType::QDate: return conv::formatDate(valor.toDate(), QStringLiteral("dd/mm/yyyy"));
    case QMetaType::QDateTime: return conv::formatDateTime(valor.toDateTime(), QStringLiteral("General date"));
    default: return valor.toString().trimmed();
    }
}

// ---- Open-file dialogs ------------------------------------------------------------------

DialogoArchivo& cmDialog() {
    static DialogoArchivo dialogo;
    return dialogo;
}

namespace {

// Shows the open box with the dialog's settings. A cancel (the platform's 32755) leaves
// FileName as it was set and ends silently.
void mostrarAbrir(DialogoArchivo& dialogo) {
    const QString elegido =
        ui::prompter().openFile(ui::FileDialogSpec{dialogo.DialogTitle, dialogo.Filter, dialogo.InitDir, dialogo.FileName});
    if (!elegido.isEmpty()) dialogo.FileName = elegido;
}

}  // namespace

void AbrirDialogo(DialogoArchivo& dialogo, const QString& titulo, const QString& archivo, const QString& filtro,
                  bool cancelEsError, QString& carpetaInicial) {
    Procedimiento p(QStringLiteral("AbrirDialogo"), kModulo);
    p.paso = 1;
    if (carpetaInicial.isEmpty()) carpetaInicial = paths::programDir();
    dialogo.Filter = filtro;
    dialogo.FileName = archivo;
    dialogo.DialogTitle = titulo;
    dialogo.Flags = 4;
    dialogo.InitDir = carpetaInicial;
    dialogo.CancelError = cancelEsError;
    p.ejecutar([&] { mostrarAbrir(dialogo); }, {32755});
}

void AbrirDialogoPrincipal(const QString& titulo, const QString& archivo, const QString& filtro) {
    Procedimiento p(QStringLiteral("AbrirDialogoPrincipal"), kModulo);
    p.paso = 1;
    DialogoArchivo& dialogo = cmDialog();
    dialogo.Filter = filtro;
    dialogo.FileName = archivo;
    dialogo.DialogTitle = titulo;
    dialogo.Flags = 4;
    dialogo.InitDir = paths::programDir();
    p.ejecutar([&] { mostrarAbrir(dialogo); }, {32755});
}

// ---- Catalogue item typed into a combo ---------------------------------------------------

bool ValidarCrearItemCombo(QComboBox* combo, qint32 lista, SqlFijo campoTexto, SqlFijo campoId, SqlFijo campoOrden,
                           const QString& pregunta, bool blancoPrimero, SqlFijo condicion, const db::Params& valores) {
    if (!combo) return true;
    const QString texto = combo->currentText();
    if (ListIndex(combo) >= 0 || texto.isEmpty()) return true;

    Procedimiento p(QStringLiteral("ValidarCrearItemCombo"), kModulo);
    p.paso = 1;
    QString textoPregunta = pregunta;
    textoPregunta.replace(QStringLiteral("{dato}"), texto);
    if (ui::msgBox(textoPregunta, ui::vbYesNo) != ui::vbYes) return true;

    CListaGenerica item;
    item.Descripcion = texto;
    item.ListaActual(lista);
    item.Guardar();

    const CListaGenerica::Catalogo* cat = CListaGenerica::catalogo(lista);
    if (!cat) return true;  // no such catalogue: Guardar has reported it
    CargarComboGral(combo, cat->tabla, campoTexto, campoId, campoOrden, blancoPrimero, condicion, valores);
    fncSelLista(combo, texto);
    return true;
}

// ---- Farm-file upgrade --------------------------------------------------------------------

QString ObtenerCamposTablaCoincidentesConBackup(const QString& tabla) {
    Procedimiento p(QStringLiteral("ObtenerCamposTablaCoincidentesConBackup"), kModulo);
    p.paso = 1;
    QString lista;
    // Names come only from the farm file's own schema: no statement is built from them.
    p.ejecutar([&] {
        db::Database& db = BaseFinca();
        const QString respaldo = QStringLiteral("_bkp") + tabla;
        for (const QString& t : {tabla, respaldo})
            if (!db.tableExists(t))
                throw Error(nerr::TableNotFound,
                            QStringLiteral("El motor de base de datos no encuentra la tabla '%1'.").arg(t));
        const auto campos = db.columns(tabla);
        const auto camposRespaldo = db.columns(respaldo);
        QString encontrados;
        for (const auto& c : campos) {
            for (const auto& b : camposRespaldo) {
                if (b.name == c.name) {
                    encontrados += QStringLiteral(", ") + c.name;
                    break;
                }
            }
        }
        lista = encontrados.mid(1);
    });
    return lista;
}

}  // namespace corv::basFunciones
