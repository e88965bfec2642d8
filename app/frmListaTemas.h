#pragma once
// The notes window: topics and their notes. This holds the window and its (empty) tree;
// the notes themselves come with the farm data subsystem.
#include <QWidget>

class QTreeWidget;

class frmListaTemas : public QWidget {
    Q_OBJECT
public:
    explicit frmListaTemas(QWidget* parent = nullptr);

    QTreeWidget* trvListaTemas;
};
