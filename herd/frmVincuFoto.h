#pragma once
// "Vincular Foto a un Animal": copies a chosen .jpg picture into the folder Fotos of the
// user's data folder, under a name made of the farm and the animal. Nothing is written to
// the farm file: the name alone ties the picture to the animal, and the animal card's
// photo page looks it up through RutaFoto.
#include <QString>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmVincuFoto : public QWidget {
    Q_OBJECT
public:
    explicit frmVincuFoto(QWidget* parent = nullptr);  // loads (Form_Load); a farm must be open

    // The ribbon command "Cámara": the window, not modal.
    static frmVincuFoto* mnuHeCamara_Click();

    // The folder of the linked pictures: Fotos in the user's data folder.
    static QString CarpetaFotos();
    // The farm part of a picture's name: the name fit for a file, without ".fin".
    static QString ParteFinca(const QString& nombreFinca);
    // The picture of an animal (its list text, "[name  NP]" for one not present) on a farm:
    // Fotos/<farm>__<animal>.jpg; "" when no safe name inside Fotos can be made.
    static QString RutaFoto(const QString& nombreFinca, const QString& textoAnimal);
    // The open farm's name as the main window shows it.
    static QString NombreFincaAbierta();

    // ---- Controls ------------------------------------------------------------------------
    QGroupBox* Frame1 = nullptr;
    QLabel* lbMensaje = nullptr;
    QComboBox* cmbAnimal = nullptr;
    QComboBox* drvUnidad = nullptr;
    QListWidget* dirCarpetas = nullptr;  // ".." and the subfolders of the current folder
    QListWidget* flArchivos = nullptr;   // the current folder's "*.jpg" files
    QLabel* imgFoto = nullptr;
    QPushButton* cmdVincular = nullptr;

    // ---- State ---------------------------------------------------------------------------
    QString m_sCarpeta;  // the folder the folder list shows

    // ---- Procedures and events -------------------------------------------------------------
    void Form_Load();
    void CargarAnimales();
    void drvUnidad_Change();
    // Sets the folder list's folder (as a change of its path does) and moves the file list.
    void CambiarCarpeta(const QString& carpeta);
    void dirCarpetas_Change();
    void dirCarpetas_DblClick();
    void flArchivos_Click();
    void flArchivos_DblClick();
    void flArchivos_PathChange();
    void cmdVincular_Click();

private:
    void mostrarFoto(const QString& ruta);
};
