/*
 * Turns a window's description into live controls on a Form. build checks the description first,
 * then settles the fonts and the scale, and only then makes the controls, each through the
 * function for its kind and all sharing one Context. Labels and pictures become drawn controls
 * owned by the form, while the other kinds become widgets on its client area. Names, menu, size
 * and tab order follow once every control exists, and the form's create handler runs last.
 */
#include "screens/Builder.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>

#include "assets/EmbeddedFiles.h"
#include "screens/Accessibility.h"
#include "screens/ClientArea.h"
#include "screens/EditField.h"
#include "screens/GlyphButton.h"
#include "screens/Label.h"
#include "screens/Look.h"
#include "screens/MemoBox.h"
#include "screens/Picture.h"
#include "screens/PictureSizes.h"
#include "screens/PushButton.h"
#include "screens/Scaler.h"
#include "screens/Validation.h"
#include "screens/forms/ControlWords.h"
#include "screens/forms/PictureWords.h"

namespace rebus::screens {

namespace {

QString text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// What the build functions share for one window. The description, form and options are references
// and must outlive it; the font and the scaler are copies, so both must be settled before a
// Context is made.
struct Context {
    const ScreenDescription& screen;
    Form& form;
    Font windowFont;
    Color windowColor;
    Scaler scaler;
    const BuildOptions& options;

    // A file source in the options replaces the embedded files for every name, with no falling
    // back from one to the other.
    std::span<const std::uint8_t> file(std::string_view name) const {
        return options.files ? options.files(name) : assets::embeddedFile(name);
    }
    // The program's own files stay in its data for the run; a test's are copied.
    assets::ByteStorage storage() const {
        return options.files ? assets::ByteStorage::Copy : assets::ByteStorage::CarriedInProgram;
    }

    // Gives names such as Form2.Image1, which tell the same control name apart in different
    // windows.
    std::string holder(const ControlDescription& c) const {
        return std::string(screen.name) + "." + std::string(c.name);
    }

    Font fontOf(const ControlDescription& c) const {
        // A control that follows its parent's font takes the window's, even if it describes one of
        // its own. The window's font is already scaled and must not go through the scaler again.
        if (!c.font || c.parentFont.value_or(false)) return windowFont;
        Font own = settle(*c.font);
        own.height = scaler.controlFontHeight(own.height);
        return own;
    }

    QRect placeOf(const ControlDescription& c) const {
        // A coordinate or size the description leaves out counts as 0.
        const Scaler::Rect r = scaler.control({c.left.value_or(0), c.top.value_or(0), c.width.value_or(0),
                                               c.height.value_or(0)});
        return QRect(r.left, r.top, r.width, r.height);
    }

    std::function<void()> handler(std::optional<std::string_view> name) const {
        // An absent name gives an empty function, which the callers that connect a signal test for
        // first.
        if (!name) return {};
        return form.handler(*name);
    }
};

// Sets the same colours for active and inactive windows, so a control does not change its look
// when its window loses the focus.
void setColors(QWidget* w, QColor text, QColor base) {
    QPalette p = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Base, base);
    }
    // Disabled: the background stays, the text greys.
    p.setColor(QPalette::Disabled, QPalette::Base, base);
    p.setColor(QPalette::Disabled, QPalette::Text, toQColor(Color::clGrayText));
    w->setPalette(p);
}

// Visibility and enabling default to true. Callers that derive something from the font, as
// buildEdit does with its height, must do so after this.
void applyCommon(QWidget* w, const ControlDescription& c, const Context& ctx) {
    w->setGeometry(ctx.placeOf(c));
    w->setFont(toQFont(ctx.fontOf(c)));
    w->setVisible(c.visible.value_or(true));
    w->setEnabled(c.enabled.value_or(true));
}

// A screen reader says a button's caption without the spaces that pad it.
void nameByCaption(QAbstractButton* button) {
    if (button->text().trimmed() != button->text()) button->setAccessibleName(button->text().trimmed());
}

// Names for the window and for the controls whose captions do not say it.
void nameForScreenReaders(const ScreenDescription& d, Form& form) {
    // Windows without words of their own keep the toolkit's default name.
    if (const std::string_view name = windowWords(d.name); !name.empty()) form.setAccessibleName(text(name));
    for (const ControlWords& words : controlWords()) {
        if (words.window != d.name) continue;
        QWidget* control = form.windowed(words.control);
        // The table may name a control that this window has not built as a widget; such an entry
        // is passed over.
        if (!control) continue;
        control->setAccessibleName(text(words.name));
        if (auto* field = dynamic_cast<EditField*>(control); field && !words.labelledBy.empty())
            field->setLabel(form.drawn(words.labelledBy));
    }
}

