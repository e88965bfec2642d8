#pragma once
// The filter wizard: criteria by subject (chosen values and numeric bounds) kept in the
// work table Filtro while it is open. In listing mode it opens at its criteria step and
// its finish narrows the listing table to the selected animals.
#include <QDialog>
#include <QMap>
#include <array>

#include "listings/basListados.h"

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

    // Shows the wizard modally; its finish or cancel closes it.
    static void Mostrar(QWidget* parent = nullptr);
    // Escape and the close box cancel.
    void reject() override;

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
    void quitarMarcasSinRegistrar(bool marcar, int fila);
    bool cerrado_ = false;
};

}  // namespace corv
