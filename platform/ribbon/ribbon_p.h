#pragma once
// The widgets that show a ribbon's tree; rebuilt from the tree when its shape changes.
#include <QHash>
#include <QObject>

#include "platform/ribbon/ribbon.h"

class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QWidget;

namespace corv::ribbon {

class RibbonWidgets : public QObject {
public:
    explicit RibbonWidgets(Ribbon* ribbon);
    ~RibbonWidgets() override;

    void rebuild();
    // Drops every widget that points at controls (before controls are deleted).
    void discard();
    void showTab(int position);
    void applyFont();
    void refreshSystemButton();

    // The menu of a popup or split button, made and filled on first use.
    static QMenu* ensureMenu(Control* control);

    QToolButton* systemButton = nullptr;
    QMenu* systemMenu = nullptr;
    QHash<const Control*, QToolButton*> buttons;

private:
    static void fillMenu(Control* control);
    QToolButton* makeButton(Control* control, QWidget* parent, bool large);
    void fillSystemMenu();

    Ribbon* ribbon_;
    QWidget* content_ = nullptr;
    QTabBar* tabBar_ = nullptr;
    QStackedWidget* stack_ = nullptr;
};

}  // namespace corv::ribbon
