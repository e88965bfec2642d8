#pragma once
// The data-entry grid window ("Entrada de datos"): one editable grid, grdDatos, under a tab
// strip, tabDatos, whose selected tab's key names the kind being entered. Whoever opens it
// on a kind clears the tabs, adds the kind's tab, shows the window and selects the tab; the
// kind switch (tabDatos_Click) then resets the grid and runs the kind's layout.
//
// The kinds are a table of key -> layout routine, so each kind adds one entry and one
// AlistarRejilla... method. The columns each layout leaves are the positions of
// frmDatos_columnas.h. The grid's events reach the window's handlers by kind.
//
// Cells typed into the grid are checked by the kind's cell check (BeforeColUpdate, or
// Error 6156 for a text the column cannot hold), a choice from a drop-down by the kind's
// reaction (ComboSelect, which makes the next cell check pass once), and a row by ValidaFila
// before it is written (BeforeUpdate). A refusal is g_bCancelarGrilla, which the event turns
// into its Cancel. The row's side writes, the grid's own write and the weaning writes share
// one transaction, opened in BeforeUpdate and closed by WriteEnd.
//
// Files: frmDatos.cpp (window, tabs, filters, kind switch, closing), frmDatos_eventos.cpp
// (the grid's events), frmDatos_fila.cpp (the row validation and the register kinds),
// frmDatos_celdas.cpp (catalogue entries and treatments typed), frmDatos_listas.cpp (the
// drop-down loaders); by family, layouts, checks and reactions: frmDatos_reproduccion.cpp,
// frmDatos_calores.cpp, frmDatos_palpaciones.cpp, frmDatos_partos.cpp,
// frmDatos_transferencia.cpp, frmDatos_produccion.cpp, frmDatos_produccion_celdas.cpp,
// frmDatos_produccion_filas.cpp, frmDatos_lactancia.cpp, frmDatos_salud.cpp,
// frmDatos_mercado.cpp, frmDatos_visitas.cpp, frmDatos_catalogos.cpp.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

#include "comun/SqlFijo.h"
#include "platform/grid/datagrid.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace corv::grid {
class GridView;
}
namespace corv::db {
class Transaction;
}
namespace corv {
class CLoginInterno;
}

class frmDatos : public QWidget, public corv::grid::GridEvents {
    Q_OBJECT
public:
    explicit frmDatos(QWidget* parent = nullptr);
    ~frmDatos() override;

    // The loaded window, or null.
    static frmDatos* Cargado();
    // Shows the window, not modal, in the main window (a loaded one is brought forward)
    // and returns it. Null while no farm is open.
    static frmDatos* Mostrar();
    // What every opener does: clears the tabs, adds the kind's tab, shows the window and
    // selects the tab (which lays out the grid). Null while no farm is open.
    static frmDatos* AbrirEn(const QString& clave, const QString& titulo, const QString& ayuda = {});

    // ---- Controls (objectName = member name) ---------------------------------------------
    QTabBar* tabDatos;
    corv::grid::DataGrid grdDatos;
    corv::grid::GridView* vwDatos;
    // The filters of the milk sales ("Mercado"): add or consult, year, month, buyer, order.
    QRadioButton* rdoAdicionar;
    QRadioButton* rdoConsultar;
    QLabel* Label1;  // "Ordenar por"
    QComboBox* cboOrdenar;
    QComboBox* cboAnno;
    QComboBox* cboMes;
    QComboBox* cboOtro;
    // The date range of the animals offered for an inspection ("AnimalesInspeccion").
    QLabel* lblFechaInicial;
    QLabel* lblFechaFinal;
    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    QCheckBox* chkTodos;
    QPushButton* cmdCancel;  // "&Cerrar"

    // ---- Tabs ----------------------------------------------------------------------------
    void LimpiarPestanas();
    void AgregarPestana(const QString& clave, const QString& titulo, const QString& ayuda = {});
    // Selects the tab and runs the kind switch (also when it was already selected).
    void SeleccionarPestana(int indice);
    // The key of the selected tab ("" when none).
    QString ClaveActual() const;
    QString TituloActual() const;