void buildLabel(const ControlDescription& c, Context& ctx) {
    const Font font = ctx.fontOf(c);
    // As with fonts, following the parent wins over a colour of its own: the label's box then
    // takes the window's colour.
    const Color box = c.color && !c.parentColor.value_or(false) ? *c.color : ctx.windowColor;
    auto label = std::make_unique<Label>(std::string(c.name), toQFont(font), toQColor(font.color), toQColor(box));
    label->setRect(ctx.placeOf(c));
    label->setCaption(text(c.caption.value_or("")));
    label->setVisible(c.visible.value_or(true));
    label->setEnabled(c.enabled.value_or(true));
    ctx.form.addDrawn(std::move(label));
}

void buildImage(const ControlDescription& c, Context& ctx) {
    // Stays null for an image without a picture, which is still built, so that it keeps its place,
    // its click handler and its name in the form.
    std::unique_ptr<assets::PictureAsset> asset;
    std::span<const std::uint8_t> larger;
    if (c.picture) {
        asset = std::make_unique<assets::PictureAsset>(assets::PictureAsset::jpeg(
            ctx.holder(c), c.picture->role, ctx.file(c.picture->file), ctx.storage()));
        larger = ctx.file(largerFileName(c.picture->file));
    }
    // A holder that stands left of or above the client area shows its
    // picture from there on: where a larger part of it starts.
    const QPoint shownFrom(std::max(0, -c.left.value_or(0)), std::max(0, -c.top.value_or(0)));
    // A Left of -12 makes the start 12 pixels into the picture, and a Left of 12 makes it 0. These
    // are design pixels, before any scaling.
    auto picture = std::make_unique<Picture>(std::string(c.name),
                                             PictureSizes(std::move(asset), larger, ctx.storage(), shownFrom));
    picture->setRect(ctx.placeOf(c));
    picture->setLayoutScale(ctx.scaler.layoutScale());
    picture->setVisible(c.visible.value_or(true));
    picture->setEnabled(c.enabled.value_or(true));
    picture->setOnClick(ctx.handler(c.onClick));
    // Most of what a picture tells a screen reader comes from this table; a drawn control whose
    // spoken name is empty is left out of the reading order.
    if (const PictureWords* words = pictureWords(ctx.screen.name, c.name))
        picture->setWords(text(words->name), text(words->description));
    ctx.form.addDrawn(std::move(picture));
}

QWidget* buildBitBtn(const ControlDescription& c, Context& ctx) {
    std::unique_ptr<assets::PictureAsset> glyph;
    std::span<const std::uint8_t> larger;
    if (c.glyph) {
        glyph = std::make_unique<assets::PictureAsset>(
            assets::PictureAsset::glyph(ctx.holder(c), c.glyph->role, ctx.file(c.glyph->file), ctx.storage()));
        larger = ctx.file(largerFileName(c.glyph->file));
    }
    // Made with the client area as its parent, which then owns it, so there is no smart pointer
    // here as there is for drawn controls.
    auto* button = new GlyphButton(text(c.caption.value_or("")),
                                   PictureSizes(std::move(glyph), larger, ctx.storage()), ctx.form.clientArea());
    button->setLayoutScale(ctx.scaler.layoutScale());
    applyCommon(button, c, ctx);
    nameByCaption(button);
    // The caption takes the font's colour, but the face stays the system's button colour.
    setColors(button, toQColor(ctx.fontOf(c).color), toQColor(Color::clBtnFace));
    // The button is also the connection's context, so the handler is cut off when the button goes.
    if (auto h = ctx.handler(c.onClick)) QObject::connect(button, &QAbstractButton::clicked, button, h);
    return button;
}

QWidget* buildButton(const ControlDescription& c, Context& ctx) {
    auto* button = new PushButton(text(c.caption.value_or("")), ctx.form.clientArea());
    applyCommon(button, c, ctx);  // the caption keeps the button-text colour
    nameByCaption(button);
    if (auto h = ctx.handler(c.onClick)) QObject::connect(button, &QAbstractButton::clicked, button, h);
    return button;
}

