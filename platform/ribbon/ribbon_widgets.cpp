#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ribbon/ribbon.h"
#include "platform/ribbon/ribbon_p.h"

namespace corv::ribbon {

namespace {

bool opensItems(const Control* c) {
    return c->type() == ControlType::Popup || c->type() == ControlType::ButtonPopup;
}

QFrame* separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QFont ribbonFont(int pixels) {
    QFont f = QApplication::font();
    if (pixels > 0) f.setPixelSize(pixels);
    return f;
}

}  // namespace

// --- Ribbon's side of the widgets ---

void Ribbon::structureChanged() {
    dirty_ = true;
    if (!widgets_ || !isVisible() || rebuildQueued_) return;
    rebuildQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            rebuildQueued_ = false;
            ensureWidgets();
        },
        Qt::QueuedConnection);
}

void Ribbon::ensureWidgets() {
    if (!widgets_) widgets_ = std::make_unique<RibbonWidgets>(this);
    if (!dirty_) return;
    dirty_ = false;
    widgets_->rebuild();
}

void Ribbon::discardWidgets() {
    if (widgets_) widgets_->discard();
    dirty_ = true;
}

void Ribbon::showEvent(QShowEvent* event) {
    ensureWidgets();
    QWidget::showEvent(event);
}

QToolButton* Ribbon::systemButton() {
    ensureWidgets();
    return widgets_->systemButton;
}

QToolButton* Ribbon::buttonFor(const Control* control) {
    ensureWidgets();
    return widgets_->buttons.value(control);
}

QMenu* Ribbon::menuFor(const Control* control) {
    if (!control || !control->hasItems()) return nullptr;
    return RibbonWidgets::ensureMenu(const_cast<Control*>(control));
}

QMenu* Ribbon::systemMenuWidget() {
    ensureWidgets();
    return widgets_->systemMenu;
}

// --- RibbonWidgets ---

RibbonWidgets::RibbonWidgets(Ribbon* ribbon) : ribbon_(ribbon) {
    auto* layout = new QVBoxLayout(ribbon);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

RibbonWidgets::~RibbonWidgets() { discard(); }

void RibbonWidgets::discard() {
    buttons.clear();
    systemButton = nullptr;
    systemMenu = nullptr;
    tabBar_ = nullptr;
    stack_ = nullptr;
    delete content_;
    content_ = nullptr;
}

QMenu* RibbonWidgets::ensureMenu(Control* c) {
    if (!c->menu_) {
        c->menu_ = std::make_unique<QMenu>();
        QMenu* m = c->menu_.get();
        m->setAttribute(Qt::WA_WindowPropagation);
        m->setFont(ribbonFont(c->ribbon()->fontHeight()));
        c->action_->setMenu(m);
        QObject::connect(m, &QMenu::aboutToShow, c, [c] { c->ribbon()->raisePopupOpening(c); });
        QObject::connect(c, &Control::itemsChanged, m, [c] { fillMenu(c); });
        fillMenu(c);
    }
    return c->menu_.get();
}

void RibbonWidgets::fillMenu(Control* c) {
    QMenu* m = c->menu_.get();
    m->clear();  // the items' actions belong to the items and stay
    m->setTitle(c->caption());
    for (Control* item : c->items()) {
        if (item->beginGroup() && !m->isEmpty()) m->addSeparator();
        if (item->hasItems()) ensureMenu(item);
        m->addAction(item->action_);
    }
}

QToolButton* RibbonWidgets::makeButton(Control* c, QWidget* parent, bool large) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("cmd%1").arg(c->id()));
    if (c->hasItems()) ensureMenu(c);
    b->setDefaultAction(c->action_);
    if (opensItems(c)) b->setPopupMode(QToolButton::InstantPopup);
    else if (c->type() == ControlType::SplitButton) b->setPopupMode(QToolButton::MenuButtonPopup);
    b->setAutoRaise(true);
    b->setIconSize(large ? QSize(32, 32) : QSize(16, 16));
    b->setToolButtonStyle(c->captionOnly() ? Qt::ToolButtonTextOnly
                          : large          ? Qt::ToolButtonTextUnderIcon
                                           : Qt::ToolButtonTextBesideIcon);
    b->setVisible(c->visible());
    QObject::connect(c, &Control::changed, b, [b, c] { b->setVisible(c->visible()); });
    buttons.insert(c, b);
    return b;
}

void RibbonWidgets::fillSystemMenu() {
    const SystemMenu& sm = ribbon_->systemMenu();
    QMenu* m = systemMenu;
    m->clear();
    for (Control* c : sm.controls()) {
        if (c->beginGroup() && !m->isEmpty()) m->addSeparator();
        if (c->hasItems()) ensureMenu(c);
        m->addAction(c->action_);
    }
    if (!sm.recentFiles().isEmpty()) {
        m->addSeparator();
        for (const QString& path : sm.recentFiles()) {
            QAction* a = m->addAction(path);
            a->setObjectName(QStringLiteral("archivoReciente"));
            QObject::connect(a, &QAction::triggered, ribbon_, [r = ribbon_, path] { emit r->recentFileChosen(path); });
        }
    }
    if (!sm.footerControls().isEmpty()) {
        m->addSeparator();
        for (Control* c : sm.footerControls()) m->addAction(c->action_);
    }
}

