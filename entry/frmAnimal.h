#pragma once
// "Ficha del animal": one animal at a time, chosen in the selector cboIdentifica, whose
// item data is the animal's IDAnimal (0 for "(Nuevo)"). Under the selector a tab strip,
// tabHistoria, whose tabs carry their key as data, brings one of the panels picHistoria(1)
// to picHistoria(7) to the front: the record (1), the measurement grid and chart (2), the
// general, location, mastitis and lameness grids (3), the calving panel (5), the editing
// grid (6) and the breeder (7).
//
// Handlers are public methods named as the system names them; the widgets call them on
// the user's actions only (values set from code fire nothing), so the loaders call the
// handlers they rely on explicitly.
//
// Files: frmAnimal.cpp (window, life cycle, microchip, placing the data-entry window),
// frmAnimal_selector.cpp, frmAnimal_resena.cpp (record tab, locks), frmAnimal_padres.cpp
// (parent lists, breed texts), frmAnimal_criador.cpp (breeder tab, places),
// frmAnimal_pestanas.cpp (tabs by sex, tab switch, chart), frmAnimal_campos.cpp (field
// handlers, calving panel), frmAnimal_guardar.cpp (the save), frmAnimal_salidas.cpp
// (entry, exit, stays and weaning rows of the save), frmAnimal_identificacion.cpp
// (identifications, straws), frmAnimal_rejillas.cpp (the tab grids).
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/grid/datagrid.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class frmGraficasXY;

namespace corv {
class CAnimal;
namespace db {
class Database;
}
namespace grid {
class GridView;
}
namespace chart {
class ChartView;
}
namespace ui {
class CajaFecha;
}
}  // namespace corv

class frmAnimal : public QWidget {
    Q_OBJECT
public:
    explicit frmAnimal(QWidget* parent = nullptr);  // builds the controls and loads
    ~frmAnimal() override;

    // ---- Top of the card ---------------------------------------------------------------
    QComboBox* cboIdentifica() const { return cboIdentifica_; }
    QLineEdit* txtCategoria;
    QGroupBox* frmEdad;
    QLineEdit* txtEdadAnnos;  // "txtEdadAños"
    QLineEdit* txtEdadMeses;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdApply;
    QTabBar* tabHistoria;
    QStackedWidget* pilaHistoria;
    QWidget* picHistoria[8] = {};  // 1 to 7

    // ---- Record tab (picHistoria(1)) ---------------------------------------------------
    QLineEdit* txtNombre;
    QPushButton* cmdAsignarIdentificacion;
    QLineEdit* txtMicrochip;
    QPushButton* cmdCapturarMicrochip;
    QLabel* lblNombreLimousin;
    QLineEdit* txtNombreLimousin;
    QLineEdit* txtNumero;
    QLineEdit* txtAsociacion;
    QLineEdit* txtPosicionTatuaje;
    QLineEdit* txtFechaRegistro;
    QLineEdit* txtOrejaDerecha;
    QLineEdit* txtOrejaIzquierda;
    QLineEdit* txtFamilia;
    QLineEdit* txtNombreFamiliar;
    QLineEdit* txtSiniiga;
    QLabel* lblFechaNacimiento;
    corv::ui::CajaFecha* dtpNacimiento;
    corv::ui::CajaFecha* dtpIngresoSistema;
    corv::ui::CajaFecha* dtpIngresoGranja;
    QLineEdit* txtFechaDestete;
    QLineEdit* txtPesoDestete;
    QLineEdit* txtPuntaje;
    QLineEdit* txtColor;
    QComboBox* cboPadre;
    QPushButton* cmdPadre;
    QLineEdit* txtRazaPadre;
    QLineEdit* txtAsociacionPadre;
    QLabel* lblGradoPadre;
    QLineEdit* txtGradoPadre;
    QComboBox* cboMadre;
    QPushButton* cmdMadre;
    QLineEdit* txtRazaMadre;
    QLineEdit* txtAsociacionMadre;
    QLabel* lblGradoMadre;
    QLineEdit* txtGradoMadre;
    QLineEdit* txtRaza;
    QPushButton* cmdRaza;
    QLabel* lblRazaGrado;
    QLineEdit* txtGrado;
    QGroupBox* fraSexo;
    QRadioButton* optSex[3] = {};  // 1 "Macho", 2 "Hembra"
    QCheckBox* chkPajilla;
    QCheckBox* chkReprod;
    QCheckBox* chkCastrado;
    corv::ui::CajaFecha* dtFechaCastrado;
    QLabel* lblParto;
    QLineEdit* txtNumeroParto;
    corv::ui::CajaFecha* dtFechaParto;
    QComboBox* cboMotivoIngreso;
    QLineEdit* txtFechaSalida;
    QComboBox* cboMotivoSalida;
    QCheckBox* chkCuernos;
    QComboBox* cboTipoServicio;
    QComboBox* cboTipoDestete;
    QCheckBox* chkEmbrion;
    QGroupBox* fraTransferencia;
    QComboBox* cboMadreReceptora;
    QLineEdit* txtEdadEmbrion;
    QCheckBox* chkPresente;
    QLineEdit* txtComentarios;
    QPushButton* cmdGrupos;
    QPushButton* cmdTrazabilidad;
    QPushButton* cmdGenealogia;
    QPushButton* cmdValor;
    QPushButton* cmdEliminar;
    QPushButton* cmdEpdAcc;
    QPushButton* cmdDeps;
    QPushButton* cmdHijos;
    QPushButton* cmdIdentifica;
    QPushButton* ComdHistoria;
    QPushButton* cmdImpMicro;