QWidget* buildEdit(const ControlDescription& c, Context& ctx) {
    auto* edit = new EditField(ctx.form.clientArea());
    applyCommon(edit, c, ctx);
    setColors(edit, toQColor(ctx.fontOf(c).color), toQColor(c.color.value_or(Color::clWindow)));
    // The described height gives way to the one the font needs; only the width is kept. The font
    // was set by applyCommon, so this has to come after it.
    edit->resize(edit->width(), EditField::heightFor(edit->font()));
    // The program never sets this text, so every change is the user's.
    if (auto h = ctx.handler(c.onChange)) QObject::connect(edit, &QLineEdit::textChanged, edit, h);
    return edit;
}

QWidget* buildMemo(const ControlDescription& c, Context& ctx) {
    auto* memo = new MemoBox(c.readOnly.value_or(false), ctx.form.clientArea());
    applyCommon(memo, c, ctx);
    setColors(memo, toQColor(ctx.fontOf(c).color), toQColor(c.color.value_or(Color::clWindow)));
    QStringList lines;
    // A memo without described lines gets an empty list.
    for (std::string_view line : c.lines.value_or(std::vector<std::string_view>{})) lines << text(line);
    memo->setLines(lines);
    return memo;
}

// Calls itself for nested items, with the submenu as the parent of the next level, and adds the
// items in the order described.
void addMenuItems(const std::vector<ControlDescription>& items, QWidget* menu, Context& ctx) {
    for (const ControlDescription& item : items) {
        const QString caption = text(item.caption.value_or(""));
        QAction* action = nullptr;
        // An item with children opens a submenu, and its own onClick is not connected.
        if (!item.children.empty()) {
            auto* sub = new QMenu(caption, menu);
            sub->setFont(menuFont(ctx.options.screenDpi, ctx.options.layoutPercent));
            action = sub->menuAction();
            addMenuItems(item.children, sub, ctx);
        } else {
            action = new QAction(caption, menu);
            if (auto h = ctx.handler(item.onClick)) QObject::connect(action, &QAction::triggered, action, h);
        }
        menu->addAction(action);
        // Submenus are registered by name as well as plain items, so the form can reach either.
        ctx.form.addMenuItem(std::string(item.name), action);
    }
}

// Gives only the frame. A single border is kept from resizing later in build, when the size is
// known.
Qt::WindowFlags flagsFor(BorderStyle style) {
    switch (style) {
    case BorderStyle::bsNone: return Qt::Window | Qt::FramelessWindowHint;
    case BorderStyle::bsSingle:
        return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
               Qt::WindowCloseButtonHint;
    case BorderStyle::bsSizeable: break;
    }
    return Qt::Window;
}

}  // namespace

