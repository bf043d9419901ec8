#include "screens/Accessibility.h"

#include "screens/LeafAccessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPointer>
#include <QTextCursor>
#include <algorithm>
#include <vector>

#include "screens/ClientArea.h"
#include "screens/DrawnControl.h"
#include "screens/EditField.h"
#include "screens/Form.h"
#include "screens/Label.h"
#include "screens/MemoBox.h"

namespace rebus::screens {

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// A label or a described picture, drawn on its client area without a widget
// of its own.
class DrawnAccessible : public LeafAccessible<ClientArea> {
public:
    DrawnAccessible(ClientArea* area, DrawnControl* control) : LeafAccessible(area), control_(control) {}

    QString text(QAccessible::Text t) const override {
        if (!owner()) return {};
        switch (t) {
        case QAccessible::Name: return control_->spokenName();
        case QAccessible::Description: return control_->spokenDescription();
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!owner()) return {};
        const QRect r = control_->rect();
        return QRect(owner()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        return dynamic_cast<const Label*>(control_) ? QAccessible::StaticText : QAccessible::Graphic;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!owner() || !control_->isVisible() || !owner()->isVisible()) {
            s.invisible = true;
            s.offscreen = true;
        }
        s.readOnly = true;
        return s;
    }

    // A label names the answer fields that say so.
    Relations relations(QAccessible::Relation match) const override {
        Relations out;
        if (!owner() || !(match & QAccessible::Labelled)) return out;
        for (QObject* child : owner()->children())
            if (auto* field = dynamic_cast<EditField*>(child); field && field->label() == control_)
                out.append({QAccessible::queryAccessibleInterface(field), QAccessible::Labelled});
        return out;
    }

    const DrawnControl* control() const { return control_; }

private:
    DrawnControl* control_;  // owned by the area's window, which outlives this
};

// The client area: its drawn controls and its widgets together, in reading
// order, top to bottom and left to right, as the eye reads the window.
class ClientAreaAccessible : public QAccessibleWidget {
public:
    explicit ClientAreaAccessible(ClientArea* area) : QAccessibleWidget(area, QAccessible::Client) {}

    int childCount() const override { return int(readingOrder().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> children = readingOrder();
        return index >= 0 && index < int(children.size()) ? children[size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> children = readingOrder();
        const auto it = std::find(children.begin(), children.end(), child);
        return it == children.end() ? -1 : int(it - children.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const std::vector<QAccessibleInterface*> children = readingOrder();
        // Widgets lie above everything drawn; among the drawn, the last painted.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->object() && !(*it)->state().invisible && (*it)->rect().contains(x, y)) return *it;
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (!(*it)->object() && !(*it)->state().invisible && (*it)->rect().contains(x, y)) return *it;
        return nullptr;
    }

private:
    ClientArea* area() const { return static_cast<ClientArea*>(widget()); }

    std::vector<QAccessibleInterface*> readingOrder() const {
        struct Placed {
            QPoint at;
            QAccessibleInterface* iface;
        };
        // A hidden control is not there at all, so that nothing a player has
        // not been shown yet (a verdict naming the answer) can be read.
        std::vector<Placed> placed;
        for (DrawnControl* c : area()->drawn())
            if (c->isVisible() && !c->spokenName().isEmpty())
                placed.push_back({c->rect().topLeft(), area()->accessibleFor(c)});
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            if (QAccessibleInterface* w = QAccessibleWidget::child(i))
                if (auto* widget = qobject_cast<QWidget*>(w->object()); widget && !widget->isHidden())
                    placed.push_back({widget->pos(), w});
        std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
            return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
        });
        std::vector<QAccessibleInterface*> out;
        for (const Placed& p : placed) out.push_back(p.iface);
        return out;
    }
};

// The text attributes of a box that draws all of its text alike: one run,
// the whole text, whatever offset is asked about.
QString wholeRun(int offset, int count, int* start, int* end) {
    if (offset == -1 || offset == -2) offset = count;  // the end, the caret: asked for by some readers
    if (offset < 0 || offset > count) {
        *start = *end = -1;
        return {};
    }
    *start = 0;
    *end = count;
    return {};
}

// The answer field: its text read and written as a screen reader does, and
// named by the label beside it. Text cannot be changed while the field is
// locked, from here any more than from the keyboard.
class EditFieldAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit EditFieldAccessible(EditField* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return field()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && writable()) field()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = writable();
        s.readOnly = !writable();
        s.selectableText = true;
        return s;
    }
    Relations relations(QAccessible::Relation match) const override {
        Relations out = QAccessibleWidget::relations(match);
        auto* area = dynamic_cast<ClientArea*>(field()->parentWidget());
        if (area && field()->label() && (match & QAccessible::Label))
            out.append({area->accessibleFor(const_cast<DrawnControl*>(field()->label())), QAccessible::Label});
        return out;
    }

