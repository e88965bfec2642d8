#pragma once
// The filter wizard: criteria by subject (chosen values and numeric bounds) kept in the
// work table Filtro while it is open.
// - Listing mode (a listing, the paddock filter, the saved-filter editor): it opens at its
//   criteria step; its finish narrows the listing table to the selected animals.
// - Report mode (the custom report): report type, criteria, chapters; its finish asks the
//   type's period and writes one page with every ticked chapter in order. It offers only
//   the criteria the reports evaluate: the population's group, identification, sex, sire,
//   dam and family, the parity bounds, and the paddock.
// Either way the finish saves Filtro into the saved filter when the wizard was opened for
// that, and every way out empties Filtro.
#include <QDialog>
#include <QMap>
#include <array>

#include "listings/basListados.h"
#include "listings/basListados_ejecucion.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QWidget;

namespace corv {

class frmReportes : public QDialog {
public:
    explicit frmReportes(QWidget* parent = nullptr);
    ~frmReportes() override;

    // Opening options, reset when the wizard closes.
    bool bCargarFiltro = false;
    bool bGuardarFiltro = false;
    qint32 lIDFiltroPersonalizado = -1;

    int vPaso = 1;
    bool bListaCargada = false;

    // Whether the wizard serves a listing.
    static bool ModoListado();

    void Form_Load();
    void Form_Unload();
    void tabSubSistema_Click();
    void AgregaTabs(const QString& subsistema);
    void tabCualitativos_Click();
    void SeleccionadosLista();
    void SeleccionadosCuantitativos();
    void BorrarCriteriosCuantitativos();
    void GuardarCriteriosCuantitativos();
    void lstIncluir_Click(int fila);
    // A double click writes no row: the marks are read again from Filtro.
    void lstIncluir_DblClick(int fila);
    // Puts one stored bound into its box: an item of another subject, or a value that
    // begins with no sign, changes nothing.
    void AsignarCampoCuantitativo(const QString& subsistema, const QString& item, const QString& valor);
    // At load: every subject's bounds and the Kardex choice of Filtro, into the boxes.
    void CargarCriteriosCuantitativos();
    void chkGuardar_Click();
    void chkInvertirSeleccion_Click();
    void cmdNext_Click();
    void cmdPrev_Click();
    void cmdCancel_Click();
    void cmdTerminar_Click();

    // Selects a tab by key and runs its handling, as a click does.
    void SeleccionarSubsistema(const QString& clave);
    void SeleccionarCualitativo(const QString& clave);
    QString SubsistemaActual() const;
    QString CualitativoActual() const;

    // Leaving a numeric box: a non-blank box must hold a number (0 to 6 for body
    // condition); an accepted "Igual a" empties the bounds and a bound empties "Igual a".
    bool txtCuantitativo_Validate(const QString& item, int indice) const;
    void txtCuantitativo_LostFocus(const QString& item, int indice);

    // Index of the box of a stored bound: 0 ">", 1 "<", 2 "=", -1 otherwise.
    static int ObtenerIdItemCuantitativo(const QString& valor);

    // Shows the wizard modally; its finish or cancel closes it. The run's turn, when given,
    // goes to the report's viewer (report mode) or ends with the wizard.
    static void Mostrar(QWidget* parent = nullptr, basListados::TurnoEjecucion turno = {});
    // Escape and the close box cancel.
    void reject() override;

    std::array<QRadioButton*, 3> optTipo{};      // "Tiempo", "Productividad", "Número de parto"
    std::array<QCheckBox*, 3> chkCapitulo{};     // "Población", "Reproducción", "Producción"
    basListados::TurnoEjecucion turno;

    QStackedWidget* picPaso = nullptr;
    QTabBar* tabSubSistema = nullptr;
    QTabBar* tabCualitativos = nullptr;
    QListWidget* lstIncluir = nullptr;
    QGroupBox* frmCuantitativos = nullptr;
    QWidget* PicPoblacion = nullptr;
    QWidget* PicReproduccion = nullptr;
    QWidget* PicProduccion = nullptr;
    QGroupBox* frameFiltroKardex = nullptr;
    std::array<QRadioButton*, 2> optPreventivaCurativa{};
    QCheckBox* chkGuardar = nullptr;
    QLineEdit* txtNombre = nullptr;
    QCheckBox* chkInvertirSeleccion = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdPrev = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdTerminar = nullptr;
    // The three boxes ("Mayor que", "Menor que", "Igual a") of each numeric item, by key.
    QMap<QString, std::array<QLineEdit*, 3>> cuantitativos;

private:
    void mostrarPaso(int paso);
    // Report mode: the report's own subjects and criteria only.
    void prepararModo();
    // Report mode: the period dialog of the report type; false when cancelled.
    bool PedirPeriodo(qint16 tipo);
    bool cerrado_ = false;
    bool modoListado_ = true;
    // The label of each numeric item's row, to hide the rows report mode does not offer.
    QMap<QString, QWidget*> etiquetas_;
};

}  // namespace corv