// The form's handlers must be registered before this is called, since the check below asks for
// them by name.
void build(const ScreenDescription& d, Form& form, BuildOptions options) {
    // Comes before any change to the form, so a faulty description throws without leaving a
    // half-built window.
    if (auto fault = findDescriptionFault(d, [&form](std::string_view h) { return form.hasHandler(h); },
                                          form.usedControls()))
        throw BuildError(*fault);
    // Every window is built with its accessible side, on whatever
    // application it is built.
    installAccessibility();

    const BorderStyle border = d.borderStyle.value_or(BorderStyle::bsSizeable);
    form.setWindowFlags(flagsFor(border));
    form.setWindowTitle(text(d.caption.value_or("")));

    // Scale to the screen: the window font first, then the controls by the
    // measured height of "0" against the design's; then all of it by the
    // layout's own factor.
    Scaler scaler(options.screenDpi, d.pixelsPerInch.value_or(0), d.textHeight.value_or(0), options.layoutPercent);
    Font windowFont = settle(d.font.value_or(FontDescription{}));
    // Only a height that the description gives is scaled to the screen here; otherwise the one
    // from settle is kept.
    if (d.font && d.font->height) windowFont.height = scaler.windowFontHeight(windowFont.height);
    // Measured before the layout factor goes into the font, so that the comparison with the
    // design's text height does not take in that factor as well.
    scaler.setMeasuredTextHeight(QFontMetrics(toQFont(windowFont)).height());
    windowFont.height = scaler.layout(windowFont.height);
    form.setFont(toQFont(windowFont));

    // The scaler is copied here, so a later change to it would not reach the controls.
    Context ctx{d, form, windowFont, d.color, scaler, options};
    // Must come before the loop, because the widgets are made on the client area.
    form.setUpClient(toQColor(d.color), border == BorderStyle::bsSizeable);

    struct Windowed {
        const ControlDescription* description;
        QWidget* widget;
        int creation;
    };
    std::vector<Windowed> windowed;
    const ControlDescription* menu = nullptr;
    // Controls are made in the order described, which also settles the order of those with equal
    // or absent tab orders. Labels and pictures leave w null and so take no part in the tab order.
    for (const ControlDescription& c : d.controls) {
        QWidget* w = nullptr;
        switch (c.kind) {
        case ControlKind::Label: buildLabel(c, ctx); break;
        case ControlKind::Image: buildImage(c, ctx); break;
        case ControlKind::BitBtn: w = buildBitBtn(c, ctx); break;
        case ControlKind::Button: w = buildButton(c, ctx); break;
        case ControlKind::Edit: w = buildEdit(c, ctx); break;
        case ControlKind::Memo: w = buildMemo(c, ctx); break;
        // Only the menu that the window names is used, and it is built after the loop. Its items
        // are reached through their parents' children, so a MenuItem met here is passed over.
        case ControlKind::MainMenu:
            if (d.menu == c.name) menu = &c;
            break;
        case ControlKind::MenuItem: break;
        }
        if (w) {
            w->setObjectName(text(c.name));
            form.addWindowed(std::string(c.name), w);
            windowed.push_back({&c, w, int(windowed.size())});
        }
    }

    // Waits for the whole loop, because a field's label may be described after the field itself.
    nameForScreenReaders(d, form);

    if (menu) {
        auto* bar = new QMenuBar(&form);
        // Keeps the bar inside the window, even on a desktop that would show it elsewhere.
        bar->setNativeMenuBar(false);
        // The system's menu font, not the window's.
        bar->setFont(menuFont(options.screenDpi, options.layoutPercent));
        addMenuItems(menu->children, bar, ctx);
        form.setMenuBar(bar);
        // F10 opens the first menu, as on the free desktops (Alt works too).
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &form);
        // The bar is the connection's context, so the pointer caught by the lambda is not used
        // after the bar is gone.
        QObject::connect(f10, &QShortcut::activated, bar, [bar] {
            if (bar->actions().isEmpty()) return;
            QAction* first = bar->actions().first();
            bar->setActiveAction(first);
            // Its first item highlighted, so that Enter chooses it.
            if (QMenu* drop = first->menu(); drop && !drop->actions().isEmpty())
                drop->setActiveAction(drop->actions().first());
        });
    }

    // An outer size wins over a client size. If only one side of it is given, the other takes its
    // default: a Width of 500 alone gives 500 by 240 before scaling.
    if (d.width || d.height)
        form.setOuterSize(QSize(d.width.value_or(320), d.height.value_or(240)), options.layoutPercent);
    else if (d.clientWidth || d.clientHeight)
        form.setClientSize(QSize(scaler.clientExtent(d.clientWidth.value_or(0)),
                                 scaler.clientExtent(d.clientHeight.value_or(0))));
    else
        form.resize(scaler.layout(320), scaler.layout(240));
    // Freezes the size just set, so it has to follow the sizing above.
    if (border == BorderStyle::bsSingle) form.setFixedSize(form.size());
    // The outer top-left corner; never centred, clamped or fitted.
    form.move(scaler.layout(d.left.value_or(0)), scaler.layout(d.top.value_or(0)));

    // Tab order: by TabOrder, those without one after the rest in creation order.
    std::stable_sort(windowed.begin(), windowed.end(), [](const Windowed& a, const Windowed& b) {
        // Tab orders of 2, none and 0 come out as 0, 2, none; the stable sort keeps creation order
        // among equals.
        const int ka = a.description->tabOrder.value_or(INT32_MAX);
        const int kb = b.description->tabOrder.value_or(INT32_MAX);
        return ka < kb;
    });
    // Each call puts the second widget after the first, so the pairs must be linked from front to
    // back.
    for (std::size_t i = 1; i < windowed.size(); ++i)
        QWidget::setTabOrder(windowed[i - 1].widget, windowed[i].widget);
    // The form gets the same sorted order, as a list of its own.
    std::vector<QWidget*> focusOrder;
    for (const Windowed& w : windowed) focusOrder.push_back(w.widget);
    form.setFocusOrder(std::move(focusOrder));

    // The show handler is only stored here, while the create handler runs at once. It comes last
    // so that it finds the controls, the size and the focus order in place.
    if (d.onShow) form.setShowHandler(form.handler(*d.onShow));
    if (d.onCreate) form.handler(*d.onCreate)();
}

}  // namespace rebus::screens