    // Reading.
    QString text(int start, int end) const override { return field()->text().mid(start, end - start); }
    int characterCount() const override { return int(field()->text().size()); }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !field()->hasSelectedText()) return;
        *start = field()->selectionStart();
        *end = *start + int(field()->selectedText().size());
    }
    void addSelection(int start, int end) override { field()->setSelection(start, end - start); }
    void setSelection(int, int start, int end) override { field()->setSelection(start, end - start); }
    void removeSelection(int) override { field()->deselect(); }
    QRect characterRect(int offset) const override {
        const QFontMetrics metrics(field()->font());
        const QString text = field()->text();
        const QRect inner = field()->contentsRect();
        const int x = inner.left() + metrics.horizontalAdvance(text.left(offset));
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 1;
        return QRect(field()->mapToGlobal(QPoint(x, inner.top())), QSize(width, inner.height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int end) override { field()->setCursorPosition(end); }
    // One run without attributes over the whole text: a reader takes the
    // run's end for the end of what it reads.
    QString attributes(int offset, int* start, int* end) const override {
        return wholeRun(offset, characterCount(), start, end);
    }

    // Writing.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (!writable()) return;
        QString now = field()->text();
        start = qBound(0, start, int(now.size()));
        end = qBound(start, end, int(now.size()));
        now.replace(start, end - start, text);
        field()->setText(now);
        field()->setCursorPosition(start + int(text.size()));
    }

private:
    EditField* field() const { return static_cast<EditField*>(widget()); }
    bool writable() const { return field()->isEnabled() && !field()->isReadOnly(); }
};