void RibbonWidgets::refreshSystemButton() {
    if (!systemButton) return;
    const SystemMenu& sm = ribbon_->systemMenu();
    systemButton->setText(sm.caption());
    systemButton->setIcon(sm.captionOnly() ? QIcon() : ribbon_->images().icon(sm.imageId()));
    systemButton->setToolButtonStyle(sm.captionOnly() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
}

void RibbonWidgets::rebuild() {
    discard();
    content_ = new QWidget(ribbon_);
    content_->setObjectName(QStringLiteral("cintaContenido"));
    ribbon_->layout()->addWidget(content_);
    auto* outer = new QVBoxLayout(content_);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(2);

    // The tab row: system button, tabs, then the controls of the row.
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    outer->addLayout(row);
    systemButton = new QToolButton(content_);
    systemButton->setObjectName(QStringLiteral("botonSistema"));
    systemButton->setPopupMode(QToolButton::InstantPopup);
    systemButton->setIconSize(QSize(16, 16));
    systemMenu = new QMenu(content_);
    systemMenu->setObjectName(QStringLiteral("menuSistema"));
    systemMenu->setAttribute(Qt::WA_WindowPropagation);
    const int imageSize = ribbon_->systemMenu().imageSize();
    systemMenu->setStyleSheet(QStringLiteral("QMenu { icon-size: %1px; }").arg(imageSize));
    systemButton->setMenu(systemMenu);
    fillSystemMenu();
    refreshSystemButton();
    row->addWidget(systemButton);

    tabBar_ = new QTabBar(content_);
    tabBar_->setObjectName(QStringLiteral("pestanas"));
    tabBar_->setDrawBase(false);
    row->addWidget(tabBar_);
    QList<Control*> right;
    for (Control* c : ribbon_->tabRowControls()) {
        if (c->rightAligned()) right.append(c);
        else row->addWidget(makeButton(c, content_, false));
    }
    row->addStretch(1);
    for (Control* c : right) row->addWidget(makeButton(c, content_, false));

    // One page of groups per tab.
    stack_ = new QStackedWidget(content_);
    outer->addWidget(stack_);
    for (Tab* t : ribbon_->tabs()) {
        tabBar_->addTab(t->caption());
        auto* page = new QWidget(stack_);
        auto* groups = new QHBoxLayout(page);
        groups->setContentsMargins(2, 2, 2, 2);
        groups->setSpacing(4);
        bool first = true;
        for (Group* g : t->groups()) {
            if (!first) groups->addWidget(separator(page));
            first = false;
            auto* frame = new QFrame(page);
            frame->setObjectName(QStringLiteral("grupo%1").arg(g->id()));
            auto* v = new QVBoxLayout(frame);
            v->setContentsMargins(2, 2, 2, 0);
            v->setSpacing(1);
            auto* controls = new QHBoxLayout;
            controls->setSpacing(2);
            for (Control* c : g->controls()) {
                if (c->beginGroup() && controls->count() > 0) controls->addWidget(separator(frame));
                controls->addWidget(makeButton(c, frame, true));
            }
            v->addLayout(controls);
            auto* pie = new QHBoxLayout;
            pie->setSpacing(0);
            auto* caption = new QLabel(g->caption(), frame);
            caption->setObjectName(QStringLiteral("titulo%1").arg(g->id()));
            caption->setAlignment(Qt::AlignHCenter);
            caption->setEnabled(false);  // drawn in the muted colour of captions
            pie->addWidget(caption, 1);
            if (g->optionButton()) {
                auto* opcion = new QToolButton(frame);
                opcion->setObjectName(QStringLiteral("opcion%1").arg(g->id()));
                opcion->setAutoRaise(true);
                opcion->setText(QStringLiteral("\u2198"));
                opcion->setFixedSize(14, 14);
                QObject::connect(opcion, &QToolButton::clicked, g, [g] { g->chooseOption(); });
                pie->addWidget(opcion);
            }
            v->addLayout(pie);
            groups->addWidget(frame);
        }
        groups->addStretch(1);
        stack_->addWidget(page);
    }
    QObject::connect(tabBar_, &QTabBar::currentChanged, stack_, [this](int i) {
        if (i < 0) return;
        stack_->setCurrentIndex(i);
        ribbon_->currentTab_ = i;
    });
    if (!ribbon_->tabs().isEmpty()) showTab(qBound(0, ribbon_->currentTab_, int(ribbon_->tabs().size()) - 1));
    stack_->setVisible(!ribbon_->tabs().isEmpty());
    applyFont();
    content_->show();
}

void RibbonWidgets::showTab(int position) {
    if (!tabBar_ || position < 0 || position >= tabBar_->count()) return;
    tabBar_->setCurrentIndex(position);
    stack_->setCurrentIndex(position);
}

void RibbonWidgets::applyFont() {
    const QFont f = ribbonFont(ribbon_->fontHeight());
    ribbon_->setFont(f);
    if (systemMenu) systemMenu->setFont(f);
    for (Control* c : ribbon_->allControls())
        if (c->menu_) c->menu_->setFont(f);
}

}  // namespace corv::ribbon
