#pragma once
// The ribbon of the main window: a system button with its menu, a row of tabs that hold
// groups of controls, and popups at the right end of the tab row. Every control carries a
// command id; choosing an enabled control raises commandExecuted(id, control), and the
// program's command table decides what the id does.
//
// The tree is a model that works without a screen (tests build it, enable, check and
// execute controls through it); the widget shows it and follows its changes.
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QAction;
class QMenu;
class QToolButton;

namespace corv::ribbon {

class Ribbon;
class Group;
class Tab;
class RibbonWidgets;

// Kinds of control. Button is 1, the number the enable lookups of the program pass.
enum class ControlType {
    Button = 1,
    Popup = 2,        // opens its items; has no command of its own
    ButtonPopup = 3,  // a button that opens its items (the window list)
    SplitButton = 4,  // the button part raises its own id, the arrow opens the items
    CheckBox = 5,
    RadioButton = 6,
};

class Control : public QObject {
    Q_OBJECT
public:
    ~Control() override;

    ControlType type() const { return type_; }
    int id() const { return id_; }
    void setId(int id);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // A separator is drawn before the control.
    bool beginGroup() const { return beginGroup_; }
    void setBeginGroup(bool on);
    // On the tab row only: the control stands at the right end.
    bool rightAligned() const { return rightAligned_; }
    void setRightAligned(bool on);
    // Shown as its caption only, without an image.
    bool captionOnly() const { return captionOnly_; }
    void setCaptionOnly(bool on);
    // Free texts the program reads back (a marker, a value carried by an item).
    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    QString parameter() const { return parameter_; }
    void setParameter(const QString& parameter) { parameter_ = parameter; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool visible() const { return visible_; }
    void setVisible(bool on);
    // The tick of a check box, the dot of a radio button, the pressed look of a button.
    bool checked() const { return checked_; }
    void setChecked(bool on);
    // The image shown: the one loaded under this id (the command id unless changed).
    int imageId() const { return imageId_; }
    void setImageId(int id);

    // Items of a popup or split button, in order.
    bool hasItems() const;
    Control* addItem(ControlType type, int id, const QString& caption);
    const QList<Control*>& items() const { return items_; }
    void clearItems();
    // The items open on a page beside the menu instead of below the control.
    bool sidePage() const { return sidePage_; }
    void setSidePage(bool on) { sidePage_ = on; }

    Control* parentControl() const { return parentControl_; }
    Group* group() const { return group_; }
    Ribbon* ribbon() const { return ribbon_; }

    // True when the user can choose it: it and every popup that holds it are enabled.
    bool isExecutable() const;
    // The user's choice. A popup only opens (popupOpening); any other executable control
    // raises the ribbon's commandExecuted. False when nothing was raised.
    bool execute();

    // The action the widget shows for this control (kept in step with the properties).
    QAction* action() const { return action_; }

signals:
    void changed();
    void itemsChanged();

private:
    friend class Ribbon;
    friend class Group;
    friend class SystemMenu;
    friend class RibbonWidgets;
    Control(Ribbon* ribbon, ControlType type, int id, const QString& caption, QObject* parent);
    void syncAction();
    void onTriggered();

    Ribbon* ribbon_;
    ControlType type_;
    int id_;
    QString caption_;
    bool beginGroup_ = false;
    bool rightAligned_ = false;
    bool captionOnly_ = false;
    QString tag_, parameter_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    int imageId_;
    bool sidePage_ = false;
    QList<Control*> items_;
    Control* parentControl_ = nullptr;
    Group* group_ = nullptr;
    QAction* action_;
    std::unique_ptr<QMenu> menu_;  // for popups and split buttons, made by the widget
};

class Group : public QObject {
    Q_OBJECT
public:
    QString caption() const { return caption_; }
    int id() const { return id_; }
    Tab* tab() const { return tab_; }

    Control* addControl(ControlType type, int id, const QString& caption);
    const QList<Control*>& controls() const { return controls_; }
    // The first control placed directly in the group with this id.
    Control* control(int id) const;

    // The small button beside the group's caption; choosing it raises groupOptionChosen.
    bool optionButton() const { return optionButton_; }
    void setOptionButton(bool on);
    // As the user would; false when the group shows no option button.
    bool chooseOption();

private:
    friend class Tab;
    Group(Tab* tab, const QString& caption, int id);
    Tab* tab_;
    QString caption_;
    int id_;
    bool optionButton_ = false;
    QList<Control*> controls_;
};

class Tab : public QObject {
    Q_OBJECT
public:
    QString caption() const { return caption_; }
    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    Ribbon* ribbon() const { return ribbon_; }