// A read-only text box (the hint, the reminder): its text as the toolkit
// gives it, except that a line is a whole paragraph, as the program wrote
// it, not a row the box's width happened to wrap. A screen reader reads the
// line the caret stands on when the box takes the focus, and the caret
// stands after the last hint given.
class ReadOnlyMemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadOnlyMemoAccessible(MemoBox* memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    // The box's viewport and its scroll bars, which never show, are not
    // parts a reader needs.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return memo()->toPlainText();
        return QAccessibleWidget::text(t);
    }

    QString text(int start, int end) const override { return memo()->toPlainText().mid(start, end - start); }
    int characterCount() const override { return int(memo()->toPlainText().size()); }
    int cursorPosition() const override { return memo()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(qBound(0, position, characterCount()));
        memo()->setTextCursor(cursor);
    }
    int selectionCount() const override { return memo()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        const QTextCursor cursor = memo()->textCursor();
        if (index != 0 || !cursor.hasSelection()) return;
        *start = cursor.selectionStart();
        *end = cursor.selectionEnd();
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void setSelection(int, int start, int end) override {
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(qBound(0, start, characterCount()));
        cursor.setPosition(qBound(0, end, characterCount()), QTextCursor::KeepAnchor);
        memo()->setTextCursor(cursor);
    }
    void removeSelection(int) override {
        QTextCursor cursor = memo()->textCursor();
        cursor.clearSelection();
        memo()->setTextCursor(cursor);
    }
    QRect characterRect(int offset) const override {
        QTextCursor cursor(memo()->document());
        cursor.setPosition(qBound(0, offset, characterCount()));
        const QRect caret = memo()->cursorRect(cursor);
        const QString text = memo()->toPlainText();
        const int width = offset < text.size() ? QFontMetrics(memo()->font()).horizontalAdvance(text.at(offset)) : 1;
        return QRect(memo()->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return memo()->cursorForPosition(memo()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override {
        setCursorPosition(start);
        memo()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override {
        return wholeRun(offset, characterCount(), start, end);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return QAccessibleTextInterface::textAtOffset(offset, paragraphs(type), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return QAccessibleTextInterface::textBeforeOffset(offset, paragraphs(type), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return QAccessibleTextInterface::textAfterOffset(offset, paragraphs(type), start, end);
    }

private:
    MemoBox* memo() const { return static_cast<MemoBox*>(widget()); }
    static QAccessible::TextBoundaryType paragraphs(QAccessible::TextBoundaryType type) {
        return type == QAccessible::LineBoundary ? QAccessible::ParagraphBoundary : type;
    }
};

// A window of the quiz is a frame to a screen reader, whatever its border.
// Its description is what the window shows in words and pictures, read as
// soon as the window appears: the rebus, without a review command. The
// label naming the answer field belongs to the field and is left out.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(Form* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Description || !widget()->accessibleDescription().isEmpty())
            return QAccessibleWidget::text(t);
        return shownWords();
    }

private:
    QString shownWords() const {
        const auto* form = static_cast<const Form*>(widget());
        ClientArea* area = form->clientArea();
        if (!area) return {};
        std::vector<const DrawnControl*> naming;
        for (QObject* child : area->children())
            if (auto* field = dynamic_cast<EditField*>(child); field && field->label())
                naming.push_back(field->label());
        // A heading that repeats the window's name ("Результаты:") is said
        // once, as the name; words the focused control carries (the verdict,
        // on "Принять") are said once, with the focus.
        const auto saidElsewhere = [form](const QString& words) {
            const QWidget* focused = form->focusWidget();
            return words == form->accessibleName() || words == form->accessibleName() + u':' ||
                   (focused && words == focused->accessibleDescription());
        };
        std::vector<const DrawnControl*> shown;
        for (const DrawnControl* c : area->drawn())
            if (c->isVisible() && !c->spokenName().isEmpty() &&
                std::find(naming.begin(), naming.end(), c) == naming.end() && !saidElsewhere(c->spokenName()))
                shown.push_back(c);
        std::stable_sort(shown.begin(), shown.end(), [](const DrawnControl* a, const DrawnControl* b) {
            const QPoint pa = a->rect().topLeft(), pb = b->rect().topLeft();
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QString out;
        const auto add = [&out](const QString& words) {
            if (words.isEmpty()) return;
            // Sentences apart, each ended by its own mark or a full stop.
            if (!out.isEmpty())
                out += QStringLiteral(".!?:").contains(out.back()) ? QStringLiteral(" ") : QStringLiteral(". ");
            out += words;
        };
        for (const DrawnControl* c : shown) {
            add(c->spokenName());
            add(c->spokenDescription());
        }
        return out;
    }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* form = dynamic_cast<Form*>(object)) return new FormAccessible(form);
    if (auto* area = dynamic_cast<ClientArea*>(object)) return new ClientAreaAccessible(area);
    if (auto* field = dynamic_cast<EditField*>(object)) return new EditFieldAccessible(field);
    if (auto* memo = dynamic_cast<MemoBox*>(object); memo && memo->isReadOnly())
        return new ReadOnlyMemoAccessible(memo);
    return nullptr;
}

}  // namespace

void installAccessibility() {
    // The toolkit forgets its factories when an application ends, and the
    // quiz makes a second one to run at the scale that fits a small screen:
    // install for every application. A factory already in place is not
    // added twice.
    QAccessible::installFactory(factory);
}

QAccessibleInterface* makeDrawnAccessible(ClientArea* area, DrawnControl* control) {
    return new DrawnAccessible(area, control);
}

}  // namespace rebus::screens
