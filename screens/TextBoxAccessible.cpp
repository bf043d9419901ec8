/*
 * Lets screen readers work with two kinds of text box: the one-line answer field, whose text they
 * may also change, and a read-only memo. The factory at the end picks an adapter by the object's
 * real type, and Qt then finds that adapter's text functions through interface_cast. Neither
 * adapter keeps a copy of the text or the caret: calls go to the live widget, so an offset holds
 * only until the text changes. Offsets count UTF-16 units, with the end exclusive. Changes to the
 * answer field's text pass the writable() test first.
 */
#include "screens/TextBoxAccessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextCursor>

#include "screens/ClientArea.h"
#include "screens/DrawnControl.h"
#include "screens/EditField.h"
#include "screens/MemoBox.h"

namespace rebus::screens {

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// The text attributes of a box that draws all of its text alike: one run,
// the whole text, whatever offset is asked about.
QString wholeRun(int offset, int count, int* start, int* end) {
    // Either request may stand for the end, since the answer is the same run wherever the caret
    // is. With 5 characters, -1 becomes 5 and yields 0 to 5; 5 itself is accepted because a caret
    // can stand after the last character, while 6 yields -1 and -1.
    if (offset == -1 || offset == -2) offset = count;  // the end, the caret: asked for by some readers
    if (offset < 0 || offset > count) {
        *start = *end = -1;
        return {};
    }
    *start = 0;
    *end = count;
    // No attributes here either; only the offsets tell this answer from the out-of-range one.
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

    // The casts matter: each interface is a separate base at its own address, and a void pointer
    // made straight from `this` would lead the caller to the wrong one.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return field()->text();
        return QAccessibleWidget::text(t);
    }
    // Requests to set anything but the value, such as the name, are ignored.
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && writable()) field()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Both flags come from writable(), so a disabled field is reported as read-only too.
        s.editable = writable();
        s.readOnly = !writable();
        s.selectableText = true;
        return s;
    }
    Relations relations(QAccessible::Relation match) const override {
        Relations out = QAccessibleWidget::relations(match);
        // A parent of another type, or none, gives null here, and the label relation is then left
        // out.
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
    // A line edit holds one selection, so adding one replaces the old. It takes a length, not an
    // end: 2 to 6 becomes position 2, length 4.
    void addSelection(int start, int end) override { field()->setSelection(start, end - start); }
    void setSelection(int, int start, int end) override { field()->setSelection(start, end - start); }
    void removeSelection(int) override { field()->deselect(); }
    QRect characterRect(int offset) const override {
        const QFontMetrics metrics(field()->font());
        const QString text = field()->text();
        const QRect inner = field()->contentsRect();
        const int x = inner.left() + metrics.horizontalAdvance(text.left(offset));
        // Past the last character there is nothing to measure, so the end position gets a
        // caret-like width of one pixel.
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 1;
        return QRect(field()->mapToGlobal(QPoint(x, inner.top())), QSize(width, inner.height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    // The line edit keeps its caret in view, so moving the caret is what scrolls; any selection is
    // lost with it.
    void scrollToSubstring(int, int end) override { field()->setCursorPosition(end); }
    // One run without attributes over the whole text: a reader takes the
    // run's end for the end of what it reads.
    QString attributes(int offset, int* start, int* end) const override {
        return wholeRun(offset, characterCount(), start, end);
    }

    // Writing.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    // An insertion replaces an empty range, which keeps the lock test and the clamping in one
    // place.
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (!writable()) return;
        QString now = field()->text();
        // Start is clamped first because it is the lower bound for end. In a text of 5, a range of
        // 3 to 9 becomes 3 to 5, and 3 to 1 becomes 3 to 3, which removes nothing.
        start = qBound(0, start, int(now.size()));
        end = qBound(start, end, int(now.size()));
        now.replace(start, end - start, text);
        field()->setText(now);
        // Must follow setText, which leaves the caret at the end. Replacing 1 to 2 of "cat" with
        // "oo" gives "coot" and puts the caret at 3.
        field()->setCursorPosition(start + int(text.size()));
    }

private:
    EditField* field() const { return static_cast<EditField*>(widget()); }
    // isEnabled() is also false when a parent widget is disabled, so that locks the field as well.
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

    // The editable interface is not offered, so a reader finds no way to write.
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
    // toPlainText() gives one line feed for each paragraph break, so string offsets and
    // QTextCursor positions agree, and this count is also the last valid position.
    int characterCount() const override { return int(memo()->toPlainText().size()); }
    int cursorPosition() const override { return memo()->textCursor().position(); }
    void setCursorPosition(int position) override {
        // textCursor() returns a copy; nothing moves in the box until setTextCursor() hands it
        // back.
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
        // The first call moves anchor and caret together, the second only the caret. A range given
        // backwards, 6 to 2, still selects 2 to 6, with the caret at 2.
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
        // A cursor of its own, so that measuring leaves the user's caret and selection alone.
        QTextCursor cursor(memo()->document());
        cursor.setPosition(qBound(0, offset, characterCount()));
        const QRect caret = memo()->cursorRect(cursor);
        const QString text = memo()->toPlainText();
        const int width = offset < text.size() ? QFontMetrics(memo()->font()).horizontalAdvance(text.at(offset)) : 1;
        // cursorRect() answers in the viewport's coordinates, so the viewport, not the box, does
        // the mapping.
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

    // The qualified call runs Qt's default search over the plain text, with only the boundary type
    // changed. For "one two\nthree", a line asked for at offset 2 covers "one two" even if the box
    // wraps after "one".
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
    // The before, at and after queries all convert through here; if one did not, a reader stepping
    // by line would mix rows with paragraphs.
    static QAccessible::TextBoundaryType paragraphs(QAccessible::TextBoundaryType type) {
        return type == QAccessible::LineBoundary ? QAccessible::ParagraphBoundary : type;
    }
};

}  // namespace

// The caller owns the new adapter. Null means there is none for this object, which includes a memo
// the user can edit; read-only is tested only now, at creation.
QAccessibleInterface* makeTextBoxAccessible(QObject* object) {
    if (auto* field = dynamic_cast<EditField*>(object)) return new EditFieldAccessible(field);
    if (auto* memo = dynamic_cast<MemoBox*>(object); memo && memo->isReadOnly())
        return new ReadOnlyMemoAccessible(memo);
    return nullptr;
}

}  // namespace rebus::screens
