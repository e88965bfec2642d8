#pragma once
// The program's only top-level window: a multiple-document frame that holds every other
// window as a child, with the status bar and the report viewer showing the home page.
#include <QMainWindow>
#include <QPointer>

#include "comun/Globales.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;

namespace corv::web {
class PageView;
struct PageElement;
struct PageEvent;
}  // namespace corv::web

namespace corv {
class frmFactsIndicArbol;
class frmInforme;
}
class frmGraficas;

class frmPrincipal : public QMainWindow {
    Q_OBJECT
    // Read by name by the windows of the subsystems.
    Q_PROPERTY(QString m_sNomFinca MEMBER m_sNomFinca)
    // The listing run asks the accounting and economy passwords through the same flags.
    Q_PROPERTY(bool bAutenticadoEconomia MEMBER bAutenticadoEconomia)
    Q_PROPERTY(bool bAutenticadoContabilidad MEMBER bAutenticadoContabilidad)
public:
    explicit frmPrincipal(QWidget* parent = nullptr);
    ~frmPrincipal() override;

    QMdiArea* mdi() const { return mdiPrincipal_; }
    // The status-bar panel with this key ("Mensajes", "TotalAnimales"); null when unknown.
    QLabel* panel(const QString& key) const;
    // The report viewer that shows the home page and serves the commands that show fixed
    // pages: its window and its page.
    QMdiSubWindow* frmInforme() const { return frmInforme_; }
    corv::web::PageView* webInforme() const { return webInforme_; }
    corv::frmInforme* visorInicio() const { return visorInicio_; }

    // The report page whose clicks the main window handles: the one a viewer bound last.
    QPointer<corv::web::PageView> m_docHTML;
    // Binds a viewer's page (a page view) to the click handling.
    Q_INVOKABLE void EnlazarDocumento(QObject* pagina);
    // A click or key release in the bound page (frmPrincipal_paginas.cpp).
    void m_docHTML_Evento(const corv::web::PageEvent& evento);
    // What the page's marks ask for: an animal's, a paddock's or a member's card, a milk
    // sale, the animals behind a custom report cell, a chart, an indicator's window, the
    // recalculation of a tree page. Each click first closes the indicator window.
    void m_docHTML_onclick(const corv::web::PageEvent& evento);
    // Enter or Tab in an input of the page: its value in the status bar, the tree recomputed.
    void m_docHTML_onkeyup(const corv::web::PageEvent& evento);
    // Charts of the bound page, each in a new chart window (null when none was shown).
    frmGraficas* GenerarGraficoFila(const QString& idFila);
    frmGraficas* GenerarGraficoOcurrencias(qint16 columna, const QString& texto, const QString& tipoDato);
    frmGraficas* GenerarGraficoValores(qint16 columna, const QString& texto, const QString& tipoDato);
    frmGraficas* GenerarGraficoInformeEconomia(const QString& idFila);
    frmGraficas* GenerarGraficoHorizontal(const QString& nombre);
    frmGraficas* GenerarGraficoVertical(const QString& serie, const QString& columna);
    // The member window on the member of a row "IDSocio" + number.
    void CargarFichaSocio(const QString& idFila);
    // The indicator window of an indicator label (its code), over the active window.
    void cargaAleatoria(const QString& codigo);
    // The indicator window opened last; null once closed.
    corv::frmFactsIndicArbol* Indicador() const;

    // Shows the home page in the report viewer.
    void cargarWeb();
    // A click on the home page: its cards "Abrir finca" and "Nueva finca" run the file
    // commands, "Informes" brings the reports' tab of the ribbon to the front.
    void webInforme_PageEvent(const corv::web::PageEvent& evento);

    // Members other windows read and write.
    QString m_sNomFinca;                    // the open farm's name; empty while none is open
    bool bAutenticadoEconomia = false;
    bool bAutenticadoContabilidad = false;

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
    // The silent copy in BackupCorval, refreshed when the file is more than seven days newer
    // than it, or at once with `reemplazar`.
    void SacarCopiaSeguridad(const QString& ruta, bool reemplazar = false);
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
    // "Guardar como... (reportes)": the page of the active window saved as an HTML file the
    // user names; a window without a page is printed as a picture after the printer dialog.
    void mnuArGuardarComo_Click();

    // Exports (frmPrincipal_exportar.cpp).
    void mnuCargaElectronica_Click();
    void ExportarAltamar();
    void mnuDaGrupos_Click();  // the groups window (frmPrincipal_grupos.cpp)
    void mnuDaEconomiaIngresos_Click();  // income entries (frmPrincipal_economia.cpp)
    void mnuDaEconomiaEgresos_Click();   // expense entries (frmPrincipal_economia.cpp)