    // ---- Measurement panel (picHistoria(2)) --------------------------------------------
    corv::grid::DataGrid grdAlturaSacro;
    corv::grid::GridView* vwAlturaSacro;
    corv::chart::ChartView* ChartPerimetro;
    QLabel* LabelNoGraf;

    // ---- Grid panel (picHistoria(3)) ---------------------------------------------------
    corv::grid::DataGrid grdDatos;
    corv::grid::GridView* vwDatos;
    corv::grid::DataGrid grdLocaliza;
    corv::grid::GridView* vwLocaliza;
    QLabel* lblMastitis;
    corv::grid::DataGrid grdMastitis;
    corv::grid::GridView* vwMastitis;
    QLabel* lblCojeras;
    corv::grid::DataGrid grdCojeras;
    corv::grid::GridView* vwCojeras;
    corv::chart::ChartView* ChartArea;
    corv::chart::ChartView* ChartCobertura;
    corv::chart::ChartView* ChartMarmoleo;
    QPushButton* cmdDatosPreventiva;
    QPushButton* cmdDatosCurativa;
    QPushButton* cmdDatosMastitis;
    QPushButton* cmdDatosCojeras;
    QPushButton* cmdGrafSalud;
    QLabel* lblAvisoPreventivaCurativa;

    // ---- Calving panel (picHistoria(5)); built and loaded in frmAnimal_partos.cpp ------
    QGroupBox* fraDatosParto;
    QLineEdit* txtFechaParto;
    QLabel* LabelPartoAnterior;
    QLineEdit* txtFechaPartoAnterior;
    QLineEdit* txtInterparto;
    QLineEdit* txtTipoParto;
    QGroupBox* fraCria;
    QLabel* lblCria;
    // The pictures beside the panel's lists, which drop them down.
    QToolButton* imgCboServicioParto;
    QToolButton* imgCboPalpacionParto;
    QToolButton* imgCboAbortos;
    QToolButton* imgCboLeche;
    QToolButton* imgCboPeso;
    QToolButton* imgCboCondicion;
    QToolButton* imgCboCriaPeso;
    QToolButton* imgCboCriaParto;
    QLabel* lblMadre;  // record tab: the mother's card
    QLabel* lblPadre;  // record tab: the father's card
    QLineEdit* txtCriaParto;  // its property "tag": the calf's IDAnimal
    QComboBox* cboCriaParto;
    QLineEdit* txtSexoParto;
    QLineEdit* txtPesoNacimientoCria;
    QComboBox* cboCriaPeso;
    QGroupBox* fraReproduccion;
    QComboBox* cboServicioParto;
    QLineEdit* txtTransferenciaEmbrion;
    QLineEdit* txtMadreGenetica;
    QComboBox* cboPalpacionParto;
    QLineEdit* txtFechaEsperada;
    QLineEdit* txtPalpServ;
    QComboBox* cboAbortos;
    QLineEdit* txtDiasAbiertos;
    QGroupBox* fraLeche;
    QComboBox* cboLeche;
    QLineEdit* txtOrdeno;  // "txtOrdeño"
    QLineEdit* txtSecado;
    QLineEdit* txtDuracion;
    QLineEdit* txtLitros;
    QLineEdit* txtPromedio;
    QLineEdit* txtProduccion305Dias;
    QLineEdit* txtPromedio305Dias;
    QGroupBox* fraPesos;
    QComboBox* cboPeso;
    QComboBox* cboCondicion;
    QPushButton* cmdGrafPeso;      // "Graf. Peso" of the female
    QPushButton* cmdCriaGrafPeso;  // "Graf. Peso" of the calf
    QPushButton* cmdGrafCondicion; // "Graf. C.C."
    QPushButton* cmdGrafLeche;            // "Curvas"
    QPushButton* cmdGrafLecheActual;      // "Curva": the selected calving alone
    QPushButton* cmdGrafDispersionLeche;  // "Puntos"
    QPushButton* cmdGraficaTOrdeno;       // "Tiem. Ord."
    QPushButton* cmdGraficaAlimento;      // "Alimento"
    QPushButton* cmdGrafPersistencia;     // "Persist."
    QPushButton* cmdGrafReproduccion;     // "Graf. Rep."
    QPushButton* cmdServicios;
    QPushButton* cmdPalpaciones;
    QPushButton* cmdPartos;
    QPushButton* cmdSecados;
    QPushButton* cmdControlLechero;
    QPushButton* cmdPesajes;
    QPushButton* cmdCondicionesCorporales;
    QPushButton* cmdDestete;
    QPushButton* cmdDesteteCrear;
    QPushButton* cmdBorrar;