    // ---- Loading, activation, the kind switch and closing --------------------------------------
    void Form_Load();
    // The window came to the front: back to the first tab, whose kind is laid out again
    // (twice unless the grid works for the animal card); a kind that keeps its grid
    // (bNoRecargar) keeps it.
    void Form_Activate();
    // "&Cerrar": a row in edit asks whether to lose it (Yes drops it and closes only for
    // "Visitas" or for the card); the inspection kind asks when no animal is marked.
    void cmdCancel_Click();
    // True when the inspection work table has a marked animal.
    bool ValidarAnimalesSeleccionados();
    // The destinations and customers ("Destinos"), as every opener opens a kind.
    static frmDatos* CargarDestinosClientes();
    // Writes the pending row, then resets the grid and calls the layout of the selected
    // tab's key; a key that matches none leaves the grid reset and without columns. A row
    // the checks refuse stops it.
    void tabDatos_Click();
    // True when a layout exists for the key (exact, case-sensitive).
    static bool TieneDisposicion(const QString& clave);
    // The keys of the kinds, in the order the kind switch compares them.
    static QStringList Claves();

    // The filter controls' clicks: each runs the kind switch again.
    void rdoAdicionar_Click();
    void rdoConsultar_Click();
    void cboAnno_Click();
    void cboMes_Click();
    void cboOtro_Click();
    void cboOrdenar_Click();

    // ---- Layouts ---------------------------------------------------------------------------
    void AlistarRejillaCalores();
    void AlistarRejillaPalpaciones();
    void AlistarRejillaPartos();
    void AlistarRejillaCastraciones();
    void AlistarRejillaProgramarToros();
    void AlistarRejillaOrdeno();
    void AlistarRejillaLeche();
    void AlistarRejillaSecado();
    void AlistarRejillaPeso();
    void AlistarRejillaCondicionCorporal();
    void AlistarRejillaDestetes();
    void AlistarRejillaMercado();
    void AlistarRejillaVisitas();
    void AlistarRejillaPreventiva();
    void AlistarRejillaEventos();
    void AlistarRejillaInsumos();
    void AlistarRejillaCapitalizacion();
    void AlistarRejillaProveedores();
    void AlistarRejillaValorizacion(qint32 idAnimal);
    void AlistarRejillaDispositivo();
    void AlistarRejillaDispositivoRumitag();
    void AlistarRejillaAnimalesRegistro();
    void AlistarRejillaVisitasInspeccion();
    void AlistarRejillaUsuarios();
    void AlistarRejillaCurativa();
    void AlistarRejillaMastitis();
    void AlistarRejillaCojeras();
    void AlistarRejillaCorreo();
    void AlistarRejillaLimiteElementos();
    void AlistarRejillaDestinos();
    void AlistarRejillaTransferencia();
    void AlistarRejillaMedicionUltrasonido();
    // The column settings and the employee list of the heats kind, for a grid bound to
    // the kind's fields by another window (the services of selected females).
    void AjustarColumnasCalores();

    // ---- Drop-down lists of the grid's columns ------------------------------------------------
    // Each empties the column's list, makes it translated and sorted by text, and adds one
    // item per row it accepts: value from the field `campoValor`, text from `campoTexto`,
    // in the order of `campo`. The reference date is the row's date.
    void CargarComboIDhembra(int indice, corv::SqlFijo campoValor, corv::SqlFijo campoTexto, corv::SqlFijo campo,
                             const QDate& fecha);
    void CargarComboIDhembraConNoPresentes(int indice, corv::SqlFijo campoValor, corv::SqlFijo campoTexto,
                                           corv::SqlFijo campo, const QDate& fecha);
    void CargarComboIDtoro(int indice, corv::SqlFijo campoValor, corv::SqlFijo campoTexto, corv::SqlFijo campo,
                           const QDate& fecha);
    void CargarComboGeneral(corv::SqlFijo tabla, int indice, corv::SqlFijo campoValor, corv::SqlFijo campoTexto,
                            corv::SqlFijo campo, const QDate& fecha);
    // The fixed lists "Sexo" (0 "Macho", -1 "Hembra") and "EstimarPor" (0 "Servicio", -1
    // "Palpación"); the list is not emptied first.
    void CargarComboFijo(const QString& lista, int indice);

