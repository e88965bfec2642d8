#pragma once
// The groups window: the farm's groups, its animals (present on the movement date, or
// all), and a middle list with either the members of the selected group on that date
// (mode "A") or the groups one animal is open in (mode "G"). Animals enter a group by
// being dragged from the animal list onto a group or onto the middle list, and leave it
// by being dragged from the middle list onto the animal list, dated with the movement
// date. One instance at a time.
//
// Keys (item data basFunciones::kRolClave): a group "k" + IDGrupo ("0000"); an animal
// "k" + IDAnimal ("0000000000"); a member "k" + IDAnimal ("0000000000") + "G" + IDGrupo
// ("0000"), whose tag (kRolEtiqueta) is the membership's FechaSalida (NULL while open).
//
// The handlers are public and take what the view hands them (buttons: 1 left, 2 right;
// positions in the list's viewport; the list a drag came from), so tests call them.
#include <QDate>
#include <QIcon>
#include <QPersistentModelIndex>
#include <QString>
#include <QWidget>

class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

class frmGrupos : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRolEtiqueta = Qt::UserRole + 2;
    static constexpr int vbLeftButton = 1;
    static constexpr int vbRightButton = 2;
    // Mouse-drag states of a drag-over.
    static constexpr int vbEnter = 0;
    static constexpr int vbLeave = 1;
    static constexpr int vbOver = 2;

    explicit frmGrupos(QWidget* parent = nullptr);  // loads (Form_Load); a farm must be open
    ~frmGrupos() override;
    // The loaded window; null when none.
    static frmGrupos* cargado();
    // Loads the window (or brings back the loaded one) as a child of the main window, with
    // the focus on the group list.
    static frmGrupos* Mostrar();

    // ---- Controls ------------------------------------------------------------------------
    QGroupBox* Frame1;
    QLabel* lblFecha;
    QDateEdit* dtpFecha;  // the movement date
    QLabel* lblGrupos;
    QListWidget* lvwGrupo;
    QLabel* lblAnimales;
    QLabel* lblCantidadAnimales;
    QRadioButton* optPresentes[2];  // 0 "Presentes", 1 "Presentes y no presentes"
    QListWidget* lvwAnimal;
    QLabel* lblCantidadAnimales2;
    QListWidget* lvwAnimalesOGrupos;
    QPushButton* cmdCerrar;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;

    // ---- State ---------------------------------------------------------------------------
    // The middle list's mode: "A" members of a group, "G" groups of an animal, "" none.
    QString m_sModo;
    // The item the last mouse-down in the animal list (or in the middle list in mode "A")
    // selected; null when none or when its list was reloaded since.
    QListWidgetItem* itmArrastrado() const;
    // The group marked as drop target; null when none.
    QListWidgetItem* grupoResaltado() const;
    void resaltarGrupo(QListWidgetItem* grupo);

    // ---- Loading ---------------------------------------------------------------------------
    void Form_Load();
    // Refills the group list from ListaGrupo by Descripcion; the first group is selected.
    void CargarGrupos();
    // Refills the animal list for the chosen option and the movement date, with its count.
    void CargarAnimales();
    // Refills the middle list with the members of the selected group on the movement date
    // (mode "A"), with its count, and highlights the group.
    void CargarAnimalesGrupo();

    // ---- Events ----------------------------------------------------------------------------
    void dtpFecha_Change();
    void optPresentes_Click(int Index);
    void lvwGrupo_ItemClick(QListWidgetItem* Item);
    // The open groups of the selected animal in the middle list (mode "G").
    void lvwAnimal_DblClick();
    void cmdCerrar_Click();

    void lvwAnimal_MouseDown(int Button, int Shift, int x, int y);
    void lvwAnimalesOGrupos_MouseDown(int Button, int Shift, int x, int y);
    // Begin a drag of the selected item (left button).
    void lvwAnimal_MouseMove(int Button, int Shift, int x, int y);
    void lvwAnimalesOGrupos_MouseMove(int Button, int Shift, int x, int y);
    // Right button: the holder's menus.
    void lvwGrupo_MouseUp(int Button, int Shift, int x, int y);
    void lvwAnimal_MouseUp(int Button, int Shift, int x, int y);
    void lvwAnimalesOGrupos_MouseUp(int Button, int Shift, int x, int y);

    void lvwGrupo_DragOver(QWidget* Source, int x, int y, int State);
    // Enter the dragged animal into the highlighted group.
    void lvwGrupo_DragDrop(QWidget* Source, int x, int y);
    void lvwAnimalesOGrupos_DragDrop(QWidget* Source, int x, int y);
    // Take the dragged member out of its group on the movement date.
    void lvwAnimal_DragDrop(QWidget* Source, int x, int y);

    // ---- Keys ------------------------------------------------------------------------------
    static QString ClaveGrupo(qint64 idGrupo);
    static QString ClaveAnimal(qint64 idAnimal);
    static QString ClaveMiembro(qint64 idAnimal, qint64 idGrupo);
    static QString Clave(const QListWidgetItem* item);
    // The number after the key's first letter (a group key).
    static qint32 NumeroDeClave(const QString& clave);
    // Characters 2 to 11 (an animal or a member key).
    static qint32 AnimalDeClave(const QString& clave);
    // The number after the "G" of a member key; 0 for any other key.
    static qint32 GrupoDeClave(const QString& clave);
    // A member key: ten digits, "G", the group.
    static bool EsClaveMiembro(const QString& clave);

private:
    void vaciar(QListWidget* lista);
    QListWidgetItem* agregar(QListWidget* lista, const QString& texto, const QString& clave, const QIcon& icono);
    void marcarArrastrado(QListWidget* lista, QListWidgetItem* item);
    void arrastrar(QListWidget* lista);
    bool esLista(const QWidget* w) const;
    // Enters the animal into the highlighted group on the movement date, then reselects
    // the group (drops onto the group list and onto the middle list).
    void ingresarEnGrupoResaltado(qint32 idAnimal, const QString& procedimiento);

    QIcon iconoGrupo_;
    QIcon iconoAnimal_;
    QListWidget* listaArrastre_ = nullptr;
    QPersistentModelIndex arrastrado_;
    QPersistentModelIndex resaltado_;
    QDate fechaAtendida_;  // the movement date the lists were last loaded for
};