    // ---- Editing grid (picHistoria(6)); frmAnimal_edicion.cpp ----------------------------
    corv::grid::DataGrid grdEditar;
    corv::grid::GridView* vwEditar;
    // The kind the grid shows and the date of its calving (null: none). The record tab
    // already names a control dtFechaParto, so the calving date of the grid is kept apart.
    QString strOpcion;
    QDate dtFechaPartoEditar;
    // The services row's bull when its last cell edit began.
    qint32 lngIDToroAnterior = 0;
    void EditarDatos(const QString& clase, int numeroParto, qint32 idAnimal);
    void CargarComboFijoEditar(const QString& campo, int columna);
    void CargarComboIDtoroEditar(int columna);
    void CargarComboGeneralEditar(int columna);
    void grdEditar_BeforeColEdit(int col);
    void grdEditar_BeforeColUpdate(int col, const QVariant& anterior, bool& cancel);
    void grdEditar_AfterColEdit(int col);
    void grdEditar_BeforeUpdate(bool& cancel);
    void grdEditar_AfterUpdate();
    void grdEditar_BeforeDelete(bool& cancel);
    void grdEditar_Error(int error, int& respuesta);
    void grdEditar_LostFocus();
    // Removes the straw issue of a deleted service (the data-entry window calls it too).
    void EliminarSalidaSemen(qint32 toro, const QDate& fecha);

    // ---- Breeder tab (picHistoria(7)) --------------------------------------------------
    QLineEdit* txtCriador;
    QLineEdit* txtFincaCriador;
    QComboBox* cboPaisNacimiento;
    QComboBox* cboDeptoNacimiento;
    QComboBox* cboCiudadNacimiento;
    QLineEdit* txtNumeroSINIGA;
    QLineEdit* txtCertificadoADN;
    QLineEdit* txtTecnicoRegistrador;

    // ---- State of the card ---------------------------------------------------------------
    // The card holds an animal without Animales row (the card's own, not the record's flag).
    bool bAnimalNuevo = false;
    // The exit date stored when the animal was loaded; null date: none.
    QDate m_vFechaSalidaAnterior;
    bool m_bFechaNacimientoModificada = false;
    QDate m_dFechaNacimientoAnterior;
    bool m_bMensajeMostrado = false;
    bool m_bLugarModificado = false;
    bool m_bCancelar = false;
    bool m_bErrorLocaliza = false;
    QString m_sTipoRejilla;
    QString m_sMedicion;
    // The last answer of the exit window.
    long m_lRespuestaSalida = 1;
    bool m_bSalidaRealizada = false;
    QString m_sMensajeSalida;