    // ---- Grid events -----------------------------------------------------------------------
    void BeforeColEdit(int col, int keyAscii, bool& cancel) override;
    void BeforeColUpdate(int col, const QVariant& oldValue, bool& cancel) override;
    void BeforeUpdate(bool& cancel) override;
    void WriteEnd(bool written) override;
    void AfterUpdate() override;
    void AfterInsert() override;
    void OnAddNew() override;
    void ComboSelect(int col) override;
    void Error(int dataError, int& response) override;
    void ButtonClick(int col) override;
    void DblClick() override;
    void LostFocus() override;
    void UnboundColumnFetch(corv::grid::Bookmark bookmark, int col, QVariant& value) override;

    // ---- Cell checks (the new content of the column at ColIndex) ------------------------------
    void ValidaReproduccion(int ColIndex);
    void ValidaProduccion(int ColIndex);
    void ValidaSalud(int ColIndex);
    void ValidaVisita(int ColIndex);
    void ValidaMercado(int ColIndex);
    void ValidarEmailLimite(int ColIndex);
    void ValidarLimiteInsumo(int ColIndex);
    void ValidarRumitagImei(int ColIndex);
    // The amount of one milk-sale bonus: the quota litres when they are not 0 and below
    // the litres sold, else the litres sold, times the bonus per litre.
    static double validarSuma(double LitrosLeche, double CpoBonificacion, double LitrosBase);

    // ---- The row validation (g_bCancelarGrilla true: refused) -------------------------------
    void ValidaFila(int iUltimaColumna);
    bool ValidaCurativa();

    // ---- Records a row makes --------------------------------------------------------------
    // The calf of a calving row (entry/basCrias.h): its animal with the farm's breeder and
    // birth place, the dam or an embryo transfer's parents, the sire of her last service in
    // the gestation window, its identification, entry, stay in paddock 1, a female's
    // calving-0 row and its breed; its number (0 when a part could not be made, the error
    // controller told). `ultima` is false for the first of twins, so that both take a
    // transfer's parents.
    qint32 CrearFichaAnimal(const QString& identificacion, qint16 sexo, const QDate& nacimiento, qint32 madre,
                            qint32 padre, qint16 motivoEntrada, qint16 tipoParto, bool ultima = true);
    // One straw issue when the bull is a semen straw; nothing for a bull of the herd.
    void ActualizarInsumoSemen(qint32 toro, const QDate& fecha, const QString& encargado);
    // The minimum-stock alerts of the supplies issued by the rows written; they run after
    // the row's transaction is committed, never inside the grid's event.
    void EnviarAlertasInsumos();

    // The users kind's button: writes the row's pending edits, then opens the password
    // dialog for the row's login name.
    void DefinirContrasena();

    // Writes the pending row, as leaving it would; false when it was refused (the grid or
    // the row check told the user why).
    bool EscribirFilaPendiente();

    // While true, leaving the grid keeps it as it is. Once a kind sets it, it stays set for
    // the kinds shown later in the window.
    bool bNoRecargar = false;
    // The animal whose valuations the kind "Valorizacion" lists.
    qint32 lIDAnimal = 0;
    // A second cursor over the grid's rows, which the computed columns read.
    std::optional<corv::grid::GridCursor> rsTablasClone;

