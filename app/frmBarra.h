#pragma once
// The program's progress window: a message and a bar, set by whoever shows it. It has
// no logic of its own; the caller loads it, shows it not modal and closes it.
#include <QDialog>

class QLabel;
class QProgressBar;

class frmBarra : public QDialog {
    Q_OBJECT
public:
    explicit frmBarra(QWidget* parent = nullptr);

    QLabel* lbMensaje;
    QProgressBar* ProgressBar1;
};