    // ---- Window and life cycle (14.101) --------------------------------------------------
    void Form_Load();
    void Form_Click();
    void cmdCancelar_Click();
    void cmdCapturarMicrochip_Click();
    // Places the data-entry window relative to the card (twips).
    void DimensionarFrmDatos(int top, int left, int width, int height);
    void MostrarListadoEpdAcc();
    // The record panel's buttons out of the card (frmAnimal_vinculos.cpp).
    void cmdDeps_Click();
    void cmdEpdAcc_Click();
    void cmdGenealogia_Click();
    void cmdEliminar_Click();
    // The card's event buttons: the data-entry window on their kind, placed beside the card.
    void cmdCondicionesCorporales_Click();
    void cmdControlLechero_Click();
    void cmdPesajes_Click();
    void cmdSecados_Click();
    void cmdServicios_Click();
    void cmdPalpaciones_Click();
    void cmdPartos_Click();
    void cmdDestete_Click();
    void cmdDesteteCrear_Click();
    void cmdDatosMastitis_Click();
    void cmdDatosPreventiva_Click();
    void cmdDatosCurativa_Click();
    void cmdDatosCojeras_Click();
    void cmdGrupos_Click();
    void cmdTrazabilidad_Click();
    void cmdValor_Click();
    // The record panel's listing, picture and label buttons, and the parents by reference
    // (frmAnimal_botones.cpp).
    void cmdHijos_Click();
    void cmdIdentifica_Click();
    void ComdHistoria_Click();
    void cmdImpMicro_Click();
    void cmdMadre_Click();
    void cmdPadre_Click();
    // What the new-animal opener does after showing the card.
    void PrepararNuevoAnimal();

    // ---- Selector (14.105) -------------------------------------------------------------
    void LeeIdentificaciones();
    void cboIdentifica_LostFocus();
    void cboIdentifica_KeyUp(int tecla);
    // The IDAnimal of the selected entry; 0 for "(Nuevo)" or none.
    qint32 IDAnimalSeleccionado() const;
    // Selects the first entry whose item data is the animal and loads it.
    bool MostrarAnimal(qint32 idAnimal);

    // ---- Record tab (14.102, 14.103) ---------------------------------------------------
    void AlistarResenaAnimal();
    void BorraDatosResena();
    void CargarComboTipoServicio();
    void CargarComboTipoDestete();
    void bloquearControles(qint32 idAnimal);
    void DesactivarIngresoDatos(const QString& clave);

    // ---- Parents and breeds (14.106) ---------------------------------------------------
    void CargarCombosPadres();
    void CargarComboMadreDBFinca();
    void CargarComboPadreDBFinca();
    void CargarDatosRazaDBFinca(qint32 idAnimal);
    void cboMadre_Click();
    void cboPadre_Click();
    void cboMadreReceptora_Change();
    void txtRazaMadre_Click();
    void txtRazaPadre_Click();
    void cmdRaza_Click();

    // ---- Breeder tab (14.107) ----------------------------------------------------------
    void AlistarDatosCriador();
    void cargarPaises(const QString& clave);
    void cargarDeptos(const QString& clave);
    void cargarMunicipios(const QString& clave);
    void cboPaisNacimiento_Click();
    void cboDeptoNacimiento_Click();
    void cboLugar_Change();
    void cboPaisNacimiento_LostFocus();
    void cboDeptoNacimiento_LostFocus();
    void cboCiudadNacimiento_LostFocus();

