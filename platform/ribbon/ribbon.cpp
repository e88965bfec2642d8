#include "platform/ribbon/ribbon.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPixmap>

#include "platform/ribbon/ribbon_p.h"

namespace corv::ribbon {

// --- Control ---

Control::Control(Ribbon* ribbon, ControlType type, int id, const QString& caption, QObject* parent)
    : QObject(parent), ribbon_(ribbon), type_(type), id_(id), caption_(caption), imageId_(id),
      action_(new QAction(this)) {
    connect(action_, &QAction::triggered, this, &Control::onTriggered);
    syncAction();
}

Control::~Control() {
    // The menu goes before the action that points at it.
    if (menu_) action_->setMenu(static_cast<QMenu*>(nullptr));
}

void Control::setId(int id) {
    if (imageId_ == id_) imageId_ = id;
    id_ = id;
    syncAction();
}

void Control::setCaption(const QString& caption) {
    caption_ = caption;
    syncAction();
}

void Control::setBeginGroup(bool on) {
    if (beginGroup_ == on) return;
    beginGroup_ = on;
    if (parentControl_) emit parentControl_->itemsChanged();
    else ribbon_->structureChanged();
}

void Control::setRightAligned(bool on) {
    if (rightAligned_ == on) return;
    rightAligned_ = on;
    ribbon_->structureChanged();
}

void Control::setCaptionOnly(bool on) {
    captionOnly_ = on;
    syncAction();
}

void Control::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    syncAction();
}

void Control::setVisible(bool on) {
    if (visible_ == on) return;
    visible_ = on;
    syncAction();
}

void Control::setChecked(bool on) {
    if (checked_ == on) return;
    checked_ = on;
    syncAction();
}

void Control::setImageId(int id) {
    imageId_ = id;
    syncAction();
}

bool Control::hasItems() const {
    return type_ == ControlType::Popup || type_ == ControlType::ButtonPopup ||
           type_ == ControlType::SplitButton || !items_.isEmpty();
}

Control* Control::addItem(ControlType type, int id, const QString& caption) {
    auto* c = new Control(ribbon_, type, id, caption, this);
    c->parentControl_ = this;
    c->group_ = group_;
    items_.append(c);
    emit itemsChanged();
    return c;
}

void Control::clearItems() {
    const QList<Control*> old = std::exchange(items_, {});
    for (Control* c : old) delete c;
    emit itemsChanged();
}

bool Control::isExecutable() const {
    for (const Control* c = this; c; c = c->parentControl_)
        if (!c->enabled_ || !c->visible_) return false;
    return true;
}

bool Control::execute() {
    if (!isExecutable()) return false;
    if (type_ == ControlType::Popup || type_ == ControlType::ButtonPopup) {
        ribbon_->raisePopupOpening(this);
        return false;
    }
    ribbon_->raiseExecuted(this);
    return true;
}

void Control::syncAction() {
    action_->setText(caption_);
    action_->setEnabled(enabled_);
    action_->setVisible(visible_);
    const bool checkable = type_ == ControlType::CheckBox || type_ == ControlType::RadioButton || checked_;
    action_->setCheckable(checkable);
    action_->setChecked(checked_);
    action_->setIcon(captionOnly_ ? QIcon() : ribbon_->images().icon(imageId_));
    emit changed();
}

void Control::onTriggered() {
    // The mark is the program's to set: a click does not toggle it.
    if (action_->isCheckable() && action_->isChecked() != checked_) action_->setChecked(checked_);
    execute();
}

// --- Group, Tab ---

Group::Group(Tab* tab, const QString& caption, int id) : QObject(tab), tab_(tab), caption_(caption), id_(id) {}

Control* Group::addControl(ControlType type, int id, const QString& caption) {
    auto* c = new Control(tab_->ribbon(), type, id, caption, this);
    c->group_ = this;
    controls_.append(c);
    tab_->ribbon()->structureChanged();
    return c;
}

Control* Group::control(int id) const {
    for (Control* c : controls_)
        if (c->id() == id) return c;
    return nullptr;
}

void Group::setOptionButton(bool on) {
    if (optionButton_ == on) return;
    optionButton_ = on;
    tab_->ribbon()->structureChanged();
}

bool Group::chooseOption() {
    if (!optionButton_) return false;
    emit tab_->ribbon()->groupOptionChosen(this);
    return true;
}

Tab::Tab(Ribbon* ribbon, const QString& caption) : QObject(ribbon), ribbon_(ribbon), caption_(caption) {}

Group* Tab::addGroup(const QString& caption, int id) {
    auto* g = new Group(this, caption, id);
    groups_.append(g);
    ribbon_->structureChanged();
    return g;
}

Group* Tab::group(int id) const {
    for (Group* g : groups_)
        if (g->id() == id) return g;
    return nullptr;
}

// --- SystemMenu ---

SystemMenu::SystemMenu(Ribbon* ribbon) : QObject(ribbon), ribbon_(ribbon) {}

void SystemMenu::setCaption(const QString& caption) {
    caption_ = caption;
    ribbon_->structureChanged();
}

void SystemMenu::setImageId(int id) {
    imageId_ = id;
    ribbon_->structureChanged();
}

void SystemMenu::setCaptionOnly(bool on) {
    captionOnly_ = on;
    ribbon_->structureChanged();
}

void SystemMenu::setImageSize(int pixels) {
    imageSize_ = pixels;
    ribbon_->structureChanged();
}

