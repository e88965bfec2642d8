#pragma once
// The farm map of the paddock rotation. This holds the window itself, which the farm
// opening shows beside the farm window; the map, its outlines and its grid come with the
// farm map subsystem.
#include <QWidget>

class QLabel;

class frmPotreroCoordenadas : public QWidget {
    Q_OBJECT
public:
    explicit frmPotreroCoordenadas(QWidget* parent = nullptr);

    // Shows the window as a child of the main window, not modal, or brings forward the
    // one already open. Returns the window.
    static QWidget* Mostrar();

    QLabel* picMapaPotrero;
};