    // Report launchers (frmPrincipal_informes.cpp): the reports by time, by parity, by
    // breed class and by sire, the analysis trees and the economic report.
    void mnuPoblacionPorTiempo_Click();
    void mnuProduccionPorTiempoLeche_Click();
    void mnuProduccionPorTiempoCarne_Click();
    void mnuFincaGraficoTemperatura_Click();
    void mnuFincaGraficoHumedad_Click();
    void mnuFincaGraficoITH_Click();
    void mnuFincaGraficoDron_Click();
    void mnuPoblacionPorParto_Click();
    void mnuReproduccionPartosRep_Click();
    void mnuProLecNumeroParto_Click();
    void mnuProCarParto_Click();
    void mnuReGeneticaPob_Click();
    void mnuReGeneticaRep_Click();
    void mnuReGeneticaProLec_Click();
    void mnuReGeneticaProCar_Click();
    void mnuReToroPob_Click();
    void mnuReToroRep_Click();
    void mnuReToroProLec_Click();
    void mnuReToroProCar_Click();
    void mnuPoblacionPorProductividad_Click();
    void mnuProduccionDeCarne_Click();
    void mnuProduccionPorProductividad_Click();
    void mnuReEcon_Click(qint16 tipo);
    // Reproduction, pregnancy rate, OPU and milk sales by time; the reproduction tree.
    void mnuReproduccionPorTiempo_Click();
    void mnuReproduccionTasaPrenez_Click();
    void mnuReproduccionOPUPorTiempo_Click();
    void mnuReMercadoLeche_Click();
    void mnuReproduccionPorProductividad_Click();
    // The expert analysis (a browser window on its page) and the nutrition pages; the
    // drone analysis's selectors call the nutrition ones by name.
    void MostrarSistemaExperto();
    Q_INVOKABLE void InformeLechePastoreo();
    Q_INVOKABLE void InformeCarnePastoreo();
    Q_INVOKABLE void InformeCarneEstabulado();
    Q_INVOKABLE void InformeLecheEstabulado();
    Q_INVOKABLE void InformeMineralesLeche();
    // The simulators and analysis trees, each a new viewer on its page; the drone
    // analysis's selectors call the carbon and carrying-capacity ones by name.
    Q_INVOKABLE void mnuSimCapCO2_Click();
    Q_INVOKABLE void mnuSimCapCO2Arboles_Click();
    Q_INVOKABLE void mnuSimCO2Leche_Click();
    Q_INVOKABLE void mnuSimCO2Carne_Click();
    Q_INVOKABLE void mnuSimCO2Dobleproposito_Click();
    Q_INVOKABLE void mnuSimCapCarga_Click();
    Q_INVOKABLE void mnuSimCapCargaCarne_Click();
    void mnuSimPoblacion_Click();
    void mnuSimReprod_Click();
    void mnuSimProdLeche_Click();
    void mnuSimProdCarne_Click();
    void mnuSimCeba_Click();
    // The multi-farm comparison: whether the farm holds a web code of the comparison
    // service, its trees and its pages by time, and "Entrada Multiple".
    bool fnHabilitarMultifinca();
    void mnuWebArbolRep_Click();
    void mnuWebArbolLeche_Click();
    void mnuWebArbolCarne_Click();
    void mnuWebTiempoPob_Click();
    void mnuWebTiempoRep_Click();
    void mnuWebTiempoProd_Click();
    void mnuWebTiempoProdCarne_Click();
    void mnuWebTiempoMercLeche_Click();
    void mnuEntradaMultiple_Click();
    // The custom report: the filter wizard in report mode (unless a listing left its mode on).
    void mnuReCustom_Click();
    // Binds the report command ids to these launchers in the ribbon's command table.
    static void RegistrarComandosInformes();

    // Whether a command may run: a farm file is open, the role may run it also without a
    // control (cinta::RolPermiteComando: the custom report, the general event entry, the
    // multi-farm comparisons) and the ribbon, which carries the role's and the association
    // profile's rules, does not hold every control of the id disabled (0: no control bears
    // it, which needs the open farm only). Every launcher asks it first and does nothing
    // when refused.
    static bool ComandoPermitido(int idComando);

