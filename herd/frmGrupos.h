#pragma once
// The groups window: the groups, every animal, and the members of the selected group on
// the window's date. Only the lists and their loading that the group menus use are here;
// moving animals into groups comes with the groups subsystem.
//
// Keys (item data basFunciones::kRolClave): a group "k" + IDGrupo with at least four
// digits; an animal "k" + IDAnimal as ten digits; a member "k" + ten-digit IDAnimal + "G"
// + IDGrupo with at least four digits, whose tag (kRolEtiqueta) is the membership's
// FechaSalida (NULL while open).
#include <QWidget>

class QDateEdit;
class QListWidget;
class QListWidgetItem;

class frmGrupos : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRolEtiqueta = Qt::UserRole + 2;

    explicit frmGrupos(QWidget* parent = nullptr);  // loads (Form_Load)
    ~frmGrupos() override;
    // The loaded window; null when none.
    static frmGrupos* cargado();

    QListWidget* lvwGrupo;
    QListWidget* lvwAnimal;
    QListWidget* lvwAnimalesOGrupos;
    QDateEdit* dtpFecha;  // "Fecha del movimiento"

    void Form_Load();
    // Refills the group list from ListaGrupo by Descripcion.
    void CargarGrupos();
    // Refills the animal list with every animal by name.
    void CargarAnimales();
    // Refills the member list of the selected group at the window's date.
    void CargarAnimalesGrupo();

    static QString Clave(const QListWidgetItem* item);
    // The number after the key's first letter (a group), the ten digits after it (an
    // animal), and the number after "G" (a member's group).
    static qint32 NumeroDeClave(const QString& clave);
    static qint32 AnimalDeClave(const QString& clave);
    static qint32 GrupoDeClave(const QString& clave);
};