Control* SystemMenu::addControl(ControlType type, int id, const QString& caption) {
    auto* c = new Control(ribbon_, type, id, caption, this);
    controls_.append(c);
    ribbon_->structureChanged();
    return c;
}

Control* SystemMenu::addFooterControl(ControlType type, int id, const QString& caption) {
    auto* c = new Control(ribbon_, type, id, caption, this);
    footer_.append(c);
    ribbon_->structureChanged();
    return c;
}

void SystemMenu::addRecentFile(const QString& path) {
    recent_.append(path);
    ribbon_->structureChanged();
}

void SystemMenu::clearRecentFiles() {
    recent_.clear();
    ribbon_->structureChanged();
}

void SystemMenu::clear() {
    ribbon_->discardWidgets();
    for (Control* c : std::exchange(controls_, {})) delete c;
    for (Control* c : std::exchange(footer_, {})) delete c;
    recent_.clear();
    ribbon_->structureChanged();
}

// --- ImageManager ---

bool ImageManager::loadImage(const QString& path, int id) {
    const QPixmap pm(path);
    if (pm.isNull()) {
        icons_.remove(id);
        emit imagesChanged();
        return false;
    }
    icons_.insert(id, QIcon(pm));
    emit imagesChanged();
    return true;
}

void ImageManager::clear() {
    icons_.clear();
    emit imagesChanged();
}

// --- Ribbon ---

namespace {

void collect(Control* c, QList<Control*>& out) {
    out.append(c);
    for (Control* i : c->items()) collect(i, out);
}

Control* findIn(Control* c, ControlType type, int id, bool visibleOnly) {
    if (visibleOnly && !c->visible()) return nullptr;
    if (c->type() == type && c->id() == id) return c;
    for (Control* i : c->items())
        if (Control* r = findIn(i, type, id, visibleOnly)) return r;
    return nullptr;
}

}  // namespace

Ribbon::Ribbon(QWidget* parent)
    : QWidget(parent), systemMenu_(new SystemMenu(this)), images_(new ImageManager(this)) {
    setObjectName(QStringLiteral("CommandBars"));
    connect(images_, &ImageManager::imagesChanged, this, [this] {
        for (Control* c : allControls()) c->syncAction();
        if (widgets_) widgets_->refreshSystemButton();
    });
}

Ribbon::~Ribbon() {
    // The widgets point at the controls: they go first.
    widgets_.reset();
}

Control* Ribbon::addTabRowControl(ControlType type, int id, const QString& caption) {
    auto* c = new Control(this, type, id, caption, this);
    tabRow_.append(c);
    structureChanged();
    return c;
}

void Ribbon::clearTabRowControls() {
    discardWidgets();
    for (Control* c : std::exchange(tabRow_, {})) delete c;
    structureChanged();
}

Tab* Ribbon::insertTab(int position, const QString& caption, int id) {
    auto* t = new Tab(this, caption);
    t->setId(id);
    tabs_.insert(qBound(0, position, int(tabs_.size())), t);
    structureChanged();
    return t;
}

Tab* Ribbon::tab(int id) const {
    for (Tab* t : tabs_)
        if (t->id() == id) return t;
    return nullptr;
}

void Ribbon::removeAllTabs() {
    discardWidgets();
    for (Tab* t : std::exchange(tabs_, {})) delete t;
    currentTab_ = 0;
    structureChanged();
}

int Ribbon::currentTab() const { return currentTab_; }

void Ribbon::setCurrentTab(int position) {
    if (position < 0 || position >= tabs_.size()) return;
    currentTab_ = position;
    if (widgets_ && !dirty_) widgets_->showTab(position);
}

QList<Control*> Ribbon::allControls() const {
    QList<Control*> out;
    for (Control* c : systemMenu_->controls()) collect(c, out);
    for (Control* c : systemMenu_->footerControls()) collect(c, out);
    for (Control* c : tabRow_) collect(c, out);
    for (Tab* t : tabs_)
        for (Group* g : t->groups())
            for (Control* c : g->controls()) collect(c, out);
    return out;
}

Control* Ribbon::findControl(ControlType type, int id, bool visibleOnly) const {
    QList<Control*> roots = systemMenu_->controls();
    roots += systemMenu_->footerControls();
    roots += tabRow_;
    for (Tab* t : tabs_)
        for (Group* g : t->groups()) roots += g->controls();
    for (Control* c : roots)
        if (Control* r = findIn(c, type, id, visibleOnly)) return r;
    return nullptr;
}

bool Ribbon::execute(int id) {
    for (Control* c : allControls()) {
        if (c->id() != id || !c->isExecutable()) continue;
        if (c->type() == ControlType::Popup || c->type() == ControlType::ButtonPopup) continue;
        return c->execute();
    }
    return false;
}

void Ribbon::setFontHeight(int pixels) {
    fontHeight_ = pixels;
    if (widgets_) widgets_->applyFont();
}

void Ribbon::raiseExecuted(Control* control) {
    // The handler may rebuild the ribbon and delete the control: keep the id apart.
    const int id = control->id();
    emit commandExecuted(id, control);
}

void Ribbon::raisePopupOpening(Control* popup) { emit popupOpening(popup); }

void Ribbon::requestRebuild() { emit rebuildRequested(); }

void Ribbon::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A style sheet the program sets raises StyleChange, not this: no loop through it.
    if (event->type() == QEvent::ThemeChange) requestRebuild();
}

}  // namespace corv::ribbon