    Group* addGroup(const QString& caption, int id);
    const QList<Group*>& groups() const { return groups_; }
    // The first group with this id.
    Group* group(int id) const;

private:
    friend class Ribbon;
    Tab(Ribbon* ribbon, const QString& caption);
    Ribbon* ribbon_;
    QString caption_;
    int id_ = 0;
    QList<Group*> groups_;
};

// The system button and the menu it opens: controls in a list, a recent-file list, and
// controls at the foot of the menu, apart from the list.
class SystemMenu : public QObject {
    Q_OBJECT
public:
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    int imageId() const { return imageId_; }
    void setImageId(int id);
    bool captionOnly() const { return captionOnly_; }
    void setCaptionOnly(bool on);
    int imageSize() const { return imageSize_; }
    void setImageSize(int pixels);

    Control* addControl(ControlType type, int id, const QString& caption);
    const QList<Control*>& controls() const { return controls_; }
    Control* addFooterControl(ControlType type, int id, const QString& caption);
    const QList<Control*>& footerControls() const { return footer_; }

    void addRecentFile(const QString& path);
    const QStringList& recentFiles() const { return recent_; }
    void clearRecentFiles();

    void clear();  // controls, footer and recent files

private:
    friend class Ribbon;
    explicit SystemMenu(Ribbon* ribbon);
    Ribbon* ribbon_;
    QString caption_;
    int imageId_ = 0;
    bool captionOnly_ = false;
    int imageSize_ = 32;
    QList<Control*> controls_, footer_;
    QStringList recent_;
};

// Images by id. A file that cannot be read leaves no image under the id.
class ImageManager : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool loadImage(const QString& path, int id);
    QIcon icon(int id) const { return icons_.value(id); }
    bool contains(int id) const { return icons_.contains(id); }
    int count() const { return icons_.size(); }
    void clear();

signals:
    void imagesChanged();

private:
    QHash<int, QIcon> icons_;
};

class Ribbon : public QWidget {
    Q_OBJECT
public:
    explicit Ribbon(QWidget* parent = nullptr);
    ~Ribbon() override;

    SystemMenu& systemMenu() { return *systemMenu_; }
    const SystemMenu& systemMenu() const { return *systemMenu_; }
    ImageManager& images() { return *images_; }

    // Controls of the tab row (the popups at its right end).
    Control* addTabRowControl(ControlType type, int id, const QString& caption);
    const QList<Control*>& tabRowControls() const { return tabRow_; }
    void clearTabRowControls();

    // Inserts a tab at the position (clamped to the tabs there are).
    Tab* insertTab(int position, const QString& caption, int id = 0);
    const QList<Tab*>& tabs() const { return tabs_; }
    Tab* tab(int id) const;  // the first tab with this id
    void removeAllTabs();
    int currentTab() const;
    void setCurrentTab(int position);

    // Every control of the ribbon in order: system menu, its footer, tab row, tabs; each
    // followed by its items.
    QList<Control*> allControls() const;
    // The first control of this type and id, searched through the whole tree; with
    // visibleOnly, hidden controls (and what they hold) are passed over.
    Control* findControl(ControlType type, int id, bool visibleOnly = true) const;
    // The first executable control with this id, chosen as the user would. False when
    // there is none (unknown or disabled).
    bool execute(int id);

    // Font height in pixels; 0 for the platform's own.
    void setFontHeight(int pixels);
    int fontHeight() const { return fontHeight_; }
    // The visual style id last applied (the program's style table gives it meaning).
    void setVisualStyle(int id) { visualStyle_ = id; }
    int visualStyle() const { return visualStyle_; }

    // Asks the program to build the ribbon again (rebuildRequested); the ribbon itself asks
    // when the desktop's theme changes under it.
    void requestRebuild();

    // The widgets that show the tree (made on demand), for the window and its tests.
    QToolButton* systemButton();
    QToolButton* buttonFor(const Control* control);
    QMenu* menuFor(const Control* control);
    QMenu* systemMenuWidget();

signals:
    // A control was chosen; id is its command id.
    void commandExecuted(int id, corv::ribbon::Control* control);
    // A popup is about to open: the handler may change its items.
    void popupOpening(corv::ribbon::Control* popup);
    // An entry of the recent-file list was chosen.
    void recentFileChosen(const QString& path);
    // The option button of a group was chosen.
    void groupOptionChosen(corv::ribbon::Group* group);
    // The ribbon must be built again (the program answers by rebuilding its tree).
    void rebuildRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class Control;
    friend class Group;
    friend class Tab;
    friend class SystemMenu;
    friend class RibbonWidgets;
    void structureChanged();
    void ensureWidgets();
    void discardWidgets();
    void raiseExecuted(Control* control);
    void raisePopupOpening(Control* popup);

    SystemMenu* systemMenu_;
    ImageManager* images_;
    QList<Control*> tabRow_;
    QList<Tab*> tabs_;
    int fontHeight_ = 0;
    int visualStyle_ = 0;
    int currentTab_ = 0;
    bool dirty_ = true;
    bool rebuildQueued_ = false;
    std::unique_ptr<RibbonWidgets> widgets_;
};

}  // namespace corv::ribbon