    // The data-entry grid on one kind (frmPrincipal_datos.cpp): one tab of the kind, the
    // window shown and in front, the card's exit flag cleared. The two accounting ones ask
    // the accounting password once per farm. The invokable ones are those the animal card
    // and the record dialogs call (through corv::ventanas::invocar on the main window).
    Q_INVOKABLE void mnuDaReprodCalSer_Click();
    Q_INVOKABLE void mnuDaReprodPalp_Click();
    Q_INVOKABLE void mnuDaReprodPart_Click();
    void mnuDaReprodCast_Click();
    void mnuDaReprodTrans_Click();
    Q_INVOKABLE void mnuDaReprodProgToros_Click();
    Q_INVOKABLE void mnuDaProdPrimOrd_Click();
    Q_INVOKABLE void mnuDaProdContLech_Click();
    Q_INVOKABLE void mnuDaProdSec_Click();
    Q_INVOKABLE void mnuDaProdPeso_Click();
    Q_INVOKABLE void mnuDaProdCondCorp_Click();
    Q_INVOKABLE void mnuDaProdDest_Click();
    void RegistrarMedicionUltrasonido();
    Q_INVOKABLE void mnuDaSaludPrev_Click();
    Q_INVOKABLE void mnuDaSaludCur_Click();
    Q_INVOKABLE void mnuDaSaludMast_Click();
    Q_INVOKABLE void mnuDaSaludCojeras_Click();
    void mnuDaKardexInsumos_Click();
    void mnuDaKardexEventos_Click();
    void mnuDaKardexLimite_Click();
    void mnuDaKardexCorreo_Click();
    Q_INVOKABLE void mnuDaInsumosProveedores_Click();
    void mnuDaDispositivoRumitag_Click();
    void mnuDaDispositivos_Click();
    Q_INVOKABLE void mnuDaDestinos_Click();
    void mnuDaVisitas_Click();
    void mnuDaContabilidadUsuariosKardex_Click();
    // Closes the grid whatever it showed, then asks the password and opens it afresh.
    void mnuDaContabilidadCapitalizacion_Click();

    // Windows of other subsystems (frmPrincipal_ventanas.cpp). A window the program does not
    // have yet says "Esta opción no está disponible todavía.".
    void mnuDaEmail_Click();
    void mnuDaKardexInventario_Click();
    void mnuDaKardexEntradas_Click();
    void mnuDaKardexSalidas_Click();
    void mnuDaKardexTransferencia_Click();
    void mnuDaSemenInventario_Click();
    void mnuDaSemenEntrada_Click();
    void mnuDaSemenSalidas_Click();
    void mnuDaMercado_Click();
    void mnuDaMaquinaOrdeno_Click();
    void mnuReAnimalesGPS_Click();
    void mnuDaFIVProtocolo_Click();
    void mnuDaRegistroLimousin_Click();
    // Behind the accounting password: the monthly closings and the kardex administration.
    void mnuDaContabilidadCapitalizar_Click();
    void mnuDaContabilidadCierreKardex_Click();
    void mnuDaContabilidadAdministracionKardex_Click();
    // Undo the last kardex costing / the last capitalisation and depreciation, after a yes.
    void mnuDaContabilidadEliminarCierre_Click();
    void mnuDaContabilidadEliminarCapit_Click();
    // The exit grid (mode 1), the re-entry grid (mode 2), the animal card; each clears the
    // card's exit flag.
    void mnuDaSalidas_Click();
    void mnuDaReingresos_Click();
    void mnuDaEntradas_Click();
    // In vitro: each closes the other windows of the family first.
    void mnuDaFIVSincronizacionReceptoras_Click();
    void mnuDaFIVOPU_Click();
    void mnuDaFIVFIV_Click();
    void mnuDaFIVTransferenciaFIV_Click();
    void mnuDaFIVPalpacionFIV_Click();
    void mnuDaFIVDenuncio_Click();
    // Tag reader: every tag-reader window closes (and frees the reader's port) before the
    // command's own opens. False when one refused to close; nothing opens then. The animal
    // card calls it too, before its capture dialog.
    Q_INVOKABLE bool CerrarFormasMicrochip();
    void mnuHeMicrochipGeneral_Click();
    void mnuHeMicrochipAnimal_Click();
    void mnuHeMicrochipCambioPotrero_Click();
    void mnuHeMicrochipGrupos_Click();
    void mnuHeMicrochipSalida_Click();
    void mnuHeMicrochipServicios_Click();
    void mnuHeMicrochipPalpacion_Click();
    void mnuHeMicrochipPartos_Click();
    void mnuHeMicrochipControlLechero_Click();
    void mnuHeMicrochipSecado_Click();
    void mnuHeMicrochipDestetes_Click();
    void mnuHeMicrochipPesajes_Click();
    void mnuHeMicrochipCondicionCorporal_Click();
    void mnuHeMicrochipPreventiva_Click();
    void mnuHeMicrochipCurativa_Click();
    // Registers, by name, the record windows that lower layers open (the date calculator,
    // the exit and re-entry grid, the multiple exits, the group list, the coded name).
    static void RegistrarVentanasRegistros();

signals:
    // The home page finished loading (ok false: it could not be loaded).
    void inicioCargado(bool ok);

private:
    QMdiArea* mdiPrincipal_;
    QLabel* mensajes_;
    QLabel* totalAnimales_;
    corv::frmInforme* visorInicio_;
    QMdiSubWindow* frmInforme_;
    corv::web::PageView* webInforme_;
    QMetaObject::Connection eventosDocumento_;
    QPointer<corv::frmFactsIndicArbol> m_frmIndicador;
    bool esperandoInicio_ = false;
};

// The main window (null before it is created).
inline frmPrincipal* Principal() { return static_cast<frmPrincipal*>(corv::g_frmPrincipal); }
