#pragma once
// The program's only top-level window: a multiple-document frame that holds every other
// window as a child, with the status bar and the report viewer showing the home page.
#include <QMainWindow>

#include "comun/Globales.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;

namespace corv::web {
class PageView;
struct PageElement;
struct PageEvent;
}

class frmPrincipal : public QMainWindow {
    Q_OBJECT
    // Read by name by the windows of the subsystems.
    Q_PROPERTY(QString m_sNomFinca MEMBER m_sNomFinca)
public:
    explicit frmPrincipal(QWidget* parent = nullptr);
    ~frmPrincipal() override;

    QMdiArea* mdi() const { return mdiPrincipal_; }
    // The status-bar panel with this key ("Mensajes", "TotalAnimales"); null when unknown.
    QLabel* panel(const QString& key) const;
    // The report viewer's window and its page.
    QMdiSubWindow* frmInforme() const { return frmInforme_; }
    corv::web::PageView* webInforme() const { return webInforme_; }

    // Shows the home page in the report viewer.
    void cargarWeb();
    // A click on the home page: its cards "Abrir finca" and "Nueva finca" run the file
    // commands, "Informes" brings the reports' tab of the ribbon to the front.
    void webInforme_PageEvent(const corv::web::PageEvent& evento);

    // Members other windows read and write.
    QString m_sNomFinca;                    // the open farm's name; empty while none is open
    bool bAutenticadoEconomia = false;
    bool bAutenticadoContabilidad = false;

    // Runs a ribbon command by its id (the launchers that lower windows reach by name).
    Q_INVOKABLE void EjecutarComando(int id);
    // Unloads every open tag-reader capture window, so only one window holds the reader.
    Q_INVOKABLE void CerrarFormasMicrochip();

    // Start-up, activation, shut-down, exit and the status bar (frmPrincipal.cpp).
    void MDIForm_Load();
    void MDIForm_Activate();
    // False when the shut-down was cancelled (the farm window's question refused).
    bool MDIForm_Unload();
    void mnuArSalir_Click();
    void sbrPrincipal_PanelClick();

    // Opening a farm file (frmPrincipal_abrir.cpp).
    void mnuArAbrir_Click();
    // What opening does once the file is chosen (the dialog's choice, the recent file).
    void AbrirFincaElegida(const QString& ruta);
    void SacarCopiaSeguridad(const QString& ruta);
    bool AbrirBaseDatos(const QString& ruta);  // false when the file could not be opened
    void AbrirFormulariosIniciales();
    bool AbrirArchivoUltimo(bool bandera = false);  // false when the user kept the farm open
    static QString nombreArchivo(const QString& rutaCompleta);
    // The value of an attribute of a clicked page element (the name compared exactly).
    static QString ObtenerAtributo(const corv::web::PageElement& elemento, const QString& nombre);
    // The file title the last open or save dialog returned (the name of the chosen file).
    QString m_sTituloArchivo;

    // Creating a farm file (frmPrincipal_crear.cpp).
    void mnuNueva_Click();
    void SincronizacionSistemaCentralizado();
    // The multi-farm exchange (its own subsystem completes it).
    void mnuHeMultifinca_Click();

    // The user's own backup copies (frmPrincipal_copias.cpp).
    bool EsTiempoCopia(qint16& dias);
    void SacarCopiaExterna(const QString& ruta, bool recordatorio);
    void RestaurarCopiaExterna();
    void mnuArSacarCopia_Click();
    void mnuArRestaurar_Click();

    // Farm-file maintenance (frmPrincipal_mantenimiento.cpp).
    void mnuArCerrar_Click();
    void mnuArActualizarVersionArchivo_Click();
    void mnuArActualizarVersionReporte_Click();
    void mnuArActualizarTrazabilidad_Click();
    void mnuArAnotaciones_Click();
    void EliminarPartosDuplicados();

    // Printing the active window (frmPrincipal_imprimir.cpp).
    void mnuArImprimir_Click();

    // Exports (frmPrincipal_exportar.cpp).
    void mnuCargaElectronica_Click();
    void ExportarAltamar();
    void mnuDaGrupos_Click();  // the groups window (frmPrincipal_grupos.cpp)
    void mnuDaContabilidadUsuariosKardex_Click();  // the users list (frmPrincipal_datos.cpp)
    void mnuDaEconomiaIngresos_Click();  // income entries (frmPrincipal_economia.cpp)
    void mnuDaEconomiaEgresos_Click();   // expense entries (frmPrincipal_economia.cpp)

signals:
    // The home page finished loading (ok false: it could not be loaded).
    void inicioCargado(bool ok);

private:
    QMdiArea* mdiPrincipal_;
    QLabel* mensajes_;
    QLabel* totalAnimales_;
    QMdiSubWindow* frmInforme_;
    corv::web::PageView* webInforme_;
    bool esperandoInicio_ = false;
};

// The main window (null before it is created).
inline frmPrincipal* Principal() { return static_cast<frmPrincipal*>(corv::g_frmPrincipal); }