    // ---- State the checks, reactions and events share --------------------------------------
    QDate FechaUltimoRegistro;      // today on loading; then the date of the last row written
    int iTeclaInicioEdicion = -1;   // the key that started the last edit of column 0
    QString sInsumoActual;          // a supply's description when its edit started
    bool bReemplazarCalor = false;  // the female's heat of the day gives way to the new row
    bool bServicioTransferencia = false;  // her latest service was an embryo transfer
    QString sPrefijoCria;           // "<dam>.<calving>." for the calves' identifications
    qint32 iEdadFeto = 0;           // the abortion's foetal age in days
    QString sObservacionAborto;
    qint32 DiasGestacion = 0;       // found by the reproduction reactions
    QDate FechaControl;             // first milking of the cow's lactation (null: none)
    QDate FechaUltimoControl;       // her latest recording since the calving (null: none)
    qint32 Diagnostico = 0;         // of the treatment a calving row writes
    qint32 iUltimoTecnico = 0;      // of the last visit row checked
    qint32 iUltimoSocio = 0;
    // The recording login of the window, made on first need, released on closing.
    std::shared_ptr<corv::CLoginInterno> oLoginInterno;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The grid back to no binding, no columns, no deletion log, and adding, changing and
    // deleting allowed.
    void ReiniciarRejilla();
    // The grid holds a row or a cell being edited that is not written yet.
    bool FilaEnEdicion() const;
    // "Quiere perder el registro que está modificando?" for such a row: Yes drops it (true),
    // No keeps it (false); true when there is none.
    bool PerderFilaEnEdicion();
    // Closes the window (its frame in the main window).
    void Cerrar();
    // The deletion of the kind: its side removals and the deletion log of its table, in
    // the grid's deletion transaction.
    void PrepararBorrado(const QString& clave);
    // The new content of the column being confirmed: its value (the typed text when the
    // column could not hold it) and the text typed.
    QVariant nuevoValor() const { return nuevo_.valido ? nuevo_.valor : QVariant(nuevo_.texto); }
    const QString& nuevoTexto() const { return nuevo_.texto; }
    // Runs the kind's cell check on the new content; g_bCancelarGrilla true: refused.
    void ValidarCelda(int col);
    // The gestation days of a palpation: the expected calving, or a pregnancy lost.
    void DiasGestacionEscritos();
    // The reactions to a choice from a drop-down, by kind.
    void ReaccionCalores(int col);
    void ReaccionPalpaciones(int col);
    void ReaccionPartos(int col);
    void ReaccionDestetes(int col);
    void ReaccionPeso(int col);
    void ReaccionLactancia(int col);
    // The row validation's branches by family.
    void ValidarFilaCalores(bool escribir);
    void ValidarFilaPalpaciones(bool escribir);
    void ValidarFilaPartos(bool escribir);
    void ValidarFilaTransferencia();
    void ValidarFilaProduccion(const QString& clave, bool escribir);
    void ValidarFilaPreventiva();
    void ValidarFilaVisitas();
    void ValidarFilaCapitalizacion();
    // The weaning writes of the before-update event: the calf's weaning date and weight.
    void EscribirDestete();
    // Closes the row's transaction: committed when the row was written, else rolled back.
    void TerminarTransaccion(bool confirmar);
    // A supply issue of a treatment, its alert kept for after the commit; false with the
    // reason in `error` when the issue was refused.
    bool SalidaInsumo(qint32 tratamiento, const QString& fecha, qint32 motivo, double cantidad, qint32 cuenta,
                      qint32 animal, QString& error);
    // A catalogue entry typed into a column: the existing one of that text (letter case
    // ignored), or a new one after "El registro no existe. Desea crearlo?.". False: refused.
    bool EntradaCatalogo(int col, corv::SqlFijo tabla, corv::SqlFijo campoId, corv::SqlFijo campoTexto,
                         std::optional<int> parte);
    // A treatment typed into a column: the existing one, or a new event or supply.
    void TratamientoEscrito(int col);
    // Shows or hides the filter controls of the kind and places the tab strip and the
    // grid (twips from the top).
    void MostrarFiltros(const QString& clave);
    void Colocar();
    // The deletion log of a table the web copy keeps, by its sync code.
    void RegistrarEliminados(qint32 codigoSincronizacion);
    void CargarFiltrosMercado();

    int topPestanas_ = 20;
    int topRejilla_ = 380;
    bool enConmutacion_ = false;
    // The animals offered for an inspection are rebuilt only for a new selection of the
    // kind or other dates or box.
    bool seleccionNueva_ = false;
    struct FiltroInspeccion {
        QDate inicial, final;
        bool todos = false;
        bool operator==(const FiltroInspeccion&) const = default;
    };
    std::optional<FiltroInspeccion> ultimaInspeccion_;
    // The sync code of the kind's table (0: none), set by its layout.
    qint32 codigoTabla_ = 0;
    struct CeldaNueva {
        int col = -1;
        QVariant valor;
        QString texto;
        bool valido = true;  // false: the column could not hold the text
    } nuevo_;
    // The check answered a typed text itself (created, found, asked or told about it).
    bool textoAtendido_ = false;
    // A heat of the day that the row replaces, removed with the row's writes.
    bool quitarCalorDelDia_ = false;
    std::unique_ptr<corv::db::Transaction> transaccion_;
    QList<qint32> alertasPendientes_;
};