    // ---- Tabs (14.104) -----------------------------------------------------------------
    void optSex_Click(int indice);
    void tabHistoria_Click();
    // The tab keys and captions, in order.
    QString ClaveTab(int indice) const;
    int IndiceTab(const QString& clave) const;
    QString ClaveSeleccionada() const;
    // Adds a tab at the end; false when the key is there already.
    bool AgregarTab(const QString& clave, const QString& titulo);
    void QuitarTab(int indice);
    // Selects the tab and runs the tab switch (also when it was selected).
    void SeleccionarTab(int indice);
    void SeleccionarTab(const QString& clave);
    // Draws a column of a table against the animal's age into a chart; false (and nothing
    // drawn) when the animal has no row there. The table and column are fixed names.
    bool GraficaMacho(const QString& tabla, const QString& columna, corv::chart::ChartView* grafico);
    void ChartPerimetro_DblClick();

    // ---- Field handlers (14.108) -------------------------------------------------------
    void MarcarModificado();  // the Change or Click of a plain field
    void txtNumero_Change();
    void txtNumero_LostFocus();
    void dtpNacimiento_Change();
    void dtpNacimiento_GotFocus();
    void dtpNacimiento_LostFocus();
    void cboMotivoIngreso_LostFocus();
    void txtFechaDestete_LostFocus();
    void txtFechaSalida_LostFocus();
    void cboMotivoSalida_LostFocus();
    void txtNumeroParto_Change();
    void dtFechaParto_LostFocus();
    void chkCastrado_Click();
    void chkEmbrion_Click();
    void chkPajilla_Click();
    void txtCriaParto_DblClick();
    void CargarFechaIngreso();

    // ---- Calving panel ---------------------------------------------------------------
    void CargarDatosParto(int numeroParto);
    // The calving of the selected tab may be deleted: no calf of it is association-registered.
    bool ValidarBorrarParto(int numeroParto);
    // "Borrar Parto ...": the calving of the selected tab with its calves and later events.
    void cmdBorrar_Click();
    // The panel's openers: F2 in a list (or in txtSecado) and a double-click on a section's
    // label open the editing grid on the section's kind for the calving of the selected tab.
    void AbrirEdicionParto(const QString& clase);
    void EditarServicios();
    void EditarPalpaciones();
    void EditarControlesLecheros();
    void EditarSecados();
    void PanelParto_KeyUp(QWidget* control, int tecla);
    void PanelParto_DblClick(QWidget* etiqueta);
    void cboCriaParto_Click();
    void lblCria_DblClick();
    // Drops the list beside the picture down (the twin list only while it is shown).
    void imgCbo_Click(QToolButton* imagen);
    void lblMadre_Click();
    void lblPadre_DblClick();
    void MostrarCriasCandidatas(const QDate& fecha);

    // ---- Charts (frmAnimal_graficas.cpp) -------------------------------------------------
    // The weight curve of an animal in a chart window captioned after its identification;
    // a window of that caption already open only comes to the front.
    void GraficaPesaje(qint32 idAnimal, const QString& identificacion);
    void cmdGrafPeso_Click();
    void cmdCriaGrafPeso_Click();
    void GraficaCondicionCorporal();
    void cmdGrafCondicion_Click();
    // One calving's milk series drawn into the window (marker option or points flag on:
    // points; off: the curve); false, after the message, when the calving has no date.
    bool GraficaControlLechero(qint16 parto, frmGraficasXY* grafico, qint16 marcador);
    bool GraficaTiempoOrdeno(qint16 parto, frmGraficasXY* grafico, bool puntos, bool barras);
    bool GraficaConsumoAlimento(qint16 parto, frmGraficasXY* grafico, bool puntos, bool barras);
    void cmdGrafLeche_Click();
    // "Curva": the milk recordings of the selected calving against its days in milk.
    void cmdGrafLecheActual_Click();
    void cmdGrafDispersionLeche_Click();
    void cmdGraficaTOrdeno_Click();
    void cmdGraficaAlimento_Click();
    // The persistence of the lactation of the selected calving tab.
    void GraficaHembra();
    void cmdGrafPersistencia_Click();
    // The reproduction events of the period of the selected calving tab.
    void GraficaReproduccion();
    // "Gráfico Salud": the curative and preventive treatments against the age.
    void cmdGrafSalud_Click();
    void CargarComboCriaParto(const QString& nombre, qint32 idCria, const QString& nombre2, qint32 idCria2);

    // ---- Saving (15.101-15.106) --------------------------------------------------------
    void cmdAceptar_Click();
    void cmdApply_Click();
    bool SalvarFichaAnimal();
    bool ValidaResena();
    // Writes the animal and its rows inside the caller's transaction; false when a step
    // failed or the exit window was cancelled (the caller rolls back).
    bool GrabarAnimal();
    bool GrabarIdentificacionDBFinca();
    bool GrabarPajilla();
    void cmdAsignarIdentificacion_Click();
    void cargarLocalizacion(qint32 idAnimal, const QDate& fechaIngreso);

    // ---- Tab grids (15.107-15.113) -----------------------------------------------------
    void AlistaRejillaSaludPreventiva();
    void AlistaRejillaSaludCurativa();
    void AlistaRejillaFertilidad();
    void AlistaRejillaMedicionUltrasonido();
    void AlistaRejillaLocalizacion();
    void AlistaRejillaAlturaSacro();
    void AlistaRejillaPEscrotal();
    void AlistaRejillaPeso();
    void AlistarRejillaCojeras();
    void AlistarRejillaMastitis();
    void ValidaFila(int ultimaColumna);
    void ValidaFertilidad(int columna);
    void ValidaMastitis(int columna);
    void CargarComboGeneral(int columna);

    // The grids' events (each grid's observer forwards here).
    void grdDatos_BeforeColUpdate(int col, const QVariant& anterior, bool& cancel);
    void grdDatos_BeforeUpdate(bool& cancel);
    void grdDatos_BeforeDelete(bool& cancel);
    void grdDatos_AfterColEdit(int col);
    void grdDatos_ComboSelect(int col);
    void grdLocaliza_OnAddNew();
    void grdLocaliza_AfterColEdit(int col);
    void grdLocaliza_BeforeDelete(bool& cancel);
    void grdLocaliza_Error(int error, int& respuesta);
    void grdLocaliza_RowColChange();
    void grdAlturaSacro_BeforeColEdit(int col, bool& cancel);
    void grdAlturaSacro_BeforeColUpdate(int col, bool& cancel);
    void grdAlturaSacro_AfterColEdit(int col);
    void grdAlturaSacro_BeforeUpdate(bool& cancel);
    void grdAlturaSacro_AfterUpdate();
    void grdAlturaSacro_BeforeDelete(bool& cancel);
    void grdAlturaSacro_Error(int error, int& respuesta);
    void grdAlturaSacro_UnboundColumnFetch(corv::grid::Bookmark fila, int col, QVariant& valor);
    void grdCojeras_BeforeColEdit(int col, bool& cancel);
    void grdCojeras_BeforeColUpdate(int col, bool& cancel);
    void grdMastitis_BeforeColUpdate(int col, bool& cancel);
    void grdMastitis_AfterColEdit(int col);
    void grdMastitis_Error(int error, int& respuesta);

public slots:
    // The exit window's answer (0 accepted, 1 cancelled; the result; its message).
    void fSalida_Respuesta(long respuesta, bool resultado, const QString& mensaje);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    void construir();
    void construirPanelParto();
    std::shared_ptr<corv::grid::GridEvents> eventosEditar_;
    // The stored bull and date of the services row being written.
    qint32 m_toroGuardado = 0;
    QDate m_fechaGuardada;
    void conectar();
    void panelAlFrente(int panel);
    corv::db::Database& base() const;
    qint32 numeroFicha() const;  // the number in txtNumero
    int rol() const;
    // Runs the ribbon's data-entry launcher of a kind and places the window.
    // A member farm may not touch a row dated before the animal's stored registration
    // date: true (after the message) when this one is.
    bool anteriorARegistro(const QVariant& fecha);
    void abrirDatos(const char* lanzador, int top, int left, int width, int height);
    // Parts of the save.
    bool grabarCriador();
    bool calvingYNacimiento();
    void escribirFechaParto();
    void moverFechasNacimiento();
    bool recomponerNombre();
    // The shared look-up object of the card.
    corv::CAnimal& animal();
    struct Eventos;
    std::unique_ptr<Eventos> eventos_;
    std::unique_ptr<corv::CAnimal> animal_;
    QComboBox* cboIdentifica_;
    bool cargando_ = false;
    QHash<QString, QVariant> m_ganancias;  // daily gain by weighing GUID
};
